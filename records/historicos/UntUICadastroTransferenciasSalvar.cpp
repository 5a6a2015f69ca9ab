// The transfer window's save and print: the grid's check, the entry and its
// rows taken from the grid, the save in its steps (the transfer, its entry,
// the grades of a student still in the class) stopping at the first that
// fails, and the print of what was saved.
#include "UntUICadastroTransferencias.h"

#include "ClsAluno.h"
#include "ClsAreaDisciplinar.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "NxqMorUtils.h"
#include "UntControlesHistoricos.h"
#include "UntLGHistoricos.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeriesHistorico.h"
#include "UntSeriesTransferencia.h"

#include "ui_UntUICadastroTransferencias.h"

using namespace GradeTransferencia;

// ----- the checks -----

TUICadastro::TPasso TUICadastroTransferencias::PassoGrade()
{
    // The cells are compared while the step is being built, and the step returned only reports the
    // result. It must therefore be built anew for each check. Absences equal to the lessons pass:
    // 10 against 10 is accepted, 10 against 11 is not.
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r)
        for (int k = 1; k <= m_nomesPeriodos.size(); ++k) {
            const int aulas = NumeroInicial(Celula(r, ColunaAulas(k)));
            const int faltas = NumeroInicial(Celula(r, ColunaFaltas(k)));
            if (aulas >= faltas)
                continue;
            // The cell is made current when the step is run.
            return {[this, r, k] {
                        // The row and period are captured by value because this runs after the
                        // loops have ended. Only the first offending cell, searched row by row, is
                        // reported.
                        ui->SgrdNotas->setCurrentCell(r, ColunaAulas(k));
                        return true;
                    },
                    QStringLiteral("O número de %1: %2 da disciplina %3 é menor do o número de faltas %4.")
                        .arg(m_regras.ModuloI ? QStringLiteral("dias") : QStringLiteral("aulas"))
                        .arg(aulas)
                        .arg(Celula(r, 0))
                        .arg(faltas),
                    ui->SgrdNotas, 2};
        }
    // With nothing to report, an empty step takes the check's place in the list.
    return {};
}

QList<TUICadastro::TPasso> TUICadastroTransferencias::PassosValidacao()
{
    // PassoGrade is called as this list is built, even without an entry. The grid then has no
    // rows, so its loops find nothing.
    return {
        // A transfer without its entry has nothing to save: Salvar closes
        // the window as Fechar does.
        {[this] {
             // Returning true after closing the window also stops the save, which matters because
             // ControlesParaEntidade and Persistir dereference m_serie without a test.
             if (!m_serie)
                 reject();
             return !m_serie;
         },
         QString(), nullptr},
        PassoGrade(),
    };
}

// ----- the entry taken from the grid -----

void TUICadastroTransferencias::ControlesParaEntidade()
{
    // The totals below are read from the labels, so the labels are brought up to date with the
    // grid first.
    CalcularTotais();
    m_transferencia.SetNomeSolicitante(ui->EdtNomeSolicitante->text().trimmed());
    m_transferencia.SetMotivoTransferencia(ui->EdtMotivo->text().trimmed());
    m_transferencia.SetFundamentacaoLegalCurso(ui->EdtComplemento->text().trimmed());
    m_transferencia.SetExibirPrimeiraSerie(ui->ChkExibir1Serie->isChecked());
    m_transferencia.SetCriteriosAvaliacao(ui->MemCriteriosAvaliacao->toPlainText().trimmed());
    m_transferencia.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    const QString aulas = ui->LblTotalAulasDadas->text();
    // Without a course series the lessons per day count as 0, which leads to the plain branch
    // below.
    const double aulasDia = m_serieCurso ? m_serieCurso->AulasDia() : 0;
    if (m_serieCurso && m_serieCurso->Modulo() == TiposEnumerados::ModuloI && aulasDia > 0) {
        m_serie->SetDiasLetivos(aulas);
        m_serie->SetTotalCargaHoraria(QString::number(qint64(NumeroInicial(aulas) * aulasDia)));
    } else {
        m_serie->SetTotalCargaHoraria(aulas);
    }
    m_serie->SetTotalFalta(ui->LblTotalFaltas->text());
    m_serie->SetAcoes(EnAcoes{EnAcao::Alteracao});
    // Comes last, once the entry's own fields are set, and carries the cells into its discipline
    // rows.
    AtualizarDisciplinas();
}

// Goes through each discipline and period of the grid and updates the stored row, adds a new one
// or leaves the pair alone. The position in Ordens plus one gives the grid group, as in the
// loading.
void TUICadastroTransferencias::AtualizarDisciplinas()
{
    TListaDisciplinasHistorico* linhas = m_serie->ListaDisciplinasHistorico();
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r) {
        const QString nome = Celula(r, 0);
        for (int i = 0; i < m_regras.Ordens.size(); ++i) {
            const int k = i + 1;
            const int ordem = m_regras.Ordens.at(i);
            const QString nota = Celula(r, ColunaNota(k));
            const QString aulas = Celula(r, ColunaAulas(k));
            const QString faltas = Celula(r, ColunaFaltas(k));
            // A row is marked as changed only if one of its three texts differs. Clearing all the
            // cells of a stored row saves it with empty texts and does not remove it.
            if (TDisciplinaHistorico* linha = linhas->PorNomeEOrdem(nome, ordem)) {
                if (linha->Nota() != nota || linha->CargaHoraria() != aulas || linha->Falta() != faltas) {
                    linha->SetNota(nota);
                    linha->SetCargaHoraria(aulas);
                    linha->SetFalta(faltas);
                    linha->SetAcoes(EnAcoes{EnAcao::Alteracao});
                }
                continue;
            }
            // A blank group with no stored row stays without one, so periods not yet taught add
            // nothing to the entry.
            if (nota.isEmpty() && aulas.isEmpty() && faltas.isEmpty())
                continue;
            // Without a course series or a matching period the row is still added, but its period
            // name and average are left empty.
            const TPeriodoLetivo* periodo =
                m_serieCurso ? m_serieCurso->ListaPeriodosLetivos()->PeriodoPorOrdem(ordem) : nullptr;
            const TDisciplina* disciplina = m_regras.Disciplina(nome);
            // The area is looked up only for a discipline known to the rules, with an area code of
            // 1 or more, in a loaded course. Otherwise both area texts stay empty.
            const TAreaDisciplinar* area = disciplina && disciplina->CodigoAreaDisciplina() >= 1 && m_curso
                                               ? m_curso->AreaDisciplinarPorCodigo(disciplina->CodigoAreaDisciplina())
                                               : nullptr;
            auto nova = std::make_unique<TDisciplinaHistorico>();
            nova->SetCodigoSerieHistorico(m_serie->CodigoSerieHistorico());
            nova->SetOrdemPeriodo(ordem);
            nova->SetNomeDisciplinaHistorico(nome);
            nova->SetNomePeriodo(periodo ? periodo->Nome() : QString());
            nova->SetMediaPeriodo(periodo ? MorUtils::FormatarNumero(m_regras.CasasDecimais, periodo->Media()) : QString());
            nova->SetNota(nota);
            nova->SetCargaHoraria(aulas);
            nova->SetFalta(faltas);
            // A row created here has no result of its own yet, so it starts as Cursando.
            nova->SetResultadoFinal(EnResultado::ToStr(EnResultado::Cursando));
            nova->SetNomeAreaConhecimento(area ? area->NomeAreaConhecimento() : QString());
            nova->SetNomeItemAreaConhecimento(area ? area->NomeItemAreaConhecimento() : QString());
            nova->SetAcoes(EnAcoes{EnAcao::Inclusao});
            // The list takes ownership of the new row. The loops run over the grid and the orders,
            // so the list may grow during them.
            linhas->Adiciona(std::move(nova));
        }
    }
}

// ----- the save -----

// Stops at the first step that fails: nothing after it runs, and the
// window's unit (undone unless the window ends with OK) keeps nothing.
bool TUICadastroTransferencias::Persistir()
{
    // Clears what an earlier attempt left, or a failure that tells its own message would bring up
    // the old step's name as well.
    m_passoFalho.clear();
    if (!m_logica.PersistirHistorico(EnAcao::Alteracao, m_transferencia)) {
        m_passoFalho = QStringLiteral("alterar a transferência");
        return false;
    }
    // A missing series logic object counts as a failure of this step, with the same message as a
    // refused save.
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    if (!series
        || !series->PersistirSerie(EnAcao::Alteracao, m_transferencia.Tipo(), *m_serie, m_regras.CasasDecimais)) {
        m_passoFalho = QStringLiteral("alterar o total de dias letivos/aulas dadas da transferência");
        return false;
    }
    // Both conditions are needed: SalvarNotasAluno dereferences m_serieCurso, and the grades of a
    // student no longer enrolled there must stay as they are. It names its own failed step, so
    // none is set here.
    if (m_matriculado && m_serieCurso && !SalvarNotasAluno())
        return false;
    // The record's own copy of the entry shows what was saved.
    if (TSerieHistorico* primeira = m_transferencia.ListaSeriesHistorico()->Primeiro())
        primeira->Atribuir(m_serie.get());
    return true;
}

void TUICadastroTransferencias::MostrarFalha()
{
    // Stays silent when no step was named, as when the calculation of the results has already
    // shown its error.
    if (!m_passoFalho.isEmpty())
        TMensagem::FalhaAoSalvar(m_passoFalho);
}

// Carries the grid into the student's own grades and then has the results recalculated. It needs
// m_serieCurso and the totals that ControlesParaEntidade has put into m_serie.
bool TUICadastroTransferencias::SalvarNotasAluno()
{
    TLGNotasAlunos notas;
    // The stored grades are loaded first, so the loop can tell a grade to change from one to add.
    notas.RecuperarNotas(*m_aluno);
    m_aluno->SetTotalCargaHoraria(NumeroInicial(m_serie->TotalCargaHoraria()));
    m_aluno->SetTotalFalta(NumeroInicial(m_serie->TotalFalta()));
    TListaNotas* lista = m_aluno->Notas();
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r) {
        // A name the rules cannot match to a discipline of the course is skipped: its row is saved
        // in the transfer only.
        const TDisciplina* disciplina = m_regras.Disciplina(Celula(r, 0));
        if (!disciplina)
            continue;
        for (int i = 0; i < m_regras.Ordens.size(); ++i) {
            // Goes from the period's order to the course's own period, whose code identifies the
            // student's grade. An order the course does not have is passed over.
            const TPeriodoLetivo* periodo = m_serieCurso->ListaPeriodosLetivos()->PeriodoPorOrdem(m_regras.Ordens.at(i));
            if (!periodo)
                continue;
            const QString nota = Celula(r, ColunaNota(i + 1));
            const QString faltas = Celula(r, ColunaFaltas(i + 1));
            TNota* atual = lista->PorDisciplinaPeriodo(periodo->Codigo(), disciplina->Codigo());
            // With neither grade nor absences, an existing record is marked for removal and a
            // missing one is not created. Lessons alone do not keep a record, as they are not part
            // of the student's grade.
            if (nota.isEmpty() && faltas.isEmpty()) {
                if (atual)
                    atual->SetAcao(EnAcoes{EnAcao::Exclusao});
                continue;
            }
            if (!atual) {
                auto novo = std::make_unique<TNota>();
                novo->SetCodigoAluno(m_aluno->CodigoAluno());
                novo->SetCodigoPeriodoLetivo(periodo->Codigo());
                novo->SetCodigoDisciplina(disciplina->Codigo());
                // The list now owns the record, and the pointer it returns is the one filled in
                // below.
                atual = lista->Adiciona(std::move(novo));
            }
            // A period graded by concept keeps the student's concept: only
            // grades by average are written back as numbers.
            if (periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia && !nota.isEmpty()) {
                // A dash in the cell is kept as the number -2 in the student's grade, while other
                // text is passed on as typed.
                const QString numero = nota == QStringLiteral("-") ? QStringLiteral("-2") : nota;
                atual->Aproveitamento()->SetNota(MorUtils::FormatarCasasDecimais(numero, 3));
                atual->Aproveitamento()->SetTipoAvaliacao(periodo->TipoAvaliacao());
                atual->SetSemNota(false);
            }
            // An empty cell becomes -1, which keeps "not informed" apart from a typed 0.
            atual->SetFalta(faltas.isEmpty() ? -1 : NumeroInicial(faltas));
            atual->SetAcao(EnAcoes{EnAcao::Alteracao});
        }
    }
    // The grades must be stored before the results are calculated below, and a failure here ends
    // the save without calculating.
    if (!notas.PersistirListaNotasPorAluno(m_aluno->CodigoAluno(), *lista)) {
        m_passoFalho = QStringLiteral("alterar as notas e faltas do aluno");
        return false;
    }
    // The results' calculation tells its own failure.
    const QString nome = QStringLiteral("\"%1\"").arg(m_aluno->NomeExibicao());
    // Loads the class's period of the year, which the call below takes from notas.PeriodoAno(), so
    // the two must stay in this order.
    notas.RecuperarPeriodoAnoTurma(m_codigoTurma);
    return notas.CalcularResultadosAluno(*m_aluno, m_codigoTurma,
                                         QStringLiteral("salvar as notas e resultados finais do aluno ") + nome,
                                         QStringLiteral("as notas e resultados finais do aluno ") + nome,
                                         notas.PeriodoAno(), *m_serieCurso);
}

// ----- printing -----

void TUICadastroTransferencias::BtnImprimirClick()
{
    ControlesHistoricos::TAmpulheta ampulheta;
    // An entry without a positive code has not been stored yet, so there is nothing to print from.
    if (!m_serie || m_serie->CodigoSerieHistorico() <= 0) {
        TMensagem::Aviso(QStringLiteral("Não é possível imprimir a transferência, pois seus dados estão "
                                        "incompletos."));
        return;
    }
    // A view writes nothing; otherwise only what was saved is printed, and
    // the window stays open.
    if (!Visualizacao() && !Salvar(false))
        return;
    ImprimirTransferencia();
}

// Makes its checks from the cheapest to the dearest and returns false at the first that fails,
// after telling the user why. Only then is the print request put together.
bool TUICadastroTransferencias::ImprimirTransferencia()
{
    const QString data = ui->MskDataImpressao->text().trimmed();
    if (ControlesHistoricos::DataEmBranco(data)) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Data de impressão da transferência."));
        // The page is changed first, so the focus moves to the date field after the user has been
        // shown where it is.
        ui->PgcTransferencia->setCurrentWidget(ui->TabInformacoesAdicionais);
        ui->MskDataImpressao->setFocus();
        return false;
    }
    // Looks for the history document of the same student, school and course. If there is one, its
    // series are printed with the transfer; if not, the transfer serves as the document too.
    const int codigoHistorico =
        m_logica.RecuperarCodigoHistorico(m_transferencia.CodigoEscola(), m_transferencia.CodigoAluno(),
                                          m_transferencia.CodigoCurso(), EnTipoHistorico::TipoDocHistorico, QString());
    const std::unique_ptr<THistorico> historico =
        codigoHistorico > 0 ? m_logica.RecuperarHistorico(codigoHistorico, true) : nullptr;
    // A reference into the object that historico owns, so historico must live until the print call
    // has returned.
    const THistorico& documento = historico ? *historico : m_transferencia;
    // What the layouts will print: two of them in one order's place cannot be.
    const auto impressas = SeriesTransferencia::Impressas(*documento.ListaSeriesHistorico(),
                                                          m_transferencia.ListaSeriesHistorico()->Primeiro(),
                                                          documento.ExibirPrimeiraSerie());
    if (impressas->PossuiOrdemRepetida(nullptr, true)) {
        TMensagem::Aviso(QStringLiteral("Não é possível imprimir a transferência, pois existe mais de uma série "
                                        "selecionada com a mesma ordem no documento de histórico."));
        return false;
    }
    // Besides checking the model, this ensures that m_curso is not null where the model is read
    // below.
    if (!m_curso || m_curso->ModeloHistorico() == EnModeloHistorico::SemModeloHistorico) {
        TMensagem::Aviso(QStringLiteral("O modelo de histórico não foi informado para o curso do histórico. Informe o "
                                        "modelo de histórico no cadastro do curso."));
        return false;
    }
    TLGHistoricos::TImpressao impressao;
    // The request holds plain addresses of the document, transfer, school and student. All of them
    // outlive the call, and the school may be null if it was not found.
    impressao.Historico = &documento;
    impressao.Transferencia = &m_transferencia;
    impressao.Tipo = EnTipoHistorico::TipoDocTransferencia;
    // Chosen while the transfer was loaded; it is 0 when the course offered no series.
    impressao.CodigoSerie = m_codigoSerieImpressao;
    impressao.Escola = m_escola.get();
    impressao.Aluno = m_aluno.get();
    impressao.DataImpressao = data;
    impressao.Modelo = m_curso->ModeloHistorico();
    m_logica.ImprimirHistorico(impressao);
    // A view holds nothing but the print's log line, which it keeps however
    // the window ends; an edit leaves it to the window's OK with the rest.
    if (Visualizacao()) {
        // A new transaction is opened straight after the commit, so the window still has one to
        // end when it closes and a further print works in the same way.
        m_logica.ConfirmarTransacao();
        m_logica.IniciarTransacao();
    }
    return true;
}
