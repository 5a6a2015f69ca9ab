/*
 * Lets the class logic call the student logic and the other way round, through one adapter for
 * each direction. An adapter method looks up the logic object at the time of the call and forwards
 * to it, converting codes, times and result structures on the way. InstalarServicosAlunosTurmas
 * hands each side its adapter.
 */
#include "UntServicosAlunosTurmas.h"

#include "ClsMensagem.h"
#include "UntExcecoesAlunos.h"
#include "UntLGTurmas.h"

namespace {
// Looked up afresh on each call, so no reference is kept between calls; with no instance yet, one
// is created.
TLGAlunos& Alunos()
{
    TLGAlunos* alunos = TLGAlunos::Instancia();
    return alunos ? *alunos : *TLGAlunos::Criar();
}

TLGTurmas& Turmas()
{
    TLGTurmas* turmas = TLGTurmas::Instancia();
    // Unlike Alunos(), this does not create the logic: a missing instance ends the call with a
    // message instead of a null dereference.
    if (!turmas)
        throw Excecao(QStringLiteral("O cadastro de turmas não está disponível."));
    return *turmas;
}

// Two digits with a leading zero: 7:05 gives "07" here and "05" from Minuto. An invalid QTime has
// hour() -1 and gives "-1".
QString Hora(const QTime& t)
{
    return QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'));
}

QString Minuto(const QTime& t)
{
    return QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
}
}  // namespace

// ----- what the class logic asks of the students -----

bool TAlunosParaTurmas::GerarHistoricoAluno(qint64 codigoAluno, int codigoTurma, const TPeriodoAno&)
{
    // The entry of the year in the student's school record, built by the
    // database for the class being closed; the record service reads the
    // class's year settings itself (the student logic keeps the calendar
    // logic alive for it).
    try {
        return Alunos().GeraHistoricoAlunoBanco(codigoAluno, codigoTurma);
    } catch (const DBConnectionException&) {
        // Connection failures go on to the caller; this handler stands first so that the one below
        // cannot turn them into a plain false.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

bool TAlunosParaTurmas::AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao)
{
    return Alunos().AlterarSituacaoAluno(codigoAluno, situacao);
}

bool TAlunosParaTurmas::ConflitoHorarioTurmaRegular(qint64 codigoAluno, const QTime& inicio, const QTime& fim,
                                                    TConflitoHorario& conflito)
{
    // The regular-class check takes hours and minutes as separate texts, so 13:30:45 goes as "13"
    // and "30" and the seconds are dropped.
    const TConflitoHorarioAluno achado =
        Alunos().ConflitoHorarioTurmaRegular(codigoAluno, Hora(inicio), Minuto(inicio), Hora(fim), Minuto(fim));
    // conflito is written only when there is a conflict; on false it keeps what the caller had in
    // it.
    if (!achado.Conflita)
        return false;
    conflito.CodigoTurma = int(achado.CodigoTurma);
    conflito.NomeTurma = achado.NomeTurma;
    return true;
}

QList<TConflitoHorario> TAlunosParaTurmas::ConflitosHorarioTurmasComp(qint64 codigoAluno, const QTime& inicio,
                                                                      const QTime& fim)
{
    QList<TConflitoHorario> conflitos;
    for (const TConflitoHorarioAluno& achado : Alunos().ConflitosHorarioTurmasComp(codigoAluno, inicio, fim)) {
        TConflitoHorario conflito;
        conflito.CodigoTurma = int(achado.CodigoTurma);
        conflito.NomeTurma = achado.NomeTurma;
        conflitos.append(conflito);
    }
    return conflitos;
}

void TAlunosParaTurmas::CompletarAlunoTurma(TAluno& aluno, int codigoTurma)
{
    TLGAlunos& alunos = Alunos();
    // A code above zero picks that class; zero or a negative one means the current class.
    // Movements are read in both cases.
    if (codigoTurma > 0)
        alunos.RecuperarAlunoTurma(aluno, codigoTurma);
    else
        alunos.RecuperarAlunoTurmaAtual(aluno);
    alunos.RecuperarMovimentacoes(aluno);
}

bool TAlunosParaTurmas::PersistirMovimentacao(const TMovimentacaoAluno& movimentacao)
{
    return Alunos().PersistirMovimentacao(&movimentacao);
}

bool TAlunosParaTurmas::CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno)
{
    try {
        return Alunos().AbrirCadastroAluno(acao, codigoAluno);
    } catch (const CadastroAlunoIndisponivelException& erro) {
        TMensagem::Informacao(erro.Mensagem());
        return false;
    }
}

bool TAlunosParaTurmas::LancarNotasAluno(TAluno* aluno, qint64 codigoAluno)
{
    ILancamentoNotasAluno* lancamento = LancamentoNotasAluno::Atual();
    // Tested before the student is read, so without the service no read is made.
    if (!lancamento) {
        TMensagem::Informacao(
            QStringLiteral("O lançamento de notas do aluno não está disponível nesta versão do sistema."));
        return false;
    }
    // Owns a student read here until the entry returns. A student passed in is used as it is and
    // codigoAluno is ignored; a read that finds none gives false.
    std::unique_ptr<TAluno> lido;
    if (!aluno) {
        lido = Alunos().RecuperarAluno(codigoAluno);
        aluno = lido.get();
    }
    return aluno && lancamento->LancarNotasAluno(*aluno);
}

// ----- the class finders for the students -----

std::unique_ptr<TTurmaRegular> TTurmasParaAlunos::LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                                bool somenteCursosRegulares,
                                                                                bool somenteAbertas,
                                                                                const QString& titulo)
{
    return Turmas().LocalizarTurmaFiltrada(codigoSerie, int(codigoTurma), titulo, somenteCursosRegulares,
                                           somenteAbertas);
}

std::unique_ptr<TTurmaRegular> TTurmasParaAlunos::LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                                 EnResultado::Valores resultado,
                                                                                 qint64 codigoTurma,
                                                                                 const QString& titulo)
{
    return Turmas().LocalizarTurmaMovimentacao(codigoEscola, codigoSerie, titulo, int(resultado), int(codigoTurma));
}

std::unique_ptr<TTurmaAEE> TTurmasParaAlunos::LocalizarTurmaAEE(const QString& titulo)
{
    return Turmas().LocalizarTurmaAEE(titulo);
}

std::unique_ptr<TTurmaComplementar> TTurmasParaAlunos::LocalizarTurmaComplementar(const QString& titulo)
{
    return Turmas().LocalizarTurmaComplementar(titulo);
}

void InstalarServicosAlunosTurmas()
{
    // The adapters have no fields and find the logic on each call, so neither logic object need
    // exist yet.
    TLGTurmas::SetAlunos(std::make_shared<TAlunosParaTurmas>());
    TLGAlunos::SetTurmas(std::make_shared<TTurmasParaAlunos>());
}
