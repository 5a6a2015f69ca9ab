// Documents from the users' models and report cards printed for students
// through the documents the reports module installs in the student logic:
// the students, their class link, school, grades, lessons given and
// absences read from a real database, the page written to the real export
// file (the browser's opening recorded), the action log read back.
#include "SuporteAlunos.h"

#include "ClsAbrirDocumento.h"
#include "ClsModeloDocumento.h"
#include "ClsWin1252.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "DocumentoAbertoTeste.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "PaginaTeste.h"
#include "PastaTeste.h"
#include "ReferenciaDocumentos.h"
#include "UntCaminhos.h"
#include "UntDocumentosAlunos.h"
#include "IntFichaMatricula.h"
#include "IntImpressaoAlunosTurma.h"
#include "UntExcecoesDocumentos.h"
#include "UntImpressaoBoletim.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGTurmas.h"
#include "UntLGConfiguracoes.h"
#include "UntUIImpressaoDocumentos.h"
#include "UntUIVisualizadorDocumento.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <functional>



namespace {

class DocumentoAluno : public TesteAlunos {
protected:
    void SetUp() override
    {
        TesteAlunos::SetUp();
        m_pasta = std::make_unique<TPastaTeste>();
        QDir(m_pasta->Caminho(QString())).mkpath(QStringLiteral("temp"));
        AbridorDocumentos::Definir([this](const QUrl& url) {
            m_abertos.append(url.toLocalFile());
            return true;
        });
        Acesso::LogarAdministrador();
        RegistrarDocumentosAlunos();
        m_ano = Alunos::CriarAnoLetivo(TData(2026, 2, 1), {QStringLiteral("5A")});
        Executar("UPDATE TABESCOLA SET ATOCRIACAOESCOLA = 'DECRETO <7>'");
        Executar("INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO, TEXTODOCUMENTO) "
                 "VALUES (:C, 1, 'APROVADO(A)', 'APROVADO E APTO')",
                 {{"C", m_ano.Curso}});
    }
    void TearDown() override
    {
        TLGAlunos::SetDocumentos({});
        FichaMatricula::Instalar({});
        GraficoBoletim::Instalar({});
        ImpressaoAlunosTurma::Instalar({});
        for (auto liberar : {+[] { TLGTurmas::Liberar(); }, +[] { TLGEscolas::Liberar(); },
                             +[] { TLGCursos::Liberar(); }})
            liberar();
        AbridorDocumentos::Restaurar();
        m_pasta.reset();
        TesteAlunos::TearDown();
    }
    // A student enrolled in the class, with the columns given.
    qint64 Matricular(const QString& nome, const QString& sexo, const QString& pai)
    {
        const qint64 aluno = Alunos::Incluir(nome, TData(2015, 4, 3));
        Executar("UPDATE TABALUNO SET SEXO = :S, NOMEPAI = :P, CODIGOTURMA = :T, RESULTADOFINAL = 'APROVADO' "
                 "WHERE CODIGOALUNO = :A",
                 {{"S", sexo.isEmpty() ? QVariant() : QVariant(sexo)},
                  {"P", pai.isEmpty() ? QVariant() : QVariant(pai)},
                  {"T", Turma()},
                  {"A", aluno}});
        Executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMATRICULA) "
                 "VALUES (:A, :T, 1, 'MATRICULADO', '2026-02-02')",
                 {{"A", aluno}, {"T", Turma()}});
        return aluno;
    }
    int Turma() const { return m_ano.Turmas.first(); }
    int Periodo(int ordem, const char* nome, const char* tipo)
    {
        return Executar("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, MEDIA) "
                        "VALUES (:S, :O, :N, :T, 'MÉDIA', 6) RETURNING CODIGOPERIODOLETIVO",
                        {{"S", m_ano.Serie}, {"O", ordem}, {"N", QString::fromUtf8(nome)}, {"T", QString::fromUtf8(tipo)}})
            .toInt();
    }
    int Disciplina(const char* nome)
    {
        const int disciplina = Executar("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM) VALUES (:S, :N, 1) "
                                        "RETURNING CODIGODISCIPLINA",
                                        {{"S", m_ano.Serie}, {"N", QString::fromUtf8(nome)}})
                                   .toInt();
        Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)",
                 {{"T", Turma()}, {"D", disciplina}});
        return disciplina;
    }
    void Imprimir(const QString& texto, const QList<qint64>& alunos)
    {
        TModeloDocumento modelo;
        modelo.SetNomeDocumento(QStringLiteral("DECLARAÇÃO"));
        modelo.SetModelo(texto);
        TLGAlunos::Documentos().ImprimirDocumento(modelo, alunos);
    }
    static QString Pagina()
    {
        QFile arquivo(CaminhoExportFile());
        if (!arquivo.open(QIODevice::ReadOnly))
            return {};
        QString pagina = Win1252::Decodificar(arquivo.readAll());
        pagina.remove(QStringLiteral("<meta charset=\"windows-1252\">"));
        return pagina;
    }
    QStringList LinhasImpressao() const
    {
        QStringList linhas;
        for (const QString& linha : LinhasLog())
            if (linha.startsWith(QStringLiteral("IMPRESSÃO")))
                linhas.append(linha);
        return linhas;
    }

    std::unique_ptr<TPastaTeste> m_pasta;
    QStringList m_abertos;
    Alunos::TAnoLetivo m_ano;
};

}  // namespace

TEST_F(DocumentoAluno, TresAlunosTresCopiasNaOrdemComCadaMarcadorPreenchidoOuMantido)
{
    const int p1 = Periodo(1, "1º BIMESTRE", "NORMAL");
    const int p2 = Periodo(2, "2º BIMESTRE", "NORMAL");
    Periodo(3, "RECUPERAÇÃO", "RECUPERAÇÃO");
    const int portugues = Disciplina("PORTUGUÊS");
    Executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
             "VALUES (:T, :P, :D, 40)",
             {{"T", Turma()}, {"P", p1}, {"D", portugues}});
    Executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
             "VALUES (:T, :P, :D, 0)",
             {{"T", Turma()}, {"P", p2}, {"D", portugues}});
    const qint64 joao = Matricular(QStringLiteral("JOÃO"), QStringLiteral("MASCULINO"), QStringLiteral("PEDRO & FILHO"));
    const qint64 maria = Matricular(QStringLiteral("MARIA <i>"), QStringLiteral("FEMININO"), QString());
    const qint64 eli = Matricular(QStringLiteral("ELI"), QString(), QString());
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, FALTA) VALUES (:A, :P, :D, 5)",
             {{"A", joao}, {"P", p1}, {"D", portugues}});
    // Absences above the lessons given leave no presence.
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, FALTA) VALUES (:A, :P, :D, 45)",
             {{"A", maria}, {"P", p1}, {"D", portugues}});

    // Letter case ignored and every occurrence filled; a value holding a
    // placeholder's text is not filled again (one pass).
    Imprimir(QStringLiteral("<p>{nome aluno}|{NOME ALUNO}|{Termo Nascido}|{TERMO FILHO}|{TERMO ALUNO}|"
                            "{TERMO MATRICULADO}|{NOME PAI}|{NOME ESCOLA}|{ATO CRIACAO ESCOLA}|{NOME TURMA}|"
                            "{ANO LETIVO}|{TURNO}|{RESULTADO FINAL}|{RESULTADO FINAL COM COMPLEMENTO}|"
                            "{CODIGO INEP ALUNO}|{NOME ESCOLA PRE-MATRICULA}|</p>{TABELA DE PRESENCAS}"),
             {maria, joao, eli});
    EXPECT_EQ(Mensagens(), QStringList());
    const QString pagina = Pagina();
    CompararComReferencia(QStringLiteral("documento_aluno.htm"), pagina);
    const QStringList copias = pagina.split(QStringLiteral("<p>"), Qt::SkipEmptyParts);
    ASSERT_EQ(copias.size(), 3) << pagina.toStdString();
    const QString comum = QStringLiteral("|ESCOLA MUNICIPAL|DECRETO &lt;7&gt;|5A|2026|MATUTINO|APROVADO(A)|"
                                         "APROVADO E APTO|{CODIGO INEP ALUNO}|{NOME ESCOLA PRE-MATRICULA}|");
    EXPECT_TRUE(copias[0].startsWith(QStringLiteral("MARIA &lt;i&gt;|MARIA &lt;i&gt;|nascida|filha|aluna|"
                                                    "matriculada|{NOME PAI}") + comum))
        << copias[0].toStdString();
    EXPECT_TRUE(copias[1].startsWith(QStringLiteral("JOÃO|JOÃO|nascido|filho|aluno|matriculado|PEDRO &amp; FILHO") +
                                     comum))
        << copias[1].toStdString();
    EXPECT_TRUE(copias[2].startsWith(QStringLiteral("ELI|ELI|nascida|filha|aluna|matriculada|{NOME PAI}") + comum))
        << copias[2].toStdString();
    // The attendance table: 40 lessons and 5 absences, then a period without
    // lessons; the recovery period has no row.
    const QString presencasJoao = QStringLiteral(
        "      <td class=\"ValorCampoBimestres\">1º BIMESTRE</td>\r\n      <td>35</td>\r\n      <td>5</td>\r\n"
        "    </tr>\r\n    <tr>\r\n      <td class=\"ValorCampoBimestres\">2º BIMESTRE</td>\r\n      <td>-</td>\r\n"
        "      <td>-</td>");
    EXPECT_TRUE(copias[1].contains(presencasJoao)) << copias[1].toStdString();
    EXPECT_TRUE(copias[0].contains(QStringLiteral("1º BIMESTRE</td>\r\n      <td>0</td>\r\n      <td>45</td>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral(">RECUPERAÇÃO<")));
    EXPECT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(LinhasImpressao(), QStringList(QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO DECLARAÇÃO")));
}

TEST_F(DocumentoAluno, ObservacaoLinhaALinhaSemTurmaSemTabelaEModeloVazioRecusado)
{
    const qint64 aluno = Alunos::Incluir(QStringLiteral("SEM TURMA"));
    const QString modelo = QStringLiteral("{NOME ALUNO}:{TABELA DE PRESENCAS}:{OBSERVACOES DOCUMENTOS DECLARACOES}");
    const struct {
        const char* Digitado;
        const char* Esperado;
    } casos[] = {
        {"linha <1>\nlinha 2", "SEM TURMA::LINHA &lt;1&gt;<br>LINHA 2<br>"},
        // Only blanks: nothing to write, the placeholder stays.
        {"   ", "SEM TURMA::{OBSERVACOES DOCUMENTOS DECLARACOES}"},
    };
    for (const auto& c : casos) {
        const QString digitado = QString::fromUtf8(c.Digitado);
        Responder<TUIImpressaoDocumentos>([digitado](TUIImpressaoDocumentos* dialogo) {
            Controle<QPlainTextEdit>(dialogo, "MemObservacao")->setPlainText(digitado);
            Controle<QPushButton>(dialogo, "BtnImprimir")->click();
            return dialogo->result();
        });
        Imprimir(modelo, {aluno});
        EXPECT_EQ(Pagina(), QString::fromUtf8(c.Esperado)) << c.Digitado;
    }
    // Cancelled: nothing printed.
    m_abertos.clear();
    Responder<TUIImpressaoDocumentos>([](TUIImpressaoDocumentos* dialogo) {
        Controle<QPushButton>(dialogo, "BtnCancelar")->click();
        return dialogo->result();
    });
    Imprimir(modelo, {aluno});
    EXPECT_TRUE(m_abertos.isEmpty());
    // A model without text is refused and nothing is written.
    EXPECT_THROW(Imprimir(QString(), {aluno}), DocumentoSemModeloException);
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_EQ(LinhasImpressao().size(), 2);
}

TEST_F(DocumentoAluno, BoletimLidoDoBancoComNotasMediasEAulasDadas)
{
    const int p1 = Periodo(1, "1º BIMESTRE", "NORMAL");
    Periodo(2, "2º BIMESTRE", "NORMAL");
    const int rec = Periodo(3, "RECUPERAÇÃO", "RECUPERAÇÃO");
    const int portugues = Disciplina("PORTUGUÊS");
    Executar("UPDATE TABCALENDARIOS SET CASASDECIMAISNOTA = 1, DIAS = 198, CRITERIOSAVALIACAOBOLETIM = 'Média <6>'");
    Executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
             "VALUES (:T, :P, :D, 40)",
             {{"T", Turma()}, {"P", p1}, {"D", portugues}});
    const qint64 joao = Matricular(QStringLiteral("JOÃO"), QStringLiteral("MASCULINO"), QString());
    Executar("UPDATE TABALUNO SET TOTALCARGAHORARIA = 800, TOTALFALTA = 3 WHERE CODIGOALUNO = :A", {{"A", joao}});
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
             "VALUES (:A, :P, :D, '7.500', 3)",
             {{"A", joao}, {"P", p1}, {"D", portugues}});
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA) "
             "VALUES (:A, :P, :D, '-2.000')",
             {{"A", joao}, {"P", rec}, {"D", portugues}});
    Executar("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIAPARCIAL, MEDIA, RESULTADOFINAL, FALTA, "
             "CARGAHORARIA) VALUES (:A, :D, '7.500', '8.000', 'APROVADO', 3, 160)",
             {{"A", joao}, {"D", portugues}});

    TLGAlunos::Documentos().ImprimirBoletins({joao});
    EXPECT_EQ(Mensagens(), QStringList());
    const QString pagina = Pagina();
    ASSERT_EQ(m_abertos.size(), 1);
    for (const char* trecho :
         {"BOLETIM ESCOLAR - ENSINO FUNDAMENTAL</div>", ">ESCOLA MUNICIPAL</span>", ">JOÃO</span>", ">03/04/2015</span>",
          ">5A</span>", ">MATUTINO</span>", "<td class=\"CabecalhoColunaBimestre\" colspan=\"3\">1º BIMESTRE</td>",
          "<span class=\"Media\">Recuperação</span>",
          "  <td class=\"Disciplina\">PORTUGUÊS</td>\r\n<td class=\"Nota\">7,5</td>\r\n<td class=\"AulasDadas\">40</td>\r\n"
          "<td class=\"Faltas\">3</td>\r\n<td class=\"Nota\">&nbsp;</td>\r\n<td class=\"AulasDadas\">&nbsp;</td>\r\n"
          "<td class=\"Faltas\">&nbsp;</td>\r\n<td class=\"Nota\">7,5</td>\r\n<td class=\"Nota\">-</td>\r\n"
          "<td class=\"Nota\">8,0</td>\r\n<td class=\"Faltas\">3</td>\r\n<td class=\"Resultado\">APROVADO(A)</td>",
          "  <span>198</span>", "  <span>800</span>", "Média &lt;6&gt;<br>"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_EQ(LinhasImpressao(), QStringList(QStringLiteral("IMPRESSÃO DO BOLETIM DO ALUNO Nº %1.").arg(joao)));

    // The chart of the card's format 1: the charts module draws the student
    // against the class in the period.
    const QImage grafico = GraficoBoletim::Atual()->Grafico(joao, Turma(), p1);
    EXPECT_EQ(grafico.size(), QSize(700, 415));

    // A student without a class is refused with the warning; nothing printed.
    m_abertos.clear();
    const qint64 semTurma = Alunos::Incluir(QStringLiteral("SEM TURMA"));
    TLGAlunos::Documentos().ImprimirBoletins({semTurma});
    EXPECT_EQ(Mensagens().value(0),
              QStringLiteral("A impressão do boletim só é permitida para alunos matriculados em turma regular."));
    EXPECT_TRUE(m_abertos.isEmpty());
}

// A series counted in school days (module "I", 5 lessons a day) in a
// 230-day calendar of two 100-day periods: the card's school days are the
// class's 200, each period counted once, and its workload 200 x 5, whether
// the main discipline alone carries the days or every discipline does (the
// student's stored total then counts them once per discipline).
TEST_F(DocumentoAluno, BoletimEmDiasLetivosContaCadaPeriodoUmaVez)
{
    const int p1 = Periodo(1, "1º SEMESTRE", "NORMAL");
    const int p2 = Periodo(2, "2º SEMESTRE", "NORMAL");
    const int portugues = Disciplina("PORTUGUÊS");
    const int arte = Disciplina("ARTE");
    Executar("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 5 WHERE CODIGOSERIE = :S", {{"S", m_ano.Serie}});
    Executar("UPDATE TABCALENDARIOS SET DIAS = 230");
    const qint64 ana = Matricular(QStringLiteral("ANA"), QStringLiteral("FEMININO"), QString());
    const struct {
        const char* Caso;
        QList<int> ComDias;       // the disciplines given the periods' days
        int CargaArmazenada;      // the student's stored total
    } casos[] = {
        {"the main discipline alone", {portugues}, 1000},
        {"every discipline", {portugues, arte}, 2000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar("DELETE FROM TABAULADADA");
        for (int disciplina : caso.ComDias)
            for (int periodo : {p1, p2})
                Executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
                         "VALUES (:T, :P, :D, 100)",
                         {{"T", Turma()}, {"P", periodo}, {"D", disciplina}});
        Executar("UPDATE TABALUNO SET TOTALCARGAHORARIA = :C WHERE CODIGOALUNO = :A",
                 {{"C", caso.CargaArmazenada}, {"A", ana}});
        TLGAlunos::Documentos().ImprimirBoletins({ana});
        const QString pagina = Pagina();
        EXPECT_TRUE(pagina.contains(QStringLiteral("Dias letivos: </span>\r\n  <span>200</span>")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Carga horária total: </span>\r\n  <span>1000</span>")));
    }
}

TEST_F(DocumentoAluno, FichaDeMatriculaDepoisDaMatriculaELogada)
{
    const qint64 joao = Matricular(QStringLiteral("JOÃO <J>"), QStringLiteral("MASCULINO"), QString());
    const qint64 bia = Matricular(QStringLiteral("BIA"), QStringLiteral("FEMININO"), QString());
    FichaMatricula::Imprimir(joao);
    EXPECT_EQ(Mensagens(), QStringList());
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(Pagina().count(QStringLiteral("Ficha de Matrícula</font>")), 1);
    TLGAlunos::Documentos().ImprimirFichasMatricula({joao, bia});
    EXPECT_EQ(Pagina().count(QStringLiteral("Ficha de Matrícula</font>")), 2);
    EXPECT_EQ(LinhasImpressao(), (QStringList{QStringLiteral("IMPRESSÃO DA FICHA DE MATRÍCULA DO ALUNO Nº %1.").arg(joao),
                                              QStringLiteral("IMPRESSÃO DA FICHA DE MATRÍCULA DOS ALUNOS")}));
}

TEST_F(DocumentoAluno, BoletimFichaEModeloNomeiamSoArquivosQueExistemEDeclaramSeuCharset)
{
    const int p1 = Periodo(1, "1º BIMESTRE", "NORMAL");
    const int portugues = Disciplina("PORTUGUÊS");
    const qint64 joao = Matricular(QStringLiteral("JOÃO"), QStringLiteral("MASCULINO"), QString());
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
             "VALUES (:A, :P, :D, '7.500', 3)",
             {{"A", joao}, {"P", p1}, {"D", portugues}});
    // A program folder whose letterhead has both logos.
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    documentos.TimbreComLogos();
    const struct {
        const char* Documento;
        std::function<void()> Imprimir;
        const char* Imagem;  // a picture the page must name
    } casos[] = {
        {"report card", [&] { TLGAlunos::Documentos().ImprimirBoletins({joao}); }, "<img src=\"../LogoDefault.jpg\""},
        {"enrolment form", [&] { FichaMatricula::Imprimir(joao); }, "<img src=\"../LogoDefault.jpg\""},
        {"document model",
         [&] {
             Imprimir(QStringLiteral("<p><img src=\"{CAMINHO LOGO ESTABELECIMENTO}\">{NOME ALUNO}</p>"), {joao});
         },
         "<img src=\"../LogoDefault.jpg\""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Documento);
        abertos.clear();
        QFile::remove(CaminhoExportFile());
        caso.Imprimir();
        EXPECT_EQ(Mensagens(), QStringList());
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
        EXPECT_TRUE(Pagina().contains(QString::fromLatin1(caso.Imagem))) << Pagina().toStdString();
    }
}

// The class's report cards ("Imprimir boletim dos alunos") as the program's
// own document window prints them when the desktop has no program for
// pages, in every format: each card begins a sheet of its own, under the
// letterhead, and the whole card (the student's name, his result, the
// school's signatures) is on that sheet, so that the cards can be cut apart
// for the families; no sheet is left blank. The window cannot hold two or
// four cards in a sheet's fixed boxes as a browser does (it has no fixed
// heights), so there every card takes a sheet; the chart of format 1 does
// not fit under its card and takes the sheet after it. The names are the
// stored students', in the grid's order; the sheets are those of the PDF.
TEST_F(DocumentoAluno, BoletinsDaTurmaNaJanelaDoProgramaCadaUmNaSuaFolhaComOTimbre)
{
    QList<int> periodos;
    for (const char* periodo : {"1º BIMESTRE", "2º BIMESTRE", "3º BIMESTRE", "4º BIMESTRE"})
        periodos << Periodo(int(periodos.size()) + 1, periodo, "NORMAL");
    Periodo(5, "RECUPERAÇÃO", "RECUPERAÇÃO");
    QList<int> disciplinas;
    for (const char* disciplina : {"LÍNGUA PORTUGUESA", "MATEMÁTICA", "CIÊNCIAS", "HISTÓRIA", "GEOGRAFIA", "ARTE",
                                   "EDUCAÇÃO FÍSICA", "ENSINO RELIGIOSO", "LÍNGUA INGLESA"})
        disciplinas << Disciplina(disciplina);
    QStringList criterios;
    for (int i = 1; i <= 9; ++i)
        criterios << QStringLiteral("%1. A média do bimestre é a soma das avaliações do período.").arg(i);
    Executar("UPDATE TABCALENDARIOS SET CASASDECIMAISNOTA = 1, DIAS = 200");
    Executar("UPDATE TABESCOLA SET CARGOI = 'DIRETORA', RESPONSAVELI = 'MARIA DAS DORES', AUTORIZACAOI = 'PORT. 12', "
             "CARGOII = 'SECRETÁRIO', RESPONSAVELII = 'JOSÉ LIMA', AUTORIZACAOII = 'PORT. 13'");
    // Five students, each graded in the first term: the chart is drawn.
    QList<qint64> alunos;
    for (const char* nome : {"ANA CLARA", "BRUNO COSTA", "CARLA DIAS", "DANIEL SOUZA", "ELISA MOURA"}) {
        const qint64 aluno = Matricular(QString::fromUtf8(nome), QStringLiteral("FEMININO"), QString());
        for (int disciplina : disciplinas)
            Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
                     "VALUES (:A, :P, :D, '7.500', 1)",
                     {{"A", aluno}, {"P", periodos.first()}, {"D", disciplina}});
        alunos << aluno;
    }
    const QString assinatura = Valor("SELECT RESPONSAVELI FROM TABESCOLA").toString();
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    // The settings and any window left go with the test, whatever stops it.
    struct TFim {
        ~TFim()
        {
            qDeleteAll(DocumentoAberto::Janelas());
            TLGConfiguracoes::Liberar();
        }
    } fim;
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    documentos.TimbreComLogos();
    documentos.Estilos({QStringLiteral("Reset.css"), QStringLiteral("Base.css"), QStringLiteral("BoletimRetrato.css"),
                        QStringLiteral("BoletimPaisagem.css"), QStringLiteral("Baseprn.css")});
    // The desktop has no program for pages.
    AbridorDocumentos::Definir([](const QUrl&) { return false; });
    const QString timbre = ImpressaoUtils::FonteTimbre()().Estabelecimento.Nome;

    // A card as long as the class's disciplines and the criteria's lines
    // make it: all nine of each, or three disciplines and one line.
    const struct {
        EnFormatosImpressaoBoletim::Valores Formato;
        int Disciplinas;
        int Criterios;
        int Alunos;
        int FolhasPorCartao;  // the card's, and its chart's
        bool Assinaturas;     // the card ends with the school's signatures
    } casos[] = {
        {EnFormatosImpressaoBoletim::UmPorPagina, 9, 9, 3, 1, true},
        {EnFormatosImpressaoBoletim::UmPorPaginaComGrafico, 9, 9, 3, 2, true},
        {EnFormatosImpressaoBoletim::DoisPorPagina, 9, 9, 3, 1, true},
        {EnFormatosImpressaoBoletim::DoisPorPagina, 3, 1, 3, 1, true},
        {EnFormatosImpressaoBoletim::QuatroPorPaginaPaisagem, 9, 9, 5, 1, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(EnFormatosImpressaoBoletim::ToStr(caso.Formato).toStdString() + ", "
                     + std::to_string(caso.Disciplinas) + " disciplines");
        Executar("DELETE FROM TABTURMA_DISCIPLINA_PROFESSOR WHERE CODIGOTURMA = :T", {{"T", Turma()}});
        for (int disciplina : disciplinas.mid(0, caso.Disciplinas))
            Executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)",
                     {{"T", Turma()}, {"D", disciplina}});
        Executar("UPDATE TABCALENDARIOS SET CRITERIOSAVALIACAOBOLETIM = :C",
                 {{"C", criterios.mid(0, caso.Criterios).join(QLatin1Char('\n'))}});
        configuracoes.SetBoletinsImpressos(caso.Formato);
        const QList<qint64> impressos = alunos.mid(0, caso.Alunos);
        TLGAlunos::Documentos().ImprimirBoletins(impressos);
        ASSERT_EQ(DocumentoAberto::Janelas().size(), 1) << Mensagens().join(QLatin1Char('|')).toStdString();
        const QString pdf = documentos.Caminho(QStringLiteral("boletins.pdf"));
        const QList<QStringList> folhas = DocumentoAberto::FolhasImpressas(pdf);
        delete DocumentoAberto::Janelas().first();
        EXPECT_EQ(DocumentoAberto::PaginasPdf(pdf), caso.Alunos * caso.FolhasPorCartao);
        EXPECT_EQ(folhas.size(), caso.Alunos * caso.FolhasPorCartao);
        for (int i = 0; i < impressos.size(); ++i) {
            const QString nome = Valor("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :A", {{"A", impressos[i]}}).toString();
            SCOPED_TRACE(nome.toStdString());
            QList<int> comONome;
            for (int f = 0; f < folhas.size(); ++f)
                if (folhas[f].contains(QStringLiteral("Aluno: ") + nome))
                    comONome << f;
            EXPECT_EQ(comONome, QList<int>{i * caso.FolhasPorCartao});
            if (comONome.size() != 1)
                continue;
            const QStringList& folha = folhas[comONome.first()];
            const QString texto = folha.join(QLatin1Char('|'));
            // Her card alone on the sheet, under the letterhead.
            EXPECT_EQ(folha.filter(QStringLiteral("Aluno: ")).size(), 1) << texto.toStdString();
            EXPECT_EQ(folha.filter(QStringLiteral("BOLETIM ESCOLAR")).size(), 1) << texto.toStdString();
            const qsizetype titulo = folha.indexOf(QStringLiteral("BOLETIM ESCOLAR - ENSINO FUNDAMENTAL"));
            EXPECT_GE(folha.indexOf(timbre), 0) << texto.toStdString();
            EXPECT_LT(folha.indexOf(timbre), titulo) << texto.toStdString();
            // Down to its last block.
            EXPECT_EQ(folha.filter(QStringLiteral("Resultado final: ")).size(), 1) << texto.toStdString();
            if (caso.Assinaturas)
                EXPECT_TRUE(folha.contains(assinatura)) << texto.toStdString();
            // Her chart on the sheet after it.
            if (caso.FolhasPorCartao == 2)
                EXPECT_EQ(folhas.value(comONome.first() + 1).filter(QStringLiteral("GRÁFICO COMPARATIVO")).size(), 1);
        }
    }
}
