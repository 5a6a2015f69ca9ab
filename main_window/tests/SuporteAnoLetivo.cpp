#include "SuporteAnoLetivo.h"

#include "ClsAbrirDocumento.h"
#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "DialogosTeste.h"
#include "NxqGradeConsulta.h"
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
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QWindow>
#include <QXmlStreamReader>

#include <cmath>

bool EscolherLinha(QTableView* grade, const QString& texto)
{
    QAbstractItemModel* modelo = grade->model();
    for (int i = 0; modelo && i < modelo->rowCount(); ++i)
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->index(i, c).data().toString() == texto) {
                grade->setCurrentIndex(modelo->index(i, c));
                return true;
            }
    QStringList linhas;
    for (int i = 0; modelo && i < modelo->rowCount(); ++i) {
        QStringList celulas;
        for (int c = 0; c < modelo->columnCount(); ++c)
            celulas << modelo->index(i, c).data().toString();
        linhas << celulas.join(" / ");
    }
    ADD_FAILURE() << grade->objectName().toStdString() << " has no row showing " << texto.toStdString()
                  << "; it shows " << linhas.join(" | ").toStdString();
    return false;
}

void Marcar(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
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
    emit edicao->editingFinished();
}

void Evento(QWidget* calendario, int mes, int dia, const QString& tipo, const char* botao, const QString& inicio,
            const QString& fim)
{
    NaJanela<TUICadastroEventos>([=](TUICadastroEventos* e) {
        Escolher(e, "CboTipo", tipo);
        if (!inicio.isEmpty()) {
            Controle<QRadioButton>(e, "RbtIntervaloDatas")->setChecked(true);
            Controle<QLineEdit>(e, "MskDataInicial")->setText(inicio);
            Controle<QLineEdit>(e, "MskDataFinal")->setText(fim);
        }
        Clicar(e, "BtnSalvar");
    });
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
    QApplication::processEvents();
    const QTableWidgetItem* item = grade->item(linha, coluna);
    EXPECT_EQ(item ? item->text() : QString(), texto)
        << grade->objectName().toStdString() << " cell " << linha << "," << coluna << " after typing; messages: "
        << Mensagens().join(" | ").toStdString();
}

const QList<TNotaDigitada>& NotasDigitadas()
{
    const QString ana = QStringLiteral("ANA BEATRIZ SOUZA");
    const QString bruno = QStringLiteral("BRUNO COSTA LIMA");
    const QString carla = QStringLiteral("CARLA DIAS MOURA");
    const QString quintoA = QStringLiteral("5º ANO A");
    const QString quintoB = QStringLiteral("5º ANO B");
    const QString sextoA = QStringLiteral("6º ANO A");
    const QString portugues = QStringLiteral("LÍNGUA PORTUGUESA");
    const QString matematica = QStringLiteral("MATEMÁTICA");
    // Each value different, so a grade read from the wrong period,
    // discipline, student or year shows. Ana passes, Carla fails, Bruno
    // leaves the fifth year B after the first semester.
    static const QList<TNotaDigitada> notas = {
        {2026, ana, quintoA, portugues, 1, QStringLiteral("8,0"), 2},
        {2026, ana, quintoA, matematica, 1, QStringLiteral("7,5"), 1},
        {2026, ana, quintoA, portugues, 2, QStringLiteral("9,0"), 3},
        {2026, ana, quintoA, matematica, 2, QStringLiteral("6,5"), 2},
        {2026, carla, quintoA, portugues, 1, QStringLiteral("4,0"), 10},
        {2026, carla, quintoA, matematica, 1, QStringLiteral("3,5"), 7},
        {2026, carla, quintoA, portugues, 2, QStringLiteral("5,0"), 6},
        {2026, carla, quintoA, matematica, 2, QStringLiteral("4,5"), 8},
        {2026, bruno, quintoB, portugues, 1, QStringLiteral("7,0"), 3},
        {2026, bruno, quintoB, matematica, 1, QStringLiteral("6,0"), 5},
        // Ana's sixth year, evaluated by concept: each period's concept, and
        // the concept of the year.
        {2027, ana, sextoA, portugues, 1, QStringLiteral("A"), 1},
        {2027, ana, sextoA, matematica, 1, QStringLiteral("B"), 0},
        {2027, ana, sextoA, portugues, 2, QStringLiteral("B"), 2},
        {2027, ana, sextoA, matematica, 2, QStringLiteral("A"), 3},
        {2027, ana, sextoA, portugues, 0, QStringLiteral("A"), 0},
        {2027, ana, sextoA, matematica, 0, QStringLiteral("B"), 0},
    };
    return notas;
}

TResultadoDigitado ResultadoDigitado(const QString& aluno, const QString& turma, const QString& disciplina, int ano)
{
    TResultadoDigitado resultado;
    double soma = 0;
    int periodos = 0;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Aluno == aluno && n.Turma == turma && n.Disciplina == disciplina) {
            if (n.Periodo == 0) {
                resultado.Media = n.Nota;
                continue;
            }
            soma += QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(n.Nota);
            resultado.Faltas += n.Faltas;
            ++periodos;
        }
    // The course's formula: the average of its two semesters.
    if (periodos == 2 && resultado.Media.isEmpty())
        resultado.Media = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(soma / 2, 'f', 1);
    return resultado;
}

namespace {
bool LerNumero(QString texto, double& valor)
{
    bool ok = false;
    valor = texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}
}  // namespace

bool MesmaNota(const QString& gravada, const QString& esperada)
{
    double g = 0;
    double e = 0;
    if (LerNumero(esperada, e))
        return LerNumero(gravada, g) && std::abs(g - e) < 0.0005;
    return gravada.trimmed() == esperada.trimmed();
}

QString TextoDaPagina(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString Trecho(const QString& texto, const QString& inicio, const QStringList& fins)
{
    const int i = texto.indexOf(inicio);
    if (i < 0)
        return QString();
    const int comeco = i + int(inicio.size());
    int fim = int(texto.size());
    for (const QString& f : fins)
        if (const int j = texto.indexOf(f, comeco); j >= 0 && j < fim)
            fim = j;
    return texto.mid(comeco, fim - comeco);
}

bool MostraNota(const QString& texto, const QString& nota)
{
    double esperado = 0;
    if (!LerNumero(nota, esperado))
        return texto.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(nota))));
    // A grade is shown with its decimals, a count without.
    const bool decimal = nota.contains(QLatin1Char(','));
    static const QRegularExpression numero(QStringLiteral("\\d+(,\\d+)?"));
    for (const QRegularExpressionMatch& m : numero.globalMatch(texto)) {
        double lido = 0;
        if (m.captured(1).isEmpty() != decimal && LerNumero(m.captured(0), lido) && std::abs(lido - esperado) < 0.0005)
            return true;
    }
    return false;
}

const TNoXml& TNoXml::Filho(const QString& nome) const
{
    static const TNoXml vazio;
    for (const TNoXml& filho : Filhos)
        if (filho.Nome == nome)
            return filho;
    return vazio;
}

QList<TNoXml> TNoXml::Todos(const QString& nome) const
{
    QList<TNoXml> nos;
    for (const TNoXml& filho : Filhos)
        if (filho.Nome == nome)
            nos << filho;
    return nos;
}

TNoXml LerXml(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << arquivo.toStdString();
        return {};
    }
    QXmlStreamReader leitor(&entrada);
    QList<TNoXml> pilha{TNoXml{}};
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement: {
            TNoXml no;
            no.Nome = leitor.name().toString();
            for (const QXmlStreamAttribute& a : leitor.attributes())
                no.Atributos.insert(a.name().toString(), a.value().toString());
            pilha << no;
            break;
        }
        case QXmlStreamReader::Characters:
            pilha.last().Texto += leitor.text().toString();
            break;
        case QXmlStreamReader::EndElement: {
            TNoXml no = pilha.takeLast();
            no.Texto = no.Texto.trimmed();
            pilha.last().Filhos << no;
            break;
        }
        default:
            break;
        }
    }
    if (leitor.hasError() || pilha.size() != 1 || pilha.first().Filhos.size() != 1) {
        ADD_FAILURE() << arquivo.toStdString() << " is not well formed: " << leitor.errorString().toStdString();
        return {};
    }
    return pilha.first().Filhos.first();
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
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<TUIVisualizadorDocumento*>(w); janela && janela->isVisible())
            janelas << janela;
    return janelas;
}

// A click on the window's button as the window system delivers it.
void ClicarPelaTela(QWidget* janela, const char* botao)
{
    auto* b = Controle<QAbstractButton>(janela, botao);
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, b->mapTo(janela, b->rect().center()));
    QApplication::processEvents();
}

}  // namespace

void AnoLetivo::SetUp()
{
    InicioComDocumentos::SetUp();
    AbridorDocumentos::Definir([this](const QUrl& url) {
        m_abertos << url;
        return false;
    });
    m_modal = std::make_unique<TDialogosModais>();
    QApplication::instance()->installEventFilter(m_modal.get());
}

void AnoLetivo::TearDown()
{
    QApplication::instance()->removeEventFilter(m_modal.get());
    for (TUIVisualizadorDocumento* janela : JanelasDocumento())
        janela->close();
    InicioComDocumentos::TearDown();
}

QString AnoLetivo::UsarDocumento(QWidget* abridor)
{
    QString texto;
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
    const int mensagens = int(Mensagens().size());
    QPointer<TUIVisualizadorDocumento> janela = abertas.first();
    const QString titulo = janela->windowTitle();
    SCOPED_TRACE(titulo.toStdString());
    auto* pagina = Controle<QTextBrowser>(janela, "TxtDocumento");
    const QString texto = pagina->toPlainText().simplified();
    // Smaller than its page, as a user may leave it: the page scrolls.
    QScrollBar* barra = pagina->verticalScrollBar();
    for (int altura = 360; altura >= 120 && (altura == 360 || barra->maximum() == 0); altura -= 40) {
        janela->resize(640, altura);
        QApplication::processEvents();
    }
    EXPECT_GT(barra->maximum(), 0) << "the page fits the window: nothing to scroll";
    QWindow* tela = janela->windowHandle();
    QTest::mouseClick(tela, Qt::LeftButton, {}, pagina->viewport()->mapTo(janela, QPoint(20, 20)));
    QTest::keyClick(tela, Qt::Key_PageDown);
    EXPECT_GT(barra->value(), 0) << "Page Down did not scroll the page";
    QTest::keyClick(tela, Qt::Key_End);
    EXPECT_EQ(barra->value(), barra->maximum()) << "End did not reach the page's end";

    const QString pdf =
        QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("documento%1.pdf").arg(++m_pdfs));
    Responder<QFileDialog>([pdf](QFileDialog* dialogo) {
        EXPECT_EQ(dialogo->objectName(), QStringLiteral("DlgSalvarPdf"));
        dialogo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    ClicarPelaTela(janela, "BtnSalvarPdf");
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
    m_falhasSemParar += Falhas() - antes;
}

bool AnoLetivo::FalhouNoPasso() const
{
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
        throw TControleAusente{"TGradeConsulta"};
    }
    return grade;
}
}  // namespace

bool AnoLetivo::Selecionar(QWidget* consulta, const char* campo, const QVariant& valor)
{
    TGradeConsulta* dbg = GradeDe(consulta);
    TConjuntoDados* dados = dbg->Dados();
    const bool achou = BancoTeste::EsperarAte([&] {
        if (!dados)
            dados = dbg->Dados();
        if (!dados)
            return false;
        dados->BuscarTodos();
        for (int i = 0; i < dados->rowCount(); ++i)
            if (dados->Valor(i, QString::fromLatin1(campo)) == valor) {
                dbg->setCurrentIndex(dbg->Modelo()->index(i, 0));
                dbg->selectRow(i);
                return true;
            }
        return false;
    });
    if (!achou)
        ADD_FAILURE() << consulta->objectName().toStdString() << " has no row whose " << campo << " is "
                      << valor.toString().toStdString() << "; it shows "
                      << Valores(consulta, campo).join(", ").toStdString();
    return achou;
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

namespace {

// The rows of a LIST of fields joined by "|", one row a line.
QList<QStringList> Linhas(const QVariant& lista)
{
    QList<QStringList> linhas;
    for (const QString& linha : lista.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linhas << linha.split(QLatin1Char('|'));
    return linhas;
}

const QString kCelulasAta = QStringLiteral(
    "SELECT LIST(X, ASCII_CHAR(10)) FROM (SELECT T.NOME || '|' || L.NOMEALUNO || '|' || D.NOME || '|' || "
    "COALESCE(TRIM(N.NOTA), '') || '|' || COALESCE(TRIM(N.FALTA), '') || '|' || COALESCE(TRIM(D.CARGAHORARIA), '') "
    "|| '|' || COALESCE(L.RESULTADOFINAL, '') AS X FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
    "JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = A.CODIGOCALENDARIO JOIN TABALUNOATA L ON L.CODIGOATA = "
    "A.CODIGOATA JOIN TABDISCIPLINAATA D ON D.CODIGOATA = A.CODIGOATA LEFT JOIN TABNOTAATA N ON N.CODIGOALUNOATA = "
    "L.CODIGOALUNOATA AND N.CODIGODISCIPLINAATA = D.CODIGODISCIPLINAATA WHERE TRIM(K.ANOLETIVO) = '%1' AND "
    "L.CODIGOALUNOATAPRINCIPAL IS NULL)");
const QString kCelulasHistorico = QStringLiteral(
    "SELECT LIST(X, ASCII_CHAR(10)) FROM (SELECT H.NOMEALUNO || '|' || COALESCE(S.NOMESERIE, '') || '|' || DH.NOME "
    "|| '|' || COALESCE(TRIM(DH.NOTA), '') || '|' || COALESCE(TRIM(DH.FALTA), '') || '|' || "
    "COALESCE(TRIM(DH.CARGAHORARIA), '') AS X FROM TABHISTORICO H JOIN TABSERIEHISTORICO S ON S.CODIGOHISTORICO = "
    "H.CODIGOHISTORICO JOIN TABDISCIPLINAHISTORICO DH ON DH.CODIGOSERIEHISTORICO = S.CODIGOSERIEHISTORICO WHERE "
    "H.TIPO = 'HISTORICO' AND TRIM(S.ANOLETIVO) = '%1')");

}  // namespace

void AnoLetivo::ConferirAtaEHistoricos(const QString& turma, const QStringList& alunos, const QString& ano)
{
    // class|student|discipline → grade, absences, workload, result
    QMap<QString, QStringList> ata;
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && c[0] == turma)
            ata.insert(c[1] + '|' + c[2], c.mid(3));
    QMap<QString, QStringList> historico;  // student|discipline → grade, absences, workload
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6)
            historico.insert(c[0] + '|' + c[2], c.mid(3));
    QStringList disciplinas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano.toInt() && n.Turma == turma && !disciplinas.contains(n.Disciplina))
            disciplinas << n.Disciplina;
    for (const QString& aluno : alunos)
        for (const QString& disciplina : disciplinas) {
            SCOPED_TRACE((turma + " " + ano + ": " + aluno + ", " + disciplina).toStdString());
            const TResultadoDigitado esperado = ResultadoDigitado(aluno, turma, disciplina, ano.toInt());
            const QString chave = aluno + '|' + disciplina;
            const QStringList celula = ata.value(chave);
            if (celula.size() != 4) {
                ADD_FAILURE() << "the minutes have no cell; they hold: " << ata.keys().join(", ").toStdString();
                continue;
            }
            EXPECT_TRUE(MesmaNota(celula[0], esperado.Media))
                << "minutes grade " << celula[0].toStdString() << ", typed average " << esperado.Media.toStdString();
            EXPECT_EQ(celula[1], QString::number(esperado.Faltas)) << "minutes absences";
            const QStringList linha = historico.value(chave);
            if (linha.size() != 3) {
                ADD_FAILURE() << "the school record has no row; it holds: "
                              << historico.keys().join(", ").toStdString();
                continue;
            }
            EXPECT_TRUE(MesmaNota(linha[0], esperado.Media))
                << "record grade " << linha[0].toStdString() << ", typed average " << esperado.Media.toStdString();
            EXPECT_EQ(linha[1], QString::number(esperado.Faltas)) << "record absences";
            EXPECT_GT(linha[2].toInt(), 0) << "record workload " << linha[2].toStdString();
            EXPECT_EQ(linha[2], celula[2]) << "the record's workload is the minutes' column's";
        }
}

namespace {
// A grade as one text whatever its form: "7,00", "7.000" and "7,0" alike.
QString NotaNormal(const QString& nota)
{
    double valor = 0;
    return LerNumero(nota, valor) ? QString::number(valor, 'f', 1) : nota.trimmed();
}
}  // namespace

void AnoLetivo::ConferirArquivoTransferencia(const QString& arquivo, const QString& aluno, const QString& turma,
                                             int ano, const TAnosHistorico* historico)
{
    SCOPED_TRACE(arquivo.toStdString());
    const TNoXml raiz = LerXml(arquivo);
    EXPECT_EQ(raiz.Nome, QStringLiteral("EXPORTACAOALUNO"));
    const QList<TNoXml> alunos = raiz.Filho(QStringLiteral("ALUNOS")).Todos(QStringLiteral("ALUNO"));
    ASSERT_EQ(alunos.size(), 1);
    const TNoXml& dados = alunos.first();
    EXPECT_EQ(dados.Filho(QStringLiteral("DADOS"))[QStringLiteral("NOME")], aluno);

    // The year he leaves: each period's grades, the disciplines known by
    // their area's code.
    const TNoXml& transferencia = dados.Filho(QStringLiteral("TRANSFERENCIA"));
    QMap<QString, QString> disciplinas;
    for (const TNoXml& d : transferencia.Filho(QStringLiteral("DISCIPLINAS")).Todos(QStringLiteral("DISCIPLINA")))
        disciplinas.insert(d[QStringLiteral("CODIGOAREADISCIPLINA")], d[QStringLiteral("NOME")]);
    QStringList lidas;
    for (const TNoXml& b : transferencia.Filho(QStringLiteral("BIMESTRES")).Todos(QStringLiteral("BIMESTRE")))
        for (const TNoXml& a : b.Filho(QStringLiteral("APROVEITAMENTOS")).Todos(QStringLiteral("APROVEITAMENTO")))
            lidas << QStringLiteral("%1|%2|%3|%4")
                         .arg(disciplinas.value(a.Atributos.value(QStringLiteral("CODIGOAREADISCIPLINA")), QStringLiteral("?")),
                              b[QStringLiteral("CODIGOORDEM")], NotaNormal(a.Atributos.value(QStringLiteral("NOTA"))),
                              a.Atributos.value(QStringLiteral("FALTAS")));
    QStringList digitadas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Aluno == aluno && n.Turma == turma && n.Periodo > 0)
            digitadas << QStringLiteral("%1|%2|%3|%4").arg(n.Disciplina).arg(n.Periodo).arg(NotaNormal(n.Nota)).arg(n.Faltas);
    lidas.sort();
    digitadas.sort();
    EXPECT_EQ(lidas, digitadas) << "the grades of the year he leaves";

    if (!historico)
        return;
    QStringList anos;
    for (const TNoXml& serie : dados.Filho(QStringLiteral("HISTORICO"))
                                   .Filho(QStringLiteral("SERIESHISTORICO"))
                                   .Todos(QStringLiteral("SERIEHISTORICO"))) {
        const QString anoSerie = serie[QStringLiteral("ANOLETIVO")];
        anos << anoSerie;
        if (!historico->contains(anoSerie))
            continue;
        QStringList linhas;
        for (const TNoXml& d : serie.Filho(QStringLiteral("DISCIPLINASHISTORICO")).Todos(QStringLiteral("DISCIPLINAHISTORICO")))
            linhas << QStringLiteral("%1|%2|%3").arg(d[QStringLiteral("NOME")], NotaNormal(d[QStringLiteral("NOTA")]),
                                                     d[QStringLiteral("FALTA")]);
        QStringList esperadas;
        const QMap<QString, TResultadoDigitado> esperado = historico->value(anoSerie);
        for (auto d = esperado.cbegin(); d != esperado.cend(); ++d)
            esperadas << QStringLiteral("%1|%2|%3").arg(d.key(), NotaNormal(d.value().Media)).arg(d.value().Faltas);
        linhas.sort();
        esperadas.sort();
        EXPECT_EQ(linhas, esperadas) << "the record's year " << anoSerie.toStdString();
    }
    // Every year of his record with a result, as the database keeps it.
    QStringList guardados = Banco(QStringLiteral("SELECT LIST(TRIM(S.ANOLETIVO), '|') FROM TABHISTORICO H JOIN "
                                                 "TABSERIEHISTORICO S ON S.CODIGOHISTORICO = H.CODIGOHISTORICO WHERE "
                                                 "H.TIPO = 'HISTORICO' AND H.NOMEALUNO = '%1' AND S.RESULTADOFINAL "
                                                 "<> 'CURSANDO'")
                                      .arg(aluno))
                                .toString()
                                .split('|', Qt::SkipEmptyParts);
    for (auto dado = historico->cbegin(); dado != historico->cend(); ++dado)
        if (!guardados.contains(dado.key()))
            guardados << dado.key();
    anos.sort();
    guardados.sort();
    EXPECT_EQ(anos, guardados) << "every year of the record";
}

void AnoLetivo::ConferirMatriculados(const QStringList& turmas)
{
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    const QStringList nomes = Valores(alunos, "NOME");
    const QStringList turmasAlunos = Valores(alunos, "TURMA");
    const QStringList matriculados = Valores(alunos, "MATRICULADO");
    QWidget* consulta = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(consulta, nullptr);
    for (const QString& turma : turmas) {
        SCOPED_TRACE(turma.toStdString());
        QStringList naGrade;
        for (int i = 0; i < nomes.size(); ++i)
            if (turmasAlunos.value(i) == turma && matriculados.value(i) == QLatin1String("SIM"))
                naGrade << nomes[i];
        naGrade.sort();
        ASSERT_TRUE(Selecionar(consulta, "NOME", turma));
        QStringList naTurma;
        QString contados;
        NaJanela<TUICadastroTurmas>([&](TUICadastroTurmas* d) {
            auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QString movimento = lista->topLevelItem(i)->text(5);
                if (movimento == QLatin1String("MATRICULADO") || movimento == QLatin1String("REMATRICULADO"))
                    naTurma << lista->topLevelItem(i)->text(2);
            }
            contados = Controle<QLabel>(d, "LblTotalAlunosTurma")->text();
            Clicar(d, "BtnCancelar");
        });
        Controle<QAction>(consulta, "ActVisualizar")->trigger();
        naTurma.sort();
        EXPECT_EQ(naTurma, naGrade) << "enrolled by the class window, and by the student grid";
        EXPECT_EQ(contados, QString::number(naGrade.size())) << "the class window's count of enrolled students";
    }
    EXPECT_EQ(MensagensNovas(), QStringList());
}

QStringList AnoLetivo::NotasGuardadas(const QString& ano) const
{
    QStringList celulas;
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("ata|") + c.mid(0, 5).join('|');
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("histórico|") + c.join('|');
    celulas.sort();
    return celulas;
}

QVariant AnoLetivo::Banco(const QString& sql) const
{
    return BancoTeste::ValorConfirmado(m_banco, sql);
}

QStringList AnoLetivo::MensagensNovas()
{
    const QStringList textos = Mensagens();
    Dialogos::LimparExibidos();
    return textos;
}
