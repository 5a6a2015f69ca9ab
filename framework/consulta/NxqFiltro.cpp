/*
 * Translates a filter's operator codes to display text and to SQL through one fixed table, and
 * builds the sentence that describes a filter. Codes are checked before they index the table, and
 * an unknown code or text raises FiltroInvalidoException, so MontaDescricao raises as well when
 * the filter carries a bad code. DescricaoMontada stores what it built in the filter, and later
 * changes to the operator or value do not refresh it.
 */
#include "NxqFiltro.h"

#include "NxqExcecoes.h"

namespace Filtros {

namespace {

struct TOperador {
    const char* Texto;  // UTF-8
    const char* SQL;
};

// Indexed by code.
const TOperador kOperadores[] = {
    {"é igual a", "="},
    {"é diferente de", "<>"},
    {"está entre", "BETWEEN"},
    {"não está entre", "NOT BETWEEN"},
    {"começa com", "STARTING WITH"},
    {"não começa com", "NOT STARTING WITH"},
    {"contém", "CONTAINING"},
    {"não contém", "NOT CONTAINING"},
    {"termina com", "LIKE"},
    {"não termina com", "NOT LIKE"},
    {"é maior do que", ">"},
    {"é maior ou igual a", ">="},
    {"é menor do que", "<"},
    {"é menor ou igual a", "<="},
    {"é nulo", "IS NULL"},
    {"não é nulo", "IS NOT NULL"},
};

}

bool TipoValido(const QString& tipo)
{
    return tipo == kTexto || tipo == kData || tipo == kHora || tipo == kInteiro || tipo == kReal;
}

bool OperadorValido(int codigo)
{
    // The bound comes from the table itself: with 16 entries, 15 is accepted and 16 refused. The
    // order of the entries must stay that of the Operador enum.
    return codigo >= 0 && codigo < int(std::size(kOperadores));
}

bool OperadorLogicoValido(int codigo)
{
    // Relies on E, Ou and Nenhum being consecutive, 0 to 2.
    return codigo >= E && codigo <= Nenhum;
}

QString OperadorToStr(int codigo)
{
    if (!OperadorValido(codigo))
        throw FiltroInvalidoException(QStringLiteral("Operador relacional inválido."));
    return QString::fromUtf8(kOperadores[codigo].Texto);
}

int StrToOperador(const QString& texto)
{
    // The match is exact, case and accents included, and the position found is the code: "está
    // entre" gives 2.
    for (int i = 0; i < int(std::size(kOperadores)); ++i)
        if (QString::fromUtf8(kOperadores[i].Texto) == texto)
            return i;
    throw FiltroInvalidoException(QStringLiteral("Operador relacional inválido!"));
}

QString OperadorSQL(int codigo)
{
    if (!OperadorValido(codigo))
        throw FiltroInvalidoException(QStringLiteral("Operador Relacional inválido."));
    return QString::fromLatin1(kOperadores[codigo].SQL);
}

QString OperadorLogicoToStr(int codigo)
{
    switch (codigo) {
    case E:
        return QStringLiteral("e");
    case Ou:
        return QStringLiteral("ou");
    case Nenhum:
        return QString();
    default:
        throw FiltroInvalidoException(QStringLiteral("Operador lógico inválido."));
    }
}

int StrToOperadorLogico(const QString& texto)
{
    if (texto == QStringLiteral("e"))
        return E;
    if (texto == QStringLiteral("ou"))
        return Ou;
    if (texto.isEmpty())
        return Nenhum;
    throw FiltroInvalidoException(QStringLiteral("Operador lógico inválido."));
}

QStringList OperadoresTipo(const QString& tipo)
{
    // Every type other than kTexto gets the second list, an unknown word included. Text is offered
    // no ordering or range operators, the others no partial matches.
    const QList<int> codigos = tipo == kTexto
        ? QList<int>{Contem, NaoContem, ComecaCom, NaoComecaCom, TerminaCom, NaoTerminaCom, Igual, Diferente, Nulo, NaoNulo}
        : QList<int>{Igual, Diferente, Maior, MaiorIgual, Menor, MenorIgual, Entre, NaoEntre, Nulo, NaoNulo};
    QStringList textos;
    for (int c : codigos)
        textos.append(OperadorToStr(c));
    return textos;
}

}

void TFiltro::Copia(const TFiltro& outro)
{
    // Copying is deleted for the class, so this list of assignments is the way to duplicate a
    // filter; a new field must be added here or copies lose it.
    m_descricao = outro.m_descricao;
    m_ativo = outro.m_ativo;
    m_nomeColuna = outro.m_nomeColuna;
    m_campoBD = outro.m_campoBD;
    m_tipoDados = outro.m_tipoDados;
    m_operador = outro.m_operador;
    m_valor = outro.m_valor;
    m_limiteInferior = outro.m_limiteInferior;
    m_limiteSuperior = outro.m_limiteSuperior;
    m_operadorLogico = outro.m_operadorLogico;
    m_fixo = outro.m_fixo;
}

QString TFiltro::MontaDescricao() const
{
    const QString l = Filtros::OperadorLogicoToStr(m_operadorLogico);
    const QString o = Filtros::OperadorToStr(m_operador);
    const bool entre = m_operador == Filtros::Entre || m_operador == Filtros::NaoEntre;
    // For "Idade" between 10 and 20 joined by E, this gives "e Idade está entre 10 e 20".
    if (m_tipoDados != Filtros::kTexto && entre)
        return l + QLatin1Char(' ') + m_nomeColuna + QLatin1Char(' ') + o + QLatin1Char(' ') + m_limiteInferior +
               QStringLiteral(" e ") + m_limiteSuperior;
    return l + QLatin1Char(' ') + m_nomeColuna + QLatin1Char(' ') + o + QLatin1Char(' ') + m_valor;
}

const QString& TFiltro::DescricaoMontada()
{
    if (m_descricao.trimmed().isEmpty())
        m_descricao = MontaDescricao();
    return m_descricao;
}
