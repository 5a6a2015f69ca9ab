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
    RegistroLogicas::Registrar(EnModulos::ModuloMovimentacaoEstoque,
                               {[] { TLGMovEstoque::Criar(); }, [] { return TLGMovEstoque::Instancia() != nullptr; },
                                [] { TLGMovEstoque::Liberar(); }});
}

namespace {
// Opening a module shows its query window; closing it frees its logic object
// now, with the window, so the module opened next never meets it half gone.
template <class TLogica>
class THospedeConsulta : public THospedeModulo {
public:
    void Abrir() override { TLogica::Criar()->AbrirConsulta(); }
    void Fechar(EnModulos::Valores) override { TLogica::Liberar(); }
};
}  // namespace

void RegistrarModulosMerenda()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaProdutos());
    RegistroConsultas::Registrar(DeclaracaoConsultaMovEstoque());
    RegistrarLogicasMerenda();
    RegistroModulos::Registrar(EnModulos::ModuloProdutos, std::make_unique<THospedeConsulta<TLGProdutos>>());
    RegistroModulos::Registrar(EnModulos::ModuloMovimentacaoEstoque,
                               std::make_unique<THospedeConsulta<TLGMovEstoque>>());
}
