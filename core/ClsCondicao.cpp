#include "ClsCondicao.h"

#include "ClsTexto.h"
#include "UntExcecoes.h"

TCondicao TCondicao::E(const TCondicao& a, const TCondicao& b)
{
    if (a.Vazia())
        return b;
    if (b.Vazia())
        return a;
    TCondicao r;
    r.Texto = QStringLiteral("(") + a.Texto + QStringLiteral(") AND (") + b.Texto + QLatin1Char(')');
    r.Parametros = a.Parametros;
    for (const auto& par : b.Parametros) {
        const QString nome = Texto::MaiusculaAZ(par.first);
        bool presente = false;
        for (const auto& existente : a.Parametros) {
            if (Texto::MaiusculaAZ(existente.first) != nome)
                continue;
            if (existente.second != par.second)
                throw Excecao(
                    QStringLiteral("O parâmetro %1 tem dois valores diferentes na mesma consulta.").arg(nome));
            presente = true;
        }
        if (!presente)
            r.Parametros.append(par);
    }
    return r;
}

QString TCondicao::ClausulaWhere() const
{
    return Vazia() ? QString() : QStringLiteral(" WHERE (") + Texto + QLatin1Char(')');
}
