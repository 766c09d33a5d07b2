/*
 * Checks a fixed-width record description once, when a RecordLayout is constructed, so that
 * filling and reading can rely on fields that cover the line exactly. The constructor also builds
 * the empty line from the proved fields. Variants go through `with`, which edits a copy of the
 * field list and hands it to the constructor, so a bad change throws just as a bad original does.
 * Lookups by id and `read` then work on the finished list without changing it.
 */
#include "platform/text/layout.h"

#include <algorithm>

namespace platform::text {

namespace {

std::string where(const std::string& record, const FieldSpec& f)
{
    return "record " + record + ", field \"" + std::string(f.id) + "\" (" + std::to_string(f.start) + "-" +
           std::to_string(f.end) + ")";
}

}  // namespace

Picture FieldSpec::picture() const
{
    switch (fill) {
    case Fill::Num:
    case Fill::NumCut:
    case Fill::Zeros:
    case Fill::Amount:
    case Fill::Date: return Picture::Numeric;
    default: return Picture::Alphanumeric;
    }
}

QString FieldSpec::displayName() const
{
    const std::string_view n = name.empty() ? id : name;
    return QString::fromUtf8(n.data(), qsizetype(n.size()));
}

RecordLayout::RecordLayout(std::string name, int length, std::vector<FieldSpec> fields)
    : name_(std::move(name)), length_(length), fields_(std::move(fields))
{
    if (length_ <= 0) throw LayoutDescriptionError("record " + name_ + ": no length");
    // The first position no field has taken yet. Each field has to start exactly there: with 1-3
    // followed by 5-8, next is 4, and the second field is reported as a gap at 4-4.
    int next = 1;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const FieldSpec& f = fields_[i];
        if (f.id.empty()) throw LayoutDescriptionError(where(name_, f) + ": field without an id");
        if (f.end < f.start) throw LayoutDescriptionError(where(name_, f) + ": ends before it starts");
        if (f.start > next)
            throw LayoutDescriptionError(where(name_, f) + ": gap at " + std::to_string(next) + "-" +
                                         std::to_string(f.start - 1));
        if (f.start < next) throw LayoutDescriptionError(where(name_, f) + ": overlaps the field before it");
        if (f.end > length_)
            throw LayoutDescriptionError(where(name_, f) + ": past the record's " + std::to_string(length_) +
                                         " characters");
        // Measured after decoding, since positions count characters and not bytes: "ç" is two
        // bytes in UTF-8 but fills one position.
        if (f.fill == Fill::Literal && int(QString::fromUtf8(f.value.data(), qsizetype(f.value.size())).size()) != f.width())
            throw LayoutDescriptionError(where(name_, f) + ": literal \"" + std::string(f.value) +
                                         "\" does not fill the field");
        if (f.fill == Fill::Date && f.width() != 8)
            throw LayoutDescriptionError(where(name_, f) + ": a date takes 8 positions");
        for (size_t j = 0; j < i; ++j)
            if (fields_[j].id == f.id) throw LayoutDescriptionError(where(name_, f) + ": id used twice");
        next = f.end + 1;
    }
    // Catches a last field that stops short, and also an empty field list, where next is still 1.
    if (next != length_ + 1)
        throw LayoutDescriptionError("record " + name_ + ": fields end at " + std::to_string(next - 1) + " of " +
                                     std::to_string(length_));
    display_ = QString::fromStdString(name_);
    empty_.fill(u' ', length_);
    QChar* p = empty_.data();
    for (const FieldSpec& f : fields_) {
        if (f.fill == Fill::Literal) {
            const QString v = QString::fromUtf8(f.value.data(), qsizetype(f.value.size()));
            std::copy(v.begin(), v.end(), p + f.start - 1);
        } else if (f.picture() == Picture::Numeric) {
            std::fill(p + f.start - 1, p + f.end, QChar(u'0'));
        }
    }
}

RecordLayout RecordLayout::with(std::string name, std::initializer_list<FieldSpec> changes) const
{
    return with(std::move(name), std::vector<FieldSpec>(changes));
}

RecordLayout RecordLayout::with(std::string name, const std::vector<FieldSpec>& changes) const
{
    std::vector<FieldSpec> out = fields_;
    for (const FieldSpec& c : changes) {
        // Sharing a single position is enough for a field to go. One covered in part leaves a
        // hole, which the constructor reports unless another change fills it.
        const auto same = [&](const FieldSpec& f) {
            return f.id == c.id || (f.start <= c.end && c.start <= f.end);
        };
        // The field of the same id goes, and so does every field the
        // change's positions cover (a bank that splits one field in two).
        out.erase(std::remove_if(out.begin(), out.end(), same), out.end());
        // Kept in order of start, which the constructor's walk depends on. Changes apply in turn,
        // so a later one can displace an earlier one it overlaps.
        out.insert(std::upper_bound(out.begin(), out.end(), c,
                                    [](const FieldSpec& a, const FieldSpec& b) { return a.start < b.start; }),
                   c);
    }
    return RecordLayout(std::move(name), length_, std::move(out));
}

int RecordLayout::indexOf(std::string_view id) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].id == id) return int(i);
    return -1;
}

int RecordLayout::indexOf(std::string_view id, int from) const
{
    const int n = int(fields_.size());
    // A start outside the list means the beginning, so the index after the last field can be
    // passed as it is.
    if (from < 0 || from >= n) from = 0;
    for (int i = from; i < n; ++i)
        if (fields_[size_t(i)].id == id) return i;
    for (int i = 0; i < from; ++i)
        if (fields_[size_t(i)].id == id) return i;
    return -1;
}

const FieldSpec& RecordLayout::field(std::string_view id) const
{
    const int i = indexOf(id);
    if (i < 0) throw LayoutDescriptionError("record " + name_ + " has no field \"" + std::string(id) + "\"");
    return fields_[size_t(i)];
}

QStringView RecordLayout::read(QStringView line, const FieldSpec& f)
{
    if (f.start > line.size()) return {};
    // Field 5-10 in a line of 7 characters gives min(6, 7 - 4) = 3 characters. The result is a
    // view into line and lasts no longer than its text.
    return line.mid(f.start - 1, std::min<qsizetype>(f.width(), line.size() - (f.start - 1)));
}

}  // namespace platform::text
