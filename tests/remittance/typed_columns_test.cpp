// Typed columns: a row of the writers' sets reads a column at its position,
// the same value its name gives; a row of other columns is read by the
// column's name; the enum and the set list the same columns in one order.
#include <gtest/gtest.h>

#include "remittance/core/columns.h"

using namespace remittance;

TEST(TypedColumns, TheEnumIsThePositionInTheSet)
{
    const auto items = itemColumns();
    EXPECT_EQ(items->name(int(ItemCol::TIPO)), "TIPO");
    EXPECT_EQ(items->name(int(ItemCol::VALOR_BRUTO)), "VALOR_BRUTO");
    EXPECT_EQ(items->name(int(ItemCol::VALOR_TOTAL)), "VALOR_TOTAL");
    EXPECT_EQ(items->size(), int(ItemCol::VALOR_TOTAL) + 1);
    EXPECT_EQ(parameterColumns()->name(int(ParamCol::CODIGO_BANCO)), "CODIGO_BANCO");
    EXPECT_EQ(batchColumns()->name(int(BatchCol::DATA_PAGAMENTO_ARQUIVO)), "DATA_PAGAMENTO_ARQUIVO");
    for (int i = 0; i < items->size(); ++i) EXPECT_STREQ(nameOf(ItemCol(i)), qPrintable(items->name(i)));
}

TEST(TypedColumns, ReadTheSameValuesAsTheNames)
{
    Row r(itemColumns());
    r.set(ItemCol::VALOR_BRUTO, QStringLiteral("1500,75"));
    r.set(ItemCol::DATA_VENCIMENTO_SEM_FORMATO, QDate(2026, 12, 19));
    r.set(ItemCol::MODALIDADE_PAGAMENTO, QStringLiteral(" 41 "));
    EXPECT_DOUBLE_EQ(r.number(ItemCol::VALOR_BRUTO), 1500.75);
    EXPECT_DOUBLE_EQ(r.number(ItemCol::VALOR_BRUTO), r.number(QStringLiteral("VALOR_BRUTO")));
    EXPECT_EQ(r.integer(ItemCol::VALOR_BRUTO), 1501);
    EXPECT_EQ(r.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO), QDate(2026, 12, 19));
    EXPECT_EQ(r.text(ItemCol::MODALIDADE_PAGAMENTO), r.text(QStringLiteral("modalidade_pagamento")));
    EXPECT_TRUE(r.isNull(ItemCol::CHAVE_PIX));
    EXPECT_TRUE(r.blank(ItemCol::CHAVE_PIX));
    EXPECT_FALSE(r.blank(ItemCol::MODALIDADE_PAGAMENTO));
}

TEST(TypedColumns, ARowOfOtherColumnsIsReadByName)
{
    Row r(Columns::of({QStringLiteral("X"), QStringLiteral("VALOR_BRUTO")}));
    r.set(QStringLiteral("VALOR_BRUTO"), 10.5);
    EXPECT_DOUBLE_EQ(r.number(ItemCol::VALOR_BRUTO), 10.5);   // position 1 here, not the set's
    EXPECT_THROW(r.text(ItemCol::TIPO), std::out_of_range);   // a column the row has not
}

// Rows that share their repeated values with a table read exactly what they
// were given: the value's type kept (a whole number is not the same as an
// amount), a value set after sharing is the row's own, a null reads as none.
TEST(SharedRowValues, ARowReadsWhatItWasGiven)
{
    const auto table = std::make_shared<SharedValues>(itemColumns()->size());
    std::vector<Row> rows;
    for (int k = 0; k < 300; ++k) {
        Row r(itemColumns());
        r.set(ItemCol::RAZAO_SOCIAL_EMPRESA, QStringLiteral("EMPRESA DE TESTE LTDA"));
        r.set(ItemCol::NUMERO_TITULO, QStringLiteral("NF-%1").arg(k));   // a column that stops sharing
        r.set(ItemCol::DESCONTO, k % 2 ? QVariant(0) : QVariant(0.0));
        r.set(ItemCol::VALOR_BRUTO, 10.0 + k % 3);
        r.set(ItemCol::DATA_VENCIMENTO_SEM_FORMATO, QDate(2026, 12, 1 + k % 2));
        r.set(ItemCol::NOSSO_NUMERO, QVariant(QMetaType::fromType<QString>()));   // a null
        r.shareValues(table);
        rows.push_back(std::move(r));
    }
    rows[7].set(ItemCol::RAZAO_SOCIAL_EMPRESA, QStringLiteral("OUTRA"));
    rows[8].set(ItemCol::VALOR_BRUTO, QVariant());
    for (int k = 0; k < 300; ++k) {
        const Row& r = rows[size_t(k)];
        EXPECT_EQ(r.text(ItemCol::RAZAO_SOCIAL_EMPRESA), k == 7 ? "OUTRA" : "EMPRESA DE TESTE LTDA") << k;
        EXPECT_EQ(r.text(ItemCol::NUMERO_TITULO), QStringLiteral("NF-%1").arg(k));
        EXPECT_EQ(r.value(ItemCol::DESCONTO).typeId(), k % 2 ? QMetaType::Int : QMetaType::Double) << k;
        EXPECT_EQ(r.isNull(ItemCol::VALOR_BRUTO), k == 8) << k;
        if (k != 8) {
            EXPECT_DOUBLE_EQ(r.number(ItemCol::VALOR_BRUTO), 10.0 + k % 3) << k;
        }
        EXPECT_EQ(r.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO), QDate(2026, 12, 1 + k % 2)) << k;
        EXPECT_TRUE(r.isNull(ItemCol::NOSSO_NUMERO));
        EXPECT_TRUE(r.isNull(ItemCol::CAMPO_LIVRE));
    }
    // A copy of a row reads the same, and a change to it leaves the others.
    Row copy = rows[3];
    copy.set(ItemCol::RAZAO_SOCIAL_EMPRESA, QStringLiteral("CÓPIA"));
    EXPECT_EQ(copy.text(ItemCol::RAZAO_SOCIAL_EMPRESA), QStringLiteral("CÓPIA"));
    EXPECT_EQ(rows[3].text(ItemCol::RAZAO_SOCIAL_EMPRESA), "EMPRESA DE TESTE LTDA");
    EXPECT_EQ(rows[4].text(ItemCol::RAZAO_SOCIAL_EMPRESA), "EMPRESA DE TESTE LTDA");
}
