// The Itaú, Santander, HSBC, Safra, Bradesco and Unibanco readers called as
// the exports call them, on the host's return-processing form over SQLite.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/support/banco_teste.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"

namespace {

// Gives the form a way to run a reader by its exported name: the name is looked up in a fixed
// table and the matching function gets the form pointer unchanged. The names are spelled as in the
// third column of the banco rows inserted by the test, so a new bank needs both.
void chama(const char* nome, QWidget** form)
{
    static const std::map<std::string, void (*)(QWidget**)> leitores = {
        {"ex_processar_retorno_itau", ProcessarRetornoItau},       {"ex_processar_retorno_santander", ProcessarRetornoSantander},
        {"ex_processar_retorno_hsbc", ProcessarRetornoHSBC},       {"ex_processar_retorno_safra", ProcessarRetornoSafra},
        {"ex_processar_retorno_bradesco", ProcessarRetornoBradesco}, {"ex_processar_retorno_unibanco", ProcessarRetornoUnibanco},
    };
    auto it = leitores.find(nome);
    // A name missing from the table stops with an error that quotes it, instead of going on to
    // call through an end iterator.
    if (it == leitores.end()) throw std::runtime_error(std::string("reader not linked in this test: ") + nome);
    it->second(form);
}

// Builds one fixed-width record: blanks up to largura, then each value written at its position
// counted from 1. A value must end within largura, or the line grows; {395, "000003"} just fits a
// width of 400.
QString linha(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString s(largura, u' ');
    // Replaces as many characters as it inserts, so later positions do not shift. Position 38 is
    // index 37 in the string.
    for (const auto& [pos, v] : campos) s.replace(pos - 1, v.size(), v);
    return s;
}

}  // namespace

// Writes a small return file for each bank, reads them one after another through the same form,
// and checks the single row, the caption and the button after each read.
TEST(LeitoresBancosForm, EachReaderFillsTheHostForm)
{
    teste::BancoTeste banco;
    banco.exec("insert into zelvo_fin.banco values (422, 'SAFRA', 'ex_processar_retorno_safra'), "
               "(399, 'HSBC', 'ex_processar_retorno_hsbc'), (409, 'UNIBANCO', 'ex_processar_retorno_unibanco'), "
               "(353, 'SANTANDER', 'ex_processar_retorno_santander'), (2370, 'BRADESCO PAGFOR', 'ex_processar_retorno_bradesco')");
    TF_Processar_Retorno form;
    // Has to be set before lerRetorno, so that the form reaches the readers through chama.
    form.setChamaLeitor(chama);
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
    teste::Pasta pasta;

    // The smallest whole CNAB 240 file with one payment: file header, batch header, segment A,
    // batch trailer, file trailer. The trailers' last arguments are line counts: 3 for the batch
    // with its own header and trailer, 5 for the file.
    auto cnab = [](int b) {
        cnab240::PagamentoA a;
        a.banco = b;
        a.chave = "910001";
        a.centavos = 150075;
        return QStringList{cnab240::headerArquivo(b), cnab240::headerLote(b, 1, "03"), cnab240::segmentoA(a), cnab240::trailerLote(b, 1, 3),
                           cnab240::trailerArquivo(b, 1, 5)};
    };
    QStringList hsbc = cnab(399);
    // The index here counts from 0, unlike in linha, so this changes position 181 of the file
    // header.
    hsbc[0] = QString(hsbc[0]).replace(180, 1, "0");
    // The key is padded to 24 digits to fill seu_numero, 39 to 62. The "L" at 108 is the especie,
    // and the amount at 218 and the date at 385 sit where Detalhe_L has them.
    const QString safraDetalhe = linha(400, {{1, "1"}, {38, "D"}, {39, QString("910002").rightJustified(24, u'0')}, {108, "L"}, {109, "05"},
                                             {153, "0000000010000"}, {218, "0000000010000"}, {385, "151224"}});
    // Each amount is written in two pieces that meet: 195 to 202 with 203 to 204 fill
    // valor_documento, and 205 to 217 with 218 to 219 fill valor_pagamento.
    const QString bradescoDetalhe = linha(500, {{1, "1"}, {120, "D910003"}, {195, "00000100"}, {203, "00"}, {205, "0000000000100"}, {218, "00"},
                                                {264, "01"}, {266, "20240315"}, {279, "BW"}});
    // Padding to 15 digits fills seu_numero of Registro_2_Conta, 79 to 93. The key 910004 is the
    // one expected to lead to title 810004.
    const QString unibancoDetalhe = linha(500, {{1, "2"}, {65, "0"}, {66, "0000000010000"}, {79, QString("910004").rightJustified(15, u'0')},
                                                {351, "150324"}, {376, "52"}});
    const struct {
        int banco;
        QStringList linhas;
        const char* numeroTitulo;   // Safra and Bradesco show the line's own title number (blank here)
        const char* legenda;
    } casos[] = {
        {341, cnab(341), "810001", "Confirmação de Pagamentos"},
        {353, cnab(353), "810001", "Confirmação de Pagamentos"},
        {399, hsbc, "810001", "Confirmação de Pagamentos"},
        {422, {linha(400, {{1, "0"}, {2, "2"}, {77, "422"}}), safraDetalhe, linha(400, {{1, "9"}, {395, "000003"}})}, "", "(antes)"},
        {2370, {linha(500, {{1, "0"}, {68, "2"}, {106, "1"}}), bradescoDetalhe, linha(500, {{1, "9"}, {2, "000003"}})}, "", "Confirmação de Pagamentos"},
        {409, {linha(500, {{1, "0"}}), unibancoDetalhe, linha(500, {{1, "9"}})}, "810004", "(antes)"},
    };
    for (const auto& c : casos) {
        QByteArray bytes;
        // Latin-1 gives one byte per character, so column positions are also byte offsets in the
        // file.
        for (const QString& l : c.linhas) bytes += l.toLatin1() + "\r\n";
        form.Edit1->setText(QString::number(c.banco));
        form.Edit2->setText(pasta.arquivo(QStringLiteral("retorno%1.ret").arg(c.banco), bytes));
        // The form is reused, so the caption is reset each time. Without this, Safra would show
        // the text left by HSBC, and "(antes)" could not prove that its read leaves the caption
        // alone.
        form.Label8->setText("(antes)");
        // Disabled again for the same reason: an enabled button must come from this read and not
        // from the previous bank's.
        form.b_processa->setEnabled(false);
        ASSERT_NO_THROW(form.lerRetorno()) << c.banco;
        platform::db::Query& q = *form.Q_Retorno;
        q.first();
        // ASSERT, because the field checks below need a current row.
        ASSERT_FALSE(q.eof()) << c.banco << ": one row";
        EXPECT_EQ(q.fieldByName("NUMERO_TITULO").asString(), QString::fromLatin1(c.numeroTitulo)) << c.banco;
        EXPECT_EQ(q.fieldByName("SITUACAO").asString(), "OK") << c.banco;
        EXPECT_EQ(form.Label8->text(), QString::fromUtf8(c.legenda)) << c.banco;
        EXPECT_TRUE(form.b_processa->isEnabled()) << c.banco;
        q.next();
        // Also shows that rows of the banks read earlier do not pile up in the query.
        EXPECT_TRUE(q.eof()) << c.banco << ": only one row";
    }
}
