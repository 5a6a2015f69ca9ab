// A package that loads but offers no usable census parser: either it
// registers no "ParserImpl" at all, or its "ParserImpl" is not an IParser.
#include "IntParser.h"

namespace {

class TObjetoQualquer final : public IInterface {
public:
    bool Suporta(const QUuid&) const override { return false; }
};

IInterface* Criar() { return new TObjetoQualquer(); }

}

VELKOR_FUNCAO_PACOTE void RegistrarClassesPacote(TRegistroClasses* Registro)
{
#if defined(PACOTE_ParserIncompativel)
    Registro->Registrar(QString::fromLatin1("ParserImpl"), {}, &Criar);
#else
    Registro->Registrar(QString::fromLatin1("OutraClasse"), {IParser::Identificador()}, &Criar);
#endif
}
