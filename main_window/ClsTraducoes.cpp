#include "ClsTraducoes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QTreeView>

#include <cstdio>
#include <memory>

namespace Traducoes {

namespace {

// Texts of Qt that its Portuguese translation lacks: the type the file
// dialog shows for a folder and for a drive.
class TTraducoesComplementares : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* /*desambiguacao*/, int /*n*/) const override
    {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return QString();
        if (qstrcmp(texto, "Folder") == 0)
            return QStringLiteral("Pasta");
        if (qstrcmp(texto, "File Folder") == 0)
            return QStringLiteral("Pasta de arquivos");
        if (qstrcmp(texto, "Drive") == 0)
            return QStringLiteral("Unidade");
        return QString();
    }
};

// The file dialog writes its dates and sizes in the system's locale, which
// is the desktop's (English on most servers) and not the program's: they are
// written again in the program's own.
class TDatasPortugues : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel != Qt::DisplayRole || !arquivos || !indice.isValid())
            return QIdentityProxyModel::data(indice, papel);
        const QModelIndex origem = mapToSource(indice);
        switch (indice.column()) {
        case 1:
            return arquivos->isDir(origem) ? QString() : QLocale().formattedDataSize(arquivos->size(origem));
        case 3:
            return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(indice, papel);
        }
    }
};

class TDialogosArquivos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // By its showing the dialog has its views, unless it is the
        // desktop's own, which writes its own texts.
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto))
                if (dialogo->findChild<QTreeView*>() && !dialogo->proxyModel())
                    dialogo->setProxyModel(new TDatasPortugues(dialogo));  // the dialog owns it
        return QObject::eventFilter(objeto, evento);
    }
};

}

bool CarregarQt(QCoreApplication& aplicacao)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Once per application, however often it is called.
    static QPointer<QObject> complementos;
    if (!complementos) {
        complementos = new TDialogosArquivos(&aplicacao);
        aplicacao.installEventFilter(complementos);
        aplicacao.installTranslator(new TTraducoesComplementares(complementos));
    }

    auto traducao = std::make_unique<QTranslator>();
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "Velkor: tradução do Qt para o português não encontrada (qtbase_pt_BR.qm).\n");
        return false;
    }
    // The application owns it from here, so it lives as long as the texts it serves.
    traducao->setParent(&aplicacao);
    return aplicacao.installTranslator(traducao.release());
}

}
