// The class-diary import on a real database and the offscreen platform: the
// window's rows and refusals, a confirmed import saving one status row and
// marking the file, a failed load clearing the window, the writer's failure
// shown at the next load, and the printed list.
#include "ClsAbrirDocumento.h"
#include "ClsDialogos.h"
#include "PaginaTeste.h"
#include "SuporteDiarios.h"
#include "SuporteTurmas.h"
#include "UntCaminhos.h"
#include "UntLGCalendarios.h"
#include "UntLGDiariosClasse.h"
#include "UntLeitorDiario.h"
#include "UntModulosDiarios.h"
#include "UntUIImportacaoDiario.h"

#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace ArquivosDiario;

namespace {

QStringList Mensagens()
{
    QStringList textos;
    for (const Dialogos::TExibido& e : Dialogos::Exibidos())
        textos << e.Texto;
    Dialogos::LimparExibidos();
    return textos;
}

class TesteDiarios : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        TLGCalendarios::Criar();
        RegistrarModulosDiarios();
        const int escola = Turmas::CriarEscola(QStringLiteral("ESCOLA CENTRAL"));
        m_curso = Turmas::CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = Turmas::CriarSerie(m_curso, QStringLiteral("1º ANO"));
        m_disciplina = Turmas::CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("PRINCIPAL"), 1);
        for (int i = 1; i <= 3; ++i)
            m_periodos << Turmas::CriarPeriodo(m_serie, QStringLiteral("%1º PERÍODO").arg(i), i);
        m_turmas = {Turmas::CriarTurma(escola, m_serie, QStringLiteral("1º A")),
                    Turmas::CriarTurma(escola, m_serie, QStringLiteral("1º B"))};
        // The grade window confirms, having read the diary's grades, and
        // sets the period imported as the real one does.
        m_janelas->Outras = [this](EnJanelaTurma janela, TContextoJanela& c) {
            if (janela != EnJanelaTurma::LancarNotasTurma || !c.Diario)
                return false;
            const TDadosDiario& d = *c.Diario;
            m_notasLidas = Logica()
                               .LerNotasDiario(d.Arquivo, *d.Diario, *d.Diario->DisciplinaPrincipal(), *d.Periodo)
                               ->Quantidade();
            d.Periodo->SetImportado(true);
            return true;
        };
        AbridorDocumentos::Definir([](const QUrl&) { return true; });
    }
    void TearDown() override
    {
        AbridorDocumentos::Restaurar();
        TLGDiariosClasse::Liberar();
        TLGCalendarios::Liberar();
        TLGTurmas::SetDiarios({});
        TesteTurmas::TearDown();
    }

    // Two diaries (one per class) of the three periods: the first with
    // lessons, the second without, the third a recovery without lessons.
    TArquivo Arquivo() const
    {
        TArquivo a;
        a.Curso = m_curso;
        // Markup in a value of the file (escaped as XML there).
        a.NomeEscola = QStringLiteral("ESCOLA &lt;script&gt;alert(1)&lt;/script&gt;");
        for (int i = 0; i < 2; ++i) {
            QList<TPeriodoArquivo> periodos = {
                {m_periodos[0], QStringLiteral("1º PERÍODO"), QStringLiteral("NORMAL"), 10},
                {m_periodos[1], QStringLiteral("2º PERÍODO"), QStringLiteral("NORMAL"), 0},
                {m_periodos[2], QStringLiteral("RECUPERAÇÃO"), QStringLiteral("RECUPERAÇÃO"), 0}};
            periodos[0].Totais = {{1001, m_disciplina, 2, QStringLiteral("8,5")}};
            TDiarioArquivo d = DiarioSimples(i + 1, m_turmas[i], m_serie, m_disciplina, periodos);
            d.NomeTurma = i == 0 ? QStringLiteral("1º A") : QStringLiteral("1º B");
            a.Diarios << d;
        }
        return a;
    }

    static QStringList Coluna(TUIImportacaoDiario& janela, int coluna)
    {
        auto* lista = janela.findChild<QTreeWidget*>(QStringLiteral("LstDiarios"));
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            textos << lista->topLevelItem(i)->text(coluna);
        return textos;
    }
    static void Importar(TUIImportacaoDiario& janela, int linha)
    {
        auto* lista = janela.findChild<QTreeWidget*>(QStringLiteral("LstDiarios"));
        lista->setCurrentItem(lista->topLevelItem(linha));
        janela.findChild<QPushButton*>(QStringLiteral("BtnImportar"))->click();
    }
    int LinhasStatus() { return Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDIARIOSPERIODOSLETIVOS")).toInt(); }
    TLGDiariosClasse& Diarios() { return *TLGDiariosClasse::Criar(); }

    int m_curso = 0;
    int m_serie = 0;
    int m_disciplina = 0;
    QList<int> m_periodos;
    QList<int> m_turmas;
    int m_notasLidas = -1;
};

}  // namespace

TEST_F(TesteDiarios, SeisLinhasEImportacaoDeUmPeriodoUmaLinhaDeSituacaoEArquivoMarcado)
{
    const QString caminho = Gravar(QStringLiteral("importar.diario"), Texto(Arquivo()));
    TUIImportacaoDiario janela(Diarios());
    janela.CarregarArquivo(caminho);
    EXPECT_EQ(Coluna(janela, 1), QStringList({"1º A - Matutino", "1º A - Matutino", "1º A - Matutino",
                                              "1º B - Matutino", "1º B - Matutino", "1º B - Matutino"}));
    EXPECT_EQ(Coluna(janela, 3), QStringList({"1º Período", "2º Período", "Recuperação", "1º Período", "2º Período",
                                              "Recuperação"}));
    EXPECT_EQ(Coluna(janela, 4).mid(0, 3), QStringList({"Não importado", "Sem lançamentos", "Sem lançamentos"}));
    EXPECT_EQ(janela.findChild<QLineEdit*>(QStringLiteral("EdtNomeArquivo"))->text(), caminho);
    Mensagens();

    // A normal period without lessons is refused; a recovery one is not.
    Importar(janela, 1);
    EXPECT_EQ(Mensagens(), QStringList("O período letivo do diário selecionado não possui aulas dadas. É provável que "
                                       "esse período letivo ainda não tenha sido preenchido pelo professor."));
    EXPECT_EQ(LinhasStatus(), 0);
    Importar(janela, 2);
    EXPECT_EQ(m_notasLidas, 0) << "the grade window read the period's totals";
    Importar(janela, 0);
    EXPECT_EQ(m_notasLidas, 1);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(LinhasStatus(), 2);
    EXPECT_EQ(Coluna(janela, 4).mid(0, 3), QStringList({"Importado", "Sem lançamentos", "Importado"}));
    EXPECT_TRUE(Coluna(janela, 5)[0].startsWith(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    ASSERT_TRUE(Diarios().Escritor().AguardarTermino(10000));
    TArquivo marcado = Arquivo();
    marcado.Diarios[0].Periodos[0].Importado = QStringLiteral("TRUE");
    marcado.Diarios[0].Periodos[2].Importado = QStringLiteral("TRUE");
    EXPECT_EQ(Ler(caminho), Texto(marcado));

    // Again in this window, and from a new one that loads the file anew:
    // still one row per period.
    Importar(janela, 0);
    TUIImportacaoDiario outra(Diarios());
    outra.CarregarArquivo(caminho);
    EXPECT_EQ(Coluna(outra, 4).mid(0, 3), QStringList({"Importado", "Sem lançamentos", "Importado"}));
    Importar(outra, 0);
    EXPECT_EQ(LinhasStatus(), 2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDIARIOSPERIODOSLETIVOS WHERE IMPORTADO = 'SIM'"))
                  .toInt(),
              2);
    EXPECT_TRUE(UltimaLinhaLog().startsWith("IMPORTAÇÃO DO DIÁRIO DE CLASSE DA TURMA Nº"))
        << UltimaLinhaLog().toStdString();

    // A finished class's period is refused.
    Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = 'FINALIZADA' WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("T"), m_turmas[1]}});
    Mensagens();
    Importar(outra, 3);
    EXPECT_EQ(Mensagens(), QStringList("O período letivo do diário selecionado não pode ser importado porque a turma "
                                       "já foi finalizada."));
    EXPECT_EQ(LinhasStatus(), 2);
    ASSERT_TRUE(Diarios().Escritor().AguardarTermino(10000));
}

TEST_F(TesteDiarios, ListaImpressaTerminaComOTotalDeLinhasEValoresEscapados)
{
    const QString caminho = Gravar(QStringLiteral("imprimir.diario"), Texto(Arquivo()));
    auto documento = Diarios().LerDocumento(caminho);
    Diarios().RecuperarImportacoes(*documento);
    QFile::remove(CaminhoExportFile());
    Diarios().ImprimirImportacao(*documento);
    const QString pagina = QString::fromLatin1(Ler(CaminhoExportFile()));
    // The rows listed, not the diaries.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de diários: <strong>6</strong></p>"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains("<script>")) << "the file's values are escaped";
    EXPECT_TRUE(pagina.contains("&lt;SCRIPT&gt;"));
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile())) << "its stylesheets named from the page's folder";
}

TEST_F(TesteDiarios, CargaQueFalhaLimpaAJanelaEGravacaoFalhaApareceNaProximaCarga)
{
    const QString caminho = Gravar(QStringLiteral("falha.diario"), Texto(Arquivo()));
    TUIImportacaoDiario janela(Diarios());
    janela.CarregarArquivo(caminho);
    ASSERT_EQ(Coluna(janela, 0).size(), 6);
    Mensagens();
    // Another file that fails: nothing of the first stays to import from.
    TArquivo quebrado = Arquivo();
    quebrado.Extra = QStringLiteral("<ABERTO>");
    const QString corrompido = Gravar(QStringLiteral("corrompido.diario"), Texto(quebrado));
    EXPECT_THROW(janela.CarregarArquivo(corrompido), ArquivoCorrompidoException);
    EXPECT_TRUE(Coluna(janela, 0).isEmpty());
    EXPECT_TRUE(janela.findChild<QLineEdit*>(QStringLiteral("EdtNomeArquivo"))->text().isEmpty());
    EXPECT_EQ(janela.Documento(), nullptr);
    // A class without calendar: the warning, and the window empty.
    TArquivo semCalendario = Arquivo();
    semCalendario.Diarios[1].Turma = 99999;
    janela.CarregarArquivo(Gravar(QStringLiteral("sem-calendario.diario"), Texto(semCalendario)));
    EXPECT_EQ(Mensagens(), QStringList("Não foi possível determinar o ano letivo de algumas turmas do diário. A "
                                       "importação não poderá ser realizada para esse arquivo."));
    EXPECT_TRUE(Coluna(janela, 0).isEmpty());

    // A status saved but the file never marked (its save failed): the next
    // load says so.
    auto documento = Diarios().LerDocumento(caminho);
    TDiario* diario = documento->Diarios()->Item(0);
    TPeriodoLetivo* periodo = diario->Periodos()->Item(0);
    periodo->SetImportado(true);
    ASSERT_TRUE(Diarios().PersistirImportacao(*diario, *periodo));
    janela.CarregarArquivo(caminho);
    const QStringList avisos = Mensagens();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("1º A - 1º PERÍODO")) << avisos[0].toStdString();

    // A status that cannot be saved (a period this database lacks) is not
    // marked in the file.
    TArquivo estranho = Arquivo();
    estranho.Diarios[0].Periodos[0].Id = 88888;
    const QString caminhoEstranho = Gravar(QStringLiteral("estranho.diario"), Texto(estranho));
    janela.CarregarArquivo(caminhoEstranho);
    Mensagens();
    Importar(janela, 0);
    EXPECT_EQ(Mensagens().size(), 1) << "the save's failure is shown";
    ASSERT_TRUE(Diarios().Escritor().AguardarTermino(10000));
    EXPECT_EQ(Ler(caminhoEstranho), Texto(estranho));
}

TEST_F(TesteDiarios, JanelaFechadaComTrabalhoEsperandoEModeloNaoInformado)
{
    const QString caminho = Gravar(QStringLiteral("fechar.diario"), Texto(Arquivo()));
    QLockFile outro(TXMLWriterController::ArquivoTrava(caminho));
    ASSERT_TRUE(outro.tryLock(0));
    {
        auto janela = std::make_unique<TUIImportacaoDiario>(Diarios());
        janela->CarregarArquivo(caminho);
        Importar(*janela, 0);
        EXPECT_EQ(Diarios().Escritor().Pendentes(), 1);
    }  // the window and its document go while the job waits
    outro.unlock();
    ASSERT_TRUE(Diarios().Escritor().AguardarTermino(10000));
    TArquivo marcado = Arquivo();
    marcado.Diarios[0].Periodos[0].Importado = QStringLiteral("TRUE");
    EXPECT_EQ(Ler(caminho), Texto(marcado));

    // No diary model in Custom.config: the class logic's warning.
    Mensagens();
    Logica().ImportarDiarios();
    EXPECT_EQ(Mensagens(), QStringList("O modelo de diário informado no arquivo de configuração é inválido."));

    // The diary logic the class logic had made goes with it.
    TLGDiariosClasse::Liberar();
    auto documento = TXMLReader().LerDocumento(caminho);
    const TDiario& diario = *documento->Diarios()->Item(0);
    EXPECT_EQ(Logica().LerNotasDiario(caminho, diario, *diario.DisciplinaPrincipal(), *diario.Periodos()->Item(0))
                  ->Quantidade(),
              1);
    ASSERT_NE(TLGDiariosClasse::Instancia(), nullptr);
    TLGTurmas::Liberar();
    EXPECT_EQ(TLGDiariosClasse::Instancia(), nullptr);
}
