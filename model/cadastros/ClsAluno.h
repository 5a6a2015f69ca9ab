#pragma once
// TAluno: one student (PROCRECUPERARALUNO, PROCPERSISTIRALUNO) with personal
// and family data, documents, address, transport, census answers, the current
// enrolment and everything the registration window and the student logic
// load for one student, all owned: enrolments in the three kinds of class,
// census schools, the four census item lists (filled for a new student too,
// every choice unchecked), occurrences, movements, attachments, grades,
// sub-grades, averages and a school record.
//
// Yes/no answers read from the database: ComprovanteEntregue,
// HistoricoEntregue, DocsComprobatoriosGuarda, PaisDivorciados and LaudoNEE
// are true only for "SIM" exactly as stored; OrigemQuilombola,
// IsentoReprovacaoFrequencia, IsentoReprovacaoNota and IsentoCodigoInep take
// "SIM" in any letter case; the EnTipoBooleano fields keep 255 for an empty
// text.
//
// Web access: GerarLogin gives the code padded with zeros to six digits;
// GerarSenha draws a random credential into NovaSenha (held in memory only,
// never stored, shown or logged) and its MD5 digest into Senha, the form the
// outside web portal reads. The save stores Senha and empties NovaSenha.
#include "ClsAlunoEscolaCenso.h"
#include "ClsAlunoPreMatricula.h"
#include "ClsAlunoTurma.h"
#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsCartorio.h"
#include "ClsListaItens.h"
#include "ClsMovimentacaoAluno.h"
#include "ClsNota.h"
#include "ClsOcorrencia.h"
#include "EnumCor.h"
#include "EnumEscolarizacaoOutroEspaco.h"
#include "EnumJustificativaFaltaDocumento.h"
#include "EnumLocalizacao.h"
#include "EnumLocalizacaoDiferenciada.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "EnumParentesco.h"
#include "EnumResultado.h"
#include "EnumSexo.h"
#include "EnumSituacaoAluno.h"
#include "EnumTipoBooleano.h"
#include "EnumTipoCertidao.h"
#include "EnumTipoTransporte.h"
#include "EnumTransporteMunicipal.h"

#include <QString>
#include <memory>

class THistorico;

class TAluno : public TEntidade {
    VELKOR_CAMPO(qint64, CodigoAluno)  // INCODIGOALUNO; 0 until saved
    VELKOR_CAMPO(qint64, CodigoTurma)  // the regular class of the current enrolment; 0 for none
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, NomeAfetivo)  // the social name
    VELKOR_CAMPO(TData, DataNascimento)
    VELKOR_CAMPO(qint64, CodigoMatriculaInep)  // set by the census builders
    VELKOR_CAMPO(qint64, CodigoAlunoInep)      // 0 when empty or not a number
    VELKOR_CAMPO(qint64, NIS)                  // 0 when empty or not a number
    VELKOR_CAMPO(QString, Matricula)  // the school's registration number
    VELKOR_CAMPO(QString, Arquivo)    // the archive reference
    VELKOR_CAMPO(int, CodigoNaturalidade)
    VELKOR_CAMPO(int, CodigoUFNaturalidade)
    VELKOR_CAMPO(int, CodigoPaisOrigem)
    VELKOR_CAMPO(QString, Naturalidade)
    VELKOR_CAMPO(QString, UFNaturalidade)
    VELKOR_CAMPO(EnNacionalidade::Valores, Nacionalidade)  // stored as its text
    VELKOR_CAMPO(QString, PaisOrigem)
    VELKOR_CAMPO(EnSexo::Valores, Sexo)  // stored as its text
    VELKOR_CAMPO(EnCor::Valores, Cor)    // stored as its text
    VELKOR_CAMPO(QString, Religiao)
    VELKOR_CAMPO(QString, Profissao)
    VELKOR_CAMPO(EnTipoBooleano::Valores, BolsaFamilia)  // family-allowance beneficiary
    VELKOR_CAMPO(QString, NomePai)
    VELKOR_CAMPO(QString, NomeMae)
    VELKOR_CAMPO(QString, ProfissaoPai)
    VELKOR_CAMPO(QString, ProfissaoMae)
    VELKOR_CAMPO(QString, TelefonePai)
    VELKOR_CAMPO(QString, TelefoneMae)
    VELKOR_CAMPO(QString, EmailPai)
    VELKOR_CAMPO(QString, EmailMae)
    VELKOR_CAMPO(QString, Endereco)
    VELKOR_CAMPO(QString, Numero)
    VELKOR_CAMPO(QString, Complemento)
    VELKOR_CAMPO(QString, Bairro)
    VELKOR_CAMPO(int, CodigoMunicipio)
    VELKOR_CAMPO(int, CodigoUF)
    VELKOR_CAMPO(int, CodigoPais)
    VELKOR_CAMPO(QString, Municipio)
    VELKOR_CAMPO(QString, UF)
    VELKOR_CAMPO(QString, Pais)
    VELKOR_CAMPO(QString, CEP)
    VELKOR_CAMPO(QString, Telefone)
    VELKOR_CAMPO(QString, Celular)
    VELKOR_CAMPO(QString, Email)
    VELKOR_CAMPO(QString, CodigoInstalacaoEletrica)  // electricity installation of the home
    VELKOR_CAMPO(bool, ComprovanteEntregue)  // proof of address delivered
    VELKOR_CAMPO(bool, OrigemQuilombola)
    VELKOR_CAMPO(QString, NomeResponsavel)
    VELKOR_CAMPO(EnParentesco::Valores, Parentesco)  // StrToParentesco of ParentescoResponsavel
    VELKOR_CAMPO(QString, ParentescoResponsavel)
    VELKOR_CAMPO(QString, TelefoneResponsavel)
    VELKOR_CAMPO(qint64, NISResponsavel)
    VELKOR_CAMPO(QString, EmailResponsavel)
    VELKOR_CAMPO(EnModeloCertidao::Valores, CertidaoCivil)  // stored as its code
    VELKOR_CAMPO(EnTipoCertidao::Valores, TipoCertidao)     // stored as its code
    VELKOR_CAMPO(QString, NumeroCertidao)
    VELKOR_CAMPO(QString, NumeroLivro)
    VELKOR_CAMPO(QString, NumeroFolha)
    VELKOR_CAMPO(TData, DataEmissaoCertidao)
public:
    TCartorio* Cartorio() const { return m_cartorio.get(); }

private:
    std::unique_ptr<TCartorio> m_cartorio;
    VELKOR_CAMPO(QString, MatriculaCertidao)
    VELKOR_CAMPO(QString, Passaporte)
    VELKOR_CAMPO(QString, CPF)
    VELKOR_CAMPO(QString, NumeroRG)
    VELKOR_CAMPO(QString, ComplementoRG)
    VELKOR_CAMPO(int, CodigoUFRG)
    VELKOR_CAMPO(QString, UFRG)
    VELKOR_CAMPO(TData, DataEmissaoRG)
    VELKOR_CAMPO(int, CodigoEmissorIdentidade)
    VELKOR_CAMPO(QString, EmissorIdentidade)
    VELKOR_CAMPO(QString, NumeroTitulo)
    VELKOR_CAMPO(QString, Zona)
    VELKOR_CAMPO(QString, Secao)
    VELKOR_CAMPO(EnJustificativaFaltaDocumento::Valores, JustificativaFaltaDocumento)  // stored as its code
    VELKOR_CAMPO(EnTipoBooleano::Valores, UtilizaTransporte)
    VELKOR_CAMPO(EnLocalizacao::Valores, ZonaResidencia)  // stored as its text
    VELKOR_CAMPO(EnLocalizacaoDiferenciada::Valores, LocalizacaoDiferenciada)  // stored as its code
    VELKOR_CAMPO(EnTipoTransporte::Valores, TransportePublico)  // stored as its text
    VELKOR_CAMPO(EnTransporteMunicipal::Valores, TransporteMunicipal)  // stored as its text
    VELKOR_CAMPO(QString, NomeTransportador)
    VELKOR_CAMPO(QString, LocalidadeTransporte)
    VELKOR_CAMPO(QString, Rota)
    VELKOR_CAMPO(int, ProtocoloPreMatWeb)  // protocol of a web pre-enrolment
    VELKOR_CAMPO(QString, AnoAnterior)     // what the student attended the year before
    // Enrolled in a regular, complementary or AEE class; pre-enrolled or
    // re-enrolled (computed by PROCRECUPERARALUNO).
    VELKOR_CAMPO(EnTipoBooleano::Valores, Matriculado)
    VELKOR_CAMPO(EnTipoBooleano::Valores, MatriculadoComp)
    VELKOR_CAMPO(EnTipoBooleano::Valores, MatriculadoAEE)
    VELKOR_CAMPO(EnTipoBooleano::Valores, PreMatriculado)
public:
    TAlunoPreMatricula* PreMatricula() const { return m_preMatricula.get(); }

private:
    std::unique_ptr<TAlunoPreMatricula> m_preMatricula;
    VELKOR_CAMPO(EnSituacaoAluno::Valores, Situacao)  // stored as its text
    VELKOR_CAMPO(int, TotalFalta)
    VELKOR_CAMPO(int, TotalCargaHoraria)
    VELKOR_CAMPO(EnResultado::Valores, ResultadoFinal)  // stored as its text
    VELKOR_CAMPO(bool, IsentoReprovacaoFrequencia)
    VELKOR_CAMPO(bool, IsentoReprovacaoNota)
    VELKOR_CAMPO(EnEscolarizacaoOutroEspaco::Valores, EscolarizacaoOutroEspaco)  // preset 1
    VELKOR_CAMPO(bool, PossuiDeficiencia)
    VELKOR_CAMPO(QString, NumeroBolsaFamilia)
    VELKOR_CAMPO(QString, NumeroSUS)
    VELKOR_CAMPO(QString, Login)
    VELKOR_CAMPO(QString, Senha)  // the MD5 digest only, never the clear credential
    VELKOR_CAMPO(bool, HistoricoEntregue)         // school record delivered
    VELKOR_CAMPO(bool, DocsComprobatoriosGuarda)  // custody documents delivered
    VELKOR_CAMPO(QString, GuardaAluno)            // who has custody
    VELKOR_CAMPO(bool, PaisDivorciados)
    VELKOR_CAMPO(bool, LaudoNEE)  // medical report of special needs on file
    VELKOR_CAMPO(bool, IsentoCodigoInep)
    VELKOR_CAMPO(QString, Observacao)
    // A new web credential in clear, held in memory only until the save
    // turns it into Senha.
    VELKOR_CAMPO(QString, NovaSenha)
public:
    TAluno();
    ~TAluno() override;

    TAlunoTurma* AlunoTurma() const { return m_alunoTurma.get(); }
    TListaAlunosTurmas* AlunosTurmas() const { return m_alunosTurmas.get(); }
    TListaAlunosTurmasComp* AlunosTurmasComp() const { return m_alunosTurmasComp.get(); }
    TListaAlunosTurmasAEE* AlunosTurmasAEE() const { return m_alunosTurmasAEE.get(); }
    TListaAlunoEscolasCenso* EscolasCenso() const { return m_escolasCenso.get(); }
    // Rows of TABTIPOSTRANSPORTES (codes EnTransporte).
    TListaItens* Transportes() const { return m_transportes.get(); }
    // The EnAEE values.
    TListaItens* TiposAEE() const { return m_tiposAEE.get(); }
    // Rows of TABTIPONECESSIDADE marked for students (codes EnDeficiencia).
    TListaItens* Necessidades() const { return m_necessidades.get(); }
    // Rows of TABRECURSOS (codes EnRecurso).
    TListaItens* Recursos() const { return m_recursos.get(); }
    TListaOcorrencias* Ocorrencias() const { return m_ocorrencias.get(); }
    TListaMovimentacoesAluno* Movimentacoes() const { return m_movimentacoes.get(); }
    TListaAnexosAluno* Anexos() const { return m_anexos.get(); }
    TListaNotas* Notas() const { return m_notas.get(); }
    TListaSubNotas* SubNotas() const { return m_subNotas.get(); }
    TListaMedias* Medias() const { return m_medias.get(); }
    THistorico* Historico() const { return m_historico.get(); }
    // The transfer export puts the student's transfer record in place of the
    // one held, which is freed; null leaves an empty record.
    void SetHistorico(std::unique_ptr<THistorico> historico);

    // NomeAfetivo when it is not empty, otherwise Nome.
    QString NomeExibicao() const;
    // Login := the code in decimal padded with zeros to six digits.
    void GerarLogin();
    // NovaSenha := a new random credential; Senha := its digest.
    void GerarSenha();
    // Some checked item of Necessidades is a deficiency or disorder (any code
    // but 10, high abilities).
    bool PossuiDeficienciaOuTranstorno() const;

private:
    std::unique_ptr<TAlunoTurma> m_alunoTurma;
    std::unique_ptr<TListaAlunosTurmas> m_alunosTurmas;
    std::unique_ptr<TListaAlunosTurmasComp> m_alunosTurmasComp;
    std::unique_ptr<TListaAlunosTurmasAEE> m_alunosTurmasAEE;
    std::unique_ptr<TListaAlunoEscolasCenso> m_escolasCenso;
    std::unique_ptr<TListaItens> m_transportes;
    std::unique_ptr<TListaItens> m_tiposAEE;
    std::unique_ptr<TListaItens> m_necessidades;
    std::unique_ptr<TListaItens> m_recursos;
    std::unique_ptr<TListaOcorrencias> m_ocorrencias;
    std::unique_ptr<TListaMovimentacoesAluno> m_movimentacoes;
    std::unique_ptr<TListaAnexosAluno> m_anexos;
    std::unique_ptr<TListaNotas> m_notas;
    std::unique_ptr<TListaSubNotas> m_subNotas;
    std::unique_ptr<TListaMedias> m_medias;
    std::unique_ptr<THistorico> m_historico;
};
