#pragma once
// TAnexoMovEstoque: a file attached to a stock movement (a row of
// TABANEXOSMOVESTOQUE).
//
// NomeAnexo is only ever a bare file name: the stored name of a saved
// attachment, or the name of the file the user chose. It later names
// temporary files and database rows, so a folder, a drive or a ".." part
// coming from a user's path or from a stored row is never kept in it.
// CaminhoArquivo holds the full path of a file the user chose, from which a
// new attachment's content is read; it is empty for a stored attachment.
#include "ClsBaseEntidade.h"

#include <QByteArray>
#include <QString>

class TAnexoMovEstoque : public TEntidade {
    VELKOR_CAMPO(int, CodigoMovEstoque)
public:
    QString NomeAnexo() const { return m_nomeAnexo; }
    // Keeps the base name of the text (see NomeBase).
    void SetNomeAnexo(const QString& nome) { m_nomeAnexo = NomeBase(nome); }

private:
    QString m_nomeAnexo;
    VELKOR_CAMPO(int, Codigo)  // 0 while not stored
public:
    // The file's content (compressed as stored); owned by the attachment.
    const QByteArray& Arquivo() const { return m_arquivo; }
    void SetArquivo(const QByteArray& conteudo) { m_arquivo = conteudo; }

private:
    QByteArray m_arquivo;
    VELKOR_CAMPO(bool, Excluido)  // removed by the user; deleted on save
public:
    QString CaminhoArquivo() const { return m_caminhoArquivo; }
    // The chosen file's path; NomeAnexo becomes its base name.
    void SetCaminhoArquivo(const QString& caminho);

    // The part of a path after its last folder separator ('/' or '\\') or
    // drive colon; the empty text for "." and "..", which name no file.
    static QString NomeBase(const QString& caminho);

private:
    QString m_caminhoArquivo;
};
