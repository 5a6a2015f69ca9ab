#include "UntConsultaRelatorios.h"

#include "UntDataAccess.h"

namespace ConsultaRelatorios {

std::vector<TLinha> Linhas(TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    auto comando = dados.NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    std::vector<TLinha> linhas;
    for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
        TLinha linha;
        for (int i = 0; i < comando->QuantidadeCampos(); ++i)
            linha << comando->Valor(i);
        linhas.push_back(std::move(linha));
    }
    comando->Fechar();
    return linhas;
}

QVariant Valor(TDataAccess& dados, const QString& sql, const TParametros& parametros)
{
    const std::vector<TLinha> linhas = Linhas(dados, sql, parametros);
    return linhas.empty() || linhas.front().isEmpty() ? QVariant() : linhas.front().front();
}

}  // namespace ConsultaRelatorios
