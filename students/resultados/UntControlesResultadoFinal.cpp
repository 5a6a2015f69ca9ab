#include "UntControlesResultadoFinal.h"

#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntRelogio.h"

#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace ControlesResultado {
const QString kDataVazia = QStringLiteral("  /  /    ");

bool DataEmBranco(const QLineEdit* campo)
{
    return MorUtils::DataVazia(campo->displayText());
}

QString ComAceitas(const QString& recusa, const QString& aceitas)
{
    return aceitas.isEmpty() ? recusa : recusa + QLatin1Char(' ') + aceitas;
}

bool ValidarDataSaida(QLineEdit* campo, const std::function<QString()>& aceitas)
{
    if (DataEmBranco(campo))
        return true;
    const QString texto = campo->text();
    QDate data;
    QString recusa;
    if (!MorUtils::TextoParaData(texto, data))
        recusa = MensagemCampoInvalida(QStringLiteral("Data"));
    else if (data > Relogio::Hoje())
        recusa = ComAceitas(QStringLiteral("A data informada deve ser menor do que a data atual."),
                            aceitas ? aceitas() : QString());
    if (recusa.isEmpty())
        return true;
    TMensagem::Aviso(recusa);
    campo->setText(kDataVazia);
    campo->setFocus();
    return false;
}

void Protegido(const QString& operacao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

QMenu* CriarMenuSelecao(QWidget* janela, QTreeWidget* lista, const std::function<void(int)>& marcar)
{
    auto* menu = new QMenu(janela);
    menu->setObjectName(QStringLiteral("PmSelecionar"));
    const char* opcoes[] = {"Selecionar todos", "Limpar seleção", "Inverter seleção"};
    const char* nomes[] = {"PmiTodos", "PmiNenhum", "PmiInverter"};
    for (int i = 0; i < 3; ++i)
        menu->addAction(QString::fromUtf8(opcoes[i]), janela, [marcar, i] { marcar(i); })
            ->setObjectName(QString::fromLatin1(nomes[i]));
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu,
                     [menu, lista](const QPoint& ponto) { menu->popup(lista->viewport()->mapToGlobal(ponto)); });
    return menu;
}
} // namespace ControlesResultado
