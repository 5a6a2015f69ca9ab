#include "UntGeradorHistoricos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "ClsMensagem.h"
#include "UntDadosAlunosHistorico.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"
#include "NxqMorUtils.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGHistoricos.h"
#include "UntLGSeries.h"
#include "UntLGSeriesHistorico.h"
#include "UntTextosHistorico.h"
#include "UntVelkorLog.h"

using namespace TextosHistorico;

namespace {
IDadosAlunosHistorico* Padrao()
{
    static TDadosAlunosBanco dados;
    return &dados;
}
IDadosAlunosHistorico* g_dados = Padrao();

const auto kHistorico = EnTipoHistorico::TipoDocHistorico;
const auto kTransferencia = EnTipoHistorico::TipoDocTransferencia;

void Falha(const QString& operacao)
{
    TMensagem::FalhaAoSalvar(operacao);
}

// The name, school and class data an entry of the year carries.
void PreencherSerie(TSerieHistorico& entrada, const TSerie& serie, const TEscola* escola, const TTurmaRegular* turma,
                    const QString& ano)
{
    entrada.SetCodigoOrdem(serie.CodigoOrdem());
    entrada.SetCodigoSerieMatricula(serie.CodigoSerie());
    entrada.SetAno(ano);
    entrada.SetDataTerminoAno(QString());
    entrada.SetModulo(TiposEnumerados::ModuloToStr(serie.Modulo()));
    entrada.SetSerieAprovada(false);
    entrada.SetNomeSerie(serie.Nome());
    if (turma) {
        entrada.SetNomeTurma(turma->Nome());
        entrada.SetTurno(EnTurno::ToStr(turma->Turno()));
    }
    if (escola) {
        entrada.SetNomeEscola(escola->Nome());
        entrada.SetCidadeEscola(escola->Municipio());
        entrada.SetEstadoEscola(escola->UF());
        entrada.SetDiretor(escola->ResponsavelI());
        entrada.SetAutorizacaoDiretor(escola->AutorizacaoI());
    }
    entrada.SetImprimeSerie(true);
}

// The course's names and acts as the record prints them.
void PreencherCurso(THistorico& historico, const TCurso& curso)
{
    historico.SetCodigoCurso(curso.Codigo());
    historico.SetNomeCurso(curso.Nome());
    historico.SetFundamentacaoLegalCurso(curso.FundamentacaoLegal());
    historico.SetAtoCriacaoCurso(curso.AtoCriacao());
    historico.SetDataCriacaoCurso(curso.DataCriacao());
    historico.SetAtoAprovacaoCurso(curso.AtoAprovacao());
    historico.SetDataAprovacaoCurso(curso.DataAprovacao());
    historico.SetQuantidadeSeries(curso.QuantidadeSeriesReal());
}

std::unique_ptr<TDisciplinaHistorico> NovaLinha(const TDisciplina& disciplina, const TCurso& curso,
                                                const QString& resultado)
{
    auto linha = std::make_unique<TDisciplinaHistorico>();
    linha->SetNomeDisciplinaHistorico(disciplina.Nome());
    linha->SetResultadoFinal(resultado);
    if (const TAreaDisciplinar* area = curso.AreaDisciplinarPorCodigo(disciplina.CodigoAreaDisciplina())) {
        linha->SetNomeAreaConhecimento(area->NomeAreaConhecimento());
        linha->SetNomeItemAreaConhecimento(area->NomeItemAreaConhecimento());
    }
    linha->SetAcoes(EnAcoes{EnAcao::Inclusao});
    return linha;
}

TLGHistoricos& Historicos()
{
    return *TLGHistoricos::Instancia();
}
}  // namespace

TGeradorHistoricos::TGeradorHistoricos()
{
    m_historicos.Criar();
}

TGeradorHistoricos::~TGeradorHistoricos() = default;

void TGeradorHistoricos::SetDados(IDadosAlunosHistorico* dados)
{
    g_dados = dados ? dados : Padrao();
}

void TGeradorHistoricos::CarregarPeriodoAnoCurso(int codigoCurso)
{
    if (TLGCalendarios* calendarios = TLGCalendarios::Instancia())
        calendarios->RecuperarPeriodoAnoCurso(codigoCurso, m_periodoAno);
}

int TGeradorHistoricos::Decimais() const
{
    bool numero = false;
    const int decimais = m_periodoAno.CasasDecimaisNota().toInt(&numero);
    return numero ? decimais : -1;
}

std::unique_ptr<TTurmaRegular> TGeradorHistoricos::RecuperarTurmaRegular(int codigoTurma)
{
    TDataAccess dados;
    auto comando = dados.NovoSQL(QStringLiteral("SELECT T.CODIGOESCOLA, T.CODIGOSERIE, T.NOME, T.TURNO, S.CODIGOCURSO "
                                                "FROM TABTURMA T LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                                "WHERE T.CODIGOTURMA = :TURMA"));
    comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    comando->Executar();
    if (comando->Eof())
        return nullptr;
    auto turma = std::make_unique<TTurmaRegular>();
    turma->SetCodigo(codigoTurma);
    turma->SetCodigoEscola(comando->Valor(0).toInt());
    turma->SetCodigoSerie(comando->Valor(1).toInt());
    turma->SetNome(comando->Valor(2).toString());
    turma->SetTurno(EnTurno::StrToTurno(comando->Valor(3).toString()));
    turma->SetCodigoCurso(comando->Valor(4).toInt());
    comando->Fechar();
    if (TLGSeries* series = TLGSeries::Instancia()) {
        if (std::unique_ptr<TSerie> serie = series->RecuperarSerie(turma->CodigoSerie())) {
            auto disciplinas = std::make_unique<TListaDisciplina>();
            while (!serie->ListaDisciplinas()->Vazia())
                disciplinas->Adiciona(serie->ListaDisciplinas()->Extrair(0));
            auto periodos = std::make_unique<TListaPeriodosLetivos>();
            while (!serie->ListaPeriodosLetivos()->Vazia())
                periodos->Adiciona(serie->ListaPeriodosLetivos()->Extrair(0));
            turma->SetDisciplinas(std::move(disciplinas));
            turma->SetPeriodosLetivos(std::move(periodos));
        }
    }
    return turma;
}

bool TGeradorHistoricos::GerarSerieHistorico(int codigoEscola, qint64 codigoAluno, EnResultado::Valores resultado,
                                             const QString& contexto, const QString& nomeExibicao,
                                             const TSerie& serie, int ordemAnterior, int codigoTurma, int codigoCurso)
{
    try {
        CarregarPeriodoAnoCurso(codigoCurso);
        const std::unique_ptr<TCurso> curso = Historicos().RecuperarCurso(codigoCurso);
        if (!curso)
            throw Excecao(QStringLiteral("Curso não encontrado."));
        const int codigo = Historicos().RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, kHistorico);
        std::unique_ptr<THistorico> historico = Historicos().RecuperarHistorico(codigo, true);
        historico->SetCodigoHistorico(codigo);
        historico->SetCodigoEscola(codigoEscola);
        historico->SetCodigoAluno(codigoAluno);
        historico->SetTipo(kHistorico);
        historico->SetNomeAluno(nomeExibicao);
        PreencherCurso(*historico, *curso);
        historico->SetCriteriosAvaliacao(m_periodoAno.CriteriosAvaliacao());
        historico->SetExibirPrimeiraSerie(true);
        if (historico->Observacao().trimmed().isEmpty())
            historico->SetObservacao(m_periodoAno.ObservacaoHistorico());
        if (!Historicos().PersistirHistorico(EnAcao::Nenhuma, *historico)) {
            Falha(QStringLiteral("gerar o histórico do aluno ") + contexto);
            return false;
        }
        const std::unique_ptr<TEscola> escola = Historicos().RecuperarEscola(codigoEscola, false, false, false);
        const std::unique_ptr<TTurmaRegular> turma = RecuperarTurmaRegular(codigoTurma);
        if (!turma)
            throw Excecao(QStringLiteral("Turma não encontrada."));

        TSerieHistorico* entrada =
            historico->ListaSeriesHistorico()->PorSerieMatriculaEAno(serie.CodigoSerie(), m_periodoAno.AnoLetivo());
        if (!entrada)
            entrada = historico->ListaSeriesHistorico()->Adiciona(std::make_unique<TSerieHistorico>());
        entrada->SetCodigoHistorico(historico->CodigoHistorico());
        entrada->SetCodigoCalendario(curso->CodigoCalendario());
        PreencherSerie(*entrada, serie, escola.get(), turma.get(), m_periodoAno.AnoLetivo());
        if (ordemAnterior > 0)
            entrada->SetCodigoOrdemAnterior(ordemAnterior);
        entrada->SetCorrecaoFluxo(serie.IsCorrecaoFluxo());
        if (serie.IsCorrecaoFluxo()) {
            const QString origem = g_dados->NomeSerieRemanejamento(codigoAluno, codigoEscola);
            if (!origem.isEmpty())
                entrada->SetNomeSerie(serie.Nome() + QStringLiteral(" - ") + origem);
        }
        entrada->SetTotalCargaHoraria(QStringLiteral("-"));
        entrada->SetTotalFalta(QStringLiteral("-"));
        entrada->SetResultadoFinal(EnResultado::ToStr(resultado));
        entrada->SetAmparoLegal(serie.AmparoLegal());
        if (resultado == EnResultado::Avancado || resultado == EnResultado::Classificado
            || resultado == EnResultado::Reclassificado) {
            entrada->SetSerieAmparada(true);
            if (entrada->AmparoLegal().trimmed().isEmpty())
                entrada->SetAmparoLegal(QStringLiteral("AMPARADO POR LEI"));
        } else {
            entrada->SetSerieAmparada(!entrada->AmparoLegal().isEmpty());
        }
        return GerarDisciplinasSerieHistorico(*entrada, historico->Tipo(), contexto, resultado, *turma, *curso);
    } catch (const DBConnectionException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool TGeradorHistoricos::GerarDisciplinasSerieHistorico(TSerieHistorico& serie, EnTipoHistorico::Valores tipo,
                                                        const QString& contexto, EnResultado::Valores resultado,
                                                        const TTurmaRegular& turma, const TCurso& curso)
{
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    if (!series)
        return false;
    for (TDisciplinaHistorico* linha : *serie.ListaDisciplinasHistorico())
        if (linha->CodigoDisciplinaHistorico() > 0 && !series->ExcluirDisciplina(linha->CodigoDisciplinaHistorico()))
            return false;
    serie.ListaDisciplinasHistorico()->Limpar();
    const QString textoResultado = EnResultado::ToStr(resultado);
    for (const TDisciplina* disciplina : *turma.Disciplinas()) {
        auto linha = NovaLinha(*disciplina, curso, textoResultado);
        linha->SetNota(QStringLiteral("-"));
        linha->SetFalta(QStringLiteral("-"));
        linha->SetCargaHoraria(QStringLiteral("-"));
        serie.ListaDisciplinasHistorico()->Adiciona(std::move(linha));
    }
    if (!series->PersistirSerie(EnAcao::Nenhuma, tipo, serie, Decimais())) {
        Falha(QStringLiteral("gerar a série do histórico do aluno") + contexto);
        return false;
    }
    return true;
}

bool TGeradorHistoricos::AtualizarSerieHistoricoCursando(qint64 codigoAluno, const TCurso& curso,
                                                         const TTurmaRegular& turma, const TSerie& serie)
{
    try {
        CarregarPeriodoAnoCurso(curso.Codigo());
        const int codigo =
            Historicos().RecuperarCodigoHistorico(turma.CodigoEscola(), codigoAluno, curso.Codigo(), kHistorico, QString());
        if (codigo <= 0)
            return true;
        const std::unique_ptr<THistorico> historico = Historicos().RecuperarHistorico(codigo, true);
        TSerieHistorico* entrada =
            historico->ListaSeriesHistorico()->PorSerieMatriculaEAno(serie.CodigoSerie(), m_periodoAno.AnoLetivo());
        if (!entrada)
            return true;
        // The rows' result is the operation's: a failure fails the enrolment.
        return GerarDisciplinasSerieHistorico(*entrada, kHistorico, QString(), EnResultado::Cursando, turma, curso);
    } catch (const std::exception&) {
        return false;
    }
}

bool TGeradorHistoricos::ExcluirSerieHistoricoCursando(qint64 codigoAluno, int codigoCurso, const QString& ano,
                                                       int codigoSerie)
{
    try {
        const int codigo = Historicos().RecuperarCodigoHistoricoAlunoCurso(codigoAluno, codigoCurso, kHistorico);
        if (codigo <= 0)
            return true;
        const std::unique_ptr<THistorico> historico = Historicos().RecuperarHistorico(codigo, true);
        TListaSeriesHistorico* lista = historico->ListaSeriesHistorico();
        if (lista->Vazia())
            return Historicos().ExcluirHistorico(codigo, kHistorico);
        const TSerieHistorico* entrada = lista->PorSerieMatriculaEAno(codigoSerie, ano);
        if (!entrada || EnResultado::StrToResultado(entrada->ResultadoFinal()) != EnResultado::Cursando)
            return true;
        if (lista->Quantidade() == 1)
            return Historicos().ExcluirHistorico(codigo, kHistorico);
        TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
        return series && series->ExcluirSerieHistorico(*entrada);
    } catch (const std::exception&) {
        return false;
    }
}

bool TGeradorHistoricos::GerarTransferencia(const TAluno& aluno, const TTurmaRegular& turma,
                                            const QString& dataTransferencia, const TCurso& curso, const TSerie& serie)
{
    try {
        CarregarPeriodoAnoCurso(curso.Codigo());
        const int codigoEscola = turma.CodigoEscola();
        const std::unique_ptr<TEscola> escola = Historicos().RecuperarEscola(codigoEscola, false, false, false);
        for (const QString& codigo : Historicos().ListarCodigosHistoricos(aluno.CodigoAluno(), curso.Codigo(), kTransferencia))
            if (!Historicos().ExcluirHistorico(codigo.toInt(), kTransferencia)) {
                Falha(QStringLiteral("gerar a transferência"));
                return false;
            }
        auto historico = Historicos().RecuperarHistorico(0, false);
        historico->SetCodigoEscola(codigoEscola);
        historico->SetCodigoAluno(aluno.CodigoAluno());
        historico->SetTipo(kTransferencia);
        historico->SetAno(m_periodoAno.AnoLetivo());
        historico->SetNomeAluno(aluno.NomeExibicao());
        PreencherCurso(*historico, curso);
        QDate data;
        historico->SetDataTransferencia(MorUtils::DataVazia(dataTransferencia) || !MorUtils::TextoParaData(dataTransferencia, data)
                                            ? TData()
                                            : TData::DeQDate(data));
        historico->SetNomeSolicitante(QStringLiteral("XXX"));
        historico->SetMotivoTransferencia(QStringLiteral("XXX"));
        historico->SetCriteriosAvaliacao(m_periodoAno.CriteriosAvaliacao());
        historico->SetExibirPrimeiraSerie(true);
        historico->SetObservacao(m_periodoAno.ObservacaoHistorico());
        if (!Historicos().PersistirHistorico(EnAcao::Nenhuma, *historico)) {
            Falha(QStringLiteral("gerar o transferência do aluno"));
            return false;
        }

        TSerieHistorico* entrada = historico->ListaSeriesHistorico()->Adiciona(std::make_unique<TSerieHistorico>());
        entrada->SetCodigoHistorico(historico->CodigoHistorico());
        entrada->SetCodigoCalendario(m_periodoAno.CodigoCalendario());
        PreencherSerie(*entrada, serie, escola.get(), &turma, m_periodoAno.AnoLetivo());
        entrada->SetTotalCargaHoraria(g_dados->TotalCargaHoraria(aluno.CodigoAluno(), turma.Codigo()));
        entrada->SetTotalFalta(QString::number(aluno.TotalFalta()));
        entrada->SetResultadoFinal(QStringLiteral("CURSANDO"));
        entrada->SetSerieAmparada(false);

        if (turma.PeriodosLetivos() && turma.Disciplinas()) {
            const int decimais = Decimais();
            const auto normais = turma.PeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
            for (const TPeriodoLetivo* periodo : *normais)
                for (const TDisciplina* disciplina : *turma.Disciplinas()) {
                    auto linha = NovaLinha(*disciplina, curso, QStringLiteral("CURSANDO"));
                    linha->SetOrdemPeriodo(periodo->CodigoOrdem());
                    linha->SetNomePeriodo(periodo->Nome());
                    linha->SetMediaPeriodo(MorUtils::FormatarNumero(decimais < 0 ? 0 : decimais, periodo->Media()));
                    QString nota =
                        g_dados->Nota(aluno.CodigoAluno(), turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    if (!nota.isEmpty() && periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia) {
                        double valor = 0;
                        if (LerNota(nota, valor) && valor == -2.0)
                            nota = QStringLiteral("-");
                        else
                            nota = NotaParaGravar(nota, decimais);
                    }
                    linha->SetNota(nota);
                    const int falta =
                        g_dados->Falta(aluno.CodigoAluno(), turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    if (falta >= 0)
                        linha->SetFalta(QString::number(falta));
                    const int aulas = g_dados->AulasDadas(turma.Codigo(), periodo->Codigo(), disciplina->Codigo());
                    if (aulas >= 0)
                        linha->SetCargaHoraria(QString::number(aulas));
                    entrada->ListaDisciplinasHistorico()->Adiciona(std::move(linha));
                }
            TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
            if (!series || !series->PersistirSerie(EnAcao::Nenhuma, kTransferencia, *entrada, decimais)) {
                Falha(QStringLiteral("gerar a série do histórico do aluno"));
                return false;
            }
            VelkorLog::Registra(QStringLiteral("INCLUSÃO DO REGISTRO N° %1 DE TRANSFERÊNCIAS").arg(historico->CodigoHistorico()));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TGeradorHistoricos::GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma)
{
    try {
        // The record takes the class's year settings: without them the
        // procedure would write an entry with no calendar and still succeed.
        TUsoCalendarios()->RecuperarPeriodoAnoTurma(codigoTurma, m_periodoAno);
        TTransacaoLogica transacao(QStringLiteral("GeraHistoricoAlunoBanco"));
        TDataAccess dados;
        auto procedimento = dados.NovoProcedimento(QStringLiteral("PROCGERARHISTORICOALUNO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), CodigoOuNulo(codigoAluno));
        procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), CodigoOuNulo(m_periodoAno.CodigoCalendario()));
        procedimento->SetParametro(QStringLiteral("INANOLETIVO"), m_periodoAno.AnoLetivo());
        procedimento->SetParametro(QStringLiteral("INDIASLETIVOS"), m_periodoAno.Dias());
        procedimento->SetParametro(QStringLiteral("INMINIMOAPROVACAO"),
                                   MorUtils::FormatarNumero(Decimais() < 0 ? 0 : Decimais(), m_periodoAno.MinimoAprovacao()));
        procedimento->SetParametro(QStringLiteral("INCRITERIOSAVALIACAO"), m_periodoAno.CriteriosAvaliacao());
        procedimento->SetParametro(QStringLiteral("INOBSERVACAO"), m_periodoAno.ObservacaoHistorico());
        procedimento->Executar();
        procedimento->Fechar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
