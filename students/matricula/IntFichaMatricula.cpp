/*
 * Sends a print request to the document held in one process-wide pointer, or shows a notice while
 * that pointer is null.
 */
#include "IntFichaMatricula.h"

#include "ClsMensagem.h"

namespace {
std::shared_ptr<IFichaMatricula>& Ficha()
{
    static std::shared_ptr<IFichaMatricula> ficha;
    return ficha;
}
}  // namespace

void FichaMatricula::Instalar(std::shared_ptr<IFichaMatricula> ficha)
{
    Ficha() = std::move(ficha);
}

void FichaMatricula::Imprimir(qint64 codigoAluno)
{
    // This copy keeps the document alive even if Instalar replaces it during the print.
    if (const std::shared_ptr<IFichaMatricula> ficha = Ficha()) {
        ficha->Imprimir(codigoAluno);
        return;
    }
    TMensagem::Informacao(
        QStringLiteral("A impressão da ficha de matrícula ainda não está disponível nesta versão do sistema."));
}
