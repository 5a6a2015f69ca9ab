// The class finders: their data source and conditions, and the three
// finder windows on the offscreen platform.
#include "SuporteTurmas.h"

#include "CelulasTeste.h"
#include "ClsConjuntoDados.h"
#include "IntDialogos.h"
#include "UntOrigemDados.h"
#include "UntUILocalizarTurmas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

class LocalizarTurmas : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        m_escolaA = CriarEscola(QStringLiteral("ESCOLA A"));
        m_escolaB = CriarEscola(QStringLiteral("ESCOLA B"));
        m_cursoA = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_cursoB = CriarCurso(QStringLiteral("EJA"));
        m_cursoAEE = CriarCurso(QStringLiteral("ATENDIMENTO"));
        Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOMODALIDADE = 5 WHERE CODIGOCURSO = :C"),
                 {{QStringLiteral("C"), m_cursoAEE}});
        for (int ordem = 1; ordem <= 4; ++ordem)
            m_seriesA << CriarSerie(m_cursoA, QStringLiteral("%1º ANO").arg(ordem), ordem, 14 + ordem);
        m_serieB = CriarSerie(m_cursoB, QStringLiteral("ETAPA 1"), 1);
        m_serieAEE = CriarSerie(m_cursoAEE, QStringLiteral("AEE"), 1);
    }
    // The class names the finders' data source lists now, in its order.
    QStringList Nomes()
    {
        QStringList nomes;
        TOrigemDados* origem = Logica().OrigemDadosLocalizacao(1);
        TConjuntoDados* dados = origem ? origem->ClientDataSet() : nullptr;
        if (!dados)
            return nomes;
        dados->BuscarAte(1000);
        for (int i = 0; i < dados->rowCount(); ++i)
            nomes << dados->Valor(i, QStringLiteral("NOME")).toString();
        nomes.sort();
        return nomes;
    }
    int m_escolaA = 0;
    int m_escolaB = 0;
    int m_cursoA = 0;
    int m_cursoB = 0;
    int m_cursoAEE = 0;
    QList<int> m_seriesA;
    int m_serieB = 0;
    int m_serieAEE = 0;
};

}  // namespace

TEST_F(LocalizarTurmas, RegularDepoisDeAEERefazAFonteEAchaPeloCurso)
{
    CriarTurma(m_escolaA, m_seriesA.at(0), QStringLiteral("1º A"));
    TTurmaAEE aee;
    aee.SetCodigoEscola(m_escolaA);
    aee.SetNome(QStringLiteral("SALA DE RECURSOS"));
    ASSERT_TRUE(Logica().PersistirTurmaAEE(EnAcao::Inclusao, aee));

    Logica().PrepararLocalizacaoAEE();
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("SALA DE RECURSOS")});
    TOrigemDados* origem = Logica().PrepararLocalizacao();
    ASSERT_NE(origem, nullptr);
    EXPECT_EQ(origem->Nome(), QStringLiteral("LOCALIZARTURMAS"));
    EXPECT_GE(origem->ClientDataSet()->IndiceCampo(QStringLiteral("CURSO")), 0)
        << "the regular finder shows its own columns, not the AEE finder's";
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("1º A")});

    const TCondicao base = Logica().CondicaoLocalizacao();
    Logica().FiltrarLocalizacaoTurmas(QStringLiteral("FUNDAM"), base);
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("1º A")}) << "a part of the course's name finds the class";
    Logica().FiltrarLocalizacaoTurmas(QStringLiteral("%"), base);
    EXPECT_TRUE(Nomes().isEmpty()) << "a typed % is a letter, not a pattern";
    Logica().FiltrarLocalizacaoTurmas(QStringLiteral("   "), base);
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("1º A")}) << "blanks bring back the base condition";

    Logica().PrepararLocalizacaoAEE();
    Logica().FiltrarLocalizacaoTurmasAEE(QStringLiteral("ATENDIMENTO"), Logica().CondicaoLocalizacao());
    EXPECT_TRUE(Nomes().isEmpty()) << "the AEE finder looks at the class name only";
}

TEST_F(LocalizarTurmas, FiltradaPorSerieSoAbertasSemModalidadesAEEOuComplementar)
{
    CriarTurma(m_escolaA, m_seriesA.at(1), QStringLiteral("2º A"));
    CriarTurma(m_escolaA, m_seriesA.at(2), QStringLiteral("3º A"));
    CriarTurma(m_escolaA, m_seriesA.at(3), QStringLiteral("4º A"));
    const int fechada = CriarTurma(m_escolaA, m_seriesA.at(3), QStringLiteral("4º FECHADA"));
    Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = 'FINALIZADA' WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("T"), fechada}});
    CriarTurma(m_escolaA, m_serieB, QStringLiteral("EJA 1"));
    CriarTurma(m_escolaA, m_serieAEE, QStringLiteral("ATENDIMENTO 1"));

    Logica().PrepararLocalizacaoFiltrada(m_seriesA.at(2), 0, true, true);
    EXPECT_EQ(Nomes(), (QStringList{QStringLiteral("3º A"), QStringLiteral("4º A"), QStringLiteral("EJA 1")}));
}

TEST_F(LocalizarTurmas, MovimentacaoTransferenciaEAvanco)
{
    CriarTurma(m_escolaA, m_seriesA.at(0), QStringLiteral("A 1º"));
    CriarTurma(m_escolaA, m_seriesA.at(2), QStringLiteral("A 3º"));
    CriarTurma(m_escolaA, m_serieB, QStringLiteral("A EJA"));
    CriarTurma(m_escolaB, m_seriesA.at(0), QStringLiteral("B 1º"));

    Logica().PrepararLocalizacaoMovimentacao(m_escolaA, m_seriesA.at(0), 6, 0);
    EXPECT_EQ(Nomes(), (QStringList{QStringLiteral("A EJA"), QStringLiteral("B 1º")}))
        << "a transfer goes to another school, or to another course of the same school";

    Logica().PrepararLocalizacaoMovimentacao(m_escolaA, m_seriesA.at(0), 9, 0);
    EXPECT_EQ(Nomes(), (QStringList{QStringLiteral("A 3º"), QStringLiteral("A EJA")}))
        << "an advanced student goes to a higher series of the course at the school, or another course";
}

TEST_F(LocalizarTurmas, JanelaDevolveATurmaLidaEGradeVaziaNaoEscolheNada)
{
    const int turma = CriarTurma(m_escolaA, m_seriesA.at(0), QStringLiteral("1º A"));
    Dialogos::EnfileirarAcao([](QObject* objeto) {
        auto* janela = qobject_cast<QDialog*>(objeto);
        EXPECT_NE(janela, nullptr);
        auto* busca = janela->findChild<QLineEdit*>(QStringLiteral("EdtParametrosLocalizar"));
        EXPECT_NE(busca, nullptr);
        QTest::keyClicks(busca, QStringLiteral("1º"));
        EXPECT_FALSE(janela->findChild<QAbstractButton*>(QStringLiteral("BtnAlterar"))->isEnabled())
            << "nobody logged in: no permission to alter";
        janela->findChild<QAbstractButton*>(QStringLiteral("BtnOk"))->click();
        return janela->result();
    });
    auto escolhida = Logica().LocalizarTurma(QStringLiteral("Localizar turma de destino"));
    ASSERT_NE(escolhida, nullptr);
    EXPECT_EQ(escolhida->Codigo(), turma);

    Dialogos::EnfileirarAcao([](QObject* objeto) {
        auto* janela = qobject_cast<QDialog*>(objeto);
        EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("LblNomeModulo"))->text(),
                  QStringLiteral("Localizar turma de AEE"));
        janela->findChild<QAbstractButton*>(QStringLiteral("BtnOk"))->click();
        return janela->result();
    });
    EXPECT_EQ(Logica().LocalizarTurmaAEE(QStringLiteral("Localizar turma de AEE")), nullptr)
        << "OK on an empty grid answers Cancel";
}

// Classes of two schools whose names share a long beginning: every row shows
// its school's whole name, in sight without scrolling.
TEST_F(LocalizarTurmas, CadaLinhaMostraONomeInteiroDaEscola)
{
    const QStringList escolas{QStringLiteral("ESCOLA MUNICIPAL JOSÉ DE ALENCAR"),
                              QStringLiteral("ESCOLA MUNICIPAL MARIA DE NAZARÉ")};
    for (const QString& nome : escolas)
        CriarTurma(CriarEscola(nome), m_seriesA.at(0), QStringLiteral("1º A"));
    QStringList mostradas;
    Dialogos::EnfileirarAcao([&](QObject* objeto) {
        auto* janela = qobject_cast<QDialog*>(objeto);
        EXPECT_NE(janela, nullptr);
        auto* grade = janela->findChild<QTableView*>(QStringLiteral("DbgLocalizaTurma"));
        EXPECT_NE(grade, nullptr);
        if (!janela || !grade)
            return int(QDialog::Rejected);
        janela->show();
        QApplication::processEvents();
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna) {
            if (grade->model()->headerData(coluna, Qt::Horizontal).toString() != QStringLiteral("Escola"))
                continue;
            for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
                const QModelIndex celula = grade->model()->index(linha, coluna);
                mostradas << celula.data().toString();
                EXPECT_TRUE(CelulaInteira(grade, celula));
            }
        }
        EXPECT_LE(janela->width(), 1366) << "the window still fits the screen";
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Logica().LocalizarTurma(QStringLiteral("Localizar turma regular")), nullptr);
    mostradas.sort();
    EXPECT_EQ(mostradas, escolas);
}

TEST_F(LocalizarTurmas, SetasNaBuscaMovemAGradeEIncluirAbreOCadastroERecarrega)
{
    TTurmaComplementar primeira;
    primeira.SetCodigoEscola(m_escolaA);
    primeira.SetNome(QStringLiteral("DAMAS"));
    ASSERT_TRUE(Logica().PersistirTurmaComplementar(primeira, EnAcao::Inclusao));
    TTurmaComplementar segunda;
    segunda.SetCodigoEscola(m_escolaA);
    segunda.SetNome(QStringLiteral("XADREZ"));
    ASSERT_TRUE(Logica().PersistirTurmaComplementar(segunda, EnAcao::Inclusao));
    Logica().PrepararLocalizacaoComplementares();
    TUILocalizarTurmasComplementares janela(Logica(), Logica().CondicaoLocalizacao());
    janela.show();
    auto* busca = janela.findChild<QLineEdit*>(QStringLiteral("EdtParametrosLocalizar"));
    auto* grade = janela.findChild<QTableView*>(QStringLiteral("DbgLocalizaTurma"));
    ASSERT_NE(busca, nullptr);
    ASSERT_NE(grade, nullptr);
    QTest::keyClicks(busca, QStringLiteral("a"));
    EXPECT_EQ(busca->text(), QStringLiteral("A")) << "the search text is upper case";
    const int caret = busca->cursorPosition();
    QTest::keyClick(busca, Qt::Key_Down);
    EXPECT_EQ(grade->currentIndex().row(), 1);
    EXPECT_EQ(busca->cursorPosition(), caret) << "the arrows move the grid, not the caret";
    QTest::keyClick(busca, Qt::Key_Up);
    EXPECT_EQ(grade->currentIndex().row(), 0);
    EXPECT_FALSE(grade->isColumnHidden(0)) << "Código";
    EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));

    // A class included from the finder shows up in its grid.
    m_janelas->Complementar = [&](TTurmaComplementar& turma, EnAcao::Valores) {
        turma.SetCodigoEscola(m_escolaA);
        turma.SetNome(QStringLiteral("DOMINÓ"));
        return Logica().PersistirTurmaComplementar(turma, EnAcao::Inclusao);
    };
    QTest::keyClicks(busca, QStringLiteral("X"));  // "AX": nothing
    auto* incluir = janela.findChild<QAbstractButton*>(QStringLiteral("BtnIncluir"));
    incluir->setEnabled(true);  // as for a user allowed to include
    incluir->click();
    EXPECT_EQ(m_janelas->Aberturas.value(0), QStringLiteral("comp:1:0"));
    busca->clear();
    QTest::keyClicks(busca, QStringLiteral("DOMIN"));
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("DOMINÓ")});
}
