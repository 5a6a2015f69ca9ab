#include "UntImportacaoCenso.h"

#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"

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
