/*
 * Connects the query window's actions to the school logic. Changing, viewing and deleting take
 * CODIGOESCOLA from the current row when the action runs, while including passes 0 because no
 * school exists yet. The window holds only a reference to the logic, which must outlive its use
 * here.
 */
#include "UntUIConsultaEscolas.h"

#include "ClsMensagem.h"
#include "UntLGEscolas.h"

TUIConsultaEscolas::TUIConsultaEscolas(TLGEscolas& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
}

TUIConsultaEscolas::~TUIConsultaEscolas() = default;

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
