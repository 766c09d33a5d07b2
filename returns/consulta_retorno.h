#pragma once
// The lookups of a read: one select with one parameter, answered by its first
// row. Only "no row" means "not found"; a database error is an error.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>


namespace returns {

class RegistroConsulta {
public:
    RegistroConsulta() = default;
    RegistroConsulta(QStringList nomes, std::vector<QVariant> valores) : nomes_(std::move(nomes)), valores_(std::move(valores)) {}
    // The column by name (case-insensitive); throws when the row has none.
    const QVariant& valor(const QString& nome) const;
    // As a number: null gives 0.
    double numero(const QString& nome) const;

private:
    QStringList nomes_;
    std::vector<QVariant> valores_;
};

// A lookup that failed (the database's own error, or a column the row has
// not): the read ends with it as an error, never as "not found".
class ErroConsulta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConsultaRetorno {
public:
    virtual ~ConsultaRetorno() = default;
    // Runs the statement (its lines joined) with `parametro` bound to `valor`.
    virtual std::optional<RegistroConsulta> primeira(const QStringList& sql, const QString& parametro, const QVariant& valor) = 0;
};

// On the library's database "Data_Base" (consulta_banco.cpp; its database
// errors reach the read as ErroConsulta). Each statement is prepared once for
// the whole read and run again for every line that looks it up: a return of
// a hundred thousand lines makes as many lookups.
class ConsultaBanco : public ConsultaRetorno {
public:
    explicit ConsultaBanco(QString databaseName = QStringLiteral("Data_Base"));
    ~ConsultaBanco() override;
    std::optional<RegistroConsulta> primeira(const QStringList& sql, const QString& parametro, const QVariant& valor) override;

private:
    std::optional<RegistroConsulta> lookup(const QStringList& sql, const QString& parametro, const QVariant& valor);
    struct Preparada;
    std::optional<RegistroConsulta> executa(Preparada& p, const QVariant& valor);
    QString db_;
    std::map<QString, std::unique_ptr<Preparada>> preparadas_;
    Preparada* ultima_ = nullptr;   // the statement asked for last, by its lines and parameter
    QStringList ultimasLinhas_;
    QString ultimoParametro_;
};

}  // namespace returns
