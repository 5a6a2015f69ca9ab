#include "UntUIConsultaRefeicoes.h"

#include "ClsConjuntoDados.h"
#include "ClsCores.h"
#include "ClsMensagem.h"
#include "ClsImpressaoDemonstrativoRefeicoes.h"
#include "EnumModulos.h"
#include "EnumTrimestre.h"
#include "EnumVisoes.h"
#include "NxqGradeConsulta.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGRefeicoes.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

TUIConsultaRefeicoes::TUIConsultaRefeicoes(TLGRefeicoes& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_relatorio = new QAction(QStringLiteral("Impressão do relatório de refeições"), this);
    m_relatorio->setObjectName(QStringLiteral("ActRelatorio"));
    Barra()->insertAction(Acao("ActFerramentas"), m_relatorio);
    connect(m_relatorio, &QAction::triggered, this, [this] {
        if (m_relatorio->isEnabled() && Grade()->Dados() && !Grade()->Dados()->Vazio())
            ImprimirRelatorio();
    });

    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(EnModulos::ModuloRefeicoes);
    c.Titulo = QStringLiteral(" Refeições");
    c.NomeGrade = QStringLiteral("DbgConsultaRefeicoes");
    c.NomeBarra = QStringLiteral("TbrRefeicoes");
    c.NomeOrigem = TLGRefeicoes::kOrigemConsulta;
    c.CriarColunas = [] { return std::make_unique<TListaColunasRefeicoes>(); };
    for (const QString& visao : EnVisoesRefeicoes::Lista())
        c.Visoes.append({visao, QStringLiteral("SELECT * FROM VISREFEICOES"), {}, {}});
    c.VisaoInicial = configuracoes ? configuracoes->VisaoRefeicoes() : EnVisoesRefeicoes::ToStr(0);
    c.TituloOrdem = configuracoes ? configuracoes->CampoRefeicoes() : QStringLiteral("Código");
    c.DirecaoOrdem = configuracoes ? configuracoes->OrdemRefeicoes() : QStringLiteral("Crescente");
    c.CampoChave = QStringLiteral("CODIGOREFEICAO");
    c.TemPermissao = &TLGRefeicoes::TemPermissao;
    c.CorCampoFocado = Cores::CorParaTexto(configuracoes ? configuracoes->CorCampoSelecionado() : Cores::CorFocoPadrao);
    c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    c.TituloImpressao = QStringLiteral("Refeições");
    c.Dados = &m_logica.Dados();
    Configurar(std::move(c));
    m_relatorio->setEnabled(TLGRefeicoes::TemPermissao(QStringLiteral("Imprimir")));
}

QVariant TUIConsultaRefeicoes::CampoAtual(const QString& campo) const
{
    const TConjuntoDados* dados = Grade()->Dados();
    return dados ? dados->Campo(campo) : QVariant();
}

void TUIConsultaRefeicoes::Cadastrar(EnAcao::Valores acao)
{
    try {
        const int codigo = acao == EnAcao::Inclusao ? 0 : CampoAtual(QStringLiteral("CODIGOREFEICAO")).toInt();
        m_logica.CadastrarRefeicao(acao, codigo, this);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("cadastrar a refeição"));
    }
}

void TUIConsultaRefeicoes::ActIncluirExecute()
{
    Cadastrar(EnAcao::Inclusao);
}

void TUIConsultaRefeicoes::ActAlterarExecute()
{
    Cadastrar(EnAcao::Alteracao);
}

void TUIConsultaRefeicoes::ActVisualizarExecute()
{
    Cadastrar(EnAcao::Visualizacao);
}

void TUIConsultaRefeicoes::ActExcluirExecute()
{
    const int codigo = CampoAtual(QStringLiteral("CODIGOREFEICAO")).toInt();
    const QString escola = CampoAtual(QStringLiteral("NOMEESCOLA")).toString();
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a refeição da escola "), escola),
                                Dialogos::BotaoNao))
        return;
    m_logica.ExcluirRefeicao(codigo);
}

void TUIConsultaRefeicoes::ImprimirRelatorio()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestaurarCursor {
        ~TRestaurarCursor() { QApplication::restoreOverrideCursor(); }
    } restaurar;
    std::unique_ptr<TCalendario> calendario;
    if (!CampoAtual(QStringLiteral("TITULOCALENDARIO")).isNull())
        calendario = m_logica.RecuperarCalendario(CampoAtual(QStringLiteral("CODIGOCALENDARIO")).toInt());
    const auto trimestre = EnTrimestre::StrToTrimestre(CampoAtual(QStringLiteral("TRIMESTRE")).toString());
    TImpressaoDemonstrativoRefeicoes::Imprimir(m_logica, CampoAtual(QStringLiteral("ANO")).toString(), trimestre,
                                               calendario.get(), CampoAtual(QStringLiteral("CODIGOESCOLA")).toInt());
}
