#pragma once
// Workstation settings of the PIX client, never built in: the provider's host
// names, an extra certificate authority (a sandbox's own; the system's are
// always trusted), and the log. Read from the environment first, then from
// the settings file ($XDG_CONFIG_HOME/tesouraria/tesouraria.conf, group [pix]):
//   TESOURARIA_PIX_ITAU_API / itau_api           production API host
//   TESOURARIA_PIX_ITAU_AUTH / itau_auth         production token and certificate host
//   TESOURARIA_PIX_ITAU_SANDBOX / itau_sandbox   host of every other environment
//   TESOURARIA_PIX_CA_FILE / ca_file             extra authorities (PEM)
//   TESOURARIA_PIX_LOG / log                     log file ("" writes none)
//   TESOURARIA_PIX_LOG_LEVEL / log_level         1 to 4 (default 1)
// A host is "name" or "name:port"; "https://" in front is allowed.

#include <QString>

#include <optional>

namespace slip {

struct ConfiguracaoPixEstacao {
    QString hostApiItau;
    QString hostAutenticacaoItau;
    QString hostSandboxItau;
    QString arquivoAutoridades;
    QString arquivoLog;
    int nivelLog = 1;
};

// The settings in force: the ones installed below, else the environment and
// the settings file.
ConfiguracaoPixEstacao configuracaoPixEstacao();
// Installs settings for this process (tests); nullopt goes back to reading.
void definirConfiguracaoPixEstacao(std::optional<ConfiguracaoPixEstacao> c);

} // namespace slip
