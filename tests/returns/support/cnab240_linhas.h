#pragma once
// Builds CNAB 240 return lines field by field, at the FEBRABAN positions, for
// the tests, the fixtures and the benchmark. Header-only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "linha_fixa.h"

namespace cnab240 {

using Linha = LinhaFixa<240>;

inline Linha headerArquivo(int banco, bool retorno = true)
{
    Linha l;
    l.n(1, 3, banco).n(4, 4, 0).x(8, 1, "0").x(18, 1, "2").n(19, 14, 12345678000199).x(73, 30, "EMPRESA DEMONSTRACAO LTDA");
    l.x(103, 30, "BANCO").x(143, 1, retorno ? "2" : "1").x(144, 8, "15032024").n(158, 6, 1).x(164, 3, "089");
    return l;
}

inline Linha headerLote(int banco, int lote, const QString& forma, const QString& servico = "20")
{
    Linha l;
    l.n(1, 3, banco).n(4, 4, lote).x(8, 1, "1").x(9, 1, "C").x(10, 2, servico).x(12, 2, forma).x(14, 3, "040");
    l.x(18, 1, "2").n(19, 14, 12345678000199).x(73, 30, "EMPRESA DEMONSTRACAO LTDA");
    return l;
}

inline Linha trailerLote(int banco, int lote, int registros)
{
    Linha l;
    l.n(1, 3, banco).n(4, 4, lote).x(8, 1, "5").n(18, 6, registros);
    return l;
}

inline Linha trailerArquivo(int banco, int lotes, int registros)
{
    Linha l;
    l.n(1, 3, banco).x(4, 4, "9999").x(8, 1, "9").n(18, 6, lotes).n(24, 6, registros);
    return l;
}

struct Pagamento {
    int banco = 1;              // bank that sends the file (positions 1-3)
    int lote = 1;
    int sequencia = 1;
    QString chave;              // "seu número": the payment item key
    QString nome = "FORNECEDOR DEMONSTRACAO";
    QString vencimento = "10032024";
    QString pagamento = "15032024";
    qlonglong centavos = 0;
    QString ocorrencias = "00";   // positions 231-240
};

// Segment A: credit to a favoured party's account.
struct PagamentoA : Pagamento {
    int bancoFavorecido = 341;
    qlonglong agencia = 1234;
    QString digitoAgencia = "5";
    qlonglong conta = 123456;
    QString digitoConta = "7";
    qlonglong centavosPrevistos = -1;   // positions 120-134 (the amount as sent); -1: the same as centavos
};

inline Linha segmentoA(const PagamentoA& p)
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia).x(14, 1, "A").x(15, 1, "0").x(16, 2, "00");
    l.x(18, 3, "018").n(21, 3, p.bancoFavorecido).n(24, 5, p.agencia).x(29, 1, p.digitoAgencia).n(30, 12, p.conta);
    l.x(42, 1, p.digitoConta).x(44, 30, p.nome).x(74, 20, p.chave).x(94, 8, p.vencimento).x(102, 3, "BRL");
    l.n(105, 15, 0).n(120, 15, p.centavosPrevistos < 0 ? p.centavos : p.centavosPrevistos);
    l.x(155, 8, p.pagamento).n(163, 15, p.centavos).x(231, 10, p.ocorrencias);
    return l;
}

inline Linha segmentoB(const Pagamento& p)
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia + 1).x(14, 1, "B").x(18, 1, "2").n(19, 14, 98765432000155);
    l.x(33, 30, "RUA DAS FLORES").n(63, 5, 100);
    return l;
}

// Segment J: a title paid by its bar code.
struct PagamentoJ : Pagamento {
    QString codigoBarras = "34191790010104351004791020150008291070026000";   // 44 digits, bank 341
};

inline Linha segmentoJ(const PagamentoJ& p)
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia).x(14, 1, "J").x(15, 1, "0").x(16, 2, "00");
    l.x(18, 44, p.codigoBarras).x(62, 30, p.nome).x(92, 8, p.vencimento).n(100, 15, p.centavos).n(115, 15, 0).n(130, 15, 0);
    l.x(145, 8, p.pagamento).n(153, 15, p.centavos).n(168, 15, 0).x(183, 20, p.chave).x(223, 2, "09").x(231, 10, p.ocorrencias);
    return l;
}

// The J segment's optional record J-52: payer, beneficiary and drawer, no
// payment of its own (positions 183-202 fall in the drawer's name).
inline Linha segmentoJ52(const Pagamento& p, const QString& posicao15 = " ")
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia + 1).x(14, 1, "J").x(15, 1, posicao15).x(16, 2, "00");
    l.x(18, 2, "52").x(20, 1, "2").n(21, 15, 12345678000199).x(36, 40, "EMPRESA DEMONSTRACAO LTDA");
    l.x(76, 1, "2").n(77, 15, 98765432000155).x(92, 40, p.nome).x(132, 1, "2").n(133, 15, 11222333000181);
    l.x(148, 40, "SACADOR AVALISTA DEMONSTRACAO");
    return l;
}

// Segment O: a bill or tribute paid by its bar code.
struct PagamentoO : Pagamento {
    QString codigoBarras = "83620000000667800481007970975657313001589636";
};

inline Linha segmentoO(const PagamentoO& p)
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia).x(14, 1, "O").x(15, 1, "0").x(16, 2, "00");
    l.x(18, 44, p.codigoBarras).x(62, 30, p.nome).x(92, 8, p.vencimento).x(100, 8, p.pagamento).n(108, 15, p.centavos);
    l.x(123, 20, p.chave).x(231, 10, p.ocorrencias);
    return l;
}

// Segment N: a tribute paid without bar code.
inline Linha segmentoN(const Pagamento& p)
{
    Linha l;
    l.n(1, 3, p.banco).n(4, 4, p.lote).x(8, 1, "3").n(9, 5, p.sequencia).x(14, 1, "N").x(15, 1, "0").x(16, 2, "00");
    l.x(18, 20, p.chave).x(58, 30, p.nome).x(88, 8, p.pagamento).n(96, 15, p.centavos).x(111, 6, "0561").x(231, 10, p.ocorrencias);
    return l;
}

// The lines as a well-formed file: every detail carries the lot of the
// batch header before it, each lot trailer the count of its lot's records,
// the file trailer the counts of lots and records. Lines that are not 240
// characters long are left as they are.
inline QStringList valido(QStringList l)
{
    QString lote = "0000";
    int inicio = 0, lotes = 0;
    auto set = [](QString& s, int pos, int largura, qlonglong v) { s.replace(pos - 1, largura, QString::number(v).rightJustified(largura, u'0')); };
    for (int i = 0; i < l.size(); ++i) {
        QString& s = l[i];
        if (s.size() != 240) continue;
        const QChar tipo = s[7];
        if (tipo == u'1') {
            lote = s.mid(3, 4);
            inicio = i;
            ++lotes;
        } else if (tipo == u'2' || tipo == u'3' || tipo == u'4') {
            s.replace(3, 4, lote);
        } else if (tipo == u'5') {
            s.replace(3, 4, lote);
            set(s, 18, 6, i - inicio + 1);
        } else if (tipo == u'9') {
            set(s, 18, 6, lotes);
            set(s, 24, 6, i + 1);
        }
    }
    return l;
}

// The lines joined with a line end, in Windows-1252 (the test texts are ASCII
// or Latin-1, whose bytes are the same).
inline QByteArray arquivo(const QStringList& linhas, const char* fimDeLinha = "\r\n")
{
    QByteArray out;
    for (const QString& l : linhas) {
        out += l.toLatin1();
        out += fimDeLinha;
    }
    return out;
}

}  // namespace cnab240
