// Document models on a real database: the logic's save, duplicate check,
// listing and deletion, and the window "Modelos de documentos": create,
// change and view a model, import an HTML file and export it back byte for
// byte, the checks of a save in their order.
#include "ClsDialogos.h"
#include "ClsWin1252.h"
#include "SuporteImpressao.h"
#include "UntDatabaseAccess.h"
#include "UntLGModelosDocumentos.h"
#include "UntUICadastroModelosDocumentos.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The tests reach the models in two ways: straight through m_logica, or through the window that
// its Abrir opens. The steps for a window are queued first with NaJanela and run once Abrir shows
// it. Results are then read from the database, the action log and the messages shown.
class ModelosDocumentos : public TesteImpressao {
protected:
    // The model has no code of its own yet; saving it as an inclusion is what gives it one.
    static std::unique_ptr<TModeloDocumento> Modelo(const QString& nome, const QString& modulo, const QString& texto)
    {
        auto modelo = std::make_unique<TModeloDocumento>();
        modelo->SetNomeDocumento(nome);
        modelo->SetModulo(modulo);
        modelo->SetModelo(texto);
        return modelo;
    }

    int Confirmados(const QString& condicao = QStringLiteral("1 = 1")) const
    {
        // The condition is joined into the SQL as it is, so it must be a complete expression. The
        // default, 1 = 1, counts the whole table.
        return BancoTeste::ValorConfirmado(m_arquivo,
                                           QStringLiteral("SELECT COUNT(*) FROM TABMODELOSDOCUMENTOS WHERE ") + condicao)
            .toInt();
    }

    // The next file dialog (of that name) chooses the file.
    static void EscolherArquivo(const char* dialogo, const QString& arquivo)
    {
        // Both values are captured by copy because the action runs later, when the dialog opens
        // and this function has already returned. The dialog name is a bare pointer, so it must
        // point to text that lives that long, as the literals passed here do.
        Dialogos::EnfileirarAcao([dialogo, arquivo](QWidget* w) {
            auto* arquivos = qobject_cast<QFileDialog*>(w);
            EXPECT_NE(arquivos, nullptr);
            EXPECT_EQ(w->objectName(), QLatin1String(dialogo));
            // A failed EXPECT goes on running and ASSERT cannot be used in a function that returns
            // a value, so the null pointer has to be stopped by hand.
            if (!arquivos)
                return int(QDialog::Rejected);
            EXPECT_EQ(arquivos->nameFilters(), QStringList(QStringLiteral("Arquivos HTML (*.html *.htm)")));
            arquivos->selectFile(arquivo);
            // Both returns are turned into int so that the lambda has a single return type.
            return int(QDialog::Accepted);
        });
    }

    static QString Estado(QWidget* janela)
    {
        return Controle<QLabel>(janela, "LblModeloImpressao")->text();
    }

    // An HTML model in Windows-1252 with CR LF line ends.
    const QByteArray m_html = Win1252::Codificar(QStringLiteral(
        "<html>\r\n<body>\r\n<p>Declaramos que {NOME} está matriculado(a) nesta escola.</p>\r\n"
        "<p>{OBSERVACOES DOCUMENTOS DECLARACOES}</p>\r\n</body>\r\n</html>"));
    TLGModelosDocumentos m_logica;
};

}

TEST_F(ModelosDocumentos, SalvarListarVerificarEExcluir)
{
    auto declaracao = Modelo(QStringLiteral("DECLARAÇÃO DE MATRÍCULA"), QStringLiteral("ALUNOS"), QStringLiteral("<p>{NOME}</p>"));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Inclusao, *declaracao));
    // The inclusion writes the new code back into the object, and the log text, the change and the
    // list below all depend on it.
    ASSERT_GT(declaracao->Codigo(), 0);
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE MODELOS DE DOCUMENTOS").arg(declaracao->Codigo()));

    // The same name may serve another module, not the same one.
    auto servidores = Modelo(QStringLiteral("DECLARAÇÃO DE MATRÍCULA"), QStringLiteral("SERVIDORES"), QStringLiteral("x"));
    // Name and module together make a duplicate, so the same name under SERVIDORES is accepted.
    EXPECT_FALSE(m_logica.Existente(*servidores));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Inclusao, *servidores));
    auto repetido = Modelo(QStringLiteral("DECLARAÇÃO DE MATRÍCULA"), QStringLiteral("ALUNOS"), QStringLiteral("y"));
    EXPECT_TRUE(m_logica.Existente(*repetido));
    // The row found is the model's own, recognised by its code. Without that exception, saving a
    // change that keeps the name would be refused.
    EXPECT_FALSE(m_logica.Existente(*declaracao)) << "a model is not its own duplicate";

    // A model text of blanks is kept as NULL.
    declaracao->SetModelo(QStringLiteral("   "));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Alteracao, *declaracao));
    // Read straight from the table, as an object might show NULL and an empty text alike.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT MODELO FROM TABMODELOSDOCUMENTOS WHERE CODIGOMODELODOCUMENTO = :C"),
                      {{QStringLiteral("C"), declaracao->Codigo()}})
                    .isNull());
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE MODELOS DE DOCUMENTOS").arg(declaracao->Codigo()));

    const auto lista = m_logica.Listar();
    ASSERT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->Item(0)->Codigo(), declaracao->Codigo());
    EXPECT_EQ(lista->Item(1)->Modulo(), QStringLiteral("SERVIDORES"));
    EXPECT_EQ(lista->Item(1)->Modelo(), QStringLiteral("x"));

    // Changing a model that is gone fails, and logs nothing.
    auto sumido = Modelo(QStringLiteral("SUMIDO"), QStringLiteral("ALUNOS"), QStringLiteral("z"));
    // No row has this code, so the update changes nothing, and Persistir must report that as a
    // failure instead of a save.
    sumido->SetCodigo(999);
    // Kept to compare afterwards: the last line must be the same one, which shows that the failed
    // change wrote none.
    const QString ultima = UltimaLinhaLog();
    EXPECT_FALSE(m_logica.Persistir(EnAcao::Alteracao, *sumido));
    EXPECT_EQ(UltimaLinhaLog(), ultima);
    // A transaction left open by the failure would carry over into the deletion that follows.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());

    ASSERT_TRUE(m_logica.Excluir(servidores->Codigo()));
    EXPECT_EQ(Confirmados(), 1);
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE MODELOS DE DOCUMENTOS").arg(servidores->Codigo()));
}

TEST_F(ModelosDocumentos, ExcluirModeloEmUsoAvisa)
{
    auto modelo = Modelo(QStringLiteral("CERTIDÃO"), QStringLiteral("HISTÓRICOS"), QStringLiteral("<p/>"));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Inclusao, *modelo));
    // A table made for this test alone, whose foreign key points to the primary key of the models.
    // The row inserted next is what makes the database refuse the deletion.
    Executar(QStringLiteral("CREATE TABLE TABUSAMODELO (CODIGOMODELO INTEGER REFERENCES TABMODELOSDOCUMENTOS)"));
    Executar(QStringLiteral("INSERT INTO TABUSAMODELO VALUES (:C)"), {{QStringLiteral("C"), modelo->Codigo()}});
    EXPECT_FALSE(m_logica.Excluir(modelo->Codigo()));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não foi possível excluir o Modelo de documento selecionado pois "
                                                      "existem lançamentos vinculados ao mesmo.")));
    // The refusal must leave the row in place and, as checked next, no transaction open.
    EXPECT_EQ(Confirmados(), 1);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(ModelosDocumentos, IncluirComModeloImportadoEExportarDeVoltaByteAByte)
{
    const QString original = Caminho(QStringLiteral("declaracao.htm"));
    Gravar(original, m_html);

    // These steps are only queued here and run inside the Abrir call further down. Capturing by
    // reference is fine because that call comes before the end of the test.
    NaJanela<TUICadastroModelosDocumentos>([&](TUICadastroModelosDocumentos* janela) {
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Modelos de documentos"));
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Inclusão"));
        auto* modulo = Controle<QComboBox>(janela, "CboModulo");
        EXPECT_EQ(modulo->count(), 3);
        EXPECT_EQ(modulo->itemText(0), QStringLiteral("ALUNOS"));
        EXPECT_EQ(modulo->itemText(1), QStringLiteral("SERVIDORES"));
        EXPECT_EQ(modulo->itemText(2), QStringLiteral("HISTÓRICOS"));
        // No module is chosen beforehand, so the user has to pick one; the save checks refuse an
        // empty choice.
        EXPECT_EQ(modulo->currentIndex(), -1);
        EXPECT_EQ(Estado(janela), QStringLiteral("Sem modelo definido."));
        EXPECT_TRUE(Controle<QPushButton>(janela, "BtnImportarModelo")->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnExportarModelo")->isEnabled());
        EXPECT_EQ(Controle<QPushButton>(janela, "BtnImportarModelo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        EXPECT_EQ(Controle<QPushButton>(janela, "BtnExportarModelo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));

        // Typed key by key in small letters, since the capitals come from the field's handling of
        // what is typed.
        Digitar(Controle<QLineEdit>(janela, "EdtDocumento"), QStringLiteral("declaração de matrícula"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtDocumento")->text(), QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));
        modulo->setCurrentIndex(0);
        // The file choice has to be queued before the click, because the click opens the file
        // dialog and returns after that dialog has closed.
        EscolherArquivo("DlgAbrirModelo", original);
        Clicar(janela, "BtnImportarModelo");
        EXPECT_EQ(Estado(janela), QStringLiteral("Modelo definido."));
        EXPECT_TRUE(Controle<QPushButton>(janela, "BtnExportarModelo")->isEnabled());
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(janela->result(), int(QDialog::Accepted));
    });
    // With true as the last argument a single window is shown and the call ends with it; the
    // sequence test passes false to see the next one open.
    EXPECT_TRUE(m_logica.Abrir(EnAcao::Inclusao, nullptr, true));
    EXPECT_EQ(Confirmados(QStringLiteral("NOMEDOCUMENTO = 'DECLARAÇÃO DE MATRÍCULA' AND MODULO = 'ALUNOS'")), 1);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();

    // Viewed from the database: no import, but the export gives the file back.
    auto lista = m_logica.Listar();
    ASSERT_EQ(lista->Quantidade(), 1);
    // No extension on purpose, so the window has to add one to the name.
    const QString exportado = Caminho(QStringLiteral("exportado"));
    NaJanela<TUICadastroModelosDocumentos>([&](TUICadastroModelosDocumentos* janela) {
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Visualização"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtDocumento")->text(), QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));
        EXPECT_EQ(Controle<QComboBox>(janela, "CboModulo")->currentText(), QStringLiteral("ALUNOS"));
        EXPECT_EQ(Estado(janela), QStringLiteral("Modelo definido."));
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnImportarModelo")->isEnabled());
        // In a view the fields are locked and the save button is hidden, but the export stays
        // available because it changes nothing in the database.
        EXPECT_FALSE(Controle<QLineEdit>(janela, "EdtDocumento")->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnSalvar")->isVisible());
        EscolherArquivo("DlgSalvarModelo", exportado);
        Clicar(janela, "BtnExportarModelo");
        Clicar(janela, "BtnCancelar");
    });
    // The window is closed with Cancelar, so the call gives false although the export worked.
    EXPECT_FALSE(m_logica.Abrir(EnAcao::Visualizacao, lista->Item(0), true));
    // Equal bytes mean that the text survived the whole way, from file to window to database and
    // back, with its accents in Windows-1252 and its CR LF line ends.
    EXPECT_EQ(Ler(exportado + QStringLiteral(".html")), m_html) << "\"html\" is added to a name without extension";
}

TEST_F(ModelosDocumentos, AlterarModelo)
{
    auto modelo = Modelo(QStringLiteral("FICHA"), QStringLiteral("SERVIDORES"), QStringLiteral("<p>{NOME}</p>"));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Inclusao, *modelo));
    NaJanela<TUICadastroModelosDocumentos>([](TUICadastroModelosDocumentos* janela) {
        EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Alteração"));
        Controle<QLineEdit>(janela, "EdtDocumento")->setText(QStringLiteral("FICHA FUNCIONAL"));
        Controle<QComboBox>(janela, "CboModulo")->setCurrentText(QStringLiteral("HISTÓRICOS"));
        Clicar(janela, "BtnSalvar");
    });
    // The caller keeps ownership of the model and reads its code afterwards.
    EXPECT_TRUE(m_logica.Abrir(EnAcao::Alteracao, modelo.get(), true));
    // The code in the condition shows that the same row was changed; the count of the whole table
    // that follows shows that no second row was added.
    EXPECT_EQ(Confirmados(QStringLiteral("NOMEDOCUMENTO = 'FICHA FUNCIONAL' AND MODULO = 'HISTÓRICOS' AND "
                                         "CODIGOMODELODOCUMENTO = ") + QString::number(modelo->Codigo())),
              1);
    EXPECT_EQ(Confirmados(), 1);
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE MODELOS DE DOCUMENTOS").arg(modelo->Codigo()));
}

TEST_F(ModelosDocumentos, SalvarVerificaNaOrdemEFocaOCampo)
{
    auto existente = Modelo(QStringLiteral("ATESTADO"), QStringLiteral("ALUNOS"), QStringLiteral("<p/>"));
    ASSERT_TRUE(m_logica.Persistir(EnAcao::Inclusao, *existente));
    const QString vazio = Caminho(QStringLiteral("vazio.html"));
    // A file that can be read but holds nothing, which is a different case from one that cannot be
    // opened.
    Gravar(vazio, QByteArray());
    const QString modelo = Caminho(QStringLiteral("modelo.html"));
    Gravar(modelo, m_html);

    NaJanela<TUICadastroModelosDocumentos>([&](TUICadastroModelosDocumentos* janela) {
        auto* nome = Controle<QLineEdit>(janela, "EdtDocumento");
        auto* modulo = Controle<QComboBox>(janela, "CboModulo");
        // One attempt to save: it expects exactly one message, the focus on the field to correct,
        // and the window still open. A null foco skips the focus check, as is done for the model,
        // which has no field to type in.
        const auto salvar = [&](const QString& esperado, QWidget* foco) {
            // Cleared first, so that the comparison sees the message of this click and not those
            // of earlier ones.
            Dialogos::LimparExibidos();
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList(esperado));
            if (foco) {
                EXPECT_EQ(janela->focusWidget(), foco) << esperado.toStdString();
            }
            EXPECT_EQ(janela->result(), 0) << "the window stays open";
        };
        // Name, module and model are all missing at this point, yet a single message comes, the
        // one for the name.
        salvar(QStringLiteral("O preenchimento do campo 'Documento' é obrigatório."), nome);
        nome->setText(QStringLiteral("ATESTADO"));
        modulo->setCurrentText(QStringLiteral("ALUNOS"));
        // The model text is still missing here, so the duplicate check must come before the one
        // for the model.
        salvar(QStringLiteral("O Documento informado já está sendo utilizado no sistema."), nome);
        nome->setText(QStringLiteral("ATESTADO DE FREQUÊNCIA"));
        modulo->setCurrentIndex(-1);
        // The module is reported before the missing model. Changing the name first keeps the
        // duplicate check from answering instead.
        salvar(QStringLiteral("O preenchimento do campo 'Módulo' é obrigatório."), modulo);
        modulo->setCurrentText(QStringLiteral("ALUNOS"));
        salvar(QStringLiteral("O preenchimento do campo 'Modelo' é obrigatório."), nullptr);

        // An empty file leaves the model undefined and nothing to export.
        EscolherArquivo("DlgAbrirModelo", modelo);
        Clicar(janela, "BtnImportarModelo");
        EXPECT_EQ(Estado(janela), QStringLiteral("Modelo definido."));
        // Imported over a good model: the empty file replaces it instead of leaving the earlier
        // text in place.
        EscolherArquivo("DlgAbrirModelo", vazio);
        Clicar(janela, "BtnImportarModelo");
        EXPECT_EQ(Estado(janela), QStringLiteral("Sem modelo definido."));
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnExportarModelo")->isEnabled());
        salvar(QStringLiteral("O preenchimento do campo 'Modelo' é obrigatório."), nullptr);

        // A file that cannot be read is warned of.
        EscolherArquivo("DlgAbrirModelo", Caminho(QStringLiteral("temp")));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnImportarModelo");
        // The path is shown with the separators of the platform, so the expected text is converted
        // in the same way.
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Erro ao abrir o arquivo: ")
                                           + QDir::toNativeSeparators(Caminho(QStringLiteral("temp")))));
        Clicar(janela, "BtnCancelar");
    });
    // The steps queued above run during this call, and Cancelar at their end makes it give false.
    EXPECT_FALSE(m_logica.Abrir(EnAcao::Inclusao, nullptr, true));
    EXPECT_EQ(Confirmados(), 1) << "cancel saves nothing";
}

TEST_F(ModelosDocumentos, FalhaAoSalvarMostraOErroEFechaSemOk)
{
    auto sumido = Modelo(QStringLiteral("SUMIDO"), QStringLiteral("ALUNOS"), QStringLiteral("<p/>"));
    // A code with no row behind it stands for a model deleted by someone else while its window was
    // open.
    sumido->SetCodigo(999);
    NaJanela<TUICadastroModelosDocumentos>([](TUICadastroModelosDocumentos* janela) { Clicar(janela, "BtnSalvar"); });
    EXPECT_FALSE(m_logica.Abrir(EnAcao::Alteracao, sumido.get(), true));
    // The checks below index the first message, so the test must stop here when there is none.
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the fixed start is compared; the description that follows comes from the database and
    // is checked by its contents.
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o modelo de "
                                                         "documento. A operação não pôde ser realizada.\n"
                                                         "Descrição do erro: ")));
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("O modelo de documento não existe mais no banco de dados.")))
        << "the database's reason: " << Mensagens()[0].toStdString();
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(ModelosDocumentos, InclusoesEmSequenciaQuandoAJanelaNaoFecha)
{
    const QString arquivo = Caminho(QStringLiteral("modelo.html"));
    Gravar(arquivo, m_html);
    NaJanela<TUICadastroModelosDocumentos>([&](TUICadastroModelosDocumentos* janela) {
        Controle<QLineEdit>(janela, "EdtDocumento")->setText(QStringLiteral("PRIMEIRO"));
        // The second entry of the list, SERVIDORES, as the count at the end expects.
        Controle<QComboBox>(janela, "CboModulo")->setCurrentIndex(1);
        EscolherArquivo("DlgAbrirModelo", arquivo);
        Clicar(janela, "BtnImportarModelo");
        // The window that opens after this one's OK.
        NaJanela<TUICadastroModelosDocumentos>([](TUICadastroModelosDocumentos* seguinte) {
            // A fresh model for the next inclusion.
            EXPECT_TRUE(Controle<QLineEdit>(seguinte, "EdtDocumento")->text().isEmpty());
            EXPECT_EQ(Estado(seguinte), QStringLiteral("Sem modelo definido."));
            // A name typed and then cancelled must not reach the table.
            Controle<QLineEdit>(seguinte, "EdtDocumento")->setText(QStringLiteral("SEGUNDO"));
            Clicar(seguinte, "BtnCancelar");
        });
        Clicar(janela, "BtnSalvar");
    });
    // True because the first model was saved, even though the second window ended in Cancelar.
    EXPECT_TRUE(m_logica.Abrir(EnAcao::Inclusao, nullptr, false));
    EXPECT_EQ(Confirmados(), 1);
    EXPECT_EQ(Confirmados(QStringLiteral("NOMEDOCUMENTO = 'PRIMEIRO' AND MODULO = 'SERVIDORES'")), 1);
}
