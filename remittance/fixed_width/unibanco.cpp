/*
 * Validates payment items and writes them in 320-character records, one record layout per
 * modality, between a header and a trailer. For each item the adjustments are worked out first and
 * handed to the detail line, which uses their face value as the amount paid; the same face value
 * is summed for the trailer, so total and lines agree. Most records also carry a control number
 * computed from the favoured party's data, the amount and the clearing chamber. Validation builds
 * each line once as a trial, so errors raised while forming it are reported against the item
 * before anything is written.
 */
#include "remittance/fixed_width/unibanco.h"

#include "platform/text/texto.h"
#include "remittance/core/amounts.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"
#include "remittance/layouts/unibanco320.h"

namespace remittance::fixed_width {

// Columns are also named through these literals here, not through constants as in the other
// writers, so the compiler does not catch a misspelt column name.
#define C(name) QStringLiteral(name)

namespace {

namespace u320 = layouts::unibanco320_records;

// The clearing chamber as a whole number; nothing for a text that is not one.
std::optional<qint64> wholeNumber(const QString& text)
{
    // The whole text must be a number, or nothing is returned. Leading zeros do not matter: "0409"
    // gives 409 and so equals the 409 the callers compare with.
    bool ok = false;
    const qint64 v = TiraEspacos(text).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QString first(const QString& s, int n) { return s.left(n); }

QString cepDigits(const Row& i) { return SoNumeros8(i.text(C("CEP_FORNECEDOR"))); }

// "01" for a person, "02" for a company.
QString personType(const Row& i) { return i.text(C("TIPO_PESSOA_FAVORECIDO")) == u'F' ? C("01") : C("02"); }

// The favoured account of a credit: a two-character digit splits into the
// last digit of the account and the digit at 314.
struct ContaCredito {
    QString conta;    // 41-50
    QString digito;   // 314
};
// Used for the visible account fields and for the control number of modality 01, so both split the
// account in the same way.
ContaCredito contaCredito(const Row& i)
{
    const QString dv = TiraEspacos(i.text(C("DIGITO_CONTA_CORRENTE")));
    const QString conta = i.text(C("CONTA_CORRENTE"));
    // With account 123456789 and digit "12" the account becomes 1234567891 and the digit 2. The
    // account is cut to 9 characters to leave room for the first digit.
    if (dv.size() >= 2) return {RetZero(first(conta, 9), 9) + RetZero(dv.left(1), 1), dv.mid(1, 1)};
    return {RetZero(first(conta, 10), 10), i.text(C("DIGITO_CONTA_CORRENTE")).left(1)};
}

// Four characters of bank and four of agency: the first 8 of the 18 that feed the control number.
QString bancoAgencia(const Row& i)
{
    return RetZero(first(i.text(C("CODIGO_BANCO_FORNECEDOR")), 4), 4) +
           RetZero(first(i.text(C("CODIGO_AGENCIA_FORNECEDOR")), 4), 4);
}

// Compared as text, so "01" is not "1". Any other purpose gives five blanks, the same width as the
// codes.
QString purposeCode(const QString& finalidade)
{
    if (finalidade == u"1") return C("00610");
    if (finalidade == u"2") return C("00636");
    if (finalidade == u"3") return C("00617");
    if (finalidade == u"4") return C("00606");
    return QString(5, u' ');
}

// Serves only the message to the user; what is accepted is decided by whether a layout is found
// for the modality. The two have to be kept in step by hand.
const QString kModalities = C("01 02 03 04 05 06 07 30 31");

}  // namespace

UnibancoWriter::UnibancoWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.extension = C(".REM");
    // A failure while writing: the file is checked, nothing is recorded and
    // the error reaches the user.
    options_.writeFailure = WriterOptions::WriteFailure::CheckThenPass;
    options_.successSuffix = C(" gerado !");
    options_.program = C("/*PRG #7968*/");
}

// Each result is meant to be 18 characters wide, for instance 4 of bank, 4 of agency and 10 of
// account. No value comes back for 30, whose record has no control number, nor for an unknown
// modality, so callers must rule those out before reading it.
std::optional<QString> UnibancoWriter::dadosFavorecido(const Row& i)
{
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    if (m == u"01") return bancoAgencia(i) + contaCredito(i).conta;
    if (m == u"02" || m == u"03") return bancoAgencia(i) + RetZero(first(i.text(C("CONTA_CORRENTE")), 10), 10);
    if (m == u"04") return bancoAgencia(i) + QString(10, u'0');
    // The reference takes 17 places and a closing zero fills the eighteenth.
    if (m == u"06") return RetZero(first(i.text(C("NUMERO_REFERENCIA_TRIBUTO")), 17), 17) + u'0';
    // No favoured party in a tax by gross revenue: the amount alone, as for
    // the tax by document type.
    if (m == u"05" || m == u"07") return QString(18, u'0');
    if (m == u"31") return RetZero(i.text(C("CODIGO_BANCO_FORNECEDOR")), 4) + QString(14, u'0');
    return std::nullopt;
}

// Adds the amount in cents to the party's data read as one number, multiplies by the first digit
// of the clearing chamber and keeps the last 18 digits. Data ending in 100 with all else zero, an
// amount of 1.50 and chamber 7 give (100 + 150) x 7 = 1750, padded with zeros on the left.
QString UnibancoWriter::numeroControle(const QString& dados, double valorLiquido, const QString& codigoCompensacao)
{
    // Always throws; the QString return type only lets it be used in a return statement. The
    // positions 263 to 280 tell the user which 18 characters of the line are concerned.
    auto refuse = [](const QString& why) -> QString {
        throw RecordError(C("O número de controle não pode ser calculado: ") + why, C("Registro_Detalhe"),
                          C("Número de controle"), 263, 280);
    };
    if (dados.isEmpty()) return QString(18, u'0');
    // Checked before the arithmetic below, which subtracts '0' from each character and would turn
    // a letter into a meaningless number.
    if (!SaoDigitos(dados, Vazio::Aceito) || dados.size() > 18)
        return refuse(C("os dados do favorecido \"") + dados + C("\" não são um número de até 18 dígitos."));
    const std::int64_t centavos = cents(valorLiquido);
    if (centavos < 0) return refuse(C("valor negativo."));
    // Only the first character of the code counts. A chamber digit of 0 makes the product, and so
    // the whole control number, zero.
    const QString camara = RetZero(codigoCompensacao.left(1), 1);
    if (!SaoDigitos(camara, Vazio::Aceito))
        return refuse(C("a câmara de compensação \"") + codigoCompensacao + C("\" não é um número."));
    // Up to 18 digits plus 13 of cents, times one digit: fits in 128 bits.
    unsigned __int128 v = 0;
    for (QChar c : dados) v = v * 10 + unsigned(c.unicode() - u'0');
    // The cents in full: past 2^32 of them (R$ 42,949,672.96) a 32-bit
    // conversion would wrap around.
    v = (v + static_cast<unsigned __int128>(centavos)) * unsigned(camara[0].unicode() - u'0');
    // Filled from the right; once nothing is left of the value, the zeros already there remain as
    // padding. A product longer than 18 digits loses its leading ones.
    QString out(18, u'0');
    for (int k = 17; k >= 0 && v > 0; --k) {
        out[k] = QChar(char16_t(u'0' + int(v % 10)));
        v /= 10;
    }
    return out;   // the last 18 digits
}

// Checks the columns each modality needs, then tries out the whole line. Faults add up within the
// first part; from the modality check on, an item that has no usable record leaves early, because
// the trial would only fail for a reason already known.
void UnibancoWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const QString descricao = i.text(C("DESCRICAO_MODALIDADE"));
    // These checks concern titles only. Items of another type go straight to the modality checks
    // and the trial line, so the code that builds the line cannot count on them.
    if (i.text(C("TIPO")) == u'D') {
        v.paidTitle(i);
        v.cpfCnpj(i);
        const QString banco409 =
            C("Para esta modalidade ") + descricao + C(" o banco do favorecido deve ser 409-Unibanco!");
        // A bank code that is empty or not a number yields no value, which is unequal to 409 and
        // so raises the fault as well.
        const bool is409 = wholeNumber(i.text(C("CODIGO_BANCO_FORNECEDOR"))) == 409;
        // A lone dot counts as not filled in, as an empty text does.
        auto emptyOrDot = [&](const char* column) {
            const QString t = TiraEspacos(i.text(QString::fromLatin1(column)));
            return t.isEmpty() || t == u".";
        };
        if (m == u"02") {
            if (!is409) v.fault(i, banco409);
            // A chamber that is missing or not a number differs from both 5 and 7, so it is
            // refused here too.
            const auto camara = wholeNumber(i.text(C("CODIGO_COMPENSACAO")));
            if (camara != 5 && camara != 7)
                v.fault(i, C("Para esta modalidade ") + descricao +
                               C(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"));
        } else if (m == u"03") {
            if (!is409) v.fault(i, banco409);
            if (emptyOrDot("NUMERO_TITULO_BANCO"))
                v.fault(i, C("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à "
                             "pagar!"));
        } else if (m == u"04") {
            if (!is409) v.fault(i, banco409);
        }
        if ((m == u"30" || m == u"31") && emptyOrDot("NOSSO_NUMERO"))
            v.fault(i, C("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"));
        // A free field beginning with 5 is not written under this modality; the message sends the
        // user to the one meant for unregistered collection. The empty case is tested first so
        // that only one of the two messages appears.
        if (m == u"30") {
            if (i.text(C("CAMPO_LIVRE")).isEmpty())
                v.fault(i, C("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"));
            else if (i.text(C("CAMPO_LIVRE")).startsWith(u'5'))
                v.fault(i, C("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma "
                             "cobrança sem registro!"));
        }
        if (m == u"31") {
            if (i.blank(C("CODIGO_BANCO_FORNECEDOR")))
                v.fault(i, C("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"));
            if (i.blank(C("DIGITO_CODIGO_BARRA")))
                v.fault(i, C("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"));
            if (i.blank(C("FATOR_VENCIMENTO")))
                v.fault(i, C("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"));
            if (i.blank(C("CAMPO_LIVRE")))
                v.fault(i, C("É necessário informar o \"Campo Livre\" na modalidade de pagamento!"));
            // Only a missing value is refused. A document value of zero passes and is written as
            // the amount in the bar-code data.
            if (i.isNull(C("VALOR_DOCUMENTO")))
                v.fault(i, C("É necessário informar o \"Valor Documento\" na modalidade de pagamento!"));
        }
    }
    // Runs for every type of item, unlike the title checks above.
    v.modality(i);
    // Without a modality no layout can be looked up, so there is no line to try.
    if (i.blank(C("MODALIDADE_PAGAMENTO"))) return;
    // A modality without a record of this layout would be counted and not
    // written: the bank would get a file that does not add up.
    if (!u320::Registro_Detalhe(m)) {
        v.fault(i, C("A modalidade de pagamento ") + m + C(" não tem registro no leiaute de 320 posições do Unibanco "
                                                          "(modalidades aceitas: ") +
                       kModalities + C(")."));
        return;
    }
    // The share is taken of the revenue in cents: under a cent there is none.
    if (m == u"05" && cents(i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"))) == 0) {
        v.fault(i, C("Para a modalidade 05 é necessário informar a \"Receita Bruta Acumulada\" (o percentual é calculado "
                     "sobre ela)!"));
        return;
    }
    // The adjustments are worked out inside the trial on purpose: a conversion error raised there
    // then becomes a fault of the item too, instead of ending the validation.
    tryLine(v, i, [&] {
        const Adjustments a = adjustmentsOf(i, run.batch().date(C("DATA_PAGAMENTO")), run.today());
        (void)Registro_Detalhe(run, i, a, 2);
    });
}

void UnibancoWriter::write(RunContext& run, RemittanceFile& file)
{
    Counters& c = run.counters;
    file.writeLine(Header_Arquivo(run));
    c.header_trailler = 1;
    int sequencia = 1;
    c.valor_pagar = 0;
    // Starts at 1 for the header and ends by counting the trailer: 3 items leave Qtde_Titulos at
    // 5, the trailer's own number, with qtde_linhas at 3 and header_trailler at 2.
    c.Qtde_Titulos = 1;
    c.qtde_linhas = 0;
    c.total_pagamento = 0;
    for (const Row& item : run.items()) {
        ++sequencia;
        c.qtde_linhas += 1;
        const Adjustments a = adjustmentsOf(item, run.batch().date(C("DATA_PAGAMENTO")), run.today());
        // Added before the line is written, while valor_pagar follows afterwards. If building or
        // writing the line throws, valor_pagar covers only the lines that went out.
        c.total_pagamento += a.valor_face;
        file.writeLine(Registro_Detalhe(run, item, a, sequencia));
        c.valor_pagar += a.valor_face;
        c.Qtde_Titulos += 1;
    }
    ++sequencia;
    c.Qtde_Titulos += 1;
    c.header_trailler += 1;
    // Comes after the loop because the trailer reads the finished valor_pagar.
    file.writeLine(Trailler_Arquivo(run, sequencia));
}

QString UnibancoWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(u320::Header_Arquivo());
    r.set("agencia_empresa", p.text(C("CODIGO_AGENCIA")))
        .set("conta_empresa", p.text(C("NUMERO_CONTA")))
        .set("digito_conta_empresa", p.text(C("DIGITO_CONTA")))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("data_geracao", ddmmyy(run.today()));
    return r.line();
}

// Sets the company fields common to all records, then branches by modality, each branch returning
// its own finished line: 30 first, then the credits 01 to 04, then the taxes 05 to 07, with 31 as
// the remainder. A new modality with a layout needs its own branch before the end, or it would be
// written as a 31. It does not change the run, so validate can call it freely.
QString UnibancoWriter::Registro_Detalhe(RunContext& run, const Row& i, const Adjustments& a, int sequencia)
{
    const Row& p = run.parameters();
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const platform::text::RecordLayout* layout = u320::Registro_Detalhe(m);
    // Repeats the check made in validate because a null layout would be dereferenced just below.
    // The error names positions 1 to 320, the whole line.
    if (!layout)
        throw RecordError(C("A modalidade de pagamento ") + m + C(" não tem registro no leiaute do Unibanco."),
                          C("Registro_Detalhe"), C("Modalidade"), 1, 320);
    Record r(*layout);
    r.set("agencia_empresa", p.text(C("CODIGO_AGENCIA")))
        .set("conta_empresa", p.text(C("NUMERO_CONTA")))
        .set("digito_conta_empresa", p.text(C("DIGITO_CONTA")))
        .set("sequencial", qint64(sequencia));

    const QString hoje = ddmmyy(run.today());
    const QString dataPagamento = ddmmyy(run.batch().date(C("DATA_PAGAMENTO")));
    const QString item = TiraEspacos(i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")));
    const QString cep = cepDigits(i);
    // The same face value that write adds to the total, used as the amount paid in every record.
    const double liquido = a.valor_face;

    if (m == u"30") {
        // The company's account three times over.
        r.set("agencia_empresa_2", p.text(C("CODIGO_AGENCIA")))
            .set("conta_empresa_2", p.text(C("NUMERO_CONTA")))
            .set("digito_conta_empresa_2", p.text(C("DIGITO_CONTA")))
            .set("agencia_empresa_3", p.text(C("CODIGO_AGENCIA")))
            .set("conta_empresa_3", p.text(C("NUMERO_CONTA")))
            .set("digito_conta_empresa_3", p.text(C("DIGITO_CONTA")));
        // This record shows how the amount comes about: document value, interest, discounts and
        // additions beside the amount paid. It returns here because the fields set next belong to
        // the other records.
        r.set("item_boleto", item)
            .set("nosso_numero", i.text(C("NOSSO_NUMERO")))
            .set("data_pagamento", dataPagamento)
            .set("valor_documento", i.number(C("VALOR_DOCUMENTO")))
            .set("juros", i.number(C("VALOR_MORA")))
            .set("descontos", a.descontos())
            .set("valor_pagamento", liquido)
            .set("acrescimos", a.acrescimos());
        return r.line();
    }

    // Every record of type "2".
    r.set("camara", i.text(C("CODIGO_COMPENSACAO")))
        .set("valor_pagamento", liquido)
        .set("data_geracao", hoje)
        .set("data_pagamento", dataPagamento)
        .set("numero_controle", numeroControle(*dadosFavorecido(i), liquido, i.text(C("CODIGO_COMPENSACAO"))));
    // Modality 03 is given neither this purpose nor, further down, a title number; it carries an
    // order number and an operation code instead.
    if (m != u"03") r.set("finalidade", i.text(C("FINALIDADE_DOC")));

    if (m == u"01" || m == u"02" || m == u"03" || m == u"04") {
        r.set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .set("agencia_favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
            .set("item", item)
            .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")));
        if (m != u"03") r.set("numero_titulo", i.text(C("NUMERO_TITULO")));
        // The postcode is split between two fields: digits 12345678 give 12345 and the suffix 678.
        // If there are fewer than six digits the suffix is empty.
        if (m == u"01" || m == u"04") {
            r.set("cep_sufixo", cep.mid(5, 3))
                .set("endereco", i.text(C("ENDERECO_FORNECEDOR")))
                .set("cidade", i.text(C("CIDADE_FORNECEDOR")))
                .set("uf", i.text(C("UF_FORNECEDOR")))
                .set("cep", cep.left(5))
                .set("tipo_pessoa_favorecido", personType(i))
                .set("cpf_cnpj_favorecido", inscriptionNumber(i.text(C("CNPJ_FAVORECIDO"))));
        }
        if (m == u"01") {
            // The same split that went into the control number, so the account shown and the one
            // in the control number agree. The other credits write account and digit as the item
            // has them.
            const ContaCredito cc = contaCredito(i);
            r.set("conta_favorecido", cc.conta)
                .set("agencia_banco_favorecido", C("AGENCIA ") + i.text(C("NOME_BANCO_FORNECEDOR")))
                .set("cep_2", cep.left(5))
                .set("digito_agencia_favorecido", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
                .set("digito_conta_favorecido", cc.digito);
        } else if (m == u"02") {
            // Person type and tax number are set here again because the block above, which does so
            // for 01 and 04, leaves 02 out.
            r.set("conta_favorecido", i.text(C("CONTA_CORRENTE")))
                .set("tipo_pessoa_favorecido", personType(i))
                .set("cpf_cnpj_favorecido", inscriptionNumber(i.text(C("CNPJ_FAVORECIDO"))))
                .set("codigo_finalidade", purposeCode(i.text(C("FINALIDADE_DOC"))))
                .set("digito_conta_favorecido", i.text(C("DIGITO_CONTA_CORRENTE")));
        } else if (m == u"03") {
            // The operation code depends on whether the bank is 409. Validation insists on 409 for
            // this modality only for items of type D, so another bank can still get here and takes
            // the second code.
            r.set("conta_favorecido", i.text(C("CONTA_CORRENTE")))
                .set("numero_ordem", SoNumeros(TiraAcentos(i.text(C("NUMERO_TITULO_BANCO")))))
                .set("codigo_operacao", wholeNumber(i.text(C("CODIGO_BANCO_FORNECEDOR"))) == 409 ? C("77445") : C("77500"))
                .set("vencimento_inicial", ddmmyy(i.date(C("DATA_VENCIMENTO_ORIGINAL"))))
                .set("item_2", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")))
                .set("digito_conta_favorecido", i.text(C("DIGITO_CONTA_CORRENTE")));
        }
        return r.line();
    }

    // Taxes name a taxpayer instead of a favoured account, so no bank or account field is set for
    // them.
    if (m == u"05" || m == u"06" || m == u"07") {
        r.set("contribuinte", inscriptionNumber(i.text(C("ID_CONTRIBUINTE"))))
            .set("nome_contribuinte", i.text(C("NOME_CONTRIBUINTE")))
            .set("codigo_receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
            .set("periodo", i.text(C("EXERCICIO")))
            .set("item_tributo", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")));
        // Modality 07 shows the gross value with discounts and additions apart, and leaves before
        // the principal, fine and interest that 05 and 06 use.
        if (m == u"07") {
            r.set("tipo_documento", i.text(C("TIPO_DOCUMENTO")))
                .set("valor_bruto", i.number(C("VALOR_BRUTO")))
                .set("descontos", a.descontos())
                .set("acrescimos", a.acrescimos());
            return r.line();
        }
        r.set("valor_principal", liquido)
            .set("multa", i.number(C("MULTA")))
            .set("juros", i.number(C("VALOR_MORA")));
        if (m == u"05") {
            const double receita = i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"));
            // The revenue is the divisor of the percentage, so zero must not reach basisPoints.
            // Tested in cents, as in validate, so that both agree on what counts as zero.
            if (cents(receita) == 0)
                throw RecordError(C("Receita bruta acumulada zerada: o percentual não pode ser calculado."),
                                  layout->displayName(), C("Percentual"), 46, 50);
            // The share is written in hundredths of a per cent: 150.00 on a revenue of 10000.00 is
            // 1.5 per cent, or 150, written as 00150.
            r.set("receita_bruta", receita)
                .set("percentual", RetZero(QString::number(basisPoints(liquido, receita)), 5));
        } else {
            // Only modality 06 gets here. The record's codes run the other way round from the
            // item's: 1 is written as 2 and 2 as 1, and anything else becomes 0.
            const QString t = i.text(C("TIPO_CONTRIBUINTE"));
            r.set("numero_referencia", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
                .set("tipo_contribuinte", t == u"1" ? C("2") : t == u"2" ? C("1") : C("0"))
                .set("vencimento", RetZero(yyyymmdd(i.date(C("DATA_VENCIMENTO_SEM_FORMATO"))), 8));
        }
        return r.line();
    }

    // 31: a slip of any bank, by its bar-code data.
    r.set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .set("item", item)
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("barras_banco", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .set("barras_digito", i.text(C("DIGITO_CODIGO_BARRA")))
        .set("barras_fator", i.text(C("FATOR_VENCIMENTO")))
        .set("barras_valor", i.number(C("VALOR_DOCUMENTO")))
        .set("barras_campo_livre", MaiusculasSemAcentos(i.text(C("CAMPO_LIVRE"))))
        .set("nosso_numero", i.text(C("NOSSO_NUMERO")))
        .set("numero_titulo", i.text(C("NUMERO_TITULO")))
        .set("vencimento", ddmmyy(i.date(C("DATA_VENCIMENTO_SEM_FORMATO"))))
        .set("agencia_favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
        .set("conta_favorecido", i.text(C("CONTA_CORRENTE")));
    return r.line();
}

// The item quantity is the one stored in the last item, left empty when there are no items. The
// trailer's own number also gives the count of lines, since numbering starts at 1 with the header:
// 3 items make 5 for both fields.
QString UnibancoWriter::Trailler_Arquivo(RunContext& run, int sequencia)
{
    const QString qtd = run.items().empty() ? QString() : run.items().back().text(C("QTD_PAGAMENTOS"));
    Record r(u320::Trailler_Arquivo());
    r.set("quantidade_itens", qtd)
        .set("valor_total", run.counters.valor_pagar)
        .set("quantidade_linhas", qint64(sequencia))
        .set("sequencial", qint64(sequencia));
    return r.line();
}

}  // namespace remittance::fixed_width
