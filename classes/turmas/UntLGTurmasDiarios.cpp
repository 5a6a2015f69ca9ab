// The class logic's side of the class-diary import: the tool of the query
// window, the grade window's reading of a diary's totals, and the grade
// window opened for a diary period.
#include "UntLGTurmas.h"

#include "ClsListaNotasDiario.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"

namespace {
std::shared_ptr<IDiariosTurmas>& Diarios()
{
    static std::shared_ptr<IDiariosTurmas> diarios;
    return diarios;
}

std::shared_ptr<IDiariosTurmas> Exigir()
{
    std::shared_ptr<IDiariosTurmas> diarios = Diarios();
    if (!diarios)
        throw Excecao(QStringLiteral("A importação de diários de classe não está disponível nesta versão do sistema."));
    return diarios;
}
}  // namespace

void TLGTurmas::SetDiarios(std::shared_ptr<IDiariosTurmas> diarios)
{
    Diarios() = std::move(diarios);
}

void TLGTurmas::ImportarDiarios()
{
    try {
        Exigir()->ImportarDiarios();
    } catch (const ModeloDiarioInvalidoException&) {
        TMensagem::Aviso(QStringLiteral("O modelo de diário informado no arquivo de configuração é inválido."));
    }
}

std::unique_ptr<TListaNotasDiario> TLGTurmas::LerNotasDiario(const QString& arquivo, const TDiario& diario,
                                                             const TDisciplina& disciplina,
                                                             const TPeriodoLetivo& periodo)
{
    return Exigir()->LerNotas(arquivo, diario, disciplina, periodo);
}

void TLGTurmas::LiberarDiarios()
{
    if (const std::shared_ptr<IDiariosTurmas> diarios = Diarios())
        diarios->Liberar();
}
