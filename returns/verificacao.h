#pragma once
// The check a return file passes before any of its lines is trusted: every
// line of the layout's length in bytes, then the layout's own rules on its
// header (the bank, the file marked as a return) and its trailers (present,
// with the record counts the file really has). The check runs over the file
// as a stream, before the reader's pass; a refusal names the file, the line
// and what is wrong.

#include <QString>
#include <QStringView>
#include <memory>

namespace returns {

class ArquivoRetorno;

// What the rules of a layout see while the file is checked.
class Verificacao {
public:
    Verificacao(const ArquivoRetorno& arquivo, QString bancoEscolhido) : arquivo_(arquivo), banco_(std::move(bancoEscolhido)) {}

    int numero() const { return numero_; }   // the line being checked
    // The bank the user chose for the file (digits), empty when not known.
    const QString& bancoEscolhido() const { return banco_; }
    [[noreturn]] void erro(const QString& texto, int linha = -1) const;
    // The file is a remittance: the warning the readers give, then the silent stop.
    [[noreturn]] void remessa() const;

    void setNumero(int n) { numero_ = n; }

private:
    const ArquivoRetorno& arquivo_;
    QString banco_;
    int numero_ = 0;
};

class RegrasArquivo {
public:
    virtual ~RegrasArquivo() = default;
    // "CNAB 240": the layout's name in messages.
    virtual QString leiaute() const = 0;
    // The length of every line, in bytes.
    virtual int tamanhoLinha() const = 0;
    // True when lines may be longer than tamanhoLinha() (all of one length).
    virtual bool linhasMaiores() const { return false; }
    // Each line, in file order, already of the right length.
    virtual void linha(Verificacao& v, QStringView linha) = 0;
    // After the last line; `linhas` is how many there were.
    virtual void fim(Verificacao& v, int linhas) = 0;
};

// FEBRABAN CNAB 240: the file header (record 0) marked as a return ("2" at
// 143; "1" is a remittance) from the bank chosen (or `bancoProprio` when no
// bank was chosen), every line of that bank, each lot closed by its trailer
// (record 5) with its record count, and the file trailer (record 9) last,
// with the counts of lots and records.
std::unique_ptr<RegrasArquivo> regrasCnab240(QString bancoProprio = {});
// Bradesco supplier payments, 500 bytes: header (record 0, "0" at 106 is a
// remittance), details (record 1), the trailer (record 9) last, its count of
// lines at 2-7. The header carries no bank code.
std::unique_ptr<RegrasArquivo> regrasBradesco500();
// Safra, 400 bytes: header (record 0) marked as a return ("2" at 2; "1" is a
// remittance) of the bank chosen at 77-79, details (record 1), the trailer
// (record 9) last, whose line number (395-400) is the count of lines.
std::unique_ptr<RegrasArquivo> regrasSafra400();
// Unibanco: lines of at least 500 bytes, all of one length; header (record
// 0) first and the trailer (record 9) last. The layout gives no position for
// the bank, the kind of file or a count, so none is checked.
std::unique_ptr<RegrasArquivo> regrasUnibanco();

}  // namespace returns
