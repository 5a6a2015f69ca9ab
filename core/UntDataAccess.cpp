/*
 * Gives one logic object numbered slots of statements, procedures and data sources over the single
 * connection that TDatabaseAccess::Instancia() answers. A slot has to be filled by its Cria method
 * before the calls that run or reopen it do anything. Data sources are also registered there as
 * listeners, so database events can refresh them. Failures leave by two routes: ExigirConexao
 * raises when TestaConexao fails, while the methods that open or reopen data sources log the error
 * and answer null or false.
 */
#include "UntDataAccess.h"

#include "ClsBancoDados.h"
#include "UntDatabaseAccess.h"

TDataAccess::TDataAccess() = default;

TDataAccess::~TDataAccess()
{
    // The connection keeps plain pointers to its listeners, so each current source is withdrawn
    // before the arrays free it. Those in m_substituidas were withdrawn when they were replaced.
    // Instancia() is null once Destruir has run, and then there is no list to leave.
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    for (auto& origem : m_origens)
        if (origem && conexao)
            conexao->RemoveOuvinte(origem.get());
}

TComandoSQL* TDataAccess::SQL(int slot) const
{
    return SlotValido(slot) ? m_sqls[slot].get() : nullptr;
}

TProcedimento* TDataAccess::Procedimento(int slot) const
{
    return SlotValido(slot) ? m_procedimentos[slot].get() : nullptr;
}

TOrigemDados* TDataAccess::OrigemDados(int slot) const
{
    return SlotValido(slot) ? m_origens[slot].get() : nullptr;
}

TBancoDados* TDataAccess::GetDatabase() const
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    return conexao ? conexao->Database() : nullptr;
}

void TDataAccess::ExigirConexao() const
{
    if (!TestaConexao())
        throw DBConnectionException(QStringLiteral("A conexão com o banco de dados foi perdida."), {});
}

void TDataAccess::CriaSQL(int slot)
{
    if (!SlotValido(slot))
        return;
    // Frees what the slot held, so a pointer taken earlier from SQL(slot) no longer holds good.
    m_sqls[slot] = std::make_unique<TComandoSQL>(GetDatabase());
}

void TDataAccess::CriaProcedimento(int slot)
{
    if (!SlotValido(slot))
        return;
    // Emptied before the test, so when ExigirConexao raises the slot is null instead of still
    // holding the previous procedure.
    m_procedimentos[slot].reset();
    ExigirConexao();
    m_procedimentos[slot] = std::make_unique<TProcedimento>(GetDatabase());
}

QAbstractItemModel* TDataAccess::CriaOrigemDados(int slot, const QString& nome, const QString& ordenacao,
                                                 const QString& condicao, const QString& consulta,
                                                 const TParametros& parametros)
{
    TOrdenacao ordem;
    // An order text that cannot be read is refused before the slot is touched: the source it held
    // stays in place and keeps listening.
    try {
        ordem = TOrdenacao::DeTexto(ordenacao);
    } catch (const Excecao& e) {
        qWarning("Origem de dados %s não criada: %s", qPrintable(nome), e.what());
        return nullptr;
    }
    return CriaOrigemDados(slot, nome, ordem, TCondicao(condicao, parametros), consulta);
}

QAbstractItemModel* TDataAccess::CriaOrigemDados(int slot, const QString& nome, const TOrdenacao& ordenacao,
                                                 const TCondicao& condicao, const QString& consulta)
{
    if (!SlotValido(slot))
        return nullptr;
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (!conexao || !TestaConexao())
        return nullptr;
    if (m_origens[slot]) {
        // Superseded: no more refreshes, and its cursor closed now rather
        // than when this object goes.
        conexao->RemoveOuvinte(m_origens[slot].get());
        m_origens[slot]->ClientDataSet()->Encerrar();
        m_substituidas.push_back(std::move(m_origens[slot]));
    }
    try {
        auto origem = std::make_unique<TOrigemDados>(nome, GetDatabase());
        origem->SetConsulta(consulta);
        origem->DefinirCondicao(condicao);
        origem->SetOrdenacao(ordenacao);
        TOrigemDados* criada = origem.get();
        // The slot owns the source before Atualiza runs, so the handler below can find it,
        // withdraw it from the listeners and free it if the query fails.
        m_origens[slot] = std::move(origem);
        conexao->AdicionaOuvinte(criada);
        criada->Atualiza();
        return criada->DataSource();
    } catch (const std::exception& e) {
        qWarning("Falha ao abrir a origem de dados %s: %s", qPrintable(nome), e.what());
        // Null when the failure came before the slot was filled. The previous source has already
        // moved to m_substituidas, so the slot ends up empty either way.
        if (m_origens[slot]) {
            conexao->RemoveOuvinte(m_origens[slot].get());
            m_origens[slot].reset();
        }
        return nullptr;
    }
}

void TDataAccess::ExecutaSQL(const QString& sql, int slot)
{
    // An empty or invalid slot is passed over in silence: no error tells the caller that the text
    // did not run.
    TComandoSQL* comando = SQL(slot);
    if (!comando)
        return;
    comando->SetSQL(sql);
    comando->Executar();
}

bool TDataAccess::ExecutaSQLSemErro(const QString& sql, int slot)
{
    TComandoSQL* comando = SQL(slot);
    if (!comando)
        return false;
    try {
        comando->SetSQL(sql);
        comando->Executar();
        return true;
    } catch (const std::exception& e) {
        qWarning("Comando não executado: %s", e.what());
        comando->Fechar();
        return false;
    }
}

QString TDataAccess::MontarReabertura(const QString& consulta, const TCondicao& condicao, const QString& sufixo)
{
    // The pieces are joined without a separator, so the suffix brings its own leading space:
    // "SELECT A FROM T" with no condition and " ORDER BY A" gives "SELECT A FROM T ORDER BY A".
    return consulta + condicao.ClausulaWhere() + sufixo;
}

bool TDataAccess::ReabreOrigemDados(int slot, const QString& consulta, const QString& sufixo, const TCondicao& propria)
{
    TOrigemDados* origem = OrigemDados(slot);
    if (!origem)
        return false;
    try {
        const TCondicao condicao = TCondicao::E(propria, origem->Condicao());
        TConjuntoDados* dados = origem->ClientDataSet();
        // Text and parameters both come from the joined condition, so the values belong to the
        // WHERE clause that is run.
        dados->SetComandoTexto(MontarReabertura(consulta, condicao, sufixo));
        dados->SetParametros(condicao.Parametros);
        dados->Abrir();
        return true;
    } catch (const std::exception& e) {
        qWarning("Falha ao reabrir a origem de dados %s: %s", qPrintable(origem->Nome()), e.what());
        return false;
    }
}

std::unique_ptr<TProcedimento> TDataAccess::NovoProcedimento(const QString& nome) const
{
    ExigirConexao();
    return std::make_unique<TProcedimento>(GetDatabase(), nome);
}

std::unique_ptr<TComandoSQL> TDataAccess::NovoSQL(const QString& primeiraLinha) const
{
    auto comando = std::make_unique<TComandoSQL>(GetDatabase());
    if (!primeiraLinha.isEmpty())
        comando->SetSQL(primeiraLinha);
    return comando;
}

namespace {
// The named forwarders answer false on a lost connection, which was already
// reported (its window, the program ending); other errors raise.
template <typename F>
bool Encaminhar(F&& operacao)
{
    // False has several meanings here: no instance, a lost connection, or an operation that itself
    // answered false, as a nested name does.
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (!conexao)
        return false;
    try {
        return operacao(*conexao);
    } catch (const DBConnectionException&) {
        return false;
    }
}
}

bool TDataAccess::IniciaTransacao(const QString& nome)
{
    return Encaminhar([&](TDatabaseAccess& conexao) { return conexao.IniciaTransacao(nome); });
}

bool TDataAccess::ConfirmaTransacao(const QString& nome)
{
    return Encaminhar([&](TDatabaseAccess& conexao) { return conexao.ConfirmaTransacao(nome); });
}

bool TDataAccess::CancelaTransacao(const QString& nome)
{
    return Encaminhar([&](TDatabaseAccess& conexao) { return conexao.CancelaTransacao(nome); });
}

bool TDataAccess::TestaConexao() const
{
    TBancoDados* banco = GetDatabase();
    // A connection already known to be lost answers at once, with no query and no second report.
    if (!banco || banco->ConexaoPerdida())
        return false;
    try {
        TComandoSQL teste(banco);
        teste.SetSQL(QStringLiteral("SELECT * FROM RDB$DATABASE"));
        teste.Executar();
        return true;
    } catch (const std::exception& e) {
        qWarning("Teste da conexão falhou: %s", e.what());
        ExibeErroConexao();
        return false;
    }
}

void TDataAccess::ExibeErroConexao()
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    if (conexao && conexao->Database())
        conexao->Database()->PerderConexao();
    else
        TDatabaseAccess::AvisarConexaoPerdida();
}
