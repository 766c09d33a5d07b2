// Unibanco's return reader, over a plain form and plain lookups.
#include <gtest/gtest.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/support/linha_fixa.h"
#include "returns/support/memoria.h"
#include "returns/unibanco.h"

using namespace returns;

namespace {

// A type 1 line (transfer) for item `chave`.
Linha500 tipo1(qlonglong chave, const QString& status = "17")
{
    // Amounts go in as cents and dates as DDMMYY: 150000 at 405 is read back as 1500.00, 150075 at
    // 488 as 1500.75, and "150324" as 15/03/2024.
    Linha500 l;
    l.x(1, 1, "1").x(165, 30, "FAVORECIDO UNIBANCO").x(195, 4, "1234").x(199, 6, "567890").x(205, 1, "3").x(215, 3, "409");
    l.n(273, 10, chave).x(376, 2, status).x(378, 6, "150324").x(399, 6, "100324").n(405, 13, 150000).n(488, 13, 150075);
    return l;
}

// A type 2 line of sub-type `sub` for item `chave`.
Linha500 tipo2(const QString& sub, qlonglong chave, const QString& status = "52", const QString& codigos = "")
{
    // The two names differ on purpose, 13-42 against 106-135, so a row shows which of them the
    // reader took. The three payment and due dates differ for the same reason.
    Linha500 l;
    l.x(1, 1, "2").x(13, 30, "RECEITA FEDERAL").x(44, 4, "0341").x(48, 4, "4321").x(52, 10, "0000098765").x(65, 1, sub);
    l.n(66, 13, 4990).x(100, 6, "160324").x(106, 30, "FORNECEDOR DOIS").x(253, 6, "110324").x(324, 1, "7").x(325, 1, "8");
    l.x(351, 6, "170324").x(376, 2, status);
    // The key moves with the sub-type: 231-245 for "9", 357-367 for "6", 79-93 for the rest.
    // Sub-type "6" also overwrites the date at 351 with YYMMDD.
    if (sub == "9") l.n(231, 15, chave);
    else if (sub == "6") l.n(357, 11, chave).x(351, 6, "240315");
    else l.n(79, 15, chave);
    // Sub-type "9" carries its codes at 378, the others at 384.
    if (!codigos.isEmpty()) l.x(sub == "9" ? 378 : 384, 2, codigos);
    return l;
}

// Runs the reader over a file written to disk, with the form and the lookups in memory. The form
// is kept between calls of `ler` within one test.
class Unibanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Item i belongs to title 9000+i and modality 500+i, so item 1 gives NUMERO_TITULO "9001".
        // Item 13 is marked as already returned.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        consulta.titulos[13].retorno = "O";
    }

    std::string ler(const QStringList& linhas)
    {
        // Latin-1 gives one byte per character, which keeps the positions of the fields.
        QByteArray bytes;
        for (const QString& s : linhas) bytes += s.toLatin1() + "\r\n";
        form.caminho = pasta.arquivo("retorno.ret", bytes);
        try {
            executar(form, consulta, lerUnibanco);
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }
    static QStringList arquivo(const QStringList& detalhes)
    {
        Linha500 h, t;
        h.x(1, 1, "0");
        t.x(1, 1, "9");
        return QStringList{h} + detalhes + QStringList{t};
    }

    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(Unibanco, RowsOfEachKindOfLine)
{
    Linha500 gps = tipo2("6", 4);
    gps.x(334, 1, "2");
    // A value set beforehand, so the check at the end can tell that the reader left it alone.
    form.tipo = 5;
    ASSERT_EQ(ler(arquivo({tipo1(1), tipo2("0", 2), tipo2("9", 3), gps})), "");
    ASSERT_EQ(form.linhas.size(), 4u);
    // Type 1.
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "409/1234/567890-3/FAVORECIDO UNIBANCO");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1500.00);
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1500.75);
    EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "0000000001");
    EXPECT_EQ(col(0, Coluna::PROCESSAR), "1");
    EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "15/03/2024");
    EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
    EXPECT_EQ(col(0, Coluna::IR1), "");
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9001");
    EXPECT_EQ(col(0, Coluna::CODIGO_BANCO), "409");
    EXPECT_EQ(col(0, Coluna::TIPO), "D");
    EXPECT_TRUE(form.linhas[0].valor(Coluna::FORMA_PAGAMENTO).isNull());
    // Type 2, an account.
    EXPECT_EQ(col(1, Coluna::CAMPO_TOTAL), "341/4321-7/98765-8");
    EXPECT_EQ(col(1, Coluna::FORNECEDOR), "FORNECEDOR DOIS");
    EXPECT_DOUBLE_EQ(form.linhas[1].numero(Coluna::VALOR_PAGAMENTO), 49.90);
    // Comes from 351-356 ("170324"), where the bar code row below takes its payment date from
    // 100-105 ("160324").
    EXPECT_EQ(col(1, Coluna::DATA_PAGAMENTO), "17/03/2024");
    EXPECT_EQ(col(1, Coluna::DATA_VENCIMENTO), "11/03/2024");
    // Type 2, a bar code: paid at 100-105.
    EXPECT_EQ(col(2, Coluna::CAMPO_TOTAL), "341/FORNECEDOR DOIS");
    EXPECT_EQ(col(2, Coluna::DATA_PAGAMENTO), "16/03/2024");
    // A GPS tribute: YYMMDD, both dates the same.
    EXPECT_EQ(col(3, Coluna::CAMPO_TOTAL), "409/GPS/RECEITA FEDERAL");
    // "240315" is 15/03/2024 when read as YYMMDD; read as DDMMYY it would be 24/03/2015.
    EXPECT_EQ(col(3, Coluna::DATA_VENCIMENTO), "15/03/2024");
    EXPECT_EQ(col(3, Coluna::DATA_PAGAMENTO), "15/03/2024");
    EXPECT_EQ(col(3, Coluna::SITUACAO), "OK");
    EXPECT_EQ(form.tipo, 5) << "the kind is not this reader's";
    EXPECT_TRUE(form.processa);
}

TEST_F(Unibanco, SituationFromStatusAndCodes)
{
    // The two results are independent. Codes alone make the line REJEITADO, while PROCESSAR
    // follows the status: "52" with "AB" is rejected and still "1", "10" with "XY" is rejected and
    // "0".
    const struct {
        QString linha;
        const char* situacao;   // "-": not written
        const char* processar;
    } casos[] = {
        {tipo1(1, "17"), "OK", "1"},
        {tipo1(1, "22"), "OK", "1"},
        {tipo1(1, "05"), "-", "0"},
        {tipo2("0", 1, "52"), "OK", "1"},
        {tipo2("0", 1, "10"), "-", "0"},
        {tipo2("0", 1, "52", "AB"), "REJEITADO", "1"},
        {tipo2("9", 1, "10", "XY"), "REJEITADO", "0"},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(ler(arquivo({c.linha})), "");
        ASSERT_EQ(form.linhas.size(), 1u);
        // A column never written is told apart from one written empty, which `col` could not show.
        if (std::string(c.situacao) == "-") EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO)) << c.linha.left(1).toStdString();
        else EXPECT_EQ(col(0, Coluna::SITUACAO), c.situacao);
        EXPECT_EQ(col(0, Coluna::PROCESSAR), c.processar);
    }
}

TEST_F(Unibanco, IdsCountLookedUpLinesToTheEndOfTheFile)
{
    Linha500 outro = tipo2("5", 3);
    Linha500 nove;
    nove.x(1, 1, "9");
    // Not found, returned, a sub-type with no key, a trailer-like line, then
    // the line before the trailer is still read.
    ASSERT_EQ(ler({QString(Linha500().x(1, 1, "0")), tipo2("0", 99), tipo2("0", 13), outro, nove, tipo2("0", 2), tipo1(4), nove}), "");
    ASSERT_EQ(form.linhas.size(), 2u);
    EXPECT_EQ(col(0, Coluna::ID), "4");
    EXPECT_EQ(col(1, Coluna::ID), "5");
}

TEST_F(Unibanco, BadInputEndsTheReadNamingFileAndLine)
{
    Linha500 letras = tipo2("0", 2);
    letras.x(66, 13, "00000000049X0");
    Linha500 data = tipo1(2);
    // The error text shows the date with its slashes put in, so "3102AB" appears there as
    // 31/02/AB.
    data.x(378, 6, "3102AB");
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {letras, "linha 3: VALOR_DOCUMENTO (posições 66-78): \"00000000049X0\" não é um valor em dígitos."},
        {data, "linha 3: DATA_PAGAMENTO (posições 378-383): \"31/02/AB\" não é uma data válida."},
    };
    for (const auto& c : casos) {
        // The case before leaves it false, which would let the check below pass without this read
        // having done anything.
        form.processa = true;
        const std::string erro = ler(arquivo({tipo1(1), c.linha}));
        EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\", ", 0), 0u) << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
        EXPECT_FALSE(form.processa);
        EXPECT_EQ(form.linhas.size(), 1u);
    }
}
