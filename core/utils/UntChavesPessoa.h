#pragma once
// The keys that tell one person from another across the program: the CPF,
// the birth certificate's registration number and the census (INEP) code.
// A key is stored in whatever form its row got it (the windows' masked text,
// the blank mask of a field left empty, bare digits of an older or migrated
// row): every module asks here whether it is filled and compares keys by
// their digits, so the blank mask is never taken for a value and a CPF
// written two ways is one CPF.
#include <QString>

namespace ChavesPessoa {
// The digits a key is compared by: "11144477735" of "111.444.777-35".
QString Digitos(const QString& chave);
// Filled: at least one digit. Nothing typed, the blank mask
// ("   .   .   -  ") and blanks alone are empty.
bool CPFPreenchido(const QString& cpf);
bool CertidaoPreenchida(const QString& matricula);
// A census code is a positive number; stored as text, its digits.
bool CodigoInepPreenchido(qint64 codigo);
bool CodigoInepPreenchido(const QString& codigo);
// Both filled and the same digits.
bool MesmaChave(const QString& a, const QString& b);
// The SQL of a key column's digits, the database's own Digitos (FUNCDIGITOS,
// core/chaves.sql): "FUNCDIGITOS(A.CPF)" for "A.CPF". Every key column is
// indexed on this very expression, so a row is found by its key's digits,
// compared with Digitos of the value, through the index, whatever form the
// row keeps the key in.
QString DigitosSQL(const QString& coluna);
}  // namespace ChavesPessoa
