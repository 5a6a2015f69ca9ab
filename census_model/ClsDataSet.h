#pragma once
// One whole census file as objects. Built for export, every line is a
// top-level record in file order; read from a file, the top-level records are
// the schools' records "00", each holding the school's other lines. The name
// is common (the platform has a data-set class of its own), hence the
// namespace.
#include "ClsEscolaCenso.h"
#include "ClsRegistro.h"
#include "ExportacaoGlobal.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace Censo {

enum class TipoDataSet : quint8 {
    DtEntrada = 0, // read from a census file
    DtSaida = 1,   // built to be written
};

using TListaEscolasCenso = std::vector<std::unique_ptr<TEscolaCenso>>;

class EXPORTACAO_EXPORT TDataSet {
public:
    TDataSet(TipoDataSet Tipo, const QString& Nome);
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    TipoDataSet GetTipo() const;
    QString GetNome() const;

    // Takes ownership; a null argument is ignored.
    void AddRegistro(TRegistro* Registro);
    int ContRegistros() const;
    // The top-level record at a 0-based position; null outside the list.
    TRegistro* GetRegistro(int Indice) const;
    // First top-level record whose trimmed code equals the trimmed argument;
    // the shared empty record when none. Never null.
    TRegistro* RegistroPorTipo(const QString& Tipo) const;
    TRegistro* GetRegistroVazio() const;
    void Limpar();
    // Hands every top-level record over to the caller, leaving none here.
    std::vector<std::unique_ptr<TRegistro>> RetirarRegistros();

    // The school year of the file: the year of the first "00" whose
    // "INICIO ANO LETIVO" holds a value; empty when none.
    QString GetAnoLetivo() const;
    // One entry per top-level record whose code is exactly "00".
    TListaEscolasCenso GetListaEscolas() const;
    TRegistro* GetRegistro00PorEscola(const TEscolaCenso* Escola) const;
    int ContRegistros30PorEscolaSelecionada(const TEscolaCenso* Escola) const;
    int ContRegistros60PorEscolaSelecionada(const TEscolaCenso* Escola) const;
    // The same count of "30" on the school's "00" already found (a walk of
    // the file less per school).
    static int ContRegistros30DoRegistro00(const TRegistro* Registro00, const TEscolaCenso* Escola);

    // The same queries on a data set that may be null.
    static QString GetAnoLetivo(const TDataSet* DataSet);
    static TListaEscolasCenso GetListaEscolas(const TDataSet* DataSet);
    static TRegistro* GetRegistro00PorEscola(const TDataSet* DataSet, const TEscolaCenso* Escola);
    static int ContRegistros30PorEscolaSelecionada(const TDataSet* DataSet,
                                                   const TEscolaCenso* Escola);
    static int ContRegistros60PorEscolaSelecionada(const TDataSet* DataSet,
                                                   const TEscolaCenso* Escola);

    // The line at which the reader stopped, past its limit of critics: it
    // and the lines after it were never read (0: the file was read to its
    // end).
    int LinhaLeituraInterrompida() const;
    void SetLinhaLeituraInterrompida(int Linha);

    // How many top-level records the school lookups have examined so far:
    // lets a caller check that finding a school does not walk the file.
    qint64 RegistrosExaminados() const;

private:
    // Positions of the "00" records by school code, in file order; built at
    // the first lookup and dropped whenever the list of records changes, so a
    // file of many schools is not walked once per school.
    const std::vector<int>& PosicoesRegistro00(qint64 CodigoInep) const;
    void DescartarIndice();

    int ContFilhosPorEscola(const TEscolaCenso* Escola, const QString& Tipo) const;
    static int ContFilhos(const TRegistro* Registro00, const TEscolaCenso* Escola, const QString& Tipo);

    TipoDataSet m_tipo;
    mutable std::unique_ptr<TRegistro> m_registroVazio;
    std::vector<std::unique_ptr<TRegistro>> m_registros;
    QString m_nome;
    mutable QHash<qint64, std::vector<int>> m_indice00;
    mutable bool m_indiceValido = false;
    mutable qint64 m_registrosExaminados = 0;
    int m_linhaLeituraInterrompida = 0;
};

}
