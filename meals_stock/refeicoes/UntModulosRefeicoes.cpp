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
// Opening shows the query window (again only the neighbours when it is
// open); closing it frees the logic object now, with the window.
class THospedeRefeicoes : public THospedeModulo {
public:
    void Abrir() override { TLGRefeicoes::Criar()->AbrirConsulta(); }
    void Fechar(EnModulos::Valores) override { TLGRefeicoes::Liberar(); }
};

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
    RegistroLogicas::Registrar(EnModulos::ModuloRefeicoes,
                               {[] { TLGRefeicoes::Criar(); }, [] { return TLGRefeicoes::Instancia() != nullptr; },
                                [] { TLGRefeicoes::Liberar(); }});
    RegistroModulos::Registrar(EnModulos::ModuloRefeicoes, std::make_unique<THospedeRefeicoes>());
    RegistroModulos::Registrar(EnModulos::ModuloCalculoMerenda, std::make_unique<THospedeSimples>(AbrirCalculoMerenda));
}
