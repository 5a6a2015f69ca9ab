// Every window that prints a document, reached from the main window as the
// secretary reaches it, on a desktop with no program for pages: the
// program's own document window opens while the window that printed is
// still up (most of them modal, run here as the program runs them), and it
// is usable at once: on top, it scrolls, prints, saves a PDF and closes,
// and the window that printed is still there.
#include "BancoTeste.h"
#include "ClsAbrirDocumento.h"
#include "ClsDialogos.h"
#include "DocumentoAbertoTeste.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroSaidaItem.h"
#include "UntUICadastroSaidaItens.h"
#include "UntUICadastroSaidas.h"
#include "UntUICadastroTransferencias.h"
#include "UntUICadastroTurmas.h"
#include "UntUIExportacaoCenso.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIOpcoesImpressaoCalendario.h"
#include "UntUIOpcoesRelatorioFichaServidor.h"
#include "UntUIPrincipal.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioMovimentacaoEstoque.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// School 1 with course 1 (a record model), its series 1 of four bimesters
// and a recovery, one discipline, class 10 "1º A" with student 7 "ANA" (a
// grade below the average), her record and transfer; a member of staff; a
// product in stock with an entry.
void SemearDocumentos(const QString& banco)
{
    const auto executar = [&banco](const char* sql) { BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql)); };
    executar("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME, SITUACAO) VALUES (1, 'ESCOLA CENTRAL', 1)");
    executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, INICIO, TERMINO, MESANOINICIO, "
             "MESANOTERMINO) VALUES (1, '2026', 'CALENDÁRIO 2026', 'BIMESTRAL', 200, 10, 60, 75, 1, '2026-02-02', "
             "'2026-12-18', '2026-02-01', '2026-12-31')");
    executar("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO, QUANTIDADESERIES, MODELOHISTORICO) "
             "VALUES (1, 'FUNDAMENTAL', 1, 9, 'FUNDAMENTAL - CAFELDA')");
    executar("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 1)");
    executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AVALIACAO) "
             "VALUES (1, 1, 1, '1º ANO', 'II', 'MÉDIA')");
    for (int p = 1; p <= 5; ++p)
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, "
                                  "MEDIA) VALUES (1, %1, '%2', '%3', 'MÉDIA', 10, 6)")
                       .arg(p)
                       .arg(p <= 4 ? QStringLiteral("%1º BIMESTRE").arg(p) : QStringLiteral("RECUPERAÇÃO"),
                            p <= 4 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")));
    executar("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (1, 1, 'LÍNGUA PORTUGUESA', 'SIM', 1)");
    executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (10, 1, 1, '1º A', 'MATUTINO')");
    executar("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (10, 1)");
    executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA, DATANASCIMENTO) "
             "VALUES (7, 'ANA', 10, 'CURSANDO', 'EM ABERTO', 'NÃO', 'NÃO', 0, '2019-03-04')");
    executar("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (7, 10, 1, 'MATRICULADO', '2026-02-01')");
    executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
             "SELECT 7, CODIGOPERIODOLETIVO, 1, 4, 2 FROM TABPERIODOSLETIVOS WHERE CODIGOORDEM = 1");
    executar("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
             "SELECT 10, CODIGOPERIODOLETIVO, 1, 40 FROM TABPERIODOSLETIVOS WHERE CODIGOORDEM = 1");
    for (const char* tipo : {"HISTORICO", "TRANSFERENCIA"}) {
        BancoTeste::ExecutarOutraConexao(
            banco, QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, "
                                  "NOMEALUNO, QUANTIDADESERIES) VALUES (1, 1, 7, '%1', '2026', 'ANA', 9)")
                       .arg(QLatin1String(tipo)));
        executar("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, ANOLETIVO, NOMESERIE) "
                 "SELECT MAX(CODIGOHISTORICO), 1, 1, '2026', '1º ANO' FROM TABHISTORICO");
        executar("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, NOME, PERIODOLETIVO, "
                 "NOTA, CARGAHORARIA, FALTA) SELECT MAX(CODIGOSERIEHISTORICO), 1, 'LÍNGUA PORTUGUESA', "
                 "'1º BIMESTRE', '7,50', '40', '2' FROM TABSERIEHISTORICO");
    }
    executar("INSERT INTO TABSERVIDORES (NOME) VALUES ('BRUNO LIMA')");
    executar("INSERT INTO TABPRODUTOS (NOME, GRUPO, MARCA, UNIDADEMEDIDA) VALUES ('ARROZ', 'CEREAIS', 'TIO JOÃO', 'PCT')");
    executar("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, DATA, NUMERODOCUMENTO, RECURSO) "
             "VALUES (1, 'E', '2026-03-02', 1, 'PNAE')");
    executar("INSERT INTO TABLOTESPRODUTOS (CODIGOPRODUTO, CODIGOESCOLA, VALIDADE, FORNECEDOR, SALDO) "
             "SELECT CODIGOPRODUTO, 1, '2026-12-31', 'COOPERATIVA', 10 FROM TABPRODUTOS");
    executar("INSERT INTO TABITENSMOVESTOQUE (CODIGOMOVESTOQUE, CODIGOPRODUTO, CODIGOLOTEPRODUTO, UNIDADEMEDIDA, "
             "QUANTIDADE) SELECT (SELECT MAX(CODIGOMOVESTOQUE) FROM TABMOVESTOQUE), CODIGOPRODUTO, "
             "CODIGOLOTEPRODUTO, 'PCT', 10 FROM TABLOTESPRODUTOS");
    executar("INSERT INTO TABSALDOSESTOQUE (CODIGOPRODUTO, CODIGOESCOLA, SALDO) SELECT CODIGOPRODUTO, 1, 10 "
             "FROM TABPRODUTOS");
    // The class's final minutes and the school's head: what the final
    // census of 2026 reads.
    executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOTURMA, CODIGOESCOLA, CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, "
             "NOMECURSO, NOMESERIE, ORDEMSERIE, NOMETURMA, MODULO, SITUACAO, TOTALCARGAHORARIA) VALUES (1, 10, 1, 1, 1, "
             "'ESCOLA CENTRAL', 'FUNDAMENTAL', '1º ANO', 1, '1º A', 'II', 'FINALIZADA', '800')");
    executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, DESCRICAORESULTADO) "
             "SELECT MAX(CODIGOATA), 7, 1, 'ANA', 'APROVADO', 'APROVADO' FROM TABATA");
    executar("UPDATE TABESCOLA SET CODIGOGESTOR = (SELECT MAX(CODIGOSERVIDOR) FROM TABSERVIDORES)");
    executar("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2026, ANOBASECENSOFINAL = 2026");
}

// Makes current the first cell of the grid that reads `texto`.
bool Linha(QTableView* grade, const QString& texto)
{
    QAbstractItemModel* modelo = grade->model();
    for (int i = 0; modelo && i < modelo->rowCount(); ++i)
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->index(i, c).data().toString() == texto) {
                grade->setCurrentIndex(modelo->index(i, c));
                return true;
            }
    ADD_FAILURE() << grade->objectName().toStdString() << " has no row reading " << texto.toStdString();
    return false;
}

// The next search window of class T: the row reading `texto`, then OK.
template <class T>
void Buscar(const char* grade, const QString& texto)
{
    NaJanela<T>([grade, texto](T* busca) {
        Linha(Controle<QTableView>(busca, grade), texto);
        Clicar(busca, "BtnOk");
    });
}

// The next file dialog chooses the file.
void EscolherArquivo(const QString& arquivo)
{
    Dialogos::EnfileirarAcao([arquivo](QWidget* dialogo) {
        auto* escolha = qobject_cast<QFileDialog*>(dialogo);
        if (!escolha)
            return int(QDialog::Rejected);
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

void Liberar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class DocumentosJanelas : public Inicio {
public:  // the cases of the table use them
    void SetUp() override
    {
        Inicio::SetUp();
        // A desktop with no program for pages: the program's own window shows them.
        AbridorDocumentos::Definir([](const QUrl&) { return false; });
    }
    void TearDown() override
    {
        for (QWidget* documento : DocumentoAberto::Janelas())
            documento->close();
        Liberar();
        AbridorDocumentos::Restaurar();
        Inicio::TearDown();
    }

    QString Arquivo(const QString& nome) const { return m_pasta->Caminho(nome); }
    QString Pdf() const { return Arquivo(QStringLiteral("documento.pdf")); }

    // The document the last action opened, checked with `abridor` (the
    // window that printed) still up.
    void Verificar(QWidget* abridor, int antes)
    {
        if (DocumentoAberto::Janelas().size() <= antes) {
            ADD_FAILURE() << "no document window opened; shown: " << Textos().join(QStringLiteral(" | ")).toStdString();
            return;
        }
        DocumentoAberto::VerificarUsavel(abridor, Pdf());
        ++m_verificados;
    }

    // The next dialog of class T runs as the program runs it, modal; once
    // it shows, `imprimir` does what prints in it, and the document opened
    // is checked while the dialog is still up.
    template <class T>
    void Modal(std::function<void(T*)> imprimir)
    {
        Responder<T>([this, imprimir](T* janela) {
            return DocumentoAberto::ExecutarModal(janela, [this, imprimir, janela] {
                const int antes = int(DocumentoAberto::Janelas().size());
                imprimir(janela);
                Verificar(janela, antes);
            });
        });
    }

    // The query window of the side-menu entry, its grid on the row reading
    // `linha` when given.
    TUIConsulta* Consulta(const char* entrada, const QString& linha = QString())
    {
        Controle<QAction>(JanelaPrincipal(), entrada)->trigger();
        Liberar();
        QMdiSubWindow* moldura = JanelaPrincipal()->Area()->activeSubWindow();
        auto* consulta = moldura ? qobject_cast<TUIConsulta*>(moldura->widget()) : nullptr;
        if (!consulta) {
            ADD_FAILURE() << entrada << " opened no query window";
            return nullptr;
        }
        if (!linha.isEmpty()) {
            TGradeConsulta* grade = consulta->Grade();
            BancoTeste::EsperarAte([grade] { return grade->model() && grade->model()->rowCount() > 0; });
            grade->Dados()->BuscarTodos();
            Linha(grade, linha);
        }
        return consulta;
    }

    void Acao(QWidget* janela, const char* acao) { Controle<QAction>(janela, acao)->trigger(); }

    int m_verificados = 0;
};

struct TCaso {
    const char* Nome;
    std::function<void(DocumentosJanelas&)> Imprimir;
};

}  // namespace

TEST_F(DocumentosJanelas, CadaJanelaQueImprimeDeixaODocumentoUsavelComElaAberta)
{
    const QString banco = NovoBanco();
    // Before the start: the settings are read then.
    SemearDocumentos(banco);
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    principal->JanelaPrincipal()->show();

    using D = DocumentosJanelas;
    const QList<TCaso> casos = {
        {"class grades report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioNotasTurma>([](TUIRelatorioNotasTurma* j) {
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioNotasTurma");
         }},
        {"attendance report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioFrequencia>([](TUIRelatorioFrequencia* j) {
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioFrequencia");
         }},
        {"pending students report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioAlunosPendentes>([](TUIRelatorioAlunosPendentes* j) {
                 Controle<QRadioButton>(j, "RdbTurma")->click();
                 Buscar<TUILocalizarTurmas>("DbgLocalizaTurma", QStringLiteral("1º A"));
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioAlunosPendentes");
         }},
        {"below-average report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioAlunosAbaixoMedia>([](TUIRelatorioAlunosAbaixoMedia* j) {
                 Controle<QRadioButton>(j, "RdbEscola")->click();
                 Buscar<TUILocalizarEscolas>("DbgLocalizaEscola", QStringLiteral("ESCOLA CENTRAL"));
                 Clicar(j, "BtnLocalizarEscolaPorEscola");
                 Buscar<TUILocalizarCursos>("DbgLocalizaCurso", QStringLiteral("FUNDAMENTAL"));
                 Clicar(j, "BtnLocalizarCursoPorEscola");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioAlunosAbaixoMedia");
         }},
        {"school situation report, from its options window",
         [](D& t) {
             t.Modal<TUIRelatorioSituacaoAluno>([](TUIRelatorioSituacaoAluno* j) {
                 Buscar<TUILocalizarEscolas>("DbgLocalizaEscola", QStringLiteral("ESCOLA CENTRAL"));
                 Clicar(j, "BtnLocalizarEscola");
                 Buscar<TUILocalizarCursos>("DbgLocalizaCurso", QStringLiteral("FUNDAMENTAL"));
                 Clicar(j, "BtnLocalizarCursoPorEscola");
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(JanelaPrincipal(), "ActRelatorioSituacaoEscolarAlunos");
         }},
        {"school record, from its dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActHistoricos", QStringLiteral("ANA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroHistoricos>([](TUICadastroHistoricos* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"transfer record, from its dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActTransferencias", QStringLiteral("ANA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroTransferencias>([](TUICadastroTransferencias* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"school calendar, from the calendar dialog through its options",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActCalendarios", QStringLiteral("CALENDÁRIO 2026"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
                 NaJanela<TUIOpcoesImpressaoCalendario>(
                     [](TUIOpcoesImpressaoCalendario* opcoes) { Clicar(opcoes, "BtnOk"); });
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"remittance guide, from the stock exit",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActMovEstoque");
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroSaidas>([](TUICadastroSaidas* j) {
                 Controle<QComboBox>(j, "CboMotivo")->setEditText(QStringLiteral("CONSUMO"));
                 Controle<QComboBox>(j, "CboDestino")->setEditText(QStringLiteral("COZINHA"));
                 auto* itens = Controle<QTreeWidget>(j, "LsvItens");
                 itens->setCurrentItem(itens->topLevelItem(0));
                 NaJanela<TUICadastroSaidaItens>([](TUICadastroSaidaItens* lotes) {
                     auto* lista = Controle<QTreeWidget>(lotes, "LsvItens");
                     lista->setCurrentItem(lista->topLevelItem(0));
                     NaJanela<TUICadastroSaidaItem>([](TUICadastroSaidaItem* item) {
                         Controle<QLineEdit>(item, "EdtConsumido")->setText(QStringLiteral("2"));
                         Clicar(item, "BtnSalvar");
                     });
                     Clicar(lotes, "BtnEditarItem");
                     Clicar(lotes, "BtnSalvar");
                 });
                 Clicar(j, "BtnEditarItem");
                 Clicar(j, "BtnImprimirGuia");
             });
             t.Acao(consulta, "ActIncluirSaida");
         }},
        {"stock control report, from its options window",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActMovEstoque");
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIRelatorioMovimentacaoEstoque>([](TUIRelatorioMovimentacaoEstoque* j) {
                 Controle<QLineEdit>(j, "EdtDataInicial")->setText(QStringLiteral("01/01/2026"));
                 Controle<QLineEdit>(j, "EdtDataFinal")->setText(QStringLiteral("31/12/2026"));
                 Clicar(j, "BtnImprimir");
             });
             t.Acao(consulta, "ActRelatorioControleEstoque");
         }},
        {"staff file, from its options window",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActServidores", QStringLiteral("BRUNO LIMA"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUIOpcoesRelatorioFichaServidor>(
                 [](TUIOpcoesRelatorioFichaServidor* j) { Clicar(j, "BtnImprimir"); });
             t.Acao(consulta, "ActImprimirFicha");
         }},
        {"students of the class, from the class dialog",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActTurmas", QStringLiteral("1º A"));
             ASSERT_NE(consulta, nullptr);
             t.Modal<TUICadastroTurmas>([](TUICadastroTurmas* j) { Clicar(j, "BtnImprimirAlunos"); });
             t.Acao(consulta, "ActVisualizar");
         }},
        {"initial census critics, from the export window",
         [](D& t) {
             t.Modal<TUIExportacaoCenso>([&t](TUIExportacaoCenso* j) {
                 EscolherArquivo(t.Arquivo(QStringLiteral("censo_inicial.txt")));
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the errors, now
                 Clicar(j, "BtnOk");
             });
             Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoInicial")->click();
         }},
        {"final census critics, from the export window",
         [](D& t) {
             t.Modal<TUIExportacaoCenso>([&t](TUIExportacaoCenso* j) {
                 EscolherArquivo(t.Arquivo(QStringLiteral("censo_final.txt")));
                 Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
                 Clicar(j, "BtnOk");
             });
             Controle<QToolButton>(JanelaPrincipal(), "BtnExportacaoCensoFinal")->click();
         }},
        {"grid print, from a query window (not modal)",
         [](D& t) {
             TUIConsulta* consulta = t.Consulta("ActEscolas", QStringLiteral("ESCOLA CENTRAL"));
             ASSERT_NE(consulta, nullptr);
             const int antes = int(DocumentoAberto::Janelas().size());
             t.Acao(consulta, "ActImprimir");
             t.Verificar(consulta, antes);
         }},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Dialogos::LimparExibidos();
        const int antes = m_verificados;
        caso.Imprimir(*this);
        Liberar();
        EXPECT_EQ(m_verificados, antes + 1) << "shown: " << Textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer waited for a dialog that never opened";
        Dialogos::LimparRespostas();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QWidget* documento : DocumentoAberto::Janelas())
            documento->close();
        for (QMdiSubWindow* moldura : JanelaPrincipal()->Area()->subWindowList())
            moldura->close();
        Liberar();
    }
}
