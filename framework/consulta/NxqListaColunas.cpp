#include "NxqListaColunas.h"

TListaColunas::~TListaColunas() = default;

const TColunaGrade* TListaColunas::ColunaPorCampo(const QString& campo) const
{
    for (const TColunaGrade& c : m_colunas)
        if (c.Campo == campo)
            return &c;
    return nullptr;
}

const TColunaGrade* TListaColunas::ColunaPorTitulo(const QString& titulo) const
{
    for (const TColunaGrade& c : m_colunas)
        if (c.Titulo == titulo)
            return &c;
    return m_colunas.empty() ? nullptr : &m_colunas.front();
}

void TListaColunas::AdicionarColunas(const TTabelaColunas& tabela)
{
    for (int i = 0; i < tabela.Quantidade; ++i) {
        const TDefinicaoColuna& d = tabela.Definicoes[i];
        AdicionarColuna(QString::fromLatin1(d.Campo), QString::fromUtf8(d.Titulo), d.Largura);
    }
}

void TListaColunas::AdicionarColuna(const QString& campo, const QString& titulo, int largura)
{
    m_colunas.push_back({campo, titulo, largura, true});
}

TOrdenacao MontarOrdem(const TListaColunas& lista, const QString& titulo, const QString& direcao)
{
    const TColunaGrade* coluna = lista.ColunaPorTitulo(titulo);
    return coluna ? TOrdenacao::PorCampo(coluna->Campo, direcao == QStringLiteral("Crescente")) : TOrdenacao();
}
