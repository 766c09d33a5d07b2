#include "platform/pix_toolkit/crc16.h"

#include <array>

namespace platform::pix_toolkit {
namespace {

// Slice by eight: t[0] is the one-byte step; t[k][x] is the register a byte x
// leaves after k more zero bytes. Eight bytes then cost eight look-ups that do
// not wait on one another.
struct Tables {
    std::array<std::array<std::uint16_t, 256>, 8> t{};
    constexpr Tables()
    {
        for (unsigned i = 0; i < 256; ++i) {
            std::uint16_t c = static_cast<std::uint16_t>(i << 8);
            for (int b = 0; b < 8; ++b)
                c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : (c << 1));
            t[0][i] = c;
        }
        for (std::size_t k = 1; k < 8; ++k)
            for (unsigned i = 0; i < 256; ++i)
                t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
    }
};

constexpr Tables kTables;

} // namespace

std::uint16_t crc16CcittUpdate(std::uint16_t crc, std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    const auto& t = kTables.t;
    while (n >= 8) {
        crc = static_cast<std::uint16_t>(t[7][((crc >> 8) ^ p[0]) & 0xFF] ^ t[6][(crc ^ p[1]) & 0xFF] ^ t[5][p[2]] ^
                                         t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
        p += 8;
        n -= 8;
    }
    while (n--)
        crc = static_cast<std::uint16_t>((crc << 8) ^ t[0][((crc >> 8) ^ *p++) & 0xFF]);
    return crc;
}

std::uint16_t crc16Ccitt(std::string_view bytes)
{
    return crc16CcittUpdate(0xFFFF, bytes);
}

void appendCrcHex(std::string& out, std::uint16_t crc)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const char v[4] = {hex[(crc >> 12) & 0xF], hex[(crc >> 8) & 0xF], hex[(crc >> 4) & 0xF], hex[crc & 0xF]};
    out.append(v, 4);
}

} // namespace platform::pix_toolkit
