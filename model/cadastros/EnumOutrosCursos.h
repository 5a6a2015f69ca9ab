#pragma once
// EnOutrosCursos: other specific training courses of a staff member (census item).
#include <QStringList>

namespace EnOutrosCursos {

enum Valores : quint8 {
    NenhumOutroCurso = 0,
    CursoCreche = 1,
    CursoPreEscola = 2,
    CursoAnosIniciais = 3,
    CursoAnosFinais = 4,
    CursoEnsinoMedio = 5,
    CursoEja = 6,
    CursoEducacaoEspecial = 7,
    CursoEducacaoIndigena = 8,
    CursoEducacaoCampo = 9,
    CursoEducacaoAmbiental = 10,
    CursoDireitosHumanos = 11,
    CursoGeneroDiversidade = 12,
    CursoCriancaAdolescente = 13,
    CursoRelacoesEtnicoRaciais = 14,
    CursoGestaoEscolar = 15,
    CursoOutros = 16,
    CursoNenhum = 17,
};

// The text of the value; empty for a value outside the table.
QString ToStr(Valores valor);
// The first value, in table order, whose text equals the given one
// (a-to-z upper-casing); 0 for any other text.
Valores StrToOutrosCursos(const QString& texto);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The value of a listed census code; 0 for any other code.
Valores CodigoToOutrosCursos(int codigo);
// The texts in table order, for a combo box.
QStringList Lista();

}  // namespace EnOutrosCursos
