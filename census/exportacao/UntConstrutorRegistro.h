#pragma once
// The one way a census line builder fills a column. Every column ends in one
// of three ways: a value (the field), a value the census may go without (the
// field all the same, empty, with a neutral value), or a value missing where
// it is required, or refused (no field, and one critic instead). A record
// with a critic is therefore shorter than its layout; an `Erro` keeps the
// file from being written, so such a record never reaches it.
//
// Critics carry the module and code the builder was made for, unless a
// column names its own (the school year of record 00 is the course's).
#include "ClsCritica.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class TItem;
class TListaCriticas;
class TListaItens;
class TRegistro;

class TConstrutorRegistro {
public:
    TConstrutorRegistro(TRegistro& registro, TListaCriticas& criticas, const QString& modulo,
                        const QString& codigo);

    // "Valor do campo não informado."
    static QString NaoInformado();
    // "Valor do campo inválido."
    static QString Invalido();
    // The text between single quotes, as a critic quotes a value.
    static QString Aspas(const QString& texto);
    // The name at a 1-based code of a census table; empty outside it.
    static QString NomeTabela(const QStringList& tabela, int codigo);

    // A field with a value.
    void Inteiro(const QString& nome, qint64 valor);
    void Texto(const QString& nome, const QString& valor);
    void Data(const QString& nome, const QDate& valor);
    // A field the census goes without: empty, neutral value.
    void InteiroVazio(const QString& nome);
    void TextoVazio(const QString& nome);
    void DataVazia(const QString& nome);
    // Empty integer fields, one per name, in order.
    void InteirosVazios(const QStringList& nomes);
    // One integer field per item of a census item list, in list order,
    // named by the item's code and valued 1 when the flag holds, else 0.
    // The number of items flagged.
    int ItensPorCodigo(const TListaItens* itens, const std::function<QString(int)>& nome,
                       const std::function<bool(const TItem&)>& marcado);
    // A value, or the empty field when the condition says there is none.
    void InteiroOuVazio(const QString& nome, qint64 valor, bool vazio);
    void TextoOuVazio(const QString& nome, const QString& valor);
    // A name or free text as the census writes it: capitals without accents
    // (the form the import compares stored names in). The value kept by the
    // program stays as typed; a character the fold leaves outside the layout
    // still gets its critic from the file's check.
    void TextoCenso(const QString& nome, const QString& valor);
    void TextoCensoOuVazio(const QString& nome, const QString& valor);

    // No field: an `Erro` under the builder's module and code.
    void Erro(const QString& campo, const QString& valor, const QString& descricao);
    // No field: an `Erro` under another module and code.
    void Erro(const QString& modulo, const QString& codigo, const QString& campo, const QString& valor,
              const QString& descricao);
    void Alerta(const QString& campo, const QString& valor, const QString& descricao);

    // A column whose text must be a whole number (a code typed as text):
    // the field with the number, or no field and the critic "Valor do campo
    // inválido." naming the text. False when refused.
    bool InteiroDeTexto(const QString& nome, const QString& texto, const QString& campo);

    TRegistro& Registro() const { return m_registro; }
    TListaCriticas& Criticas() const { return m_criticas; }
    const QString& Modulo() const { return m_modulo; }
    const QString& Codigo() const { return m_codigo; }

private:
    void Adicionar(EnTipoCritica tipo, const QString& modulo, const QString& codigo, const QString& campo,
                   const QString& valor, const QString& descricao);

    TRegistro& m_registro;
    TListaCriticas& m_criticas;
    QString m_modulo;
    QString m_codigo;
};
