/*
 * Builds the sample titles and runs the outside tools for the slip-form tests. Each bank function
 * starts from baseTitle and then sets or replaces the fields its bank needs, so the amount, dates
 * and payer are the same in all of them. Every call returns a new title by value, which a test may
 * change freely. The tool helpers look programs up and hand back their standard output as text for
 * the tests to compare.
 */
#pragma once
// Titles of the slip-form tests and the outside tools that read their output
// back (pdftotext, pdfinfo, pdftoppm, zbarimg).

#include "platform/pix_toolkit/crc16.h"
#include "slip_engine/barcode.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/forms/output.h"
#include "slip_engine/forms/slip_form.h"
#include "slip_engine/model.h"

#include "common/pdf.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace slipforms {

using namespace slip;
using namespace slip::forms;

inline TblTitulo baseTitle(const char* banco)
{
    TblTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.DataVencimento = DateTime::fromDate(2025, 3, 10);
    t.DataDocumento = DateTime::fromDate(2025, 2, 20);
    // Given in cents: 123456 is printed as 1.234,56, the text the tests search for.
    t.ValorDocumento = Currency::fromCents(123456);
    t.NumeroDocumento = "NF10";
    t.Cedente.Nome = "Comércio Exemplo Ltda";
    t.Cedente.CodigoCedente = "12345";
    t.Sacado.Nome = "José da Conceição";
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "12";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    t.Sacado.Endereco.CEP = "01001000";
    return t;
}

// Itaú, agency 57, account 12345, wallet 109, title number 12345678.
inline TblTitulo itau()
{
    TblTitulo t = baseTitle("341");
    t.Cedente.ContaBancaria.CodigoAgencia = "57";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    return t;
}

// Bradesco, agency 1234, wallet 9, title number 2, account 12345.
inline TblTitulo bradesco()
{
    TblTitulo t = baseTitle("237");
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Carteira = "9";
    t.NossoNumero = "2";
    return t;
}

// Bank 399 with CobrancaRegistrada at 0 gets the unregistered form when printed. The beneficiary
// code from baseTitle is replaced by a seven-digit one.
inline TblTitulo hsbcUnregistered()
{
    TblTitulo t = baseTitle("399");
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.NumeroConta = "12345";
    a.DigitoConta = "67";
    t.Carteira = "CSB";
    t.CobrancaRegistrada = 0;
    t.Cedente.CodigoCedente = "1234567";
    t.NossoNumero = "1234567890123456";
    t.DataJuliana = "0325";
    return t;
}

inline TblTitulo caixa()
{
    TblTitulo t = baseTitle("104");
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.NossoNumero = "14000000000000123";
    t.Cedente.CodigoCedente = "123456";
    t.Cedente.DigitoCodigoCedente = "7";
    t.Carteira = "R";
    return t;
}

inline TblTitulo banestes()
{
    TblTitulo t = baseTitle("021");
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "123";
    a.NumeroConta = "1234567890";
    a.DigitoConta = "1";
    t.Cedente.CodigoCedente = "987";
    t.Cedente.DigitoCodigoCedente = "4";
    t.NossoNumero = "12345678";
    t.Carteira = "11";
    return t;
}

// Creates the form that suits the title and fills it without writing a file. An error thrown while
// filling passes to the caller, and the form is released.
inline std::unique_ptr<SlipForm> filled(TblTitulo& t)
{
    auto f = createForm(formKindFor(t));
    PreencherBoleto(t, *f);
    return f;
}

// A BR Code payload ending "6304" completed with its CRC16.
inline std::string withCrc(std::string payload)
{
    // The checksum covers the payload including its closing 6304, the tag and length of the
    // checksum field itself, so it must be computed before the digits are added.
    platform::pix_toolkit::appendCrcHex(payload, platform::pix_toolkit::crc16Ccitt(payload));
    return payload;
}

inline bool haveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// Standard output of a tool (its standard error is ignored: zbarimg writes
// meaningless D-Bus complaints there on these machines).
inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    // Waits at most 60 seconds. A tool that cannot start yields an empty string, which the caller
    // sees as a failed comparison.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace slipforms

// GoogleTest finds PrintTo through the argument's namespace, so it must sit where QString lives;
// these macros open that namespace if Qt was built with one. Failures then show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
