/*
 * Builds a student with its owned parts in place, and derives the display name, the web login and
 * credential, and the special-needs answer from the fields and lists held.
 */
#include "ClsAluno.h"

#include "ClsCredenciais.h"
#include "ClsHistorico.h"
#include "EnumDeficiencia.h"
#include "UntLGControlUtils.h"

// Each owned part is created here, so the getters give an object even before anything is loaded.
TAluno::TAluno()
    : m_cartorio(std::make_unique<TCartorio>()),
      m_preMatricula(std::make_unique<TAlunoPreMatricula>()),
      m_EscolarizacaoOutroEspaco(EnEscolarizacaoOutroEspaco::NaoRecebe),
      m_alunoTurma(std::make_unique<TAlunoTurma>()),
      m_alunosTurmas(std::make_unique<TListaAlunosTurmas>()),
      m_alunosTurmasComp(std::make_unique<TListaAlunosTurmasComp>()),
      m_alunosTurmasAEE(std::make_unique<TListaAlunosTurmasAEE>()),
      m_escolasCenso(std::make_unique<TListaAlunoEscolasCenso>()),
      m_transportes(std::make_unique<TListaItens>()),
      m_tiposAEE(std::make_unique<TListaItens>()),
      m_necessidades(std::make_unique<TListaItens>()),
      m_recursos(std::make_unique<TListaItens>()),
      m_ocorrencias(std::make_unique<TListaOcorrencias>()),
      m_movimentacoes(std::make_unique<TListaMovimentacoesAluno>()),
      m_anexos(std::make_unique<TListaAnexosAluno>()),
      m_notas(std::make_unique<TListaNotas>()),
      m_subNotas(std::make_unique<TListaSubNotas>()),
      m_medias(std::make_unique<TListaMedias>()),
      m_historico(std::make_unique<THistorico>())
{
}

// Defined here because the header only forward-declares THistorico, and unique_ptr needs the full
// type to delete it.
TAluno::~TAluno() = default;

void TAluno::SetHistorico(std::unique_ptr<THistorico> historico)
{
    // Pointers obtained earlier from Historico() dangle after this.
    m_historico = historico ? std::move(historico) : std::make_unique<THistorico>();
}

QString TAluno::NomeExibicao() const { return NomeAfetivo().isEmpty() ? Nome() : NomeAfetivo(); }

// Needs the code set first: 123 gives "000123", but an unsaved student's 0 gives "000000".
void TAluno::GerarLogin() { SetLogin(MorUtils::IntParaStrZeros(CodigoAluno(), 6)); }

void TAluno::GerarSenha()
{
    // Must come first, as the digest is taken from NovaSenha.
    SetNovaSenha(Credenciais::GerarSenhaAleatoria());
    SetSenha(ControlUtils::MD5Hex(NovaSenha()));
}

bool TAluno::PossuiDeficienciaOuTranstorno() const
{
    return m_necessidades->Existe(
        [](const TItem* i) { return i->Marcado() && i->Codigo() != EnDeficiencia::AltasHabilidades; });
}
