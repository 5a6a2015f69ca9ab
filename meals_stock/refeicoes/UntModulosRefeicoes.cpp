#include "UntModulosRefeicoes.h"

#include "ClsDialogos.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasRefeicoes.h"
#include "UntLGRefeicoes.h"
#include "UntLogicasMerenda.h"
#include "UntModulosMerenda.h"
#include "UntUICalculoMerenda.h"

namespace {
// The calculation is a modal window over the products logic, which lives
// as long as the window when the window's opening created it.
void AbrirCalculoMerenda()
{
    if (TUICalculoMerenda::Aberta())
        return;
    if (!RegistroLogicas::Registrado(EnModulos::ModuloProdutos))
        LogicasMerenda::RegistrarProdutos();
    const bool criou = RegistroLogicas::CriarSeAusente(EnModulos::ModuloProdutos);
    {
        TUICalculoMerenda janela(RegistroModulos::JanelaPrincipal());
        Dialogos::Executar(&janela);
    }
    if (criou)
        RegistroLogicas::Liberar(EnModulos::ModuloProdutos);
}
}  // namespace

void RegistrarModulosRefeicoes()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaRefeicoes());
    if (!RegistroLogicas::Registrado(EnModulos::ModuloMovimentacaoEstoque))
        RegistrarLogicasMerenda();
    TLGRefeicoes::RegistrarLogica(EnModulos::ModuloRefeicoes);
    // Opening shows the query window (again only the neighbours when it is
    // open); closing it frees the logic object now, with the window.
    RegistroModulos::Registrar(EnModulos::ModuloRefeicoes, std::make_unique<THospedeLogica<TLGRefeicoes>>());
    RegistroModulos::Registrar(EnModulos::ModuloCalculoMerenda, std::make_unique<THospedeSimples>(AbrirCalculoMerenda));
}
