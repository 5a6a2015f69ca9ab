#pragma once
// TUF: a Brazilian state (TABUF), checked when created, with its
// municipalities. TListaUFs: every state, ordered by acronym, read from the
// database on first use through the list's own data access. The window that
// enters the series of a school record fills its state combo box with the
// acronyms and its municipality combo box from the chosen state.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsMunicipio.h"

#include <QStringList>
#include <memory>

class TDataAccess;

class TUF : public TEntidade {
public:
    // Checks, in this order, raising Excecao with the message of the first
    // that fails: index 0 or more, code 1 or more, acronym of exactly 2
    // characters, name not blank and at most 60 characters.
    TUF(int indice, const QString& nome, const QString& sigla, int codigo);
    // The empty state: index and code -1, a municipality list that never loads.
    static std::unique_ptr<TUF> CreateVazio();
    ~TUF() override;

    // Its position in its list, also its index in a combo box of the acronyms.
    int Indice() const { return m_indice; }
    int Codigo() const { return m_codigo; }
    QString Sigla() const { return m_sigla; }
    QString Nome() const { return m_nome; }
    TListaMunicipios* Municipios() const { return m_municipios.get(); }

private:
    TUF();
    int m_indice = -1;
    int m_codigo = -1;
    QString m_sigla;
    QString m_nome;
    std::unique_ptr<TListaMunicipios> m_municipios;
};

class TListaUFs {
public:
    TListaUFs();
    ~TListaUFs();
    TListaUFs(const TListaUFs&) = delete;
    TListaUFs& operator=(const TListaUFs&) = delete;

    bool Carregado() const { return m_carregado; }
    // Reads the states once, as TListaMunicipios::Carregar does, with the
    // message "Ocorreu um erro inesperado ao recuperar a lista de
    // UFs.\rDescrição do erro: ..." on failure.
    void Carregar();
    // Loads when needed; the acronyms in list order (owned by the list).
    const QStringList& Siglas();
    int Quantidade() const { return m_ufs.Quantidade(); }
    TUF* Item(int indice) const { return m_ufs.Item(indice); }
    // Loads when needed; the first state of exactly that acronym, or the
    // empty state when there is none or the search fails. Never raises.
    TUF* PorSigla(const QString& sigla);
    TUF* UFVazia();

private:
    bool m_carregado = false;
    TListaBase<TUF> m_ufs;
    QStringList m_siglas;
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TUF> m_vazia;
};
