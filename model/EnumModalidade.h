#pragma once
// EnModalidade: the teaching modality of a course, a school's offer or an
// enrolment. Census and database code = value.
#include <QStringList>

namespace EnModalidade {

enum Valores : quint8 {
    NenhumaModalidade = 0,
    ModalidadeRegular = 1,
    ModalidadeEspecial = 2,
    ModalidadeEja = 3,
    ModalidadeProfissional = 4,
    ModalidadeAEE = 5,
    ModalidadeAtividadeComplementar = 6,
};

// Empty for 0 and for values above 6.
QString ToStr(Valores valor);
// The text of an integer code; empty for any other code.
QString CodigoToStr(int codigo);
// Unknown text: 0.
Valores StrToModalidade(const QString& texto);
int ToCodigo(Valores valor);
// 1 to 6 kept, any other code 0.
Valores CodigoToModalidade(int codigo);
QStringList Lista();

}  // namespace EnModalidade
