#pragma once
// One census line: its record code and its fields in layout order. A record
// read from a file may hold child records (a school's record "00" holds the
// school's other lines); records built for export hold none.
//
// A record read from a file keeps its values as the one line of text they
// came from and the description of its columns, shared with every line of
// its code; the field object of a column is made the first time it is asked
// for and then kept. A file of a million lines therefore costs about its own
// size, not a million times every column.
#include "ClsCampo.h"
#include "ClsDefinicaoCampo.h"
#include "ExportacaoGlobal.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class EXPORTACAO_EXPORT TRegistro {
public:
    explicit TRegistro(const QString& Tipo);
    // A record read from a census file, of the definition's code. Valores
    // holds the census text of every described column (TCampo::GetTextoCenso
    // forms, "" when empty), in order, joined by '|', in ISO-8859-1: so no
    // value may hold '|' or a character above U+00FF. A column of constant
    // text takes its text from the definition (its place in Valores is
    // left empty); missing columns at the end read as empty.
    TRegistro(TDefinicaoRegistroPtr Definicao, QByteArray Valores);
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
    // The same for a name written as a literal, found by its address after
    // the first read of the column on any record of the code.
    TCampo* GetCampoColuna(TNomeColuna Nome) const;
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

    // Reading a field without making its object: its name, and its value as
    // census text (for a read column, the text it was read from).
    QString NomeCampo(int Indice) const;
    QString TextoCampo(int Indice) const;
    // TextoCampo of every field, in order, in one pass.
    QStringList TextosCampos() const;
    // First field whose name equals the argument exactly; -1 when none.
    int IndiceCampo(const QString& Nome) const;

    // The census text, trimmed, of the field GetCampo or GetCampoColuna
    // finds, and that text as an integer (a null text and 0 when there is
    // no such field). A column whose field was not made yet is read
    // straight from the line and still none is made: a school's import
    // reads hundreds of columns once each.
    QString TextoCensoAparado(const QString& Nome) const;
    QString TextoCensoAparado(TNomeColuna Nome) const;
    qint64 InteiroCenso(const QString& Nome) const;
    qint64 InteiroCenso(TNomeColuna Nome) const;
    // How many of the line's columns have their field object made.
    int ContCamposFeitos() const;

    // Hands every child record over to the caller, leaving none here.
    std::vector<std::unique_ptr<TRegistro>> RetirarRegistros();

    // The shared empty objects: made once, owned by this record; never add
    // them to another record and never free them.
    TCampo* GetCampoVazio() const;
    TRegistro* GetRegistroVazio() const;

    void LimparCampos();
    void LimparRegistros();
    void LimparTudo();

    // A record built for export whose builder refused a column: it left the
    // column's field out and said why in a critic of its own. The file's
    // writer then does not report that column again as one not informed.
    void SetColunasRecusadas(bool Valor) { m_colunasRecusadas = Valor; }
    bool ColunasRecusadas() const { return m_colunasRecusadas; }

private:
    int ContLidos() const;
    QString TextoLido(int Indice) const;
    // The column's text in the line; empty past the line's end.
    QLatin1StringView Fatia(int Indice) const;
    // A column read from the line, not constant, whose field is not made.
    bool SoNaLinha(int Indice) const;
    TCampo* Campo(int Indice) const;
    int IndiceColuna(TNomeColuna Nome) const;
    QString TextoCensoAparado(int Indice) const;
    qint64 InteiroCenso(int Indice) const;

    // What a read line seldom needs, made the first time it is: the shared
    // empty objects, the children (a school's lines), the field objects,
    // the code of a record built for export, and where each column starts
    // (kept once a column past the first few is read: a persister reads a
    // hundred columns of a record, and finding each one from the line's
    // start made reading it cost the length of the line). A line of a file
    // of millions keeps only its description, its text and this pointer.
    struct TExtras;
    TExtras& Extras() const;
    const std::vector<std::unique_ptr<TCampo>>& CamposFeitos() const;
    const std::vector<std::unique_ptr<TRegistro>>& Filhos() const;
    const std::vector<int>& Inicios() const;

    mutable std::unique_ptr<TExtras> m_extras;
    TDefinicaoRegistroPtr m_definicao;
    QByteArray m_valores;
    bool m_colunasRecusadas = false;
};
