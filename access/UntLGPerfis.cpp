/*
 * Applies the rules for listing, saving and deleting permission profiles and finds the file that
 * describes the available actions. Changes first pass the permission check of TLGContasUsuarios,
 * then the rules here, and are logged once the database has accepted them. Any refusal is an
 * exception raised before the write.
 */
#include "UntLGPerfis.h"

#include "ClsAplicacao.h"
#include "ClsPerfisDAO.h"
#include "UntExcecoesAcesso.h"
#include "UntLGContasUsuarios.h"
#include "UntVelkorLog.h"

#include <QFileInfo>
#include <QStringList>

TLGPerfis::TLGPerfis() : m_dao(std::make_unique<TPerfisDAO>()) {}

TLGPerfis::~TLGPerfis() = default;

std::unique_ptr<TListaPerfis> TLGPerfis::ListarPerfis()
{
    return m_dao->ListarPerfis();
}

void TLGPerfis::ValidarPerfil(const TPerfil& perfil)
{
    if (perfil.Nome().trimmed().isEmpty())
        throw NomeNaoPreenchidoException(MensagemCampoObrigatorio(QStringLiteral("Nome")));
    if (m_dao->PerfilExistente(perfil))
        throw PerfilExistenteException(QStringLiteral("Já existe um perfil com esse nome cadastrado no sistema."));
}

void TLGPerfis::PersistirPerfil(TPerfil& perfil)
{
    TLGContasUsuarios().VerificarPermissao();
    ValidarPerfil(perfil);
    // Taken before the save, so the choice of log text does not depend on what saving does to the
    // code.
    const bool novo = perfil.Codigo() <= 0;
    // A new profile is not yet used by any stored account, so it cannot take away the last
    // administrator; an edited one can.
    if (!novo)
        TLGContasUsuarios().ExigirAdministrador({nullptr, 0, &perfil},
                                                QStringLiteral("Não é possível salvar o perfil %1,").arg(perfil.Nome()));
    m_dao->PersistirPerfil(perfil);
    VelkorLog::Registra((novo ? QStringLiteral("INCLUSÃO DO PERFIL %1.") : QStringLiteral("ALTERAÇÃO DO PERFIL %1."))
                            .arg(perfil.Nome()));
}

// Can be called on its own to learn whether a deletion would be refused, since it changes nothing.
// It tests the permission, then the protected profile, then the accounts in use.
void TLGPerfis::VerificarExclusao(const TPerfil& perfil)
{
    TLGContasUsuarios().VerificarPermissao();
    if (!perfil.PermitirAlterarExcluir())
        throw ExclusaoPerfilException(
            QStringLiteral("Não é possível excluir o perfil selecionado.\n\nO perfil '%1' é o dos administradores do "
                           "sistema: ele não pode ser excluído nem alterado.")
                .arg(perfil.Nome()));
    // A profile without a positive code was not stored, so no account can be using it and the
    // query is skipped.
    const QStringList contas = perfil.Codigo() > 0 ? m_dao->ContasDoPerfil(perfil.Codigo()) : QStringList();
    if (!contas.isEmpty())
        throw PerfilVinculadoContaException(
            QStringLiteral("Não é possível excluir o perfil pois ele está vinculado à uma conta.\n\n%1 o perfil '%2': "
                           "%3.\n\nDê outro perfil a %4 em \"Contas de usuários\" (\"Alterar\") e exclua o perfil "
                           "depois.")
                .arg(contas.size() > 1 ? QStringLiteral("Contas que usam") : QStringLiteral("Conta que usa"),
                     perfil.Nome(), contas.join(QStringLiteral(", ")),
                     contas.size() > 1 ? QStringLiteral("essas contas") : QStringLiteral("essa conta")));
}

void TLGPerfis::ExcluirPerfil(const TPerfil& perfil)
{
    // The rules are tested again here, even if the caller has already done so, because accounts
    // may have been given the profile in the meantime.
    VerificarExclusao(perfil);
    m_dao->ExcluirPerfil(perfil.Codigo());
    VelkorLog::Registra(QStringLiteral("EXCLUSÃO DO PERFIL %1.").arg(perfil.Nome()));
}

QString TLGPerfis::CaminhoArquivoAcoes()
{
    return Aplicacao::PastaPrograma() + QStringLiteral("Ações.xml");
}

void TLGPerfis::VerificarArquivoAcoes()
{
    if (!QFileInfo::exists(CaminhoArquivoAcoes()))
        throw ArquivoNaoEncontradoException(
            QStringLiteral("O arquivo Ações.xml não foi encontrado na pasta do sistema. Por favor entre em contato com o "
                           "suporte técnico."));
}

// Checks for the file first, so its absence is reported by the message above and not as a loading
// failure. The caller owns the result.
std::unique_ptr<TArquivoAcoes> TLGPerfis::CarregarArquivoAcoes()
{
    VerificarArquivoAcoes();
    return TArquivoAcoes::Carregar(CaminhoArquivoAcoes());
}
