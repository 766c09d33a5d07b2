#pragma once
// A bank's return file as the readers see it: Windows-1252 text split into
// lines at CR LF, LF or CR, read as a stream. Only a regular file is opened
// (a FIFO or a device is refused from its kind, before it is opened, and the
// open never blocks); its size is limited; and a line is held only while it is
// read, so memory does not grow with the file.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <stdexcept>

namespace returns {

// An error of a read, its message already naming the file (and the line,
// when there is one). Reaches the host's error handling.
class ErroRetorno : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArquivoRetorno {
public:
    // Far above any real return: a file larger than this is refused unread.
    static constexpr qint64 kTamanhoMaximo = 256LL * 1024 * 1024;
    // A line is never held beyond this many bytes, whatever the layout.
    static constexpr int kLinhaMaxima = 4096;

    // Opens the file for reading. Throws ErroRetorno when the path is empty,
    // the file is missing, is not a regular file, is empty, is larger than
    // kTamanhoMaximo or cannot be opened.
    static ArquivoRetorno abrir(const QString& caminho);
    // The same over bytes already in memory (the name is used in messages).
    static ArquivoRetorno deBytes(const QByteArray& bytes, const QString& nome);

    ArquivoRetorno(ArquivoRetorno&& o) noexcept;
    ArquivoRetorno& operator=(ArquivoRetorno&&) = delete;
    ArquivoRetorno(const ArquivoRetorno&) = delete;
    ~ArquivoRetorno();

    const QString& caminho() const { return caminho_; }

    // Back to the first line.
    void reiniciar();
    // The next line, without its line end, decoded from Windows-1252 into
    // `linha` (one byte, one character) with its bytes in `bytes`; false at
    // the end of the file. A line of more than `maximo` bytes is refused at
    // once, without reading the rest of it. A byte that is not Windows-1252
    // text (a control character, one of the five undefined bytes) is refused
    // naming the line and the column; a lone Ctrl-Z ending the file is the old
    // end-of-file mark.
    bool proxima(QString& linha, QByteArray& bytes, int maximo = kLinhaMaxima);
    // The number of the line read last (1-based; 0 before the first).
    int numero() const { return numero_; }
    // True when the file on disk no longer is what was opened (its size or
    // modification time changed since).
    bool mudou() const;

    // "Arquivo retorno "F"" and "Arquivo retorno "F", linha N": the opening of
    // every message about the file.
    QString onde(int linha = 0) const;
    [[noreturn]] void erro(const QString& texto, int linha = 0) const;

private:
    ArquivoRetorno() = default;
    bool encher();   // more bytes into the buffer; false at the end

    QString caminho_;
    int fd_ = -1;
    QByteArray memoria_;       // deBytes: the whole content
    qint64 posMemoria_ = 0;
    qint64 tamanho_ = 0;
    qint64 mtime_ = 0;
    QByteArray buffer_;
    qsizetype inicio_ = 0;     // first unread byte of buffer_
    bool fim_ = false;         // nothing more to read into buffer_
    int numero_ = 0;
};

}  // namespace returns
