// The staff-school link dialog on real windows: the captions and guards of
// post, function and role, the links that already have classes, the
// repeated link, the required fields, and the posts dialog opened from it.
#include "SuporteJanelasServidores.h"

#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroCargos.h"
#include "UntUICadastroEscolaServidor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Servidores;

namespace {

class VinculosServidor : public JanelasServidores {
protected:
    void SetUp() override
    {
        JanelasServidores::SetUp();
        m_escolaA = IncluirEscola(QStringLiteral("ESCOLA A"));
        m_escolaB = IncluirEscola(QStringLiteral("ESCOLA B"));
    }
    // A staff member with one teacher link (DOCENTE, tenured) at school A.
    std::unique_ptr<TServidor> ProfessorSalvo()
    {
        TServidor novo;
        novo.SetNome(QStringLiteral("PROFESSORA"));
        TVinculoServidorEscola* v = NovoVinculo(novo, m_escolaA, EnFuncaoProfessor::FuncaoDocente);
        v->SetSituacaoFuncional(EnSituacaoFuncional::ConcursadoEfetivo);
        EXPECT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, novo)) << Logica().UltimoErro().toStdString();
        return Logica().RecuperarServidor(novo.Codigo());
    }
    std::unique_ptr<TUICadastroEscolaServidor> Abrir(TVinculoServidorEscola& vinculo, TServidor& servidor,
                                                     EnAcao::Valores acao)
    {
        auto janela = std::make_unique<TUICadastroEscolaServidor>(Logica(), vinculo, servidor, acao);
        janela->show();
        return janela;
    }
    // The school search answers with the school of that name.
    static void ResponderEscola(const QString& nome)
    {
        Dialogos::EnfileirarAcao([nome](QWidget* janela) {
            auto* dialogo = qobject_cast<QDialog*>(janela);
            Digitar(dialogo, "EdtParametrosLocalizar", nome);
            Controle<QPushButton>(dialogo, "BtnOk")->click();
            return dialogo->result();
        });
    }
    static QComboBox* Combo(QWidget* janela, const char* nome) { return Controle<QComboBox>(janela, nome); }
    static bool Negrito(QWidget* janela, const char* rotulo) { return Controle<QLabel>(janela, rotulo)->font().bold(); }
    static void DigitarFuncao(QWidget* janela, const QString& texto)
    {
        QLineEdit* edit = Combo(janela, "CboFuncao")->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, texto);
    }
    int m_escolaA = 0;
    int m_escolaB = 0;
};

}  // namespace

TEST_F(VinculosServidor, FuncaoProfessorComCargoDiretorTrocaOCargoComAviso)
{
    TServidor servidor;
    TVinculoServidorEscola vinculo;
    auto janela = Abrir(vinculo, servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), U8("(SELECIONE UMA ESCOLA CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_FALSE(Combo(j, "CboFuncaoProfessor")->isEnabled());
    Escolher(Combo(j, "CboCargo"), "DIRETOR");
    EXPECT_TRUE(Negrito(j, "LblSituacaoFuncional")) << "a director's situation is required";
    EXPECT_FALSE(Negrito(j, "LblFuncao"));
    DigitarFuncao(j, QStringLiteral("professor"));
    EXPECT_EQ(Mensagens(), QStringList(U8("Não é possível informar um cargo diferente de PROFESSOR, quando a "
                                                   "função do servidor for igual a PROFESSOR.")));
    EXPECT_EQ(Combo(j, "CboCargo")->currentText(), "PROFESSOR");
    EXPECT_EQ(Combo(j, "CboFuncao")->currentText(), "PROFESSOR");
    EXPECT_TRUE(Combo(j, "CboFuncaoProfessor")->isEnabled());
    EXPECT_TRUE(Negrito(j, "LblFuncao"));
    EXPECT_TRUE(Negrito(j, "LblFuncaoProfessor"));

    // The chain: school, role, and for a DOCENTE the situation.
    Dialogos::LimparExibidos();
    Controle<QPushButton>(j, "BtnSalvar")->click();
    ResponderEscola(QStringLiteral("ESCOLA B"));
    Controle<QToolButton>(j, "BtnLocalizarEscola")->click();
    EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), "ESCOLA B");
    Controle<QPushButton>(j, "BtnSalvar")->click();
    Escolher(Combo(j, "CboFuncaoProfessor"), "DOCENTE");
    EXPECT_TRUE(Negrito(j, "LblSituacaoFuncional"));
    Controle<QPushButton>(j, "BtnSalvar")->click();
    EXPECT_EQ(Mensagens(),
              QStringList({U8("O preenchimento do campo 'Escola' é obrigatório."),
                           U8("O preenchimento do campo 'Função exercida' é obrigatório."),
                           U8("O preenchimento do campo 'Situação funcional' é obrigatório, quando o campo 'Função "
                              "exercida' for igual a DOCENTE, DOCENTE TITULAR EAD ou DOCENTE TUTOR EAD.")}));
    Escolher(Combo(j, "CboSituacaoFuncional"), U8("CONCURSADO/EFETIVO/ESTÁVEL"));
    Controle<QLineEdit>(j, "EdtCargaHoraria")->setText("20");
    Controle<QPushButton>(j, "BtnSalvar")->click();
    ASSERT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(vinculo.Acao(), EnAcao::Inclusao);
    EXPECT_EQ(vinculo.CodigoEscola(), m_escolaB);
    EXPECT_EQ(vinculo.CodigoCargo(), CodigoCargo(QStringLiteral("PROFESSOR")));
    EXPECT_EQ(vinculo.FuncaoProfessor(), EnFuncaoProfessor::FuncaoDocente);
    EXPECT_EQ(vinculo.CargaHoraria(), 20);
}

// A school's long name reads from its start in the link, also once a
// director's post turns "Situação funcional:" bold and the wider caption
// narrows the field ("SCOLA MUNICIPAL ..." was seen); resting the mouse on
// it shows the whole name.
TEST_F(VinculosServidor, NomeLongoDaEscolaAparecePeloInicio)
{
    const QString nome = U8("ESCOLA MUNICIPAL DE ENSINO FUNDAMENTAL PROFESSORA ANA MARIA DA CONCEIÇÃO NASCIMENTO E SILVA");
    IncluirEscola(nome);
    TServidor servidor;
    TVinculoServidorEscola vinculo;
    auto janela = Abrir(vinculo, servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    ResponderEscola(nome);
    Controle<QToolButton>(j, "BtnLocalizarEscola")->click();
    auto* escola = Controle<QLineEdit>(j, "EdtEscola");
    ASSERT_EQ(escola->text(), nome);
    QApplication::processEvents();
    const int largura = escola->width();
    const auto inicio = [&](const char* quando) {
        const QString visivel = TextoVisivel(escola);
        EXPECT_NE(visivel, nome) << quando << ": longer than the field";
        EXPECT_TRUE(visivel.startsWith(QStringLiteral("ESCOLA MUNICIPAL")) && nome.startsWith(visivel))
            << quando << ": " << visivel.toStdString();
        EXPECT_EQ(DicaMostrada(escola), nome) << quando;
    };
    inicio("chosen");
    Escolher(Combo(j, "CboCargo"), "DIRETOR");
    ASSERT_TRUE(Negrito(j, "LblSituacaoFuncional"));
    QApplication::processEvents();
    EXPECT_LT(escola->width(), largura) << "the bold caption takes room from the field";
    inicio("caption bold");
}

// On a database where no link has stored a function yet, the link offers
// the function that opens "Função exercida", and while that box stays closed
// it says what opens it: DOCENTE typed as the function (it is a role) leaves
// the box closed with the rule in it, and the rule is the hint of the field
// she types in.
TEST_F(VinculosServidor, FuncaoExercidaFechadaDizOQueAAbreEAFuncaoQueAAbreEstaNaLista)
{
    const QString regra = U8("A Função exercida é informada quando o Cargo e a Função forem PROFESSOR.");
    const QString fechada = U8("(INFORMADA QUANDO O CARGO E A FUNÇÃO FOREM PROFESSOR)");
    TServidor servidor;
    TVinculoServidorEscola vinculo;
    auto janela = Abrir(vinculo, servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    QComboBox* funcao = Combo(j, "CboFuncao");
    QComboBox* exercida = Combo(j, "CboFuncaoProfessor");
    EXPECT_GE(funcao->findText("PROFESSOR", Qt::MatchExactly), 0) << "offered on a new database";
    EXPECT_EQ(funcao->currentText(), QString()) << "offered, not chosen";
    EXPECT_EQ(funcao->toolTip(), regra);
    EXPECT_EQ(exercida->toolTip(), regra);
    EXPECT_EQ(Controle<QLabel>(j, "LblFuncaoProfessor")->toolTip(), regra);

    const struct {
        const char* Cargo;
        const char* Digitada;
    } fechados[] = {{"PROFESSOR", "docente"}, {"DIRETOR", "coordenador"}};
    for (const auto& caso : fechados) {
        SCOPED_TRACE(std::string(caso.Cargo) + " " + caso.Digitada);
        Escolher(Combo(j, "CboCargo"), caso.Cargo);
        DigitarFuncao(j, QString::fromUtf8(caso.Digitada));
        EXPECT_EQ(funcao->currentText(), Texto::MaiusculaWin1252(QString::fromUtf8(caso.Digitada)));
        EXPECT_FALSE(exercida->isEnabled());
        EXPECT_EQ(exercida->currentText(), QString());
        EXPECT_EQ(exercida->placeholderText(), fechada);
    }

    // The function offered opens the box, which then asks for a role.
    Escolher(Combo(j, "CboCargo"), "PROFESSOR");
    Escolher(funcao, "PROFESSOR");
    EXPECT_TRUE(exercida->isEnabled());
    EXPECT_EQ(exercida->placeholderText(), QString());
    Escolher(exercida, "DOCENTE");
    EXPECT_EQ(exercida->currentText(), "DOCENTE");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(VinculosServidor, VinculoDeProfessorComTurmasNaoMudaCargoFuncaoFuncaoExercidaNemEscola)
{
    auto servidor = ProfessorSalvo();
    TVinculoServidorEscola* vinculo = servidor->VinculosEscolas()->Item(0);
    Executar("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOESCOLASERVIDOR) VALUES (1, :V)",
             {{"V", vinculo->CodigoEscolaServidor()}});
    auto janela = Abrir(*vinculo, *servidor, EnAcao::Alteracao);
    QWidget* j = janela.get();
    EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), "ESCOLA A");
    EXPECT_EQ(Combo(j, "CboFuncaoProfessor")->currentText(), "DOCENTE");

    // Another post while the function is PROFESSOR meets the post rule first.
    Escolher(Combo(j, "CboCargo"), "DIRETOR");
    EXPECT_EQ(Combo(j, "CboCargo")->currentText(), "PROFESSOR");
    // Each keystroke is a change: the first one already comes back.
    DigitarFuncao(j, QStringLiteral("S"));
    EXPECT_EQ(Combo(j, "CboFuncao")->currentText(), "PROFESSOR");
    Escolher(Combo(j, "CboFuncaoProfessor"), "AUXILIAR/ASSISTENTE EDUCACIONAL");
    EXPECT_EQ(Combo(j, "CboFuncaoProfessor")->currentText(), "DOCENTE");
    ResponderEscola(QStringLiteral("ESCOLA B"));
    Controle<QToolButton>(j, "BtnLocalizarEscola")->click();
    Controle<QPushButton>(j, "BtnSalvar")->click();
    EXPECT_EQ(Controle<QLineEdit>(j, "EdtEscola")->text(), "ESCOLA A") << "the link's school comes back";
    const QStringList esperadas = {
        U8("Não é possível informar um cargo diferente de PROFESSOR, quando a função do servidor for igual a "
           "PROFESSOR."),
        U8("Não é possível alterar a Função do servidor, pois ele está vinculado a uma ou mais turmas."),
        U8("Não é possível alterar a função exercida do professor, pois ele está vinculado à uma ou mais turmas."),
        U8("Não é possível alterar a escola do professor, pois ele está vinculado à uma ou mais turmas."),
    };
    EXPECT_EQ(Mensagens(), esperadas) << Mensagens().join(" | ").toStdString();
    EXPECT_NE(janela->result(), QDialog::Accepted);

    // Nor delete it from the staff dialog's page.
    Dialogos::LimparExibidos();
    EXPECT_TRUE(Logica().VinculoPossuiTurmas(servidor->Codigo(), m_escolaA, EnFuncaoProfessor::FuncaoDocente,
                                             vinculo->CodigoEscolaServidor()));
}

TEST_F(VinculosServidor, VinculoIgualPerguntaOutraFuncaoExercidaNao)
{
    auto servidor = ProfessorSalvo();
    const struct {
        const char* FuncaoProfessor;
        bool Pergunta;
    } casos[] = {{"DOCENTE", true}, {"TRADUTOR E INTÉRPRETE DE LIBRAS", false}};
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        TVinculoServidorEscola novo;
        novo.SetCodigoServidor(servidor->Codigo());
        auto janela = Abrir(novo, *servidor, EnAcao::Inclusao);
        QWidget* j = janela.get();
        ResponderEscola(QStringLiteral("ESCOLA A"));
        Controle<QToolButton>(j, "BtnLocalizarEscola")->click();
        Escolher(Combo(j, "CboCargo"), "PROFESSOR");
        DigitarFuncao(j, QStringLiteral("PROFESSOR"));
        Escolher(Combo(j, "CboFuncaoProfessor"), U8(caso.FuncaoProfessor));
        Escolher(Combo(j, "CboSituacaoFuncional"), U8("CONCURSADO/EFETIVO/ESTÁVEL"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Controle<QPushButton>(j, "BtnSalvar")->click();
        const QString pergunta = U8("O servidor já possui outro vínculo com os mesmos dados informados. Deseja "
                                    "realmente salvar os dados?");
        EXPECT_EQ(Mensagens(), caso.Pergunta ? QStringList(pergunta) : QStringList()) << caso.FuncaoProfessor;
        EXPECT_EQ(janela->result() == QDialog::Accepted, !caso.Pergunta) << caso.FuncaoProfessor;
        if (caso.Pergunta) {
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Controle<QPushButton>(j, "BtnSalvar")->click();
            EXPECT_EQ(janela->result(), QDialog::Accepted);
        } else {
            Dialogos::LimparRespostas();
        }
    }
}

// The posts dialog opened by the link dialog's "+" keeps a post only when it
// is saved; a saved post is a registration of its own, which stays whatever
// the staff member's unit of work does afterwards.
TEST_F(VinculosServidor, CargoDoMaisSoFicaSalvoEFicaComAUnidadeDesfeita)
{
    TServidor servidor;
    TVinculoServidorEscola vinculo;
    auto janela = Abrir(vinculo, servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    // Typed and closed by the title bar, not saved when asked: nothing stays
    // and "Cargos" is released, so the next unit of work can begin.
    Responder<TUICadastroCargos>([](TUICadastroCargos* cargos) {
        cargos->show();
        EXPECT_EQ(Texto::MaiusculaAZ(TDatabaseAccess::Instancia()->TransacaoAtual()), QStringLiteral("CARGOS"));
        Controle<QComboBox>(cargos, "CboCargo")->setEditText(QStringLiteral("VIGIA"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        cargos->close();
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "released as it closes";
        return cargos->result();
    });
    Controle<QToolButton>(j, "BtnAdicionarCargo")->click();
    EXPECT_EQ(CodigoCargo(QStringLiteral("VIGIA")), 0);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_EQ(Combo(j, "CboCargo")->findText(QStringLiteral("VIGIA")), -1);

    // Inside the staff member's unit of work (Ctrl+I opens it too) the
    // posts dialog saves in a unit of its own: another workstation sees the
    // post at once, the link dialog offers it, and it stays, with its log
    // line, when the staff member's unit is undone.
    TTransacaoLogica unidade(QStringLiteral("EscolaServidor"));
    const int linhas = UltimoCodigoLog();
    Responder<TUICadastroCargos>([this](TUICadastroCargos* cargos) {
        cargos->show();
        EXPECT_EQ(Texto::MaiusculaAZ(TDatabaseAccess::Instancia()->TransacaoAtual()), QStringLiteral("CARGOS"))
            << "the posts dialog holds a unit of its own";
        Controle<QComboBox>(cargos, "CboCargo")->setEditText(QStringLiteral("VIGIA"));
        Controle<QPushButton>(cargos, "BtnSalvar")->click();
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'VIGIA'")).toInt(), 1);
        return cargos->result();
    });
    QTest::keyClick(j, Qt::Key_I, Qt::ControlModifier);
    EXPECT_GT(CodigoCargo(QStringLiteral("VIGIA")), 0) << Mensagens().join(" | ").toStdString();
    EXPECT_GE(Combo(j, "CboCargo")->findText(QStringLiteral("VIGIA")), 0);
    EXPECT_EQ(Texto::MaiusculaAZ(TDatabaseAccess::Instancia()->TransacaoAtual()), QStringLiteral("ESCOLASERVIDOR"));
    unidade.Cancelar();
    EXPECT_GT(CodigoCargo(QStringLiteral("VIGIA")), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'VIGIA'")).toInt(), 1);
    EXPECT_EQ(LinhasLog(linhas).size(), 1) << "the post's inclusion line";
}
