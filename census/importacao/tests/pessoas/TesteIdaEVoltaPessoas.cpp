// A staff member and a student as our census export writes their records
// "30", imported into a database that has neither, read back and exported
// again: every column the import takes must come back as it went.
#include "BancoTeste.h"
#include "ClsAluno.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "SuporteImportacaoPessoas.h"
#include "SuportePessoasCenso.h"
#include "UntLGAlunos.h"
#include "UntLGServidores.h"
#include "UntRegistro30.h"

#include <gtest/gtest.h>

using namespace ImportacaoPessoas;

namespace {


// The items of a catalogue as the database has them, `vinculados` linked.
void ItensDoCatalogo(TListaItens& lista, const TListaItens& catalogo, const QList<int>& vinculados)
{
    lista.Limpar();
    for (const TItem* origem : catalogo) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(origem->Codigo());
        item->SetNome(origem->Nome());
        const bool sim = vinculados.contains(origem->Codigo());
        item->SetVinculadoServidor(sim);
        item->SetVinculadoAluno(sim);
        item->SetMarcado(sim);
        lista.Adiciona(std::move(item));
    }
}

// "NAME=text" of every field, in order.
QStringList Colunas(const TRegistro& registro)
{
    QStringList colunas;
    for (int i = 0; i < registro.ContCampos(); ++i)
        colunas << registro.NomeCampo(i) + QLatin1Char('=') + registro.TextoCampo(i);
    return colunas;
}

class TesteIdaEVoltaPessoas : public TesteImportacaoPessoas {};

TEST_F(TesteIdaEVoltaPessoas, RegistrosDePessoasVoltamIguaisDepoisDeImportados)
{
    NovaEscola(kEscolaInep);
    Executar("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, CODIGOAREA, AREA, GRAU) "
             "VALUES ('0113P01', 'PEDAGOGIA', 1, 'EDUCACAO', 'LICENCIATURA')");
    // The teacher's institution, 570, is the census's, as every new database
    // holds it.
    CensoPessoas::TConsultasPessoas consultas;
    TListaCriticas criticas;
    auto servidor = CensoPessoas::ServidorCompleto();
    auto aluno = CensoPessoas::AlunoCompleto();
    // With their census items, from the catalogues the database holds: a
    // physical disability, a blind student with a reader at the assessments.
    TDependencia<TLGServidores> servidores;
    TDependencia<TLGAlunos> alunos;
    const auto servidorNovo = servidores.Criar()->RecuperarServidor(0);
    const auto alunoNovo = alunos.Criar()->RecuperarAluno(0);
    servidor->SetPossuiDeficiencia(true);
    ItensDoCatalogo(*servidor->Deficiencias(), *servidorNovo->Deficiencias(), {6});
    aluno->SetPossuiDeficiencia(true);
    ItensDoCatalogo(*aluno->Necessidades(), *alunoNovo->Necessidades(), {1});
    ItensDoCatalogo(*aluno->Recursos(), *alunoNovo->Recursos(), {1});
    const qint64 codigoServidor = servidor->Codigo();
    const qint64 codigoAluno = aluno->CodigoAluno();
    auto ida30Servidor = std::make_unique<TRegistro30Professor>();
    ida30Servidor->Preencher(kEscolaInep, *servidor, consultas, criticas, false);
    auto ida30Aluno = std::make_unique<TRegistro30Aluno>();
    ida30Aluno->Preencher(kEscolaInep, *aluno, consultas, criticas, nullptr);
    ASSERT_EQ(criticas.GetCount(), 0);
    const QStringList idaServidor = Colunas(*ida30Servidor);
    const QStringList idaAluno = Colunas(*ida30Aluno);

    // The staff member is new to the census (no census code): only his
    // own key tells him from the student. The student's regular class is
    // new to the census too.
    std::vector<std::unique_ptr<TRegistro>> linhas;
    linhas.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", QStringLiteral("10")}, {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    linhas.push_back(std::move(ida30Servidor));
    linhas.push_back(std::move(ida30Aluno));
    linhas.push_back(Registro("50", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF41")},
                                     {"CODIGO TURMA ENTIDADE", QStringLiteral("10")}}));
    linhas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU7")}, {"CODIGO INEP", 123456789012LL},
                                     {"CODIGO TURMA ENTIDADE", QStringLiteral("10")}}));
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 1);
    EXPECT_TRUE(Criticas().isEmpty() || Criticas() == QStringList({"Todos|Nenhum dado importado pois o registro é nulo."}))
        << Criticas().join('\n').toStdString();

    auto volta = servidores.Criar()->RecuperarServidorPorCPF(QStringLiteral("123.456.789-09"));
    ASSERT_GT(volta->Codigo(), 0);
    // What is not the person's own: the key the export writes and the
    // class link that makes it send the address.
    volta->SetCodigo(codigoServidor);
    auto vinculo = std::make_unique<TVinculoProfessorTurma>();
    vinculo->SetCodigoProfessor(codigoServidor);
    vinculo->SetCodigoTurma(10);
    volta->VinculosTurmas()->Adiciona(std::move(vinculo));
    for (TCursoSuperior* curso : *volta->CursosSuperiores())
        curso->SetCodigoServidor(codigoServidor);
    auto voltaAluno = alunos.Criar()->RecuperarAlunoPorInep(123456789012LL);
    ASSERT_GT(voltaAluno->CodigoAluno(), 0);
    voltaAluno->SetCodigoAluno(codigoAluno);

    TListaCriticas criticasVolta;
    TRegistro30Professor volta30Servidor;
    volta30Servidor.Preencher(kEscolaInep, *volta, consultas, criticasVolta, false);
    TRegistro30Aluno volta30Aluno;
    volta30Aluno.Preencher(kEscolaInep, *voltaAluno, consultas, criticasVolta, nullptr);
    EXPECT_EQ(criticasVolta.GetCount(), 0);
    EXPECT_EQ(Colunas(volta30Servidor), idaServidor);
    EXPECT_EQ(Colunas(volta30Aluno), idaAluno);
}

}  // namespace
