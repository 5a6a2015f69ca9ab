// The query grids every module registers from its own folder at start-up:
// their columns, views and legends, and the order settings they give the
// settings window and Configuracao.ini.
#include "SuportePrincipal.h"

#include "BancoTeste.h"
#include "ClsArquivoIni.h"
#include "ClsComandoSQL.h"
#include "ClsConjuntoDados.h"
#include "ClsListaSelecao.h"
#include "ControleTeste.h"
#include "EnumFuncaoProfessor.h"
#include "EnumTipoTurma.h"
#include "NxqOrigemConsulta.h"
#include "NxqRegistroConsultas.h"
#include "UntColunasAlunos.h"
#include "UntColunasHistoricos.h"
#include "UntColunasLivros.h"
#include "UntColunasMovEstoque.h"
#include "UntColunasServidores.h"
#include "UntColunasTurmas.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGAcoes.h"
#include "UntLGAlunos.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntLGSeries.h"
#include "UntLGServidores.h"
#include "UntLGTurmas.h"
#include "UntOrigemDados.h"
#include "UntUIConfiguracoes.h"

#include <QComboBox>
#include <QLabel>
#include <QModelIndex>

#include <functional>

using namespace EnModulos;

namespace {

// Gives the entries in the order the box shows them, so the comparisons below check the order as
// well as the texts. An empty box gives an empty list.
QStringList Itens(const QComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}

// Short form for the tests below, which read a module's columns, views and legends from what it
// registered.
const TDeclaracaoConsulta& Grade(Valores modulo)
{
    return RegistroConsultas::Declaracao(modulo);
}

// More than two packets of rows in each query window's view and each
// search: the rows of SemearGradesConsultas again and again, names that
// repeat (ties across the packets' edges), users with one to five actions
// each (the log grouped by user), and the links the other views show: each
// student pre-enrolled, marked for both censuses and in an AEE and a
// complementary class of their own (their codes repeat across the kinds of
// class, as a school's do), each record with a series, each staff member a
// teacher and a census post at the school, two classes in three with the
// discipline's teacher, each stock movement with an item; and stages of
// their own.
void MultiplicarLinhas(const QString& banco)
{
    // The base rows go in first because the statements below refer to them by number: school 1,
    // course 1, calendar 1, series 1 and class 10, and the post named PROFESSOR.
    SemearGradesConsultas(banco);
    // The staff rows find this post through a scalar subselect on CARGOCENSO = 11, so no more than
    // one post may carry that value or the statement fails.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABCARGOS (CARGO, CARGOCENSO) VALUES "
                                                           "('SECRETÁRIO ESCOLAR', 11)"));
    // Discipline 1 of series 1 is what the rows joining class, discipline and teacher point to
    // further down.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, "
                                                           "NOME) VALUES (1, 1, 'LÍNGUA PORTUGUESA')"));
    const QString repetir =
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE A BIGINT; DECLARE C INTEGER; BEGIN "
                       "WHILE (I < 130) DO BEGIN %1 I = I + 1; END END");
    for (const char* corpo : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1000 + :I, 'ESCOLA ' || MOD(:I, 7)) RETURNING "
             "CODIGOESCOLA INTO :C; "
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:C, 1);",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) VALUES (1000 + :I, "
             "2000 + MOD(:I, 7), 'CALENDÁRIO', "
             "'BIMESTRAL');",
             "INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1000 + :I, 'CURSO ' || MOD(:I, 7), 1);",
             "INSERT INTO TABETAPA (CODIGOETAPA, CODIGOENSINO, NOME) VALUES (1000 + :I, 1 + MOD(:I, 8), 'ETAPA ' || "
             "MOD(:I, 7));",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (1000 + :I, 1, 1, "
             "'TURMA ' || MOD(:I, 7), "
             "'MATUTINO');",
             "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA) VALUES (1000 + :I, 'ALUNO ' || MOD(:I, 7), 10) "
             "RETURNING CODIGOALUNO INTO :A; INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
             "VALUES (:A, 10, 1, 'MATRICULADO', '2026-02-01'); "
             "INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, 1000 + :I); "
             "INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA, CODIGOTURMA) VALUES (:A, 1, 1, 10); "
             "INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA, CODIGOTURMA) VALUES (:A, 2, 1, 10); "
             "INSERT INTO TABTURMASAEE (CODIGOESCOLA, NOME, TURNO) VALUES (1, 'AEE ' || MOD(:I, 7), 'VESPERTINO') "
             "RETURNING CODIGOTURMA INTO :C; INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
             "VALUES (:A, :C, 'MATRICULADO'); "
             "INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME, TURNO) VALUES (1, 'ATIVIDADE ' || MOD(:I, 7), "
             "'VESPERTINO') RETURNING CODIGOTURMA INTO :C; INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, "
             "MOVIMENTO) VALUES (:A, :C, 'MATRICULADO'); "
             "INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, NOMEALUNO, "
             "QUANTIDADESERIES) VALUES (1, 1, :A, 'HISTORICO', '2026', 'ALUNO ' || MOD(:I, 7), 9) RETURNING "
             "CODIGOHISTORICO INTO :C; INSERT INTO TABSERIEHISTORICO (CODIGOHISTORICO, CODIGOORDEM, NOMESERIE, "
             "ANOLETIVO) VALUES (:C, 1, '1º ANO', '2025'); "
             "INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, CODIGOALUNO, TIPO, NOMEANOLETIVO, NOMEALUNO, "
             "QUANTIDADESERIES) VALUES (1, 1, :A, 'TRANSFERENCIA', '2026', 'ALUNO ' || MOD(:I, 7), 9);",
             "INSERT INTO TABSERVIDORES (NOME) VALUES ('SERVIDOR ' || MOD(:I, 7)) RETURNING CODIGOSERVIDOR INTO :A; "
             "INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, FUNCAOPROFESSOR) VALUES (:A, "
             "1, (SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'PROFESSOR'), 1); "
             "INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO) VALUES (:A, 1, (SELECT "
             "CODIGOCARGO FROM TABCARGOS WHERE CARGOCENSO = 11)); "
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR) VALUES (1000 + "
             ":I, 1, IIF(MOD(:I, 3) = 0, NULL, :A));",
             "INSERT INTO TABPRODUTOS (NOME) VALUES ('PRODUTO ' || MOD(:I, 7));",
             "INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO) VALUES ('LIVRO ' || :I, 'TÍTULO ' || MOD(:I, 7));",
             "INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOTURMA, CODIGOESCOLA, CODIGOCURSO, CODIGOSERIE, NOMEESCOLA, "
             "NOMECURSO, NOMESERIE, NOMETURMA) VALUES (1, 10, 1, 1, 1, 'ESCOLA CENTRAL', 'FUNDAMENTAL', '1º ANO', "
             "'1º A');",
             "INSERT INTO TABMOVESTOQUE (CODIGOESCOLA, TIPO, DATA, NUMERODOCUMENTO) VALUES (1, 'E', '2026-03-02', "
             "100 + :I) RETURNING CODIGOMOVESTOQUE INTO :C; INSERT INTO TABITENSMOVESTOQUE (CODIGOMOVESTOQUE, "
             "CODIGOPRODUTO, QUANTIDADE) VALUES (:C, (SELECT MIN(CODIGOPRODUTO) FROM TABPRODUTOS WHERE NOME = "
             "'PRODUTO ' || MOD(:I, 7)), 1 + MOD(:I, 3));",
             "INSERT INTO TABREFEICOES (CODIGOESCOLA, CODIGOCALENDARIO, TRIMESTRE, ANO) VALUES (1, 1, 1, 2100 + :I);",
             "INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, CODIGOPERFIL) SELECT 'USUÁRIO ' || :I, "
             "CURRENT_DATE, 'U' || :I, MIN(CODIGO) FROM TABPERFIS RETURNING CODIGO INTO :C; "
             "A = 0; WHILE (A <= MOD(:I, 5)) DO BEGIN INSERT INTO TABACOES (CODIGOUSUARIO, ACAO) VALUES (:C, "
             "'AÇÃO ' || :A); A = A + 1; END",
         })
        BancoTeste::ExecutarOutraConexao(banco, repetir.arg(QString::fromUtf8(corpo)));
}

// What went wrong in a data source's first three packets, against one read of
// its whole query: a run read from the start, a row held that the query does
// not give, or one it gives before the place in the order of the last row
// held that is not held. Empty when the query gives two packets or fewer
// (`poucas` set).
QStringList FalhasDosPacotes(TOrigemDados* origem, bool& poucas)
{
    TConjuntoDados* dados = origem->ClientDataSet();
    // The source is expected to come with its first packet loaded, so two more fetches make the
    // three that `esperadas` counts further down. canFetchMore ends the loop early when the query
    // has run out of rows.
    for (int i = 0; i < 2 && dados->canFetchMore(QModelIndex()); ++i)
        dados->fetchMore(QModelIndex());
    // The order's fields as the rows name them.
    const ListaSelecao::TLista lista = ListaSelecao::Ler(origem->Consulta());
    // Holds the data set's index of each order field. An order item found in the select list goes
    // by its output name; one that is not found goes by the part after its last dot, so V.NOME is
    // looked up as NOME.
    QList<int> colunas;
    for (const TOrdenacao::TItem& item : origem->Ordenacao().Itens) {
        const ListaSelecao::TItem* campo = ListaSelecao::Item(lista, item.Campo);
        colunas << dados->IndiceCampo(campo ? campo->Nome : item.Campo.section(QLatin1Char('.'), -1));
    }
    // Joins values into one text so that rows can be compared as strings. An empty `quais` takes
    // the whole row; otherwise the listed indexes are taken in their order, so {2, 0} on the row
    // a, b, c gives c|a. An index outside the row gives an empty part, since QList::value returns
    // a default there.
    const auto texto = [](const QList<QVariant>& valores, const QList<int>& quais) {
        QStringList partes;
        for (int i = 0; i < (quais.isEmpty() ? valores.size() : quais.size()); ++i)
            partes << valores.value(quais.isEmpty() ? i : quais[i]).toString();
        return partes.join(QLatin1Char('|'));
    };
    // The reference is a separate command with the source's own SQL and parameters, read from
    // beginning to end without packets. `todas` keeps the whole rows and `lugares` just their
    // order fields; both are filled in the same step, so one index serves for both.
    TComandoSQL inteira(TDatabaseAccess::Instancia()->Database());
    inteira.SetSQL(origem->TextoSQL());
    inteira.SetParametros(origem->Parametros());
    QStringList todas, lugares;
    for (inteira.Executar(); !inteira.Eof(); inteira.Proximo()) {
        todas << texto(inteira.Linha(), {});
        lugares << texto(inteira.Linha(), colunas);
    }
    // Exactly two packets of rows still count as too few: it takes one row more for the third
    // packet to bring anything. The caller lists such a query by name instead of treating it as
    // compared.
    poucas = todas.size() <= 2 * TConjuntoDados::kPacoteLinhas;
    QStringList falhas;
    if (poucas)
        return falhas;
    // The rows held can be right even after a run from the start, so this is reported apart from
    // the comparison of rows below.
    if (dados->LeiturasDoInicio() > 0)
        falhas << QStringLiteral("lida desde o início");
    // The rows held by the data set, turned into text by the same function as the reference,
    // because the comparison below is between strings.
    QStringList lidas;
    for (int l = 0; l < dados->rowCount(); ++l) {
        QList<QVariant> valores;
        for (int c = 0; c < dados->QuantidadeCampos(); ++c)
            valores << dados->Valor(l, c);
        lidas << texto(valores, {});
    }
    // The third packet may be partly filled. If a packet were 50 rows, a query of 130 rows would
    // be expected to give min(130, 150) = 130, and one of 400 rows 150.
    const int esperadas = std::min<int>(int(todas.size()), 3 * TConjuntoDados::kPacoteLinhas);
    if (lidas.size() != esperadas)
        falhas << QStringLiteral("%1 linhas, não %2").arg(lidas.size()).arg(esperadas);
    // Rows of the last row's place may be any of that place's.
    const QString limite = lugares.value(esperadas - 1);
    // Starts as the first `esperadas` rows of the full read and loses one entry for each match.
    // Rows that tie at the limit are interchangeable. Say the full read gives A1, B2, B3, ordered
    // by the letter, and two rows are expected: holding A1 and B3 leaves B2 over, but its place B
    // is the limit's, so nothing is reported. Holding B2 and B3 leaves A1 over, whose place is A,
    // and that is a skipped row.
    QStringList faltam = todas.mid(0, esperadas);
    // A held row that is not among the expected ones is reported here only if the full read does
    // not give it anywhere. One that belongs further on shows up indirectly: it takes the room of
    // an expected row, which is then left over for the next loop. removeOne takes out a single
    // copy, so two equal rows need two rows held.
    for (const QString& linha : lidas)
        if (!faltam.removeOne(linha) && !todas.contains(linha))
            falhas << QStringLiteral("linha que a consulta não dá: ") + linha;
    // indexOf gives the first row with this text. Rows equal in text have equal order fields too,
    // so the first one's place stands for the others.
    for (const QString& linha : faltam)
        if (lugares.value(todas.indexOf(linha)) != limite)
            falhas << QStringLiteral("linha pulada: ") + linha;
    return falhas;
}

// The view gives another view's rows with a filter: each of its columns is
// that view's column of the same name, unchanged (SELECT * FROM VISALUNOS V
// WHERE EXISTS ...). Sorted by such a column it reads as the other does.
bool FiltroDe(const QString& visao, const QString& outra)
{
    // Comparing the numbers of columns covers what the second query cannot see: it looks for
    // columns that differ, and a view that merely lacks some of the other's columns would have
    // none.
    const auto campos = [](const QString& relacao) {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :R"),
                     {{QStringLiteral("R"), relacao}})
            .toInt();
    };
    // A view is not a filter of itself, so a grid's first view goes on to be checked by its full
    // set of columns. The last query counts the columns that spoil the match: those taken from
    // another relation, or from a field of another name. IS DISTINCT FROM treats NULL as a value
    // to compare, so a computed column, which has no base field, counts as a difference. TRIM
    // removes the padding of the system tables' names.
    return visao != outra && campos(visao) == campos(outra) &&
           Valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS F LEFT JOIN RDB$VIEW_RELATIONS R "
                                "ON R.RDB$VIEW_NAME = F.RDB$RELATION_NAME AND R.RDB$VIEW_CONTEXT = F.RDB$VIEW_CONTEXT "
                                "WHERE F.RDB$RELATION_NAME = :V AND (TRIM(R.RDB$RELATION_NAME) IS DISTINCT FROM :O "
                                "OR F.RDB$BASE_FIELD IS DISTINCT FROM F.RDB$FIELD_NAME)"),
                 {{QStringLiteral("V"), visao}, {QStringLiteral("O"), outra}})
                   .toInt() == 0;
}

}  // namespace

TEST_F(Inicio, CadaModuloRegistraAsColunasDaSuaGrade)
{
    // A column added to or taken from a module's grid changes Quantidade here, and one placed at
    // either end changes PrimeiroCampo or UltimoCampo as well.
    const struct {
        Valores Modulo;
        int Quantidade;
        const char* PrimeiroCampo;
        const char* UltimoCampo;
        const char* PrimeiroTitulo;
    } casos[] = {
        {ModuloLogAcoes, 5, "CODIGOACAO", "HORA", "Código"},
        {ModuloEscolas, 24, "CODIGOESCOLA", "CPFDIRETOROURESPONSAVEL", "Código"},
        {ModuloCursos, 15, "CODIGOCURSO", "OBSERVACAO", "Código"},
        {ModuloAtas, 17, "CODIGOATA", "SITUACAO", "Código"},
        {ModuloAlunos, 116, "CODIGOALUNO", "DATASAIDA", "Código"},
        {ModuloServidores, 53, "CODIGOSERVIDOR", "CARGOCENSO", "Código"},
        {ModuloTurmas, 29, "CODIGOTURMA", "CONTALUNOSCENSO", "Código"},
        {ModuloHistoricos, 33, "CODIGOHISTORICO", "OBSERVACOES", "Código histórico"},
        {ModuloTransferencias, 16, "CODIGOHISTORICO", "UFESCOLA", "Código transferência"},
        {ModuloCalendarios, 11, "CODIGOCALENDARIO", "INFORMACOESADICIONAIS", "Código"},
        {ModuloLivros, 25, "CODIGOLIVRO", "OBSERVACAO", "Código"},
        {ModuloProdutos, 5, "CODIGOPRODUTO", "UNIDADEMEDIDA", "Código"},
        {ModuloMovimentacaoEstoque, 22, "CODIGOMOVESTOQUE", "OBSERVACAO", "Código"},
        {ModuloRefeicoes, 7, "CODIGOREFEICAO", "ANO", "Código"},
    };
    // The registry must hold as many grids as the table has rows, fourteen, so a module that
    // registers a new grid fails here until it gets its own row.
    EXPECT_EQ(RegistroConsultas::Consultas().size(), int(std::size(casos)));
    for (const auto& caso : casos) {
        SCOPED_TRACE(EnModulos::ToStr(caso.Modulo).toStdString());
        const TListaColunas lista(Grade(caso.Modulo).Colunas);
        // An ASSERT because front() and back() below need a list that is not empty. The expected
        // counts are all above zero, so passing this line is enough.
        ASSERT_EQ(lista.Quantidade(), caso.Quantidade);
        EXPECT_EQ(lista.Colunas().front().Campo, caso.PrimeiroCampo);
        EXPECT_EQ(lista.Colunas().back().Campo, caso.UltimoCampo);
        EXPECT_EQ(lista.Colunas().front().Titulo, QString::fromUtf8(caso.PrimeiroTitulo));
        QStringList campos;
        for (const TColunaGrade& c : lista.Colunas()) {
            EXPECT_GT(c.Largura, 0) << c.Campo.toStdString();
            // A lookup by field can tell columns apart only while a field occurs once in a grid.
            // Titles are not held to this: the classes' grid repeats one, as checked further down.
            EXPECT_FALSE(campos.contains(c.Campo)) << "field twice: " << c.Campo.toStdString();
            campos << c.Campo;
        }
    }
    // Widths and titles as the grids always had them.
    const auto coluna = [](Valores modulo, const char* campo) {
        // Puts title and width into one text, such as "Data da saída 130", to compare both at
        // once. An unknown field gives an empty text, so a missing column shows as a failed
        // comparison and not as a null pointer being read.
        const TListaColunas lista(Grade(modulo).Colunas);
        const TColunaGrade* c = lista.ColunaPorCampo(QString::fromLatin1(campo));
        return c ? QStringLiteral("%1 %2").arg(c->Titulo).arg(c->Largura) : QString();
    };
    EXPECT_EQ(coluna(ModuloAlunos, "DATASAIDA"), "Data da saída 130");
    EXPECT_EQ(coluna(ModuloAlunos, "PREMATRICULADO"), "Pré-matriculado/rematriculado em turma regular 330");
    EXPECT_EQ(coluna(ModuloAlunos, "NUMEROSUS"), "Nº cartão SUS 130");
    EXPECT_EQ(coluna(ModuloServidores, "CARGOCENSO"), "Tipo de cargo no censo 600");
    EXPECT_EQ(coluna(ModuloServidores, "UFNATURALIDADE"), "UF naturalidade 110");
    EXPECT_EQ(coluna(ModuloCalendarios, "PERCENTUALAPROVACAO"), "% Aprovação 90");
    EXPECT_EQ(coluna(ModuloLivros, "DATADEVOLUCAOPREVISTA"), "Data dev. prevista 120");
    // Two "Aulas dadas" in the classes' grid: a lookup by title finds the first.
    const TListaColunas turmas(Grade(ModuloTurmas).Colunas);
    EXPECT_EQ(turmas.ColunaPorTitulo(QStringLiteral("Aulas dadas"))->Campo, "CARGAHORARIA");
    // The field name reaches the second column of that title, which the lookup by title passes
    // over in favour of CARGAHORARIA.
    EXPECT_EQ(turmas.ColunaPorCampo(QStringLiteral("AULASDADAS"))->Titulo, "Aulas dadas");
}

TEST_F(Inicio, CadaModuloRegistraSuasVisoesELegendas)
{
    // The order of the names is part of the check, because a view's position is the index used for
    // the legends below: in the students' grid 3 is the pre-enrolment view, 4 the initial census
    // and 5 the final one.
    EXPECT_EQ(Grade(ModuloAlunos).NomesVisoes(),
              QStringList({"PADRÃO", "TURMAS COMPLEMENTARES", "TURMAS AEE", "PRÉ-MATRÍCULAS/REMATRÍCULAS",
                           "CENSO INICIAL", "CENSO FINAL"}));
    EXPECT_EQ(Grade(ModuloServidores).NomesVisoes(),
              QStringList({"PADRÃO", "SERVIDOR X ESCOLA", "CENSO INICIAL", "FUNCIONÁRIOS CENSO INICIAL"}));
    EXPECT_EQ(Grade(ModuloTurmas).NomesVisoes(), QStringList({"PADRÃO", "DISCIPLINA X PROFESSOR", "CENSO INICIAL"}));
    EXPECT_EQ(Grade(ModuloHistoricos).NomesVisoes(), QStringList({"PADRÃO", "SÉRIES DOS HISTÓRICOS"}));
    EXPECT_EQ(Grade(ModuloAtas).NomesVisoes(), QStringList({"PADRÃO", "PRINCIPAL E NOA", "NÃO FINALIZADAS"}));
    EXPECT_EQ(Grade(ModuloMovimentacaoEstoque).NomesVisoes(), QStringList({"PADRÃO", "ITENS MOVIMENTAÇÃO"}));
    for (Valores modulo : {ModuloEscolas, ModuloCursos, ModuloTransferencias, ModuloCalendarios, ModuloLivros,
                           ModuloProdutos, ModuloRefeicoes, ModuloLogAcoes})
        EXPECT_EQ(Grade(modulo).NomesVisoes(), QStringList({"PADRÃO"})) << EnModulos::ToStr(modulo).toStdString();

    // Which legend each view draws.
    const auto legenda = [](Valores modulo, int visao) { return Grade(modulo).Visoes[visao].Legenda.value(1).Titulo; };
    EXPECT_EQ(legenda(ModuloAlunos, 3), "Alunos matriculados");
    EXPECT_EQ(legenda(ModuloAlunos, 5), "Alunos enviados");
    EXPECT_EQ(legenda(ModuloServidores, 1), QString());
    EXPECT_EQ(legenda(ModuloServidores, 2), "Servidores enviados");
    EXPECT_EQ(legenda(ModuloTurmas, 1), "Turmas regulares");
    EXPECT_EQ(legenda(ModuloTurmas, 2), "Turmas enviadas");
    EXPECT_EQ(legenda(ModuloHistoricos, 1), QString());
    EXPECT_EQ(legenda(ModuloMovimentacaoEstoque, 1), "Entradas");
    // Stands in for a row in which only ENVIADOCENSOFINAL is filled; for other fields it answers
    // with an invalid QVariant. The final census view finds SIM and gives entry 1, while the
    // initial census view gets nothing for its field and gives entry 2, not sent.
    const TCampoLinha enviadoFinal = [](const QString& campo) {
        return campo == QLatin1String("ENVIADOCENSOFINAL") ? QVariant(QStringLiteral("SIM")) : QVariant();
    };
    EXPECT_EQ(Grade(ModuloAlunos).Visoes[5].EntradaLinha(enviadoFinal), 1);
    EXPECT_EQ(Grade(ModuloAlunos).Visoes[4].EntradaLinha(enviadoFinal), 2) << "the initial census reads its own field";
}

TEST(LegendasDosModulos, TitulosECoresDeCadaEntrada)
{
    // Each case names a legend's list, an index into it, and the title and colour expected there.
    // The colours are written partly as plain integers and partly through Cores::Rgb; both end up
    // as a TCor and are compared by value.
    struct TCaso {
        QList<TEntradaLegenda> Entradas;
        int Entrada;
        const char* Esperado;
        Cores::TCor CorEsperada;
    };
    const TCaso casos[] = {
        {EnLegendaAlunos::Entradas(), 0, "Todos os alunos", 0},
        {EnLegendaAlunos::Entradas(), 1, "Alunos matriculados", 5854282},
        {EnLegendaAlunos::Entradas(), 7, "Alunos retidos", 998600},
        {EnLegendaAlunos::Entradas(), 11, "Alunos recebidos", 16759413},
        {EnLegendaAlunos::Entradas(), 12, "Todos os alunos", 0},
        {EnLegendaAlunosCenso::Entradas(), 2, "Alunos não enviados", 5724146},
        {EnLegendaServidores::Entradas(), 1, "Servidores vinculados", Cores::Rgb(74, 84, 89)},
        {EnLegendaServidoresCenso::Entradas(), 1, "Servidores enviados", Cores::Rgb(70, 191, 129)},
        {EnLegendaTurmas::Entradas(), 2, "Turmas complementares", Cores::Rgb(0xE3, 0x84, 0x2B)},
        {EnLegendaTurmas::Entradas(), 3, "Turmas AEE", Cores::Rgb(0x3C, 0x63, 0xA6)},
        {EnLegendaTurmas::Entradas(), -1, "Todas as turmas", 0},
        {EnLegendaTurmasCenso::Entradas(), 2, "Turmas não enviadas", Cores::Rgb(0xF2, 0x57, 0x57)},
        {EnLegendaHistoricos::Entradas(), 2, "Alunos não matriculados", 0xC0C0C0},
        {EnLegendaLivros::Entradas(), 2, "Livros emprestados", Cores::Rgb(60, 99, 166)},
        {EnLegendaLivros::Entradas(), 4, "Livros inativos", Cores::Rgb(192, 192, 192)},
        {EnLegendaMerenda::Entradas(), 0, "Todas as movimentações", 0},
        {EnLegendaMerenda::Entradas(), 2, "Saídas", 0x5757F2},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Esperado);
        EXPECT_EQ(Legendas::Titulo(c.Entradas, c.Entrada), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Legendas::Cor(c.Entradas, c.Entrada), c.CorEsperada);
    }
    EXPECT_EQ(EnLegendaAlunos::Entradas().size(), 12);
    EXPECT_EQ(EnLegendaAlunos::Resultado(3), "TRANSFERIDO");
    EXPECT_EQ(EnLegendaAlunos::Resultado(10), "DESISTENTE");
    // Entry 11, the students received, has no result text of its own: the row test below reaches
    // it through RECEBIDOTRANSFERENCIA while RESULTADOFINAL stays CURSANDO.
    EXPECT_EQ(EnLegendaAlunos::Resultado(11), QString());
}

TEST(LegendasDosModulos, TesteDeLinhaDeCadaLegenda)
{
    using TLinha = QMap<QString, QVariant>;
    // Makes the field reader that the legends take out of a plain map. The inner lambda keeps its
    // own copy of the map, so it stays usable after the temporary passed in is gone. A field
    // missing from the map reads as an invalid QVariant.
    const auto campo = [](const TLinha& l) { return [l](const QString& c) { return l.value(c); }; };
    // Builds a student's row from the three fields given here. `recebido` defaults to NÃO, so a
    // case mentions the transfer only when it is about it.
    const auto aluno = [&](const char* matriculado, const char* resultado, const char* recebido = "NÃO") {
        return EnLegendaAlunos::EntradaLinha(
            campo({{"MATRICULADO", QString::fromUtf8(matriculado)}, {"RESULTADOFINAL", QString::fromUtf8(resultado)},
                   {"RECEBIDOTRANSFERENCIA", QString::fromUtf8(recebido)}}));
    };
    // MATRICULADO outweighs the result: a student who is not enrolled gets entry 2 even with
    // APROVADO.
    EXPECT_EQ(aluno("NÃO", "APROVADO"), 2);
    EXPECT_EQ(aluno("SIM", "CURSANDO"), 1);
    // The same row as in the line before except for the transfer flag, which moves it from entry 1
    // to entry 11.
    EXPECT_EQ(aluno("SIM", "CURSANDO", "SIM"), 11);
    EXPECT_EQ(aluno("SIM", "RETIDO"), 7);
    // An enrolled student with a result the legend does not know falls to entry 0 instead of being
    // taken for one of the known results.
    EXPECT_EQ(aluno("SIM", "OUTRO"), 0);
    EXPECT_EQ(EnLegendaAlunosCenso::EntradaLinha(campo({{"ENVIADOCENSOFINAL", "SIM"}}), "ENVIADOCENSOFINAL"), 1);
    // The same row as above, asked about the other census: the field to read is an argument, and a
    // row without that field counts as not sent.
    EXPECT_EQ(EnLegendaAlunosCenso::EntradaLinha(campo({{"ENVIADOCENSOFINAL", "SIM"}}), "ENVIADOCENSOINICIAL"), 2);
    EXPECT_EQ(EnLegendaServidores::EntradaLinha(campo({{"VINCULADO", QStringLiteral("NÃO")}})), 2);
    // A value that is neither SIM nor NÃO gives entry 0, unlike the census legends, where whatever
    // is missing reads as not sent.
    EXPECT_EQ(EnLegendaServidores::EntradaLinha(campo({{"VINCULADO", "?"}})), 0);
    EXPECT_EQ(EnLegendaServidoresCenso::EntradaLinha(campo({{"ENVIADOCENSOINICIAL", "SIM"}})), 1);
    // Blanks around the text and the case of its letters must not matter, as this value and "Aee"
    // in the next line show.
    EXPECT_EQ(EnLegendaTurmas::EntradaLinha(campo({{"TIPOTURMA", " atividade complementar "}})), 2);
    EXPECT_EQ(EnLegendaTurmas::EntradaLinha(campo({{"TIPOTURMA", "Aee"}})), 3);
    EXPECT_EQ(EnLegendaTurmasCenso::EntradaLinha(campo({})), 2);
    EXPECT_EQ(EnLegendaHistoricos::EntradaLinha(campo({{"MATRICULADO", "SIM"}})), 1);
    // The legend takes the current date as an argument, so a fixed day keeps the cases for overdue
    // books independent of when the test runs.
    const QDate hoje(2024, 5, 10);
    // Inactive takes precedence: the book is also marked as lent, and entry 4 is still the answer.
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"INATIVO", "SIM"}, {"EMPRESTADO", "SIM"}}), hoje), 4);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"EMPRESTADO", QStringLiteral("NÃO")}}), hoje), 1);
    // A book due back today is still simply lent, entry 2. It becomes overdue, entry 3, once the
    // expected date lies before today, as the next case shows with 9 May against 10 May.
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"EMPRESTADO", "SIM"}, {"DATADEVOLUCAOPREVISTA", hoje}}), hoje), 2);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(
                  campo({{"EMPRESTADO", "SIM"}, {"DATADEVOLUCAOPREVISTA", hoje.addDays(-1)}}), hoje), 3);
    EXPECT_EQ(EnLegendaMerenda::EntradaLinha(campo({{"TIPO", QStringLiteral("SAÍDA")}})), 2);
}

TEST_F(Inicio, OrdemDasGradesNasConfiguracoesENoArquivo)
{
    // The keys Configuracao.ini has always had, with their defaults.
    const struct {
        const char* Chave;
        const char* Campo;
        const char* Ordem;
    } chaves[] = {
        {"Calendarios", "Ano letivo", "Decrescente"}, {"Cursos", "Código", "Crescente"},
        {"Escolas", "Código", "Crescente"},           {"Servidores", "Código", "Crescente"},
        {"Turmas", "Código", "Crescente"},            {"Alunos", "Código", "Crescente"},
        {"Historicos", "Código histórico", "Crescente"}, {"Transferencias", "Código transferência", "Crescente"},
        {"Atas", "Código", "Crescente"},              {"Livros", "Código", "Crescente"},
        {"Produtos", "Código", "Crescente"},          {"Estoque", "Código", "Crescente"},
        {"Refeicoes", "Código", "Crescente"},
    };
    QStringList esperadas;
    for (const auto& c : chaves)
        esperadas << QString::fromLatin1(c.Chave);
    // The order of the keys is compared too. The test stops here on a difference, since the
    // remaining checks build key and control names from these same texts.
    ASSERT_EQ(TLGConfiguracoes::ChavesModulos(), esperadas);

    TLGConfiguracoes& configuracoes = *TLGConfiguracoes::Instancia();
    // Nothing has been changed by this test before writing, so the file is expected to hold the
    // defaults. It has to be written before it is opened for reading in the next line.
    configuracoes.GravarArquivoIni();
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    const QString secao = QStringLiteral("MODULOS");
    // Three keys for each of the thirteen modules make 39, so a stray or forgotten key in the
    // section fails here. The action log registers a grid as well but has no keys among these.
    EXPECT_EQ(ini.Chaves(secao).size(), 3 * int(std::size(chaves)));
    for (const auto& c : chaves) {
        const QString m = QString::fromLatin1(c.Chave);
        SCOPED_TRACE(c.Chave);
        // A key is its prefix followed by the module's key: CampoCalendarios holds "Ano letivo",
        // OrdemCalendarios "Decrescente" and VisaoCalendarios "PADRÃO".
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Campo") + m), QString::fromUtf8(c.Campo));
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Ordem") + m), QString::fromUtf8(c.Ordem));
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Visao") + m), QStringLiteral("PADRÃO"));
    }

    // The settings window's page: one row per grid, with the module's name
    // and the fields its grid offers.
    TUIConfiguracoes janela(configuracoes, {});
    // Campos is what the field box offers, in its order, which is a small part of the grid's
    // columns: three of the 116 for the students, for instance.
    const struct {
        const char* Chave;
        const char* Rotulo;
        QStringList Campos;
    } linhas[] = {
        {"Calendarios", "Calendários escolares", {"Código", "Ano letivo"}},
        {"Cursos", "Cursos", {"Código", "Nome"}},
        {"Escolas", "Escolas", {"Código", "Nome", "Bairro", "CNPJ", "Localização"}},
        {"Servidores", "Servidores", {"Código", "Nome", "Data nascimento"}},
        {"Turmas", "Turmas", {"Código", "Turma", "Escola", "Curso", "Série", "Turno"}},
        {"Alunos", "Alunos", {"Código", "Nome", "Data de nascimento"}},
        {"Historicos", "Históricos", {"Código histórico", "Código aluno", "Aluno", "Escola", "Curso"}},
        {"Transferencias",
         "Transferências",
         {"Código transferência", "Código aluno", "Ano letivo", "Data da transferência", "Aluno", "Escola", "Curso"}},
        {"Atas", "Atas de resultados finais", {"Código", "Ano letivo"}},
        {"Livros", "Livros e empréstimos", {"Código", "Identificação", "Título"}},
        {"Produtos", "Produtos", {"Código", "Nome"}},
        {"Estoque", "Movimentação do estoque", {"Código"}},
        {"Refeicoes", "Refeições", {"Código"}},
    };
    for (const auto& l : linhas) {
        const QString m = QString::fromLatin1(l.Chave);
        SCOPED_TRACE(l.Chave);
        auto* rotulo = Controle<QLabel>(&janela, QStringLiteral("LblModulo") + m);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(l.Rotulo));
        // A label's buddy is the control that receives the focus from the label's shortcut key, so
        // each label must point to the field box of its own row.
        EXPECT_EQ(rotulo->buddy(), Controle<QComboBox>(&janela, QStringLiteral("CbxCampo") + m));
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxCampo") + m)), l.Campos);
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxOrdem") + m)),
                  QStringList({"Crescente", "Decrescente"}));
        // The names come from the registry and are not spelled out again; this line checks that
        // the window shows what was registered, and the test of the views fixes the names
        // themselves.
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxVisao") + m)),
                  RegistroConsultas::PorChave(m)->NomesVisoes());
    }
}

// The key that tells a view's rows apart (its own, else its grid's, else the
// first column) is a column of the view: the grid's packets pass over the
// rows held by it, and the refresh finds the current row again by it.
TEST_F(Inicio, AChaveDeCadaVisaoEUmCampoDaVisao)
{
    // A connection is enough here, without a login or extra rows, because the test asks whether
    // the statements are valid and not what they return.
    BancoTeste::Conectar(NovoBanco());
    for (const TDeclaracaoConsulta* grade : RegistroConsultas::Consultas()) {
        for (const TVisaoConsulta& visao : grade->Visoes) {
            const QString chave = !visao.CampoChave.isEmpty() ? visao.CampoChave
                                  : !grade->CampoChave.isEmpty() ? grade->CampoChave
                                                                 : grade->Colunas.first().Campo;
            SCOPED_TRACE((visao.Consulta + QStringLiteral(" / ") + chave).toStdString());
            // The count is of no interest. If the key is not a column of the view, the engine
            // refuses the statement and the exception fails the check, with the view and the key
            // named by the trace.
            EXPECT_NO_THROW(
                Executar(QStringLiteral("SELECT COUNT(*) FROM (%1) V WHERE V.%2 IS NULL").arg(visao.Consulta, chave)));
        }
    }
}

// Every query window's views (sorted by each of their columns; a filter of
// the grid's first view by its key and the settings' orders), every search
// and the log grouped by user, on a database where each gives more than two
// packets: three packets hold the rows one read of the whole query gives up
// to the place of the last one, none read from the start.
TEST_F(Inicio, CadaVisaoBuscaEAgrupamentoSegueAUltimaLinhaPelaOrdem)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    MultiplicarLinhas(banco);
    QStringList poucas;
    int verificadas = 0;
    // The ASSERT leaves only this lambda, so a missing source is reported and the remaining ones
    // are still checked. A query with too few rows is listed by the first word of its name, once
    // however many orders it was tried in: "VISALUNOS por NOME ASC" goes in as VISALUNOS. The
    // others add to `verificadas`, whether their comparison found failures or not.
    const auto verificar = [&](const QString& nome, TOrigemDados* origem) {
        ASSERT_NE(origem, nullptr) << nome.toStdString();
        bool semPacotes = false;
        const QStringList falhas = FalhasDosPacotes(origem, semPacotes);
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n" << falhas.join('\n').toStdString();
        if (semPacotes && !poucas.contains(nome.section(QLatin1Char(' '), 0, 0)))
            poucas << nome.section(QLatin1Char(' '), 0, 0);
        verificadas += semPacotes ? 0 : 1;
    };
    for (const TDeclaracaoConsulta* grade : RegistroConsultas::Consultas()) {
        for (const TVisaoConsulta& visao : grade->Visoes) {
            // Takes the word after the last space, so a view's query has to end with the view's
            // name: "SELECT * FROM VISALUNOS" gives VISALUNOS. FiltroDe looks that name up in the
            // system tables.
            const QString nomeVisao = visao.Consulta.section(QLatin1Char(' '), -1);
            // Counting first lets a view with too few rows be named once and passed over, before a
            // source is made for each of its columns and directions.
            if (Valor(QStringLiteral("SELECT COUNT(*) FROM (%1) V").arg(visao.Consulta)).toInt() <=
                2 * TConjuntoDados::kPacoteLinhas) {
                poucas << nomeVisao;
                continue;
            }
            const QString chave = !visao.CampoChave.isEmpty() ? visao.CampoChave
                                  : !grade->CampoChave.isEmpty() ? grade->CampoChave
                                                                 : grade->Colunas.first().Campo;
            // A filter of the grid's first view is sorted by its key and the
            // orders the settings offer: by the other columns it reads as
            // the first view does, checked there.
            const bool filtro = FiltroDe(nomeVisao, grade->Visoes.first().Consulta.section(QLatin1Char(' '), -1));
            // The columns belong to the grid and are shared by its views, so a view is also tried
            // with columns it may not have; those attempts end at the null check below.
            const TListaColunas colunas(grade->Colunas);
            for (const TColunaGrade& coluna : colunas.Colunas()) {
                // Descending too for the orders the settings offer.
                const bool ambas = coluna.Campo == grade->Colunas.first().Campo ||
                                   grade->Ordem.Campos.contains(coluna.Titulo);
                if (filtro && !ambas && coluna.Campo != chave)
                    continue;
                // Ascending is tried for each column that gets this far and descending only where
                // `ambas` holds, so a column gives one or two sources.
                for (const bool crescente : {true, false}) {
                    if (!crescente && !ambas)
                        continue;
                    // Each round has its own TDataAccess, and the source made from it is checked
                    // before that object goes out of scope.
                    TDataAccess dados;
                    TOrigemDados* origem = nullptr;
                    // When Criar throws, the assignment does not happen and `origem` stays null.
                    // That is how the code below knows that this column cannot be used for this
                    // view, and it is not a failure of the test.
                    try {
                        origem = OrigemConsulta::Criar(dados, 0, grade->Origem, visao.Consulta,
                                                       TOrdenacao::PorCampo(coluna.Campo, crescente), chave);
                    } catch (const std::exception&) {
                    }
                    // A column of another view of the grid, or one the
                    // engine cannot sort by (a text blob).
                    if (!origem)
                        continue;
                    verificar(QStringLiteral("%1 por %2 %3").arg(nomeVisao, coluna.Campo, crescente ? "ASC" : "DESC"),
                              origem);
                }
            }
        }
    }
    verificar(QStringLiteral("LOCALIZARALUNOS"), TLGAlunos::Criar()->PrepararBusca(false));
    verificar(QStringLiteral("LOCALIZARESCOLAS"),
              TLGEscolas::Criar()->PrepararBuscaPorSituacao(EnSituacaoEscola::NenhumaSituacaoEscola));
    verificar(QStringLiteral("LOCALIZARSERVIDORES"), TLGServidores::Criar()->PrepararLocalizacaoServidores(0, false));
    verificar(QStringLiteral("LOCALIZARPRODUTOS"), TLGProdutos::Criar()->PrepararLocalizacao());
    verificar(QStringLiteral("LOCALIZARSERIES"),
              TLGSeries::Criar()->CriarOrigemLocalizarSeries(1, 0, QStringLiteral("LOCALIZARSERIES")));
    // Works on the object that Criar() made for LOCALIZARSERVIDORES above, so this call has to
    // stay after that one.
    verificar(QStringLiteral("LOCALIZARPROFESSORES"),
              TLGServidores::Instancia()->PrepararLocalizacaoProfessores(
                  1, 10, EnFuncaoProfessor::ConjuntoValores{EnFuncaoProfessor::FuncaoDocente},
                  EnTipoTurma::TipoTurmaRegular));
    verificar(QStringLiteral("LOCALIZARTURMAS"), TLGTurmas::Criar()->PrepararLocalizacao());
    // This search and the next go on with the object that TLGTurmas::Criar() made in the line
    // before, so the three keep their order.
    verificar(QStringLiteral("LOCALIZARTURMASAEE"), TLGTurmas::Instancia()->PrepararLocalizacaoAEE());
    verificar(QStringLiteral("LOCALIZARTURMASCOMPLEMENTARES"),
              TLGTurmas::Instancia()->PrepararLocalizacaoComplementares());
    // Every course, and those a school does not offer (a condition with
    // its values).
    TLGCursos* cursos = TLGCursos::Criar();
    // The course searches are prepared first and their source is then fetched by slot, so the slot
    // given to OrigemDados must be the one that was just prepared.
    cursos->PrepararLocalizarCursos(TLGCursos::SlotLocalizar, {}, true);
    verificar(QStringLiteral("LOCALIZARCURSOS"), cursos->OrigemDados(TLGCursos::SlotLocalizar));
    // The added courses 1000 to 1129 are linked to no school, as the added schools are joined to
    // course 1 alone. That leaves enough courses that school 1 does not offer to fill more than
    // two packets.
    cursos->PrepararLocalizarCursos(TLGCursos::SlotLocalizarEscolas, {1}, false);
    verificar(QStringLiteral("LOCALIZARCURSOS fora da escola"), cursos->OrigemDados(TLGCursos::SlotLocalizarEscolas));
    cursos->PrepararLocalizarEtapas();
    verificar(QStringLiteral("LOCALIZARETAPAS"), cursos->OrigemDados(TLGCursos::SlotEtapas));
    TLGCalendarios* calendarios = TLGCalendarios::Criar();
    // The source is prepared by this call and then taken from position 1 of the calendars' data
    // access.
    calendarios->OrigemDadosLocalizar(0, QString());
    verificar(QStringLiteral("LOCALIZARCALENDARIOS"), calendarios->DataAccess()->OrigemDados(1));
    // The log grouped by user, by its count ("Nº de ações") both ways, and
    // by user: the grid's packets, and every row as its print and export
    // read them.
    for (const char* ordem : {"ACAO DESC", "ACAO", "NOMEUSUARIO DESC"}) {
        // The three orders cover the count in both directions, with "ACAO" as the ascending case,
        // and the user's name descending. Grouped rows have no key of their own passed to Criar
        // here, unlike the views above.
        TDataAccess dados;
        TOrigemDados* origem = OrigemConsulta::Criar(dados, 0, QStringLiteral("ACOES"), TLGAcoes::ConsultaAgrupada(),
                                                     TOrdenacao::DeTexto(QString::fromLatin1(ordem)));
        verificar(QStringLiteral("agrupado por %1").arg(QString::fromLatin1(ordem)), origem);
        // The packet check looked at three packets at the most. Here the whole result is fetched,
        // and its number of rows is compared with a plain run of the same SQL.
        origem->Atualiza();
        origem->ClientDataSet()->BuscarTodos();
        EXPECT_EQ(origem->ClientDataSet()->rowCount(), ListaValores(origem->TextoSQL()).size()) << ordem;
        // Each of the 130 added users has at least one action and so makes a group of their own.
        // The number must lie above 130, which takes at least one group besides theirs.
        EXPECT_GT(origem->ClientDataSet()->rowCount(), 130) << ordem;
    }
    // These objects are reached through static functions and would outlast the test, so each class
    // used above is freed once. The sources checked above were obtained from them, which is why
    // this waits until the last check is done.
    TLGAlunos::Liberar();
    TLGEscolas::Liberar();
    TLGServidores::Liberar();
    TLGProdutos::Liberar();
    TLGSeries::Liberar();
    TLGTurmas::Liberar();
    TLGCursos::Liberar();
    TLGCalendarios::Liberar();
    // Every view and search gives more than two packets here: one added
    // since whose rows need links this seed does not make is named.
    EXPECT_TRUE(poucas.isEmpty()) << poucas.join(QStringLiteral(", ")).toStdString();
    // Columns that cannot be sorted by are passed over without a message, so this lower bound
    // keeps the test from succeeding when nearly everything was skipped.
    EXPECT_GT(verificadas, 300);
}
