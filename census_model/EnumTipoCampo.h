#pragma once
// Value type of a census field and its texts (the texts a layout file uses).
#include "ExportacaoGlobal.h"

#include <QString>
#include <QtGlobal>

enum class TipoCampo : quint8 {
    FtData = 0,
    FtInteiro = 1,
    FtReal = 2,
    FtHora = 3,
    FtString = 4,
    FtBooleano = 5,
};

class EXPORTACAO_EXPORT EnTipoCampo {
public:
    EnTipoCampo() = delete;
    // "DATA"/"FTDATA", "INTEIRO"/"FTINTEIRO", "REAL"/"FTREAL", "HORA"/"FTHORA",
    // "LITERAL"/"FTSTRING", "BOOLEANO"/"FTBOOLEANO", any case and blanks around;
    // any other text is a text field.
    static TipoCampo StrToTipoCampo(const QString& Texto);
    // True when StrToTipoCampo knows the text (layouts refuse the others).
    static bool TextoConhecido(const QString& Texto);
    static QString ToStr(TipoCampo Tipo);
};
