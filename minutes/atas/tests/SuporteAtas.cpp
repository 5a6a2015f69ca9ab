/*
 * Writes the database rows the minutes tests start from, adds stored minutes on request, and puts
 * a recording layout in place of a printed one. SetUp inserts the live data, then registers the
 * grid and creates the logic. NovaAta and NovaLinhaNoa write straight by SQL, without the logic,
 * and the second builds on a student row left by the first. TearDown releases the logic before the
 * base class ends its own part.
 */
#include "SuporteAtas.h"

#include "ClsDocumentoImpresso.h"
#include "ClsRegistroModulos.h"
#include "UntColunasAtas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGImpressaoAtas.h"

#include <QCoreApplication>

void TesteAtasEdicao::SetUp()
{
    TesteAdministrador::SetUp();
    // Later rows refer to the fixed keys of earlier ones, so keep the order when adding any. The
    // second school has an apostrophe in its name, doubled here for SQL.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, TERMINO) "
             "VALUES (1, '2026', 'CALENDÁRIO 2026', '2026-12-12')",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, MODELOATA) "
             "VALUES (1, 1, 'FUNDAMENTAL', 'FUNDAMENTAL - PICOREDO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO) VALUES (1, 1, 5, '5º ANO', 'I')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (2, 'ESCOLA D''ÁGUA')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO, SITUACAO) "
             "VALUES (1, 1, 1, '5A', 'MATUTINO', 'EM ABERTA')",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) VALUES (10, 1, 'PORTUGUÊS', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) VALUES (11, 1, 'MATEMÁTICA', 2)",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 10, 40)",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 11, 38)",
             "INSERT INTO TABCONCEITO (CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (5, 1, 'MB', 'MUITO BOM')",
         })
        Executar(QString::fromUtf8(sql));
    // Each student's key is also the number in the class, so ALUNO 2 is number 2.
    for (int aluno = 1; aluno <= 3; ++aluno) {
        Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (%1, 'ALUNO %1', 1)")
                     .arg(aluno));
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) "
                                "VALUES (%1, 1, %1, 'MATRICULADO')")
                     .arg(aluno));
    }
    // Only student 1 gets averages: 8.500 with two absences in PORTUGUÊS, and in MATEMÁTICA a row
    // holding both concept 5 and the number 3.000. Students 2 and 3 have no row in this table.
    Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (1, 10, '8.500', 2)"));
    Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, CODIGOCONCEITO, MEDIA, FALTA) "
                            "VALUES (1, 11, 5, '3.000', 1)"));
    RegistroConsultas::Registrar(DeclaracaoConsultaAtas());
    TLGAtas::Criar();
}

void TesteAtasEdicao::TearDown()
{
    // Detaches the windows object the test supplied, so the logic no longer points to it while
    // being released.
    TLGAtas::SetJanelas(nullptr);
    // The logic takes its open window along.
    TLGAtas::Liberar();
    // Objects passed to deleteLater are normally destroyed by a running event loop, and none runs
    // here; this destroys them before the base class tears down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TLGConfiguracoes::Liberar();
    RegistroModulos::Limpar();
    // An expectation rather than an assertion, so the rest of the teardown runs even when it
    // fails. Clearing the answers then keeps leftovers out of the next test.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    Dialogos::LimparRespostas();
    TesteAdministrador::TearDown();
}

int TesteAtasEdicao::NovaAta(const QString& situacao, int turma, const QString& escola, const QList<int>& alunos)
{
    // The school given changes only the stored name: its code stays 1, as do those of the
    // calendar, course and series. A class code of 0 is bound as NULL, which leaves the minutes
    // with no link to a class.
    const int ata = Executar(QStringLiteral("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOTURMA, CODIGOESCOLA, "
                                            "CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, NOMECURSO, NOMESERIE, ORDEMSERIE, "
                                            "NOMETURMA, MODULO, SITUACAO, TOTALCARGAHORARIA) VALUES (1, :TURMA, 1, 1, "
                                            "1, :ESCOLA, 'FUNDAMENTAL', '5º ANO', 5, :NOME, 'I', :SITUACAO, '800') "
                                            "RETURNING CODIGOATA"),
                             {{QStringLiteral("TURMA"), turma > 0 ? QVariant(turma) : QVariant()},
                              {QStringLiteral("ESCOLA"), escola},
                              {QStringLiteral("NOME"), QStringLiteral("5%1").arg(QChar(u'A' + turma))},
                              {QStringLiteral("SITUACAO"), situacao}})
                        .toInt();
    for (const char* nome : {"PORTUGUÊS", "MATEMÁTICA"})
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINAATA (CODIGOATA, NOME, CARGAHORARIA) VALUES (:A, :N, '160')"),
                 {{QStringLiteral("A"), ata}, {QStringLiteral("N"), QString::fromUtf8(nome)}});
    // The student's key serves as the row's order too, and an empty list leaves minutes without
    // students. No grade cells are written, so a test that needs them must add its own.
    for (int aluno : alunos)
        Executar(QStringLiteral("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL) "
                                "VALUES (:A, :L, :L, :N, 'APROVADO')"),
                 {{QStringLiteral("A"), ata}, {QStringLiteral("L"), aluno},
                  {QStringLiteral("N"), QStringLiteral("ALUNO %1").arg(aluno)}});
    return ata;
}

int TesteAtasEdicao::NovaLinhaNoa(int ata, int aluno)
{
    const TParametros linha{{QStringLiteral("A"), ata}, {QStringLiteral("L"), aluno}};
    // The main row is looked up before the insert, since afterwards two rows would match the same
    // minutes and student. The student must therefore already be in these minutes, and a second
    // call for the same one would find both rows.
    const int principal =
        Valor(QStringLiteral("SELECT CODIGOALUNOATA FROM TABALUNOATA WHERE CODIGOATA = :A AND CODIGOALUNO = :L"), linha)
            .toInt();
    return Executar(QStringLiteral("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, CODIGOALUNOATAPRINCIPAL, ORDEM, "
                                   "NOMEALUNO, RESULTADOFINAL) VALUES (:A, :L, :P, :L, 'NOA', 'APROVADO') "
                                   "RETURNING CODIGOALUNOATA"),
                    linha + TParametros{{QStringLiteral("P"), principal}})
        .toInt();
}

// Changes only the object in memory; nothing is stored.
void TesteAtasEdicao::PreencherResponsaveis(TAta& ata)
{
    ata.ResponsavelAta()->SetNome(QStringLiteral("MARIA"));
    ata.ResponsavelAta()->SetCargo(QStringLiteral("SECRETÁRIA"));
    ata.ResponsavelEscola()->SetNome(QStringLiteral("JOSÉ"));
    ata.ResponsavelEscola()->SetCargo(QStringLiteral("DIRETOR"));
}

namespace {
// A document that prints nothing and has no content, so a print request can run its course without
// opening anything.
class TLayoutRegistrado : public TDocumentoImpresso {
public:
    TLayoutRegistrado() : TDocumentoImpresso(QStringLiteral("Atas de resultados finais | Velkor +")) {}
    void Imprimir() override {}

protected:
    QString MontarHtml() override { return {}; }
};
// Shared by the constructor and destructor below, so that the layout cleared is the one that was
// registered.
const QString kLayoutRegistrado = QStringLiteral("TImpressaoAtaFund1ao5AnoPicoredo");
}  // namespace

TImpressaoAtasRegistro::TImpressaoAtasRegistro()
{
    // The callback captures this, so the object must stay alive and in place while registered. An
    // entry is added when the layout is created, not when it prints, and the list therefore
    // follows the order of the requests.
    TLGImpressaoAtas::RegistrarLayout(kLayoutRegistrado, [this](const TAta& ata, bool previa) {
        Impressas.append({previa, TLGImpressaoAtas::TituloAta(ata, previa)});
        return std::make_unique<TLayoutRegistrado>();
    });
}

TImpressaoAtasRegistro::~TImpressaoAtasRegistro()
{
    // An empty callback replaces the one holding this, which would otherwise point to a destroyed
    // object. A layout registered earlier under the same name is not put back.
    TLGImpressaoAtas::RegistrarLayout(kLayoutRegistrado, {});
}
