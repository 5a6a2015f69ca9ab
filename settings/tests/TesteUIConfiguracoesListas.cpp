// The settings window's list pages on a real database: document models,
// posts and event types added, changed and deleted from the window, kept by
// OK and undone by Cancel, as another workstation sees them; the buttons by
// permission; the refusals of a post or a type in use.
#include "ClsCargo.h"
#include "ClsListaTiposEventos.h"
#include "JanelaTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntUICadastroCargos.h"
#include "UntUICadastroModelosDocumentos.h"
#include "UntUICadastroTiposEventos.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace EnModuloConfiguracoes;

namespace {

const QStringList kAcoes = {QStringLiteral("Incluir"), QStringLiteral("Alterar"), QStringLiteral("Excluir")};

QList<QPair<QString, QString>> PermissoesDe(const QStringList& modulos, const QStringList& acoes = kAcoes)
{
    QList<QPair<QString, QString>> permissoes;
    for (const QString& modulo : modulos)
        for (const QString& acao : acoes)
            permissoes << qMakePair(modulo, acao);
    return permissoes;
}

class Listas : public JanelaTeste {
protected:
    void SetUp() override
    {
        JanelaTeste::SetUp();
        GravarEstabelecimentoCompleto();
    }

    void LogarComTudo()
    {
        Logar({QStringLiteral("Documentos"), QStringLiteral("Cargos"), QStringLiteral("Calendários escolares")},
              PermissoesDe({QStringLiteral("Modelos de documentos"), QStringLiteral("Cargos"),
                          QStringLiteral("Tipos de eventos")}));
    }

    static int LinhasLog(const QString& modulo)
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE ") + modulo + QLatin1Char('\''))
            .toInt();
    }

    // Makes the area's page active (the documents' models sub-page for
    // Documentos) and gives its list.
    static QTreeWidget* Pagina(TUIConfiguracoes* janela, Valores area)
    {
        auto* opcoes = Controle<QListWidget>(janela, "LstOpcoes");
        for (int i = 0; i < opcoes->count(); ++i)
            if (opcoes->item(i)->text() == ToStr(area))
                opcoes->setCurrentRow(i);
        EXPECT_EQ(janela->AreaAtiva(), area);
        if (area == Documentos) {
            Controle<QTabWidget>(janela, "PgcDocumentos")->setCurrentIndex(3);
            return Controle<QTreeWidget>(janela, "LstModelosDocumentos");
        }
        return Controle<QTreeWidget>(janela, area == Cargos ? "LstCargos" : "LstTiposEventos");
    }

    // The texts of a column, row by row.
    static QStringList Coluna(const QTreeWidget* lista, int coluna)
    {
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            textos << lista->topLevelItem(i)->text(coluna);
        return textos;
    }

    static void Selecionar(QTreeWidget* lista, int coluna, const QString& texto)
    {
        const auto itens = lista->findItems(texto, Qt::MatchExactly, coluna);
        ASSERT_EQ(itens.size(), 1) << texto.toStdString();
        lista->setCurrentItem(itens.first());
    }

    static void Tecla(QTreeWidget* lista, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(lista, tecla, modificadores);
        QApplication::processEvents();
    }

    static void DuploClique(QTreeWidget* lista)
    {
        QApplication::processEvents();
        const QPoint ponto = lista->visualItemRect(lista->currentItem()).center();
        ASSERT_TRUE(lista->viewport()->rect().contains(ponto)) << ponto.x() << "," << ponto.y();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QApplication::processEvents();
    }

    // The next colour dialog chooses the colour.
    static void EscolherCor(const QColor& cor)
    {
        Dialogos::EnfileirarAcao([cor](QWidget* w) {
            auto* cores = qobject_cast<QColorDialog*>(w);
            EXPECT_NE(cores, nullptr) << "the colour dialog was expected";
            if (!cores)
                return int(QDialog::Rejected);
            cores->setCurrentColor(cor);
            return int(QDialog::Accepted);
        });
    }

    // Fills and saves the event-type dialog.
    static void SalvarTipo(const QString& nome, const QString& sigla, const QString& diaLetivo, const QColor& cor)
    {
        NaJanela<TUICadastroTiposEventos>([=](TUICadastroTiposEventos* dialogo) {
            Controle<QComboBox>(dialogo, "CboTipo")->setEditText(nome);
            Controle<QLineEdit>(dialogo, "EdtSigla")->setText(sigla);
            Controle<QComboBox>(dialogo, "CboDiaLetivo")->setCurrentText(diaLetivo);
            EscolherCor(cor);
            Clicar(dialogo, "BtnSelecionarCor");
            Clicar(dialogo, "BtnSalvar");
        });
    }

    static int NovoTipo(const QString& sigla, const QString& nome)
    {
        Executar(QStringLiteral("INSERT INTO TABTIPOSEVENTOS (SIGLA, TIPO, COR, DIALETIVO) "
                                "VALUES (:SIGLA, :TIPO, '$000000FF', 'NÃO')"),
                 {{QStringLiteral("SIGLA"), sigla}, {QStringLiteral("TIPO"), nome}});
        return Valor(QStringLiteral("SELECT MAX(CODIGO) FROM TABTIPOSEVENTOS")).toInt();
    }

    // Fills and saves the models window, importing the model text from a file.
    void SalvarModelo(const QString& nome, const QString& modulo, const QByteArray& texto)
    {
        const QString arquivo = m_pasta->Caminho(QStringLiteral("modelo.html"));
        m_pasta->Gravar(QStringLiteral("modelo.html"), texto);
        NaJanela<TUICadastroModelosDocumentos>([=](TUICadastroModelosDocumentos* dialogo) {
            Controle<QLineEdit>(dialogo, "EdtDocumento")->setText(nome);
            Escolher(dialogo, "CboModulo", modulo);
            Dialogos::EnfileirarAcao([arquivo](QWidget* w) {
                auto* arquivos = qobject_cast<QFileDialog*>(w);
                EXPECT_NE(arquivos, nullptr);
                if (!arquivos)
                    return int(QDialog::Rejected);
                arquivos->selectFile(arquivo);
                return int(QDialog::Accepted);
            });
            Clicar(dialogo, "BtnImportarModelo");
            Clicar(dialogo, "BtnSalvar");
        });
    }

    static int Fechar(TUIConfiguracoes* janela, bool ok)
    {
        if (ok)
            return Ok(janela);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    }

    // Adds, changes and deletes a post from the window, then closes it.
    void ExercitarCargos(bool ok)
    {
        Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('VIGIA')"));
        Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('PORTEIRO')"));
        LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, Cargos);
            EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("LblTituloCargos"))->text(),
                      QStringLiteral("Cargos existentes nas escolas"));
            EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("DIRETOR"), QStringLiteral("PROFESSOR"),
                                                     QStringLiteral("VIGIA"), QStringLiteral("PORTEIRO")}));

            NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
                Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("MERENDEIRA"));
                Controle<QComboBox>(dialogo, "CboTipoCargoCenso")->setCurrentIndex(9);
                Clicar(dialogo, "BtnSalvar");
            });
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 1).last(), QStringLiteral("MERENDEIRA"));
            EXPECT_EQ(Coluna(lista, 2).last(), EnCargoCenso::ToStr(EnCargoCenso::CargoAlimentacao));

            Selecionar(lista, 1, QStringLiteral("VIGIA"));
            NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
                Controle<QComboBox>(dialogo, "CboTipoCargoCenso")->setCurrentIndex(12);
                Clicar(dialogo, "BtnSalvar");
            });
            DuploClique(lista);
            EXPECT_EQ(lista->findItems(QStringLiteral("VIGIA"), Qt::MatchExactly, 1).first()->text(2),
                      EnCargoCenso::ToStr(EnCargoCenso::CargoSeguranca));

            Selecionar(lista, 1, QStringLiteral("PORTEIRO"));
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Tecla(lista, Qt::Key_Delete);
            EXPECT_TRUE(lista->findItems(QStringLiteral("PORTEIRO"), Qt::MatchExactly, 1).isEmpty());
            EXPECT_EQ(Mensagens().last(), QStringLiteral("Tem certeza que deseja excluir o cargo 'PORTEIRO'?"));

            // Nothing is committed while the window is open.
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'MERENDEIRA'")).toInt(), 0);
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'PORTEIRO'")).toInt(), 1);
            return Fechar(janela, ok);
        });
    }
};

}  // namespace

TEST_F(Listas, CargosCancelarDeixaOBancoComoEstava)
{
    ExercitarCargos(false);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CARGO || ':' || COALESCE(CARGOCENSO, 0), ',') FROM "
                                        "(SELECT CARGO, CARGOCENSO FROM TABCARGOS ORDER BY CODIGOCARGO)"))
                  .toString(),
              QStringLiteral("DIRETOR:0,PROFESSOR:0,VIGIA:0,PORTEIRO:0"));
    EXPECT_EQ(LinhasLog(QStringLiteral("CARGOS")), 0);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(Listas, CargosOkSalvaEOutraConexaoVe)
{
    ExercitarCargos(true);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CARGO || ':' || COALESCE(CARGOCENSO, 0), ',') FROM "
                                        "(SELECT CARGO, CARGOCENSO FROM TABCARGOS ORDER BY CODIGOCARGO)"))
                  .toString(),
              QStringLiteral("DIRETOR:0,PROFESSOR:0,VIGIA:12,MERENDEIRA:9"));
    // Inclusion, alteration and exclusion, each with its line.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE CARGOS'")).toInt(), 3);
}

TEST_F(Listas, CargoEmUsoNaoEExcluido)
{
    Executar(QStringLiteral("CREATE TABLE TESTEVINCULOCARGO (CODIGOCARGO INTEGER REFERENCES TABCARGOS (CODIGOCARGO))"));
    Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('MERENDEIRA')"));
    Executar(QStringLiteral("INSERT INTO TESTEVINCULOCARGO SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = 'MERENDEIRA'"));
    LogarComTudo();
    Abrir([this](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, Cargos);
        const QStringList antes = Coluna(lista, 1);

        // A built-in post is refused before any question.
        Selecionar(lista, 1, QStringLiteral("DIRETOR"));
        Tecla(lista, Qt::Key_Delete);
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não é possível realizar a exclusão, pois o cargo selecionado "
                                                          "é um cargo predefinido do sistema.")));

        Dialogos::LimparExibidos();
        Selecionar(lista, 1, QStringLiteral("MERENDEIRA"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirCargo");
        EXPECT_EQ(Mensagens(),
                  QStringList({QStringLiteral("Tem certeza que deseja excluir o cargo 'MERENDEIRA'?"),
                               QStringLiteral("Não foi possível excluir o Cargo selecionado pois existem lançamentos "
                                              "vinculados ao mesmo."),
                               QStringLiteral("Ocorreu um erro ao tentar excluir o cargo selecionado. A operação não "
                                              "pôde ser realizada.")}));
        EXPECT_EQ(Coluna(lista, 1), antes);
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 3);
    EXPECT_EQ(LinhasLog(QStringLiteral("CARGOS")), 0);
}

TEST_F(Listas, BotoesSeguemAsPermissoes)
{
    Executar(QStringLiteral("INSERT INTO TABCARGOS (CARGO) VALUES ('VIGIA')"));
    // Posts: add and change only; models: nothing; types: delete only.
    Logar({QStringLiteral("Documentos"), QStringLiteral("Cargos"), QStringLiteral("Calendários escolares")},
          PermissoesDe({QStringLiteral("Cargos")}, {QStringLiteral("Incluir"), QStringLiteral("Alterar")})
              << qMakePair(QStringLiteral("Tipos de eventos"), QStringLiteral("Excluir")));
    Abrir([](TUIConfiguracoes* janela) {
        const QList<QPair<const char*, bool>> botoes = {
            {"BtnIncluirCargo", true},           {"BtnAlterarCargo", true},
            {"BtnExcluirCargo", false},          {"BtnIncluirModeloDocumento", false},
            {"BtnAlterarModeloDocumento", false}, {"BtnExcluirModeloDocumento", false},
            {"BtnIncluirTipoEvento", false},     {"BtnAlterarTipoEvento", false},
            {"BtnExcluirTipoEvento", true},
        };
        for (const auto& [nome, habilitado] : botoes)
            EXPECT_EQ(Controle<QToolButton>(janela, nome)->isEnabled(), habilitado) << nome;
        EXPECT_EQ(Controle<QToolButton>(janela, "BtnIncluirCargo")->toolTip(), QStringLiteral("Incluir um cargo (Ctrl + I)"));

        // Del does nothing on the posts page: no question, the post stays.
        QTreeWidget* lista = Pagina(janela, Cargos);
        Selecionar(lista, 1, QStringLiteral("VIGIA"));
        Tecla(lista, Qt::Key_Delete);
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
}

// Document models ---------------------------------------------------------------

TEST_F(Listas, ModelosIncluirAlterarExcluirCancelarEOk)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        Executar(QStringLiteral("DELETE FROM TABMODELOSDOCUMENTOS"));
        Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) "
                                "VALUES ('DECLARAÇÃO', 'ALUNOS', '<p>{NOME}</p>')"));
        Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) "
                                "VALUES ('ATESTADO', 'SERVIDORES', '<p>{NOME}</p>')"));
        if (!TLGControleAcesso::Instancia())
            LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, Documentos);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("DECLARAÇÃO"), QStringLiteral("ATESTADO")}));
            EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("ALUNOS"), QStringLiteral("SERVIDORES")}));

            SalvarModelo(QStringLiteral("CERTIFICADO"), QStringLiteral("HISTÓRICOS"), "<p>{ALUNO}</p>");
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 0).last(), QStringLiteral("CERTIFICADO"));

            Selecionar(lista, 0, QStringLiteral("DECLARAÇÃO"));
            NaJanela<TUICadastroModelosDocumentos>([](TUICadastroModelosDocumentos* dialogo) {
                Controle<QLineEdit>(dialogo, "EdtDocumento")->setText(QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));
                Clicar(dialogo, "BtnSalvar");
            });
            Tecla(lista, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 0).first(), QStringLiteral("DECLARAÇÃO DE MATRÍCULA"));

            Selecionar(lista, 0, QStringLiteral("ATESTADO"));
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Clicar(janela, "BtnExcluirModeloDocumento");
            EXPECT_EQ(Mensagens(), QStringList(QStringLiteral(
                                       "Tem certeza que deseja excluir o modelo de documento 'ATESTADO' do módulo de "
                                       "'SERVIDORES'?")));
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("DECLARAÇÃO DE MATRÍCULA"),
                                                     QStringLiteral("CERTIFICADO")}));
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOMEDOCUMENTO) FROM (SELECT NOMEDOCUMENTO FROM "
                                                "TABMODELOSDOCUMENTOS ORDER BY CODIGOMODELODOCUMENTO)"))
                          .toString(),
                      QStringLiteral("DECLARAÇÃO,ATESTADO"));
            return Fechar(janela, ok);
        });
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(NOMEDOCUMENTO, '|') FROM "
                                            "(SELECT NOMEDOCUMENTO FROM TABMODELOSDOCUMENTOS "
                                            "ORDER BY CODIGOMODELODOCUMENTO)"))
                      .toString(),
                  ok ? QStringLiteral("DECLARAÇÃO DE MATRÍCULA|CERTIFICADO") : QStringLiteral("DECLARAÇÃO|ATESTADO"));
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
}

// Event types -------------------------------------------------------------------

TEST_F(Listas, TiposEventosIncluirAlterarExcluirCancelarEOk)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        Executar(QStringLiteral("DELETE FROM TABTIPOSEVENTOS"));
        NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
        NovoTipo(QStringLiteral("REC"), QStringLiteral("RECESSO"));
        if (!TLGControleAcesso::Instancia())
            LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("FER"), QStringLiteral("REC")}));
            EXPECT_EQ(Coluna(lista, 2), QStringList({QStringLiteral("NÃO"), QStringLiteral("NÃO")}));
            // The colour column is painted in the type's colour ($000000FF is red).
            EXPECT_EQ(lista->topLevelItem(0)->background(3).color(), QColor(Qt::red));

            SalvarTipo(QStringLiteral("DIA LETIVO"), QStringLiteral("DL"), QStringLiteral("SIM"), QColor(Qt::green));
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 1).last(), QStringLiteral("DIA LETIVO"));
            EXPECT_EQ(Coluna(lista, 2).last(), QStringLiteral("SIM"));

            Selecionar(lista, 0, QStringLiteral("REC"));
            NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* dialogo) {
                Controle<QLineEdit>(dialogo, "EdtSigla")->setText(QStringLiteral("RE"));
                Clicar(dialogo, "BtnSalvar");
            });
            DuploClique(lista);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("FER"), QStringLiteral("RE"), QStringLiteral("DL")}));

            // Deleted: gone from the page at once, its row waits for OK.
            Selecionar(lista, 0, QStringLiteral("FER"));
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Tecla(lista, Qt::Key_Delete);
            EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Deseja excluir o tipo de evento selecionado ?")));
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("RE"), QStringLiteral("DL")}));
            EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS WHERE SIGLA = 'FER'")).toInt(), 1);
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA) FROM (SELECT SIGLA FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                .toString(),
                      QStringLiteral("FER,REC"));
            return Fechar(janela, ok);
        });
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA || ':' || DIALETIVO, '|') FROM "
                                            "(SELECT SIGLA, DIALETIVO FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                      .toString(),
                  ok ? QStringLiteral("RE:NÃO|DL:SIM") : QStringLiteral("FER:NÃO|REC:NÃO"));
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
    // Inclusion, alteration and exclusion of the OK round, each with its line.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE TIPOS DE EVENTOS'")).toInt(),
              3);
}

TEST_F(Listas, TipoEventoQueNaoSalvaNaoFicaNaLista)
{
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        // The name is stored after the window read its list (as another
        // workstation may do): the window's check passes, the database
        // refuses the save.
        NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
        SalvarTipo(QStringLiteral("FERIADO"), QStringLiteral("FE"), QStringLiteral("NÃO"), QColor(Qt::blue));
        Clicar(janela, "BtnIncluirTipoEvento");
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        EXPECT_EQ(janela->TiposEventos()->Quantidade(), 0);
        EXPECT_FALSE(Mensagens().isEmpty());

        // The next one that saves is listed.
        SalvarTipo(QStringLiteral("RECESSO"), QStringLiteral("REC"), QStringLiteral("NÃO"), QColor(Qt::blue));
        Clicar(janela, "BtnIncluirTipoEvento");
        EXPECT_EQ(Coluna(lista, 0), QStringList(QStringLiteral("REC")));
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA) FROM (SELECT SIGLA FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                .toString(), QStringLiteral("FER,REC"));
}

TEST_F(Listas, TipoEventoEmUsoFicaNaLista)
{
    const int inicio = NovoTipo(QStringLiteral("IAL"), QStringLiteral("INÍCIO DO ANO LETIVO"));
    NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, CODIGOTIPOEVENTOINICIOPERIODO) "
                            "VALUES ('2026', 'CALENDÁRIO 2026', :TIPO)"),
             {{QStringLiteral("TIPO"), inicio}});
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        Selecionar(lista, 0, QStringLiteral("IAL"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirTipoEvento");
        EXPECT_EQ(Mensagens().last(), QStringLiteral("Não foi possível excluir o Tipo de evento selecionado pois "
                                                     "existem lançamentos vinculados ao mesmo."));
        EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("IAL"), QStringLiteral("FER")}));
        EXPECT_EQ(janela->TiposEventos()->Item(0)->Acao(), EnAcao::Nenhuma);
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), 2);
}

TEST_F(Listas, FalhaAoSalvarMostraOQueEstaGravado)
{
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, Cargos);
        NaJanela<TUICadastroCargos>([](TUICadastroCargos* dialogo) {
            Controle<QComboBox>(dialogo, "CboCargo")->setEditText(QStringLiteral("VIGIA"));
            Clicar(dialogo, "BtnSalvar");
        });
        Clicar(janela, "BtnIncluirCargo");
        EXPECT_EQ(lista->topLevelItemCount(), 3);
        // The settings' save fails and undoes the window's unit of work, the
        // post with it: the page shows what is stored again.
        Executar(QStringLiteral("DELETE FROM TABCONFIGURACOES"));
        EXPECT_EQ(Ok(janela), QDialog::Rejected);
        EXPECT_EQ(Coluna(lista, 1), QStringList({QStringLiteral("DIRETOR"), QStringLiteral("PROFESSOR")}));
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS")).toInt(), 2);
}
