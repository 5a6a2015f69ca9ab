#pragma once
// Shared pieces of the student tests: a database with the student logic,
// recording fakes of the school-record and minutes services and of the
// registration window, and a small school year (school, calendar, course,
// series and classes) written straight into the tables.
#include "SuporteAcesso.h"
#include "UntLGAlunos.h"

#include <QStringList>

#include <functional>
#include <memory>

class THistoricosFalsos : public IHistoricosAlunos {
public:
    QStringList Chamadas;
    bool Resposta = true;
    bool GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie, qint64 codigoTurma,
                             int codigoCurso, EnResultado::Valores resultado, const QString& complemento) override;
    bool GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma) override;
};

class TTurmasFalsas : public ITurmasAlunos {
public:
    QStringList Chamadas;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                 bool somenteCursosRegulares, bool somenteAbertas,
                                                                 const QString& titulo) override;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                  EnResultado::Valores resultado, qint64 codigoTurma,
                                                                  const QString& titulo) override;
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString& titulo) override;
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString& titulo) override;
};

class TUICadastroAlunos;

class TCadastroFalso : public ICadastroAluno {
public:
    using TAcao = std::function<bool(TAluno&, int)>;
    TCadastroFalso(std::shared_ptr<QStringList> registro, TAcao acao)
        : m_registro(std::move(registro)), m_acao(std::move(acao)) {}
    bool Executar(TAluno& aluno, int acao) override;

private:
    std::shared_ptr<QStringList> m_registro;
    TAcao m_acao;
};

class TesteAlunos : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;
    TLGAlunos& Logica() { return *m_logica; }
    std::shared_ptr<QStringList> UsarCadastro(TCadastroFalso::TAcao acao);

    TLGAlunos* m_logica = nullptr;
};

namespace Alunos {
// The registration dialog over the student, shown and active.
std::unique_ptr<TUICadastroAlunos> AbrirCadastro(TLGAlunos& logica, TAluno& aluno, EnAcao::Valores acao);
// A student with only a name (and a birth date), saved as an inclusion; its code.
qint64 Incluir(const QString& nome, TData nascimento = TData());

// A school year starting on `inicio`, with a school, a course (keeping school
// records or not), one series and the classes named; their codes.
struct TAnoLetivo {
    int Escola = 0;
    int Calendario = 0;
    int Curso = 0;
    int Serie = 0;
    QList<int> Turmas;
};
TAnoLetivo CriarAnoLetivo(TData inicio, const QStringList& turmas, bool geraHistoricos = false);
// A class with a time span ("07", "30", "11", "45"; empty texts for none).
int CriarTurmaComplementar(int escola, const QString& nome, const QString& hi, const QString& mi, const QString& hf,
                           const QString& mf);
// A movement record as the writers leave it.
void Movimentar(qint64 aluno, int escola, int turma, EnMovimentacaoAluno::Valores movimento, TData data);
}
