#pragma once
// A document model of the module "HISTÓRICOS" printed for series entries of
// school records: one filled copy of the model per entry, in list order,
// each followed by a line break (page breaks belong to the model text). The
// printed-document base writes the page, opens it and logs "IMPRESSÃO DO
// MODELO DE DOCUMENTO <name>".
#include "ClsDocumentoImpresso.h"
#include "ClsModeloDocumento.h"
#include "ClsSerieHistorico.h"

#include <functional>
#include <memory>

class TAluno;
class TEscola;
class THistorico;

class TImpressaoDocumentoModuloHistorico : public TDocumentoImpresso {
public:
    // Where each copy's record, student, school and result text come from
    // (the record logic and the course logic by default).
    struct TFonte {
        std::function<std::unique_ptr<THistorico>(int codigo)> Historico;
        std::function<std::unique_ptr<TAluno>(qint64 codigo)> Aluno;
        std::function<std::unique_ptr<TEscola>(int codigo)> Escola;
        std::function<QString(int codigoCurso, const QString& resultado)> TextoResultado;
    };
    static TFonte FontePadrao();

    // Owns the model and the entries.
    TImpressaoDocumentoModuloHistorico(std::unique_ptr<TModeloDocumento> modelo, const QString& observacao,
                                       std::unique_ptr<TListaSeriesHistorico> series, TFonte fonte = FontePadrao());
    ~TImpressaoDocumentoModuloHistorico() override;

    // The model filled for one entry. Without the school its placeholders
    // stay; without the student or the record, those of the student and of
    // the entry stay.
    QString PreencherModelo(const TSerieHistorico& serie, const THistorico* historico, const TAluno* aluno,
                            const TEscola* escola) const;

protected:
    // Refuses a missing or empty model (DocumentoSemModeloException).
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    std::unique_ptr<TModeloDocumento> m_modelo;
    QString m_observacao;
    std::unique_ptr<TListaSeriesHistorico> m_series;
    TFonte m_fonte;
};
