/*
 * Gives the main-window tests a private program folder, seeded databases and a started application
 * they can drive. A test runs between Inicio::SetUp and Inicio::TearDown, which create and tear
 * down the singletons, module registry and queued dialog answers that tests would otherwise share.
 * The usual path is NovoBanco, then a seeding function, then IniciarComAdministrador, and then the
 * helpers that trigger actions and find the windows they open. Helpers returning a pointer give
 * null when the step did not succeed, so callers must check before using it. InicioComDocumentos
 * adds the capture of documents the program asks to open.
 */
#include "SuportePrincipal.h"

#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "ClsWin1252.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuporteTela.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGPrincipal.h"
#include "UntPrograma.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QDir>
#include <QFile>

// The source folder is read in the initializer list and joined to file names without a separator,
// so it must end with a slash. QFile::copy does not overwrite an existing target, and its result
// is ignored here: a source file that is absent shows up later, in the code that reads it.
PastaPrograma::PastaPrograma() : m_original(Aplicacao::PastaPrograma())
{
    // The actions list, and the default logos the printed documents show.
    for (const char* arquivo : {"Ações.xml", "LogoDefault.jpg", "LogoDefaultEntidade.jpg"})
        QFile::copy(m_original + QString::fromUtf8(arquivo), Caminho(QString::fromUtf8(arquivo)));
    // QFile::copy does not create directories, so each subfolder must exist before its files are
    // copied.
    QDir().mkpath(Caminho(QStringLiteral("schema")));
    for (const QString& s : QDir(m_original + "schema").entryList({"*.sql"}))
        QFile::copy(m_original + "schema/" + s, Caminho("schema/" + s));
    // The census layouts the exports and the import read.
    QDir().mkpath(Caminho(QStringLiteral("censo")));
    for (const QString& s : QDir(m_original + "censo").entryList({"*.xml", "*.xsd"}))
        QFile::copy(m_original + "censo/" + s, Caminho("censo/" + s));
}

// An UPDATE with no WHERE touches the rows already there and adds none, so the configuration row
// must exist before this runs.
void PreencherEstabelecimento(const QString& banco)
{
    BancoTeste::ExecutarOutraConexao(banco,
                                     "UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'ESCOLA MUNICIPAL JOÃO', "
                                     "CODIGOUFEMITENTE = 35, CODIGOMUNICIPIOEMITENTE = 3550308");
}

// Rows go in from parent to child: the course names calendar 1, and the link names school 1 and
// course 1. The fixed keys are what later seeds refer to, so changing one here means changing it
// there too.
void SemearEscolaCurso(const QString& banco, const TSementeCurso& semente)
{
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) "
                                                           "VALUES (1, 'ESCOLA CENTRAL')"));
    // With Avaliacao the calendar carries explicit grading values, such as weight 10 and 60
    // percent to pass; without it those columns are left to the table's defaults.
    BancoTeste::ExecutarOutraConexao(
        banco, semente.Avaliacao
                   ? QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO, "
                                    "DIAS, PESO, PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) "
                                    "VALUES (1, '2026', 'CALENDÁRIO', 'BIMESTRAL', 200, 10, 60, 75, 1)")
                   : QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) "
                                    "VALUES (1, '2026', 'CALENDÁRIO', 'BIMESTRAL')"));
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) "
                                                           "VALUES (1, 'FUNDAMENTAL', 1)"));
    // Without the link row the course exists but is not tied to the school, which lets a test
    // cover both cases.
    if (semente.Oferecido)
        BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, "
                                                               "CODIGOCURSO) VALUES (1, 1)"));
}

// Builds on the school, calendar and course numbered 1, so it must not follow another call to
// SemearEscolaCurso on the same database.
void SemearGradesConsultas(const QString& banco)
{
    SemearEscolaCurso(banco);
    // The order matters: series 1 comes before class 10, which comes before student 7, and the
    // enrolment, history and minutes rows then reuse those numbers. The two history rows differ in
    // TIPO alone, one HISTORICO and one TRANSFERENCIA.
    for (const char* sql : {
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (10, 1, 1, '1º A', 'MATUTINO')",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (7, 'ANA', 10)",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (7, 10, 1, 'MATRICULADO', '2026-02-01')",
             "INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, NOMEALUNO, "
             "QUANTIDADESERIES) VALUES (1, 1, 7, 'HISTORICO', '2026', 'ANA', 9)",
             "INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, NOMEALUNO, "
             "QUANTIDADESERIES) VALUES (1, 1, 7, 'TRANSFERENCIA', '2026', 'ANA', 9)",
             "INSERT INTO TABSERVIDORES (NOME) VALUES ('BRUNO')",
             "INSERT INTO TABPRODUTOS (NOME) VALUES ('ARROZ')",
             "INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO) VALUES ('L1', 'DOM CASMURRO')",
             "INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOTURMA, CODIGOESCOLA, CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, "
             "NOMECURSO, NOMESERIE, NOMETURMA) VALUES (1, 10, 1, 1, 1, 'ESCOLA CENTRAL', 'FUNDAMENTAL', '1º ANO', "
             "'1º A')",
             "INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, DATA, NUMERODOCUMENTO) VALUES (1, 'E', '2026-03-02', 1)",
             "INSERT INTO TABREFEICOES (CODIGOESCOLA, CODIGOCALENDARIO, TRIMESTRE, ANO) VALUES (1, 1, 1, '2026')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

// Keeps the order in which the dialogs were recorded. A "mensagem" entry yields its text, while an
// entry whose Tipo is "abrir" would yield "[abrir]", so a test can compare the whole sequence in
// one list.
QStringList Textos()
{
    QStringList textos;
    for (const auto& e : Dialogos::Exibidos())
        textos.append(e.Tipo == "mensagem" ? e.Texto : "[" + e.Tipo + "]");
    return textos;
}

// Returns the first match among the top-level widgets, or null when no main window exists; Qt does
// not promise their order, so the result is definite only while there is a single one.
TUIPrincipal* JanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TUIPrincipal*>(w))
            return p;
    return nullptr;
}

// The program folder is set up first and released last in TearDown, so the settings and modules
// created in between live entirely within its lifetime.
void Inicio::SetUp()
{
    m_pasta = std::make_unique<PastaPrograma>();
    Dialogos::LimparExibidos();
    Dialogos::LimparRespostas();
    Aplicacao::RedefinirTermino();
    // Few digest rounds: the stored form keeps its own count.
    Senha::SetIteracoes(1000);
    RegistrarModulos();
    TLGConfiguracoes::Criar();
}

void Inicio::TearDown()
{
    // The main logic object goes before the windows are listed, so the list holds just those that
    // outlive it and none is deleted twice.
    TLGPrincipal::Liberar();
    // Found first, freed after: a main window takes its own top-level
    // children (menus, a maximized window's title controls) with it.
    QList<TUIPrincipal*> principais;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* principal = qobject_cast<TUIPrincipal*>(w))
            principais << principal;
    qDeleteAll(principais);
    TLGControleAcesso::Destruir();
    TLGConfiguracoes::Liberar();
    TDatabaseAccess::Destruir();
    RegistroModulos::Limpar();
    Dialogos::LimparRespostas();
    Aplicacao::RedefinirTermino();
    m_pasta.reset();
}

// Needs the settings instance that SetUp creates; from here on the settings point at the new file.
QString Inicio::NovoBanco()
{
    const QString banco = BancoTeste::NovoArquivo();
    TLGConfiguracoes::Instancia()->SetCaminhoBanco(banco);
    return banco;
}

// The account and the login answers must be in place before Create, because the login may ask for
// them during that call. Returns null both when Create fails and when the login does not complete
// within the wait.
TLGPrincipal* Inicio::IniciarComAdministrador(const QString& banco)
{
    PreencherEstabelecimento(banco);
    BancoTeste::Conectar(banco);
    Acesso::CriarConta("ANA", "X", Acesso::CodigoPerfil("ADMINISTRADOR"));
    Acesso::ResponderLogin("ANA", "X");
    TLGPrincipal* principal = TLGPrincipal::Create();
    if (!principal || !BancoTeste::EsperarAte([&] { return principal->JanelaPrincipal()->LoginRealizado(); }))
        return nullptr;
    return principal;
}

TUIConsulta* Inicio::AbrirConsulta(TUIPrincipal* janela, const char* acao, const char* consulta)
{
    Controle<QAction>(janela, acao)->trigger();
    // Runs the events the action posted, so that a window opened through a queued call exists
    // before the lookup.
    QApplication::processEvents();
    return Controle<TUIConsulta>(janela, consulta);
}

QWidget* Inicio::AbrirConsultaNaTela(TLGPrincipal* principal, const char* acao, const char* janela,
                                     const char* grade, QRect* limite)
{
    // Restored from maximized: the task bar and the title bar of a real
    // desktop take their part of the screen.
    principal->JanelaPrincipal()->setWindowState(Qt::WindowNoState);
    principal->JanelaPrincipal()->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
    principal->JanelaPrincipal()->show();
    QApplication::processEvents();
    // No events are processed before the active subwindow is read, so the action must open its
    // window within trigger itself.
    Controle<QAction>(principal->JanelaPrincipal(), acao)->trigger();
    QMdiArea* area = principal->JanelaPrincipal()->Area();
    QMdiSubWindow* moldura = area->activeSubWindow();
    // Comparing the object name catches an action that opened nothing and left an earlier window
    // active. ADD_FAILURE does not stop the test, hence the null return as well.
    if (!moldura || !moldura->widget() || moldura->widget()->objectName() != QString::fromLatin1(janela)) {
        ADD_FAILURE() << acao << " did not open " << janela;
        return nullptr;
    }
    QWidget* consulta = moldura->widget();
    auto* dados = Controle<TGradeConsulta>(consulta, grade);
    // The rows may arrive after the window opens, and the grid may have no model until then, so
    // both are polled.
    if (!BancoTeste::EsperarAte([&] { return dados->model() && dados->model()->rowCount() > 0; })) {
        ADD_FAILURE() << grade << " shows no row";
        return nullptr;
    }
    dados->selectRow(0);
    // The rectangle is in the viewport's own coordinates, so it starts at 0,0; callers that don't
    // need it can pass null.
    if (limite)
        *limite = area->viewport()->rect();
    return consulta;
}

void InicioComDocumentos::SetUp()
{
    Inicio::SetUp();
    // The handler records the address and reports success, so no external viewer starts. It
    // captures this, which is why TearDown restores the default before the fixture goes away.
    AbridorDocumentos::Definir([this](const QUrl& url) {
        m_abertos << url;
        return true;
    });
}

void InicioComDocumentos::TearDown()
{
    AbridorDocumentos::Restaurar();
    Inicio::TearDown();
}

// An unreadable file and an empty page both give an empty string. The bytes are decoded as
// Windows-1252, so accented letters compare correctly.
QString InicioComDocumentos::PaginaImpressa()
{
    QFile arquivo(CaminhoExportFile());
    return arquivo.open(QIODevice::ReadOnly) ? Win1252::Decodificar(arquivo.readAll()) : QString();
}

// Scans row by row for a cell whose displayed text equals the argument exactly, and makes the
// first match current. With no match it fails the test and lists the contents, for example "7 /
// ANA | 8 / BIA". A grid without a model skips both loops and fails with an empty list.
bool EscolherLinha(QTableView* grade, const QString& texto)
{
    QAbstractItemModel* modelo = grade->model();
    for (int i = 0; modelo && i < modelo->rowCount(); ++i)
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->index(i, c).data().toString() == texto) {
                grade->setCurrentIndex(modelo->index(i, c));
                return true;
            }
    QStringList linhas;
    for (int i = 0; modelo && i < modelo->rowCount(); ++i) {
        QStringList celulas;
        for (int c = 0; c < modelo->columnCount(); ++c)
            celulas << modelo->index(i, c).data().toString();
        linhas << celulas.join(" / ");
    }
    ADD_FAILURE() << grade->objectName().toStdString() << " has no row showing " << texto.toStdString()
                  << "; it shows " << linhas.join(" | ").toStdString();
    return false;
}

// The installed Custom.config names a diary model, as an installer writes it.
void InformarModeloDiario(const QString& custom)
{
    QFile entrada(custom);
    // ASSERT_TRUE leaves this function but not the calling test, which goes on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    QByteArray texto = entrada.readAll();
    entrada.close();
    // The match is byte for byte, so different spacing or an ID already filled in leaves the text
    // as it was.
    texto.replace("<MODELO ID=\"\"/>", "<MODELO ID=\"PICOREDO\"/>");
    QFile saida(custom);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saida.write(texto);
    saida.close();
    // Rereads the file so the settings already in memory pick up the change; it must come after
    // the close, which flushes the written bytes.
    TLGConfiguracoes::Instancia()->LerCustomConfig();
}
