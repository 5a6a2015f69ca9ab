// A school exported by our initial census and imported into an empty
// installation: the export takes it with no critic, the import with no
// critic either, and every table of what the file carries (the school and
// its census lists, the staff with their courses, the manager, the students
// with their needs and resources) reads the same in both databases.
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

#include <gtest/gtest.h>

namespace {

class IdaEVoltaEscola : public TesteImportacao {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        Censo();
        TLGExportacaoCenso::SetRelogio([] { return QDate(2019, 2, 13); });
    }
    void TearDown() override
    {
        TLGExportacaoCenso::SetRelogio({});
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
        const int codigo = EscolaCenso::EscolaComPessoas();
        EscolaCenso::InfraestruturaCompleta(codigo);
        const QString arquivo = m_pasta.filePath(QStringLiteral("ESCOLA.txt"));
        TUsoLogica<TLGExportacaoCenso> coordenador;
        auto escola = coordenador->CarregarEscola(codigo);
        Dialogos::LimparExibidos();
        coordenador->ExportarCensoInicial(*escola, CaminhoLayoutCensoInicial(), arquivo);
        return arquivo;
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
        Censo();
        Executar("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, CODIGOAREA, GRAU) "
                 "VALUES ('142P01', 'PEDAGOGIA', 1, 'LICENCIATURA')");
        Executar("INSERT INTO TABINSTITUICAOSUPERIOR (CODIGOINSTITUICAOSUPERIOR, NOME) VALUES ('570', 'UNIVERSIDADE')");
    }
};

TEST_F(IdaEVoltaEscola, EscolaExportadaVoltaIgualNumaInstalacaoVaziaSemCriticaDosDoisLados)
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
          "TABALUNONECESSIDADE ALUNO NUMERO UM", "TABALUNOSRECURSOS ALUNO NUMERO UM", "TABALUNO ALUNO NUMERO DOIS"})
        EXPECT_TRUE(comparacao.Comparados.contains(QString::fromUtf8(comparado)))
            << comparado << " in " << comparacao.Comparados.join(" | ").toStdString();
    EXPECT_EQ(BancoTeste::ValorConfirmado(destino, QStringLiteral("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S "
                                                                  "ON S.CODIGOSERVIDOR = E.CODIGOGESTOR"))
                  .toString(),
              QStringLiteral("MARIA DA SILVA"));
}

}  // namespace
