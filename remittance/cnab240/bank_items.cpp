/*
 * Reads one payment item into values that several bank writers share. The functions keep no state
 * of their own: what they need comes in with the row, the run or the writer. A missing due date,
 * or a bar code part too wide for its place, is thrown as an error that carries the record and its
 * positions. The name check asks the writer for its segments, so its answer follows that bank's
 * own table.
 */
#include "remittance/cnab240/bank_items.h"

#include <algorithm>

#include "platform/text/texto.h"
#include "remittance/cnab240/itau.h"
#include "remittance/core/amounts.h"
#include "remittance/core/catalogue.h"

namespace remittance::cnab240::items {

#define C(name) QStringLiteral(name)

QString bareNumber(const Row& item) { return TiraEspacos(item.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO)); }

ItemAmounts conditionalAmounts(RunContext& run, const Row& item)
{
    // The rule of the banks that add the fine or the interest by the days
    // late and take the rebate before the discounts.
    ItemAmounts a = itauAmountsOf(item, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
    // Replaces whatever number the shared calculation left.
    a.seu_numero = bareNumber(item);
    return a;
}

QString barCodeFromParts(const Row& i, const QString& record)
{
    auto part = [&](const QString& value, int width, const char* name, int start) {
        // Measured before the padding, so the error can name the place: a bank code of 4
        // characters is refused for positions 18 to 20 (18 + 3 - 1).
        if (value.size() > width)
            throw FieldOverflow(C("O %1 do código de barras (\"%2\") não cabe em %3 posições; corrija o cadastro do título.")
                                    .arg(QString::fromUtf8(name), value)
                                    .arg(width),
                                record, C("código de barras"), start, start + width - 1);
        return value;
    };
    const std::optional<QString> amount = centsField(i.number(ItemCol::VALOR_DOCUMENTO), 10);
    if (!amount)
        throw FieldOverflow(C("O valor do documento não cabe no código de barras (negativo ou maior que 10 dígitos)."),
                            record, C("código de barras"), 27, 36);
    // With the check digit filled this is 3 + 1 + 1 + 4 + 10 + 25 = 44 characters, positions 18 to
    // 61.
    return RetZero(part(i.text(ItemCol::CODIGO_BANCO_FORNECEDOR), 3, "banco", 18), 3) + u'9' +
           part(i.text(ItemCol::DIGITO_CODIGO_BARRA).left(1), 1, "dígito", 22) +
           RetZero(part(i.text(ItemCol::FATOR_VENCIMENTO), 4, "fator de vencimento", 23), 4) + *amount +
           RetSpace(part(MaiusculasSemAcentos(i.text(ItemCol::CAMPO_LIVRE)), 25, "campo livre", 37), 25);
}

void checkFavouredName(GenericWriter& writer, RunContext& run, const Row& item, Validation& v)
{
    const std::vector<Segment> lines = writer.linesOf(run, item.text(ItemCol::MODALIDADE_PAGAMENTO));
    if (std::find(lines.begin(), lines.end(), Segment::A) != lines.end() ||
        std::find(lines.begin(), lines.end(), Segment::J) != lines.end())
        rules::favouredNameMissing().check(run, item, v);
}

QDate billDueDate(const Row& item)
{
    const QDate due = item.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO);
    if (!due.isValid())
        throw RecordError(C("Data de vencimento do boleto não preenchida: o pagamento não pode ser enviado sem a data!"),
                          C("Segmento_O"), C("vencimento"), 92, 99);
    return due;
}

}  // namespace remittance::cnab240::items
