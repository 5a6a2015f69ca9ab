#pragma once
// The printed list of a loaded diary file: its teacher, school and course,
// one row per diary period as the import window lists them, and the number
// of rows. Every value read from the file is escaped on its way into the
// page: the file comes from outside.
#include "ClsDocumentoImpresso.h"

class TDocumentoDiario;

class TImpressaoImportacaoDiariosClasse : public TDocumentoImpresso {
public:
    explicit TImpressaoImportacaoDiariosClasse(const TDocumentoDiario& documento);

    QString MontarHtml() override;
    // The rows of the last page built.
    int Linhas() const { return m_linhas; }

protected:
    void ValidarParametros() override;

private:
    QString MontarCabecalhoHtml() const;
    QString MontarCorpo();
    QString MontarDadosArquivo() const;
    QString MontarTabelaDiarios();
    QString MontarRodape() const;

    const TDocumentoDiario& m_documento;
    int m_linhas = 0;
};
