/*
 * Runs read queries so that a lost connection is raised and any other exception leaves a closed
 * command, on which the value and table lookups rest.
 */
#include "ClsConsultaLeitura.h"

#include "ClsBancoDados.h"
#include "UntDataAccess.h"

namespace ConsultaLeitura {

std::unique_ptr<TComandoSQL> Executar(TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = dados.NovoSQL(sql);
    comando->SetParametros(parametros);
    try {
        comando->Executar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const EErroBanco& erro) {
        if (TBancoDados::EhConexaoPerdida(erro))
            throw;
        comando->Fechar();
    } catch (const std::exception&) {
        comando->Fechar();
    }
    return comando;
}

QVariant Valor(TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = Executar(dados, sql, parametros);
    return comando->Eof() ? QVariant() : comando->Valor(0);
}

bool TabelaExiste(TDataAccess& dados, const QString& nome)
{
    // Firebird keeps unquoted names in upper case in RDB$RELATIONS, so the name must be given that
    // way to be found.
    return Valor(dados, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME"),
                 {{QStringLiteral("NOME"), nome}})
               .toInt() > 0;
}

}
