// The initial census of students whose enrolments are not (only) in a
// regular class, on a real database: the limit of the enrolments in AEE and
// complementary classes a student may have.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCritica.h"
#include "ClsDataSet.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "ClsRegistro.h"
#include "DialogosTeste.h"
#include "SuporteCenso.h"
#include "SuporteEscolaCenso.h"
#include "SuporteExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

class TesteMatriculasCenso : public TesteExportacaoCensoBase {
protected:
    void SetUp() override
    {
        TesteExportacaoCensoBase::SetUp();
        m_escola = EscolaCenso::EscolaComPessoas();
    }
    std::unique_ptr<TEscola> EscolaPronta(int codigo)
    {
        auto escola = Escola(codigo);
        Censo00::PreencherInfraestrutura(*escola);
        return escola;
    }
    // The critics of the school's lines as built, "type|code|field|value".
    QStringList CriticasMontadas(int codigo)
    {
        auto escola = EscolaPronta(codigo);
        TUsoLogica<TLGExportacaoCensoInicial> inicial;
        inicial->Preparar(*escola, m_layout, m_pasta.filePath("MONTADO.txt"));
        EXPECT_TRUE(inicial->MontarLinhas());
        QStringList textos;
        for (int i = 0; i < inicial->Criticas().GetCount(); ++i) {
            const TCritica* c = inicial->Criticas().GetItens(i);
            const QString tipo = c->Tipo() == EnTipoCritica::Alerta ? QStringLiteral("Alerta") : QStringLiteral("Erro");
            textos << QStringList{tipo, c->Codigo(), c->Campo(), c->Valor()}.join('|');
        }
        return textos;
    }

    int m_escola = 0;
};

// ----- the limit of the enrolments in complementary and AEE classes -----

struct TCasoLimite {
    int Matriculas;        // the student's enrolments in complementary and AEE classes
    bool Excesso;          // the export refuses them
};

void PrintTo(const TCasoLimite& caso, std::ostream* saida)
{
    *saida << caso.Matriculas << " enrolments";
}

class LimiteMatriculasCompAEE : public TesteMatriculasCenso, public ::testing::WithParamInterface<TCasoLimite> {};

// Student 1 is in the school's AEE class and its two complementary
// classes (3 enrolments); the others are in complementary classes of
// another school. The census allows 4.
TEST_P(LimiteMatriculasCompAEE, QuatroPermitidasCincoSaoExcesso)
{
    const TCasoLimite& caso = GetParam();
    const int outra = NovaEscola(1, QStringLiteral("OUTRA ESCOLA"));
    for (int turma = 40; turma < 40 + caso.Matriculas - 3; ++turma) {
        Executar("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) VALUES (:T, :E, :N)",
                 {{"T", turma}, {"E", outra}, {"N", QStringLiteral("COMP %1").arg(turma)}});
        Executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (1, :T, 'MATRICULADO')",
                 {{"T", turma}});
    }
    QStringList excesso;
    for (const QString& critica : CriticasMontadas(m_escola))
        if (critica.contains(U8("Matrículas em turmas Complementares e AEE")))
            excesso << critica;
    EXPECT_EQ(excesso, caso.Excesso ? QStringList{U8("Erro|1|Matrículas em turmas Complementares e AEE|Excesso de "
                                                     "matrículas em turmas Complementares e AEE")}
                                    : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Matriculas, LimiteMatriculasCompAEE,
                         ::testing::Values(TCasoLimite{4, false}, TCasoLimite{5, true}),
                         [](const ::testing::TestParamInfo<TCasoLimite>& info) {
                             return std::to_string(info.param.Matriculas);
                         });

}  // namespace
