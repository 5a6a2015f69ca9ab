/*
 * Detects repeated school links and looks up single links in the list. The repetition test narrows
 * step by step, from key to school, post and function, then to role and functional situation for
 * teaching links. The lookups search for the last match, so later entries win.
 */
#include "ClsVinculoServidorEscola.h"

namespace {

bool ExigeMesmaSituacao(EnFuncaoProfessor::Valores funcao)
{
    return funcao == EnFuncaoProfessor::FuncaoDocente || funcao == EnFuncaoProfessor::FuncaoDocenteTitularEAD
           || funcao == EnFuncaoProfessor::FuncaoDocenteTutorEAD;
}

bool Repete(const TVinculoServidorEscola* p, const TVinculoServidorEscola* v)
{
    // Two unsaved links both have key 0, so equal zeros do not prove they are the same link and
    // the comparison goes on.
    if (p->CodigoEscolaServidor() != 0 && p->CodigoEscolaServidor() == v->CodigoEscolaServidor())
        return false;
    if (p->CodigoEscola() != v->CodigoEscola() || p->Cargo() != v->Cargo() || p->Funcao() != v->Funcao())
        return false;
    // Both functions are equal by now, so testing one is enough. Outside teaching, role and
    // situation play no part.
    if (p->Funcao() != TVinculoServidorEscola::FuncaoProfessorTexto())
        return true;
    if (p->FuncaoProfessor() != v->FuncaoProfessor())
        return false;
    // For these roles a different functional situation makes a separate link; for the others the
    // matching role already settles it.
    if (ExigeMesmaSituacao(p->FuncaoProfessor()))
        return p->SituacaoFuncional() == v->SituacaoFuncional();
    return true;
}

}  // namespace

bool TListaVinculosServidorEscola::ExisteVinculoRepetido(const TVinculoServidorEscola* vinculo) const
{
    // Repete dereferences both links, so null has to stop here.
    if (!vinculo)
        return false;
    // The link itself, when it is in the list, is never its own repetition.
    return Existe([vinculo](const TVinculoServidorEscola* p) { return p != vinculo && Repete(p, vinculo); });
}

TVinculoServidorEscola* TListaVinculosServidorEscola::UltimoSelecionado() const
{
    return Ultimo([](const TVinculoServidorEscola* v) { return v->Selecionado(); });
}

TVinculoServidorEscola* TListaVinculosServidorEscola::PorCodigo(int codigoEscolaServidor) const
{
    // Unsaved links share key 0, so searching for 0 gives the last of them.
    return Ultimo([codigoEscolaServidor](const TVinculoServidorEscola* v) {
        return v->CodigoEscolaServidor() == codigoEscolaServidor;
    });
}

TVinculoServidorEscola* TListaVinculosServidorEscola::VinculoGestorPorServidor(qint64 codigoServidor) const
{
    // Builds the condition for one post type; the inner lambda copies both values because it
    // outlives this call.
    const auto doTipo = [codigoServidor](EnTipoCargoEscola::Valores tipo) {
        return [codigoServidor, tipo](const TVinculoServidorEscola* v) {
            return v->CodigoServidor() == codigoServidor && v->TipoCargo() == tipo;
        };
    };
    // Post type outranks position: a Diretor link is returned even when an OutroCargo link of the
    // same person comes later.
    if (TVinculoServidorEscola* diretor = Ultimo(doTipo(EnTipoCargoEscola::Diretor)))
        return diretor;
    return Ultimo(doTipo(EnTipoCargoEscola::OutroCargo));
}
