#pragma once
// The chart tests on a real database: a school offering a course (its
// calendar: 2026, one grade decimal, 6 to pass) with the series "5º ANO"
// (four NORMAL periods of weight 10 and passing average 6, and a recovery
// period), its disciplines PORTUGUÊS and MATEMÁTICA (graded) and ARTES (not
// graded), its classes "5º ANO A" and "5º ANO B", and students with their
// current class link. The chart logic object is made for each test.
#include "BancoTeste.h"

#include <QList>
#include <QString>
#include <QVariant>

class TLGGraficos;

class TesteGraficos : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGGraficos& Logica() const;

    int CriarEscola(const QString& nome);
    int CriarCurso(const QString& nome, int escola);
    // The series with its periods (codes in order to `periodos`) and
    // disciplines (codes to `disciplinas`: PORTUGUÊS, MATEMÁTICA, ARTES).
    int CriarSerie(int curso, const QString& nome, QList<int>& periodos, QList<int>& disciplinas);
    int CriarTurma(int escola, int serie, const QString& nome, const QList<int>& disciplinas,
                   const QString& turno = QStringLiteral("MATUTINO"));
    // A student whose current class is `turma` (linked to it as enrolled).
    qint64 CriarAluno(const QString& nome, int turma);
    void InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota);
    void InserirMedia(qint64 aluno, int disciplina, const QVariant& media);

    // The standard school: m_escola, m_curso, m_serie with m_periodos and
    // m_disciplinas, the classes m_turmaA and m_turmaB.
    void CriarEscolaPadrao();

    int m_calendario = 0;
    int m_escola = 0, m_curso = 0, m_serie = 0, m_turmaA = 0, m_turmaB = 0;
    QList<int> m_periodos, m_disciplinas;
};
