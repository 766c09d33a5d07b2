#include "returns/arquivo_retorno.h"

#include <QFile>
#include <QFileInfo>

#include "platform/text/cp1252.h"
#include "returns/campos.h"

namespace returns {

namespace {

bool naoTexto(unsigned char b)
{
    if (b < 0x20) return b != '\r' && b != '\n';
    return b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace

QString ArquivoRetorno::onde(int linha) const
{
    QString s = QStringLiteral("Arquivo retorno \"") + caminho_ + u'"';
    if (linha > 0) s += QStringLiteral(", linha %1").arg(linha);
    return s;
}

void ArquivoRetorno::erro(const QString& texto, int linha) const
{
    throw ErroRetorno((onde(linha) + QStringLiteral(": ") + texto).toStdString());
}

ArquivoRetorno ArquivoRetorno::abrir(const QString& caminho)
{
    ArquivoRetorno a;
    a.caminho_ = caminho;
    if (Trim(caminho).isEmpty()) throw ErroRetorno("Arquivo retorno não informado.");
    QFileInfo info(caminho);
    if (!info.exists()) a.erro(QStringLiteral("o arquivo não existe."));
    if (info.isDir()) a.erro(QStringLiteral("o caminho é uma pasta, não um arquivo."));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) a.erro(QStringLiteral("não foi possível abrir o arquivo (") + f.errorString() + u')' + u'.');
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) a.erro(QStringLiteral("não foi possível ler o arquivo (") + f.errorString() + u')' + u'.');
    return deBytes(bytes, caminho);
}

ArquivoRetorno ArquivoRetorno::deBytes(const QByteArray& bytesIn, const QString& nome)
{
    ArquivoRetorno a;
    a.caminho_ = nome;
    QByteArray bytes = bytesIn;
    if (bytes.endsWith('\x1a')) bytes.chop(1);
    const qsizetype n = bytes.size();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Line boundaries over the bytes (one byte is one character in
    // Windows-1252, so the offsets hold for the decoded text as well).
    qsizetype start = 0;
    bool algumTexto = false;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = p[i];
        if (b == '\r' || b == '\n') {
            a.inicio_.push_back(start);
            a.fim_.push_back(i);
            if (b == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
            start = i + 1;
            continue;
        }
        if (naoTexto(b)) {
            a.erro(QStringLiteral("coluna %1: o byte 0x%2 não é texto Windows-1252; o arquivo não é um arquivo retorno em texto.")
                       .arg(i - start + 1)
                       .arg(QString::number(b, 16).toUpper().rightJustified(2, u'0')),
                   int(a.inicio_.size()) + 1);
        }
        if (b != ' ') algumTexto = true;
    }
    if (start < n) {
        a.inicio_.push_back(start);
        a.fim_.push_back(n);
    }
    if (!algumTexto) a.erro(QStringLiteral("o arquivo está vazio."));
    a.texto_ = platform::text::fromCp1252(bytes);
    return a;
}

}  // namespace returns
