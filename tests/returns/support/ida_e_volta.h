#pragma once
// Round trips of the remittance files: a test writes a batch's remittance
// with the real writer, turns it here into the return the bank would send,
// and reads that return with the bank's reader. The return is built from the
// return layouts (the record descriptions of remittance/layouts/ and the
// readers' own positions), never from the writers' code, so a writer and a
// reader that disagree on a field show it.
//
//   const ida_volta::Retorno r = ida_volta::cnab240(remessa, [](const ida_volta::Pagamento& p) {
//       return p.chave == "D12" ? "BW" : "00";          // the bank's answer per payment
//   });
//   // write r.bytes to a file, read it with the bank's reader, and find each
//   // of r.pagamentos among the rows.
//
// Header-only; it needs the tes_layouts library.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/text/cp1252.h"
#include "platform/text/layout.h"
#include "remittance/layouts/cnab240.h"

namespace ida_volta {

// One payment of the remittance, as the return reader will see it.
struct Pagamento {
    int linha = 0;        // 1-based line of the file
    QChar segmento;       // CNAB 240: 'A', 'J', 'O', 'N'; the 400/500 layouts: '1'
    QString chave;        // the item key the writer sent (trimmed): "D12", "T7", "12"
    qlonglong centavos = -1;   // the amount asked, in cents (-1 where the kit does not read it)
    QString data;         // the payment date asked, as the file writes it
};

// The bank's answer for one payment: its occurrence codes ("00" paid, "BD"
// scheduled, "BW" rejected, ...; the 500-byte layout: "BW" paid, ...).
using Resposta = std::function<QString(const Pagamento&)>;

struct Retorno {
    QByteArray bytes;                   // the return file, Windows-1252, CR LF
    std::vector<Pagamento> pagamentos;  // in file order
};

inline QStringList linhasDe(const QByteArray& bytes) { return platform::text::splitLinesCp1252(bytes); }

inline QByteArray arquivoDe(const QStringList& linhas)
{
    QByteArray out;
    for (const QString& l : linhas) out += platform::text::toCp1252(l) + "\r\n";
    return out;
}

// A field of a line replaced by its description, the value fitted to the
// field's width (numbers zero-padded on the left, texts blank-padded).
inline void troca(QString& linha, const platform::text::FieldSpec& f, const QString& valor)
{
    const bool numero = f.picture() == platform::text::Picture::Numeric;
    QString v = numero ? valor.right(f.width()).rightJustified(f.width(), u'0') : valor.left(f.width()).leftJustified(f.width(), u' ');
    linha.replace(f.start - 1, f.width(), v);
}

// Where the payment key is in each CNAB 240 segment of a bank's return (the
// generic positions, or a bank's own, such as Itaú's O and N).
struct ChavesCnab240 {
    int a = 74, j = 183, o = 123, n = 18;   // each 20 wide
};
inline ChavesCnab240 chavesItau() { return {74, 183, 175, 196}; }

// A CNAB 240 remittance as its return: the file header marked as a return
// ("2" at 143), each payment detail (A, J, O, N; not the J-52 and PIX
// complements) with the bank's answer at 231-240 and, on segment A, the
// effective date and amount (155-162, 163-177) of the date and amount asked.
inline Retorno cnab240(const QByteArray& remessa, const Resposta& resposta, const ChavesCnab240& chaves = {})
{
    namespace c = remittance::layouts::cnab240;
    using platform::text::RecordLayout;
    QStringList l = linhasDe(remessa);
    Retorno r;
    for (int i = 0; i < l.size(); ++i) {
        QString& s = l[i];
        if (s.size() != c::kLineLength) throw std::runtime_error("not a CNAB 240 remittance line: " + std::to_string(i + 1));
        const QChar tipo = s[7];
        if (tipo == c::kFileHeader) {
            troca(s, c::Header_Arquivo().field("codigo_remessa"), QString(QChar(c::kReturn)));
            continue;
        }
        if (tipo != c::kDetail) continue;
        const QChar seg = s[13];
        Pagamento p;
        p.linha = i + 1;
        p.segmento = seg;
        if (seg == u'A') {
            const RecordLayout& a = c::Segmento_A();
            p.chave = s.mid(chaves.a - 1, 20).trimmed();
            p.centavos = RecordLayout::read(s, a.field("valor_pagamento")).toString().toLongLong();
            p.data = RecordLayout::read(s, a.field("data_pagamento")).toString();
            troca(s, a.field("data_real"), p.data);
            troca(s, a.field("valor_real"), QString::number(p.centavos));
        } else if (seg == u'J') {
            const RecordLayout& j = c::Segmento_J();
            if (RecordLayout::read(s, c::Segmento_J52().field("registro_opcional")) == u"52") continue;   // J-52
            if (RecordLayout::read(s, j.field("codigo_barras")) == QString(44, u'0')) continue;            // PIX complement
            p.chave = s.mid(chaves.j - 1, 20).trimmed();
            p.centavos = RecordLayout::read(s, j.field("valor_pagamento")).toString().toLongLong();
            p.data = RecordLayout::read(s, j.field("data_pagamento")).toString();
        } else if (seg == u'O') {
            p.chave = s.mid(chaves.o - 1, 20).trimmed();
            if (chaves.o == 123) {
                const RecordLayout& o = c::Segmento_O();
                p.centavos = RecordLayout::read(s, o.field("valor_pagamento")).toString().toLongLong();
                p.data = RecordLayout::read(s, o.field("data_pagamento")).toString();
            }
        } else if (seg == u'N') {
            p.chave = s.mid(chaves.n - 1, 20).trimmed();
            if (chaves.n == 18) {
                const RecordLayout& n = c::Segmento_N();
                p.centavos = RecordLayout::read(s, n.field("valor_pagamento")).toString().toLongLong();
                p.data = RecordLayout::read(s, n.field("data_pagamento")).toString();
            }
        } else {
            continue;   // B, W and the other complements carry no payment of their own
        }
        troca(s, c::Segmento_A().field("ocorrencias"), resposta(p));
        r.pagamentos.push_back(p);
    }
    r.bytes = arquivoDe(l);
    return r;
}

// Bradesco's 500-byte supplier-payment remittance as its return: the header's
// kind of confirmation at 68 ("1" schedulings, "2" payments) and "1" at 106
// (a remittance carries "0" there), each detail with the bank's answer in
// its five occurrence codes (279-288).
inline Retorno bradesco500(const QByteArray& remessa, const Resposta& resposta, bool agendamento = false)
{
    QStringList l = linhasDe(remessa);
    Retorno r;
    for (int i = 0; i < l.size(); ++i) {
        QString& s = l[i];
        if (s.size() != 500) throw std::runtime_error("not a 500-byte remittance line: " + std::to_string(i + 1));
        if (s[0] == u'0') {
            s[67] = agendamento ? u'1' : u'2';
            s[105] = u'1';
            continue;
        }
        if (s[0] != u'1') continue;
        Pagamento p;
        p.linha = i + 1;
        p.segmento = u'1';
        p.chave = s.mid(119, 16).trimmed();
        p.centavos = s.mid(204, 15).toLongLong();
        p.data = s.mid(265, 8);
        s.replace(278, 10, resposta(p).leftJustified(10, u' ', true));
        r.pagamentos.push_back(p);
    }
    r.bytes = arquivoDe(l);
    return r;
}

// Safra's 400-byte remittance as its return, whose details are records of
// their own (the reader's layout): a header marked as a return ("2" at 2,
// "RETORNO" at 3-9) of bank 422, and per payment a credit line of kind "L"
// carrying the item key (38-62), the party, the amounts and the payment date
// the bank answers with; an answer other than "00" becomes status "12" with
// that code as the line's occurrences.
inline Retorno safra400(const QByteArray& remessa, const Resposta& resposta)
{
    QStringList l = linhasDe(remessa);
    Retorno r;
    QStringList out;
    auto campo = [](QString& s, int inicio, int largura, const QString& v, bool numero = false) {
        s.replace(inicio - 1, largura, numero ? v.right(largura).rightJustified(largura, u'0') : v.left(largura).leftJustified(largura, u' '));
    };
    for (int i = 0; i < l.size(); ++i) {
        const QString& s = l[i];
        if (s.size() != 400) throw std::runtime_error("not a 400-byte remittance line: " + std::to_string(i + 1));
        QString o(400, u' ');
        if (s[0] == u'0') {
            o = s;
            campo(o, 2, 1, "2");
            campo(o, 3, 7, "RETORNO");
        } else if (s[0] == u'1') {
            Pagamento p;
            p.linha = i + 1;
            p.segmento = u'1';
            p.chave = s.mid(37, 25).trimmed();   // the kind letter and the zero-padded item
            p.centavos = s.mid(126, 13).toLongLong();
            p.data = s.mid(360, 6);   // DDMMYY
            const QString codigo = resposta(p);
            campo(o, 1, 1, "1");
            campo(o, 38, 25, s.mid(37, 25));           // kind and item key
            campo(o, 63, 14, s.mid(62, 14));           // CPF/CNPJ
            campo(o, 80, 10, s.mid(79, 10));           // title number
            campo(o, 108, 1, "L");
            campo(o, 109, 2, codigo == u"00" ? QStringLiteral("05") : QStringLiteral("12"));
            campo(o, 147, 6, s.mid(120, 6));           // due date
            campo(o, 153, 13, QString::number(p.centavos), true);
            if (codigo != u"00") {
                campo(o, 166, 3, codigo.rightJustified(3, u'0'));
                campo(o, 169, 3, codigo.rightJustified(3, u'0'));
            }
            campo(o, 218, 13, QString::number(p.centavos), true);
            campo(o, 247, 3, s.mid(142, 3));           // favoured bank
            campo(o, 250, 7, s.mid(145, 7));           // agency
            campo(o, 260, 10, s.mid(155, 10));         // account
            campo(o, 296, 30, s.mid(263, 30));         // name
            campo(o, 385, 6, p.data);
            campo(o, 395, 6, s.mid(394, 6));
            r.pagamentos.push_back(p);
        } else {
            o = s;   // the trailer keeps its line number, which is the count
        }
        out << o;
    }
    r.bytes = arquivoDe(out);
    return r;
}

#ifdef TES_HOST_BIN
// Sends the demo batch through tesouraria-host with the real writer; the
// remittance file's bytes (empty, with the test failed, when it was not sent).
inline QByteArray enviaPeloHospedeiro(const QString& base, int lote)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TES_HOST_BIN), {"--db", base, "--lib", QStringLiteral(TES_PLUGIN), "send", "--batch",
                                           QString::number(lote), "--password", "demo"});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "send timed out";
        return {};
    }
    const QString out = QString::fromUtf8(p.readAll());
    const auto m = QRegularExpression(QStringLiteral("Arquivo (.*) gerado ?!")).match(out);
    if (p.exitCode() != 0 || !m.hasMatch()) {
        ADD_FAILURE() << "batch " << lote << " was not sent:\n" << out.toStdString();
        return {};
    }
    QFile f(m.captured(1));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no remittance file " << m.captured(1).toStdString();
        return {};
    }
    return f.readAll();
}
#endif

}  // namespace ida_volta
