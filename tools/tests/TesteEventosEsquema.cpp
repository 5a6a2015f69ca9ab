// Every table posts the database events of the grids that show it: a
// trigger that stops posting (or posts another name) leaves every
// workstation's grid behind, and nothing else would notice.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntOrigemDados.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each table with the events its triggers post on insert, update and delete
// (none: a catalogue no grid follows). A new table must be added here.
const QMap<QString, QStringList>& EventosPorTabela()
{
    // Built once, on the first call, and shared by both uses in the test below. The order inside a
    // list does not matter, because the test turns it into a set. An empty list is a claim of its
    // own: that the table posts nothing, so a trigger that starts posting there fails the test
    // just as a silent one does elsewhere.
    static const QMap<QString, QStringList> mapa = {
        {"TABACOES", {"ACOES"}},
        {"TABACOESPERFIL", {"USUARIOS"}},
        {"TABALUNO", {"ALUNOS", "TURMAS"}},
        {"TABALUNOATA", {"ALUNOSATA", "ATAS"}},
        {"TABALUNOMOVIMENTACAO", {"ALUNOS"}},
        {"TABALUNONECESSIDADE", {"ALUNOS"}},
        {"TABALUNOSCENSO", {"ALUNOS"}},
        // Each year's initial-census sendings, read by the final census only.
        {"TABALUNOSCENSOINICIAL", {}},
        // Marks of changes a grid reads before it re-reads, left by the
        // triggers that post the events.
        {"TABALUNOSMARCAS", {}},
        {"TABALUNOSMUDANCAS", {}},
        {"TABALUNOSOCORRENCIAS", {"ALUNOS"}},
        {"TABALUNOSPREMATRICULAS", {"ALUNOS"}},
        {"TABALUNOSRECURSOS", {"ALUNOS"}},
        {"TABALUNOSTIPOSAEE", {"ALUNOS"}},
        {"TABALUNOSTRANSPORTES", {"ALUNOS"}},
        {"TABALUNOSTURMAS", {"ALUNOS", "TURMAS"}},
        {"TABALUNOSTURMASAEE", {"ALUNOS", "TURMAS"}},
        {"TABALUNOSTURMASCOMP", {"ALUNOS", "TURMAS"}},
        // Kept only by the triggers of the links, which post the events.
        {"TABALUNOSVINCULOSRECENTES", {}},
        {"TABANEXOSALUNO", {"ALUNOS"}},
        {"TABANEXOSMOVESTOQUE", {"MOVESTOQUE"}},
        {"TABAREAATIVIDADE", {}},
        {"TABAREADISCIPLINA", {}},
        {"TABAREAPROFISSIONAL", {}},
        {"TABAREASCONHECIMENTO", {"CURSOS"}},
        {"TABAREASDISCITEMAREACONHEC", {"CURSOS"}},
        {"TABATA", {"ATAS"}},
        {"TABATIVIDADESTURMASCOMP", {"TURMAS"}},
        {"TABATUALIZACOES", {}},
        {"TABAULADADA", {"AULASDADAS", "TURMAS"}},
        {"TABAULASDADASAEE", {"TURMAS"}},
        {"TABAULASDADASCOMP", {"TURMAS"}},
        {"TABAULASTURMASDISCPROF", {"TURMAS"}},
        {"TABCALENDARIOS", {"CALENDARIOS"}},
        {"TABCARGOS", {"CONFIGURACOES"}},
        {"TABCARTORIOS", {}},
        {"TABCONCEITO", {"CURSOS"}},
        {"TABCONCEITOSPERIODOSLETIVOS", {"PERIODOSLETIVOS"}},
        {"TABCONFIGURACOES", {"CONFIGURACOES"}},
        {"TABCONTASUSUARIOS", {"USUARIOS"}},
        {"TABCURSO", {"CURSOS"}},
        {"TABCURSOPROFISSIONAL", {}},
        {"TABCURSORESULTADO", {"CURSOS"}},
        {"TABCURSOSUPERIOR", {}},
        {"TABDEPENDENCIAADMINISTRATIVA", {}},
        {"TABDEPENDENCIAFISICA", {}},
        {"TABDIARIOSPERIODOSLETIVOS", {"TURMAS"}},
        {"TABDISCIPLINA", {"DISCIPLINAS"}},
        {"TABDISCIPLINAALUNO", {"NOTAS"}},
        {"TABDISCIPLINAATA", {"DISCIPLINASATA"}},
        {"TABDISCIPLINAHISTORICO", {"DISCIPLINASHISTORICO", "HISTORICOS"}},
        {"TABDISTRITO", {}},
        {"TABEMISSORIDENTIDADE", {}},
        {"TABENSINO", {}},
        {"TABEQUIPAMENTO", {}},
        {"TABESCOLA", {"ESCOLAS"}},
        {"TABESCOLAABASTECIMENTO", {"ESCOLAS"}},
        {"TABESCOLACOMPARTILHADA", {"ESCOLAS"}},
        {"TABESCOLADEPENDENCIAFISICA", {"ESCOLAS"}},
        {"TABESCOLAEQUIPAMENTO", {"ESCOLAS"}},
        {"TABESCOLALINGUAENSINO", {"ESCOLAS"}},
        {"TABESCOLALOCAL", {"ESCOLAS"}},
        {"TABESCOLAMANTENEDORAPRIVADA", {"ESCOLAS"}},
        {"TABESCOLAMODALIDADEETAPA", {"ESCOLAS"}},
        {"TABESCOLASACESSIBILIDADES", {"ESCOLAS"}},
        {"TABESCOLASACESSOSINTERNET", {"ESCOLAS"}},
        {"TABESCOLASCONSELHOS", {"ESCOLAS"}},
        {"TABESCOLASEQUIPAMENTOSINTERNET", {"ESCOLAS"}},
        {"TABESCOLASFORMASENSINO", {"ESCOLAS"}},
        {"TABESCOLASMATERIAISCULTURAIS", {"ESCOLAS"}},
        {"TABESCOLASORGAOSCOLEGIADOS", {"ESCOLAS"}},
        {"TABESCOLASORGAOSPUBLICOS", {"ESCOLAS"}},
        {"TABESCOLASREDESLOCAIS", {"ESCOLAS"}},
        {"TABESCOLASRESERVASCOTAS", {"ESCOLAS"}},
        {"TABESCOLA_CURSO", {"ESCOLAS", "ESCOLA_CURSO"}},
        {"TABESCOLA_PROFESSOR", {"ESCOLA_PROFESSOR", "SERVIDORES"}},
        {"TABESQUEMAS", {}},
        {"TABETAPA", {}},
        {"TABETAPASCENSO", {}},
        {"TABEVENTOSCALENDARIOS", {"CALENDARIOS"}},
        {"TABHISTORICO", {"HISTORICOS"}},
        {"TABHISTORICOSLIVROS", {"LIVROS"}},
        {"TABINSTITUICAOSUPERIOR", {}},
        {"TABITENSAREACONHECIMENTO", {"CURSOS"}},
        {"TABITENSMOVESTOQUE", {"MOVESTOQUE"}},
        {"TABITENSPLANOENSINO", {"DISCIPLINAS"}},
        {"TABITENSREFEICAO", {"REFEICOES"}},
        {"TABLINGUAENSINO", {}},
        {"TABLINGUAINDIGENA", {}},
        {"TABLIVROS", {"LIVROS"}},
        {"TABLOCAL", {}},
        {"TABLOTESPRODUTOS", {"MOVESTOQUE"}},
        {"TABMANTENEDORAPRIVADA", {}},
        {"TABMEDIA", {"MEDIAS"}},
        {"TABMODALIDADE", {}},
        {"TABMODALIDADEENSINO", {}},
        {"TABMODALIDADESERIEETAPA", {}},
        {"TABMODELOSDOCUMENTOS", {"CONFIGURACOES"}},
        {"TABMOVESTOQUE", {"MOVESTOQUE"}},
        {"TABMUNICIPIO", {}},
        {"TABNOTA", {"NOTAS"}},
        {"TABNOTAATA", {"NOTASATA"}},
        {"TABORGAOREGIONAL", {}},
        {"TABPAIS", {}},
        {"TABPERFIS", {"USUARIOS"}},
        {"TABPERIODOSLETIVOS", {"PERIODOSLETIVOS"}},
        {"TABPRODUTOS", {"PRODUTOS"}},
        {"TABPRODUTOSPROGRAMAS", {"PRODUTOS"}},
        {"TABPROFESSORCURSOSUPERIOR", {"SERVIDORES"}},
        {"TABPROFESSORESNECESSIDADES", {"SERVIDORES"}},
        {"TABRECURSOS", {}},
        {"TABREFEICOES", {"REFEICOES"}},
        {"TABREGRASDISCIPLINAS", {}},
        {"TABRESULTADO", {}},
        {"TABSALDOSESTOQUE", {"MOVESTOQUE"}},
        {"TABSERIE", {"SERIES"}},
        {"TABSERIEETAPA", {}},
        {"TABSERIEHISTORICO", {"HISTORICOS", "SERIESHISTORICO"}},
        {"TABSERVIDORES", {"ESCOLAS", "SERVIDORES"}},
        {"TABSERVIDORESOUTROSCURSOS", {"SERVIDORES"}},
        {"TABSERVIDORESPOSGRADUACOES", {"SERVIDORES"}},
        {"TABSUBAREAATIVIDADE", {}},
        {"TABSUBDISCIPLINA", {"DISCIPLINAS"}},
        {"TABSUBNOTA", {"NOTAS"}},
        {"TABTIPOATIVIDADE", {}},
        {"TABTIPOINSTITUICAO", {}},
        {"TABTIPONECESSIDADE", {}},
        {"TABTIPOSEVENTOS", {"CALENDARIOS", "CONFIGURACOES"}},
        {"TABTIPOSTRANSPORTES", {}},
        {"TABTURMA", {"TURMAS"}},
        {"TABTURMAPROFESSOR", {"TURMAS"}},
        {"TABTURMASAEE", {"TURMAS"}},
        {"TABTURMASAEEDISCIPLINASPROF", {"TURMAS"}},
        {"TABTURMASAEEPROFESSORES", {"TURMAS"}},
        {"TABTURMASCOMPDISCIPLINASPROF", {"TURMAS"}},
        {"TABTURMASCOMPLEMENTARES", {"TURMAS"}},
        {"TABTURMASCOMPPROFESSORES", {"TURMAS"}},
        // Kept only by the triggers of the links and students, which post the events.
        {"TABTURMASCONTAGENS", {}},
        {"TABTURMASPENDENTES", {}},
        {"TABTURMA_DISCIPLINA_PROFESSOR", {"TURMAS", "TURMA_DISCIPLINA_PROFESSOR"}},
        {"TABUF", {}},
    };
    return mapa;
}

// The value of RDB$TRIGGER_TYPE for AFTER INSERT OR UPDATE OR DELETE.
constexpr int kDepoisDeTudo = 114;

}  // namespace

// Adds nothing to the base fixture but the name of the suite; the test takes the path of its
// database, m_arquivo, from it.
class EventosEsquema : public TesteComBanco {};

// Works from the system catalogue alone and changes no row: it collects the tables, then the event
// names written in the source of their triggers, and compares the two with the map above. A table
// is found here as soon as a script creates it, without being named in the test.
TEST_F(EventosEsquema, CadaTabelaPostaOsEventosDasSuasGrades)
{
    TBancoDados banco;
    banco.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    QMap<QString, QSet<QString>> postados;
    QSet<QString> tabelas;
    {
        // The inner block ends this command before the second one is declared. TRIM matters in
        // both queries: the catalogue pads names with blanks, and a padded name would match no key
        // of the map.
        TComandoSQL c(&banco);
        // A null RDB$VIEW_BLR leaves the views out, and the system flag leaves out the engine's
        // own tables; a null flag counts as zero, that is, as a table of the program.
        c.SetSQL(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL "
                                "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        for (c.Executar(); !c.Eof(); c.Proximo())
            tabelas.insert(c.Valor(0).toString());
    }
    TComandoSQL c(&banco);
    // A trigger switched off posts nothing, so it is left out and its events come up as missing.
    // Triggers without a relation belong to the database or to a transaction, not to a table.
    c.SetSQL(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$RELATION_NAME IS NOT NULL "
                            "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"));
    // Captures the name between the quotes: POST_EVENT 'ESCOLA_CURSO' gives ESCOLA_CURSO. The
    // match is case sensitive and takes capitals and underscores only, so a script must write both
    // the keyword and the name that way for the event to be counted.
    static const QRegularExpression post(QStringLiteral("POST_EVENT\\s+'([A-Z_]+)'"));
    for (c.Executar(); !c.Eof(); c.Proximo()) {
        const QString tabela = c.Valor(0).toString();
        auto it = post.globalMatch(c.Valor(2).toString());
        // One trigger may post several events, as a table such as TABALUNO needs for ALUNOS and
        // TURMAS, so the whole source is searched and not just its first match.
        while (it.hasNext()) {
            const QString evento = it.next().captured(1);
            // The type packs the moment and up to three actions into one number: 114 + 1 is 115,
            // whose lowest bit says AFTER and whose next pairs of bits read 1, 2 and 3 for insert,
            // update and delete. AFTER INSERT OR UPDATE would be 18 and fail. The event must
            // therefore come from one trigger for all three actions; separate ones, of types 2, 4
            // and 6, fail even if together they cover everything.
            EXPECT_EQ(c.Valor(1).toInt(), kDepoisDeTudo)
                << tabela.toStdString() << " posts " << evento.toStdString() << " on some changes only";
            postados[tabela].insert(evento);
        }
    }
    // The loop goes over the tables and not over the events found, so that a table with no posting
    // trigger at all is checked too.
    for (const QString& tabela : tabelas) {
        // Without this check a table absent from the map would get an empty list from value()
        // below and, if it had no triggers yet, pass unnoticed.
        ASSERT_TRUE(EventosPorTabela().contains(tabela))
            << tabela.toStdString() << " is not in the table of events: say which events it posts";
        const QStringList esperados = EventosPorTabela().value(tabela);
        // Sets are compared whole, so a missing event and an extra one both fail. A table that
        // posts nothing has no key in postados, and value() then gives an empty set, equal to an
        // empty list in the map.
        EXPECT_EQ(postados.value(tabela), QSet<QString>(esperados.cbegin(), esperados.cend())) << tabela.toStdString();
    }
    // Every event posted is one the program listens to.
    for (const QSet<QString>& eventos : postados)
        for (const QString& evento : eventos)
            EXPECT_TRUE(TDatabaseAccess::EventosRegistrados().contains(evento)) << evento.toStdString();
}

// The six events named after the table of a link or a sub-list, on a
// database of the first release brought up to date: a data source of that
// name re-reads when another workstation changes a row of its table.
TEST(EventosProprios, OrigemDeCadaEventoAtualizaNaMudancaDaSuaTabela)
{
    // The upgrade runs before the program connects, so the triggers tried here are those an
    // existing database gains from the scripts.
    const QString arquivo = BancoTeste::BancoPrimeiraVersao();
    Esquema::Atualizar(arquivo, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
    BancoTeste::Conectar(arquivo);
    // Each of these tables also posts a wider event, such as TURMAS for TABAULADADA. The source is
    // created under the narrower name, the first of each pair, to show that this one arrives as
    // well.
    const QList<QPair<QString, QString>> casos = {
        {"ESCOLA_CURSO", "TABESCOLA_CURSO"},
        {"ESCOLA_PROFESSOR", "TABESCOLA_PROFESSOR"},
        {"TURMA_DISCIPLINA_PROFESSOR", "TABTURMA_DISCIPLINA_PROFESSOR"},
        {"AULASDADAS", "TABAULADADA"},
        {"SERIESHISTORICO", "TABSERIEHISTORICO"},
        {"DISCIPLINASHISTORICO", "TABDISCIPLINAHISTORICO"},
    };
    // Plays the other workstation: a second connection, kept open for all six cases, that makes
    // the changes the program's own connection must hear of.
    TBancoDados outra;
    outra.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    for (const auto& [evento, tabela] : casos) {
        // Counted before the grid exists: closing it at the end resets it once more.
        int recargas = 0;
        TDataAccess da;
        // The update below leaves this row count as it was, so the reload can be told only by the
        // model's reset and not by its data.
        QAbstractItemModel* modelo =
            da.CriaOrigemDados(0, evento, QString(), QString(), QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(tabela));
        ASSERT_NE(modelo, nullptr) << evento.toStdString();
        // Connected once the source exists, so that resets during its creation are not counted.
        QObject::connect(modelo, &QAbstractItemModel::modelReset, [&] { ++recargas; });
        // The first column of any row, set to itself: a change no one sees but the triggers.
        TComandoSQL coluna(&outra);
        // The column comes from the catalogue, so the test need not know the layout of any of the
        // six tables.
        coluna.SetSQL(QStringLiteral("SELECT FIRST 1 TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"));
        coluna.SetParametro(QStringLiteral("T"), tabela);
        coluna.Executar();
        ASSERT_FALSE(coluna.Eof());
        const QString campo = coluna.Valor(0).toString();
        coluna.Fechar();
        // Setting a column to itself still fires the update triggers. ROWS 1 keeps it to a single
        // row, but there must be one: on an empty table no trigger would fire and the wait below
        // would fail.
        outra.ExecutarImediato(QStringLiteral("UPDATE %1 SET %2 = %2 ROWS 1").arg(tabela, campo));
        // Firebird delivers posted events only when the transaction commits; without this line the
        // grid would never be told.
        outra.Confirmar();
        // The notice comes asynchronously, hence the wait. One reload or more will do, and a
        // failure here still lets the remaining events be tried.
        EXPECT_TRUE(BancoTeste::EsperarAte([&] { return recargas > 0; })) << evento.toStdString();
    }
    // By now each grid source has gone with its turn of the loop; the second connection closes
    // before the program's own.
    outra.ForcarFechamento();
    BancoTeste::Desconectar();
}
