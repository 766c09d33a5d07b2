// The bank profiles: every profile's records prove themselves and carry the
// fields its file check reads, the registry finds the profile a bank's file
// is checked by, and the data quirks belong to their banks.
#include <gtest/gtest.h>

#include <set>

#include "remittance/layouts/registry.h"

using namespace remittance::layouts;
using platform::text::Fill;
using platform::text::RecordLayout;

namespace {

// The ASSERTs leave this helper alone, so a null record is reported without being used and the
// calling loop goes on to the next profile.
void expectLiteral(const RecordLayout* r, std::string_view id)
{
    ASSERT_NE(r, nullptr);
    // Must follow the null check, since the trace text already reads the record's name.
    SCOPED_TRACE(r->name() + "." + std::string(id));
    ASSERT_TRUE(r->has(id));
    EXPECT_EQ(r->field(id).fill, Fill::Literal);
}

void expectField(const RecordLayout* r, std::string_view id)
{
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->has(id)) << r->name() << " has no " << id;
}

}  // namespace

TEST(BankProfiles, EveryProfileCarriesWhatItsCheckReads)
{
    std::set<std::pair<int, std::string_view>> seen;
    for (const BankProfile* p : banks()) {
        SCOPED_TRACE(std::string(p->name));
        // insert reports false in second when the pair is there already. A repeated pair would
        // make it unclear which profile a lookup should find.
        EXPECT_TRUE(seen.insert({p->bank, p->layout}).second) << "two profiles of one bank and layout";
        for (const RecordLayout* r : p->records) {
            // A profile may leave entries of records null; those are passed over.
            if (r) {
                EXPECT_EQ(r->length(), p->lineLength);
            }
        }
        const FileCheckRules& c = p->check;
        // The kind of check decides which records and fields must exist. This one looks at two
        // lines, so both the file header and the lot header need a bank field and a literal type.
        if (c.header == FileCheckRules::Header::BankAndType) {
            for (const RecordLayout* h : {c.fileHeader, c.lotHeader}) {
                expectField(h, "banco");
                expectLiteral(h, "tipo_registro");
            }
        }
        if (c.header == FileCheckRules::Header::TypeAndSequence) {
            expectLiteral(c.fileHeader, "tipo_registro");
            expectLiteral(c.fileHeader, "sequencial");
        }
        // Whatever the kind, a checked trailer is recognised by its literal type; the number it is
        // compared with is the sequence in one kind and the count in the other.
        if (c.trailer != FileCheckRules::Trailer::None) expectLiteral(c.fileTrailer, "tipo_registro");
        if (c.trailer == FileCheckRules::Trailer::TypeAndSequence) expectField(c.fileTrailer, "sequencial");
        if (c.trailer == FileCheckRules::Trailer::TypeAndCount) expectField(c.fileTrailer, "quantidade");
        for (const RecordLayout* k : c.lengthByKind) {
            if (k) expectLiteral(k, "tipo_registro");
        }
        // Without a first record to take the length from, the fixed lineLength is what remains, so
        // it must be positive. Otherwise it may be 0, as the next test expects for bank 745.
        if (c.lengthByKind[0] == nullptr) {
            EXPECT_GT(c.lineLength, 0);
        }
    }
}

TEST(BankProfiles, TheRegistryFindsTheProfileAFileIsCheckedBy)
{
    // What a lookup by bank and layout name must give. The rows cover a bank that takes any layout
    // (1), a bank with several layouts (237), a fall back to the layout's generic profile, and a
    // layout nobody has ("CNAB 999").
    struct Case {
        int bank;
        const char* layout;
        int lineLength;   // -1: no profile
        FileCheckRules::Header header;
        CheckMessage trailerFault;
    } cases[] = {
        {1, "CNAB 240", 240, FileCheckRules::Header::BankAndType, CheckMessage::Final},
        {1, "CNAB 400", 240, FileCheckRules::Header::BankAndType, CheckMessage::Final},   // any layout
        {341, "CNAB 240", 240, FileCheckRules::Header::BankAndType, CheckMessage::Trailer},
        {237, "CNAB 500", 500, FileCheckRules::Header::TypeAndSequence, CheckMessage::Final},
        {237, "CNAB 240", 240, FileCheckRules::Header::BankAndType, CheckMessage::Trailer},
        {237, "CNAB 400", 400, FileCheckRules::Header::None, CheckMessage::Final},   // the layout's generic
        {409, "CNAB 240", 320, FileCheckRules::Header::TypeAndSequence, CheckMessage::Trailer},
        {745, "CNAB 240", 0, FileCheckRules::Header::None, CheckMessage::Trailer},
        {748, "CNAB 240", 240, FileCheckRules::Header::None, CheckMessage::Final},
        {104, "CNAB 600", 600, FileCheckRules::Header::None, CheckMessage::Final},
        {104, "CNAB 999", -1, FileCheckRules::Header::None, CheckMessage::Final},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bank) + " " + c.layout);
        const BankProfile* p = findProfile(c.bank, QString::fromLatin1(c.layout));
        // The row with -1 ends here: there is no profile to read, so its other two values are not
        // used.
        if (c.lineLength < 0) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        // The length checked need not be the number in the layout's name: bank 409 under "CNAB
        // 240" expects lines of 320.
        EXPECT_EQ(p->check.lineLength, c.lineLength);
        EXPECT_EQ(p->check.header, c.header);
        EXPECT_EQ(p->check.trailerFault, c.trailerFault);
    }
}

TEST(BankProfiles, TheGenericWriterTakesOnlyItsBankVariants)
{
    // This lookup serves writing, whereas findProfile above serves checking. A bank with a variant
    // for the generic writer gets its own number back; for the others the answer is the generic
    // profile, whose bank is 0.
    EXPECT_EQ(cnab240Profile(748).bank, 748);
    EXPECT_EQ(cnab240Profile(41).bank, 41);
    // Banco do Brasil and Itaú have writers of their own: a generic run for
    // them writes the generic records.
    EXPECT_EQ(cnab240Profile(1).bank, 0);
    EXPECT_EQ(cnab240Profile(341).bank, 0);
    EXPECT_EQ(cnab240Profile(756).bank, 0);
    // Bank 748's segment B carries the ISPB; the generic one leaves it blank.
    EXPECT_EQ(cnab240Profile(748).record(Cnab240Record::Segmento_B).field("ispb").fill, Fill::Num);
    EXPECT_EQ(cnab240Profile(756).record(Cnab240Record::Segmento_B).field("ispb").fill, Fill::Blank);
}

TEST(BankProfiles, DataQuirksBelongToTheirBanks)
{
    // Bank 399 has two of the quirks at once, the day-first due date here and the fallback in the
    // loop below.
    EXPECT_TRUE(dataQuirks(399).dueDateDayFirst);
    for (int bank : {1, 341, 399}) EXPECT_TRUE(dataQuirks(bank).favouredFallsBackToSupplier) << bank;
    EXPECT_TRUE(dataQuirks(33).accountTypeAsIs);
    // Banks without an entry must come out with the three quirks off, so a change for one bank
    // does not leak into another's files.
    for (int bank : {237, 748, 104}) {
        EXPECT_FALSE(dataQuirks(bank).dueDateDayFirst) << bank;
        EXPECT_FALSE(dataQuirks(bank).favouredFallsBackToSupplier) << bank;
        EXPECT_FALSE(dataQuirks(bank).accountTypeAsIs) << bank;
    }
}
