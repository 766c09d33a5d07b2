#pragma once
// A bank's return file as the readers see it: Windows-1252 text split into
// lines at CR LF, LF or CR. The whole file is read and checked before any line
// is used, so a file that is not text is refused before a row is written.

#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace returns {

// An error of a read, its message already naming the file (and the line,
// when there is one). Reaches the host's error handling.
class ErroRetorno : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArquivoRetorno {
public:
    // Reads and checks the file. Throws ErroRetorno when the path is empty,
    // the file is missing or unreadable, empty, or holds a byte that is not
    // Windows-1252 text (a control character, or one of the five undefined
    // bytes). A lone Ctrl-Z ending the file is the old end-of-file mark.
    static ArquivoRetorno abrir(const QString& caminho);
    // The same over bytes already in memory (the name is used in messages).
    static ArquivoRetorno deBytes(const QByteArray& bytes, const QString& nome);

    const QString& caminho() const { return caminho_; }
    int linhas() const { return int(inicio_.size()); }
    // Line i, 1-based, without its line end.
    QStringView linha(int i) const
    {
        return QStringView(texto_).mid(inicio_[i - 1], fim_[i - 1] - inicio_[i - 1]);
    }

    // "Arquivo retorno "F"" and "Arquivo retorno "F", linha N": the opening of
    // every message about the file.
    QString onde(int linha = 0) const;
    [[noreturn]] void erro(const QString& texto, int linha = 0) const;

private:
    QString caminho_;
    QString texto_;
    std::vector<qsizetype> inicio_, fim_;
};

}  // namespace returns
