#pragma once
// "Escolas vinculadas": one link of a staff member to a school: the school,
// the post, the function and, for teachers, the role and the functional
// situation, the sector, the place of origin, the entry date and the weekly
// hours. The captions say what is required as the post and function
// change, and the role's box, closed, says what opens it; a teacher link
// that already has classes keeps its post, function, role and school.
// Nothing reaches the database here: on OK the link holds what was typed and
// its pending action, and the staff member's save writes it; on Cancel the
// link keeps what it had.
#include "ClsEscola.h"
#include "ClsServidor.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroEscolaServidor;
}
class QComboBox;
class TLGServidores;

class TUICadastroEscolaServidor : public TUICadastro {
    Q_OBJECT
public:
    // The link (a new one, with its staff code, for an inclusion) and its
    // staff member belong to the caller.
    TUICadastroEscolaServidor(TLGServidores& logica, TVinculoServidorEscola& vinculo, TServidor& servidor,
                              EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroEscolaServidor() override;

    int CodigoEscola() const { return m_codigoEscola; }
    int CodigoCargo() const { return m_codigoCargo; }
    EnFuncaoProfessor::Valores FuncaoProfessor() const { return m_funcaoProfessor; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;

private:
    void PreencherListas();
    void PreencherCampos();
    void AplicarRotulos();
    // `origem` is the box whose change is being checked.
    void CboCargoChange(QComboBox* origem);
    bool ValidarCargoFuncao(QComboBox* origem);
    void CboFuncaoProfessorChange();
    void CboSituacaoFuncionalChange();
    void MskDataIngressoExit();
    void BtnLocalizarEscolaClick();
    void BtnAdicionarCargoClick();
    void MostrarEscola(std::unique_ptr<TEscola> escola);
    bool VinculoPossuiTurmas(int codigoEscola) const;
    bool ConfirmarVinculoRepetido();

    QString Cargo() const;
    QString Funcao() const;

    std::unique_ptr<Ui::TUICadastroEscolaServidor> m_ui;
    TLGServidores& m_logica;
    TVinculoServidorEscola& m_vinculo;
    TServidor& m_servidor;
    std::unique_ptr<TEscola> m_escola;
    int m_codigoEscola = 0;
    int m_codigoCargo = 0;
    EnFuncaoProfessor::Valores m_funcaoProfessor = EnFuncaoProfessor::FuncaoNaoInformada;
    EnSituacaoFuncional::Valores m_situacao = EnSituacaoFuncional::NenhumaSituacaoFuncional;
    bool m_validandoCargo = false;
};
