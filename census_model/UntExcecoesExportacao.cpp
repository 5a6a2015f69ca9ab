/*
 * Keeps two forms of each message, a QString for the program and UTF-8 bytes for what(), both
 * built in the constructor so that reading them later allocates nothing.
 */
#include "UntExcecoesExportacao.h"

#include "UntTextoProprio.h"

ExcecaoExportacao::ExcecaoExportacao(const QString& Mensagem)
    : m_mensagem(TextoProprio::Copiar(Mensagem)), m_utf8(Mensagem.toUtf8())
{
}

ExcecaoExportacao::~ExcecaoExportacao() = default;

const QString& ExcecaoExportacao::Mensagem() const { return m_mensagem; }

const char* ExcecaoExportacao::NomeClasse() const { return "ExcecaoExportacao"; }

// The pointer belongs to m_utf8, so it is valid only while this exception object lives.
const char* ExcecaoExportacao::what() const noexcept { return m_utf8.constData(); }

#define EXPORTACAO_EXCECAO_IMPL(Nome)                          \
    Nome::~Nome() = default;                                   \
    const char* Nome::NomeClasse() const { return #Nome; }

EXPORTACAO_EXCECAO_IMPL(PacoteCensoException)
EXPORTACAO_EXCECAO_IMPL(ParserIndisponivelException)
EXPORTACAO_EXCECAO_IMPL(LayoutCensoException)
EXPORTACAO_EXCECAO_IMPL(IndiceListaException)
