/*
 * Builds the configuration of a module's query window by merging the module's registered
 * declaration with the user's settings. Stored view and order win over the declared ones when a
 * settings object exists and the grid has an order key. Most values are fixed at the moment of the
 * call, while permissions are asked for later through a callback.
 */
#include "UntConfiguracaoConsultas.h"

#include "ClsCores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGControleAcesso.h"

TConfiguracaoConsulta ConfiguracaoConsultaModulo(EnModulos::Valores modulo, TDataAccess* dados)
{
    const TDeclaracaoConsulta& d = RegistroConsultas::Declaracao(modulo);
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Both conditions are needed: without an order key there is nothing to look up in the
    // settings, and the declaration serves instead.
    const bool configurada = configuracoes && !d.Ordem.Chave.isEmpty();
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(modulo);
    c.SecaoFixa = d.SecaoFixa;
    c.Titulo = QLatin1Char(' ') + c.Modulo;
    c.NomeGrade = QStringLiteral("DbgConsulta") + d.Nome;
    c.NomeBarra = QStringLiteral("Tbr") + d.Nome;
    c.NomeOrigem = d.Origem;
    // The lambda holds its own copy of the columns, and each call builds a new list from it, so a
    // window can alter its list without changing the declaration.
    c.CriarColunas = [colunas = d.Colunas] { return std::make_unique<TListaColunas>(colunas); };
    c.Visoes = d.Visoes;
    c.VisaoInicial = configurada ? configuracoes->VisaoModulo(d.Ordem.Chave) : d.Visoes.first().Nome;
    c.TituloOrdem = configurada ? configuracoes->CampoModulo(d.Ordem.Chave) : d.Ordem.Campo;
    c.DirecaoOrdem = configurada ? configuracoes->OrdemModulo(d.Ordem.Chave) : d.Ordem.Direcao;
    // A grid that names no key field is identified by its first column, so that column's order in
    // the declaration matters.
    c.CampoChave = d.CampoChave.isEmpty() ? d.Colunas.first().Campo : d.CampoChave;
    c.Acoes = d.Acoes;
    // Looks the access control up at each question, so a login or logout after this call takes
    // effect.
    c.TemPermissao = [modulo](const QString& acao) {
        const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
        return acesso && acesso->TemPermissao(modulo, acao);
    };
    c.CorCampoFocado =
        Cores::CorParaTexto(configuracoes ? configuracoes->CorCampoSelecionado() : Cores::CorFocoPadrao);
    c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    c.TituloImpressao = d.TituloImpressao.isEmpty() ? c.Modulo : d.TituloImpressao;
    c.SalvarAoExibir = d.SalvarAoExibir;
    c.EnderecoAjuda = configuracoes ? configuracoes->EnderecoAjuda().trimmed() : QString();
    c.Dados = dados;
    return c;
}
