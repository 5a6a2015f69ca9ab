// Records and transfers printed as a secretary prints them: from the record
// and transfer windows, opened as the query windows open them, through the
// real layout of the course's model, on records in the form the enrolment,
// the year's closing and the transfer leave them in the database.
#include "SuporteLayouts.h"

#include "ClsAbrirDocumento.h"
#include "ClsRegistroLogicas.h"
#include "ClsWin1252.h"
#include "DialogosTeste.h"
#include "DocumentoAbertoTeste.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "UntCaminhos.h"
#include "UntLGAlunos.h"
#include "UntRegistroLayoutsHistorico.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroTransferencias.h"
#include "UntUIVisualizadorDocumento.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>

#include <string>
#include <tuple>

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
        qDeleteAll(DocumentoAberto::Janelas());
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
    // The transfer printed from its window in view, as "Transferências"
    // shows it: the page written, or empty (the test failed) when no one
    // document opened.
    QString ImprimirTransferencia(int codigo)
    {
        m_abertos.clear();
        Visualizar<TUICadastroTransferencias>(codigo, EnTipoHistorico::TipoDocTransferencia,
                                              [](TUICadastroTransferencias* j) {
                                                  Clicar(j, "BtnImprimir");
                                                  Clicar(j, "BtnFechar");
                                              });
        EXPECT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
        return m_abertos.size() == 1 ? Escrita() : QString();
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
                               "nascido na data de: <strong> 09/04/2012", "filho(a) de <strong>RITA LIMA</strong>&nbsp;"})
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
        const QString pagina = ImprimirTransferencia(transferencia);
        ASSERT_FALSE(pagina.isEmpty());
        EXPECT_EQ(AnosEResultados(pagina), caso.Impressos);
        EXPECT_FALSE(pagina.contains(QStringLiteral(">CURSANDO<")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Resultado parcial para fins de transferência até: 15/06/2026")));
    }
}

// A student transferred out on 15/04 in the 3rd year (module "I", 4 lessons
// a day), his partial results known: PORTUGUÊS 5,0 with 20 days given and 3
// absences in the 1st term, nothing yet in the 2nd. His transfer document,
// printed from the transfer window before his class is finalised (his
// record holds the year as CURSANDO, each discipline "-"), after (the year
// TRANSFERIDO with the grades of his minutes row) and after the year's
// closing (the course on the next calendar), always says the same: the
// year he leaves, the series of the transfer, shows "-" in the record's grid
// and its result TRANSFERIDO; the partial results are in the transfer part,
// period by period, with the date, the days given until he left (the
// stored 80 lessons over 4 a day) and their absence rate where the model
// prints them. The year he finished before keeps its own values.
TEST_F(ImpressaoPelasJanelas, TransferidoNoMeioDoAnoMostraOsResultadosParciaisEmCadaMomento)
{
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PESO, "
                            "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (3, '2027', 'CALENDÁRIO 2027', 100, 60, 1)"));
    const auto registro = [this](const char* resultado2026) {
        Executar(QStringLiteral("DELETE FROM TABHISTORICO"));
        const int historico = Registro("HISTORICO");
        Entrada(historico, 2, "2025", "APROVADO", 2);
        const bool cursando = QLatin1String(resultado2026) == QLatin1String("CURSANDO");
        const int entrada = Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, "
                                                    "CODIGOORDEM, CODIGOSERIEMATRICULA, ANOLETIVO, NOMESERIE, "
                                                    "NOMEESCOLA, MODULO, DIASLETIVOS, TOTALCARGAHORARIA, TOTALFALTA, "
                                                    "RESULTADOFINAL, IMPRIMESERIE) VALUES (:H, 1, 3, 3, '2026', "
                                                    "'3º ANO', 'EMEF CENTRAL', 'I', :D, '-', :F, :R, 'SIM') "
                                                    "RETURNING CODIGOSERIEHISTORICO"),
                                     {{QStringLiteral("H"), historico},
                                      {QStringLiteral("D"), cursando ? QVariant() : QVariant(QStringLiteral("200"))},
                                      {QStringLiteral("F"), cursando ? QStringLiteral("-") : QStringLiteral("3")},
                                      {QStringLiteral("R"), QString::fromLatin1(resultado2026)}})
                                 .toInt();
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, NOME, NOTA, FALTA, "
                                "CARGAHORARIA, RESULTADOFINAL) VALUES (:S, 'LÍNGUA PORTUGUESA', :N, :F, :C, :R)"),
                 {{QStringLiteral("S"), entrada},
                  {QStringLiteral("N"), cursando ? QStringLiteral("-") : QStringLiteral("5.0")},
                  {QStringLiteral("F"), cursando ? QStringLiteral("-") : QStringLiteral("3")},
                  {QStringLiteral("C"), cursando ? QStringLiteral("-") : QStringLiteral("20")},
                  {QStringLiteral("R"), QString::fromLatin1(resultado2026)}});
        const int transferencia = Registro("TRANSFERENCIA", "2026");
        Executar(QStringLiteral("UPDATE TABHISTORICO SET DATATRANSFERENCIA = '2026-04-15' WHERE CODIGOHISTORICO = :H"),
                 {{QStringLiteral("H"), transferencia}});
        const int serie = Executar(QStringLiteral("INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOCALENDARIO, "
                                                  "CODIGOORDEM, CODIGOSERIEMATRICULA, ANOLETIVO, NOMESERIE, NOMEESCOLA, "
                                                  "MODULO, TOTALCARGAHORARIA, TOTALFALTA, RESULTADOFINAL, IMPRIMESERIE) "
                                                  "VALUES (:H, 1, 3, 3, '2026', '3º ANO', 'EMEF CENTRAL', 'I', '80', "
                                                  "'3', 'CURSANDO', 'SIM') RETURNING CODIGOSERIEHISTORICO"),
                                   {{QStringLiteral("H"), transferencia}})
                               .toInt();
        for (const auto& [ordem, periodo, nota, falta, aulas] :
             {std::tuple{1, "1º TRI", "5.0", "3", "20"}, std::tuple{2, "2º TRI", "", "", ""}})
            Executar(QStringLiteral("INSERT INTO TABDISCIPLINAHISTORICO (CODIGOSERIEHISTORICO, ORDEMPERIODOLETIVO, "
                                    "PERIODOLETIVO, NOME, NOTA, FALTA, CARGAHORARIA, RESULTADOFINAL) VALUES (:S, "
                                    ":O, :P, 'LÍNGUA PORTUGUESA', :N, :F, :C, 'CURSANDO')"),
                     {{QStringLiteral("S"), serie},
                      {QStringLiteral("O"), ordem},
                      {QStringLiteral("P"), QString::fromUtf8(periodo)},
                      {QStringLiteral("N"), QString::fromLatin1(nota)},
                      {QStringLiteral("F"), QString::fromLatin1(falta)},
                      {QStringLiteral("C"), QString::fromLatin1(aulas)}});
        return transferencia;
    };
    const struct {
        const char* Momento;
        const char* Resultado2026;  // of the year in the student's record
        int CalendarioCurso;
    } momentos[] = {
        {"before the class is finalised", "CURSANDO", 1},
        {"after the class is finalised", "TRANSFERIDO", 1},
        {"after the year's closing", "TRANSFERIDO", 3},
    };
    const struct {
        const char* Modelo;
        const char* InicioTransferencia;  // where the transfer part begins
        QStringList Parciais;             // in the transfer part
    } modelos[] = {
        {"ENSINO FUNDAMENTAL", "RESULTADO<br>PARCIAL",
         {"Resultado parcial para fins de transferência até: 15/04/2026", ">5,0<", ">20<", ">3<"}},
        {"FUNDAMENTAL - CAFELDA", "TabelaTransferencias",
         {"apurados até: <strong>15/04/2026</strong>", "Total de Dias Letivos: <strong>20</strong>",
          "% de Faltas: <strong>15,00%</strong>", "<td class=\"NomeDisciplinas\">LÍNGUA PORTUGUESA</td><td>5,0</td>"
                                                  "<td>20</td><td>3</td>"}},
    };
    for (const auto& modelo : modelos) {
        Executar(QStringLiteral("UPDATE TABCURSO SET MODELOHISTORICO = :M WHERE CODIGOCURSO = 1"),
                 {{QStringLiteral("M"), QString::fromUtf8(modelo.Modelo)}});
        for (const auto& momento : momentos) {
            SCOPED_TRACE(std::string(modelo.Modelo) + ", " + momento.Momento);
            const int transferencia = registro(momento.Resultado2026);
            Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOCALENDARIO = :C WHERE CODIGOCURSO = 1"),
                     {{QStringLiteral("C"), momento.CalendarioCurso}});
            const QString pagina = ImprimirTransferencia(transferencia);
            ASSERT_FALSE(pagina.isEmpty());
            const qsizetype inicio = pagina.indexOf(QString::fromUtf8(modelo.InicioTransferencia));
            ASSERT_GT(inicio, 0);
            const QString grade = pagina.left(inicio);
            const QString parte = pagina.mid(inicio);
            // The year he leaves: "-" where the record's grid has values, and
            // TRANSFERIDO; none of the partial grades there.
            EXPECT_TRUE(grade.contains(QStringLiteral(">TRANSFERIDO<"))) << grade.toStdString();
            EXPECT_FALSE(grade.contains(QStringLiteral("CURSANDO")));
            EXPECT_FALSE(grade.contains(QStringLiteral(">5,0<")));
            EXPECT_TRUE(grade.contains(QStringLiteral(">-<")));
            // The year finished before: its stored grade.
            EXPECT_TRUE(grade.contains(QStringLiteral(">7,00<")));
            for (const QString& parcial : modelo.Parciais)
                EXPECT_TRUE(parte.contains(parcial)) << parcial.toStdString() << "\n" << parte.toStdString();
        }
    }
}

// A student of the 6th year who leaves in September, his transfer printed
// from "Transferências" in the five pages of record model 7 by the
// program's own document window (the desktop has no program for pages): a
// transfer document, named so in the window's title and in the file it
// proposes for the PDF; its sheets hold the partial results up to the day
// stored as the one he left, and no certificate that he completed the
// course he is leaving.
TEST_F(ImpressaoPelasJanelas, TransferenciaDoSextoAnoSeChamaTransferenciaESemCertificadoDeConclusao)
{
    for (int ordem : {1, 4, 5, 6})
        Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (:O, 1, :O, :N)"),
                 {{QStringLiteral("O"), ordem}, {QStringLiteral("N"), QStringLiteral("%1º ANO").arg(ordem)}});
    const int registro = Registro("HISTORICO");
    for (int ordem = 1; ordem <= 5; ++ordem)
        Entrada(registro, ordem, QByteArray::number(2020 + ordem).constData(), "APROVADO", 2);
    Entrada(registro, 6, "2026", "CURSANDO", 1);
    const int transferencia = Registro("TRANSFERENCIA", "2026");
    Executar(QStringLiteral("UPDATE TABHISTORICO SET DATATRANSFERENCIA = '2026-09-18' WHERE CODIGOHISTORICO = :H"),
             {{QStringLiteral("H"), transferencia}});
    Entrada(transferencia, 6, "2026", "CURSANDO", 1, true);
    m_documentos->Estilos({QStringLiteral("Reset.css"), QStringLiteral("Base.css"),
                           QStringLiteral("HistoricoFundamentalIntegralMarinco.css"), QStringLiteral("Baseprn.css")});
    AbridorDocumentos::Definir([](const QUrl&) { return false; });

    Visualizar<TUICadastroTransferencias>(transferencia, EnTipoHistorico::TipoDocTransferencia,
                                          [](TUICadastroTransferencias* j) {
                                              Clicar(j, "BtnImprimir");
                                              Clicar(j, "BtnFechar");
                                          });
    const QList<TUIVisualizadorDocumento*> janelas = DocumentoAberto::Janelas();
    ASSERT_EQ(janelas.size(), 1) << Mensagens().join('|').toStdString();
    const QString titulo = janelas.first()->windowTitle();
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Transferências"))) << titulo.toStdString();
    EXPECT_EQ(QFileInfo(janelas.first()->ArquivoPdfProposto()).fileName(), QStringLiteral("Transferências.pdf"));

    const QList<QStringList> folhas = DocumentoAberto::FolhasImpressas(m_documentos->Caminho(QStringLiteral("transferencia.pdf")));
    ASSERT_FALSE(folhas.isEmpty());
    const QString saida = Valor(QStringLiteral("SELECT DATATRANSFERENCIA FROM TABHISTORICO WHERE CODIGOHISTORICO = :H"),
                                {{QStringLiteral("H"), transferencia}})
                              .toDate()
                              .toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(folhas.last().contains(QStringLiteral("Resultado parcial para fins de transferência até: ") + saida))
        << folhas.last().join('|').toStdString();
    for (int f = 0; f < folhas.size(); ++f)
        for (const QString& linha : folhas[f])
            for (const char* conclusao : {"CERTIFICADO DE CONCLUSÃO", "concluiu o Ensino Fundamental"})
                EXPECT_FALSE(linha.contains(QString::fromUtf8(conclusao), Qt::CaseInsensitive))
                    << "sheet " << f + 1 << ": " << linha.toStdString();
}
