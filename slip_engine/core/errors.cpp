/*
 * Builds message texts in one left-to-right pass over the pattern, so a "%s" inside an argument is
 * never expanded.
 */
#include "slip_engine/core/errors.h"

namespace slip {

std::string formatMessage(const std::string& pattern, std::initializer_list<std::string> args)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    auto arg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // With no argument left, "%s" stays as written; surplus arguments are ignored.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace slip
