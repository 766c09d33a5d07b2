/*
 * Replaces secrets in a log line in two passes: aplicar first swaps the registered values for the
 * mask, then runs the carrier patterns over the result. The patterns are applied one after
 * another, each on the output of the one before.
 */
#include "platform/pix_toolkit/secret_mask.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::pix_toolkit {
namespace {

// Each rule's second group is the secret; the rest of the match stays.
struct Rule {
    QRegularExpression re;
};

// Compiled once, on first use. A new rule must keep its secret in group 2, since the masking loop
// cuts by that number.
const std::vector<Rule>& rules()
{
    static const std::vector<Rule> list = [] {
        const auto ci = QRegularExpression::CaseInsensitiveOption;
        std::vector<Rule> r;
        r.push_back({QRegularExpression(QStringLiteral(R"re((Authorization\s*:\s*(?:Bearer|Basic|Digest)?\s*)(\S+))re"), ci)});
        r.push_back({QRegularExpression(QStringLiteral(R"re((\bBearer\s+)([A-Za-z0-9\-._~+/]+=*))re"), ci)});
        r.push_back({QRegularExpression(QStringLiteral(R"re((\b(?:Token|Refresh ?Token|Client ?Secret|Senha(?:PFX)?|Password)\s*:\s*)(\S+))re"), ci)});
        // The value may hold escaped characters, so in "senha":"a\"b" the match runs past the
        // inner quote to the real end.
        r.push_back({QRegularExpression(
                         QStringLiteral(R"re(("(?:client_secret|access_token|refresh_token|id_token|password|senha)"\s*:\s*")((?:[^"\\]|\\.)*)("))re"), ci)});
        r.push_back({QRegularExpression(
                         QStringLiteral(R"re(((?:^|[?&\s])(?:client_secret|access_token|refresh_token|id_token|password|senha)=)([^&\s]*))re"), ci)});
        // The "$" alternative covers a key cut off before its END line: it is masked to the end of
        // the text.
        r.push_back({QRegularExpression(
                         QStringLiteral(R"re((-----BEGIN [A-Z0-9 ]*PRIVATE KEY-----)([\s\S]*?)(-----END [A-Z0-9 ]*PRIVATE KEY-----|$))re"))});
        return r;
    }();
    return list;
}

} // namespace

QString MascararPadroesDeSegredo(const QString& linha)
{
    QString out = linha;
    for (const Rule& rule : rules()) {
        QString next;
        qsizetype last = 0;
        auto it = rule.re.globalMatch(out);
        bool any = false;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            any = true;
            // Copies what lies between the previous secret and this one. Offsets refer to `out`,
            // which must stay unchanged until the loop ends. In "Token: abc" group 2 spans 7 to
            // 10, so "Token: " is kept.
            next += QStringView(out).mid(last, m.capturedStart(2) - last);
            next += MascaraSegredos::mascara();
            last = m.capturedEnd(2);
        }
        if (any) {
            next += QStringView(out).mid(last);
            out = next;
        }
    }
    return out;
}

void MascaraSegredos::registrar(const QString& segredo)
{
    // An empty value would match between all characters.
    if (segredo.isEmpty() || m_segredos.contains(segredo))
        return;
    m_segredos.append(segredo);
    // With "abc" replaced before "abcdef", the longer secret would leave "********def" in the log.
    std::stable_sort(m_segredos.begin(), m_segredos.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

// Values are stored once, so a single call forgets one however often it was registered.
void MascaraSegredos::esquecer(const QString& segredo)
{
    m_segredos.removeAll(segredo);
}

QString MascaraSegredos::aplicar(const QString& linha) const
{
    QString out = linha;
    // Known values go first because the patterns may stop at a blank: with "ab cd" registered,
    // "Token: ab cd" would otherwise keep " cd".
    for (const QString& s : m_segredos)
        out.replace(s, mascara());
    return MascararPadroesDeSegredo(out);
}

} // namespace platform::pix_toolkit
