/*
 * Builds checked states and loads them once from TABUF into a list searched by acronym. Siglas and
 * PorSigla load on demand, while Item and Quantidade show only what an earlier load left, so a
 * loading call must come before them. States and acronyms are filled from the same rows, so an
 * index means the same state in both. A load that fails while reading rows leaves both unchanged
 * and is tried again on the next call.
 */
#include "ClsUF.h"

#include "UntDataAccess.h"
#include "UntExcecoes.h"

TUF::TUF() : m_municipios(std::make_unique<TListaMunicipios>(-1)) {}

TUF::TUF(int indice, const QString& nome, const QString& sigla, int codigo)
{
    if (indice < 0)
        throw Excecao(QStringLiteral("Índice da UF inválido ou indefinido."));
    if (codigo < 1)
        throw Excecao(QStringLiteral("Código da UF inválido ou indefinido."));
    if (sigla.size() != 2)
        throw Excecao(QStringLiteral("Sigla da UF inválida ou indefinido."));
    // Blankness is tested on the trimmed name but length on the whole text, so outer spaces count
    // towards the 60.
    if (nome.trimmed().isEmpty() || nome.size() > 60)
        throw Excecao(QStringLiteral("Nome da UF inválido ou indefinido."));
    m_indice = indice;
    m_codigo = codigo;
    m_sigla = sigla;
    m_nome = nome;
    m_municipios = std::make_unique<TListaMunicipios>(codigo);
}

std::unique_ptr<TUF> TUF::CreateVazio()
{
    // std::make_unique cannot reach the private constructor, so the object is created with new
    // inside the class.
    return std::unique_ptr<TUF>(new TUF());
}

TUF::~TUF() = default;

TListaUFs::TListaUFs() : m_dados(std::make_unique<TDataAccess>()) {}

TListaUFs::~TListaUFs() = default;

void TListaUFs::Carregar()
{
    if (m_carregado)
        return;
    try {
        m_dados->CriaSQL(0);
        TComandoSQL* consulta = m_dados->SQL(0);
        m_dados->ExecutaSQL(
            QStringLiteral("SELECT TABUF.CODIGOUF, TABUF.SIGLA, TABUF.NOME FROM TABUF ORDER BY TABUF.SIGLA"), 0);
        // An empty table leaves m_carregado false, so the next call queries again.
        if (consulta->Eof())
            return;

        // Every row is checked before the list takes any of them.
        TListaBase<TUF> lidas;
        QStringList siglas;
        for (; !consulta->Eof(); consulta->Proximo()) {
            // The count is read before the row is added, so the indexes run 0, 1, 2 in the order
            // of the query.
            auto uf = std::make_unique<TUF>(lidas.Quantidade(), consulta->Campo(QStringLiteral("NOME")).toString(),
                                            consulta->Campo(QStringLiteral("SIGLA")).toString(),
                                            consulta->Campo(QStringLiteral("CODIGOUF")).toInt());
            siglas << uf->Sigla();
            lidas.Adiciona(std::move(uf));
        }
        consulta->Fechar();
        m_ufs.TrocarItens(lidas);
        m_siglas = siglas;
        m_carregado = true;
    } catch (const Excecao& e) {
        // A row refused by the TUF constructor also ends here, with the text of the failed check
        // added to the message.
        throw Excecao(QStringLiteral("Ocorreu um erro inesperado ao recuperar a lista de UFs.\rDescrição do erro: ") +
                      e.Mensagem());
    } catch (const std::exception& e) {
        throw Excecao(QStringLiteral("Ocorreu um erro inesperado ao recuperar a lista de UFs.\rDescrição do erro: ") +
                      QString::fromUtf8(e.what()));
    }
}

const QStringList& TListaUFs::Siglas()
{
    Carregar();
    return m_siglas;
}

TUF* TListaUFs::PorSigla(const QString& sigla)
{
    try {
        Carregar();
        // The comparison is case-sensitive: "sp" does not find "SP".
        if (TUF* achada = m_ufs.Primeiro([&sigla](const TUF* uf) { return uf->Sigla() == sigla; }))
            return achada;
    } catch (const std::exception&) {
        // The window clears its selection with the empty state.
    }
    return UFVazia();
}

TUF* TListaUFs::UFVazia()
{
    // Created on the first request and then kept, so every failed search gives the same pointer,
    // which the list owns.
    if (!m_vazia)
        m_vazia = TUF::CreateVazio();
    return m_vazia.get();
}
