#pragma once
// The grouped counts of the student grid: one row per school, course, series
// or class of the shown students, with how many there are (and, in the
// standard view, how many are in the class). The counts live in a data set of
// their own that listens for "ALUNOS" and counts again when the students
// change, so a grouped grid keeps showing counts; the grid's own data source
// and its query are never touched.
#include "ClsCondicao.h"
#include "ClsConjuntoDados.h"
#include "ClsIDatabaseListener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

// A count column of a grouping: the field (a column the view's grid has), its
// title and width (0 keeps the template's width).
struct TContagemGrupo {
    QString Campo;
    QString Titulo;
    int Largura = 0;
};

// The grouped query: SELECT ... FROM <view>, then the filters of the grid
// joined with its own condition under one WHERE, then GROUP BY and ORDER BY.
struct TConsultaAgrupada {
    QString Consulta;
    // Another start of the query, taken when the filters name only columns
    // it has (the standard view's counts by class); empty: always Consulta.
    QString ConsultaPorTurma;
    // Another start of the query, up to its FROM, taken when the filters name
    // only columns of the students' own rows (AgrupamentoAlunos::LinhasAlunos):
    // those rows, with the fields below and the filters', follow it.
    QString ConsultaPorAluno;
    QStringList CamposPorAluno;
    TCondicao Propria;
    QString Sufixo;
    // The title of the group's column (the field NOME): "Escola", "Curso"...
    QString TituloGrupo;
    // The school beside the group (courses, series and classes split by
    // school when one school is chosen).
    bool PorEscola = false;
    QList<TContagemGrupo> Contagens;

    // The text run: consulta (or its start by class), WHERE (own condition
    // AND the filters), suffix.
    QString TextoSQL(const TCondicao& filtros) const;
};

namespace AgrupamentoAlunos {
// The keys, as the grouping actions name them.
inline const QString kEscola = QStringLiteral("escola");
inline const QString kCurso = QStringLiteral("curso");
inline const QString kSerie = QStringLiteral("serie");
inline const QString kTurma = QStringLiteral("turma");

// Whether the view (0..5) groups by the key: the complementary and AEE
// views only by school and class.
bool ChaveOferecida(int visao, const QString& chave);
// The grouped query of the view for the key, with the school chosen in the
// window ("TODAS" or empty: every school); nothing for a key the view does
// not offer. The school's name never enters the text: with a school chosen
// the rows are split by the ESCOLA column, and the grid's school filter
// (a parameter) keeps the others out.
std::optional<TConsultaAgrupada> Montar(int visao, const QString& chave, const QString& escola);
// The standard view's rows, one a student, with only the fields named, each
// as the view has it, read from the student's row and, when a field needs
// them, the current class's and the newest-link row: "(SELECT ... ) V".
// Empty when a field is not one of ColunasAlunos().
QString LinhasAlunos(const QStringList& campos);
QStringList ColunasAlunos();
}

class TAgrupamentoAlunos : public IDatabaseListener {
public:
    // Listens for the event `nome` ("ALUNOS") from the program's connection.
    explicit TAgrupamentoAlunos(const QString& nome);
    ~TAgrupamentoAlunos() override;
    TAgrupamentoAlunos(const TAgrupamentoAlunos&) = delete;
    TAgrupamentoAlunos& operator=(const TAgrupamentoAlunos&) = delete;

    // Runs the grouped query with the grid's filter condition; errors reach
    // the caller (the rows held stay).
    void Abrir(const TConsultaAgrupada& consulta, const TCondicao& filtros);
    const TConsultaAgrupada& Consulta() const { return m_consulta; }
    TConjuntoDados* Dados() const { return m_dados.get(); }

    // An "ALUNOS" event counts again a moment later: a burst of changes
    // (a class enrolled student by student) costs one count, not one each.
    void Notifica(const QString& evento) override;
    static constexpr int kEsperaEventos = 200;
    QString GetNome() const override { return m_nome; }
    // The last error of a recount an event started.
    const QString& UltimoErro() const { return m_ultimoErro; }

private:
    void Contar();
    void RecontarSemErro();

    QString m_nome;
    TConsultaAgrupada m_consulta;
    TCondicao m_filtros;
    QString m_ultimoErro;
    std::unique_ptr<TConjuntoDados> m_dados;
    QTimer m_espera;
};
