/*
 * Opens the class grade window, lets a period and a discipline be chosen and starts the entry of
 * grades. Inicializar loads what the later steps read, EntidadeParaControles fills the header and
 * the grid, and from there the user goes on through BtnLancarClick or a diary through
 * IniciarDisciplinaDiario. Both make sure m_periodo and m_disciplina are set before they call
 * CarregarNotas, which relies on them. The two lists are then locked, because the rows and the
 * lessons record belong to that one pair. A finished class takes the same path in a viewing mode,
 * carried by the text of BtnLancar.
 */
#include "UntUICadastroNotasTurma.h"

#include "ClsDisciplina.h"
#include "ClsListaAlunos.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoDiario.h"
#include "EnumTurno.h"
#include "IntDiarioNotasTurma.h"
#include "UntLGLancamentosJanelas.h"
#include "UntLGTurmas.h"
#include "ui_UntUICadastroNotasTurma.h"

#include <QIntValidator>
#include <QStyle>

// The references and the two diary pointers are kept but not owned, so the caller must keep them
// alive as long as the window. A codigoCurso of 0 or less falls back to the class's own course: 7
// stays 7, 0 becomes turma.CodigoCurso().
TUICadastroNotasTurma::TUICadastroNotasTurma(TLGTurmas& turmas, TTurmaRegular& turma, int codigoCurso,
                                             TUnidadeRetomada& unidade, IDiarioNotasTurma* diario,
                                             TPeriodoLetivo* periodoDiario, QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("salvar as notas da turma"), pai),
      m_ui(std::make_unique<Ui::TUICadastroNotasTurma>()), m_turmas(turmas), m_turma(turma),
      m_codigoCurso(codigoCurso > 0 ? codigoCurso : turma.CodigoCurso()), m_unidade(unidade), m_diario(diario),
      m_periodoDiario(periodoDiario)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroNotasTurma"));
    // A failed save keeps what was typed, for another try or a close.
    SetFecharAoFalhar(false);
    // Leaving asks its own question, from what differs from the stored grades.
    SetPerguntarAoSair(false);
    m_ui->ImgAtencao->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    // The validator restrains typing, not setText. An emptied field counts as 0 lessons, through
    // AulasDigitadas.
    m_ui->EdtAulasDadas->setValidator(new QIntValidator(0, 9999, m_ui->EdtAulasDadas));
    // Creates m_aviso, which CelulaAlterada and Avancar use, so it comes before the grid's signals
    // are connected.
    PrepararGrade();
    // activated answers the user's choice alone: the setCurrentText calls of the diary mode do not
    // run these handlers, which would look the period up again by name.
    Conectar(m_ui->CboPeriodo, &QComboBox::activated, QStringLiteral("selecionar o período letivo"),
             &TUICadastroNotasTurma::CboPeriodoSelect);
    Conectar(m_ui->CboDisciplina, &QComboBox::activated, QStringLiteral("selecionar a disciplina"),
             &TUICadastroNotasTurma::CboDisciplinaSelect);
    Conectar(m_ui->BtnLancar, &QAbstractButton::clicked, QStringLiteral("iniciar o lançamento das notas"),
             &TUICadastroNotasTurma::BtnLancarClick);
    Conectar(m_ui->BtnFechar, &QAbstractButton::clicked, QStringLiteral("fechar o lançamento de notas"),
             &TUICadastroNotasTurma::BtnFecharClick);
    connect(m_ui->SgrdNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        Proteger(QStringLiteral("abrir o cadastro de notas do aluno"), [this, linha] { SgrdNotasDblClick(linha); });
    });
    // cellChanged also fires for changes made by code, colour and flags included. That is why
    // SetCelula and PintarNota block the grid's signals while they write.
    connect(m_ui->SgrdNotas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        Proteger(QStringLiteral("conferir a nota digitada"), [this, linha, coluna] { CelulaAlterada(linha, coluna); });
    });
    Conectar(m_ui->EdtAulasDadas, &QLineEdit::editingFinished, QStringLiteral("conferir as aulas dadas"),
             &TUICadastroNotasTurma::EdtAulasDadasExit);
}

// Defined here because m_ui, m_serie and m_alunos are unique_ptr to types the header only
// forward-declares, and deleting them needs the full types.
TUICadastroNotasTurma::~TUICadastroNotasTurma() = default;

// The class's series, students, school year, lessons given and teacher
// links, and the period and discipline lists.
void TUICadastroNotasTurma::Inicializar()
{
    m_serie = m_turmas.RecuperarSerie(m_turma.CodigoSerie());
    m_alunos = m_turmas.RecuperarAlunosTurma(m_turma.Codigo(), false);
    // Fills the PeriodoAno that later gives the school year, the decimal places of a grade and the
    // passing minimum, so it must run before the grid is loaded.
    m_notas.RecuperarPeriodoAnoTurma(m_turma.Codigo());
    // The class is the caller's and may come with these lists already filled; they are read only
    // when empty.
    if (m_turma.AulasDadas()->Quantidade() == 0)
        m_turmas.RecuperarAulasDadas(m_turma);
    if (m_turma.DisciplinasProfessores()->Quantidade() == 0)
        m_turmas.RecuperarDisciplinasProfessores(m_turma);
    // The blank first entry is what a combo box shows at opening. Without it the first real name
    // would look chosen while m_periodo is still null.
    m_ui->CboPeriodo->addItem(QString());
    if (m_serie)
        m_ui->CboPeriodo->addItems(m_serie->ListaPeriodosLetivos()->Nomes());
    m_ui->CboDisciplina->addItem(QString());
    m_ui->CboDisciplina->addItems(m_turma.Disciplinas()->Nomes());
}

void TUICadastroNotasTurma::EntidadeParaControles()
{
    m_ui->EdtEscola->setText(m_turma.NomeEscola());
    m_ui->EdtCurso->setText(m_turma.NomeCurso());
    m_ui->EdtSerie->setText(m_turma.NomeSerie());
    m_ui->EdtTurma->setText(m_turma.Nome());
    m_ui->EdtTurno->setText(EnTurno::ToStr(m_turma.Turno()));
    // The diary branch below writes into m_linhas and the grid's items, so the rows must exist by
    // then.
    MontarGrade();
    m_ui->LblAnoLetivo->setText(m_notas.PeriodoAno().AnoLetivo().isEmpty()
                                    ? QString()
                                    : QStringLiteral("Ano letivo de ") + m_notas.PeriodoAno().AnoLetivo());
    m_ui->LblAulasDadas->setText(NomeAulas() == QStringLiteral("dias letivos") ? QStringLiteral("Dias letivos:")
                                                                               : QStringLiteral("Aulas dadas:"));
    // The button's text is also the read-only flag: BtnLancarClick and CarregarNotas compare it
    // with "Visualizar", so the wording must change in all of these places together.
    if (m_turma.Situacao() == EnSituacaoTurma::TurmaFinalizada) {
        m_ui->BtnLancar->setText(QStringLiteral("Visualizar"));
        m_ui->BtnSalvar->hide();
        m_ui->ImgAtencao->show();
        m_ui->LblAtencao->show();
    }
    m_ui->EdtAulasDadas->setEnabled(false);
    // The diary mode needs both pointers; with either one null the window waits for the user.
    if (m_diario && m_periodoDiario) {
        m_disciplinasDiario = m_diario->Disciplinas();
        IniciarDisciplinaDiario();
    } else {
        m_pendente = false;
        m_ui->CboPeriodo->setFocus();
    }
}

QString TUICadastroNotasTurma::NomeAulas() const
{
    // A ModuloI series with, say, 5 lessons a day counts school days; with 0 a day, or in another
    // module, it counts lessons. The label and the refusal of absences both take their wording
    // from here.
    const bool dias = m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI && m_serie->AulasDia() != 0;
    return dias ? QStringLiteral("dias letivos") : QStringLiteral("aulas dadas");
}

void TUICadastroNotasTurma::CboPeriodoSelect()
{
    m_periodo = m_serie ? m_serie->ListaPeriodosLetivos()->PeriodoPorNome(m_ui->CboPeriodo->currentText()) : nullptr;
    // The grid's delegate reads m_conceitos when a cell is edited, so refreshing the list here is
    // enough for the concept editor to follow the period.
    m_conceitos = m_periodo ? m_notas.ConceitosPeriodo(m_codigoCurso, m_periodo->Codigo()) : QStringList();
}

void TUICadastroNotasTurma::CboDisciplinaSelect()
{
    m_disciplina = m_turma.Disciplinas()->DisciplinaPorNome(m_ui->CboDisciplina->currentText());
}

void TUICadastroNotasTurma::BtnLancarClick()
{
    if (!m_periodo || !m_disciplina) {
        TMensagem::Informacao(QStringLiteral("É necessário informar os campos Período letivo e Disciplina."));
        return;
    }
    m_pendente = true;
    CarregarNotas();
    // Another period or discipline chosen now would leave the rows and m_aulaDada on the old pair
    // while AtualizarLinha read the new one.
    m_ui->CboPeriodo->setEnabled(false);
    m_ui->CboDisciplina->setEnabled(false);
    m_ui->BtnLancar->setEnabled(false);
    m_ui->EdtAulasDadas->setEnabled(!Recuperacao());
    // Viewing overrides both settings made above: the lessons stay closed and nothing is left
    // pending.
    if (m_ui->BtnLancar->text() == QStringLiteral("Visualizar")) {
        m_ui->EdtAulasDadas->setEnabled(false);
        m_pendente = false;
    }
    if (m_ui->EdtAulasDadas->isEnabled())
        m_ui->EdtAulasDadas->setFocus();
}

void TUICadastroNotasTurma::IniciarDisciplinaDiario()
{
    // m_proximaDisciplina is the index of the next discipline to take, so each call moves one step
    // along the diary's list.
    const int codigo = m_disciplinasDiario.value(m_proximaDisciplina);
    ++m_proximaDisciplina;
    m_pendente = true;
    // The series' own period with the same code is preferred; the diary's object serves when the
    // series is missing or does not have it.
    m_periodo = m_serie ? m_serie->ListaPeriodosLetivos()->PeriodoPorCodigo(m_periodoDiario->Codigo()) : nullptr;
    if (!m_periodo)
        m_periodo = m_periodoDiario;
    m_disciplina = m_turma.Disciplinas()->DisciplinaPorCodigo(codigo);
    if (!m_disciplina)
        return;
    m_ui->CboPeriodo->setCurrentText(m_periodo->Nome());
    m_ui->CboDisciplina->setCurrentText(m_disciplina->Nome());
    m_ui->CboPeriodo->setEnabled(false);
    m_ui->CboDisciplina->setEnabled(false);
    m_ui->BtnLancar->setEnabled(false);
    // CboPeriodoSelect does not run in this mode, so the concepts are fetched here.
    m_conceitos = m_notas.ConceitosPeriodo(m_codigoCurso, m_periodo->Codigo());
    // The stored grades are loaded first and the diary's are then written over the cells. The rows
    // keep the stored values in m_linhas, so what was imported shows up as a difference to save.
    CarregarNotas();
    // Lessons and absences are taken from the diary except in a recovery period, for a joint
    // diary, and for an individual diary of a ModuloI series. In those cases the lessons show 0
    // and the absences stay blank.
    const bool contaAulas = !Recuperacao() && m_disciplina->TipoDiario() != EnTipoDiario::TipoDiarioConjunta &&
                            !(m_disciplina->TipoDiario() == EnTipoDiario::TipoDiarioIndividual && m_serie &&
                              m_serie->Modulo() == TiposEnumerados::ModuloI);
    m_ui->EdtAulasDadas->setEnabled(!Recuperacao());
    m_ui->EdtAulasDadas->setText(QString::number(contaAulas ? m_diario->AulasDadas(codigo, *m_periodo) : 0));
    const QMap<qint64, TNotaLidaDiario> notas = m_diario->LerNotas(codigo, *m_periodo);
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const TAluno& aluno = *m_linhas[i].Aluno;
        const EnResultado::Valores r = aluno.ResultadoFinal();
        // A student who left the class gets nothing of its diary.
        const bool recebe = !SaiuDaTurma(aluno) && aluno.Situacao() == EnSituacaoAluno::AlunoEmAberto &&
                            (r == EnResultado::Aprovado || r == EnResultado::Reprovado || r == EnResultado::Cursando) &&
                            notas.contains(aluno.CodigoAluno());
        const TNotaLidaDiario nota = notas.value(aluno.CodigoAluno());
        // A student who receives nothing gets an empty cell even if CarregarNotas had just shown a
        // stored grade.
        SetCelula(int(i), ColNota, recebe ? nota.Nota : QString());
        // Negative absences mean none were informed: 3 is shown as "3", 0 as "0" and -1 as blank.
        SetCelula(int(i), ColFaltas, recebe && contaAulas && nota.Faltas >= 0 ? QString::number(nota.Faltas) : QString());
        // The diary's grade replaces the stored one the row was painted by.
        PintarNota(int(i));
    }
}

void TUICadastroNotasTurma::SgrdNotasDblClick(int linha)
{
    if (m_linhas.empty() || !TPermissaoAluno::LancarNotas())
        return;
    if (!m_periodo || !m_disciplina) {
        TMensagem::Informacao(QStringLiteral("Para acessar o cadastro de notas do aluno é necessário preencher os "
                                             "campos 'Período letivo' e 'Disciplina'."));
        return;
    }
    if (!m_iniciado) {
        TMensagem::Informacao(QStringLiteral("Para acessar o cadastro de notas do aluno é necessário iniciar o "
                                             "lançamento clicando no botão Lançar."));
        m_ui->BtnLancar->setFocus();
        return;
    }
    // Keeps the index below within m_linhas, whose order is that of the grid's rows.
    if (linha < 0 || linha >= int(m_linhas.size()))
        return;
    TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    if (aluno.CodigoTurma() != m_turma.Codigo()) {
        TMensagem::Aviso(QStringLiteral("Não é possível abrir o cadastro de notas do aluno selecionado nesta turma, "
                                        "pois ele está matriculado em outra turma."));
        return;
    }
    // The student's window owns its own unit: what this one did so far is
    // committed first, and this one goes on in a new unit whatever it answers.
    {
        // The inner block ends the suspension before AtualizarLinha runs, so the row is read again
        // inside the resumed unit.
        const TUnidadeRetomada::TSuspensao suspensao(m_unidade);
        LancamentosJanelas::LancarNotasAlunoPorCodigo(aluno.CodigoAluno());
    }
    // Reloads this row alone: its unsaved typing gives way to what is stored, while the other rows
    // keep theirs.
    AtualizarLinha(linha);
}

void TUICadastroNotasTurma::BtnFecharClick()
{
    // Set before closing, so that the opener finds Continuar() false and does not open another
    // window.
    m_continuar = false;
    close();
}
