#include "UntDataAccess.h"

#include "ClsAplicacao.h"
#include "UntDatabaseAccess.h"
#include "UntUIErroConexao.h"

#include <QRegularExpression>

TDataAccess::TDataAccess() = default;

TDataAccess::~TDataAccess()
{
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

bool TDataAccess::TratarErro(const std::exception& erro) const
{
    // The layer below already showed the window for a lost connection.
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return TBancoDados::EhConexaoPerdida(*banco);
    return false;
}

void TDataAccess::CriaSQL(int slot)
{
    if (!SlotValido(slot))
        return;
    m_sqls[slot] = std::make_unique<TComandoSQL>(GetDatabase());
}

void TDataAccess::CriaProcedimento(int slot)
{
    if (!SlotValido(slot))
        return;
    m_procedimentos[slot].reset();
    TestaConexao();
    m_procedimentos[slot] = std::make_unique<TProcedimento>(GetDatabase());
}

QAbstractItemModel* TDataAccess::CriaOrigemDados(int slot, const QString& nome, const QString& ordenacao,
                                                 const QString& condicao, const QString& consulta,
                                                 const TParametros& parametros)
{
    if (!SlotValido(slot))
        return nullptr;
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    try {
        if (!conexao || !TestaConexao())
            return nullptr;
        if (m_origens[slot]) {
            conexao->RemoveOuvinte(m_origens[slot].get());
            m_substituidas.push_back(std::move(m_origens[slot]));
        }
        auto origem = std::make_unique<TOrigemDados>(nome, GetDatabase());
        origem->SetConsulta(consulta);
        origem->DefinirCondicao(condicao, parametros);
        origem->SetOrdenacao(ordenacao);
        TOrigemDados* criada = origem.get();
        m_origens[slot] = std::move(origem);
        conexao->AdicionaOuvinte(criada);
        criada->Atualiza();
        return criada->DataSource();
    } catch (const std::exception& e) {
        TratarErro(e);
        qWarning("Falha ao abrir a origem de dados %s: %s", qPrintable(nome), e.what());
        if (m_origens[slot]) {
            conexao->RemoveOuvinte(m_origens[slot].get());
            m_origens[slot].reset();
        }
        return nullptr;
    }
}

void TDataAccess::ExecutaSQL(const QString& sql, int slot)
{
    TComandoSQL* comando = SQL(slot);
    if (!comando)
        return;
    try {
        comando->SetSQL(sql);
        comando->Executar();
    } catch (const std::exception& e) {
        if (TratarErro(e))
            throw DBConnectionException(QString::fromUtf8(e.what()));
        throw;
    }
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
        TratarErro(e);
        comando->Fechar();
        return false;
    }
}

QString TDataAccess::MontarReabertura(const QString& consulta, const QString& condicao, const QString& sufixo)
{
    QString sql = consulta;
    if (!condicao.isEmpty()) {
        static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        sql += (where.match(consulta).hasMatch() ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) + condicao +
               QLatin1Char(')');
    }
    return sql + sufixo;
}

bool TDataAccess::ReabreOrigemDados(int slot, const QString& consulta, const QString& sufixo)
{
    TOrigemDados* origem = OrigemDados(slot);
    if (!origem)
        return false;
    try {
        TConjuntoDados* dados = origem->ClientDataSet();
        dados->Fechar();
        dados->SetComandoTexto(MontarReabertura(consulta, origem->Condicao(), sufixo));
        dados->SetParametros(origem->Parametros());
        dados->Abrir();
        return true;
    } catch (const std::exception& e) {
        TratarErro(e);
        return false;
    }
}

std::unique_ptr<TProcedimento> TDataAccess::NovoProcedimento(const QString& nome) const
{
    TestaConexao();
    return std::make_unique<TProcedimento>(GetDatabase(), nome);
}

std::unique_ptr<TComandoSQL> TDataAccess::NovoSQL(const QString& primeiraLinha) const
{
    auto comando = std::make_unique<TComandoSQL>(GetDatabase());
    if (!primeiraLinha.isEmpty())
        comando->SetSQL(primeiraLinha);
    return comando;
}

bool TDataAccess::IniciaTransacao(const QString& nome)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    return conexao && conexao->IniciaTransacao(nome);
}

bool TDataAccess::ConfirmaTransacao(const QString& nome)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    return conexao && conexao->ConfirmaTransacao(nome);
}

bool TDataAccess::CancelaTransacao(const QString& nome)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    return conexao && conexao->CancelaTransacao(nome);
}

bool TDataAccess::TestaConexao() const
{
    if (Aplicacao::ConexaoPerdida())
        return false;
    try {
        TComandoSQL teste(GetDatabase());
        teste.SetSQL(QStringLiteral("SELECT * FROM RDB$DATABASE"));
        teste.Executar();
        return true;
    } catch (const std::exception&) {
        ExibeErroConexao();
        return false;
    }
}

void TDataAccess::ExibeErroConexao()
{
    TratarConexaoPerdida();
}
