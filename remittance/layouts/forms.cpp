/*
 * Puts a record layout together from one variant of each part and keeps it, so a later call with
 * the same choice returns the same object.
 */
#include "remittance/layouts/forms.h"

namespace remittance::layouts {

// The base is held by reference, so it must outlive this object.
RecordForms::RecordForms(const platform::text::RecordLayout& base, std::vector<std::vector<Changes>> parts)
    : base_(base), parts_(std::move(parts))
{
}

const platform::text::RecordLayout& RecordForms::form(std::vector<size_t> choice) const
{
    if (choice.size() != parts_.size())
        throw platform::text::LayoutDescriptionError("record " + base_.name() + ": a form names " +
                                                     std::to_string(choice.size()) + " parts of " +
                                                     std::to_string(parts_.size()));
    const std::lock_guard<std::mutex> hold(lock_);
    auto& made = made_[choice];
    // Null means not built yet. A throw below leaves the entry null, so the next call with that
    // choice checks and throws again.
    if (!made) {
        Changes all;
        // The choice {1, 0} takes variant 1 of part 0, then variant 0 of part 1.
        for (size_t p = 0; p < parts_.size(); ++p) {
            if (choice[p] >= parts_[p].size())
                throw platform::text::LayoutDescriptionError("record " + base_.name() + ": no variant " +
                                                             std::to_string(choice[p]) + " of part " +
                                                             std::to_string(p));
            all.insert(all.end(), parts_[p][choice[p]].begin(), parts_[p][choice[p]].end());
        }
        made = std::make_unique<platform::text::RecordLayout>(base_.with(base_.name(), all));
    }
    // Still valid after the lock is released: the map's entries are never replaced or erased while
    // this object lives.
    return *made;
}

}  // namespace remittance::layouts
