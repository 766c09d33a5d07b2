#pragma once
// The remittance file of one run. Lines are written in Windows-1252, one byte
// per character, each ended by CR LF, to a temporary file beside the final
// one; only a checked file is moved to its final name (never over an existing
// file). A file that is not accepted is set aside with the suffix
// ".rejeitado", under a name no bank transfer software picks up.
//
// While a run is alive it holds a lock on its temporary file, so the next run
// for the folder can tell the temporary files of runs that died (removed)
// from those of runs still writing (left alone). The files are readable by
// their owner and group only: they hold bank accounts and amounts.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include "platform/text/digest.h"

namespace remittance {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemittanceFile {
public:
    // Creates an empty temporary file in the folder of finalPath.
    explicit RemittanceFile(const QString& finalPath);
    ~RemittanceFile();
    RemittanceFile(const RemittanceFile&) = delete;
    RemittanceFile& operator=(const RemittanceFile&) = delete;

    const QString& finalPath() const { return final_; }
    const QString& tempPath() const { return temp_; }
    static QString rejectedPath(const QString& finalPath) { return finalPath + QStringLiteral(".rejeitado"); }

    // One record; CR LF is added. A character without a Windows-1252 byte
    // becomes a blank.
    void writeLine(const QString& line);
    // One record already in the file's bytes; CR LF is added.
    void writeBytes(QByteArrayView line);
    qint64 lines() const { return lines_; }
    // Writes what is buffered, flushes it to the disk and closes the file.
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // Moves the closed file to its final name; false when a file of that
    // name exists (it is left untouched). Other failures throw.
    bool publish();
    // Undoes publish (the recording that followed it failed).
    void unpublish();
    // Sets the file aside as finalPath + ".rejeitado" (replacing an older
    // one) and returns that path.
    QString reject();
    // Removes the temporary file.
    void discard();
    // SHA-256 of the closed file's bytes: of the bytes as they were written,
    // summed on their way to the disk (the file is not read back).
    QByteArray digest() const;

    // SHA-256 of a file's bytes; empty when it cannot be read.
    static QByteArray digestOf(const QString& path);
    // True when something is at the path, a dangling link included.
    static bool taken(const QString& path);
    // The target of a symbolic link at the path; empty when it is none.
    static QString linkTarget(const QString& path);
    // The temporary files of the final name (of any run).
    static QStringList tempsOf(const QString& finalPath);
    // True when a live run holds the file (its temporary or, after the
    // move, its final name).
    static bool inUse(const QString& path);
    // Removes from the folder the temporary files of runs no longer alive,
    // except those of the final paths given; returns how many went.
    static int removeStaleTemps(const QString& folder, const QStringList& keepFinalPaths = {});

private:
    void endLine();   // CR LF after the line in the buffer, counted
    void flushBuffer();
    QString final_, temp_;
    int lockFd_ = -1;
    QFile file_;
    QByteArray buffer_;
    platform::text::Sha256 hash_;
    QByteArray digest_;   // set when the file is closed whole
    qint64 lines_ = 0;
    enum class State { Temp, Published, Rejected, Discarded } state_ = State::Temp;
};

// Where a cancelled send's file is set aside: the path + ".cancelado" (a
// free name: ".cancelado.2", ...).
QString cancelledPath(const QString& path);
// Renames the file there (never over another file); returns the new path.
// Throws FileError when it cannot be moved.
QString setAsideCancelled(const QString& path);

namespace testing {
// Called at the points of a send where a crash leaves a state of its own
// ("claimed", "linked", "published"); tests end the process there.
void setCrashHook(std::function<void(const char*)> hook);
void crashPoint(const char* where);
}  // namespace testing

}  // namespace remittance
