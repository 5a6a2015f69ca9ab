#pragma once
// General helpers: numbers and dates in the program's Brazilian format,
// document checks, the program's version and compressed attachments.
// Stateless: free functions in one namespace. The helpers that work on
// controls are in the window layer (NxqMorUtilsControles.h).
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class QIODevice;

namespace MorUtils {

// Numbers ------------------------------------------------------------------

// The value of a number typed in the Brazilian form ("1.234,56" is 1234.56;
// an empty text is 0), to be bound as a query parameter. A text that is not
// a number raises EErroConversao: nothing typed ever reaches SQL as text.
double DecimalParaSQL(const QString& texto);
// The trimmed text ("0" when empty) without thousand points, read with the
// decimal comma; a text that is not a number raises EErroConversao.
double TextoParaReal(const QString& texto);
// "#,##0.00;-#,##0.00": 1234.5 gives "1.234,50".
QString FormatarValor(double valor);
// Thousand points and exactly |decimais| decimals, halves rounded away from zero.
QString FormatarNumero(int decimais, double valor);
QString FormatarNumeroTexto(const QString& texto, int decimais);
// The stored number form of grades: "7,5" with 3 gives "7.500", "" gives "0"
// (padded when decimais > 0).
QString FormatarCasasDecimais(const QString& texto, int decimais);

// Texts and documents -------------------------------------------------------

QString SomenteNumeros(const QString& texto);
// Check digits of a CNPJ (the first 14 digits count); a number made of one
// repeated digit is refused.
bool ValidarCNPJ(const QString& texto);
// Check digits of a CPF (the first 11 digits count); a number made of one
// repeated digit is refused.
bool ValidarCPF(const QString& texto);
// Left-padded with "0" up to the length, never shortened.
QString CompletarZeros(const QString& texto, int tamanho);
QString IntParaStrZeros(qint64 valor, int tamanho);

// Dates and times -----------------------------------------------------------

// "dd/mm/yyyy" (also "d/m/yy", two-digit years within 50 years of today, and
// "dd/mm" in the current year). False for anything else.
bool TextoParaData(const QString& texto, QDate& data);
// "hh:mm" or "hh:mm:ss".
bool TextoParaHora(const QString& texto, QTime& hora);
// One of the blank date masks, or blank.
bool DataVazia(const QString& texto);
bool ValidarData(const QString& texto);
bool ValidarHora(const QString& texto);

// The version of a file from its version information, in 1 to 4 parts. Only
// the program itself carries version information here; any other file gives
// the empty text.
QString VersaoArquivo(const QString& arquivo, int partes);
// The program's version in 1 to 4 parts ("1.0.0" for 3).
QString VersaoPrograma(int partes);

// Compressed attachments ----------------------------------------------------

// Compresses the file into the same name with the extension ".dcf"; the
// result is that name, or empty when the file does not exist or anything fails.
void CompactarArquivo(const QString& arquivo, QString& resultado);
QString CompactarArquivo(const QString& arquivo);
// Restores a compressed stream into the file. The file is only replaced when
// the whole stream decompressed; any error raises ArquivoNaoEncontradoException
// with the error's message and leaves an existing file untouched.
void DescompactarParaArquivo(QIODevice& fluxo, const QString& arquivo);

// Choices -------------------------------------------------------------------

QVariant VarIfThen(bool condicao, const QVariant& verdadeiro, const QVariant& falso);
double FloatIfThen(bool condicao, double verdadeiro, double falso);
QString StrIfThen(bool condicao, const QString& verdadeiro, const QString& falso);
// A null parameter value for 0 or less, the number otherwise.
QVariant IntOuNulo(qint64 valor);

}
