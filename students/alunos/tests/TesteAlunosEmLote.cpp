// Many students read at once (what a school's census asks of each of its
// students): each answer the same as the one-student read gives, field by
// field and list by list, and the statements the same for one student as
// for many.
#include "SuporteAlunos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "UntCamposAluno.h"
#include "UntDatabaseAccess.h"

using namespace Alunos;

namespace {

class AlunosEmLote : public TesteAlunos {
protected:
    // A student whose every column holds a value of its type (text with a
    // trailing blank, the references at rows that exist), so a field the
    // batch converts otherwise than the reading procedure shows.
    qint64 AlunoCompleto(const QString& nome, int variante)
    {
        const qint64 codigo = Incluir(nome);
        const QMap<QString, QString> referencias = {
            {"CODIGOUFNATURALIDADE", "12"}, {"CODIGOUF", "12"}, {"CODIGOUFRG", "12"}, {"CODIGOUFCARTORIO", "12"},
            {"CODIGONATURALIDADE", "1200401"}, {"CODIGOMUNICIPIO", "1200401"}, {"CODIGOPAISORIGEM", "76"},
            {"CODIGOPAIS", "76"}, {"CODIGOCARTORIO", "1338"},
            {"CODIGOEMISSORIDENTIDADE", "(SELECT MIN(CODIGOEMISSORIDENTIDADE) FROM TABEMISSORIDENTIDADE)"},
            {"CODIGOTURMA", "NULL"}};
        PreencherColunas(QStringLiteral("TABALUNO"), QStringLiteral("CODIGOALUNO"), codigo, referencias, variante,
                         QDate(2011, 2, 3));
        return codigo;
    }

    // Two students with every column filled, one with a name only and one
    // the selection leaves out; ticks in every list of the first, one of
    // them repeated in the link table (no key stops it, and the
    // one-student read shows it twice), and two of the second.
    struct TAlunosDoLote {
        qint64 Completo, Outro, Vazio, Fora;
    };
    TAlunosDoLote AlunosDoLote()
    {
        // 1338 is one of Rio Branco's registry offices as a new database holds them.
        const TAlunosDoLote a{AlunoCompleto("LOTE COMPLETO", 0), AlunoCompleto("LOTE OUTRO", 1),
                              Incluir("LOTE VAZIO"), Incluir("FORA DA SELECAO")};
        for (const char* sql : {"INSERT INTO TABALUNOSTRANSPORTES (CODIGOALUNO, CODIGOTIPOTRANSPORTE) "
                                "SELECT :A, MIN(CODIGOTIPOTRANSPORTE) FROM TABTIPOSTRANSPORTES",
                                "INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) VALUES (:A, 6)",
                                "INSERT INTO TABALUNOSRECURSOS (CODIGOALUNO, CODIGORECURSO) VALUES (:A, 12)",
                                "INSERT INTO TABALUNOSTIPOSAEE (CODIGOALUNO, CODIGOTIPOAEE) VALUES (:A, 9)"})
            Executar(QString::fromUtf8(sql), {{"A", a.Completo}});
        Executar("INSERT INTO TABALUNOSRECURSOS (CODIGOALUNO, CODIGORECURSO) VALUES (:A, 3)", {{"A", a.Outro}});
        Executar("INSERT INTO TABALUNOSTIPOSAEE (CODIGOALUNO, CODIGOTIPOAEE) VALUES (:A, 2)", {{"A", a.Outro}});
        return a;
    }
};

// "code|name|type|ticked" of every item, in order.
QStringList Itens(const TListaItens& itens)
{
    QStringList linhas;
    for (const TItem* item : itens)
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(item->Codigo())
                      .arg(item->Nome(), item->Tipo())
                      .arg(item->VinculadoAluno());
    return linhas;
}

void CompararAlunos(const TAluno& lote, const TAluno& sozinho)
{
    const QString codigo = QString::number(sozinho.CodigoAluno());
    EXPECT_EQ(lote.CodigoAluno(), sozinho.CodigoAluno());
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
        if (campo.Gravar)
            EXPECT_EQ(campo.Gravar(lote), campo.Gravar(sozinho)) << campo.Nome << " of student " << codigo.toStdString();
    EXPECT_EQ(lote.Matriculado(), sozinho.Matriculado());
    EXPECT_EQ(lote.MatriculadoComp(), sozinho.MatriculadoComp());
    EXPECT_EQ(lote.MatriculadoAEE(), sozinho.MatriculadoAEE());
    const QStringList nomesLote{lote.UFNaturalidade(), lote.Naturalidade(), lote.PaisOrigem(), lote.UF(),
                                lote.Municipio(), lote.Pais(), lote.UFRG(), lote.EmissorIdentidade(),
                                lote.Cartorio()->UF(), QString::number(lote.Cartorio()->CodigoMunicipio()),
                                lote.Cartorio()->Municipio(), lote.Cartorio()->Nome(), lote.Cartorio()->Serventia()};
    const QStringList nomesSozinho{
        sozinho.UFNaturalidade(), sozinho.Naturalidade(), sozinho.PaisOrigem(), sozinho.UF(), sozinho.Municipio(),
        sozinho.Pais(), sozinho.UFRG(), sozinho.EmissorIdentidade(), sozinho.Cartorio()->UF(),
        QString::number(sozinho.Cartorio()->CodigoMunicipio()), sozinho.Cartorio()->Municipio(),
        sozinho.Cartorio()->Nome(), sozinho.Cartorio()->Serventia()};
    EXPECT_EQ(nomesLote, nomesSozinho) << "names behind the codes of student " << codigo.toStdString();
    EXPECT_EQ(Itens(*lote.Transportes()), Itens(*sozinho.Transportes())) << codigo.toStdString();
    EXPECT_EQ(Itens(*lote.Necessidades()), Itens(*sozinho.Necessidades())) << codigo.toStdString();
    EXPECT_EQ(Itens(*lote.TiposAEE()), Itens(*sozinho.TiposAEE())) << codigo.toStdString();
    EXPECT_EQ(Itens(*lote.Recursos()), Itens(*sozinho.Recursos())) << codigo.toStdString();
}

const QString kSelecao = QStringLiteral(
    "SELECT CAST(:AUSENTE AS BIGINT) AS CODIGOALUNO FROM RDB$DATABASE UNION ALL "
    "SELECT CODIGOALUNO FROM TABALUNO WHERE NOME STARTING WITH :PREFIXO");

}  // namespace

TEST_F(AlunosEmLote, CadaAlunoComoALeituraDeUmSoEComOsMesmosComandosParaUmOuMuitos)
{
    const auto [completo, outro, vazio, fora] = AlunosDoLote();
    const auto ano = CriarAnoLetivo(TData(2019, 2, 4), {"1A"});
    const int comp = CriarTurmaComplementar(ano.Escola, "COMP", "14", "00", "15", "00");
    Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO')",
             {{"A", completo}, {"T", comp}});

    const auto ler = [&](const QString& prefixo, int& comandos) {
        const int antes = Logica().QuantidadeComandos();
        auto alunos = Logica().RecuperarAlunos(kSelecao, {{"AUSENTE", 999999}, {"PREFIXO", prefixo}});
        comandos = Logica().QuantidadeComandos() - antes;
        return alunos;
    };
    int comandosUm = 0, comandosTodos = 0;
    const auto um = ler("LOTE COMPLETO", comandosUm);
    const auto todos = ler("LOTE", comandosTodos);
    EXPECT_EQ(comandosTodos, comandosUm) << "the statements do not grow with the students";
    EXPECT_EQ(comandosUm, 5) << "the row, the four lists' links in one pass over the selection, three catalogues";
    ASSERT_EQ(um.size(), 1u) << "a selected code without a student is left out";
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos.count(fora), 0u);
    for (qint64 codigo : {completo, outro, vazio}) {
        ASSERT_EQ(todos.count(codigo), 1u) << codigo;
        CompararAlunos(*todos.at(codigo), *Logica().RecuperarAluno(codigo, true));
    }
    EXPECT_EQ(todos.at(completo)->MatriculadoComp(), EnTipoBooleano::BooleanoSim) << "the computed flags are read";
}

TEST_F(AlunosEmLote, CertidoesEMatriculasCompAEEComoAsRespostasDeUmSo)
{
    const auto ano = CriarAnoLetivo(TData(2019, 2, 4), {"1A"});
    const int comp = CriarTurmaComplementar(ano.Escola, "COMP", "14", "00", "15", "00");
    Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (9001, :E, 'AEE')", {{"E", ano.Escola}});
    struct TCaso {
        const char* Nome;
        QVariant Certidao;  // invalid: NULL
        int Complementares;
        int AEE;
    };
    const TCaso casos[] = {
        {"LOTE REPETIDA A", QStringLiteral("11111"), 0, 0},
        {"LOTE REPETIDA B", QStringLiteral("11111"), 2, 1},
        {"LOTE COM BRANCOS", QStringLiteral("  22222  "), 1, 0},
        {"LOTE UNICA", QStringLiteral("33333"), 5, 0},
        {"LOTE EM BRANCO", QStringLiteral("   "), 0, 2},
        {"LOTE NULA", QVariant(), 0, 0},
    };
    QList<qint64> codigos;
    for (const TCaso& caso : casos) {
        const qint64 codigo = Incluir(QString::fromUtf8(caso.Nome));
        Executar("UPDATE TABALUNO SET MATRICULACERTIDAO = :M WHERE CODIGOALUNO = :A",
                 {{"M", caso.Certidao}, {"A", codigo}});
        for (int i = 0; i < caso.Complementares; ++i)
            Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                     "VALUES (:A, :T, 'MATRICULADO')",
                     {{"A", codigo}, {"T", comp}});
        for (int i = 0; i < caso.AEE; ++i)
            Executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) "
                     "VALUES (:A, 9001, 'TRANSFERIDO')",
                     {{"A", codigo}});
        codigos << codigo;
    }
    // Held by a student outside the selection.
    const qint64 fora = Incluir("FORA");
    Executar("UPDATE TABALUNO SET MATRICULACERTIDAO = '22222' WHERE CODIGOALUNO = :A", {{"A", fora}});

    const TParametros parametros{{"AUSENTE", 999999}, {"PREFIXO", "LOTE"}};
    const auto certidoes = Logica().CertidoesDosAlunos(kSelecao, parametros);
    const auto matriculas = Logica().QuantidadesMatriculasCompAEE(kSelecao, parametros);
    // Both in one pass over the selection, the same answers.
    const int antes = Logica().QuantidadeComandos();
    const auto juntas = Logica().CertidoesEMatriculasCompAEE(kSelecao, parametros);
    EXPECT_EQ(Logica().QuantidadeComandos() - antes, 1);
    EXPECT_EQ(juntas.MatriculasCompAEE, matriculas);
    EXPECT_EQ(juntas.Certidoes.size(), certidoes.size());
    for (auto c = certidoes.constBegin(); c != certidoes.constEnd(); ++c)
        EXPECT_TRUE(juntas.Certidoes.contains(c.key()) && juntas.Certidoes.value(c.key()).Numero == c->Numero &&
                    juntas.Certidoes.value(c.key()).DeOutroAluno == c->DeOutroAluno)
            << c.key();
    for (int i = 0; i < codigos.size(); ++i) {
        const qint64 codigo = codigos.at(i);
        const QString numero = casos[i].Certidao.toString().trimmed();
        SCOPED_TRACE(casos[i].Nome);
        EXPECT_EQ(matriculas.value(codigo, -1), Logica().QuantidadeMatriculasCompAEE(codigo));
        if (numero.isEmpty()) {
            EXPECT_FALSE(certidoes.contains(codigo)) << "no number, nothing to ask";
            continue;
        }
        ASSERT_TRUE(certidoes.contains(codigo));
        EXPECT_EQ(certidoes.value(codigo).Numero, numero);
        EXPECT_EQ(certidoes.value(codigo).DeOutroAluno, Logica().MatriculaCertidaoUtilizada(numero, codigo));
    }
    EXPECT_TRUE(certidoes.value(codigos.at(0)).DeOutroAluno);
    EXPECT_TRUE(certidoes.value(codigos.at(2)).DeOutroAluno) << "held by a student outside the selection";
    EXPECT_FALSE(certidoes.value(codigos.at(3)).DeOutroAluno);
    EXPECT_EQ((QList<int>{matriculas.value(codigos.at(1)), matriculas.value(codigos.at(3)),
                          matriculas.value(codigos.at(4))}),
              (QList<int>{3, 5, 2}))
        << "every complementary and AEE row counts, whatever its movement";
}

TEST_F(AlunosEmLote, AlunosECertidoesNumaSoPassagemComoAsLeiturasSeparadas)
{
    const auto [completo, outro, vazio, fora] = AlunosDoLote();
    // Certificates: one held by a student outside the selection, one with
    // blanks, none; complementary and AEE links counted whatever their
    // movement, the newest complementary row no longer enrolled.
    Executar("UPDATE TABALUNO SET MATRICULACERTIDAO = '  44444 ' WHERE CODIGOALUNO = :A", {{"A", completo}});
    Executar("UPDATE TABALUNO SET MATRICULACERTIDAO = '55555' WHERE CODIGOALUNO IN (:A, :B)", {{"A", outro}, {"B", fora}});
    Executar("UPDATE TABALUNO SET MATRICULACERTIDAO = NULL WHERE CODIGOALUNO = :A", {{"A", vazio}});
    const auto ano = CriarAnoLetivo(TData(2019, 2, 4), {"1A"});
    const int comp = CriarTurmaComplementar(ano.Escola, "COMP", "14", "00", "15", "00");
    Executar("INSERT INTO TABTURMASAEE (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (9001, :E, 'AEE')", {{"E", ano.Escola}});
    for (const char* movimento : {"MATRICULADO", "TRANSFERIDO"})
        Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, :M)",
                 {{"A", outro}, {"T", comp}, {"M", QString::fromUtf8(movimento)}});
    Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO')",
             {{"A", completo}, {"T", comp}});
    Executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, 9001, 'MATRICULADO')",
             {{"A", completo}});

    const auto ler = [&](const QString& prefixo, int& comandos) {
        const int antes = Logica().QuantidadeComandos();
        auto lidos = Logica().RecuperarAlunosECertidoes(kSelecao, {{"AUSENTE", 999999}, {"PREFIXO", prefixo}});
        comandos = Logica().QuantidadeComandos() - antes;
        return lidos;
    };
    int comandosUm = 0, comandosTodos = 0;
    const auto um = ler("LOTE COMPLETO", comandosUm);
    const auto todos = ler("LOTE", comandosTodos);
    EXPECT_EQ(comandosTodos, comandosUm) << "the statements do not grow with the students";
    EXPECT_EQ(comandosUm, 4) << "rows, lists, certificates and counts in one pass over the selection, three catalogues";
    ASSERT_EQ(um.Alunos.size(), 1u);
    ASSERT_EQ(todos.Alunos.size(), 3u) << "a selected code without a student is left out";
    EXPECT_EQ(todos.Alunos.count(fora), 0u);
    const TParametros parametros{{"AUSENTE", 999999}, {"PREFIXO", "LOTE"}};
    const auto separadas = Logica().CertidoesEMatriculasCompAEE(kSelecao, parametros);
    for (qint64 codigo : {completo, outro, vazio}) {
        SCOPED_TRACE(codigo);
        ASSERT_EQ(todos.Alunos.count(codigo), 1u);
        CompararAlunos(*todos.Alunos.at(codigo), *Logica().RecuperarAluno(codigo, true));
        EXPECT_EQ(todos.Certidoes.MatriculasCompAEE.value(codigo, -1), separadas.MatriculasCompAEE.value(codigo));
        EXPECT_EQ(todos.Certidoes.Certidoes.contains(codigo), separadas.Certidoes.contains(codigo));
        EXPECT_EQ(todos.Certidoes.Certidoes.value(codigo).Numero, separadas.Certidoes.value(codigo).Numero);
        EXPECT_EQ(todos.Certidoes.Certidoes.value(codigo).DeOutroAluno, separadas.Certidoes.value(codigo).DeOutroAluno);
    }
    EXPECT_EQ(todos.Certidoes.MatriculasCompAEE.size(), 3) << "nothing for the code without a student";
    EXPECT_EQ(todos.Certidoes.Certidoes.value(completo).Numero, "44444");
    EXPECT_FALSE(todos.Certidoes.Certidoes.value(completo).DeOutroAluno);
    EXPECT_TRUE(todos.Certidoes.Certidoes.value(outro).DeOutroAluno) << "held by a student outside the selection";
    EXPECT_EQ((QList<int>{todos.Certidoes.MatriculasCompAEE.value(completo), todos.Certidoes.MatriculasCompAEE.value(outro),
                          todos.Certidoes.MatriculasCompAEE.value(vazio)}),
              (QList<int>{2, 2, 0}));
    EXPECT_EQ(todos.Alunos.at(completo)->MatriculadoComp(), EnTipoBooleano::BooleanoSim);
    EXPECT_EQ(todos.Alunos.at(completo)->MatriculadoAEE(), EnTipoBooleano::BooleanoSim);
    EXPECT_EQ(todos.Alunos.at(outro)->MatriculadoComp(), EnTipoBooleano::BooleanoNao)
        << "the newest row of the class says the student left it";
}
