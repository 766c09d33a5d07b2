#pragma once
// The result row of the return-processing form's Q_Retorno, as plain data: its
// columns with their kinds and widths, and the rules the columns apply to what
// is written into them (a text into a number column is converted, a text
// longer than its column is cut). A reader fills one row, then posts it.

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <bitset>

#include "returns/campos.h"

namespace returns {

enum class Coluna {
    ID,
    SITUACAO,
    CGC,
    FORNECEDOR,
    BANCO,
    AGENCIA,
    DIGITO_AGENCIA,
    CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE,
    CAMPO_TOTAL,
    NUMERO_PAGAMENTO,
    VALOR_DOCUMENTO,
    VALOR_PAGAMENTO,
    TIPO_DOCUMENTO,
    FORMA_PAGAMENTO,
    DATA_VENCIMENTO,
    DATA_PAGAMENTO,
    IR1,
    IR2,
    IR3,
    IR4,
    IR5,
    NUMERO_TITULO,
    TIPO,
    CODIGO_BANCO,
    ID_TITULO_PAGAR_MODALIDADE,
    PROCESSAR,
    AGENDAMENTO,
};
inline constexpr int kColunas = int(Coluna::AGENDAMENTO) + 1;

enum class TipoColuna { Numero, Texto, Data };

struct DefinicaoColuna {
    const char* nome;
    TipoColuna tipo;
    int largura;   // text columns: the most characters kept
};

// The columns in the order of the form's placeholder row.
const std::array<DefinicaoColuna, kColunas>& colunas();
inline const DefinicaoColuna& definicao(Coluna c) { return colunas()[int(c)]; }
inline QString nomeColuna(Coluna c) { return QString::fromLatin1(definicao(c).nome); }

class LinhaRetorno {
public:
    // A text as the column takes it: converted in a number column (blank gives
    // null; a text that is not a number throws ErroConversao), cut to the width
    // in a text column, converted as DD/MM/YYYY in a date column (throws when
    // it does not convert).
    void setTexto(Coluna c, const QString& texto);
    void setTexto(Coluna c, const Campo& campo);
    void setNumero(Coluna c, double v);
    void setInteiro(Coluna c, qlonglong v);
    // A null date empties the column.
    void setData(Coluna c, const QDate& d);
    // Written as empty (null).
    void limpar(Coluna c);

    bool escrita(Coluna c) const { return escritas_.test(std::size_t(c)); }
    const QVariant& valor(Coluna c) const { return valores_[std::size_t(c)]; }
    // The value as it reads back as text: numbers without leading zeros, dates
    // as dd/MM/yyyy, null as "".
    QString texto(Coluna c) const;
    // The value as a number (null and an empty text give 0).
    double numero(Coluna c) const;
    QDate data(Coluna c) const;

    // CAMPO_TOTAL from the columns as they read back:
    // BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE.
    void campoTotalConta();
    // BANCO/FORNECEDOR.
    void campoTotalCodigoBarras();
    // The agency (38-41) and account (42-48) a bank's own bar code carries in
    // its free field, without digits, and CAMPO_TOTAL in the account form.
    void contaDoCampoLivre(QStringView linha);

private:
    void grava(Coluna c, QVariant v);
    std::array<QVariant, kColunas> valores_{};
    std::bitset<kColunas> escritas_;
};

}  // namespace returns
