// Editing minutes on a real database: the editing form's unit of work kept
// or undone whole (also when an exception leaves the form), the row dialogs
// and their log lines, the value lists, the INEP enrolment check and the
// school records brought up to date after a save.
#include "SuporteAtas.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"

namespace {
// Here the windows are functions set by each test, so the logic runs without a real form and the
// test decides what the operator enters and how the window closes.
class EdicaoAtas : public TesteAtasEdicao {
protected:
    // Each call installs a fresh set of windows in place of the last one. The logic shares the
    // object, so a test may keep the pointer and exchange a function later.
    std::shared_ptr<TJanelasAtasTeste> Janelas()
    {
        auto janelas = std::make_shared<TJanelasAtasTeste>();
        TLGAtas::SetJanelas(janelas);
        return janelas;
    }
};

QString NomeTurma(int ata)
{
    return Valor(QStringLiteral("SELECT NOMETURMA FROM TABATA WHERE CODIGOATA = :A"), {{QStringLiteral("A"), ata}})
        .toString();
}
}  // namespace

TEST_F(EdicaoAtas, OFormularioConfirmaOuDesfazTudoQueSalvou)
{
    const int ata = NovaAta();
    auto janelas = Janelas();
    // The form saves the record and a new row, then closes as told.
    bool confirmar = false;
    // Stands for the row dialog closed with OK. Student 3 is not yet in these minutes, and the
    // Inclusao mark makes the save insert the row.
    janelas->Aluno = [](TAta&, TAlunoAta& aluno, EnAcao::Valores) {
        aluno.SetCodigoAluno(3);
        aluno.SetNomeAluno(QStringLiteral("ALUNO 3"));
        aluno.SetAcoes(EnAcoes{EnAcao::Inclusao});
        return true;
    };
    // Takes `confirmar` by reference, so the same function first closes cancelled and then
    // confirmed. Its return value decides whether the unit of work is kept.
    janelas->Ata = [&](TAta& aberta, EnAcao::Valores acao) {
        EXPECT_EQ(acao, EnAcao::Alteracao);
        EXPECT_EQ(Logica().AtaAtual(), &aberta);
        aberta.SetNomeTurma(QStringLiteral("5A ALTERADA"));
        EXPECT_TRUE(Logica().IncluirAlunoAta(aberta));
        EXPECT_TRUE(Logica().PersistirAta(aberta));
        return confirmar;
    };
    const int linhasAntes = Quantidade(QStringLiteral("TABALUNOATA"));

    // Both the new row and the record were saved successfully inside the form, and both have to be
    // gone: a successful PersistirAta within the form is not final.
    EXPECT_FALSE(Logica().EditarAta(EnAcao::Alteracao, ata, EnTipoAta::AtaPrincipal));
    EXPECT_EQ(NomeTurma(ata), "5B");
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOATA")), linhasAntes);
    EXPECT_EQ(Logica().AtaAtual(), nullptr);

    confirmar = true;
    EXPECT_TRUE(Logica().EditarAta(EnAcao::Alteracao, ata, EnTipoAta::AtaPrincipal));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOMETURMA FROM TABATA WHERE CODIGOATA = %1").arg(ata)).toString(),
              "5A ALTERADA");
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), linhasAntes + 1);
}

TEST_F(EdicaoAtas, UmaExcecaoNoFormularioDesfazENaoDeixaONomePreso)
{
    const int ata = NovaAta();
    // The exception comes after a successful save, so there is already something to undo when it
    // leaves the form.
    Janelas()->Ata = [&](TAta& aberta, EnAcao::Valores) -> bool {
        aberta.SetNomeTurma(QStringLiteral("PERDIDA"));
        EXPECT_TRUE(Logica().PersistirAta(aberta));
        throw Excecao(QStringLiteral("falha no formulário"));
    };
    // EditarAta passes the exception on to its caller, but first undoes the unit and lets go of
    // the current record.
    EXPECT_THROW(Logica().EditarAta(EnAcao::Alteracao, ata, EnTipoAta::AtaPrincipal), Excecao);
    EXPECT_EQ(Logica().AtaAtual(), nullptr);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no name is held";
    EXPECT_EQ(NomeTurma(ata), "5B");
    // The next save is a unit of its own again: committed at once.
    Janelas()->Ata = [&](TAta& aberta, EnAcao::Valores) { return Logica().PersistirAta(aberta); };
    // Saved outside EditarAta, with no form's unit around it. Had the exception left that unit
    // open, this save would join it and Confirmado would still read 5B.
    auto lida = Logica().RecuperarAta(ata, EnTipoAta::AtaPrincipal);
    lida->SetNomeTurma(QStringLiteral("5B NOVA"));
    ASSERT_TRUE(Logica().PersistirAta(*lida));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOMETURMA FROM TABATA WHERE CODIGOATA = %1").arg(ata)).toString(),
              "5B NOVA");
}

TEST_F(EdicaoAtas, LinhasDeLogDasLinhasDaAta)
{
    // The row is not in the database: the line is built from the two codes it carries, 7 and 3.
    TAlunoAta aluno;
    aluno.SetCodigoAluno(7);
    aluno.SetCodigoAta(3);
    const struct {
        EnAcao::Valores Acao;
        const char* Linha;
    } casos[] = {
        {EnAcao::Inclusao, "INCLUSÃO DO ALUNO DE REGISTRO N° 7, NA ATA DE REGISTRO N° 3 DE ATAS DE RESULTADOS FINAIS"},
        {EnAcao::Alteracao, "ALTERAÇÃO DO ALUNO DE REGISTRO N° 7, NA ATA DE REGISTRO N° 3 DE ATAS DE RESULTADOS FINAIS"},
        {EnAcao::Exclusao, "EXCLUSÃO DO ALUNO DE REGISTRO N° 7, NA ATA DE REGISTRO N° 3 DE ATAS DE RESULTADOS FINAIS"},
        {EnAcao::Visualizacao, nullptr},
    };
    // Viewing has no text in the table above and must leave no line at all, hence the empty list
    // for a null entry.
    for (const auto& caso : casos) {
        const int antes = UltimoCodigoLog();
        Logica().RegistrarLogAlunoAta(caso.Acao, aluno);
        const QStringList linhas = LinhasLog(antes);
        EXPECT_EQ(linhas, caso.Linha ? QStringList{QString::fromUtf8(caso.Linha)} : QStringList()) << int(caso.Acao);
    }
}

TEST_F(EdicaoAtas, InclusoesEmSequenciaAteUmCancelamento)
{
    // With this setting off, IncluirAlunoAta opens the dialog again after each accepted row until
    // one is cancelled.
    TLGConfiguracoes::Criar().SetFecharJanelas(false);
    auto janelas = Janelas();
    int abertas = 0;
    janelas->Aluno = [&](TAta&, TAlunoAta& aluno, EnAcao::Valores acao) {
        EXPECT_EQ(acao, EnAcao::Inclusao);
        // The counter doubles as the student's code: rows 1 and 2 are accepted, the third is
        // cancelled and must not enter the list.
        aluno.SetCodigoAluno(++abertas);
        return abertas <= 2;  // the third one is cancelled
    };
    TAta ata;
    ata.SetCodigo(9);
    const int antes = UltimoCodigoLog();
    // True although the last dialog was cancelled, since rows were included before it. Each
    // accepted row has its log line, hence two.
    EXPECT_TRUE(Logica().IncluirAlunoAta(ata));
    EXPECT_EQ(abertas, 3);
    ASSERT_EQ(ata.Alunos()->Count(), 2);
    EXPECT_EQ(ata.Alunos()->GetItem(1)->CodigoAluno(), 2);
    EXPECT_EQ(LinhasLog(antes).size(), 2);

    // A cancelled alteration writes nothing.
    janelas->Aluno = [](TAta&, TAlunoAta&, EnAcao::Valores) { return false; };
    EXPECT_FALSE(Logica().AlterarAlunoAta(ata, *ata.Alunos()->GetItem(0)));
    EXPECT_EQ(LinhasLog(antes).size(), 2);
}

TEST_F(EdicaoAtas, ListasDeValoresJaGravados)
{
    // With no minutes stored yet the list is empty, not an error.
    EXPECT_TRUE(Logica().ListarOpcoes(EnCamposListaOpcoes::CampoCargoAta).isEmpty());
    const int ata = NovaAta();
    Executar(QStringLiteral("UPDATE TABATA SET CARGOATA = 'SECRETÁRIA', RESPONSAVELATA = '' WHERE CODIGOATA = %1").arg(ata));
    NovaAta(QStringLiteral("FINALIZADA"), 0);
    // The second minutes are the ones still without a post. Both now hold SECRETÁRIA, and the list
    // has to show it once.
    Executar(QStringLiteral("UPDATE TABATA SET CARGOATA = 'SECRETÁRIA' WHERE CARGOATA IS NULL"));
    EXPECT_EQ(Logica().ListarOpcoes(EnCamposListaOpcoes::CampoCargoAta), QStringList{"SECRETÁRIA"});
    EXPECT_TRUE(Logica().ListarOpcoes(EnCamposListaOpcoes::CampoResponsavelAta).isEmpty());
    Executar(QStringLiteral("UPDATE TABALUNOATA SET SERIEAVANCO = '6º ANO', DESCRICAORESULTADO = 'APROVADO' "
                            "WHERE CODIGOALUNO = 1"));
    EXPECT_EQ(Logica().ListarSeriesAvanco(), QStringList{"6º ANO"});
    // Sorted here so that the comparison does not depend on the order the logic returns. The empty
    // text sorts first.
    QStringList descricoes = Logica().ListarDescricoesResultado();
    descricoes.sort();
    EXPECT_EQ(descricoes, QStringList({"", "APROVADO"})) << "the empty description is listed";
}

TEST_F(EdicaoAtas, CodigoInepDeOutroAlunoEOUnicoRecusado)
{
    const int primeira = NovaAta();
    const int segunda = NovaAta(QStringLiteral("FINALIZADA"), 0);
    const auto linha = [](int ata, int aluno) {
        return Valor(QStringLiteral("SELECT CODIGOALUNOATA FROM TABALUNOATA WHERE CODIGOATA = %1 AND CODIGOALUNO = %2")
                         .arg(ata)
                         .arg(aluno))
            .toInt();
    };
    // The check is made for this row of student 1: a code held by the same student elsewhere is
    // accepted, one held by another student is not.
    auto editada = Logica().RecuperarAlunoAta(linha(primeira, 1));
    ASSERT_NE(editada, nullptr);
    // Twelve digits do not fit in a 32-bit integer, hence the 64-bit type.
    const qint64 inep = 123456789012LL;
    EXPECT_FALSE(Logica().CodigoMatriculaInepUtilizadoPorOutro(*editada, inep)) << "no row holds it";
    // The codes stay once written, so the holders add up: the edited row, then student 1's row in
    // the other minutes, then student 2's, which alone turns the answer to true.
    const auto gravar = [&](int codigo) {
        Executar(QStringLiteral("UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = '%1' WHERE CODIGOALUNOATA = %2")
                     .arg(inep)
                     .arg(codigo));
    };
    gravar(editada->Codigo());
    EXPECT_FALSE(Logica().CodigoMatriculaInepUtilizadoPorOutro(*editada, inep)) << "only the edited row";
    gravar(linha(segunda, 1));
    EXPECT_FALSE(Logica().CodigoMatriculaInepUtilizadoPorOutro(*editada, inep)) << "the student's own other row";
    gravar(linha(segunda, 2));
    EXPECT_TRUE(Logica().CodigoMatriculaInepUtilizadoPorOutro(*editada, inep)) << "another student's row";
}

// PROCATUALIZARHISTORICOPORATA runs once per row updated: one statement each.
TEST_F(EdicaoAtas, HistoricosDasLinhasAlteradasOuDeTodas)
{
    const int codigo = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    auto ata = Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
    ASSERT_EQ(ata->Alunos()->Count(), 3);
    ata->Alunos()->GetItem(0)->SetAcoes(EnAcoes{EnAcao::Inclusao});
    ata->Alunos()->GetItem(2)->SetAcoes(EnAcoes{EnAcao::Alteracao});
    // Counts the statements sent during the update. The second argument is the workload before the
    // edit; the minutes hold 800, so "800" means unchanged and "760" changed.
    const auto atualizadas = [&](const TAta& registro, const QString& cargaAnterior) {
        const int antes = Logica().ComandosEmitidos();
        EXPECT_TRUE(Logica().AtualizarHistoricoListaAlunosAta(registro, cargaAnterior));
        return Logica().ComandosEmitidos() - antes;
    };
    EXPECT_EQ(atualizadas(*ata, QStringLiteral("800")), 2) << "only the rows marked";
    EXPECT_EQ(atualizadas(*ata, QStringLiteral("760")), 3) << "the workload changed: every row";
    // The previous workload is again the same, so the mark on the discipline is what raises the
    // count from 2 to 3.
    ata->Disciplinas()->GetItem(0)->SetAcoes(EnAcoes{EnAcao::Alteracao});
    EXPECT_EQ(atualizadas(*ata, QStringLiteral("800")), 3) << "a column changed: every row";
}

// A NOA row has no school-record entry of its own: its student's main row
// makes it, and the main rows are read once for all the NOA rows.
TEST_F(EdicaoAtas, AtaNoaAtualizaOHistoricoDaLinhaPrincipal)
{
    const int codigo = NovaAta(QStringLiteral("FINALIZADA"), 1, QStringLiteral("ESCOLA A"), {1, 2, 3});
    NovaLinhaNoa(codigo, 1);
    NovaLinhaNoa(codigo, 3);
    auto noa = Logica().RecuperarAta(codigo, EnTipoAta::AtaNoa);
    ASSERT_EQ(noa->Alunos()->Count(), 2);
    // Measures how many statements one reading of the main minutes takes, so the expectation below
    // does not depend on a fixed number.
    const int leitura = [&] {
        const int antes = Logica().ComandosEmitidos();
        Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
        return Logica().ComandosEmitidos() - antes;
    }();
    for (TAlunoAta* aluno : *noa->Alunos())
        aluno->SetAcoes(EnAcoes{EnAcao::Alteracao});
    const int antes = Logica().ComandosEmitidos();
    EXPECT_TRUE(Logica().AtualizarHistoricoListaAlunosAta(*noa, QStringLiteral("800")));
    // One reading of the main rows plus one update for each of the two NOA rows. Reading them
    // again for each row would give twice `leitura` plus 2.
    EXPECT_EQ(Logica().ComandosEmitidos() - antes, leitura + 2);
    // Student 2 has a main row but no NOA row, so no entry may appear for it.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT H.CODIGOALUNO FROM TABSERIEHISTORICO S JOIN TABHISTORICO H "
                                          "ON H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE S.CODIGOATA = %1 "
                                          "ORDER BY H.CODIGOALUNO")
                              .arg(codigo)),
              QStringList({"1", "3"}));
}

// The forms read students, courses, calendars, schools and concepts through
// the minutes logic; the logic objects made for a read go with it.
TEST_F(EdicaoAtas, LeiturasDosOutrosModulos)
{
    EXPECT_EQ(Logica().RecuperarConceito(5), "MB");
    // The objects are used after the read that made them has ended, so they must stand on their
    // own. Each is checked for null before its fields are read.
    auto escola = Logica().RecuperarEscola(1);
    ASSERT_NE(escola, nullptr);
    EXPECT_EQ(escola->Nome(), "ESCOLA A");
    auto curso = Logica().RecuperarCurso(1);
    ASSERT_NE(curso, nullptr);
    EXPECT_EQ(curso->ModeloAta(), EnModeloAta::ModeloAtaFundamentalPicoredo);
    auto calendario = Logica().RecuperarCalendario(1);
    ASSERT_NE(calendario, nullptr);
    EXPECT_EQ(calendario->Termino().Formatar(), "12/12/2026");
    auto aluno = Logica().RecuperarAluno(2);
    ASSERT_NE(aluno, nullptr);
    EXPECT_EQ(aluno->Nome(), "ALUNO 2");
}
