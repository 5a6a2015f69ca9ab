#pragma once
// The minutes layouts under test: the minutes fixture's database with a
// calendar of 200 school days, two grade decimals and a minimum of 6, and a
// school with its address; every layout registered; prints written to the
// test's own program folder and the browser replaced by a recorder. Records
// are built in memory, so each case says exactly what it prints.
#include "ClsListaAtas.h"
#include "DocumentosTeste.h"
#include "EnumModeloAta.h"
#include "SuporteAtas.h"

#include <QList>
#include <QUrl>

#include <memory>

class LayoutsAtas : public TesteAtasEdicao {
protected:
    void SetUp() override;
    void TearDown() override;

    // A record of the class 5A: `alunos` students "ALUNO n" (code n, APROVADO,
    // 2 absences, 7.000 and 1 absence in every discipline) and `disciplinas`
    // disciplines "DISCIPLINA n" (code n, 80 hours); signers filled.
    static std::unique_ptr<TAta> NovaAta(int alunos, int disciplinas,
                                        TiposEnumerados::Modulo modulo = TiposEnumerados::ModuloI);
    static void SetNota(TAlunoAta& aluno, int disciplina, const QString& nota, const QString& falta = {});
    static void SetResultado(TAlunoAta& aluno, EnResultado::Valores resultado);

    // Prints through the print logic and gives the page written, or an
    // empty text when none was (the file is removed first).
    QString Imprimir(const TAta& ata, EnModeloAta::Valores modelo, bool previa = false);
    QString ImprimirUnificada(const TAta* ata, const TListaAtas& atas, EnModeloAta::Valores modelo,
                              bool previa = false, const QString& series = QStringLiteral("1° ao 5° ano"));
    // The settings read again from a Custom.config with this minutes header.
    static void UsarCabecalho(const char* formato);
    static void MarcarAbaixoMedia(bool marcar);

    // The page with the program folder as "PASTA/" (golden files).
    static QString SemPasta(const QString& pagina);
    // Compares with golden/<nome> (in UTF-8, a line a line, runs of equal
    // lines folded); VELKOR_GRAVAR_REFERENCIAS=1 rewrites it.
    static void CompararComReferencia(const QString& pagina, const QString& nome);

    // The table rows of the page that start a student's position k.
    static QString LinhaDoAluno(const QString& pagina, int k);
    // The cells of a row, each whole ("<td class=...>...</td>").
    static QStringList Celulas(const QString& linha);
    // The pages' texts, in order.
    static QStringList Paginas(const QString& pagina);

    // A letterhead of both sides with their logos on every page from now on.
    void TimbreComLogos() { m_documentos->TimbreComLogos(); }

    QList<QUrl> m_abertos;

private:
    std::unique_ptr<TDocumentosTeste> m_documentos;
};
