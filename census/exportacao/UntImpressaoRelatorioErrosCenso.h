#pragma once
// The critics of a census export as a printed page: the totals of errors
// and alerts, then one section per module that has critics, grouped by the
// code of the entity they are about. Errors are numbered through the whole
// page, alerts on their own. Critics of a module without a section count in
// the totals only. Every critic's text is escaped: it holds what users typed.
#include "ClsDocumentoImpresso.h"
#include "EnumModulos.h"

#include <QList>

#include <memory>

class TCritica;
class TEscola;
class TListaCriticas;
class TNomesCriticasCenso;

class TImpressaoRelatorioErrosCenso : public TDocumentoImpresso {
public:
    // The school and the critics stay the caller's and must outlive the print.
    TImpressaoRelatorioErrosCenso(EnModulos::Valores modulo, const TEscola& escola, const TListaCriticas& criticas);
    ~TImpressaoRelatorioErrosCenso() override;

    QString MontarHtml() override;

protected:
    void ValidarParametros() override;

private:
    QString Cabecalho() const;
    QString Totais() const;
    QString Secao(const QString& modulo, const QString& titulo, const QString& rotuloCodigo, bool porCodigo);
    QString TabelaCriticas(const QList<const TCritica*>& criticas);
    QString Critica(const TCritica& critica);

    EnModulos::Valores m_modulo;
    const TEscola& m_escola;
    const TListaCriticas& m_criticas;
    std::unique_ptr<TListaCriticas> m_erros;
    std::unique_ptr<TListaCriticas> m_alertas;
    int m_numeroErro = 0;
    int m_numeroAlerta = 0;
    TNomesCriticasCenso* m_nomes = nullptr;  // while the page is built
};
