#pragma once
// "Pré-matrícula/Rematrícula dos alunos": one student, or several at once,
// pre-enrolled into a regular class of the coming school year on a date and
// an hour. The window owns the candidates. Every check of every checked
// student runs before anything is written; each OK press saves inside a
// savepoint of the caller's unit of work.
#include "ClsAlunoMatricula.h"

#include "UntUIJanelaLote.h"

#include <memory>
#include <vector>

class TAluno;
class TLGAlunos;
class TLGTurmas;
class TSerie;
class TTurmaRegular;

namespace Ui {
class TUIPreMatriculaAlunos;
}

class TUIPreMatriculaAlunos : public TUIJanelaLote {
    Q_OBJECT
public:
    TUIPreMatriculaAlunos(TLGAlunos& logica, std::unique_ptr<TListaAlunosMatricula> candidatos,
                          QWidget* pai = nullptr);
    ~TUIPreMatriculaAlunos() override;

    bool VariosAlunos() const;
    const QStringList& CodigosPreMatriculados() const { return m_codigos; }

protected:
    void PrimeiraExibicao() override;

private:
    void BtnLocalizarTurmaClick();
    void AtualizarIcones();
    void MskHoraExit();
    void BtnOkClick();
    bool Verificar();
    bool Salvar(std::vector<std::unique_ptr<TAluno>>& alunos);
    QString N(const TAluno& aluno) const;

    std::unique_ptr<Ui::TUIPreMatriculaAlunos> m_ui;
    TLGAlunos& m_logica;
    TLGTurmas& m_turmas;
    std::unique_ptr<TListaAlunosMatricula> m_candidatos;
    std::unique_ptr<TTurmaRegular> m_turma;
    std::unique_ptr<TSerie> m_serie;
    QStringList m_codigos;
};
