/*
 * Holds the parser interface's identifier and the registry in which classes are stored and looked
 * up by exact name.
 */
#include "IntParser.h"

#include "UntTextoProprio.h"

IInterface::~IInterface() = default;

QUuid IParser::Identificador()
{
    return QUuid(QStringLiteral("{F0817393-2331-4953-BDA0-58ECAD37FCAE}"));
}

IParser::~IParser() = default;

TRegistroClasses::TRegistroClasses() = default;
TRegistroClasses::~TRegistroClasses() = default;

void TRegistroClasses::Registrar(const QString& Nome, const QList<QUuid>& Interfaces,
                                 TFabricaClasse Fabrica)
{
    // Refused silently; for a repeated name the first registration stays.
    if (Nome.isEmpty() || !Fabrica || Procurar(Nome))
        return;
    m_classes.append(TClasseRegistrada{TextoProprio::Copiar(Nome), Interfaces, Fabrica});
}

const TClasseRegistrada* TRegistroClasses::Procurar(const QString& Nome) const
{
    for (const TClasseRegistrada& Classe : m_classes)
        if (Classe.Nome == Nome)
            return &Classe;
    return nullptr;
}
