#pragma once
// The scalar fields of a student as the saving procedure PROCPERSISTIRALUNO
// takes them (IN + name) and the reading procedure PROCRECUPERARALUNO gives
// them back (OUT + name), in the order they are set, each with its rule for
// NULL: codes and dates of "nothing", INEP and NIS numbers of 0 and the
// enumerations whose 0 means unanswered go as NULL. Fields that are only
// read (the enrolment flags computed by the database) have no writer.
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TAluno;

namespace CamposAluno {

struct TCampo {
    const char* Nome;  // the parameter's name without IN / OUT
    // Empty for a field the saving procedure does not take.
    std::function<QVariant(const TAluno&)> Gravar;
    std::function<void(TAluno&, const QVariant&)> Ler;
};

// Every field besides the code (INCODIGOALUNO goes first, the code asked
// for is not read back).
const std::vector<TCampo>& Campos();

// A 64-bit number kept as decimal text: the text when above 0, else NULL;
// read back as 0 when the text is not a number.
QVariant NumeroComoTexto(qint64 valor);
qint64 TextoComoNumero(const QVariant& valor);

}  // namespace CamposAluno
