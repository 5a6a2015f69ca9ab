/*
 * Turns the description structs into the XML text of a diary file, and writes and reads such files
 * in a temporary folder. Texto walks from the root down to the students' totals, and the Com...
 * switches leave whole elements out to make incomplete files. Equal descriptions give equal bytes,
 * so a test can change one field and compare a saved file with the text of the changed
 * description.
 */
#include "SuporteDiarios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ArquivosDiario {

// The students are always 1001 and 1002, so totals in the given periods should use these ids to
// belong to a listed student.
TDiarioArquivo DiarioSimples(int id, int turma, int serie, int disciplina, QList<TPeriodoArquivo> periodos)
{
    TDiarioArquivo d;
    d.Id = id;
    d.Turma = turma;
    d.Serie = serie;
    d.Disciplinas = {{disciplina, QStringLiteral("PRINCIPAL"), QStringLiteral("PORTUGUÊS")}};
    d.Alunos = {{1001, QStringLiteral("ANA")}, {1002, QStringLiteral("BRUNO")}};
    d.Periodos = std::move(periodos);
    return d;
}

// Values go in without XML escaping: a test that wants markup inside a value must pass it escaped,
// as "&lt;script&gt;". Unescaped markup changes the file's structure.
QByteArray Texto(const TArquivo& a)
{
    // The generation date and time are fixed; the current ones would make two texts of one
    // description differ.
    QString x = a.Declaracao + QStringLiteral("\n<DIARIOELETRONICO VERSAO=\"%1\" DATAGERACAO=\"2026-05-04\" "
                                              "HORAGERACAO=\"10:30:00\">\n")
                                   .arg(a.Versao);
    x += QStringLiteral("  <CONFIGURACOES><IMPRESSAO><MODELO ID=\"%1\"/></IMPRESSAO></CONFIGURACOES>\n").arg(a.Modelo);
    x += QStringLiteral("  <PROFESSOR><ID>7</ID><NOME>%1</NOME></PROFESSOR>\n").arg(a.Professor);
    if (a.ComEscola)
        x += QStringLiteral("  <ESCOLA><ID>1</ID><NOME>%1</NOME><CODIGOINEP>35000001</CODIGOINEP>"
                            "<ENDERECO>RUA A</ENDERECO><BAIRRO>CENTRO</BAIRRO><MUNICIPIO>SÃO PAULO</MUNICIPIO>"
                            "<UF>SP</UF></ESCOLA>\n")
                 .arg(a.NomeEscola);
    if (a.ComCurso)
        x += QStringLiteral("  <CURSO><ID>%1</ID><NOME>FUNDAMENTAL</NOME><CODIGOENSINO>2</CODIGOENSINO>"
                            "<TIPOENSINO>ENSINO FUNDAMENTAL</TIPOENSINO></CURSO>\n")
                 .arg(a.Curso);
    if (a.ComCalendario)
        x += QStringLiteral("  <CALENDARIOESCOLAR><ANOLETIVO>2026</ANOLETIVO><DATAINICIAL>2026-02-02</DATAINICIAL>"
                            "<DATAFINAL>2026-12-18</DATAFINAL><TOTALDIASLETIVOS>200</TOTALDIASLETIVOS>"
                            "<PESOLETIVO>10</PESOLETIVO><PORCENTAGEMAPROVACAO>60</PORCENTAGEMAPROVACAO>"
                            "<PORCENTAGEMFREQUENCIA>75</PORCENTAGEMFREQUENCIA>"
                            "<CASASDECIMAISNOTA>1</CASASDECIMAISNOTA></CALENDARIOESCOLAR>\n");
    for (const TDiarioArquivo& d : a.Diarios) {
        x += QStringLiteral("  <DIARIO ID=\"%1\">\n").arg(d.Id);
        x += QStringLiteral("    <SERIE><ID>%1</ID><NOME>%2</NOME><MODULO>I</MODULO></SERIE>\n").arg(d.Serie).arg(d.NomeSerie);
        if (d.Turma > 0)
            x += QStringLiteral("    <TURMA><ID>%1</ID><NOME>%2</NOME><TURNO>MATUTINO</TURNO></TURMA>\n")
                     .arg(d.Turma)
                     .arg(d.NomeTurma);
        // The switch drops the whole element, while an empty list with the switch on still writes
        // an empty DISCIPLINAS. The students and periods below work alike.
        if (d.ComDisciplinas) {
            x += QStringLiteral("    <DISCIPLINAS>\n");
            for (const TDisciplinaArquivo& di : d.Disciplinas)
                x += QStringLiteral("      <DISCIPLINA><ID>%1</ID><TIPO>%2</TIPO><CODIGOAREA>3</CODIGOAREA>"
                                    "<NOME>%3</NOME><VALIDARNOTAS>TRUE</VALIDARNOTAS><CARGAHORARIA>160</CARGAHORARIA>"
                                    "</DISCIPLINA>\n")
                         .arg(di.Id)
                         .arg(di.Tipo, di.Nome);
            x += QStringLiteral("    </DISCIPLINAS>\n");
        }
        if (d.ComAlunos) {
            x += QStringLiteral("    <ALUNOS>\n");
            // Restarts at each diary and is raised before use, so ANA gets 1 and BRUNO 2.
            int ordem = 0;
            for (const auto& [id, nome] : d.Alunos)
                x += QStringLiteral("      <ALUNO><ID>%1</ID><ORDEM>%2</ORDEM><NOME>%3</NOME>"
                                    "<DATANASCIMENTO>2018-03-09</DATANASCIMENTO></ALUNO>\n")
                         .arg(id)
                         .arg(++ordem)
                         .arg(nome);
            x += QStringLiteral("    </ALUNOS>\n");
        }
        if (d.ComPeriodos) {
            x += QStringLiteral("    <BIMESTRES>\n");
            for (const TPeriodoArquivo& p : d.Periodos) {
                // Tests for null, not for empty: a null text leaves the attribute out, while ""
                // writes IMPORTADO="", a case the marking tests tell apart.
                const QString importado =
                    p.Importado.isNull() ? QString() : QStringLiteral(" IMPORTADO=\"%1\"").arg(p.Importado);
                // Each arg call fills the lowest marker left, so the calls must follow the
                // numbering. The id fills both %2 places: period 20 gets ID 20 and ORDEM 20. The
                // four texts then take %3 to %6 in one call, and the lessons given take %7.
                x += QStringLiteral("      <BIMESTRE%1>\n        <ID>%2</ID><ORDEM>%2</ORDEM><TIPO>%3</TIPO>"
                                    "<NOME>%4</NOME><FORMAAVALIACAO>MÉDIA</FORMAAVALIACAO><PESO>%5</PESO>"
                                    "<MEDIA>%6</MEDIA><AULASDADAS>%7</AULASDADAS><AULASPREVISTAS>40</AULASPREVISTAS>"
                                    "<DATAINICIAL>2026-02-02</DATAINICIAL><DATAFINAL>2026-04-17</DATAFINAL>\n"
                                    "        <CONCEITOS><CONCEITO><ID>1</ID><CONCEITO>A</CONCEITO>"
                                    "<DESCRICAO>ÓTIMO</DESCRICAO></CONCEITO></CONCEITOS>\n        <TOTALIZADORES>\n")
                         .arg(importado)
                         .arg(p.Id)
                         .arg(p.Tipo, p.Nome, p.Peso, p.Media)
                         .arg(p.AulasDadas);
                for (const TTotalArquivo& t : p.Totais)
                    x += QStringLiteral("          <TOTALIZADOR IDALUNO=\"%1\" IDDISCIPLINA=\"%2\"><TOTALFALTAS>%3"
                                        "</TOTALFALTAS><NOTAFINAL>%4</NOTAFINAL></TOTALIZADOR>\n")
                             .arg(t.Aluno)
                             .arg(t.Disciplina)
                             .arg(t.Faltas)
                             .arg(t.Nota);
                x += QStringLiteral("        </TOTALIZADORES>\n      </BIMESTRE>\n");
            }
            x += QStringLiteral("    </BIMESTRES>\n");
        }
        x += QStringLiteral("  </DIARIO>\n");
    }
    // Extra lands inside the root after the last diary; an unclosed tag such as "<ABERTO>" there
    // makes the file malformed.
    x += a.Extra + QStringLiteral("</DIARIOELETRONICO>\n");
    // The default declaration names no encoding, which XML reads as UTF-8, so the accented names
    // need these bytes.
    return x.toUtf8();
}

QString Gravar(const QString& nome, const QByteArray& texto)
{
    // Static, so the folder is made on the first call, shared by all tests of the program and
    // removed when it ends. Writing the same name again replaces the earlier file.
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    QFile arquivo(caminho);
    // Lets a file that was made read-only be rewritten; for a name not there yet it just fails,
    // and the open below creates the file.
    arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The path is returned even when the open fails, so a failed write shows only when the file is
    // read.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(texto);
    return caminho;
}

// Gives empty bytes for a file that cannot be opened, the same as for an empty file. Texto never
// gives an empty text, so a comparison with it still fails. Without the Text flag, line ends come
// back unchanged.
QByteArray Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

}  // namespace ArquivosDiario
