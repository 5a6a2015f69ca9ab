#pragma once
// TLGRelatorioCriticasImportacaoCenso: the critics that kept data of a
// census import out of the database, and the alerts of what it replaced, as
// one printed page opened in the browser: the letterhead, the title and one
// numbered block per critic, errors and alerts numbered apart (module,
// record, census code, field, value, line, size, required, description). Above them, when the import gives them, what it said of the
// run (a reading or an import stopped short) and the count of the schools'
// lines by record code and by what became of them: stored, updated, only
// their census code written, nothing here to land on, not imported, not
// examined. Every value is escaped: it comes from the file; a description's
// reason, on a line of its own, stays on its own.
#include "ClsDocumentoImpresso.h"
#include "UntImportacaoCenso.h"

#include <QString>
#include <QStringList>

#include <optional>

class TCritica;
class TListaCriticas;

class TLGRelatorioCriticasImportacaoCenso : public TDocumentoImpresso {
public:
    // The list stays the caller's and must outlive the report.
    explicit TLGRelatorioCriticasImportacaoCenso(const TListaCriticas& criticas,
                                                 const TImportacaoCenso::TContagemLinhas* contagem = nullptr,
                                                 const QStringList& ressalvas = {});
    ~TLGRelatorioCriticasImportacaoCenso() override;

    // Writes, opens and logs the page; a failure is shown in the error box
    // and nothing is opened or logged.
    void Gerar();

protected:
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    static QString Bloco(int numero, const TCritica& critica);
    QString Contagem() const;

    const TListaCriticas& m_criticas;
    std::optional<TImportacaoCenso::TContagemLinhas> m_contagem;
    QStringList m_ressalvas;
};
