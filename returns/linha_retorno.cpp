/*
 * Holds one row of the return: values are kept by column and converted on the way in to the
 * column's declared type, and on the way out by the type actually stored. Writes end in `grava`,
 * which stores the value and marks the column as written. Text that cannot become the number or
 * date its column needs throws instead of being stored. The account and bar-code summaries are
 * built from columns already in the row, so those must be filled first.
 */
#include "returns/linha_retorno.h"

namespace returns {

// Built on the first call and shared by all rows. The last member is the longest text kept, in
// characters; number and date columns carry 0 because `setTexto` reads it only for text.
const std::array<DefinicaoColuna, kColunas>& colunas()
{
    static const std::array<DefinicaoColuna, kColunas> c = {{
        {"ID", TipoColuna::Numero, 0},
        {"SITUACAO", TipoColuna::Texto, 26},
        {"CGC", TipoColuna::Texto, 26},
        {"FORNECEDOR", TipoColuna::Texto, 26},
        {"BANCO", TipoColuna::Numero, 0},
        {"AGENCIA", TipoColuna::Texto, 26},
        {"DIGITO_AGENCIA", TipoColuna::Texto, 26},
        {"CONTA_CORRENTE", TipoColuna::Numero, 0},
        {"DIGITO_CONTA_CORRENTE", TipoColuna::Texto, 26},
        {"CAMPO_TOTAL", TipoColuna::Texto, 51},
        {"NUMERO_PAGAMENTO", TipoColuna::Texto, 26},
        {"VALOR_DOCUMENTO", TipoColuna::Numero, 0},
        {"VALOR_PAGAMENTO", TipoColuna::Numero, 0},
        {"TIPO_DOCUMENTO", TipoColuna::Numero, 0},
        {"FORMA_PAGAMENTO", TipoColuna::Numero, 0},
        {"DATA_VENCIMENTO", TipoColuna::Data, 0},
        {"DATA_PAGAMENTO", TipoColuna::Data, 0},
        {"IR1", TipoColuna::Texto, 26},
        {"IR2", TipoColuna::Texto, 26},
        {"IR3", TipoColuna::Texto, 26},
        {"IR4", TipoColuna::Texto, 26},
        {"IR5", TipoColuna::Texto, 26},
        {"NUMERO_TITULO", TipoColuna::Texto, 26},
        {"TIPO", TipoColuna::Texto, 1},
        {"CODIGO_BANCO", TipoColuna::Numero, 0},
        {"ID_TITULO_PAGAR_MODALIDADE", TipoColuna::Numero, 0},
        {"PROCESSAR", TipoColuna::Numero, 0},
        {"AGENDAMENTO", TipoColuna::Numero, 0},
    }};
    return c;
}

// A null counts as a write too, so a column emptied by `limpar` is still marked.
void LinhaRetorno::grava(Coluna c, QVariant v)
{
    valores_[std::size_t(c)] = std::move(v);
    escritas_.set(std::size_t(c));
}

void LinhaRetorno::setTexto(Coluna c, const QString& texto) { setTexto(c, Campo{texto, 0, 0}); }

namespace {
// "BANCO (posições 21-23)": built only when a value is refused.
QString descricao(const DefinicaoColuna& d, const Campo& campo)
{
    QString oque = QString::fromLatin1(d.nome);
    const QString p = campo.posicoes();
    if (!p.isEmpty()) oque += QStringLiteral(" (") + p + u')';
    return oque;
}
}  // namespace

void LinhaRetorno::setTexto(Coluna c, const Campo& campo)
{
    const DefinicaoColuna& d = definicao(c);
    switch (d.tipo) {
    case TipoColuna::Numero: {
        std::optional<QVariant> v = numeroOuNada(campo.texto);
        if (!v) numeroDeTexto(campo.texto, descricao(d, campo));   // throws, naming the column
        // Does not return when `v` is empty, which is what makes the dereference below valid.
        grava(c, std::move(*v));
        break;
    }
    case TipoColuna::Texto:
        // Longer text is cut silently, not refused: a 30-character name in a column of 26 loses
        // its last four.
        grava(c, campo.texto.size() > d.largura ? campo.texto.left(d.largura) : campo.texto);
        break;
    case TipoColuna::Data: {
        const QString t = Trim(campo.texto);
        if (t.isEmpty()) {
            grava(c, QVariant());
            break;
        }
        // Needs exactly three parts: "05/03" gives two, so the date stays invalid and the read is
        // refused.
        const QStringList p = t.split(u'/');
        QDate dt = p.size() == 3 ? dataDeTexto(p[0], p[1], p[2]) : QDate();
        if (!dt.isValid())
            throw ErroConversao((descricao(d, campo) + QStringLiteral(": \"") + t + QStringLiteral("\" não é uma data válida")).toStdString());
        grava(c, dt);
        break;
    }
    }
}

void LinhaRetorno::setNumero(Coluna c, double v)
{
    if (definicao(c).tipo == TipoColuna::Texto) {
        setTexto(c, textoDeNumero(v));
        return;
    }
    // Whole values are stored as integers, so 15.0 reads back as "15"; 15.5 stays a double.
    if (v == double(qlonglong(v)) && v > -1e18 && v < 1e18) grava(c, qlonglong(v));
    else grava(c, v);
}

void LinhaRetorno::setInteiro(Coluna c, qlonglong v)
{
    if (definicao(c).tipo == TipoColuna::Texto) setTexto(c, QString::number(v));
    else grava(c, v);
}

// An invalid date is stored as null, unlike in `setTexto`, where it throws.
void LinhaRetorno::setData(Coluna c, const QDate& d) { grava(c, d.isValid() ? QVariant(d) : QVariant()); }

void LinhaRetorno::limpar(Coluna c) { grava(c, QVariant()); }

QString LinhaRetorno::texto(Coluna c) const
{
    const QVariant& v = valor(c);
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
        return textoDeNumero(v.toDouble());
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

// Null gives 0, so a caller cannot tell an empty column from a zero. Text is converted at each
// call and may throw, naming the column.
double LinhaRetorno::numero(Coluna c) const
{
    const QVariant& v = valor(c);
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) {
        QVariant n = numeroDeTexto(v.toString(), nomeColuna(c));
        return n.isNull() ? 0 : n.toDouble();
    }
    return v.toDouble();
}

QDate LinhaRetorno::data(Coluna c) const { return valor(c).toDate(); }

void LinhaRetorno::campoTotalConta()
{
    // Bank 341, agency 1234-5 and account 67890-1 give "341/1234-5/67890-1". The separators stay
    // when a part is empty.
    setTexto(Coluna::CAMPO_TOTAL, texto(Coluna::BANCO) + u'/' + texto(Coluna::AGENCIA) + u'-' + texto(Coluna::DIGITO_AGENCIA) +
                                      u'/' + texto(Coluna::CONTA_CORRENTE) + u'-' + texto(Coluna::DIGITO_CONTA_CORRENTE));
}

// BANCO must be set beforehand, since the total starts with it. The two digits are cleared so that
// earlier values cannot enter the total, which then looks like "341/1234-/67890-".
void LinhaRetorno::contaDoCampoLivre(QStringView linha)
{
    setTexto(Coluna::AGENCIA, campo(linha, 38, 4));
    limpar(Coluna::DIGITO_AGENCIA);
    setTexto(Coluna::CONTA_CORRENTE, campo(linha, 42, 7));
    limpar(Coluna::DIGITO_CONTA_CORRENTE);
    campoTotalConta();
}

void LinhaRetorno::campoTotalCodigoBarras()
{
    // FORNECEDOR is read back from the row, so it enters already cut to its column's width.
    setTexto(Coluna::CAMPO_TOTAL, texto(Coluna::BANCO) + u'/' + texto(Coluna::FORNECEDOR));
}

}  // namespace returns
