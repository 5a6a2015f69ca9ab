#pragma once
// Errors raised by the census file model. The library stands on its own (it
// is a deliverable of its own), so it carries its own small base class; the
// message travels as text and through what(), so a caller that catches
// std::exception still shows it.
#include "ExportacaoGlobal.h"

#include <QByteArray>
#include <QString>
#include <exception>

class EXPORTACAO_EXPORT ExcecaoExportacao : public std::exception {
public:
    explicit ExcecaoExportacao(const QString& Mensagem);
    ~ExcecaoExportacao() override;
    const QString& Mensagem() const;
    virtual const char* NomeClasse() const;
    const char* what() const noexcept override;

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

#define EXPORTACAO_EXCECAO(Nome)                                   \
    class EXPORTACAO_EXPORT Nome : public ExcecaoExportacao {      \
    public:                                                        \
        using ExcecaoExportacao::ExcecaoExportacao;                \
        ~Nome() override;                                          \
        const char* NomeClasse() const override;                   \
    };

// A census parser package that cannot be found or loaded.
EXPORTACAO_EXCECAO(PacoteCensoException)
// A loaded package without a usable parser ("ParserImpl" implementing IParser).
EXPORTACAO_EXCECAO(ParserIndisponivelException)
// A layout file that is missing, unreadable or not a valid layout.
EXPORTACAO_EXCECAO(LayoutCensoException)
// An index outside a list of this library.
EXPORTACAO_EXCECAO(IndiceListaException)
