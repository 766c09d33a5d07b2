#pragma once
// The PIX client component of the slip engine: the receiver's data, the
// automation data, the HTTP proxy, time-out and environment that a provider
// reads, the link to that provider, the log file that both write, and the
// static and dynamic BR Code payloads, built here without any request.

#include "platform/pix_toolkit/pix_exception.h"
#include "platform/pix_toolkit/secret_mask.h"
#include "slip_engine/core/currency.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

namespace slip {

using platform::pix_toolkit::EPxPixException;

class TPixCDPSP;

// The receiver as the payload carries it. Name and city are cut to the
// BR Code's lengths and folded to the characters it allows as they are set.
class TPxPixRecebedor {
public:
    TPxPixRecebedor() { Clear(); }

    const QString& Nome() const { return m_nome; }
    // Trimmed, cut to 25 characters, then folded (accents to plain letters,
    // every other character outside printable ASCII to a blank).
    void setNome(const QString& v);
    const QString& Cidade() const { return m_cidade; }
    // The same, cut to 15 characters.
    void setCidade(const QString& v);
    const QString& UF() const { return m_uf; }
    // Trimmed; a state code the platform does not know raises EPxPixException
    // with the validation's message and is not stored.
    void setUF(const QString& v);
    const QString& CEP() const { return m_cep; }
    // Only the digits are kept.
    void setCEP(const QString& v);
    int CodCategoriaComerciante() const { return m_mcc; }
    // 0, or 100 to 9999; else EPxPixException "MCC fora da Faixa, 0100-9999".
    void setCodCategoriaComerciante(int v);

    // Empties name, city and CEP and zeroes the category; UF stays.
    void Clear();
    // Copies name, city, CEP and category; UF is not copied.
    void Assign(const TPxPixRecebedor& outro);

private:
    QString m_nome, m_cidade, m_uf, m_cep;
    int m_mcc = 0;
};

class TPxPixDadosAutomacao {
public:
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;

    void Clear() { *this = TPxPixDadosAutomacao(); }
    void Assign(const TPxPixDadosAutomacao& outro) { *this = outro; }
};

class TPxHttpProxy {
public:
    QString Host, Port, User, Pass;

    void Clear() { *this = TPxHttpProxy(); }
    void Assign(const TPxHttpProxy& outro) { *this = outro; }
};

enum class TPxPixCDAmbienteLoc { ambTeste, ambProducao, ambPreProducao };

class TPixCDLoc : public QObject {
    Q_OBJECT

public:
    // Sees every log line (already masked) before the file; setting `Tratado`
    // keeps the line out of the file.
    using TQuandoGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;

    explicit TPixCDLoc(QObject* AOwner = nullptr);
    ~TPixCDLoc() override;

    TPxPixRecebedor& Recebedor() { return m_recebedor; }
    const TPxPixRecebedor& Recebedor() const { return m_recebedor; }
    void setRecebedor(const TPxPixRecebedor& v) { m_recebedor.Assign(v); }
    TPxPixDadosAutomacao& DadosAutomacao() { return m_dadosAutomacao; }
    const TPxPixDadosAutomacao& DadosAutomacao() const { return m_dadosAutomacao; }
    void setDadosAutomacao(const TPxPixDadosAutomacao& v) { m_dadosAutomacao.Assign(v); }
    TPxHttpProxy& Proxy() { return m_proxy; }
    const TPxHttpProxy& Proxy() const { return m_proxy; }
    void setProxy(const TPxHttpProxy& v) { m_proxy.Assign(v); }

    // Request time-out in milliseconds; 0 leaves the HTTP client's own.
    int TimeOut() const { return m_timeOut; }
    void setTimeOut(int ms) { m_timeOut = ms; }
    TPxPixCDAmbienteLoc Ambiente() const { return m_ambiente; }
    void setAmbiente(TPxPixCDAmbienteLoc a) { m_ambiente = a; }

    // The attached provider: linked, not owned; the provider's `PxPixCD`
    // mirrors it.
    TPixCDPSP* PSP() const { return m_psp; }
    void setPSP(TPixCDPSP* psp);

    const QString& ArqLOG() const { return m_arqLog; }
    void setArqLOG(const QString& caminho) { m_arqLog = caminho; }
    // 1 calls and payloads, 2 also request traces, 3 also headers, bodies and
    // events, 4 also URLs, socket errors and response headers.
    std::uint8_t NivelLog() const { return m_nivelLog; }
    void setNivelLog(std::uint8_t n) { m_nivelLog = n; }
    const TQuandoGravarLog& QuandoGravarLog() const { return m_quandoGravarLog; }
    void setQuandoGravarLog(TQuandoGravarLog handler) { m_quandoGravarLog = std::move(handler); }

    // Values never to be shown in the log (client secret, tokens, passwords);
    // the provider registers its own. The proxy password is always masked.
    platform::pix_toolkit::MascaraSegredos& Segredos() { return m_segredos; }

    // One log line: to the event, then, unless handled and when `aNivelLog` is
    // at most `NivelLog`, appended to `ArqLOG` as "dd/mm/yy hh:nn:ss:zzz - "
    // + line + CR LF in Windows-1252. Secrets are masked first. Never raises.
    void RegistrarLog(const QString& ALinha, int aNivelLog = 1);

    // Logs "<class>: <message>" at level 1 and raises the exception.
    template <typename E>
    [[noreturn]] void Levantar(const E& e)
    {
        RegistrarLog(QString::fromLatin1(e.nomeClasse()) + QStringLiteral(": ") + e.mensagem(), 1);
        throw e;
    }

    // Static payload with the attached provider's key.
    QString GerarQRCodeEstatico(Currency Valor, const QString& infoAdicional = {}, const QString& TxId = {});
    QString GerarQRCodeEstatico(const QString& ChavePix, Currency Valor, const QString& infoAdicional = {},
                                const QString& TxId = {});
    // Dynamic payload for a location URL; the amount only when not zero.
    QString GerarQRCodeDinamico(const QString& Location, const QString& TxID = {}, Currency Valor = {});

private:
    friend class TPixCDPSP;
    // The provider tells of its own end; `classe` is the name it was attached
    // under.
    void notificarRemocao(TPixCDPSP* psp);
    void gravarArquivo(const QString& linha);

    TPxPixRecebedor m_recebedor;
    TPxPixDadosAutomacao m_dadosAutomacao;
    TPxHttpProxy m_proxy;
    int m_timeOut = 90000;
    TPxPixCDAmbienteLoc m_ambiente = TPxPixCDAmbienteLoc::ambTeste;
    TPixCDPSP* m_psp = nullptr;
    QString m_pspClasse;
    QString m_arqLog;
    std::uint8_t m_nivelLog = 1;
    TQuandoGravarLog m_quandoGravarLog;
    platform::pix_toolkit::MascaraSegredos m_segredos;
};

// The unqualified class name of a component ("TPixCDPSPItau").
QString NomeClasseComponente(const QObject* o);

// The amount as the log lines show it: a point as decimal separator, no
// trailing zeros ("10", "12.5", "0.0001").
QString TextoValorLog(Currency v);

} // namespace slip
