#pragma once
// CRC-16/CCITT-FALSE as the BR Code uses it for its field 63: polynomial
// 0x1021, initial value 0xFFFF, no reflection, no final XOR.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::pix_toolkit {

std::uint16_t crc16Ccitt(std::string_view bytes);
// Continues a CRC over more bytes (start with 0xFFFF).
std::uint16_t crc16CcittUpdate(std::uint16_t crc, std::string_view bytes);

// Appends the four upper-case hexadecimal digits of `crc`.
void appendCrcHex(std::string& out, std::uint16_t crc);

} // namespace platform::pix_toolkit
