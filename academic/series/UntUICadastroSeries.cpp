#include "UntUICadastroSeries.h"

#include "ClsFiltroCampos.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntFormulasSeries.h"
#include "UntLGControleAcesso.h"
#include "UntLGPeriodosLetivos.h"
#include "UntLGSeries.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUICadastroSeries.h"

#include <QKeyEvent>

namespace {
const QString kOperacaoSalvar = QStringLiteral("salvar a série");

QString TextoOrdem(int ordem)
{
    return QString::number(ordem) + QStringLiteral("ª");
}

QString Avaliacao(EnTipoAvaliacao::Valores valor)
{
    return EnTipoAvaliacao::ToStr(valor);
}

bool TemPermissao(EnModulos::Valores modulo, const char* acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(modulo, QString::fromUtf8(acao));
}
}

TUICadastroSeries::TUICadastroSeries(TLGSeries& logica, TSerie& serie, TCurso& curso, EnAcao::Valores acao,
                                     QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUICadastroSeries>()),
      m_logica(logica),
      m_serie(serie),
      m_curso(curso),
      m_acao(acao)
{
    m_ui->setupUi(this);
    m_carregando = true;
    UISeries::PrepararTexto(m_ui->EdtNome, 20);
    UISeries::PrepararDecimal(m_ui->EdtAulasDia, 4);
    UISeries::PrepararDigitos(m_ui->EdtCargaHoraria, 4);
    UISeries::PrepararTexto(m_ui->EdtMedia, 60);
    UISeries::PrepararTexto(m_ui->EdtMediaFinal, 60);
    UISeries::PrepararMemo(m_ui->MemAmparoLegal, 120);
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->CboSerieEtapa), static_cast<QWidget*>(m_ui->CboCodigoOrdem),
                           static_cast<QWidget*>(m_ui->CboModulo), static_cast<QWidget*>(m_ui->CboAvaliacao)})
        FiltroCampos::Preparar(campo);

    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroSeries::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUICadastroSeries::reject);
    connect(m_ui->CboSerieEtapa, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboSerieEtapaChange);
    connect(m_ui->CboModulo, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboModuloChange);
    connect(m_ui->EdtAulasDia, &QLineEdit::editingFinished, this, &TUICadastroSeries::CalcularCargaHoraria);
    connect(m_ui->EdtCargaHoraria, &QLineEdit::textEdited, this, &TUICadastroSeries::CalcularCargaHoraria);
    connect(m_ui->CboAvaliacao, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboAvaliacaoChange);
    connect(m_ui->RdbFormula, &QRadioButton::clicked, this, &TUICadastroSeries::RdbFormulaClick);
    connect(m_ui->RdbMaiorMediaRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes); });
    connect(m_ui->RdbMaiorRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::MaiorEntreRecuperacoes); });
    connect(m_ui->RdbUltimaRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::UltimaRecuperacao); });
    connect(m_ui->PgcSerie, &QTabWidget::currentChanged, this, &TUICadastroSeries::TabChange);

    connect(m_ui->BtnIncluirDisciplinas, &QPushButton::clicked, this, [this] { AbrirDisciplina(EnAcao::Inclusao); });
    connect(m_ui->BtnAlterarDisciplinas, &QPushButton::clicked, this, [this] { AbrirDisciplina(EnAcao::Alteracao); });
    connect(m_ui->BtnVisualizarDisciplinas, &QPushButton::clicked, this,
            [this] { AbrirDisciplina(EnAcao::Visualizacao); });
    connect(m_ui->BtnExcluirDisciplinas, &QPushButton::clicked, this, &TUICadastroSeries::ExcluirDisciplina);
    connect(m_ui->BtnMoverAcima, &QPushButton::clicked, this, [this] { MoverDisciplina(-1); });
    connect(m_ui->BtnMoverAbaixo, &QPushButton::clicked, this, [this] { MoverDisciplina(1); });
    connect(m_ui->LstDisciplinas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_acao != EnAcao::Visualizacao)
            AbrirDisciplina(EnAcao::Alteracao);
    });
    connect(m_ui->BtnIncluirPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Inclusao); });
    connect(m_ui->BtnAlterarPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Alteracao); });
    connect(m_ui->BtnVisualizarPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Visualizacao); });
    connect(m_ui->BtnExcluirPeriodos, &QPushButton::clicked, this, &TUICadastroSeries::ExcluirPeriodo);
    connect(m_ui->LstPeriodos, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_acao != EnAcao::Visualizacao)
            AbrirPeriodo(EnAcao::Alteracao);
    });
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return TeclaPressionada(tecla); });

    // What the logged user may do on the periods page.
    m_paginaPeriodos = TPermissaoCurso::PeriodosLetivos();
    m_incluirPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Incluir");
    m_alterarPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Alterar");
    m_visualizarPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Visualizar");
    m_excluirPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Excluir");

    m_ui->PgcSerie->setCurrentWidget(m_ui->TabDisciplinas);
    for (int ordem = 1; ordem <= m_curso.QuantidadeSeries(); ++ordem)
        m_ui->CboCodigoOrdem->addItem(TextoOrdem(ordem));
    if (m_curso.CodigoModalidade() == 5 || m_curso.CodigoModalidade() == 6)
        m_ui->CboAvaliacao->addItem(Avaliacao(EnTipoAvaliacao::AvalConceito));
    else
        m_ui->CboAvaliacao->addItems(EnTipoAvaliacao::Lista());
    if (const TPeriodoAno* ano = m_logica.RecuperarPeriodoAno(m_curso.Codigo()))
        m_diasAno = ano->Dias();
    m_ui->LblAcao->setText(EnAcao::ToStr(m_acao));

    if (m_acao == EnAcao::Inclusao) {
        m_ui->EdtNome->setText(m_serie.Nome());
        m_ui->LblTotalCargaHorariaDisciplinas->setText(QStringLiteral("0"));
        PreencherEtapas();
        m_ui->CboSerieEtapa->setCurrentIndex(-1);
        ListarOrdensLivres();
        m_ui->CboCodigoOrdem->setCurrentIndex(m_ui->CboCodigoOrdem->count() > 0 ? 0 : -1);
        m_ui->CboModulo->setCurrentIndex(0);
        m_ui->LblCargaHoraria->setEnabled(false);
        m_ui->EdtCargaHoraria->setEnabled(false);
        m_cargaHoraria = 0;
        m_ui->CboAvaliacao->setCurrentIndex(0);
        m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
        m_criterio = EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes;
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 m_ui->BtnIncluirDisciplinas, m_ui->BtnAlterarDisciplinas, m_ui->BtnExcluirDisciplinas,
                 m_ui->BtnVisualizarDisciplinas, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo})
            controle->setEnabled(false);
        HabilitarFormulas(false);
    } else {
        if (m_acao == EnAcao::Alteracao)
            m_ui->CboSerieEtapa->setEnabled(false);
        MostrarSerie();
        if (m_acao == EnAcao::Alteracao) {
            LimitarAvaliacoes();
            ListarOrdensLivres();
        } else {
            m_ui->PnlDadosGerais->setEnabled(false);
            for (QWidget* controle : std::initializer_list<QWidget*>{
                     m_ui->BtnIncluirDisciplinas, m_ui->BtnAlterarDisciplinas, m_ui->BtnExcluirDisciplinas,
                     m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo, m_ui->TabCriteriosAvaliacao,
                     m_ui->TabInformacoesAdicionais})
                controle->setEnabled(false);
            m_ui->BtnSalvar->hide();
            m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
        }
    }
    AplicarPermissoesPeriodos();
    m_carregando = false;
}

TUICadastroSeries::~TUICadastroSeries()
{
    UISeries::Desligar(this);
}

void TUICadastroSeries::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_acao == EnAcao::Inclusao)
        m_ui->CboSerieEtapa->setFocus();
    else if (m_acao == EnAcao::Alteracao)
        m_ui->EdtNome->setFocus();
}

// --- showing ----------------------------------------------------------------

void TUICadastroSeries::PreencherEtapas()
{
    m_ui->CboSerieEtapa->clear();
    m_ui->CboSerieEtapa->addItems(m_logica.ListarSeriesEtapas(m_curso.CodigoEtapa(), m_curso.CodigoModalidade()));
}

// The orders the course's other series hold are not offered.
void TUICadastroSeries::ListarOrdensLivres()
{
    QStringList usadas = m_logica.ListarOrdensSeries(m_curso.Codigo());
    if (m_acao == EnAcao::Alteracao)
        usadas.removeAll(TextoOrdem(m_serie.CodigoOrdem()));
    const QString atual = m_ui->CboCodigoOrdem->currentText();
    for (const QString& usada : usadas) {
        const int indice = UISeries::Indice(m_ui->CboCodigoOrdem, usada);
        if (indice >= 0)
            m_ui->CboCodigoOrdem->removeItem(indice);
    }
    m_ui->CboCodigoOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboCodigoOrdem, atual));
}

void TUICadastroSeries::MostrarSerie()
{
    PreencherEtapas();
    m_codigoSerieEtapa = m_serie.CodigoSerieEtapa();
    m_ui->CboSerieEtapa->setCurrentIndex(
        UISeries::Indice(m_ui->CboSerieEtapa, m_logica.NomeSerieEtapa(m_serie.CodigoSerieEtapa())));
    m_ui->EdtNome->setText(m_serie.Nome());
    m_ui->CboCodigoOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboCodigoOrdem, TextoOrdem(m_serie.CodigoOrdem())));
    switch (m_serie.Modulo()) {
    case TiposEnumerados::ModuloI:
        m_ui->CboModulo->setCurrentIndex(0);
        m_ui->LblCargaHoraria->setEnabled(false);
        m_ui->EdtCargaHoraria->setEnabled(false);
        break;
    case TiposEnumerados::ModuloII:
        m_ui->CboModulo->setCurrentIndex(1);
        m_ui->LblAulasDia->setEnabled(false);
        m_ui->EdtAulasDia->setEnabled(false);
        break;
    default:
        m_ui->CboModulo->setCurrentIndex(-1);
        m_ui->LblAulasDia->setEnabled(false);
        m_ui->EdtAulasDia->setEnabled(false);
        break;
    }
    m_aulasDia = m_serie.AulasDia();
    m_cargaHoraria = m_serie.CargaHoraria();
    m_ui->EdtAulasDia->setText(m_aulasDia > 0 ? UISeries::TextoNumero(m_aulasDia) : QString());
    m_ui->EdtCargaHoraria->setText(m_cargaHoraria > 0 ? QString::number(m_cargaHoraria) : QString());
    m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, Avaliacao(m_serie.Avaliacao())));
    if (m_logica.SerieTemNotas(m_serie.CodigoSerie()))
        m_ui->CboAvaliacao->setEnabled(false);
    m_ui->EdtMedia->setText(m_serie.FormulaMedia());
    m_criterio = m_serie.CriterioMediaFinal();
    m_formulaMediaFinal.clear();
    UISeries::LimparRadios({m_ui->RdbFormula, m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                            m_ui->RdbUltimaRecuperacao});
    switch (m_criterio) {
    case EnCriterioMediaFinal::FormulaPersonalizada:
        m_formulaMediaFinal = m_serie.FormulaMediaFinal();
        m_ui->EdtMediaFinal->setText(m_formulaMediaFinal);
        m_ui->RdbFormula->setChecked(true);
        break;
    case EnCriterioMediaFinal::MaiorEntreRecuperacoes:
        m_ui->RdbMaiorRecuperacao->setChecked(true);
        break;
    case EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes:
        m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
        break;
    case EnCriterioMediaFinal::UltimaRecuperacao:
        m_ui->RdbUltimaRecuperacao->setChecked(true);
        break;
    default:
        break;
    }
    HabilitarFormulas(m_serie.Avaliacao() != EnTipoAvaliacao::AvalConceito);
    m_ui->MemAmparoLegal->setPlainText(m_serie.AmparoLegal());
    PreencherDisciplinas();
    PreencherPeriodos();
    m_ui->PgcSerie->setCurrentWidget(m_ui->TabDisciplinas);
}

void TUICadastroSeries::PreencherDisciplinas()
{
    const int linha = UISeries::LinhaSelecionada(m_ui->LstDisciplinas);
    m_ui->LstDisciplinas->clear();
    for (const TDisciplina* disciplina : *m_serie.ListaDisciplinas())
        new QTreeWidgetItem(m_ui->LstDisciplinas,
                            {disciplina->Nome(), QString::number(disciplina->CargaHoraria()),
                             disciplina->ValidaNotas() ? QStringLiteral("SIM") : QStringLiteral("NÃO"),
                             EnTipoDiario::ToStr(disciplina->TipoDiario())});
    UISeries::SelecionarLinha(m_ui->LstDisciplinas, qMin(linha, m_ui->LstDisciplinas->topLevelItemCount() - 1));
    m_ui->LblTotalCargaHorariaDisciplinas->setText(QString::number(m_serie.ListaDisciplinas()->CargaHorariaTotal()));
}

void TUICadastroSeries::PreencherPeriodos()
{
    m_ui->LstPeriodos->clear();
    for (const TPeriodoLetivo* periodo : *m_serie.ListaPeriodosLetivos()) {
        const bool media = periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia;
        new QTreeWidgetItem(m_ui->LstPeriodos,
                            {TextoOrdem(periodo->CodigoOrdem()), periodo->Nome(),
                             EnTipoPeriodoLetivo::ToStr(periodo->Tipo()), Avaliacao(periodo->TipoAvaliacao()),
                             periodo->DiasLetivos() > 0 ? QString::number(periodo->DiasLetivos()) : QString(),
                             media ? MorUtils::FormatarNumero(2, periodo->Peso()) : QString(),
                             media ? MorUtils::FormatarNumero(2, periodo->Media()) : QString()});
    }
    AplicarPermissoesPeriodos();
}

// The evaluations the stored periods allow.
void TUICadastroSeries::LimitarAvaliacoes()
{
    if (m_serie.ListaPeriodosLetivos()->Vazia())
        return;
    const QString media = Avaliacao(EnTipoAvaliacao::AvalMedia);
    const QString conceito = Avaliacao(EnTipoAvaliacao::AvalConceito);
    const QString personalizada = Avaliacao(EnTipoAvaliacao::AvalPersonalizada);
    const bool comMedia = m_logica.ExistePeriodoAvaliacao(m_serie.CodigoSerie(), media);
    const bool comConceito = m_logica.ExistePeriodoAvaliacao(m_serie.CodigoSerie(), conceito);
    if (!comMedia && !comConceito)
        return;
    QString escolhida = m_ui->CboAvaliacao->currentText();
    QStringList opcoes;
    if (comMedia && comConceito) {
        opcoes = {personalizada};
        escolhida = personalizada;
    } else {
        opcoes = {comMedia ? media : conceito, personalizada};
    }
    {
        const QSignalBlocker bloqueio(m_ui->CboAvaliacao);
        m_ui->CboAvaliacao->clear();
        m_ui->CboAvaliacao->addItems(opcoes);
        m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, escolhida));
    }
    if (m_acao == EnAcao::Alteracao)
        HabilitarFormulas(comMedia);
}

void TUICadastroSeries::HabilitarFormulas(bool habilitar)
{
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->LblMedia, m_ui->EdtMedia, m_ui->RdbFormula,
                                                             m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                                                             m_ui->RdbUltimaRecuperacao})
        controle->setEnabled(habilitar);
    m_ui->EdtMediaFinal->setEnabled(habilitar && m_ui->RdbFormula->isChecked());
}

// The periods page opens to a user with the course's period rights, in
// alteration mode; each of its buttons asks its own permission.
void TUICadastroSeries::AplicarPermissoesPeriodos()
{
    const bool pagina = m_acao == EnAcao::Alteracao && m_paginaPeriodos;
    m_ui->TabPeriodos->setEnabled(pagina);
    m_ui->BtnIncluirPeriodos->setEnabled(pagina && m_incluirPeriodos &&
                                         m_serie.ListaPeriodosLetivos()->Quantidade() < TLGPeriodosLetivos::kMaximoPeriodos);
    m_ui->BtnAlterarPeriodos->setEnabled(pagina && m_alterarPeriodos);
    m_ui->BtnVisualizarPeriodos->setEnabled(pagina && m_visualizarPeriodos);
    m_ui->BtnExcluirPeriodos->setEnabled(pagina && m_excluirPeriodos);
}

// --- changes ----------------------------------------------------------------

void TUICadastroSeries::CboSerieEtapaChange()
{
    const QString etapa = m_ui->CboSerieEtapa->currentText();
    m_ui->CboSerieEtapa->setToolTip(etapa);
    if (m_carregando)
        return;
    m_codigoSerieEtapa = m_logica.CodigoSerieEtapaPorNome(m_curso.CodigoEtapa(), etapa);
    m_ui->EdtNome->setText(etapa.left(m_ui->EdtNome->maxLength()));
}

void TUICadastroSeries::CboModuloChange()
{
    if (m_carregando)
        return;
    const bool moduloI = m_ui->CboModulo->currentIndex() == 0;
    m_ui->LblAulasDia->setEnabled(moduloI);
    m_ui->EdtAulasDia->setEnabled(moduloI);
    m_ui->LblCargaHoraria->setEnabled(!moduloI);
    m_ui->EdtCargaHoraria->setEnabled(!moduloI);
    if (!moduloI) {
        m_ui->EdtAulasDia->clear();
        m_aulasDia = 0;
    }
    CalcularCargaHoraria();
}

void TUICadastroSeries::CalcularCargaHoraria()
{
    if (m_ui->CboModulo->currentIndex() != 0) {
        m_cargaHoraria = m_ui->EdtCargaHoraria->text().toInt();
    } else if (!m_ui->EdtAulasDia->text().trimmed().isEmpty()) {
        m_aulasDia = UISeries::Numero(m_ui->EdtAulasDia->text());
        // In hundredths of a lesson: 199 days of 4,5 lessons are 895, not
        // one less through a binary fraction.
        const qint64 centesimos = qRound64(m_aulasDia * 100);
        m_cargaHoraria = int(qint64(m_diasAno) * centesimos / 100);
        m_ui->EdtCargaHoraria->setText(QString::number(m_cargaHoraria));
    } else {
        m_aulasDia = 0;
        m_cargaHoraria = 0;
        m_ui->EdtCargaHoraria->clear();
    }
    m_ui->LblTotalCargaHorariaDisciplinas->setText(QString::number(m_serie.ListaDisciplinas()->CargaHorariaTotal()));
}

void TUICadastroSeries::CboAvaliacaoChange()
{
    if (m_carregando)
        return;
    if (m_ui->CboAvaliacao->currentText() != Avaliacao(EnTipoAvaliacao::AvalConceito)) {
        // The formulas are typed once the series exists and can be checked.
        HabilitarFormulas(m_acao != EnAcao::Inclusao);
        if (m_ui->EdtMediaFinal->text().isEmpty()) {
            m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
            m_ui->EdtMediaFinal->setEnabled(false);
            m_formulaMediaFinal.clear();
            m_criterio = EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes;
        }
        return;
    }
    HabilitarFormulas(false);
    m_ui->EdtMedia->clear();
    m_ui->EdtMediaFinal->clear();
    UISeries::LimparRadios({m_ui->RdbFormula, m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                            m_ui->RdbUltimaRecuperacao});
    m_formulaMediaFinal.clear();
}

void TUICadastroSeries::RdbFormulaClick()
{
    if (!m_ui->EdtMediaFinal->text().isEmpty())
        return;
    m_criterio = EnCriterioMediaFinal::FormulaPersonalizada;
    m_formulaMediaFinal.clear();
    m_ui->EdtMediaFinal->setEnabled(true);
    m_ui->EdtMediaFinal->setFocus();
}

void TUICadastroSeries::RdbCriterioClick(EnCriterioMediaFinal::Valores criterio)
{
    m_ui->EdtMediaFinal->clear();
    m_ui->EdtMediaFinal->setEnabled(false);
    m_formulaMediaFinal.clear();
    m_criterio = criterio;
}

void TUICadastroSeries::TabChange()
{
    QWidget* pagina = m_ui->PgcSerie->currentWidget();
    if (pagina == m_ui->TabPeriodos)
        AplicarPermissoesPeriodos();
    else if (pagina == m_ui->TabCriteriosAvaliacao && m_acao != EnAcao::Visualizacao && m_ui->EdtMedia->isEnabled())
        m_ui->EdtMedia->setFocus();
}

// Ctrl+I, Ctrl+A, Ctrl+S and Delete act on the disciplines or the periods,
// whichever page is shown, through their buttons.
bool TUICadastroSeries::TeclaPressionada(QKeyEvent* tecla)
{
    QWidget* pagina = m_ui->PgcSerie->currentWidget();
    const bool disciplinas = pagina == m_ui->TabDisciplinas;
    if (!disciplinas && pagina != m_ui->TabPeriodos)
        return false;
    const auto abrir = [&](EnAcao::Valores acao) {
        disciplinas ? AbrirDisciplina(acao) : AbrirPeriodo(acao);
        return true;
    };
    if (tecla->modifiers() == Qt::ControlModifier) {
        switch (tecla->key()) {
        case Qt::Key_I:
            return abrir(EnAcao::Inclusao);
        case Qt::Key_A:
            return abrir(EnAcao::Alteracao);
        case Qt::Key_S:
            return abrir(EnAcao::Visualizacao);
        default:
            return false;
        }
    }
    if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier && !UISeries::FocoEmTexto(this)) {
        disciplinas ? ExcluirDisciplina() : ExcluirPeriodo();
        return true;
    }
    return false;
}

// --- disciplines and periods ------------------------------------------------

bool TUICadastroSeries::CopiarAvaliacao()
{
    const QString avaliacao = m_ui->CboAvaliacao->currentText();
    if (avaliacao.isEmpty()) {
        m_ui->PgcSerie->setCurrentWidget(m_ui->TabCriteriosAvaliacao);
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Avaliação")), m_ui->CboAvaliacao);
        return false;
    }
    m_serie.SetAvaliacao(EnTipoAvaliacao::StrToTipoAvaliacao(avaliacao));
    const int modulo = m_ui->CboModulo->currentIndex();
    m_serie.SetModulo(modulo == 0 ? TiposEnumerados::ModuloI
                                  : modulo == 1 ? TiposEnumerados::ModuloII : TiposEnumerados::SemModulo);
    return true;
}

void TUICadastroSeries::AbrirDisciplina(EnAcao::Valores acao)
{
    QPushButton* botao = acao == EnAcao::Inclusao    ? m_ui->BtnIncluirDisciplinas
                         : acao == EnAcao::Alteracao ? m_ui->BtnAlterarDisciplinas
                                                     : m_ui->BtnVisualizarDisciplinas;
    const int linha = UISeries::LinhaSelecionada(m_ui->LstDisciplinas);
    if (!botao->isEnabled() || (acao != EnAcao::Inclusao && linha < 0))
        return;
    if (acao != EnAcao::Visualizacao && !CopiarAvaliacao())
        return;
    TDisciplina* disciplina = acao == EnAcao::Inclusao ? nullptr : m_serie.ListaDisciplinas()->Item(linha);
    m_logica.AbrirCadastroDisciplina(acao, m_serie, disciplina, this);
    PreencherDisciplinas();
}

void TUICadastroSeries::ExcluirDisciplina()
{
    const int linha = UISeries::LinhaSelecionada(m_ui->LstDisciplinas);
    if (!m_ui->BtnExcluirDisciplinas->isEnabled() || linha < 0)
        return;
    TListaDisciplina& lista = *m_serie.ListaDisciplinas();
    TDisciplina* disciplina = lista.Item(linha);
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a disciplina"), disciplina->Nome()),
                                Dialogos::BotaoNao))
        return;
    if (!m_logica.ExcluirDisciplina(*disciplina, m_serie))
        return;
    lista.Remover(disciplina);
    // The others close the gap; the orders that change are saved with the series.
    int ordem = 0;
    for (TDisciplina* outra : lista) {
        if (outra->Ordem() != ++ordem) {
            outra->SetOrdem(ordem);
            outra->SetAcao({EnAcao::Alteracao});
        }
    }
    PreencherDisciplinas();
}

void TUICadastroSeries::MoverDisciplina(int direcao)
{
    QPushButton* botao = direcao < 0 ? m_ui->BtnMoverAcima : m_ui->BtnMoverAbaixo;
    TListaDisciplina& lista = *m_serie.ListaDisciplinas();
    const int linha = UISeries::LinhaSelecionada(m_ui->LstDisciplinas);
    const int destino = linha + (direcao < 0 ? -1 : 1);
    if (!botao->isEnabled() || linha < 0 || destino < 0 || destino >= lista.Quantidade())
        return;
    if (!lista.MoverDisciplina(direcao < 0 ? -1 : 1, lista.Item(linha)))
        return;
    lista.Ordenar([](const TDisciplina* a, const TDisciplina* b) { return a->Ordem() < b->Ordem(); });
    PreencherDisciplinas();
    UISeries::SelecionarLinha(m_ui->LstDisciplinas, destino);
    m_ui->LstDisciplinas->setFocus();
}

void TUICadastroSeries::AbrirPeriodo(EnAcao::Valores acao)
{
    QPushButton* botao = acao == EnAcao::Inclusao    ? m_ui->BtnIncluirPeriodos
                         : acao == EnAcao::Alteracao ? m_ui->BtnAlterarPeriodos
                                                     : m_ui->BtnVisualizarPeriodos;
    const int linha = UISeries::LinhaSelecionada(m_ui->LstPeriodos);
    if (!botao->isEnabled() || (acao != EnAcao::Inclusao && linha < 0))
        return;
    if (acao != EnAcao::Visualizacao && !CopiarAvaliacao())
        return;
    TPeriodoLetivo* periodo = acao == EnAcao::Inclusao ? nullptr : m_serie.ListaPeriodosLetivos()->Item(linha);
    m_logica.AbrirCadastroPeriodoLetivo(acao, &m_curso, periodo, m_serie, this);
    m_serie.ListaPeriodosLetivos()->Ordenar(
        [](const TPeriodoLetivo* a, const TPeriodoLetivo* b) { return a->CodigoOrdem() < b->CodigoOrdem(); });
    PreencherPeriodos();
    LimitarAvaliacoes();
}

void TUICadastroSeries::ExcluirPeriodo()
{
    const int linha = UISeries::LinhaSelecionada(m_ui->LstPeriodos);
    if (!m_ui->BtnExcluirPeriodos->isEnabled() || linha < 0)
        return;
    TPeriodoLetivo* periodo = m_serie.ListaPeriodosLetivos()->Item(linha);
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o período letivo"), periodo->Nome()),
                                Dialogos::BotaoNao))
        return;
    if (!m_logica.ExcluirPeriodoLetivo(*periodo))
        return;
    m_serie.ListaPeriodosLetivos()->Remover(periodo);
    PreencherPeriodos();
    LimitarAvaliacoes();
}

// --- checks and saving ------------------------------------------------------

bool TUICadastroSeries::VerificarDados()
{
    const int chave = m_serie.CodigoSerie();
    if (m_codigoSerieEtapa <= 0) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Etapa")), m_ui->CboSerieEtapa);
        return false;
    }
    // Infant and youth-and-adult education may repeat a stage in a course.
    const int ensino = m_curso.CodigoEnsino();
    if (ensino != 1 && ensino != 4 && m_logica.ExisteEtapaSerie(m_curso.Codigo(), m_codigoSerieEtapa, chave)) {
        UISeries::Avisar(QStringLiteral("A etapa selecionada já está sendo utilizada por outra série."),
                         m_ui->CboSerieEtapa);
        return false;
    }
    const QString nome = m_ui->EdtNome->text().trimmed();
    if (nome.isEmpty()) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtNome);
        return false;
    }
    if (m_logica.ExisteNomeSerie(m_curso.Codigo(), chave, nome)) {
        UISeries::Avisar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                             .arg(QStringLiteral("Nome"), QStringLiteral("por outra série")),
                         m_ui->EdtNome);
        return false;
    }
    if (m_ui->CboCodigoOrdem->currentIndex() < 0) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Ordem")), m_ui->CboCodigoOrdem);
        return false;
    }
    if (m_logica.ExisteOrdemSerie(m_curso.Codigo(), m_ui->CboCodigoOrdem->currentText().chopped(1).toInt(), chave)) {
        UISeries::Avisar(QStringLiteral("A ordem selecionada já está sendo utilizada por outra série."),
                         m_ui->CboCodigoOrdem);
        return false;
    }
    if (m_ui->CboAvaliacao->currentText().isEmpty()) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Avaliação")), m_ui->CboAvaliacao);
        return false;
    }
    if (m_ui->EdtAulasDia->isEnabled() && UISeries::Numero(m_ui->EdtAulasDia->text()) == 0) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Aulas/Dia letivo")), m_ui->EdtAulasDia);
        return false;
    }
    CalcularCargaHoraria();
    if (m_cargaHoraria < m_serie.ListaDisciplinas()->CargaHorariaTotal()) {
        UISeries::Avisar(QStringLiteral("A carga horária informada é inferior à soma das disciplinas da lista."),
                         m_ui->EdtCargaHoraria->isEnabled() ? m_ui->EdtCargaHoraria : m_ui->EdtAulasDia);
        return false;
    }
    return true;
}

bool TUICadastroSeries::VerificarComposicao()
{
    const TListaDisciplina& disciplinas = *m_serie.ListaDisciplinas();
    if (disciplinas.Vazia()) {
        UISeries::Informar(QStringLiteral("A inclusão das disciplinas é obrigatória."), m_ui->LstDisciplinas,
                           m_ui->PgcSerie);
        return false;
    }
    if (disciplinas.DisciplinaPorTipo(EnTipoDiario::TipoDiarioConjunta) &&
        !disciplinas.DisciplinaPorTipo(EnTipoDiario::TipoDiarioPrincipal)) {
        UISeries::Avisar(QStringLiteral("É necessário que alguma disciplina da série seja informada como Principal, "
                                        "pois existe(m) disciplina(s) informada(s) como Conjunta."),
                         m_ui->LstDisciplinas, m_ui->PgcSerie);
        return false;
    }
    if (m_serie.ListaPeriodosLetivos()->Vazia()) {
        UISeries::Informar(QStringLiteral("A inclusão dos períodos letivos é obrigatória."), m_ui->LstPeriodos,
                           m_ui->PgcSerie);
        return false;
    }
    return true;
}

bool TUICadastroSeries::VerificarFormulas()
{
    const QString avaliacao = m_ui->CboAvaliacao->currentText();
    if (m_serie.CodigoSerie() <= 0 || avaliacao == Avaliacao(EnTipoAvaliacao::AvalConceito))
        return true;
    if (m_serie.ListaPeriodosLetivos()->Vazia()) {
        UISeries::Informar(QStringLiteral("A inclusão dos períodos letivos é obrigatória."), m_ui->LstPeriodos,
                           m_ui->PgcSerie);
        return false;
    }
    const bool personalizada = avaliacao == Avaliacao(EnTipoAvaliacao::AvalPersonalizada);
    const QString obrigatoria = MensagemCampoObrigatorio(QStringLiteral("Fórmula"));
    const auto verificar = [&](QLineEdit* campo, FormulasSeries::EnFormula formula) {
        const QString mensagem =
            FormulasSeries::Verificar(m_logica, m_serie.CodigoSerie(), campo->text(), formula, personalizada);
        if (mensagem.isEmpty())
            return true;
        if (mensagem == obrigatoria)
            UISeries::Informar(mensagem, campo, m_ui->PgcSerie);
        else
            UISeries::Avisar(mensagem, campo, m_ui->PgcSerie);
        return false;
    };
    if (m_ui->EdtMedia->isEnabled()) {
        if (!verificar(m_ui->EdtMedia, FormulasSeries::EnFormula::Media))
            return false;
    } else {
        m_ui->EdtMedia->clear();
    }
    if (m_criterio == EnCriterioMediaFinal::FormulaPersonalizada) {
        if (!verificar(m_ui->EdtMediaFinal, FormulasSeries::EnFormula::MediaFinal))
            return false;
        m_formulaMediaFinal = m_ui->EdtMediaFinal->text().trimmed();
    }
    return true;
}

void TUICadastroSeries::CopiarParaSerie()
{
    m_serie.SetCodigoCurso(m_curso.Codigo());
    m_serie.SetNomeCurso(m_curso.Nome());
    m_serie.SetCodigoSerieEtapa(m_codigoSerieEtapa);
    m_serie.SetCodigoOrdem(m_ui->CboCodigoOrdem->currentText().chopped(1).toInt());
    const int modulo = m_ui->CboModulo->currentIndex();
    m_serie.SetModulo(modulo == 0 ? TiposEnumerados::ModuloI
                                  : modulo == 1 ? TiposEnumerados::ModuloII : TiposEnumerados::SemModulo);
    m_serie.SetNome(m_ui->EdtNome->text().trimmed());
    m_serie.SetCargaHoraria(m_cargaHoraria);
    m_serie.SetAulasDia(m_aulasDia);
    m_serie.SetAvaliacao(EnTipoAvaliacao::StrToTipoAvaliacao(m_ui->CboAvaliacao->currentText()));
    m_serie.SetFormulaMedia(m_ui->EdtMedia->text().trimmed());
    m_serie.SetCriterioMediaFinal(m_criterio);
    m_serie.SetFormulaMediaFinal(m_criterio == EnCriterioMediaFinal::FormulaPersonalizada ? m_formulaMediaFinal
                                                                                         : QString());
    m_serie.SetAmparoLegal(m_ui->MemAmparoLegal->toPlainText().trimmed());
}

void TUICadastroSeries::BtnSalvarClick()
{
    UISeries::TCursorEspera espera;
    if (!VerificarDados() || (m_acao == EnAcao::Alteracao && !VerificarComposicao()) || !VerificarFormulas())
        return;
    CopiarParaSerie();
    try {
        if (m_logica.PersistirSerie(m_acao, m_serie)) {
            accept();
            return;
        }
        TMensagem::FalhaAoSalvar(kOperacaoSalvar);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, kOperacaoSalvar);
    }
}

// Leaving an existing series without saving: it must still have its
// disciplines, periods and valid formulas. A series without periods that
// this user cannot give any is let go; the dialog's changes are undone.
void TUICadastroSeries::reject()
{
    if (m_acao == EnAcao::Alteracao) {
        const bool periodosFechados = !(m_paginaPeriodos && m_incluirPeriodos);
        const bool semSaida = m_serie.ListaPeriodosLetivos()->Vazia() && periodosFechados;
        if (!semSaida && (!VerificarComposicao() || !VerificarFormulas()))
            return;
    }
    QDialog::reject();
}
