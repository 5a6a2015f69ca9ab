// TLGSeriesHistorico: the single instance, saving, deleting and loading the
// entries and their discipline rows.
#include "UntLGSeriesHistorico.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGEscolas.h"
#include "UntTextosHistorico.h"
#include "UntVelkorLog.h"

#include <vector>

using namespace TextosHistorico;

namespace {
// The one window callback shared by SetJanela, JanelaInstalada and AbrirCadastro. Being a local
// static, it exists from its first use, whatever the order in which source files are initialized.
TLGSeriesHistorico::TJanelaSerie& Janela()
{
    static TLGSeriesHistorico::TJanelaSerie janela;
    return janela;
}

// Each level of a nested save has its own unit name: the list of entries, the entry itself
// (kTransacao), its list of disciplines, and the single discipline saved or deleted.
const QString kPersistirListaSeries = QStringLiteral("PersistirListaSeriesHistorico");
const QString kPersistirListaDisciplinas = QStringLiteral("PersistirListaDisciplinasHistorico");
const QString kPersistirDisciplina = QStringLiteral("PersistirDisciplinaHistorico");
const QString kExcluirDisciplina = QStringLiteral("ExcluirDisciplinaHistorico");

// The keys a failed save must give back: a key taken from a row that was
// rolled back would make the next save update nothing.
struct TChavesSerie {
    // Must be built before the save starts, because the save overwrites the keys of the entry and
    // of its rows. The row pointers are borrowed; the entry's list still owns the rows.
    explicit TChavesSerie(const TSerieHistorico& serie) : m_codigo(serie.CodigoSerieHistorico())
    {
        for (int i = 0; i < serie.ListaDisciplinasHistorico()->Quantidade(); ++i) {
            TDisciplinaHistorico* disciplina = serie.ListaDisciplinasHistorico()->Item(i);
            m_disciplinas.push_back({disciplina, disciplina->CodigoDisciplinaHistorico()});
        }
    }
    void Restaurar(TSerieHistorico& serie) const
    {
        // A row may have left the list through RemoverExcluidas since the keys were noted.
        // IndiceDe looks the pointer up first, so a row that is gone is never written to.
        serie.SetCodigoSerieHistorico(m_codigo);
        for (const auto& [disciplina, codigo] : m_disciplinas)
            if (serie.ListaDisciplinasHistorico()->IndiceDe(disciplina) >= 0)
                disciplina->SetCodigoDisciplinaHistorico(codigo);
    }

private:
    int m_codigo;
    std::vector<std::pair<TDisciplinaHistorico*, int>> m_disciplinas;
};
}  // namespace

const QString TLGSeriesHistorico::kTransacao = QStringLiteral("SeriesHistorico");

// ----- the single instance -----

TLGSeriesHistorico::TLGSeriesHistorico() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGSeriesHistorico::~TLGSeriesHistorico()
{
    LiberarDependencias();
}

// Replaces whatever callback was there. An empty one uninstalls the window, after which
// JanelaInstalada answers false and AbrirCadastro refuses.
void TLGSeriesHistorico::SetJanela(TJanelaSerie janela)
{
    Janela() = std::move(janela);
}

bool TLGSeriesHistorico::JanelaInstalada()
{
    return bool(Janela());
}

void TLGSeriesHistorico::CriarDependencias()
{
    m_calendarios.Criar();
    m_escolas.Criar();
}

// Releases in the reverse order of CriarDependencias: schools first, then calendars.
void TLGSeriesHistorico::LiberarDependencias()
{
    m_escolas.Liberar();
    m_calendarios.Liberar();
}

// This method and the two after it work on the unit named kTransacao and pass on the data layer's
// answer. The caller has to pair them itself; unlike a TTransacaoLogica, nothing here ends the
// unit on an early return.
bool TLGSeriesHistorico::IniciarTransacao()
{
    return m_dados->IniciaTransacao(kTransacao);
}

bool TLGSeriesHistorico::ConfirmarTransacao()
{
    return m_dados->ConfirmaTransacao(kTransacao);
}

bool TLGSeriesHistorico::CancelarTransacao()
{
    return m_dados->CancelaTransacao(kTransacao);
}

// ----- the entry window -----

bool TLGSeriesHistorico::IncluirSerie(THistorico& historico)
{
    // The new entry stays outside the record until the window confirms it, so a cancelled window
    // simply frees it and leaves the record's list as it was.
    auto serie = std::make_unique<TSerieHistorico>();
    serie->SetCodigoHistorico(historico.CodigoHistorico());
    if (!AbrirCadastro(EnAcao::Inclusao, historico, *serie))
        return false;
    historico.ListaSeriesHistorico()->Adiciona(std::move(serie));
    // Entries typed one after the other when the windows stay open.
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // The result of the nested call is dropped on purpose of the return value: with two entries
    // confirmed and a third cancelled, the innermost call returns false, yet both outer calls
    // return true for the entries they added.
    if (configuracoes && !configuracoes->FecharJanelas())
        IncluirSerie(historico);
    return true;
}

bool TLGSeriesHistorico::AlterarSerie(THistorico& historico, TSerieHistorico& serie)
{
    return AbrirCadastro(EnAcao::Alteracao, historico, serie);
}

bool TLGSeriesHistorico::VisualizarSerie(THistorico& historico, TSerieHistorico& serie)
{
    return AbrirCadastro(EnAcao::Visualizacao, historico, serie);
}

// Common path of inclusion, change and viewing. The window runs inside a unit of work, which is
// confirmed only when the callback returns true; otherwise the function leaves without Confirmar
// and what was done under the window is undone.
bool TLGSeriesHistorico::AbrirCadastro(EnAcao::Valores acao, THistorico& historico, TSerieHistorico& serie)
{
    // Calling an empty std::function would throw, so a missing window is reported as a plain false
    // before any unit of work is opened.
    if (!Janela())
        return false;
    TTransacaoLogica transacao(kTransacao);
    if (!Janela()(acao, historico, serie))
        return false;
    transacao.Confirmar();
    return true;
}

// ----- saving and deleting -----

bool TLGSeriesHistorico::PersistirListaSeries(THistorico& historico)
{
    // Nothing to save opens no unit of work (two savepoint statements each).
    const TListaSeriesHistorico* lista = historico.ListaSeriesHistorico();
    // The search stops at the first entry with a pending action; one is enough to need the full
    // save.
    bool alguma = false;
    for (int i = 0; i < lista->Quantidade() && !alguma; ++i)
        alguma = !lista->Item(i)->Acoes().Vazio();
    if (!alguma) {
        // Entries without changes still take the record's key, which may have been assigned only a
        // moment ago, when the record itself was first saved.
        for (int i = 0; i < lista->Quantidade(); ++i)
            lista->Item(i)->SetCodigoHistorico(historico.CodigoHistorico());
        return true;
    }
    try {
        TTransacaoLogica transacao(kPersistirListaSeries);
        for (int i = 0; i < historico.ListaSeriesHistorico()->Quantidade(); ++i) {
            TSerieHistorico* serie = historico.ListaSeriesHistorico()->Item(i);
            serie->SetCodigoHistorico(historico.CodigoHistorico());
            // The action passed here only chooses the wording of the log line, so a new entry
            // saved through this list is logged as a change. The -1 for decimals leaves the marks
            // exactly as they were typed.
            if (!serie->Acoes().Vazio() && !PersistirSerie(EnAcao::Alteracao, historico.Tipo(), *serie, -1))
                return false;
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGSeriesHistorico::PersistirSerie(EnAcao::Valores acao, EnTipoHistorico::Valores tipo, TSerieHistorico& serie,
                                        int decimais)
{
    // Taken outside the try so that the catch below can reach it, and before the first key is
    // overwritten.
    const TChavesSerie chaves(serie);
    try {
        // Its own name: inside another unit of work this is a savepoint, so a
        // failure undoes this entry only and the caller decides the rest.
        TTransacaoLogica transacao(kTransacao);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRSERIEHISTORICO"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        par("INCODIGOSERIEHISTORICO", CodigoOuNulo(serie.CodigoSerieHistorico()));
        par("INCODIGOHISTORICO", serie.CodigoHistorico());
        par("INCODIGOCALENDARIO", CodigoOuNulo(serie.CodigoCalendario()));
        par("INCODIGOATA", CodigoOuNulo(serie.CodigoAta()));
        par("INCODIGOSERIEMATRICULA", CodigoOuNulo(serie.CodigoSerieMatricula()));
        par("INANOLETIVO", serie.Ano());
        par("INDATATERMINOANO", DataTextoOuNulo(serie.DataTerminoAno()));
        // Order 0 is a real value and is stored as 0; only -1 stands for no order and goes to the
        // database as null. RecuperarSerie makes the opposite conversion, so both must change
        // together.
        par("INCODIGOORDEM", serie.CodigoOrdem() == -1 ? QVariant() : QVariant(serie.CodigoOrdem()));
        par("INCODIGOORDEMANTERIOR", CodigoOuNulo(serie.CodigoOrdemAnterior()));
        par("INCORRECAOFLUXO", ControlUtils::BoolParaSimNao(serie.CorrecaoFluxo()));
        par("INSERIEAPROVADA", ControlUtils::BoolParaSimNao(serie.SerieAprovada()));
        par("INMODULO", serie.Modulo());
        par("INNOMESERIE", serie.NomeSerie());
        par("INNOMETURMA", serie.NomeTurma());
        par("INNOMEESCOLA", serie.NomeEscola());
        par("INCIDADEESCOLA", serie.CidadeEscola());
        par("INESTADOESCOLA", serie.EstadoEscola());
        par("INDIRETOR", serie.Diretor());
        par("INAUTORIZACAODIRETOR", serie.AutorizacaoDiretor());
        par("INTURNO", serie.Turno());
        par("INTOTALCARGAHORARIA", serie.TotalCargaHoraria());
        par("INTOTALFALTA", serie.TotalFalta());
        par("INRESULTADOFINAL", serie.ResultadoFinal());
        par("INDIASLETIVOS", serie.DiasLetivos());
        par("INMINIMOAPROVACAO", serie.MinimoAprovacao());
        par("INSERIEAMPARADA", ControlUtils::BoolParaSimNao(serie.SerieAmparada()));
        par("INAMPAROLEGAL", serie.AmparoLegal());
        par("INIMPRIMESERIE", ControlUtils::BoolParaSimNao(serie.ImprimeSerie()));
        par("INOBSERVACAO", serie.Observacao());
        procedimento->Executar();
        // The key has to be in the entry before the disciplines are saved, because
        // PersistirListaDisciplinas copies it into each row as the link to its entry.
        serie.SetCodigoSerieHistorico(procedimento->Saida(QStringLiteral("OUTCODIGOSERIEHISTORICO")).toInt());
        if (!PersistirListaDisciplinas(serie, decimais)) {
            // The entry's row is undone with the unit of work, so the keys in memory go back to
            // what they were before the save.
            chaves.Restaurar(serie);
            return false;
        }
        // The line belongs to the same unit of work as the entry.
        if ((acao == EnAcao::Inclusao || acao == EnAcao::Alteracao)
            && (tipo == EnTipoHistorico::TipoDocHistorico || tipo == EnTipoHistorico::TipoDocTransferencia))
            VelkorLog::Registra(QStringLiteral("%1%2ª SÉRIE NO REGISTRO N° %3 DE %4")
                                    .arg(acao == EnAcao::Inclusao ? QStringLiteral("INCLUSÃO DA ")
                                                                  : QStringLiteral("ALTERAÇÃO DA "))
                                    .arg(serie.CodigoOrdem())
                                    .arg(serie.CodigoHistorico())
                                    .arg(tipo == EnTipoHistorico::TipoDocHistorico ? QStringLiteral("HISTÓRICOS")
                                                                                   : QStringLiteral("TRANSFERÊNCIAS")));
        // Confirmed last, after the entry, its disciplines and the log line, so that a failure in
        // any of them undoes them together.
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        // Covers errors thrown after the keys changed, including one from the log or from the
        // confirmation. The exception ends here and the caller sees only false.
        chaves.Restaurar(serie);
        return false;
    }
}

// Goes through the rows once, saving or deleting each according to its pending actions, inside a
// unit of work of its own. The first row that fails ends the whole list with false; an empty list
// succeeds without opening a unit.
bool TLGSeriesHistorico::PersistirListaDisciplinas(TSerieHistorico& serie, int decimais)
{
    if (serie.ListaDisciplinasHistorico()->Vazia())
        return true;
    try {
        TTransacaoLogica transacao(kPersistirListaDisciplinas);
        TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
        for (int i = 0; i < lista->Quantidade(); ++i) {
            TDisciplinaHistorico* disciplina = lista->Item(i);
            // Done for every row, changed or not, since a newly saved entry has just received its
            // key.
            disciplina->SetCodigoSerieHistorico(serie.CodigoSerieHistorico());
            const EnAcoes acoes = disciplina->Acoes();
            // The two tests are independent, so a row may match both. A row with key 0 marked for
            // inclusion and exclusion is saved first, receives a key such as 57, and is then
            // deleted by that same 57.
            if (acoes.Contem(EnAcao::Inclusao) || acoes.Contem(EnAcao::Alteracao)) {
                // The mark is converted only when a number of decimals was given, the mark is
                // filled in and the entry is linked to a calendar. With decimals 1 but calendar 0,
                // it is saved as typed.
                if (decimais != -1 && !disciplina->Nota().isEmpty() && serie.CodigoCalendario() > 0)
                    disciplina->SetNota(NotaParaGravar(disciplina->Nota(), decimais));
                int codigo = 0;
                if (!PersistirDisciplina(*disciplina, codigo)) {
                    TMensagem::Erro(QStringLiteral(
                        "Ocorreu um erro ao tentar salvar a disciplina da série. A operação não foi realizada."));
                    return false;
                }
                // The row takes its key only after its save succeeded; PersistirDisciplina
                // receives the row as const and returns the key through the separate variable.
                disciplina->SetCodigoDisciplinaHistorico(codigo);
            }
            if (acoes.Contem(EnAcao::Exclusao) && !ExcluirDisciplina(disciplina->CodigoDisciplinaHistorico()))
                return false;
        }
        // Runs after the loop so that indexes do not shift while rows are visited. A failure
        // earlier in the loop leaves the rows marked for deletion in the list, still available to
        // another attempt.
        lista->RemoverExcluidas();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Saves one row in its own unit of work, without showing a message; the caller does that. The
// codigo argument is meaningful only when the result is true, as it may be filled before a
// confirmation that fails.
bool TLGSeriesHistorico::PersistirDisciplina(const TDisciplinaHistorico& disciplina, int& codigo)
{
    try {
        TTransacaoLogica transacao(kPersistirDisciplina);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRDISCHISTORICO"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        par("INCODIGODISCIPLINAHISTORICO", CodigoOuNulo(disciplina.CodigoDisciplinaHistorico()));
        par("INCODIGOSERIEHISTORICO", disciplina.CodigoSerieHistorico());
        par("INORDEMPERIODOLETIVO", CodigoOuNulo(disciplina.OrdemPeriodo()));
        par("INNOME", disciplina.NomeDisciplinaHistorico());
        par("INPERIODOLETIVO", TextoOuNulo(disciplina.NomePeriodo()));
        par("INMEDIAPERIODOLETIVO", TextoOuNulo(disciplina.MediaPeriodo()));
        par("INAREA", TextoOuNulo(disciplina.NomeAreaConhecimento()));
        par("INITEMAREA", TextoOuNulo(disciplina.NomeItemAreaConhecimento()));
        par("INNOTA", TextoOuNulo(disciplina.Nota()));
        par("INCARGAHORARIA", TextoOuNulo(disciplina.CargaHoraria()));
        par("INFALTA", TextoOuNulo(disciplina.Falta()));
        par("INNOMEPROFESSOR", TextoOuNulo(disciplina.NomeProfessor()));
        par("INRESULTADOFINAL", TextoOuNulo(disciplina.ResultadoFinal()));
        procedimento->Executar();
        // A row that already has a key keeps it: 41 returns 41. Only a row with key 0 reads the
        // key handed out by the procedure.
        codigo = disciplina.CodigoDisciplinaHistorico() != 0
                     ? disciplina.CodigoDisciplinaHistorico()
                     : procedimento->Saida(QStringLiteral("OUTCODIGODISCIPLINAHISTORICO")).toInt();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Shared by both deletions. The statement must name its parameter :CODIGO, and errors pass through
// to the caller, which also owns the unit of work.
void TLGSeriesHistorico::ExecutarExclusao(const QString& sql, int codigo)
{
    auto comando = m_dados->NovoSQL(sql);
    comando->SetParametro(QStringLiteral("CODIGO"), codigo);
    comando->Executar();
}

bool TLGSeriesHistorico::ExcluirDisciplina(int codigo)
{
    try {
        TTransacaoLogica transacao(kExcluirDisciplina);
        ExecutarExclusao(QStringLiteral("DELETE FROM TABDISCIPLINAHISTORICO WHERE CODIGODISCIPLINAHISTORICO = :CODIGO"),
                         codigo);
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        // A connection error returns false without a message from here, and its handler comes
        // before the general ones so that it is not reported as an unexpected error.
        return false;
    } catch (const Excecao& erro) {
        // A discipline still referenced by other rows is an ordinary refusal and gets a warning;
        // other database errors are shown as unexpected.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoFeminino(QStringLiteral("disciplina")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir a disciplina da série do histórico"));
        return false;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir a disciplina da série do histórico"));
        return false;
    }
}

bool TLGSeriesHistorico::ExcluirSerie(const TSerieHistorico& serie)
{
    return ExcluirSerieHistorico(serie);
}

// Deletes the stored row by its key and leaves the object in memory untouched, so taking the entry
// out of the record's list is up to the caller. Failures are sorted as in ExcluirDisciplina.
bool TLGSeriesHistorico::ExcluirSerieHistorico(const TSerieHistorico& serie)
{
    try {
        TTransacaoLogica transacao(kTransacao);
        ExecutarExclusao(QStringLiteral("DELETE FROM TABSERIEHISTORICO WHERE CODIGOSERIEHISTORICO = :CODIGO"),
                         serie.CodigoSerieHistorico());
        // Written before the confirmation, so an exception from the log prevents the deletion from
        // being confirmed.
        VelkorLog::Registra(QStringLiteral("EXCLUSÃO DA SÉRIE DE %1ª ORDEM DO ANO LETIVO %2 NO REGISTRO N° %3 DE HISTÓRICOS")
                                .arg(serie.CodigoOrdem())
                                .arg(serie.Ano())
                                .arg(serie.CodigoHistorico()));
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        return false;
    } catch (const Excecao& erro) {
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoFeminino(QStringLiteral("Série")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir a série do histórico"));
        return false;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir a série do histórico"));
        return false;
    }
}

// ----- loading -----

std::unique_ptr<TSerieHistorico> TLGSeriesHistorico::RecuperarSerie(int codigo, bool comDisciplinas)
{
    // A failure at any step, the discipline rows included, returns null, so a caller never
    // receives a half-loaded entry. No message is shown, and callers must test the pointer.
    try {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARSERIEHISTORICO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERIEHISTORICO"), codigo);
        procedimento->Executar();
        auto campo = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
        auto texto = [&](const char* nome) { return campo(nome).toString(); };
        auto simNao = [&](const char* nome) { return ControlUtils::SimNaoParaBool(texto(nome)); };
        auto serie = std::make_unique<TSerieHistorico>();
        // The key comes from the argument, not from the procedure. Null columns read below turn
        // into 0 or empty text through QVariant, except the order, which needs its own test.
        serie->SetCodigoSerieHistorico(codigo);
        serie->SetCodigoHistorico(campo("OUTCODIGOHISTORICO").toInt());
        serie->SetCodigoCalendario(campo("OUTCODIGOCALENDARIO").toInt());
        serie->SetCodigoAta(campo("OUTCODIGOATA").toInt());
        serie->SetCodigoSerieMatricula(campo("OUTCODIGOSERIEMATRICULA").toInt());
        serie->SetAno(texto("OUTANOLETIVO"));
        serie->SetDataTerminoAno(DataParaTexto(campo("OUTDATATERMINOANO")));
        const QVariant ordem = campo("OUTCODIGOORDEM");
        // Without the null test a missing order would read as 0, which is a valid order.
        serie->SetCodigoOrdem(ordem.isNull() ? -1 : ordem.toInt());
        serie->SetCodigoOrdemAnterior(campo("OUTCODIGOORDEMANTERIOR").toInt());
        serie->SetCorrecaoFluxo(simNao("OUTCORRECAOFLUXO"));
        serie->SetSerieAprovada(simNao("OUTSERIEAPROVADA"));
        serie->SetModulo(texto("OUTMODULO"));
        serie->SetNomeSerie(texto("OUTNOMESERIE"));
        serie->SetNomeTurma(texto("OUTNOMETURMA"));
        serie->SetNomeEscola(texto("OUTNOMEESCOLA"));
        serie->SetCidadeEscola(texto("OUTCIDADEESCOLA"));
        serie->SetEstadoEscola(texto("OUTESTADOESCOLA"));
        serie->SetDiretor(texto("OUTDIRETOR"));
        serie->SetAutorizacaoDiretor(texto("OUTAUTORIZACAODIRETOR"));
        serie->SetTurno(texto("OUTTURNO"));
        serie->SetTotalCargaHoraria(texto("OUTTOTALCARGAHORARIA"));
        serie->SetTotalFalta(texto("OUTTOTALFALTA"));
        serie->SetResultadoFinal(texto("OUTRESULTADOFINAL"));
        serie->SetDiasLetivos(texto("OUTDIASLETIVOS"));
        serie->SetMinimoAprovacao(texto("OUTMINIMOAPROVACAO"));
        serie->SetSerieAmparada(simNao("OUTSERIEAMPARADA"));
        serie->SetAmparoLegal(texto("OUTAMPAROLEGAL"));
        serie->SetImprimeSerie(simNao("OUTIMPRIMESERIE"));
        serie->SetObservacao(texto("OUTOBSERVACAO"));
        // All outputs have been read by now, so the procedure is closed before the discipline
        // query and the calendar lookup run.
        procedimento->Fechar();
        if (comDisciplinas) {
            RecuperarDisciplinas(*serie);
            // Called for its effect on m_periodoAno; the returned reference is not needed. The
            // period belongs to the record, so loading an entry of another record with its
            // disciplines refills it.
            RecuperarPeriodoAno(serie->CodigoHistorico());
        }
        return serie;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Appends to the entry's list without clearing it, so it expects a fresh entry: a second call on
// the same one would duplicate the rows. Errors go up to RecuperarSerie, which turns them into
// null.
void TLGSeriesHistorico::RecuperarDisciplinas(TSerieHistorico& serie)
{
    auto comando = m_dados->NovoSQL(
        QStringLiteral("SELECT * FROM PROCRECUPERARDISCSERIEHISTORICO(:CODIGO)"));
    comando->SetParametro(QStringLiteral("CODIGO"), serie.CodigoSerieHistorico());
    comando->Executar();
    for (; !comando->Eof(); comando->Proximo()) {
        auto texto = [&](const char* nome) { return comando->Campo(QString::fromLatin1(nome)).toString(); };
        auto disciplina = std::make_unique<TDisciplinaHistorico>();
        disciplina->SetCodigoSerieHistorico(serie.CodigoSerieHistorico());
        disciplina->SetCodigoDisciplinaHistorico(comando->Campo(QStringLiteral("OUTCODIGODISCIPLINAHISTORICO")).toInt());
        disciplina->SetOrdemPeriodo(comando->Campo(QStringLiteral("OUTORDEMPERIODOLETIVO")).toInt());
        disciplina->SetNomeDisciplinaHistorico(texto("OUTNOME"));
        disciplina->SetNomePeriodo(texto("OUTPERIODOLETIVO"));
        disciplina->SetMediaPeriodo(texto("OUTMEDIAPERIODOLETIVO"));
        disciplina->SetNomeAreaConhecimento(texto("OUTAREA"));
        disciplina->SetNomeItemAreaConhecimento(texto("OUTITEMAREA"));
        // The mark is the one column converted on reading; the other texts are taken as stored.
        disciplina->SetNota(NotaLida(texto("OUTNOTA")));
        disciplina->SetCargaHoraria(texto("OUTCARGAHORARIA"));
        disciplina->SetFalta(texto("OUTFALTA"));
        disciplina->SetNomeProfessor(texto("OUTNOMEPROFESSOR"));
        disciplina->SetResultadoFinal(texto("OUTRESULTADOFINAL"));
        serie.ListaDisciplinasHistorico()->Adiciona(std::move(disciplina));
    }
}

// Returns the member itself, not a copy: the reference lives as long as this object, and a later
// call changes what it shows. Without the calendar logic the previous contents come back
// unchanged.
TPeriodoAno& TLGSeriesHistorico::RecuperarPeriodoAno(int codigoHistorico)
{
    if (TLGCalendarios* calendarios = TLGCalendarios::Instancia())
        calendarios->RecuperarPeriodoAnoHistorico(codigoHistorico, m_periodoAno);
    return m_periodoAno;
}

// ----- hours -----

double TLGSeriesHistorico::TextoParaValor(const QString& texto)
{
    // The namespace must be spelled out. Inside the class the bare name finds this method first,
    // and the call would recurse without end; the same holds for ValorParaHoras.
    return TextosHistorico::TextoParaValor(texto);
}

QString TLGSeriesHistorico::ValorParaHoras(double valor)
{
    return TextosHistorico::ValorParaHoras(valor);
}

// ----- forwarded lookups -----

int TLGSeriesHistorico::RecuperarCodigoEscolaPorNome(const QString& nome)
{
    TLGEscolas* escolas = TLGEscolas::Instancia();
    // Without the school logic the answer is 0.
    return escolas ? escolas->RecuperarCodigoEscolaPorNome(nome) : 0;
}

// The caller owns the school returned and must test it, since it is null when the school logic
// does not exist. The calendar lookups below follow the same rule.
std::unique_ptr<TEscola> TLGSeriesHistorico::RecuperarEscola(int codigo)
{
    TLGEscolas* escolas = TLGEscolas::Instancia();
    return escolas ? escolas->RecuperarEscola(codigo, false, true, true) : nullptr;
}

std::unique_ptr<TCalendario> TLGSeriesHistorico::RecuperarCalendario(int codigo)
{
    TLGCalendarios* calendarios = TLGCalendarios::Instancia();
    return calendarios ? calendarios->RecuperarCalendario(codigo) : nullptr;
}

std::unique_ptr<TCalendario> TLGSeriesHistorico::LocalizarCalendario()
{
    TLGCalendarios* calendarios = TLGCalendarios::Instancia();
    return calendarios ? calendarios->LocalizarCalendario() : nullptr;
}

// Unlike RecuperarSerie, this lets database errors reach the caller, so a false Encontrado means
// that the query ran and found no such student.
TLGSeriesHistorico::TTurmaAtualAluno TLGSeriesHistorico::RecuperarTurmaAtualAluno(qint64 codigoAluno)
{
    TTurmaAtualAluno turma;
    // The left joins keep a student who has no class or whose class has no matching series. Such a
    // student returns Encontrado true, course 0 and order -1.
    auto comando = m_dados->NovoSQL(QStringLiteral(
        "SELECT A.SITUACAO, S.CODIGOCURSO, S.CODIGOORDEM FROM TABALUNO A "
        "LEFT JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
        "WHERE A.CODIGOALUNO = :ALUNO"));
    comando->SetParametro(QStringLiteral("ALUNO"), codigoAluno);
    comando->Executar();
    if (comando->Eof())
        return turma;
    turma.Encontrado = true;
    // Trimmed so that blanks padding the stored text do not break comparisons.
    turma.Situacao = comando->Valor(0).toString().trimmed();
    turma.CodigoCurso = comando->Valor(1).toInt();
    // Null and 0 are kept apart here as well: -1 means no series, 0 is an order.
    turma.OrdemSerie = comando->Valor(2).isNull() ? -1 : comando->Valor(2).toInt();
    return turma;
}
