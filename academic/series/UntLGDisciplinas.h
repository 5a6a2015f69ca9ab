#pragma once
// The logic of the disciplines of a series (TABDISCIPLINA) with their items
// (TABSUBDISCIPLINA) and teaching plan (TABITENSPLANOENSINO): loading,
// saving, deleting, the discipline and item dialogs and the choice lists
// those dialogs offer.
//
// One instance per process (TLogicaUnica), as TLGSeries; it creates no
// other logic object. Every value goes to the database as a query
// parameter; a failing lookup gives 0, an empty list or false.
#include "ClsDisciplina.h"
#include "ClsLogicaUnica.h"
#include "ClsSerie.h"
#include "EnumAcao.h"

#include <QStringList>

#include <memory>

class QWidget;
class TDataAccess;

class TLGDisciplinas : public TLogicaUnica<TLGDisciplinas> {
    friend class TLogicaUnica<TLGDisciplinas>;

public:
    ~TLGDisciplinas();

    // The discipline dialog inside "DISCIPLINAS". The discipline (not owned)
    // is edited in place; for an inclusion the call makes the new
    // discipline, which joins the series' list on OK (and, unless the windows
    // close after a save, a further inclusion follows).
    bool AbrirCadastro(EnAcao::Valores acao, TSerie& serie, TDisciplina* disciplina, QWidget* pai = nullptr);
    // The item dialog; the item is kept in memory and saved with its
    // discipline. For an inclusion the call makes the new item, appended to
    // the discipline's items on OK.
    bool AbrirCadastroItem(EnAcao::Valores acao, TDisciplina& disciplina, TSubDisciplina* item,
                           QWidget* pai = nullptr);

    // A new discipline owned by the caller with its items and plan; null when
    // it does not exist.
    std::unique_ptr<TDisciplina> RecuperarDisciplina(int codigo);
    // Saves the discipline, its items and teaching plan and the log line as
    // one unit. Any failure (an item the database refuses to delete
    // included) undoes all of it, leaves the discipline and its items with the
    // keys they had, and gives false.
    bool PersistirDisciplina(EnAcao::Valores acao, const TSerie& serie, TDisciplina& disciplina);
    // Deletes the discipline; one in use gives the warning "Não foi possível
    // excluir a disciplina selecionada ..."; false, nothing changed, on any
    // failure.
    bool ExcluirDisciplina(const TDisciplina& disciplina, const TSerie& serie);

    std::unique_ptr<TListaSubDisciplinas> RecuperarSubDisciplinas(int codigoDisciplina);
    bool PersistirSubDisciplinas(TDisciplina& disciplina);
    // A refusal by the database (the item is in use) warns naming the item,
    // which comes back into the list, and gives false.
    bool ExcluirSubDisciplina(TListaSubDisciplinas& lista, TSubDisciplina& item);
    std::unique_ptr<TPlanoEnsino> RecuperarPlanoEnsino(int codigoDisciplina);
    bool PersistirPlanoEnsino(TDisciplina& disciplina);
    bool ExcluirItemPlanoEnsino(const TItemPlanoEnsino& item);

    QStringList ListarNomesDisciplinas();
    QStringList ListarAreasDisciplinares(int codigoSerieEtapa);
    QStringList ListarNomesSubDisciplinas();
    QStringList ListarGruposSubDisciplinas();
    QStringList ListarGruposPlanoEnsino();
    int CodigoAreaDisciplinarPorNome(const QString& nome);
    bool DisciplinaTemNotas(int codigoDisciplina);

private:
    TLGDisciplinas();

    std::unique_ptr<TDataAccess> m_dados;
};
