/*
 * Splits a payload into ID, length and value fields and checks its structure and checksum.
 * parsePayload runs parseTlv over the whole text, then again over templates 26 and 62, and stops
 * at the first structural error with the fields found so far. The CRC comes last, because its
 * position is known only once field 63 has been found at the end. A mismatch there leaves the
 * error text empty and shows only in crcOk, so callers need to look at both.
 */
#include "tests/pix/support/emv_tlv.h"

#include <cstdio>
#include <set>

namespace pixtest {

// Takes each byte from its highest bit down, with no final inversion. The usual check text
// "123456789" gives 0x29B1.
unsigned crc16Bitwise(const std::string& bytes)
{
    unsigned crc = 0xFFFF;
    for (unsigned char b : bytes) {
        crc ^= static_cast<unsigned>(b) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
    }
    return crc;
}

// For "000201" the ID is 00, the length 02 and the value "01"; the index moves by 4 + 2 to the
// end. Empty text gives an empty list, not a failure.
std::optional<std::vector<Tlv>> parseTlv(const std::string& text)
{
    std::vector<Tlv> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 4 > text.size())
            return std::nullopt;
        const std::string id = text.substr(i, 2);
        const std::string len = text.substr(i + 2, 2);
        // Has to come before stoi, which throws on letters. The casts matter because isdigit is
        // undefined for negative char values.
        if (!isdigit(static_cast<unsigned char>(id[0])) || !isdigit(static_cast<unsigned char>(id[1])) ||
            !isdigit(static_cast<unsigned char>(len[0])) || !isdigit(static_cast<unsigned char>(len[1])))
            return std::nullopt;
        const std::size_t n = static_cast<std::size_t>(std::stoi(len));
        if (i + 4 + n > text.size())
            return std::nullopt;
        out.push_back({id, text.substr(i + 4, n)});
        i += 4 + n;
    }
    return out;
}

ParsedPayload parsePayload(const std::string& payload)
{
    ParsedPayload p;
    auto fields = parseTlv(payload);
    if (!fields) {
        p.error = "top-level TLV does not parse";
        return p;
    }
    p.fields = *fields;
    // The emptiness test goes first, since front() and back() need at least one field.
    if (p.fields.empty() || p.fields.front().id != "00" || p.fields.front().value != "01") {
        p.error = "field 00 is not first or not \"01\"";
        return p;
    }
    if (p.fields.back().id != "63" || p.fields.back().value.size() != 4) {
        p.error = "field 63 is not last or not four characters";
        return p;
    }
    std::set<std::string> seen;
    for (const Tlv& f : p.fields) {
        if (!seen.insert(f.id).second) {
            p.error = "field " + f.id + " repeated";
            return p;
        }
        p.top[f.id] = f.value;
    }
    for (const char* tpl : {"26", "62"}) {
        if (!p.top.count(tpl))
            continue;
        auto inner = parseTlv(p.top[tpl]);
        if (!inner) {
            p.error = std::string("template ") + tpl + " does not parse";
            return p;
        }
        // tpl is a char pointer, so it is made a string to compare text and not addresses. An ID
        // repeated inside a template is no error: the later value replaces the earlier.
        auto& into = std::string(tpl) == "26" ? p.account : p.additional;
        for (const Tlv& f : *inner)
            into[f.id] = f.value;
    }
    const std::string& crcText = p.fields.back().value;
    for (char c : crcText)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            p.error = "CRC is not upper-case hex";
            return p;
        }
    char expected[5];
    // The sum covers the text up to and including "6304". Dropping four characters is right
    // because field 63 was shown above to be last with a value of that size. Zero padding keeps a
    // small sum such as 0xA1 comparable as "00A1".
    std::snprintf(expected, sizeof expected, "%04X", crc16Bitwise(payload.substr(0, payload.size() - 4)));
    p.crcOk = crcText == expected;
    return p;
}

} // namespace pixtest
