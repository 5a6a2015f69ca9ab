// A school's whole census year, through the logic, on a database made from
// the schema with the reference data a new installation has (nothing of the
// municipalities' area codes or of the higher-education catalogue planted
// here). A school whose names and address carry accents, with a telephone;
// a manager and a teacher with a degree of the census's catalogue. The
// secretary's year goes through the logic her windows call: the students
// enrolled in two classes of the 2019 calendar, their grades typed and
// their results computed, both classes closed into their minutes. The
// initial census file is written with no critic; the census returns it with
// its class and enrolment codes, and the file read back renames nobody and
// puts each code in the minutes; the final census carries them, and the
// student admitted after the initial census goes as admitted after it.
// After the course's year is closed into 2020 (three students re-enrolled,
// one gone) and a new student enrolled, the initial census of 2020 holds
// only 2020's students, and the final census of 2019 exported again is the
// same file: the student admitted after 2019's initial census, though sent
// in 2020's, is still one admitted after it in 2019's.
// The census's file read back before the classes are closed writes no code,
// says why on each class and enrolment line, and is read again after. A
// student who leaves in the holidays between the two years is in none of
// the next year's minutes, school-record years or census files.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsCursoSuperior.h"
#include "ClsEsquema.h"
#include "ClsEscola.h"
#include "ClsLogicaUnica.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "DialogosTeste.h"
#include "EnumAcao.h"
#include "EnumResultado.h"
#include "EnumTipoBooleano.h"
#include "SuporteEscolaCenso.h"
#include "SuporteImportacao.h"
#include "UntCaminhos.h"
#include "UntCamposAluno.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntLGFinalizacaoAnoLetivo.h"
#include "UntLGImportacaoCenso.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeries.h"
#include "UntLGServidores.h"
#include "UntLGTurmas.h"
#include "UntRelogio.h"
#include "UntServicosAlunosTurmas.h"
#include "UntServicosHistoricos.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QTime>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

namespace {

// The institution of the staff's degrees, as the staff dialog finds it on a
// new installation: by its name among those of its municipality (Brasília).
constexpr const char* kInstituicaoProfessores = "UNIVERSIDADE DE BRASILIA";
constexpr int kMunicipioInstituicao = 5300108;

// The lines of a census file, each as its columns.
QList<QStringList> LinhasArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    QList<QStringList> linhas;
    for (const QByteArray& texto : arquivo.readAll().split('\n'))
        if (!texto.trimmed().isEmpty())
            linhas << QString::fromLatin1(texto.trimmed()).split(QLatin1Char('|'));
    return linhas;
}

QByteArray Conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// "code|person or class" of the lines of the codes given.
QStringList Linhas(const QString& caminho, const QStringList& codigos, int coluna)
{
    QStringList vistas;
    for (const QStringList& linha : LinhasArquivo(caminho))
        if (codigos.contains(linha.first()))
            vistas << linha.first() + QLatin1Char('|') + linha.value(coluna);
    return vistas;
}

// What the year closing shows on its wizard's second page: only the line
// of its result is looked at.
class TPainelFinalizacao : public IPainelFinalizacao {
public:
    void MarcarPasso(int, EnIcone) override {}
    void SetProgresso(int) override {}
    void SetStatus(const QString&) override {}
    void SetResultado(const QString& texto) override { Resultado = texto; }
    void SetProcessando(bool) override {}
    void HabilitarAvancar(bool) override {}
    void HabilitarCancelar(bool) override {}
    void Encerrar() override {}
    QString Resultado;
};

class CicloAnoCenso : public TesteImportacao {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        Relogio::Fixar([] { return QDate(2019, 6, 3); });
        TLGConfiguracoes& config = TLGConfiguracoes::Criar();
        config.SetAnoBaseCensoInicial(2019);
        config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
        config.SetAnoBaseCensoFinal(2019);
        config.SetDataReferenciaCensoFinal(QDate(2019, 5, 29));
        // What the program's start installs between the logic objects of
        // the cycle: the students answer the classes, and the school records
        // answer an enrolment and a class's closing.
        InstalarServicosAlunosTurmas();
        TLGAlunos::SetHistoricos(std::make_shared<TServicosHistoricosAlunos>());
    }
    void TearDown() override
    {
        m_alunos.reset();
        TLGAlunos::SetHistoricos(nullptr);
        TLGAlunos::SetTurmas(nullptr);
        TLGTurmas::SetAlunos(nullptr);
        Relogio::Fixar({});
        TLGExportacaoCensoInicial::Liberar();
        TLGExportacaoCensoFinal::Liberar();
        TLGExportacaoCenso::Liberar();
        TLGAtas::Liberar();
        TesteImportacao::TearDown();
    }

    TLGAlunos& Alunos()
    {
        if (!m_alunos)
            m_alunos = std::make_unique<TUsoLogica<TLGAlunos>>();
        return **m_alunos;
    }

    // A school calendar as its window saves it: the grading figures the
    // results are computed with. Its code.
    static int Calendario(const QString& ano, TData inicio, TData termino)
    {
        TCalendario calendario;
        calendario.SetAnoLetivo(ano);
        calendario.SetTitulo(U8("CALENDÁRIO ") + ano);
        calendario.SetInicio(inicio);
        calendario.SetTermino(termino);
        calendario.SetMesAnoInicio(inicio.Ano(), inicio.Mes());
        calendario.SetMesAnoTermino(termino.Ano(), termino.Mes());
        calendario.SetDias(200);
        calendario.SetPeso(10);
        calendario.SetPercentualAprovacao(60);
        calendario.SetPercentualFrequencia(75);
        calendario.SetCasasDecimaisNota(1);
        TUsoLogica<TLGCalendarios> calendarios;
        EXPECT_TRUE(calendarios->PersistirCalendario(EnAcao::Inclusao, calendario, false)) << ano.toStdString();
        return calendario.Codigo();
    }

    // The school of the year with its staff, its course of two series and a
    // class of each; the students registered, then enrolled.
    void Escola()
    {
        // The school's structure is stored as rows, with the codes its rows
        // and the census files below name (school 1, classes 10 and 11, staff
        // 41 and 42), which the saving procedures would number otherwise.
        Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, ENDERECO, NUMERO, BAIRRO, TELEFONE, "
                 "CODIGOUF, CODIGOMUNICIPIO, CODIGODISTRITO, CEP, LOCALIZACAO, LOCALIZACAODIFERENCIADA, "
                 "CODIGODEPADMINISTRATIVA, SITUACAO, CREDENCIALPUBLICA, UNIDADEOFERTANTEES, CODIGOGESTOR, "
                 "ACESSOCARGOGESTOR) VALUES (1, '35000001', 'ESCOLA MUNICIPAL SÃO JOÃO', 'PRAÇA DA CONCEIÇÃO', "
                 "'Nº 12', 'JARDIM SÃO JOSÉ', '(19)3251-1234', 35, 3509502, 350950205, '13083-970', 'URBANA', 7, 3, 1, "
                 "0, 0, 41, 4)");
        Executar("INSERT INTO TABESCOLASORGAOSPUBLICOS (CODIGOESCOLA, CODIGOORGAOPUBLICO) VALUES (1, 1)");
        EscolaCenso::InfraestruturaCompleta(1);
        m_calendario = Calendario(QStringLiteral("2019"), TData(2019, 2, 4), TData(2019, 12, 13));
        ASSERT_GT(m_calendario, 0);
        Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
                 "VALUES (1, :C, 1, 4, 'ENSINO FUNDAMENTAL')",
                 {{"C", m_calendario}});
        Executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (1, 1, 'SIM')");
        // Each series graded by the average of its one period; its
        // mathematics (series 1: discipline 1, series 2: discipline 2).
        for (const auto& [serie, etapa, nome] : {std::tuple{1, 14, "1º ANO"}, std::tuple{2, 15, "2º ANO"}}) {
            Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME, MODULO, "
                     "AULASDIA, AVALIACAO, FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (:S, 1, :E, :S, :N, 'II', 4, "
                     "'MÉDIA', '(B1)/1#', 'MAIOR_ENTRE_MEDIA_RECUPERACOES')",
                     {{"S", serie}, {"E", etapa}, {"N", QString::fromUtf8(nome)}});
            Executar("INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, "
                     "AVALIACAO, PESO, MEDIA) VALUES (:S, :S, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)",
                     {{"S", serie}});
            Executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME, ORDEM) "
                     "VALUES (:S, :S, 3, 'MATEMÁTICA', 1)",
                     {{"S", serie}});
        }
        Professores();
        // Classes 10 (first year) and 11 (second year), a teacher each, and
        // the lessons given in the period.
        for (const auto& [turma, serie, professor, nome] :
             {std::tuple{10, 1, 41, "1º ANO A"}, std::tuple{11, 2, 42, "2º ANO A"}}) {
            Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, CODIGOTIPOMEDIACAO, NOME, TURNO, "
                     "HORAINICIAL, MINUTOINICIAL, HORAFINAL, MINUTOFINAL, ESTUDASEGUNDA, LOCALDIFERENCIADO, TURMAMULTI) "
                     "VALUES (:T, 1, :S, 1, :N, 'MATUTINO', '07', '00', '11', '00', 'SIM', 0, 'NÃO')",
                     {{"T", turma}, {"S", serie}, {"N", QString::fromUtf8(nome)}});
            Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) "
                     "VALUES (:T, :D, :P)",
                     {{"T", turma}, {"D", serie}, {"P", professor}});
            Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOSERVIDOR, CODIGOESCOLASERVIDOR) "
                     "VALUES (:T, :P, :P)",
                     {{"T", turma}, {"P", professor}});
            Executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
                     "VALUES (:T, :S, :S, 40)",
                     {{"T", turma}, {"S", serie}});
        }
        for (const auto& [codigo, nome, mae, turma, nascimento] :
             {std::tuple{1, "JOÃO PEDRO DA SILVA", "CONCEIÇÃO DA SILVA", 10, QDate(2012, 5, 1)},
              std::tuple{2, "MARIA JOSÉ SOUZA", "ANA SOUZA", 10, QDate(2012, 8, 20)},
              std::tuple{3, "ANTÔNIO CARLOS LIMA", "INÊS LIMA", 11, QDate(2011, 3, 15)}}) {
            Cadastrar(codigo, nome, mae, nascimento);
            Matricular(codigo, turma, TData(2019, 2, 4));
        }
        // PAULO, registered now, is enrolled after the initial census.
        Cadastrar(4, "PAULO HENRIQUE ROCHA", "RITA ROCHA", QDate(2012, 9, 9));
    }

    // The manager (41) and a teacher (42), each with a degree of the census's
    // catalogue as a new installation lists it.
    void Professores()
    {
        const QString curso = Valor("SELECT FIRST 1 CODIGOCURSOSUPERIOR FROM TABCURSOSUPERIOR "
                                    "WHERE GRAU = 'LICENCIATURA' ORDER BY CODIGOCURSOSUPERIOR")
                                  .toString();
        ASSERT_FALSE(curso.isEmpty()) << "a new installation lists the census's licentiate courses";
        TUsoLogica<TLGServidores> servidores;
        for (const auto& [codigo, nome, cpf] : {std::tuple{41, "INÊS DA CONCEIÇÃO", "123.456.789-09"},
                                                std::tuple{42, "JOSÉ ANTÔNIO ARAÚJO", "037.456.789-15"}}) {
            Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, DATANASCIMENTO, CPF, NOMEMAE, SEXO, COR, "
                     "NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                     "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, CODIGOESCOLARIDADE, ENSINOMEDIOCURSADO, EMAIL) "
                     "VALUES (:C, :N, '1980-03-10', :CPF, 'LÚCIA DA SILVA', 'FEMININO', 'PARDA', 'BRASILEIRA', 76, "
                     "3509502, 76, '13083-970', 3509502, 'URBANA', 7, 6, 1, 'gestor@escola.br')",
                     {{"C", codigo}, {"N", QString::fromUtf8(nome)}, {"CPF", cpf}});
            // The degree as the staff dialog saves it.
            TCursoSuperior formacao;
            formacao.SetCodigoServidor(codigo);
            formacao.SetOrdemCursoSuperior(1);
            formacao.SetCodigoCursoSuperior(curso);
            formacao.SetCodigoInstituicaoSuperior(servidores->CodigoInstituicaoSuperior(
                QString::fromLatin1(kInstituicaoProfessores), kMunicipioInstituicao));
            ASSERT_GT(formacao.CodigoInstituicaoSuperior(), 0) << "the census's institutions on a new installation";
            ASSERT_NE(formacao.CodigoInstituicaoSuperior(), TCursoSuperior::InstituicaoNaoCadastrada);
            formacao.SetAnoConclusao(2005);
            ASSERT_TRUE(servidores->PersistirCursoSuperiorServidor(formacao)) << servidores->UltimoErro().toStdString();
            Executar("INSERT INTO TABSERVIDORESPOSGRADUACOES (CODIGOSERVIDOR, CODIGOPOSGRADUACAO) VALUES (:C, 4)",
                     {{"C", codigo}});
            Executar("INSERT INTO TABSERVIDORESOUTROSCURSOS (CODIGOSERVIDOR, CODIGOOUTROCURSO) VALUES (:C, 17)",
                     {{"C", codigo}});
            Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, "
                     "FUNCAOPROFESSOR, SITUACAOFUNCIONAL) VALUES (:C, :C, 1, "
                     "(SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'DIRETOR'), 1, 1)",
                     {{"C", codigo}});
        }
    }

    // A student saved by the registration dialog's logic, in no class yet:
    // its fields as the dialog stores them.
    void Cadastrar(qint64 codigo, const char* nome, const char* mae, const QDate& nascimento)
    {
        const QMap<QString, QVariant> campos = {
            {"NOME", QString::fromUtf8(nome)}, {"NOMEMAE", QString::fromUtf8(mae)}, {"DATANASCIMENTO", nascimento},
            {"CODIGOALUNOINEP", QStringLiteral("1234567890%1").arg(codigo, 2, 10, QLatin1Char('0'))},
            {"SEXO", "MASCULINO"}, {"COR", "BRANCA"}, {"NACIONALIDADE", "BRASILEIRA"}, {"CODIGOPAISORIGEM", 76},
            {"CODIGONATURALIDADE", 3509502}, {"CODIGOPAIS", 76}, {"CEP", "13083-970"}, {"CODIGOMUNICIPIO", 3509502},
            {"ZONARESIDENCIA", "URBANA"}, {"LOCALIZACAODIFERENCIADA", 7}, {"JUSTIFICATIVAFALTADOCUMENTO", 1},
            {"UTILIZATRANSPORTE", "NÃO"}, {"ESCOLARIZACAOOUTROESPACO", 1}, {"POSSUIDEFICIENCIA", 0}};
        TAluno aluno;
        for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
            if (campo.Ler && campos.contains(QLatin1String(campo.Nome)))
                campo.Ler(aluno, campos.value(QLatin1String(campo.Nome)));
        ASSERT_TRUE(Alunos().PersistirAluno(EnAcao::Inclusao, aluno)) << Alunos().UltimoErro().toStdString();
        ASSERT_EQ(aluno.CodigoAluno(), codigo) << "a new installation numbers its students from 1";
    }

    // The enrolment window's enrolment of a student in a class.
    void Matricular(qint64 codigo, int turma, TData data)
    {
        auto aluno = Alunos().RecuperarAluno(codigo);
        ASSERT_TRUE(aluno) << codigo;
        ASSERT_TRUE(Alunos().MatricularAlunoTurmaRegular(*aluno, turma, false, data))
            << codigo << ": " << Mensagens().join(QStringLiteral(" | ")).toStdString();
    }

    // Each student's grade of the year as the grade window saves it, and
    // the result it gives: JOÃO, ANTÔNIO and PAULO pass, MARIA fails.
    void LancarNotas()
    {
        Lancar({{1, 1, 10, "8,0"}, {2, 1, 10, "4,0"}, {3, 2, 11, "7,0"}, {4, 1, 10, "9,0"}});
        EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || '|' || RESULTADOFINAL FROM TABALUNO ORDER BY CODIGOALUNO"),
                  (QStringList{"1|APROVADO", "2|REPROVADO", "3|APROVADO", "4|APROVADO"}));
    }
    // Each student's grade (student, series, class, grade) saved and his
    // result computed, as the grade window does.
    void Lancar(const QList<std::tuple<int, int, int, const char*>>& lancadas)
    {
        TLGNotasAlunos notas;
        TUsoLogica<TLGSeries> series;
        for (const auto& [codigo, serie, turma, nota] : lancadas) {
            // The discipline and the period of a series share its code.
            ASSERT_TRUE(notas.PersistirNota(serie, serie, 2, QString::fromLatin1(nota), 0, codigo)) << codigo;
            auto aluno = Alunos().RecuperarAluno(codigo);
            notas.RecuperarPeriodoAnoTurma(turma);
            ASSERT_TRUE(notas.CalcularResultadosAluno(*aluno, turma, QStringLiteral("lançar as notas"),
                                                      QStringLiteral("as médias do aluno"), notas.PeriodoAno(),
                                                      *series->RecuperarSerie(serie)))
                << codigo;
        }
    }

    // Each class closed as the class window closes it: its students'
    // school records and its minutes.
    static void FecharTurmas()
    {
        TUsoLogica<TLGTurmas> turmas;
        for (const int turma : {10, 11}) {
            ASSERT_EQ(turmas->NomesAlunosComResultado(turma, EnResultado::ToStr(EnResultado::Cursando)), QStringList())
                << turma;
            ASSERT_EQ(turmas->NomesAlunosSemHistorico(turma), QStringList()) << turma;
            ASSERT_TRUE(turmas->FinalizarPeriodoLetivoTurma(turma, true))
                << turma << ": " << Mensagens().join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(ListaValores("SELECT CODIGOTURMA || '|' || SITUACAO FROM TABTURMA ORDER BY CODIGOTURMA"),
                  (QStringList{"10|FINALIZADA", "11|FINALIZADA"}));
    }

    // The student's place for next year, as the pre-enrolment window keeps it.
    void PreMatricular(qint64 codigo, int turma)
    {
        auto aluno = Alunos().RecuperarAluno(codigo);
        aluno->SetPreMatriculado(EnTipoBooleano::BooleanoSim);
        TAlunoPreMatricula& pre = *aluno->PreMatricula();
        pre.SetCodigoAluno(codigo);
        pre.SetCodigoTurma(turma);
        pre.SetData(TData(2019, 11, 20));
        pre.SetHora(QTime(10, 0));
        pre.SetAcao(EnAcao::Inclusao);
        ASSERT_TRUE(Alunos().PersistirPreMatricula(*aluno)) << codigo;
    }

    // The course's year closed by the year closing from calendar `atual`
    // into `proximo`, the new enrolments dated `data`; the students with no
    // place for next year leave the classes.
    static void Finalizar(int atual, int proximo, TData data)
    {
        TUsoLogica<TLGCursos> cursos;
        TUsoLogica<TLGCalendarios> calendarios;
        auto curso = cursos->RecuperarCurso(1, false);
        auto corrente = calendarios->RecuperarCalendarioCompleto(atual);
        auto seguinte = calendarios->RecuperarCalendarioCompleto(proximo);
        TLGFinalizacaoAnoLetivo finalizacao;
        // The backup of the database is no part of this cycle.
        finalizacao.SetCopiaBanco([](const QString&) {});
        TOpcoesFinalizacao opcoes;
        opcoes.DataMatricula = data;
        TPainelFinalizacao painel;
        finalizacao.DefinirParametros(*corrente, *seguinte, *curso, opcoes, painel);
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // those with no place leave the classes
        ASSERT_TRUE(finalizacao.Processar()) << painel.Resultado.toStdString() << " | "
                                             << Mensagens().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(Mensagens(), QStringList{U8("Os alunos que não possuem pré-matrícula/rematrícula serão "
                                               "desmatriculados no próximo ano letivo. Deseja continuar a "
                                               "finalização?")});
    }

    // The course's year closed into the 2020 calendar by the year closing:
    // JOÃO and PAULO re-enrolled in the second year, MARIA in the first
    // year's class again, ANTÔNIO (with no place for next year) gone, their
    // new stays dated `rematricula` (16 December, unless told). Then LÚCIA,
    // new to the school, enrolled on the first day of 2020.
    void FecharAno(TData rematricula = TData(2019, 12, 16))
    {
        m_calendario2020 = Calendario(QStringLiteral("2020"), TData(2020, 2, 3), TData(2020, 12, 11));
        ASSERT_GT(m_calendario2020, 0);
        PreMatricular(1, 11);
        PreMatricular(2, 10);
        PreMatricular(4, 11);
        Finalizar(m_calendario, m_calendario2020, rematricula);
        ASSERT_FALSE(HasFatalFailure());
        // Each student's class for 2020 and the result of 2019 kept.
        EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || '|' || COALESCE(CODIGOTURMA, '-') || '|' || ANOANTERIOR "
                               "FROM TABALUNO ORDER BY CODIGOALUNO"),
                  (QStringList{"1|11|APROVADO", "2|10|REPROVADO", "3|-|APROVADO", "4|11|APROVADO"}));
        Cadastrar(5, "LÚCIA MARIA REIS", "GLÓRIA REIS", QDate(2013, 1, 10));
        Matricular(5, 10, TData(2020, 2, 3));
        TLGConfiguracoes& config = *TLGConfiguracoes::Instancia();
        config.SetAnoBaseCensoInicial(2020);
        config.SetDataReferenciaCensoInicial(QDate(2020, 5, 27));
    }

    template <typename Exportacao>
    QString Exportar(const QString& nome, Exportacao exportar, const QString& layout)
    {
        const QString arquivo = m_pasta.filePath(nome);
        TUsoLogica<TLGExportacaoCenso> coordenador;
        auto escola = coordenador->CarregarEscola(1);
        Dialogos::LimparExibidos();
        ((*coordenador).*exportar)(*escola, layout, arquivo);
        return arquivo;
    }
    QString ExportarInicial(const QString& nome)
    {
        return Exportar(nome, &TLGExportacaoCenso::ExportarCensoInicial, CaminhoLayoutCensoInicial());
    }
    QString ExportarFinal(const QString& nome)
    {
        return Exportar(nome, &TLGExportacaoCenso::ExportarCensoFinal, CaminhoLayoutCensoFinal());
    }
    static QStringList Gerado(const QString& arquivo)
    {
        return {U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo};
    }

    // The file as the census returns it: every class line with its census
    // code (1000 and the class's code), every enrolment line with its
    // class's code and the enrolment's (900000000 and the student's code).
    // The census numbers each year's classes and enrolments anew: another
    // year's return has other bases.
    static QString Devolvido(const QString& enviado, const QString& devolvido, int baseTurma = 1000,
                             qint64 baseMatricula = 900000000)
    {
        QByteArray texto;
        for (const QStringList& valores : LinhasArquivo(enviado)) {
            ArquivoImportacao::TLinha linha(valores.first(), valores);
            const auto turmaInep = [&linha, baseTurma] {
                return QString::number(baseTurma + linha.Valor(QStringLiteral("CODIGO TURMA ENTIDADE")).toInt());
            };
            if (linha.Codigo() == QLatin1String("20")) {
                linha.Definir(QStringLiteral("CODIGO TURMA INEP"), turmaInep());
            } else if (linha.Codigo() == QLatin1String("60")) {
                const QString aluno = linha.Valor(QStringLiteral("CODIGO PESSOA ENTIDADE")).mid(3);
                linha.Definir(QStringLiteral("CODIGO TURMA INEP"), turmaInep());
                linha.Definir(QStringLiteral("CODIGO MATRICULA"), QString::number(baseMatricula + aluno.toInt()));
            }
            texto += (linha.Codigo() == QLatin1String("99") ? QStringLiteral("99|") : linha.Texto()).toLatin1()
                     + "\r\n";
        }
        QFile arquivo(devolvido);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly) && arquivo.write(texto) == texto.size());
        return devolvido;
    }

    // The names as the school typed them: the school's, its address, the
    // staff's and the students' with their mothers'.
    static QStringList Nomes()
    {
        return ListaValores("SELECT NOME || '|' || ENDERECO || '|' || BAIRRO || '|' || TELEFONE FROM TABESCOLA")
               + ListaValores("SELECT NOME FROM TABSERVIDORES ORDER BY CODIGOSERVIDOR")
               + ListaValores("SELECT NOME || '|' || NOMEMAE FROM TABALUNO ORDER BY CODIGOALUNO")
               + ListaValores("SELECT NOME FROM TABTURMA ORDER BY CODIGOTURMA");
    }

    // Each class's and enrolment's census code, as the census returned them,
    // in the minutes of 2019.
    static void CodigosNasAtas()
    {
        EXPECT_EQ(ListaValores("SELECT CODIGOTURMA || '|' || COALESCE(CODIGOTURMAINEP, '~') FROM TABATA ORDER BY 1"),
                  (QStringList{"10|1010", "11|1011"}));
        EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || '|' || COALESCE(CODIGOMATRICULAINEP, '~') FROM TABALUNOATA "
                               "ORDER BY CODIGOALUNO"),
                  (QStringList{"1|900000001", "2|900000002", "3|900000003", "4|"}));
    }
    // The course's year closed, then the final census of 2019, written with
    // each student's class and enrolment codes: its file.
    void FecharAnoECensoFinal(QString& arquivo)
    {
        FecharAno();
        ASSERT_FALSE(HasFatalFailure());
        CensoFinal2019(arquivo);
    }
    // The final census of 2019, written with each student's class and
    // enrolment codes: its file.
    void CensoFinal2019(QString& arquivo)
    {
        arquivo = ExportarFinal(QStringLiteral("FINAL2019.txt"));
        ASSERT_EQ(Mensagens(), Gerado(arquivo));
        EXPECT_EQ(LinhasArquivo(arquivo).mid(1),
                  (QList<QStringList>{{"90", "35000001", "10", "1010", "123456789001", "1", "900000001", "5"},
                                      {"90", "35000001", "10", "1010", "123456789002", "2", "900000002", "4"},
                                      {"90", "35000001", "11", "1011", "123456789003", "3", "900000003", "5"},
                                      {"91", "35000001", "10", "1010", "123456789004", "4", "", "", "", "", "5"}}));
    }

    std::unique_ptr<TUsoLogica<TLGAlunos>> m_alunos;
    int m_calendario = 0;
    int m_calendario2020 = 0;
};

TEST_F(CicloAnoCenso, CensoInicialVoltaComOsCodigosAteAsAtasEOCensoFinalDoAnoNaoMuda)
{
    Escola();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList digitados = Nomes();

    // The initial census of 2019: the file is written, with the names in
    // census form, and nothing stored changes.
    const QString inicial = ExportarInicial(QStringLiteral("INICIAL2019.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial)) << "the initial census takes the school with no critic";
    const QByteArray enviado = Conteudo(inicial);
    for (const char* censo : {"|ESCOLA MUNICIPAL SAO JOAO|", "|PRACA DA CONCEICAO|", "|Nº 12|", "|JARDIM SAO JOSE|",
                              "|INES DA CONCEICAO|", "|JOSE ANTONIO ARAUJO|", "|JOAO PEDRO DA SILVA|",
                              "|CONCEICAO DA SILVA|", "|ANTONIO CARLOS LIMA|", "|1º ANO A|"})
        EXPECT_TRUE(enviado.contains(QString::fromUtf8(censo).toLatin1())) << censo;
    EXPECT_EQ(Nomes(), digitados);
    EXPECT_FALSE(enviado.contains("|ALU4|")) << "PAULO is in no class yet";

    // PAULO admitted to the first year's class after the initial census.
    Matricular(4, 10, TData(2019, 8, 5));
    ASSERT_FALSE(HasFatalFailure());

    // The year's results, the classes closed; the census's codes read back.
    LancarNotas();
    ASSERT_FALSE(HasFatalFailure());
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Importar(Devolvido(inicial, m_pasta.filePath(QStringLiteral("DEVOLVIDO2019.txt")))));
    EXPECT_EQ(Criticas(), QStringList()) << "the school's own file with the census's codes";
    EXPECT_EQ(Nomes(), digitados) << "the file in census form renames nobody";
    CodigosNasAtas();

    // The year closed; the final census of 2019 carries the codes.
    QString final2019;
    FecharAnoECensoFinal(final2019);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray finalAntes = Conteudo(final2019);

    // The initial census of 2020: its students and classes only, each once.
    const QString inicial2020 = ExportarInicial(QStringLiteral("INICIAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial2020)) << "the initial census of the next year";
    EXPECT_EQ(Linhas(inicial2020, {"20"}, 2), (QStringList{"20|10", "20|11"}));
    EXPECT_EQ(Linhas(inicial2020, {"60"}, 2), (QStringList{"60|ALU2", "60|ALU5", "60|ALU1", "60|ALU4"}))
        << "ANTÔNIO, gone, is not sent again; MARIA once, in her class of 2020; PAULO in his";
    EXPECT_EQ(ListaValores("SELECT ANOCENSO || '|' || CODIGOALUNO FROM TABALUNOSCENSOINICIAL ORDER BY 1"),
              (QStringList{"2019|1", "2019|2", "2019|3", "2020|1", "2020|2", "2020|4", "2020|5"}));

    // The final census of 2019 again: the same file, byte for byte.
    const QString final2019Depois = ExportarFinal(QStringLiteral("FINAL2019B.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2019Depois));
    EXPECT_EQ(QString::fromLatin1(Conteudo(final2019Depois)), QString::fromLatin1(finalAntes));
}

// The census office's file read back as soon as it comes, the classes still
// open: the class's and each enrolment's census code are kept in the
// class's minutes of final results, which are made when the class is
// closed. Each class and enrolment line says that, once, and asks for the
// file again then, and the rest of the file is taken. Read again once the
// classes are closed, the same file puts every code in place with no
// critic, and the final census carries them.
TEST_F(CicloAnoCenso, ArquivoDoCensoLidoComAsTurmasAbertasEhLidoDeNovoDepoisDoFechamento)
{
    Escola();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList digitados = Nomes();
    const QString inicial = ExportarInicial(QStringLiteral("INICIAL2019.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial));
    Matricular(4, 10, TData(2019, 8, 5));  // PAULO, after the initial census
    ASSERT_FALSE(HasFatalFailure());
    const QString devolvido = Devolvido(inicial, m_pasta.filePath(QStringLiteral("DEVOLVIDO2019.txt")));
    const auto linha = [&devolvido](const QString& codigo, const QString& entidade) {
        const QList<QStringList> linhas = LinhasArquivo(devolvido);
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].first() == codigo && linhas[i].value(2) == entidade)
                return i + 1;
        return 0;
    };

    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the critics, not now
    ASSERT_TRUE(Importar(devolvido));
    const QString depois = U8("Importe este arquivo de novo depois de finalizar a turma (\"Turmas\" › \"Ferramentas\" › "
                              "\"Finalizar período letivo\").");
    QStringList esperadas;
    for (const int turma : {10, 11})
        esperadas << U8("CODIGO TURMA ENTIDADE|Não existe no sistema ata da turma regular com o código informado.\n"
                        "A turma de código %1 ainda não foi finalizada: a ata de resultados finais, que recebe o "
                        "código INEP %2 (linha %3) da turma, é gerada quando a turma é finalizada. ")
                             .arg(turma)
                             .arg(1000 + turma)
                             .arg(linha(QStringLiteral("20"), QString::number(turma)))
                         + depois;
    for (const auto& [aluno, turma] : {std::pair{1, 10}, std::pair{2, 10}, std::pair{3, 11}})
        esperadas << U8("Aluno|A turma regular de código '%1' ainda não foi finalizada: o código de matrícula INEP %2 "
                        "do aluno vai para a linha dele na ata de resultados finais da turma, que é gerada quando a "
                        "turma é finalizada. ")
                             .arg(turma)
                             .arg(900000000 + aluno)
                         + depois;
    EXPECT_EQ(Criticas(), esperadas);
    EXPECT_EQ(ListaValores("SELECT CODIGOATA FROM TABATA"), QStringList()) << "the import makes no minutes";
    EXPECT_EQ(Nomes(), digitados);

    LancarNotas();
    ASSERT_FALSE(HasFatalFailure());
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    Dialogos::LimparExibidos();
    ASSERT_TRUE(Importar(devolvido));
    EXPECT_EQ(Criticas(), QStringList()) << "the same file once the classes are closed";
    EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
    CodigosNasAtas();

    QString final2019;
    FecharAnoECensoFinal(final2019);
}

// The second year: 2019 closed into 2020, 2019's return read back after the
// closing (its codes into 2019's minutes, no critic) and 2019's final census
// written, its base year still 2019. Then 2020's return, read in June 2020
// with its classes still open: it carries the codes the census gave 2020's
// classes and enrolments, which belong in 2020's minutes. Those minutes come
// with 2020's closing of the classes, so each class and enrolment line says
// so and asks for the file again then; 2019's minutes keep 2019's codes and
// 2019's final census written again is the same file. Read again once 2020's
// classes are closed, the file puts its codes into 2020's minutes only.
TEST_F(CicloAnoCenso, DevolucaoDoAnoSeguinteVaiParaAsAtasDoSeuAnoENaoMudaOAnoFechado)
{
    Escola();
    ASSERT_FALSE(HasFatalFailure());
    const QString inicial = ExportarInicial(QStringLiteral("INICIAL2019.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial));
    Matricular(4, 10, TData(2019, 8, 5));  // PAULO, after the initial census
    ASSERT_FALSE(HasFatalFailure());
    LancarNotas();
    ASSERT_FALSE(HasFatalFailure());
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    FecharAno();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(TLGConfiguracoes::Instancia()->AnoBaseCensoFinal(), 2019) << "2019's final census is still due";

    // 2019's return after the closing: into 2019's minutes, no critic.
    ASSERT_TRUE(Importar(Devolvido(inicial, m_pasta.filePath(QStringLiteral("DEVOLVIDO2019.txt")))));
    EXPECT_EQ(Criticas(), QStringList()) << "a first year's return read back after the closing";
    // Each year's minutes' class codes and their rows' enrolment codes, in order.
    const auto ordenada = [](QStringList lista) {
        lista.sort();
        return lista;
    };
    const auto atas = [&ordenada] {
        return ordenada(
            ListaValores("SELECT C.ANOLETIVO || '|' || A.CODIGOTURMA || '|' || COALESCE(A.CODIGOTURMAINEP, '~') "
                         "FROM TABATA A JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = A.CODIGOCALENDARIO")
            + ListaValores("SELECT C.ANOLETIVO || '|' || L.CODIGOALUNO || '|' || L.CODIGOMATRICULAINEP "
                           "FROM TABALUNOATA L JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA "
                           "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = A.CODIGOCALENDARIO"));
    };
    const QStringList atas2019 = ordenada(
        {"2019|10|1010", "2019|11|1011", "2019|1|900000001", "2019|2|900000002", "2019|3|900000003", "2019|4|"});
    EXPECT_EQ(atas(), atas2019);
    QString final2019;
    CensoFinal2019(final2019);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray finalAntes = Conteudo(final2019);

    // 2020's initial census, and its return read in June with the classes open.
    const QString inicial2020 = ExportarInicial(QStringLiteral("INICIAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial2020));
    Relogio::Fixar([] { return QDate(2020, 6, 15); });
    const QString devolvido2020 =
        Devolvido(inicial2020, m_pasta.filePath(QStringLiteral("DEVOLVIDO2020.txt")), 2000, 800000000);
    const QList<QStringList> linhas2020 = LinhasArquivo(devolvido2020);
    const auto linha = [&linhas2020](const QString& codigo, const QString& entidade) {
        for (int i = 0; i < linhas2020.size(); ++i)
            if (linhas2020[i].first() == codigo && linhas2020[i].value(2) == entidade)
                return i + 1;
        return 0;
    };
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the critics, not now
    ASSERT_TRUE(Importar(devolvido2020));
    EXPECT_EQ(atas(), atas2019) << "2019's minutes keep 2019's codes";
    const QStringList criticas = Criticas();
    const QString depois = U8("Importe este arquivo de novo depois de finalizar a turma (\"Turmas\" › \"Ferramentas\" "
                              "› \"Finalizar período letivo\").");
    for (const int turma : {10, 11})
        EXPECT_TRUE(criticas.contains(
            U8("CODIGO TURMA ENTIDADE|Não existe no sistema ata da turma regular com o código informado.\nA turma de "
               "código %1 ainda não foi finalizada: a ata de resultados finais, que recebe o código INEP %2 (linha "
               "%3) da turma, é gerada quando a turma é finalizada. ")
                .arg(turma)
                .arg(2000 + turma)
                .arg(linha(QStringLiteral("20"), QString::number(turma)))
            + depois))
            << turma << "\n" << criticas.join('\n').toStdString();
    for (const auto& [aluno, turma] : {std::pair{1, 11}, std::pair{2, 10}, std::pair{4, 11}, std::pair{5, 10}})
        EXPECT_TRUE(criticas.contains(
            U8("Aluno|A turma regular de código '%1' ainda não foi finalizada: o código de matrícula INEP %2 do "
               "aluno vai para a linha dele na ata de resultados finais da turma, que é gerada quando a turma é "
               "finalizada. ")
                .arg(turma)
                .arg(800000000 + aluno)
            + depois))
            << aluno << "\n" << criticas.join('\n').toStdString();
    EXPECT_EQ(criticas.filter(U8("não esteve matriculado")), QStringList()) << "each of them is in his class";
    EXPECT_NE(Mensagens().value(0), TLGImportacaoCenso::MensagemSucesso());

    // 2019's final census written again: the same file.
    const QString final2019Depois = ExportarFinal(QStringLiteral("FINAL2019B.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2019Depois));
    EXPECT_EQ(QString::fromLatin1(Conteudo(final2019Depois)), QString::fromLatin1(finalAntes));

    // 2020's classes closed: the same file puts 2020's codes into 2020's
    // minutes, and 2019's stay as they were.
    Lancar({{1, 2, 11, "8,0"}, {2, 1, 10, "7,0"}, {4, 2, 11, "6,0"}, {5, 1, 10, "9,0"}});
    ASSERT_FALSE(HasFatalFailure());
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    Dialogos::LimparExibidos();
    ASSERT_TRUE(Importar(devolvido2020));
    EXPECT_EQ(Criticas(), QStringList()) << "2020's return once 2020's classes are closed";
    EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
    EXPECT_EQ(atas(), ordenada(atas2019 + QStringList{"2020|10|2010", "2020|11|2011", "2020|1|800000001",
                                                      "2020|2|800000002", "2020|4|800000004", "2020|5|800000005"}));
    const QString final2019Ainda = ExportarFinal(QStringLiteral("FINAL2019C.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2019Ainda));
    EXPECT_EQ(QString::fromLatin1(Conteudo(final2019Ainda)), QString::fromLatin1(finalAntes));
}

// The sendings the initial census of 2020 records after the closing of 2019
// are each a year the student was in his class, so the upgrade that dates
// the sendings made before each year's were kept moves none of them: MARIA,
// again in the class whose 2019 minutes hold her, stays sent in 2020, and
// so do the students promoted to the second year's class and LÚCIA, new.
TEST_F(CicloAnoCenso, AtualizacaoQueDataOsEnviosAntigosNaoMudaOsDaExportacao)
{
    Escola();
    ASSERT_FALSE(HasFatalFailure());
    Matricular(4, 10, TData(2019, 8, 5));
    LancarNotas();
    FecharTurmas();
    FecharAno();
    ASSERT_FALSE(HasFatalFailure());
    const QString inicial2020 = ExportarInicial(QStringLiteral("INICIAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial2020));
    const QString enviados = QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT ANOCENSO || '|' || CODIGOALUNO || '|' || "
                                            "CODIGOESCOLA AS X FROM TABALUNOSCENSOINICIAL ORDER BY 1)");
    ASSERT_EQ(Confirmado(enviados).toString(), QStringLiteral("2020|1|1 2020|2|1 2020|4|1 2020|5|1"));

    // The database as a build without the dating left it.
    const QString datacao = QStringLiteral("12a_exportacao_schema_010_envios_datados_pelas_atas.sql");
    Executar("DELETE FROM TABESQUEMAS WHERE SCRIPT = :S", {{"S", datacao}});
    const int log = UltimoCodigoLog();
    const Esquema::TResultadoAtualizacao atualizacao =
        Esquema::Atualizar(m_arquivo, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
    EXPECT_EQ(atualizacao.Aplicados, QStringList{datacao});
    EXPECT_EQ(Confirmado(enviados).toString(), QStringLiteral("2020|1|1 2020|2|1 2020|4|1 2020|5|1"));
    EXPECT_EQ(Confirmado("SELECT COUNT(*) FROM TABACOES WHERE CODIGOACAO > :L AND ACAO LIKE 'ENVIO DO ALUNO%'",
                         {{"L", log}})
                  .toInt(),
              0)
        << "no sending moved";
}

// The year 2019 closed into 2020 with the new stays dated 3 February 2020,
// the first day of 2020. JOÃO, re-enrolled in the second year, leaves the
// network on 18 December 2019, in the holidays, through the final-result
// logic: he leaves from the stay he had, the first year's of 2019, and the
// second year's, which never began, is undone. None of 2020 holds him:
// no class link, no minutes, no school-record year, no final census line;
// 2019 keeps his result.
TEST_F(CicloAnoCenso, TransferidoNasFeriasNaoEstaNoAnoSeguinte)
{
    Escola();
    ASSERT_FALSE(HasFatalFailure());
    const QString inicial = ExportarInicial(QStringLiteral("INICIAL2019.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial));
    Matricular(4, 10, TData(2019, 8, 5));
    LancarNotas();
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Importar(Devolvido(inicial, m_pasta.filePath(QStringLiteral("DEVOLVIDO2019.txt")))));
    FecharAno(TData(2020, 2, 3));
    ASSERT_FALSE(HasFatalFailure());

    Relogio::Fixar([] { return QDate(2019, 12, 18); });
    {
        auto joao = Alunos().RecuperarAluno(1);
        ASSERT_TRUE(joao);
        const TTurmaRegular nenhuma;
        const TSerie semSerie;
        const TCurso semCurso;
        TTransacaoLogica unidade(QStringLiteral("GerarResultadoFinal"));
        ASSERT_TRUE(TGerarMovimentoRegularTransferido(*joao, nenhuma, semSerie, semCurso, QString(), 0,
                                                      TData(2019, 12, 18))
                        .Executar())
            << Mensagens().join(QStringLiteral(" | ")).toStdString();
        unidade.Confirmar();
    }
    // No stay ends before it begins; his last is the first year's of 2019.
    EXPECT_EQ(ListaValores("SELECT CODIGOTURMA || '|' || MOVIMENTO || '|' || DATAMOVIMENTO FROM TABALUNOSTURMAS "
                           "WHERE CODIGOALUNO = 1 ORDER BY CODIGOALUNOTURMA"),
              (QStringList{"10|MATRICULADO|2019-02-04", "10|DESMATRICULADO|2019-12-13"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE DATAMOVIMENTO < DATAMATRICULA").toInt(), 0);

    // 2020 as the school runs it: its initial census, returned with its
    // codes; the results; the classes closed and the codes read into their
    // minutes; the year closed into 2021; its final census.
    Relogio::Fixar([] { return QDate(2020, 6, 3); });
    const QString inicial2020 = ExportarInicial(QStringLiteral("INICIAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial2020));
    EXPECT_EQ(Linhas(inicial2020, {"60"}, 2), (QStringList{"60|ALU2", "60|ALU5", "60|ALU4"}));
    Lancar({{2, 1, 10, "7,0"}, {4, 2, 11, "8,0"}, {5, 1, 10, "9,0"}});
    ASSERT_FALSE(HasFatalFailure());
    FecharTurmas();
    ASSERT_FALSE(HasFatalFailure());
    TLGConfiguracoes::Instancia()->SetAnoBaseCensoFinal(2020);
    ASSERT_TRUE(Importar(Devolvido(inicial2020, m_pasta.filePath(QStringLiteral("DEVOLVIDO2020.txt")))));
    const int calendario2021 = Calendario(QStringLiteral("2021"), TData(2021, 2, 1), TData(2021, 12, 10));
    Finalizar(m_calendario2020, calendario2021, TData(2021, 2, 1));
    ASSERT_FALSE(HasFatalFailure());

    const QString minutos = QStringLiteral("SELECT K.ANOLETIVO || '|' || A.CODIGOTURMA || '|' || L.CODIGOALUNO || '|' || "
                                           "L.RESULTADOFINAL FROM TABALUNOATA L JOIN TABATA A ON A.CODIGOATA = "
                                           "L.CODIGOATA JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = "
                                           "A.CODIGOCALENDARIO ORDER BY 1");
    EXPECT_EQ(ListaValores(minutos),
              (QStringList{"2019|10|1|APROVADO", "2019|10|2|REPROVADO", "2019|10|4|APROVADO", "2019|11|3|APROVADO",
                           "2020|10|2|APROVADO", "2020|10|5|APROVADO", "2020|11|4|APROVADO"}))
        << "2019's minutes keep his result; 2020's do not hold him";
    EXPECT_EQ(ListaValores("SELECT S.ANOLETIVO || '|' || S.NOMESERIE || '|' || S.RESULTADOFINAL FROM TABSERIEHISTORICO S "
                           "JOIN TABHISTORICO H ON H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOALUNO = 1 "
                           "AND H.TIPO = 'HISTORICO' ORDER BY 1"),
              (QStringList{U8("2019|1º ANO|APROVADO")}))
        << "his school record: 2019, no year of 2020";

    const QString final2020 = ExportarFinal(QStringLiteral("FINAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2020));
    QStringList enviados = Linhas(final2020, {"90", "91"}, 5);
    enviados.sort();
    EXPECT_EQ(enviados, (QStringList{"90|2", "90|4", "90|5"})) << "JOÃO is in no line of 2020's final census";
}

}  // namespace
