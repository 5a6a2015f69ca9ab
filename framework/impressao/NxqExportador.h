#pragma once
// Grid export: what a query grid shows (its visible columns, every row) to a
// file the user chooses, as an Excel workbook, fixed-width text, a web page,
// the data set's XML, CSV (Portuguese or international) or TSV.
//
// Every writer writes a temporary file beside the chosen one and puts it in
// place only when the export finished: a cancelled or failed export leaves
// no partial file and never spoils a file that was already there. The text
// files are Windows-1252 with CR LF line ends; CSV and TSV fields follow
// RFC 4180, and a text cell that a spreadsheet would take for a formula is
// written so that it is not run.
#include <QString>
#include <QStringList>

class QWidget;
class TGradeSaida;

namespace TExportador {

enum class EnFormato { Nenhum, Xlsx, Txt, Htm, Xml, Csv, Csvi, Tsv };

// The save dialog's file types, in the dialog's order (the first is chosen
// at first).
QStringList TiposArquivo();
// The format of a file name by its extension, written exactly as the list
// has it ("DADOS.TSV" is none).
EnFormato FormatoDoArquivo(const QString& arquivo);

// Asks for the file ("Exportar para...") and writes it. The file name when
// a file was written; empty when the dialog was cancelled, the extension is
// none of the list, or the export failed or was cancelled. The windows call
// it only when the grid holds at least one row.
QString Exporta(const TGradeSaida& grade, QWidget* pai = nullptr);
// Writes the file in the format of its extension; false when nothing was
// written. The user is told of success and failure; a cancel says nothing.
bool Exportar(const TGradeSaida& grade, const QString& arquivo);

bool ExportarXlsx(const TGradeSaida& grade, const QString& arquivo);
bool ExportarTxt(const TGradeSaida& grade, const QString& arquivo);
bool ExportarHtm(const TGradeSaida& grade, const QString& arquivo);
bool ExportarXml(const TGradeSaida& grade, const QString& arquivo);
bool ExportarCsv(const TGradeSaida& grade, const QString& arquivo);
bool ExportarCsvi(const TGradeSaida& grade, const QString& arquivo);
bool ExportarTsv(const TGradeSaida& grade, const QString& arquivo);

// The cell as a CSV or TSV field: a text cell that begins with = + - @, a tab
// or a carriage return gets a leading apostrophe; a field holding the separator, a double quote
// or a line break goes between double quotes with its quotes doubled (always
// between quotes when `sempreAspas`).
QString CampoSeparado(const QString& valor, QChar separador, bool texto, bool sempreAspas = false);

}
