#include "UntUICadastroRestauraAulas.h"

#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "UntMarcacaoListas.h"
#include "ui_UntUICadastroRestauraAulas.h"

TUICadastroRestauraAulas::TUICadastroRestauraAulas(TListaDisciplina& disciplinas,
                                                   const TListaDisciplinasProfessores* vinculos, const TSerie& serie,
                                                   QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroRestauraAulas>()), m_disciplinas(disciplinas),
      m_serie(serie), m_periodos(serie.ListaPeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal))
{
    m_ui->setupUi(this);
    MarcacaoListas::Instalar(m_ui->ChlbPeriodos, QStringLiteral("Selecionar todos"));
    MarcacaoListas::Instalar(m_ui->ChlbDisciplinas, QStringLiteral("Selecionar todas"));
    for (const TPeriodoLetivo* p : *m_periodos)
        MarcacaoListas::Item(m_ui->ChlbPeriodos, p->Nome(), p->Codigo(), false);
    // Counted by lessons per day, only the main discipline has lessons of its own.
    const bool porDia = serie.Modulo() == TiposEnumerados::ModuloI && serie.AulasDia() != 0;
    for (const TDisciplina* d : disciplinas) {
        const TDisciplinaProfessor* vinculo = vinculos ? vinculos->PorCodigoDisciplina(d->Codigo()) : nullptr;
        const bool excluida = (vinculo && vinculo->Acao() == EnAcoes{EnAcao::Exclusao}) ||
                              d->Acao() == EnAcoes{EnAcao::Exclusao};
        if (excluida || (porDia && d != disciplinas.DisciplinaPorTipo(EnTipoDiario::TipoDiarioPrincipal)))
            continue;
        MarcacaoListas::Item(m_ui->ChlbDisciplinas, d->Nome(), d->Codigo(), false);
    }
    connect(m_ui->BtnRestaurar, &QAbstractButton::clicked, this, [this] {
        try {
            BtnRestaurarClick();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("restaurar as aulas dadas"));
        }
    });
    connect(m_ui->BtnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
}

TUICadastroRestauraAulas::~TUICadastroRestauraAulas() = default;

void TUICadastroRestauraAulas::BtnRestaurarClick()
{
    // The marks follow the checks of this press only.
    bool algumPeriodo = false;
    for (int i = 0; i < m_ui->ChlbPeriodos->count(); ++i) {
        const bool marcado = m_ui->ChlbPeriodos->item(i)->checkState() == Qt::Checked;
        if (TPeriodoLetivo* p =
                m_serie.ListaPeriodosLetivos()->PeriodoPorCodigo(m_ui->ChlbPeriodos->item(i)->data(Qt::UserRole).toInt()))
            p->SetSelecionado(marcado);
        algumPeriodo = algumPeriodo || marcado;
    }
    bool algumaDisciplina = false;
    for (int i = 0; i < m_ui->ChlbDisciplinas->count(); ++i) {
        const bool marcada = m_ui->ChlbDisciplinas->item(i)->checkState() == Qt::Checked;
        if (TDisciplina* d = m_disciplinas.DisciplinaPorCodigo(m_ui->ChlbDisciplinas->item(i)->data(Qt::UserRole).toInt()))
            d->SetMarcada(marcada);
        algumaDisciplina = algumaDisciplina || marcada;
    }
    if (!algumPeriodo) {
        TMensagem::Informacao(QStringLiteral("É necessário que algum período letivo seja selecionado para a turma."));
        m_ui->ChlbPeriodos->setFocus();
        return;
    }
    if (!algumaDisciplina) {
        TMensagem::Informacao(QStringLiteral("É necessário que alguma disciplina seja selecionada para a turma."));
        m_ui->ChlbDisciplinas->setFocus();
        return;
    }
    accept();
}
