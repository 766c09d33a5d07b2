/*
 * Produces the text of static and dynamic PIX QR codes from stored receiver data, and keeps the
 * log and the link to a PSP component. A generator logs its call, gathers the problems it finds
 * into one exception, copies the receiver and its arguments into a toolkit object, then logs and
 * returns the payload. The link to the PSP runs both ways, and this side updates its own pointer
 * before it calls the other.
 */
#include "slip_engine/pix/pix_cd_loc.h"

#include "platform/pix_toolkit/brcode.h"
#include "platform/pix_toolkit/pix_key.h"
#include "platform/pix_toolkit/text_fold.h"
#include "platform/pix_toolkit/uf.h"
#include "platform/text/cp1252.h"
#include "slip_engine/core/clock.h"
#include "slip_engine/core/datetime.h"
#include "slip_engine/pix/pix_cd_psp.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace slip {

namespace pt = platform::pix_toolkit;

namespace {

// Trimmed, cut, then folded: the cut counts the characters as typed, and the
// folding keeps the length. Composed first, so a letter typed with a
// combining accent folds like its precomposed form.
QString cutAndFold(const QString& v, int max)
{
    return pt::DobrarTexto(v.normalized(QString::NormalizationForm_C).trimmed().left(max));
}

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

// ---------------------------------------------------------------- receiver

void TPxPixRecebedor::setNome(const QString& v)
{
    if (v != m_nome)
        m_nome = cutAndFold(v, pt::kTamanhoMaximoNomeRecebedor);
}

void TPxPixRecebedor::setCidade(const QString& v)
{
    if (v != m_cidade)
        m_cidade = cutAndFold(v, pt::kTamanhoMaximoCidadeRecebedor);
}

void TPxPixRecebedor::setUF(const QString& v)
{
    if (v == m_uf)
        return;
    const QString t = v.trimmed();
    // Blank text clears the field without a check. Otherwise ValidarUF answers with the problem as
    // text, and the throw comes before the assignment, so a refused value leaves the old one in
    // place.
    if (!t.isEmpty()) {
        const QString problema = pt::ValidarUF(t);
        if (!problema.isEmpty())
            throw EPxPixException(problema);
    }
    m_uf = t;
}

void TPxPixRecebedor::setCEP(const QString& v)
{
    if (v == m_cep)
        return;
    QString d;
    for (QChar c : v)
        if (c >= u'0' && c <= u'9')
            d += c;
    m_cep = d;
}

void TPxPixRecebedor::setCodCategoriaComerciante(int v)
{
    if (v == m_mcc)
        return;
    // Zero passes without a range check; otherwise 100 and 9999 are the outermost values accepted,
    // while 99 and 10000 throw and m_mcc keeps its former value.
    if (v != 0 && (v < 100 || v > 9999))
        throw EPxPixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    m_mcc = v;
}

void TPxPixRecebedor::Clear()
{
    m_nome.clear();
    m_cidade.clear();
    m_cep.clear();
    m_mcc = 0;
}

void TPxPixRecebedor::Assign(const TPxPixRecebedor& outro)
{
    m_nome = outro.m_nome;
    m_cidade = outro.m_cidade;
    m_cep = outro.m_cep;
    m_mcc = outro.m_mcc;
}

// ---------------------------------------------------------------- component

TPixCDLoc::TPixCDLoc(QObject* AOwner) : QObject(AOwner) {}

TPixCDLoc::~TPixCDLoc()
{
    // The pointer is cleared before the call, so if the PSP calls back, notificarRemocao finds no
    // match and returns without logging.
    if (m_psp) {
        TPixCDPSP* p = m_psp;
        m_psp = nullptr;
        p->notificarRemocao(this);
    }
}

QString NomeClasseComponente(const QObject* o)
{
    const QString full = QString::fromLatin1(o->metaObject()->className());
    const qsizetype sep = full.lastIndexOf(QStringLiteral("::"));
    return sep < 0 ? full : full.mid(sep + 2);
}

QString TextoValorLog(Currency v)
{
    QString t = QString::fromStdString(v.toString());
    // The test for a point protects whole numbers: 12.5000 becomes 12.5 and 10.0000 becomes 10,
    // but 100 keeps its zeros.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}

void TPixCDLoc::setPSP(TPixCDPSP* psp)
{
    if (psp == m_psp)
        return;
    if (psp)
        RegistrarLog(QStringLiteral("Atribuindo PSP: ") + NomeClasseComponente(psp) + QStringLiteral(", Nome: ") +
                     psp->objectName());
    else
        RegistrarLog(QStringLiteral("Atribuindo PSP: Nil"));
    // The old link is dropped first: if the former PSP answers with setPSP(nullptr), that call
    // returns at the first test. A former PSP that already points elsewhere is left alone.
    TPixCDPSP* antigo = m_psp;
    m_psp = nullptr;
    m_pspClasse.clear();
    if (antigo && antigo->PxPixCD() == this)
        antigo->setPxPixCD(nullptr);
    m_psp = psp;
    if (psp) {
        // The class name is saved now in case notificarRemocao runs while the PSP is being
        // destroyed, when metaObject() no longer reports the derived class. m_psp is already set,
        // so a setPSP call coming back from setPxPixCD ends at once.
        m_pspClasse = NomeClasseComponente(psp);
        psp->setPxPixCD(this);
    }
}

void TPixCDLoc::notificarRemocao(TPixCDPSP* psp)
{
    if (psp != m_psp)
        return;
    RegistrarLog(QStringLiteral("Removendo PSP: ") + m_pspClasse + QStringLiteral(", Nome: ") + psp->objectName());
    m_psp = nullptr;
    m_pspClasse.clear();
}

void TPixCDLoc::RegistrarLog(const QString& ALinha, int aNivelLog)
{
    try {
        QString linha = m_segredos.aplicar(ALinha);
        // The guard matters: QString::replace with an empty search text would insert the mask
        // around every character.
        if (!m_proxy.Pass.isEmpty())
            linha.replace(m_proxy.Pass, pt::MascaraSegredos::mascara());
        bool tratado = false;
        // The handler receives the masked line at any level and can set tratado to keep it out of
        // the file. With m_nivelLog at 2, a level 3 line reaches the handler but is not written.
        if (m_quandoGravarLog)
            m_quandoGravarLog(linha, tratado);
        if (!tratado && aNivelLog <= m_nivelLog && !m_arqLog.isEmpty())
            gravarArquivo(linha);
    } catch (...) {
        // A log that cannot be written must never stop the operation it
        // describes.
    }
}

void TPixCDLoc::gravarArquivo(const QString& linha)
{
    const QString stamp = QString::fromStdString(formatDateTime("dd/mm/yy hh:nn:ss:zzz", clock().now()));
    QByteArray bytes = platform::text::toCp1252(QString(stamp + QStringLiteral(" - ") + linha + kCRLF));
    // Created private to its owner: the log may quote requests and answers.
    const QByteArray path = QFile::encodeName(m_arqLog);
    // O_APPEND places each write at the current end of the file. The mode 0600 counts only when
    // the file is created; an existing one keeps its permissions.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take fewer bytes than offered: of 100 bytes with 60 taken, the next round offers
    // 40 from p + 60. An error drops the rest of the line.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
    ::close(fd);
}

QString TPixCDLoc::GerarQRCodeEstatico(Currency Valor, const QString& infoAdicional, const QString& TxId)
{
    // The overload with an explicit key works without a PSP. The return below dereferences m_psp,
    // so it relies on Levantar not returning.
    if (!m_psp)
        Levantar(EPxPixException(QStringLiteral("Componente PxPSP não atribuido")));
    return GerarQRCodeEstatico(m_psp->ChavePIX(), Valor, infoAdicional, TxId);
}

QString TPixCDLoc::GerarQRCodeEstatico(const QString& ChavePix, Currency Valor, const QString& infoAdicional,
                                       const QString& TxId)
{
    RegistrarLog(QStringLiteral("GerarQRCodeEstatico( ") + TextoValorLog(Valor) + QStringLiteral(", ") + ChavePix +
                 QStringLiteral(", ") + infoAdicional + QStringLiteral(", ") + TxId + QStringLiteral(" )"));

    // Problems are collected, each ending in CRLF, so a missing name and a missing city are
    // reported together in one exception.
    QString problemas;
    if (m_recebedor.Nome().isEmpty())
        problemas += QStringLiteral("Nome do Recebedor não informado") + kCRLF;
    if (m_recebedor.Cidade().isEmpty())
        problemas += QStringLiteral("Cidade do Recebedor não informada") + kCRLF;
    if (ChavePix.isEmpty())
        problemas += QStringLiteral("Chave Pix não informada") + kCRLF;
    if (pt::DetectarTipoChave(ChavePix) == pt::TPxPIXTipoChave::tchNenhuma)
        problemas += QStringLiteral("Chave Pix inválida") + kCRLF;
    if (!problemas.isEmpty())
        Levantar(EPxPixException(problemas));

    pt::TPxPIXQRCodeEstatico qr;
    qr.setMerchantName(m_recebedor.Nome());
    qr.setMerchantCity(m_recebedor.Cidade());
    qr.setPostalCode(m_recebedor.CEP());
    qr.setPixKey(ChavePix);
    qr.setTransactionAmount(Valor.raw());
    qr.setAdditionalInfo(infoAdicional);
    qr.setTxId(TxId);
    QString payload;
    try {
        payload = qr.QRCode();
    } catch (const EPxPixException& e) {
        Levantar(e);
    }
    RegistrarLog(QStringLiteral("   ") + payload);
    return payload;
}

QString TPixCDLoc::GerarQRCodeDinamico(const QString& Location, const QString& TxID, Currency Valor)
{
    QString linha = QStringLiteral("GerarQRCodeDinamico( ") + Location;
    if (!TxID.isEmpty())
        linha += QStringLiteral(", ") + TxID;
    if (Valor > Currency())
        linha += QStringLiteral(", ") + TextoValorLog(Valor);
    RegistrarLog(linha + QStringLiteral(" )"));

    // This path needs neither a PIX key nor a PSP; the receiver's name and city are the only
    // fields checked here.
    QString problemas;
    if (m_recebedor.Nome().isEmpty())
        problemas += QStringLiteral("Nome do Recebedor não informado") + kCRLF;
    if (m_recebedor.Cidade().isEmpty())
        problemas += QStringLiteral("Cidade do Recebedor não informada") + kCRLF;
    if (!problemas.isEmpty())
        Levantar(EPxPixException(problemas));

    pt::TPxPIXQRCodeDinamico qr;
    qr.setMerchantName(m_recebedor.Nome());
    qr.setMerchantCity(m_recebedor.Cidade());
    qr.setPostalCode(m_recebedor.CEP());
    qr.setURL(Location);
    // An empty TxID and a zero amount mean not given, so their setters are not called.
    if (!TxID.isEmpty())
        qr.setTxId(TxID);
    if (Valor != Currency())
        qr.setTransactionAmount(Valor.raw());
    QString payload;
    try {
        payload = qr.QRCode();
    } catch (const EPxPixException& e) {
        Levantar(e);
    }
    RegistrarLog(QStringLiteral("   ") + payload);
    return payload;
}

} // namespace slip
