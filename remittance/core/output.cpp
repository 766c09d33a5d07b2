/*
 * Holds a run's remittance file from its first byte to its final name. Lines gather in a buffer,
 * and a flush writes them to a temporary file and adds them to the running hash. publish() first
 * calls close(), which forces the bytes to the disk, and then gives the file its final name;
 * unpublish() takes that back and reject() sets the file aside. The state tells which name the
 * file bears and whether the destructor deletes it. A lock kept for the object's lifetime marks
 * the file as belonging to a live run.
 */
#include "remittance/core/output.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/cp1252.h"

namespace remittance {

namespace {
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A static inside the function is built at its first use, so the hook can be set or read without
// depending on the order in which other statics are built.
std::function<void(const char*)>& crashHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

// ".<final name>.XXXXXX.tmp", the temporary names QTemporaryFile gives.
const QRegularExpression& tempPattern()
{
    static const QRegularExpression re(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}\\.tmp$"));
    return re;
}

// True when another open file description holds a lock on the file.
bool lockedByOther(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the probe return at once instead of waiting for the holder. A lock it does
    // obtain ends with the close below, so probing leaves nothing held.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}
}  // namespace

QString cancelledPath(const QString& path)
{
    QString target = path + QStringLiteral(".cancelado");
    for (int n = 2; RemittanceFile::taken(target); ++n) target = path + QStringLiteral(".cancelado.") + QString::number(n);
    return target;
}

QString setAsideCancelled(const QString& path)
{
    // A name that was free when cancelledPath looked may be taken by the time link() runs; EEXIST
    // then picks a new name. The bound keeps this from going on for ever.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = cancelledPath(path);
        const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(target);
        // link() never replaces a file that appeared meanwhile.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return target;
        }
        if (errno == EEXIST) continue;
        // Reached when link() failed for a reason other than a taken name, such as a file system
        // without hard links. QFile::rename also refuses a target that exists, so nothing is
        // overwritten here either.
        if (QFile::rename(path, target)) return target;
        throw FileError(("Não foi possível renomear o arquivo " + path + " para " + target + ": " + errnoText()).toStdString());
    }
    throw FileError(("Não foi possível renomear o arquivo " + path).toStdString());
}

namespace testing {
void setCrashHook(std::function<void(const char*)> hook) { crashHook() = std::move(hook); }
void crashPoint(const char* where)
{
    if (crashHook()) crashHook()(where);
}
}  // namespace testing

RemittanceFile::RemittanceFile(const QString& finalPath) : final_(finalPath)
{
    QFileInfo fi(finalPath);
    QTemporaryFile tmp(fi.absoluteDir().filePath(QStringLiteral(".") + fi.fileName() + QStringLiteral(".XXXXXX.tmp")));
    // The QTemporaryFile serves to find a free name and lives only in this constructor; with
    // auto-removal on, its destructor would delete the file just made.
    tmp.setAutoRemove(false);
    if (!tmp.open())
        throw FileError(("Não foi possível criar o arquivo de remessa em " + fi.absolutePath() + ": " +
                         tmp.errorString()).toStdString());
    temp_ = tmp.fileName();
    // The bank's transfer software reads it too (through the group), but
    // nobody else: no world bits, whatever the umask allows.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(tmp.handle(), 0660 & ~mask);
    tmp.close();
    // The lock says this run is alive, for as long as the object lives.
    lockFd_ = ::open(QFile::encodeName(temp_).constData(), O_RDONLY | O_CLOEXEC);
    // flock belongs to this open description, not to file_, so closing file_ after writing does
    // not release it. It also follows the file itself rather than its name, and therefore still
    // holds after publish() has moved it.
    if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX | LOCK_NB);
    file_.setFileName(temp_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QFile::remove(temp_);
        throw FileError(("Não foi possível abrir o arquivo " + temp_ + ": " + file_.errorString()).toStdString());
    }
    buffer_.reserve(1 << 20);
}

RemittanceFile::~RemittanceFile()
{
    if (file_.isOpen()) file_.close();
    // A file still in the Temp state was never accepted, for example because an exception ended
    // the run, and goes away here. A published or rejected one stays.
    if (state_ == State::Temp) QFile::remove(temp_);
    if (lockFd_ >= 0) ::close(lockFd_);
}

void RemittanceFile::writeLine(const QString& line)
{
    if (!file_.isOpen()) throw FileError("O arquivo de remessa já foi fechado.");
    platform::text::appendCp1252(line, buffer_);
    endLine();
}

void RemittanceFile::writeBytes(QByteArrayView line)
{
    if (!file_.isOpen()) throw FileError("O arquivo de remessa já foi fechado.");
    buffer_ += line;
    endLine();
}

void RemittanceFile::endLine()
{
    buffer_ += "\r\n";
    ++lines_;
    // Counted in bytes after the CR LF is added, so a flush falls between records: with the limit
    // at 1,048,576, the record that reaches it goes out whole with those before it.
    if (buffer_.size() >= (1 << 20)) flushBuffer();
}

void RemittanceFile::flushBuffer()
{
    if (buffer_.isEmpty()) return;
    if (file_.write(buffer_) != buffer_.size())
        throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + file_.errorString()).toStdString());
    // Summed only after the write has taken the whole buffer, so the hash covers the same bytes in
    // the same order as the file.
    hash_.addData(buffer_);
    buffer_.clear();
}

void RemittanceFile::close()
{
    // A second call does nothing, which lets publish() call this whether or not the writer has
    // closed the file already.
    if (!file_.isOpen()) return;
    try {
        flushBuffer();
        if (!file_.flush())
            throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + file_.errorString()).toStdString());
        // flush() hands Qt's own buffer to the system and fsync waits for the disk; the order
        // matters, since fsync cannot see bytes Qt still holds.
        if (::fsync(file_.handle()) != 0)
            throw FileError(("Falha ao gravar o arquivo " + final_ + ": " + errnoText()).toStdString());
        // Set last, so a failure in any step above leaves the digest empty and digest() turns to
        // the file on the disk.
        digest_ = hash_.hexResult();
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
        testing::crashPoint("linked");
        ::unlink(from.constData());
    } else if (errno == EEXIST) {
        // The state stays Temp: the file that was there is untouched, and this run's own file is
        // still available to reject() or discard().
        return false;
    } else {
        if (QFileInfo::exists(final_)) return false;
        if (!QFile::rename(temp_, final_))
            throw FileError(("Não foi possível gravar o arquivo " + final_ + ": " + errnoText()).toStdString());
    }
    state_ = State::Published;
    testing::crashPoint("published");
    return true;
}

void RemittanceFile::unpublish()
{
    if (state_ != State::Published) return;
    // Back under its temporary name the file counts as unaccepted, so the destructor will delete
    // it unless it is published or rejected again. If the rename fails the state stays Published,
    // which matches where the file still is.
    if (QFile::rename(final_, temp_)) state_ = State::Temp;
}

QString RemittanceFile::reject()
{
    if (file_.isOpen()) file_.close();
    const QString target = rejectedPath(final_);
    if (state_ == State::Published) unpublish();
    // QFile::rename does not replace an existing file, so an older rejected one has to go first.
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

QByteArray RemittanceFile::digest() const
{
    // A file closed without all its bytes written (a failed write) has no
    // digest of its own: its bytes on the disk are read.
    if (!digest_.isEmpty() && !file_.isOpen()) return digest_;
    return digestOf(state_ == State::Published ? final_ : temp_);
}

QByteArray RemittanceFile::digestOf(const QString& path)
{
    return platform::text::Sha256::hexOfFile(path);
}

bool RemittanceFile::taken(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString RemittanceFile::linkTarget(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    QByteArray buf(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf.data(), size_t(buf.size()));
    // The question mark stands for a link whose target could not be read, so that an empty result
    // keeps its one meaning: no link at the path.
    return n > 0 ? QFile::decodeName(buf.left(n)) : QStringLiteral("?");
}

QStringList RemittanceFile::tempsOf(const QString& finalPath)
{
    const QFileInfo fi(finalPath);
    QStringList out;
    const QDir dir = fi.absoluteDir();
    // Hidden is needed because the temporary names begin with a dot. For the final name "a.rem",
    // the entry ".a.rem.Xy12Zq.tmp" matches and its first capture is "a.rem".
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = tempPattern().match(name);
        if (m.hasMatch() && m.captured(1) == fi.fileName()) out << dir.filePath(name);
    }
    return out;
}

bool RemittanceFile::inUse(const QString& path)
{
    if (lockedByOther(path)) return true;
    for (const QString& t : tempsOf(path))
        if (lockedByOther(t)) return true;
    return false;
}

int RemittanceFile::removeStaleTemps(const QString& folder, const QStringList& keepFinalPaths)
{
    const QDir dir(folder);
    QStringList keep;
    // Both sides of the later comparison are made absolute and cleaned, since it compares text:
    // "/out/./a.rem" and "/out/a.rem" would otherwise differ.
    for (const QString& p : keepFinalPaths) keep << QDir::cleanPath(QFileInfo(p).absoluteFilePath());
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = tempPattern().match(name);
        if (!m.hasMatch()) continue;
        if (keep.contains(QDir::cleanPath(dir.absoluteFilePath(m.captured(1))))) continue;
        const QString path = dir.filePath(name);
        // Taking the lock proves its run is gone; keep it while removing so
        // a run starting now cannot be confused with the dead one.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(QFile::encodeName(path).constData()) == 0) ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace remittance
