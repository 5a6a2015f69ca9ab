#pragma once
// Shared pieces of the census export tests: a school that record 00 takes
// without a critic, the fields of a built record, and the columns the layout
// file gives each record code.
#include <QString>
#include <QStringList>

#include <memory>

class TEscola;
class TListaCriticas;
class TRegistro;

namespace Censo00 {
// The critic of a field the census requires and the record left empty.
inline const QString kNaoInformado = QString::fromUtf8("Valor do campo não informado.");
// A municipal school in activity with every identification value sent.
std::unique_ptr<TEscola> EscolaCompleta();
// Fills the school's census infrastructure lists (emptied first) and
// building data so that its record 10 has no critic.
void PreencherInfraestrutura(TEscola& escola);
// EscolaCompleta with that infrastructure.
std::unique_ptr<TEscola> EscolaInfraestrutura();
// "NAME=census text" for a field, "NAME=(vazio)" for an empty one, "" for none.
QString Campo(const TRegistro& registro, const QString& nome);
QStringList NomesCampos(const TRegistro& registro);
// Checks each expected field: "NAME=text", "NAME=(vazio)", or "NAME" alone
// for a field that must be missing.
void VerificarCampos(const TRegistro& registro, const QStringList& esperados);
// "Campo|Valor|Descricao" of every critic, in order.
QStringList Criticas(const TListaCriticas& criticas);
// The column names of a record code in a layout (the initial census's by
// default).
QStringList ColunasLayout(const QString& codigo, const QString& layout = QString());
QString CaminhoLayout();
// The school's final census exported to `arquivo` as the export window runs
// it, with the layout the program ships (the dialogs shown before cleared):
// the file's lines, none when it was not written.
QStringList ExportarCensoFinal(int escola, const QString& arquivo);
}
