/*
 * Handles FieldText pieces that don't fit: it copies what the buffer has room for but adds the
 * full width to len_, which makes overflowed() true. At length 60, a ten-wide piece stores 4
 * characters and leaves len_ at 70.
 */
#include "slip_engine/bank_rule.h"

#include "slip_engine/routines.h"

#include <cstring>

namespace slip {

FieldText& FieldText::fmtPastCapacity(std::string_view value, int width, bool padRight, char pad)
{
    // fmt() also sends zero and negative widths here, and they append nothing.
    if (width <= 0)
        return *this;
    const std::size_t w = static_cast<std::size_t>(width);
    if (len_ < kCapacity) {
        std::string chunk = FormatarCampo(value, width, padRight, pad);
        std::memcpy(buf_ + len_, chunk.data(), kCapacity - len_);
    }
    len_ += w;
    return *this;
}

FieldText& FieldText::litPastCapacity(std::string_view value)
{
    if (len_ < kCapacity) {
        std::size_t room = kCapacity - len_;
        std::memcpy(buf_ + len_, value.data(), value.size() < room ? value.size() : room);
    }
    len_ += value.size();
    return *this;
}

} // namespace slip
