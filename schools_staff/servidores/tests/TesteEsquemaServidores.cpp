// The staff schema on a real database: the saving procedure gives a new
// staff member its code, the views read the links, the school grid shows
// its manager, and the tables post the events other workstations follow.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsProcedimento.h"
#include "UntDatabaseAccess.h"

#include <QObject>

namespace {

QVariant Valor(const QString& sql, const TParametros& parametros = {})
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    return c.Eof() ? QVariant() : c.Valor(0);
}

// Runs and commits, as another workstation would have left it.
QVariant Executar(const QString& sql, const TParametros& parametros = {})
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    const QVariant saida = c.Eof() || c.QuantidadeCampos() == 0 ? QVariant() : c.Valor(0);
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    return saida;
}

// Runs a saving procedure with the values given (the others NULL) and
// commits; its first output.
QVariant Procedimento(const QString& nome, const TParametros& parametros, const QString& saida)
{
    TProcedimento p(TDatabaseAccess::Instancia()->Database(), nome);
    for (const auto& [parametro, valor] : parametros)
        p.SetParametro(parametro, valor);
    p.Executar();
    const QVariant valor = p.Saida(saida);
    TDatabaseAccess::Instancia()->Database()->Confirmar();
    return valor;
}

// What another workstation hears.
class OutraEstacao : public QObject {
public:
    explicit OutraEstacao(const QString& arquivo)
    {
        m_banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        m_banco.RegistrarEventos(TDatabaseAccess::EventosRegistrados());
        connect(&m_banco, &TBancoDados::EventoRecebido, this, [this](const QString& nome) { m_eventos << nome; });
    }
    QStringList m_eventos;
    TBancoDados m_banco;
};

class EsquemaServidores : public TesteComBanco {};

TEST_F(EsquemaServidores, ServidorVinculadoAParecerNasVisoesEGestorNaGradeDeEscolas)
{
    OutraEstacao outra(m_arquivo);
    const int escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA A') "
                                               "RETURNING CODIGOESCOLA")).toInt();
    const qint64 codigo = Procedimento(QStringLiteral("PROCPERSISTIRSERVIDOR"),
                                       {{QStringLiteral("INNOME"), QStringLiteral("ANA")}},
                                       QStringLiteral("OUTCODIGOSERVIDOR"))
                              .toLongLong();
    ASSERT_GT(codigo, 0);
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return outra.m_eventos.contains(QStringLiteral("SERVIDORES")); }));
    EXPECT_EQ(Valor(QStringLiteral("SELECT VINCULADO FROM VISSERVIDORES")).toString(), QStringLiteral("NÃO"));

    // A teaching link: linked, a teacher, and in the initial-census view.
    const int docente = 1;
    const QVariant vinculo = Procedimento(
        QStringLiteral("PROCPERSISTIRESCOLASERVIDOR"),
        {{QStringLiteral("INCODIGOSERVIDOR"), codigo}, {QStringLiteral("INCODIGOESCOLA"), escola},
         {QStringLiteral("INFUNCAO"), QStringLiteral("PROFESSOR")}, {QStringLiteral("INFUNCAOPROFESSOR"), docente}},
        QStringLiteral("OUTCODIGOESCOLASERVIDOR"));
    EXPECT_GT(vinculo.toInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT VINCULADO || PROFESSOR FROM VISSERVIDORES")).toString(),
              QStringLiteral("SIMSIM"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DESCRICAOFUNCAOPROFESSOR FROM VISSERVIDORESESCOLAS")).toString(),
              QStringLiteral("DOCENTE"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ENVIADOCENSOINICIAL FROM VISSERVIDORESCENSOINICIAL")).toString(),
              QStringLiteral("NÃO"));

    // The school grid shows its manager; a manager's new name reaches the
    // school grids of other workstations.
    Executar(QStringLiteral("UPDATE TABESCOLA SET CODIGOGESTOR = :GESTOR"), {{QStringLiteral("GESTOR"), codigo}});
    outra.m_eventos.clear();
    Executar(QStringLiteral("UPDATE TABSERVIDORES SET NOME = 'ANA MARIA'"));
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return outra.m_eventos.contains(QStringLiteral("SERVIDORES")) && outra.m_eventos.contains(QStringLiteral("ESCOLAS"));
    }));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DIRETOROURESPONSAVEL FROM VISESCOLAS")).toString(),
              QStringLiteral("ANA MARIA"));
}

}  // namespace
