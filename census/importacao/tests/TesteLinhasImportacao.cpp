// What becomes of every line of a chosen school: imported, or left out with
// a critic that names the line and says why, so that the lines read are the
// lines imported and the lines criticised together; two people given one
// CPF kept apart; a missing reference date said once, before any line; and
// the critics report counting the lines.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCritica.h"
#include "ClsDataSet.h"
#include "ClsEscola.h"
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "SuporteImportacao.h"
#include "UntCaminhos.h"
#include "UntExcecoesCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImportacaoCenso.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace ArquivoImportacao;

namespace {

constexpr int kInep = 35000017;
const QString kInepTexto = QStringLiteral("35000017");

const QStringList kProfessora = {"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF2",
                                 "NOME=ANA PROFESSORA LIMA", "DATA NASCIMENTO=02/01/1975", "FILIACAO=0", "SEXO=2",
                                 "COR=1", "NACIONALIDADE=1", "PAIS NACIONALIDADE=76", "DEFICIENCIA=0",
                                 "ESCOLARIDADE=7", "ENSINO MEDIO CURSADO=1", "OUTROS CURSOS NENHUM=1"};
const QStringList kAluno = {"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU1", "NOME=PEDRO HENRIQUE SOUZA",
                            "DATA NASCIMENTO=01/06/2010", "FILIACAO=0", "SEXO=1", "COR=3", "NACIONALIDADE=1",
                            "PAIS NACIONALIDADE=76", "DEFICIENCIA=0", "JUSTIFICATIVA FALTA DOCUMENTO=1",
                            "PAIS RESIDENCIA=76", "LOCALIZACAO=1"};

class LinhasImportacao : public TesteImportacao {
protected:
    void SetUp() override
    {
        TesteImportacao::SetUp();
        TLGConfiguracoes::Instancia()->SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    }

    // A school new to this database, as our export writes it: lines 1 and 2
    // its records 00 and 10, 3 its class (new to the census), 4 a teacher,
    // 5 a student, 6 the teacher as manager, 7 her class link and 8 the
    // student's, none with a census code.
    static TArquivo Escola()
    {
        TArquivo arquivo;
        auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        arquivo.AdicionarEscola(*escola);
        arquivo.Adicionar("20").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO TURMA ENTIDADE=10",
                                                    "NOME=1 ANO A", "TIPO MEDIACAO=1",
                                                    "ATENDIMENTO ESCOLARIZACAO=1"});
        arquivo.Adicionar("30").Definir(kProfessora);
        arquivo.Adicionar("30").Definir(kAluno);
        arquivo.Adicionar("40").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF2",
                                                    "CARGO=1", "ACESSO CARGO=4", "SITUACAO FUNCIONAL=1"});
        arquivo.Adicionar("50").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF2",
                                                    "CODIGO TURMA ENTIDADE=10", "FUNCAO PROFESSOR=1"});
        arquivo.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU1",
                                                    "CODIGO TURMA ENTIDADE=10"});
        return arquivo;
    }

    TImportacaoCenso::TContagemLinhas Contagem() const
    {
        QList<const TRegistro*> registros;
        for (const TEscolaCenso* escola : m_importacao->Escolas())
            registros << m_dataSet->GetRegistro00PorEscola(escola);
        return m_importacao->ContarLinhas(registros);
    }

    // "line: description" of the school's critics of type Erro that name a line.
    QStringList CriticasPorLinha() const
    {
        QStringList textos;
        const TListaCriticas* criticas = m_importacao->Criticas();
        for (int i = 0; i < criticas->GetCount(); ++i) {
            const TCritica* c = criticas->GetItens(i);
            if (c->Tipo() == EnTipoCritica::Erro && c->CodigoEscolaInep() == kInepTexto && !c->NumeroLinha().isEmpty())
                textos << c->NumeroLinha() + QStringLiteral(": ") + c->Descricao();
        }
        return textos;
    }

    // Every line of the file up to "99".
    static int LinhasDoArquivo(const QString& caminho)
    {
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        return int(arquivo.readAll().count("\r\n")) - 1;
    }
};

TEST_F(LinhasImportacao, CadaLinhaImportadaOuCriticadaComALinhaEOMotivo)
{
    struct TCaso {
        const char* Nome;
        std::function<void(TArquivo&)> Ajuste;
        // "line: start of a critic of that line" for each line left out.
        QStringList Criticas;
    } casos[] = {
        {"tudo importado", [](TArquivo&) {}, {}},
        {"aluno recusado leva o seu vínculo",
         [](TArquivo& a) { a.Linha("30", 1).Definir("DATA NASCIMENTO", "01/06/2019"); },
         {U8("5: Valor do campo é inválido. A data de nascimento do aluno deve ser menor que 29/05/2019"),
          U8("5: Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.\nA data de "
             "nascimento 01/06/2019 foi recusada pela regra da data de nascimento do aluno"),
          U8("8: A linha não foi importada: a pessoa deste vínculo, da linha 5 (registro 30), não foi importada")}},
        {"pessoa sem vínculo que diga quem é",
         [](TArquivo& a) {
             a.Adicionar("30").Definir(kAluno).Definir(
                 QStringList{"CODIGO PESSOA ENTIDADE=", "CODIGO INEP=123456789012", "NOME=MARIA SEM VINCULO"});
         },
         {U8("9: A linha não foi importada: a pessoa tem o código INEP 123456789012, e nenhuma linha de vínculo da "
             "escola (registros 40, 50 ou 60) a traz")}},
        {"vínculo sem a linha da pessoa",
         [](TArquivo& a) {
             a.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU7",
                                                   "CODIGO TURMA ENTIDADE=10"});
         },
         {U8("9: A linha não foi importada: o arquivo não traz a linha do registro 30 da pessoa deste vínculo "
             "(ALU7).")}},
        {"vínculo de uma pessoa cuja linha o leitor recusou",
         [](TArquivo& a) {
             a.AdicionarTexto("30|35000017|ALU5|X");
             a.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU5",
                                                   "CODIGO TURMA ENTIDADE=10"});
         },
         {U8("9: A linha possui 4 campos, mas o layout do registro 30 prevê"),
          U8("10: A linha não foi importada: a linha 9, do registro 30 da pessoa deste vínculo (ALU5), foi recusada "
             "na leitura do arquivo")}},
        {"turma com código INEP numa escola nova",
         [](TArquivo& a) { a.Linha("20").Definir("CODIGO TURMA INEP", "12345678"); },
         {U8("3: Não existe no sistema ata da turma regular com o código informado.\nA escola foi incluída por esta "
             "importação e ainda não tem atas de resultados finais: o código INEP 12345678 (linha 3) da turma não "
             "foi gravado")}},
        {"escola que não está em atividade",
         [](TArquivo& a) { a.Linha("00").Definir("SITUACAO", "2"); },
         {U8("2: A linha não foi importada: a escola não está em atividade"),
          U8("4: A linha não foi importada: a escola não está em atividade"),
          U8("5: A linha não foi importada: a escola não está em atividade"),
          U8("6: A linha não foi importada: a escola não está em atividade"),
          U8("7: A linha não foi importada: a escola não está em atividade"),
          U8("8: A linha não foi importada: a escola não está em atividade")}},
        // The school's infrastructure is not made up: no "none" item is
        // linked for a line the reader refused, and one critic on that line
        // says why.
        {"registro 10 recusado na leitura", [](TArquivo& a) { a.SubstituirPorTexto("10", 0, "10|35000017|1"); },
         {U8("2: Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.\nA linha 2, do "
             "registro 10 da escola, foi recusada na leitura do arquivo (A linha possui 3 campos")}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABESCOLA_PROFESSOR");
        Executar("DELETE FROM TABESCOLA");
        Executar("DELETE FROM TABSERVIDORES");
        Executar("DELETE FROM TABALUNO");
        TArquivo arquivo = Escola();
        caso.Ajuste(arquivo);
        const QString caminho = Gravar(arquivo);
        Dialogos::EnfileirarResposta(QMessageBox::No);
        ASSERT_TRUE(Importar(caminho));
        Dialogos::LimparRespostas();

        // The lines read are the file's, each with one fate.
        const TImportacaoCenso::TContagemLinhas contagem = Contagem();
        EXPECT_EQ(contagem.Lidas, LinhasDoArquivo(caminho));
        EXPECT_EQ(contagem.Lidas, contagem.Importadas + contagem.NaoImportadas);
        EXPECT_EQ(contagem.NaoImportadas, QSet<QString>([&] {
                                              QSet<QString> linhas;
                                              for (const QString& c : caso.Criticas)
                                                  linhas << c.section(QLatin1Char(':'), 0, 0);
                                              return linhas;
                                          }())
                                              .size());
        // Each line left out has its critic, naming the line and its cause.
        const QStringList criticas = CriticasPorLinha();
        for (const QString& esperada : caso.Criticas)
            EXPECT_TRUE(std::any_of(criticas.begin(), criticas.end(),
                                    [&](const QString& c) { return c.startsWith(esperada); }))
                << esperada.toStdString() << "\n in \n" << criticas.join("\n").toStdString();
        for (const TEscolaCenso* escola : m_importacao->Escolas()) {
            const TRegistro* registro00 = m_dataSet->GetRegistro00PorEscola(escola);
            for (int i = 0; i < registro00->ContRegistros(); ++i) {
                const TRegistro* linha = registro00->GetRegistro(i);
                const QString numero = linha->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
                if (m_importacao->NaoImportada(linha))
                    EXPECT_TRUE(std::any_of(criticas.begin(), criticas.end(), [&](const QString& c) {
                        return c.startsWith(numero + QLatin1Char(':'));
                    })) << "line " << numero.toStdString() << " left out with no critic";
            }
        }
    }
    // The last case left no infrastructure of its own making.
    EXPECT_EQ(Itens(kInep, "TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO"), QStringList());
    EXPECT_EQ(Itens(kInep, "TABESCOLALOCAL", "CODIGOLOCAL"), QStringList());
}

// The manager line names its person by the file's own key: a teacher new to
// the census, imported from the line before, is the school's manager.
TEST_F(LinhasImportacao, GestorNovoNoCensoEhAchadoPelaChaveDoArquivo)
{
    ASSERT_TRUE(Importar(Gravar(Escola())));
    EXPECT_EQ(Criticas(kInepTexto).filter(QStringLiteral("gestor"), Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(Valor("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = E.CODIGOGESTOR")
                  .toString(),
              QStringLiteral("ANA PROFESSORA LIMA"));
    EXPECT_EQ(Valor("SELECT C.CARGO FROM TABESCOLA_PROFESSOR V JOIN TABCARGOS C ON C.CODIGOCARGO = V.CODIGOCARGO")
                  .toString(),
              QStringLiteral("DIRETOR"));
}

// Two lines with one CPF and another name or birth date are two people: the
// first is imported, the second refused with a critic that names both lines
// and the CPF; the same person on two schools' lines is one person.
TEST_F(LinhasImportacao, DuasPessoasComUmCPFNaoViramUma)
{
    const QString cpf = QStringLiteral("11144477735");
    struct TCaso {
        const char* Nome;
        QStringList Primeira;
        QStringList Segunda;
        const char* Tabela;
        QStringList Nomes;  // who the database holds afterwards
        QString Critica;    // of the second line; empty: none
    } casos[] = {
        {"servidores de nomes e nascimentos diferentes", kProfessora,
         QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF3" << "NOME=BRUNO OUTRO NOME"
                                  << "DATA NASCIMENTO=05/05/1980",
         "TABSERVIDORES", {"ANA PROFESSORA LIMA"},
         U8("CPF|Valor do campo inválido.\nO CPF 111.444.777-35, desta linha (BRUNO OUTRO NOME, nascido(a) em "
            "05/05/1980), já foi informado na linha 9 para ANA PROFESSORA LIMA, nascido(a) em 02/01/1975. Duas "
            "pessoas não podem ter o mesmo CPF: esta linha não foi importada, para que uma não seja gravada sobre a "
            "outra.")},
        {"alunos de nascimentos diferentes", kAluno,
         QStringList(kAluno) << "CODIGO PESSOA ENTIDADE=ALU3" << "DATA NASCIMENTO=07/07/2011", "TABALUNO",
         {"PEDRO HENRIQUE SOUZA"},
         U8("CPF|Valor do campo inválido.\nO CPF 111.444.777-35, desta linha (PEDRO HENRIQUE SOUZA, nascido(a) em "
            "07/07/2011), já foi informado na linha 9 para PEDRO HENRIQUE SOUZA, nascido(a) em 01/06/2010. Duas "
            "pessoas não podem ter o mesmo CPF: esta linha não foi importada, para que uma não seja gravada sobre a "
            "outra.")},
        {"a mesma pessoa outra vez", kProfessora, QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF3",
         "TABSERVIDORES", {"ANA PROFESSORA LIMA"}, QString()},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABESCOLA_PROFESSOR");
        Executar("DELETE FROM TABESCOLA");
        Executar("DELETE FROM TABSERVIDORES");
        Executar("DELETE FROM TABALUNO");
        TArquivo arquivo = Escola();
        const bool servidor = QString::fromLatin1(caso.Tabela) == QLatin1String("TABSERVIDORES");
        // Lines 9 and 10, each person with the link that says what he is.
        arquivo.Adicionar("30").Definir(caso.Primeira).Definir("CPF", cpf);
        arquivo.Adicionar("30").Definir(caso.Segunda).Definir("CPF", cpf);
        for (const QStringList& linha : {caso.Primeira, caso.Segunda}) {
            const QString chave = TLinha("30", {}).Definir(linha).Valor("CODIGO PESSOA ENTIDADE");
            if (servidor)
                arquivo.Adicionar("50").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO TURMA ENTIDADE=10",
                                                            "FUNCAO PROFESSOR=1", "CODIGO PESSOA ENTIDADE=" + chave});
            else
                arquivo.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO TURMA ENTIDADE=10",
                                                            "CODIGO PESSOA ENTIDADE=" + chave});
        }
        Dialogos::EnfileirarResposta(QMessageBox::No);
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();
        EXPECT_EQ(ListaValores(QStringLiteral("SELECT NOME FROM %1 WHERE CPF = '111.444.777-35'")
                                   .arg(QLatin1String(caso.Tabela))),
                  caso.Nomes);
        EXPECT_EQ(Criticas(kInepTexto).filter(QStringLiteral("CPF|")),
                  caso.Critica.isEmpty() ? QStringList() : QStringList{caso.Critica});
        const TImportacaoCenso::TContagemLinhas contagem = Contagem();
        EXPECT_EQ(contagem.Lidas, contagem.Importadas + contagem.NaoImportadas);
    }
}

// Without the initial census's reference date no student's birth date can
// be checked: the import says so once, naming the setting, and writes
// nothing; a file without students goes in all the same.
TEST_F(LinhasImportacao, SemDataDeReferenciaAImportacaoDizUmaVezAntesDeQualquerLinha)
{
    TLGConfiguracoes::Instancia()->SetDataReferenciaCensoInicial(QDate());
    QString recusa;
    try {
        Importar(Gravar(Escola()));
    } catch (const TExceptionErroImportacao& erro) {
        recusa = erro.Mensagem();
    }
    EXPECT_EQ(recusa, U8("A data de referência do censo escolar inicial não está preenchida nas configurações do "
                         "sistema (página \"Censo escolar\", campo \"Data de referência\" dos dados do censo escolar "
                         "inicial). Sem ela a data de nascimento dos alunos não pode ser conferida e nenhum aluno é "
                         "importado: preencha-a e importe o arquivo novamente."));
    EXPECT_EQ(m_importacao->Criticas()->GetCount(), m_importacao->CriticasDaLeitura()) << "no line was processed";
    EXPECT_EQ(Quantidade("TABESCOLA"), 0);

    TArquivo semAlunos;
    auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    semAlunos.AdicionarEscola(*escola);
    ASSERT_TRUE(Importar(Gravar(semAlunos)));
    EXPECT_EQ(Quantidade("TABESCOLA"), 1);
}

// The critics report opens with the count of the chosen schools' lines, and
// a critic's reason stays on a line of its own.
TEST_F(LinhasImportacao, RelatorioContaAsLinhasEMostraOMotivoNaSuaLinha)
{
    TArquivo arquivo = Escola();
    arquivo.Linha("30", 1).Definir("DATA NASCIMENTO", "01/06/2019");
    const QString layouts = CaminhoCenso();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    // The page goes into the test's program folder, which needs the layout.
    CopiarLayouts(layouts, documentos.Caminho(QString()));
    const QString caminho = Gravar(arquivo);
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    ASSERT_TRUE(Importar(caminho));
    ASSERT_EQ(abertos.size(), 1);
    QFile pagina(documentos.Caminho("temp/ExportFile.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains(U8("Linhas lidas das escolas selecionadas: 8. Linhas importadas: 6. Linhas não "
                                 "importadas: 2 (cada uma com a sua crítica abaixo).")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(U8("Dados inválidos ou não encontrados.<br>A data de nascimento 01/06/2019 foi "
                                 "recusada")))
        << html.toStdString();
}

}  // namespace
