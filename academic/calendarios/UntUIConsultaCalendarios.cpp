#include "UntUIConsultaCalendarios.h"

#include "ClsMensagem.h"
#include "UntLGCalendarios.h"

TUIConsultaCalendarios::TUIConsultaCalendarios(TLGCalendarios& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica)
{
    setObjectName(QStringLiteral("TUIConsultaCalendarios"));
}

TUIConsultaCalendarios::~TUIConsultaCalendarios() = default;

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
