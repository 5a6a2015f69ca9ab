#pragma once
// "Remanejamento de alunos": checked students of a regular class moved, on
// a date, into another open class of the same school and course, of the
// same series or of the course's correction-of-flow series (which also
// rewrites the year's school-record entry and puts the student into the old
// class's final minutes as REMANEJADO). Every check of every checked student
// runs before the first write; each OK press saves inside a savepoint of the
// caller's unit of work, so a failed pass leaves nothing behind.
#include "UntUIJanelaLote.h"

#include <memory>
#include <vector>

class QAction;
class QTreeWidgetItem;
class TAluno;
class TCurso;
class TLGAlunos;
class TLGTurmas;
class TSerie;
class TTurmaRegular;

namespace Ui {
class TUIRemanejaAlunos;
}

class TUIRemanejaAlunos : public TUIJanelaLote {
    Q_OBJECT
public:
    TUIRemanejaAlunos(TLGAlunos& alunos, TLGTurmas& turmas, const TTurmaRegular& turma, QWidget* pai = nullptr);
    ~TUIRemanejaAlunos() override;

    const QStringList& CodigosRemanejados() const { return m_codigos; }

protected:
    void PrimeiraExibicao() override;

private:
    struct TLinha;

    void InstalarResultados(class QMenu* menu);
    void MarcarResultado(int resultado);
    void CboTurmaRemanejadaSelect();
    void MskDataExit();
    void BtnOkClick();
    bool Verificar();
    bool VerificarLinhas(std::vector<TLinha>& linhas);
    bool Remanejar(std::vector<TLinha>& linhas);
    bool RemanejarAluno(TLinha& linha);
    bool VincularDestino(TAluno& aluno, const QString& n);
    bool RegistrarMovimentos(const TAluno& aluno, const QString& nome);
    bool AtualizarHistorico(const TAluno& aluno);
    bool IncluirNaAta(const TAluno& aluno);
    QString DescricaoResultado(int resultado) const;

    std::unique_ptr<Ui::TUIRemanejaAlunos> m_ui;
    TLGAlunos& m_alunos;
    TLGTurmas& m_turmas;
    const TTurmaRegular& m_turma;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TTurmaRegular> m_destino;
    // Set when the target class lies in the course's correction-of-flow series.
    const TSerie* m_serieCorrecao = nullptr;
    std::vector<std::pair<int, QAction*>> m_itensResultado;
    QStringList m_codigos;
};
