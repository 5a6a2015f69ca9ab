// The borrower searches in use, and the library's own plain ones: the
// students of TABALUNO and the staff members of TABSERVIDORES by name.
#include "IntLocatarios.h"

#include "ClsDialogos.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntUILocalizarLocatarios.h"

namespace {
struct TTabela {
    const char* Sql;       // the names containing :TEXTO, by name
    const char* SqlCodigo; // the name of :CODIGO
};
const TTabela kAlunos = {
    "SELECT FIRST 200 CODIGOALUNO, NOME FROM TABALUNO WHERE NOME CONTAINING :TEXTO ORDER BY NOME",
    "SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :CODIGO"};
const TTabela kServidores = {
    "SELECT FIRST 200 CODIGOSERVIDOR, NOME FROM TABSERVIDORES WHERE NOME CONTAINING :TEXTO ORDER BY NOME",
    "SELECT NOME FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :CODIGO"};

std::vector<TLocatario> Buscar(const TTabela& tabela, const QString& texto)
{
    std::vector<TLocatario> linhas;
    try {
        TDataAccess dados;
        auto c = dados.NovoSQL();
        c->SetSQL(QString::fromLatin1(tabela.Sql));
        c->SetParametros({{QStringLiteral("TEXTO"), texto}});
        for (c->Executar(); !c->Eof(); c->Proximo())
            linhas.push_back({c->Valor(0).toLongLong(), c->Valor(1).toString()});
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Locatários não lidos: %s", e.what());
    }
    return linhas;
}

std::optional<TLocatario> Ler(const TTabela& tabela, qint64 codigo)
{
    try {
        TDataAccess dados;
        auto c = dados.NovoSQL();
        c->SetSQL(QString::fromLatin1(tabela.SqlCodigo));
        c->SetParametros({{QStringLiteral("CODIGO"), codigo}});
        c->Executar();
        if (!c->Eof())
            return TLocatario{codigo, c->Valor(0).toString()};
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Locatário %lld não lido: %s", codigo, e.what());
    }
    return std::nullopt;
}

std::optional<TLocatario> Localizar(const QString& titulo, const TTabela& tabela, QWidget* pai)
{
    TUILocalizarLocatarios janela(titulo, [&tabela](const QString& texto) { return Buscar(tabela, texto); }, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return std::nullopt;
    return janela.Escolhido();
}

class TLocatariosBanco : public ILocatariosLivros {
public:
    std::optional<TLocatario> LocalizarAluno(QWidget* pai) override
    {
        return Localizar(QStringLiteral("Localizar aluno"), kAlunos, pai);
    }
    std::optional<TLocatario> LocalizarServidor(QWidget* pai) override
    {
        return Localizar(QStringLiteral("Localizar servidor"), kServidores, pai);
    }
    std::optional<TLocatario> RecuperarAluno(qint64 codigo) override { return Ler(kAlunos, codigo); }
    std::optional<TLocatario> RecuperarServidor(qint64 codigo) override { return Ler(kServidores, codigo); }
};

std::unique_ptr<ILocatariosLivros>& Atuais()
{
    static std::unique_ptr<ILocatariosLivros> atuais;
    return atuais;
}
}  // namespace

namespace Locatarios {

ILocatariosLivros& Atual()
{
    if (!Atuais())
        Atuais() = std::make_unique<TLocatariosBanco>();
    return *Atuais();
}

void Substituir(std::unique_ptr<ILocatariosLivros> locatarios)
{
    Atuais() = std::move(locatarios);
}

}
