// The staff window's higher-education page on a new installation: the
// census's courses by degree and area, and the institutions of the chosen
// municipality, are there to be chosen, so a teacher whose schooling is
// higher education is saved with his course.
#include "BancoTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "NxqUIConsulta.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroServidores.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QStringList Itens(QWidget* janela, const char* caixa)
{
    QStringList itens;
    auto* combo = Controle<QComboBox>(janela, caixa);
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty())
            itens << combo->itemText(i);
    return itens;
}

void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// Ticks the row of a census list by its text, as a click on its box does.
void Marcar(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    const auto itens = arvore->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    itens.first()->setCheckState(0, Qt::Checked);
}

}  // namespace

TEST_F(Inicio, CursoSuperiorDoServidorComOsCursosEInstituicoesDoCensoNumaInstalacaoNova)
{
    const QString banco = NovoBanco();
    TLGPrincipal* principal = IniciarComAdministrador(banco);
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    auto* consulta = AbrirConsulta(janela, "ActServidores", "TUIConsultaServidores");

    NaJanela<TUICadastroServidores>([&](TUICadastroServidores* s) {
        Digitar(s, "EdtNome", QStringLiteral("TERESA LIMA"));
        Controle<QLineEdit>(s, "MskDataNascimento")->setText(QStringLiteral("10041982"));
        Pagina(s, "PgcDadosServidores", "TabCensoEscolar");
        Pagina(s, "PgcCensoEscolar", "TabIdentificacao");
        Escolher(s, "CboEscolaridade", QStringLiteral("ENSINO SUPERIOR"));
        Pagina(s, "PgcCensoEscolar", "TabCursoSuperior");
        Pagina(s, "PgcCursoSuperior", "TabCursoSuperior1");

        // The census's courses of the degree and area.
        Escolher(s, "CboGrauCurso1", QStringLiteral("LICENCIATURA"));
        Escolher(s, "CboAreaCurso1", QStringLiteral("EDUCAÇÃO"));
        const QStringList cursos = Itens(s, "CboCursoSuperior1");
        EXPECT_EQ(cursos, ListaValores(QStringLiteral("SELECT NOME FROM TABCURSOSUPERIOR WHERE AREA = 'EDUCAÇÃO' AND "
                                                      "GRAU = 'LICENCIATURA' ORDER BY NOME")));
        EXPECT_TRUE(cursos.contains(QStringLiteral("PEDAGOGIA - LICENCIATURA"))) << cursos.join(" | ").toStdString();
        EXPECT_TRUE(cursos.contains(QStringLiteral("MATEMÁTICA - LICENCIATURA")));
        Escolher(s, "CboCursoSuperior1", QStringLiteral("PEDAGOGIA - LICENCIATURA"));

        // The census's institutions of the municipality.
        Escolher(s, "CboUFCurso1", QStringLiteral("DF"));
        Escolher(s, "CboMunicipioCurso1", QStringLiteral("Brasília"));
        const QStringList instituicoes = Itens(s, "CboInstituicao1");
        EXPECT_GT(instituicoes.size(), 50);
        EXPECT_TRUE(instituicoes.contains(QStringLiteral("UNIVERSIDADE DE BRASILIA")));
        EXPECT_FALSE(instituicoes.contains(QStringLiteral("UNIVERSIDADE DE SAO PAULO"))) << "another municipality's";
        // The census keeps three institutions of this name here (two of them
        // closed): each is offered with its code beside the name.
        EXPECT_FALSE(instituicoes.contains(QStringLiteral("FACULDADE METROPOLITANA DE BRASILIA")));
        for (const int codigo : {2534, 3747, 29059}) {
            Escolher(s, "CboInstituicao1", QStringLiteral("FACULDADE METROPOLITANA DE BRASILIA (%1)").arg(codigo));
            EXPECT_EQ(s->Slot(1).CodigoInstituicao, codigo);
        }
        Escolher(s, "CboInstituicao1", QStringLiteral("UNIVERSIDADE DE BRASILIA"));
        EXPECT_EQ(s->Slot(1).CodigoCurso, QStringLiteral("142P01"));
        EXPECT_EQ(s->Slot(1).CodigoInstituicao, 2);
        EXPECT_EQ(Controle<QLineEdit>(s, "EdtDepAdminCurso1")->text(), QStringLiteral("FEDERAL"));
        // The census settings come later (README, step 7): the year is
        // accepted as she leaves it all the same.
        Dialogos::LimparExibidos();
        Digitar(s, "EdtAnoConclusao1", QStringLiteral("2008"));
        Sair(s, "EdtAnoConclusao1");
        EXPECT_EQ(Textos(), QStringList());

        Pagina(s, "PgcCensoEscolar", "TabPosGraduacao");
        Marcar(s, "LstPosGraduacao", QStringLiteral("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the staff member's web access, told once
        Clicar(s, "BtnSalvar");
    });
    Controle<QAction>(consulta, "ActIncluir")->trigger();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(BancoTeste::ValorConfirmado(banco, "SELECT C.CODIGOCURSOSUPERIOR || '/' || C.CODIGOINSTITUICAOSUPERIOR "
                                                 "|| '/' || C.ANOCONCLUSAO FROM TABPROFESSORCURSOSUPERIOR C JOIN "
                                                 "TABSERVIDORES S ON S.CODIGOSERVIDOR = C.CODIGOSERVIDOR WHERE S.NOME = "
                                                 "'TERESA LIMA' AND C.ORDEMCURSOSUPERIOR = 1")
                  .toString(),
              QStringLiteral("142P01/2/2008"))
        << Textos().join(" | ").toStdString();
}
