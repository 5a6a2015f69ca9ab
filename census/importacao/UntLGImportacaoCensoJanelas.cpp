// The census import's window, as its logic object opens it.
#include "UntLGImportacaoCenso.h"

#include "ClsDialogos.h"
#include "EnumModulos.h"
#include "UntExcecoes.h"
#include "UntImportacaoCenso.h"
#include "UntLGControleAcesso.h"
#include "UntUIImportacaoCenso.h"

void TLGImportacaoCenso::Executar(QWidget* pai)
{
    // The menu enables the entry by the same permission; a call from
    // anywhere else is checked all the same.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    if (!controle || !controle->PermiteEntradaMenu(EnModulos::ModuloImportacaoCenso))
        throw PermissaoNegadaException(
            QStringLiteral("Este usuário não possui permissão para importar os dados do censo escolar."));
    TImportacaoCenso importacao;
    importacao.SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
    TUIImportacaoCenso janela(*this, importacao, pai);
    Dialogos::Executar(&janela);
}
