// People through the whole import: a census file written by our exporter's
// package, read back by it and imported twice by the import logic.
#include "BancoTeste.h"
#include "ClsEscola.h"
#include "SuporteImportacao.h"
#include "ClsDataSet.h"
#include "ClsEscolaCenso.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"

#include <gtest/gtest.h>

using namespace ArquivoImportacao;

namespace {

class FluxoPessoas : public TesteImportacao {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        TLGConfiguracoes::Instancia()->SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    }
};

TEST_F(FluxoPessoas, PessoasDoArquivoEntramUmaVezEOProgressoAndaUmPassoPorPessoa)
{
    TArquivo arquivo;
    auto escola = EscolaExportavel(35000017, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    arquivo.AdicionarEscola(*escola);
    // A teacher and a student new to the census: no census codes, only the
    // system's own keys tell them apart.
    arquivo.Adicionar("30").Definir(QStringList{
        "CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF2", "NOME=ANA PROFESSORA LIMA",
        "DATA NASCIMENTO=02/01/1975", "FILIACAO=0", "SEXO=2", "COR=1", "NACIONALIDADE=1", "PAIS NACIONALIDADE=76",
        "DEFICIENCIA=0", "ESCOLARIDADE=7", "ENSINO MEDIO CURSADO=1", "OUTROS CURSOS NENHUM=1"});
    arquivo.Adicionar("30").Definir(QStringList{
        "CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU1", "NOME=PEDRO HENRIQUE SOUZA",
        "DATA NASCIMENTO=01/06/2010", "FILIACAO=0", "SEXO=1", "COR=3", "NACIONALIDADE=1", "PAIS NACIONALIDADE=76",
        "DEFICIENCIA=0", "JUSTIFICATIVA FALTA DOCUMENTO=1", "PAIS RESIDENCIA=76", "LOCALIZACAO=1"});
    const QString caminho = Gravar(arquivo);
    // The school is already there, so both runs update it the same way.
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, SITUACAO) "
             "VALUES (1, '35000017', 'ESCOLA MUNICIPAL CENTRAL', 35, 3509502, 1)");

    ASSERT_TRUE(Importar(caminho));
    const QStringList primeira = Criticas();
    EXPECT_EQ(Quantidade("TABSERVIDORES"), 1) << primeira.join('\n').toStdString();
    EXPECT_EQ(Quantidade("TABALUNO"), 1) << primeira.join('\n').toStdString();
    EXPECT_EQ(Valor("SELECT NOME FROM TABALUNO").toString(), QStringLiteral("PEDRO HENRIQUE SOUZA"));
    // One step per record "30", then the run's total at the end.
    EXPECT_EQ(m_progresso.Maximo, 2);
    EXPECT_EQ(m_progresso.Passos, 2 + 2);

    ASSERT_TRUE(Importar(caminho));
    EXPECT_EQ(Quantidade("TABSERVIDORES"), 1);
    EXPECT_EQ(Quantidade("TABALUNO"), 1);
    for (const QString& critica : Criticas())
        EXPECT_TRUE(primeira.contains(critica)) << critica.toStdString();
}

}  // namespace
