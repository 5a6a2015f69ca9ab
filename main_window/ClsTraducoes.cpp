#include "ClsTraducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace Traducoes {

bool CarregarQt(QCoreApplication& aplicacao)
{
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
