#pragma once
// Plain stand-ins for the form and the lookups, so the readers run without a
// widget or a database.

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/ui/messages.h"
#include "returns/consulta_retorno.h"
#include "returns/destino_retorno.h"
#include "returns/leitura.h"

namespace teste {

class FormularioMemoria : public returns::DestinoRetorno {
public:
    QString caminho;
    QString banco;   // Edit1: empty, the reader's own bank
    std::vector<returns::LinhaRetorno> linhas;
    int tipo = -1;
    QString caption = QStringLiteral("(antes)");
    bool processa = true;   // as an earlier read may have left it
    int esvaziamentos = 0;
    int atualizacoes = 0;
    bool primeira = false;
    QMap<double, QString> itensDaModalidade;

    QString arquivo() const override { return caminho; }
    QString bancoEscolhido() const override { return banco; }
    void esvaziar() override
    {
        linhas.clear();
        ++esvaziamentos;
        primeira = false;
    }
    void atualizar() override { ++atualizacoes; }
    void postar(const returns::LinhaRetorno& l) override { linhas.push_back(l); }
    void primeiraLinha() override { primeira = true; }
    int tipoConfirmacao() const override { return tipo; }
    void setTipoConfirmacao(int t) override { tipo = t; }
    QString legenda() const override { return caption; }
    void setLegenda(const QString& t) override { caption = t; }
    bool processaHabilitado() const override { return processa; }
    void setProcessaHabilitado(bool s) override { processa = s; }
    // As the host's form does: through the library's message service.
    void avisar(const QString& texto) override { platform::ui::warning(texto); }
    std::optional<QString> localizaPagamento(double id) override
    {
        if (!itensDaModalidade.contains(id)) return std::nullopt;
        return itensDaModalidade.value(id);
    }
};

// Items of the two payment tables, answered as the lookups' SQL would.
class ConsultaMemoria : public returns::ConsultaRetorno {
public:
    struct ItemTitulo {
        double tituloPagar = 0;
        double modalidade = 0;
        QString retorno;   // "O": already returned
    };
    QMap<qlonglong, ItemTitulo> titulos;
    QMap<qlonglong, QString> transferencias;   // id -> retorno
    // The batch of an item: its situation and its account's bank.
    struct Lote {
        QString situacao;
        int banco = 0;
    };
    QMap<qlonglong, Lote> lotesTitulos, lotesTransferencias;
    std::vector<std::pair<QString, QVariant>> chamadas;   // (SQL, bound value)
    std::function<void()> antes;   // runs before each lookup (to raise a database error)

    std::optional<returns::RegistroConsulta> primeira(const QStringList& sql, const QString& parametro,
                                                      const QVariant& valor) override;
};

// A temporary folder to write return files into.
class Pasta {
public:
    QString arquivo(const QString& nome, const QByteArray& conteudo);
    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

private:
    QTemporaryDir dir_;
};

}  // namespace teste
