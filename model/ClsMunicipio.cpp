/*
 * Checks municipalities as they are created and loads a state's list from the database on first
 * use. Nomes and PorNome trigger the load, while Quantidade and Item show only what is already
 * there. Rows and names are gathered in local lists and put in place together at the end, so a
 * failed load leaves the earlier state untouched.
 */
#include "ClsMunicipio.h"

#include "UntDataAccess.h"
#include "UntExcecoes.h"

TMunicipio::TMunicipio(int indice, int codigo, int codigoUF, const QString& nome, const QString& ddd)
{
    if (indice < 0)
        throw Excecao(QStringLiteral("Índice do município inválido ou indefinido."));
    if (codigo <= 0)
        throw Excecao(QStringLiteral("Código do município inválido ou indefinido."));
    if (codigoUF <= 0)
        throw Excecao(QStringLiteral("Código da UF do município inválido ou indefinido."));
    if (nome.trimmed().isEmpty() || nome.size() > 60)
        throw Excecao(QStringLiteral("Nome do município inválido ou indefinido."));
    // Blank text of any length passes, as the area code is optional; "11" passes and "011" raises.
    if (ddd.size() != 2 && !ddd.trimmed().isEmpty())
        throw Excecao(QStringLiteral("DDD do município inválido ou indefinido."));
    m_indice = indice;
    m_codigo = codigo;
    m_codigoUF = codigoUF;
    m_nome = nome;
    m_ddd = ddd;
}

std::unique_ptr<TMunicipio> TMunicipio::CreateVazio()
{
    return std::unique_ptr<TMunicipio>(new TMunicipio());
}

TListaMunicipios::TListaMunicipios(int codigoUF)
    : m_codigoUF(codigoUF), m_dados(std::make_unique<TDataAccess>())
{
}

TListaMunicipios::~TListaMunicipios() = default;

void TListaMunicipios::Carregar()
{
    // A negative state code returns before any query, and a finished load is not repeated.
    if (m_carregado || m_codigoUF < 0)
        return;
    try {
        QString sql = QStringLiteral(
            "SELECT TABMUNICIPIO.CODIGOMUNICIPIO, TABMUNICIPIO.CODIGOUF, TABMUNICIPIO.NOME, TABMUNICIPIO.DDD "
            "FROM TABMUNICIPIO ");
        m_dados->CriaSQL(0);
        TComandoSQL* consulta = m_dados->SQL(0);
        // State code 0 adds no filter and so reads every state. The value travels as a parameter
        // and is set before the query runs.
        if (m_codigoUF > 0) {
            sql += QStringLiteral(" WHERE TABMUNICIPIO.CODIGOUF = :CODIGOUF ");
            consulta->SetParametro(QStringLiteral("CODIGOUF"), m_codigoUF);
        }
        sql += QStringLiteral("ORDER BY TABMUNICIPIO.NOME");
        m_dados->ExecutaSQL(sql, 0);
        if (consulta->Eof())
            return;

        // Every row is checked before the list takes any of them.
        TListaBase<TMunicipio> lidos;
        QStringList nomes;
        for (; !consulta->Eof(); consulta->Proximo()) {
            // The count before the append is the new item's position: the first row gets 0, the
            // second 1. The names are added in the same order, so Indice also fits the name list.
            auto municipio = std::make_unique<TMunicipio>(
                lidos.Quantidade(), consulta->Campo(QStringLiteral("CODIGOMUNICIPIO")).toInt(),
                consulta->Campo(QStringLiteral("CODIGOUF")).toInt(), consulta->Campo(QStringLiteral("NOME")).toString(),
                consulta->Campo(QStringLiteral("DDD")).toString());
            nomes << municipio->Nome();
            lidos.Adiciona(std::move(municipio));
        }
        consulta->Fechar();
        m_municipios.TrocarItens(lidos);
        m_nomes = nomes;
        // Set last, so that an error in any row leaves the list unloaded and the next request
        // tries again.
        m_carregado = true;
    } catch (const Excecao& e) {
        throw Excecao(QStringLiteral("Ocorreu um erro inesperado ao recuperar a lista de municípios.\rDescrição do erro: ") +
                      e.Mensagem());
    } catch (const std::exception& e) {
        throw Excecao(QStringLiteral("Ocorreu um erro inesperado ao recuperar a lista de municípios.\rDescrição do erro: ") +
                      QString::fromUtf8(e.what()));
    }
}

const QStringList& TListaMunicipios::Nomes()
{
    Carregar();
    return m_nomes;
}

// A failed load and an unknown name both end in the empty municipality, so the caller cannot tell
// them apart but never receives null. Carregar, called directly, does raise.
TMunicipio* TListaMunicipios::PorNome(const QString& nome)
{
    try {
        Carregar();
        if (TMunicipio* achado = m_municipios.Primeiro([&nome](const TMunicipio* m) { return m->Nome() == nome; }))
            return achado;
    } catch (const std::exception&) {
        // The window clears its selection with the empty municipality.
    }
    return MunicipioVazio();
}

TMunicipio* TListaMunicipios::MunicipioVazio()
{
    // Created once and kept by the list, so repeated misses return the same object, which the
    // caller must not delete.
    if (!m_vazio)
        m_vazio = TMunicipio::CreateVazio();
    return m_vazio.get();
}
