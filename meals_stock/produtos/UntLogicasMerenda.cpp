/*
 * Holds the steps that the logic objects share, as free functions without state that ask the
 * registry or the single instances. Registering the products also registers the schools, because
 * the product code searches for schools. AtualizarGrade and Excluir follow one error rule: a
 * DBConnectionException is rethrown, while other standard exceptions stop here, logged by the
 * first and handed back as text by the second.
 */
#include "UntLogicasMerenda.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntOrigemDados.h"

#include <QString>
#include <QtGlobal>

#include <exception>

namespace LogicasMerenda {

void RegistrarEscolas()
{
    if (RegistroLogicas::Registrado(EnModulos::ModuloEscolas))
        return;
    TLGEscolas::RegistrarLogica(EnModulos::ModuloEscolas);
}

void RegistrarProdutos()
{
    TLGProdutos::RegistrarLogica(EnModulos::ModuloProdutos);
    RegistrarEscolas();
}

void AtualizarGrade(TOrigemDados* origem, const char* grade)
{
    if (!origem)
        return;
    try {
        origem->Atualiza();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("%s não atualizada: %s", grade, e.what());
    }
}

bool TemPermissao(EnModulos::Valores modulo, const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return !acesso || acesso->TemPermissao(modulo, acao);
}

bool FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

bool Excluir(const QString& transacao, const QString& avisoVinculado, QString& ultimoErro,
             const std::function<void()>& excluir)
{
    try {
        TTransacaoLogica escopo(transacao);
        excluir();
        // Skipped when excluir throws, so a failed delete is not confirmed.
        escopo.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& e) {
        ultimoErro = e.Mensagem();
        // Excecao has its own handler because the foreign key test needs that type; the general
        // handler below can only keep the text.
        if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(avisoVinculado);
        return false;
    } catch (const std::exception& e) {
        ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
}

}
