#pragma once
// PIX key types and their detection, by the key formats of the PIX directory:
// a CPF or CNPJ (bare, with valid check digits), an e-mail address, a mobile
// phone in international form ("+55", area code, number) or a random key (EVP,
// a UUID in its 8-4-4-4-12 hexadecimal form).

#include <QString>
#include <QStringView>

#include <string_view>

namespace platform::pix_toolkit {

enum class TPxPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// Longest key the directory accepts (an e-mail); also the BR Code limit.
inline constexpr int kTamanhoMaximoChave = 77;

// The type of `chave`, blanks around it ignored; tchNenhuma when it is none of
// the five forms.
TPxPIXTipoChave DetectarTipoChave(QStringView chave);
// The same on 8-bit text (the payload builders' form); no trimming here.
TPxPIXTipoChave DetectarTipoChave(std::string_view chave);

// "CPF", "CNPJ", "e-mail", "celular", "aleatória", "nenhuma".
QString NomeTipoChave(TPxPIXTipoChave tipo);

} // namespace platform::pix_toolkit
