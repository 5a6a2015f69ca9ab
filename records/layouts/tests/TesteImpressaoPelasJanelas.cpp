// Records and transfers printed as a secretary prints them: from the record
// and transfer windows, opened as the query windows open them, through the
// real layout of the course's model, on records in the form the enrolment,
// the year's closing and the transfer leave them in the database.
#include "SuporteLayouts.h"

#include "ClsRegistroLogicas.h"
#include "ClsWin1252.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "UntCaminhos.h"
#include "UntLGAlunos.h"
#include "UntRegistroLayoutsHistorico.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroTransferencias.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Course 1 on record model 7 ("ENSINO FUNDAMENTAL"), its series of orders 2
// and 3, school 1, and student 7 as the registration saved him. The
// students' logic is registered but not made: its query window, which made
// it, was closed before the record windows opened.
class ImpressaoPelasJanelas : public TesteLayouts {
protected:
    void SetUp() override
    {
        TesteLayouts::SetUp();
        for (const char* sql : {
                 "UPDATE TABCURSO SET MODELOHISTORICO = 'ENSINO FUNDAMENTAL' WHERE CODIGOCURSO = 1",
                 "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 1, 2, '2º ANO')",
                 "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'EMEF CENTRAL')",
                 "INSERT INTO TABALUNO (CODIGOALUNO, NOME, SEXO, COR, DATANASCIMENTO, NOMEMAE) VALUES "
                 "(7, 'CAIO LIMA', 'MASCULINO', 'PARDA', '2012-04-09', 'RITA LIMA')",
             })
            Executar(QString::fromUtf8(sql));
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        // As the records' module registration installs them.
        RegistrarLayoutsHistorico();
        TLGHistoricos::SetImpressora(&TLGImpressaoHistoricos::ImprimirHistorico);
        TLGHistoricos::InstalarJanelas();
        TLGAlunos::RegistrarLogica(EnModulos::ModuloAlunos);
        ASSERT_EQ(TLGAlunos::Instancia(), nullptr);
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        for (int m = 1; m <= 15; ++m)
            TLGImpressaoHistoricos::RegistrarLayout(EnModeloHistorico::Valores(m), {});
        TLGHistoricos::SetImpressora({});
        TLGHistoricos::SetJanela(EnTipoHistorico::TipoDocHistorico, {});
        TLGHistoricos::SetJanela(EnTipoHistorico::TipoDocTransferencia, {});
        m_documentos.reset();
        TesteLayouts::TearDown();
        RegistroLogicas::Limpar();
    }

    // A record of student 7 (HISTORICO or TRANSFERENCIA); its key.
    int Registro(const char* tipo, const char* ano = nullptr)
    {
        return Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, "
                                       "NOMEANOLETIVO, NOMEALUNO, NOMECURSO, QUANTIDADESERIES, EXIBIR1SERIE) VALUES "
                                       "(1, 1, 7, :T, :A, 'CAIO LIMA', 'ENSINO FUNDAMENTAL', 9, 'SIM') RETURNING "
                                       "CODIGOHISTORICO"),
                        {{QStringLiteral("T"), QString::fromLatin1(tipo)},
                         {QStringLiteral("A"), ano ? QVariant(QString::fromLatin1(ano)) : QVariant()}})
            .toInt();
    }
    // An entry of a record: its series order, year, result and calendar,
    // with one discipline row (per academic period in a transfer).
    void Entrada(int registro, int ordem, const char* ano, const char* resultado, int calendario, bool periodos = false)
    {
        const int entrada =
            Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, CODIGOORDEM, "
                                    "CODIGOSERIEMATRICULA, ANOLETIVO, NOMESERIE, NOMEESCOLA, DIASLETIVOS, "
                                    "TOTALCARGAHORARIA, TOTALFALTA, RESULTADOFINAL, IMPRIMESERIE) VALUES (:H, :C, :O, "
                                    ":O, :A, :N, 'EMEF CENTRAL', '200', '800', '4', :R, 'SIM') RETURNING "
                                    "CODIGOSERIEHISTORICO"),
                     {{QStringLiteral("H"), registro},
                      {QStringLiteral("C"), calendario},
                      {QStringLiteral("O"), ordem},
                      {QStringLiteral("A"), QString::fromLatin1(ano)},
                      {QStringLiteral("N"), QStringLiteral("%1º ANO").arg(ordem)},
                      {QStringLiteral("R"), QString::fromLatin1(resultado)}})
                .toInt();
        for (int p = periodos ? 1 : 0; p <= (periodos ? 2 : 0); ++p)
            Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, "
                                    "PERIODOLETIVO, NOME, NOTA, FALTA, CARGAHORARIA, RESULTADOFINAL) VALUES (:S, :P, "
                                    ":N, 'LÍNGUA PORTUGUESA', '7.0', '1', '40', :R)"),
                     {{QStringLiteral("S"), entrada},
                      {QStringLiteral("P"), p > 0 ? QVariant(p) : QVariant()},
                      {QStringLiteral("N"), p > 0 ? QVariant(QStringLiteral("%1º TRI").arg(p)) : QVariant()},
                      {QStringLiteral("R"), QString::fromLatin1(resultado)}});
    }
    // The window of the record, opened as the query window opens it in
    // view, handed to `uso`.
    template <class Janela>
    void Visualizar(int codigo, EnTipoHistorico::Valores tipo, std::function<void(Janela*)> uso)
    {
        NaJanela<Janela>(uso);
        TLGHistoricos::Instancia()->AbrirCadastro(EnAcao::Visualizacao, codigo, tipo);
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
    // The page the last print wrote.
    static QString Escrita()
    {
        QFile arquivo(CaminhoExportFile());
        return arquivo.open(QIODevice::ReadOnly) ? Win1252::Decodificar(arquivo.readAll()) : QString();
    }
    // The year and result of each series table printed, in page order.
    static QStringList AnosEResultados(const QString& pagina)
    {
        QStringList resultados, anos;
        static const QRegularExpression resultado(QStringLiteral("class=\"ValorCampoResultado\"[^>]*>([^<&]+)</td>"));
        static const QRegularExpression ano(QStringLiteral("Ano: </strong>(\\d+)</td>"));
        for (const auto& m : resultado.globalMatch(pagina))
            resultados << m.captured(1);
        for (const auto& m : ano.globalMatch(pagina))
            anos << m.captured(1);
        QStringList pares;
        for (int i = 0; i < std::min(anos.size(), resultados.size()); ++i)
            pares << anos[i] + QLatin1Char(' ') + resultados[i];
        return pares;
    }

    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

}  // namespace

// The record viewed once the students' logic has gone: the window names the
// student and the print says what his registration holds.
TEST_F(ImpressaoPelasJanelas, RegistroVistoSemALogicaDeAlunosMostraEImprimeOAluno)
{
    const int registro = Registro("HISTORICO");
    Entrada(registro, 2, "2025", "APROVADO", 2);
    QString aluno;
    Visualizar<TUICadastroHistoricos>(registro, EnTipoHistorico::TipoDocHistorico, [&](TUICadastroHistoricos* j) {
        aluno = Controle<QLineEdit>(j, "EdtAluno")->text();
        Clicar(j, "BtnImprimir");
        Clicar(j, "BtnFechar");
    });
    EXPECT_EQ(aluno, QStringLiteral("CAIO LIMA"));
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Escrita();
    for (const char* trecho : {"Sexo: <strong>MASCULINO</strong>", "Cor/Raça: <strong>PARDA</strong>",
                               "nascido na data de: <strong> 09/04/2012", "e de <strong>RITA LIMA</strong>"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(trecho))) << trecho;
}

// A student transferred in the year after the one he finished: his
// transfer prints every finished year of his record, and the series he is
// leaving (stored as "CURSANDO" in the record and in the transfer alike)
// as "TRANSFERIDO". Promoted, it has a table of its own; retained, the year
// he failed in that series keeps its table, and the series in progress is
// the transfer part's.
TEST_F(ImpressaoPelasJanelas, TransferenciaDepoisDoAnoConcluidoLevaCadaAnoEOTransferido)
{
    const struct {
        const char* Caso;
        int OrdemConcluida;
        const char* ResultadoConcluido;
        QStringList Impressos;
    } casos[] = {
        {"promoted", 2, "APROVADO", {"2025 APROVADO", "2026 TRANSFERIDO"}},
        {"retained", 3, "REPROVADO", {"2025 REPROVADO"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar(QStringLiteral("DELETE FROM TABHISTORICO"));
        const int registro = Registro("HISTORICO");
        Entrada(registro, caso.OrdemConcluida, "2025", caso.ResultadoConcluido, 2);
        Entrada(registro, 3, "2026", "CURSANDO", 1);
        const int transferencia = Registro("TRANSFERENCIA", "2026");
        Executar(QStringLiteral("UPDATE TABHISTORICO SET DATATRANSFERENCIA = '2026-06-15' WHERE CODIGOHISTORICO = %1")
                     .arg(transferencia));
        Entrada(transferencia, 3, "2026", "CURSANDO", 1, true);
        m_abertos.clear();
        Visualizar<TUICadastroTransferencias>(transferencia, EnTipoHistorico::TipoDocTransferencia,
                                              [](TUICadastroTransferencias* j) {
                                                  Clicar(j, "BtnImprimir");
                                                  Clicar(j, "BtnFechar");
                                              });
        ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
        const QString pagina = Escrita();
        EXPECT_EQ(AnosEResultados(pagina), caso.Impressos);
        EXPECT_FALSE(pagina.contains(QStringLiteral(">CURSANDO<")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Resultado parcial para fins de transferência até: 15/06/2026")));
    }
}
