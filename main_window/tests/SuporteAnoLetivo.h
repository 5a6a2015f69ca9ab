#pragma once
// The school year run through the real windows, as a secretary works: one
// database from the schema and one main window for the whole run, each step
// using what the steps before it made. A step that fails stops the ones
// after it, and each of those says it was not run.
#include "JanelasTeste.h"
#include "SuportePrincipal.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTableView;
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

class AnoLetivo : public InicioComDocumentos {
public:  // the test body names the steps
    using TPasso = void (AnoLetivo::*)();
    // Runs the steps in order; after a failure, the rest only say so.
    void ExecutarPassos(const QList<QPair<const char*, TPasso>>& passos);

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
    };
    void IncluirCurso(const TCursoNovo& novo);
    // The course joins the school's offer, through the school dialog, with
    // the stage of its modality ticked on the census page.
    void OferecerCurso(const QString& curso, const QString& modalidade, const QString& etapa);

    TUIPrincipal* Principal() const;
    // The side menu's action run; the query window it opened (null and the
    // test failed when another or none opened).
    QWidget* AbrirConsulta(const char* acao, const char* janela);
    // The row of the query window's grid whose field holds the value made
    // current; false (and the test failed) when none does.
    static bool Selecionar(QWidget* consulta, const char* campo, const QVariant& valor);
    // The grid's values of the field, every row fetched.
    static QStringList Valores(QWidget* consulta, const char* campo);

    // What the database holds, as another workstation reads it.
    QVariant Banco(const QString& sql) const;
    int Contar(const QString& sql) const { return Banco(sql).toInt(); }
    // The message boxes shown since the last look, then forgotten.
    static QStringList MensagensNovas();

    QString m_banco;
    QString m_segundoBanco;
};
