#pragma once
// SHA-256 of a stream of bytes, as lowercase hex. The files written and
// checked here run to tens of megabytes: the digest is the machine's own
// (libcrypto uses the CPU's SHA instructions), several times faster than
// Qt's portable one, and the same digits.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace platform::text {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView bytes);
    // The digest of everything added, as 64 hex digits; the object starts
    // over afterwards.
    QByteArray hexResult();

    // The digest of a file's bytes; empty when it cannot be read.
    static QByteArray hexOfFile(const QString& path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::text
