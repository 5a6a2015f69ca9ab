#include "UntUICadastroSaidas.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsMovEstoque.h"
#include "UntControlesMerenda.h"
#include "UntExcecoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGMovEstoque.h"
#include "UntPainelAnexos.h"
#include "ui_UntUICadastroSaidas.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));
const QString kOperacaoSalvar = QStringLiteral("salvar a movimentação");
}

TUICadastroSaidas::TUICadastroSaidas(TLGMovEstoque& logica, TMovEstoque& movimentacao, EnAcao::Valores acao,
                                     QWidget* pai)
    : TUICadastro(acao, kOperacaoSalvar, pai), m_ui(std::make_unique<Ui::TUICadastroSaidas>()), m_logica(logica),
      m_movimentacao(movimentacao), m_modoSaida(TLGMovEstoque::ModoSaida())
{
    m_ui->setupUi(this);
    m_anexos = new TPainelAnexos(m_logica, m_movimentacao, m_ui->LsvAnexos, m_ui->BtnIncluirAnexo,
                                 m_ui->BtnExcluirAnexo, m_ui->BtnVisualizarAnexo, m_ui->PgcSaida, m_ui->TbsAnexos,
                                 this);  // owned by the dialog
    m_ui->CboDestino->lineEdit()->setMaxLength(100);
    m_ui->CboMotivo->lineEdit()->setMaxLength(60);
    m_ui->CboRecurso->lineEdit()->setMaxLength(60);
    for (QComboBox* combo : {m_ui->CboDestino, m_ui->CboMotivo, m_ui->CboRecurso})
        ControlesMerenda::SemApostrofo(combo);
    ControlesMerenda::PrepararData(m_ui->EdtData);
    for (QLineEdit* numero : {m_ui->EdtNumeroAlunos, m_ui->EdtNumeroDias})
        ControlesMerenda::SomenteNumeros(numero);
    ControlesMerenda::PrepararObservacao(m_ui->MmoObservacao);
    for (QWidget* campo : std::initializer_list<QWidget*>{m_ui->EdtData, m_ui->CboDestino, m_ui->EdtNumeroAlunos,
                                                          m_ui->EdtNumeroDias, m_ui->EdtNumeroDocumento})
        campo->installEventFilter(this);
    // An exit shown still shows its batches and attachments and prints its guide.
    LiberarNaVisualizacao({m_ui->BtnVisualizarItem, m_ui->BtnVisualizarAnexo, m_ui->BtnImprimirGuia});

    const QString editar = QStringLiteral("editar o item");
    Conectar(m_ui->BtnLocalizarEscola, &QToolButton::clicked, QStringLiteral("localizar a escola"),
             &TUICadastroSaidas::BtnLocalizarEscolaClick);
    Conectar(m_ui->BtnEditarItem, &QToolButton::clicked, editar, [this] { EditarItem(EnAcao::Alteracao); });
    Conectar(m_ui->BtnVisualizarItem, &QToolButton::clicked, editar, [this] { EditarItem(EnAcao::Visualizacao); });
    Conectar(m_ui->LsvItens, &QTreeWidget::itemDoubleClicked, editar,
             [this] { EditarItem(Visualizacao() ? EnAcao::Visualizacao : EnAcao::Alteracao); });
    Conectar(m_ui->BtnImprimirGuia, &QPushButton::clicked, QStringLiteral("imprimir a guia de remessa"),
             &TUICadastroSaidas::BtnImprimirGuiaClick);
}

TUICadastroSaidas::~TUICadastroSaidas() = default;

void TUICadastroSaidas::Inicializar()
{
    m_ui->PgcSaida->setCurrentWidget(m_ui->TbsItens);
    m_ui->CboMotivo->addItems(m_logica.ListarMotivos());
    m_ui->CboDestino->addItems(m_logica.ListarDestinos());
    m_ui->CboRecurso->addItems(m_logica.ListarRecursos());
    for (QComboBox* combo : {m_ui->CboDestino, m_ui->CboMotivo, m_ui->CboRecurso})
        combo->setCurrentIndex(-1);
}

void TUICadastroSaidas::EntidadeParaControles()
{
    m_ui->EdtNumeroDocumento->setText(QString::number(m_logica.ProximoNumeroDocumento()));
    if (Acao() == EnAcao::Inclusao) {
        ControlesMerenda::SetData(m_ui->EdtData, TData::DeQDate(QDate::currentDate()));
        AplicarEscola(m_logica.RecuperarEscolaUnica());
        m_ui->BtnLocalizarEscola->setFocus();
    } else {
        m_ui->EdtEscola->setEnabled(false);
        m_ui->BtnLocalizarEscola->setEnabled(false);
        m_escola = m_logica.RecuperarEscola(m_movimentacao.CodigoEscola());
        m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
        m_ui->CboDestino->setEditText(m_movimentacao.Destino());
        m_ui->CboMotivo->setEditText(m_movimentacao.Motivo());
        m_ui->CboRecurso->setEditText(m_movimentacao.Recurso());
        ControlesMerenda::SetData(m_ui->EdtData, m_movimentacao.Data());
        const auto numero = [](int valor) { return valor > 0 ? QString::number(valor) : QString(); };
        m_ui->EdtNumeroDocumento->setText(numero(m_movimentacao.NumeroDocumento()));
        m_ui->EdtNumeroDias->setText(numero(m_movimentacao.NumeroDias()));
        m_ui->EdtNumeroAlunos->setText(numero(m_movimentacao.NumeroAlunos()));
        m_ui->MmoObservacao->setPlainText(m_movimentacao.Observacao());
        m_logica.SaldosSaida(m_movimentacao);
        MostrarItens();
        m_ui->CboDestino->setFocus();
    }
    m_anexos->Mostrar();
    if (Visualizacao())
        m_anexos->SetEditavel(false);
}

void TUICadastroSaidas::AplicarEscola(std::unique_ptr<TEscola> escola)
{
    if (!escola) {
        // No school: the exit starts over.
        m_escola.reset();
        TMovEstoque vazia;
        vazia.SetTipo(EnTipoOperacao::OperacaoSaida);
        m_movimentacao.Atribuir(&vazia);
        m_ui->EdtEscola->setText(kSemEscola);
        m_ui->LsvItens->clear();
        m_anexos->Mostrar();
        return;
    }
    m_ui->EdtEscola->setText(escola->Nome());
    if (escola->CodigoEscola() != m_movimentacao.CodigoEscola()) {
        // Whatever was chosen at the other school goes.
        m_movimentacao.SetCodigoEscola(escola->CodigoEscola());
        m_movimentacao.Itens()->Limpar();
        m_movimentacao.Saldos()->Limpar();
    }
    m_escola = std::move(escola);
    MostrarItens();
    RegraDestino();
}

void TUICadastroSaidas::MostrarItens()
{
    m_ui->LsvItens->clear();
    if (m_movimentacao.Saldos()->Count() == 0 && Acao() == EnAcao::Inclusao && m_escola) {
        if (auto saldos = m_logica.RecuperarSaldosEscola(m_escola->CodigoEscola()))
            m_movimentacao.Saldos()->Copiar(saldos.get());
        if (m_movimentacao.Saldos()->Count() == 0) {
            TMensagem::Informacao(QStringLiteral("Não existem itens no estoque da escola %1 para realizar a saída.")
                                      .arg(m_ui->EdtEscola->text()));
            m_ui->BtnCancelar->setFocus();
            return;
        }
    }
    int indice = 0;
    for (const TSaldoEstoque* saldo : *m_movimentacao.Saldos()) {
        auto* linha = new QTreeWidgetItem(m_ui->LsvItens);  // owned by the list
        linha->setText(0, QString::number(saldo->CodigoProduto()));
        linha->setText(1, saldo->NomeProduto());
        linha->setText(2, saldo->UnidadeMedida());
        linha->setText(3, ControlesMerenda::Quantidade(saldo->SaldoAnterior()));
        linha->setText(4, ControlesMerenda::Quantidade(saldo->SaldoInformado()));
        linha->setText(5, ControlesMerenda::Quantidade(saldo->Consumo()));
        linha->setText(6, saldo->Marca());
        for (int coluna : {3, 4, 5})
            linha->setTextAlignment(coluna, Qt::AlignRight | Qt::AlignVCenter);
        linha->setData(0, Qt::UserRole, indice++);
    }
    if (m_ui->LsvItens->topLevelItemCount() > 0)
        m_ui->LsvItens->setCurrentItem(m_ui->LsvItens->topLevelItem(0));
}

TSaldoEstoque* TUICadastroSaidas::SaldoSelecionado() const
{
    const QTreeWidgetItem* linha = m_ui->LsvItens->currentItem();
    if (!linha)
        return nullptr;
    const int indice = linha->data(0, Qt::UserRole).toInt();
    return indice >= 0 && indice < m_movimentacao.Saldos()->Count() ? m_movimentacao.Saldos()->GetItem(indice)
                                                                     : nullptr;
}

void TUICadastroSaidas::keyPressEvent(QKeyEvent* evento)
{
    const bool itens = m_ui->PgcSaida->currentWidget() == m_ui->TbsItens;
    const bool anexos = m_ui->PgcSaida->currentWidget() == m_ui->TbsAnexos;
    QAbstractButton* botao = nullptr;
    if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_A && itens)
        botao = m_ui->BtnEditarItem;
    else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_S)
        botao = itens ? static_cast<QAbstractButton*>(m_ui->BtnVisualizarItem)
                      : anexos ? static_cast<QAbstractButton*>(m_ui->BtnVisualizarAnexo) : nullptr;
    else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I && anexos)
        botao = m_ui->BtnIncluirAnexo;
    else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete && anexos &&
             m_ui->BtnExcluirAnexo->isVisible())
        botao = m_ui->BtnExcluirAnexo;
    if (botao) {
        if (botao->isEnabled())
            botao->click();
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

bool TUICadastroSaidas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        if (objeto == m_ui->EdtData && !ControlesMerenda::DataValida(m_ui->EdtData)) {
            m_ui->EdtData->clear();
            ControlUtils::ExibirMensagemFocar(MensagemCampoInvalida(QStringLiteral("Data")), m_ui->EdtData, 2);
        } else if (objeto == m_ui->CboDestino) {
            RegraDestino();
        } else if (objeto == m_ui->EdtNumeroAlunos || objeto == m_ui->EdtNumeroDias ||
                   objeto == m_ui->EdtNumeroDocumento) {
            RegraNumeroDocumento(static_cast<QWidget*>(objeto));
        }
    }
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroSaidas::RegraDestino()
{
    const QString destino = m_ui->CboDestino->currentText().trimmed();
    if (destino.isEmpty() || destino != m_ui->EdtEscola->text().trimmed())
        return;
    m_ui->CboDestino->setEditText(QString());
    ControlUtils::ExibirMensagemFocar(
        QStringLiteral("A escola que está realizando a saída não pode ser a mesma escola de destino"), m_ui->CboDestino,
        3);
}

void TUICadastroSaidas::RegraNumeroDocumento(QWidget* campo)
{
    // A number with anything but digits is refused as its own field is left;
    // until it holds digits only there is no number to look for.
    if (!ControlUtils::IsSomenteNumeros(m_ui->EdtNumeroDocumento->text().trimmed())) {
        if (campo == m_ui->EdtNumeroDocumento)
            ControlesMerenda::NumeroDigitado(m_ui->EdtNumeroDocumento);
        return;
    }
    Proteger(QStringLiteral("verificar o número do documento"), [this] {
        if (!m_logica.NumeroDocumentoEmUso(m_ui->EdtNumeroDocumento->text(), QStringLiteral("S"),
                                           m_movimentacao.Codigo()))
            return;
        m_ui->EdtNumeroDocumento->setText(QString::number(m_logica.ProximoNumeroDocumento()));
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O número do documento já foi utilizado."),
                                          m_ui->EdtNumeroDocumento, 3);
    });
}

void TUICadastroSaidas::EditarItem(EnAcao::Valores acao)
{
    QAbstractButton* botao = acao == EnAcao::Visualizacao ? static_cast<QAbstractButton*>(m_ui->BtnVisualizarItem)
                                                          : static_cast<QAbstractButton*>(m_ui->BtnEditarItem);
    TSaldoEstoque* saldo = SaldoSelecionado();
    if (!saldo || !botao->isEnabled())
        return;
    if (m_logica.CadastrarItem(acao, m_movimentacao, m_modoSaida, saldo, nullptr, EnTipoOperacao::OperacaoSaida, this))
        MostrarItens();
}

void TUICadastroSaidas::BtnLocalizarEscolaClick()
{
    AplicarEscola(m_logica.LocalizarEscola(this));
}

QList<TUICadastro::TPasso> TUICadastroSaidas::Passos(bool salvar)
{
    const auto semConsumo = [this] {
        for (const TSaldoEstoque* saldo : *m_movimentacao.Saldos())
            if (Decimal::Maior(saldo->Consumo(), 0))
                return false;
        return true;
    };
    return {
        {[this] { return !m_escola; }, MensagemCampoObrigatorio(QStringLiteral("Escola")), m_ui->BtnLocalizarEscola},
        {[this] { return m_ui->CboMotivo->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Motivo")), m_ui->CboMotivo},
        {[this] { return ControlesMerenda::DataVazia(m_ui->EdtData); }, MensagemCampoObrigatorio(QStringLiteral("Data")),
         m_ui->EdtData},
        // A number not typed whole says so itself.
        {[this] { return !ControlesMerenda::NumeroDigitado(m_ui->EdtNumeroDocumento); }},
        {[this] { return m_ui->LsvItens->topLevelItemCount() == 0; },
         QStringLiteral("A saída não pode ser gravada, pois não existem itens para efetuar saída no estoque.")},
        {semConsumo,
         salvar ? QStringLiteral("É necessário que haja alteração no campo Saldo Atual ou Consumido para gravar a "
                                 "saída do produto do estoque.")
                : QStringLiteral("É necessário que haja alteração no campo Saldo Atual ou Consumido para impressão "
                                 "da guia."),
         m_ui->LsvItens},
    };
}

void TUICadastroSaidas::ControlesParaEntidade()
{
    const QString destino = m_ui->CboDestino->currentText();
    m_movimentacao.SetMotivo(m_ui->CboMotivo->currentText().trimmed());
    m_movimentacao.SetCodigoEscola(m_escola ? m_escola->CodigoEscola() : 0);
    m_movimentacao.SetCodigoEscolaDestino(
        destino.trimmed().isEmpty() ? 0 : m_logica.RecuperarCodigoEscolaPorNome(destino.trimmed()));
    m_movimentacao.SetTipo(EnTipoOperacao::OperacaoSaida);
    m_movimentacao.SetDestino(destino);
    m_movimentacao.SetRecurso(m_ui->CboRecurso->currentText().trimmed());
    m_movimentacao.SetData(ControlesMerenda::Data(m_ui->EdtData));
    m_movimentacao.SetNumeroDocumento(ControlesMerenda::LerInteiro(m_ui->EdtNumeroDocumento->text()));
    m_movimentacao.SetNumeroDias(ControlesMerenda::LerInteiro(m_ui->EdtNumeroDias->text()));
    m_movimentacao.SetNumeroAlunos(ControlesMerenda::LerInteiro(m_ui->EdtNumeroAlunos->text()));
    m_movimentacao.SetObservacao(m_ui->MmoObservacao->toPlainText().trimmed());
}

bool TUICadastroSaidas::Persistir()
{
    return m_logica.PersistirMovimentacao(Acao(), m_movimentacao);
}

void TUICadastroSaidas::MostrarFalha()
{
    m_logica.MostrarFalha(kOperacaoSalvar);
}

TLinhasGuiaRemessa TUICadastroSaidas::LinhasGuia() const
{
    TLinhasGuiaRemessa linhas;
    for (const TSaldoEstoque* saldo : *m_movimentacao.Saldos())
        for (const TItemMovEstoque* item : *m_movimentacao.Itens()) {
            if (item->CodigoProduto() != saldo->CodigoProduto() || !Decimal::Maior(item->Consumo(), 0))
                continue;
            TLinhaGuiaRemessa linha;
            linha.CodigoProduto = saldo->CodigoProduto();
            linha.NomeProduto = saldo->NomeProduto();
            linha.Marca = saldo->Marca();
            linha.UnidadeMedida = saldo->UnidadeMedida();
            linha.Quantidade = item->Consumo();
            linha.Validade = item->Lote()->Validade();
            linhas.append(linha);
        }
    return linhas;
}

void TUICadastroSaidas::BtnImprimirGuiaClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!Validar(Passos(false)))
        return;
    ControlesParaEntidade();
    const bool semDestino = m_ui->CboDestino->currentText().trimmed().isEmpty();
    const bool semNumero = m_ui->EdtNumeroDocumento->text().trimmed().isEmpty();
    if (Visualizacao() && (semDestino || semNumero)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("Não é possível realizar a impressão da guia de remessa, "
                                                         "pois alguns campos necessários não estão preenchidos."),
                                          m_ui->BtnCancelar, 3);
        return;
    }
    if (!Validar({{[=] { return semDestino; }, MensagemCampoObrigatorio(QStringLiteral("Destino")), m_ui->CboDestino},
                  {[=] { return semNumero; }, MensagemCampoObrigatorio(QStringLiteral("N°. documento")),
                   m_ui->EdtNumeroDocumento}}))
        return;
    TImpressaoGuiaRemessa::Imprimir(m_movimentacao, LinhasGuia());
}
