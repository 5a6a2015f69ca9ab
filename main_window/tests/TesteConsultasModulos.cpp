// The query grids every module registers from its own folder at start-up:
// their columns, views and legends, and the order settings they give the
// settings window and Configuracao.ini.
#include "SuportePrincipal.h"

#include "BancoTeste.h"
#include "ClsArquivoIni.h"
#include "ControleTeste.h"
#include "NxqRegistroConsultas.h"
#include "UntColunasAlunos.h"
#include "UntColunasHistoricos.h"
#include "UntColunasLivros.h"
#include "UntColunasMovEstoque.h"
#include "UntColunasServidores.h"
#include "UntColunasTurmas.h"
#include "UntLGConfiguracoes.h"
#include "UntUIConfiguracoes.h"

#include <QComboBox>
#include <QLabel>

#include <functional>

using namespace EnModulos;

namespace {

QStringList Itens(const QComboBox* combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}

const TDeclaracaoConsulta& Grade(Valores modulo)
{
    return RegistroConsultas::Declaracao(modulo);
}

}  // namespace

TEST_F(Inicio, CadaModuloRegistraAsColunasDaSuaGrade)
{
    const struct {
        Valores Modulo;
        int Quantidade;
        const char* PrimeiroCampo;
        const char* UltimoCampo;
        const char* PrimeiroTitulo;
    } casos[] = {
        {ModuloLogAcoes, 5, "CODIGOACAO", "HORA", "Código"},
        {ModuloEscolas, 24, "CODIGOESCOLA", "CPFDIRETOROURESPONSAVEL", "Código"},
        {ModuloCursos, 15, "CODIGOCURSO", "OBSERVACAO", "Código"},
        {ModuloAtas, 17, "CODIGOATA", "SITUACAO", "Código"},
        {ModuloAlunos, 116, "CODIGOALUNO", "DATASAIDA", "Código"},
        {ModuloServidores, 53, "CODIGOSERVIDOR", "CARGOCENSO", "Código"},
        {ModuloTurmas, 29, "CODIGOTURMA", "CONTALUNOSCENSO", "Código"},
        {ModuloHistoricos, 33, "CODIGOHISTORICO", "OBSERVACOES", "Código histórico"},
        {ModuloTransferencias, 16, "CODIGOHISTORICO", "UFESCOLA", "Código transferência"},
        {ModuloCalendarios, 11, "CODIGOCALENDARIO", "INFORMACOESADICIONAIS", "Código"},
        {ModuloLivros, 25, "CODIGOLIVRO", "OBSERVACAO", "Código"},
        {ModuloProdutos, 5, "CODIGOPRODUTO", "UNIDADEMEDIDA", "Código"},
        {ModuloMovimentacaoEstoque, 22, "CODIGOMOVESTOQUE", "OBSERVACAO", "Código"},
        {ModuloRefeicoes, 7, "CODIGOREFEICAO", "ANO", "Código"},
    };
    EXPECT_EQ(RegistroConsultas::Consultas().size(), int(std::size(casos)));
    for (const auto& caso : casos) {
        SCOPED_TRACE(EnModulos::ToStr(caso.Modulo).toStdString());
        const TListaColunas lista(Grade(caso.Modulo).Colunas);
        ASSERT_EQ(lista.Quantidade(), caso.Quantidade);
        EXPECT_EQ(lista.Colunas().front().Campo, caso.PrimeiroCampo);
        EXPECT_EQ(lista.Colunas().back().Campo, caso.UltimoCampo);
        EXPECT_EQ(lista.Colunas().front().Titulo, QString::fromUtf8(caso.PrimeiroTitulo));
        QStringList campos;
        for (const TColunaGrade& c : lista.Colunas()) {
            EXPECT_GT(c.Largura, 0) << c.Campo.toStdString();
            EXPECT_FALSE(campos.contains(c.Campo)) << "field twice: " << c.Campo.toStdString();
            campos << c.Campo;
        }
    }
    // Widths and titles as the grids always had them.
    const auto coluna = [](Valores modulo, const char* campo) {
        const TListaColunas lista(Grade(modulo).Colunas);
        const TColunaGrade* c = lista.ColunaPorCampo(QString::fromLatin1(campo));
        return c ? QStringLiteral("%1 %2").arg(c->Titulo).arg(c->Largura) : QString();
    };
    EXPECT_EQ(coluna(ModuloAlunos, "DATASAIDA"), "Data da saída 130");
    EXPECT_EQ(coluna(ModuloAlunos, "PREMATRICULADO"), "Pré-matriculado/rematriculado em turma regular 330");
    EXPECT_EQ(coluna(ModuloAlunos, "NUMEROSUS"), "Nº cartão SUS 130");
    EXPECT_EQ(coluna(ModuloServidores, "CARGOCENSO"), "Tipo de cargo no censo 600");
    EXPECT_EQ(coluna(ModuloServidores, "UFNATURALIDADE"), "UF naturalidade 110");
    EXPECT_EQ(coluna(ModuloCalendarios, "PERCENTUALAPROVACAO"), "% Aprovação 90");
    EXPECT_EQ(coluna(ModuloLivros, "DATADEVOLUCAOPREVISTA"), "Data dev. prevista 120");
    // Two "Aulas dadas" in the classes' grid: a lookup by title finds the first.
    const TListaColunas turmas(Grade(ModuloTurmas).Colunas);
    EXPECT_EQ(turmas.ColunaPorTitulo(QStringLiteral("Aulas dadas"))->Campo, "CARGAHORARIA");
    EXPECT_EQ(turmas.ColunaPorCampo(QStringLiteral("AULASDADAS"))->Titulo, "Aulas dadas");
}

TEST_F(Inicio, CadaModuloRegistraSuasVisoesELegendas)
{
    EXPECT_EQ(Grade(ModuloAlunos).NomesVisoes(),
              QStringList({"PADRÃO", "TURMAS COMPLEMENTARES", "TURMAS AEE", "PRÉ-MATRÍCULAS/REMATRÍCULAS",
                           "CENSO INICIAL", "CENSO FINAL"}));
    EXPECT_EQ(Grade(ModuloServidores).NomesVisoes(),
              QStringList({"PADRÃO", "SERVIDOR X ESCOLA", "CENSO INICIAL", "FUNCIONÁRIOS CENSO INICIAL"}));
    EXPECT_EQ(Grade(ModuloTurmas).NomesVisoes(), QStringList({"PADRÃO", "DISCIPLINA X PROFESSOR", "CENSO INICIAL"}));
    EXPECT_EQ(Grade(ModuloHistoricos).NomesVisoes(), QStringList({"PADRÃO", "SÉRIES DOS HISTÓRICOS"}));
    EXPECT_EQ(Grade(ModuloAtas).NomesVisoes(), QStringList({"PADRÃO", "PRINCIPAL E NOA", "NÃO FINALIZADAS"}));
    EXPECT_EQ(Grade(ModuloMovimentacaoEstoque).NomesVisoes(), QStringList({"PADRÃO", "ITENS MOVIMENTAÇÃO"}));
    for (Valores modulo : {ModuloEscolas, ModuloCursos, ModuloTransferencias, ModuloCalendarios, ModuloLivros,
                           ModuloProdutos, ModuloRefeicoes, ModuloLogAcoes})
        EXPECT_EQ(Grade(modulo).NomesVisoes(), QStringList({"PADRÃO"})) << EnModulos::ToStr(modulo).toStdString();

    // Which legend each view draws.
    const auto legenda = [](Valores modulo, int visao) { return Grade(modulo).Visoes[visao].Legenda.value(1).Titulo; };
    EXPECT_EQ(legenda(ModuloAlunos, 3), "Alunos matriculados");
    EXPECT_EQ(legenda(ModuloAlunos, 5), "Alunos enviados");
    EXPECT_EQ(legenda(ModuloServidores, 1), QString());
    EXPECT_EQ(legenda(ModuloServidores, 2), "Servidores enviados");
    EXPECT_EQ(legenda(ModuloTurmas, 1), "Turmas regulares");
    EXPECT_EQ(legenda(ModuloTurmas, 2), "Turmas enviadas");
    EXPECT_EQ(legenda(ModuloHistoricos, 1), QString());
    EXPECT_EQ(legenda(ModuloMovimentacaoEstoque, 1), "Entradas");
    const TCampoLinha enviadoFinal = [](const QString& campo) {
        return campo == QLatin1String("ENVIADOCENSOFINAL") ? QVariant(QStringLiteral("SIM")) : QVariant();
    };
    EXPECT_EQ(Grade(ModuloAlunos).Visoes[5].EntradaLinha(enviadoFinal), 1);
    EXPECT_EQ(Grade(ModuloAlunos).Visoes[4].EntradaLinha(enviadoFinal), 2) << "the initial census reads its own field";
}

TEST(LegendasDosModulos, TitulosECoresDeCadaEntrada)
{
    struct TCaso {
        QList<TEntradaLegenda> Entradas;
        int Entrada;
        const char* Esperado;
        Cores::TCor CorEsperada;
    };
    const TCaso casos[] = {
        {EnLegendaAlunos::Entradas(), 0, "Todos os alunos", 0},
        {EnLegendaAlunos::Entradas(), 1, "Alunos matriculados", 5854282},
        {EnLegendaAlunos::Entradas(), 7, "Alunos retidos", 998600},
        {EnLegendaAlunos::Entradas(), 11, "Alunos recebidos", 16759413},
        {EnLegendaAlunos::Entradas(), 12, "Todos os alunos", 0},
        {EnLegendaAlunosCenso::Entradas(), 2, "Alunos não enviados", 5724146},
        {EnLegendaServidores::Entradas(), 1, "Servidores vinculados", Cores::Rgb(74, 84, 89)},
        {EnLegendaServidoresCenso::Entradas(), 1, "Servidores enviados", Cores::Rgb(70, 191, 129)},
        {EnLegendaTurmas::Entradas(), 2, "Turmas complementares", Cores::Rgb(0xE3, 0x84, 0x2B)},
        {EnLegendaTurmas::Entradas(), 3, "Turmas AEE", Cores::Rgb(0x3C, 0x63, 0xA6)},
        {EnLegendaTurmas::Entradas(), -1, "Todas as turmas", 0},
        {EnLegendaTurmasCenso::Entradas(), 2, "Turmas não enviadas", Cores::Rgb(0xF2, 0x57, 0x57)},
        {EnLegendaHistoricos::Entradas(), 2, "Alunos não matriculados", 0xC0C0C0},
        {EnLegendaLivros::Entradas(), 2, "Livros emprestados", Cores::Rgb(60, 99, 166)},
        {EnLegendaLivros::Entradas(), 4, "Livros inativos", Cores::Rgb(192, 192, 192)},
        {EnLegendaMerenda::Entradas(), 0, "Todas as movimentações", 0},
        {EnLegendaMerenda::Entradas(), 2, "Saídas", 0x5757F2},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Esperado);
        EXPECT_EQ(Legendas::Titulo(c.Entradas, c.Entrada), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Legendas::Cor(c.Entradas, c.Entrada), c.CorEsperada);
    }
    EXPECT_EQ(EnLegendaAlunos::Entradas().size(), 12);
    EXPECT_EQ(EnLegendaAlunos::Resultado(3), "TRANSFERIDO");
    EXPECT_EQ(EnLegendaAlunos::Resultado(10), "DESISTENTE");
    EXPECT_EQ(EnLegendaAlunos::Resultado(11), QString());
}

TEST(LegendasDosModulos, TesteDeLinhaDeCadaLegenda)
{
    using TLinha = QMap<QString, QVariant>;
    const auto campo = [](const TLinha& l) { return [l](const QString& c) { return l.value(c); }; };
    const auto aluno = [&](const char* matriculado, const char* resultado, const char* recebido = "NÃO") {
        return EnLegendaAlunos::EntradaLinha(
            campo({{"MATRICULADO", QString::fromUtf8(matriculado)}, {"RESULTADOFINAL", QString::fromUtf8(resultado)},
                   {"RECEBIDOTRANSFERENCIA", QString::fromUtf8(recebido)}}));
    };
    EXPECT_EQ(aluno("NÃO", "APROVADO"), 2);
    EXPECT_EQ(aluno("SIM", "CURSANDO"), 1);
    EXPECT_EQ(aluno("SIM", "CURSANDO", "SIM"), 11);
    EXPECT_EQ(aluno("SIM", "RETIDO"), 7);
    EXPECT_EQ(aluno("SIM", "OUTRO"), 0);
    EXPECT_EQ(EnLegendaAlunosCenso::EntradaLinha(campo({{"ENVIADOCENSOFINAL", "SIM"}}), "ENVIADOCENSOFINAL"), 1);
    EXPECT_EQ(EnLegendaAlunosCenso::EntradaLinha(campo({{"ENVIADOCENSOFINAL", "SIM"}}), "ENVIADOCENSOINICIAL"), 2);
    EXPECT_EQ(EnLegendaServidores::EntradaLinha(campo({{"VINCULADO", QStringLiteral("NÃO")}})), 2);
    EXPECT_EQ(EnLegendaServidores::EntradaLinha(campo({{"VINCULADO", "?"}})), 0);
    EXPECT_EQ(EnLegendaServidoresCenso::EntradaLinha(campo({{"ENVIADOCENSOINICIAL", "SIM"}})), 1);
    EXPECT_EQ(EnLegendaTurmas::EntradaLinha(campo({{"TIPOTURMA", " atividade complementar "}})), 2);
    EXPECT_EQ(EnLegendaTurmas::EntradaLinha(campo({{"TIPOTURMA", "Aee"}})), 3);
    EXPECT_EQ(EnLegendaTurmasCenso::EntradaLinha(campo({})), 2);
    EXPECT_EQ(EnLegendaHistoricos::EntradaLinha(campo({{"MATRICULADO", "SIM"}})), 1);
    const QDate hoje(2024, 5, 10);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"INATIVO", "SIM"}, {"EMPRESTADO", "SIM"}}), hoje), 4);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"EMPRESTADO", QStringLiteral("NÃO")}}), hoje), 1);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(campo({{"EMPRESTADO", "SIM"}, {"DATADEVOLUCAOPREVISTA", hoje}}), hoje), 2);
    EXPECT_EQ(EnLegendaLivros::EntradaLinha(
                  campo({{"EMPRESTADO", "SIM"}, {"DATADEVOLUCAOPREVISTA", hoje.addDays(-1)}}), hoje), 3);
    EXPECT_EQ(EnLegendaMerenda::EntradaLinha(campo({{"TIPO", QStringLiteral("SAÍDA")}})), 2);
}

TEST_F(Inicio, OrdemDasGradesNasConfiguracoesENoArquivo)
{
    // The keys Configuracao.ini has always had, with their defaults.
    const struct {
        const char* Chave;
        const char* Campo;
        const char* Ordem;
    } chaves[] = {
        {"Calendarios", "Ano letivo", "Decrescente"}, {"Cursos", "Código", "Crescente"},
        {"Escolas", "Código", "Crescente"},           {"Servidores", "Código", "Crescente"},
        {"Turmas", "Código", "Crescente"},            {"Alunos", "Código", "Crescente"},
        {"Historicos", "Código histórico", "Crescente"}, {"Transferencias", "Código transferência", "Crescente"},
        {"Atas", "Código", "Crescente"},              {"Livros", "Código", "Crescente"},
        {"Produtos", "Código", "Crescente"},          {"Estoque", "Código", "Crescente"},
        {"Refeicoes", "Código", "Crescente"},
    };
    QStringList esperadas;
    for (const auto& c : chaves)
        esperadas << QString::fromLatin1(c.Chave);
    ASSERT_EQ(TLGConfiguracoes::ChavesModulos(), esperadas);

    TLGConfiguracoes& configuracoes = *TLGConfiguracoes::Instancia();
    configuracoes.GravarArquivoIni();
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    const QString secao = QStringLiteral("MODULOS");
    EXPECT_EQ(ini.Chaves(secao).size(), 3 * int(std::size(chaves)));
    for (const auto& c : chaves) {
        const QString m = QString::fromLatin1(c.Chave);
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Campo") + m), QString::fromUtf8(c.Campo));
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Ordem") + m), QString::fromUtf8(c.Ordem));
        EXPECT_EQ(ini.LerTexto(secao, QStringLiteral("Visao") + m), QStringLiteral("PADRÃO"));
    }

    // The settings window's page: one row per grid, with the module's name
    // and the fields its grid offers.
    TUIConfiguracoes janela(configuracoes, {});
    const struct {
        const char* Chave;
        const char* Rotulo;
        QStringList Campos;
    } linhas[] = {
        {"Calendarios", "Calendários escolares", {"Código", "Ano letivo"}},
        {"Cursos", "Cursos", {"Código", "Nome"}},
        {"Escolas", "Escolas", {"Código", "Nome", "Bairro", "CNPJ", "Localização"}},
        {"Servidores", "Servidores", {"Código", "Nome", "Data nascimento"}},
        {"Turmas", "Turmas", {"Código", "Turma", "Escola", "Curso", "Série", "Turno"}},
        {"Alunos", "Alunos", {"Código", "Nome", "Data de nascimento"}},
        {"Historicos", "Históricos", {"Código histórico", "Código aluno", "Aluno", "Escola", "Curso"}},
        {"Transferencias",
         "Transferências",
         {"Código transferência", "Código aluno", "Ano letivo", "Data da transferência", "Aluno", "Escola", "Curso"}},
        {"Atas", "Atas de resultados finais", {"Código", "Ano letivo"}},
        {"Livros", "Livros e empréstimos", {"Código", "Identificação", "Título"}},
        {"Produtos", "Produtos", {"Código", "Nome"}},
        {"Estoque", "Movimentação do estoque", {"Código"}},
        {"Refeicoes", "Refeições", {"Código"}},
    };
    for (const auto& l : linhas) {
        const QString m = QString::fromLatin1(l.Chave);
        SCOPED_TRACE(l.Chave);
        auto* rotulo = Controle<QLabel>(&janela, QStringLiteral("LblModulo") + m);
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(l.Rotulo));
        EXPECT_EQ(rotulo->buddy(), Controle<QComboBox>(&janela, QStringLiteral("CbxCampo") + m));
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxCampo") + m)), l.Campos);
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxOrdem") + m)),
                  QStringList({"Crescente", "Decrescente"}));
        EXPECT_EQ(Itens(Controle<QComboBox>(&janela, QStringLiteral("CbxVisao") + m)),
                  RegistroConsultas::PorChave(m)->NomesVisoes());
    }
}

// The key that tells a view's rows apart (its own, else its grid's, else the
// first column) is a column of the view: the grid's packets pass over the
// rows held by it, and the refresh finds the current row again by it.
TEST_F(Inicio, AChaveDeCadaVisaoEUmCampoDaVisao)
{
    BancoTeste::Conectar(NovoBanco());
    for (const TDeclaracaoConsulta* grade : RegistroConsultas::Consultas()) {
        for (const TVisaoConsulta& visao : grade->Visoes) {
            const QString chave = !visao.CampoChave.isEmpty() ? visao.CampoChave
                                  : !grade->CampoChave.isEmpty() ? grade->CampoChave
                                                                 : grade->Colunas.first().Campo;
            SCOPED_TRACE((visao.Consulta + QStringLiteral(" / ") + chave).toStdString());
            EXPECT_NO_THROW(
                Executar(QStringLiteral("SELECT COUNT(*) FROM (%1) V WHERE V.%2 IS NULL").arg(visao.Consulta, chave)));
        }
    }
}
