// The control utilities that work on controls, and the program's colours as
// Qt paints them.
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsErroConversao.h"
#include "ClsMascara.h"
#include "JanelasTeste.h"
#include "UntLGControlUtilsControles.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace ControlUtils;

TEST(ControlUtilsControles, ListasGradesECampos)
{
    QListWidget lista;
    for (const char* t : {"um", "dois", "três"}) {
        // Building the item with the list as parent appends it and makes the list its owner.
        auto* item = new QListWidgetItem(QString::fromUtf8(t), &lista);
        item->setCheckState(Qt::Unchecked);
    }
    lista.item(1)->setCheckState(Qt::Checked);
    // Mode 2 inverts each mark: the unchecked first item becomes checked and the checked second
    // one unchecked.
    MarcarItensLista(&lista, 2);
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Unchecked);
    MarcarItensLista(&lista, 1);
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Unchecked);

    lista.setCurrentRow(0);
    // The two rows trade places: um, dois, três becomes três, dois, um. Taking the item out and
    // inserting it at the end would leave "dois" on top. The current row follows the moved item to
    // 2.
    MoverItemLista(&lista, 2);
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("três"));
    EXPECT_EQ(lista.item(2)->text(), QStringLiteral("um"));
    EXPECT_EQ(lista.currentRow(), 2);
    MoverItemLista(&lista, 1);  // beyond the end: nothing
    EXPECT_EQ(lista.item(2)->text(), QStringLiteral("um"));

    QStandardItemModel modelo(2, 3);
    QTableView grade;
    // A grid without a model has no columns, which gives -1.
    EXPECT_EQ(PrimeiraColunaVisivel(&grade), -1);
    grade.setModel(&modelo);
    grade.setColumnHidden(0, true);
    EXPECT_EQ(PrimeiraColunaVisivel(&grade), 1);
    grade.setColumnHidden(1, true);
    grade.setColumnHidden(2, true);
    // With every column hidden the answer is 0, not -1, so a result of 0 does not prove that
    // column 0 is in sight.
    EXPECT_EQ(PrimeiraColunaVisivel(&grade), 0);

    QLineEdit edit;
    edit.setText(QStringLiteral("d'ávila"));
    // The caret stands after the "á". Dropping the apostrophe before it shortens the text on its
    // left by one, so it must end at 2 to stay after the same letter.
    edit.setCursorPosition(3);
    MaiusculasSemApostrofo(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("DÁVILA"));
    EXPECT_EQ(edit.cursorPosition(), 2);
}

// A name typed in a combo follows the line edit's rule, whichever of the
// combo's signals calls it: a letter put back in the middle keeps the rest of
// the name, and a stored name the combo completes stays offered after the
// caret until the next letter types over it.
TEST(ControlUtilsControles, MaiusculasNoComboGuardamONomeInteiro)
{
    // The two signals differ in when they fire: textEdited only for the user's typing,
    // editTextChanged for text set by code too, including what the function itself writes back.
    // The function must settle in both cases.
    for (const bool aoDigitar : {true, false}) {
        SCOPED_TRACE(aoDigitar ? "textEdited" : "editTextChanged");
        QComboBox combo;
        combo.setEditable(true);
        combo.addItem(QStringLiteral("MARIA JOSEFA"));
        // The first item added to an empty combo becomes the current one; this clears it, so that
        // typing starts from an empty field.
        combo.setCurrentIndex(-1);
        QLineEdit* linha = combo.lineEdit();
        if (aoDigitar)
            QObject::connect(linha, &QLineEdit::textEdited, &combo, [&combo] { MaiusculasSemApostrofo(&combo); });
        else
            QObject::connect(&combo, &QComboBox::editTextChanged, &combo,
                             [&combo] { MaiusculasSemApostrofo(&combo); });
        combo.show();
        combo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
        combo.setFocus();

        // The combo completes the nine letters typed to the stored name and selects the added
        // "EFA". Rewriting the text must keep that selection, or the next letter would not replace
        // it.
        QTest::keyClicks(&combo, QStringLiteral("MARIA JOS"));
        EXPECT_EQ(linha->text(), QStringLiteral("MARIA JOSEFA"));
        EXPECT_EQ(linha->selectedText(), QStringLiteral("EFA"));
        // The letter replaces the selected "EFA" and is raised to É with its accent kept.
        Teclar(&combo, QStringLiteral("é"));
        EXPECT_EQ(linha->text(), QStringLiteral("MARIA JOSÉ"));

        linha->setText(QStringLiteral("ANA DVILA DA SILVA"));
        // Position 5 is right after the D. The apostrophe typed there is dropped and the Á goes
        // in, so the caret ends at 6, one step on, and not at the end of the name.
        linha->setCursorPosition(5);
        Teclar(&combo, QStringLiteral("'á"));
        EXPECT_EQ(linha->text(), QStringLiteral("ANA DÁVILA DA SILVA"));
        EXPECT_EQ(linha->cursorPosition(), 6);
    }
}

TEST(ControlUtilsControles, MensagemEFoco)
{
    QWidget form;
    auto* campo = new QLineEdit(&form);
    auto* outro = new QLineEdit(&form);
    form.show();
    // The focus starts on the other field, so that finding it on the first one proves the message
    // moved it.
    outro->setFocus();
    Dialogos::LimparExibidos();
    ExibirMensagemFocar(QStringLiteral("O e-mail informado é inválido."), campo, 2);
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos().first().Texto, QStringLiteral("O e-mail informado é inválido."));
    // The platform may not give the form the active window, and then no widget has the
    // application's focus; the form still remembers which child would receive it, so that is
    // accepted too.
    EXPECT_TRUE(campo->hasFocus() || QApplication::focusWidget() == campo || campo == form.focusWidget());
    ExibirMensagemFocar(QStringLiteral("   "), outro, 1);
    EXPECT_EQ(Dialogos::Exibidos().size(), 1);  // a blank text shows nothing
    Dialogos::LimparExibidos();
}

TEST(ControlUtilsControles, PinturaDeLegendasECelulas)
{
    QImage imagem(100, 30, QImage::Format_RGB32);
    // Black marks what the painting leaves untouched, which is how the margins are told from the
    // box.
    imagem.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read and before another painter
        // opens on the same image.
        QPainter p(&imagem);
        DesenharLegenda(&p, QString(), Cores::clRed, QRect(0, 0, 100, 30));
    }
    // The box leaves 3 pixels at each side and 2 above and below: in 100 by 30 it covers x from 3
    // to 96 and y from 2 to 27. The black pixels checked next lie just outside those limits.
    EXPECT_EQ(QColor(imagem.pixel(3, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(imagem.pixel(96, 27)), QColor(Qt::red));
    EXPECT_EQ(QColor(imagem.pixel(2, 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(imagem.pixel(97, 27)), QColor(Qt::black));
    EXPECT_EQ(QColor(imagem.pixel(50, 1)), QColor(Qt::black));
    {
        QPainter p(&imagem);
        PintarCelula(&p, QColor(Qt::blue), QRect(0, 0, 10, 10));
    }
    // A cell is filled to its edges, without the legend's margins: 10 pixels from 0 end at 9, and
    // pixel 10 keeps the red of the legend.
    EXPECT_EQ(QColor(imagem.pixel(9, 9)), QColor(Qt::blue));
    EXPECT_EQ(QColor(imagem.pixel(10, 10)), QColor(Qt::red));

    QWidget form;
    form.resize(300, 100);
    // Declared after the form so that it is destroyed first and leaves its parent; in the other
    // order the form would try to delete an object on the stack.
    QWidget grupo(&form);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(&grupo))->setFixedWidth(80);
    AjustarAlturaGrupoBotoes(&form, &grupo);
    // Three buttons of 80 take 240, which fits in a form of 300: one row of 24. At 200 only two
    // fit side by side, so a second row makes it 48.
    EXPECT_EQ(grupo.height(), 24);
    form.resize(200, 100);
    AjustarAlturaGrupoBotoes(&form, &grupo);
    EXPECT_EQ(grupo.height(), 48);
}

TEST(MorUtilsControles, CorEEnterComoTab)
{
    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    a->setFocus();
    // Character 13 is Enter. The key is passed by reference and comes back as 0 once it has been
    // used to move the focus; other keys come back as they were and move nothing.
    QChar tecla(13);
    EnterComoTab(&form, tecla);
    EXPECT_EQ(tecla, QChar(0));
    EXPECT_EQ(form.focusWidget(), b);
    QChar outra(QLatin1Char('x'));
    EnterComoTab(&form, outra);
    EXPECT_EQ(outra, QLatin1Char('x'));

    DefinirCor(a, QStringLiteral("clYellow"));
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(Qt::yellow));
    // The hexadecimal form has blue in the high byte and red in the low one, so FF0000 is blue
    // here, not red as in a web colour.
    DefinirCor(a, QStringLiteral("$00FF0000"));
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(Qt::blue));
    DefinirCor(a, QString());
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(Qt::white));
    // A name that is not a known colour raises the conversion error instead of falling back to
    // some colour.
    EXPECT_THROW(DefinirCor(a, QStringLiteral("clAzulado")), EErroConversao);
}

TEST(Cores, ParaQColorEDeVolta)
{
    // The bytes run blue, green, red from the high end: 0x59 is the blue, 0x54 the green and 0x4A
    // the red, the reverse of QColor's arguments.
    EXPECT_EQ(Cores::ParaQColor(0x0059544A), QColor(0x4A, 0x54, 0x59));
    EXPECT_EQ(Cores::DeQColor(QColor(0x4A, 0x54, 0x59)), Cores::TCor(0x0059544A));
    EXPECT_EQ(Cores::ParaQColor(Cores::clNone), QColor(Qt::transparent));
}

TEST(ControlUtilsControles, CampoMascaradoGuardaAFormaMostrada)
{
    QLineEdit cep;
    ControlUtils::DefinirMascara(&cep, Mascaras::Cep());
    // An empty masked field still reads as its mask, with blanks for the digits, and that form is
    // also accepted back below as an empty value.
    EXPECT_EQ(ControlUtils::TextoMascarado(&cep, Mascaras::Cep()), QStringLiteral("     -   "));
    ControlUtils::MostrarMascarado(&cep, Mascaras::Cep(), QStringLiteral("32017-900"));
    EXPECT_EQ(ControlUtils::TextoMascarado(&cep, Mascaras::Cep()), QStringLiteral("32017-900"));
    ControlUtils::MostrarMascarado(&cep, Mascaras::Cep(), QStringLiteral("     -   "));
    EXPECT_EQ(ControlUtils::TextoMascarado(&cep, Mascaras::Cep()), QStringLiteral("     -   "));

    QLineEdit data;
    ControlUtils::DefinirMascara(&data, Mascaras::Data());
    ControlUtils::MostrarMascarado(&data, Mascaras::Data(), QStringLiteral("  /  /  "));
    // A blank date with room for a two-digit year is shown in the mask's own form, with four
    // places for the year.
    EXPECT_EQ(ControlUtils::TextoMascarado(&data, Mascaras::Data()), QStringLiteral("  /  /    "));
    // The digits fill the mask from the caret on, so it must start at 0; the bars are skipped and
    // need not be typed.
    data.setCursorPosition(0);
    QTest::keyClicks(&data, QStringLiteral("14122026"));
    EXPECT_EQ(ControlUtils::TextoMascarado(&data, Mascaras::Data()), QStringLiteral("14/12/2026"));

    QLineEdit telefone;
    ControlUtils::DefinirMascara(&telefone, Mascaras::Telefone());
    ControlUtils::MostrarMascarado(&telefone, Mascaras::Telefone(), QStringLiteral("(31)33525000      "));
    // The blanks after a shorter number are part of the masked form and are kept, so the text read
    // back equals the one shown.
    EXPECT_EQ(ControlUtils::TextoMascarado(&telefone, Mascaras::Telefone()), QStringLiteral("(31)33525000      "));
}

// The caption of every legend stands out from its box: on the light boxes
// ("não matriculados" silver, "desistentes" peach) it is not the window's
// white. The strongest contrast between a caption pixel and the box is
// measured on the painted image, as the eye meets it.
TEST(ControlUtilsControles, LegendaLegivelEmQualquerCor)
{
    // Relative luminance, from 0 for black to 1 for white: each channel is made linear first, then
    // weighted, green the most.
    const auto luminancia = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    // The colours are written blue, green, red: peach 0x91B5FF has red FF, green B5 and blue 91.
    const struct {
        const char* Caso;
        Cores::TCor Cor;
    } casos[] = {
        {"silver", 0xC0C0C0},     {"peach", 0x91B5FF},   {"light blue", 0xFFBA75}, {"white", Cores::clWhite},
        {"dark grey", 0x59544A},  {"red", Cores::clRed}, {"navy", 0x800000},       {"black", Cores::clBlack},
    };
    for (const auto& caso : casos) {
        QImage imagem(140, 24, QImage::Format_RGB32);
        imagem.fill(Qt::black);
        {
            QPainter p(&imagem);
            DesenharLegenda(&p, QStringLiteral("Alunos não matriculados"), caso.Cor, imagem.rect());
        }
        const QColor fundo = Cores::ParaQColor(caso.Cor);
        const double lf = luminancia(fundo);
        // A ratio of 1 is a colour against itself, so a box painted without a caption stays at 1
        // and fails.
        double maior = 1.0;
        // Only the inside of the box is measured: x from 3 to 136 and y from 2 to 21 of 140 by 24.
        // The black margin outside it would count as strong contrast on a light box and hide an
        // unreadable caption.
        for (int y = 2; y < 22; ++y)
            for (int x = 3; x < 137; ++x) {
                const double l = luminancia(QColor(imagem.pixel(x, y)));
                maior = std::max(maior, (std::max(lf, l) + 0.05) / (std::min(lf, l) + 0.05));
            }
        // The strongest pixel is what counts because smoothed letter edges blend into the box and
        // would lower an average.
        EXPECT_GE(maior, 3.0) << caso.Caso;
        // Where the window's colour reads well, the caption keeps it.
        const double lj = luminancia(Cores::ParaQColor(Cores::clWindow));
        // White on red gives 1.05 / 0.2626, about 4, so the window's colour stays; on silver it
        // gives about 1.8, so this check is skipped and only the painted contrast counts.
        if ((std::max(lf, lj) + 0.05) / (std::min(lf, lj) + 0.05) >= 3.0)
            EXPECT_EQ(CorTextoLegenda(caso.Cor), Cores::ParaQColor(Cores::clWindow)) << caso.Caso;
    }
}

// A field on a long page that scrolls comes into sight with the focus the
// message gives it.
TEST(ControlUtilsControles, MensagemTrazOCampoParaAVista)
{
    QWidget form;
    auto* rolagem = new QScrollArea(&form);
    rolagem->setGeometry(0, 0, 300, 200);
    // Created without a parent because the scroll area takes ownership of it in setWidget.
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    QLineEdit* ultimo = nullptr;
    // The pointer is reassigned in each turn and ends on the fortieth field, the one farthest
    // down.
    for (int i = 0; i < 40; ++i)
        layout->addWidget(ultimo = new QLineEdit(conteudo));
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    form.resize(300, 200);
    form.show();
    // Lets the layout place the fields first; until then their positions say nothing about what is
    // in sight.
    QApplication::processEvents();
    // The field is measured in the viewport's coordinates and must fit there whole; one cut by the
    // edge does not count as in sight.
    const auto emVista = [&] {
        const QRect area(ultimo->mapTo(rolagem->viewport(), QPoint(0, 0)), ultimo->size());
        return rolagem->viewport()->rect().contains(area);
    };
    ASSERT_FALSE(emVista()) << "the last field starts out of sight";
    ExibirMensagemFocar(QStringLiteral("O preenchimento do campo 'Último' é obrigatório."), ultimo, 3);
    EXPECT_TRUE(emVista());
    EXPECT_EQ(form.focusWidget(), ultimo);
    Dialogos::LimparExibidos();
}
