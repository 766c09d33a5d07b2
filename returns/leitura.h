#pragma once
// The frame every return reader runs in. `executar` does the common steps:
// Q_Retorno emptied, the file opened, the form repainted, then the reader's
// own body, which first has the file checked against its layout's rules
// (`verificar`) and then reads it line by line; at its end the first row is
// current, the reader's end state is set and the lines that gave one payment
// two different outcomes are listed. When anything goes wrong the read ends with
// a message naming the file and the line, nothing half-written stays in
// Q_Retorno and b_processa is left disabled, so a partial result can never
// be processed.

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <map>
#include <unordered_map>

#include "returns/arquivo_retorno.h"
#include "returns/campos.h"
#include "returns/consulta_retorno.h"
#include "returns/destino_retorno.h"
#include "returns/linha_retorno.h"
#include "returns/verificacao.h"


namespace returns {

// The captions of Label8.
inline const QString kConfirmacaoPagamentos = QStringLiteral("Confirmação de Pagamentos");
inline const QString kConfirmacaoAgendamento = QStringLiteral("Confirmação de Agendamento");
inline const QString kConsistenciaArquivo = QStringLiteral("Consistência de Arquivo");
inline const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

class Leitura {
public:
    Leitura(DestinoRetorno& destino, ConsultaRetorno& consulta, ArquivoRetorno& arquivo);

    // --- the file, line by line
    // Checks the whole file against the layout's rules, as a stream, before
    // any line is read (see verificacao.h); a refusal ends the read. Lines
    // can be read only once the file has passed.
    void verificar(RegrasArquivo& regras);
    int totalLinhas() const { return total_; }   // n (empty lines ending the file not counted)
    bool fimArquivo() const { return atual_ >= total_; }
    // The next line; throws when the file is at its end. The view holds
    // until the next line is read.
    QStringView lerLinha();
    int numeroLinha() const { return atual_; }   // of the line read last; 0 before the first
    // The file header (line 1), without reading it.
    QStringView cabecalho() const { return cabecalho_; }
    const ArquivoRetorno& arquivo() const { return arquivo_; }

    // --- the form and the lookups
    DestinoRetorno& form() { return destino_; }
    ConsultaRetorno& consulta() { return consulta_; }

    // --- rows
    void postar(const LinhaRetorno& linha);
    // Posts the row of a payment (named by `item`, e.g. "título 15") once per
    // read: a later line for the same payment posts nothing; when its
    // occurrence codes differ from the posted row's, the two lines are listed
    // in a warning at the end of the read. True when the row was posted.
    bool postarUnico(const QString& item, const LinhaRetorno& linha);
    // A payment number that names an open title item and an open transfer at
    // once: neither is posted, and the line is listed at the end of the read.
    void ambiguo(qlonglong numero);
    const QStringList& ambiguos() const { return ambiguos_; }
    int postadas() const { return postadas_; }
    // The conflicting lines found so far, one text each.
    const QStringList& conflitos() const { return conflitos_; }
    // First row current, then b_processa as the reader's end state says.
    void concluir(bool processaHabilitado);

    // --- ends of a read
    // An error at the line read last.
    [[noreturn]] void erro(const QString& texto) const;

private:
    struct Postado {
        int linha;
        QString ocorrencias;
    };
    DestinoRetorno& destino_;
    ConsultaRetorno& consulta_;
    ArquivoRetorno& arquivo_;
    bool verificada_ = false;
    int tamanho_ = 0;       // bytes of every line
    int total_ = 0;
    int atual_ = 0;
    QString cabecalho_;
    QString linha_;
    QByteArray bytes_;
    int postadas_ = 0;
    struct HashTexto {
        std::size_t operator()(const QString& s) const { return qHash(s); }
    };
    std::unordered_map<QString, Postado, HashTexto> postados_;
    QStringList conflitos_;
    QStringList ambiguos_;
};

using CorpoLeitor = std::function<void(Leitura&)>;

// A read that stops with a warning and no error (a remittance file given in
// place of a return): the frame shows the warning through the destination
// and lets this out; the host's side ends the user action silently.
struct LeituraInterrompida {
    QString aviso;
};

// Runs a reader's body in the frame; lets LeituraInterrompida out. The host's
// return form runs it over the form and the library's database
// (returns/host/leitores.cpp).
void executar(DestinoRetorno& destino, ConsultaRetorno& consulta, const CorpoLeitor& corpo);

}  // namespace returns
