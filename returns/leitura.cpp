#include "returns/leitura.h"

#include <new>


namespace returns {

Leitura::Leitura(DestinoRetorno& destino, ConsultaRetorno& consulta, const ArquivoRetorno& arquivo)
    : destino_(destino), consulta_(consulta), arquivo_(arquivo)
{
}

QStringView Leitura::lerLinha()
{
    if (fimArquivo()) arquivo_.erro(QStringLiteral("leitura além do fim do arquivo."), atual_);
    ++atual_;
    return arquivo_.linha(atual_);
}

QStringView Leitura::espiar(int linha) const
{
    if (linha < 1 || linha > arquivo_.linhas()) return {};
    return arquivo_.linha(linha);
}

void Leitura::postar(const LinhaRetorno& linha)
{
    destino_.postar(linha);
    ++postadas_;
}

void Leitura::concluir(bool processaHabilitado)
{
    destino_.primeiraLinha();
    destino_.setProcessaHabilitado(processaHabilitado);
}

void Leitura::recusarRemessa()
{
    destino_.avisar(kAvisoRemessa);
    throw LeituraInterrompida{};
}

void Leitura::erro(const QString& texto) const { arquivo_.erro(texto, atual_); }

void Leitura::exigirTamanho(QStringView linha, int minimo, const QString& oque) const
{
    if (linha.size() >= minimo) return;
    erro(QStringLiteral("a linha tem %1 caracteres e %2 precisa de pelo menos %3; o arquivo está truncado ou não é deste leiaute.")
             .arg(linha.size())
             .arg(oque)
             .arg(minimo));
}

void executar(DestinoRetorno& destino, ConsultaRetorno& consulta, const CorpoLeitor& corpo)
{
    try {
        destino.esvaziar();
        // Until the read has run to its end there is nothing to process.
        destino.setProcessaHabilitado(false);
        const ArquivoRetorno arquivo = ArquivoRetorno::abrir(destino.arquivo());
        destino.atualizar();
        Leitura leitura(destino, consulta, arquivo);
        try {
            corpo(leitura);
        } catch (const ErroRetorno&) {
            throw;
        } catch (const LeituraInterrompida&) {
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
