#include "UntPassosResultadoFinal.h"

#include "ClsAluno.h"
#include "ClsAlunoAta.h"
#include "ClsCalendario.h"
#include "ClsMensagem.h"
#include "ClsMovimentacaoAluno.h"
#include "ClsTransacaoLogica.h"
#include "UntExcecoes.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAtas.h"
#include "UntLGControlUtils.h"
#include "UntLGCursos.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeries.h"
#include "UntRelogio.h"
#include "UntVelkorLog.h"

#include <map>

namespace PassosResultado {
namespace {
struct TCache {
    std::map<int, std::shared_ptr<const TCurso>> Cursos;
    std::map<int, std::shared_ptr<const TSerie>> Series;
    TLGNotasAlunos Notas;
    // The class whose year settings and disciplines the grade logic holds.
    std::unique_ptr<TLGNotasAlunos::TTurmaFixa> Turma;
    int CodigoTurma = 0;
};
TCache* g_cache = nullptr;

std::shared_ptr<const TCurso> LerCurso(int codigo)
{
    if (codigo <= 0)
        return std::make_shared<const TCurso>();
    if (g_cache && g_cache->Cursos.count(codigo))
        return g_cache->Cursos[codigo];
    TUsoLogica<TLGCursos> cursos;
    // The course without its series: its wordings, records flag and calendar are what is read.
    std::shared_ptr<const TCurso> curso = cursos->RecuperarCurso(codigo, true);
    if (g_cache)
        g_cache->Cursos[codigo] = curso;
    return curso;
}

std::shared_ptr<const TSerie> LerSerie(int codigo)
{
    if (g_cache && g_cache->Series.count(codigo))
        return g_cache->Series[codigo];
    TUsoLogica<TLGSeries> series;
    std::shared_ptr<const TSerie> serie = codigo > 0 ? series->RecuperarSerie(codigo) : nullptr;
    if (!serie)
        serie = std::make_shared<const TSerie>();
    if (g_cache)
        g_cache->Series[codigo] = serie;
    return serie;
}
} // namespace

TCacheContexto::TCacheContexto()
{
    if (!g_cache)
        g_cache = new TCache;
    else
        throw Excecao(QStringLiteral("Já existe um cache de geração de resultados ativo."));
}

TCacheContexto::~TCacheContexto()
{
    delete g_cache;
    g_cache = nullptr;
}

TContexto::TContexto(TAluno& aluno)
    : Aluno(aluno), Vinculo(*aluno.AlunoTurma()), Curso(LerCurso(Vinculo.CodigoCurso())),
      Serie(LerSerie(Vinculo.CodigoSerie()))
{
}

QString TContexto::DescricaoResultado(EnResultado::Valores resultado) const
{
    const QString descricao =
        Curso->ListaResultadosCurso() ? Curso->ListaResultadosCurso()->DescricaoResultado(resultado) : QString();
    return descricao.isEmpty() ? EnResultado::ToStr(resultado) : descricao;
}

QString TContexto::MovimentoCapitalizado()
{
    return ControlUtils::CapitalizarTitulo(Alunos->DescricaoMovimento(Vinculo));
}

void TContexto::TrocarVinculo(int codigoTurma)
{
    Alunos->RecuperarAlunoTurma(Aluno, codigoTurma);
    Curso = LerCurso(Vinculo.CodigoCurso());
    Serie = LerSerie(Vinculo.CodigoSerie());
}

bool EmSavepoint(const QString& nome, const std::function<bool()>& passos)
{
    TTransacaoLogica transacao(nome);
    if (!passos())
        return false; // the scope's end undoes what the steps wrote
    transacao.Confirmar();
    return true;
}

bool GravarVinculo(TContexto& contexto, EnMovimentacaoAluno::Valores movimento, TData data, const QString& operacao)
{
    TAlunoTurma& vinculo = contexto.Vinculo;
    vinculo.SetCodigoAlunoTurma(0);
    vinculo.SetCodigoAluno(contexto.Aluno.CodigoAluno());
    vinculo.SetMovimento(movimento);
    vinculo.SetDataMovimento(data);
    if (contexto.Alunos->PersistirAlunoTurma(vinculo))
        return true;
    TMensagem::FalhaAoSalvar(operacao);
    return false;
}

bool GravarLinhaAta(TContexto& contexto, const TLinhaAta& dados)
{
    TUsoLogica<TLGAtas> atas;
    const int turma = contexto.Vinculo.CodigoTurma();
    int ata = atas->RecuperarCodigoAtaTurma(turma);
    if (ata <= 0)
        ata = atas->CriarAtaPorTurma(turma);
    if (ata <= 0)
        return false;
    TAlunoAta linha;
    linha.SetCodigo(atas->RecuperarCodigoAlunoAta(contexto.Aluno.CodigoAluno(), ata));
    linha.SetCodigoAluno(contexto.Aluno.CodigoAluno());
    linha.SetCodigoAta(ata);
    linha.SetNomeAluno(contexto.Aluno.NomeExibicao());
    linha.SetTotalFalta(QString::number(contexto.Aluno.TotalFalta()));
    linha.SetDescricaoResultado(contexto.DescricaoResultado(dados.Resultado));
    linha.SetResultadoFinal(dados.Resultado);
    linha.SetDataSaida(dados.DataSaida);
    linha.SetEscolaOrigem(dados.EscolaOrigem);
    linha.SetEscolaDestino(dados.EscolaDestino);
    linha.SetSerieAvanco(dados.SerieAvanco);
    linha.SetRecebidoTransferencia(contexto.Vinculo.RecebidoTransferencia());
    linha.SetAcoes(EnAcoes{EnAcao::Inclusao});
    return atas->PersistirAlunoAta(linha);
}

bool PermanenciaIniciada(const TContexto& contexto, TData data)
{
    if (!data.Definida())
        return true;
    const TAlunoTurma& v = contexto.Vinculo;
    if (v.DataMatricula().Definida() && data < v.DataMatricula())
        return false;
    // The class's school year is its course's calendar.
    const TCalendario* ano = contexto.Curso->Calendario();
    return !(ano && ano->Inicio().Definida() && data < ano->Inicio());
}

namespace {
bool EhMatricula(EnMovimentacaoAluno::Valores movimento)
{
    return movimento == EnMovimentacaoAluno::MovimentoMatriculado ||
           movimento == EnMovimentacaoAluno::MovimentoRematriculado;
}
} // namespace

bool DesfazerPermanenciaNaoIniciada(TContexto& contexto)
{
    const TAlunoTurma& v = contexto.Vinculo;
    const qint64 codigoAluno = contexto.Aluno.CodigoAluno();
    const int turma = v.CodigoTurma();
    // The student's rows, newest first. The stay is the class's rows down to
    // the enrolment that opened it; the newest row left is where he was.
    TAluno vinculos;
    vinculos.SetCodigoAluno(codigoAluno);
    contexto.Alunos->ListarTurmasRegularesAluno(vinculos);
    const TListaAlunosTurmas& lista = *vinculos.AlunosTurmas();
    int abertura = -1;
    for (int i = 0; i < lista.Quantidade() && abertura < 0; ++i)
        if (lista.Item(i)->CodigoTurma() == turma && EhMatricula(lista.Item(i)->Movimento()))
            abertura = i;
    int turmaAnterior = 0;
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const TAlunoTurma& linha = *lista.Item(i);
        if (linha.CodigoTurma() == turma && (i <= abertura || linha.CodigoAlunoTurma() == v.CodigoAlunoTurma())) {
            if (!contexto.Alunos->ExcluirAlunoTurma(linha.CodigoAlunoTurma(), turma)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("desfazer a matrícula do aluno na turma"));
                return false;
            }
        } else if (turmaAnterior == 0) {
            turmaAnterior = linha.CodigoTurma();
        }
    }
    TUsoLogica<TLGAtas> atas;
    const int ata = atas->RecuperarCodigoAtaTurma(turma);
    const int linhaAta = ata > 0 ? atas->RecuperarCodigoAlunoAta(codigoAluno, ata) : 0;
    if (linhaAta > 0 && !atas->ExcluirAlunoAta(linhaAta))
        return false;
    if (contexto.Curso->GeraHistoricos()) {
        const QString ano = contexto.Curso->Calendario() ? contexto.Curso->Calendario()->AnoLetivo() : QString();
        TGeradorHistoricos historicos;
        if (!historicos.ExcluirSerieHistoricoCursando(codigoAluno, v.CodigoCurso(), ano, v.CodigoSerie())) {
            TMensagem::FalhaAoSalvar(QStringLiteral("excluir a série do histórico ou o próprio histórico do aluno"));
            return false;
        }
    }
    const TMovimento cancelado = TMovimento::Regular(
        v.CodigoEscola(), turma, EnMovimentacaoAluno::MovimentoCancelado, TData::DeQDate(Relogio::Hoje()),
        QStringLiteral("Cancelamento do movimento %1 na escola %2, no curso %3, na série %4, na turma %5.")
            .arg(EnMovimentacaoAluno::ToStr(v.Movimento()), v.NomeEscola(), v.NomeCurso(), v.NomeSerie(),
                 v.NomeTurma()));
    if (!GravarMovimentacao(*contexto.Alunos, codigoAluno, cancelado))
        return false;
    if (turmaAnterior > 0)
        contexto.TrocarVinculo(turmaAnterior);
    return true;
}

bool DeixarSemTurma(TContexto& contexto, EnResultado::Valores resultado)
{
    TAluno& aluno = contexto.Aluno;
    if (contexto.Alunos->DesvincularAluno(aluno)) {
        aluno.SetResultadoFinal(resultado);
        if (contexto.Alunos->PersistirMatricula(aluno))
            return true;
    }
    TMensagem::FalhaAoSalvar(QStringLiteral("alterar a matrícula do aluno"));
    return false;
}

bool Recalcular(TAluno& aluno, int codigoTurma, EnResultado::Valores resultado, const TSerie& serie)
{
    if (g_cache) {
        if (g_cache->CodigoTurma != codigoTurma) {
            g_cache->Turma.reset();
            g_cache->Turma = std::make_unique<TLGNotasAlunos::TTurmaFixa>(g_cache->Notas, codigoTurma);
            g_cache->CodigoTurma = codigoTurma;
        }
        return g_cache->Notas.RecalcularResultadosAluno(aluno, codigoTurma, resultado, serie);
    }
    TLGNotasAlunos notas;
    notas.RecuperarPeriodoAnoTurma(codigoTurma);
    return notas.RecalcularResultadosAluno(aluno, codigoTurma, resultado, serie);
}

bool GravarMovimentacao(TLGAlunos& alunos, qint64 codigoAluno, const TMovimento& dados, const QString& operacao)
{
    TMovimentacaoAluno movimentacao;
    movimentacao.SetCodigoAluno(codigoAluno);
    movimentacao.SetCodigoEscola(dados.CodigoEscola);
    movimentacao.SetCodigoTurmaRegular(dados.CodigoTurmaRegular);
    movimentacao.SetCodigoTurmaComplementar(dados.CodigoTurmaComplementar);
    movimentacao.SetCodigoTurmaAEE(dados.CodigoTurmaAEE);
    movimentacao.SetMovimento(dados.Movimento);
    movimentacao.SetData(dados.Data);
    movimentacao.SetDescricao(dados.Descricao);
    if (alunos.PersistirMovimentacao(&movimentacao))
        return true;
    TMensagem::Aviso(QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a Movimentação.")
                         .arg(operacao));
    return false;
}

void RegistrarAlteracaoMatricula(qint64 codigoAluno)
{
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DA MATRÍCULA NO ALUNO N° %1").arg(codigoAluno));
}
} // namespace PassosResultado
