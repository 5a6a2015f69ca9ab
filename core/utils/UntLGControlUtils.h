#pragma once
// Helpers shared by windows, logic objects, entities, census builders and
// printed documents: key filters of edit boxes, texts, numbers, dates and
// times, document and census checks, file helpers and the password digest.
// Extends the framework helpers: every MorUtils operation is reachable as
// ControlUtils::Name too. The operations that read the display settings
// (grid font, focused-field colour, visible columns) are declared in
// UntLGControlUtilsConfiguracoes.h of the settings library.
#include "ClsCores.h"
#include "NxqMorUtils.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QComboBox;
class QPainter;
class QRect;
class QLineEdit;
class QListWidget;
class QTableView;
class QTableWidget;
class QWidget;

namespace ControlUtils {

using namespace MorUtils;

// Key filters ---------------------------------------------------------------
// Each takes the typed character and refuses it by turning it into the null
// character. Backspace is character 8 and Enter character 13.

void FiltrarTeclaNumero(QChar& tecla);
void FiltrarTeclaNumeroTamanho(QChar& tecla, const QString& texto, int tamanho);
void FiltrarTeclaDecimal(QChar& tecla, const QString& texto);
void FiltrarVirgulaDecimal(QChar& tecla, const QString& texto, bool permiteDecimais);
void FiltrarTeclaDecimalOpcional(QChar& tecla, const QString& texto, bool permiteDecimais);
void FiltrarTeclaNotaTamanho(QChar& tecla, const QString& texto, int tamanho);
void FiltrarTeclaNota(QChar& tecla, const QString& texto, int tamanho, bool numerico);
void FiltrarTeclaPercentual(QChar& tecla, const QString& texto);
void FiltrarTeclaDecimalUnico(QChar& tecla, const QString& texto);
void FiltrarTeclaDecimalPercentual(QChar& tecla, const QString& texto);
void FiltrarTeclaHora(QChar& tecla, const QString& texto);
void FiltrarTeclaHoraTamanho(QChar& tecla, const QString& texto, int tamanho);
void FiltrarTeclaHoraLimite(QChar& tecla, const QString& texto, int tamanho);
void FiltrarTeclaCoordenada(QChar& tecla);
// Refuses the characters of the set.
void FiltrarTeclaConjunto(QChar& tecla, const QString& conjunto);

// Texts ---------------------------------------------------------------------

QString TrocarPontoPorVirgula(const QString& texto);
bool IsNumeroDecimal(const QString& texto);
bool IsSomenteNumeros(const QString& texto);
bool ContemVirgula(const QString& texto);
bool IsPercentualValido(const QString& texto);
// The digits among the first n characters, after a two-digit area code in
// parentheses ("(11)") when the text starts with one.
QString ExtrairNumeroTelefone(const QString& texto, int n);
// The mask with its blanks filled, in order, by the characters of the text.
QString AplicarMascara(const QString& texto, const QString& mascara);
QString RemoverEspacos(const QString& texto);
QString RemoverEspacosDuplicados(const QString& texto);
QString CompactarEspacos(const QString& texto);
QString RemoverAcentosMaiusculas(const QString& texto);
QString SomenteLetrasNumerosCenso(const QString& texto);
QStringList DividirPalavras(const QString& texto);
QStringList QuebrarLinhas(const QString& texto);
QString QuebrasParaBR(const QString& texto);
QString TextoOuEspacoHTML(const QString& texto);
QString BoolParaSimNao(bool valor);
QString BoolParaTrueFalse(bool valor);
bool SimNaoParaBool(const QString& texto);
double StrParaFloatSemMilhar(const QString& texto);
QString ExtrairDigitos(const QString& texto);
QString RemoverCaracteresInvalidosArquivo(const QString& texto);
QString RemoverApostrofos(const QString& texto);
enum TOpcaoSubstituicao { SubstituirTodos = 1, IgnorarCaixa = 2 };
void SubstituirTexto(QString& texto, const QString& antigo, int opcoes, const QString& novo);
bool ContemTexto(const QString& texto, const QString& parte);
QString CapitalizarTitulo(const QString& texto);
QString NomeProprio(const QString& texto, bool somentePrimeiraLetra = false);

// Dates and times -----------------------------------------------------------

// "DAY" gives the day, "MONTH" the month, each with two digits.
QString FormatarDiaMes(const QString& parte, const QDate& data);
QString NomeMes(int mes);
// 1 to 12 for a month name written as NomeMes writes it; 0 for anything else.
int NumeroMes(const QString& nome);
bool ValidarMinutos(const QString& texto);
bool ValidarHoraMinuto(const QString& texto);
QString SomarHoras(const QString& a, const QString& b);
bool DataMaior(const QString& a, const QString& b);
bool DataMaiorIgual(const QString& a, const QString& b);

// Document checks and census rules -----------------------------------------

bool ParentesesBalanceados(const QString& texto);
bool ValidarFormulaMedia(const QString& formula);
bool ValidarFormulaMediaFinal(const QString& formula);
bool ValidarEmail(const QString& email);
bool ValidarLatitude(const QString& texto);
bool ValidarLongitude(const QString& texto);
bool ValidarMatriculaCertidao(const QString& texto, bool verificarAno);
int TipoMatriculaCertidao(const QString& texto);
bool ValidarNomeCenso(const QString& nome);
bool PaisFazFronteira(int codigoPais);
bool CaracteresIguais(const QString& texto);
bool ValidarNIS(const QString& texto);

// Colours -------------------------------------------------------------------

// "RRGGBB" → the colour; digits that are not hexadecimal raise EErroConversao.
Cores::TCor HexParaCor(const QString& hex);
// "#RRGGBB", upper case.
QString CorParaHex(Cores::TCor cor);

// Controls ------------------------------------------------------------------

// When the text is not blank shows it as an error box (kind 1), an
// information box (kind 3) or a warning box (any other kind); then focuses
// the control when it is enabled, visible and can take the focus.
void ExibirMensagemFocar(const QString& texto, QWidget* controle, int tipo);
// Height 24 when the group's buttons side by side fit in the form's width,
// 48 otherwise.
void AjustarAlturaGrupoBotoes(QWidget* form, QWidget* grupo);

// Focuses the control when it is enabled, visible and can take the focus,
// and the form is showing and active.
void FocarControle(QWidget* form, QWidget* controle);
// Removes apostrophes and upper-cases (accented letters too), keeping the
// caret; for a combo box only the text before the caret is kept.
void MaiusculasSemApostrofo(QLineEdit* edit);
void MaiusculasSemApostrofo(QComboBox* combo);
// Paints the control in "clWhite".
void CorCampoNormal(QWidget* controle);
// Labels placed directly on the page are bold when their "tag" property is 1.
void DestacarRotulosPorTag(QWidget* pagina);
// The first visible column; the first column when none is visible; -1 when
// the grid has no column.
int PrimeiraColunaVisivel(const QTableView* grade);
// Empties every cell of the grid, keeping its rows.
void LimparStringGrid(QTableWidget* grade);
// Mode 0 checks every item, 1 unchecks, 2 inverts.
void MarcarItensLista(QListWidget* lista, int modo);
// Swaps the selected item with the one `deslocamento` places away.
void MoverItemLista(QListWidget* lista, int deslocamento);

// Painting of grid cells and legends ----------------------------------------

// A legend box: the rectangle shrunk by 3 at left and right and 2 at top and
// bottom filled with the colour; the text in 8-point type of the window
// colour, centred in that box moved down by 3.
void DesenharLegenda(QPainter* canvas, const QString& texto, Cores::TCor cor, const QRect& retangulo);
void PintarCelula(QPainter* canvas, const QColor& cor, const QRect& retangulo);
// The text in the colour at 2 pixels from the left and top, clipped to the
// rectangle, over an opaque background (the painter's background).
void DesenharTextoCelula(QPainter* canvas, const QString& texto, const QColor& cor, const QRect& retangulo);
// The text vertically centred: alignment 1 centred, 2 at 2 pixels from the
// right, any other value at 2 pixels from the left.
void DesenharTextoAlinhado(QPainter* canvas, const QString& texto, int alinhamento, const QRect& retangulo);

// Files and digest ----------------------------------------------------------

// True when the file exists and cannot be opened for reading and writing.
bool ArquivoEmUso(const QString& arquivo);
// Deletes the files (not folders) of the folder that match the mask.
void ApagarArquivos(const QString& mascara, const QString& pasta);
// MD5 (RFC 1321) of the text in Windows-1252, as 32 upper-case hexadecimal
// digits. A character outside Windows-1252 raises Excecao.
QString MD5Hex(const QString& texto);

}
