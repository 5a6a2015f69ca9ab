#pragma once
// What the AEE and the complementary classes do alike: their free places
// and the reading of their students (same procedures' columns, same fields;
// only the student's class number has another name).
#include "ClsComandoSQL.h"
#include "ClsBaseData.h"
#include "EnumMovimentacaoAluno.h"
#include "UntDataAccess.h"
#include "UntLGTurmasPassos.h"

#include <QString>

#include <QHash>

#include <map>
#include <memory>

namespace TurmasExtras {

// PROCRECUPERARTURMAAEE's or PROCRECUPERARTURMACOMP's own statement over
// the school's classes of the table (the names cast to their output
// widths), each column named as its output; the AEE read also gives the
// teaching load, under its output's name.
inline QString ConsultaTurmasEscola(const char* tabela, bool cargaHoraria)
{
    return QStringLiteral(
               "SELECT T.CODIGOTURMA, T.CODIGOESCOLA AS OUTCODIGOESCOLA, T.CODIGOSERIE AS OUTCODIGOSERIE, "
               "T.CODIGOTIPOMEDIACAO AS OUTCODIGOTIPOMEDIACAO, CAST(T.NOME AS VARCHAR(60)) AS OUTNOME, "
               "CAST(E.NOME AS VARCHAR(100)) AS OUTNOMEESCOLA, T.TURNO AS OUTTURNO, T.VAGAS AS OUTVAGAS, %2"
               "T.HORAINICIAL AS OUTHORAINICIAL, T.MINUTOINICIAL AS OUTMINUTOINICIAL, T.HORAFINAL AS OUTHORAFINAL, "
               "T.MINUTOFINAL AS OUTMINUTOFINAL, T.ESTUDADOMINGO AS OUTESTUDADOMINGO, "
               "T.ESTUDASEGUNDA AS OUTESTUDASEGUNDA, T.ESTUDATERCA AS OUTESTUDATERCA, "
               "T.ESTUDAQUARTA AS OUTESTUDAQUARTA, T.ESTUDAQUINTA AS OUTESTUDAQUINTA, "
               "T.ESTUDASEXTA AS OUTESTUDASEXTA, T.ESTUDASABADO AS OUTESTUDASABADO, "
               "T.LOCALDIFERENCIADO AS OUTLOCALDIFERENCIADO, T.NUMEROLINHAARQUIVOCENSO AS OUTNUMEROLINHAARQUIVOCENSO, "
               "T.OBSERVACAO AS OUTOBSERVACAO FROM %1 T LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
               "WHERE T.CODIGOESCOLA = :ESCOLA")
        .arg(QLatin1String(tabela),
             cargaHoraria ? QStringLiteral("T.CARGAHORARIA AS OUTCARGAHORIA, ") : QString());
}

// One class read alone by its reading procedure, filled by `aplicar` (given
// each output by name); nothing for a code of none.
template <class Turma, class Aplicar>
void LerCamposDoProcedimento(const TDataAccess& dados, const QString& procedimento, Turma& turma, int codigo,
                             Aplicar&& aplicar)
{
    if (codigo <= 0)
        return;
    auto p = dados.NovoProcedimento(procedimento);
    p->SetParametro(QStringLiteral("INCODIGOTURMA"), codigo);
    p->Executar();
    aplicar(turma, codigo, [&](const char* nome) { return p->Saida(QLatin1String(nome)); });
}

// Each row of such a statement as a class, filled by `aplicar` (the one
// class read's filling, given the row's field by output name).
template <class Turma, class Aplicar>
std::map<int, std::unique_ptr<Turma>> TurmasDasLinhas(TComandoSQL& c, Aplicar&& aplicar)
{
    QHash<QString, int> indices;
    for (int i = 0; i < c.QuantidadeCampos(); ++i)
        indices.insert(c.NomeCampo(i), i);
    std::map<int, std::unique_ptr<Turma>> turmas;
    for (; !c.Eof(); c.Proximo()) {
        const int codigo = c.Valor(0).toInt();
        auto turma = std::make_unique<Turma>();
        aplicar(*turma, codigo, [&](const char* nome) { return c.Valor(indices.value(QLatin1String(nome), -1)); });
        turmas.emplace(codigo, std::move(turma));
    }
    return turmas;
}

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
