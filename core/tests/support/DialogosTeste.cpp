/*
 * Reads back the message boxes recorded by Dialogos and makes unanswered ones fail the test
 * through a handler held for an object's lifetime.
 */
#include "DialogosTeste.h"

#include "IntDialogos.h"

#include <gtest/gtest.h>

#include <utility>

QStringList Mensagens()
{
    QStringList textos;
    // The \r\n pairs are replaced before lone \r; the other order would turn each pair into two
    // breaks.
    for (const Dialogos::TExibido& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos << QString(exibido.Texto)
                          .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                          .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return textos;
}

// Installing the handler returns the previous one, which is kept for the destructor.
TSoCaixasRespondidas::TSoCaixasRespondidas()
    : m_anterior(Dialogos::SetAoNaoRespondido([](const Dialogos::TExibido& exibido) {
          if (exibido.Tipo == QLatin1String("mensagem"))
              ADD_FAILURE() << "a box no test answered in advance, \"" << exibido.Titulo.toStdString()
                            << "\": " << exibido.Texto.toStdString();
          else
              ADD_FAILURE() << "a dialog no test answered in advance: " << exibido.Tipo.toStdString() << " \""
                            << exibido.Titulo.toStdString() << "\"";
      }))
{
}

TSoCaixasRespondidas::~TSoCaixasRespondidas()
{
    // Nested holders must end in reverse order, or an older handler comes back too early.
    Dialogos::SetAoNaoRespondido(std::move(m_anterior));
}
