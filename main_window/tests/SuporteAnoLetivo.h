#pragma once
// The school year run through the real windows, as a secretary works: one
// database from the schema and one main window for the whole run, each step
// using what the steps before it made. A step that fails stops the ones
// after it, and each of those says it was not run.
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"

#include <QAction>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <memory>

class QTableWidget;
class QWidget;
class TGradeConsulta;
class TUIPrincipal;

// The next search window of class T: the row holding `texto` chosen in its
// grid, then OK.
template <class T>
void EscolherNaBusca(const char* grade, const QString& texto)
{
    NaJanela<T>([grade, texto](T* busca) {
        EscolherLinha(Controle<QTableView>(busca, grade), texto);
        Clicar(busca, "BtnOk");
    });
}

// Ticks the row of a census list by its text, as a click on its box does.
void Marcar(QWidget* janela, const char* lista, const QString& texto);
// A date field takes its text and its exit check, as Tab leaving it does.
void DigitarData(QWidget* janela, const char* campo, const QString& texto);
// An event on the day of the calendar dialog's months grid (row of the
// month, column of the day): a new one on a free day, the day's event
// replaced otherwise; a range of days when `inicio` is given.
void Evento(QWidget* calendario, int mes, int dia, const QString& tipo, const char* botao,
            const QString& inicio = QString(), const QString& fim = QString());

// Types into a cell of a grade grid as a user does: the cell made current,
// its editor opened with F2 (unless making the cell current opened it), the
// old text selected and replaced key by key, the cell left with `saida`
// (Tab or Enter). Fails when no editor opens or the cell does not keep what
// was typed.
void DigitarNaGrade(QTableWidget* grade, int linha, int coluna, const QString& texto, Qt::Key saida = Qt::Key_Tab);

// A grade and the absences the run types for a student of a class in a
// school year, in a discipline and a period, through one of the grade
// windows.
struct TNotaDigitada {
    int Ano = 2026;
    QString Aluno;
    QString Turma;
    QString Disciplina;
    // Its order: 1 or 2; 0 for the average of a series evaluated by
    // concept, which is typed rather than computed.
    int Periodo = 1;
    QString Nota;  // as typed: a decimal comma, or a concept
    int Faltas = 0;
};
// Every grade the year's run types.
const QList<TNotaDigitada>& NotasDigitadas();
// What the typed grades give a student in a discipline of the class: the
// average of the periods (decimal comma, the calendar's one decimal; empty
// while a period has none), or the concept typed as the average, and the
// sum of the absences.
struct TResultadoDigitado {
    QString Media;
    int Faltas = 0;
};
TResultadoDigitado ResultadoDigitado(const QString& aluno, const QString& turma, const QString& disciplina,
                                     int ano = 2026);
// A stored grade ("8.5", "8,500", "A") is the expected one ("8,5", "A").
bool MesmaNota(const QString& gravada, const QString& esperada);
// The part of `texto` after `inicio`, up to the first of `fins` after it.
QString Trecho(const QString& texto, const QString& inicio, const QStringList& fins);
// Whether the text shows the number (with a decimal comma, whatever its
// decimals) or the concept as a word of its own.
bool MostraNota(const QString& texto, const QString& nota);

// An XML file read back as a tree: each element's name, attributes, text
// and children, in file order.
struct TNoXml {
    QString Nome;
    QMap<QString, QString> Atributos;
    QString Texto;
    QList<TNoXml> Filhos;
    // The first child of that name (an empty node when there is none).
    const TNoXml& Filho(const QString& nome) const;
    // The children of that name.
    QList<TNoXml> Todos(const QString& nome) const;
    // The text of the first child of that name.
    QString operator[](const QString& nome) const { return Filho(nome).Texto; }
};
// The root of the file; an empty node, and the test failed, when it cannot
// be read or is not well formed.
TNoXml LerXml(const QString& arquivo);

// The next file dialog chooses the file.
void EscolherArquivoNoDialogo(const QString& arquivo);

class AnoLetivo : public InicioComDocumentos {
public:  // the test body names the steps
    // The desktop of the run has no program for pages: every printed
    // document opens in the program's own document window. The dialogs the
    // run answers are modal, as the program shows them.
    void SetUp() override;
    void TearDown() override;
    using TPasso = void (AnoLetivo::*)();
    // Runs the steps in order; after a failure, the rest only say so.
    void ExecutarPassos(const QList<QPair<const char*, TPasso>>& passos);
    // Checks of what the year's documents and records hold: their failures
    // fail the test, but the steps after still run, since none of them
    // depends on what these checks read.
    void ConferirSemParar(const std::function<void()>& conferencia);
    // Whether the running step has failed in a way that stops the run.
    bool FalhouNoPasso() const;

    // The steps, in the order of the year.
    void PrimeiroUso();
    // The first start on the database and the restart, as a new
    // installation goes: first account, establishment, end, login.
    void PrimeiroUsoEm(const QString& banco);
    // The program started again on the database, and the login.
    void Entrar(const QString& banco);
    void CalendarioECurso();
    void EscolaEServidores();
    void Turmas();
    void Alunos();
    void NotasEFaltas();
    void ResultadosFinais();
    void AtaEHistorico();
    void Censo();
    void RelatoriosEstoqueBiblioteca();
    void FinalizacaoAnoLetivo();
    void CensoFinal();
    void TransferenciaNoAnoSeguinte();
    void TurmaPorConceito();

    // A course through its window: its stage found by the text, the
    // calendar of the year, series of the stage each with the same
    // disciplines (name, area) and NORMAL periods, averaged by its periods.
    struct TCursoNovo {
        QString Nome;
        QString Etapa;
        QStringList Series;
        QList<QPair<QString, QString>> Disciplinas;
        QStringList Periodos;
        bool ConceitoEResultado = false;
        QString Avaliacao = QStringLiteral("MÉDIA");  // empty: the series' own
        // The diary radio ticked on each discipline; null: the one its area suggests.
        const char* Diario = nullptr;
        // The series evaluated otherwise (by concept, its periods taking
        // every concept of the course).
        QMap<QString, QString> AvaliacaoDaSerie;
    };
    void IncluirCurso(const TCursoNovo& novo);
    // The course joins the school's offer, through the school dialog, with
    // the stage of its modality ticked on the census page.
    void OferecerCurso(const QString& curso, const QString& modalidade, const QString& etapa,
                       const QString& escola = QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
    // A school of the network through its window, its census pages filled.
    void IncluirEscola(const QString& nome, const QString& codigoInep);
    // A regular class of the series offered by the school, its disciplines
    // configured as they come.
    void IncluirTurmaRegular(const QString& serie, const QString& escola, const QString& nome);

    TUIPrincipal* Principal() const;
    // The side menu's action run; the query window it opened (null and the
    // test failed when another or none opened).
    QWidget* AbrirConsulta(const char* acao, const char* janela);
    // The row of the query window's grid whose field holds the value (and,
    // when given, whose other field's text is the other value) made current;
    // false (and the test failed) when none does.
    static bool Selecionar(QWidget* consulta, const char* campo, const QVariant& valor,
                           const char* outroCampo = nullptr, const QString& outroValor = QString());
    // The minutes of the class's year: signed in their window, printed, and
    // the page used in the document window; the page's text.
    QString ImprimirAta(const QString& turma, const QString& ano);
    // The minutes' signers, typed on their page of the minutes' window.
    static void AssinarAta(QWidget* ata);
    // The student's school record printed from its window and used in the
    // document window; the page's text (empty when the record is not found).
    QString ImprimirHistorico(const QString& aluno);
    // The query's current row opened in its window of class T, its document
    // printed and used while that window is open, the window closed; the
    // page's text.
    template <class T>
    QString ImprimirPelaJanela(QWidget* consulta)
    {
        QString pagina;
        NaJanela<T>([this, &pagina](T* janela) {
            Clicar(janela, "BtnImprimir");
            pagina = UsarDocumento(janela);
            Clicar(janela, "BtnFechar");
        });
        Controle<QAction>(consulta, "ActVisualizar")->trigger();
        EXPECT_EQ(MensagensNovas(), QStringList());
        return pagina;
    }
    // The grid's values of the field, every row fetched.
    static QStringList Valores(QWidget* consulta, const char* campo);

    // The grades typed for the class that year, through the class grade
    // window of the class's grid, period by period up to `periodos`, with
    // the lessons given typed first when `aulas` is given.
    void LancarPelaTurma(const QString& turma, int ano, int periodos, const QString& aulas = QString());

    // The document window the last print opened, used as a secretary does
    // while its opener (when given) is still open: clicked, scrolled with
    // the keyboard, saved as PDF and closed, every input through the
    // window system (a window a modal one holds takes none). Returns the
    // page's text.
    QString UsarDocumento(QWidget* abridor = nullptr);
    QString UsarJanelaDocumento(QWidget* abridor);

    // The minutes of the class's year and each student's school record
    // entry of that year against the grades the run typed: every student
    // named, every discipline's grade, absences and workload.
    void ConferirAtaEHistoricos(const QString& turma, const QStringList& alunos, const QString& ano);
    // The grade cells the minutes and records of the year hold, one line
    // each (minutes: class, student, discipline, grade, absences; record:
    // student, series, discipline, grade, absences, workload), sorted.
    QStringList NotasGuardadas(const QString& ano) const;

    // The class window of each class and the student grid name the same
    // students as enrolled in it, and the class window counts them so; a
    // student the grid shows as transferred out of the class is shown
    // TRANSFERIDO there by the class window.
    void ConferirMatriculados(const QStringList& turmas);

    // The transfer file read back: one student of that name; the grades of
    // the year he leaves, each typed in `turma` that year (period,
    // discipline, absences) and nothing else; and, when `historico` is given, every
    // year his school record holds with a result, each with the grades and
    // absences given for its disciplines (year → discipline → result).
    using TAnosHistorico = QMap<QString, QMap<QString, TResultadoDigitado>>;
    void ConferirArquivoTransferencia(const QString& arquivo, const QString& aluno, const QString& turma, int ano,
                                      const TAnosHistorico* historico = nullptr);

    // ----- printed figures against what is stored -----
    // The class window's list of the class: each student's "N°" there, by
    // the name it shows.
    QMap<QString, int> NumerosNaTurma(const QString& turma);
    // Each student of the class's list that the printed page (its HTML)
    // names has, in the first cell of his row, his "N°" of the list.
    void ConferirNumeracao(const QString& pagina, const QString& turma, const QString& documento);
    // The report card's totals (its HTML) against what is stored of the
    // student: counted in school days (module "I"), the class's days from
    // its lessons given, each period once, and the workload those days
    // times the lessons of a day; otherwise the calendar's days; the stored
    // workload and absences.
    void ConferirTotaisBoletim(const QString& pagina, const QString& aluno);
    // The student's transfer as stored: each NORMAL period's grade and
    // absences as typed in the class (`turma`) that year, its lessons the
    // class's given in the period, and the totals those make.
    void ConferirTransferenciaGuardada(const QString& aluno, const QString& turma, int ano);
    // The transfer document (its HTML) against the student's stored
    // transfer: its date, and each partial result stored for a period, in
    // the document's transfer part.
    void ConferirDocumentoTransferencia(const QString& pagina, const QString& aluno);

    // What the database holds, as another workstation reads it.
    QVariant Banco(const QString& sql) const;
    int Contar(const QString& sql) const { return Banco(sql).toInt(); }
    // The message boxes shown since the last look, then forgotten.
    static QStringList MensagensNovas();

    QString m_banco;
    QString m_segundoBanco;
    // The documents saved as PDF so far.
    int m_pdfs = 0;
    // The failures of the running step: when it began, and those of its
    // checks that do not stop the run.
    int m_falhasAntesDoPasso = 0;
    int m_falhasSemParar = 0;
    std::unique_ptr<QObject> m_modal;
    // A box or dialog a step did not answer in advance fails it.
    std::unique_ptr<TSoCaixasRespondidas> m_soRespondidas;
};
