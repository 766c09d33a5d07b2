#pragma once
// A small EMV merchant-presented TLV reader for the tests: parses a payload
// into its fields without any help from the builders, so a builder mistake
// cannot hide behind a reader with the same mistake.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pixtest {

struct Tlv {
    std::string id;
    std::string value;
};

// Splits a run of TLVs; nothing when a length is not two digits or a value
// runs past the end.
std::optional<std::vector<Tlv>> parseTlv(const std::string& text);

struct ParsedPayload {
    std::vector<Tlv> fields;                 // top level, in order
    std::map<std::string, std::string> top;  // by ID (IDs are unique at the top)
    std::map<std::string, std::string> account;     // inside 26
    std::map<std::string, std::string> additional;  // inside 62
    bool crcOk = false;
    std::string error;  // empty when the payload is well formed
};

// Parses and checks the structure: 00 = "01" first, 63 last with four
// upper-case hex digits equal to the CRC-16/CCITT-FALSE (bit by bit here) of
// everything before its value, unique top-level IDs, 26 and 62 templates that
// parse themselves.
ParsedPayload parsePayload(const std::string& payload);

// Bitwise CRC-16/CCITT-FALSE, independent of the toolkit's table version.
unsigned crc16Bitwise(const std::string& bytes);

} // namespace pixtest
