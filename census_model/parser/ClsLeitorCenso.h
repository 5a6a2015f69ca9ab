#pragma once
// Reads a census text file into a data set nested by school: each school
// record holds the school's following lines as children. Every value is
// checked against the layout; a refused value is left empty and becomes a
// critic, a broken line is left out and becomes a critic. Reading is
// bounded: a cap on the length of a line, on its number of columns and on
// the number of critics. A school some of whose lines were left out whole
// (or were never read, the reading having stopped) carries the count in an
// added field "LINHASRECUSADAS", so that the school can be told incomplete.
// CR, LF and CR LF each end a line. The encoding is decided by content:
// UTF-8 with its mark, or valid UTF-8 holding characters beyond ASCII, is
// read as UTF-8 (with an alert); a UTF-16 file is not read (one critic says
// so); anything else is ISO-8859-1.
#include "ClsDataSet.h"
#include "ClsLayoutCenso.h"
#include "ClsListaCriticas.h"

#include <QIODevice>
#include <memory>

namespace LeitorCenso {

constexpr qint64 TamanhoMaximoLinha = 16 * 1024;
constexpr int QuantidadeMaximaColunas = 1000;
constexpr int QuantidadeMaximaCriticas = 10000;

std::unique_ptr<Censo::TDataSet> Ler(const TLayoutCenso& Layout, QIODevice& Origem,
                                     const QString& Nome, TListaCriticas& Criticas);

// A file that is not a regular file or cannot be opened is no census file:
// an empty data set.
std::unique_ptr<Censo::TDataSet> LerArquivo(const TLayoutCenso& Layout, const QString& Arquivo,
                                            TListaCriticas& Criticas);

}
