// The result row: what its columns do with what is written into them, and the
// two forms of CAMPO_TOTAL built from the values as they read back.
#include <gtest/gtest.h>

#include "returns/linha_retorno.h"

using namespace returns;

// Compares the whole list of names, so a missing, added or swapped column fails. Code that
// addresses columns by number depends on this order: counting from 0, CAMPO_TOTAL is 9 and
// DATA_PAGAMENTO is 16.
TEST(LinhaRetorno, ColumnsInThePlaceholderOrder)
{
    QStringList nomes;
    for (const auto& c : colunas()) nomes << QString::fromLatin1(c.nome);
    EXPECT_EQ(nomes, QStringList({"ID", "SITUACAO", "CGC", "FORNECEDOR", "BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE",
                                  "DIGITO_CONTA_CORRENTE", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO",
                                  "TIPO_DOCUMENTO", "FORMA_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "IR1", "IR2", "IR3",
                                  "IR4", "IR5", "NUMERO_TITULO", "TIPO", "CODIGO_BANCO", "ID_TITULO_PAGAR_MODALIDADE",
                                  "PROCESSAR", "AGENDAMENTO"}));
}

// The account form is bank/agency-digit/account-digit, built from the stored values and not from
// the text passed in. BANCO and CONTA_CORRENTE are numbers and lose leading zeros, while AGENCIA
// is text and keeps them: "001", "01234", "5", "000001234567", "8" give 1/01234-5/1234567-8. Empty
// parts leave their separators standing, down to "/-/-".
TEST(LinhaRetorno, CampoTotalForms)
{
    const struct {
        const char *banco, *agencia, *digitoAgencia, *conta, *digitoConta;
        const char* esperado;
    } conta[] = {
        {"001", "01234", "5", "000001234567", "8", "1/01234-5/1234567-8"},
        {"001", "", "", "", "", "1/-/-"},
        {"", "", "", "", "", "/-/-"},
        {"341", "1234", "", "1234567", "", "341/1234-/1234567-"},
        {"237", "00012", "X", "999999999999", "0", "237/00012-X/999999999999-0"},
    };
    for (const auto& c : conta) {
        // A new row for each case, so no value carries over from the one before.
        LinhaRetorno r;
        r.setTexto(Coluna::BANCO, QString::fromLatin1(c.banco));
        r.setTexto(Coluna::AGENCIA, QString::fromLatin1(c.agencia));
        r.setTexto(Coluna::DIGITO_AGENCIA, QString::fromLatin1(c.digitoAgencia));
        r.setTexto(Coluna::CONTA_CORRENTE, QString::fromLatin1(c.conta));
        r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, QString::fromLatin1(c.digitoConta));
        // Comes after the five writes, since it joins what the columns hold at the time of the
        // call.
        r.campoTotalConta();
        EXPECT_EQ(r.texto(Coluna::CAMPO_TOTAL), QString::fromLatin1(c.esperado));
    }
    LinhaRetorno j;
    j.setTexto(Coluna::BANCO, QStringLiteral("033"));
    j.setTexto(Coluna::FORNECEDOR, QStringLiteral("COMPANHIA DE ENERGIA ELETRICA DO ESTADO"));
    // The barcode form is bank/supplier. FORNECEDOR was already cut to 26 characters when written,
    // which is why the name ends at "ELETR".
    j.campoTotalCodigoBarras();
    EXPECT_EQ(j.texto(Coluna::CAMPO_TOTAL), "33/COMPANHIA DE ENERGIA ELETR");
}

// Text that is too long is cut at the column's width without an error: 30 letters become 26 in
// FORNECEDOR, 60 become 51 in CAMPO_TOTAL, and "DT" becomes "D" in TIPO.
TEST(LinhaRetorno, TextColumnsKeepTheirWidth)
{
    LinhaRetorno r;
    r.setTexto(Coluna::FORNECEDOR, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"));   // 30
    EXPECT_EQ(r.texto(Coluna::FORNECEDOR), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    r.setTexto(Coluna::CAMPO_TOTAL, QString(60, u'x'));
    EXPECT_EQ(r.texto(Coluna::CAMPO_TOTAL).size(), 51);
    r.setTexto(Coluna::TIPO, QStringLiteral("DT"));
    EXPECT_EQ(r.texto(Coluna::TIPO), "D");
    r.setTexto(Coluna::NUMERO_PAGAMENTO, QStringLiteral("00000000000000012345"));
    // A text column although it holds digits: the leading zeros of all 20 characters survive.
    EXPECT_EQ(r.texto(Coluna::NUMERO_PAGAMENTO), "00000000000000012345");
}

// Text written to a number column is converted at once, so "00" reads back as "0" and bad text
// fails at the write.
TEST(LinhaRetorno, NumberColumnsConvertText)
{
    LinhaRetorno r;
    r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
    EXPECT_EQ(r.texto(Coluna::TIPO_DOCUMENTO), "0");
    r.setTexto(Coluna::FORMA_PAGAMENTO, QStringLiteral(""));
    // Empty text is stored as null but still counts as written; escrita tells that apart from a
    // column never touched.
    EXPECT_TRUE(r.escrita(Coluna::FORMA_PAGAMENTO));
    EXPECT_TRUE(r.valor(Coluna::FORMA_PAGAMENTO).isNull());
    r.setTexto(Coluna::CONTA_CORRENTE, QStringLiteral("999999999999"));
    // Twelve digits do not fit in 32 bits, so the account must be held and read as a 64-bit
    // number.
    EXPECT_EQ(r.valor(Coluna::CONTA_CORRENTE).toLongLong(), 999999999999LL);
    // Campo carries the text with its start and length, from which the message gets its range: 21
    // and 3 give 21-23.
    EXPECT_THROW(r.setTexto(Coluna::BANCO, Campo{"0A1", 21, 3}), ErroConversao);
    // Repeated to check the message. This block alone would pass if nothing were thrown; the check
    // above covers that.
    try {
        r.setTexto(Coluna::BANCO, Campo{"0A1", 21, 3});
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "BANCO (posições 21-23): \"0A1\" não é um número válido");
    }
    r.setNumero(Coluna::NUMERO_TITULO, 9001);
    EXPECT_EQ(r.texto(Coluna::NUMERO_TITULO), "9001");
    EXPECT_FALSE(r.escrita(Coluna::CGC));
    EXPECT_FALSE(r.escrita(Coluna::PROCESSAR));
}

// Dates are written and read back as day/month/year text, with a QDate behind them.
TEST(LinhaRetorno, DateColumns)
{
    LinhaRetorno r;
    r.setTexto(Coluna::DATA_PAGAMENTO, QStringLiteral("15/03/2024"));
    EXPECT_EQ(r.data(Coluna::DATA_PAGAMENTO), QDate(2024, 3, 15));
    EXPECT_EQ(r.texto(Coluna::DATA_PAGAMENTO), "15/03/2024");
    // A day that does not exist is refused, not rolled over into March.
    EXPECT_THROW(r.setTexto(Coluna::DATA_PAGAMENTO, QStringLiteral("31/02/2024")), ErroConversao);
    // Bare separators are an error, not an empty date; a null date goes in through setData, as
    // below.
    EXPECT_THROW(r.setTexto(Coluna::DATA_PAGAMENTO, QStringLiteral("//")), ErroConversao);
    r.setData(Coluna::DATA_VENCIMENTO, QDate());
    EXPECT_TRUE(r.escrita(Coluna::DATA_VENCIMENTO));
    EXPECT_TRUE(r.valor(Coluna::DATA_VENCIMENTO).isNull());
}
