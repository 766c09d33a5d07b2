// The PIX client component: its receiver, its log and its payloads.

#include "slip_engine/core/clock.h"
#include "slip_engine/pix/pix_cd_loc.h"
#include "slip_engine/pix/pix_cd_psp.h"
#include "tests/pix/support/emv_tlv.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace slip;

namespace {

// A provider of a class of its own, to see its class name in the log.
class TPixCDPSPTeste : public TPixCDPSP {
    Q_OBJECT
public:
    using TPixCDPSP::TPixCDPSP;
};

// Runs f and returns the message of the EPxPixException it raises. Other exception types pass
// through. When nothing is raised the marker text comes back, so a comparison with a real message
// fails visibly.
QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EPxPixException& e) {
        return e.mensagem();
    }
    return QStringLiteral("<no exception>");
}

// Starts with a name and a city already set, the two receiver fields a payload cannot do without.
// A test for a missing field takes it away again.
struct Fixture : ::testing::Test {
    TPixCDLoc loc;
    QStringList linhas;
    QTemporaryDir dir;

    Fixture()
    {
        // The handler leaves its bool argument alone, so a line it collects can still go on to the
        // log file.
        loc.setQuandoGravarLog([this](const QString& l, bool&) { linhas << l; });
        loc.Recebedor().setNome(QStringLiteral("Fulano de Tal"));
        loc.Recebedor().setCidade(QStringLiteral("BRASILIA"));
    }
    QByteArray arquivo(const QString& nome = QStringLiteral("pix.log")) const
    {
        QFile f(dir.filePath(nome));
        // A file that cannot be opened reads as empty, the same as one with nothing in it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(PixRecebedor, NameAndCityAreTrimmedCutThenFolded)
{
    TPxPixRecebedor r;
    // 30 characters between blanks, an accented letter among the first 25.
    r.setNome(QStringLiteral("   Padaria Sao José e Filhos Ltda  "));
    // The trim has to come before the cut, or the three leading blanks would use up three of the
    // 25 places. The cut falls right after "Filhos".
    EXPECT_EQ(r.Nome(), QStringLiteral("Padaria Sao Jose e Filhos"));
    r.setCidade(QStringLiteral("São José dos Campos"));
    // The cut is at 15 characters: "São José dos " takes 13, which leaves room for "Ca".
    EXPECT_EQ(r.Cidade(), QStringLiteral("Sao Jose dos Ca"));
    // A letter typed with a combining accent counts as one character.
    r.setCidade(QStringLiteral("Jose\u0301 Bonifa\u0301cio"));
    // The text has 16 code units but 14 characters. A cut at 15 code units would have lost the
    // final "o".
    EXPECT_EQ(r.Cidade(), QStringLiteral("Jose Bonifacio"));
    // Control characters become blanks too (after the trim, which only takes
    // white space): a name never breaks a payload.
    r.setNome(QStringLiteral("ACME\r\nLTDA\b"));
    // Carriage return and line feed give two blanks. The backspace gives the last one, which stays
    // because the trim has already run.
    EXPECT_EQ(r.Nome(), QStringLiteral("ACME  LTDA "));
}

TEST(PixRecebedor, CepKeepsDigitsOnly)
{
    TPxPixRecebedor r;
    r.setCEP(QStringLiteral("12.345-678"));
    EXPECT_EQ(r.CEP(), QStringLiteral("12345678"));
}

TEST(PixRecebedor, MerchantCategoryRange)
{
    struct Caso {
        int mcc;
        // Zero means no category and is accepted, while 1 to 99 are refused like anything above
        // 9999.
        bool aceito;
    } casos[] = {{0, true}, {100, true}, {5411, true}, {9999, true}, {99, false}, {10000, false}, {-1, false}, {1, false}};
    for (const Caso& c : casos) {
        TPxPixRecebedor r;
        // A known value set beforehand lets the refused rows show that the old code is kept.
        r.setCodCategoriaComerciante(5000);
        if (c.aceito) {
            EXPECT_NO_THROW(r.setCodCategoriaComerciante(c.mcc));
            EXPECT_EQ(r.CodCategoriaComerciante(), c.mcc);
        } else {
            EXPECT_EQ(mensagemDe([&] { r.setCodCategoriaComerciante(c.mcc); }),
                      QStringLiteral("MCC fora da Faixa, 0100-9999"));
            EXPECT_EQ(r.CodCategoriaComerciante(), 5000);
        }
    }
}

TEST(PixRecebedor, StateIsValidatedAndSurvivesClearAndAssign)
{
    TPxPixRecebedor r;
    r.setUF(QStringLiteral(" SP "));
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));
    // The state is checked before it is stored, so a refused one leaves "SP" in place.
    EXPECT_EQ(mensagemDe([&] { r.setUF(QStringLiteral("XX")); }), QStringLiteral("UF inválida: XX"));
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));

    r.setNome(QStringLiteral("A"));
    r.setCidade(QStringLiteral("B"));
    r.setCEP(QStringLiteral("1"));
    r.setCodCategoriaComerciante(100);
    r.Clear();
    EXPECT_TRUE(r.Nome().isEmpty());
    EXPECT_TRUE(r.Cidade().isEmpty());
    EXPECT_TRUE(r.CEP().isEmpty());
    EXPECT_EQ(r.CodCategoriaComerciante(), 0);
    // Clear empties the other four fields but keeps the state.
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));

    TPxPixRecebedor outro;
    outro.setNome(QStringLiteral("Outro"));
    outro.setCidade(QStringLiteral("Natal"));
    outro.setCEP(QStringLiteral("59000000"));
    outro.setUF(QStringLiteral("RN"));
    outro.setCodCategoriaComerciante(200);
    r.Assign(outro);
    EXPECT_EQ(r.Nome(), QStringLiteral("Outro"));
    EXPECT_EQ(r.Cidade(), QStringLiteral("Natal"));
    EXPECT_EQ(r.CEP(), QStringLiteral("59000000"));
    EXPECT_EQ(r.CodCategoriaComerciante(), 200);
    // Assign copies the other four fields and leaves the target's own state, even though the
    // source has "RN".
    EXPECT_EQ(r.UF(), QStringLiteral("SP"));
    // Setting an empty text is accepted and removes the state, which Clear does not do.
    r.setUF(QString());
    EXPECT_TRUE(r.UF().isEmpty());
}

TEST(PixCDLoc, Defaults)
{
    TPixCDLoc loc;
    EXPECT_EQ(loc.TimeOut(), 90000);
    EXPECT_EQ(loc.Ambiente(), TPxPixCDAmbienteLoc::ambTeste);
    EXPECT_EQ(loc.NivelLog(), 1);
    EXPECT_EQ(loc.PSP(), nullptr);
    EXPECT_TRUE(loc.ArqLOG().isEmpty());
    EXPECT_TRUE(loc.Recebedor().Nome().isEmpty());
    TPxPixDadosAutomacao d;
    d.NomeAplicacao = QStringLiteral("Tesouraria");
    loc.setDadosAutomacao(d);
    EXPECT_EQ(loc.DadosAutomacao().NomeAplicacao, QStringLiteral("Tesouraria"));
    // The accessor gives a reference into the component, so clearing through it changes what the
    // next call returns.
    loc.DadosAutomacao().Clear();
    EXPECT_TRUE(loc.DadosAutomacao().NomeAplicacao.isEmpty());
}

TEST_F(Fixture, StaticPayloadWithKey)
{
    // Currency() is zero and means no amount, so the payload below goes from the currency
    // (5303986) straight to the country (5802BR) with no field 54.
    const QString p = loc.GerarQRCodeEstatico(QStringLiteral("123e4567-e12b-12d1-a456-426655440000"), Currency(),
                                              QString(), QString());
    // Fields are a two-digit tag, a two-digit length and the value. Tag 26 has length 58: 4 + 14
    // for the identifier and 4 + 36 for the key. The last four characters are the checksum.
    EXPECT_EQ(p, QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                                "5913Fulano de Tal6008BRASILIA62070503***63041D3D"));
    ASSERT_EQ(linhas.size(), 2);
    // The call is logged first with its arguments, the amount in front and empty texts left blank.
    // The finished payload follows, indented by three blanks.
    EXPECT_EQ(linhas[0], QStringLiteral("GerarQRCodeEstatico( 0, 123e4567-e12b-12d1-a456-426655440000, ,  )"));
    EXPECT_EQ(linhas[1], QStringLiteral("   ") + p);
}

TEST_F(Fixture, StaticPayloadCarriesReceiverAmountInfoAndTxId)
{
    loc.Recebedor().setCEP(QStringLiteral("70000-000"));
    const QString p = loc.GerarQRCodeEstatico(QStringLiteral("fulano@example.com"), Currency::parse("10.5"),
                                              QStringLiteral("Pedido 7"), QStringLiteral("PED7"));
    const auto parsed = pixtest::parsePayload(p.toStdString());
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.crcOk);
    EXPECT_EQ(parsed.top.at("54"), "10.50");
    EXPECT_EQ(parsed.top.at("61"), "70000000");
    EXPECT_EQ(parsed.account.at("01"), "fulano@example.com");
    EXPECT_EQ(parsed.account.at("02"), "Pedido 7");
    EXPECT_EQ(parsed.additional.at("05"), "PED7");
    // The log shows the amount as 10.5, while the payload carries it with two decimals.
    EXPECT_EQ(linhas[0], QStringLiteral("GerarQRCodeEstatico( 10.5, fulano@example.com, Pedido 7, PED7 )"));
}

TEST_F(Fixture, StaticProblemsAreCollectedInOneException)
{
    loc.Recebedor().setCidade(QString());
    const QString m = mensagemDe([&] { loc.GerarQRCodeEstatico(QString(), Currency()); });
    // An empty key is reported twice, as missing and as invalid, so with the city there are three
    // messages. The last one ends in a line break too.
    EXPECT_EQ(m, QStringLiteral("Cidade do Recebedor não informada\r\nChave Pix não informada\r\nChave Pix inválida\r\n"));
    EXPECT_EQ(m.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 3);
    // The call is logged before the checks run, so a failure leaves two lines: the call and the
    // exception.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1], QStringLiteral("EPxPixException: ") + m);

    loc.Recebedor().setNome(QString());
    loc.Recebedor().setCidade(QStringLiteral("X"));
    // The last check digit is wrong: 11144477735 is the valid number, and the next test uses it.
    EXPECT_EQ(mensagemDe([&] { loc.GerarQRCodeEstatico(QStringLiteral("11144477736"), Currency()); }),
              QStringLiteral("Nome do Recebedor não informado\r\nChave Pix inválida\r\n"));
}

TEST_F(Fixture, StaticFieldErrorsOfTheBuilderAreLoggedAndRaised)
{
    const QString m = mensagemDe([&] {
        // The receiver's name is folded to plain letters, but this text is not: its accented
        // characters make the builder refuse it. The message names the builder's field.
        loc.GerarQRCodeEstatico(QStringLiteral("11144477735"), Currency(), QStringLiteral("Peça nº 3"));
    });
    EXPECT_TRUE(m.contains(QStringLiteral("AdditionalInfo"))) << m.toStdString();
    EXPECT_EQ(linhas.last(), QStringLiteral("EPxPixException: ") + m);
    // A negative amount also gets as far as the builder, which reports it under its own field
    // name.
    EXPECT_TRUE(mensagemDe([&] { loc.GerarQRCodeEstatico(QStringLiteral("11144477735"), Currency::parse("-1")); })
                    .contains(QStringLiteral("TransactionAmount")));
}

TEST_F(Fixture, StaticWithoutKeyNeedsAProvider)
{
    // The overload without a key takes it from the provider. With none linked it fails before the
    // call is logged, so there is a single line.
    EXPECT_EQ(mensagemDe([&] { loc.GerarQRCodeEstatico(Currency::parse("1")); }),
              QStringLiteral("Componente PxPSP não atribuido"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], QStringLiteral("EPxPixException: Componente PxPSP não atribuido"));

    TPixCDPSP psp;
    psp.setChavePIX(QStringLiteral(" +5561987654321 "));
    // The key is trimmed before it is stored, and its type is worked out from the text.
    EXPECT_EQ(psp.ChavePIX(), QStringLiteral("+5561987654321"));
    EXPECT_EQ(psp.TipoChave(), TPxPIXTipoChave::tchCelular);
    loc.setPSP(&psp);
    const auto parsed = pixtest::parsePayload(loc.GerarQRCodeEstatico(Currency::parse("1")).toStdString());
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.account.at("01"), "+5561987654321");
    EXPECT_EQ(parsed.top.at("54"), "1.00");
}

TEST_F(Fixture, DynamicPayload)
{
    const QString p = loc.GerarQRCodeDinamico(QStringLiteral("pix.example.com/qr/v2/abc"));
    const auto parsed = pixtest::parsePayload(p.toStdString());
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.crcOk);
    // No amount was given, so the field is left out and not written as 0.00.
    EXPECT_EQ(parsed.top.count("54"), 0u);
    EXPECT_EQ(parsed.additional.at("05"), "***");
    EXPECT_EQ(parsed.account.at("25"), "pix.example.com/qr/v2/abc");
    // Arguments that were not given are left out of the logged call. The second call below passes
    // all three, and the log shows them.
    EXPECT_EQ(linhas[0], QStringLiteral("GerarQRCodeDinamico( pix.example.com/qr/v2/abc )"));
    EXPECT_EQ(linhas[1], QStringLiteral("   ") + p);

    // Emptied so that index 0 is the line of the second call.
    linhas.clear();
    const auto withAmount = pixtest::parsePayload(
        loc.GerarQRCodeDinamico(QStringLiteral("pix.example.com/qr/v2/abc"), QStringLiteral("TX1"), Currency::parse("2.25"))
            .toStdString());
    EXPECT_EQ(withAmount.top.at("54"), "2.25");
    EXPECT_EQ(linhas[0], QStringLiteral("GerarQRCodeDinamico( pix.example.com/qr/v2/abc, TX1, 2.25 )"));
}

TEST_F(Fixture, DynamicNeedsNameAndCity)
{
    loc.Recebedor().Clear();
    // Both missing fields are reported together. An empty URL is reported below, once the name and
    // city are in place.
    EXPECT_EQ(mensagemDe([&] { loc.GerarQRCodeDinamico(QStringLiteral("pix.example.com/x")); }),
              QStringLiteral("Nome do Recebedor não informado\r\nCidade do Recebedor não informada\r\n"));
    loc.Recebedor().setNome(QStringLiteral("A"));
    loc.Recebedor().setCidade(QStringLiteral("B"));
    EXPECT_TRUE(mensagemDe([&] { loc.GerarQRCodeDinamico(QString()); }).contains(QStringLiteral("URL")));
}

TEST_F(Fixture, LogFileLevelsFormatAndEvent)
{
    // The clock is declared before the scope that installs it, so it is still alive when the scope
    // ends.
    FixedClock at(DateTime::fromDateTime(2025, 3, 7, 9, 5, 4, 321));
    ScopedClock scoped(at);
    loc.setArqLOG(dir.filePath(QStringLiteral("pix.log")));
    // The level is still the default of 1, so this line reaches the file and the next one does
    // not.
    loc.RegistrarLog(QStringLiteral("nível um"), 1);
    loc.RegistrarLog(QStringLiteral("nível dois"), 2);
    // The event sees every line; the file only those up to NivelLog.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("nível um"), QStringLiteral("nível dois")}));
    // The accented letter is the single byte ED, so the file is not written as UTF-8. The date is
    // day, month and two-digit year, the milliseconds follow a colon, and lines end in CR LF.
    EXPECT_EQ(arquivo(), QByteArray("07/03/25 09:05:04:321 - n\xedvel um\r\n"));

    loc.setNivelLog(2);
    // The level is compared as a line is logged, so the raised limit applies from here on without
    // setting the file again.
    loc.RegistrarLog(QStringLiteral("de novo"), 2);
    EXPECT_TRUE(arquivo().endsWith("07/03/25 09:05:04:321 - de novo\r\n"));

    // A handled line stays out of the file.
    loc.setQuandoGravarLog([](const QString&, bool& tratado) { tratado = true; });
    const QByteArray before = arquivo();
    loc.RegistrarLog(QStringLiteral("tratada"), 1);
    EXPECT_EQ(arquivo(), before);

    // Private to its owner.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("pix.log"))).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(Fixture, NoFileOrUnwritableFileNeverRaises)
{
    // With no path set, nothing may be created.
    loc.RegistrarLog(QStringLiteral("sem arquivo"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    loc.setArqLOG(dir.filePath(QStringLiteral("no/such/folder/pix.log")));
    EXPECT_NO_THROW(loc.RegistrarLog(QStringLiteral("perdida")));
    // A missing folder is not created. The line is lost without an error, so logging cannot break
    // the operation it reports on.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
    // An exception thrown by the handler must not get out of RegistrarLog either.
    loc.setQuandoGravarLog([](const QString&, bool&) { throw std::runtime_error("handler fails"); });
    EXPECT_NO_THROW(loc.RegistrarLog(QStringLiteral("x")));
}

TEST_F(Fixture, SecretsNeverReachEventOrFile)
{
    loc.setArqLOG(dir.filePath(QStringLiteral("pix.log")));
    // High enough for the level 3 lines to reach the file, where a leak would show as well.
    loc.setNivelLog(4);
    // The secrets become known in different ways: the proxy password through its property and the
    // client secret by registration. The bearer token and the access token are not registered
    // anywhere, so they must be recognised by the text around them.
    loc.Proxy().Pass = QStringLiteral("proxy-pass-9");
    loc.Segredos().registrar(QStringLiteral("client-secret-abc"));
    loc.RegistrarLog(QStringLiteral("Proxy: user:proxy-pass-9@host"));
    loc.RegistrarLog(QStringLiteral("grant_type=client_credentials&client_id=x&client_secret=client-secret-abc"));
    loc.RegistrarLog(QStringLiteral("  Req.Headers:\r\nAuthorization:Bearer tok.en.value\r\nAccept: */*"), 3);
    loc.RegistrarLog(QStringLiteral(R"({"access_token":"zzz-token","expires_in":300})"), 3);
    // Joins what the event saw and what the file holds, so one search covers both. The file is
    // decoded as Latin-1.
    const QString all = linhas.join(u'\n') + QString::fromLatin1(arquivo());
    for (const char* s : {"proxy-pass-9", "client-secret-abc", "tok.en.value", "zzz-token"})
        EXPECT_FALSE(all.contains(QLatin1String(s))) << s;
    // Harmless neighbours must survive. Dropping the whole line would hide the secret too, but
    // would make the log useless.
    EXPECT_TRUE(all.contains(QStringLiteral("client_id=x")));
    EXPECT_TRUE(all.contains(QStringLiteral("expires_in")));
    EXPECT_EQ(linhas.size(), 4);
}

TEST_F(Fixture, ProviderLinkIsMirroredAndForgottenOnRemoval)
{
    // Held by pointer so that the test can destroy it at a chosen moment while the component lives
    // on.
    auto psp = std::make_unique<TPixCDPSPTeste>();
    psp->setObjectName(QStringLiteral("pspItau"));
    loc.setPSP(psp.get());
    EXPECT_EQ(psp->PxPixCD(), &loc);
    EXPECT_EQ(linhas.last(), QStringLiteral("Atribuindo PSP: TPixCDPSPTeste, Nome: pspItau"));
    const int antes = static_cast<int>(linhas.size());
    // Linking the same pair again, from either side, must not log anything.
    loc.setPSP(psp.get());  // unchanged: nothing
    psp->setPxPixCD(&loc);
    EXPECT_EQ(linhas.size(), antes);

    // Linking from the provider's side detaches it from the former component.
    TPixCDLoc outro;
    psp->setPxPixCD(&outro);
    EXPECT_EQ(loc.PSP(), nullptr);
    EXPECT_EQ(outro.PSP(), psp.get());
    // The other component has no handler here, so this line comes from the former one as it lets
    // go of the provider.
    EXPECT_EQ(linhas.last(), QStringLiteral("Atribuindo PSP: Nil"));

    psp->setPxPixCD(&loc);
    EXPECT_EQ(outro.PSP(), nullptr);
    // Destruction unlinks the provider and is logged with different words than a plain unlinking.
    psp.reset();
    EXPECT_EQ(loc.PSP(), nullptr);
    // While the base destructor runs, a QObject no longer reports its derived class. To log this
    // name, it must have been obtained before then.
    EXPECT_EQ(linhas.last(), QStringLiteral("Removendo PSP: TPixCDPSPTeste, Nome: pspItau"));

    // And the other way: a provider outlives its component.
    TPixCDPSP sobrevivente;
    {
        // The inner scope destroys the component first. Its provider must then hold no pointer to
        // it.
        TPixCDLoc breve;
        breve.setPSP(&sobrevivente);
        EXPECT_EQ(sobrevivente.PxPixCD(), &breve);
    }
    EXPECT_EQ(sobrevivente.PxPixCD(), nullptr);
}

TEST_F(Fixture, ProviderKeyIsValidated)
{
    TPixCDPSP psp;
    loc.setPSP(&psp);
    EXPECT_EQ(mensagemDe([&] { psp.setChavePIX(QStringLiteral("invalid")); }), QStringLiteral("Chave Inválida: invalid"));
    // A provider has no log of its own here: its error is written through the component it is
    // linked to.
    EXPECT_EQ(linhas.last(), QStringLiteral("EPxPixException: Chave Inválida: invalid"));
    // After a refused key, the key and its type both keep the values they had.
    EXPECT_TRUE(psp.ChavePIX().isEmpty());
    EXPECT_EQ(psp.TipoChave(), TPxPIXTipoChave::tchNenhuma);
    psp.setChavePIX(QStringLiteral("11222333000181"));
    // The 14 digits with matching check digits identify a CNPJ.
    EXPECT_EQ(psp.TipoChave(), TPxPIXTipoChave::tchCNPJ);
    // Unlinking from the component's side clears the provider's pointer as well.
    loc.setPSP(nullptr);
    EXPECT_EQ(psp.PxPixCD(), nullptr);
}

#include "pix_cd_loc_test.moc"
