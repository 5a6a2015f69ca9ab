#include "UntUICadastroRefeicoes.h"

#include "ClsEscola.h"
#include "ClsRefeicao.h"
#include "EnumTrimestre.h"
#include "UntControlesMerenda.h"
#include "UntLGRefeicoes.h"
#include "ui_UntUICadastroRefeicoes.h"

namespace {
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));
const QString kSemCalendario =
    QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("CALENDÁRIO ESCOLAR"));
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
}  // namespace

TUICadastroRefeicoes::TUICadastroRefeicoes(TLGRefeicoes& logica, TRefeicao& refeicao, EnAcao::Valores acao,
                                           QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a refeição"), pai), m_ui(std::make_unique<Ui::TUICadastroRefeicoes>()),
      m_logica(logica), m_refeicao(refeicao)
{
    m_ui->setupUi(this);
    ControlesMerenda::SomenteNumeros(m_ui->MskAno);
    m_ui->MskAno->installEventFilter(this);
    m_ui->CboTrimestre->installEventFilter(this);
    m_ui->SgrdItens->installEventFilter(this);
    Conectar(m_ui->BtnLocalizarEscola, &QToolButton::clicked, QStringLiteral("localizar a escola"),
             &TUICadastroRefeicoes::BtnLocalizarEscolaClick);
    Conectar(m_ui->BtnLocalizarCalendario, &QToolButton::clicked, QStringLiteral("localizar o calendário"),
             &TUICadastroRefeicoes::BtnLocalizarCalendarioClick);
    connect(m_ui->CboTrimestre, &QComboBox::activated, this, &TUICadastroRefeicoes::CboTrimestreChange);
}

TUICadastroRefeicoes::~TUICadastroRefeicoes() = default;

void TUICadastroRefeicoes::Inicializar()
{
    m_ui->CboTrimestre->addItems(EnTrimestre::Lista());
    m_ui->CboTrimestre->setCurrentIndex(-1);
    PrepararGrade();
}

void TUICadastroRefeicoes::EntidadeParaControles()
{
    m_ui->EdtEscola->setText(kSemEscola);
    m_ui->EdtCalendario->setText(kSemCalendario);
    if (Acao() == EnAcao::Inclusao) {
        m_ano = QString::number(QDate::currentDate().year());
        m_ui->MskAno->setText(m_ano);
        m_ui->EdtCalendario->setEnabled(false);
        m_ui->BtnLocalizarCalendario->setEnabled(false);
        m_ui->SgrdItens->setCurrentItem(nullptr);
        m_ui->MskAno->setFocus();
        return;
    }
    m_ano = m_refeicao.Ano().trimmed();
    m_ui->MskAno->setText(m_ano);
    m_trimestre = m_refeicao.Trimestre();
    if (m_trimestre >= 1 && m_trimestre <= 4)
        m_ui->CboTrimestre->setCurrentIndex(m_trimestre - 1);
    m_escola = m_logica.RecuperarEscola(m_refeicao.CodigoEscola());
    MostrarEscola();
    VerificarCalendario();
    m_calendario = m_logica.RecuperarCalendario(m_refeicao.CodigoCalendario());
    MostrarCalendario();
    if (m_calendario) {
        m_ui->EdtCalendario->setEnabled(true);
        m_ui->BtnLocalizarCalendario->setEnabled(true);
    }
    MontarGrade();
    m_ui->MskAno->setEnabled(false);
    m_ui->CboTrimestre->setEnabled(false);
    m_ui->EdtEscola->setFocus();
    if (Visualizacao()) {
        // The grid stays to be read, not edited.
        m_ui->SgrdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_ui->SgrdItens->setSelectionMode(QAbstractItemView::NoSelection);
    }
}

void TUICadastroRefeicoes::MostrarEscola()
{
    m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
}

void TUICadastroRefeicoes::MostrarCalendario()
{
    m_ui->EdtCalendario->setText(m_calendario ? m_calendario->Titulo() : kSemCalendario);
}

void TUICadastroRefeicoes::VerificarCalendario()
{
    const auto soltarCalendario = [this] {
        m_calendario.reset();
        MostrarCalendario();
        m_ui->EdtCalendario->setEnabled(false);
        m_ui->BtnLocalizarCalendario->setEnabled(false);
    };
    if (m_escola && !m_ano.isEmpty()) {
        if (m_logica.PossuiCalendarios(m_escola->CodigoEscola(), m_ano)) {
            m_ui->EdtCalendario->setEnabled(!Visualizacao());
            m_ui->BtnLocalizarCalendario->setEnabled(!Visualizacao());
        } else {
            soltarCalendario();
            MontarGrade();
        }
        m_refeicao.SetCodigoEscola(m_escola->CodigoEscola());
        return;
    }
    soltarCalendario();
    if (!m_ano.isEmpty())
        MontarGrade();
    else
        LimparGrade();
}

void TUICadastroRefeicoes::SairAno()
{
    const QString ano = m_ui->MskAno->text().trimmed();
    const bool mudou = ano != m_ano;
    m_ano = ano;
    VerificarCalendario();
    // The days always belong to the year in the field: a 29 February of a
    // leap year never stays on the grid of a common one.
    if (mudou)
        MontarGrade();
}

void TUICadastroRefeicoes::BtnLocalizarEscolaClick()
{
    if (!m_ui->BtnLocalizarEscola->isEnabled())
        return;
    m_escola = m_logica.LocalizarEscola(this);
    MostrarEscola();
    m_ui->EdtEscola->setFocus();
    MontarGrade();
    VerificarCalendario();
}

void TUICadastroRefeicoes::BtnLocalizarCalendarioClick()
{
    if (!m_ui->BtnLocalizarCalendario->isEnabled() || !m_escola)
        return;
    m_calendario = m_logica.LocalizarCalendario(m_escola->CodigoEscola(), m_ano, this);
    MostrarCalendario();
    m_ui->EdtCalendario->setFocus();
    MontarGrade();
    VerificarCalendario();
}

void TUICadastroRefeicoes::CboTrimestreChange()
{
    const int indice = m_ui->CboTrimestre->currentIndex();
    m_trimestre = indice < 0 ? 0 : EnTrimestre::ToNumero(EnTrimestre::Valores(indice));
    MontarGrade();
}

QList<TUICadastro::TPasso> TUICadastroRefeicoes::PassosValidacao()
{
    // A year typed and not left yet counts as left.
    if (m_ui->MskAno->isEnabled() && m_ui->MskAno->text().trimmed() != m_ano)
        SairAno();
    // The period in use: the first of its fields still open takes the focus.
    QWidget* periodo = m_ui->MskAno->isEnabled()         ? static_cast<QWidget*>(m_ui->MskAno)
                       : m_ui->CboTrimestre->isEnabled() ? static_cast<QWidget*>(m_ui->CboTrimestre)
                                                         : static_cast<QWidget*>(m_ui->EdtEscola);
    return {
        {[this] { return m_ano.isEmpty(); }, kObrigatorio.arg(QStringLiteral("Ano")), m_ui->MskAno},
        {[this] { return m_trimestre == 0; }, kObrigatorio.arg(QStringLiteral("Trimestre")), m_ui->CboTrimestre},
        {[this] { return !m_escola; }, kObrigatorio.arg(QStringLiteral("Escola")), m_ui->EdtEscola},
        {[this] { return m_logica.PeriodoEmUso(m_refeicao.Codigo(), m_escola->CodigoEscola(), m_ano, m_trimestre); },
         QStringLiteral("O ano, trimestre e escola informados já estão sendo utilizados por outra refeição."), periodo},
    };
}

void TUICadastroRefeicoes::ControlesParaEntidade()
{
    m_refeicao.SetAno(m_ano);
    m_refeicao.SetTrimestre(m_trimestre);
    m_refeicao.SetCodigoEscola(m_escola->CodigoEscola());
    m_refeicao.SetCodigoCalendario(m_calendario ? m_calendario->Codigo() : 0);
    LerGrade();
}

bool TUICadastroRefeicoes::Persistir()
{
    return m_logica.PersistirRefeicao(Acao(), m_refeicao);
}
