#include "SuporteAlunos.h"

#include "ClsRegistroLogicas.h"
#include "UntDatabaseAccess.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "UntUICadastroAlunos.h"

#include <QTest>

// Each call is recorded as its arguments joined by colons, with the result as text. A student 7 in
// school 1, series 2, class 3 and course 4 starts the line "7:1:2:3:4:". The answer is whatever
// the test put in Resposta.
bool THistoricosFalsos::GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie,
                                            qint64 codigoTurma, int codigoCurso, EnResultado::Valores resultado,
                                            const QString& complemento)
{
    Chamadas.append(QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                        .arg(aluno.CodigoAluno())
                        .arg(codigoEscola)
                        .arg(codigoSerie)
                        .arg(codigoTurma)
                        .arg(codigoCurso)
                        .arg(EnResultado::ToStr(resultado), complemento));
    return Resposta;
}

// The "banco:" prefix separates these calls from those of GerarSerieHistorico, which share the
// same list.
bool THistoricosFalsos::GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma)
{
    Chamadas.append(QStringLiteral("banco:%1:%2").arg(codigoAluno).arg(codigoTurma));
    return Resposta;
}

bool TCadastroFalso::Executar(TAluno& aluno, int acao)
{
    // Recorded before the action runs, so the line shows the student's code as it was on entry; an
    // inclusion may assign one later. Without an action the fake answers false.
    m_registro->append(QStringLiteral("%1:%2").arg(acao).arg(aluno.CodigoAluno()));
    return m_acao ? m_acao(aluno, acao) : false;
}

void TesteAlunos::SetUp()
{
    // The base setup comes first, so the logic is created on top of what it prepares.
    TesteAcesso::SetUp();
    m_logica = TLGAlunos::Criar();
}

void TesteAlunos::TearDown()
{
    // The logic is released before the hooks are emptied, and the base teardown comes last, in the
    // reverse order of SetUp. A new static hook used by a test must be cleared here too, or it
    // would carry over to the next test.
    TLGAlunos::Liberar();
    TLGAlunos::SetFabricaCadastro({});
    TLGAlunos::SetHistoricos({});
    TLGAlunos::SetAtas({});
    TLGAlunos::SetTurmas({});
    RegistroLogicas::Limpar();
    Dialogos::LimparExibidos();
    TesteAcesso::TearDown();
}

std::shared_ptr<QStringList> TesteAlunos::UsarCadastro(TCadastroFalso::TAcao acao)
{
    // The factory and the test share ownership of this list, so it outlives each fake window. All
    // windows made by the factory append to the same list, in call order.
    auto registro = std::make_shared<QStringList>();
    TLGAlunos::SetFabricaCadastro([registro, acao] { return std::make_unique<TCadastroFalso>(registro, acao); });
    return registro;
}

namespace Alunos {

std::unique_ptr<TUICadastroAlunos> AbrirCadastro(TLGAlunos& logica, TAluno& aluno, EnAcao::Valores acao)
{
    auto janela = std::make_unique<TUICadastroAlunos>(logica, aluno, acao);
    janela->show();
    janela->activateWindow();
    // The expectation does not stop the test: if the window never becomes active the failure is
    // noted and the window is still returned.
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    return janela;
}

// Persists through the real logic, not by SQL, so its rules apply to the test student. The code is
// read from the same object after the inclusion, and a failure prints the logic's last error.
qint64 Incluir(const QString& nome, TData nascimento)
{
    TAluno aluno;
    aluno.SetNome(nome);
    aluno.SetDataNascimento(nascimento);
    EXPECT_TRUE(TLGAlunos::Instancia()->PersistirAluno(EnAcao::Inclusao, aluno))
        << TLGAlunos::Instancia()->UltimoErro().toStdString();
    return aluno.CodigoAluno();
}

// The rows are inserted from parent to child, since each needs the code returned by an earlier
// one: the course needs the calendar, the series needs the course, and a class needs both school
// and series.
TAnoLetivo CriarAnoLetivo(TData inicio, const QStringList& turmas, bool geraHistoricos)
{
    TAnoLetivo ano;
    ano.Escola =
        Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA MUNICIPAL') RETURNING CODIGOESCOLA"))
            .toInt();
    // The year and the end both derive from the start date: a start in February gives a term that
    // ends on 15 December of the same year. A start after that day would give an end before the
    // start.
    ano.Calendario = Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO) VALUES "
                                             "(:ANO, 'ANO LETIVO', :INICIO, :TERMINO) RETURNING CODIGOCALENDARIO"),
                              {{QStringLiteral("ANO"), QString::number(inicio.Ano())},
                               {QStringLiteral("INICIO"), inicio.ParaQDate()},
                               {QStringLiteral("TERMINO"), QDate(inicio.Ano(), 12, 15)}})
                         .toInt();
    ano.Curso = Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO, GERAHISTORICOS) VALUES "
                                        "('ENSINO FUNDAMENTAL', :CALENDARIO, :GERA) RETURNING CODIGOCURSO"),
                         {{QStringLiteral("CALENDARIO"), ano.Calendario},
                          {QStringLiteral("GERA"), geraHistoricos ? QStringLiteral("SIM") : QStringLiteral("NÃO")}})
                    .toInt();
    ano.Serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (:CURSO, 1, "
                                        "'1º ANO') RETURNING CODIGOSERIE"),
                         {{QStringLiteral("CURSO"), ano.Curso}})
                    .toInt();
    // One class per name, all from 07:00 to 11:00 in the morning shift. The codes are appended in
    // the order of the names, so Turmas[0] belongs to the first. An empty list leaves the year
    // without classes.
    for (const QString& nome : turmas)
        ano.Turmas.append(Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO, "
                                                  "HORAINICIAL, MINUTOINICIAL, HORAFINAL, MINUTOFINAL) VALUES "
                                                  "(:ESCOLA, :SERIE, :NOME, 'MATUTINO', '07', '00', '11', '00') "
                                                  "RETURNING CODIGOTURMA"),
                                   {{QStringLiteral("ESCOLA"), ano.Escola},
                                    {QStringLiteral("SERIE"), ano.Serie},
                                    {QStringLiteral("NOME"), nome}})
                              .toInt());
    return ano;
}

int CriarTurmaComplementar(int escola, const QString& nome, const QString& hi, const QString& mi, const QString& hf,
                           const QString& mf)
{
    // An empty text is bound as SQL NULL, which lets a test create a class with no hours or only
    // part of them. "08" is stored as given.
    const auto texto = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    return Executar(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME, HORAINICIAL, "
                                   "MINUTOINICIAL, HORAFINAL, MINUTOFINAL) VALUES (:ESCOLA, :NOME, :HI, :MI, :HF, :MF) "
                                   "RETURNING CODIGOTURMA"),
                    {{QStringLiteral("ESCOLA"), escola},
                     {QStringLiteral("NOME"), nome},
                     {QStringLiteral("HI"), texto(hi)},
                     {QStringLiteral("MI"), texto(mi)},
                     {QStringLiteral("HF"), texto(hf)},
                     {QStringLiteral("MF"), texto(mf)}})
        .toInt();
}

// Records one regular-class movement through the logic, so whatever it updates along with the
// movement takes effect in the test. A failed save is reported but does not stop the caller.
void Movimentar(qint64 aluno, int escola, int turma, EnMovimentacaoAluno::Valores movimento, TData data)
{
    TMovimentacaoAluno m;
    m.SetCodigoAluno(aluno);
    m.SetCodigoEscola(escola);
    m.SetCodigoTurmaRegular(turma);
    m.SetMovimento(movimento);
    m.SetData(data);
    EXPECT_TRUE(TLGAlunos::Instancia()->PersistirMovimentacao(&m));
}

}  // namespace Alunos

// Notes the filters and returns null, as if the user had picked no class. The flags are written as
// 1 or 0, so series 5, class 0, regular only and not open only begins "Filtrada:5:0:1:0:".
std::unique_ptr<TTurmaRegular> TTurmasFalsas::LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                            bool somenteCursosRegulares,
                                                                            bool somenteAbertas, const QString& titulo)
{
    Chamadas.append(QStringLiteral("Filtrada:%1:%2:%3:%4:%5")
                        .arg(codigoSerie)
                        .arg(codigoTurma)
                        .arg(somenteCursosRegulares)
                        .arg(somenteAbertas)
                        .arg(titulo));
    return nullptr;
}

std::unique_ptr<TTurmaRegular> TTurmasFalsas::LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                             EnResultado::Valores resultado,
                                                                             qint64 codigoTurma, const QString& titulo)
{
    // The result is recorded as its number here, not as the text GerarSerieHistorico uses. The
    // title is filled in last, so a "%" in it cannot be taken for a later place.
    Chamadas.append(QStringLiteral("Movimento:%1:%2:%3:%4:%5")
                        .arg(codigoEscola)
                        .arg(codigoSerie)
                        .arg(int(resultado))
                        .arg(codigoTurma)
                        .arg(titulo));
    return nullptr;
}

// Only the title is a parameter, so the prefix alone tells this call from the complementary search
// in the shared list.
std::unique_ptr<TTurmaAEE> TTurmasFalsas::LocalizarTurmaAEE(const QString& titulo)
{
    Chamadas.append(QStringLiteral("AEE:") + titulo);
    return nullptr;
}

std::unique_ptr<TTurmaComplementar> TTurmasFalsas::LocalizarTurmaComplementar(const QString& titulo)
{
    Chamadas.append(QStringLiteral("Complementar:") + titulo);
    return nullptr;
}
