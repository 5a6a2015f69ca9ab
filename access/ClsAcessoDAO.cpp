/*
 * Gives the DAOs one way to write and one way to list keys. A write is passed in as a function and
 * run inside a logical transaction; a deletion is such a function with a single procedure call.
 */
#include "ClsAcessoDAO.h"

#include "ClsTransacaoLogica.h"

void TAcessoDAO::EmTransacao(const QString& nome, const std::function<void()>& trabalho,
                             const std::function<void()>& desfazer)
{
    TTransacaoLogica transacao(nome);
    try {
        trabalho();
        // Inside the try, so a failed confirmation also runs desfazer.
        transacao.Confirmar();
    } catch (...) {
        // The transaction is still open here and ends unconfirmed when the rethrow leaves the
        // function. An error raised by desfazer would replace the first one.
        if (desfazer)
            desfazer();
        throw;
    }
}

void TAcessoDAO::ExcluirPorCodigo(const QString& transacao, const QString& procedimento, int codigo)
{
    EmTransacao(transacao, [&] {
        auto exclusao = NovoProcedimento(procedimento);
        exclusao->SetParametro(QStringLiteral("INCODIGO"), codigo);
        exclusao->Executar();
    });
}

QList<int> TAcessoDAO::Codigos(const QString& sql)
{
    QList<int> codigos;
    auto consulta = NovoSQL();
    consulta->SetSQL(sql);
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo())
        codigos.append(consulta->Campo(QStringLiteral("CODIGO")).toInt());
    return codigos;
}
