#pragma once
// The query grids of the modules, declared by each module in its own folder
// (UntColunas<Modulo>) and registered from its Registrar... function at
// program start, as it registers with the dispatcher. A grid is known by its
// module's EnModulos code: its columns, views and legends, how it is
// ordered, and the key under which Configuracao.ini keeps its order and
// view. The query windows are filled from here, and the settings window lists
// here the grids whose order the user chooses; neither knows the modules.
#include "EnumModulos.h"
#include "NxqLegendas.h"
#include "NxqListaColunas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One view of a grid: its name (upper case; view 0 is "PADRÃO"), its SELECT,
// and the legend drawn in it (none when empty) with the row test that puts a
// row in a legend entry (entry 0 keeps the grid's font colour).
struct TVisaoConsulta {
    QString Nome;
    QString Consulta;
    QList<TEntradaLegenda> Legenda;
    std::function<int(const TCampoLinha&)> EntradaLinha;
    // The field that tells this view's rows apart, when the grid's does not
    // (a view of a row per link: the link's own key); the grid's when empty
    // (a default: a view that names none needs no initializer for it).
    QString CampoChave = {};
};

// The standard actions a window offers; the others are hidden.
enum TAcaoPadrao : unsigned {
    AcaoIncluir = 1u << 0,
    AcaoAlterar = 1u << 1,
    AcaoVisualizar = 1u << 2,
    AcaoExcluir = 1u << 3,
    AcaoExibir = 1u << 4,
    AcaoFiltros = 1u << 5,
    AcaoImprimir = 1u << 6,
    AcaoFerramentas = 1u << 7,
    AcoesCadastro = AcaoIncluir | AcaoAlterar | AcaoVisualizar | AcaoExcluir,
    AcoesConsulta = AcaoExibir | AcaoFiltros | AcaoImprimir | AcaoFerramentas,
    TodasAcoes = AcoesCadastro | AcoesConsulta,
};

// How a grid is ordered: a column title and a direction ("Crescente" is
// ascending, anything else descending). With a key, the user chooses them in
// the settings window among `Campos`, and the view the window opens with;
// Configuracao.ini keeps the three in section MODULOS as Campo<Chave>,
// Ordem<Chave> and Visao<Chave>. Without one the order is fixed.
struct TOrdemConsulta {
    QString Chave;
    QStringList Campos;
    // What a missing key gives.
    QString Campo = QStringLiteral("Código");
    QString Direcao = QStringLiteral("Crescente");
    // What "Restaurar padrão" chooses, when it is not the above.
    QString CampoRestaurado;
    QString DirecaoRestaurada;
};

struct TDeclaracaoConsulta {
    EnModulos::Valores Modulo = EnModulos::NenhumModulo;
    // Names the window's controls: "Cursos" gives DbgConsultaCursos (also
    // the module of its filter and scheme files) and TbrCursos.
    QString Nome;
    // The data source's name: the database event that refreshes it.
    QString Origem;
    // The field that finds the current row again after a refresh (the
    // first column's when empty).
    QString CampoChave;
    QList<TColunaGrade> Colunas;
    QList<TVisaoConsulta> Visoes;
    TOrdemConsulta Ordem;
    unsigned Acoes = TodasAcoes;
    // The title of the grid print; the module's name when empty.
    QString TituloImpressao;
    // A fixed section for the visibility string instead of module and view
    // (the action log's "ACOES"), and whether "Exibir" stores it.
    QString SecaoFixa;
    bool SalvarAoExibir = true;

    QStringList NomesVisoes() const;
};

namespace RegistroConsultas {

// Registers a module's grid. Registering the same grid again (same module,
// same name) replaces it, as the tests register their modules again. A grid
// without module, name, columns or views, whose order names a title that no
// column has, or that takes another grid's module code or settings key
// (compared as the INI compares keys), raises Excecao and changes nothing.
void Registrar(TDeclaracaoConsulta declaracao);
// The module's grid; null when none is registered.
const TDeclaracaoConsulta* Consulta(EnModulos::Valores modulo);
// The same, raising Excecao that names the module when none is registered.
const TDeclaracaoConsulta& Declaracao(EnModulos::Valores modulo);
// The grid whose settings key is `chave`; null when none.
const TDeclaracaoConsulta* PorChave(const QString& chave);
// Every registered grid, in module-code order (the settings window's order).
QList<const TDeclaracaoConsulta*> Consultas();
void Limpar();  // at shutdown and between tests

}
