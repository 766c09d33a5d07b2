// The generic CNAB 240 descriptions: every record proves itself on first use,
// the shared fields sit where FEBRABAN puts them in every record, and the
// return-only fields are there to be read.
#include <gtest/gtest.h>

#include "remittance/layouts/cnab240.h"

using namespace remittance::layouts;
using platform::text::Fill;
using platform::text::RecordLayout;

namespace {

// One row of the table. The layout is kept as a function, not as a finished record, so a
// description is built inside the test and a fault in it shows up under that record's trace.
struct Named {
    const char* what;
    const RecordLayout& (*layout)();
    char type;      // position 8
    char segment;   // position 14 of a detail line, 0 otherwise
};

// The segment letter does not identify a row: Segmento_J and Segmento_J52 share J, and the four N
// rows share N. The text in front is what tells them apart in a failure.
const Named kRecords[] = {
    {"Header_Arquivo", cnab240::Header_Arquivo, '0', 0},
    {"Header_Lote", cnab240::Header_Lote, '1', 0},
    {"Segmento_A", cnab240::Segmento_A, '3', 'A'},
    {"Segmento_B", cnab240::Segmento_B, '3', 'B'},
    {"Segmento_J", cnab240::Segmento_J, '3', 'J'},
    {"Segmento_J52", cnab240::Segmento_J52, '3', 'J'},
    {"Segmento_O", cnab240::Segmento_O, '3', 'O'},
    {"Segmento_W", cnab240::Segmento_W, '3', 'W'},
    {"Segmento_N", cnab240::Segmento_N, '3', 'N'},
    {"Segmento_N (DARF)", cnab240::Segmento_N_DARF, '3', 'N'},
    {"Segmento_N (GPS)", cnab240::Segmento_N_GPS, '3', 'N'},
    {"Segmento_N (DARF Simples)", cnab240::Segmento_N_DARF_Simples, '3', 'N'},
    {"Trailler_Lote", cnab240::Trailler_Lote, '5', 0},
    {"Trailler_Arquivo", cnab240::Trailler_Arquivo, '9', 0},
};

}  // namespace

TEST(Cnab240Layouts, EveryRecordHasTheSharedFrame)
{
    for (const Named& n : kRecords) {
        SCOPED_TRACE(n.what);
        const RecordLayout& r = n.layout();   // the description proves itself here
        EXPECT_EQ(r.length(), 240);
        const auto& bank = r.field("banco");
        // Positions count from 1 and include both ends: banco 1-3 is three characters, lote 4-7
        // four, the record type sits at 8, and in detail lines the number is at 9-13 and the
        // segment at 14.
        EXPECT_EQ(bank.start, 1);
        EXPECT_EQ(bank.end, 3);
        EXPECT_EQ(r.field("lote").start, 4);
        EXPECT_EQ(r.field("lote").end, 7);
        const auto& type = r.field("tipo_registro");
        EXPECT_EQ(type.start, 8);
        // Fatal, because value is compared next and has a meaning here just for a literal field.
        ASSERT_EQ(type.fill, Fill::Literal);
        // The view is given a length of 1, since a single char has no terminating zero to stop at.
        EXPECT_EQ(type.value, std::string_view(&n.type, 1));
        // Headers and trailers carry 0 here and have no segment, so the detail positions are
        // checked for type 3 rows alone.
        if (n.segment) {
            EXPECT_EQ(r.field("numero_registro").start, 9);
            EXPECT_EQ(r.field("numero_registro").end, 13);
            const auto& seg = r.field("segmento");
            EXPECT_EQ(seg.start, 14);
            EXPECT_EQ(seg.value, std::string_view(&n.segment, 1));
        }
    }
}

TEST(Cnab240Layouts, ReturnOnlyFieldsAreFieldsOfTheSameRecords)
{
    // The occurrences a return brings at 231-240 of every lot and detail
    // record (the file header and trailer have none).
    for (const Named& n : kRecords) {
        SCOPED_TRACE(n.what);
        const RecordLayout& r = n.layout();
        // Segmento_B is the detail record in the table without the field, so it is excepted
        // together with the file header and trailer. The test goes by the record's own name, not
        // by the row's text.
        if (r.name() == "Header_Arquivo" || r.name() == "Trailler_Arquivo" || r.name() == "Segmento_B") {
            EXPECT_FALSE(r.has("ocorrencias"));
            continue;
        }
        const auto& o = r.field("ocorrencias");
        EXPECT_EQ(o.start, 231);
        EXPECT_EQ(o.end, 240);
        EXPECT_EQ(o.fill, Fill::Blank);   // left blank in a remittance
    }
    EXPECT_EQ(cnab240::Header_Arquivo().field("codigo_remessa").start, 143);
    EXPECT_EQ(cnab240::Segmento_A().field("nosso_numero").start, 135);
    EXPECT_EQ(cnab240::Segmento_A().field("data_real").start, 155);
    EXPECT_EQ(cnab240::Segmento_A().field("valor_real").start, 163);
}

TEST(Cnab240Layouts, ReadsAFieldOfALine)
{
    QString line(240, u' ');
    // replace counts from 0 and the layout from 1, so position p is offset p - 1: offset 119 with
    // 15 characters fills positions 120-134, offset 230 with 10 fills 231-240. "34100013" is bank
    // 341, lot 0001, type 3.
    line.replace(0, 8, QStringLiteral("34100013"));
    line.replace(119, 15, QStringLiteral("000000000150075"));
    line.replace(230, 10, QStringLiteral("00BD      "));
    const RecordLayout& a = cnab240::Segmento_A();
    EXPECT_EQ(a.read(line, "banco"), u"341");
    EXPECT_EQ(a.read(line, "valor_pagamento"), u"000000000150075");
    // read returns the digits as they stand. The two decimals are kept in the description, so
    // 000000000150075 stands for 1500.75 and the caller has to apply the scale.
    EXPECT_EQ(a.field("valor_pagamento").decimals, 2);
    // Trailing blanks are kept: a read gives the full width of the field, not a trimmed text.
    EXPECT_EQ(a.read(line, "ocorrencias"), u"00BD      ");
}

// The three forms keep the name of the plain segment N but put fields of their own in place of its
// tributo field. Fields common to all must not move, or code that reads them without knowing the
// form would take the wrong columns.
TEST(Cnab240Layouts, TributeFormsKeepTheCommonPart)
{
    for (const RecordLayout* form :
         {&cnab240::Segmento_N_DARF(), &cnab240::Segmento_N_GPS(), &cnab240::Segmento_N_DARF_Simples()}) {
        SCOPED_TRACE(form->name());
        EXPECT_EQ(form->name(), "Segmento_N");
        EXPECT_FALSE(form->has("tributo"));
        for (const char* id : {"seu_numero", "valor_pagamento", "codigo_receita", "codigo_tributo", "ocorrencias"})
            EXPECT_EQ(form->field(id).start, cnab240::Segmento_N().field(id).start) << id;
    }
    // One position from each form's own part, which the loop above does not cover.
    EXPECT_EQ(cnab240::Segmento_N_DARF().field("vencimento").start, 205);
    EXPECT_EQ(cnab240::Segmento_N_GPS().field("competencia").end, 140);
    EXPECT_EQ(cnab240::Segmento_N_DARF_Simples().field("percentual_receita").start, 158);
}
