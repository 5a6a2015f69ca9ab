// The staff registration dialog on real windows and a real database: the
// inclusion defaults, the save chain with its duplicate, country, census and
// password steps, the cascades and rules the pages apply, the checks made
// when a field is left, the check lists, view mode, the links page, and a
// save the database refuses.
#include "SuporteJanelasServidores.h"

#include "ClsCredenciais.h"
#include "ClsCursoSuperior.h"
#include "EnumOutrosCursos.h"
#include "JanelasTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntUICadastroEscolaServidor.h"
#include "UntControlesServidores.h"
#include "UntUICadastroServidores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

using namespace Servidores;

namespace {

// Shared steps for the tests below. A dialog is shown without a modal loop, so a test can fill its
// controls by object name, click Salvar and read result() on the next line. The dialog works on
// the caller's TServidor and writes the new code into it, so that object has to outlive the
// window. Messages pile up until Dialogos::LimparExibidos, and an answer to a question has to be
// queued before the click that raises it.
class CadastroServidores : public JanelasServidores {
protected:
    // The dialog on the staff member, shown (not run modally).
    std::unique_ptr<TUICadastroServidores> Abrir(TServidor& servidor, EnAcao::Valores acao)
    {
        // The window gets the caller's own object, not a copy made here: after an accepted
        // inclusion the tests read the new code from the same servidor.
        auto janela = std::make_unique<TUICadastroServidores>(Logica(), servidor, acao);
        janela->show();
        return janela;
    }
    // The staff member of the code, kept while the test runs.
    TServidor& Carregar(qint64 codigo)
    {
        // The logic hands over ownership. The vector holds pointers, so when it grows only the
        // pointers move and a reference returned earlier stays valid while several windows are
        // open in one test.
        m_carregados.push_back(Logica().RecuperarServidor(codigo));
        return *m_carregados.back();
    }
    // As a fixture member this is destroyed after the test body's local variables, so each window
    // opened on a loaded staff member is gone before the staff member is.
    std::vector<std::unique_ptr<TServidor>> m_carregados;
    // click() runs the whole save before it returns, including the boxes it shows, so result(),
    // the messages and the database can be checked at once.
    static void Salvar(QWidget* janela) { Controle<QPushButton>(janela, "BtnSalvar")->click(); }
    static QLineEdit* Edit(QWidget* janela, const char* nome) { return Controle<QLineEdit>(janela, nome); }
    static QComboBox* Combo(QWidget* janela, const char* nome) { return Controle<QComboBox>(janela, nome); }
    // Gives the open page of a tab set. Tests compare its objectName to prove that a refused save
    // brought the operator to the page with the problem.
    static QWidget* Pagina(QWidget* janela, const char* abas)
    {
        return Controle<QTabWidget>(janela, abas)->currentWidget();
    }
    // Looks among the top-level items by exact text. A missing item is recorded as a failure and
    // gives PartiallyChecked, which equals neither of the states the tests expect, so the caller's
    // comparison fails as well.
    static Qt::CheckState Marca(QWidget* janela, const char* lista, const QString& texto)
    {
        auto* arvore = Controle<QTreeWidget>(janela, lista);
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            if (arvore->topLevelItem(i)->text(0) == texto)
                return arvore->topLevelItem(i)->checkState(0);
        ADD_FAILURE() << texto.toStdString() << " not in " << lista;
        return Qt::PartiallyChecked;
    }
    // Sets the box through the item, as a change of the list, so the page's own rules react to it
    // (checking one course unchecks NENHUM). A text that is not in the list changes nothing.
    static void Marcar(QWidget* janela, const char* lista, const QString& texto, bool marcado)
    {
        auto* arvore = Controle<QTreeWidget>(janela, lista);
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            if (arvore->topLevelItem(i)->text(0) == texto)
                arvore->topLevelItem(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
    static int Quantidade(const QString& sql, const TParametros& parametros = {})
    {
        return Valor(sql, parametros).toInt();
    }
};

}  // namespace

// The smallest inclusion that saves: the defaults are checked on the untouched window, then only
// name and birth date are filled, and the row, the default course and the first web access are
// checked.
TEST_F(CadastroServidores, NomeENascimentoBastamComOsPadroesDaInclusao)
{
    // Code 0 gives a blank staff member to be registered; the code stays 0 until a save succeeds,
    // which other tests use to prove that nothing was stored.
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    EXPECT_EQ(Controle<QLabel>(j, "LblAcao")->text(), U8("Inclusão"));
    EXPECT_EQ(Combo(j, "CboNacionalidade")->currentText(), "BRASILEIRA");
    EXPECT_EQ(Combo(j, "CboPais")->currentText(), "BRASIL");
    EXPECT_EQ(Combo(j, "CboPaisOrigem")->currentText(), "BRASIL");
    // The country of origin is filled in but locked while the nationality is the default
    // BRASILEIRA.
    EXPECT_FALSE(Combo(j, "CboPaisOrigem")->isEnabled());
    EXPECT_TRUE(Controle<QRadioButton>(j, "RbtDeficienciaNao")->isChecked());
    EXPECT_FALSE(Controle<QWidget>(j, "GrpDeficiencia")->isEnabled());
    EXPECT_EQ(Marca(j, "LstOutrosCursos", "NENHUM"), Qt::Checked);
    // No schooling is chosen, and the save below is still accepted without one.
    EXPECT_EQ(Combo(j, "CboEscolaridade")->currentIndex(), -1);
    EXPECT_FALSE(Edit(j, "EdtLogin")->isEnabled());
    EXPECT_FALSE(Edit(j, "EdtSenha")->isEnabled());
    EXPECT_FALSE(Combo(j, "CboEnsinoMedioCursado")->isEnabled());

    // Accents, outer blanks and a doubled blank in one name: the row must hold "JOSÉ DA SILVA",
    // trimmed and single-spaced but with its accent.
    Edit(j, "EdtNome")->setText(U8("  JOSÉ  DA SILVA "));
    // The masked box takes the bare digits as day, month and year: 10051985 is 10 May 1985.
    Edit(j, "MskDataNascimento")->setText("10051985");
    Salvar(j);
    // On failure the collected messages are printed, which tells which step of the save chain
    // refused. ASSERT stops here because everything below needs the new code.
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    const qint64 codigo = servidor->Codigo();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Valor("SELECT NOME FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString(),
              U8("JOSÉ DA SILVA"));
    EXPECT_EQ(Valor("SELECT DATANASCIMENTO FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toDate(),
              QDate(1985, 5, 10));
    // Four columns are checked in one string. In SQL a null in any of them makes the whole
    // concatenation null, so a default that was not stored fails the comparison too. Both
    // countries are 76, Brazil's code in this database.
    EXPECT_EQ(Valor("SELECT NACIONALIDADE || '/' || CODIGOPAIS || '/' || CODIGOPAISORIGEM || '/' || POSSUIDEFICIENCIA "
                    "FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C",
                    {{"C", codigo}})
                  .toString(),
              U8("BRASILEIRA/76/76/NÃO"));
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABSERVIDORESOUTROSCURSOS WHERE CODIGOSERVIDOR = :C AND "
                         "CODIGOOUTROCURSO = 17",
                         {{"C", codigo}}),
              1);
    // The web access is shown once to the operator who saved: the password
    // in the box matches the stored hash, which is all the database keeps.
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join(" | ").toStdString();
    // The first login is the staff code padded with zeros to six digits: code 42 gives 000042.
    const QString login = QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0'));
    ASSERT_TRUE(mensagens[0].startsWith(QStringLiteral("Acesso web do servidor: login %1, senha inicial ").arg(login)))
        << mensagens[0].toStdString();
    // The password is cut out of the message: what follows "senha inicial ", up to the first full
    // stop. This relies on the password itself having no full stop.
    const QString senha = mensagens[0].section(QStringLiteral("senha inicial "), 1).section(QLatin1Char('.'), 0, 0);
    const QString hash =
        Valor("SELECT SENHA FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString();
    EXPECT_NE(hash, senha);
    // The hash is salted, so the password cannot be hashed again and compared as text; the check
    // has to go through ConfereHashSalgado with the stored value.
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(senha, hash));
    EXPECT_FALSE(LinhasLog().join(" ").contains(senha)) << "never logged";
}

// The two outcomes of a repeated name: with the same birth date the save is refused outright, with
// another date it asks and the operator decides. One window goes through refusal, No and Yes in
// turn.
TEST_F(CadastroServidores, MesmoNomeENascimentoRecusadoMesmoNomeSoPergunta)
{
    IncluirNascido(QStringLiteral("ANA LIMA"), QStringLiteral("01/02/1980"));
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    Edit(j, "EdtNome")->setText(QStringLiteral("ANA LIMA"));
    Edit(j, "MskDataNascimento")->setText("01021980");
    Salvar(j);
    EXPECT_EQ(Mensagens(),
              QStringList(U8("O nome e a data de nascimento informados já estão sendo utilizados por outro servidor.")));
    EXPECT_TRUE(janela->isVisible());
    // A refusal leaves the object without a code, so the same window can go on as an inclusion.
    EXPECT_EQ(servidor->Codigo(), 0);

    // Only the name: a question; No keeps the dialog open, with the name in
    // its single-spaced form.
    Dialogos::LimparExibidos();
    // The stored name is "ANA LIMA"; this one differs only in blanks and must still be found, so
    // the name has to be single-spaced before it is looked up.
    Edit(j, "EdtNome")->setText(QStringLiteral(" ANA  LIMA "));
    Edit(j, "MskDataNascimento")->setText("02021980");
    // The answer is queued first because the question opens inside the click on Salvar.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Salvar(j);
    EXPECT_EQ(Mensagens(),
              QStringList(U8("O nome informado já está sendo utilizado por outro servidor. Deseja cadastrá-lo?")));
    EXPECT_EQ(Edit(j, "EdtNome")->text(), QStringLiteral("ANA LIMA"));
    EXPECT_TRUE(janela->isVisible());
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Salvar(j);
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    // Two rows: the one set up at the start and the one saved after Yes. Neither the refusal nor
    // the No added any.
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABSERVIDORES WHERE NOME = 'ANA LIMA'"), 2);
}

// Only the very birth date makes a namesake the same person: one born a
// day, a month or a year earlier or later is another person, and the save
// asks whether to register him (No keeps the dialog open with nothing
// saved); the same date is refused.
TEST_F(CadastroServidores, HomonimoNascidoEmOutraDataSoPergunta)
{
    IncluirNascido(QStringLiteral("ANA LIMA"), QStringLiteral("15/06/1980"));
    const QString pergunta = U8("O nome informado já está sendo utilizado por outro servidor. Deseja cadastrá-lo?");
    const QString recusa = U8("O nome e a data de nascimento informados já estão sendo utilizados por outro servidor.");
    // Around the stored 15/06/1980, each of the first six dates moves one part by one: the day to
    // 16 or 14, the month to 07 or 05, the year to 1981 or 1979. The last is the same date and is
    // the only one refused.
    const struct {
        const char* Nascimento;
        bool Recusado;
    } casos[] = {
        {"16061980", false}, {"14061980", false}, {"15071980", false}, {"15051980", false},
        {"15061981", false}, {"15061979", false}, {"15061980", true},
    };
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    Edit(j, "EdtNome")->setText(QStringLiteral("ANA LIMA"));
    // One window serves all the cases, which works because none of them saves: it stays open with
    // code 0 and only the birth date changes.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nascimento);
        Dialogos::LimparExibidos();
        Edit(j, "MskDataNascimento")->setText(QString::fromLatin1(caso.Nascimento));
        // A No is queued only where a question is expected; the refusal is a plain message that
        // takes no answer from the queue.
        if (!caso.Recusado)
            Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Salvar(j);
        // An answer still pending would mean the question never came. The queue is then emptied so
        // that a failed case cannot answer the question of the next one.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
        Dialogos::LimparRespostas();
        EXPECT_EQ(Mensagens(), QStringList(caso.Recusado ? recusa : pergunta));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(servidor->Codigo(), 0);
    }
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABSERVIDORES WHERE NOME = 'ANA LIMA'"), 1);
}

// A residence country of 0 locks the address and blocks the save. Choosing Brazil opens the
// address, and choosing another country empties and locks it again.
TEST_F(CadastroServidores, PaisDeResidenciaZeroDesabilitaOEnderecoERecusaASalvar)
{
    // IncluirNascido leaves the residence country at 0, which is the state this test needs. Tests
    // that save such a staff member for another purpose first set CODIGOPAIS to 76.
    const qint64 codigo = IncluirNascido(QStringLiteral("PEDRO"), QStringLiteral("01/01/1990"));
    auto servidor = Logica().RecuperarServidor(codigo);
    ASSERT_EQ(servidor->CodigoPais(), 0);
    auto janela = Abrir(*servidor, EnAcao::Alteracao);
    QWidget* j = janela.get();
    for (const char* nome : {"EdtEndereco", "EdtNumero", "EdtComplemento", "EdtBairro", "MskCEP"})
        EXPECT_FALSE(Edit(j, nome)->isEnabled()) << nome;
    for (const char* nome : {"CboUF", "CboMunicipio", "CboZonaResidencia", "CboLocalizacaoDiferenciada"})
        EXPECT_FALSE(Combo(j, nome)->isEnabled()) << nome;
    Salvar(j);
    EXPECT_EQ(Mensagens(), QStringList(U8("O país informado não é permitido para residência do servidor.")));
    // The refusal also opens the address page, so the operator sees the country that has to
    // change.
    EXPECT_EQ(Pagina(j, "PgcServidores")->objectName(), "TabEndereco");
    EXPECT_TRUE(janela->isVisible());

    // Brazil opens the address again, empty.
    Escolher(Combo(j, "CboPais"), "BRASIL");
    EXPECT_TRUE(Edit(j, "EdtEndereco")->isEnabled());
    EXPECT_TRUE(Combo(j, "CboUF")->isEnabled());
    EXPECT_TRUE(Edit(j, "EdtEndereco")->text().isEmpty());
    // Only the street is given; the rest of the address stays blank and the save accepts it.
    Edit(j, "EdtEndereco")->setText(QStringLiteral("RUA A"));
    Dialogos::LimparExibidos();
    Salvar(j);
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Valor("SELECT CODIGOPAIS FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toInt(), 76);
    // Leaving Brazil again empties the address and its codes.
    auto outra = Abrir(Carregar(codigo), EnAcao::Alteracao);
    EXPECT_EQ(Edit(outra.get(), "EdtEndereco")->text(), "RUA A");
    // The stored street was loaded before this choice, so the emptying is caused by the change of
    // country and not by how the window opens.
    Escolher(Combo(outra.get(), "CboPais"), "ARGENTINA");
    EXPECT_TRUE(Edit(outra.get(), "EdtEndereco")->text().isEmpty());
    EXPECT_FALSE(Edit(outra.get(), "EdtEndereco")->isEnabled());
}

// Changing the certificate model discards what belongs to the other one, in both directions. A
// full old-model certificate is stored first, so that each field has something to lose, and the
// row is read after the save.
TEST_F(CadastroServidores, ModeloNovoDescartaTermoLivroFolhaCartorioTipoEData)
{
    auto servidor = Logica().RecuperarServidor(0);
    servidor->SetNome(QStringLiteral("CARLA"));
    // The residence country and the NENHUM course are set by hand because this staff member is
    // stored through the logic, without the defaults the inclusion window fills in. Country 0
    // would make the later save in the window be refused.
    servidor->SetCodigoPais(76);
    servidor->OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum)->SetAcao({EnAcao::Inclusao});
    servidor->SetDataNascimento(TData(1990, 1, 1));
    servidor->SetCertidaoCivil(EnModeloCertidao::ModeloAntigo);
    servidor->SetTipoCertidao(EnTipoCertidao::CertidaoNascimento);
    servidor->SetNumeroCertidao(QStringLiteral("123"));
    servidor->SetNumeroLivro(QStringLiteral("7"));
    servidor->SetNumeroFolha(QStringLiteral("9"));
    servidor->Cartorio()->SetNome(QStringLiteral("CARTÓRIO CENTRAL"));
    servidor->Cartorio()->SetCodigoUF(35);
    servidor->SetDataEmissaoCertidao(TData(1990, 2, 1));
    // Stored straight through the logic; UltimoErro gives the reason if it fails, since no window
    // is there to show it.
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, *servidor)) << Logica().UltimoErro().toStdString();
    const qint64 codigo = servidor->Codigo();

    auto janela = Abrir(Carregar(codigo), EnAcao::Alteracao);
    QWidget* j = janela.get();
    EXPECT_EQ(Edit(j, "EdtNumeroCertidao")->text(), "123");
    // The registry's state is stored as code 35 and shown by its abbreviation, SP.
    EXPECT_EQ(Combo(j, "CboUFCartorio")->currentText(), "SP");
    EXPECT_FALSE(Edit(j, "MskMatriculaCertidao")->isEnabled());
    Escolher(Combo(j, "CboCertidaoCivil"), "MODELO NOVO");
    for (const char* nome : {"EdtNumeroCertidao", "EdtNumeroLivro", "EdtNumeroFolha"}) {
        EXPECT_TRUE(Edit(j, nome)->text().isEmpty()) << nome;
        EXPECT_FALSE(Edit(j, nome)->isEnabled()) << nome;
    }
    // The masked date box needs its own test of emptiness, since a blank mask may still hold its
    // separators.
    EXPECT_TRUE(ControlesServidores::DataVazia(Edit(j, "MskDataEmissaoCertidao")));
    EXPECT_EQ(Combo(j, "CboTipoCertidao")->currentIndex(), -1);
    EXPECT_EQ(Combo(j, "CboUFCartorio")->currentIndex(), -1);
    EXPECT_TRUE(Combo(j, "CboNomeCartorio")->currentText().isEmpty());
    EXPECT_TRUE(Edit(j, "MskMatriculaCertidao")->isEnabled());
    // Back to the old model: the registration number goes.
    Edit(j, "MskMatriculaCertidao")->setText(QStringLiteral("12345678901234567890123456789012"));
    // The new model's 32-digit number has just been filled in, so this choice must empty that box
    // and open the old fields again.
    Escolher(Combo(j, "CboCertidaoCivil"), "MODELO ANTIGO");
    EXPECT_TRUE(Edit(j, "MskMatriculaCertidao")->text().trimmed().isEmpty());
    EXPECT_TRUE(Edit(j, "EdtNumeroCertidao")->isEnabled());

    // The new model is chosen once more with no registration number, and the save accepts it. The
    // row must then read "----00-2": a dash each for the number, book, sheet and registry name, 0
    // for the registry's state, 0 for the certificate type, a dash for the date, and 2 for the new
    // model.
    Escolher(Combo(j, "CboCertidaoCivil"), "MODELO NOVO");
    Salvar(j);
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    // Texts go empty or null, as the logic stores a blank text.
    EXPECT_EQ(Valor("SELECT COALESCE(NULLIF(NUMEROCERTIDAO, ''), '-') || COALESCE(NULLIF(NUMEROLIVRO, ''), '-') || "
                    "COALESCE(NULLIF(NUMEROFOLHA, ''), '-') || COALESCE(NULLIF(NOMECARTORIO, ''), '-') || "
                    "COALESCE(CODIGOUFCARTORIO, 0) || "
                    "COALESCE(TIPOCERTIDAO, 0) || COALESCE(CAST(DATAEMISSAOCERTIDAO AS VARCHAR(10)), '-') || "
                    "CERTIDAOCIVIL FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C",
                    {{"C", codigo}})
                  .toString(),
              QStringLiteral("----00-2"));
}

// The NIS and the CPF follow different rules when their fields are left: a repeated NIS is told
// whatever the setting says, a repeated CPF only while the setting is on.
TEST_F(CadastroServidores, NisRepetidoAvisadoMesmoSemVerificarDocumentosRepetidos)
{
    Configuracoes().SetVerificarDocsRepetidos(false);
    const qint64 outro = IncluirNascido(QStringLiteral("OUTRO"), QStringLiteral("01/01/1980"));
    // The row gets both documents at once: the NIS for the two cases below and the CPF for the
    // second half of the test.
    Executar("UPDATE TABSERVIDORES SET NIS = '12345678900', CPF = '111.444.777-35' WHERE CODIGOSERVIDOR = :C",
             {{"C", outro}});
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    // The numbers differ only in the check digit. With the usual NIS weights 3,2,9,8,7,6,5,4,3,2
    // the first ten digits add up to 231, a multiple of 11, so the digit is 0: the number ending
    // in 01 is invalid, and the one ending in 00 is valid and reaches the search for a repetition.
    const struct {
        const char* Texto;
        const char* Mensagem;
    } casos[] = {
        {"12345678901", "O NIS informado é inválido ou foi digitado incorretamente."},
        {"12345678900", "O NIS informado já está sendo utilizado por outro Servidor."},
    };
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        Edit(j, "EdtNIS")->setText(QString::fromLatin1(caso.Texto));
        // The check belongs to leaving the field, so each case sets the text and then leaves it.
        // The box keeps the wrong number so that it can be corrected.
        Sair(Edit(j, "EdtNIS"));
        EXPECT_EQ(Mensagens(), QStringList(U8(caso.Mensagem))) << caso.Texto;
        EXPECT_EQ(Edit(j, "EdtNIS")->text(), QString::fromLatin1(caso.Texto)) << "the text stays";
    }
    // The CPF's repetition is checked only with the setting on.
    Dialogos::LimparExibidos();
    Edit(j, "MskCPF")->setText(QStringLiteral("11144477735"));
    Sair(Edit(j, "MskCPF"));
    EXPECT_TRUE(Mensagens().isEmpty());
    // The window is still the same one: the setting is read each time the field is left, not when
    // the window opens, so the warning appears without opening it again.
    Configuracoes().SetVerificarDocsRepetidos(true);
    Sair(Edit(j, "MskCPF"));
    EXPECT_EQ(Mensagens(), QStringList(U8("O CPF informado já está sendo utilizado por outro Servidor.")));
}

// The CPF another staff member holds is repeated whatever form his row
// keeps it in (the window's mask, bare digits from an older build or an
// import, a mask half typed, blanks): the typed CPF is compared by its
// digits. Other digits are another CPF.
TEST_F(CadastroServidores, CPFDeOutroServidorEmQualquerFormaGravada)
{
    Configuracoes().SetVerificarDocsRepetidos(true);
    const qint64 outro = IncluirNascido(QStringLiteral("OUTRO"), QStringLiteral("01/01/1980"));
    const QString repetido = U8("O CPF informado já está sendo utilizado por outro Servidor.");
    // The first four are the same eleven digits in different dress and must match 11144477735. The
    // last differs in one digit, 36 for 35, and must not.
    const struct {
        const char* Gravado;
        bool Repetido;
    } casos[] = {
        {"111.444.777-35", true}, {"11144477735", true}, {"111444777-35", true},
        {"111 444 777 35", true}, {"111.444.777-36", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Gravado);
        // The form is written straight into the row, past the window's mask, because the mask
        // would not let most of these forms be typed.
        Executar("UPDATE TABSERVIDORES SET CPF = :CPF WHERE CODIGOSERVIDOR = :C",
                 {{"CPF", QString::fromLatin1(caso.Gravado)}, {"C", outro}});
        auto servidor = Logica().RecuperarServidor(0);
        auto janela = Abrir(*servidor, EnAcao::Inclusao);
        QLineEdit* cpf = Edit(janela.get(), "MskCPF");
        // Cleared after the window is open, so that only messages raised by leaving the CPF are
        // counted.
        Dialogos::LimparExibidos();
        cpf->setText(QStringLiteral("11144477735"));
        Sair(cpf);
        EXPECT_EQ(Mensagens(), caso.Repetido ? QStringList(repetido) : QStringList());
    }
}

// Another staff member's CPF typed in bare digits is told when its field is
// left; while repeated documents are blocked (the default) Salvar refuses it
// with the same words, on the CPF's page with its field focused, and stores
// nothing. Unblocked, the CPF is not looked up and the staff member is saved.
TEST_F(CadastroServidores, CPFDeOutroServidorRecusadoAoSalvarComDocumentosRepetidosBloqueados)
{
    const qint64 outro = IncluirNascido(QStringLiteral("OUTRO"), QStringLiteral("01/01/1980"));
    Executar("UPDATE TABSERVIDORES SET CPF = '111.444.777-35' WHERE CODIGOSERVIDOR = :C", {{"C", outro}});
    const QStringList repetido(U8("O CPF informado já está sendo utilizado por outro Servidor."));
    // Blocked comes first: it must leave no row behind. The second round may then store the
    // repeated CPF, and the query at the end tells the two apart by name.
    for (const bool bloqueado : {true, false}) {
        SCOPED_TRACE(bloqueado ? "blocked" : "not blocked");
        Configuracoes().SetVerificarDocsRepetidos(bloqueado);
        auto servidor = Logica().RecuperarServidor(0);
        auto janela = Abrir(*servidor, EnAcao::Inclusao);
        QWidget* j = janela.get();
        // Each round has its own name: both use the same birth date, and a shared name could bring
        // in the check for a repeated person.
        Digitar(j, "EdtNome", bloqueado ? QStringLiteral("LIA BLOQUEADA") : QStringLiteral("LIA LIVRE"));
        Digitar(j, "MskDataNascimento", QStringLiteral("10051985"));
        Dialogos::LimparExibidos();
        Digitar(j, "MskCPF", QStringLiteral("11144477735"));
        Sair(j, "MskCPF");
        EXPECT_EQ(Mensagens(), bloqueado ? repetido : QStringList());

        Dialogos::LimparExibidos();
        // The first page is opened before saving, so that finding the CPF box visible afterwards
        // proves that the save itself went to its page.
        Controle<QTabWidget>(j, "PgcDadosServidores")->setCurrentIndex(0);
        Salvar(j);
        if (bloqueado) {
            EXPECT_EQ(Mensagens(), repetido);
            EXPECT_TRUE(janela->isVisible());
            EXPECT_TRUE(Edit(j, "MskCPF")->isVisible()) << "its page is open";
            // The window's own focus is asked for, so the result does not depend on whether the
            // desktop has made the window active.
            EXPECT_EQ(janela->focusWidget(), Edit(j, "MskCPF"));
            EXPECT_EQ(servidor->Codigo(), 0);
        } else {
            EXPECT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
            EXPECT_GT(servidor->Codigo(), 0);
        }
    }
    Configuracoes().SetVerificarDocsRepetidos(true);
    // LIST joins all the other names into one string, so a row left by the blocked round would
    // show here as a second name.
    EXPECT_EQ(Valor("SELECT LIST(NOME) FROM TABSERVIDORES WHERE CODIGOSERVIDOR <> :C", {{"C", outro}}).toString(),
              QStringLiteral("LIA LIVRE"));
}

// Only looking asks nothing: a stored staff member gone through page by
// page and fields left by Tab is closed by Escape at once; one letter typed
// and Escape asks whether to save it first.
TEST_F(CadastroServidores, EscDepoisDeSoOlharFechaSemPerguntar)
{
    const qint64 codigo = IncluirNascido(QStringLiteral("LIA OLHADA"), QStringLiteral("01/01/1980"));
    // The row has a masked document and a state with its municipality: values that the window
    // reformats or fills in cascade when it loads. None of that may count as a change made by the
    // operator.
    Executar("UPDATE TABSERVIDORES SET CPF = '111.444.777-35', ENDERECO = 'RUA DAS FLORES', CODIGOUF = 35, "
             "CODIGOMUNICIPIO = 3550308 WHERE CODIGOSERVIDOR = :C",
             {{"C", codigo}});
    for (const bool digitar : {false, true}) {
        SCOPED_TRACE(digitar ? "a letter typed" : "only looking");
        auto janela = Abrir(Carregar(codigo), EnAcao::Alteracao);
        QWidget* j = janela.get();
        // Key presses go to the widget in focus, and the application reports one only while a
        // window is active. Where there is still none, the keys go to the window itself.
        QApplication::setActiveWindow(j);
        OlharTodasAsPaginas(j);
        ClicarAba(j, "TabDadosGerais");
        // Five Tabs run the checks made on leaving a field over untouched values, which must
        // neither show a message nor mark the record as changed.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j, Qt::Key_Tab);
        // End first, so the letter is added after the stored name and does not replace a selected
        // text. The No answers the question that Escape will raise: the window closes and nothing
        // is saved.
        if (digitar) {
            QLineEdit* nome = Edit(j, "EdtNome");
            nome->setFocus();
            QTest::keyClick(nome, Qt::Key_End);
            Teclar(nome, QStringLiteral("A"));
            Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        }
        Dialogos::LimparExibidos();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j, Qt::Key_Escape);
        EXPECT_EQ(Mensagens(), digitar ? QStringList(U8("Deseja salvar as alterações antes de fechar o cadastro?"))
                                       : QStringList());
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
    // In neither round may the name change: the first saved nothing and the second threw the typed
    // letter away.
    EXPECT_EQ(Valor("SELECT NOME FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString(),
              QStringLiteral("LIA OLHADA"));
}

// Walks the census step of the save one obstacle at a time: no course, then a course without an
// answer about postgraduate study, then a complete record. Lowering the schooling afterwards must
// remove the stored course.
TEST_F(CadastroServidores, EnsinoSuperiorSemCursoParaNoPassoAComCursoPedePosGraduacao)
{
    // A course of the test's own, so the name PEDAGOGIA and the code 0114P01 it must lead to are
    // known here.
    Executar("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, CODIGOAREA, AREA, GRAU) "
             "VALUES ('0114P01', 'PEDAGOGIA', 1, 'EDUCAÇÃO', 'LICENCIATURA')");
    // Institution 55 (São Paulo, state) is the census's, as every new
    // database holds it.
    Configuracoes().SetAnoBaseCensoInicial(2024);
    // The base year is the upper limit for the year of conclusion, so 2024 is accepted further
    // down.
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    Edit(j, "EdtNome")->setText(QStringLiteral("LIA"));
    Edit(j, "MskDataNascimento")->setText("01011980");
    EXPECT_FALSE(Controle<QWidget>(j, "TabPosGraduacao")->isEnabled());
    Escolher(Combo(j, "CboEscolaridade"), U8("ENSINO SUPERIOR"));
    EXPECT_TRUE(Controle<QWidget>(j, "TabPosGraduacao")->isEnabled());
    EXPECT_TRUE(Edit(j, "EdtAnoConclusao1")->isEnabled());
    EXPECT_FALSE(Edit(j, "EdtAnoConclusao2")->isEnabled()) << "slot 2 opens after slot 1";
    Salvar(j);
    EXPECT_EQ(Mensagens(), QStringList(U8("O preenchimento dos dados de 'Curso 1' é obrigatório.")));
    // Two nested tab sets have to be right: the census page among the staff member's pages, and
    // the page of course 1 inside it.
    EXPECT_EQ(Pagina(j, "PgcDadosServidores")->objectName(), "TabCensoEscolar");
    EXPECT_EQ(Pagina(j, "PgcCursoSuperior")->objectName(), "TabCursoSuperior1");

    // Course 1 with its institution and year: the cascades find the codes.
    Escolher(Combo(j, "CboGrauCurso1"), "LICENCIATURA");
    // The order matters: degree and area decide which courses are listed, and state and
    // municipality decide which institutions are. A choice made before its list is filled would
    // find no item.
    Escolher(Combo(j, "CboAreaCurso1"), U8("EDUCAÇÃO"));
    Escolher(Combo(j, "CboCursoSuperior1"), "PEDAGOGIA");
    Escolher(Combo(j, "CboUFCurso1"), "SP");
    Escolher(Combo(j, "CboMunicipioCurso1"), U8("São Paulo"));
    Escolher(Combo(j, "CboInstituicao1"), QStringLiteral("UNIVERSIDADE DE SAO PAULO"));
    // The operator picks names; the slot keeps the codes that are saved. The administrative
    // dependency is filled in from the chosen institution.
    EXPECT_EQ(janela->Slot(1).CodigoCurso, "0114P01");
    EXPECT_EQ(janela->Slot(1).CodigoInstituicao, 55);
    EXPECT_EQ(Edit(j, "EdtDepAdminCurso1")->text(), "ESTADUAL");
    Edit(j, "EdtAnoConclusao1")->setText("2024");
    Dialogos::LimparExibidos();
    Salvar(j);
    EXPECT_EQ(Mensagens(),
              QStringList(U8("Se o servidor não possuir pós-graduação, o item 'NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA' deve "
                             "ser selecionado.")));
    // The save points at the missing answer by selecting its row but leaves it unchecked, so the
    // operator has to state it himself.
    EXPECT_EQ(Controle<QTreeWidget>(j, "LstPosGraduacao")->currentItem()->text(0),
              U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"));
    EXPECT_EQ(Marca(j, "LstPosGraduacao", U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA")), Qt::Unchecked) << "selected only";
    Marcar(j, "LstPosGraduacao", U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"), true);
    Salvar(j);
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Valor("SELECT CODIGOCURSOSUPERIOR || '/' || CODIGOINSTITUICAOSUPERIOR || '/' || ANOCONCLUSAO FROM "
                    "TABPROFESSORCURSOSUPERIOR WHERE CODIGOSERVIDOR = :C AND ORDEMCURSOSUPERIOR = 1",
                    {{"C", servidor->Codigo()}})
                  .toString(),
              QStringLiteral("0114P01/55/2024"));

    // Another level clears the slots; the course goes with the next save.
    auto alterar = Abrir(Carregar(servidor->Codigo()), EnAcao::Alteracao);
    // The stored codes are turned back into the chosen names, which shows that the lists are
    // filled in the right order on loading too.
    EXPECT_EQ(Combo(alterar.get(), "CboCursoSuperior1")->currentText(), "PEDAGOGIA");
    EXPECT_EQ(Combo(alterar.get(), "CboInstituicao1")->currentText(), QStringLiteral("UNIVERSIDADE DE SAO PAULO"));
    // Leaving higher education empties the course slot on screen at once. The row in the database
    // goes only with the save below.
    Escolher(Combo(alterar.get(), "CboEscolaridade"), U8("ENSINO MÉDIO"));
    // The bold label marks the kind of secondary school as required for this level, so one is
    // chosen before saving.
    EXPECT_TRUE(Controle<QLabel>(alterar.get(), "LblEnsinoMedioCursado")->font().bold());
    EXPECT_TRUE(Combo(alterar.get(), "CboCursoSuperior1")->currentText().isEmpty());
    Escolher(Combo(alterar.get(), "CboEnsinoMedioCursado"), U8("FORMAÇÃO GERAL"));
    Salvar(alterar.get());
    ASSERT_EQ(alterar->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABPROFESSORCURSOSUPERIOR WHERE CODIGOSERVIDOR = :C",
                         {{"C", servidor->Codigo()}}),
              0);
}

// The password box in an alteration: left blank it keeps the stored hash, filled in it replaces
// it, and with nothing stored it becomes required.
TEST_F(CadastroServidores, AlteracaoComSenhaVaziaMantemOHashDigitadaTrocaSemSenhaExige)
{
    // Receives the plain first password from IncluirNascido. It can be had only there, since the
    // database keeps just the hash.
    QString inicial;
    const qint64 codigo = IncluirNascido(QStringLiteral("RITA"), QStringLiteral("01/01/1990"), &inicial);
    Executar("UPDATE TABSERVIDORES SET CODIGOPAIS = 76 WHERE CODIGOSERVIDOR = :C", {{"C", codigo}});
    // Reads the row again at each call, so every comparison sees what the last save left.
    const auto hash = [codigo] {
        return Valor("SELECT SENHA FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString();
    };
    const QString guardado = hash();
    auto servidor = Logica().RecuperarServidor(codigo);
    auto janela = Abrir(*servidor, EnAcao::Alteracao);
    EXPECT_TRUE(Edit(janela.get(), "EdtSenha")->text().isEmpty()) << "never loaded";
    EXPECT_EQ(Edit(janela.get(), "EdtLogin")->text(), QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0')));
    Salvar(janela.get());
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    // The very same text must remain. Checking only that the password still matches would not
    // notice a hash made anew; the next line adds that the first password still opens the account.
    EXPECT_EQ(hash(), guardado);
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(inicial, hash()));

    auto trocar = Abrir(Carregar(codigo), EnAcao::Alteracao);
    Edit(trocar.get(), "EdtSenha")->setText(QStringLiteral("NOVA2024"));
    Salvar(trocar.get());
    ASSERT_EQ(trocar->result(), QDialog::Accepted);
    EXPECT_NE(hash(), guardado);
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(QStringLiteral("NOVA2024"), hash()));
    EXPECT_NE(hash(), QStringLiteral("NOVA2024"));

    // Without a stored password one must be typed; the login is required.
    Executar("UPDATE TABSERVIDORES SET SENHA = NULL WHERE CODIGOSERVIDOR = :C", {{"C", codigo}});
    auto semSenha = Abrir(Carregar(codigo), EnAcao::Alteracao);
    Dialogos::LimparExibidos();
    // Both boxes are empty now, yet the first save speaks only of the login: it is checked before
    // the password and the save stops at the first one missing. With a login typed, the second
    // save reaches the password.
    Edit(semSenha.get(), "EdtLogin")->clear();
    Salvar(semSenha.get());
    Edit(semSenha.get(), "EdtLogin")->setText(QStringLiteral("RITA"));
    Salvar(semSenha.get());
    EXPECT_EQ(Mensagens(), QStringList({U8("O preenchimento do campo 'Login' é obrigatório."),
                                                U8("O preenchimento do campo 'Senha' é obrigatório.")}));
    EXPECT_EQ(Pagina(semSenha.get(), "PgcServidores")->objectName(), "TabInformacoesAdicionais");
}

// A failure in the middle of the save must undo all of it: the staff row, the log and the
// transaction. The operator sees the database's own reason after the general sentence.
TEST_F(CadastroServidores, SalvarRecusadoPeloBancoMostraOMotivoENadaFicaGravado)
{
    // The trigger refuses any insert into the table of links to schools. The staff row is written
    // before that, so the test also proves that a row already written is taken back.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        "CREATE EXCEPTION EXCTESTESERVIDOR 'Servidor recusado pelo teste'", true);
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        "CREATE TRIGGER TRGTESTESERVIDOR FOR TABESCOLA_PROFESSOR BEFORE INSERT AS "
        "BEGIN EXCEPTION EXCTESTESERVIDOR; END",
        true);
    const int escola = IncluirEscola(QStringLiteral("ESCOLA A"));
    // Counted before the attempt: the save must not leave log lines about a registration that was
    // undone.
    const int linhasLog = LinhasLog().size();
    // The whole road: the unit of work of the module, the dialog, its save.
    Dialogos::EnfileirarAcao([escola](QWidget* objeto) {
        // This action runs in place of the operator when CadastrarServidor opens the dialog. The
        // value it returns serves as the dialog's result; the refused save never accepted it, so
        // CadastrarServidor returns false.
        auto* janela = qobject_cast<TUICadastroServidores*>(objeto);
        EXPECT_NE(janela, nullptr);
        Edit(janela, "EdtNome")->setText(QStringLiteral("FALHA"));
        Edit(janela, "MskDataNascimento")->setText("01011990");
        // A link too: the staff row is written before the link fails.
        NovoVinculo(janela->Servidor(), escola, EnFuncaoProfessor::FuncaoDocente);
        Salvar(janela);
        return janela->result();
    });
    EXPECT_FALSE(Logica().CadastrarServidor(EnAcao::Inclusao, 0));
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(U8("Ocorreu um erro inesperado ao tentar salvar o servidor. A operação não "
                                           "pôde ser realizada.\nDescrição do erro: ")));
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("Servidor recusado pelo teste"))) << mensagens[0].toStdString();
    // No staff member remains although the insert into this table had succeeded, so both inserts
    // belong to the same unit of work.
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABSERVIDORES WHERE NOME = 'FALHA'"), 0);
    EXPECT_EQ(LinhasLog().size(), linhasLog);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "the unit of work is over";
}

// Each field is filled and left in turn on one window, covering wrong dates, limits of age, e-mail
// and CPF, followed by the postal code that depends on the municipality.
TEST_F(CadastroServidores, VerificacoesAoSairDosCampos)
{
    // Gives São Paulo a known range of postal codes, 01000-000 to 05999-999, for the last part of
    // the test.
    Executar("UPDATE TABMUNICIPIO SET CEPINICIAL = '01000000', CEPFINAL = '05999999' WHERE CODIGOMUNICIPIO = 3550308");
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    // The limits move with the calendar, so the dates are worked out from today and the cases hold
    // in any year.
    const QDate hoje = QDate::currentDate();
    const auto data = [](const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); };
    // Ages go by the difference of years: in 2024 a birth on 31/12/1928 counts as 96 and is
    // refused even before the birthday, while 01/01/2010 counts as 14 and passes. The order of the
    // rows matters: that accepted birth date stays in the window, and the certificate date of 1
    // December of the year before is refused against it.
    const struct {
        const char* Campo;
        QString Texto;
        QString Mensagem;  // empty: passes
        bool Limpa;
    } casos[] = {
        {"MskDataNascimento", "31022000", U8("A data de nascimento informada é inválida ou foi digitada incorretamente."), true},
        {"MskDataNascimento", data(hoje.addDays(1)), U8("A data informada deve ser menor do que a data atual."), true},
        {"MskDataNascimento", data(QDate(hoje.year() - 96, 12, 31)), U8("O servidor não pode ter mais de 95 anos."), true},
        {"MskDataNascimento", data(QDate(hoje.year() - 13, 1, 1)), U8("O servidor não pode ter menos de 14 anos."), true},
        {"MskDataNascimento", data(QDate(hoje.year() - 14, 1, 1)), QString(), false},
        {"MskDataEmissaoCertidao", data(hoje), U8("A data informada deve ser menor do que a data atual."), true},
        {"MskDataEmissaoCertidao", data(QDate(hoje.year() - 15, 12, 1)), U8("A data informada deve ser maior ou igual do "
                                                                            "que a data de nascimento."), true},
        {"MskDataEmissaoRG", data(hoje), QString(), false},
        {"MskDataEmissaoCT", data(hoje.addDays(1)), U8("A data informada deve ser menor do que a data atual."), true},
        {"EdtEmail", "ANA@", U8("O e-mail informado é inválido."), false},
        {"MskCPF", "11144477700", U8("O CPF informado é inválido ou foi digitado incorretamente."), false},
    };
    // The rows also fix how the fields differ. Today is refused for the certificate but accepted
    // for the RG; a refused date is blanked, while a wrong e-mail or CPF stays to be corrected.
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        QLineEdit* campo = Edit(j, caso.Campo);
        campo->setText(caso.Texto);
        Sair(campo);
        EXPECT_EQ(Mensagens(), caso.Mensagem.isEmpty() ? QStringList() : QStringList(caso.Mensagem))
            << caso.Campo << " " << caso.Texto.toStdString();
        // text() returns a copy, so stripping it does not touch the field. Only digits, capitals
        // and @ count as content, so a mask left with just its separators is seen as empty.
        EXPECT_EQ(campo->text().remove(QRegularExpression(QStringLiteral("[^0-9A-Z@]"))).isEmpty(), caso.Limpa)
            << caso.Campo << " " << caso.Texto.toStdString();
    }

    // The residence state and municipality set the first postal code; one
    // outside the municipality is refused and blanked.
    Escolher(Combo(j, "CboUF"), "SP");
    // Choosing the municipality fills in the start of its range, 01000000 shown as 01000-000, and
    // gives the window the code 3550308.
    Escolher(Combo(j, "CboMunicipio"), U8("São Paulo"));
    EXPECT_EQ(Edit(j, "MskCEP")->text(), QStringLiteral("01000-000"));
    EXPECT_EQ(janela->CodigoMunicipio(), 3550308);
    Dialogos::LimparExibidos();
    // 09000000 lies above the end of the range, 05999999. After the refusal only the hyphen of the
    // mask is left in the box.
    Edit(j, "MskCEP")->setText("09000000");
    Sair(Edit(j, "MskCEP"));
    EXPECT_EQ(Mensagens(), QStringList(U8("O Cep informado é inválido para o município selecionado.")));
    EXPECT_EQ(Edit(j, "MskCEP")->text(), QStringLiteral("-"));
}

// Items that cannot stand together: NENHUM against any other course is settled at once by
// unchecking, while types of disability that exclude each other are refused only when saving.
TEST_F(CadastroServidores, ItensExclusivosENenhumaDeficienciaSemTipo)
{
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    // NENHUM is checked by default in an inclusion, so this first check already has something to
    // undo; checking NENHUM again undoes it the other way round.
    Marcar(j, "LstOutrosCursos", U8("EDUCAÇÃO ESPECIAL"), true);
    EXPECT_EQ(Marca(j, "LstOutrosCursos", "NENHUM"), Qt::Unchecked);
    Marcar(j, "LstOutrosCursos", "NENHUM", true);
    EXPECT_EQ(Marca(j, "LstOutrosCursos", U8("EDUCAÇÃO ESPECIAL")), Qt::Unchecked);

    // "Sim" without any type, then two types that exclude each other.
    Edit(j, "EdtNome")->setText(QStringLiteral("BIA"));
    Edit(j, "MskDataNascimento")->setText("01011980");
    Controle<QRadioButton>(j, "RbtDeficienciaSim")->click();
    EXPECT_TRUE(Controle<QWidget>(j, "GrpDeficiencia")->isEnabled());
    // The first of two refused saves: a disability is declared but no type is checked. The
    // messages are not cleared in between, so the comparison below also fixes their order.
    Salvar(j);
    Marcar(j, "LstDeficiencia", QStringLiteral("CEGUEIRA"), true);
    Marcar(j, "LstDeficiencia", U8("BAIXA VISÃO"), true);
    Salvar(j);
    EXPECT_EQ(Mensagens(),
              QStringList({U8("O preenchimento de pelo menos um tipo de deficiência é obrigatório quando o servidor "
                              "possuir alguma deficiência."),
                           U8("Quando a deficiência 'CEGUEIRA' for selecionada, nenhuma das outras deficiências "
                              "'BAIXA VISÃO', 'SURDEZ' e 'SURDOCEGUEIRA' podem ser selecionadas.")}));
    EXPECT_EQ(Pagina(j, "PgcCensoEscolar")->objectName(), "TabDeficiencia");
    // "Não" clears the types.
    Controle<QRadioButton>(j, "RbtDeficienciaNao")->click();
    // Returning to "Não" removes the types checked before, so none is left behind in the disabled
    // list.
    EXPECT_EQ(Marca(j, "LstDeficiencia", QStringLiteral("CEGUEIRA")), Qt::Unchecked);
}

// In view mode nothing can be changed and the only way out is Fechar, but the links can still be
// opened, each in a view of its own.
TEST_F(CadastroServidores, VisualizacaoSoDeixaVerOsVinculos)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA A"));
    // Stored through the logic, without the window and its required fields: for viewing, a name
    // and one link are enough.
    TServidor novo;
    novo.SetNome(QStringLiteral("VERA"));
    NovoVinculo(novo, escola, EnFuncaoProfessor::FuncaoDocente);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, novo));
    auto servidor = Logica().RecuperarServidor(novo.Codigo());
    auto janela = Abrir(*servidor, EnAcao::Visualizacao);
    QWidget* j = janela.get();
    EXPECT_FALSE(Controle<QPushButton>(j, "BtnSalvar")->isVisible());
    EXPECT_EQ(Controle<QPushButton>(j, "BtnCancelar")->text(), "&Fechar");
    EXPECT_FALSE(Edit(j, "EdtNome")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>(j, "LstOutrosCursos")->isEnabled());
    for (const char* botao : {"BtnAdicionarVinculo", "BtnAlterarVinculo", "BtnExcluirVinculo"})
        EXPECT_FALSE(Controle<QPushButton>(j, botao)->isEnabled()) << botao;
    EXPECT_TRUE(Controle<QPushButton>(j, "BtnVisualizarVinculo")->isEnabled());
    auto* vinculos = Controle<QTreeWidget>(j, "LstVinculos");
    ASSERT_EQ(vinculos->topLevelItemCount(), 1);
    EXPECT_EQ(vinculos->topLevelItem(0)->text(2), "ESCOLA A");
    EXPECT_EQ(vinculos->topLevelItem(0)->text(5), "DOCENTE");
    // Double click views the link.
    bool visto = false;
    // Prepares the answer to the link's window before it opens. Its hidden Salvar button proves
    // that it was opened for viewing as well, and Rejected closes it.
    Responder<TUICadastroEscolaServidor>([&](TUICadastroEscolaServidor* link) {
        visto = !Controle<QPushButton>(link, "BtnSalvar")->isVisible();
        return int(QDialog::Rejected);
    });
    // The signal is emitted directly in place of a mouse double click. The window opens and is
    // answered within this line, so visto is already set when it is checked.
    emit vinculos->itemDoubleClicked(vinculos->topLevelItem(0), 0);
    EXPECT_TRUE(visto);
}

// Removing a link has two stages: after the Yes it leaves the list, and the save then deletes its
// row.
TEST_F(CadastroServidores, VinculoExcluidoSaiDaListaESaiDoBancoAoSalvar)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA A"));
    auto novo = Logica().RecuperarServidor(0);
    novo->SetNome(QStringLiteral("VERA"));
    novo->SetCodigoPais(76);
    novo->OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum)->SetAcao({EnAcao::Inclusao});
    NovoVinculo(*novo, escola, EnFuncaoProfessor::FuncaoDocente);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, *novo));
    auto servidor = Logica().RecuperarServidor(novo->Codigo());
    auto janela = Abrir(*servidor, EnAcao::Alteracao);
    QWidget* j = janela.get();
    // The logic stored her without a birth date, so one is typed before the window's own save.
    Edit(j, "MskDataNascimento")->setText("01011990");
    Controle<QTabWidget>(j, "PgcServidores")->setCurrentWidget(Controle<QWidget>(j, "TabEscolasVinculadas"));
    // Read before the deletion, because the question quotes this code and the link may no longer
    // be at position 0 afterwards.
    const int codigoVinculo = servidor->VinculosEscolas()->Item(0)->CodigoEscolaServidor();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QPushButton>(j, "BtnExcluirVinculo")->click();
    // value(0) gives an empty string when no message was shown, so the test then fails on the
    // comparison instead of reading outside the list.
    EXPECT_EQ(Mensagens().value(0),
              QStringLiteral("Tem certeza que deseja excluir o vínculo '%1'?").arg(codigoVinculo));
    EXPECT_EQ(Controle<QTreeWidget>(j, "LstVinculos")->topLevelItemCount(), 0);
    Salvar(j);
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Quantidade("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR WHERE CODIGOSERVIDOR = :C", {{"C", novo->Codigo()}}),
              0);
}

// The work-card series takes 20 characters and the login 30, as typed in
// the dialog: saved whole, and read back whole.
TEST_F(CadastroServidores, SerieDaCarteiraCom20ELoginCom30SaoGuardadosInteiros)
{
    const qint64 codigo = IncluirNascido(QStringLiteral("RITA"), QStringLiteral("01/01/1990"));
    Executar("UPDATE TABSERVIDORES SET CODIGOPAIS = 76 WHERE CODIGOSERVIDOR = :C", {{"C", codigo}});
    auto janela = Abrir(Carregar(codigo), EnAcao::Alteracao);
    EXPECT_EQ(Edit(janela.get(), "EdtSerieCT")->maxLength(), 20);
    EXPECT_EQ(Edit(janela.get(), "EdtLogin")->maxLength(), 30);
    // Nineteen equal letters and a different last one: if the box, the column or the reading cut
    // the text by even one character, the Z would be missing.
    const QString serie = QStringLiteral("A").repeated(19) + QLatin1Char('Z');
    const QString login = QStringLiteral("L").repeated(29) + QLatin1Char('Z');
    // Typed key by key, 22 characters in a box of 20: the two X's at the end must not get in.
    QTest::keyClicks(Edit(janela.get(), "EdtSerieCT"), serie + QStringLiteral("XX"));
    // The login box already holds the login made from the staff code; left there it would take up
    // part of the 30 characters.
    Edit(janela.get(), "EdtLogin")->clear();
    QTest::keyClicks(Edit(janela.get(), "EdtLogin"), login + QStringLiteral("XX"));
    Salvar(janela.get());
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Valor("SELECT SERIECT FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString(), serie);
    EXPECT_EQ(Valor("SELECT LOGIN FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C", {{"C", codigo}}).toString(), login);
    // Read a second time through the logic, which proves that loading keeps the whole text too,
    // not only the column.
    const TServidor& lido = Carregar(codigo);
    EXPECT_EQ(lido.SerieCT(), serie);
    EXPECT_EQ(lido.Login(), login);
}

// The staff member's name boxes take the letters the student's take, typed
// as a secretary types them: lower case turned upper, accented letters by
// their text alone, a letter composed from a dead key put back in the middle
// of the name; each is saved as shown.
TEST_F(CadastroServidores, CaixasDeNomeAceitamAsMesmasLetrasDoAluno)
{
    const qint64 codigo = IncluirNascido(QStringLiteral("RITA"), QStringLiteral("01/01/1990"));
    Executar("UPDATE TABSERVIDORES SET CODIGOPAIS = 76 WHERE CODIGOSERVIDOR = :C", {{"C", codigo}});
    // Each name box with the column it is saved in, so a box stored in another's column would be
    // found if their contents differed; here all three must accept the same text.
    const struct {
        const char* Caixa;
        const char* Coluna;
    } caixas[] = {{"EdtNome", "NOME"}, {"EdtNomePai", "NOMEPAI"}, {"EdtNomeMae", "NOMEMAE"}};
    const QString esperado = U8("MARIA JOSÉ DA SILVA MÜLLER ÇÃO");
    auto janela = Abrir(Carregar(codigo), EnAcao::Alteracao);
    for (const auto& caixa : caixas) {
        QLineEdit* campo = Edit(janela.get(), caixa.Caixa);
        // "maria jos" is nine characters long, so the É goes in at position 9, after the dead
        // accent, and makes JOSÉ in the middle of a name already typed to its end.
        DigitarNome(campo, U8("maria jos da silva müller ção"), 9, U8("´"), U8("É"));
        EXPECT_EQ(campo->text(), esperado) << caixa.Caixa;
    }
    Salvar(janela.get());
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    for (const auto& caixa : caixas)
        EXPECT_EQ(Valor(QStringLiteral("SELECT %1 FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C")
                            .arg(QLatin1String(caixa.Coluna)),
                        {{"C", codigo}})
                      .toString(),
                  esperado)
            << caixa.Coluna;
}

// A new database holds the census's higher-education courses: the "Curso
// superior" page lists their areas and, by area and degree, their courses,
// and a teacher of higher education is saved with the census's course code.
TEST_F(CadastroServidores, CursosSuperioresDoCensoNumBancoNovo)
{
    // Lists the entries in the order of the box and leaves out blank ones, so an empty first line
    // does not disturb the comparison.
    const auto itens = [](QComboBox* caixa) {
        QStringList textos;
        for (int i = 0; i < caixa->count(); ++i)
            if (!caixa->itemText(i).isEmpty())
                textos << caixa->itemText(i);
        return textos;
    };
    Configuracoes().SetAnoBaseCensoInicial(2024);
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QWidget* j = janela.get();
    Edit(j, "EdtNome")->setText(QStringLiteral("LIA"));
    Edit(j, "MskDataNascimento")->setText("01011980");
    Escolher(Combo(j, "CboEscolaridade"), U8("ENSINO SUPERIOR"));

    // Both the names and their order are compared: the areas must be offered in this sequence.
    EXPECT_EQ(itens(Combo(j, "CboAreaCurso1")),
              QStringList({U8("EDUCAÇÃO"), U8("HUMANIDADES E ARTES"), U8("CIÊNCIAS SOCIAIS, NEGÓCIOS E DIREITOS"),
                           U8("CIÊNCIAS, MATEMÁTICA E COMPUTAÇÃO"), U8("ENGENHARIA, PRODUÇÃO E CONSTRUÇÃO"),
                           U8("AGRICULTURA E VETERINÁRIA"), U8("SAÚDE E BEM-ESTAR SOCIAL"), U8("SERVIÇOS"),
                           U8("OUTROS")}));
    Escolher(Combo(j, "CboGrauCurso1"), "BACHARELADO");
    Escolher(Combo(j, "CboAreaCurso1"), U8("EDUCAÇÃO"));
    // Degree and area together leave a single course. Changing only the degree below must fill the
    // list again while the area stays chosen.
    EXPECT_EQ(itens(Combo(j, "CboCursoSuperior1")), QStringList{U8("PEDAGOGIA (CIÊNCIAS DA EDUCAÇÃO) - BACHARELADO")});
    Escolher(Combo(j, "CboGrauCurso1"), "LICENCIATURA");
    const QStringList licenciaturas = itens(Combo(j, "CboCursoSuperior1"));
    EXPECT_EQ(licenciaturas.size(), 26) << licenciaturas.join(" | ").toStdString();
    EXPECT_TRUE(licenciaturas.contains(U8("MATEMÁTICA - LICENCIATURA")));
    Escolher(Combo(j, "CboCursoSuperior1"), "PEDAGOGIA - LICENCIATURA");
    EXPECT_EQ(janela->Slot(1).CodigoCurso, "142P01");

    // Marks the institution as not registered, so no state, municipality or institution is chosen.
    // The course is then saved with the institution code 9999999.
    Controle<QCheckBox>(j, "ChkInstituicao1")->click();
    Edit(j, "EdtAnoConclusao1")->setText("2010");
    Marcar(j, "LstPosGraduacao", U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"), true);
    Salvar(j);
    ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Valor("SELECT CODIGOCURSOSUPERIOR || '/' || CODIGOINSTITUICAOSUPERIOR || '/' || ANOCONCLUSAO FROM "
                    "TABPROFESSORCURSOSUPERIOR WHERE CODIGOSERVIDOR = :C AND ORDEMCURSOSUPERIOR = 1",
                    {{"C", servidor->Codigo()}})
                  .toString(),
              QStringLiteral("142P01/9999999/2010"));

    // Read back, the course outside the census's institutions is still his:
    // the census has no row for its own "not registered" code.
    auto lido = Logica().RecuperarServidor(servidor->Codigo());
    // The pointer belongs to the staff member just read, which stays alive to the end of the test.
    // It is null when there is no course in that order, hence the ASSERT before it is used.
    const TCursoSuperior* curso = lido->CursosSuperiores()->PorOrdem(1);
    ASSERT_NE(curso, nullptr) << "the course saved with \"Instituição não cadastrada\" is read back";
    EXPECT_EQ(curso->CodigoInstituicaoSuperior(), TCursoSuperior::InstituicaoNaoCadastrada);
    EXPECT_EQ(curso->CodigoCursoSuperior(), "142P01");
}

// The census keeps one name for two institutions in operation in Manaus
// (codes 1638 and 23984): each is listed with its code beside the name, the
// one chosen is the one saved, and opened again the page shows that one.
TEST_F(CadastroServidores, InstituicoesDeUmSoNomeNoMunicipioCadaUmaComSeuCodigo)
{
    // Keeps only the entries that begin with the shared name, so the comparison does not depend on
    // the other institutions of Manaus.
    const auto itens = [](QComboBox* caixa) {
        QStringList textos;
        for (int i = 0; i < caixa->count(); ++i)
            if (caixa->itemText(i).startsWith(QStringLiteral("FACULDADE DO AMAZONAS")))
                textos << caixa->itemText(i);
        return textos;
    };
    Configuracoes().SetAnoBaseCensoInicial(2024);
    // The second one listed is tried first: a search by name alone that stopped at the first match
    // would give 1638 here and fail.
    for (const int codigo : {23984, 1638}) {
        SCOPED_TRACE(codigo);
        const QString escolhida = QStringLiteral("FACULDADE DO AMAZONAS (%1)").arg(codigo);
        auto servidor = Logica().RecuperarServidor(0);
        auto janela = Abrir(*servidor, EnAcao::Inclusao);
        QWidget* j = janela.get();
        // The code makes the names of the two rounds different, so the second is not taken for the
        // same person born on the same day.
        Edit(j, "EdtNome")->setText(QStringLiteral("PROFESSORA %1").arg(codigo));
        Edit(j, "MskDataNascimento")->setText("01011980");
        Escolher(Combo(j, "CboEscolaridade"), U8("ENSINO SUPERIOR"));
        Escolher(Combo(j, "CboGrauCurso1"), "LICENCIATURA");
        Escolher(Combo(j, "CboAreaCurso1"), U8("EDUCAÇÃO"));
        Escolher(Combo(j, "CboCursoSuperior1"), "PEDAGOGIA - LICENCIATURA");
        Escolher(Combo(j, "CboUFCurso1"), "AM");
        Escolher(Combo(j, "CboMunicipioCurso1"), QStringLiteral("Manaus"));
        // A name of one institution is listed as it is.
        EXPECT_EQ(itens(Combo(j, "CboInstituicao1")),
                  QStringList({QStringLiteral("FACULDADE DO AMAZONAS (1638)"),
                               QStringLiteral("FACULDADE DO AMAZONAS (23984)"),
                               QStringLiteral("FACULDADE DO AMAZONAS FAMA")}));
        Escolher(Combo(j, "CboInstituicao1"), escolhida);
        // The code must come from the entry that was chosen, not from the part of the text both
        // entries share.
        EXPECT_EQ(janela->Slot(1).CodigoInstituicao, codigo);
        Edit(j, "EdtAnoConclusao1")->setText("2010");
        Marcar(j, "LstPosGraduacao", U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"), true);
        Salvar(j);
        ASSERT_EQ(janela->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
        const QString sql = QStringLiteral("SELECT CODIGOINSTITUICAOSUPERIOR FROM TABPROFESSORCURSOSUPERIOR "
                                           "WHERE CODIGOSERVIDOR = :C AND ORDEMCURSOSUPERIOR = 1");
        EXPECT_EQ(Valor(sql, {{"C", servidor->Codigo()}}).toString(), QString::number(codigo));

        // Opened again, the page shows the one saved and a save keeps it.
        auto alterar = Abrir(Carregar(servidor->Codigo()), EnAcao::Alteracao);
        // Loading has to find the entry by its stored code and show it with the number, because
        // the bare name would fit both.
        EXPECT_EQ(Combo(alterar.get(), "CboInstituicao1")->currentText(), escolhida);
        EXPECT_EQ(alterar->Slot(1).CodigoInstituicao, codigo);
        // Nothing was touched: the save must write back the same code, which would be lost if
        // loading had settled on the other institution.
        Salvar(alterar.get());
        ASSERT_EQ(alterar->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(Valor(sql, {{"C", servidor->Codigo()}}).toString(), QString::number(codigo));
    }
}

// "Ano conclusão" is checked when it is left: above 1940 and not after the
// initial census's base year, or, while the census settings give none (a new
// installation registers its staff before it sets them), not after this year.
TEST_F(CadastroServidores, AnoConclusaoAteOAnoBaseDoCensoOuAteEsteAnoSemEle)
{
    const int anoAtual = QDate::currentDate().year();
    // The limit itself is accepted and the message names the year after it: for a base year of
    // 2024 it says "anterior a 2025".
    const auto recusa = [](int limite) {
        return U8("O campo Ano conclusão informado deve ser posterior a 1940 e anterior a %1.").arg(limite + 1);
    };
    // Each limit is tried from both sides: 1940 is refused and 1941 passes, the base year passes
    // and the next one is refused. Without a base year, the current year takes its place.
    const struct {
        int AnoBase;  // 0: not set
        int Ano;
        bool Aceito;
    } casos[] = {
        {0, 2008, true}, {0, anoAtual, true}, {0, anoAtual + 1, false}, {0, 1940, false}, {0, 1941, true},
        {2024, 2024, true}, {2024, 2025, false}, {2024, 1940, false},
    };
    auto servidor = Logica().RecuperarServidor(0);
    auto janela = Abrir(*servidor, EnAcao::Inclusao);
    QLineEdit* ano = Edit(janela.get(), "EdtAnoConclusao1");
    for (const auto& caso : casos) {
        SCOPED_TRACE(QStringLiteral("base %1, year %2").arg(caso.AnoBase).arg(caso.Ano).toStdString());
        // The window stays open while the setting changes, so the limit has to be read each time
        // the field is left.
        Configuracoes().SetAnoBaseCensoInicial(caso.AnoBase);
        Dialogos::LimparExibidos();
        ano->setText(QString::number(caso.Ano));
        Sair(ano);
        EXPECT_EQ(Mensagens(), caso.Aceito ? QStringList()
                                           : QStringList(recusa(caso.AnoBase > 0 ? caso.AnoBase : anoAtual)));
        EXPECT_EQ(ano->text(), QString::number(caso.Ano)) << "the year keeps its text";
    }
}
