// Step 8: the school census. The census years set in the settings; the
// initial export, whose critics report shows what the registrations lack;
// the school, staff and students completed through their windows and the
// file written; the final export, which waits for the year's closing; and
// the written file imported into a second database made by the schema, as
// a new installation would. Step 11, after the closing: the final census.
#include "SuporteAnoLetivo.h"

#include "ClsAplicacao.h"
#include "ComparacaoCenso.h"
#include "DialogosTeste.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroAlunosAta.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroEscolas.h"
#include "UntUICadastroServidores.h"
#include "UntUIConfiguracoes.h"
#include "UntUIExportacaoCenso.h"
#include "UntUIImportacaoCenso.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>

namespace {

// The next file dialog chooses the file.
void EscolherArquivo(const QString& arquivo)
{
    Dialogos::EnfileirarAcao([arquivo](QWidget* dialogo) {
        auto* escolha = qobject_cast<QFileDialog*>(dialogo);
        EXPECT_NE(escolha, nullptr) << "the file dialog was expected";
        if (!escolha)
            return int(QDialog::Rejected);
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
}

// The export window of the side menu's button, on the database's school,
// saving to the file; the boxes the export shows then take the answers, and
// what the export opened is used while the window is still open.
void Exportar(QWidget* principal, const char* botao, const QString& arquivo,
              const QList<int>& respostas = {}, const std::function<void(QWidget*)>& depois = {})
{
    NaJanela<TUIExportacaoCenso>([arquivo, respostas, depois](TUIExportacaoCenso* j) {
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
        EscolherArquivo(arquivo);
        for (const int resposta : respostas)
            Dialogos::EnfileirarResposta(resposta);
        Clicar(j, "BtnOk");
        if (depois)
            depois(j);
        Clicar(j, "BtnCancelar");
    });
    Controle<QToolButton>(principal, botao)->click();
}

void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// What the critics report asks of a student: sex, colour, the zone of
// residence and the INEP code the census gave him in an earlier year.
void CompletarAluno(TUICadastroAlunos* j, const QString& sexo, const QString& inep)
{
    Pagina(j, "PgcDadosAlunos", "TabDadosGerais");
    Escolher(j, "CboSexo", sexo);
    Escolher(j, "CboCor", QStringLiteral("PARDA"));
    Escolher(j, "CboZonaResidencia", QStringLiteral("URBANA"));
    Pagina(j, "PgcDadosAlunos", "TabCensoEscolar");
    Pagina(j, "PgcCensoEscolar", "TabIdentificacao");
    Digitar(j, "EdtCodigoINEP", inep);
    Clicar(j, "BtnSalvar");
}

// And of a staff member: CPF, sex, colour, the zone of residence, the
// schooling (secondary, teacher training) and, for the manager, an e-mail;
// with the INEP code of the teacher the census knows.
void CompletarServidor(TUICadastroServidores* j, const QString& cpf, const QString& sexo, const QString& email,
                       const QString& inep)
{
    Pagina(j, "PgcDadosServidores", "TabDadosGerais");
    Escolher(j, "CboSexo", sexo);
    Escolher(j, "CboCor", QStringLiteral("BRANCA"));
    Pagina(j, "PgcServidores", "TabEndereco");
    Escolher(j, "CboZonaResidencia", QStringLiteral("URBANA"));
    if (!email.isEmpty())
        Digitar(j, "EdtEmail", email);
    Pagina(j, "PgcServidores", "TabDocumentos");
    Pagina(j, "PgcDocumentos", "TabCPFPassaporte");
    Digitar(j, "MskCPF", cpf);
    Sair(j, "MskCPF");
    Pagina(j, "PgcDadosServidores", "TabCensoEscolar");
    Pagina(j, "PgcCensoEscolar", "TabIdentificacao");
    Digitar(j, "EdtCodigoINEP", inep);
    Escolher(j, "CboEscolaridade", QStringLiteral("ENSINO MÉDIO"));
    Escolher(j, "CboEnsinoMedioCursado", QStringLiteral("MODALIDADE NORMAL (MAGISTÉRIO)"));
    Clicar(j, "BtnSalvar");
}

// The census years and reference dates, which a new database lacks, in
// the settings window.
void DatasDoCenso(QWidget* principal)
{
    Responder<TUIConfiguracoes>([](TUIConfiguracoes* j) {
        j->show();
        auto* opcoes = Controle<QListWidget>(j, "LstOpcoes");
        const auto censo = opcoes->findItems(QStringLiteral("Censo escolar"), Qt::MatchExactly);
        EXPECT_EQ(censo.size(), 1) << "the settings offer the census page";
        if (!censo.isEmpty())
            opcoes->setCurrentItem(censo.first());
        Digitar(j, "EdtAnoBaseCensoInicial", QStringLiteral("2026"));
        Digitar(j, "MskDataReferenciaCensoInicial", QStringLiteral("27052026"));
        Digitar(j, "EdtAnoBaseCensoFinal", QStringLiteral("2026"));
        Digitar(j, "MskDataReferenciaCensoFinal", QStringLiteral("18122026"));
        Clicar(j, "BtnOk");
        return j->result();
    });
    Controle<QAction>(principal, "ActConfiguracoes")->trigger();
}

// The fields of each entity the critics report names, in report order
// ("Código aluno 2: Sexo" per critic).
QStringList CamposCriticados(const QString& pagina)
{
    QStringList campos;
    QString codigo;
    static const QRegularExpression kItem(QStringLiteral("(Código [^:<]*): <b>([^<]*)</b>|<b>Campo: </b></td>"
                                                         "<td class=\"Campo\">([^<]*)</td>"));
    for (const QRegularExpressionMatch& m : kItem.globalMatch(pagina)) {
        if (!m.captured(1).isEmpty())
            codigo = m.captured(1) + QLatin1Char(' ') + m.captured(2);
        else
            campos << codigo + QStringLiteral(": ") + m.captured(3);
    }
    return campos;
}

// Ana's enrolment in the resource room and Carla's in the chess club, in
// the census file: each class once, with a code no other class of the file
// has, and each enrolment's line naming its class by that code; Ana's with
// the kind of specialised service she was given.
void ConferirMatriculasEspeciais(const QString& conteudo)
{
    const QStringList linhas = conteudo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList codigos;     // of every class line
    QMap<QString, QString> codigoTurma;  // class name → its code
    for (const QString& linha : linhas.filter(QRegularExpression(QStringLiteral("^20\\|")))) {
        const QStringList campos = linha.split('|');
        codigos << campos.value(2);
        codigoTurma.insert(campos.value(4), campos.value(2));
    }
    QStringList repetidos;
    for (const QString& codigo : codigos)
        if (codigos.count(codigo) > 1 && !repetidos.contains(codigo))
            repetidos << codigo;
    EXPECT_EQ(repetidos, QStringList()) << "class codes the file gives more than one class: "
                                        << linhas.filter(QRegularExpression(QStringLiteral("^20\\|"))).join('\n').toStdString();
    for (const auto& [turma, aluno, atendimentos] :
         {std::tuple{"SALA DE RECURSOS", "ALU1", "0|0|0|0|0|0|0|0|0|0|1"}, std::tuple{"XADREZ", "ALU3", ""}}) {
        SCOPED_TRACE(turma);
        EXPECT_TRUE(codigoTurma.contains(QString::fromUtf8(turma))) << "the class's line is in the file";
        const QStringList matriculas =
            linhas.filter(QRegularExpression(QStringLiteral("^60\\|[^|]*\\|%1\\|[^|]*\\|%2\\|")
                                                 .arg(QString::fromLatin1(aluno), codigoTurma.value(QString::fromUtf8(turma)))));
        EXPECT_EQ(matriculas.size(), 1) << "the enrolment's line: " << matriculas.join('\n').toStdString();
        if (matriculas.size() != 1)
            continue;
        // The eleven kinds of specialised service follow the class's census
        // code, the enrolment's and the multi-stage class.
        if (*atendimentos)
            EXPECT_EQ(matriculas.first().split('|').mid(8, 11).join('|'), QString::fromLatin1(atendimentos))
                << matriculas.first().toStdString();
    }
    // Two lines each: the regular class and the other one.
    for (const char* aluno : {"ALU1", "ALU3"})
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^60\\|[^|]*\\|%1\\|").arg(QString::fromLatin1(aluno)))).size(), 2)
            << aluno;
}

}  // namespace

void AnoLetivo::Censo()
{
    const QString pasta = BancoTeste::PastaTemporaria();
    const QString inicial = QDir(pasta).filePath(QStringLiteral("censo_inicial.txt"));
    const QString final_ = QDir(pasta).filePath(QStringLiteral("censo_final.txt"));

    DatasDoCenso(Principal());
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Banco("SELECT ANOBASECENSOINICIAL || ' ' || DATAREFERENCIACENSOINICIAL || ' ' || ANOBASECENSOFINAL || "
                    "' ' || DATAREFERENCIACENSOFINAL FROM TABCONFIGURACOES")
                  .toString(),
              "2026 2026-05-27 2026 2026-12-18");

    // The first export: the registrations typed so far lack what the census
    // asks, the file is not written and the critics report says what.
    const int documentos = m_abertos.size();
    QString criticas;
    Exportar(Principal(), "BtnExportacaoCensoInicial", inicial, {Dialogos::BotaoSim},  // see the critics now
             [this, &criticas](QWidget* exportacao) { criticas = UsarDocumento(exportacao); });
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList("Ocorreram erros durante a validação dos dados. Não foi possível gerar o "
                                            "arquivo de exportação. \nDeseja visualizar os erros agora?"));
    EXPECT_FALSE(QFileInfo::exists(inicial));
    ASSERT_EQ(m_abertos.size(), documentos + 1) << "the critics report was opened";
    EXPECT_TRUE(criticas.contains(QStringLiteral("Cadastro de alunos"))) << criticas.toStdString();
    const QString relatorio = QString(PaginaImpressa()).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
    for (const char* trecho : {"ESCOLA MUNICIPAL MONTEIRO LOBATO - 35012345", "Cadastro de escolas", "Campo: CEP",
                               "Campo: Credencial pública", "Cadastro de servidores", "Campo: CPF",
                               "Campo: Identificação - Maior escolaridade concluída", "Cadastro de alunos",
                               "Campo: Identificação - Código aluno INEP", "Campo: Cor/Raça",
                               "Campo: Zona de residência", "Campo: Localização diferenciada"})
        EXPECT_TRUE(relatorio.contains(QString::fromUtf8(trecho))) << trecho << " in " << relatorio.toStdString();
    // The differentiated location nobody chose is asked for, not refused as a
    // value the secretary never saw.
    EXPECT_FALSE(relatorio.contains(QStringLiteral("ÁREA DE ASSENTAMENTO"))) << relatorio.toStdString();
    EXPECT_FALSE(relatorio.contains(QStringLiteral("Campo não previsto no layout"))) << relatorio.toStdString();
    // Each missing value once, and a CPF with nothing typed shows no value.
    const QStringList campos = CamposCriticados(PaginaImpressa());
    QStringList repetidos;
    for (const QString& campo : campos)
        if (std::count_if(campos.begin(), campos.end(), [&campo](const QString& outro) {
                return outro.compare(campo, Qt::CaseInsensitive) == 0;
            }) > 1)
            repetidos << campo;
    EXPECT_EQ(repetidos, QStringList()) << campos.join(" | ").toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("Total de erros: %1 ").arg(campos.size())))
        << campos.size() << " in " << relatorio.toStdString();
    EXPECT_FALSE(relatorio.contains(QStringLiteral(". . -"))) << relatorio.toStdString();

    // The report guides the secretary: the school's address and census
    // identification, then each staff member and student it names.
    QWidget* escolas = AbrirConsulta("ActEscolas", "TUIConsultaEscolas");
    ASSERT_NE(escolas, nullptr);
    ASSERT_TRUE(Selecionar(escolas, "NOME", QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO")));
    NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* j) {
        Pagina(j, "PgcEscolas", "TabDadosGerais");
        Digitar(j, "MskCEP", QStringLiteral("13010000"));
        Escolher(j, "CboDistrito", QStringLiteral("CAMPINAS"));
        Pagina(j, "PgcEscolas", "TabCensoEscolar");
        Pagina(j, "PgcCensoEscolar", "TabIdentificacao");
        EXPECT_EQ(Controle<QComboBox>(j, "CboLocalizacaoDiferenciada")->currentText(), QString())
            << "what the report asks for shows empty";
        Escolher(j, "CboLocalizacaoDiferenciada", QStringLiteral("A ESCOLA NÃO ESTÁ EM ÁREA DE LOCALIZAÇÃO DIFERENCIADA"));
        // What the census asks of a school in activity, which a file read
        // back must hold: the council of its public accreditation, an
        // equipment, a form of teaching and a cultural material.
        Escolher(j, "CboCredencialPublica", QStringLiteral("SIM"));
        Controle<QCheckBox>(j, "ChkConselhoMunicipal")->setChecked(true);
        Pagina(j, "PgcCensoEscolar", "TabEquipamentos");
        Marcar(j, "LstEquipamento", QStringLiteral("IMPRESSORA"));
        Pagina(j, "PgcCensoEscolar", "TabEtapasFormasEnsino");
        Marcar(j, "LstFormaEnsino", QStringLiteral("SÉRIE/ANO (SÉRIES ANUAIS)"));
        Pagina(j, "PgcCensoEscolar", "TabAtendimento");
        Marcar(j, "LstMaterialCultural", QStringLiteral("JOGOS EDUCATIVOS"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(escolas, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());

    QWidget* servidores = AbrirConsulta("ActServidores", "TUIConsultaServidores");
    ASSERT_NE(servidores, nullptr);
    for (const auto& [nome, cpf, sexo, email, inep] :
         {std::tuple{"HELENA PRADO", "11144477735", "FEMININO", "", "100000000001"},
          std::tuple{"CARLOS MENDES", "12345678909", "MASCULINO", "carlos.mendes@educacao.campinas.sp.gov.br",
                     "100000000002"}}) {
        ASSERT_TRUE(Selecionar(servidores, "NOME", QString::fromUtf8(nome)));
        NaJanela<TUICadastroServidores>([cpf = cpf, sexo = sexo, email = email, inep = inep](TUICadastroServidores* j) {
            CompletarServidor(j, QString::fromUtf8(cpf), QString::fromUtf8(sexo), QString::fromUtf8(email),
                              QString::fromUtf8(inep));
        });
        Controle<QAction>(servidores, "ActAlterar")->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << nome << ": " << Textos().join(" | ").toStdString();
    }
    EXPECT_EQ(MensagensNovas(), QStringList());

    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    for (const auto& [nome, sexo, inep] : {std::tuple{"ANA BEATRIZ SOUZA", "FEMININO", "200000000001"},
                                           std::tuple{"BRUNO COSTA LIMA", "MASCULINO", "200000000002"},
                                           std::tuple{"CARLA DIAS MOURA", "FEMININO", "200000000003"}}) {
        ASSERT_TRUE(Selecionar(alunos, "NOME", QString::fromUtf8(nome)));
        NaJanela<TUICadastroAlunos>([sexo = sexo, inep = inep](TUICadastroAlunos* j) {
            CompletarAluno(j, QString::fromUtf8(sexo), QString::fromUtf8(inep));
        });
        Controle<QAction>(alunos, "ActAlterar")->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << nome << ": " << Textos().join(" | ").toStdString();
    }
    EXPECT_EQ(MensagensNovas(), QStringList());

    // Exported again: the file is written, its school, class and three
    // students in it, and each sent row keeps its line in the file.
    Exportar(Principal(), "BtnExportacaoCensoInicial", inicial, {Dialogos::BotaoOk});
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList(QStringLiteral("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + inicial))
        << QString(PaginaImpressa()).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified().toStdString();
    ASSERT_TRUE(QFileInfo::exists(inicial)) << "no census file was written";
    QFile arquivo(inicial);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromLatin1(arquivo.readAll());
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("00|35012345|"))) << conteudo.left(200).toStdString();
    for (const char* trecho : {"|ESCOLA MUNICIPAL MONTEIRO LOBATO|", "|5º ANO A|", "|ANA BEATRIZ SOUZA|",
                               "|BRUNO COSTA LIMA|", "|CARLA DIAS MOURA|", "|HELENA PRADO|"})
        EXPECT_TRUE(conteudo.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSTURMAS WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL"), 3);
    // The three recorded as sent to the school's initial census, which the
    // final census tells from the students admitted after it.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSCENSO C JOIN TABESCOLA E ON E.CODIGOESCOLA = C.CODIGOESCOLA "
                     "WHERE C.CENSO = 1 AND E.NOME = 'ESCOLA MUNICIPAL MONTEIRO LOBATO'"),
                3);
    ConferirSemParar([&conteudo] { ConferirMatriculasEspeciais(conteudo); });

    // The final census reads the minutes of final results: while the
    // course's year is open it says so and writes nothing (the closed year's
    // final census follows its closing).
    Exportar(Principal(), "BtnExportacaoCensoFinal", final_, {Dialogos::BotaoOk});
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList("Não foi possível gerar o arquivo pois ainda existe(m) curso(s) vinculado(s) ao ano base "
                          "'2026'. É necessário que todos os cursos vinculados a este ano letivo sejam finalizados, "
                          "pois os dados são recuperados das atas de resultados finais."));
    EXPECT_FALSE(QFileInfo::exists(final_));

    // A second installation: its own database from the schema, its first
    // use, then the file imported.
    TLGPrincipal::Liberar();
    Aplicacao::RedefinirTermino();
    m_segundoBanco = BancoTeste::NovoArquivo();
    PrimeiroUsoEm(m_segundoBanco);
    ASSERT_FALSE(FalhouNoPasso());
    // Its census dates, which the import checks the students' birth dates by.
    DatasDoCenso(Principal());
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The written file read back: its school listed, ticked and imported,
    // with its staff, its manager and its three students (a class is not
    // made by an import: it needs the course and series the file cannot
    // name).
    NaJanela<TUIImportacaoCenso>([inicial](TUIImportacaoCenso* j) {
        EscolherArquivo(inicial);
        Clicar(j, "BtnLocalizarArquivoCenso");
        auto* escolas = Controle<QTreeWidget>(j, "LstEscolas");
        ASSERT_EQ(escolas->topLevelItemCount(), 1) << Textos().join(" | ").toStdString();
        EXPECT_EQ(escolas->topLevelItem(0)->text(2), QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO"));
        escolas->topLevelItem(0)->setCheckState(0, Qt::Checked);
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // imported
        Clicar(j, "BtnOk");
        Clicar(j, "BtnCancelar");
    });
    Controle<QToolButton>(Principal(), "BtnImportacaoCenso")->click();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList("A importação dos dados do censo escolar foi realizada com sucesso."));
    const auto noSegundo = [this](const char* sql) {
        return BancoTeste::ValorConfirmado(m_segundoBanco, QString::fromUtf8(sql)).toString();
    };
    EXPECT_EQ(noSegundo("SELECT NOME || '|' || CODIGOESCOLAINEP || '|' || CODIGODISTRITO FROM TABESCOLA"),
              QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO|35012345|350950205"));
    EXPECT_EQ(noSegundo("SELECT LIST(NOME || ':' || CODIGOPROFESSORINEP, '|') FROM (SELECT NOME, CODIGOPROFESSORINEP "
                        "FROM TABSERVIDORES ORDER BY NOME)"),
              QStringLiteral("CARLOS MENDES:100000000002|HELENA PRADO:100000000001"));
    EXPECT_EQ(noSegundo("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = E.CODIGOGESTOR"),
              QStringLiteral("CARLOS MENDES"));
    EXPECT_EQ(noSegundo("SELECT LIST(NOME || ':' || CODIGOALUNOINEP, '|') FROM (SELECT NOME, CODIGOALUNOINEP FROM "
                        "TABALUNO ORDER BY NOME)"),
              QStringLiteral("ANA BEATRIZ SOUZA:200000000001|BRUNO COSTA LIMA:200000000002|CARLA DIAS MOURA:"
                             "200000000003"));
    // And what the file carries reads the same in both databases, table by
    // table: the school and its census lists, the staff with their courses,
    // the manager, the students with their needs and resources.
    ConferirSemParar([&] {
    const ComparacaoCenso::TResultado comparacao = ComparacaoCenso::Comparar(inicial, m_banco, m_segundoBanco);
    EXPECT_EQ(comparacao.Diferencas, QStringList());
    for (const char* comparado : {"TABESCOLA 35012345", "TABESCOLAEQUIPAMENTO 35012345", "GESTOR 35012345",
                                  "TABSERVIDORES CARLOS MENDES", "TABALUNO CARLA DIAS MOURA"})
        EXPECT_TRUE(comparacao.Comparados.contains(QString::fromUtf8(comparado)))
            << comparado << " in " << comparacao.Comparados.join(" | ").toStdString();
    });

    // Back to the school's own database, where the year goes on.
    Entrar(m_banco);
    ASSERT_FALSE(FalhouNoPasso());
}

// Step 11: the final census of the closed year, read from the minutes of
// final results. The census codes it needs came back from the initial
// census: the class's and each enrolment's, typed into the minutes.
void AnoLetivo::CensoFinal()
{
    const QString final_ = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("censo_final.txt"));
    // The minutes the closing left: Bruno, relocated, is in the fifth year
    // B's as transferred, and in the fifth year A's as relocated.
    ASSERT_EQ(Banco("SELECT LIST(X, ' | ') FROM (SELECT T.NOME || ':' || L.NOMEALUNO || ':' || L.RESULTADOFINAL AS X "
                    "FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA JOIN TABALUNOATA L ON "
                    "L.CODIGOATA = A.CODIGOATA ORDER BY T.NOME, L.NOMEALUNO)")
                  .toString(),
              QStringLiteral("5º ANO A:ANA BEATRIZ SOUZA:APROVADO | 5º ANO A:BRUNO COSTA LIMA:REMANEJADO | "
                             "5º ANO A:CARLA DIAS MOURA:REPROVADO | 5º ANO B:BRUNO COSTA LIMA:TRANSFERIDO"));
    QWidget* atas = AbrirConsulta("ActAtas", "TUIConsultaAtas");
    ASSERT_NE(atas, nullptr);
    using TMatriculas = QList<QPair<QString, QString>>;  // student, enrolment code
    for (const auto& [turma, turmaInep, matriculas] :
         {std::tuple{"5º ANO A", "30000001",
                     TMatriculas{{QStringLiteral("ANA BEATRIZ SOUZA"), QStringLiteral("400000001")},
                                 {QStringLiteral("CARLA DIAS MOURA"), QStringLiteral("400000003")}}},
          std::tuple{"5º ANO B", "30000002",
                     TMatriculas{{QStringLiteral("BRUNO COSTA LIMA"), QStringLiteral("400000002")}}}}) {
        ASSERT_TRUE(Selecionar(atas, "NOMETURMA", QString::fromUtf8(turma)));
        NaJanela<TUICadastroAtas>([turmaInep = turmaInep, matriculas = matriculas](TUICadastroAtas* ata) {
            Digitar(ata, "EdtCodigoTurmaInep", QString::fromUtf8(turmaInep));
            auto* alunos = Controle<QTreeWidget>(ata, "LstAlunos");
            for (const auto& [nome, matricula] : matriculas) {
                QTreeWidgetItem* linha = nullptr;
                for (int i = 0; i < alunos->topLevelItemCount() && !linha; ++i)
                    for (int c = 0; c < alunos->columnCount(); ++c)
                        if (alunos->topLevelItem(i)->text(c) == nome)
                            linha = alunos->topLevelItem(i);
                ASSERT_NE(linha, nullptr) << "the minutes list " << nome.toStdString();
                alunos->setCurrentItem(linha);
                Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // alter the student in the minutes
                NaJanela<TUICadastroAlunosAta>([matricula = matricula](TUICadastroAlunosAta* j) {
                    Digitar(j, "EdtCodigoMatriculaInep", matricula);
                    Sair(j, "EdtCodigoMatriculaInep");
                    Clicar(j, "BtnSalvar");
                });
                Clicar(ata, "BtnAlterarAluno");
            }
            // Who signs the minutes the closing generated, as for the fifth year A's.
            AssinarAta(ata);
            Clicar(ata, "BtnSalvar");
        });
        Controle<QAction>(atas, "ActAlterar")->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << turma << ": " << Textos().join(" | ").toStdString();
        const QString pergunta = QStringLiteral("Ao alterar o aluno na ata, seus dados também serão alterados na série "
                                                "correspondente do histórico. Tem certeza que deseja alterar na ata o "
                                                "aluno selecionado?");
        EXPECT_EQ(MensagensNovas(), QStringList(matriculas.size(), pergunta));
    }
    ASSERT_EQ(Banco("SELECT LIST(X, ' ') FROM (SELECT A.CODIGOTURMAINEP || ':' || L.CODIGOMATRICULAINEP AS X FROM "
                    "TABATA A JOIN TABALUNOATA L ON L.CODIGOATA = A.CODIGOATA WHERE L.CODIGOMATRICULAINEP <> '' "
                    "ORDER BY 1)")
                  .toString(),
              QStringLiteral("30000001:400000001 30000001:400000003 30000002:400000002"));

    // The courses of the specialised service and of complementary
    // activities have no closing (the courses window refuses it) and stay
    // on 2026: the final census does not wait for them.
    QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
    ASSERT_NE(cursos, nullptr);
    ASSERT_TRUE(Selecionar(cursos, "NOME", QStringLiteral("ATENDIMENTO EDUCACIONAL ESPECIALIZADO")));
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);
    Controle<QAction>(cursos, "ActFinalizarPeriodoLetivo")->trigger();
    EXPECT_EQ(MensagensNovas(),
              QStringList("Não é possível realizar a operação para a modalidade do curso selecionado."));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABCURSO C JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
                     "WHERE K.ANOLETIVO = '2026'"),
              2);

    const int documentos = m_abertos.size();
    Exportar(Principal(), "BtnExportacaoCensoFinal", final_, {Dialogos::BotaoSim});
    EXPECT_EQ(MensagensNovas(),
              QStringList(QStringLiteral("O arquivo de exportação foi gerado com sucesso.\nArquivo: ") + final_))
        << (m_abertos.size() > documentos ? QString(PaginaImpressa())
                                                .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                                .simplified()
                                                .toStdString()
                                          : std::string());
    ASSERT_TRUE(QFileInfo::exists(final_)) << "no final census file was written";
    QFile arquivo(final_);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("89|35012345|12345678909|CARLOS MENDES|")))
        << linhas[0].toStdString();
    // The three sent in the initial census (record 90), by the student's and
    // the enrolment's census codes.
    for (const char* aluno : {"|200000000001|", "|200000000002|", "|200000000003|"})
        EXPECT_EQ(linhas.mid(1).filter(QString::fromUtf8(aluno)).size(), 1) << aluno;
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(linhas[i].startsWith(QStringLiteral("90|35012345|"))) << linhas[i].toStdString();
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSCENSO WHERE CENSO = 2"), 3);
}
