// TLGAtas: editing a minutes record inside its unit of work, the dialogs of
// its columns and rows, the log lines of rows, the value lists of the forms,
// the INEP enrolment check, the school records brought up to date after a
// save, and the reads the forms make of other modules.
#include "UntLGAtas.h"

#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntVelkorLog.h"

namespace {
// One set of windows for the whole program, null until SetJanelas is called. The methods that open
// a dialog test for null and treat it like a cancelled one.
std::shared_ptr<IJanelasAtas> g_janelas;

// Without a settings object the answer is true, so IncluirAlunoAta stops after one row instead of
// asking for more.
bool FecharJanelasAposSalvar()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

// Inclusion or alteration pending: the rows a save stored.
bool Alterado(const EnAcoes& acoes)
{
    return acoes.Contem(EnAcao::Inclusao) || acoes.Contem(EnAcao::Alteracao);
}
}  // namespace

// Drops this module's share in the earlier windows, which may destroy them. It must not run while
// a dialog opened through the pointer from Janelas is still in use.
void TLGAtas::SetJanelas(std::shared_ptr<IJanelasAtas> janelas)
{
    g_janelas = std::move(janelas);
}

// The pointer is borrowed: the caller must not delete it or keep it past the next SetJanelas.
IJanelasAtas* TLGAtas::Janelas()
{
    return g_janelas.get();
}

// ----- the editing form and its dialogs -----

bool TLGAtas::EditarAta(EnAcao::Valores acao, int codigo, EnTipoAta::Valores tipo)
{
    // The inner block ends the unit before AtualizarConsulta runs, so the list is refreshed from
    // what was really kept or undone.
    bool confirmado = false;
    {
        // Everything the form and its dialogs save goes with this unit: kept
        // on OK, undone on any other close and when an exception leaves it.
        TTransacaoLogica transacao(kTransacao);
        // Empties m_ataAtual on every way out, exceptions included. It is declared after the unit
        // and so is destroyed first: the record is gone before the unit closes.
        struct TAtaAberta {
            std::unique_ptr<TAta>& Ata;
            ~TAtaAberta() { Ata.reset(); }
        } aberta{m_ataAtual};
        m_ataAtual = RecuperarAta(codigo, tipo);
        IJanelasAtas* janelas = Janelas();
        // A record not found, no windows set and a cancelled form all end alike: nothing is
        // confirmed and the result is false.
        if (m_ataAtual && janelas && janelas->CadastrarAta(*m_ataAtual, acao)) {
            transacao.Confirmar();
            confirmado = true;
        }
    }
    // Runs after a cancel as well as after a save, but not when an exception leaves the block
    // above.
    AtualizarConsulta();
    return confirmado;
}

// Saves only the rows with a pending action. The first row that fails ends the loop without
// Confirmar, so the rows saved before it are undone too.
bool TLGAtas::PersistirListaAlunosAta(TAta& ata)
{
    TTransacaoLogica transacao(QStringLiteral("PersistirListaAlunosAta"));
    for (TAlunoAta* aluno : *ata.Alunos())
        if (!aluno->Acoes().Vazio() && !PersistirAlunoAta(*aluno))
            return false;
    transacao.Confirmar();
    return true;
}

// Opens the subject's dialog inside its own unit, so that what the dialog stores is kept only on
// its confirmation.
bool TLGAtas::ManterDisciplinaAta(EnAcao::Valores acao, TAta& ata, TDisciplinaAta& disciplina)
{
    TTransacaoLogica transacao(QStringLiteral("DisciplinaAta"));
    IJanelasAtas* janelas = Janelas();
    if (!janelas || !janelas->CadastrarDisciplinaAta(ata, disciplina, acao))
        return false;
    transacao.Confirmar();
    return true;
}

bool TLGAtas::AlterarDisciplinaAta(TAta& ata, TDisciplinaAta& disciplina)
{
    return ManterDisciplinaAta(EnAcao::Alteracao, ata, disciplina);
}

// The common path of including, altering and viewing a student's row. It neither adds the row to
// the list nor writes the log; its callers do that once it returns true.
bool TLGAtas::ManterAlunoAta(EnAcao::Valores acao, TAta& ata, TAlunoAta& aluno)
{
    TTransacaoLogica transacao(QStringLiteral("AlunoAta"));
    IJanelasAtas* janelas = Janelas();
    if (!janelas || !janelas->CadastrarAlunoAta(ata, aluno, acao))
        return false;
    transacao.Confirmar();
    return true;
}

// Returns true once the first row is kept; the result of the repeated call is ignored. With two
// dialogs confirmed and the third cancelled, two rows are added and the answer is true.
bool TLGAtas::IncluirAlunoAta(TAta& ata)
{
    try {
        // The new row belongs to this method until the dialog is confirmed. On cancel it is
        // destroyed here and never enters the list.
        auto aluno = std::make_unique<TAlunoAta>();
        aluno->SetCodigoAta(ata.Codigo());
        if (!ManterAlunoAta(EnAcao::Inclusao, ata, *aluno))
            return false;
        // The move hands the row to the list and leaves aluno empty, so the log must use the
        // pointer that Adicionar returns.
        const TAlunoAta* novo = ata.Alunos()->Adicionar(std::move(aluno));
        RegistrarLogAlunoAta(EnAcao::Inclusao, *novo);
        // Rows are added one after another until a dialog is cancelled.
        if (!FecharJanelasAposSalvar())
            IncluirAlunoAta(ata);
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// The dialog works on the caller's own row, not on a copy. The log line is written only after the
// dialog's unit is confirmed.
bool TLGAtas::AlterarAlunoAta(TAta& ata, TAlunoAta& aluno)
{
    try {
        if (!ManterAlunoAta(EnAcao::Alteracao, ata, aluno))
            return false;
        RegistrarLogAlunoAta(EnAcao::Alteracao, aluno);
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGAtas::VisualizarAlunoAta(TAta& ata, TAlunoAta& aluno)
{
    return ManterAlunoAta(EnAcao::Visualizacao, ata, aluno);
}

void TLGAtas::RegistrarLogAlunoAta(EnAcao::Valores acao, const TAlunoAta& aluno)
{
    QString inicio;
    switch (acao) {
    case EnAcao::Inclusao: inicio = QStringLiteral("INCLUSÃO"); break;
    case EnAcao::Alteracao: inicio = QStringLiteral("ALTERAÇÃO"); break;
    case EnAcao::Exclusao: inicio = QStringLiteral("EXCLUSÃO"); break;
    // Other actions, such as viewing, change nothing and leave no line.
    default: return;
    }
    VelkorLog::Registra(QStringLiteral("%1 DO ALUNO DE REGISTRO N° %2, NA ATA DE REGISTRO N° %3 DE ATAS DE "
                                       "RESULTADOS FINAIS")
                            .arg(inicio)
                            .arg(aluno.CodigoAluno())
                            .arg(aluno.CodigoAta()));
}

// ----- value lists and the INEP check -----

QStringList TLGAtas::ListarDistintos(const QString& sql)
{
    // A failed read returns whatever was gathered so far, so a form gets a shorter or empty list
    // instead of an error. Only a lost connection is passed on.
    QStringList valores;
    try {
        auto comando = NovoSQL(sql);
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            valores << comando->Valor(0).toString();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return valores;
}

QStringList TLGAtas::ListarOpcoes(EnCamposListaOpcoes::Valores campo)
{
    // The column comes from the fixed table of signer columns, never from a user.
    const QString coluna = EnCamposListaOpcoes::ToStr(campo);
    // A field without a column would leave a gap in the SQL, so it gives an empty list.
    if (coluna.isEmpty())
        return {};
    return ListarDistintos(QStringLiteral("SELECT DISTINCT %1 FROM TABATA WHERE COALESCE(%1, '') <> ''").arg(coluna));
}

QStringList TLGAtas::ListarDescricoesResultado()
{
    // Nulls become empty text and merge with the blank descriptions, so a blank counts as one of
    // the values. The lists of signers and grades leave blanks out.
    return ListarDistintos(QStringLiteral("SELECT DISTINCT COALESCE(DESCRICAORESULTADO, '') FROM TABALUNOATA"));
}

QStringList TLGAtas::ListarSeriesAvanco()
{
    return ListarDistintos(
        QStringLiteral("SELECT DISTINCT SERIEAVANCO FROM TABALUNOATA WHERE COALESCE(SERIEAVANCO, '') <> ''"));
}

QStringList TLGAtas::ListarEscolas(int visao)
{
    static const char* const kVisoes[] = {"VISATAS", "VISATASNOA", "VISATASNAOFINALIZADAS"};
    // The number is an index into the views, from 0 to 2. Testing it first keeps -1 or 3 from
    // reading outside the array.
    if (visao < 0 || visao >= int(std::size(kVisoes)))
        return {};
    return ListarDistintos(QStringLiteral("SELECT DISTINCT NOMEESCOLA FROM %1 WHERE COALESCE(NOMEESCOLA, '') <> '' "
                                          "ORDER BY NOMEESCOLA")
                               .arg(QLatin1String(kVisoes[visao])));
}

bool TLGAtas::CodigoMatriculaInepUtilizadoPorOutro(const TAlunoAta& aluno, qint64 codigoInep)
{
    if (codigoInep <= 0)
        return false;
    // Rows of the same student are not a conflict, because PersistirCodigoMatriculaINEPNoAlunoAta
    // puts one code into several of them. Only a different row of a different student counts.
    return LerInteiro(QStringLiteral("SELECT COUNT(*) FROM TABALUNOATA WHERE CODIGOMATRICULAINEP = :INEP "
                                     "AND CODIGOALUNOATA <> :LINHA AND CODIGOALUNO <> :ALUNO"),
                      {{QStringLiteral("INEP"), QString::number(codigoInep)},
                       {QStringLiteral("LINHA"), aluno.Codigo()},
                       {QStringLiteral("ALUNO"), aluno.CodigoAluno()}})
           > 0;
}

// ----- school records after a save -----

bool TLGAtas::AtualizarHistoricoListaAlunosAta(const TAta& ata, const QString& cargaHorariaAnterior)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("AtualizarHistoricoListaAlunosAta"));
        // A new total of hours or an altered subject affects every student, so all rows are then
        // brought up to date. The caller must take the earlier total before the edit: "800"
        // against "840" marks them all, while equal totals leave only the rows included or
        // altered.
        bool todas = ata.TotalCargaHoraria() != cargaHorariaAnterior;
        for (const TDisciplinaAta* disciplina : *ata.Disciplinas())
            todas = todas || disciplina->Acoes().Contem(EnAcao::Alteracao);
        // A NOA row updates its student's main row: the main rows are read
        // once, whatever the number of NOA rows.
        std::unique_ptr<TAta> principal;
        // Stays null for the other types, whose rows are used directly.
        if (ata.Tipo() == EnTipoAta::AtaNoa)
            principal = RecuperarAta(ata.Codigo(), EnTipoAta::AtaPrincipal);
        for (const TAlunoAta* aluno : *ata.Alunos()) {
            if (!todas && !Alterado(aluno->Acoes()))
                continue;
            const TAlunoAta* linha = aluno;
            // From here the NOA row only names the student; the row to update comes from the main
            // minutes. A student with no row there is skipped, and that is not a failure.
            if (ata.Tipo() == EnTipoAta::AtaNoa)
                linha = principal ? principal->Alunos()->ObterPorCodigoAluno(aluno->CodigoAluno()) : nullptr;
            // One failed student returns without confirming, so the updates of the students before
            // are undone as well.
            if (linha && !AtualizarHistoricoAluno(*linha))
                return false;
        }
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGAtas::AtualizarHistoricoAluno(const TAlunoAta& aluno)
{
    // The minutes' code goes first and the row's code second. Both are plain keys, so swapping
    // them could compile and reach the wrong record.
    return AtualizarHistoricoAluno(aluno.CodigoAta(), aluno.Codigo());
}

bool TLGAtas::ExcluirHistoricoAlunoPorAta(const TAlunoAta& aluno)
{
    return ExcluirHistoricoAlunoPorAta(aluno.CodigoAta(), aluno.Codigo());
}

// ----- reads of the neighbouring modules -----

std::unique_ptr<TAluno> TLGAtas::RecuperarAluno(qint64 codigo)
{
    // The logic object is held only for this call. The student is returned in a unique_ptr, so the
    // caller owns it; the reads below follow the same pattern.
    TUsoLogica<TLGAlunos> alunos;
    return alunos->RecuperarAluno(codigo);
}

std::unique_ptr<TAluno> TLGAtas::LocalizarAluno(bool somenteOutros, const TAta& ata, qint64 codigoAluno, QWidget* pai)
{
    TUsoLogica<TLGAlunos> alunos;
    return alunos->LocalizarAlunoAta(somenteOutros, ata, codigoAluno, pai);
}

std::unique_ptr<TCurso> TLGAtas::RecuperarCurso(int codigo)
{
    TUsoCursos cursos;
    return cursos->RecuperarCurso(codigo);
}

std::unique_ptr<TCalendario> TLGAtas::RecuperarCalendario(int codigo)
{
    TUsoLogica<TLGCalendarios> calendarios;
    return calendarios->RecuperarCalendarioCompleto(codigo);
}

std::unique_ptr<TEscola> TLGAtas::RecuperarEscola(int codigo)
{
    TUsoLogica<TLGEscolas> escolas;
    return escolas->RecuperarEscola(codigo, false, true, true);
}

QString TLGAtas::RecuperarConceito(int codigoConceito)
{
    TUsoLogica<TLGPeriodosLetivos> periodos;
    return periodos->RecuperarConceito(codigoConceito);
}
