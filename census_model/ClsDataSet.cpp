/*
 * Owns the top-level records of a census file and answers questions about its schools. Lookups of
 * a school go through an index from school code to record positions, built at the first lookup and
 * then checked against the record itself. Whatever changes the list of records must call
 * DescartarIndice, because the index holds positions and not pointers. Counts of child records
 * start from the school's "00" and look at its direct children. The static overloads answer for a
 * null data set with an empty or zero result.
 */
#include "ClsDataSet.h"

#include "UntTextoProprio.h"

namespace Censo {

namespace {

const QString CampoCodigoEscola = QStringLiteral("CODIGO ESCOLA INEP");
const QString CampoNome = QStringLiteral("NOME");
const QString CampoInicioAno = QStringLiteral("INICIO ANO LETIVO");

bool MesmaEscola(const TRegistro* Registro, const TEscolaCenso* Escola)
{
    // A code that does not convert reads as 0, so such a record matches only a school whose code
    // is 0.
    return Registro->CampoPorNome(CampoCodigoEscola)->GetValorInteger()
           == static_cast<qint64>(Escola->CodigoInep());
}

}

TDataSet::TDataSet(TipoDataSet Tipo, const QString& Nome)
    : m_tipo(Tipo), m_nome(TextoProprio::Copiar(Nome))
{
}

TDataSet::~TDataSet()
{
    Limpar();
}

TipoDataSet TDataSet::GetTipo() const { return m_tipo; }
QString TDataSet::GetNome() const { return m_nome; }

void TDataSet::AddRegistro(TRegistro* Registro)
{
    if (!Registro)
        return;
    m_registros.emplace_back(Registro);
    // Old positions still hold after an append, but a new "00" would be missing from an index
    // already built.
    DescartarIndice();
}

int TDataSet::ContRegistros() const { return static_cast<int>(m_registros.size()); }

TRegistro* TDataSet::GetRegistro(int Indice) const
{
    if (Indice < 0 || Indice >= ContRegistros())
        return nullptr;
    return m_registros[static_cast<size_t>(Indice)].get();
}

TRegistro* TDataSet::RegistroPorTipo(const QString& Tipo) const
{
    const QString Procurado = Tipo.trimmed();
    for (const auto& Registro : m_registros)
        if (Registro->GetTipo().trimmed() == Procurado)
            return Registro.get();
    return GetRegistroVazio();
}

// Made at the first request and then shared: each later call returns the same object, so a change
// made to it shows up for every caller. Limpar does not release it.
TRegistro* TDataSet::GetRegistroVazio() const
{
    if (!m_registroVazio)
        m_registroVazio = std::make_unique<TRegistro>(QString());
    return m_registroVazio.get();
}

void TDataSet::Limpar()
{
    m_registros.clear();
    DescartarIndice();
}

std::vector<std::unique_ptr<TRegistro>> TDataSet::RetirarRegistros()
{
    std::vector<std::unique_ptr<TRegistro>> Registros;
    // The swap moves the owning pointers, so the records keep their addresses and plain pointers
    // to them stay good while the caller keeps the list.
    Registros.swap(m_registros);
    DescartarIndice();
    return Registros;
}

QString TDataSet::GetAnoLetivo() const
{
    for (const auto& Registro : m_registros) {
        if (Registro->GetTipo().trimmed() != QLatin1String("00"))
            continue;
        const TCampo* Inicio = Registro->CampoPorNome(CampoInicioAno);
        // An empty start date passes the question on to the next "00", but the first one with any
        // text settles it. With an empty one, then one that is not a date, then one in 2024, the
        // result is empty and not 2024.
        if (Inicio->GetValorString().isEmpty())
            continue;
        const QDate Data = Inicio->GetValorData();
        // A value that is not a date gives no year rather than year 0.
        return Data.isValid() ? QString::number(Data.year()) : QString();
    }
    return QString();
}

// Nothing is merged: two "00" records of the same school give two entries, in file order.
TListaEscolasCenso TDataSet::GetListaEscolas() const
{
    TListaEscolasCenso Escolas;
    for (const auto& Registro : m_registros) {
        if (Registro->GetTipo() != QLatin1String("00"))
            continue;
        auto Escola = std::make_unique<TEscolaCenso>();
        Escola->SetCodigoInep(
            static_cast<qint32>(Registro->CampoPorNome(CampoCodigoEscola)->GetValorInteger()));
        Escola->SetNome(Registro->CampoPorNome(CampoNome)->GetValorString());
        Escolas.push_back(std::move(Escola));
    }
    return Escolas;
}

// The code narrows the search and the name decides, so of several "00" records with one code the
// first in file order with the school's exact name is returned. The data set keeps ownership.
TRegistro* TDataSet::GetRegistro00PorEscola(const TEscolaCenso* Escola) const
{
    if (!Escola)
        return nullptr;
    for (const int Posicao : PosicoesRegistro00(static_cast<qint64>(Escola->CodigoInep()))) {
        ++m_registrosExaminados;
        TRegistro* Registro = m_registros[static_cast<size_t>(Posicao)].get();
        // Checked again: a record's fields may have been edited since the
        // index was built.
        if (Registro->GetTipo().trimmed() == QLatin1String("00") && MesmaEscola(Registro, Escola)
            && Registro->CampoPorNome(CampoNome)->GetValorString() == Escola->Nome())
            return Registro;
    }
    return nullptr;
}

// With "00" records at positions 0, 3 and 5 and codes 10, 20 and 10, the index holds 10 with {0,
// 5} and 20 with {3}. The returned reference points into the index and must not be used after
// DescartarIndice.
const std::vector<int>& TDataSet::PosicoesRegistro00(qint64 CodigoInep) const
{
    if (!m_indiceValido) {
        m_indice00.clear();
        for (size_t i = 0; i < m_registros.size(); ++i) {
            const TRegistro* Registro = m_registros[i].get();
            // The building walk counts too: with 1000 records and one match per school, the first
            // lookup brings the count to 1001 and the second to 1002.
            ++m_registrosExaminados;
            if (Registro->GetTipo().trimmed() != QLatin1String("00"))
                continue;
            m_indice00[Registro->CampoPorNome(CampoCodigoEscola)->GetValorInteger()].push_back(
                static_cast<int>(i));
        }
        m_indiceValido = true;
    }
    // A static list gives an unknown code something to refer to after the return; a local one
    // would be gone by then.
    static const std::vector<int> Nenhuma;
    const auto Encontrada = m_indice00.constFind(CodigoInep);
    return Encontrada == m_indice00.cend() ? Nenhuma : Encontrada.value();
}

void TDataSet::DescartarIndice()
{
    m_indiceValido = false;
    m_indice00.clear();
}

qint64 TDataSet::RegistrosExaminados() const { return m_registrosExaminados; }

int TDataSet::ContFilhosPorEscola(const TEscolaCenso* Escola, const QString& Tipo) const
{
    // An unmarked school counts as 0 before any lookup, so it does not cause the index to be
    // built.
    if (!Escola || !Escola->Marcada())
        return 0;
    return ContFilhos(GetRegistro00PorEscola(Escola), Escola, Tipo);
}

// Repeats the null and marked tests because ContRegistros30DoRegistro00 comes here directly. Tipo
// is compared untrimmed with the child's trimmed code. For school 10, children "30", "30 " and
// "60" of code 10 and a "30" of code 20 give 2 for "30".
int TDataSet::ContFilhos(const TRegistro* Registro00, const TEscolaCenso* Escola, const QString& Tipo)
{
    if (!Registro00 || !Escola || !Escola->Marcada())
        return 0;
    int Quantidade = 0;
    for (int i = 0; i < Registro00->ContRegistros(); ++i) {
        const TRegistro* Filho = Registro00->GetRegistro(i);
        if (Filho->GetTipo().trimmed() == Tipo && MesmaEscola(Filho, Escola))
            ++Quantidade;
    }
    return Quantidade;
}

int TDataSet::ContRegistros30PorEscolaSelecionada(const TEscolaCenso* Escola) const
{
    return ContFilhosPorEscola(Escola, QStringLiteral("30"));
}

int TDataSet::ContRegistros30DoRegistro00(const TRegistro* Registro00, const TEscolaCenso* Escola)
{
    return ContFilhos(Registro00, Escola, QStringLiteral("30"));
}

int TDataSet::ContRegistros60PorEscolaSelecionada(const TEscolaCenso* Escola) const
{
    return ContFilhosPorEscola(Escola, QStringLiteral("60"));
}

QString TDataSet::GetAnoLetivo(const TDataSet* DataSet)
{
    return DataSet ? DataSet->GetAnoLetivo() : QString();
}

TListaEscolasCenso TDataSet::GetListaEscolas(const TDataSet* DataSet)
{
    return DataSet ? DataSet->GetListaEscolas() : TListaEscolasCenso();
}

TRegistro* TDataSet::GetRegistro00PorEscola(const TDataSet* DataSet, const TEscolaCenso* Escola)
{
    return DataSet ? DataSet->GetRegistro00PorEscola(Escola) : nullptr;
}

int TDataSet::ContRegistros30PorEscolaSelecionada(const TDataSet* DataSet,
                                                  const TEscolaCenso* Escola)
{
    return DataSet ? DataSet->ContRegistros30PorEscolaSelecionada(Escola) : 0;
}

int TDataSet::ContRegistros60PorEscolaSelecionada(const TDataSet* DataSet,
                                                  const TEscolaCenso* Escola)
{
    return DataSet ? DataSet->ContRegistros60PorEscolaSelecionada(Escola) : 0;
}

int TDataSet::LinhaLeituraInterrompida() const { return m_linhaLeituraInterrompida; }

void TDataSet::SetLinhaLeituraInterrompida(int Linha) { m_linhaLeituraInterrompida = Linha; }

}
