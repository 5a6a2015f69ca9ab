#pragma once
// The named logical transaction of a scope in the school module: begins the
// name when built and, unless Confirmar was called, rolls it back when the
// scope ends, on every exit path. Inside another unit of work it is the
// savepoint the connection gives an inner name (its rollback undoes only its
// own writes); begun again under the name that holds the unit, it neither
// commits nor rolls back anything. It stands in for the data layer's own
// guard (the same interface) until that one is shared by every module.
#include <QString>

class TTransacaoEscola {
public:
    explicit TTransacaoEscola(const QString& nome);
    ~TTransacaoEscola();
    TTransacaoEscola(const TTransacaoEscola&) = delete;
    TTransacaoEscola& operator=(const TTransacaoEscola&) = delete;

    // Commits (the holder) or releases the savepoint (an inner name). A
    // failure raises, and the scope's end still rolls back.
    void Confirmar();
    // Rolls back now rather than at the end of the scope.
    void Cancelar();

    bool Dono() const { return m_papel == Papel::Dono; }

private:
    enum class Papel { Dono, Interna, Nenhum };
    QString m_nome;
    Papel m_papel = Papel::Nenhum;
    bool m_encerrada = false;
};
