#pragma once
// EnModuloConfiguracoes: the areas of the settings window. A value is also
// the index of the area's page in the window, and its name is the text under
// which a profile permits the area (key "Configurações").
#include <QString>
#include <QStringList>

namespace EnModuloConfiguracoes {

enum Valores : quint8 {
    Geral = 0,
    Exibir = 1,
    Modulos = 2,
    Documentos = 3,
    Biblioteca = 4,
    Merenda = 5,
    CensoEscolar = 6,
    Cargos = 7,
    CalendariosEscolares = 8,
    EstabelecimentoEnsino = 9,
    EntidadeMantenedora = 10,
};
constexpr int kQuantidade = 11;

// The name of 0 to 10 ("Geral" ... "Ent. mantenedora"); empty for others.
QString ToStr(Valores valor);
// The value of a name compared exactly (case and accents included); Geral
// for any other text.
Valores StrToModuloConfiguracoes(const QString& texto);
// The integer of 0 to 10; -1 for any other value.
int ToCodigo(Valores valor);
// The value of 0 to 10; Geral for any other integer.
Valores CodigoToModuloConfiguracoes(int codigo);
// The eleven names in value order.
QStringList Lista();
// Only "Estab. de ensino": what the window offers while the establishment is
// incomplete.
QStringList ListaEstabelecimento();

}  // namespace EnModuloConfiguracoes
