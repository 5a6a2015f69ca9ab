// The data set in its own XML data packet (UTF-8): every field and every row
// of the data set behind the grid, whatever columns the grid shows. Only a
// grid over a client data set has one.
#include "ClsConjuntoDados.h"
#include "ClsGradeSaida.h"
#include "ClsMensagem.h"
#include "NxqExportador.h"
#include "NxqExportadorComum.h"
#include "UntExcecoes.h"

#include <QDateTime>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace TExportador {

namespace {

// One dataset column as the packet declares it. Nome has already been through NomeXml and serves
// twice, as attrname in the FIELD element and as the attribute name in the ROW elements, so the
// two always agree. Largura is the longest text in the column, in UTF-16 units, and is measured
// for string columns only.
struct TCampoPacote {
    QString Nome;
    QString Tipo;
    int Largura = 0;
};

// The type comes from what the QVariant holds at run time. An unlisted type falls to "string",
// matching ValorPacote's default branch, which writes it with toString(); a type added in one
// switch needs its counterpart in the other.
QString TipoPacote(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt: return QStringLiteral("i4");
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return QStringLiteral("i8");
    case QMetaType::Float:
    case QMetaType::Double: return QStringLiteral("r8");
    case QMetaType::QDate: return QStringLiteral("date");
    case QMetaType::QDateTime: return QStringLiteral("dateTime");
    case QMetaType::QTime: return QStringLiteral("time");
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::QByteArray: return QStringLiteral("bin.hex");
    default: return QStringLiteral("string");
    }
}

// The text form of a value under the type TipoPacote gives it. Seventeen significant digits let a
// double be read back exactly, at the price of forms such as 0.10000000000000001 for 0.1.
// Milliseconds follow the seconds with no separator: 5 March 2024 at 14:05:09.007 becomes
// 20240305T14:05:09007. The caller skips nulls before coming here.
QString ValorPacote(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double: return QString::number(valor.toDouble(), 'g', 17);
    case QMetaType::QDate: return valor.toDate().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QDateTime: return valor.toDateTime().toString(QStringLiteral("yyyyMMdd'T'HH:mm:sszzz"));
    case QMetaType::QTime: return valor.toTime().toString(QStringLiteral("HH:mm:sszzz"));
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QByteArray: return QString::fromLatin1(valor.toByteArray().toHex());
    default: return valor.toString();
    }
}

// A field name as an XML attribute name: kept when it is one; otherwise
// every character a name cannot hold becomes "_", and one that cannot begin
// a name gets "_" before it. A name already taken gets "_2", "_3"...
QString NomeXml(const QString& nome, const QSet<QString>& usados)
{
    QString valido;
    // Tested one UTF-16 unit at a time: "Valor R$" becomes "Valor_R_", the blank and the dollar
    // sign both replaced.
    for (const QChar c : nome)
        valido += c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')
            ? c
            : QLatin1Char('_');
    // An empty name becomes "_", and "1a" becomes "_1a", since a digit, a hyphen or a dot may not
    // begin an XML name.
    if (valido.isEmpty() || !(valido.front().isLetter() || valido.front() == QLatin1Char('_')))
        valido.prepend(QLatin1Char('_'));
    QString unico = valido;
    // The names must differ because they become attributes of one ROW element, where a repeated
    // attribute is not well-formed. With "Total" and "Total_2" taken, the next "Total" gets
    // "Total_3". The comparison is case-sensitive, as XML itself is.
    for (int n = 2; usados.contains(unico); ++n)
        unico = valido + QLatin1Char('_') + QString::number(n);
    return unico;
}

// XML 1.0 cannot hold a control character, not even as a reference: it is
// written as "_xHHHH_", as spreadsheet files write it, and counted.
QString ValorXml(const QString& valor, int& substituicoes)
{
    QString escrito;
    for (const QChar c : valor) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are legal in XML and pass unchanged to the stream
        // writer, which writes them as references inside an attribute.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF) {
            // The code is padded to four upper-case hexadecimal digits: U+001B becomes "_x001B_".
            escrito += QStringLiteral("_x%1_").arg(QString::number(uint(u), 16).toUpper().rightJustified(4, u'0'));
            ++substituicoes;
            continue;
        }
        escrito += c;
    }
    return escrito;
}

// Scans the whole dataset column by column, because METADATA, with types and widths, is written
// ahead of the rows. The result keeps the dataset's field order, and the row loop in ExportarXml
// relies on that to pair index c with a name.
QList<TCampoPacote> CamposPacote(const TConjuntoDados& dados)
{
    QList<TCampoPacote> campos;
    QSet<QString> usados;
    for (int c = 0; c < dados.QuantidadeCampos(); ++c) {
        TCampoPacote campo{NomeXml(dados.NomeCampo(c), usados), QStringLiteral("string"), 0};
        usados.insert(campo.Nome);
        bool tipado = false;
        for (int l = 0; l < dados.rowCount(); ++l) {
            const QVariant valor = dados.Valor(l, c);
            if (valor.isNull())
                continue;
            // The first non-null value settles the column's type and later ones do not change it.
            // A column holding nothing but nulls keeps the initial "string" with width 0.
            if (!tipado) {
                campo.Tipo = TipoPacote(valor);
                tipado = true;
            }
            if (campo.Tipo == QLatin1String("string"))
                campo.Largura = qMax(campo.Largura, int(valor.toString().size()));
        }
        campos << campo;
    }
    return campos;
}

}

// Returns false without creating a file when the grid has no client dataset behind it; otherwise
// the result is whatever Comum::Executar reports.
bool ExportarXml(const TGradeSaida& grade, const QString& arquivo)
{
    TConjuntoDados* dados = grade.ConjuntoDados();
    if (!dados) {
        {
            // The inner braces end the finalizer's life before the warning below is shown.
            IProgresso& progresso = Progresso::Atual();
            const Progresso::TFinalizador finalizador(progresso);
            progresso.Iniciar(1, Comum::kLegenda, Comum::kPreparando);
        }
        TMensagem::Aviso(QStringLiteral("O Formato de Arquivo especificado não é suportado por esta Base de dados. "
                                        "Selecione outro Formato de Arquivo para exportar os dados."));
        return false;
    }
    return Comum::Executar(grade, arquivo, QStringLiteral("Exportação realizada com sucesso.\rArquivo: "),
                           [&](IProgresso& progresso) {
                               // Counts the characters ValorXml rewrites in the row values and is
                               // handed back to Comum::Executar. Changes NomeXml makes to field
                               // names are not counted.
                               int substituicoes = 0;
                               // QSaveFile leaves an existing file as it was until it is
                               // committed, so an exception thrown further down discards the new
                               // content and keeps the old file.
                               QSaveFile saida(arquivo);
                               Comum::Abrir(saida);
                               // Has to run before CamposPacote and the row loop, as both take
                               // their limit from rowCount().
                               dados->BuscarTodos();
                               progresso.Iniciar(0, Comum::kLegenda, QStringLiteral("Exportando os dados..."));
                               const QList<TCampoPacote> campos = CamposPacote(*dados);
                               // Written in memory first, so the file is checked before it is in place.
                               QByteArray pacote;
                               QXmlStreamWriter xml(&pacote);
                               xml.writeStartDocument(QStringLiteral("1.0"), true);
                               xml.writeStartElement(QStringLiteral("DATAPACKET"));
                               xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
                               xml.writeStartElement(QStringLiteral("METADATA"));
                               xml.writeStartElement(QStringLiteral("FIELDS"));
                               for (const TCampoPacote& campo : campos) {
                                   // An empty element takes the attributes written right after it
                                   // and needs no writeEndElement; the same holds for PARAMS and
                                   // ROW.
                                   xml.writeEmptyElement(QStringLiteral("FIELD"));
                                   xml.writeAttribute(QStringLiteral("attrname"), campo.Nome);
                                   xml.writeAttribute(QStringLiteral("fieldtype"), campo.Tipo);
                                   // A string column without text has a measured width of 0 and is
                                   // declared with 1.
                                   if (campo.Tipo == QLatin1String("string"))
                                       xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(qMax(1, campo.Largura)));
                               }
                               // Closes FIELDS; the end after PARAMS closes METADATA, and the two
                               // after the rows close ROWDATA and DATAPACKET.
                               xml.writeEndElement();
                               xml.writeEmptyElement(QStringLiteral("PARAMS"));
                               xml.writeEndElement();
                               xml.writeStartElement(QStringLiteral("ROWDATA"));
                               for (int l = 0; l < dados->rowCount(); ++l) {
                                   xml.writeEmptyElement(QStringLiteral("ROW"));
                                   for (int c = 0; c < campos.size(); ++c) {
                                       const QVariant valor = dados->Valor(l, c);
                                       // A null is left out of the row, while an empty text is
                                       // written as an empty attribute, so a reader can tell them
                                       // apart.
                                       if (!valor.isNull())
                                           xml.writeAttribute(campos[c].Nome,
                                                              ValorXml(ValorPacote(valor), substituicoes));
                                   }
                               }
                               xml.writeEndElement();
                               xml.writeEndElement();
                               xml.writeEndDocument();
                               // Parses the finished packet from start to end. atEnd() also turns
                               // true on an error, so the loop stops at the first malformed spot,
                               // and the exception then leaves before anything is written to
                               // saida.
                               QXmlStreamReader leitura(pacote);
                               while (!leitura.atEnd())
                                   leitura.readNext();
                               if (xml.hasError() || leitura.hasError())
                                   throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1: o XML gerado não é "
                                                                "válido (%2).")
                                                     .arg(arquivo, leitura.errorString()));
                               Comum::Gravar(saida, pacote);
                               Comum::Confirmar(saida);
                               return substituicoes;
                           });
}

}
