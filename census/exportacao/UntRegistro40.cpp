/*
 * Fills record 40 column by column through a builder tied to the record and to the list of
 * critics. The manager's link to the school is looked up first, because the post, the access to
 * the post and the functional situation all depend on it. Where a required value is missing, a
 * critic is added in place of the column and filling goes on, so one pass can gather several
 * critics.
 */
#include "UntRegistro40.h"

#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "EnumModulos.h"
#include "UntConstrutorRegistro.h"

using C = TConstrutorRegistro;

TRegistro40::TRegistro40() : TRegistro(QStringLiteral("40"))
{
}

// Links to other schools are skipped, and a manager with no list of links gives null. One pass
// keeps two candidates, so the order of the links does not decide between posts: for other post,
// director, other post, the result is the director's link.
const TVinculoServidorEscola* TRegistro40::VinculoGestor(const TServidor& gestor, int codigoEscola)
{
    const TVinculoServidorEscola* outro = nullptr;
    const TVinculoServidorEscola* diretor = nullptr;
    if (const TListaVinculosServidorEscola* vinculos = gestor.VinculosEscolas()) {
        for (const TVinculoServidorEscola* v : *vinculos) {
            if (v->CodigoEscola() != codigoEscola)
                continue;
            if (v->TipoCargo() == EnTipoCargoEscola::Diretor)
                diretor = v;
            else if (v->TipoCargo() == EnTipoCargoEscola::OutroCargo)
                outro = v;
        }
    }
    return diretor ? diretor : outro;
}

TRegistro40* TRegistro40::Preencher(const TEscola& escola, const TServidor& gestor, TListaCriticas& criticas)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloEscolas), QString::number(escola.CodigoEscola()));
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 40);
    if (escola.CodigoEscolaInep() > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    c.Texto(QStringLiteral("CODIGO PESSOA ENTIDADE"), QStringLiteral("PROF") + QString::number(gestor.Codigo()));
    c.InteiroOuVazio(QStringLiteral("CODIGO INEP"), gestor.CodigoProfessorInep(), gestor.CodigoProfessorInep() <= 0);
    const TVinculoServidorEscola* vinculo = VinculoGestor(gestor, escola.CodigoEscola());
    const QString cargo = QStringLiteral("Autenticação - Cargo");
    // A missing link is treated as no post, so the tests below can use the type without touching
    // the null pointer.
    const auto tipo = vinculo ? vinculo->TipoCargo() : EnTipoCargoEscola::NenhumTipoCargoEscola;
    if (!vinculo)
        c.Erro(cargo, QString(),
               QStringLiteral("Valor do campo inválido. Não foi possível localizar os dados do vínculo do gestor com a "
                              "escola."));
    else if (tipo == EnTipoCargoEscola::NenhumTipoCargoEscola)
        c.Erro(cargo, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("CARGO"), EnTipoCargoEscola::ToCodigo(tipo));
    // True only when a link was found, which is what lets the functional situation below read the
    // link without a null check of its own.
    const bool diretor = tipo == EnTipoCargoEscola::Diretor;
    const auto acesso = escola.AcessoCargoGestor();
    if (!diretor)
        c.InteiroVazio(QStringLiteral("ACESSO CARGO"));
    else if (acesso == EnAcessoCargoGestor::NenhumAcesso)
        c.Erro(QStringLiteral("Autenticação - Acesso ao cargo"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("ACESSO CARGO"), EnAcessoCargoGestor::ToCodigo(acesso));
    // The description goes with one kind of access only; for the others the column stays empty
    // even if the school has a text stored. A text of blanks alone counts as not given.
    if (acesso != EnAcessoCargoGestor::AcessoOutros)
        c.InteiroVazio(QStringLiteral("ESPECIFICACAO ACESSO CARGO"));
    else if (escola.DescricaoAcessoCargo().trimmed().isEmpty())
        c.Erro(QStringLiteral("Autenticação - Descrição do acesso ao cargo"), QString(), C::NaoInformado());
    else
        c.TextoCenso(QStringLiteral("ESPECIFICACAO ACESSO CARGO"), escola.DescricaoAcessoCargo());
    // The functional situation is asked only of a director in a school whose dependency code is 1
    // to 3. With code 4, or with another post, the column is left empty and no critic is raised.
    const int dependencia = EnDependenciaAdministrativa::ToCodigo(escola.CodigoDepAdministrativa());
    if (!diretor || dependencia < 1 || dependencia > 3)
        c.InteiroVazio(QStringLiteral("SITUACAO FUNCIONAL"));
    else if (vinculo->SituacaoFuncional() == EnSituacaoFuncional::NenhumaSituacaoFuncional)
        c.Erro(EnModulos::ToStr(EnModulos::ModuloServidores), QString::number(gestor.Codigo()),
               QStringLiteral("Escolas vinculadas - Situação funcional"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("SITUACAO FUNCIONAL"), EnSituacaoFuncional::ToCodigo(vinculo->SituacaoFuncional()));
    // The record is returned even when critics were added, so the caller has to look at the list
    // to know whether it is complete.
    return this;
}
