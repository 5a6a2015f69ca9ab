// A calendar created from inside the course dialog, with the program's own
// calendar search and dialog: the calendar is saved for good in a unit of its
// own, and the search, reading through the course dialog's unit, finds and
// chooses it at once; saving the course commits the course with it,
// cancelling it leaves the calendar saved.
#include "SuporteCursos.h"

#include "IntDependenciasCursos.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroCursos.h"
#include "UntUILocalizarCalendarios.h"
#include "UntUILocalizarEtapas.h"

#include <QComboBox>
#include <QTableView>

namespace {

void DigitarData(QWidget* janela, const char* campo, const QString& texto)
{
    auto* edicao = Controle<QLineEdit>(janela, campo);
    edicao->setText(texto);
    emit edicao->editingFinished();
}

// The calendar dialog: a 2027 calendar without school days (saved anyway).
void NovoCalendario(const QString& titulo)
{
    NaJanela<TUICadastroCalendarios>([titulo](TUICadastroCalendarios* j) {
        Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2027"));
        Escolher(j, "CboPeriodoAno", QStringLiteral("INTEGRAL"));
        Controle<QLineEdit>(j, "EdtTitulo")->setText(titulo);
        DigitarData(j, "MskMesAnoInicio", QStringLiteral("02/2027"));
        DigitarData(j, "MskMesAnoTermino", QStringLiteral("12/2027"));
        DigitarData(j, "MskInicio", QStringLiteral("01/02/2027"));
        DigitarData(j, "MskTermino", QStringLiteral("17/12/2027"));
        Controle<QLineEdit>(j, "EdtPeso")->setText(QStringLiteral("10"));
        Controle<QLineEdit>(j, "EdtAprovacao")->setText(QStringLiteral("60"));
        Controle<QLineEdit>(j, "EdtFrequencia")->setText(QStringLiteral("75"));
        Controle<QLineEdit>(j, "EdtDias")->setText(QStringLiteral("200"));
        Escolher(j, "CboCasasDecimais", QStringLiteral("1"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // no school day: save anyway
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(j->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    });
}

// Inside the calendar search: Incluir makes the calendar; typing part of its
// title finds it, and OK chooses it.
void IncluirEEscolherCalendario(const QString& titulo, const QString& digitado)
{
    NaJanela<TUILocalizarCalendarios>([=](TUILocalizarCalendarios* busca) {
        NovoCalendario(titulo);
        Clicar(busca, "BtnIncluir");
        Digitar(busca, "EdtParametrosLocalizar", digitado);
        QAbstractItemModel* lista = Controle<QTableView>(busca, "DbgLocalizaCalendario")->model();
        ASSERT_EQ(lista->rowCount(), 1) << "the calendar just made is in the search";
        EXPECT_EQ(lista->index(0, 3).data().toString(), titulo);
        Clicar(busca, "BtnOk");
    });
}

class CalendarioNoCurso : public TesteCursos {
protected:
    void SetUp() override
    {
        TesteCursos::SetUp();
        // The fixture's calendars took codes 1 and 2 by hand.
        Executar(QStringLiteral("ALTER TABLE TABCALENDARIOS ALTER CODIGOCALENDARIO RESTART WITH 10"));
        // The program's calendar search, not the stand-in.
        Logica().SetCalendarios(DependenciasCursos::Criar().Calendarios);
    }

    // Cursos → Incluir: name, stage, and a calendar made and chosen in its
    // search; then the course is saved or cancelled.
    void IncluirCurso(bool salvar)
    {
        NaJanela<TUICadastroCursos>([=](TUICadastroCursos* janela) {
            Digitar(janela, "EdtNome", QStringLiteral("CURSO NOTURNO"));
            NaJanela<TUILocalizarEtapas>([](TUILocalizarEtapas* busca) {
                Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("9 ANOS"));
                Clicar(busca, "BtnOk");
            });
            Clicar(janela, "BtnLocalizarEtapa");
            IncluirEEscolherCalendario(QStringLiteral("CALENDÁRIO NOTURNO"), QStringLiteral("noturno"));
            Clicar(janela, "BtnLocalizarCalendario");
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtCalendario")->text(), QStringLiteral("CALENDÁRIO NOTURNO"));
            if (!salvar) {
                Clicar(janela, "BtnCancelar");
                return;
            }
            // A new course opens again for alteration once saved: closed here.
            NaJanela<TUICadastroCursos>([](TUICadastroCursos* alteracao) { Clicar(alteracao, "BtnCancelar"); });
            Clicar(janela, "BtnSalvar");
        });
        EXPECT_EQ(Logica().AbrirCadastro(EnAcao::Inclusao, 0), salvar);
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no unit of work left open";
    }
};

}  // namespace

TEST_F(CalendarioNoCurso, CalendarioFeitoNaBuscaEhEscolhidoESalvoComOCurso)
{
    IncluirCurso(true);
    // Both committed, as another workstation sees them.
    const int calendario = Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCALENDARIOS "
                                                     "WHERE TITULO = 'CALENDÁRIO NOTURNO'"))
                               .toInt();
    ASSERT_GT(calendario, 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO WHERE NOME = 'CURSO NOTURNO'")).toInt(),
              calendario);
}

TEST_F(CalendarioNoCurso, CancelarOCursoMantemOCalendarioSalvoNaBusca)
{
    IncluirCurso(false);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCURSO")), 0);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCALENDARIOS")), 3) << "the fixture's two and the one saved";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE TITULO = 'CALENDÁRIO NOTURNO'"))
                  .toInt(),
              1);
}
