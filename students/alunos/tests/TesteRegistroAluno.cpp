// The whole student on a real database: the save with its NULL rules, its
// parts and log line in one unit of work, the web credential, the deletion
// refused by dependants, and the registration window that opens again.
#include "SuporteAlunos.h"

#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"

using namespace Alunos;

namespace {
// Each test saves, deletes or opens a window through Logica(), then checks the result with
// Confirmado, which sees only committed work, or by loading a new student object. A save returns
// false and leaves its reason in UltimoErro, and on success it writes the new code back into the
// student passed in. Several tests read TABALUNO without a WHERE clause, so they count on holding
// just the students they created themselves. The log lines and the dialogs shown build up during a
// test, which is why some tests take a count or clear them before the step under test.
class RegistroAluno : public TesteAlunos {};

// One row of the field table: what is set on a new student and what the
// column holds after the save (an invalid QVariant: NULL).
struct TCasoCampo {
    const char* Descricao;
    // Runs after the name is set and before the save; an empty lambda leaves the field as a new
    // TAluno has it.
    std::function<void(TAluno&)> Definir;
    // Pasted into the SELECT as text, so it must be a column of TABALUNO.
    const char* Coluna;
    // The type held here picks the comparison: invalid asks for NULL, a QDate compares as a date,
    // and anything else compares as text, so 1 matches a column that reads "1".
    QVariant Esperado;
};
}  // namespace

// Every case is a separate insertion, so one field's rule is seen without values left over from
// another.
TEST_F(RegistroAluno, NovoAlunoRecebeCodigoDoProcedimentoENulosPelaRegraDoCampo)
{
    // Most fields come as a pair, one value that must be stored and a zero that must become NULL.
    // The proof of residence is different: false is stored as a word of its own, not as NULL. A
    // new field with a NULL rule needs a row for each side.
    const std::vector<TCasoCampo> casos = {
        {"INEP 0", [](TAluno& a) { a.SetCodigoAlunoInep(0); }, "CODIGOALUNOINEP", QVariant()},
        {"INEP", [](TAluno& a) { a.SetCodigoAlunoInep(123456789012); }, "CODIGOALUNOINEP", QString("123456789012")},
        {"NIS 0", [](TAluno& a) { a.SetNIS(0); }, "NIS", QVariant()},
        {"NIS", [](TAluno& a) { a.SetNIS(12345678901); }, "NIS", QString("12345678901")},
        {"no birth date", [](TAluno&) {}, "DATANASCIMENTO", QVariant()},
        {"birth date", [](TAluno& a) { a.SetDataNascimento(TData(2019, 2, 28)); }, "DATANASCIMENTO", QDate(2019, 2, 28)},
        {"nationality 0", [](TAluno& a) { a.SetNacionalidade(EnNacionalidade::NenhumaNacionalidade); },
         "NACIONALIDADE", QVariant()},
        {"nationality", [](TAluno& a) { a.SetNacionalidade(EnNacionalidade::Brasileira); }, "NACIONALIDADE",
         EnNacionalidade::ToStr(EnNacionalidade::Brasileira)},
        {"state 0", [](TAluno& a) { a.SetCodigoUF(0); }, "CODIGOUF", QVariant()},
        {"residence zone 0", [](TAluno&) {}, "ZONARESIDENCIA", QVariant()},
        {"certificate model 0", [](TAluno&) {}, "CERTIDAOCIVIL", QVariant()},
        {"schooling elsewhere 0", [](TAluno& a) { a.SetEscolarizacaoOutroEspaco(EnEscolarizacaoOutroEspaco::NenhumaEscolarizacao); },
         "ESCOLARIZACAOOUTROESPACO", QVariant()},
        {"proof delivered", [](TAluno& a) { a.SetComprovanteEntregue(true); }, "COMPROVANTEENTREGUE",
         QString::fromUtf8("SIM")},
        {"proof not delivered", [](TAluno& a) { a.SetComprovanteEntregue(false); }, "COMPROVANTEENTREGUE",
         QString::fromUtf8("NÃO")},
        {"deficiency", [](TAluno& a) { a.SetPossuiDeficiencia(true); }, "POSSUIDEFICIENCIA", 1},
        {"no class", [](TAluno&) {}, "CODIGOTURMA", QVariant()},
    };
    for (const TCasoCampo& caso : casos) {
        // A fresh object per case also starts without a code; reusing one would carry over the
        // code written back by the previous save.
        TAluno aluno;
        aluno.SetNome(QStringLiteral("ALUNO %1").arg(QLatin1String(caso.Descricao)));
        caso.Definir(aluno);
        ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno)) << Logica().UltimoErro().toStdString();
        // The next query looks the row up by this code, so the test stops here if the save did not
        // hand one back.
        ASSERT_GT(aluno.CodigoAluno(), 0) << caso.Descricao;
        const QVariant valor = Confirmado(QStringLiteral("SELECT %1 FROM TABALUNO WHERE CODIGOALUNO = %2")
                                              .arg(QLatin1String(caso.Coluna))
                                              .arg(aluno.CodigoAluno()));
        // NULL has to be tested first and by itself: a NULL and an empty text both turn into ""
        // under toString, so the text comparison below could not tell them apart.
        if (!caso.Esperado.isValid())
            EXPECT_TRUE(valor.isNull()) << caso.Descricao << ": " << valor.toString().toStdString();
        else if (caso.Esperado.typeId() == QMetaType::QDate)
            EXPECT_EQ(valor.toDate(), caso.Esperado.toDate()) << caso.Descricao;
        else
            EXPECT_EQ(valor.toString(), caso.Esperado.toString()) << caso.Descricao;
    }
}

TEST_F(RegistroAluno, LeituraDevolveOQueFoiSalvo)
{
    TAluno aluno;
    // The apostrophe and the accented letters check that the name reaches the database as a value
    // and survives the connection's character set.
    aluno.SetNome(QStringLiteral("JOÃO D'ÁVILA"));
    aluno.SetNomeAfetivo(QStringLiteral("JOANA"));
    aluno.SetCodigoAlunoInep(987654321098);
    aluno.SetSexo(EnSexo::StrToSexo(EnSexo::Lista().value(1)));
    aluno.SetIsentoReprovacaoNota(true);
    aluno.SetObservacao(QString(3000, QLatin1Char('x')));
    aluno.Cartorio()->SetCodigo(7177);  // the census's "OUTROS", no municipality
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno)) << Logica().UltimoErro().toStdString();

    // Loaded into a second object, so the checks below see what the database returned and not what
    // the setters left in memory.
    const auto lido = Logica().RecuperarAluno(aluno.CodigoAluno());
    EXPECT_EQ(lido->CodigoAluno(), aluno.CodigoAluno());
    EXPECT_EQ(lido->Nome(), aluno.Nome());
    // The affectionate name, when there is one, is the name displayed; Nome still holds the
    // registered one.
    EXPECT_EQ(lido->NomeExibicao(), QStringLiteral("JOANA"));
    EXPECT_EQ(lido->CodigoAlunoInep(), 987654321098);
    EXPECT_EQ(lido->Sexo(), aluno.Sexo());
    EXPECT_TRUE(lido->IsentoReprovacaoNota());
    EXPECT_EQ(lido->Observacao().size(), 3000) << "the notes are a text blob";
    // Only the code 7177 was set before the save, so the name must have been looked up while
    // reading.
    EXPECT_EQ(lido->Cartorio()->Nome(), QStringLiteral("OUTROS"));
    EXPECT_EQ(lido->Matriculado(), EnTipoBooleano::BooleanoNao);
    // No item was marked on this student, yet each list carries its whole catalogue, so these
    // totals change when the catalogue does.
    EXPECT_EQ(lido->Recursos()->Quantidade(), 12) << "the item lists are always filled";
    EXPECT_EQ(lido->TiposAEE()->Quantidade(), 11);
}

TEST_F(RegistroAluno, ParteQueFalhaDesfazOSalvamentoInteiroELinhaDoLog)
{
    const qint64 codigo = Incluir(QStringLiteral("ANA"));
    // Counted after the insertion, which writes a log line of its own.
    const int linhasAntes = LinhasLog().size();
    auto aluno = Logica().RecuperarAluno(codigo);
    aluno->SetNome(QStringLiteral("ANA MARIA"));
    // A valid link goes along with the bad one, so the zero count in TABALUNOSRECURSOS below shows
    // that good parts are undone too.
    aluno->Recursos()->Item(0)->SetMarcado(true);
    aluno->Recursos()->Item(0)->SetAcao({EnAcao::Inclusao});
    // An item the catalogue does not know: its link is refused.
    auto estranho = std::make_unique<TItem>();
    estranho->SetCodigo(99);
    estranho->SetAcao({EnAcao::Inclusao});
    // Ownership passes to the student's list; the pointer is empty from here on.
    aluno->Recursos()->Adiciona(std::move(estranho));

    EXPECT_FALSE(Logica().PersistirAluno(EnAcao::Alteracao, *aluno));
    EXPECT_FALSE(Logica().UltimoErro().isEmpty());
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABALUNO")).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSRECURSOS")).toInt(), 0);
    EXPECT_EQ(LinhasLog().size(), linhasAntes) << "no log line for a save undone";

    // A new student whose part fails keeps no code and leaves no row.
    TAluno novo;
    novo.SetNome(QStringLiteral("BRUNO"));
    auto item = std::make_unique<TItem>();
    item->SetCodigo(99);
    item->SetAcao({EnAcao::Inclusao});
    novo.Transportes()->Adiciona(std::move(item));
    EXPECT_FALSE(Logica().PersistirAluno(EnAcao::Inclusao, novo));
    // The code must go back to 0, or the object would point at a row that was rolled back.
    EXPECT_EQ(novo.CodigoAluno(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO")).toInt(), 1);
}

TEST_F(RegistroAluno, AlteracaoRegistraSuaLinhaNaMesmaUnidade)
{
    const qint64 codigo = Incluir(QStringLiteral("CARLA"));
    auto aluno = Logica().RecuperarAluno(codigo);
    aluno->SetNome(QStringLiteral("CARLA SOUZA"));
    {
        // This outer unit of work makes the save inside join it: PersistirAluno returns true, but
        // the student and its log line reach other connections only at Confirmar.
        TTransacaoLogica janela(QStringLiteral("ALUNOS"));
        ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Alteracao, *aluno));
        // Nothing is committed while the window's unit of work is open.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE 'ALTERA%'")).toInt(), 0);
        janela.Confirmar();
    }
    // Read after the block has closed, when both the insertion's line and the change's line are
    // committed.
    const QStringList linhas = LinhasLog();
    EXPECT_TRUE(linhas.contains(QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE ALUNOS").arg(codigo)));
    EXPECT_EQ(linhas.last(), QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE ALUNOS").arg(codigo));
}

TEST_F(RegistroAluno, CredencialNovaSoComoDigestoEVaziaMantemAAnterior)
{
    TAluno aluno;
    aluno.SetNome(QStringLiteral("DAVI"));
    aluno.SetNovaSenha(QStringLiteral("Segredo8"));
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno));
    const QString digesto = Confirmado(QStringLiteral("SELECT SENHA FROM TABALUNO")).toString();
    EXPECT_EQ(digesto.size(), 32);
    EXPECT_NE(digesto, QStringLiteral("Segredo8"));
    EXPECT_TRUE(aluno.NovaSenha().isEmpty()) << "the clear text leaves memory with the save";
    // Log lines are written in capitals, hence the search for the password in any case.
    for (const QString& linha : LinhasLog())
        EXPECT_FALSE(linha.contains(QStringLiteral("SEGREDO8"), Qt::CaseInsensitive));

    // A loaded student has no new password set, and saving it like that must leave the stored
    // digest alone.
    auto lido = Logica().RecuperarAluno(aluno.CodigoAluno());
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SENHA FROM TABALUNO")).toString(), digesto);
}

TEST_F(RegistroAluno, ExclusaoComDependentesAvisaEMantemOAluno)
{
    const auto ano = CriarAnoLetivo(TData(2026, 2, 1), {QStringLiteral("A")});
    const qint64 comMovimento = Incluir(QStringLiteral("EDU"));
    // The movement is the dependant that blocks the deletion; an item link, as given to the other
    // student below, does not.
    Movimentar(comMovimento, ano.Escola, ano.Turmas[0], EnMovimentacaoAluno::MovimentoMatriculado, TData(2026, 2, 2));
    const qint64 livre = Incluir(QStringLiteral("FABI"));
    Executar(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRALUNORECURSO(%1, 12)").arg(livre));
    // Empties the record of dialogs so that Mensagens holds only what the refused deletion shows.
    Dialogos::LimparExibidos();

    EXPECT_FALSE(Logica().ExcluirAluno(comMovimento));
    EXPECT_EQ(Mensagens(),
              QStringList{U8("Não foi possível excluir o aluno selecionado pois existem lançamentos vinculados ao "
                             "mesmo.")});
    EXPECT_EQ(
        Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOALUNO = %1").arg(comMovimento)).toInt(),
        1);

    EXPECT_TRUE(Logica().ExcluirAluno(livre)) << "the item lists go with the student";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSRECURSOS")).toInt(), 0);
    EXPECT_EQ(LinhasLog().last(), QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE ALUNOS").arg(livre));
}

TEST_F(RegistroAluno, ExclusaoLevaAsLinhasDoAlunoEmCadaTabelaQueDependeDele)
{
    // Every table whose rows go with the student, each given a row of the
    // student deleted and one of another student that must stay.
    const auto ano = CriarAnoLetivo(TData(2026, 2, 1), {QStringLiteral("A")});
    Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME) VALUES (:S, 'MATEMÁTICA')"),
             {{QStringLiteral("S"), ano.Serie}});
    const int disciplina = Valor(QStringLiteral("SELECT MAX(CODIGODISCIPLINA) FROM TABDISCIPLINA")).toInt();
    // The table must stay the third word of each statement, because its name is cut out of the
    // text further down: "INSERT INTO TABANEXOSALUNO (..." gives TABANEXOSALUNO.
    const QStringList linhas = {
        QStringLiteral("INSERT INTO TABALUNOSTRANSPORTES (CODIGOALUNO, CODIGOTIPOTRANSPORTE) VALUES (:A, 3)"),
        QStringLiteral("INSERT INTO TABALUNONECESSIDADE (CODIGOALUNO, CODIGOTIPONECESSIDADE) "
                       "SELECT :A, MIN(CODIGOTIPONECESSIDADE) FROM TABTIPONECESSIDADE"),
        QStringLiteral("INSERT INTO TABALUNOSTIPOSAEE (CODIGOALUNO, CODIGOTIPOAEE) VALUES (:A, 2)"),
        QStringLiteral("INSERT INTO TABALUNOSRECURSOS (CODIGOALUNO, CODIGORECURSO) VALUES (:A, 12)"),
        QStringLiteral("INSERT INTO TABANEXOSALUNO (CODIGOALUNO, NOMEANEXO) VALUES (:A, 'certidao.pdf')"),
        QStringLiteral("INSERT INTO TABALUNOSOCORRENCIAS (CODIGOALUNO, DESCRICAO) VALUES (:A, 'BRIGA NO RECREIO')"),
        QStringLiteral("INSERT INTO TABDISCIPLINAALUNO (CODIGOALUNO, CODIGODISCIPLINA, OBSERVACAO) "
                       "VALUES (:A, :D, 'LÊ COM FLUÊNCIA')"),
        QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :T)"),
        QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (:A, 1, :E)"),
        QStringLiteral("INSERT INTO TABALUNOSCENSOINICIAL (CODIGOALUNO, ANOCENSO, CODIGOESCOLA) VALUES (:A, 2026, :E)"),
    };
    const qint64 excluido = Incluir(QStringLiteral("GUSTAVO"));
    const qint64 outro = Incluir(QStringLiteral("HELENA"));
    for (const qint64 aluno : {excluido, outro})
        for (const QString& sql : linhas) {
            // Every statement names :A; the others are added only where the text contains them.
            // The test is a plain search, so a new parameter whose name merely begins with D, T or
            // E would also match.
            TParametros p = {{QStringLiteral("A"), aluno}};
            if (sql.contains(QLatin1String(":D")))
                p.append({QStringLiteral("D"), disciplina});
            if (sql.contains(QLatin1String(":T")))
                p.append({QStringLiteral("T"), ano.Turmas[0]});
            if (sql.contains(QLatin1String(":E")))
                p.append({QStringLiteral("E"), ano.Escola});
            Executar(sql, p);
        }
    // Through the program's connection, which reads committed work.
    const auto contar = [](const QString& tabela, qint64 aluno) {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGOALUNO = :A").arg(tabela), {{QStringLiteral("A"), aluno}})
            .toInt();
    };
    // The tables that refer to the student and let its rows go with it: a new
    // one must be added to the rows above.
    QStringList emCascata;
    {
        TDataAccess dados;
        dados.CriaSQL(0);
        // RC is the foreign key on the dependent table, R holds its delete rule and the key it
        // refers to, and PK ties that key to TABALUNO. A table with two cascading keys to the
        // student would be listed twice.
        ASSERT_TRUE(dados.ExecutaSQLSemErro(
            QStringLiteral("SELECT TRIM(RC.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                           "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
                           "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
                           "WHERE PK.RDB$RELATION_NAME = 'TABALUNO' AND R.RDB$DELETE_RULE = 'CASCADE' ORDER BY 1"),
            0));
        for (; !dados.SQL(0)->Eof(); dados.SQL(0)->Proximo())
            emCascata << dados.SQL(0)->Valor(0).toString();
    }
    QStringList comLinha;
    for (const QString& sql : linhas)
        comLinha << sql.section(QLatin1Char(' '), 2, 2);
    // The catalogue query is ordered by name, so this list needs the same order for the comparison
    // to hold.
    comLinha.sort();
    EXPECT_EQ(emCascata, comLinha);
    // Without a row present beforehand, the zero expected after the deletion would prove nothing.
    for (const QString& tabela : comLinha)
        ASSERT_EQ(contar(tabela, excluido), 1) << tabela.toStdString();

    EXPECT_TRUE(Logica().ExcluirAluno(excluido));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOALUNO = %1").arg(excluido)).toInt(),
              0);
    for (const QString& tabela : comLinha) {
        EXPECT_EQ(contar(tabela, excluido), 0) << tabela.toStdString();
        // The other student's row shows that the deletion went by student and did not empty the
        // table.
        EXPECT_EQ(contar(tabela, outro), 1) << tabela.toStdString();
    }
}

TEST_F(RegistroAluno, JanelaQueReabreRepeteSemRecursaoEComRegistroLocal)
{
    // With this setting off, a saved window opens again for another student, which is the loop
    // under test.
    TLGConfiguracoes::Criar().SetFecharJanelas(false);
    int salvos = 0;
    const auto aberturas = UsarCadastro([&salvos](TAluno& aluno, int acao) {
        if (salvos == 2)
            return false;  // the third window is cancelled
        aluno.SetNome(QStringLiteral("NOVO %1").arg(++salvos));
        return TLGAlunos::Instancia()->PersistirAluno(EnAcao::Valores(acao), aluno);
    });
    // The result is true although the last window was cancelled, because earlier turns saved; the
    // cancel ends the loop without undoing them.
    EXPECT_TRUE(Logica().AbrirCadastroAluno(EnAcao::Inclusao, 0));
    // Each entry is the action and the student's code at opening; a code other than 0 in a later
    // turn would mean the saved student was carried over.
    EXPECT_EQ(*aberturas, (QStringList{"1:0", "1:0", "1:0"})) << "each turn a new empty student";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO")).toInt(), 2);
    // No unit of work may stay current once the loop has ended.
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());
    // Puts the setting back for whatever runs next; the checks above are all EXPECT, so a failed
    // one still reaches this line.
    TLGConfiguracoes::Criar().SetFecharJanelas(true);
}

TEST_F(RegistroAluno, JanelaCanceladaDesfazOQueGravou)
{
    const qint64 codigo = Incluir(QStringLiteral("GIL"));
    // The save itself succeeds inside the window, and only the false returned afterwards tells the
    // caller to roll it back.
    const auto aberturas = UsarCadastro([](TAluno& aluno, int acao) {
        aluno.SetNome(QStringLiteral("MUDADO"));
        EXPECT_TRUE(TLGAlunos::Instancia()->PersistirAluno(EnAcao::Valores(acao), aluno));
        return false;
    });
    EXPECT_FALSE(Logica().AbrirCadastroAluno(EnAcao::Alteracao, codigo));
    // One opening only, for action 2 on the existing code: a cancelled window does not open again.
    EXPECT_EQ(*aberturas, QStringList{QStringLiteral("2:%1").arg(codigo)});
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABALUNO")).toString(), QStringLiteral("GIL"));
}
