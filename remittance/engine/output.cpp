/*
 * Builds a remittance file under a temporary name and gives it its final name only on request.
 * Lines gather in a memory buffer that goes to the temporary file in large pieces, and closing
 * forces the rest to disk before publishing. The state records which name the file has now, and by
 * it the destructor decides whether a temporary file is left to remove.
 */
#include "remittance/engine/output.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/cp1252.h"

namespace remittance {

namespace {
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }
}  // namespace

RemittanceFile::RemittanceFile(const QString& finalPath) : final_(finalPath)
{
    QFileInfo fi(finalPath);
    // In the same folder as the final file, because a hard link cannot cross file systems.
    QTemporaryFile tmp(fi.absoluteDir().filePath(QStringLiteral(".") + fi.fileName() + QStringLiteral(".XXXXXX.tmp")));
    // The file must outlive this local object; from here on the class removes it itself.
    tmp.setAutoRemove(false);
    if (!tmp.open())
        throw FileError(("Não foi possível criar o arquivo de remessa em " + fi.absolutePath() + ": " +
                         tmp.errorString()).toStdString());
    temp_ = tmp.fileName();
    // The file is for the bank's transfer software too: the permissions a
    // file created here normally gets, not the private ones of a temporary.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(tmp.handle(), 0666 & ~mask);
    tmp.close();
    file_.setFileName(temp_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The destructor does not run when a constructor throws, so the temporary file is removed
        // here.
        QFile::remove(temp_);
        throw FileError(("Não foi possível abrir o arquivo " + temp_ + ": " + file_.errorString()).toStdString());
    }
    buffer_.reserve(1 << 20);
}

RemittanceFile::~RemittanceFile()
{
    // Lines still in the buffer are dropped, not written.
    if (file_.isOpen()) file_.close();
    if (state_ == State::Temp) QFile::remove(temp_);
}

void RemittanceFile::writeLine(const QString& line)
{
    if (!file_.isOpen()) throw FileError("O arquivo de remessa já foi fechado.");
    buffer_ += platform::text::toCp1252(line);
    buffer_ += "\r\n";
    ++lines_;
    if (buffer_.size() >= (1 << 20)) flushBuffer();
}

void RemittanceFile::flushBuffer()
{
    if (buffer_.isEmpty()) return;
    // A short write counts as a failure too.
    if (file_.write(buffer_) != buffer_.size())
        throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + file_.errorString()).toStdString());
    buffer_.clear();
}

void RemittanceFile::close()
{
    if (!file_.isOpen()) return;
    try {
        flushBuffer();
        if (!file_.flush())
            throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + file_.errorString()).toStdString());
        // flush() only hands the data to the system; fsync waits until it is on the disk.
        if (::fsync(file_.handle()) != 0)
            throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + errnoText()).toStdString());
    } catch (...) {
        file_.close();
        throw;
    }
    file_.close();
}

bool RemittanceFile::publish()
{
    close();
    // link() refuses an existing name, so a file that appeared meanwhile is
    // never replaced; file systems without hard links fall back to rename.
    const QByteArray from = QFile::encodeName(temp_), to = QFile::encodeName(final_);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
    } else if (errno == EEXIST) {
        // The state stays Temp, so the temporary file can still be rejected or discarded.
        return false;
    } else {
        if (QFileInfo::exists(final_)) return false;
        if (!QFile::rename(temp_, final_))
            throw FileError(("Não foi possível gravar o arquivo " + final_ + ": " + errnoText()).toStdString());
    }
    state_ = State::Published;
    return true;
}

void RemittanceFile::unpublish()
{
    if (state_ != State::Published) return;
    // The state changes only if the rename worked, so it keeps matching the name the file has.
    if (QFile::rename(final_, temp_)) state_ = State::Temp;
}

QString RemittanceFile::reject()
{
    if (file_.isOpen()) file_.close();
    const QString target = rejectedPath(final_);
    // Brings the file back to its temporary name, from which the rename below starts.
    if (state_ == State::Published) unpublish();
    // QFile::rename does not overwrite, so an older rejected file has to go first.
    QFile::remove(target);
    if (!QFile::rename(temp_, target))
        throw FileError(("Não foi possível guardar o arquivo rejeitado " + target).toStdString());
    state_ = State::Rejected;
    return target;
}

void RemittanceFile::discard()
{
    if (file_.isOpen()) file_.close();
    if (state_ == State::Published) unpublish();
    QFile::remove(temp_);
    state_ = State::Discarded;
}

}  // namespace remittance
