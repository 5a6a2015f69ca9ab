// Packages that load but offer no usable census parser, or that fail:
// - SemParser registers no "ParserImpl" at all;
// - ParserIncompativel registers a "ParserImpl" that is not an IParser;
// - ExcecaoRegistro throws an exception of its own class while registering;
// - ExcecaoParser has a parser whose calls throw an exception of its own class.
// An exception class of a package has its code in the package, so it must
// never reach the caller once the package is unloaded.
#include "IntParser.h"

#include <exception>

namespace {

class TErroDoPacote final : public std::exception {
public:
    const char* what() const noexcept override { return "falha própria do pacote de teste"; }
};

class TObjetoQualquer final : public IInterface {
public:
    bool Suporta(const QUuid&) const override { return false; }
};

class TParserQueFalha final : public IParser {
public:
    bool Suporta(const QUuid& Identificador) const override { return Identificador == IParser::Identificador(); }
    TListaCriticas* ParseTo(const Censo::TDataSet*, TListaCriticas*, const QString&) override
    {
        throw TErroDoPacote();
    }
    std::unique_ptr<Censo::TDataSet> ParseFrom(TListaCriticas*&, const QString&, const QString&, QString&) override
    {
        throw 42;
    }
};

[[maybe_unused]] IInterface* Criar() { return new TObjetoQualquer(); }
[[maybe_unused]] IInterface* CriarParser() { return new TParserQueFalha(); }

}

VELKOR_FUNCAO_PACOTE void RegistrarClassesPacote(TRegistroClasses* Registro)
{
#if defined(PACOTE_ParserIncompativel)
    Registro->Registrar(QString::fromLatin1("ParserImpl"), {}, &Criar);
#elif defined(PACOTE_ExcecaoRegistro)
    (void)Registro;
    throw TErroDoPacote();
#elif defined(PACOTE_ExcecaoParser)
    Registro->Registrar(QString::fromLatin1("ParserImpl"), {IParser::Identificador()}, &CriarParser);
#else
    Registro->Registrar(QString::fromLatin1("OutraClasse"), {IParser::Identificador()}, &Criar);
#endif
}
