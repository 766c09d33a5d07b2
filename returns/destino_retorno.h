#pragma once
// What a reader works on: the host's return-processing form, seen through the
// members the readers use. The form adapter (host/formulario_retorno.h) is the real
// one; tests use a plain one.

#include <QString>
#include <optional>

#include "returns/linha_retorno.h"

namespace returns {

class DestinoRetorno {
public:
    virtual ~DestinoRetorno() = default;

    // Edit2: the full path of the return file.
    virtual QString arquivo() const = 0;
    // Edit1: the bank the user chose for the file; empty when the form has
    // none. The file's header must be of this bank.
    virtual QString bancoEscolhido() const { return {}; }
    // Q_Retorno emptied: closed, opened (the placeholder row) and the
    // placeholder deleted. Nothing is written to the database.
    virtual void esvaziar() = 0;
    // The form repainted (after the file has been counted).
    virtual void atualizar() = 0;
    // One row appended to Q_Retorno and posted, in file order. When it cannot
    // be posted, nothing of it stays in Q_Retorno.
    virtual void postar(const LinhaRetorno& linha) = 0;
    // The first row of Q_Retorno made current.
    virtual void primeiraLinha() = 0;

    virtual int tipoConfirmacao() const = 0;
    virtual void setTipoConfirmacao(int tipo) = 0;
    virtual QString legenda() const = 0;           // Label8
    virtual void setLegenda(const QString& texto) = 0;
    virtual bool processaHabilitado() const = 0;   // b_processa
    virtual void setProcessaHabilitado(bool sim) = 0;

    // Q_LocalizaPagamento: the payment item of a title modality, as text;
    // nothing when there is none. The query is left open.
    virtual std::optional<QString> localizaPagamento(double idTituloPagarModalidade) = 0;
    // A warning to the user.
    virtual void avisar(const QString& texto) = 0;
};

}  // namespace returns
