#pragma once
// Cheque copies as the print file "Cheque.txt": one page of 34 lines per
// cheque (more when it pays more than 14 titles), numbered from a number the
// user gives; a cheque without rows gets no copy and uses no number.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace printing::cheque {

struct LinhaCopia {
    QString codigoEspecie;
    QString numeroTitulo;
    QString razaoSocial;
    double valorLiquido = 0;
};

struct Copia {
    QString nomeBanco;     // of the movement's account
    QString agencia;       // the agency code as typed in the dialog
    QDate data;            // of the movement
    QString documento;     // the movement's cheque number
    double valor = 0;      // of the work row
    QString nominal;       // the movement's payee
    std::vector<LinhaCopia> linhas;
};

inline constexpr int kLinhasPorPagina = 34;
inline constexpr int kTitulosPorPagina = 14;

class ArquivoCopias {
public:
    // `primeiroNumero`: the number the user gave for the first copy.
    explicit ArquivoCopias(int primeiroNumero) : contador_(primeiroNumero - 1) {}
    // Writes the copy of one cheque; false (nothing written, no number used)
    // when it has no rows.
    bool copia(const Copia& c);

    const QStringList& linhas() const { return linhas_; }
    // The file's bytes: Windows-1252, every line ended by CR LF.
    QByteArray bytes() const;
    int ultimoNumero() const { return contador_; }
    int copias() const { return copias_; }

private:
    void linha(const QString& texto);
    void vazias(int n);
    QStringList linhas_;
    int contador_;
    int copias_ = 0;
};

}  // namespace printing::cheque
