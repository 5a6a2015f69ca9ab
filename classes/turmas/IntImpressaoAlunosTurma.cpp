#include "IntImpressaoAlunosTurma.h"

#include "ClsMensagem.h"

namespace {

std::shared_ptr<IImpressaoAlunosTurma>& Impressao()
{
    static std::shared_ptr<IImpressaoAlunosTurma> impressao;
    return impressao;
}

// The installed printer, or null after telling the user there is none.
std::shared_ptr<IImpressaoAlunosTurma> Instalada()
{
    std::shared_ptr<IImpressaoAlunosTurma> impressao = Impressao();
    if (!impressao)
        TMensagem::Informacao(QStringLiteral(
            "A impressão dos alunos da turma ainda não está disponível nesta versão do sistema."));
    return impressao;
}

}  // namespace

void ImpressaoAlunosTurma::Instalar(std::shared_ptr<IImpressaoAlunosTurma> impressao)
{
    Impressao() = std::move(impressao);
}

void ImpressaoAlunosTurma::ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos)
{
    if (const auto impressao = Instalada())
        impressao->ImprimirTurmaRegular(turma, alunos);
}

void ImpressaoAlunosTurma::ImprimirTurmaAEE(const TTurmaAEE& turma)
{
    if (const auto impressao = Instalada())
        impressao->ImprimirTurmaAEE(turma);
}

void ImpressaoAlunosTurma::ImprimirTurmaComplementar(const TTurmaComplementar& turma)
{
    if (const auto impressao = Instalada())
        impressao->ImprimirTurmaComplementar(turma);
}
