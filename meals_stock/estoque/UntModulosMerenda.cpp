#include "UntModulosMerenda.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasMovEstoque.h"
#include "UntColunasProdutos.h"
#include "UntLGProdutos.h"
#include "UntLGMovEstoque.h"
#include "UntLogicasMerenda.h"

void RegistrarLogicasMerenda()
{
    LogicasMerenda::RegistrarProdutos();
    TLGMovEstoque::RegistrarLogica(EnModulos::ModuloMovimentacaoEstoque);
}

// Opening a module shows its query window; closing it frees its logic object
// now, with the window, so the module opened next never meets it half gone.
void RegistrarModulosMerenda()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaProdutos());
    RegistroConsultas::Registrar(DeclaracaoConsultaMovEstoque());
    RegistrarLogicasMerenda();
    RegistroModulos::Registrar(EnModulos::ModuloProdutos, std::make_unique<THospedeLogica<TLGProdutos>>());
    RegistroModulos::Registrar(EnModulos::ModuloMovimentacaoEstoque, std::make_unique<THospedeLogica<TLGMovEstoque>>());
}
