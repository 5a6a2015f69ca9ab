/*
 * Reads, saves and deletes a student's grades, sub-grades, averages and discipline observations.
 * The public methods build SQL or procedure parameters and hand them to a few helpers, which reuse
 * commands and procedures from two caches and count what they run. Saves and most deletes open
 * their own transaction, confirm it as the last step and turn errors into a message and a false
 * result, while reads let errors pass to the caller. Writes through the helpers also mark the data
 * read for a whole class as out of date. Grades shown in the grid need the year of the class
 * loaded first.
 */
#include "UntLGNotasAlunos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsMensagem.h"
#include "ClsProcedimento.h"
#include "ClsTextoNota.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntNotasAlunosInterno.h"

using namespace NotasAlunos;

// The year object exists from the start, still empty, so CasasDecimais can read it before a class
// is loaded.
TLGNotasAlunos::TLGNotasAlunos() : m_dados(std::make_unique<TDataAccess>()), m_periodoAno(std::make_unique<TPeriodoAno>())
{
}

TLGNotasAlunos::~TLGNotasAlunos() = default;

void TLGNotasAlunos::RecuperarPeriodoAnoTurma(int codigoTurma)
{
    // Filled in place (every field is set): a reference a caller holds to
    // PeriodoAno stays valid.
    m_turmaCarregada = 0;
    TUsoCalendarios calendarios;
    calendarios->RecuperarPeriodoAnoTurma(codigoTurma, *m_periodoAno);
    m_turmaCarregada = codigoTurma;
}

// Depends on the last class given to RecuperarPeriodoAnoTurma; an empty or unreadable setting
// gives 0 decimals.
int TLGNotasAlunos::CasasDecimais() const { return TextoNota::CasasDecimais(m_periodoAno->CasasDecimaisNota()); }

// --- statements ----------------------------------------------------------

TComandoSQL& TLGNotasAlunos::Comando(const QString& sql)
{
    // One command is kept per SQL text. The lookup inserts an empty entry for a new text, and the
    // test below fills it. Values must therefore go in as parameters; putting them in the text
    // would add a cache entry for each value.
    auto& comando = m_cache[sql];
    if (!comando) {
        comando = m_dados->NovoSQL();
        comando->SetSQL(sql);
    }
    // The command is reused, so parameters of its previous run are dropped before the caller sets
    // new ones.
    comando->LimparParametros();
    return *comando;
}

TLGNotasAlunos::TResultadoConsulta TLGNotasAlunos::Consultar(const QString& sql, const TParametros& parametros)
{
    TComandoSQL& comando = Comando(sql);
    comando.SetParametros(parametros);
    // Counted before the run, so a statement that fails is counted as well.
    ++m_comandos;
    comando.Executar();
    TResultadoConsulta resultado;
    resultado.Campos = comando.NomesCampos();
    // The rows are copied out and the command is closed before returning. The caller can then run
    // the same SQL again while it still walks through this result, although both runs share one
    // cached command.
    for (; !comando.Eof(); comando.Proximo())
        resultado.Linhas.push_back(comando.Linha());
    comando.Fechar();
    return resultado;
}

QVariant TLGNotasAlunos::Escalar(const QString& sql, const TParametros& parametros)
{
    const TResultadoConsulta resultado = Consultar(sql, parametros);
    // An invalid QVariant means that no row was found; a NULL in the first column comes back as a
    // null value of the row. Callers that need to tell the two apart can use Existe.
    return resultado.Vazio() ? QVariant() : resultado.Linhas.front().value(0);
}

bool TLGNotasAlunos::Existe(const QString& sql, const TParametros& parametros)
{
    // Tests for a row, not for a value: a row whose columns are NULL still counts.
    return !Consultar(sql, parametros).Vazio();
}

void TLGNotasAlunos::DescartarLidosComTurma()
{
    // A write other than a calculation's own may change any student's rows.
    if (m_alunosTurma && !m_gravandoCalculo)
        m_alunosTurma->Descartado = true;
}

void TLGNotasAlunos::Executar(const QString& sql, const TParametros& parametros)
{
    // Flagged before the statement runs, so the data read earlier is distrusted even when the
    // write fails.
    DescartarLidosComTurma();
    TComandoSQL& comando = Comando(sql);
    comando.SetParametros(parametros);
    ++m_comandos;
    comando.Executar();
    comando.Fechar();
}

void TLGNotasAlunos::ExecutarProcedimento(const QString& nome, const TParametros& parametros)
{
    DescartarLidosComTurma();
    // Same scheme as the commands, keyed by procedure name: created on first use, then reused with
    // its parameters cleared.
    auto& procedimento = m_procedimentos[nome];
    if (!procedimento)
        procedimento = m_dados->NovoProcedimento(nome);
    procedimento->LimparParametros();
    for (const auto& [parametro, valor] : parametros)
        procedimento->SetParametro(parametro, valor);
    ++m_comandos;
    procedimento->Executar();
    procedimento->Fechar();
}

QList<int> TLGNotasAlunos::Inteiros(const QString& sql, const TParametros& parametros)
{
    QList<int> valores;
    // A NULL in the first column becomes 0 in the list, so queries used here should select columns
    // that hold a value.
    for (const TLinha& linha : Consultar(sql, parametros).Linhas)
        valores.append(linha.value(0).toInt());
    return valores;
}

QStringList TLGNotasAlunos::Textos(const QString& sql, const TParametros& parametros)
{
    QStringList valores;
    for (const TLinha& linha : Consultar(sql, parametros).Linhas)
        valores.append(linha.value(0).toString());
    return valores;
}

// Shared path of the deletes. It returns true once the delete is confirmed, also when no row
// matched. A row still referenced elsewhere gives the caller's own warning, other database errors
// give the conflict message, and in both cases the transaction is left unconfirmed and false is
// returned.
bool TLGNotasAlunos::ExcluirComAviso(const QString& transacao, const QString& sql, const TParametros& parametros,
                                     const QString& avisoFK)
{
    try {
        TTransacaoLogica unidade(transacao);
        Executar(sql, parametros);
        unidade.Confirmar();
        return true;
    } catch (const Excecao& erro) {
        // A foreign key violation is an expected answer here, not a fault of the system, so the
        // user reads what blocks the change instead of the database text.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(avisoFK);
        else
            TMensagem::Conflito(erro);
    } catch (const std::exception&) {
    }
    return false;
}

// --- grades --------------------------------------------------------------

namespace {
// PreencherNota reads these columns by position, 0 to 6, so a change in their order must be made
// there too. The LEFT JOIN keeps grades that have no concept.
const QString kSelectNota = QStringLiteral(
    "SELECT N.CODIGOALUNO, N.CODIGOPERIODOLETIVO, N.CODIGODISCIPLINA, N.CODIGOCONCEITO, N.NOTA, N.FALTA, C.CONCEITO "
    "FROM TABNOTA N LEFT JOIN TABCONCEITO C ON C.CODIGOCONCEITO = N.CODIGOCONCEITO ");

// A concept code above 0 gives the value its code and text; a grade text
// (as stored) then takes the text, keeping the code. An empty stored text
// (a sub-grade saved with its concept only) is no grade.
void LerAproveitamento(TAproveitamento& valor, bool& semNota, const QVariant& conceito, const QVariant& textoConceito,
                       const QVariant& nota)
{
    // A NULL code converts to 0 and is skipped. Code 3 with text "A" and no grade gives nota "A";
    // no code with grade "7.500" gives "7.500"; with both, the text is "7.500" and the code stays
    // 3.
    if (conceito.toInt() > 0) {
        valor.SetCodigoConceito(conceito.toInt());
        valor.SetNota(textoConceito.toString());
        semNota = false;
    }
    if (!nota.isNull() && !nota.toString().isEmpty()) {
        valor.SetNota(nota.toString());
        semNota = false;
    }
}

void PreencherNota(TNota& nota, const QVector<QVariant>& linha)
{
    nota.SetCodigoAluno(linha.value(0).toLongLong());
    nota.SetCodigoPeriodoLetivo(linha.value(1).toInt());
    nota.SetCodigoDisciplina(linha.value(2).toInt());
    // Starts from the object's own flag: with neither concept nor grade in the row the flag stays
    // as it was.
    bool semNota = nota.SemNota();
    LerAproveitamento(*nota.Aproveitamento(), semNota, linha.value(3), linha.value(6), linha.value(4));
    nota.SetSemNota(semNota);
    // -1 stands for absences not informed, so that 0 stays a real count. PersistirNota turns -1
    // back into NULL.
    nota.SetFalta(linha.value(5).isNull() ? -1 : linha.value(5).toInt());
}
}

void TLGNotasAlunos::RecuperarNotas(TAluno& aluno)
{
    const auto resultado = Consultar(kSelectNota + QStringLiteral("WHERE N.CODIGOALUNO = :ALUNO"),
                                     {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
    // The grades are added to what the student's list already holds; the list is not emptied here.
    for (const TLinha& linha : resultado.Linhas) {
        auto nota = std::make_unique<TNota>();
        PreencherNota(*nota, linha);
        aluno.Notas()->Adiciona(std::move(nota));
    }
}

void TLGNotasAlunos::RecuperarNota(TNota& nota)
{
    const auto resultado =
        Consultar(kSelectNota + QStringLiteral("WHERE N.CODIGOALUNO = :ALUNO AND N.CODIGOPERIODOLETIVO = :PERIODO "
                                               "AND N.CODIGODISCIPLINA = :DISCIPLINA"),
                  {{QStringLiteral("ALUNO"), nota.CodigoAluno()},
                   {QStringLiteral("PERIODO"), nota.CodigoPeriodoLetivo()},
                   {QStringLiteral("DISCIPLINA"), nota.CodigoDisciplina()}});
    // Without a stored row the object stays as the caller passed it, with its three key codes and
    // its initial values.
    if (!resultado.Vazio())
        PreencherNota(nota, resultado.Linhas.front());
}

// Saves or deletes the changed grades of one student as a unit. The first failure returns before
// Confirmar, so the outer transaction is not confirmed for the grades already handled.
bool TLGNotasAlunos::PersistirListaNotasPorAluno(qint64 codigoAluno, TListaNotas& notas)
{
    try {
        TTransacaoLogica unidade(kTransPersistirListaNotas);
        for (TNota* nota : notas) {
            // A grade without a pending action was not changed and is not written again.
            if (nota->Acao().Vazio())
                continue;
            // The student given by the caller replaces the one in the grade, so a list filled
            // before the student had a code is saved under the right one.
            nota->SetCodigoAluno(codigoAluno);
            // Deletes just when deletion is the sole kind of change. A grade that was deleted and
            // then entered again carries both actions and must be saved, or the new value would be
            // lost.
            const bool ok = nota->Acao().Contem(EnAcao::Exclusao) && !nota->Acao().Contem(EnAcao::Inclusao) &&
                                    !nota->Acao().Contem(EnAcao::Alteracao)
                                ? ExcluirNota(nota->CodigoDisciplina(), nota->CodigoPeriodoLetivo(), codigoAluno)
                                : PersistirNota(*nota);
            // No message is shown here because the called method does its own reporting.
            if (!ok)
                return false;
        }
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

bool TLGNotasAlunos::PersistirNota(const TNota& nota)
{
    // Unpacks the object for the overload below, which holds the transaction and the conversion.
    return PersistirNota(nota.CodigoDisciplina(), nota.CodigoPeriodoLetivo(), nota.Falta(),
                         nota.Aproveitamento()->Nota(), nota.Aproveitamento()->CodigoConceito(), nota.CodigoAluno());
}

bool TLGNotasAlunos::PersistirNota(int codigoDisciplina, int codigoPeriodo, int falta, const QString& nota,
                                   int codigoConceito, qint64 codigoAluno)
{
    try {
        TTransacaoLogica unidade(kTransPersistirNota);
        // A concept period keeps the concept's text beside its code: only a
        // grade period's text is a number to store in the stored form.
        const QString texto = codigoConceito > 0 ? TextoNaoInformadoNulo(nota) : TextoNota::ParaBanco(nota);
        // Values that mean "not informed" are sent as NULL: a concept code of 0 or less, an empty
        // text, absences of -1. With code 0, "7,5" is sent as "7.500", "-" as "-2.000" and "-1" as
        // NULL. A text that is not a number raises an error above, before the procedure runs.
        ExecutarProcedimento(QStringLiteral("PROCPERSISTIRNOTA"),
                             {{QStringLiteral("INCODIGODISCIPLINA"), codigoDisciplina},
                              {QStringLiteral("INCODIGOPERIODOLETIVO"), codigoPeriodo},
                              {QStringLiteral("INCODIGOALUNO"), codigoAluno},
                              {QStringLiteral("INCODIGOCONCEITO"), NuloSeNaoPositivo(codigoConceito)},
                              {QStringLiteral("INNOTA"), NuloSeVazio(texto)},
                              {QStringLiteral("INFALTA"), falta == -1 ? QVariant() : QVariant(falta)}});
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

bool TLGNotasAlunos::ExcluirNota(int codigoDisciplina, int codigoPeriodo, qint64 codigoAluno)
{
    // The three codes together pick out one grade; its absences are in the same row and go with
    // it, as the warning says.
    return ExcluirComAviso(kTransExcluirNota,
                           QStringLiteral("DELETE FROM TABNOTA WHERE CODIGODISCIPLINA = :DISCIPLINA AND "
                                          "CODIGOPERIODOLETIVO = :PERIODO AND CODIGOALUNO = :ALUNO"),
                           {{QStringLiteral("DISCIPLINA"), codigoDisciplina},
                            {QStringLiteral("PERIODO"), codigoPeriodo},
                            {QStringLiteral("ALUNO"), codigoAluno}},
                           QStringLiteral("Não é possível alterar a nota e a falta selecionadas, pois existem "
                                          "lançamentos vinculados as mesmas."));
}

std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeNotas(qint64 codigoAluno)
{
    const auto resultado = Consultar(
        QStringLiteral("SELECT N.CODIGODISCIPLINA, N.CODIGOPERIODOLETIVO, N.NOTA, N.CODIGOCONCEITO, N.FALTA, "
                       "P.AVALIACAO, C.CONCEITO FROM TABNOTA N JOIN TABPERIODOSLETIVOS P ON "
                       "P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO LEFT JOIN TABCONCEITO C ON "
                       "C.CODIGOCONCEITO = N.CODIGOCONCEITO WHERE N.CODIGOALUNO = :ALUNO"),
        {{QStringLiteral("ALUNO"), codigoAluno}});
    // Null, not an empty grid, tells the caller that the student has no grades, so the result must
    // be tested before use.
    if (resultado.Vazio())
        return nullptr;
    auto grade = std::make_unique<TGradeTextos>(4);
    for (const TLinha& linha : resultado.Linhas) {
        QString valor;
        // The value stays empty when the row has absences but neither grade nor concept. Otherwise
        // the period's kind of evaluation decides which column is shown: with one decimal, a
        // stored "7.500" shows as "7,5" and "-2.000" as "-".
        if (!linha.value(2).isNull() || linha.value(3).toInt() != 0) {
            const QString avaliacao = linha.value(5).toString();
            if (avaliacao == kAvaliacaoMedia)
                valor = TextoNota::ParaGradeNotas(linha.value(2).toString(), CasasDecimais());
            else if (avaliacao == kAvaliacaoConceito)
                valor = linha.value(6).toString();
        }
        // The columns are discipline, period, value and absences, the four announced to the
        // constructor. NULL absences show as blank, so they differ from a real 0.
        grade->AdicionarLinha({linha.value(0).toString(), linha.value(1).toString(), valor,
                               linha.value(4).isNull() ? QString() : linha.value(4).toString()});
    }
    return grade;
}

bool TLGNotasAlunos::ExisteLancamento(EnLancamento lancamento, int chave, int codigoPeriodo, qint64 codigoAluno)
{
    // chave is a discipline code for a grade and a sub-discipline code for a sub-grade. FIRST 1
    // ends the search at the first match, as just the existence matters.
    const QString sql = lancamento == EnLancamento::NotaDisciplina
                            ? QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA WHERE CODIGODISCIPLINA = :CHAVE AND "
                                             "CODIGOPERIODOLETIVO = :PERIODO AND CODIGOALUNO = :ALUNO")
                            : QStringLiteral("SELECT FIRST 1 1 FROM TABSUBNOTA WHERE CODIGOSUBDISCIPLINA = :CHAVE AND "
                                             "CODIGOPERIODOLETIVO = :PERIODO AND CODIGOALUNO = :ALUNO");
    return Existe(sql, {{QStringLiteral("CHAVE"), chave},
                        {QStringLiteral("PERIODO"), codigoPeriodo},
                        {QStringLiteral("ALUNO"), codigoAluno}});
}

bool TLGNotasAlunos::ExisteLancamento(const QString& tabela, const QString& coluna, int chave, int codigoPeriodo,
                                      qint64 codigoAluno)
{
    // Names are compared without regard to case or outer blanks. They only choose between two
    // fixed statements and do not enter the SQL text; another pair raises an exception instead of
    // answering false, which would read as "no entry".
    const QString t = tabela.trimmed().toUpper();
    const QString c = coluna.trimmed().toUpper();
    if (t == QLatin1String("TABNOTA") && c == QLatin1String("CODIGODISCIPLINA"))
        return ExisteLancamento(EnLancamento::NotaDisciplina, chave, codigoPeriodo, codigoAluno);
    if (t == QLatin1String("TABSUBNOTA") && c == QLatin1String("CODIGOSUBDISCIPLINA"))
        return ExisteLancamento(EnLancamento::SubNotaItem, chave, codigoPeriodo, codigoAluno);
    throw Excecao(QStringLiteral("Não há lançamentos de notas em %1.%2.").arg(tabela, coluna));
}

bool TLGNotasAlunos::PossuiNotas(qint64 codigoAluno)
{
    return Existe(QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA WHERE CODIGOALUNO = :ALUNO"),
                  {{QStringLiteral("ALUNO"), codigoAluno}});
}

// --- sub-grades ----------------------------------------------------------

namespace {
// There is no absence column here, so the concept text is at position 5 and not 6 as in
// kSelectNota. PreencherSubNota depends on this order.
const QString kSelectSubNota = QStringLiteral(
    "SELECT S.CODIGOALUNO, S.CODIGOPERIODOLETIVO, S.CODIGOSUBDISCIPLINA, S.CODIGOCONCEITO, S.NOTA, C.CONCEITO "
    "FROM TABSUBNOTA S LEFT JOIN TABCONCEITO C ON C.CODIGOCONCEITO = S.CODIGOCONCEITO ");

void PreencherSubNota(TSubNota& subNota, const QVector<QVariant>& linha)
{
    subNota.SetCodigoAluno(linha.value(0).toLongLong());
    subNota.SetCodigoPeriodoLetivo(linha.value(1).toInt());
    subNota.SetCodigoSubDisciplina(linha.value(2).toInt());
    bool semNota = subNota.SemNota();
    // The arguments are concept code, concept text and grade, in that order, which is not the
    // order of the columns.
    LerAproveitamento(*subNota.Aproveitamento(), semNota, linha.value(3), linha.value(5), linha.value(4));
    subNota.SetSemNota(semNota);
}
}

// Builds one entry for each pair of item and period, whether stored or not: 3 items and 4 periods
// give 12 entries, ordered by item and then by period. It runs one query per pair, so the cost
// grows with both lists; RecuperarSubNotas gets the stored ones with a single query.
std::unique_ptr<TListaSubNotas> TLGNotasAlunos::MontarListaSubNotas(qint64 codigoAluno,
                                                                    const TListaPeriodosLetivos* periodos,
                                                                    const TListaSubDisciplinas* itens)
{
    auto lista = std::make_unique<TListaSubNotas>();
    // A missing list gives an empty result, not null, so callers can walk through it without a
    // test.
    if (!periodos || !itens)
        return lista;
    for (int i = 0; i < itens->Quantidade(); ++i) {
        for (int p = 0; p < periodos->Quantidade(); ++p) {
            auto subNota = std::make_unique<TSubNota>();
            subNota->SetCodigoAluno(codigoAluno);
            subNota->SetCodigoPeriodoLetivo(periodos->Item(p)->Codigo());
            subNota->SetCodigoSubDisciplina(itens->Item(i)->Codigo());
            // The codes must be set before this call, because they are the search key. If nothing
            // is stored the entry stays in the list with just these codes.
            RecuperarSubNota(*subNota);
            lista->Adiciona(std::move(subNota));
        }
    }
    return lista;
}

void TLGNotasAlunos::RecuperarSubNota(TSubNota& subNota)
{
    const auto resultado = Consultar(
        kSelectSubNota + QStringLiteral("WHERE S.CODIGOALUNO = :ALUNO AND S.CODIGOPERIODOLETIVO = :PERIODO AND "
                                        "S.CODIGOSUBDISCIPLINA = :ITEM"),
        {{QStringLiteral("ALUNO"), subNota.CodigoAluno()},
         {QStringLiteral("PERIODO"), subNota.CodigoPeriodoLetivo()},
         {QStringLiteral("ITEM"), subNota.CodigoSubDisciplina()}});
    // When there is no row the object is left untouched, which MontarListaSubNotas relies on.
    if (!resultado.Vazio())
        PreencherSubNota(subNota, resultado.Linhas.front());
}

void TLGNotasAlunos::RecuperarSubNotas(TAluno& aluno)
{
    const auto resultado = Consultar(kSelectSubNota + QStringLiteral("WHERE S.CODIGOALUNO = :ALUNO"),
                                     {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
    // Brings just the sub-grades that are stored, added to those already in the student's list.
    for (const TLinha& linha : resultado.Linhas) {
        auto subNota = std::make_unique<TSubNota>();
        PreencherSubNota(*subNota, linha);
        aluno.SubNotas()->Adiciona(std::move(subNota));
    }
}

bool TLGNotasAlunos::PersistirSubNota(int codigoItem, int codigoPeriodo, const QString& nota, int codigoConceito,
                                      qint64 codigoAluno)
{
    try {
        TTransacaoLogica unidade(kTransPersistirSubNota);
        // The grade text goes in exactly as received, without the conversion PersistirNota
        // applies, and an empty text is stored as empty and not as NULL. LerAproveitamento
        // accounts for this by treating an empty text as no grade.
        ExecutarProcedimento(QStringLiteral("PROCPERSISTIRSUBNOTA"),
                             {{QStringLiteral("INCODIGOSUBDISCIPLINA"), codigoItem},
                              {QStringLiteral("INCODIGOPERIODOLETIVO"), codigoPeriodo},
                              {QStringLiteral("INCODIGOALUNO"), codigoAluno},
                              {QStringLiteral("INCODIGOCONCEITO"), NuloSeNaoPositivo(codigoConceito)},
                              {QStringLiteral("INNOTA"), nota}});
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

namespace {
const QString kAvisoSubNota = QStringLiteral(
    "Não é possível alterar a avaliação descritiva selecionada, pois existem lançamentos vinculados a mesma.");
}

bool TLGNotasAlunos::ExcluirSubNota(int codigoItem, int codigoPeriodo, qint64 codigoAluno)
{
    // Removes the sub-grade of one item in one period; the method below clears a whole discipline.
    return ExcluirComAviso(kTransExcluirSubNota,
                           QStringLiteral("DELETE FROM TABSUBNOTA WHERE CODIGOSUBDISCIPLINA = :ITEM AND "
                                          "CODIGOPERIODOLETIVO = :PERIODO AND CODIGOALUNO = :ALUNO"),
                           {{QStringLiteral("ITEM"), codigoItem},
                            {QStringLiteral("PERIODO"), codigoPeriodo},
                            {QStringLiteral("ALUNO"), codigoAluno}},
                           kAvisoSubNota);
}

bool TLGNotasAlunos::ExcluirSubNotasPorDisciplina(int codigoDisciplina, qint64 codigoAluno)
{
    // The items of the discipline are found through TABSUBDISCIPLINA, and no period is given, so
    // the student's sub-grades in all periods of that discipline go in one statement.
    return ExcluirComAviso(kTransExcluirSubNotasDisciplina,
                           QStringLiteral("DELETE FROM TABSUBNOTA WHERE CODIGOALUNO = :ALUNO AND CODIGOSUBDISCIPLINA "
                                          "IN (SELECT CODIGOSUBDISCIPLINA FROM TABSUBDISCIPLINA WHERE "
                                          "CODIGODISCIPLINA = :DISCIPLINA)"),
                           {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}},
                           kAvisoSubNota);
}

std::unique_ptr<TGradeTextos> TLGNotasAlunos::MontarGradeSubNotas(qint64 codigoAluno)
{
    // The grid shows the concept text alone; the grade column is not read, so a sub-grade without
    // a concept appears with an empty third column.
    const auto resultado =
        Consultar(QStringLiteral("SELECT S.CODIGOSUBDISCIPLINA, S.CODIGOPERIODOLETIVO, C.CONCEITO FROM TABSUBNOTA S "
                                 "LEFT JOIN TABCONCEITO C ON C.CODIGOCONCEITO = S.CODIGOCONCEITO "
                                 "WHERE S.CODIGOALUNO = :ALUNO"),
                  {{QStringLiteral("ALUNO"), codigoAluno}});
    // As in MontarGradeNotas, null means that there is nothing to show.
    if (resultado.Vazio())
        return nullptr;
    auto grade = std::make_unique<TGradeTextos>(3);
    for (const TLinha& linha : resultado.Linhas)
        grade->AdicionarLinha({linha.value(0).toString(), linha.value(1).toString(), linha.value(2).toString()});
    return grade;
}

bool TLGNotasAlunos::PossuiSubNotas(qint64 codigoAluno)
{
    return Existe(QStringLiteral("SELECT FIRST 1 1 FROM TABSUBNOTA WHERE CODIGOALUNO = :ALUNO"),
                  {{QStringLiteral("ALUNO"), codigoAluno}});
}

// --- averages ------------------------------------------------------------

void TLGNotasAlunos::RecuperarMedias(TAluno& aluno)
{
    // TABCONCEITO is joined twice because the partial and the final average each have their own
    // concept. Their texts come last, at positions 9 and 10, and the loop reads the columns by
    // number.
    const auto resultado = Consultar(
        QStringLiteral("SELECT M.CODIGODISCIPLINA, M.CODIGOCONCEITOPARCIAL, M.CODIGOCONCEITO, M.MEDIAPARCIAL, "
                       "M.MEDIAAPOSREC, M.MEDIA, M.RESULTADOFINAL, M.FALTA, M.CARGAHORARIA, CP.CONCEITO, CF.CONCEITO "
                       "FROM TABMEDIA M LEFT JOIN TABCONCEITO CP ON CP.CODIGOCONCEITO = M.CODIGOCONCEITOPARCIAL "
                       "LEFT JOIN TABCONCEITO CF ON CF.CODIGOCONCEITO = M.CODIGOCONCEITO WHERE M.CODIGOALUNO = :ALUNO"),
        {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
    for (const TLinha& linha : resultado.Linhas) {
        auto media = std::make_unique<TMedia>();
        media->SetCodigoAluno(aluno.CodigoAluno());
        media->SetCodigoDisciplina(linha.value(0).toInt());
        // One concept code is enough to treat both averages as concepts; the one without a code
        // gets code 0 and an empty text.
        if (linha.value(1).toInt() > 0 || linha.value(2).toInt() > 0) {
            media->MediaParcial()->SetTipoAvaliacao(EnTipoAvaliacao::AvalConceito);
            media->MediaParcial()->SetCodigoConceito(linha.value(1).toInt());
            media->MediaParcial()->SetNota(linha.value(9).toString());
            media->Media()->SetTipoAvaliacao(EnTipoAvaliacao::AvalConceito);
            media->Media()->SetCodigoConceito(linha.value(2).toInt());
            media->Media()->SetNota(linha.value(10).toString());
        }
        // Runs after the concept block, so in a row with both kinds the numeric averages win: type
        // and text are replaced. The average after recovery alone does not trigger it, but it is
        // filled together with the other two, with an empty text when it is NULL.
        if (!linha.value(3).isNull() || !linha.value(5).isNull()) {
            const std::pair<TAproveitamento*, int> valores[] = {
                {media->MediaParcial(), 3}, {media->MediaAposRecuperacao(), 4}, {media->Media(), 5}};
            // The number beside each target is its column in the query above: 3 partial, 4 after
            // recovery, 5 final.
            for (const auto& [valor, coluna] : valores) {
                valor->SetTipoAvaliacao(EnTipoAvaliacao::AvalMedia);
                valor->SetNota(linha.value(coluna).toString());
            }
        }
        media->SetResultadoFinal(EnResultado::StrToResultado(linha.value(6).toString()));
        // A NULL count reads as 0 here, unlike the -1 used for the absences of a single grade.
        media->SetFalta(linha.value(7).toInt());
        media->SetCargaHoraria(linha.value(8).isNull() ? 0 : linha.value(8).toInt());
        aluno.Medias()->Adiciona(std::move(media));
    }
}

// Writes the row without a transaction, conversion or error handling of its own. The averages must
// already be in the stored form, and the caller confirms the unit and deals with exceptions.
// PersistirMedia does this for a single average.
void TLGNotasAlunos::GravarMedia(qint64 codigoAluno, int codigoDisciplina, const QString& resultado, int cargaHoraria,
                                 int falta, const QString& media, const QString& mediaAposRec,
                                 const QString& mediaParcial, int codigoConceito, int codigoConceitoParcial)
{
    ExecutarProcedimento(QStringLiteral("PROCPERSISTIRMEDIA"),
                         {{QStringLiteral("INCODIGOALUNO"), codigoAluno},
                          {QStringLiteral("INCODIGODISCIPLINA"), codigoDisciplina},
                          {QStringLiteral("INCODIGOCONCEITOPARCIAL"), NuloSeNaoPositivo(codigoConceitoParcial)},
                          {QStringLiteral("INCODIGOCONCEITO"), NuloSeNaoPositivo(codigoConceito)},
                          {QStringLiteral("INMEDIAPARCIAL"), NuloSeVazio(mediaParcial)},
                          {QStringLiteral("INMEDIAAPOSREC"), NuloSeVazio(mediaAposRec)},
                          {QStringLiteral("INMEDIA"), NuloSeVazio(media)},
                          {QStringLiteral("INFALTA"), falta == -1 ? QVariant() : QVariant(falta)},
                          {QStringLiteral("INCARGAHORARIA"), cargaHoraria == -1 ? QVariant() : QVariant(cargaHoraria)},
                          {QStringLiteral("INRESULTADOFINAL"), resultado}});
}

bool TLGNotasAlunos::PersistirMedia(qint64 codigoAluno, int codigoDisciplina, const QString& resultado,
                                    int cargaHoraria, int falta, const QString& media, const QString& mediaAposRec,
                                    const QString& mediaParcial, int codigoConceito, int codigoConceitoParcial)
{
    try {
        TTransacaoLogica unidade(kTransPersistirMedia);
        // The three texts are converted while the arguments are built, before the procedure runs,
        // so a text that is not a number leaves the table unchanged. "6,25" is passed on as
        // "6.250" and an empty text later becomes NULL.
        GravarMedia(codigoAluno, codigoDisciplina, resultado, cargaHoraria, falta, TextoNota::ParaBanco(media),
                    TextoNota::ParaBanco(mediaAposRec), TextoNota::ParaBanco(mediaParcial), codigoConceito,
                    codigoConceitoParcial);
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

namespace {
// Statement and warning are shared by the two ways to delete an average, with and without a
// transaction of its own.
const QString kExcluirMediaSQL =
    QStringLiteral("DELETE FROM TABMEDIA WHERE CODIGOALUNO = :ALUNO AND CODIGODISCIPLINA = :DISCIPLINA");
const QString kAvisoMedia =
    QStringLiteral("Não é possível alterar a nota selecionada, pois existem lançamentos vinculados a mesma.");
}

// Deletes without opening a transaction, for callers that already have a larger unit of work open.
// They must check the result, since false means that the average is still there; ExcluirMedia is
// the version that stands alone.
bool TLGNotasAlunos::ApagarMedia(qint64 codigoAluno, int codigoDisciplina)
{
    try {
        Executar(kExcluirMediaSQL, {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
        return true;
    } catch (const Excecao& erro) {
        // Just the foreign key case is explained to the user here; for other errors the caller
        // gets false and no message.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(kAvisoMedia);
    } catch (const std::exception&) {
    }
    return false;
}

bool TLGNotasAlunos::ExcluirMedia(qint64 codigoAluno, int codigoDisciplina)
{
    return ExcluirComAviso(kTransExcluirMedia, kExcluirMediaSQL,
                           {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}},
                           kAvisoMedia);
}

bool TLGNotasAlunos::PossuiMediaDisciplina(qint64 codigoAluno, int codigoDisciplina)
{
    // A row that holds no more than a partial average, absences or hours does not count: there
    // must be a final average, as a concept or as a number.
    return Existe(QStringLiteral("SELECT FIRST 1 1 FROM TABMEDIA WHERE CODIGOALUNO = :ALUNO AND CODIGODISCIPLINA = "
                                 ":DISCIPLINA AND (CODIGOCONCEITO IS NOT NULL OR MEDIA IS NOT NULL)"),
                  {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
}

bool TLGNotasAlunos::PossuiMediasTurma(qint64 codigoAluno, int codigoTurma)
{
    const QList<int> disciplinas = DisciplinasTurma(codigoTurma);
    // Without this test a class with no disciplines would pass the loop below and be reported as
    // having its averages complete.
    if (disciplinas.isEmpty())
        return false;
    // Stops at the first discipline without a final average. With 10 disciplines and the third one
    // missing, 3 lookups are made.
    for (int disciplina : disciplinas)
        if (!PossuiMediaDisciplina(codigoAluno, disciplina))
            return false;
    return true;
}

// --- discipline observations ---------------------------------------------

bool TLGNotasAlunos::ExisteObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina)
{
    // The row itself is what counts, so an observation saved as empty text also gives true.
    return Existe(QStringLiteral("SELECT OBSERVACAO FROM TABDISCIPLINAALUNO WHERE CODIGOALUNO = :ALUNO AND "
                                 "CODIGODISCIPLINA = :DISCIPLINA"),
                  {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
}

QStringList TLGNotasAlunos::RecuperarObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina)
{
    // Does not go through ExecutarProcedimento for two reasons: that helper closes the procedure
    // before its output could be read, and it would mark the class data as out of date although
    // this call just reads.
    auto& procedimento = m_procedimentos[QStringLiteral("PROCEXCRECDISCIPLINASALUNO")];
    if (!procedimento)
        procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCRECDISCIPLINASALUNO"));
    procedimento->LimparParametros();
    // The same procedure reads and deletes, chosen by this number: 4 here to read, 3 in
    // ExcluirObservacaoDisciplina to delete. Mixing them up would erase the observation.
    procedimento->SetParametro(QStringLiteral("INACAO"), 4);
    procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), codigoAluno);
    procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), codigoDisciplina);
    ++m_comandos;
    procedimento->Executar();
    // The output must be taken before Fechar; without a row the observation is an empty text.
    const QString observacao = procedimento->Eof() ? QString() : procedimento->Saida(QStringLiteral("OUTOBSERVACAO")).toString();
    procedimento->Fechar();
    // The list has one "name=value" entry even when nothing is stored, so an empty list is not the
    // sign of a missing observation; ExisteObservacaoDisciplina answers that.
    return {QStringLiteral("Observacao=") + observacao};
}

bool TLGNotasAlunos::PersistirObservacaoDisciplina(int acao, qint64 codigoAluno, const QString& observacao,
                                                   int codigoDisciplina)
{
    try {
        TTransacaoLogica unidade(kTransIncAltDisciplinaAluno);
        // The action number is handed to the procedure unchanged, so the caller decides between a
        // new entry and a change. The text is sent as it is, also when empty.
        ExecutarProcedimento(QStringLiteral("PROCINCALTDISCIPLINASALUNO"),
                             {{QStringLiteral("INACAO"), acao},
                              {QStringLiteral("INCODIGOALUNO"), codigoAluno},
                              {QStringLiteral("INCODIGODISCIPLINA"), codigoDisciplina},
                              {QStringLiteral("INOBSERVACAO"), observacao}});
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::Conflito(erro);
        return false;
    }
}

bool TLGNotasAlunos::ExcluirObservacaoDisciplina(qint64 codigoAluno, int codigoDisciplina)
{
    // Follows the same steps as ExcluirComAviso, which cannot be used because it runs a plain SQL
    // statement and this delete is a procedure.
    try {
        TTransacaoLogica unidade(kTransExcluiDisciplinaAluno);
        ExecutarProcedimento(QStringLiteral("PROCEXCRECDISCIPLINASALUNO"),
                             {{QStringLiteral("INACAO"), 3},
                              {QStringLiteral("INCODIGOALUNO"), codigoAluno},
                              {QStringLiteral("INCODIGODISCIPLINA"), codigoDisciplina}});
        unidade.Confirmar();
        return true;
    } catch (const Excecao& erro) {
        // A reference from another table gives the specific warning, other database errors the
        // conflict message; the unit is not confirmed in either case.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não é possível alterar as observações da disciplina selecionada, pois "
                                            "existem lançamentos vinculados a mesma."));
        else
            TMensagem::Conflito(erro);
    } catch (const std::exception&) {
    }
    return false;
}
