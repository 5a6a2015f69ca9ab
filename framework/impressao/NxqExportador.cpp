/*
 * Exports a grid to a file, choosing the writer by the file name's extension. Exporta asks for the
 * name and completes its extension, and Exportar dispatches on it. The text, web page, CSV and TSV
 * writers share one row loop, ExportarTexto, and differ only in the TFormatoTexto they hand it:
 * functions that build the header and each row, a footer and the choice of encoding. One counter
 * of changed characters runs through all those functions and ends up in the message to the user.
 */
#include "NxqExportador.h"

#include "ClsDialogos.h"
#include "ClsGradeSaida.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsWin1252.h"
#include "NxqExportadorComum.h"
#include "NxqHtml.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace TExportador {

namespace {

// One row of the format table. Descricao is both the dialog's filter text and the key by which
// ComExtensao finds the extension, so each one must be unique.
struct TTipo {
    EnFormato Formato;
    QString Extensao;
    QString Descricao;
};

const QList<TTipo>& Tipos()
{
    // The order matters: TiposArquivo keeps it, and Exporta preselects the first entry.
    static const QList<TTipo> tipos = {
        {EnFormato::Xlsx, QStringLiteral("xlsx"), QStringLiteral("Pasta de trabalho do Excel (*.xlsx)")},
        {EnFormato::Txt, QStringLiteral("txt"), QStringLiteral("Arquivo de Texto (*.txt)")},
        {EnFormato::Htm, QStringLiteral("htm"), QStringLiteral("Página da Web (*.htm)")},
        {EnFormato::Xml, QStringLiteral("xml"), QStringLiteral("Documento XML (*.xml)")},
        {EnFormato::Csv, QStringLiteral("csv"), QStringLiteral("Arquivo CSV - Português (*.csv)")},
        {EnFormato::Csvi, QStringLiteral("csvi"), QStringLiteral("Arquivo CSV - Internacional (*.csvi)")},
        {EnFormato::Tsv, QStringLiteral("tsv"), QStringLiteral("Arquivo TSV (*.tsv)")},
    };
    return tipos;
}

const QString kFimLinha = QStringLiteral("\r\n");
// Comum::Executar appends the file's path directly to this text, hence the trailing blank.
const QString kSucesso = QStringLiteral("Exportação realizada com sucesso.\rArquivo: ");

// A text-like format: the header, one line per row and the footer, each
// ending in CR LF. The header H of a column is its caption in capitals. Each
// text goes through the format's own cleaning, which counts what it changed:
// a web page takes any character (as a reference) and drops control
// characters; the other files hold Windows-1252 only (Comum::ParaWin1252).
struct TFormatoTexto {
    // The int& is the running count of changed characters; the functions add to it and must not
    // reset it.
    std::function<QString(const QList<TColunaSaida>&, int&)> Cabecalho;
    std::function<QString(const TGradeSaida&, int, const QList<TColunaSaida>&, int&)> Linha;
    QString Rodape;
    // Selects the encoder in ExportarTexto: true for the HTML one, false for plain Windows-1252.
    bool Pagina = false;
};

QString Maiusculas(const QString& titulo)
{
    return Texto::MaiusculaWin1252(titulo);
}

bool ColunaDeTexto(const TColunaSaida& coluna)
{
    // Relies on the kind resolved by ColunasVisiveis. Numbers and dates are not text, so a numeric
    // cell showing -5 gets no apostrophe in CampoSeparado.
    return coluna.Tipo == EnTipoColunaSaida::Texto;
}

bool ExportarTexto(const TGradeSaida& grade, const QString& arquivo, const TFormatoTexto& formato)
{
    return Comum::Executar(grade, arquivo, kSucesso, [&](IProgresso& progresso) {
        int substituicoes = 0;
        // If anything below throws, including a cancel from Incrementar, this object is destroyed
        // without a commit and the temporary file is discarded.
        QSaveFile saida(arquivo);
        Comum::Abrir(saida);
        const auto gravar = [&](const QString& texto) {
            Comum::Gravar(saida, formato.Pagina ? Html::CodificarWin1252(texto) : Win1252::Codificar(texto));
        };
        // The order is needed: the row count and the column kinds are both taken from the rows
        // loaded by this call.
        grade.BuscarTodas();
        const int linhas = grade.QuantidadeLinhas();
        const QList<TColunaSaida> colunas = grade.ColunasVisiveis();
        progresso.Iniciar(linhas - 1, Comum::kLegenda, Comum::kPreparando);
        gravar(formato.Cabecalho(colunas, substituicoes));
        // A maximum of 0 changes the task text and keeps the bar's maximum set by the call above.
        progresso.Iniciar(0, Comum::kLegenda, QStringLiteral("Exportando os dados..."));
        for (int linha = 0; linha < linhas; ++linha) {
            progresso.Incrementar(1);
            gravar(formato.Linha(grade, linha, colunas, substituicoes));
        }
        gravar(formato.Rodape);
        // The target file appears only here, after the footer, so every write must come before
        // this line.
        Comum::Confirmar(saida);
        // Converts to a TAlteracoes with no cut cells, as these formats set no limit on a cell's
        // length.
        return substituicoes;
    });
}

// CSV and TSV: every field followed by the separator.
TFormatoTexto FormatoSeparado(QChar separador, bool sempreAspas)
{
    TFormatoTexto formato;
    // Captures by value because the function is called after FormatoSeparado has returned.
    // Captions are passed as non-text, so CampoSeparado only quotes them.
    formato.Cabecalho = [=](const QList<TColunaSaida>& colunas, int& n) {
        QString linha;
        for (const TColunaSaida& coluna : colunas)
            linha += CampoSeparado(Comum::ParaWin1252(Maiusculas(coluna.Titulo), n), separador, false,
                                   sempreAspas)
                     + separador;
        return linha + kFimLinha;
    };
    // The text is cleaned before it is quoted, so the quoting test sees the characters that will
    // be written. With ';' the cells 1 and x give "1;x;" and the line end.
    formato.Linha = [=](const TGradeSaida& grade, int l, const QList<TColunaSaida>& colunas, int& n) {
        QString linha;
        for (const TColunaSaida& coluna : colunas)
            linha += CampoSeparado(Comum::ParaWin1252(grade.Texto(l, coluna), n), separador,
                                   ColunaDeTexto(coluna), sempreAspas)
                     + separador;
        return linha + kFimLinha;
    };
    return formato;
}

TFormatoTexto FormatoTxt()
{
    TFormatoTexto formato;
    formato.Cabecalho = [](const QList<TColunaSaida>& colunas, int& n) {
        QString linha;
        // The caption is padded to the field's size, and a longer one is kept whole. "Nome" with
        // size 10 becomes "NOME" and six blanks.
        for (const TColunaSaida& coluna : colunas)
            linha += Comum::ParaWin1252(Maiusculas(coluna.Titulo.leftJustified(coluna.Tamanho)), n)
                     + QLatin1Char('\t');
        return linha + kFimLinha;
    };
    formato.Linha = [](const TGradeSaida& grade, int l, const QList<TColunaSaida>& colunas, int& n) {
        QString linha;
        // Uses the wider of size and caption so that cells line up with the header: a nine-letter
        // caption over a field of size 0 gives cells nine wide. A longer cell is not cut and
        // pushes the rest of its row to the right.
        for (const TColunaSaida& coluna : colunas)
            linha += Comum::ParaWin1252(grade.Texto(l, coluna), n)
                         .leftJustified(qMax(coluna.Tamanho, int(coluna.Titulo.size())))
                     + QLatin1Char('\t');
        return linha + kFimLinha;
    };
    return formato;
}

// The content goes in as HTML, so callers escape their text first.
QString CelulaHtm(const QString& conteudo)
{
    return QStringLiteral("      <td nowrap><font face=\"Arial\" size=\"2\">%1</font></td>").arg(conteudo) + kFimLinha;
}

TFormatoTexto FormatoHtm(const QString& arquivo)
{
    TFormatoTexto formato;
    formato.Pagina = true;
    formato.Cabecalho = [arquivo](const QList<TColunaSaida>& colunas, int& n) {
        QString texto = QStringLiteral("<html>") + kFimLinha + QStringLiteral("<head>") + kFimLinha
                        + QStringLiteral("<meta charset=\"windows-1252\">") + kFimLinha
                        + QStringLiteral("<title>%1</title>").arg(Html::Escapar(QDir::toNativeSeparators(arquivo)))
                        + kFimLinha + QStringLiteral("</head>") + kFimLinha + QStringLiteral("<body>") + kFimLinha
                        + QStringLiteral("<table border=\"1\" width=\"100%\" style=\"border-collapse: collapse\" "
                                         "id=\"table1\" bordercolor=\"#C0C0C0\">")
                        + kFimLinha + QStringLiteral("\t<tr>") + kFimLinha;
        // Control characters are dropped from the raw text, then it is escaped, and the bold tags
        // are added last so that they are not escaped themselves.
        for (const TColunaSaida& coluna : colunas)
            texto += CelulaHtm(
                QStringLiteral("<b>%1</b>").arg(Html::Escapar(Comum::SemControles(Maiusculas(coluna.Titulo), n))));
        return texto + QStringLiteral("\t</tr>") + kFimLinha;
    };
    formato.Linha = [](const TGradeSaida& grade, int l, const QList<TColunaSaida>& colunas, int& n) {
        QString texto = QStringLiteral("\t<tr>") + kFimLinha;
        for (const TColunaSaida& coluna : colunas)
            texto += CelulaHtm(Html::Escapar(Comum::SemControles(grade.Texto(l, coluna), n)));
        return texto + QStringLiteral("\t</tr>") + kFimLinha;
    };
    formato.Rodape = QStringLiteral("</table>") + kFimLinha + QStringLiteral("</body>") + kFimLinha
                     + QStringLiteral("</html>") + kFimLinha;
    return formato;
}

// The file name with the extension of the chosen type when none was typed.
QString ComExtensao(const QString& arquivo, const QString& tipoEscolhido)
{
    // Any suffix counts as typed, even one outside the table. "dados" with the Portuguese CSV
    // filter chosen becomes "dados.csv".
    if (!QFileInfo(arquivo).suffix().isEmpty())
        return arquivo;
    for (const TTipo& tipo : Tipos())
        if (tipo.Descricao == tipoEscolhido)
            return arquivo + QLatin1Char('.') + tipo.Extensao;
    return arquivo;
}

}

QString CampoSeparado(const QString& valor, QChar separador, bool texto, bool sempreAspas)
{
    QString campo = valor;
    // Runs before the quoting so that the apostrophe ends up inside the quotes. With ';' the text
    // =A1;"x" becomes '=A1;"x" here and "'=A1;""x""" at the end.
    if (texto && !campo.isEmpty()) {
        const QChar inicio = campo.front();
        if (inicio == QLatin1Char('=') || inicio == QLatin1Char('+') || inicio == QLatin1Char('-')
            || inicio == QLatin1Char('@') || inicio == QLatin1Char('\t') || inicio == QLatin1Char('\r'))
            campo.prepend(QLatin1Char('\''));
    }
    const bool aspas = sempreAspas || campo.contains(separador) || campo.contains(QLatin1Char('"'))
                       || campo.contains(QLatin1Char('\n')) || campo.contains(QLatin1Char('\r'));
    if (!aspas)
        return campo;
    // The inner quotes are doubled before the outer pair is added; the other order would double
    // the outer pair too.
    campo.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + campo + QLatin1Char('"');
}

QStringList TiposArquivo()
{
    QStringList tipos;
    for (const TTipo& tipo : Tipos())
        tipos << tipo.Descricao;
    return tipos;
}

EnFormato FormatoDoArquivo(const QString& arquivo)
{
    // Takes what follows the last dot, so "notas.2024.csv" is CSV.
    const QString extensao = QFileInfo(arquivo).suffix();
    for (const TTipo& tipo : Tipos())
        if (extensao == tipo.Extensao)
            return tipo.Formato;
    return EnFormato::Nenhum;
}

QString Exporta(const TGradeSaida& grade, QWidget* pai)
{
    QFileDialog dialogo(pai, QStringLiteral("Exportar para..."));
    dialogo.setObjectName(QStringLiteral("DlgExportar"));
    // Set before the other properties, because Qt wants this option chosen before the dialog is
    // configured.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(TiposArquivo());
    dialogo.selectNameFilter(TiposArquivo().constFirst());
    dialogo.setSizeGripEnabled(true);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    // The chosen filter text must equal a Descricao exactly, which holds because the filters come
    // from TiposArquivo.
    const QString arquivo = ComExtensao(dialogo.selectedFiles().constFirst(), dialogo.selectedNameFilter());
    return Exportar(grade, arquivo) ? arquivo : QString();
}

bool Exportar(const TGradeSaida& grade, const QString& arquivo)
{
    // The old Excel format needs Excel itself: say so instead of writing
    // nothing in silence (the workbook is ".xlsx").
    if (QFileInfo(arquivo).suffix() == QLatin1String("xls")) {
        TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde ser "
                                        "realizada.\rO aplicativo Excel não foi detectado."));
        return false;
    }
    // Has no default case, so a compiler that checks enum switches can point out a format added
    // without a writer.
    switch (FormatoDoArquivo(arquivo)) {
    case EnFormato::Xlsx: return ExportarXlsx(grade, arquivo);
    case EnFormato::Txt: return ExportarTxt(grade, arquivo);
    case EnFormato::Htm: return ExportarHtm(grade, arquivo);
    case EnFormato::Xml: return ExportarXml(grade, arquivo);
    case EnFormato::Csv: return ExportarCsv(grade, arquivo);
    case EnFormato::Csvi: return ExportarCsvi(grade, arquivo);
    case EnFormato::Tsv: return ExportarTsv(grade, arquivo);
    case EnFormato::Nenhum: break;
    }
    return false;
}

bool ExportarTxt(const TGradeSaida& grade, const QString& arquivo)
{
    return ExportarTexto(grade, arquivo, FormatoTxt());
}

bool ExportarHtm(const TGradeSaida& grade, const QString& arquivo)
{
    // The path is passed on because it becomes the page's title.
    return ExportarTexto(grade, arquivo, FormatoHtm(arquivo));
}

bool ExportarCsv(const TGradeSaida& grade, const QString& arquivo)
{
    // The comma is not the separator here, so a cell showing 1,5 stays unquoted.
    return ExportarTexto(grade, arquivo, FormatoSeparado(QLatin1Char(';'), false));
}

bool ExportarCsvi(const TGradeSaida& grade, const QString& arquivo)
{
    // Every field is quoted, so 1,5 is written as "1,5" and its comma does not split it.
    return ExportarTexto(grade, arquivo, FormatoSeparado(QLatin1Char(','), true));
}

bool ExportarTsv(const TGradeSaida& grade, const QString& arquivo)
{
    return ExportarTexto(grade, arquivo, FormatoSeparado(QLatin1Char('\t'), false));
}

}
