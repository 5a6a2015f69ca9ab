// The documents printed from the staff query window: a document model for
// the current staff member or for every staff member the filters leave, and
// the record sheet with its options window. Real pages written to the
// program folder, the browser's opening recorded, the action log read back.
#include "SuporteJanelasServidores.h"

#include "ClsConjuntoDados.h"
#include "ClsEscola.h"
#include "NxqGradeConsulta.h"
#include "UntColunasServidores.h"
#include "ArquivosTeste.h"
#include "DocumentosTeste.h"
#include "PaginaTeste.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntImpressaoDocumentoServidor.h"
#include "UntImpressaoFichaServidor.h"
#include "UntUIConsultaServidores.h"
#include "UntUIImpressaoDocumentos.h"
#include "UntUIOpcoesRelatorioFichaServidor.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Servidores;

namespace {

// Each test starts from one school with a creation act. Salvar and Modelo then fill the tables,
// Abrir shows the window and Disparar fires one of its actions; the outcome is read from the page,
// from the openings recorded in Abertos and from the log. The print actions carry the model's code
// in their names, as in ActImprimirModelo7, so the tests insert the model before they open the
// window.
class DocumentosServidores : public JanelasServidores {
protected:
    void SetUp() override
    {
        JanelasServidores::SetUp();
        RegistroConsultas::Registrar(DeclaracaoConsultaServidores());
        m_escola = IncluirEscola(QStringLiteral("ESCOLA CENTRAL"));
        Executar("UPDATE TABESCOLA SET ATOCRIACAOESCOLA = 'DECRETO 1' WHERE CODIGOESCOLA = :E", {{"E", m_escola}});
    }
    // A staff member born in the month, linked to the central school.
    qint64 Salvar(const QString& nome, int mes, EnSexo::Valores sexo = EnSexo::SexoFeminino,
                  const QString& cpf = QString())
    {
        TServidor servidor;
        servidor.SetNome(nome);
        // Day and year are fixed, so the month alone decides who passes the ActMarco filter: 3 is
        // in, 4 is out.
        servidor.SetDataNascimento(TData(1980, mes, 1));
        servidor.SetSexo(sexo);
        servidor.SetCPF(cpf);
        NovoVinculo(servidor, m_escola, EnFuncaoProfessor::FuncaoDocente);
        // This has to be an EXPECT: a Google Test ASSERT expands to a bare return and does not
        // compile in a function that returns a value. After a failure the test goes on with
        // whatever code the object holds.
        EXPECT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
        return servidor.Codigo();
    }
    int Modelo(const QString& nome, const QString& texto)
    {
        // RETURNING hands back the new code in the same statement, and the tests splice it into
        // the action names.
        return Executar("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES (:N, 'SERVIDORES', "
                        ":M) RETURNING CODIGOMODELODOCUMENTO",
                        {{"N", nome}, {"M", texto}})
            .toInt();
    }
    TUIConsultaServidores* Abrir()
    {
        Logica().ExibirConsulta();
        // The cast is unchecked and relies on the query window of the staff logic being a
        // TUIConsultaServidores.
        return static_cast<TUIConsultaServidores*>(Logica().JanelaConsulta());
    }
    // trigger() on a disabled QAction does nothing, so a missing page proves little by itself; the
    // refusal tests check the message as well.
    static void Disparar(QWidget* janela, const QString& acao) { Controle<QAction>(janela, acao)->trigger(); }
    QStringList LinhasImpressao() const
    {
        QStringList linhas;
        // Saving staff writes log lines too, so filtering by prefix lets a test count printings
        // however many records it saved first.
        for (const QString& linha : LinhasLog())
            if (linha.startsWith(U8("IMPRESSÃO")))
                linhas.append(linha);
        return linhas;
    }
    int m_escola = 0;
};

}  // namespace

// The ActImprimirModelo action prints for the staff the filters leave. With no filter active it
// stops at the message, and neither a page nor a log line may result.
TEST_F(DocumentosServidores, DocumentoDeTodosSemFiltroAvisaENaoImprime)
{
    Salvar(QStringLiteral("ANA"), 3);
    const int modelo = Modelo(QStringLiteral("DECLARAÇÃO"), QStringLiteral("<p>{NOME SERVIDOR}</p>"));
    TUIConsultaServidores* janela = Abrir();
    Disparar(janela, QStringLiteral("ActImprimirModelo%1").arg(modelo));
    EXPECT_EQ(Mensagens(),
              QStringList(U8("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada.")));
    EXPECT_TRUE(Abertos.isEmpty());
    EXPECT_TRUE(LinhasImpressao().isEmpty());
}

TEST_F(DocumentosServidores, CincoServidoresCincoCopiasCadaValorEscapadoNumaSoPassagem)
{
    Salvar(QStringLiteral("ANA <b>"), 3);
    // The name carries a placeholder of its own. Filling the name first and the CPF in a second
    // pass would put 111.444.777-35 inside the name as well.
    Salvar(U8("JOÃO {CPF}"), 3, EnSexo::SexoMasculino, QStringLiteral("111.444.777-35"));
    Salvar(QStringLiteral("CAIO & CIA"), 3, EnSexo::SexoMasculino);
    Salvar(QStringLiteral("DORA"), 3);
    Salvar(QStringLiteral("ELI"), 3, EnSexo::NenhumSexo);
    // Born in April, so ActMarco drops this row and five copies remain out of six staff members.
    Salvar(QStringLiteral("FORA DO FILTRO"), 4);
    // The lower-case name placeholder must match as well. {NIS} has no value for these staff
    // members and is expected to stay in the text as it stands.
    const int modelo = Modelo(QStringLiteral("DECLARAÇÃO"),
                              QStringLiteral("<p>{nome servidor}|{CPF}|{TERMO NASCIDO}|{NOME ESCOLA}|{ATO CRIACAO ESCOLA}|"
                                             "{FUNCAO PROFESSOR}|{NIS}</p>"));
    TUIConsultaServidores* janela = Abrir();
    Disparar(janela, QStringLiteral("ActMarco"));
    // Printing twice must give two openings and two log lines, one for each printing and not one
    // for each copy. The page still holds five copies afterwards, so the second run does not add
    // to the first.
    for (int vez = 0; vez < 2; ++vez)
        Disparar(janela, QStringLiteral("ActImprimirModelo%1").arg(modelo));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    const QString pagina = PaginaImpressa();
    // split keeps empty parts, so a line break after the last copy would make a sixth element and
    // fail the count.
    const QStringList copias = pagina.split(QStringLiteral("\r\n"));
    ASSERT_EQ(copias.size(), 5) << pagina.toStdString();
    // ANA has no CPF, so {CPF} stays. The copies follow the order of saving: ANA, JOÃO, CAIO.
    // Sorted by name, CAIO would come second.
    EXPECT_EQ(copias[0], U8("<p>ANA &lt;b&gt;|{CPF}|nascida|ESCOLA CENTRAL|DECRETO 1|DOCENTE|{NIS}</p>"));
    // A value holding a placeholder's text is not filled again.
    EXPECT_EQ(copias[1],
              U8("<p>JOÃO {CPF}|111.444.777-35|nascido|ESCOLA CENTRAL|DECRETO 1|DOCENTE|{NIS}</p>"));
    EXPECT_EQ(copias[2], U8("<p>CAIO &amp; CIA|{CPF}|nascido|ESCOLA CENTRAL|DECRETO 1|DOCENTE|{NIS}</p>"));
    EXPECT_TRUE(copias[4].contains(QStringLiteral("|nascida|"))) << "a sex not set reads as the feminine";
    EXPECT_FALSE(pagina.contains(QStringLiteral("<b>")));
    EXPECT_EQ(Abertos.size(), 2);
    EXPECT_EQ(LinhasImpressao(), QStringList(2, U8("IMPRESSÃO DO MODELO DE DOCUMENTO DECLARAÇÃO")));
}

// The PmiImprimirModelo actions print for the current row and need no filter. Here the model has
// the observations placeholder, and a dialog asks for their text first.
TEST_F(DocumentosServidores, ObservacoesEscapadasLinhaALinhaEServidorSelecionado)
{
    Salvar(QStringLiteral("ANA"), 3);
    const int modelo = Modelo(QStringLiteral("ATESTADO"),
                              QStringLiteral("<p>{NOME SERVIDOR}</p><p>{OBSERVACOES DOCUMENTOS DECLARACOES}</p>"));
    TUIConsultaServidores* janela = Abrir();
    // The answer is registered before the action fires, because the dialog is filled in and closed
    // while trigger() is still running.
    Responder<TUIImpressaoDocumentos>([](TUIImpressaoDocumentos* dialogo) {
        Controle<QPlainTextEdit>(dialogo, "MemObservacao")->setPlainText(QStringLiteral("linha <1>\nlinha 2"));
        Controle<QPushButton>(dialogo, "BtnImprimir")->click();
        return dialogo->result();
    });
    Disparar(janela, QStringLiteral("PmiImprimirModelo%1").arg(modelo));
    // Both typed lines come out in capitals and end with a break, the last one included. The typed
    // angle brackets are escaped while the breaks are real tags, so escaping has to happen before
    // the breaks are added.
    EXPECT_EQ(PaginaImpressa(), QStringLiteral("<p>ANA</p><p>LINHA &lt;1&gt;<br>LINHA 2<br></p>"));
    // Cancelled, nothing is printed.
    Abertos.clear();
    Responder<TUIImpressaoDocumentos>([](TUIImpressaoDocumentos* dialogo) {
        Controle<QPushButton>(dialogo, "BtnCancelar")->click();
        return dialogo->result();
    });
    Disparar(janela, QStringLiteral("PmiImprimirModelo%1").arg(modelo));
    EXPECT_TRUE(Abertos.isEmpty());
    // The log was not cleared along with Abertos, so the one line is that of the first printing.
    EXPECT_EQ(LinhasImpressao().size(), 1);
}

TEST_F(DocumentosServidores, ModeloSemTextoRecusadoAntesDeEscrever)
{
    Salvar(QStringLiteral("ANA"), 3);
    const int modelo = Modelo(QStringLiteral("VAZIO"), QString());
    TUIConsultaServidores* janela = Abrir();
    // The model row exists but has no text. The refusal must leave neither an opened page nor a
    // log line behind.
    Disparar(janela, QStringLiteral("PmiImprimirModelo%1").arg(modelo));
    EXPECT_EQ(Mensagens(), QStringList(U8("Não existe nenhum modelo vinculado ao modelo de documento selecionado.")));
    EXPECT_TRUE(Abertos.isEmpty());
    EXPECT_TRUE(LinhasImpressao().isEmpty());
}

TEST_F(DocumentosServidores, VinculoDoDocumentoOUnicoOuOSelecionadoNaVisaoDeVinculos)
{
    const int outra = IncluirEscola(QStringLiteral("ESCOLA NORTE"));
    // Salvar gives a staff member one link and this test needs two, so the record is built by
    // hand.
    TServidor dois;
    dois.SetNome(QStringLiteral("DUAS ESCOLAS"));
    NovoVinculo(dois, m_escola, EnFuncaoProfessor::FuncaoDocente);
    NovoVinculo(dois, outra, EnFuncaoProfessor::FuncaoAuxiliar);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, dois));
    const int modelo = Modelo(QStringLiteral("D"), QStringLiteral("{NOME ESCOLA}/{FUNCAO PROFESSOR}"));
    TUIConsultaServidores* janela = Abrir();
    // Two links and no row of the link view: no school, no link.
    Disparar(janela, QStringLiteral("PmiImprimirModelo%1").arg(modelo));
    // With two links and none chosen there is no telling which school is meant, so both
    // placeholders stay unfilled. The model has no tags and the page equals it, so nothing is
    // wrapped around the text.
    EXPECT_EQ(PaginaImpressa(), QStringLiteral("{NOME ESCOLA}/{FUNCAO PROFESSOR}"));
    // In the link view each row speaks of its own link.
    Escolher(janela->CboVisoes(), QStringLiteral("SERVIDOR X ESCOLA"));
    // The school choice serves as the filter the batch action demands and leaves one of the two
    // link rows, hence a single copy.
    Escolher(janela->CboEscolas(), QStringLiteral("ESCOLA NORTE"));
    Disparar(janela, QStringLiteral("ActImprimirModelo%1").arg(modelo));
    EXPECT_EQ(PaginaImpressa(), U8("ESCOLA NORTE/AUXILIAR/ASSISTENTE EDUCACIONAL"));
}

TEST_F(DocumentosServidores, LoteLeCadaServidorUmaVezQualquerQueSejaONumero)
{
    const int modelo = Modelo(QStringLiteral("D"), QStringLiteral("{NOME SERVIDOR};{NOME ESCOLA}"));
    TUIConsultaServidores* janela = Abrir();
    Disparar(janela, QStringLiteral("ActMarco"));
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    QList<qint64> comandos;
    for (int quantidade : {5, 40}) {
        // Tops the table up to the target, so the second round adds 35 to the 5 already there. The
        // current count numbers the name: SERVIDOR 000 comes first, SERVIDOR 039 last.
        while (Valor("SELECT COUNT(*) FROM TABSERVIDORES").toInt() < quantidade)
            Salvar(QStringLiteral("SERVIDOR %1").arg(Valor("SELECT COUNT(*) FROM TABSERVIDORES").toInt(), 3, 10,
                                                     QLatin1Char('0')),
                   3);
        // The grid was opened before these rows were saved and has to be read again to hold them.
        Logica().AtualizarConsulta();
        // The counter is read before the argument lambda below runs, so whatever BuscarTodos
        // executes is counted too. A total of 1 leaves room for the links' statement alone, with 5
        // staff members or with 40.
        const qint64 antes = banco->QuantidadeExecucoes();
        auto servidores = Logica().ServidoresDocumento(*janela->Grade()->Dados(), [&] {
            janela->Grade()->Dados()->BuscarTodos();
            QList<int> linhas;
            for (int i = 0; i < janela->Grade()->Dados()->rowCount(); ++i)
                linhas.append(i);
            return linhas;
        }());
        comandos.append(banco->QuantidadeExecucoes() - antes);
        // Checked with ASSERT because the next line indexes the last item.
        ASSERT_EQ(servidores->Quantidade(), quantidade);
        EXPECT_EQ(servidores->Item(quantidade - 1)->VinculosEscolas()->Quantidade(), 1);
    }
    // The grid holds the staff fields: one statement for every link.
    EXPECT_EQ(comandos, (QList<qint64>{1, 1}));
    Disparar(janela, QStringLiteral("ActImprimirModelo%1").arg(modelo));
    EXPECT_EQ(PaginaImpressa().count(QStringLiteral(";ESCOLA CENTRAL")), 40);
}

TEST_F(DocumentosServidores, FichaSemSenhaComAsSecoesEscolhidasDuasImpressoesDuasLinhas)
{
    // Saved without a school link, which is what makes the sheet print its sentence about having
    // none.
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA <i>"));
    servidor.SetObservacao(QStringLiteral("OBS <script>"));
    servidor.SetDataNascimento(TData(1980, 3, 1));
    QString senha;
    // The last argument receives the password given to the new record, while the table holds the
    // value read into hash below. The printed sheet is searched for both.
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor, &senha));
    Executar("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, CODIGOAREA, AREA, GRAU) VALUES ('X1', "
             "'FÍSICA', 1, 'CIÊNCIAS', 'LICENCIATURA')");
    Executar("INSERT INTO TABINSTITUICAOSUPERIOR (CODIGOINSTITUICAOSUPERIOR, NOME) VALUES ('9999999', 'OUTRA')");
    // The course is linked to institution 9999999, for which the sheet is expected to answer SIM
    // under Outra Instituição.
    Executar("INSERT INTO TABPROFESSORCURSOSUPERIOR (CODIGOSERVIDOR, CODIGOCURSOSUPERIOR, ORDEMCURSOSUPERIOR, "
             "CODIGOINSTITUICAOSUPERIOR) VALUES (:C, 'X1', 1, 9999999)",
             {{"C", servidor.Codigo()}});
    const QString hash =
        Valor("SELECT SENHA FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", servidor.Codigo()}}).toString();
    TUIConsultaServidores* janela = Abrir();
    QString limpa;
    // The window stays open between printings: one click with no section, one with all of them,
    // then Cancel to leave. limpa has to be read between the two, because the second page takes
    // the place of the first.
    Responder<TUIOpcoesRelatorioFichaServidor>([&](TUIOpcoesRelatorioFichaServidor* opcoes) {
        EXPECT_EQ(opcoes->windowTitle(), U8("Opções"));
        EXPECT_TRUE(Controle<QCheckBox>(opcoes, "ChkDadosEndereco")->isChecked());
        EXPECT_FALSE(Controle<QCheckBox>(opcoes, "ChkDocumentos")->isChecked());
        Controle<QAction>(opcoes, "PmiDesmarcarTodas")->trigger();
        Controle<QPushButton>(opcoes, "BtnImprimir")->click();
        limpa = PaginaImpressa();
        Controle<QAction>(opcoes, "PmiMarcarTodas")->trigger();
        Controle<QPushButton>(opcoes, "BtnImprimir")->click();
        Controle<QPushButton>(opcoes, "BtnCancelar")->click();
        return opcoes->result();
    });
    Disparar(janela, QStringLiteral("PmiImprimirFicha"));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(limpa.contains(QStringLiteral("Ficha do Servidor")));
    // With no section ticked the title remains and the staff data section is gone.
    EXPECT_FALSE(limpa.contains(QStringLiteral("DADOS DO SERVIDOR:")));
    const QString ficha = PaginaImpressa();
    for (const char* secao : {"DADOS DO SERVIDOR:", "DADOS DA NATURALIDADE:", "DADOS DO ENDEREÇO:", "DOCUMENTOS:",
                              "INFORMAÇÕES ADICIONAIS:", "ESCOLAS VINCULADAS:", "CENSO ESCOLAR:"})
        EXPECT_TRUE(ficha.contains(U8(secao))) << secao;
    EXPECT_TRUE(ficha.contains(QStringLiteral("charset=windows-1252")));
    EXPECT_TRUE(ficha.contains(QStringLiteral("ANA &lt;i&gt;")));
    EXPECT_TRUE(ficha.contains(QStringLiteral("OBS &lt;script&gt;")));
    EXPECT_FALSE(ficha.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(ficha.contains(U8("O SERVIDOR NÃO POSSUI VÍNCULO COM NENHUMA ESCOLA.")));
    EXPECT_TRUE(ficha.contains(servidor.Login()));
    // contains() is true for an empty string, so these two checks would also fail if no hash or
    // password had been obtained.
    EXPECT_FALSE(ficha.contains(hash)) << "never the password's hash";
    EXPECT_FALSE(ficha.contains(senha)) << "never the password";
    EXPECT_TRUE(ficha.contains(U8("<td><b>Outra Instituição</b></td><td>SIM</td>")));
    const QString linha = U8("IMPRESSÃO DA FICHA DO SERVIDOR N° %1").arg(servidor.Codigo());
    EXPECT_EQ(LinhasImpressao(), QStringList(2, linha));
    EXPECT_EQ(Abertos.size(), 2);
}

TEST_F(DocumentosServidores, FichaEModeloNomeiamSoArquivosQueExistemEDeclaramSeuCharset)
{
    const qint64 ana = Salvar(QStringLiteral("ANA"), 3);
    const int modelo = Modelo(QStringLiteral("DECLARAÇÃO"),
                              QStringLiteral("<p><img src=\"{CAMINHO LOGO ENTIDADE}\">{NOME SERVIDOR}</p>"));
    // A program folder whose letterhead has both logos.
    QList<QUrl> abertos;
    // Openings now go to this local list, which is why the counts below read abertos and not the
    // fixture's Abertos.
    TDocumentosTeste documentos(abertos);
    documentos.TimbreComLogos();

    Logica().ImprimirFichaServidor(ana, TSecoesFicha());
    ASSERT_EQ(abertos.size(), 1) << Mensagens().join(" | ").toStdString();
    // Both documents are read from CaminhoExportFile(), so the sheet has to be checked before the
    // model is printed.
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile())) << "record sheet";

    TUIConsultaServidores* janela = Abrir();
    Disparar(janela, QStringLiteral("ActMarco"));
    Disparar(janela, QStringLiteral("ActImprimirModelo%1").arg(modelo));
    ASSERT_EQ(abertos.size(), 2) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile())) << "document model";
    // Latin-1 turns each byte into one character, so the search works on the raw page whatever
    // accents it holds. The logo's path is relative and climbs one folder.
    EXPECT_TRUE(QString::fromLatin1(Ler(CaminhoExportFile())).contains(QStringLiteral("<img src=\"../LogoDefaultEntidade.jpg\">")));
}

TEST_F(DocumentosServidores, FichaDeServidorInexistenteMostraOMotivoENaoImprime)
{
    // No staff member is saved in this test, so the code finds no row.
    Logica().ImprimirFichaServidor(987654, TSecoesFicha());
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    // The box's own sentence first, the reason on a line of its own.
    const QString frase = U8("Ocorreu um erro inesperado ao tentar gerar a ficha do servidor. A operação não pôde ser "
                             "realizada.\nDescrição do erro: \n");
    EXPECT_TRUE(mensagens[0].startsWith(frase)) << mensagens[0].toStdString();
    // The wording of the reason is left open: the message just has to be longer than its fixed
    // part.
    EXPECT_GT(mensagens[0].size(), frase.size()) << "the reason is given";
    EXPECT_TRUE(Abertos.isEmpty());
    EXPECT_TRUE(LinhasImpressao().isEmpty());
}
