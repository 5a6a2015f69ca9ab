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
#include "UntLGPersistirImportacaoTurmaRegular.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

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

// The question on a run that only replaced names, as the box shows it (its
// line breaks, "\r", as "\n").
QString PerguntaNomesTrocados(int quantidade)
{
    return TLGImportacaoCenso::PerguntaNomesTrocados(quantidade).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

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
    static TArquivo Escola(int anoLetivo = 2019)
    {
        TArquivo arquivo;
        auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        arquivo.AdicionarEscola(*escola, anoLetivo);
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

    // This database before the file: the schools holding the file's census
    // code (name, municipality, 0 for none), the first with the minutes of 2019 of the
    // classes given (the first holding the student PEDRO HENRIQUE SOUZA,
    // code 5). The minutes' keys, in the classes' order.
    static QList<int> Guardadas(const QList<QPair<QString, int>>& escolas, const QList<int>& turmas = {10})
    {
        for (const char* tabela : {"TABALUNOATA", "TABATA", "TABCALENDARIOS", "TABESCOLA_PROFESSOR", "TABESCOLA",
                                   "TABSERVIDORES", "TABALUNO"})
            Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        int codigo = 0;
        for (const auto& [nome, municipio] : escolas)
            Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, "
                     "SITUACAO) VALUES (:C, '35000017', :N, 35, :M, 1)",
                     {{"C", ++codigo}, {"N", nome}, {"M", municipio > 0 ? QVariant(municipio) : QVariant()}});
        Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
                 "VALUES (1, '2019', 'CALENDARIO 2019', '2019-02-04', '2019-12-13')");
        Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO) VALUES (5, 'PEDRO HENRIQUE SOUZA', "
                 "'2010-06-01')");
        QList<int> atas;
        for (const int turma : turmas)
            atas << Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO) "
                             "VALUES (1, 1, :T) RETURNING CODIGOATA",
                             {{"T", turma}})
                        .toInt();
        if (!atas.isEmpty())
            Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (:A, 5, 'APROVADO')",
                     {{"A", atas.first()}});
        return atas;
    }
    // "class=census code" of every stored minutes, and the student's
    // enrolment code in his row.
    static QStringList CodigosNasAtas()
    {
        return ListaValores("SELECT CODIGOTURMACENSO || '=' || COALESCE(CODIGOTURMAINEP, '') FROM TABATA "
                            "ORDER BY CODIGOATA")
               << ListaValores("SELECT 'matricula=' || COALESCE(CODIGOMATRICULAINEP, '') FROM TABALUNOATA");
    }
    // The file of Escola() whose class and enrolment carry the census's
    // codes, as the census office returns it: every line complete (its
    // school year the one its record 00 starts).
    static TArquivo EscolaComCodigos(int anoLetivo = 2019)
    {
        TArquivo arquivo = Escola(anoLetivo);
        arquivo.Linha("20").Definir(QStringList{"CODIGO TURMA INEP=12345678", "ATENDIMENTO ATIVIDADE COMPLEMENTAR=0",
                                                "ATENDIMENTO AEE=0"});
        arquivo.Linha("60").Definir(QStringList{"CODIGO TURMA INEP=12345678", "CODIGO MATRICULA=987654321"});
        return arquivo;
    }
    // Appends a complete regular class line of the school.
    static void AdicionarTurma(TArquivo& arquivo, const QString& chave, const QString& codigoInep)
    {
        arquivo.Adicionar("20").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO TURMA ENTIDADE=" + chave,
                                                    "CODIGO TURMA INEP=" + codigoInep, "NOME=TURMA " + chave,
                                                    "TIPO MEDIACAO=1", "ATENDIMENTO ESCOLARIZACAO=1",
                                                    "ATENDIMENTO ATIVIDADE COMPLEMENTAR=0", "ATENDIMENTO AEE=0"});
    }
    // Imports the file answering No to the question; the boxes shown.
    QStringList ImportarRespondendoNao(const TArquivo& arquivo)
    {
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(QMessageBox::No);
        EXPECT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();
        return Mensagens();
    }
    // Each line of the chosen schools has one fate, and each left out has
    // a critic naming it.
    void CadaLinhaComDestino()
    {
        const TImportacaoCenso::TContagem contagem = Contagem().Total;
        EXPECT_EQ(contagem.Lidas, contagem.Gravadas + contagem.Atualizadas + contagem.CodigosGravados
                                      + contagem.SemDestino + contagem.NaoImportadas);
        EXPECT_EQ(contagem.NaoExaminadas, 0);
        const QStringList criticas = CriticasPorLinha();
        for (const TEscolaCenso* escola : m_importacao->Escolas()) {
            const TRegistro* registro00 = m_dataSet->GetRegistro00PorEscola(escola);
            for (int i = -1; i < registro00->ContRegistros(); ++i) {
                const TRegistro* linha = i < 0 ? registro00 : registro00->GetRegistro(i);
                const QString numero = linha->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
                if (m_importacao->NaoImportada(linha))
                    EXPECT_FALSE(criticas.filter(QRegularExpression("^" + numero + ": ")).isEmpty())
                        << "line " << numero.toStdString() << " left out with no critic";
            }
        }
    }

    // "line: description" of the import's own critics (not the reader's)
    // of the school, of both types, in order.
    QStringList CriticasDaImportacaoPorLinha() const
    {
        QStringList textos;
        const TListaCriticas* criticas = m_importacao->Criticas();
        for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i) {
            const TCritica* c = criticas->GetItens(i);
            if (c->CodigoEscolaInep() == kInepTexto)
                textos << c->NumeroLinha() + QStringLiteral(": ") + c->Descricao();
        }
        return textos;
    }
    // The numbers of the school's lines left out.
    QStringList LinhasNaoImportadas() const
    {
        QStringList numeros;
        const TRegistro* registro00 = m_dataSet->GetRegistro00PorEscola(m_importacao->Escolas().first());
        for (int i = -1; registro00 && i < registro00->ContRegistros(); ++i) {
            const TRegistro* linha = i < 0 ? registro00 : registro00->GetRegistro(i);
            if (m_importacao->NaoImportada(linha))
                numeros << linha->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
        }
        return numeros;
    }
    // One line, one critic: each line left out has exactly one critic of
    // the import, and every critic of the import names its line and its
    // module (the reader's critics of values come on top, each its own).
    void UmaCriticaPorLinhaNaoImportada()
    {
        QHash<QString, int> porLinha;
        const TListaCriticas* criticas = m_importacao->Criticas();
        for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i) {
            const TCritica* c = criticas->GetItens(i);
            EXPECT_FALSE(c->NumeroLinha().isEmpty()) << c->Descricao().toStdString();
            EXPECT_FALSE(c->Modulo().isEmpty()) << c->Descricao().toStdString();
            if (c->Tipo() == EnTipoCritica::Erro)
                ++porLinha[c->NumeroLinha()];
        }
        const QStringList naoImportadas = LinhasNaoImportadas();
        for (const QString& linha : naoImportadas)
            EXPECT_EQ(porLinha.value(linha), 1) << "line " << linha.toStdString() << "\n"
                                                << CriticasDaImportacaoPorLinha().join('\n').toStdString();
        EXPECT_EQ(Contagem().Total.NaoImportadas, naoImportadas.size());
    }
    // What this database holds of schools, people and census codes.
    static QStringList Estado()
    {
        return ListaValores("SELECT CODIGOESCOLA || '|' || COALESCE(CODIGOESCOLAINEP, '') || '|' || NOME || '|' || "
                            "COALESCE(CODIGOMUNICIPIO, 0) || '|' || COALESCE(CODIGOGESTOR, 0) FROM TABESCOLA "
                            "ORDER BY CODIGOESCOLA")
               << ListaValores("SELECT NOME FROM TABSERVIDORES ORDER BY CODIGOSERVIDOR")
               << ListaValores("SELECT NOME || '|' || COALESCE(CODIGOALUNOINEP, '') FROM TABALUNO ORDER BY CODIGOALUNO")
               << CodigosNasAtas()
               << ListaValores("SELECT (SELECT COUNT(*) FROM TABESCOLA_PROFESSOR) || '|' || "
                               "(SELECT COUNT(*) FROM TABESCOLAABASTECIMENTO) || '|' || "
                               "(SELECT COUNT(*) FROM TABESCOLAEQUIPAMENTO) FROM RDB$DATABASE");
    }
    // The critics report the last import opened (in the test's program
    // folder, which needs the layouts: CopiarLayouts).
    static QString Relatorio(const TDocumentosTeste& documentos)
    {
        QFile pagina(documentos.Caminho("temp/ExportFile.htm"));
        EXPECT_TRUE(pagina.open(QIODevice::ReadOnly));
        return QString::fromLatin1(pagina.readAll());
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
        const TImportacaoCenso::TContagem contagem = Contagem().Total;
        EXPECT_EQ(contagem.Lidas, LinhasDoArquivo(caminho));
        EXPECT_EQ(contagem.Lidas, contagem.Gravadas + contagem.Atualizadas + contagem.CodigosGravados
                                      + contagem.SemDestino + contagem.NaoImportadas);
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
        {"servidores de nomes e nascimentos diferentes", QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF5",
         QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF3" << "NOME=BRUNO OUTRO NOME"
                                  << "DATA NASCIMENTO=05/05/1980",
         "TABSERVIDORES", {"ANA PROFESSORA LIMA"},
         U8("CPF|Valor do campo inválido.\nO CPF 111.444.777-35, desta linha (BRUNO OUTRO NOME, nascido(a) em "
            "05/05/1980), já foi informado na linha 9 para ANA PROFESSORA LIMA, nascido(a) em 02/01/1975. Duas "
            "pessoas não podem ter o mesmo CPF: esta linha não foi importada, para que uma não seja gravada sobre a "
            "outra.")},
        {"alunos de nascimentos diferentes", QStringList(kAluno) << "CODIGO PESSOA ENTIDADE=ALU5",
         QStringList(kAluno) << "CODIGO PESSOA ENTIDADE=ALU3" << "DATA NASCIMENTO=07/07/2011", "TABALUNO",
         {"PEDRO HENRIQUE SOUZA"},
         U8("CPF|Valor do campo inválido.\nO CPF 111.444.777-35, desta linha (PEDRO HENRIQUE SOUZA, nascido(a) em "
            "07/07/2011), já foi informado na linha 9 para PEDRO HENRIQUE SOUZA, nascido(a) em 01/06/2010. Duas "
            "pessoas não podem ter o mesmo CPF: esta linha não foi importada, para que uma não seja gravada sobre a "
            "outra.")},
        // The last line would win, silently.
        {"a mesma pessoa outra vez na escola", QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF5",
         QStringList(kProfessora) << "CODIGO PESSOA ENTIDADE=PROF3", "TABSERVIDORES", {"ANA PROFESSORA LIMA"},
         U8("Todos|A linha não foi importada: ela repete a pessoa da linha 9 (ANA PROFESSORA LIMA, nascido(a) em "
            "02/01/1975), com o mesmo CPF 111.444.777-35. Uma pessoa é importada de uma só linha da escola, para "
            "que uma linha não seja gravada sobre a outra.")},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABESCOLA_PROFESSOR");
        Executar("DELETE FROM TABESCOLA");
        Executar("DELETE FROM TABSERVIDORES");
        Executar("DELETE FROM TABALUNO");
        TArquivo arquivo = Escola();
        // The school's own teacher and student are other people: a stored
        // person is one line's of a school.
        arquivo.Linha("30", 0).Definir("NOME", QStringLiteral("CARLA OUTRA PROFESSORA"));
        arquivo.Linha("30", 1).Definir("NOME", QStringLiteral("OUTRO ALUNO DA ESCOLA"));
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
        EXPECT_EQ(Criticas(kInepTexto).filter(QStringLiteral("CPF")),
                  caso.Critica.isEmpty() ? QStringList() : QStringList{caso.Critica});
        const TImportacaoCenso::TContagem contagem = Contagem().Total;
        EXPECT_EQ(contagem.Lidas, contagem.Gravadas + contagem.Atualizadas + contagem.CodigosGravados
                                      + contagem.SemDestino + contagem.NaoImportadas);
    }

    // The same person on another school's lines is one person, with a link
    // to each school.
    Executar("DELETE FROM TABESCOLA_PROFESSOR");
    Executar("DELETE FROM TABESCOLA");
    Executar("DELETE FROM TABSERVIDORES");
    Executar("DELETE FROM TABALUNO");
    TArquivo duasEscolas = Escola();
    duasEscolas.Linha("30").Definir("CPF", cpf);
    auto outra = EscolaExportavel(35000025, QStringLiteral("ESCOLA MUNICIPAL DO BAIRRO"));
    duasEscolas.AdicionarEscola(*outra);
    duasEscolas.Adicionar("20").Definir(QStringList{"CODIGO ESCOLA INEP=35000025", "CODIGO TURMA ENTIDADE=11",
                                                    "NOME=2 ANO A", "TIPO MEDIACAO=1", "ATENDIMENTO ESCOLARIZACAO=1"});
    duasEscolas.Adicionar("30").Definir(kProfessora).Definir(
        QStringList{"CODIGO ESCOLA INEP=35000025", "CPF=" + cpf});
    duasEscolas.Adicionar("50").Definir(QStringList{"CODIGO ESCOLA INEP=35000025", "CODIGO PESSOA ENTIDADE=PROF2",
                                                    "CODIGO TURMA ENTIDADE=11", "FUNCAO PROFESSOR=1"});
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(duasEscolas)));
    Dialogos::LimparRespostas();
    EXPECT_EQ(Criticas().filter(QStringLiteral("CPF")), QStringList());
    EXPECT_EQ(ListaValores("SELECT NOME FROM TABSERVIDORES"), QStringList{"ANA PROFESSORA LIMA"});
    EXPECT_EQ(Contagem().PorRegistro.value("30").Atualizadas, 1);
}

// One census code or one CPF, two people. A second line of the school that
// gives the key of an earlier line is refused, naming the first line: when
// its name or birth date differs it is another person, when both are the
// same it is the same person twice. A stored person who holds the key is
// the file's person with a corrected name or birth date, and is updated;
// with both different he is another person, kept as he is, and the line is
// refused with a critic naming him and the key. A manager's line goes with
// its person's line.
TEST_F(LinhasImportacao, UmaChaveDuasPessoasNuncaUmaGravadaSobreAOutra)
{
    enum EnDesfecho { Atualizada, Recusada };
    const QString inep = QStringLiteral("123456789012");
    const QString cpf = QStringLiteral("11144477735");
    for (const bool servidor : {true, false}) {
        for (const QString& chave : {QStringLiteral("CODIGO INEP"), QStringLiteral("CPF")}) {
            for (const bool noArquivo : {true, false}) {
                for (const int diferencas : {0, 1, 2, 3}) {
                    const bool outroNome = diferencas & 1;
                    const bool outroNascimento = diferencas & 2;
                    const EnDesfecho esperado = noArquivo || (outroNome && outroNascimento) ? Recusada : Atualizada;
                    SCOPED_TRACE(QStringLiteral("%1, %2 %3, nome %4, nascimento %5")
                                     .arg(servidor ? "servidor" : "aluno", chave,
                                          noArquivo ? "de outra linha" : "de uma pessoa gravada",
                                          outroNome ? "diferente" : "igual", outroNascimento ? "diferente" : "igual")
                                     .toStdString());
                    Executar("DELETE FROM TABESCOLA_PROFESSOR");
                    Executar("DELETE FROM TABESCOLA");
                    Executar("DELETE FROM TABSERVIDORES");
                    Executar("DELETE FROM TABALUNO");
                    const QString valor = chave == QLatin1String("CPF") ? cpf : inep;
                    const QString tabela = servidor ? "TABSERVIDORES" : "TABALUNO";
                    const QString colunaChave = chave == QLatin1String("CPF")
                                                    ? QStringLiteral("CPF")
                                                    : servidor ? QStringLiteral("CODIGOPROFESSORINEP")
                                                               : QStringLiteral("CODIGOALUNOINEP");
                    const QString valorGravado =
                        chave == QLatin1String("CPF") ? QStringLiteral("111.444.777-35") : inep;
                    // The file's person: the teacher of line 4 (the manager
                    // of line 6) or the student of line 5.
                    const QString nome = servidor ? QStringLiteral("ANA PROFESSORA LIMA")
                                                  : QStringLiteral("PEDRO HENRIQUE SOUZA");
                    const QDate nascimento = servidor ? QDate(1975, 1, 2) : QDate(2010, 6, 1);
                    const QString linhaPessoa = servidor ? QStringLiteral("4") : QStringLiteral("5");
                    const QString outro = outroNome ? QStringLiteral("BRUNO OUTRO NOME") : nome;
                    const QDate outroDia = outroNascimento ? nascimento.addYears(-1) : nascimento;

                    TArquivo arquivo = Escola();
                    arquivo.Linha("30", servidor ? 0 : 1).Definir(chave, valor);
                    if (chave == QLatin1String("CODIGO INEP"))
                        for (const char* vinculo : servidor ? QList<const char*>{"40", "50"} : QList<const char*>{"60"})
                            arquivo.Linha(vinculo).Definir(chave, valor);
                    QString linhaRecusada = linhaPessoa;
                    if (noArquivo) {
                        // Lines 9 and 10: the other line and its link.
                        const QString propria = servidor ? QStringLiteral("PROF3") : QStringLiteral("ALU3");
                        arquivo.Adicionar("30")
                            .Definir(servidor ? kProfessora : kAluno)
                            .Definir(QStringList{"CODIGO PESSOA ENTIDADE=" + propria, "NOME=" + outro,
                                                 "DATA NASCIMENTO=" + outroDia.toString("dd/MM/yyyy")})
                            .Definir(chave, valor);
                        TLinha& vinculo = arquivo.Adicionar(servidor ? "50" : "60").Definir(
                            QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=" + propria,
                                        "CODIGO TURMA ENTIDADE=10"});
                        if (servidor)
                            vinculo.Definir("FUNCAO PROFESSOR", "1");
                        if (chave == QLatin1String("CODIGO INEP"))
                            vinculo.Definir(chave, valor);
                        linhaRecusada = QStringLiteral("9");
                    } else {
                        Executar(QStringLiteral("INSERT INTO %1 (%2, NOME, DATANASCIMENTO, %3) VALUES (7, :N, :D, :K)")
                                     .arg(tabela, servidor ? "CODIGOSERVIDOR" : "CODIGOALUNO", colunaChave),
                                 {{"N", outroNome ? QStringLiteral("PEDRO ALVES") : nome},
                                  {"D", outroDia}, {"K", valorGravado}});
                    }
                    Dialogos::EnfileirarResposta(QMessageBox::No);
                    ASSERT_TRUE(Importar(Gravar(arquivo)));
                    Dialogos::LimparRespostas();

                    // One person holds the key: the first line's, the stored
                    // one updated by the line, or the stored one as he was.
                    const QString comChave =
                        QStringLiteral("SELECT NOME || ' ' || DATANASCIMENTO FROM %1 WHERE %2 = :K").arg(tabela, colunaChave);
                    const QString quem = esperado == Recusada && !noArquivo
                                             ? QStringLiteral("PEDRO ALVES %1").arg(outroDia.toString(Qt::ISODate))
                                             : QStringLiteral("%1 %2").arg(nome, nascimento.toString(Qt::ISODate));
                    EXPECT_EQ(ListaValores(comChave, {{"K", valorGravado}}), QStringList{quem});
                    // The refused line's critic names the line the key is
                    // shared with or the stored person, and the key.
                    QStringList daLinha;
                    const TListaCriticas* criticas = m_importacao->Criticas();
                    for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i)
                        if (criticas->GetItens(i)->NumeroLinha() == linhaRecusada)
                            daLinha << criticas->GetItens(i)->Descricao();
                    if (esperado == Atualizada) {
                        // A corrected name is said, with the one it replaced.
                        EXPECT_EQ(daLinha, outroNome ? QStringList{QStringLiteral(
                                                           "O nome gravado no banco de dados para a pessoa desta "
                                                           "linha, PEDRO ALVES, foi trocado pelo nome do arquivo, %1.")
                                                                       .arg(nome)}
                                                     : QStringList());
                    } else {
                        const QString primeiro = noArquivo ? QStringLiteral("linha 4") : QStringLiteral("PEDRO ALVES");
                        const QString chaveMostrada =
                            chave == QLatin1String("CPF") ? QStringLiteral("111.444.777-35") : inep;
                        EXPECT_EQ(daLinha.filter(noArquivo ? (servidor ? "linha 4" : "linha 5") : "PEDRO ALVES")
                                      .filter(chaveMostrada)
                                      .size(),
                                  1)
                            << primeiro.toStdString() << "\n" << daLinha.join("\n").toStdString();
                    }
                    if (servidor)
                        EXPECT_EQ(Valor("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S "
                                        "ON S.CODIGOSERVIDOR = E.CODIGOGESTOR")
                                      .toString(),
                                  esperado == Recusada && !noArquivo ? QString() : nome);
                }
            }
        }
    }
}

// Who a line is is decided from all its keys at once, through the whole
// import: a key of one stored person never lands on another, two people of
// one name and birth date stay two, and a stored census code stays as it is.
// Afterwards no two stored people share a CPF, a census code or a
// certificate.
TEST_F(LinhasImportacao, UmaPessoaGravadaPorPessoaNenhumaChaveCopiadaParaOutra)
{
    const QString cpf = QStringLiteral("11144477735");
    const QString inep = QStringLiteral("123456789012");
    const auto limpar = [] {
        for (const char* tabela : {"TABESCOLA_PROFESSOR", "TABESCOLA", "TABSERVIDORES", "TABALUNO"})
            Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    };
    const auto chavesUnicas = [] {
        for (const char* sql : {"SELECT CPF FROM TABSERVIDORES WHERE CPF > '' GROUP BY CPF HAVING COUNT(*) > 1",
                                "SELECT CODIGOPROFESSORINEP FROM TABSERVIDORES WHERE CODIGOPROFESSORINEP > '' "
                                "GROUP BY CODIGOPROFESSORINEP HAVING COUNT(*) > 1",
                                "SELECT CPF FROM TABALUNO WHERE CPF > '' GROUP BY CPF HAVING COUNT(*) > 1",
                                "SELECT CODIGOALUNOINEP FROM TABALUNO WHERE CODIGOALUNOINEP > '' "
                                "GROUP BY CODIGOALUNOINEP HAVING COUNT(*) > 1",
                                "SELECT MATRICULACERTIDAO FROM TABALUNO WHERE MATRICULACERTIDAO > '' "
                                "GROUP BY MATRICULACERTIDAO HAVING COUNT(*) > 1"})
            EXPECT_EQ(ListaValores(QString::fromLatin1(sql)), QStringList()) << sql;
    };
    const QString certidao = QStringLiteral("12345678901234567890123456789012");
    const QString certidaoGravada = QStringLiteral("123456 78 90 1234 5 67890 123 4567890 12");

    // 1. The line's census code is A's and its CPF (or certificate) is B's:
    // matched to A, it would have put B's key on A.
    struct TCaso {
        const char* Nome;
        bool Servidor;
        const char* Coluna;  // B's key
        QString Valor;       // in the file
        QString Gravado;     // as stored
    } casos[] = {
        {"servidor, o CPF de outro", true, "CPF", cpf, "111.444.777-35"},
        {"aluno, o CPF de outro", false, "CPF", cpf, "111.444.777-35"},
        {"aluno, a certidão de outro", false, "MATRICULA CERTIDAO", certidao, certidaoGravada},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        limpar();
        const QString tabela = caso.Servidor ? "TABSERVIDORES" : "TABALUNO";
        const QString codigo = caso.Servidor ? "CODIGOSERVIDOR" : "CODIGOALUNO";
        const QString colunaInep = caso.Servidor ? "CODIGOPROFESSORINEP" : "CODIGOALUNOINEP";
        const QString colunaB = QString::fromLatin1(caso.Coluna) == "CPF" ? "CPF" : "MATRICULACERTIDAO";
        const QString nome = caso.Servidor ? "ANA PROFESSORA LIMA" : "PEDRO HENRIQUE SOUZA";
        const QDate nascimento = caso.Servidor ? QDate(1975, 1, 2) : QDate(2010, 6, 1);
        Executar(QStringLiteral("INSERT INTO %1 (%2, NOME, DATANASCIMENTO, %3) VALUES (7, :N, :D, :K)")
                     .arg(tabela, codigo, colunaInep),
                 {{"N", nome}, {"D", nascimento}, {"K", inep}});
        Executar(QStringLiteral("INSERT INTO %1 (%2, NOME, DATANASCIMENTO, %3) VALUES (8, 'BRUNO OUTRO', '1990-03-03', "
                                ":K)")
                     .arg(tabela, codigo, colunaB),
                 {{"K", caso.Gravado}});
        TArquivo arquivo = Escola();
        arquivo.Linha("30", caso.Servidor ? 0 : 1).Definir("CODIGO INEP", inep).Definir(caso.Coluna, caso.Valor);
        for (const char* vinculo : caso.Servidor ? QList<const char*>{"40", "50"} : QList<const char*>{"60"})
            arquivo.Linha(vinculo).Definir("CODIGO INEP", inep);
        Dialogos::EnfileirarResposta(QMessageBox::No);
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();
        EXPECT_EQ(ListaValores(QStringLiteral("SELECT %1 || '=' || NOME || '=' || COALESCE(%2, '') FROM %3 "
                                              "ORDER BY %1")
                                   .arg(codigo, colunaB, tabela)),
                  (QStringList{QStringLiteral("7=%1=").arg(nome), "8=BRUNO OUTRO=" + caso.Gravado}));
        const QStringList daLinha = CriticasPorLinha().filter(QRegularExpression(caso.Servidor ? "^4: " : "^5: "));
        ASSERT_EQ(daLinha.size(), 1) << daLinha.join('\n').toStdString();
        for (const QString& nomeado : {nome, QStringLiteral("BRUNO OUTRO"), inep})
            EXPECT_TRUE(daLinha.first().contains(nomeado)) << daLinha.first().toStdString();
        chavesUnicas();
    }

    // 2. Two teachers of one name and birth date, each with his own census
    // code and CPF: two people, each with his keys.
    limpar();
    TArquivo gemeos = Escola();
    gemeos.Linha("30", 0).Definir(QStringList{"CODIGO INEP=111111111111", "CPF=" + cpf});
    gemeos.Linha("40").Definir("CODIGO INEP", "111111111111");
    gemeos.Linha("50").Definir("CODIGO INEP", "111111111111");
    gemeos.Adicionar("30").Definir(kProfessora).Definir(
        QStringList{"CODIGO PESSOA ENTIDADE=PROF3", "CODIGO INEP=222222222222", "CPF=22233344405"});
    gemeos.Adicionar("50").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF3",
                                               "CODIGO INEP=222222222222", "CODIGO TURMA ENTIDADE=10",
                                               "FUNCAO PROFESSOR=1"});
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(gemeos)));
    Dialogos::LimparRespostas();
    EXPECT_EQ(ListaValores("SELECT CODIGOPROFESSORINEP || '=' || CPF FROM TABSERVIDORES ORDER BY CODIGOSERVIDOR"),
              (QStringList{"111111111111=111.444.777-35", "222222222222=222.333.444-05"}));
    chavesUnicas();

    // 3. A stored census code is never replaced: the line found by its CPF
    // brings another code, which a critic names beside the stored one.
    Executar("UPDATE TABSERVIDORES SET CODIGOPROFESSORINEP = '333333333333' WHERE CPF = '111.444.777-35'");
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(gemeos)));
    Dialogos::LimparRespostas();
    EXPECT_EQ(ListaValores("SELECT CODIGOPROFESSORINEP || '=' || CPF FROM TABSERVIDORES ORDER BY CODIGOSERVIDOR"),
              (QStringList{"333333333333=111.444.777-35", "222222222222=222.333.444-05"}));
    const QStringList daPrimeira = CriticasPorLinha().filter(QRegularExpression("^4: "));
    ASSERT_EQ(daPrimeira.size(), 1) << CriticasPorLinha().join('\n').toStdString();
    EXPECT_TRUE(daPrimeira.first().contains("111111111111") && daPrimeira.first().contains("333333333333"))
        << daPrimeira.first().toStdString();
    chavesUnicas();
}

// A student of a school already stored, enrolled only in a complementary
// class: his enrolment code has no final minutes to go to, and each critic
// of the school says so on its line, with its module.
TEST_F(LinhasImportacao, AlunoSoEmTurmaComplementarCriticadoNaSuaLinha)
{
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, SITUACAO) "
             "VALUES (1, '35000017', 'ESCOLA MUNICIPAL CENTRAL', 35, 3509502, 1)");
    TArquivo arquivo = Escola();
    arquivo.Linha("20").Definir(QStringList{"ATENDIMENTO ESCOLARIZACAO=0", "ATENDIMENTO ATIVIDADE COMPLEMENTAR=1"});
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    Dialogos::LimparRespostas();
    const TListaCriticas* criticas = m_importacao->Criticas();
    QStringList doAluno;
    for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i) {
        const TCritica* c = criticas->GetItens(i);
        if (c->Tipo() != EnTipoCritica::Erro || c->CodigoEscolaInep() != kInepTexto)
            continue;
        EXPECT_FALSE(c->NumeroLinha().isEmpty()) << c->Descricao().toStdString();
        EXPECT_FALSE(c->Modulo().isEmpty()) << c->Descricao().toStdString();
        if (c->NumeroLinha() == QLatin1String("5"))
            doAluno << c->Descricao();
    }
    ASSERT_FALSE(doAluno.isEmpty());
    EXPECT_TRUE(doAluno.first().startsWith(
        U8("Não foi possível localizar o código INEP da turma no registro 60 do aluno.\nO aluno não está")))
        << doAluno.join('\n').toStdString();
}

// A link line names a class of the same school's lines: one that names a
// class the file does not bring is left out with a critic naming the class.
// A critic of a person without a census code shows the file's own key.
TEST_F(LinhasImportacao, VinculoSemTurmaNoArquivoEPessoaPelaChaveDoArquivo)
{
    TArquivo arquivo = Escola();
    arquivo.Linha("30", 0).Definir("CPF", "11144477736");
    arquivo.Linha("30", 1).Definir("MATRICULA CERTIDAO", "12345678901234567890123456789012");
    arquivo.Linha("50").Definir("CODIGO TURMA ENTIDADE", "98");
    arquivo.Linha("60").Definir("CODIGO TURMA ENTIDADE", "99");
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    Dialogos::LimparRespostas();
    QStringList codigos;
    const TListaCriticas* criticas = m_importacao->Criticas();
    for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i) {
        const TCritica* c = criticas->GetItens(i);
        if (c->NumeroLinha() == QLatin1String("4") || c->NumeroLinha() == QLatin1String("5"))
            codigos << c->NumeroLinha() + QLatin1Char('=') + c->Campo() + QLatin1Char('=') + c->Codigo();
    }
    EXPECT_EQ(codigos, (QStringList{"4=CPF=PROF2", "5=MATRICULA CERTIDAO=ALU1"}));
    // Both people were imported; their links name classes not in the file.
    EXPECT_EQ(Quantidade("TABSERVIDORES"), 1);
    EXPECT_EQ(Quantidade("TABALUNO"), 1);
    EXPECT_EQ(CriticasPorLinha().filter(QRegularExpression("^[78]: ")),
              (QStringList{U8("7: A linha não foi importada: a turma de código 98 (CODIGO TURMA ENTIDADE) não está "
                              "entre as linhas do registro 20 da escola no arquivo."),
                           U8("8: A linha não foi importada: a turma de código 99 (CODIGO TURMA ENTIDADE) não está "
                              "entre as linhas do registro 20 da escola no arquivo.")}));
    const TRegistro* registro00 = m_dataSet->GetRegistro00PorEscola(m_importacao->Escolas().first());
    QStringList naoImportadas;
    for (int i = 0; i < registro00->ContRegistros(); ++i)
        if (m_importacao->NaoImportada(registro00->GetRegistro(i)))
            naoImportadas << registro00->GetRegistro(i)->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
    EXPECT_EQ(naoImportadas, (QStringList{"7", "8"}));
}

// The import's critics are bounded as the reader's are: past the limit the
// import stops, says where, and leaves the rest of the file's lines
// unexamined; a reading the reader stopped is said in the import's own
// result, naming the first line not read.
TEST_F(LinhasImportacao, CriticasLimitadasELeituraInterrompidaDitasNoResultado)
{
    // Lines 9 on: links of people the file does not bring, each left out
    // with a critic; the 10,001st (line 10009) is the one too many.
    TArquivo arquivo = Escola();
    for (int i = 0; i < 10050; ++i)
        arquivo.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017",
                                                    QStringLiteral("CODIGO PESSOA ENTIDADE=ALU%1").arg(100 + i),
                                                    "CODIGO TURMA ENTIDADE=10"});
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    const TListaCriticas* criticas = m_importacao->Criticas();
    EXPECT_EQ(criticas->GetCount() - m_importacao->CriticasDaLeitura(), 10001);
    const QString parou = U8("A importação foi interrompida na linha 10009, por erros demais (10000 críticas): essa "
                             "linha e as que faltavam examinar não foram importadas.");
    EXPECT_EQ(criticas->GetItens(criticas->GetCount() - 1)->Descricao(), parou);
    EXPECT_EQ(criticas->GetItens(criticas->GetCount() - 1)->NumeroLinha(), QStringLiteral("10009"));
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_TRUE(Dialogos::Exibidos().last().Texto.contains(parou)) << Dialogos::Exibidos().last().Texto.toStdString();
    // Lines 9 to 10009 left out, 10010 to 10058 never examined.
    const TImportacaoCenso::TContagem links = Contagem().PorRegistro.value("60");
    EXPECT_EQ(links.NaoImportadas, 10001);
    EXPECT_EQ(links.NaoExaminadas, 49);

    // Lines 3 to 10003 broken: the reader stops at the 10,001st; the
    // school's class, people and links after it are never read.
    for (const char* tabela : {"TABESCOLA_PROFESSOR", "TABESCOLA", "TABSERVIDORES", "TABALUNO"})
        Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    TArquivo lido;
    auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    lido.AdicionarEscola(*escola);
    for (int i = 0; i < 10001; ++i)
        lido.AdicionarTexto("30|35000017|X");
    lido.Adicionar("30").Definir(kProfessora);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(QMessageBox::No);
    ASSERT_TRUE(Importar(Gravar(lido)));
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_TRUE(Dialogos::Exibidos().last().Texto.contains(
        U8("A leitura do arquivo foi interrompida na linha 10003, por erros demais: essa linha e as seguintes não "
           "foram lidas nem importadas.")))
        << Dialogos::Exibidos().last().Texto.toStdString();
    EXPECT_EQ(Quantidade("TABSERVIDORES"), 0);
    Dialogos::LimparRespostas();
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

// What the report counts of each kind of line is what the database holds
// afterwards. In an empty installation the school and its two people are
// stored and the manager's link made; the class, the teacher's class and
// the student's enrolment have nothing here to land on (the import makes no
// class and no link). In one that holds the school, the minutes of its
// class and the student in them, the school and the student are updated,
// and the census codes of the class and of the enrolment are written into
// the minutes.
TEST_F(LinhasImportacao, ContagemDeCadaTipoDeLinhaEOQueOBancoGuarda)
{
    const auto linhas = [](const char* sql) { return Valor(QString::fromUtf8(sql)).toInt(); };
    for (const bool comTurmas : {false, true}) {
        SCOPED_TRACE(comTurmas ? "com a escola e as suas turmas" : "instalação vazia");
        for (const char* tabela : {"TABALUNOATA", "TABATA", "TABCALENDARIOS", "TABESCOLA_PROFESSOR", "TABESCOLA",
                                   "TABSERVIDORES", "TABALUNO"})
            Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        if (comTurmas) {
            Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, SITUACAO) "
                     "VALUES (1, '35000017', 'ESCOLA MUNICIPAL CENTRAL', 35, 3509502, 1)");
            Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
                     "VALUES (1, '2019', 'CALENDARIO 2019', '2019-02-04', '2019-12-13')");
            Executar("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO) "
                     "VALUES (5, 'PEDRO HENRIQUE SOUZA', '2010-06-01')");
            const int ata = Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO) "
                                     "VALUES (1, 1, 10) RETURNING CODIGOATA")
                                .toInt();
            Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (:A, 5, 'APROVADO')",
                     {{"A", ata}});
        }
        const int escolas = Quantidade("TABESCOLA");
        const int pessoas = Quantidade("TABSERVIDORES") + Quantidade("TABALUNO");
        const int turmas = Quantidade("TABTURMA");
        const int professoresNasTurmas = Quantidade("TABTURMAPROFESSOR") + Quantidade("TABTURMA_DISCIPLINA_PROFESSOR");
        const int matriculas = Quantidade("TABALUNOSTURMAS");

        TArquivo arquivo = Escola();
        arquivo.Linha("20").Definir("CODIGO TURMA INEP", "12345678");
        arquivo.Linha("60").Definir(QStringList{"CODIGO TURMA INEP=12345678", "CODIGO MATRICULA=987654321"});
        Dialogos::EnfileirarResposta(QMessageBox::No);
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();
        // Only the class of the new school is left out: it has no minutes
        // for its census code yet, and a critic says so.
        QStringList daImportacao;
        for (int i = m_importacao->CriticasDaLeitura(); i < m_importacao->Criticas()->GetCount(); ++i)
            daImportacao << m_importacao->Criticas()->GetItens(i)->NumeroLinha();
        EXPECT_EQ(daImportacao, comTurmas ? QStringList() : QStringList{"3"});

        const TImportacaoCenso::TContagemLinhas contagem = Contagem();
        const auto de = [&](const char* codigo) { return contagem.PorRegistro.value(QLatin1String(codigo)); };
        EXPECT_EQ(contagem.Total.NaoImportadas, comTurmas ? 0 : 1);
        EXPECT_EQ(contagem.Total.NaoExaminadas, 0);
        // The school: stored when new, updated when it was here.
        EXPECT_EQ(de("00").Gravadas, Quantidade("TABESCOLA") - escolas);
        EXPECT_EQ(de("00").Atualizadas, escolas);
        EXPECT_EQ(de("10").Gravadas + de("10").Atualizadas, 1);
        // The people: each new one a row, each found one updated.
        EXPECT_EQ(de("30").Gravadas, Quantidade("TABSERVIDORES") + Quantidade("TABALUNO") - pessoas);
        EXPECT_EQ(de("30").Atualizadas, pessoas);
        // The manager: his link to the school.
        EXPECT_EQ(de("40").Gravadas, Quantidade("TABESCOLA_PROFESSOR"));
        // The class: no class made; its census code in the minutes there are.
        EXPECT_EQ(de("20").Gravadas, Quantidade("TABTURMA") - turmas);
        EXPECT_EQ(de("20").CodigosGravados, linhas("SELECT COUNT(*) FROM TABATA WHERE CODIGOTURMAINEP = '12345678'"));
        EXPECT_EQ(de("20").CodigosGravados + de("20").SemDestino + de("20").NaoImportadas, 1);
        // The teacher's class: no link made.
        EXPECT_EQ(de("50").Gravadas + de("50").Atualizadas + de("50").CodigosGravados,
                  Quantidade("TABTURMAPROFESSOR") + Quantidade("TABTURMA_DISCIPLINA_PROFESSOR")
                      - professoresNasTurmas);
        EXPECT_EQ(de("50").SemDestino, 1);
        // The student's enrolment: none made; its census code in his row of
        // the minutes when he has one.
        EXPECT_EQ(de("60").Gravadas, Quantidade("TABALUNOSTURMAS") - matriculas);
        EXPECT_EQ(de("60").CodigosGravados,
                  linhas("SELECT COUNT(*) FROM TABALUNOATA WHERE CODIGOMATRICULAINEP = '987654321'"));
        EXPECT_EQ(de("60").CodigosGravados + de("60").SemDestino, 1);
        EXPECT_EQ(de("20").CodigosGravados, comTurmas ? 1 : 0);
        EXPECT_EQ(de("60").CodigosGravados, comTurmas ? 1 : 0);
    }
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
    EXPECT_TRUE(html.contains(U8("Linhas lidas das escolas selecionadas: 8. Linhas não importadas: 2 (cada uma com "
                                 "a sua crítica abaixo).")))
        << html.toStdString();
    // Of the two people, the teacher stored and the student left out.
    EXPECT_TRUE(html.contains(U8("<tr><td>Registro 30 (pessoas)</td><td align=\"right\">2</td><td align=\"right\">1"
                                 "</td><td align=\"right\">0</td><td align=\"right\">0</td><td align=\"right\">0"
                                 "</td><td align=\"right\">1</td><td align=\"right\">0</td></tr>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(U8("Dados inválidos ou não encontrados.<br>A data de nascimento 01/06/2019 foi "
                                 "recusada")))
        << html.toStdString();
}

// A school's census code is one school's. A stored school of another
// municipality that holds it, or two stored schools that hold it, are not
// the file's school: its lines are refused with a critic naming them and
// the file's municipality, and none is renamed or takes the file's manager,
// class code, enrolment code or people (the success box was shown over all
// that). A stored school whose name the file corrects is named with both
// names, as a person is, and that is said as a rename, not as an error.
TEST_F(LinhasImportacao, CodigoINEPDaEscolaEhDeUmaSoEscolaGuardada)
{
    constexpr int kCampinas = 3509502;
    constexpr int kValinhos = 3556206;
    struct TCaso {
        const char* Nome;
        QList<QPair<QString, int>> Guardadas;  // holding the file's census code
        // The critics of line 1 (the school's record 00), "field|text".
        QStringList Criticas;
        QStringList NomesDepois;
    } casos[] = {
        {"de outro município",
         {{"ESCOLA DE VALINHOS", kValinhos}},
         {U8("CODIGO ESCOLA INEP|A escola não foi importada: o código INEP 35000017 desta escola é, no banco de "
             "dados, o da escola ESCOLA DE VALINHOS (escola de código 1), do município Valinhos/SP, e o arquivo dá a "
             "esta escola (ESCOLA MUNICIPAL CENTRAL) o município CAMPINAS/SP. Um código INEP é de uma só escola: "
             "confira o código INEP e o município no cadastro da escola e no arquivo.")},
         {"ESCOLA DE VALINHOS"}},
        {"duas escolas com o código",
         {{"ESCOLA MUNICIPAL CENTRAL", kCampinas}, {"ESCOLA CENTRAL ANEXO", kCampinas}},
         {U8("CODIGO ESCOLA INEP|A escola não foi importada: o código INEP 35000017 desta escola (ESCOLA MUNICIPAL "
             "CENTRAL, do município CAMPINAS/SP) está no cadastro de 2 escolas do banco de dados: ESCOLA MUNICIPAL "
             "CENTRAL (escola de código 1); ESCOLA CENTRAL ANEXO (escola de código 2). Um código INEP é de uma só "
             "escola, e a importação não escolhe entre elas: deixe-o no cadastro de uma só.")},
         {"ESCOLA MUNICIPAL CENTRAL", "ESCOLA CENTRAL ANEXO"}},
        {"nome corrigido pelo arquivo",
         {{"ESCOLA MUNICIPAL CENTRO", kCampinas}},
         {U8("NOME|O nome gravado no banco de dados para a escola desta linha, ESCOLA MUNICIPAL CENTRO, foi trocado "
             "pelo nome do arquivo, ESCOLA MUNICIPAL CENTRAL.")},
         {"ESCOLA MUNICIPAL CENTRAL"}},
        {"a mesma escola", {{U8("Escola Municipal Céntral"), kCampinas}}, {}, {U8("Escola Municipal Céntral")}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Guardadas(caso.Guardadas);
        const QStringList mensagens = ImportarRespondendoNao(EscolaComCodigos());
        const bool importada =
            caso.Criticas.isEmpty() || !caso.Criticas.first().startsWith(U8("CODIGO ESCOLA INEP|"));
        ASSERT_FALSE(mensagens.isEmpty());
        if (caso.Criticas.isEmpty())
            EXPECT_EQ(mensagens, QStringList{TLGImportacaoCenso::MensagemSucesso()});
        else if (importada)
            EXPECT_EQ(mensagens, QStringList{PerguntaNomesTrocados(1)});
        else
            EXPECT_TRUE(mensagens.first().startsWith(U8("Ocorreram erros"))) << mensagens.join('\n').toStdString();

        QStringList daLinha1;
        const TListaCriticas* criticas = m_importacao->Criticas();
        for (int i = m_importacao->CriticasDaLeitura(); i < criticas->GetCount(); ++i)
            if (criticas->GetItens(i)->NumeroLinha() == QLatin1String("1"))
                daLinha1 << criticas->GetItens(i)->Campo() + QLatin1Char('|') + criticas->GetItens(i)->Descricao();
        EXPECT_EQ(daLinha1, caso.Criticas);
        EXPECT_EQ(ListaValores("SELECT NOME FROM TABESCOLA ORDER BY CODIGOESCOLA"), caso.NomesDepois);
        EXPECT_EQ(Quantidade("TABESCOLA"), caso.Guardadas.size()) << "no school inserted";
        // What a school holding the code received from the file.
        EXPECT_EQ(CodigosNasAtas(), importada ? (QStringList{"10=12345678", "matricula=987654321"})
                                              : (QStringList{"10=", "matricula="}));
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABESCOLA WHERE CODIGOGESTOR IS NOT NULL").toInt(), importada ? 1 : 0);
        EXPECT_EQ(Quantidade("TABESCOLA_PROFESSOR"), importada ? 1 : 0);
        // The school's lines are all left out with it, each named: its
        // people too, who would otherwise land on stored people.
        EXPECT_EQ(LinhasNaoImportadas(),
                  importada ? QStringList() : (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(Quantidade("TABSERVIDORES"), importada ? 1 : 0);
        CadaLinhaComDestino();
    }
}

// A class's key in a file is the text the file gives. Only the key of one
// of this system's classes, written as this system writes it, finds that
// class's minutes; a key of another system, however long, finds none: its
// line is refused naming the key, and no class's minutes take its census
// code.
TEST_F(LinhasImportacao, ChaveDaTurmaEhOTextoDoArquivo)
{
    const struct {
        const char* Chave;
        bool Gravado;
    } casos[] = {
        {"10", true},
        {"4294967306", false},            // 2^32 + 10
        {"18446744073709551626", false},  // 2^64 + 10
        {"0010", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Chave);
        Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}});
        TArquivo arquivo = EscolaComCodigos();
        arquivo.Linha("20").Definir("CODIGO TURMA ENTIDADE", QLatin1String(caso.Chave));
        arquivo.Linha("60").Definir(QStringList{"CODIGO TURMA INEP=", "CODIGO MATRICULA="});
        arquivo.Linha("50").Definir("CODIGO TURMA ENTIDADE", QLatin1String(caso.Chave));
        arquivo.Linha("60").Definir("CODIGO TURMA ENTIDADE", QLatin1String(caso.Chave));
        ImportarRespondendoNao(arquivo);
        EXPECT_EQ(CodigosNasAtas(), (QStringList{caso.Gravado ? "10=12345678" : "10=", "matricula="}));
        const QStringList esperadas =
            caso.Gravado
                ? QStringList()
                : QStringList{U8("3: Não existe no sistema ata da turma regular com o código informado.\nO código %1 "
                                 "da turma (CODIGO TURMA ENTIDADE) não é o de nenhuma turma deste sistema: o código "
                                 "INEP 12345678 (linha 3) da turma não foi gravado.")
                                  .arg(QLatin1String(caso.Chave))};
        EXPECT_EQ(CriticasPorLinha(), esperadas);
        const TImportacaoCenso::TContagem turmas = Contagem().PorRegistro.value("20");
        EXPECT_EQ(turmas.CodigosGravados, caso.Gravado ? 1 : 0);
        EXPECT_EQ(turmas.NaoImportadas, caso.Gravado ? 0 : 1);
        CadaLinhaComDestino();
    }
}

// Every line of a file its outcome. Lines that would land on the same place
// in the database are not written one over the other: a second class line
// with a class's key, a class's census code given to a second class, a
// second regular enrolment of a student, are each refused naming the line
// that came first; a person imported as staff (a line 40 or 50 of his) is
// not a student too, and his enrolment line says so.
TEST_F(LinhasImportacao, LinhasQueCairiamNoMesmoLugarSaoNomeadas)
{
    struct TCaso {
        const char* Nome;
        std::function<void(TArquivo&)> Ajuste;  // lines 9 on
        QStringList Codigos;                    // CodigosNasAtas() afterwards
        QStringList Criticas;                   // CriticasPorLinha()
    } casos[] = {
        {"cada linha no seu lugar", [](TArquivo&) {}, {"10=12345678", "11=", "matricula=987654321"}, {}},
        {"duas linhas da mesma turma",
         [](TArquivo& a) { AdicionarTurma(a, "10", "87654321"); },
         {"10=12345678", "11=", "matricula=987654321"},
         {U8("9: A linha não foi importada: a turma de código 10 (CODIGO TURMA ENTIDADE) já veio na linha 3 do "
             "arquivo. Uma turma é importada de uma só linha da escola, para que uma linha não seja gravada sobre a "
             "outra.")}},
        {"um código INEP em duas turmas",
         [](TArquivo& a) { AdicionarTurma(a, "11", "12345678"); },
         {"10=12345678", "11=", "matricula=987654321"},
         {U8("9: A linha não foi importada: o código INEP 12345678 (CODIGO TURMA INEP) já veio na linha 3 do "
             "arquivo, para a turma de código 10. Um código INEP é de uma só turma: esta linha não foi importada, para "
             "que duas turmas não fiquem com o mesmo código.")}},
        {"duas matrículas de escolarização do aluno",
         [](TArquivo& a) {
             AdicionarTurma(a, "11", "87654321");
             a.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU1",
                                                   "CODIGO TURMA ENTIDADE=11", "CODIGO TURMA INEP=87654321",
                                                   "CODIGO MATRICULA=111111111"});
         },
         {"10=12345678", "11=87654321", "matricula=987654321"},
         {U8("10: A linha não foi importada: o aluno já tem, na linha 8, a sua matrícula numa turma de "
             "escolarização da escola (turma de código 10). Um aluno tem uma só matrícula de escolarização na "
             "escola: o código de matrícula INEP 111111111 desta linha não foi gravado.")}},
        {"servidor com uma linha de aluno",
         [](TArquivo& a) {
             a.Adicionar("60").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=PROF2",
                                                   "CODIGO TURMA ENTIDADE=10", "CODIGO TURMA INEP=12345678",
                                                   "CODIGO MATRICULA=555555555"});
         },
         {"10=12345678", "11=", "matricula=987654321"},
         {U8("9: A linha não foi importada: a pessoa deste vínculo, da linha 4 (registro 30), foi importada como "
             "servidor, pois a escola a traz também em linhas de servidor (registros 40 ou 50), e uma linha do "
             "registro 30 é importada como servidor ou como aluno, não como os dois. O código de matrícula INEP "
             "555555555 desta linha não foi gravado.")}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}}, {10, 11});
        TArquivo arquivo = EscolaComCodigos();
        caso.Ajuste(arquivo);
        ImportarRespondendoNao(arquivo);
        EXPECT_EQ(CodigosNasAtas(), caso.Codigos);
        EXPECT_EQ(CriticasPorLinha(), caso.Criticas);
        EXPECT_EQ(Contagem().Total.NaoImportadas, caso.Criticas.size());
        CadaLinhaComDestino();
    }
}


// Each year's minutes, "year|class=census code", and their rows, "year|student=enrolment code".
QStringList CodigosPorAno()
{
    QStringList codigos = ListaValores(
        "SELECT C.ANOLETIVO || '|' || A.CODIGOTURMACENSO || '=' || COALESCE(A.CODIGOTURMAINEP, '') FROM TABATA A "
        "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = A.CODIGOCALENDARIO");
    codigos += ListaValores("SELECT C.ANOLETIVO || '|aluno ' || L.CODIGOALUNO || '=' || L.CODIGOMATRICULAINEP "
                            "FROM TABALUNOATA L JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA "
                            "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = A.CODIGOCALENDARIO");
    codigos.sort();
    return codigos;
}

const QString kDepoisDeFinalizar2020 = U8("Importe este arquivo de novo depois que a turma for finalizada no ano "
                                          "letivo de 2020 (\"Turmas\" › \"Ferramentas\" › \"Finalizar período "
                                          "letivo\").");

// A census file is of the school year its record 00 starts: its class and
// enrolment codes go into that year's minutes, whatever year the settings
// name for the final census and whichever year the class is in now. The
// minutes of a year are made as its classes are finalised: a file of a year
// whose minutes do not exist yet says so on each line and when to read it
// again, and no other year's minutes take its codes.
TEST_F(LinhasImportacao, CodigosVaoParaAsAtasDoAnoDoArquivo)
{
    const QString semAta = U8("3: Não existe no sistema ata da turma regular com o código informado.\n");
    struct TCaso {
        const char* Nome;
        int AnoArquivo;
        int AnoBaseCensoFinal;   // the settings' final census
        int AnoTurma;            // the calendar of the class's course now
        const char* Situacao;    // of the class now
        bool Atas2020;           // 2020's minutes of the class, with the student
        QStringList Codigos;     // CodigosPorAno() afterwards
        QStringList DaTurma;     // the critics of the class's line (3)
        QString DoAluno;         // one of the critics of the enrolment's line (8)
    } casos[] = {
        {"o arquivo de 2019 lido depois do fechamento do ano",
         2019, 2020, 2020, "EM ABERTA", false,
         {"2019|10=12345678", "2019|aluno 5=987654321"}, {}, {}},
        {"o arquivo de 2020 com as turmas de 2020 abertas",
         2020, 2019, 2020, "EM ABERTA", false,
         {"2019|10=", "2019|aluno 5="},
         {semAta + U8("A turma de código 10 ainda não foi finalizada: a ata de resultados finais, que recebe o "
                      "código INEP 12345678 (linha 3) da turma, é gerada quando a turma é finalizada. ")
          + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar()},
         U8("8: A turma regular de código '10' ainda não foi finalizada: o código de matrícula INEP 987654321 do "
            "aluno vai para a linha dele na ata de resultados finais da turma, que é gerada quando a turma é "
            "finalizada. ")
             + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar()},
        {"o arquivo de 2020 antes do fechamento de 2019",
         2020, 2019, 2019, "FINALIZADA", false,
         {"2019|10=", "2019|aluno 5="},
         {semAta + U8("A turma de código 10 está no ano letivo de 2019 neste sistema: a ata de resultados finais de "
                      "2020, que recebe o código INEP 12345678 (linha 3) da turma, é gerada quando a turma é "
                      "finalizada no ano letivo de 2020. ")
          + kDepoisDeFinalizar2020},
         U8("8: A turma regular de código '10' está no ano letivo de 2019 neste sistema: o código de matrícula INEP "
            "987654321 do aluno vai para a linha dele na ata de resultados finais de 2020 da turma, que é gerada "
            "quando a turma é finalizada no ano letivo de 2020. ")
             + kDepoisDeFinalizar2020},
        {"o arquivo de 2020 com as turmas de 2020 finalizadas",
         2020, 2019, 2020, "FINALIZADA", true,
         {"2019|10=", "2019|aluno 5=", "2020|10=12345678", "2020|aluno 5=987654321"}, {}, {}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        for (const char* tabela : {"TABTURMA", "TABSERIE", "TABCURSO"})
            Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}});
        Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
                 "VALUES (2, '2020', 'CALENDARIO 2020', '2020-02-03', '2020-12-11')");
        Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, :C, 'ENSINO FUNDAMENTAL')",
                 {{"C", caso.AnoTurma == 2020 ? 2 : 1}});
        Executar("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME) VALUES (1, 1, '1º ANO')");
        Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, SITUACAO) "
                 "VALUES (10, 1, 1, '1º ANO A', :S)",
                 {{"S", QString::fromUtf8(caso.Situacao)}});
        if (caso.Atas2020) {
            const int ata = Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO) "
                                     "VALUES (2, 1, 10) RETURNING CODIGOATA")
                                .toInt();
            Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (:A, 5, 'APROVADO')",
                     {{"A", ata}});
        }
        TLGConfiguracoes::Instancia()->SetAnoBaseCensoFinal(caso.AnoBaseCensoFinal);
        const QStringList mensagens = ImportarRespondendoNao(EscolaComCodigos(caso.AnoArquivo));
        EXPECT_EQ(CodigosPorAno(), caso.Codigos);
        const QStringList criticas = CriticasPorLinha();
        EXPECT_EQ(criticas.filter(QRegularExpression("^3: ")), caso.DaTurma);
        if (caso.DoAluno.isEmpty()) {
            EXPECT_EQ(criticas, QStringList());
            EXPECT_EQ(mensagens, QStringList{TLGImportacaoCenso::MensagemSucesso()});
        } else {
            EXPECT_TRUE(criticas.contains(caso.DoAluno)) << criticas.join('\n').toStdString();
            EXPECT_EQ(criticas.filter(U8("não esteve matriculado")), QStringList());
        }
        CadaLinhaComDestino();
    }
    TLGConfiguracoes::Instancia()->SetAnoBaseCensoFinal(2019);
}

// A census code stored in the minutes is never replaced by a file: another
// code for a coded class or enrolment keeps the stored one, and the line
// says both. A code is one class's and one enrolment's in a school year: a
// code another class's minutes of the year already hold, or another
// student's row, is refused naming who holds it; another year's minutes do
// not count. The same file read twice writes nothing new and says nothing.
TEST_F(LinhasImportacao, CodigoGravadoNuncaTrocadoEUmCodigoEhDeUmaSoTurmaNoAno)
{
    struct TCaso {
        const char* Nome;
        QStringList Antes;                      // SQL run on the stored minutes (:A class 10's, :B class 11's)
        std::function<void(TArquivo&)> Ajuste;  // of EscolaComCodigos()
        QStringList Codigos;                    // "class=code" and "student=code" afterwards
        QString Critica;                        // "line: text" of the one line left out
    } casos[] = {
        {"o mesmo arquivo de novo",
         {"UPDATE TABATA SET CODIGOTURMAINEP = '12345678' WHERE CODIGOATA = :A",
          "UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = '987654321' WHERE CODIGOATA = :A"},
         [](TArquivo&) {},
         {"10=12345678", "11=", "aluno 5=987654321"},
         {}},
        {"outro código para a turma codificada",
         {"UPDATE TABATA SET CODIGOTURMAINEP = '12345678' WHERE CODIGOATA = :A"},
         [](TArquivo& a) {
             a.Linha("20").Definir("CODIGO TURMA INEP", QStringLiteral("55555555"));
             a.Linha("60").Definir(QStringList{"CODIGO TURMA INEP=55555555", "CODIGO MATRICULA="});
         },
         {"10=12345678", "11=", "aluno 5="},
         U8("3: A linha não foi importada: a ata de resultados finais de 2019 da turma de código 10 já tem o código "
            "INEP 12345678, e o arquivo dá à turma o código INEP 55555555 (linha 3). Um código gravado nunca é "
            "trocado pela importação: o código 12345678 foi mantido; se o do arquivo é o certo, corrija-o na ata.")},
        {"outro código para a matrícula codificada",
         {"UPDATE TABATA SET CODIGOTURMAINEP = '12345678' WHERE CODIGOATA = :A",
          "UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = '900000000001' WHERE CODIGOATA = :A"},
         [](TArquivo& a) { a.Linha("60").Definir("CODIGO MATRICULA", QStringLiteral("911111111111")); },
         {"10=12345678", "11=", "aluno 5=900000000001"},
         U8("8: O código de matrícula INEP 911111111111 do arquivo não foi gravado: a linha do aluno na ata de "
            "resultados finais de 2019 da turma de código INEP 12345678 já tem o código de matrícula INEP "
            "900000000001, que foi mantido. Um código gravado nunca é trocado pela importação; se o do arquivo é o "
            "certo, corrija-o na ata.")},
        {"o código de uma turma dado a outra",
         {"UPDATE TABATA SET CODIGOTURMAINEP = '12345678' WHERE CODIGOATA = :A"},
         [](TArquivo& a) {
             a.Linha("20").Definir("CODIGO TURMA ENTIDADE", QStringLiteral("11"));
             a.Linha("50").Definir("CODIGO TURMA ENTIDADE", QStringLiteral("11"));
             a.Linha("60").Definir(QStringList{"CODIGO TURMA ENTIDADE=11", "CODIGO MATRICULA="});
         },
         {"10=12345678", "11=", "aluno 5="},
         U8("3: A linha não foi importada: o código INEP 12345678 (linha 3) da turma de código 11 já está na ata de "
            "resultados finais de 2019 da turma de código 10 da escola ESCOLA MUNICIPAL CENTRAL (código INEP "
            "35000017). Um código INEP é de uma só turma: ele não foi gravado, para que duas turmas não fiquem com o "
            "mesmo código.")},
        {"o código de uma turma de outro ano",
         {"INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
          "VALUES (2, '2018', 'CALENDARIO 2018', '2018-02-05', '2018-12-14')",
          "UPDATE TABATA SET CODIGOCALENDARIO = 2, CODIGOTURMAINEP = '12345678' WHERE CODIGOATA = :B"},
         [](TArquivo&) {},
         {"10=12345678", "11=12345678", "aluno 5=987654321"},
         {}},
        {"a matrícula de outro aluno no ano",
         {"INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO) VALUES (6, 'LUIZ FERNANDO COSTA', '2010-02-03')",
          "INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL, CODIGOMATRICULAINEP) "
          "VALUES (:B, 6, 'APROVADO', '987654321')"},
         [](TArquivo&) {},
         {"10=12345678", "11=", "aluno 5=", "aluno 6=987654321"},
         U8("8: O código de matrícula INEP 987654321 não foi gravado: ele já está, em 2019, na linha do aluno de "
            "código 6 (LUIZ FERNANDO COSTA) na ata de resultados finais da turma de código 11 da escola ESCOLA "
            "MUNICIPAL CENTRAL (código INEP 35000017). Um código de matrícula INEP é de uma só matrícula.")},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const QList<int> atas = Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}}, {10, 11});
        for (const QString& sql : caso.Antes)
            Executar(sql, {{"A", atas.value(0)}, {"B", atas.value(1)}});
        TArquivo arquivo = EscolaComCodigos();
        caso.Ajuste(arquivo);
        const QStringList mensagens = ImportarRespondendoNao(arquivo);
        QStringList codigos = ListaValores("SELECT CODIGOTURMACENSO || '=' || COALESCE(CODIGOTURMAINEP, '') "
                                           "FROM TABATA")
                              + ListaValores("SELECT 'aluno ' || CODIGOALUNO || '=' || CODIGOMATRICULAINEP "
                                             "FROM TABALUNOATA");
        codigos.sort();
        EXPECT_EQ(codigos, caso.Codigos);
        const QStringList criticas = CriticasPorLinha();
        if (caso.Critica.isEmpty()) {
            EXPECT_EQ(criticas, QStringList());
            EXPECT_EQ(mensagens, QStringList{TLGImportacaoCenso::MensagemSucesso()});
        } else {
            EXPECT_TRUE(criticas.contains(caso.Critica)) << criticas.join('\n').toStdString();
            EXPECT_EQ(Contagem().Total.NaoImportadas, 1);
            EXPECT_NE(mensagens.value(0), TLGImportacaoCenso::MensagemSucesso());
        }
        CadaLinhaComDestino();
    }
}

// One file, two stored schools: a class census code the first school's
// class took is refused to the second's class, naming the first's, so no
// two minutes of the year hold it.
TEST_F(LinhasImportacao, UmCodigoDeTurmaEmDuasEscolasDoArquivoEhGravadoUmaVez)
{
    constexpr int kOutra = 35000025;
    Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}});
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, SITUACAO) "
             "VALUES (2, '35000025', 'ESCOLA MUNICIPAL DO BOSQUE', 35, 3509502, 1)");
    Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO) VALUES (1, 2, 20)");
    TArquivo arquivo = EscolaComCodigos();
    auto outra = EscolaExportavel(kOutra, QStringLiteral("ESCOLA MUNICIPAL DO BOSQUE"));
    arquivo.AdicionarEscola(*outra);
    arquivo.Adicionar("20").Definir(QStringList{"CODIGO ESCOLA INEP=35000025", "CODIGO TURMA ENTIDADE=20",
                                                "CODIGO TURMA INEP=12345678", "NOME=TURMA 20", "TIPO MEDIACAO=1",
                                                "ATENDIMENTO ESCOLARIZACAO=1", "ATENDIMENTO ATIVIDADE COMPLEMENTAR=0",
                                                "ATENDIMENTO AEE=0"});
    ImportarRespondendoNao(arquivo);
    EXPECT_EQ(ListaValores("SELECT CODIGOESCOLA || '|' || CODIGOTURMACENSO || '=' || COALESCE(CODIGOTURMAINEP, '') "
                           "FROM TABATA ORDER BY CODIGOESCOLA"),
              (QStringList{"1|10=12345678", "2|20="}));
    EXPECT_EQ(Criticas(QStringLiteral("35000025")),
              QStringList{U8("CODIGO TURMA INEP|A linha não foi importada: o código INEP 12345678 (linha 11) da turma "
                             "de código 20 já está na ata de resultados finais de 2019 da turma de código 10 da escola "
                             "ESCOLA MUNICIPAL CENTRAL (código INEP 35000017). Um código INEP é de uma só turma: ele "
                             "não foi gravado, para que duas turmas não fiquem com o mesmo código.")});
    EXPECT_EQ(Criticas(kInepTexto), QStringList());
    const TImportacaoCenso::TContagem contagem = Contagem().Total;
    EXPECT_EQ(contagem.NaoImportadas, 1) << "the second school's class line";
    EXPECT_EQ(contagem.Lidas, contagem.Gravadas + contagem.Atualizadas + contagem.CodigosGravados
                                  + contagem.SemDestino + contagem.NaoImportadas);
}

// A school line the import cannot take as this database's school stores
// nothing: its census code refused by the reader (the school read as code
// 0 was made again, nameless of code), its municipality not given, or a
// stored school holding its code in another municipality or in none (renamed
// before). Every line of that school is refused with it, each with one
// critic, so none of its people lands on a stored one (a student's name was
// replaced), and the critics reach the report behind the question, never
// the success box.
TEST_F(LinhasImportacao, EscolaRecusadaNaoGravaNenhumaDasSuasLinhas)
{
    constexpr int kCampinas = 3509502;
    constexpr int kSaoPaulo = 3550308;
    const QString escolaDaLinha =
        U8("A linha não foi importada: a escola desta linha (registro 00, linha 1) não foi importada, e nenhuma linha "
           "da escola é importada sem ela (veja a crítica daquela linha).");
    struct TCaso {
        const char* Nome;
        int Municipio;  // of the stored school holding the file's census code
        std::function<void(TArquivo&)> Ajuste;
        QString Recusa;  // the start of line 1's critic
    } casos[] = {
        {"código INEP da escola recusado na leitura", kCampinas,
         [](TArquivo& a) {
             for (const auto& [codigo, n] : {std::pair{"00", 0}, {"10", 0}, {"20", 0}, {"30", 0}, {"30", 1},
                                            {"40", 0}, {"50", 0}, {"60", 0}})
                 a.Linha(QLatin1String(codigo), n).Definir("CODIGO ESCOLA INEP", "035000017");
         },
         U8("A escola não foi importada: a linha não traz um código INEP da escola, e sem ele não se sabe qual "
            "escola do banco de dados é a do arquivo. Corrija o código INEP no arquivo e importe-o novamente.\nO "
            "valor do campo CODIGO ESCOLA INEP (linha 1) foi recusado na leitura do arquivo: Valor do campo excede o "
            "tamanho máximo de 8 caracteres.")},
        {"município da escola vazio no arquivo", kSaoPaulo,
         [](TArquivo& a) { a.Linha("00").Definir("MUNICIPIO", ""); },
         U8("A escola não foi importada: a linha não traz o município da escola, e sem ele não se confere se uma "
            "escola do banco de dados com o código INEP 35000017 é a do arquivo. Corrija o município no arquivo e "
            "importe-o novamente.\nO valor do campo MUNICIPIO (linha 1) foi recusado na leitura do arquivo: Valor do "
            "campo obrigatório não informado.")},
        {"escola guardada sem município", 0, [](TArquivo&) {},
         U8("A escola não foi importada: o código INEP 35000017 desta escola é, no banco de dados, o da escola ESCOLA "
            "MUNICIPAL CENTRO (escola de código 1), que não tem município no seu cadastro, e o arquivo dá a esta "
            "escola (ESCOLA MUNICIPAL CENTRAL) o município CAMPINAS/SP.")},
        {"escola guardada de outro município", kSaoPaulo, [](TArquivo&) {},
         U8("A escola não foi importada: o código INEP 35000017 desta escola é, no banco de dados, o da escola ESCOLA "
            "MUNICIPAL CENTRO (escola de código 1), do município ")},
    };
    const QString layouts = CaminhoCenso();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    CopiarLayouts(layouts, documentos.Caminho(QString()));
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The stored school of another name, and its student, who holds the
        // file's student's census code under a name of his own.
        Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRO"), caso.Municipio}});
        // A school the program saves takes the next key, as the user's had.
        Executar("ALTER TABLE TABESCOLA ALTER COLUMN CODIGOESCOLA RESTART WITH 1");
        Executar("UPDATE TABALUNO SET NOME = :N, CODIGOALUNOINEP = '123456789012'", {{"N", U8("PEDRO HÊNRIQUE")}});
        const QStringList antes = Estado();
        TArquivo arquivo = EscolaComCodigos();
        arquivo.Linha("30", 1).Definir("CODIGO INEP", "123456789012");
        arquivo.Linha("60").Definir("CODIGO INEP", "123456789012");
        caso.Ajuste(arquivo);

        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(QMessageBox::Yes);
        const int abertosAntes = int(abertos.size());
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();
        const QStringList mensagens = Mensagens();
        ASSERT_FALSE(mensagens.isEmpty());
        EXPECT_TRUE(mensagens.first().startsWith(U8("Ocorreram erros"))) << mensagens.join('\n').toStdString();

        EXPECT_EQ(Estado(), antes) << "nothing of the file stored";
        EXPECT_EQ(LinhasNaoImportadas(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        UmaCriticaPorLinhaNaoImportada();
        const QStringList criticas = CriticasDaImportacaoPorLinha();
        EXPECT_EQ(criticas.size(), 8) << criticas.join('\n').toStdString();
        EXPECT_TRUE(criticas.value(0).startsWith(QStringLiteral("1: ") + caso.Recusa)) << criticas.value(0).toStdString();
        for (int linha = 2; linha <= 8; ++linha)
            EXPECT_EQ(criticas.value(linha - 1), QStringLiteral("%1: ").arg(linha) + escolaDaLinha);

        // The report lists every error of the school, the reader's and the
        // import's, below the count.
        EXPECT_EQ(abertos.size(), abertosAntes + 1);
        if (abertos.size() != abertosAntes + 1)
            continue;
        const QString html = Relatorio(documentos);
        EXPECT_TRUE(html.contains(U8("Linhas lidas das escolas selecionadas: 8. Linhas não importadas: 8 ")))
            << html.toStdString();
        EXPECT_TRUE(html.contains(caso.Recusa.section('\n', 0, 0))) << html.toStdString();
        EXPECT_EQ(html.count(U8("Número do Erro ")), Criticas(kInepTexto).size()) << html.toStdString();
    }
}

// Every critic true, one for each line left out. An enrolment whose class
// line was refused says so (it said the student had not been in the class
// whose minutes hold him); before the closing each class and enrolment line
// says that the class is not finalised, once (each enrolment line also got
// "Não foi possível salvar…" ahead of it); a file of the school's own lines
// has nothing wrong (it got "Nenhum dado importado pois o registro é nulo.",
// of no module, and the question).
TEST_F(LinhasImportacao, CadaLinhaNaoImportadaTemUmaCriticaComASuaCausa)
{
    struct TCaso {
        const char* Nome;
        QList<int> Atas;      // the classes with minutes of 2019
        int AtaDoAluno;       // the class whose minutes hold the student
        int TurmaAberta;      // a class of 2019 not finalised (0: none)
        std::function<TArquivo()> Arquivo;
        QStringList Codigos;  // CodigosNasAtas() afterwards
        QStringList Criticas; // CriticasDaImportacaoPorLinha()
    } casos[] = {
        {"linha da turma do aluno recusada", {10, 11}, 11, 0,
         [] {
             TArquivo a = EscolaComCodigos();
             AdicionarTurma(a, "11", "12345678");
             a.Linha("60").Definir("CODIGO TURMA ENTIDADE", "11");
             return a;
         },
         {"10=12345678", "11=", "matricula="},
         {U8("9: A linha não foi importada: o código INEP 12345678 (CODIGO TURMA INEP) já veio na linha 3 do "
             "arquivo, para a turma de código 10. Um código INEP é de uma só turma: esta linha não foi importada, "
             "para que duas turmas não fiquem com o mesmo código."),
          U8("8: A linha não foi importada: a linha 9 da turma de código 11 (registro 20), em cuja ata de resultados "
             "finais o aluno está, não foi importada (veja a crítica daquela linha): o código de matrícula INEP "
             "987654321 do aluno não foi gravado.")}},
        {"aluno fora da ata da turma finalizada", {10, 11}, 11, 0, [] { return EscolaComCodigos(); },
         {"10=12345678", "11=", "matricula="},
         {U8("8: O aluno não esteve matriculado na turma regular de código '10'.")}},
        {"turma ainda não finalizada", {}, 0, 10, [] { return EscolaComCodigos(); },
         {},
         {U8("3: Não existe no sistema ata da turma regular com o código informado.\nA turma de código 10 ainda não "
             "foi finalizada: a ata de resultados finais, que recebe o código INEP 12345678 (linha 3) da turma, é "
             "gerada quando a turma é finalizada. ")
              + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar(),
          U8("8: A turma regular de código '10' ainda não foi finalizada: o código de matrícula INEP 987654321 do aluno "
             "vai para a linha dele na ata de resultados finais da turma, que é gerada quando a turma é finalizada. ")
              + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar()}},
        {"só as linhas da escola", {10}, 10, 0,
         [] {
             TArquivo a;
             auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
             a.AdicionarEscola(*escola);
             return a;
         },
         {"10=", "matricula="}, {}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        for (const char* tabela : {"TABTURMA", "TABSERIE", "TABCURSO"})
            Executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        const QList<int> atas = Guardadas({{QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), 3509502}}, caso.Atas);
        if (caso.AtaDoAluno > 0)
            Executar("UPDATE TABALUNOATA SET CODIGOATA = :A", {{"A", atas.at(caso.Atas.indexOf(caso.AtaDoAluno))}});
        if (caso.TurmaAberta > 0) {
            Executar("INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (1, 1, 'ENSINO FUNDAMENTAL')");
            Executar(U8("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME) VALUES (1, 1, '1º ANO')"));
            Executar("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, SITUACAO) "
                     "VALUES (:T, 1, 1, '1 ANO A', 'EM ABERTA')",
                     {{"T", caso.TurmaAberta}});
        }
        const QStringList mensagens = ImportarRespondendoNao(caso.Arquivo());
        EXPECT_EQ(CodigosNasAtas(), caso.Codigos);
        EXPECT_EQ(CriticasDaImportacaoPorLinha(), caso.Criticas);
        UmaCriticaPorLinhaNaoImportada();
        CadaLinhaComDestino();
        if (caso.Criticas.isEmpty())
            EXPECT_EQ(mensagens, QStringList{TLGImportacaoCenso::MensagemSucesso()});
        else
            EXPECT_TRUE(mensagens.value(0).startsWith(U8("Ocorreram erros"))) << mensagens.join('\n').toStdString();
    }
}

// A name the file corrects is said as a rename, in the success, and the
// renames offered in the report as alerts, not errors (a file that only
// corrected a name ended in "Ocorreram erros… realizada parcialmente"). A
// stored name the file's spells the same, blanks aside, is no rename (it
// was reported renamed to itself).
TEST_F(LinhasImportacao, NomeTrocadoEhDitoComoTrocaNaoComoErro)
{
    struct TCaso {
        const char* Nome;
        QString Escola;  // the stored school's name
        QString Aluno;   // the stored student's name
        QStringList Trocas;  // "line: description" of the renames
    } casos[] = {
        {"nome da escola corrigido", QStringLiteral("ESCOLA MUNICIPAL CENTRO"), QStringLiteral("PEDRO HENRIQUE SOUZA"),
         {U8("1: O nome gravado no banco de dados para a escola desta linha, ESCOLA MUNICIPAL CENTRO, foi trocado pelo "
             "nome do arquivo, ESCOLA MUNICIPAL CENTRAL.")}},
        {"nome do aluno corrigido", QStringLiteral("ESCOLA MUNICIPAL CENTRAL"), QStringLiteral("PEDRO HENRIQUE"),
         {U8("5: O nome gravado no banco de dados para a pessoa desta linha, PEDRO HENRIQUE, foi trocado pelo nome do "
             "arquivo, PEDRO HENRIQUE SOUZA.")}},
        {"os dois corrigidos", QStringLiteral("ESCOLA MUNICIPAL CENTRO"), QStringLiteral("PEDRO HENRIQUE"),
         {U8("1: O nome gravado no banco de dados para a escola desta linha, ESCOLA MUNICIPAL CENTRO, foi trocado pelo "
             "nome do arquivo, ESCOLA MUNICIPAL CENTRAL."),
          U8("5: O nome gravado no banco de dados para a pessoa desta linha, PEDRO HENRIQUE, foi trocado pelo nome do "
             "arquivo, PEDRO HENRIQUE SOUZA.")}},
        {"nomes com um branco no fim", QStringLiteral("ESCOLA MUNICIPAL CENTRAL "),
         QStringLiteral("PEDRO HENRIQUE SOUZA "), {}},
        {"nome da escola com brancos repetidos", QStringLiteral("ESCOLA  MUNICIPAL CENTRAL"),
         QStringLiteral("PEDRO HENRIQUE SOUZA"), {}},
    };
    const QString layouts = CaminhoCenso();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    CopiarLayouts(layouts, documentos.Caminho(QString()));
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Guardadas({{caso.Escola, 3509502}});
        Executar("UPDATE TABALUNO SET NOME = :N, CODIGOALUNOINEP = '123456789012'", {{"N", caso.Aluno}});
        TArquivo arquivo = EscolaComCodigos();
        arquivo.Linha("30", 1).Definir("CODIGO INEP", "123456789012");
        arquivo.Linha("60").Definir("CODIGO INEP", "123456789012");
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(QMessageBox::Yes);
        const int abertosAntes = int(abertos.size());
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        Dialogos::LimparRespostas();

        EXPECT_EQ(CriticasDaImportacaoPorLinha(), caso.Trocas);
        EXPECT_EQ(Criticas(kInepTexto), QStringList()) << "no error";
        EXPECT_EQ(CodigosNasAtas(), (QStringList{"10=12345678", "matricula=987654321"}));
        EXPECT_EQ(ListaValores("SELECT NOME FROM TABESCOLA"),
                  QStringList{caso.Trocas.filter(QRegularExpression("^1: ")).isEmpty()
                                  ? caso.Escola
                                  : QStringLiteral("ESCOLA MUNICIPAL CENTRAL")});
        EXPECT_EQ(ListaValores("SELECT NOME FROM TABALUNO"),
                  QStringList{caso.Trocas.filter(QRegularExpression("^5: ")).isEmpty()
                                  ? caso.Aluno
                                  : QStringLiteral("PEDRO HENRIQUE SOUZA")});
        if (caso.Trocas.isEmpty()) {
            EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
            EXPECT_EQ(abertos.size(), abertosAntes);
            continue;
        }
        EXPECT_EQ(Mensagens(), QStringList{PerguntaNomesTrocados(int(caso.Trocas.size()))});
        EXPECT_TRUE(PerguntaNomesTrocados(int(caso.Trocas.size())).startsWith(TLGImportacaoCenso::MensagemSucesso()));
        ASSERT_EQ(abertos.size(), abertosAntes + 1);
        const QString html = Relatorio(documentos);
        EXPECT_EQ(html.count(U8("Número do Alerta ")), caso.Trocas.size()) << html.toStdString();
        EXPECT_EQ(html.count(U8("Número do Erro ")), 0) << html.toStdString();
        EXPECT_TRUE(html.contains(U8("Linhas não importadas: 0 "))) << html.toStdString();
    }
}

}  // namespace
