#pragma once
// "Ficha do Servidor": everything the system holds about one staff member on
// one page, section by section as the user chose them (personal data, birth
// data, address, documents, additional information, school links, census
// data). Written, opened and logged ("IMPRESSÃO DA FICHA DO SERVIDOR N° n")
// through the printed-document base like every other document; every value
// escaped. The web password, or its hash, is never printed.
#include "ClsDocumentoImpresso.h"

#include <memory>

class TServidor;

struct TSecoesFicha {
    bool DadosServidor = true;
    bool DadosNaturalidade = true;
    bool DadosEndereco = true;
    bool Documentos = false;
    bool InformacoesAdicionais = false;
    bool EscolasVinculadas = false;
    bool CensoEscolar = false;
};

class TImpressaoFichaServidor : public TDocumentoImpresso {
public:
    // The staff member as read with its lists; the document owns it.
    TImpressaoFichaServidor(std::unique_ptr<TServidor> servidor, const TSecoesFicha& secoes);
    ~TImpressaoFichaServidor() override;

protected:
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    QString DadosServidor() const;
    QString DadosNaturalidade() const;
    QString DadosEndereco() const;
    QString Documentos() const;
    QString InformacoesAdicionais() const;
    QString EscolasVinculadas() const;
    QString CensoEscolar() const;
    QString CursosSuperiores() const;

    std::unique_ptr<TServidor> m_servidor;
    TSecoesFicha m_secoes;
};
