#pragma once
// Hand-built census data sets for the parser tests: one line of every record
// code, as the export builders would make them.
#include "ClsDataSet.h"

#include <QDateTime>
#include <memory>

namespace DadosCenso {

// Appends fields to a record, in the order given.
class TLinha {
public:
    explicit TLinha(const QString& Tipo);
    TLinha& Inteiro(const QString& Nome, qint64 Valor);
    TLinha& Texto(const QString& Nome, const QString& Valor);
    TLinha& Data(const QString& Nome, int Dia, int Mes, int Ano);
    TLinha& Booleano(const QString& Nome, bool Valor);
    TLinha& VazioInteiro(const QString& Nome);
    TLinha& VazioTexto(const QString& Nome);
    TLinha& VazioData(const QString& Nome);
    TRegistro* Registro();

private:
    std::unique_ptr<TRegistro> m_registro;
};

// Records 00, 10, 20, 30 (staff member and student), 40, 50, 60 and 99.
std::unique_ptr<Censo::TDataSet> DataSetInicial(const QString& Arquivo);
// Records 89, 90 and 91.
std::unique_ptr<Censo::TDataSet> DataSetFinal(const QString& Arquivo);

}
