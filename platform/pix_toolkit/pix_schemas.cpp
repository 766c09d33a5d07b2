/*
 * Converts PIX charge data between JSON and C++ structures. Requests are built by toJson methods,
 * which mostly leave out unset fields; answers are read by fromJson methods, which turn a missing
 * or mistyped field into zero, an empty text or an invalid date instead of failing. Amounts are
 * integers counting ten-thousandths, read by LerValorPix and written with two decimals by
 * TextoValorPix. Raw bytes enter through LerObjetoJson and leave through JsonCompacto.
 */
#include "platform/pix_toolkit/pix_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace platform::pix_toolkit {
namespace {

// One table serves both directions, so a status added here can be written and read alike.
// stcNENHUM has no row: it stands for no status or an unknown one.
struct NomeStatus {
    TPxPIXStatusCobranca s;
    const char* texto;
};
constexpr NomeStatus kStatus[] = {
    {TPxPIXStatusCobranca::stcATIVA, "ATIVA"},
    {TPxPIXStatusCobranca::stcCONCLUIDA, "CONCLUIDA"},
    {TPxPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR, "REMOVIDA_PELO_USUARIO_RECEBEDOR"},
    {TPxPIXStatusCobranca::stcREMOVIDA_PELO_PSP, "REMOVIDA_PELO_PSP"},
};

// Tries the form with milliseconds first, then the plain ISO form. Anything else gives an invalid
// QDateTime, which callers can test with isValid.
QDateTime lerDataHora(const QJsonValue& v)
{
    if (!v.isString())
        return {};
    QDateTime d = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(v.toString(), Qt::ISODate);
    return d;
}

QString textoDataHora(const QDateTime& d)
{
    // Goes out in UTC whatever zone the value carries: 09:00 at -03:00 is written as 12:00 with a
    // Z.
    return d.toUTC().toString(Qt::ISODateWithMs);
}

// An amount may come as a text (the standard) or a number (some servers).
std::int64_t lerValor(const QJsonValue& v)
{
    if (v.isString())
        return LerValorPix(v.toString());
    // Fixed notation with four decimals avoids an exponent, which LerValorPix would refuse, and
    // matches its precision: 12.5 becomes "12.5000" and then 125000.
    if (v.isDouble())
        return LerValorPix(QString::number(v.toDouble(), 'f', 4));
    // A missing, null or otherwise typed value reads as 0, so callers cannot tell it from a real
    // zero.
    return 0;
}

// Takes a number or a text holding one; unreadable text, a fraction or another type gives 0.
std::int64_t lerInteiro(const QJsonValue& v)
{
    if (v.isString())
        return v.toString().toLongLong();
    return v.toInteger();
}

QJsonObject objetoModalidade(const TPxPIXValorModalidade& m)
{
    return QJsonObject{{QStringLiteral("modalidade"), m.modalidade},
                       {QStringLiteral("valorPerc"), TextoValorPix(m.valorPerc)}};
}

// Both fields are overwritten even when v is missing, because toObject then gives an empty object
// and the readers return 0.
void lerModalidade(const QJsonValue& v, TPxPIXValorModalidade& m)
{
    const QJsonObject o = v.toObject();
    m.modalidade = static_cast<int>(lerInteiro(o.value(QStringLiteral("modalidade"))));
    m.valorPerc = lerValor(o.value(QStringLiteral("valorPerc")));
}

// Builds the amount block of a charge with a due date. A modality of 0 means the item is not in
// use, and its whole object is left out.
QJsonObject valorCobV(const TPxPIXValor& v)
{
    QJsonObject o{{QStringLiteral("original"), TextoValorPix(v.original)}};
    if (v.multa.modalidade != 0)
        o.insert(QStringLiteral("multa"), objetoModalidade(v.multa));
    if (v.juros.modalidade != 0)
        o.insert(QStringLiteral("juros"), objetoModalidade(v.juros));
    if (v.abatimento.modalidade != 0)
        o.insert(QStringLiteral("abatimento"), objetoModalidade(v.abatimento));
    if (v.desconto.modalidade != TPxPIXDescontoModalidade::pdmNenhum) {
        QJsonObject d{{QStringLiteral("modalidade"), static_cast<int>(v.desconto.modalidade)}};
        // The two discount forms exclude each other: with dated entries the list is sent and the
        // single valorPerc is ignored.
        if (!v.desconto.descontosDataFixa.isEmpty()) {
            QJsonArray l;
            for (const auto& e : v.desconto.descontosDataFixa)
                l.append(QJsonObject{{QStringLiteral("data"), e.data.toString(Qt::ISODate)},
                                     {QStringLiteral("valorPerc"), TextoValorPix(e.valorPerc)}});
            d.insert(QStringLiteral("descontoDataFixa"), l);
        } else {
            d.insert(QStringLiteral("valorPerc"), TextoValorPix(v.desconto.valorPerc));
        }
        o.insert(QStringLiteral("desconto"), d);
    }
    return o;
}

// Assigns every scalar field but only appends to the list of dated discounts, so v must start out
// cleared, as TPxPIXCobCompleta::fromJson arranges.
void lerValorObj(const QJsonObject& o, TPxPIXValor& v)
{
    v.original = lerValor(o.value(QStringLiteral("original")));
    v.modalidadeAlteracao = lerInteiro(o.value(QStringLiteral("modalidadeAlteracao"))) == 1;
    lerModalidade(o.value(QStringLiteral("multa")), v.multa);
    lerModalidade(o.value(QStringLiteral("juros")), v.juros);
    lerModalidade(o.value(QStringLiteral("abatimento")), v.abatimento);
    const QJsonObject d = o.value(QStringLiteral("desconto")).toObject();
    const std::int64_t md = lerInteiro(d.value(QStringLiteral("modalidade")));
    // The range is checked before the cast, so a modality number this enum does not know becomes
    // pdmNenhum instead of an enum value without a name.
    v.desconto.modalidade = md >= 0 && md <= static_cast<int>(TPxPIXDescontoModalidade::pdmPercentualDiaUtil)
                                ? static_cast<TPxPIXDescontoModalidade>(md)
                                : TPxPIXDescontoModalidade::pdmNenhum;
    v.desconto.valorPerc = lerValor(d.value(QStringLiteral("valorPerc")));
    for (const QJsonValue& e : d.value(QStringLiteral("descontoDataFixa")).toArray())
        v.desconto.descontosDataFixa.append(
            {QDate::fromString(e.toObject().value(QStringLiteral("data")).toString(), Qt::ISODate),
             lerValor(e.toObject().value(QStringLiteral("valorPerc")))});
}

} // namespace

// A status without a row in kStatus gives an empty text.
QString TextoStatusCobranca(TPxPIXStatusCobranca s)
{
    for (const auto& n : kStatus)
        if (n.s == s)
            return QString::fromLatin1(n.texto);
    return {};
}

// The comparison is exact and case-sensitive; unknown text gives stcNENHUM, not an error.
TPxPIXStatusCobranca LerStatusCobranca(const QString& texto)
{
    for (const auto& n : kStatus)
        if (texto == QLatin1String(n.texto))
            return n.s;
    return TPxPIXStatusCobranca::stcNENHUM;
}

// Formats an amount with exactly two decimals. 12345 gives 123 cents and a remainder of 45, so
// "1.23"; 12350 is a tie on the odd 123 and goes up to "1.24"; 12450 is a tie on the even 124 and
// stays "1.24".
QString TextoValorPix(std::int64_t v)
{
    // ten-thousandths to cents, ties to even
    const bool neg = v < 0;
    // Adding 1 before negating and again afterwards avoids overflow for the smallest 64-bit value,
    // whose magnitude has no signed counterpart.
    std::uint64_t a = neg ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    std::uint64_t c = a / 100;
    const std::uint64_t r = a % 100;
    if (r > 50 || (r == 50 && (c & 1)))
        ++c;
    // The cents are padded to two digits, so 5 cents come out as "0.05".
    QString t = QString::number(c / 100) + u'.' + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
    // The sign is dropped when the amount rounds to zero: -30 gives "0.00", not "-0.00".
    return neg && c != 0 ? u'-' + t : t;
}

// Reads a decimal text into ten-thousandths using integers only, so no binary rounding creeps in.
// "12.34567" gives inteiro 12 and frac 3456, so 123456. Malformed or oversized text gives 0, the
// same as a real zero.
std::int64_t LerValorPix(const QString& texto)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        neg = t[i++] == u'-';
    std::int64_t inteiro = 0;
    int digitos = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digitos) {
        // Tested before each multiplication: the largest whole part that can result is
        // 922337203685469, which times 10000 plus 9999 still fits in 64 bits.
        if (inteiro > 92233720368546LL)  // the count of ten-thousandths would not fit
            return 0;
        inteiro = inteiro * 10 + (t[i].unicode() - u'0');
    }
    std::int64_t frac = 0;
    int casas = 0;
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].isDigit(); ++i) {
            // Digits after the fourth decimal are consumed but dropped, so the value is truncated,
            // not rounded.
            if (casas < 4) {
                frac = frac * 10 + (t[i].unicode() - u'0');
                ++casas;
            }
        }
    }
    // Leftover characters spoil the whole text: "1,50" stops at the comma and gives 0. One digit
    // on either side of the point is enough, so ".5" and "5." are accepted, but "." is not.
    if (i != t.size() || (digitos == 0 && casas == 0))
        return 0;
    // Scales a short fraction to four places: "0.5" has frac 5 and casas 1, so three rounds make
    // it 5000.
    while (casas++ < 4)
        frac *= 10;
    const std::int64_t v = inteiro * 10000 + frac;
    return neg ? -v : v;
}

// QJsonObject keeps its keys sorted, so the output order follows the key names and not the order
// of insertion.
QByteArray JsonCompacto(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Both broken JSON and valid JSON that is not an object, such as an array, return an empty object.
// erro may be null and is written only on failure, so a caller who reuses the string must clear it
// first.
QJsonObject LerObjetoJson(const QByteArray& texto, QString* erro)
{
    QJsonParseError pe{};
    const QJsonDocument d = QJsonDocument::fromJson(texto, &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject()) {
        if (erro)
            *erro = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("não é um objeto JSON");
        return {};
    }
    return d.object();
}

// A body that is not a JSON object raises nothing: it leaves the texts empty and status at 0.
// violacoes is cleared before filling, so the same object can be loaded again.
void TPxPIXProblema::LoadFromJson(const QByteArray& json)
{
    const QJsonObject o = LerObjetoJson(json);
    type_uri = o.value(QStringLiteral("type")).toString();
    title = o.value(QStringLiteral("title")).toString();
    status = static_cast<int>(lerInteiro(o.value(QStringLiteral("status"))));
    detail = o.value(QStringLiteral("detail")).toString();
    correlationId = o.value(QStringLiteral("correlationId")).toString();
    violacoes.clear();
    for (const QJsonValue& v : o.value(QStringLiteral("violacoes")).toArray()) {
        const QJsonObject e = v.toObject();
        violacoes.append({e.value(QStringLiteral("razao")).toString(), e.value(QStringLiteral("propriedade")).toString(),
                          e.value(QStringLiteral("valor")).toString()});
    }
}

// Joins whatever parts are present. Status 400, title "T", detail "D" and one violation of
// property "p" with reason "r" give "Erro 400 - T: D (p: r)".
QString TPxPIXProblema::Mensagem() const
{
    QString m = status ? QStringLiteral("Erro %1").arg(status) : QStringLiteral("Erro");
    const QString t = title.trimmed();
    const QString d = detail.trimmed();
    if (!t.isEmpty())
        m += QStringLiteral(" - ") + t;
    // A detail that merely repeats the title is skipped; without a title it takes the title's
    // place after the dash.
    if (!d.isEmpty() && d != t)
        m += (t.isEmpty() ? QStringLiteral(" - ") : QStringLiteral(": ")) + d;
    QStringList vs;
    for (const auto& v : violacoes) {
        // Without a property name the reason stands alone, and an entry that is blank altogether
        // is dropped.
        QString s = v.propriedade.isEmpty() ? v.razao : v.propriedade + QStringLiteral(": ") + v.razao;
        if (!s.trimmed().isEmpty())
            vs << s.trimmed();
    }
    if (!vs.isEmpty())
        m += QStringLiteral(" (") + vs.join(QStringLiteral("; ")) + u')';
    return m;
}

QJsonObject TPxPIXLocationCobSolicitada::toJson() const
{
    QJsonObject o;
    if (!tipoCob.isEmpty())
        o.insert(QStringLiteral("tipoCob"), tipoCob);
    // An id of 0 means none was chosen. The cast selects QJsonValue's qint64 constructor; a 64-bit
    // type that is plain long would make the call ambiguous.
    if (id != 0)
        o.insert(QStringLiteral("id"), static_cast<qint64>(id));
    return o;
}

void TPxPIXLocation::fromJson(const QJsonObject& o)
{
    id = lerInteiro(o.value(QStringLiteral("id")));
    location = o.value(QStringLiteral("location")).toString();
    tipoCob = o.value(QStringLiteral("tipoCob")).toString();
    txId = o.value(QStringLiteral("txid")).toString();
    // Accepts the spelling "txId" as well when "txid" is missing or empty; toJson writes only
    // "txid".
    if (txId.isEmpty())
        txId = o.value(QStringLiteral("txId")).toString();
    criacao = lerDataHora(o.value(QStringLiteral("criacao")));
}

QJsonObject TPxPIXLocation::toJson() const
{
    // id and location are written even when unset, unlike the optional fields below.
    QJsonObject o{{QStringLiteral("id"), static_cast<qint64>(id)}, {QStringLiteral("location"), location}};
    if (!tipoCob.isEmpty())
        o.insert(QStringLiteral("tipoCob"), tipoCob);
    if (!txId.isEmpty())
        o.insert(QStringLiteral("txid"), txId);
    if (criacao.isValid())
        o.insert(QStringLiteral("criacao"), textoDataHora(criacao));
    return o;
}

void TPxPIXDevedor::fromJson(const QJsonObject& o)
{
    cpf = o.value(QStringLiteral("cpf")).toString();
    cnpj = o.value(QStringLiteral("cnpj")).toString();
    nome = o.value(QStringLiteral("nome")).toString();
}

QJsonObject TPxPIXDevedor::toJson() const
{
    QJsonObject o;
    if (!cpf.isEmpty())
        o.insert(QStringLiteral("cpf"), cpf);
    if (!cnpj.isEmpty())
        o.insert(QStringLiteral("cnpj"), cnpj);
    if (!nome.isEmpty())
        o.insert(QStringLiteral("nome"), nome);
    return o;
}

// Reads the calendar of both kinds of charge: expiracao is a field of the immediate one, the
// due-date fields belong to the other. Those that are absent become 0 or an invalid date.
void TPxPIXCalendario::fromJson(const QJsonObject& o)
{
    criacao = lerDataHora(o.value(QStringLiteral("criacao")));
    apresentacao = lerDataHora(o.value(QStringLiteral("apresentacao")));
    expiracao = static_cast<int>(lerInteiro(o.value(QStringLiteral("expiracao"))));
    dataDeVencimento = QDate::fromString(o.value(QStringLiteral("dataDeVencimento")).toString(), Qt::ISODate);
    validadeAposVencimento = static_cast<int>(lerInteiro(o.value(QStringLiteral("validadeAposVencimento"))));
}

void TPxPIXPix::fromJson(const QJsonObject& o)
{
    endToEndId = o.value(QStringLiteral("endToEndId")).toString();
    txid = o.value(QStringLiteral("txid")).toString();
    infoPagador = o.value(QStringLiteral("infoPagador")).toString();
    valor = lerValor(o.value(QStringLiteral("valor")));
    horario = lerDataHora(o.value(QStringLiteral("horario")));
}

QJsonObject TPxPIXCobSolicitada::toJson() const
{
    QJsonObject o;
    QJsonObject cal;
    if (expiracao > 0)
        cal.insert(QStringLiteral("expiracao"), expiracao);
    // The calendar object is sent even when empty: with expiracao at 0 or below it goes out as {}.
    o.insert(QStringLiteral("calendario"), cal);
    if (!devedor.vazio())
        o.insert(QStringLiteral("devedor"), devedor.toJson());
    QJsonObject v{{QStringLiteral("original"), TextoValorPix(valor.original)}};
    // The flag is sent as the number 1 or not at all, mirroring lerValorObj, which reads only 1 as
    // true.
    if (valor.modalidadeAlteracao)
        v.insert(QStringLiteral("modalidadeAlteracao"), 1);
    o.insert(QStringLiteral("valor"), v);
    o.insert(QStringLiteral("chave"), chave);
    if (!solicitacaoPagador.isEmpty())
        o.insert(QStringLiteral("solicitacaoPagador"), solicitacaoPagador);
    return o;
}

void TPxPIXCobCompleta::fromJson(const QJsonObject& o)
{
    // Clearing comes first because the payments here and the dated discounts in lerValorObj are
    // appended; without it a second call would pile up entries from the earlier answer.
    Clear();
    // Keeps the whole received object, so fields that have no member here remain available.
    json = o;
    calendario.fromJson(o.value(QStringLiteral("calendario")).toObject());
    txid = o.value(QStringLiteral("txid")).toString();
    revisao = static_cast<int>(lerInteiro(o.value(QStringLiteral("revisao"))));
    loc.fromJson(o.value(QStringLiteral("loc")).toObject());
    location = o.value(QStringLiteral("location")).toString();
    status = LerStatusCobranca(o.value(QStringLiteral("status")).toString());
    devedor.fromJson(o.value(QStringLiteral("devedor")).toObject());
    lerValorObj(o.value(QStringLiteral("valor")).toObject(), valor);
    chave = o.value(QStringLiteral("chave")).toString();
    solicitacaoPagador = o.value(QStringLiteral("solicitacaoPagador")).toString();
    pixCopiaECola = o.value(QStringLiteral("pixCopiaECola")).toString();
    for (const QJsonValue& p : o.value(QStringLiteral("pix")).toArray()) {
        TPxPIXPix e;
        e.fromJson(p.toObject());
        pix.append(e);
    }
}

QJsonObject TPxPIXCobVSolicitada::toJson() const
{
    QJsonObject o;
    // The due date is written without a check; an invalid QDate turns into an empty text, so the
    // caller must set it beforehand.
    QJsonObject cal{{QStringLiteral("dataDeVencimento"), dataDeVencimento.toString(Qt::ISODate)}};
    if (validadeAposVencimento > 0)
        cal.insert(QStringLiteral("validadeAposVencimento"), validadeAposVencimento);
    o.insert(QStringLiteral("calendario"), cal);
    if (!devedor.vazio())
        o.insert(QStringLiteral("devedor"), devedor.toJson());
    // Carries fine, interest, rebate and discount through valorCobV, whereas TPxPIXCobSolicitada
    // sends only the original amount and the change flag.
    o.insert(QStringLiteral("valor"), valorCobV(valor));
    o.insert(QStringLiteral("chave"), chave);
    if (!solicitacaoPagador.isEmpty())
        o.insert(QStringLiteral("solicitacaoPagador"), solicitacaoPagador);
    return o;
}

QJsonObject TPxPIXCobVRevisada::toJson() const
{
    QJsonObject o;
    // Only the status can be revised here; with stcNENHUM the result is an empty object.
    if (status != TPxPIXStatusCobranca::stcNENHUM)
        o.insert(QStringLiteral("status"), TextoStatusCobranca(status));
    return o;
}

} // namespace platform::pix_toolkit
