#pragma once
// The settings window on a real database: a program folder of its own, a
// logged user whose profile permits the chosen settings areas, and the window
// opened through the settings logic with the test's hands on it.
#include "BancoTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "PastaTeste.h"
#include "UntLGConfiguracoes.h"
#include "UntUIConfiguracoes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <memory>

class JanelaTeste : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every area name.
    static QStringList TodasAreas();
    // A profile permitting these areas (key "Configurações") and these other
    // actions (key, action), an account with it, and the login through the
    // login window.
    void Logar(const QStringList& areas, const QList<QPair<QString, QString>>& acoes = {});
    // Establishment EMEF MODELO in Vitória (ES) and both census years and
    // dates, committed and read back into the settings object.
    void GravarEstabelecimentoCompleto();

    // Opens the settings through the settings logic; the window is shown and
    // handed to `acao`, whose answer closes it. Gives that answer.
    int Abrir(const std::function<int(TUIConfiguracoes*)>& acao);
    // Clicks OK and answers the window's result.
    static int Ok(TUIConfiguracoes* janela);

    TLGConfiguracoes* m_config = nullptr;
    std::unique_ptr<TPastaTeste> m_pasta;
};
