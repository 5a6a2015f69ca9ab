/*
 * Edits one occurrence of a student through the steps of the base dialog TUICadastro. The
 * occurrence is loaded into the fields, the required ones are checked, the fields are written back
 * into it and it is saved through TLGAlunos. The chosen staff member is held in m_servidor, and
 * the text field merely shows the name or a prompt; writing back needs that member set, which the
 * validation ensures. Meanwhile date and time are checked on leaving each field and the
 * description is cleaned on every change.
 */
#include "UntUICadastroOcorrencias.h"

#include "ClsAluno.h"
#include "ClsBancoDados.h"
#include "ClsMensagensBanco.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsServidor.h"
#include "ClsTexto.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntDatabaseAccess.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroOcorrencias.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
constexpr int kTamanhoDescricao = 4000;
const QString kSelecioneServidor = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");

const TMascara& MascaraHora()
{
    // Built once and kept until the program ends. The steps from PassosValidacao hold a reference
    // to it after that method returns, so it must not become a local or a temporary.
    static const TMascara mascara(QStringLiteral("!99:99;1; "));
    return mascara;
}

QString Obrigatorio(const QString& campo)
{
    return QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(campo);
}
}  // namespace

TUICadastroOcorrencias::TUICadastroOcorrencias(TLGAlunos& logica, const TAluno& aluno, TOcorrencia& ocorrencia,
                                               EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a ocorrência"), pai), m_ui(std::make_unique<Ui::TUICadastroOcorrencias>()),
      m_logica(logica), m_aluno(aluno), m_ocorrencia(ocorrencia)
{
    m_ui->setupUi(this);
    ControlUtils::DefinirMascara(m_ui->MskData, Mascaras::Data());
    ControlUtils::DefinirMascara(m_ui->MskHora, MascaraHora());
    m_ui->EdtServidor->setText(kSelecioneServidor.arg(QStringLiteral("SERVIDOR")));
    Conectar(m_ui->BtnLocalizarServidor, &QAbstractButton::clicked, QStringLiteral("localizar o servidor"),
             &TUICadastroOcorrencias::BtnLocalizarServidorClick);
    Conectar(m_ui->MskData, &QLineEdit::editingFinished, QStringLiteral("verificar a data"), [this] {
        VerificarCampo(m_ui->MskData, QStringLiteral("Data"), &MorUtils::ValidarData);
    });
    Conectar(m_ui->MskHora, &QLineEdit::editingFinished, QStringLiteral("verificar a hora"), [this] {
        VerificarCampo(m_ui->MskHora, QStringLiteral("Hora"), &MorUtils::ValidarHora);
    });
    // Upper case, no apostrophe, and no more than the database keeps ever
    // reach the description: a longer one failed at the save.
    connect(m_ui->MemDescricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = m_ui->MemDescricao->toPlainText();
        // The cut comes after the cleaning, so 4003 characters with 3 apostrophes among them still
        // keep the other 4000.
        const QString limpo =
            ControlUtils::RemoverApostrofos(Texto::MaiusculaWin1252(texto)).left(kTamanhoDescricao);
        // Setting the text below fires textChanged again; the second pass finds it already clean
        // and stops here. Any new cleaning rule must leave its own result unchanged, or this would
        // never end.
        if (limpo == texto)
            return;
        // Saved now because setPlainText sends the cursor back to the start, which would disturb
        // anyone typing.
        const int posicao = m_ui->MemDescricao->textCursor().position();
        m_ui->MemDescricao->setPlainText(limpo);
        QTextCursor cursor = m_ui->MemDescricao->textCursor();
        // The text may have become shorter: a cursor at 4001 after the cut goes to 4000, the last
        // valid position.
        cursor.setPosition(std::min(posicao, int(limpo.size())));
        m_ui->MemDescricao->setTextCursor(cursor);
    });
}

TUICadastroOcorrencias::~TUICadastroOcorrencias()
{
    // The fields still exist at this point; as child widgets they are destroyed later, by the base
    // destructors, and may lose the focus on the way.
    DesligarSaidas();
}

void TUICadastroOcorrencias::done(int resultado)
{
    // Must come before the base call, which closes the window and so takes the focus from the
    // field. The destructor repeats it for a dialog destroyed without passing here, and a second
    // disconnect does nothing.
    DesligarSaidas();
    TUICadastro::done(resultado);
}

// A closing window takes the focus from its field: no check runs then.
void TUICadastroOcorrencias::DesligarSaidas()
{
    for (QLineEdit* campo : {m_ui->MskData, m_ui->MskHora})
        disconnect(campo, &QLineEdit::editingFinished, this, nullptr);
}

void TUICadastroOcorrencias::EntidadeParaControles()
{
    // A new occurrence keeps the blank fields and the prompt set by the constructor.
    if (Acao() == EnAcao::Inclusao)
        return;
    if (m_ocorrencia.Data().Definida())
        m_ui->MskData->setText(m_ocorrencia.Data().Formatar());
    if (m_ocorrencia.Hora().isValid())
        m_ui->MskHora->setText(m_ocorrencia.Hora().toString(QStringLiteral("HH:mm")));
    if (m_ocorrencia.CodigoServidor() > 0)
        m_servidor = m_logica.RecuperarServidor(m_ocorrencia.CodigoServidor());
    // A record without a positive code counts as not found. Dropping it brings the prompt back and
    // makes the validation ask for a choice.
    if (m_servidor && m_servidor->Codigo() <= 0)
        m_servidor.reset();
    MostrarServidor();
    // This also triggers the cleaning connected in the constructor, so a stored text in lower case
    // is shown in capitals.
    m_ui->MemDescricao->setPlainText(m_ocorrencia.Descricao());
    if (Acao() == EnAcao::Alteracao)
        m_ui->MskData->setFocus();
}

void TUICadastroOcorrencias::MostrarServidor()
{
    m_ui->EdtServidor->setText(m_servidor ? m_servidor->Nome() : kSelecioneServidor.arg(QStringLiteral("SERVIDOR")));
}

void TUICadastroOcorrencias::BtnLocalizarServidorClick()
{
    if (!m_ui->BtnLocalizarServidor->isEnabled())
        return;
    // A cancelled search drops the earlier choice.
    m_servidor = m_logica.LocalizarServidor(0, false, this);
    MostrarServidor();
    ControlUtils::FocarControle(this, m_ui->EdtServidor);
}

void TUICadastroOcorrencias::VerificarCampo(QLineEdit* campo, const QString& nome, bool (*valido)(const QString&))
{
    // Any field other than MskData is treated as a time, so a third field would need its own mask
    // here.
    const TMascara& mascara = campo == m_ui->MskData ? Mascaras::Data() : MascaraHora();
    const QString texto = ControlUtils::TextoMascarado(campo, mascara);
    // Blank is accepted on leaving the field; only the save demands it.
    if (mascara.EstaVazio(texto) || valido(texto))
        return;
    campo->setText(QString());
    ControlUtils::ExibirMensagemFocar(
        MensagemCampoInvalida(nome), campo, 2);
}

QList<TUICadastro::TPasso> TUICadastroOcorrencias::PassosValidacao()
{
    const auto vazio = [](QLineEdit* campo, const TMascara& mascara) {
        // The mask is captured by reference, so callers must pass one that outlives the returned
        // steps.
        return [campo, &mascara] { return mascara.EstaVazio(ControlUtils::TextoMascarado(campo, mascara)); };
    };
    return {
        {vazio(m_ui->MskData, Mascaras::Data()), Obrigatorio(QStringLiteral("Data")), m_ui->MskData},
        {vazio(m_ui->MskHora, MascaraHora()), Obrigatorio(QStringLiteral("Hora")), m_ui->MskHora},
        {[this] { return !m_servidor; }, Obrigatorio(QStringLiteral("Profissional")), m_ui->EdtServidor},
        {[this] { return m_ui->MemDescricao->toPlainText().trimmed().isEmpty(); },
         Obrigatorio(QStringLiteral("Descrição")), m_ui->MemDescricao},
    };
}

void TUICadastroOcorrencias::ControlesParaEntidade()
{
    // Dereferenced without a test: the validation step for "Profissional" must have refused an
    // empty m_servidor before this runs.
    m_ocorrencia.SetCodigoServidor(m_servidor->Codigo());
    m_ocorrencia.SetNomeServidor(m_servidor->Nome());
    const QDate data = QDate::fromString(m_ui->MskData->text(), QStringLiteral("dd/MM/yyyy"));
    // A date that does not parse becomes an undefined TData, the state EntidadeParaControles tests
    // before showing it.
    m_ocorrencia.SetData(data.isValid() ? TData::DeQDate(data) : TData());
    m_ocorrencia.SetHora(QTime::fromString(m_ui->MskHora->text(), QStringLiteral("HH:mm")));
    m_ocorrencia.SetDescricao(m_ui->MemDescricao->toPlainText().trimmed());
}

bool TUICadastroOcorrencias::Persistir()
{
    return m_logica.PersistirOcorrencia(m_aluno.CodigoAluno(), m_ocorrencia);
}

QString TUICadastroOcorrencias::UltimoErro() const
{
    return m_logica.UltimoErro();
}

void TUICadastroOcorrencias::MostrarFalha()
{
    const TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    // Null when there is no connection, no database or no recorded refusal, so each use below
    // tests it first.
    TBancoDados::TRecusa* recusa = conexao && conexao->Database() ? conexao->Database()->UltimaRecusa() : nullptr;
    // A row another workstation holds is told the way every save tells it.
    if (recusa && MensagensBanco::EhConflito(recusa->Erro.Codigos())) {
        TUICadastro::MostrarFalha();
        return;
    }
    // The box's own sentence, its description left empty; the reason the
    // save failed follows on a line of its own.
    QString motivo = UltimoErro().trimmed();
    // The logic layer's reason comes first; the database's own message is used only when that one
    // is blank.
    if (motivo.isEmpty() && recusa)
        motivo = recusa->Erro.Mensagem();
    QString texto = TMensagem::TextoErroInesperado(QStringLiteral("salvar a ocorrência"), QString());
    if (!motivo.isEmpty())
        texto += QLatin1Char('\r') + motivo;
    TMensagem::Erro(texto);
}
