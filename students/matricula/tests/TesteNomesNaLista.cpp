// The candidates' list of the enrolment and pre-enrolment windows shows every
// letter of a name: the marks above capitals (MÜLLER, ÂNGELA) stay inside
// their row, on the screen as the windows paint it.
#include "CelulasTeste.h"
#include "JanelasTeste.h"
#include "SuporteMatricula.h"
#include "UntLGAlunos.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPreMatriculaAlunos.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QTreeWidget>

using namespace Matricula;

namespace {

class NomesNaLista : public TesteMatricula {};

}  // namespace

TEST_F(NomesNaLista, MarcasSobreAsMaiusculasFicamDentroDaLinha)
{
    const QStringList nomes{QStringLiteral("ANA MÜLLER"), QStringLiteral("ANA MULLER"),
                            QStringLiteral("JOÃO ÂNGELO ÇÉU ÍTALO")};
    QList<qint64> alunos;
    for (const QString& nome : nomes)
        alunos << CriarAluno(nome);
    // What the name column of each row shows, and where its ink lies.
    const auto verificar = [&](QWidget* janela) {
        auto* lista = Controle<QTreeWidget>(janela, "LstAlunos");
        EXPECT_TRUE(lista->isVisible());
        QList<QImage> celulas;
        QList<QRect> tintas;
        for (int linha = 0; linha < nomes.size(); ++linha) {
            ASSERT_EQ(lista->topLevelItem(linha)->text(1), nomes[linha]) << "stored and listed as typed";
            celulas << Celula(lista, lista->model()->index(linha, 1));
            const QRect tinta = Tinta(celulas.last());
            tintas << tinta;
            EXPECT_GT(tinta.top(), 0) << nomes[linha].toStdString() << ": cut at the row's top";
            EXPECT_LT(tinta.bottom(), celulas.last().height() - 1)
                << nomes[linha].toStdString() << ": cut at the row's bottom";
        }
        EXPECT_LT(tintas[0].top(), tintas[1].top()) << "MÜLLER shows as MULLER: the dots are outside the row";
    };
    Responder<TUIMatriculaAlunos>([&](TUIMatriculaAlunos* janela) {
        janela->show();
        verificar(janela);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Alunos().AbrirMatricula(Candidatos(alunos), 1));
    Responder<TUIPreMatriculaAlunos>([&](TUIPreMatriculaAlunos* janela) {
        janela->show();
        verificar(janela);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Alunos().AbrirPreMatricula(Candidatos(alunos)));
}
