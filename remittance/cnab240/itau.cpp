#include "remittance/cnab240/itau.h"

#include "bridge/texto.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/catalogue.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

const QStringList kCredits{C("01"), C("02"), C("03"), C("05"), C("06"), C("07"), C("10"), C("41"), C("43"), C("60"), C("45")};
const QStringList kTitles{C("30"), C("31")};
const QStringList kBills{C("13"), C("19"), C("28")};
const QStringList kTributes{C("16"), C("17"), C("18"), C("22"), C("25"), C("27")};

// An empty date is before every date.
bool onOrAfter(const QDate& d, const QDate& ref) { return d.isValid() && (!ref.isValid() || d >= ref); }

QString inscription(const Row& item, const char* column)
{
    return item.text(QString::fromLatin1(column)) == u'F' ? C("1") : C("2");
}

QString yourNumber(const Row& item) { return trimBlanks(item.text(C("SEQUENCIAL_ITEM_PAGAMENTO"))); }

double dateDiscount(const Row& i)
{
    const double valor = i.number(C("VALOR_BRUTO"));
    return i.text(C("TIPO_DESCONTO")) == u'P' ? i.number(C("DESCONTO")) / 100 * valor : i.number(C("DESCONTO"));
}

}  // namespace

ItemAmounts itauAmountsOf(const Row& i, const QDate& paymentDate, const QDate& today)
{
    ItemAmounts a;
    a.valor = i.number(C("VALOR_BRUTO"));
    a.seu_numero = yourNumber(i);
    if (i.text(C("TIPO")) != u'D') return a;

    double add1 = i.number(C("DESPESAS")), add2 = 0;
    if (i.integer(C("DIAS_ATRASO")) > 0) {
        if (add1 == 0) {
            add1 = i.number(C("MULTA"));
            add2 = i.number(C("VALOR_MORA"));
        } else if (i.number(C("MULTA")) > 0) {
            add2 = i.number(C("MULTA"));
        } else if (i.number(C("MORA_DIARIA")) > 0) {
            add2 = i.number(C("VALOR_MORA"));
        }
    }

    const QDate discountDate = i.date(C("DATA_DESCONTO1"));
    const QDate originalDue = i.date(C("DATA_VENCIMENTO_ORIGINAL"));
    const bool daily = onOrAfter(originalDue, paymentDate) && i.number(C("DESCONTO_DIARIO")) > 0 && today < originalDue;
    const double dailyDiscount = daily ? double(today.daysTo(originalDue)) * i.number(C("DESCONTO_DIARIO")) : 0;
    double dis1 = i.number(C("ABATIMENTO")) > 0 ? i.number(C("ABATIMENTO")) : 0, dis2 = 0;
    if (dis1 == 0) {
        if (onOrAfter(discountDate, paymentDate)) dis1 = dateDiscount(i);
        dis2 = dailyDiscount;
    } else if (onOrAfter(discountDate, paymentDate) && i.number(C("DESCONTO")) > 0) {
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
    return itauAmountsOf(item, run.batch().date(C("DATA_PAGAMENTO")), run.today());
}

double ItauWriter::valorOf(const QString& modality, const ItemAmounts& a)
{
    if (kTitles.contains(modality) || kBills.contains(modality) || kTributes.contains(modality))
        return a.valor + a.descontos;
    return a.valor;
}

std::vector<Segment> ItauWriter::linesOf(RunContext&, const QString& m)
{
    if (kCredits.contains(m)) return {Segment::A, Segment::B};
    if (m == u"47") return {Segment::A, Segment::B, Segment::J, Segment::J52};
    if (kBills.contains(m)) return {Segment::O};
    if (kTributes.contains(m)) return {Segment::N, Segment::B};
    if (kTitles.contains(m)) return {Segment::J, Segment::J52, Segment::B};
    return {};
}

// --- validation

void ItauWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    const QString m = trimBlanks(item.text(C("MODALIDADE_PAGAMENTO")));
    const QString noPurpose = C("\"Tipo de Serviço\" inválido ou não preenchido!");
    if (item.text(C("TIPO")) == u'D') {
        v.paidTitle(item);
        v.cpfCnpj(item);
        if (m.isEmpty()) v.fault(item, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        if (item.blank(C("FINALIDADE_DOC"))) v.fault(item, noPurpose);
        if (kBills.contains(m) && item.blank(C("LINHA_DIGITAVEL_BOLETO")))
            v.fault(item, C("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    } else if (item.blank(C("FINALIDADE_DOC"))) {
        // A transfer without a purpose belongs to no batch and would be left out.
        v.fault(item, noPurpose);
    }
    v.modality(item);
    if (!item.blank(C("FINALIDADE_DOC"))) checkLines(run, item, v);
}

// --- writing

void ItauWriter::write(RunContext& run, RemittanceFile& file)
{
    writing_ = &run;
    try {
        GenericWriter::write(run, file);
    } catch (...) {
        writing_ = nullptr;
        throw;
    }
    writing_ = nullptr;
}

double ItauWriter::lotValue(const Row& item)
{
    if (!writing_) return item.number(C("VALOR_BRUTO"));
    return valorOf(item.text(C("MODALIDADE_PAGAMENTO")), amounts(*writing_, item));
}

// --- control records

QString ItauWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(C("Header_Arquivo"));
    r.lit(1, 3, "banco", u"341")
        .lit(4, 7, "lote", u"0000")
        .lit(8, 8, "tipo de registro", u"0")
        .blank(9, 14)
        .lit(15, 17, "versão do leiaute do arquivo", u"080")
        .num(18, 18, "tipo de inscrição", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .numCut(19, 32, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .blank(33, 52)
        .numCut(53, 57, "agência", p.text(C("CODIGO_AGENCIA")))
        .blank(58, 58)
        .numCut(59, 70, "conta", p.text(C("NUMERO_CONTA")))
        .blank(71, 71)
        .numCut(72, 72, "dígito da conta", upperAscii(p.text(C("DIGITO_CONTA"))))
        .text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .alpha(103, 132, "nome do banco", C("BANCO ITAU SA"))
        .blank(133, 142)
        .lit(143, 143, "código remessa", u"1")
        .date(144, 151, "data de geração", run.today())
        .num(152, 157, "hora de geração", run.now().toString(C("hhmmss")))
        .zeros(158, 166, "reservado")
        .zeros(167, 171, "densidade de gravação")
        .blank(172, 240);
    return r.line();
}

QString ItauWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(C("Header_Lote"));
    r.lit(1, 3, "banco", u"341")
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"1")
        .lit(9, 9, "operação", u"C")
        .num(10, 11, "tipo de pagamento", lot.FINALIDADE_DOC)
        .num(12, 13, "forma de pagamento", lot.MODALIDADE_PAGAMENTO)
        .lit(14, 16, "versão do leiaute do lote", u"040")
        .blank(17, 17)
        .num(18, 18, "tipo de inscrição", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .numCut(19, 32, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .blank(33, 52)
        .numCut(53, 57, "agência", p.text(C("CODIGO_AGENCIA")))
        .blank(58, 58)
        .numCut(59, 70, "conta", p.text(C("NUMERO_CONTA")))
        .blank(71, 71)
        .numCut(72, 72, "dígito da conta", upperAscii(p.text(C("DIGITO_CONTA"))))
        .text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .blank(103, 132, "finalidade do lote")
        .blank(133, 142, "histórico de conta corrente")
        .text(143, 172, "logradouro", p.text(C("ENDERECO")))
        .zeros(173, 177, "número")
        .blank(178, 192, "complemento")
        .text(193, 212, "cidade", p.text(C("CIDADE")))
        .num(213, 217, "CEP", p.text(C("CEP")))
        .num(218, 220, "complemento do CEP", p.text(C("COMPLEMENTO_CEP")))
        .text(221, 222, "UF", p.text(C("UF")))
        .blank(223, 240);
    return r.line();
}

QString ItauWriter::Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& t)
{
    // The form follows the batch's own modality, so a batch never takes the
    // form of the one before it.
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    Record r(C("Trailler_Lote"));
    r.lit(1, 3, "banco", u"341")
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"5")
        .blank(9, 17)
        .num(18, 23, "registros do lote", qint64(t.registros_lote));
    if (kTributes.contains(m)) {
        double acrescimos = 0, descontosIpva = 0;
        for (const Row* i : itemsOf(run.items(), lot)) {
            const ItemAmounts a = amounts(run, *i);
            acrescimos += a.acrescimos;
            if (m == u"25") descontosIpva += a.descontos;
        }
        r.amount(24, 37, "valor total", t.total_lote);
        if (m == u"25" || m == u"27")
            r.amount(38, 51, "descontos de IPVA", descontosIpva);
        else if (m == u"17")
            r.amount(38, 51, "valor total", t.total_lote);
        else
            r.zeros(38, 51, "reservado");
        r.amount(52, 65, "acréscimos", acrescimos).amount(66, 79, "valor total", t.total_lote).blank(80, 230);
    } else if (kBills.contains(m)) {
        r.amount(24, 41, "valor total", t.total_lote).amount(42, 56, "valor total", t.total_lote).blank(57, 230);
    } else {
        r.amount(24, 41, "valor total", t.total_lote).zeros(42, 59, "quantidade de moeda").blank(60, 230);
    }
    r.blank(231, 240, "ocorrências");
    return r.line();
}

QString ItauWriter::Trailler_Arquivo(RunContext& run)
{
    Record r(C("Trailler_Arquivo"));
    r.lit(1, 3, "banco", u"341")
        .lit(4, 7, "lote", u"9999")
        .lit(8, 8, "tipo de registro", u"9")
        .blank(9, 17)
        .num(18, 23, "lotes", qint64(run.lots().size()))
        .num(24, 29, "registros", qint64(run.counters.qtde_linhas))
        .blank(30, 240);
    return r.line();
}

// --- detail segments

QString ItauWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const bool pix = m == u"45";
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    Record r(C("Segmento_A"));
    prefix(r, l, "A");
    r.lit(15, 17, "tipo de movimento", u"000").lit(18, 20, "câmara de compensação", pix ? u"009" : u"000");
    if (pix) {
        r.blank(21, 43, "banco, agência e conta do favorecido");
    } else {
        r.num(21, 23, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")));
        if (i.integer(C("CODIGO_BANCO_FORNECEDOR")) == 341) {
            // An Itaú customer: agency in 4, the account in 5 after 7 zeros.
            r.lit(24, 24, "zero", u"0")
                .numCut(25, 28, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
                .blank(29, 29)
                .zeros(30, 36, "zeros");
            if (m == u"02" || m == u"10")
                r.zeros(37, 41, "conta do favorecido").blank(42, 42).lit(43, 43, "dígito da conta", u"0");
            else
                r.num(37, 41, "conta do favorecido", i.text(C("CONTA_CORRENTE")))
                    .blank(42, 42)
                    .alpha(43, 43, "dígito da conta", dv.left(1));
        } else {
            r.numCut(24, 28, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
                .blank(29, 29)
                .numCut(30, 41, "conta do favorecido", i.text(C("CONTA_CORRENTE")));
            if (dv.size() >= 2)
                r.alpha(42, 42, "dígito da conta", dv.mid(0, 1)).alpha(43, 43, "dígito agência/conta", dv.mid(1, 1));
            else
                r.blank(42, 42).alpha(43, 43, "dígito da conta", dv.left(1));
        }
    }
    r.text(44, 73, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .alpha(74, 93, "seu número", yourNumber(i))
        .date(94, 101, "data do pagamento", i.date(C("DATA_PAGAMENTO_SEM_FORMATO")))
        .alpha(102, 104, "moeda", C("009"));
    if (pix || m == u"47")
        r.num(105, 112, "ISPB", i.text(C("CODIGO_ISPB"))).lit(113, 114, "finalidade PIX", u"04").zeros(115, 119, "zeros");
    else
        r.zeros(105, 119, "ISPB e finalidade");
    r.amount(120, 134, "valor do pagamento", valorOf(m, l.amounts))
        .blank(135, 149, "nosso número")
        .blank(150, 154)
        .zeros(155, 162, "data efetiva")
        .zeros(163, 177, "valor efetivo")
        .blank(178, 195, "finalidade detalhe")
        .blank(196, 197)
        .zeros(198, 203, "número do documento")
        .numCut(204, 217, "CPF/CNPJ do favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .blank(218, 219, "finalidade do DOC")
        .blank(220, 224, "finalidade da TED")
        .blank(225, 229)
        .lit(230, 230, "aviso", u"0")
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString ItauWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const bool afterN = kTributes.contains(m);
    const bool pix = m == u"45";
    Record r(C("Segmento_B"));
    prefix(r, l, "B");
    if (afterN) {
        r.blank(15, 32);
    } else {
        if (pix)
            r.alpha(15, 17, "tipo de chave PIX", i.text(C("TIPO_CHAVE")));
        else
            r.blank(15, 17, "tipo de chave PIX");
        r.lit(18, 18, "tipo de inscrição", inscription(i, "TIPO_PESSOA_FAVORECIDO"))
            .numCut(19, 32, "CPF/CNPJ do favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))));
    }
    r.folded(33, 62, "logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .blank(63, 67, "número")
        .blank(68, 82, "complemento")
        .folded(83, 97, "bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .folded(98, 117, "cidade", i.text(C("CIDADE_FORNECEDOR")))
        .numCut(118, 125, "CEP", SoNumeros8(i.text(C("CEP_FORNECEDOR"))))
        .alpha(126, 127, "UF", upperAscii(i.text(C("UF_FORNECEDOR"))));
    if (afterN) {
        if (m == u"22")
            r.alphaCut(128, 138, "telefone", SoNumeros(i.text(C("FONE_FORNECEDOR"))))
                .amount(139, 152, "acréscimos", l.amounts.acrescimos)
                .amount(153, 166, "honorários", i.number(C("VALOR_HONORARIO")));
        else
            r.blank(128, 166, "dados da GARE");
        r.blank(167, 240);
        return r.line();
    }
    if (pix)
        r.alpha(128, 227, "chave PIX", upperAscii(i.text(C("CHAVE_PIX"))));
    else
        r.folded(128, 227, "e-mail", i.text(C("EMAIL_FORNECEDOR")));
    r.blank(228, 230).blank(231, 240, "ocorrências");
    return r.line();
}

QString ItauWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const double valor = valorOf(m, l.amounts);
    Record r(C("Segmento_J"));
    prefix(r, l, "J");
    r.lit(15, 17, "tipo de movimento", u"000");
    if (m == u"47")
        r.zeros(18, 61, "código de barras");
    else
        r.num(18, 20, "banco do código de barras", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .lit(21, 21, "moeda", u"9")
            .numCut(22, 22, "dígito do código de barras", i.text(C("DIGITO_CODIGO_BARRA")))
            .num(23, 26, "fator de vencimento", i.text(C("FATOR_VENCIMENTO")))
            .amount(27, 36, "valor do documento", i.number(C("VALOR_DOCUMENTO")))
            .alpha(37, 61, "campo livre", upperAscii(TiraAcentos(i.text(C("CAMPO_LIVRE")))));
    r.text(62, 91, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .date(92, 99, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .amount(100, 114, "valor do título", valor)
        .amount(115, 129, "desconto e abatimento", l.amounts.descontos)
        .amount(130, 144, "mora e multa", i.number(C("VALOR_MORA")) + i.number(C("MULTA")))
        .date(145, 152, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(153, 167, "valor do pagamento", valor)
        .zeros(168, 182, "quantidade de moeda")
        .text(183, 202, "seu número", i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")))
        .blank(203, 215)
        .blank(216, 230, "nosso número")
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString ItauWriter::Segmento_J52(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_J52"));
    prefix(r, l, "J");
    r.lit(15, 17, "tipo de movimento", u"000")
        .lit(18, 19, "código de registro", u"52")
        .lit(20, 20, "tipo de inscrição do pagador", inscription(i, "TIPO_PESSOA_PAGADOR"))
        .numCut(21, 35, "CPF/CNPJ do pagador", SoNumeros(i.text(C("CNPJ_CPF_PAGADOR"))))
        .folded(36, 75, "nome do pagador", i.text(C("RAZAO_SOCIAL_PAGADOR")))
        .lit(76, 76, "tipo de inscrição do favorecido", inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .numCut(77, 91, "CPF/CNPJ do favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .folded(92, 131, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")));
    if (l.lot.MODALIDADE_PAGAMENTO == u"47")
        // The QR code's payload goes as read: its CRC covers its exact text.
        r.alpha(132, 208, "QR code PIX", i.text(C("PIX_QRCODE"))).alpha(209, 240, "chave PIX", i.text(C("CHAVE_PIX")));
    else
        r.lit(132, 132, "tipo de inscrição do sacador", inscription(i, "TIPO_PESSOA_SACADOR"))
            .numCut(133, 147, "CPF/CNPJ do sacador", SoNumeros(i.text(C("CNPJ_CPF_SACADOR"))))
            .folded(148, 187, "nome do sacador", i.text(C("RAZAO_SOCIAL_SACADOR")))
            .blank(188, 240);
    return r.line();
}

QString ItauWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    const double valor = valorOf(l.lot.MODALIDADE_PAGAMENTO, l.amounts);
    Record r(C("Segmento_O"));
    prefix(r, l, "O");
    r.lit(15, 17, "tipo de movimento", u"000")
        .alphaCut(18, 65, "linha digitável", i.text(C("LINHA_DIGITAVEL_BOLETO")))
        .alphaCut(66, 95, "nome", i.text(C("NOME_CONTRIBUINTE")))
        .date(96, 103, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .lit(104, 106, "moeda", u"REA")
        .amount(107, 121, "valor a pagar", valor)
        .amount(122, 136, "valor pago", valor)
        .date(137, 144, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .zeros(145, 159, "reservado")
        .blank(160, 174)
        .alpha(175, 194, "seu número", yourNumber(i))
        .blank(195, 215)
        .blank(216, 230, "nosso número")
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString ItauWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString& m = l.lot.MODALIDADE_PAGAMENTO;
    const ItemAmounts& a = l.amounts;
    const double valor = valorOf(m, a);
    const QDate payment = l.run.batch().date(C("DATA_PAGAMENTO"));
    const QDate due = i.date(C("DATA_VENCIMENTO_SEM_FORMATO"));
    const QString id = SoNumeros(i.text(C("ID_CONTRIBUINTE")));
    Record r(C("Segmento_N"));
    prefix(r, l, "N");
    r.lit(15, 17, "tipo de movimento", u"000");
    auto taxpayer = [&] {
        r.alphaCut(20, 23, "código da receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
            .numCut(24, 24, "tipo de inscrição do contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
            .numCut(25, 38, "identificação do contribuinte", id);
    };
    if (m == u"17") {   // GPS
        r.lit(18, 19, "tributo", u"01")
            .numCut(20, 23, "código de pagamento", i.text(C("CODIGO_PARAMETRO_PAG_INSS")))
            .numCut(24, 29, "competência", i.text(C("EXERCICIO")))
            .numCut(30, 43, "identificação do contribuinte", id)
            .amount(44, 57, "valor do INSS", i.number(C("VALOR_BRUTO")))
            .amount(58, 71, "valor de outras entidades", a.acrescimos)
            .zeros(72, 85, "atualização monetária")
            .amount(86, 99, "valor arrecadado", valor)
            .date(100, 107, "data da arrecadação", payment)
            .blank(108, 165);
    } else if (m == u"16") {   // DARF
        r.lit(18, 19, "tributo", u"02");
        taxpayer();
        r.numCut(39, 46, "período de apuração", i.text(C("EXERCICIO")))
            .numCut(47, 63, "número de referência", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
            .amount(64, 77, "valor principal", i.number(C("VALOR_BRUTO")))
            .zeros(78, 91, "multa")
            .amount(92, 105, "juros e encargos", a.acrescimos)
            .amount(106, 119, "valor total", valor)
            .date(120, 127, "vencimento", due)
            .date(128, 135, "data do pagamento", payment)
            .blank(136, 165);
    } else if (m == u"18") {   // DARF Simples
        const double revenue = i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"));
        if (cents(revenue) <= 0)
            throw RecordError(C("O campo \"Receita Bruta Acumulada\" não pode ser zero para o DARF Simples!"),
                              C("Segmento_N"), C("percentual da receita"), 56, 59);
        r.lit(18, 19, "tributo", u"03");
        taxpayer();
        r.numCut(39, 46, "período de apuração", i.text(C("EXERCICIO")))
            .amount(47, 55, "receita bruta acumulada", revenue)
            .num(56, 59, "percentual da receita", qint64(basisPoints(valor, revenue)))
            .blank(60, 63)
            .amount(64, 77, "valor principal", i.number(C("VALOR_BRUTO")))
            .amount(78, 91, "multa", i.number(C("MULTA")))
            .amount(92, 105, "juros", i.number(C("VALOR_MORA")))
            .amount(106, 119, "valor total", valor)
            .date(120, 127, "vencimento", due)
            .date(128, 135, "data do pagamento", payment)
            .blank(136, 165);
    } else if (m == u"22") {   // GARE
        r.lit(18, 19, "tributo", u"05");
        taxpayer();
        r.numCut(39, 50, "inscrição estadual", SoNumeros(i.text(C("INSCRICAO_ESTADUAL_TRIBUTO"))))
            .numCut(51, 63, "dívida ativa", SoNumeros(i.text(C("CODIGO_DIVIDA_ATIVA"))))
            .numCut(64, 69, "período de referência", i.text(C("EXERCICIO")))
            .numCut(70, 82, "parcela ou notificação", SoNumeros(i.text(C("NUMERO_PARCELA_NOTIFICACAO"))))
            .amount(83, 96, "valor da receita", i.number(C("VALOR_BRUTO")))
            .amount(97, 110, "juros", i.number(C("VALOR_MORA")))
            .amount(111, 124, "multa", i.number(C("MULTA")))
            .amount(125, 138, "valor total", valor)
            .date(139, 146, "vencimento", due)
            .date(147, 154, "data do pagamento", payment)
            .blank(155, 165);
    } else {   // 25 IPVA, 27 DPVAT
        r.lit(18, 19, "tributo", m == u"25" ? u"07" : u"08").blank(20, 23);
        r.numCut(24, 24, "tipo de inscrição do contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
            .numCut(25, 38, "identificação do contribuinte", id)
            .numCut(39, 42, "ano", i.text(C("EXERCICIO")))
            .numCut(43, 51, "RENAVAM", SoNumeros(i.text(C("RENAVAM"))))
            .alphaCut(52, 53, "UF", i.text(C("UNIDADE_FEDERATIVA")))
            .numCut(54, 58, "município", SoNumeros(i.text(C("CODIGO_MUNICIPIO"))))
            .numCut(59, 65, "placa", SoNumeros(i.text(C("PLACA"))))
            .alphaCut(66, 66, "opção de pagamento", i.text(C("NUMERO_PARCELA_NOTIFICACAO")))
            .amount(67, 80, "valor do tributo", valor)
            .amount(81, 94, "desconto", a.descontos)
            .amount(95, 108, "valor pago", valor)
            .date(109, 116, "vencimento", due)
            .date(117, 124, "data do pagamento", payment)
            .blank(125, 165);
    }
    r.text(166, 195, "nome do contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .alpha(196, 215, "seu número", yourNumber(i))
        .blank(216, 230, "nosso número")
        .blank(231, 240, "ocorrências");
    return r.line();
}

}  // namespace remittance::cnab240
