// The document models' window, as their logic opens it: the model dialog,
// inside its own logical transaction, again for a further new model unless
// windows close after a save.
#include "ClsTransacaoLogica.h"
#include "UntLGModelosDocumentos.h"
#include "UntUICadastroModelosDocumentos.h"

bool TLGModelosDocumentos::Abrir(EnAcao::Valores acao, TModeloDocumento* modelo, bool fecharJanelas, QWidget* pai)
{
    bool salvou = false;
    for (;;) {
        TTransacaoLogica transacao(QStringLiteral("ModelosDocumentos"));
        TUICadastroModelosDocumentos janela(*this, modelo, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            return salvou;
        transacao.Confirmar();
        salvou = true;
        if (acao != EnAcao::Inclusao || fecharJanelas)
            return salvou;
        // A further new model in a row.
        modelo = nullptr;
    }
}
