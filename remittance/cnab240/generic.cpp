#include "remittance/cnab240/generic.h"

#include "bridge/texto.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/barcode.h"
#include "remittance/engine/catalogue.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

const QStringList kCredits{C("01"), C("03"), C("05"), C("41"), C("43")};

bool is748(RunContext& run) { return run.parameters().integer(C("CODIGO_BANCO")) == 748; }

// 0.00 and up as FormatFloat writes value x 100 with a mask of zeros.
QString centsDigits(double value)
{
    const std::int64_t c = cents(value);
    return c < 0 ? u'-' + QString::number(-c) : QString::number(c);
}

// "1" for a person ("F"), "2" for anything else.
QString inscription(const Row& item, const char* column)
{
    return item.text(QString::fromLatin1(column)) == u'F' ? C("1") : C("2");
}

}  // namespace

ItemAmounts amountsOf(const Row& item, const QDate& paymentDate, const QDate& today)
{
    ItemAmounts a;
    a.valor = item.number(C("VALOR_BRUTO"));
    a.seu_numero = trimBlanks(item.text(C("TIPO")) + item.text(C("SEQUENCIAL_ITEM_PAGAMENTO")));
    if (item.text(C("TIPO")) != u'D') return a;
    a.acrescimos = item.number(C("DESPESAS")) + item.number(C("TAXA_BOLETO")) + item.number(C("VALOR_MORA")) +
                   item.number(C("MULTA"));
    a.descontos = item.number(C("ABATIMENTO"));
    const QDate discountDate = item.date(C("DATA_DESCONTO1"));
    if (discountDate.isValid() && paymentDate.isValid() && discountDate >= paymentDate)
        a.descontos += item.text(C("TIPO_DESCONTO")) == u'P' ? a.valor * item.number(C("DESCONTO")) / 100
                                                             : item.number(C("DESCONTO"));
    const QDate originalDue = item.date(C("DATA_VENCIMENTO_ORIGINAL"));
    if (originalDue.isValid() && paymentDate.isValid() && originalDue >= paymentDate && today < originalDue)
        a.descontos += item.number(C("DESCONTO_DIARIO")) * double(today.daysTo(originalDue));
    return a;
}

GenericWriter::GenericWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::None;
    options_.writeFailure = WriterOptions::WriteFailure::Show;
    options_.program = C("/*PRG #7863*/");
}

// --- what a bank variant changes

std::vector<Segment> GenericWriter::linesOf(RunContext& run, const QString& m)
{
    if (kCredits.contains(m) || (m == u"10" && is748(run))) return {Segment::A, Segment::B};
    if (m == u"30" || m == u"31") return {Segment::J, Segment::J52};
    if (m == u"11") return {Segment::O, Segment::W};   // W only for an FGTS item
    if (m == u"16" || m == u"17" || m == u"18") return {Segment::N};
    return {};
}

std::optional<QString> GenericWriter::batchVersion(RunContext& run, const Lot& lot)
{
    static const QStringList transfers{C("01"), C("02"), C("03"), C("05"), C("41"), C("43"), C("44"), C("45"), C("47")};
    static const QStringList tributes{C("11"), C("16"), C("17"), C("18"), C("21"), C("22"), C("23"), C("24")};
    const Row& p = run.parameters();
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    if (is748(run)) return RetZero(p.text(C("VERSAO_LEIAUTE_LOTE_PAGFOR")), 3);
    if (transfers.contains(m))
        return p.integer(C("CODIGO_BANCO")) == 41 ? RetZero(p.text(C("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")), 3) : C("045");
    if (m == u"30" || m == u"31") return C("040");
    // The FGTS case of another modality is decided by the lot's own items.
    if (tributes.contains(m)) return C("012");
    for (const Row* i : itemsOf(run.items(), lot))
        if (i->integer(C("PAGAMENTO_FGTS")) == 1) return C("012");
    return std::nullopt;
}

QString GenericWriter::bankCode(RunContext& run) { return run.parameters().text(C("CODIGO_BANCO")); }

ItemAmounts GenericWriter::amounts(RunContext& run, const Row& item)
{
    return amountsOf(item, run.batch().date(C("DATA_PAGAMENTO")), run.today());
}

// --- validation

void GenericWriter::prepare(RunContext& run)
{
    prepared_.clear();
    preparedFor_ = &run;
    for (const Lot& lot : run.lots()) {
        if (linesOf(run, lot.MODALIDADE_PAGAMENTO).empty()) continue;
        int seq = 0;
        for (const Row* item : itemsOf(run.items(), lot)) {
            Prepared& p = prepared_[item];
            try {
                p.lines = linesFor(run, lot, *item, [&] {
                    p.sequences.push_back(++seq);
                    return seq;
                });
            } catch (const RecordError& e) {
                p.fault = e.message();
            } catch (const ConversionError& e) {
                p.fault = C("Valor inválido no item: ") + QString::fromUtf8(e.what());
            }
        }
    }
}

void GenericWriter::validateRun(RunContext& run, Validation& v)
{
    prepare(run);
    // The control records depend on the register alone: a value that does
    // not fit them is reported once, before the items.
    auto tryRecord = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const RecordError& e) {
            v.fault({e.message(), 0, 0});
        }
    };
    tryRecord([&] { (void)Header_Arquivo(run); });
    for (const Lot& lot : run.lots())
        if (!linesOf(run, lot.MODALIDADE_PAGAMENTO).empty()) tryRecord([&] { (void)Header_Lote(run, lot); });
}

void GenericWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    const Row& p = run.parameters();
    const QString m = item.text(C("MODALIDADE_PAGAMENTO"));
    v.paidTitle(item);
    v.modality(item);

    static const Rule own[] = {
        rules::payeeBankMissing({C("01"), C("03"), C("05"), C("41"), C("43"), C("30"), C("31")}),
        rules::payeeAgencyMissing({C("02")}),
        rules::payeeAccountMissing(kCredits),
    };
    own[0].check(run, item, v);
    own[1].check(run, item, v);
    own[2].check(run, item, v);
    if (m == u"31") {
        if (item.number(C("CODIGO_BANCO_FORNECEDOR")) == 237 && item.blank(C("CARTEIRA")))
            v.fault(item, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        const QString ref = trimBlanks(item.text(C("CODIGO_BANCO_FORNECEDOR")) == u"237" ? item.text(C("NOSSO_NUMERO"))
                                                                                          : item.text(C("CAMPO_LIVRE")));
        if (ref.size() <= 4 || item.blank(C("DIGITO_CODIGO_BARRA")) || item.blank(C("CODIGO_INDICE")))
            v.fault(item, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
    }
    rules::dueFactorMissing(C("31")).check(run, item, v);
    if (is748(run) && m == u"41" && item.blank(C("CODIGO_ISPB")))
        v.fault(item, C("O campo \"Código ISPB\" Identificação do Banco no SPB  não pode ser zero, para títulos com "
                        "modalidade pagamento 41!"));
    if (item.text(C("TIPO")) == u'D' && m == u"01" &&
        (item.text(C("TIPO_DOCUMENTO")) == u"01" || item.text(C("TIPO_DOCUMENTO")) == u"03")) {
        // The first "-", then the first "/", removed from the first 10 characters.
        QString n = item.text(C("NUMERO_TITULO")).left(10);
        if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
        if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
        if (!convertsToNumber(n))
            v.fault(item, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                            "válido!"));
    }
    if (p.blank(C("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")) || p.blank(C("DENSIDADE_GRAVACAO_PAGFOR")))
        v.fault(item, C("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                        "corretamente no Cadastro do Banco ") +
                          p.text(C("CODIGO_BANCO")));
    if (is748(run) && p.blank(C("VERSAO_LEIAUTE_LOTE_PAGFOR")))
        v.fault(item, C("O campo \"Versão Layout Lote\" não está preenchido corretamente no Cadastro do Banco ") +
                          p.text(C("CODIGO_BANCO")));

    // An item the file would leave out, or whose lines cannot be formed, is
    // an inconsistency too: nothing is sent that was not meant to be, and
    // nothing meant to be sent is dropped.
    if (item.blank(C("FINALIDADE_DOC"))) {
        rules::purposeMissing().check(run, item, v);
        return;
    }
    checkLines(run, item, v);
}

void GenericWriter::checkLines(RunContext& run, const Row& item, Validation& v)
{
    const QString m = item.text(C("MODALIDADE_PAGAMENTO"));
    if (item.blank(C("MODALIDADE_PAGAMENTO"))) return;
    if (linesOf(run, m).empty()) {
        v.fault(item, modalityNotWrittenMessage(m));
        return;
    }
    if (preparedFor_ != &run) prepare(run);
    if (auto it = prepared_.find(&item); it != prepared_.end()) {
        if (!it->second.fault.isEmpty()) v.fault(item, it->second.fault);
        return;
    }
    // An item outside the run's own rows: its lines formed on their own.
    Lot probe{1, 1, item.text(C("FINALIDADE_DOC")), m};
    int seq = 0;
    try {
        (void)linesFor(run, probe, item, [&] { return ++seq; });
    } catch (const RecordError& e) {
        v.fault(item, e.message());
    } catch (const ConversionError& e) {
        v.fault(item, C("Valor inválido no item: ") + QString::fromUtf8(e.what()));
    }
}

// --- writing

void GenericWriter::write(RunContext& run, RemittanceFile& file)
{
    if (preparedFor_ != &run) prepared_.clear();
    try {
        writeLots(run, file, *this);
    } catch (...) {
        prepared_.clear();
        preparedFor_ = nullptr;
        throw;
    }
    prepared_.clear();
    preparedFor_ = nullptr;
}

QString GenericWriter::lotHeader(RunContext& run, const Lot& lot, const std::vector<const Row*>&)
{
    return Header_Lote(run, lot);
}

std::vector<QString> GenericWriter::linesFor(RunContext& run, const Lot& lot, const Row& item,
                                             const std::function<int()>& nextSequence)
{
    const ItemAmounts a = amounts(run, item);
    std::vector<QString> out;
    for (Segment s : linesOf(run, lot.MODALIDADE_PAGAMENTO)) {
        if (s == Segment::W && item.integer(C("PAGAMENTO_FGTS")) != 1) continue;
        const Line l{run, lot, item, nextSequence(), a};
        switch (s) {
        case Segment::A: out.push_back(Segmento_A(l)); break;
        case Segment::B: out.push_back(Segmento_B(l)); break;
        case Segment::J: out.push_back(Segmento_J(l)); break;
        case Segment::J52: out.push_back(Segmento_J52(l)); break;
        case Segment::O: out.push_back(Segmento_O(l)); break;
        case Segment::W: out.push_back(Segmento_W(l)); break;
        case Segment::N: out.push_back(Segmento_N(l)); break;
        }
    }
    return out;
}

void GenericWriter::item(RunContext& run, const Lot& lot, const Row& item, LotLines& out)
{
    auto it = prepared_.find(&item);
    if (it != prepared_.end() && it->second.fault.isEmpty()) {
        Prepared& p = it->second;
        // The lines formed in the validation pass, when their record numbers
        // are the ones the file gives them now.
        std::vector<int> numbers;
        for (size_t i = 0; i < p.lines.size(); ++i) numbers.push_back(out.nextSequence());
        if (numbers == p.sequences) {
            for (const QString& line : p.lines) out.line(line);
            return;
        }
        size_t k = 0;
        for (const QString& line : linesFor(run, lot, item, [&] { return k < numbers.size() ? numbers[k++] : out.nextSequence(); }))
            out.line(line);
        return;
    }
    for (const QString& line : linesFor(run, lot, item, [&] { return out.nextSequence(); })) out.line(line);
}

// --- control records

QString GenericWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    const Row& b = run.batch();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    Record r(C("Header_Arquivo"));
    r.num(1, 3, "banco", bankCode(run))
        .lit(4, 7, "lote", u"0000")
        .lit(8, 8, "tipo de registro", u"0")
        .blank(9, 17)
        .num(18, 18, "tipo de inscrição", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .numCut(19, 32, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .alpha(33, 52, "convênio", p.text(C("CODIGO_CONVENIO_PAGAMENTO")))
        .numCut(53, 57, "agência", p.text(C("CODIGO_AGENCIA")))
        .alphaCut(58, 58, "dígito da agência", p.text(C("DIGITO_AGENCIA")))
        .numCut(59, 70, "conta", p.text(C("NUMERO_CONTA")))
        .alpha(71, 71, "dígito da conta", dv.mid(0, 1))
        .alpha(72, 72, "dígito agência/conta", dv.mid(1, 1))
        .text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .text(103, 132, "nome do banco", p.text(C("BANCO")))
        .blank(133, 142)
        .lit(143, 143, "código remessa", u"1")
        .date(144, 151, "data de geração", run.today())
        .num(152, 157, "hora de geração", run.now().toString(C("hhmmss")))
        .num(158, 163, "sequencial do arquivo", b.text(C("NUMERO_PAGAMENTO")))
        .num(164, 166, "versão do leiaute do arquivo", p.text(C("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")))
        .num(167, 171, "densidade de gravação", p.text(C("DENSIDADE_GRAVACAO_PAGFOR")))
        .lit(172, 191, "reservado do banco", b.integer(C("REMESSA_PIX")) == 1 ? C("PIX") + QString(17, u' ') : QString(20, u' '))
        .blank(192, 211, "reservado da empresa")
        .blank(212, 240);
    return r.line();
}

QString GenericWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    static const QStringList credits{C("01"), C("02"), C("03"), C("05"), C("41"), C("43"), C("44"), C("45"), C("47")};
    const Row& p = run.parameters();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    const auto version = batchVersion(run, lot);
    Record r(C("Header_Lote"));
    r.num(1, 3, "banco", bankCode(run))
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"1")
        .lit(9, 9, "operação", u"C")
        .num(10, 11, "tipo de serviço", lot.FINALIDADE_DOC)
        .num(12, 13, "forma de pagamento", lot.MODALIDADE_PAGAMENTO)
        .lit(14, 16, "versão do leiaute do lote", version.value_or(QString()))
        .blank(17, 17)
        .num(18, 18, "tipo de inscrição", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .numCut(19, 32, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .numCut(33, 41, "convênio", p.text(C("CODIGO_CONVENIO_PAGAMENTO")))
        .blank(42, 52, "convênio (complemento)")
        .numCut(53, 57, "agência", p.text(C("CODIGO_AGENCIA")))
        .alphaCut(58, 58, "dígito da agência", p.text(C("DIGITO_AGENCIA")))
        .numCut(59, 70, "conta", p.text(C("NUMERO_CONTA")))
        .alpha(71, 71, "dígito da conta", dv.mid(0, 1))
        .alpha(72, 72, "dígito agência/conta", dv.mid(1, 1))
        .text(73, 102, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .blank(103, 142, "mensagem")
        .text(143, 172, "logradouro", p.text(C("ENDERECO")))
        .blank(173, 177, "número")
        .blank(178, 192, "complemento")
        .text(193, 212, "cidade", p.text(C("CIDADE")))
        .num(213, 217, "CEP", p.text(C("CEP")))
        .num(218, 220, "complemento do CEP", p.text(C("COMPLEMENTO_CEP")))
        .text(221, 222, "UF", p.text(C("UF")))
        .lit(223, 224, "indicativo de forma de pagamento",
             credits.contains(lot.MODALIDADE_PAGAMENTO) ? QStringView(u"01") : QStringView(u"  "))
        .blank(225, 240);
    return r.line();
}

QString GenericWriter::Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& t)
{
    Record r(C("Trailler_Lote"));
    r.num(1, 3, "banco", bankCode(run))
        .num(4, 7, "lote", qint64(lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"5")
        .blank(9, 17)
        .num(18, 23, "registros do lote", qint64(t.registros_lote))
        .amount(24, 41, "valor total", t.total_lote)
        .zeros(42, 59, "quantidade de moeda")
        .lit(60, 65, "aviso de débito", u"000000")
        .blank(66, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString GenericWriter::Trailler_Arquivo(RunContext& run)
{
    Record r(C("Trailler_Arquivo"));
    r.num(1, 3, "banco", bankCode(run))
        .lit(4, 7, "lote", u"9999")
        .lit(8, 8, "tipo de registro", u"9")
        .blank(9, 17)
        .num(18, 23, "lotes", qint64(run.lots().size()))
        .num(24, 29, "registros", qint64(run.counters.qtde_linhas))
        .lit(30, 35, "contas", u"000000")
        .blank(36, 240);
    return r.line();
}

// --- detail segments

void GenericWriter::prefix(Record& r, const Line& l, const char* segment)
{
    r.num(1, 3, "banco", bankCode(l.run))
        .num(4, 7, "lote", qint64(l.lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"3")
        .num(9, 13, "número do registro", qint64(l.sequencia))
        .lit(14, 14, "segmento", QString::fromLatin1(segment));
}

QString GenericWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    QString complementary = C("  ");
    if (!is748(l.run) && (m == u"41" || m == u"43")) {
        const QString t = i.text(C("TIPO_CONTA_TITULO_PAGAR"));
        complementary = (t == u"02" || t == u"12") ? C("PP") : C("CC");
    }
    Record r(C("Segmento_A"));
    prefix(r, l, "A");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .num(18, 20, "câmara de compensação", i.text(C("CODIGO_COMPENSACAO")))
        .num(21, 23, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .num(24, 28, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
        .alphaCut(29, 29, "dígito da agência", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
        .num(30, 41, "conta do favorecido", i.text(C("CONTA_CORRENTE")))
        .alpha(42, 42, "dígito da conta", dv.mid(0, 1))
        .alpha(43, 43, "dígito agência/conta", dv.mid(1, 1))
        .text(44, 73, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .alpha(74, 93, "seu número", l.amounts.seu_numero)
        .date(94, 101, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .alpha(102, 104, "moeda", C("BRL"))
        .zeros(105, 119, "quantidade de moeda")
        .amount(120, 134, "valor do pagamento", l.amounts.valor)
        .blank(135, 154, "nosso número")
        .zeros(155, 162, "data real")
        .zeros(163, 177, "valor real")
        .blank(178, 217, "informação 2")
        .num(218, 219, "finalidade do DOC", i.text(C("COMP_TIPO_SERVICO")))
        .num(220, 224, "finalidade da TED", i.text(C("FINALIDADE_DOC")))
        .alpha(225, 226, "finalidade complementar", complementary)
        .blank(227, 229)
        .lit(230, 230, "aviso", u"0")
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString GenericWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const bool b748 = is748(l.run);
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
        .amount(136, 150, "valor do documento", l.amounts.valor)
        .amount(151, 165, "abatimento", i.number(C("ABATIMENTO")))
        .amount(166, 180, "desconto", l.amounts.descontos)
        .amount(181, 195, "mora", i.number(C("VALOR_MORA")))
        .amount(196, 210, "multa", b748 ? i.number(C("MULTA")) : 0.0)
        .blank(211, 225, "código do documento")
        .lit(226, 226, "aviso", u"0")
        .zeros(227, 232, "unidade gestora");
    if (b748)
        r.num(233, 240, "ISPB", i.text(C("CODIGO_ISPB")));
    else
        r.blank(233, 240, "ISPB");
    return r.line();
}

QString GenericWriter::barCode(const Line& l)
{
    const Row& i = l.item;
    const QString bank = RetZero(i.text(C("CODIGO_BANCO_FORNECEDOR")), 3);
    const QString free = RetSpace(upperAscii(TiraAcentos(i.text(C("CAMPO_LIVRE")))), 25);
    if (i.number(C("VALOR_DOCUMENTO")) != 0)
        return bank + u'9' + RetZero(i.text(C("DIGITO_CODIGO_BARRA")).left(1), 1) +
               RetZero(i.text(C("FATOR_VENCIMENTO")), 4) + RetZero(centsDigits(i.number(C("VALOR_DOCUMENTO"))), 10) + free;
    const auto factor = dueFactor(i.date(C("DATA_VENCIMENTO_ORIGINAL")));
    if (!factor)
        throw RecordError(C("Data de vencimento original não preenchida (ou anterior a 07/10/1997): o código de barras "
                            "do título não pode ser montado!"),
                          C("Segmento_J"), C("código de barras"), 18, 61);
    return withCheckDigit(bank + C("90") + RetZero(QString::number(*factor), 4) +
                          RetZero(centsDigits(i.number(C("VALOR_BRUTO"))), 10) + free);
}

QString GenericWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    Record r(C("Segmento_J"));
    prefix(r, l, "J");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .num(18, 61, "código de barras", upperAscii(TiraAcentos(barCode(l))))
        .text(62, 91, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .date(92, 99, "vencimento", i.date(C("DATA_VENCIMENTO_ORIGINAL")))
        .amount(100, 114, "valor do título", a.valor - a.acrescimos + a.descontos)
        .amount(115, 129, "desconto e abatimento", a.descontos)
        .amount(130, 144, "mora e multa", a.acrescimos)
        .date(145, 152, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(153, 167, "valor do pagamento", a.valor)
        .zeros(168, 182, "quantidade de moeda")
        .alpha(183, 202, "seu número", a.seu_numero)
        .blank(203, 222, "nosso número")
        .num(223, 224, "código da moeda", i.text(C("CODIGO_INDICE")))
        .blank(225, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString GenericWriter::Segmento_J52(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_J52"));
    prefix(r, l, "J");
    r.blank(15, 15)
        .lit(16, 17, "código de movimento", is748(l.run) ? QStringView(u"01") : QStringView(u"00"))
        .lit(18, 19, "registro opcional", u"52")
        .lit(20, 20, "tipo de inscrição do pagador", inscription(i, "TIPO_PESSOA_PAGADOR"))
        .numCut(21, 35, "CPF/CNPJ do pagador", SoNumeros(i.text(C("CNPJ_CPF_PAGADOR"))))
        .folded(36, 75, "nome do pagador", i.text(C("RAZAO_SOCIAL_PAGADOR")))
        .lit(76, 76, "tipo de inscrição do beneficiário", inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .numCut(77, 91, "CPF/CNPJ do beneficiário", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .folded(92, 131, "nome do beneficiário", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .lit(132, 132, "tipo de inscrição do sacador", inscription(i, "TIPO_PESSOA_SACADOR"))
        .numCut(133, 147, "CPF/CNPJ do sacador", SoNumeros(i.text(C("CNPJ_CPF_SACADOR"))))
        .folded(148, 187, "nome do sacador", i.text(C("RAZAO_SOCIAL_SACADOR")))
        .blank(188, 240);
    return r.line();
}

QString GenericWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_O"));
    prefix(r, l, "O");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .folded(18, 61, "código de barras", i.text(C("CODIGO_BARRA_BOLETO")))
        .text(62, 91, "nome do beneficiário", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .date(92, 99, "vencimento", i.date(C("DATA_VENCIMENTO_BOLETO")))
        .date(100, 107, "data do pagamento", i.date(C("DATA_PAGAMENTO_BOLETO")))
        .amount(108, 122, "valor do pagamento", l.amounts.valor)
        .alpha(123, 142, "seu número", l.amounts.seu_numero)
        .alphaCut(143, 162, "nosso número", i.text(C("NOSSO_NUMERO")))
        .blank(163, 230)
        .blank(231, 240, "ocorrências");
    return r.line();
}

QString GenericWriter::Segmento_W(const Line& l)
{
    const Row& i = l.item;
    Record r(C("Segmento_W"));
    r.numCut(1, 3, "banco", l.run.batch().text(C("CODIGO_BANCO")))
        .num(4, 7, "lote", qint64(l.lot.NUMERO_LOTE))
        .lit(8, 8, "tipo de registro", u"3")
        .num(9, 13, "número do registro", qint64(l.sequencia))
        .lit(14, 14, "segmento", u"W")
        .lit(15, 15, "número do registro complementar", u"1")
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

QString GenericWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const double valor = l.amounts.valor;
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    Record r(C("Segmento_N"));
    prefix(r, l, "N");
    r.lit(15, 15, "tipo de movimento", u"0")
        .lit(16, 17, "instrução", u"00")
        .alpha(18, 37, "seu número", l.amounts.seu_numero)
        .blank(38, 57, "nosso número")
        .text(58, 87, "nome do contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .date(88, 95, "data do pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .amount(96, 110, "valor do pagamento", valor)
        .alphaCut(111, 116, "código da receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .numCut(117, 118, "tipo de contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .numCut(119, 132, "identificação do contribuinte", SoNumeros(i.text(C("ID_CONTRIBUINTE"))))
        .alphaCut(133, 134, "código do tributo", i.text(C("MODALIDADE_PAGAMENTO")));
    const double interest = i.number(C("VALOR_MORA")) + i.number(C("VALOR_OUTRAS_ENTIDADES"));
    if (m == u"16") {   // DARF
        r.numCut(135, 142, "período de apuração", i.text(C("EXERCICIO")))
            .alphaCut(143, 159, "número de referência", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
            .amount(160, 174, "valor principal", valor)
            .amount(175, 189, "multa", i.number(C("MULTA")))
            .amount(190, 204, "juros e encargos", interest)
            .date(205, 212, "vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .blank(213, 230);
    } else if (m == u"17") {   // GPS
        r.numCut(135, 140, "competência", i.text(C("EXERCICIO")))
            .amount(141, 155, "valor do tributo", valor)
            .amount(156, 170, "valor de outras entidades", i.number(C("VALOR_OUTRAS_ENTIDADES")))
            .zeros(171, 185, "atualização monetária")
            .blank(186, 230);
    } else {   // 18, DARF Simples
        r.numCut(135, 142, "período de apuração", i.text(C("EXERCICIO")))
            .amount(143, 157, "receita bruta acumulada", i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA")))
            .lit(158, 164, "percentual da receita",
                 RetZero(QString::number(basisPoints(valor, i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA")))), 7))
            .amount(165, 179, "valor principal", valor)
            .amount(180, 194, "multa", i.number(C("MULTA")))
            .amount(195, 209, "juros e encargos", interest)
            .blank(210, 230);
    }
    r.blank(231, 240, "ocorrências");
    return r.line();
}

}  // namespace remittance::cnab240
