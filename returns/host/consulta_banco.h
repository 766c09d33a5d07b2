#pragma once
// The readers' lookups on the library's database.

#include <QSqlDatabase>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "returns/consulta_retorno.h"

namespace returns {

// On the library's database "Data_Base"; its database errors reach the read
// as ErroConsulta. Each statement is prepared once for the whole read and
// run again for every line that looks it up: a return of a hundred thousand
// lines makes as many lookups, in read transactions of a thousand.
class ConsultaBanco : public ConsultaRetorno {
public:
    explicit ConsultaBanco(QString nomeBanco = QStringLiteral("Data_Base"));
    ~ConsultaBanco() override;
    std::optional<RegistroConsulta> primeira(const QStringList& sql, const QString& parametro, const QVariant& valor) override;

private:
    std::optional<RegistroConsulta> consulta(const QStringList& sql, const QString& parametro, const QVariant& valor);
    struct Preparada;
    std::optional<RegistroConsulta> executa(Preparada& p, const QVariant& valor);
    QString db_;
    void lerEmTransacao();
    static constexpr int kPorTransacao = 1000;
    // The read transaction the lookups run in, when this began one.
    std::optional<QSqlDatabase> leitura_;
    int naTransacao_ = 0;             // lookups in it so far
    bool transacaoRecusada_ = false;  // the connection was in one already
    std::map<QString, std::unique_ptr<Preparada>> preparadas_;
    Preparada* ultima_ = nullptr;   // the statement asked for last, by its lines and parameter
    QStringList ultimasLinhas_;
    QString ultimoParametro_;
};

}  // namespace returns
