#pragma once
// The lines a run forms in its validation pass and writes in its writing
// pass, one byte per character, in the order they were formed. A large run
// keeps them in an unnamed temporary file (it has no name in any folder and
// is gone when closed, even after a crash), so memory holds only a window
// of them: at 100,000 items that is some 50 MB less. Where no such file can
// be made they stay in memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

namespace remittance {

class KeptLines {
public:
    KeptLines() = default;
    ~KeptLines();
    KeptLines(const KeptLines&) = delete;
    KeptLines& operator=(const KeptLines&) = delete;

    // Appends the lines one byte per character, each line's end in ends,
    // when every character is below U+0080 or from U+00A0 to U+00FF (its
    // own byte in the file); else appends nothing and returns false. One
    // pass converts and checks.
    bool appendNarrow(const std::vector<QString>& lines, std::vector<qint64>& ends);
    qint64 size() const { return flushed_ + tail_.size(); }
    // The bytes at [offset, offset + length): valid until the next call.
    QByteArrayView view(qint64 offset, qsizetype length);
    void clear();
    // Some of the lines are in the temporary file.
    bool inFile() const { return fd_ >= 0; }

    // Past this many bytes in memory the lines go to the file.
    static constexpr qsizetype kMemory = 1 << 20;

private:
    bool spill();
    int fd_ = -1;
    bool noFile_ = false;   // the file could not be made: all in memory
    qint64 flushed_ = 0;    // bytes in the file
    QByteArray tail_;       // the bytes after them
    QByteArray window_;     // bytes read back from the file
    qint64 windowAt_ = -1;
};

}  // namespace remittance
