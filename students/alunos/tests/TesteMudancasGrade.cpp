// The student grid filtered by one school re-reads its rows only when a
// commit changed students of that school, and then always: another
// workstation's commits (another connection) reach it as events, and each
// event either finds the school's marks unchanged and leaves the rows as
// they are, or shows the change.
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
    TOrigemDados* AbrirGrade(const QString& escola)
    {
        TOrigemDados* origem = OrigemConsulta::Criar(Logica().Dados(), 0, QStringLiteral("ALUNOS"),
                                                     QStringLiteral("SELECT * FROM VISALUNOS"),
                                                     TOrdenacao::DeTexto(QStringLiteral("NOME")));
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

    TAnoLetivo m_ano;
    int m_turmaVizinha = 0;
    qint64 m_daqui = 0;
    qint64 m_vizinho = 0;
    TBancoDados m_outra;
};

}  // namespace

TEST_F(MudancasGrade, GradeDeUmaEscolaReleSoAsMudancasDosSeusAlunos)
{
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
        {"this school's student changed",
         [&] { Commitar(observar, {{"O", "daqui"}, {"A", m_daqui}}); }, true, {"ANA"}, {"daqui"}, {""}},
        {"another school's student moved into this school",
         [&] {
             Commitar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"),
                      {{"T", m_ano.Turmas[0]}, {"A", m_vizinho}});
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

// The school comes from what the filter manager says of its condition,
// never from its text: one school fixed by the filters (by "is", or
// "between" it and itself, beside anything else joined by AND) reads that
// school's marks; anything else has no short read.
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
    const struct {
        const char* Caso;
        TCondicao Condicao;
        bool Le;
    } casos[] = {
        {"is", condicao({escola.get()}), true},
        {"between it and itself", condicao({entre.get()}), true},
        {"and a name", condicao({nome.get(), escola.get()}), true},
        {"and a search written as text", TCondicao::E(condicao({escola.get()}), busca), true},
        {"or a name", condicao({escola.get(), ouNome.get()}), false},
        {"starting with", condicao({comeca.get()}), false},
        {"no filter", TCondicao(), false},
        {"the same text, written by hand",
         TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001)))"), {{"F1", "ESCOLA MUNICIPAL"}}), false},
    };
    for (const auto& caso : casos) {
        const std::optional<TSinalMudancas> sinal =
            TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOS"), caso.Condicao);
        EXPECT_EQ(sinal.has_value(), caso.Le) << caso.Caso;
        if (sinal)
            EXPECT_EQ(sinal->Parametros, (TParametros{{QStringLiteral("ESCOLA"), QStringLiteral("ESCOLA MUNICIPAL")}}))
                << caso.Caso;
    }
}

// Without one school (no filter, or the school joined by OR) every event
// re-reads.
TEST_F(MudancasGrade, GradeSemUmaEscolaReleACadaEvento)
{
    EXPECT_FALSE(TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOS"),
                                               TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001))) OR "
                                                                        "(NOME = CAST(:F2 AS VARCHAR(2001)))"),
                                                         {{"F1", "ESCOLA MUNICIPAL"}, {"F2", "BRUNO"}})));
    EXPECT_FALSE(TLGAlunos::SinalMudancasGrade(QStringLiteral("SELECT * FROM VISALUNOSTURMASAEE"),
                                               TCondicao(QStringLiteral("(ESCOLA = CAST(:F1 AS VARCHAR(2001)))"),
                                                         {{"F1", "ESCOLA MUNICIPAL"}})));
    TOrigemDados* grade = AbrirGrade(QString());
    Commitar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = 'vizinha' WHERE CODIGOALUNO = :A"), {{"A", m_vizinho}});
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Mostrados(*grade, "OBSERVACAO").contains("vizinha"); }));
    EXPECT_EQ(grade->EventosSemMudanca(), 0);
}
