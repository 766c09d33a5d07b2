/*
 * Supplies what a slip print needs: the select of the titles, a query loaded with it, a printer
 * set to the page, and the next bank number. The titles are not passed as arguments but read from
 * zelvo.clausula_in, so their rows must be there before the query is opened. The query is handed
 * over unopened, with its parameter still to be set.
 */
#include "host/objects/boletos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "platform/db/query.h"

namespace host {

QString sqlBoletos()
{
    // mora is the daily interest as a fraction of the amount: 2.00 a day on 1000.00 gives 0.002,
    // and the case keeps a zero amount from dividing. The coalesce calls matter because one null
    // operand would turn the whole joined text null. A title without a client or collection kind
    // drops out; one without a company stays, with a null cnpj.
    return QStringLiteral(
        "select /*PRG# 4485*/ cast(:numero_primeiro_boleto as integer) numero_primeiro_boleto,\n"
        " tr.sequencial_titulo_receber, tr.data_vencimento, tr.data_emissao, tr.numero_titulo, tr.valor,\n"
        " tr.desconto valor_desconto, tr.data_desconto, tr.mora_diaria,\n"
        " case when tr.valor > 0 then tr.mora_diaria / tr.valor else 0 end mora,\n"
        " emp.cgc cnpj,\n"
        " coalesce(cli.razao_social, '') || ' - ' || coalesce(cli.cgc, '') nome_cgc_cliente,\n"
        " cli.razao_social, cli.cgc cnpj_cliente,\n"
        " coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') endereco, cli.bairro, cli.cep, cli.cidade, cli.uf,\n"
        " cli.codigo_cliente || '/' || coalesce(cast(tr.codigo_representante as varchar(10)), '') codigo_cliente_representante,\n"
        " cli.codigo_cliente, tr.codigo_representante,\n"
        " ec.valor_minimo_boleto, ec.taxa_adicional, ec.observacao observacao_especie\n"
        "from zelvo_fin.titulo_receber tr\n"
        "join zelvo_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente\n"
        "join zelvo_fin.especie_cobranca ec on ec.id_especie_cobranca = tr.id_especie_cobranca\n"
        "left join zelvo_fis.empresa emp on emp.codigo_empresa = tr.codigo_empresa\n"
        "where tr.sequencial_titulo_receber in (select numero from zelvo.clausula_in where chave = %1)\n"
        "order by tr.sequencial_titulo_receber").arg(kChaveBoletos);
}

std::unique_ptr<platform::db::Query> criarConsultaBoletos(QObject* parent, const QString& databaseName)
{
    // When a parent is given, both it and the returned pointer own the query, so the pointer must
    // be dropped or released before the parent is destroyed.
    auto q = std::make_unique<platform::db::Query>(parent, databaseName);
    q->setObjectName(QStringLiteral("Q_Impressao_Boleto"));
    q->setSql(sqlBoletos());
    return q;
}

std::unique_ptr<platform::textprint::TextPrinter> criarImpressora(const platform::textprint::Destino& destino,
                                                                  QObject* parent)
{
    auto p = std::make_unique<platform::textprint::TextPrinter>(parent);
    p->setObjectName(QStringLiteral("RDprint"));
    p->setTamanhoQteLinhas(66);
    p->setTamanhoQteColunas(80);
    p->setFonteTamanhoPadrao(platform::textprint::Fonte::S10cpp);
    p->setTamanhoQteLPP(platform::textprint::LinhasPorPolegada::Seis);
    p->setDestino(destino);
    p->setTitulo(QStringLiteral("Boletos"));
    return p;
}

qlonglong proximoNumeroBoleto(const QSqlDatabase& db, qlonglong titulo)
{
    // The bank numbers are digit texts; the highest of the titles of the same
    // collection bank (and company) counts, whatever its length.
    QSqlQuery q(db);
    // t is the given title and o are the titles compared with it. The null test is spelled out
    // because null = null is not true in SQL.
    q.prepare(QStringLiteral(
        "select o.numero_titulo_banco from zelvo_fin.titulo_receber o, zelvo_fin.titulo_receber t "
        "where t.sequencial_titulo_receber = ? and o.codigo_empresa = t.codigo_empresa "
        "and (o.codigo_banco = t.codigo_banco or (o.codigo_banco is null and t.codigo_banco is null)) "
        "and o.numero_titulo_banco is not null"));
    q.bindValue(0, titulo);
    // Thrown so that a failed read is not taken for an empty one, which would give number 1.
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
    qlonglong maior = 0;
    while (q.next()) {
        bool ok = false;
        // Compared as numbers: "00099" and "100" give 101, where a text comparison could rank 99
        // higher. Texts that do not convert are skipped.
        const qlonglong n = q.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && n > maior) maior = n;
    }
    // Nothing is recorded here, so a second call gives the same number until the caller stores the
    // first.
    return maior + 1;
}

}  // namespace host
