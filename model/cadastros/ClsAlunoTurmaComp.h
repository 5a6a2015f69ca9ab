#pragma once
// TAlunoTurmaComp: a student's enrolment in a complementary-activity class.
// A student removed in the class window stays listed with MarcadoExclusao
// set until the class is saved.
//
// TListaAlunosTurmasComp owns its entries and keeps their numbers in the
// class (OrdemTurma): Adicionar, MarcarExclusao and Mover renumber the
// entries not marked for exclusion 1, 2, ... and set their Acao to
// [Alteracao]. A new entry (CodigoAlunoTurma 0) thereby carries [Alteracao]
// too: the saver inserts it because of its key (Persistencia::Operacao).
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumTurno.h"

#include <QString>
#include <QStringList>
#include <memory>

class TAlunoTurmaComp : public TEntidade {
    VELKOR_CAMPO(int, CodigoAlunoTurma)  // key of the enrolment; 0 until saved
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(QString, NomeAluno)
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(TData, DataMatricula)
    VELKOR_CAMPO(TData, DataNascimento)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
    VELKOR_CAMPO(EnMovimentacaoAluno::Valores, Movimento)
    VELKOR_CAMPO(TData, DataMovimento)
    VELKOR_CAMPO(int, OrdemTurma)  // the student's number in the class
    VELKOR_CAMPO(EnAcoes, Acao)
    VELKOR_CAMPO(bool, MarcadoExclusao)
    VELKOR_CAMPO(QString, NumeroLinhaArquivoCenso)  // census-file lines written for the entry
public:
    // What the class save does with the entry (Persistencia::Operacao).
    EnAcao::Valores OperacaoPersistencia() const;
};

class TListaAlunosTurmasComp : public TListaBase<TAlunoTurmaComp> {
public:
    explicit TListaAlunosTurmasComp(bool possuiItens = true) : TListaBase(possuiItens) {}

    // The entry at the index; null for any index outside the list.
    TAlunoTurmaComp* Item(int indice) const;
    TAlunoTurmaComp* PorMovimento(EnMovimentacaoAluno::Valores movimento) const;
    TAlunoTurmaComp* PorCodigoAluno(qint64 codigo) const;
    TAlunoTurmaComp* PorCodigoTurma(int codigo) const;
    // The class code of the first entry with exactly that class name and that
    // school; 0 when none.
    int CodigoTurmaPorNomeEEscola(const QString& nome, int codigoEscola) const;
    // A new list (never null) referring to the entries of the class.
    std::unique_ptr<TListaAlunosTurmasComp> ListaPorCodigoTurma(int codigo) const;
    bool PossuiMatriculaAtiva() const;
    // The entries whose movement is MATRICULADO: they take the class's places.
    int QuantidadeMatriculados() const;
    // The distinct school names, in first-seen order.
    QStringList NomesEscolas() const;
    // The distinct class names of the entries of the school, in first-seen order.
    QStringList NomesTurmasPorEscola(int codigoEscola) const;

    // Appends the entry (the list takes it) and renumbers; gives the entry.
    TAlunoTurmaComp* Adicionar(std::unique_ptr<TAlunoTurmaComp> entrada);
    // Marks the entry for exclusion (it stays listed) and renumbers; nothing
    // for an entry not in the list.
    void MarcarExclusao(TAlunoTurmaComp* entrada);
    // Exchanges the entry with the nearest entry not marked for exclusion
    // above it (direction 0 or below) or below it (above 0) and renumbers.
    // False, and nothing changes, when there is none or the entry is not in
    // the list.
    bool Mover(TAlunoTurmaComp* entrada, int direcao);
    // Numbers the entries not marked for exclusion 1, 2, ... in list order and
    // sets their Acao to [Alteracao]; entries marked for exclusion keep their
    // number and action.
    void Renumerar();
};
