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

namespace {
const QString kEntradaConsumida = QStringLiteral("A movimentação de entrada não pode ser excluída pois já houve "
                                                 "saída de um ou mais itens do estoque.");

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

QVariant NuloSeZero(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

QVariant DataOuNulo(TData data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}
}  // namespace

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
    m_unidade.reset();
    LiberarDependencias();
}

void TLGMovEstoque::CriarDependencias()
{
    m_criouEscolas = LogicasMerenda::CriarEscolas() || m_criouEscolas;
    if (!RegistroLogicas::Registrado(EnModulos::ModuloProdutos))
        LogicasMerenda::RegistrarProdutos();
    m_criouProdutos = RegistroLogicas::CriarSeAusente(EnModulos::ModuloProdutos) || m_criouProdutos;
}

void TLGMovEstoque::LiberarDependencias()
{
    if (m_criouProdutos)
        RegistroLogicas::Liberar(EnModulos::ModuloProdutos);
    if (m_criouEscolas)
        LogicasMerenda::LiberarEscolas();
    m_criouProdutos = false;
    m_criouEscolas = false;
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
    return !configuracoes || configuracoes->SaidaConsumido() ? SaidaConsumo : SaidaSaldo;
}

std::unique_ptr<TComandoSQL> TLGMovEstoque::Consultar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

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
        throw;
    } catch (const std::exception& e) {
        qWarning("Lista do estoque não lida: %s", e.what());
    }
    return textos;
}

// ----- the query window -----

QString TLGMovEstoque::ConsultaVisao(int visao)
{
    return visao == 1 ? QStringLiteral("SELECT * FROM VISITENSMOVESTOQUE") : QStringLiteral("SELECT * FROM VISMOVESTOQUE");
}

TTotaisMovEstoque TLGMovEstoque::CalcularTotais(int visao)
{
    TTotaisMovEstoque totais;
    if (visao != 1)
        return totais;
    // The grid's own condition and the values it names: never its text alone.
    TCondicao condicao;
    if (const TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta))
        condicao = origem->Condicao();
    const auto comando = Consultar(QStringLiteral("SELECT COALESCE(SUM(ENTRADA), 0) AS ENTRADA, "
                                                  "COALESCE(SUM(SAIDA), 0) AS SAIDA FROM VISITENSMOVESTOQUE") +
                                       condicao.ClausulaWhere(),
                                   condicao.Parametros);
    totais.Entradas = Decimal::Arredondar(comando->Campo(QStringLiteral("ENTRADA")).toDouble(), 2);
    totais.Saidas = Decimal::Arredondar(comando->Campo(QStringLiteral("SAIDA")).toDouble(), 2);
    totais.Diferenca = Decimal::Arredondar(totais.Entradas - totais.Saidas, 2);
    return totais;
}

void TLGMovEstoque::DispararTotais()
{
    if (m_aoAlterar)
        m_aoAlterar();
}

void TLGMovEstoque::ConfirmarUnidade()
{
    if (!m_unidade)
        return;
    m_unidade->Confirmar();
    m_unidade.reset();
    m_unidade = std::make_unique<TTransacaoLogica>(kTransacao);
}

// ----- movements -----

std::unique_ptr<TMovEstoque> TLGMovEstoque::RecuperarMovimentacao(int codigo)
{
    try {
        auto movimentacao = std::make_unique<TMovEstoque>();
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARMOVESTOQUE"));
        procedimento->SetParametro(QStringLiteral("INCODIGOMOVESTOQUE"), codigo);
        procedimento->Executar();
        const auto saida = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
        movimentacao->SetCodigo(codigo);
        movimentacao->SetCodigoEscola(saida("OUTCODIGOESCOLA").toInt());
        movimentacao->SetCodigoEscolaDestino(saida("OUTCODIGOESCOLADESTINO").toInt());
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

bool TLGMovEstoque::PersistirMovimentacao(EnAcao::Valores acao, TMovEstoque& movimentacao)
{
    m_ultimoErro.clear();
    // The codes the save hands out, to take back when it is undone.
    struct TCodigos {
        int Movimentacao;
        QList<QPair<int, int>> Itens;  // item, batch
        QList<int> Anexos;
    } anteriores{movimentacao.Codigo(), {}, {}};
    for (const TItemMovEstoque* item : *movimentacao.Itens())
        anteriores.Itens.append({item->Codigo(), item->Lote()->Codigo()});
    for (int i = 0; i < movimentacao.Anexos()->Count(); ++i)
        anteriores.Anexos.append(movimentacao.Anexos()->GetItem(i)->Codigo());
    QList<double> saldosAnteriores;
    for (const TSaldoEstoque* saldo : *movimentacao.Saldos())
        saldosAnteriores.append(saldo->Saldo());
    const auto desfazer = [&] {
        movimentacao.SetCodigo(anteriores.Movimentacao);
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
        i = 0;
        for (TSaldoEstoque* saldo : *movimentacao.Saldos())
            saldo->SetSaldo(saldosAnteriores.value(i++, saldo->Saldo()));
    };
    try {
        PrepararAnexos(movimentacao);
        TTransacaoLogica transacao(QStringLiteral("PersistirMovEstoque"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRMOVESTOQUE"));
        const auto entrada = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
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
        procedimento->Executar();
        movimentacao.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOMOVESTOQUE")).toInt());
        if (movimentacao.Tipo() == EnTipoOperacao::OperacaoSaida) {
            AjustarSaldosSaida(movimentacao);
            if (!PersistirListaItens(movimentacao) || !PersistirListaSaldos(movimentacao)) {
                desfazer();
                return false;
            }
        }
        PersistirAnexos(movimentacao);
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloMovimentacaoEstoque, movimentacao.Codigo());
        else
            VelkorLog::RegistraAlteracao(EnModulos::ModuloMovimentacaoEstoque, movimentacao.Codigo());
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        desfazer();
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        desfazer();
        return false;
    }
    DispararTotais();
    return true;
}

bool TLGMovEstoque::ExcluirMovimentacao(int codigo)
{
    m_ultimoErro.clear();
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
        m_ultimoErro = e.Mensagem();
        const auto* banco = dynamic_cast<const EErroBanco*>(&e);
        if (banco && banco->MensagemOriginal().contains(QLatin1String("EXCENTRADACONSUMIDA")))
            TMensagem::Informacao(kEntradaConsumida);
        else if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a movimentação selecionada pois existem "
                                            "lançamentos vinculados à mesma."));
        return false;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
    AtualizarConsulta();
    DispararTotais();
    return true;
}

bool TLGMovEstoque::PodeExcluirEntrada(int codigo)
{
    const auto movimentacao = RecuperarMovimentacao(codigo);
    if (!movimentacao)
        return false;
    for (const TItemMovEstoque* item : *movimentacao->Itens()) {
        const auto saldo = RecuperarSaldo(item->CodigoProduto(), movimentacao->CodigoEscola());
        if (!saldo || Decimal::Menor(saldo->Saldo(), item->Quantidade()) ||
            Decimal::Menor(item->Lote()->Saldo(), item->Quantidade()))
            return false;
    }
    return true;
}

int TLGMovEstoque::ProximoNumeroDocumento()
{
    const auto comando = Consultar(QStringLiteral("SELECT MAX(NUMERODOCUMENTO) AS NUMERODOCUMENTO FROM TABMOVESTOQUE "
                                                  "WHERE TABMOVESTOQUE.TIPO = :TIPO"),
                                   {{QStringLiteral("TIPO"), QStringLiteral("S")}});
    const int maior = comando->Eof() ? 0 : comando->Valor(0).toInt();
    return maior > 0 ? maior + 1 : 1;
}

bool TLGMovEstoque::NumeroDocumentoEmUso(const QString& numero, const QString& tipo, int codigoMovimentacao)
{
    bool ok = false;
    const int valor = numero.trimmed().toInt(&ok);
    if (numero.trimmed().isEmpty() || !ok)
        return false;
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
    try {
        return TLGEscolas::Instancia()->RecuperarEscolaUnica(EnSituacaoEscola::NenhumaSituacaoEscola, false);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Escola única não lida: %s", e.what());
        return nullptr;
    }
}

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
