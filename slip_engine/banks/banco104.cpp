// Caixa Econômica Federal (SIGCB). Its collection files are a module of their own.
#include "platform/text/texto.h"
#include "slip_engine/banks/builtin.h"
#include "slip_engine/banks/common.h"
#include "slip_engine/collection/caixa.h"

namespace slip::banks {

// Besides the slip layout, this rule overrides both file methods and hands them to the collection
// module.
class TblBanco104 final : public ProfiledRule {
public:
    TblBanco104() : ProfiledRule({"104", "Caixa Econ. Federal", FileMethods::Own}) {}

    // The digit covers all 17 places of the number and is only printed on the slip. The free field
    // ends with a digit of its own, taken over different characters.
    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override
    {
        FieldText n;
        n.num(t.NossoNumero, 17);
        return digitText(modulo11Digit(n.view(), 9));
    }

    // Beneficiary(7), then the 17-digit title number cut into pieces around
    // its first two digits (the kind of collection and the issuer), then the
    // modulo 11 digit of the 24 characters.
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override
    {
        // The number goes into a scratch text first because its pieces are written in a different
        // order. The cuts below count on all 17 characters being there.
        FieldText n;
        nossoNumero(n, t, 17);
        const std::string_view v = n.view();
        // Marks where this free field begins, so that text already in out stays outside the check
        // digit.
        const std::size_t start = out.size();
        // Both branches write seven characters: a seven-place code alone, or six places plus the
        // code's digit. The offsets that follow depend on it.
        if (cedente(t).Cedente7posicoes)
            out.num(cedente(t).CodigoCedente, 7);
        else
            out.num(cedente(t).CodigoCedente, 6).num(cedente(t).DigitoCodigoCedente, 1);
        // For "14123456000000789" the pieces are "123", "1", "456", "4" and "000000789", written
        // as "12314564000000789". No character is lost, so the length stays 17.
        out.lit(v.substr(2, 3)).lit(v.substr(0, 1)).lit(v.substr(5, 3)).lit(v.substr(1, 1)).lit(v.substr(8, 9));
        // The digit is worked out before ch() appends it, over 7 + 17 = 24 characters, and becomes
        // the 25th.
        out.ch(static_cast<char>('0' + modulo11Digit(out.view().substr(start), 9)));
    }

    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override
    {
        const auto& c = cedente(t);
        // Follows the same Cedente7posicoes choice as the free field, but the code's digit is
        // printed after the dash in both cases.
        texts.AAgenciaCodigoCedente = N(conta(t).CodigoAgencia, 4) + "/" +
                                      N(c.CodigoCedente, c.Cedente7posicoes ? 7 : 6) + "-" + c.DigitoCodigoCedente;
        texts.ANossoNumero = N(t.NossoNumero, 17) + "-" + CalcularDigitoNossoNumero(t);
        texts.ACarteira = padRight(t.Carteira, 2);
        texts.AUsoBanco = Trim(conta(t).UsoBanco);
        texts.AEspecieDocumento = especie(t.EspecieDocumento);
    }

    // The writer's result is passed on unchanged, so it decides whether the file is to be written.
    bool GerarRemessa(TblCobranca& c, std::vector<std::string>& remessa) const override
    {
        return collection::writeCaixaRemittance(c, remessa);
    }

    bool LerRetorno(TblCobranca& c, const std::vector<std::string>& retorno) const override
    {
        return collection::readCaixaReturn(c, retorno);
    }

private:
    // Maps the document kind to the short form printed on the slip. The results are string
    // literals, so the pointer stays valid and nobody frees it.
    static const char* especie(TEspecieDocumento e)
    {
        switch (e) {
        case edApoliceSeguro: return "AP";
        case edCheque: return "CH";
        case edDuplicataMercantil: return "DM";
        case edDuplicataMercantialIndicacao: return "DMI";
        case edDuplicataRural: return "DR";
        case edDuplicataServico: return "DS";
        case edDuplicataServicoIndicacao: return "DSI";
        case edFatura: return "FAT";
        case edLetraCambio: return "LC";
        case edMensalidadeEscolar: return "ME";
        case edNotaCreditoComercial: return "NCC";
        case edNotaCreditoExportacao: return "NCE";
        case edNotaCreditoIndustrial: return "NCI";
        case edNotaCreditoRural: return "NCR";
        case edNotaDebito: return "ND";
        case edNotaPromissoria: return "NP";
        case edNotaPromissoriaRural: return "NPR";
        case edNotaSeguro: return "NS";
        case edParcelaConsorcio: return "PC";
        case edRecibo: return "RC";
        case edTriplicataMercantil: return "TM";
        case edTriplicataServico: return "TS";
        // A kind not listed above leaves the box empty instead of stopping the slip.
        default: return "";
        }
    }
};

void registerTblBanco104(RuleRegistry& r) { r.registerClass("TblBanco104", &ruleInstance<TblBanco104>); }

} // namespace slip::banks
