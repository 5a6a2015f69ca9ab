#pragma once
// TGravacaoItensEscola: the census items one school's import links, sent to
// the database in one statement. The school's sub-tables run first as if
// every link went through (the links wait, and so do their critics); then
// the waiting links go in one statement. When all of them went through and
// nothing had to be unlinked, that run stands. Otherwise the sub-tables run
// again, answering each link already tried with its real outcome and doing
// everything else at once, so critics and counts come out exactly as if
// each link had been sent alone.
#include "UntLGEscolas.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TItemVinculoEscola;

class TGravacaoItensEscola {
public:
    // `escolaNova`: the school was inserted by this run, so it has no links
    // and they go in by the cheaper statement (TLGEscolas::PersistirItens).
    TGravacaoItensEscola(TLGEscolas& escolas, int codigoEscola, bool escolaNova = false);

    // Links an item (PersistirItem). True at first (it waits); on the
    // second run, whether it went through.
    bool Gravar(VinculosEscola::EnFamilia familia, const TItemVinculoEscola& item);
    bool Gravar(VinculosEscola::EnFamilia familia, int codigoItem);
    // Unlinks an item (ExcluirItem): never on the first run, whose results
    // it discards; at once on the second.
    bool Excluir(VinculosEscola::EnFamilia familia, int codigoItem);
    // A shared-building slot (PersistirEscolaCompartilhada), written at once
    // and answered from memory on the second run.
    bool Compartilhada(int codigoEscolaCompartilhada, int ordem);

    // Sends what waits. True: the run stands (its waiting critics can be
    // recorded). False: run the sub-tables again (the second run, which
    // always stands).
    bool Concluir();

private:
    struct TTentativa {
        VinculosEscola::EnFamilia Familia;
        int Codigo;
        bool Gravado;
        bool Usada;
    };
    // The outcome of the first try of that item, once per request.
    std::optional<bool> Lembrar(VinculosEscola::EnFamilia familia, int codigo);

    TLGEscolas& m_escolas;
    int m_codigoEscola;
    bool m_escolaNova;
    bool m_segundaRodada = false;
    bool m_exclusaoPendente = false;
    std::vector<TLGEscolas::TItemEmLote> m_pendentes;
    std::vector<TTentativa> m_tentativas;
};

// Critics that wait for the run to stand.
class TCriticasAdiadas {
public:
    void Adicionar(std::function<void()> critica) { m_criticas.push_back(std::move(critica)); }
    void Registrar()
    {
        for (const auto& critica : m_criticas)
            critica();
    }

private:
    std::vector<std::function<void()>> m_criticas;
};
