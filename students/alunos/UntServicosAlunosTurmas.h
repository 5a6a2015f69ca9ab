#pragma once
// The student and class logic reach each other through one narrow interface
// each: the class logic's finders serve the student logic (ITurmasAlunos),
// and the student logic answers the class logic (IAlunosTurmas). Installed
// once by the student module's registration.
#include "IntServicosTurmas.h"
#include "UntLGAlunos.h"

class TAlunosParaTurmas : public IAlunosTurmas {
public:
    bool GerarHistoricoAluno(qint64 codigoAluno, int codigoTurma, const TPeriodoAno& periodo) override;
    bool AlterarSituacaoAluno(qint64 codigoAluno, EnSituacaoAluno::Valores situacao) override;
    bool ConflitoHorarioTurmaRegular(qint64 codigoAluno, const QTime& inicio, const QTime& fim,
                                     TConflitoHorario& conflito) override;
    QList<TConflitoHorario> ConflitosHorarioTurmasComp(qint64 codigoAluno, const QTime& inicio,
                                                       const QTime& fim) override;
    void CompletarAlunoTurma(TAluno& aluno, int codigoTurma) override;
    bool PersistirMovimentacao(const TMovimentacaoAluno& movimentacao) override;
    bool CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno) override;
    bool LancarNotasAluno(TAluno* aluno, qint64 codigoAluno) override;
};

class TTurmasParaAlunos : public ITurmasAlunos {
public:
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                 bool somenteCursosRegulares, bool somenteAbertas,
                                                                 const QString& titulo) override;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                  EnResultado::Valores resultado, qint64 codigoTurma,
                                                                  const QString& titulo) override;
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString& titulo) override;
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString& titulo) override;
};

// Installs both directions.
void InstalarServicosAlunosTurmas();
