// TLGAlunos: the operations that only hand a question to the school, staff
// or series logic, and the enrolled students of a class.
#include "UntLGAlunos.h"

#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsServidor.h"
#include "UntLGEscolas.h"
#include "UntLGSeries.h"
#include "UntLGServidores.h"

namespace {
// Turns the null that Instancia() may return into an Excecao naming the missing register, so the
// methods below can chain straight onto the reference. The name is read as UTF-8 because one of
// them, "séries", carries an accent.
template <class T>
T& Exigir(T* logica, const char* nome)
{
    if (!logica)
        throw Excecao(QStringLiteral("O cadastro de %1 não está disponível.").arg(QString::fromUtf8(nome)));
    return *logica;
}
}  // namespace

// A missing school logic ends here as an exception and never as a code, so callers need not tell
// the two apart.
int TLGAlunos::CodigoEscolaPorNome(const QString& nome)
{
    return Exigir(TLGEscolas::Instancia(), "escolas").RecuperarCodigoEscolaPorNome(nome);
}

std::unique_ptr<TEscola> TLGAlunos::RecuperarEscola(int codigo, bool carregarListas)
{
    return Exigir(TLGEscolas::Instancia(), "escolas").RecuperarEscola(codigo, carregarListas, false, false);
}

std::unique_ptr<TServidor> TLGAlunos::RecuperarServidor(qint64 codigo)
{
    return Exigir(TLGServidores::Instancia(), "servidores").RecuperarServidor(codigo);
}

std::unique_ptr<TServidor> TLGAlunos::LocalizarServidor(int codigoEscola, bool restringirEscola, QWidget* pai)
{
    return Exigir(TLGServidores::Instancia(), "servidores")
        .LocalizarServidor(codigoEscola, restringirEscola, QStringLiteral("Localizar servidor"), pai);
}

std::unique_ptr<TSerie> TLGAlunos::RecuperarSerie(int codigo)
{
    return Exigir(TLGSeries::Instancia(), "séries").RecuperarSerie(codigo);
}

std::unique_ptr<TListaAlunos> TLGAlunos::RecuperarAlunosMatriculadosTurma(qint64 codigoTurma)
{
    auto lista = std::make_unique<TListaAlunos>();
    // All codes are collected before any student is loaded: the query object lives only as long as
    // its loop, so it is gone when the queries made for each student begin. The list keeps the
    // order in which the procedure returned the codes.
    QList<qint64> codigos;
    for (auto c = Consultar(QStringLiteral("SELECT OUTCODIGOALUNO FROM PROCRECALUNOSTURMAULTIMAMOV(:TURMA)"),
                            {{QStringLiteral("TURMA"), codigoTurma}});
         !c->Eof(); c->Proximo())
        codigos.append(c->Valor(0).toLongLong());
    for (qint64 codigo : codigos) {
        auto aluno = RecuperarAluno(codigo, true);
        RecuperarAlunoTurma(*aluno, codigoTurma);
        lista->Adiciona(std::move(aluno));
    }
    return lista;
}
