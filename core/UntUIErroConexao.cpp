/*
 * Warns the user that the database connection is gone and then asks the program to end.
 * TratarConexaoPerdida is the entry point: it returns at once if Aplicacao already has the loss
 * marked, otherwise it runs the dialog, marks the loss and requests termination. The dialog itself
 * only builds its widgets and closes; it never touches the application state, so every way of
 * closing it leads to the same ending.
 */
#include "UntUIErroConexao.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUIErroConexao::TUIErroConexao(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("TUIErroConexao"));
    setWindowTitle(QStringLiteral("Conexão com o banco de dados"));
    // The whole flag set is replaced here, so the title bar, system menu and close button must be
    // named again or the window would lose them.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Falha na conexão com o banco de dados"), this);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    titulo->setFont(fonte);
    layout->addWidget(titulo);
    const QStringList textos = {
        QStringLiteral("Não foi possível estabelecer uma conexão com o banco de dados do software. Falhas na "
                       "comunicação com o banco podem ser causadas por diversos motivos:"),
        QStringLiteral("- O Gerenciador de banco de dados (SGBD - Firebird) pode ter parado de responder."),
        QStringLiteral("- A conexão com o servidor remoto pode ter sido interrompida."),
        QStringLiteral("- Um outro software pode estar impedindo a conexão (software antivírus ou firewall, por "
                       "exemplo)."),
        QStringLiteral("Se o seu servidor de banco de dados estiver instalado em outro computador da rede, verifique "
                       "se é possível estabelecer uma conexão com este computador através da rede local. Se o seu "
                       "servidor estiver neste computador, verifique se um dos problemas acima estão ocorrendo e "
                       "tente executar o software novamente."),
        QStringLiteral("Após reiniciar o software você terá que executar novamente a tarefa que estava realizando "
                       "antes da conexão com o banco de dados ser perdida."),
    };
    // One label for each paragraph. Word wrap lets the long ones break into lines, and the minimum
    // width set at the end keeps them from becoming a narrow column.
    for (const QString& texto : textos) {
        auto* rotulo = new QLabel(texto, this);
        rotulo->setWordWrap(true);
        layout->addWidget(rotulo);
    }
    auto* botao = new QPushButton(QStringLiteral("Finalizar"), this);
    botao->setObjectName(QStringLiteral("BtnFinalizar"));
    // The button only closes the dialog. The request to end the program comes from
    // TratarConexaoPerdida, which ignores the dialog's result.
    connect(botao, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(botao, 0, Qt::AlignRight);
    setMinimumWidth(520);
}

void TratarConexaoPerdida()
{
    if (Aplicacao::ConexaoPerdida())
        return;
    // activeWindow() is null when no window of the program has the focus; the dialog then simply
    // has no parent.
    TUIErroConexao janela(QApplication::activeWindow());
    Dialogos::Executar(&janela);
    Aplicacao::MarcarConexaoPerdida();
    Aplicacao::SolicitarTermino();
}
