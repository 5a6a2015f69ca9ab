#pragma once
// The grade tests on a real database: a course with its calendar (2026, 200
// school days, weight 10 and 60 % to pass, 75 % attendance, one grade
// decimal), series evaluated by average with four NORMAL periods (weight 10,
// passing average 6) and one recovery period, classes with their
// disciplines and lessons given, and students. Where the classes' own
// discipline-teacher and lessons tables are not in this build yet, stand-ins
// with their columns are made.
#include "BancoTeste.h"
#include "UntLGNotasAlunos.h"

#include <QList>

class TesteNotas : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGNotasAlunos& Logica() { return *m_logica; }

    int CriarCurso(const QString& nome = QStringLiteral("ENSINO FUNDAMENTAL"));
    // A series of the course with the periods B1..B4 (NORMAL) and a recovery
    // period of order 5; its period codes in order go to `periodos`.
    int CriarSerie(int curso, const QString& nome, int ordem, QList<int>* periodos = nullptr,
                   const QString& avaliacao = QStringLiteral("MÉDIA"));
    int CriarDisciplina(int serie, const QString& nome, int ordem, int area, bool validaNotas = true);
    int CriarItem(int disciplina, const QString& nome);
    // A class of the series teaching the disciplines, each given `aulas`
    // lessons in every period of the series.
    int CriarTurma(int serie, const QString& nome, const QList<int>& disciplinas, int aulas = 40);
    qint64 CriarAluno(const QString& nome, int turma, const QString& resultado = QStringLiteral("CURSANDO"));
    void InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota, const QVariant& falta = {},
                     const QVariant& conceito = {});
    int CriarConceito(int curso, const QString& conceito);
    // The student with the fields the calculation reads.
    std::unique_ptr<TAluno> Aluno(qint64 codigo);
    // A course with the series "1º ANO" (its periods in m_periodos) and its
    // disciplines PORTUGUÊS and MATEMÁTICA (areas 1 and 2).
    void CriarPrimeiroAno();

    std::unique_ptr<TLGNotasAlunos> m_logica;
    int m_calendario = 0;
    int m_curso = 0, m_serie = 0, m_portugues = 0, m_matematica = 0;
    QList<int> m_periodos;
};
