// TGravacaoItensEscola: the links of a school's import in one statement.
#include "UntGravacaoItensEscola.h"

#include "ClsEscola.h"
#include "ClsVinculosEscola.h"

using namespace VinculosEscola;

TGravacaoItensEscola::TGravacaoItensEscola(TLGEscolas& escolas, int codigoEscola, bool escolaNova)
    : m_escolas(escolas), m_codigoEscola(codigoEscola), m_escolaNova(escolaNova)
{
}

std::optional<bool> TGravacaoItensEscola::Lembrar(EnFamilia familia, int codigo)
{
    for (TTentativa& t : m_tentativas)
        if (!t.Usada && t.Familia == familia && t.Codigo == codigo) {
            t.Usada = true;
            return t.Gravado;
        }
    return std::nullopt;
}

bool TGravacaoItensEscola::Gravar(EnFamilia familia, const TItemVinculoEscola& item)
{
    if (m_segundaRodada) {
        if (const auto gravado = Lembrar(familia, item.Codigo()))
            return *gravado;
        return m_escolas.PersistirItem(familia, m_codigoEscola, item);
    }
    TLGEscolas::TItemEmLote pendente{familia, item.Codigo(), item.Quantidade(), {}};
    if (const auto* lingua = dynamic_cast<const TLinguaEnsinoEscola*>(&item))
        pendente.LinguasIndigenas = {lingua->CodigoLinguaIndigena1(), lingua->CodigoLinguaIndigena2(),
                                     lingua->CodigoLinguaIndigena3()};
    m_pendentes.push_back(pendente);
    return true;
}

bool TGravacaoItensEscola::Gravar(EnFamilia familia, int codigoItem)
{
    TItemVinculoEscola item;
    item.SetCodigo(codigoItem);
    return Gravar(familia, item);
}

bool TGravacaoItensEscola::Excluir(EnFamilia familia, int codigoItem)
{
    if (m_segundaRodada)
        return m_escolas.ExcluirItem(familia, m_codigoEscola, codigoItem);
    m_exclusaoPendente = true;
    return true;
}

bool TGravacaoItensEscola::Compartilhada(int codigoEscolaCompartilhada, int ordem)
{
    if (m_segundaRodada)
        if (const auto gravada = Lembrar(EscolasCompartilhadas, ordem))
            return *gravada;
    const bool gravada = m_escolas.PersistirEscolaCompartilhada(m_codigoEscola, codigoEscolaCompartilhada, ordem);
    if (!m_segundaRodada)
        m_tentativas.push_back({EscolasCompartilhadas, ordem, gravada, false});
    return gravada;
}

bool TGravacaoItensEscola::Concluir()
{
    if (m_segundaRodada)
        return true;
    std::optional<std::vector<bool>> gravados;
    try {
        gravados = m_escolas.PersistirItens(m_codigoEscola, m_pendentes, m_escolaNova);
    } catch (const std::exception&) {
        // A lost connection: the second run meets it item by item, as the
        // sub-tables always have.
        gravados.reset();
    }
    bool todos = gravados.has_value();
    if (gravados)
        for (size_t i = 0; i < m_pendentes.size(); ++i) {
            m_tentativas.push_back({m_pendentes[i].Familia, m_pendentes[i].Codigo, (*gravados)[i], false});
            todos = todos && (*gravados)[i];
        }
    m_pendentes.clear();
    if (todos && !m_exclusaoPendente)
        return true;
    m_segundaRodada = true;
    return false;
}
