// The staff and teacher search dialogs on real windows: what each search
// lists, typing to narrow it, OK and Cancel, the edit buttons by permission.
#include "SuporteServidores.h"

#include "UntUILocalizarProfessores.h"
#include "UntUILocalizarServidores.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Servidores;

namespace {

// Four staff members cover the searches: ANA teaches and MARCOS assists at school A, MARIA teaches
// at school B, and ZECA has no link. A search by school must leave out MARIA and ZECA, a search by
// role can tell ANA from MARCOS, and MARCOS and MARIA share "MAR", which tests typing together
// with the school.
class BuscaServidores : public TesteServidores {
protected:
    void SetUp() override
    {
        TesteServidores::SetUp();
        m_escola = IncluirEscola(QStringLiteral("ESCOLA A"));
        m_outra = IncluirEscola(QStringLiteral("ESCOLA B"));
        m_ana = Salvar(QStringLiteral("ANA"), m_escola, EnFuncaoProfessor::FuncaoDocente);
        m_marcos = Salvar(QStringLiteral("MARCOS"), m_escola, EnFuncaoProfessor::FuncaoAuxiliar);
        Salvar(QStringLiteral("MARIA"), m_outra, EnFuncaoProfessor::FuncaoDocente);
        Incluir(QStringLiteral("ZECA"));
    }
    // A staff member with one link; the link's code.
    int Salvar(const QString& nome, int escola, EnFuncaoProfessor::Valores funcao)
    {
        TServidor servidor;
        servidor.SetNome(nome);
        NovoVinculo(servidor, escola, funcao);
        // Both codes are read back from the object that was saved, so this relies on the save
        // writing the staff member's code and the link's code into it.
        EXPECT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor));
        m_codigos[nome] = servidor.Codigo();
        return servidor.VinculosEscolas()->Item(0)->CodigoEscolaServidor();
    }
    // The visible texts of a grid's column, by its caption.
    static QStringList Coluna(QTableView* grade, const QString& titulo)
    {
        QStringList textos;
        // The model is read and not the screen, so hidden columns answer too, and rows come in the
        // model's order, which the comparisons then check. A caption that matches no column gives
        // an empty list, the same as a grid without rows.
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                for (int l = 0; l < grade->model()->rowCount(); ++l)
                    textos << grade->model()->index(l, c).data().toString();
        return textos;
    }
    static QStringList TitulosVisiveis(QTableView* grade)
    {
        QStringList titulos;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (!grade->isColumnHidden(c))
                titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
        return titulos;
    }
    int m_escola = 0;
    int m_outra = 0;
    int m_ana = 0;     // ANA's link, teacher at school A
    int m_marcos = 0;  // MARCOS's link, assistant at school A
    std::map<QString, qint64> m_codigos;
};

}  // namespace

TEST_F(BuscaServidores, BuscaDeServidoresTodosOuSoOsDaEscolaEDigitarFiltra)
{
    // The profile lacks Alterar, so that one button can be seen disabled beside two enabled ones.
    Logar({"Incluir", "Visualizar"});
    QStringList todos, titulos;
    // Each flag starts at the opposite of what is expected, so the checks fail if the dialog never
    // opened.
    bool incluir = false, alterar = true, visualizar = false;
    // The answer is set up before the search is called, because the dialog is modal: this function
    // plays the user while LocalizarServidor waits, and it returns the dialog's result.
    Responder<TUILocalizarServidores>([&](TUILocalizarServidores* janela) {
        janela->show();
        auto* grade = janela->findChild<QTableView*>("DbgLocalizarServidores");
        todos = Coluna(grade, "Nome");
        titulos = TitulosVisiveis(grade);
        incluir = janela->findChild<QAbstractButton*>("BtnIncluir")->isEnabled();
        alterar = janela->findChild<QAbstractButton*>("BtnAlterar")->isEnabled();
        visualizar = janela->findChild<QAbstractButton*>("BtnVisualizar")->isEnabled();
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    // School 0 with false lists staff with or without a link, which is why ZECA appears.
    EXPECT_EQ(Logica().LocalizarServidor(0, false, QStringLiteral("Localizar servidor")), nullptr) << "cancelled";
    EXPECT_EQ(todos, (QStringList{"ANA", "MARCOS", "MARIA", "ZECA"}));
    EXPECT_EQ(titulos, (QStringList{"Nome", "Professor", "Vinculado"})) << "the code is hidden";
    EXPECT_TRUE(incluir);
    EXPECT_FALSE(alterar) << "no permission, never enabled";
    EXPECT_TRUE(visualizar);

    QStringList daEscola, filtrados;
    QString titulo;
    Responder<TUILocalizarServidores>([&](TUILocalizarServidores* janela) {
        janela->show();
        titulo = janela->findChild<QLabel*>("LblNomeModulo")->text();
        auto* grade = janela->findChild<QTableView*>("DbgLocalizarServidores");
        daEscola = Coluna(grade, "Nome");
        // MARIA contains "MAR" too but is linked to school B only, so a filter that dropped the
        // base condition would list her here.
        Digitar(janela, "EdtParametrosLocalizar", "mar");  // typed small, searched in capitals
        filtrados = Coluna(grade, "Nome");
        // No row is clicked: OK takes the current row of the narrowed grid, which holds MARCOS
        // alone.
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    const auto marcos = Logica().LocalizarServidor(m_escola, true, QStringLiteral("Localizar servidor"));
    EXPECT_EQ(titulo, QStringLiteral("Localizar servidor"));
    EXPECT_EQ(daEscola, (QStringList{"ANA", "MARCOS"})) << "only those linked to the school";
    EXPECT_EQ(filtrados, QStringList{"MARCOS"});
    ASSERT_NE(marcos, nullptr);
    EXPECT_EQ(marcos->Codigo(), m_codigos["MARCOS"]);
    EXPECT_EQ(marcos->VinculosEscolas()->Quantidade(), 1) << "read whole";
}

TEST_F(BuscaServidores, OkEmGradeVaziaEhCancelarEIncluirPelaBuscaApareceNaGrade)
{
    Logar({"Incluir"});
    Responder<TUILocalizarServidores>([](TUILocalizarServidores* janela) {
        janela->show();
        // No name in the fixture contains this text, so OK is pressed with no row to choose, and
        // the search has to return null as after Cancel.
        Digitar(janela, "EdtParametrosLocalizar", "NINGUEM");
        EXPECT_EQ(janela->findChild<QTableView*>("DbgLocalizarServidores")->model()->rowCount(), 0);
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    EXPECT_EQ(Logica().LocalizarServidor(0, false, QStringLiteral("Localizar servidor")), nullptr);

    // Ctrl+I opens a new staff member; its name is in the list at once.
    TLGServidores::SetFabricaCadastro([] {
        // Takes the place of the registration window and saves without asking, answering with the
        // result of the save. The fixture's TearDown removes the factory.
        struct TNovo : ICadastroServidor {
            bool Executar(TServidor& servidor, EnAcao::Valores acao) override
            {
                servidor.SetNome(QStringLiteral("BRUNO"));
                return TLGServidores::Instancia()->PersistirServidor(acao, servidor);
            }
        };
        return std::make_unique<TNovo>();
    });
    QStringList depois;
    Responder<TUILocalizarServidores>([&](TUILocalizarServidores* janela) {
        janela->show();
        // The key goes to the search box, where the user types, so the shortcut has to work from
        // there.
        QTest::keyClick(janela->findChild<QLineEdit*>("EdtParametrosLocalizar"), Qt::Key_I, Qt::ControlModifier);
        depois = Coluna(janela->findChild<QTableView*>("DbgLocalizarServidores"), "Nome");
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    Logica().LocalizarServidor(0, false, QStringLiteral("Localizar servidor"));
    // BRUNO stands second and not last: the list comes back in name order.
    EXPECT_EQ(depois, (QStringList{"ANA", "BRUNO", "MARCOS", "MARIA", "ZECA"}));
}

TEST_F(BuscaServidores, BuscaDeProfessoresDeixaDeForaOsVinculosJaNaTurma)
{
    // ANA's link already teaches in class 500 of each kind.
    Executar(QStringLiteral("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOESCOLASERVIDOR) VALUES (500, :V)"),
             {{QStringLiteral("V"), m_ana}});
    Executar(QStringLiteral("INSERT INTO TABTURMASAEEPROFESSORES (CODIGOTURMA, CODIGOESCOLASERVIDOR) VALUES (500, :V)"),
             {{QStringLiteral("V"), m_ana}});
    Executar(QStringLiteral("INSERT INTO TABTURMASCOMPPROFESSORES (CODIGOTURMACOMP, CODIGOSERVIDOR, "
                            "CODIGOESCOLASERVIDOR) VALUES (500, :S, :V)"),
             {{QStringLiteral("S"), m_codigos["ANA"]}, {QStringLiteral("V"), m_ana}});
    const EnFuncaoProfessor::ConjuntoValores docenteOuAuxiliar{EnFuncaoProfessor::FuncaoDocente,
                                                               EnFuncaoProfessor::FuncaoAuxiliar};
    struct Caso {
        EnTipoTurma::Valores Tipo;
        int Turma;
        EnFuncaoProfessor::ConjuntoValores Funcoes;
        QStringList Nomes;
    };
    // In class 500 ANA's link is already taken, so MARCOS alone is left for each kind of class.
    // Class 501 has no rows, so ANA comes back; with the teacher role alone MARCOS drops out.
    // MARIA's link is at school B, so she appears in none of the cases.
    const std::vector<Caso> casos{
        {EnTipoTurma::TipoTurmaRegular, 500, docenteOuAuxiliar, {"MARCOS"}},
        {EnTipoTurma::TipoTurmaComplementar, 500, docenteOuAuxiliar, {"MARCOS"}},
        {EnTipoTurma::TipoTurmaAEE, 500, docenteOuAuxiliar, {"MARCOS"}},
        {EnTipoTurma::TipoTurmaRegular, 501, docenteOuAuxiliar, {"ANA", "MARCOS"}},
        {EnTipoTurma::TipoTurmaRegular, 501, {EnFuncaoProfessor::FuncaoDocente}, {"ANA"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 turma %2").arg(int(caso.Tipo)).arg(caso.Turma).toStdString());
        QStringList nomes;
        Responder<TUILocalizarProfessores>([&](TUILocalizarProfessores* janela) {
            janela->show();
            nomes = Coluna(janela->findChild<QTableView*>("DbgLocalizarProfessores"), "Nome");
            Clicar(janela, "BtnCancelar");
            return janela->result();
        });
        EXPECT_EQ(Logica().LocalizarProfessor(m_escola, caso.Turma, QStringLiteral("Localizar professor"), caso.Funcoes,
                                              caso.Tipo),
                  nullptr);
        EXPECT_EQ(nomes, caso.Nomes);
    }
    // School, class and kind are those of the first case, so the empty role set alone causes the
    // exception. No answer is set up because no dialog should open.
    EXPECT_THROW(Logica().LocalizarProfessor(m_escola, 500, QString(), {}, EnTipoTurma::TipoTurmaRegular), Excecao)
        << "a teacher search needs roles";
}

TEST_F(BuscaServidores, DigitarParteDoNomeOuDaFuncaoFiltraEOkDevolveOVinculo)
{
    // The profile holds no staff action, so BtnAlterar has to stay disabled even with a row
    // listed.
    Logar({});
    QStringList porFuncao, porNome, titulos;
    Responder<TUILocalizarProfessores>([&](TUILocalizarProfessores* janela) {
        janela->show();
        auto* grade = janela->findChild<QTableView*>("DbgLocalizarProfessores");
        titulos = TitulosVisiveis(grade);
        // AUXILIAR is in nobody's name; it finds MARCOS through the description of his role,
        // AUXILIAR/ASSISTENTE EDUCACIONAL.
        Digitar(janela, "EdtParametrosLocalizar", "AUXILIAR");
        porFuncao = Coluna(grade, "Nome");
        auto* edit = janela->findChild<QLineEdit*>("EdtParametrosLocalizar");
        edit->clear();
        Digitar(janela, "EdtParametrosLocalizar", "ANA");
        porNome = Coluna(grade, "Nome");
        EXPECT_FALSE(janela->findChild<QAbstractButton*>("BtnAlterar")->isEnabled());
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    // Class 0 has no rows in the link tables, so no link is left out for being in the class
    // already.
    const auto vinculo = Logica().LocalizarProfessor(
        m_escola, 0, QStringLiteral("Localizar professor"),
        {EnFuncaoProfessor::FuncaoDocente, EnFuncaoProfessor::FuncaoAuxiliar}, EnTipoTurma::TipoTurmaRegular);
    EXPECT_EQ(titulos, (QStringList{"Nome", U8("Função exercida"), "Escola"})) << "the codes are hidden";
    EXPECT_EQ(porFuncao, QStringList{"MARCOS"});
    EXPECT_EQ(porNome, QStringList{"ANA"});
    ASSERT_NE(vinculo, nullptr);
    // CodigoEscolaProfessor carries the code of the school link and not of the school, so it is
    // compared with m_ana and not with m_escola.
    EXPECT_EQ(vinculo->CodigoEscolaProfessor(), m_ana);
    EXPECT_EQ(vinculo->CodigoProfessor(), m_codigos["ANA"]);
    EXPECT_EQ(vinculo->NomeProfessor(), QStringLiteral("ANA"));
    EXPECT_EQ(vinculo->FuncaoProfessor(), EnFuncaoProfessor::FuncaoDocente);

    // OK on an empty grid is Cancel.
    Responder<TUILocalizarProfessores>([](TUILocalizarProfessores* janela) {
        janela->show();
        Digitar(janela, "EdtParametrosLocalizar", "NINGUEM");
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    EXPECT_EQ(Logica().LocalizarProfessor(m_escola, 0, QString(), {EnFuncaoProfessor::FuncaoDocente},
                                          EnTipoTurma::TipoTurmaRegular),
              nullptr);
}

// A teacher search that lists nobody says which links it lists and where
// they are made: JOANA's link at school C was typed without the teacher's
// function, so she is not among them. The word goes while text is typed
// (the typing then explains the empty list) and never covers rows.
TEST_F(BuscaServidores, BuscaDeProfessoresVaziaDizQuemApareceEOndeSeVincula)
{
    const int escolaC = IncluirEscola(QStringLiteral("ESCOLA C"));
    TServidor joana;
    joana.SetNome(QStringLiteral("JOANA"));
    // The default cargo gives her PROFESSOR as post and as function; the role left at
    // FuncaoNaoInformada is what keeps her out of a search for teachers or assistants.
    NovoVinculo(joana, escolaC, EnFuncaoProfessor::FuncaoNaoInformada);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, joana));
    const QString docente =
        U8("Nenhum professor da escola pode ser escolhido para esta turma. Só aparecem aqui os servidores vinculados "
           "à escola com o Cargo e a Função \"PROFESSOR\" e a Função exercida \"DOCENTE\" que ainda não estão na "
           "turma. Confira o vínculo do servidor no cadastro de servidores, página \"Escolas vinculadas\".");
    struct Caso {
        const char* Descricao;
        int Escola;
        EnFuncaoProfessor::ConjuntoValores Funcoes;
        QString Aviso;  // empty: none shown
    };
    // The second text is the first with two roles put in place of one. The third case lists ANA,
    // so no notice may cover her row.
    const std::vector<Caso> casos{
        {"nobody at school C", escolaC, {EnFuncaoProfessor::FuncaoDocente}, docente},
        {"two roles named", escolaC, {EnFuncaoProfessor::FuncaoDocente, EnFuncaoProfessor::FuncaoAuxiliar},
         QString(docente).replace(U8("\"DOCENTE\""), U8("\"DOCENTE\" ou \"AUXILIAR/ASSISTENTE EDUCACIONAL\""))},
        {"teachers listed at school A", m_escola, {EnFuncaoProfessor::FuncaoDocente}, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Descricao);
        QString aviso;
        // Starts true, so that the check below fails if the dialog never ran.
        bool avisoAoDigitar = true;
        Responder<TUILocalizarProfessores>([&](TUILocalizarProfessores* janela) {
            janela->show();
            auto* rotulo = janela->findChild<QLabel*>("DbgLocalizarProfessoresVazia");
            // ASSERT cannot stand in a function that returns a value, so a missing label is
            // reported and the dialog left as cancelled. The cast keeps both returns of type int,
            // as the lambda's deduced type needs.
            EXPECT_NE(rotulo, nullptr);
            if (!rotulo)
                return int(QDialog::Rejected);
            // isVisible is true only when the window itself is shown, so show has to come first. A
            // hidden label counts as no notice, whatever text it holds.
            aviso = rotulo->isVisible() ? rotulo->text() : QString();
            // At school A no name or role contains "JO" either, so the grid is empty in all three
            // cases and only the typed text keeps the notice away.
            Digitar(janela, "EdtParametrosLocalizar", "JO");
            avisoAoDigitar = rotulo->isVisible();
            Clicar(janela, "BtnCancelar");
            return janela->result();
        });
        Logica().LocalizarProfessor(caso.Escola, 0, QStringLiteral("Localizar professor"), caso.Funcoes,
                                    EnTipoTurma::TipoTurmaRegular);
        EXPECT_EQ(aviso, caso.Aviso);
        EXPECT_FALSE(avisoAoDigitar);
    }
}
