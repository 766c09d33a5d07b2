#include "remittance/cnab240/banco_do_brasil.h"

#include "bridge/texto.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/barcode.h"
#include "remittance/engine/catalogue.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

QString inscription(const Row& item, const char* column)
{
    return item.text(QString::fromLatin1(column)) == u'F' ? C("1") : C("2");
}

QString centsDigits(double value)
{
    const std::int64_t c = cents(value);
    return c < 0 ? u'-' + QString::number(-c) : QString::number(c);
}

}  // namespace

std::vector<Segment> BancoDoBrasilWriter::linesOf(RunContext&, const QString& m)
{
    static const QStringList credits{C("01"), C("02"), C("03"), C("04"), C("05"), C("10")};
    static const QStringList tributes{C("16"), C("17"), C("18"), C("21"), C("22"), C("23"), C("24")};
    if (credits.contains(m)) return {Segment::A, Segment::B};
    if (m == u"30" || m == u"31") return {Segment::J, Segment::J52};
    if (m == u"11") return {Segment::O, Segment::W};   // W only for an FGTS item
    if (tributes.contains(m)) return {Segment::N};
    return {};
}

QString BancoDoBrasilWriter::chamber(const Row& i)
{
    if (i.integer(C("CODIGO_BANCO_FORNECEDOR")) == 1) return C("000");
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    if (m == u"02" || m == u"04" || m == u"05") return C("000");
    const QString requested = trimBlanks(i.text(C("CODIGO_COMPENSACAO")));
    if (RetZero(requested, 3) == u"018")
        return i.number(C("VALOR_DOCUMENTO")) >= 5000 || i.number(C("VALOR_BRUTO")) >= 5000 ? C("018") : C("700");
    return TiraAcentos(RetZero(upperAscii(i.text(C("CODIGO_COMPENSACAO")).left(3)), 3));
}

// --- validation

void BancoDoBrasilWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    v.paidTitle(item);
    if (item.text(C("TIPO")) == u'D') {
        const QString m = item.text(C("MODALIDADE_PAGAMENTO"));
        const QString f = item.text(C("FINALIDADE_DOC"));
        if (m == u"04" && f != u"30")
            v.fault(item, C("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"));
        if (m == u"05" && f == u"20")
            v.fault(item, C("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                            "fornecedor)!"));
        if ((m == u"30" || m == u"31") && f != u"98")
            v.fault(item, C("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento "
                            "diversos)!"));
        else if ((m == u"30" || m == u"31") && item.blank(C("CAMPO_LIVRE")))
            v.fault(item, C("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo "
                            "Livre)!"));
    }
    v.modality(item);
    // An item without a purpose, of a modality without lines, or whose
    // lines cannot be formed would be left out of the file.
    if (item.blank(C("FINALIDADE_DOC"))) {
        rules::purposeMissing().check(run, item, v);
        return;
    }
    checkLines(run, item, v);
}

// --- control records

void BancoDoBrasilWriter::companyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    r.num(18, 18, "tipo de inscrição", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .numCut(19, 32, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .numCut(33, 41, "convênio", p.text(C("CODIGO_CONVENIO_PAGAMENTO")))
        .lit(42, 45, "convênio (produto)", u"0126")
        .blank(46, 52, "convênio (complemento)")
        .numCut(53, 57, "agência", p.text(C("CODIGO_AGENCIA")))
        .alphaCut(58, 58, "dígito da agência", p.text(C("DIGITO_AGENCIA")))
        .numCut(59, 70, "conta", p.text(C("NUMERO_CONTA")))
        .alpha(71, 71, "dígito da conta", dv.mid(0, 1))
        .alpha(72, 72, "dígito agência/conta", dv.mid(1, 1));
}

QString BancoDoBrasilWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(C("Header_Arquivo"));
    r.lit(1, 3, "banco", u"001").lit(4, 7, "lote", u"0000").lit(8, 8, "tipo de registro", u"0").blank(9, 17);
    companyAccount(r, run);
    r.text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .alpha(103, 132, "nome do banco", C("BANCO DO BRASIL"))
        .blank(133, 142)
        .lit(143, 143, "código remessa", u"1")
        .date(144, 151, "data de geração", run.today())
        .num(152, 157, "hora de geração", run.now().toString(C("hhmmss")))
        .num(158, 163, "sequencial do arquivo", run.batch().text(C("NUMERO_PAGAMENTO")))
        .lit(164, 166, "versão do leiaute do arquivo", u"030")
        .lit(167, 171, "densidade de gravação", u"00000")
        .blank(172, 191, "reservado do banco")
        .blank(192, 211, "reservado da empresa")
        .blank(212, 225)
        .lit(226, 228, "reservado", u"000")
        .blank(229, 240);
    return r.line();
}

QString BancoDoBrasilWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(C("Header_Lote"));
    r.lit(1, 3, "banco", u"001")
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"1")
        .lit(9, 9, "operação", u"C")
        .num(10, 11, "tipo de serviço", lot.FINALIDADE_DOC)
        .num(12, 13, "forma de pagamento", lot.MODALIDADE_PAGAMENTO)
        .lit(14, 16, "versão do leiaute do lote", u"020")
        .blank(17, 17);
    companyAccount(r, run);
    r.text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .blank(103, 142, "mensagem")
        .text(143, 172, "logradouro", p.text(C("ENDERECO")))
        .blank(173, 177, "número")
        .blank(178, 192, "complemento")
        .text(193, 212, "cidade", p.text(C("CIDADE")))
        .num(213, 217, "CEP", p.text(C("CEP")))
        .num(218, 220, "complemento do CEP", p.text(C("COMPLEMENTO_CEP")))
        .text(221, 222, "UF", p.text(C("UF")))
        .blank(223, 240);
    return r.line();
}

QString BancoDoBrasilWriter::Trailler_Lote(RunContext&, const Lot& lot, const LotTotals& t)
{
    const bool titles = lot.MODALIDADE_PAGAMENTO == u"30" || lot.MODALIDADE_PAGAMENTO == u"31";
    Record r(C("Trailler_Lote"));
    r.lit(1, 3, "banco", u"001")
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"5")
        .blank(9, 17)
        .num(18, 23, "registros do lote", qint64(t.registros_lote))
        .amount(24, 41, "valor total", t.total_lote)
        .zeros(42, 59, "quantidade de moeda");
    if (titles)
        r.lit(60, 65, "aviso de débito", u"000000");
    else
        r.blank(60, 65, "aviso de débito");
    r.blank(66, 230).blank(231, 240, "ocorrências");
    return r.line();
}

// --- detail segments

QString BancoDoBrasilWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    Record r(C("Segmento_A"));
    prefix(r, l, "A");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .num(18, 20, "câmara de compensação", chamber(i));
    if (m == u"10") {
        r.blank(21, 43, "conta do favorecido");
    } else {
        r.num(21, 23, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .num(24, 28, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")));
        if (m == u"03")
            r.blank(29, 29, "dígito da agência");
        else
            r.alphaCut(29, 29, "dígito da agência", i.text(C("DIGITO_AGENCIA_FORNECEDOR")));
        r.num(30, 41, "conta do favorecido", i.text(C("CONTA_CORRENTE")))
            .alpha(42, 42, "dígito da conta", dv.mid(0, 1))
            .alpha(43, 43, "dígito agência/conta", dv.mid(1, 1));
    }
    r.text(44, 73, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .alpha(74, 93, "número do documento", trimBlanks(i.text(C("SEQUENCIAL_ITEM_PAGAMENTO"))))
        .date(94, 101, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .alpha(102, 104, "moeda", C("BRL"))
        .zeros(105, 119, "quantidade de moeda")
        .amount(120, 134, "valor do pagamento", i.number(C("VALOR_BRUTO")))
        .blank(135, 154, "nosso número")
        .zeros(155, 162, "data real")
        .zeros(163, 177, "valor real")
        .blank(178, 217, "informação 2")
        .blank(218, 229)
        .lit(230, 230, "aviso", u"0")
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString BancoDoBrasilWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString cep = SoNumeros8(i.text(C("CEP_FORNECEDOR")));
    Record r(C("Segmento_B"));
    prefix(r, l, "B");
    r.blank(15, 17)
        .lit(18, 18, "tipo de inscrição", inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .numCut(19, 32, "CPF/CNPJ do favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .folded(33, 62, "logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .blank(63, 67, "número")
        .blank(68, 82, "complemento")
        .folded(83, 97, "bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .folded(98, 117, "cidade", i.text(C("CIDADE_FORNECEDOR")))
        .numCut(118, 122, "CEP", cep)
        .alpha(123, 125, "complemento do CEP", cep.mid(5, 3))
        .alpha(126, 127, "UF", upperAscii(i.text(C("UF_FORNECEDOR"))))
        .date(128, 135, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .amount(136, 150, "valor do documento", i.number(C("VALOR_BRUTO")))
        .amount(151, 165, "abatimento", i.number(C("ABATIMENTO")))
        .amount(166, 180, "desconto", l.amounts.descontos)
        .amount(181, 195, "mora", i.number(C("VALOR_MORA")))
        .zeros(196, 210, "multa")
        .blank(211, 225, "código do favorecido")
        .blank(226, 240);
    return r.line();
}

QString BancoDoBrasilWriter::barCode(const Line& l)
{
    const Row& i = l.item;
    const QString bank = RetZero(i.text(C("CODIGO_BANCO_FORNECEDOR")), 3);
    const QString free = RetSpace(upperAscii(TiraAcentos(i.text(C("CAMPO_LIVRE")))), 25);
    if (i.number(C("VALOR_DOCUMENTO")) != 0)
        return bank + u'9' + RetZero(i.text(C("DIGITO_CODIGO_BARRA")).left(1), 1) +
               RetZero(i.text(C("FATOR_VENCIMENTO")), 4) + RetZero(centsDigits(i.number(C("VALOR_DOCUMENTO"))), 10) + free;
    const auto factor = dueFactor(i.date(C("DATA_VENCIMENTO_SEM_FORMATO")));
    if (!factor)
        throw RecordError(C("Data de vencimento não preenchida (ou anterior a 07/10/1997): o código de barras do título "
                            "não pode ser montado!"),
                          C("Segmento_J"), C("código de barras"), 18, 61);
    return withCheckDigit(bank + C("90") + RetZero(QString::number(*factor), 4) +
                          RetZero(centsDigits(i.number(C("VALOR_BRUTO"))), 10) + free);
}

QString BancoDoBrasilWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    Record r(C("Segmento_J"));
    prefix(r, l, "J");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .num(18, 61, "código de barras", upperAscii(TiraAcentos(barCode(l))))
        .text(62, 91, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .date(92, 99, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .amount(100, 114, "valor do título", a.valor - a.acrescimos + a.descontos)
        .amount(115, 129, "desconto e abatimento", a.descontos)
        .amount(130, 144, "acréscimos", a.acrescimos)
        .date(145, 152, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(153, 167, "valor do pagamento", a.valor)
        .zeros(168, 182, "quantidade de moeda")
        .text(183, 202, "número do documento", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")))
        .alphaCut(203, 222, "nosso número", i.text(C("NOSSO_NUMERO")))
        .num(223, 224, "código da moeda", i.text(C("CODIGO_INDICE")))
        .blank(225, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString BancoDoBrasilWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_O"));
    prefix(r, l, "O");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .folded(18, 61, "código de barras", i.text(C("CODIGO_BARRA_BOLETO")))
        .text(62, 91, "nome", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .date(92, 99, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .date(100, 107, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(108, 122, "valor do pagamento", i.number(C("VALOR_BRUTO")))
        .text(123, 142, "número do documento", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")))
        .alphaCut(143, 162, "nosso número", i.text(C("NOSSO_NUMERO")))
        .blank(163, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString BancoDoBrasilWriter::Segmento_W(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_W"));
    prefix(r, l, "W");
    r.lit(15, 15, "número do registro complementar", u"1")
        .lit(16, 16, "uso das informações 1 e 2", u"1")
        .blank(17, 96, "informação complementar 1")
        .blank(97, 176, "informação complementar 2")
        .lit(177, 178, "identificador de tributo", u"01")
        .alphaCut(179, 184, "código da receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .alphaCut(185, 186, "tipo de contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .alphaCut(187, 200, "identificação do contribuinte", SoAlfaNumericos(i.text(C("ID_CONTRIBUINTE"))))
        .alphaCut(201, 216, "identificador do FGTS", i.text(C("ID_FGTS")))
        .numCut(217, 225, "lacre de conectividade social", i.text(C("NUMERO_LACRE_CONECT_SOCIAL")))
        .numCut(226, 227, "dígito do lacre", i.text(C("DIGITO_LACRE_CONECT_SOCIAL")))
        .blank(228, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString BancoDoBrasilWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const double valor = i.number(C("VALOR_BRUTO"));
    const double interest = i.number(C("VALOR_MORA")) + i.number(C("VALOR_OUTRAS_ENTIDADES"));
    Record r(C("Segmento_N"));
    prefix(r, l, "N");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .text(18, 37, "número do documento", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")))
        .blank(38, 57, "nosso número")
        .text(58, 87, "nome do contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .date(88, 95, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(96, 110, "valor do pagamento", valor)
        .numCut(111, 116, "código da receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .numCut(117, 118, "tipo de contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .numCut(119, 132, "identificação do contribuinte", SoNumeros(i.text(C("ID_CONTRIBUINTE"))));
    if (m == u"16") {   // DARF
        r.alphaCut(133, 134, "código do tributo", m)
            .numCut(135, 142, "período de apuração", i.text(C("EXERCICIO")))
            .numCut(143, 159, "número de referência", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
            .amount(160, 174, "valor principal", valor)
            .amount(175, 189, "multa", i.number(C("MULTA")))
            .amount(190, 204, "juros e encargos", interest)
            .date(205, 212, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .blank(213, 230);
    } else if (m == u"17") {   // GPS
        r.alphaCut(133, 134, "código do tributo", m)
            .numCut(135, 140, "competência", i.text(C("EXERCICIO")))
            .amount(141, 155, "valor do tributo", valor)
            .amount(156, 170, "valor de outras entidades", i.number(C("VALOR_OUTRAS_ENTIDADES")))
            .zeros(171, 185, "atualização monetária")
            .blank(186, 230);
    } else if (m == u"18") {   // DARF Simples
        const double revenue = i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"));
        if (cents(revenue) <= 0)
            throw RecordError(C("O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"),
                              C("Segmento_N"), C("percentual da receita"), 158, 164);
        r.alphaCut(133, 134, "código do tributo", m)
            .numCut(135, 142, "período de apuração", i.text(C("EXERCICIO")))
            .amount(143, 157, "receita bruta acumulada", revenue)
            .num(158, 164, "percentual da receita", qint64(basisPoints(valor, revenue)))
            .amount(165, 179, "valor principal", valor)
            .amount(180, 194, "multa", i.number(C("MULTA")))
            .amount(195, 209, "juros e encargos", interest)
            .blank(210, 230);
    } else if (m == u"21") {   // DARJ
        r.numCut(133, 140, "inscrição estadual", SoNumeros(i.text(C("INSCRICAO_ESTADUAL_TRIBUTO"))))
            .numCut(141, 156, "documento de origem", SoNumeros(i.text(C("NUMERO_TITULO"))))
            .amount(157, 171, "valor principal", valor)
            .zeros(172, 186, "atualização monetária")
            .amount(187, 201, "juros", i.number(C("VALOR_MORA")))
            .amount(202, 216, "multa", i.number(C("MULTA")))
            .date(217, 224, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .numCut(225, 230, "período ou parcela", i.text(C("EXERCICIO")));
    } else {   // 22, 23, 24: GARE
        r.numCut(133, 134, "código do tributo", m)
            .date(135, 142, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .numCut(143, 154, "inscrição estadual", SoNumeros(i.text(C("INSCRICAO_ESTADUAL_TRIBUTO"))))
            .numCut(155, 167, "dívida ativa", SoNumeros(i.text(C("CODIGO_DIVIDA_ATIVA"))))
            .numCut(168, 173, "período de referência", i.text(C("EXERCICIO")))
            .numCut(174, 186, "parcela ou notificação", SoNumeros(i.text(C("NUMERO_PARCELA_NOTIFICACAO"))))
            .amount(187, 201, "valor da receita", valor)
            .amount(202, 215, "juros", interest)
            .amount(216, 229, "multa", i.number(C("MULTA")))
            .blank(230, 230);
    }
    r.blank(231, 240, "ocorrências");
    return r.line();
}

}  // namespace remittance::cnab240
