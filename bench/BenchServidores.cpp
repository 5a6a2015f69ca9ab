// The document printed for every staff member of the query grid (500 staff
// members, each linked to one of five schools): the statements the batch
// sends and its time, reading the staff members alone and the whole print
// (page written, log line), beside isql-fb reading the same rows (the grid's
// view and the links with their school and post) with two queries.
#include "ClsBancoDados.h"
#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsEsquema.h"
#include "ClsModeloDocumento.h"
#include "MedidaIsql.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGEscolas.h"
#include "UntLGServidores.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int kServidores = 500;
constexpr int kEscolas = 5;
const QString kGrade = QStringLiteral("SELECT * FROM VISSERVIDORES");
QString g_copiaIsql;

TBancoDados* Banco()
{
    return TDatabaseAccess::Instancia()->Database();
}

void Preparar(const QString& pasta)
{
    const QString banco = pasta + "/servidores.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    {
    TBancoDados b;
    b.Conectar(banco, "SYSDBA", "", "WIN1252");
    // Staff members with the fields a document prints, each linked as a
    // teacher to one of the schools.
    b.ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S BIGINT; DECLARE E INTEGER; DECLARE C INTEGER; BEGIN "
        "SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'PROFESSOR' INTO :C; "
        "WHILE (I < %2) DO BEGIN INSERT INTO TABESCOLA (NOME, ATOCRIACAOESCOLA) VALUES ('ESCOLA ' || :I, "
        "'DECRETO ' || :I); I = I + 1; END I = 0; "
        "WHILE (I < %1) DO BEGIN "
        "INSERT INTO TABSERVIDORES (NOME, DATANASCIMENTO, CPF, NOMEMAE, NIS) VALUES ('SERVIDOR ' || :I, "
        "DATEADD(:I DAY TO DATE '1970-01-01'), '111.444.777-35', 'MAE ' || :I, 12345678901) RETURNING CODIGOSERVIDOR "
        "INTO :S; "
        "SELECT MIN(CODIGOESCOLA) + MOD(:I, %2) FROM TABESCOLA INTO :E; "
        "INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, FUNCAO, FUNCAOPROFESSOR, "
        "SITUACAOFUNCIONAL, CARGAHORARIA) VALUES (:S, :E, :C, 'PROFESSOR', 1, 1, 20); "
        "I = I + 1; END END")
                           .arg(kServidores)
                           .arg(kEscolas));
    b.Confirmar();
    }
    // isql-fb opens its own copy: the embedded engine keeps our file to itself.
    g_copiaIsql = pasta + "/servidores_isql.fdb";
    QFile::copy(banco, g_copiaIsql);
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
}

// The grid as the query window holds it: every row fetched.
std::unique_ptr<TConjuntoDados> Grade()
{
    auto dados = std::make_unique<TConjuntoDados>(Banco());
    dados->SetComandoTexto(kGrade);
    dados->Abrir();
    dados->BuscarTodos();
    return dados;
}

QList<int> TodasAsLinhas(const TConjuntoDados& dados)
{
    QList<int> linhas;
    for (int i = 0; i < dados.rowCount(); ++i)
        linhas.append(i);
    return linhas;
}

// The staff members and their links read for the batch, the grid already open.
void BM_LerServidoresDocumento(benchmark::State& estado)
{
    TLGServidores* logica = TLGServidores::Criar();
    const auto dados = Grade();
    const QList<int> linhas = TodasAsLinhas(*dados);
    qint64 comandos = 0;
    int lidos = 0;
    for (auto _ : estado) {
        const qint64 antes = Banco()->QuantidadeExecucoes();
        const auto servidores = logica->ServidoresDocumento(*dados, linhas);
        comandos += Banco()->QuantidadeExecucoes() - antes;
        lidos += servidores->Quantidade();
    }
    estado.counters["servidores"] = double(lidos) / double(estado.iterations());
    estado.counters["comandos_por_lote"] = double(comandos) / double(estado.iterations());
    TLGServidores::Liberar();
}

// The whole print from the grid: staff members, links, the five schools,
// the page written and its log line.
void BM_ImprimirDocumentoLote(benchmark::State& estado)
{
    TLGServidores* logica = TLGServidores::Criar();
    TModeloDocumento modelo;
    modelo.SetNomeDocumento(QStringLiteral("DECLARAÇÃO"));
    modelo.SetModelo(QStringLiteral("<p>Declaramos que {NOME SERVIDOR}, CPF {CPF}, {TERMO FILHO} de {NOME MAE}, "
                                    "{CARGO} ({FUNCAO PROFESSOR}) na {NOME ESCOLA}, {ATO CRIACAO ESCOLA}.</p>"
                                    "<div style=\"page-break-after: always\"></div>"));
    qint64 comandos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto dados = Grade();
        const qint64 antes = Banco()->QuantidadeExecucoes();
        estado.ResumeTiming();
        logica->ImprimirDocumentoServidores(modelo, *dados);
        comandos += Banco()->QuantidadeExecucoes() - antes;
    }
    estado.counters["comandos_por_lote"] = double(comandos) / double(estado.iterations());
    TLGServidores::Liberar();
}

// The same rows in isql-fb: the grid's view and every link with its school
// and post, in one process.
void BM_IsqlMesmasLinhas(benchmark::State& estado)
{
    MedidaIsql::Medir(estado, g_copiaIsql,
                      kGrade.toLatin1() + ";\n" +
                          "SELECT P.*, E.NOME, E.ATOCRIACAOESCOLA, C.CARGO FROM TABESCOLA_PROFESSOR P "
                          "JOIN TABESCOLA E ON E.CODIGOESCOLA = P.CODIGOESCOLA "
                          "JOIN TABCARGOS C ON C.CODIGOCARGO = P.CODIGOCARGO;\n",
                      1);
    estado.counters["comandos_por_lote"] = 2;
}
}  // namespace

BENCHMARK(BM_LerServidoresDocumento)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ImprimirDocumentoLote)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_IsqlMesmasLinhas)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Preparar(pasta.path());
    // The page goes to the temporary folder, and nothing opens it.
    Aplicacao::SetPastaPrograma(pasta.path());
    AbridorDocumentos::Definir([](const QUrl&) { return true; });
    TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TDatabaseAccess::Destruir();
    return 0;
}
