/*
 * Drives the program's real windows through a run of test steps and judges each step as it ends. A
 * window or dialog is answered in advance: its handler is queued first, and the click or action
 * that opens it follows. ExecutarPassos runs the steps in order, counts failures around each,
 * closes document windows left open and empties the answer queue and the message log before the
 * next one starts. Failures inside ConferirSemParar are counted apart, so they fail the test but
 * let the later steps run. Printed pages go through UsarDocumento, which scrolls, saves and closes
 * their window.
 */
#include "SuporteAnoLetivo.h"

#include "ClsAbrirDocumento.h"
#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "DialogosTeste.h"
#include "NxqGradeConsulta.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroEventos.h"
#include "UntUICadastroTurmas.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWindow>

#include <utility>


void Marcar(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    // Only top-level rows are looked at, and column 1 must equal the text exactly. The first match
    // ends the search.
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->text(1) == texto) {
            arvore->setCurrentItem(arvore->topLevelItem(i));
            arvore->topLevelItem(i)->setCheckState(0, Qt::Checked);
            return;
        }
    ADD_FAILURE() << lista << " has no row " << texto.toStdString();
}

void DigitarData(QWidget* janela, const char* campo, const QString& texto)
{
    auto* edicao = Controle<QLineEdit>(janela, campo);
    edicao->setText(texto);
    // setText() does not emit editingFinished, so without this line the checks tied to leaving the
    // field would not run.
    emit edicao->editingFinished();
}

void Evento(QWidget* calendario, int mes, int dia, const QString& tipo, const char* botao, const QString& inicio,
            const QString& fim)
{
    // Queued here and run only when the click at the end opens the window, so the arguments are
    // captured by value.
    NaJanela<TUICadastroEventos>([=](TUICadastroEventos* e) {
        Escolher(e, "CboTipo", tipo);
        // Without a start date both date fields keep what the window opened with, and `fim` is
        // ignored.
        if (!inicio.isEmpty()) {
            Controle<QRadioButton>(e, "RbtIntervaloDatas")->setChecked(true);
            Controle<QLineEdit>(e, "MskDataInicial")->setText(inicio);
            Controle<QLineEdit>(e, "MskDataFinal")->setText(fim);
        }
        Clicar(e, "BtnSalvar");
    });
    // The indexes reach the grid unshifted, counted from 0 without the headers: mes 3 and dia 10
    // mean its fourth row and eleventh column.
    Controle<QTableWidget>(calendario, "SgrdCalendario")->setCurrentCell(mes, dia);
    Clicar(calendario, botao);
}

void DigitarNaGrade(QTableWidget* grade, int linha, int coluna, const QString& texto, Qt::Key saida)
{
    const auto editorAberto = [grade]() -> QWidget* {
        return grade->indexWidget(grade->currentIndex());
    };
    grade->setFocus();
    grade->setCurrentCell(linha, coluna);
    if (!editorAberto())
        QTest::keyClick(grade, Qt::Key_F2);
    QWidget* editor = editorAberto();
    if (!editor) {
        ADD_FAILURE() << grade->objectName().toStdString() << ": F2 opens no editor in cell " << linha << ","
                      << coluna;
        return;
    }
    // A concept is typed into the line of its list.
    auto* combo = qobject_cast<QComboBox*>(editor);
    QWidget* linhaTexto = combo ? combo->lineEdit() : editor;
    if (!linhaTexto) {
        ADD_FAILURE() << "the editor of cell " << linha << "," << coluna << " takes no text";
        return;
    }
    QTest::keyClick(linhaTexto, Qt::Key_A, Qt::ControlModifier);
    Teclar(linhaTexto, texto);
    QTest::keyClick(editor, saida);
    // Qt's own delegate commits a cell left with Enter through a queued call, so the item may hold
    // the old text until the pending events have run.
    QApplication::processEvents();
    const QTableWidgetItem* item = grade->item(linha, coluna);
    EXPECT_EQ(item ? item->text() : QString(), texto)
        << grade->objectName().toStdString() << " cell " << linha << "," << coluna << " after typing; messages: "
        << Mensagens().join(" | ").toStdString();
}

void EscolherArquivoNoDialogo(const QString& arquivo)
{
    Responder<QFileDialog>([arquivo](QFileDialog* dialogo) {
        dialogo->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

namespace {

// Every dialog the run answers is shown as the program shows it: modal (the
// seam runs it with exec()), so a window it holds takes no input.
class TDialogosModais : public QObject {
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Installed on the application, the filter sees a Show event before the dialog does. Only
        // a top-level dialog still non-modal is changed, so one shown as window modal keeps its
        // modality.
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QDialog*>(objeto);
                dialogo && dialogo->isWindow() && dialogo->windowModality() == Qt::NonModal)
                dialogo->setWindowModality(Qt::ApplicationModal);
        return false;
    }
};

QList<TUIVisualizadorDocumento*> JanelasDocumento()
{
    QList<TUIVisualizadorDocumento*> janelas;
    // topLevelWidgets() lists hidden windows too, so the visibility test keeps out one that was
    // closed but not yet deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<TUIVisualizadorDocumento*>(w); janela && janela->isVisible())
            janelas << janela;
    return janelas;
}

// A click on the window's button as the window system delivers it.
void ClicarPelaTela(QWidget* janela, const char* botao)
{
    auto* b = Controle<QAbstractButton>(janela, botao);
    // The click is sent to the native window, so a modal dialog blocks it as it would a user's,
    // and the point must be in window coordinates. A button of 80 by 24 placed at (10, 300) has
    // its centre at (39, 11), which maps to (49, 311).
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, b->mapTo(janela, b->rect().center()));
    QApplication::processEvents();
}

}  // namespace

void AnoLetivo::SetUp()
{
    InicioComDocumentos::SetUp();
    // Each URL is recorded and refused with false; UsarDocumento relies on the program's own
    // window appearing instead.
    AbridorDocumentos::Definir([this](const QUrl& url) {
        m_abertos << url;
        return false;
    });
    m_modal = std::make_unique<TDialogosModais>();
    QApplication::instance()->installEventFilter(m_modal.get());
    m_soRespondidas = std::make_unique<TSoCaixasRespondidas>();
}

void AnoLetivo::TearDown()
{
    m_soRespondidas.reset();
    QApplication::instance()->removeEventFilter(m_modal.get());
    for (TUIVisualizadorDocumento* janela : JanelasDocumento())
        janela->close();
    InicioComDocumentos::TearDown();
}

QString AnoLetivo::UsarDocumento(QWidget* abridor)
{
    QString texto;
    // A missing control ends the use of the window early, and then the text returned is empty.
    ConferirSemParar([&] { texto = UsarJanelaDocumento(abridor); });
    return texto;
}

QString AnoLetivo::UsarJanelaDocumento(QWidget* abridor)
{
    BancoTeste::EsperarAte([] { return !JanelasDocumento().isEmpty(); }, 2000);
    const QList<TUIVisualizadorDocumento*> abertas = JanelasDocumento();
    if (abertas.size() != 1) {
        ADD_FAILURE() << abertas.size() << " document windows open, one expected; messages: "
                      << Mensagens().join(" | ").toStdString();
        for (TUIVisualizadorDocumento* janela : abertas)
            janela->close();
        return QString();
    }
    // Only boxes shown from here on are judged at the end, and earlier ones stay for the caller's
    // own check: with 2 shown before, mid(2) gives the third onwards.
    const int mensagens = int(Mensagens().size());
    // The window may be deleted once it closes; the QPointer then turns null instead of dangling,
    // and the tests after the click on BtnSalvarPdf rely on that.
    QPointer<TUIVisualizadorDocumento> janela = abertas.first();
    const QString titulo = janela->windowTitle();
    SCOPED_TRACE(titulo.toStdString());
    auto* pagina = Controle<QTextBrowser>(janela, "TxtDocumento");
    const QString texto = pagina->toPlainText().simplified();
    // Smaller than its page, as a user may leave it: the page scrolls.
    QScrollBar* barra = pagina->verticalScrollBar();
    // The first size is applied in every case, then the window shrinks by 40 until the page has
    // something to scroll: 360, 320, and so on down to 120 at the latest. Events are processed
    // each time so the layout updates the bar's range before it is read.
    for (int altura = 360; altura >= 120 && (altura == 360 || barra->maximum() == 0); altura -= 40) {
        janela->resize(640, altura);
        QApplication::processEvents();
    }
    EXPECT_GT(barra->maximum(), 0) << "the page fits the window: nothing to scroll";
    QWindow* tela = janela->windowHandle();
    // The click gives the page the keyboard focus, which the keys sent to the window below need in
    // order to reach it.
    QTest::mouseClick(tela, Qt::LeftButton, {}, pagina->viewport()->mapTo(janela, QPoint(20, 20)));
    QTest::keyClick(tela, Qt::Key_PageDown);
    EXPECT_GT(barra->value(), 0) << "Page Down did not scroll the page";
    QTest::keyClick(tela, Qt::Key_End);
    EXPECT_EQ(barra->value(), barra->maximum()) << "End did not reach the page's end";

    // A new number for each document keeps an earlier file from passing the check of this one.
    const QString pdf =
        QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("documento%1.pdf").arg(++m_pdfs));
    Responder<QFileDialog>([pdf](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->objectName(), QStringLiteral("DlgSalvarPdf"));
        dialogo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    ClicarPelaTela(janela, "BtnSalvarPdf");
    // An answer left in the queue would be taken by the next file dialog of some later step, so it
    // is dropped here.
    if (Dialogos::RespostasPendentes() > 0) {
        ADD_FAILURE() << "\"Salvar como PDF\" took no click";
        Dialogos::LimparRespostas();
    }
    QFile arquivo(pdf);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly) && arquivo.read(4) == "%PDF") << pdf.toStdString();

    if (janela)
        ClicarPelaTela(janela, "BtnFechar");
    BancoTeste::EsperarAte([&janela] { return !janela || !janela->isVisible(); }, 1000);
    if (janela && janela->isVisible()) {
        ADD_FAILURE() << "\"Fechar\" did not close the document window";
        janela->close();
    }
    if (abridor)
        EXPECT_TRUE(abridor->isVisible()) << "the document's opener was closed with it";
    EXPECT_EQ(Mensagens().mid(mensagens), QStringList());
    return texto;
}

namespace {
int Falhas()
{
    // gtest records a part for each failed assertion and none for an EXPECT that passes, so the
    // count grows with failures. An explicit SUCCEED() would record one as well. It needs a
    // running test, since current_test_info() is null outside one.
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}
}  // namespace

void AnoLetivo::ConferirSemParar(const std::function<void()>& conferencia)
{
    const int antes = Falhas();
    try {
        conferencia();
    } catch (const TControleAusente&) {
        // Already recorded with the control's name.
    }
    // Added, not assigned, because a step may call this several times: with 3 failures before and
    // 5 after, 2 join the count.
    m_falhasSemParar += Falhas() - antes;
}

bool AnoLetivo::FalhouNoPasso() const
{
    // Of the failures since the step began, those beyond the tolerated ones stop the run. Begun at
    // 3 and now at 6 with 2 tolerated, 3 is greater than 2 and the step failed; at 5 it has not.
    return Falhas() - m_falhasAntesDoPasso > m_falhasSemParar;
}

void AnoLetivo::ExecutarPassos(const QList<QPair<const char*, TPasso>>& passos)
{
    const char* falhou = nullptr;
    for (const auto& [nome, passo] : passos) {
        if (falhou) {
            ADD_FAILURE() << "step \"" << nome << "\" not run: step \"" << falhou << "\" failed";
            continue;
        }
        SCOPED_TRACE(nome);
        m_falhasAntesDoPasso = Falhas();
        m_falhasSemParar = 0;
        try {
            (this->*passo)();
        } catch (const TControleAusente&) {
            // Already recorded with the control's name.
        }
        // Every document the step opened was used and closed by it.
        for (TUIVisualizadorDocumento* janela : JanelasDocumento()) {
            ADD_FAILURE() << "step \"" << nome << "\" left the document window \""
                          << janela->windowTitle().toStdString() << "\" open";
            janela->close();
        }
        // Every answer the step queued was taken by the box or dialog it was
        // for, and every box it was shown was read by one of its checks (one
        // it did not expect has failed it already, as it came).
        if (Dialogos::RespostasPendentes() > 0) {
            ADD_FAILURE() << "step \"" << nome << "\" queued " << Dialogos::RespostasPendentes()
                          << " answer(s) for boxes or dialogs that never came; shown: "
                          << Textos().join(" | ").toStdString();
            Dialogos::LimparRespostas();
        }
        if (const QStringList naoLidas = Mensagens(); !naoLidas.isEmpty())
            ADD_FAILURE() << "step \"" << nome << "\" left boxes no check read: "
                          << naoLidas.join(" | ").toStdString();
        Dialogos::LimparExibidos();
        // Asked after the three clean-up checks, so a window left open, an answer never taken or a
        // box never read stops the run as well.
        if (FalhouNoPasso())
            falhou = nome;
        else if (m_falhasSemParar > 0)
            std::printf("[ ano letivo ] %s: %d checks failed\n", nome, m_falhasSemParar);
        else
            std::printf("[ ano letivo ] %s\n", nome);
    }
}

TUIPrincipal* AnoLetivo::Principal() const
{
    return TLGPrincipal::Instancia() ? TLGPrincipal::Instancia()->JanelaPrincipal() : nullptr;
}

QWidget* AnoLetivo::AbrirConsulta(const char* acao, const char* janela)
{
    TUIPrincipal* principal = Principal();
    if (!principal) {
        ADD_FAILURE() << "no main window to run " << acao;
        return nullptr;
    }
    Controle<QAction>(principal, acao)->trigger();
    // The program is back in its event loop after a menu action: the windows
    // the dispatcher closed for this one are gone before the next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList abertas;
    BancoTeste::EsperarAte([&] { return !principal->Area()->subWindowList().isEmpty(); }, 2000);
    for (QMdiSubWindow* moldura : principal->Area()->subWindowList()) {
        // A query window is named after its module ("TUIConsultaCalendários
        // escolares"): its class names it as well.
        QWidget* w = moldura->widget();
        if (w && (w->objectName() == QLatin1String(janela) || QLatin1String(w->metaObject()->className()) == janela))
            return w;
        if (moldura->widget())
            abertas << moldura->widget()->objectName();
    }
    ADD_FAILURE() << acao << " did not open " << janela << "; open: " << abertas.join(", ").toStdString()
                  << "; messages: " << Mensagens().join(" | ").toStdString();
    return nullptr;
}

namespace {
TGradeConsulta* GradeDe(QWidget* consulta)
{
    auto* grade = consulta ? consulta->findChild<TGradeConsulta*>() : nullptr;
    if (!grade) {
        ADD_FAILURE() << "no grid in " << (consulta ? consulta->objectName().toStdString() : "no window");
        // Throwing spares callers a null test; ConferirSemParar and ExecutarPassos catch it, with
        // the failure already recorded.
        throw TControleAusente{"TGradeConsulta"};
    }
    return grade;
}
}  // namespace

bool AnoLetivo::Selecionar(QWidget* consulta, const char* campo, const QVariant& valor, const char* outroCampo,
                           const QString& outroValor)
{
    TGradeConsulta* dbg = GradeDe(consulta);
    TConjuntoDados* dados = dbg->Dados();
    // The search is repeated until it succeeds or the wait runs out, since the grid may have no
    // dataset yet and rows may arrive late.
    const bool achou = BancoTeste::EsperarAte([&] {
        if (!dados)
            dados = dbg->Dados();
        if (!dados)
            return false;
        dados->BuscarTodos();
        // The first field is compared as stored, the second as trimmed text, so a padded "2026  "
        // matches "2026" only as the second.
        for (int i = 0; i < dados->rowCount(); ++i)
            if (dados->Valor(i, QString::fromLatin1(campo)) == valor &&
                (!outroCampo || dados->Valor(i, QString::fromLatin1(outroCampo)).toString().trimmed() == outroValor)) {
                // The dataset's row number is used as the row of the grid's model, so both must
                // list the rows in the same order.
                dbg->setCurrentIndex(dbg->Modelo()->index(i, 0));
                dbg->selectRow(i);
                return true;
            }
        return false;
    });
    if (!achou)
        ADD_FAILURE() << consulta->objectName().toStdString() << " has no row whose " << campo << " is "
                      << valor.toString().toStdString()
                      << (outroCampo ? " and whose " + std::string(outroCampo) + " is " + outroValor.toStdString()
                                     : std::string())
                      << "; it shows " << Valores(consulta, campo).join(", ").toStdString();
    return achou;
}

void AnoLetivo::AssinarAta(QWidget* ata)
{
    Controle<QTabWidget>(ata, "PgcAtas")->setCurrentWidget(Controle<QWidget>(ata, "TabResponsaveis"));
    for (const auto& [combo, texto] : {std::pair{"CboResponsavelAta", "MARIA SECRETÁRIA"},
                                       std::pair{"CboCargoAta", "SECRETÁRIA ESCOLAR"},
                                       std::pair{"CboResponsavelEscola", "CARLOS MENDES"},
                                       std::pair{"CboCargoEscola", "DIRETOR"}})
        Controle<QComboBox>(ata, combo)->setEditText(QString::fromUtf8(texto));
}

QString AnoLetivo::ImprimirHistorico(const QString& aluno)
{
    QWidget* historicos = AbrirConsulta("ActHistoricos", "TUIConsultaHistoricos");
    if (!historicos || !Selecionar(historicos, "NOMEALUNO", aluno))
        return QString();
    return ImprimirPelaJanela<TUICadastroHistoricos>(historicos);
}

QString AnoLetivo::ImprimirAta(const QString& turma, const QString& ano)
{
    QWidget* atas = AbrirConsulta("ActAtas", "TUIConsultaAtas");
    if (!atas || !Selecionar(atas, "NOMETURMA", turma, "ANOLETIVO", ano))
        return QString();
    // Who signs them, asked before they are printed.
    NaJanela<TUICadastroAtas>([](TUICadastroAtas* ata) {
        AssinarAta(ata);
        Clicar(ata, "BtnSalvar");
    });
    Controle<QAction>(atas, "ActAlterar")->trigger();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // Selected again because the save may have moved or reloaded the grid's current row, and the
    // print acts on that row.
    if (!Selecionar(atas, "NOMETURMA", turma, "ANOLETIVO", ano))
        return QString();
    Controle<QAction>(atas, "ActImprimirAtaIndividual")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    return UsarDocumento(atas);
}

QStringList AnoLetivo::Valores(QWidget* consulta, const char* campo)
{
    QStringList valores;
    TConjuntoDados* dados = GradeDe(consulta)->Dados();
    if (!dados)
        return valores;
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        valores << dados->Valor(i, QString::fromLatin1(campo)).toString();
    return valores;
}

QVariant AnoLetivo::Banco(const QString& sql) const
{
    return BancoTeste::ValorConfirmado(m_banco, sql);
}

QStringList AnoLetivo::MensagensNovas()
{
    const QStringList textos = Mensagens();
    // A box read through here no longer counts as unread when ExecutarPassos ends the step.
    Dialogos::LimparExibidos();
    return textos;
}
