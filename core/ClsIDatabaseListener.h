#pragma once
#include <QString>

// Anything that reacts to a database event: its name is the event it follows.
class IDatabaseListener {
public:
    virtual ~IDatabaseListener() = default;
    virtual void Notifica(const QString& evento) = 0;
    virtual QString GetNome() const = 0;
};
