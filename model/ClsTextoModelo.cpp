#include "ClsTextoModelo.h"

#include "ClsTexto.h"

namespace TextoModelo {

namespace {
bool Separador(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('"') || c == QLatin1Char('(');
}

QChar Maiuscula(QChar c)
{
    return Texto::MaiusculaWin1252(QString(c)).at(0);
}
}  // namespace

QString NomeProprio(const QString& texto, bool somentePrimeiraLetra)
{
    QString nome = texto.trimmed().toLower();
    if (nome.isEmpty())
        return nome;
    nome[0] = Maiuscula(nome[0]);
    if (somentePrimeiraLetra)
        return nome;

    for (int i = 1; i < nome.size(); ++i)
        if (Separador(nome[i - 1]))
            nome[i] = Maiuscula(nome[i]);

    static const char* const conectores[] = {" da ", " de ", " do ", " das ", " dos ",
                                             " e ", " em ", " sem ", " para ", " por "};
    for (const char* conector : conectores)
        nome.replace(QLatin1String(conector), QLatin1String(conector), Qt::CaseInsensitive);

    static const char* const siglas[] = {"EMEF", "EMEFM", "EMEI", "EMEIEF", "EJA"};
    for (const char* sigla : siglas) {
        const QLatin1String s(sigla);
        const int pos = int(nome.indexOf(s, 0, Qt::CaseInsensitive));
        if (pos < 0)
            continue;
        const int fim = pos + int(s.size());
        const bool inicioLivre = pos == 0 || Separador(nome[pos - 1]);
        const bool fimLivre = fim == nome.size() || Separador(nome[fim]);
        if (inicioLivre && fimLivre)
            nome.replace(pos, s.size(), s);
    }
    return nome;
}

bool SomenteNumeros(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace TextoModelo
