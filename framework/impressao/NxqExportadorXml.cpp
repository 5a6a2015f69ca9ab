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
#include <QXmlStreamWriter>

namespace TExportador {

namespace {

struct TCampoPacote {
    QString Nome;
    QString Tipo;
    int Largura = 0;
};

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

QList<TCampoPacote> CamposPacote(const TConjuntoDados& dados)
{
    QList<TCampoPacote> campos;
    for (int c = 0; c < dados.QuantidadeCampos(); ++c) {
        TCampoPacote campo{dados.NomeCampo(c), QStringLiteral("string"), 0};
        bool tipado = false;
        for (int l = 0; l < dados.rowCount(); ++l) {
            const QVariant valor = dados.Valor(l, c);
            if (valor.isNull())
                continue;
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

bool ExportarXml(const TGradeSaida& grade, const QString& arquivo)
{
    TConjuntoDados* dados = grade.ConjuntoDados();
    if (!dados) {
        {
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
                               QSaveFile saida(arquivo);
                               Comum::Abrir(saida);
                               dados->BuscarTodos();
                               progresso.Iniciar(0, Comum::kLegenda, QStringLiteral("Exportando os dados..."));
                               const QList<TCampoPacote> campos = CamposPacote(*dados);
                               QXmlStreamWriter xml(&saida);
                               xml.writeStartDocument(QStringLiteral("1.0"), true);
                               xml.writeStartElement(QStringLiteral("DATAPACKET"));
                               xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
                               xml.writeStartElement(QStringLiteral("METADATA"));
                               xml.writeStartElement(QStringLiteral("FIELDS"));
                               for (const TCampoPacote& campo : campos) {
                                   xml.writeEmptyElement(QStringLiteral("FIELD"));
                                   xml.writeAttribute(QStringLiteral("attrname"), campo.Nome);
                                   xml.writeAttribute(QStringLiteral("fieldtype"), campo.Tipo);
                                   if (campo.Tipo == QLatin1String("string"))
                                       xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(qMax(1, campo.Largura)));
                               }
                               xml.writeEndElement();
                               xml.writeEmptyElement(QStringLiteral("PARAMS"));
                               xml.writeEndElement();
                               xml.writeStartElement(QStringLiteral("ROWDATA"));
                               for (int l = 0; l < dados->rowCount(); ++l) {
                                   xml.writeEmptyElement(QStringLiteral("ROW"));
                                   for (int c = 0; c < campos.size(); ++c) {
                                       const QVariant valor = dados->Valor(l, c);
                                       if (!valor.isNull())
                                           xml.writeAttribute(campos[c].Nome, ValorPacote(valor));
                                   }
                               }
                               xml.writeEndElement();
                               xml.writeEndElement();
                               xml.writeEndDocument();
                               if (xml.hasError())
                                   throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
                               Comum::Confirmar(saida);
                           });
}

}
