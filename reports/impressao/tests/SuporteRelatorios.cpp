/*
 * Prepares the state a report test starts from, writes the rows a report reads, and reads the
 * written page back for checking. The row builders depend on each other's codes: a course comes
 * before its series, a series before its disciplines and classes, and a class before the students
 * linked to it. Each insert that others refer to returns the code the database gave it. On the
 * reading side, PaginaEscrita loads the export file, CompararComReferencia checks it line by line,
 * Celulas picks one table row out of it and ImagensEntregues follows its picture addresses.
 */
#include "SuporteRelatorios.h"

#include "BancoTeste.h"
#include "ClsDialogos.h"
#include "UntCaminhos.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

void TesteRelatorios::SetUp()
{
    TesteAdministrador::SetUp();
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    // A page left by an earlier test would otherwise be read as this test's, and a report that
    // wrote nothing would go unnoticed. The recorded dialogs are cleared for the same reason.
    QFile::remove(CaminhoExportFile());
    Dialogos::LimparExibidos();
}

void TesteRelatorios::TearDown()
{
    // Released before the base class tears down, the reverse of the order in SetUp.
    m_documentos.reset();
    TesteAdministrador::TearDown();
}

// Gives an empty text when no page was written, so a check for some content then fails instead of
// reading old data.
QString Relatorios::PaginaEscrita()
{
    QFile arquivo(CaminhoExportFile());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QString pagina = QString::fromLatin1(arquivo.readAll());
    // The foot changes with the clock: "05/03/2026 - 14:07" becomes the fixed text, so two runs
    // can be compared with the same reference.
    static const QRegularExpression dataHora(QStringLiteral("\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d"));
    return pagina.replace(dataHora, QStringLiteral("DD/MM/AAAA - HH:MM"));
}

void TesteRelatorios::CompararComReferencia(const QString& nome)
{
    // The macro must expand to a string literal, since it is joined to "/" at compile time.
    const QString caminho = QStringLiteral(VELKOR_DADOS_RELATORIOS "/") + nome;
    const QString pagina = Pagina();
    // Only the variable's presence counts, not its value. In this mode the test writes the
    // reference and compares nothing.
    if (qEnvironmentVariableIsSet("VELKOR_GRAVAR_REFERENCIAS")) {
        QFile saida(caminho);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        // References are kept in UTF-8, though the page itself is read as Latin-1. The files are
        // opened without text mode, so the "\r\n" that the comparison splits on survives
        // unchanged.
        saida.write(pagina.toUtf8());
        return;
    }
    QFile referencia(caminho);
    ASSERT_TRUE(referencia.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QStringList esperadas = QString::fromUtf8(referencia.readAll()).split(QStringLiteral("\r\n"));
    const QStringList linhas = pagina.split(QStringLiteral("\r\n"));
    // Runs to the longer of the two; value(i) gives an empty text past the end of the shorter.
    // With 10 expected lines and 12 written, the eleventh is compared with "" and fails if it
    // holds text.
    for (qsizetype i = 0; i < qMax(esperadas.size(), linhas.size()); ++i)
        ASSERT_EQ(linhas.value(i), esperadas.value(i)) << nome.toStdString() << ", line " << i + 1;
}

QStringList TesteRelatorios::Celulas(const QString& pagina, const QString& rotulo)
{
    // The label must fill the text between two tags, so "ANA" does not match a cell reading
    // "MARIANA". It is searched in the raw page, so a name with "<" or "&" has to be given in its
    // escaped form.
    const qsizetype rotuloEm = pagina.indexOf(QLatin1Char('>') + rotulo + QLatin1Char('<'));
    if (rotuloEm < 0)
        return {};
    // The row is what lies between the last "<tr" before the label and the first "</tr>" after it.
    const qsizetype inicio = pagina.lastIndexOf(QStringLiteral("<tr"), rotuloEm);
    const qsizetype fim = pagina.indexOf(QStringLiteral("</tr>"), rotuloEm);
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    QStringList celulas;
    // Splitting "<tr><td>1</td><td><b>ANA</b></td>" at "</td>" gives "<tr><td>1", "<td><b>ANA</b>"
    // and an empty tail. The tail has no "<td" and is skipped, which leaves "1" and "ANA". Each
    // piece is a copy because it is edited below.
    for (QString celula : pagina.mid(inicio, fim - inicio).split(QStringLiteral("</td>"))) {
        if (!celula.contains(QStringLiteral("<td")))
            continue;
        // An icon reads as its file's name.
        if (celula.contains(QStringLiteral("imagens/")))
            celula = celula.contains(QStringLiteral("Concluido")) ? QStringLiteral("[ok]") : QStringLiteral("[erro]");
        // Icons are replaced before this point because their file name sits inside a tag, which
        // the pattern removes. A cell without text stays in the list as an empty string, so
        // positions still match the columns.
        celulas << celula.replace(marcacao, QString()).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
    }
    return celulas;
}

int TesteRelatorios::CriarEscola(const QString& nome)
{
    return ::Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES (:N, 1) RETURNING "
                                               "CODIGOESCOLA"),
                                {{QStringLiteral("N"), nome}})
        .toInt();
}

int TesteRelatorios::CriarCurso(const QString& nome, int percentualFrequencia, int casasDecimais)
{
    // The calendar goes in first because the course row stores its code. It takes the course's
    // name as its title.
    const int calendario =
        ::Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, PERIODOANO, TITULO, DIAS, PESO, "
                                            "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, "
                                            "CRITERIOSAVALIACAO, OBSERVACAOHISTORICO) VALUES ('2026', 'INTEGRAL', :T, 200, 10, "
                                            "60, "
                                            ":F, :D, 'MÉDIA 6', '') RETURNING CODIGOCALENDARIO"),
                             {{QStringLiteral("T"), nome},
                              {QStringLiteral("F"), percentualFrequencia},
                              {QStringLiteral("D"), casasDecimais}})
            .toInt();
    return ::Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES (:N, :C) "
                                               "RETURNING CODIGOCURSO"),
                                {{QStringLiteral("N"), nome}, {QStringLiteral("C"), calendario}})
        .toInt();
}

// Appends the new period codes to `periodos` in order, without clearing the list, so in a list
// that was empty the index is p - 1 and the recovery period comes last. A null pointer means the
// caller does not need the codes.
int TesteRelatorios::CriarSerie(int curso, const QString& nome, int ordem, QList<int>* periodos,
                                const QString& avaliacao, int normais)
{
    const int serie = ::Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, "
                                                          "MODULO, AVALIACAO) VALUES (:C, :O, :N, 'II', :A) RETURNING "
                                                          "CODIGOSERIE"),
                                           {{QStringLiteral("C"), curso},
                                            {QStringLiteral("O"), ordem},
                                            {QStringLiteral("N"), nome},
                                            {QStringLiteral("A"), avaliacao}})
                          .toInt();
    // Anything other than "CONCEITO" counts as evaluation by average. By concept, weight and
    // average are stored as NULL.
    const bool media = avaliacao != QStringLiteral("CONCEITO");
    // One pass more than `normais`, for the recovery period. With 4, passes 1 to 4 write "1º
    // BIMESTRE" to "4º BIMESTRE" and pass 5 writes "RECUPERAÇÃO"; with 0, the recovery period is
    // the only one.
    for (int p = 1; p <= normais + 1; ++p) {
        const int codigo =
            ::Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, "
                                                "AVALIACAO, PESO, MEDIA) VALUES (:S, :O, :N, :T, :A, :P, :M) RETURNING "
                                                "CODIGOPERIODOLETIVO"),
                                 {{QStringLiteral("S"), serie},
                                  {QStringLiteral("O"), p},
                                  {QStringLiteral("N"), p <= normais ? QStringLiteral("%1º BIMESTRE").arg(p)
                                                                     : QStringLiteral("RECUPERAÇÃO")},
                                  {QStringLiteral("T"), p <= normais ? QStringLiteral("NORMAL")
                                                                     : QStringLiteral("RECUPERAÇÃO")},
                                  {QStringLiteral("A"), media ? QStringLiteral("MÉDIA") : QStringLiteral("CONCEITO")},
                                  {QStringLiteral("P"), media ? QVariant(10) : QVariant()},
                                  {QStringLiteral("M"), media ? QVariant(6) : QVariant()}})
                .toInt();
        if (periodos)
            periodos->append(codigo);
    }
    return serie;
}

int TesteRelatorios::CriarDisciplina(int serie, const QString& nome, int ordem)
{
    return ::Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
                                               "VALUES (:S, :N, 'SIM', :O) RETURNING CODIGODISCIPLINA"),
                                {{QStringLiteral("S"), serie}, {QStringLiteral("N"), nome}, {QStringLiteral("O"), ordem}})
        .toInt();
}

int TesteRelatorios::CriarTurma(int escola, int serie, const QString& nome, const QList<int>& disciplinas)
{
    const int turma = ::Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) "
                                                          "VALUES (:E, :S, :N) RETURNING CODIGOTURMA"),
                                           {{QStringLiteral("E"), escola},
                                            {QStringLiteral("S"), serie},
                                            {QStringLiteral("N"), nome}})
                          .toInt();
    // One row links the class to each discipline; an empty list leaves a class with none.
    for (int disciplina : disciplinas)
        ::Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) "
                                            "VALUES (:T, :D)"),
                             {{QStringLiteral("T"), turma}, {QStringLiteral("D"), disciplina}});
    return turma;
}

void TesteRelatorios::AulasDadas(int turma, int periodo, int disciplina, int aulas)
{
    ::Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                        "AULASDADAS) VALUES (:T, :P, :D, :A)"),
                         {{QStringLiteral("T"), turma},
                          {QStringLiteral("P"), periodo},
                          {QStringLiteral("D"), disciplina},
                          {QStringLiteral("A"), aulas}});
}

// A `turma` of 0 stores NULL as the current class and adds no link. A null `bairro` is stored as
// NULL, while an empty but non-null one is stored as empty text.
qint64 TesteRelatorios::CriarAluno(const QString& nome, int turma, int ordem, const QString& resultado,
                                   const QVariant& totalFalta, const QString& bairro)
{
    const qint64 aluno =
        ::Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
                                            "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA, "
                                            "TOTALFALTA, BAIRRO, DATANASCIMENTO) VALUES (:N, :T, :R, 'EM ABERTO', "
                                            "'NÃO', 'NÃO', 0, :F, :B, '2015-03-04') RETURNING CODIGOALUNO"),
                             {{QStringLiteral("N"), nome},
                              {QStringLiteral("T"), turma > 0 ? QVariant(turma) : QVariant()},
                              {QStringLiteral("R"), resultado},
                              {QStringLiteral("F"), totalFalta},
                              {QStringLiteral("B"), bairro.isNull() ? QVariant() : QVariant(bairro)}})
            .toLongLong();
    // The link needs the student's code, so it follows the insert.
    if (turma > 0)
        Vincular(aluno, turma, ordem, QStringLiteral("MATRICULADO"));
    return aluno;
}

// Adds a link and leaves the student's current class in TABALUNO as it is. Called after CriarAluno
// for the same class, it gives the student a second link, for example TRANSFERIDO after
// MATRICULADO.
void TesteRelatorios::Vincular(qint64 aluno, int turma, int ordem, const QString& movimento)
{
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                        "DATAMOVIMENTO) VALUES (:A, :T, :O, :M, '2026-02-01')"),
                         {{QStringLiteral("A"), aluno},
                          {QStringLiteral("T"), turma},
                          {QStringLiteral("O"), ordem},
                          {QStringLiteral("M"), movimento}});
}

// A grade by concept passes an empty QVariant for `nota` and the concept's code in `conceito`,
// which is the last argument although its column comes before the grade.
void TesteRelatorios::InserirNota(qint64 aluno, int periodo, int disciplina, const QVariant& nota,
                                  const QVariant& falta, const QVariant& conceito)
{
    ::Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                        "CODIGOCONCEITO, NOTA, FALTA) VALUES (:A, :P, :D, :C, :N, :F)"),
                         {{QStringLiteral("A"), aluno},
                          {QStringLiteral("P"), periodo},
                          {QStringLiteral("D"), disciplina},
                          {QStringLiteral("C"), conceito},
                          {QStringLiteral("N"), nota},
                          {QStringLiteral("F"), falta}});
}

void ImagensEntregues(const QString& pagina)
{
    const QDir temp(qEnvironmentVariable("VELKOR_PROGRAM_DIR") + QStringLiteral("/temp"));
    static const QRegularExpression imagem(QStringLiteral("<img src=\"([^\"]+)\""));
    int imagens = 0;
    // The count goes up with each picture, so the check after the loop fails a page without
    // pictures instead of letting it pass with nothing examined.
    for (auto achada = imagem.globalMatch(pagina); achada.hasNext(); ++imagens) {
        const QString endereco = achada.next().captured(1);
        EXPECT_FALSE(endereco.contains(QLatin1Char('\\'))) << endereco.toStdString();
        const QUrl url(endereco);
        // A relative address is resolved from temp/, where the browser reads the page:
        // "../imagens/x.png" becomes "imagens/x.png" in the program folder. cleanPath works on the
        // text alone, so temp/ itself need not exist.
        const QString arquivo = url.isLocalFile() ? url.toLocalFile() : QDir::cleanPath(temp.filePath(endereco));
        EXPECT_TRUE(QFileInfo(arquivo).isFile()) << endereco.toStdString();
    }
    EXPECT_GT(imagens, 0) << "the page names no picture";
}
