#pragma once
// Single-byte Windows-1252 text, as the bank and print files use it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// A character with no Windows-1252 byte becomes a blank.
QByteArray toCp1252(QStringView s);
// The same, appended to `out`.
void appendCp1252(QStringView s, QByteArray& out);
QString fromCp1252(const QByteArray& bytes);
// The same into `out`, reusing its room when it holds no other copy.
void fromCp1252(const char* data, qsizetype size, QString& out);
QString fromCp1252(const char* data, qsizetype size);
// True when every character has a Windows-1252 byte.
bool encodableCp1252(QStringView s);

// Splits text into lines as the original's string lists do: CR LF, LF or CR
// end a line; a last line without an end still counts; no empty line is made
// for the final line end.
QStringList splitLines(const QString& text);
// Same over raw bytes, decoding each line from Windows-1252.
QStringList splitLinesCp1252(const QByteArray& bytes);

// The field of a line at a 1-based position with a width; shorter or empty
// past the end of the line, never an error.
QString field(QStringView line, int start, int width);
inline QString copy(QStringView line, int start, int width) { return field(line, start, width); }

// True when the text holds a control character (below 32, or 127).
bool hasControlChars(QStringView s);
// Removes control characters.
QString withoutControlChars(QStringView s);

}  // namespace platform::text
