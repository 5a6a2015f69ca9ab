#pragma once
// What the AEE and the complementary classes do alike: their free places
// and the reading of their students (same procedures' columns, same fields;
// only the student's class number has another name).
#include "ClsComandoSQL.h"
#include "ClsBaseData.h"
#include "EnumMovimentacaoAluno.h"
#include "UntLGTurmasPassos.h"

#include <QString>

#include <memory>

namespace TurmasExtras {

// The free places: none below zero; a class without a number of places
// (or none given) needs no counting. False when the count fails.
template <class Turma, class Contar>
bool CalcularVagas(Turma* turma, Contar&& contarMatriculados)
{
    if (!turma || turma->Vagas() <= 0)
        return true;
    return PassosTurmas::Tentar([&] {
        const int ocupadas = contarMatriculados(turma->Codigo());
        turma->SetVagasDisponiveis(ocupadas < turma->Vagas() ? turma->Vagas() - ocupadas : 0);
    });
}

// The students of a class from its procedure, by name or by class number.
inline QString ConsultaAlunos(const QString& procedimento, bool porNome)
{
    return QStringLiteral("SELECT DISTINCT OUTCODIGOALUNOTURMA, OUTCODIGOALUNO, OUTNOME, "
                          "OUTDATANASCIMENTO, OUTDATAMATRICULA, OUTORDEM, OUTDATAMOVIMENTO, "
                          "OUTMOVIMENTO FROM %1(:TURMA) ORDER BY %2")
        .arg(procedimento, porNome ? QStringLiteral("OUTNOME ASC") : QStringLiteral("OUTORDEM ASC"));
}

// Replaces the class's students with the rows of ConsultaAlunos: a class
// whose students all left reads as empty, not as it was.
template <class Aluno, class Turma, class DefinirOrdem>
void LerAlunos(TComandoSQL& c, Turma& turma, DefinirOrdem&& definirOrdem)
{
    turma.Alunos()->Limpar();
    for (; !c.Eof(); c.Proximo()) {
        auto aluno = std::make_unique<Aluno>();
        aluno->SetCodigoAlunoTurma(c.Valor(0).toInt());
        aluno->SetCodigoAluno(c.Valor(1).toLongLong());
        aluno->SetCodigoTurma(turma.Codigo());
        aluno->SetCodigoEscola(turma.CodigoEscola());
        aluno->SetNomeAluno(c.Valor(2).toString());
        aluno->SetNomeEscola(turma.NomeEscola());
        aluno->SetNomeTurma(turma.Nome());
        aluno->SetDataNascimento(TData::DeQDate(c.Valor(3).toDate()));
        aluno->SetDataMatricula(TData::DeQDate(c.Valor(4).toDate()));
        definirOrdem(*aluno, c.Valor(5).toInt());
        aluno->SetDataMovimento(TData::DeQDate(c.Valor(6).toDate()));
        aluno->SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(c.Valor(7).toString()));
        turma.Alunos()->Adiciona(std::move(aluno));
    }
}

// Saves the students that carry an action, in the logical transaction
// `transacao`: one that fails undoes them all.
template <class Turma, class Persistir>
bool PersistirAlunos(const QString& transacao, const Turma& turma, Persistir&& persistir)
{
    return PassosTurmas::EmTransacao(transacao, [&] {
        for (const auto* aluno : *turma.Alunos())
            if (!aluno->Acao().Vazio())
                persistir(*aluno);
        return true;
    });
}

}
