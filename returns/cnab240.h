#pragma once
// The FEBRABAN CNAB 240 payment-return reader: segments A, J, O and N, in the
// generic form and the Bradesco and Banco Real forms, which differ only in the
// points their profiles hold.

#include <QString>
#include <QStringList>
#include <string_view>

#include "returns/leitura.h"

namespace returns {

struct PerfilCnab240 {
    enum class TesteJ52 {
        PosicaoEmBranco,    // "J", position 15 blank and "52" at 18-19
        QualquerPosicao15,  // "J" and "52" at 18-19
        Nenhum,             // every J line is a candidate
    };
    enum class Chave {
        Digitos,        // the key's digits: looked up as their number, shown with leading zeros
        DigitosValor,   // SoNumerosValor: no digit looks up 0, shown without leading zeros
        Texto,          // the trimmed key as a number (not a number: not found), shown as it stands
    };

    const char* nome;
    bool primeiraLinhaAntesDaLegenda;   // the first line is read (and not examined) before the caption is set
    TesteJ52 j52;
    QString linhaSelect;                // select line of the title-item lookup, with its program comment
    Chave chave;
    std::string_view valorSegmentoA;      // the field of segment A's amount
    std::string_view pagamentoSegmentoA;  // the field of segment A's payment date
    bool pagamentoEmBrancoSemSituacao;  // a blank payment date counts as "00000000"
    bool escreveAgendamento;            // AGENDAMENTO: 1 for "BD", 0 otherwise
    bool chaveTEhTransferencia;         // a key beginning with "T" (the writer's transfer prefix) is a transfer item
    QString linhaSelectTransferencia;   // select line of the transfer-item lookup
    QString banco;                      // the bank whose files this form reads; empty: any (the bank chosen)
};

const PerfilCnab240& perfilCnab240Generico();
const PerfilCnab240& perfilCnab240Bradesco();
const PerfilCnab240& perfilCnab240Real();

// The SQL lines of the lookups.
QStringList sqlItemTitulo(const PerfilCnab240& p);
QStringList sqlItemTransferencia(const PerfilCnab240& p);

// The reader's body, run in the frame by `executar`.
void lerCnab240(Leitura& l, const PerfilCnab240& p);

}  // namespace returns
