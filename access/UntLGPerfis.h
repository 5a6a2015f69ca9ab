#pragma once
// The rules of profiles and the permission tree file. Created for one task and
// freed right after. Saving and deleting profiles require the permission to
// manage accounts (TLGContasUsuarios::VerificarPermissao).
#include "ClsArquivoAcoes.h"
#include "ClsPerfil.h"

#include <memory>

class QWidget;
class TPerfisDAO;

class TLGPerfis {
public:
    TLGPerfis();
    ~TLGPerfis();
    TLGPerfis(const TLGPerfis&) = delete;
    TLGPerfis& operator=(const TLGPerfis&) = delete;

    std::unique_ptr<TListaPerfis> ListarPerfis();
    void ValidarPerfil(const TPerfil& perfil);
    // Permission, validation, save, then the log line: "INCLUSÃO DO PERFIL
    // %S." for a new profile, "ALTERAÇÃO DO PERFIL %S." for a saved one. A
    // failed save raises and writes no line. Refused when the saved
    // permissions leave no active account that may manage accounts and
    // profiles (TLGContasUsuarios::ExigirAdministrador).
    void PersistirPerfil(TPerfil& perfil);
    // Why the profile may not be deleted, raised before anyone is asked:
    // the administrators' profile (ExclusaoPerfilException), or the accounts
    // that use it, named (PerfilVinculadoContaException).
    void VerificarExclusao(const TPerfil& perfil);
    // Refused as VerificarExclusao refuses; a refusal of the database (an
    // account given the profile meanwhile) is raised unchanged.
    void ExcluirPerfil(const TPerfil& perfil);
    // The new-profile dialog; the saved profile, or null when cancelled.
    std::unique_ptr<TPerfil> IncluirPerfil(QWidget* pai = nullptr);
    // The profile window over every profile.
    void GerenciarPerfis(QWidget* pai = nullptr);

    static QString CaminhoArquivoAcoes();
    // ArquivoNaoEncontradoException when "Ações.xml" is not beside the program.
    static void VerificarArquivoAcoes();
    static std::unique_ptr<TArquivoAcoes> CarregarArquivoAcoes();

private:
    std::unique_ptr<TPerfisDAO> m_dao;
};
