#pragma once
// A title on paper: preview, print, PDF file and pictures of its slip, and the
// same for a list of titles (one slip per title). Each call creates the form
// the title's bank asks for, fills it, uses it and frees it.

#include "slip_engine/forms/slip_form.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace slip::forms {

void Visualizar(TblTitulo& titulo);
void Imprimir(TblTitulo& titulo);

// Writes the slip as a PDF in the slips' private temporary folder and gives
// its full path. `operacao` starting with "I" also prints it, with "V" also
// previews it; `origemGeracao` other than "A" prints on the first printer
// whose name holds "PDF", when there is one. `mensagemInstrucao` receives the
// slip's instruction lines in place of what it held. Nothing is written when
// the filling fails.
QString GerarPDF(TblTitulo& titulo, const QString& operacao, const QString& origemGeracao,
                 QStringList& mensagemInstrucao);

// The file name GerarPDF writes: "Tit" + title number + document number + the
// digits of the current date and time + ".pdf", the two numbers reduced to
// safe characters (letters, digits, "-" and "_"; anything else becomes "_").
QString MontarNomeArquivoPDF(const TblTitulo& titulo);
// The private folder GerarPDF writes in (created, readable by its owner only).
QString pastaTemporariaBoletos();
// Reduces a text taken from data to characters safe in a file name.
QString nomeSeguro(const QString& text);

// The first page of the general form filled from the title, monochrome, at 96
// pixels per inch (794 x 1123).
QImage ImagemBoleto(TblTitulo& titulo);
// The compensation slip of ImagemBoleto's page, from its own top down.
QImage ImagemFichaCompensacao(TblTitulo& titulo);

// --- lists: one slip per title, in order
// One PDF file at `path` holding every title's pages; returns the page count.
int gerarPDFTitulos(std::vector<TblTitulo*> titulos, const QString& path);
// One preview window holding every title's slip, in order.
void visualizarTitulos(std::vector<TblTitulo*> titulos);
void imprimirTitulos(std::vector<TblTitulo*> titulos);
std::vector<QImage> imagensBoletos(std::vector<TblTitulo*> titulos);

// The page (0-based) and the top, in millimetres from the paper's top, where
// the compensation slip of a prepared or filled form lies.
std::pair<int, double> compensationPlace(const SlipForm& form);

} // namespace slip::forms
