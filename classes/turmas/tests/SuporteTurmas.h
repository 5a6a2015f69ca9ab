#pragma once
// Shared pieces of the class tests: a database with the class logic, the
// fakes of the student and minutes logic and of the class windows (each
// records what it was asked), the tables and procedures of modules not in
// this build yet (made only where missing), and helpers that write the rows
// a test needs and read what another workstation sees.
#include "BancoTeste.h"
#include "UntLGTurmas.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

// The student logic: records "Historico:aluno", "Situacao:aluno:valor";
// the school record of the students in HistoricoFalha fails; a reopening
// stores the situation in TABALUNO as the real logic would.
class TAlunosFalsos : public IAlunosTurmas {
public:
    QStringList Chamadas;
    QSet<qint64> HistoricoFalha;
    QSet<qint64> SituacaoFalha;
    QMap<qint64, TConflitoHorario> ConflitoRegular;
    QMap<qint64, QList<TConflitoHorario>> ConflitosComp;
    bool GerarHistoricoAluno(qint64 codigoAluno, int codigoTurma, const TPeriodoAno& periodo) override;
    bool AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao) override;
    bool ConflitoHorarioTurmaRegular(qint64 codigoAluno, const QTime& inicio, const QTime& fim,
                                     TConflitoHorario& conflito) override;
    QList<TConflitoHorario> ConflitosHorarioTurmasComp(qint64 codigoAluno, const QTime& inicio,
                                                       const QTime& fim) override;
    void CompletarAlunoTurma(TAluno& aluno, int codigoTurma) override;
    bool PersistirMovimentacao(const TMovimentacaoAluno& movimentacao) override;
    // Recorded as "Cadastro:action:code" and "Notas:code given:code"; both
    // answer Resposta.
    bool Resposta = false;
    bool CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno) override;
    bool LancarNotasAluno(TAluno* aluno, qint64 codigoAluno) override;
};

// The minutes logic over TABATA: deletes the minutes row itself, in the
// unit of work that is open, unless told to fail.
class TAtasFalsas : public IAtasTurmas {
public:
    QStringList Chamadas;
    bool FalharExclusao = false;
    int RecuperarCodigoAtaTurma(int codigoTurma) override;
    bool ExcluirAta(int codigoAta) override;
};

// The class windows: each opening is recorded as "kind:action:code" and
// handed to the action given (which may edit, save, open more windows or
// raise); no action answers Cancel.
class TJanelasFalsas : public IJanelasTurmas {
public:
    QStringList Aberturas;
    std::function<bool(TTurmaRegular&, EnAcao::Valores)> Regular;
    std::function<bool(TTurmaAEE&, EnAcao::Valores)> AEE;
    std::function<bool(TTurmaComplementar&, EnAcao::Valores)> Complementar;
    bool CadastrarTurma(TTurmaRegular& turma, EnAcao::Valores acao) override;
    bool CadastrarTurmaAEE(TTurmaAEE& turma, EnAcao::Valores acao) override;
    bool CadastrarTurmaComplementar(TTurmaComplementar& turma, EnAcao::Valores acao) override;
    // The other windows: recorded as "name of the transaction held|action".
    std::function<bool(EnJanelaTurma, TContextoJanela&)> Outras;
    bool Abrir(EnJanelaTurma janela, TContextoJanela& contexto) override;
};

class TesteTurmas : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGTurmas& Logica() { return *m_logica; }

    TLGTurmas* m_logica = nullptr;
    std::shared_ptr<TAlunosFalsos> m_alunos;
    std::shared_ptr<TAtasFalsas> m_atas;
    std::shared_ptr<TJanelasFalsas> m_janelas;
};

namespace Turmas {
int CriarEscola(const QString& nome);
// A course with its calendar of the year.
int CriarCurso(const QString& nome, const QString& ano = QStringLiteral("2026"));
int CriarSerie(int codigoCurso, const QString& nome, int ordem = 1, int etapa = 0);
int CriarDisciplina(int codigoSerie, const QString& nome, const QString& tipoDiario, int ordem);
int CriarPeriodo(int codigoSerie, const QString& nome, int ordem);
// A regular class saved by the class logic.
int CriarTurma(int codigoEscola, int codigoSerie, const QString& nome, int vagas = 0);
// A staff member with a teaching link to the school: (staff, link).
QPair<qint64, int> CriarProfessor(int codigoEscola, const QString& nome);
// A student of the class in the situation, with its last movement there.
qint64 CriarAluno(int codigoTurma, const QString& nome, const QString& situacao = QStringLiteral("EM ABERTO"),
                  const QString& movimento = QStringLiteral("MATRICULADO"),
                  const QString& resultado = QString());
}  // namespace Turmas
