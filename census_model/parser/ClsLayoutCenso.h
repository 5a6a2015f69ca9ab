#pragma once
// The layout of a census text file, read from its XML file after checking it
// against the layout schema beside it: the year, and per record code the
// ordered columns with their type, size and allowed characters.
#include "EnumTipoCampo.h"

#include <QList>
#include <QString>

struct TColunaLayout {
    QString Nome;
    TipoCampo Tipo = TipoCampo::FtString;
    qint32 TamanhoMaximo = 0;
    bool TamanhoFixo = false;
    bool Obrigatorio = false;
    QString CaracteresPermitidos; // empty: any character of the file's code page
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

    int IndiceColuna(const QString& Nome) const;
};

class TLayoutCenso {
public:
    // The schema the layout is checked against, in the layout's folder.
    static QString NomeArquivoEsquema();
    // Reads and checks a layout file; raises LayoutCensoException.
    static TLayoutCenso Carregar(const QString& ArquivoLayout);

    QString Ano() const;
    const TRegistroLayout* Registro(const QString& Codigo) const;
    const TRegistroLayout* RegistroFim() const;
    const QList<TRegistroLayout>& Registros() const;

private:
    QString m_ano;
    QList<TRegistroLayout> m_registros;

    friend class TLeitorXmlLayout;
};
