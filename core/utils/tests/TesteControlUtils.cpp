// Key filters, texts, dates, checks and the password digest of ControlUtils.
#include "ClsErroConversao.h"
#include "UntLGControlUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace ControlUtils;

namespace {

// A filter refuses a key by setting it to this null character.
const QChar kNulo(0);

// Applies a filter to a key and gives what is left of it ("" when refused).
QString Filtrar(const std::function<void(QChar&)>& filtro, QChar tecla)
{
    // The filter gets the key by reference and may replace it, as a point by a comma, and not just
    // refuse it.
    filtro(tecla);
    return tecla == kNulo ? QString() : QString(tecla);
}

}

TEST(ControlUtilsTeclas, FiltrosDeNumerosDecimaisEHoras)
{
    using F = std::function<void(QChar&)>;
    // The filters take different arguments, so each row wraps its call in a lambda that fixes the
    // text already in the field and the limit.
    struct Caso {
        const char* nome;
        F filtro;
        QChar tecla;
        const char* resultado;
    };
    const QChar bs(8), enter(13);
    // Control keys must pass even in a full field, or the user could not correct it: with 123 and
    // a limit of 3, the key 4 is refused and backspace is kept. A typed point counts as a comma,
    // so in 1,2 it is refused as the second one. In a concept grade a letter is turned to upper
    // case, ç to Ç, while a numeric grade refuses letters and takes the minus sign. Coordinates
    // are the opposite of the decimals: the point stays and the comma is refused.
    const Caso casos[] = {
        {"numero digito", [](QChar& k) { FiltrarTeclaNumero(k); }, QLatin1Char('7'), "7"},
        {"numero letra", [](QChar& k) { FiltrarTeclaNumero(k); }, QLatin1Char('a'), ""},
        {"numero backspace", [](QChar& k) { FiltrarTeclaNumero(k); }, bs, "\b"},
        {"numero enter", [](QChar& k) { FiltrarTeclaNumero(k); }, enter, "\r"},
        {"tamanho cheio", [](QChar& k) { FiltrarTeclaNumeroTamanho(k, QStringLiteral("123"), 3); }, QLatin1Char('4'), ""},
        {"tamanho cheio bs", [](QChar& k) { FiltrarTeclaNumeroTamanho(k, QStringLiteral("123"), 3); }, bs, "\b"},
        {"decimal ponto vira virgula", [](QChar& k) { FiltrarTeclaDecimal(k, QStringLiteral("12")); }, QLatin1Char('.'), ","},
        {"decimal segunda virgula", [](QChar& k) { FiltrarTeclaDecimal(k, QStringLiteral("1,2")); }, QLatin1Char('.'), ""},
        {"virgula sem decimais vazio", [](QChar& k) { FiltrarVirgulaDecimal(k, QString(), false); }, QLatin1Char(','), ","},
        {"virgula sem decimais em 12", [](QChar& k) { FiltrarVirgulaDecimal(k, QStringLiteral("12"), false); }, QLatin1Char(','), ""},
        {"virgula aceita qualquer", [](QChar& k) { FiltrarVirgulaDecimal(k, QStringLiteral("12"), true); }, QLatin1Char('x'), "x"},
        {"opcional letra", [](QChar& k) { FiltrarTeclaDecimalOpcional(k, QString(), true); }, QLatin1Char('x'), ""},
        {"nota tamanho letra", [](QChar& k) { FiltrarTeclaNotaTamanho(k, QStringLiteral("A"), 3); }, QLatin1Char('b'), "b"},
        {"nota tamanho simbolo", [](QChar& k) { FiltrarTeclaNotaTamanho(k, QStringLiteral("A"), 3); }, QLatin1Char('#'), ""},
        {"nota tamanho cheio", [](QChar& k) { FiltrarTeclaNotaTamanho(k, QStringLiteral("ABC"), 3); }, QLatin1Char('D'), ""},
        {"nota conceito maiuscula", [](QChar& k) { FiltrarTeclaNota(k, QString(), 2, false); }, QChar(0xE7), "Ç"},
        {"nota numerica menos", [](QChar& k) { FiltrarTeclaNota(k, QString(), 4, true); }, QLatin1Char('-'), "-"},
        {"nota numerica letra", [](QChar& k) { FiltrarTeclaNota(k, QString(), 4, true); }, QLatin1Char('A'), ""},
        {"percentual segundo %", [](QChar& k) { FiltrarTeclaPercentual(k, QStringLiteral("5%")); }, QLatin1Char('%'), ""},
        {"percentual virgula", [](QChar& k) { FiltrarTeclaPercentual(k, QStringLiteral("5")); }, QLatin1Char('.'), ","},
        {"unico com dois pontos", [](QChar& k) { FiltrarTeclaDecimalUnico(k, QStringLiteral("1:2")); }, QLatin1Char(','), ""},
        {"decimal percentual %", [](QChar& k) { FiltrarTeclaDecimalPercentual(k, QStringLiteral("1,5")); }, QLatin1Char('%'), ""},
        {"decimal percentual % livre", [](QChar& k) { FiltrarTeclaDecimalPercentual(k, QStringLiteral("15")); }, QLatin1Char('%'), "%"},
        {"hora dois pontos no vazio", [](QChar& k) { FiltrarTeclaHora(k, QString()); }, QLatin1Char(':'), ""},
        {"hora dois pontos", [](QChar& k) { FiltrarTeclaHora(k, QStringLiteral("10")); }, QLatin1Char(':'), ":"},
        {"hora segundo dois pontos", [](QChar& k) { FiltrarTeclaHoraTamanho(k, QStringLiteral("1:0"), 5); }, QLatin1Char(':'), ""},
        {"hora limite cheio", [](QChar& k) { FiltrarTeclaHoraLimite(k, QStringLiteral("10:00"), 5); }, QLatin1Char('1'), ""},
        {"coordenada ponto", [](QChar& k) { FiltrarTeclaCoordenada(k); }, QLatin1Char('.'), "."},
        {"coordenada virgula", [](QChar& k) { FiltrarTeclaCoordenada(k); }, QLatin1Char(','), ""},
        {"conjunto recusa", [](QChar& k) { FiltrarTeclaConjunto(k, QStringLiteral("'\"")); }, QLatin1Char('\''), ""},
        {"conjunto aceita", [](QChar& k) { FiltrarTeclaConjunto(k, QStringLiteral("'\"")); }, QLatin1Char('a'), "a"},
    };
    // The expected text is read as UTF-8 because of the Ç, and the row's name tells which case
    // failed.
    for (const Caso& c : casos)
        EXPECT_EQ(Filtrar(c.filtro, c.tecla), QString::fromUtf8(c.resultado)) << c.nome;
}

TEST(ControlUtilsTextos, TransformacoesDeTexto)
{
    // Just the first point is changed; the second one stays.
    EXPECT_EQ(TrocarPontoPorVirgula(QStringLiteral("1.234.5")), QStringLiteral("1,234.5"));
    EXPECT_TRUE(IsNumeroDecimal(QStringLiteral("1.234,5")));
    EXPECT_FALSE(IsNumeroDecimal(QString()));
    EXPECT_FALSE(IsNumeroDecimal(QStringLiteral("A")));
    EXPECT_TRUE(IsSomenteNumeros(QStringLiteral("0123")));
    EXPECT_FALSE(IsSomenteNumeros(QStringLiteral("1,2")));
    EXPECT_TRUE(IsPercentualValido(QStringLiteral("12")));
    EXPECT_TRUE(IsPercentualValido(QStringLiteral("12,5%")));
    EXPECT_FALSE(IsPercentualValido(QStringLiteral("%")));
    // A comma needs digits on both sides, and the percent sign may stand only at the end.
    EXPECT_FALSE(IsPercentualValido(QStringLiteral("12,%")));
    EXPECT_FALSE(IsPercentualValido(QStringLiteral(",5%")));
    EXPECT_FALSE(IsPercentualValido(QStringLiteral("1%2")));
    EXPECT_EQ(ExtrairNumeroTelefone(QStringLiteral("(27) 3322-4455"), 9), QStringLiteral("33224455"));
    // The 9 is not a count of digits: this number has nine after the area code and comes back with
    // eight.
    EXPECT_EQ(ExtrairNumeroTelefone(QStringLiteral("(27) 99876-5432"), 9), QStringLiteral("99876543"));
    EXPECT_EQ(ExtrairNumeroTelefone(QStringLiteral("3322-4455"), 40), QStringLiteral("33224455"));
    // Spaces in the mask are places for the characters and the hyphen is copied.
    EXPECT_EQ(AplicarMascara(QStringLiteral("29100000"), QStringLiteral("     -   ")), QStringLiteral("29100-000"));
    // A short text fills the first places; the empty ones vanish but the hyphen stays, giving 291-
    // and not 291. A blank text gives nothing at all, not a lone hyphen.
    EXPECT_EQ(AplicarMascara(QStringLiteral("291"), QStringLiteral("     -   ")), QStringLiteral("291-"));
    EXPECT_EQ(AplicarMascara(QStringLiteral("  "), QStringLiteral("     -   ")), QString());
    EXPECT_EQ(RemoverEspacos(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
    // Here one space is kept at each end, while CompactarEspacos() below drops the one at the end.
    EXPECT_EQ(RemoverEspacosDuplicados(QStringLiteral(" a  b   c ")), QStringLiteral(" a b c "));
    EXPECT_EQ(CompactarEspacos(QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(CompactarEspacos(QStringLiteral("A  B ")), QStringLiteral("A B"));
    EXPECT_EQ(CompactarEspacos(QStringLiteral("   ")), QString());
    // The degree sign becomes the ordinal sign º, which is kept and not taken for an accented
    // letter.
    EXPECT_EQ(RemoverAcentosMaiusculas(QStringLiteral("João Conceição nº 5°")), QStringLiteral("JOAO CONCEICAO Nº 5º"));
    // Accents are taken off first and the letters kept, while spaces, the apostrophe and the
    // ordinal sign are dropped.
    EXPECT_EQ(SomenteLetrasNumerosCenso(QStringLiteral("Maria d'Ávila 2ª")), QStringLiteral("MARIADAVILA2"));
    // Two spaces in a row give an empty word between them, so positions in the list follow the
    // separators.
    EXPECT_EQ(DividirPalavras(QStringLiteral("a  b")), (QStringList{"a", "", "b"}));
    // Blanks and breaks at the ends of the text are dropped, but an empty line in the middle stays
    // as an item.
    EXPECT_EQ(QuebrarLinhas(QStringLiteral(" um\r\n\r\ndois\r\n")), (QStringList{"um", "", "dois"}));
    EXPECT_EQ(QuebrasParaBR(QStringLiteral(" a\r\nb ")), QStringLiteral("a<br>b"));
    EXPECT_EQ(TextoOuEspacoHTML(QStringLiteral("  ")), QStringLiteral("&nbsp;"));
    EXPECT_EQ(BoolParaSimNao(false), QStringLiteral("NÃO"));
    EXPECT_EQ(BoolParaTrueFalse(true), QStringLiteral("TRUE"));
    EXPECT_TRUE(SimNaoParaBool(QStringLiteral("Sim")));
    EXPECT_FALSE(SimNaoParaBool(QStringLiteral("não")));
    // The point is a thousands mark and is removed, then the comma is the decimal one: 1.234,5 is
    // 1234.5. Text that is no number gives 0 and no exception, so a caller cannot tell it from a
    // real zero.
    EXPECT_DOUBLE_EQ(StrParaFloatSemMilhar(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(StrParaFloatSemMilhar(QStringLiteral("x")), 0.0);
    EXPECT_DOUBLE_EQ(StrParaFloatSemMilhar(QStringLiteral(" ")), 0.0);
    EXPECT_EQ(RemoverCaracteresInvalidosArquivo(QStringLiteral("Ata 1/2: turma *A*.htm")), QStringLiteral("Ata 12 turma A.htm"));
    EXPECT_EQ(RemoverApostrofos(QStringLiteral("D'Ávila")), QStringLiteral("DÁvila"));
    QString t = QStringLiteral("Aba aba ABA");
    SubstituirTexto(t, QStringLiteral("aba"), SubstituirTodos | IgnorarCaixa, QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("x x x"));
    t = QStringLiteral("Aba aba ABA");
    // Without flags case counts, so Aba and ABA stay and the middle word alone is replaced.
    SubstituirTexto(t, QStringLiteral("aba"), 0, QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("Aba x ABA"));
    // An empty text is not found in an empty one, unlike with QString::contains(), which answers
    // true.
    EXPECT_FALSE(ContemTexto(QString(), QString()));
    EXPECT_TRUE(ContemTexto(QStringLiteral("abc"), QStringLiteral("b")));
}

TEST(ControlUtilsTextos, NomesProprioseTitulos)
{
    EXPECT_EQ(NomeProprio(QStringLiteral("  MARIA DA SILVA SANTOS ")), QStringLiteral("Maria da Silva Santos"));
    // School acronyms go to upper case whatever the input, and the linking word de stays in lower
    // case.
    EXPECT_EQ(NomeProprio(QStringLiteral("emef joão de barro")), QStringLiteral("EMEF João de Barro"));
    // Quotes around an acronym do not hide it, and accented capitals are lowered and raised like
    // the others.
    EXPECT_EQ(NomeProprio(QStringLiteral("ÉRICA DOS SANTOS E \"EMEI\" ÁGUA")), QStringLiteral("Érica dos Santos e \"EMEI\" Água"));
    // An acronym closed by ")" is not a whole word of the name.
    EXPECT_EQ(NomeProprio(QStringLiteral("(EMEI) ÁGUA")), QStringLiteral("(Emei) Água"));
    EXPECT_EQ(NomeProprio(QStringLiteral("emefm centro")), QStringLiteral("EMEFM Centro"));
    // With the second argument true, the later words are left in lower case, Silva included.
    EXPECT_EQ(NomeProprio(QStringLiteral("JOSÉ DA SILVA"), true), QStringLiteral("José da silva"));
    EXPECT_EQ(NomeProprio(QStringLiteral("   ")), QString());
    // The Roman numeral goes to upper case as a whole.
    EXPECT_EQ(CapitalizarTitulo(QStringLiteral("história do brasil ii")), QStringLiteral("História do Brasil II"));
    // A linking word is raised when it opens the text, so De differs from para; the line break is
    // kept and still ends a word.
    EXPECT_EQ(CapitalizarTitulo(QStringLiteral("DE VOLTA PARA\r\nCASA")), QStringLiteral("De Volta para\r\nCasa"));
    // This single letter is also the first word, hence the capital.
    EXPECT_EQ(CapitalizarTitulo(QStringLiteral("a")), QStringLiteral("A"));
}

TEST(ControlUtilsDatas, MesesDuracoesEComparacoes)
{
    EXPECT_EQ(FormatarDiaMes(QStringLiteral("DAY"), QDate(2020, 3, 7)), QStringLiteral("07"));
    EXPECT_EQ(FormatarDiaMes(QStringLiteral("MONTH"), QDate(2020, 3, 7)), QStringLiteral("03"));
    // A part other than the day or the month gives an empty text and no error.
    EXPECT_EQ(FormatarDiaMes(QStringLiteral("YEAR"), QDate(2020, 3, 7)), QString());
    EXPECT_EQ(NomeMes(3), QStringLiteral("MARÇO"));
    EXPECT_EQ(NomeMes(13), QString());
    EXPECT_EQ(NumeroMes(QStringLiteral("DEZEMBRO")), 12);
    // The month's name must be in upper case, as NomeMes() gives it; 0 means not found.
    EXPECT_EQ(NumeroMes(QStringLiteral("Dezembro")), 0);

    // Text still being typed is accepted: nothing yet, the hours alone, or the hours and the
    // colon.
    EXPECT_TRUE(ValidarMinutos(QString()));
    EXPECT_TRUE(ValidarMinutos(QStringLiteral("12")));
    EXPECT_TRUE(ValidarMinutos(QStringLiteral("12:")));
    EXPECT_TRUE(ValidarMinutos(QStringLiteral("12:59")));
    EXPECT_FALSE(ValidarMinutos(QStringLiteral("12:60")));
    EXPECT_FALSE(ValidarMinutos(QStringLiteral("12:123")));
    // Minutes that are not digits throw and do not answer false, so a caller has to expect both.
    EXPECT_THROW(ValidarMinutos(QStringLiteral("12:ab")), EErroConversao);
    // This check wants the finished form: hours before the colon and two digits after it.
    EXPECT_TRUE(ValidarHoraMinuto(QStringLiteral("2:30")));
    EXPECT_FALSE(ValidarHoraMinuto(QStringLiteral(":30")));
    EXPECT_FALSE(ValidarHoraMinuto(QStringLiteral("2:3")));

    // The minutes add to 70, which leaves 10 and carries one hour: 1 + 0 + 1 = 2.
    EXPECT_EQ(SomarHoras(QStringLiteral("1:50"), QStringLiteral("0:20")), QStringLiteral("2:10"));
    // Without a colon on either side the sum has none; one colon in either value is enough for
    // minutes to be written, as in 2:00 below.
    EXPECT_EQ(SomarHoras(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("5"));
    EXPECT_EQ(SomarHoras(QStringLiteral("2"), QStringLiteral(":30")), QStringLiteral("2:30"));
    EXPECT_EQ(SomarHoras(QStringLiteral("1:05"), QString()), QStringLiteral("1:05"));
    EXPECT_EQ(SomarHoras(QStringLiteral("1:"), QStringLiteral("1")), QStringLiteral("2:00"));

    // Texts are compared as dates with the day first.
    EXPECT_TRUE(DataMaior(QStringLiteral("02/01/2020"), QStringLiteral("01/01/2020")));
    EXPECT_FALSE(DataMaior(QStringLiteral("01/01/2020"), QStringLiteral("01/01/2020")));
    EXPECT_TRUE(DataMaiorIgual(QStringLiteral("01/01/2020"), QStringLiteral("01/01/2020")));
    // A blank date mask ranks below a real date.
    EXPECT_TRUE(DataMaior(QStringLiteral("01/01/2020"), QStringLiteral("  /  /    ")));
    // Two texts that are not dates still count as greater or equal, so this answer does not prove
    // that the dates are valid.
    EXPECT_TRUE(DataMaiorIgual(QStringLiteral("xx"), QStringLiteral("  /  /    ")));
}

TEST(ControlUtilsValidacoes, FormulasDasSeries)
{
    // The row with M and B5 is the one on which the two checks differ: it is right for the final
    // average alone. A grade's number is a single digit from 1 up, so B0 and B10 are refused, and
    // so are decimals, whether with comma or point, and a lower-case b.
    struct Caso {
        const char* formula;
        bool media;
        bool mediaFinal;
    } casos[] = {
        {"(B1+B2+B3+B4)/4#", true, true},
        {"(B1*P1+B2*P2)/(P1+P2)#", true, true},
        {"(M+B5)/2#", false, true},
        {"10#", true, true},
        {"B1+#", false, false},
        {"B1+B2", false, false},   // no final symbol
        {"", false, false},
        {"B0+B1#", false, false},
        {"B10#", false, false},
        {"B1,5#", false, false},
        {"2.5*B1#", false, false},
        {"B1#garbage", true, true},  // nothing after "#" is read
        {"(B1)#", true, true},
        {"()#", false, false},
        {"b1#", false, false},
    };
    for (const Caso& c : casos) {
        const QString f = QString::fromLatin1(c.formula);
        EXPECT_EQ(ValidarFormulaMedia(f), c.media) << c.formula;
        EXPECT_EQ(ValidarFormulaMediaFinal(f), c.mediaFinal) << c.formula;
    }
    EXPECT_TRUE(ParentesesBalanceados(QStringLiteral("((a)(b))")));
    // Equal counts are not enough: here a parenthesis is closed before one is opened.
    EXPECT_FALSE(ParentesesBalanceados(QStringLiteral(")(")));
    EXPECT_FALSE(ParentesesBalanceados(QStringLiteral("((a)")));
}

TEST(ControlUtilsValidacoes, Email)
{
    // An empty address is valid, so whoever requires one must test for that apart. The refused
    // rows put a point, a hyphen or an underscore next to the @ or at an end, repeat the @ or the
    // point, or leave out one of the two sides.
    struct Caso {
        const char* email;
        bool valido;
    } casos[] = {
        {"", true},
        {"joao.silva@escola.gov.br", true},
        {"x@comunidade.org.br", true},   // a domain may start with "com"
        {"maria@com.br", true},
        {"josé@escola.com.br", true},    // accented letters are not refused
        {"joaoescola.com", false},
        {"joao@escola", false},          // no point
        {"@escola.com", false},
        {"joao@", false},
        {".joao@escola.com", false},
        {"joao.@escola.com", false},
        {"joao@.escola.com", false},
        {"a.b@.escola.com", false},
        {"jo ao@escola.com", false},
        {"joão@escolaç.com", false},
        {"joao@@escola.com", false},
        {"joao@escola..com", false},
        {"joao@escola.com.", false},
        {"joao-@escola.com", false},
        {"joao@_escola.com", false},
        {"joao@escola.com-", false},
        {"jo(ao)@escola.com", false},
    };
    // The rows hold accented letters, so they are read as UTF-8; Latin-1 would turn é into two
    // other characters.
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarEmail(QString::fromUtf8(c.email)), c.valido) << c.email;
}

TEST(ControlUtilsValidacoes, CoordenadasDasEscolas)
{
    // The pairs next to a limit fix it to the last decimal: latitude 5.271841 passes and 5.271842
    // does not, -33.752080 passes and -33.752090 does not. At least six decimals are needed, seven
    // are fine, and an empty text is valid.
    struct Caso {
        const char* texto;
        bool latitude;
        bool valido;
    } casos[] = {
        {"", true, true},
        {"-20.123456", true, true},
        {"-20.12345", true, false},       // five decimals
        {"-120.123456", true, false},     // point at position 5
        {"3.1234567", true, true},
        {"5.271841", true, true},
        {"5.271842", true, false},
        {"-33.752080", true, true},
        {"-33.752090", true, false},
        {"2-0.123456", true, false},
        {"-20.12.3456", true, false},
        {"-20,123456", true, false},
        {"-40.123456", false, true},
        {"-73.990450", false, true},
        {"-74.000000", false, false},
        {"-20.123456", false, false},
        {"-4a.123456", false, false},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        // The latitude flag picks the function, so -20.123456 appears twice, right as a latitude
        // and too far east as a longitude.
        EXPECT_EQ(c.latitude ? ValidarLatitude(t) : ValidarLongitude(t), c.valido) << c.texto;
    }
}

TEST(ControlUtilsValidacoes, CertidaoNISENomesDoCenso)
{
    const QString certidao = QStringLiteral("104539 01 55 2015 1 00012 021 0000123-19");
    EXPECT_TRUE(ValidarMatriculaCertidao(certidao, true));
    // The last check digit is changed from 9 to 8, with the rest as in the valid number.
    EXPECT_FALSE(ValidarMatriculaCertidao(QStringLiteral("104539 01 55 2015 1 00012 021 0000123-18"), false));
    EXPECT_FALSE(ValidarMatriculaCertidao(QStringLiteral("104539 03 55 2015 1 00012 021 0000123-19"), false));
    EXPECT_FALSE(ValidarMatriculaCertidao(QStringLiteral("104539 01 55 2015 4 00012 021 0000123-19"), false));
    // This one has 29 digits where the full number has 32.
    EXPECT_FALSE(ValidarMatriculaCertidao(QStringLiteral("10453901552015100012021000012"), false));
    EXPECT_EQ(TipoMatriculaCertidao(QStringLiteral("104539 01 55 2015 1 00012 021 0000123-19")), 1);
    // The check digits are still those of type 1, yet 2 is returned: the type is read from its
    // place without validating the number. A text too short to have that place gives 0.
    EXPECT_EQ(TipoMatriculaCertidao(QStringLiteral("104539 01 55 2015 2 00012 021 0000123-19")), 2);
    EXPECT_EQ(TipoMatriculaCertidao(QStringLiteral("curto")), 0);

    EXPECT_TRUE(ValidarNIS(QStringLiteral("12045345620")));
    // The last digit is the modulo 11 check. With weights 3 and 2 the digits 1 and 7 give 3 + 14 =
    // 17, the remainder is 6, and 11 - 6 = 5.
    EXPECT_TRUE(ValidarNIS(QStringLiteral("17000000005")));
    // The first ten digits weigh 154, a multiple of 11, so the check digit is 0 and a 1 is
    // refused.
    EXPECT_FALSE(ValidarNIS(QStringLiteral("12045345621")));
    EXPECT_FALSE(ValidarNIS(QStringLiteral("1204534562")));
    // Ten digits are merely invalid, but eleven characters with a letter among them throw.
    EXPECT_THROW(ValidarNIS(QStringLiteral("1204534562x")), EErroConversao);

    EXPECT_FALSE(ValidarNomeCenso(QStringLiteral("ANA")));
    EXPECT_TRUE(ValidarNomeCenso(QStringLiteral("ANA LUZ")));
    // A space after the name is enough to pass, while spaces before it are not.
    EXPECT_TRUE(ValidarNomeCenso(QStringLiteral("ANA ")));
    EXPECT_FALSE(ValidarNomeCenso(QStringLiteral("  ANA")));
    // Five equal letters in a row are refused; the next row shows that four are accepted.
    EXPECT_FALSE(ValidarNomeCenso(QStringLiteral("AAAAA SILVA")));
    EXPECT_TRUE(ValidarNomeCenso(QStringLiteral("AAAA SILVA")));
    EXPECT_TRUE(CaracteresIguais(QStringLiteral("9999")));
    // A single character has nothing to be equal to, so the answer is false.
    EXPECT_FALSE(CaracteresIguais(QStringLiteral("9")));
    EXPECT_FALSE(CaracteresIguais(QStringLiteral("9998")));
    EXPECT_TRUE(PaisFazFronteira(76));
    EXPECT_TRUE(PaisFazFronteira(862));
    EXPECT_FALSE(PaisFazFronteira(620));
}

TEST(ControlUtilsCores, HexadecimalDePaginas)
{
    // Pages write red, green, blue, while the colour number has blue in the high byte: 4A 54 59
    // becomes 59 54 4A. The way back swaps them again.
    EXPECT_EQ(HexParaCor(QStringLiteral("4A5459")), Cores::TCor(0x59544A));
    EXPECT_EQ(CorParaHex(0x59544A), QStringLiteral("#4A5459"));
    EXPECT_EQ(CorParaHex(HexParaCor(QStringLiteral("6a7575"))), QStringLiteral("#6A7575"));
    // One text has the right length but a letter that is no hexadecimal digit, the other is three
    // digits long; the short form used in pages is not taken.
    EXPECT_THROW(HexParaCor(QStringLiteral("GG0000")), EErroConversao);
    EXPECT_THROW(HexParaCor(QStringLiteral("123")), EErroConversao);
}

TEST(ControlUtilsDigest, MD5Hex)
{
    // The digest is written in upper-case hexadecimal, so comparing it with a lower-case one needs
    // a change of case first.
    struct Caso {
        const char* texto;
        const char* md5;
    } casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        // Accented text is digested in Windows-1252, not UTF-8.
        {"ção", "C2777DA38ABF00713D9A1D08F6340A6A"},
        {"Ação é Ótima", "3D8CF8E861B2567960162CD36FCCC351"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MD5Hex(QString::fromUtf8(c.texto)), QString::fromLatin1(c.md5)) << c.texto;
    // This character has no byte in Windows-1252; an exception is raised, since replacing it would
    // give different passwords the same digest.
    EXPECT_THROW(MD5Hex(QStringLiteral("senha \u4E2D")), Excecao);
}

TEST(ControlUtilsArquivos, EmUsoEApagar)
{
    QTemporaryDir pasta;
    // Each QFile is closed at the end of its turn, so no open handle gets in the way of the checks
    // and the deletion.
    for (const char* nome : {"a.jpg", "b.JPG", "c.png"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder whose name matches the pattern, which must outlive the deletion.
    QDir(pasta.path()).mkdir(QStringLiteral("d.jpg"));
    EXPECT_FALSE(ArquivoEmUso(pasta.filePath(QStringLiteral("a.jpg"))));
    // A missing file is not in use, but a folder, which cannot be opened as a file, is reported as
    // if it were.
    EXPECT_FALSE(ArquivoEmUso(pasta.filePath(QStringLiteral("nada.jpg"))));
    EXPECT_TRUE(ArquivoEmUso(pasta.filePath(QStringLiteral("d.jpg"))));
    // The pattern is matched without case, so b.JPG goes together with a.jpg.
    ApagarArquivos(QStringLiteral("*.jpg"), pasta.path());
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.png")});
    EXPECT_TRUE(QDir(pasta.filePath(QStringLiteral("d.jpg"))).exists());
    // A missing folder is no error: the test fails here only if the call throws.
    ApagarArquivos(QStringLiteral("*.jpg"), pasta.filePath(QStringLiteral("nao-existe")));
}

TEST(Cores, TextoDaPlataforma)
{
    EXPECT_EQ(Cores::CorParaTexto(Cores::clWhite), QStringLiteral("clWhite"));
    // A colour without a name is written as a dollar sign and eight hexadecimal digits, with the
    // leading zeros.
    EXPECT_EQ(Cores::CorParaTexto(0x00FFF3E5), QStringLiteral("$00FFF3E5"));
    EXPECT_EQ(Cores::CorParaTexto(Cores::clWindow), QStringLiteral("clWindow"));
    // Names are read without regard to case.
    EXPECT_EQ(Cores::TextoParaCor(QStringLiteral("CLBLACK")), Cores::clBlack);
    EXPECT_EQ(Cores::TextoParaCor(QStringLiteral("$0059544A")), Cores::TCor(0x0059544A));
    // Plain decimal is read too: 255 is FF in the low byte, which is the red one.
    EXPECT_EQ(Cores::TextoParaCor(QStringLiteral("255")), Cores::clRed);
    // Unlike LerCor() of the INI class, which has a default to fall back on, this conversion
    // throws.
    EXPECT_THROW(Cores::TextoParaCor(QStringLiteral("$XYZ")), EErroConversao);
}
