// The period, discipline and item dialogs on the offscreen platform: the
// orders a period may take, its weight and passing average, the checks of a
// save, the concepts a grade holds; a discipline's classification by its
// area, the checks of its save, its items and teaching plan, and a save
// whose item the database refuses.
#include "ClsMensagem.h"
#include "SuporteSeries.h"
#include "UntLGDisciplinas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntUICadastroDisciplinas.h"
#include "UntUICadastroItemPlanoEnsino.h"
#include "UntUICadastroPeriodosLetivos.h"
#include "UntUICadastroSubDisciplinas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

using namespace Series;

namespace {

// Each test works in three steps: Preparar writes the course and its series, the test adds its own
// rows, and Carregar reads everything into the objects handed to the dialogs. Rows written after
// Carregar are not in those objects until it is called again. The steps for a dialog are given to
// NaJanela before the call that opens it, because AbrirCadastro returns only when the dialog has
// closed, with true for a save and false for a cancel.
class JanelasPeriodosDisciplinas : public TesteSeries {
protected:
    // A course with two concepts and one series of the given evaluation.
    void Preparar(const QString& avaliacao = QStringLiteral("MÉDIA"), bool notas = false)
    {
        // Tests that write grades ask for this, since InserirNota and InserirSubNota grade student
        // 1. It comes before the course so that it precedes the other work on the tables.
        if (notas)
            GarantirNotas();
        m_codigoCurso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
        // ÓTIMO is created before BOM, so it is row 0 of the concept list and BOM is row 1. The
        // tests rely on those positions.
        m_otimo = CriarConceito(m_codigoCurso, QStringLiteral("O"), QStringLiteral("ÓTIMO"));
        m_bom = CriarConceito(m_codigoCurso, QStringLiteral("B"), QStringLiteral("BOM"));
        m_codigoSerie = InserirSerie(m_codigoCurso, QStringLiteral("1º ANO"), 1, 14, avaliacao);
    }
    // Replaces the course, which destroys the old one along with its series, periods and
    // disciplines. Pointers taken from it before this call must not be used afterwards.
    void Carregar()
    {
        m_curso = Curso(m_codigoCurso);
        // Preparar writes a single series for the course, so it is the one at index 0.
        m_serie = m_curso->ListaSeries()->Item(0);
    }

    TLGPeriodosLetivos& Periodos() { return *TLGPeriodosLetivos::Instancia(); }
    TLGDisciplinas& Disciplinas() { return *TLGDisciplinas::Instancia(); }

    // Gives the entries in the order shown, so that a comparison covers their order as well as
    // their presence.
    static QStringList Itens(QWidget* janela, const char* combo)
    {
        QStringList textos;
        if (auto* c = Controle<QComboBox>(janela, combo))
            for (int i = 0; i < c->count(); ++i)
                textos << c->itemText(i);
        return textos;
    }

    int m_codigoCurso = 0;
    int m_codigoSerie = 0;
    int m_otimo = 0;
    int m_bom = 0;
    std::unique_ptr<TCurso> m_curso;
    // Points into m_curso and owns nothing. It is valid until the next Carregar, which sets it
    // again.
    TSerie* m_serie = nullptr;
};

}

TEST_F(JanelasPeriodosDisciplinas, OrdensLivresParaUmPeriodo)
{
    // Orders 1, 2 and 4 are taken out of the six possible. A new period may take 3, 5 or 6, and
    // the lowest, 3, is proposed. A period being changed also keeps its own order: the one of
    // order 2 is offered 2, 3, 5 and 6.
    Preparar();
    for (int ordem : {1, 2, 4})
        InserirPeriodo(m_codigoSerie, ordem, QStringLiteral("PERÍODO %1").arg(ordem));
    Carregar();
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        EXPECT_EQ(Itens(janela, "CboOrdem"),
                  (QStringList{QStringLiteral("3ª"), QStringLiteral("5ª"), QStringLiteral("6ª")}));
        EXPECT_EQ(Controle<QComboBox>(janela, "CboOrdem")->currentText(), QStringLiteral("3ª"));
        // The evaluation of the series settles that of its periods. With MÉDIA the choice is made
        // and locked, and the concept list has no use.
        EXPECT_FALSE(Controle<QWidget>(janela, "CboAvaliacao")->isEnabled()) << "a series by average";
        EXPECT_EQ(Controle<QComboBox>(janela, "CboAvaliacao")->currentText(), QStringLiteral("MÉDIA"));
        EXPECT_FALSE(Controle<QWidget>(janela, "ChlbConceitos")->isEnabled());
        Clicar(janela, "BtnCancelar");
    });
    EXPECT_FALSE(Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie));
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        EXPECT_EQ(Itens(janela, "CboOrdem"), (QStringList{QStringLiteral("2ª"), QStringLiteral("3ª"),
                                                          QStringLiteral("5ª"), QStringLiteral("6ª")}));
        EXPECT_EQ(Controle<QComboBox>(janela, "CboOrdem")->currentText(), QStringLiteral("2ª"));
        // InserirPeriodo stored 10 and 6. The fields show them with the one decimal place that the
        // calendar allows for grades.
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtPeso")->text(), QStringLiteral("10,0"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtMedia")->text(), QStringLiteral("6,0"));
        Clicar(janela, "BtnCancelar");
    });
    // Item(1) is the second period by order, the one of order 2.
    EXPECT_FALSE(Periodos().AbrirCadastro(EnAcao::Alteracao, m_curso.get(), m_serie->ListaPeriodosLetivos()->Item(1),
                                          *m_serie));
}

// The passing average keeps the decimals of the year's grades.
TEST_F(JanelasPeriodosDisciplinas, PesoEMediaPeloAnoLetivo)
{
    Preparar();
    Carregar();
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        struct Caso {
            QString peso;
            bool aceito;
            QString pesoMostrado;
            QString media;
        };
        const QString acima = QStringLiteral("O valor digitado é superior ao peso do ano letivo: 10.");
        // The year has weight 10, passing percentage 60 and one decimal place. A weight of 7,5
        // gives 60% of 7.5, which is 4,5. A weight of 1,25 is shown as 1,3, and its average, about
        // 0.75, as 0,8. The weights 12 and 1000 exceed 10 and are refused, while 10 itself is
        // accepted.
        const Caso casos[] = {
            {QStringLiteral("10"), true, QStringLiteral("10,0"), QStringLiteral("6,0")},
            {QStringLiteral("7,5"), true, QStringLiteral("7,5"), QStringLiteral("4,5")},
            {QStringLiteral("1,25"), true, QStringLiteral("1,3"), QStringLiteral("0,8")},
            {QStringLiteral("12"), false, QString(), QString()},
            {QStringLiteral("1000"), false, QString(), QString()},
        };
        for (const Caso& caso : casos) {
            // The cases share one open dialog, so the message of a refused weight has to be
            // cleared before the next case is judged.
            Dialogos::LimparExibidos();
            Digitar(janela, "EdtPeso", caso.peso);
            // ValidarPeso is called directly, without a save, so no other check of the dialog can
            // answer in its place. For an accepted weight, both the weight and the average have
            // been rewritten by the time it returns.
            EXPECT_EQ(janela->ValidarPeso(), caso.aceito) << caso.peso.toStdString();
            if (caso.aceito) {
                EXPECT_EQ(Controle<QLineEdit>(janela, "EdtPeso")->text(), caso.pesoMostrado);
                EXPECT_EQ(Controle<QLineEdit>(janela, "EdtMedia")->text(), caso.media);
                EXPECT_TRUE(Mensagens().isEmpty());
            } else {
                EXPECT_EQ(Mensagens(), QStringList{acima}) << caso.peso.toStdString();
            }
        }
        Clicar(janela, "BtnCancelar");
    });
    // The result is of no interest here: the dialog is cancelled, and the checks were made inside
    // it.
    Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie);
}

TEST_F(JanelasPeriodosDisciplinas, VerificacoesAoSalvarUmPeriodo)
{
    // PERSONALIZADA leaves the evaluation of each period open, which is needed to reach the
    // message about the missing Avaliação further down.
    Preparar(QStringLiteral("PERSONALIZADA"));
    InserirPeriodo(m_codigoSerie, 1, QStringLiteral("1º BIMESTRE"));
    // The update has no WHERE, so it must come before the second period is inserted. It uses 150
    // of the year's 200 days, which leaves exactly 50 for a new period.
    Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET DIASLETIVOS = 150"));
    InserirPeriodo(m_codigoSerie, 4, QStringLiteral("RECUPERAÇÃO FINAL"), QStringLiteral("RECUPERAÇÃO ESPECIAL"));
    Carregar();
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        // Expects exactly one message and a dialog still open. Each step below corrects just what
        // the last message named, so the sequence also fixes the order of the checks: name, type,
        // special recovery, days, evaluation, weight.
        auto salvar = [janela](const QString& esperada) {
            Dialogos::LimparExibidos();
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{esperada});
            EXPECT_TRUE(janela->isVisible());
        };
        EXPECT_TRUE(Controle<QWidget>(janela, "CboAvaliacao")->isEnabled()) << "a custom series lets the user choose";
        Digitar(janela, "EdtNome", QStringLiteral("1º BIMESTRE"));
        salvar(QStringLiteral("O Nome informado já está sendo utilizado por outro período letivo."));
        Digitar(janela, "EdtNome", QStringLiteral("2º BIMESTRE"));
        salvar(QStringLiteral("O preenchimento do campo 'Tipo' é obrigatório."));
        // The period of order 4 is already a special recovery, so a second one is refused before
        // the days or the evaluation are looked at.
        Escolher(janela, "CboTipo", QStringLiteral("RECUPERAÇÃO ESPECIAL"));
        salvar(
            QStringLiteral("Só é permitido cadastrar um período letivo do tipo Recuperação especial em cada série."));
        Escolher(janela, "CboTipo", QStringLiteral("RECUPERAÇÃO"));
        // School days belong to the type NORMAL. The field closes for a recovery and opens again
        // when the type goes back.
        EXPECT_FALSE(Controle<QWidget>(janela, "EdtDiasLetivos")->isEnabled());
        Escolher(janela, "CboTipo", QStringLiteral("NORMAL"));
        EXPECT_TRUE(Controle<QWidget>(janela, "EdtDiasLetivos")->isEnabled());
        salvar(QStringLiteral("O preenchimento do campo 'Número de dias letivos' é obrigatório."));
        // 150 + 51 = 201 passes the year's 200 days. The 50 typed next gives exactly 200, which is
        // accepted, so the limit itself is allowed.
        Digitar(janela, "EdtDiasLetivos", QStringLiteral("51"));
        salvar(QStringLiteral(
            "A soma dos dias letivos dos períodos letivos ultrapassa o valor dos dias letivos do curso."));
        Digitar(janela, "EdtDiasLetivos", QStringLiteral("50"));
        salvar(QStringLiteral("O preenchimento do campo 'Avaliação' é obrigatório."));
        Escolher(janela, "CboAvaliacao", QStringLiteral("MÉDIA"));
        salvar(QStringLiteral("O preenchimento do campo 'Peso' é obrigatório."));
        // With the weight filled nothing is left to refuse. The average is not typed: it follows
        // from the weight, 60% of 10 being 6, and appears in the stored row below.
        Digitar(janela, "EdtPeso", QStringLiteral("10"));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
    });
    ASSERT_TRUE(Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie));
    // The two loaded periods and the new one: a save also adds the period to the series in memory,
    // with no Carregar in between.
    EXPECT_EQ(m_serie->ListaPeriodosLetivos()->Quantidade(), 3);
    // Order 2 is the first free one beside 1 and 4. Joining the columns lets one comparison cover
    // them all, and a NULL in one of them would make the whole text NULL and fail the test.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIASLETIVOS || '|' || PESO || '|' || MEDIA || '|' || CODIGOORDEM FROM "
                                        "TABPERIODOSLETIVOS WHERE NOME = '2º BIMESTRE'"))
                  .toString(),
              QStringLiteral("50|10.000|6.000|2"));

    // A special recovery must be the last period.
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        // The period just saved took order 2, so with 1, 2 and 4 in use the dialog now proposes 3.
        EXPECT_EQ(Controle<QComboBox>(janela, "CboOrdem")->currentText(), QStringLiteral("3ª"));
        Digitar(janela, "EdtNome", QStringLiteral("OUTRA"));
        Escolher(janela, "CboTipo", QStringLiteral("RECUPERAÇÃO ESPECIAL"));
        Clicar(janela, "BtnSalvar");
        // The special recovery of order 4 still exists, so this check answers before the one about
        // the highest order. value(0) gives an empty text when no message came, which fails the
        // comparison without reading past the list.
        EXPECT_EQ(
            Mensagens().value(0),
            QStringLiteral("Só é permitido cadastrar um período letivo do tipo Recuperação especial em cada série."));
        Clicar(janela, "BtnCancelar");
    });
    Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie);

    // Without another special recovery, one of order 3 while order 4 exists.
    Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET TIPO = 'RECUPERAÇÃO' WHERE CODIGOORDEM = 4"));
    // The update above went straight to the table, so the series is read again to bring the new
    // type into memory.
    Carregar();
    // The message of the previous dialog is still held, and the next check compares the whole
    // list.
    Dialogos::LimparExibidos();
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        Digitar(janela, "EdtNome", QStringLiteral("OUTRA"));
        Escolher(janela, "CboTipo", QStringLiteral("RECUPERAÇÃO ESPECIAL"));
        Clicar(janela, "BtnSalvar");
        // No other special recovery is left, so the check of the order is reached: the proposed
        // order 3 is below the 4 of an existing period.
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("O período letivo do tipo Recuperação especial deve ser o "
                                                          "período letivo com a maior ordem da série.")});
        Clicar(janela, "BtnCancelar");
    });
    Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie);
}

TEST_F(JanelasPeriodosDisciplinas, ConceitoLancadoNaoSeDesmarca)
{
    // The period has both concepts linked, and the one grade holds ÓTIMO. That makes one concept
    // that must stay and one that may go.
    Preparar(QStringLiteral("CONCEITO"), true);
    const int periodo = InserirPeriodo(m_codigoSerie, 1, QStringLiteral("1º BIMESTRE"), QStringLiteral("NORMAL"),
                                       QStringLiteral("CONCEITO"));
    for (int conceito : {m_otimo, m_bom})
        Executar(
            QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRCONCEITOPERIODOLET(%1, %2)").arg(conceito).arg(periodo));
    InserirNota(periodo, InserirDisciplina(m_codigoSerie, QStringLiteral("ARTE"), 1), m_otimo);
    Carregar();
    NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* janela) {
        auto* conceitos = Controle<QListWidget>(janela, "ChlbConceitos");
        // Stops the steps here when the list is short, since the lines below use items 0 and 1
        // without testing them.
        ASSERT_EQ(conceitos->count(), 2);
        EXPECT_EQ(conceitos->item(0)->checkState(), Qt::Checked);
        // Both are unchecked, yet a single message is expected, for ÓTIMO. BOM has no grade and
        // may be unlinked.
        conceitos->item(0)->setCheckState(Qt::Unchecked);
        conceitos->item(1)->setCheckState(Qt::Unchecked);
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Não é possível desmarcar o conceito 'ÓTIMO' ,pois existem "
                                                          "lançamentos vinculados ao mesmo.")});
        // BOM stays unchecked, so this second save still has a change to write.
        conceitos->item(0)->setCheckState(Qt::Checked);
        Clicar(janela, "BtnSalvar");
    });
    ASSERT_TRUE(Periodos().AbrirCadastro(EnAcao::Alteracao, m_curso.get(), m_serie->ListaPeriodosLetivos()->Item(0),
                                         *m_serie));
    // LIST joins the remaining keys with commas. The text equals the key of ÓTIMO only if the link
    // to BOM is gone and the other one is still there.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOCONCEITO) FROM TABCONCEITOSPERIODOSLETIVOS")).toString(),
              QString::number(m_otimo))
        << "the concept no grade holds was unlinked";
}

// In a series whose workload goes by school days the class teacher keeps
// Portuguese; English and Physical Education have their own teacher.
TEST_F(JanelasPeriodosDisciplinas, ClassificacaoSugeridaPelaArea)
{
    Preparar();
    Carregar();
    struct Caso {
        QString area;
        const char* moduloI;
    };
    // The expected buttons are those of module I. Portuguese goes to the principal teacher,
    // English and Physical Education to their own, and another foreign language to the joint
    // classification.
    const Caso casos[] = {
        {QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA"), "RbtPrincipal"},
        {QStringLiteral("LÍNGUA/LITERATURA ESTRANGEIRA - INGLÊS"), "RbtIndividual"},
        {QStringLiteral("EDUCAÇÃO FÍSICA"), "RbtIndividual"},
        {QStringLiteral("LÍNGUA/LITERATURA ESTRANGEIRA - OUTRA"), "RbtConjunta"},
    };
    for (const auto modulo : {TiposEnumerados::ModuloI, TiposEnumerados::ModuloII}) {
        // Changes the loaded series and not its row, which is enough because the dialog is given
        // this object.
        m_serie->SetModulo(modulo);
        NaJanela<TUICadastroDisciplinas>([&](TUICadastroDisciplinas* janela) {
            for (const Caso& caso : casos) {
                Escolher(janela, "CboAreaDisciplinar", caso.area);
                // Under module II the expected button is RbtIndividual whatever the area.
                const char* esperado = modulo == TiposEnumerados::ModuloI ? caso.moduloI : "RbtIndividual";
                EXPECT_TRUE(Controle<QRadioButton>(janela, esperado)->isChecked()) << caso.area.toStdString();
            }
            Clicar(janela, "BtnCancelar");
        });
        Disciplinas().AbrirCadastro(EnAcao::Inclusao, *m_serie, nullptr);
    }
    // Changing the area of a discipline that exists changes no classification.
    InserirDisciplina(m_codigoSerie, QStringLiteral("ARTE"), 1, QStringLiteral("CONJUNTA"));
    Carregar();
    m_serie->SetModulo(TiposEnumerados::ModuloI);
    NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* janela) {
        Escolher(janela, "CboAreaDisciplinar", QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA"));
        // A new discipline of this area would switch to RbtPrincipal, as the first case above
        // shows. The stored CONJUNTA staying selected proves that no suggestion was applied.
        EXPECT_TRUE(Controle<QRadioButton>(janela, "RbtConjunta")->isChecked());
        Clicar(janela, "BtnCancelar");
    });
    Disciplinas().AbrirCadastro(EnAcao::Alteracao, *m_serie, m_serie->ListaDisciplinas()->Item(0));
}

TEST_F(JanelasPeriodosDisciplinas, VerificacoesAoSalvarUmaDisciplina)
{
    // The three disciplines prepare the refusals: a principal one, one with a plain name, and a
    // gap in the orders between 2 and 5. As with the period, each step corrects what the last
    // message named: name, area, then classification.
    Preparar();
    InserirDisciplina(m_codigoSerie, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
    InserirDisciplina(m_codigoSerie, QStringLiteral("ARTE"), 2);
    InserirDisciplina(m_codigoSerie, QStringLiteral("MATEMÁTICA"), 5, QStringLiteral("CONJUNTA"));
    Carregar();
    NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* janela) {
        auto salvar = [janela](const QString& esperada) {
            Dialogos::LimparExibidos();
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{esperada});
        };
        salvar(QStringLiteral("O preenchimento do campo 'Nome' é obrigatório."));
        // Lower case and the classification in parentheses do not make it another name: the text
        // is still taken for the stored LÍNGUA PORTUGUESA.
        Digitar(janela, "CboNome", QStringLiteral("língua portuguesa (principal)"));
        salvar(QStringLiteral("O Nome informado já está sendo utilizado por outra disciplina."));
        Digitar(janela, "CboNome", QStringLiteral("ARTE"));
        salvar(QStringLiteral("O Nome informado já está sendo utilizado por outra disciplina."));
        Digitar(janela, "CboNome", QStringLiteral("HISTÓRIA"));
        salvar(QStringLiteral("O preenchimento do campo 'Área disciplinar' é obrigatório."));
        Escolher(janela, "CboAreaDisciplinar", QStringLiteral("HISTÓRIA"));
        // The button is set after the area is chosen, because choosing an area for a new
        // discipline also selects a classification and would undo this one.
        Controle<QRadioButton>(janela, "RbtPrincipal")->setChecked(true);
        salvar(
            QStringLiteral("Já existe disciplina informada para a série como Principal. Informe outra classificação."));
        Controle<QRadioButton>(janela, "RbtIndividual")->setChecked(true);
        // A workload of 0 is no reason to refuse the save. It is stored as NULL, which the query
        // below shows.
        Digitar(janela, "EdtCargaHoraria", QStringLiteral("0"));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty());
    });
    ASSERT_TRUE(Disciplinas().AbrirCadastro(EnAcao::Inclusao, *m_serie, nullptr));
    // COALESCE gives the missing workload a visible word. Without it the NULL would swallow the
    // whole joined text.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT ORDEM || '|' || COALESCE(CARGAHORARIA, 'NULL') || '|' || TIPODIARIO || "
                                        "'|' || VALIDANOTAS FROM TABDISCIPLINA WHERE NOME = 'HISTÓRIA'"))
                  .toString(),
              QStringLiteral("6|NULL|INDIVIDUAL|SIM"))
        << "after the orders 1, 2 and 5 comes 6; a workload of 0 is NULL";

    // The principal discipline itself stays principal.
    NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* janela) {
        // Item(0) is LÍNGUA PORTUGUESA, of order 1. The search for another principal discipline
        // must leave out the one being saved, or no principal discipline could be saved again.
        EXPECT_TRUE(Controle<QRadioButton>(janela, "RbtPrincipal")->isChecked());
        Clicar(janela, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty());
    });
    EXPECT_TRUE(Disciplinas().AbrirCadastro(EnAcao::Alteracao, *m_serie, m_serie->ListaDisciplinas()->Item(0)));
}

TEST_F(JanelasPeriodosDisciplinas, ItensEPlanoDeEnsinoDaDisciplina)
{
    // The items of a discipline are open for a series evaluated by concept, so this test cannot
    // use the default MÉDIA.
    Preparar(QStringLiteral("CONCEITO"), true);
    const int codigo =
        InserirDisciplina(m_codigoSerie, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
    // A single grade is enough to lock ChkValidaNotas. The discipline is given by its key, and the
    // period is made just for the grade.
    InserirNota(InserirPeriodo(m_codigoSerie, 1, QStringLiteral("1º BIMESTRE")), codigo);
    Carregar();
    // The click opens a second dialog on top of the first and comes back when that one closes, so
    // its steps are handed over before the click. The first save, with no name, checks the
    // refusal. Its message is then cleared so that the next inclusion finds its own message at
    // position 0.
    const auto incluirItem = [](TUICadastroDisciplinas* janela, const QString& nome, const QString& grupo) {
        NaJanela<TUICadastroSubDisciplinas>([nome, grupo](TUICadastroSubDisciplinas* item) {
            Clicar(item, "BtnSalvar");
            EXPECT_EQ(Mensagens().value(0), QStringLiteral("O preenchimento do campo 'Nome' é obrigatório."));
            Dialogos::LimparExibidos();
            Digitar(item, "CboNome", nome);
            Digitar(item, "CboGrupo", grupo);
            Clicar(item, "BtnSalvar");
        });
        Clicar(janela, "BtnIncluirItemDisciplina");
    };
    const auto incluirPlano = [](TUICadastroDisciplinas* janela, const QString& descricao) {
        NaJanela<TUICadastroItemPlanoEnsino>([descricao](TUICadastroItemPlanoEnsino* item) {
            Digitar(item, "EdtDescricao", descricao);
            Clicar(item, "BtnSalvar");
        });
        Clicar(janela, "BtnIncluirItemPlanoEnsino");
    };
    NaJanela<TUICadastroDisciplinas>([&](TUICadastroDisciplinas* janela) {
        EXPECT_FALSE(Controle<QCheckBox>(janela, "ChkValidaNotas")->isEnabled()) << "the discipline has grades";
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnIncluirItemDisciplina")->isEnabled()) << "a series by concept";
        // Name and group are typed in lower case and come out as LEITURA and LINGUAGEM, both in
        // the list and in the table.
        incluirItem(janela, QStringLiteral("leitura"), QStringLiteral("linguagem"));
        incluirItem(janela, QStringLiteral("ESCRITA"), QString());
        // Row 1 is ESCRITA, the second item included. Moving it up swaps the names, while the
        // numbers in column 0 still read 1, 2: the order follows the position in the list.
        SelecionarLinha(janela, "LstItensDisciplina", 1);
        Clicar(janela, "BtnOrdemAcimaItemDisciplina");
        EXPECT_EQ(Coluna(janela, "LstItensDisciplina", 1),
                  (QStringList{QStringLiteral("ESCRITA"), QStringLiteral("LEITURA")}));
        EXPECT_EQ(Coluna(janela, "LstItensDisciplina", 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

        // The teaching plan is on the second page, which has to be showing before its buttons are
        // used.
        Controle<QTabWidget>(janela, "PgcItens")->setCurrentIndex(1);
        for (const char* descricao : {"FONEMAS", "SÍLABAS", "PALAVRAS"})
            incluirPlano(janela, QString::fromUtf8(descricao));
        // Row 1 is SÍLABAS. With it gone, PALAVRAS moves from number 3 to number 2.
        SelecionarLinha(janela, "LstPlanoEnsino", 1);
        Clicar(janela, "BtnExcluirItemPlanoEnsino");
        EXPECT_EQ(Coluna(janela, "LstPlanoEnsino", 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}))
            << "the others are numbered again at once";
        EXPECT_EQ(Coluna(janela, "LstPlanoEnsino", 1),
                  (QStringList{QStringLiteral("FONEMAS"), QStringLiteral("PALAVRAS")}));
        Clicar(janela, "BtnSalvar");
    });
    ASSERT_TRUE(Disciplinas().AbrirCadastro(EnAcao::Alteracao, *m_serie, m_serie->ListaDisciplinas()->Item(0)));
    // The inner query sorts the rows before LIST joins them. COALESCE covers ESCRITA, which has no
    // group and would otherwise drop out of the text. The numbers 1 and 2 show that the new order
    // was saved with the items.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOME || ORDEM || '/' || COALESCE(GRUPO, ''), ',') FROM (SELECT * "
                                        "FROM TABSUBDISCIPLINA ORDER BY ORDEM)"))
                  .toString(),
              QStringLiteral("ESCRITA1/,LEITURA2/LINGUAGEM"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(DESCRICAO || ORDEM, ',') FROM (SELECT * FROM TABITENSPLANOENSINO "
                                        "ORDER BY ORDEM)"))
                  .toString(),
              QStringLiteral("FONEMAS1,PALAVRAS2"));

    // The items serve only the series not evaluated by average.
    m_serie->SetAvaliacao(EnTipoAvaliacao::AvalMedia);
    NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* janela) {
        for (const char* botao : {"BtnIncluirItemDisciplina", "BtnAlterarItemDisciplina", "BtnExcluirItemDisciplina",
                                  "BtnOrdemAcimaItemDisciplina", "BtnOrdemAbaixoItemDisciplina"})
            EXPECT_FALSE(Controle<QWidget>(janela, botao)->isEnabled()) << botao;
        // The teaching plan does not depend on the evaluation, so its button stays open while the
        // five of the items close.
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnIncluirItemPlanoEnsino")->isEnabled());
        Clicar(janela, "BtnCancelar");
    });
    Disciplinas().AbrirCadastro(EnAcao::Alteracao, *m_serie, m_serie->ListaDisciplinas()->Item(0));
}

// An item that grades use cannot go: the save fails whole, says so, and the
// dialog keeps what was typed, the item back in its list.
TEST_F(JanelasPeriodosDisciplinas, ItemEmUsoFalhaOSalvamentoEODialogoFica)
{
    // Needs a series by concept, so that the items can be edited, and student 1, so that the item
    // can be graded.
    Preparar(QStringLiteral("CONCEITO"), true);
    const int codigo = InserirDisciplina(m_codigoSerie, QStringLiteral("HISTÓRIA"), 1, QStringLiteral("PRINCIPAL"));
    Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME) VALUES (%1, 1, 'BRASIL')")
                 .arg(codigo));
    // There is one item in the table, so MIN gives its key. The series has no period yet, and
    // InserirSubNota makes one for the grade.
    InserirSubNota(Valor(QStringLiteral("SELECT MIN(CODIGOSUBDISCIPLINA) FROM TABSUBDISCIPLINA")).toInt(),
                   QStringLiteral("9"));
    Carregar();
    NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* janela) {
        // The name is changed in the same save as the removal. The refused item must also keep
        // this change out of the table, which the query after the dialog confirms.
        Digitar(janela, "CboNome", QStringLiteral("HISTÓRIA DO BRASIL"));
        SelecionarLinha(janela, "LstItensDisciplina", 0);
        Clicar(janela, "BtnExcluirItemDisciplina");
        // Removing the item empties the list at once, with nothing refused yet. The grade comes
        // into play only at the save.
        EXPECT_TRUE(Coluna(janela, "LstItensDisciplina", 1).isEmpty());
        Clicar(janela, "BtnSalvar");
        // Two messages in a fixed order: first the one that names the item and the reason, then
        // the general one for the failed save of the discipline.
        EXPECT_EQ(Mensagens(),
                  (QStringList{QStringLiteral("Não é possível excluir o item da disciplina 'BRASIL', pois existem "
                                              "lançamentos vinculados ao mesmo."),
                               TMensagem::TextoErroInesperado(
                                   QStringLiteral("salvar a disciplina"),
                                   QStringLiteral("Não foi possível concluir a operação: o registro está vinculado a "
                                                  "outros lançamentos ou se refere a um registro que não existe mais."))
                                   .replace(QLatin1Char('\r'), QLatin1Char('\n'))}));
        EXPECT_TRUE(janela->isVisible());
        // The typed name is kept so that the user can go on from here, while the item that could
        // not be removed is listed again.
        EXPECT_EQ(Controle<QComboBox>(janela, "CboNome")->currentText(), QStringLiteral("HISTÓRIA DO BRASIL"));
        EXPECT_EQ(Coluna(janela, "LstItensDisciplina", 1), QStringList{QStringLiteral("BRASIL")});
        Clicar(janela, "BtnCancelar");
    });
    // After the failed save the dialog was cancelled, so the result is false, and the table keeps
    // the old name and its one item.
    EXPECT_FALSE(Disciplinas().AbrirCadastro(EnAcao::Alteracao, *m_serie, m_serie->ListaDisciplinas()->Item(0)));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABDISCIPLINA")), QStringLiteral("HISTÓRIA"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSUBDISCIPLINA")).toInt(), 1);
}

// A concept period of a course that has no concepts shows an empty list that
// says where concepts are made; a course with concepts, or a period by
// average (the list off), shows no such word.
TEST_F(JanelasPeriodosDisciplinas, ListaDeConceitosVaziaDizOndeOsConceitosSaoFeitos)
{
    const QString aviso = QStringLiteral("O curso \"ENSINO FUNDAMENTAL\" não possui conceitos. Os conceitos são "
                                         "cadastrados no cadastro do curso, página \"Conceitos\", e aparecem aqui "
                                         "para serem marcados.");
    // The third case also lacks concepts, but the evaluation by average closes the list, so the
    // notice would be out of place there.
    const struct {
        const char* Descricao;
        const char* Avaliacao;
        bool ComConceitos;
        QString Aviso;
    } casos[] = {
        {"concept series, course without concepts", "CONCEITO", false, aviso},
        {"concept series, course with concepts", "CONCEITO", true, QString()},
        {"series by average", "MÉDIA", false, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Descricao);
        // Each pass writes a new course with the same name. m_codigoCurso then holds the new key,
        // so the deletion and the reading below concern that course alone.
        Preparar(QString::fromUtf8(caso.Avaliacao));
        // Preparar writes two concepts every time. They are removed before Carregar, so the loaded
        // course has none.
        if (!caso.ComConceitos)
            Executar(QStringLiteral("DELETE FROM TABCONCEITO WHERE CODIGOCURSO = %1").arg(m_codigoCurso));
        Carregar();
        QString mostrado;
        NaJanela<TUICadastroPeriodosLetivos>([&](TUICadastroPeriodosLetivos* janela) {
            auto* rotulo = Controle<QLabel>(janela, "ChlbConceitosVazia");
            // A hidden label may still hold a text, so it counts as empty. One comparison then
            // covers both the notice shown and the notice absent.
            mostrado = rotulo->isVisible() ? rotulo->text() : QString();
            Clicar(janela, "BtnCancelar");
        });
        EXPECT_FALSE(Periodos().AbrirCadastro(EnAcao::Inclusao, m_curso.get(), nullptr, *m_serie));
        // The text was copied while the dialog was open, since the label cannot be asked once the
        // dialog has closed.
        EXPECT_EQ(mostrado, caso.Aviso);
    }
}
