/*
 * Keeps a record read from a census file as its raw line and a shared description, and makes a
 * column's TCampo when that field is first asked for. Lookups by name or literal settle on an
 * index, and the value then comes from the line or from the field already made. Fields given to
 * AddCampo follow the read columns in index order. Children, made fields and column starts live in
 * TExtras, allocated at first need. Const getters fill these in without a lock, so two threads
 * must not read one record at once.
 */
#include "ClsRegistro.h"

#include "UntTextoProprio.h"

#include <cstring>

struct TRegistro::TExtras {
    std::unique_ptr<TCampo> CampoVazio;
    std::unique_ptr<TRegistro> RegistroVazio;
    std::vector<std::unique_ptr<TRegistro>> Registros;
    // Empty, or one slot per field: the read columns first (null until
    // asked for), then the fields added.
    std::vector<std::unique_ptr<TCampo>> Campos;
    // Used when the record has no description; otherwise the description's code is the type.
    QString Tipo;
    // Empty until a column past the first few is read, then where each
    // column starts in the line.
    std::vector<int> Inicios;
};

namespace {
// Returned by reference for a record without extras, so that asking for its fields or starts
// allocates nothing.
const std::vector<std::unique_ptr<TCampo>> NenhumCampo;
const std::vector<int> NenhumInicio;
}

TRegistro::TRegistro(const QString& Tipo)
{
    Extras().Tipo = TextoProprio::Copiar(Tipo);
}

// The line is stored unsplit, its columns separated by '|'; Fatia cuts a column out when it is
// needed.
TRegistro::TRegistro(TDefinicaoRegistroPtr Definicao, QByteArray Valores)
    : m_definicao(std::move(Definicao)), m_valores(std::move(Valores))
{
}

TRegistro::~TRegistro()
{
    // The children and the fields before the description they were read by.
    m_extras.reset();
    m_definicao.reset();
}

TRegistro::TExtras& TRegistro::Extras() const
{
    if (!m_extras)
        m_extras = std::make_unique<TExtras>();
    return *m_extras;
}

const std::vector<std::unique_ptr<TCampo>>& TRegistro::CamposFeitos() const
{
    return m_extras ? m_extras->Campos : NenhumCampo;
}

const std::vector<std::unique_ptr<TRegistro>>& TRegistro::Filhos() const
{
    static const std::vector<std::unique_ptr<TRegistro>> Nenhum;
    return m_extras ? m_extras->Registros : Nenhum;
}

const std::vector<int>& TRegistro::Inicios() const
{
    return m_extras ? m_extras->Inicios : NenhumInicio;
}

QString TRegistro::GetTipo() const
{
    if (m_definicao)
        return m_definicao->Codigo();
    return m_extras ? m_extras->Tipo : QString();
}

int TRegistro::ContLidos() const { return m_definicao ? m_definicao->ContCampos() : 0; }

// Once Campos has slots it already counts the read columns, so the two sizes are not summed: 5
// read columns and 2 added fields make Campos.size() 7.
int TRegistro::ContCampos() const
{
    const auto& Campos = CamposFeitos();
    return Campos.empty() ? ContLidos() : static_cast<int>(Campos.size());
}

int TRegistro::ContRegistros() const { return static_cast<int>(Filhos().size()); }

// Takes ownership of Campo. Null is refused because the slots after the read columns are used
// without a null test.
void TRegistro::AddCampo(TCampo* Campo)
{
    if (!Campo)
        return;
    auto& Campos = Extras().Campos;
    // The read columns need their slots first, even if still null, so that an added field's index
    // starts at ContLidos(): with 5 read columns the first added field is number 5.
    if (Campos.empty())
        Campos.resize(static_cast<size_t>(ContLidos()));
    Campos.emplace_back(Campo);
}

// Takes ownership of the child; a record is refused as its own child, since it would then own
// itself.
void TRegistro::AddRegistro(TRegistro* Registro)
{
    if (Registro && Registro != this)
        Extras().Registros.emplace_back(Registro);
}

// Returns a view into m_valores, valid until the line is cleared. In "30|12||" column 1 is "12"
// and column 2 is empty but not null, while column 4 does not exist and gives a null view.
QLatin1StringView TRegistro::Fatia(int Indice) const
{
    // The first columns (the record code and the school's, the person's and
    // the class's codes) are found from the line's start without keeping
    // where every column starts: what indexes a school's lines reads only
    // those, of every line, and the starts of a million lines would cost
    // more than the lines themselves.
    constexpr int ColunasSemInicios = 8;
    if (Inicios().empty() && Indice < ColunasSemInicios) {
        const char* Texto = m_valores.constData();
        const char* Fim = Texto + m_valores.size();
        const char* Inicio = Texto;
        for (int Coluna = 0; Coluna < Indice; ++Coluna) {
            const void* Separador = std::memchr(Inicio, '|', static_cast<size_t>(Fim - Inicio));
            if (!Separador)
                return QLatin1StringView();
            Inicio = static_cast<const char*>(Separador) + 1;
        }
        const void* Separador = std::memchr(Inicio, '|', static_cast<size_t>(Fim - Inicio));
        const char* Termino = Separador ? static_cast<const char*>(Separador) : Fim;
        return QLatin1StringView(Inicio, static_cast<qsizetype>(Termino - Inicio));
    }
    if (Inicios().empty()) {
        // Byte by byte: most columns are a character or two long, shorter
        // than a call to search for the next separator.
        std::vector<int>& Novos = Extras().Inicios;
        // Position 0 goes in even for an empty line, so the list is never left empty and is not
        // built again at the next read.
        Novos.reserve(static_cast<size_t>(ContLidos()) + 1);
        Novos.push_back(0);
        const char* Texto = m_valores.constData();
        const int Tamanho = static_cast<int>(m_valores.size());
        for (int i = 0; i < Tamanho; ++i)
            if (Texto[i] == '|')
                Novos.push_back(i + 1);
    }
    const std::vector<int>& Posicoes = Inicios();
    // A line with fewer columns has none of this one.
    const size_t Coluna = static_cast<size_t>(Indice);
    if (Coluna >= Posicoes.size())
        return QLatin1StringView();
    const int Inicio = Posicoes[Coluna];
    // A column ends one character before the next start, which skips the separator. In "10|20|30"
    // the starts are 0, 3 and 6, so column 1 runs from 3 to 5, and the last column runs to the end
    // of the line.
    const int Fim = Coluna + 1 < Posicoes.size() ? Posicoes[Coluna + 1] - 1 : static_cast<int>(m_valores.size());
    return QLatin1StringView(m_valores.constData() + Inicio, Fim - Inicio);
}

// A null text means the line has no such column, an empty one that the column is there with
// nothing in it. Needs a description and an index below ContLidos().
QString TRegistro::TextoLido(int Indice) const
{
    const QString& Constante = m_definicao->Constante(Indice);
    if (!Constante.isNull())
        return Constante;
    const QLatin1StringView Texto = Fatia(Indice);
    return Texto.isNull() ? QString() : QString::fromLatin1(Texto.data(), Texto.size());
}

// True while the line is the sole source of the value. Once a field is made it is consulted
// instead, since callers hold a pointer through which it may have changed.
bool TRegistro::SoNaLinha(int Indice) const
{
    const auto& Campos = CamposFeitos();
    return Indice >= 0 && Indice < ContLidos() && m_definicao->Constante(Indice).isNull()
           && (Campos.empty() || !Campos[static_cast<size_t>(Indice)]);
}

// The field is made once and kept, so later calls return the same pointer. It belongs to the
// record and dies with LimparCampos.
TCampo* TRegistro::Campo(int Indice) const
{
    if (Indice < 0 || Indice >= ContCampos())
        return nullptr;
    auto& Campos = Extras().Campos;
    if (Campos.empty())
        Campos.resize(static_cast<size_t>(ContLidos()));
    std::unique_ptr<TCampo>& Campo = Campos[static_cast<size_t>(Indice)];
    if (!Campo)
        Campo.reset(TCampo::CriarDoTexto(m_definicao->Campo(Indice), TextoLido(Indice)));
    return Campo.get();
}

QString TRegistro::NomeCampo(int Indice) const
{
    if (Indice < 0 || Indice >= ContCampos())
        return QString();
    if (Indice < ContLidos())
        return m_definicao->Campo(Indice)->Nome();
    return CamposFeitos()[static_cast<size_t>(Indice)]->GetNome();
}

QString TRegistro::TextoCampo(int Indice) const
{
    if (Indice < 0 || Indice >= ContCampos())
        return QString();
    if (Indice < ContLidos())
        return TextoLido(Indice);
    return CamposFeitos()[static_cast<size_t>(Indice)]->GetTextoCenso();
}

// Walks the line once with a moving start instead of calling Fatia for each column, and makes no
// fields.
QStringList TRegistro::TextosCampos() const
{
    QStringList Textos;
    Textos.reserve(ContCampos());
    const int Lidos = ContLidos();
    const char* Inicio = m_valores.constData();
    const char* Fim = Inicio + m_valores.size();
    for (int i = 0; i < Lidos; ++i) {
        const void* Achado = Inicio ? std::memchr(Inicio, '|', static_cast<size_t>(Fim - Inicio)) : nullptr;
        const char* Separador = Achado ? static_cast<const char*>(Achado) : Fim;
        const QString& Constante = m_definicao->Constante(i);
        Textos.append(!Constante.isNull() ? Constante : QString::fromLatin1(Inicio, Separador - Inicio));
        // A constant column still takes up its place in the line, so the start moves past it too.
        // When the line runs out it stays at Fim: "a|b" read with four plain columns gives "a",
        // "b" and two empty texts.
        Inicio = Separador < Fim ? Separador + 1 : Fim;
    }
    const auto& Campos = CamposFeitos();
    for (size_t i = static_cast<size_t>(Lidos); i < Campos.size(); ++i)
        Textos.append(Campos[i]->GetTextoCenso());
    return Textos;
}

// Read columns win over added fields of the same name; the added ones are searched from
// ContLidos() on, where no slot is null.
int TRegistro::IndiceCampo(const QString& Nome) const
{
    const int Lido = m_definicao ? m_definicao->IndiceCampo(Nome) : -1;
    if (Lido >= 0)
        return Lido;
    const auto& Campos = CamposFeitos();
    for (size_t i = static_cast<size_t>(ContLidos()); i < Campos.size(); ++i)
        if (Campos[i]->GetNome() == Nome)
            return static_cast<int>(i);
    return -1;
}

// Ignores spaces around the names and answers an unknown name with the record's empty field,
// whereas GetCampo compares exactly and answers with null.
TCampo* TRegistro::CampoPorNome(const QString& Nome) const
{
    const int Lido = m_definicao ? m_definicao->IndiceCampoAparado(Nome) : -1;
    if (Lido >= 0)
        return Campo(Lido);
    const QString Procurado = Nome.trimmed();
    const auto& Campos = CamposFeitos();
    for (size_t i = static_cast<size_t>(ContLidos()); i < Campos.size(); ++i)
        if (Campos[i]->GetNome().trimmed() == Procurado)
            return Campos[i].get();
    return GetCampoVazio();
}

TCampo* TRegistro::GetCampo(const QString& Nome) const
{
    const int Indice = IndiceCampo(Nome);
    return Indice >= 0 ? Campo(Indice) : nullptr;
}

TCampo* TRegistro::GetCampoColuna(TNomeColuna Nome) const
{
    return Campo(IndiceColuna(Nome));
}

int TRegistro::IndiceColuna(TNomeColuna Nome) const
{
    const int Lido = m_definicao ? m_definicao->IndiceColuna(Nome) : -1;
    // Only an added field may still have the name (the description has
    // none of it): with none added, no text of the name is made.
    if (Lido >= 0 || CamposFeitos().size() <= static_cast<size_t>(ContLidos()))
        return Lido;
    return IndiceCampo(Nome.Texto());
}

// Works on the line's own characters while it can, so reading a value this way makes no field. An
// index of -1 fails both routes and gives a null text.
QString TRegistro::TextoCensoAparado(int Indice) const
{
    if (SoNaLinha(Indice))
        return TCampo::TextoCensoAparado(m_definicao->Campo(Indice), Fatia(Indice));
    const TCampo* Achado = Campo(Indice);
    return Achado ? Achado->GetTextoCenso().trimmed() : QString();
}

// Tries the line, then an integer field's own value, then the trimmed text as a number. An empty
// value, an unknown column or text such as "12a" gives 0, so the caller cannot tell these from a
// real 0.
qint64 TRegistro::InteiroCenso(int Indice) const
{
    if (SoNaLinha(Indice))
        return TCampo::InteiroCenso(m_definicao->Campo(Indice), Fatia(Indice));
    // An integer field's census text is its value in decimal, or empty.
    const TCampo* Achado = Campo(Indice);
    if (Achado && Achado->GetTipo() == TipoCampo::FtInteiro)
        return Achado->GetIsVazio() ? 0 : Achado->Valor().toLongLong();
    bool Ok = false;
    const qint64 Valor = TextoCensoAparado(Indice).toLongLong(&Ok);
    return Ok ? Valor : 0;
}

// A name that is not found becomes index -1, which the index forms turn into an empty text or 0.
QString TRegistro::TextoCensoAparado(const QString& Nome) const { return TextoCensoAparado(IndiceCampo(Nome)); }
QString TRegistro::TextoCensoAparado(TNomeColuna Nome) const { return TextoCensoAparado(IndiceColuna(Nome)); }
qint64 TRegistro::InteiroCenso(const QString& Nome) const { return InteiroCenso(IndiceCampo(Nome)); }
qint64 TRegistro::InteiroCenso(TNomeColuna Nome) const { return InteiroCenso(IndiceColuna(Nome)); }

// Stops at ContLidos(), so added fields are not counted, just the read columns that were turned
// into fields.
int TRegistro::ContCamposFeitos() const
{
    int Feitos = 0;
    const auto& Campos = CamposFeitos();
    for (size_t i = 0; i < Campos.size() && i < static_cast<size_t>(ContLidos()); ++i)
        Feitos += Campos[i] ? 1 : 0;
    return Feitos;
}

TCampo* TRegistro::GetCampoPorIndice(int Indice) const
{
    return Campo(Indice);
}

// Returns the first child of this type, comparing trimmed, or the record's empty record;
// GetRegistro and GetRegistroPorCodigoInep return null instead.
TRegistro* TRegistro::RegistroPorTipo(const QString& Tipo) const
{
    const QString Procurado = Tipo.trimmed();
    for (const auto& Registro : Filhos())
        if (Registro->GetTipo().trimmed() == Procurado)
            return Registro.get();
    return GetRegistroVazio();
}

TRegistro* TRegistro::GetRegistro(int Indice) const
{
    if (Indice < 0 || Indice >= ContRegistros())
        return nullptr;
    return Filhos()[static_cast<size_t>(Indice)].get();
}

TRegistro* TRegistro::GetRegistroPorCodigoInep(const QString& Tipo, qint64 Codigo) const
{
    for (const auto& Registro : Filhos()) {
        if (Registro->GetTipo() != Tipo)
            continue;
        // A child without this column is passed over, and the first child whose code matches is
        // taken.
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

// Hands the children over to the caller and leaves this record with none. The objects themselves
// do not move, so pointers to them stay good while the returned vector keeps them.
std::vector<std::unique_ptr<TRegistro>> TRegistro::RetirarRegistros()
{
    std::vector<std::unique_ptr<TRegistro>> Registros;
    if (m_extras)
        Registros.swap(m_extras->Registros);
    return Registros;
}

// One empty field serves the record's failed lookups, so callers share it and must not delete it.
TCampo* TRegistro::GetCampoVazio() const
{
    TExtras& Proprios = Extras();
    if (!Proprios.CampoVazio)
        Proprios.CampoVazio = std::make_unique<TCampoString>(QString(), QString(), true);
    return Proprios.CampoVazio.get();
}

// Made on demand because a record that built its empty record at construction would build another
// inside it without end. It is kept apart from the children and is not counted among them.
TRegistro* TRegistro::GetRegistroVazio() const
{
    TExtras& Proprios = Extras();
    if (!Proprios.RegistroVazio)
        Proprios.RegistroVazio = std::make_unique<TRegistro>(QString());
    return Proprios.RegistroVazio.get();
}

// The code has to be copied before the description is released, or GetTipo would lose it. The
// starts go together with the line they point into, and field pointers handed out earlier are dead
// afterwards.
void TRegistro::LimparCampos()
{
    // The code stays the record's, with or without its description.
    if (m_definicao)
        Extras().Tipo = m_definicao->Codigo();
    if (m_extras) {
        m_extras->Campos.clear();
        m_extras->Inicios.clear();
    }
    m_definicao.reset();
    m_valores.clear();
}

void TRegistro::LimparRegistros()
{
    if (m_extras)
        m_extras->Registros.clear();
}

// The record's own type survives, through LimparCampos, so the emptied record can be filled again
// under the same code.
void TRegistro::LimparTudo()
{
    LimparRegistros();
    LimparCampos();
}
