#include "ClsIconesBotoes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace IconesBotoes {

namespace {

// The verb of a control's name, after its kind ("BtnLocalizarEscola" gives
// "LocalizarEscola"), and the image of each verb, first match wins.
struct TIconeVerbo {
    const char* Verbo;
    const char* Imagem;
};
const TIconeVerbo kIcones[] = {
    {"LocalizarArquivo", "document-open"},
    {"Localizar", "edit-find"},
    {"Incluir", "list-add"},
    {"Adicionar", "list-add"},
    {"Alterar", "document-edit"},
    {"Editar", "document-edit"},
    {"Excluir", "edit-delete"},
    {"Remover", "edit-delete"},
    {"Visualizar", "view-reveal"},
    {"Exibir", "view-list"},
    {"LimparFiltros", "edit-clear"},
    {"Filtros", "edit-find-replace"},
    {"Filtrar", "edit-find-replace"},
    {"Imprimir", "document-print"},
    {"Relatorio", "document-print"},
    {"Ferramentas", "applications-system"},
    {"Matricular", "contact-new"},
    {"CancelarMovimento", "edit-undo"},
    {"Exportar", "document-save-as"},
    {"Importar", "document-open"},
    {"Help", "system-help"},
    {"Ajuda", "system-help"},
    {"SelecionarCor", "color-select"},
    {"Cor", "color-select"},
};

QString Verbo(const QString& nome)
{
    for (const char* tipo : {"Btn", "Act", "Pmi", "Img"})
        if (nome.startsWith(QLatin1String(tipo)))
            return nome.mid(3);
    return QString();
}

// Captions that only stand in for an icon: "...", "+", "✎", no word.
bool LegendaDeIcone(const QString& texto)
{
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

void AplicarBotao(QToolButton* botao)
{
    if (!botao->icon().isNull())
        return;
    if (QAction* acao = botao->defaultAction()) {
        if (acao->icon().isNull())
            acao->setIcon(Icone(acao->objectName()));
        return;
    }
    const QIcon icone = Icone(botao->objectName());
    if (icone.isNull())
        return;
    botao->setIcon(icone);
    // A tool button shows its icon alone unless told otherwise: a caption
    // of its own ("Incluir") stays beside the icon. Tool bars set the style
    // of their own buttons.
    if (!LegendaDeIcone(botao->text()) && botao->toolButtonStyle() == Qt::ToolButtonIconOnly
        && !qobject_cast<QToolBar*>(botao->parentWidget()))
        botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

class TFiltroIcones : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Not at Polish: a form polishes its first tab page before its
        // captions are set, and the caption decides the button's style.
        if (evento->type() == QEvent::Show)
            if (auto* botao = qobject_cast<QToolButton*>(objeto))
                AplicarBotao(botao);
        return QObject::eventFilter(objeto, evento);
    }
};

}

QIcon Icone(const QString& nomeControle)
{
    const QString verbo = Verbo(nomeControle);
    if (verbo.isEmpty())
        return QIcon();
    for (const TIconeVerbo& i : kIcones) {
        if (!verbo.startsWith(QLatin1String(i.Verbo)))
            continue;
        QIcon icone;
        for (const char* tamanho : {"16", "24"})
            icone.addFile(QStringLiteral(":/icones/%1/%2.png").arg(QLatin1String(tamanho), QLatin1String(i.Imagem)));
        return icone;
    }
    return QIcon();
}

void Aplicar(QWidget* janela)
{
    if (!janela)
        return;
    for (QToolButton* botao : janela->findChildren<QToolButton*>())
        AplicarBotao(botao);
}

void Instalar()
{
    static QPointer<TFiltroIcones> instalado;
    if (!qApp || instalado)
        return;
    instalado = new TFiltroIcones(qApp);
    qApp->installEventFilter(instalado);
}

}
