/*
 * Answers with the installed override when there is one, and otherwise reads the environment and
 * the INI file anew on each call. The override is the only state shared between threads, and the
 * mutex guards both its reading and its replacement.
 */
#include "slip_engine/pix/pix_settings.h"

#include <QSettings>

#include <mutex>

namespace slip {
namespace {

std::mutex g_mutex;
std::optional<ConfiguracaoPixEstacao> g_instalada;

QString ler(const char* env, const char* chave)
{
    const QByteArray v = qgetenv(env);
    // A variable set to an empty text is not null, so it still wins over the file: an empty
    // TESOURARIA_PIX_LOG silences a log the file names.
    if (!v.isNull())
        return QString::fromLocal8Bit(v).trimmed();
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tesouraria"), QStringLiteral("tesouraria"));
    return s.value(QStringLiteral("pix/") + QLatin1String(chave)).toString().trimmed();
}

} // namespace

ConfiguracaoPixEstacao configuracaoPixEstacao()
{
    {
        std::lock_guard<std::mutex> l(g_mutex);
        if (g_instalada)
            return *g_instalada;
    }
    ConfiguracaoPixEstacao c;
    c.hostApiItau = ler("TESOURARIA_PIX_ITAU_API", "itau_api");
    c.hostAutenticacaoItau = ler("TESOURARIA_PIX_ITAU_AUTH", "itau_auth");
    c.hostSandboxItau = ler("TESOURARIA_PIX_ITAU_SANDBOX", "itau_sandbox");
    c.arquivoAutoridades = ler("TESOURARIA_PIX_CA_FILE", "ca_file");
    c.arquivoLog = ler("TESOURARIA_PIX_LOG", "log");
    bool ok = false;
    const int n = ler("TESOURARIA_PIX_LOG_LEVEL", "log_level").toInt(&ok);
    // Text that is no number and numbers outside the range fall back to 1: "3" gives 3, "7" gives
    // 1.
    c.nivelLog = ok && n >= 1 && n <= 4 ? n : 1;
    return c;
}

void definirConfiguracaoPixEstacao(std::optional<ConfiguracaoPixEstacao> c)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_instalada = std::move(c);
}

} // namespace slip
