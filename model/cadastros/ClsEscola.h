#pragma once
// TEscola: a school with its national-census data (PROCRECUPERARESCOLA) and
// everything linked to it: courses, census item answers, supplies, stages,
// languages, shared buildings, the three kinds of class, staff links and the
// staff counted by census post. It owns every list; the lists taken from
// them by filters only refer to their items and must be freed before the
// school.
//
// Presets: the census answers CredencialPublica, PredioCompartilhado,
// BandaLarga and ProjetoPedagogico start not informed (255) and the seven
// room and computer counts -1, so the census export can tell them from 0.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsEscolaCompartilhada.h"
#include "ClsListaEtapasEscola.h"
#include "ClsListaTurmas.h"
#include "ClsVinculoCursoEscola.h"
#include "ClsVinculoServidorEscola.h"
#include "ClsVinculosEscola.h"
#include "EnumAcessoCargoGestor.h"
#include "EnumCategoriaPrivada.h"
#include "EnumConvenioPoderPublico.h"
#include "EnumCredencialPublica.h"
#include "EnumDependenciaAdministrativa.h"
#include "EnumInternetBandaLarga.h"
#include "EnumLocalizacao.h"
#include "EnumLocalizacaoDiferenciadaEscola.h"
#include "EnumOcupacaoPredioEscola.h"
#include "EnumPredioCompartilhado.h"
#include "EnumProjetoPedagogico.h"
#include "EnumSituacaoEscola.h"
#include "EnumTipoMediacao.h"
#include "EnumUnidadeOfertanteES.h"

#include <QString>
#include <memory>

class TEscola : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscola)      // INCODIGOESCOLA; 0 until saved
    VELKOR_CAMPO(int, CodigoEscolaInep)  // 0 when empty or not a number
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, EnderecoResumido)  // EnderecoCompleto, made when loaded
    VELKOR_CAMPO(QString, Endereco)
    VELKOR_CAMPO(QString, Numero)
    VELKOR_CAMPO(QString, Complemento)
    VELKOR_CAMPO(QString, Bairro)
    VELKOR_CAMPO(int, CodigoUf)
    VELKOR_CAMPO(int, CodigoMunicipio)
    VELKOR_CAMPO(int, CodigoDistrito)
    VELKOR_CAMPO(QString, UF)
    VELKOR_CAMPO(QString, Municipio)
    VELKOR_CAMPO(QString, Distrito)
    VELKOR_CAMPO(QString, Cep)
    VELKOR_CAMPO(QString, Telefone)
    VELKOR_CAMPO(QString, OutroTelefone)
    VELKOR_CAMPO(QString, Email)
    VELKOR_CAMPO(QString, CodigoOrgaoRegional)
    VELKOR_CAMPO(EnDependenciaAdministrativa::Valores, CodigoDepAdministrativa)  // stored as its code
    VELKOR_CAMPO(QString, CNPJ)
    VELKOR_CAMPO(EnSituacaoEscola::Valores, Situacao)  // stored as its code
    VELKOR_CAMPO(EnLocalizacao::Valores, Localizacao)  // stored as its text
    VELKOR_CAMPO(EnLocalizacaoDiferenciadaEscola::Valores, LocalizacaoDiferenciada)  // stored as its code
    VELKOR_CAMPO(QString, Latitude)
    VELKOR_CAMPO(QString, Longitude)
    VELKOR_CAMPO(QString, AtoCriacaoEscola)
    VELKOR_CAMPO(TData, DataCriacaoEscola)
    VELKOR_CAMPO(QString, AtoAprovacaoEscola)
    VELKOR_CAMPO(TData, DataAprovacaoEscola)
    VELKOR_CAMPO(QString, OrgaoPublicador)
    VELKOR_CAMPO(QString, EntidadeMantenedora)
    // The two people who sign the school's documents.
    VELKOR_CAMPO(QString, CargoI)
    VELKOR_CAMPO(QString, ResponsavelI)
    VELKOR_CAMPO(QString, AutorizacaoI)
    VELKOR_CAMPO(QString, CargoII)
    VELKOR_CAMPO(QString, ResponsavelII)
    VELKOR_CAMPO(QString, AutorizacaoII)
    VELKOR_CAMPO(EnCategoriaPrivada::Valores, CategoriaPrivada)
    VELKOR_CAMPO(EnConvenioPoderPublico::Valores, ConvenioPublico)
    VELKOR_CAMPO(QString, CnpjEscolaPrivada)
    VELKOR_CAMPO(QString, CnpjMantenedoraPrivada)
    VELKOR_CAMPO(EnCredencialPublica::Valores, CredencialPublica)  // preset 255
    VELKOR_CAMPO(qint64, CodigoGestor)  // staff key of the manager
    VELKOR_CAMPO(EnAcessoCargoGestor::Valores, AcessoCargoGestor)
    VELKOR_CAMPO(QString, DescricaoAcessoCargo)
    VELKOR_CAMPO(EnOcupacaoPredioEscola::Valores, OcupacaoPredio)
    VELKOR_CAMPO(EnPredioCompartilhado::Valores, PredioCompartilhado)  // preset 255
    VELKOR_CAMPO(bool, AguaPotavel)
    // Counts; -1 not informed (the preset).
    VELKOR_CAMPO(int, SalasClimatizadas)
    VELKOR_CAMPO(int, SalasFora)
    VELKOR_CAMPO(int, SalasAcessibilidade)
    VELKOR_CAMPO(int, SalasDentro)
    VELKOR_CAMPO(int, ComputadoresDesktop)
    VELKOR_CAMPO(int, ComputadoresTablets)
    VELKOR_CAMPO(int, ComputadoresPortateis)
    VELKOR_CAMPO(EnInternetBandaLarga::Valores, BandaLarga)  // preset 255
    VELKOR_CAMPO(bool, Alimentacao)
    VELKOR_CAMPO(bool, ExameIngressoAlunos)
    VELKOR_CAMPO(bool, EspacoAlunos)
    VELKOR_CAMPO(bool, PossuiSite)
    VELKOR_CAMPO(EnProjetoPedagogico::Valores, ProjetoPedagogico)  // preset 255
    VELKOR_CAMPO(bool, EspacoComunidade)
    VELKOR_CAMPO(bool, EscolaIndigena)
    VELKOR_CAMPO(EnUnidadeOfertanteES::Valores, UnidadeOfertanteEs)
    VELKOR_CAMPO(int, CodigoEscolaSede)
    VELKOR_CAMPO(QString, CodigoIes)
    VELKOR_CAMPO(QString, Observacao)
public:
    TEscola();
    ~TEscola() override;

    TListaVinculosCursoEscola* VinculosCursos() const { return m_vinculosCursos.get(); }
    TListaVinculosEscola* OrgaosPublicos() const { return m_orgaosPublicos.get(); }
    TListaVinculosEscola* ConselhosAutorizacao() const { return m_conselhosAutorizacao.get(); }
    TListaVinculosEscola* MantenedorasPrivadas() const { return m_mantenedorasPrivadas.get(); }
    TListaVinculosEscola* LocaisFuncionamento() const { return m_locaisFuncionamento.get(); }
    TListaEscolasCompartilhadas* EscolasCompartilhadas() const { return m_escolasCompartilhadas.get(); }
    TListaAbastecimentosEscola* Abastecimentos() const { return m_abastecimentos.get(); }
    TListaVinculosEscola* DependenciasFisicas() const { return m_dependenciasFisicas.get(); }
    TListaVinculosEscola* Acessibilidades() const { return m_acessibilidades.get(); }
    TListaVinculosEscola* Equipamentos() const { return m_equipamentos.get(); }
    TListaVinculosEscola* AcessosInternet() const { return m_acessosInternet.get(); }
    TListaVinculosEscola* EquipamentosInternet() const { return m_equipamentosInternet.get(); }
    TListaVinculosEscola* RedesLocais() const { return m_redesLocais.get(); }
    TListaEtapasEscola* Etapas() const { return m_etapas.get(); }
    TListaVinculosEscola* FormasEnsino() const { return m_formasEnsino.get(); }
    TListaVinculosEscola* MateriaisCulturais() const { return m_materiaisCulturais.get(); }
    TListaLinguasEnsinoEscola* LinguasEnsino() const { return m_linguasEnsino.get(); }
    TListaVinculosEscola* ReservasCotas() const { return m_reservasCotas.get(); }
    TListaVinculosEscola* OrgaosColegiados() const { return m_orgaosColegiados.get(); }
    TListaTurmas* Turmas() const { return m_turmas.get(); }
    TListaTurmasAEE* TurmasAEE() const { return m_turmasAEE.get(); }
    TListaTurmasComp* TurmasComplementares() const { return m_turmasComplementares.get(); }
    TListaVinculosServidorEscola* VinculosServidores() const { return m_vinculosServidores.get(); }
    TListaFuncionariosEscola* Funcionarios() const { return m_funcionarios.get(); }

    // The one-line address: "street, number" (the number only with a
    // street), then district, municipality and state, the non-empty parts
    // joined by " - ", trimmed.
    QString EnderecoCompleto() const;
    // The name cut to its first n characters when longer.
    QString NomeLimitado(int tamanho) const;
    // The name as a proper name; with the flag, followed by " - ", the
    // municipality as a proper name, ", " and the state.
    QString NomeFormatado(bool comMunicipio) const;
    // A regular, AEE or complementary class of the school has the code.
    bool PossuiTurma(int codigoTurma) const;
    // Some class of the school, of any kind, has the mediation.
    bool PossuiTurmaMediacao(EnTipoMediacao::Valores mediacao) const;

private:
    std::unique_ptr<TListaVinculosCursoEscola> m_vinculosCursos;
    std::unique_ptr<TListaVinculosEscola> m_orgaosPublicos;
    std::unique_ptr<TListaVinculosEscola> m_conselhosAutorizacao;
    std::unique_ptr<TListaVinculosEscola> m_mantenedorasPrivadas;
    std::unique_ptr<TListaVinculosEscola> m_locaisFuncionamento;
    std::unique_ptr<TListaEscolasCompartilhadas> m_escolasCompartilhadas;
    std::unique_ptr<TListaAbastecimentosEscola> m_abastecimentos;
    std::unique_ptr<TListaVinculosEscola> m_dependenciasFisicas;
    std::unique_ptr<TListaVinculosEscola> m_acessibilidades;
    std::unique_ptr<TListaVinculosEscola> m_equipamentos;
    std::unique_ptr<TListaVinculosEscola> m_acessosInternet;
    std::unique_ptr<TListaVinculosEscola> m_equipamentosInternet;
    std::unique_ptr<TListaVinculosEscola> m_redesLocais;
    std::unique_ptr<TListaEtapasEscola> m_etapas;
    std::unique_ptr<TListaVinculosEscola> m_formasEnsino;
    std::unique_ptr<TListaVinculosEscola> m_materiaisCulturais;
    std::unique_ptr<TListaLinguasEnsinoEscola> m_linguasEnsino;
    std::unique_ptr<TListaVinculosEscola> m_reservasCotas;
    std::unique_ptr<TListaVinculosEscola> m_orgaosColegiados;
    std::unique_ptr<TListaTurmas> m_turmas;
    std::unique_ptr<TListaTurmasAEE> m_turmasAEE;
    std::unique_ptr<TListaTurmasComp> m_turmasComplementares;
    std::unique_ptr<TListaVinculosServidorEscola> m_vinculosServidores;
    std::unique_ptr<TListaFuncionariosEscola> m_funcionarios;
};
