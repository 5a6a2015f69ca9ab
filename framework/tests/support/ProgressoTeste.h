#pragma once
// The progress window of the tests: records what an operation asked of it,
// and cancels as the user would when told to.
#include "IntProgresso.h"
#include "UntExcecoes.h"

#include <QStringList>

class TProgressoTeste : public IProgresso {
public:
    void Iniciar(int maximo, const QString& legenda, const QString& tarefa) override
    {
        Aberto = true;
        if (maximo > 0)
            Maximo = maximo;
        Legenda = legenda;
        Tarefas << tarefa;
    }
    void Incrementar(int passo) override
    {
        Passos += passo;
        if (CancelarNoPasso > 0 && Passos >= CancelarNoPasso)
            throw Excecao(QStringLiteral("cancelado"));
    }
    void Finalizar() override
    {
        if (Aberto)
            ++Finalizacoes;
        Aberto = false;
    }

    int CancelarNoPasso = -1;  // the step (from 1) at which Cancelar is pressed
    int Passos = 0;
    int Maximo = 0;
    bool Aberto = false;
    int Finalizacoes = 0;
    QStringList Tarefas;
    QString Legenda;
};
