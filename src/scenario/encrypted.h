// Encrypted scenarios: the keystream, the scrambled byte streams and the export.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scenario/file.h"

// Keystream state of one file being read or written.
struct KeyStream {
  uint32_t factorA = 0;
  uint32_t factorB = 0;
  uint32_t keyState = 0;  // starts as A x B (mod 2^32)
  uint8_t keyPhase = 0;   // 0..5, the next update step
};

// Both factors must be non-zero (the division steps need them).
void StartKeyStream(KeyStream* key, uint32_t factorA, uint32_t factorB);
// One step of the state; returns the key byte (the low 8 bits of the new state).
uint8_t NextKeyByte(KeyStream* key);
// In place: b + key, and c - key (mod 256), one key byte per byte, continuing the stream.
void ScrambleBytes(KeyStream* key, uint8_t* bytes, size_t count);
void UnscrambleBytes(KeyStream* key, uint8_t* bytes, size_t count);

// The two byte-stream operations on a file at its current position. The stream
// is continuous over the whole file: each call goes on from the last one.
// Results: bytes written / read.
size_t ScrambleWrite(File* file, KeyStream* key, const void* bytes, size_t count);
size_t UnscrambleRead(File* file, KeyStream* key, void* bytes, size_t count);

// The encrypted copy of the scenario being edited: "%s_暗号化.hmd" beside it, from
// ProgramFolder and ScenarioFileName (which stays as it is). Factors from the
// program's random generator. 1 on success, else 0 (an earlier copy stays).
int ExportEncryptedScenario();
// The path ExportEncryptedScenario writes (file-system bytes); false when it does not fit.
bool EncryptedScenarioPath(char* out, size_t outSize);
