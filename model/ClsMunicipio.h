#pragma once
// TMunicipio: a municipality (TABMUNICIPIO), checked when created.
// TListaMunicipios: the municipalities of one state (a positive state code),
// of every state (0) or of none (-1: never loads), read from the database on
// first use through the list's own data access.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

#include <QStringList>
#include <memory>

class TDataAccess;

class TMunicipio : public TEntidade {
public:
    // Checks, in this order, raising Excecao with the message of the first
    // that fails: index 0 or more, code and state code above 0, name not
    // blank and at most 60 characters, area code of 2 characters or blank.
    TMunicipio(int indice, int codigo, int codigoUF, const QString& nome, const QString& ddd);
    // The empty municipality: index, code and state code -1, empty texts.
    static std::unique_ptr<TMunicipio> CreateVazio();

    QString DDD() const { return m_ddd; }
    int Codigo() const { return m_codigo; }
    int CodigoUF() const { return m_codigoUF; }
    QString Nome() const { return m_nome; }
    // Its position in its list, also its index in a combo box of the names.
    int Indice() const { return m_indice; }

private:
    TMunicipio() = default;
    QString m_ddd;
    int m_codigo = -1;
    int m_codigoUF = -1;
    QString m_nome;
    int m_indice = -1;
};

class TListaMunicipios {
public:
    explicit TListaMunicipios(int codigoUF);
    ~TListaMunicipios();
    TListaMunicipios(const TListaMunicipios&) = delete;
    TListaMunicipios& operator=(const TListaMunicipios&) = delete;

    int CodigoUF() const { return m_codigoUF; }
    bool Carregado() const { return m_carregado; }
    // Reads the municipalities ordered by name, once. A query without rows
    // leaves the list unloaded (the next request asks again). Any error, a
    // row that fails its checks included, raises Excecao "Ocorreu um erro
    // inesperado ao recuperar a lista de municípios.\rDescrição do erro: ..."
    // and leaves the list as it was: rows are checked before any is kept.
    void Carregar();
    // Loads when needed; the names in list order (owned by the list).
    const QStringList& Nomes();
    int Quantidade() const { return m_municipios.Quantidade(); }
    TMunicipio* Item(int indice) const { return m_municipios.Item(indice); }
    // Loads when needed; the first municipality of exactly that name, or the
    // empty municipality when there is none or the search fails. Never raises.
    TMunicipio* PorNome(const QString& nome);
    TMunicipio* MunicipioVazio();

private:
    int m_codigoUF;
    bool m_carregado = false;
    TListaBase<TMunicipio> m_municipios;
    QStringList m_nomes;
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TMunicipio> m_vazio;
};
