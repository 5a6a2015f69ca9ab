// The census export's windows, as its coordinator opens them.
#include "UntLGExportacaoCenso.h"

#include "ClsDialogos.h"
#include "EnumModulos.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntUIExportacaoCenso.h"

void TLGExportacaoCenso::AbrirExportacao(int tipo, QWidget* pai)
{
    // The menu enables the entry by the same permission; a call from
    // anywhere else is checked all the same.
    const EnModulos::Valores modulo = tipo == CensoFinal ? EnModulos::ModuloCensoFinal : EnModulos::ModuloCensoInicial;
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    if (!controle || !controle->PermiteEntradaMenu(modulo))
        throw PermissaoNegadaException(
            QStringLiteral("Este usuário não possui permissão para gerar o arquivo do censo."));
    TUIExportacaoCenso janela(*this, tipo, pai);
    Dialogos::Executar(&janela);
}
