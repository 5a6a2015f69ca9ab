// TUICadastroTurmas: the frame, the identity and census pages, the
// validation and the save (the pages of a saved class are in
// UntUICadastroTurmasPaginas.cpp).
#include "UntUICadastroTurmas.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsDisciplina.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumEtapa.h"
#include "EnumSerieEtapa.h"
#include "EnumTiposEnumerados.h"
#include "EnumTurno.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTurmas.h"
#include "UntPaginasTurmas.h"
#include "ui_UntUICadastroTurmas.h"

#include <QMenu>
#include <QRegularExpressionValidator>

namespace {

const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
const QString kSelecioneSerie = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("SÉRIE"));

void Negrito(QWidget* controle, bool negrito)
{
    QFont fonte = controle->font();
    fonte.setBold(negrito);
    controle->setFont(fonte);
}

void Selecionar(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(texto.isEmpty() ? -1 : combo->findText(texto));
}

// The number shown in a cell: empty for 0.
QString Numero(int valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

}  // namespace

TUICadastroTurmas::TUICadastroTurmas(TLGTurmas& logica, TTurmaRegular& turma, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a turma"), pai), m_ui(std::make_unique<Ui::TUICadastroTurmas>()),
      m_logica(logica), m_turma(turma), m_codigoEscola(turma.CodigoEscola()), m_codigoSerie(turma.CodigoSerie()),
      m_situacao(turma.Situacao()), m_local(turma.LocalDiferenciado()), m_funcao(turma.FuncaoDocente()),
      m_mediacao(turma.TipoMediacao()), m_multi(turma.TurmaMulti()), m_tipoMulti(turma.TipoMulti()),
      m_semDocente(turma.SemDocente())
{
    m_ui->setupUi(this);
    m_etapaMulti = turma.TurmaMulti() ? turma.CodigoSerieEtapaMulti() : 0;
    connect(m_ui->EdtTurma, &QLineEdit::textEdited, this, [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtTurma); });
    m_ui->EdtVagas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    PaginasTurmas::LimitarObservacao(m_ui->MemObservacao);
    SetFecharAoFalhar(true);
    LiberarNaVisualizacao({m_ui->BtnVisualizarAlunos, m_ui->BtnVisualizarDiscProfessor, m_ui->BtnImprimirAlunos});

    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroTurmas::*Slot)();
    } botoes[] = {
        {m_ui->BtnLocalizarSerie, "localizar a série", &TUICadastroTurmas::BtnLocalizarSerieClick},
        {m_ui->RbtMultiSim, "marcar a turma como multi", &TUICadastroTurmas::RbtMultiSimClick},
        {m_ui->RbtMultiNao, "desmarcar a turma multi", &TUICadastroTurmas::RbtMultiNaoClick},
        {m_ui->BtnVisualizarAlunos, "visualizar o aluno", &TUICadastroTurmas::BtnVisualizarAlunosClick},
        {m_ui->BtnOrdenar, "ordenar os alunos", &TUICadastroTurmas::BtnOrdenarClick},
        {m_ui->BtnImprimirAlunos, "imprimir os alunos da turma", &TUICadastroTurmas::BtnImprimirAlunosClick},
        {m_ui->BtnAlterarDiscProfessor, "alterar o professor da disciplina",
         &TUICadastroTurmas::BtnAlterarDiscProfessorClick},
        {m_ui->BtnVisualizarDiscProfessor, "visualizar o professor da disciplina",
         &TUICadastroTurmas::BtnVisualizarDiscProfessorClick},
        {m_ui->BtnExcluirDiscProfessor, "remover o professor da disciplina",
         &TUICadastroTurmas::BtnExcluirDiscProfessorClick},
        {m_ui->BtnIncluirProfissional, "incluir o profissional na turma",
         &TUICadastroTurmas::BtnIncluirProfissionalClick},
        {m_ui->BtnExcluirProfissional, "excluir o profissional da turma",
         &TUICadastroTurmas::BtnExcluirProfissionalClick},
        {m_ui->BtnAlterarAulas, "alterar as aulas dadas", &TUICadastroTurmas::BtnAlterarAulasClick},
        {m_ui->BtnExcluirAulas, "excluir as aulas dadas", &TUICadastroTurmas::BtnExcluirAulasClick},
        {m_ui->BtnRestaurarAulas, "restaurar as aulas dadas", &TUICadastroTurmas::BtnRestaurarAulasClick},
        {m_ui->BtnReconfigurar, "reconfigurar as disciplinas da turma", &TUICadastroTurmas::BtnReconfigurarClick},
        {m_ui->BtnLancarNotas, "lançar as notas da turma", &TUICadastroTurmas::BtnLancarNotasClick},
        {m_ui->BtnRemanejarAlunos, "remanejar os alunos da turma", &TUICadastroTurmas::BtnRemanejarAlunosClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    Conectar(m_ui->BtnMoverAcima, &QAbstractButton::clicked, QStringLiteral("mover o aluno"), [this] { MoverAluno(-1); });
    Conectar(m_ui->BtnMoverAbaixo, &QAbstractButton::clicked, QStringLiteral("mover o aluno"), [this] { MoverAluno(1); });
    Conectar(m_ui->BtnAplicarOrdemAlunos, &QAbstractButton::clicked, QStringLiteral("aplicar a ordenação dos alunos"),
             [this] { AplicarOrdemAlunos(); });
    Conectar(m_ui->CboTipoMediacao, &QComboBox::activated, QStringLiteral("escolher o tipo de mediação"),
             &TUICadastroTurmas::CboTipoMediacaoSelect);
    connect(m_ui->CboFuncaoDocente, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        m_funcao = EnFuncaoProfessor::StrToFuncaoProfessor(texto.trimmed());
    });
    connect(m_ui->CboLocalDiferenciado, &QComboBox::activated, this, [this] {
        const QString texto = m_ui->CboLocalDiferenciado->currentText().trimmed();
        m_local = texto.isEmpty() ? EnLocalDiferenciadoTurma::LocalNaoInformado
                                  : EnLocalDiferenciadoTurma::StrToLocalDiferenciadoTurma(texto);
    });
    connect(m_ui->CboSerieEtapaMulti, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        const int porEtapa = EnSerieEtapa::ToCodigo(EnSerieEtapa::StrToSerieEtapaPorEtapa(texto.trimmed(), m_etapaCurso));
        m_etapaMulti = porEtapa > 0 ? porEtapa : EnSerieEtapa::ToCodigo(EnSerieEtapa::StrToSerieEtapa(texto.trimmed()));
    });
    // Leaving a time box checks it against the other end.
    for (QComboBox* combo : {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal, m_ui->CboMinutoFinal}) {
        const bool inicial = combo == m_ui->CboHoraInicial || combo == m_ui->CboMinutoInicial;
        connect(combo, &QComboBox::activated, this, [this, inicial] { VerificarHora(inicial); });
    }
    // The dependents list: check all, none, invert.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PmSelecionar"));
    const std::pair<const char*, const char*> itens[] = {
        {"PmiTodos", "Selecionar todos"}, {"PmiNenhum", "Limpar seleção"}, {"PmiInverter", "Inverter seleção"}};
    for (int modo = 0; modo < 3; ++modo) {
        QAction* acao = menu->addAction(QString::fromUtf8(itens[modo].second));
        acao->setObjectName(QLatin1String(itens[modo].first));
        connect(acao, &QAction::triggered, this, [this, modo] { MarcarCandidatas(modo); });
    }
    connect(m_ui->LstTurmasMulti, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(m_ui->LstTurmasMulti->viewport()->mapToGlobal(p)); });
    // Double-clicks act as their buttons while those are enabled (the
    // students list's asks for the students permission too).
    Conectar(m_ui->LstAlunos, &QTreeWidget::itemDoubleClicked, QStringLiteral("visualizar o aluno"),
             &TUICadastroTurmas::LstAlunosDblClick);
    connect(m_ui->LstDocentes, &QTreeWidget::itemDoubleClicked, this, [this] {
        QPushButton* botao = Visualizacao() ? m_ui->BtnVisualizarDiscProfessor : m_ui->BtnAlterarDiscProfessor;
        if (botao->isEnabled())
            botao->click();
    });
    connect(m_ui->LstAulasDadas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->BtnAlterarAulas->isEnabled())
            m_ui->BtnAlterarAulas->click();
    });
    connect(m_ui->PgcDadosGerais, &QTabWidget::currentChanged, this, [this] {
        Proteger(QStringLiteral("mostrar a página"), [this] {
            QWidget* pagina = m_ui->PgcDadosGerais->currentWidget();
            if (pagina == m_ui->TabAlunos)
                HabilitarAlunos();
            else if (pagina == m_ui->TabProfessores)
                HabilitarProfessores();
            else if (pagina == m_ui->TabAulasDadas)
                HabilitarAulas();
        });
    });
    connect(m_ui->PgcProfessores, &QTabWidget::currentChanged, this,
            [this] { Proteger(QStringLiteral("mostrar a página"), [this] { HabilitarProfessores(); }); });
}

TUICadastroTurmas::~TUICadastroTurmas() = default;

// ----- the two calculations of the lessons page -----

int TUICadastroTurmas::TotalCargaHoraria(const TSerie* serie, int soma)
{
    if (serie && serie->Modulo() == TiposEnumerados::ModuloI)
        return int(soma * serie->AulasDia());
    return soma;
}

int TUICadastroTurmas::ParcelaCargaHoraria(int cargaHoraria, int periodos, bool ultimo)
{
    if (periodos <= 0)
        return 0;
    const int parcela = cargaHoraria / periodos;
    return ultimo ? cargaHoraria - parcela * (periodos - 1) : parcela;
}

// ----- showing -----

void TUICadastroTurmas::Inicializar()
{
    m_ui->CboTurno->addItems(EnTurno::Lista());
    PaginasTurmas::PreencherHorarios(m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                                     m_ui->CboMinutoFinal);
    m_ui->CboTipoMediacao->addItems(EnTipoMediacao::Lista());
    m_ui->CboLocalDiferenciado->addItems(EnLocalDiferenciadoTurma::Lista());
    for (QComboBox* combo : {m_ui->CboTurno, m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal,
                             m_ui->CboMinutoFinal, m_ui->CboTipoMediacao, m_ui->CboLocalDiferenciado})
        combo->setCurrentIndex(-1);
    m_ui->RbtMultiPrincipal->setEnabled(false);
    m_ui->RbtMultiDependente->setEnabled(false);
}

void TUICadastroTurmas::EntidadeParaControles()
{
    for (QTabWidget* paginas : {m_ui->PgcTurma, m_ui->PgcDadosGerais, m_ui->PgcProfessores, m_ui->PgcCenso})
        paginas->setCurrentIndex(0);
    CarregarAlunos();
    m_ui->BtnAplicarOrdemAlunos->setEnabled(false);
    switch (Acao()) {
    case EnAcao::Inclusao:
        m_situacao = EnSituacaoTurma::TurmaEmAberta;
        m_semDocente = false;
        m_ui->EdtSerie->setText(kSelecioneSerie);
        m_ui->LblTotalAlunos->setText(QStringLiteral("0"));
        m_ui->LblTotalCargaHoraria->setText(QStringLiteral("0"));
        MontarAulasDadas();
        m_ui->RbtMultiNao->setChecked(true);
        BloquearProfessores();
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas, m_ui->TabTurmaMulti,
                 m_ui->BtnReconfigurar, m_ui->BtnLancarNotas, m_ui->BtnRemanejarAlunos})
            controle->setEnabled(false);
        m_ui->EdtSerie->setFocus();
        break;
    default:
        CarregarControles();
        m_ui->EdtSerie->setEnabled(false);
        m_ui->BtnLocalizarSerie->setEnabled(false);
        PreencherDocentes();
        PreencherOutrosProfissionais();
        if (Acao() == EnAcao::Alteracao && m_turma.Disciplinas()->Vazia()) {
            // A class without disciplines is configured first, once per opening.
            m_ui->PgcDadosGerais->setCurrentWidget(m_ui->TabAulasDadas);
            Configurar();
            PreencherDocentes();
        }
        MontarAulasDadas();
        HabilitarAlunos();
        HabilitarFerramentas();
        if (Visualizacao()) {
            BloquearProfessores();
            m_ui->BtnVisualizarDiscProfessor->setEnabled(true);
            for (QWidget* controle : std::initializer_list<QWidget*>{
                     m_ui->BtnOrdenar, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo, m_ui->BtnAplicarOrdemAlunos,
                     m_ui->BtnRemanejarAlunos, m_ui->BtnLancarNotas, m_ui->BtnReconfigurar})
                controle->hide();
        } else {
            HabilitarProfessores();
            if (m_situacao == EnSituacaoTurma::TurmaFinalizada)
                BloquearFinalizada();
            m_ui->EdtTurma->setFocus();
        }
        break;
    }
    AtualizarMediacao();
    AtualizarBloqueioMediacao();
    EstadoMulti();
}

void TUICadastroTurmas::CarregarControles()
{
    m_serie = m_logica.RecuperarSerie(m_codigoSerie);
    if (m_serie && m_serie->CodigoSerie() > 0) {
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_ui->EdtEscola->setText(m_turma.NomeEscola());
        m_etapaCurso = m_logica.RecuperarEtapaCurso(m_serie->CodigoCurso());
        m_etapaSerie = m_logica.RecuperarEtapaSerie(m_codigoSerie);
    }
    m_ui->EdtTurma->setText(m_turma.Nome());
    Selecionar(m_ui->CboTurno, EnTurno::ToStr(m_turma.Turno()));
    m_ui->EdtVagas->setText(Numero(m_turma.Vagas()));
    Selecionar(m_ui->CboTipoMediacao, EnTipoMediacao::ToStr(m_mediacao));
    Selecionar(m_ui->CboLocalDiferenciado, m_local == EnLocalDiferenciadoTurma::LocalNaoInformado
                                               ? QString()
                                               : EnLocalDiferenciadoTurma::ToStr(m_local));
    Selecionar(m_ui->CboHoraInicial, m_turma.HoraInicial());
    Selecionar(m_ui->CboMinutoInicial, m_turma.MinutoInicial());
    Selecionar(m_ui->CboHoraFinal, m_turma.HoraFinal());
    Selecionar(m_ui->CboMinutoFinal, m_turma.MinutoFinal());
    const std::pair<QCheckBox*, bool> dias[] = {
        {m_ui->ChkSegunda, m_turma.EstudaSegunda()}, {m_ui->ChkTerca, m_turma.EstudaTerca()},
        {m_ui->ChkQuarta, m_turma.EstudaQuarta()},   {m_ui->ChkQuinta, m_turma.EstudaQuinta()},
        {m_ui->ChkSexta, m_turma.EstudaSexta()},     {m_ui->ChkSabado, m_turma.EstudaSabado()},
        {m_ui->ChkDomingo, m_turma.EstudaDomingo()}};
    for (const auto& [caixa, marcado] : dias)
        caixa->setChecked(marcado);
    (m_multi ? m_ui->RbtMultiSim : m_ui->RbtMultiNao)->setChecked(true);
    MontarEtapasMulti();
    if (m_multi)
        Selecionar(m_ui->CboSerieEtapaMulti, EnSerieEtapa::CodigoToStr(m_etapaMulti));
    if (m_turma.CodigoTurmaMulti() > 0)
        m_ui->EdtTurmaPrincipal->setText(m_logica.RecuperarNomeTurma(m_turma.CodigoTurmaMulti()));
    PreencherCandidatas();
    m_ui->MemObservacao->setPlainText(m_turma.Observacao());
}

void TUICadastroTurmas::BloquearFinalizada()
{
    m_ui->PnlDadosGerais->setEnabled(false);
    m_ui->TabInformacoesAdicionais->setEnabled(false);
    BloquearProfessores();
    for (QWidget* controle : {m_ui->BtnOrdenar, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo, m_ui->BtnAplicarOrdemAlunos})
        controle->hide();
    for (QWidget* controle : {m_ui->BtnRemanejarAlunos, m_ui->BtnReconfigurar, m_ui->BtnAlterarAulas,
                              m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas})
        controle->setEnabled(false);
}

void TUICadastroTurmas::BtnLocalizarSerieClick()
{
    if (!m_ui->BtnLocalizarSerie->isEnabled())
        return;
    std::unique_ptr<TEscola> escola = std::make_unique<TEscola>();
    std::unique_ptr<TSerie> serie = m_logica.LocalizarSerie(escola, 1, this);
    if (serie) {
        m_serie = std::move(serie);
        m_ui->EdtSerie->setText(m_serie->Nome());
        m_ui->EdtCurso->setText(m_serie->NomeCurso());
        m_codigoSerie = m_serie->CodigoSerie();
        m_codigoEscola = escola ? escola->CodigoEscola() : 0;
        m_ui->EdtEscola->setText(escola && escola->CodigoEscola() > 0 ? escola->Nome() : QString());
        m_etapaCurso = m_logica.RecuperarEtapaCurso(m_serie->CodigoCurso());
        m_etapaSerie = m_logica.RecuperarEtapaSerie(m_codigoSerie);
    } else {
        m_serie.reset();
        m_ui->EdtSerie->setText(kSelecioneSerie);
        m_ui->EdtCurso->clear();
        m_ui->EdtEscola->clear();
        m_codigoSerie = 0;
        m_codigoEscola = 0;
    }
    MontarAulasDadas();
    m_ui->EdtSerie->setFocus();
}

// ----- mediation, role, times -----

void TUICadastroTurmas::CboTipoMediacaoSelect()
{
    m_mediacao = EnTipoMediacao::StrToTipoMediacao(m_ui->CboTipoMediacao->currentText().trimmed());
    AtualizarMediacao();
}

void TUICadastroTurmas::AtualizarMediacao()
{
    // Without presence there is no timetable; at a distance no place either.
    const bool semHorario = m_mediacao > EnTipoMediacao::Presencial;
    for (QComboBox* combo : {m_ui->CboHoraInicial, m_ui->CboMinutoInicial, m_ui->CboHoraFinal, m_ui->CboMinutoFinal}) {
        combo->setEnabled(!semHorario);
        if (semHorario)
            combo->setCurrentIndex(-1);
    }
    for (QCheckBox* dia : m_ui->GBDiasQueTemAula->findChildren<QCheckBox*>()) {
        dia->setEnabled(!semHorario);
        if (semHorario)
            dia->setChecked(false);
    }
    Negrito(m_ui->GBDiasQueTemAula, !semHorario);
    const bool distancia = m_mediacao > EnTipoMediacao::SemiPresencial;
    m_ui->CboLocalDiferenciado->setEnabled(!distancia);
    if (distancia) {
        m_ui->CboLocalDiferenciado->setCurrentIndex(-1);
        m_local = EnLocalDiferenciadoTurma::LocalNaoInformado;
    }
    Negrito(m_ui->GbLocalDiferenciado, !distancia);
    MontarFuncoes();
}

void TUICadastroTurmas::MontarFuncoes()
{
    const EnFuncaoProfessor::Valores guardada = m_funcao;
    const QSignalBlocker bloqueio(m_ui->CboFuncaoDocente);
    QStringList funcoes = EnFuncaoProfessor::ListaPorTipoMediacao(m_mediacao);
    funcoes.sort();
    m_ui->CboFuncaoDocente->clear();
    m_ui->CboFuncaoDocente->addItems(funcoes);
    m_ui->CboFuncaoDocente->setCurrentIndex(
        guardada == EnFuncaoProfessor::FuncaoNaoInformada ? -1
                                                          : m_ui->CboFuncaoDocente->findText(EnFuncaoProfessor::ToStr(guardada)));
    if (funcoes.size() == 1)
        m_ui->CboFuncaoDocente->setCurrentIndex(0);
    m_funcao = m_ui->CboFuncaoDocente->currentIndex() < 0
                   ? EnFuncaoProfessor::FuncaoNaoInformada
                   : EnFuncaoProfessor::StrToFuncaoProfessor(m_ui->CboFuncaoDocente->currentText());
}

void TUICadastroTurmas::AtualizarBloqueioMediacao()
{
    // Once a discipline has its teacher, mediation and role are fixed.
    const bool livre = !m_turma.DisciplinasProfessores()->PossuiProfessor() && !Visualizacao();
    m_ui->CboTipoMediacao->setEnabled(livre);
    m_ui->CboFuncaoDocente->setEnabled(livre);
}

void TUICadastroTurmas::VerificarHora(bool inicial)
{
    const auto numero = [](const QComboBox* combo) {
        const QString texto = combo->currentText().trimmed();
        return texto.isEmpty() ? -1 : texto.toInt();
    };
    const int hi = numero(m_ui->CboHoraInicial), mi = numero(m_ui->CboMinutoInicial);
    const int hf = numero(m_ui->CboHoraFinal), mf = numero(m_ui->CboMinutoFinal);
    const bool invalida = (hi >= 0 && hf >= 0 && hf < hi) || (hi >= 0 && hi == hf && mi >= 0 && mf >= 0 && mf < mi);
    if (!invalida)
        return;
    QComboBox* deixado = qobject_cast<QComboBox*>(sender());
    TMensagem::Aviso(inicial ? QStringLiteral("A hora selecionada é inválida. A hora inicial deve ser menor que a hora final.")
                             : QStringLiteral("A hora selecionada é inválida. A hora final deve ser maior que a hora "
                                              "inicial."));
    if (deixado) {
        deixado->setCurrentIndex(-1);
        deixado->setFocus();
    }
}

// ----- multi-grade page -----

void TUICadastroTurmas::EstadoMulti()
{
    const bool dependente = m_tipoMulti == EnTipoMulti::MultiDependente;
    m_ui->RbtMultiPrincipal->setChecked(m_tipoMulti == EnTipoMulti::MultiPrincipal);
    m_ui->RbtMultiDependente->setChecked(dependente);
    m_ui->GbMultiPrincipal->setVisible(dependente);
    m_ui->GbMultiDependentes->setVisible(!dependente);
    m_ui->EdtTurmaPrincipal->setEnabled(false);
    if (dependente) {
        m_ui->RbtMultiSim->setEnabled(false);
        m_ui->RbtMultiNao->setEnabled(false);
        // A dependent class takes its census identification from its main class.
        m_ui->TabIdentificacao->setEnabled(false);
    }
    m_ui->LstTurmasMulti->setEnabled(m_tipoMulti == EnTipoMulti::MultiPrincipal);
    m_ui->CboSerieEtapaMulti->setEnabled(m_ui->RbtMultiPrincipal->isChecked());
    for (QWidget* grupo : {m_ui->GbTipoMulti, m_ui->GbEtapaMulti, m_ui->GbMultiDependentes, m_ui->GbMultiPrincipal})
        Negrito(grupo, m_multi);
}

void TUICadastroTurmas::RbtMultiSimClick()
{
    m_multi = true;
    const bool dependente = m_turma.TipoMulti() == EnTipoMulti::MultiDependente;
    m_tipoMulti = dependente ? EnTipoMulti::MultiDependente : EnTipoMulti::MultiPrincipal;
    MontarEtapasMulti();
    if (m_ui->LstTurmasMulti->topLevelItemCount() == 0)
        PreencherCandidatas();
    EstadoMulti();
}

void TUICadastroTurmas::RbtMultiNaoClick()
{
    m_multi = false;
    m_tipoMulti = EnTipoMulti::NenhumTipoMulti;
    m_ui->CboSerieEtapaMulti->setCurrentIndex(-1);
    m_etapaMulti = 0;
    m_ui->LstTurmasMulti->clear();
    EstadoMulti();
}

void TUICadastroTurmas::MontarEtapasMulti()
{
    if (m_ui->CboSerieEtapaMulti->currentIndex() >= 0)
        return;
    const QSignalBlocker bloqueio(m_ui->CboSerieEtapaMulti);
    m_ui->CboSerieEtapaMulti->clear();
    m_ui->CboSerieEtapaMulti->addItems(EnSerieEtapa::ListaMulti(m_etapaSerie, m_etapaCurso));
    m_ui->CboSerieEtapaMulti->setCurrentIndex(-1);
}

void TUICadastroTurmas::PreencherCandidatas()
{
    m_ui->LstTurmasMulti->clear();
    if (!m_serie)
        return;
    const auto candidatas =
        m_logica.ListarTurmasMultiCandidatas(m_etapaSerie, m_turma.Codigo(), m_codigoEscola, m_serie->CodigoCurso());
    if (!candidatas)
        return;
    for (const TTurmaMultiDependente* c : *candidatas) {
        auto* item = new QTreeWidgetItem(m_ui->LstTurmasMulti,
                                         {QString(), QString::number(c->CodigoTurma()), c->NomeTurma(), c->NomeSerie()});
        bool marcada = false;
        for (const TTurmaMultiDependente* d : *m_turma.TurmasMultiDependentes())
            marcada = marcada || d->CodigoTurma() == c->CodigoTurma();
        item->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroTurmas::MarcarCandidatas(int modo)
{
    for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_ui->LstTurmasMulti->topLevelItem(i);
        const bool marcado = modo == 0 || (modo == 2 && item->checkState(0) != Qt::Checked);
        item->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
}

// ----- validation and save -----

bool TUICadastroTurmas::ConflitoComplementar(QString& mensagem)
{
    int codigo = 0;
    QString nomeTurma;
    QString nomeAluno;
    if (!m_logica.ConflitoHorarioTurmasComplementares(
            m_ui->CboHoraInicial->currentText().trimmed(), m_ui->CboMinutoInicial->currentText().trimmed(),
            m_ui->CboHoraFinal->currentText().trimmed(), m_ui->CboMinutoFinal->currentText().trimmed(),
            m_alunosMatriculados.get(), codigo, nomeTurma, nomeAluno))
        return false;
    const auto aspas = [](QString nome) { return QLatin1Char('\'') + nome.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    mensagem = QStringLiteral("Não é possível alterar o horário da turma, pois existe conflito de horário com a  turma de "
                              "atividade complementar ") +
               aspas(nomeTurma) + QStringLiteral(" em que ") + QStringLiteral("o aluno ") + aspas(nomeAluno) +
               QStringLiteral(" está matrículado.");
    return true;
}

QList<TUICadastro::TPasso> TUICadastroTurmas::PassosValidacao()
{
    const auto vazio = [](const QComboBox* combo) { return combo->currentText().trimmed().isEmpty(); };
    const auto presencial = [this] { return m_mediacao <= EnTipoMediacao::Presencial; };
    const auto localAtivo = [this] {
        return m_ui->TabIdentificacao->isEnabled() && m_ui->CboLocalDiferenciado->isEnabled();
    };
    const auto principal = [this] { return m_multi && m_tipoMulti == EnTipoMulti::MultiPrincipal; };
    const auto obrigatorio = [](const char* campo) { return kObrigatorio.arg(QString::fromUtf8(campo)); };
    auto conflito = std::make_shared<QString>();
    QWidget* identificacao = m_ui->TabIdentificacao;
    return {
        // A pending order is settled first; refusing it abandons the save.
        {[this] { return !ResolverOrdemPendente(QStringLiteral("Deseja aplicar a ordenação atual?")); }, QString(),
         nullptr},
        {[this] { return m_codigoSerie <= 0; }, obrigatorio("Série"), m_ui->EdtSerie},
        {[this] { return m_ui->EdtTurma->text().trimmed().isEmpty(); }, obrigatorio("Turma"), m_ui->EdtTurma},
        {[this] {
             return m_logica.NomeTurmaEmUso(m_codigoEscola, m_codigoSerie, m_ui->EdtTurma->text().trimmed(),
                                            m_turma.Codigo());
         },
         QStringLiteral("O %1 informado já está sendo utilizado %2.")
             .arg(QStringLiteral("nome"), QStringLiteral("por outra turma da mesma escola")),
         m_ui->EdtTurma, 2},
        {[this, vazio] { return vazio(m_ui->CboTurno); }, obrigatorio("Turno"), m_ui->CboTurno},
        {[this, vazio] {
             if (m_ui->EdtVagas->text().trimmed().isEmpty())
                 m_ui->EdtVagas->setText(QStringLiteral("0"));
             return m_ui->CboTipoMediacao->isEnabled() && vazio(m_ui->CboTipoMediacao);
         },
         obrigatorio("Tipo de mediação"), m_ui->CboTipoMediacao},
        {[this, vazio] { return m_ui->CboFuncaoDocente->isEnabled() && vazio(m_ui->CboFuncaoDocente); },
         obrigatorio("Função exercida"), m_ui->CboFuncaoDocente},
        {[=, this] { return presencial() && vazio(m_ui->CboHoraInicial); }, obrigatorio("Hora inicial"),
         m_ui->CboHoraInicial},
        {[=, this] { return presencial() && vazio(m_ui->CboMinutoInicial); }, obrigatorio("Minuto inicial"),
         m_ui->CboMinutoInicial},
        {[=, this] { return presencial() && vazio(m_ui->CboHoraFinal); }, obrigatorio("Hora final"),
         m_ui->CboHoraFinal},
        {[=, this] { return presencial() && vazio(m_ui->CboMinutoFinal); }, obrigatorio("Minuto final"),
         m_ui->CboMinutoFinal},
        {[=, this] {
             return presencial() && m_ui->CboHoraInicial->currentText() == m_ui->CboHoraFinal->currentText() &&
                    m_ui->CboMinutoInicial->currentText() == m_ui->CboMinutoFinal->currentText();
         },
         QStringLiteral("Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe outra hora para "
                        "um dos campos."),
         m_ui->CboHoraInicial},
        // The conflict names the classes and students found: its box is shown here.
        {[=, this] {
             if (!presencial() || !ConflitoComplementar(*conflito))
                 return false;
             TMensagem::Aviso(*conflito);
             return true;
         },
         QString(), m_ui->CboHoraInicial},
        {[=, this] {
             const QList<QCheckBox*> dias = m_ui->GBDiasQueTemAula->findChildren<QCheckBox*>();
             return presencial() && std::none_of(dias.cbegin(), dias.cend(), [](const QCheckBox* c) { return c->isChecked(); });
         },
         QStringLiteral("É obrigatório o preenchimento de pelo menos um dia da semana."), m_ui->ChkSegunda, 3,
         identificacao},
        {[=, this] { return localAtivo() && m_local == EnLocalDiferenciadoTurma::LocalNaoInformado; },
         obrigatorio("Local diferenciado"), m_ui->CboLocalDiferenciado},
        {[=, this] {
             if (!localAtivo())
                 return false;
             const std::unique_ptr<TEscola> escola = m_logica.RecuperarEscola(m_codigoEscola);
             return !escola || !TLGTurmas::PermiteLocalDiferenciado(m_local, *escola);
         },
         TLGTurmas::MensagemLocalDiferenciado(m_local), m_ui->CboLocalDiferenciado, 2},
        {[=, this] { return principal() && m_ui->CboSerieEtapaMulti->isEnabled() && vazio(m_ui->CboSerieEtapaMulti); },
         obrigatorio("Etapa multi"), m_ui->CboSerieEtapaMulti},
        {[=, this] {
             if (!principal())
                 return false;
             for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i)
                 if (m_ui->LstTurmasMulti->topLevelItem(i)->checkState(0) == Qt::Checked)
                     return false;
             return true;
         },
         obrigatorio("Turmas multi dependentes"), m_ui->GbTurmaMulti, 3, m_ui->TabTurmaMulti},
    };
}

void TUICadastroTurmas::ControlesParaEntidade()
{
    m_turma.SetCodigoSerie(m_codigoSerie);
    m_turma.SetCodigoEscola(m_codigoEscola);
    m_turma.SetCodigoSerieEtapaMulti(m_multi ? m_etapaMulti : 0);
    m_turma.SetTipoMediacao(m_mediacao);
    m_turma.SetNome(m_ui->EdtTurma->text().trimmed());
    m_turma.SetTurno(EnTurno::StrToTurno(m_ui->CboTurno->currentText().trimmed()));
    m_turma.SetVagas(m_ui->EdtVagas->text().trimmed().toInt());
    m_turma.SetCargaHoraria(m_ui->LblTotalCargaHoraria->text().toInt());
    m_turma.SetSituacao(m_situacao);
    m_turma.SetFuncaoDocente(m_funcao);
    m_turma.SetHoraInicial(m_ui->CboHoraInicial->currentText().trimmed());
    m_turma.SetMinutoInicial(m_ui->CboMinutoInicial->currentText().trimmed());
    m_turma.SetHoraFinal(m_ui->CboHoraFinal->currentText().trimmed());
    m_turma.SetMinutoFinal(m_ui->CboMinutoFinal->currentText().trimmed());
    m_turma.SetTurmaMulti(m_multi);
    m_turma.SetTipoMulti(m_tipoMulti);
    m_turma.SetEstudaSegunda(m_ui->ChkSegunda->isChecked());
    m_turma.SetEstudaTerca(m_ui->ChkTerca->isChecked());
    m_turma.SetEstudaQuarta(m_ui->ChkQuarta->isChecked());
    m_turma.SetEstudaQuinta(m_ui->ChkQuinta->isChecked());
    m_turma.SetEstudaSexta(m_ui->ChkSexta->isChecked());
    m_turma.SetEstudaSabado(m_ui->ChkSabado->isChecked());
    m_turma.SetEstudaDomingo(m_ui->ChkDomingo->isChecked());
    m_turma.SetLocalDiferenciado(m_local);
    m_turma.SetSemDocente(m_semDocente);
    m_turma.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    // The dependents: every row checked is in the list, every unchecked one leaves it.
    TListaTurmasMultiDependente* dependentes = m_turma.TurmasMultiDependentes();
    const auto naLista = [dependentes](int codigo) -> TTurmaMultiDependente* {
        for (TTurmaMultiDependente* d : *dependentes)
            if (d->CodigoTurma() == codigo)
                return d;
        return nullptr;
    };
    if (m_ui->LstTurmasMulti->topLevelItemCount() == 0) {
        for (TTurmaMultiDependente* d : *dependentes)
            d->SetAcao(EnAcoes{EnAcao::Exclusao});
        return;
    }
    for (int i = 0; i < m_ui->LstTurmasMulti->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_ui->LstTurmasMulti->topLevelItem(i);
        const int codigo = item->text(1).toInt();
        TTurmaMultiDependente* existente = naLista(codigo);
        if (item->checkState(0) == Qt::Checked && !existente) {
            auto novo = std::make_unique<TTurmaMultiDependente>();
            novo->SetCodigoTurma(codigo);
            novo->SetNomeTurma(item->text(2));
            novo->SetNomeSerie(item->text(3));
            novo->SetAcao(EnAcoes{EnAcao::Inclusao});
            dependentes->Adiciona(std::move(novo));
        } else if (item->checkState(0) != Qt::Checked && existente) {
            existente->SetAcao(EnAcoes{EnAcao::Exclusao});
        }
    }
}

bool TUICadastroTurmas::Persistir()
{
    return m_logica.PersistirTurma(Acao(), m_turma);
}

