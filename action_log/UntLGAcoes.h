#pragma once
// TLGAcoes: the module "Log de ações". One instance for the whole program;
// it owns the data access whose slot 0 is the grid's data source ("ACOES",
// over VISACOES, newest line first) and shows the query window, whose
// closing frees it.
//
// The view per user is the data source's own query while it lasts (the
// count of lines per user, under the grid's filters), so the database event
// "ACOES" refreshes it as counts rather than bringing the lines back under
// the grouped layout; Desagrupar returns to the lines.
#include "ClsLogicaUnica.h"
#include "ClsOrdenacao.h"

#include <QPointer>
#include <QString>

#include <memory>

class TDataAccess;
class TUIConsultaAcoes;

class TLGAcoes : public TLogicaUnica<TLGAcoes> {
    friend class TLogicaUnica<TLGAcoes>;

public:
    // Created by Criar (TLogicaUnica); Liberar frees it with its window when
    // that is still open.
    ~TLGAcoes();

    // Creates the query window when it is not open (its data source, its
    // columns, its filters) and shows it.
    void ExibirConsulta();
    // Closes the window, whose closing frees this object; false (nothing
    // done) without a window.
    bool FecharConsulta();
    TUIConsultaAcoes* Consulta() const;
    TDataAccess* Dados() const { return m_dados.get(); }

    // The number of lines per user ("NOMEUSUARIO", "ACAO"), ordered by user,
    // counting only the lines the grid's filters let through. Raises the
    // database's error, with the lines still shown.
    void AgruparPorUsuario();
    // The lines again, in the order they had, under the same filters.
    void Desagrupar();
    bool Agrupado() const { return m_agrupado; }

    // The query of the view per user, kept apart so it can be checked.
    static const QString& ConsultaAgrupada();

private:
    // Deletes the query window still open when this object is freed.
    void FecharJanelaAoLiberar();
    TLGAcoes();
    void ConsultaFechada();

    std::unique_ptr<TDataAccess> m_dados;
    QPointer<TUIConsultaAcoes> m_consulta;
    bool m_agrupado = false;
    QString m_consultaLinhas;
    TOrdenacao m_ordemLinhas;
};
