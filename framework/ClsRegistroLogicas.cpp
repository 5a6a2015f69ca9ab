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

// How many living neighbours hold each module's logic object as theirs to
// free: while one does, the module's query window closing leaves it alone.
std::map<EnModulos::Valores, int>& Retencoes()
{
    static std::map<EnModulos::Valores, int> retencoes;
    return retencoes;
}

// The flag "held here" changed, and the module's count with it.
void Reter(EnModulos::Valores modulo, bool& retido, bool reter)
{
    if (retido == reter)
        return;
    retido = reter;
    Retencoes()[modulo] += reter ? 1 : -1;
}

const RegistroLogicas::TFabrica* Fabrica(EnModulos::Valores modulo)
{
    const auto it = Fabricas().find(modulo);
    return it == Fabricas().end() ? nullptr : &it->second;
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
        if (dona == janela)
            return Retencoes()[modulo] > 0;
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
        m_modulos.emplace_back(modulo, false);
}

TDependencias::~TDependencias()
{
    // Gone without freeing (the program ending): it holds nothing any more.
    for (auto& [modulo, criou] : m_modulos)
        Reter(modulo, criou, false);
}

void TDependencias::Criar()
{
    for (auto& [modulo, criou] : m_modulos)
        Criar(modulo, criou);
}

void TDependencias::Criar(EnModulos::Valores modulo)
{
    for (auto& [dependencia, criou] : m_modulos)
        if (dependencia == modulo)
            Criar(modulo, criou);
}

void TDependencias::Criar(EnModulos::Valores modulo, bool& criou)
{
    // One a query window holds becomes this object's too: the window may
    // close first, and the object must outlive it while this one needs it.
    const bool agora = CriarSeAusente(modulo) || (criou && Existe(modulo)) || DaJanela(modulo);
    Reter(modulo, criou, agora);
}

void TDependencias::Liberar()
{
    for (const EnModulos::Valores modulo : m_ordemLiberacao) {
        for (auto& [dependencia, criou] : m_modulos) {
            if (dependencia != modulo)
                continue;
            const bool liberar = criou && !DaJanela(modulo);
            Reter(modulo, criou, false);
            // One its query window holds is that window's to free.
            if (liberar)
                RegistroLogicas::Liberar(modulo);
        }
    }
}

bool TDependencias::Criou(EnModulos::Valores modulo) const
{
    for (const auto& [dependencia, criou] : m_modulos)
        if (dependencia == modulo)
            return criou;
    return false;
}

}
