#include "NxqCondicao.h"

#include "ClsErroConversao.h"
#include "NxqExcecoes.h"
#include "NxqFiltro.h"
#include "NxqMorUtils.h"

#include <QRegularExpression>

namespace Condicao {

namespace {

// "%" and "_" typed in a "termina com" value mean themselves, as they do for
// "começa com" and "contém".
const QString kEscape = QStringLiteral("\\");

QString EscaparLike(const QString& valor)
{
    QString r;
    for (const QChar c : valor) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kEscape.at(0))
            r += kEscape;
        r += c;
    }
    return r;
}

// The longest text a filter compares with; escaped for LIKE it may double.
constexpr int kTamanhoValorTexto = 1000;

class TMontagem {
public:
    TMontagem(const TResolvedorCampo& resolver, const QString& prefixo) : m_resolver(resolver), m_prefixo(prefixo) {}

    QString Expressao(const TFiltro& f)
    {
        using namespace Filtros;
        const QString tipo = f.TipoDados();
        if (!TipoValido(tipo))
            throw FiltroInvalidoException(QStringLiteral("Tipo de dados inválido no filtro da coluna \"%1\": \"%2\".")
                                              .arg(f.NomeColuna(), tipo));
        const QString sqlOperador = OperadorSQL(f.Operador());
        const QString campo = Campo(f);
        const int op = f.Operador();
        if (tipo == kTexto && op == Nulo)
            return QStringLiteral("((%1 IS NULL) OR (%1 = ''))").arg(campo);
        if (tipo == kTexto && op == NaoNulo)
            return QStringLiteral("((%1 IS NOT NULL) AND (%1 <> ''))").arg(campo);
        if (op == Nulo || op == NaoNulo)
            return QStringLiteral("(%1 %2)").arg(campo, sqlOperador);
        if (tipo == kTexto && qMax(f.Valor().size(), qMax(f.LimiteInferior().size(), f.LimiteSuperior().size()))
                                  > kTamanhoValorTexto)
            throw FiltroInvalidoException(
                QStringLiteral("O valor do filtro da coluna \"%1\" tem mais de %2 caracteres.")
                    .arg(f.NomeColuna())
                    .arg(kTamanhoValorTexto));
        if (op == Entre || op == NaoEntre) {
            const QString inferior = Parametro(tipo, f.LimiteInferior());
            const QString superior = Parametro(tipo, f.LimiteSuperior());
            return QStringLiteral("(%1 %2 %3 AND %4)").arg(campo, sqlOperador, inferior, superior);
        }
        if (tipo == kTexto && (op == TerminaCom || op == NaoTerminaCom)) {
            const QString p = Texto(Adicionar(QStringLiteral("%") + EscaparLike(f.Valor())));
            return QStringLiteral("(%1 %2 %3 ESCAPE '%4')").arg(campo, sqlOperador, p, kEscape);
        }
        return QStringLiteral("(%1 %2 %3)").arg(campo, sqlOperador, Parametro(tipo, f.Valor()));
    }

    const TParametros& Parametros() const { return m_parametros; }

private:
    QString Campo(const TFiltro& f) const
    {
        const std::optional<TCampoSQL> campo = m_resolver ? m_resolver(f.CampoBD()) : std::nullopt;
        if (!campo || !IdentificadorValido(campo->Campo))
            throw FiltroInvalidoException(
                QStringLiteral("O filtro da coluna \"%1\" se refere a um campo que não pertence a esta grade.")
                    .arg(f.NomeColuna()));
        if (campo->DataHora && f.TipoDados() == Filtros::kData)
            return QStringLiteral("CAST(%1 AS DATE)").arg(campo->Campo);
        return campo->Campo;
    }

    QString Parametro(const QString& tipo, const QString& texto)
    {
        const QString nome = Adicionar(ValorParametro(tipo, texto));
        return tipo == Filtros::kTexto ? Texto(nome) : nome;
    }

    // A text parameter travels as a long text of its own: typed as the
    // column, a value at or past the column's length (or its LIKE pattern)
    // would be refused instead of just finding nothing.
    static QString Texto(const QString& parametro)
    {
        return QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(parametro).arg(2 * kTamanhoValorTexto + 1);
    }

    QString Adicionar(const QVariant& valor)
    {
        const QString nome = m_prefixo + QString::number(m_parametros.size() + 1);
        m_parametros.append({nome, valor});
        return QLatin1Char(':') + nome;
    }

    const TResolvedorCampo& m_resolver;
    QString m_prefixo;
    TParametros m_parametros;
};

}

bool IdentificadorValido(const QString& campo)
{
    static const QRegularExpression kIdentificador(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    return kIdentificador.match(campo).hasMatch();
}

QVariant ValorParametro(const QString& tipo, const QString& texto)
{
    if (tipo == Filtros::kData) {
        QDate data;
        if (!MorUtils::TextoParaData(texto, data))
            ErroConversao::Data(texto);
        return data;
    }
    if (tipo == Filtros::kHora) {
        QTime hora;
        if (!MorUtils::TextoParaHora(texto, hora))
            ErroConversao::Hora(texto);
        return hora;
    }
    if (tipo == Filtros::kInteiro) {
        bool ok = false;
        const int valor = texto.trimmed().toInt(&ok);
        if (!ok)
            ErroConversao::Numero(texto);
        return valor;
    }
    if (tipo == Filtros::kReal)
        return MorUtils::TextoParaReal(texto);
    return texto;
}

TCondicao MontaWhere(const std::vector<const TFiltro*>& filtros, const TResolvedorCampo& resolver,
                     const QString& prefixo)
{
    TMontagem montagem(resolver, prefixo);
    QString texto;
    for (const TFiltro* f : filtros) {
        if (!f || !f->Ativo())
            continue;
        if (!Filtros::OperadorLogicoValido(f->OperadorLogico()))
            throw FiltroInvalidoException(QStringLiteral("Operador lógico inválido."));
        const QString expressao = montagem.Expressao(*f);
        if (!texto.isEmpty())
            texto += f->OperadorLogico() == Filtros::Ou ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        texto += expressao;
    }
    return TCondicao(texto, montagem.Parametros());
}

}
