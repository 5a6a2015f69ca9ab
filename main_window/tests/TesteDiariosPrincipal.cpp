// The class-diary import as a secretary reaches it from the main window:
// "Turmas", then the tool "Importar diários de classe" of the class query
// window. Without a diary model in Custom.config it warns; with one the
// import window opens, fits a 1366 × 768 screen and lists a chosen file.
#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "JanelasTeste.h"
#include "SuportePrincipal.h"
#include "SuporteTela.h"
#include "UntLGConfiguracoes.h"
#include "UntLGTurmas.h"
#include "UntUIConsultaTurmas.h"
#include "UntUIImportacaoDiario.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

QByteArray Diario()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<DIARIOELETRONICO VERSAO=\"1.3\" DATAGERACAO=\"2026-05-04\" HORAGERACAO=\"10:30:00\">\n"
        "<CONFIGURACOES><IMPRESSAO><MODELO ID=\"PICOREDO\"/></IMPRESSAO></CONFIGURACOES>\n"
        "<PROFESSOR><ID>1</ID><NOME>MARIA</NOME></PROFESSOR>\n"
        "<ESCOLA><ID>1</ID><NOME>ESCOLA CENTRAL</NOME><MUNICIPIO>SANTOS</MUNICIPIO><UF>SP</UF></ESCOLA>\n"
        "<CURSO><ID>1</ID><NOME>FUNDAMENTAL</NOME></CURSO>\n"
        "<CALENDARIOESCOLAR><ANOLETIVO>2026</ANOLETIVO></CALENDARIOESCOLAR>\n"
        "<DIARIO ID=\"1\"><SERIE><ID>1</ID><NOME>1º ANO</NOME></SERIE>"
        "<TURMA><ID>1</ID><NOME>1º A</NOME><TURNO>MATUTINO</TURNO></TURMA>"
        "<DISCIPLINAS><DISCIPLINA><ID>1</ID><TIPO>PRINCIPAL</TIPO><NOME>PORTUGUÊS</NOME></DISCIPLINA></DISCIPLINAS>"
        "<BIMESTRES><BIMESTRE IMPORTADO=\"FALSE\"><ID>1</ID><NOME>1º BIMESTRE</NOME><AULASDADAS>8</AULASDADAS>"
        "</BIMESTRE></BIMESTRES></DIARIO>\n</DIARIOELETRONICO>\n");
}

}  // namespace

TEST_F(Inicio, ImportacaoDeDiariosAbertaPelaConsultaDeTurmas)
{
    const QString banco = NovoBanco();
    ASSERT_NE(IniciarComAdministrador(banco), nullptr);
    for (const char* sql : {
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA CENTRAL')",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PERIODOANO) VALUES (1, '2026', "
             "'CALENDÁRIO', 'BIMESTRAL')",
             "INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO) VALUES (1, 'FUNDAMENTAL', 1)",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, NOME, CODIGOORDEM) VALUES (1, 1, '1º ANO', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, TIPODIARIO, ORDEM) "
             "VALUES (1, 1, 'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO) "
             "VALUES (1, 1, 1, '1º BIMESTRE', 'NORMAL')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (1, 1, 1, '1º A', 'MATUTINO')",
         })
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
    const QString arquivo = m_pasta->Caminho(QStringLiteral("turma.diario"));
    {
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(Diario());
    }

    Controle<QAction>(JanelaPrincipal(), "ActTurmas")->trigger();
    ASSERT_NE(TLGTurmas::Instancia(), nullptr);
    auto* consulta = qobject_cast<TUIConsultaTurmas*>(TLGTurmas::Instancia()->JanelaConsulta());
    ASSERT_NE(consulta, nullptr);
    QAction* importar = Controle<QAction>(consulta, "ActImportacaoDiario");

    // The installed Custom.config names no model.
    Dialogos::LimparExibidos();
    importar->trigger();
    EXPECT_EQ(Textos(), QStringList("O modelo de diário informado no arquivo de configuração é inválido."));

    // With a model, the window opens; a file chosen in it is listed.
    const QString custom = m_pasta->Caminho(QStringLiteral("Custom.config"));
    QFile entrada(custom);
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    QByteArray texto = entrada.readAll();
    entrada.close();
    texto.replace("<MODELO ID=\"\"/>", "<MODELO ID=\"PICOREDO\"/>");
    QFile saida(custom);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saida.write(texto);
    saida.close();
    TLGConfiguracoes::Instancia()->LerCustomConfig();

    bool aberta = false;
    Responder<TUIImportacaoDiario>([&](TUIImportacaoDiario* janela) {
        aberta = true;
        janela->show();
        EXPECT_EQ(janela->windowTitle(), "Diários de classe");
        Dialogos::EnfileirarAcao([&arquivo](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            EXPECT_NE(dialogo, nullptr);
            EXPECT_EQ(w->objectName(), "DlgAbrirArquivo");
            if (!dialogo)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialogo->nameFilters(), QStringList("Diários de classe eletrônicos (*.diario)"));
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        Clicar(janela, "BtnLocalizarArquivo");
        auto* lista = Controle<QTreeWidget>(janela, "LstDiarios");
        EXPECT_EQ(lista->topLevelItemCount(), 1);
        EXPECT_EQ(lista->topLevelItem(0)->text(4), "Não importado");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNomeArquivo")->text(), arquivo);
        // The icons the program gives every tool button at start.
        IconesBotoes::Aplicar(janela);
        const QStringList problemas = Tela::ProblemasDialogo(janela, QRect(0, 0, Tela::kLargura, Tela::kAltura));
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
        return int(QDialog::Rejected);
    });
    importar->trigger();
    EXPECT_TRUE(aberta) << Textos().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}
