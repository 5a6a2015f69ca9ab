#include "UntUIConsultaCalendarios.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "EnumModulos.h"
#include "EnumVisoes.h"
#include "NxqGradeConsulta.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGControleAcesso.h"

TUIConsultaCalendarios::TUIConsultaCalendarios(TLGCalendarios& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica)
{
    setObjectName(QStringLiteral("TUIConsultaCalendarios"));
}

TUIConsultaCalendarios::~TUIConsultaCalendarios() = default;

TConfiguracaoConsulta TUIConsultaCalendarios::ConfiguracaoCalendarios(TDataAccess* dados)
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    const QString modulo = QStringLiteral("Calendarios");
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(EnModulos::ModuloCalendarios);
    c.Titulo = QLatin1Char(' ') + c.Modulo;
    c.NomeGrade = QStringLiteral("DbgConsultaCalendarios");
    c.NomeBarra = QStringLiteral("TbrCalendarios");
    c.NomeOrigem = TLGCalendarios::kOrigemConsulta;
    c.CriarColunas = [] { return std::make_unique<TListaColunasCalendarios>(); };
    const QStringList visoes = EnVisoesCalendarios::Lista();
    for (const QString& visao : visoes)
        c.Visoes << TVisaoConsulta{visao, QStringLiteral("SELECT * FROM VISCALENDARIOS"), {}, {}};
    c.VisaoInicial = configuracoes ? configuracoes->VisaoCalendarios() : visoes.value(0);
    c.TituloOrdem = configuracoes ? configuracoes->CampoCalendarios() : TLGConfiguracoes::CampoPadraoModulo(modulo);
    c.DirecaoOrdem = configuracoes ? configuracoes->OrdemCalendarios() : TLGConfiguracoes::OrdemPadraoModulo(modulo);
    c.CampoChave = QStringLiteral("CODIGOCALENDARIO");
    // Nobody logged in may do nothing.
    c.TemPermissao = [](const QString& acao) {
        const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
        return acesso && acesso->TemPermissao(EnModulos::ModuloCalendarios, acao);
    };
    if (configuracoes)
        c.CorCampoFocado = Cores::CorParaTexto(configuracoes->CorCampoSelecionado());
    c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    c.TituloImpressao = c.Modulo;
    c.Dados = dados;
    return c;
}

QVariant TUIConsultaCalendarios::CampoAtual(const QString& campo) const
{
    return Grade()->Dados()->Campo(campo);
}

void TUIConsultaCalendarios::ActIncluirExecute()
{
    m_logica.Editar(EnAcao::Inclusao, 0, this);
}

void TUIConsultaCalendarios::ActAlterarExecute()
{
    m_logica.Editar(EnAcao::Alteracao, CampoAtual(QStringLiteral("CODIGOCALENDARIO")).toInt(), this);
}

void TUIConsultaCalendarios::ActVisualizarExecute()
{
    m_logica.Editar(EnAcao::Visualizacao, CampoAtual(QStringLiteral("CODIGOCALENDARIO")).toInt(), this);
}

void TUIConsultaCalendarios::ActExcluirExecute()
{
    if (TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                   .arg(QStringLiteral("excluir o calendário escolar"),
                                        CampoAtual(QStringLiteral("TITULO")).toString()),
                               Dialogos::BotaoNao))
        m_logica.ExcluirCalendario(CampoAtual(QStringLiteral("CODIGOCALENDARIO")).toInt());
}
