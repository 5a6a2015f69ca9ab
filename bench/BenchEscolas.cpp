// Reading a whole school with its eighteen census lists (TLGEscolas::
// RecuperarEscola with the lists): the statements it sends per school and its
// time, over schools with every item of every list linked, next to isql-fb
// fetching the same rows (the school and all its link rows) with one query.
#include "ClsBancoDados.h"
#include "ClsEsquema.h"
#include "MedidaIsql.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGEscolas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Fills a temporary Firebird database with schools whose list items are all linked, then compares
// reading them through TLGEscolas with a single joined query run by isql-fb. Preparar has to run
// first: it creates the database, collects the school codes in g_codigos and leaves the copy that
// isql-fb opens. Both benchmarks work from those same codes, so they cover the same schools.
constexpr int kEscolas = 100;
QString g_banco;
QString g_copiaIsql;
QList<int> g_codigos;

// Every item of every list linked, six shared slots: the most rows a school has.
void Preparar()
{
    // Static, so the folder and the two database files in it outlive this function and are still
    // there for the benchmarks.
    static QTemporaryDir pasta;
    g_banco = pasta.path() + "/escolas.fdb";
    Esquema::CriarBanco(g_banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(g_banco, "SYSDBA", "WIN1252", "");
    TLGEscolas* logica = TLGEscolas::Criar();
    const auto modelo = logica->RecuperarEscola(0, true, false, false);
    for (int n = 0; n < kEscolas; ++n) {
        // Code 0 stands for a school not yet stored. Its lists must already hold their items,
        // since marcar only changes items it finds.
        auto escola = logica->RecuperarEscola(0, true, false, false);
        escola->SetNome(QStringLiteral("ESCOLA %1").arg(n));
        // A generic lambda, because the lists have different types and share only Quantidade and
        // Item.
        const auto marcar = [](const auto* lista) {
            for (int i = 0; i < lista->Quantidade(); ++i)
                lista->Item(i)->SetAcao({EnAcao::Alteracao});
        };
        marcar(escola->OrgaosPublicos());
        marcar(escola->ConselhosAutorizacao());
        marcar(escola->MantenedorasPrivadas());
        marcar(escola->LocaisFuncionamento());
        marcar(escola->Abastecimentos());
        marcar(escola->DependenciasFisicas());
        marcar(escola->Acessibilidades());
        marcar(escola->Equipamentos());
        marcar(escola->AcessosInternet());
        marcar(escola->EquipamentosInternet());
        marcar(escola->RedesLocais());
        marcar(escola->MateriaisCulturais());
        marcar(escola->Etapas());
        marcar(escola->FormasEnsino());
        marcar(escola->LinguasEnsino());
        marcar(escola->ReservasCotas());
        marcar(escola->OrgaosColegiados());
        // These entries are created here instead of marked: codes 32000001 to 32000006 in slots 1
        // to 6. The move hands each one to the list.
        for (int ordem = 1; ordem <= 6; ++ordem) {
            auto compartilhada = std::make_unique<TEscolaCompartilhada>();
            compartilhada->SetCodigoEscolaCompartilhada(32000000 + ordem);
            compartilhada->SetOrdemEscolaCompartilhada(ordem);
            compartilhada->SetAcao({EnAcao::Inclusao});
            escola->EscolasCompartilhadas()->Adiciona(std::move(compartilhada));
        }
        // A school that fails to store aborts the whole run, since the figures assume kEscolas
        // complete schools.
        if (!logica->PersistirEscola(EnAcao::Inclusao, *escola))
            qFatal("%s", qPrintable(logica->UltimoErro()));
        // Read only after the store has succeeded, so g_codigos holds codes of stored schools
        // alone.
        g_codigos.append(escola->CodigoEscola());
    }
    // isql-fb opens its own copy: the embedded engine keeps our file to itself.
    TLGEscolas::Liberar();
    TDatabaseAccess::Destruir();
    g_copiaIsql = pasta.path() + "/escolas_isql.fdb";
    // Copied while our connection is closed, so the file does not change under the copy.
    // QFile::copy refuses an existing target, which a fresh folder cannot have.
    QFile::copy(g_banco, g_copiaIsql);
    TDatabaseAccess::Create()->Conectar(g_banco, "SYSDBA", "WIN1252", "");
}

int ItensMarcados(const TEscola& e)
{
    // Each shared school present counts as a link, so these are taken by quantity; the other 17
    // lists also hold unlinked items and are filtered by Marcado.
    int itens = e.EscolasCompartilhadas()->Quantidade();
    const auto contar = [&itens](const auto* lista) {
        for (int i = 0; i < lista->Quantidade(); ++i)
            itens += lista->Item(i)->Marcado() ? 1 : 0;
    };
    contar(e.OrgaosPublicos());
    contar(e.ConselhosAutorizacao());
    contar(e.MantenedorasPrivadas());
    contar(e.LocaisFuncionamento());
    contar(e.Abastecimentos());
    contar(e.DependenciasFisicas());
    contar(e.Acessibilidades());
    contar(e.Equipamentos());
    contar(e.AcessosInternet());
    contar(e.EquipamentosInternet());
    contar(e.RedesLocais());
    contar(e.MateriaisCulturais());
    contar(e.Etapas());
    contar(e.FormasEnsino());
    contar(e.LinguasEnsino());
    contar(e.ReservasCotas());
    contar(e.OrgaosColegiados());
    return itens;
}

void BM_RecuperarEscolaComListas(benchmark::State& estado)
{
    TLGEscolas* logica = TLGEscolas::Criar();
    // Taken before the loop, so that only the statements of the timed reads enter the average.
    const int antes = logica->QuantidadeComandos();
    int lidas = 0;
    int itens = 0;
    for (auto _ : estado) {
        // The remainder wraps round the codes: with 200 iterations, read 100 starts again at
        // g_codigos[0] and each school is read twice.
        const auto escola = logica->RecuperarEscola(g_codigos[lidas % kEscolas], true, false, false);
        itens = ItensMarcados(*escola);
        ++lidas;
    }
    estado.counters["comandos_por_escola"] = double(logica->QuantidadeComandos() - antes) / lidas;
    estado.counters["itens_vinculados"] = itens;
    TLGEscolas::Liberar();
}

// The same rows with one query: the school and every link row of it.
QByteArray ConsultaJuncao(int codigo)
{
    // Link table and item column, one pair for each of the eighteen lists. A list added to the
    // school needs its pair here, or the two benchmarks stop reading the same rows.
    static const char* const vinculos[][2] = {
        {"TABESCOLASORGAOSPUBLICOS", "CODIGOORGAOPUBLICO"}, {"TABESCOLASCONSELHOS", "CODIGOCONSELHO"},
        {"TABESCOLAMANTENEDORAPRIVADA", "CODIGOMANTENEDORAPRIVADA"}, {"TABESCOLALOCAL", "CODIGOLOCAL"},
        {"TABESCOLACOMPARTILHADA", "CODIGOESCOLACOMPARTILHADA"}, {"TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO"},
        {"TABESCOLADEPENDENCIAFISICA", "CODIGODEPENDENCIAFISICA"}, {"TABESCOLASACESSIBILIDADES", "CODIGOACESSIBILIDADE"},
        {"TABESCOLAEQUIPAMENTO", "CODIGOEQUIPAMENTO"}, {"TABESCOLASACESSOSINTERNET", "CODIGOACESSOINTERNET"},
        {"TABESCOLASEQUIPAMENTOSINTERNET", "CODIGOEQUIPAMENTOINTERNET"}, {"TABESCOLASREDESLOCAIS", "CODIGOREDELOCAL"},
        {"TABESCOLASMATERIAISCULTURAIS", "CODIGOMATERIALCULTURAL"}, {"TABESCOLAMODALIDADEETAPA", "CODIGOETAPACENSO"},
        {"TABESCOLASFORMASENSINO", "CODIGOFORMAENSINO"}, {"TABESCOLALINGUAENSINO", "CODIGOLINGUAENSINO"},
        {"TABESCOLASRESERVASCOTAS", "CODIGORESERVACOTA"}, {"TABESCOLASORGAOSCOLEGIADOS", "CODIGOORGAOCOLEGIADO"}};
    QByteArray unioes;
    // LISTA carries the pair's index, so a row tells which list it came from. Pair 1 adds " UNION
    // ALL SELECT CODIGOESCOLA, 1 AS LISTA, CODIGOCONSELHO AS ITEM FROM TABESCOLASCONSELHOS"; pair
    // 0 goes without the UNION ALL.
    for (size_t i = 0; i < std::size(vinculos); ++i)
        unioes += QByteArray(i ? " UNION ALL " : "") + "SELECT CODIGOESCOLA, " + QByteArray::number(int(i)) +
                  " AS LISTA, " + vinculos[i][1] + " AS ITEM FROM " + vinculos[i][0];
    // The LEFT JOIN still returns a school that has no links. The closing semicolon and line break
    // let many of these queries be joined into one isql script.
    return "SELECT E.*, L.LISTA, L.ITEM FROM TABESCOLA E LEFT JOIN (" + unioes +
           ") L ON L.CODIGOESCOLA = E.CODIGOESCOLA WHERE E.CODIGOESCOLA = " + QByteArray::number(codigo) + ";\n";
}

// Per school: (one process reading every school - one that only starts and
// attaches) / the number of schools.
void BM_IsqlJuncao(benchmark::State& estado)
{
    QByteArray consultas;
    for (int codigo : g_codigos)
        consultas += ConsultaJuncao(codigo);
    MedidaIsql::Medir(estado, g_copiaIsql, consultas, kEscolas);
    // A constant, as the script holds exactly one query for each school.
    estado.counters["comandos_por_escola"] = 1;
}
}  // namespace

BENCHMARK(BM_RecuperarEscolaComListas)->Unit(benchmark::kMillisecond)->Iterations(kEscolas * 2);
// Manual time makes the library use the durations reported to it instead of timing the loop
// itself.
BENCHMARK(BM_IsqlJuncao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    // Has to be set before QApplication is built, which is when Qt chooses its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    TLGEscolas::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}
