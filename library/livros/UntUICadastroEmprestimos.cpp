/*
 * Runs the dialog that lends a book, takes it back or extends its loan, with one action code
 * deciding which fields are filled and which can be edited. EntidadeParaControles fills the
 * controls, from today's date for a loan and from the open history row for the other two, then
 * works out the dates and locks the fields. While the user types, the event filter runs a field's
 * check when it loses the focus, and a refused field is cleared and focused again. The borrower is
 * held as either a student or a staff member, and choosing one kind drops the other.
 */
#include "UntUICadastroEmprestimos.h"

#include "ClsCores.h"
#include "ClsLivro.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGLivros.h"
#include "UntRelogio.h"
#include "ui_UntUICadastroEmprestimos.h"

#include <QDate>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTime>

#include <algorithm>

namespace {
// Shown in the borrower's field while nobody is chosen; %1 receives ALUNO or SERVIDOR.
const QString kSemLocatario = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");
// Shared text of the date order warnings: %1 is the relation, %2 the date compared with.
const QString kOrdem = QStringLiteral("A data informada deve ser %1 do que %2.");

// Finds one value in the "Name=value" lines of RecuperarHistoricoLivro. The equals sign is part of
// the match, so a name that is just the beginning of another one does not match it. For
// CodigoAluno, 11 letters, the line "CodigoAluno=15" is cut at position 12 and gives "15". A
// missing name gives an empty text, as does an empty list.
QString Valor(const QStringList& linhas, const QString& nome)
{
    for (const QString& linha : linhas)
        if (linha.startsWith(nome + QLatin1Char('=')))
            return linha.mid(nome.size() + 1);
    return QString();
}

// Common end of a failed check: warn, empty the field and return the focus to it. The message
// comes first, so the user still sees the refused text while reading it.
void RecusarCampo(const QString& texto, QLineEdit* campo)
{
    TMensagem::Aviso(texto);
    campo->clear();
    campo->setFocus();
}
}  // namespace

// Keeps references to the logic object and the book, which both have to outlive the dialog. The
// radio buttons are connected by clicked, which setChecked does not emit: code that ticks a button
// has to call the handler itself when it wants its effect.
TUICadastroEmprestimos::TUICadastroEmprestimos(TLGLivros& logica, TLivro& livro, int codigoHistorico, int acao,
                                               QWidget* pai)
    // A loan, a return or an extension changes the book: the dialog's own
    // caption names which.
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("salvar o empréstimo do livro"), pai),
      m_ui(std::make_unique<Ui::TUICadastroEmprestimos>()), m_logica(logica), m_livro(livro),
      m_codigoHistorico(codigoHistorico), m_acao(acao)
{
    m_ui->setupUi(this);
    // These five fields are checked when the focus leaves them; the filter is what calls the
    // Msk...Exit methods.
    for (QLineEdit* campo : {m_ui->MskDataEmprestimo, m_ui->MskHoraEmprestimo, m_ui->MskDataPrevDevolucao,
                             m_ui->MskDataDevolucao, m_ui->MskHoraDevolucao})
        campo->installEventFilter(this);
    connect(m_ui->RbtAluno, &QRadioButton::clicked, this, &TUICadastroEmprestimos::RbtAlunoClick);
    connect(m_ui->RbtServidor, &QRadioButton::clicked, this, &TUICadastroEmprestimos::RbtServidorClick);
    Conectar(m_ui->BtnLocalizarAluno, &QToolButton::clicked, QStringLiteral("localizar o aluno"),
             &TUICadastroEmprestimos::BtnLocalizarAlunoClick);
    Conectar(m_ui->BtnLocalizarServidor, &QToolButton::clicked, QStringLiteral("localizar o servidor"),
             &TUICadastroEmprestimos::BtnLocalizarServidorClick);
}

// Defined here because the unique_ptr to the Ui class needs its complete type to destroy it, and
// this file includes it.
TUICadastroEmprestimos::~TUICadastroEmprestimos() = default;

QString TUICadastroEmprestimos::Hoje()
{
    return TextoData(Relogio::Hoje());
}

QString TUICadastroEmprestimos::Agora()
{
    return TextoHora(Relogio::Agora().time());
}

QString TUICadastroEmprestimos::TextoData(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TUICadastroEmprestimos::TextoHora(const QTime& hora)
{
    return hora.toString(QStringLiteral("HH:mm"));
}

// The separators belong to the mask and are present even when nothing was typed, so they are
// removed before the test: "  /  /    " is blank, "10/  /    " is not.
bool TUICadastroEmprestimos::Vazio(const QLineEdit* campo)
{
    QString texto = campo->displayText();
    texto.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    return texto.trimmed().isEmpty();
}

// Gives an invalid date both for a blank field and for a text that is no date. Checks that must
// tell the two apart call Vazio first.
QDate TUICadastroEmprestimos::Data(const QLineEdit* campo)
{
    QDate data;
    if (Vazio(campo) || !MorUtils::TextoParaData(campo->displayText().trimmed(), data))
        return QDate();
    return data;
}

// Same rule as Data: blank and unreadable both give an invalid time.
QTime TUICadastroEmprestimos::Hora(const QLineEdit* campo)
{
    QTime hora;
    if (Vazio(campo) || !MorUtils::TextoParaHora(campo->displayText().trimmed(), hora))
        return QTime();
    return hora;
}

// Prepares the dialog for its action. The order matters: the open loan's key is read first,
// CarregarEmprestimo uses it, the due date of an extension is built on what that loaded, and
// CalcularDatas and HabilitarCampos work on the finished fields.
void TUICadastroEmprestimos::EntidadeParaControles()
{
    m_usuario = TLGLivros::UsuarioLogado();
    m_ui->LblAcaoModulo->setText(EnAcaoEmprestimo::ToStr(m_acao));
    // The key of the book's open loan as the database holds it now.
    m_codigoHistorico = m_logica.CodigoEmprestimoAberto(m_livro.Codigo());
    // The book is read again for its identification and title; when that fails, these two fields
    // are left as they were.
    if (const auto livro = m_logica.RecuperarLivro(m_livro.Codigo())) {
        m_ui->EdtIdentificacao->setText(livro->Identificacao());
        m_ui->EdtTitulo->setText(livro->Titulo());
    }
    m_ui->EdtDiasAtraso->clear();
    if (m_acao == EnAcaoEmprestimo::Emprestimo) {
        m_ui->EdtDiasAtraso->setText(QStringLiteral("0"));
        m_ui->MskDataEmprestimo->setText(Hoje());
        m_ui->MskHoraEmprestimo->setText(Agora());
        m_ui->EdtUsuarioEmprestimo->setText(m_usuario);
        m_ui->RbtAluno->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to enable the
        // student's controls and lock the staff ones.
        RbtAlunoClick();
        m_ui->EdtAluno->setFocus();
    } else {
        CarregarEmprestimo();
        if (m_acao == EnAcaoEmprestimo::Devolucao) {
            m_ui->MskDataDevolucao->setText(Hoje());
            m_ui->MskHoraDevolucao->setText(Agora());
            m_ui->EdtUsuarioDevolucao->setText(m_usuario);
            m_ui->MskDataDevolucao->setFocus();
        } else {
            // The new loan starts today: its period counts from the date the
            // loan was due, or from today when that date is past (a loan is
            // never due before it starts).
            m_dataRetida = m_ui->MskDataPrevDevolucao->displayText();
            // Read before the field is overwritten below. Taking a period of 7 days and today as
            // 03/05: a loan due on 10/05 is extended to 17/05, while one due on 01/05 counts from
            // today and goes to 10/05. Without a valid due date the field stays as loaded.
            const QDate retida = Data(m_ui->MskDataPrevDevolucao);
            if (retida.isValid())
                m_ui->MskDataPrevDevolucao->setText(
                    TextoData(std::max(retida, Relogio::Hoje()).addDays(TLGLivros::PrazoDevolucao())));
            m_ui->EdtUsuarioDevolucao->setText(m_usuario);
            m_ui->MskDataPrevDevolucao->setFocus();
        }
    }
    // For a loan this fills the due date. For a return it shows the days late as soon as the
    // dialog opens, since the return date is already today.
    CalcularDatas();
    HabilitarCampos();
}

// Fills the borrower and the loan fields from the open history row. The return date and time are
// not taken from it; EntidadeParaControles sets them for a return.
void TUICadastroEmprestimos::CarregarEmprestimo()
{
    const QStringList emprestimo = m_logica.RecuperarHistoricoLivro(m_codigoHistorico);
    // A missing or empty value converts to 0. When both codes are 0, no borrower is shown and
    // neither button is ticked here.
    const qint64 servidor = Valor(emprestimo, QStringLiteral("CodigoServidor")).toLongLong();
    const qint64 aluno = Valor(emprestimo, QStringLiteral("CodigoAluno")).toLongLong();
    if (servidor > 0) {
        m_ui->RbtServidor->setChecked(true);
        auto lido = m_logica.RecuperarServidor(servidor);
        // A borrower who cannot be read keeps the stored code with an empty name, so the loan does
        // not lose its borrower because of a failed reading.
        if (!lido)
            lido = TLocatario{servidor, QString()};
        MostrarLocatario(false, lido);
    } else if (aluno > 0) {
        m_ui->RbtAluno->setChecked(true);
        auto lido = m_logica.RecuperarAluno(aluno);
        if (!lido)
            lido = TLocatario{aluno, QString()};
        MostrarLocatario(true, lido);
    }
    m_ui->MskDataEmprestimo->setText(Valor(emprestimo, QStringLiteral("DataEmprestimo")));
    m_ui->MskHoraEmprestimo->setText(Valor(emprestimo, QStringLiteral("HoraEmprestimo")));
    m_ui->EdtUsuarioEmprestimo->setText(Valor(emprestimo, QStringLiteral("UsuarioEmprestimo")));
    m_ui->MskDataPrevDevolucao->setText(Valor(emprestimo, QStringLiteral("DataPrevistaDevolucao")));
}

// Locks the fields the action must not change. A loan can edit the borrower, the loan date and
// time and the due date; a return just the return date and time; an extension just the due date.
void TUICadastroEmprestimos::HabilitarCampos()
{
    // Filled by the dialog itself, so they are locked for all three actions.
    for (QWidget* campo : std::initializer_list<QWidget*>{m_ui->EdtIdentificacao, m_ui->EdtTitulo,
                                                          m_ui->EdtUsuarioEmprestimo, m_ui->EdtUsuarioDevolucao,
                                                          m_ui->EdtDiasAtraso})
        campo->setEnabled(false);
    const bool emprestimo = m_acao == EnAcaoEmprestimo::Emprestimo;
    const bool devolucao = m_acao == EnAcaoEmprestimo::Devolucao;
    m_ui->MskDataDevolucao->setEnabled(devolucao);
    m_ui->MskHoraDevolucao->setEnabled(devolucao);
    m_ui->MskDataPrevDevolucao->setEnabled(!devolucao);
    if (devolucao)
        m_ui->MskDataPrevDevolucao->setStyleSheet(QStringLiteral("background-color: rgb(241, 241, 231);"));
    for (QWidget* campo : std::initializer_list<QWidget*>{m_ui->RbtAluno, m_ui->RbtServidor, m_ui->MskDataEmprestimo,
                                                          m_ui->MskHoraEmprestimo})
        campo->setEnabled(emprestimo);
    // For a loan the borrower's fields and buttons are left alone: RbtAlunoClick and
    // RbtServidorClick have already enabled the right pair.
    if (!emprestimo) {
        m_ui->BtnLocalizarAluno->setEnabled(false);
        m_ui->BtnLocalizarServidor->setEnabled(false);
        m_ui->EdtAluno->setEnabled(false);
        m_ui->EdtServidor->setEnabled(false);
    }
}

// For a loan, the due date is the loan date plus the lending period, so leaving the loan date with
// a valid value replaces a due date typed earlier. For the other actions just the days late are
// worked out again.
void TUICadastroEmprestimos::CalcularDatas()
{
    if (m_acao == EnAcaoEmprestimo::Emprestimo) {
        const QDate emprestimo = Data(m_ui->MskDataEmprestimo);
        if (emprestimo.isValid())
            m_ui->MskDataPrevDevolucao->setText(
                emprestimo.addDays(TLGLivros::PrazoDevolucao()).toString(QStringLiteral("dd/MM/yyyy")));
    }
    CalcularAtraso();
}

// Shows the days between the due date and the return date when the return is late: due on 10/05
// and returned on 13/05 gives 3.
void TUICadastroEmprestimos::CalcularAtraso()
{
    const QDate prevista = Data(m_ui->MskDataPrevDevolucao);
    const QDate devolucao = Data(m_ui->MskDataDevolucao);
    if (prevista.isValid() && devolucao.isValid() && devolucao > prevista)
        m_ui->EdtDiasAtraso->setText(QString::number(prevista.daysTo(devolucao)));
    else if (m_acao != EnAcaoEmprestimo::Emprestimo)
        m_ui->EdtDiasAtraso->clear();
}

// Checks that the return does not come before the loan, first by date and then, on the same day,
// by time. The field refused is the return's, even when the user has just left a loan field.
bool TUICadastroEmprestimos::ChecarDatasHoras()
{
    const QDate emprestimo = Data(m_ui->MskDataEmprestimo);
    const QDate devolucao = Data(m_ui->MskDataDevolucao);
    // With one of the dates missing there is nothing to compare. This is the normal case in a
    // loan, whose return date is blank.
    if (!emprestimo.isValid() || !devolucao.isValid())
        return true;
    const QString nome = EnAcaoEmprestimo::ToStr(m_acao);
    if (devolucao < emprestimo) {
        RecusarCampo(QStringLiteral("A data de %1 deve ser maior ou igual à data de empréstimo do livro.").arg(nome),
                m_ui->MskDataDevolucao);
        return false;
    }
    const QTime horaEmprestimo = Hora(m_ui->MskHoraEmprestimo);
    const QTime horaDevolucao = Hora(m_ui->MskHoraDevolucao);
    // Times matter just on the same day. A book lent at 14:30 cannot be returned at 14:00 that
    // day, but 14:30 is accepted, and so is 08:00 on the next day. A missing time skips the test.
    if (devolucao == emprestimo && horaEmprestimo.isValid() && horaDevolucao.isValid() &&
        horaDevolucao < horaEmprestimo) {
        RecusarCampo(QStringLiteral("A hora de %1 deve ser maior ou igual à hora de empréstimo do livro.").arg(nome),
                m_ui->MskHoraDevolucao);
        return false;
    }
    return true;
}

// A blank field passes, so true does not mean that a date is there; callers that go on to use it
// test Vazio as well. With ateHoje set, today is still accepted and tomorrow is refused.
bool TUICadastroEmprestimos::ChecarData(QLineEdit* campo, bool ateHoje)
{
    if (Vazio(campo))
        return true;
    if (!Data(campo).isValid()) {
        RecusarCampo(MensagemCampoInvalida(QStringLiteral("Data")), campo);
        return false;
    }
    if (ateHoje && Data(campo) > Relogio::Hoje()) {
        RecusarCampo(kOrdem.arg(QStringLiteral("menor"), QStringLiteral("a data atual")), campo);
        return false;
    }
    return true;
}

// A blank time passes here too; the comparison between the two times is left to ChecarDatasHoras.
bool TUICadastroEmprestimos::ChecarHora(QLineEdit* campo)
{
    if (Vazio(campo))
        return true;
    if (!Hora(campo).isValid()) {
        RecusarCampo(MensagemCampoInvalida(QStringLiteral("Hora")), campo);
        return false;
    }
    return true;
}

// The field is checked by itself first, then against the return date, and the due date is
// recalculated once both checks pass. A blank loan date leaves the due date as it is.
bool TUICadastroEmprestimos::MskDataEmprestimoExit()
{
    if (!ChecarData(m_ui->MskDataEmprestimo, true))
        return false;
    if (Vazio(m_ui->MskDataEmprestimo))
        return true;
    if (!ChecarDatasHoras())
        return false;
    CalcularDatas();
    return true;
}

bool TUICadastroEmprestimos::MskHoraEmprestimoExit()
{
    // The comparison runs just after the time itself was accepted, so the user gets one warning at
    // a time.
    return ChecarHora(m_ui->MskHoraEmprestimo) && ChecarDatasHoras();
}

// Checks the due date against the day the loan starts: today for an extension, the loan date
// otherwise. The starting day itself is accepted in both cases.
bool TUICadastroEmprestimos::MskDataPrevDevolucaoExit()
{
    QLineEdit* campo = m_ui->MskDataPrevDevolucao;
    if (Vazio(campo))
        return true;
    if (!Data(campo).isValid()) {
        RecusarCampo(MensagemCampoInvalida(QStringLiteral("Data de devolução prevista")), campo);
        return false;
    }
    // An extension's loan starts today.
    if (m_acao == EnAcaoEmprestimo::Prorrogacao) {
        if (Data(campo) < Relogio::Hoje()) {
            RecusarCampo(kOrdem.arg(QStringLiteral("maior ou igual"), QStringLiteral("a data atual")), campo);
            return false;
        }
    } else {
        // Without a valid loan date there is no lower limit, and the due date is accepted as
        // typed.
        const QDate emprestimo = Data(m_ui->MskDataEmprestimo);
        if (emprestimo.isValid() && Data(campo) < emprestimo) {
            RecusarCampo(kOrdem.arg(QStringLiteral("maior ou igual"), QStringLiteral("a Data do empréstimo")), campo);
            return false;
        }
    }
    CalcularAtraso();
    return true;
}

bool TUICadastroEmprestimos::MskDataDevolucaoExit()
{
    if (!ChecarData(m_ui->MskDataDevolucao, true))
        return false;
    if (Vazio(m_ui->MskDataDevolucao))
        return true;
    if (!ChecarDatasHoras())
        return false;
    // The return date is editable just in a return, where this comes down to working out the days
    // late again.
    CalcularDatas();
    return true;
}

bool TUICadastroEmprestimos::MskHoraDevolucaoExit()
{
    return ChecarHora(m_ui->MskHoraDevolucao) && ChecarDatasHoras();
}

// Handles keys and loss of focus for the five date and time fields. Returning true consumes the
// event, so the field does not see it.
bool TUICadastroEmprestimos::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // An apostrophe is dropped before it reaches the field.
        if (tecla->text() == QLatin1String("'"))
            return true;
        // Enter moves to the next field as Tab would. The move takes the focus from this field, so
        // its check runs through the branch below.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    // A warning shown while a field is checked moves the focus again: one check at a time.
    if (campo && evento->type() == QEvent::FocusOut && !m_checando && campo->isEnabled()) {
        // The guard resets the flag on leaving the block, also by an exception; left set, it would
        // switch off the checks for the rest of the dialog. The checks' results are not used here,
        // since RecusarCampo has already warned and moved the focus back.
        m_checando = true;
        const auto fim = qScopeGuard([this] { m_checando = false; });
        if (campo == m_ui->MskDataEmprestimo)
            MskDataEmprestimoExit();
        else if (campo == m_ui->MskHoraEmprestimo)
            MskHoraEmprestimoExit();
        else if (campo == m_ui->MskDataPrevDevolucao)
            MskDataPrevDevolucaoExit();
        else if (campo == m_ui->MskDataDevolucao)
            MskDataDevolucaoExit();
        else if (campo == m_ui->MskHoraDevolucao)
            MskHoraDevolucaoExit();
    }
    // The loss of focus is passed on after the check, so the field still does its own work for it.
    return TUICadastro::eventFilter(objeto, evento);
}

// ----- the borrower -----

void TUICadastroEmprestimos::MostrarLocatario(bool aluno, const std::optional<TLocatario>& locatario)
{
    (aluno ? m_aluno : m_servidor) = locatario;
    // A borrower without a name shows an empty field, while the text asking for a choice appears
    // just when there is no borrower at all.
    QLineEdit* campo = aluno ? m_ui->EdtAluno : m_ui->EdtServidor;
    campo->setText(locatario ? locatario->Nome
                             : kSemLocatario.arg(aluno ? QStringLiteral("ALUNO") : QStringLiteral("SERVIDOR")));
}

// Switches the dialog to a student: enables that pair of controls, then forgets the staff member
// and locks the other pair. Dropping the other kind keeps the loan from ending up with two
// borrowers.
void TUICadastroEmprestimos::RbtAlunoClick()
{
    if (!m_ui->RbtAluno->isChecked())
        return;
    m_ui->EdtAluno->setEnabled(true);
    m_ui->BtnLocalizarAluno->setEnabled(true);
    MostrarLocatario(false, std::nullopt);
    m_ui->EdtServidor->setEnabled(false);
    m_ui->BtnLocalizarServidor->setEnabled(false);
}

void TUICadastroEmprestimos::RbtServidorClick()
{
    // Works on the button's state, so a call while the button is not ticked changes nothing.
    if (!m_ui->RbtServidor->isChecked())
        return;
    m_ui->EdtServidor->setEnabled(true);
    m_ui->BtnLocalizarServidor->setEnabled(true);
    MostrarLocatario(true, std::nullopt);
    m_ui->EdtAluno->setEnabled(false);
    m_ui->BtnLocalizarAluno->setEnabled(false);
}

void TUICadastroEmprestimos::BtnLocalizarAlunoClick()
{
    if (!m_ui->BtnLocalizarAluno->isEnabled())
        return;
    // The result replaces the earlier choice even when the search brings nobody; the field then
    // asks for a choice again.
    MostrarLocatario(true, m_logica.LocalizarAluno(this));
    m_ui->EdtAluno->setFocus();
    // The type 1 makes the query look at the student column. The message just informs: the
    // borrower stays chosen and the loan can go on.
    if (m_aluno && m_logica.LocatarioPossuiLivroEmprestado(m_aluno->Codigo, 1))
        TMensagem::Informacao(
            QStringLiteral("O locatário '%1' já possui um ou mais livros emprestados.").arg(m_aluno->Nome));
}

void TUICadastroEmprestimos::BtnLocalizarServidorClick()
{
    if (!m_ui->BtnLocalizarServidor->isEnabled())
        return;
    MostrarLocatario(false, m_logica.LocalizarServidor(this));
    m_ui->EdtServidor->setFocus();
    // Same notice as for students, with type 2 for the staff column.
    if (m_servidor && m_logica.LocatarioPossuiLivroEmprestado(m_servidor->Codigo, 2))
        TMensagem::Informacao(
            QStringLiteral("O locatário '%1' já possui um ou mais livros emprestados.").arg(m_servidor->Nome));
}
