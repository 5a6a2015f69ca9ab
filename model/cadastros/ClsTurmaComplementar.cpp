/*
 * Keeps the activity list in step with the class's code and school, while the other lists are
 * allocated in the constructor. The activity list is built late from the current code and school,
 * and the setters push later changes into it. Names and notes are cleaned as they are set, so the
 * getters return the stored text unchanged.
 */
#include "ClsTurmaComplementar.h"

#include "UntLGControlUtils.h"

TTurmaComplementar::TTurmaComplementar()
    : m_LocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado),
      m_alunos(std::make_unique<TListaAlunosTurmasComp>()),
      m_professores(std::make_unique<TListaVinculosProfessorTurma>()),
      m_disciplinas(std::make_unique<TListaDisciplina>()),
      m_disciplinasProfessores(std::make_unique<TListaDisciplinasProfessores>()),
      m_periodosLetivos(std::make_unique<TListaPeriodosLetivos>()),
      m_aulasDadas(std::make_unique<TListaAulasDadas>())
{
}

TTurmaComplementar::~TTurmaComplementar() = default;

void TTurmaComplementar::SetObservacao(const QString& texto) { m_Observacao = ControlUtils::RemoverApostrofos(texto); }

void TTurmaComplementar::SetNome(const QString& texto)
{
    // Apostrophes go first, so blanks left side by side by a removed one are collapsed too.
    m_Nome = ControlUtils::CompactarEspacos(ControlUtils::RemoverApostrofos(texto));
}

void TTurmaComplementar::SetCodigoEscola(int codigo)
{
    m_CodigoEscola = codigo;
    if (m_atividades)
        m_atividades->SetCodigoEscola(codigo);
}

void TTurmaComplementar::SetCodigo(int codigo)
{
    // Stored before the call below because Atividades() may build the list from Codigo().
    // Afterwards PossuiAtividades() is true, even for code 0.
    m_Codigo = codigo;
    Atividades()->SetCodigoTurma(codigo);
}

TListaAtividadesTurmaComplementar* TTurmaComplementar::Atividades()
{
    if (!m_atividades)
        m_atividades = std::make_unique<TListaAtividadesTurmaComplementar>(TCodigoTurma(Codigo()),
                                                                          TCodigoEscola(CodigoEscola()));
    return m_atividades.get();
}

void TTurmaComplementar::SetDisciplinas(std::unique_ptr<TListaDisciplina> lista)
{
    m_disciplinas = lista ? std::move(lista) : std::make_unique<TListaDisciplina>();
}

void TTurmaComplementar::SetPeriodosLetivos(std::unique_ptr<TListaPeriodosLetivos> lista)
{
    m_periodosLetivos = lista ? std::move(lista) : std::make_unique<TListaPeriodosLetivos>();
}
