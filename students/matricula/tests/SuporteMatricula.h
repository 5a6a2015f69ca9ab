#pragma once
// Shared pieces of the enrolment and relocation tests: the modules the
// windows reach, registered as the program registers them; a class finder
// that answers the class a test chose; and a school year written straight
// into the tables (school, calendar, course with a series that has a period
// and a discipline, its correction-of-flow series, classes, students).
#include "SuporteAcesso.h"
#include "UntLGAlunos.h"

#include <QStringList>

#include <memory>

class TUIMatriculaAlunos;

// The finder of the student logic: hands back the class of the code set,
// as the class logic's finder would after a choice (0: cancelled).
class TTurmasEscolhidas : public ITurmasAlunos {
public:
    int Regular = 0;
    int Complementar = 0;
    int AEE = 0;
    QStringList Chamadas;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                 bool somenteCursosRegulares, bool somenteAbertas,
                                                                 const QString& titulo) override;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int, int, EnResultado::Valores, qint64,
                                                                  const QString& titulo) override;
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString& titulo) override;
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString& titulo) override;
};

class TesteMatricula : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;
    TLGAlunos& Alunos() { return *TLGAlunos::Instancia(); }

    std::shared_ptr<TTurmasEscolhidas> m_finder;
};

namespace Matricula {

struct TAno {
    int Escola = 0;
    int Calendario = 0;
    int Curso = 0;
    int Serie = 0;
    int SerieCorrecao = 0;
};
// The year runs from `inicio` to 15 December; the course keeps school
// records when asked.
TAno CriarAno(TData inicio, bool geraHistoricos = false);
// A regular class of the series (places 0: no limit).
int CriarTurma(const TAno& ano, const QString& nome, int serie, int vagas = 0, const QString& hi = "07",
               const QString& hf = "11");
int CriarTurmaComplementar(const TAno& ano, const QString& nome, const QString& hi, const QString& hf);
int CriarTurmaAEE(const TAno& ano, const QString& nome);
qint64 CriarAluno(const QString& nome, TData nascimento = TData(2015, 3, 10), const QString& cpf = QString());
// Students named prefix + number, 1..n; their codes.
QList<qint64> CriarAlunos(const QString& prefixo, int quantidade);

// Candidates of these students as the student query window builds them.
std::unique_ptr<TListaAlunosMatricula> Candidatos(const QList<qint64>& codigos);

// Student, movement, class link and log rows, as this connection sees them.
int Contar(const QString& tabela, const QString& condicao = QString());

// Types a date into a masked field.
void DigitarData(QWidget* janela, const char* campo, TData data);

}  // namespace Matricula
