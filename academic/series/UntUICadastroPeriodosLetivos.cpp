#include "UntUICadastroPeriodosLetivos.h"

#include "ClsAvisoVazio.h"
#include "ClsCurso.h"
#include "ClsFiltroCampos.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGPeriodosLetivos.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUICadastroPeriodosLetivos.h"

#include <QAction>
#include <QListWidget>

namespace {
const QString kOperacaoSalvarPeriodo = QStringLiteral("salvar o período letivo");
constexpr double kPesoLimite = 1000;

QString TextoOrdem(int ordem)
{
    return QString::number(ordem) + QStringLiteral("ª");
}
}

TUICadastroPeriodosLetivos::TUICadastroPeriodosLetivos(TLGPeriodosLetivos& logica, TPeriodoLetivo& periodo,
                                                       TSerie& serie, TCurso* curso, EnAcao::Valores acao,
                                                       QWidget* pai)
    : TUICadastro(acao, kOperacaoSalvarPeriodo, pai),
      m_ui(std::make_unique<Ui::TUICadastroPeriodosLetivos>()),
      m_logica(logica),
      m_periodo(periodo),
      m_serie(serie),
      m_curso(curso),
      m_ordem(periodo.CodigoOrdem()),
      m_tipo(periodo.Tipo()),
      m_avaliacao(periodo.TipoAvaliacao()),
      m_diasLetivos(periodo.DiasLetivos()),
      m_peso(periodo.Peso()),
      m_media(periodo.Media())
{
    m_ui->setupUi(this);
    // A failed save keeps what was typed for another try or a cancel.
    SetFecharAoFalhar(false);
    m_carregando = true;
    UISeries::PrepararTexto(m_ui->EdtNome, 30);
    UISeries::PrepararDigitos(m_ui->EdtDiasLetivos, 3);
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->CboOrdem), static_cast<QWidget*>(m_ui->CboTipo),
                           static_cast<QWidget*>(m_ui->CboAvaliacao)})
        FiltroCampos::Preparar(campo);
    auto* marcar = new QAction(QStringLiteral("Marcar todas"), m_ui->ChlbConceitos);
    marcar->setObjectName(QStringLiteral("ActMarcarTodas"));
    auto* desmarcar = new QAction(QStringLiteral("Desmarcar todas"), m_ui->ChlbConceitos);
    desmarcar->setObjectName(QStringLiteral("ActDesmarcarTodas"));
    m_ui->ChlbConceitos->addActions({marcar, desmarcar});
    auto marcarTodas = [this](Qt::CheckState estado) {
        for (int i = 0; i < m_ui->ChlbConceitos->count(); ++i)
            m_ui->ChlbConceitos->item(i)->setCheckState(estado);
    };
    connect(marcar, &QAction::triggered, this, [marcarTodas] { marcarTodas(Qt::Checked); });
    connect(desmarcar, &QAction::triggered, this, [marcarTodas] { marcarTodas(Qt::Unchecked); });
    // The concepts a period offers are the course's: an empty list while it
    // asks for concepts says where they are made.
    const QString nomeCurso = m_curso ? m_curso->Nome() : m_serie.NomeCurso();
    m_avisoConceitos = new TAvisoVazio(m_ui->ChlbConceitos, [this, nomeCurso] {  // owned by the list
        if (!m_ui->ChlbConceitos->isEnabled())
            return QString();
        return QStringLiteral("O curso \"%1\" não possui conceitos. Os conceitos são cadastrados no cadastro do "
                              "curso, página \"Conceitos\", e aparecem aqui para serem marcados.")
            .arg(nomeCurso);
    });

    Conectar(m_ui->CboTipo, &QComboBox::currentIndexChanged, QStringLiteral("escolher o tipo"),
             &TUICadastroPeriodosLetivos::CboTipoChange);
    Conectar(m_ui->CboAvaliacao, &QComboBox::currentIndexChanged, QStringLiteral("escolher a avaliação"),
             &TUICadastroPeriodosLetivos::CboAvaliacaoChange);
    connect(m_ui->CboOrdem, &QComboBox::currentIndexChanged, this,
            [this] { m_ordem = m_ui->CboOrdem->currentText().left(1).toInt(); });
    connect(m_ui->EdtDiasLetivos, &QLineEdit::textEdited, this,
            [this](const QString& texto) { m_diasLetivos = texto.toInt(); });
    Conectar(m_ui->EdtPeso, &QLineEdit::editingFinished, QStringLiteral("validar o peso"), [this] { ValidarPeso(); });
}

TUICadastroPeriodosLetivos::~TUICadastroPeriodosLetivos()
{
    UISeries::Desligar(this);
}

void TUICadastroPeriodosLetivos::Inicializar()
{
    if (Acao() == EnAcao::Inclusao)
        m_logica.RecuperarConceitosPeriodo(m_periodo, m_curso);
    if (const TPeriodoAno* ano = m_logica.RecuperarPeriodoAno(m_serie.CodigoCurso())) {
        m_casasDecimais = ano->CasasDecimaisNota().trimmed().toInt();
        m_pesoAno = ano->Peso();
        m_percentualAprovacao = ano->PercentualAprovacao();
        m_diasAno = ano->Dias();
    }
    UISeries::PrepararDecimal(m_ui->EdtPeso, 7, m_casasDecimais > 0);
    for (int ordem = 1; ordem <= TLGPeriodosLetivos::kMaximoPeriodos; ++ordem)
        m_ui->CboOrdem->addItem(TextoOrdem(ordem));
    m_ui->CboTipo->addItems(EnTipoPeriodoLetivo::Lista());
    m_ui->CboTipo->setCurrentIndex(-1);
    m_ui->CboAvaliacao->setCurrentIndex(-1);
}

void TUICadastroPeriodosLetivos::EntidadeParaControles()
{
    m_carregando = true;
    if (Acao() == EnAcao::Inclusao) {
        ListarOrdensLivres();
        m_ui->CboOrdem->setCurrentIndex(m_ui->CboOrdem->count() > 0 ? 0 : -1);
        m_ordem = m_ui->CboOrdem->currentText().left(1).toInt();
        PreencherConceitos();
        PresetarAvaliacaoSerie();
    } else {
        MostrarPeriodo();
        PreencherConceitos();
        if (Acao() == EnAcao::Alteracao) {
            ListarOrdensLivres();
            m_ui->CboOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboOrdem, TextoOrdem(m_periodo.CodigoOrdem())));
        }
    }
    // The ticked concepts are the period's data, not a list to browse.
    if (Visualizacao())
        m_ui->PnlDados->setEnabled(false);
    else
        m_ui->CboOrdem->setFocus();
    m_carregando = false;
}

// The orders the series' other periods hold are not offered.
void TUICadastroPeriodosLetivos::ListarOrdensLivres()
{
    QStringList usadas = m_serie.ListaPeriodosLetivos()->Ordens();
    if (Acao() == EnAcao::Alteracao)
        usadas.removeAll(TextoOrdem(m_periodo.CodigoOrdem()));
    for (const QString& usada : usadas) {
        const int indice = UISeries::Indice(m_ui->CboOrdem, usada);
        if (indice >= 0)
            m_ui->CboOrdem->removeItem(indice);
    }
}

void TUICadastroPeriodosLetivos::PresetarAvaliacaoSerie()
{
    const QString media = EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalMedia);
    const QString conceito = EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalConceito);
    if (m_serie.Avaliacao() == EnTipoAvaliacao::AvalMedia) {
        m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, media));
        m_ui->CboAvaliacao->setEnabled(false);
        HabilitarConceitos(false);
    } else if (m_serie.Avaliacao() == EnTipoAvaliacao::AvalConceito) {
        m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, conceito));
        m_ui->CboAvaliacao->setEnabled(false);
        HabilitarPeso(false);
        HabilitarConceitos(true);
    }
    m_avaliacao = m_serie.Avaliacao() == EnTipoAvaliacao::AvalPersonalizada ? EnTipoAvaliacao::NenhumTipoAvaliacao
                                                                            : m_serie.Avaliacao();
}

void TUICadastroPeriodosLetivos::MostrarPeriodo()
{
    m_ui->CboOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboOrdem, TextoOrdem(m_periodo.CodigoOrdem())));
    m_ui->EdtNome->setText(m_periodo.Nome());
    m_ui->CboTipo->setCurrentIndex(UISeries::Indice(m_ui->CboTipo, EnTipoPeriodoLetivo::ToStr(m_periodo.Tipo())));
    HabilitarDias(m_periodo.Tipo() == EnTipoPeriodoLetivo::Normal);
    m_ui->CboAvaliacao->setCurrentIndex(
        UISeries::Indice(m_ui->CboAvaliacao, EnTipoAvaliacao::ToStr(m_periodo.TipoAvaliacao())));
    const bool media = m_periodo.TipoAvaliacao() == EnTipoAvaliacao::AvalMedia;
    HabilitarPeso(media);
    if (media)
        HabilitarConceitos(false);
    const bool avaliacaoDaSerie = m_serie.Avaliacao() == EnTipoAvaliacao::AvalMedia ||
                                  m_serie.Avaliacao() == EnTipoAvaliacao::AvalConceito;
    m_ui->CboAvaliacao->setEnabled(!avaliacaoDaSerie && !m_logica.SerieTemNotas(m_serie.CodigoSerie()));
    m_ui->EdtPeso->setText(m_periodo.Peso() != 0 ? FormatarNumero(m_periodo.Peso()) : QString());
    m_ui->EdtMedia->setText(m_periodo.Media() != 0 ? FormatarNumero(m_periodo.Media()) : QString());
    m_ui->EdtDiasLetivos->setText(m_periodo.DiasLetivos() != 0 ? QString::number(m_periodo.DiasLetivos()) : QString());
}

void TUICadastroPeriodosLetivos::PreencherConceitos()
{
    m_ui->ChlbConceitos->clear();
    for (const TConceito* conceito : *m_periodo.ListaConceitos()) {
        auto* item = new QListWidgetItem(conceito->Descricao(), m_ui->ChlbConceitos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(conceito->Marcado() ? Qt::Checked : Qt::Unchecked);
    }
}

QString TUICadastroPeriodosLetivos::FormatarNumero(double valor) const
{
    return MorUtils::FormatarNumero(m_casasDecimais, valor);
}

void TUICadastroPeriodosLetivos::HabilitarDias(bool habilitar)
{
    m_ui->LblDiasLetivos->setEnabled(habilitar);
    m_ui->EdtDiasLetivos->setEnabled(habilitar);
}

void TUICadastroPeriodosLetivos::HabilitarPeso(bool habilitar)
{
    m_ui->LblPeso->setEnabled(habilitar);
    m_ui->EdtPeso->setEnabled(habilitar);
}

void TUICadastroPeriodosLetivos::HabilitarConceitos(bool habilitar)
{
    m_ui->LblConceitos->setEnabled(habilitar);
    m_ui->ChlbConceitos->setEnabled(habilitar);
    if (m_avisoConceitos)
        m_avisoConceitos->Atualizar();
}

void TUICadastroPeriodosLetivos::CboTipoChange()
{
    if (m_carregando)
        return;
    m_tipo = EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(m_ui->CboTipo->currentText());
    const bool normal = m_tipo == EnTipoPeriodoLetivo::Normal;
    if (!normal) {
        m_diasLetivos = 0;
        m_ui->EdtDiasLetivos->clear();
    }
    HabilitarDias(normal);
}

void TUICadastroPeriodosLetivos::CboAvaliacaoChange()
{
    if (m_carregando)
        return;
    m_avaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(m_ui->CboAvaliacao->currentText());
    if (m_avaliacao == EnTipoAvaliacao::AvalMedia) {
        HabilitarPeso(true);
        for (int i = 0; i < m_ui->ChlbConceitos->count(); ++i)
            m_ui->ChlbConceitos->item(i)->setCheckState(Qt::Unchecked);
        HabilitarConceitos(false);
    } else if (m_avaliacao == EnTipoAvaliacao::AvalConceito) {
        HabilitarConceitos(true);
        HabilitarPeso(false);
        m_ui->EdtPeso->clear();
        m_ui->EdtMedia->clear();
        m_peso = 0;
        m_media = 0;
    }
}

bool TUICadastroPeriodosLetivos::ValidarPeso()
{
    // A warning box takes the focus: leaving the field again must not ask twice.
    if (m_validandoPeso)
        return false;
    m_validandoPeso = true;
    struct Fim {
        bool& validando;
        ~Fim() { validando = false; }
    } fim{m_validandoPeso};

    const QString aviso = QStringLiteral("O valor digitado é superior ao peso do ano letivo: %1.").arg(m_pesoAno);
    const QString texto = m_ui->EdtPeso->text().trimmed();
    if (texto.isEmpty()) {
        m_peso = 0;
        m_media = 0;
        m_ui->EdtMedia->clear();
    } else {
        if (UISeries::Numero(texto) >= kPesoLimite) {
            UISeries::Avisar(aviso, m_ui->EdtPeso);
            return false;
        }
        m_peso = UISeries::Numero(FormatarNumero(UISeries::Numero(texto)));
    }
    if (m_peso > m_pesoAno) {
        UISeries::Avisar(aviso, m_ui->EdtPeso);
        return false;
    }
    if (m_peso > 0) {
        // The average keeps its decimals, rounded as it is shown.
        m_media = UISeries::Numero(FormatarNumero(m_peso / 100.0 * m_percentualAprovacao));
        m_ui->EdtMedia->setText(FormatarNumero(m_media));
        m_ui->EdtPeso->setText(FormatarNumero(m_peso));
    } else {
        m_media = 0;
        m_ui->EdtPeso->clear();
        m_ui->EdtMedia->clear();
    }
    return true;
}

bool TUICadastroPeriodosLetivos::VerificarConceitos()
{
    const TListaConceitos& conceitos = *m_periodo.ListaConceitos();
    for (int i = 0; i < m_ui->ChlbConceitos->count() && i < conceitos.Quantidade(); ++i) {
        const TConceito* conceito = conceitos.Item(i);
        if (conceito->Marcado() && m_ui->ChlbConceitos->item(i)->checkState() != Qt::Checked &&
            m_logica.ConceitoLancadoNoPeriodo(conceito->CodigoConceito(), m_periodo.Codigo())) {
            UISeries::Avisar(QStringLiteral("Não é possível desmarcar o conceito '%1' ,pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(conceito->Descricao()),
                             m_ui->ChlbConceitos);
            return false;
        }
    }
    return true;
}

QList<TUICadastro::TPasso> TUICadastroPeriodosLetivos::PassosValidacao()
{
    const TListaPeriodosLetivos* periodos = m_serie.ListaPeriodosLetivos();
    const QString nome = m_ui->EdtNome->text().trimmed();
    const auto outro = [this](const TPeriodoLetivo* p) { return p != &m_periodo; };
    const auto especial = [this] { return m_tipo == EnTipoPeriodoLetivo::RecuperacaoEspecial; };
    const auto dias = [this] { return m_ui->EdtDiasLetivos->isEnabled(); };
    const auto media = [this] { return m_avaliacao == EnTipoAvaliacao::AvalMedia; };
    return {
        {[this] { return m_ui->CboOrdem->currentIndex() < 0; }, MensagemCampoObrigatorio(QStringLiteral("Ordem")),
         m_ui->CboOrdem},
        {[=] { return nome.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtNome},
        {[=] { return periodos->Existe([&](const TPeriodoLetivo* p) { return outro(p) && p->Nome() == nome; }); },
         QStringLiteral("O %1 informado já está sendo utilizado %2.")
             .arg(QStringLiteral("Nome"), QStringLiteral("por outro período letivo")),
         m_ui->EdtNome, 2},
        {[this] { return m_ui->CboTipo->currentIndex() < 0; }, MensagemCampoObrigatorio(QStringLiteral("Tipo")),
         m_ui->CboTipo},
        {[=] {
             return especial() && periodos->Existe([&](const TPeriodoLetivo* p) {
                        return outro(p) && p->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial;
                    });
         },
         QStringLiteral("Só é permitido cadastrar um período letivo do tipo Recuperação especial em cada série."),
         m_ui->CboTipo},
        {[=, this] {
             return especial() &&
                    periodos->Existe([&](const TPeriodoLetivo* p) { return outro(p) && p->CodigoOrdem() > m_ordem; });
         },
         QStringLiteral("O período letivo do tipo Recuperação especial deve ser o período letivo com a maior ordem da "
                        "série."),
         m_ui->CboOrdem},
        {[=, this] { return dias() && m_ui->EdtDiasLetivos->text().toInt() == 0; },
         MensagemCampoObrigatorio(QStringLiteral("Número de dias letivos")), m_ui->EdtDiasLetivos},
        {[=, this] {
             return dias() && m_tipo == EnTipoPeriodoLetivo::Normal &&
                    periodos->SomaDiasLetivos(&m_periodo) + m_ui->EdtDiasLetivos->text().toInt() > m_diasAno;
         },
         QStringLiteral("A soma dos dias letivos dos períodos letivos ultrapassa o valor dos dias letivos do curso."),
         m_ui->EdtDiasLetivos},
        {[this] { return m_ui->CboAvaliacao->currentIndex() < 0; },
         MensagemCampoObrigatorio(QStringLiteral("Avaliação")), m_ui->CboAvaliacao},
        {[=, this] { return media() && m_ui->EdtPeso->text().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Peso")), m_ui->EdtPeso},
        // The weight's own check warns with the year's weight.
        {[=, this] { return media() && !ValidarPeso(); }, QString(), m_ui->EdtPeso},
        {[=, this] { return media() && m_peso == 0; }, MensagemCampoObrigatorio(QStringLiteral("Peso")),
         m_ui->EdtPeso},
        // It names the concept it refuses to untick.
        {[this] { return !VerificarConceitos(); }, QString(), m_ui->ChlbConceitos},
    };
}

void TUICadastroPeriodosLetivos::ControlesParaEntidade()
{
    m_periodo.SetCodigoSerie(m_serie.CodigoSerie());
    m_periodo.SetCodigoCurso(m_serie.CodigoCurso());
    m_periodo.SetCodigoOrdem(m_ordem);
    m_periodo.SetTipo(m_tipo);
    m_periodo.SetNome(m_ui->EdtNome->text().trimmed());
    m_periodo.SetNomeSerie(m_serie.Nome());
    m_periodo.SetTipoAvaliacao(m_avaliacao);
    m_periodo.SetMedia(UISeries::Numero(m_ui->EdtMedia->text()));
    m_periodo.SetPeso(UISeries::Numero(m_ui->EdtPeso->text()));
    m_periodo.SetDiasLetivos(m_ui->EdtDiasLetivos->text().toInt());
    // The ticks become pending links and unlinks; a period whose evaluation
    // is no longer by concept keeps none.
    const TListaConceitos& conceitos = *m_periodo.ListaConceitos();
    for (int i = 0; i < m_ui->ChlbConceitos->count() && i < conceitos.Quantidade(); ++i) {
        TConceito* conceito = conceitos.Item(i);
        const bool marcado = m_avaliacao != EnTipoAvaliacao::AvalMedia &&
                             m_ui->ChlbConceitos->item(i)->checkState() == Qt::Checked;
        if (marcado && !conceito->Marcado()) {
            conceito->SetMarcado(true);
            conceito->SetAcao({EnAcao::Inclusao});
        } else if (!marcado && conceito->Marcado()) {
            conceito->SetMarcado(false);
            conceito->SetAcao({EnAcao::Exclusao});
        }
    }
}

bool TUICadastroPeriodosLetivos::Persistir()
{
    return m_logica.PersistirPeriodoLetivo(Acao(), m_periodo);
}
