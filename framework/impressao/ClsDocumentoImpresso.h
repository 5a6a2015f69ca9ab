#pragma once
// The base of every printed document. A document checks its parameters, has
// the subclass build the whole HTML page, writes it to the one export file
// (temp/ExportFile.htm beside the program, in Windows-1252 unless the page
// declares UTF-8, and always with its charset declared), shows it
// (Apresentar) and writes the action-log line. The browser, or the
// program's own document window, does the printing.
//
// A subclass gives ValidarParametros (raising the program's exception to
// refuse) and MontarHtml; every value it puts in the page goes through
// Html::Escapar.
#include <QDateTime>
#include <QString>

class TDocumentoImpresso {
public:
    explicit TDocumentoImpresso(const QString& titulo);
    virtual ~TDocumentoImpresso();
    TDocumentoImpresso(const TDocumentoImpresso&) = delete;
    TDocumentoImpresso& operator=(const TDocumentoImpresso&) = delete;

    const QString& Titulo() const { return m_titulo; }
    void SetTitulo(const QString& titulo) { m_titulo = titulo; }
    // The log line written instead of "Visualização do relatório de %s.".
    const QString& TextoLog() const { return m_textoLog; }
    void SetTextoLog(const QString& texto) { m_textoLog = texto; }

    // Prints: a refusal of ValidarParametros or an error while building or
    // writing reaches the caller, and then nothing was written, opened or
    // logged.
    virtual void Imprimir();

    // Shows a written page (or an attachment) to the user: the desktop's
    // default program opens it; when it has none or fails, the program's own
    // document window shows a page; when even that cannot read it, or it is
    // no page, a message names the file's full path. The user always sees
    // the document or where it is. A file that may not be opened (a
    // program) still raises DocumentoNaoPermitidoException.
    static void Apresentar(const QString& caminho);

protected:
    // The log line of a print.
    virtual void RegistrarLog(const QString& titulo);
    // Refuses the print by raising; the base refuses every document, so a
    // subclass always says what it needs (or nothing).
    virtual void ValidarParametros();
    // The complete page (or pages) in one text.
    virtual QString MontarHtml() = 0;
    // The moment the page shows as its printing time.
    virtual QDateTime Agora() const;

private:
    // The fixed course of a print; not overridden.
    void GerarDocumento();

    QString m_titulo;
    QString m_textoLog;
};
