// SHA-256 of a byte buffer, for hmdtool digest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The 32-byte digest as 64 lower-case hex digits.
std::string Sha256Hex(const uint8_t* data, size_t size);
