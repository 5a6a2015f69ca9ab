// The census code of each regular class written into its final minutes on a
// real database: the class's own minutes and those of its multi-grade
// group, only for a school that already existed.
#include "BancoTeste.h"
#include "ClsRegistro.h"
#include "SuporteImportacaoPessoas.h"

#include <gtest/gtest.h>

using namespace ImportacaoPessoas;

namespace {


class TesteImportacaoTurmas : public TesteImportacaoPessoas {
protected:
    std::unique_ptr<TRegistro> Turmas()
    {
        std::vector<std::unique_ptr<TRegistro>> l;
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 10}, {"CODIGO TURMA INEP", 5001LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 1}}));
        // A class without minutes, and an AEE class: no minutes of a
        // regular class for either.
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 20}, {"CODIGO TURMA INEP", 5002LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 1}}));
        l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 30}, {"CODIGO TURMA INEP", 5003LL},
                                    {"ATENDIMENTO ESCOLARIZACAO", 0}, {"ATENDIMENTO AEE", 1}}));
        return Escola(kEscolaInep, std::move(l));
    }
    QStringList Codigos()
    {
        return ListaValores("SELECT CODIGOATA || '=' || COALESCE(CODIGOTURMAINEP, '') FROM TABATA ORDER BY CODIGOATA");
    }
};

TEST_F(TesteImportacaoTurmas, CodigoDaTurmaVaiParaAAtaEParaAsDoGrupoMultisseriado)
{
    NovaEscola(kEscolaInep);
    const int principal = NovaAta(10, 0, QStringLiteral("PRINCIPAL"));
    const int dependente = NovaAta(0, 10, QStringLiteral("DEPENDENTE"));
    const int outra = NovaAta(40);
    const QStringList antes = Codigos();

    const QString semAta = QStringLiteral("CODIGO TURMA ENTIDADE|Não existe no sistema ata da turma regular com o "
                                          "código informado.");
    // A school this run inserted has no minutes: nothing is written, and
    // each class's census code that could not be is named with its cause.
    auto nova = Turmas();
    Importar(*nova, 1);
    EXPECT_EQ(Codigos(), antes);
    QStringList semAtasDaEscolaNova;
    for (const char* codigo : {"5001", "5002", "5003"})
        semAtasDaEscolaNova << semAta + QStringLiteral("\nA escola foi incluída por esta importação e ainda não tem "
                                                       "atas de resultados finais: o código INEP %1 da turma não foi "
                                                       "gravado; grave-o na ata de resultados finais da turma quando "
                                                       "ela existir.")
                                            .arg(QLatin1String(codigo));
    EXPECT_EQ(Criticas().filter("TURMA"), semAtasDaEscolaNova);

    m_importacao = std::make_unique<TImportacaoCenso>();
    auto existente = Turmas();
    Importar(*existente, 2);
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("%1=5001").arg(principal), QStringLiteral("%1=5001").arg(dependente),
                                      QStringLiteral("%1=").arg(outra)}));
    // The AEE class has no minutes by its kind, and is told so.
    EXPECT_EQ(Criticas().filter("TURMA"),
              QStringList({semAta, semAta + QStringLiteral("\nA turma não é de escolarização (ATENDIMENTO "
                                                           "ESCOLARIZACAO 0): só as turmas regulares têm ata de "
                                                           "resultados finais para receber o código INEP 5003.")}));
    // A class new to the census brings no census code: its line has nothing
    // here to land on, and nothing is said of it.
    m_importacao = std::make_unique<TImportacaoCenso>();
    std::vector<std::unique_ptr<TRegistro>> l;
    l.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 40}, {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    auto semCodigo = Escola(kEscolaInep, std::move(l));
    for (const quint8 acao : {1, 2}) {
        Importar(*semCodigo, acao);
        EXPECT_TRUE(Criticas().filter("TURMA").isEmpty()) << Criticas().join('\n').toStdString();
        EXPECT_EQ(m_importacao->Destino(semCodigo->GetRegistro(0)), TImportacaoCenso::EnDestinoLinha::SemDestino);
    }
}

// A class's code in a file is the code of the database that wrote it: here
// it may be another school's class. Only the imported school's minutes of
// that class take the census code.
TEST_F(TesteImportacaoTurmas, CodigoDaTurmaSoNaAtaDaTurmaDaPropriaEscola)
{
    NovaEscola(kEscolaInep);
    const int outraEscola = NovaEscola(35000099);
    const int daOutra = NovaAta(10);
    Executar("UPDATE TABATA SET CODIGOESCOLA = :E WHERE CODIGOATA = :A", {{"E", outraEscola}, {"A", daOutra}});

    auto semAtaPropria = Turmas();
    Importar(*semAtaPropria, 2);
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("%1=").arg(daOutra)});
    EXPECT_TRUE(m_importacao->NaoImportada(semAtaPropria->GetRegistro(0)));

    const int propria = NovaAta(10);
    m_importacao = std::make_unique<TImportacaoCenso>();
    auto comAtaPropria = Turmas();
    Importar(*comAtaPropria, 2);
    EXPECT_EQ(Codigos(), QStringList({QStringLiteral("%1=").arg(daOutra), QStringLiteral("%1=5001").arg(propria)}));
}

// A school without class lines has nothing wrong with them: no critic is
// said of lines it does not have (it was "Nenhum dado importado pois o
// registro é nulo.", of no line nor module).
TEST_F(TesteImportacaoTurmas, EscolaSemTurmasNoArquivo)
{
    auto escola = Escola(kEscolaInep, {});
    Importar(*escola, 2);
    EXPECT_EQ(Criticas(), QStringList());
}

}  // namespace
