#include "ClsRegistroLogicas.h"

#include "ClsLogicaDaJanela.h"

#include <QObject>

#include <map>

namespace {
std::map<EnModulos::Valores, RegistroLogicas::TFabrica>& Fabricas()
{
    static std::map<EnModulos::Valores, RegistroLogicas::TFabrica> fabricas;
    return fabricas;
}

// The open query windows holding their module's logic object, by module.
std::map<EnModulos::Valores, const QObject*>& JanelasDonas()
{
    static std::map<EnModulos::Valores, const QObject*> janelas;
    return janelas;
}

const RegistroLogicas::TFabrica* Fabrica(EnModulos::Valores modulo)
{
    const auto it = Fabricas().find(modulo);
    return it == Fabricas().end() ? nullptr : &it->second;
}

// The instance that exists now, told apart from earlier ones; 0 for none.
unsigned long long Geracao(EnModulos::Valores modulo)
{
    if (!RegistroLogicas::Existe(modulo))
        return 0;
    const RegistroLogicas::TFabrica* fabrica = Fabrica(modulo);
    return fabrica->Geracao ? fabrica->Geracao() : 1;
}

// How many living neighbours hold each instance (module, generation) as
// theirs to free: while one does, its query window closing leaves it alone.
std::map<std::pair<EnModulos::Valores, unsigned long long>, int>& Retencoes()
{
    static std::map<std::pair<EnModulos::Valores, unsigned long long>, int> retencoes;
    return retencoes;
}

// The instance held here changes (0: none), and the counts with it.
void Segurar(EnModulos::Valores modulo, unsigned long long& segura, unsigned long long nova)
{
    if (segura == nova)
        return;
    if (segura != 0 && --Retencoes()[{modulo, segura}] <= 0)
        Retencoes().erase({modulo, segura});
    segura = nova;
    if (nova != 0)
        ++Retencoes()[{modulo, nova}];
}
}

namespace RegistroLogicas {

void Registrar(EnModulos::Valores modulo, TFabrica fabrica)
{
    Fabricas()[modulo] = std::move(fabrica);
}

void Remover(EnModulos::Valores modulo)
{
    Fabricas().erase(modulo);
}

bool Registrado(EnModulos::Valores modulo)
{
    return Fabrica(modulo) != nullptr;
}

bool Existe(EnModulos::Valores modulo)
{
    const TFabrica* fabrica = Fabrica(modulo);
    return fabrica && fabrica->Existe && fabrica->Existe();
}

bool CriarSeAusente(EnModulos::Valores modulo)
{
    const TFabrica* fabrica = Fabrica(modulo);
    if (!fabrica || !fabrica->Criar || Existe(modulo))
        return false;
    fabrica->Criar();
    return Existe(modulo);
}

void Liberar(EnModulos::Valores modulo)
{
    // A copy: freeing may register or remove modules.
    const TFabrica* fabrica = Fabrica(modulo);
    if (!fabrica || !fabrica->Liberar || !Existe(modulo))
        return;
    const auto liberar = fabrica->Liberar;
    liberar();
}

void EntregarAJanela(EnModulos::Valores modulo, QObject* janela)
{
    JanelasDonas()[modulo] = janela;
    QObject::connect(janela, &QObject::destroyed, [modulo, janela] {
        const auto it = JanelasDonas().find(modulo);
        if (it != JanelasDonas().end() && it->second == janela)
            JanelasDonas().erase(it);
    });
}

bool DaJanela(EnModulos::Valores modulo)
{
    return JanelasDonas().count(modulo) > 0 && Existe(modulo);
}

bool RetidaPorVizinho(const QObject* janela)
{
    for (const auto& [modulo, dona] : JanelasDonas())
        if (dona == janela) {
            const auto it = Retencoes().find({modulo, Geracao(modulo)});
            return it != Retencoes().end() && it->second > 0;
        }
    return false;
}

void Limpar()
{
    Fabricas().clear();
    JanelasDonas().clear();
    Retencoes().clear();
}

TDependencias::TDependencias(std::initializer_list<EnModulos::Valores> modulos)
    : TDependencias(modulos, modulos)
{
}

TDependencias::TDependencias(std::initializer_list<EnModulos::Valores> modulos,
                             std::initializer_list<EnModulos::Valores> ordemLiberacao)
    : m_ordemLiberacao(ordemLiberacao)
{
    for (const EnModulos::Valores modulo : modulos)
        m_modulos.emplace_back(modulo, 0);
}

TDependencias::~TDependencias()
{
    // Gone without freeing (the program ending): it holds nothing any more.
    for (auto& [modulo, criada] : m_modulos)
        Segurar(modulo, criada, 0);
}

void TDependencias::Criar(std::pair<EnModulos::Valores, unsigned long long>& dependencia)
{
    auto& [modulo, criada] = dependencia;
    if (CriarSeAusente(modulo))
        Segurar(modulo, criada, Geracao(modulo));
    else if (criada != Geracao(modulo))
        Segurar(modulo, criada, 0);  // freed meanwhile, and the one there now is someone else's
    // One found already there (a query window's, say) is not held here:
    // neighbours that need each other would otherwise keep both alive.
}

void TDependencias::Criar()
{
    for (auto& dependencia : m_modulos)
        Criar(dependencia);
}

void TDependencias::Criar(EnModulos::Valores modulo)
{
    for (auto& dependencia : m_modulos)
        if (dependencia.first == modulo)
            Criar(dependencia);
}

void TDependencias::Liberar()
{
    for (const EnModulos::Valores modulo : m_ordemLiberacao) {
        for (auto& [dependencia, criada] : m_modulos) {
            if (dependencia != modulo)
                continue;
            const bool liberar = criada != 0 && criada == Geracao(modulo) && !DaJanela(modulo);
            Segurar(modulo, criada, 0);
            // One its query window holds is that window's to free.
            if (liberar)
                RegistroLogicas::Liberar(modulo);
        }
    }
}

bool TDependencias::Criou(EnModulos::Valores modulo) const
{
    for (const auto& [dependencia, criada] : m_modulos)
        if (dependencia == modulo)
            return criada != 0 && criada == Geracao(modulo);
    return false;
}

}
