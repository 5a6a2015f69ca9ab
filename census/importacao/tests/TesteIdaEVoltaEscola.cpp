// A school exported by our initial census and imported into an empty
// installation: the export takes it with no critic, the import with no
// critic either, and every table of what the file carries (the school and
// its census lists, the staff with their courses, the manager, the students
// with their needs, resources and AEE services) reads the same in both
// databases. The school's classes of the three kinds are numbered apart, or
// alike as a new installation numbers them: either way each class is one
// class in the file, and each enrolment names its own.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsRegistroLogicas.h"
#include "ComparacaoCenso.h"
#include "DialogosTeste.h"
#include "SuporteAcesso.h"
#include "SuporteEscolaCenso.h"
#include "SuporteImportacao.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntLGImportacaoCenso.h"
#include "UntRelogio.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct TNumeracao {
    const char* Nome;
    EscolaCenso::TCodigosTurmas Turmas;
};

void PrintTo(const TNumeracao& numeracao, std::ostream* saida)
{
    *saida << numeracao.Nome;
}

class IdaEVoltaEscola : public TesteImportacao, public ::testing::WithParamInterface<TNumeracao> {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        Censo();
        Relogio::Fixar([] { return QDate(2019, 2, 13); });
    }
    void TearDown() override
    {
        Relogio::Fixar({});
        TLGExportacaoCensoInicial::Liberar();
        TLGExportacaoCenso::Liberar();
        TesteImportacao::TearDown();
    }

    // The census years, as the settings window writes them.
    static void Censo()
    {
        TLGConfiguracoes& config = TLGConfiguracoes::Criar();
        config.SetAnoBaseCensoInicial(2019);
        config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    }

    // The school of the export tests, its infrastructure stored, exported
    // through the coordinator as the export window does.
    QString Exportar()
    {
        const int codigo = EscolaCenso::EscolaComPessoas(GetParam().Turmas);
        EscolaCenso::InfraestruturaCompleta(codigo);
        const QString arquivo = m_pasta.filePath(QStringLiteral("ESCOLA.txt"));
        TUsoLogica<TLGExportacaoCenso> coordenador;
        auto escola = coordenador->CarregarEscola(codigo);
        Dialogos::LimparExibidos();
        coordenador->ExportarCensoInicial(*escola, CaminhoLayoutCensoInicial(), arquivo);
        return arquivo;
    }

    // The file's class lines each with a code of its own, and student 1's
    // enrolment lines naming, in file order, his regular, AEE and two
    // complementary classes.
    static void ConferirCodigosDasTurmas(const QString& arquivo)
    {
        QFile arquivoCenso(arquivo);
        ASSERT_TRUE(arquivoCenso.open(QIODevice::ReadOnly));
        QHash<QString, QString> tipoPorCodigo;  // the class's code → its kind
        QStringList codigos;
        QStringList turmasDoAluno;
        for (const QByteArray& texto : arquivoCenso.readAll().split('\n')) {
            const QStringList valores = QString::fromLatin1(texto.trimmed()).split(QLatin1Char('|'));
            if (valores.first() != QLatin1String("20") && valores.first() != QLatin1String("60"))
                continue;
            const ArquivoImportacao::TLinha linha(valores.first(), valores);
            if (linha.Codigo() == QLatin1String("20")) {
                const QString codigo = linha.Valor(QStringLiteral("CODIGO TURMA ENTIDADE"));
                codigos << codigo;
                for (const char* tipo : {"ESCOLARIZACAO", "AEE", "ATIVIDADE COMPLEMENTAR"})
                    if (linha.Valor(QStringLiteral("ATENDIMENTO ") + QLatin1String(tipo)) == QLatin1String("1"))
                        tipoPorCodigo.insert(codigo, QLatin1String(tipo));
            } else if (linha.Codigo() == QLatin1String("60")
                       && linha.Valor(QStringLiteral("CODIGO PESSOA ENTIDADE")) == QLatin1String("ALU1")) {
                turmasDoAluno << tipoPorCodigo.value(linha.Valor(QStringLiteral("CODIGO TURMA ENTIDADE")));
            }
        }
        EXPECT_EQ(codigos.size(), 4);
        EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()).size(), codigos.size())
            << "class codes: " << codigos.join(' ').toStdString();
        EXPECT_EQ(turmasDoAluno,
                  (QStringList{"ESCOLARIZACAO", "AEE", "ATIVIDADE COMPLEMENTAR", "ATIVIDADE COMPLEMENTAR"}));
    }

    // A database of its own made from the schema, its administrator logged
    // in, its settings and catalogues as a new installation has them.
    void NovaInstalacao(const QString& banco)
    {
        TLGExportacaoCensoInicial::Liberar();
        TLGExportacaoCenso::Liberar();
        TLGImportacaoCenso::Liberar();
        RegistroLogicas::Limpar();
        TLGConfiguracoes::Liberar();
        TLGControleAcesso::Destruir();
        BancoTeste::Desconectar();
        BancoTeste::Conectar(banco);
        ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
        Dialogos::LimparExibidos();
        PrepararBanco();
        Censo();  // the teachers' institution, 570, is the census's, as every new database holds it
    }
};

TEST_P(IdaEVoltaEscola, EscolaExportadaVoltaIgualNumaInstalacaoVaziaSemCriticaDosDoisLados)
{
    const QString arquivo = Exportar();
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo})
        << "the export takes the school with no critic";

    const QString destino = BancoTeste::NovoArquivo();
    NovaInstalacao(destino);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Importar(arquivo));
    EXPECT_EQ(Criticas(), QStringList()) << "the import takes what the export wrote, whole";
    EXPECT_EQ(Mensagens(), QStringList{U8("A importação dos dados do censo escolar foi realizada com sucesso.")});

    const ComparacaoCenso::TResultado comparacao = ComparacaoCenso::Comparar(arquivo, m_arquivo, destino);
    EXPECT_EQ(comparacao.Diferencas, QStringList());
    // The manager, new to the census, is the school's manager there too;
    // and each table was looked at.
    for (const char* comparado :
         {"TABESCOLA 35000001", "TABESCOLAEQUIPAMENTO 35000001", "TABESCOLASCONSELHOS 35000001",
          "TABESCOLASMATERIAISCULTURAIS 35000001", "TABESCOLASREDESLOCAIS 35000001", "GESTOR 35000001",
          "TABSERVIDORES MARIA DA SILVA", "TABPROFESSORCURSOSUPERIOR JOANA SOUZA", "TABALUNO ALUNO NUMERO UM",
          "TABALUNONECESSIDADE ALUNO NUMERO UM", "TABALUNOSRECURSOS ALUNO NUMERO UM",
          "TABALUNOSTIPOSAEE ALUNO NUMERO UM", "TABALUNO ALUNO NUMERO DOIS"})
        EXPECT_TRUE(comparacao.Comparados.contains(QString::fromUtf8(comparado)))
            << comparado << " in " << comparacao.Comparados.join(" | ").toStdString();
    EXPECT_EQ(BancoTeste::ValorConfirmado(destino, QStringLiteral("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S "
                                                                  "ON S.CODIGOSERVIDOR = E.CODIGOGESTOR"))
                  .toString(),
              QStringLiteral("MARIA DA SILVA"));
    ConferirCodigosDasTurmas(arquivo);
}

// The same file imported back into the database it came from: every line
// finds its own row, and nothing is said of any of them.
TEST_P(IdaEVoltaEscola, EscolaExportadaVoltaAoMesmoBancoSemCritica)
{
    const QString arquivo = Exportar();
    ASSERT_EQ(Mensagens(), QStringList{U8("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + arquivo});
    const int pessoas = Quantidade("TABSERVIDORES") + Quantidade("TABALUNO");
    Dialogos::LimparExibidos();
    ASSERT_TRUE(Importar(arquivo));
    EXPECT_EQ(Criticas(), QStringList()) << "every line is its own stored row";
    EXPECT_EQ(Mensagens(), QStringList{U8("A importação dos dados do censo escolar foi realizada com sucesso.")});
    EXPECT_EQ(Quantidade("TABESCOLA"), 1);
    EXPECT_EQ(Quantidade("TABSERVIDORES") + Quantidade("TABALUNO"), pessoas);
}

INSTANTIATE_TEST_SUITE_P(
    Numeracoes, IdaEVoltaEscola,
    ::testing::Values(TNumeracao{"Distintas", {10, 20, {30, 31}}},
                      // As a new installation numbers them: the first class of each kind is 1.
                      TNumeracao{"ComoNumaInstalacaoNova", {1, 1, {1, 2}}}),
    [](const ::testing::TestParamInfo<TNumeracao>& info) { return std::string(info.param.Nome); });

}  // namespace
