// A school's regular classes read at once must be the classes read one at a
// time (only their data), field for field, in one statement however many
// the school has.
#include "SuporteTurmas.h"

#include "ClsBancoDados.h"
#include "UntDatabaseAccess.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

// Everything the class's data read fills, one field a line.
QStringList Descrever(const TTurmaRegular& t)
{
    return {QStringLiteral("codigo=%1 serie=%2 escola=%3 curso=%4 mediacao=%5 multi=%6 etapa=%7 etapamulti=%8")
                .arg(t.Codigo())
                .arg(t.CodigoSerie())
                .arg(t.CodigoEscola())
                .arg(t.CodigoCurso())
                .arg(int(t.TipoMediacao()))
                .arg(t.CodigoTurmaMulti())
                .arg(t.CodigoSerieEtapa())
                .arg(t.CodigoSerieEtapaMulti()),
            QStringList{t.Nome(), t.NomeEscola(), t.NomeSerie(), t.NomeCurso(), t.HoraInicial(), t.MinutoInicial(),
                        t.HoraFinal(), t.MinutoFinal(), t.Observacao()}
                .join(QLatin1Char('|')),
            QStringLiteral("turno=%1 vagas=%2 carga=%3 situacao=%4 funcao=%5 tipomulti=%6 local=%7 linha=%8")
                .arg(int(t.Turno()))
                .arg(t.Vagas())
                .arg(t.CargaHoraria())
                .arg(int(t.Situacao()))
                .arg(int(t.FuncaoDocente()))
                .arg(int(t.TipoMulti()))
                .arg(int(t.LocalDiferenciado()))
                .arg(t.NumeroLinhaArquivoCenso()),
            QStringLiteral("multi=%1 dias=%2%3%4%5%6%7%8 semdocente=%9")
                .arg(t.TurmaMulti())
                .arg(t.EstudaDomingo())
                .arg(t.EstudaSegunda())
                .arg(t.EstudaTerca())
                .arg(t.EstudaQuarta())
                .arg(t.EstudaQuinta())
                .arg(t.EstudaSexta())
                .arg(t.EstudaSabado())
                .arg(t.SemDocente())};
}

class TurmasEmLote : public TesteTurmas {};

TEST_F(TurmasEmLote, CadaTurmaDaEscolaComoALeituraDeUmaSoNumComandoSo)
{
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int outra = CriarEscola(QStringLiteral("ESCOLA B"));
    const int serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"), 1, 14);
    // Two classes with every column filled (texts with a trailing blank),
    // one with the values the enumerations know, one with no series, and a
    // class of another school.
    const int principal = CriarTurma(escola, serie, QStringLiteral("1A"));
    const int cheia = CriarTurma(escola, serie, QStringLiteral("1B"));
    const int conhecida = CriarTurma(escola, serie, QStringLiteral("1C"));
    const int semSerie = CriarTurma(escola, serie, QStringLiteral("1D"));
    const int deOutra = CriarTurma(outra, serie, QStringLiteral("2A"));
    const QMap<QString, QString> referencias = {{"CODIGOESCOLA", QString::number(escola)},
                                                {"CODIGOSERIE", QString::number(serie)},
                                                {"CODIGOTURMAMULTI", QString::number(principal)}};
    PreencherColunas(QStringLiteral("TABTURMA"), QStringLiteral("CODIGOTURMA"), principal, referencias, 1,
                     QDate(2019, 2, 3));
    PreencherColunas(QStringLiteral("TABTURMA"), QStringLiteral("CODIGOTURMA"), cheia, referencias, 2,
                     QDate(2019, 2, 3));
    Executar("UPDATE TABTURMA SET TURNO = 'VESPERTINO', SITUACAO = 'FINALIZADA', TURMAMULTI = 'SIM', "
             "TIPOMULTI = 'PRINCIPAL', ESTUDASEGUNDA = 'SIM', SEMDOCENTE = 'SIM', CODIGOTIPOMEDIACAO = 2, "
             "FUNCAODOCENTE = 3, LOCALDIFERENCIADO = 2, NUMEROLINHAARQUIVOCENSO = 17 WHERE CODIGOTURMA = :T",
             {{"T", conhecida}});
    Executar("UPDATE TABTURMA SET CODIGOSERIE = NULL, LOCALDIFERENCIADO = 9 WHERE CODIGOTURMA = :T", {{"T", semSerie}});

    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    const qint64 antes = bd->QuantidadeExecucoes();
    const auto lidas = Logica().RecuperarTurmasEscola(escola);
    EXPECT_EQ(bd->QuantidadeExecucoes() - antes, 1);
    ASSERT_EQ(lidas.size(), 4u);
    for (int codigo : {principal, cheia, conhecida, semSerie}) {
        SCOPED_TRACE(codigo);
        ASSERT_EQ(lidas.count(codigo), 1u);
        EXPECT_EQ(Descrever(*lidas.at(codigo)), Descrever(*Logica().RecuperarTurma(codigo, true)));
    }
    EXPECT_EQ(lidas.count(deOutra), 0u);
    EXPECT_EQ(lidas.at(conhecida)->Turno(), EnTurno::Vespertino) << "a class the enumerations know reads as such";
    EXPECT_TRUE(Logica().RecuperarTurmasEscola(outra + 1).empty());
}

}  // namespace
