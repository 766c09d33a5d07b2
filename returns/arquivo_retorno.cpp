/*
 * Reads a bank's return file as a stream of checked text lines, from a descriptor or from bytes in
 * memory. abrir and deBytes establish the source; proxima then scans the buffer for a line end and
 * calls encher whenever the buffered bytes cannot settle where the line stops. The unread part
 * begins at inicio_, and encher moves it to the front, so positions in the buffer do not survive
 * that call. Failures leave through erro, which throws with the file name and, where known, the
 * line.
 */
#include "returns/arquivo_retorno.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/cp1252.h"
#include "returns/campos.h"

namespace returns {

namespace {

constexpr qsizetype kBloco = 64 * 1024;

// Below 0x20 only CR and LF pass, so a tab is refused as well. Ctrl-Z also counts as non-text
// here; proxima makes the exception for it at the end of the file.
bool naoTexto(unsigned char b)
{
    if (b < 0x20) return b != '\r' && b != '\n';
    return b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QString tipoDeArquivo(mode_t m)
{
    if (S_ISFIFO(m)) return QStringLiteral("um FIFO (pipe)");
    if (S_ISCHR(m)) return QStringLiteral("um dispositivo de caracteres");
    if (S_ISBLK(m)) return QStringLiteral("um dispositivo de blocos");
    if (S_ISSOCK(m)) return QStringLiteral("um soquete");
    return QStringLiteral("um arquivo especial");
}

QString erroSistema(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Whole nanoseconds, so that a change within the same second is still noticed where the file
// system records it.
qint64 mtimeNs(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec; }

}  // namespace

ArquivoRetorno::ArquivoRetorno(ArquivoRetorno&& o) noexcept
    : caminho_(std::move(o.caminho_)),
      fd_(o.fd_),
      memoria_(std::move(o.memoria_)),
      posMemoria_(o.posMemoria_),
      tamanho_(o.tamanho_),
      mtime_(o.mtime_),
      buffer_(std::move(o.buffer_)),
      inicio_(o.inicio_),
      fim_(o.fim_),
      numero_(o.numero_)
{
    // The descriptor now has one owner. Without this the moved-from object's destructor would
    // close it under the new one.
    o.fd_ = -1;
}

ArquivoRetorno::~ArquivoRetorno()
{
    if (fd_ >= 0) ::close(fd_);
}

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
    // From here on a owns whatever is opened, so an error thrown after the open closes the
    // descriptor through the destructor.
    ArquivoRetorno a;
    a.caminho_ = caminho;
    if (Trim(caminho).isEmpty()) throw ErroRetorno("Arquivo retorno não informado.");
    const QByteArray nome = QFile::encodeName(caminho);

    // The kind of file is known before it is opened: opening a FIFO would
    // wait for a writer, and a device never ends.
    struct stat st {};
    if (::stat(nome.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) a.erro(QStringLiteral("o arquivo não existe."));
        a.erro(QStringLiteral("não foi possível abrir o arquivo (") + erroSistema(errno) + QStringLiteral(")."));
    }
    if (S_ISDIR(st.st_mode)) a.erro(QStringLiteral("o caminho é uma pasta, não um arquivo."));
    // Shared by the check on the path and the check on the opened descriptor, so both refuse with
    // the same message.
    auto recusaEspecial = [&](mode_t m) {
        a.erro(QStringLiteral("o caminho é ") + tipoDeArquivo(m) +
               QStringLiteral(", não um arquivo gravado em disco; só um arquivo retorno gravado em disco pode ser lido."));
    };
    if (!S_ISREG(st.st_mode)) recusaEspecial(st.st_mode);
    auto confereTamanho = [&](const struct stat& s) {
        if (s.st_size == 0) a.erro(QStringLiteral("o arquivo está vazio."));
        if (s.st_size > kTamanhoMaximo)
            a.erro(QStringLiteral("o arquivo tem %1 bytes, acima do limite de %2 MB de um arquivo retorno; não é um arquivo retorno.")
                       .arg(qint64(s.st_size))
                       .arg(kTamanhoMaximo / (1024 * 1024)));
    };
    confereTamanho(st);

    // Non-blocking, in case the path was replaced by a FIFO since the check;
    // what was opened is checked again.
    a.fd_ = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (a.fd_ < 0) a.erro(QStringLiteral("não foi possível abrir o arquivo (") + erroSistema(errno) + QStringLiteral(")."));
    struct stat aberto {};
    if (::fstat(a.fd_, &aberto) != 0) a.erro(QStringLiteral("não foi possível ler o arquivo (") + erroSistema(errno) + QStringLiteral(")."));
    if (!S_ISREG(aberto.st_mode)) recusaEspecial(aberto.st_mode);
    confereTamanho(aberto);
    // Size and time come from the descriptor, not from the earlier stat of the path; they are the
    // baseline mudou compares with.
    a.tamanho_ = aberto.st_size;
    a.mtime_ = mtimeNs(aberto);
    return a;
}

ArquivoRetorno ArquivoRetorno::deBytes(const QByteArray& bytes, const QString& nome)
{
    ArquivoRetorno a;
    a.caminho_ = nome;
    a.memoria_ = bytes;
    a.tamanho_ = bytes.size();
    if (bytes.isEmpty()) a.erro(QStringLiteral("o arquivo está vazio."));
    return a;
}

bool ArquivoRetorno::mudou() const
{
    // Bytes in memory have no file behind them, so they never count as changed. A descriptor that
    // can no longer be examined does.
    if (fd_ < 0) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return true;
    return st.st_size != tamanho_ || mtimeNs(st) != mtime_;
}

void ArquivoRetorno::reiniciar()
{
    // The file offset and all buffer state go back together; leftover buffered bytes would
    // otherwise be served as the first line.
    if (fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) != 0)
        erro(QStringLiteral("não foi possível ler o arquivo (") + erroSistema(errno) + QStringLiteral(")."));
    posMemoria_ = 0;
    buffer_.clear();
    inicio_ = 0;
    fim_ = false;
    numero_ = 0;
}

bool ArquivoRetorno::encher()
{
    if (fim_) return false;
    // Bytes already handed out are dropped first, so the buffer holds little more than the current
    // line and one block.
    if (inicio_ > 0) {
        buffer_.remove(0, inicio_);
        inicio_ = 0;
    }
    if (fd_ < 0) {
        const qsizetype n = qMin<qsizetype>(kBloco, memoria_.size() - posMemoria_);
        if (n <= 0) {
            fim_ = true;
            return false;
        }
        buffer_.append(memoria_.constData() + posMemoria_, n);
        posMemoria_ += n;
        return true;
    }
    const qsizetype antes = buffer_.size();
    // Room for a whole block is made first, and the buffer is then cut to what read delivered. A
    // short read is normal; only zero bytes mean the end.
    buffer_.resize(antes + kBloco);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + antes, size_t(kBloco));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is saved before the resize, which could overwrite it. The error names numero_
            // + 1 because the line being read is not yet counted.
            const int e = errno;
            buffer_.resize(antes);
            erro(QStringLiteral("não foi possível ler o arquivo (") + erroSistema(e) + QStringLiteral(")."), numero_ + 1);
        }
        buffer_.resize(antes + n);
        if (n == 0) fim_ = true;
        return n > 0;
    }
}

bool ArquivoRetorno::proxima(QString& linha, QByteArray& bytes, int maximo)
{
    qsizetype i = inicio_;
    for (;;) {
        // Fetched again on each pass, because encher may have reallocated the buffer.
        const auto* p = reinterpret_cast<const unsigned char*>(buffer_.constData());
        const qsizetype n = buffer_.size();
        for (; i < n; ++i) {
            const unsigned char b = p[i];
            if (b == '\r' || b == '\n') break;
            if (b == 0x1a && fim_ && i + 1 == n) break;   // the old end-of-file mark
            if (naoTexto(b)) {
                // A lone Ctrl-Z may still be the last byte once more is read.
                if (b == 0x1a && !fim_ && i + 1 == n) break;
                erro(QStringLiteral("coluna %1: o byte 0x%2 não é texto Windows-1252; o arquivo não é um arquivo retorno em texto.")
                         .arg(i - inicio_ + 1)
                         .arg(QString::number(b, 16).toUpper().rightJustified(2, u'0')),
                     numero_ + 1);
            }
        }
        // Checked before more is read, so a file without line breaks fails early. A line of
        // exactly maximo bytes passes; one more is refused.
        if (i - inicio_ > maximo)
            erro(QStringLiteral("a linha passa de %1 bytes sem uma quebra de linha; o arquivo não é deste leiaute ou não tem quebras de linha.")
                     .arg(maximo),
                 numero_ + 1);
        // A CR as the last buffered byte may have its LF in the next block. Deciding now would
        // turn that LF into an extra empty line.
        const bool precisaMais = i == n || ((p[i] == '\r' || p[i] == 0x1a) && i + 1 == n);
        if (precisaMais && !fim_) {
            // The length scanned is kept, not the position: with inicio_ at 65000 and i at 65536,
            // lido is 536, and after the move the scan resumes at 536. If nothing more came, fim_
            // is now set and the next pass settles the line.
            const qsizetype lido = i - inicio_;
            encher();   // moves the unread bytes to the start
            i = inicio_ + lido;
            continue;
        }
        break;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(buffer_.constData());
    const qsizetype n = buffer_.size();
    if (i == n || (p[i] == 0x1a && i + 1 == n)) {
        // The last line has no line end (or is only the end-of-file mark).
        if (i == inicio_) {
            inicio_ = n;
            return false;
        }
    }
    // Into the caller's buffers, which keep their room from line to line.
    bytes.resize(i - inicio_);
    if (i > inicio_) std::memcpy(bytes.data(), buffer_.constData() + inicio_, size_t(i - inicio_));
    platform::text::fromCp1252(bytes.constData(), bytes.size(), linha);
    ++numero_;
    // CR LF is consumed as one line end, a lone CR or LF as one byte.
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') i += 2;
    else if (i < n && (p[i] == '\r' || p[i] == '\n')) i += 1;
    else i = n;   // end of the file (a final Ctrl-Z included)
    inicio_ = i;
    return true;
}

}  // namespace returns
