#pragma once
// " Turmas": the class query window. Every class of the three kinds over the
// data source "TURMAS" (refreshed by the database event of that name), in
// the views "PADRÃO", "DISCIPLINA X PROFESSOR" and "CENSO INICIAL", with the
// class-type or census legend, the school box, the inclusion of each kind,
// and the tools of the module: grades, relocation, diary import, the closing
// of a class's academic period and its cancellation, the year-end closing of
// the complementary and AEE classes, export. Every action asks the class
// logic; the tools need the module's "Ferramentas" and their own permission
// of the tools module.
#include "EnumAcao.h"
#include "EnumTipoTurma.h"
#include "NxqUIConsulta.h"

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class TLGTurmas;

class TUIConsultaTurmas : public TUIConsulta {
    Q_OBJECT
public:
    explicit TUIConsultaTurmas(TLGTurmas& logica, QWidget* pai = nullptr);
    ~TUIConsultaTurmas() override;

    // After a change: the school box again, the grid with every filter.
    void Atualizar();

protected:
    void ActIncluirExecute() override;
    void ActAlterarExecute() override;
    void ActVisualizarExecute() override;
    void ActExcluirExecute() override;

private:
    QAction* NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho = {});
    void Ligar(QAction* acao, const QString& operacao, bool exigeLinhas, void (TUIConsultaTurmas::*slot)());
    void HabilitarAcoes();
    // The legend, the tools and the school box the current view shows.
    void AjustarVisao();
    void PreencherEscolas();
    void CboEscolasSelect();
    // The one filter of the field (replaced; none for an empty value).
    void Filtrar(const QString& campo, const QString& valor);
    void FiltrarTipo(const QString& tipo);
    void FiltrarCenso(const QString& enviada);

    EnTipoTurma::Valores TipoLinha() const;
    int CodigoLinha() const;
    QString NomeLinha() const;
    void Cadastrar(EnAcao::Valores acao);

    void ActTurmaComplementarExecute();
    void ActTurmaAEEExecute();
    void ActLancarNotasExecute();
    void ActRemanejarAlunosExecute();
    void ActImportacaoDiarioExecute();
    void ActFinalizarExecute();
    void ActCancelarFinalizacaoExecute();
    // The year-end closing of every complementary (or AEE) class.
    void FinalizarTodas(bool aee);

    TLGTurmas& m_logica;
    QLabel* m_lblEscola;
    QComboBox* m_cboEscolas;
    QAction* m_separadorDiario = nullptr;
};
