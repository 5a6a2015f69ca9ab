// The calendar windows on Qt's offscreen platform over a real database: the
// registration dialog (its months grid, its date fields, its save and its
// cancel), the event dialog and the event-type dialog, with the student
// results called through their interface.
#include "ClsCampoData.h"
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsGerenciadorFoco.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "IntDialogos.h"
#include "NxqGradeConsulta.h"
#include "NxqModeloGrade.h"
#include "SuporteAcesso.h"
#include "SuporteCalendarios.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGTiposEventos.h"
#include "UntModulosCalendarios.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroEventos.h"
#include "UntUICadastroTiposEventos.h"
#include "UntUIConsultaCalendarios.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>

namespace {

// The event dialog, when it opens next: the type REUNIÃO (REU) made with its
// "+" and chosen there, then the event cancelled.
void TipoNovoNoEventoCancelado()
{
    NaJanela<TUICadastroEventos>([](TUICadastroEventos* e) {
        NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
            Controle<QComboBox>(t, "CboTipo")->setEditText(QStringLiteral("REUNIÃO"));
            Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("REU"));
            Clicar(t, "BtnSalvar");
        });
        Clicar(e, "BtnAdicionarTipoEvento");
        EXPECT_EQ(Controle<QComboBox>(e, "CboTipo")->currentText(), QStringLiteral("REUNIÃO"));
        Clicar(e, "BtnCancelar");
    });
}

class JanelasCalendarios : public TesteCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        CriarTipos();
    }

    TLGCalendarios& Logica() const { return *TLGCalendarios::Criar(); }

    static void Responder(Dialogos::EnBotao resposta) { Dialogos::EnfileirarResposta(resposta); }

    static void Digitar(QWidget* janela, const char* campo, const QString& texto)
    {
        auto* edicao = Controle<QLineEdit>(janela, campo);
        edicao->setText(texto);
        emit edicao->editingFinished();
    }

    static QTableWidget* Grade(QWidget* janela) { return Controle<QTableWidget>(janela, "SgrdCalendario"); }

    // The cell of a day: its month's row and its day's column.
    static void IrParaDia(QWidget* janela, int linha, int dia)
    {
        Grade(janela)->setCurrentCell(linha, dia);
    }

    // Fills the year data of a new 2026 calendar, February to December.
    void PreencherAno(QWidget* j, const QString& titulo = QStringLiteral("CALENDÁRIO 2026")) const
    {
        Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2026"));
        Escolher(j, "CboPeriodoAno", QStringLiteral("INTEGRAL"));
        Controle<QLineEdit>(j, "EdtTitulo")->setText(titulo);
        Digitar(j, "MskMesAnoInicio", QStringLiteral("02/2026"));
        Digitar(j, "MskMesAnoTermino", QStringLiteral("12/2026"));
        Digitar(j, "MskInicio", QStringLiteral("02/02/2026"));
        Digitar(j, "MskTermino", QStringLiteral("18/12/2026"));
        Controle<QLineEdit>(j, "EdtPeso")->setText(QStringLiteral("10"));
        Controle<QLineEdit>(j, "EdtAprovacao")->setText(QStringLiteral("60"));
        Controle<QLineEdit>(j, "EdtFrequencia")->setText(QStringLiteral("75"));
        Controle<QLineEdit>(j, "EdtDias")->setText(QStringLiteral("200"));
        Escolher(j, "CboCasasDecimais", QStringLiteral("1"));
        Escolher(j, "CboInicioPeriodo", QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
        Escolher(j, "CboTerminoPeriodo", QStringLiteral("TÉRMINO DO PERÍODO LETIVO"));
        Escolher(j, "CboConselhoClasse", QStringLiteral("CONSELHO DE CLASSE"));
    }

    // The next event dialog chooses the type, and an interval when given.
    static void NoEvento(const QString& tipo, const QString& inicio = QString(), const QString& fim = QString(),
                         const QString& descricao = QString())
    {
        NaJanela<TUICadastroEventos>([=](TUICadastroEventos* e) {
            Escolher(e, "CboTipo", tipo);
            if (!descricao.isEmpty())
                Controle<QLineEdit>(e, "EdtDescricao")->setText(descricao);
            if (!inicio.isEmpty()) {
                Controle<QRadioButton>(e, "RbtIntervaloDatas")->setChecked(true);
                Controle<QLineEdit>(e, "MskDataInicial")->setText(inicio);
                Controle<QLineEdit>(e, "MskDataFinal")->setText(fim);
            }
            Clicar(e, "BtnSalvar");
        });
    }

    // Through the dialog: the school days of 2026 with two semesters, saved;
    // the counted total replaces the typed one. Its code.
    int CriarPeloDialogo()
    {
        NaJanela<TUICadastroCalendarios>([this](TUICadastroCalendarios* j) {
            PreencherAno(j);
            NoEvento(QStringLiteral("DIA LETIVO"), QStringLiteral("02/02/2026"), QStringLiteral("18/12/2026"));
            IrParaDia(j, 0, 2);
            Clicar(j, "BtnIncluirEvento");
            for (const auto& [tipo, linha, dia] : {std::tuple{"TÉRMINO DO PERÍODO LETIVO", 5, 10},
                                                   std::tuple{"INÍCIO DO PERÍODO LETIVO", 5, 27},
                                                   std::tuple{"TÉRMINO DO PERÍODO LETIVO", 10, 18}}) {
                // A defined day is changed.
                NoEvento(QString::fromUtf8(tipo));
                IrParaDia(j, linha, dia);
                Clicar(j, "BtnAlterarEvento");
            }
            // The first day: its school day becomes the start of the first semester.
            NoEvento(QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
            IrParaDia(j, 0, 2);
            Clicar(j, "BtnAlterarEvento");
            EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("230"));
            Responder(Dialogos::BotaoSim);  // the July break lies between the semesters
            Responder(Dialogos::BotaoSim);  // take the counted total
            Clicar(j, "BtnSalvar");
        });
        EXPECT_TRUE(Logica().Editar(EnAcao::Inclusao, 0));
        return Confirmado(QStringLiteral("SELECT MAX(CODIGOCALENDARIO) FROM TABCALENDARIOS")).toInt();
    }
};

TEST_F(JanelasCalendarios, CalendarioNovoPeloDialogo)
{
    const int codigo = CriarPeloDialogo();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIAS FROM TABCALENDARIOS")).toInt(), 230);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OUTTOTAL FROM PROCTOTALDIASLETIVOS(%1, NULL)").arg(codigo)).toInt(), 230);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS E JOIN TABTIPOSEVENTOS T ON "
                                        "T.CODIGO = E.CODIGOTIPOEVENTO WHERE T.SIGLA = 'TPL'"))
                  .toInt(),
              2);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE CALENDÁRIOS ESCOLARES").arg(codigo));
    // Only the two questions of the save were asked.
    EXPECT_EQ(Mensagens(),
              QStringList({QStringLiteral("Existe um ou mais dias letivos fora do intervalo de início e término do "
                                          "período letivo no calendário. Deseja salvá-lo assim mesmo?"),
                           QStringLiteral("A quantidade de total de dias letivos informada no campo 'Total de dias "
                                          "letivos' (200) é diferente da quantidade contabilizada no calendário "
                                          "(230). Deseja atualizar a quantidade de total de dias letivos do "
                                          "calendário?")}));
}

TEST_F(JanelasCalendarios, SemDiasLetivosOAvisoDizDeOndeElesVem)
{
    NaJanela<TUICadastroCalendarios>([this](TUICadastroCalendarios* j) {
        // A new calendar counts 0 school days and says how to get them: the
        // typed total is no count.
        auto* aviso = Controle<QLabel>(j, "LblAvisoDiasLetivos");
        EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("0"));
        EXPECT_TRUE(aviso->isVisible());
        for (const QString& parte : {QStringLiteral("\"Dia letivo\" SIM"), QStringLiteral("não o total digitado"),
                                     QStringLiteral("\"Incluir um evento\""), QStringLiteral("\"Intervalo de datas\"")})
            EXPECT_TRUE(aviso->text().contains(parte)) << parte.toStdString();
        // Once there are school days the hint goes.
        PreencherAno(j);
        NoEvento(QStringLiteral("DIA LETIVO"), QStringLiteral("02/02/2026"), QStringLiteral("18/12/2026"));
        IrParaDia(j, 0, 2);
        Clicar(j, "BtnIncluirEvento");
        EXPECT_NE(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("0"));
        EXPECT_FALSE(aviso->isVisible());
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
}

TEST_F(JanelasCalendarios, GradeDosMeses)
{
    NaJanela<TUICadastroCalendarios>([this](TUICadastroCalendarios* j) {
        QTableWidget* grade = Grade(j);
        // Empty until both month fields are filled.
        EXPECT_EQ(grade->columnCount(), 33);
        EXPECT_EQ(grade->rowCount(), 1);
        EXPECT_EQ(grade->horizontalHeaderItem(32)->text(), QStringLiteral("D. LETIVOS"));
        Digitar(j, "MskMesAnoInicio", QStringLiteral("11/2026"));
        EXPECT_EQ(grade->item(0, 0), nullptr);
        Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2026"));
        Digitar(j, "MskMesAnoTermino", QStringLiteral("02/2027"));
        Digitar(j, "MskInicio", QStringLiteral("03/11/2026"));
        Digitar(j, "MskTermino", QStringLiteral("26/02/2027"));
        ASSERT_EQ(grade->rowCount(), 4);
        // Over two years every month carries its year.
        EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("NOVEMBRO/2026"));
        EXPECT_EQ(grade->item(3, 0)->text(), QStringLiteral("FEVEREIRO/2027"));
        // A 30-day month's 31st cell is grey and holds no day.
        QTableWidgetItem* trintaEUm = grade->item(0, 31);
        EXPECT_TRUE(trintaEUm->text().isEmpty());
        EXPECT_EQ(trintaEUm->data(Qt::UserRole).value<void*>(), nullptr);
        EXPECT_EQ(trintaEUm->background().color(), QColor(0xDD, 0xDD, 0xDD));
        IrParaDia(j, 0, 31);
        Clicar(j, "BtnIncluirEvento");  // nothing opens
        EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("DOM"));
        // A school-day interval over weekends leaves them as they were.
        NoEvento(QStringLiteral("DIA LETIVO"), QStringLiteral("03/11/2026"), QStringLiteral("26/02/2027"));
        IrParaDia(j, 0, 3);
        Clicar(j, "BtnIncluirEvento");
        EXPECT_EQ(grade->item(0, 3)->text(), QStringLiteral("DL"));
        EXPECT_EQ(grade->item(0, 7)->text(), QStringLiteral("SAB"));
        EXPECT_EQ(grade->item(0, 32)->text(), QStringLiteral("20"));
        EXPECT_EQ(grade->item(3, 32)->text(), QStringLiteral("20"));
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS")).toInt(), 0);
}

// A secretary marks day after day of the months grid with the mouse, the
// pointer going where each day was seen when the grid was first shown: the
// event dialog that opens is that day's, whatever the marks before it changed
// in the window (the hint about school days going away with the first one,
// the abbreviations written in days that had none, the grid looked at its
// last months).
TEST_F(JanelasCalendarios, DiaClicadoEhODiaMarcado)
{
    struct TMarca {
        QDate Dia;
        const char* Tipo;
        const char* Sigla;
    };
    // The calendar's months are those of its school year's first and last days.
    struct TCaso {
        const char* Nome;
        QDate Inicio, Termino;
        bool UltimosMeses;  // the grid scrolled down to its last month first
        QList<TMarca> Marcas;
    };
    const QList<TCaso> casos{
        {"the first school day marked", QDate(2026, 2, 2), QDate(2026, 12, 18), false,
         {{QDate(2026, 2, 2), "DIA LETIVO", "DL"}, {QDate(2026, 2, 3), "DIA LETIVO", "DL"},
          {QDate(2026, 3, 4), "FERIADO", "FER"}}},
        {"the grid at its last months", QDate(2026, 2, 2), QDate(2026, 12, 18), true,
         {{QDate(2026, 12, 18), "DIA LETIVO", "DL"}, {QDate(2026, 12, 17), "DIA LETIVO", "DL"},
          {QDate(2026, 11, 16), "DIA LETIVO", "DL"}}},
        // Few months leave days without a weekend in their column.
        {"holidays in a short calendar", QDate(2026, 11, 3), QDate(2026, 12, 18), false,
         {{QDate(2026, 11, 3), "FERIADO", "FER"}, {QDate(2026, 11, 4), "FERIADO", "FER"},
          {QDate(2026, 11, 10), "FERIADO", "FER"}, {QDate(2026, 11, 17), "FERIADO", "FER"}}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        NaJanela<TUICadastroCalendarios>([&](TUICadastroCalendarios* j) {
            Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2026"));
            Digitar(j, "MskMesAnoInicio", caso.Inicio.toString(QStringLiteral("MM/yyyy")));
            Digitar(j, "MskMesAnoTermino", caso.Termino.toString(QStringLiteral("MM/yyyy")));
            Digitar(j, "MskInicio", caso.Inicio.toString(QStringLiteral("dd/MM/yyyy")));
            Digitar(j, "MskTermino", caso.Termino.toString(QStringLiteral("dd/MM/yyyy")));
            QTableWidget* grade = Grade(j);
            if (caso.UltimosMeses)
                grade->scrollToBottom();
            QApplication::processEvents();
            // Where each day is on the screen as the grid is first shown.
            const auto celula = [&](const QDate& dia) {
                const int linha = (dia.year() - caso.Inicio.year()) * 12 + dia.month() - caso.Inicio.month();
                return grade->model()->index(linha, dia.day());
            };
            QList<QPoint> naTela;
            for (const TMarca& marca : caso.Marcas) {
                const QRect retangulo = grade->visualRect(celula(marca.Dia));
                ASSERT_TRUE(grade->viewport()->rect().contains(retangulo))
                    << "in sight: " << marca.Dia.toString().toStdString();
                naTela << grade->viewport()->mapToGlobal(retangulo.center());
            }
            for (int i = 0; i < caso.Marcas.size(); ++i) {
                const TMarca& marca = caso.Marcas[i];
                SCOPED_TRACE(marca.Dia.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
                QString diaAberto;
                NaJanela<TUICadastroEventos>([&](TUICadastroEventos* e) {
                    diaAberto = Controle<QLineEdit>(e, "MskDataInicial")->text();
                    Escolher(e, "CboTipo", QLatin1String(marca.Tipo));
                    Clicar(e, "BtnSalvar");
                });
                // A double click of the mouse where the day was seen.
                QTest::mouseDClick(j->windowHandle(), Qt::LeftButton, {}, j->mapFromGlobal(naTela[i]));
                QApplication::processEvents();
                if (Dialogos::RespostasPendentes() > 0) {
                    Dialogos::LimparRespostas();
                    ADD_FAILURE() << "no event dialog opened";
                    continue;
                }
                EXPECT_EQ(diaAberto, marca.Dia.toString(QStringLiteral("dd/MM/yyyy")));
            }
            for (const TMarca& marca : caso.Marcas) {
                const QModelIndex dia = celula(marca.Dia);
                EXPECT_EQ(grade->item(dia.row(), dia.column())->text(), QLatin1String(marca.Sigla))
                    << marca.Dia.toString().toStdString();
            }
            Clicar(j, "BtnCancelar");
        });
        EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
    }
}

// Whatever colour an event type has (black when none was chosen), its
// abbreviation reads in the grid and in the legend: it is written in the one
// of black and white that contrasts more with the colour (4,5:1 at least),
// in letters drawn solid in it (read from the window's pixels: thin letters
// over a saturated colour come out a shade of it, black on red dark red),
// whole, in a column wide enough for them.
TEST_F(JanelasCalendarios, SiglaLegivelSobreACorDoTipo)
{
    CriarTiposColoridos();
    const QList<Calendarios::TCorTipo>& cores = Calendarios::CoresDeTipos();
    NaJanela<TUICadastroCalendarios>([&](TUICadastroCalendarios* j) {
        j->resize(1366, 740);
        PreencherAno(j);
        for (int i = 0; i < cores.size(); ++i) {
            NoEvento(QStringLiteral("COR ") + QLatin1String(cores[i].Sigla));
            IrParaDia(j, 0, 2 + i);
            Clicar(j, "BtnIncluirEvento");
        }
        // Nothing selected: every cell is drawn in its own colour.
        IrParaDia(j, 5, 20);
        auto* legenda = Controle<QTableWidget>(j, "SgrdLegenda");
        // The cell as the window draws it, brought into sight first.
        const auto conferir = [](QTableWidgetItem* celula, const Calendarios::TCorTipo& cor) {
            EXPECT_EQ(celula->text(), QLatin1String(cor.Sigla));
            const QColor fundo = celula->background().color();
            const QColor texto = celula->foreground().color();
            EXPECT_EQ(fundo, Cores::ParaQColor(cor.Cor));
            EXPECT_EQ(texto, Cores::ParaQColor(cor.Texto));
            EXPECT_GE(Calendarios::Contraste(fundo, texto), 4.5);
            QTableWidget* tabela = celula->tableWidget();
            tabela->scrollToItem(celula);
            QApplication::processEvents();
            const QImage imagem = tabela->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect retangulo = tabela->visualItemRect(celula);
            EXPECT_GE(Calendarios::TintaCheia(imagem, retangulo.adjusted(1, 1, -2, -2), fundo, texto),
                      Calendarios::kTintaMinima)
                << "the letters as drawn blend into the cell";
            // The view writes a cell's text inside a margin on each side and
            // shortens it to "..." when it does not fit.
            const int margem = tabela->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabela) + 1;
            EXPECT_GE(retangulo.width() - 2 * margem, QFontMetrics(celula->font()).horizontalAdvance(celula->text()))
                << "the whole abbreviation fits its column";
        };
        for (int i = 0; i < cores.size(); ++i) {
            SCOPED_TRACE(cores[i].Sigla);
            conferir(Grade(j)->item(0, 2 + i), cores[i]);
        }
        Controle<QTabWidget>(j, "PgcCalendario")->setCurrentWidget(Controle<QWidget>(j, "TbsLegenda"));
        for (int i = 0; i < cores.size(); ++i) {
            SCOPED_TRACE(cores[i].Sigla);
            const QList<QTableWidgetItem*> linhas = legenda->findItems(QLatin1String(cores[i].Sigla), Qt::MatchExactly);
            ASSERT_EQ(linhas.size(), 1) << "its legend row";
            conferir(linhas.first(), cores[i]);
        }
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
}

TEST_F(JanelasCalendarios, InicioAdiadoSobreDiasLetivos)
{
    const int codigo = CriarPeloDialogo();
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        // No: the field is emptied and focused, the days stay.
        Responder(Dialogos::BotaoNao);
        Digitar(j, "MskInicio", QStringLiteral("09/02/2026"));
        EXPECT_TRUE(CampoData::Vazio(Controle<QLineEdit>(j, "MskInicio")->text()));
        EXPECT_EQ(j->focusWidget(), Controle<QLineEdit>(j, "MskInicio"));
        EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("230"));
        // Yes: the school days before the new start go.
        Responder(Dialogos::BotaoSim);
        Digitar(j, "MskInicio", QStringLiteral("09/02/2026"));
        EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("225"));
        // The first month moved later over a holiday-free stretch asks nothing.
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Alteracao, codigo));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OUTTOTAL FROM PROCTOTALDIASLETIVOS(%1, NULL)").arg(codigo)).toInt(), 230);
}

// Changing the figures results depend on asks the student results to
// recalculate with the calendar's code; a failed recalculation saves nothing.
TEST_F(JanelasCalendarios, RecalculoDosResultados)
{
    const int codigo = CriarPeloDialogo();
    m_resultados.Alunos = 3;
    m_resultados.Sucesso = false;
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        Controle<QLineEdit>(j, "EdtPeso")->setText(QStringLiteral("100"));
        Responder(Dialogos::BotaoSim);  // the July break
        Responder(Dialogos::BotaoSim);  // recalculate the results
        Clicar(j, "BtnSalvar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Alteracao, codigo));
    EXPECT_EQ(m_resultados.Contados, QList<int>{codigo});
    EXPECT_EQ(m_resultados.Recalculados, QList<int>{codigo});
    EXPECT_EQ(m_progresso.Legenda, QStringLiteral("Cálculo do resultado final dos alunos"));
    EXPECT_EQ(m_progresso.Maximo, 3);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT PESO FROM TABCALENDARIOS")).toInt(), 10) << "nothing saved";
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().last().startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o calendário "
                                                             "escolar.")));

    m_resultados.Sucesso = true;
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        Controle<QLineEdit>(j, "EdtPeso")->setText(QStringLiteral("100"));
        Responder(Dialogos::BotaoSim);
        Responder(Dialogos::BotaoSim);
        Clicar(j, "BtnSalvar");
    });
    EXPECT_TRUE(Logica().Editar(EnAcao::Alteracao, codigo));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT PESO FROM TABCALENDARIOS")).toInt(), 100);
    EXPECT_EQ(m_resultados.Recalculados.size(), 2);

    // A change the results do not depend on asks nothing of them.
    m_resultados.Contados.clear();
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        Controle<QLineEdit>(j, "EdtTitulo")->setText(QStringLiteral("OUTRO TÍTULO"));
        Responder(Dialogos::BotaoSim);
        Clicar(j, "BtnSalvar");
    });
    EXPECT_TRUE(Logica().Editar(EnAcao::Alteracao, codigo));
    EXPECT_TRUE(m_resultados.Contados.isEmpty());
}

TEST_F(JanelasCalendarios, TotalDiferenteRespondidoNaoAindaSalva)
{
    NaJanela<TUICadastroCalendarios>([this](TUICadastroCalendarios* j) {
        PreencherAno(j);
        NoEvento(QStringLiteral("DIA LETIVO"), QStringLiteral("02/02/2026"), QStringLiteral("18/12/2026"));
        IrParaDia(j, 0, 2);
        Clicar(j, "BtnIncluirEvento");
        Responder(Dialogos::BotaoSim);  // the school days outside any period
        Responder(Dialogos::BotaoNao);  // keep the typed total
        Clicar(j, "BtnSalvar");
    });
    EXPECT_TRUE(Logica().Editar(EnAcao::Inclusao, 0));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIAS FROM TABCALENDARIOS")).toInt(), 200);
}

// A save the database refuses closes the dialog and undoes everything done
// in it; the event type added from it, a registration of its own, stays
// with its log line.
TEST_F(JanelasCalendarios, SalvamentoRecusadoDesfazTudo)
{
    const int codigo = CriarPeloDialogo();
    const int tipos = Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt();
    const int linhas = LinhasLog().size();
    NaJanela<TUICadastroCalendarios>([codigo](TUICadastroCalendarios* j) {
        NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
            Controle<QComboBox>(t, "CboTipo")->setEditText(QStringLiteral("GREVE"));
            Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("GRV"));
            Clicar(t, "BtnSalvar");
        });
        Clicar(j, "BtnIncluirTipoEvento");
        EXPECT_GE(Controle<QComboBox>(j, "CboInicioPeriodo")->findText(QStringLiteral("GREVE")), 0);
        // The calendar's row goes away under the dialog: its save fails.
        Executar(QStringLiteral("DELETE FROM TABEVENTOSCALENDARIOS WHERE CODIGOCALENDARIO = :C"),
                 {{QStringLiteral("C"), codigo}});
        Executar(QStringLiteral("DELETE FROM TABCALENDARIOS WHERE CODIGOCALENDARIO = :C"), {{QStringLiteral("C"), codigo}});
        Controle<QLineEdit>(j, "EdtTitulo")->setText(QStringLiteral("NOVO TÍTULO"));
        Responder(Dialogos::BotaoSim);
        Clicar(j, "BtnSalvar");
        EXPECT_FALSE(j->isVisible());
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Alteracao, codigo));
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().last().startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o calendário "
                                                             "escolar. A operação não pôde ser realizada.\nDescrição "
                                                             "do erro: ")));
    EXPECT_TRUE(Mensagens().last().contains(QStringLiteral("O calendário escolar não existe mais no banco de dados.")))
        << "the database's reason: " << Mensagens().last().toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS WHERE SIGLA = 'GRV'")).toInt(), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), tipos + 1);
    const QStringList novas = LinhasLog().mid(linhas);
    ASSERT_EQ(novas.size(), 1) << "the type's log line, and nothing of the calendar's";
    EXPECT_TRUE(novas.first().startsWith(QStringLiteral("INCLUSÃO DO REGISTRO"))) << novas.first().toStdString();
}

TEST_F(JanelasCalendarios, Visualizacao)
{
    const int codigo = CriarPeloDialogo();
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        EXPECT_FALSE(Controle<QPushButton>(j, "BtnSalvar")->isVisible());
        EXPECT_TRUE(Controle<QPushButton>(j, "BtnImprimir")->isVisible());
        EXPECT_EQ(Controle<QPushButton>(j, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        EXPECT_FALSE(Controle<QWidget>(j, "PnlDados")->isEnabled());
        // A defined day opens the event dialog read-only.
        NaJanela<TUICadastroEventos>([](TUICadastroEventos* e) {
            EXPECT_FALSE(Controle<QPushButton>(e, "BtnSalvar")->isVisible());
            EXPECT_FALSE(Controle<QComboBox>(e, "CboTipo")->isEnabled());
            EXPECT_EQ(Controle<QComboBox>(e, "CboTipo")->currentText(), QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
            Clicar(e, "BtnCancelar");
        });
        emit Grade(j)->cellDoubleClicked(0, 2);
        Grade(j)->setCurrentCell(0, 2);
        emit Grade(j)->cellDoubleClicked(0, 2);
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Visualizacao, codigo));
}

// --- the event dialog

TEST_F(JanelasCalendarios, EventoEmIntervaloAncoradoNoPrimeiroDia)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    TEvento* clicado = calendario->EventoNaData(TCalendario::ModoTodos, TData(2026, 3, 11));
    const QString antes = clicado->Descricao();
    NaJanela<TUICadastroEventos>([](TUICadastroEventos* e) {
        Controle<QLineEdit>(e, "EdtDescricao")->setText(QStringLiteral("TEXTO DIGITADO"));
        Escolher(e, "CboTipo", QStringLiteral("RECESSO ESCOLAR"));
        EXPECT_EQ(Controle<QLineEdit>(e, "EdtDescricao")->text(), QStringLiteral("RECESSO ESCOLAR"))
            << "the type's name replaces what was typed";
        Controle<QRadioButton>(e, "RbtIntervaloDatas")->setChecked(true);
        // A one-day interval is refused.
        Controle<QLineEdit>(e, "MskDataInicial")->setText(QStringLiteral("09/03/2026"));
        Controle<QLineEdit>(e, "MskDataFinal")->setText(QStringLiteral("09/03/2026"));
        Clicar(e, "BtnSalvar");
        EXPECT_TRUE(e->isVisible());
        Controle<QLineEdit>(e, "MskDataFinal")->setText(QStringLiteral("13/03/2026"));
        Responder(Dialogos::BotaoSim);  // overwrite the school days
        Clicar(e, "BtnSalvar");
    });
    TEvento* evento = clicado;
    bool tiposAlterados = true;
    ASSERT_TRUE(Logica().EditarEvento(nullptr, 0, *calendario, EnAcao::Inclusao, *m_tipos, evento, tiposAlterados));
    EXPECT_FALSE(tiposAlterados);
    EXPECT_EQ(Mensagens().value(0), QStringLiteral("O valor da Data inicial não pode ser maior ou igual ao valor da Data "
                                                   "final."));
    // The clicked day is as it was; the first day carries the interval.
    EXPECT_EQ(clicado->Descricao(), antes);
    EXPECT_EQ(evento, calendario->EventoNaData(TCalendario::ModoTodos, TData(2026, 3, 9)));
    EXPECT_TRUE(evento->IsIntervaloDatas());
    const int antesDoRecesso = calendario->TotalDiasLetivos();
    calendario->Recalcular();
    EXPECT_EQ(calendario->TotalDiasLetivos(), antesDoRecesso - 5);
    EXPECT_EQ(calendario->EventoNaData(TCalendario::ModoTodos, TData(2026, 3, 11))->Tipo()->Sigla(), QStringLiteral("REC"));
}

// An event button that cannot act on the cell chosen says why, and leaves
// the focus on the months grid: no day chosen (none, the month's name, a
// day the month has not), or a day that calls for the other button.
TEST_F(JanelasCalendarios, BotaoDeEventoQueNaoAgeDizPorque)
{
    const QString escolher = QStringLiteral("Selecione no calendário o dia em que deseja incluir o evento.");
    NaJanela<TUICadastroCalendarios>([&](TUICadastroCalendarios* j) {
        PreencherAno(j);
        NoEvento(QStringLiteral("DIA LETIVO"));
        IrParaDia(j, 0, 2);
        Clicar(j, "BtnIncluirEvento");
        ASSERT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
        const struct {
            const char* Caso;
            int Linha;
            int Coluna;  // -1: no cell chosen
            const char* Botao;
            QString Mensagem;
        } casos[] = {
            {"no cell", -1, -1, "BtnIncluirEvento", escolher},
            {"the month's name", 0, 0, "BtnIncluirEvento", escolher},
            {"30 February", 0, 30, "BtnIncluirEvento", escolher},
            {"no cell, to edit", -1, -1, "BtnAlterarEvento",
             QStringLiteral("Selecione no calendário o dia do evento que deseja editar.")},
            {"a day with its event", 0, 2, "BtnIncluirEvento",
             QStringLiteral("O dia selecionado já possui um evento. Para mudá-lo, use o botão \"Editar o evento "
                            "selecionado (Ctrl + A)\".")},
            {"a day without event, to edit", 0, 3, "BtnAlterarEvento",
             QStringLiteral("O dia selecionado não possui evento. Para incluir um, use o botão \"Incluir um evento "
                            "(Ctrl + I)\".")},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.Caso);
            if (caso.Coluna < 0)
                Grade(j)->setCurrentItem(nullptr);
            else
                IrParaDia(j, caso.Linha, caso.Coluna);
            Dialogos::LimparExibidos();
            Clicar(j, caso.Botao);
            EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem});
            EXPECT_EQ(j->focusWidget(), Grade(j));
        }
        Clicar(j, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
}

TEST_F(JanelasCalendarios, AlterarEventoDoDiaSemPerguntarSobrescrever)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    TEvento* dia = calendario->EventoNaData(TCalendario::ModoTodos, TData(2026, 3, 11));
    ASSERT_TRUE(dia->IsDefinido());
    const QString antes = dia->Descricao();
    NaJanela<TUICadastroEventos>([dia, antes](TUICadastroEventos* e) {
        Controle<QLineEdit>(e, "EdtDescricao")->setText(QStringLiteral("AULA DE CAMPO"));
        EXPECT_EQ(dia->Descricao(), antes) << "the day changes only on a confirmed save";
        Clicar(e, "BtnSalvar");
    });
    TEvento* evento = dia;
    bool tiposAlterados = true;
    // The day's own event is not another event on that day: no overwrite question.
    ASSERT_TRUE(Logica().EditarEvento(nullptr, 0, *calendario, EnAcao::Alteracao, *m_tipos, evento, tiposAlterados));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(evento, dia);
    EXPECT_EQ(dia->Descricao(), QStringLiteral("AULA DE CAMPO"));
    EXPECT_EQ(dia->Acao(), EnAcao::Alteracao);
}

// A type added in the event dialog is a registration of its own: cancelling
// the event keeps it, in the database and in the list the calendar shows.
TEST_F(JanelasCalendarios, CancelarEventoMantemTipoIncluido)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    TEvento* dia = calendario->EventoNaData(TCalendario::ModoTodos, TData(2026, 3, 14));
    const int tipos = Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt();
    TipoNovoNoEventoCancelado();
    TEvento* evento = dia;
    bool tiposAlterados = false;
    EXPECT_FALSE(Logica().EditarEvento(nullptr, 0, *calendario, EnAcao::Inclusao, *m_tipos, evento, tiposAlterados));
    EXPECT_TRUE(tiposAlterados) << "the list the calendar shows gained a type";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS WHERE SIGLA = 'REU'")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), tipos + 1);
    EXPECT_EQ(m_tipos->Quantidade(), 7);
    EXPECT_EQ(m_tipos->Ultimo()->Descricao(), QStringLiteral("REUNIÃO"));
    EXPECT_FALSE(dia->IsDefinido());
}

// --- the event-type dialog

TEST_F(JanelasCalendarios, TipoDeEvento)
{
    TLGTiposEventos tipos;
    // An abbreviation another type has is refused, whatever the name.
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Controle<QComboBox>(t, "CboTipo")->setEditText(QStringLiteral("PLANEJAMENTO"));
        Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("FER"));
        Clicar(t, "BtnSalvar");
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->focusWidget(), Controle<QLineEdit>(t, "EdtSigla"));
        Clicar(t, "BtnCancelar");
    });
    EXPECT_FALSE(tipos.IncluirTipoEvento(*m_tipos));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Existe outro tipo de evento com a mesma sigla.")));

    // A type no calendar uses turns into a school day at once.
    TTipoEvento* recesso = Tipo(QStringLiteral("REC"));
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Escolher(t, "CboDiaLetivo", QStringLiteral("SIM"));
        Clicar(t, "BtnSalvar");
    });
    EXPECT_TRUE(tipos.AlterarTipoEvento(nullptr, *m_tipos, *recesso));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIALETIVO FROM TABTIPOSEVENTOS WHERE SIGLA = 'REC'")).toString(),
              QStringLiteral("SIM"));

    // A refused save leaves the typed values in the type; leaving by Esc
    // (not saving what was typed, when asked), as by Cancel, gives it its
    // own back.
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Controle<QComboBox>(t, "CboTipo")->setEditText(QStringLiteral("OUTRO NOME"));
        Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("FER"));
        Clicar(t, "BtnSalvar");
        EXPECT_TRUE(t->isVisible());
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(t, &esc);
    });
    EXPECT_FALSE(tipos.AlterarTipoEvento(nullptr, *m_tipos, *recesso));
    EXPECT_EQ(recesso->Sigla(), QStringLiteral("REC"));
    EXPECT_EQ(recesso->Descricao(), QStringLiteral("RECESSO ESCOLAR"));
}

// What is typed in "Tipo:" is what is saved: "AULA" is not completed into
// the standard "AULA NÃO PRESENCIAL", which the list under the field offers
// instead; Enter keeps the typed name.
TEST_F(JanelasCalendarios, TipoDigitadoEhOTipoSalvo)
{
    TLGTiposEventos tipos;
    QString digitado, aposEnter;
    QStringList oferecidos;
    NaJanela<TUICadastroTiposEventos>([&](TUICadastroTiposEventos* t) {
        Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("AUL"));
        auto* tipo = Controle<QComboBox>(t, "CboTipo");
        tipo->setFocus();
        QTest::keyClicks(tipo->lineEdit(), QStringLiteral("AULA"));
        digitado = tipo->currentText();
        QCompleter* completar = tipo->completer();
        // An inline completion has no list to show.
        const QAbstractItemView* lista = completar ? completar->popup() : nullptr;
        if (lista && lista->isVisible())
            for (int i = 0; i < completar->completionCount(); ++i) {
                completar->setCurrentRow(i);
                oferecidos << completar->currentCompletion();
            }
        QTest::keyClick(tipo->lineEdit(), Qt::Key_Return);
        aposEnter = tipo->currentText();
        if (t->isVisible())
            Clicar(t, "BtnSalvar");
    });
    EXPECT_TRUE(tipos.IncluirTipoEvento(*m_tipos));
    EXPECT_EQ(digitado, QStringLiteral("AULA"));
    EXPECT_EQ(aposEnter, QStringLiteral("AULA"));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("AULA NÃO PRESENCIAL"))) << oferecidos.join(" | ").toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TIPO FROM TABTIPOSEVENTOS WHERE SIGLA = 'AUL'")).toString(),
              QStringLiteral("AULA"));
}

// The list of names under "Tipo:" lies over "Sigla:": a click on "Sigla:"
// outside the list closes it and lands there, so what is typed next is the
// abbreviation, not more of the name.
TEST_F(JanelasCalendarios, CliqueForaDaListaDeTiposChegaASigla)
{
    TLGTiposEventos tipos;
    QString tipoDigitado, siglaDigitada;
    NaJanela<TUICadastroTiposEventos>([&](TUICadastroTiposEventos* t) {
        auto* tipo = Controle<QComboBox>(t, "CboTipo");
        auto* sigla = Controle<QLineEdit>(t, "EdtSigla");
        tipo->setFocus();
        QTest::keyClicks(tipo->lineEdit(), QStringLiteral("PLANEJAMENTO"));
        const QAbstractItemView* lista = tipo->completer() ? tipo->completer()->popup() : nullptr;
        ASSERT_TRUE(lista && lista->isVisible()) << "the names that begin with it are offered";
        // A point of "Sigla:" the list does not cover.
        QPoint ponto(4, sigla->height() - 3);
        while (ponto.y() > 0 && lista->geometry().contains(sigla->mapToGlobal(ponto)))
            --ponto.ry();
        ASSERT_GT(ponto.y(), 0) << "the list covers the whole field";
        // Through the window, as the screen sends it: the open list sees it first.
        QWindow* janela = t->window()->windowHandle();
        ASSERT_NE(janela, nullptr);
        QTest::mouseClick(janela, Qt::LeftButton, Qt::NoModifier, janela->mapFromGlobal(sigla->mapToGlobal(ponto)));
        QApplication::processEvents();
        EXPECT_FALSE(lista->isVisible()) << "the click closes the list";
        EXPECT_EQ(QApplication::focusWidget(), sigla) << "and lands where it was made";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("PL"));
        tipoDigitado = tipo->currentText();
        siglaDigitada = sigla->text();
        Clicar(t, "BtnSalvar");
        if (t->isVisible())
            Clicar(t, "BtnCancelar");
    });
    tipos.IncluirTipoEvento(*m_tipos);
    EXPECT_EQ(tipoDigitado, QStringLiteral("PLANEJAMENTO"));
    EXPECT_EQ(siglaDigitada, QStringLiteral("PL"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT TIPO FROM TABTIPOSEVENTOS WHERE SIGLA = 'PL'")).toString(),
              QStringLiteral("PLANEJAMENTO"));
}

// Enter in Qt's colour dialog takes the colour, as its OK does: it does not
// walk its fields.
TEST_F(JanelasCalendarios, EnterConfirmaODialogoDeCores)
{
    TGerenciadorFoco foco;
    TLGTiposEventos tipos;
    int resultado = -1;
    NaJanela<TUICadastroTiposEventos>([&](TUICadastroTiposEventos* t) {
        Controle<QComboBox>(t, "CboTipo")->setEditText(QStringLiteral("GREVE"));
        Controle<QLineEdit>(t, "EdtSigla")->setText(QStringLiteral("GRE"));
        ::Responder<QColorDialog>([&](QColorDialog* cores) {
            cores->show();
            QApplication::processEvents();
            QApplication::setActiveWindow(cores);
            QApplication::processEvents();
            cores->setCurrentColor(QColor(0, 128, 0));
            // Its "HTML:" field (the other edits are inside spin boxes).
            QLineEdit* campo = nullptr;
            for (QLineEdit* edit : cores->findChildren<QLineEdit*>())
                if (!campo && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                    campo = edit;
            if (!campo) {
                ADD_FAILURE() << "the colour dialog has no text field";
                return int(QDialog::Rejected);
            }
            campo->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), campo);
            QTest::keyClick(campo, Qt::Key_Return);
            resultado = cores->result();
            return resultado;
        });
        Clicar(t, "BtnSelecionarCor");
        Clicar(t, "BtnSalvar");
    });
    EXPECT_TRUE(tipos.IncluirTipoEvento(*m_tipos));
    EXPECT_EQ(resultado, int(QDialog::Accepted));
    ASSERT_EQ(m_tipos->Ultimo()->Sigla(), QStringLiteral("GRE"));
    EXPECT_EQ(Cores::ParaQColor(m_tipos->Ultimo()->Cor()), QColor(0, 128, 0));
}

TEST_F(JanelasCalendarios, TipoDiaLetivoQueZeraCalendarioERegraDoInicio)
{
    // A calendar whose only school days are of one type.
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetAnoLetivo(QStringLiteral("2026"));
    calendario->SetTitulo(QStringLiteral("SÓ DIAS LETIVOS"));
    calendario->SetInicio(TData(2026, 3, 2));
    calendario->SetTermino(TData(2026, 3, 31));
    calendario->SetMesAnoInicio(2026, 3);
    calendario->SetMesAnoTermino(2026, 3);
    calendario->SetTipoEventoInicio(Tipo(QStringLiteral("IPL")));
    calendario->AdicionarEvento(Intervalo(QStringLiteral("DL"), TData(2026, 3, 2), TData(2026, 3, 31)));
    calendario->Recalcular();
    ASSERT_TRUE(Logica().PersistirCalendario(EnAcao::Inclusao, *calendario, false));

    TLGTiposEventos tipos;
    Dialogos::LimparExibidos();
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Escolher(t, "CboDiaLetivo", QStringLiteral("NÃO"));
        Responder(Dialogos::BotaoSim);  // the calendars' totals will change
        Clicar(t, "BtnSalvar");
        EXPECT_TRUE(t->isVisible()) << "the dialog stays open";
        Clicar(t, "BtnCancelar");
    });
    EXPECT_FALSE(tipos.AlterarTipoEvento(nullptr, *m_tipos, *Tipo(QStringLiteral("DL"))));
    EXPECT_EQ(Mensagens().value(1), QStringLiteral("Não é possível alterar o tipo de evento selecionado para 'Dia letivo "
                                                   "igual a NÃO' , pois um os mais calendários ficarão com o total de "
                                                   "dias letivos igual a zero."));
    EXPECT_TRUE(Tipo(QStringLiteral("DL"))->IsDiaLetivo()) << "Cancel gives the type its values back";

    // The start type of a calendar cannot stop being a school day.
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Escolher(t, "CboDiaLetivo", QStringLiteral("NÃO"));
        Clicar(t, "BtnSalvar");
        Clicar(t, "BtnCancelar");
    });
    EXPECT_FALSE(tipos.AlterarTipoEvento(nullptr, *m_tipos, *Tipo(QStringLiteral("IPL"))));
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Não é possível salvar o tipo de evento selecionado como 'Dia letivo "
                                                 "igual a NÃO', pois existe um ou mais calendários que possuem eventos "
                                                 "'Início do ano letivo' vinculados."));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT DIALETIVO FROM TABTIPOSEVENTOS WHERE SIGLA = 'IPL'")).toString(),
              QStringLiteral("SIM"));
}

// A school-day type turned into another kind recounts the calendars that
// use it and recalculates their students' results with their codes.
TEST_F(JanelasCalendarios, MudancaDeDiaLetivoRecalculaCalendarios)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    calendario->AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 4, 21)));
    calendario->Recalcular();
    ASSERT_TRUE(Logica().PersistirCalendario(EnAcao::Inclusao, *calendario, false));
    m_resultados.Alunos = 2;
    TLGTiposEventos tipos;
    NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* t) {
        Escolher(t, "CboDiaLetivo", QStringLiteral("SIM"));
        Responder(Dialogos::BotaoSim);  // recalculate the results
        Clicar(t, "BtnSalvar");
    });
    EXPECT_TRUE(tipos.AlterarTipoEvento(nullptr, *m_tipos, *Tipo(QStringLiteral("FER"))));
    EXPECT_EQ(m_resultados.Contados, QList<int>{calendario->Codigo()});
    EXPECT_EQ(m_resultados.Recalculados, QList<int>{calendario->Codigo()});
    EXPECT_EQ(m_progresso.Legenda, QStringLiteral("Cálculo dos dados"));
    EXPECT_EQ(m_progresso.Maximo, 3);
    // 228 school days, less the holiday, which now counts again.
    EXPECT_EQ(Logica().TotalDiasLetivos(calendario->Codigo()), 228);
}

// The months grid shortened at either end over an event on the last day of
// the months it leaves out (31 January when the first month moves to
// February, 31 December when the last one moves to November) asks before
// that event goes: No empties the field and keeps the months and the event;
// Yes takes the new month.
TEST_F(JanelasCalendarios, MesesEncurtadosPerguntamPeloEventoNoUltimoDiaDeixado)
{
    const struct {
        const char* Campo;
        const char* Mes;
        int Linha;  // the event's month in the grid; its day is the 31st
        const char* Pergunta;
    } casos[] = {
        {"MskMesAnoInicio", "02/2025", 0,
         "Existe um ou mais eventos anteriores à data informada no campo Mês e ano de início do calendário. "
         "Deseja redefir o calendário e excluir os eventos?"},
        {"MskMesAnoTermino", "11/2025", 11,
         "Existe um ou mais eventos posteriores a data informada no campo Mês e ano de término do calendário. "
         "Deseja redefir o calendário e excluir os eventos?"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Campo);
        Dialogos::LimparExibidos();
        NaJanela<TUICadastroCalendarios>([&caso](TUICadastroCalendarios* j) {
            // 2025: both 31sts are weekdays.
            Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2025"));
            Controle<QLineEdit>(j, "EdtTitulo")->setText(QStringLiteral("CALENDÁRIO 2025"));
            Digitar(j, "MskMesAnoInicio", QStringLiteral("01/2025"));
            Digitar(j, "MskMesAnoTermino", QStringLiteral("12/2025"));
            Digitar(j, "MskInicio", QStringLiteral("03/02/2025"));
            Digitar(j, "MskTermino", QStringLiteral("28/11/2025"));
            NoEvento(QStringLiteral("FERIADO"));
            IrParaDia(j, caso.Linha, 31);
            Clicar(j, "BtnIncluirEvento");
            ASSERT_EQ(Grade(j)->rowCount(), 12);
            ASSERT_EQ(Grade(j)->item(caso.Linha, 31)->text(), QStringLiteral("FER"));

            Responder(Dialogos::BotaoNao);
            Digitar(j, caso.Campo, QString::fromLatin1(caso.Mes));
            EXPECT_TRUE(CampoData::Vazio(Controle<QLineEdit>(j, caso.Campo)->text()));
            EXPECT_EQ(Grade(j)->rowCount(), 12);
            EXPECT_EQ(Grade(j)->item(caso.Linha, 31)->text(), QStringLiteral("FER"));

            Responder(Dialogos::BotaoSim);
            Digitar(j, caso.Campo, QString::fromLatin1(caso.Mes));
            EXPECT_EQ(Grade(j)->rowCount(), 11);
            Clicar(j, "BtnCancelar");
        });
        EXPECT_FALSE(Logica().Editar(EnAcao::Inclusao, 0));
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
        Dialogos::LimparRespostas();
        EXPECT_EQ(Mensagens(), QStringList(2, QString::fromUtf8(caso.Pergunta)));
    }
}

// --- a new database

// A database just made from the schema holds no event type, as a new user
// finds it; the calendars are reached from their query window.
class CalendarioEmBancoNovo : public JanelasCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        Senha::SetIteracoes(1000);
        RegistroModulos::Limpar();
        RegistrarModulosCalendarios();
        Acesso::LogarAdministrador();
    }

    void TearDown() override
    {
        RegistroModulos::Limpar();
        TLGConfiguracoes::SetTiposEventos(nullptr);
        TLGCalendarios::Liberar();
        TLGControleAcesso::Destruir();
        TesteCalendarios::TearDown();
    }

    static TUIConsultaCalendarios* AbrirConsulta()
    {
        RegistroModulos::Hospede(EnModulos::ModuloCalendarios)->Abrir();
        QApplication::processEvents();
        return TLGCalendarios::Instancia() ? TLGCalendarios::Instancia()->JanelaConsulta() : nullptr;
    }

    // A type added through the calendar's "Incluir um tipo de evento".
    static void IncluirTipo(QWidget* j, const QString& nome, const QString& sigla, const QString& diaLetivo)
    {
        NaJanela<TUICadastroTiposEventos>([=](TUICadastroTiposEventos* t) {
            Controle<QComboBox>(t, "CboTipo")->setEditText(nome);
            Controle<QLineEdit>(t, "EdtSigla")->setText(sigla);
            Escolher(t, "CboDiaLetivo", diaLetivo);
            Clicar(t, "BtnSalvar");
        });
        Clicar(j, "BtnIncluirTipoEvento");
    }

    static QStringList Itens(const QComboBox* lista)
    {
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        return itens;
    }
};

// The period boxes list the types that exist: none on a new database, where
// the calendar says what is missing, then those the user adds. The typed
// 200 days, the days counted in the form, the save's question and the query
// grid's row then tell one number once the count is taken.
TEST_F(CalendarioEmBancoNovo, TiposDoUsuarioNasListasEUmaSoContagemDeDias)
{
    TUIConsultaCalendarios* consulta = AbrirConsulta();
    ASSERT_NE(consulta, nullptr);
    const char* listas[] = {"CboInicioPeriodo", "CboTerminoPeriodo", "CboConselhoClasse"};
    NaJanela<TUICadastroCalendarios>([this, &listas](TUICadastroCalendarios* j) {
        auto* aviso = Controle<QLabel>(j, "LblAvisoDiasLetivos");
        for (const char* lista : listas)
            EXPECT_EQ(Controle<QComboBox>(j, lista)->count(), 0) << lista;
        EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("Não há tipos de evento cadastrados"))) << aviso->text().toStdString();
        IncluirTipo(j, QStringLiteral("CONSELHO DE CLASSE"), QStringLiteral("CC"), QStringLiteral("NÃO"));
        EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("Nenhum tipo de evento é dia letivo"))) << aviso->text().toStdString();
        IncluirTipo(j, QStringLiteral("DIA LETIVO"), QStringLiteral("DL"), QStringLiteral("SIM"));
        IncluirTipo(j, QStringLiteral("INÍCIO DO PERÍODO LETIVO"), QStringLiteral("IPL"), QStringLiteral("SIM"));
        IncluirTipo(j, QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), QStringLiteral("TPL"), QStringLiteral("SIM"));
        EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("Nenhum dia letivo no calendário"))) << aviso->text().toStdString();
        const QStringList criados{QStringLiteral("CONSELHO DE CLASSE"), QStringLiteral("DIA LETIVO"),
                                  QStringLiteral("INÍCIO DO PERÍODO LETIVO"), QStringLiteral("TÉRMINO DO PERÍODO LETIVO")};
        for (const char* lista : listas)
            EXPECT_EQ(Itens(Controle<QComboBox>(j, lista)), criados) << lista;

        // 200 typed; the school days of the year marked, its first day
        // starting the period and its last one ending it.
        PreencherAno(j);
        NoEvento(QStringLiteral("DIA LETIVO"), QStringLiteral("02/02/2026"), QStringLiteral("18/12/2026"));
        IrParaDia(j, 0, 2);
        Clicar(j, "BtnIncluirEvento");
        NoEvento(QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
        Clicar(j, "BtnAlterarEvento");
        NoEvento(QStringLiteral("TÉRMINO DO PERÍODO LETIVO"));
        IrParaDia(j, 10, 18);
        Clicar(j, "BtnAlterarEvento");
        EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("230"));
        EXPECT_FALSE(aviso->isVisible());
        Responder(Dialogos::BotaoSim);  // take the counted total
        Clicar(j, "BtnSalvar");
    });
    consulta->Acao("ActIncluir")->trigger();
    // The field's name and the two counts apart.
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("A quantidade de total de dias letivos informada no campo 'Total "
                                                      "de dias letivos' (200) é diferente da quantidade contabilizada "
                                                      "no calendário (230). Deseja atualizar a quantidade de total de "
                                                      "dias letivos do calendário?")));
    TGradeConsulta* grade = consulta->Grade();
    const int dias = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Dias"));
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return grade->Modelo()->rowCount() == 1; }));
    EXPECT_EQ(grade->Modelo()->data(grade->Modelo()->index(0, dias)).toInt(), 230);

    // Opened again, the form shows the same number in both places.
    grade->setCurrentIndex(grade->Modelo()->index(0, 0));
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* j) {
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtDias")->text(), QStringLiteral("230"));
        EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("230"));
        EXPECT_EQ(Controle<QComboBox>(j, "CboInicioPeriodo")->currentText(), QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
        Clicar(j, "BtnCancelar");
    });
    consulta->Acao("ActAlterar")->trigger();
}

// Event types are registrations of their own: the five made with the
// calendar's "+" and one made with the event dialog's stay, each with its
// log line, when the event and then the calendar are cancelled, and another
// workstation sees each as soon as it is saved; the calendar's lists show
// the one the cancelled event dialog made.
TEST_F(CalendarioEmBancoNovo, TiposIncluidosPeloMaisFicamComOCalendarioCancelado)
{
    TUIConsultaCalendarios* consulta = AbrirConsulta();
    ASSERT_NE(consulta, nullptr);
    const int desde = UltimoCodigoLog();
    NaJanela<TUICadastroCalendarios>([this](TUICadastroCalendarios* j) {
        const struct {
            const char* Nome;
            const char* Sigla;
            const char* DiaLetivo;
        } tipos[] = {{"CONSELHO DE CLASSE", "CC", "NÃO"},
                     {"DIA LETIVO", "DL", "SIM"},
                     {"INÍCIO DO PERÍODO LETIVO", "IPL", "SIM"},
                     {"TÉRMINO DO PERÍODO LETIVO", "TPL", "SIM"},
                     {"FERIADO", "FER", "NÃO"}};
        int incluidos = 0;
        for (const auto& tipo : tipos) {
            IncluirTipo(j, QString::fromUtf8(tipo.Nome), QString::fromUtf8(tipo.Sigla), QString::fromUtf8(tipo.DiaLetivo));
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), ++incluidos)
                << tipo.Nome;
        }
        PreencherAno(j);
        IrParaDia(j, 1, 3);
        TipoNovoNoEventoCancelado();
        Clicar(j, "BtnIncluirEvento");
        for (const char* lista : {"CboInicioPeriodo", "CboTerminoPeriodo", "CboConselhoClasse"})
            EXPECT_GE(Controle<QComboBox>(j, lista)->findText(QStringLiteral("REUNIÃO")), 0) << lista;
        Clicar(j, "BtnCancelar");
    });
    consulta->Acao("ActIncluir")->trigger();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA, ',') FROM (SELECT SIGLA FROM TABTIPOSEVENTOS ORDER BY "
                                        "CODIGO)"))
                  .toString(),
              QStringLiteral("CC,DL,IPL,TPL,FER,REU"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS")).toInt(), 0) << "the calendar was cancelled";
    const QStringList linhas = LinhasLog(desde);
    EXPECT_EQ(linhas.size(), 6) << linhas.join(QStringLiteral(" | ")).toStdString();
    for (const QString& linha : linhas)
        EXPECT_TRUE(linha.startsWith(QStringLiteral("INCLUSÃO DO REGISTRO"))) << linha.toStdString();
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

}  // namespace
