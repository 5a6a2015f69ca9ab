#include "SuporteHistoricos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ClsSenha.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"

void TesteHistoricosBase::SetUp()
{
    m_arquivo = BancoTeste::NovoArquivo();
    BancoTeste::Conectar(m_arquivo);
    Senha::SetIteracoes(1000);
    ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
    Dialogos::LimparExibidos();
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA) "
                            "VALUES (1, '2026', 'CALENDÁRIO 2026', 2)"));
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
                            "VALUES (1, 1, 'ENSINO FUNDAMENTAL', 9)"));
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) "
                            "VALUES (1, 1, 3, '3º ANO')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA MUNICIPAL A')"));
    for (int aluno : {7, 8})
        Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (%1, 'ALUNO %1')").arg(aluno));
    TLGSeriesHistorico::Criar();
}

void TesteHistoricosBase::TearDown()
{
    TLGSeriesHistorico::Liberar();
    TLGControleAcesso::Destruir();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    Dialogos::LimparRespostas();
    BancoTeste::Desconectar();
}

void TesteHistoricosBase::Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    comando.Fechar();
    banco->Confirmar();
}

int TesteHistoricosBase::CriarHistorico(const QString& tipo, const QString& ano)
{
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, "
                            "QUANTIDADESERIES) VALUES (1, 1, 7, :TIPO, :ANO, 9)"),
             {{QStringLiteral("TIPO"), tipo}, {QStringLiteral("ANO"), ano}});
    return Confirmado(QStringLiteral("SELECT MAX(CODIGOHISTORICO) FROM TABHISTORICO")).toInt();
}
