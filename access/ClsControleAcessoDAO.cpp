/*
 * Moves a profile's permission entries to and from the database. Saving makes one procedure call
 * for each entry and passes its list index; reading sorts by that position, so a list comes back
 * in the order it was saved. These methods open no transaction themselves: a caller that needs the
 * entries saved as a whole wraps them in one, as TPerfisDAO::PersistirPerfil does.
 */
#include "ClsControleAcessoDAO.h"

#include "ClsFlagBanco.h"

void TControleAcessoDAO::PersistirAcaoPerfil(const TAcaoPerfil& acao, int codigoPerfil, int ordem)
{
    auto procedimento = NovoProcedimento(QStringLiteral("PROCPERSISTIRACAOPERFIL"));
    procedimento->SetParametro(QStringLiteral("INCODIGOPERFIL"), codigoPerfil);
    // A null QString is swapped for an empty, non-null one, so the parameter is not passed as a
    // null string.
    procedimento->SetParametro(QStringLiteral("INIDACAO"), acao.IdAcao().isNull() ? QString(QLatin1String("")) : acao.IdAcao());
    procedimento->SetParametro(QStringLiteral("INDESCRICAOACAO"),
                               acao.Descricao().isNull() ? QString(QLatin1String("")) : acao.Descricao());
    procedimento->SetParametro(QStringLiteral("INPERMITIDO"), FlagBanco::Texto(acao.Permitido()));
    procedimento->SetParametro(QStringLiteral("INORDEM"), ordem);
    procedimento->Executar();
}

void TControleAcessoDAO::PersistirAcoesPerfil(const TAcoesPerfil* acoes, int codigoPerfil)
{
    if (!acoes)
        return;
    // The loop index becomes the stored position: three entries get 0, 1 and 2.
    for (int i = 0; i < acoes->Quantidade(); ++i)
        PersistirAcaoPerfil(*acoes->Item(i), codigoPerfil, i);
}

std::unique_ptr<TAcoesPerfil> TControleAcessoDAO::RecuperarAcoesPerfil(int codigoPerfil)
{
    auto acoes = std::make_unique<TAcoesPerfil>();
    auto sql = NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT OUTIDACAO, OUTDESCRICAOACAO, OUTPERMITIDO FROM PROCRECUPERARACOESPERFIL(:CODIGO) "
                               "ORDER BY OUTORDEM"));
    sql->SetParametro(QStringLiteral("CODIGO"), codigoPerfil);
    for (sql->Executar(); !sql->Eof(); sql->Proximo())
        acoes->Adiciona(std::make_unique<TAcaoPerfil>(sql->Campo(QStringLiteral("OUTIDACAO")).toString(),
                                                      sql->Campo(QStringLiteral("OUTDESCRICAOACAO")).toString(),
                                                      FlagBanco::Ler(sql->Campo(QStringLiteral("OUTPERMITIDO")))));
    return acoes;
}
