#pragma once
// The filter file (".flt"): an XML document whose root `Filtros` names, in
// `Modulo`, the grid its filters belong to, with one `Filtro` element per
// filter. A file is read only for the grid it names, and only when every
// filter names one of that grid's columns with that column's own field and
// holds a known type word, operator and logical operator; anything else is
// refused whole, with its reason.
#include "NxqGerenciadorFiltros.h"

class TGradeConsulta;

class TArquivoFiltro {
public:
    TArquivoFiltro(QString arquivo, QString modulo);

    const QString& Arquivo() const { return m_arquivo; }
    const QString& Modulo() const { return m_modulo; }
    TListaFiltros& Filtros() { return m_filtros; }
    // Why the last Ler or Gravar failed.
    const QString& Erro() const { return m_erro; }

    // Reads the filters for the grid; false with Erro() on any refusal.
    bool Ler(const TGradeConsulta& grade);
    // Writes the filters over any existing file; false with Erro() on failure.
    bool Gravar();
    // A column of the grid has that title.
    static bool ExisteColuna(const TGradeConsulta& grade, const QString& titulo);

private:
    bool Recusar(const QString& motivo);

    QString m_arquivo;
    QString m_modulo;
    TListaFiltros m_filtros;
    QString m_erro;
};
