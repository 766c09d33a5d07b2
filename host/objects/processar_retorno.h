#pragma once
// The host's return-processing form, F_Processar_Retorno: the user enters a
// bank and picks a return file; the form calls the return reader stored for
// the bank (ZELVO_FIN.BANCO.RETORNO_PAGAMENTO_ELETRONICO), passing itself, and
// shows the rows the reader leaves in Q_Retorno. The reader reaches the
// members below by their object names.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QTextStream;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
namespace platform::db { class Query; }

class TF_Processar_Retorno : public QWidget {
    Q_OBJECT
    // The kind of confirmation the reader found: 1 = the file confirms
    // schedulings (HSBC: a file-consistency return), other = payments.
    Q_PROPERTY(int TipoConfirmacao MEMBER TipoConfirmacao)

public:
    // Runs the library export of that name with the form.
    using ChamaLeitor = std::function<void(const char* exportName, QWidget** form)>;

    // The queries run on the database component of that name.
    explicit TF_Processar_Retorno(const QString& databaseName = QStringLiteral("Data_Base"), QWidget* parent = nullptr);
    ~TF_Processar_Retorno() override;

    QLineEdit* Edit1;                  // bank
    QLineEdit* Edit2;                  // "Arquivo": full path of the return file
    QToolButton* b_arquivo;            // picks the file
    QPushButton* b_ler;                // "&Ler Retorno"
    QLabel* Label8;                    // kind of file
    QPushButton* b_processa;           // "&Processa Retorno", disabled until a reader enables it
    QTableView* DBGrid1;               // the rows of Q_Retorno
    platform::db::Query* Q_Retorno;    // cached updates; its placeholder row names the result columns
    platform::db::Query* Q_LocalizaPagamento;
    platform::db::Query* Q_Banco;      // the bank's return reader
    int TipoConfirmacao = 0;

    // The select of Q_Retorno's placeholder row.
    static QString sqlRetorno();
    // The ten return-reader exports: the only names the form calls.
    static const QStringList& leitoresRetorno();

    void setChamaLeitor(ChamaLeitor chama) { chama_ = std::move(chama); }
    // The reader stored for the bank, trimmed; throws when the bank is unknown,
    // has no reader, or names anything but a return reader.
    QString leitorDoBanco(int banco);
    // Reads Edit2's file with the reader of Edit1's bank. Errors and the
    // silent stop of a refused file reach the caller.
    void lerRetorno();

    // Q_Retorno's rows as a text table (every column, in order), for the
    // command line.
    static QString tabela(platform::db::Query& q);
    // The same, written to the stream line by line.
    static void tabela(platform::db::Query& q, QTextStream& out);

private:
    void lerComMensagens();
    ChamaLeitor chama_;
    class Modelo;
    Modelo* modelo_;
};
