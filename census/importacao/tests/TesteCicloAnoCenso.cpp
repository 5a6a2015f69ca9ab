// A school's whole census year, through the logic, on a database made from
// the schema with the reference data a new installation has (nothing of the
// municipalities' area codes or of the higher-education catalogue planted
// here). A school whose names and address carry accents, with a telephone;
// a manager and a teacher with a degree of the census's catalogue; two
// classes of the 2019 calendar, closed into their minutes. The initial
// census file is written with no critic; the census returns it with its
// class and enrolment codes, and the file read back renames nobody and
// puts each code in the minutes; the final census carries them. After the
// year is closed into 2020, the initial census of 2020 holds only 2020's
// students, and the final census of 2019 exported again is the same file.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCursoSuperior.h"
#include "ClsEscola.h"
#include "DialogosTeste.h"
#include "SuporteEscolaCenso.h"
#include "SuporteImportacao.h"
#include "UntCaminhos.h"
#include "UntLGAtas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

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

QDate Data(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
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

class CicloAnoCenso : public TesteImportacao {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        TLGExportacaoCenso::SetRelogio([] { return QDate(2019, 6, 3); });
        TLGConfiguracoes& config = TLGConfiguracoes::Criar();
        config.SetAnoBaseCensoInicial(2019);
        config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
        config.SetAnoBaseCensoFinal(2019);
        config.SetDataReferenciaCensoFinal(QDate(2019, 5, 29));
    }
    void TearDown() override
    {
        TLGExportacaoCenso::SetRelogio({});
        TLGExportacaoCensoInicial::Liberar();
        TLGExportacaoCensoFinal::Liberar();
        TLGExportacaoCenso::Liberar();
        TLGAtas::Liberar();
        TesteImportacao::TearDown();
    }

    // The school of the year, as its windows store it.
    void Escola()
    {
        Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, ENDERECO, NUMERO, BAIRRO, TELEFONE, "
                 "CODIGOUF, CODIGOMUNICIPIO, CODIGODISTRITO, CEP, LOCALIZACAO, LOCALIZACAODIFERENCIADA, "
                 "CODIGODEPADMINISTRATIVA, SITUACAO, CREDENCIALPUBLICA, UNIDADEOFERTANTEES, CODIGOGESTOR, "
                 "ACESSOCARGOGESTOR) VALUES (1, '35000001', 'ESCOLA MUNICIPAL SÃO JOÃO', 'PRAÇA DA CONCEIÇÃO', "
                 "'Nº 12', 'JARDIM SÃO JOSÉ', '(19)3251-1234', 35, 3509502, 350950205, '13083-970', 'URBANA', 7, 3, 1, "
                 "0, 0, 41, 4)");
        Executar("INSERT INTO TABESCOLASORGAOSPUBLICOS (CODIGOESCOLA, CODIGOORGAOPUBLICO) VALUES (1, 1)");
        EscolaCenso::InfraestruturaCompleta(1);
        for (const char* sql : {
                 "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
                 "VALUES (1, '2019', 'CALENDÁRIO 2019', '2019-02-04', '2019-12-13')",
                 "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, CODIGOMODALIDADE, CODIGOETAPA, NOME) "
                 "VALUES (1, 1, 1, 4, 'ENSINO FUNDAMENTAL')",
                 "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
                 "VALUES (1, 1, 14, 1, '1º ANO')",
                 "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOSERIEETAPA, CODIGOORDEM, NOME) "
                 "VALUES (2, 1, 15, 2, '2º ANO')",
                 "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
                 "VALUES (1, 1, 3, 'MATEMÁTICA')",
                 "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, CODIGOAREADISCIPLINA, NOME) "
                 "VALUES (2, 2, 3, 'MATEMÁTICA')",
                 "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (1, 1, 'SIM')",
             })
            Executar(QString::fromUtf8(sql));
        Professores();
        // Classes 10 (first year) and 11 (second year), a teacher each.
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
        }
        Aluno(1, "JOÃO PEDRO DA SILVA", "CONCEIÇÃO DA SILVA", 10, "2012-05-01");
        Aluno(2, "MARIA JOSÉ SOUZA", "ANA SOUZA", 10, "2012-08-20");
        Aluno(3, "ANTÔNIO CARLOS LIMA", "INÊS LIMA", 11, "2011-03-15");
    }

    // The manager (41) and a teacher (42), each with a degree of the census's
    // catalogue as a new installation lists it.
    void Professores()
    {
        const QString curso = Valor("SELECT FIRST 1 CODIGOCURSOSUPERIOR FROM TABCURSOSUPERIOR "
                                    "WHERE GRAU = 'LICENCIATURA' ORDER BY CODIGOCURSOSUPERIOR")
                                  .toString();
        // A new installation has no institutions of the census's table: the
        // staff dialog's "Instituição não cadastrada" records the census's own
        // code for an institution outside it.
        const QString instituicao = QString::number(TCursoSuperior::InstituicaoNaoCadastrada);
        ASSERT_FALSE(curso.isEmpty()) << "a new installation lists the census's licentiate courses";
        for (const auto& [codigo, nome, cpf] : {std::tuple{41, "INÊS DA CONCEIÇÃO", "123.456.789-09"},
                                                std::tuple{42, "JOSÉ ANTÔNIO ARAÚJO", "037.456.789-15"}}) {
            Executar("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME, DATANASCIMENTO, CPF, NOMEMAE, SEXO, COR, "
                     "NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                     "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, CODIGOESCOLARIDADE, ENSINOMEDIOCURSADO, EMAIL) "
                     "VALUES (:C, :N, '1980-03-10', :CPF, 'LÚCIA DA SILVA', 'FEMININO', 'PARDA', 'BRASILEIRA', 76, "
                     "3509502, 76, '13083-970', 3509502, 'URBANA', 7, 6, 1, 'gestor@escola.br')",
                     {{"C", codigo}, {"N", QString::fromUtf8(nome)}, {"CPF", cpf}});
            Executar("INSERT INTO TABPROFESSORCURSOSUPERIOR (CODIGOSERVIDOR, ORDEMCURSOSUPERIOR, CODIGOCURSOSUPERIOR, "
                     "CODIGOINSTITUICAOSUPERIOR, ANOCONCLUSAO) VALUES (:C, 1, :CURSO, :I, 2005)",
                     {{"C", codigo}, {"CURSO", curso}, {"I", instituicao}});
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

    // A student enrolled in the class on the calendar's first day.
    void Aluno(int codigo, const char* nome, const char* mae, int turma, const char* nascimento,
               const char* matricula = "2019-02-04")
    {
        Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, CODIGOALUNOINEP, NOMEMAE, "
                 "SEXO, COR, NACIONALIDADE, CODIGOPAISORIGEM, CODIGONATURALIDADE, CODIGOPAIS, CEP, CODIGOMUNICIPIO, "
                 "ZONARESIDENCIA, LOCALIZACAODIFERENCIADA, JUSTIFICATIVAFALTADOCUMENTO, UTILIZATRANSPORTE, "
                 "ESCOLARIZACAOOUTROESPACO, POSSUIDEFICIENCIA) VALUES (:A, :N, :D, :T, :INEP, :M, 'MASCULINO', "
                 "'BRANCA', 'BRASILEIRA', 76, 3509502, 76, '13083-970', 3509502, 'URBANA', 7, 1, 'NÃO', 1, 0)",
                 {{"A", codigo}, {"N", QString::fromUtf8(nome)}, {"M", QString::fromUtf8(mae)}, {"T", turma},
                  {"D", Data(nascimento)}, {"INEP", QStringLiteral("1234567890%1").arg(codigo, 2, 10, QLatin1Char('0'))}});
        Matricular(codigo, turma, matricula);
    }
    static void Matricular(int aluno, int turma, const char* data)
    {
        Executar("UPDATE TABALUNO SET CODIGOTURMA = :T, RESULTADOFINAL = NULL WHERE CODIGOALUNO = :A",
                 {{"A", aluno}, {"T", turma}});
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMOVIMENTO, DATAMATRICULA) "
                 "VALUES (:A, :T, 'MATRICULADO', :D, :D)",
                 {{"A", aluno}, {"T", turma}, {"D", Data(data)}});
    }

    // The year's results, and each class closed into its minutes.
    void FecharTurmas()
    {
        for (const auto& [aluno, resultado] :
             {std::pair{1, "APROVADO"}, std::pair{2, "REPROVADO"}, std::pair{3, "APROVADO"}})
            Executar("UPDATE TABALUNO SET RESULTADOFINAL = :R WHERE CODIGOALUNO = :A",
                     {{"A", aluno}, {"R", resultado}});
        for (const int turma : {10, 11})
            ASSERT_TRUE(TLGAtas::Criar()->GerarAtaTurma(turma, 1, QStringLiteral("FINALIZADA"), TData())) << turma;
    }

    // The year closed into 2020 as the closing leaves it: each student's
    // stay of 2019 ended on the calendar's last day; JOÃO in the second
    // year, MARIA in the first year's class again (still linked to last
    // year's class), ANTÔNIO gone, LÚCIA new to the school.
    void FecharAno()
    {
        Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
                 "VALUES (2, '2020', 'CALENDÁRIO 2020', '2020-02-03', '2020-12-11')");
        Executar("UPDATE TABCURSO SET CODIGOCALENDARIO = 2");
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMOVIMENTO, DATAMATRICULA) "
                 "SELECT CODIGOALUNO, CODIGOTURMA, 'DESMATRICULADO', '2019-12-13', '2019-02-04' FROM TABALUNO "
                 "WHERE CODIGOTURMA IS NOT NULL");
        Executar("UPDATE TABALUNO SET CODIGOTURMA = NULL");
        Matricular(1, 11, "2019-12-16");
        Matricular(2, 10, "2019-12-16");
        Aluno(4, "LÚCIA MARIA REIS", "GLÓRIA REIS", 10, "2013-01-10", "2020-02-03");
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
    static QString Devolvido(const QString& enviado, const QString& devolvido)
    {
        QByteArray texto;
        for (const QStringList& valores : LinhasArquivo(enviado)) {
            ArquivoImportacao::TLinha linha(valores.first(), valores);
            const auto turmaInep = [&linha] {
                return QString::number(1000 + linha.Valor(QStringLiteral("CODIGO TURMA ENTIDADE")).toInt());
            };
            if (linha.Codigo() == QLatin1String("20")) {
                linha.Definir(QStringLiteral("CODIGO TURMA INEP"), turmaInep());
            } else if (linha.Codigo() == QLatin1String("60")) {
                const QString aluno = linha.Valor(QStringLiteral("CODIGO PESSOA ENTIDADE")).mid(3);
                linha.Definir(QStringLiteral("CODIGO TURMA INEP"), turmaInep());
                linha.Definir(QStringLiteral("CODIGO MATRICULA"), QString::number(900000000 + aluno.toInt()));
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
};

TEST_F(CicloAnoCenso, CensoInicialVoltaComOsCodigosAteAsAtasEOCensoFinalDoAnoNaoMuda)
{
    Escola();
    ASSERT_FALSE(HasFailure());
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

    // The classes closed; the census's codes read back.
    FecharTurmas();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Importar(Devolvido(inicial, m_pasta.filePath(QStringLiteral("DEVOLVIDO2019.txt")))));
    EXPECT_EQ(Criticas(), QStringList()) << "the school's own file with the census's codes";
    EXPECT_EQ(Nomes(), digitados) << "the file in census form renames nobody";
    EXPECT_EQ(ListaValores("SELECT CODIGOTURMA || '|' || COALESCE(CODIGOTURMAINEP, '~') FROM TABATA ORDER BY 1"),
              (QStringList{"10|1010", "11|1011"}));
    EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || '|' || COALESCE(CODIGOMATRICULAINEP, '~') FROM TABALUNOATA "
                           "ORDER BY CODIGOALUNO"),
              (QStringList{"1|900000001", "2|900000002", "3|900000003"}));

    // The year closed; the final census of 2019 carries the codes.
    FecharAno();
    const QString final2019 = ExportarFinal(QStringLiteral("FINAL2019.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2019));
    EXPECT_EQ(LinhasArquivo(final2019).mid(1),
              (QList<QStringList>{{"90", "35000001", "10", "1010", "123456789001", "1", "900000001", "5"},
                                  {"90", "35000001", "10", "1010", "123456789002", "2", "900000002", "4"},
                                  {"90", "35000001", "11", "1011", "123456789003", "3", "900000003", "5"}}));
    const QByteArray finalAntes = Conteudo(final2019);

    // The initial census of 2020: its students and classes only, each once.
    const QString inicial2020 = ExportarInicial(QStringLiteral("INICIAL2020.txt"));
    ASSERT_EQ(Mensagens(), Gerado(inicial2020)) << "the initial census of the next year";
    EXPECT_EQ(Linhas(inicial2020, {"20"}, 2), (QStringList{"20|10", "20|11"}));
    EXPECT_EQ(Linhas(inicial2020, {"60"}, 2), (QStringList{"60|ALU2", "60|ALU4", "60|ALU1"}))
        << "ANTÔNIO, gone, is not sent again; MARIA once, in her class of 2020";
    EXPECT_EQ(ListaValores("SELECT ANOCENSO || '|' || CODIGOALUNO FROM TABALUNOSCENSOINICIAL ORDER BY 1"),
              (QStringList{"2019|1", "2019|2", "2019|3", "2020|1", "2020|2", "2020|4"}));

    // The final census of 2019 again: the same file, byte for byte.
    const QString final2019Depois = ExportarFinal(QStringLiteral("FINAL2019B.txt"));
    ASSERT_EQ(Mensagens(), Gerado(final2019Depois));
    EXPECT_EQ(QString::fromLatin1(Conteudo(final2019Depois)), QString::fromLatin1(finalAntes));
}

}  // namespace
