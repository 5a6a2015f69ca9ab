#pragma once
// The INI files of the workstation (Configuracao.ini, the column schemes)
// with the platform's INI semantics: sections and keys match without regard
// to letter case, values are trimmed and lose enclosing quotes, booleans are
// written "1"/"0" and read as "integer not 0", colours are kept in their text
// form ("clWhite", "$00BBGGRR"), the file is Windows-1252, and entries the
// program does not know are kept when the file is written again.
#include "ClsCores.h"

#include <QList>
#include <QString>
#include <QStringList>

class TArquivoIni {
public:
    // Far above any file the program writes: a larger one is not read.
    static constexpr qint64 kTamanhoMaximo = 1024 * 1024;

    // Reads the file when it exists; a missing file is an empty one. A file
    // over kTamanhoMaximo raises Excecao, whose message names it.
    explicit TArquivoIni(const QString& arquivo);

    const QString& Arquivo() const { return m_arquivo; }
    // Why the file was not read, for the user, when it is damaged (bytes
    // that are not text, a section left open, a UTF-8 file that is not
    // UTF-8); empty otherwise. A damaged file reads as an empty one.
    const QString& Danificado() const { return m_danificado; }

    QString LerTexto(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    // Decimal, "$hex" or "0xhex"; anything else (an empty value too) gives the default.
    int LerInteiro(const QString& secao, const QString& chave, int padrao) const;
    bool LerBooleano(const QString& secao, const QString& chave, bool padrao) const;
    Cores::TCor LerCor(const QString& secao, const QString& chave, Cores::TCor padrao) const;

    // A section, key or value holding a line break (or a section name with
    // "]", a key with "=") would write other entries than the one asked for:
    // it raises Excecao and nothing changes.
    void GravarTexto(const QString& secao, const QString& chave, const QString& valor);
    void GravarInteiro(const QString& secao, const QString& chave, int valor);
    void GravarBooleano(const QString& secao, const QString& chave, bool valor);
    void GravarCor(const QString& secao, const QString& chave, Cores::TCor cor);

    bool SecaoExiste(const QString& secao) const;
    bool ChaveExiste(const QString& secao, const QString& chave) const;
    QStringList Secoes() const;
    QStringList Chaves(const QString& secao) const;
    void ApagarChave(const QString& secao, const QString& chave);
    void ApagarSecao(const QString& secao);

    // Writes the whole file (Windows-1252, CR LF) in one go, creating it when
    // needed. Raises Excecao when it cannot be written; the old file is kept then.
    void Salvar() const;

private:
    struct TLinha {
        QString Chave;          // empty for a comment or a line that is not key=value
        QString Valor;
        QString Bruta;          // the line as read
        bool Original = false;  // read from the file and not changed since
    };
    struct TSecao {
        QString Nome;
        QList<TLinha> Linhas;
        bool Nova = false;      // created since the file was read
    };

    void Carregar();
    void Danificar(const QString& motivo);
    const TLinha* Localizar(const QString& secao, const QString& chave) const;
    TSecao* LocalizarSecao(const QString& secao);
    const TSecao* LocalizarSecao(const QString& secao) const;
    static QString Normalizar(const QString& nome);

    QString m_arquivo;
    QStringList m_preambulo;  // lines before the first section
    QList<TSecao> m_secoes;
    QString m_danificado;
};
