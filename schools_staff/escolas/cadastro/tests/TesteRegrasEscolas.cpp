// The census rules of the school dialog's pages as the user meets them: what
// a choice enables, makes required (its caption in bold) or clears at once,
// and the places a class of the school still needs.
#include "SuporteCadastroEscolas.h"

#include "EnumLocalDiferenciadoTurma.h"
#include "UntUICadastroEscolas.h"

#include <QComboBox>
#include <QTreeWidget>

using namespace CadastroEscolas;

// Drives the school dialog through its own controls and checks what one answer does to the others,
// then what reaches the saved school and the tables. Abrir hands each test's lambda the open
// dialog and the TEscola behind it; inside, helpers act on controls by object name and read back
// their text, checks and bold captions. Messages pile up in Dialogos, so LimparExibidos comes
// before the step whose messages matter. What must outlive the dialog is captured in a local or
// read from the database with Confirmado once Abrir has returned.
class RegrasEscolas : public TesteCadastroEscolas {};

TEST_F(RegrasEscolas, DePrivadaParaMunicipalApagaAsRespostasDaEscolaPrivada)
{
    // The lambda returns void because ASSERT_ macros need that, and a failed ASSERT leaves only
    // the lambda: the queries after Abrir still run.
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA QUE MUDOU"));
        Escolher(&j, "CboDepAdministrativa", QStringLiteral("PRIVADA"));
        Escolher(&j, "CboCategoria", QStringLiteral("PARTICULAR"));
        Escolher(&j, "CboConvenioPublico", QStringLiteral("MUNICIPAL"));
        // Only the 14 digits are typed; the field's mask supplies the punctuation, as the blank
        // text expected further down shows.
        Digitar(&j, "MskCNPJEscolaPrivada", QStringLiteral("11222333000181"));
        Digitar(&j, "MskCNPJMantenedoraPrivada", QStringLiteral("11444777000161"));
        auto* mantenedoras = Controle<QTreeWidget>(&j, "LstMantenedoraPrivada");
        // Guards the next line, since topLevelItem(0) is null on an empty list. Column 1 holds the
        // text by which Marcar finds an item.
        ASSERT_GT(mantenedoras->topLevelItemCount(), 0);
        Marcar(&j, "LstMantenedoraPrivada", mantenedoras->topLevelItem(0)->text(1));
        EXPECT_TRUE(Negrito(&j, "GbMantenedoraPrivada"));
        EXPECT_FALSE(Negrito(&j, "GbOrgaoPublico"));

        Escolher(&j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL"));
        // Back to private: nothing comes back.
        Escolher(&j, "CboDepAdministrativa", QStringLiteral("PRIVADA"));
        // The test ends on municipal, because the disabled fields, the required public body and
        // the save below all belong to a public school.
        Escolher(&j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL"));
        for (const char* campo : {"CboCategoria", "CboConvenioPublico", "MskCNPJEscolaPrivada",
                                  "MskCNPJMantenedoraPrivada", "LstMantenedoraPrivada"})
            EXPECT_FALSE(Controle<QWidget>(&j, campo)->isEnabled()) << campo;
        EXPECT_EQ(Texto(&j, "CboCategoria"), QString());
        EXPECT_EQ(Texto(&j, "CboConvenioPublico"), QString());
        // A cleared masked field does not read as an empty string: the separators stay, with a
        // blank for each missing digit.
        EXPECT_EQ(Texto(&j, "MskCNPJEscolaPrivada"), QStringLiteral("  .   .   /    -  "));
        EXPECT_EQ(Texto(&j, "MskCNPJMantenedoraPrivada"), QStringLiteral("  .   .   /    -  "));
        EXPECT_TRUE(Marcadas(&j, "LstMantenedoraPrivada").isEmpty());
        EXPECT_FALSE(Negrito(&j, "GbMantenedoraPrivada"));
        EXPECT_TRUE(Negrito(&j, "GbOrgaoPublico")) << "a municipal school needs a public body";

        auto* orgaos = Controle<QTreeWidget>(&j, "LstOrgaoPublico");
        ASSERT_GT(orgaos->topLevelItemCount(), 0);
        Marcar(&j, "LstOrgaoPublico", orgaos->topLevelItem(0)->text(1));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        // A code above 0 is the sign that the save went through. If it did not, the messages
        // gathered since the clearing above explain why.
        ASSERT_GT(escola.CodigoEscola(), 0) << Mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(escola.CategoriaPrivada(), EnCategoriaPrivada::NenhumaCategoria);
        EXPECT_EQ(escola.ConvenioPublico(), EnConvenioPoderPublico::NenhumConvenio);
        // Dots, slashes, blanks and hyphens are removed first, so an empty value and a blank mask
        // both count as no CNPJ.
        EXPECT_TRUE(escola.CnpjEscolaPrivada().remove(QRegularExpression(QStringLiteral("[./ -]"))).isEmpty())
            << escola.CnpjEscolaPrivada().toStdString();
    });
    // Neither count has a WHERE, so both hold only while this school is the only one with rows
    // there. Zero shows that the private maintainer checked earlier was not stored.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAMANTENEDORAPRIVADA")).toInt(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLASORGAOSPUBLICOS")).toInt(), 1);
}

TEST_F(RegrasEscolas, LocalDeUmaTurmaNaoPodeSerDesmarcado)
{
    const QString socioeducativa = U8("UNIDADE DE ATENDIMENTO SOCIOEDUCATIVA");
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA DA UNIDADE"));
        Marcar(&j, "LstLocal", socioeducativa);
        EXPECT_EQ(Marcadas(&j, "LstLocal"), QStringList{socioeducativa}) << "OUTROS is unchecked";
        Clicar(&j, "BtnSalvar");
        // The code leaves the lambda through the captured variable. It stays 0 if the save was
        // refused, and the ASSERT below then stops the test before it opens a school that does not
        // exist.
        codigo = escola.CodigoEscola();
    });
    ASSERT_GT(codigo, 0) << Mensagens().join(QLatin1Char('|')).toStdString();
    // The school now has a class in a socio-educational unit.
    m_turmas->LocaisDiferenciados = {EnLocalDiferenciadoTurma::UnidadeSocioeducativa};
    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola& escola) {
        EXPECT_EQ(Marcadas(&j, "LstLocal"), QStringList{socioeducativa});
        // The unchecking itself goes through; the refusal expected below is the one given on
        // saving, as earlier messages are cleared before the click.
        Marcar(&j, "LstLocal", socioeducativa, false);
        Marcar(&j, "LstLocal", QStringLiteral("OUTROS"));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{U8("O item 'UNIDADE DE ATENDIMENTO SOCIOEDUCATIVA' não pode ser desmarcado, "
                                              "pois está vinculado ao local diferenciado de turmas da escola.")});
        // Paginas gives the open tabs from the outermost inwards, so this prefix shows that the
        // refusal leads the user to the page of the list concerned.
        EXPECT_TRUE(Paginas(&j).startsWith(QStringLiteral("TabCensoEscolar/TabInfraEstrutura/TabLocal")))
            << Paginas(&j).toStdString();
        EXPECT_TRUE(Marcadas(&j, "LstLocal").contains(socioeducativa)) << "checked again";
        EXPECT_TRUE(j.isVisible());

        // The same place again passes; a further place is free.
        Marcar(&j, "LstLocal", U8("PRÉDIO ESCOLAR"));
        // Checking the building enables questions of its own. They are answered here so that a
        // message on saving could only come from the places.
        Escolher(&j, "CboOcupacaoPredio", U8("PRÓPRIO"));
        Escolher(&j, "CboPredioCompartilhado", U8("NÃO"));
        Digitar(&j, "EdtSalasDentro", QStringLiteral("2"));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(escola.OcupacaoPredio(), EnOcupacaoPredioEscola::PredioProprio);
    });
    // The two rows are the socio-educational unit and the school building. OUTROS, checked for a
    // while above, leaves none.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLALOCAL")).toInt(), 2);
}

TEST_F(RegrasEscolas, EscolhasLigamOsCamposQueTornamObrigatorios)
{
    // What each answer enables and marks required, and what leaving it clears.
    const struct {
        const char* Descricao;
        // Ligar gives the answer that should enable Campo and Desligar the one that should disable
        // it again. Both take a plain QWidget because the helpers find the controls by name.
        std::function<void(QWidget*)> Ligar;
        std::function<void(QWidget*)> Desligar;
        // The control whose enabled state is followed. It may be a whole group box, which is then
        // its own caption, as in the cases of the devices and the languages.
        const char* Campo;
        const char* Rotulo;  // bold while required; none: no caption
    } casos[] = {
        {"internet gives the broadband",
         [](QWidget* j) { Marcar(j, "LstInternet", QStringLiteral("PARA USO ADMINISTRATIVO")); },
         [](QWidget* j) { Marcar(j, "LstInternet", U8("NÃO POSSUI ACESSO À INTERNET")); }, "CboBandaLarga",
         "LblBandaLarga"},
        {"internet for the students gives its devices",
         [](QWidget* j) { Marcar(j, "LstInternet", QStringLiteral("PARA USO DOS ALUNO(A)S")); },
         [](QWidget* j) { Marcar(j, "LstInternet", QStringLiteral("PARA USO DOS ALUNO(A)S"), false); },
         "GbEquipamentosInternet", "GbEquipamentosInternet"},
        {"computers give their counts and the local network",
         [](QWidget* j) { Marcar(j, "LstEquipamento", QStringLiteral("COMPUTADORES")); },
         [](QWidget* j) { Marcar(j, "LstEquipamento", QStringLiteral("COMPUTADORES"), false); },
         "EdtComputadoresDesktop", nullptr},
        {"the school building gives its occupation",
         [](QWidget* j) { Marcar(j, "LstLocal", U8("PRÉDIO ESCOLAR")); },
         [](QWidget* j) { Marcar(j, "LstLocal", QStringLiteral("OUTROS")); }, "CboOcupacaoPredio", "LblOcupacaoPredio"},
        {"an indigenous school gives the languages",
         [](QWidget* j) { Controle<QAbstractButton>(j, "RbtEscolaIndigenaSim")->setChecked(true); },
         [](QWidget* j) { Controle<QAbstractButton>(j, "RbtEscolaIndigenaNao")->setChecked(true); }, "GbLinguaEnsino",
         "GbLinguaEnsino"},
    };
    // The cases share one dialog, so each starts from what the one before left: the first ends on
    // the answer of no internet access, and the students' use is checked from there. A new case
    // must leave the fields of later cases disabled.
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola&) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Descricao);
            // Without this check a field that is enabled all the time would pass the next
            // expectation without the answer having done anything.
            EXPECT_FALSE(Controle<QWidget>(&j, c.Campo)->isEnabled()) << "before";
            c.Ligar(&j);
            EXPECT_TRUE(Controle<QWidget>(&j, c.Campo)->isEnabled());
            if (c.Rotulo)
                EXPECT_TRUE(Negrito(&j, c.Rotulo));
            c.Desligar(&j);
            EXPECT_FALSE(Controle<QWidget>(&j, c.Campo)->isEnabled()) << "after";
            if (c.Rotulo)
                EXPECT_FALSE(Negrito(&j, c.Rotulo));
        }
    });
}
