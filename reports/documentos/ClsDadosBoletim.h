#pragma once
// What one report card prints, read for one student and his current
// regular class: the header, the series' academic periods, a row per
// discipline of the class and its figures per period, the totals, the
// course's wording of the results and the school's signatures.
//
// Grade texts keep the database's form ("7.500", "-1" not informed, "-2"
// exempt); concept names and "-1" for none.
#include "ClsBaseData.h"
#include "EnumResultado.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"

#include <QList>
#include <QMap>
#include <QString>

// One discipline of the student's class.
struct TInfoDisciplina {
    int CodigoDisciplina = 0;
    QString NomeDisciplina;
    EnTipoAvaliacao::Valores TipoAvaliacao{};  // the series'
    QString Media = QStringLiteral("-1");       // partial average or concept name
    QString MediaFinal = QStringLiteral("-1");  // final average or concept name
    EnResultado::Valores Resultado = EnResultado::Cursando;
    int CargaHoraria = 0;
    int TotalFaltas = -1;
};

// One discipline in one academic period.
struct TInfoPeriodoLetivo {
    int CodigoPeriodoLetivo = 0;
    int CodigoDisciplina = 0;
    EnTipoPeriodoLetivo::Valores TipoPeriodo{};
    EnTipoAvaliacao::Valores TipoAvaliacao{};
    double MediaPeriodo = -1;  // the period's passing average
    QString Nota = QStringLiteral("-1");
    QString Conceito = QStringLiteral("-1");
    int Faltas = -1;
    int AulasDadas = -1;  // lessons given to the class
};

// An academic period of the series, in the series' order.
struct TPeriodoBoletim {
    int Codigo = 0;
    int Ordem = 0;
    QString Nome;
    EnTipoPeriodoLetivo::Valores Tipo{};
};

// A signature of the school (post, person, authorisation).
struct TAssinaturaBoletim {
    QString Cargo;
    QString Responsavel;
    QString Autorizacao;
};

struct TCartaoBoletim {
    qint64 CodigoAluno = 0;
    int CodigoTurma = 0;  // the student's current regular class; 0 for none
    QString NomeCurso;
    QString NomeEscola;
    QString AtoCriacao;
    QString NomeSerie;
    QString Ano;
    QString NomeAluno;
    TData Nascimento;
    QString NomeTurma;
    QString Turno;
    QList<TPeriodoBoletim> Periodos;
    QList<TInfoDisciplina> Disciplinas;
    QList<TInfoPeriodoLetivo> Notas;
    int CasasDecimais = 0;
    double MinimoAprovacao = 0;
    int DiasLetivos = 0;
    int CargaHorariaTotal = 0;
    int TotalFaltas = 0;
    EnResultado::Valores ResultadoFinal = EnResultado::SemResultado;
    // The course's wording of each result; a result missing here prints
    // its own text.
    QMap<EnResultado::Valores, QString> Descricoes;
    QString Criterios;
    TAssinaturaBoletim AssinaturaI;
    TAssinaturaBoletim AssinaturaII;
    // The period of highest order in which the student has grades; 0 none.
    int UltimoPeriodoComNotas = 0;

    QString DescricaoResultado(EnResultado::Valores resultado) const
    {
        return Descricoes.value(resultado, EnResultado::ToStr(resultado));
    }
};
