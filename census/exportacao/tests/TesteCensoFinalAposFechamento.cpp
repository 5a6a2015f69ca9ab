// A database of the first release whose 2026 was closed into 2027 by the
// year's closing before a build that keeps each year's initial-census
// sendings upgraded it: 2026's final census still sends the students its
// initial census sent (record 90, with their enrolment codes), whichever
// build dated the sendings first.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsBaseData.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsDialogos.h"
#include "ClsEsquema.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "EnumAcao.h"
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "SuporteCenso.h"
#include "UntCaminhos.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGFinalizacaoAnoLetivo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Censo00;

namespace {

// What the year's closing shows on its wizard's second page: its result.
class TPainelFinalizacao : public IPainelFinalizacao {
public:
    void MarcarPasso(int, EnIcone) override {}
    void SetProgresso(int) override {}
    void SetStatus(const QString&) override {}
    void SetResultado(const QString& texto) override { Resultado = texto; }
    void SetProcessando(bool) override {}
    void HabilitarAvancar(bool) override {}
    void HabilitarCancelar(bool) override {}
    void Encerrar() override {}
    QString Resultado;
};

// The first release's fundamental course of the first years (its 4th year
// B and 5th year A, of the 2026 calendar) closed into a new 2027 calendar
// by the year's closing, on the program's connection to `arquivo`: every
// result given first, as the grade window leaves them; ISABELA, with a
// place in the 5th year A, re-enrolled there; the others, with none, leave
// the classes.
void FecharAnoDe2026(const QString& arquivo)
{
    BancoTeste::Conectar(arquivo);
    for (const QString& aluno : ListaValores("SELECT CODIGOALUNO FROM TABALUNO WHERE CODIGOTURMA IS NOT NULL "
                                             "AND RESULTADOFINAL IS DISTINCT FROM 'APROVADO'"))
        Executar("EXECUTE PROCEDURE PROCPERSISTIRRESULTFINAISALUNO (:A, 0, 800, 'NÃO', 'NÃO', 'APROVADO', 'EM ABERTO')",
                 {{"A", aluno}});
    const int curso = Valor("SELECT CODIGOCURSO FROM TABCURSO WHERE NOME = 'ENSINO FUNDAMENTAL - ANOS INICIAIS'").toInt();
    const int atual = Valor("SELECT CODIGOCALENDARIO FROM TABCALENDARIOS WHERE ANOLETIVO = '2026'").toInt();
    ASSERT_GT(curso, 0);
    ASSERT_GT(atual, 0);
    {
        // The next year's calendar, as its window saves it.
        TCalendario proximo;
        proximo.SetAnoLetivo(QStringLiteral("2027"));
        proximo.SetTitulo(U8("CALENDÁRIO ESCOLAR 2027 - REDE MUNICIPAL"));
        proximo.SetInicio(TData(2027, 2, 1));
        proximo.SetTermino(TData(2027, 12, 17));
        proximo.SetMesAnoInicio(2027, 2);
        proximo.SetMesAnoTermino(2027, 12);
        proximo.SetDias(200);
        proximo.SetPeso(10);
        proximo.SetPercentualAprovacao(60);
        proximo.SetPercentualFrequencia(75);
        TUsoLogica<TLGCalendarios> calendarios;
        ASSERT_TRUE(calendarios->PersistirCalendario(EnAcao::Inclusao, proximo, false));
        TUsoLogica<TLGCursos> cursos;
        auto doCurso = cursos->RecuperarCurso(curso, false);
        auto deAgora = calendarios->RecuperarCalendarioCompleto(atual);
        auto seguinte = calendarios->RecuperarCalendarioCompleto(proximo.Codigo());
        TLGFinalizacaoAnoLetivo finalizacao;
        finalizacao.SetCopiaBanco([](const QString&) {});
        TOpcoesFinalizacao opcoes;
        opcoes.DataMatricula = TData(2027, 2, 1);
        TPainelFinalizacao painel;
        finalizacao.DefinirParametros(*deAgora, *seguinte, *doCurso, opcoes, painel);
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the students with no place leave the classes
        EXPECT_TRUE(finalizacao.Processar()) << painel.Resultado.toStdString() << " | "
                                             << Mensagens().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(Valor("SELECT C.ANOLETIVO FROM TABCURSO U JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = "
                    "U.CODIGOCALENDARIO WHERE U.CODIGOCURSO = :C",
                    {{"C", curso}})
                  .toString(),
              QStringLiteral("2027"));
    RegistroLogicas::Limpar();
    TLGConfiguracoes::Liberar();
    BancoTeste::Desconectar();
}

// A copy of the first release's database as the build before each year's
// sendings were kept left it (upgraded once for every case).
QString BancoSemEnviosPorAno();

// The way a database came to this build from there.
struct TCaminho {
    const char* Nome;
    std::function<void(const QString& arquivo)> Percorrer;
};
void PrintTo(const TCaminho& caminho, std::ostream* saida)
{
    *saida << caminho.Nome;
}

class CensoFinalAposFechamento : public TesteAcesso, public ::testing::WithParamInterface<TCaminho> {
protected:
    void PrepararArquivo(const QString& arquivo) override
    {
        const QString anterior = BancoSemEnviosPorAno();
        GetParam().Percorrer(anterior);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QFile::remove(arquivo));
        ASSERT_TRUE(QFile::copy(anterior, arquivo));
    }
    void SetUp() override
    {
        TesteAcesso::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Acesso::Logar(QStringLiteral("ADMIN"), QStringLiteral("VELKOR")), nullptr);
        TLGConfiguracoes::Criar().SetAnoBaseCensoFinal(2026);
        Progresso::Definir(&m_progresso);
    }
    void TearDown() override
    {
        Progresso::Definir(nullptr);
        TLGExportacaoCensoFinal::Liberar();
        TLGExportacaoCenso::Liberar();
        RegistroLogicas::Limpar();
        TLGConfiguracoes::Liberar();
        TesteAcesso::TearDown();
    }

    TProgressoTeste m_progresso;
    QTemporaryDir m_pasta;
};

// The scripts that keep each year's sendings, in the order they landed:
// the last one dates again what the first one dated.
const QString kEnviosPorAno = QStringLiteral("12a_exportacao_schema_008_envios_por_ano.sql");
const QString kEnviosPorEscola = QStringLiteral("12a_exportacao_schema_009_envios_por_escola.sql");
const QString kEnviosPelasAtas = QStringLiteral("12a_exportacao_schema_010_envios_datados_pelas_atas.sql");

// The schema of an earlier build: this build's scripts without those
// named, and with the text given for those replaced.
QString EsquemaAnterior(const QStringList& sem, const QMap<QString, QString>& trocados = {})
{
    static int contador = 0;
    const QString pasta = BancoTeste::PastaTemporaria() + QStringLiteral("/esquema-anterior%1").arg(++contador);
    QDir().mkpath(pasta);
    for (const QString& script : Esquema::ScriptsDaPasta(CaminhoEsquema())) {
        if (sem.contains(script))
            continue;
        const QString destino = QDir(pasta).filePath(script);
        if (trocados.contains(script)) {
            QFile arquivo(destino);
            EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(trocados.value(script).toUtf8());
        } else {
            EXPECT_TRUE(QFile::copy(QDir(CaminhoEsquema()).filePath(script), destino)) << script.toStdString();
        }
    }
    return pasta;
}

// A build before each year's sendings were kept: every other script.
QString EsquemaSemEnviosPorAno()
{
    return EsquemaAnterior({kEnviosPorAno, kEnviosPorEscola, kEnviosPelasAtas});
}

void AtualizarEsquema(const QString& arquivo, const QString& esquema = CaminhoEsquema())
{
    Esquema::Atualizar(arquivo, esquema, QStringLiteral("SYSDBA"), QString());
}

QString BancoSemEnviosPorAno()
{
    static const QString modelo = [] {
        const QString banco = BancoTeste::BancoPrimeiraVersao(QStringLiteral("sem-envios-por-ano.fdb"));
        AtualizarEsquema(banco, EsquemaSemEnviosPorAno());
        return banco;
    }();
    static int contador = 0;
    const QString copia = BancoTeste::PastaTemporaria() + QStringLiteral("/sem-envios-por-ano%1.fdb").arg(++contador);
    EXPECT_TRUE(QFile::copy(modelo, copia));
    return copia;
}

// The script that first dated the sendings, as it landed: the base year set
// for the initial census dated them all.
QString EnviosPorAnoPrimeiraForma()
{
    QFile arquivo(QStringLiteral(VELKOR_ENVIOS_POR_ANO_PRIMEIRA_FORMA));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << VELKOR_ENVIOS_POR_ANO_PRIMEIRA_FORMA;
    return QString::fromUtf8(arquivo.readAll());
}

}  // namespace

TEST_P(CensoFinalAposFechamento, EnviadosAoCensoInicialVaoNoRegistro90ComSeusCodigos)
{
    const int escola = Valor("SELECT CODIGOESCOLA FROM TABESCOLA WHERE CODIGOESCOLAINEP = '31123456'").toInt();
    ASSERT_GT(escola, 0);
    // The school as it leaves 2026 for its final census: the course of the
    // last years, which has no class, no longer offered; the census's codes
    // of the classes and of the enrolments it returned in the minutes.
    Executar("UPDATE TABESCOLA_CURSO SET CURSOATIVO = 'NÃO' WHERE CODIGOESCOLA = :E AND CODIGOCURSO = "
             "(SELECT CODIGOCURSO FROM TABCURSO WHERE NOME = 'ENSINO FUNDAMENTAL - ANOS FINAIS')",
             {{"E", escola}});
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = '1234567' || CODIGOTURMA");
    Executar("UPDATE TABALUNOATA L SET CODIGOMATRICULAINEP = (SELECT X.CODIGOMATRICULAINEP FROM TABALUNOSCENSO X "
             "WHERE X.CODIGOALUNO = L.CODIGOALUNO AND X.CENSO = 1) WHERE EXISTS (SELECT 1 FROM TABALUNOSCENSO X "
             "WHERE X.CODIGOALUNO = L.CODIGOALUNO AND X.CENSO = 1)");
    const QString arquivo = m_pasta.filePath("FINAL2026.txt");
    const QStringList linhas = ExportarCensoFinal(escola, arquivo);
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    // JOÃO and MARIANA, sent in 2026's initial census, with the codes it
    // gave them; LUCAS, transferred, and ISABELA, not sent, as admitted
    // after it.
    EXPECT_EQ(linhas.mid(1), (QStringList{"90|31123456|1|12345671|210000000011|1|300000000011|5",
                                          "90|31123456|1|12345671|210000000022|2|300000000022|5",
                                          "91|31123456|1|12345671|210000000033|3|||||1",
                                          "91|31123456|2|12345672|210000000044|4|||||5"}));
    EXPECT_EQ(ListaValores("SELECT CODIGOALUNO || '|' || ANOCENSO || '|' || CODIGOESCOLA FROM TABALUNOSCENSOINICIAL "
                           "ORDER BY CODIGOALUNO"),
              (QStringList{QStringLiteral("1|2026|%1").arg(escola), QStringLiteral("2|2026|%1").arg(escola)}));
    // The upgrade said which sendings it dated again.
    const QString redatado = U8("ENVIO DO ALUNO Nº %1 AO CENSO INICIAL PELA ESCOLA Nº %2 DATADO DE 2026 EM VEZ DE 2027 "
                                "(ANO DA TURMA EM QUE FOI ENVIADO)");
    EXPECT_EQ(ListaValores("SELECT ACAO FROM TABACOES WHERE ACAO LIKE 'ENVIO DO ALUNO%' ORDER BY CODIGOACAO"),
              (QStringList{redatado.arg(1).arg(escola), redatado.arg(2).arg(escola)}));
}

// The first release's database, brought up to the build before each year's
// sendings were kept (the closing runs on its schema), then:
// - closed, then upgraded by this build;
// - closed, then upgraded by the build whose script dated the sendings by
//   the course's calendar (already 2027's), then by this build;
// - its initial census already set to 2027, upgraded by the build whose
//   script dated the sendings by that setting, closed, then upgraded by
//   this build;
// - the same, but upgraded by this build before the closing, when no
//   minutes of 2026 hold the students yet: their class's year under way.
INSTANTIATE_TEST_SUITE_P(
    Caminhos, CensoFinalAposFechamento,
    ::testing::Values(
        TCaminho{"FechadoEAtualizado",
                 [](const QString& arquivo) {
                     FecharAnoDe2026(arquivo);
                     ASSERT_FALSE(::testing::Test::HasFatalFailure());
                     AtualizarEsquema(arquivo);
                 }},
        TCaminho{"FechadoAtualizadoPelaVersaoAnteriorEPorEsta",
                 [](const QString& arquivo) {
                     FecharAnoDe2026(arquivo);
                     ASSERT_FALSE(::testing::Test::HasFatalFailure());
                     AtualizarEsquema(arquivo, EsquemaAnterior({kEnviosPelasAtas}));
                     AtualizarEsquema(arquivo);
                 }},
        TCaminho{"AnoBaseJaEm2027AtualizadoPelaPrimeiraFormaFechadoEAtualizado",
                 [](const QString& arquivo) {
                     BancoTeste::ExecutarOutraConexao(
                         arquivo, QStringLiteral("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2027"));
                     AtualizarEsquema(arquivo, EsquemaAnterior({kEnviosPorEscola, kEnviosPelasAtas},
                                                        {{kEnviosPorAno, EnviosPorAnoPrimeiraForma()}}));
                     FecharAnoDe2026(arquivo);
                     ASSERT_FALSE(::testing::Test::HasFatalFailure());
                     AtualizarEsquema(arquivo);
                 }},
        TCaminho{"AnoBaseJaEm2027AtualizadoPelaPrimeiraFormaEPorEstaEFechado",
                 [](const QString& arquivo) {
                     BancoTeste::ExecutarOutraConexao(
                         arquivo, QStringLiteral("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2027"));
                     AtualizarEsquema(arquivo, EsquemaAnterior({kEnviosPorEscola, kEnviosPelasAtas},
                                                        {{kEnviosPorAno, EnviosPorAnoPrimeiraForma()}}));
                     AtualizarEsquema(arquivo);
                     FecharAnoDe2026(arquivo);
                 }}),
    [](const ::testing::TestParamInfo<TCaminho>& info) { return std::string(info.param.Nome); });
