// VelkorEsquema <arquivo.fdb> [pasta-dos-scripts]
// Creates a new, empty Velkor database from the schema scripts installed
// beside the program.
#include "ClsAplicacao.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        erro << "Uso: VelkorEsquema <arquivo.fdb> [pasta-dos-scripts]\n";
        return 2;
    }
    const QString pasta = args.size() > 2 ? args[2] : CaminhoEsquema();
    try {
        Esquema::CriarBanco(args[1], pasta, QStringLiteral("SYSDBA"), qEnvironmentVariable("VELKOR_SENHA_BANCO"),
                            [&](const QString& script) { saida << "Aplicando " << script << "\n" << Qt::flush; });
        saida << "Banco de dados criado: " << args[1] << "\n";
        return 0;
    } catch (const Excecao& e) {
        erro << e.Mensagem() << "\n";
        return 1;
    }
}
