// The record window's save and print: the checks of a save, the record
// taken from the fields, the save that commits at once and goes on altered,
// and the print of what was saved.
#include "UntUICadastroHistoricos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsListaSeries.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "UntControlesHistoricos.h"
#include "UntExcecoes.h"
#include "UntLGHistoricos.h"

#include "ui_UntUICadastroHistoricos.h"

// Each condition gives true when the save must be refused. The duplicate check follows m_curso
// without a test, so it has to stay after the course step.
QList<TUICadastro::TPasso> TUICadastroHistoricos::PassosValidacao()
{
    return {
        {[this] { return !m_escola; }, MensagemCampoObrigatorio(QStringLiteral("Escola")), ui->EdtEscola},
        {[this] { return !m_curso; }, MensagemCampoObrigatorio(QStringLiteral("Curso")), ui->EdtCurso},
        {[this] { return m_codigoAluno <= 0; }, MensagemCampoObrigatorio(QStringLiteral("Aluno")), ui->EdtAluno},
        {[this] {
             // Asked only on an inclusion: once the first save turns the action into an
             // alteration, the record would find itself.
             return Acao() == EnAcao::Inclusao
                    && m_logica.ExisteHistorico(m_codigoAluno, m_curso->Codigo(), EnTipoHistorico::TipoDocHistorico);
         },
         QStringLiteral("O aluno já possui histórico para o curso selecionado. Cancele a inclusão e altere o "
                        "histórico já existente."),
         ui->BtnFechar, 2},
    };
}

void TUICadastroHistoricos::ControlesParaEntidade()
{
    // Relies on PassosValidacao having refused a missing school or course; neither pointer is
    // tested here.
    m_historico.SetCodigoEscola(m_escola->CodigoEscola());
    m_historico.SetCodigoCurso(m_curso->Codigo());
    m_historico.SetCodigoAluno(m_codigoAluno);
    m_historico.SetTipo(EnTipoHistorico::TipoDocHistorico);
    m_historico.SetNomeAluno(ui->EdtNomeAluno->text().trimmed());
    m_historico.SetNomeCurso(ui->EdtCurso->text().trimmed());
    m_historico.SetFundamentacaoLegalCurso(ui->EdtFundamentacaoLegal->text().trimmed());
    // The creation and approval acts have no field in the window and are copied from the course at
    // each save, so the record keeps them as they stood then.
    m_historico.SetAtoCriacaoCurso(m_curso->AtoCriacao());
    m_historico.SetDataCriacaoCurso(m_curso->DataCriacao());
    m_historico.SetAtoAprovacaoCurso(m_curso->AtoAprovacao());
    m_historico.SetDataAprovacaoCurso(m_curso->DataAprovacao());
    m_historico.SetQuantidadeSeries(m_quantidadeSeries);
    m_historico.SetExibirPrimeiraSerie(ui->ChkExibir1Serie->isChecked());
    m_historico.SetCriteriosAvaliacao(ui->MemCriteriosAvaliacao->toPlainText().trimmed());
    m_historico.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    // Worked out at each save so that a print started from ImprimirHistorico has it ready; it is
    // kept in the window, not in the record.
    DefinirSerieImpressao();
    // Only the entries whose print check changed are written.
    for (int i = 0; i < ui->LstSeriesHistorico->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->LstSeriesHistorico->topLevelItem(i);
        auto* serie = reinterpret_cast<TSerieHistorico*>(item->data(0, Qt::UserRole).value<quintptr>());
        // A row whose entry has left the record is skipped before its pointer is followed.
        if (m_historico.ListaSeriesHistorico()->IndiceDe(serie) < 0)
            continue;
        const bool imprimir = item->checkState(ColImprimir) == Qt::Checked;
        if (imprimir != serie->ImprimeSerie()) {
            serie->SetImprimeSerie(imprimir);
            // Marks the entry as altered, so that the save writes it.
            serie->SetAcoes(EnAcoes{EnAcao::Alteracao});
        }
    }
}

void TUICadastroHistoricos::DefinirSerieImpressao()
{
    // Chooses the series the print is made for, and needs m_curso set. The series of the student's
    // class wins if it belongs to this course; a student now in a class of another course gets
    // this course's last series instead.
    m_codigoSerieImpressao = 0;
    if (m_aluno && m_aluno->AlunoTurma() && m_aluno->AlunoTurma()->CodigoSerie() > 0)
        if (const std::unique_ptr<TSerie> serie = m_logica.RecuperarSerie(m_aluno->AlunoTurma()->CodigoSerie()))
            if (serie->CodigoCurso() == m_curso->Codigo()) {
                m_codigoSerieImpressao = serie->CodigoSerie();
                return;
            }
    // A course without a list or without a last series leaves the code at 0.
    if (const TSerie* ultima = m_curso->ListaSeries() ? m_curso->ListaSeries()->UltimaSerie() : nullptr)
        m_codigoSerieImpressao = ultima->CodigoSerie();
}

bool TUICadastroHistoricos::Persistir()
{
    // A failed save gives the record its former key back (0 for a new one):
    // the window stays as it was, an inclusion included.
    if (!m_logica.PersistirHistorico(Acao(), m_historico))
        return false;
    // What was saved stays; the window's unit starts again from here.
    m_logica.ConfirmarTransacao();
    // The commit comes first, so that cancelling the window later undoes only what follows this
    // point.
    m_logica.IniciarTransacao();
    // Tested before MudarAcao below, while the action still tells a first save from a later one.
    if (Acao() == EnAcao::Inclusao) {
        HabilitarSeries(true);
        ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
    }
    MudarAcao(EnAcao::Alteracao);
    // From here the record counts as existing, so course and student are locked just as
    // EntidadeParaControles locks them for an alteration.
    ui->EdtCurso->setEnabled(false);
    ui->EdtAluno->setEnabled(false);
    ui->BtnLocalizarCurso->setEnabled(false);
    ui->BtnLocalizarAluno->setEnabled(false);
    return true;
}

// ----- printing -----

bool TUICadastroHistoricos::ValidarImpressao()
{
    // Each refusal shows its message, then brings up the page with the problem, so that the field
    // can take the focus.
    if (ui->EdtNomeAluno->text().trimmed().isEmpty()) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Nome do aluno que será impresso no histórico."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
        ui->EdtNomeAluno->setFocus();
        return false;
    }
    // Checks only that a date was given; SairDataImpressao checks the date itself when the field
    // is left.
    if (ControlesHistoricos::DataEmBranco(ui->MskDataImpressao->text())) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Data de impressão do histórico."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
        ui->MskDataImpressao->setFocus();
        return false;
    }
    // Two entries ticked for print with the same order stop it. The record's first-series choice
    // is passed along, so it must already be up to date, which the save before this call sees to.
    if (m_historico.ListaSeriesHistorico()->PossuiOrdemRepetida(nullptr, m_historico.ExibirPrimeiraSerie())) {
        TMensagem::Aviso(QStringLiteral("Não é possível imprimir o histórico, pois existe mais de uma série selecionada "
                                        "com a mesma ordem."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
        return false;
    }
    return true;
}

void TUICadastroHistoricos::ImprimirHistorico()
{
    // Lives until the method returns, by whichever path.
    ControlesHistoricos::TAmpulheta ampulheta;
    // A record without a code was never saved, so there is nothing stored to print yet.
    if (m_historico.CodigoHistorico() <= 0) {
        TMensagem::Informacao(QStringLiteral("É necessário salvar o histórico antes de imprimí-lo."));
        ui->BtnSalvar->setFocus();
        return;
    }
    // A view saves nothing; otherwise only what was saved is printed.
    if (Visualizacao()) {
        // A view does not go through ControlesParaEntidade, which sets the print series otherwise.
        // Without a course this is skipped, and the model test below ends the print.
        if (m_curso)
            DefinirSerieImpressao();
    } else if (!Salvar(false)) {
        return;
    }
    if (!ValidarImpressao())
        return;
    // The missing course is tested first because the model is read through it.
    if (!m_curso || m_curso->ModeloHistorico() == EnModeloHistorico::SemModeloHistorico) {
        TMensagem::Aviso(QStringLiteral("O modelo de histórico não foi informado para o curso do histórico. Informe o "
                                        "modelo de histórico no cadastro do curso."));
        return;
    }
    // Looks for the transfer document of the same school, student, course and year, to go along
    // with the record.
    const int codigoTransferencia =
        m_logica.RecuperarCodigoHistorico(m_historico.CodigoEscola(), m_codigoAluno, m_curso->Codigo(),
                                          EnTipoHistorico::TipoDocTransferencia, m_historico.Ano());
    // Owned here, while impressao carries only plain pointers, so it must live until
    // ImprimirHistorico returns.
    const std::unique_ptr<THistorico> transferencia = m_logica.RecuperarHistorico(codigoTransferencia, true);
    TLGHistoricos::TImpressao impressao;
    impressao.Historico = &m_historico;
    impressao.Transferencia = transferencia.get();
    impressao.Tipo = EnTipoHistorico::TipoDocHistorico;
    impressao.CodigoSerie = m_codigoSerieImpressao;
    impressao.Escola = m_escola.get();
    impressao.Aluno = m_aluno.get();
    // Read from the field, since the print date is not part of the record.
    impressao.DataImpressao = ui->MskDataImpressao->text().trimmed();
    impressao.Modelo = m_curso->ModeloHistorico();
    m_logica.ImprimirHistorico(impressao);
    // The print's log line is kept even when the window ends cancelled: the
    // unit holds nothing else now (a view saves nothing, an edit was just
    // saved), so it starts again from here, as after a save.
    m_logica.ConfirmarTransacao();
    m_logica.IniciarTransacao();
}
