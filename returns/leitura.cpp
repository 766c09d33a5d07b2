#include "returns/leitura.h"

#include <array>
#include <new>


namespace returns {

Leitura::Leitura(DestinoRetorno& destino, ConsultaRetorno& consulta, ArquivoRetorno& arquivo)
    : destino_(destino), consulta_(consulta), arquivo_(arquivo)
{
}

namespace {

// True when the bytes hold UTF-8 sequences of two to four bytes and no byte
// outside them above 0x7F: a Windows-1252 file saved again as UTF-8.
bool pareceUtf8(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    bool sequencia = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0x80) continue;
        int seguem = p[i] >= 0xC2 && p[i] <= 0xDF ? 1 : p[i] >= 0xE0 && p[i] <= 0xEF ? 2 : p[i] >= 0xF0 && p[i] <= 0xF4 ? 3 : -1;
        if (seguem < 0 || i + seguem >= n) return false;
        for (int k = 1; k <= seguem; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += seguem;
        sequencia = true;
    }
    return sequencia;
}

}  // namespace

void Leitura::verificar(RegrasArquivo& regras)
{
    Verificacao v(arquivo_, destino_.bancoEscolhido());
    const int tamanho = regras.tamanhoLinha();
    // Room for a line saved again in another encoding to be told as such;
    // a file with no line breaks is refused once a line passes it.
    const int maximo = regras.linhasMaiores() ? ArquivoRetorno::kLinhaMaxima : 2 * tamanho;
    int esperado = tamanho;
    int linhas = 0, vazias = 0;
    QString texto;
    QByteArray bytes;
    arquivo_.reiniciar();
    while (arquivo_.proxima(texto, bytes, maximo)) {
        const int numero = arquivo_.numero();
        // Empty lines may end a file (left by the software that copied it);
        // anywhere else they are lines of the wrong length.
        if (bytes.isEmpty()) {
            if (numero == 1) {
                v.setNumero(1);
                v.erro(QStringLiteral("a linha está vazia e as linhas do leiaute %1 têm %2 bytes; o arquivo não é deste leiaute.")
                           .arg(regras.leiaute())
                           .arg(tamanho));
            }
            ++vazias;
            continue;
        }
        if (vazias > 0) {
            v.setNumero(numero - vazias);
            v.erro(QStringLiteral("a linha está vazia e as linhas do leiaute %1 têm %2 bytes; o arquivo não é deste leiaute.")
                       .arg(regras.leiaute())
                       .arg(tamanho));
        }
        v.setNumero(numero);
        if (numero == 1 && regras.linhasMaiores() && bytes.size() >= tamanho) esperado = int(bytes.size());
        if (bytes.size() != esperado) {
            QString msg = QStringLiteral("a linha tem %1 bytes e as linhas do leiaute %2 têm %3")
                              .arg(bytes.size())
                              .arg(regras.leiaute())
                              .arg(regras.linhasMaiores() && numero > 1 ? QStringLiteral("%1 (as do cabeçalho)").arg(esperado)
                                                                         : QString::number(esperado));
            if (pareceUtf8(bytes))
                msg += QStringLiteral("; o arquivo foi gravado novamente como UTF-8 (cada letra acentuada ocupa dois bytes) e não pode ser lido: use o arquivo como o banco o enviou.");
            else
                msg += QStringLiteral("; o arquivo não é deste leiaute ou está truncado.");
            v.erro(msg);
        }
        if (numero == 1) cabecalho_ = texto;
        regras.linha(v, texto);
        linhas = numero;
    }
    if (linhas == 0) arquivo_.erro(QStringLiteral("o arquivo está vazio."));
    regras.fim(v, linhas);
    total_ = linhas;
    tamanho_ = esperado;
    // Room for a payment per line, so the table of posted payments is never
    // rebuilt as it grows (a return runs to a hundred thousand lines).
    postados_.reserve(std::size_t(linhas));
    arquivo_.reiniciar();
    verificada_ = true;
}

QStringView Leitura::lerLinha()
{
    if (!verificada_) throw std::logic_error("a return file read before it was checked");
    if (fimArquivo()) arquivo_.erro(QStringLiteral("leitura além do fim do arquivo."), atual_);
    // The file is read again after its check: what is read must still be
    // what was checked.
    if (!arquivo_.proxima(linha_, bytes_, tamanho_ + 1) || bytes_.size() != tamanho_ || (atual_ + 1 == total_ && arquivo_.mudou()))
        arquivo_.erro(QStringLiteral("o arquivo mudou durante a leitura; leia-o novamente."), atual_ + 1);
    ++atual_;
    return linha_;
}

void Leitura::postar(const LinhaRetorno& linha)
{
    destino_.postar(linha);
    ++postadas_;
}

bool Leitura::postarUnico(const QString& item, const LinhaRetorno& linha)
{
    // The occurrence codes, blank-separated, without the empty ones at the end.
    const std::array<QString, 5> codigos{linha.texto(Coluna::IR1), linha.texto(Coluna::IR2), linha.texto(Coluna::IR3),
                                         linha.texto(Coluna::IR4), linha.texto(Coluna::IR5)};
    std::size_t ate = codigos.size();
    while (ate > 0 && codigos[ate - 1].isEmpty()) --ate;
    QString ocorrencias;
    for (std::size_t k = 0; k < ate; ++k) {
        if (k > 0) ocorrencias += u' ';
        ocorrencias += codigos[k];
    }
    const auto it = postados_.find(item);
    if (it == postados_.end()) {
        postar(linha);
        postados_.emplace(item, Postado{atual_, ocorrencias});
        return true;
    }
    // The same news twice changes nothing; two outcomes for one payment are
    // for the user to settle with the bank.
    if (it->second.ocorrencias != ocorrencias) {
        auto mostra = [](const QString& o) { return o.isEmpty() ? QStringLiteral("nenhuma") : o; };
        conflitos_ << QStringLiteral("%1: linha %2 (ocorrências %3), carregada; linha %4 (ocorrências %5), não carregada")
                          .arg(item)
                          .arg(it->second.linha)
                          .arg(mostra(it->second.ocorrencias))
                          .arg(atual_)
                          .arg(mostra(ocorrencias));
    }
    return false;
}

void Leitura::ambiguo(qlonglong numero) { ambiguos_ << QStringLiteral("linha %1 (número %2)").arg(atual_).arg(numero); }

void Leitura::concluir(bool processaHabilitado)
{
    destino_.primeiraLinha();
    destino_.setProcessaHabilitado(processaHabilitado);
    if (!conflitos_.isEmpty())
        destino_.avisar(arquivo_.onde() +
                        QStringLiteral(": o mesmo pagamento aparece em linhas com ocorrências diferentes; só a primeira linha de cada um "
                                       "foi carregada. Confira estes pagamentos com o banco antes de processar o retorno:\n") +
                        conflitos_.join(u'\n'));
    if (!ambiguos_.isEmpty())
        destino_.avisar(arquivo_.onde() +
                        QStringLiteral(": estes pagamentos têm o número de um título e de uma transferência em aberto ao mesmo tempo "
                                       "e não foram carregados; confira-os com o banco e dê a baixa à mão:\n") +
                        ambiguos_.join(u'\n'));
}

void Leitura::erro(const QString& texto) const { arquivo_.erro(texto, atual_); }

void executar(DestinoRetorno& destino, ConsultaRetorno& consulta, const CorpoLeitor& corpo)
{
    try {
        destino.esvaziar();
        // Until the read has run to its end there is nothing to process.
        destino.setProcessaHabilitado(false);
        ArquivoRetorno arquivo = ArquivoRetorno::abrir(destino.arquivo());
        destino.atualizar();
        Leitura leitura(destino, consulta, arquivo);
        try {
            corpo(leitura);
        } catch (const ErroRetorno&) {
            throw;
        } catch (const LeituraInterrompida& s) {
            destino.avisar(s.aviso);
            throw;
        } catch (const ErroConversao& e) {
            arquivo.erro(QString::fromUtf8(e.what()) + u'.', leitura.numeroLinha());
        } catch (const ErroConsulta& e) {
            arquivo.erro(QStringLiteral("erro do banco de dados ao localizar o pagamento: ") + QString::fromUtf8(e.what()),
                         leitura.numeroLinha());
        } catch (const std::bad_alloc&) {
            arquivo.erro(QStringLiteral("memória insuficiente para ler o arquivo."), leitura.numeroLinha());
        } catch (const std::exception& e) {
            arquivo.erro(QString::fromUtf8(e.what()), leitura.numeroLinha());
        }
    } catch (...) {
        try {
            destino.setProcessaHabilitado(false);
        } catch (...) {
        }
        throw;
    }
}

}  // namespace returns
