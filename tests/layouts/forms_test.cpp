// A record's forms: each combination of variants is the base with the
// changes of its parts, made once; a choice that names no variant is a fault
// of the description.
#include <gtest/gtest.h>

#include "remittance/layouts/bradesco500.h"
#include "remittance/layouts/forms.h"

using namespace remittance::layouts;
using platform::text::Fill;
using platform::text::LayoutDescriptionError;
using platform::text::RecordLayout;

TEST(RecordForms, EachCombinationIsTheBaseWithItsPartsChanges)
{
    static const RecordLayout base("Base", 10,
                                   {{"a", "a", 1, 5, Fill::Num}, {"b", "b", 6, 10, Fill::Alpha}});
    // One entry for each part, and in it one list of changes for each variant. Variant 0 is empty
    // and leaves the base alone; variant 1 changes field a in the first part and splits b in the
    // second.
    const RecordForms forms(base, {
                                      {{}, {{"a", "a zerado", 1, 5, Fill::Zeros}}},
                                      {{}, {{"b1", "b1", 6, 7, Fill::Alpha}, {"b2", "b2", 8, 10, Fill::Blank}}},
                                  });
    EXPECT_EQ(forms.form({0, 0}).fields().size(), 2u);
    EXPECT_EQ(forms.form({1, 0}).field("a").fill, Fill::Zeros);
    const RecordLayout& both = forms.form({1, 1});
    // b disappears although no change bears its id: b1 at 6-7 and b2 at 8-10 take over its
    // positions 6-10, so the line of 10 stays covered without a gap.
    EXPECT_FALSE(both.has("b"));
    EXPECT_EQ(both.field("b2").start, 8);
    EXPECT_EQ(both.name(), "Base");
    EXPECT_EQ(&forms.form({1, 1}), &both);   // made once
    // Each part has variants 0 and 1, so index 2 names nothing. The next choice gives one index
    // for two parts. Both must throw instead of falling back to the base.
    EXPECT_THROW(forms.form({2, 0}), LayoutDescriptionError);
    EXPECT_THROW(forms.form({0}), LayoutDescriptionError);
}

TEST(RecordForms, EveryBradesco500DetailFormCoversItsLine)
{
    using namespace bradesco500_records;
    // Runs through 4 x 2 x 5 = 40 combinations. Whatever the variants change, the length and the
    // two fields checked here must stay put.
    for (Party p : {Party::Supplier, Party::SupplierCpf, Party::Favoured, Party::FavouredCpf})
        for (Account a : {Account::Full, Account::Order})
            for (Info i : {Info::None, Info::Instruction, Info::Purpose, Info::BarCode, Info::Title}) {
                const RecordLayout& r = Registro_Detalhe(p, a, i);
                EXPECT_EQ(r.length(), 500);
                EXPECT_EQ(r.field("sequencial").start, 495);
                EXPECT_EQ(r.field("valor_pagamento").start, 205);
            }
    // Variants may keep a field's id and change its description, so callers go on asking for
    // "inscricao" whichever party is chosen.
    EXPECT_EQ(Registro_Detalhe(Party::FavouredCpf, Account::Full, Info::None).field("inscricao").name,
              "CPF do favorecido");
    EXPECT_EQ(Registro_Detalhe(Party::Supplier, Account::Order, Info::BarCode).field("digito_agencia_favorecido").fill,
              Fill::Num);
}
