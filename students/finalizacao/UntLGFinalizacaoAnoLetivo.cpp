/*
 * Closes a course's school year as a chain of steps over student lists held in memory.
 * DefinirParametros must run first: it stores the course, calendars, options and panel and loads
 * the two lists that Processar then works through. Processar opens a savepoint, and its steps
 * either run through ExecutarPasso, which turns exceptions into a failed step, or report through
 * Falhar themselves. The order matters, since re-enrolment overwrites on the student objects the
 * results that the previous-year step has to read first. A lost database connection is rethrown at
 * each level instead of being shown as a failed step.
 */
#include "UntLGFinalizacaoAnoLetivo.h"

#include "ClsAluno.h"
#include "ClsCredenciais.h"
#include "ClsMensagem.h"
#include "ClsProcedimento.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGTurmas.h"
#include "UntVelkorLog.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionMatch>

const QString TLGFinalizacaoAnoLetivo::kTransacao = QStringLiteral("Finalização Ano Letivo");

namespace {
// The savepoint of one run inside the wizard's unit of work: a failed run
// leaves nothing behind, and the wizard may still be cancelled after it.
const QString kTransacaoProcesso = QStringLiteral("ProcessarFinalizacaoAnoLetivo");

// The argument is a phrase starting with an infinitive, since it completes the sentence: "limpar
// os dados" gives "Ocorreu um erro ao tentar limpar os dados."
QString FalhaOperacao(const QString& operacao)
{
    return QStringLiteral("Ocorreu um erro ao tentar %1.").arg(operacao);
}

// Tells whether an enrolled student's year ended with a result that allows re-enrolment. Cursando
// and Falecido fall to the default and give false; RematricularLista deals with those two in
// branches of its own.
bool ResultadoEncerrado(EnResultado::Valores resultado)
{
    switch (resultado) {
    case EnResultado::Aprovado:
    case EnResultado::Reprovado:
    case EnResultado::Promovido:
    case EnResultado::Retido:
    case EnResultado::Transferido:
    case EnResultado::Evadido:
    case EnResultado::Desistente:
        return true;
    default:
        return false;
    }
}
}  // namespace

// Both lists start as empty objects, not null, so the accessors that dereference them work even
// before DefinirParametros has run.
TLGFinalizacaoAnoLetivo::TLGFinalizacaoAnoLetivo()
    : m_dados(std::make_unique<TDataAccess>()), m_usoAlunos(std::make_unique<TUsoLogica<TLGAlunos>>()),
      m_usoTurmas(std::make_unique<TUsoLogica<TLGTurmas>>()), m_alunos(std::make_unique<TListaAlunos>()),
      m_cadastrados(std::make_unique<TListaAlunos>())
{
    // The connection's instance is looked up when the copy is made, not captured here, so the
    // backup uses whichever instance exists at that moment.
    m_copia = [](const QString& arquivo) { TDatabaseAccess::Instancia()->CopiarBanco(arquivo); };
}

TLGFinalizacaoAnoLetivo::~TLGFinalizacaoAnoLetivo()
{
    // The lists and courses first, then the logic objects this one created.
    m_alunos.reset();
    m_cadastrados.reset();
    m_outrosCursos.clear();
    m_usoTurmas.reset();
    m_usoAlunos.reset();
}

// Non-const methods of this class get this overload, the logic object; the public const Alunos()
// returns the course's student list instead. Callers ask again for each operation and do not keep
// the reference, because the instance behind it can be replaced between two calls.
TLGAlunos& TLGFinalizacaoAnoLetivo::Alunos()
{
    // One borrowed from a query window goes when that window closes, and the
    // wizard stays open meanwhile (a window closed as another opens): a
    // fresh one, this object's to free, takes its place, with the class
    // logic it works with.
    if (!TLGTurmas::Instancia()) {
        // The old holder is destroyed before the new one is built. A plain assignment would
        // construct the new one while the old one still existed.
        m_usoTurmas.reset();
        m_usoTurmas = std::make_unique<TUsoLogica<TLGTurmas>>();
    }
    if (!TLGAlunos::Instancia()) {
        m_usoAlunos.reset();
        m_usoAlunos = std::make_unique<TUsoLogica<TLGAlunos>>();
    }
    return *TLGAlunos::Instancia();
}

QString TLGFinalizacaoAnoLetivo::NomeBackup(const QString& caminhoBanco, const QDateTime& momento)
{
    // A server's path keeps its host: the file is written on that machine.
    const int separador = caminhoBanco.lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\]")));
    // The separator stays in the folder: "srv:C:\dados\base.fdb" gives "srv:C:\dados\". A path
    // without a separator gives an empty folder, and the result is a bare file name. The name goes
    // down to the minute only, so two calls within one minute return the same name.
    const QString pasta = separador >= 0 ? caminhoBanco.left(separador + 1) : QString();
    return pasta + QStringLiteral("Velkor Backup ") + momento.toString(QStringLiteral("dd-MM-yyyy")) +
           QLatin1Char('_') + momento.toString(QStringLiteral("HH-mm")) + QStringLiteral(".fbk");
}

// Keeps the existing notes and adds to their end. "Bolsista" with year "2030" becomes "Bolsista",
// a carriage return, then "DATA DA MATRÍCULA DO ANO DE 2030: " and the formatted date. Empty notes
// still get the leading carriage return.
QString TLGFinalizacaoAnoLetivo::LinhaObservacao(const QString& observacao, const QString& anoLetivo,
                                                 TData dataMatricula)
{
    return observacao + QLatin1Char('\r') + QStringLiteral("DATA DA MATRÍCULA DO ANO DE ") + anoLetivo +
           QStringLiteral(": ") + dataMatricula.Formatar();
}

// The options are copied, but the calendars, course and panel are kept as plain pointers, so they
// must outlive the call to Processar. The lists are read once here; Processar does not load them
// again.
void TLGFinalizacaoAnoLetivo::DefinirParametros(const TCalendario& atual, const TCalendario& proximo, TCurso& curso,
                                                const TOpcoesFinalizacao& opcoes, IPainelFinalizacao& painel)
{
    m_atual = &atual;
    m_proximo = &proximo;
    m_curso = &curso;
    m_opcoes = opcoes;
    m_painel = &painel;
    m_alunos = Alunos().ListarAlunosCurso(curso.Codigo());
    // Of the registered students, those pre-enrolled into this course.
    auto cadastrados = Alunos().ListarAlunosPreMatriculadosNaoMatriculados();
    // Goes from the last entry to the first, so removing one does not shift the entries still to
    // be visited.
    for (int i = cadastrados->Quantidade() - 1; i >= 0; --i) {
        const TAlunoPreMatricula* pre = cadastrados->Item(i)->PreMatricula();
        // An entry without a pre-enrolment record is dropped as well, so the pointer is tested
        // before its course is read.
        if (!pre || pre->CodigoCurso() != curso.Codigo())
            cadastrados->Excluir(i);
    }
    m_cadastrados = std::move(cadastrados);
}

// Uses a fresh procedure object for each call, so no parameter is left over from an earlier one.
// Exceptions are not caught here: the caller decides whether a failure stops the closing.
void TLGFinalizacaoAnoLetivo::ExecutarProcedimento(const QString& nome, const TParametros& parametros)
{
    auto procedimento = m_dados->NovoProcedimento(nome);
    for (const auto& [parametro, valor] : parametros)
        procedimento->SetParametro(parametro, valor);
    procedimento->Executar();
}

// Values go in as named parameters, never joined into the SQL text. The keys are written without
// the colon that marks them in the statement.
void TLGFinalizacaoAnoLetivo::ExecutarSQL(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
}

// The minimum grade goes to the procedures as text, written with the number of decimals the given
// calendar uses for grades.
QString TLGFinalizacaoAnoLetivo::MinimoAprovacao(const TCalendario& calendario) const
{
    return MorUtils::FormatarNumero(calendario.CasasDecimaisNota(), calendario.MinimoAprovacao());
}

// Puts the panel in its cancelled state and always returns false, so callers can write "return
// Falhar(...)". A negative step means that no node is to blame, as when the user declines the
// question; Next is then disabled and no icon changes. Nothing is rolled back here: that follows
// from leaving Processar without confirming its savepoint.
bool TLGFinalizacaoAnoLetivo::Falhar(int passo, const QString& mensagem)
{
    m_passoFalho = passo;
    m_mensagemFalha = mensagem;
    if (passo >= 0)
        m_painel->MarcarPasso(passo, IPainelFinalizacao::IconeFalhou);
    else
        m_painel->HabilitarAvancar(false);
    m_painel->SetProcessando(false);
    m_painel->SetStatus(QStringLiteral("Status do processo: Cancelado."));
    m_painel->SetResultado(mensagem);
    m_painel->SetProgresso(0);
    m_painel->HabilitarCancelar(true);
    return false;
}

bool TLGFinalizacaoAnoLetivo::Processar()
{
    // Missing parameters raise an exception instead of going through Falhar, which needs the panel
    // to show anything.
    if (!m_curso || !m_painel || !m_atual || !m_proximo)
        throw Excecao(QStringLiteral("A finalização do ano letivo não recebeu o curso e os calendários."));
    // Clears what the previous run left, so PassoFalho, MensagemFalha and ArquivoBackup describe
    // this run only.
    m_passoFalho = -1;
    m_mensagemFalha.clear();
    m_arquivoBackup.clear();
    m_passoAtual = PassoVerificacao;
    // This check and the question below come before the savepoint and before the panel is set to
    // processing, so a refusal here has nothing to undo.
    if (m_alunos->Quantidade() == 0)
        return Falhar(PassoVerificacao, QStringLiteral("O curso não possui alunos matriculados. O processo não pôde "
                                                       "ser realizado."));
    // The question appears only when re-enrolment is on and the list has someone without a
    // pre-enrolment. Declining it is reported with step -1 and an empty message, so no node is
    // marked as failed.
    if (m_opcoes.Rematricular && m_alunos->PossuiNaoPreMatriculado() &&
        !TMensagem::Confirmacao(QStringLiteral("Os alunos que não possuem pré-matrícula/rematrícula serão "
                                               "desmatriculados no próximo ano letivo. Deseja continuar a "
                                               "finalização?")))
        return Falhar(-1, QString());

    m_painel->SetProcessando(true);
    m_painel->HabilitarAvancar(false);
    m_painel->HabilitarCancelar(false);
    m_painel->SetStatus(QStringLiteral("Status do processo: Em andamento..."));
    m_painel->SetResultado(QStringLiteral("Finalizando o período letivo %1 do curso %2 ...")
                               .arg(m_atual->AnoLetivo().trimmed(), m_curso->Nome().trimmed()));
    m_painel->SetProgresso(0);

    try {
        // Declared inside the try, so an exception destroys it before a handler runs: the run's
        // savepoint has already been left when the error message opens.
        TTransacaoLogica unidade(kTransacaoProcesso);

        // 0: no student may still be studying.
        if (m_alunos->PossuiCursando())
            return Falhar(PassoVerificacao, QStringLiteral("O curso possui alunos pendentes. Gere um relatório de "
                                                           "alunos pendentes para localizá-los."));
        m_painel->MarcarPasso(PassoVerificacao, IPainelFinalizacao::IconeFeito);
        m_painel->SetProgresso(10);

        // 1: the backup, before anything is written.
        m_passoAtual = PassoBackup;
        // Marks its own node and returns nothing, because the closing goes on with or without a
        // copy.
        Passo1Backup();
        m_painel->SetProgresso(20);

        // 2: the next calendar must exist in the database.
        m_passoAtual = PassoCalendario;
        // Nothing is inserted here: the calendar must already have a positive code, since that
        // code is written to the course at the end and passed to the record procedure during
        // re-enrolment.
        if (m_proximo->Codigo() <= 0)
            return Falhar(PassoCalendario,
                          FalhaOperacao(QStringLiteral("incluir o período letivo '%1'").arg(m_proximo->AnoLetivo())));
        m_painel->MarcarPasso(PassoCalendario, IPainelFinalizacao::IconeFeito);

        // 3: the school records.
        const QString operacaoHistoricos =
            m_curso->GeraHistoricos()      ? QStringLiteral("atualizar os históricos dos alunos matriculados")
            : m_opcoes.ExcluirHistoricos ? QStringLiteral("excluir os históricos existentes do curso")
                                         : QStringLiteral("excluir as séries cursadas nos históricos");
        // The text above tests the same conditions in the same order as Passo3Historicos, so a
        // failure names the branch that ran. Change the two together. The node is marked done only
        // when records are generated; both deleting branches leave it with the untouched icon.
        if (!ExecutarPasso(PassoHistoricos, operacaoHistoricos, [this] { Passo3Historicos(); }, 30,
                           m_curso->GeraHistoricos() ? IPainelFinalizacao::IconeFeito
                                                     : IPainelFinalizacao::IconeIntocado))
            return false;

        // 4: the final minutes of the classes.
        if (!ExecutarPasso(PassoAtas, QStringLiteral("gerar as atas de resultados finais das turmas"), [this] {
                const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
                // Without a configuration object the date stays invalid, and an invalid date is
                // sent to the procedure as a null value.
                const QDate referencia = configuracoes ? configuracoes->DataReferenciaCensoInicial() : QDate();
                ExecutarProcedimento(QStringLiteral("PROCGERARATAS"),
                                     {{QStringLiteral("INCODIGOCURSO"), m_curso->Codigo()},
                                      {QStringLiteral("INCODIGOCALENDARIO"), m_atual->Codigo()},
                                      {QStringLiteral("INDATAREFERENCIA"),
                                       referencia.isValid() ? QVariant(referencia) : QVariant()}});
            }, 40))
            return false;

        // 5: every student's result becomes the previous-year situation.
        if (!ExecutarPasso(PassoAnoAnterior, QStringLiteral("atualizar a situação do ano anterior dos alunos"),
                           [this] { Passo5AnoAnterior(); }, 55))
            return false;

        // 6: the year's period data. The cleaning itself refuses, naming
        // the class, while a class's grades are held nowhere else (the steps
        // above carried them into the minutes and the records): its check
        // is the only one, as it reads every grade of the course.
        if (!ExecutarPasso(PassoLimpeza, QStringLiteral("limpar os dados"), [this] {
                // Only the course is passed, no calendar. RecusaLimpeza gets the chance to turn
                // the procedure's refusal into a message that names the class.
                ExecutarProcedimento(QStringLiteral("PROCLIMPARDADOSPERIODOLETIVO"),
                                     {{QStringLiteral("INCODIGOCURSO"), m_curso->Codigo()}});
            }, 70, IPainelFinalizacao::IconeFeito, &RecusaLimpeza))
            return false;

        // 7: re-enrolment, or unlinking.
        m_passoAtual = PassoRematricula;
        // Does not use ExecutarPasso, because RematricularLista already shows the precise error in
        // a dialog and returns false. The panel then gets the general text for the step.
        if (!RematricularLista(*m_alunos))
            return Falhar(PassoRematricula,
                          FalhaOperacao(m_opcoes.Rematricular ? QStringLiteral("gerar as rematrículas dos alunos")
                                                              : QStringLiteral("desvincular os alunos das turmas")));
        // Registered students are handled only when both options are on. With re-enrolment off
        // they are not touched here, while the course's own students are unlinked.
        if (m_opcoes.Rematricular && m_opcoes.MatricularCadastrados && !RematricularLista(*m_cadastrados))
            return Falhar(PassoRematricula, FalhaOperacao(QStringLiteral("gerar as matrículas dos alunos cadastrados")));
        m_painel->MarcarPasso(PassoRematricula, IPainelFinalizacao::IconeFeito);
        m_painel->SetProgresso(85);

        // The course moves on to the next calendar.
        ExecutarSQL(QStringLiteral("UPDATE TABCURSO SET CODIGOCALENDARIO = :CALENDARIO WHERE CODIGOCURSO = :CURSO"),
                    {{QStringLiteral("CALENDARIO"), m_proximo->Codigo()}, {QStringLiteral("CURSO"), m_curso->Codigo()}});
        VelkorLog::Registra(QStringLiteral("FINALIZAÇÃO DO ANO LETIVO %1 DO CURSO %2")
                                .arg(m_atual->Titulo(), m_curso->Nome()));
        // Last statement of the try: an earlier return or exception leaves the savepoint
        // unconfirmed, so the steps stand together or not at all.
        unidade.Confirmar();
    } catch (const DBConnectionException&) {
        // Handlers are tried in order, so this one has to stay ahead of the general one for a lost
        // connection to reach the caller.
        throw;
    } catch (const std::exception& erro) {
        // Whatever else went wrong fails the step under way, undone with the
        // rest, and is told.
        TMensagem::ErroInesperado(erro, QStringLiteral("finalizar o ano letivo do curso"));
        // Failures inside ExecutarPasso have already returned, so this covers code outside it. If
        // the update of the course's calendar throws, for example, m_passoAtual is still
        // PassoRematricula, and that node changes from done to failed.
        return Falhar(m_passoAtual, FalhaOperacao(QStringLiteral("finalizar o ano letivo do curso")));
    }
    // Runs after the confirmation and outside the try, so an error in the panel cannot be reported
    // as a failed step of a run already confirmed.
    m_painel->SetProgresso(100);
    m_painel->SetStatus(QStringLiteral("Status do processo: Concluído."));
    m_painel->SetResultado(QStringLiteral("O período letivo foi finalizado com sucesso."));
    m_painel->SetProcessando(false);
    m_painel->Encerrar();
    return true;
}

// The action reports failure only by throwing; returning normally counts as success, and only then
// are the icon and progress set. The step number is stored first, so an exception that escapes is
// charged to the right node.
bool TLGFinalizacaoAnoLetivo::ExecutarPasso(int passo, const QString& operacao, const std::function<void()>& acao,
                                            int progresso, IPainelFinalizacao::EnIcone icone,
                                            const TRecusaPasso& recusa)
{
    m_passoAtual = passo;
    try {
        acao();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const EErroBanco& erro) {
        // Only database errors are offered to the refusal reader, since it needs their original
        // text. An empty answer falls back to the general sentence.
        const QString texto = recusa ? recusa(erro) : QString();
        return Falhar(passo, texto.isEmpty() ? FalhaOperacao(operacao) : texto);
    } catch (const std::exception&) {
        // What the database refused is the step's failure; the savepoint
        // of the run takes back what the earlier steps wrote.
        return Falhar(passo, FalhaOperacao(operacao));
    }
    m_painel->MarcarPasso(passo, icone);
    m_painel->SetProgresso(progresso);
    return true;
}

void TLGFinalizacaoAnoLetivo::Passo1Backup()
{
    // With no connection object the path is empty, and the backup name then has no folder.
    TBancoDados* banco = TDatabaseAccess::Instancia() ? TDatabaseAccess::Instancia()->Database() : nullptr;
    // The folder is the one of the database the program works on (the
    // database path setting it connected with).
    const QString arquivo = NomeBackup(banco ? banco->Caminho() : QString(), QDateTime::currentDateTime());
    // A copy that cannot be made is no error: the step shows it was not
    // done and the closing goes on. One of the same minute is never
    // overwritten.
    try {
        if (!QFileInfo::exists(arquivo)) {
            m_copia(arquivo);
            // Set only after the copy has returned, so ArquivoBackup never names a file whose copy
            // threw.
            m_arquivoBackup = arquivo;
            m_painel->MarcarPasso(PassoBackup, IPainelFinalizacao::IconeFeito);
            return;
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
    } catch (const std::exception&) {
    }
    // Reached when a file of that name already exists or when the copy failed; the panel shows
    // both cases alike.
    m_painel->MarcarPasso(PassoBackup, IPainelFinalizacao::IconeIntocado);
}

void TLGFinalizacaoAnoLetivo::Passo3Historicos()
{
    // Generating records takes precedence: when the course does so, the option to delete them is
    // ignored.
    if (m_curso->GeraHistoricos()) {
        ExecutarProcedimento(QStringLiteral("PROCGERARHISTORICOS"),
                             {{QStringLiteral("INCODIGOCURSO"), m_curso->Codigo()},
                              {QStringLiteral("INCODIGOCALENDARIO"), m_atual->Codigo()},
                              {QStringLiteral("INANOLETIVO"), m_atual->AnoLetivo()},
                              {QStringLiteral("INDIASLETIVOS"), m_atual->Dias()},
                              {QStringLiteral("INCRITERIOSAVALIACAO"), m_atual->CriteriosAvaliacao()},
                              {QStringLiteral("INMINIMOAPROVACAO"), MinimoAprovacao(*m_atual)},
                              {QStringLiteral("INOBSERVACAO"), m_atual->ObservacaoHistorico()}});
    } else if (m_opcoes.ExcluirHistoricos) {
        // Filters by course alone, so the course's records of every year are deleted, not just
        // those of the year being closed.
        ExecutarSQL(QStringLiteral("DELETE FROM TABHISTORICO WHERE CODIGOCURSO = :CURSO"),
                    {{QStringLiteral("CURSO"), m_curso->Codigo()}});
    } else {
        // The calendar comes from the course, not from m_atual. Processar moves the course to the
        // next calendar only after all the steps.
        ExecutarProcedimento(QStringLiteral("PROCEXCLUIRSERIECURSHISTORICOS"),
                             {{QStringLiteral("INCODIGOCURSO"), m_curso->Codigo()},
                              {QStringLiteral("INCODIGOCALENDARIO"), m_curso->CodigoCalendario()}});
    }
}

// Must run before re-enrolment, which sets ResultadoFinal to Cursando on these same objects. The
// second loop runs whatever the re-enrolment options are; its conditions leave alone students who
// are in a class or already have a previous-year situation, with null and empty text treated
// alike.
void TLGFinalizacaoAnoLetivo::Passo5AnoAnterior()
{
    const QString naoFrequentou = EnResultado::ToStr(EnResultado::NaoFrequentou);
    for (int i = 0; i < m_alunos->Quantidade(); ++i) {
        TAluno& aluno = *m_alunos->Item(i);
        // A student of the course without a result did not attend the year.
        const QString resultado = EnResultado::ToStr(aluno.ResultadoFinal());
        // A student without a class link gets a default date, and the notes line is added all the
        // same.
        const TData dataMatricula = aluno.AlunoTurma() ? aluno.AlunoTurma()->DataMatricula() : TData();
        ExecutarSQL(QStringLiteral("UPDATE TABALUNO SET ANOANTERIOR = :ANTERIOR, OBSERVACAO = :OBSERVACAO "
                                   "WHERE CODIGOALUNO = :ALUNO"),
                    {{QStringLiteral("ANTERIOR"), resultado.isEmpty() ? naoFrequentou : resultado},
                     {QStringLiteral("OBSERVACAO"),
                      LinhaObservacao(aluno.Observacao(), m_atual->AnoLetivo(), dataMatricula)},
                     {QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
    }
    // The registered students this course takes in attended no class this
    // year, unless an earlier closing already said what they did. Students
    // that another course's closing unlinked keep what it wrote.
    for (int i = 0; i < m_cadastrados->Quantidade(); ++i)
        ExecutarSQL(QStringLiteral("UPDATE TABALUNO SET ANOANTERIOR = :ANTERIOR WHERE CODIGOALUNO = :ALUNO "
                                   "AND CODIGOTURMA IS NULL AND COALESCE(ANOANTERIOR, '') = ''"),
                    {{QStringLiteral("ANTERIOR"), naoFrequentou},
                     {QStringLiteral("ALUNO"), m_cadastrados->Item(i)->CodigoAluno()}});
}

// Shows the precise operation in a dialog at the moment it fails. It does not stop anything:
// callers return false themselves, except after the renumbering of students, which may fail
// without ending the run.
void TLGFinalizacaoAnoLetivo::ErroRematricula(const QString& operacao)
{
    TMensagem::Erro(TMensagem::TextoErroInesperado(operacao, QString()));
}

// Depends on the exact wording of the database exception: if that text changes and this pattern
// does not, the user gets the general message without the class name. The match is greedy, so a
// class called 3 'A' is captured whole, up to the last quote that precedes the fixed text.
QString TLGFinalizacaoAnoLetivo::RecusaLimpeza(const EErroBanco& erro)
{
    // The cleaning's own refusal (its exception's text, from this module's
    // script): the class's name lies between the quotes, quotes of its own
    // included.
    static const QRegularExpression recusa(
        QStringLiteral("As notas da turma '(.*)' não estão na sua ata de resultados finais"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch achado = recusa.match(erro.MensagemOriginal());
    if (!achado.hasMatch())
        return QString();
    return QStringLiteral("Os dados do período letivo não foram limpos: as notas da turma '%1' não estão na sua ata "
                          "de resultados finais ou nos históricos escolares dos alunos.")
        .arg(achado.captured(1).trimmed());
}

// Returns true both when the stay was ended and when there was none to end; false means that
// storing the movement failed.
bool TLGFinalizacaoAnoLetivo::EncerrarVinculoAtual(const TAluno& aluno)
{
    const TAlunoTurma* atual = aluno.AlunoTurma();
    // Without a class, or when the link belongs to a class other than the student's current one,
    // there is no stay to close.
    if (aluno.CodigoTurma() <= 0 || !atual || atual->CodigoTurma() != aluno.CodigoTurma())
        return true;
    // These four movements are the ones under which the class still counts the student. Any other
    // means the stay is over, and a second ending would be wrong.
    switch (atual->Movimento()) {
    case EnMovimentacaoAluno::MovimentoMatriculado:
    case EnMovimentacaoAluno::MovimentoRematriculado:
    case EnMovimentacaoAluno::MovimentoPromovido:
    case EnMovimentacaoAluno::MovimentoRetido:
        break;
    default:
        return true;  // the stay there has ended already
    }
    // The closed year's stay ends in its class with a movement of its own, so
    // the class counts the student no more; a new year's enrolment there
    // comes after it.
    TAlunoTurma fim;
    // A separate link record is filled instead of changing the one read, which is const. It takes
    // over the position in the class and the transfer mark of the stay it ends.
    fim.SetCodigoAluno(aluno.CodigoAluno());
    fim.SetCodigoTurma(atual->CodigoTurma());
    fim.SetOrdemTurma(atual->OrdemTurma());
    fim.SetRecebidoTransferencia(atual->RecebidoTransferencia());
    fim.SetMovimento(EnMovimentacaoAluno::MovimentoDesmatriculado);
    // The stay ends on the last day of the closing calendar or, when that is undefined, today.
    fim.SetDataMovimento(m_atual->Termino().Definida() ? m_atual->Termino() : TData::DeQDate(QDate::currentDate()));
    if (Alunos().PersistirAlunoTurma(fim))
        return true;
    ErroRematricula(QStringLiteral("encerrar as matrículas do ano letivo nas turmas"));
    return false;
}

// The stay is ended first because EncerrarVinculoAtual relies on the student's class code, which
// has to be read before the student is unlinked. It reports its own failure, so the operation text
// given here is used only when the unlinking fails.
bool TLGFinalizacaoAnoLetivo::Desvincular(TAluno& aluno, const QString& operacao)
{
    if (!EncerrarVinculoAtual(aluno))
        return false;
    if (Alunos().DesvincularAluno(aluno))
        return true;
    ErroRematricula(operacao);
    return false;
}

// Stops at the first student that fails and returns false, which makes Processar abandon the whole
// run. Students already handled are undone with it.
bool TLGFinalizacaoAnoLetivo::RematricularLista(TListaAlunos& alunos)
{
    if (!m_opcoes.Rematricular) {
        for (int i = 0; i < alunos.Quantidade(); ++i)
            if (!Desvincular(*alunos.Item(i), QStringLiteral("desvincular os alunos das turmas")))
                return false;
        return true;
    }
    for (int i = 0; i < alunos.Quantidade(); ++i) {
        TAluno& aluno = *alunos.Item(i);
        const EnResultado::Valores resultado = aluno.ResultadoFinal();
        if (resultado == EnResultado::Cursando)
            continue;
        // Someone without a pre-enrolment has no place next year and leaves the class, whatever
        // the result.
        if (aluno.PreMatriculado() != EnTipoBooleano::BooleanoSim) {
            if (!Desvincular(aluno, QStringLiteral("excluir a matrícula dos alunos sem pré-matrícula/rematrícula")))
                return false;
            continue;
        }
        // A student not enrolled needs no result to be taken in; an enrolled one needs a closed
        // result. Enrolled with Retido, for example, is re-enrolled, while enrolled with Falecido
        // goes to the next branch, which unlinks the student and deletes the pre-enrolment.
        if (aluno.Matriculado() == EnTipoBooleano::BooleanoNao || ResultadoEncerrado(resultado)) {
            if (!RematricularAluno(aluno))
                return false;
        } else if (resultado == EnResultado::Falecido) {
            if (!Desvincular(aluno, QStringLiteral("excluir a matrícula dos alunos Falecidos")))
                return false;
            aluno.PreMatricula()->SetCodigoAluno(aluno.CodigoAluno());
            if (!Alunos().ExcluirAlunoPreMatricula(*aluno.PreMatricula())) {
                ErroRematricula(QStringLiteral("limpar os dados de pré-matrícula/rematrícula dos alunos Falecidos"));
                return false;
            }
        }
    }
    try {
        // Runs once per list, after the loop, when the students have already moved in and out of
        // the classes.
        ExecutarProcedimento(QStringLiteral("PROCORDENARALUNOSTURMAS"),
                             {{QStringLiteral("INCODIGOCURSO"), m_curso->Codigo()}});
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // The numbers can be put right later; the closing goes on.
        ErroRematricula(QStringLiteral("reordenar os alunos nas turmas"));
    }
    return true;
}

// Returns a pointer that the caller must not free: either the course being closed or one kept in
// m_outrosCursos. That list holds owning pointers, so its growth does not move the courses and
// earlier results stay valid. A course that cannot be loaded gives null and is not remembered.
TCurso* TLGFinalizacaoAnoLetivo::CursoPreMatricula(int codigoCurso)
{
    if (codigoCurso == m_curso->Codigo())
        return m_curso;
    for (const auto& curso : m_outrosCursos)
        if (curso->Codigo() == codigoCurso)
            return curso.get();
    TUsoLogica<TLGCursos> cursos;
    auto curso = cursos->RecuperarCurso(codigoCurso, false);
    if (!curso || curso->Codigo() <= 0)
        return nullptr;
    m_outrosCursos.push_back(std::move(curso));
    return m_outrosCursos.back().get();
}

// Takes the place from the pre-enrolment and stores, in order, the end of the old stay, the
// student, the new link and the movement, and then deletes the pre-enrolment. Each failure is
// shown to the user and returns false.
bool TLGFinalizacaoAnoLetivo::RematricularAluno(TAluno& aluno)
{
    TAlunoPreMatricula* pre = aluno.PreMatricula();
    // School, course, series and class need positive codes, and the date must be defined when the
    // option says to use it. With class code 0, for example, no course is looked up and the
    // student is unlinked.
    const bool completa = pre && pre->CodigoEscola() > 0 && pre->CodigoCurso() > 0 && pre->CodigoSerie() > 0 &&
                          pre->CodigoTurma() > 0 && (!m_opcoes.UsarDataPreMatricula || pre->Data().Definida());
    TCurso* curso = completa ? CursoPreMatricula(pre->CodigoCurso()) : nullptr;
    // Looked up by the series' order in the target course and used only to check that it exists;
    // the link below takes its data from the pre-enrolment.
    const TSerie* serie = curso && curso->ListaSeries() ? curso->ListaSeries()->PorOrdem(pre->OrdemSerie()) : nullptr;
    // Without a place to go the student is unlinked, and that is handled.
    if (!serie)
        return Desvincular(aluno, QStringLiteral("desvincular os alunos das turmas"));

    const TData data = m_opcoes.UsarDataPreMatricula ? pre->Data() : m_opcoes.DataMatricula;
    // Has to come before SetCodigoTurma: once the student carries the new class code, it may no
    // longer match the old link, and that stay would be left open.
    if (!EncerrarVinculoAtual(aluno))
        return false;
    const TAlunoTurma* atual = aluno.AlunoTurma();
    // Worked out before SetMatriculado changes the flag it tests. Another class in the same school
    // and course is a re-enrolment; a change of school or course, or having no link, is a new
    // enrolment.
    const bool novaMatricula = aluno.Matriculado() == EnTipoBooleano::BooleanoNao || !atual ||
                               pre->CodigoEscola() != atual->CodigoEscola() ||
                               pre->CodigoCurso() != atual->CodigoCurso();
    const EnMovimentacaoAluno::Valores movimento =
        novaMatricula ? EnMovimentacaoAluno::MovimentoMatriculado : EnMovimentacaoAluno::MovimentoRematriculado;
    // A student already enrolled skips this and keeps the present login and credential.
    if (aluno.Matriculado() == EnTipoBooleano::BooleanoNao) {
        // The web access an enrolment gives: the login from the code and a
        // random initial credential, stored only as its digest.
        aluno.GerarLogin();
        aluno.SetNovaSenha(Credenciais::GerarSenhaAleatoria(8));
    }
    // From here the object describes the new year: new class, no absences, no exemptions and the
    // result back to Cursando.
    aluno.SetCodigoTurma(pre->CodigoTurma());
    aluno.SetProtocoloPreMatWeb(0);
    aluno.SetSituacao(EnSituacaoAluno::AlunoEmAberto);
    aluno.SetTotalFalta(0);
    aluno.SetMatriculado(EnTipoBooleano::BooleanoSim);
    aluno.SetResultadoFinal(EnResultado::Cursando);
    aluno.SetIsentoReprovacaoFrequencia(false);
    aluno.SetIsentoReprovacaoNota(false);
    // The outcome is held in a variable so that the credential is cleared before either path is
    // taken.
    const bool gravada = Alunos().PersistirMatricula(aluno);
    // The clear credential is not kept once its digest is stored.
    aluno.SetNovaSenha(QString());
    if (!gravada) {
        ErroRematricula(QStringLiteral("rematricular os alunos"));
        return false;
    }

    TAlunoTurma vinculo;
    vinculo.SetCodigoAluno(aluno.CodigoAluno());
    vinculo.SetCodigoEscola(pre->CodigoEscola());
    vinculo.SetCodigoCurso(pre->CodigoCurso());
    vinculo.SetCodigoSerie(pre->CodigoSerie());
    vinculo.SetCodigoTurma(pre->CodigoTurma());
    vinculo.SetNomeTurma(pre->NomeTurma());
    // The new link says Matriculado even for a re-enrolment; the distinction made above goes only
    // into the movement and its description.
    vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    vinculo.SetDataMovimento(data);
    vinculo.SetDataMatricula(data);
    if (!Alunos().PersistirAlunoTurma(vinculo)) {
        ErroRematricula(QStringLiteral("vincular os alunos nas turmas"));
        return false;
    }

    TMovimentacaoAluno movimentacao;
    movimentacao.SetCodigoAluno(aluno.CodigoAluno());
    movimentacao.SetCodigoEscola(pre->CodigoEscola());
    movimentacao.SetCodigoTurmaRegular(pre->CodigoTurma());
    movimentacao.SetData(data);
    movimentacao.SetMovimento(movimento);
    movimentacao.SetDescricao(TLGAlunos::DescricaoMatricula(pre->NomeEscola(), pre->NomeCurso(), movimento,
                                                            pre->NomeTurma(), pre->NomeSerie()));
    // Shown as a warning, yet it returns false and so ends the run like the other failures.
    if (!Alunos().PersistirMovimentacao(&movimentacao)) {
        TMensagem::Aviso(QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a "
                                        "Movimentação.")
                             .arg(QStringLiteral("realizar a movimentação de matrícula do aluno")));
        return false;
    }

    // Deleted only once the enrolment, the link and the movement are stored, since all three are
    // filled from it.
    pre->SetCodigoAluno(aluno.CodigoAluno());
    if (!Alunos().ExcluirAlunoPreMatricula(*pre)) {
        ErroRematricula(QStringLiteral("limpar os dados de pré-matrícula/rematrícula dos alunos"));
        return false;
    }
    // This is the target course, which may differ from the one being closed, so its own setting
    // decides whether the new series enters the school records.
    if (curso->GeraHistoricos()) {
        try {
            ExecutarProcedimento(QStringLiteral("PROCGERARSERIEREMATRICULAALUNO"),
                                 {{QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno()},
                                  {QStringLiteral("INCODIGOCALENDARIO"), m_proximo->Codigo()},
                                  {QStringLiteral("INMINIMOAPROVACAO"), MinimoAprovacao(*m_proximo)}});
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception&) {
            // Unlike the renumbering in RematricularLista, a failure here fails the student and
            // with it the run.
            ErroRematricula(QStringLiteral("incluir as novas séries nos históricos"));
            return false;
        }
    }
    return true;
}
