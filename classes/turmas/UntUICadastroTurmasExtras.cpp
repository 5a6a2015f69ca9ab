// TUICadastroTurmasExtras: the frame, the general and census fields and the
// series search of the AEE and complementary class dialogs.
#include "UntUICadastroTurmasExtras.h"

#include "ClsDisciplinaProfessor.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "EnumTurno.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTurmas.h"
#include "UntPaginasTurmas.h"
#include "ui_UntUICadastroTurmasExtras.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

// The %1 is filled once, giving "(SELECIONE UMA SÉRIE CLICANDO NO BOTÃO AO LADO)". This is display
// text for EdtSerie: whether a series is chosen is told by m_codigoSerie, not by the field.
const QString kSelecioneSerieAoLado = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("SÉRIE"));

void SelecionarTexto(QComboBox* combo, const QString& texto)
{
    // Index -1 leaves the combo with nothing selected. A blank text goes there directly, and
    // findText also answers -1 for a text the list does not hold, matching case and accents
    // exactly.
    combo->setCurrentIndex(texto.trimmed().isEmpty() ? -1 : combo->findText(texto));
}

}  // namespace

// Wires the form without reading the class: LerDados and the other pure virtuals belong to the
// derived dialog, which is not built yet at this point. The class data is read later, in
// Inicializar and EntidadeParaControles.
TUICadastroTurmasExtras::TUICadastroTurmasExtras(TLGTurmas& logica, EnAcao::Valores acao, const QString& titulo,
                                                 int filtroSeries, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a turma"), pai), m_ui(std::make_unique<Ui::TUICadastroTurmasExtras>()),
      m_logica(logica), m_filtroSeries(filtroSeries)
{
    m_ui->setupUi(this);
    setWindowTitle(titulo);
    m_ui->LblNomeModulo->setText(titulo);
    // textEdited fires for what the user types, not for setText, so the stored name that
    // CarregarDados puts in the field does not pass through this handler.
    connect(m_ui->EdtTurma, &QLineEdit::textEdited, this, [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtTurma); });
    // Accepts an empty field up to "999", so the toInt in ControlesParaEntidade meets either
    // digits or nothing. The dialog is the validator's parent and deletes it.
    m_ui->EdtVagas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    PaginasTurmas::LimitarObservacao(m_ui->MemObservacao);
    LiberarNaVisualizacao({m_ui->BtnVisualizarAlunos, m_ui->BtnVisualizarDiscProfessor, m_ui->BtnImprimirAlunos,
                           m_ui->BtnVisualizarAtividadeComplementar});

    // One row per button whose slot takes no argument. The operation texts are plain UTF-8
    // literals, which is why the loop below converts them with fromUtf8 before handing them to
    // Conectar.
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroTurmasExtras::*Slot)();
    } botoes[] = {
        {m_ui->BtnLocalizarSerie, "localizar a série", &TUICadastroTurmasExtras::BtnLocalizarSerieClick},
        {m_ui->BtnVisualizarAlunos, "visualizar o aluno", &TUICadastroTurmasExtras::BtnVisualizarAlunosClick},
        {m_ui->BtnImprimirAlunos, "imprimir os alunos da turma", &TUICadastroTurmasExtras::BtnImprimirAlunosClick},
        {m_ui->BtnOrdenar, "ordenar os alunos", &TUICadastroTurmasExtras::BtnOrdenarClick},
        {m_ui->BtnAlterarDiscProfessor, "alterar o professor da disciplina",
         &TUICadastroTurmasExtras::BtnAlterarDiscProfessorClick},
        {m_ui->BtnVisualizarDiscProfessor, "visualizar o professor da disciplina",
         &TUICadastroTurmasExtras::BtnVisualizarDiscProfessorClick},
        {m_ui->BtnExcluirDiscProfessor, "remover o professor da disciplina",
         &TUICadastroTurmasExtras::BtnExcluirDiscProfessorClick},
        {m_ui->BtnIncluirProfissional, "incluir o profissional na turma",
         &TUICadastroTurmasExtras::BtnIncluirProfissionalClick},
        {m_ui->BtnExcluirProfissional, "excluir o profissional da turma",
         &TUICadastroTurmasExtras::BtnExcluirProfissionalClick},
        {m_ui->BtnAlterarAulas, "alterar as aulas dadas", &TUICadastroTurmasExtras::BtnAlterarAulasClick},
        {m_ui->BtnExcluirAulas, "excluir as aulas dadas", &TUICadastroTurmasExtras::BtnExcluirAulasClick},
        {m_ui->BtnRestaurarAulas, "restaurar as aulas dadas", &TUICadastroTurmasExtras::BtnRestaurarAulasClick},
        {m_ui->BtnReconfigurar, "reconfigurar as disciplinas da turma", &TUICadastroTurmasExtras::BtnReconfigurarClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    // The two move buttons stay out of the table because their slot needs a direction: -1 is one
    // place up, 1 is one place down.
    Conectar(m_ui->BtnMoverAcima, &QAbstractButton::clicked, QStringLiteral("mover o aluno"),
             [this] { MoverAlunoSelecionado(-1); });
    Conectar(m_ui->BtnMoverAbaixo, &QAbstractButton::clicked, QStringLiteral("mover o aluno"),
             [this] { MoverAlunoSelecionado(1); });
    // activated is emitted when the user picks an entry, not when code calls setCurrentIndex. Code
    // that selects an entry itself therefore has to keep m_mediacao in step, as Inicializar does.
    connect(m_ui->CboTipoMediacao, &QComboBox::activated, this, [this] {
        m_mediacao = EnTipoMediacao::StrToTipoMediacao(m_ui->CboTipoMediacao->currentText().trimmed());
    });
    // A blank entry is turned into LocalNaoInformado here instead of being passed to the text
    // conversion. CarregarDados makes the opposite step, showing LocalNaoInformado as no
    // selection.
    connect(m_ui->CboLocalDiferenciado, &QComboBox::activated, this, [this] {
        const QString texto = m_ui->CboLocalDiferenciado->currentText().trimmed();
        m_local = texto.isEmpty() ? EnLocalDiferenciadoTurma::LocalNaoInformado
                                  : EnLocalDiferenciadoTurma::StrToLocalDiferenciadoTurma(texto);
    });
    // Double-clicks act as their buttons while those are enabled (the
    // students list's asks for the students permission too).
    Conectar(m_ui->LstAlunos, &QTreeWidget::itemDoubleClicked, QStringLiteral("visualizar o aluno"),
             &TUICadastroTurmasExtras::LstAlunosDblClick);
    // BloquearProfessores disables the change button in view mode, so a double-click there goes to
    // the view button. Using click() runs the button's own connection, with its operation text and
    // checks.
    connect(m_ui->LstDocentes, &QTreeWidget::itemDoubleClicked, this, [this] {
        QPushButton* botao = Visualizacao() ? m_ui->BtnVisualizarDiscProfessor : m_ui->BtnAlterarDiscProfessor;
        if (botao->isEnabled())
            botao->click();
    });
    connect(m_ui->LstAulasDadas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->BtnAlterarAulas->isEnabled())
            m_ui->BtnAlterarAulas->click();
    });
    // Button states are worked out again on arriving at a page. For the lessons page this is the
    // one place that calls HabilitarAulas, so its permission is not applied before the page is
    // first shown.
    connect(m_ui->PgcDadosTurmas, &QTabWidget::currentChanged, this, [this] {
        Proteger(QStringLiteral("mostrar a página"), [this] {
            QWidget* pagina = m_ui->PgcDadosTurmas->currentWidget();
            if (pagina == m_ui->TabAlunos)
                HabilitarAlunos();
            else if (pagina == m_ui->TabProfessores)
                HabilitarProfessores();
            else if (pagina == m_ui->TabAulasDadas)
                HabilitarAulas();
            else if (pagina == m_ui->TabInformacoesAdicionais && m_ui->TabInformacoesAdicionais->isEnabled())
                m_ui->MemObservacao->setFocus();
        });
    });
    // The teachers page has tabs of its own; moving between them does not change PgcDadosTurmas,
    // so the states are refreshed from here too.
    connect(m_ui->PgcProfessores, &QTabWidget::currentChanged, this,
            [this] { Proteger(QStringLiteral("mostrar a página"), [this] { HabilitarProfessores(); }); });
}

// The header just forward-declares the types held by the unique_ptr members. Deleting them needs
// their full definitions, so the destructor is defined here and not in the header.
TUICadastroTurmasExtras::~TUICadastroTurmasExtras() = default;

// ----- showing -----

void TUICadastroTurmasExtras::Inicializar()
{
    // These four values have no control that holds them as such, so members carry them while the
    // dialog is open, and ControlesParaEntidade writes them back. CarregarDados also relies on
    // them being set first.
    const TDados dados = LerDados();
    m_codigoEscola = dados.CodigoEscola;
    m_codigoSerie = dados.CodigoSerie;
    m_mediacao = dados.Mediacao;
    m_local = dados.Local;
    m_ui->CboTurno->addItems(EnTurno::Lista());
    PaginasTurmas::PreencherHorarios(m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                                     m_ui->CboMinutoFinal);
    m_ui->CboTipoMediacao->addItems(EnTipoMediacao::ListaPresencial());
    m_ui->CboLocalDiferenciado->addItems(EnLocalDiferenciadoTurma::Lista());
    // Adding items to an empty combo selects the first one. Without this reset a new class would
    // show, and save, the first shift and the first times as if the user had chosen them.
    for (QComboBox* combo : {m_ui->CboTurno, m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                             m_ui->CboMinutoFinal, m_ui->CboTipoMediacao, m_ui->CboLocalDiferenciado})
        combo->setCurrentIndex(-1);
    // The only mediation offered is taken at once.
    if (m_ui->CboTipoMediacao->count() == 1 && m_mediacao == EnTipoMediacao::NenhumTipoMediacao) {
        m_ui->CboTipoMediacao->setCurrentIndex(0);
        // The member is set by hand because setCurrentIndex does not emit activated. On a saved
        // class CarregarDados later selects the text of m_mediacao, so a choice made in the combo
        // alone would be lost.
        m_mediacao = EnTipoMediacao::StrToTipoMediacao(m_ui->CboTipoMediacao->currentText());
    }
}

void TUICadastroTurmasExtras::EntidadeParaControles()
{
    // Every tab widget starts on its first page. This can fire the currentChanged handlers, so
    // they must cope with pages that are not filled yet.
    for (QTabWidget* paginas : {m_ui->PgcTurmas, m_ui->PgcDadosTurmas, m_ui->PgcProfessores, m_ui->PgcCensoEscolar})
        paginas->setCurrentIndex(0);
    // The list is filled before BloquearAlunos, which decides by the number of rows; in the other
    // order it would disable the page of a class that has students.
    ListarAlunos();
    BloquearAlunos();
    switch (Acao()) {
    case EnAcao::Inclusao:
        m_ui->EdtSerie->setText(kSelecioneSerieAoLado);
        m_ui->LblTotalAlunos->setText(QStringLiteral("0"));
        AtualizarTituloAulasDadas();
        ListarAulasDadas();
        // With a new class this also turns the view button off, since Visualizacao() is false.
        BloquearProfessores();
        for (QWidget* controle : {m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas,
                                  m_ui->BtnReconfigurar})
            controle->setEnabled(false);
        m_ui->EdtSerie->setFocus();
        break;
    default:
        // Must come first: it loads m_serie, and without it ReconfigurarDisciplinas returns at
        // once and the lessons title and workload are worked out with no series.
        CarregarDados();
        // Outside inclusion the series is shown but cannot be exchanged, so the field and its
        // search button are both disabled.
        m_ui->EdtSerie->setEnabled(false);
        m_ui->BtnLocalizarSerie->setEnabled(false);
        if (Acao() == EnAcao::Alteracao && Vinculos().Vazia()) {
            // A class without disciplines is configured first, once per opening.
            m_ui->PgcDadosTurmas->setCurrentWidget(m_ui->TabAulasDadas);
            // Runs before the three lists below are filled, because it empties and reloads the
            // links, disciplines and lessons those lists are drawn from.
            ReconfigurarDisciplinas();
        }
        ListarDocentes();
        ListarOutrosProfissionais();
        AtualizarTituloAulasDadas();
        ListarAulasDadas();
        if (Visualizacao()) {
            for (QWidget* controle : {m_ui->BtnOrdenar, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo})
                controle->hide();
            // HabilitarAlunos returns at once in view mode, so the button gets its state here,
            // from the row count alone.
            m_ui->BtnVisualizarAlunos->setEnabled(m_ui->LstAlunos->topLevelItemCount() > 0);
            BloquearProfessores();
            for (QWidget* controle : {m_ui->BtnReconfigurar, m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas,
                                      m_ui->BtnRestaurarAulas})
                controle->setEnabled(false);
        } else {
            HabilitarAlunos();
            HabilitarProfessores();
            m_ui->EdtTurma->setFocus();
        }
        break;
    }
}

void TUICadastroTurmasExtras::CarregarDados()
{
    const TDados dados = LerDados();
    m_serie = m_logica.RecuperarSerie(m_codigoSerie);
    // A series that is missing or has no positive code is dropped, so the rest of the class has
    // one test to make: m_serie is null or usable. m_codigoSerie keeps the stored code either way.
    if (m_serie && m_serie->CodigoSerie() > 0) {
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_ui->EdtEscola->setText(dados.NomeEscola);
    } else {
        m_serie.reset();
    }
    m_ui->EdtTurma->setText(dados.Nome);
    SelecionarTexto(m_ui->CboTurno, dados.Turno);
    // Zero places are shown as an empty field, and an empty field is read back as 0, so the value
    // survives a round trip unchanged.
    m_ui->EdtVagas->setText(dados.Vagas > 0 ? QString::number(dados.Vagas) : QString());
    // Taken from m_mediacao and not from dados, because Inicializar may have filled in the single
    // mediation on offer after reading the class.
    SelecionarTexto(m_ui->CboTipoMediacao, EnTipoMediacao::ToStr(m_mediacao));
    QComboBox* const horas[] = {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal, m_ui->CboMinutoFinal};
    for (int i = 0; i < 4; ++i)
        SelecionarTexto(horas[i], dados.Horas[i]);
    // The array order is the order of TDados::Dias, Monday to Sunday: Dias[2] is ChkQuarta.
    // ControlesParaEntidade repeats the same order, so both arrays must change together or days
    // would be saved under others.
    QCheckBox* const dias[] = {m_ui->ChkSegunda, m_ui->ChkTerca,  m_ui->ChkQuarta, m_ui->ChkQuinta,
                               m_ui->ChkSexta,   m_ui->ChkSabado, m_ui->ChkDomingo};
    for (int i = 0; i < 7; ++i)
        dias[i]->setChecked(dados.Dias[i]);
    SelecionarTexto(m_ui->CboLocalDiferenciado,
               m_local == EnLocalDiferenciadoTurma::LocalNaoInformado ? QString() : EnLocalDiferenciadoTurma::ToStr(m_local));
    m_ui->MemObservacao->setPlainText(dados.Observacao);
}

void TUICadastroTurmasExtras::ControlesParaEntidade()
{
    // GravarDados takes the whole struct, so it starts from the current data: a field with no
    // assignment below, such as NomeEscola, goes back as it was and not as an empty default.
    TDados dados = LerDados();
    dados.CodigoEscola = m_codigoEscola;
    dados.CodigoSerie = m_codigoSerie;
    dados.Mediacao = m_mediacao;
    dados.Nome = m_ui->EdtTurma->text().trimmed();
    dados.Turno = m_ui->CboTurno->currentText().trimmed();
    // Cleared places are no places: 0 is stored, not the former number.
    dados.Vagas = m_ui->EdtVagas->text().trimmed().toInt();
    // The label is the source here: ExibirCargaHoraria writes it with QString::number, so "1200"
    // reads back as 1200. Text that is not a plain number, such as one with a unit added, would be
    // saved as 0.
    dados.CargaHoraria = m_ui->LblTotalCargaHoraria->text().toInt();
    const QComboBox* const horas[] = {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                                      m_ui->CboMinutoFinal};
    for (int i = 0; i < 4; ++i)
        dados.Horas[i] = horas[i]->currentText().trimmed();
    const QCheckBox* const dias[] = {m_ui->ChkSegunda, m_ui->ChkTerca,  m_ui->ChkQuarta, m_ui->ChkQuinta,
                                     m_ui->ChkSexta,   m_ui->ChkSabado, m_ui->ChkDomingo};
    for (int i = 0; i < 7; ++i)
        dados.Dias[i] = dias[i]->isChecked();
    dados.Local = m_local;
    dados.Observacao = m_ui->MemObservacao->toPlainText().trimmed();
    GravarDados(dados);
}

void TUICadastroTurmasExtras::BtnLocalizarSerieClick()
{
    if (!m_ui->BtnLocalizarSerie->isEnabled())
        return;
    auto escola = std::make_unique<TEscola>();
    // The search gives two results: the series as its return value and the school through escola,
    // which is tested for null again afterwards.
    std::unique_ptr<TSerie> serie = m_logica.LocalizarSerie(escola, m_filtroSeries, this);
    if (serie) {
        m_serie = std::move(serie);
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_codigoSerie = m_serie->CodigoSerie();
        // A series found without a school does not count as chosen. Its name and course are shown,
        // but both codes become 0: series 12 with school code 0 leaves m_codigoSerie at 0.
        const bool comEscola = escola && escola->CodigoEscola() > 0;
        m_ui->EdtEscola->setText(comEscola ? escola->Nome() : QString());
        m_codigoEscola = comEscola ? escola->CodigoEscola() : 0;
        if (!comEscola)
            m_codigoSerie = 0;
    } else {
        // A search that returns nothing also clears the former choice, so the prompt, the empty
        // fields and the zero codes always go together.
        m_serie.reset();
        m_ui->EdtSerie->setText(kSelecioneSerieAoLado);
        m_ui->EdtCurso->clear();
        m_ui->EdtEscola->clear();
        m_codigoSerie = 0;
        m_codigoEscola = 0;
    }
    // The title is made from m_serie, which both branches above may have changed.
    AtualizarTituloAulasDadas();
    m_ui->EdtSerie->setFocus();
}

// ----- keys -----

bool TUICadastroTurmasExtras::NaPagina(QWidget* pagina) const
{
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is a page's
    // grandparent, not its parent. The climb to the dialog checks each level: a page inside a page
    // is shown only if both are current.
    for (QWidget* w = pagina; w && w != this; w = w->parentWidget()) {
        auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (abas && abas->currentWidget() != w)
            return false;
    }
    return true;
}

void TUICadastroTurmasExtras::keyPressEvent(QKeyEvent* evento)
{
    const bool docentes = NaPagina(m_ui->TabDocentes);
    const bool outros = NaPagina(m_ui->TabOutrosProfissionais);
    // AtalhosAulas() is false unless the derived dialog overrides it, which leaves the two lessons
    // rows below without effect.
    const bool aulas = AtalhosAulas() && NaPagina(m_ui->TabAulasDadas);
    const bool atividades = NaPagina(m_ui->TabAtividadesComplementares);
    // Each row gives the page condition, whether Ctrl is needed, the key and the button. The page
    // condition separates rows that share a key, such as Ctrl+A for teachers, lessons and
    // activities. A key the focused control accepts does not arrive here.
    if (PaginasTurmas::ExecutarAtalho(
            evento, {{NaPagina(m_ui->TabAlunos), true, Qt::Key_S, m_ui->BtnVisualizarAlunos},
                     {docentes, true, Qt::Key_A, m_ui->BtnAlterarDiscProfessor},
                     {docentes, true, Qt::Key_S, m_ui->BtnVisualizarDiscProfessor},
                     {docentes, false, Qt::Key_Delete, m_ui->BtnExcluirDiscProfessor},
                     {outros, true, Qt::Key_I, m_ui->BtnIncluirProfissional},
                     {outros, false, Qt::Key_Delete, m_ui->BtnExcluirProfissional},
                     {aulas, true, Qt::Key_A, m_ui->BtnAlterarAulas},
                     {aulas, false, Qt::Key_Delete, m_ui->BtnExcluirAulas},
                     {atividades, true, Qt::Key_I, m_ui->BtnIncluirAtividadeComplementar},
                     {atividades, true, Qt::Key_A, m_ui->BtnAlterarAtividadeComplementar},
                     {atividades, true, Qt::Key_S, m_ui->BtnVisualizarAtividadeComplementar},
                     {atividades, false, Qt::Key_Delete, m_ui->BtnExcluirAtividadeComplementar}}))
        return;
    TUICadastro::keyPressEvent(evento);
}
