#include "UntDAOAcoes.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"

namespace {
const QString kTransacao = QStringLiteral("ACOES");

// The log's procedure call, prepared once per connection: an import or a
// batch writes a log line for every record it saves, and preparing the call
// (and testing the connection before it) cost more than running it.
TComandoSQL& ComandoAcao(TBancoDados* banco)
{
    static std::unique_ptr<TComandoSQL> comando;
    // A statement of a closed connection is left detached (no database).
    if (!comando || comando->Banco() != banco) {
        comando = std::make_unique<TComandoSQL>(banco);
        comando->SetSQL(QStringLiteral("EXECUTE PROCEDURE PROCPERSISTIRACAO(:INCODIGOUSUARIO, :INACAO)"));
    }
    return *comando;
}
}

bool TDAOAcoes::IniciarTransacao()
{
    return TDAOObject::IniciarTransacao(kTransacao);
}

bool TDAOAcoes::ConfirmarTransacao()
{
    return TDAOObject::ConfirmarTransacao(kTransacao);
}

bool TDAOAcoes::CancelarTransacao()
{
    return TDAOObject::CancelarTransacao(kTransacao);
}

bool TDAOAcoes::Persistir(const TAcao& acao)
{
    if (!EstaConectadoBanco())
        return false;
    // One statement: inside a caller's unit it needs no savepoint.
    TTransacaoLogica transacao(kTransacao, TTransacaoLogica::EnEscopo::SoSemUnidade);
    TComandoSQL& comando = ComandoAcao(DataAccess()->GetDatabase());
    comando.SetParametros({{QStringLiteral("INCODIGOUSUARIO"),
                            acao.CodigoUsuario() > 0 ? QVariant(acao.CodigoUsuario()) : QVariant()},
                           {QStringLiteral("INACAO"), acao.Acao()}});
    comando.Executar();
    comando.Fechar();
    transacao.Confirmar();
    return true;
}

QAbstractItemModel* TDAOAcoes::NovaOrigemDados(const QString& nome)
{
    QAbstractItemModel* modelo = DataAccess()->CriaOrigemDados(0, nome, QStringLiteral("CODIGOACAO DESC"), QString(),
                                                               QStringLiteral("SELECT * FROM VISACOES"));
    // The log's grid: committed lines only.
    if (modelo)
        DataAccess()->OrigemDados(0)->SetLeNaUnidade(false);
    return modelo;
}
