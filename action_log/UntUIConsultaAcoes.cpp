/*
 * Switches the action log's window between the lines and the counts per user. Grouping stores the
 * column visibility, has the logic swap the query, then marks the window as grouped and narrows
 * the grid. Ungrouping drops the mark, restores title and visibility, and asks the logic for the
 * lines. The window and the logic each hold a grouped flag, and the two must change together.
 */
#include "UntUIConsultaAcoes.h"

#include "ClsMensagem.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGAcoes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kSecao = QStringLiteral("ACOES");

// Override cursors stack, so each one set needs its own restore; the destructor gives it on early
// returns and exceptions too.
struct TAmpulheta {
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TUIConsultaAcoes::TUIConsultaAcoes(TLGAcoes& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    // "Exibir" drops down "Agrupar" ("Por usuário", "Limpar grupos") and
    // "Limpar filtros".
    m_menuExibir = new QMenu(this);
    m_menuExibir->setObjectName(QStringLiteral("MnuExibir"));
    QMenu* agrupar = m_menuExibir->addMenu(QStringLiteral("Agrupar"));
    agrupar->setObjectName(QStringLiteral("PmiAgrupar"));
    QAction* porUsuario = agrupar->addAction(QStringLiteral("Por usuário"));
    porUsuario->setObjectName(QStringLiteral("PmiPorUsuario"));
    agrupar->addSeparator();
    QAction* limparGrupos = agrupar->addAction(QStringLiteral("Limpar grupos"));
    limparGrupos->setObjectName(QStringLiteral("PmiLimparGrupos"));
    QAction* limparFiltros = Acao("ActLimparFiltros");
    m_menuExibir->addAction(limparFiltros);
    QAction* exibir = Acao("ActExibir");
    exibir->setMenu(m_menuExibir);
    // The button keeps its own click for the action and opens the menu from its arrow. Without a
    // button in the bar the cast gives null and this is skipped.
    if (auto* botao = qobject_cast<QToolButton*>(Barra()->widgetForAction(exibir)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);

    connect(porUsuario, &QAction::triggered, this, &TUIConsultaAcoes::PmiPorUsuarioClick);
    connect(limparGrupos, &QAction::triggered, this, &TUIConsultaAcoes::PmiLimparGruposClick);
    // Clearing the filters clears the groups too (the filters go first: the
    // counts follow them until the lines come back).
    connect(limparFiltros, &QAction::triggered, this, &TUIConsultaAcoes::PmiLimparGruposClick);

    Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloLogAcoes, logica.Dados()));
}

TUIConsultaAcoes::~TUIConsultaAcoes() = default;

void TUIConsultaAcoes::PmiPorUsuarioClick()
{
    if (Agrupado() || !Acao("ActExibir")->isEnabled())
        return;
    TAmpulheta ampulheta;
    try {
        TGradeConsulta* grade = Grade();
        // Must come before the columns are hidden, or the two-column layout would be stored as the
        // user's choice.
        ColunasVisiveis::Gravar(kSecao, grade->TextoVisibilidade());
        m_logica.AgruparPorUsuario();
        // Reached once the counts are loaded: if the query throws, mark, columns and title stay
        // those of the lines.
        SetAgrupado(true);
        const int usuario = grade->Modelo()->ColunaPorCampo(QStringLiteral("NOMEUSUARIO"));
        const int acao = grade->Modelo()->ColunaPorCampo(QStringLiteral("ACAO"));
        for (int i = 0; i < grade->QuantidadeColunas(); ++i)
            grade->SetColunaVisivel(i, i == usuario || i == acao);
        // The grouped query returns the count under the alias ACAO, so the same column serves and
        // just its title changes.
        grade->Modelo()->SetTitulo(acao, QStringLiteral("Nº de ações"));
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("agrupar os registros"));
    }
}

void TUIConsultaAcoes::PmiLimparGruposClick()
{
    if (!Agrupado())
        return;
    TAmpulheta ampulheta;
    SetAgrupado(false);
    TGradeConsulta* grade = Grade();
    const int acao = grade->Modelo()->ColunaPorCampo(QStringLiteral("ACAO"));
    grade->Modelo()->SetTitulo(acao, grade->Coluna(acao).Modelo.Titulo);
    grade->AplicarVisibilidade(ColunasVisiveis::Ler(kSecao));
    try {
        m_logica.Desagrupar();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("remover o agrupamento"));
    }
    // Outside the try, so it also runs after a failed return to the lines.
    AtualizarFiltros();
}
