#include "UntImportacaoCenso.h"

#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "UntLGConfiguracoes.h"

TImportacaoCenso::TImportacaoCenso() : m_criticas(std::make_unique<TListaCriticas>()) {}

TImportacaoCenso::~TImportacaoCenso() = default;

QString TImportacaoCenso::AnoLetivoImportacao()
{
    return QStringLiteral("2019");
}

TListaCriticas* TImportacaoCenso::Criticas()
{
    if (!m_criticas)
        m_criticas = std::make_unique<TListaCriticas>();
    return m_criticas.get();
}

void TImportacaoCenso::SetCriticas(std::unique_ptr<TListaCriticas> criticas)
{
    m_criticas = std::move(criticas);
}

const TImportacaoCenso::TMunicipio& TImportacaoCenso::Municipio(int codigoMunicipio)
{
    auto it = m_municipios.find(codigoMunicipio);
    if (it == m_municipios.end()) {
        TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
        it = m_municipios.insert(codigoMunicipio, {configuracoes.CodigoUFMunicipio(codigoMunicipio),
                                                   configuracoes.CEPInicial(codigoMunicipio),
                                                   configuracoes.CEPFinal(codigoMunicipio)});
    }
    return *it;
}
