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
// A municipal school in activity with every identification value sent.
std::unique_ptr<TEscola> EscolaCompleta();
// "NAME=census text" for a field, "NAME=(vazio)" for an empty one, "" for none.
QString Campo(const TRegistro& registro, const QString& nome);
QStringList NomesCampos(const TRegistro& registro);
// Checks each expected field: "NAME=text", "NAME=(vazio)", or "NAME" alone
// for a field that must be missing.
void VerificarCampos(const TRegistro& registro, const QStringList& esperados);
// "Campo|Valor|Descricao" of every critic, in order.
QStringList Criticas(const TListaCriticas& criticas);
// The column names of a record code in the initial census layout.
QStringList ColunasLayout(const QString& codigo);
QString CaminhoLayout();
}
