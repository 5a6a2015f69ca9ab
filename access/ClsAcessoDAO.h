#pragma once
// Base of the account and profile DAOs: the steps their saves, deletions and
// listings have in common.
#include "ClsDAOObject.h"

#include <QList>

#include <functional>

class TAcessoDAO : public TDAOObject {
protected:
    // Runs trabalho under the named logical transaction: confirmed when it
    // ends; when it throws, desfazer (if any) puts back what trabalho changed
    // in memory, the transaction is cancelled and the error raised unchanged.
    void EmTransacao(const QString& nome, const std::function<void()>& trabalho,
                     const std::function<void()>& desfazer = {});
    // Calls a deletion procedure with INCODIGO under its own transaction.
    void ExcluirPorCodigo(const QString& transacao, const QString& procedimento, int codigo);
    // The CODIGO column of a fixed query, read whole before the caller runs
    // further queries for each code.
    QList<int> Codigos(const QString& sql);
};
