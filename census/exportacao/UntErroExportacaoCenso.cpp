/*
 * Runs the export it is given and catches a std::exception from it: the progress is finished
 * first, and a message follows unless Progresso::Cancelado recognises a cancellation. On a normal
 * return nothing is finished here, so the export closes its own progress.
 */
#include "UntErroExportacaoCenso.h"

#include "ClsDialogos.h"
#include "IntProgresso.h"

#include <QString>

void ErroExportacaoCenso::Executar(const std::function<void()>& exportacao)
{
    IProgresso& progresso = Progresso::Atual();
    try {
        exportacao();
    } catch (const std::exception& erro) {
        progresso.Finalizar();
        if (!Progresso::Cancelado(erro))
            Dialogos::Mensagem(Dialogos::IconeInformacao,
                               QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde "
                                              "ser realizada.\r%1")
                                   .arg(QString::fromUtf8(erro.what())),
                               Dialogos::BotaoOk, Dialogos::BotaoOk);
    }
}
