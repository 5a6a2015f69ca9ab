// The initial census of students whose enrolments are not (only) in a
// regular class, on a real database: a school whose every class is an AEE
// or a complementary class sends its students, and the limit of the
// enrolments in those classes a student may have.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCritica.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "DialogosTeste.h"
#include "SuporteCenso.h"
#include "SuporteEscolaCenso.h"
#include "SuporteExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

class TesteMatriculasCenso : public TesteExportacaoCensoBase {
protected:
    void SetUp() override
    {
        TesteExportacaoCensoBase::SetUp();
        m_escola = EscolaCenso::EscolaComPessoas();
    }
    std::unique_ptr<TEscola> EscolaPronta(int codigo)
    {
        auto escola = Escola(codigo);
        Censo00::PreencherInfraestrutura(*escola);
        return escola;
    }
    // The critics of the school's lines as built, "type|code|field|value".
    QStringList CriticasMontadas(int codigo)
    {
        auto escola = EscolaPronta(codigo);
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, m_pasta.filePath("MONTADO.txt"));
        EXPECT_TRUE(inicial->MontarLinhas());
        QStringList textos;
        for (int i = 0; i < inicial->Criticas().GetCount(); ++i) {
            const TCritica* c = inicial->Criticas().GetItens(i);
            const QString tipo = c->Tipo() == EnTipoCritica::Alerta ? QStringLiteral("Alerta") : QStringLiteral("Erro");
            textos << QStringList{tipo, c->Codigo(), c->Campo(), c->Valor()}.join('|');
        }
        return textos;
    }

    int m_escola = 0;
};

// ----- a school of AEE or complementary classes only -----

struct TCasoSoAtendimento {
    const char* Nome;
    const char* Curso;         // the course of the school's classes
    int Etapa;                 // its stage
    int SerieEtapa;            // the series stage of its series
    int Modalidade;
    const char* Mover;         // the classes of the first school moved to the second, with their teacher
    const char* Professor;
    const char* Matricular;    // student 3 enrolled in one of them
    QStringList Linhas60;      // the class codes of the second school's records 60
    const char* Alerta;        // the value of the students' alert, up to the school
};

void PrintTo(const TCasoSoAtendimento& caso, std::ostream* saida)
{
    *saida << caso.Nome;
}

class EscolaSoDeAtendimento : public TesteMatriculasCenso,
                              public ::testing::WithParamInterface<TCasoSoAtendimento> {};

// The second school's only classes are the AEE class (a "SALA DE RECURSOS")
// or the complementary classes of student 1, who is in the first school's
// regular class, and of student 3, enrolled there alone since 02/03/2019,
// in no regular class anywhere. Its students are its own: both schools
// export their initial census of the year, each file read back with no
// critic, and each school's sending holds its students.
TEST_P(EscolaSoDeAtendimento, EnviaSeusAlunosEOAlunoDeDuasEscolasVaiPorAmbas)
{
    const TCasoSoAtendimento& caso = GetParam();
    const int outra = NovaEscola(1, QStringLiteral("ESCOLA MUNICIPAL SAO PEDRO"));
    const TParametros e{{"E", outra}};
    Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
             "VALUES (6, 1, :M, :ET, :N)",
             {{"M", caso.Modalidade}, {"ET", caso.Etapa}, {"N", QString::fromUtf8(caso.Curso)}});
    Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
             "VALUES (6, 6, :SE, 1, 'ETAPA UNICA')",
             {{"SE", caso.SerieEtapa}});
    Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (:E, 6, 'SIM')", e);
    // Its manager (42) teaches its classes.
    Executar("UPDATE TABESCOLA SET CODIGOGESTOR = 42, ACESSOCARGOGESTOR = 4 WHERE CODIGOESCOLA = :E", e);
    Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, "
             "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (43, 42, :E, "
             "(SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'DIRETOR'), 1, 1)",
             e);
    Executar(QString::fromUtf8(caso.Mover), e);
    Executar(QString::fromUtf8(caso.Professor));
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, SEXO, "
             "COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
             "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, "
             "ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA) SELECT 3, 'ALUNO NUMERO TRES', DATANASCIMENTO, NULL, "
             "'123456789013', NOMEMAE, SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, "
             "CEP, CODIGOMUNICIPIO, ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, "
             "UTILIZATRANSPORTE, ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA FROM TABALUNO WHERE CODIGOALUNO = 1");
    Executar("INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) VALUES (3, 6)");
    Executar("INSERT INTO TABALUNOSRECURSOS (CODIGOALUNO, CODIGORECURSO) VALUES (3, 12)");
    Executar("INSERT INTO TABALUNOSTIPOSAEE (CODIGOALUNO, CODIGOTIPOAEE) VALUES (3, 9)");
    Executar(QString::fromUtf8(caso.Matricular));

    // The first school: its regular class, student 1 in it.
    const QString arquivo = m_pasta.filePath("CENSO.txt");
    Dialogos::LimparExibidos();
    Exportar(*EscolaPronta(m_escola), arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});

    // The second school: every student an alert of his enrolments there,
    // nothing else; its school year from the course of its classes.
    const QString alerta = U8(caso.Alerta) + QStringLiteral("%1- ESCOLA MUNICIPAL SAO PEDRO").arg(outra);
    EXPECT_EQ(CriticasMontadas(outra), (QStringList{U8("Alerta|1|Matrícula|") + alerta,
                                                    U8("Alerta|3|Matrícula|") + alerta}));
    const QString arquivoOutra = m_pasta.filePath("CENSO-OUTRA.txt");
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Exportar(*EscolaPronta(outra), arquivoOutra);
    ASSERT_EQ(Mensagens().size(), 1);
    ASSERT_TRUE(Mensagens()[0].startsWith(U8("O arquivo de exportação foi gerado, mas foram registrados alertas")))
        << Mensagens()[0].toStdString();

    const QStringList linhas = LerArquivoExportado(arquivoOutra).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|04/02/2019|13/12/2019|"))) << linhas[0].toStdString();
    QStringList turmas60;
    for (const QString& linha : linhas)
        if (linha.startsWith(QStringLiteral("60|")))
            turmas60 << linha.section('|', 4, 4);
    EXPECT_EQ(turmas60, caso.Linhas60) << linhas.join('\n').toStdString();
    TListaCriticas* criticas = nullptr;
    QString ano;
    TParser leitor(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
    const auto lido = leitor.ParseFrom(criticas, m_layout, arquivoOutra, ano);
    std::unique_ptr<TListaCriticas> dono(criticas);
    ASSERT_TRUE(lido);
    EXPECT_EQ(Censo00::Criticas(*criticas), QStringList());

    EXPECT_EQ(ListaValores("SELECT ANOCENSO || ':' || CODIGOALUNO || ':' || TRIM(IIF(CODIGOESCOLA = :E, 'ESTA', "
                           "'OUTRA')) FROM TABALUNOSCENSOINICIAL ORDER BY 1",
                           {{"E", m_escola}}),
              (QStringList{"2019:1:ESTA", "2019:1:OUTRA", "2019:2:ESTA", "2019:3:OUTRA"}));
}

INSTANTIATE_TEST_SUITE_P(
    Turmas, EscolaSoDeAtendimento,
    ::testing::Values(
        TCasoSoAtendimento{
            "AEE", "ATENDIMENTO EDUCACIONAL ESPECIALIZADO", 16, 71, 5,
            "UPDATE TABTURMASAEE SET CODIGOESCOLA = :E, CODIGOSERIE = 6, NOME = 'SALA DE RECURSOS' "
            "WHERE CODIGOTURMA = 20",
            "UPDATE TABTURMASAEEPROFESSORES SET CODIGOESCOLASERVIDOR = 43 WHERE CODIGOTURMA = 20",
            "INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMATRICULA) "
            "VALUES (3, 20, 'MATRICULADO', '2019-03-02')",
            {"AEE20", "AEE20"},
            "Matrícula apenas na Turma AEE enviada ao censo na escola "},
        TCasoSoAtendimento{
            "Complementares", "ATIVIDADE COMPLEMENTAR", 17, 72, 6,
            "UPDATE TABTURMASCOMPLEMENTARES SET CODIGOESCOLA = :E, CODIGOSERIE = 6 WHERE CODIGOTURMA IN (30, 31)",
            "UPDATE TABTURMASCOMPPROFESSORES SET CODIGOESCOLASERVIDOR = 43 WHERE CODIGOTURMACOMP IN (30, 31)",
            "INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMATRICULA) "
            "VALUES (3, 30, 'MATRICULADO', '2019-03-02')",
            {"COMP30", "COMP31", "COMP30"},
            "Matrícula apenas na(s) Turma(s) de atividades complementares enviada(s) ao censo na escola "}),
    [](const ::testing::TestParamInfo<TCasoSoAtendimento>& info) { return std::string(info.param.Nome); });

// ----- the limit of the enrolments in complementary and AEE classes -----

struct TCasoLimite {
    int Matriculas;        // the student's enrolments in complementary and AEE classes
    bool Excesso;          // the export refuses them
};

void PrintTo(const TCasoLimite& caso, std::ostream* saida)
{
    *saida << caso.Matriculas << " enrolments";
}

class LimiteMatriculasCompAEE : public TesteMatriculasCenso, public ::testing::WithParamInterface<TCasoLimite> {};

// Student 1 is in the school's AEE class and its two complementary
// classes (3 enrolments); the others are in complementary classes of
// another school. The census allows 4.
TEST_P(LimiteMatriculasCompAEE, QuatroPermitidasCincoSaoExcesso)
{
    const TCasoLimite& caso = GetParam();
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    for (int turma = 40; turma < 40 + caso.Matriculas - 3; ++turma) {
        Executar("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (:T, :E, :N)",
                 {{"T", turma}, {"E", outra}, {"N", QStringLiteral("COMP %1").arg(turma)}});
        Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (1, :T, 'MATRICULADO')",
                 {{"T", turma}});
    }
    QStringList excesso;
    for (const QString& critica : CriticasMontadas(m_escola))
        if (critica.contains(U8("Matrículas em turmas Complementares e AEE")))
            excesso << critica;
    EXPECT_EQ(excesso, caso.Excesso ? QStringList{U8("Erro|1|Matrículas em turmas Complementares e AEE|Excesso de "
                                                     "matrículas em turmas Complementares e AEE")}
                                    : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Matriculas, LimiteMatriculasCompAEE,
                         ::testing::Values(TCasoLimite{4, false}, TCasoLimite{5, true}),
                         [](const ::testing::TestParamInfo<TCasoLimite>& info) {
                             return std::to_string(info.param.Matriculas);
                         });

}  // namespace
