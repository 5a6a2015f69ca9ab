#pragma once
// TUICadastroTurmasDe<Turma>: the shared class dialog bound to one kind of
// class (TTurmaAEE or TTurmaComplementar). The two kinds have the same lists
// and fields under the same names; what the logic does for each kind comes
// from a table of its operations, so each page is written once.
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "IntImpressaoAlunosTurma.h"
#include "UntLGTurmas.h"
#include "UntUICadastroTurmasExtras.h"

#include <type_traits>

template <class Turma>
struct TOperacoesTurma {
    void (TLGTurmas::*RecuperarAlunos)(Turma&, bool);
    bool (TLGTurmas::*CadastrarDisciplinaProfessor)(EnAcao::Valores, Turma&, TDisciplinaProfessor*);
    bool (TLGTurmas::*RemoverProfessorDisciplina)(Turma&, TDisciplinaProfessor&);
    bool (TLGTurmas::*CadastrarProfessor)(Turma&);
    bool (TLGTurmas::*ExcluirProfessor)(const TVinculoProfessorTurma&);
    void (TLGTurmas::*RecuperarPeriodos)(Turma*);
    bool (TLGTurmas::*CadastrarAulasDadas)(TSerie*, Turma&, TListaPeriodosLetivos*, TDisciplina*);
    bool (TLGTurmas::*PersistirAulasDadas)(const Turma&);
    bool (TLGTurmas::*PersistirVinculo)(const TDisciplinaProfessor&);
    bool (TLGTurmas::*RestaurarAulas)(TSerie*, Turma&);
    void (TLGTurmas::*RecuperarDisciplinas)(Turma&);
    bool (TLGTurmas::*PersistirVinculos)(Turma&);
    void (TLGTurmas::*RecuperarVinculos)(Turma&);
    void (TLGTurmas::*RecuperarAulas)(Turma&);
    const char* TipoLog;
};

template <class Turma>
class TUICadastroTurmasDe : public TUICadastroTurmasExtras {
public:
    Turma& Classe() const { return m_turma; }

protected:
    TUICadastroTurmasDe(TLGTurmas& logica, Turma& turma, EnAcao::Valores acao, const TOperacoesTurma<Turma>& operacoes,
                        const QString& titulo, int filtroSeries, QWidget* pai)
        : TUICadastroTurmasExtras(logica, acao, titulo, filtroSeries, pai), m_turma(turma), m_op(operacoes)
    {
    }

    static constexpr bool kAEE = std::is_same_v<Turma, TTurmaAEE>;

    TDados LerDados() const override
    {
        TDados d;
        d.CodigoEscola = m_turma.CodigoEscola();
        d.CodigoSerie = m_turma.CodigoSerie();
        d.NomeEscola = m_turma.NomeEscola();
        d.Nome = m_turma.Nome();
        if constexpr (kAEE)
            d.Turno = m_turma.Turno() ? EnTurno::ToStr(m_turma.Turno()) : QString();
        else
            d.Turno = m_turma.Turno();
        d.Vagas = m_turma.Vagas();
        d.Mediacao = m_turma.TipoMediacao();
        d.Local = m_turma.LocalDiferenciado();
        d.Horas[0] = m_turma.HoraInicial();
        d.Horas[1] = m_turma.MinutoInicial();
        d.Horas[2] = m_turma.HoraFinal();
        d.Horas[3] = m_turma.MinutoFinal();
        const bool dias[] = {m_turma.EstudaSegunda(), m_turma.EstudaTerca(), m_turma.EstudaQuarta(),
                             m_turma.EstudaQuinta(),  m_turma.EstudaSexta(), m_turma.EstudaSabado(),
                             m_turma.EstudaDomingo()};
        std::copy(std::begin(dias), std::end(dias), d.Dias);
        d.Observacao = m_turma.Observacao();
        d.CargaHoraria = m_turma.CargaHoraria();
        return d;
    }

    void GravarDados(const TDados& d) override
    {
        m_turma.SetCodigoEscola(d.CodigoEscola);
        m_turma.SetCodigoSerie(d.CodigoSerie);
        m_turma.SetTipoMediacao(d.Mediacao);
        m_turma.SetNome(d.Nome);
        if constexpr (kAEE)
            m_turma.SetTurno(EnTurno::StrToTurno(d.Turno));
        else
            m_turma.SetTurno(d.Turno);
        m_turma.SetVagas(d.Vagas);
        m_turma.SetCargaHoraria(d.CargaHoraria);
        m_turma.SetHoraInicial(d.Horas[0]);
        m_turma.SetMinutoInicial(d.Horas[1]);
        m_turma.SetHoraFinal(d.Horas[2]);
        m_turma.SetMinutoFinal(d.Horas[3]);
        m_turma.SetEstudaSegunda(d.Dias[0]);
        m_turma.SetEstudaTerca(d.Dias[1]);
        m_turma.SetEstudaQuarta(d.Dias[2]);
        m_turma.SetEstudaQuinta(d.Dias[3]);
        m_turma.SetEstudaSexta(d.Dias[4]);
        m_turma.SetEstudaSabado(d.Dias[5]);
        m_turma.SetEstudaDomingo(d.Dias[6]);
        m_turma.SetLocalDiferenciado(d.Local);
        m_turma.SetObservacao(d.Observacao);
    }

    int CodigoTurma() const override { return m_turma.Codigo(); }
    TListaDisciplinasProfessores& Vinculos() const override { return *m_turma.DisciplinasProfessores(); }
    TListaVinculosProfessorTurma& Profissionais() const override { return *m_turma.Professores(); }
    TListaDisciplina& Disciplinas() const override { return *m_turma.Disciplinas(); }
    TListaAulasDadas& Aulas() const override { return *m_turma.AulasDadas(); }
    TListaPeriodosLetivos& PeriodosTurma() const override { return *m_turma.PeriodosLetivos(); }

    QList<TAlunoLinha> Alunos() const override
    {
        QList<TAlunoLinha> linhas;
        for (const auto* a : *m_turma.Alunos())
            linhas.append({a->CodigoAluno(), a->NomeAluno(), a->DataNascimento(), a->DataMatricula(), a->Movimento()});
        return linhas;
    }

    bool MoverAluno(qint64 codigo, int direcao) override
    {
        auto* alunos = m_turma.Alunos();
        auto* aluno = alunos->PorCodigoAluno(codigo);
        if constexpr (kAEE) {
            // The row changes place with its neighbour; the numbers follow the rows.
            const int origem = alunos->IndiceDe(aluno);
            const int destino = origem + (direcao <= 0 ? -1 : 1);
            if (origem < 0 || destino < 0 || destino >= alunos->Quantidade())
                return false;
            alunos->Trocar(origem, destino);
            NumerarAlunos();
            return true;
        } else {
            // Entries marked for exclusion are passed over and take no number.
            return alunos->Mover(aluno, direcao);
        }
    }

    void OrdenarAlunosPorNome() override { (Logica().*m_op.RecuperarAlunos)(m_turma, true); }

    void NumerarAlunos() override
    {
        if constexpr (kAEE) {
            for (int i = 0; i < m_turma.Alunos()->Quantidade(); ++i) {
                TAlunoTurmaAEE* aluno = m_turma.Alunos()->Item(i);
                if (aluno->Ordem() != i + 1) {
                    aluno->SetOrdem(i + 1);
                    aluno->SetAcao(EnAcoes{EnAcao::Alteracao});
                }
            }
        } else {
            m_turma.Alunos()->Renumerar();
        }
    }

    bool AbrirVinculo(EnAcao::Valores acao, TDisciplinaProfessor* vinculo) override
    {
        return (Logica().*m_op.CadastrarDisciplinaProfessor)(acao, m_turma, vinculo);
    }
    bool RemoverProfessor(TDisciplinaProfessor& vinculo) override
    {
        return (Logica().*m_op.RemoverProfessorDisciplina)(m_turma, vinculo);
    }
    bool AbrirProfissional() override { return (Logica().*m_op.CadastrarProfessor)(m_turma); }
    bool ExcluirProfissional(const TVinculoProfessorTurma& vinculo) override
    {
        return (Logica().*m_op.ExcluirProfessor)(vinculo);
    }
    void CopiarPeriodos() override { (Logica().*m_op.RecuperarPeriodos)(&m_turma); }
    bool AbrirAulas(TDisciplina* disciplina) override
    {
        return (Logica().*m_op.CadastrarAulasDadas)(Serie(), m_turma, PeriodosNormais(), disciplina);
    }
    bool SalvarAulas() override { return (Logica().*m_op.PersistirAulasDadas)(m_turma); }
    bool SalvarVinculo(const TDisciplinaProfessor& vinculo) override
    {
        return (Logica().*m_op.PersistirVinculo)(vinculo);
    }
    bool AbrirRestauracao() override { return (Logica().*m_op.RestaurarAulas)(Serie(), m_turma); }
    void RecarregarDisciplinas() override { (Logica().*m_op.RecuperarDisciplinas)(m_turma); }
    bool SalvarVinculos() override { return (Logica().*m_op.PersistirVinculos)(m_turma); }
    void RecarregarVinculos() override { (Logica().*m_op.RecuperarVinculos)(m_turma); }
    void RecarregarAulas() override { (Logica().*m_op.RecuperarAulas)(m_turma); }
    QString TipoTurmaLog() const override { return QString::fromUtf8(m_op.TipoLog); }
    void ImprimirAlunos() override
    {
        if constexpr (kAEE)
            ImpressaoAlunosTurma::ImprimirTurmaAEE(m_turma);
        else
            ImpressaoAlunosTurma::ImprimirTurmaComplementar(m_turma);
    }

private:
    Turma& m_turma;
    TOperacoesTurma<Turma> m_op;
};
