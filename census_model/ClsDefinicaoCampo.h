#pragma once
// What a census column is, apart from any value: its name, value type and
// layout details. A layout describes each column once and every field of
// that column shares the description, so a file of a million lines does not
// carry a million copies of the same names and character sets.
//
// Descriptions are created only through Criar, inside this library: the
// shared pointer's bookkeeping must live here, since a parser package that
// creates them is unloaded while the fields that share them live on.
#include "EnumTipoCampo.h"
#include "ExportacaoGlobal.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TDefinicaoCampo;
using TDefinicaoCampoPtr = std::shared_ptr<const TDefinicaoCampo>;

class EXPORTACAO_EXPORT TDefinicaoCampo {
    struct Chave {
        explicit Chave() = default;
    };

public:
    static TDefinicaoCampoPtr Criar(const QString& Nome, TipoCampo Tipo,
                                    const QString& CaracteresPermitidos = QString(),
                                    qint32 TamanhoMaximo = 0, bool TamanhoFixo = false,
                                    bool Obrigatorio = false);

    TDefinicaoCampo(Chave, const QString& Nome, TipoCampo Tipo, const QString& CaracteresPermitidos,
                    qint32 TamanhoMaximo, bool TamanhoFixo, bool Obrigatorio);
    ~TDefinicaoCampo();
    TDefinicaoCampo(const TDefinicaoCampo&) = delete;
    TDefinicaoCampo& operator=(const TDefinicaoCampo&) = delete;

    const QString& Nome() const { return m_nome; }
    TipoCampo Tipo() const { return m_tipo; }
    const QString& CaracteresPermitidos() const { return m_caracteresPermitidos; }
    qint32 TamanhoMaximo() const { return m_tamanhoMaximo; }
    bool TamanhoFixo() const { return m_tamanhoFixo; }
    bool Obrigatorio() const { return m_obrigatorio; }

private:
    QString m_nome;
    QString m_caracteresPermitidos;
    qint32 m_tamanhoMaximo;
    TipoCampo m_tipo;
    bool m_tamanhoFixo;
    bool m_obrigatorio;
};

// A column name written in the program as a literal text. The literal's
// address names the column for the whole run, so a record finds the column
// by that address after the first time instead of hashing the name at every
// read (a school's import reads hundreds of columns). Only a literal can make
// one: a text built at run time may change under the same address.
class TNomeColuna {
public:
    consteval TNomeColuna() : m_nome("") {}
    consteval TNomeColuna(const char* Nome) : m_nome(Nome) {}
    const char* Endereco() const { return m_nome; }
    QString Texto() const { return QString::fromLatin1(m_nome); }

private:
    const char* m_nome;
};

// The columns of one record code, in line order, as a record read from a
// census file shares them. A column may have a constant text, the same on
// every line of the code (the record group a line belongs to, say); such a
// column is not read from the line.
class TDefinicaoRegistro;
using TDefinicaoRegistroPtr = std::shared_ptr<const TDefinicaoRegistro>;

class EXPORTACAO_EXPORT TDefinicaoRegistro {
    struct Chave {
        explicit Chave() = default;
    };

public:
    // Constantes: by column, its constant text, or a null text (or nothing)
    // for a column read from the line.
    static TDefinicaoRegistroPtr Criar(const QString& Codigo, std::vector<TDefinicaoCampoPtr> Campos,
                                       const std::vector<QString>& Constantes = {});

    TDefinicaoRegistro(Chave, const QString& Codigo, std::vector<TDefinicaoCampoPtr> Campos,
                       const std::vector<QString>& Constantes);
    ~TDefinicaoRegistro();
    TDefinicaoRegistro(const TDefinicaoRegistro&) = delete;
    TDefinicaoRegistro& operator=(const TDefinicaoRegistro&) = delete;

    const QString& Codigo() const { return m_codigo; }
    int ContCampos() const { return static_cast<int>(m_campos.size()); }
    const TDefinicaoCampoPtr& Campo(int Indice) const { return m_campos[static_cast<size_t>(Indice)]; }
    // The column's constant text; a null text when it is read from the line.
    const QString& Constante(int Indice) const { return m_constantes[static_cast<size_t>(Indice)]; }
    // First column of exactly this name; -1 when none.
    int IndiceCampo(const QString& Nome) const;
    // First column whose trimmed name equals the trimmed argument; -1 when none.
    int IndiceCampoAparado(const QString& Nome) const;
    // IndiceCampo of the name, remembered by the literal's address (one
    // thread at a time, as a run reads its records).
    int IndiceColuna(TNomeColuna Nome) const;

private:
    QString m_codigo;
    std::vector<TDefinicaoCampoPtr> m_campos;
    std::vector<QString> m_constantes;
    QHash<QString, int> m_indices;
    QHash<QString, int> m_indicesAparados;
    void LembrarColuna(const char* Endereco, int Indice) const;

    // The columns found by a literal's address: an open table of a power of
    // two slots (a null address is a free slot), kept at most half full, so
    // a read finds its column in a slot or two, with no division and no
    // list to follow as a general hash map has.
    mutable std::vector<std::pair<const char*, int>> m_indicesColunas;
    mutable int m_bitsColunas = 0;
    mutable size_t m_colunasLembradas = 0;
};
