// Thousands of random, damaged and truncated lines fed to every reader
// through the host's form. Whatever the file holds: no crash; either the read
// runs to its end, or it stops with a message naming the file (and the line),
// with nothing half-written in Q_Retorno and b_processa disabled.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <random>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/support/banco_teste.h"
#include "returns/support/cnab240_linhas.h"
#include "returns/support/memoria.h"

namespace {

// Feeds generated files to four readers and checks that each read ends in one of three states:
// complete, stopped with a message, or silently aborted. Gerador builds a file from a seed,
// confere writes it to disk, runs one reader on the shared form and sorts the outcome into
// counters. The tests then check those counters, so a generator that stopped reaching an outcome
// would fail too. The fixture's tables hold the item and transfer numbers that the generated keys
// draw from.
struct Leitor {
    const char* nome;
    void (*rotina)(QWidget**);
};
const Leitor leitores[] = {
    {"ProcessarRetornoCNAB240", ProcessarRetornoCNAB240},
    {"ProcessarRetornoBrasil", ProcessarRetornoBrasil},
    {"ProcessarRetornoBradescoCNAB240", ProcessarRetornoBradescoCNAB240},
    {"ProcessarRetornoREAL", ProcessarRetornoREAL},
};

// The order of the draws is part of the result: one more call to ate or chance changes what every
// later draw of that seed gives. The distribution's algorithm is left to the standard library, so
// a seed may give another file on another platform.
class Gerador {
public:
    explicit Gerador(unsigned semente) : rng_(semente) {}
    // Gives 0 to n - 1, so n must be at least 1. Callers that may hold an empty string pass its
    // size plus 1 or check isEmpty first.
    int ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int porCento) { return ate(100) < porCento; }

    // Numbers up to 60 and transfers up to 10 match the rows the fixture inserts, so many keys are
    // found. The other forms are a number padded with zeros to 20 digits, an empty key and plain
    // noise.
    QString chave()
    {
        switch (ate(6)) {
        case 0: return QString::number(1 + ate(60));
        case 1: return "D" + QString::number(1 + ate(60));
        case 2: return "T" + QString::number(1 + ate(10));
        case 3: return QString::number(1 + ate(60)).rightJustified(20, u'0');
        case 4: return {};
        default: return texto(1 + ate(20));
        }
    }
    QString texto(int n)
    {
        // The letters outside ASCII all exist in Latin-1, so toLatin1 later turns each into one
        // byte and the column positions hold.
        static const QString alfabeto = QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ/-.,ÇÃÉçãé\u00A0");
        QString s;
        for (int i = 0; i < n; ++i) s += alfabeto[ate(int(alfabeto.size()))];
        return s;
    }
    QString ocorrencias()
    {
        // The entry "0" has one character, so five codes give 5 to 10 characters and the codes
        // after it shift out of step. The bound in ate(8) must follow the size of the array.
        static const char* codigos[] = {"00", "BD", "BW", "AB", "  ", "HF", "0", "9X"};
        QString s;
        for (int i = 0; i < 5; ++i) s += QString::fromLatin1(codigos[ate(8)]);
        return s;
    }
    QString data()
    {
        // Mixes real dates, among them the leap day 29022024, with zeros, blanks, days that do not
        // exist, letters and a value of seven digits.
        static const char* datas[] = {"15032024", "00000000", "        ", "31022024", "99999999", "AB032024", "1503202", "29022024"};
        return QString::fromLatin1(datas[ate(8)]);
    }

    QString detalhe()
    {
        const int segmento = ate(5);
        cnab240::Pagamento base;
        // About one line in ten draws its bank from 0 to 999, which is nearly always another bank
        // than the file's.
        base.banco = chance(90) ? 1 : ate(1000);
        base.chave = chave();
        base.nome = texto(ate(31));
        base.vencimento = data();
        base.pagamento = data();
        base.centavos = ate(1000000);
        base.ocorrencias = ocorrencias();
        switch (segmento) {
        case 0: {
            cnab240::PagamentoA a;
            // Assigning through a reference to the base copies the common fields only; those that
            // segment A adds keep their defaults.
            static_cast<cnab240::Pagamento&>(a) = base;
            a.bancoFavorecido = ate(1000);
            return cnab240::segmentoA(a);
        }
        case 1: {
            cnab240::PagamentoJ j;
            static_cast<cnab240::Pagamento&>(j) = base;
            if (chance(20)) j.codigoBarras = QString(44, u'0');
            return cnab240::segmentoJ(j);
        }
        case 2: {
            cnab240::PagamentoO o;
            static_cast<cnab240::Pagamento&>(o) = base;
            // Replaces the first three characters and keeps the rest, so the length of the code
            // does not change.
            if (chance(50)) o.codigoBarras = "356" + o.codigoBarras.mid(3);
            return cnab240::segmentoO(o);
        }
        case 3: return cnab240::segmentoN(base);
        default: return cnab240::segmentoJ52(base, chance(50) ? " " : "X");
        }
    }

    // A line of any kind, then damaged.
    QByteArray linha()
    {
        // Four of the eight draws fall to the default, so about half the lines are details. The
        // damage comes after the conversion to bytes, and its steps are independent, so one line
        // can suffer several.
        QString l;
        switch (ate(8)) {
        case 0: l = cnab240::headerArquivo(1, chance(95)); break;
        case 1: l = cnab240::headerLote(1, 1, chance(80) ? "03" : texto(2)); break;
        case 2: l = cnab240::trailerLote(1, 1, 3); break;
        case 3: l = texto(ate(300)); break;
        default: l = detalhe(); break;
        }
        QByteArray b = l.toLatin1();
        if (chance(30)) b.truncate(ate(int(b.size()) + 1));
        // The new bytes run from 0x20 to 0xFF, never a control byte; those come from the separate
        // step below.
        if (chance(30))
            for (int i = 0, n = 1 + ate(4); i < n && !b.isEmpty(); ++i) b[ate(int(b.size()))] = char(0x20 + ate(0xE0));
        // The literal has 17 characters, so ate(17) stops short of its closing zero. Digits and
        // segment letters put here make near misses that look like other records.
        if (chance(20) && !b.isEmpty()) b[ate(int(b.size()))] = "0123456789AJONB3 "[ate(17)];
        // The byte may be 10 or 13, which splits the line in two.
        if (chance(2)) b += char(ate(32));   // a control byte
        return b;
    }

    // A file whose structure passes the check (header, one batch, trailers
    // with their counts, every line of bank 001 and 240 characters), with
    // random field contents.
    QByteArray arquivoBemFormado()
    {
        // The loop below may add no detail at all, so an empty batch is among the files made.
        QStringList l{cnab240::headerArquivo(1), cnab240::headerLote(1, 1, chance(80) ? "03" : texto(2))};
        for (int i = 0, n = ate(25); i < n; ++i) {
            QString d = detalhe();
            // detalhe may have drawn another bank, which would break the promise that every line
            // is of bank 001.
            d.replace(0, 3, "001");
            // Index 8 + ate(232) runs from 8 to 239, so the bank, the batch and the record type in
            // the first eight characters stay as they are. The new character is printable ASCII,
            // 0x20 to 0x7E.
            if (chance(30)) d[8 + ate(232)] = QChar(0x20 + ate(0x5F));   // damage a field, never the record type
            d[7] = u'3';
            l << d;
        }
        l << cnab240::trailerLote(1, 1, 0) << cnab240::trailerArquivo(1, 1, 0);
        const char* fins[] = {"\r\n", "\n", "\r"};
        return cnab240::arquivo(cnab240::valido(l), fins[ate(3)]);
    }

    // The well-formed share is needed because random lines seldom pass the structure check, and
    // the field parsing behind it would hardly be reached.
    QByteArray arquivo()
    {
        if (chance(40)) return arquivoBemFormado();
        QByteArray out;
        // The header ends in CR LF whatever ending the other lines draw, so one file can mix
        // endings. Without a header and with no lines the file is empty.
        if (chance(70)) out += cnab240::headerArquivo(1, chance(95)).str().toLatin1() + "\r\n";
        const char* fins[] = {"\r\n", "\n", "\r"};
        const char* fim = fins[ate(3)];
        for (int i = 0, n = ate(25); i < n; ++i) out += linha() + fim;
        if (chance(10)) out.truncate(ate(int(out.size()) + 1));
        return out;
    }

private:
    std::mt19937 rng_;
};

class Fuzz : public ::testing::Test {
protected:
    Fuzz() : banco(false)
    {
        // Item i gets 8000 + i and 7000 + i. Every seventh, 7 to 56, carries 'O' where the others
        // have null, so the readers meet both kinds.
        for (int i = 1; i <= 60; ++i)
            banco.exec(QStringLiteral("insert into zelvo_fin.item_pagamento_eletronico values (%1, 1, %2, %3, %4)")
                           .arg(i)
                           .arg(8000 + i)
                           .arg(7000 + i)
                           .arg(i % 7 == 0 ? "'O'" : "null"));
        for (int i = 1; i <= 10; ++i) banco.exec(QStringLiteral("insert into zelvo_fin.item_pagamento_transferencia values (%1, 1, 10, null)").arg(i));
        // The files are random, so answers cannot be scripted for each one; the defaults serve.
        script->setAnswerDefaults(true);
        form.Edit1->setText("1");   // the bank chosen: the files' bank
    }

    // Runs one reader over the file and checks the end state.
    void confere(const Leitor& leitor, const QByteArray& conteudo, const QString& caminho, unsigned semente)
    {
        form.Edit2->setText(pasta.arquivo(caminho, conteudo));
        // Starting enabled also gives the checks below their force: a disabled button can only be
        // the work of this read.
        form.b_processa->setEnabled(true);   // as an earlier read may have left it
        QWidget* p = &form;
        std::string erro;
        bool silencio = false;
        try {
            leitor.rotina(&p);
        } catch (const platform::ui::SilentAbort&) {
            silencio = true;
        } catch (const std::exception& e) {
            erro = e.what();
            // Setting FUZZ_DUMP prints the messages, for looking over their wording by eye.
            if (getenv("FUZZ_DUMP")) std::fprintf(stderr, "%s\n", e.what());
        }
        const std::string onde = leitor.nome + std::string(" seed ") + std::to_string(semente);
        platform::db::Query& q = *form.Q_Retorno;
        // A failed ASSERT leaves only this function, so the callers test HasFatalFailure after
        // each call.
        ASSERT_EQ(q.state(), platform::db::Query::State::Browse) << onde;
        if (silencio) {
            EXPECT_FALSE(form.b_processa->isEnabled()) << onde;
            // A silent stop must leave no rows, while a read stopped by an error may keep those
            // finished before the bad line.
            EXPECT_EQ(q.recordCount(), 0) << onde;
            ++silencios;
        } else if (!erro.empty()) {
            EXPECT_FALSE(form.b_processa->isEnabled()) << onde << ": " << erro;
            const QString msg = QString::fromStdString(erro);
            EXPECT_TRUE(msg.startsWith("Arquivo retorno \"" + form.Edit2->text() + "\"")) << onde << ": " << erro;
            static const QRegularExpression linha(QStringLiteral("^Arquivo retorno \"[^\"]*\", linha (\\d+): "));
            const auto m = linha.match(msg);
            if (m.hasMatch()) {
                ++comLinha;
            } else {
                // Only what concerns the whole file names no line.
                EXPECT_TRUE(msg.endsWith(": o arquivo está vazio.") || msg.contains(" sem o trailer de arquivo (registro 9)") ||
                            msg.contains(" sem trailer de lote (registro 5)"))
                    << onde << ": " << erro;
            }
            ++erros;
        } else {
            EXPECT_TRUE(form.b_processa->isEnabled()) << onde;
            ++completas;
        }
        // Every row that stays is whole.
        for (q.first(); !q.eof(); q.next()) {
            EXPECT_GT(q.fieldByName("ID").asInteger(), 0) << onde;
            const QString tipo = q.fieldByName("TIPO").asString();
            EXPECT_TRUE(tipo == "D" || tipo == "T") << onde;
            EXPECT_FALSE(q.fieldByName("CODIGO_BANCO").isNull()) << onde;
            linhasPostadas++;
        }
    }

    // Members are destroyed in reverse order, so the form goes before the folder and the database
    // it was reading from.
    teste::BancoTeste banco;
    teste::Pasta pasta;
    TF_Processar_Retorno form;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
    // Each test gets a new fixture, so the counts start at 0 and add up over its readers and
    // files. comLinha counts a part of erros.
    int erros = 0, comLinha = 0, completas = 0, silencios = 0, linhasPostadas = 0;
};

}  // namespace

TEST_F(Fuzz, RandomFilesToEveryReader)
{
    int linhas = 0;
    for (const Leitor& leitor : leitores) {
        for (unsigned semente = 1; semente <= 250; ++semente) {
            // A new generator for each pair of reader and seed gives every reader the same 250
            // files, so one failing seed can be compared across readers.
            Gerador g(semente);
            const QByteArray conteudo = g.arquivo();
            // A CR LF ending counts twice here, so the 4000 below is a number of line-end bytes
            // rather than of lines.
            linhas += int(conteudo.count('\n') + conteudo.count('\r'));
            confere(leitor, conteudo, QStringLiteral("fuzz.ret"), semente);
            if (HasFatalFailure()) return;
        }
    }
    // The mix reached every outcome.
    EXPECT_GT(linhas, 4000);
    EXPECT_GT(completas, 50);
    EXPECT_GT(comLinha, 100);
    EXPECT_GT(linhasPostadas, 100);
    // The silent ends come from the headers built with the flag false, about one in twenty, which
    // mark a remittance.
    EXPECT_GT(silencios, 0);
}

TEST_F(Fuzz, AGoodFileCutAtEveryPlace)
{
    QStringList l{cnab240::headerArquivo(1), cnab240::headerLote(1, 1, "03")};
    // Items 1 to 6 are all open, since the first one marked 'O' is 7, so the uncut file has
    // nothing to skip.
    for (int i = 1; i <= 6; ++i) {
        cnab240::PagamentoA a;
        a.chave = "D" + QString::number(i);
        a.centavos = 1000 * i;
        l << cnab240::segmentoA(a) << cnab240::segmentoB(a);
    }
    // The batch has 12 details plus its header and trailer, 14 lines; the file's own two make 16.
    l << cnab240::trailerLote(1, 1, 14) << cnab240::trailerArquivo(1, 1, 16);
    const QByteArray inteiro = cnab240::arquivo(l);
    for (const Leitor& leitor : leitores) {
        // Starts with the empty file. As 7 does not divide the 240 characters of a line, the cuts
        // fall in different columns from line to line.
        for (int corte = 0; corte <= inteiro.size(); corte += 7) {
            // The length of the cut goes in as the seed, so a failure reading "seed 700" means the
            // first 700 bytes.
            confere(leitor, inteiro.left(corte), QStringLiteral("cortado.ret"), unsigned(corte));
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(erros, 0);
    EXPECT_GT(completas, 0);
}
