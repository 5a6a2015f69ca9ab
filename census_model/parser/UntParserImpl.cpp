/*
 * Joins the parser interface to the census reader and writer. Each call loads the layout afresh
 * from its file and keeps nothing in the object, so calls do not depend on one another. The
 * package entry point registers the factory under the interface's identifier.
 */
#include "UntParserImpl.h"

#include "ClsEscritorCenso.h"
#include "ClsLayoutCenso.h"
#include "ClsLeitorCenso.h"
#include "ClsValidacaoCenso.h"

TParserImpl::TParserImpl() = default;
TParserImpl::~TParserImpl() = default;

bool TParserImpl::Suporta(const QUuid& Identificador) const
{
    return Identificador == IParser::Identificador();
}

TListaCriticas* TParserImpl::ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                                     const QString& ArquivoLayout)
{
    const TLayoutCenso Layout = TLayoutCenso::Carregar(ArquivoLayout);
    // A list made here reaches the caller only through the return value, so a caller passing null
    // must keep it.
    TListaCriticas* Lista = Criticas ? Criticas : new TListaCriticas();
    EscritorCenso::Escrever(Layout, DataSet, *Lista);
    return Lista;
}

std::unique_ptr<Censo::TDataSet> TParserImpl::ParseFrom(TListaCriticas*& Criticas,
                                                        const QString& ArquivoLayout,
                                                        const QString& ArquivoCenso,
                                                        QString& AnoLayout)
{
    const TLayoutCenso Layout = TLayoutCenso::Carregar(ArquivoLayout);
    AnoLayout = Layout.Ano();
    // The pointer is taken by reference so that a new list reaches the caller.
    if (!Criticas)
        Criticas = new TListaCriticas();
    return LeitorCenso::LerArquivo(Layout, ArquivoCenso, *Criticas);
}

namespace {

IInterface* CriarParserImpl()
{
    return new TParserImpl();
}

}

VELKOR_FUNCAO_PACOTE void RegistrarClassesPacote(TRegistroClasses* Registro)
{
    if (Registro)
        Registro->Registrar(ValidacaoCenso::Texto("ParserImpl"), {IParser::Identificador()},
                            &CriarParserImpl);
}
