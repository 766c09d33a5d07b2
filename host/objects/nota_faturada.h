#pragma once
// The host's invoiced-notes form, TF_Nota_Faturada, as the trade-bill prints
// work on it: its queries, the amount-in-words component and the trade-bill
// printer as children found by object name, its plain fields as dynamic
// properties.
//
//   Q_Impressao_Duplicata           the bills to print (the prints rebuild its SQL)
//   Q_Impressao_Duplicata_Romaneio  the bills of a distributed load list (its SQL only)
//   Q_Nota_Fiscal                   the current invoice (SEQUENCIAL_ROMANEIO)
//   Q_VerificaDistribuicao          counts the distributed load lists (QUANTIDADE)
//   Q_Titulo_Observacao             a title's observations (SQL set by the print)
//   Extenso1                        amount in words
//   RDPrintDup                      the trade-bill printer
//   properties SQL_Impressao_Duplicata, Texto_Extenso, Extenso_Linha1..3,
//   Arquivo_Duplicata, Condicoes_Especiais, Condicoes_Informadas (false at creation)

#include <QString>
#include <QWidget>

namespace platform::db { class Query; }
namespace platform::textprint { class TextPrinter; }
namespace platform::words { class Extenso; }

namespace host {

class TF_Nota_Faturada : public QWidget {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(QWidget* parent = nullptr, const QString& databaseName = QStringLiteral("Data_Base"));
    ~TF_Nota_Faturada() override;

    platform::db::Query* Q_Impressao_Duplicata;
    platform::db::Query* Q_Impressao_Duplicata_Romaneio;
    platform::db::Query* Q_Nota_Fiscal;
    platform::db::Query* Q_VerificaDistribuicao;
    platform::db::Query* Q_Titulo_Observacao;
    platform::words::Extenso* Extenso1;
    platform::textprint::TextPrinter* RDPrintDup;

    // The bills of the invoices the host lists under ZELVO.CLAUSULA_IN key 0;
    // it ends inside its WHERE, for the print to add its own conditions.
    static QString sqlDuplicatas();
    static QString sqlDuplicatasRomaneio();

    // Positions Q_Nota_Fiscal on an invoice.
    void abrirNotaFiscal(qlonglong sequencialNotaSaida);
};

}  // namespace host
