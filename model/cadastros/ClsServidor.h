#pragma once
// TServidor: a staff member (PROCRECUPERARSERVIDOR) with the census data of
// the person, its school links, census item lists, higher-education courses,
// class links and weekly lessons, all owned.
//
// Web access: GerarLogin gives the code padded with zeros to six digits;
// GerarSenha gives a random initial password and keeps only its salted hash
// in Senha (Credenciais::HashSalgado). The clear password is not kept: the
// staff member obtains it through the web access system's own first access.
//
// TListaServidores refers to staff members owned elsewhere.
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsCartorio.h"
#include "ClsCursoSuperior.h"
#include "ClsListaItens.h"
#include "ClsAulaSemanaDisciplinaProfessorTurma.h"
#include "ClsVinculoProfessorTurma.h"
#include "ClsVinculoServidorEscola.h"
#include "EnumCor.h"
#include "EnumEnsinoMedioCursado.h"
#include "EnumEscolaridade.h"
#include "EnumLocalizacao.h"
#include "EnumLocalizacaoDiferenciada.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "EnumTipoCertidao.h"

#include <QString>
#include <memory>

class TServidor : public TEntidade {
    VELKOR_CAMPO(qint64, Codigo)  // INCODIGOSERVIDOR; 0 until saved
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(TData, DataNascimento)
    VELKOR_CAMPO(qint64, CodigoProfessorInep)  // 0 when empty or not a number
    VELKOR_CAMPO(qint64, NIS)                  // 0 when empty or not a number
    VELKOR_CAMPO(int, CodigoNaturalidade)
    VELKOR_CAMPO(int, CodigoUFNaturalidade)
    VELKOR_CAMPO(QString, Naturalidade)
    VELKOR_CAMPO(QString, UFNaturalidade)
    VELKOR_CAMPO(EnNacionalidade::Valores, Nacionalidade)  // stored as its text
    VELKOR_CAMPO(int, CodigoPaisOrigem)
    VELKOR_CAMPO(QString, PaisOrigem)
    VELKOR_CAMPO(QString, NomePai)
    VELKOR_CAMPO(QString, NomeMae)
    VELKOR_CAMPO(EnSexo::Valores, Sexo)  // stored as its text
    VELKOR_CAMPO(EnCor::Valores, Cor)    // stored as its text
    VELKOR_CAMPO(QString, EstadoCivil)
    VELKOR_CAMPO(QString, Endereco)
    VELKOR_CAMPO(QString, Numero)
    VELKOR_CAMPO(QString, Complemento)
    VELKOR_CAMPO(QString, Bairro)
    VELKOR_CAMPO(int, CodigoMunicipio)
    VELKOR_CAMPO(int, CodigoUF)
    VELKOR_CAMPO(int, CodigoPais)
    VELKOR_CAMPO(QString, Municipio)
    VELKOR_CAMPO(QString, Pais)
    VELKOR_CAMPO(QString, UF)
    VELKOR_CAMPO(QString, CEP)
    VELKOR_CAMPO(EnLocalizacao::Valores, ZonaResidencia)  // stored as its text
    VELKOR_CAMPO(EnLocalizacaoDiferenciada::Valores, LocalizacaoDiferenciada)  // stored as its code
    VELKOR_CAMPO(QString, Telefone)
    VELKOR_CAMPO(QString, Celular)
    VELKOR_CAMPO(QString, Email)
    VELKOR_CAMPO(EnEscolaridade::Valores, Escolaridade)  // OUTCODIGOESCOLARIDADE
    VELKOR_CAMPO(EnEnsinoMedioCursado::Valores, EnsinoMedioCursado)
    VELKOR_CAMPO(EnModeloCertidao::Valores, CertidaoCivil)  // OUTCERTIDAOCIVIL
    VELKOR_CAMPO(EnTipoCertidao::Valores, TipoCertidao)
    VELKOR_CAMPO(QString, ComplementoRG)
    VELKOR_CAMPO(QString, NumeroCertidao)
    VELKOR_CAMPO(QString, NumeroLivro)
    VELKOR_CAMPO(QString, NumeroFolha)
    VELKOR_CAMPO(TData, DataEmissaoCertidao)
public:
    TCartorio* Cartorio() const { return m_cartorio.get(); }

private:
    std::unique_ptr<TCartorio> m_cartorio;
    VELKOR_CAMPO(QString, MatriculaCertidao)  // the 32 digits of a new-model certificate
    VELKOR_CAMPO(QString, CPF)
    VELKOR_CAMPO(QString, Passaporte)
    VELKOR_CAMPO(QString, NumeroRG)
    VELKOR_CAMPO(TData, DataEmissaoRG)
    VELKOR_CAMPO(int, CodigoUFRG)
    VELKOR_CAMPO(QString, UFRG)
    VELKOR_CAMPO(int, CodigoEmissorIdentidade)
    VELKOR_CAMPO(QString, EmissorIdentidade)
    VELKOR_CAMPO(QString, NumeroCT)
    VELKOR_CAMPO(QString, SerieCT)
    VELKOR_CAMPO(TData, DataEmissaoCT)
    VELKOR_CAMPO(int, CodigoUFCT)
    VELKOR_CAMPO(QString, UFCT)
    VELKOR_CAMPO(QString, NumeroTitulo)
    VELKOR_CAMPO(QString, Zona)
    VELKOR_CAMPO(QString, Secao)
    VELKOR_CAMPO(QString, Login)
    VELKOR_CAMPO(QString, Senha)  // the salted hash only, never the clear password
    VELKOR_CAMPO(bool, PossuiDeficiencia)
    VELKOR_CAMPO(QString, NumeroLinhaArquivoCenso)
    VELKOR_CAMPO(QString, Observacao)
public:
    TServidor();
    ~TServidor() override;

    TListaVinculosServidorEscola* VinculosEscolas() const { return m_vinculosEscolas.get(); }
    // Items of TABTIPONECESSIDADE marked for staff (DEFICIENCIAPROFESSOR "SIM").
    TListaItens* Deficiencias() const { return m_deficiencias.get(); }
    // One item per EnPosGraduacao value.
    TListaItens* PosGraduacoes() const { return m_posGraduacoes.get(); }
    // One item per EnOutrosCursos value.
    TListaItens* OutrosCursos() const { return m_outrosCursos.get(); }
    TListaCursosSuperiores* CursosSuperiores() const { return m_cursosSuperiores.get(); }
    TListaVinculosProfessorTurma* VinculosTurmas() const { return m_vinculosTurmas.get(); }
    // Lessons per class, discipline and weekday.
    TListaAulasDisciplinaProfessorTurma* AulasTurmas() const { return m_aulasTurmas.get(); }

    // The census export puts the links it gathered in place of the class
    // links (the previous list and what it owned are freed); the list says
    // whether it owns them. Null leaves an empty owning list.
    void SetVinculosTurmas(std::unique_ptr<TListaVinculosProfessorTurma> lista);
    // The same for the weekly lessons: a list that refers to the lessons
    // owned by the classes' discipline-teacher links is created not owning.
    void SetAulasTurmas(std::unique_ptr<TListaAulasDisciplinaProfessorTurma> lista);

    // The name as a proper name, connectors in lower case.
    QString NomeFormatado() const;
    // Login := the code in decimal padded with zeros to six digits.
    void GerarLogin();
    // Senha := the salted hash of a new random password.
    void GerarSenha();

private:
    std::unique_ptr<TListaVinculosServidorEscola> m_vinculosEscolas;
    std::unique_ptr<TListaItens> m_deficiencias;
    std::unique_ptr<TListaItens> m_posGraduacoes;
    std::unique_ptr<TListaItens> m_outrosCursos;
    std::unique_ptr<TListaCursosSuperiores> m_cursosSuperiores;
    std::unique_ptr<TListaVinculosProfessorTurma> m_vinculosTurmas;
    std::unique_ptr<TListaAulasDisciplinaProfessorTurma> m_aulasTurmas;
};

class TListaServidores : public TListaBase<TServidor> {
public:
    explicit TListaServidores(bool possuiItens = false) : TListaBase(possuiItens) {}

    TServidor* PorCodigo(qint64 codigo) const
    {
        return Primeiro([codigo](const TServidor* s) { return s->Codigo() == codigo; });
    }
};
