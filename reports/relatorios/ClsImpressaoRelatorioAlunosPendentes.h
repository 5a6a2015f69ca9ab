#pragma once
// The pending-students report: class by class, the students the database
// lists as still missing grades, each with a grid of done and missing marks
// per discipline (or per discipline item) and NORMAL period. One object
// serves every print of its window: each print gathers afresh.
#include <QDate>
#include <QString>

#include <vector>

class TDataAccess;

class TImpressaoRelatorioAlunosPendentes {
public:
    void SetPorEscola(bool valor) { m_porEscola = valor; }
    void SetPorTurma(bool valor) { m_porTurma = valor; }
    void SetTodasTurmas(bool valor) { m_todasTurmas = valor; }
    void SetImprimirItens(bool valor) { m_imprimirItens = valor; }
    void SetAnoLetivo(const QString& valor) { m_anoLetivo = valor; }
    void SetCodigoEscola(int valor) { m_codigoEscola = valor; }
    void SetCodigoTurma(int valor) { m_codigoTurma = valor; }
    void SetCodigoCurso(int valor) { m_codigoCurso = valor; }
    void SetNomeEscola(const QString& valor) { m_nomeEscola = valor; }
    void SetNomeCurso(const QString& valor) { m_nomeCurso = valor; }
    void SetNomeSerie(const QString& valor) { m_nomeSerie = valor; }
    void SetNomeTurma(const QString& valor) { m_nomeTurma = valor; }
    int TotalAlunos() const { return m_totalAlunos; }

    // Gathers, then writes, opens and logs the page; with nothing pending
    // it says so and writes nothing.
    void Imprimir();
    // False, after its information box, when nothing is pending.
    bool CarregarAlunos();
    // The statement and its scope's codes (bound as parameters).
    QString MontarConsulta() const;

    // Whether the items may be printed: some series of the course, or the
    // series, is evaluated by concept.
    static bool CursoAvaliadoPorConceito(int codigoCurso);
    static bool SerieAvaliadaPorConceito(int codigoSerie);

private:
    struct TItem {
        int Codigo = 0;
        QString Nome;
    };
    struct TDisciplinaTurma {
        int Codigo = 0;
        QString Nome;
        std::vector<TItem> Itens;
    };
    struct TPeriodo {
        int Codigo = 0;
        QString Nome;
    };
    struct TAlunoPendente {
        qint64 Codigo = 0;
        QString Nome;
        QDate Nascimento;
    };
    struct TTurmaPendente {
        int Codigo = 0;
        int CodigoSerie = 0;
        QString Nome, Escola, Curso, Serie;
        std::vector<TDisciplinaTurma> Disciplinas;
        std::vector<TPeriodo> Periodos;  // NORMAL ones, in order
        std::vector<TAlunoPendente> Alunos;
    };
    QString Pagina() const;
    QString GradesAluno(TDataAccess& dados, const TTurmaPendente& turma, const TAlunoPendente& aluno) const;

    bool m_porEscola = false;
    bool m_porTurma = false;
    bool m_todasTurmas = false;
    bool m_imprimirItens = false;
    QString m_anoLetivo;
    int m_codigoEscola = 0;
    int m_codigoTurma = 0;
    int m_codigoCurso = 0;
    QString m_nomeEscola, m_nomeCurso, m_nomeSerie, m_nomeTurma;
    std::vector<TTurmaPendente> m_turmas;
    int m_totalAlunos = 0;
};
