// The backup of the connected database through the engine's service
// manager: taken while the program's unit of work is open, it holds exactly
// the committed rows, and gbak restores it into a working database.
#include "BancoTeste.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
void PersistirAcaoNoBanco(const QString& texto)
{
    Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(NULL, :A)"), {{QStringLiteral("A"), texto}});
}

// gbak -c, as an administrator restores a backup by hand.
bool RestaurarComGbak(const QString& copia, const QString& destino)
{
    QProcess gbak;
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), copia, destino, QStringLiteral("-user"),
                                         QStringLiteral("SYSDBA")});
    // The bound only ends a hang: on a machine busy with builds a restore
    // has taken more than a minute.
    if (!gbak.waitForFinished(600000) || gbak.exitCode() != 0) {
        ADD_FAILURE() << gbak.readAll().toStdString();
        return false;
    }
    return true;
}
}  // namespace

class CopiaBanco : public TesteComBanco {};

TEST_F(CopiaBanco, CopiaFeitaComAUnidadeAbertaTemSoOQueFoiConfirmado)
{
    PersistirAcaoNoBanco(QStringLiteral("confirmada antes"));
    const int confirmadas = Quantidade(QStringLiteral("TABACOES"));
    TTransacaoLogica unidade(QStringLiteral("Finalizacao"));
    PersistirAcaoNoBanco(QStringLiteral("ainda na unidade"));

    const QString copia = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("Velkor Backup copia.fbk"));
    TDatabaseAccess::Instancia()->CopiarBanco(copia);
    ASSERT_TRUE(QFile::exists(copia));
    // The unit goes on on its connection after the backup.
    EXPECT_EQ(Quantidade(QStringLiteral("TABACOES")), confirmadas + 1);

    const QString restaurado = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("restaurado.fdb"));
    ASSERT_TRUE(RestaurarComGbak(copia, restaurado));
    EXPECT_EQ(BancoTeste::ValorConfirmado(restaurado, QStringLiteral("SELECT COUNT(*) FROM TABACOES")).toInt(),
              confirmadas);
    EXPECT_EQ(BancoTeste::ValorConfirmado(restaurado, QStringLiteral(
                                                          "SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'AINDA NA UNIDADE'"))
                  .toInt(),
              0);
}

TEST_F(CopiaBanco, PastaInexistenteFalhaComOTextoDoMotor)
{
    const QString copia = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("nao-existe/copia.fbk"));
    try {
        TDatabaseAccess::Instancia()->CopiarBanco(copia);
        FAIL() << "a backup into a missing folder was taken for done";
    } catch (const Excecao& erro) {
        EXPECT_FALSE(erro.Mensagem().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(copia));
}

TEST(CopiaBancoSemConexao, RecusadaSemConexao)
{
    BancoTeste::Desconectar();
    EXPECT_THROW(TDatabaseAccess::Create()->CopiarBanco(QStringLiteral("/tmp/velkor-sem-conexao.fbk")), Excecao);
    BancoTeste::Desconectar();
}
