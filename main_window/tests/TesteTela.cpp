// Every window of the program on a 1366 × 768 screen: each module's query
// window inside the main window's document area, and the dialogs the modules
// open (their registration dialogs and the search dialogs those open) within
// a space of the same size. In all of them no control lies out of sight, no
// combo box or label cuts its longest text, no grid column is narrower than
// its title and rows or shares its title, and no tool button lacks its icon.
#include "BancoTeste.h"
#include "ClsAjusteConteudo.h"
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A module's dialog, the dialogs its buttons open, and theirs.
constexpr int kProfundidade = 3;

class Tela1366 : public Inicio {
protected:
    void SetUp() override
    {
        Inicio::SetUp();
        // As the program installs them at start.
        IconesBotoes::Instalar();
        AjusteConteudo::Instalar();
    }

    // Checks the dialog the seam hands over (a message box comes as null and
    // is answered), then the dialogs its search buttons open.
    int VerificarDialogo(QWidget* dialogo, int nivel)
    {
        if (!dialogo)
            return Dialogos::BotaoOk;
        m_vistas << QString::fromLatin1(dialogo->metaObject()->className());
        m_problemas << Tela::ProblemasDialogo(dialogo, m_limite);
        if (nivel < kProfundidade) {
            // Its search buttons, and the buttons that include (a search
            // dialog's new record, a registration's item).
            static const QRegularExpression abre(QStringLiteral("^Btn(Localizar|Incluir|Adicionar)"));
            for (QAbstractButton* botao : dialogo->findChildren<QAbstractButton*>(abre))
                if (botao->isEnabled())
                    Abrir([botao] { botao->click(); }, nivel + 1);
        }
        return Dialogos::Rejeitado;
    }

    // Runs what opens a dialog, with the dialog's check queued; nothing is
    // left queued when nothing opened.
    void Abrir(const std::function<void()>& abrir, int nivel)
    {
        Dialogos::EnfileirarAcao([this, nivel](QWidget* d) { return VerificarDialogo(d, nivel); });
        abrir();
        QApplication::processEvents();
        Dialogos::LimparRespostas();
    }

    void VerificarConsulta(QMdiArea* area)
    {
        QMdiSubWindow* moldura = area->activeSubWindow();
        if (!moldura || !moldura->widget())
            return;
        QWidget* consulta = moldura->widget();
        const QString classe = QString::fromLatin1(consulta->metaObject()->className());
        if (m_vistas.contains(classe))
            return;
        m_vistas << classe;
        // Its frame too: the maximized window's title bar holds its close button.
        if (!m_limite.contains(moldura->geometry()))
            m_problemas << QStringLiteral("%1: a moldura (%2 x %3) sai da área principal (%4 x %5)")
                               .arg(classe)
                               .arg(moldura->width())
                               .arg(moldura->height())
                               .arg(m_limite.width())
                               .arg(m_limite.height());
        m_problemas << Tela::Problemas(consulta, area->viewport(), m_limite);
        // Its registration dialogs, and once the framework's own dialogs.
        for (QAction* acao : consulta->findChildren<QAction*>()) {
            const QString nome = acao->objectName();
            // Altering the first row opens the dialog with the buttons an
            // inclusion keeps disabled (a stock entry's items, a calendar's
            // events).
            const bool propria = nome.startsWith(QLatin1String("ActIncluir")) || nome == QLatin1String("ActAlterar")
                                 || nome.startsWith(QLatin1String("ActTurma"))
                                 || nome == QLatin1String("ActEmprestar") || nome.startsWith(QLatin1String("ActRelatorio"));
            const bool framework = nome == QLatin1String("ActLocalizar") || nome == QLatin1String("ActFiltros")
                                   || nome == QLatin1String("ActExibir");
            if (!acao->isEnabled() || !(propria || (framework && !m_frameworkVisto.contains(nome))))
                continue;
            const int antes = int(m_vistas.size());
            Abrir([acao] { acao->trigger(); }, 1);
            if (framework && m_vistas.size() > antes)
                m_frameworkVisto << nome;
        }
    }

    QRect m_limite;
    QStringList m_vistas;
    QStringList m_problemas;
    QStringList m_frameworkVisto;
};

}

TEST_F(Tela1366, CadaJanelaCabeNaAreaPrincipalSemCortarTextos)
{
    const QString banco = NovoBanco();
    const auto Executar = [&banco](const QString& sql) { BancoTeste::ExecutarOutraConexao(banco, sql); };
    // Rows whose texts the grids must show whole: a 13-digit ISBN, dates,
    // a long product name.
    Executar("INSERT INTO TABLIVROS (IDENTIFICACAO, DATAAQUISICAO, TITULO, AUTORES, ISBN, LOCALIZACAO) "
             "VALUES ('0001/2024', '2024-12-14', 'MEMÓRIAS PÓSTUMAS DE BRÁS CUBAS', 'MACHADO DE ASSIS', "
             "'9788535910663', 'ESTANTE 12')");
    Executar("INSERT INTO TABPRODUTOS (NOME, GRUPO, MARCA, UNIDADEMEDIDA) "
             "VALUES ('ARROZ TIPO 1 PARBOILIZADO', 'CEREAIS', 'TIO JOÃO', 'PCT')");
    for (const char* tipo : {"'IPL', 'INÍCIO DO PERÍODO LETIVO', 'SIM'", "'TPL', 'TÉRMINO DO PERÍODO LETIVO', 'SIM'",
                             "'CC', 'CONSELHO DE CLASSE', 'NÃO'", "'DL', 'DIA LETIVO', 'SIM'",
                             "'RPE', 'REUNIÃO PEDAGÓGICA COM OS PAIS E RESPONSÁVEIS DOS ALUNOS', 'NÃO'"})
        Executar(QStringLiteral("INSERT INTO TABTIPOSEVENTOS (SIGLA, TIPO, DIALETIVO, COR) VALUES (%1, '16777215')")
                     .arg(QString::fromUtf8(tipo)));
    // A calendar, a course with a series and a stock entry to alter.
    Executar("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO, MESANOINICIO, MESANOTERMINO) "
             "VALUES ('2026', 'CALENDÁRIO 2026', '2026-02-02', '2026-12-18', '2026-02-01', '2026-12-01')");
    Executar("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO, CODIGOETAPA, QUANTIDADESERIES) "
             "SELECT 'ENSINO FUNDAMENTAL DE 9 ANOS', (SELECT MAX(CODIGOCALENDARIO) FROM TABCALENDARIOS), "
             "MAX(CODIGOETAPA), 1 FROM TABETAPA");
    Executar("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, '1º ANO')");
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'EMEF PROFESSORA MARIA DA CONCEIÇÃO')");
    // A transferred student, whose transfer grid has four periods.
    Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (1, 'ANA LIMA')");
    Executar("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, QUANTIDADESERIES) "
             "VALUES (1, 1, 1, 'TRANSFERENCIA', '2026', 9)");
    Executar("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, ANOLETIVO, NOMESERIE) "
             "SELECT MAX(CODIGOHISTORICO), (SELECT MAX(CODIGOCALENDARIO) FROM TABCALENDARIOS), 1, '2026', '1º ANO' "
             "FROM TABHISTORICO");
    for (int periodo = 1; periodo <= 4; ++periodo)
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, NOME, "
                                "PERIODOLETIVO, NOTA, CARGAHORARIA, FALTA) SELECT MAX(CODIGOSERIEHISTORICO), %1, "
                                "'LÍNGUA PORTUGUESA', '%1º BIMESTRE', '7,50', '40', '2' FROM TABSERIEHISTORICO")
                     .arg(periodo));
    // Final minutes of her class, so the minutes editing form opens too.
    Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOCURSO, CODIGOSERIE, CODIGOESCOLA, NOMEESCOLA, NOMECURSO, "
             "NOMESERIE, ORDEMSERIE, NOMETURMA, MODULO, SITUACAO, TOTALCARGAHORARIA) SELECT MAX(CODIGOCALENDARIO), 1, "
             "1, 1, 'EMEF PROFESSORA MARIA DA CONCEIÇÃO', 'ENSINO FUNDAMENTAL DE 9 ANOS', '1º ANO', 1, '1º A', 'I', "
             "'FINALIZADA', '800' FROM TABCALENDARIOS");
    Executar("INSERT INTO TABDISCIPLINAATA (CODIGOATA, NOME, CARGAHORARIA) "
             "SELECT MAX(CODIGOATA), 'LÍNGUA PORTUGUESA', '800' FROM TABATA");
    Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, ORDEM, NOMEALUNO, RESULTADOFINAL, DESCRICAORESULTADO, "
             "TOTALFALTA) SELECT MAX(CODIGOATA), 1, 1, 'ANA LIMA', 'APROVADO', 'APROVADO', '12' FROM TABATA");
    Executar("INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, DATA, NUMERODOCUMENTO, RECURSO) "
             "VALUES (1, 'E', '2024-12-14', 123, 'PNAE')");
    // Its rice in stock, so an exit opens too.
    Executar("INSERT INTO TABLOTESPRODUTOS (CODIGOPRODUTO, CODIGOESCOLA, VALIDADE, FORNECEDOR, SALDO) "
             "SELECT CODIGOPRODUTO, 1, '2025-06-30', 'COOPERATIVA AGRÍCOLA', 10 FROM TABPRODUTOS");
    Executar("INSERT INTO TABITENSMOVESTOQUE (CODIGOMOVESTOQUE, CODIGOPRODUTO, CODIGOLOTEPRODUTO, "
             "UNIDADEMEDIDA, QUANTIDADE) SELECT 1, CODIGOPRODUTO, CODIGOLOTEPRODUTO, 'PCT', 10 "
             "FROM TABLOTESPRODUTOS");
    Executar("INSERT INTO TABSALDOSESTOQUE (CODIGOPRODUTO, CODIGOESCOLA, SALDO) "
             "SELECT CODIGOPRODUTO, 1, 10 FROM TABPRODUTOS");
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);

    TUIPrincipal* janela = principal->JanelaPrincipal();
    // Maximized it takes the whole test screen; the task bar and the title
    // bar of a real desktop take their part of it.
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
    janela->show();
    QApplication::processEvents();
    QMdiArea* area = janela->Area();
    m_limite = area->viewport()->rect();
    ASSERT_GT(m_limite.width(), 900) << "the side menu leaves room for the windows";

    for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
        QAction* acao = janela->Acao(QString::fromLatin1(a.Nome));
        if (!acao || !acao->isEnabled() || a.Modulo == EnModulos::NenhumModulo)
            continue;
        SCOPED_TRACE(a.Nome);
        Abrir([acao] { acao->trigger(); }, 1);
        VerificarConsulta(area);
    }

    // The logged user's own password, after the current one is asked.
    Dialogos::EnfileirarAcao([](QWidget* pergunta) {
        auto* senha = qobject_cast<QInputDialog*>(pergunta);
        if (!senha)
            return int(QDialog::Rejected);
        senha->setTextValue(QStringLiteral("X"));
        return int(QDialog::Accepted);
    });
    Dialogos::EnfileirarAcao([this](QWidget* d) { return VerificarDialogo(d, 1); });
    janela->Acao(QStringLiteral("ActRedefinirSenha"))->trigger();
    QApplication::processEvents();
    Dialogos::LimparRespostas();

    EXPECT_TRUE(m_problemas.isEmpty()) << m_problemas.join(QLatin1Char('\n')).toStdString();
    // Every module that has windows showed some: its query window or its
    // first dialog, and the registration and search dialogs they open.
    for (const char* esperada :
         {"TUIConsultaCursos", "TUICadastroCursos", "TUILocalizarCalendarios", "TUILocalizarEtapas",
          "TUIConsultaCalendarios", "TUICadastroCalendarios", "TUIConsultaEscolas", "TUICadastroEscolas",
          "TUICadastroSenha", "TUIConsultaLivros",
          "TUICadastroLivros", "TUIConsultaProdutos", "TUICadastroProdutos", "TUIConsultaMovEstoque",
          "TUICadastroEntradas", "TUICadastroSaidas", "TUILocalizarEscolas", "TUIConsultaRefeicoes",
          "TUICadastroRefeicoes", "TUIConsultaAcoes", "TUILocalizar", "TUIGerenciadorFiltros", "TUIConfiguracoes",
          "TUIGerenciamentoContas", "TUICadastroContasUsuario", "TUICadastroCargos", "TUICadastroTiposEventos",
          "TUIConsultaAlunos", "TUICadastroAlunos", "TUIConsultaTurmas", "TUIConsultaAtas", "TUICadastroAtas", "TUICadastroTurmas",
          "TUICadastroTurmasAEE",
          "TUICadastroTurmasComplementares", "TUICadastroEmprestimos",
          "TUICadastroEntradaItens", "TUILocalizarProdutos", "TUIRelatorioMovimentacaoEstoque", "TUICalculoMerenda",
          "TUIGerenciadorColunas",
          "TUICadastroConceitoCurso", "TUICadastroAreasConhecimentos", "TUIConsultaHistoricos",
          "TUICadastroHistoricos", "TUIConsultaTransferencias", "TUICadastroTransferencias", "TUIExportacaoCenso",
          "TUIImportacaoCenso",
          "TUIRelatorioAlunosPendentes", "TUIRelatorioNotasTurma", "TUIRelatorioFrequencia",
          "TUIRelatorioAlunosAbaixoMedia", "TUIRelatorioSituacaoAluno", "TUIGraficoAlunos", "TUIGraficoTurmas",
          "TUIGraficoAlunosTurmas", "TUIGraficoTurmasDisciplinas", "TUIGraficoAlunosPorSerie",
          "TUIGraficoRendimentoAlunos"})
        EXPECT_TRUE(m_vistas.contains(QString::fromLatin1(esperada))) << esperada << " not seen among "
                                                                       << m_vistas.join(", ").toStdString();
}

TEST_F(Tela1366, JanelaPrincipalAbreMaximizadaNaAreaDisponivelDaTela)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    QApplication::processEvents();
    const QRect disponivel = janela->screen()->availableGeometry();
    EXPECT_EQ(disponivel.size(), QSize(1366, 768)) << "the screen of Tela1366.json (run through ctest)";
    EXPECT_TRUE(janela->isMaximized());
    EXPECT_EQ(janela->frameGeometry(), disponivel);
    // What the main area gives a module's window there.
    EXPECT_GT(janela->Area()->viewport()->width(), 1366 - 300);
}
