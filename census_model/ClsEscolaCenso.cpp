/*
 * Keeps one school's code, name and mark as they were set, without checking them; a school whose
 * code is still 0 is passed over by TListaCriticas::GetItensPorTipoeEscola.
 */
#include "ClsEscolaCenso.h"

#include "UntTextoProprio.h"

TEscolaCenso::TEscolaCenso() = default;
TEscolaCenso::~TEscolaCenso() = default;

qint32 TEscolaCenso::CodigoInep() const { return m_codigoInep; }
QString TEscolaCenso::Nome() const { return m_nome; }
bool TEscolaCenso::Marcada() const { return m_marcada; }
void TEscolaCenso::SetCodigoInep(qint32 CodigoInep) { m_codigoInep = CodigoInep; }
void TEscolaCenso::SetNome(const QString& Nome) { m_nome = TextoProprio::Copiar(Nome); }
void TEscolaCenso::SetMarcada(bool Marcada) { m_marcada = Marcada; }
