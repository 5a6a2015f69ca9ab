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

void Limpar()
{
    Fabricas().clear();
    JanelasDonas().clear();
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

void TDependencias::Criar(std::pair<EnModulos::Valores, unsigned long long>& dependencia)
{
    auto& [modulo, criada] = dependencia;
    if (CriarSeAusente(modulo))
        criada = Geracao(modulo);
    else if (criada != Geracao(modulo))
        criada = 0;  // freed meanwhile, and the one there now is someone else's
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
            // One its query window took over is that window's to free.
            if (criada != 0 && criada == Geracao(modulo) && !DaJanela(modulo))
                RegistroLogicas::Liberar(modulo);
            criada = 0;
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
