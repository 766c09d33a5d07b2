#pragma once
// A bank profile: everything this system knows of one bank's remittance
// layout, as data. Its records (the generic CNAB 240 records with the fields
// the bank changes, or the bank's own records for a layout of its own), its
// line length and file-check rules, and the quirks of the data the writers
// are given. The shared writer, the data layer and the file check read the
// profile; none of them compares a bank code. A new bank is one profile file
// (and its line in registry.cpp).

#include <QStringList>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text/layout.h"

namespace remittance::layouts {

using platform::text::RecordLayout;

// The records of a CNAB 240 file, in the order a file holds them.
enum class Cnab240Record : std::uint8_t {
    Header_Arquivo,
    Header_Lote,
    Segmento_A,
    Segmento_B,
    Segmento_J,
    Segmento_J52,
    Segmento_O,
    Segmento_W,
    Segmento_N_DARF,
    Segmento_N_GPS,
    Segmento_N_DARF_Simples,
    Trailler_Lote,
    Trailler_Arquivo,
};
inline constexpr int kCnab240Records = int(Cnab240Record::Trailler_Arquivo) + 1;
using Cnab240Records = std::array<const RecordLayout*, kCnab240Records>;

// The generic records, for a profile to start from.
Cnab240Records genericCnab240();

// What the generic CNAB 240 writer does differently for a bank, as data.
struct Cnab240Writing {
    // Modalities written as credits (segments A and B) besides the generic
    // ones.
    QStringList extraCredits;
    // Where the lot header's layout version (14-16) comes from.
    enum class BatchVersion : std::uint8_t {
        ByModality,            // 045 transfers, 040 titles, 012 tributes and FGTS
        LotVersionColumn,      // the bank register's lot layout version, every lot
        FileVersionTransfers,  // the register's file layout version for transfers, else ByModality
    } batchVersion = BatchVersion::ByModality;
    // Credits of these modalities need the payee bank's ISPB code.
    QStringList ispbRequired;
};

// Which fault message a file check gives for each test.
enum class CheckMessage : std::uint8_t { HeaderFile, HeaderLot, Header1, Final, Trailer, Lines, Count1, Count2 };

// The file check of a layout. Every test reads its field through the
// records' descriptions and compares it with the description's literal:
// the headers' bank code and record type, the trailer's record type and
// line count.
struct FileCheckRules {
    // Every line's length (0: none expected, any line that is not empty
    // fails), unless the layout's lines are told apart by their record type.
    int lineLength = 0;
    // Lines whose "tipo_registro" is the literal of one of these records
    // take that record's length; other lines pass.
    std::array<const RecordLayout*, 2> lengthByKind{};

    enum class Header : std::uint8_t {
        None,
        // The file header's and the lot header's "banco" is the bank, their
        // "tipo_registro" their literal.
        BankAndType,
        // The first line's "tipo_registro" and "sequencial" are the file
        // header's literals.
        TypeAndSequence,
    } header = Header::None;
    const RecordLayout* fileHeader = nullptr;
    const RecordLayout* lotHeader = nullptr;
    CheckMessage headerFault = CheckMessage::HeaderFile;

    enum class Trailer : std::uint8_t {
        None,
        // The last line's "tipo_registro" is the file trailer's (every line
        // after the headers is read as a number there).
        Type,
        // ...and its "sequencial" is the file's line count.
        TypeAndSequence,
        // The last line's "tipo_registro" is the trailer's text and its
        // "quantidade" the file's line count less one.
        TypeAndCount,
    } trailer = Trailer::None;
    const RecordLayout* fileTrailer = nullptr;
    CheckMessage trailerFault = CheckMessage::Final;

    enum class Count : std::uint8_t {
        None,
        LinesMinusHeaders,   // lines written less headers and trailers = items
        FileLinesMinusTwo,   // the file's lines less header and trailer = items
        LinesPlusHeaders,    // lines written plus headers and trailers = items
    } count = Count::None;
    CheckMessage countFault = CheckMessage::Count1;

    // The checks of a CNAB 240 file of the bank's records.
    static FileCheckRules cnab240(const Cnab240Records& records, CheckMessage trailerFault, CheckMessage countFault);
};

// The data layer's quirks of a bank, when it is the bank of an item's
// modality.
struct DataQuirks {
    // The due date as DDMMYYYY instead of YYYYMMDD.
    bool dueDateDayFirst = false;
    // An item without a favoured party's name, person type or CPF/CNPJ
    // takes the supplier's.
    bool favouredFallsBackToSupplier = false;
    // The account type goes as registered (CC, PP or a number), not as its
    // number.
    bool accountTypeAsIs = false;
};

struct BankProfile {
    int bank = 0;                 // 0: the generic profile of a layout
    std::string_view layout;      // "CNAB 240", "CNAB 500", ...
    // The bank's file is checked this way whatever layout its register
    // names.
    bool anyLayout = false;
    std::string_view name;
    // A profile the generic CNAB 240 writer writes (a bank variant of it),
    // or one of a writer of the bank's own.
    bool genericWriter = true;
    int lineLength = 0;
    Cnab240Records records{};     // CNAB 240 profiles
    Cnab240Writing writing;
    FileCheckRules check;
    DataQuirks quirks;

    const RecordLayout& record(Cnab240Record r) const { return *records[size_t(r)]; }
};

// The generic CNAB 240 profile (its lines 240 long, no other check).
BankProfile genericCnab240Profile();
// The generic profile of a layout by name ("CNAB 320", "CNAB 400", ...): its
// line length alone; null for a name this system does not know.
const BankProfile* genericProfile(std::string_view layout);

}  // namespace remittance::layouts
