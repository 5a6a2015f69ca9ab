#include "UntModulosMerenda.h"

#include "ClsRegistroLogicas.h"
#include "UntLGMovEstoque.h"
#include "UntLogicasMerenda.h"

void RegistrarLogicasMerenda()
{
    LogicasMerenda::RegistrarProdutos();
    RegistroLogicas::Registrar(EnModulos::ModuloMovimentacaoEstoque,
                               {[] { TLGMovEstoque::Criar(); }, [] { return TLGMovEstoque::Instancia() != nullptr; },
                                [] { TLGMovEstoque::Liberar(); }});
}

void RegistrarModulosMerenda()
{
    RegistrarLogicasMerenda();
}
