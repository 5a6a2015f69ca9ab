/*
 * Reduces a chosen path to the bare name kept for the attachment.
 */
#include "ClsAnexoMovEstoque.h"

void TAnexoMovEstoque::SetCaminhoArquivo(const QString& caminho)
{
    m_caminhoArquivo = caminho;
    m_nomeAnexo = NomeBase(caminho);
}

// Each separator moves the start past itself: "C:\a\b.pdf" moves it to 2, 3, then 5, giving
// "b.pdf". A path ending in a separator gives an empty name.
QString TAnexoMovEstoque::NomeBase(const QString& caminho)
{
    int inicio = 0;
    for (int i = 0; i < caminho.size(); ++i) {
        const QChar c = caminho.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            inicio = i + 1;
    }
    const QString nome = caminho.mid(inicio);
    if (nome.trimmed() == QLatin1String(".") || nome.trimmed() == QLatin1String(".."))
        return QString();
    return nome;
}
