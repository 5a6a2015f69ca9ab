#pragma once
// The masked fields of the registration dialogs (CEP, telephones, CNPJ, CPF,
// dates). Their stored form is the text as the field shows it, literals and
// blanks included ("     -   " for a CEP not typed, "  /  /    " for a date),
// and a mask is written as the dialogs describe it: "99999\-999;1; ".
//   9 optional digit, 0 required digit, c optional character, C required
//   character, L/l letters, A/a letters or digits; \ makes the next character
//   a literal; any other character is a literal; a leading ! only aligns;
//   ";1" keeps the literals in the text, "; " names the blank.
#include <QList>
#include <QString>

class TMascara {
public:
    explicit TMascara(const QString& mascara);

    // The text of a field nothing was typed in: "     -   ".
    QString FormaVazia() const { return m_vazia; }
    // The same mask for QLineEdit::setInputMask ("00000-000; ").
    QString MascaraQt() const { return m_qt; }
    // True when every typed position is blank: the empty form, an empty text,
    // or the shorter blank forms older rows keep ("  /  /  ").
    bool EstaVazio(const QString& texto) const;
    // The stored form of a text: each typed position takes the next character
    // of `texto` that is not one of the mask's literals, the rest blanks. A
    // text already in the stored form comes back unchanged.
    QString Formatar(const QString& texto) const;
    // The typed characters alone ("12345678" of "12345-678").
    QString SemLiterais(const QString& texto) const;

private:
    struct TPosicao {
        QChar Literal;  // null for a typed position
    };
    QList<TPosicao> m_posicoes;
    QString m_vazia;
    QString m_qt;
    QChar m_branco = QLatin1Char(' ');
};

namespace Mascaras {
// The masks the dialogs share.
const TMascara& Cep();
const TMascara& Telefone();
const TMascara& Cnpj();
const TMascara& Cpf();
const TMascara& Data();
// The 32 digits of a new-model civil certificate's registration number, in
// the groups the certificate prints (6 2 2 4 1 5 3 7 2).
const TMascara& MatriculaCertidao();
}
