/*
 * Supplies what the class finders share: the grid's columns, the data source of the search and the
 * permission test. A derived constructor builds its form and then calls Ligar once its controls
 * exist.
 */
#include "UntUILocalizarTurmasBase.h"

#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"

// The condition is copied into m_base, but the logic is held by reference and must outlive the
// dialog.
TUILocalizarTurmasBase::TUILocalizarTurmasBase(TLGTurmas& turmas, const TCondicao& base, QWidget* pai)
    : TUILocalizarRegistro(pai), m_logica(turmas), m_base(base)
{
}

TUILocalizarTurmasBase::~TUILocalizarTurmasBase() = default;

void TUILocalizarTurmasBase::Ligar(const TControles& controles)
{
    // Only the captioned columns show.
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOTURMA");
    opcoes.Titulos = {{QStringLiteral("CODIGOTURMA"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Turma")},
                      {QStringLiteral("TURNO"), QStringLiteral("Turno")},
                      {QStringLiteral("SERIE"), QStringLiteral("Série")},
                      {QStringLiteral("CURSO"), QStringLiteral("Curso")},
                      {QStringLiteral("ESCOLA"), QStringLiteral("Escola")}};
    opcoes.OcultarSemTitulo = true;
    // The qualified name is needed: this class's own Ligar hides the inherited one that takes the
    // source and options.
    TUILocalizarRegistro::Ligar(controles, m_logica.OrigemDadosLocalizacao(1), std::move(opcoes));
}

bool TUILocalizarTurmasBase::TemPermissao(const QString& acao) const
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    // Without an access control instance the answer is false, so permission is refused.
    return acesso && acesso->TemPermissao(EnModulos::ModuloTurmas, acao);
}
