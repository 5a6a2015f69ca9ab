// The window of the class-diary import, as its logic opens it.
#include "UntLGDiariosClasse.h"

#include "ClsDialogos.h"
#include "ClsRegistroModulos.h"
#include "UntExcecoesTurmas.h"
#include "UntLGConfiguracoes.h"
#include "UntUIImportacaoDiario.h"

#include <QApplication>

void TLGDiariosClasse::ImportarDiarios()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Checked before the window is built; a missing configuration logic counts as no model.
    if (!configuracoes || configuracoes->ModeloDiarioXml() == EnModeloDiarioXml::ModeloDiarioNaoInformado)
        throw ModeloDiarioInvalidoException(QStringLiteral("Modelo de diário inválido."));
    // The main window is the parent when no window of the program is active, as when another
    // program has the focus.
    QWidget* pai = QApplication::activeWindow() ? QApplication::activeWindow() : RegistroModulos::JanelaPrincipal();
    TUIImportacaoDiario janela(*this, pai);
    Dialogos::Executar(&janela);
}
