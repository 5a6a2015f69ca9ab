#pragma once
// "Matrícula dos alunos": one student, or several at once, enrolled into one
// class of the kind given (1 regular, 2 complementary activity, 3 AEE). The
// window owns the candidates. Every check, those of each checked student
// included, runs before anything is written; then each OK press saves inside
// a savepoint of the caller's unit of work, so a failed pass leaves nothing
// behind and the next OK saves every student once.
#include "ClsAlunoMatricula.h"

#include "UntUIJanelaLote.h"

#include <memory>
#include <vector>

class TAluno;
class TCurso;
class TLGAlunos;
class TLGTurmas;
class TSerie;
class TTurmaAEE;
class TTurmaComplementar;
class TTurmaRegular;
class QTreeWidgetItem;

namespace Ui {
class TUIMatriculaAlunos;
}

class TUIMatriculaAlunos : public TUIJanelaLote {
    Q_OBJECT
public:
    TUIMatriculaAlunos(TLGAlunos& logica, int tipoTurma, std::unique_ptr<TListaAlunosMatricula> candidatos,
                       QWidget* pai = nullptr);
    ~TUIMatriculaAlunos() override;

    bool VariosAlunos() const;
    // The codes enrolled by the last complete pass, in order.
    const QStringList& CodigosMatriculados() const { return m_codigos; }

protected:
    void PrimeiraExibicao() override;

private:
    struct TLinha;

    void Organizar();
    void BtnLocalizarTurmaClick();
    void LimparTurma();
    void AtualizarIcones();
    void BtnOkClick();
    bool Verificar(std::vector<TLinha>& linhas);
    bool VerificarData();
    bool ProtocoloLivre();
    void EdtProtocoloPreMatWebExit();
    bool VerificarLinhas(std::vector<TLinha>& linhas);
    bool VerificarComplementar(const TLinha& linha);
    int VagasDisponiveis();
    std::unique_ptr<TAluno> RecuperarAluno(qint64 codigo);
    bool Salvar(std::vector<TLinha>& linhas);
    bool SalvarRegular(TLinha& linha);
    bool SalvarComplementarAEE(TLinha& linha);
    bool PossuiTurma() const;
    QString N(const TAluno& aluno) const;
    void Parar(const QString& texto, QWidget* foco, int tipo);

    std::unique_ptr<Ui::TUIMatriculaAlunos> m_ui;
    TLGAlunos& m_logica;
    TLGTurmas& m_turmas;
    const int m_tipo;
    std::unique_ptr<TListaAlunosMatricula> m_candidatos;
    std::unique_ptr<TTurmaRegular> m_turmaRegular;
    std::unique_ptr<TTurmaComplementar> m_turmaComplementar;
    std::unique_ptr<TTurmaAEE> m_turmaAEE;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TCurso> m_curso;
    int m_codigoTurma = 0;
    int m_codigoEscola = 0;
    QStringList m_codigos;
};
