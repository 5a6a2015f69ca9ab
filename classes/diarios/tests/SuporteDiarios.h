#pragma once
// Class-diary files for the tests: the text a diary program would write,
// built from a small description, and written to a folder of the test's own.
#include <QByteArray>
#include <QList>
#include <QString>

namespace ArquivosDiario {

struct TTotalArquivo {
    qint64 Aluno = 0;
    int Disciplina = 0;
    int Faltas = 0;
    QString Nota;
};

struct TPeriodoArquivo {
    TPeriodoArquivo(int id = 0, QString nome = {}, QString tipo = QStringLiteral("NORMAL"), int aulasDadas = 10)
        : Id(id), Nome(std::move(nome)), Tipo(std::move(tipo)), AulasDadas(aulasDadas) {}
    int Id = 0;
    QString Nome;
    QString Tipo = QStringLiteral("NORMAL");
    int AulasDadas = 10;
    QString Peso = QStringLiteral("10,0");
    QString Media = QStringLiteral("6.0");
    QString Importado = QStringLiteral("FALSE");  // null: no attribute
    QList<TTotalArquivo> Totais;
};

struct TDisciplinaArquivo {
    int Id = 0;
    QString Tipo;
    QString Nome;
};

struct TDiarioArquivo {
    int Id = 0;
    int Turma = 0;  // 0: no TURMA element
    QString NomeTurma = QStringLiteral("1º A");
    int Serie = 0;
    QString NomeSerie = QStringLiteral("1º ANO");
    QList<TDisciplinaArquivo> Disciplinas;
    bool ComDisciplinas = true;
    QList<QPair<qint64, QString>> Alunos;
    bool ComAlunos = true;
    QList<TPeriodoArquivo> Periodos;
    bool ComPeriodos = true;
};

struct TArquivo {
    QString Declaracao = QStringLiteral("<?xml version=\"1.0\"?>");
    QString Versao = QStringLiteral("1.4");
    QString Modelo = QStringLiteral("PICOREDO");
    QString Professor = QStringLiteral("MARIA DA SILVA");
    bool ComEscola = true;
    QString NomeEscola = QStringLiteral("ESCOLA CENTRAL");
    bool ComCurso = true;
    int Curso = 1;
    bool ComCalendario = true;
    QList<TDiarioArquivo> Diarios;
    QString Extra;  // markup put just before the root closes
};

// One diary of one class with a main discipline, two students and the
// periods given.
TDiarioArquivo DiarioSimples(int id, int turma, int serie, int disciplina, QList<TPeriodoArquivo> periodos);
QByteArray Texto(const TArquivo& arquivo);
// Writes the text to `nome` in the test program's temporary folder; the path.
QString Gravar(const QString& nome, const QByteArray& texto);
QByteArray Ler(const QString& caminho);

}  // namespace ArquivosDiario
