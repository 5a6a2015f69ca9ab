#include "UntUICadastroCursos.h"

#include "ClsCurso.h"
#include "ClsItemVinculoEscola.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "ClsTexto.h"
#include "EnumEnsino.h"
#include "EnumEtapa.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroCursos.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {
const QString kSelecioneCalendario = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");
const QString kSelecioneEtapa = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");
const int kValoresRegra[] = {0, 5, 10};

QString TextoEtapa(const TEtapaEscola& etapa)
{
    return QStringList{etapa.NomeEtapa(), etapa.NomeEnsino(), etapa.NomeModalidade()}.join(QStringLiteral("; "));
}

// The current row of a list; -1 when none.
int LinhaSelecionada(const QTreeWidget* lista)
{
    QTreeWidgetItem* item = lista->currentItem();
    return item ? lista->indexOfTopLevelItem(item) : -1;
}

QTreeWidgetItem* NovaLinha(QTreeWidget* lista, const QStringList& textos)
{
    return new QTreeWidgetItem(lista, textos);
}

void Destacar(QWidget* rotulo, bool negrito)
{
    QFont fonte = rotulo->font();
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
}

// Digits typed into a date mask, "" when blank.
QString DigitosData(const QLineEdit* mascara)
{
    QString digitos;
    for (QChar c : mascara->text())
        if (c.isDigit())
            digitos += c;
    return digitos;
}

TData DataDaMascara(const QLineEdit* mascara)
{
    if (DigitosData(mascara).isEmpty())
        return TData();
    return TData::DeQDate(QDate::fromString(mascara->text(), QStringLiteral("dd/MM/yyyy")));
}
}  // namespace

TUICadastroCursos::TUICadastroCursos(TLGCursos& logica, TCurso* curso, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o curso"), pai), m_ui(std::make_unique<Ui::TUICadastroCursos>()),
      m_logica(logica), m_curso(curso),
      m_codigoModalidade(curso->CodigoModalidade()), m_codigoEnsino(curso->CodigoEnsino()),
      m_codigoEtapa(curso->CodigoEtapa()), m_codigoCursoProfissional(curso->CodigoCursoProfissional())
{
    m_ui->setupUi(this);
    m_codigoAreaProfissional = m_logica.AreaDoCursoProfissional(m_codigoCursoProfissional);

    for (QLineEdit* edit : {m_ui->EdtNome, m_ui->EdtFundamentacao, m_ui->EdtAtoCriacaoCurso, m_ui->EdtAtoAprovacaoCurso})
        connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->MskDataCriacaoCurso),
                           static_cast<QWidget*>(m_ui->MskDataAprovacaoCurso),
                           static_cast<QWidget*>(m_ui->MemObservacao)})
        campo->installEventFilter(this);
    m_ui->EdtCalendario->setText(kSelecioneCalendario.arg(QStringLiteral("CALENDÁRIO ESCOLAR")));
    m_ui->EdtEtapa->setText(kSelecioneEtapa.arg(QStringLiteral("ETAPA")));

    // Nothing of a failed save is left; the user may correct and retry.
    SetFecharAoFalhar(false);
    LiberarNaVisualizacao({m_ui->BtnVisualizarAreaConhecimento});
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroCursos::*Slot)();
    } botoes[] = {
        {m_ui->BtnLocalizarCalendario, "localizar o calendário", &TUICadastroCursos::BtnLocalizarCalendarioClick},
        {m_ui->BtnLocalizarEtapa, "localizar a etapa", &TUICadastroCursos::BtnLocalizarEtapaClick},
        {m_ui->BtnAlterarResultados, "alterar o resultado", &TUICadastroCursos::BtnAlterarResultadosClick},
        {m_ui->BtnIncluirConceitos, "incluir o conceito", &TUICadastroCursos::BtnIncluirConceitosClick},
        {m_ui->BtnAlterarConceitos, "alterar o conceito", &TUICadastroCursos::BtnAlterarConceitosClick},
        {m_ui->BtnExcluirConceitos, "excluir o conceito", &TUICadastroCursos::BtnExcluirConceitosClick},
        {m_ui->BtnIncluirAreaConhecimento, "incluir a área de conhecimento",
         &TUICadastroCursos::BtnIncluirAreaConhecimentoClick},
        {m_ui->BtnAlterarAreaConhecimento, "alterar a área de conhecimento",
         &TUICadastroCursos::BtnAlterarAreaConhecimentoClick},
        {m_ui->BtnVisualizarAreaConhecimento, "visualizar a área de conhecimento",
         &TUICadastroCursos::BtnVisualizarAreaConhecimentoClick},
        {m_ui->BtnExcluirAreaConhecimento, "excluir a área de conhecimento",
         &TUICadastroCursos::BtnExcluirAreaConhecimentoClick},
        {m_ui->BtnIncluirSeries, "incluir a série", &TUICadastroCursos::BtnIncluirSeriesClick},
        {m_ui->BtnAlterarSeries, "alterar a série", &TUICadastroCursos::BtnAlterarSeriesClick},
        {m_ui->BtnVisualizarSeries, "visualizar a série", &TUICadastroCursos::BtnVisualizarSeriesClick},
        {m_ui->BtnExcluirSeries, "excluir a série", &TUICadastroCursos::BtnExcluirSeriesClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    Conectar(m_ui->CboAreaProfissional, &QComboBox::activated, QStringLiteral("escolher a área profissional"),
             &TUICadastroCursos::CboAreaProfissionalChange);
    Conectar(m_ui->CboCursoProfissional, &QComboBox::activated, QStringLiteral("escolher o curso profissional"),
             &TUICadastroCursos::CboCursoProfissionalChange);
    connect(m_ui->CboModeloHistorico, &QComboBox::activated, this, [this] {
        m_modeloHistorico = EnModeloHistorico::StrToModeloHistorico(m_ui->CboModeloHistorico->currentText().trimmed());
    });
    connect(m_ui->CboModeloAta, &QComboBox::activated, this, [this] {
        m_modeloAta = EnModeloAta::StrToModeloAta(m_ui->CboModeloAta->currentText().trimmed());
    });
    connect(m_ui->ChkArredondaMedia, &QCheckBox::toggled, m_ui->GbCasasDecimais, &QWidget::setEnabled);
    connect(m_ui->CboQuantidadeSeries, &QComboBox::activated, this, &TUICadastroCursos::LerQuantidadeSeries);
    connect(m_ui->PgcCursos, &QTabWidget::currentChanged, this, [this] {
        if (m_ui->PgcCursos->currentWidget() == m_ui->TabSeries)
            TabSeriesShow();
    });
    // A double-click alters the row, or shows it in view mode.
    const bool ver = Visualizacao();
    const std::pair<QTreeWidget*, QAbstractButton*> duplos[] = {
        {m_ui->LstResultados, ver ? nullptr : m_ui->BtnAlterarResultados},
        {m_ui->LstConceitos, ver ? nullptr : m_ui->BtnAlterarConceitos},
        {m_ui->LstAreaConhecimento, ver ? m_ui->BtnVisualizarAreaConhecimento : m_ui->BtnAlterarAreaConhecimento},
        {m_ui->LstSeries, ver ? m_ui->BtnVisualizarSeries : m_ui->BtnAlterarSeries},
    };
    for (const auto& [lista, botao] : duplos)
        if (botao)
            connect(lista, &QTreeWidget::itemDoubleClicked, botao, &QAbstractButton::click);
}

TUICadastroCursos::~TUICadastroCursos() = default;

// --- showing and loading

void TUICadastroCursos::Inicializar()
{
    m_ui->CboModeloHistorico->addItems(EnModeloHistorico::Lista());
    m_ui->CboModeloAta->addItems(EnModeloAta::Lista());
    m_ui->CboModeloHistorico->setCurrentIndex(-1);
    m_ui->CboModeloAta->setCurrentIndex(-1);
}

void TUICadastroCursos::EntidadeParaControles()
{
    ListarResultados();
    ListarConceitos();
    if (Acao() == EnAcao::Inclusao) {
        m_ui->TabSeries->setEnabled(false);
        m_ui->PgcCursos->setCurrentWidget(m_ui->TabEtapa);
        m_quantidadeSeries = 0;
        m_maximoSeries = 0;
        for (QWidget* controle :
             std::initializer_list<QWidget*>{m_ui->CboAreaProfissional, m_ui->CboCursoProfissional,
                                             m_ui->LblAreaProfissional, m_ui->LblCursoProfissional,
                                             m_ui->BtnIncluirAreaConhecimento, m_ui->BtnAlterarAreaConhecimento,
                                             m_ui->BtnVisualizarAreaConhecimento, m_ui->BtnExcluirAreaConhecimento,
                                             m_ui->BtnAlterarResultados, m_ui->BtnIncluirConceitos,
                                             m_ui->BtnAlterarConceitos, m_ui->BtnExcluirConceitos,
                                             m_ui->BtnIncluirSeries, m_ui->BtnAlterarSeries, m_ui->BtnVisualizarSeries,
                                             m_ui->BtnExcluirSeries, m_ui->CboQuantidadeSeries})
            controle->setEnabled(false);
        m_ui->CboQuantidadeSeries->setCurrentIndex(-1);
        m_ui->ChkArredondaMedia->setChecked(true);
        AtualizarGerarHistoricos();
        m_ui->EdtNome->setFocus();
        return;
    }
    CarregarCurso();
    AtualizarBloqueioEtapa();
    AtualizarAreaProfissional();
    AtualizarBloqueioCalendario();
    if (Acao() == EnAcao::Alteracao)
        AtualizarBotoesAreas();
    CalcularMaximoSeries();
    AtualizarListaSeries();
    m_ui->PgcCursos->setCurrentWidget(m_ui->TabSeries);
    TabSeriesShow();
    if (!Visualizacao())
        m_ui->EdtNome->setFocus();
}

void TUICadastroCursos::CarregarCurso()
{
    m_ui->EdtNome->setText(m_curso->Nome());
    m_ui->EdtFundamentacao->setText(m_curso->FundamentacaoLegal());
    m_ui->EdtAtoCriacaoCurso->setText(m_curso->AtoCriacao());
    m_ui->EdtAtoAprovacaoCurso->setText(m_curso->AtoAprovacao());
    m_ui->MskDataCriacaoCurso->setText(m_curso->DataCriacao().Formatar());
    m_ui->MskDataAprovacaoCurso->setText(m_curso->DataAprovacao().Formatar());
    if (m_curso->CodigoCalendario() > 0) {
        m_calendario = std::make_unique<TCalendario>();
        m_calendario->Atribuir(m_curso->Calendario());
        m_calendario->SetCodigo(m_curso->CodigoCalendario());
        m_ui->EdtCalendario->setText(m_calendario->Titulo());
    }
    m_etapa = m_logica.RecuperarEtapa(m_codigoEtapa, m_codigoModalidade);
    MostrarEtapa();
    if (m_codigoCursoProfissional > 0) {
        m_codigoAreaProfissional = m_logica.AreaDoCursoProfissional(m_codigoCursoProfissional);
        m_ui->CboAreaProfissional->addItems(m_logica.AreasProfissionais());
        m_ui->CboAreaProfissional->setCurrentText(m_logica.NomeAreaProfissional(m_codigoAreaProfissional));
        m_ui->CboCursoProfissional->addItems(m_logica.CursosProfissionais(m_codigoAreaProfissional));
        m_ui->CboCursoProfissional->setCurrentText(m_logica.NomeCursoProfissional(m_codigoCursoProfissional));
    } else {
        m_codigoAreaProfissional = 0;
    }
    m_quantidadeSeries = m_curso->QuantidadeSeries();
    m_ui->ChkArredondaMedia->setChecked(m_curso->ArredondaMedia());
    m_ui->GbCasasDecimais->setEnabled(m_curso->ArredondaMedia());
    const QStringList regras = m_curso->RegrasArredondamento().split(QRegularExpression(QStringLiteral("\r?\n")));
    for (const QString& regra : regras) {
        const QStringList partes = regra.trimmed().split(QLatin1Char('='));
        if (partes.size() != 2)
            continue;
        if (auto* botao = findChild<QRadioButton*>(
                QStringLiteral("RbtCasa%1Arredonda%2").arg(partes[0].trimmed(), partes[1].trimmed())))
            botao->setChecked(true);
    }
    m_modeloHistorico = m_curso->ModeloHistorico();
    m_modeloAta = m_curso->ModeloAta();
    m_ui->CboModeloHistorico->setCurrentIndex(
        m_ui->CboModeloHistorico->findText(EnModeloHistorico::ToStr(m_modeloHistorico)));
    m_ui->CboModeloAta->setCurrentIndex(m_ui->CboModeloAta->findText(EnModeloAta::ToStr(m_modeloAta)));
    m_ui->ChkGerarHistoricos->setChecked(m_curso->GeraHistoricos());
    m_ui->ChkGerarHistoricos->setEnabled(m_codigoEtapa == EnEtapa::EtapaInfantil);
    m_ui->MemObservacao->setPlainText(m_curso->Observacao());
    ListarAreas();
}

void TUICadastroCursos::MostrarEtapa()
{
    if (m_etapa && m_etapa->CodigoEtapa() > 0)
        m_ui->EdtEtapa->setText(TextoEtapa(*m_etapa));
    else
        m_ui->EdtEtapa->setText(kSelecioneEtapa.arg(QStringLiteral("ETAPA")));
}

// --- rules that follow the stage and the course

void TUICadastroCursos::AtualizarGerarHistoricos()
{
    // Only infant courses may go without automatic school records.
    if (EnEtapa::CodigoToEtapa(m_codigoEtapa) == EnEtapa::EtapaInfantil) {
        m_ui->ChkGerarHistoricos->setEnabled(true);
    } else {
        m_ui->ChkGerarHistoricos->setEnabled(false);
        m_ui->ChkGerarHistoricos->setChecked(true);
    }
}

void TUICadastroCursos::AtualizarAreaProfissional()
{
    const bool profissional = (m_codigoModalidade == 2 || m_codigoModalidade == 4)
                              && (m_codigoEtapa == 8 || m_codigoEtapa == 10 || m_codigoEtapa == 15);
    for (QWidget* rotulo : {static_cast<QWidget*>(m_ui->LblAreaProfissional),
                            static_cast<QWidget*>(m_ui->LblCursoProfissional)})
        Destacar(rotulo, profissional);
    if (!profissional) {
        m_codigoAreaProfissional = 0;
        m_codigoCursoProfissional = 0;
        m_ui->CboAreaProfissional->clear();
        m_ui->CboCursoProfissional->clear();
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->CboAreaProfissional, m_ui->CboCursoProfissional,
                                                             m_ui->LblAreaProfissional, m_ui->LblCursoProfissional})
        controle->setEnabled(profissional);
}

void TUICadastroCursos::AtualizarBloqueioEtapa()
{
    // The series are bound to the stage: with series it cannot change.
    const bool livre = m_curso->ListaSeries()->Vazia();
    m_ui->LblEtapa->setEnabled(livre);
    m_ui->EdtEtapa->setEnabled(livre);
    m_ui->BtnLocalizarEtapa->setEnabled(livre && Acao() != EnAcao::Visualizacao);
}

void TUICadastroCursos::AtualizarBloqueioCalendario()
{
    // Results already given were calculated with this calendar.
    const bool bloqueado = m_logica.PossuiResultadosFinais(m_curso->Codigo());
    m_ui->EdtCalendario->setEnabled(!bloqueado);
    m_ui->BtnLocalizarCalendario->setEnabled(!bloqueado);
}

void TUICadastroCursos::AtualizarBotoesAreas()
{
    const bool infantil = m_etapa && m_etapa->CodigoEtapa() > 0
                          && EnEnsino::StrToEnsino(m_etapa->NomeEnsino().trimmed()) == EnEnsino::EnsinoInfantil;
    for (QWidget* botao : {m_ui->BtnIncluirAreaConhecimento, m_ui->BtnAlterarAreaConhecimento,
                           m_ui->BtnVisualizarAreaConhecimento, m_ui->BtnExcluirAreaConhecimento})
        botao->setEnabled(!infantil);
}

void TUICadastroCursos::CalcularMaximoSeries()
{
    m_maximoSeries = 8;
    if ((m_codigoEnsino == EnEnsino::EnsinoFundamental || m_codigoEnsino == EnEnsino::EnsinoMedio)
        && m_logica.Series())
        m_maximoSeries = int(m_logica.Series()->ListarSeriesEtapa(m_codigoEtapa, m_codigoModalidade).size());
    QSignalBlocker bloqueio(m_ui->CboQuantidadeSeries);
    m_ui->CboQuantidadeSeries->clear();
    for (int i = 1; i <= m_maximoSeries; ++i)
        m_ui->CboQuantidadeSeries->addItem(QString::number(i));
    m_ui->CboQuantidadeSeries->setCurrentIndex(m_quantidadeSeries - 1);
}

void TUICadastroCursos::LerQuantidadeSeries()
{
    const QString texto = m_ui->CboQuantidadeSeries->currentText().trimmed();
    if (!texto.isEmpty())
        m_quantidadeSeries = texto.toInt();
    AtualizarListaSeries();
}

void TUICadastroCursos::AtualizarListaSeries()
{
    m_ui->LstSeries->clear();
    TListaSeries* series = m_curso->ListaSeries();
    for (int i = 0; i < series->Quantidade(); ++i) {
        const TSerie* serie = series->Item(i);
        NovaLinha(m_ui->LstSeries,
                  {QString::number(serie->CodigoSerie()), QString::number(serie->CodigoOrdem()) + QStringLiteral("ª"),
                   serie->Nome(), serie->CargaHoraria() > 0 ? QString::number(serie->CargaHoraria()) : QString(),
                   EnTipoAvaliacao::ToStr(serie->Avaliacao())});
    }
    if (!series->Vazia())
        RestringirQuantidadeSeries();
    AtualizarBotaoIncluirSerie();
    AtualizarBloqueioEtapa();
}

void TUICadastroCursos::RestringirQuantidadeSeries()
{
    // Fewer series than the course already has cannot be chosen.
    const TSerie* ultima = m_curso->ListaSeries()->UltimaSerie();
    const int minimo = ultima ? ultima->CodigoOrdem() : 1;
    QSignalBlocker bloqueio(m_ui->CboQuantidadeSeries);
    m_ui->CboQuantidadeSeries->clear();
    for (int i = minimo; i <= m_maximoSeries; ++i)
        m_ui->CboQuantidadeSeries->addItem(QString::number(i));
    m_ui->CboQuantidadeSeries->setCurrentIndex(m_ui->CboQuantidadeSeries->findText(QString::number(m_quantidadeSeries)));
}

void TUICadastroCursos::AtualizarBotaoIncluirSerie()
{
    if (Acao() != EnAcao::Alteracao || !m_ui->TabSeries->isEnabled())
        return;
    m_ui->BtnIncluirSeries->setEnabled(TPermissaoCurso::Series() && TPermissaoSerie::Incluir()
                                       && m_curso->ListaSeries()->Quantidade() < m_quantidadeSeries);
}

void TUICadastroCursos::TabSeriesShow()
{
    if (Acao() == EnAcao::Alteracao && TPermissaoCurso::Series()) {
        m_ui->TabSeries->setEnabled(true);
        m_ui->BtnAlterarSeries->setEnabled(TPermissaoSerie::Alterar());
        m_ui->BtnVisualizarSeries->setEnabled(TPermissaoSerie::Visualizar());
        m_ui->BtnExcluirSeries->setEnabled(TPermissaoSerie::Excluir());
        AtualizarBotaoIncluirSerie();
        if (m_ui->CboQuantidadeSeries->isEnabled())
            m_ui->CboQuantidadeSeries->setFocus();
        return;
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->BtnIncluirSeries, m_ui->BtnAlterarSeries,
                                                             m_ui->BtnVisualizarSeries, m_ui->BtnExcluirSeries,
                                                             m_ui->TabSeries})
        controle->setEnabled(false);
}

// --- calendar, stage and professional course

void TUICadastroCursos::BtnLocalizarCalendarioClick()
{
    if (!m_ui->BtnLocalizarCalendario->isEnabled())
        return;
    m_calendario = m_logica.LocalizarCalendario(this);
    m_ui->EdtCalendario->setText(m_calendario ? m_calendario->Titulo()
                                              : kSelecioneCalendario.arg(QStringLiteral("CALENDÁRIO ESCOLAR")));
    m_ui->EdtCalendario->setFocus();
}

void TUICadastroCursos::BtnLocalizarEtapaClick()
{
    if (m_ui->BtnLocalizarEtapa->isEnabled()) {
        m_etapa = m_logica.LocalizarEtapa(this);
        if (m_etapa) {
            m_codigoModalidade = m_etapa->CodigoModalidade();
            m_codigoEnsino = m_etapa->CodigoEnsino();
            m_codigoEtapa = m_etapa->CodigoEtapa();
        } else {
            m_codigoModalidade = m_codigoEnsino = m_codigoEtapa = 0;
        }
        MostrarEtapa();
        m_ui->EdtEtapa->setFocus();
    }
    AtualizarAreaProfissional();
    if (m_ui->CboAreaProfissional->isEnabled()) {
        m_ui->CboAreaProfissional->clear();
        m_ui->CboAreaProfissional->addItems(m_logica.AreasProfissionais());
        m_ui->CboAreaProfissional->setCurrentIndex(-1);
        m_ui->CboCursoProfissional->clear();
        m_codigoAreaProfissional = m_codigoCursoProfissional = 0;
    }
    if (Acao() == EnAcao::Alteracao)
        AtualizarBotoesAreas();
    CalcularMaximoSeries();
    LerQuantidadeSeries();
    AtualizarGerarHistoricos();
}

void TUICadastroCursos::CboAreaProfissionalChange()
{
    m_ui->CboCursoProfissional->clear();
    m_codigoCursoProfissional = 0;
    if (m_ui->CboAreaProfissional->currentIndex() < 0) {
        m_codigoAreaProfissional = 0;
        return;
    }
    m_codigoAreaProfissional = m_logica.CodigoAreaProfissional(m_ui->CboAreaProfissional->currentText().trimmed());
    m_ui->CboCursoProfissional->addItems(m_logica.CursosProfissionais(m_codigoAreaProfissional));
    m_ui->CboCursoProfissional->setCurrentIndex(-1);
}

void TUICadastroCursos::CboCursoProfissionalChange()
{
    m_codigoCursoProfissional =
        m_ui->CboCursoProfissional->currentIndex() < 0
            ? 0
            : m_logica.CodigoCursoProfissional(m_codigoAreaProfissional,
                                               m_ui->CboCursoProfissional->currentText().trimmed());
}

bool TUICadastroCursos::CalendarioEscolhido()
{
    if (m_calendario && m_calendario->Codigo() > 0)
        return true;
    ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Calendário escolar")),
                                      m_ui->EdtCalendario, 3);
    return false;
}

// --- the lists

void TUICadastroCursos::ListarResultados()
{
    m_ui->LstResultados->clear();
    TListaResultadosCurso* resultados = m_curso->ListaResultadosCurso();
    for (int i = 0; i < resultados->Quantidade(); ++i) {
        const TResultadoCurso* r = resultados->Item(i);
        NovaLinha(m_ui->LstResultados, {QString::number(r->CodigoResultado()), EnResultado::ToStr(r->Resultado()),
                                        r->DescricaoResultado(), r->TextoDocumento()});
    }
}

void TUICadastroCursos::ListarConceitos()
{
    m_ui->LstConceitos->clear();
    TListaConceitos* conceitos = m_curso->ListaConceitos();
    for (int i = 0; i < conceitos->Quantidade(); ++i) {
        const TConceito* c = conceitos->Item(i);
        NovaLinha(m_ui->LstConceitos, {QString::number(c->CodigoConceito()), c->Conceito(), c->Descricao()});
    }
}

void TUICadastroCursos::ListarAreas()
{
    m_ui->LstAreaConhecimento->clear();
    TListaItensAreaConhecimento* itens = m_curso->ListaAreasConhecimento();
    for (int i = 0; i < itens->Quantidade(); ++i) {
        const TItemAreaConhecimento* item = itens->Item(i);
        if (item->Acoes().Contem(EnAcao::Exclusao))
            continue;
        QTreeWidgetItem* linha =
            NovaLinha(m_ui->LstAreaConhecimento, {item->NomeAreaConhecimento(), item->NomeItemAreaConhecimento()});
        linha->setData(0, Qt::UserRole, i);
    }
}

void TUICadastroCursos::BtnAlterarResultadosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstResultados);
    if (!m_ui->BtnAlterarResultados->isEnabled() || linha < 0)
        return;
    m_logica.AbrirResultadoCurso(EnAcao::Alteracao, m_curso->ListaResultadosCurso()->Item(linha), *m_curso, this);
    ListarResultados();
}

void TUICadastroCursos::BtnIncluirConceitosClick()
{
    if (!m_ui->BtnIncluirConceitos->isEnabled())
        return;
    m_logica.AbrirConceito(EnAcao::Inclusao, nullptr, *m_curso, this);
    ListarConceitos();
}

void TUICadastroCursos::BtnAlterarConceitosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstConceitos);
    if (!m_ui->BtnAlterarConceitos->isEnabled() || linha < 0)
        return;
    m_logica.AbrirConceito(EnAcao::Alteracao, m_curso->ListaConceitos()->Item(linha), *m_curso, this);
    ListarConceitos();
}

void TUICadastroCursos::BtnExcluirConceitosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstConceitos);
    if (!m_ui->BtnExcluirConceitos->isEnabled() || linha < 0)
        return;
    TConceito* conceito = m_curso->ListaConceitos()->Item(linha);
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o conceito"), conceito->Conceito()),
                                Dialogos::BotaoNao))
        return;
    if (m_logica.ExcluirConceito(conceito->CodigoConceito())) {
        m_logica.RemoverConceito(conceito, *m_curso);
        ListarConceitos();
    }
}

namespace {
TItemAreaConhecimento* ItemDaLinha(TCurso* curso, const QTreeWidget* lista)
{
    const QTreeWidgetItem* linha = lista->currentItem();
    if (!linha)
        return nullptr;
    const int indice = linha->data(0, Qt::UserRole).toInt();
    TListaItensAreaConhecimento* itens = curso->ListaAreasConhecimento();
    return indice >= 0 && indice < itens->Quantidade() ? itens->Item(indice) : nullptr;
}
}  // namespace

void TUICadastroCursos::BtnIncluirAreaConhecimentoClick()
{
    if (m_ui->BtnIncluirAreaConhecimento->isEnabled() && m_logica.IncluirAreaConhecimento(this))
        ListarAreas();
}

void TUICadastroCursos::BtnAlterarAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    if (item && m_ui->BtnAlterarAreaConhecimento->isEnabled() && m_logica.AlterarAreaConhecimento(item, this))
        ListarAreas();
}

void TUICadastroCursos::BtnVisualizarAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    if (item && m_ui->BtnVisualizarAreaConhecimento->isEnabled())
        m_logica.VisualizarAreaConhecimento(item, this);
}

void TUICadastroCursos::BtnExcluirAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    if (!item || !m_ui->BtnExcluirAreaConhecimento->isEnabled())
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir a área de conhecimento selecionada?"),
                                Dialogos::BotaoNao))
        return;
    if (m_logica.RemoverAreaConhecimento(item))
        ListarAreas();
}

// --- series

void TUICadastroCursos::PreencherEtapaCurso()
{
    m_curso->SetCodigoModalidade(m_codigoModalidade);
    m_curso->SetCodigoEnsino(m_codigoEnsino);
    m_curso->SetCodigoEtapa(m_codigoEtapa);
    m_curso->SetCodigoCursoProfissional(m_codigoCursoProfissional);
    m_curso->SetQuantidadeSeries(m_quantidadeSeries);
    if (m_calendario) {
        auto copia = std::make_unique<TCalendario>();
        copia->Atribuir(m_calendario.get());
        m_curso->SetCodigoCalendario(m_calendario->Codigo());
        m_curso->SetCalendario(std::move(copia));
    }
}

void TUICadastroCursos::BtnIncluirSeriesClick()
{
    if (!m_ui->BtnIncluirSeries->isEnabled() || !CalendarioEscolhido())
        return;
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Inclusao, nullptr, *m_curso, this);
    AtualizarListaSeries();
}

void TUICadastroCursos::BtnAlterarSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    if (!m_ui->BtnAlterarSeries->isEnabled() || linha < 0 || !CalendarioEscolhido())
        return;
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Alteracao, m_curso->ListaSeries()->Item(linha), *m_curso, this);
    AtualizarListaSeries();
}

void TUICadastroCursos::BtnVisualizarSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    if (!m_ui->BtnVisualizarSeries->isEnabled() || linha < 0)
        return;
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Visualizacao, m_curso->ListaSeries()->Item(linha), *m_curso, this);
}

void TUICadastroCursos::BtnExcluirSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    if (!m_ui->BtnExcluirSeries->isEnabled() || linha < 0)
        return;
    TSerie* serie = m_curso->ListaSeries()->Item(linha);
    if (!TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir a série"), serie->Nome()),
            Dialogos::BotaoNao))
        return;
    if (m_logica.ExcluirSerie(serie->CodigoSerie())) {
        m_curso->ListaSeries()->Remover(serie);
        AtualizarListaSeries();
    }
}

// --- keyboard and fields

void TUICadastroCursos::keyPressEvent(QKeyEvent* evento)
{
    // Each page's keys press its buttons; a disabled one does nothing.
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    const int tecla = evento->key();
    const auto botao = [&](QAbstractButton* alterar, QAbstractButton* incluir, QAbstractButton* visualizar,
                           QAbstractButton* excluir) -> QAbstractButton* {
        if (ctrl && tecla == Qt::Key_A)
            return alterar;
        if (ctrl && tecla == Qt::Key_I)
            return incluir;
        if (ctrl && tecla == Qt::Key_S)
            return visualizar;
        return tecla == Qt::Key_Delete ? excluir : nullptr;
    };
    const QWidget* aba = m_ui->PgcCursos->currentWidget();
    QAbstractButton* alvo = nullptr;
    if (aba == m_ui->TabResultados)
        alvo = botao(m_ui->BtnAlterarResultados, nullptr, nullptr, nullptr);
    else if (aba == m_ui->TabConceitos)
        alvo = botao(m_ui->BtnAlterarConceitos, m_ui->BtnIncluirConceitos, nullptr, m_ui->BtnExcluirConceitos);
    else if (aba == m_ui->TabAreasConhecimento)
        alvo = botao(m_ui->BtnAlterarAreaConhecimento, m_ui->BtnIncluirAreaConhecimento,
                     m_ui->BtnVisualizarAreaConhecimento, m_ui->BtnExcluirAreaConhecimento);
    else if (aba == m_ui->TabSeries)
        alvo = botao(m_ui->BtnAlterarSeries, m_ui->BtnIncluirSeries, m_ui->BtnVisualizarSeries, m_ui->BtnExcluirSeries);
    if (alvo) {
        alvo->click();
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

bool TUICadastroCursos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_ui->MskDataCriacaoCurso)
            VerificarData(m_ui->MskDataCriacaoCurso, QStringLiteral("Data de criação"));
        else if (objeto == m_ui->MskDataAprovacaoCurso)
            VerificarData(m_ui->MskDataAprovacaoCurso, QStringLiteral("Data de aprovação"));
        else if (objeto == m_ui->MemObservacao)
            NormalizarObservacao();
    } else if (evento->type() == QEvent::KeyPress && objeto == m_ui->MemObservacao) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto == QLatin1String("'"))
            return true;
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (!texto.isEmpty() && maiusculas != texto) {
            if (m_ui->MemObservacao->toPlainText().size() < 1000)
                m_ui->MemObservacao->insertPlainText(maiusculas);
            return true;
        }
        if (!texto.isEmpty() && texto.at(0).isPrint() && m_ui->MemObservacao->toPlainText().size() >= 1000)
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUICadastroCursos::VerificarData(QLineEdit* mascara, const QString& campo)
{
    if (DigitosData(mascara).isEmpty())
        return;
    const QDate data = QDate::fromString(mascara->text(), QStringLiteral("dd/MM/yyyy"));
    QString aviso;
    if (!data.isValid())
        aviso = MensagemCampoInvalida(campo);
    else if (data > QDate::currentDate())
        aviso = QStringLiteral("A data informada deve ser %1 do que %2.")
                    .arg(QStringLiteral("menor"), QStringLiteral("a data atual"));
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    mascara->clear();
    mascara->setFocus();
}

void TUICadastroCursos::NormalizarObservacao()
{
    QString texto = Texto::MaiusculaWin1252(m_ui->MemObservacao->toPlainText()).trimmed();
    texto.remove(QLatin1Char('\''));
    texto.truncate(1000);
    if (texto != m_ui->MemObservacao->toPlainText())
        m_ui->MemObservacao->setPlainText(texto);
}

// --- saving

QList<TUICadastro::TPasso> TUICadastroCursos::PassosValidacao()
{
    const QString nome = m_ui->EdtNome->text().trimmed();
    // A list the user must choose from, when it is in use.
    const auto semEscolha = [](const QComboBox* lista) {
        return [lista] { return lista->isEnabled() && lista->currentText().trimmed().isEmpty(); };
    };
    const auto obrigatorio = [](const char* campo) { return MensagemCampoObrigatorio(QString::fromUtf8(campo)); };
    return {
        {[nome] { return nome.isEmpty(); }, obrigatorio("Nome"), m_ui->EdtNome},
        {[this, nome] { return m_logica.NomeCursoEmUso(nome, m_curso->Codigo()); },
         QStringLiteral("O Nome informado já está sendo utilizado por outro curso."), m_ui->EdtNome, 2},
        {[this] { return !m_calendario || m_calendario->Codigo() <= 0; }, obrigatorio("Calendário escolar"),
         m_ui->EdtCalendario},
        {[this] { return m_codigoEtapa <= 0; }, obrigatorio("Etapa"), m_ui->EdtEtapa},
        {semEscolha(m_ui->CboAreaProfissional), obrigatorio("Área profissional"), m_ui->CboAreaProfissional},
        {semEscolha(m_ui->CboCursoProfissional), obrigatorio("Curso profissional"), m_ui->CboCursoProfissional},
        {semEscolha(m_ui->CboQuantidadeSeries), obrigatorio("N° de séries"), m_ui->CboQuantidadeSeries},
    };
}

QString TUICadastroCursos::MontarRegrasArredondamento() const
{
    QStringList linhas;
    for (int digito = 0; digito <= 9; ++digito)
        for (int valor : kValoresRegra) {
            const auto* botao =
                findChild<QRadioButton*>(QStringLiteral("RbtCasa%1Arredonda%2").arg(digito).arg(valor));
            if (botao && botao->isChecked())
                linhas << QStringLiteral("%1=%2").arg(digito).arg(valor);
        }
    return linhas.join(QStringLiteral("\r\n"));
}

void TUICadastroCursos::ControlesParaEntidade()
{
    PreencherEtapaCurso();
    m_curso->SetNome(m_ui->EdtNome->text().trimmed());
    m_curso->SetFundamentacaoLegal(m_ui->EdtFundamentacao->text().trimmed());
    m_curso->SetAtoCriacao(m_ui->EdtAtoCriacaoCurso->text().trimmed());
    m_curso->SetAtoAprovacao(m_ui->EdtAtoAprovacaoCurso->text().trimmed());
    m_curso->SetDataCriacao(DataDaMascara(m_ui->MskDataCriacaoCurso));
    m_curso->SetDataAprovacao(DataDaMascara(m_ui->MskDataAprovacaoCurso));
    m_curso->SetQuantidadeSeries(Acao() == EnAcao::Inclusao ? m_maximoSeries : m_quantidadeSeries);
    m_curso->SetArredondaMedia(m_ui->ChkArredondaMedia->isChecked());
    m_curso->SetRegrasArredondamento(MontarRegrasArredondamento().trimmed());
    m_curso->SetModeloHistorico(m_modeloHistorico);
    m_curso->SetModeloAta(m_modeloAta);
    m_curso->SetGeraHistoricos(m_ui->ChkGerarHistoricos->isChecked());
    NormalizarObservacao();
    m_curso->SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    // The first save writes the wording of every result.
    if (Acao() == EnAcao::Inclusao)
        for (int i = 0; i < m_curso->ListaResultadosCurso()->Quantidade(); ++i)
            m_curso->ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes{EnAcao::Inclusao});
}

bool TUICadastroCursos::Persistir()
{
    return m_logica.PersistirCurso(Acao(), *m_curso);
}

QString TUICadastroCursos::UltimoErro() const
{
    return m_logica.UltimoErro();
}
