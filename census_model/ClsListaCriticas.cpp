/*
 * Collects critics as pointers in the order they were added and answers questions about them by
 * walking that list. The longer Adicionar overloads build a TCritica and hand it to the pointer
 * overload, so additions share one null check. The filters put the same pointers into a new list
 * that owns nothing, so a critic may sit in several lists while the filtered ones never free it.
 * Removal goes through Remover, which frees the critic when the list owns it.
 */
#include "ClsListaCriticas.h"

#include "ClsEscolaCenso.h"
#include "UntExcecoesExportacao.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <vector>

TListaCriticas::TListaCriticas() : TListaCriticas(true) {}

TListaCriticas::TListaCriticas(bool PossuiOwnership) : m_possuiOwnership(PossuiOwnership) {}

// A filtered list shares its pointers with its source, so freeing them here as well would delete
// the same critics twice.
TListaCriticas::~TListaCriticas()
{
    if (m_possuiOwnership)
        qDeleteAll(m_itens);
}

void TListaCriticas::Adicionar(TCritica* Critica)
{
    // This check and the one in SetItens keep null out of m_itens, which is why the loops below
    // use its pointers without testing them.
    if (Critica)
        m_itens.append(Critica);
}

void TListaCriticas::Adicionar(EnTipoCritica Tipo, const QString& Registro, const QString& Codigo,
                               const QString& Campo, const QString& Valor, const QString& Descricao)
{
    Adicionar(new TCritica(Tipo, Registro, Codigo, Campo, Valor, Descricao));
}

void TListaCriticas::Adicionar(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                               const QString& Codigo, const QString& CodigoTurma,
                               const QString& Campo, const QString& Valor, const QString& Descricao)
{
    Adicionar(new TCritica(Tipo, Modulo, Registro, Codigo, CodigoTurma, Campo, Valor, Descricao));
}

void TListaCriticas::Adicionar(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                               const QString& Codigo, const QString& Campo, const QString& Valor,
                               const QString& NumeroLinha, const QString& TamanhoMaximo,
                               const QString& Obrigatorio, const QString& TipoDado,
                               const QString& Descricao, const QString& CodigoEscolaInep)
{
    Adicionar(new TCritica(Tipo, Modulo, Registro, Codigo, Campo, Valor, NumeroLinha,
                           TamanhoMaximo, Obrigatorio, TipoDado, Descricao, CodigoEscolaInep));
}

int TListaCriticas::GetCount() const { return static_cast<int>(m_itens.size()); }

bool TListaCriticas::PossuiOwnership() const { return m_possuiOwnership; }

TCritica* TListaCriticas::GetItens(int Indice) const
{
    if (Indice < 0 || Indice >= GetCount())
        throw IndiceListaException(
            QStringLiteral("Índice da lista de críticas fora dos limites (%1).").arg(Indice));
    return m_itens.at(Indice);
}

// The new critic does not take the old one's place: with A, B, C, SetItens(0, D) leaves B, C, D,
// so positions the caller noted after Indice move down by one.
bool TListaCriticas::SetItens(int Indice, TCritica* Critica)
{
    if (!Critica || Indice < 0 || Indice >= GetCount())
        return false;
    // Without this test an owning list would free Critica in Remover and then append the dead
    // pointer.
    if (m_itens.at(Indice) == Critica)
        return false;
    Remover(Indice);
    m_itens.append(Critica);
    return true;
}

// The index must be inside the list, which both callers check first. In an owning list, pointers
// to this critic held elsewhere, as in a filtered list, are dead afterwards.
void TListaCriticas::Remover(int Indice)
{
    TCritica* Critica = m_itens.takeAt(Indice);
    if (m_possuiOwnership)
        delete Critica;
}

TCritica* TListaCriticas::CriticaPorCodigo(const QString& Codigo) const
{
    for (TCritica* Critica : m_itens)
        if (Critica->Codigo() == Codigo)
            return Critica;
    return nullptr;
}

// Takes out the first critic with this code and stops, since Remover shifts the later positions;
// further critics of the same code stay.
bool TListaCriticas::RemoverPorCodigo(const QString& Codigo)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_itens.at(i)->Codigo() == Codigo) {
            Remover(i);
            return true;
        }
    }
    return false;
}

namespace {

// A critic without a module is listed under the general module.
bool DoModulo(const TCritica* Critica, const QString& Modulo)
{
    // An empty Modulo also finds the critics without a module, through the first comparison.
    return Critica->Modulo() == Modulo
           || (Critica->Modulo().isEmpty() && Modulo == TCritica::ModuloGeral());
}

// The caller makes Destino because the constructor of a list that owns nothing is private, out of
// reach of this free function and of make_unique.
std::unique_ptr<TListaCriticas> Filtrar(const QList<TCritica*>& Itens,
                                        const std::function<bool(const TCritica*)>& Aceita,
                                        std::unique_ptr<TListaCriticas> Destino)
{
    for (TCritica* Critica : Itens)
        if (Aceita(Critica))
            Destino->Adicionar(Critica);
    return Destino;
}

}

// Codes come out once, in order of first appearance: critics with codes 7, 3, 7 give 7, 3.
QStringList TListaCriticas::GetListaCodigosPorModulo(const QString& Modulo) const
{
    QStringList Codigos;
    for (const TCritica* Critica : m_itens)
        if (DoModulo(Critica, Modulo) && !Codigos.contains(Critica->Codigo()))
            Codigos.append(Critica->Codigo());
    return Codigos;
}

std::unique_ptr<TListaCriticas> TListaCriticas::GetItensPorTipo(EnTipoCritica Tipo) const
{
    return Filtrar(m_itens, [Tipo](const TCritica* C) { return C->Tipo() == Tipo; },
                   std::unique_ptr<TListaCriticas>(new TListaCriticas(false)));
}

std::unique_ptr<TListaCriticas> TListaCriticas::GetItensPorModulo(const QString& Modulo) const
{
    // Capturing Modulo by reference is enough, as Filtrar has finished with the lambda before this
    // method returns.
    return Filtrar(m_itens, [&Modulo](const TCritica* C) { return DoModulo(C, Modulo); },
                   std::unique_ptr<TListaCriticas>(new TListaCriticas(false)));
}

std::unique_ptr<TListaCriticas> TListaCriticas::GetItensPorCodigo(const QString& Codigo) const
{
    return Filtrar(m_itens, [&Codigo](const TCritica* C) { return C->Codigo() == Codigo; },
                   std::unique_ptr<TListaCriticas>(new TListaCriticas(false)));
}

std::unique_ptr<TListaCriticas> TListaCriticas::GetItensPorTipoeEscola(
    EnTipoCritica Tipo, const QList<TEscolaCenso*>& Escolas) const
{
    // By school in the order given, each school's critics in list order, in
    // one pass over the list however many schools: an import of thousands of
    // schools made the critics times the schools comparisons here. Each
    // chosen code gets its place, each critic of one the place, and a stable
    // sort by place keeps the list's order within a school.
    QHash<QString, int> Lugares;
    Lugares.reserve(Escolas.size());
    for (const TEscolaCenso* Escola : Escolas) {
        // The output loop below must skip the same schools as this one: for a code without a
        // place, Lugares.value would return 0, which is the first school's place.
        if (!Escola || Escola->CodigoInep() == 0)
            continue;
        // Codes are compared as text, so a critic matches when its school code is written as this
        // plain decimal number.
        const QString Codigo = QString::number(Escola->CodigoInep());
        // The place is the count of codes already held, so schools 20, 10, 20 give place 0 to code
        // 20 and place 1 to code 10.
        if (!Lugares.contains(Codigo))
            Lugares.insert(Codigo, static_cast<int>(Lugares.size()));
    }
    std::vector<std::pair<int, TCritica*>> Achadas;
    for (TCritica* Critica : m_itens) {
        if (Critica->Tipo() != Tipo)
            continue;
        const auto Lugar = Lugares.constFind(Critica->CodigoEscolaInep());
        if (Lugar != Lugares.cend())
            Achadas.emplace_back(Lugar.value(), Critica);
    }
    // With those places, critics A (school 10), B and C (school 20) are found as 1A, 0B, 0C and
    // sorted to 0B, 0C, 1A. The schools 20, 10, 20 then list B, C, A, B, C.
    std::stable_sort(Achadas.begin(), Achadas.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    std::unique_ptr<TListaCriticas> Resultado(new TListaCriticas(false));
    // A school chosen twice lists its critics twice, as it always did.
    for (const TEscolaCenso* Escola : Escolas) {
        if (!Escola || Escola->CodigoInep() == 0)
            continue;
        const int Lugar = Lugares.value(QString::number(Escola->CodigoInep()));
        // The binary search relies on the sort above and lands on the school's first critic, or
        // where it would be when the school has none; the loop then ends at once.
        auto Critica = std::lower_bound(Achadas.begin(), Achadas.end(), Lugar,
                                        [](const auto& Achada, int L) { return Achada.first < L; });
        for (; Critica != Achadas.end() && Critica->first == Lugar; ++Critica)
            Resultado->Adicionar(Critica->second);
    }
    return Resultado;
}

bool TListaCriticas::PossuiTipo(EnTipoCritica Tipo) const
{
    for (const TCritica* Critica : m_itens)
        if (Critica->Tipo() == Tipo)
            return true;
    return false;
}

// Changes the critics in place, so filtered lists holding them see the new module and code too.
// The result is true even when no critic had a prefix.
bool TListaCriticas::AjustarModulosRegistro30()
{
    for (TCritica* Critica : m_itens) {
        const QString Codigo = Critica->Codigo();
        const QString Prefixo = Codigo.left(3);
        if (Prefixo == QLatin1String("ALU")) {
            Critica->SetModulo(QStringLiteral("Alunos"));
            Critica->SetCodigo(Codigo.mid(3));
        } else if (Prefixo == QLatin1String("PRO")) {
            // Three letters are compared but four are dropped, as the prefix is "PROF": "PROF12"
            // becomes "12", while "ALU45" above loses three and becomes "45".
            Critica->SetModulo(QStringLiteral("Servidores"));
            Critica->SetCodigo(Codigo.mid(4));
        }
    }
    return true;
}
