// The student registration dialog on the offscreen platform over a real
// database: its modes, the rules between fields, the chain of checks on
// save and the round trip of every field through the database.
#include "SuporteAlunos.h"

#include "ClsMascara.h"
#include "UntCamposAluno.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntUICadastroAlunos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Alunos;

namespace {

// What a phone column holds when nothing was typed: the mask without digits, not an empty text.
// The round trip test expects it in the two phones it leaves alone.
const QString kTelefoneVazio = QStringLiteral("(  )              ");

// Fixture for tests that drive the real window. They fill controls by object name, press Salvar,
// then look at the messages shown, the open page, the focus and the stored row.
class CadastroAlunos : public TesteAlunos {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares what Logica() works on. The settings are
        // reached through Criar() each time and outlive the call, so they are shared with the
        // window and with later tests. Messages left from the preparation are dropped so that each
        // test counts its own.
        TesteAlunos::SetUp();
        TLGConfiguracoes::Criar().SetFecharJanelas(true);
        TLGConfiguracoes::Criar().SetConectado(true);
        Dialogos::LimparExibidos();
    }

    // Opens the window on the caller's student. The window works on that object and does not hand
    // back a copy: after a save its code is read from aluno. The student must therefore outlive
    // the window, which is why the tests declare it first.
    std::unique_ptr<TUICadastroAlunos> Abrir(TAluno& aluno, EnAcao::Valores acao)
    {
        return AbrirCadastro(Logica(), aluno, acao);
    }

    // What a user needs for a valid new student: a name nobody has, a birth
    // date and why the census documents are missing.
    static void PreencherValido(QWidget* janela, const QString& nome)
    {
        Controle<QLineEdit>(janela, "EdtNome")->setText(nome);
        // Day comes before month: this is 10 May 2015.
        Controle<QLineEdit>(janela, "MskDataNascimento")->setText(QStringLiteral("10/05/2015"));
        // Without this choice the save would stop at the missing census documents, as the end of
        // the validation chain test shows.
        Clicar(janela, "RbtEscolaNaoPossuiDocumento");
    }
};

// Checks or unchecks a row as the program sees it: the item's change signal runs the window's
// rules, just as a click does. The ASSERT leaves this helper alone, and the calling test goes on
// with its failure recorded.
void Marcar(QWidget* janela, const char* lista, int linha, bool marcado = true)
{
    auto* l = Controle<QTreeWidget>(janela, lista);
    ASSERT_LT(linha, l->topLevelItemCount()) << lista;
    l->topLevelItem(linha)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

// Turns an item's code into its position, or -1 when the list lacks it. Callers use the result as
// a row of the tree on screen, which relies on the tree showing the items in the order of this
// list.
int LinhaDoItem(const TListaItens& itens, int codigo)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        if (itens.Item(i)->Codigo() == codigo)
            return i;
    return -1;
}

// True when the page shows: it and every page around it are current.
bool PaginaAberta(QWidget* janela, const QString& pagina)
{
    // Qt reports a widget as visible when its ancestors are visible too, so the window must have
    // been shown, if only on the offscreen platform.
    return Controle<QWidget>(janela, pagina)->isVisible();
}

// Finds a field's description by its column name, comparing the text and not the pointers. An
// unknown name marks the test as failed and still returns the first field, because a reference has
// to refer to something. It points into the list given by Campos().
const CamposAluno::TCampo& Campo(const char* nome)
{
    for (const CamposAluno::TCampo& c : CamposAluno::Campos())
        if (QLatin1String(c.Nome) == QLatin1String(nome))
            return c;
    ADD_FAILURE() << "no field " << nome;
    return CamposAluno::Campos().front();
}

}  // namespace

TEST_F(CadastroAlunos, InclusaoComecaNosDadosGeraisEVisualizacaoSoMostra)
{
    TAluno novo;
    // Loads the transport types into a student who has no row yet, so the window has items to
    // list.
    Logica().RecuperarTransportes(novo);
    {
        auto janela = Abrir(novo, EnAcao::Inclusao);
        EXPECT_TRUE(PaginaAberta(janela.get(), "TabDadosGerais"));
        // The window remembers its focused child even when it is not the active window, so this
        // works without activating it.
        EXPECT_EQ(janela->focusWidget(), Controle<QWidget>(janela.get(), "EdtNome"));
        auto* paginas = Controle<QTabWidget>(janela.get(), "PgcAlunos");
        // A new student has no enrolment to show, so the page is hidden as a whole.
        EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(Controle<QWidget>(janela.get(), "TabMatricula"))));
        for (const char* marcado : {"RdbTransporteNao", "RbtDeficienciaNao", "RbtAtendimentoNaoRecebe"})
            EXPECT_TRUE(Controle<QRadioButton>(janela.get(), marcado)->isChecked()) << marcado;
        EXPECT_FALSE(Controle<QWidget>(janela.get(), "EdtLogin")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtProfissao")->text(), QStringLiteral("ESTUDANTE"));
        EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboPais")->currentText(), QStringLiteral("BRASIL"));
    }

    const qint64 codigo = Incluir(QStringLiteral("VERA VISTA"), TData(2012, 3, 4));
    // Inserted directly, so the occurrence list has a row for the view mode to offer.
    Executar(QStringLiteral("INSERT INTO TABALUNOSOCORRENCIAS (CODIGOALUNO, DATA, DESCRICAO) VALUES (:A, "
                            "'2026-03-01', 'CONVERSA')"),
             {{QStringLiteral("A"), codigo}});
    const auto aluno = Logica().RecuperarAluno(codigo);
    auto janela = Abrir(*aluno, EnAcao::Visualizacao);
    EXPECT_FALSE(Controle<QWidget>(janela.get(), "BtnSalvar")->isVisible());
    EXPECT_EQ(Controle<QPushButton>(janela.get(), "BtnCancelar")->text(), QStringLiteral("&Fechar"));
    // Viewing disables whatever could change the student, including the buttons that add or
    // delete, while the buttons that open an occurrence or an attachment and the list itself stay
    // usable.
    for (const char* bloqueado : {"EdtNome", "CboNomePai", "CboPais", "CboCertidaoCivil", "MskCPF", "EdtCodigoINEP",
                                  "RdbTransporteSim", "RbtDeficienciaSim", "ChkPreMatriculado", "MemObservacao",
                                  "BtnIncluirOcorrencias", "BtnExcluirOcorrencias", "BtnIncluirAnexo"})
        EXPECT_FALSE(Controle<QWidget>(janela.get(), bloqueado)->isEnabled()) << bloqueado;
    for (const char* livre : {"BtnVisualizarOcorrencias", "BtnVisualizarAnexo", "LstOcorrencias"})
        EXPECT_TRUE(Controle<QWidget>(janela.get(), livre)->isEnabled()) << livre;
    EXPECT_EQ(Controle<QLineEdit>(janela.get(), "EdtNome")->text(), QStringLiteral("VERA VISTA"));
}

TEST_F(CadastroAlunos, CamposSeguemPaisUFRecursosEAEE)
{
    // The postal range is written by the test, so the CEP expected further down does not depend on
    // the data the database came with.
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET CEPINICIAL = '69900000', CEPFINAL = '69999999' "
                            "WHERE NOME = 'Rio Branco'"));
    TAluno aluno;
    Logica().RecuperarNecessidades(aluno);
    Logica().RecuperarRecursos(aluno);
    // Enrolled in AEE and marked as having a disability: the starting point the last step needs,
    // where the window refuses to take the mark away.
    aluno.SetMatriculadoAEE(EnTipoBooleano::BooleanoSim);
    aluno.SetPossuiDeficiencia(true);
    auto janela = Abrir(aluno, EnAcao::Alteracao);
    QWidget* j = janela.get();

    // A country other than Brazil: no address at all; Brazil again: usable, empty.
    Controle<QLineEdit>(j, "EdtEndereco")->setText(QStringLiteral("RUA A"));
    // A street and a state are filled in before the country changes, so that there is something to
    // be cleared.
    Escolher(j, "CboUF", QStringLiteral("AC"));
    Escolher(j, "CboPais", QStringLiteral("ARGENTINA"));
    const char* endereco[] = {"EdtEndereco", "EdtNumero", "EdtComplemento", "EdtBairro", "MskCEP", "CboUF",
                              "CboMunicipio", "CboZonaResidencia", "CboLocalizacaoDiferenciada"};
    for (const char* nome : endereco)
        EXPECT_FALSE(Controle<QWidget>(j, nome)->isEnabled()) << nome;
    EXPECT_TRUE(Controle<QLineEdit>(j, "EdtEndereco")->text().isEmpty());
    EXPECT_EQ(Controle<QComboBox>(j, "CboUF")->currentIndex(), -1);
    // The municipalities are removed, not merely deselected, because they belong to a state that
    // is no longer chosen.
    EXPECT_EQ(Controle<QComboBox>(j, "CboMunicipio")->count(), 0);
    Escolher(j, "CboPais", QStringLiteral("BRASIL"));
    for (const char* nome : endereco)
        EXPECT_TRUE(Controle<QWidget>(j, nome)->isEnabled()) << nome;

    // A state, then its municipality: the municipality's first CEP.
    Escolher(j, "CboUF", QStringLiteral("AC"));
    // The state has to come first, since choosing it is what fills the list of municipalities.
    Escolher(j, "CboMunicipio", QStringLiteral("Rio Branco"));
    // The range's first number, 69900000, appears in the mask as 69900-000.
    EXPECT_EQ(Controle<QLineEdit>(j, "MskCEP")->text(), QStringLiteral("69900-000"));
    Escolher(j, "CboUF", QStringLiteral("AM"));
    EXPECT_EQ(Controle<QComboBox>(j, "CboMunicipio")->currentIndex(), -1) << "no Rio Branco in AM";
    // An empty masked field is compared through its mask, since its empty form is FormaVazia() and
    // not necessarily an empty text.
    EXPECT_EQ(ControlUtils::TextoMascarado(Controle<QLineEdit>(j, "MskCEP"), Mascaras::Cep()),
              Mascaras::Cep().FormaVazia());

    // "NENHUM" excludes every other resource and any other excludes it.
    Clicar(j, "RbtDeficienciaSim");
    // A disability is marked before the resources are touched; the resource group must be enabled
    // by then.
    Marcar(j, "LstNecessidade", LinhaDoItem(*aluno.Necessidades(), 1));
    auto* recursos = Controle<QTreeWidget>(j, "LstRecurso");
    EXPECT_TRUE(Controle<QWidget>(j, "GbRecursos")->isEnabled());
    const int nenhum = LinhaDoItem(*aluno.Recursos(), 12);
    // Any row other than "NENHUM" will do: row 1 if that one is row 0, otherwise row 0.
    const int outro = nenhum == 0 ? 1 : 0;
    Marcar(j, "LstRecurso", outro);
    Marcar(j, "LstRecurso", nenhum);
    // Traced: the other resource is marked, "NENHUM" then clears it, and marking the other again
    // clears "NENHUM". The two are never left marked together.
    EXPECT_EQ(recursos->topLevelItem(outro)->checkState(0), Qt::Unchecked);
    Marcar(j, "LstRecurso", outro);
    EXPECT_EQ(recursos->topLevelItem(nenhum)->checkState(0), Qt::Unchecked);
    // The student's own list already follows the tree here, before anything is saved.
    EXPECT_TRUE(aluno.Recursos()->Item(outro)->Marcado());

    // A student in an AEE class keeps "Sim".
    Dialogos::LimparExibidos();
    Clicar(j, "RbtDeficienciaNao");
    EXPECT_TRUE(Controle<QRadioButton>(j, "RbtDeficienciaSim")->isChecked());
    EXPECT_EQ(Mensagens(), QStringList{U8("Não é possível desmarcar a deficiência do aluno, pois ele está matriculado "
                                          "em turma de AEE.")});
}

TEST_F(CadastroAlunos, CadeiaDeValidacaoNaOrdemComPaginaEFoco)
{
    // The stored student that the two repeated-name cases run into.
    const qint64 existente = Incluir(QStringLiteral("JOANA REPETIDA"), TData(2014, 1, 2));
    ASSERT_GT(existente, 0);
    // A case breaks one rule on a form that is otherwise valid. Respostas holds the answers for
    // question boxes and is empty where the window merely informs.
    struct TCaso {
        const char* Nome;
        std::function<void(QWidget*)> Preparar;
        QString Mensagem;
        const char* Pagina;
        const char* Foco;  // null: no field focused by the step
        QList<int> Respostas = {};
    };
    // The same name with the same birth date is refused outright, while the same name with another
    // date is only asked about, and there the queued "no" stops the save. For transport, none and
    // all are both refused, so a valid choice lies between them.
    const TCaso casos[] = {
        {"nome vazio", [](QWidget* j) { Controle<QLineEdit>(j, "EdtNome")->clear(); },
         U8("O preenchimento do campo 'Nome' é obrigatório."), "TabDadosGerais", "EdtNome"},
        {"nascimento vazio", [](QWidget* j) { Controle<QLineEdit>(j, "MskDataNascimento")->clear(); },
         U8("O preenchimento do campo 'Data de nascimento' é obrigatório."), "TabDadosGerais", "MskDataNascimento"},
        {"nome e nascimento de outro",
         [](QWidget* j) {
             // The extra blanks do not make it another name: it is compared with them trimmed and
             // collapsed, as JOANA REPETIDA.
             Controle<QLineEdit>(j, "EdtNome")->setText(QStringLiteral("  JOANA   REPETIDA "));
             Controle<QLineEdit>(j, "MskDataNascimento")->setText(QStringLiteral("02/01/2014"));
         },
         U8("O Nome e a Data de nascimento informados já estão sendo utilizados por outro aluno."), "TabDadosGerais",
         "EdtNome"},
        {"nome de outro, recusado",
         [](QWidget* j) { Controle<QLineEdit>(j, "EdtNome")->setText(QStringLiteral("JOANA REPETIDA")); },
         U8("O Nome informado já está sendo utilizado por outro aluno. Deseja cadastrá-lo?"), "TabDadosGerais",
         "EdtNome", {Dialogos::BotaoNao}},
        {"os pais sem o pai",
         [](QWidget* j) {
             // Only the mother is given, so the focus must go to the missing father.
             Controle<QComboBox>(j, "CboNomeMae")->setEditText(QStringLiteral("MARIA"));
             Escolher(j, "CboParentesco", QStringLiteral("OS PAIS"));
         },
         U8("O preenchimento dos campos 'Nome do pai' e 'Nome da mãe' são obrigatórios, quando 'os pais' forem "
            "responsáveis pelo aluno."),
         "TabFiliacao", "CboNomePai"},
        {"outros sem parentesco", [](QWidget* j) { Escolher(j, "CboParentesco", QStringLiteral("OUTROS")); },
         U8("O preenchimento dos campos 'Parentesco' e 'Nome' são obrigatórios, quando 'outros' forem responsáveis "
            "pelo aluno."),
         "TabResponsavel", "EdtParentesco"},
        {"país que não faz fronteira", [](QWidget* j) { Escolher(j, "CboPais", QStringLiteral("PORTUGAL")); },
         U8("O país informado não é permitido para residência do aluno."), "TabEndereco", "CboPais"},
        {"estrangeiro do Brasil",
         [](QWidget* j) {
             // Both are needed: the rule concerns a foreign nationality combined with Brazil as
             // the country of origin.
             Escolher(j, "CboNacionalidade", QStringLiteral("ESTRANGEIRA"));
             Escolher(j, "CboPaisOrigem", QStringLiteral("BRASIL"));
         },
         U8("O campo País de origem deve ser diferente de BRASIL quando o campo Nacionalidade for igual a "
            "ESTRANGEIRA."),
         "TabEndereco", "CboPaisOrigem"},
        {"INEP de 11 dígitos",
         [](QWidget* j) { Controle<QLineEdit>(j, "EdtCodigoINEP")->setText(QStringLiteral("12345678901")); },
         U8("O Código aluno INEP informado deve possuir 12 dígitos!"), "TabIdentificacao", "EdtCodigoINEP"},
        {"NIS inválido", [](QWidget* j) { Controle<QLineEdit>(j, "EdtNIS")->setText(QStringLiteral("12345678901")); },
         U8("O NIS informado é inválido ou foi digitado incorretamente."), "TabIdentificacao", "EdtNIS"},
        {"transporte sem tipo", [](QWidget* j) { Clicar(j, "RdbTransporteSim"); },
         U8("O preenchimento de pelo menos um tipo de transporte escolar é obrigatório quando o aluno utilizar "
            "transporte."),
         "TabTransporte", nullptr},
        {"transporte com todos os tipos",
         [](QWidget* j) {
             Clicar(j, "RdbTransporteSim");
             auto* lista = Controle<QTreeWidget>(j, "LstTransporte");
             // Goes over whatever rows the database supplied, so the case holds for any number of
             // transport types.
             for (int i = 0; i < lista->topLevelItemCount(); ++i)
                 lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
         },
         U8("Não é permitido o preenchimento de todos os tipos de transporte escolar para o aluno."), "TabTransporte",
         nullptr},
        {"deficiência sem tipo", [](QWidget* j) { Clicar(j, "RbtDeficienciaSim"); },
         U8("O preenchimento de pelo menos um tipo de deficiência é obrigatório quando o aluno possuir alguma "
            "deficiência."),
         "TabNecessidades", "LstNecessidade"},
    };
    // Each case gets a new student and a new window, so nothing set by one is seen by the next.
    // The lists are loaded because some cases need rows to mark or leave unmarked.
    for (const TCaso& caso : casos) {
        TAluno aluno;
        Logica().RecuperarTransportes(aluno);
        Logica().RecuperarNecessidades(aluno);
        Logica().RecuperarTiposAEE(aluno);
        Logica().RecuperarRecursos(aluno);
        auto janela = Abrir(aluno, EnAcao::Inclusao);
        PreencherValido(janela.get(), QStringLiteral("ALUNO NOVO"));
        // Runs after the valid values are in place, so it overwrites just what it wants to break.
        caso.Preparar(janela.get());
        // Cleared after the preparation, since changing fields can raise messages of its own, and
        // before Salvar, so that the messages compared are those of the save.
        Dialogos::LimparExibidos();
        // Answers must be waiting before the click, because the question is asked while the click
        // is being handled.
        for (int resposta : caso.Respostas)
            Dialogos::EnfileirarResposta(resposta);
        Clicar(janela.get(), "BtnSalvar");
        // Comparing with a list of one message also proves that the chain stops at the first rule
        // broken.
        EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem}) << caso.Nome;
        EXPECT_TRUE(PaginaAberta(janela.get(), QString::fromUtf8(caso.Pagina))) << caso.Nome;
        if (caso.Foco) {
            EXPECT_EQ(janela->focusWidget(), Controle<QWidget>(janela.get(), caso.Foco)) << caso.Nome;
        }
        // A refusal keeps the window open and the code at 0, so nothing was inserted and the user
        // can correct the field.
        EXPECT_TRUE(janela->isVisible()) << caso.Nome;
        EXPECT_EQ(aluno.CodigoAluno(), 0) << caso.Nome;
    }

    // No census document and no justification: refused until one is chosen;
    // then it saves, its name tidied up.
    TAluno aluno;
    Logica().RecuperarTransportes(aluno);
    auto janela = Abrir(aluno, EnAcao::Inclusao);
    // Stored as "ANA NOVA": outer blanks go and inner runs become a single one.
    Controle<QLineEdit>(janela.get(), "EdtNome")->setText(QStringLiteral("  ANA   NOVA  "));
    Controle<QLineEdit>(janela.get(), "MskDataNascimento")->setText(QStringLiteral("10/05/2015"));
    Dialogos::LimparExibidos();
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_EQ(Mensagens(), QStringList{U8("É obrigatório o preenchimento de uma 'Justificativa da falta de "
                                          "documentação', quando o aluno não possuir nenhum documento obrigatório do "
                                          "censo escolar informado.")});
    EXPECT_TRUE(PaginaAberta(janela.get(), QStringLiteral("TabOpcoesGerais")));
    EXPECT_EQ(aluno.CodigoAluno(), 0);
    // The window from the refused attempt is used again: once the justification is chosen, the
    // same form saves without further messages.
    Clicar(janela.get(), "RbtAlunoNaoPossuiDocumento");
    Dialogos::LimparExibidos();
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_EQ(Mensagens(), QStringList());
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :C"),
                    {{QStringLiteral("C"), aluno.CodigoAluno()}})
                  .toString(),
              QStringLiteral("ANA NOVA"));
}

// A CPF or a birth certificate another student holds is repeated whatever
// form his row keeps it in (the window's mask, bare digits from an older
// build or an import, other blanks): what is typed is compared by its
// digits. Other digits are another document, and the student is saved.
TEST_F(CadastroAlunos, DocumentosDeOutroAlunoEmQualquerFormaGravada)
{
    const qint64 outro = Incluir(QStringLiteral("OUTRO ALUNO"), TData(2014, 1, 2));
    const QString cpfRepetido = U8("O CPF informado já está sendo utilizado por outro aluno.");
    const QString certidaoRepetida = U8("O Número matrícula informado já está sendo utilizado por outro aluno.");
    // The form always gets the CPF 52998224725 and one certificate of 32 digits. The first four
    // rows hold those same digits with different signs and blanks, so they count as repeated. The
    // last one ends in 26 and 39 and is another document.
    const struct {
        const char* Cpf;
        const char* Certidao;
        bool Repetidos;
    } casos[] = {
        {"529.982.247-25", "111111 01 55 2010 1 00012 021 0000123 38", true},
        {"52998224725", "11111101552010100012021000012338", true},
        {"529982247-25", "1111110155 2010 1 00012 0210000123 38", true},
        {"529 982 247 25", " 111111 01 55 2010 1 00012 021 000012338", true},
        {"529.982.247-26", "111111 01 55 2010 1 00012 021 0000123 39", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Cpf);
        // Only the other student, whatever an earlier case saved.
        Executar(QStringLiteral("DELETE FROM TABALUNO WHERE CODIGOALUNO <> :A"), {{QStringLiteral("A"), outro}});
        // Written by SQL because the window would store its own mask, and the point is to have
        // rows kept in other forms.
        Executar(QStringLiteral("UPDATE TABALUNO SET CPF = :CPF, MATRICULACERTIDAO = :CERTIDAO WHERE CODIGOALUNO = :A"),
                 {{QStringLiteral("CPF"), QString::fromLatin1(caso.Cpf)},
                  {QStringLiteral("CERTIDAO"), QString::fromLatin1(caso.Certidao)},
                  {QStringLiteral("A"), outro}});
        TAluno aluno;
        Logica().RecuperarTransportes(aluno);
        auto janela = Abrir(aluno, EnAcao::Inclusao);
        QWidget* j = janela.get();
        PreencherValido(j, QStringLiteral("ALUNO NOVO"));
        // The CPF as its field is left.
        auto* cpf = Controle<QLineEdit>(j, "MskCPF");
        Dialogos::LimparExibidos();
        // Setting the text does not signal that editing ended, so the signal is sent by hand to
        // run the check made when the user leaves the field.
        cpf->setText(QStringLiteral("52998224725"));
        emit cpf->editingFinished();
        EXPECT_EQ(Mensagens(), caso.Repetidos ? QStringList{cpfRepetido} : QStringList());
        // The certificate on save.
        Escolher(j, "CboCertidaoCivil", QStringLiteral("MODELO NOVO"));
        Controle<QLineEdit>(j, "MskMatriculaCertidao")->setText(QStringLiteral("11111101552010100012021000012338"));
        Dialogos::LimparExibidos();
        Clicar(j, "BtnSalvar");
        // Both documents are repeated in these cases, yet the save shows one message, about the
        // certificate: the chain reaches it before the CPF and stops there.
        if (caso.Repetidos) {
            EXPECT_EQ(Mensagens(), QStringList{certidaoRepetida});
            EXPECT_TRUE(PaginaAberta(j, QStringLiteral("TabCertidao")));
            EXPECT_EQ(janela->focusWidget(), Controle<QWidget>(j, "MskMatriculaCertidao"));
            EXPECT_EQ(aluno.CodigoAluno(), 0);
        } else {
            EXPECT_EQ(Mensagens(), QStringList());
            EXPECT_GT(aluno.CodigoAluno(), 0);
        }
    }
}

// Another student's CPF typed in bare digits is told when its field is
// left; while repeated documents are blocked (the default) Salvar refuses it
// with the same words, on the CPF's page with its field focused, and stores
// nothing. Unblocked, the CPF is not looked up and the student is saved.
TEST_F(CadastroAlunos, CPFDeOutroAlunoRecusadoAoSalvarComDocumentosRepetidosBloqueados)
{
    const qint64 outro = Incluir(QStringLiteral("OUTRO ALUNO"), TData(2014, 1, 2));
    Executar(QStringLiteral("UPDATE TABALUNO SET CPF = '529.982.247-25' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), outro}});
    const QStringList repetido{U8("O CPF informado já está sendo utilizado por outro aluno.")};
    // The blocked run comes first and the two use different names, so the query at the end can
    // tell which of them was stored.
    for (const bool bloqueado : {true, false}) {
        SCOPED_TRACE(bloqueado ? "blocked" : "not blocked");
        // Set before the window opens, so the window works under it from the start.
        TLGConfiguracoes::Criar().SetVerificarDocsRepetidos(bloqueado);
        TAluno aluno;
        Logica().RecuperarTransportes(aluno);
        auto janela = Abrir(aluno, EnAcao::Inclusao);
        QWidget* j = janela.get();
        Digitar(j, "EdtNome", bloqueado ? QStringLiteral("ALUNO BLOQUEADO") : QStringLiteral("ALUNO LIVRE"));
        // Typed without slashes; the field's mask supplies them.
        Digitar(j, "MskDataNascimento", QStringLiteral("10052015"));
        Dialogos::LimparExibidos();
        Digitar(j, "MskCPF", QStringLiteral("52998224725"));
        Sair(j, "MskCPF");
        EXPECT_EQ(Mensagens(), bloqueado ? repetido : QStringList());

        Dialogos::LimparExibidos();
        // Goes back to the first page, so that finding the CPF page open afterwards proves the
        // save turned to it.
        Controle<QTabWidget>(j, "PgcAlunos")->setCurrentIndex(0);
        Clicar(j, "BtnSalvar");
        if (bloqueado) {
            EXPECT_EQ(Mensagens(), repetido);
            EXPECT_TRUE(janela->isVisible());
            EXPECT_TRUE(PaginaAberta(j, QStringLiteral("TabCPFPassaporte")));
            EXPECT_EQ(janela->focusWidget(), Controle<QWidget>(j, "MskCPF"));
            EXPECT_EQ(aluno.CodigoAluno(), 0);
        } else {
            EXPECT_EQ(Mensagens(), QStringList());
            EXPECT_EQ(janela->result(), QDialog::Accepted);
            EXPECT_GT(aluno.CodigoAluno(), 0);
        }
    }
    // The setting is shared beyond this test, so the default is put back for whatever runs next.
    TLGConfiguracoes::Criar().SetVerificarDocsRepetidos(true);
    // LIST joins the names of the rows found into one text. A single name means that the blocked
    // run stored nothing and the unblocked one stored one student.
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(NOME) FROM TABALUNO WHERE CODIGOALUNO <> :A"),
                    {{QStringLiteral("A"), outro}})
                  .toString(),
              QStringLiteral("ALUNO LIVRE"));
}

// Only looking asks nothing: a stored student gone through page by page,
// a list row clicked and fields left by Tab is closed by Escape at once;
// one letter typed and Escape asks whether to save it first.
TEST_F(CadastroAlunos, EscDepoisDeSoOlharFechaSemPerguntar)
{
    const qint64 codigo = Incluir(QStringLiteral("ALUNA OLHADA"), TData(2014, 1, 2));
    // Gives several pages something to show, including masked and dependent fields, where merely
    // displaying a value could be mistaken for a change.
    Executar(QStringLiteral("UPDATE TABALUNO SET CPF = '529.982.247-25', CODIGOUF = 12, CODIGOMUNICIPIO = 1200401, "
                            "ENDERECO = 'RUA DAS FLORES', OBSERVACAO = 'OLHAR' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), codigo}});
    // Both runs open the same stored student. The second relies on the first having changed
    // nothing.
    for (const bool digitar : {false, true}) {
        SCOPED_TRACE(digitar ? "a letter typed" : "only looking");
        const auto aluno = Logica().RecuperarAluno(codigo);
        auto janela = Abrir(*aluno, EnAcao::Alteracao);
        QWidget* j = janela.get();
        // Keys go to the application's focused widget, which exists when a window is active. Where
        // there is none, the lines below fall back to the window itself.
        QApplication::setActiveWindow(j);
        OlharTodasAsPaginas(j);
        auto* transportes = Controle<QTreeWidget>(j, "LstTransporte");
        // Row 1 exists only with two or more types, and a click needs a visible list. The item's
        // rectangle is in viewport coordinates, so the click goes to the viewport.
        if (transportes->topLevelItemCount() > 1 && transportes->isVisible())
            QTest::mouseClick(transportes->viewport(), Qt::LeftButton, {},
                              transportes->visualItemRect(transportes->topLevelItem(1)).center());
        ClicarAba(j, "TabDadosGerais");
        // The focus is read again on each turn, because every Tab moves it.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j, Qt::Key_Tab);
        if (digitar) {
            auto* nome = Controle<QLineEdit>(j, "EdtNome");
            nome->setFocus();
            // End puts the cursor after the name, so the letter is appended and does not replace a
            // selection: ALUNA OLHADAA.
            QTest::keyClick(nome, Qt::Key_End);
            Teclar(nome, QStringLiteral("A"));
            // Queued before Escape, since the question comes up while that key is handled. "No"
            // closes without saving.
            Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        }
        Dialogos::LimparExibidos();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j, Qt::Key_Escape);
        EXPECT_EQ(Mensagens(), digitar ? QStringList{U8("Deseja salvar as alterações antes de fechar o cadastro?")}
                                       : QStringList());
        EXPECT_FALSE(janela->isVisible());
        // Nothing left in the queue shows that the question was really asked and took the answer.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
    // After both runs the name is as inserted, so answering "no" discarded the typed letter.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :A"), {{QStringLiteral("A"), codigo}})
                  .toString(),
              QStringLiteral("ALUNA OLHADA"));
}

// The guardian's NIS is checked as its field is left: 11 digits, or none.
TEST_F(CadastroAlunos, NISDoResponsavelComOnzeDigitosAoSairDoCampo)
{
    TAluno aluno;
    Logica().RecuperarTransportes(aluno);
    auto janela = Abrir(aluno, EnAcao::Inclusao);
    auto* nis = Controle<QLineEdit>(janela.get(), "EdtNISResponsavel");
    const QString invalido = U8("O NIS informado é inválido ou foi digitado incorretamente.");
    // 12345678901 passes here although the student's own NIS field refuses the same number on
    // save: for the guardian only the count of digits is checked. Ten digits or one are refused,
    // and an empty field is accepted.
    const struct {
        const char* Texto;
        bool Recusado;
    } casos[] = {{"1234567890", true}, {"12345678901", false}, {"", false}, {"1", true}};
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        nis->setText(QString::fromLatin1(caso.Texto));
        // Sent by hand, since setting the text does not signal that the field was left.
        emit nis->editingFinished();
        EXPECT_EQ(Mensagens(), caso.Recusado ? QStringList{invalido} : QStringList()) << caso.Texto;
    }
}

TEST_F(CadastroAlunos, TodosOsCamposVaoEVoltamPeloBanco)
{
    // All four lists are loaded before the window opens, because the end of the test compares them
    // one by one.
    TAluno aluno;
    Logica().RecuperarTransportes(aluno);
    Logica().RecuperarNecessidades(aluno);
    Logica().RecuperarTiposAEE(aluno);
    Logica().RecuperarRecursos(aluno);
    using F = std::function<void(QWidget*)>;
    // These helpers do not act at once: they return a function to be run on the window, which does
    // not exist yet while the table is built. They capture by copy because their parameters are
    // gone by the time it runs.
    const auto texto = [](const char* controle, const char* valor) {
        return F([=](QWidget* j) { Controle<QLineEdit>(j, controle)->setText(QString::fromUtf8(valor)); });
    };
    const auto combo = [](const char* controle, const char* valor) {
        return F([=](QWidget* j) { Escolher(j, controle, QString::fromUtf8(valor)); });
    };
    // For combos that take free text. The one above picks an item that must be in the list.
    const auto editavel = [](const char* controle, const char* valor) {
        return F([=](QWidget* j) { Controle<QComboBox>(j, controle)->setEditText(QString::fromUtf8(valor)); });
    };
    const auto clicar = [](const char* controle) { return F([=](QWidget* j) { Clicar(j, controle); }); };
    // One field: how to fill it, the column it belongs to and the value that column must hold
    // after saving.
    struct TLinha {
        F Preencher;
        const char* Campo;
        QVariant Esperado;
    };
    // Applied from top to bottom, so the state precedes the municipality. Expected values are in
    // stored form: JOSÉ  DA  SILVA loses its double blanks, the phone and the CPF gain their
    // masks, 03/04/2013 is 3 April, and obs'x becomes OBSX, in capitals and without the
    // apostrophe. An empty function marks a field left untouched.
    const TLinha linhas[] = {
        {texto("EdtNome", "CARLOS IDA E VOLTA"), "NOME", QStringLiteral("CARLOS IDA E VOLTA")},
        {texto("EdtNomeAfetivo", "CARLA"), "NOMEAFETIVO", QStringLiteral("CARLA")},
        {texto("MskDataNascimento", "03/04/2013"), "DATANASCIMENTO", QDate(2013, 4, 3)},
        {combo("CboSexo", "MASCULINO"), "SEXO", QStringLiteral("MASCULINO")},
        {editavel("CboReligiao", "CATÓLICA"), "RELIGIAO", QStringLiteral("CATÓLICA")},
        {texto("EdtMatricula", "M-77"), "MATRICULA", QStringLiteral("M-77")},
        {editavel("CboNomePai", "JOSÉ  DA  SILVA"), "NOMEPAI", QStringLiteral("JOSÉ DA SILVA")},
        {editavel("CboNomeMae", "ANA DA SILVA"), "NOMEMAE", QStringLiteral("ANA DA SILVA")},
        {texto("MskTelefoneMae", "11999998888"), "TELEFONEMAE", QStringLiteral("(11)999998888     ")},
        {F(), "TELEFONE", kTelefoneVazio},
        {F(), "CELULAR", kTelefoneVazio},
        {combo("CboParentesco", "MÃE"), "PARENTESCORESPONSAVEL", QStringLiteral("MÃE")},
        {combo("CboUF", "AC"), "CODIGOUF", 12},
        {combo("CboMunicipio", "Rio Branco"), "CODIGOMUNICIPIO", 1200401},
        {texto("EdtEndereco", "RUA DAS FLORES"), "ENDERECO", QStringLiteral("RUA DAS FLORES")},
        {texto("MskCPF", "52998224725"), "CPF", QStringLiteral("529.982.247-25")},
        {texto("EdtNIS", "12345678919"), "NIS", QStringLiteral("12345678919")},
        {texto("EdtCodigoINEP", "123456789012"), "CODIGOALUNOINEP", QStringLiteral("123456789012")},
        {combo("CboBolsaFamilia", "SIM"), "BOLSAFAMILIA", QStringLiteral("SIM")},
        {texto("EdtNumeroBolsaFamilia", "BF1"), "NUMEROBOLSAFAMILIA", QStringLiteral("BF1")},
        {clicar("ChkOrigemQuilombola"), "ORIGEMQUILOMBOLA", QStringLiteral("SIM")},
        {clicar("RbtAtendimentoHospital"), "ESCOLARIZACAOOUTROESPACO", 2},
        {[](QWidget* j) {
             // Using transport demands at least one type, so the first is marked as well. Its link
             // to the student is checked after reading back.
             Clicar(j, "RdbTransporteSim");
             Marcar(j, "LstTransporte", 0);
         },
         "UTILIZATRANSPORTE", QStringLiteral("SIM")},
        {[](QWidget* j) { Controle<QPlainTextEdit>(j, "MemObservacao")->setPlainText(QStringLiteral("obs'x")); },
         "OBSERVACAO", QStringLiteral("OBSX")},
    };
    {
        auto janela = Abrir(aluno, EnAcao::Inclusao);
        // Calling an empty std::function would throw, so rows that fill nothing are skipped.
        for (const TLinha& linha : linhas)
            if (linha.Preencher)
                linha.Preencher(janela.get());
        Dialogos::LimparExibidos();
        Clicar(janela.get(), "BtnSalvar");
        // The rest of the test needs a stored student, so it ends here if the save was refused.
        ASSERT_EQ(Mensagens(), QStringList());
        ASSERT_EQ(janela->result(), QDialog::Accepted) << Logica().UltimoErro().toStdString();
    }
    // Read into a new object, so the values compared come from the database and not from the
    // student the window filled.
    const auto salvo = Logica().RecuperarAluno(aluno.CodigoAluno());
    for (const TLinha& linha : linhas) {
        // Gravar yields the value the field sends to its column. Both sides are compared as text
        // because their types may differ, a number against a string for instance.
        const QVariant gravado = Campo(linha.Campo).Gravar(*salvo);
        EXPECT_EQ(gravado.toString(), linha.Esperado.toString()) << linha.Campo;
    }
    EXPECT_TRUE(salvo->Transportes()->Item(0)->VinculadoAluno());

    // Shown and saved again untouched: every field and list as it was.
    {
        auto janela = Abrir(*salvo, EnAcao::Alteracao);
        Clicar(janela.get(), "BtnSalvar");
        ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    }
    const auto denovo = Logica().RecuperarAluno(aluno.CodigoAluno());
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos()) {
        // Fields without a Gravar function have no value to compare.
        if (campo.Gravar) {
            EXPECT_EQ(campo.Gravar(*denovo), campo.Gravar(*salvo)) << campo.Nome;
        }
    }
    // The four lists are reached through member functions of the same type, so one loop serves
    // them all. The raw pointer is needed because unique_ptr has no ->* operator. Positions are
    // taken from salvo and used in denovo, which relies on both listing the items in the same
    // order.
    for (auto lista : {&TAluno::Transportes, &TAluno::Necessidades, &TAluno::TiposAEE, &TAluno::Recursos})
        for (int i = 0; i < (salvo.get()->*lista)()->Quantidade(); ++i)
            EXPECT_EQ((denovo.get()->*lista)()->Item(i)->VinculadoAluno(),
                      (salvo.get()->*lista)()->Item(i)->VinculadoAluno());
}

// Every name box takes the same letters as a secretary types them: lower case
// turned upper, accented letters by their text alone, a letter composed from
// a dead key put back in the middle of the name; each is saved as shown.
TEST_F(CadastroAlunos, CaixasDeNomeAceitamAsMesmasLetras)
{
    // Pairs each box with its column, used first for typing and later for reading the stored
    // value.
    const struct {
        const char* Caixa;
        const char* Coluna;
    } caixas[] = {{"EdtNome", "NOME"},
                  {"EdtNomeAfetivo", "NOMEAFETIVO"},
                  {"CboNomePai", "NOMEPAI"},
                  {"CboNomeMae", "NOMEMAE"},
                  {"CboResponsavel", "NOMERESPONSAVEL"}};
    const QString esperado = QStringLiteral("MARIA JOSÉ DA SILVA MÜLLER ÇÃO");
    TAluno aluno;
    {
        auto janela = Abrir(aluno, EnAcao::Inclusao);
        Controle<QLineEdit>(janela.get(), "MskDataNascimento")->setText(QStringLiteral("10/05/2015"));
        Clicar(janela.get(), "RbtEscolaNaoPossuiDocumento");
        // The guardian's name is a free entry when the guardian is someone else, and that choice
        // also demands the relationship filled in on the next line.
        Escolher(janela.get(), "CboParentesco", QStringLiteral("OUTROS"));
        Digitar(janela.get(), "EdtParentesco", QStringLiteral("TIA"));
        for (const auto& caixa : caixas) {
            QWidget* campo = Controle<QWidget>(janela.get(), caixa.Caixa);
            // "maria jos" has 9 characters, so the composed É goes in at position 9 and gives
            // MARIA JOSÉ. It is added after the rest of the name is there, which tests an
            // insertion in the middle and not at the end.
            DigitarNome(campo, QStringLiteral("maria jos da silva müller ção"), 9, QStringLiteral("´"),
                        QStringLiteral("É"));
            // Some boxes are combos and the others line edits. A failed cast to a combo means a
            // line edit, and the text is read accordingly.
            auto* combo = qobject_cast<QComboBox*>(campo);
            EXPECT_EQ(combo ? combo->currentText() : qobject_cast<QLineEdit*>(campo)->text(), esperado) << caixa.Caixa;
        }
        Dialogos::LimparExibidos();
        Clicar(janela.get(), "BtnSalvar");
        ASSERT_EQ(Mensagens(), QStringList());
        ASSERT_EQ(janela->result(), QDialog::Accepted) << Logica().UltimoErro().toStdString();
    }
    // The column name comes from the fixed table above and is put into the text, since a column
    // cannot be a parameter; the student's code is one.
    for (const auto& caixa : caixas)
        EXPECT_EQ(Valor(QStringLiteral("SELECT %1 FROM TABALUNO WHERE CODIGOALUNO = :C").arg(QLatin1String(caixa.Coluna)),
                        {{QStringLiteral("C"), aluno.CodigoAluno()}})
                      .toString(),
                  esperado)
            << caixa.Coluna;
}
