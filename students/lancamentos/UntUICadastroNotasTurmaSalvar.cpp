// The class grade window's save: the checks, the lessons given and the
// grades written in the unit of work (a failure leaves nothing of the save),
// the class diary's next discipline, and the question on closing with
// something unsaved.
#include "UntUICadastroNotasTurma.h"

#include "ClsAulaDada.h"
#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTextoNota.h"
#include "ClsTurmaRegular.h"
#include "IntDiarioNotasTurma.h"
#include "UntAvisoCelula.h"
#include "UntLGTurmas.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroNotasTurma.h"

namespace {

const QString kTracoMantem = QStringLiteral("—");  // keeps the stored grade
// Marks an exempt student; Digitado turns it into the grade "-2.000", which is what gets stored.
const QString kIsento = QStringLiteral("-");

}  // namespace

// An emptied field becomes 0 before the check, so a row with even one absence is then reported.
// Before the launch and during a save it does nothing.
void TUICadastroNotasTurma::EdtAulasDadasExit()
{
    if (!m_iniciado || Salvando())
        return;
    if (m_ui->EdtAulasDadas->text().trimmed().isEmpty())
        m_ui->EdtAulasDadas->setText(QStringLiteral("0"));
    ConferirAulasFaltas();
}

// Stops at the first row whose absences exceed the lessons typed and leaves the focus there.
// Equality passes: with 30 lessons, 30 absences are accepted and 31 refused. A blank absences cell
// is skipped.
bool TUICadastroNotasTurma::ConferirAulasFaltas()
{
    const int aulas = AulasDigitadas();
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const QString faltas = Celula(int(i), ColFaltas);
        if (!faltas.isEmpty() && faltas.toInt() > aulas) {
            const QString inicio = NomeAulas() == QStringLiteral("dias letivos") ? QStringLiteral("O número de dias letivos")
                                                                                 : QStringLiteral("O número de aulas dadas");
            TMensagem::Aviso(QStringLiteral("%1: %2 é inferior ao número de faltas: %3 do aluno nº %4.")
                                 .arg(inicio)
                                 .arg(aulas)
                                 .arg(faltas, Celula(int(i), ColNumero)));
            m_ui->SgrdNotas->setCurrentCell(int(i), ColFaltas);
            m_ui->SgrdNotas->setFocus();
            return false;
        }
    }
    return true;
}

QList<TUICadastro::TPasso> TUICadastroNotasTurma::PassosValidacao()
{
    // A refusal still to be told is told before the save, not after it.
    m_aviso->Avisar();
    const QString obrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
    // Read once here and copied into the lambdas, which outlive this call; a disabled lessons
    // field turns both lesson checks off.
    const bool aulas = m_ui->EdtAulasDadas->isEnabled();
    return {
        {[this] { return !m_periodo; }, obrigatorio.arg(QStringLiteral("Período letivo")), m_ui->CboPeriodo},
        {[this] { return !m_disciplina; }, obrigatorio.arg(QStringLiteral("Disciplina")), m_ui->CboDisciplina},
        {[this] { return !m_iniciado; },
         QStringLiteral("Clique no botão Lançar para iniciar o lançamento de notas e aulas."), m_ui->BtnLancar},
        {[=, this] {
             // Only a class counted in lessons must fill the field; one counted in school days
             // goes on to the next check with it blank.
             return aulas && m_ui->EdtAulasDadas->text().trimmed().isEmpty() &&
                    NomeAulas() == QStringLiteral("aulas dadas");
         },
         obrigatorio.arg(QStringLiteral("Aulas dadas")), nullptr},
        // The check says which student and focuses the cell.
        {[=, this] { return aulas && !ConferirAulasFaltas(); }, QString(), nullptr},
    };
}

// Each step that fails shows its own failure box.
bool TUICadastroNotasTurma::Persistir()
{
    // Lessons go first: SalvarAulasDadas sets m_aulasAlteradas, which SalvarNotas reads to decide
    // whether unchanged rows are recomputed too. If the lessons fail, no grade is tried.
    if (!SalvarAulasDadas() || !SalvarNotas())
        return false;
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DE NOTAS NOS ALUNOS DA TURMA N° %1").arg(m_turma.Codigo()));
    if (m_diario && m_periodoDiario)
        TMensagem::Informacao(QStringLiteral("Os dados da disciplina '%1' foram importados com sucesso.")
                                  .arg(m_disciplina->Nome()));
    // The baseline moves only once both parts have succeeded, since Desfazer restores the old one
    // after a failure.
    m_aulasIniciais = m_aulaDada->AulasDadas();
    m_pendente = false;
    return true;
}

// A failure leaves nothing of this save, the lessons given included: the
// unit is rolled back and begun again, and the rows learn again what is
// stored, so the next save writes again what this one had written.
void TUICadastroNotasTurma::Desfazer()
{
    // The rollback has to come before LerGravadas, or the rows would learn values that are about
    // to be undone. The lessons object also goes back: 40 changed to 35 is 40 again, so the next
    // save still sees 35 as a change.
    m_unidade.DesfazerERetomar();
    if (m_aulaDada)
        m_aulaDada->SetAulasDadas(m_aulasIniciais);
    if (m_iniciado)
        LerGravadas();
}

void TUICadastroNotasTurma::MostrarFalha()
{
    // No box here: the step that returned false has dealt with its own message.
    Desfazer();
}

void TUICadastroNotasTurma::ErroAoSalvar(const std::exception& erro)
{
    TUICadastro::ErroAoSalvar(erro);
    Desfazer();
}

// Importing a diary goes on with its next discipline; its last one marks the
// period imported.
bool TUICadastroNotasTurma::ContinuarAposSalvar()
{
    if (!m_diario || !m_periodoDiario)
        return false;
    // m_proximaDisciplina indexes the discipline still to start; once it reaches the list's size,
    // none is left and the period can be marked.
    if (m_proximaDisciplina < m_disciplinasDiario.size()) {
        IniciarDisciplinaDiario();
        return true;
    }
    m_periodoDiario->SetImportado(true);
    m_diario->MarcarImportado(*m_periodoDiario);
    m_continuar = false;
    return false;
}

// Returns true without writing when the field is disabled or equals the baseline. Otherwise it
// writes the period's lessons, then the discipline's total on its teacher link, then the class's
// workload, stopping at the first failure.
bool TUICadastroNotasTurma::SalvarAulasDadas()
{
    const int aulas = AulasDigitadas();
    if (!m_ui->EdtAulasDadas->isEnabled() || aulas == m_aulasIniciais)
        return true;
    m_aulaDada->SetAulasDadas(aulas);
    const auto falha = [](const char* operacao) {
        TMensagem::FalhaAoSalvar(QString::fromUtf8(operacao));
        return false;
    };
    if (!m_turmas.PersistirAulasDadas(*m_aulaDada))
        return falha("lançar as aulas dadas da turma");
    // The link receives the discipline's total, not the figure typed for this period. A discipline
    // with no link in the class is passed over.
    if (TDisciplinaProfessor* vinculo = m_turma.DisciplinasProfessores()->PorCodigoDisciplina(m_disciplina->Codigo())) {
        vinculo->SetAulas(m_turma.AulasDadas()->TotalDisciplina(m_disciplina->Codigo()));
        if (!m_turmas.PersistirTurmaDisciplinaProfessor(*vinculo))
            return falha("lançar as aulas dadas da turma");
    }
    // A class counted in days: its school days, each period's counted once
    // whatever its disciplines, times the lessons per day.
    int carga = m_turma.AulasDadas()->Total();
    // Two disciplines given the same 160 days at 5 lessons a day make 800, not 1600. With 0
    // lessons a day the product would be 0, so the plain total is kept.
    if (m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI && m_serie->AulasDia() != 0)
        carga = m_turma.AulasDadas()->CargaHorariaPorDias(m_serie->AulasDia());
    if (!m_turmas.AlterarCargaHorariaTurma(m_turma.Codigo(), carga))
        return falha("alterar as aulas dadas da turma");
    m_turma.SetCargaHoraria(carga);
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DE AULAS DADAS NA TURMA N° %1").arg(m_turma.Codigo()));
    // Results depend on the lessons given, so this makes SalvarNotas recompute rows whose own
    // cells did not change.
    m_aulasAlteradas = true;
    return true;
}

bool TUICadastroNotasTurma::SalvarNotas()
{
    // The class's disciplines, periods and lessons are read once for all
    // the students computed again.
    const TLGNotasAlunos::TTurmaFixa turma(m_notas, m_turma.Codigo());
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        TLinha& linha = m_linhas[i];
        TAluno& aluno = *linha.Aluno;
        // A row that cannot be written is neither stored nor recomputed, even when the lessons
        // changed.
        if (!LinhaGravavel(int(i)))
            continue;
        const TDigitado digitado = Digitado(int(i));
        const QString& nota = digitado.Nota;
        const int conceito = digitado.Conceito;
        const int faltas = digitado.Faltas;
        const bool mudou = nota != linha.NotaGravada || conceito != linha.ConceitoGravado || faltas != linha.FaltaGravada;
        if (mudou) {
            // 0 absences is a value to store; -1 stands for a blank cell. A row with a blank grade
            // and 0 absences is therefore still written.
            const bool algo = !nota.isEmpty() || conceito > 0 || faltas >= 0;
            const bool gravado = !linha.NotaGravada.isEmpty() || linha.ConceitoGravado > 0 || linha.FaltaGravada >= 0;
            // Three outcomes: something typed is written, a cleared row that had something stored
            // is deleted, and nothing over nothing succeeds without touching the database. A
            // concept goes by its code alone, with the grade text left empty.
            const bool ok = algo ? m_notas.PersistirNota(m_disciplina->Codigo(), m_periodo->Codigo(), faltas,
                                                         conceito > 0 ? QString() : nota, conceito, aluno.CodigoAluno())
                                 : !gravado || m_notas.ExcluirNota(m_disciplina->Codigo(), m_periodo->Codigo(),
                                                                   aluno.CodigoAluno());
            if (!ok) {
                TMensagem::FalhaAoSalvar(QStringLiteral("alterar as notas e faltas do aluno '%1'").arg(aluno.NomeExibicao()));
                return false;
            }
            linha.NotaGravada = conceito > 0 ? nota : nota;
            // The row's stored values are updated before any commit, so a failure in a later row
            // relies on Desfazer to read them again.
            linha.ConceitoGravado = conceito;
            linha.FaltaGravada = faltas;
            // Shows the grade with the calendar's decimal places: "7.500" becomes "7,5" with one
            // place. Concept periods keep the name typed.
            if (!PeriodoConceito() && !nota.isEmpty())
                SetCelula(int(i), ColNota, TextoNota::ParaGradeNotas(nota, casas));
        }
        if (mudou || m_aulasAlteradas) {
            const QString nome = QStringLiteral("'%1'").arg(aluno.NomeExibicao());
            if (!m_serie ||
                !m_notas.CalcularResultadosAluno(aluno, m_turma.Codigo(),
                                                 QStringLiteral("salvar as notas e resultados finais do aluno ") + nome,
                                                 QStringLiteral("as notas e resultados finais do aluno ") + nome,
                                                 m_notas.PeriodoAno(), *m_serie))
                return false;
            MostrarResultado(int(i));
        }
    }
    // Cleared only after every row has passed; a failure part way leaves it set for the next save.
    m_aulasAlteradas = false;
    return true;
}

// Shared by the save and HaAlteracoes, so closing does not ask about a row the save would skip.
// The result test is a range over the enum's order: moving or inserting a value between Aprovado
// and Cursando changes who can be written.
bool TUICadastroNotasTurma::LinhaGravavel(int linha) const
{
    const TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    const EnResultado::Valores r = aluno.ResultadoFinal();
    return aluno.Situacao() != EnSituacaoAluno::AlunoFinalizado && aluno.CodigoTurma() == m_turma.Codigo() &&
           r >= EnResultado::Aprovado && r <= EnResultado::Cursando;
}

// Turns the row's cells into the form kept in TLinha, so both can be compared directly: "7,5"
// becomes "7.500".
TUICadastroNotasTurma::TDigitado TUICadastroNotasTurma::Digitado(int linha)
{
    const TLinha& gravada = m_linhas[size_t(linha)];
    const QString celula = Celula(linha, ColNota);
    TDigitado digitado;
    // The dash keeps the stored grade and concept only; absences are still read from their own
    // cell.
    if (celula == kTracoMantem) {
        digitado.Nota = gravada.NotaGravada;
        digitado.Conceito = gravada.ConceitoGravado;
    } else if (celula == kIsento) {
        digitado.Nota = QStringLiteral("-2.000");
    } else if (!celula.isEmpty()) {
        if (PeriodoConceito()) {
            digitado.Conceito = m_notas.CodigoConceitoPorNome(m_codigoCurso, celula);
            // The name is kept beside the code for comparison with NotaGravada; SalvarNotas does
            // not send it to the database.
            digitado.Nota = celula;
        } else {
            digitado.Nota = TextoNota::ParaBanco(celula);
        }
    }
    const QString faltas = Celula(linha, ColFaltas);
    digitado.Faltas = faltas.isEmpty() ? -1 : faltas.toInt();
    return digitado;
}

// Must compare the same three values as SalvarNotas, or the question on closing and the save would
// disagree.
bool TUICadastroNotasTurma::Mudou(int linha)
{
    const TLinha& gravada = m_linhas[size_t(linha)];
    const TDigitado digitado = Digitado(linha);
    return digitado.Nota != gravada.NotaGravada || digitado.Conceito != gravada.ConceitoGravado ||
           digitado.Faltas != gravada.FaltaGravada;
}

// Only what differs from what is stored is worth a question: a class
// looked at, its cells walked through, is closed without one.
bool TUICadastroNotasTurma::HaAlteracoes()
{
    // Before the launch there is nothing stored to compare with, so the pending flag alone
    // answers.
    if (!m_iniciado)
        return m_pendente;
    if (m_ui->EdtAulasDadas->isEnabled() && AulasDigitadas() != m_aulasIniciais)
        return true;
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (LinhaGravavel(int(i)) && Mudou(int(i)))
            return true;
    return false;
}

void TUICadastroNotasTurma::done(int resultado)
{
    if (resultado != QDialog::Accepted && m_pendente && HaAlteracoes()) {
        // Cleared before the box and the save, so a close arriving meanwhile does not ask a second
        // time.
        m_pendente = false;
        if (TMensagem::Confirmacao(QStringLiteral("Deseja salvar as alterações antes de fechar o cadastro?"))) {
            m_continuar = false;
            if (Salvar(false)) {
                // Closes as accepted, whatever result was asked for, because the data was saved;
                // calling the base directly avoids passing through the question again.
                TUICadastro::done(QDialog::Accepted);
                return;
            }
        }
    }
    TUICadastro::done(resultado);
}
