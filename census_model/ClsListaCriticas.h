#pragma once
// The critics of one census operation, in the order they were found. The
// list made by Create owns its critics; the filtered lists it hands out hold
// the same critic objects without owning them, and are valid only while the
// source list lives unchanged.
#include "ClsCritica.h"
#include "ExportacaoGlobal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TEscolaCenso;

class EXPORTACAO_EXPORT TListaCriticas {
public:
    TListaCriticas();
    virtual ~TListaCriticas();
    TListaCriticas(const TListaCriticas&) = delete;
    TListaCriticas& operator=(const TListaCriticas&) = delete;

    // Appends an existing critic; an owning list takes it over. Null is ignored.
    void Adicionar(TCritica* Critica);
    void Adicionar(EnTipoCritica Tipo, const QString& Registro, const QString& Codigo,
                   const QString& Campo, const QString& Valor, const QString& Descricao);
    void Adicionar(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                   const QString& Codigo, const QString& CodigoTurma, const QString& Campo,
                   const QString& Valor, const QString& Descricao);
    void Adicionar(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                   const QString& Codigo, const QString& Campo, const QString& Valor,
                   const QString& NumeroLinha, const QString& TamanhoMaximo,
                   const QString& Obrigatorio, const QString& TipoDado, const QString& Descricao,
                   const QString& CodigoEscolaInep);

    int GetCount() const;
    bool PossuiOwnership() const;
    // The critic at a 0-based position; raises IndiceListaException outside.
    TCritica* GetItens(int Indice) const;
    // Replaces the critic at a position: the one there is removed (and freed
    // by an owning list) and Critica is appended at the end. When Critica is
    // already at that position, or the position is outside the list, nothing
    // changes. Returns true when the list took Critica.
    bool SetItens(int Indice, TCritica* Critica);

    TCritica* CriticaPorCodigo(const QString& Codigo) const;
    bool RemoverPorCodigo(const QString& Codigo);
    // By module: the general module (TCritica::ModuloGeral) also takes the
    // critics of no module.
    QStringList GetListaCodigosPorModulo(const QString& Modulo) const;

    std::unique_ptr<TListaCriticas> GetItensPorTipo(EnTipoCritica Tipo) const;
    std::unique_ptr<TListaCriticas> GetItensPorModulo(const QString& Modulo) const;
    std::unique_ptr<TListaCriticas> GetItensPorCodigo(const QString& Codigo) const;
    std::unique_ptr<TListaCriticas> GetItensPorTipoeEscola(
        EnTipoCritica Tipo, const QList<TEscolaCenso*>& Escolas) const;

    // True when some critic is of this type.
    bool PossuiTipo(EnTipoCritica Tipo) const;

    // Person keys of person critics ("ALU" or "PROF" and the code) become
    // module "Alunos" or "Servidores" and the code alone.
    bool AjustarModulosRegistro30();

private:
    explicit TListaCriticas(bool PossuiOwnership);
    void Remover(int Indice);

    QList<TCritica*> m_itens;
    bool m_possuiOwnership;
};
