/*
 * Keeps student rows in an inner list, with their Ordem following their position. Excluir, Remover
 * and the two move methods change the list first and then call Renumerar, which also marks the
 * rows whose number changed. Adding, copying and sorting do not renumber. The lookups scan from
 * the front and give pointers that the list still owns.
 */
#include "ClsListaAlunoAta.h"

#include <QStringList>

void TListaAlunoAta::Copiar(const TListaAlunoAta* origem)
{
    // Without this test, copying a list onto itself would clear the rows before they were read.
    if (origem == this)
        return;
    m_alunos.Limpar();
    if (!origem)
        return;
    for (const TAlunoAta* aluno : origem->m_alunos) {
        auto copia = std::make_unique<TAlunoAta>();
        copia->Atribuir(aluno);
        m_alunos.Adiciona(std::move(copia));
    }
}

bool TListaAlunoAta::Excluir(int indice)
{
    if (!IndiceValido(indice))
        return false;
    m_alunos.Excluir(indice);
    Renumerar();
    return true;
}

std::unique_ptr<TAlunoAta> TListaAlunoAta::Remover(int indice)
{
    if (!IndiceValido(indice))
        return nullptr;
    std::unique_ptr<TAlunoAta> aluno = m_alunos.Extrair(indice);
    Renumerar();
    return aluno;
}

TAlunoAta* TListaAlunoAta::ObterPorCodigoAluno(qint64 codigoAluno) const
{
    return m_alunos.Primeiro([&](const TAlunoAta* a) { return a->CodigoAluno() == codigoAluno; });
}

TAlunoAta* TListaAlunoAta::PorLinhaPrincipal(const TAlunoAta* principal) const
{
    if (!principal)
        return nullptr;
    return m_alunos.Primeiro([&](const TAlunoAta* a) {
        return a->CodigoAluno() == principal->CodigoAluno() && a->CodigoAlunoAtaPrincipal() == principal->Codigo();
    });
}

bool TListaAlunoAta::CodigoInepEmUso(int codigoAlunoAta, qint64 codigoMatriculaInep) const
{
    if (codigoMatriculaInep <= 0)
        return false;
    return m_alunos.Existe([&](const TAlunoAta* a) {
        // Leaving out the row's own Codigo lets an edited row keep its code without clashing with
        // itself.
        return a->Codigo() != codigoAlunoAta && a->CodigoMatriculaInep() == codigoMatriculaInep;
    });
}

QString TListaAlunoAta::CodigosAlunos() const
{
    if (m_alunos.Vazia())
        return QStringLiteral("0");
    QStringList codigos;
    for (const TAlunoAta* aluno : m_alunos)
        codigos << QString::number(aluno->CodigoAluno());
    return codigos.join(QStringLiteral(", "));
}

int TListaAlunoAta::MaiorOrdem() const
{
    int maior = 0;
    for (const TAlunoAta* aluno : m_alunos)
        maior = qMax(maior, aluno->Ordem());
    return maior;
}

bool TListaAlunoAta::MoverAcima(int indice)
{
    if (indice <= 0 || indice >= Count())
        return false;
    m_alunos.Trocar(indice, indice - 1);
    Renumerar();
    return true;
}

bool TListaAlunoAta::MoverAbaixo(int indice)
{
    // With 3 rows, index 1 can still move down but index 2 is refused, since 2 >= 2. In an empty
    // list the limit is -1, so 0 is refused too.
    if (indice < 0 || indice >= Count() - 1)
        return false;
    m_alunos.Trocar(indice, indice + 1);
    Renumerar();
    return true;
}

void TListaAlunoAta::Renumerar()
{
    int ordem = 0;
    for (TAlunoAta* aluno : m_alunos) {
        ++ordem;
        // Taking the first of rows 1, 2, 3 leaves 2 and 3, which become 1 and 2 and are both
        // marked; taking the last changes no number and marks nothing.
        if (aluno->Ordem() != ordem) {
            aluno->SetOrdem(ordem);
            aluno->SetAcoes({EnAcao::Alteracao});
        }
    }
}
