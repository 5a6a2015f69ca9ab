/*
 * Turns a column, an operator and one or two values into a filter and hands it to the manager,
 * which owns the list the window shows. The chosen column sets m_campo, and its data type decides
 * the operators offered, the boxes shown, the keys accepted and how the values become text.
 * Control runs one way: FormActivate or a column choice calls CboNomeColunaSelect, which ends in
 * CboOperadorSelect. A row of the list serves as the filter's index in the manager, so the list is
 * filled again from the manager after filters are added, deleted or opened.
 */
#include "NxqUIGerenciadorFiltros.h"

#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtils.h"
#include "NxqMorUtilsControles.h"
#include "ui_NxqUIGerenciadorFiltros.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>

namespace {
const QString kMascaraFiltro = QStringLiteral("Arquivos de filtro (*.flt)");
}

// Readies the whole window before it is shown: FormActivate comes last because it needs the form's
// controls. The first title is kept apart from m_campo, which changes with the column box.
TUIGerenciadorFiltros::TUIGerenciadorFiltros(const Nxq::TCampo& campo, TGerenciadorFiltros* gerenciador, QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUIGerenciadorFiltros>()), m_gerenciador(gerenciador), m_campo(campo),
      m_tituloInicial(campo.Titulo())
{
    ui->setupUi(this);
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be named again; a button whose
    // hint is not listed here does not appear in the title bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PmnOpcoesFiltro"));
    // Makes one menu item. The object name lets the action be found in the window, and `this` as
    // context ends the connection with the window.
    const auto item = [this](const char* nome, const QString& texto, auto acao) {
        QAction* a = m_menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, acao);
    };
    item("PmiMarcarTodos", QStringLiteral("Marcar todos"), [this] { MarcaItens(0); });
    item("PmiDesmarcarTodos", QStringLiteral("Desmarcar todos"), [this] { MarcaItens(1); });
    item("PmiInverterMarcacao", QStringLiteral("Inverter marcação"), [this] { MarcaItens(2); });
    m_menu->addSeparator();
    item("PmiExcluirFiltro", QStringLiteral("Excluir o filtro selecionado"), [this] { ExcluiItens(false); });
    item("PmiExcluirTodos", QStringLiteral("Excluir todos os filtros"), [this] { ExcluiItens(true); });
    // The signal comes only while the list's context menu policy is CustomContextMenu. For a
    // scrolling view the point is in viewport coordinates, hence the mapping through the viewport
    // and not through the list.
    connect(ui->LstFiltros, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(ui->LstFiltros->viewport()->mapToGlobal(p)); });

    // activated tells of the user's choices alone, not of setCurrentIndex; code that sets a box
    // itself must call the matching Select method afterwards.
    connect(ui->CboNomeColuna, &QComboBox::activated, this, [this] { CboNomeColunaSelect(); });
    connect(ui->CboOperador, &QComboBox::activated, this, [this] { CboOperadorSelect(); });
    connect(ui->BtnIncluirFiltro, &QPushButton::clicked, this, [this] { BtnIncluirFiltroClick(); });
    // itemChanged also comes when code changes a tick, and MarcaItens relies on that to reach the
    // manager.
    connect(ui->LstFiltros, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        LstFiltrosClickCheck(ui->LstFiltros->row(i), i->checkState() == Qt::Checked);
    });
    connect(ui->BtnAbrirFiltro, &QPushButton::clicked, this, [this] { BtnAbrirFiltroClick(); });
    connect(ui->BtnSalvarFiltros, &QPushButton::clicked, this, [this] { BtnSalvarFiltrosClick(); });
    connect(ui->BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // These boxes share eventFilter: the focus colour, Enter as a step to the next box and the key
    // rules.
    for (QWidget* w : {static_cast<QWidget*>(ui->CboNomeColuna), static_cast<QWidget*>(ui->CboOperador),
                       static_cast<QWidget*>(ui->EdtValor), static_cast<QWidget*>(ui->DtpValor),
                       static_cast<QWidget*>(ui->EdtLimiteInferior), static_cast<QWidget*>(ui->DtpLimiteInferior),
                       static_cast<QWidget*>(ui->EdtLimiteSuperior), static_cast<QWidget*>(ui->DtpLimiteSuperior),
                       static_cast<QWidget*>(ui->RbtE), static_cast<QWidget*>(ui->RbtOu)})
        w->installEventFilter(this);

    FormActivate();
}

TUIGerenciadorFiltros::~TUIGerenciadorFiltros() = default;

// Goes back to the column the window was opened with, whatever was chosen since. A title that is
// not in the list gives index -1, and CboNomeColunaSelect then works with an empty field.
void TUIGerenciadorFiltros::FormActivate()
{
    ui->CboNomeColuna->clear();
    ui->CboNomeColuna->addItems(m_gerenciador->TitulosCampos());
    ui->CboNomeColuna->setCurrentIndex(ui->CboNomeColuna->findText(m_tituloInicial, Qt::MatchExactly));
    CboNomeColunaSelect();
    PreencherLista();
    // E/Ou joins a new filter to those before it, so the panel is hidden while there are none.
    MostrarLogico(!m_gerenciador->Filtros().empty());
}

void TUIGerenciadorFiltros::PreencherLista()
{
    m_gerenciador->PreencheListaFiltros(ui->LstFiltros);
}

void TUIGerenciadorFiltros::MostrarLogico(bool mostrar)
{
    // This hidden state is also data: BtnIncluirFiltroClick reads it to give the filter no logical
    // operator.
    ui->PnlLogico->setHidden(!mostrar);
    AjustarAltura();
}

void TUIGerenciadorFiltros::AjustarAltura()
{
    // The window follows its panels: hiding the logical one moves the new
    // filter's row up.
    adjustSize();
}

QString TUIGerenciadorFiltros::TextoValor() const
{
    // A null value leaves a text box empty, and the user must then fill it before the filter is
    // accepted.
    const QVariant& v = m_campo.Valor();
    if (v.isNull())
        return QString();
    return TConjuntoDados::TextoExibicao(v);
}

void TUIGerenciadorFiltros::CboNomeColunaSelect()
{
    // With no column chosen m_campo becomes an empty field, which BtnIncluirFiltroClick refuses;
    // its empty type is treated as text below, so the operator box still has entries.
    m_campo = ui->CboNomeColuna->currentIndex() < 0 ? Nxq::TCampo()
                                                     : m_gerenciador->CampoPorTitulo(ui->CboNomeColuna->currentText());
    ui->EdtValor->setText(TextoValor());
    ui->CboOperador->clear();
    ui->CboOperador->addItems(Filtros::OperadoresTipo(m_campo.TipoDados().isEmpty() ? Filtros::kTexto : m_campo.TipoDados()));
    // Setting the index does not emit activated, so the boxes for the first operator are arranged
    // by the direct call that follows.
    ui->CboOperador->setCurrentIndex(0);
    CboOperadorSelect();
}

// Shows the boxes the operator needs: two limits for Entre and NaoEntre, none for Nulo and
// NaoNulo, one value for the others. The boxes shown go back to the field's value, so a choice of
// operator drops what was typed in them.
void TUIGerenciadorFiltros::CboOperadorSelect()
{
    const int operador = Filtros::StrToOperador(ui->CboOperador->currentText());
    const bool data = m_campo.TipoDados() == Filtros::kData;
    // The starting date: today for a null value, the date part of a date with time, else the value
    // as a date. It is used only when the field's type is kData.
    const QDate valorData = m_campo.Valor().isNull() ? QDate::currentDate()
        : m_campo.Valor().typeId() == QMetaType::QDateTime ? m_campo.Valor().toDateTime().date()
                                                            : m_campo.Valor().toDate();
    // Everything is hidden first, so what is left visible belongs to the current operator alone;
    // BtnIncluirFiltroClick takes a hidden box as not needed.
    for (QWidget* w : {static_cast<QWidget*>(ui->EdtValor), static_cast<QWidget*>(ui->DtpValor),
                       static_cast<QWidget*>(ui->EdtLimiteInferior), static_cast<QWidget*>(ui->DtpLimiteInferior),
                       static_cast<QWidget*>(ui->LblLimite), static_cast<QWidget*>(ui->EdtLimiteSuperior),
                       static_cast<QWidget*>(ui->DtpLimiteSuperior)})
        w->hide();
    QWidget* foco = nullptr;
    if (operador == Filtros::Entre || operador == Filtros::NaoEntre) {
        ui->LblLimite->show();
        if (data) {
            ui->DtpLimiteInferior->setDate(valorData);
            // The interval offered ends 30 days after its start: 10 March gives 9 April.
            ui->DtpLimiteSuperior->setDate(valorData.addDays(30));
            ui->DtpLimiteInferior->show();
            ui->DtpLimiteSuperior->show();
            foco = ui->DtpLimiteInferior;
        } else {
            ui->EdtLimiteInferior->setText(TextoValor());
            ui->EdtLimiteSuperior->setText(TextoValor());
            ui->EdtLimiteInferior->show();
            ui->EdtLimiteSuperior->show();
            foco = ui->EdtLimiteInferior;
        }
    } else if (operador != Filtros::Nulo && operador != Filtros::NaoNulo) {
        if (data) {
            ui->DtpValor->setDate(valorData);
            ui->DtpValor->show();
            foco = ui->DtpValor;
        } else {
            ui->EdtValor->setText(TextoValor());
            ui->EdtValor->show();
            foco = ui->EdtValor;
        }
    }
    // Nulo and NaoNulo show no box, so the focus stays where it was.
    if (foco)
        foco->setFocus();
}

// Checks the boxes, turns their contents into text by the field's type and gives the manager a new
// active filter. A refusal or an error leaves the typed values as they are, since the refill at
// the end is not reached.
void TUIGerenciadorFiltros::BtnIncluirFiltroClick()
{
    // A hidden box counts as filled, so only the operator's own boxes are required. With Entre,
    // EdtValor is hidden and passes; limits of "5" and blank are refused. Date boxes are not
    // checked, as a date edit holds a date.
    const auto preenchido = [](const QLineEdit* e) { return e->isHidden() || !e->text().trimmed().isEmpty(); };
    if (m_campo.Vazio() || ui->CboNomeColuna->currentIndex() < 0 || !preenchido(ui->EdtValor) ||
        !preenchido(ui->EdtLimiteInferior) || !preenchido(ui->EdtLimiteSuperior)) {
        TMensagem::Informacao(QStringLiteral("O preenchimento de todos os campos é obrigatório."));
        return;
    }
    const QString tipo = m_campo.TipoDados();
    const int operador = Filtros::StrToOperador(ui->CboOperador->currentText());
    QString valor, inferior, superior;
    // All three texts are read whatever the operator, so a filter can carry the contents of hidden
    // boxes; whoever reads it must go by its operator.
    try {
        if (tipo == Filtros::kData) {
            valor = ui->DtpValor->date().toString(QStringLiteral("dd/MM/yyyy"));
            inferior = ui->DtpLimiteInferior->date().toString(QStringLiteral("dd/MM/yyyy"));
            superior = ui->DtpLimiteSuperior->date().toString(QStringLiteral("dd/MM/yyyy"));
        } else if (tipo == Filtros::kReal) {
            // A real goes to a number and back, so the filter holds the form FormatarNumero writes
            // and not the one typed.
            const auto numero = [](const QLineEdit* e) {
                return MorUtils::FormatarNumero(2, MorUtils::TextoParaReal(e->text().trimmed()));
            };
            valor = numero(ui->EdtValor);
            inferior = numero(ui->EdtLimiteInferior);
            superior = numero(ui->EdtLimiteSuperior);
        } else {
            valor = ui->EdtValor->text().trimmed();
            inferior = ui->EdtLimiteInferior->text().trimmed();
            superior = ui->EdtLimiteSuperior->text().trimmed();
        }
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(m_campo.Titulo());
        filtro->SetCampoBD(m_campo.NomeCampo());
        filtro->SetTipoDados(tipo);
        filtro->SetOperador(operador);
        // The null tests compare with nothing, so text left in the hidden value box is not passed
        // on.
        filtro->SetValor(operador == Filtros::Nulo || operador == Filtros::NaoNulo ? QString() : valor);
        filtro->SetLimiteInferior(inferior);
        filtro->SetLimiteSuperior(superior);
        // The panel is hidden exactly while the list has no filter before this one. isHidden,
        // unlike isVisible, does not depend on the window itself being on screen.
        filtro->SetOperadorLogico(ui->PnlLogico->isHidden() ? Filtros::Nenhum
                                  : ui->RbtE->isChecked()   ? Filtros::E
                                                            : Filtros::Ou);
        // The manager takes ownership here; filtro is empty afterwards.
        m_gerenciador->AdicionaFiltro(std::move(filtro));
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
        return;
    }
    // Only after the manager took the filter: the list is read back from it, E/Ou appears for the
    // next filter, and the boxes return to the field's value.
    PreencherLista();
    MostrarLogico(true);
    CboNomeColunaSelect();
}

void TUIGerenciadorFiltros::LstFiltrosClickCheck(int linha, bool marcado)
{
    try {
        m_gerenciador->SetAtivoFiltro(linha, marcado);
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
}

// Changes the ticks only; itemChanged carries each real change to LstFiltrosClickCheck and so to
// the manager. A line already in the wanted state emits nothing: with lines on, off, on, mode 0
// reports the second alone, mode 2 all three.
void TUIGerenciadorFiltros::MarcaItens(int modo)
{
    for (int i = 0; i < ui->LstFiltros->count(); ++i) {
        QListWidgetItem* item = ui->LstFiltros->item(i);
        const bool marcado = modo == 0 ? true : modo == 1 ? false : item->checkState() != Qt::Checked;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void TUIGerenciadorFiltros::ExcluiItens(bool todos)
{
    try {
        if (todos) {
            m_gerenciador->LimpaFiltros();
        } else {
            const int linha = ui->LstFiltros->currentRow();
            // A list can keep a current row that is no longer selected, so both are asked. The row
            // test comes first because currentItem is null when there is no row.
            if (linha < 0 || !ui->LstFiltros->currentItem()->isSelected()) {
                TMensagem::Aviso(QStringLiteral("Selecione um filtro antes de excluir."));
                return;
            }
            m_gerenciador->ExcluiFiltro(linha);
        }
    } catch (const std::exception& e) {
        TMensagem::Erro(e);
    }
    // Runs after an error too, so the list shows what the manager really holds, and its rows match
    // the manager's indexes again after a deletion.
    PreencherLista();
    if (m_gerenciador->Filtros().empty())
        MostrarLogico(false);
}

void TUIGerenciadorFiltros::BtnAbrirFiltroClick()
{
    QFileDialog dialogo(this, QStringLiteral("Abrir filtro"), QString(), kMascaraFiltro);
    dialogo.setObjectName(QStringLiteral("DlgAbrirFiltro"));
    // Qt's own dialog is used in place of the platform's.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::ReadOnly, false);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("flt"));
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    // A file can fail in two ways, a false result with a reason or an exception; both end in the
    // same message, with the reason on a second line when there is one.
    QString motivo;
    bool aberto = false;
    try {
        aberto = m_gerenciador->AbreArquivo(dialogo.selectedFiles().first(), &motivo);
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    if (!aberto) {
        TMensagem::Erro(QStringLiteral("O arquivo de filtros é inválido ou não contém filtros para este módulo.") +
                        (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo));
        return;
    }
    PreencherLista();
    MostrarLogico(!m_gerenciador->Filtros().empty());
}

void TUIGerenciadorFiltros::BtnSalvarFiltrosClick()
{
    QFileDialog dialogo(this, QStringLiteral("Salvar filtro como..."), QString(), kMascaraFiltro);
    dialogo.setObjectName(QStringLiteral("DlgSalvarFiltro"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "cursos" is saved as "cursos.flt".
    dialogo.setDefaultSuffix(QStringLiteral("flt"));
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    if (!m_gerenciador->SalvaArquivo(dialogo.selectedFiles().first()))
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar os Filtros"), QString()));
}

// The result is in `tecla`, not in the return value, which is true in every case: a null character
// means drop the key, a different one means type that instead. The apostrophe is dropped in all
// the watched boxes; the number rules apply to the three text boxes for values. Delete arrives as
// character 127 and must get past the integer rule to keep working.
bool TUIGerenciadorFiltros::FiltrarTecla(QWidget* caixa, QChar& tecla) const
{
    auto* edicao = qobject_cast<QLineEdit*>(caixa);
    const bool caixaValor = edicao && (edicao == ui->EdtValor || edicao == ui->EdtLimiteInferior ||
                                       edicao == ui->EdtLimiteSuperior);
    if (tecla == QLatin1Char('\''))
        tecla = QChar();
    else if (caixaValor && m_campo.TipoDados() == Filtros::kInteiro && tecla != QChar(127))
        ControlUtils::FiltrarTeclaNumero(tecla);
    else if (caixaValor && m_campo.TipoDados() == Filtros::kReal)
        ControlUtils::FiltrarTeclaDecimal(tecla, edicao->text());
    return true;
}

bool TUIGerenciadorFiltros::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QWidget*>(objeto);
    if (!caixa)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // The colour lookup may throw, and an exception must not pass through Qt's event handling;
        // the box then gets the empty colour name.
        try {
            MorUtils::DefinirCor(caixa, m_gerenciador->CorCampoFocado());
        } catch (const std::exception&) {
            MorUtils::DefinirCor(caixa, QString());
        }
        break;
    case QEvent::FocusOut:
        MorUtils::DefinirCor(caixa, QStringLiteral("clWhite"));
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Enter is consumed here, otherwise it would go on to the dialog and press its default
        // button.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Keys without text, such as the arrows, and control characters, such as Backspace
        // (character 8), skip the key rules and reach the box unchanged.
        const QString texto = tecla->text();
        if (texto.isEmpty() || (texto.at(0).unicode() < 32 && texto.at(0) != QLatin1Char('\r')))
            break;
        // FiltrarTecla works on a copy, compared with the key afterwards: null swallows the key, a
        // changed character is inserted at the caret in its place, and an equal one lets the event
        // go on to the box.
        QChar c = texto.at(0);
        FiltrarTecla(caixa, c);
        if (c.isNull())
            return true;
        if (c != texto.at(0)) {
            if (auto* edicao = qobject_cast<QLineEdit*>(caixa))
                edicao->insert(QString(c));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}
