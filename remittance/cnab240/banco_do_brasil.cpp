/*
 * Adapts the generic CNAB 240 payment writer to Banco do Brasil. The payment modality steers
 * nearly everything: linesOf turns it into a list of segments, and recordFor and Segmento_N use it
 * to choose the layout. A segment starts from a record with the shared fields, receives the bank's
 * own values through set and becomes text with line(). validate applies the bank's rules to an
 * item and reports faults before trying its lines.
 */
#include "remittance/cnab240/banco_do_brasil.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"

#include "remittance/core/amounts.h"
#include "remittance/core/barcode.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/banco_do_brasil.h"
#include "remittance/layouts/codes.h"

namespace remittance::cnab240 {

// Works only on string literals, since QStringLiteral builds the text at compile time. It stays
// defined to the end of the file, so a function named C could not be called below.
#define C(name) QStringLiteral(name)

using namespace layouts::modality;
using layouts::isOneOf;
namespace purpose = layouts::purpose;

// The modality alone decides the segments, in the order listed. One that is not named here gets an
// empty list and so produces no lines.
std::vector<Segment> BancoDoBrasilWriter::linesOf(RunContext&, const QString& m)
{
    if (isOneOf(m, {kCreditoContaCorrente, kChequePagamento, kDocTed, kCartaoSalario, kCreditoPoupanca, kOrdemPagamento}))
        return {Segment::A, Segment::B};
    if (isTitle(m)) return {Segment::J, Segment::J52};
    if (m == kContasComCodigoBarras) return {Segment::O, Segment::W};   // W only for an FGTS item
    if (isOneOf(m, {kDarf, kGps, kDarfSimples, kDarj, kGareIcms, kGareDr, kGareItcmd})) return {Segment::N};
    return {};
}

// The order of the tests matters. A supplier at bank 1 gets "000" whatever the modality or the
// requested code, then three modalities get it for any bank, and only after that does the item's
// own code count.
QString BancoDoBrasilWriter::chamber(const Row& i)
{
    if (i.integer(ItemCol::CODIGO_BANCO_FORNECEDOR) == 1) return C("000");
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    if (isOneOf(m, {kChequePagamento, kCartaoSalario, kCreditoPoupanca})) return C("000");
    const QString requested = TiraEspacos(i.text(ItemCol::CODIGO_COMPENSACAO));
    // A request for 018 holds only from 5000 upwards, on either the document or the gross amount;
    // otherwise 700 is used. With both at 4999.99 the result is "700", while a gross amount of
    // 5000 is enough for "018".
    if (RetZero(requested, 3) == u"018")
        return i.number(ItemCol::VALOR_DOCUMENTO) >= 5000 || i.number(ItemCol::VALOR_BRUTO) >= 5000 ? C("018") : C("700");
    return MaiusculasSemAcentos(RetZero(i.text(ItemCol::CODIGO_COMPENSACAO).left(3), 3));
}

// --- validation

void BancoDoBrasilWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    v.paidTitle(item);
    // The pairing rules between modality and purpose apply only to items of type D; the checks
    // after this block run for the other types too.
    if (item.text(ItemCol::TIPO) == u'D') {
        const QString m = item.text(ItemCol::MODALIDADE_PAGAMENTO);
        const QString f = item.text(ItemCol::FINALIDADE_DOC);
        if (m == kCartaoSalario && f != purpose::kPagamentoSalarios)
            v.fault(item, C("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"));
        // Unlike the salary card, which accepts a single purpose, a savings credit refuses only
        // supplier payment and lets the others through.
        if (m == kCreditoPoupanca && f == purpose::kPagamentoFornecedor)
            v.fault(item, C("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                            "fornecedor)!"));
        // One fault at a time for a title: the missing free field is reported only once the
        // purpose is right.
        if (isTitle(m) && f != purpose::kPagamentosDiversos)
            v.fault(item, C("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento "
                            "diversos)!"));
        else if (isTitle(m) && item.blank(ItemCol::CAMPO_LIVRE))
            v.fault(item, C("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo "
                            "Livre)!"));
    }
    v.modality(item);
    // An item without a purpose, of a modality without lines, or whose
    // lines cannot be formed would be left out of the file.
    if (item.blank(ItemCol::FINALIDADE_DOC)) {
        // The line check is skipped for an item without a purpose, so it gets this fault alone and
        // not further ones from forming its lines.
        rules::purposeMissing().check(run, item, v);
        return;
    }
    checkLines(run, item, v);
}

// --- records

const layouts::BankProfile& BancoDoBrasilWriter::profile(RunContext&) { return layouts::bancoDoBrasil(); }

ItemAmounts BancoDoBrasilWriter::amounts(RunContext& run, const Row& item)
{
    // The generic amounts are kept and only the document number is replaced, by the item's
    // sequence number.
    ItemAmounts a = GenericWriter::amounts(run, item);
    a.seu_numero = TiraEspacos(item.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO));
    return a;
}

const RecordLayout& BancoDoBrasilWriter::recordFor(const Line& l, Cnab240Record kind)
{
    // Only segment A has layouts of the bank's own, and only for payment orders and DOC/TED. Other
    // kinds and modalities fall through to the generic choice.
    if (kind == Cnab240Record::Segmento_A) {
        if (l.lot.MODALIDADE_PAGAMENTO == kOrdemPagamento) return layouts::banco_do_brasil::Segmento_A_10();
        if (l.lot.MODALIDADE_PAGAMENTO == kDocTed) return layouts::banco_do_brasil::Segmento_A_03();
    }
    return GenericWriter::recordFor(l, kind);
}

QString BancoDoBrasilWriter::Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& t)
{
    // The debit notice number is six zeros for lots of titles and an empty text for the rest.
    const bool titles = isTitle(lot.MODALIDADE_PAGAMENTO);
    return trailerLote(run, lot, t).set("aviso_debito", titles ? C("000000") : QString()).line();
}

QString BancoDoBrasilWriter::barCode(const Line& l)
{
    // The barcode carries a due factor counted in days from a base date, so a missing or earlier
    // due date has no factor. The message is the one for that case.
    return barCodeDue(l, ItemCol::DATA_VENCIMENTO_SEM_FORMATO,
                      C("Data de vencimento não preenchida (ou anterior a 07/10/1997): o código de barras do título "
                        "não pode ser montado!"));
}

// The bank's due date is the item's own, and its document number the item
// number as it stands.
QString BancoDoBrasilWriter::Segmento_J(const Line& l)
{
    return segmentoJ(l)
        .set("vencimento", l.item.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("seu_numero", l.item.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO))
        .line();
}

QString BancoDoBrasilWriter::Segmento_O(const Line& l)
{
    // The payment date comes from the batch, not the item, so all the O lines of a batch carry the
    // same one.
    return segmentoO(l)
        .set("vencimento", l.item.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("seu_numero", l.item.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO))
        .line();
}

QString BancoDoBrasilWriter::Segmento_W(const Line& l) { return segmentoW(l).set("banco", bankCode(l.run)).line(); }

// Writes the tax segment in one of two ways. DARF, GPS and DARF Simples use record kinds of the
// generic writer and its tributeForm, while DARJ and the GARE forms use layouts of this bank and
// are filled here field by field.
QString BancoDoBrasilWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const double valor = l.amounts.valor;
    if (isOneOf(m, {kDarf, kGps, kDarfSimples})) {
        const Cnab240Record form = m == kDarf  ? Cnab240Record::Segmento_N_DARF
                                   : m == kGps ? Cnab240Record::Segmento_N_GPS
                                                : Cnab240Record::Segmento_N_DARF_Simples;
        Record r = detail(l, form);
        tributeCommon(r, l);
        r.set("seu_numero", i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO));
        // Compared in cents, so a fraction that amounts to no cents counts as zero. The exception
        // leaves before the form's fields are filled, and no line is produced for the item.
        if (form == Cnab240Record::Segmento_N_DARF_Simples && cents(i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA)) <= 0)
            throw RecordError(C("O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"),
                              C("Segmento_N"), C("percentual da receita"), 158, 164);
        tributeForm(r, l, form);
        return r.set("codigo_tributo", m).line();   // the lot's modality, not the item's
    }
    // linesOf gives segment N to seven modalities and three were handled above, so whatever is not
    // DARJ here is one of the three GARE forms, which share a layout.
    const bool darj = m == kDarj;
    Record r = detail(l, darj ? layouts::banco_do_brasil::Segmento_N_DARJ() : layouts::banco_do_brasil::Segmento_N_GARE());
    tributeCommon(r, l);
    r.set("seu_numero", i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO));
    if (darj) {
        // The period goes out as the item holds it, and the interest is the late-payment amount
        // alone. The GARE branch treats both differently.
        r.set("inscricao_estadual", SoNumeros(i.text(ItemCol::INSCRICAO_ESTADUAL_TRIBUTO)))
            .set("documento_origem", SoNumeros(i.text(ItemCol::NUMERO_TITULO)))
            .set("valor_principal", valor)
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("multa", i.number(ItemCol::MULTA))
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("periodo_parcela", i.text(ItemCol::EXERCICIO));
    } else {   // 22, 23, 24: GARE
        // The modality doubles as the tax code, which tells the three GARE forms apart in their
        // common layout. Interest adds the amount of other entities to the late-payment amount:
        // 10.00 and 2.50 give 12.50. The period is converted to month and year first.
        r.set("codigo_tributo", m)
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("inscricao_estadual", SoNumeros(i.text(ItemCol::INSCRICAO_ESTADUAL_TRIBUTO)))
            .set("divida_ativa", SoNumeros(i.text(ItemCol::CODIGO_DIVIDA_ATIVA)))
            .set("periodo_referencia",
                 tributePeriod(r, "periodo_referencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("parcela_notificacao", SoNumeros(i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO)))
            .set("valor_receita", valor)
            .set("juros", i.number(ItemCol::VALOR_MORA) + i.number(ItemCol::VALOR_OUTRAS_ENTIDADES))
            .set("multa", i.number(ItemCol::MULTA));
    }
    return r.line();
}

}  // namespace remittance::cnab240
