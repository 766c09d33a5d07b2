/*
 * Checks payment rows for Itaú and writes their records, including the bills, tributes and PIX
 * payments that have forms of their own. itauAmountsOf() is the centre of the arithmetic: it works
 * out additions and discounts from a row and two dates, and valorOf() then turns them into the
 * value to print for the modality. linesOf() maps a modality to its segments, and each segment
 * method picks the layout that fits before filling it. Lot totals go through the same amounts()
 * and valorOf() while writing, so changing either moves both the detail lines and the trailers.
 */
#include "remittance/cnab240/itau.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"

#include "remittance/core/amounts.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/itau.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

using namespace layouts::modality;

// Itaú's own modalities besides FEBRABAN's: 06, 07 and 60 are credits, 13,
// 19 and 28 bills paid by their typeable line.
const QStringList kCredits =
    layouts::listOf({kCreditoContaCorrente, kChequePagamento, kDocTed, kCreditoPoupanca, u"06", u"07", kOrdemPagamento,
                     kTedOutraTitularidade, kTedMesmaTitularidade, u"60", kPixTransferencia});
// These three lists decide both the segments in linesOf() and whether valorOf() adds the discount,
// so a modality moved between them changes its amounts as well as its lines.
const QStringList kTitles = layouts::listOf({kTituloProprioBanco, kTituloOutrosBancos});
const QStringList kBills = layouts::listOf({u"13", u"19", u"28"});
const QStringList kTributes = layouts::listOf({kDarf, kGps, kDarfSimples, kGareIcms, kIpva, kDpvat});

// An empty date is before every date.
bool onOrAfter(const QDate& d, const QDate& ref) { return d.isValid() && (!ref.isValid() || d >= ref); }

QString yourNumber(const Row& item) { return TiraEspacos(item.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO)); }

double dateDiscount(const Row& i)
{
    const double valor = i.number(ItemCol::VALOR_BRUTO);
    // A type of P makes the discount a percentage of the gross value: 5 on 200 is 5 / 100 * 200 =
    // 10. With any other type the 5 is taken as the amount itself.
    return i.text(ItemCol::TIPO_DESCONTO) == u'P' ? i.number(ItemCol::DESCONTO) / 100 * valor : i.number(ItemCol::DESCONTO);
}

}  // namespace

// Both dates come in as arguments and nothing is read from a run, so the result depends on the row
// and those dates alone.
ItemAmounts itauAmountsOf(const Row& i, const QDate& paymentDate, const QDate& today)
{
    ItemAmounts a;
    a.valor = i.number(ItemCol::VALOR_BRUTO);
    a.seu_numero = yourNumber(i);
    // Rows of any other type keep just the gross value and the number; no additions or discounts
    // are worked out for them.
    if (i.text(ItemCol::TIPO) != u'D') return a;

    // At most two additions are summed. DESPESAS counts even when the row is not late; fine and
    // interest need at least one day of delay.
    double add1 = i.number(ItemCol::DESPESAS), add2 = 0;
    if (i.integer(ItemCol::DIAS_ATRASO) > 0) {
        // Without expenses, a late row takes both fine and interest. With expenses, only one of
        // them fits in the second place, and the fine wins. For MULTA 4 and VALOR_MORA 3, no
        // expenses give 4 + 3 = 7, while expenses of 10 give 10 + 4 = 14 and leave the interest
        // out.
        if (add1 == 0) {
            add1 = i.number(ItemCol::MULTA);
            add2 = i.number(ItemCol::VALOR_MORA);
        } else if (i.number(ItemCol::MULTA) > 0) {
            add2 = i.number(ItemCol::MULTA);
        } else if (i.number(ItemCol::MORA_DIARIA) > 0) {
            // The daily rate is only the condition here; what is added is the accumulated
            // VALOR_MORA.
            add2 = i.number(ItemCol::VALOR_MORA);
        }
    }

    const QDate discountDate = i.date(ItemCol::DATA_DESCONTO1);
    const QDate originalDue = i.date(ItemCol::DATA_VENCIMENTO_ORIGINAL);
    // Needs a valid original due date that is not before the payment date. The last test keeps the
    // day count below positive, since today must be earlier than that date.
    const bool daily = onOrAfter(originalDue, paymentDate) && i.number(ItemCol::DESCONTO_DIARIO) > 0 && today < originalDue;
    // Days run from today, not from the payment date: five days ahead at 2 a day gives 10.
    const double dailyDiscount = daily ? double(today.daysTo(originalDue)) * i.number(ItemCol::DESCONTO_DIARIO) : 0;
    // Discounts also have two places, and a positive abatement takes the first. A zero or negative
    // one counts as none.
    double dis1 = i.number(ItemCol::ABATIMENTO) > 0 ? i.number(ItemCol::ABATIMENTO) : 0, dis2 = 0;
    // Take an abatement of 10, a dated discount of 5 and a daily discount of 8. Without the
    // abatement the other two add to 13. With it, a dated discount still in force pushes out the
    // daily one, giving 10 + 5 = 15; once that has expired the daily one returns, giving 10 + 8 =
    // 18.
    if (dis1 == 0) {
        if (onOrAfter(discountDate, paymentDate)) dis1 = dateDiscount(i);
        dis2 = dailyDiscount;
    } else if (onOrAfter(discountDate, paymentDate) && i.number(ItemCol::DESCONTO) > 0) {
        dis2 = dateDiscount(i);
    } else {
        dis2 = dailyDiscount;
    }
    a.acrescimos = add1 + add2;
    a.descontos = dis1 + dis2;
    return a;
}

ItauWriter::ItauWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::PerRow;
    options_.program = C("/*PRG #7990*/");
    // A failure while writing is shown: the run records nothing either way,
    // and the user learns why.
    options_.writeFailure = WriterOptions::WriteFailure::Show;
}

ItemAmounts ItauWriter::amounts(RunContext& run, const Row& item)
{
    // The discounts depend on the batch's payment date and on the run's current day, so the same
    // row can give different amounts in another batch or on another day.
    return itauAmountsOf(item, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
}

double ItauWriter::valorOf(const QString& modality, const ItemAmounts& a)
{
    // Titles, bills and tributes are valued before discount: 100 with a discount of 10 gives 110.
    // Credits and PIX payments stay at 100. Additions do not enter in either case.
    if (kTitles.contains(modality) || kBills.contains(modality) || kTributes.contains(modality))
        return a.valor + a.descontos;
    return a.valor;
}

std::vector<Segment> ItauWriter::linesOf(RunContext&, const QString& m)
{
    if (kCredits.contains(m)) return {Segment::A, Segment::B};
    if (m == kPixQrCode) return {Segment::A, Segment::B, Segment::J, Segment::J52};
    if (kBills.contains(m)) return {Segment::O};
    if (kTributes.contains(m)) return {Segment::N, Segment::B};
    if (kTitles.contains(m)) return {Segment::J, Segment::J52, Segment::B};
    // A modality found in none of the lists gets no segments.
    return {};
}

// --- validation

void ItauWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    const QString m = TiraEspacos(item.text(ItemCol::MODALIDADE_PAGAMENTO));
    const QString noPurpose = C("\"Tipo de Serviço\" inválido ou não preenchido!");
    // Only rows of type D go through the document checks; for the rest, a purpose and a valid
    // modality are enough to reach the line check.
    if (item.text(ItemCol::TIPO) == u'D') {
        v.paidTitle(item);
        v.cpfCnpj(item);
        if (m.isEmpty()) v.fault(item, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        if (item.blank(ItemCol::FINALIDADE_DOC)) v.fault(item, noPurpose);
        // Segment O carries the typeable line as the bill's only identification of what is paid,
        // so it cannot be empty.
        if (kBills.contains(m) && item.blank(ItemCol::LINHA_DIGITAVEL_BOLETO))
            v.fault(item, C("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    } else if (item.blank(ItemCol::FINALIDADE_DOC)) {
        // A transfer without a purpose belongs to no batch and would be left out.
        v.fault(item, noPurpose);
    }
    v.modality(item);
    // A row without a purpose already has its fault from above, so its lines are not tried.
    if (!item.blank(ItemCol::FINALIDADE_DOC)) checkLines(run, item, v);
}

// --- writing

double ItauWriter::lotValue(const Row& item)
{
    // Outside writing there is no run to take the payment date from, so the gross value is
    // returned without discounts.
    if (!writing()) return item.number(ItemCol::VALOR_BRUTO);
    return valorOf(item.text(ItemCol::MODALIDADE_PAGAMENTO), amounts(*writing(), item));
}

// --- records

const layouts::BankProfile& ItauWriter::profile(RunContext&) { return layouts::itau(); }

// The account's check digit of both headers sits at 72, whole.
QString ItauWriter::Header_Arquivo(RunContext& run)
{
    // The base helper fills the record and only this field is set on top of it; line() has to come
    // last, as it turns the record into text.
    return headerArquivo(run).set("digito_agencia_conta", MaiusculasAscii(run.parameters().text(ParamCol::DIGITO_CONTA))).line();
}

QString ItauWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    return headerLote(run, lot).set("digito_agencia_conta", MaiusculasAscii(run.parameters().text(ParamCol::DIGITO_CONTA))).line();
}

QString ItauWriter::Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& t)
{
    // The form follows the batch's own modality, so a batch never takes the
    // form of the one before it.
    namespace L = layouts::itau_records;
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    // Credits, titles and PIX lots use the generic trailer. Past this line the lot holds either
    // bills or tributes.
    if (!kTributes.contains(m) && !kBills.contains(m)) return GenericWriter::Trailler_Lote(run, lot, t);
    // The last form is reached only by DARF, DARF Simples and GARE, because bills and the other
    // tributes are picked out before it.
    const RecordLayout& form = kBills.contains(m)               ? L::Trailler_Lote_contas()
                               : (m == kIpva || m == kDpvat) ? L::Trailler_Lote_IPVA()
                               : m == kGps                 ? L::Trailler_Lote_GPS()
                                                            : L::Trailler_Lote_tributos();
    Record r(form);
    r.set("banco", bankCode(run))
        .set("lote", qint64(lot.NUMERO_LOTE))
        .set("registros_lote", qint64(t.registros_lote))
        .set("valor_total", t.total_lote);
    // Additions and discounts are recomputed item by item here with the same amounts() used for
    // the lot's value. Discounts are summed for IPVA alone, so a DPVAT lot, which shares its form,
    // reports zero.
    if (kTributes.contains(m)) {
        double acrescimos = 0, descontosIpva = 0;
        for (const Row* i : run.itemsOf(lot)) {
            const ItemAmounts a = amounts(run, *i);
            acrescimos += a.acrescimos;
            if (m == kIpva) descontosIpva += a.descontos;
        }
        // The tribute forms do not all have these two fields, hence the has() tests before setting
        // them.
        if (form.has("descontos_ipva")) r.set("descontos_ipva", descontosIpva);
        if (form.has("valor_total_38")) r.set("valor_total_38", t.total_lote);
        r.set("acrescimos", acrescimos);
    }
    return r.set("valor_total_arrecadado", t.total_lote).line();
}

// --- detail segments

const RecordLayout& ItauWriter::recordFor(const Line& l, Cnab240Record kind)
{
    namespace L = layouts::itau_records;
    // Only segment A changes its layout with the row; the other kinds keep the base's choice.
    if (kind != Cnab240Record::Segmento_A) return GenericWriter::recordFor(l, kind);
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    // Tested before the bank, so a PIX transfer to an account at bank 341 still takes the PIX
    // form.
    if (m == kPixTransferencia) return L::Segmento_A_pix();
    if (l.item.integer(ItemCol::CODIGO_BANCO_FORNECEDOR) == 341)
        return m == kChequePagamento || m == kOrdemPagamento ? L::Segmento_A_itau_sem_conta() : L::Segmento_A_itau();
    // Two or more characters, such as "12", take the full form. A single digit, and an empty one
    // too, take the one-digit form.
    return TiraEspacos(l.item.text(ItemCol::DIGITO_CONTA_CORRENTE)).size() >= 2 ? L::Segmento_A() : L::Segmento_A_um_digito();
}

QString ItauWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    // The test below recognises the one-digit form by the descriptive name of its field, not by
    // the modality. Renaming that field in the layout would silently stop the digit from being
    // written there.
    Record r = segmentoA(l);
    // A one-digit account keeps its digit at 43.
    if (r.layout()->field("digito_agencia_conta_favorecido").name == "dígito da conta")
        r.set("digito_agencia_conta_favorecido", TiraEspacos(i.text(ItemCol::DIGITO_CONTA_CORRENTE)).left(1));
    // Segment A pays on the item's own date, while J, O and N use the batch's payment date.
    r.set("data_pagamento", i.date(ItemCol::DATA_PAGAMENTO_SEM_FORMATO));
    if (m == kPixTransferencia || m == kPixQrCode) r.set("ispb", i.text(ItemCol::CODIGO_ISPB)).set("finalidade_pix", u"04");
    return r.set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO))).line();
}

QString ItauWriter::Segmento_B(const Line& l)
{
    namespace L = layouts::itau_records;
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const bool afterN = kTributes.contains(m);
    const bool pix = m == kPixTransferencia;
    // A B segment that follows a tribute's N has its own layouts, with GARE apart from the rest,
    // because the end of the record differs.
    Record r = detail(l, afterN ? (m == kGareIcms ? L::Segmento_B_GARE() : L::Segmento_B_tributo())
                         : pix  ? L::Segmento_B_pix()
                                : L::Segmento_B());
    if (pix) r.set("tipo_chave", i.text(ItemCol::TIPO_CHAVE));
    r.set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("logradouro", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("bairro", i.text(ItemCol::BAIRRO_FORNECEDOR))
        .set("cidade", i.text(ItemCol::CIDADE_FORNECEDOR))
        .set("cep", SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR)))
        .set("uf", MaiusculasAscii(i.text(ItemCol::UF_FORNECEDOR)));
    // The tail of the record depends on the form: GARE takes phone, additions and fees, PIX its
    // key, and ordinary payments an e-mail. Other tributes get none of these.
    if (m == kGareIcms)
        r.set("telefone", SoNumeros(i.text(ItemCol::FONE_FORNECEDOR)))
            .set("acrescimos", l.amounts.acrescimos)
            .set("honorarios", i.number(ItemCol::VALOR_HONORARIO));
    else if (pix)
        r.set("chave_pix", MaiusculasAscii(i.text(ItemCol::CHAVE_PIX)));
    else if (!afterN)
        r.set("email", i.text(ItemCol::EMAIL_FORNECEDOR));
    return r.line();
}

QString ItauWriter::Segmento_J(const Line& l)
{
    namespace L = layouts::itau_records;
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const double valor = valorOf(m, l.amounts);
    Record r = detail(l, m == kPixQrCode ? L::Segmento_J_pix() : L::Segmento_J());
    // A QR code payment has no bar code, so these parts are filled only for titles.
    if (m != kPixQrCode)
        r.set("banco_codigo_barras", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
            .set("digito_codigo_barras", i.text(ItemCol::DIGITO_CODIGO_BARRA))
            .set("fator_vencimento", i.text(ItemCol::FATOR_VENCIMENTO))
            .set("valor_documento", i.number(ItemCol::VALOR_DOCUMENTO))
            .set("campo_livre", MaiusculasSemAcentos(i.text(ItemCol::CAMPO_LIVRE)));
    // Additions are read from the row as interest plus fine, not from l.amounts, whose total may
    // also include DESPESAS.
    r.set("nome_favorecido", i.text(ItemCol::RAZAO_SOCIAL_FAVORECIDO))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_titulo", valor)
        .set("desconto", l.amounts.descontos)
        .set("acrescimos", i.number(ItemCol::VALOR_MORA) + i.number(ItemCol::MULTA))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", valor)
        .set("seu_numero", i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO));
    return r.line();
}

QString ItauWriter::Segmento_J52(const Line& l)
{
    const Row& i = l.item;
    // Only the QR code form needs more than the payer and beneficiary: it adds the code itself and
    // the PIX key.
    if (l.lot.MODALIDADE_PAGAMENTO != kPixQrCode) return GenericWriter::Segmento_J52(l);
    Record r = detail(l, layouts::itau_records::Segmento_J52_pix());
    payerAndBeneficiary(r, i);
    r.set("qrcode_pix", i.text(ItemCol::PIX_QRCODE))
        .set("chave_pix", i.text(ItemCol::CHAVE_PIX));
    return r.line();
}

QString ItauWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    // For a bill this is the gross value plus the discount, and it fills both the document and the
    // payment value: 100 with a discount of 10 writes 110 twice.
    const double valor = valorOf(l.lot.MODALIDADE_PAGAMENTO, l.amounts);
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("linha_digitavel", i.text(ItemCol::LINHA_DIGITAVEL_BOLETO))
        .set("nome_favorecido", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_documento", valor)
        .set("valor_pagamento", valor)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("seu_numero", yourNumber(i));
    return r.line();
}

QString ItauWriter::Segmento_N(const Line& l)
{
    namespace L = layouts::itau_records;
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const ItemAmounts& a = l.amounts;
    const double valor = valorOf(m, a);
    const QString id = inscriptionNumber(i.text(ItemCol::ID_CONTRIBUINTE));
    // linesOf() gives segment N to tributes only, so the final choice is left to IPVA and DPVAT,
    // which share a form.
    const RecordLayout& form = m == kGps   ? L::Segmento_N_GPS()
                               : m == kDarf ? L::Segmento_N_DARF()
                               : m == kDarfSimples ? L::Segmento_N_DARF_Simples()
                               : m == kGareIcms ? L::Segmento_N_GARE()
                                            : L::Segmento_N_IPVA();
    Record r = detail(l, form);
    // Stops before the revenue is used as the base of the percentage further down. Comparing forms
    // by address works only while a layout function returns the same object on each call.
    if (&form == &L::Segmento_N_DARF_Simples() && cents(i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA)) <= 0)
        throw RecordError(C("O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"),
                          C("Segmento_N"), C("percentual da receita"), 56, 59);
    // The shared form needs this code to tell the two tributes apart.
    if (&form == &L::Segmento_N_IPVA()) r.setExact("tributo", m == kIpva ? u"07" : u"08");
    if (m == kGps) {   // GPS
        // A GPS has no field here for fine or interest; all its additions go into
        // valor_outras_entidades, beside the gross value.
        r.set("codigo_pagamento", i.text(ItemCol::CODIGO_PARAMETRO_PAG_INSS))
            .set("competencia", tributePeriod(r, "competencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("inscricao_contribuinte", id)
            .set("valor_tributo", i.number(ItemCol::VALOR_BRUTO))
            .set("valor_outras_entidades", a.acrescimos);
    } else {
        if (&form != &L::Segmento_N_IPVA()) r.set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO));
        r.set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
            .set("inscricao_contribuinte", id);
    }
    if (m == kDarf) {   // DARF
        // Fine, interest and expenses are written as one sum under juros, unlike DARF Simples and
        // GARE, which keep fine and interest apart.
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("numero_referencia", i.text(ItemCol::NUMERO_REFERENCIA_TRIBUTO))
            .set("valor_principal", i.number(ItemCol::VALOR_BRUTO))
            .set("juros", a.acrescimos);
    } else if (m == kDarfSimples) {   // DARF Simples
        const double revenue = i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA);
        // The percentage is written as a whole number of hundredths of a percent: a value of 50 on
        // a revenue of 1000 is 5%, written as 500.
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("receita_bruta", revenue)
            .set("percentual_receita", qint64(basisPoints(valor, revenue)))
            .set("valor_principal", i.number(ItemCol::VALOR_BRUTO))
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", i.number(ItemCol::VALOR_MORA));
    } else if (m == kGareIcms) {   // GARE
        r.set("inscricao_estadual", SoNumeros(i.text(ItemCol::INSCRICAO_ESTADUAL_TRIBUTO)))
            .set("divida_ativa", SoNumeros(i.text(ItemCol::CODIGO_DIVIDA_ATIVA)))
            .set("periodo_referencia",
                 tributePeriod(r, "periodo_referencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("parcela_notificacao", SoNumeros(i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO)))
            .set("valor_receita", i.number(ItemCol::VALOR_BRUTO))
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("multa", i.number(ItemCol::MULTA));
    } else if (m != kGps) {   // 25 IPVA, 27 DPVAT
        // A GPS matches none of the branches above and would end up here, so the test on this
        // branch is what keeps it out. The tax value is before discount, with the discount beside
        // it: 110 and 10 for a gross value of 100.
        r.set("ano", tributePeriod(r, "ano", i.text(ItemCol::EXERCICIO), PeriodForm::YYYY))
            .set("renavam", SoNumeros(i.text(ItemCol::RENAVAM)))
            .set("uf", i.text(ItemCol::UNIDADE_FEDERATIVA))
            .set("municipio", SoNumeros(i.text(ItemCol::CODIGO_MUNICIPIO)))
            .set("placa", SoNumeros(i.text(ItemCol::PLACA)))
            .set("opcao_pagamento", i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO))
            .set("valor_tributo", valor)
            .set("desconto", a.descontos);
    }
    if (m != kGps) r.set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO));   // a GPS has none
    // These fields are common to all five forms, so they are set once, after the branches.
    r.set("valor_pagamento", valor)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("nome_contribuinte", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("seu_numero", yourNumber(i));
    return r.line();
}

}  // namespace remittance::cnab240
