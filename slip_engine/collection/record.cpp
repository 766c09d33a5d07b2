/*
 * Builds one fixed-width line by appending fields strictly from left to right. The writing methods
 * bring a value to its field's width and end in place, which appends it to line_; the length of
 * line_ alone decides where the next field must start. The overloads that take an id fetch
 * positions and name from the layout and pass them to the positional ones. A field that breaks the
 * layout raises EngineError, a value that does not suit its field raises FieldError, and line()
 * gives out the result only at full width.
 */
#include "slip_engine/collection/record.h"

#include "platform/text/texto.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/routines.h"

namespace slip::collection {

namespace {

std::string where(const std::string& record, int first, int last, std::string_view field)
{
    return "registro " + record + ", posições " + std::to_string(first) + "-" + std::to_string(last) + " (" +
           std::string(field) + ")";
}

} // namespace

Record::Record(std::string name, int width) : name_(std::move(name)), width_(width)
{
    line_.reserve(static_cast<std::size_t>(width));
}

int Record::widthOf(int first, int last, std::string_view field) const
{
    // The first free position, counted from 1: with 11 characters written only a field starting at
    // 12 is accepted, and 12-26 then gives a width of 15.
    const int next = static_cast<int>(line_.size()) + 1;
    if (first != next || last < first || last > width_)
        throw EngineError("Layout inválido no " + where(name_, first, last, field) + ": o campo deveria começar em " +
                          std::to_string(next) + " e terminar até " + std::to_string(width_));
    return last - first + 1;
}

void Record::place(int first, int last, std::string_view field, std::string_view formatted)
{
    const int w = widthOf(first, last, field);
    // A value one character off would shift the fields after it. For lit, which does no
    // formatting, this is the only test of the length.
    if (formatted.size() != static_cast<std::size_t>(w))
        throw EngineError("Layout inválido no " + where(name_, first, last, field) + ": valor de " +
                          std::to_string(formatted.size()) + " caracteres");
    line_.append(formatted);
}

Record& Record::num(int first, int last, std::string_view field, std::string_view value)
{
    const int w = widthOf(first, last, field);
    const std::string_view v = Trim(value);
    if (!SaoDigitos(v, Vazio::Aceito))
        throw FieldError(std::string(field), "Valor não numérico no " + where(name_, first, last, field) +
                                                 ": \"" + std::string(v) + "\"");
    // Only the digits after the leading zeros count against the width: "00012345" fits 5
    // positions, "12345" does not fit 4, and an empty value passes and becomes zeros. The test
    // comes before the formatting so that an oversized number is reported as bad data, with its
    // value.
    std::size_t lead = 0;
    while (lead < v.size() && v[lead] == '0')
        ++lead;
    if (v.size() - lead > static_cast<std::size_t>(w))
        throw FieldError(std::string(field), "Valor maior que o campo no " + where(name_, first, last, field) +
                                                 ": \"" + std::string(v) + "\" não cabe em " + std::to_string(w) +
                                                 " dígitos");
    place(first, last, field, FormatarCampo(v, w, false, '0'));
    return *this;
}

Record& Record::text(int first, int last, std::string_view field, std::string_view value)
{
    const int w = widthOf(first, last, field);
    place(first, last, field, FormatarCampo(value, w, true, ' '));
    return *this;
}

// Unlike num, this neither asks for digits nor reports a value that is too long.
Record& Record::formatted(int first, int last, std::string_view field, std::string_view value, bool padRight,
                          char pad)
{
    const int w = widthOf(first, last, field);
    place(first, last, field, FormatarCampo(value, w, padRight, pad));
    return *this;
}

Record& Record::cents(int first, int last, std::string_view field, Currency value)
{
    const std::int64_t c = value.toCents();
    // The minus sign would fail the digit check in num anyway; stopping here lets the message show
    // the amount in readable form.
    if (c < 0)
        throw FieldError(std::string(field), "Valor negativo no " + where(name_, first, last, field) + ": " +
                                                 value.format2());
    return num(first, last, field, std::to_string(c));
}

Record& Record::lit(int first, int last, std::string_view field, std::string_view value)
{
    place(first, last, field, value);
    return *this;
}

Record& Record::date(int first, int last, std::string_view field, DateTime value, std::string_view pattern,
                     bool zeroWhenUnset)
{
    if (value.isUnset() && zeroWhenUnset)
        return num(first, last, field, "");
    // lit wants the exact width, so a pattern such as DDMMYY suits only a field of six positions.
    return lit(first, last, field, formatDateTime(pattern, value));
}

std::string Record::line() const
{
    if (line_.size() != static_cast<std::size_t>(width_))
        throw EngineError("Layout inválido no registro " + name_ + ": campos até a posição " +
                          std::to_string(line_.size()) + " de " + std::to_string(width_));
    return line_;
}

Record::Record(const platform::text::RecordLayout& layout, std::string name) : Record(std::move(name), layout.length())
{
    // Only the address is kept, so the layout must outlive the record.
    layout_ = &layout;
}

const platform::text::FieldSpec& Record::fieldOf(std::string_view id) const
{
    if (!layout_) throw EngineError("Layout inválido no registro " + name_ + ": campo \"" + std::string(id) + "\" sem descrição");
    return layout_->field(id);
}

// The method called decides the picture; the row's fill is not consulted here.
Record& Record::num(std::string_view id, std::string_view value)
{
    const auto& f = fieldOf(id);
    return num(f.start, f.end, f.name, value);
}

Record& Record::text(std::string_view id, std::string_view value)
{
    const auto& f = fieldOf(id);
    return text(f.start, f.end, f.name, value);
}

Record& Record::cents(std::string_view id, Currency value)
{
    const auto& f = fieldOf(id);
    return cents(f.start, f.end, f.name, value);
}

Record& Record::lit(std::string_view id, std::string_view value)
{
    const auto& f = fieldOf(id);
    return lit(f.start, f.end, f.name, value);
}

Record& Record::fixed(std::string_view id)
{
    using platform::text::Fill;
    const auto& f = fieldOf(id);
    // A row of any fill other than Literal or Zeros comes out blank, so brancos_101 of the
    // remittance header becomes 294 blanks.
    switch (f.fill) {
    case Fill::Literal: return lit(f.start, f.end, f.name, f.value);
    case Fill::Zeros: return num(f.start, f.end, f.name, "");
    default: return text(f.start, f.end, f.name, "");
    }
}

Record& Record::date(std::string_view id, DateTime value, std::string_view pattern, bool zeroWhenUnset)
{
    const auto& f = fieldOf(id);
    return date(f.start, f.end, f.name, value, pattern, zeroWhenUnset);
}

Record& Record::formatted(std::string_view id, std::string_view value, bool padRight, char pad)
{
    const auto& f = fieldOf(id);
    return formatted(f.start, f.end, f.name, value, padRight, pad);
}

} // namespace slip::collection
