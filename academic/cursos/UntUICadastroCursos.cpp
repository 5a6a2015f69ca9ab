// The course dialog: its wiring, the course shown when first opened, the keys
// of its lists and the checks of its date and observation fields. The rules
// that follow the stage are in UntUICadastroCursosRegras.cpp, the lists of
// results, concepts, areas and series in UntUICadastroCursosListas.cpp, the
// save in UntUICadastroCursosSalvar.cpp.
#include "UntUICadastroCursos.h"
#include "UntUICadastroCursosInterno.h"

#include "ClsCurso.h"
#include "ClsItemVinculoEscola.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "EnumEtapa.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroCursos.h"

#include <QKeyEvent>

using CadastroCursos::DigitosData;
using CadastroCursos::kSelecioneCalendario;

namespace {
const QString kSelecioneEtapa = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");

QString TextoEtapa(const TEtapaEscola& etapa)
{
    return QStringList{etapa.NomeEtapa(), etapa.NomeEnsino(), etapa.NomeModalidade()}.join(QStringLiteral("; "));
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
