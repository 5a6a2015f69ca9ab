#pragma once
// The steps the final-result generators share: what they look up of the
// student's current regular link, the new link row, the student's row in the
// class's minutes, the recalculation of the averages, the movement record,
// and the savepoint each generator runs under.
#include "ClsAlunoTurma.h"
#include "ClsBaseData.h"
#include "ClsCurso.h"
#include "ClsLogicaUnica.h"
#include "ClsSerie.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumResultado.h"
#include "UntLGAlunos.h"

#include <QString>

#include <functional>
#include <memory>

class TAluno;

namespace PassosResultado {

// The student's current regular link with its course (result wordings,
// school records, calendar) and series (disciplines and periods). The course
// and series are empty objects when the link names none.
struct TContexto {
    explicit TContexto(TAluno& aluno);
    TAluno& Aluno;
    TAlunoTurma& Vinculo;
    // Shared with the batch's cache while one lives.
    std::shared_ptr<const TCurso> Curso;
    std::shared_ptr<const TSerie> Serie;
    TUsoLogica<TLGAlunos> Alunos;

    // The course's wording of the result (the result's own text when none).
    QString DescricaoResultado(EnResultado::Valores resultado) const;
    // The movement of the link as the course names it, in title case.
    QString MovimentoCapitalizado();
    // The link becomes the student's newest row in the class, with its
    // course and series.
    void TrocarVinculo(int codigoTurma);
};

// While one lives, the generators read each course and series once and
// recalculate with one grade logic (a batch over many students of few
// classes); the rows they read do not change during it.
class TCacheContexto {
public:
    TCacheContexto();
    ~TCacheContexto();
    TCacheContexto(const TCacheContexto&) = delete;
    TCacheContexto& operator=(const TCacheContexto&) = delete;
};

// Runs the steps under a savepoint named `nome`: kept when they answer true,
// undone when they answer false or raise (the exception passes on).
bool EmSavepoint(const QString& nome, const std::function<bool()>& passos);

// The current link as a new row (code cleared) with the movement and date;
// `operacao` names the failure in the unexpected-error box.
bool GravarVinculo(TContexto& contexto, EnMovimentacaoAluno::Valores movimento, TData data, const QString& operacao);

// The student's main row in the minutes of the current class (minutes
// created when missing, the existing row updated, never a second one).
struct TLinhaAta {
    EnResultado::Valores Resultado = EnResultado::SemResultado;
    TData DataSaida;
    QString EscolaOrigem;
    QString EscolaDestino;
    QString SerieAvanco;
};
bool GravarLinhaAta(TContexto& contexto, const TLinhaAta& linha);

// Whether the student's stay in the current class had begun on `data`:
// neither its enrolment date nor the first day of its school year is later.
// A stay the year's closing made for the next year has not begun in the
// holidays between the two years.
bool PermanenciaIniciada(const TContexto& contexto, TData data);

// A leaving dated before the current stay began: the student was never in
// that stay, so it is undone (its link rows, its row in the class's minutes,
// the year's open entry of the school record; a CANCELADO record says so),
// and the context's link becomes the student's newest row of a stay that had
// begun, in the class he really left (unchanged when he has none). A failed
// step shows its warning; false then.
bool DesfazerPermanenciaNaoIniciada(TContexto& contexto);
// The student in no class of the year, as the closing leaves one it did not
// re-enrol, with the result that says how he left; false (its warning
// shown) when it could not be stored.
bool DeixarSemTurma(TContexto& contexto, EnResultado::Valores resultado);

// The averages recalculated with the result as the disciplines' and the
// student's, with the class's year settings.
bool Recalcular(TAluno& aluno, int codigoTurma, EnResultado::Valores resultado, const TSerie& serie);

// A movement record; a refusal shows the movement warning with `operacao`.
struct TMovimento {
    int CodigoEscola = 0;
    int CodigoTurmaRegular = 0;
    int CodigoTurmaComplementar = 0;
    int CodigoTurmaAEE = 0;
    EnMovimentacaoAluno::Valores Movimento = EnMovimentacaoAluno::MovimentoMatriculado;
    TData Data;
    QString Descricao;

    // The record of a movement in a regular class.
    static TMovimento Regular(int escola, int turma, EnMovimentacaoAluno::Valores movimento, TData data,
                              const QString& descricao)
    {
        TMovimento m;
        m.CodigoEscola = escola;
        m.CodigoTurmaRegular = turma;
        m.Movimento = movimento;
        m.Data = data;
        m.Descricao = descricao;
        return m;
    }
};
bool GravarMovimentacao(TLGAlunos& alunos, qint64 codigoAluno, const TMovimento& movimento,
                        const QString& operacao = QStringLiteral("realizar a geração do resultado final do aluno"));

// The first link of a complementary or AEE list whose movement is
// FALECIDO, or null: where a death's movement record points.
template <class TLista> auto PrimeiroFalecido(TLista* lista) -> decltype(lista->Item(0))
{
    for (int i = 0; lista && i < lista->Quantidade(); ++i)
        if (lista->Item(i)->Movimento() == EnMovimentacaoAluno::MovimentoFalecido)
            return lista->Item(i);
    return nullptr;
}

// The log line of an enrolment moved to another class.
void RegistrarAlteracaoMatricula(qint64 codigoAluno);
} // namespace PassosResultado
