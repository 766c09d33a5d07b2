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

}  // namespace returns
