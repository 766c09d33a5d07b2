#include "remittance/core/kept_lines.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "remittance/core/output.h"

namespace remittance {

namespace {
constexpr qsizetype kWindow = 256 << 10;

[[noreturn]] void failed(const char* what)
{
    throw FileError(std::string("Falha ao guardar as linhas da remessa (") + what + "): " + std::strerror(errno));
}
}  // namespace

KeptLines::~KeptLines() { clear(); }

void KeptLines::clear()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    flushed_ = 0;
    tail_ = {};
    window_ = {};
    windowAt_ = -1;
}

bool KeptLines::appendNarrow(const std::vector<QString>& lines, std::vector<qint64>& ends)
{
    const qsizetype from = tail_.size();
    qsizetype total = 0;
    for (const QString& line : lines) total += line.size();
    tail_.resize(from + total);
    char* to = tail_.data() + from;
    bool wide = false;
    for (const QString& line : lines) {
        // Without a branch per character, so the loop runs on whole vectors:
        // U+0080-U+009F and anything past U+00FF make the line wide.
        const char16_t* chars = reinterpret_cast<const char16_t*>(line.constData());
        const qsizetype n = line.size();
        unsigned bad = 0;
        qsizetype k = 0;
#if defined(__SSE2__)
        // Sixteen characters at a time: a record is some 240 of them.
        const __m128i high = _mm_set1_epi16(short(0xFF00)), c1 = _mm_set1_epi16(0x80), c1Mask = _mm_set1_epi16(short(0xFFE0));
        __m128i badLanes = _mm_setzero_si128();
        for (; k + 16 <= n; k += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + k + 8));
            // Bad (all ones): a high byte set, or (u - 0x80) below 0x20.
            const auto badIn = [&](__m128i u) {
                const __m128i zero = _mm_setzero_si128();
                const __m128i latin1 = _mm_cmpeq_epi16(_mm_and_si128(u, high), zero);
                return _mm_or_si128(_mm_xor_si128(latin1, _mm_set1_epi16(-1)),
                                    _mm_cmpeq_epi16(_mm_and_si128(_mm_sub_epi16(u, c1), c1Mask), zero));
            };
            badLanes = _mm_or_si128(badLanes, _mm_or_si128(badIn(a), badIn(b)));
            // A lane past U+00FF saturates here, but then the line is wide.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_packus_epi16(a, b));
        }
        bad |= unsigned(_mm_movemask_epi8(badLanes));
#endif
        for (; k < n; ++k) {
            const char16_t u = chars[k];
            bad |= unsigned(char16_t(u - 0x80) < 0x20) | unsigned(u > 0xFF);
            to[k] = char(u);
        }
        to += n;
        wide |= bad != 0;
    }
    if (wide) {
        tail_.resize(from);
        return false;
    }
    qint64 end = flushed_ + from;
    for (const QString& line : lines) ends.push_back(end += line.size());
    if (tail_.size() >= kMemory && !noFile_ && !spill()) noFile_ = true;
    return true;
}

// Writes the tail to the file (made at the first call); false when no file
// can be made, the lines staying in memory.
bool KeptLines::spill()
{
    if (fd_ < 0) {
        fd_ = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ < 0) return false;
    }
    const char* p = tail_.constData();
    qsizetype left = tail_.size();
    qint64 at = flushed_;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd_, p, size_t(left), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) failed("gravação");
        p += n;
        left -= n;
        at += n;
    }
    flushed_ = at;
    tail_.resize(0);
    return true;
}

QByteArrayView KeptLines::view(qint64 offset, qsizetype length)
{
    if (offset < 0 || length < 0 || offset + length > size()) throw std::out_of_range("kept line out of range");
    if (offset >= flushed_) return QByteArrayView(tail_.constData() + (offset - flushed_), length);
    if (offset + length > flushed_) {
        // Across the end of the file: the tail joins it first.
        if (!spill()) failed("gravação");
    }
    if (windowAt_ < 0 || offset < windowAt_ || offset + length > windowAt_ + window_.size()) {
        const qsizetype want = qsizetype(std::min<qint64>(std::max<qsizetype>(kWindow, length), flushed_ - offset));
        window_.resize(want);
        qsizetype got = 0;
        while (got < want) {
            const ssize_t n = ::pread(fd_, window_.data() + got, size_t(want - got), offset + got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failed("leitura");
            got += n;
        }
        windowAt_ = offset;
    }
    return QByteArrayView(window_.constData() + (offset - windowAt_), length);
}

}  // namespace remittance
