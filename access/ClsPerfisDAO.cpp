/*
 * Stores profiles through database procedures and leaves their permission entries to
 * TControleAcessoDAO. A save writes the row first and the entries second, inside one EmTransacao
 * block, because the entries need the code that the row's procedure returns. ListarPerfis collects
 * the codes and then loads each profile with RecuperarPerfil, so its cost grows with several reads
 * for each profile.
 */
#include "ClsPerfisDAO.h"

#include "ClsControleAcessoDAO.h"
#include "ClsFlagBanco.h"

namespace {
const QString kPersistir = QStringLiteral("PERSISTIRPERFIL");
const QString kExcluir = QStringLiteral("EXCLUIRPERFIL");
}

bool TPerfisDAO::PerfilExistente(const TPerfil& perfil)
{
    auto sql = NovoSQL();
    // Leaving out the profile's own code lets it be saved again under its present name.
    sql->SetSQL(QStringLiteral("SELECT FIRST 1 CODIGO FROM TABPERFIS WHERE NOME = :NOME AND CODIGO <> :CODIGO"));
    sql->SetParametro(QStringLiteral("NOME"), perfil.Nome());
    sql->SetParametro(QStringLiteral("CODIGO"), perfil.Codigo());
    sql->Executar();
    return !sql->Eof() && sql->Campo(QStringLiteral("CODIGO")).toInt() > 0;
}

void TPerfisDAO::PersistirPerfil(TPerfil& perfil)
{
    // Taken before the block overwrites the code; the second lambda puts it back on failure, so a
    // new profile does not keep the code of a row that was rolled back.
    const int codigoAnterior = perfil.Codigo();
    EmTransacao(kPersistir, [&] {
        auto procedimento = NovoProcedimento(QStringLiteral("PROCPERSISTIRPERFIL"));
        // A code of 0 or less is sent as a null value, which marks the profile as new.
        procedimento->SetParametro(QStringLiteral("INCODIGO"),
                                   perfil.Codigo() > 0 ? QVariant(perfil.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INNOME"), perfil.Nome());
        procedimento->SetParametro(QStringLiteral("INPERMITIRALTERAREXCLUIR"),
                                   FlagBanco::Texto(perfil.PermitirAlterarExcluir()));
        procedimento->Executar();
        perfil.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt());
        TControleAcessoDAO acoes;
        acoes.PersistirAcoesPerfil(perfil.Acoes(), perfil.Codigo());
    }, [&] { perfil.SetCodigo(codigoAnterior); });
}

std::unique_ptr<TPerfil> TPerfisDAO::RecuperarPerfil(int codigo)
{
    auto perfil = std::make_unique<TPerfil>();
    auto procedimento = NovoProcedimento(QStringLiteral("PROCRECUPERARPERFIL"));
    procedimento->SetParametro(QStringLiteral("INCODIGO"), codigo);
    procedimento->Executar();
    // If no code comes back, toInt gives 0 and the entries below are not read.
    perfil->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt());
    perfil->SetNome(procedimento->Saida(QStringLiteral("OUTNOME")).toString());
    perfil->SetPermitirAlterarExcluir(FlagBanco::Ler(procedimento->Saida(QStringLiteral("OUTPERMITIRALTERAREXCLUIR"))));
    if (perfil->Codigo() > 0) {
        TControleAcessoDAO acoes;
        // The temporary list lives until the end of this statement, long enough for Atribuir to
        // copy from it.
        perfil->Acoes()->Atribuir(acoes.RecuperarAcoesPerfil(perfil->Codigo()).get());
    }
    return perfil;
}

std::unique_ptr<TListaPerfis> TPerfisDAO::ListarPerfis()
{
    const QList<int> codigos = Codigos(QStringLiteral("SELECT CODIGO FROM TABPERFIS ORDER BY CODIGO"));
    auto lista = std::make_unique<TListaPerfis>();
    for (const int codigo : codigos)
        lista->Adiciona(RecuperarPerfil(codigo));
    return lista;
}

void TPerfisDAO::ExcluirPerfil(int codigo)
{
    ExcluirPorCodigo(kExcluir, QStringLiteral("PROCEXCLUIRPERFIL"), codigo);
}

QStringList TPerfisDAO::ContasDoPerfil(int codigo)
{
    auto sql = NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT LOGIN, NOMEUSUARIO FROM TABCONTASUSUARIOS WHERE CODIGOPERFIL = :CODIGO "
                               "ORDER BY LOGIN"));
    sql->SetParametro(QStringLiteral("CODIGO"), codigo);
    sql->Executar();
    QStringList contas;
    // Both values go into a single arg call, so a login that contains "%2" is not taken for a
    // placeholder.
    for (; !sql->Eof(); sql->Proximo())
        contas << QStringLiteral("%1 (%2)").arg(sql->Campo(QStringLiteral("LOGIN")).toString().trimmed(),
                                               sql->Campo(QStringLiteral("NOMEUSUARIO")).toString().trimmed());
    return contas;
}
