// The report entries as a secretary opens them from the main window's
// reports header: each shows its option window with the class logic behind
// it, and once the window closes nothing of it is left.
#include "AjudaTestes.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "UntLGTurmas.h"
#include "UntUIPrincipal.h"
#include "UntUIRelatorioAlunosAbaixoMedia.h"
#include "UntUIRelatorioAlunosPendentes.h"
#include "UntUIRelatorioFrequencia.h"
#include "UntUIRelatorioNotasTurma.h"
#include "UntUIRelatorioSituacaoAluno.h"

#include <QLabel>
#include <QToolButton>

namespace {
template <class T>
void AbrirEFechar(const char* botao, const char* titulo)
{
    SCOPED_TRACE(botao);
    auto* entrada = Controle<QToolButton>(JanelaPrincipal(), botao);
    ASSERT_TRUE(entrada->isEnabled());
    bool vista = false;
    NaJanela<T>([&](T* janela) {
        vista = true;
        EXPECT_EQ(janela->windowTitle(), U8(titulo));
        EXPECT_EQ(Controle<QLabel>(janela, "LblNomeModulo")->text(), U8(titulo));
        EXPECT_NE(TLGTurmas::Instancia(), nullptr) << "the finders' logic lives with the window";
        Clicar(janela, "BtnFechar");
    });
    entrada->click();
    EXPECT_TRUE(vista);
    EXPECT_EQ(TLGTurmas::Instancia(), nullptr) << "and goes with it";
}
}  // namespace

TEST_F(Inicio, RelatoriosDaJanelaPrincipalAbremSuasJanelasDeOpcoes)
{
    ASSERT_NE(IniciarComAdministrador(NovoBanco()), nullptr);
    AbrirEFechar<TUIRelatorioAlunosPendentes>("BtnRelatorioAlunosPendentes", "Alunos pendentes");
    AbrirEFechar<TUIRelatorioNotasTurma>("BtnRelatorioNotasTurma", "Notas da turma");
    AbrirEFechar<TUIRelatorioFrequencia>("BtnRelatorioFrequencia", "Frequência");
    AbrirEFechar<TUIRelatorioAlunosAbaixoMedia>("BtnRelatorioAlunosAbaixoMedia", "Alunos abaixo da média");
    AbrirEFechar<TUIRelatorioSituacaoAluno>("BtnRelatorioSituacaoEscolarAlunos",
                                            "Quantitativo da situação escolar dos alunos");
}
