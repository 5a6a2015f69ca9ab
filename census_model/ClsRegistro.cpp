#include "ClsRegistro.h"

#include "UntTextoProprio.h"

TRegistro::TRegistro(const QString& Tipo) : m_tipo(TextoProprio::Copiar(Tipo)) {}

TRegistro::~TRegistro()
{
    LimparTudo();
}

QString TRegistro::GetTipo() const { return m_tipo; }
int TRegistro::ContCampos() const { return static_cast<int>(m_campos.size()); }
int TRegistro::ContRegistros() const { return static_cast<int>(m_registros.size()); }

void TRegistro::AddCampo(TCampo* Campo)
{
    if (Campo)
        m_campos.emplace_back(Campo);
}

void TRegistro::AddRegistro(TRegistro* Registro)
{
    if (Registro && Registro != this)
        m_registros.emplace_back(Registro);
}

TCampo* TRegistro::CampoPorNome(const QString& Nome) const
{
    const QString Procurado = Nome.trimmed();
    for (const auto& Campo : m_campos)
        if (Campo->GetNome().trimmed() == Procurado)
            return Campo.get();
    return GetCampoVazio();
}

TCampo* TRegistro::GetCampo(const QString& Nome) const
{
    for (const auto& Campo : m_campos)
        if (Campo->GetNome() == Nome)
            return Campo.get();
    return nullptr;
}

TCampo* TRegistro::GetCampoPorIndice(int Indice) const
{
    if (Indice < 0 || Indice >= ContCampos())
        return nullptr;
    return m_campos[static_cast<size_t>(Indice)].get();
}

TRegistro* TRegistro::RegistroPorTipo(const QString& Tipo) const
{
    const QString Procurado = Tipo.trimmed();
    for (const auto& Registro : m_registros)
        if (Registro->GetTipo().trimmed() == Procurado)
            return Registro.get();
    return GetRegistroVazio();
}

TRegistro* TRegistro::GetRegistro(int Indice) const
{
    if (Indice < 0 || Indice >= ContRegistros())
        return nullptr;
    return m_registros[static_cast<size_t>(Indice)].get();
}

TRegistro* TRegistro::GetRegistroPorCodigoInep(const QString& Tipo, qint64 Codigo) const
{
    for (const auto& Registro : m_registros) {
        if (Registro->GetTipo() != Tipo)
            continue;
        const TCampo* Campo = Registro->GetCampo(QStringLiteral("CODIGO INEP"));
        if (Campo && Campo->GetValorInteger() == Codigo)
            return Registro.get();
    }
    return nullptr;
}

TRegistro* TRegistro::GetRegistroPorCodigoInep(const TRegistro* Registro, const QString& Tipo,
                                               qint64 Codigo)
{
    return Registro ? Registro->GetRegistroPorCodigoInep(Tipo, Codigo) : nullptr;
}

TCampo* TRegistro::GetCampoVazio() const
{
    if (!m_campoVazio)
        m_campoVazio = std::make_unique<TCampoString>(QString(), QString(), true);
    return m_campoVazio.get();
}

TRegistro* TRegistro::GetRegistroVazio() const
{
    if (!m_registroVazio)
        m_registroVazio = std::make_unique<TRegistro>(QString());
    return m_registroVazio.get();
}

void TRegistro::LimparCampos()
{
    m_campos.clear();
}

void TRegistro::LimparRegistros()
{
    m_registros.clear();
}

void TRegistro::LimparTudo()
{
    LimparRegistros();
    LimparCampos();
}
