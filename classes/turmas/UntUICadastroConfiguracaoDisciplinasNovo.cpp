/*
 * Lists the series' disciplines with check boxes and turns the checks into changes on the class's
 * discipline links. EntidadeParaControles adds one row per discipline in the order of the series'
 * list, and the later methods rely on that: row i stands for discipline i. PassosValidacao tests
 * the checks, then ControlesParaEntidade compares each check with the existing link.
 */
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"

#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsSerie.h"
#include "UntMarcacaoListas.h"
#include "ui_UntUICadastroConfiguracaoDisciplinasNovo.h"

TUICadastroConfiguracaoDisciplinasNovo::TUICadastroConfiguracaoDisciplinasNovo(const TSerie& serie,
                                                                               TListaDisciplinasProfessores& vinculos,
                                                                               QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("configurar as disciplinas da turma"), pai),
      m_ui(std::make_unique<Ui::TUICadastroConfiguracaoDisciplinasNovo>()), m_serie(serie), m_vinculos(vinculos)
{
    m_ui->setupUi(this);
    MarcacaoListas::Instalar(m_ui->ChlbDisciplinas, QStringLiteral("Selecionar todas"));
}

TUICadastroConfiguracaoDisciplinasNovo::~TUICadastroConfiguracaoDisciplinasNovo() = default;

void TUICadastroConfiguracaoDisciplinasNovo::EntidadeParaControles()
{
    // A class without links starts with every discipline.
    const bool todas = m_vinculos.Vazia();
    // Keep this order and skip no discipline, or the row numbers used below would point to the
    // wrong one.
    for (const TDisciplina* d : *m_serie.ListaDisciplinas())
        MarcacaoListas::Item(m_ui->ChlbDisciplinas, d->Nome(), d->Codigo(),
                             todas || m_vinculos.PorCodigoDisciplina(d->Codigo()));
}

QList<TUICadastro::TPasso> TUICadastroConfiguracaoDisciplinasNovo::PassosValidacao()
{
    const QListWidget* lista = m_ui->ChlbDisciplinas;
    const TListaDisciplina& disciplinas = *m_serie.ListaDisciplinas();
    const auto marcada = [lista](int i) { return lista->item(i)->checkState() == Qt::Checked; };
    // Each test returns true when its message applies, so finding a checked row ends it with
    // false.
    return {
        {[=] {
             for (int i = 0; i < lista->count(); ++i)
                 if (marcada(i))
                     return false;
             return true;
         },
         QStringLiteral("É obrigatório que alguma disciplina seja selecionada para a turma."), m_ui->ChlbDisciplinas},
        {[=, &disciplinas] {
             // A series without a main-diary discipline has nothing to demand here, so existe
             // stays false and the step passes.
             bool existe = false;
             for (int i = 0; i < lista->count() && i < disciplinas.Quantidade(); ++i)
                 if (disciplinas.Item(i)->TipoDiario() == EnTipoDiario::TipoDiarioPrincipal) {
                     existe = true;
                     if (marcada(i))
                         return false;
                 }
             return existe;
         },
         QStringLiteral("É obrigatório que a disciplina principal seja selecionada para a turma."),
         m_ui->ChlbDisciplinas},
    };
}

void TUICadastroConfiguracaoDisciplinasNovo::ControlesParaEntidade()
{
    const TListaDisciplina& disciplinas = *m_serie.ListaDisciplinas();
    for (int i = 0; i < m_ui->ChlbDisciplinas->count() && i < disciplinas.Quantidade(); ++i) {
        const TDisciplina* d = disciplinas.Item(i);
        TDisciplinaProfessor* vinculo = m_vinculos.PorCodigoDisciplina(d->Codigo());
        const bool marcada = m_ui->ChlbDisciplinas->item(i)->checkState() == Qt::Checked;
        // Four cases: checked without a link adds one, unchecked with a link marks it, and the
        // other two change nothing.
        if (marcada && !vinculo) {
            auto novo = std::make_unique<TDisciplinaProfessor>();
            novo->SetCodigoDisciplina(d->Codigo());
            novo->SetNomeDisciplina(d->Nome());
            novo->SetTipoDiario(d->TipoDiario());
            novo->SetOrdemDisciplina(d->Ordem());
            novo->SetAcao(EnAcoes{EnAcao::Inclusao});
            m_vinculos.Adiciona(std::move(novo));
        } else if (!marcada && vinculo && vinculo->TipoDiario() != EnTipoDiario::TipoDiarioPrincipal) {
            // The link is only marked, not taken out of the list, so the removal stays visible to
            // whoever handles the list next.
            vinculo->SetAcao(EnAcoes{EnAcao::Exclusao});
        }
    }
    // Runs after the loop so that links just added are already in the list.
    m_vinculos.AtribuirProfessorConjuntas();
}
