// Column lists, legends, the filter tables and the names the visibility
// strings are kept under: no database.
#include "EnumLegendas.h"
#include "NxqExcecoes.h"
#include "NxqFiltro.h"
#include "NxqListaColunas.h"
#include "NxqUtilsGrade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct TCasoLista {
    const char* Nome;
    std::function<std::unique_ptr<TListaColunas>()> Criar;
    std::function<QStringList()> Lista;
    std::function<QString(int)> Campo;
    std::function<int(int)> Largura;
    int Quantidade;
    const char* PrimeiroCampo;
    const char* UltimoCampo;
};

#define VELKOR_CASO(Modulo, n, primeiro, ultimo)                                                           \
    TCasoLista{#Modulo, [] { return std::make_unique<TListaColunas##Modulo>(); }, &EnListaColunas##Modulo::Lista, \
               &EnListaColunas##Modulo::Campo, &EnListaColunas##Modulo::Largura, n, primeiro, ultimo}

const TCasoLista kListas[] = {
    VELKOR_CASO(Acoes, 5, "CODIGOACAO", "HORA"),
    VELKOR_CASO(Escolas, 24, "CODIGOESCOLA", "CPFDIRETOROURESPONSAVEL"),
    VELKOR_CASO(Cursos, 15, "CODIGOCURSO", "OBSERVACAO"),
    VELKOR_CASO(Atas, 17, "CODIGOATA", "SITUACAO"),
    VELKOR_CASO(Alunos, 116, "CODIGOALUNO", "DATASAIDA"),
    VELKOR_CASO(Servidores, 53, "CODIGOSERVIDOR", "CARGOCENSO"),
    VELKOR_CASO(Turmas, 29, "CODIGOTURMA", "CONTALUNOSCENSO"),
    VELKOR_CASO(Historicos, 33, "CODIGOHISTORICO", "OBSERVACOES"),
    VELKOR_CASO(Transferencias, 16, "CODIGOHISTORICO", "UFESCOLA"),
    VELKOR_CASO(Calendarios, 11, "CODIGOCALENDARIO", "INFORMACOESADICIONAIS"),
    VELKOR_CASO(Livros, 25, "CODIGOLIVRO", "OBSERVACAO"),
    VELKOR_CASO(Produtos, 5, "CODIGOPRODUTO", "UNIDADEMEDIDA"),
    VELKOR_CASO(MovEstoque, 22, "CODIGOMOVESTOQUE", "OBSERVACAO"),
    VELKOR_CASO(Refeicoes, 7, "CODIGOREFEICAO", "ANO"),
};

}

TEST(ListaColunas, CadaModuloPreencheSeusModelosDaTabela)
{
    for (const TCasoLista& caso : kListas) {
        SCOPED_TRACE(caso.Nome);
        const auto lista = caso.Criar();
        ASSERT_EQ(lista->Quantidade(), caso.Quantidade);
        EXPECT_EQ(lista->Colunas().front().Campo, caso.PrimeiroCampo);
        EXPECT_EQ(lista->Colunas().back().Campo, caso.UltimoCampo);
        EXPECT_EQ(lista->Colunas().front().Titulo, caso.Nome == QStringLiteral("Historicos")
                                                       ? QStringLiteral("Código histórico")
                                                   : caso.Nome == QStringLiteral("Transferencias")
                                                       ? QStringLiteral("Código transferência")
                                                       : QStringLiteral("Código"));
        const QStringList titulos = caso.Lista();
        ASSERT_EQ(titulos.size(), caso.Quantidade);
        for (int i = 0; i < caso.Quantidade; ++i) {
            const TColunaGrade& c = lista->Colunas()[size_t(i)];
            EXPECT_EQ(c.Titulo, titulos[i]);
            EXPECT_EQ(c.Campo, caso.Campo(i));
            EXPECT_EQ(c.Largura, caso.Largura(i));
            EXPECT_GT(c.Largura, 0) << c.Campo.toStdString();
            EXPECT_TRUE(c.Visivel);
        }
        // Lookups: by field exactly, by title with the first column as fallback.
        EXPECT_EQ(lista->ColunaPorCampo(caso.UltimoCampo), &lista->Colunas().back());
        EXPECT_EQ(lista->ColunaPorCampo(QStringLiteral("codigo")), nullptr);
        EXPECT_EQ(lista->ColunaPorTitulo(QStringLiteral("Nenhuma coluna")), &lista->Colunas().front());
        EXPECT_EQ(caso.Campo(caso.Quantidade), QString());
    }
}

TEST(ListaColunas, ValoresComNomeDoCampoLargurasETitulosRepetidos)
{
    // The value's identifier is its field.
    EXPECT_EQ(EnListaColunasTurmas::Campo(EnListaColunasTurmas::AULASDADAS), "AULASDADAS");
    EXPECT_EQ(EnListaColunasTurmas::AULASDADAS, 17);
    EXPECT_EQ(EnListaColunasAlunos::Campo(EnListaColunasAlunos::DATASAIDA), "DATASAIDA");
    // Widths given by groups in the tables.
    EXPECT_EQ(EnListaColunasAlunos::Largura(EnListaColunasAlunos::DATASAIDA), 130);
    EXPECT_EQ(EnListaColunasAlunos::Largura(EnListaColunasAlunos::PREMATRICULADO), 330);
    EXPECT_EQ(EnListaColunasServidores::Largura(EnListaColunasServidores::CARGOCENSO), 600);
    EXPECT_EQ(EnListaColunasServidores::Largura(EnListaColunasServidores::UFNATURALIDADE), 110);
    EXPECT_EQ(EnListaColunasAlunos::ToStr(EnListaColunasAlunos::NUMEROSUS), "Nº cartão SUS");
    EXPECT_EQ(EnListaColunasCalendarios::ToStr(7), "% Aprovação");

    // Two "Aulas dadas": each template keeps its own field; a lookup by
    // title finds the first.
    TListaColunasTurmas turmas;
    EXPECT_EQ(turmas.ColunaPorTitulo(QStringLiteral("Aulas dadas"))->Campo, "CARGAHORARIA");
    EXPECT_EQ(turmas.ColunaPorCampo(QStringLiteral("AULASDADAS"))->Titulo, "Aulas dadas");
    EXPECT_EQ(EnListaColunasTurmas::StrToValor(QStringLiteral("Aulas dadas")), 10);
    EXPECT_EQ(EnListaColunasTurmas::StrToValor(QStringLiteral("aulas dadas")), -1);
}

TEST(ListaColunas, OrdemVemDoModeloDaColuna)
{
    TListaColunasAcoes acoes;
    EXPECT_EQ(MontarOrdem(acoes, QStringLiteral("Usuário"), QStringLiteral("Crescente")).Texto(), "NOMEUSUARIO ASC");
    EXPECT_EQ(MontarOrdem(acoes, QStringLiteral("Data"), QStringLiteral("Decrescente")).Texto(), "DATA DESC");
    // A configured title that names no column orders by the first column.
    EXPECT_EQ(MontarOrdem(acoes, QStringLiteral("NOME; DROP TABLE X"), QStringLiteral("crescente")).Texto(),
              "CODIGOACAO DESC");
}

TEST(ColunasVisiveis, SecaoComMaiusculasSoDeAaZ)
{
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Alunos"), QStringLiteral("PADRÃO")), "ALUNOS PADRÃO");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Turmas"), QStringLiteral("DISCIPLINA X PROFESSOR")),
              "TURMAS DISCIPLINA X PROFESSOR");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Históricos"), QStringLiteral("PADRÃO")), "HISTóRICOS PADRÃO");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("Calendários escolares"), QStringLiteral("PADRÃO")),
              "CALENDáRIOS ESCOLARES PADRÃO");
    EXPECT_EQ(ColunasVisiveis::Secao(QStringLiteral("ACOES"), QString()), "ACOES");
}

TEST(Legendas, TitulosECoresDeCadaEntrada)
{
    struct TCaso {
        std::function<QString(int)> Titulo;
        std::function<Cores::TCor(int)> Cor;
        int Entrada;
        const char* Esperado;
        Cores::TCor CorEsperada;
    };
    const TCaso casos[] = {
        {&EnLegendaAlunos::ToStr, &EnLegendaAlunos::Cor, 0, "Todos os alunos", 0},
        {&EnLegendaAlunos::ToStr, &EnLegendaAlunos::Cor, 1, "Alunos matriculados", 5854282},
        {&EnLegendaAlunos::ToStr, &EnLegendaAlunos::Cor, 7, "Alunos retidos", 998600},
        {&EnLegendaAlunos::ToStr, &EnLegendaAlunos::Cor, 11, "Alunos recebidos", 16759413},
        {&EnLegendaAlunos::ToStr, &EnLegendaAlunos::Cor, 12, "Todos os alunos", 0},
        {&EnLegendaAlunosCenso::ToStr, &EnLegendaAlunosCenso::Cor, 2, "Alunos não enviados", 5724146},
        {&EnLegendaServidores::ToStr, &EnLegendaServidores::Cor, 1, "Servidores vinculados", Cores::Rgb(74, 84, 89)},
        {&EnLegendaServidoresCenso::ToStr, &EnLegendaServidoresCenso::Cor, 1, "Servidores enviados",
         Cores::Rgb(70, 191, 129)},
        {&EnLegendaTurmas::ToStr, &EnLegendaTurmas::Cor, 2, "Turmas complementares", Cores::Rgb(0xE3, 0x84, 0x2B)},
        {&EnLegendaTurmas::ToStr, &EnLegendaTurmas::Cor, 3, "Turmas AEE", Cores::Rgb(0x3C, 0x63, 0xA6)},
        {&EnLegendaTurmas::ToStr, &EnLegendaTurmas::Cor, -1, "Todas as turmas", 0},
        {&EnLegendaTurmasCenso::ToStr, &EnLegendaTurmasCenso::Cor, 2, "Turmas não enviadas", Cores::Rgb(0xF2, 0x57, 0x57)},
        {&EnLegendaHistoricos::ToStr, &EnLegendaHistoricos::Cor, 2, "Alunos não matriculados", 0xC0C0C0},
        {&EnLegendaLivros::ToStr, &EnLegendaLivros::Cor, 2, "Livros emprestados", Cores::Rgb(60, 99, 166)},
        {&EnLegendaLivros::ToStr, &EnLegendaLivros::Cor, 4, "Livros inativos", Cores::Rgb(192, 192, 192)},
        {&EnLegendaMerenda::ToStr, &EnLegendaMerenda::Cor, 0, "Todas as movimentações", 0},
        {&EnLegendaMerenda::ToStr, &EnLegendaMerenda::Cor, 2, "Saídas", 0x5757F2},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Esperado);
        EXPECT_EQ(c.Titulo(c.Entrada), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(c.Cor(c.Entrada), c.CorEsperada);
    }
    EXPECT_EQ(EnLegendaAlunos::Entradas().size(), 12);
    EXPECT_EQ(EnLegendaAlunos::Resultado(3), "TRANSFERIDO");
    EXPECT_EQ(EnLegendaAlunos::Resultado(10), "DESISTENTE");
    EXPECT_EQ(EnLegendaAlunos::Resultado(11), QString());
}

TEST(Legendas, TesteDeLinhaDeCadaLegenda)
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

TEST(Filtro, TabelasDeOperadoresEMensagens)
{
    EXPECT_EQ(Filtros::OperadorToStr(8), "termina com");
    EXPECT_EQ(Filtros::StrToOperador(QStringLiteral("não está entre")), 3);
    EXPECT_EQ(Filtros::OperadorSQL(5), "NOT STARTING WITH");
    EXPECT_EQ(Filtros::OperadorLogicoToStr(2), QString());
    EXPECT_EQ(Filtros::StrToOperadorLogico(QStringLiteral("ou")), 1);
    const auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const FiltroInvalidoException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(mensagem([] { Filtros::OperadorToStr(16); }), "Operador relacional inválido.");
    EXPECT_EQ(mensagem([] { Filtros::StrToOperador(QStringLiteral("parece")); }), "Operador relacional inválido!");
    EXPECT_EQ(mensagem([] { Filtros::OperadorSQL(-1); }), "Operador Relacional inválido.");
    EXPECT_EQ(mensagem([] { Filtros::OperadorLogicoToStr(3); }), "Operador lógico inválido.");
    EXPECT_EQ(mensagem([] { Filtros::StrToOperadorLogico(QStringLiteral("E")); }), "Operador lógico inválido.");

    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kTexto).first(), "contém");
    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kTexto).size(), 10);
    EXPECT_EQ(Filtros::OperadoresTipo(Filtros::kData),
              QStringList({"é igual a", "é diferente de", "é maior do que", "é maior ou igual a", "é menor do que",
                           "é menor ou igual a", "está entre", "não está entre", "é nulo", "não é nulo"}));
}

TEST(Filtro, DescricaoECopia)
{
    TFiltro f;
    f.SetNomeColuna(QStringLiteral("Nascimento"));
    f.SetTipoDados(Filtros::kData);
    f.SetOperador(Filtros::Entre);
    f.SetLimiteInferior(QStringLiteral("01/01/2010"));
    f.SetLimiteSuperior(QStringLiteral("31/12/2010"));
    f.SetOperadorLogico(Filtros::Nenhum);
    EXPECT_EQ(f.MontaDescricao(), " Nascimento está entre 01/01/2010 e 31/12/2010");
    f.SetOperadorLogico(Filtros::Ou);
    f.SetTipoDados(Filtros::kTexto);
    f.SetOperador(Filtros::Nulo);
    EXPECT_EQ(f.MontaDescricao(), "ou Nascimento é nulo ");
    f.SetAtivo(true);
    f.SetFixo(true);
    f.SetCampoBD(QStringLiteral("NASCIMENTO"));
    f.SetValor(QStringLiteral("v"));
    TFiltro copia;
    copia.Copia(f);
    EXPECT_EQ(copia.MontaDescricao(), f.MontaDescricao());
    EXPECT_TRUE(copia.Ativo());
    EXPECT_TRUE(copia.Fixo());
    EXPECT_EQ(copia.CampoBD(), "NASCIMENTO");
    EXPECT_EQ(copia.LimiteSuperior(), "31/12/2010");
}
