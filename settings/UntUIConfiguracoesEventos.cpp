// The settings window: the checks made while fields are edited, the file
// choosers and the buttons of the general page.
#include "UntUIConfiguracoes.h"

#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"

#include "ui_UntUIConfiguracoes.h"
#include "UntLGControlUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Yields an empty string when the field holds no digit, so a mask's separators alone count as
// blank: "//" gives "", while "12//" comes back whole.
QString TextoMascara(const QLineEdit* campo)
{
    return MorUtils::SomenteNumeros(campo->text()).isEmpty() ? QString() : campo->text();
}

// Leaving a field by the keyboard or the mouse is checked; losing the focus
// to another application or to a menu is not.
bool SaidaVerificada(const QFocusEvent* evento)
{
    switch (evento->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    // Focus moved by a plain setFocus call arrives here too, as Qt::OtherFocusReason, and is
    // checked.
    default:
        return true;
    }
}

}  // namespace

bool TUIConfiguracoes::eventFilter(QObject* objeto, QEvent* evento)
{
    // The window sees the list pages' keys before their lists do (a list
    // would take Ctrl+A as "select all").
    if (evento->type() == QEvent::KeyPress && qobject_cast<QTreeWidget*>(objeto)
        && TeclaLista(static_cast<QKeyEvent*>(evento)))
        return true;
    if (evento->type() != QEvent::FocusOut || !isVisible()
        || !SaidaVerificada(static_cast<QFocusEvent*>(evento)))
        return QDialog::eventFilter(objeto, evento);
    // The order matters: the last branch takes any other QLineEdit as a date, so the CEP and
    // e-mail fields must be matched first, and a new text field that is not a date needs its own
    // branch before it gets this filter. The CEP checks consult m_config, so Proteger keeps an
    // exception from leaving the event handler.
    if (objeto == m_estabelecimento.CEP)
        Proteger(QStringLiteral("verificar o CEP"), [this] { SairCEP(m_estabelecimento); });
    else if (objeto == m_entidade.CEP)
        Proteger(QStringLiteral("verificar o CEP"), [this] { SairCEP(m_entidade); });
    else if (objeto == m_estabelecimento.Email)
        SairEmail();
    else if (auto* campo = qobject_cast<QLineEdit*>(objeto))
        SairData(campo);
    // The event goes on whatever the check found: a check cannot hold the focus, only ask for it
    // back through Refocar.
    return QDialog::eventFilter(objeto, evento);
}

void TUIConfiguracoes::MaiusculasAoDigitar(QLineEdit* campo)
{
    // textEdited fires for typing but not for setText, so the slot does not trigger itself.
    // setText moves the cursor to the end, so its position is saved first; otherwise a letter
    // typed in the middle would throw it there.
    connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
        const int posicao = campo->cursorPosition();
        campo->setText(Texto::MaiusculaWin1252(texto));
        campo->setCursorPosition(posicao);
    });
}

// UF and city -------------------------------------------------------------

void TUIConfiguracoes::UFAlterada(TEndereco& e)
{
    const QString uf = e.UF->currentText();
    // Refilling the box changes its current entry several times; with its signals blocked until
    // the method returns, no handler acts on a half-filled list.
    const QSignalBlocker bloqueio(e.Cidade);
    if (uf.isEmpty()) {
        e.CodigoUF = 0;
        e.CodigoMunicipio = 0;
        e.Cidade->clear();
        e.CEP->clear();
        return;
    }
    e.CodigoUF = m_config.CodigoUF(uf);
    const QString anterior = e.Cidade->currentText();
    e.Cidade->clear();
    e.Cidade->addItems(m_config.ListarMunicipios(uf));
    // Adding items to an empty box can select the first by itself, so the index is set outright:
    // -1 when no city was chosen before or when the new UF does not have it.
    e.Cidade->setCurrentIndex(anterior.isEmpty() ? -1 : e.Cidade->findText(anterior));
    // Zero stands for no municipality. A city that is kept gets its initial CEP again below,
    // replacing what was typed.
    e.CodigoMunicipio = e.Cidade->currentIndex() < 0 ? 0 : m_config.CodigoMunicipio(e.Cidade->currentText(), e.CodigoUF);
    e.CEP->setText(e.CodigoMunicipio > 0 ? m_config.CEPInicial(e.CodigoMunicipio) : QString());
}

void TUIConfiguracoes::CidadeAlterada(TEndereco& e)
{
    const QString cidade = e.Cidade->currentText();
    if (cidade.isEmpty()) {
        e.CodigoMunicipio = 0;
        e.CEP->clear();
        return;
    }
    // The lookup depends on e.CodigoUF, so UFAlterada must have set it for the current UF first.
    e.CodigoMunicipio = m_config.CodigoMunicipio(cidade, e.CodigoUF);
    e.CEP->setText(m_config.CEPInicial(e.CodigoMunicipio));
}

void TUIConfiguracoes::SairCEP(TEndereco& e)
{
    // Without a municipality there is nothing to compare with, so the CEP is left alone. An
    // untouched mask is passed on as an empty string.
    if (e.CodigoMunicipio <= 0 || m_config.CEPValidoMunicipio(e.CodigoMunicipio, TextoMascara(e.CEP)))
        return;
    TMensagem::Aviso(QStringLiteral("O Cep informado é inválido para o município selecionado."));
    e.CEP->clear();
    Refocar(e.CEP);
}

// Unlike the CEP and date checks, this one leaves the refused text in the field, where it can be
// corrected.
void TUIConfiguracoes::SairEmail()
{
    if (ControlUtils::ValidarEmail(m_estabelecimento.Email->text()))
        return;
    TMensagem::Aviso(QStringLiteral("O e-mail informado é inválido."));
    Refocar(m_estabelecimento.Email);
}

void TUIConfiguracoes::SairData(QLineEdit* campo)
{
    const QString texto = TextoMascara(campo);
    // Blank is accepted; anything else must be a date that exists, so 29/02/2023 and a half-filled
    // mask are refused.
    if (texto.isEmpty() || QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    TMensagem::Aviso(MensagemCampoInvalida(QStringLiteral("Data")));
    campo->clear();
    Refocar(campo);
}

void TUIConfiguracoes::DataInformadaAlterada()
{
    const bool informada = m_ui->RdbDataInformada->isChecked();
    m_ui->MskDataValidadeCarteira->setEnabled(informada);
    if (!informada)
        m_ui->MskDataValidadeCarteira->clear();
}

void TUIConfiguracoes::Refocar(QWidget* campo)
{
    // Given back once the focus change that triggered the check is over.
    QTimer::singleShot(0, campo, [campo] {
        // Tested when the timer fires, since the field may have been hidden or disabled meanwhile.
        // As the timer's context, a field destroyed first cancels the call.
        if (campo->isVisible() && campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
    });
}

// Files ---------------------------------------------------------------------

void TUIConfiguracoes::LocalizarBanco()
{
    // "Dados" is appended with no separator, so PastaPrograma has to end in one.
    QFileDialog dialogo(this, QStringLiteral("Localizar arquivo"), Aplicacao::PastaPrograma() + QStringLiteral("Dados"),
                        QStringLiteral("Arquivos de dados (*.FDB *.fdb)"));
    dialogo.setObjectName(QStringLiteral("DlgLocalizarBanco"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (Dialogos::Executar(&dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        m_ui->EdtCaminhoBanco->setText(dialogo.selectedFiles().constFirst());
}

QString TUIConfiguracoes::CaminhoLogo(const TEndereco& e) const
{
    // The addresses are told apart by object identity, so e must be the member itself; a copy of
    // m_estabelecimento would get the other logo's path.
    return &e == &m_estabelecimento ? m_config.CaminhoLogoEstabelecimento() : m_config.CaminhoLogoEntidade();
}

void TUIConfiguracoes::SetCaminhoLogo(const TEndereco& e, const QString& caminho)
{
    // In use for the rest of the run; written to Configuracao.ini only by OK.
    if (&e == &m_estabelecimento)
        m_config.SetCaminhoLogoEstabelecimento(caminho);
    else
        m_config.SetCaminhoLogoEntidade(caminho);
}

void TUIConfiguracoes::LocalizarLogo(TEndereco& e)
{
    QFileDialog dialogo(this, QStringLiteral("Localizar imagem"), QFileInfo(CaminhoLogo(e)).absolutePath(),
                        QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.png)"));
    dialogo.setObjectName(QStringLiteral("DlgLocalizarImagem"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (Dialogos::Executar(&dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        SetCaminhoLogo(e, dialogo.selectedFiles().constFirst());
    // Runs after a cancelled dialog too: if the path in use cannot be loaded, cancelling also
    // reports it and empties the path.
    CarregarLogo(e, true);
}

bool TUIConfiguracoes::CarregarLogo(TEndereco& e, bool avisar)
{
    const QString caminho = CaminhoLogo(e);
    QPixmap imagem;
    if (!caminho.isEmpty() && imagem.load(caminho)) {
        // Fits the image in the label without distortion: 400x200 in a 100x100 label becomes
        // 100x50.
        e.Logo->setPixmap(imagem.scaled(e.Logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return true;
    }
    e.Logo->clear();
    // With avisar false a failed load empties the label but keeps the path; with true the path is
    // dropped as well.
    if (avisar) {
        SetCaminhoLogo(e, QString());
        TMensagem::Informacao(QStringLiteral("Não foi possível localizar a imagem desejada."));
    }
    return false;
}

// The general page's buttons --------------------------------------------------

void TUIConfiguracoes::AbrirNotasVersao()
{
    Proteger(QStringLiteral("abrir as notas de versão"),
             [this] { MorUtils::AbrirEndereco(m_config.EnderecoNotasVersao().trimmed()); });
}

void TUIConfiguracoes::ExibirSobre()
{
    Proteger(QStringLiteral("exibir as informações do sistema"), [this] { m_config.ExibirSobre(); });
}

void TUIConfiguracoes::Proteger(const QString& operacao, const std::function<void()>& acao)
{
    // Exceptions derived from std::exception stop here instead of passing into Qt's event loop;
    // other thrown types are not caught.
    try {
        acao();
    } catch (const std::exception& erro) {
        // After a lost connection the message boxes stay silent: the
        // connection-error window has been shown and the program is ending.
        TMensagem::ErroInesperado(erro, operacao);
    }
}
