#pragma once
// The frame every return reader runs in. `executar` does the common steps:
// Q_Retorno emptied, the file read and checked, the form repainted, then the
// reader's own body over the lines; at its end the first row is current and
// the reader's end state is set. When anything goes wrong the read ends with
// a message naming the file and the line, nothing half-written stays in
// Q_Retorno and b_processa is left disabled, so a partial result can never
// be processed.

#include <QString>
#include <QStringView>
#include <functional>

#include "returns/arquivo_retorno.h"
#include "returns/campos.h"
#include "returns/consulta_retorno.h"
#include "returns/destino_retorno.h"
#include "returns/linha_retorno.h"

class QWidget;

namespace returns {

// The captions of Label8.
inline const QString kConfirmacaoPagamentos = QStringLiteral("Confirmação de Pagamentos");
inline const QString kConfirmacaoAgendamento = QStringLiteral("Confirmação de Agendamento");
inline const QString kConsistenciaArquivo = QStringLiteral("Consistência de Arquivo");
inline const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

class Leitura {
public:
    Leitura(DestinoRetorno& destino, ConsultaRetorno& consulta, const ArquivoRetorno& arquivo);

    // --- the file, line by line
    int totalLinhas() const { return arquivo_.linhas(); }   // n
    bool fimArquivo() const { return atual_ >= arquivo_.linhas(); }
    // The next line; throws when the file is at its end.
    QStringView lerLinha();
    int numeroLinha() const { return atual_; }   // of the line read last; 0 before the first
    // A line without reading it (1-based; empty past the end).
    QStringView espiar(int linha) const;
    const ArquivoRetorno& arquivo() const { return arquivo_; }

    // --- the form and the lookups
    DestinoRetorno& form() { return destino_; }
    ConsultaRetorno& consulta() { return consulta_; }

    // --- rows
    void postar(const LinhaRetorno& linha);
    int postadas() const { return postadas_; }
    // First row current, then b_processa as the reader's end state says.
    void concluir(bool processaHabilitado);

    // --- ends of a read
    // The warning of a remittance file given in place of a return, then the
    // read stops (LeituraInterrompida).
    [[noreturn]] void recusarRemessa();
    // An error at the line read last.
    [[noreturn]] void erro(const QString& texto) const;
    // A candidate line that ends before the last position the reader needs
    // is an error (its missing fields would read as blanks and classify the
    // payment wrongly).
    void exigirTamanho(QStringView linha, int minimo, const QString& oque) const;

private:
    DestinoRetorno& destino_;
    ConsultaRetorno& consulta_;
    const ArquivoRetorno& arquivo_;
    int atual_ = 0;
    int postadas_ = 0;
};

using CorpoLeitor = std::function<void(Leitura&)>;

// A read stopped after its own warning (a remittance file given in place of
// a return): no error to show. The host's side ends the user action silently.
struct LeituraInterrompida {};

// Runs a reader's body in the frame; lets LeituraInterrompida out.
void executar(DestinoRetorno& destino, ConsultaRetorno& consulta, const CorpoLeitor& corpo);
// Over the host's form, with the lookups on "Data_Base" (leitura_formulario.cpp):
// a stopped read ends as the user interface's silent stop.
void executar(QWidget** form, const CorpoLeitor& corpo);

}  // namespace returns
