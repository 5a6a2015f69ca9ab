// Velkor: the program's entry.
#include "ClsAplicacao.h"
#include "ClsMensagem.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "VelkorVersao.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkor"));
    QApplication::setApplicationDisplayName(Aplicacao::Titulo());
    QApplication::setApplicationVersion(QStringLiteral(VELKOR_VERSAO));

    const QString caminho = qEnvironmentVariable("VELKOR_BANCO", CaminhoBancoPadrao());
    TDatabaseAccess* conexao = TDatabaseAccess::Create();
    if (!conexao->Conectar(caminho, QStringLiteral("SYSDBA"), QStringLiteral("WIN1252"),
                           qEnvironmentVariable("VELKOR_SENHA_BANCO"))) {
        TMensagem::Erro(QStringLiteral("O banco de dados não está disponível ou o caminho está incorreto. "
                                       "Verifique as configurações do sistema."));
        TDatabaseAccess::Destruir();
        return 1;
    }

    QMainWindow janela;
    janela.setObjectName(QStringLiteral("TUIPrincipal"));
    janela.setWindowTitle(Aplicacao::Titulo());
    auto* area = new QMdiArea(&janela);
    area->setObjectName(QStringLiteral("MdiPrincipal"));
    janela.setCentralWidget(area);
    janela.statusBar()->addWidget(new QLabel(QStringLiteral("Banco de dados: %1").arg(caminho)));
    janela.resize(1024, 700);
    janela.show();
    const int resultado = Aplicacao::TerminoSolicitado() ? 0 : app.exec();
    TDatabaseAccess::Destruir();
    return resultado;
}
