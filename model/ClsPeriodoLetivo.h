#pragma once
// TPeriodoLetivo: an academic period of a series (TABPERIODOSLETIVOS):
// bimesters and recovery periods, with the course's concepts marked for it
// and the state of the import of its grades from a class diary.
#include "ClsBaseEntidade.h"
#include "ClsListaConceitos.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"

#include <QString>
#include <QTime>
#include <memory>

class TPeriodoLetivo : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until saved
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoOrdem)  // 1 to 6, unique within the series
    VELKOR_CAMPO(EnTipoPeriodoLetivo::Valores, Tipo)
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(EnTipoAvaliacao::Valores, TipoAvaliacao)
    VELKOR_CAMPO(double, Media)  // passing average; 0 for concept periods
    VELKOR_CAMPO(double, Peso)   // the greatest grade; 0 for concept periods
    VELKOR_CAMPO(int, DiasLetivos)  // NORMAL periods only
    VELKOR_CAMPO(int, AulasDadas)
    VELKOR_CAMPO(int, AulasPrevistas)
    VELKOR_CAMPO(TData, DataFinal)
    VELKOR_CAMPO(TData, DataInicial)
    VELKOR_CAMPO(bool, Importado)
    VELKOR_CAMPO(int, IdImportacao)
    VELKOR_CAMPO(TData, DataImportacao)
    VELKOR_CAMPO(QTime, HoraImportacao)
    VELKOR_CAMPO(bool, Selecionado)  // chosen in a class window
public:
    TPeriodoLetivo();
    ~TPeriodoLetivo() override;

    // The concepts of the course with their mark for this period: copies the
    // period owns, or the course's own entries borrowed on inclusion.
    TListaConceitos* ListaConceitos() const { return m_conceitos.get(); }
    // Replaces the list (freeing the previous one); null leaves an empty list.
    void SetListaConceitos(std::unique_ptr<TListaConceitos> lista);
    // Refers to the course's concept entries without owning them.
    void EmprestarConceitos(const TListaConceitos& conceitosDoCurso);

    // The other period exists and has the same key.
    bool MesmoCodigo(const TPeriodoLetivo* outro) const;
    QString NomeExibicao() const;
    // "2º P" for order 2.
    QString OrdemTexto() const;
    // "dd/mm/yyyy - hh:mm" of the import; empty when there was none.
    QString DataHoraImportacaoTexto() const;

private:
    std::unique_ptr<TListaConceitos> m_conceitos;
};
