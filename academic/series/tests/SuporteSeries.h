#pragma once
// What the series, period and discipline tests share: a database of their
// own with the series logic made for each test, courses and concepts written
// through the course module's procedures, the year settings and course the
// course and calendar logic would give, stand-ins for the tables of the
// modules built later (grades, schools), and drivers of the dialogs.
#include "SuporteAcesso.h"
#include "UntLGSeries.h"

#include <QComboBox>

#include <memory>

namespace Series {
void SelecionarLinha(QWidget* janela, const char* lista, int linha);
// The texts of one column of a list.
QStringList Coluna(QWidget* janela, const char* lista, int coluna);
}

class TesteSeries : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;

    // A course written through the course module's procedure (stage and
    // modality codes of TABETAPA and TABMODALIDADE), with a calendar of its
    // own whose year has the figures below.
    int CriarCurso(const QString& nome, int etapa = 5, int modalidade = 1, int quantidadeSeries = 4);
    int CriarConceito(int curso, const QString& conceito, const QString& descricao);
    // The course as the course logic loads it: data, concepts and series.
    std::unique_ptr<TCurso> Curso(int codigo);

    // A series, a period and a discipline written directly, for the tests
    // of what reads them.
    int InserirSerie(int curso, const QString& nome, int ordem, int etapa = 14,
                     const QString& avaliacao = QStringLiteral("MÉDIA"), const QString& mediaFinal = QString());
    int InserirPeriodo(int serie, int ordem, const QString& nome, const QString& tipo = QStringLiteral("NORMAL"),
                       const QString& avaliacao = QStringLiteral("MÉDIA"));
    int InserirDisciplina(int serie, const QString& nome, int ordem,
                          const QString& tipo = QStringLiteral("INDIVIDUAL"));

    // Grades and schools belong to modules built later: these make a
    // minimal table of theirs when the schema has none yet (before the test
    // reads any table: a table in use takes no new foreign key).
    void GarantirNotas();
    void GarantirEscolas();
    void InserirNota(int periodo, int disciplina, int conceito = 0);
    // A sub-grade of student 1 for the item (GarantirNotas first).
    void InserirSubNota(int item, const QString& nota);
    int InserirEscola(const QString& nome, int curso);

    // A user whose profile holds the given rights of the periods page
    // (the course's "Períodos letivos" and the page's four actions).
    void LogarComPeriodos(bool comPeriodos = true);
    // The settings object, windows staying open after an inclusion.
    void ManterJanelasAbertas();

    TLGSeries& Logica() { return *TLGSeries::Instancia(); }

    // The school days of the course's calendar.
    void DefinirDiasAno(int curso, int dias);

    // The year figures of the calendars CriarCurso makes.
    int m_diasAno = 200;
    int m_pesoAno = 10;
    int m_percentualAprovacao = 60;
    int m_casasDecimais = 1;

private:
    TDependencia<TLGSeries> m_series;
};
