#pragma once
// The reports' tests: a database with the administrator logged in, the
// browser's openings recorded, and the rows a report reads written as the
// program's modules leave them (school, course with its calendar, series
// with four NORMAL periods and a recovery one, disciplines, classes,
// students with their class links, grades and lessons given).
#include "DocumentosTeste.h"
#include "SuporteAcesso.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

// Every picture the page names is a file the program ships: its address is
// relative with forward slashes, or a file address, and it exists beside the
// real program folder (the page is written to its temp/).
void ImagensEntregues(const QString& pagina);

namespace Relatorios {
// The page last written (Windows-1252 read back), with the date and time
// of the foot replaced by "DD/MM/AAAA - HH:MM".
QString PaginaEscrita();
}  // namespace Relatorios

class TesteRelatorios : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString Pagina() { return Relatorios::PaginaEscrita(); }
    // Compares the page with tests/dados/<nome>; VELKOR_GRAVAR_REFERENCIAS=1
    // writes it there instead.
    static void CompararComReferencia(const QString& nome);
    // The texts of the cells of the first row with a cell that reads
    // `rotulo` (mark-up dropped; a done icon reads "[ok]", an error icon
    // "[erro]"); empty when there is none.
    static QStringList Celulas(const QString& pagina, const QString& rotulo);

    int CriarEscola(const QString& nome);
    int CriarCurso(const QString& nome, int percentualFrequencia = 75, int casasDecimais = 1);
    // The series with its periods: "1º BIMESTRE".."<normais>º BIMESTRE" of
    // type NORMAL and a "RECUPERAÇÃO", all with average 6 (or by concept).
    int CriarSerie(int curso, const QString& nome, int ordem, QList<int>* periodos = nullptr,
                   const QString& avaliacao = QStringLiteral("MÉDIA"), int normais = 4);
    int CriarDisciplina(int serie, const QString& nome, int ordem);
    int CriarTurma(int escola, int serie, const QString& nome, const QList<int>& disciplinas);
    void AulasDadas(int turma, int periodo, int disciplina, int aulas);
    // A student whose current class is `turma`, with a link of `movimento`
    // and order `ordem` there (none when turma is 0).
    qint64 CriarAluno(const QString& nome, int turma, int ordem = 1, const QString& resultado = QStringLiteral("CURSANDO"),
                      const QVariant& totalFalta = QVariant(), const QString& bairro = QString());
    void Vincular(qint64 aluno, int turma, int ordem, const QString& movimento);
    void InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota, const QVariant& falta = QVariant(),
                     const QVariant& conceito = QVariant());

    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
    int m_calendario = 0;
};
