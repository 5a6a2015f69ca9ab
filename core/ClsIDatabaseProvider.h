#pragma once
#include "ClsIDatabaseListener.h"

// The listener registry of the connection. It references its listeners and
// never owns them: every owner removes its listener before freeing it.
class IDatabaseProvider {
public:
    virtual ~IDatabaseProvider() = default;
    virtual void AdicionaOuvinte(IDatabaseListener* ouvinte) = 0;
    // Removes that very listener (not every listener of the same name).
    virtual void RemoveOuvinte(IDatabaseListener* ouvinte) = 0;
    virtual void NotificaOuvintes(const QString& evento) = 0;
};
