/*
 * Drives the registration window of a library book: it shows a stored or new book, checks what was
 * typed, and hands it to TLGLivros to be saved. EntidadeParaControles fills the fields and sets up
 * the loan buttons; on saving, PassosValidacao supplies the checks, ControlesParaEntidade copies
 * the fields back and Persistir stores the book. Loans run apart from that path, through
 * AbrirEmprestimo, which then reloads the history. The lent box, m_acaoEmprestimo and
 * m_codigoHistorico together hold the loan state and must change in step.
 */
#include "UntUICadastroLivros.h"

#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGLivros.h"
#include "UntRelogio.h"
#include "ui_UntUICadastroLivros.h"

#include <QApplication>
#include <QDate>
#include <QScopeGuard>

namespace {
// displayText includes the mask's separators, so an untouched date field reads as slashes and
// blanks; with the slashes removed and the rest trimmed, it counts as empty.
bool Vazio(const QLineEdit* campo)
{
    QString texto = campo->displayText();
    return texto.remove(QLatin1Char('/')).trimmed().isEmpty();
}

// An empty field and an unreadable date both give an undefined TData. A caller that must tell them
// apart asks Vazio first, as ChecarData does.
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

QString TextoCombo(const QComboBox* combo)
{
    return combo->currentText().trimmed();
}

// Needs an editable combo, since lineEdit() is null otherwise.
void Preencher(QComboBox* combo, const QStringList& itens, const QString& atual, int tamanho)
{
    QStringList ordenados = itens;
    ordenados.sort();
    combo->clear();
    combo->addItems(ordenados);
    // Adding items to an emptied combo selects the first one, so the selection is set explicitly.
    // A value missing from the list gives index -1, which blanks the text; setEditText then puts
    // the book's own value back, so it is not lost on the next save.
    combo->setCurrentIndex(combo->findText(atual));
    combo->setEditText(atual);
    combo->lineEdit()->setMaxLength(tamanho);
}

void Maiusculas(QPlainTextEdit* memo, int tamanho)
{
    ControlUtils::MaiusculasSemApostrofo(memo, tamanho);
}
}  // namespace

TUICadastroLivros::TUICadastroLivros(TLGLivros& logica, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o livro"), pai), m_ui(std::make_unique<Ui::TUICadastroLivros>()),
      m_logica(logica)
{
    m_ui->setupUi(this);
    // textEdited fires for typing but not for setText, so values loaded from the book are shown as
    // stored and only what the user types is converted.
    for (QLineEdit* edit : {m_ui->EdtIdentificacao, m_ui->EdtTitulo, m_ui->EdtEdicao, m_ui->EdtVolume, m_ui->EdtISBN,
                            m_ui->EdtMotivoInativo})
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    for (QComboBox* combo : {m_ui->CboAutores, m_ui->CboEditora, m_ui->CboLocalizacao, m_ui->CboIdioma,
                             m_ui->CboCategoria, m_ui->CboAssunto, m_ui->CboClassificacao})
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    Maiusculas(m_ui->MemResenha, 1000);
    Maiusculas(m_ui->MemObservacao, 1000);
    // Typing is held to at most four digits, and fewer are accepted: "85" passes, as does an empty
    // field. The validation steps don't look at the year again.
    m_ui->EdtAno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")),
                                                               m_ui->EdtAno));  // owned by the field
    m_ui->MskDataAquisicao->installEventFilter(this);
    m_ui->MskDataInativo->installEventFilter(this);

    // clicked, unlike toggled, is not emitted by setChecked. Filling the window therefore doesn't
    // run AtualizarInativo halfway through; EntidadeParaControles calls it once the fields are in
    // place.
    connect(m_ui->ChkInativo, &QCheckBox::clicked, this, &TUICadastroLivros::AtualizarInativo);
    // The action is read at the click, not when connected: the same button lends or returns
    // according to what AtualizarBotaoEmprestimo last stored.
    Conectar(m_ui->BtnEmprestarDevolver, &QPushButton::clicked, QStringLiteral("abrir o empréstimo"),
             [this] { AbrirEmprestimo(m_acaoEmprestimo); });
    // The extension stays in m_acaoEmprestimo only while its window is open; AbrirEmprestimo ends
    // by setting the member back to loan or return.
    Conectar(m_ui->BtnProrrogar, &QPushButton::clicked, QStringLiteral("abrir o empréstimo"),
             [this] { AbrirEmprestimo(m_acaoEmprestimo = EnAcaoEmprestimo::Prorrogacao); });
    connect(m_ui->PgcLivros, &QTabWidget::currentChanged, this, [this] {
        if (m_ui->PgcLivros->currentWidget() == m_ui->TabDadosGerais)
            m_ui->EdtIdentificacao->setFocus();
        else if (m_ui->PgcLivros->currentWidget() == m_ui->TabInformacoesAdicionais)
            (m_ui->ChkInativo->isEnabled() ? static_cast<QWidget*>(m_ui->ChkInativo) : m_ui->MemObservacao)->setFocus();
    });
}

TUICadastroLivros::~TUICadastroLivros() = default;

// The order matters: MostrarLivro sets the lent box that AtualizarBotaoEmprestimo reads, and that
// call sets the action which decides whether the extension button is visible.
void TUICadastroLivros::EntidadeParaControles()
{
    const TLivro& livro = Entidade();
    m_ui->PgcLivros->setCurrentWidget(m_ui->TabDadosGerais);
    Preencher(m_ui->CboAutores, m_logica.ListarAutores(), livro.Autores(), 100);
    Preencher(m_ui->CboEditora, m_logica.ListarEditoras(), livro.Editora(), 60);
    Preencher(m_ui->CboLocalizacao, m_logica.ListarLocalizacoes(), livro.Localizacao(), 30);
    Preencher(m_ui->CboIdioma, m_logica.ListarIdiomas(), livro.Idioma(), 30);
    Preencher(m_ui->CboCategoria, m_logica.ListarCategorias(), livro.Categoria(), 30);
    Preencher(m_ui->CboAssunto, m_logica.ListarAssuntos(), livro.Assunto(), 60);
    Preencher(m_ui->CboClassificacao, m_logica.ListarClassificacoes(), livro.Classificacao(), 60);
    MostrarLivro();
    if (Acao() != EnAcao::Inclusao)
        CarregarHistorico();
    // Loans are made from a stored book being altered (its copy shows them only).
    const bool emprestimos = Acao() != EnAcao::Inclusao && !Visualizacao();
    if (emprestimos)
        AtualizarBotaoEmprestimo();
    m_ui->BtnEmprestarDevolver->setVisible(emprestimos && Acao() != EnAcao::InclusaoCopia);
    m_ui->BtnProrrogar->setVisible(emprestimos && m_acaoEmprestimo == EnAcaoEmprestimo::Devolucao);
    // Skipped when viewing because it enables fields and buttons.
    if (!Visualizacao())
        AtualizarInativo();
    m_ui->EdtIdentificacao->setFocus();
}

void TUICadastroLivros::MostrarLivro()
{
    const TLivro& livro = Entidade();
    m_ui->EdtIdentificacao->setText(livro.Identificacao());
    SetData(m_ui->MskDataAquisicao, livro.DataAquisicao());
    m_ui->EdtTitulo->setText(livro.Titulo());
    m_ui->EdtEdicao->setText(livro.Edicao());
    m_ui->EdtVolume->setText(livro.Volume());
    m_ui->EdtAno->setText(livro.Ano());
    m_ui->EdtISBN->setText(livro.Isbn());
    m_ui->MemResenha->setPlainText(livro.Resenha());
    m_ui->ChkEmprestado->setChecked(livro.Emprestado());
    // The open loan's key is looked up only for a lent book; AbrirEmprestimo passes it on to say
    // which loan is returned or extended.
    if (livro.Emprestado())
        m_codigoHistorico = m_logica.CodigoEmprestimoAberto(livro.Codigo());
    m_ui->ChkInativo->setChecked(livro.Inativo());
    SetData(m_ui->MskDataInativo, livro.Inativo() ? livro.DataInativo() : TData());
    m_ui->EdtMotivoInativo->setText(livro.Inativo() ? livro.MotivoInativo() : QString());
    m_ui->MemObservacao->setPlainText(livro.Observacao());
}

// Clears first, so it can run again after each loan window; when no history comes back the list
// stays empty. The texts must follow the order of the list's columns.
void TUICadastroLivros::CarregarHistorico()
{
    m_ui->LstMovimentacoes->clear();
    const auto historico = m_logica.RecuperarHistoricosLivro(Entidade().Codigo());
    if (!historico)
        return;
    for (const TItemMovimentacao* item : *historico)
        new QTreeWidgetItem(m_ui->LstMovimentacoes,  // owned by the list
                            {item->DataEmprestimo, item->HoraEmprestimo, item->NomeLocatario, item->UsuarioEmprestimo,
                             item->DataDevolucaoPrevista, item->DataDevolucao, item->HoraDevolucao,
                             item->UsuarioDevolucao});
}

// The lent box alone decides the action: ticked means return, unticked means loan. Each has its
// own permission, and a lent book marked inactive can't be returned until the mark is removed.
void TUICadastroLivros::AtualizarBotaoEmprestimo()
{
    const bool emprestado = m_ui->ChkEmprestado->isChecked();
    m_acaoEmprestimo = emprestado ? EnAcaoEmprestimo::Devolucao : EnAcaoEmprestimo::Emprestimo;
    m_ui->BtnEmprestarDevolver->setText(emprestado ? QStringLiteral("&Devolver") : QStringLiteral("E&mprestar"));
    const bool permitido = emprestado ? TLGLivros::PodeDevolver() : TLGLivros::PodeEmprestar();
    m_ui->BtnEmprestarDevolver->setEnabled(permitido && !(emprestado && m_ui->ChkInativo->isChecked()));
}

void TUICadastroLivros::AtualizarInativo()
{
    const bool inativo = m_ui->ChkInativo->isChecked();
    m_ui->MskDataInativo->setEnabled(inativo);
    m_ui->EdtMotivoInativo->setEnabled(inativo);
    // The inactive mark affects the loan button only while the book is lent, so otherwise there is
    // nothing to refresh.
    if (m_ui->ChkEmprestado->isChecked())
        AtualizarBotaoEmprestimo();
    // An extension closes one loan and inserts another, hence the permission to lend rather than
    // the one to return.
    m_ui->BtnProrrogar->setEnabled(!inativo && TLGLivros::PodeEmprestar());
    for (QLabel* rotulo : {m_ui->LblDataInativo, m_ui->LblMotivoInativo}) {
        QFont fonte = rotulo->font();
        fonte.setBold(inativo);
        rotulo->setFont(fonte);
    }
    // Unticking discards the date and reason at once; ticking again brings up empty fields.
    if (!inativo) {
        m_ui->MskDataInativo->clear();
        m_ui->EdtMotivoInativo->clear();
    }
}

// Accepts an empty field, leaving it to the caller to require one. An unreadable or future date is
// refused with a warning, and the field is emptied and focused. Today itself passes: on 10/03 a
// 10/03 date is accepted and 11/03 is not.
bool TUICadastroLivros::ChecarData(QLineEdit* campo)
{
    if (Vazio(campo))
        return true;
    QString aviso;
    if (!Data(campo).Definida())
        aviso = MensagemCampoInvalida(QStringLiteral("Data"));
    else if (Data(campo).ParaQDate() > Relogio::Hoje())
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
    // The warning and the setFocus in ChecarData move the focus themselves, which would start the
    // check again from inside itself; m_checando stops that, and the guard resets it however the
    // block ends.
    if (campo && evento->type() == QEvent::FocusOut && !m_checando && campo->isEnabled()) {
        m_checando = true;
        const auto fim = qScopeGuard([this] { m_checando = false; });
        ChecarData(campo);
    }
    // The event goes on to the base class even after a refusal: leaving the field isn't blocked,
    // ChecarData just brings the focus back.
    return TUICadastro::eventFilter(objeto, evento);
}

QList<TUICadastro::TPasso> TUICadastroLivros::PassosValidacao()
{
    // The identification and the inactive mark are captured as they stand when the list is built;
    // the other fields are read when their step runs.
    const QString identificacao = m_ui->EdtIdentificacao->text().trimmed();
    const bool inativo = m_ui->ChkInativo->isChecked();
    const auto vazio = [](const QLineEdit* campo) { return [campo] { return campo->text().trimmed().isEmpty(); }; };
    // A step returning true refuses the save. The ChecarData steps carry no message because that
    // method has already shown its own. For the inactive date it comes before the required check,
    // as it lets an empty field through.
    return {
        {[identificacao] { return identificacao.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Identificação")),
         m_ui->EdtIdentificacao},
        {[this, identificacao] { return m_logica.IdentificacaoEmUso(Entidade().Codigo(), identificacao); },
         QStringLiteral("A Identificação informada já está sendo utilizada por outro livro."), m_ui->EdtIdentificacao, 2},
        {vazio(m_ui->EdtTitulo), MensagemCampoObrigatorio(QStringLiteral("Título")), m_ui->EdtTitulo},
        {[this] { return TextoCombo(m_ui->CboAutores).isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Autores")),
         m_ui->CboAutores},
        {[this] { return !ChecarData(m_ui->MskDataAquisicao); }, QString(), m_ui->MskDataAquisicao},
        {[=, this] { return inativo && !ChecarData(m_ui->MskDataInativo); }, QString(), m_ui->MskDataInativo},
        {[=, this] { return inativo && Vazio(m_ui->MskDataInativo); }, MensagemCampoObrigatorio(QStringLiteral("Data")),
         m_ui->MskDataInativo},
        {[=, this] {
             const TData aquisicao = Data(m_ui->MskDataAquisicao);
             // Without an acquisition date there is nothing to compare. The same day is allowed:
             // acquired on 10/05/2020, a book may go inactive on 10/05/2020 but not on 09/05/2020.
             return inativo && aquisicao.Definida() && Data(m_ui->MskDataInativo) < aquisicao;
         },
         QStringLiteral("A data informada não pode ser anterior à data de aquisição do livro."), m_ui->MskDataInativo, 2},
        {[=, this] { return inativo && vazio(m_ui->EdtMotivoInativo)(); }, MensagemCampoObrigatorio(QStringLiteral("Motivo")),
         m_ui->EdtMotivoInativo},
    };
}

// Combos are read by their text, so a new author or publisher that isn't in the list is kept. An
// active book is stored with no inactive date or reason.
void TUICadastroLivros::ControlesParaEntidade()
{
    TLivro& livro = Entidade();
    const bool inativo = m_ui->ChkInativo->isChecked();
    livro.SetIdentificacao(m_ui->EdtIdentificacao->text().trimmed());
    livro.SetDataAquisicao(Data(m_ui->MskDataAquisicao));
    livro.SetTitulo(m_ui->EdtTitulo->text().trimmed());
    livro.SetAutores(TextoCombo(m_ui->CboAutores));
    livro.SetEditora(TextoCombo(m_ui->CboEditora));
    livro.SetEdicao(m_ui->EdtEdicao->text().trimmed());
    livro.SetVolume(m_ui->EdtVolume->text().trimmed());
    livro.SetAno(m_ui->EdtAno->text().trimmed());
    livro.SetIsbn(m_ui->EdtISBN->text().trimmed());
    livro.SetLocalizacao(TextoCombo(m_ui->CboLocalizacao));
    livro.SetIdioma(TextoCombo(m_ui->CboIdioma));
    livro.SetCategoria(TextoCombo(m_ui->CboCategoria));
    livro.SetAssunto(TextoCombo(m_ui->CboAssunto));
    livro.SetClassificacao(TextoCombo(m_ui->CboClassificacao));
    livro.SetResenha(m_ui->MemResenha->toPlainText().trimmed());
    livro.SetEmprestado(m_ui->ChkEmprestado->isChecked());
    livro.SetInativo(inativo);
    livro.SetDataInativo(inativo ? Data(m_ui->MskDataInativo) : TData());
    livro.SetMotivoInativo(inativo ? m_ui->EdtMotivoInativo->text().trimmed() : QString());
    livro.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
}

bool TUICadastroLivros::Persistir()
{
    return m_logica.PersistirLivro(Acao(), Entidade());
}

void TUICadastroLivros::MostrarFalha()
{
    // A loan state another workstation changed meanwhile is a warning.
    if (m_logica.Conflito())
        TMensagem::Aviso(m_logica.UltimoErro());
    else
        TUICadastro::MostrarFalha();
}

// Opens the loan window, then brings the lent box, the extension button and the key into line with
// the loan now open, if there is one. An exception is shown and the refresh still runs.
void TUICadastroLivros::AbrirEmprestimo(int acao)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const int codigo = Entidade().Codigo();
    try {
        m_logica.AbrirEmprestimo(acao, codigo, m_codigoHistorico, this);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
    if (m_codigoHistorico != 0) {
        // The stored state is asked again rather than assumed from the action. Returning loan 7
        // leaves none open, so the box is unticked and the key becomes 0; if that window is
        // cancelled, 7 is still open and the book stays lent. Extending 7 into 8 makes 8 the key.
        const int aberto = m_logica.CodigoEmprestimoAberto(codigo);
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
    // Comes after the lent box is settled, since the button's text, action and permission derive
    // from it.
    AtualizarBotaoEmprestimo();
    CarregarHistorico();
}
