#pragma once
// The settings window on a real database: a program folder of its own, a
// logged user whose profile permits the chosen settings areas, and the window
// opened through the settings logic with the test's hands on it.
#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ControleTeste.h"
#include "PastaTeste.h"
#include "UntLGConfiguracoes.h"
#include "UntUIConfiguracoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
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

    // Commits a statement with its parameters.
    static void Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {});
    // The first column of the first row (in the running transaction).
    static QVariant Consultar(const QString& sql);
    // The texts of the message boxes since the last clear.
    static QStringList Mensagens();

    // The next dialog of type T is shown and handed to `acao`; its answer
    // closes it.
    template <class T>
    static void NoDialogo(const std::function<void(T*)>& acao)
    {
        Dialogos::EnfileirarAcao([acao](QWidget* w) {
            auto* dialogo = qobject_cast<T*>(w);
            EXPECT_NE(dialogo, nullptr) << "a " << T::staticMetaObject.className() << " was expected";
            if (!dialogo)
                return int(QDialog::Rejected);
            dialogo->show();
            QApplication::processEvents();
            acao(dialogo);
            return dialogo->result();
        });
    }

    static void Clicar(QWidget* janela, const char* botao)
    {
        Controle<QAbstractButton>(janela, botao)->click();
        QApplication::processEvents();
    }

    TLGConfiguracoes* m_config = nullptr;
    std::unique_ptr<TPastaTeste> m_pasta;
};

// Selects the combo's entry with this text (-1 when the text is empty).
void Escolher(QWidget* janela, const char* combo, const QString& texto);
// Leaves the field as the Tab key would.
void Sair(QWidget* janela, const char* campo);
