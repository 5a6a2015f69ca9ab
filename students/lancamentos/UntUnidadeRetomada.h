#pragma once
// A unit of work a window ends part way and goes on with under the same
// name: the class grade window commits "NotasTurma" before a student's own
// grade window (which must own its unit) and begins it again afterwards, and
// rolls it back after a failed save and begins it again, so no later save ever commits piece
// by piece outside it. The opener's scope still decides the last part.
// When the name does not hold the unit (an outer one does), nothing is
// ended: the outer unit decides.
#include <QString>

class TUnidadeRetomada {
public:
    explicit TUnidadeRetomada(QString nome) : m_nome(std::move(nome)) {}
    const QString& Nome() const { return m_nome; }
    void DesfazerERetomar();

    // While one lives the unit is ended (what was done is committed) and no
    // name holds the work, so a window opened meanwhile owns its own; the
    // name is begun again when it ends, on every way out.
    class TSuspensao {
    public:
        explicit TSuspensao(TUnidadeRetomada& unidade);
        ~TSuspensao();
        TSuspensao(const TSuspensao&) = delete;
        TSuspensao& operator=(const TSuspensao&) = delete;

    private:
        TUnidadeRetomada& m_unidade;
        bool m_suspensa = false;
    };

private:
    bool Detem() const;
    QString m_nome;
};
