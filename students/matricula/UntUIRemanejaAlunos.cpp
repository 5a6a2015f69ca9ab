/*
 * Moves checked students from one class to another class of the same school, either in the same
 * series or in the course's flow-correction series. The first display loads the series, course,
 * destinations and open students; choosing a destination sets the target class and, where it
 * applies, the correction series. Pressing OK checks the form and then each student before any
 * write. Each student then goes through links, grades, results, the old class's situation and
 * movements, with history and final minutes added only for the correction series. All students
 * share one savepoint, so the pass succeeds or fails as a whole.
 */
#include "UntUIRemanejaAlunos.h"

#include "ClsAluno.h"
#include "ClsAlunoAta.h"
#include "ClsCurso.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "UntExcecoes.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGNotasAlunos.h"
#include "UntLGTurmas.h"
#include "UntListaCandidatos.h"
#include "ui_UntUIRemanejaAlunos.h"

#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

namespace {
// The result items of the pop-up, in the order shown.
struct TItemResultado {
    // Becomes the object name of the menu action; the text the user sees comes from the result
    // itself.
    const char* Nome;
    EnResultado::Valores Resultado;
};
constexpr TItemResultado kItensResultado[] = {
    {"PmiCursando", EnResultado::Cursando},   {"PmiAprovado", EnResultado::Aprovado},
    {"PmiPromovido", EnResultado::Promovido}, {"PmiReprovado", EnResultado::Reprovado},
    {"PmiRetido", EnResultado::Retido},       {"PmiEvadido", EnResultado::Evadido},
    {"PmiDesistente", EnResultado::Desistente}, {"PmiTransferido", EnResultado::Transferido},
};

void ErroVinculo(const QString& n)
{
    TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("vincular o aluno ") + n + QStringLiteral(" na turma"),
                                                   QString()));
}
}  // namespace

// A checked row, its student and the student's last movement at the school.
struct TUIRemanejaAlunos::TLinha {
    // Points at a row that belongs to the tree, so a TLinha must not outlive the list's items.
    QTreeWidgetItem* Item = nullptr;
    // Owned by the line and changed during the move: VincularDestino gives it the new class code,
    // which the later steps then carry.
    std::unique_ptr<TAluno> Aluno;
};

TUIRemanejaAlunos::TUIRemanejaAlunos(TLGAlunos& alunos, TLGTurmas& turmas, const TTurmaRegular& turma, QWidget* pai)
    : TUIJanelaLote(pai), m_ui(std::make_unique<Ui::TUIRemanejaAlunos>()), m_alunos(alunos), m_turmas(turmas),
      m_turma(turma)
{
    m_ui->setupUi(this);
    ControlUtils::DefinirMascara(m_ui->MskData, Mascaras::Data());
    // The result submenu goes into the pop-up that InstalarPopup returns, so that call has to come
    // first.
    InstalarResultados(ListaCandidatos::InstalarPopup(m_ui->LstAlunos));
    Conectar(m_ui->BtnOk, &QPushButton::clicked, QStringLiteral("realizar o remanejamento"), [this] { BtnOkClick(); });
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Conectar(m_ui->CboTurmaRemanejada, &QComboBox::activated, QStringLiteral("selecionar a turma"),
             [this] { CboTurmaRemanejadaSelect(); });
    ConectarSaida(m_ui->MskData, QStringLiteral("verificar a data"), [this] { MskDataExit(); });
}

TUIRemanejaAlunos::~TUIRemanejaAlunos() = default;

// Builds the submenu while the course is still unknown, so the actions start with the general
// result names. PrimeiraExibicao renames and hides them later through m_itensResultado.
void TUIRemanejaAlunos::InstalarResultados(QMenu* menu)
{
    QMenu* resultados = new QMenu(QStringLiteral("Selecionar alunos com resultado"), menu);
    resultados->setObjectName(QStringLiteral("PmiSelecionarResultado"));
    // Places the submenu ahead of the first action. If the menu has no actions, value(0) gives a
    // null pointer and Qt appends instead.
    menu->insertMenu(menu->actions().value(0), resultados);
    for (const TItemResultado& item : kItensResultado) {
        QAction* acao = resultados->addAction(EnResultado::ToStr(item.Resultado));
        acao->setObjectName(QString::fromLatin1(item.Nome));
        const int resultado = item.Resultado;
        connect(acao, &QAction::triggered, this, [this, resultado] { MarcarResultado(resultado); });
        m_itensResultado.emplace_back(resultado, acao);
    }
}

// Gives the course's own wording for a result, falling back to the general name when there is no
// course or the course defines none. The rows and the menu both use it, which is what lets
// MarcarResultado match them by text.
QString TUIRemanejaAlunos::DescricaoResultado(int resultado) const
{
    const QString nome = EnResultado::ToStr(EnResultado::Valores(resultado));
    if (!m_curso || m_curso->Codigo() <= 0)
        return nome;
    const QString descricao = m_turmas.DescricaoResultadoCurso(m_curso->Codigo(), nome);
    return descricao.isEmpty() ? nome : descricao;
}

// Adds the rows of the result to the selection, leaving the others as they are.
void TUIRemanejaAlunos::MarcarResultado(int resultado)
{
    const QString descricao = DescricaoResultado(resultado);
    for (int i = 0; i < m_ui->LstAlunos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = m_ui->LstAlunos->topLevelItem(i);
        // The match is on the displayed text of column 3, not on the result code. If a course
        // words two results alike, choosing either one checks the rows of both.
        if (linha->text(3) == descricao)
            linha->setCheckState(0, Qt::Checked);
    }
}

// The order matters: the series gives the course code, the course gives the result wording, and
// both the menu and the rows need that wording. Filling the rows before loading m_curso would
// leave them with general names that no longer match the menu.
void TUIRemanejaAlunos::PrimeiraExibicao()
{
    m_ui->EdtEscola->setText(m_turma.NomeEscola());
    m_ui->EdtCurso->setText(m_turma.NomeCurso());
    m_ui->EdtSerie->setText(m_turma.NomeSerie());
    m_ui->EdtTurma->setText(m_turma.Nome());
    m_serie = m_turmas.RecuperarSerie(m_turma.CodigoSerie());
    // A series that cannot be read counts as no course, and m_curso then stays null.
    const int codigoCurso = m_serie ? m_serie->CodigoCurso() : 0;
    m_curso = codigoCurso > 0 ? m_turmas.RecuperarCurso(codigoCurso) : nullptr;
    for (auto& [resultado, acao] : m_itensResultado) {
        acao->setText(DescricaoResultado(resultado));
        // Without a course, Desistente is the only result left in the menu.
        acao->setVisible(codigoCurso > 0 || resultado == EnResultado::Desistente);
    }
    QStringList destinos =
        m_turmas.ListarNomesTurmasAbertas(m_turma.CodigoEscola(), codigoCurso, m_turma.Codigo(), m_turma.CodigoSerie());
    destinos.sort();
    m_ui->CboTurmaRemanejada->addItems(destinos);
    // Leaves the choice open so that the operator has to pick a class. The handler is tied to
    // activated, which Qt emits only for a user's choice, so filling the box does not run it.
    m_ui->CboTurmaRemanejada->setCurrentIndex(-1);

    const std::unique_ptr<TListaAlunos> alunos = m_alunos.RecuperarAlunosMatriculadosTurma(m_turma.Codigo());
    // A null list is treated as an empty class.
    for (int i = 0; alunos && i < alunos->Quantidade(); ++i) {
        const TAluno* aluno = alunos->Item(i);
        // Students whose situation is no longer open are left out, so they can be neither checked
        // nor moved.
        if (aluno->Situacao() != EnSituacaoAluno::AlunoEmAberto)
            continue;
        // A student without a class link gets an undefined date, shown as a blank cell.
        const TData matricula = aluno->AlunoTurma() ? aluno->AlunoTurma()->DataMatricula() : TData();
        ListaCandidatos::NovaLinha(m_ui->LstAlunos,
                                   {QString::number(aluno->CodigoAluno()), aluno->NomeExibicao(),
                                    matricula.Definida() ? matricula.Formatar() : QString(),
                                    DescricaoResultado(aluno->ResultadoFinal())},
                                   aluno->CodigoAluno());
    }
    ListaCandidatos::AjustarColunas(m_ui->LstAlunos);
    m_ui->MskData->setFocus();
}

// Turns the chosen name into a class, looking first in the current series and then in the course's
// flow-correction series. Which lookup succeeds decides more than the class: a set m_serieCorrecao
// changes the grades and results steps and adds the history and minutes steps.
void TUIRemanejaAlunos::CboTurmaRemanejadaSelect()
{
    // Both are cleared first, so a correction series left from an earlier choice cannot affect a
    // move within the same series.
    m_serieCorrecao = nullptr;
    m_destino.reset();
    const QString nome = m_ui->CboTurmaRemanejada->currentText();
    if (nome.isEmpty())
        return;
    int codigo = m_turmas.RecuperarCodigoTurma(m_turma.CodigoEscola(), m_turma.CodigoSerie(), nome);
    // Reached only when the current series has no class of that name. The series found belongs to
    // the list held by m_curso.
    if (codigo <= 0 && m_curso && m_curso->ListaSeries()) {
        m_serieCorrecao = m_curso->ListaSeries()->SerieCorrecaoFluxo();
        if (m_serieCorrecao)
            codigo = m_turmas.RecuperarCodigoTurma(m_turma.CodigoEscola(), m_serieCorrecao->CodigoSerie(), nome);
    }
    // If neither series has the class, m_destino stays null and Verificar reports the class as
    // mandatory.
    if (codigo > 0)
        m_destino = m_turmas.RecuperarTurma(codigo);
}

// Accepts a blank date on leaving the field and rejects only a filled one that is not a date.
// Verificar calls it again to clear and report a bad date when OK is pressed.
void TUIRemanejaAlunos::MskDataExit()
{
    if (ListaCandidatos::DataEmBranco(m_ui->MskData) || ListaCandidatos::Data(m_ui->MskData).Definida())
        return;
    m_ui->MskData->clear();
    ControlUtils::ExibirMensagemFocar(
        MensagemCampoInvalida(QStringLiteral("Data")),
        m_ui->MskData, 2);
}

// ----- OK -----

void TUIRemanejaAlunos::BtnOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaurar = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!Verificar())
        return;
    // Students are loaded again on each press. A failed pass may have changed the class code or
    // grades of its objects in memory, so they are not reused.
    std::vector<TLinha> linhas;
    for (QTreeWidgetItem* item : ListaCandidatos::Marcadas(m_ui->LstAlunos)) {
        TLinha linha;
        linha.Item = item;
        linha.Aluno = m_alunos.RecuperarAluno(ListaCandidatos::Codigo(item));
        linhas.push_back(std::move(linha));
    }
    // Needs all lines loaded, and finishes before Remanejar makes its first write.
    if (!VerificarLinhas(linhas))
        return;
    // Prevents a second press during the move; the guard enables the button again on success and
    // failure alike.
    m_ui->BtnOk->setEnabled(false);
    const auto habilitar = qScopeGuard([this] { m_ui->BtnOk->setEnabled(true); });
    if (Remanejar(linhas))
        accept();
}

// Checks the form itself: date, destination, selection, then places. Later steps dereference
// m_destino without testing it, so they may run only after this returns true.
bool TUIRemanejaAlunos::Verificar()
{
    if (m_ui->MskData->isEnabled() && ListaCandidatos::DataEmBranco(m_ui->MskData)) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Data")), m_ui->MskData, 3);
        return false;
    }
    if (!ListaCandidatos::Data(m_ui->MskData).Definida()) {
        MskDataExit();
        return false;
    }
    if (!m_destino) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Turma")), m_ui->CboTurmaRemanejada, 3);
        return false;
    }
    const int marcadas = int(ListaCandidatos::Marcadas(m_ui->LstAlunos).size());
    if (marcadas == 0) {
        ControlUtils::ExibirMensagemFocar(
            QStringLiteral("Não é possível realizar o remanejamento, pois nenhum aluno foi selecionado."),
            m_ui->LstAlunos, 3);
        return false;
    }
    const int vagas = m_turmas.CalcularVagasDisponiveis(m_destino.get(), 1);
    // A shortage of places is a question, not a refusal: 4 checked students and 2 free places ask
    // for confirmation. The no-limit marker is excluded before the comparison because it is not a
    // real count.
    if (vagas != TLGTurmas::kSemLimiteVagas && vagas < marcadas &&
        !TMensagem::Confirmacao(ListaCandidatos::PerguntaVagas(marcadas, vagas, true))) {
        m_ui->BtnCancelar->setFocus();
        return false;
    }
    return true;
}

// The checks of each student, all of them before the first write.
bool TUIRemanejaAlunos::VerificarLinhas(std::vector<TLinha>& linhas)
{
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    for (const TLinha& linha : linhas) {
        const TAluno& aluno = *linha.Aluno;
        const QString n = QStringLiteral(": '%1'").arg(aluno.NomeExibicao());
        // Only students flagged as enrolled in a complementary activity are compared, using the
        // start and end times of the destination class. One conflict stops the whole batch.
        if (aluno.MatriculadoComp() == EnTipoBooleano::BooleanoSim &&
            m_alunos
                .ConflitoHorarioTurmasComp(aluno.CodigoAluno(), m_destino->HoraInicial(), m_destino->MinutoInicial(),
                                           m_destino->HoraFinal(), m_destino->MinutoFinal())
                .Conflita) {
            ControlUtils::ExibirMensagemFocar(
                QStringLiteral("O aluno%1 está matriculado em turma de atividade complementar no mesmo horário da "
                               "turma selecionada. Infome outra turma em horário diferente ao que o aluno está "
                               "matriculado nas demais.")
                    .arg(n),
                m_ui->CboTurmaRemanejada, 2);
            return false;
        }
        const auto ultimo = m_alunos.RecuperarUltimoMovimentoEscola(aluno.CodigoAluno(), m_turma.CodigoEscola());
        // The new date must be strictly later than the last movement at this school. If that was
        // on 10 March, 10 March is refused and 11 March passes. A student with no movement, or
        // with an undated one, is not limited.
        if (ultimo && ultimo->DataMovimento().Definida() && !(data > ultimo->DataMovimento())) {
            ControlUtils::ExibirMensagemFocar(
                QStringLiteral("A data informada deve ser %1 do que %2.")
                    .arg(QStringLiteral("maior"), QStringLiteral("a data da última movimentação: ") +
                                                      ultimo->DataMovimento().Formatar() + QStringLiteral(" do aluno") +
                                                      n + QStringLiteral(" na escola")),
                m_ui->MskData, 2);
            return false;
        }
    }
    return true;
}

// ----- moving -----

bool TUIRemanejaAlunos::Remanejar(std::vector<TLinha>& linhas)
{
    m_codigos.clear();
    // A savepoint inside the window's unit of work: a failed pass undoes
    // every student it moved, so the next OK starts from the same state.
    TTransacaoLogica passo(QStringLiteral("RemanejarAlunosPasso"));
    for (TLinha& linha : linhas) {
        // Returning here destroys the savepoint unconfirmed, which also takes back the students
        // moved earlier in the loop; their codes are cleared for the same reason.
        if (!RemanejarAluno(linha)) {
            m_codigos.clear();
            return false;
        }
        m_codigos.append(QString::number(linha.Aluno->CodigoAluno()));
    }
    // The log entry adds both class numbers after the student codes and is made before Confirmar,
    // so it belongs to the same pass.
    ListaCandidatos::RegistrarCodigos(
        m_codigos, QStringLiteral("REMANEJAMENTO DOS ALUNOS N° "), QStringLiteral("REMANEJAMENTO DO ALUNO N° "),
        QStringLiteral(" DA TURMA N° %1 PARA A TURMA N° %2").arg(m_turma.Codigo()).arg(m_destino->Codigo()));
    passo.Confirmar();
    return true;
}

// Carries out the whole move of one student, stopping at the first step that fails. It undoes
// nothing itself and depends on the savepoint opened by Remanejar, so it must not be called
// outside one.
bool TUIRemanejaAlunos::RemanejarAluno(TLinha& linha)
{
    TAluno& aluno = *linha.Aluno;
    const QString nome = QStringLiteral("'%1'").arg(aluno.NomeExibicao());
    const QString n = QStringLiteral(": ") + nome;
    // Comes first because the later steps expect the student to be in the destination class
    // already, both in storage and in the object.
    if (!VincularDestino(aluno, n))
        return false;

    TLGNotasAlunos notas;
    // Grades and sub-grades are loaded into the student before AjustarNotasNovaTurma, since the
    // adjustment and the results calculation both work on that object.
    notas.RecuperarNotas(aluno);
    notas.RecuperarSubNotas(aluno);
    // m_serieCorrecao is null for a move within the same series, while m_serie is dereferenced and
    // must have been loaded.
    if (!notas.AjustarNotasNovaTurma(aluno, m_turma.Codigo(), n, m_serieCorrecao, *m_serie, m_destino->Codigo()))
        return false;
    // The school year is taken from the class being left, but the results are calculated for the
    // destination class and for the series the student ends up in.
    const TPeriodoAno& ano = m_turmas.RecuperarPeriodoAnoTurma(m_turma.Codigo());
    if (!notas.CalcularResultadosAluno(
            aluno, m_destino->Codigo(),
            QStringLiteral("salvar as médias do aluno %1 em disciplina(s) não existente(s) da turma remanejada").arg(nome),
            QStringLiteral("a(s) média(s) do aluno %1 em disciplina(s) não existente(s) da turma anterior").arg(nome), ano,
            m_serieCorrecao ? *m_serieCorrecao : *m_serie))
        return false;
    // The old class's situation follows its remaining students.
    if (m_turmas.ContarAlunosTurma(m_turma.Codigo()) > 0 && !m_turmas.FinalizarTurma(m_turma.Codigo())) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("finalizar a turma"), QString()));
        return false;
    }
    if (!RegistrarMovimentos(aluno, nome))
        return false;
    if (m_serieCorrecao && !AtualizarHistorico(aluno))
        return false;
    // A move within the same series ends here with success; only a change to the correction series
    // also needs an entry in the old class's minutes.
    return !m_serieCorrecao || IncluirNaAta(aluno);
}

// Writes two dated links, an exit from the old class as remanejado and an arrival in the new one
// as matriculado, and then points the student at the new class.
bool TUIRemanejaAlunos::VincularDestino(TAluno& aluno, const QString& n)
{
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    // Loads the link to the old class into the student. The exit record below copies its order and
    // transfer flag, so this must precede those reads.
    m_alunos.RecuperarAlunoTurma(aluno, m_turma.Codigo());
    TAlunoTurma saida;
    saida.SetCodigoAluno(aluno.CodigoAluno());
    saida.SetCodigoTurma(m_turma.Codigo());
    saida.SetOrdemTurma(aluno.AlunoTurma()->OrdemTurma());
    saida.SetRecebidoTransferencia(aluno.AlunoTurma()->RecebidoTransferencia());
    saida.SetMovimento(EnMovimentacaoAluno::MovimentoRemanejado);
    saida.SetDataMovimento(data);
    TAlunoTurma chegada;
    chegada.SetCodigoAluno(aluno.CodigoAluno());
    chegada.SetCodigoTurma(m_destino->Codigo());
    chegada.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    chegada.SetDataMovimento(data);
    // The tests short-circuit, so a failed write skips the ones after it. Writes already made are
    // left to the caller's savepoint.
    if (!m_alunos.PersistirAlunoTurma(saida) || !m_alunos.PersistirAlunoTurma(chegada) ||
        !m_alunos.AtualizarCodigoTurma(aluno.CodigoAluno(), m_destino->Codigo())) {
        ErroVinculo(n);
        return false;
    }
    // Changed only after all three writes succeed, keeping the object in step with what was
    // stored.
    aluno.SetCodigoTurma(m_destino->Codigo());
    return true;
}

// Records the move as a pair of movements with the same date and school: the exit under the old
// class, then the enrolment under the new one. Both have to be saved for the step to succeed.
bool TUIRemanejaAlunos::RegistrarMovimentos(const TAluno& aluno, const QString& nome)
{
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    // The %1 takes the operation that failed, so the exit and the entry share one sentence.
    const QString falha = QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a Movimentação.");
    TMovimentacaoAluno saida;
    saida.SetCodigoAluno(aluno.CodigoAluno());
    saida.SetCodigoEscola(m_turma.CodigoEscola());
    saida.SetCodigoTurmaRegular(m_turma.Codigo());
    saida.SetData(data);
    saida.SetMovimento(EnMovimentacaoAluno::MovimentoRemanejado);
    // Both names go into a single arg call, so a % sign inside the first class name is not taken
    // as a placeholder for the second.
    saida.SetDescricao(QStringLiteral("Remanejado da turma %1 para turma %2.").arg(m_turma.Nome(), m_destino->Nome()));
    if (!m_turmas.PersistirMovimentacao(saida)) {
        TMensagem::Aviso(falha.arg(QStringLiteral("realizar a operação de remanejamento para o aluno: ") + nome));
        return false;
    }
    TMovimentacaoAluno entrada;
    entrada.SetCodigoAluno(aluno.CodigoAluno());
    entrada.SetCodigoEscola(m_turma.CodigoEscola());
    entrada.SetCodigoTurmaRegular(m_destino->Codigo());
    entrada.SetData(data);
    entrada.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    // The description names the series the student enters, which is the correction series when
    // there is one and the current series otherwise.
    entrada.SetDescricao(TLGAlunos::DescricaoMatricula(m_turma.NomeEscola(), m_turma.NomeCurso(),
                                                       EnMovimentacaoAluno::MovimentoMatriculado, m_destino->Nome(),
                                                       m_serieCorrecao ? m_serieCorrecao->Nome() : m_serie->Nome()));
    if (!m_turmas.PersistirMovimentacao(entrada)) {
        TMensagem::Aviso(falha.arg(QStringLiteral("realizar a operação de matrícula para o aluno: ") + nome));
        return false;
    }
    return true;
}

// The year's entry moves from the old series to the correction-of-flow one.
bool TUIRemanejaAlunos::AtualizarHistorico(const TAluno& aluno)
{
    // A course that keeps no histories has nothing to update. This counts as success, because
    // false would cancel the whole pass.
    if (!m_curso || !m_curso->GeraHistoricos())
        return true;
    TGeradorHistoricos gerador;
    const QString ano = m_turmas.RecuperarPeriodoAnoTurma(m_turma.Codigo()).AnoLetivo();
    // The old entry is removed first, and the new one is generated only if that worked. The new
    // entry is for the correction series but also receives the order code of the series being
    // left.
    return gerador.ExcluirSerieHistoricoCursando(aluno.CodigoAluno(), m_curso->Codigo(), ano, m_serie->CodigoSerie()) &&
           gerador.GerarSerieHistorico(m_turma.CodigoEscola(), aluno.CodigoAluno(), EnResultado::Cursando, QString(),
                                       aluno.NomeExibicao(), *m_serieCorrecao, m_serie->CodigoOrdem(),
                                       m_destino->Codigo(), m_curso->Codigo());
}

// The student leaves the old class's final minutes as REMANEJADO.
bool TUIRemanejaAlunos::IncluirNaAta(const TAluno& aluno)
{
    // Uses the minutes logic that is already running, if there is one. An instance created here is
    // released on each way out, while one that already existed is left for whoever else uses it.
    TLGAtas* atas = TLGAtas::Instancia();
    const bool criou = !atas;
    if (criou)
        atas = TLGAtas::Criar();
    const auto liberar = qScopeGuard([criou] {
        if (criou)
            TLGAtas::Liberar();
    });
    // Reuses the class's minutes when they exist and creates them otherwise; a code of zero or
    // less after both attempts is a failure.
    int codigoAta = atas->RecuperarCodigoAtaTurma(m_turma.Codigo());
    if (codigoAta <= 0)
        codigoAta = atas->CriarAtaPorTurma(m_turma.Codigo());
    if (codigoAta <= 0) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("gerar a ata da turma"), QString()));
        return false;
    }
    // Looks for a line the student already has in these minutes, so that it is updated rather than
    // added a second time. Only a new line is marked as an inclusion. The line is declared after
    // the release guard and is therefore destroyed before the logic is released.
    const int codigoLinha = atas->RecuperarCodigoAlunoAta(aluno.CodigoAluno(), codigoAta);
    std::unique_ptr<TAlunoAta> linha = codigoLinha > 0 ? atas->RecuperarAlunoAta(codigoLinha) : nullptr;
    if (!linha) {
        linha = std::make_unique<TAlunoAta>();
        linha->SetAcoes(EnAcoes{EnAcao::Inclusao});
    }
    linha->SetCodigoAluno(aluno.CodigoAluno());
    linha->SetCodigoAta(codigoAta);
    linha->SetNomeAluno(aluno.NomeExibicao());
    linha->SetTotalFalta(QString::number(aluno.TotalFalta()));
    linha->SetResultadoFinal(EnResultado::Remanejado);
    linha->SetDescricaoResultado(QStringLiteral("REMANEJADO"));
    linha->SetDataSaida(ListaCandidatos::Data(m_ui->MskData));
    linha->SetEscolaOrigem(QString());
    linha->SetEscolaDestino(QString());
    // Dereferenced without a test, so this method may be called only when a correction series is
    // set, as RemanejarAluno ensures.
    linha->SetSerieAvanco(m_serieCorrecao->Nome());
    if (!atas->PersistirAlunoAta(*linha)) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("registrar o aluno na ata da turma"), QString()));
        return false;
    }
    return true;
}
