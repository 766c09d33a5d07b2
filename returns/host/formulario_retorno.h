#pragma once
// The host's return-processing form (TF_Processar_Retorno), reached through
// the host's variable that holds it and its components found by name: Edit2,
// Q_Retorno, Label8, b_processa, Q_LocalizaPagamento and the int property
// TipoConfirmacao. The library needs no symbol of the host for it.

#include <QPointer>
#include <array>

#include "returns/destino_retorno.h"

class QWidget;
class QLineEdit;
class QLabel;
class QAbstractButton;
namespace platform::db { class Query; }

namespace returns {

class FormularioRetorno : public DestinoRetorno {
public:
    // Throws ErroRetorno when the form or one of its members is missing.
    explicit FormularioRetorno(QWidget** form);

    QString arquivo() const override;
    QString bancoEscolhido() const override;
    void esvaziar() override;
    void atualizar() override;
    void postar(const LinhaRetorno& linha) override;
    void primeiraLinha() override;
    int tipoConfirmacao() const override;
    void setTipoConfirmacao(int tipo) override;
    QString legenda() const override;
    void setLegenda(const QString& texto) override;
    bool processaHabilitado() const override;
    void setProcessaHabilitado(bool sim) override;
    std::optional<QString> localizaPagamento(double idTituloPagarModalidade) override;
    void avisar(const QString& texto) override;

private:
    QWidget* form_;
    QLineEdit* edit2_;
    QLabel* label8_;
    QAbstractButton* processa_;
    platform::db::Query* retorno_;
    platform::db::Query* localiza_;
    std::array<int, kColunas> indices_{};   // column of Q_Retorno per result column; -1 when absent
};

}  // namespace returns
