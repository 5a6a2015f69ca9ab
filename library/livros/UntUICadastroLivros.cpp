#include "UntUICadastroLivros.h"

#include "ClsLivro.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGLivros.h"
#include "ui_UntUICadastroLivros.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
bool Vazio(const QLineEdit* campo)
{
    QString texto = campo->displayText();
    return texto.remove(QLatin1Char('/')).trimmed().isEmpty();
}

TData Data(const QLineEdit* campo)
{
    QDate data;
    if (Vazio(campo) || !MorUtils::TextoParaData(campo->displayText().trimmed(), data))
        return TData();
    return TData::DeQDate(data);
}

void SetData(QLineEdit* campo, TData data)
{
    if (data.Definida())
        campo->setText(data.Formatar());
    else
        campo->clear();
}

void Preencher(QComboBox* combo, const QStringList& itens, const QString& atual, int tamanho)
{
    QStringList ordenados = itens;
    ordenados.sort();
    combo->clear();
    combo->addItems(ordenados);
    combo->setCurrentIndex(combo->findText(atual));
    combo->setEditText(atual);
    combo->lineEdit()->setMaxLength(tamanho);
}

void Maiusculas(QPlainTextEdit* memo, int tamanho)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, tamanho] {
        const QString texto = memo->toPlainText();
        QString limpo = Texto::MaiusculaWin1252(texto);
        limpo.remove(QLatin1Char('\''));
        limpo.truncate(tamanho);
        if (limpo == texto)
            return;
        const QSignalBlocker bloqueio(memo);
        QTextCursor cursor = memo->textCursor();
        const int posicao = std::min<int>(cursor.position(), int(limpo.size()));
        memo->setPlainText(limpo);
        cursor.setPosition(posicao);
        memo->setTextCursor(cursor);
    });
}
}  // namespace

TUICadastroLivros::TUICadastroLivros(TLGLivros& logica, TLivro& livro, EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroLivros>()), m_logica(logica), m_livro(livro), m_acao(acao)
{
    m_ui->setupUi(this);
    for (QLineEdit* edit : {m_ui->EdtIdentificacao, m_ui->EdtTitulo, m_ui->EdtEdicao, m_ui->EdtVolume, m_ui->EdtISBN,
                            m_ui->EdtMotivoInativo})
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    for (QComboBox* combo : {m_ui->CboAutores, m_ui->CboEditora, m_ui->CboLocalizacao, m_ui->CboIdioma,
                             m_ui->CboCategoria, m_ui->CboAssunto, m_ui->CboClassificacao})
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    Maiusculas(m_ui->MemResenha, 1000);
    Maiusculas(m_ui->MemObservacao, 1000);
    m_ui->EdtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")),
                                                               m_ui->EdtAno));  // owned by the field
    m_ui->MskDataAquisicao->installEventFilter(this);
    m_ui->MskDataInativo->installEventFilter(this);

    connect(m_ui->ChkInativo, &QCheckBox::clicked, this, &TUICadastroLivros::ChkInativoClick);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroLivros::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnEmprestarDevolver, &QPushButton::clicked, this, &TUICadastroLivros::BtnEmprestarDevolverClick);
    connect(m_ui->BtnProrrogar, &QPushButton::clicked, this, &TUICadastroLivros::BtnProrrogarClick);
    connect(m_ui->PgcLivros, &QTabWidget::currentChanged, this, [this] {
        if (m_ui->PgcLivros->currentWidget() == m_ui->TabDadosGerais)
            m_ui->EdtIdentificacao->setFocus();
        else if (m_ui->PgcLivros->currentWidget() == m_ui->TabInformacoesAdicionais)
            (m_ui->ChkInativo->isEnabled() ? static_cast<QWidget*>(m_ui->ChkInativo) : m_ui->MemObservacao)->setFocus();
    });
    FormActivate();
}

TUICadastroLivros::~TUICadastroLivros() = default;

void TUICadastroLivros::FormActivate()
{
    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao));
    m_ui->PgcLivros->setCurrentWidget(m_ui->TabDadosGerais);
    Preencher(m_ui->CboAutores, m_logica.ListarAutores(), m_livro.Autores(), 100);
    Preencher(m_ui->CboEditora, m_logica.ListarEditoras(), m_livro.Editora(), 60);
    Preencher(m_ui->CboLocalizacao, m_logica.ListarLocalizacoes(), m_livro.Localizacao(), 30);
    Preencher(m_ui->CboIdioma, m_logica.ListarIdiomas(), m_livro.Idioma(), 30);
    Preencher(m_ui->CboCategoria, m_logica.ListarCategorias(), m_livro.Categoria(), 30);
    Preencher(m_ui->CboAssunto, m_logica.ListarAssuntos(), m_livro.Assunto(), 60);
    Preencher(m_ui->CboClassificacao, m_logica.ListarClassificacoes(), m_livro.Classificacao(), 60);
    switch (m_acao) {
    case EnAcao::Inclusao:
        m_ui->ChkEmprestado->setChecked(false);
        m_ui->BtnEmprestarDevolver->setVisible(false);
        m_ui->BtnProrrogar->setVisible(false);
        AtualizarInativo();
        break;
    case EnAcao::Visualizacao:
        MostrarLivro();
        CarregarHistorico();
        m_ui->TabDadosGerais->setEnabled(false);
        m_ui->TabInformacoesAdicionais->setEnabled(false);
        m_ui->BtnEmprestarDevolver->setVisible(false);
        m_ui->BtnProrrogar->setVisible(false);
        m_ui->BtnSalvar->setVisible(false);
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
        break;
    default:  // alteration and copy
        MostrarLivro();
        CarregarHistorico();
        AtualizarBotaoEmprestimo();
        m_ui->BtnProrrogar->setVisible(m_acaoEmprestimo == EnAcaoEmprestimo::Devolucao);
        if (m_acao == EnAcao::InclusaoCopia)
            m_ui->BtnEmprestarDevolver->setVisible(false);
        AtualizarInativo();
        break;
    }
    m_ui->EdtIdentificacao->setFocus();
}

void TUICadastroLivros::MostrarLivro()
{
    m_ui->EdtIdentificacao->setText(m_livro.Identificacao());
    SetData(m_ui->MskDataAquisicao, m_livro.DataAquisicao());
    m_ui->EdtTitulo->setText(m_livro.Titulo());
    m_ui->EdtEdicao->setText(m_livro.Edicao());
    m_ui->EdtVolume->setText(m_livro.Volume());
    m_ui->EdtAno->setText(m_livro.Ano());
    m_ui->EdtISBN->setText(m_livro.Isbn());
    m_ui->MemResenha->setPlainText(m_livro.Resenha());
    m_ui->ChkEmprestado->setChecked(m_livro.Emprestado());
    if (m_livro.Emprestado())
        m_codigoHistorico = m_logica.CodigoEmprestimoAberto(m_livro.Codigo());
    m_ui->ChkInativo->setChecked(m_livro.Inativo());
    if (m_livro.Inativo()) {
        SetData(m_ui->MskDataInativo, m_livro.DataInativo());
        m_ui->EdtMotivoInativo->setText(m_livro.MotivoInativo());
    } else {
        m_ui->MskDataInativo->clear();
        m_ui->EdtMotivoInativo->clear();
    }
    m_ui->MemObservacao->setPlainText(m_livro.Observacao());
}

void TUICadastroLivros::CarregarHistorico()
{
    m_ui->LstMovimentacoes->clear();
    const auto historico = m_logica.RecuperarHistoricosLivro(m_livro.Codigo());
    if (!historico)
        return;
    for (const TItemMovimentacao* item : *historico) {
        auto* linha = new QTreeWidgetItem(m_ui->LstMovimentacoes);  // owned by the list
        const QStringList textos = {item->DataEmprestimo,        item->HoraEmprestimo, item->NomeLocatario,
                                    item->UsuarioEmprestimo,     item->DataDevolucaoPrevista,
                                    item->DataDevolucao,         item->HoraDevolucao,  item->UsuarioDevolucao};
        for (int i = 0; i < textos.size(); ++i)
            linha->setText(i, textos[i]);
    }
}

void TUICadastroLivros::AtualizarBotaoEmprestimo()
{
    if (m_ui->ChkEmprestado->isChecked()) {
        m_acaoEmprestimo = EnAcaoEmprestimo::Devolucao;
        m_ui->BtnEmprestarDevolver->setText(QStringLiteral("&Devolver"));
    } else {
        m_acaoEmprestimo = EnAcaoEmprestimo::Emprestimo;
        m_ui->BtnEmprestarDevolver->setText(QStringLiteral("E&mprestar"));
    }
    const bool permitido = m_acaoEmprestimo == EnAcaoEmprestimo::Emprestimo ? TLGLivros::PodeEmprestar()
                                                                            : TLGLivros::PodeDevolver();
    m_ui->BtnEmprestarDevolver->setEnabled(permitido && !(m_ui->ChkEmprestado->isChecked() && m_ui->ChkInativo->isChecked()));
}

void TUICadastroLivros::AtualizarInativo()
{
    const bool inativo = m_ui->ChkInativo->isChecked();
    m_ui->MskDataInativo->setEnabled(inativo);
    m_ui->EdtMotivoInativo->setEnabled(inativo);
    if (m_ui->ChkEmprestado->isChecked())
        AtualizarBotaoEmprestimo();
    m_ui->BtnProrrogar->setEnabled(!inativo && TLGLivros::PodeEmprestar());
    for (QLabel* rotulo : {m_ui->LblDataInativo, m_ui->LblMotivoInativo}) {
        QFont fonte = rotulo->font();
        fonte.setBold(inativo);
        rotulo->setFont(fonte);
    }
    if (!inativo) {
        m_ui->MskDataInativo->clear();
        m_ui->EdtMotivoInativo->clear();
    }
}

void TUICadastroLivros::ChkInativoClick()
{
    m_livro.SetInativo(m_ui->ChkInativo->isChecked());
    AtualizarInativo();
}

bool TUICadastroLivros::ChecarData(QLineEdit* campo)
{
    if (Vazio(campo))
        return true;
    QString aviso;
    if (!Data(campo).Definida())
        aviso = QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.").arg(QStringLiteral("Data"));
    else if (Data(campo).ParaQDate() > QDate::currentDate())
        aviso = QStringLiteral("A data informada deve ser %1 do que %2.")
                    .arg(QStringLiteral("menor"), QStringLiteral("a data atual"));
    if (aviso.isEmpty())
        return true;
    TMensagem::Aviso(aviso);
    campo->clear();
    campo->setFocus();
    return false;
}

bool TUICadastroLivros::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::FocusOut && !m_checando && campo->isEnabled()) {
        m_checando = true;
        const auto fim = qScopeGuard([this] { m_checando = false; });
        ChecarData(campo);
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TUICadastroLivros::Validar()
{
    const auto falhar = [this](QWidget* pagina, QWidget* campo, const QString& texto, int tipo) {
        m_ui->PgcLivros->setCurrentWidget(pagina);
        ControlUtils::ExibirMensagemFocar(texto, campo, tipo);
        return false;
    };
    const QString identificacao = m_ui->EdtIdentificacao->text().trimmed();
    if (identificacao.isEmpty())
        return falhar(m_ui->TabDadosGerais, m_ui->EdtIdentificacao, MensagemCampoObrigatorio(QStringLiteral("Identificação")), 3);
    if (m_logica.IdentificacaoEmUso(m_livro.Codigo(), identificacao))
        return falhar(m_ui->TabDadosGerais, m_ui->EdtIdentificacao,
                      QStringLiteral("A %1 informada já está sendo utilizada %2.")
                          .arg(QStringLiteral("Identificação"), QStringLiteral("por outro livro")),
                      2);
    if (m_ui->EdtTitulo->text().trimmed().isEmpty())
        return falhar(m_ui->TabDadosGerais, m_ui->EdtTitulo, MensagemCampoObrigatorio(QStringLiteral("Título")), 3);
    if (m_ui->CboAutores->currentText().trimmed().isEmpty())
        return falhar(m_ui->TabDadosGerais, m_ui->CboAutores, MensagemCampoObrigatorio(QStringLiteral("Autores")), 3);
    if (!ChecarData(m_ui->MskDataAquisicao))
        return falhar(m_ui->TabDadosGerais, m_ui->MskDataAquisicao, QString(), 3);
    if (m_ui->ChkInativo->isChecked()) {
        if (!ChecarData(m_ui->MskDataInativo))
            return falhar(m_ui->TabInformacoesAdicionais, m_ui->MskDataInativo, QString(), 3);
        if (Vazio(m_ui->MskDataInativo))
            return falhar(m_ui->TabInformacoesAdicionais, m_ui->MskDataInativo,
                          MensagemCampoObrigatorio(QStringLiteral("Data")), 3);
        const TData aquisicao = Data(m_ui->MskDataAquisicao);
        if (aquisicao.Definida() && Data(m_ui->MskDataInativo) < aquisicao)
            return falhar(m_ui->TabInformacoesAdicionais, m_ui->MskDataInativo,
                          QStringLiteral("A data informada não pode ser anterior à data de aquisição do livro."), 2);
        if (m_ui->EdtMotivoInativo->text().trimmed().isEmpty())
            return falhar(m_ui->TabInformacoesAdicionais, m_ui->EdtMotivoInativo,
                          MensagemCampoObrigatorio(QStringLiteral("Motivo")), 3);
    }
    return true;
}

void TUICadastroLivros::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        if (!Validar())
            return;
        m_livro.SetIdentificacao(m_ui->EdtIdentificacao->text().trimmed());
        m_livro.SetDataAquisicao(Data(m_ui->MskDataAquisicao));
        m_livro.SetTitulo(m_ui->EdtTitulo->text().trimmed());
        m_livro.SetAutores(m_ui->CboAutores->currentText().trimmed());
        m_livro.SetEditora(m_ui->CboEditora->currentText().trimmed());
        m_livro.SetEdicao(m_ui->EdtEdicao->text().trimmed());
        m_livro.SetVolume(m_ui->EdtVolume->text().trimmed());
        m_livro.SetAno(m_ui->EdtAno->text().trimmed());
        m_livro.SetIsbn(m_ui->EdtISBN->text().trimmed());
        m_livro.SetLocalizacao(m_ui->CboLocalizacao->currentText().trimmed());
        m_livro.SetIdioma(m_ui->CboIdioma->currentText().trimmed());
        m_livro.SetCategoria(m_ui->CboCategoria->currentText().trimmed());
        m_livro.SetAssunto(m_ui->CboAssunto->currentText().trimmed());
        m_livro.SetClassificacao(m_ui->CboClassificacao->currentText().trimmed());
        m_livro.SetResenha(m_ui->MemResenha->toPlainText().trimmed());
        m_livro.SetEmprestado(m_ui->ChkEmprestado->isChecked());
        m_livro.SetInativo(m_ui->ChkInativo->isChecked());
        m_livro.SetDataInativo(m_ui->ChkInativo->isChecked() ? Data(m_ui->MskDataInativo) : TData());
        m_livro.SetMotivoInativo(m_ui->ChkInativo->isChecked() ? m_ui->EdtMotivoInativo->text().trimmed() : QString());
        m_livro.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
        if (m_logica.PersistirLivro(m_acao, m_livro)) {
            accept();
            return;
        }
        if (m_logica.Conflito())
            TMensagem::Aviso(m_logica.UltimoErro());
        else
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar o livro"), QString()));
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("salvar o livro"));
    }
    reject();
}

void TUICadastroLivros::AbrirEmprestimo()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const int acao = m_acaoEmprestimo;
    try {
        m_logica.AbrirEmprestimo(acao, m_livro.Codigo(), m_codigoHistorico, this);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
    if (m_codigoHistorico != 0) {
        const int aberto = m_logica.CodigoEmprestimoAberto(m_livro.Codigo());
        if (aberto > 0) {
            m_codigoHistorico = aberto;
            m_ui->ChkEmprestado->setChecked(true);
            m_ui->BtnProrrogar->setVisible(true);
        } else if (acao == EnAcaoEmprestimo::Devolucao) {
            m_ui->ChkEmprestado->setChecked(false);
            m_ui->BtnProrrogar->setVisible(false);
            m_codigoHistorico = 0;
        } else if (acao == EnAcaoEmprestimo::Prorrogacao) {
            m_ui->ChkEmprestado->setChecked(true);
            m_ui->BtnProrrogar->setVisible(true);
        }
    }
    AtualizarBotaoEmprestimo();
    CarregarHistorico();
}

void TUICadastroLivros::BtnEmprestarDevolverClick()
{
    AbrirEmprestimo();
}

void TUICadastroLivros::BtnProrrogarClick()
{
    m_acaoEmprestimo = EnAcaoEmprestimo::Prorrogacao;
    AbrirEmprestimo();
}
