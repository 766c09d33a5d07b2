/*
 * Checks payment items and writes them as a numbered file with a header, detail lines and a totals
 * trailer. The item's modality decides a block, and the block decides the record layout, the
 * fields that are filled and which amount is written. Lines are numbered and gross values summed
 * by writeNumbered, while discounts and surcharges are gathered in a Totals object that the detail
 * lines fill and the trailer reads. Detail lines must therefore all be built before the trailer,
 * once each.
 */
#include "remittance/fixed_width/safra.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"

#include "remittance/core/inscription_number.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"
#include "remittance/layouts/safra400.h"
#include "remittance/fixed_width/adjustments.h"

namespace remittance::fixed_width {

#define C(name) QStringLiteral(name)

namespace {

// The modality is found inside the text (case as it is; nothing is not
// found).
bool occursIn(const QString& text, const QString& modality) { return !modality.isEmpty() && text.contains(modality); }

// Searched as plain text, so the separators are part of what can match as well as the codes.
const QString kAccount = C("CC, DOC, TED");
const QString kCheque = C("CHQ");

}  // namespace

SafraWriter::SafraWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.extension = C(".REM");
    options_.writeFailure = WriterOptions::WriteFailure::Pass;
    options_.successSuffix = C(" gerado !");
    options_.program = C("/*PRG #7326*/");
}

// The order decides for a text found in both lists: "C" occurs in each and comes out as Account.
// An empty modality matches neither and falls through to BarCode.
SafraWriter::Block SafraWriter::blockOf(const QString& m)
{
    if (occursIn(kAccount, m)) return Block::Account;
    if (occursIn(kCheque, m)) return Block::Cheque;
    return Block::BarCode;
}

void SafraWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    v.paidTitle(item);
    v.cpfCnpj(item);
    v.modality(item);
    // Registro_Detalhe adds to the totals it is given, so the trial gets a throwaway object;
    // otherwise validated items would be counted again in the trailer.
    Totals scratch;
    tryLine(v, item, [&] { (void)Registro_Detalhe(run, item, 2, scratch); });
}

void SafraWriter::write(RunContext& run, RemittanceFile& file)
{
    // Lives for this one file. Both callbacks hold it by reference, so the trailer sees what the
    // detail lines have added.
    Totals totals;
    writeNumbered(
        run, file, Header_Arquivo(run),
        [&](const Row& item, int line) { return Registro_Detalhe(run, item, line, totals); },
        [&](int line) { return Trailler_Arquivo(run, totals, line); });
}

QString SafraWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(layouts::safra400_records::Header_Arquivo());
    r.set("identificacao_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("banco", p.text(ParamCol::CODIGO_BANCO))
        .set("nome_banco", p.text(ParamCol::BANCO))
        .setExact("data_geracao", ddmmyy(run.today()))
        .set("numero_pagamento", run.batch().text(BatchCol::NUMERO_PAGAMENTO));
    return r.line();
}

// Builds the line and, for a bar-code item, also adds its adjustments to totals. Calling it twice
// with the same totals counts the item twice.
QString SafraWriter::Registro_Detalhe(RunContext& run, const Row& i, int numero_linha, Totals& totals)
{
    const Row& p = run.parameters();
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    const Block block = blockOf(m);
    // Decides name and person type together, so that both describe the same party.
    const bool semFavorecido = i.isNull(ItemCol::RAZAO_SOCIAL_FAVORECIDO);
    const QString nome = semFavorecido ? i.text(ItemCol::RAZAO_SOCIAL_FORNECEDOR) : i.text(ItemCol::RAZAO_SOCIAL_FAVORECIDO);

    Adjustments a = adjustmentsOf(i, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
    double S = a.acrescimos(), R = a.descontos();
    // A COB or CAB title without a document value is written as having no adjustments, which makes
    // its document value equal to the gross value.
    if (i.text(ItemCol::TIPO) == u'D' && (m == u"COB" || m == u"CAB") && i.number(ItemCol::VALOR_DOCUMENTO) == 0) S = R = 0;
    const double bruto = i.number(ItemCol::VALOR_BRUTO);
    // Undoes the adjustments contained in the gross value: 100.00 with additions of 5.00 and
    // deductions of 2.00 comes from 97.00, and 97.00 + 5.00 - 2.00 gives 100.00 again.
    const double valorDocumento = bruto - S + R;

    QString tipoPessoa = C(" ");
    // Only an account credit states the person type; the other blocks keep the single blank.
    // Anything but F counts as a company.
    if (block == Block::Account)
        tipoPessoa = (semFavorecido ? i.text(ItemCol::TIPO_PESSOA) : i.text(ItemCol::TIPO_PESSOA_FAVORECIDO)) == u'F' ? C("1") : C("2");

    Record r(block == Block::Account  ? layouts::safra400_records::Registro_Detalhe_conta()
             : block == Block::Cheque ? layouts::safra400_records::Registro_Detalhe_cheque()
                                      : layouts::safra400_records::Registro_Detalhe_codigo_barras());
    // A bar-code item shows the document value here, because its discount and surcharge are
    // written separately further down. The other blocks have no such fields and show the gross
    // value.
    r.set("tipo_inscricao", p.text(ParamCol::TIPO_INSCRICAO_EMPRESA))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("identificacao_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("seu_numero", i.text(ItemCol::TIPO) + RetZero(TiraEspacos(i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO)), 24))
        .set("inscricao_fornecedor", inscriptionNumber14(i.text(ItemCol::CGC_FORNECEDOR)))
        .set("tipo_documento", MaiusculasSemAcentos(i.text(ItemCol::TIPO_DOCUMENTO)))
        .set("numero_titulo", cleanedTitleNumber(i.text(ItemCol::NUMERO_TITULO)))
        .setExact("tipo_pessoa", tipoPessoa)
        .set("forma_pagamento", i.text(ItemCol::INDICATIVO_FORMA_PAGAMENTO))
        .set("chave_titulo", i.text(ItemCol::SEQUENCIAL_TITULO_PAGAR))
        .set("vencimento", ddmmyy(i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO)))
        .set("valor", block == Block::BarCode ? valorDocumento : bruto)
        .set("modalidade", m);
    // The block's fields; a field the block leaves zero or blank takes none.
    if (block != Block::Cheque)
        r.set("banco_favorecido", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
            .set("agencia_favorecido", i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR))
            .set("conta_favorecido", i.text(ItemCol::CONTA_CORRENTE))
            .set("agencia_debito", p.text(ParamCol::CODIGO_AGENCIA));
    if (block == Block::Account) r.set("ispb", i.text(ItemCol::CODIGO_ISPB));
    // The first 15 characters of NOSSO_NUMERO are dropped: a 20-character number leaves its last
    // 5, and one of 15 or fewer leaves nothing.
    if (block == Block::BarCode)
        r.set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO).mid(15))
            .set("banco_cobranca", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
            .set("desconto", R);
    r.set("nome_favorecido", nome);
    if (block == Block::BarCode) r.set("codigo_barras", i.text(ItemCol::CODIGO_BARRA_BOLETO)).set("acrescimos", S);
    r.set("data_pagamento", ddmmyy(i.date(ItemCol::DATA_PAGAMENTO_SEM_FORMATO))).set("valor_pagamento", bruto);
    if (block == Block::Account) r.set("digito_agencia_favorecido", i.text(ItemCol::DIGITO_AGENCIA_FORNECEDOR));
    // Kept to the block whose lines show these two amounts, so the trailer's totals agree with the
    // detail lines.
    if (block == Block::BarCode) {
        totals.descontos += R;
        totals.acrescimos += S;
    }
    return r.set("sequencial", qint64(numero_linha)).line();
}

// Valid only after the last detail line: valor_pagar comes from writeNumbered and is the sum of
// gross values, while the adjustments come from totals. Both total fields carry the same sum.
QString SafraWriter::Trailler_Arquivo(RunContext& run, const Totals& totals, int numero_linha)
{
    Record r(layouts::safra400_records::Trailler_Arquivo());
    r.set("valor_total", run.counters.valor_pagar)
        .set("acrescimos", totals.acrescimos)
        .set("desconto", totals.descontos)
        .set("valor_total_pago", run.counters.valor_pagar)
        .set("sequencial", qint64(numero_linha));
    return r.line();
}

}  // namespace remittance::fixed_width
