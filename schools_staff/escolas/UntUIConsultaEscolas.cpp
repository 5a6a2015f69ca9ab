#include "UntUIConsultaEscolas.h"

#include "ClsConjuntoDados.h"
#include "ClsCores.h"
#include "ClsMensagem.h"
#include "EnumModulos.h"
#include "EnumVisoes.h"
#include "NxqGradeConsulta.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGEscolas.h"

TUIConsultaEscolas::TUIConsultaEscolas(TLGEscolas& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
}

TUIConsultaEscolas::~TUIConsultaEscolas() = default;

TConfiguracaoConsulta TUIConsultaEscolas::ConfiguracaoEscolas(TDataAccess* dados)
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    const QString modulo = QStringLiteral("Escolas");
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(EnModulos::ModuloEscolas);
    c.Titulo = QLatin1Char(' ') + c.Modulo;
    c.NomeGrade = QStringLiteral("DbgConsultaEscolas");
    c.NomeBarra = QStringLiteral("TbrEscolas");
    c.NomeOrigem = TLGEscolas::kOrigemConsulta;
    c.CriarColunas = [] { return std::make_unique<TListaColunasEscolas>(); };
    // The one view shows every school.
    for (const QString& visao : EnVisoesEscolas::Lista())
        c.Visoes << TVisaoConsulta{visao, QStringLiteral("SELECT * FROM VISESCOLAS"), {}, {}};
    c.VisaoInicial = configuracoes ? configuracoes->VisaoEscolas() : EnVisoesEscolas::ToStr(0);
    c.TituloOrdem = configuracoes ? configuracoes->CampoEscolas() : TLGConfiguracoes::CampoPadraoModulo(modulo);
    c.DirecaoOrdem = configuracoes ? configuracoes->OrdemEscolas() : TLGConfiguracoes::OrdemPadraoModulo(modulo);
    c.CampoChave = QStringLiteral("CODIGOESCOLA");
    c.TemPermissao = &TLGEscolas::TemPermissao;
    if (configuracoes)
        c.CorCampoFocado = Cores::CorParaTexto(configuracoes->CorCampoSelecionado());
    c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    c.TituloImpressao = c.Modulo;
    c.Dados = dados;
    return c;
}

QVariant TUIConsultaEscolas::CampoAtual(const QString& campo) const
{
    return Grade()->Dados()->Campo(campo);
}

void TUIConsultaEscolas::ActIncluirExecute()
{
    m_logica.CadastrarEscola(EnAcao::Inclusao, 0);
}

void TUIConsultaEscolas::ActAlterarExecute()
{
    m_logica.CadastrarEscola(EnAcao::Alteracao, CampoAtual(QStringLiteral("CODIGOESCOLA")).toInt());
}

void TUIConsultaEscolas::ActVisualizarExecute()
{
    m_logica.CadastrarEscola(EnAcao::Visualizacao, CampoAtual(QStringLiteral("CODIGOESCOLA")).toInt());
}

void TUIConsultaEscolas::ActExcluirExecute()
{
    // A hurried Enter keeps the school: No is the default.
    if (TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                   .arg(QStringLiteral("excluir a escola"), CampoAtual(QStringLiteral("NOME")).toString()),
                               Dialogos::BotaoNao))
        m_logica.ExcluirEscola(CampoAtual(QStringLiteral("CODIGOESCOLA")).toInt());
}
