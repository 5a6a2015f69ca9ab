/*
 * Builds the shared, constant descriptions of columns and of whole records, and finds a column's
 * position by name. A record keeps its columns in order, one constant per column, and two name
 * indexes, exact and trimmed, all filled in the constructor. IndiceColuna adds a hash table keyed
 * by the address of a name, which fills during lookups even though the description is const.
 */
#include "ClsDefinicaoCampo.h"

#include "UntTextoProprio.h"

TDefinicaoCampoPtr TDefinicaoCampo::Criar(const QString& Nome, TipoCampo Tipo,
                                          const QString& CaracteresPermitidos, qint32 TamanhoMaximo,
                                          bool TamanhoFixo, bool Obrigatorio)
{
    // The constructor demands a Chave, so only code able to make one can build a description;
    // make_shared still needs that constructor to be callable.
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
    // Constants match columns by position, and the list always ends as long as the columns: with 5
    // columns and 3 constants the last two stay null, and surplus constants are dropped.
    m_constantes.resize(m_campos.size());
    for (size_t i = 0; i < m_campos.size() && i < Constantes.size(); ++i)
        m_constantes[i] = TextoProprio::Copiar(Constantes[i]);
    for (int i = ContCampos() - 1; i >= 0; --i) {
        // Walking backwards leaves the first column of a name in the index.
        m_indices.insert(m_campos[static_cast<size_t>(i)]->Nome(), i);
        // The two indexes can differ: with " NOME" at 1 and "NOME" at 4, the trimmed lookup of
        // "NOME" gives 1 and the exact one gives 4.
        m_indicesAparados.insert(m_campos[static_cast<size_t>(i)]->Nome().trimmed(), i);
    }
}

TDefinicaoRegistro::~TDefinicaoRegistro() = default;

int TDefinicaoRegistro::IndiceCampo(const QString& Nome) const
{
    return m_indices.value(Nome, -1);
}

namespace {
// The slot a literal's address starts its search at: the address times the
// golden ratio's 64-bit fraction, its top bits.
size_t SlotColuna(const char* Endereco, int Bits)
{
    // With 7 bits the shift is 57 and the slot lies in 0 to 127. Bits must be above 0, since a
    // shift by 64 is undefined.
    return static_cast<size_t>((reinterpret_cast<quint64>(Endereco) * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
}
}  // namespace

// The address is the key and the text is not compared again, so an address must keep its text
// while this object lives. Equal names at two addresses take two slots with the same position.
int TDefinicaoRegistro::IndiceColuna(TNomeColuna Nome) const
{
    const char* Endereco = Nome.Endereco();
    // A null address marks a free slot in the table, so it can't be stored as a key.
    if (!Endereco)
        return IndiceCampo(QString());
    if (m_bitsColunas > 0) {
        const size_t Mascara = m_indicesColunas.size() - 1;
        // The search ends because LembrarColuna keeps at least half of the slots free.
        for (size_t i = SlotColuna(Endereco, m_bitsColunas); m_indicesColunas[i].first; i = (i + 1) & Mascara)
            if (m_indicesColunas[i].first == Endereco)
                return m_indicesColunas[i].second;
    }
    // A name that is not found is remembered as -1 too, so asking again does not repeat the text
    // lookup.
    const int Indice = IndiceCampo(Nome.Texto());
    LembrarColuna(Endereco, Indice);
    return Indice;
}

void TDefinicaoRegistro::LembrarColuna(const char* Endereco, int Indice) const
{
    // The first call makes 128 slots. The 65th address gives 130 > 128, so the table doubles to
    // 256 and the 64 old ones are placed again, since their slots depend on the bit count.
    if (2 * (m_colunasLembradas + 1) > m_indicesColunas.size()) {
        std::vector<std::pair<const char*, int>> Antigas;
        Antigas.swap(m_indicesColunas);
        m_bitsColunas = m_bitsColunas > 0 ? m_bitsColunas + 1 : 7;
        m_indicesColunas.assign(size_t(1) << m_bitsColunas, {nullptr, -1});
        // Reset before the old entries return, because each nested call counts its own entry.
        m_colunasLembradas = 0;
        for (const auto& [Antigo, Lembrado] : Antigas)
            if (Antigo)
                LembrarColuna(Antigo, Lembrado);
    }
    const size_t Mascara = m_indicesColunas.size() - 1;
    size_t i = SlotColuna(Endereco, m_bitsColunas);
    while (m_indicesColunas[i].first)
        i = (i + 1) & Mascara;
    m_indicesColunas[i] = {Endereco, Indice};
    ++m_colunasLembradas;
}

int TDefinicaoRegistro::IndiceCampoAparado(const QString& Nome) const
{
    return m_indicesAparados.value(Nome.trimmed(), -1);
}
