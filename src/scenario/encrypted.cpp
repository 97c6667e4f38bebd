// The keystream of encrypted scenarios, the scrambled streams and the encrypted export.
#include "scenario/encrypted.h"

#include <cstdio>
#include <cstring>

#include "base/app_state.h"
#include "base/presentation.h"
#include "base/random.h"
#include "scenario/record_stream.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

void StartKeyStream(KeyStream* key, uint32_t factorA, uint32_t factorB) {
  key->factorA = factorA;
  key->factorB = factorB;
  key->keyState = factorA * factorB;  // wraps modulo 2^32, as the stored files were made
  key->keyPhase = 0;
}

uint8_t NextKeyByte(KeyStream* key) {
  const uint32_t a = key->factorA, b = key->factorB;
  uint32_t s = key->keyState;
  // Unsigned 32-bit arithmetic with wrap-around and truncating division: the
  // files of the other program were scrambled with exactly these steps.
  switch (key->keyPhase) {
    case 0:
      s = s * a + a;
      break;
    case 1:
      s = s * b + b;
      break;
    case 2:
      s = s / a - a;
      break;
    case 3:
      s = s * a + b;
      break;
    case 4:
      s = s * b + a;
      break;
    default:
      s = s / b - b;
      break;
  }
  key->keyState = s;
  key->keyPhase = static_cast<uint8_t>((key->keyPhase + 1) % 6);
  return static_cast<uint8_t>(s);
}

void ScrambleBytes(KeyStream* key, uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + NextKeyByte(key));
}

void UnscrambleBytes(KeyStream* key, uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] - NextKeyByte(key));
}

size_t ScrambleWrite(File* file, KeyStream* key, const void* bytes, size_t count) {
  uint8_t chunk[65536];
  const auto* p = static_cast<const uint8_t*>(bytes);
  size_t done = 0;
  while (done < count) {
    size_t n = count - done < sizeof chunk ? count - done : sizeof chunk;
    std::memcpy(chunk, p + done, n);
    ScrambleBytes(key, chunk, n);
    size_t w = FileWrite(file, chunk, -1, n);
    done += w;
    if (w < n) break;
  }
  return done;
}

size_t UnscrambleRead(File* file, KeyStream* key, void* bytes, size_t count) {
  size_t n = FileRead(file, bytes, -1, count);
  UnscrambleBytes(key, static_cast<uint8_t*>(bytes), n);
  return n;
}

bool EncryptedScenarioPath(char* out, size_t outSize) {
  // The suffix goes into a file name, so it is in the file system's UTF-8.
  return ScenarioSiblingPath(reinterpret_cast<const char*>(u8"_暗号化.hmd"), out, outSize);
}

int ExportEncryptedScenario() {
  char path[kFilePathSize];
  if (!EncryptedScenarioPath(path, sizeof path)) return 0;
  File file;
  if (!FileOpen(&file, path, true)) return 0;
  Screen().ClearScreen();

  // Two draws of the program's generator, so that each export differs; +3
  // keeps both factors at least 3, never 0.
  const uint32_t a = (static_cast<uint32_t>(Rand()) + 3) & 0xFFFF;
  const uint32_t b = (static_cast<uint32_t>(Rand()) + 3) & 0xFFFF;
  uint8_t head[kEncryptedHeadSize];
  head[0] = kEncryptedScenarioMark;
  StoreLe32(head + 1, a);
  StoreLe32(head + 5, b);
  FileWrite(&file, head, -1, sizeof head);

  ScenarioBytes plain = WriteScenarioBytes([](int event) { Screen().SavingProgress(event); });
  KeyStream key;
  StartKeyStream(&key, a, b);
  ScrambleWrite(&file, &key, plain.data.get(), plain.size);
  return FileClose(&file);
}
