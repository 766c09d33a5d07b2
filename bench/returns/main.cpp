// Time to read a CNAB 240 return of N lines whose payments all exist in a
// fresh SQLite database, through the host's return-processing form and the
// generic reader. Prints the median of several runs and the time per line,
// beside the bare floor of the same work in the same run: the file read line
// by line with stdio and the same lookup (one prepared statement) for every
// payment line, its answer kept in a plain struct; the ratio of the two (CPU
// time), and the process's peak memory.
//
//   bench_returns [runs]        (default 5; N = 1,000, 10,000, 100,000)
//   bench_returns --gravar ARQUIVO N BANCO   (only writes such a return)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tests/returns/support/cnab240_linhas.h"

namespace {

void exec(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in: " + sql).toStdString());
}

// N lines: file header, batch header, A/B pairs, batch trailer, file trailer.
QByteArray retorno(int linhas, int& pagamentos, int banco = 1)
{
    QStringList l{cnab240::headerArquivo(banco), cnab240::headerLote(banco, 1, "03")};
    pagamentos = 0;
    while (l.size() < linhas - 2) {
        cnab240::PagamentoA a;
        a.banco = banco;
        a.sequencia = int(l.size());
        a.chave = "D" + QString::number(++pagamentos);
        a.centavos = 1000 + pagamentos;
        a.ocorrencias = pagamentos % 10 == 0 ? "BW" : (pagamentos % 7 == 0 ? "BD" : "00");
        l << cnab240::segmentoA(a);
        if (l.size() < linhas - 2) l << cnab240::segmentoB(a);
    }
    l << cnab240::trailerLote(banco, 1, int(l.size())) << cnab240::trailerArquivo(banco, 1, int(l.size()) + 1);
    return cnab240::arquivo(l);
}

// CPU time of the process, which a busy shared machine disturbs less than
// the wall clock.
double cpuS()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double picoMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The floor: what any program must do for the same file.
struct Achado {
    qint64 item = 0, titulo = 0, modalidade = 0, centavos = 0;
    char ocorrencias[11] = {};
};

double piso(QSqlDatabase c, const QString& caminho, int& achados)
{
    const double t0 = cpuS();
    QSqlQuery q(c);
    q.setForwardOnly(true);
    q.prepare("select 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade "
              "from zelvo_fin.item_pagamento_eletronico where sequencial_item_pagamento = ? "
              "and (retorno <> 'O' or retorno is null)");
    FILE* f = std::fopen(QFile::encodeName(caminho).constData(), "rb");
    if (!f) throw std::runtime_error("piso: arquivo");
    std::vector<Achado> linhas;
    char l[512];
    while (std::fgets(l, sizeof l, f)) {
        if (std::strlen(l) < 240 || l[7] != '3' || l[13] != 'A') continue;
        qint64 chave = 0, centavos = 0;
        for (int i = 73; i < 93; ++i)
            if (l[i] >= '0' && l[i] <= '9') chave = chave * 10 + (l[i] - '0');
        for (int i = 162; i < 177; ++i) centavos = centavos * 10 + (l[i] - '0');
        q.bindValue(0, chave);
        if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
        if (q.next()) {
            Achado a;
            a.item = chave;
            a.titulo = q.value(1).toLongLong();
            a.modalidade = q.value(2).toLongLong();
            a.centavos = centavos;
            std::memcpy(a.ocorrencias, l + 230, 10);
            linhas.push_back(a);
        }
        q.finish();
    }
    std::fclose(f);
    achados = int(linhas.size());
    return cpuS() - t0;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --gravar ARQUIVO N BANCO: only writes the return of N lines (payments
    // D1, D2, ...) of that bank, to read it through the host.
    if (argc == 5 && std::strcmp(argv[1], "--gravar") == 0) {
        int pagamentos = 0;
        const QByteArray conteudo = retorno(std::max(5, atoi(argv[3])), pagamentos, atoi(argv[4]));
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) return 1;
        std::printf("%d pagamentos\n", pagamentos);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("%10s %10s %12s %14s %10s %14s %10s %7s %10s\n", "linhas", "achadas", "mediana (s)", "por linha (us)",
                "CPU (s)", "CPU linha (us)", "piso (s)", "razão", "pico (MB)");
    for (int n : {1000, 10000, 100000}) {
        QTemporaryDir dir;
        platform::db::Database db(QStringLiteral("Data_Base"));
        db.setParams({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=") + dir.path()});
        db.open();
        QSqlDatabase c = db.connection();
        exec(c, QStringLiteral("attach database '%1/zelvo_fin.db' as zelvo_fin").arg(dir.path()));
        exec(c, "create table zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento bigint not null primary key, "
                "sequencial_pagamento bigint not null, sequencial_titulo_pagar bigint not null, "
                "id_titulo_pagar_modalidade bigint not null, retorno varchar(1))");
        exec(c, "create table zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf bigint not null primary key, retorno varchar(1))");
        int pagamentos = 0;
        const QByteArray conteudo = retorno(n, pagamentos);
        {
            c.transaction();
            QSqlQuery ins(c);
            ins.prepare("insert into zelvo_fin.item_pagamento_eletronico values (?, 1, ?, ?, null)");
            for (int i = 1; i <= pagamentos; ++i) {
                ins.bindValue(0, i);
                ins.bindValue(1, 500000 + i);
                ins.bindValue(2, 700000 + i);
                if (!ins.exec()) throw std::runtime_error(ins.lastError().text().toStdString());
            }
            c.commit();
        }
        QFile f(dir.filePath("retorno.ret"));
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) return 1;
        f.close();

        std::vector<double> tempos, cpus, pisos;
        int linhasOk = 0, achados = 0;
        for (int r = 0; r < (n >= 100000 ? std::max(3, runs / 2 + 1) : runs); ++r) {
            TF_Processar_Retorno form(QStringLiteral("Data_Base"));
            form.Edit2->setText(f.fileName());
            QWidget* p = &form;
            QElapsedTimer t;
            t.start();
            const double c0 = cpuS();
            ProcessarRetornoCNAB240(&p);
            cpus.push_back(cpuS() - c0);
            tempos.push_back(double(t.nsecsElapsed()) / 1e9);
            linhasOk = form.Q_Retorno->recordCount();
            pisos.push_back(piso(c, f.fileName(), achados));
        }
        if (achados != linhasOk) std::printf("o piso achou %d pagamentos, a leitura %d\n", achados, linhasOk);
        const double m = mediana(tempos), mc = mediana(cpus), mp = mediana(pisos);
        std::printf("%10d %10d %12.3f %14.2f %10.3f %14.2f %10.3f %7.1f %10.1f\n", n, linhasOk, m, m / n * 1e6, mc, mc / n * 1e6,
                    mp, mp > 0 ? mc / mp : 0.0, picoMb());
        std::fflush(stdout);
    }
    return 0;
}
