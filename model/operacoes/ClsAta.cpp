/*
 * Builds a minutes record with all its owned parts in place and copies one record into another.
 * The constructor creates the signers, lists and calendar, and only the calendar can be replaced
 * later, through its setter. Atribuir fills the existing parts instead of exchanging them, so the
 * two records share none of these objects.
 */
#include "ClsAta.h"

TAta::TAta()
    : m_responsavelAta(std::make_unique<TResponsavelDocumento>())
    , m_responsavelEscola(std::make_unique<TResponsavelDocumento>())
    , m_segundoResponsavelAta(std::make_unique<TResponsavelDocumento>())
    , m_disciplinas(std::make_unique<TListaDisciplinaAta>())
    , m_alunos(std::make_unique<TListaAlunoAta>())
    , m_calendario(std::make_unique<TCalendario>())
{
}

TAta::~TAta() = default;

// Takes ownership and frees the previous calendar, so pointers obtained earlier from Calendario()
// become invalid. The empty replacement for null matters because AnoLetivo, DiasLetivos and the
// other calendar getters dereference m_calendario without a test.
void TAta::SetCalendario(std::unique_ptr<TCalendario> calendario)
{
    m_calendario = calendario ? std::move(calendario) : std::make_unique<TCalendario>();
}

void TAta::Atribuir(const TAta* outro)
{
    // Past this test the owned parts of both records can be dereferenced unchecked, since neither
    // the constructor nor SetCalendario leaves one null.
    if (!outro || outro == this)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoTurma = outro->m_CodigoTurma;
    m_CodigoEscola = outro->m_CodigoEscola;
    m_CodigoCurso = outro->m_CodigoCurso;
    m_CodigoSerie = outro->m_CodigoSerie;
    m_CodigoCalendario = outro->m_CodigoCalendario;
    m_tipo = outro->m_tipo;
    m_NomeEscola = outro->m_NomeEscola;
    m_NomeCurso = outro->m_NomeCurso;
    m_NomeSerie = outro->m_NomeSerie;
    m_NomeTurma = outro->m_NomeTurma;
    m_OrdemSerie = outro->m_OrdemSerie;
    m_Modulo = outro->m_Modulo;
    m_EntidadeMantenedora = outro->m_EntidadeMantenedora;
    m_AtoAprovacaoEscola = outro->m_AtoAprovacaoEscola;
    m_DataAprovacaoEscola = outro->m_DataAprovacaoEscola;
    m_Situacao = outro->m_Situacao;
    m_CodigoTurmaInep = outro->m_CodigoTurmaInep;
    m_TotalCargaHoraria = outro->m_TotalCargaHoraria;
    m_Turno = outro->m_Turno;
    m_responsavelAta->Atribuir(outro->m_responsavelAta.get());
    m_responsavelEscola->Atribuir(outro->m_responsavelEscola.get());
    m_segundoResponsavelAta->Atribuir(outro->m_segundoResponsavelAta.get());
    m_Observacao = outro->m_Observacao;
    m_ObservacaoNoa = outro->m_ObservacaoNoa;
    m_disciplinas->Copiar(outro->m_disciplinas.get());
    m_alunos->Copiar(outro->m_alunos.get());
    // Unlike SetCalendario, this keeps the calendar object and changes its contents, so pointers
    // to it stay valid.
    m_calendario->Atribuir(outro->m_calendario.get());
    m_CodigoTurmaCenso = outro->m_CodigoTurmaCenso;
    m_TipoMulti = outro->m_TipoMulti;
    m_CodigoSerieEtapa = outro->m_CodigoSerieEtapa;
    m_CodigoTurmaMulti = outro->m_CodigoTurmaMulti;
}
