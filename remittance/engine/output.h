#pragma once
// The remittance file of one run. Lines are written in Windows-1252, one byte
// per character, each ended by CR LF, to a temporary file beside the final
// one; only a checked file is moved to its final name (never over an existing
// file). A file that is not accepted is set aside with the suffix
// ".rejeitado", under a name no bank transfer software picks up.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <stdexcept>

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

private:
    void flushBuffer();
    QString final_, temp_;
    QFile file_;
    QByteArray buffer_;
    qint64 lines_ = 0;
    enum class State { Temp, Published, Rejected, Discarded } state_ = State::Temp;
};

}  // namespace remittance
