#include "UntDAOAcoes.h"

#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"

namespace {
const QString kTransacao = QStringLiteral("ACOES");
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
    TTransacaoLogica transacao(kTransacao);
    auto procedimento = NovoProcedimento(QStringLiteral("PROCPERSISTIRACAO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOUSUARIO"),
                               acao.CodigoUsuario() > 0 ? QVariant(acao.CodigoUsuario()) : QVariant());
    procedimento->SetParametro(QStringLiteral("INACAO"), acao.Acao());
    procedimento->Executar();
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
