// The settings window: the form completed with what it cannot hold (the
// lists that come from the model, validators, icons) and its events.
#include "UntUIConfiguracoes.h"

#include "ClsCargo.h"
#include "ClsListaTiposEventos.h"
#include "ClsModeloDocumento.h"
#include "EnumFormatosImpressaoBoletim.h"
#include "UntLGConfiguracoes.h"

#include "ui_UntUIConfiguracoes.h"

#include <QRegularExpressionValidator>

namespace {

QValidator* SoDigitos(QObject* pai)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), pai);
}

}  // namespace

TUIConfiguracoes::TUIConfiguracoes(TLGConfiguracoes& configuracoes, const QStringList& areasPermitidas, QWidget* pai)
    : QDialog(pai), m_config(configuracoes), m_ui(std::make_unique<Ui::TUIConfiguracoes>())
{
    m_ui->setupUi(this);
    m_estabelecimento.Sufixo = QStringLiteral("Estabelecimento");
    m_entidade.Sufixo = QStringLiteral("Entidade");
    PrepararControles();
    ConectarEventos();
    Preparar(areasPermitidas);
}

TUIConfiguracoes::~TUIConfiguracoes() = default;

bool TUIConfiguracoes::AreaDisponivel(EnModuloConfiguracoes::Valores area)
{
    return EnModuloConfiguracoes::ToCodigo(area) >= 0;
}

void TUIConfiguracoes::PrepararControles()
{
    // One page per area, in value order, so a value is its page's index.
    Q_ASSERT(m_ui->PgcConfiguracoes->count() == EnModuloConfiguracoes::kQuantidade);
    // An apostrophe is never part of a path here, not even pasted.
    m_ui->EdtCaminhoBanco->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), m_ui->EdtCaminhoBanco));
    for (QLineEdit* numero : {m_ui->EdtPrazoDevolucaoLivro, m_ui->EdtAnoBaseCensoInicial, m_ui->EdtAnoBaseCensoFinal})
        numero->setValidator(SoDigitos(numero));
    m_ui->CbxBoletinsImpressos->addItems(EnFormatosImpressaoBoletim::Lista());
    PrepararModulos();
    PrepararEndereco(m_estabelecimento);
    PrepararEndereco(m_entidade);
    PrepararListas();
}

void TUIConfiguracoes::PrepararModulos()
{
    // One row per query grid that keeps its order, in module order, as each
    // module declared it. The focus runs through them after the page before.
    QWidget* pagina = m_ui->TbsModulos;
    const auto combo = [pagina](const QString& nome, const QStringList& itens) {
        auto* c = new QComboBox(pagina);
        c->setObjectName(nome);
        c->addItems(itens);
        return c;
    };
    QWidget* anterior = m_ui->ChkFecharJanelas;
    for (const TDeclaracaoConsulta* consulta : RegistroConsultas::Consultas()) {
        if (consulta->Ordem.Chave.isEmpty())
            continue;
        TOrdemModulo m;
        m.Padrao = consulta->Ordem;
        m.Visoes = consulta->NomesVisoes();
        const QString& sufixo = m.Padrao.Chave;
        auto* rotulo = new QLabel(EnModulos::ToStr(consulta->Modulo), pagina);
        rotulo->setObjectName(QStringLiteral("LblModulo") + sufixo);
        m.Campo = combo(QStringLiteral("CbxCampo") + sufixo, m.Padrao.Campos);
        m.Ordem = combo(QStringLiteral("CbxOrdem") + sufixo, {QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
        m.Visao = combo(QStringLiteral("CbxVisao") + sufixo, m.Visoes);
        rotulo->setBuddy(m.Campo);
        const int linha = m_ui->LayGradeModulos->rowCount();
        m_ui->LayGradeModulos->addWidget(rotulo, linha, 0);
        int coluna = 1;
        for (QComboBox* c : {m.Campo, m.Ordem, m.Visao}) {
            m_ui->LayGradeModulos->addWidget(c, linha, coluna++);
            QWidget::setTabOrder(anterior, c);
            anterior = c;
        }
        m_modulos.append(m);
    }
}

void TUIConfiguracoes::PrepararEndereco(TEndereco& e)
{
    const auto controle = [this, &e](const char* prefixo) {
        return findChild<QWidget*>(QLatin1String(prefixo) + e.Sufixo);
    };
    e.Nome = qobject_cast<QLineEdit*>(controle("EdtNome"));
    e.CNPJ = qobject_cast<QLineEdit*>(controle("MskCNPJ"));
    e.Endereco = qobject_cast<QLineEdit*>(controle("EdtEndereco"));
    e.Bairro = qobject_cast<QLineEdit*>(controle("EdtBairro"));
    e.LblUF = qobject_cast<QLabel*>(controle("LblUF"));
    e.UF = qobject_cast<QComboBox*>(controle("CbxUF"));
    e.LblCidade = qobject_cast<QLabel*>(controle("LblCidade"));
    e.Cidade = qobject_cast<QComboBox*>(controle("CbxCidade"));
    e.CEP = qobject_cast<QLineEdit*>(controle("MskCEP"));
    e.Telefone = qobject_cast<QLineEdit*>(controle("MskTelefone"));
    e.Email = qobject_cast<QLineEdit*>(controle("EdtEmail"));
    e.Logo = qobject_cast<QLabel*>(controle("ImgLogo"));
    e.BtnLogo = qobject_cast<QPushButton*>(controle("BtnLocalizarLogo"));
}

void TUIConfiguracoes::ConectarEventos()
{
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUIConfiguracoes::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUIConfiguracoes::BtnCancelarClick);
    connect(m_ui->BtnRestaurarPadroes, &QPushButton::clicked, this, &TUIConfiguracoes::BtnRestaurarPadroesClick);
    connect(m_ui->LstOpcoes, &QListWidget::currentRowChanged, this, &TUIConfiguracoes::OpcaoSelecionada);
    // Releasing the mouse on an entry takes the user to the area's first field.
    connect(m_ui->LstOpcoes, &QListWidget::itemClicked, this, [this] { FocarPrimeiroCampo(); });
    connect(m_ui->BtnLocalizarBanco, &QPushButton::clicked, this, &TUIConfiguracoes::LocalizarBanco);
    connect(m_ui->BtnSobre, &QPushButton::clicked, this, &TUIConfiguracoes::ExibirSobre);
    connect(m_ui->BtnNotasVersao, &QPushButton::clicked, this, &TUIConfiguracoes::AbrirNotasVersao);
    connect(m_ui->RdbDataInformada, &QRadioButton::toggled, this, &TUIConfiguracoes::DataInformadaAlterada);
    for (QLineEdit* data : {m_ui->MskDataValidadeCarteira, m_ui->MskDataReferenciaCensoInicial,
                            m_ui->MskDataReferenciaCensoFinal})
        data->installEventFilter(this);
    ConectarEndereco(m_estabelecimento);
    ConectarEndereco(m_entidade);
    m_estabelecimento.Email->installEventFilter(this);
    MaiusculasAoDigitar(m_estabelecimento.Nome);
    MaiusculasAoDigitar(m_estabelecimento.Email);
}

void TUIConfiguracoes::ConectarEndereco(TEndereco& e)
{
    connect(e.UF, &QComboBox::currentIndexChanged, this,
            [this, &e] { Proteger(QStringLiteral("selecionar a UF"), [this, &e] { UFAlterada(e); }); });
    connect(e.Cidade, &QComboBox::currentIndexChanged, this,
            [this, &e] { Proteger(QStringLiteral("selecionar a cidade"), [this, &e] { CidadeAlterada(e); }); });
    connect(e.BtnLogo, &QPushButton::clicked, this, [this, &e] { LocalizarLogo(e); });
    e.CEP->installEventFilter(this);
}
