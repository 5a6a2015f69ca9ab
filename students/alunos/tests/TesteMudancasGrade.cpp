// The student grid, whole or filtered by one school, re-reads its rows only
// when a commit changed a student it shows or one that now sorts among them
// under its filter, and then always: another workstation's commits (another
// connection) reach it as events, and each event either finds no such
// student among the marks after the last one it dealt with and leaves the
// rows as they are, or shows the change. Either way the rows are those a
// fresh read gives.
#include "SuporteAlunos.h"

#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "NxqCondicao.h"
#include "NxqFiltro.h"
#include "NxqOrigemConsulta.h"
#include "UntDataAccess.h"
#include "UntOrigemDados.h"

using namespace Alunos;

namespace {

class MudancasGrade : public TesteAlunos {
protected:
    void SetUp() override
    {
        TesteAlunos::SetUp();
        m_ano = CriarAnoLetivo(TData(2026, 2, 2), {QStringLiteral("A")});
        const int outraEscola =
            Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA VIZINHA') RETURNING CODIGOESCOLA"))
                .toInt();
        m_turmaVizinha = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES "
                                                 "(:E, :S, 'V') RETURNING CODIGOTURMA"),
                                  {{QStringLiteral("E"), outraEscola}, {QStringLiteral("S"), m_ano.Serie}})
                             .toInt();
        m_daqui = NaTurma(QStringLiteral("ANA"), m_ano.Turmas[0]);
        m_vizinho = NaTurma(QStringLiteral("BRUNO"), m_turmaVizinha);
        m_outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    }
    void TearDown() override
    {
        m_outra.ForcarFechamento();
        TesteAlunos::TearDown();
    }

    qint64 NaTurma(const QString& nome, int turma)
    {
        const qint64 aluno = Incluir(nome);
        EXPECT_TRUE(Logica().AtualizarCodigoTurma(aluno, turma));
        return aluno;
    }

    // The student grid as the query window opens it, with the school filter
    // its school box adds (none for an empty name).
    TOrigemDados* AbrirGrade(const QString& escola, const QString& ordem = QStringLiteral("NOME"))
    {
        TOrigemDados* origem = OrigemConsulta::Criar(Logica().Dados(), 0, QStringLiteral("ALUNOS"),
                                                     QStringLiteral("SELECT * FROM VISALUNOS"),
                                                     TOrdenacao::DeTexto(ordem));
        EXPECT_NE(origem, nullptr);
        origem->SetSinalMudancas(&TLGAlunos::SinalMudancasGrade);
        TFiltro filtro;
        filtro.SetAtivo(true);
        filtro.SetNomeColuna(QStringLiteral("Escola"));
        filtro.SetCampoBD(QStringLiteral("ESCOLA"));
        filtro.SetTipoDados(Filtros::kTexto);
        filtro.SetOperador(Filtros::Igual);
        filtro.SetValor(escola);
        filtro.SetOperadorLogico(Filtros::E);
        std::vector<const TFiltro*> filtros;
        if (!escola.isEmpty())
            filtros.push_back(&filtro);
        OrigemConsulta::AplicarCondicao(
            *origem, Condicao::MontaWhere(filtros, [](const QString& campo) { return TCampoSQL{campo}; }));
        return origem;
    }

    // Committed by the other connection.
    void Commitar(const QString& sql, const TParametros& parametros)
    {
        TComandoSQL comando(&m_outra);
        comando.SetSQL(sql);
        comando.SetParametros(parametros);
        comando.Executar();
        m_outra.Confirmar();
    }
    static QStringList Mostrados(const TOrigemDados& origem, const char* campo)
    {
        QStringList valores;
        for (int l = 0; l < origem.ClientDataSet()->rowCount(); ++l)
            valores << origem.ClientDataSet()->Valor(l, QLatin1String(campo)).toString();
        return valores;
    }
    // Name, observation and school of each row shown, and the same of a
    // fresh read of as many rows (not the key: two students of one name may
    // come in either order).
    static QStringList Linhas(const TOrigemDados& origem)
    {
        QStringList linhas;
        for (int l = 0; l < origem.ClientDataSet()->rowCount(); ++l) {
            const auto valor = [&](const char* campo) {
                return origem.ClientDataSet()->Valor(l, QLatin1String(campo)).toString();
            };
            linhas << valor("NOME") + '|' + valor("OBSERVACAO") + '|' + valor("ESCOLA");
        }
        return linhas;
    }
    QStringList LinhasFrescas(const TOrigemDados& origem)
    {
        TComandoSQL comando(Logica().Dados().GetDatabase());
        comando.SetSomenteLeitura(true);
        comando.SetSQL(QStringLiteral("SELECT FIRST %1 NOME, OBSERVACAO, ESCOLA FROM VISALUNOS%2%3")
                           .arg(origem.ClientDataSet()->rowCount())
                           .arg(origem.Condicao().ClausulaWhere(), origem.Ordenacao().ClausulaOrderBy()));
        comando.SetParametros(origem.Parametros());
        QStringList linhas;
        for (comando.Executar(); !comando.Eof(); comando.Proximo())
            linhas << comando.Valor(0).toString() + '|' + comando.Valor(1).toString() + '|' +
                    comando.Valor(2).toString();
        comando.Fechar();
        return linhas;
    }
    // Runs the commit and waits for the grid to deal with its event: true
    // when it re-read its rows.
    static bool Releu(TOrigemDados& grade, const std::function<void()>& commit, const char* caso)
    {
        const int semMudanca = grade.EventosSemMudanca();
        int releituras = 0;
        const QMetaObject::Connection ligacao = QObject::connect(
            grade.ClientDataSet(), &QAbstractItemModel::modelReset, [&] { ++releituras; });
        commit();
        EXPECT_TRUE(BancoTeste::EsperarAte([&] { return releituras > 0 || grade.EventosSemMudanca() > semMudanca; }))
            << caso;
        QObject::disconnect(ligacao);
        return releituras > 0;
    }

    TAnoLetivo m_ano;
    int m_turmaVizinha = 0;
    qint64 m_daqui = 0;
    qint64 m_vizinho = 0;
    TBancoDados m_outra;
};

}  // namespace

TEST_F(MudancasGrade, GradeDeUmaEscolaReleSoAsMudancasDosSeusAlunos)
{
    for (int i = 1; i <= 40; ++i)
        NaTurma(QStringLiteral("VIZINHO %1").arg(i), m_turmaVizinha);
    TOrigemDados* grade = AbrirGrade(QStringLiteral("ESCOLA MUNICIPAL"));
    ASSERT_EQ(Mostrados(*grade, "NOME"), QStringList{QStringLiteral("ANA")});
    const QString observar = QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A");
    const struct {
        const char* Caso;
        std::function<void()> Commit;
        bool Rele;
        QStringList Nomes;
        QStringList Observacoes;
        QStringList Recebidos;
    } casos[] = {
        {"another school's student changed",
         [&] { Commitar(observar, {{"O", "vizinha"}, {"A", m_vizinho}}); }, false, {"ANA"}, {""}, {""}},
        // More students than are ever asked of the database at one event:
        // their marks say they are of another school.
        {"forty students of another school changed in one commit",
         [&] {
             Commitar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'lote' WHERE CODIGOTURMA = :T"),
                      {{"T", m_turmaVizinha}});
         },
         false, {"ANA"}, {""}, {""}},
        {"this school's student changed",
         [&] { Commitar(observar, {{"O", "daqui"}, {"A", m_daqui}}); }, true, {"ANA"}, {"daqui"}, {""}},
        // The mark left by the first change, while still of the other
        // school, says the school the student ended the commit in.
        {"another school's student changed, then moved into this school, in one transaction",
         [&] {
             TComandoSQL comando(&m_outra);
             comando.SetSQL(observar);
             comando.SetParametros({{"O", "vizinha"}, {"A", m_vizinho}});
             comando.Executar();
             comando.SetSQL(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"));
             comando.SetParametros({{"T", m_ano.Turmas[0]}, {"A", m_vizinho}});
             comando.Executar();
             m_outra.Confirmar();
         },
         true, {"ANA", "BRUNO"}, {"daqui", "vizinha"}, {"", ""}},
        {"a link of this school's student written",
         [&] {
             Commitar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRALUNOTURMA(NULL, :A, :T, 1, 'MATRICULADO', "
                                     "NULL, 'SIM')"),
                      {{"A", m_daqui}, {"T", m_ano.Turmas[0]}});
         },
         true, {"ANA", "BRUNO"}, {"daqui", "vizinha"}, {"SIM", ""}},
        {"this school's student moved out of it",
         [&] {
             Commitar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"),
                      {{"T", m_turmaVizinha}, {"A", m_vizinho}});
         },
         true, {"ANA"}, {"daqui"}, {"SIM"}},
        {"this school's class moved to another school",
         [&] {
             Commitar(QStringLiteral("UPDATE TABTURMA SET CODIGOESCOLA = (SELECT CODIGOESCOLA FROM TABTURMA "
                                     "WHERE CODIGOTURMA = :V) WHERE CODIGOTURMA = :T"),
                      {{"V", m_turmaVizinha}, {"T", m_ano.Turmas[0]}});
         },
         true, {}, {}, {}},
    };
    for (const auto& caso : casos) {
        const int semMudanca = grade->EventosSemMudanca();
        int releituras = 0;
        const QMetaObject::Connection ligacao = QObject::connect(
            grade->ClientDataSet(), &QAbstractItemModel::modelReset, [&] { ++releituras; });
        caso.Commit();
        EXPECT_TRUE(BancoTeste::EsperarAte([&] { return releituras > 0 || grade->EventosSemMudanca() > semMudanca; }))
            << caso.Caso;
        QObject::disconnect(ligacao);
        EXPECT_EQ(releituras > 0, caso.Rele) << caso.Caso;
        EXPECT_EQ(Mostrados(*grade, "NOME"), caso.Nomes) << caso.Caso;
        EXPECT_EQ(Mostrados(*grade, "OBSERVACAO"), caso.Observacoes) << caso.Caso;
        EXPECT_EQ(Mostrados(*grade, "RECEBIDOTRANSFERENCIA"), caso.Recebidos) << caso.Caso;
    }
}

// A transaction that began before another one and commits after it still
// makes the grid re-read: the greatest mark alone would already have been
// seen.
TEST_F(MudancasGrade, CommitDeUmaTransacaoMaisAntigaAindaReleAGrade)
{
    TOrigemDados* grade = AbrirGrade(QStringLiteral("ESCOLA MUNICIPAL"));
    const qint64 carla = NaTurma(QStringLiteral("CARLA"), m_ano.Turmas[0]);
    ASSERT_NO_THROW(grade->Atualiza());
    TBancoDados antiga;
    antiga.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    TComandoSQL aberta(&antiga);
    aberta.SetSQL(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'antiga' WHERE CODIGOALUNO = :A"));
    aberta.SetParametro(QStringLiteral("A"), m_daqui);
    aberta.Executar();
    Commitar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'nova' WHERE CODIGOALUNO = :A"), {{"A", carla}});
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return Mostrados(*grade, "OBSERVACAO").contains("nova"); }));
    antiga.Confirmar();
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Mostrados(*grade, "OBSERVACAO").contains("antiga"); }));
    antiga.ForcarFechamento();
}

// The whole grid by name, more students than its first packet: a commit
// re-reads it only when it touches a row shown or a student that now sorts
// among them; the rows always match a fresh read of as many.
TEST_F(MudancasGrade, GradeInteiraReleSoOQueTocaAsLinhasMostradas)
{
    // ANA, BRUNO and MARIA 001..060: the first packet ends at MARIA 048.
    QList<qint64> marias;
    for (int i = 1; i <= 60; ++i)
        marias << Executar(QStringLiteral("INSERT INTO TABALUNO (NOME) VALUES (:N) RETURNING CODIGOALUNO"),
                           {{QStringLiteral("N"), QStringLiteral("MARIA %1").arg(i, 3, 10, QLatin1Char('0'))}})
                      .toLongLong();
    Logica().Dados().GetDatabase()->Confirmar();
    TOrigemDados* grade = AbrirGrade(QString());
    ASSERT_EQ(grade->ClientDataSet()->rowCount(), TConjuntoDados::kPacoteLinhas);
    ASSERT_FALSE(grade->ClientDataSet()->TodosBuscados());
    ASSERT_EQ(Mostrados(*grade, "NOME").last(), QStringLiteral("MARIA 048"));
    const QString observar = QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A");
    const QString renomear = QStringLiteral("UPDATE TABALUNO SET NOME = :N WHERE CODIGOALUNO = :A");
    const QString incluir = QStringLiteral("INSERT INTO TABALUNO (NOME) VALUES (:N)");
    const auto maria = [&](int i) { return QVariant(marias[i - 1]); };
    const struct {
        const char* Caso;
        std::function<void()> Commit;
        bool Rele;
    } casos[] = {
        {"a student after the rows shown changed", [&] { Commitar(observar, {{"O", "fora"}, {"A", maria(55)}}); },
         false},
        {"a student shown changed", [&] { Commitar(observar, {{"O", "dentro"}, {"A", maria(10)}}); }, true},
        {"a student after the rows renamed to sort among them",
         [&] { Commitar(renomear, {{"N", "AMANDA"}, {"A", maria(56)}}); }, true},
        {"a student shown renamed to sort after them",
         [&] { Commitar(renomear, {{"N", "ZULEICA"}, {"A", maria(1)}}); }, true},
        {"a student after the rows renamed, still after them",
         [&] { Commitar(renomear, {{"N", "YARA"}, {"A", maria(57)}}); }, false},
        {"a new student sorting after the rows", [&] { Commitar(incluir, {{"N", "ZACARIAS"}}); }, false},
        {"a new student sorting among the rows", [&] { Commitar(incluir, {{"N", "BEATRIZ"}}); }, true},
        {"a new student sorting exactly as the last row shown", [&] { Commitar(incluir, {{"N", "MARIA 047"}}); },
         true},
        {"a student after the rows removed",
         [&] { Commitar(QStringLiteral("DELETE FROM TABALUNO WHERE NOME = 'ZACARIAS'"), {}); }, false},
        {"a student shown removed",
         [&] { Commitar(QStringLiteral("DELETE FROM TABALUNO WHERE NOME = 'BEATRIZ'"), {}); }, true},
        {"one transaction: a student after the rows and one shown",
         [&] {
             TComandoSQL comando(&m_outra);
             comando.SetSQL(observar);
             comando.SetParametros({{"O", "fora 2"}, {"A", maria(58)}});
             comando.Executar();
             comando.SetParametros({{"O", "dentro 2"}, {"A", maria(20)}});
             comando.Executar();
             m_outra.Confirmar();
         },
         true},
        {"a third workstation's commit, a student after the rows",
         [&] {
             TBancoDados terceira;
             terceira.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
             TComandoSQL comando(&terceira);
             comando.SetSQL(observar);
             comando.SetParametros({{"O", "terceira"}, {"A", maria(59)}});
             comando.Executar();
             terceira.Confirmar();
             terceira.ForcarFechamento();
         },
         false},
        {"a position taken by a commit that never ended, then a student after the rows",
         [&] {
             BancoTeste::ExecutarOutraConexao(m_arquivo,
                                              QStringLiteral("EXECUTE BLOCK AS DECLARE P BIGINT; BEGIN "
                                                             "P = GEN_ID(GENALUNOSMARCAS, 1); END"));
             Commitar(observar, {{"O", "depois da lacuna"}, {"A", maria(60)}});
         },
         false},
        {"past that gap, a student shown changed", [&] { Commitar(observar, {{"O", "dentro 3"}, {"A", maria(30)}}); },
         true},
        {"a class moved to another school (no student named)",
         [&] {
             Commitar(QStringLiteral("UPDATE TABTURMA SET CODIGOESCOLA = (SELECT CODIGOESCOLA FROM TABTURMA "
                                     "WHERE CODIGOTURMA = :V) WHERE CODIGOTURMA = :T"),
                      {{"V", m_turmaVizinha}, {"T", m_ano.Turmas[0]}});
         },
         true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Releu(*grade, caso.Commit, caso.Caso), caso.Rele) << caso.Caso;
        EXPECT_EQ(Linhas(*grade), LinhasFrescas(*grade)) << caso.Caso;
    }
    EXPECT_EQ(Mostrados(*grade, "NOME").first(), QStringLiteral("AMANDA"));
}

// Scrolled past its second packet, the grid reads on from a cursor left open
// (sorted once by the engine: no index holds the affectionate name). A
// commit that touches only students not fetched yet leaves the rows shown,
// and the packets after it show those students as they are now, not as the
// open cursor sorted them.
TEST_F(MudancasGrade, GradeRoladaMostraOQueMudouAdianteDaUltimaLinha)
{
    QList<qint64> marias;
    for (int i = 1; i <= 160; ++i)
        marias << Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, NOMEAFETIVO) VALUES (:N, :N) "
                                          "RETURNING CODIGOALUNO"),
                           {{QStringLiteral("N"), QStringLiteral("MARIA %1").arg(i, 3, 10, QLatin1Char('0'))}})
                      .toLongLong();
    Logica().Dados().GetDatabase()->Confirmar();
    TOrigemDados* grade = AbrirGrade(QString(), QStringLiteral("NOMEAFETIVO"));
    TConjuntoDados& dados = *grade->ClientDataSet();
    dados.fetchMore(QModelIndex());
    ASSERT_EQ(dados.rowCount(), 2 * TConjuntoDados::kPacoteLinhas);
    const qint64 execucoes = Logica().Dados().GetDatabase()->QuantidadeExecucoes();
    dados.fetchMore(QModelIndex());
    ASSERT_EQ(dados.rowCount(), 3 * TConjuntoDados::kPacoteLinhas);
    EXPECT_EQ(Logica().Dados().GetDatabase()->QuantidadeExecucoes(), execucoes) << "the third packet ran a statement";
    // MARIA 001 to 148 shown (after ANA and BRUNO, who have none).
    ASSERT_EQ(Mostrados(*grade, "NOMEAFETIVO").last(), QStringLiteral("MARIA 148"));
    const auto maria = [&](int i) { return QVariant(marias[i - 1]); };
    EXPECT_FALSE(Releu(*grade, [&] {
        TComandoSQL comando(&m_outra);
        comando.SetSQL(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'mudou' WHERE CODIGOALUNO = :A"));
        comando.SetParametros({{"A", maria(150)}});
        comando.Executar();
        comando.SetSQL(QStringLiteral("DELETE FROM TABALUNO WHERE CODIGOALUNO = :A"));
        comando.SetParametros({{"A", maria(155)}});
        comando.Executar();
        comando.SetSQL(QStringLiteral("INSERT INTO TABALUNO (NOME, NOMEAFETIVO) VALUES ('ZILDA', 'MARIA 152A')"));
        comando.Executar();
        m_outra.Confirmar();
    }, "students after the rows shown"));
    dados.BuscarTodos();
    EXPECT_EQ(dados.rowCount(), 162);
    EXPECT_EQ(Linhas(*grade), LinhasFrescas(*grade));
}

// The marks are swept as positions pass, and a grid further behind than the
// marks kept (a workstation that dealt with no event for that long) cannot
// tell what it missed: it re-reads, and then tells again.
TEST_F(MudancasGrade, MarcasVarridasEGradeAtrasadaRele)
{
    TOrigemDados* grade = AbrirGrade(QStringLiteral("ESCOLA MUNICIPAL"));
    const QString observar = QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = :A");
    EXPECT_FALSE(Releu(*grade, [&] { Commitar(observar, {{"O", "a"}, {"A", m_vizinho}}); }, "in step"));
    // The next commit takes a position 5,000 further on, a multiple of 256.
    const qint64 atual = BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT GEN_ID(GENALUNOSMARCAS, 0) "
                                                                               "FROM RDB$DATABASE"))
                             .toLongLong();
    const qint64 proxima = (atual + 5000) / 256 * 256 + 256;
    BancoTeste::ExecutarOutraConexao(
        m_arquivo, QStringLiteral("EXECUTE BLOCK AS DECLARE P BIGINT; BEGIN P = GEN_ID(GENALUNOSMARCAS, %1); END")
                       .arg(proxima - 1 - atual));
    EXPECT_TRUE(Releu(*grade, [&] { Commitar(observar, {{"O", "b"}, {"A", m_vizinho}}); }, "far behind"));
    EXPECT_EQ(Linhas(*grade), LinhasFrescas(*grade));
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABALUNOSMARCAS "
                                                                    "WHERE POSICAO < %1")
                                                         .arg(proxima - 4096))
                  .toInt(),
              0);
    EXPECT_GT(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABALUNOSMARCAS"))
                  .toInt(),
              0);
    EXPECT_FALSE(Releu(*grade, [&] { Commitar(observar, {{"O", "c"}, {"A", m_vizinho}}); }, "in step again"));
    EXPECT_TRUE(Releu(*grade, [&] { Commitar(observar, {{"O", "d"}, {"A", m_daqui}}); }, "shown"));
    EXPECT_EQ(Linhas(*grade), LinhasFrescas(*grade));
}

// The school comes from what the filter manager says of its condition,
// never from its text: one school fixed by the filters (by "is", or
// "between" it and itself, beside anything else joined by AND) reads that
// school's marks; anything else has no short read. The marks are those of
// every student: the data source asks whether one it is told of is shown
// or now sorts among its rows.
TEST_F(MudancasGrade, EscolaFixadaPelosFiltrosDaAsMarcasDaEscola)
{
    const auto filtro = [](const char* campo, int operador, const char* valor, int logico = Filtros::E) {
        auto f = std::make_unique<TFiltro>();
        f->SetAtivo(true);
        f->SetCampoBD(QString::fromUtf8(campo));
        f->SetNomeColuna(QString::fromUtf8(campo));
        f->SetTipoDados(Filtros::kTexto);
        f->SetOperador(operador);
        f->SetValor(QString::fromUtf8(valor));
        f->SetLimiteInferior(QString::fromUtf8(valor));
        f->SetLimiteSuperior(QString::fromUtf8(valor));
        f->SetOperadorLogico(logico);
        return f;
    };
    const auto condicao = [](std::initializer_list<const TFiltro*> filtros) {
        return Condicao::MontaWhere(filtros, [](const QString& campo) { return TCampoSQL{campo}; });
    };
    const auto escola = filtro("ESCOLA", Filtros::Igual, "ESCOLA MUNICIPAL");
    const auto entre = filtro("ESCOLA", Filtros::Entre, "ESCOLA MUNICIPAL");
    const auto comeca = filtro("ESCOLA", Filtros::ComecaCom, "ESCOLA MUNICIPAL");
    const auto nome = filtro("NOME", Filtros::Contem, "AN");
    const auto ouNome = filtro("NOME", Filtros::Contem, "AN", Filtros::Ou);
    const TCondicao busca = TCondicao::Contem({QStringLiteral("NOME"), QStringLiteral("NOMEMAE")}, QStringLiteral("B"),
                                              QStringLiteral("ana"));
    const QString municipal = QStringLiteral("ESCOLA MUNICIPAL");
    const struct {
        const char* Caso;
        TCondicao Condicao;
        bool Le;
        std::optional<QString> Escola;
    } casos[] = {
        {"is", condicao({escola.get()}), true, municipal},
        {"between it and itself", condicao({entre.get()}), true, municipal},
        {"and a name", condicao({nome.get(), escola.get()}), true, municipal},
        {"and a search written as text", TCondicao::E(condicao({escola.get()}), busca), true, municipal},
        {"or a name", condicao({escola.get(), ouNome.get()}), false, {}},
        {"starting with", condicao({comeca.get()}), false, {}},
        {"no filter: the whole grid", TCondicao(), true, {}},
        {"the same text, written by hand",
         TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001)))"), {{"F1", "ESCOLA MUNICIPAL"}}), false, {}},
    };
    for (const auto& caso : casos) {
        const std::optional<TSinalMudancas> sinal =
            TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOS"), caso.Condicao);
        EXPECT_EQ(sinal.has_value(), caso.Le) << caso.Caso;
        if (!sinal)
            continue;
        const TSinalMudancas esperado = TLGAlunos::SinalMarcasAlunos(caso.Escola);
        EXPECT_EQ(sinal->Consulta, esperado.Consulta) << caso.Caso;
        EXPECT_EQ(sinal->Parametros, esperado.Parametros) << caso.Caso;
    }
    EXPECT_EQ(TLGAlunos::SinalMarcasAlunos(municipal).Parametros,
              (TParametros{{QStringLiteral("VKESCOLA"), municipal}}));
}

// Without one school or the whole grid (the school joined by OR, another
// view) every event re-reads.
TEST_F(MudancasGrade, GradeSemUmaEscolaReleACadaEvento)
{
    EXPECT_FALSE(TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOS"),
                                               TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001))) OR "
                                                                        "(NOME = CAST(:F2 AS VARCHAR(2001)))"),
                                                         {{"F1", "ESCOLA MUNICIPAL"}, {"F2", "BRUNO"}})));
    EXPECT_FALSE(TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOSTURMASAEE"),
                                               TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001)))"),
                                                         {{"F1", "ESCOLA MUNICIPAL"}})));
    EXPECT_TRUE(TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOS"), TCondicao()));
}

// The marks after a position are one probe of the positions' index, however
// many marks the table holds.
TEST_F(MudancasGrade, MarcasLidasPeloIndiceDasPosicoes)
{
    for (const std::optional<QString>& escola : {std::optional<QString>(), std::optional<QString>("ESCOLA MUNICIPAL")}) {
        TComandoSQL marcas(Logica().Dados().GetDatabase());
        marcas.SetSQL(TLGAlunos::SinalMarcasAlunos(escola).Consulta);
        EXPECT_TRUE(marcas.Plano().contains(QStringLiteral("IDXALUNOSMARCAS_POSICAO"))) << marcas.Plano().toStdString();
        EXPECT_FALSE(marcas.Plano().contains(QStringLiteral("M NATURAL"))) << marcas.Plano().toStdString();
    }
}
