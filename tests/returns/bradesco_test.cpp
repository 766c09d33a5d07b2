// Bradesco's supplier-payment return reader (500-character lines), over a
// plain form and plain lookups.
#include <gtest/gtest.h>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/bradesco.h"
#include "returns/support/linha_fixa.h"
#include "returns/support/memoria.h"

using namespace returns;

namespace {

// Position 68 carries the kind of confirmation and position 106 the direction: 1 for a return, 0
// for a remittance. Positions count from 1.
QString cabecalho(const QString& tipo, bool remessa = false)
{
    Linha500 h;
    h.x(1, 1, "0").x(68, 1, tipo).x(106, 1, remessa ? "0" : "1");
    return h;
}
// The trailer of a file of `linhas` lines.
QString trailer(int linhas = 3)
{
    // The count covers header and trailer as well, so the default of 3 stands for a file with one
    // detail.
    Linha500 t;
    t.x(1, 1, "9").n(2, 6, linhas);
    return t;
}

// A detail: `chave` at 120-135 (as the writer sends it: "D12", "T7" or a tracking code).
Linha500 detalhe(const QString& chave, const QString& codigos = "BW", const QString& modalidade = "01",
                 const QString& pagamento = "20240315")
{
    Linha500 l;
    l.x(1, 1, "1").x(3, 15, "012345678000199").x(18, 30, "FORNECEDOR BRADESCO LTDA").x(96, 3, "237").x(99, 5, "01234").x(104, 1, "5");
    l.x(105, 13, "0000001234567").x(118, 2, "8").x(120, 16, chave).x(166, 8, "20240310").n(195, 8, 12345).n(203, 2, 67);
    // Amounts are written as whole units followed by two digits of cents: 12345 and 67 for the
    // document, 12346 and 05 for the payment, kept different so that mixing them up is noticed.
    l.n(205, 13, 12346).n(218, 2, 5).x(250, 2, "01").x(264, 2, modalidade).x(266, 8, pagamento).x(279, 10, codigos);
    // The closing 99 lies beyond the part the reader keeps, so the expected title number ends in
    // zeros.
    l.x(416, 35, "TITULO-0000000000000000000000000099");
    return l;
}

// The lookups, with the title modalities by tracking code besides the items.
class Consulta : public teste::ConsultaMemoria {
public:
    QMap<QString, double> rastreamentos;
    // Answers only the search by tracking code and leaves the others to the base class. It records
    // the call itself, since the base class does not see it; a code that is not in the map gives
    // no row.
    std::optional<RegistroConsulta> primeira(const QStringList& sql, const QString& parametro, const QVariant& valor) override
    {
        if (parametro != QLatin1String("codigo_rastreamento")) return ConsultaMemoria::primeira(sql, parametro, valor);
        chamadas.emplace_back(sql.join(u'\n'), valor);
        if (!rastreamentos.contains(valor.toString())) return std::nullopt;
        return RegistroConsulta({"rownum", "id_titulo_pagar_modalidade"}, {1, rastreamentos.value(valor.toString())});
    }
};

class Bradesco : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Title i gets the modality id 500 + i, so a result such as 505 tells which title was
        // found.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        // A title that exists but already carries a return mark; a detail for it must give no row.
        consulta.titulos[13].retorno = "O";
        consulta.transferencias[7] = {};
        consulta.rastreamentos["T98765"] = 600;
        consulta.rastreamentos["55555"] = 601;
        // Modality 600 has an item and 601 has none, the two outcomes after a tracking code is
        // found.
        form.itensDaModalidade[600] = "42";
    }

    // Writes the lines to a file, runs the reader and returns the outcome as text: empty for
    // success, the message for an error, and (silent) for a read that stops without one. The form
    // keeps its state between calls, so a test can read several files in a row.
    std::string ler(const QStringList& linhas)
    {
        QByteArray bytes;
        for (const QString& s : linhas) bytes += s.toLatin1() + "\r\n";
        form.caminho = pasta.arquivo("retorno.ret", bytes);
        try {
            executar(form, consulta, lerBradesco);
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }
    static QStringList arquivo(const QString& tipo, const QStringList& detalhes)
    {
        // Two more than the details, for the header and the trailer.
        return QStringList{cabecalho(tipo)} + detalhes + QStringList{trailer(int(detalhes.size()) + 2)};
    }

    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    Consulta consulta;
    // Installed for the whole life of the fixture, so a question to the user during a read meets
    // the script and not a real window.
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

}  // namespace

TEST_F(Bradesco, ColumnsOfATitleRow)
{
    ASSERT_EQ(ler(arquivo("2", {detalhe("D5")})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(col(0, Coluna::ID), "1");
    EXPECT_EQ(col(0, Coluna::CGC), "012345678000199");
    EXPECT_EQ(col(0, Coluna::FORNECEDOR), "FORNECEDOR BRADESCO LTDA");
    // Bank, branch with its digit, and account with its digit. The account loses its leading zeros
    // while the branch 01234 keeps its own.
    EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "237/01234-5/1234567-8");
    // The key D5 splits into the kind D and the number 5.
    EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "5");
    EXPECT_EQ(col(0, Coluna::TIPO), "D");
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 12345.67);
    EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 12346.05);
    EXPECT_EQ(col(0, Coluna::TIPO_DOCUMENTO), "1");
    EXPECT_EQ(col(0, Coluna::FORMA_PAGAMENTO), "1");
    EXPECT_EQ(col(0, Coluna::IR1), "BW");
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "TITULO-0000000000000000000");
    EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "505");
    EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
    EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
    EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "15/03/2024");
    // escrita() tells a cell that was never written from one written as empty.
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::CODIGO_BANCO));
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::AGENDAMENTO));
    EXPECT_EQ(form.tipo, 2);
    EXPECT_EQ(form.caption, "Confirmação de Pagamentos");
    EXPECT_TRUE(form.processa);
}

TEST_F(Bradesco, ClassificationByKindAndCodes)
{
    // The codes field holds several two-character codes side by side, and leading blanks move a
    // code to a later slot, where it must still count. The same code means different things by
    // kind: BW is a payment made under 0 but a rejected scheduling under 1, and BD is the reverse.
    const struct {
        const char* tipo;
        const char* codigos;
        const char* situacao;   // "-": not written
        bool processa;
    } casos[] = {
        {"0", "BW", "OK", true},
        {"0", "  HF", "OK", true},
        {"0", "BD", "REJEITADO", true},
        {"1", "BD", "OK", false},
        {"1", "    HA", "OK", false},
        {"1", "        HF", "OK", false},
        {"1", "BW", "REJEITADO", true},
        {"1", "00", "REJEITADO", true},
    };
    for (const auto& c : casos) {
        // Starts from the opposite value, so the check passes only if the reader sets it.
        form.processa = !c.processa;
        ASSERT_EQ(ler(arquivo(c.tipo, {detalhe("D1", c.codigos)})), "");
        // Still one row on every pass: a new read replaces the rows of the one before.
        ASSERT_EQ(form.linhas.size(), 1u);
        const std::string what = std::string(c.tipo) + " " + c.codigos;
        EXPECT_EQ(col(0, Coluna::SITUACAO), c.situacao) << what;
        // Only an accepted row gets its payment date, although the file carries the date in both
        // cases.
        EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), std::string(c.situacao) == "OK" ? "15/03/2024" : "") << what;
        EXPECT_EQ(form.processa, c.processa) << what;
        EXPECT_EQ(form.caption, std::string(c.tipo) == "1" ? "Confirmação de Agendamento" : "Confirmação de Pagamentos");
    }
    // A zero payment date: no situation, and no rejected scheduling.
    ASSERT_EQ(ler(arquivo("1", {detalhe("D1", "BW", "01", "00000000")})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO));
    // BW under kind 1 gave a rejection and true in the table above; the zero date alone turns that
    // into false.
    EXPECT_FALSE(form.processa);
}

TEST_F(Bradesco, KindsOfItemAndTheirKeys)
{
    // Transfer after a title; a key with a digit at 120; a tracking code
    // beginning with "T"; a tracking code whose modality has no item; lines
    // not found.
    ASSERT_EQ(ler(arquivo("2", {detalhe("D2"), detalhe("T7"), detalhe("0000000000000003"), detalhe("T98765", "BW", "30"),
                                detalhe("55555", "BW", "30"), detalhe("D99"), detalhe("D13"), detalhe("", "BW", "30")})),
              "");
    // Eight details give five rows. D99 is unknown, D13 is already marked and the last one has an
    // empty key.
    ASSERT_EQ(form.linhas.size(), 5u);
    EXPECT_EQ(col(1, Coluna::TIPO), "T");
    EXPECT_EQ(col(1, Coluna::NUMERO_PAGAMENTO), "7");
    EXPECT_EQ(col(1, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
    // A key beginning with a digit gets the kind X and is kept whole, zeros included, while the
    // lookup still finds title 3 and its modality 503.
    EXPECT_EQ(col(2, Coluna::TIPO), "X");
    EXPECT_EQ(col(2, Coluna::NUMERO_PAGAMENTO), "0000000000000003");
    EXPECT_EQ(col(2, Coluna::ID_TITULO_PAGAR_MODALIDADE), "503");
    EXPECT_EQ(col(3, Coluna::ID), "4");
    // Modality 30 decides before the first letter does: T98765 is looked up as a tracking code and
    // leads to modality 600 and its item 42.
    EXPECT_EQ(col(3, Coluna::TIPO), "X") << "a tracking code is no transfer";
    EXPECT_EQ(col(3, Coluna::NUMERO_PAGAMENTO), "42");
    EXPECT_EQ(col(3, Coluna::ID_TITULO_PAGAR_MODALIDADE), "600");
    // The tracking code is known, but modality 601 has no item, so the row stays with the number
    // 0.
    EXPECT_EQ(col(4, Coluna::NUMERO_PAGAMENTO), "0");
    EXPECT_EQ(col(4, Coluna::ID), "5");
    for (const auto& [sql, valor] : consulta.chamadas) EXPECT_NE(valor.toString(), "") << "an empty tracking code is never looked up";
}

TEST_F(Bradesco, ARemittanceFileIsRefused)
{
    form.tipo = 7;
    form.caption = "(antes)";
    // The kind 1 is valid in itself, so only the direction mark in the header stops this read.
    EXPECT_EQ(ler({cabecalho("1", true), detalhe("D1"), trailer()}), "(silent)");
    EXPECT_TRUE(form.linhas.empty());
    // The refusal comes before anything is changed on the form.
    EXPECT_EQ(form.tipo, 7);
    EXPECT_EQ(form.caption, "(antes)");
}

TEST_F(Bradesco, BadInputEndsTheReadNamingFileAndLine)
{
    form.caption = "(antes)";
    std::string erro = ler(arquivo("X", {detalhe("D1")}));
    EXPECT_NE(erro.find("linha 1: tipo de confirmação (posição 68 do cabeçalho): \"X\" não é um dígito."), std::string::npos) << erro;
    EXPECT_EQ(form.caption, "(antes)");

    Linha500 letras = detalhe("D2");
    // The last digit of the amount becomes the letter O. The message shows the amount already
    // joined with its cents, as 0001234O,67.
    letras.x(195, 8, "0001234O");
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {letras, "linha 3: VALOR_DOCUMENTO (posições 195-204): \"0001234O,67\" não é um valor válido."},
        {detalhe("D2", "BW", "01", "2024AB15"), "linha 3: DATA_PAGAMENTO (posições 266-273): \"15/AB/2024\" não é uma data válida."},
    };
    for (const auto& c : casos) {
        // Set to true so that the check below shows the failed read clearing it.
        form.processa = true;
        erro = ler(arquivo("0", {detalhe("D1"), c.linha}));
        // rfind() with position 0 matches only at the start, so the message has to begin with the
        // file's path.
        EXPECT_EQ(erro.rfind("Arquivo retorno \"" + form.caminho.toStdString() + "\", ", 0), 0u) << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
        EXPECT_FALSE(form.processa);
        EXPECT_EQ(form.linhas.size(), 1u);
    }
}
