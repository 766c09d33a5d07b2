// Time to read a CNAB 240 return of N lines whose payments all exist in a
// fresh SQLite database, through the host's return-processing form and the
// generic reader. Prints the median of several runs and the time per line.
//
//   bench_returns [runs]        (default 5; N = 1,000, 10,000, 100,000)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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
QByteArray retorno(int linhas, int& pagamentos)
{
    QStringList l{cnab240::headerArquivo(1), cnab240::headerLote(1, 1, "03")};
    pagamentos = 0;
    while (l.size() < linhas - 2) {
        cnab240::PagamentoA a;
        a.sequencia = int(l.size());
        a.chave = "D" + QString::number(++pagamentos);
        a.centavos = 1000 + pagamentos;
        a.ocorrencias = pagamentos % 10 == 0 ? "BW" : (pagamentos % 7 == 0 ? "BD" : "00");
        l << cnab240::segmentoA(a);
        if (l.size() < linhas - 2) l << cnab240::segmentoB(a);
    }
    l << cnab240::trailerLote(1, 1, int(l.size())) << cnab240::trailerArquivo(1, 1, int(l.size()) + 1);
    return cnab240::arquivo(l);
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
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("%10s %10s %12s %14s\n", "linhas", "achadas", "mediana (s)", "por linha (us)");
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

        std::vector<double> tempos;
        int linhasOk = 0;
        for (int r = 0; r < (n >= 100000 ? std::max(3, runs / 2 + 1) : runs); ++r) {
            TF_Processar_Retorno form(QStringLiteral("Data_Base"));
            form.Edit2->setText(f.fileName());
            QWidget* p = &form;
            QElapsedTimer t;
            t.start();
            ProcessarRetornoCNAB240(&p);
            tempos.push_back(double(t.nsecsElapsed()) / 1e9);
            linhasOk = form.Q_Retorno->recordCount();
        }
        const double m = mediana(tempos);
        std::printf("%10d %10d %12.3f %14.2f\n", n, linhasOk, m, m / n * 1e6);
    }
    return 0;
}
