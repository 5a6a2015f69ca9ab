// What the secretary reads on a 1366 × 768 screen, measured: the legend
// buttons at the foot of the query windows lie whole inside the window in
// every view, the record window's side buttons show their icons rather than
// a letter, the grid titles that name an order ("Código histórico", bold)
// fit their columns, and the teacher-link field holds the text it shows.
#include "BancoTeste.h"
#include "ClsAjusteConteudo.h"
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasVinculoProfessor.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Adds to Inicio the program's icons and content adjustments, and one way to open a query window
// at the size of the smallest screen, so that the tests measure under the same conditions.
class LeituraTela : public Inicio {
protected:
    void SetUp() override
    {
        // This override hides the base's SetUp, so Inicio's has to be called by hand, and it comes
        // before the installs.
        Inicio::SetUp();
        // As the program installs them at start.
        IconesBotoes::Instalar();
        AjusteConteudo::Instalar();
    }

    // The main window on the screen and the query window of the side-menu
    // entry, in its frame in the main area.
    TUIConsulta* AbrirConsulta(TLGPrincipal* principal, const char* entrada)
    {
        TUIPrincipal* janela = principal->JanelaPrincipal();
        // The window is brought to a normal state, given the screen's size and laid out before the
        // entry is triggered, so the query window opens in an area of its final size.
        janela->setWindowState(Qt::WindowNoState);
        janela->setGeometry(0, 0, Tela::kLargura, Tela::kAltura);
        janela->show();
        QApplication::processEvents();
        Controle<QAction>(janela, entrada)->trigger();
        // Lets the new sub-window become active and take its layout before it is looked up and
        // measured.
        QApplication::processEvents();
        QMdiSubWindow* moldura = janela->Area()->activeSubWindow();
        auto* consulta = moldura ? qobject_cast<TUIConsulta*>(moldura->widget()) : nullptr;
        // EXPECT_NE records the failure but does not end the test, and null is still returned;
        // callers therefore need their own ASSERT_NE before using the pointer.
        EXPECT_NE(consulta, nullptr) << entrada << " opened no query window";
        return consulta;
    }
};

// The pixels a line edit gives its text.
int EspacoTexto(const QLineEdit* campo)
{
    // Asks the style for the contents rectangle, then takes off the left and right text margins
    // and 4 more pixels. A contents width of 300 with no text margins gives 296.
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    // initFrom() fills in state, rectangle, palette and font but not the frame's width, so it is
    // set here; without a frame it is 0, and the style then leaves no room for one.
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    const QRect area = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo);
    return area.width() - campo->textMargins().left() - campo->textMargins().right() - 4;
}

}  // namespace

// Goes through the views of six query windows on a database without seeded records, and measures
// each legend button of the views that show a legend.
TEST_F(LeituraTela, LegendasInteirasDentroDaJanelaEmCadaVisao)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    for (const char* entrada : {"ActServidores", "ActTurmas", "ActAlunos", "ActHistoricos", "ActLivros", "ActMovEstoque"}) {
        SCOPED_TRACE(entrada);
        TUIConsulta* consulta = AbrirConsulta(principal, entrada);
        ASSERT_NE(consulta, nullptr);
        auto* visoes = Controle<QComboBox>(consulta, "CboVisoes");
        // Views without a legend are skipped, so a window whose legend never appeared would pass
        // unmeasured; the count, checked after the loop, prevents that.
        int comLegenda = 0;
        for (int v = 0; v < visoes->count(); ++v) {
            SCOPED_TRACE(visoes->itemText(v).toStdString());
            Escolher(consulta, "CboVisoes", visoes->itemText(v));
            // The legend's visibility and the buttons' places are read after the change of view
            // has been laid out.
            QApplication::processEvents();
            QWidget* legenda = consulta->BtnGpLegenda();
            if (!legenda->isVisible())
                continue;
            ++comLegenda;
            for (QPushButton* botao : legenda->findChildren<QPushButton*>()) {
                SCOPED_TRACE(botao->text().toStdString());
                // The button's own rectangle is relative to its parent; mapped to the query window
                // it can be compared with the window's, and one pixel outside is enough to fail.
                const QRect naJanela(botao->mapTo(consulta, QPoint(0, 0)), botao->size());
                EXPECT_TRUE(consulta->rect().contains(naJanela))
                    << "at " << naJanela.x() << "," << naJanela.y() << " " << naJanela.width() << "x"
                    << naJanela.height() << " in " << consulta->width() << "x" << consulta->height();
                // Its caption drawn in the legend's type, 3 pixels low in a
                // box 2 pixels inside the button.
                QFont fonte = botao->font();
                fonte.setPointSize(8);
                const QFontMetrics medidas(fonte);
                // The height needs the text plus 2 pixels of box and 3 of shift, each counted
                // above and below: a text 13 high needs 23. The width needs 3 on each side: a
                // caption 60 wide needs 66.
                EXPECT_GE(botao->height(), medidas.height() + 2 * 2 + 3 * 2);
                EXPECT_GE(botao->width(), medidas.horizontalAdvance(botao->text()) + 2 * 3);
            }
        }
        EXPECT_GT(comLegenda, 0) << "no view shows a legend";
        // Closed before the next entry is opened, because AbrirConsulta takes whichever sub-window
        // is active.
        consulta->close();
        QApplication::processEvents();
    }
}

TEST_F(LeituraTela, TitulosDeOrdemCabemNasColunas)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    // Every grid, the ordering column's title bold, in the grid's own type.
    for (const char* entrada : {"ActHistoricos", "ActTransferencias", "ActCalendarios", "ActCursos", "ActAtas",
                                "ActAlunos", "ActServidores", "ActTurmas"}) {
        SCOPED_TRACE(entrada);
        TUIConsulta* consulta = AbrirConsulta(principal, entrada);
        ASSERT_NE(consulta, nullptr);
        TGradeConsulta* grade = consulta->Grade();
        QHeaderView* cabecalho = grade->horizontalHeader();
        // The style's header margin is counted on both sides of the title below.
        const int margem = cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
        int negritos = 0;
        for (int c = 0; c < grade->QuantidadeColunas(); ++c) {
            // A hidden section has size 0 and would fail the width check.
            if (cabecalho->isSectionHidden(c))
                continue;
            QFont fonte = cabecalho->font();
            // Bold letters are usually wider, so the ordering column is measured in bold and the
            // others in normal type, each as it is drawn.
            fonte.setBold(grade->Coluna(c).Negrito);
            // The flag adds 1 when true, so exactly one visible column has to be bold; a bold
            // column that is hidden would not count.
            negritos += grade->Coluna(c).Negrito;
            const QString titulo = grade->Coluna(c).Titulo;
            // With a margin of 4, a title 100 pixels wide needs a column of at least 108.
            EXPECT_GE(cabecalho->sectionSize(c), QFontMetrics(fonte).horizontalAdvance(titulo) + 2 * margem)
                << titulo.toStdString();
        }
        EXPECT_EQ(negritos, 1) << "the ordering column";
        consulta->close();
        QApplication::processEvents();
    }
}

// Opens the record window through "ActIncluir", so no stored record is needed to see its side
// buttons.
TEST_F(LeituraTela, BotoesDasSeriesDoHistoricoMostramIcones)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TUIConsulta* consulta = AbrirConsulta(principal, "ActHistoricos");
    ASSERT_NE(consulta, nullptr);
    bool vista = false;
    NaJanela<TUICadastroHistoricos>([&](TUICadastroHistoricos* janela) {
        vista = true;
        for (const char* nome : {"BtnIncluirSerieHistorico", "BtnAlterarSerieHistorico", "BtnVisualizarSerieHistorico",
                                 "BtnExcluirSerieHistorico"}) {
            SCOPED_TRACE(nome);
            auto* botao = Controle<QToolButton>(janela, nome);
            EXPECT_FALSE(botao->icon().isNull());
            // With the icon alone on the button, the tooltip checked next is where the user reads
            // what it does.
            EXPECT_EQ(botao->toolButtonStyle(), Qt::ToolButtonIconOnly) << "it shows \"" << botao->text().toStdString()
                                                                        << "\" beside its icon";
            EXPECT_FALSE(botao->toolTip().isEmpty());
        }
        Clicar(janela, "BtnFechar");
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();
    EXPECT_TRUE(vista);
}

// Measures the field in the state without a chosen teacher, reached through the class query
// window, the class window and its button for adding a professional.
TEST_F(LeituraTela, CampoDoProfessorCabeOTextoQueMostra)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    SemearEscolaCurso(banco);
    for (const char* sql : {"INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
                            "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
                            "VALUES (10, 1, 1, '1º A', 'MATUTINO')"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    TUIConsulta* consulta = AbrirConsulta(principal, "ActTurmas");
    ASSERT_NE(consulta, nullptr);
    // selectRow() on a grid still without rows would leave no class for "ActAlterar" to open.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return consulta->Grade()->model()->rowCount() > 0; }));
    consulta->Grade()->selectRow(0);

    // Set in the innermost handler, so it stays false if either window on the way fails to open.
    bool vista = false;
    // The configuration of its disciplines, asked first, is left for later.
    Dialogos::EnfileirarResposta(Dialogos::Rejeitado);
    // Goes in after the rejection above, in the order in which the two dialogs come up.
    NaJanela<TUICadastroTurmas>([&](TUICadastroTurmas* turma) {
        Controle<QTabWidget>(turma, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(turma, "TabProfessores"));
        NaJanela<TUICadastroTurmasVinculoProfessor>([&](TUICadastroTurmasVinculoProfessor* vinculo) {
            vista = true;
            auto* professor = Controle<QLineEdit>(vinculo, "EdtProfessor");
            // text() does not return placeholder text, so this notice is the field's real content
            // and its full width has to fit.
            EXPECT_EQ(professor->text(), QStringLiteral("(SELECIONE UM PROFESSOR CLICANDO NO BOTÃO AO LADO)"));
            EXPECT_GE(EspacoTexto(professor), professor->fontMetrics().horizontalAdvance(professor->text()));
            // The dialog still fits the main area.
            EXPECT_LE(vinculo->width(), Tela::kLargura - 300);
            Clicar(vinculo, "BtnCancelar");
        });
        Clicar(turma, "BtnIncluirProfissional");
        Clicar(turma, "BtnCancelar");
    });
    Controle<QAction>(consulta, "ActAlterar")->trigger();
    EXPECT_TRUE(vista) << "the teacher-link window did not open";
}
