#pragma once
// The layout of a census text file, read from its XML file after checking it
// against the layout schema beside it: the year, and per record code the
// ordered columns with their type, size and allowed characters. The column
// descriptions are the ones the fields read from a file share.
#include "ClsDefinicaoCampo.h"
#include "EnumTipoCampo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <bitset>

struct TColunaLayout {
    TDefinicaoCampoPtr Definicao;
    // The allowed characters as a table of ISO-8859-1 codes; every one when
    // the layout gives no set.
    std::bitset<256> Permitidos;
    // The column of the census code that stands for this one (the
    // program's own code of a person or class) when this one is empty:
    // files written by other systems leave the program's codes out.
    int IndiceSubstituta = -1;

    const QString& Nome() const { return Definicao->Nome(); }
    TipoCampo Tipo() const { return Definicao->Tipo(); }
    qint32 TamanhoMaximo() const { return Definicao->TamanhoMaximo(); }
    bool TamanhoFixo() const { return Definicao->TamanhoFixo(); }
    bool Obrigatorio() const { return Definicao->Obrigatorio(); }
};

enum class PapelRegistro {
    Escola, // opens a school: the following lines belong to it
    Linha,  // a line of the current school
    Fim,    // closes the file
};

struct TRegistroLayout {
    QString Codigo;
    PapelRegistro Papel = PapelRegistro::Linha;
    QString Modulo;
    QString Chave; // column whose value identifies the line in critics
    QList<TColunaLayout> Colunas;
    QHash<QString, int> Indices;
    int IndiceChave = -1;
    int IndiceEscola = -1; // the column "CODIGO ESCOLA INEP"
    // What a record read from a file holds: the columns, then the module
    // ("MODULOREGISTRO") and the line number ("NUMEROLINHA").
    TDefinicaoRegistroPtr DefinicaoLeitura;

    int IndiceColuna(const QString& Nome) const;
    // Marks the census code column that stands for the program's own one.
    void LigarSubstituta(const QString& Propria, const QString& Censo);
};

class TLayoutCenso {
public:
    // The schema the layout is checked against, in the layout's folder.
    static QString NomeArquivoEsquema();
    // Reads and checks a layout file; raises LayoutCensoException.
    static TLayoutCenso Carregar(const QString& ArquivoLayout);

    QString Ano() const;
    const TRegistroLayout* Registro(QStringView Codigo) const;
    const TRegistroLayout* RegistroFim() const;
    const QList<TRegistroLayout>& Registros() const;

private:
    QString m_ano;
    QList<TRegistroLayout> m_registros;

    friend class TLeitorXmlLayout;
};
