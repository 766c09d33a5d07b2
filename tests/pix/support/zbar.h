#pragma once
// Decoding painted QR codes with the zbarimg tool, as an outside reader would.

#include <QImage>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace pixtest {

// Whether zbarimg can be run.
bool zbarDisponivel();

// The bytes zbarimg reads from each picture, in order (its stdout only; one
// trailing newline per symbol removed). Nothing when the tool fails or a
// picture yields no symbol. The pictures are saved as PNG in a private
// temporary folder first.
std::optional<std::vector<std::string>> decodificarQR(const std::vector<QImage>& imagens);

} // namespace pixtest
