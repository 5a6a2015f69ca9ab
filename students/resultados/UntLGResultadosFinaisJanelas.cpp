// The final-result windows, as the student query window opens them: each in
// its own unit of work, committed when the window closes with OK.
#include "ClsAluno.h"
#include "ClsDialogos.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntLGAlunos.h"
#include "UntLGResultadosFinais.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUICadastroGeraResultadoFinalTurmas.h"
#include "UntUIGerarResultadoFinalAlunos.h"

#include <QApplication>
#include <QDialog>

#include <functional>

namespace {
bool EmUnidade(const QString& nome, const QString& operacao, const std::function<bool()>& janela)
{
    try {
        TTransacaoLogica unidade(nome);
        if (!janela())
            return false;
        unidade.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
        return false;
    }
}

// The window of one student, loaded afresh, in the unit of work `nome`.
template <class TJanela> bool AbrirAluno(const QString& nome, const QString& operacao, qint64 codigoAluno, QWidget* pai)
{
    return EmUnidade(nome, operacao, [&] {
        TUsoLogica<TLGAlunos> alunos;
        const auto aluno = alunos->RecuperarAluno(codigoAluno);
        TJanela janela(*aluno, pai ? pai : QApplication::activeWindow());
        return janela.Executar() == QDialog::Accepted;
    });
}
} // namespace

void InstalarResultadosFinais()
{
    static TLGResultadosFinais resultados;
    ResultadosFinaisAlunos::Definir(&resultados);
}

bool TLGResultadosFinais::AbrirGeracaoResultadoFinal(qint64 codigoAluno, QWidget* pai)
{
    return AbrirAluno<TUICadastroGeraResultadoFinal>(
        QStringLiteral("GerarResultadoFinal"), QStringLiteral("gerar o resultado final do aluno"), codigoAluno, pai);
}

bool TLGResultadosFinais::AbrirGeracaoResultadoFinalComp(qint64 codigoAluno, QWidget* pai)
{
    return AbrirAluno<TUICadastroGeraResultadoFinalComp>(QStringLiteral("GerarResultadoFinalComplementar"),
                                                         QStringLiteral("gerar o resultado final do aluno"),
                                                         codigoAluno, pai);
}

bool TLGResultadosFinais::AbrirGeracaoResultadoFinalAEE(qint64 codigoAluno, QWidget* pai)
{
    return AbrirAluno<TUICadastroGeraResultadoFinalAEE>(
        QStringLiteral("GerarResultadoFinalAEE"), QStringLiteral("gerar o resultado final do aluno"), codigoAluno, pai);
}

bool TLGResultadosFinais::AbrirGeracaoResultadoFinalAlunos(const TListaAlunos& alunos, int codigoCurso, QWidget* pai)
{
    return EmUnidade(QStringLiteral("GerarResultadoFinalAlunos"), QStringLiteral("gerar o resultado final dos alunos"),
                     [&] {
                         TUIGerarResultadoFinalAlunos janela(alunos, codigoCurso,
                                                             pai ? pai : QApplication::activeWindow());
                         return Dialogos::Executar(&janela) == QDialog::Accepted;
                     });
}
