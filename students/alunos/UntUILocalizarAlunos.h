#pragma once
// "Localizar": the modal dialog in which the user picks one student from the
// students of the search's base condition whose name or social name contains
// the typed text (typed letters turn upper case; quotes, "%" and "_" are
// plain letters). The chosen student is read through the student logic; the
// registration window can be opened from here.
#include "NxqUILocalizarRegistro.h"
#include "UntLGAlunos.h"

#include <memory>

namespace Ui {
class TUILocalizarAlunos;
}

class TUILocalizarAlunos : public TUILocalizarRegistro {
    Q_OBJECT
public:
    TUILocalizarAlunos(TLGAlunos& alunos, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarAlunos() override;

    // The student chosen on OK; the caller takes it.
    std::unique_ptr<TAluno> TomarAluno() { return std::move(m_aluno); }

protected:
    void Filtrar(const QString& texto) override;
    bool Escolher() override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    bool TemPermissao(const QString& acao) const override { return TLGAlunos::TemPermissao(acao); }
    void Descartar() override { m_aluno.reset(); }
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar o aluno"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar o aluno"); }

private:
    std::unique_ptr<Ui::TUILocalizarAlunos> m_ui;
    TLGAlunos& m_logica;
    TCondicao m_base;
    std::unique_ptr<TAluno> m_aluno;
};
