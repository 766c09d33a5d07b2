#include "platform/pix_toolkit/crc16.h"

#include <array>

namespace platform::pix_toolkit {
namespace {

// Two tables ("slice by two"): t0 is the one-byte step, t1 the first byte of a
// pair carried through a second step, so a pair costs two look-ups.
struct Tables {
    std::array<std::uint16_t, 256> t0{};
    std::array<std::uint16_t, 256> t1{};
    constexpr Tables()
    {
        for (unsigned i = 0; i < 256; ++i) {
            std::uint16_t c = static_cast<std::uint16_t>(i << 8);
            for (int b = 0; b < 8; ++b)
                c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : (c << 1));
            t0[i] = c;
        }
        for (unsigned i = 0; i < 256; ++i)
            t1[i] = static_cast<std::uint16_t>((t0[i] << 8) ^ t0[t0[i] >> 8]);
    }
};

constexpr Tables kTables;

} // namespace

std::uint16_t crc16CcittUpdate(std::uint16_t crc, std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    while (n >= 2) {
        const unsigned idx0 = ((crc >> 8) ^ p[0]) & 0xFF;
        const unsigned idx1 = (crc ^ p[1]) & 0xFF;
        crc = static_cast<std::uint16_t>(kTables.t1[idx0] ^ kTables.t0[idx1]);
        p += 2;
        n -= 2;
    }
    while (n--) {
        crc = static_cast<std::uint16_t>((crc << 8) ^ kTables.t0[((crc >> 8) ^ *p++) & 0xFF]);
    }
    return crc;
}

std::uint16_t crc16Ccitt(std::string_view bytes)
{
    return crc16CcittUpdate(0xFFFF, bytes);
}

void appendCrcHex(std::string& out, std::uint16_t crc)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out += hex[(crc >> 12) & 0xF];
    out += hex[(crc >> 8) & 0xF];
    out += hex[(crc >> 4) & 0xF];
    out += hex[crc & 0xF];
}

} // namespace platform::pix_toolkit
