#pragma once
// The column list of a query grid: the templates of every column the
// module's grid can show (field, title, width), filled from the module's
// column table. One subclass per module; the same list serves every view of
// the module, and a view shows only the templates whose fields its SELECT
// delivers (MorUtils::MontarColunasGrid).
#include "ClsOrdenacao.h"
#include "EnumListaColunas.h"

#include <QString>

#include <vector>

// A column template. The field is the only name of a column that ever
// reaches SQL (filters, order); the title is the name users see and the one
// filters, schemes and the visibility strings refer to.
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    int Largura = 0;
    bool Visivel = true;
};

class TListaColunas {
public:
    virtual ~TListaColunas();
    TListaColunas(const TListaColunas&) = delete;
    TListaColunas& operator=(const TListaColunas&) = delete;

    const std::vector<TColunaGrade>& Colunas() const { return m_colunas; }
    int Quantidade() const { return int(m_colunas.size()); }

    // The first template whose field equals the text exactly; null when none.
    const TColunaGrade* ColunaPorCampo(const QString& campo) const;
    // The first template whose title equals the text exactly; the first
    // template of the list when none does (null only for an empty list), so
    // a configured order title that names no column orders by the first one.
    const TColunaGrade* ColunaPorTitulo(const QString& titulo) const;

protected:
    TListaColunas() = default;
    // Appends one template per value of the module's table, in value order.
    virtual void CriarColunas() = 0;
    void AdicionarColunas(const TTabelaColunas& tabela);
    void AdicionarColuna(const QString& campo, const QString& titulo, int largura);

private:
    std::vector<TColunaGrade> m_colunas;
};

// The configured order of a module: the field of ColunaPorTitulo(titulo) (a
// column template's, never text from elsewhere) and ascending exactly when
// the configured direction text is "Crescente"; empty for an empty list.
TOrdenacao MontarOrdem(const TListaColunas& lista, const QString& titulo, const QString& direcao);

#define VELKOR_LISTA_COLUNAS(Modulo)                                                    \
    class TListaColunas##Modulo final : public TListaColunas {                          \
    public:                                                                             \
        TListaColunas##Modulo() { CriarColunas(); }                                     \
                                                                                        \
    protected:                                                                          \
        void CriarColunas() override { AdicionarColunas(EnListaColunas##Modulo::Tabela()); } \
    };

VELKOR_LISTA_COLUNAS(Acoes)
VELKOR_LISTA_COLUNAS(Escolas)
VELKOR_LISTA_COLUNAS(Cursos)
VELKOR_LISTA_COLUNAS(Atas)
VELKOR_LISTA_COLUNAS(Alunos)
VELKOR_LISTA_COLUNAS(Servidores)
VELKOR_LISTA_COLUNAS(Turmas)
VELKOR_LISTA_COLUNAS(Historicos)
VELKOR_LISTA_COLUNAS(Transferencias)
VELKOR_LISTA_COLUNAS(Calendarios)
VELKOR_LISTA_COLUNAS(Livros)
VELKOR_LISTA_COLUNAS(Produtos)
VELKOR_LISTA_COLUNAS(MovEstoque)
VELKOR_LISTA_COLUNAS(Refeicoes)

#undef VELKOR_LISTA_COLUNAS
