#pragma once
// TEvento: a day entry of a calendar, or an event being entered (a single
// day, or an interval not yet spread over its days). The entry holds its own
// copy of a type, never a reference to a list's type; the type object lives
// as long as the entry (a calendar's legend refers to it).
#include "ClsBaseEntidade.h"
#include "ClsTipoEvento.h"

#include <QString>
#include <memory>

class TEvento : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOEVENTO of its row; 0 when it has none
    VELKOR_CAMPO(TData, Data)
    VELKOR_CAMPO(bool, IsIntervaloDatas)  // carries an interval not yet spread
    VELKOR_CAMPO(TData, DataFinal)
    VELKOR_CAMPO(TData, DataInicial)
    VELKOR_CAMPO(bool, IsImprimir)
public:
    TEvento();
    ~TEvento() override;

    // The own description; when it is blank, the type's name.
    QString Descricao() const;
    QString DescricaoPropria() const { return m_descricao; }
    void SetDescricao(const QString& descricao) { m_descricao = descricao; }

    TTipoEvento* Tipo() const { return m_tipo.get(); }

    EnAcao::Valores Acao() const { return m_acao; }
    // Exclusao also clears the own description and IsImprimir and empties the
    // type, so the day shows as undefined and its former type is gone.
    void SetAcao(EnAcao::Valores acao);

    // The type's name, trimmed, is neither empty nor "SAB" nor "DOM".
    bool IsDefinido() const;
    bool IsDiaLetivo() const { return m_tipo->IsDiaLetivo(); }

    // Copies every field, the description as Descricao() gives it and the
    // type through Copia without mark; nothing for null.
    void Atribuir(const TEvento* outro);

private:
    QString m_descricao;
    std::unique_ptr<TTipoEvento> m_tipo;
    EnAcao::Valores m_acao = EnAcao::Nenhuma;
};
