// The host's return form as the user drives it: a bank, a file, "Ler
// Retorno", and the rows in the grid.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/query.h"
#include "platform/ui/scripted.h"
#include "returns/support/banco_teste.h"

namespace {

void chama(const char* nome, QWidget** form)
{
    if (QByteArray(nome) == "ex_processar_retorno_brasil") return ProcessarRetornoBrasil(form);
    throw std::runtime_error("reader not linked in this test");
}

}  // namespace

TEST(ProcessarRetornoForm, TheGridShowsTheRowsOfTheRead)
{
    teste::BancoTeste banco;
    auto script = platform::ui::ScriptedAnswerer::install();
    TF_Processar_Retorno form;
    form.setChamaLeitor(chama);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Processar Arquivo Retorno");
    EXPECT_FALSE(form.b_processa->isEnabled());

    form.Edit1->setText("1");
    form.Edit2->setText(TES_FIXTURES "/returns/cnab240_segmentos.ret");
    form.b_ler->click();
    QApplication::processEvents();
    QAbstractItemModel* m = form.DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->columnCount(), 28);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(m->data(m->index(0, 9)).toString(), "1/01234-5/1234567-8");
    EXPECT_EQ(m->data(m->index(0, 12)).toString(), "1234,56");
    EXPECT_EQ(m->data(m->index(4, 16)).toString(), "20/03/2024");
    EXPECT_EQ(form.Label8->text(), "Confirmação de Pagamentos");
    EXPECT_TRUE(form.b_processa->isEnabled());
    EXPECT_TRUE(script->shown().empty());

    // A bad file: the message is shown, the grid keeps only what is whole, and
    // nothing can be processed.
    form.Edit2->setText(TES_FIXTURES "/returns/letras.ret");
    form.b_ler->click();
    QApplication::processEvents();
    ASSERT_EQ(script->texts().size(), 1u);
    EXPECT_TRUE(script->texts()[0].contains("linha 3: VALOR_DOCUMENTO")) << script->texts()[0].toStdString();
    EXPECT_EQ(script->messages()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_FALSE(form.b_processa->isEnabled());
}
