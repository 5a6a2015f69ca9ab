#pragma once
// "Refeições": the registration dialog of one meal record. Its centre is the
// grid SgrdItens, one row per day of the chosen quarter of the chosen year:
// weekends and the school calendar's non-school days are blocked (greyed, or
// in their event type's colour), every other day takes the menu served, the
// students attended, the meals served and the leftovers. A day that already
// has a saved item stays editable whatever the calendar says; blanking the
// menu of such a day deletes it on save.
//
// The grid is rebuilt from the record's days and the calendar whenever the
// year, quarter, school or calendar changes (what was typed on rows not yet
// saved is lost then), so its days always belong to the year in the field.
// The grid, its editors and keys are in …Grade.cpp.
#include "ClsCalendario.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroRefeicoes;
}
class QTableWidget;
class TEscola;
class TLGRefeicoes;
class TRefeicao;

class TUICadastroRefeicoes : public TUICadastro {
    Q_OBJECT
public:
    // The grid's columns.
    enum EnColuna {
        ColCodigo = 0,
        ColEvento = 1,
        ColDia = 2,
        ColRefeicao = 3,
        ColSolicitada = 4,
        ColServida = 5,
        ColSobraLimpa = 6,
        ColSobraSuja = 7,
        QuantidadeColunas = 8,
    };
    static constexpr int kTamanhoRefeicao = 100;
    static constexpr int kMaiorQuantidade = 99999999;
    static constexpr double kMaiorSobra = 999999.99;

    TUICadastroRefeicoes(TLGRefeicoes& logica, TRefeicao& refeicao, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroRefeicoes() override;

    // A row is blocked (no meal can be entered) when its "Evento" cell is not empty.
    bool LinhaBloqueada(int linha) const;
    // The grid read into the record's days with their pending actions.
    void LerGrade();

    // Called by the grid's editors (the cell delegate).
    // The edited text of a cell checked against its column's limit: false
    // (the message shown, the cell to be emptied) when it is above it.
    bool ValorPermitido(int coluna, const QString& texto) const;
    // Enter in a cell: the next column, or from the last column the next
    // open row (the save button after the last one).
    void AvancarComEnter();
    // The cell emptied after a refused value; the focus back on it.
    void RecusarCelula(int linha, int coluna);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;

private:
    void PrepararGrade();
    void MontarGrade();
    void LimparGrade();
    void VerificarCalendario();
    void MostrarEscola();
    void MostrarCalendario();
    void SairAno();

    void BtnLocalizarEscolaClick();
    void BtnLocalizarCalendarioClick();
    void CboTrimestreChange();

    std::unique_ptr<Ui::TUICadastroRefeicoes> m_ui;
    TLGRefeicoes& m_logica;
    TRefeicao& m_refeicao;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCalendario> m_calendario;
    QString m_ano;
    int m_trimestre = 0;  // the quarter's number 1 to 4; 0 for none
};
