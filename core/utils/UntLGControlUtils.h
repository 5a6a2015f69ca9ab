#pragma once
// Helpers shared by windows, logic objects, entities, census builders and
// printed documents: key filters of edit boxes, texts, numbers, dates and
// times, document and census checks, file helpers and the password digest.
// The helpers that work on controls are in the window layer
// (UntLGControlUtilsControles.h).
// Extends the framework helpers: every MorUtils operation is reachable as
// ControlUtils::Name too. The operations that read the display settings
// (grid font, focused-field colour, visible columns) are declared in
// UntLGControlUtilsConfiguracoes.h of the settings library.
#include "ClsCores.h"
#include "NxqMorUtils.h"

#include <QDate>
#include <QString>
#include <QStringList>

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

// Files and digest ----------------------------------------------------------

// True when the file exists and cannot be opened for reading and writing.
bool ArquivoEmUso(const QString& arquivo);
// Deletes the files (not folders) of the folder that match the mask.
void ApagarArquivos(const QString& mascara, const QString& pasta);
// MD5 (RFC 1321) of the text in Windows-1252, as 32 upper-case hexadecimal
// digits. A character outside Windows-1252 raises Excecao.
QString MD5Hex(const QString& texto);

}
