#pragma once
// What the dialog seam showed during a test, and the boxes and dialogs a
// test answers in advance.
#include "IntDialogosTeste.h"

#include <QStringList>

// The texts of the message boxes shown since the last clear, their line
// breaks as \n.
QStringList Mensagens();

// While it lives, a box or dialog no answer was queued for was not expected:
// besides taking its escape button (a dialog is rejected), it fails the
// running test with its caption and text (a dialog with its name and
// title). A test that answers in advance every box and dialog it expects
// holds one for its whole run.
class TSoCaixasRespondidas {
public:
    TSoCaixasRespondidas();
    ~TSoCaixasRespondidas();
    TSoCaixasRespondidas(const TSoCaixasRespondidas&) = delete;
    TSoCaixasRespondidas& operator=(const TSoCaixasRespondidas&) = delete;

private:
    Dialogos::TAoNaoRespondido m_anterior;
};
