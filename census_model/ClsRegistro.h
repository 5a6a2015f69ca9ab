#pragma once
// One census line: its record code and its fields in layout order. A record
// read from a file may hold child records (a school's record "00" holds the
// school's other lines); records built for export hold none.
#include "ClsCampo.h"
#include "ExportacaoGlobal.h"

#include <QString>
#include <memory>
#include <vector>

class EXPORTACAO_EXPORT TRegistro {
public:
    explicit TRegistro(const QString& Tipo);
    virtual ~TRegistro();
    TRegistro(const TRegistro&) = delete;
    TRegistro& operator=(const TRegistro&) = delete;

    QString GetTipo() const;
    int ContCampos() const;
    int ContRegistros() const;

    // Both take ownership; a null argument is ignored.
    void AddCampo(TCampo* Campo);
    void AddRegistro(TRegistro* Registro);

    // First field whose trimmed name equals the trimmed argument (case
    // sensitive); the shared empty field when none. Never null.
    TCampo* CampoPorNome(const QString& Nome) const;
    // First field whose name equals the argument exactly; null when none.
    TCampo* GetCampo(const QString& Nome) const;
    // The field at a 0-based position; null outside the list.
    TCampo* GetCampoPorIndice(int Indice) const;
    // First child whose trimmed code equals the trimmed argument; the shared
    // empty record when none. Never null.
    TRegistro* RegistroPorTipo(const QString& Tipo) const;
    // The child at a 0-based position; null outside the list.
    TRegistro* GetRegistro(int Indice) const;
    // First child of exactly this code whose "CODIGO INEP" is Codigo; null
    // when none. The static form also accepts a null record.
    TRegistro* GetRegistroPorCodigoInep(const QString& Tipo, qint64 Codigo) const;
    static TRegistro* GetRegistroPorCodigoInep(const TRegistro* Registro, const QString& Tipo,
                                               qint64 Codigo);

    // The shared empty objects: made once, owned by this record; never add
    // them to another record and never free them.
    TCampo* GetCampoVazio() const;
    TRegistro* GetRegistroVazio() const;

    void LimparCampos();
    void LimparRegistros();
    void LimparTudo();

private:
    mutable std::unique_ptr<TCampo> m_campoVazio;
    mutable std::unique_ptr<TRegistro> m_registroVazio;
    std::vector<std::unique_ptr<TRegistro>> m_registros;
    std::vector<std::unique_ptr<TCampo>> m_campos;
    QString m_tipo;
};
