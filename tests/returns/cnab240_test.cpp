// The CNAB 240 return reader in its three forms (generic, Bradesco, Banco
// Real), over a plain form and plain lookups.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/cnab240.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"

using namespace returns;
using cnab240::Linha;

namespace {

// The forms differ in which positions they read, how they clean the key and which lines they
// count, so most tests run the same file through several of them and state the differences.
enum class Variante { Generica, Bradesco, Real };

const PerfilCnab240& perfil(Variante v)
{
    switch (v) {
    case Variante::Generica: return perfilCnab240Generico();
    case Variante::Bradesco: return perfilCnab240Bradesco();
    case Variante::Real: return perfilCnab240Real();
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new form is added without a profile.
    return perfilCnab240Generico();
}

const char* nome(Variante v) { return perfil(v).nome; }

// Each test builds lines, writes them to a real file, runs the reader and then looks at the rows
// and end state in form, the lookups in consulta and the messages in script. Google Test makes a
// new fixture for each test, but within one test form and consulta live on between reads:
// counters, flags and recorded lookups must be reset by hand where they matter.
class Cnab240 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Title items 1..20 (title = 9000 + item, modality = 500 + item), item 13 already returned.
        for (int i = 1; i <= 20; ++i) consulta.titulos[i] = {9000.0 + i, 500.0 + i, {}};
        // "O" is the value the lookups exclude, so this item exists but is never found; the others
        // have no return yet.
        consulta.titulos[13].retorno = "O";
        // Outside 1..20, for the tests on how a long key is cleaned.
        consulta.titulos[12345] = {777, 55, {}};
        // Shares its number with title item 7 on purpose: a bare 7 names both, and the tests on
        // ambiguous numbers rest on that.
        consulta.transferencias[7] = {};
        form.banco = "1";   // the bank chosen on the form: the files below are bank 001's
    }

    // Runs the reader over the lines; the error text, "" when the read ran to
    // its end, "(silent)" on the silent stop.
    std::string ler(Variante v, const QStringList& linhas, const char* fim = "\r\n")
    {
        form.caminho = pasta.arquivo("retorno.ret", cnab240::arquivo(linhas, fim));
        return lerArquivo(v);
    }
    // Apart from ler() so that a test can set form.caminho itself, for instance to a file that
    // does not exist.
    std::string lerArquivo(Variante v)
    {
        try {
            // Only the two expected endings are turned into text; an exception of another type
            // goes on to Google Test and fails the test.
            executar(form, consulta, [&](Leitura& l) { lerCnab240(l, perfil(v)); });
        } catch (const ErroRetorno& e) {
            return e.what();
        } catch (const LeituraInterrompida&) {
            return "(silent)";
        }
        return {};
    }

    // A whole file: file header, one batch of payment form 03, the details, trailers.
    static QStringList arquivo(const QStringList& detalhes, int banco = 1)
    {
        QStringList l{cnab240::headerArquivo(banco), cnab240::headerLote(banco, 1, "03")};
        l += detalhes;
        // The batch trailer counts the details plus its own header and trailer; the file trailer
        // adds the two file records. Two details give 4 and 6.
        l << cnab240::trailerLote(banco, 1, int(detalhes.size()) + 2) << cnab240::trailerArquivo(banco, 1, int(detalhes.size()) + 4);
        return cnab240::valido(l);
    }

    // By default a paid line: code "00", a valid payment date and 1500.75 as 150075 cents. A test
    // changes only what it is about.
    static cnab240::PagamentoA a(const QString& chave, const QString& oc = "00", const QString& pagamento = "15032024")
    {
        cnab240::PagamentoA p;
        p.chave = chave;
        p.ocorrencias = oc;
        p.pagamento = pagamento;
        p.centavos = 150075;
        return p;
    }
    // The same defaults for a bar-code line, with another amount, 49.90, so that the two kinds can
    // be told apart.
    static cnab240::PagamentoJ j(const QString& chave, const QString& oc = "00", const QString& pagamento = "15032024")
    {
        cnab240::PagamentoJ p;
        p.chave = chave;
        p.ocorrencias = oc;
        p.pagamento = pagamento;
        p.centavos = 4990;
        return p;
    }

    QString col(std::size_t linha, Coluna c) const { return form.linhas.at(linha).texto(c); }
    // A null value is not the same as a column the reader never touched; the tests ask the latter
    // with escrita().
    bool nulo(std::size_t linha, Coluna c) const { return form.linhas.at(linha).valor(c).isNull(); }
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (const auto& r : form.linhas) out.push_back(int(r.numero(Coluna::ID)));
        return out;
    }

    teste::Pasta pasta;
    teste::FormularioMemoria form;
    teste::ConsultaMemoria consulta;
    // Messages the reader shows are recorded here, and the tests read them back through texts()
    // and messages().
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

const Variante todas[] = {Variante::Generica, Variante::Bradesco, Variante::Real};

}  // namespace

TEST_F(Cnab240, SegmentAColumnsAndEndState)
{
    // The occurrence field is cut in pairs, one for each IR column: "00", "BD", two blanks that
    // come out empty, and "AB". A blank pair does not shift the ones after it.
    cnab240::PagamentoA p = a("00000000000000000005", "00BD  AB");
    p.bancoFavorecido = 1;
    p.agencia = 1234;
    p.digitoAgencia = "5";
    p.conta = 1234567;
    p.digitoConta = "8";
    // Thirty characters, of which the supplier column is expected to hold the 26 letters and not
    // the closing 1234.
    p.nome = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    // The planned amount and due date differ from the paid ones (1500.00 against 1500.75, the 10th
    // against the 15th), so the result shows which positions each form read.
    p.centavosPrevistos = 150000;
    p.vencimento = "10032024";
    for (Variante v : todas) {
        // The form is shared by the three reads and the test wants exactly one refresh for each.
        form.atualizacoes = 0;
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(p), cnab240::segmentoB(p)})), "") << nome(v);
        // One row for two lines: the B segment adds none.
        ASSERT_EQ(form.linhas.size(), 1u) << nome(v);
        EXPECT_EQ(col(0, Coluna::ID), "1");
        EXPECT_EQ(col(0, Coluna::FORNECEDOR), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(col(0, Coluna::BANCO), "1");
        // The agency stays text with its leading zero, while bank and account are read as numbers
        // and lose theirs. CAMPO_TOTAL joins them in these same forms.
        EXPECT_EQ(col(0, Coluna::AGENCIA), "01234");
        EXPECT_EQ(col(0, Coluna::DIGITO_AGENCIA), "5");
        EXPECT_EQ(col(0, Coluna::CONTA_CORRENTE), "1234567");
        EXPECT_EQ(col(0, Coluna::DIGITO_CONTA_CORRENTE), "8");
        EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "1/01234-5/1234567-8");
        EXPECT_EQ(col(0, Coluna::TIPO), "D");
        EXPECT_EQ(col(0, Coluna::TIPO_DOCUMENTO), "0");
        EXPECT_EQ(col(0, Coluna::FORMA_PAGAMENTO), "3");
        EXPECT_EQ(col(0, Coluna::IR1), "00");
        EXPECT_EQ(col(0, Coluna::IR2), "BD");
        EXPECT_EQ(col(0, Coluna::IR3), "");
        EXPECT_EQ(col(0, Coluna::IR4), "AB");
        // Key 5 leads to title 9000 + 5 and modality 500 + 5: these two columns come from the
        // lookup, not from the file.
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9005");
        EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "505");
        EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "10/03/2024");
        EXPECT_EQ(col(0, Coluna::SITUACAO), "OK");
        EXPECT_EQ(col(0, Coluna::CODIGO_BANCO), "1");
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::CGC));
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::PROCESSAR));
        if (v == Variante::Real) {
            // Banco Real: the amount as sent (120-134) and the date at 94-101.
            EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1500.00);
            EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "10/03/2024");
            EXPECT_FALSE(form.linhas[0].escrita(Coluna::AGENDAMENTO));
            EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "00000000000000000005");
        } else {
            EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 1500.75);
            EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "15/03/2024");
            EXPECT_EQ(col(0, Coluna::AGENDAMENTO), "0");
            // Bradesco's form reads the key as a number and so drops the zeros; the generic one
            // keeps the digits as sent.
            EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), v == Variante::Generica ? "00000000000000000005" : "5");
        }
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), form.linhas[0].numero(Coluna::VALOR_DOCUMENTO));
        EXPECT_EQ(form.tipo, 0);
        EXPECT_EQ(form.caption, "Confirmação de Pagamentos");
        EXPECT_TRUE(form.processa);
        EXPECT_TRUE(form.primeira);
        EXPECT_EQ(form.atualizacoes, 1);
    }
}

TEST_F(Cnab240, ClassificationByTheFirstOccurrenceCode)
{
    // Only the first pair decides: "BDBW" is a scheduled payment although a rejection follows, and
    // "  00" is rejected because its first pair is blank. Without a payment date nothing is
    // classified, whatever the code. The row is still made, only these columns stay unwritten.
    const struct {
        const char* ocorrencias;
        const char* pagamento;
        const char* situacao;   // "-": not written
        const char* agendamento;
        const char* data;
    } generica[] = {
        {"00", "15032024", "OK", "0", "15/03/2024"},
        {"BD", "15032024", "OK", "1", "15/03/2024"},
        {"00BD", "15032024", "OK", "0", "15/03/2024"},
        {"BDBW", "15032024", "OK", "1", "15/03/2024"},
        {"BW", "15032024", "REJEITADO", "0", ""},
        {"BW00", "15032024", "REJEITADO", "0", ""},
        {"  00", "15032024", "REJEITADO", "0", ""},
        {"00", "00000000", "-", "-", "-"},
        {"00", "        ", "-", "-", "-"},
        {"BW", "00000000", "-", "-", "-"},
    };
    // Banco Real is left to the second table: it never writes AGENDAMENTO and judges a blank date
    // differently.
    for (Variante v : {Variante::Generica, Variante::Bradesco}) {
        for (const auto& c : generica) {
            ASSERT_EQ(ler(v, arquivo({cnab240::segmentoJ(j("3", c.ocorrencias, c.pagamento))})), "") << nome(v) << c.ocorrencias;
            ASSERT_EQ(form.linhas.size(), 1u);
            const std::string what = std::string(nome(v)) + " " + c.ocorrencias + " " + c.pagamento;
            // "-" and "" are different results: a rejected line has its payment date written as
            // empty, an undated one has it not written at all.
            if (std::string(c.situacao) == "-") {
                EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO)) << what;
                EXPECT_FALSE(form.linhas[0].escrita(Coluna::AGENDAMENTO)) << what;
                EXPECT_FALSE(form.linhas[0].escrita(Coluna::DATA_PAGAMENTO)) << what;
            } else {
                EXPECT_EQ(col(0, Coluna::SITUACAO), c.situacao) << what;
                EXPECT_EQ(col(0, Coluna::AGENDAMENTO), c.agendamento) << what;
                EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), c.data) << what;
            }
        }
    }
    // Here a blank date does not stop the classification, so "BW" with blanks is still a
    // rejection. A date of zeros on a paid line leaves the situation unwritten, as in the other
    // forms.
    const struct {
        const char* ocorrencias;
        const char* pagamento;
        const char* situacao;
        const char* data;
    } real[] = {
        {"00", "15032024", "OK", "15/03/2024"},
        {"BD", "15032024", "OK", "15/03/2024"},
        {"BW", "15032024", "REJEITADO", ""},
        {"BW", "        ", "REJEITADO", ""},
        {"00", "00000000", "-", "-"},
    };
    for (const auto& c : real) {
        ASSERT_EQ(ler(Variante::Real, arquivo({cnab240::segmentoJ(j("3", c.ocorrencias, c.pagamento))})), "") << c.ocorrencias;
        ASSERT_EQ(form.linhas.size(), 1u);
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::AGENDAMENTO));
        if (std::string(c.situacao) == "-") {
            EXPECT_FALSE(form.linhas[0].escrita(Coluna::SITUACAO));
        } else {
            EXPECT_EQ(col(0, Coluna::SITUACAO), c.situacao) << c.ocorrencias;
            EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), c.data) << c.ocorrencias;
        }
    }
    // Banco Real converts a blank payment date of a paid line, and fails.
    const std::string erro = ler(Variante::Real, arquivo({cnab240::segmentoJ(j("3", "00", "        "))}));
    EXPECT_NE(erro.find("linha 3: DATA_PAGAMENTO (posições 145-152): \"//\" não é uma data válida."), std::string::npos) << erro;
    EXPECT_FALSE(form.processa);
    EXPECT_TRUE(form.linhas.empty());
}

TEST_F(Cnab240, CandidatesAreNumberedWhetherFoundOrNot)
{
    // Item 99 does not exist, item 13 was already returned, B segments are no candidates.
    const QStringList detalhes{cnab240::segmentoA(a("99")), cnab240::segmentoB(a("99")), cnab240::segmentoA(a("2")),
                               cnab240::segmentoB(a("2")), cnab240::segmentoA(a("13")), cnab240::segmentoA(a("4"))};
    for (Variante v : todas) {
        ASSERT_EQ(ler(v, arquivo(detalhes)), "") << nome(v);
        // Item 99 uses up number 1 and item 13 number 3, so the two rows get 2 and 4. The gaps
        // show how many candidates were not found.
        EXPECT_EQ(ids(), (std::vector<int>{2, 4})) << nome(v);
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9002");
        EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9004");
    }
}

TEST_F(Cnab240, PaymentFormOfEachBatch)
{
    QStringList l{cnab240::headerArquivo(1)};
    // The counts must agree with the lines: 4 in this batch, 3 in the next, and with the two file
    // records 9 in all.
    l << cnab240::headerLote(1, 1, "03") << cnab240::segmentoA(a("2")) << cnab240::segmentoJ(j("3")) << cnab240::trailerLote(1, 1, 4);
    l << cnab240::headerLote(1, 2, "41") << cnab240::segmentoA(a("4")) << cnab240::trailerLote(1, 2, 3);
    l << cnab240::trailerArquivo(1, 2, 9);
    l = cnab240::valido(l);
    for (Variante v : todas) {
        ASSERT_EQ(ler(v, l), "") << nome(v);
        ASSERT_EQ(form.linhas.size(), 3u);
        // A detail takes the payment form of the latest batch header above it, whatever its
        // segment, and shows it as a number: "03" becomes 3, and "41" applies from the second
        // batch on.
        EXPECT_EQ(col(0, Coluna::FORMA_PAGAMENTO), "3");
        EXPECT_EQ(col(1, Coluna::FORMA_PAGAMENTO), "3");
        EXPECT_EQ(col(2, Coluna::FORMA_PAGAMENTO), "41");
    }
    // A detail before any batch header has no batch: the file is refused.
    QStringList semLote = l;
    semLote.insert(1, cnab240::segmentoA(a("1")));
    EXPECT_NE(ler(Variante::Generica, semLote).find("linha 2: um registro de detalhe (tipo \"3\") fora de um lote"), std::string::npos);
    EXPECT_TRUE(form.linhas.empty());
}

TEST_F(Cnab240, J52LinesPerVariant)
{
    cnab240::Pagamento c52;
    // A J-52 taken for a candidate has no key (its 183-202 are the drawer's name): not found, but numbered.
    const QStringList detalhes{cnab240::segmentoJ52(c52, " "), cnab240::segmentoJ52(c52, "X"), cnab240::segmentoJ(j("10"))};
    // The J line's number tells how many of the two J-52 lines were counted before it: one in the
    // generic form, none in Bradesco's, both in Banco Real's.
    const struct {
        Variante v;
        int id;
    } casos[] = {{Variante::Generica, 2}, {Variante::Bradesco, 1}, {Variante::Real, 3}};
    for (const auto& c : casos) {
        ASSERT_EQ(ler(c.v, arquivo(detalhes)), "") << nome(c.v);
        EXPECT_EQ(ids(), std::vector<int>{c.id}) << nome(c.v);
        // A bar-code line has no agency or account to join, so the total shows the bank and the
        // supplier's name instead.
        EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "341/FORNECEDOR DEMONSTRACAO");
        EXPECT_TRUE(nulo(0, Coluna::AGENCIA));
        EXPECT_FALSE(form.linhas[0].escrita(Coluna::DIGITO_AGENCIA));
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 49.90);
    }
}

TEST_F(Cnab240, KeyPerVariant)
{
    // The generic form drops all but digits and keeps the zeros: "000-12-345" becomes "00012345".
    // Bradesco's reads the digits as a number, so a key without digits becomes 0 and is looked up
    // as 0. Banco Real's looks up nothing when the key holds a letter. Twenty nines exceed a
    // 64-bit integer, and no lookup is made.
    const struct {
        const char* chave;
        Variante v;
        const char* numeroPagamento;   // "-": no row
        QVariant procurado;            // invalid: no lookup
    } casos[] = {
        {"00000000000000012345", Variante::Generica, "00000000000000012345", qlonglong(12345)},
        {"00000000000000012345", Variante::Bradesco, "12345", qlonglong(12345)},
        {"00000000000000012345", Variante::Real, "00000000000000012345", qlonglong(12345)},
        {"D12345", Variante::Generica, "12345", qlonglong(12345)},
        {"D12345", Variante::Bradesco, "12345", qlonglong(12345)},
        {"D12345", Variante::Real, "-", QVariant()},
        {"000-12-345", Variante::Generica, "00012345", qlonglong(12345)},
        {"SEM DIGITO", Variante::Generica, "-", QVariant()},
        {"SEM DIGITO", Variante::Bradesco, "-", qlonglong(0)},
        {"SEM DIGITO", Variante::Real, "-", QVariant()},
        {"", Variante::Generica, "-", QVariant()},
        {"99999999999999999999", Variante::Generica, "-", QVariant()},   // beyond any key
    };
    for (const auto& c : casos) {
        // Lookups pile up over the reads; without this the counts below would include earlier
        // cases.
        consulta.chamadas.clear();
        const std::string what = std::string(nome(c.v)) + " " + c.chave;
        ASSERT_EQ(ler(c.v, arquivo({cnab240::segmentoA(a(QString::fromLatin1(c.chave)))})), "") << what;
        if (std::string(c.numeroPagamento) == "-") {
            EXPECT_TRUE(form.linhas.empty()) << what;
        } else {
            ASSERT_EQ(form.linhas.size(), 1u) << what;
            EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), c.numeroPagamento) << what;
            EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "777") << what;
        }
        // An invalid variant means no lookup is expected; a zero is a valid one and means a lookup
        // of number 0.
        if (!c.procurado.isValid()) {
            EXPECT_TRUE(consulta.chamadas.empty()) << what;
        } else {
            // A bare number on a credit is looked up as a transfer too.
            const bool numero = QString::fromLatin1(c.chave).contains(QRegularExpression("^[0-9]+$"));
            // No transfer 12345 exists, so the second lookup finds nothing and the title is still
            // the one row. Keys with a letter or a dash take only one lookup.
            ASSERT_EQ(consulta.chamadas.size(), numero ? 2u : 1u) << what;
            for (const auto& chamada : consulta.chamadas) EXPECT_EQ(chamada.second, c.procurado) << what;
        }
    }
}

TEST_F(Cnab240, LookupStatementsKeepTheirProgramNumbers)
{
    for (Variante v : todas) {
        consulta.chamadas.clear();
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(a("1"))})), "");
        ASSERT_EQ(consulta.chamadas.size(), 2u) << "a bare number on a credit: the title item and the transfer";
        const QString sql = consulta.chamadas[0].first;
        EXPECT_TRUE(sql.startsWith(v == Variante::Real ? "Select /*PRG #7967*/ " : "Select /*PRG #8027*/ ")) << sql.toStdString();
        // In SQL a null compared with 'O' is neither true nor false, so without "or retorno is
        // null" the items that have no return yet, the very ones sought, would not be found.
        EXPECT_TRUE(sql.endsWith("\n where sequencial_item_pagamento = :sequencial \n   and (retorno <> 'O' or retorno is null) "));
        EXPECT_TRUE(sql.contains("*/ 1 as rownum, ")) << "Oracle's row number is no column elsewhere";
        // The transfer is sought by its own key column, with the same program number and the same
        // condition on retorno.
        const QString transf = consulta.chamadas[1].first;
        EXPECT_TRUE(transf.startsWith(v == Variante::Real ? "Select /*PRG #7967*/ " : "Select /*PRG #8027*/ ")) << transf.toStdString();
        EXPECT_TRUE(transf.endsWith("\n where id_item_pagamento_transf = :sequencial \n   and (retorno <> 'O' or retorno is null) "));
    }
}

TEST_F(Cnab240, SegmentOTakesTheAccountOfBank356FromTheBarCode)
{
    // The bar code has 44 characters: 20, then agency 4, account 7 and 13 zeros. Its first three
    // are the bank, 356. It begins at line position 18, hence character 21 at position 38.
    cnab240::PagamentoO o356;
    o356.chave = "6";
    o356.nome = "BANCO REAL CONVENIO";
    // Agency and account at bar-code characters 21-24 and 25-31 (line positions 38-41, 42-48).
    o356.codigoBarras = QStringLiteral("35691000000012345000") + "1234" + "1234567" + "0000000000000";
    o356.centavos = 12345;
    cnab240::PagamentoO conta;
    conta.chave = "7";
    conta.nome = "COMPANHIA DE SANEAMENTO";
    conta.centavos = 6678;
    for (Variante v : todas) {
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoO(o356), cnab240::segmentoO(conta)})), "") << nome(v);
        ASSERT_EQ(form.linhas.size(), 2u);
        EXPECT_EQ(col(0, Coluna::BANCO), "356");
        EXPECT_EQ(col(0, Coluna::AGENCIA), "1234");
        EXPECT_EQ(col(0, Coluna::CONTA_CORRENTE), "1234567");
        // The check digits are not in the bar code; their dashes stay, with nothing after them.
        EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "356/1234-/1234567-");
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_DOCUMENTO), 123.45);
        EXPECT_EQ(col(1, Coluna::BANCO), "836");
        // For a bank other than 356 these characters are not taken as an account: both columns are
        // null and the total falls back to the name.
        EXPECT_TRUE(nulo(1, Coluna::AGENCIA));
        EXPECT_TRUE(nulo(1, Coluna::CONTA_CORRENTE));
        EXPECT_EQ(col(1, Coluna::CAMPO_TOTAL), "836/COMPANHIA DE SANEAMENTO");
        EXPECT_EQ(col(1, Coluna::DATA_PAGAMENTO), "15/03/2024");
    }
}

TEST_F(Cnab240, SegmentNShowsTheSendingBank)
{
    cnab240::Pagamento n;
    n.chave = "8";
    n.nome = "RECEITA FEDERAL DARF";
    n.centavos = 100000;
    n.pagamento = "20032024";
    for (Variante v : todas) {
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoN(n)})), "") << nome(v);
        ASSERT_EQ(form.linhas.size(), 1u);
        EXPECT_EQ(col(0, Coluna::BANCO), "1");
        // With no favoured bank on the line, the bank is that of the file, and the empty agency
        // and account leave only the separators.
        EXPECT_EQ(col(0, Coluna::CAMPO_TOTAL), "1/-/-");
        // The line's one date, 20032024, fills both the due date and the payment date.
        EXPECT_EQ(col(0, Coluna::DATA_VENCIMENTO), "20/03/2024");
        EXPECT_EQ(col(0, Coluna::DATA_PAGAMENTO), "20/03/2024");
        EXPECT_DOUBLE_EQ(form.linhas[0].numero(Coluna::VALOR_PAGAMENTO), 1000.00);
    }
}

TEST_F(Cnab240, DueDatesThatDoNotConvertStayEmpty)
{
    // A bad due date only leaves its column empty and the row stays. An impossible payment date
    // such as 31022024 on a paid line ends the read instead, as
    // BadValuesEndTheReadNamingFileAndLine shows.
    for (const char* venc : {"00000000", "31022024", "AB032024", "        "}) {
        cnab240::PagamentoA p = a("1");
        p.vencimento = venc;
        ASSERT_EQ(ler(Variante::Generica, arquivo({cnab240::segmentoA(p)})), "") << venc;
        ASSERT_EQ(form.linhas.size(), 1u);
        EXPECT_TRUE(nulo(0, Coluna::DATA_VENCIMENTO)) << venc;
    }
}

TEST_F(Cnab240, AFileWithoutHeaderIsRefusedNotCutShort)
{
    // Read as it stood, such a file lost its last two lines to the loop's
    // bound (the Banco Real form its first and last): it is refused whole.
    const QStringList detalhes{cnab240::segmentoA(a("1")), cnab240::segmentoA(a("2")), cnab240::segmentoA(a("3")),
                               cnab240::segmentoA(a("4"))};
    for (Variante v : todas) {
        // Set beforehand so that the false checked below can only come from the refused read.
        form.processa = true;
        EXPECT_NE(ler(v, detalhes).find("linha 1: a primeira linha não é um cabeçalho de arquivo CNAB 240"), std::string::npos) << nome(v);
        EXPECT_TRUE(form.linhas.empty());
        EXPECT_FALSE(form.processa);
    }
}

TEST_F(Cnab240, NothingFoundStillSetsTheEndState)
{
    for (Variante v : todas) {
        // The opposite start: the flag must be raised by a read that ran to its end, even one with
        // no rows.
        form.processa = false;
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(a("99")), cnab240::segmentoA(a("13"))})), "");
        EXPECT_TRUE(form.linhas.empty());
        EXPECT_EQ(form.tipo, 0);
        EXPECT_EQ(form.caption, "Confirmação de Pagamentos");
        EXPECT_TRUE(form.processa);
    }
}

TEST_F(Cnab240, ARemittanceFileIsRefused)
{
    QStringList remessa = arquivo({cnab240::segmentoA(a("1"))});
    // The same file with its header marked as a remittance, so nothing but the header can cause
    // the refusal.
    remessa[0] = cnab240::headerArquivo(1, false);
    for (Variante v : todas) {
        script->clear();
        // A value no read sets: if it is still 7 afterwards, the end state was not applied. The
        // caption "(antes)" serves the same purpose.
        form.tipo = 7;
        // The stop is silent because the user has already been told by the warning; an error text
        // as well would report it twice.
        EXPECT_EQ(ler(v, remessa), "(silent)") << nome(v);
        ASSERT_EQ(script->texts().size(), 1u);
        EXPECT_EQ(script->texts()[0], "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
        EXPECT_EQ(script->messages()[0].kind, platform::ui::MessageKind::Warning);
        EXPECT_TRUE(form.linhas.empty());
        EXPECT_EQ(form.tipo, 7);
        EXPECT_EQ(form.caption, "(antes)");
        EXPECT_FALSE(form.processa);
        // The header is judged before any detail, so the database is not asked at all.
        EXPECT_TRUE(consulta.chamadas.empty());
    }
}

TEST_F(Cnab240, AReturnedTransferIsNeverTakenForTheTitleOfTheSameNumber)
{
    // Title item 7 exists and is open; so does transfer 7. The generic and
    // Bradesco writers send "T7" for the transfer and "D7" for the title.
    for (Variante v : {Variante::Generica, Variante::Bradesco}) {
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(a("T7")), cnab240::segmentoA(a("D7")), cnab240::segmentoA(a("T8"))})), "");
        ASSERT_EQ(form.linhas.size(), 2u) << nome(v);
        EXPECT_EQ(col(0, Coluna::TIPO), "T");
        // A transfer's row shows the transfer's own number where a title would show 9007, and
        // modality 0. The letter of the key decides which table is asked, so the same number leads
        // to two different rows.
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "7");
        EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
        EXPECT_EQ(col(0, Coluna::NUMERO_PAGAMENTO), "7");
        EXPECT_EQ(col(1, Coluna::TIPO), "D");
        EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9007");
        EXPECT_EQ(ids(), (std::vector<int>{1, 2}));   // T8: no transfer 8, and never title item 8
    }
    // Once transfer 7 is returned, "T7" finds nothing. It must not fall back to title item 7,
    // which is still open.
    consulta.transferencias[7] = "O";
    ASSERT_EQ(ler(Variante::Generica, arquivo({cnab240::segmentoA(a("T7"))})), "");
    EXPECT_TRUE(form.linhas.empty());
}

TEST_F(Cnab240, ABareNumberIsLookedUpAmongTitlesAndTransfers)
{
    // The Banco do Brasil and Banco Real writers send the bare item number.
    // Title item 7 and transfer 7 are both open; transfer 30 has no title of
    // its number; title item 5 has no transfer. A J line is never a transfer.
    consulta.transferencias[30] = {};
    // Hides the fixture's handle of the same name; the messages checked below are read from this
    // one.
    auto script = platform::ui::ScriptedAnswerer::install();
    for (Variante v : {Variante::Generica, Variante::Real}) {
        script->clear();
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(a("7")), cnab240::segmentoA(a("30")), cnab240::segmentoA(a("5")), cnab240::segmentoJ(j("7"))})),
                  "");
        // Four details give three rows: the A line of number 7 names two open payments and is left
        // out rather than guessed. The other two A lines each match in one table only.
        ASSERT_EQ(form.linhas.size(), 3u) << nome(v);
        EXPECT_EQ(col(0, Coluna::TIPO), "T");
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "30");
        EXPECT_EQ(col(0, Coluna::ID_TITULO_PAGAR_MODALIDADE), "0");
        EXPECT_EQ(col(1, Coluna::TIPO), "D");
        EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9005");
        EXPECT_EQ(col(2, Coluna::TIPO), "D") << "the J line of number 7 is the title's";
        EXPECT_EQ(col(2, Coluna::NUMERO_TITULO), "9007");
        // A single message lists what was left out, by file line and number. It does not fail the
        // read: the other rows stay and can be processed.
        ASSERT_EQ(script->texts().size(), 1u) << nome(v);
        EXPECT_TRUE(script->texts()[0].endsWith(
            ": estes pagamentos têm o número de um título e de uma transferência em aberto ao mesmo tempo e não foram carregados; "
            "confira-os com o banco e dê a baixa à mão:\nlinha 3 (número 7)"))
            << script->texts()[0].toStdString();
        EXPECT_TRUE(form.processa);
    }
}

TEST_F(Cnab240, ANumberNamingBothIsTheOneOfTheBatchSentToTheFilesBank)
{
    // Title item 7 and transfer 7 are both open. The file is bank 001's.
    auto script = platform::ui::ScriptedAnswerer::install();
    // A Lote gives the batch's state and bank; by the case names "E" is sent and "A" not yet sent.
    // A number is settled when just one of its two payments was sent to the file's bank: {"E",
    // 237} against {"E", 1} gives the transfer in a file of bank 001. When both or neither
    // qualify, no row is made.
    const struct {
        const char* caso;
        teste::ConsultaMemoria::Lote titulo, transferencia;
        const char* tipo;   // the row posted; "" none
    } casos[] = {
        {"title sent by this bank, transfer not yet sent", {"E", 1}, {"A", 1}, "D"},
        {"transfer sent by this bank, title by another", {"E", 237}, {"E", 1}, "T"},
        {"both sent by this bank", {"E", 1}, {"E", 1}, ""},
        {"neither", {"A", 1}, {"A", 1}, ""},
    };
    for (const auto& c : casos) {
        script->clear();
        consulta.lotesTitulos[7] = c.titulo;
        consulta.lotesTransferencias[7] = c.transferencia;
        ASSERT_EQ(ler(Variante::Generica, arquivo({cnab240::segmentoA(a("7"))})), "") << c.caso;
        if (*c.tipo) {
            ASSERT_EQ(form.linhas.size(), 1u) << c.caso;
            EXPECT_EQ(col(0, Coluna::TIPO), c.tipo) << c.caso;
            EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), std::string(c.tipo) == "T" ? "7" : "9007") << c.caso;
            // A number settled by its batch is loaded without troubling the user; only an
            // unsettled one brings a message.
            EXPECT_TRUE(script->texts().empty()) << c.caso;
        } else {
            EXPECT_TRUE(form.linhas.empty()) << c.caso;
            EXPECT_EQ(script->texts().size(), 1u) << c.caso;
        }
    }
}

TEST_F(Cnab240, APaymentIsPostedOnce)
{
    // The PIX complement: an A line and a J line with a bar code of 44 zeros
    // for the same item.
    cnab240::PagamentoJ pix = j("D0000000000000000042");
    pix.codigoBarras = QString(44, u'0');
    // The keys are written in three ways, "D" with zeros, zeros alone and a bare 42, and all name
    // this one item. The repeat is therefore recognised by the item, not by the text of the key.
    consulta.titulos[42] = {9042, 542, {}};
    for (Variante v : todas) {
        ASSERT_EQ(ler(v, arquivo({cnab240::segmentoA(a("0000000000000000042")), cnab240::segmentoB(a("42")), cnab240::segmentoJ(pix),
                                  cnab240::segmentoA(a("2")), cnab240::segmentoA(a("0000000000000000042"))})),
                  "");
        EXPECT_EQ(ids(), (std::vector<int>{1, 2})) << nome(v);   // the complement is not counted; the repeat takes a number
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9042");
        EXPECT_EQ(col(1, Coluna::NUMERO_TITULO), "9002");
    }
}

TEST_F(Cnab240, BadValuesEndTheReadNamingFileAndLine)
{
    cnab240::PagamentoA valor = a("1");
    Linha lv = cnab240::segmentoA(valor);
    // Each bad line starts from a good one and has a single field overwritten, given by position
    // and length, so that the error can only name that field.
    lv.x(163, 15, "0000000001234AB");
    Linha lb = cnab240::segmentoA(a("2"));
    lb.x(21, 3, "X01");
    Linha lc = cnab240::segmentoA(a("3"));
    lc.x(30, 12, "12345678901O");   // letter O for a zero
    // Nothing is overwritten here: the day does not exist, and with code "00" the payment date has
    // to be converted.
    Linha lp = cnab240::segmentoA(a("4", "00", "31022024"));
    const struct {
        QString linha;
        const char* esperado;
    } casos[] = {
        {lv, "linha 4: VALOR_DOCUMENTO (posições 163-177): \"0000000001234AB\" não é um valor em dígitos."},
        {lb, "linha 4: BANCO (posições 21-23): \"X01\" não é um número válido."},
        {lc, "linha 4: CONTA_CORRENTE (posições 30-41): \"12345678901O\" não é um número válido."},
        {lp, "linha 4: DATA_PAGAMENTO (posições 155-162): \"31/02/2024\" não é uma data válida."},
    };
    for (const auto& c : casos) {
        form.processa = true;
        const std::string erro = ler(Variante::Generica, arquivo({cnab240::segmentoA(a("9")), c.linha}));
        const std::string prefixo = "Arquivo retorno \"" + form.caminho.toStdString() + "\", ";
        // rfind from position 0 matches only at the start: the message must open with the file's
        // path.
        EXPECT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
        EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
        EXPECT_FALSE(form.processa) << c.esperado;
        ASSERT_EQ(form.linhas.size(), 1u) << "the row of the line before stays, nothing of the bad one";
        EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9009");
    }
    // A line of another bank, or shorter than the layout's, is refused by
    // the file's check before any row (verificacao_test.cpp).
}

TEST_F(Cnab240, ADatabaseErrorIsAnErrorNotANotFound)
{
    // The lookups' own error (the database store gives every database error as it).
    consulta.antes = [] { throw ErroConsulta("no such table: zelvo_fin.item_pagamento_eletronico"); };
    form.processa = true;
    const std::string erro = ler(Variante::Generica, arquivo({cnab240::segmentoA(a("1"))}));
    EXPECT_NE(erro.find("linha 3: erro do banco de dados ao localizar o pagamento: no such table"), std::string::npos) << erro;
    EXPECT_FALSE(form.processa);
    EXPECT_TRUE(form.linhas.empty());
}

TEST_F(Cnab240, LineEndsMakeNoDifference)
{
    // One paid and one rejected line, so that written, empty and untouched columns are all
    // compared.
    const QStringList l = arquivo({cnab240::segmentoA(a("1")), cnab240::segmentoJ(j("2", "BW"))});
    std::vector<QString> antes;
    for (const char* fim : {"\r\n", "\n", "\r"}) {
        ASSERT_EQ(ler(Variante::Generica, l, fim), "") << fim;
        ASSERT_EQ(form.linhas.size(), 2u);
        std::vector<QString> agora;
        for (const auto& r : form.linhas)
            for (int c = 0; c < kColunas; ++c) agora.push_back(r.texto(Coluna(c)));
        // The first pass has nothing to compare with; each later one is held against the pass
        // before it, column by column.
        if (!antes.empty()) {
            EXPECT_EQ(agora, antes) << fim;
        }
        antes = agora;
    }
}

TEST_F(Cnab240, ASecondReadReplacesTheFirst)
{
    ASSERT_EQ(ler(Variante::Generica, arquivo({cnab240::segmentoA(a("1")), cnab240::segmentoA(a("2"))})), "");
    ASSERT_EQ(form.linhas.size(), 2u);
    ASSERT_EQ(ler(Variante::Generica, arquivo({cnab240::segmentoA(a("3"))})), "");
    ASSERT_EQ(form.linhas.size(), 1u);
    EXPECT_EQ(col(0, Coluna::NUMERO_TITULO), "9003");
    // One emptying for each read, so the rows of the first file cannot mix with those of the
    // second.
    EXPECT_EQ(form.esvaziamentos, 2);
    // Read through lerArquivo, since ler() would create the file. The earlier row must be gone and
    // the flag lowered although there is nothing to read; otherwise the old file's payments could
    // be processed under the new name.
    form.caminho = pasta.caminho("sumiu.ret");
    EXPECT_NE(lerArquivo(Variante::Generica).find("o arquivo não existe"), std::string::npos);
    EXPECT_TRUE(form.linhas.empty());
    EXPECT_FALSE(form.processa);
}
