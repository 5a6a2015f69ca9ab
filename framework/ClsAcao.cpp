/*
 * Upper-cases a log entry's text as it is set; construction starts from the state Limpar gives.
 */
#include "ClsAcao.h"

#include "ClsTexto.h"

TAcao::TAcao()
{
    Limpar();
}

void TAcao::SetAcao(const QString& acao)
{
    m_acao = Texto::MaiusculaWin1252(acao);
}

void TAcao::Limpar()
{
    m_acao.clear();
    SetData(QDateTime());
    SetCodigoUsuario(0);
    SetNomeUsuario(QString());
    SetHora(QDateTime());
}
