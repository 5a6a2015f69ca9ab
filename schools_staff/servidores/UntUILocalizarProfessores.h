#pragma once
// "Localizar": the modal dialog in which the user picks a teacher's school
// link for a class, from the links of the search's base condition whose
// name or role contains the typed text. It can open the staff registration
// of the row for alteration or viewing. An empty list says which links it
// shows and where they are made.
#include "NxqUILocalizarRegistro.h"
#include "EnumFuncaoProfessor.h"
#include "UntLGServidores.h"

#include <memory>

namespace Ui {
class TUILocalizarProfessores;
}

class TUILocalizarProfessores : public TUILocalizarRegistro {
    Q_OBJECT
public:
    // `funcoes`: the roles the search lists, named when it lists nobody.
    TUILocalizarProfessores(TLGServidores& servidores, const TCondicao& base,
                            EnFuncaoProfessor::ConjuntoValores funcoes = {}, QWidget* pai = nullptr);
    ~TUILocalizarProfessores() override;

    // The link chosen with OK, ready to join a class; the caller takes it.
    std::unique_ptr<TVinculoProfessorTurma> TomarProfessor() { return std::move(m_professor); }

protected:
    void Filtrar(const QString& texto) override;
    bool Escolher() override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    bool TemPermissao(const QString& acao) const override { return TLGServidores::TemPermissao(acao); }
    void Descartar() override { m_professor.reset(); }
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar o professor"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar o professor"); }

private:
    std::unique_ptr<Ui::TUILocalizarProfessores> m_ui;
    TLGServidores& m_logica;
    TCondicao m_base;
    std::unique_ptr<TVinculoProfessorTurma> m_professor;
};
