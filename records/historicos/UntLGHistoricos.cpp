// TLGHistoricos: the single instance, loading, saving and deleting records,
// and the entry actions of the open record.
#include "UntLGHistoricos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtils.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGSeries.h"
#include "UntLGSeriesHistorico.h"
#include "UntOrigemDados.h"
#include "UntTextosHistorico.h"
#include "UntVelkorLog.h"

#include <map>

using namespace TextosHistorico;

namespace {
// One window function per record type, kept outside the instance, so a registration survives when
// the instance is released and created again. The map is built on first use, which makes it ready
// however early SetJanela is called.
std::map<EnTipoHistorico::Valores, TLGHistoricos::TJanelaHistorico>& Janelas()
{
    static std::map<EnTipoHistorico::Valores, TLGHistoricos::TJanelaHistorico> janelas;
    return janelas;
}

// Chooses the module under which a change is logged; every type other than the transfer document
// counts as a school record.
EnModulos::Valores ModuloDoTipo(EnTipoHistorico::Valores tipo)
{
    return tipo == EnTipoHistorico::TipoDocTransferencia ? EnModulos::ModuloTransferencias
                                                         : EnModulos::ModuloHistoricos;
}

// Keys a failed save gives back: the record's, its entries' and their rows'.
class TChavesHistorico {
public:
    // Keeps plain pointers to the entries and rows next to their keys. It owns none of them, so it
    // is meant to live only as long as the save it protects.
    explicit TChavesHistorico(const THistorico& historico) : m_codigo(historico.CodigoHistorico())
    {
        for (int i = 0; i < historico.ListaSeriesHistorico()->Quantidade(); ++i) {
            TSerieHistorico* serie = historico.ListaSeriesHistorico()->Item(i);
            m_series.push_back({serie, serie->CodigoSerieHistorico(), serie->CodigoHistorico()});
            for (int d = 0; d < serie->ListaDisciplinasHistorico()->Quantidade(); ++d) {
                TDisciplinaHistorico* disciplina = serie->ListaDisciplinasHistorico()->Item(d);
                m_disciplinas.push_back({serie, disciplina, disciplina->CodigoDisciplinaHistorico()});
            }
        }
    }
    // After a failed save the objects may carry keys that were never confirmed in the database. A
    // new record that went from 0 to 57 gets its 0 back, so the next attempt treats it as new
    // again.
    void Restaurar(THistorico& historico) const
    {
        historico.SetCodigoHistorico(m_codigo);
        // An entry that left the list during the save may no longer exist, so its pointer is
        // looked up in the list before it is used.
        for (const auto& s : m_series)
            if (historico.ListaSeriesHistorico()->IndiceDe(s.serie) >= 0) {
                s.serie->SetCodigoSerieHistorico(s.codigo);
                s.serie->SetCodigoHistorico(s.codigoHistorico);
            }
        // The entry is looked up before its rows: the second test goes through d.serie, which must
        // first be known to be still in the record.
        for (const auto& d : m_disciplinas)
            if (historico.ListaSeriesHistorico()->IndiceDe(d.serie) >= 0
                && d.serie->ListaDisciplinasHistorico()->IndiceDe(d.disciplina) >= 0)
                d.disciplina->SetCodigoDisciplinaHistorico(d.codigo);
    }

private:
    struct TSerieGuardada {
        TSerieHistorico* serie;
        int codigo;
        int codigoHistorico;
    };
    struct TDisciplinaGuardada {
        TSerieHistorico* serie;
        TDisciplinaHistorico* disciplina;
        int codigo;
    };
    int m_codigo;
    std::vector<TSerieGuardada> m_series;
    std::vector<TDisciplinaGuardada> m_disciplinas;
};
}  // namespace

// The explicit transaction methods and the scoped transactions below use this one name, so they
// all refer to the same transaction.
const QString TLGHistoricos::kTransacao = QStringLiteral("HISTORICOS");

// ----- the single instance -----

TLGHistoricos::TLGHistoricos() : m_dados(std::make_unique<TDataAccess>())
{
}

// The window is closed first, while the logic objects it may use still exist.
TLGHistoricos::~TLGHistoricos()
{
    FecharJanelaAoLiberar();
    LiberarDependencias();
}

void TLGHistoricos::SetJanela(EnTipoHistorico::Valores tipo, TJanelaHistorico janela)
{
    Janelas()[tipo] = std::move(janela);
}

void TLGHistoricos::CriarDependencias()
{
    m_registradas.Criar();
    m_seriesHistorico.Criar();
    m_cursos.Criar();
    m_series.Criar();
    m_escolas.Criar();
    m_calendarios.Criar();
}

// Releases every dependency taken by CriarDependencias, so one added there needs its line here
// too. The order is not simply reversed: m_seriesHistorico is taken second but released after the
// courses, series and schools.
void TLGHistoricos::LiberarDependencias()
{
    m_registradas.Liberar();
    m_cursos.Liberar();
    m_series.Liberar();
    m_escolas.Liberar();
    m_seriesHistorico.Liberar();
    m_calendarios.Liberar();
}

bool TLGHistoricos::IniciarTransacao()
{
    return m_dados->IniciaTransacao(kTransacao);
}

bool TLGHistoricos::ConfirmarTransacao()
{
    return m_dados->ConfirmaTransacao(kTransacao);
}

bool TLGHistoricos::CancelarTransacao()
{
    return m_dados->CancelaTransacao(kTransacao);
}

// ----- records -----

bool TLGHistoricos::AbrirCadastro(EnAcao::Valores acao, int codigo, EnTipoHistorico::Valores tipo)
{
    const auto janela = Janelas().find(tipo);
    // A type that was never registered and one registered with an empty function both end here,
    // before a transaction is opened.
    if (janela == Janelas().end() || !janela->second)
        return false;
    TTransacaoLogica transacao(kTransacao);
    // An inclusion ignores the code given and starts from an empty record. The record stays in
    // m_historicoAtual while the window runs, because IniciarModuloSeries works on it and throws
    // without it.
    m_historicoAtual = RecuperarHistorico(acao == EnAcao::Inclusao ? 0 : codigo, true);
    const bool confirmado = janela->second(acao, *m_historicoAtual);
    m_historicoAtual.reset();
    // Unless the window confirmed, the transaction leaves its scope without Confirmar. If the
    // window saves through PersistirHistorico, that save opens its own scope of the same name
    // inside this one.
    if (confirmado)
        transacao.Confirmar();
    return confirmado;
}

// Actions are 1 to include, 2 to change, 3 to delete and 4 to view. Only the inclusion accepts a
// null entry. Exceptions from the series logic reach the caller, except in the deletion, where
// they become false.
bool TLGHistoricos::IniciarModuloSeries(int acao, TSerieHistorico* serie)
{
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    // Once this passes, the record and the series logic exist, and the default branch below can
    // only mean action 4.
    if (acao < 1 || acao > 4 || !m_historicoAtual || !series || (acao != 1 && !serie))
        throw Excecao(QStringLiteral("Não foi informada nenhuma ação para inicializar o módulo de séries do historico."));
    switch (acao) {
    case 1:
        return series->IncluirSerie(*m_historicoAtual);
    case 2:
        return series->AlterarSerie(*m_historicoAtual, *serie);
    case 3: {
        try {
            if (!series->ExcluirSerie(*serie))
                return false;
        } catch (const std::exception&) {
            return false;
        }
        // The entry leaves the list in memory only after its deletion succeeded, so a refusal or
        // an exception keeps it in the record. An entry that is not in the list still returns
        // true, with nothing to remove.
        const int indice = m_historicoAtual->ListaSeriesHistorico()->IndiceDe(serie);
        if (indice >= 0)
            m_historicoAtual->ListaSeriesHistorico()->Excluir(indice);
        return true;
    }
    default:
        return series->VisualizarSerie(*m_historicoAtual, *serie);
    }
}

// The result is never null: a code of zero or less returns an empty record without going to the
// database, and in that case comSeries has no effect.
std::unique_ptr<THistorico> TLGHistoricos::RecuperarHistorico(int codigo, bool comSeries)
{
    auto historico = std::make_unique<THistorico>();
    if (codigo <= 0)
        return historico;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARHISTORICO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOHISTORICO"), codigo);
    procedimento->Executar();
    // Reads one output by name; texto and data build on it. An output that is null becomes 0 or an
    // empty text through the QVariant conversions.
    auto campo = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
    auto texto = [&](const char* nome) { return campo(nome).toString(); };
    auto data = [&](const char* nome) { return TData::DeQDate(campo(nome).toDate()); };
    historico->SetCodigoHistorico(codigo);
    historico->SetCodigoEscola(campo("OUTCODIGOESCOLA").toInt());
    historico->SetCodigoCurso(campo("OUTCODIGOCURSO").toInt());
    historico->SetCodigoAluno(campo("OUTCODIGOALUNO").toLongLong());
    historico->SetTipo(EnTipoHistorico::StrToTipoHistorico(texto("OUTTIPO")));
    historico->SetAno(texto("OUTNOMEANOLETIVO"));
    historico->SetNomeAluno(texto("OUTNOMEALUNO"));
    historico->SetNomeCurso(texto("OUTNOMECURSO"));
    historico->SetFundamentacaoLegalCurso(texto("OUTCOMPLEMENTOCURSO"));
    historico->SetAtoCriacaoCurso(texto("OUTATOCRIACAOCURSO"));
    historico->SetDataCriacaoCurso(data("OUTDATACRIACAOCURSO"));
    historico->SetAtoAprovacaoCurso(texto("OUTATOAPROVACAOCURSO"));
    historico->SetDataAprovacaoCurso(data("OUTDATAAPROVACAOCURSO"));
    historico->SetEnsinoCurso(EnEnsino::StrToEnsino(texto("OUTENSINOCURSO")));
    historico->SetDataTransferencia(data("OUTDATATRANSFERENCIA"));
    historico->SetNomeSolicitante(texto("OUTNOMESOLICITANTE"));
    historico->SetMotivoTransferencia(texto("OUTMOTIVOTRANSFERENCIA"));
    historico->SetQuantidadeSeries(campo("OUTQUANTIDADESERIES").toInt());
    historico->SetCriteriosAvaliacao(texto("OUTCRITERIOSAVALIACAO"));
    historico->SetExibirPrimeiraSerie(ControlUtils::SimNaoParaBool(texto("OUTEXIBIR1SERIE")));
    historico->SetObservacao(texto("OUTOBSERVACAO"));
    // The outputs are all copied by now, and the procedure is closed before the entries are read
    // through calls of their own.
    procedimento->Fechar();
    if (comSeries) {
        RecuperarSeriesHistorico(*historico);
        RecuperarPeriodoAnoCurso(historico->CodigoCurso());
    }
    return historico;
}

// Saves the record, its entries and the log line as one unit. Every failure, by return value or by
// exception, gives the old keys back and returns false without a message from here, so informing
// the user is left to the caller.
bool TLGHistoricos::PersistirHistorico(EnAcao::Valores acao, THistorico& historico)
{
    // Taken outside the try block, before any key can change, so that the handler can still reach
    // it.
    const TChavesHistorico chaves(historico);
    try {
        TTransacaoLogica transacao(kTransacao);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRHISTORICO"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        par("INCODIGOHISTORICO", CodigoOuNulo(historico.CodigoHistorico()));
        par("INCODIGOESCOLA", CodigoOuNulo(historico.CodigoEscola()));
        par("INCODIGOCURSO", CodigoOuNulo(historico.CodigoCurso()));
        par("INCODIGOALUNO", CodigoOuNulo(historico.CodigoAluno()));
        par("INTIPO", EnTipoHistorico::ToStr(historico.Tipo()));
        par("INNOMEANOLETIVO", historico.Ano());
        par("INNOMEALUNO", historico.NomeAluno());
        par("INNOMECURSO", historico.NomeCurso());
        par("INCOMPLEMENTOCURSO", historico.FundamentacaoLegalCurso());
        par("INATOCRIACAOCURSO", historico.AtoCriacaoCurso());
        par("INDATACRIACAOCURSO", DataOuNulo(historico.DataCriacaoCurso()));
        par("INATOAPROVACAOCURSO", historico.AtoAprovacaoCurso());
        par("INDATAAPROVACAOCURSO", DataOuNulo(historico.DataAprovacaoCurso()));
        par("INDATATRANSFERENCIA", DataOuNulo(historico.DataTransferencia()));
        par("INNOMESOLICITANTE", historico.NomeSolicitante());
        par("INMOTIVOTRANSFERENCIA", historico.MotivoTransferencia());
        par("INQUANTIDADESERIES", historico.QuantidadeSeries());
        par("INCRITERIOSAVALIACAO", historico.CriteriosAvaliacao());
        par("INEXIBIR1SERIE", ControlUtils::BoolParaSimNao(historico.ExibirPrimeiraSerie()));
        par("INOBSERVACAO", historico.Observacao());
        procedimento->Executar();
        // The key is stored before the entries are saved, because they receive the record itself
        // and a new one has no key until now.
        historico.SetCodigoHistorico(procedimento->Saida(QStringLiteral("OUTCODIGOHISTORICO")).toInt());
        procedimento->Fechar();
        TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
        // Leaving here skips Confirmar, so the record written above is not confirmed without its
        // entries.
        if (!series || !series->PersistirListaSeries(historico)) {
            chaves.Restaurar(historico);
            return false;
        }
        // Logged before Confirmar, so an exception while logging also fails the save. Any action
        // other than inclusion or change is saved without a log line.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(ModuloDoTipo(historico.Tipo()), historico.CodigoHistorico());
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(ModuloDoTipo(historico.Tipo()), historico.CodigoHistorico());
        transacao.Confirmar();
    } catch (const std::exception&) {
        chaves.Restaurar(historico);
        return false;
    }
    // Runs once the transaction object is gone, so the query is refreshed only after a confirmed
    // save.
    AtualizarConsulta();
    return true;
}

// Only the code selects what is deleted; the type decides the log module and the wording of the
// messages.
bool TLGHistoricos::ExcluirHistorico(int codigo, EnTipoHistorico::Valores tipo)
{
    try {
        TTransacaoLogica transacao(kTransacao);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRHISTORICO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOHISTORICO"), codigo);
        procedimento->Executar();
        procedimento->Fechar();
        VelkorLog::RegistraExclusao(ModuloDoTipo(tipo), codigo);
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        // A connection failure returns false with no message here, unlike the other errors.
        return false;
    } catch (const std::exception& erro) {
        // The foreign key test needs an Excecao, so any other exception is reported as unexpected.
        // A foreign key violation gets a plain warning that the item cannot be deleted, in the
        // feminine for "transferência" and the masculine for "histórico".
        const auto* excecao = dynamic_cast<const Excecao*>(&erro);
        const bool transferencia = tipo == EnTipoHistorico::TipoDocTransferencia;
        if (excecao && TBancoDados::EhViolacaoChaveEstrangeira(*excecao))
            TMensagem::Aviso(transferencia ? AvisoExclusaoFeminino(QStringLiteral("transferência"))
                                           : AvisoExclusaoMasculino(QStringLiteral("histórico")));
        else
            TMensagem::ErroInesperado(erro, transferencia ? QStringLiteral("excluir a transferência")
                                                          : QStringLiteral("excluir o histórico"));
        return false;
    }
    AtualizarConsulta();
    return true;
}

void TLGHistoricos::AtualizarConsulta()
{
    // Without a data source at position 0 there is no query to refresh, and the call does nothing.
    if (TOrigemDados* origem = m_dados->OrigemDados(0))
        origem->Atualiza();
}
