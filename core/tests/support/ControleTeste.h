#pragma once
// Controls of a window found by their object name, as the program's own
// code and the forms name them. A renamed or missing control fails the test
// with its name instead of crashing it on a null pointer.
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// Raised once the failure is recorded, so the test stops where it is. It is
// not a std::exception on purpose: the windows' own catch-alls, which a test
// may be running inside, let it through to the test.
struct TControleAusente {
    std::string Nome;
};

// The child of `janela` named `nome`, of type T (or derived). When there is
// none, the test fails naming the control, its type and the window, and
// TControleAusente is raised.
template <class T>
T* Controle(const QObject* janela, const QString& nome)
{
    if (!janela) {
        ADD_FAILURE() << "no window to look for the control " << nome.toStdString() << " in";
        throw TControleAusente{nome.toStdString()};
    }
    T* controle = janela->findChild<T*>(nome);
    if (!controle) {
        ADD_FAILURE() << "control " << nome.toStdString() << " (" << T::staticMetaObject.className()
                      << ") not found in " << janela->objectName().toStdString();
        throw TControleAusente{nome.toStdString()};
    }
    return controle;
}

template <class T>
T* Controle(const QObject* janela, const char* nome)
{
    return Controle<T>(janela, QString::fromUtf8(nome));
}
