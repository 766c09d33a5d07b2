// Trade bills of the selected invoices as fixed-column text with the form
// printer's control codes, in the print file "Dup.txt", copied raw to the
// trade-bill printer.
#include <QDir>
#include <QSaveFile>
#include <stdexcept>
#include <vector>

#include "bridge/services.h"
#include "platform/text/texto.h"
#include "platform/db/query.h"
#include "platform/text/cp1252.h"
#include "platform/textprint/text_printer.h"
#include "platform/words/extenso.h"
#include "printing/duplicatas/nota_faturada.h"
#include "printing/formatos.h"
#include "printing/titulos.h"

namespace printing::duplicatas {

namespace {

const QByteArray kCondensado("\x1b\x0f", 2);   // ESC SI: condensed printing
const QByteArray kNormal("\x1b\x12", 2);       // ESC DC2: back to normal pitch
const QByteArray kFimDeLinha("\r\n", 2);

// A value from the database, as it may reach a raw printer: no control codes.
QString limpo(const QString& s) { return platform::text::withoutControlChars(s); }

// Rebuilds the query text from the base on every call, so a second call in the same run does not
// pile up suffixes. Since the suffix starts with "and", sqlBase must already have a WHERE clause,
// use the alias nf and carry no ORDER BY of its own.
void abrirDuplicatas(platform::db::Query& q, const QString& sqlBase)
{
    q.close();
    q.clearSql();
    q.setSql(sqlBase);
    // The selection is read from the CLAUSULA_IN rows with CHAVE = 0, so those must be in place
    // before the query opens.
    q.addSql(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZELVO.CLAUSULA_IN WHERE CHAVE = 0) "));
    q.addSql(QStringLiteral("order by nf.nota_saida"));
    q.open();
}

// Builds the print data in memory, each line closed with CR LF. Text is converted to CP1252, one
// byte per character, so columns counted in characters keep their place; the byte overload adds
// control codes unconverted.
class Arquivo {
public:
    void linha(const QString& texto) { dados_ += platform::text::toCp1252(texto) + kFimDeLinha; }
    void linha(const QByteArray& bytes) { dados_ += bytes + kFimDeLinha; }
    void vazias(int n)
    {
        for (int i = 0; i < n; ++i) dados_ += kFimDeLinha;
    }
    const QByteArray& dados() const { return dados_; }

private:
    QByteArray dados_;
};

}  // namespace

// Lays out all bills before writing, sending and marking, so an exception leaves the later steps
// undone.
void imprimirHalvercott(QWidget** notaFaturada)
{
    const NotaFaturada form(notaFaturada);
    platform::db::Query& duplicatas = form.consulta("Q_Impressao_Duplicata");
    platform::textprint::TextPrinter& impressora = form.impressora("RDPrintDup");
    platform::words::Extenso& extenso = form.extenso("Extenso1");

    // The print file lives in the user's private folder, under its own name.
    const QString caminho = QDir(platform::textprint::pastaPrivada()).filePath(QStringLiteral("Dup.txt"));
    form.setCampo("Arquivo_Duplicata", caminho);

    abrirDuplicatas(duplicatas, form.texto("SQL_Impressao_Duplicata"));
    // With no bills from the usual SQL, the distribution count of the romaneio decides: above
    // zero, the alternative query's SQL replaces the form's property and is opened with the same
    // filter. The property keeps the new text after the run.
    if (duplicatas.isEmpty()) {
        platform::db::Query& distribuicao = form.consulta("Q_VerificaDistribuicao");
        platform::db::Query& notaFiscal = form.consulta("Q_Nota_Fiscal");
        distribuicao.close();
        distribuicao.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setInteger(notaFiscal.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger());
        distribuicao.open();
        if (distribuicao.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0) {
            form.setCampo("SQL_Impressao_Duplicata", form.consulta(kConsultaAlternativa).sqlText());
            abrirDuplicatas(duplicatas, form.texto("SQL_Impressao_Duplicata"));
        }
    }

    Arquivo arquivo;
    std::vector<qlonglong> titulos;
    for (duplicatas.first(); !duplicatas.eof(); duplicatas.next()) {
        auto texto = [&](const char* c) { return limpo(duplicatas.fieldByName(QString::fromLatin1(c)).asString()); };
        auto valor = [&](const char* c) { return duplicatas.fieldByName(QString::fromLatin1(c)).asFloat(); };
        auto data = [&](const char* c) { return dataTexto(duplicatas.fieldByName(QString::fromLatin1(c))); };

        extenso.setValor(valor("valor"));
        const QString palavras = extenso.Texto();
        form.setCampo("Texto_Extenso", palavras);
        // The cuts fall at fixed positions: 200 characters give 90, 90 and 20, while 100 give 90,
        // 10 and an empty line; anything past 270 is dropped. Each bill overwrites these
        // properties, so the last one's words remain.
        form.setCampo("Extenso_Linha1", palavras.mid(0, 90));
        form.setCampo("Extenso_Linha2", palavras.mid(90, 90));
        form.setCampo("Extenso_Linha3", palavras.mid(180, 90));
        const QString margem = Espacos(47);

        // Each bill takes exactly 36 lines and the next one starts by line count alone, with no
        // form feed. A line added or removed here shifts every bill after it unless a blank run is
        // changed to compensate.
        arquivo.linha(kCondensado);                                                    // 1
        arquivo.vazias(4);                                                             // 2-5
        arquivo.linha(Espacos(90) + data("data_emissao"));                             // 6
        arquivo.vazias(3);                                                             // 7-9
        arquivo.linha(Espacos(38) + formatFloat(QStringLiteral("000000"), valor("nota_saida")) + Espacos(17) +
                      formatFloat(QStringLiteral("###,###,##0.00"), valor("valor")) + Espacos(17) +
                      texto("numero_titulo") + Espacos(9) + data("data_vencimento"));  // 10
        arquivo.vazias(6);                                                             // 11-16
        arquivo.linha(margem + texto("razao_social"));                                 // 17
        arquivo.linha(margem + texto("endereco"));                                     // 18
        arquivo.linha(margem + TiraEspacos(texto("descricao")) + Espacos(54) + texto("uf"));        // 19
        arquivo.linha(margem + texto("descricao") + " - " + texto("uf") + Espacos(43) + texto("cep"));  // 20
        arquivo.linha(margem + texto("endereco"));                                     // 21
        arquivo.linha(margem + texto("cgc") + Espacos(43) + texto("inscricao_estadual"));  // 22
        arquivo.vazias(2);                                                             // 23-24
        // Three lines come out even when the words are short, the unused ones holding just the
        // margin, which keeps the count at 36.
        for (int i = 0; i < 3; ++i) arquivo.linha(margem + MaiusculasSemAcentos(palavras.mid(90 * i, 90)));  // 25-27
        arquivo.vazias(9);                                                             // 28-36
        titulos.push_back(duplicatas.fieldByName(QStringLiteral("sequencial_titulo_receber")).asInteger());
    }
    // Added once after the last bill, so two bills make 73 lines. With no bills the file is empty,
    // but it is still written and sent.
    if (!titulos.empty()) arquivo.linha(kNormal);

    // Written whole under a temporary name and renamed into place.
    QSaveFile f(caminho);
    // A short write or a failed commit throws before anything is sent, and an earlier Dup.txt
    // stays as it was, because QSaveFile replaces it only on commit.
    if (!f.open(QIODevice::WriteOnly) || f.write(arquivo.dados()) != arquivo.dados().size() || !f.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + f.errorString()).toStdString());

    // Sent and waited for; only a bill that reached the printer is marked printed.
    impressora.enviarArquivo(caminho, QStringLiteral("Dup.txt"));
    for (qlonglong t : titulos) marcarDuplicataImpressa(t);
}

}  // namespace printing::duplicatas

void Impressao_Duplicata_Halvercott(QWidget** notaFaturada) { printing::duplicatas::imprimirHalvercott(notaFaturada); }
