/*
 * Carries a collection between a TblCobranca and its file on disk. For a remittance, the bank rule
 * behind gerarRemessa produces the lines, which are encoded and saved as one block. For a return,
 * the bytes are decoded and split, the first line's length and marks settle the CNAB layout and
 * bank code, and lerRetorno fills the titles. Both directions change the caller's object as they
 * go, and a failed check or file operation raises EngineError.
 */
#include "slip_engine/collection/cobranca_files.h"

#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/registry.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace slip::collection {

namespace {

void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& l : lines) {
        bytes += platform::text::toCp1252(QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size())));
        bytes += "\r\n";
    }
    // QSaveFile writes a temporary file beside the target and renames it
    // over the target only on commit.
    QSaveFile f(QString::fromStdString(path));
    // An exception here leaves before a successful commit, so a file already at the target path
    // keeps its old content.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EngineError("Não foi possível gravar o arquivo " + path + ": " + f.errorString().toStdString());
}

} // namespace

std::vector<std::string> returnLines(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QString textValue;
    if (raw.startsWith("\xEF\xBB\xBF")) {
        textValue = QString::fromUtf8(raw.mid(3));
    } else if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        // The mark is cut off before decoding; left in, it would add to the first line, whose
        // exact length LerRetorno relies on.
        QStringDecoder dec(raw.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        textValue = dec(raw.mid(2));
    } else {
        textValue = platform::text::fromCp1252(raw);
    }
    std::vector<std::string> out;
    for (const QString& l : platform::text::splitLines(textValue))
        out.push_back(l.toStdString());
    return out;
}

bool GerarRemessa(TblCobranca& cobranca)
{
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    std::vector<std::string> remessa;
    // A test remittance keeps its type; any other value, tmRetorno included, becomes tmRemessa and
    // stays so on the caller's object.
    if (cobranca.TipoMovimento != tmRemessa && cobranca.TipoMovimento != tmRemessaTeste)
        cobranca.TipoMovimento = tmRemessa;
    const bool ok = gerarRemessa(cobranca, remessa);
    if (ok)
        writeLines(cobranca.NomeArquivo, remessa);
    return ok;
}

bool LerRetorno(TblCobranca& cobranca)
{
    // Titles are dropped before any check, so every failure below leaves the collection empty.
    cobranca.Titulos.Clear();
    const QString path = QString::fromStdString(cobranca.NomeArquivo);
    if (!QFileInfo(path).isFile())
        throw EngineError(formatMessage("O arquivo %s não foi localizado", {cobranca.NomeArquivo}));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EngineError("Não foi possível ler o arquivo " + cobranca.NomeArquivo + ": " +
                          f.errorString().toStdString());
    const std::vector<std::string> lines = returnLines(f.readAll().toStdString());
    if (lines.size() < 3)
        return false;

    const std::string& first = lines[0];
    std::string code;
    // Only exact lengths are accepted: a first line of 399 characters ends in the default branch.
    switch (text::length(first)) {
    case 240:
        cobranca.LayoutArquivo = laCNAB240;
        if (text::copy(first, 143, 1) != "2")
            throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
        code = text::copy(first, 1, 3);
        break;
    case 400:
        cobranca.LayoutArquivo = laCNAB400;
        if (text::copy(first, 1, 19) != "02RETORNO01COBRANCA")
            throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
        code = text::copy(first, 77, 3);
        break;
    default:
        cobranca.LayoutArquivo = laOutro;
        throw EngineError(cobranca.NomeArquivo +
                          " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    // Set only once the header is accepted; a rejected file leaves the earlier movement type in
    // place.
    cobranca.TipoMovimento = tmRetorno;
    return lerRetorno(cobranca, code, lines);
}

} // namespace slip::collection

namespace slip {

bool TblCobranca::GerarRemessa() { return collection::GerarRemessa(*this); }
bool TblCobranca::LerRetorno() { return collection::LerRetorno(*this); }

} // namespace slip
