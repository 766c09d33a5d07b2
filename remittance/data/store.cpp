#include "remittance/data/store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <map>

#include "bridge/sessao.h"
#include "bridge/texto.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/engine/columns.h"
#include "remittance/layouts/registry.h"

namespace remittance::data {

#define C(name) QStringLiteral(name)

namespace {

QSqlDatabase connectionOf(const QString& name)
{
    platform::db::Database* d = platform::db::Database::byName(name);
    if (!d) throw platform::db::DatabaseError(("Banco de dados '" + name + "' não encontrado").toStdString());
    return d->connection();
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

QDate dateOf(const QVariant& v)
{
    if (isNull(v)) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return isoDate(v.toString());
}

QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString ymd(const QVariant& v)
{
    const QDate d = dateOf(v);
    return yyyymmdd(d);
}

// Oracle's "a || b" with a null part taken as empty.
QString cat(std::initializer_list<QString> parts)
{
    QString s;
    for (const QString& p : parts) s += p;
    return s;
}

// A statement with the positions of its result columns, for reading many rows.
class Reader {
public:
    Reader(const QString& db, const QString& sql) : q_(connectionOf(db))
    {
        q_.setForwardOnly(true);
        q_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        if (!q_.prepare(sql)) throw platform::db::DatabaseError(q_.lastError().text().toStdString());
    }
    void bind(const QString& name, const QVariant& v) { q_.bindValue(u':' + name, v); }
    void exec()
    {
        if (!q_.exec()) throw platform::db::DatabaseError(q_.lastError().text().toStdString());
        const QSqlRecord rec = q_.record();
        for (int i = 0; i < rec.count(); ++i) index_.insert(rec.fieldName(i).toUpper(), i);
    }
    bool next() { return q_.next(); }
    QVariant operator[](const char* column) const
    {
        // Column names are literals: looked up by name once, then by address.
        auto hit = byAddress_.constFind(column);
        if (hit == byAddress_.constEnd()) {
            auto it = index_.constFind(QString::fromLatin1(column));
            if (it == index_.constEnd()) throw platform::db::DatabaseError(std::string("Field '") + column + "' not found");
            hit = byAddress_.insert(column, *it);
        }
        return q_.value(*hit);
    }
    QString text(const char* column) const { return textOf((*this)[column]); }

private:
    QSqlQuery q_;
    QHash<QString, int> index_;
    mutable QHash<const char*, int> byAddress_;
};

// Columns of the item source read as the table gives them.
const char* const kModalityColumns[] = {
    "DIGITO_CODIGO_BARRA", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "VALOR_DOCUMENTO", "CARTEIRA",
    "FATOR_VENCIMENTO", "NOSSO_NUMERO", "INSTRUCAO", "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "CAMPO_LIVRE",
    "CODIGO_BANCO_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CODIGO_COMPENSACAO", "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
    "CODIGO_DIVIDA_ATIVA", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "RENAVAM", "NOVO_RENAVAM",
    "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_FILIAL", "LINHA_DIGITAVEL_BOLETO",
    "CODIGO_BARRA_BOLETO", "CODIGO_RASTREAMENTO", "CODIGO_MOTIVO_ALEGACAO", "RECONHECIMENTO_DIVIDA", "MOEDA",
    "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR",
    "CNPJ_CPF_SACADOR", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "COMP_TIPO_SERVICO", "VALOR_HONORARIO",
    "VALOR_OUTRAS_ENTIDADES", "INDICATIVO_FORMA_PAGAMENTO",
};

QString titleItemsSql(const QString& program)
{
    QString m;
    for (const char* c : kModalityColumns) m += C("M.") + QString::fromLatin1(c) + C(", ");
    return C("SELECT ") + program +
           C(" I.SEQUENCIAL_ITEM_PAGAMENTO, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA,"
             " E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA, E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,"
             " T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.DATA_EMISSAO, T.DATA_VENCIMENTO AS T_DATA_VENCIMENTO,"
             " T.DATA_DESCONTO AS T_DATA_DESCONTO, T.DATA_VENCIMENTO_ORIGINAL, T.TIPO_DESCONTO, T.DESCONTO,"
             " T.DESCONTO_DIARIO, T.DESPESAS, T.ABATIMENTO, T.MULTA, T.MORA_DIARIA, T.TAXA_BOLETO,"
             " T.VALOR AS VALOR_NOMINAL_TITULO, T.ORIGEM, T.OBSERVACAO_PAGFOR, ") +
           m +
           C("M.TIPO_DOCUMENTO, M.CODIGO_INDICE AS M_CODIGO_INDICE, M.FINALIDADE_DOC AS M_FINALIDADE_DOC,"
             " M.TIPO_CONTA AS M_TIPO_CONTA, M.CODIGO_BANCO_MODALIDADE, M.CODIGO_AGENCIA_FORNECEDOR AS M_AGENCIA,"
             " M.CONTA_CORRENTE_FORNECEDOR, M.DIGITO_CONTA_FORNECEDOR, M.RAZAO_SOCIAL_FAVORECIDO AS M_FAVORECIDO,"
             " M.TIPO_PESSOA_FAVORECIDO AS M_TIPO_PESSOA_FAVORECIDO, M.CNPJ_CPF_FAVORECIDO, M.HORA_CONSULTA_SALDO,"
             " M.VALOR AS M_VALOR, M.INSCRICAO_ESTADUAL AS M_INSCRICAO_ESTADUAL,"
             " F.CODIGO_FORNECEDOR, F.TIPO_PESSOA, F.RAZAO_SOCIAL AS F_RAZAO_SOCIAL, F.ENDERECO AS F_ENDERECO,"
             " F.NUMERO AS F_NUMERO, F.BAIRRO AS F_BAIRRO, F.CIDADE AS F_CIDADE, F.CEP AS F_CEP, F.CGC AS F_CGC,"
             " F.UF AS F_UF, F.E_MAIL AS F_E_MAIL, F.FONE AS F_FONE,"
             " PP.CODIGO AS PP_CODIGO, BF.NOME AS BF_NOME, BF.CODIGO_ISPB AS BF_CODIGO_ISPB,"
             " P.DATA_PAGAMENTO AS P_DATA_PAGAMENTO"
             " FROM ZELVO_FIN.ITEM_PAGAMENTO_ELETRONICO I"
             " JOIN ZELVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
             " JOIN ZELVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"
             " JOIN ZELVO_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
             " JOIN ZELVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
             " JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
             " LEFT JOIN ZELVO_RH.PARAMETRO_PAGAMENTO_INSS PP ON PP.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
             " LEFT JOIN ZELVO_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR"
             " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"
             " ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO");
}

QString transferItemsSql(const QString& program)
{
    return C("SELECT ") + program +
           C(" I.ID_ITEM_PAGAMENTO_TRANSF, E.CODIGO_EMPRESA, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA,"
             " E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA, I.DOCUMENTO, I.COMPLEMENTO, I.VALOR,"
             " I.MODALIDADE_PAGAMENTO, I.TIPO_DOC, I.FINALIDADE_DOC, I.TIPO_CONTA, P.DATA_PAGAMENTO, P.REMESSA_PIX,"
             " F.TIPO_PESSOA, F.RAZAO_SOCIAL AS F_RAZAO_SOCIAL, F.BAIRRO AS F_BAIRRO, F.CIDADE AS F_CIDADE,"
             " F.CEP AS F_CEP, F.CGC AS F_CGC, F.UF AS F_UF, F.CODIGO_EMPRESA AS F_CODIGO_EMPRESA,"
             " F.ENDERECO AS F_ENDERECO, F.NUMERO AS F_NUMERO,"
             " A.CODIGO_BANCO AS A_CODIGO_BANCO, A.CODIGO_AGENCIA AS A_CODIGO_AGENCIA, A.DIGITO AS A_DIGITO,"
             " C.NUMERO_CONTA AS C_NUMERO_CONTA, C.DIGITO AS C_DIGITO"
             " FROM ZELVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I"
             " JOIN ZELVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
             " JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
             " JOIN ZELVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = I.SEQUENCIAL_CONTA_DESTINO"
             " JOIN ZELVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
             " JOIN ZELVO_FIS.EMPRESA F ON F.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
             " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO"
             " ORDER BY I.ID_ITEM_PAGAMENTO_TRANSF");
}

// The last character of a trimmed account digit, and what precedes it.
QString lastOf(const QString& s) { return s.isEmpty() ? QString() : s.right(1); }

// The type of account of a title item as the item source converts it:
// CC -> 1, PP -> 2, a number as a number; another value is reported.
QVariant tipoContaOf(const QVariant& raw, const remittance::layouts::DataQuirks& bank, Row& row)
{
    if (isNull(raw)) return {};
    const QString s = raw.toString();
    if (bank.accountTypeAsIs) return s;
    const QString mapped = s == u"CC" ? C("1") : s == u"PP" ? C("2") : s;
    bool ok = false;
    const qlonglong n = trimBlanks(mapped).toLongLong(&ok);
    if (!ok) {
        row.addProblem(C("Tipo de conta \"") + s + C("\" inválido no título: use CC, PP ou um número!"));
        return {};
    }
    return QString::number(n);
}

}  // namespace

// --- the dialog's statements

QStringList batchListSql()
{
    return {C("SELECT * FROM (SELECT /*PRG# 3613*/ V.* FROM ZELVO_FIN.V_PAGAMENTO_ELETRONICO V"),
            C(" WHERE V.SITUACAO = :situacao AND V.TIPO = 'E') X"),
            C("/* Clausula ORDER BY */"),
            C("ORDER BY X.DATA DESC, X.DATA_PAGAMENTO DESC")};
}

QStringList parameterSql()
{
    return {
        C("SELECT /*PRG# 3613*/ P.QUANTIDADE_APROVACAO, P.CODIGO_TIPO_BAIXA, P.SEQUENCIAL_CONTA_CORRENTE,"),
        C("       P.CODIGO_ESPECIE_MOVIMENTO, P.CODIGO_HISTORICO_BANCARIO, P.DIRETORIO_ARQUIVO_REMESSA,"),
        C("       P.DIRETORIO_ARQUIVO_RETORNO, P.NUMERO_PAGAMENTO, P.SEQUENCIAL_PAGA_ELETRONICO,"),
        C("       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, B.CODIGO_BANCO, B.NOME AS BANCO,"),
        C("       A.CODIGO_AGENCIA, A.DIGITO AS DIGITO_AGENCIA, A.NOME AS AGENCIA, A.ENDERECO AS ENDERECO_AGENCIA,"),
        C("       C.NUMERO_CONTA, C.DIGITO AS DIGITO_CONTA, C.NOME AS NOME_CONTA, C.IDENTIFICACAO_EMPRESA,"),
        C("       C.CONTA_COMPLEMENTAR, C.CNPJ_EMPRESA, C.CODIGO_CONVENIO_PAGFOR AS CODIGO_CONVENIO_PAGAMENTO,"),
        C("       E.TIPO_PESSOA AS TIPO_PESSOA_EMPRESA, H.DESCRICAO AS HISTORICO, EM.TIPO AS TIPO_ESPECIE,"),
        C("       TB.DESCRICAO AS DESCRICAO_BAIXA, E.ENDERECO AS ENDERECO_EMPRESA, E.NUMERO AS NUMERO_EMPRESA,"),
        C("       E.CIDADE, E.UF, E.CEP AS CEP_EMPRESA,"),
        C("       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR, B.VERSAO_LEIAUTE_ARQUIVO,"),
        C("       B.VERSAO_LEIAUTE_LOTE_PAGFOR"),
        C("  FROM ZELVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P"),
        C("  JOIN ZELVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"),
        C("  JOIN ZELVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        C("  JOIN ZELVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        C("  JOIN ZELVO_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO AND B.CODIGO_BANCO = P.CODIGO_BANCO"),
        C("  JOIN ZELVO_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = P.CODIGO_HISTORICO_BANCARIO"),
        C("  JOIN ZELVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = P.CODIGO_ESPECIE_MOVIMENTO"),
        C("  JOIN ZELVO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        C(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
    };
}

Row batchFrom(platform::db::Query& q)
{
    Row r(batchColumns());
    if (!q.active() || q.isEmpty() || q.eof()) return r;
    const auto& cols = r.columns();
    for (int i = 0; i < cols.size(); ++i) {
        const int f = q.fieldIndex(cols.name(i));
        if (f >= 0) r.set(i, q.field(f).value());
    }
    r.set(C("DATA_PAGAMENTO"), dateValue(dateOf(r.value(C("DATA_PAGAMENTO")))));
    r.set(C("DATA_PAGAMENTO_ARQUIVO"), ymd(r.value(C("DATA_PAGAMENTO"))));
    return r;
}

std::optional<Row> parametersFrom(platform::db::Query& q)
{
    if (!q.active() || q.isEmpty()) return std::nullopt;
    q.first();
    Row r(parameterColumns());
    const auto& cols = r.columns();
    for (int i = 0; i < cols.size(); ++i) {
        const int f = q.fieldIndex(cols.name(i));
        if (f >= 0) r.set(i, q.field(f).value());
    }
    auto val = [&](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const QString conta = val("NUMERO_CONTA");
    const QString digito = val("DIGITO_CONTA");
    const QString contaHsbc = digito.size() == 1 ? conta : conta + digito.left(std::max<qsizetype>(0, digito.size() - 1));
    const QString digitoHsbc = digito.size() == 1 ? digito : lastOf(digito);
    r.set(C("NUMERO_CONTA_HSBC"), contaHsbc);
    r.set(C("NUMERO_CONTA_BRASIL"), contaHsbc);
    r.set(C("DIGITO_CONTA_HSBC"), digitoHsbc);
    r.set(C("DIGITO_CONTA_BRASIL"), digitoHsbc);
    r.set(C("TIPO_INSCRICAO_EMPRESA"), val("TIPO_PESSOA_EMPRESA") == u'J' ? C("02") : C("01"));
    r.set(C("ENDERECO"), cat({val("ENDERECO_EMPRESA"), C(" "), val("NUMERO_EMPRESA")}));
    const QString cep = QString(val("CEP_EMPRESA")).remove(u'-');
    r.set(C("CEP"), cep.mid(0, 5));
    r.set(C("COMPLEMENTO_CEP"), cep.mid(5, 4));
    const QString ident = val("IDENTIFICACAO_EMPRESA");
    r.set(C("CODIGO_CONVENIO_SANTANDER"),
          val("CODIGO_BANCO").left(3) + val("CODIGO_AGENCIA").left(5) +
              (ident.size() >= 12 ? ident.left(12) : QString(12 - ident.size(), u'0') + ident));
    return r;
}

// --- derived columns of the item source

int diasAtraso(const QDate& vencimentoOriginal, const QDate& dataPagamento)
{
    if (!vencimentoOriginal.isValid() || !dataPagamento.isValid()) return 0;
    QDate from = vencimentoOriginal;
    if (dataPagamento.dayOfWeek() == 1) {
        if (from.dayOfWeek() == 6) from = from.addDays(2);
        else if (from.dayOfWeek() == 7) from = from.addDays(1);
    }
    return int(from.daysTo(dataPagamento));
}

QString cpfColumn(const QString& document)
{
    QString s = document;
    s.remove(u'-').remove(u'.').remove(u'/');
    if (s.isEmpty()) return {};
    const QString base = s.left(std::max<qsizetype>(0, s.size() - 2));
    const QString tail = s.size() >= 2 ? s.right(2) : s;
    if (base.isEmpty()) return tail;
    return (base.size() >= 13 ? base.left(13) : base + QString(13 - base.size(), u'0')) + tail;
}

int nextNumberOf(const QStringList& names)
{
    int best = -1;
    for (const QString& n : names) {
        if (n.size() < 2) continue;
        const QString end = n.right(2);
        if (!end[0].isDigit() || !end[1].isDigit() || end[0].unicode() > u'9' || end[1].unicode() > u'9') continue;
        best = std::max(best, end.toInt());
    }
    return best + 1;
}

std::vector<Row> loadItems(qint64 seq, const QDate& dataPagamento, const QString& program, const QString& db)
{
    std::vector<Row> rows;
    const auto cols = itemColumns();
    QHash<const char*, int> positions;
    auto at = [&](const char* c) {
        auto it = positions.constFind(c);
        if (it == positions.constEnd()) it = positions.insert(c, cols->require(QString::fromLatin1(c)));
        return *it;
    };

    {
        Reader q(db, titleItemsSql(program));
        q.bind(C("SEQUENCIAL_PAGAMENTO"), seq);
        q.exec();
        while (q.next()) {
            Row r(cols);
            r.set(at("TIPO"), C("D"));
            for (const char* c : {"SEQUENCIAL_ITEM_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA",
                                  "RAZAO_SOCIAL_EMPRESA", "CGC_EMPRESA", "INSCRICAO_EMPRESA", "NUMERO_TITULO",
                                  "NUMERO_TITULO_BANCO", "TIPO_DESCONTO", "DESCONTO", "DESCONTO_DIARIO", "DESPESAS",
                                  "ABATIMENTO", "MULTA", "MORA_DIARIA", "TAXA_BOLETO", "VALOR_NOMINAL_TITULO", "ORIGEM",
                                  "OBSERVACAO_PAGFOR", "TIPO_DOCUMENTO", "CODIGO_FORNECEDOR", "TIPO_PESSOA"})
                r.set(at(c), q[c]);
            for (const char* c : kModalityColumns) r.set(at(c), q[c]);
            const QDate emissao = dateOf(q["DATA_EMISSAO"]);
            const QDate vencimento = dateOf(q["T_DATA_VENCIMENTO"]);
            const QDate desconto = dateOf(q["T_DATA_DESCONTO"]);
            const QDate original = dateOf(q["DATA_VENCIMENTO_ORIGINAL"]);
            // The quirks of the bank of the item's modality.
            const remittance::layouts::DataQuirks& bank =
                remittance::layouts::dataQuirks(int(numberOf(q["CODIGO_BANCO_MODALIDADE"])));
            r.set(at("DATA_EMISSAO_SEM_FORMATO"), dateValue(emissao));
            r.set(at("DATA_EMISSAO"), ymd(dateValue(emissao)));
            r.set(at("DATA_VENCIMENTO_SEM_FORMATO"), dateValue(vencimento));
            r.set(at("DATA_VENCIMENTO"), bank.dueDateDayFirst ? ddmmyyyy(vencimento) : yyyymmdd(vencimento));
            r.set(at("DATA_DESCONTO"), ymd(dateValue(desconto)));
            r.set(at("DATA_DESCONTO1"), dateValue(desconto));
            r.set(at("DATA_VENCIMENTO_ORIGINAL"), dateValue(original));
            r.set(at("DATA_VENCIMENTO_BOLETO"), dateValue(dateOf(q["DATA_VENCIMENTO_BOLETO"])));
            r.set(at("DATA_PAGAMENTO_BOLETO"), dateValue(dateOf(q["DATA_PAGAMENTO_BOLETO"])));
            const QVariant indice = q["M_CODIGO_INDICE"];
            r.set(at("CODIGO_MOEDA"), indice);
            r.set(at("CODIGO_INDICE"), !isNull(indice) && numberOf(indice) == 1 ? QVariant(9) : indice);
            r.set(at("FINALIDADE_DOC"), isNull(q["M_FINALIDADE_DOC"]) ? QVariant() : QVariant(q.text("M_FINALIDADE_DOC")));
            r.set(at("TIPO_CONTA_TITULO_PAGAR"), q["M_TIPO_CONTA"]);
            r.set(at("TIPO_CONTA"), tipoContaOf(q["M_TIPO_CONTA"], bank, r));
            r.set(at("RAZAO_SOCIAL_FORNECEDOR"), q["F_RAZAO_SOCIAL"]);
            r.set(at("BAIRRO_FORNECEDOR"), q["F_BAIRRO"]);
            r.set(at("CIDADE_FORNECEDOR"), q["F_CIDADE"]);
            r.set(at("CEP_FORNECEDOR"), q["F_CEP"]);
            r.set(at("CGC_FORNECEDOR"), q["F_CGC"]);
            r.set(at("UF_FORNECEDOR"), q["F_UF"]);
            r.set(at("ENDERECO_FORNECEDOR"), cat({q.text("F_ENDERECO"), C(" "), q.text("F_NUMERO")}));
            r.set(at("CPF_FORNECEDOR"), cpfColumn(q.text("F_CGC")));
            r.set(at("CODIGO_AGENCIA_FORNECEDOR"), isNull(q["M_AGENCIA"]) ? QVariant() : QVariant(q.text("M_AGENCIA")));
            const QString conta = q.text("CONTA_CORRENTE_FORNECEDOR");
            const QString digito = trimBlanks(q.text("DIGITO_CONTA_FORNECEDOR"));
            r.set(at("CONTA_CORRENTE"), q["CONTA_CORRENTE_FORNECEDOR"]);
            r.set(at("CONTA_CORRENTE_HSBC"), digito.size() > 1 ? conta + digito.left(digito.size() - 1) : conta);
            r.set(at("DIGITO_CONTA_CORRENTE"), q["DIGITO_CONTA_FORNECEDOR"]);
            r.set(at("DIGITO_CONTA_CORRENTE_HSBC"), digito.size() == 1 ? digito : lastOf(digito));
            const bool fallback = bank.favouredFallsBackToSupplier;
            QVariant favorecido = q["M_FAVORECIDO"], tipoFavorecido = q["M_TIPO_PESSOA_FAVORECIDO"];
            QString cnpjFavorecido = trimBlanks(q.text("CNPJ_CPF_FAVORECIDO"));
            if (fallback && isNull(favorecido)) favorecido = q["F_RAZAO_SOCIAL"];
            if (fallback && isNull(tipoFavorecido)) tipoFavorecido = q["TIPO_PESSOA"];
            if (fallback && isNull(q["CNPJ_CPF_FAVORECIDO"])) cnpjFavorecido = q.text("F_CGC");
            r.set(at("RAZAO_SOCIAL_FAVORECIDO"), favorecido);
            r.set(at("TIPO_PESSOA_FAVORECIDO"), tipoFavorecido);
            r.set(at("CNPJ_FAVORECIDO"), cnpjFavorecido);
            r.set(at("CPF_FAVORECIDO"), cpfColumn(trimBlanks(q.text("CNPJ_CPF_FAVORECIDO"))));
            const QVariant hora = q["HORA_CONSULTA_SALDO"];
            if (!isNull(hora)) {
                QDateTime dt = hora.typeId() == QMetaType::QDateTime ? hora.toDateTime()
                                                                     : QDateTime::fromString(hora.toString(), Qt::ISODate);
                if (!dt.isValid()) dt = QDateTime::fromString(hora.toString(), C("yyyy-MM-dd HH:mm:ss"));
                r.set(at("HORA_CONSULTA_SALDO"), dt.isValid() ? dt.toString(C("HHmm")) : QVariant());
            }
            r.set(at("VALOR_BRUTO"), q["M_VALOR"]);
            r.set(at("CODIGO_PARAMETRO_PAG_INSS"), q["PP_CODIGO"]);
            r.set(at("INSCRICAO_ESTADUAL_TRIBUTO"), q["M_INSCRICAO_ESTADUAL"]);
            r.set(at("NOME_BANCO_FORNECEDOR"), q["BF_NOME"]);
            r.set(at("CODIGO_ISPB"), q["BF_CODIGO_ISPB"]);
            r.set(at("EMAIL_FORNECEDOR"), q["F_E_MAIL"]);
            r.set(at("FONE_FORNECEDOR"), q["F_FONE"]);
            const QString modalidade = q.text("MODALIDADE_PAGAMENTO");
            r.set(at("REMESSA_PIX"), modalidade == u"45" || modalidade == u"47" ? 1 : 0);
            {
                QString doc = SoNumeros(q.text("CNPJ_CPF_FAVORECIDO"));
                doc = doc.size() >= 14 ? doc.left(14) : QString(14 - doc.size(), u'0') + doc;
                r.set(at("INFORMACAO_PIX"), isNull(q["CNPJ_CPF_FAVORECIDO"]) ? cat({q.text("BF_CODIGO_ISPB"), q.text("M_TIPO_CONTA")})
                                                                            : cat({doc, q.text("BF_CODIGO_ISPB"), q.text("M_TIPO_CONTA")}));
            }
            const QDate pagamento = dateOf(q["P_DATA_PAGAMENTO"]);
            r.set(at("DATA_PAGAMENTO_SEM_FORMATO"), dateValue(pagamento));
            const int dias = diasAtraso(original, dataPagamento.isValid() ? dataPagamento : pagamento);
            r.set(at("DIAS_ATRASO"), dias);
            r.set(at("VALOR_MORA"), dias > 0 ? dias * numberOf(q["MORA_DIARIA"]) : 0.0);
            rows.push_back(std::move(r));
        }
    }
    {
        Reader q(db, transferItemsSql(program));
        q.bind(C("SEQUENCIAL_PAGAMENTO"), seq);
        q.exec();
        while (q.next()) {
            Row r(cols);
            const QDate pagamento = dateOf(q["DATA_PAGAMENTO"]);
            r.set(at("TIPO"), C("T"));
            r.set(at("CODIGO_EMPRESA"), q["CODIGO_EMPRESA"]);
            r.set(at("SEQUENCIAL_ITEM_PAGAMENTO"), q["ID_ITEM_PAGAMENTO_TRANSF"]);
            r.set(at("SEQUENCIAL_TITULO_PAGAR"), 0);
            r.set(at("RAZAO_SOCIAL_EMPRESA"), q["RAZAO_SOCIAL_EMPRESA"]);
            r.set(at("CGC_EMPRESA"), q["CGC_EMPRESA"]);
            r.set(at("INSCRICAO_EMPRESA"), q["INSCRICAO_EMPRESA"]);
            r.set(at("NUMERO_TITULO"), cat({q.text("DOCUMENTO"), C("/"), q.text("COMPLEMENTO")}).left(35));
            r.set(at("NUMERO_TITULO_BANCO"), q["DOCUMENTO"]);
            r.set(at("DATA_EMISSAO"), C("00000000"));
            r.set(at("DATA_VENCIMENTO_SEM_FORMATO"), dateValue(pagamento));
            r.set(at("DATA_VENCIMENTO"), ymd(dateValue(pagamento)));
            r.set(at("DATA_DESCONTO"), C("00000000"));
            r.set(at("DATA_VENCIMENTO_ORIGINAL"), dateValue(pagamento));
            r.set(at("TIPO_DESCONTO"), C("P"));
            for (const char* c : {"DESCONTO", "DESCONTO_DIARIO", "DESPESAS", "ABATIMENTO", "MULTA", "MORA_DIARIA",
                                  "DIGITO_CODIGO_BARRA", "DIAS_ATRASO", "CARTEIRA", "FATOR_VENCIMENTO",
                                  "CODIGO_PARAMETRO_PAG_INSS", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES", "TAXA_BOLETO"})
                r.set(at(c), 0);
            r.set(at("VALOR_MORA"), 0.0);
            r.set(at("TIPO_DOCUMENTO"), C("01"));
            r.set(at("CODIGO_INDICE"), 9);
            r.set(at("CODIGO_MOEDA"), 9);
            r.set(at("VALOR_DOCUMENTO"), q["VALOR"]);
            r.set(at("MODALIDADE_PAGAMENTO"), q["MODALIDADE_PAGAMENTO"]);
            r.set(at("DESCRICAO_MODALIDADE"), C(" "));
            r.set(at("CAMPO_LIVRE"), q["TIPO_DOC"]);
            r.set(at("FINALIDADE_DOC"), q["FINALIDADE_DOC"]);
            r.set(at("TIPO_CONTA_TITULO_PAGAR"), q["TIPO_CONTA"]);
            r.set(at("TIPO_PESSOA"), q["TIPO_PESSOA"]);
            r.set(at("RAZAO_SOCIAL_FORNECEDOR"), q["F_RAZAO_SOCIAL"]);
            r.set(at("BAIRRO_FORNECEDOR"), q["F_BAIRRO"]);
            r.set(at("CIDADE_FORNECEDOR"), q["F_CIDADE"]);
            r.set(at("CEP_FORNECEDOR"), q["F_CEP"]);
            r.set(at("CGC_FORNECEDOR"), q["F_CGC"]);
            r.set(at("UF_FORNECEDOR"), q["F_UF"]);
            r.set(at("CODIGO_FORNECEDOR"), q["F_CODIGO_EMPRESA"]);
            r.set(at("ENDERECO_FORNECEDOR"), cat({q.text("F_ENDERECO"), C(" "), q.text("F_NUMERO")}));
            r.set(at("CPF_FORNECEDOR"), cpfColumn(q.text("F_CGC")));
            r.set(at("TIPO_CONTA"), C("1"));
            r.set(at("CODIGO_BANCO_FORNECEDOR"), q["A_CODIGO_BANCO"]);
            r.set(at("CODIGO_AGENCIA_FORNECEDOR"), q["A_CODIGO_AGENCIA"]);
            r.set(at("DIGITO_AGENCIA_FORNECEDOR"), q["A_DIGITO"]);
            r.set(at("CONTA_CORRENTE"), q["C_NUMERO_CONTA"]);
            r.set(at("CONTA_CORRENTE_HSBC"), q["C_NUMERO_CONTA"]);
            r.set(at("DIGITO_CONTA_CORRENTE"), q["C_DIGITO"]);
            r.set(at("DIGITO_CONTA_CORRENTE_HSBC"), q["C_DIGITO"]);
            r.set(at("RAZAO_SOCIAL_FAVORECIDO"), q["F_RAZAO_SOCIAL"]);
            r.set(at("TIPO_PESSOA_FAVORECIDO"), q["TIPO_PESSOA"]);
            r.set(at("CNPJ_FAVORECIDO"), q["F_CGC"]);
            r.set(at("CPF_FAVORECIDO"), q["F_CGC"]);
            r.set(at("VALOR_BRUTO"), q["VALOR"]);
            r.set(at("VALOR_NOMINAL_TITULO"), q["VALOR"]);
            r.set(at("ORIGEM"), C("X"));
            r.set(at("REMESSA_PIX"), q["REMESSA_PIX"]);
            r.set(at("DATA_PAGAMENTO_SEM_FORMATO"), dateValue(pagamento));
            r.set(at("INDICATIVO_FORMA_PAGAMENTO"), C("1"));
            rows.push_back(std::move(r));
        }
    }
    double total = 0;
    for (const Row& r : rows) total += r.number(C("VALOR_BRUTO"));
    const int qtd = at("QTD_PAGAMENTOS"), vt = at("VALOR_TOTAL");
    for (Row& r : rows) {
        r.set(qtd, qint64(rows.size()));
        r.set(vt, total);
    }
    return rows;
}

// --- the dialog's other statements

std::optional<int> enviaBanco(const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("SELECT /*PRG# 3613*/ envia_banco FROM ZELVO_FIN.Usuario_Pagamento_Eletronico P, All_Users U "),
                   C(" WHERE U.User_Id = Uid"), C("   AND UPPER(U.UserName) = UPPER(P.Nome) ")});
    q.open();
    if (q.isEmpty()) return std::nullopt;
    q.first();
    return int(q.field(0).asInteger());
}

QString writerNameOfBank(double codigoBanco, const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("SELECT TRIM(REMESSA_PAGAMENTO_ELETRONICO) REMESSA_PAGAMENTO_ELETRONICO"), C("  FROM zelvo_fin.banco"),
                   C(" WHERE codigo_banco = :codigo_banco")});
    q.paramByName(C("codigo_banco")).setInteger(qint64(codigoBanco));
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    return q.fieldByName(C("REMESSA_PAGAMENTO_ELETRONICO")).asString();
}

int cancelSending(double seq, const QString& db)
{
    platform::db::Query q(nullptr, db);
    q.setSqlLines({C("UPDATE ZELVO_FIN.PAGAMENTO_ELETRONICO "), C("   SET SITUACAO = 'A' "),
                   C(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento")});
    q.paramByName(C("sequencial_pagamento")).setInteger(qint64(seq));
    q.execSql();
    return q.rowsAffected();
}

// --- the run's statements

DatabaseStore::DatabaseStore(QString databaseName) : db_(std::move(databaseName)) {}

std::vector<Row> DatabaseStore::items(const Row& batch)
{
    batch_ = batch.integer(C("SEQUENCIAL_PAGAMENTO"));
    return loadItems(batch_, batch.date(C("DATA_PAGAMENTO")), program_, db_);
}

std::map<qint64, qint64> DatabaseStore::settledTitles(const std::vector<qint64>& titleKeys)
{
    // One statement for the whole batch in place of one per item.
    std::map<qint64, qint64> out;
    Reader q(db_, C("SELECT ") + program_ +
                      C(" T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR FROM ZELVO_FIN.TITULO_PAGAR T"
                        " WHERE T.DATA_BAIXA IS NOT NULL AND T.SEQUENCIAL_TITULO_PAGAR IN"
                        " (SELECT I.SEQUENCIAL_TITULO_PAGAR FROM ZELVO_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                        " WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO)"));
    q.bind(C("SEQUENCIAL_PAGAMENTO"), batch_);
    q.exec();
    std::map<qint64, qint64> found;
    while (q.next())
        found.emplace(qint64(numberOf(q["SEQUENCIAL_TITULO_PAGAR"])), qint64(numberOf(q["CODIGO_FORNECEDOR"])));
    for (qint64 k : titleKeys)
        if (auto it = found.find(k); it != found.end()) out.insert(*it);
    return out;
}

QString DatabaseStore::supplierPersonType(qint64 supplierCode)
{
    platform::db::Query q(nullptr, db_);
    q.setSql(C("SELECT ") + program_ + C(" TIPO_PESSOA FROM ZELVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO"));
    q.paramByName(C("CODIGO")).setInteger(supplierCode);
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    return q.field(0).asString();
}

QVariant DatabaseStore::configuration(const QString& column) { return LeConfiguracao(column); }

int DatabaseStore::nextRemittanceNumber(const QDate& paymentDate)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("SELECT ") + program_ + C(" NOME_ARQUIVO FROM ZELVO_FIN.PAGAMENTO_ELETRONICO"),
                   C(" WHERE DATA_PAGAMENTO = :data AND NOME_ARQUIVO IS NOT NULL")});
    q.paramByName(C("data")).setDate(paymentDate);
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next()) names << q.field(0).asString();
    return nextNumberOf(names);
}

void DatabaseStore::log(const QString& runKey, const Fault& fault)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("INSERT INTO ZELVO_FIN.LOG_REMESSA_PAGFOR(EXECUCAO, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) "),
                   C(" VALUES (:EXECUCAO, :SEQUENCIAL, :CODIGO, :MENSAGEM)")});
    q.paramByName(C("EXECUCAO")).setString(runKey);
    q.paramByName(C("SEQUENCIAL")).setInteger(fault.titleKey);
    q.paramByName(C("CODIGO")).setInteger(fault.supplierCode);
    q.paramByName(C("MENSAGEM")).setString(fault.message.left(250));
    q.execSql();
}

std::vector<LogRow> DatabaseStore::logRows(const QString& runKey)
{
    platform::db::Query q(nullptr, db_);
    q.setSqlLines({C("SELECT /*PRG# 3613*/ L.SEQUENCIAL_TITULO_PAGAR, L.CODIGO_FORNECEDOR, L.OBSERVACAO,"),
                   C("       P.NUMERO_TITULO, F.RAZAO_SOCIAL"),
                   C("  FROM ZELVO_FIN.LOG_REMESSA_PAGFOR L"),
                   C("  LEFT JOIN ZELVO_FIN.TITULO_PAGAR P ON P.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR"),
                   C("  LEFT JOIN ZELVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR"),
                   C(" WHERE L.EXECUCAO = :EXECUCAO"), C(" ORDER BY L.ID")});
    q.paramByName(C("EXECUCAO")).setString(runKey);
    q.open();
    std::vector<LogRow> rows;
    for (q.first(); !q.eof(); q.next())
        rows.push_back({q.fieldByName(C("SEQUENCIAL_TITULO_PAGAR")).asInteger(), q.fieldByName(C("NUMERO_TITULO")).asString(),
                        q.fieldByName(C("CODIGO_FORNECEDOR")).asInteger(), q.fieldByName(C("RAZAO_SOCIAL")).asString(),
                        q.fieldByName(C("OBSERVACAO")).asString()});
    return rows;
}

void DatabaseStore::clearLog(const QString& runKey)
{
    platform::db::exec(C("DELETE FROM ZELVO_FIN.LOG_REMESSA_PAGFOR WHERE EXECUCAO = :EXECUCAO"), {{C("EXECUCAO"), runKey}}, db_);
}

RunStore::Recording DatabaseStore::recordSent(const Row& batch, const QString& nomeArquivo,
                                              const std::function<bool()>& publish,
                                              const std::function<void()>& unpublish)
{
    const qint64 seq = batch.integer(C("SEQUENCIAL_PAGAMENTO"));
    platform::db::Transaction tx(db_);
    // The state first: the row is locked, and a batch another workstation has
    // just sent matches no row.
    platform::db::Query state(nullptr, db_);
    state.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E'"),
                       C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND SITUACAO = 'A'")});
    state.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    state.execSql();
    if (state.rowsAffected() != 1) return Recording::AlreadySent;

    platform::db::Query name(nullptr, db_);
    name.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :NOME_ARQUIVO"),
                      C(" WHERE SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO")});
    name.paramByName(C("NOME_ARQUIVO")).setString(nomeArquivo);
    name.paramByName(C("SEQUENCIAL_PAGAMENTO")).setInteger(seq);
    name.execSql();

    platform::db::Query counter(nullptr, db_);
    counter.setSqlLines({C("UPDATE ") + program_ + C(" ZELVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"),
                         C("   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1"),
                         C(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL")});
    counter.paramByName(C("SEQUENCIAL")).setInteger(batch.integer(C("SEQUENCIAL_CONTA_CORRENTE")));
    counter.execSql();

    if (!publish()) return Recording::NameTaken;
    try {
        tx.commit();
    } catch (...) {
        unpublish();
        throw;
    }
    return Recording::Recorded;
}

}  // namespace remittance::data
