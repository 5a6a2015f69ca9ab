/*
 * Holds one static map from SQL text to statement, for a single connection at a time;
 * ConsultarGuardado swaps the parameters of the entry it gets before running it.
 */
#include "ClsComandosGuardados.h"

#include "ClsBancoDados.h"

#include <QPointer>

#include <memory>
#include <unordered_map>

TComandoSQL& ComandoGuardado(TBancoDados* banco, const QString& sql)
{
    static QPointer<TBancoDados> conexao;
    static std::unordered_map<QString, std::unique_ptr<TComandoSQL>> comandos;
    constexpr size_t kGuardados = 64;
    // Checked before the lookup: with 64 texts held, even a request for one of them empties the
    // map and invalidates every reference returned earlier.
    if (conexao != banco || comandos.size() >= kGuardados) {
        comandos.clear();
        conexao = banco;
    }
    std::unique_ptr<TComandoSQL>& comando = comandos[sql];
    if (!comando) {
        comando = std::make_unique<TComandoSQL>(banco);
        comando->SetSQL(sql);
    }
    return *comando;
}

TComandoSQL& ConsultarGuardado(TBancoDados* banco, const QString& sql, const TParametros& parametros)
{
    TComandoSQL& comando = ComandoGuardado(banco, sql);
    comando.LimparParametros();
    comando.SetParametros(parametros);
    comando.Executar();
    return comando;
}
