// TLGMovEstoque: the single instance, the units of work of the dialogs, the
// movements and their deletion, and what the other modules are asked.
#include "UntLGMovEstoque.h"

#include "ClsBancoDados.h"
#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsProduto.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntLogicasMerenda.h"
#include "UntOrigemDados.h"
#include "UntControlesMerenda.h"
#include "UntVelkorLog.h"

#include <QScopeGuard>

#include <algorithm>
#include <ibase.h>

namespace {
const QString kEntradaConsumida = QStringLiteral("A movimentação de entrada não pode ser excluída pois já houve "
                                                 "saída de um ou mais itens do estoque.");
// The database's refusals of a stock save that another workstation's work
// caused, by the name of the exception it raises.
const QList<QPair<QLatin1String, QString>> kRecusasEstoque = {
    {QLatin1String("EXCSALDOLOTEALTERADO"),
     QStringLiteral("O saldo do lote foi alterado por outro usuário e não comporta esta saída. Nada foi gravado: "
                    "abra a saída novamente e informe o consumo.")},
    {QLatin1String("EXCITEMENTRADACONSUMIDO"),
     QStringLiteral("O item não pode ser removido pois já houve saída deste produto do estoque.")},
};

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// Stores an absent number or link as NULL. Reading turns NULL back into 0 through toInt, so a 0
// survives the round trip; a negative value also becomes NULL.
QVariant NuloSeZero(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

QVariant DataOuNulo(TData data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}
}  // namespace

// The name of the dialogs' unit of work, used by ConfirmarUnidade and by the deletion.
// PersistirMovimentacao opens its own transaction under another name.
const QString TLGMovEstoque::kTransacao = QStringLiteral("MovEstoque");
const QString TLGMovEstoque::kOrigemConsulta = QStringLiteral("MOVESTOQUE");

// ----- the single instance -----

TLGMovEstoque::TLGMovEstoque() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGMovEstoque::~TLGMovEstoque()
{
    // The window shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    // A unit still open here is dropped without Confirmar. It goes before the dependencies are
    // released and before m_dados is destroyed with the members.
    m_unidade.reset();
    LiberarDependencias();
}

// Runs at the start of each method that asks the schools or products module for something, so it
// is called many times and must stay harmless when repeated.
void TLGMovEstoque::CriarDependencias()
{
    LogicasMerenda::RegistrarEscolas();
    // Products are registered here when no one has done it yet; an existing registration is kept.
    if (!RegistroLogicas::Registrado(EnModulos::ModuloProdutos))
        LogicasMerenda::RegistrarProdutos();
    m_dependencias.Criar();
}

void TLGMovEstoque::LiberarDependencias()
{
    m_dependencias.Liberar();
}

TOrigemDados* TLGMovEstoque::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

void TLGMovEstoque::AtualizarConsulta()
{
    LogicasMerenda::AtualizarGrade(m_dados->OrigemDados(SlotConsulta), "Grade do estoque");
}

bool TLGMovEstoque::TemPermissao(const QString& acao)
{
    return LogicasMerenda::TemPermissao(EnModulos::ModuloMovimentacaoEstoque, acao);
}

bool TLGMovEstoque::FecharJanelas()
{
    return LogicasMerenda::FecharJanelas();
}

int TLGMovEstoque::ModoSaida()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // The || binds before the ?, so a missing settings object gives the consumption mode, the same
    // as the setting turned on.
    return !configuracoes || configuracoes->SaidaConsumido() ? SaidaConsumo : SaidaSaldo;
}

// Returns the command already executed, and the caller owns it. Values travel as parameters, not
// inside the SQL text. Callers whose query may bring no row test Eof before they read.
std::unique_ptr<TComandoSQL> TLGMovEstoque::Consultar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

// Reads the first column of a query into a list without blanks or repeats, in the order of the
// query. It feeds combos, so a failed read is logged and what was read until then is returned.
QStringList TLGMovEstoque::ConsultarTextos(const QString& sql, const TParametros& parametros)
{
    QStringList textos;
    try {
        for (auto comando = Consultar(sql, parametros); !comando->Eof(); comando->Proximo()) {
            const QString texto = Texto(comando->Valor(0));
            if (!texto.isEmpty() && !textos.contains(texto))
                textos.append(texto);
        }
    } catch (const DBConnectionException&) {
        // A lost connection must reach the caller. This handler has to come before the general
        // one, which would log it and return a short list as if nothing had happened.
        throw;
    } catch (const std::exception& e) {
        qWarning("Lista do estoque não lida: %s", e.what());
    }
    return textos;
}

// ----- failures -----

void TLGMovEstoque::LimparErro()
{
    m_ultimoErro.clear();
    m_conflito = false;
}

// Fills the message and the conflict mark that MostrarFalha uses. The message is first the
// exception's own; a database refusal listed in kRecusasEstoque then replaces it, and a lock or
// update conflict keeps the text but sets the mark. An error that is not from the database is no
// conflict.
void TLGMovEstoque::RegistrarErro(const std::exception& erro)
{
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    m_ultimoErro = excecao ? excecao->Mensagem() : QString::fromUtf8(erro.what());
    m_conflito = false;
    const auto* banco = dynamic_cast<const EErroBanco*>(&erro);
    if (!banco)
        return;
    for (const auto& [nome, mensagem] : kRecusasEstoque)
        if (banco->MensagemOriginal().contains(nome)) {
            m_ultimoErro = mensagem;
            m_conflito = true;
            return;
        }
    // A row another workstation is saving right now: the data layer's own
    // words say so and that nothing was saved.
    m_conflito = banco->PossuiCodigo(isc_update_conflict) || banco->PossuiCodigo(isc_lock_conflict) ||
                 banco->PossuiCodigo(isc_deadlock) || banco->PossuiCodigo(isc_lock_timeout);
}

void TLGMovEstoque::MostrarFalha(const QString& operacao) const
{
    // A conflict is an expected outcome of shared work and is shown as a warning in its own words;
    // anything else is shown as an unexpected error with the name of the operation.
    if (m_conflito)
        TMensagem::Aviso(m_ultimoErro);
    else
        TMensagem::Erro(TMensagem::TextoErroInesperado(operacao, m_ultimoErro));
}

// ----- the query window -----

QString TLGMovEstoque::ConsultaVisao(int visao)
{
    // A view number other than 1 falls back to the query of the movements.
    return visao == 1 ? QStringLiteral("SELECT * FROM VISITENSMOVESTOQUE") : QStringLiteral("SELECT * FROM VISMOVESTOQUE");
}

TTotaisMovEstoque TLGMovEstoque::CalcularTotais(int visao)
{
    TTotaisMovEstoque totais;
    // The sums come from the view of the items, so any other view gets the default totals and
    // costs no query.
    if (visao != 1)
        return totais;
    // The grid's own condition and the values it names: never its text alone.
    TCondicao condicao;
    if (const TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta))
        condicao = origem->Condicao();
    // A SUM without GROUP BY returns one row even when nothing matches, which is why Eof is not
    // tested; COALESCE turns the NULL of that row into 0.
    const auto comando = Consultar(QStringLiteral("SELECT COALESCE(SUM(ENTRADA), 0) AS ENTRADA, "
                                                  "COALESCE(SUM(SAIDA), 0) AS SAIDA FROM VISITENSMOVESTOQUE") +
                                       condicao.ClausulaWhere(),
                                   condicao.Parametros);
    totais.Entradas = Decimal::Arredondar(comando->Campo(QStringLiteral("ENTRADA")).toDouble(), 2);
    totais.Saidas = Decimal::Arredondar(comando->Campo(QStringLiteral("SAIDA")).toDouble(), 2);
    // The difference is rounded again because subtracting two rounded doubles can leave a residue:
    // 0.3 - 0.1 gives 0.19999999999999998, which becomes 0.2.
    totais.Diferenca = Decimal::Arredondar(totais.Entradas - totais.Saidas, 2);
    return totais;
}

void TLGMovEstoque::DispararTotais()
{
    if (m_aoAlterar)
        m_aoAlterar();
}

// Commits the work of the open dialog and starts a new unit so that it can go on. Without an open
// unit it does nothing, and if Confirmar throws the old unit stays in place.
void TLGMovEstoque::ConfirmarUnidade()
{
    if (!m_unidade)
        return;
    m_unidade->Confirmar();
    // The old unit is destroyed before the new one is created. With the assignment alone, the new
    // one would be built while the old one of the same name still existed.
    m_unidade.reset();
    m_unidade = std::make_unique<TTransacaoLogica>(kTransacao);
}

// ----- movements -----

std::unique_ptr<TMovEstoque> TLGMovEstoque::RecuperarMovimentacao(int codigo)
{
    // The result is a whole movement or null: a failure in the attachments, items or balances
    // discards the header already read. Callers must test for null; a lost connection is thrown
    // instead.
    try {
        auto movimentacao = std::make_unique<TMovEstoque>();
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARMOVESTOQUE"));
        procedimento->SetParametro(QStringLiteral("INCODIGOMOVESTOQUE"), codigo);
        procedimento->Executar();
        const auto saida = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
        movimentacao->SetCodigo(codigo);
        movimentacao->SetCodigoEscola(saida("OUTCODIGOESCOLA").toInt());
        movimentacao->SetCodigoEscolaDestino(saida("OUTCODIGOESCOLADESTINO").toInt());
        // The type is trimmed because a fixed-width column comes back padded with blanks, which
        // would not match the one-letter code.
        movimentacao->SetTipo(EnTipoOperacao::SiglaToTipoOperacao(Texto(saida("OUTTIPO")).trimmed()));
        movimentacao->SetDestino(Texto(saida("OUTDESTINO")));
        movimentacao->SetMotivo(Texto(saida("OUTMOTIVO")));
        movimentacao->SetRecurso(Texto(saida("OUTRECURSO")));
        movimentacao->SetData(TData::DeQDate(saida("OUTDATA").toDate()));
        movimentacao->SetNumeroDocumento(saida("OUTNUMERODOCUMENTO").toInt());
        movimentacao->SetNumeroDias(saida("OUTNUMERODIAS").toInt());
        movimentacao->SetNumeroAlunos(saida("OUTNUMEROALUNOS").toInt());
        movimentacao->SetObservacao(Texto(saida("OUTOBSERVACAO")));
        RecuperarAnexos(*movimentacao);
        RecuperarItens(*movimentacao);
        RecuperarSaldosMovimentacao(*movimentacao);
        return movimentacao;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Movimentação %d não lida: %s", codigo, e.what());
        return nullptr;
    }
}

// Saves header, attachments, log and, for an exit, the items in one transaction. False means
// nothing was committed and the object has its former codes back, so the dialog can correct it and
// save again. The items of an entry are not saved here.
bool TLGMovEstoque::PersistirMovimentacao(EnAcao::Valores acao, TMovEstoque& movimentacao)
{
    LimparErro();
    // The codes and the number the save hands out, to take back when it is undone.
    struct TCodigos {
        int Movimentacao;
        int Numero;
        QList<QPair<int, int>> Itens;  // item, batch
        QList<int> Anexos;
    } anteriores{movimentacao.Codigo(), movimentacao.NumeroDocumento(), {}, {}};
    // The codes are kept by position in the list, so the save must not reorder or remove items or
    // attachments, or desfazer would give codes back to the wrong ones.
    for (const TItemMovEstoque* item : *movimentacao.Itens())
        anteriores.Itens.append({item->Codigo(), item->Lote()->Codigo()});
    for (int i = 0; i < movimentacao.Anexos()->Count(); ++i)
        anteriores.Anexos.append(movimentacao.Anexos()->GetItem(i)->Codigo());
    // Puts the object back as it was before the save. A new exit with code 0 and number 15 may
    // have received code 321 and number 16 from the header before an item failed; without this,
    // the next try would send 321 as an existing movement although its row was undone.
    const auto desfazer = [&] {
        movimentacao.SetCodigo(anteriores.Movimentacao);
        movimentacao.SetNumeroDocumento(anteriores.Numero);
        int i = 0;
        for (TItemMovEstoque* item : *movimentacao.Itens()) {
            if (i < anteriores.Itens.size()) {
                item->SetCodigo(anteriores.Itens[i].first);
                item->Lote()->SetCodigo(anteriores.Itens[i].second);
            }
            ++i;
        }
        for (int a = 0; a < movimentacao.Anexos()->Count() && a < anteriores.Anexos.size(); ++a)
            movimentacao.Anexos()->GetItem(a)->SetCodigo(anteriores.Anexos[a]);
    };
    try {
        // The attachments are prepared before the transaction opens, so this work holds no locks
        // and a failure in it leaves nothing to undo in the database.
        PrepararAnexos(movimentacao);
        TTransacaoLogica transacao(QStringLiteral("PersistirMovEstoque"));
        // The header goes first because it gives a new movement its code, which the log line below
        // reads.
        PersistirCabecalho(movimentacao);
        PersistirAnexos(movimentacao);
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloMovimentacaoEstoque, movimentacao.Codigo());
        else
            VelkorLog::RegistraAlteracao(EnModulos::ModuloMovimentacaoEstoque, movimentacao.Codigo());
        // An exit's items move their batches and balances as they are saved.
        // Those rows are every workstation's: held from the first move to the
        // commit, so they are moved last.
        if (movimentacao.Tipo() == EnTipoOperacao::OperacaoSaida && !PersistirListaItens(movimentacao)) {
            // A refusal by return value gets the same treatment as an exception: the codes go back
            // and the transaction is left without Confirmar.
            desfazer();
            return false;
        }
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        // The codes are restored on a lost connection too, before the exception goes on, because
        // the caller still holds the object.
        desfazer();
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        desfazer();
        return false;
    }
    // The listeners are told after the commit, so the totals they read include this movement.
    DispararTotais();
    return true;
}

void TLGMovEstoque::PersistirCabecalho(TMovEstoque& movimentacao)
{
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRMOVESTOQUE"));
    const auto entrada = [&](const char* nome, const QVariant& valor) {
        procedimento->SetParametro(QString::fromLatin1(nome), valor);
    };
    // A new movement sends NULL as its code; the procedure answers with the code that is read back
    // at the end.
    entrada("INCODIGOMOVESTOQUE", NuloSeZero(movimentacao.Codigo()));
    entrada("INCODIGOESCOLA", movimentacao.CodigoEscola());
    entrada("INCODIGOESCOLADESTINO", NuloSeZero(movimentacao.CodigoEscolaDestino()));
    entrada("INTIPO", EnTipoOperacao::ToSigla(movimentacao.Tipo()));
    entrada("INDESTINO", movimentacao.Destino());
    entrada("INMOTIVO", movimentacao.Motivo());
    entrada("INRECURSO", movimentacao.Recurso());
    entrada("INDATA", DataOuNulo(movimentacao.Data()));
    entrada("INNUMERODOCUMENTO", NuloSeZero(movimentacao.NumeroDocumento()));
    entrada("INNUMERODIAS", NuloSeZero(movimentacao.NumeroDias()));
    entrada("INNUMEROALUNOS", NuloSeZero(movimentacao.NumeroAlunos()));
    entrada("INOBSERVACAO", movimentacao.Observacao());
    // A new exit's number was the largest plus one when its dialog opened;
    // another workstation may have saved an exit with it since. The database
    // refuses the repeated number and the exit takes the next one.
    const bool numerada = movimentacao.Codigo() <= 0 && movimentacao.Tipo() == EnTipoOperacao::OperacaoSaida &&
                          movimentacao.NumeroDocumento() > 0;
    // The loop leaves by the break after a successful run or by an exception; the limit of tries
    // is checked in the handler.
    for (int tentativa = 1;; ++tentativa) {
        // The repeated number is dealt with here, not a failure; on the last
        // try it is one.
        const TBancoDados::TRecusaPrevista prevista(
            m_dados->GetDatabase(),
            numerada && tentativa < kTentativasNumero ? QStringLiteral("UNQMOVESTOQUE_DOCUMENTO") : QString());
        try {
            procedimento->Executar();
            break;
        } catch (const EErroBanco& erro) {
            // Another error, the last try, or a movement whose number was not handed out by the
            // program is thrown on. An entry or an edited exit therefore keeps the number the user
            // typed and the save fails.
            if (!numerada || tentativa >= kTentativasNumero ||
                !erro.MensagemOriginal().contains(QLatin1String("UNQMOVESTOQUE_DOCUMENTO")))
                throw;
        }
        // The larger of the two makes the number grow at each try. If 15 was refused but the other
        // exit is not visible yet, the maximum read is 14 and suggests 15 again, so 15 + 1 = 16 is
        // taken; if the maximum is already 19, the next is 20.
        movimentacao.SetNumeroDocumento(std::max(ProximoNumeroDocumento(), movimentacao.NumeroDocumento() + 1));
        entrada("INNUMERODOCUMENTO", movimentacao.NumeroDocumento());
    }
    movimentacao.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOMOVESTOQUE")).toInt());
}

// Deletes in a transaction of its own and explains the known refusals to the user. For the
// remaining failures no message is shown here: the text stays in m_ultimoErro and false is
// returned.
bool TLGMovEstoque::ExcluirMovimentacao(int codigo)
{
    LimparErro();
    try {
        TTransacaoLogica transacao(kTransacao);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRMOVESTOQUE"));
        procedimento->SetParametro(QStringLiteral("INCODIGOMOVESTOQUE"), codigo);
        procedimento->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloMovimentacaoEstoque, codigo);
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& e) {
        RegistrarErro(e);
        const auto* banco = dynamic_cast<const EErroBanco*>(&e);
        // This refusal is not in kRecusasEstoque, so RegistrarErro does not recognise it and it is
        // looked for by name. The tests go from the most specific to the general conflict, and one
        // message at most is shown.
        if (banco && banco->MensagemOriginal().contains(QLatin1String("EXCENTRADACONSUMIDA")))
            TMensagem::Informacao(kEntradaConsumida);
        else if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a movimentação selecionada pois existem "
                                            "lançamentos vinculados à mesma."));
        else if (m_conflito)
            TMensagem::Aviso(m_ultimoErro);
        return false;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
    // The grid and the totals are read again after the commit, when the movement no longer exists.
    AtualizarConsulta();
    DispararTotais();
    return true;
}

// Tells whether the stock of an entry is still there to be taken back. A movement that cannot be
// read counts as not deletable; one without items passes.
bool TLGMovEstoque::PodeExcluirEntrada(int codigo)
{
    const auto movimentacao = RecuperarMovimentacao(codigo);
    if (!movimentacao)
        return false;
    for (const TItemMovEstoque* item : *movimentacao->Itens()) {
        // Both balances must cover the item: the product's in the school and the batch's own. With
        // 10 received and 3 already gone from the batch, 7 is less than 10 and the answer is
        // false. A missing balance also refuses.
        const auto saldo = RecuperarSaldo(item->CodigoProduto(), movimentacao->CodigoEscola());
        if (!saldo || Decimal::Menor(saldo->Saldo(), item->Quantidade()) ||
            Decimal::Menor(item->Lote()->Saldo(), item->Quantidade()))
            return false;
    }
    return true;
}

// Suggests the number for a new exit and reserves nothing: two workstations may get the same one,
// which PersistirCabecalho settles at the save.
int TLGMovEstoque::ProximoNumeroDocumento()
{
    const auto comando = Consultar(QStringLiteral("SELECT MAX(NUMERODOCUMENTO) AS NUMERODOCUMENTO FROM TABMOVESTOQUE "
                                                  "WHERE TABMOVESTOQUE.TIPO = :TIPO"),
                                   {{QStringLiteral("TIPO"), QStringLiteral("S")}});
    // MAX over no rows is NULL, read as 0, so the first exit gets 1.
    const int maior = comando->Eof() ? 0 : comando->Valor(0).toInt();
    return maior > 0 ? maior + 1 : 1;
}

bool TLGMovEstoque::NumeroDocumentoEmUso(const QString& numero, const QString& tipo, int codigoMovimentacao)
{
    bool ok = false;
    // A blank text, one that is not a whole number, or one too large for an int is reported as not
    // in use, without a query; the refusal of such a text belongs to another check.
    const int valor = numero.trimmed().toInt(&ok);
    if (numero.trimmed().isEmpty() || !ok)
        return false;
    // The movement being edited is left out by its code, otherwise saving it unchanged would find
    // its own number.
    const auto comando = Consultar(QStringLiteral("SELECT FIRST 1 CODIGOMOVESTOQUE FROM TABMOVESTOQUE "
                                                  "WHERE NUMERODOCUMENTO = :NUMERO AND TIPO = :TIPO "
                                                  "AND CODIGOMOVESTOQUE <> :CODIGO"),
                                   {{QStringLiteral("NUMERO"), valor},
                                    {QStringLiteral("TIPO"), tipo},
                                    {QStringLiteral("CODIGO"), codigoMovimentacao}});
    return !comando->Eof();
}

// ----- lists for the combos -----

QStringList TLGMovEstoque::ListarMotivos()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT MOTIVO FROM TABMOVESTOQUE WHERE TIPO = 'S' "
                                          "AND MOTIVO IS NOT NULL AND MOTIVO <> '' ORDER BY MOTIVO"));
}

QStringList TLGMovEstoque::ListarDestinos()
{
    // The schools come first and the destinations typed in earlier exits follow, without the names
    // already there. Each part is sorted, the whole is not: schools A and C with a typed B give A,
    // C, B.
    QStringList destinos = ConsultarTextos(QStringLiteral("SELECT DISTINCT NOME FROM TABESCOLA ORDER BY NOME"));
    for (const QString& destino :
         ConsultarTextos(QStringLiteral("SELECT DISTINCT DESTINO FROM TABMOVESTOQUE WHERE TIPO = 'S' AND DESTINO "
                                        "IS NOT NULL AND DESTINO <> '' ORDER BY DESTINO")))
        if (!destinos.contains(destino))
            destinos.append(destino);
    return destinos;
}

QStringList TLGMovEstoque::ListarRecursos()
{
    // Unlike the reasons and destinations, the resources are collected from entries as well as
    // exits.
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT RECURSO FROM TABMOVESTOQUE WHERE RECURSO IS NOT NULL "
                                          "AND RECURSO <> '' ORDER BY RECURSO"));
}

QStringList TLGMovEstoque::ListarFornecedores()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT FORNECEDOR FROM TABLOTESPRODUTOS WHERE FORNECEDOR IS "
                                          "NOT NULL AND FORNECEDOR <> '' ORDER BY FORNECEDOR"));
}

// ----- other modules -----

std::unique_ptr<TProduto> TLGMovEstoque::LocalizarProduto(QWidget* pai)
{
    // The dependencies must exist before Instancia is asked for, because its result is used
    // without a test for null.
    CriarDependencias();
    return TLGProdutos::Instancia()->LocalizarProduto(QStringLiteral("Localizar produto"), pai);
}

QStringList TLGMovEstoque::ListarGrupos()
{
    CriarDependencias();
    return TLGProdutos::Instancia()->ListarGrupos();
}

std::unique_ptr<TEscola> TLGMovEstoque::LocalizarEscola(QWidget* pai)
{
    CriarDependencias();
    return TLGEscolas::Instancia()->LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, false, pai);
}

std::unique_ptr<TEscola> TLGMovEstoque::RecuperarEscolaUnica()
{
    CriarDependencias();
    // A failed read is treated like having no single school: it is logged and null is returned. A
    // lost connection is still thrown.
    try {
        return TLGEscolas::Instancia()->RecuperarEscolaUnica(EnSituacaoEscola::NenhumaSituacaoEscola, false);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Escola única não lida: %s", e.what());
        return nullptr;
    }
}

// Unlike RecuperarEscolaUnica, this does not catch anything, so a failed read reaches the caller;
// the stock control report tests the result for null but lets such an exception pass.
std::unique_ptr<TEscola> TLGMovEstoque::RecuperarEscola(int codigo)
{
    CriarDependencias();
    return TLGEscolas::Instancia()->RecuperarEscola(codigo, false, false, false);
}

int TLGMovEstoque::RecuperarCodigoEscolaPorNome(const QString& nome)
{
    CriarDependencias();
    return TLGEscolas::Instancia()->RecuperarCodigoEscolaPorNome(nome);
}
