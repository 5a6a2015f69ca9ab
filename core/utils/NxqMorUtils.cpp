/*
 * Converts numbers, dates and times between Brazilian text and values, checks CNPJ and CPF
 * numbers, gives the program's version, and packs and restores attachments. Number reading goes
 * through LerNumeroBrasileiro and formatting through FormatarNumero, which rounds decimal digits
 * in Arredondar instead of the binary value. Failures are reported differently by group: number
 * reading raises, date and time reading returns false and leaves the output argument unchanged,
 * CompactarArquivo gives an empty name, and DescompactarParaArquivo raises.
 */
#include "NxqMorUtils.h"

#include "ClsCompactador.h"
#include "ClsErroConversao.h"
#include "UntExcecoes.h"
#include "VelkorVersao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cmath>

namespace MorUtils {

namespace {

// The text of a finite number in plain form ("-1234.5"), read from a text
// that uses a point as decimal separator; false when it is not a number.
bool LerNumeroPonto(const QString& texto, double& valor)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
              || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return false;
    bool ok = false;
    valor = texto.toDouble(&ok);
    return ok && std::isfinite(valor);
}

double LerNumeroBrasileiro(const QString& original)
{
    QString texto = original.trimmed();
    if (texto.isEmpty())
        texto = QStringLiteral("0");
    // Points must go before the comma becomes one: "1.234,56" turns into "1234,56" and then
    // "1234.56". A point is thus never a decimal mark here, and "1.5" reads as 15.
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    double valor = 0;
    // The error gets the text as typed, not the rewritten form.
    if (!LerNumeroPonto(texto, valor))
        ErroConversao::Numero(original);
    return valor;
}

// Rounds the shortest decimal form of the value to n decimals, halves away
// from zero, as the user reads the number ("2,675" with 2 gives "2,68").
// Gives the unsigned digits and the sign separately.
void Arredondar(double valor, int n, QString& inteiros, QString& decimais, bool& negativo)
{
    negativo = valor < 0;
    // The shortest form that reads back as the same double is used because the binary value of
    // 2.675 lies slightly below it and would round down.
    QString t = QString::number(std::fabs(valor), 'f', QLocale::FloatingPointShortest);
    int ponto = int(t.indexOf(QLatin1Char('.')));
    QString inteira = ponto < 0 ? t : t.left(ponto);
    QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
    // Only the first dropped digit decides. For 2.675 with n = 2 the fraction is "675" and the
    // digit at index 2 is 5, so it rounds up.
    bool subir = fracao.size() > n && fracao.at(n) >= QLatin1Char('5');
    fracao = fracao.left(n).leftJustified(n, QLatin1Char('0'));
    // Joined without the point so that a carry can run from the decimals into the integer part:
    // "2" and "67" become "267", then "268".
    QString digitos = inteira + fracao;
    if (subir) {
        int i = int(digitos.size()) - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == QLatin1Char('9')) {
                digitos[i] = QLatin1Char('0');
            } else {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
                break;
            }
        }
        // The carry ran past the first digit, which happens when all are 9: 9.995 with 2 decimals
        // goes from "999" to "000" and then "1000", read as 10,00.
        if (i < 0)
            digitos.prepend(QLatin1Char('1'));
    }
    inteiros = digitos.left(digitos.size() - n);
    decimais = digitos.right(n);
    if (inteiros.isEmpty())
        inteiros = QStringLiteral("0");
    bool zero = true;
    for (QChar c : digitos)
        if (c != QLatin1Char('0'))
            zero = false;
    // A value that rounds to zero loses its sign, so -0.001 with 2 decimals shows as "0,00" and
    // not "-0,00".
    if (zero)
        negativo = false;
}

QString AgruparMilhares(const QString& inteiros)
{
    QString saida;
    const int n = int(inteiros.size());
    for (int i = 0; i < n; ++i) {
        // Puts a point wherever the digits still to come are a multiple of three: "1234567" gets
        // one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            saida += QLatin1Char('.');
        saida += inteiros.at(i);
    }
    return saida;
}

// Needed because some repeated numbers satisfy the check arithmetic: for the CPF 111.111.111-11
// the sums 54 and 65 both leave 10, which gives the digit 1 twice.
bool SoDigitoRepetido(const QString& digitos)
{
    for (QChar c : digitos)
        if (c != digitos.at(0))
            return false;
    return true;
}

// The check digit shared by CNPJ and CPF: remainders 0 and 1 give 0, others 11 minus the
// remainder, so the result stays within 0 to 9.
int DigitoModulo11(int soma)
{
    const int r = soma % 11;
    return r > 1 ? 11 - r : 0;
}

int Digito(const QString& d, int i) { return d.at(i).digitValue(); }

// Reads one part of a date or time. Signs are refused, and the limit of 4 characters keeps toInt
// from overflowing.
bool LerInteiro(const QString& texto, int& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    valor = t.toInt();
    return true;
}

}

double DecimalParaSQL(const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    return LerNumeroBrasileiro(texto);
}

double TextoParaReal(const QString& texto)
{
    return LerNumeroBrasileiro(texto);
}

QString FormatarValor(double valor)
{
    return FormatarNumero(2, valor);
}

QString FormatarNumero(int decimais, double valor)
{
    // A negative count works like its positive value.
    const int n = std::abs(decimais);
    QString inteiros, fracao;
    bool negativo = false;
    Arredondar(valor, n, inteiros, fracao, negativo);
    QString saida = AgruparMilhares(inteiros);
    if (n > 0)
        saida += QLatin1Char(',') + fracao;
    return negativo ? QLatin1Char('-') + saida : saida;
}

QString FormatarNumeroTexto(const QString& texto, int decimais)
{
    return FormatarNumero(decimais, TextoParaReal(texto));
}

// Works on the text alone and never checks that it is a number. It pads but does not cut or round:
// "7,1234" with 2 gives "7.1234".
QString FormatarCasasDecimais(const QString& texto, int decimais)
{
    QString saida = texto.isEmpty() ? QStringLiteral("0") : texto;
    saida.remove(QLatin1Char('.'));
    saida.replace(QLatin1Char(','), QLatin1Char('.'));
    if (decimais > 0) {
        if (!saida.contains(QLatin1Char('.')))
            saida += QLatin1Char('.');
        while (saida.size() - saida.indexOf(QLatin1Char('.')) - 1 < decimais)
            saida += QLatin1Char('0');
    }
    return saida;
}

// Compares with '0' to '9' instead of using isDigit, so digits of other scripts are dropped along
// with signs and punctuation.
QString SomenteNumeros(const QString& texto)
{
    QString saida;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            saida += c;
    return saida;
}

bool ValidarCNPJ(const QString& texto)
{
    const QString d = SomenteNumeros(texto).left(14);
    if (d.size() < 14 || SoDigitoRepetido(d))
        return false;
    // The weights run from 2 to 9 from right to left and then start again at 2. For
    // 11.222.333/0001-81 the first sum is 102, remainder 3, digit 8.
    static const int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += Digito(d, i) * pesos1[i];
    const int dv1 = DigitoModulo11(soma);
    // The second sum includes the first check digit with weight 2. In the same example it is 104 +
    // 16 = 120, remainder 10, digit 1.
    soma = dv1 * 2;
    for (int i = 0; i < 12; ++i)
        soma += Digito(d, i) * pesos2[i];
    const int dv2 = DigitoModulo11(soma);
    return dv1 == Digito(d, 12) && dv2 == Digito(d, 13);
}

bool ValidarCPF(const QString& texto)
{
    const QString d = SomenteNumeros(texto).left(11);
    if (d.size() < 11 || SoDigitoRepetido(d))
        return false;
    // Weights fall from 10 to 2. For 111.444.777-35 the sum is 162, remainder 8, digit 3.
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += Digito(d, i) * (10 - i);
    const int dv1 = DigitoModulo11(soma);
    // The weights now run from 11 to 3, and the first digit takes weight 2: 198 + 6 = 204,
    // remainder 6, digit 5.
    soma = dv1 * 2;
    for (int i = 0; i < 9; ++i)
        soma += Digito(d, i) * (11 - i);
    const int dv2 = DigitoModulo11(soma);
    return dv1 == Digito(d, 9) && dv2 == Digito(d, 10);
}

QString CompletarZeros(const QString& texto, int tamanho)
{
    return texto.rightJustified(tamanho, QLatin1Char('0'));
}

QString IntParaStrZeros(qint64 valor, int tamanho)
{
    return CompletarZeros(QString::number(valor), tamanho);
}

bool TextoParaData(const QString& texto, QDate& data)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    if (partes.size() < 2 || partes.size() > 3)
        return false;
    // The current year stays in place when the text has only day and month.
    int dia = 0, mes = 0, ano = QDate::currentDate().year();
    if (!LerInteiro(partes[0], dia) || !LerInteiro(partes[1], mes))
        return false;
    if (partes.size() == 3) {
        const QString textoAno = partes[2].trimmed();
        if (!LerInteiro(textoAno, ano))
            return false;
        if (textoAno.size() <= 2) {
            // Two-digit years fall within 50 years of the current one.
            const int atual = QDate::currentDate().year();
            // With 2025 as the current year the window starts at 1975 and the base is 1900: "80"
            // gives 1980, while "30" gives 1930, which is too early and becomes 2030.
            int seculo = (atual - 50) / 100 * 100;
            ano += seculo;
            if (ano < atual - 50)
                ano += 100;
        }
    }
    const QDate d(ano, mes, dia);
    // Catches days the month does not have, such as 31/02; data is assigned only after this test.
    if (!d.isValid())
        return false;
    data = d;
    return true;
}

bool TextoParaHora(const QString& texto, QTime& hora)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char(':'));
    if (partes.size() < 2 || partes.size() > 3)
        return false;
    int h = 0, m = 0, s = 0;
    if (!LerInteiro(partes[0], h) || !LerInteiro(partes[1], m))
        return false;
    if (partes.size() == 3 && !LerInteiro(partes[2], s))
        return false;
    if (h > 23 || m > 59 || s > 59)
        return false;
    hora = QTime(h, m, s);
    return true;
}

bool DataVazia(const QString& texto)
{
    // The masks are listed one by one because their slashes survive trimming, so the blank test
    // alone would miss them.
    return texto == QLatin1String("  /  /    ") || texto == QLatin1String("  /  /  ")
        || texto == QLatin1String("  /    ") || texto == QLatin1String("  /  ") || texto.trimmed().isEmpty();
}

bool ValidarData(const QString& texto)
{
    if (DataVazia(texto))
        return true;
    QDate data;
    // A blank date passed above. A typed one must be later than 30 December 1899, which also
    // refuses a mistyped year such as 202.
    return TextoParaData(texto, data) && data > QDate(1899, 12, 30);
}

bool ValidarHora(const QString& texto)
{
    if (texto == QLatin1String("  :  :  ") || texto == QLatin1String("  :  "))
        return true;
    // Accepted by its exact text, because the last test below refuses a parsed midnight.
    if (texto == QLatin1String("00:00"))
        return true;
    QTime hora;
    return TextoParaHora(texto, hora) && hora != QTime(0, 0);
}

QString VersaoPrograma(int partes)
{
    const QStringList tres = QStringLiteral(VELKOR_VERSAO).split(QLatin1Char('.'));
    const QStringList v = {tres.value(0), tres.value(1), tres.value(2), QStringLiteral("0")};
    switch (partes) {
    case 1: return v[0];
    case 2: return v.mid(0, 2).join(QLatin1Char('.'));
    case 3: return v.mid(0, 3).join(QLatin1Char('.'));
    default: return v.join(QLatin1Char('.'));
    }
}

QString VersaoArquivo(const QString& arquivo, int partes)
{
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // Canonical paths make links and relative names compare equal. The path of a file that does
    // not exist is empty, so an empty programa must not reach the comparison.
    if (programa.isEmpty() || QFileInfo(arquivo).canonicalFilePath() != programa)
        return QString();
    return VersaoPrograma(partes);
}

void CompactarArquivo(const QString& arquivo, QString& resultado)
{
    resultado = CompactarArquivo(arquivo);
}

QString CompactarArquivo(const QString& arquivo)
{
    try {
        const QFileInfo info(arquivo);
        if (!info.isFile())
            return QString();
        // Only the last extension is replaced: "ata.final.pdf" becomes "ata.final.dcf" in the same
        // folder.
        const QString destino = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dcf");
        TCompactador::Compactar(arquivo, destino);
        return QFileInfo::exists(destino) ? destino : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void DescompactarParaArquivo(QIODevice& fluxo, const QString& arquivo)
{
    try {
        // QSaveFile writes to a temporary file and replaces the target only in commit(); leaving
        // by an exception discards what was written.
        QSaveFile destino(arquivo);
        if (!destino.open(QIODevice::WriteOnly))
            throw Excecao(QStringLiteral("Não foi possível criar o arquivo '%1': %2").arg(arquivo, destino.errorString()));
        // The stream may have been read or just written, so it is rewound to decompress from its
        // start.
        if (!fluxo.seek(0))
            throw Excecao(QStringLiteral("Não foi possível ler o arquivo compactado."));
        TCompactador::Descompactar(fluxo, destino);
        if (!destino.commit())
            throw Excecao(QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(arquivo, destino.errorString()));
    } catch (const Excecao& erro) {
        throw ArquivoNaoEncontradoException(erro.Mensagem());
    } catch (const std::exception& erro) {
        throw ArquivoNaoEncontradoException(QString::fromLocal8Bit(erro.what()));
    }
}

// Both alternatives are evaluated before the call, unlike with the ?: operator, so neither may
// depend on the condition holding. The same goes for the two functions below.
QVariant VarIfThen(bool condicao, const QVariant& verdadeiro, const QVariant& falso)
{
    return condicao ? verdadeiro : falso;
}

double FloatIfThen(bool condicao, double verdadeiro, double falso)
{
    return condicao ? verdadeiro : falso;
}

QString StrIfThen(bool condicao, const QString& verdadeiro, const QString& falso)
{
    return condicao ? verdadeiro : falso;
}

QVariant IntOuNulo(qint64 valor)
{
    return valor <= 0 ? QVariant() : QVariant(valor);
}

}
