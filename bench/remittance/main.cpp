// Remittance benchmark: a batch of N credit items in a fresh SQLite database,
// run from the accepted password to the batch recorded (items read,
// validated, written, checked, recorded) with the generic CNAB 240 writer.
// Prints the median of several runs and the time per item, beside the bare
// floor of the same work in the same run: the same rows read with one
// prepared query into plain structs and the same number of 240-byte lines
// formatted and written with a plain loop; the ratio of the two, and the
// process's peak memory.
//
//   remittance_bench [N ...] [--runs R]      (default: 1000 10000 100000, 5 runs)
//   remittance_bench --host PATH [N ...] [--runs R]
//
// With --host, the same batch is sent instead through tesouraria-host (the
// program at PATH) on a fresh demo database, as a clerk sends it: the
// payment dialog, the password form and the run, in a process of its own;
// the figures are that process's wall time, CPU time and peak memory.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/cnab240/generic.h"
#include "remittance/data/store.h"
#include "remittance/core/run.h"
#include "server/server.h"

#include <QProcess>

namespace {

// Builds a payment batch in SQLite and measures sending it, by two separate paths. The default
// path in main loads a new schema, then for each run sets the batch back to approved, runs
// RemittanceProcedure with the generic writer inside this process, and times floorRun over the
// same rows. hostRuns loads the batch into a demo database, resets it the same way and starts the
// given program through runChild. insertItems serves both paths with different key ranges. SQL
// failures are thrown as runtime_error and not caught here, while a batch that is not recorded
// ends the program with code 1.
void exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
}

// N titles of the batch, each with its modality row and its item, keys
// from firstKey + 1 up, of `suppliers` suppliers from firstSupplier on, paid
// by credit in four lots (modalities 01, 03, 05, 41) so no lot passes the
// 99 999 records a CNAB 240 lot holds.
void insertItems(QSqlDatabase& db, int n, int batch, int firstKey, int firstSupplier, int suppliers)
{
    // One transaction holds all the rows; without it SQLite would commit each INSERT on its own,
    // which makes loading large batches very slow.
    if (!db.transaction()) throw std::runtime_error("transaction");
    // The three statements are prepared once and only bound again per title, so the SQL is not
    // parsed again for each row.
    QSqlQuery t(db), m(db), i(db);
    t.prepare("INSERT INTO zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
              "data_emissao, data_vencimento, data_vencimento_original, valor) VALUES (?, 1, ?, ?, ?, ?, ?, ?)");
    m.prepare("INSERT INTO zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
              "modalidade_pagamento, finalidade_doc, tipo_documento, tipo_conta, codigo_banco_modalidade, "
              "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, "
              "digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor) "
              "VALUES (?, ?, ?, 20, '02', 'CC', 756, 341, 1234, '5', ?, '4', ?, 'J', '11.222.333/0001-81', ?)");
    i.prepare("INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
              "sequencial_titulo_pagar, id_titulo_pagar_modalidade) VALUES (?, ?, ?, ?)");
    // Dates are relative to today, so the due date lies two days ahead on whatever day the
    // benchmark runs.
    const QString issued = QDate::currentDate().addDays(-10).toString("yyyy-MM-dd");
    const QString due = QDate::currentDate().addDays(2).toString("yyyy-MM-dd");
    const char* modalities[] = {"01", "03", "05", "41"};
    for (int k = 1; k <= n; ++k) {
        // The same key identifies the title, its modality row and its item, so the joins in
        // floorRun match one to one.
        const int key = firstKey + k;
        // Values run from 10.00 to 19.96 in steps of one cent and then repeat: k = 1 gives 10.01
        // and k = 997 gives 10.00 again.
        const double value = 10.0 + (k % 997) / 100.0;
        t.addBindValue(key);
        // With firstSupplier 1 and four suppliers, k = 3 gives supplier 4 and k = 4 gives supplier
        // 1. The codes from firstSupplier up to firstSupplier + suppliers - 1 must exist in the
        // supplier table.
        t.addBindValue(firstSupplier + k % suppliers);
        t.addBindValue(QStringLiteral("NF-%1").arg(k));
        t.addBindValue(issued);
        t.addBindValue(due);
        t.addBindValue(due);
        t.addBindValue(value);
        m.addBindValue(key);
        m.addBindValue(key);
        // The remainder starts at 1, so the first title gets 03 and the fourth 01. With 100000
        // titles each modality receives 25000.
        m.addBindValue(QString::fromLatin1(modalities[k % 4]));
        m.addBindValue(QString::number(10000 + k));
        m.addBindValue(QStringLiteral("FAVORECIDO %1 LTDA").arg(k));
        m.addBindValue(value);
        i.addBindValue(key);
        i.addBindValue(batch);
        i.addBindValue(key);
        i.addBindValue(key);
        // The title goes in before the modality row and the item that refer to it; the first
        // failure skips the remaining inserts and leaves the transaction uncommitted.
        if (!t.exec() || !m.exec() || !i.exec()) throw std::runtime_error("insert");
    }
    if (!db.commit()) throw std::runtime_error("commit");
}

// The batch: one company, one account, N titles of four suppliers.
void load(QSqlDatabase& db, const QString& folder, int n)
{
    exec(db, "INSERT INTO zelvo_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, endereco, numero, cidade, uf, cep) "
             "VALUES (1, 'EMPRESA DE TESTE LTDA', 'J', '12.345.678/0001-95', 'RUA A', '1', 'SÃO PAULO', 'SP', '01001-000')");
    // Bank 756 is the paying bank and carries the layout settings; bank 341, added next, is only
    // the payees' bank and needs no more than a name.
    exec(db, "INSERT INTO zelvo_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor, "
             "versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor) "
             "VALUES (756, 'BANCO COOPERATIVO', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240', '089', '01600')");
    exec(db, "INSERT INTO zelvo_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')");
    exec(db, "INSERT INTO zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito) VALUES (1, 756, '3001', '7')");
    exec(db, "INSERT INTO zelvo_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, "
             "digito, cnpj_empresa, codigo_convenio_pagfor) VALUES (1, 1, 1, '123456', '9', '12.345.678/0001-95', '123')");
    exec(db, "INSERT INTO zelvo_fin.historico_bancario VALUES (1, 'PAGAMENTO')");
    exec(db, "INSERT INTO zelvo_fin.tipo_baixa VALUES (1, 'REMESSA')");
    exec(db, "INSERT INTO zelvo_fin.especie_movimento VALUES ('PGE', 'PAGAMENTO', 'D')");
    // This row directs the remittance file into the folder that main empties before each run.
    exec(db, "INSERT INTO zelvo_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, codigo_banco, "
             "codigo_historico_bancario, codigo_tipo_baixa, codigo_especie_movimento, diretorio_arquivo_remessa) "
             "VALUES (1, 756, 1, 1, 'PGE', '" + folder + "/')");
    // Codes 1 to 4 must match the first supplier and supplier count passed to insertItems below.
    for (int s = 1; s <= 4; ++s)
        exec(db, QStringLiteral("INSERT INTO zelvo_mat.fornecedor (codigo_fornecedor, tipo_pessoa, razao_social, endereco, "
                                "numero, bairro, cidade, uf, cep, cgc) VALUES (%1, 'J', 'FORNECEDOR %1 LTDA', 'AV. B', '%1', "
                                "'CENTRO', 'CAMPINAS', 'SP', '13010-000', '11.222.333/0001-81')")
                     .arg(s));
    // Batch 1 starts in situation A, the state main restores before each run; floorRun reads this
    // same number.
    exec(db, QStringLiteral("INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
                            "sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento) "
                            "VALUES (1, 1, 1, '%1', 'BENCH', '%2', 'A', 'E', 1)")
                 .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                      QDate::currentDate().addDays(2).toString("yyyy-MM-dd")));
    insertItems(db, n, 1, 0, 1, 4);
}

// Declared ahead because floorRun uses it before its definition.
double cpuMs();

// The floor: what any program must do for the same file.
struct PlainItem {
    qint64 item = 0;
    // Text is held as Latin-1, one byte per character, so that a byte count equals a column count
    // in the fixed-width lines.
    QByteArray modalidade, favorecido, banco, agencia, conta, digito, documento, numeroTitulo, endereco, cidade, uf, cep;
    double valor = 0;
    QDate vencimento;
};

// start and end are columns counted from 1, both included. left tells where the padding goes, so
// true aligns the value to the right: "1234" in columns 24 to 28 with '0' becomes "01234". A
// longer value keeps its first bytes and loses the rest, so a neighbouring field is never
// overwritten.
void put(char* line, int start, int end, const QByteArray& v, char pad, bool left)
{
    const int w = end - start + 1;
    const int n = std::min<int>(w, int(v.size()));
    char* p = line + start - 1;
    if (left) {
        std::memset(p, pad, size_t(w - n));
        std::memcpy(p + (w - n), v.constData(), size_t(n));
    } else {
        std::memcpy(p, v.constData(), size_t(n));
        std::memset(p + n, pad, size_t(w - n));
    }
}
// Fills the columns from the last to the first, one decimal digit at a time, with zeros in front:
// 2 in columns 9 to 13 gives "00002". Digits that do not fit are dropped from the high end, and v
// must not be negative.
void putNumber(char* line, int start, int end, qint64 v)
{
    char* p = line + end - 1;
    for (int k = end; k >= start; --k, --p, v /= 10) *p = char('0' + v % 10);
}

// The CPU time returned covers the query, the formatting, the writing and the removal of the file.
// lines receives two per item.
double floorRun(QSqlDatabase& db, const QString& folder, int& lines)
{
    const double t0 = cpuMs();
    QSqlQuery q(db);
    // Rows are read once in order, so the query need not keep earlier ones for going back.
    q.setForwardOnly(true);
    // The loop below reads the columns by position, 0 to 14, so a change to this list must be made
    // there too.
    q.prepare("SELECT i.sequencial_item_pagamento, m.modalidade_pagamento, m.razao_social_favorecido, "
              "m.codigo_banco_fornecedor, m.codigo_agencia_fornecedor, m.conta_corrente_fornecedor, "
              "m.digito_conta_fornecedor, m.cnpj_cpf_favorecido, m.valor, t.numero_titulo, t.data_vencimento, "
              "f.endereco, f.cidade, f.uf, f.cep "
              "FROM zelvo_fin.item_pagamento_eletronico i "
              "JOIN zelvo_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar "
              "JOIN zelvo_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade "
              "JOIN zelvo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
              "WHERE i.sequencial_pagamento = ? ORDER BY i.sequencial_item_pagamento");
    q.addBindValue(1);
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
    std::vector<PlainItem> items;
    while (q.next()) {
        PlainItem it;
        it.item = q.value(0).toLongLong();
        it.modalidade = q.value(1).toString().toLatin1();
        it.favorecido = q.value(2).toString().toLatin1();
        it.banco = q.value(3).toString().toLatin1();
        it.agencia = q.value(4).toString().toLatin1();
        it.conta = q.value(5).toString().toLatin1();
        it.digito = q.value(6).toString().toLatin1();
        it.documento = q.value(7).toString().toLatin1();
        it.valor = q.value(8).toDouble();
        it.numeroTitulo = q.value(9).toString().toLatin1();
        // The first ten characters hold the ISO date; cutting there drops a time part if the
        // column has one.
        it.vencimento = QDate::fromString(q.value(10).toString().left(10), Qt::ISODate);
        it.endereco = q.value(11).toString().toLatin1();
        it.cidade = q.value(12).toString().toLatin1();
        it.uf = q.value(13).toString().toLatin1();
        it.cep = q.value(14).toString().toLatin1();
        items.push_back(std::move(it));
    }
    FILE* f = std::fopen(QFile::encodeName(folder + "/FLOOR.REM").constData(), "wb");
    if (!f) throw std::runtime_error("floor file");
    // 240 columns plus CR and LF. The line ends are set once and survive because the loop clears
    // only the first 240 bytes; there is no terminating null, so fwrite is given the length.
    char line[242];
    line[240] = '\r';
    line[241] = '\n';
    lines = 0;
    int seq = 0;
    for (const PlainItem& it : items) {
        std::memset(line, ' ', 240);
        putNumber(line, 1, 3, 756);
        putNumber(line, 4, 7, 1);
        // Direct indexes count from 0 while put and putNumber count from 1, so line[7] is column 8
        // and line[13] is column 14.
        line[7] = '3';
        // The counter runs on over both lines of an item. The field has five digits, so the second
        // line of item 50000, number 100000, is written as 00000.
        putNumber(line, 9, 13, ++seq);
        line[13] = 'A';
        put(line, 18, 20, "018", '0', true);
        put(line, 21, 23, it.banco, '0', true);
        put(line, 24, 28, it.agencia, '0', true);
        put(line, 30, 41, it.conta, '0', true);
        put(line, 42, 42, it.digito, ' ', false);
        put(line, 44, 73, it.favorecido, ' ', false);
        putNumber(line, 74, 93, it.item);
        putNumber(line, 94, 101, 20240318);
        put(line, 102, 104, "BRL", ' ', false);
        // Rounding, not truncation, turns the double into cents, because a product such as 10.01 *
        // 100 may fall just under 1001.
        putNumber(line, 120, 134, qRound64(it.valor * 100));
        put(line, 218, 224, it.modalidade, '0', true);
        std::fwrite(line, 1, 242, f);
        std::memset(line, ' ', 240);
        putNumber(line, 1, 3, 756);
        putNumber(line, 4, 7, 1);
        line[7] = '3';
        putNumber(line, 9, 13, ++seq);
        line[13] = 'B';
        put(line, 19, 32, it.documento, '0', true);
        put(line, 33, 62, it.endereco, ' ', false);
        put(line, 98, 117, it.cidade, ' ', false);
        put(line, 118, 125, it.cep, '0', true);
        put(line, 126, 127, it.uf, ' ', false);
        // The date is packed as year, month, day: 2030, 3 and 5 give 20300305. An invalid date
        // gives eight zeros.
        putNumber(line, 128, 135, it.vencimento.isValid() ? it.vencimento.year() * 10000 + it.vencimento.month() * 100 + it.vencimento.day() : 0);
        putNumber(line, 136, 150, qRound64(it.valor * 100));
        put(line, 151, 240, it.numeroTitulo, ' ', false);
        std::fwrite(line, 1, 242, f);
        lines += 2;
    }
    std::fclose(f);
    QFile::remove(folder + "/FLOOR.REM");
    return cpuMs() - t0;
}

// Linux reports this in kilobytes. It is the highest value since the process began and never
// falls, so the figure of a later size includes the peaks of the sizes before it.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Stands in for the user: messages are collected instead of shown, and no other file is chosen.
// main prints the collected texts when the batch is not recorded, as they may tell why.
struct QuietUi : remittance::RunUi {
    QStringList shown;
    void message(Kind, const QString& text) override { shown << text; }
    std::optional<QString> chooseOtherFile(const QString&, const QString&) override { return std::nullopt; }
    void showLogReport(const remittance::LogReport&) override {}
};

// CPU time of the process, which a busy shared machine disturbs less than
// the wall clock.
double cpuMs()
{
    // This clock adds up the CPU time of all threads of the process, so a single reading means
    // little; callers subtract two.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Sorts its own copy and averages the middle two for an even count. v must hold at least one
// value.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}


// The batch of the host run, in the demo database: batch 900001 on the
// demo's paying account of bank 756, titles from key 1,000,000 up, of the
// demo's two suppliers.
constexpr int kHostBatch = 900001;

void loadIntoDemo(QSqlDatabase& db, int n)
{
    // The number fills both places marked %1, so the batch key and its payment number are equal;
    // the two dates then take %2 and %3.
    exec(db, QStringLiteral("INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
                            "sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento) "
                            "VALUES (%1, 1, 4001, '%2', 'TESOURARIA', '%3', 'A', 'E', %1)")
                 .arg(kHostBatch)
                 .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                      QDate::currentDate().addDays(2).toString("yyyy-MM-dd")));
    // Keys begin at 1000001, and the titles alternate between suppliers 4002 and 4001.
    insertItems(db, n, kHostBatch, 1000000, 4001, 2);
}

struct ChildRun {
    // The raw wait status, not an exit code; it has to be read with WIFEXITED and WEXITSTATUS.
    int status = -1;
    double wallMs = 0, cpuMs = 0, peakMb = 0;
};

// Runs the program to its end with its output to /dev/null; its own
// resource use, as wait4 reports it.
ChildRun runChild(const QString& program, const QStringList& args)
{
    // bytes owns the argument text that argv points into, so it is filled completely before the
    // pointers are taken and must live until execv.
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString& a : args) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    QElapsedTimer clock;
    // Started before fork, so the wall time includes creating the process and loading the program.
    clock.start();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        if (std::FILE* null = std::freopen("/dev/null", "w", stdout)) (void)null;
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves without the parent's exit handlers or
        // buffered output running a second time in the child; hostRuns sees 127 as a failure.
        _exit(127);
    }
    ChildRun r;
    rusage u{};
    if (wait4(pid, &r.status, 0, &u) != pid) throw std::runtime_error("wait4");
    r.wallMs = double(clock.nsecsElapsed()) / 1e6;
    // User and system time are added, with seconds and microseconds both brought to milliseconds.
    r.cpuMs = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    r.peakMb = double(u.ru_maxrss) / 1024.0;
    return r;
}

double median(std::vector<double> v);

int hostRuns(QTextStream& out, const QString& host, const std::vector<int>& sizes, int runs)
{
    out << "pelo tesouraria-host (send):\n"
           "itens      mediana (ms)   por item (µs)   CPU (ms)   CPU por item (µs)   pico (MB)   execuções\n";
    for (int n : sizes) {
        // Each size gets its own demo database, so rows of a smaller batch do not slow down a
        // larger one; the folder goes when the iteration ends.
        QTemporaryDir dir;
        const QString data = dir.filePath("demo-db");
        server::initDemo(data);
        {
            // The inner block destroys the handle before removeDatabase is called, as Qt requires
            // that no handle to the connection is still in use.
            QSqlDatabase db = server::openDatabase(data, "bench-host");
            loadIntoDemo(db, n);
            db.close();
        }
        QSqlDatabase::removeDatabase("bench-host");
        const QString files = data + "/remessa/756";
        std::vector<double> wall, cpu, peak;
        for (int r = 0; r < runs; ++r) {
            {
                QSqlDatabase db = server::openDatabase(data, "bench-host");
                // A completed run changes the batch, so it is put back to approved with no file
                // name, and its record of the sent file is deleted. Without this the next run
                // would not start from the same state.
                exec(db, QStringLiteral("UPDATE zelvo_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL "
                                        "WHERE sequencial_pagamento = %1").arg(kHostBatch));
                exec(db, QStringLiteral("DELETE FROM zelvo_fin.arquivo_remessa_envio WHERE sequencial_pagamento = %1").arg(kHostBatch));
                // The connection is closed before the child process opens the same database files.
                db.close();
            }
            QSqlDatabase::removeDatabase("bench-host");
            // Hidden files are listed too, so that nothing left in the folder by one run meets the
            // next.
            for (const QString& f : QDir(files).entryList(QDir::Files | QDir::Hidden)) QFile::remove(QDir(files).filePath(f));
            const ChildRun c = runChild(host, {"--db", data, "send", "--batch", QString::number(kHostBatch), "--password",
                                               server::demoPassword()});
            // A child ended by a signal has no exit code, so WIFEXITED is tested first. One failed
            // run stops the whole benchmark, and no median is printed for that size.
            if (!WIFEXITED(c.status) || WEXITSTATUS(c.status) != 0) {
                out << "o tesouraria-host não registrou o lote (saída " << WEXITSTATUS(c.status) << ")\n";
                return 1;
            }
            wall.push_back(c.wallMs);
            cpu.push_back(c.cpuMs);
            peak.push_back(c.peakMb);
        }
        // Medians are in milliseconds; multiplying by 1000 and dividing by n gives microseconds
        // per item, so 250 ms for 1000 items is 250.
        const double w = median(wall), c = median(cpu);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6   %7\n")
                   .arg(n, 8)
                   .arg(w, 14, 'f', 1)
                   .arg(w * 1000.0 / n, 15, 'f', 2)
                   .arg(c, 10, 'f', 1)
                   .arg(c * 1000.0 / n, 19, 'f', 2)
                   .arg(median(peak), 11, 'f', 1)
                   .arg(runs);
        // Shows the row at once, as the next size may take long.
        out.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    std::vector<int> sizes;
    int runs = 5;
    QString host;
    const QStringList args = app.arguments().mid(1);
    for (int a = 0; a < args.size(); ++a) {
        if (args[a] == "--runs" && a + 1 < args.size()) runs = args[++a].toInt();
        else if (args[a] == "--host" && a + 1 < args.size()) host = args[++a];
        else sizes.push_back(args[a].toInt());
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000};
    if (!host.isEmpty()) return hostRuns(out, host, sizes, runs);

    out << "itens      mediana (ms)   por item (µs)   CPU (ms)   CPU por item (µs)   piso CPU (ms)   razão   pico (MB)   execuções\n";
    for (int n : sizes) {
        QTemporaryDir dir;
        const QString data = dir.filePath("dados"), files = dir.filePath("remessa");
        QDir().mkpath(data);
        QDir().mkpath(files);
        server::initSchema(data);
        QSqlDatabase db = server::openDatabase(data, "bench");
        load(db, files, n);
        platform::db::Database base("Data_Base");
        // The queries and the store below are given no database of their own, so the open
        // connection is handed to base under its name before they are created.
        base.adoptHandle({QStringLiteral("bench")});

        std::vector<double> ms, cpu, floorCpu;
        for (int r = 0; r < runs; ++r) {
            // Back to approved, no file: the state every run starts from.
            exec(db, "UPDATE zelvo_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL");
            for (const QString& f : QDir(files).entryList(QDir::Files | QDir::Hidden)) QFile::remove(QDir(files).filePath(f));

            // The dialog's two rows: the batch and its account's parameters.
            platform::db::Query qPagamento, qParametro;
            qPagamento.setSqlLines(remittance::data::batchListSql());
            // Asks for situation A, so the batch must have been set back before this query is
            // opened.
            qPagamento.paramByName("situacao").setString("A");
            qPagamento.open();
            qParametro.setSqlLines(remittance::data::parameterSql());
            qParametro.paramByName("SEQUENCIAL_CONTA_CORRENTE").setInteger(1);
            qParametro.open();

            // The two queries are already open here, so their SQL is not timed; turning their rows
            // into batch and parameters is.
            QElapsedTimer clock;
            clock.start();
            const double cpu0 = cpuMs();
            const remittance::Row batch = remittance::data::batchFrom(qPagamento);
            const auto parameters = remittance::data::parametersFrom(qParametro);
            remittance::data::DatabaseStore store;
            QuietUi ui;
            remittance::cnab240::GenericWriter writer;
            remittance::RemittanceProcedure procedure(store, ui);
            const remittance::Outcome outcome = procedure.run(writer, batch, parameters);
            // Both times are taken before floorRun starts, which keeps the floor's work out of the
            // figures of the run.
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            cpu.push_back(cpuMs() - cpu0);
            int floorLines = 0;
            // The floor is measured in the same round as the run, so both meet similar conditions.
            // It reads rows the run has just used, in the same process and over the same
            // connection.
            floorCpu.push_back(floorRun(db, files, floorLines));
            if (outcome != remittance::Outcome::Recorded) {
                out << "a execução não registrou o lote: " << ui.shown.join(" | ") << "\n";
                return 1;
            }
        }
        // The printed ratio divides the CPU medians, not the wall times: 300 ms against a floor of
        // 100 ms shows 3.0. A floor of zero prints 0.0 instead of dividing.
        const double med = median(ms), medCpu = median(cpu), medFloor = median(floorCpu);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8   %9\n")
                   .arg(n, 8)
                   .arg(med, 14, 'f', 1)
                   .arg(med * 1000.0 / n, 15, 'f', 2)
                   .arg(medCpu, 10, 'f', 1)
                   .arg(medCpu * 1000.0 / n, 19, 'f', 2)
                   .arg(medFloor, 15, 'f', 1)
                   .arg(medFloor > 0 ? medCpu / medFloor : 0.0, 7, 'f', 1)
                   .arg(double(peakKb()) / 1024.0, 11, 'f', 1)
                   .arg(runs);
        out.flush();
        // The order matters: base lets go of the connection, it is closed, and db is replaced by
        // an empty handle so that none is left when removeDatabase runs. The name "bench" is then
        // free for the next size.
        base.detach();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("bench");
    }
    return 0;
}
