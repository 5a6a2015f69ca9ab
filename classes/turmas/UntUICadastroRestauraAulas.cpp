/*
 * Offers periods and disciplines as check lists and copies the checks to marks on the series'
 * periods and the given disciplines. EntidadeParaControles fills both lists unchecked, leaving out
 * what cannot be restored. PassosValidacao does the marking itself, so ControlesParaEntidade has
 * nothing left to do. Rows are tied to their objects by the code stored in each item, since
 * filtered lists do not share positions with the full ones.
 */
#include "UntUICadastroRestauraAulas.h"

#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsSerie.h"
#include "UntMarcacaoListas.h"
#include "ui_UntUICadastroRestauraAulas.h"

TUICadastroRestauraAulas::TUICadastroRestauraAulas(TListaDisciplina& disciplinas,
                                                   const TListaDisciplinasProfessores* vinculos, const TSerie& serie,
                                                   QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("restaurar as aulas dadas"), pai),
      m_ui(std::make_unique<Ui::TUICadastroRestauraAulas>()), m_disciplinas(disciplinas), m_vinculos(vinculos),
      m_serie(serie), m_periodos(serie.ListaPeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal))
{
    m_ui->setupUi(this);
    MarcacaoListas::Instalar(m_ui->ChlbPeriodos, QStringLiteral("Selecionar todos"));
    MarcacaoListas::Instalar(m_ui->ChlbDisciplinas, QStringLiteral("Selecionar todas"));
    // "Restaurar" is this dialog's save: it only hands the marks back.
    Conectar(m_ui->BtnRestaurar, &QAbstractButton::clicked, QStringLiteral("restaurar as aulas dadas"),
             [this] { Salvar(true); });
}

TUICadastroRestauraAulas::~TUICadastroRestauraAulas() = default;

void TUICadastroRestauraAulas::EntidadeParaControles()
{
    for (const TPeriodoLetivo* p : *m_periodos)
        MarcacaoListas::Item(m_ui->ChlbPeriodos, p->Nome(), p->Codigo(), false);
    // Counted by lessons per day, only the main discipline has lessons of its own.
    const bool porDia = m_serie.Modulo() == TiposEnumerados::ModuloI && m_serie.AulasDia() != 0;
    for (const TDisciplina* d : m_disciplinas) {
        const TDisciplinaProfessor* vinculo = m_vinculos ? m_vinculos->PorCodigoDisciplina(d->Codigo()) : nullptr;
        // A discipline is left out when the pending exclusion is on its link or on the discipline
        // itself; either one is enough.
        const bool excluida = (vinculo && vinculo->Acao() == EnAcoes{EnAcao::Exclusao}) ||
                              d->Acao() == EnAcoes{EnAcao::Exclusao};
        // The comparison is between objects, so with porDia just the one that DisciplinaPorTipo
        // returns gets a row.
        if (excluida || (porDia && d != m_disciplinas.DisciplinaPorTipo(EnTipoDiario::TipoDiarioPrincipal)))
            continue;
        MarcacaoListas::Item(m_ui->ChlbDisciplinas, d->Nome(), d->Codigo(), false);
    }
}

bool TUICadastroRestauraAulas::MarcarPeriodos()
{
    bool algum = false;
    for (int i = 0; i < m_ui->ChlbPeriodos->count(); ++i) {
        const bool marcado = m_ui->ChlbPeriodos->item(i)->checkState() == Qt::Checked;
        // The mark goes to the period found in the series' own list, not to m_periodos, which
        // serves to fill the rows.
        if (TPeriodoLetivo* p =
                m_serie.ListaPeriodosLetivos()->PeriodoPorCodigo(m_ui->ChlbPeriodos->item(i)->data(Qt::UserRole).toInt()))
            p->SetSelecionado(marcado);
        // The mark is set before this line and the loop has no early exit, so unchecked rows also
        // have their old mark cleared.
        algum = algum || marcado;
    }
    return algum;
}

bool TUICadastroRestauraAulas::MarcarDisciplinas()
{
    bool alguma = false;
    for (int i = 0; i < m_ui->ChlbDisciplinas->count(); ++i) {
        const bool marcada = m_ui->ChlbDisciplinas->item(i)->checkState() == Qt::Checked;
        if (TDisciplina* d = m_disciplinas.DisciplinaPorCodigo(m_ui->ChlbDisciplinas->item(i)->data(Qt::UserRole).toInt()))
            d->SetMarcada(marcada);
        alguma = alguma || marcada;
    }
    return alguma;
}

QList<TUICadastro::TPasso> TUICadastroRestauraAulas::PassosValidacao()
{
    // The marks follow the checks of this press, refused or not.
    const bool algumPeriodo = MarcarPeriodos();
    const bool algumaDisciplina = MarcarDisciplinas();
    return {
        {[=] { return !algumPeriodo; },
         QStringLiteral("É necessário que algum período letivo seja selecionado para a turma."), m_ui->ChlbPeriodos},
        {[=] { return !algumaDisciplina; },
         QStringLiteral("É necessário que alguma disciplina seja selecionada para a turma."), m_ui->ChlbDisciplinas},
    };
}
