// TLGHistoricos: the document models printed for record entries.
#include "UntLGHistoricos.h"

#include "ClsModeloDocumento.h"
#include "UntImpressaoDocumentoModuloHistorico.h"
#include "UntLGSeriesHistorico.h"

// Builds a copy of the model that carries its code, name, module and model, loads the entry of
// each positive code without its discipline rows, and hands both to the printed document, which
// takes ownership of them. A code that loads nothing is skipped, so the document can receive an
// empty list.
void TLGHistoricos::ImprimirDocumentoSeries(const TModeloDocumento& modelo, const QString& observacao,
                                            const QList<int>& codigosSeries)
{
    auto copia = std::make_unique<TModeloDocumento>();
    copia->SetCodigo(modelo.Codigo());
    copia->SetNomeDocumento(modelo.NomeDocumento());
    copia->SetModulo(modelo.Modulo());
    copia->SetModelo(modelo.Modelo());
    auto series = std::make_unique<TListaSeriesHistorico>();
    if (TLGSeriesHistorico* logica = TLGSeriesHistorico::Instancia())
        for (int codigo : codigosSeries)
            if (std::unique_ptr<TSerieHistorico> serie = codigo > 0 ? logica->RecuperarSerie(codigo, false) : nullptr)
                series->Adiciona(std::move(serie));
    TImpressaoDocumentoModuloHistorico documento(std::move(copia), observacao, std::move(series));
    documento.Imprimir();
}
