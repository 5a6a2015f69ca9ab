/*
 * Runs parameterised SQL for the series logic in two ways. The lookups go through Abrir, which
 * turns an exception into a null statement that they map to an empty answer. Executar lets the
 * exception through, so a caller's transaction can react to it.
 */
#include "UntConsultasSeries.h"

#include "ClsBancoDados.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"

namespace ConsultasSeries {

std::unique_ptr<TComandoSQL> Abrir(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    try {
        auto comando = dados.NovoSQL();
        comando->SetSQL(sql);
        comando->SetParametros(parametros);
        comando->Executar();
        return comando;
    } catch (const std::exception& erro) {
        qWarning("Consulta sem resposta: %s", erro.what());
        return nullptr;
    }
}

QVariant Valor(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = Abrir(dados, sql, parametros);
    // Eof is tested before the read, since a statement without rows has no column to give. Inteiro
    // and Texto then turn the invalid value into 0 or empty text.
    return comando && !comando->Eof() ? comando->Valor(0) : QVariant();
}

int Inteiro(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    return Valor(dados, sql, parametros).toInt();
}

QString Texto(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    return Valor(dados, sql, parametros).toString();
}

bool Existe(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = Abrir(dados, sql, parametros);
    return comando && !comando->Eof();
}

QStringList Textos(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    QStringList textos;
    auto comando = Abrir(dados, sql, parametros);
    if (!comando)
        return textos;
    try {
        // Moving through the rows can raise too, outside Abrir's own catch; the texts read so far
        // are still returned.
        for (; !comando->Eof(); comando->Proximo())
            textos << comando->Valor(0).toString();
    } catch (const std::exception& erro) {
        qWarning("Consulta interrompida: %s", erro.what());
    }
    return textos;
}

void Executar(const TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = dados.NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
}

QVariant ChaveOuNulo(int valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

bool RecusaChaveEstrangeira(const std::exception& erro)
{
    // The cast gives null for an exception of another type, such as std::bad_alloc, and the answer
    // is then false.
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    return excecao && TBancoDados::EhViolacaoChaveEstrangeira(*excecao);
}

}
