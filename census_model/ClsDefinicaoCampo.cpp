#include "ClsDefinicaoCampo.h"

#include "UntTextoProprio.h"

TDefinicaoCampoPtr TDefinicaoCampo::Criar(const QString& Nome, TipoCampo Tipo,
                                          const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                                          bool TamanhoFixo, bool Obrigatorio)
{
    return std::make_shared<const TDefinicaoCampo>(Chave(), Nome, Tipo, CaracteresPermitidos,
                                                   TamanhoMaximo, TamanhoFixo, Obrigatorio);
}

TDefinicaoCampo::TDefinicaoCampo(Chave, const QString& Nome, TipoCampo Tipo,
                                 const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                                 bool TamanhoFixo, bool Obrigatorio)
    : m_nome(TextoProprio::Copiar(Nome)),
      m_caracteresPermitidos(TextoProprio::Copiar(CaracteresPermitidos)),
      m_tamanhoMaximo(TamanhoMaximo),
      m_tipo(Tipo),
      m_tamanhoFixo(TamanhoFixo),
      m_obrigatorio(Obrigatorio)
{
}

TDefinicaoCampo::~TDefinicaoCampo() = default;

TDefinicaoRegistroPtr TDefinicaoRegistro::Criar(const QString& Codigo,
                                                std::vector<TDefinicaoCampoPtr> Campos,
                                                const std::vector<QString>& Constantes)
{
    return std::make_shared<const TDefinicaoRegistro>(Chave(), Codigo, std::move(Campos), Constantes);
}

TDefinicaoRegistro::TDefinicaoRegistro(Chave, const QString& Codigo,
                                       std::vector<TDefinicaoCampoPtr> Campos,
                                       const std::vector<QString>& Constantes)
    : m_codigo(TextoProprio::Copiar(Codigo)), m_campos(std::move(Campos))
{
    // A column without a description would leave its fields without a name.
    for (TDefinicaoCampoPtr& Campo : m_campos)
        if (!Campo)
            Campo = TDefinicaoCampo::Criar(QString(), TipoCampo::FtString);
    m_constantes.resize(m_campos.size());
    for (size_t i = 0; i < m_campos.size() && i < Constantes.size(); ++i)
        m_constantes[i] = TextoProprio::Copiar(Constantes[i]);
    for (int i = ContCampos() - 1; i >= 0; --i) {
        // Walking backwards leaves the first column of a name in the index.
        m_indices.insert(m_campos[static_cast<size_t>(i)]->Nome(), i);
        m_indicesAparados.insert(m_campos[static_cast<size_t>(i)]->Nome().trimmed(), i);
    }
}

TDefinicaoRegistro::~TDefinicaoRegistro() = default;

int TDefinicaoRegistro::IndiceCampo(const QString& Nome) const
{
    return m_indices.value(Nome, -1);
}

int TDefinicaoRegistro::IndiceColuna(TNomeColuna Nome) const
{
    const auto Lembrado = m_indicesColunas.find(Nome.Endereco());
    if (Lembrado != m_indicesColunas.end())
        return Lembrado->second;
    const int Indice = IndiceCampo(Nome.Texto());
    m_indicesColunas.emplace(Nome.Endereco(), Indice);
    return Indice;
}

int TDefinicaoRegistro::IndiceCampoAparado(const QString& Nome) const
{
    return m_indicesAparados.value(Nome.trimmed(), -1);
}
