#include "SuporteMatricula.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "EnumCriterioMediaFinal.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"
#include "UntModulosAlunos.h"
#include "UntModulosAtas.h"
#include "UntModulosCalendarios.h"
#include "UntModulosCursos.h"
#include "UntModulosEscolas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosMatricula.h"
#include "UntModulosNotas.h"
#include "UntModulosServidores.h"
#include "UntModulosTurmas.h"

#include <QCoreApplication>
#include <QLineEdit>

// Notes the request as title:series:class, so a test can see how often and with what the finder
// was asked. The two flags are neither applied nor noted. The class handed back carries only its
// code; whoever needs its name or series has to load it.
std::unique_ptr<TTurmaRegular> TTurmasEscolhidas::LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                                bool, bool, const QString& titulo)
{
    Chamadas.append(QStringLiteral("%1:%2:%3").arg(titulo).arg(codigoSerie).arg(codigoTurma));
    if (Regular <= 0)
        return nullptr;
    auto turma = std::make_unique<TTurmaRegular>();
    turma->SetCodigo(Regular);
    return turma;
}

std::unique_ptr<TTurmaRegular> TTurmasEscolhidas::LocalizarTurmaRegularMovimento(int, int, EnResultado::Valores,
                                                                                 qint64, const QString& titulo)
{
    // Passes zeros on, so the note always ends in ":0:0" here, whatever series, result or class
    // the caller asked for.
    return LocalizarTurmaRegularFiltrada(0, 0, false, false, titulo);
}

std::unique_ptr<TTurmaAEE> TTurmasEscolhidas::LocalizarTurmaAEE(const QString& titulo)
{
    // Only the title is noted, without the two numbers a regular class request adds, so entries in
    // Chamadas differ in form by kind of class.
    Chamadas.append(titulo);
    if (AEE <= 0)
        return nullptr;
    auto turma = std::make_unique<TTurmaAEE>();
    turma->SetCodigo(AEE);
    return turma;
}

std::unique_ptr<TTurmaComplementar> TTurmasEscolhidas::LocalizarTurmaComplementar(const QString& titulo)
{
    Chamadas.append(titulo);
    if (Complementar <= 0)
        return nullptr;
    auto turma = std::make_unique<TTurmaComplementar>();
    turma->SetCodigo(Complementar);
    return turma;
}

void TesteMatricula::SetUp()
{
    TesteAcesso::SetUp();
    Senha::SetIteracoes(1000);
    // The logic objects the windows reach, as the program registers them.
    RegistrarModulosCalendarios();
    RegistrarModulosCursos();
    RegistrarModulosEscolas();
    RegistrarModulosServidores();
    RegistrarModulosTurmas();
    RegistrarModulosAlunos();
    RegistrarModulosHistoricos();
    RegistrarModulosAtas();
    RegistrarModulosNotas();
    RegistrarModulosMatricula();
    // The fixture and the student logic share this one object, so a code set through m_finder
    // after SetUp is what the next search returns. A new one for each test starts with zero codes,
    // which means a cancelled choice, and with no calls noted.
    m_finder = std::make_shared<TTurmasEscolhidas>();
    TLGAlunos::Criar();
    TLGAlunos::SetTurmas(m_finder);
}

void TesteMatricula::TearDown()
{
    TLGAlunos::Liberar();
    TLGTurmas::Liberar();
    // Windows released with deleteLater are destroyed only when this event is delivered. It is
    // forced here, before the finder, the registries and the access control their destructors
    // might still reach are cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TLGAlunos::SetTurmas({});
    TLGAlunos::SetJanelasMatricula({});
    RegistroLogicas::Limpar();
    RegistroModulos::Limpar();
    TLGControleAcesso::Destruir();
    // An expectation rather than an assertion, so the clean-up below still runs when it fails. The
    // queue is emptied right after, or a leftover answer would be given to a dialog of the next
    // test.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    Dialogos::LimparRespostas();
    Dialogos::LimparExibidos();
    TesteAcesso::TearDown();
}

namespace Matricula {

// Inserts parents before children, because each RETURNING code feeds the next statement: school,
// calendar, course, the link between school and course, then the two series.
TAno CriarAno(TData inicio, bool geraHistoricos)
{
    TAno ano;
    ano.Escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA MUNICIPAL') RETURNING CODIGOESCOLA"))
                     .toInt();
    // The end is always 15 December of the year in which the start falls: a start of 3 February
    // 2025 gives year 2025, running from 2025-02-03 to 2025-12-15. Tests of the date limits rely
    // on this day.
    ano.Calendario = Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO, PERIODOANO) "
                                             "VALUES (:ANO, 'ANO LETIVO', :INICIO, :TERMINO, 'BIMESTRAL') "
                                             "RETURNING CODIGOCALENDARIO"),
                              {{QStringLiteral("ANO"), QString::number(inicio.Ano())},
                               {QStringLiteral("INICIO"), inicio.ParaQDate()},
                               {QStringLiteral("TERMINO"), QDate(inicio.Ano(), 12, 15)}})
                         .toInt();
    ano.Curso = Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO, GERAHISTORICOS) VALUES "
                                        "('ENSINO FUNDAMENTAL', :CALENDARIO, :GERA) RETURNING CODIGOCURSO"),
                         {{QStringLiteral("CALENDARIO"), ano.Calendario},
                          {QStringLiteral("GERA"), geraHistoricos ? QStringLiteral("SIM") : QStringLiteral("NÃO")}})
                    .toInt();
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, :C)"),
             {{QStringLiteral("E"), ano.Escola}, {QStringLiteral("C"), ano.Curso}});
    // Builds a series together with its one period and one discipline, which both need the code
    // just returned. Both series of the year come from here, so they differ only in order, name
    // and stage.
    const auto serie = [&](int ordem, const QString& nome, int etapa) {
        const int codigo = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, "
                                                   "CODIGOSERIEETAPA, MODULO, AULASDIA, AVALIACAO, FORMULAMEDIA, "
                                                   "FORMULAMEDIAFINAL) VALUES (:C, :O, :N, :E, 'II', 4, 'MÉDIA', "
                                                   "'(B1)/1#', :F) RETURNING CODIGOSERIE"),
                                    {{QStringLiteral("C"), ano.Curso},
                                     {QStringLiteral("O"), ordem},
                                     {QStringLiteral("N"), nome},
                                     {QStringLiteral("E"), etapa},
                                     {QStringLiteral("F"), EnCriterioMediaFinal::ToStr(
                                                               EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes)}})
                               .toInt();
        Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
                                "PESO, MEDIA) VALUES (:S, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)"),
                 {{QStringLiteral("S"), codigo}});
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (:S, "
                                "'PORTUGUÊS', 'PRINCIPAL', 1)"),
                 {{QStringLiteral("S"), codigo}});
        return codigo;
    };
    ano.Serie = serie(1, QStringLiteral("1º ANO"), 14);
    ano.SerieCorrecao = serie(2, QStringLiteral("CORREÇÃO"), 23);
    return ano;
}

// A place count of zero or less is stored as NULL, not as 0, so the class has no limit instead of
// being full: 21 stores 21, and 0 stores NULL. The hours are passed as text and the minutes are
// fixed at '00', so the defaults give 07:00 to 11:00.
int CriarTurma(const TAno& ano, const QString& nome, int serie, int vagas, const QString& hi, const QString& hf)
{
    return Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO, VAGAS, HORAINICIAL, "
                                   "MINUTOINICIAL, HORAFINAL, MINUTOFINAL) VALUES (:E, :S, :N, 'MATUTINO', :V, :HI, "
                                   "'00', :HF, '00') RETURNING CODIGOTURMA"),
                    {{QStringLiteral("E"), ano.Escola},
                     {QStringLiteral("S"), serie},
                     {QStringLiteral("N"), nome},
                     {QStringLiteral("V"), vagas > 0 ? QVariant(vagas) : QVariant()},
                     {QStringLiteral("HI"), hi},
                     {QStringLiteral("HF"), hf}})
        .toInt();
}

// Takes no place count and leaves that column out of the insert, so enrolling here can raise the
// window's question about places.
int CriarTurmaComplementar(const TAno& ano, const QString& nome, const QString& hi, const QString& hf)
{
    return Executar(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME, HORAINICIAL, "
                                   "MINUTOINICIAL, HORAFINAL, MINUTOFINAL) VALUES (:E, :N, :HI, '00', :HF, '00') "
                                   "RETURNING CODIGOTURMA"),
                    {{QStringLiteral("E"), ano.Escola},
                     {QStringLiteral("N"), nome},
                     {QStringLiteral("HI"), hi},
                     {QStringLiteral("HF"), hf}})
        .toInt();
}

// The hours are fixed at 14:00 to 16:00, so a test that combines this class with others has to
// choose their hours around that span.
int CriarTurmaAEE(const TAno& ano, const QString& nome)
{
    return Executar(QStringLiteral("INSERT INTO TABTURMASAEE (CODIGOESCOLA, NOME, HORAINICIAL, MINUTOINICIAL, "
                                   "HORAFINAL, MINUTOFINAL) VALUES (:E, :N, '14', '00', '16', '00') RETURNING CODIGOTURMA"),
                    {{QStringLiteral("E"), ano.Escola}, {QStringLiteral("N"), nome}})
        .toInt();
}

// Saves through the student logic rather than by SQL, and reads the code from the object that the
// save filled in. A failed save marks the test as failed with the logic's error text, but the
// function still returns, so the caller goes on with whatever code the object holds.
qint64 CriarAluno(const QString& nome, TData nascimento, const QString& cpf)
{
    TAluno aluno;
    aluno.SetNome(nome);
    aluno.SetDataNascimento(nascimento);
    aluno.SetCPF(cpf);
    EXPECT_TRUE(TLGAlunos::Instancia()->PersistirAluno(EnAcao::Inclusao, aluno))
        << TLGAlunos::Instancia()->UltimoErro().toStdString();
    return aluno.CodigoAluno();
}

// The codes keep the order of creation, so index i belongs to the number i + 1: with the prefix
// "ALUNO ", alunos[2] is 'ALUNO 3'. A quantity of 0 gives an empty list.
QList<qint64> CriarAlunos(const QString& prefixo, int quantidade)
{
    QList<qint64> codigos;
    for (int i = 1; i <= quantidade; ++i)
        codigos.append(CriarAluno(prefixo + QString::number(i)));
    return codigos;
}

// Reads each student again and copies the fields, so the list is a snapshot: a later change to the
// table does not reach it. The order of the codes becomes the order of the rows, and each code
// must belong to a saved student.
std::unique_ptr<TListaAlunosMatricula> Candidatos(const QList<qint64>& codigos)
{
    auto lista = std::make_unique<TListaAlunosMatricula>();
    for (qint64 codigo : codigos) {
        auto aluno = TLGAlunos::Instancia()->RecuperarAluno(codigo, true);
        auto candidato = std::make_unique<TAlunoMatricula>();
        candidato->SetCodigoAluno(codigo);
        candidato->SetCodigoTurma(int(aluno->CodigoTurma()));
        candidato->SetNome(aluno->NomeExibicao());
        // The candidate holds the birth date as text, and an undefined date becomes an empty
        // string instead of being formatted.
        candidato->SetDataNascimento(aluno->DataNascimento().Definida() ? aluno->DataNascimento().Formatar() : QString());
        candidato->SetResultadoFinal(aluno->ResultadoFinal());
        candidato->SetProtocoloPreMatWeb(aluno->ProtocoloPreMatWeb());
        candidato->SetCPF(aluno->CPF());
        candidato->SetMatriculado(aluno->Matriculado());
        lista->Adiciona(std::move(candidato));
    }
    return lista;
}

// The table and the condition are put into the SQL text as they are, so the caller writes any
// quotes itself, as in MATRICULADO = 'SIM'. An empty condition leaves out WHERE and counts the
// whole table.
int Contar(const QString& tabela, const QString& condicao)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM %1%2")
                     .arg(tabela, condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao))
        .toInt();
}

void DigitarData(QWidget* janela, const char* campo, TData data)
{
    // The mask supplies the slashes itself, so only the digits are typed: 10/03/2025 is sent as
    // 10032025.
    Digitar(janela, campo, data.Formatar().remove(QLatin1Char('/')));
}

}  // namespace Matricula
