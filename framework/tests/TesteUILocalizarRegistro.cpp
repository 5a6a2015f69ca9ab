// The shared record search over the fixture view: captions and hidden
// fields, typing filters in upper case and goes back to the first row, the
// arrows in the edit move the row, OK on an empty grid cancels, OK reads
// the current row, the shortcuts open the registration only when allowed
// and the grid is read again after a change, several rows with multiple
// selection.
#include "NxqUILocalizarRegistro.h"
#include "SuporteConsulta.h"
#include "UntOrigemDados.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the shared search bare controls and records what it asks for instead of opening a
// registration. Filtrar does act on the data, because the tests need the rows to change.
class TUILocalizarFixtura : public TUILocalizarRegistro {
public:
    TUILocalizarFixtura(TOrigemDados* origem, bool multipla) : TUILocalizarRegistro(nullptr), m_origem(origem)
    {
        auto* layout = new QVBoxLayout(this);
        // Names each control as it is added, since the tests look them up by object name.
        // Returning the same type lets each result go straight into its field of TControles.
        const auto criar = [&](auto* controle, const char* nome) {
            controle->setObjectName(QString::fromLatin1(nome));
            layout->addWidget(controle);
            return controle;
        };
        TControles controles;
        controles.Titulo = criar(new QLabel(this), "LblNomeModulo");
        controles.Busca = criar(new QLineEdit(this), "EdtParametrosLocalizar");
        controles.Grade = criar(new QTableView(this), "DbgLocalizar");
        controles.Incluir = criar(new QToolButton(this), "BtnIncluir");
        controles.Alterar = criar(new QToolButton(this), "BtnAlterar");
        controles.Visualizar = criar(new QToolButton(this), "BtnVisualizar");
        controles.Ok = criar(new QPushButton(this), "BtnOk");
        controles.Cancelar = criar(new QPushButton(this), "BtnCancelar");
        TOpcoes opcoes;
        opcoes.CampoCodigo = QStringLiteral("CODIGO");
        opcoes.Titulos = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                          {QStringLiteral("NOME"), QStringLiteral("Nome")}};
        opcoes.Ocultos = {QStringLiteral("EXTRA")};
        opcoes.Multipla = multipla;
        // Comes last, when the controls exist and the options are complete. Permitidas already has
        // its default value by then, so the permissions can be asked for during the call.
        Ligar(controles, origem, std::move(opcoes));
    }

    QStringList Filtros;
    // One list for each OK that read records; a single selection gives a list of one code.
    QList<QList<qint64>> Escolhas;
    QList<QPair<int, qint64>> Cadastros;
    int Descartes = 0;
    // Incluir is left out on purpose: its button and shortcut must have no effect.
    QStringList Permitidas{QStringLiteral("Alterar"), QStringLiteral("Visualizar")};

protected:
    // Sets the condition and then reads again, in that order, so that the new rows follow it. The
    // text travels as parameter F0 and not inside the SQL, and UPPER on the field meets the
    // capitals of the edit: "SOU" finds BRUNO SOUZA.
    void Filtrar(const QString& texto) override
    {
        Filtros << texto;
        m_origem->DefinirCondicao(QStringLiteral("UPPER(NOME) CONTAINING :F0"), {{QStringLiteral("F0"), texto}});
        m_origem->Atualiza();
    }
    bool Escolher() override
    {
        QList<qint64> codigos;
        // The codes keep the order in which LinhasEscolhidas gives the rows, which the multiple
        // selection test relies on.
        for (int linha : LinhasEscolhidas())
            codigos << CodigoLinha(linha);
        Escolhas << codigos;
        return true;
    }
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override { Cadastros.append({int(acao), codigo}); }
    bool TemPermissao(const QString& acao) const override { return Permitidas.contains(acao); }
    void Descartar() override { ++Descartes; }
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar o registro"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar o registro"); }

private:
    // Not owned. It is the same source the grid shows, so a condition set here changes the listed
    // rows.
    TOrigemDados* m_origem;
};

class TesteUILocalizarRegistro : public TesteConsulta {
protected:
    TOrigemDados* Origem()
    {
        // Creates source 1 ordered by code, so row and record match: row 1 is code 2. EXPECT is
        // used because ASSERT cannot return from a function with a result.
        EXPECT_NE(m_dados->CriaOrigemDados(1, Fixtura::kEvento, QStringLiteral("CODIGO ASC"), QString(),
                                           Fixtura::kConsulta),
                  nullptr);
        return m_dados->OrigemDados(1);
    }
    static int Atual(TUILocalizarFixtura& janela)
    {
        return Controle<QTableView>(&janela, "DbgLocalizar")->currentIndex().row();
    }
};

TEST_F(TesteUILocalizarRegistro, DigitarFiltraEmMaiusculasESetasMovemALinha)
{
    TUILocalizarFixtura janela(Origem(), false);
    janela.show();
    auto* grade = Controle<QTableView>(&janela, "DbgLocalizar");
    auto* busca = Controle<QLineEdit>(&janela, "EdtParametrosLocalizar");
    const auto* modelo = grade->model();
    EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    // Only the listed field is hidden; uncaptioned ones keep their names.
    EXPECT_TRUE(grade->isColumnHidden(8));
    EXPECT_FALSE(grade->isColumnHidden(2));
    EXPECT_EQ(Atual(janela), 0);

    QTest::keyClicks(busca, QStringLiteral("sou"));
    EXPECT_EQ(busca->text(), QStringLiteral("SOU"));
    EXPECT_EQ(janela.Filtros.last(), QStringLiteral("SOU"));
    EXPECT_EQ(modelo->rowCount(), 2);  // BRUNO SOUZA, FERNANDA SOUZA
    // The keys go to the edit and move the grid's row: from 0 to 1, then no further, as the filter
    // left two rows.
    QTest::keyClick(busca, Qt::Key_Down);
    QTest::keyClick(busca, Qt::Key_Down);  // stays on the last row
    EXPECT_EQ(Atual(janela), 1);
    QTest::keyClick(busca, Qt::Key_Up);
    EXPECT_EQ(Atual(janela), 0);
    QTest::keyClick(busca, Qt::Key_Down);

    // Enter through OK reads the current row's record.
    Controle<QPushButton>(&janela, "BtnOk")->click();
    ASSERT_EQ(janela.Escolhas.size(), 1);
    // The last key moved to row 1 of the filtered rows, FERNANDA SOUZA. Her code is 7, while row 1
    // of the unfiltered grid would give 2.
    EXPECT_EQ(janela.Escolhas.first(), QList<qint64>{7});
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

TEST_F(TesteUILocalizarRegistro, OkNaGradeVaziaCancelaSemLerNada)
{
    TUILocalizarFixtura janela(Origem(), false);
    janela.show();
    QTest::keyClicks(Controle<QLineEdit>(&janela, "EdtParametrosLocalizar"), QStringLiteral("ninguem"));
    ASSERT_EQ(Controle<QTableView>(&janela, "DbgLocalizar")->model()->rowCount(), 0);
    Controle<QPushButton>(&janela, "BtnOk")->click();
    EXPECT_TRUE(janela.Escolhas.isEmpty());
    // With no row to read, OK takes the path of cancelling: Descartar runs once and Escolher does
    // not.
    EXPECT_EQ(janela.Descartes, 1);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    // Nothing to change or view on an empty grid either.
    QTest::keyClick(&janela, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(janela.Cadastros.isEmpty());
}

TEST_F(TesteUILocalizarRegistro, AtalhosSoComPermissaoEGradeRelidaAposAlterar)
{
    TUILocalizarFixtura janela(Origem(), false);
    janela.show();
    auto* busca = Controle<QLineEdit>(&janela, "EdtParametrosLocalizar");
    EXPECT_FALSE(Controle<QToolButton>(&janela, "BtnIncluir")->isEnabled());
    QTest::keyClick(busca, Qt::Key_I, Qt::ControlModifier);  // no permission: nothing
    EXPECT_TRUE(janela.Cadastros.isEmpty());

    // Moves from row 0 to row 1, the record with code 2 that the shortcuts then act on.
    QTest::keyClick(busca, Qt::Key_Down);
    // Another workstation renames the row while the registration is open:
    // after Alterar the grid shows the new name.
    BancoTeste::ExecutarOutraConexao(m_arquivo,
                                     QStringLiteral("UPDATE TABFIXTURACONSULTA SET NOME = 'BRUNA' WHERE CODIGO = 2"));
    // Ctrl+S asks for the view and Ctrl+A for the change, both with the current row's code,
    // recorded in that order.
    QTest::keyClick(busca, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(busca, Qt::Key_A, Qt::ControlModifier);
    const QList<QPair<int, qint64>> esperados{{int(EnAcao::Visualizacao), 2}, {int(EnAcao::Alteracao), 2}};
    EXPECT_EQ(janela.Cadastros, esperados);
    const auto* modelo = Controle<QTableView>(&janela, "DbgLocalizar")->model();
    // Row 1, column 1 is the name of code 2. It was changed from another connection, so only a new
    // reading of the data can show it.
    EXPECT_EQ(modelo->data(modelo->index(1, 1)).toString(), QStringLiteral("BRUNA"));
}

TEST_F(TesteUILocalizarRegistro, SelecaoMultiplaDevolveAsLinhasEmOrdem)
{
    TUILocalizarFixtura janela(Origem(), true);
    janela.show();
    auto* grade = Controle<QTableView>(&janela, "DbgLocalizar");
    // Moving the row chooses nothing; Ctrl+click chooses.
    EXPECT_TRUE(grade->selectionModel()->selectedRows().isEmpty());
    // Adds a whole row and keeps those already chosen, as Ctrl+click does.
    const auto marcar = [grade](int linha) {
        grade->selectionModel()->select(grade->model()->index(linha, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Chosen from the bottom up, so that the result shows the order comes from the grid and not
    // from the clicks: row 1 is code 2 and row 4 is code 5, hence 2, 5.
    marcar(4);
    marcar(1);
    // Alterar is among the permitted actions, so it is the multiple selection that disables the
    // button.
    EXPECT_FALSE(Controle<QToolButton>(&janela, "BtnAlterar")->isEnabled());
    Controle<QPushButton>(&janela, "BtnOk")->click();
    ASSERT_EQ(janela.Escolhas.size(), 1);
    EXPECT_EQ(janela.Escolhas.first(), (QList<qint64>{2, 5}));
}

}  // namespace
