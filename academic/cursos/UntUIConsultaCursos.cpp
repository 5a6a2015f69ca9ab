/*
 * Lists the courses and passes what the user asks for the current row to the course logic:
 * including, changing, viewing, deleting and ending the school term. The row's code and name are
 * read from the grid's data at the moment of each command. Ending the term is offered in both the
 * tools and the options menu, through two actions that share one handler and one enabling rule.
 */
#include "UntUIConsultaCursos.h"

#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "EnumModalidade.h"
#include "NxqGradeConsulta.h"
#include "UntLGCursos.h"

#include <QAction>
#include <QMenu>

TUIConsultaCursos::TUIConsultaCursos(TLGCursos& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica), m_finalizar(new QAction(QStringLiteral("Finalizar período letivo"), this)),
      m_finalizarSelecionado(new QAction(QStringLiteral("Finalizar período letivo do curso selecionado"), this))
{
    setObjectName(QStringLiteral("TUIConsultaCursos"));
    setWindowTitle(QStringLiteral("Cursos"));
    m_finalizar->setObjectName(QStringLiteral("ActFinalizarPeriodoLetivo"));
    m_finalizar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The shortcut answers only while the focus is in this window or its children, and it needs
    // the addAction below to be tied to the window.
    m_finalizar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_finalizarSelecionado->setObjectName(QStringLiteral("PmiFinalizarPeriodoLetivo"));
    addAction(m_finalizar);
    // In the tools, before "Exportar dados..." and its separator.
    QMenu* ferramentas = MenuFerramentas();
    // Read before anything is inserted. In an empty menu it is null, and both inserts then simply
    // append. The result is the action, a separator, then the former first item.
    QAction* primeira = ferramentas->actions().value(0);
    ferramentas->insertAction(primeira, m_finalizar);
    ferramentas->insertSeparator(primeira);
    PmOpcao()->addAction(m_finalizarSelecionado);
    for (QAction* acao : {m_finalizar, m_finalizarSelecionado})
        connect(acao, &QAction::triggered, this, &TUIConsultaCursos::ActFinalizarPeriodoLetivoExecute);
}

TUIConsultaCursos::~TUIConsultaCursos() = default;

void TUIConsultaCursos::HabilitarFinalizacao()
{
    QAction* ferramentas = Acao("ActFerramentas");
    // The action follows the tools action as well as the permission; if no tools action is found,
    // it is disabled.
    const bool permitida =
        ferramentas && ferramentas->isEnabled() && TPermissaoCurso::FinalizarPeriodoLetivoDoCurso();
    m_finalizar->setEnabled(permitida);
    m_finalizarSelecionado->setEnabled(permitida);
}

int TUIConsultaCursos::CodigoAtual() const
{
    return Grade()->Dados()->Campo(QStringLiteral("CODIGOCURSO")).toInt();
}

void TUIConsultaCursos::ActIncluirExecute()
{
    // There is no course yet, so the code is 0 and the current row does not matter.
    m_logica.AbrirCadastro(EnAcao::Inclusao, 0, this);
}

void TUIConsultaCursos::ActAlterarExecute()
{
    m_logica.AbrirCadastro(EnAcao::Alteracao, CodigoAtual(), this);
}

void TUIConsultaCursos::ActVisualizarExecute()
{
    m_logica.AbrirCadastro(EnAcao::Visualizacao, CodigoAtual(), this);
}

void TUIConsultaCursos::ActExcluirExecute()
{
    // The name serves only the question; the deletion goes by the code of the same current row.
    const QString nome = Grade()->Dados()->Campo(QStringLiteral("NOME")).toString();
    if (TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir o curso"), nome),
            Dialogos::BotaoNao))
        m_logica.ExcluirCurso(CodigoAtual());
}

void TUIConsultaCursos::ActFinalizarPeriodoLetivoExecute()
{
    // Testing m_finalizar covers both actions, since HabilitarFinalizacao gives them the same
    // state. Without rows there would be no course to read below.
    if (!m_finalizar->isEnabled() || !Grade()->TemLinhas())
        return;
    const EnModalidade::Valores modalidade =
        EnModalidade::StrToModalidade(Grade()->Dados()->Campo(QStringLiteral("MODALIDADE")).toString());
    // The modality comes from the grid, so this refusal needs no query to the logic and precedes
    // the search for students.
    if (modalidade == EnModalidade::ModalidadeAEE || modalidade == EnModalidade::ModalidadeAtividadeComplementar) {
        TMensagem::Informacao(
            QStringLiteral("Não é possível realizar a operação para a modalidade do curso selecionado."));
        return;
    }
    const int codigo = CodigoAtual();
    if (!m_logica.PossuiAlunos(codigo)) {
        TMensagem::Informacao(QStringLiteral(
            "Não é possível realizar a operação, pois o curso selecionado não possui alunos matriculados."));
        return;
    }
    // Reached only with an accepted modality and enrolled students; no question is asked here
    // before the call.
    m_logica.FinalizarPeriodoLetivo(codigo);
}
