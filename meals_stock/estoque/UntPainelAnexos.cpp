#include "UntPainelAnexos.h"

#include "ClsMensagem.h"
#include "ClsMovEstoque.h"
#include "ClsTexto.h"
#include "IntDialogos.h"
#include "UntLGControlUtils.h"
#include "UntLGMovEstoque.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTabWidget>
#include <QTreeWidget>

TPainelAnexos::TPainelAnexos(TLGMovEstoque& logica, TMovEstoque& movimentacao, QTreeWidget* lista,
                             QAbstractButton* incluir, QAbstractButton* excluir, QAbstractButton* visualizar,
                             QTabWidget* paginas, QWidget* pagina, QWidget* pai)
    : QObject(pai), m_logica(logica), m_movimentacao(movimentacao), m_lista(lista), m_incluir(incluir),
      m_excluir(excluir), m_visualizar(visualizar), m_paginas(paginas), m_pagina(pagina)
{
    connect(m_incluir, &QAbstractButton::clicked, this, &TPainelAnexos::Incluir);
    connect(m_excluir, &QAbstractButton::clicked, this, &TPainelAnexos::Excluir);
    connect(m_visualizar, &QAbstractButton::clicked, this, &TPainelAnexos::Visualizar);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, &TPainelAnexos::Visualizar);
}

void TPainelAnexos::SetEditavel(bool editavel)
{
    m_incluir->setEnabled(editavel);
    m_excluir->setEnabled(editavel);
}

void TPainelAnexos::Mostrar()
{
    m_lista->clear();
    for (int i = 0; i < m_movimentacao.Anexos()->Count(); ++i) {
        const TAnexoMovEstoque* anexo = m_movimentacao.Anexos()->GetItem(i);
        if (anexo->Excluido())
            continue;
        auto* linha = new QTreeWidgetItem(m_lista);  // owned by the list
        linha->setText(0, Texto::MaiusculaWin1252(anexo->NomeAnexo()));
        linha->setData(0, Qt::UserRole, i);
    }
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
}

TAnexoMovEstoque* TPainelAnexos::Selecionado() const
{
    const QTreeWidgetItem* linha = m_lista->currentItem();
    if (!linha)
        return nullptr;
    const int indice = linha->data(0, Qt::UserRole).toInt();
    return indice >= 0 && indice < m_movimentacao.Anexos()->Count() ? m_movimentacao.Anexos()->GetItem(indice)
                                                                    : nullptr;
}

void TPainelAnexos::Incluir()
{
    if (!m_incluir->isEnabled())
        return;
    try {
        Dialogos::TPedidoArquivo pedido;
        pedido.Nome = QStringLiteral("DlgAnexo");
        pedido.Titulo = QStringLiteral("Salvar anexo");
        pedido.Filtro = QStringLiteral("dcf (*.dcf *.rar *.zip);;Todos os arquivos (*.*)");
        if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.isEmpty())
            return;
        if (QFileInfo(pedido.Arquivo).fileName().size() > 60) {
            TMensagem::Aviso(QStringLiteral("O nome do arquivo não pode conter mais de 60 caracteres."));
            return;
        }
        if (ControlUtils::ArquivoEmUso(pedido.Arquivo)) {
            TMensagem::Aviso(QStringLiteral("O arquivo selecionado está aberto em outro software. Feche o arquivo "
                                            "para continuar."));
            m_paginas->setCurrentWidget(m_pagina);
            return;
        }
        m_logica.AdicionarAnexo(m_movimentacao, pedido.Arquivo);
        Mostrar();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("incluir o anexo"));
    }
}

void TPainelAnexos::Excluir()
{
    if (!m_excluir->isEnabled())
        return;
    // No question: the attachment goes at the next save, and cancelling keeps it.
    if (TAnexoMovEstoque* anexo = Selecionado()) {
        anexo->SetExcluido(true);
        Mostrar();
    }
}

void TPainelAnexos::Visualizar()
{
    const TAnexoMovEstoque* anexo = Selecionado();
    if (!anexo)
        return;
    try {
        m_logica.AbrirAnexo(*anexo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}
