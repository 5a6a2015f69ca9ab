// The staff schema on a real database: the saving procedure gives a new
// staff member its code, the views read the links, the school grid shows
// its manager, and the tables post the events other workstations follow.
#include "BancoTeste.h"
#include "ClsProcedimento.h"
#include "UntDatabaseAccess.h"

namespace {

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

class EsquemaServidores : public TesteComBanco {};

TEST_F(EsquemaServidores, ServidorVinculadoAParecerNasVisoesEGestorNaGradeDeEscolas)
{
    TOutraEstacao outra(m_arquivo);
    const int escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA A') "
                                               "RETURNING CODIGOESCOLA")).toInt();
    const qint64 codigo = Procedimento(QStringLiteral("PROCPERSISTIRSERVIDOR"),
                                       {{QStringLiteral("INNOME"), QStringLiteral("ANA")}},
                                       QStringLiteral("OUTCODIGOSERVIDOR"))
                              .toLongLong();
    ASSERT_GT(codigo, 0);
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return outra.Eventos.contains(QStringLiteral("SERVIDORES")); }));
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
    outra.Eventos.clear();
    Executar(QStringLiteral("UPDATE TABSERVIDORES SET NOME = 'ANA MARIA'"));
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return outra.Eventos.contains(QStringLiteral("SERVIDORES")) &&
               outra.Eventos.contains(QStringLiteral("ESCOLAS"));
    }));
    EXPECT_EQ(Valor(QStringLiteral("SELECT DIRETOROURESPONSAVEL FROM VISESCOLAS")).toString(),
              QStringLiteral("ANA MARIA"));
}

// The census export stores a staff member's line text as "record 30 |
// record 50" lines: in a school of thousands of lines that passes ten
// characters, and the single read must still hand it back whole.
TEST_F(EsquemaServidores, LeituraDoServidorDevolveOTextoDasLinhasDoCensoInteiro)
{
    const qint64 codigo = Procedimento(QStringLiteral("PROCPERSISTIRSERVIDOR"),
                                       {{QStringLiteral("INNOME"), QStringLiteral("ANA")}},
                                       QStringLiteral("OUTCODIGOSERVIDOR"))
                              .toLongLong();
    const QString linhas = QStringLiteral("12345 | 12401");
    Executar(QStringLiteral("UPDATE TABSERVIDORES SET NUMEROLINHAARQUIVOCENSO = :LINHAS WHERE CODIGOSERVIDOR = :CODIGO"),
             {{QStringLiteral("LINHAS"), linhas}, {QStringLiteral("CODIGO"), codigo}});
    EXPECT_EQ(Procedimento(QStringLiteral("PROCRECUPERARSERVIDOR"), {{QStringLiteral("INCODIGOSERVIDOR"), codigo}},
                           QStringLiteral("OUTNUMEROLINHAARQUIVOCENSO"))
                  .toString(),
              linhas);
}

}  // namespace
