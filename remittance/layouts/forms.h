#pragma once
// The forms of a record whose parts vary on their own (who the party is,
// what account block, what information block): a form is the base record
// with the changes of each part's chosen variant, described once, made on
// first use and kept.

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/layout.h"

namespace remittance::layouts {

class RecordForms {
public:
    using Changes = std::vector<platform::text::FieldSpec>;
    // parts[p][v]: the changes of variant v of part p (variant 0 may be no
    // change).
    RecordForms(const platform::text::RecordLayout& base, std::vector<std::vector<Changes>> parts);

    // The form of one variant of each part, in the order of the parts.
    const platform::text::RecordLayout& form(std::vector<size_t> choice) const;

private:
    const platform::text::RecordLayout& base_;
    std::vector<std::vector<Changes>> parts_;
    mutable std::mutex lock_;
    mutable std::map<std::vector<size_t>, std::unique_ptr<platform::text::RecordLayout>> made_;
};

}  // namespace remittance::layouts
