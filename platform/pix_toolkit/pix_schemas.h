#pragma once
// The PIX API's messages (Banco Central's OpenAPI, version 2) as plain
// objects with their JSON: payload locations (/loc), immediate charges (/cob),
// charges with a due date (/cobv) and the problem answer of a refused request.
//
// Amounts are 64-bit counts of ten-thousandths; the JSON carries them as texts
// with two decimals ("123.45"), rounded half to even. Dates are "YYYY-MM-DD",
// date-times RFC 3339. Location ids are exact 64-bit integers.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace platform::pix_toolkit {

enum class TPxPIXStatusCobranca { stcNENHUM, stcATIVA, stcCONCLUIDA, stcREMOVIDA_PELO_USUARIO_RECEBEDOR, stcREMOVIDA_PELO_PSP };
QString TextoStatusCobranca(TPxPIXStatusCobranca s);  // "" for stcNENHUM
TPxPIXStatusCobranca LerStatusCobranca(const QString& texto);

// The modalities travel as their ordinals; 0 sends no such object.
enum class TPxPIXValoresModalidade { pvmNenhum, pvmValorFixo, pvmPercentual };
enum class TPxPIXJurosModalidade {
    pjmNenhum, pjmValorDiasCorridos, pjmPercentualDiaDiasCorridos, pjmPercentualMesDiasCorridos,
    pjmPercentualAnoDiasCorridos, pjmValorDiasUteis, pjmPercentualDiaDiasUteis, pjmPercentualMesDiasUteis,
    pjmPercentualAnoDiasUteis,
};
enum class TPxPIXDescontoModalidade {
    pdmNenhum, pdmValorFixo, pdmPercentual, pdmValorDiaCorrido, pdmValorDiaUtil, pdmPercentualDiaCorrido,
    pdmPercentualDiaUtil,
};

// "123.45" from ten-thousandths (half to even); and back, exactly. A text
// that is not a plain decimal amount reads as 0.
QString TextoValorPix(std::int64_t decimosDeMilesimo);
std::int64_t LerValorPix(const QString& texto);

// Compact JSON of an object (UTF-8).
QByteArray JsonCompacto(const QJsonObject& o);
// The object in a JSON text; an empty object when the text is not one.
QJsonObject LerObjetoJson(const QByteArray& texto, QString* erro = nullptr);

struct TPxPIXViolacao {
    QString razao, propriedade, valor;
};

// A refused request's answer (RFC 7807 problem details, as the PIX API
// writes them).
struct TPxPIXProblema {
    QString type_uri, title;
    int status = 0;
    QString detail, correlationId;
    QList<TPxPIXViolacao> violacoes;

    void Clear() { *this = TPxPIXProblema(); }
    bool vazio() const { return status == 0 && title.isEmpty() && detail.isEmpty() && type_uri.isEmpty(); }
    // Loads a JSON body; a parse error leaves what was read (nothing).
    void LoadFromJson(const QByteArray& json);
    // One sentence for a person: "Erro 400 - Cobrança inválida.: O campo ...
    // (calendario.expiracao: deve ser positivo)".
    QString Mensagem() const;
};

struct TPxPIXLocationCobSolicitada {
    QString tipoCob;
    std::int64_t id = 0;
    void Clear() { *this = TPxPIXLocationCobSolicitada(); }
    QJsonObject toJson() const;
};

struct TPxPIXLocation {
    std::int64_t id = 0;
    QString location, tipoCob, txId;
    QDateTime criacao;
    void Clear() { *this = TPxPIXLocation(); }
    void fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
};
using TPxPIXLocationCompleta = TPxPIXLocation;

struct TPxPIXDevedor {
    QString cpf, cnpj, nome;
    bool vazio() const { return cpf.isEmpty() && cnpj.isEmpty() && nome.isEmpty(); }
    void fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
};

struct TPxPIXCalendario {
    QDateTime criacao, apresentacao;
    int expiracao = 0;                 // seconds (cob)
    QDate dataDeVencimento;            // cobv
    int validadeAposVencimento = 0;    // days (cobv)
    void fromJson(const QJsonObject& o);
};

struct TPxPIXValorModalidade {
    int modalidade = 0;
    std::int64_t valorPerc = 0;
};

struct TPxPIXDescontoDataFixa {
    QDate data;
    std::int64_t valorPerc = 0;
};

struct TPxPIXDesconto {
    TPxPIXDescontoModalidade modalidade = TPxPIXDescontoModalidade::pdmNenhum;
    std::int64_t valorPerc = 0;
    QList<TPxPIXDescontoDataFixa> descontosDataFixa;
};

struct TPxPIXValor {
    std::int64_t original = 0;
    bool modalidadeAlteracao = false;  // cob: the payer may change the amount
    TPxPIXValorModalidade multa, juros, abatimento;  // cobv
    TPxPIXDesconto desconto;                          // cobv
};

struct TPxPIXPix {
    QString endToEndId, txid, infoPagador;
    std::int64_t valor = 0;
    QDateTime horario;
    void fromJson(const QJsonObject& o);
};

// The request of an immediate charge (PUT /cob/{txid}).
struct TPxPIXCobSolicitada {
    int expiracao = 0;
    TPxPIXDevedor devedor;
    TPxPIXValor valor;
    QString chave, solicitacaoPagador;
    void Clear() { *this = TPxPIXCobSolicitada(); }
    QJsonObject toJson() const;
};

// An immediate charge as the server gives it back (created, or read with its
// payments).
struct TPxPIXCobCompleta {
    TPxPIXCalendario calendario;
    QString txid;
    int revisao = 0;
    TPxPIXLocation loc;
    QString location;
    TPxPIXStatusCobranca status = TPxPIXStatusCobranca::stcNENHUM;
    TPxPIXDevedor devedor;
    TPxPIXValor valor;
    QString chave, solicitacaoPagador, pixCopiaECola;
    QList<TPxPIXPix> pix;
    QJsonObject json;  // the answer as read

    void Clear() { *this = TPxPIXCobCompleta(); }
    void fromJson(const QJsonObject& o);
    QByteArray AsJSON() const { return JsonCompacto(json); }
};
using TPxPIXCobGerada = TPxPIXCobCompleta;

// The request of a charge with a due date (PUT /cobv/{txid}).
struct TPxPIXCobVSolicitada {
    QDate dataDeVencimento;
    int validadeAposVencimento = 0;
    TPxPIXDevedor devedor;
    TPxPIXValor valor;
    QString chave, solicitacaoPagador;
    void Clear() { *this = TPxPIXCobVSolicitada(); }
    QJsonObject toJson() const;
};

// A revision (PATCH /cobv/{txid}): only what is set travels.
struct TPxPIXCobVRevisada {
    TPxPIXStatusCobranca status = TPxPIXStatusCobranca::stcNENHUM;
    void Clear() { *this = TPxPIXCobVRevisada(); }
    QJsonObject toJson() const;
};

// A charge with a due date as the server gives it back.
using TPxPIXCobVGerada = TPxPIXCobCompleta;

} // namespace platform::pix_toolkit
