/*
 * Lets a reader work on the host's form through pointers to its components, found by name once in
 * the constructor. A read first calls esvaziar, which empties Q_Retorno and looks up where its
 * columns are, and then postar for each row, which relies on those positions. The rest passes
 * values to and from the widgets, the form's property and the payment query. The components stay
 * the form's own, so the form must outlive this object.
 */
#include "returns/host/formulario_retorno.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/db/query.h"
#include "platform/ui/messages.h"
#include "returns/arquivo_retorno.h"

namespace returns {

namespace {

// Matches both the object name and the type T, so a component of another class under the right
// name counts as missing. The result is not null.
template <class T>
T* membro(QWidget* form, const char* nome)
{
    T* m = form->findChild<T*>(QLatin1String(nome));
    if (!m)
        throw ErroRetorno((QStringLiteral("O formulário de retorno não tem o componente ") + QLatin1String(nome) + u'.').toStdString());
    return m;
}

constexpr const char* kTipoConfirmacao = "TipoConfirmacao";

}  // namespace

FormularioRetorno::FormularioRetorno(QWidget** form)
{
    // The argument is the address of the host's variable, so both the address and the form it
    // holds can be null.
    if (!form || !*form) throw ErroRetorno("O formulário de retorno não foi informado.");
    form_ = *form;
    edit2_ = membro<QLineEdit>(form_, "Edit2");
    label8_ = membro<QLabel>(form_, "Label8");
    processa_ = membro<QAbstractButton>(form_, "b_processa");
    retorno_ = membro<platform::db::Query>(form_, "Q_Retorno");
    localiza_ = membro<platform::db::Query>(form_, "Q_LocalizaPagamento");
    // Checked up front because setProperty on an undeclared name would quietly create a dynamic
    // property that the host does not read as its own.
    if (!form_->property(kTipoConfirmacao).isValid())
        throw ErroRetorno("O formulário de retorno não tem o campo TipoConfirmacao.");
    // Until esvaziar has run, every column counts as absent and postar refuses any row that writes
    // one.
    indices_.fill(-1);
}

QString FormularioRetorno::arquivo() const { return edit2_->text(); }

QString FormularioRetorno::bancoEscolhido() const
{
    // Edit1 is the form's bank; a form without it leaves the reader's own bank.
    auto* edit1 = form_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    return edit1 ? edit1->text().trimmed() : QString();
}

void FormularioRetorno::esvaziar()
{
    // The rows are never written to the database by a reader: they stay in
    // the cache until the host processes them.
    if (!retorno_->cachedUpdates()) throw ErroRetorno("Q_Retorno do formulário de retorno precisa de atualizações em cache.");
    retorno_->close();
    retorno_->open();
    if (!retorno_->isEmpty()) retorno_->deleteRow();
    // Positions are looked up once the query is open and kept for every row, which spares postar a
    // search by name per value.
    for (int c = 0; c < kColunas; ++c) indices_[std::size_t(c)] = retorno_->fieldIndex(nomeColuna(Coluna(c)));
}

void FormularioRetorno::atualizar() { form_->repaint(); }

void FormularioRetorno::postar(const LinhaRetorno& linha)
{
    retorno_->append();
    try {
        for (int c = 0; c < kColunas; ++c) {
            if (!linha.escrita(Coluna(c))) continue;
            const int i = indices_[std::size_t(c)];
            // A column missing from Q_Retorno is an error only when a row writes it; unwritten
            // columns were skipped above.
            if (i < 0)
                throw ErroRetorno((QStringLiteral("Q_Retorno não tem a coluna ") + nomeColuna(Coluna(c)) + u'.').toStdString());
            retorno_->field(i).setValue(linha.valor(Coluna(c)));
        }
        retorno_->post();
    } catch (...) {
        // Whatever was thrown, the row begun by append is dropped before the error goes on, so a
        // half-filled row does not stay behind.
        retorno_->cancel();
        throw;
    }
}

void FormularioRetorno::primeiraLinha() { retorno_->first(); }

int FormularioRetorno::tipoConfirmacao() const { return form_->property(kTipoConfirmacao).toInt(); }
void FormularioRetorno::setTipoConfirmacao(int tipo) { form_->setProperty(kTipoConfirmacao, tipo); }
QString FormularioRetorno::legenda() const { return label8_->text(); }
void FormularioRetorno::setLegenda(const QString& texto) { label8_->setText(texto); }
bool FormularioRetorno::processaHabilitado() const { return processa_->isEnabled(); }
void FormularioRetorno::setProcessaHabilitado(bool sim) { processa_->setEnabled(sim); }

void FormularioRetorno::avisar(const QString& texto) { platform::ui::warning(texto); }

std::optional<QString> FormularioRetorno::localizaPagamento(double idTituloPagarModalidade)
{
    // The previous search leaves the query open, so it is closed here for the new parameter to
    // take effect on opening.
    localiza_->close();
    localiza_->paramByName(QStringLiteral("id_titulo_pagar_modalidade")).setFloat(idTituloPagarModalidade);
    localiza_->open();
    // At the end right after opening means the query gave no row.
    if (localiza_->eof()) return std::nullopt;
    return localiza_->fieldByName(QStringLiteral("sequencial_item_pagamento")).asString();
}

}  // namespace returns
