// The Excel workbook, written with libxlsxwriter: the captions on a bold grey
// row, then one sheet row per grid row with dates as dates, numbers as
// numbers and every text as a text cell (a text is never taken for a
// formula), columns as wide as their widest text.
#include "ClsGradeSaida.h"
#include "NxqExportador.h"
#include "NxqExportadorComum.h"
#include "UntExcecoes.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <memory>

namespace TExportador {

namespace {

constexpr double kLarguraMinima = 6;
constexpr double kLarguraMaxima = 100;
constexpr lxw_row_t kLinhasPlanilha = 1048576;
// The most characters an Excel cell holds.
constexpr int kTamanhoCelula = 32767;

// A text as a cell holds it: cut at the cell's size (the cell counted), and
// a NUL (which would end the C string) dropped (each one counted). U+FFFE,
// U+FFFF and a surrogate without its pair are no XML characters at all (the
// writer escapes only the control ones): each becomes U+FFFD, counted, or
// the shared strings would not be well-formed. Every other character is kept.
QByteArray TextoCelula(QString texto, Comum::TAlteracoes& alteracoes)
{
    if (texto.size() > kTamanhoCelula) {
        texto.truncate(kTamanhoCelula);
        ++alteracoes.CelulasCortadas;
    }
    const qsizetype nulos = texto.count(QChar(u'\0'));
    if (nulos > 0) {
        texto.remove(QChar(u'\0'));
        alteracoes.Substituicoes += int(nulos);
    }
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            texto[i] = QChar(QChar::ReplacementCharacter);
            ++alteracoes.Substituicoes;
        }
    }
    return texto.toUtf8();
}

// The library's errors in Portuguese; the code names any other.
void Verificar(lxw_error erro)
{
    if (erro == LXW_NO_ERROR)
        return;
    QString motivo;
    switch (erro) {
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        motivo = QStringLiteral("um texto tem mais do que os %1 caracteres que uma célula comporta").arg(kTamanhoCelula);
        break;
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        motivo = QStringLiteral("a planilha não comporta tantas linhas ou colunas");
        break;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        motivo = QStringLiteral("não foi possível criar o arquivo");
        break;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        motivo = QStringLiteral("memória insuficiente");
        break;
    default:
        motivo = QStringLiteral("erro %1 da biblioteca de planilhas").arg(int(erro));
        break;
    }
    throw Excecao(QStringLiteral("Erro ao gravar a planilha: %1.").arg(motivo));
}

struct TFecharPasta {
    void operator()(lxw_workbook* pasta) const { workbook_close(pasta); }
};

// A date the workbook can hold (from 1900 on), else null.
bool DataPlanilha(const QDateTime& momento, lxw_datetime& data)
{
    if (!momento.isValid() || momento.date().year() < 1900 || momento.date().year() > 9999)
        return false;
    data.year = momento.date().year();
    data.month = momento.date().month();
    data.day = momento.date().day();
    data.hour = momento.time().hour();
    data.min = momento.time().minute();
    data.sec = momento.time().second() + momento.time().msec() / 1000.0;
    return true;
}

Comum::TAlteracoes GravarPlanilha(const TGradeSaida& grade, const QString& caminho, IProgresso& progresso)
{
    Comum::TAlteracoes alteracoes;
    std::unique_ptr<lxw_workbook, TFecharPasta> pasta(workbook_new(QFile::encodeName(caminho).constData()));
    if (!pasta)
        throw Excecao(QStringLiteral("Não foi possível criar o arquivo %1.").arg(QDir::toNativeSeparators(caminho)));
    lxw_worksheet* planilha = workbook_add_worksheet(pasta.get(), "Planilha1");

    lxw_format* titulo = workbook_add_format(pasta.get());
    format_set_bold(titulo);
    format_set_pattern(titulo, LXW_PATTERN_SOLID);
    format_set_bg_color(titulo, 0xC0C0C0);
    lxw_format* data = workbook_add_format(pasta.get());
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format* dataHora = workbook_add_format(pasta.get());
    format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");
    lxw_format* real = workbook_add_format(pasta.get());
    format_set_num_format(real, "#,##0.00");

    grade.BuscarTodas();
    const int linhas = grade.QuantidadeLinhas();
    if (lxw_row_t(linhas) >= kLinhasPlanilha)
        throw Excecao(QStringLiteral("A planilha comporta no máximo %1 linhas de dados.").arg(kLinhasPlanilha - 1));
    const QList<TColunaSaida> colunas = grade.ColunasVisiveis();
    progresso.Iniciar(linhas - 1, Comum::kLegenda, QStringLiteral("Exportando dados..."));

    QList<double> larguras;
    for (int c = 0; c < colunas.size(); ++c) {
        Verificar(worksheet_write_string(planilha, 0, lxw_col_t(c),
                                         TextoCelula(colunas[c].Titulo, alteracoes).constData(), titulo));
        larguras << colunas[c].Titulo.size() + 1;  // the bold caption is a little wider
    }
    for (int l = 0; l < linhas; ++l) {
        progresso.Incrementar(1);
        const lxw_row_t linha = lxw_row_t(l + 1);
        for (int c = 0; c < colunas.size(); ++c) {
            const TColunaSaida& coluna = colunas[c];
            const lxw_col_t col = lxw_col_t(c);
            const QVariant valor = grade.Valor(l, coluna);
            const QString texto = grade.Texto(l, coluna);
            larguras[c] = qMax(larguras[c], double(texto.size()));
            if (valor.isNull())
                continue;
            lxw_datetime momento{};
            switch (coluna.Tipo) {
            case EnTipoColunaSaida::Inteiro:
                Verificar(worksheet_write_number(planilha, linha, col, valor.toDouble(), nullptr));
                continue;
            case EnTipoColunaSaida::Real:
                Verificar(worksheet_write_number(planilha, linha, col, valor.toDouble(), real));
                continue;
            case EnTipoColunaSaida::Data:
                if (DataPlanilha(QDateTime(valor.toDate(), QTime(0, 0)), momento)) {
                    Verificar(worksheet_write_datetime(planilha, linha, col, &momento, data));
                    continue;
                }
                break;
            case EnTipoColunaSaida::DataHora:
                if (DataPlanilha(valor.toDateTime(), momento)) {
                    Verificar(worksheet_write_datetime(planilha, linha, col, &momento, dataHora));
                    continue;
                }
                break;
            default:
                break;
            }
            Verificar(
                worksheet_write_string(planilha, linha, col, TextoCelula(texto, alteracoes).constData(), nullptr));
        }
    }
    for (int c = 0; c < colunas.size(); ++c)
        Verificar(worksheet_set_column(planilha, lxw_col_t(c), lxw_col_t(c),
                                       qBound(kLarguraMinima, larguras[c] + 2, kLarguraMaxima), nullptr));
    lxw_workbook* aberta = pasta.release();
    Verificar(workbook_close(aberta));
    return alteracoes;
}

}

bool ExportarXlsx(const TGradeSaida& grade, const QString& arquivo)
{
    return Comum::Executar(grade, arquivo, QStringLiteral("Exportação realizada com sucesso!\rArquivo: "),
                           [&](IProgresso& progresso) {
                               // The chosen file is written as the text formats write theirs (the
                               // user's umask, or the permissions of the file it replaces; in place
                               // only when complete). libxlsxwriter needs a file name: the workbook
                               // goes first to a temporary file of the owner's only.
                               QSaveFile saida(arquivo);
                               Comum::Abrir(saida);
                               QTemporaryFile planilha(QDir::tempPath() + QStringLiteral("/velkor-XXXXXX.xlsx"));
                               if (!planilha.open())
                                   throw Excecao(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                                     .arg(QDir::toNativeSeparators(planilha.fileName()),
                                                          planilha.errorString()));
                               planilha.close();
                               const Comum::TAlteracoes alteracoes =
                                   GravarPlanilha(grade, planilha.fileName(), progresso);
                               Comum::GravarArquivo(saida, planilha.fileName());
                               Comum::Confirmar(saida);
                               return alteracoes;
                           });
}

}
