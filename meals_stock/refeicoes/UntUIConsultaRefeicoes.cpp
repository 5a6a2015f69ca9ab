#include "UntUIConsultaRefeicoes.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "ClsImpressaoDemonstrativoRefeicoes.h"
#include "EnumTrimestre.h"
#include "NxqGradeConsulta.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGRefeicoes.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

TUIConsultaRefeicoes::TUIConsultaRefeicoes(TLGRefeicoes& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_relatorio = new QAction(QStringLiteral("Impressão do relatório de refeições"), this);
    m_relatorio->setObjectName(QStringLiteral("ActRelatorio"));
    // A short caption in the tool bar, the whole name in its tip.
    m_relatorio->setIconText(QStringLiteral("Relatório"));
    Barra()->insertAction(Acao("ActFerramentas"), m_relatorio);
    connect(m_relatorio, &QAction::triggered, this, [this] {
        if (m_relatorio->isEnabled() && Grade()->Dados() && !Grade()->Dados()->Vazio())
            ImprimirRelatorio();
    });

    TConfiguracaoConsulta c = ConfiguracaoConsultaModulo(EnModulos::ModuloRefeicoes, &m_logica.Dados());
    c.TemPermissao = &TLGRefeicoes::TemPermissao;
    Configurar(std::move(c));
    m_relatorio->setEnabled(TLGRefeicoes::TemPermissao(QStringLiteral("Imprimir")));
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
