// boleto-pdf: the bank slips of receivable titles as one PDF file, made by the
// slip engine and its slip forms (the engine is a class library the host uses
// directly; no export reaches it). The main window gets the same, and shows
// the slips in one preview.
//
// A title's bank is its own CODIGO_BANCO, else the one given with --banco; the
// account is the company's first account at that bank. The title number at
// the bank is NUMERO_TITULO_BANCO (its digits), else the title's sequential.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "host/command.h"
#include "host/session.h"
#include "platform/text/texto.h"
#include "slip_engine/barcode.h"
#include "slip_engine/core/text.h"
#include "slip_engine/forms/output.h"

namespace {

using namespace slip;

// Null and blank both become an empty string, so the code below needs one test for "no value".
std::string str(const QVariant& v) { return v.isNull() ? std::string() : v.toString().trimmed().toStdString(); }
std::string digitsOf(const QVariant& v) { return SoNumeros(str(v)); }

DateTime dateOf(const QVariant& v)
{
    // The value may arrive as a date or as text. For text, the first ten characters are read as an
    // ISO date, which drops a time of day behind it; a null or unreadable value gives a default
    // DateTime.
    const QDate d = v.toDate().isValid() ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? DateTime::fromQDate(d) : DateTime();
}

Currency amountOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Going through text with two fixed decimals keeps binary rounding noise out of the amount:
    // 1234.5 is parsed from "1234.50".
    return Currency::parse(QString::number(v.toDouble(), 'f', 2).toStdString());
}

// The wallet a bank's slips carry when none is given.
std::string carteiraPadrao(const std::string& banco)
{
    // The codes are compared as text with their leading zeros: "1" would not match "001" and would
    // get the fallback wallet. The caller therefore passes the code as the engine gives it back.
    static const std::pair<const char*, const char*> k[] = {
        {"001", "17"}, {"033", "101"}, {"104", "RG"}, {"237", "09"}, {"341", "109"}, {"399", "CSB"}, {"756", "1"}};
    for (const auto& [b, c] : k)
        if (banco == b)
            return c;
    return "1";
}

// Reads six neighbouring columns starting at first: street, number, district, city, state and
// postal code. The select list in lerTitulo must keep this order for both the company and the
// customer.
void endereco(TblEndereco& e, const QSqlQuery& q, int first)
{
    e.Rua = str(q.value(first));
    e.Numero = str(q.value(first + 1));
    e.Bairro = str(q.value(first + 2));
    e.Cidade = str(q.value(first + 3));
    e.Estado = str(q.value(first + 4));
    e.CEP = digitsOf(q.value(first + 5));
}

TTipoInscricao inscricao(const QVariant& tipoPessoa, const std::string& numero)
{
    const QString t = tipoPessoa.toString().trimmed().toUpper();
    if (t == QLatin1String("F"))
        return tiPessoaFisica;
    if (t == QLatin1String("J"))
        return tiPessoaJuridica;
    // With no usable person type the length decides: 11 digits are a CPF, thus a person; other
    // lengths, an empty number included, count as a company.
    return numero.size() == 11 ? tiPessoaFisica : tiPessoaJuridica;
}

[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

void exec(QSqlQuery& q)
{
    if (!q.exec())
        falha(q.lastError().text());
}

// One receivable title as the slip engine's title.
std::unique_ptr<TblTitulo> lerTitulo(QSqlDatabase db, qlonglong seq, int bancoPadrao, const QString& carteira)
{
    QSqlQuery q(db);
    // The columns are read by position further down, so inserting one in the middle shifts those
    // after it. The inner joins make a title without its customer or company row look like a
    // missing title. Each billing address column falls back to the main address by itself when it
    // is null.
    q.prepare(QStringLiteral(
        "select /*PRG# 4486*/ tr.numero_titulo, tr.numero_titulo_banco, tr.data_emissao, tr.data_vencimento, tr.valor,\n"
        " tr.desconto, tr.data_desconto, tr.abatimento, tr.mora_diaria, tr.codigo_banco, tr.codigo_empresa,\n"
        " emp.razao_social, emp.tipo_pessoa, emp.cgc, emp.endereco, emp.numero, emp.bairro, emp.cidade, emp.uf, emp.cep,\n"
        " cli.razao_social, cli.tipo_pessoa, cli.cgc,\n"
        " coalesce(cli.endereco_cobranca, cli.endereco), coalesce(cli.numero_cobranca, cli.numero),\n"
        " coalesce(cli.bairro_cobranca, cli.bairro), coalesce(cli.cidade_cobranca, cli.cidade),\n"
        " coalesce(cli.uf_cobranca, cli.uf), coalesce(cli.cep_cobranca, cli.cep)\n"
        "from zelvo_fin.titulo_receber tr\n"
        "join zelvo_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente\n"
        "join zelvo_fis.empresa emp on emp.codigo_empresa = tr.codigo_empresa\n"
        "where tr.sequencial_titulo_receber = ?"));
    q.addBindValue(seq);
    exec(q);
    if (!q.next())
        falha(QStringLiteral("título %1 não encontrado").arg(seq));
    // The title's own bank wins and the given default fills in just for a null. A number of zero
    // or less, from either source, stops the title.
    const int banco = q.value(9).isNull() ? bancoPadrao : q.value(9).toInt();
    if (banco <= 0)
        falha(QStringLiteral("título %1 não tem banco de cobrança: indique-o com --banco").arg(seq));
    auto t = std::make_unique<TblTitulo>();
    TblCedente& c = t->Cedente;
    c.ContaBancaria.Banco.setCodigo(std::to_string(banco));
    // The code is read back from the engine's bank object, not taken from the integer, because
    // carteiraPadrao compares text codes.
    const std::string codigo = c.ContaBancaria.Banco.Codigo();
    c.Nome = str(q.value(11));
    c.RazaoSocial = c.Nome;
    c.NumeroCPFCGC = digitsOf(q.value(13));
    c.TipoInscricao = inscricao(q.value(12), c.NumeroCPFCGC);
    // Company address columns 14 to 19; the customer's call below starts at 23 and ends at 28.
    endereco(c.Endereco, q, 14);
    TblPessoa& s = t->Sacado;
    s.Nome = str(q.value(20));
    s.NumeroCPFCGC = digitsOf(q.value(22));
    s.TipoInscricao = inscricao(q.value(21), s.NumeroCPFCGC);
    endereco(s.Endereco, q, 23);
    t->NumeroDocumento = str(q.value(0));
    const std::string nn = digitsOf(q.value(1));
    t->NossoNumero = nn.empty() ? std::to_string(seq) : nn;
    t->DataDocumento = dateOf(q.value(2));
    // The issue date serves as processing date too, so a slip made again on another day carries
    // the same date.
    t->DataProcessamento = t->DataDocumento;
    t->DataVencimento = dateOf(q.value(3));
    t->ValorDocumento = amountOf(q.value(4));
    t->ValorDesconto = amountOf(q.value(5));
    t->DataDesconto = dateOf(q.value(6));
    t->ValorAbatimento = amountOf(q.value(7));
    t->ValorMoraJuros = amountOf(q.value(8));
    t->EspecieDocumento = edDuplicataMercantil;
    t->GeraObsevacaoPadraoVariaveis = 1;
    // A wallet given by the user applies to all titles of the run, whatever their banks; without
    // one, each title gets the default of its own bank.
    t->Carteira = carteira.isEmpty() ? carteiraPadrao(codigo) : carteira.toStdString();
    const int empresa = q.value(10).toInt();

    QSqlQuery a(db);
    // A company may have several accounts at the bank; the ordering makes the lowest sequential
    // win, so repeated runs pick the same account. Having no account is an error, since the slip
    // needs branch and account.
    a.prepare(QStringLiteral(
        "select /*PRG# 4486*/ ag.codigo_agencia, ag.digito, cc.numero_conta, cc.digito, cc.codigo_convenio_pagfor\n"
        "from zelvo_fin.conta_corrente cc\n"
        "join zelvo_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia\n"
        "where ag.codigo_banco = ? and cc.codigo_empresa = ?\n"
        "order by cc.sequencial_conta_corrente"));
    a.addBindValue(banco);
    a.addBindValue(empresa);
    exec(a);
    if (!a.next())
        falha(QStringLiteral("título %1: a empresa %2 não tem conta no banco %3").arg(seq).arg(empresa).arg(banco));
    TblContaBancaria& conta = c.ContaBancaria;
    conta.CodigoAgencia = str(a.value(0));
    conta.DigitoAgencia = str(a.value(1));
    conta.NumeroConta = str(a.value(2));
    conta.DigitoConta = str(a.value(3));
    const std::string convenio = digitsOf(a.value(4));
    // Code and check digit switch together: with an agreement number the digit stays empty,
    // otherwise both come from the account. Taking them from different sources would pair a number
    // with a foreign digit.
    c.CodigoCedente = convenio.empty() ? conta.NumeroConta : convenio;
    c.DigitoCodigoCedente = convenio.empty() ? conta.DigitoConta : std::string();

    QSqlQuery o(db);
    o.prepare(QStringLiteral("select /*PRG# 4486*/ observacao2 from zelvo_fin.titulo_receber_observacao\n"
                             "where sequencial_titulo_receber = ? order by id_titulo_receber_observacao"));
    o.addBindValue(seq);
    exec(o);
    // Each remark with text becomes one instruction, in id order; null and blank remarks leave no
    // empty line on the slip.
    while (o.next())
        if (!str(o.value(0)).empty())
            t->Instrucoes.push_back(str(o.value(0)));
    return t;
}

std::vector<std::unique_ptr<TblTitulo>> lerTitulos(QSqlDatabase db, const QList<qlonglong>& seqs, int banco,
                                                   const QString& carteira)
{
    std::vector<std::unique_ptr<TblTitulo>> out;
    // The result keeps the order of the numbers, duplicates included. The first title that fails
    // throws, so there is no partial list.
    for (qlonglong s : seqs)
        out.push_back(lerTitulo(db, s, banco, carteira));
    return out;
}

// The pointers are borrowed: the vector of owners has to outlive their use, which is why the
// callers hold it in a local variable.
std::vector<TblTitulo*> ponteiros(const std::vector<std::unique_ptr<TblTitulo>>& ts)
{
    std::vector<TblTitulo*> v;
    for (const auto& t : ts)
        v.push_back(t.get());
    return v;
}

int bancoDe(const QStringList& args, bool& ok)
{
    const QString b = host::option(args, QStringLiteral("--banco"));
    // A missing option is valid and returns 0, meaning no default bank; lerTitulo then refuses a
    // title that has no bank itself.
    ok = true;
    if (b.isEmpty())
        return 0;
    const int n = b.toInt(&ok);
    // A typed value must be a whole number from 1 to 999, so a typed 0 is an error although the
    // missing option also yields 0.
    ok = ok && n > 0 && n < 1000;
    return n;
}

int boletoPdf(host::CommandContext& ctx)
{
    // The output name and the bank are checked before the session is first asked for, so these
    // mistakes are reported without opening the database.
    const QString saida = host::option(ctx.args, QStringLiteral("--saida"));
    // The title list has to be the first argument; an option in its place means that the list was
    // forgotten.
    if (ctx.args.isEmpty() || ctx.args[0].startsWith(QLatin1String("--")) || saida.isEmpty()) {
        ctx.err << "uso: boleto-pdf TITULOS --saida ARQUIVO.pdf [--banco N] [--carteira C]\n";
        return 2;
    }
    if (!saida.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        ctx.err << "o arquivo de saída deve terminar em .pdf: " << saida << "\n";
        return 2;
    }
    // A bare file name resolves to the current folder, so it passes this test.
    if (!QFileInfo(QFileInfo(saida).absolutePath()).isDir()) {
        ctx.err << "a pasta do arquivo de saída não existe: " << QFileInfo(saida).absolutePath() << "\n";
        return 2;
    }
    bool ok = false;
    const int banco = bancoDe(ctx.args, ok);
    if (!ok) {
        ctx.err << "banco inválido: " << host::option(ctx.args, QStringLiteral("--banco")) << "\n";
        return 2;
    }
    QList<qlonglong> seqs;
    try {
        seqs = host::numberList(ctx.args[0]);
        // All titles are read before the PDF is started, so a missing title or account leaves no
        // half-made file.
        const auto titulos = lerTitulos(ctx.session().database(), seqs, banco,
                                        host::option(ctx.args, QStringLiteral("--carteira")));
        const int paginas = forms::gerarPDFTitulos(ponteiros(titulos), saida);
        // The titles were read in the order of seqs, so one index serves both lists.
        for (std::size_t i = 0; i < titulos.size(); ++i) {
            // The bar code is worked out on a copy, which leaves the title in the list as it was
            // when the PDF was made.
            TblTitulo copia = *titulos[i];
            ctx.out << "título " << seqs[int(i)] << ": banco " << QString::fromStdString(copia.Cedente.ContaBancaria.Banco.Codigo())
                    << ", nosso número " << QString::fromStdString(copia.NossoNumero) << ", linha digitável "
                    << QString::fromStdString(copia.CodigoBarra().LinhaDigitavel()) << "\n";
        }
        ctx.out << titulos.size() << " boleto(s), " << paginas << " página(s) em " << QFileInfo(saida).absoluteFilePath()
                << "\n";
    } catch (const std::exception& e) {
        ctx.err << "boletos não gerados: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}

void acaoBoletoPdf(host::Session& s, QWidget* parent)
{
    bool ok = false;
    const QString lista = QInputDialog::getText(parent, QStringLiteral("Boletos em PDF"),
                                                QStringLiteral("Títulos a receber (sequenciais separados por vírgula):"),
                                                QLineEdit::Normal, QString(), &ok);
    // Cancelling this or a later dialog, or entering a blank list, ends the action before anything
    // is read or written.
    if (!ok || lista.trimmed().isEmpty())
        return;
    // As on the command line, 0 means no default bank, and the upper limit of 999 is the same.
    const int banco = QInputDialog::getInt(parent, QStringLiteral("Boletos em PDF"),
                                           QStringLiteral("Banco dos títulos sem banco de cobrança (0: nenhum):"), 0, 0,
                                           999, 1, &ok);
    if (!ok)
        return;
    const QString saida = QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar boletos"),
                                                       QStringLiteral("boletos.pdf"),
                                                       QStringLiteral("Arquivos PDF (*.pdf)"));
    if (saida.isEmpty())
        return;
    // The empty wallet selects each bank's default. Errors are not caught here, so a bad number or
    // a missing title goes to the caller of the action.
    const auto titulos = lerTitulos(s.database(), host::numberList(lista), banco, QString());
    const int paginas = forms::gerarPDFTitulos(ponteiros(titulos), saida);
    QMessageBox::information(parent, QStringLiteral("Boletos em PDF"),
                             QStringLiteral("%1 boleto(s), %2 página(s) gravados em %3")
                                 .arg(titulos.size())
                                 .arg(paginas)
                                 .arg(saida));
    // The preview uses the same titles as the file, without reading the database again, so both
    // show the same data.
    forms::visualizarTitulos(ponteiros(titulos));
}

} // namespace

// The three blanks after the last option are needed: the help splits the synopsis from the summary
// there.
TES_HOST_COMMAND("boleto-pdf",
                 "boleto-pdf TITULOS --saida ARQUIVO.pdf [--banco N] [--carteira C]   boletos de títulos a receber em "
                 "um PDF, pelo motor de boletos (banco do título, ou --banco para os que não têm)",
                 boletoPdf);
TES_HOST_ACTION("Boletos em PDF (motor de boletos)", acaoBoletoPdf);
