/*
 * Builds the table that maps a staff member's stored columns to the properties of TServidor. Each
 * entry holds a column name, a function that reads the property into a QVariant and a function
 * that sets the property from one. The small helpers make entries by kind of value, and each
 * decides both what goes out as NULL and what a NULL turns into on the way back. Montar lists the
 * columns once, and Campos hands out that one list. The functions keep no staff member of their
 * own; they work on the one passed to them.
 */
#include "UntCamposServidor.h"

#include "ClsServidor.h"

#include <QDate>

namespace CamposServidor {

namespace {

using S = TServidor;
// A getter must be const and return its value by plain T; one returning a const reference does not
// match this pointer type and will not compile in the helpers.
template <class T>
using Ler = T (TServidor::*)() const;
// The setter must take a const reference, even for int and the enumerations. As T is shared with
// Ler, a getter and setter of different types cannot be paired by mistake.
template <class T>
using Definir = void (TServidor::*)(const T&);

// A text goes as it is; NULL reads as empty.
TCampo Texto(const char* nome, Ler<QString> ler, Definir<QString> definir)
{
    // The lambdas capture the member pointers by value because they live on in the list long after
    // this call has returned.
    return {nome, [ler](const S& s) { return QVariant((s.*ler)()); },
            [definir](S& s, const QVariant& v) { (s.*definir)(v.isNull() ? QString() : v.toString()); }};
}

// A code: 0 or less goes as NULL; NULL reads as 0.
TCampo Codigo(const char* nome, Ler<int> ler, Definir<int> definir)
{
    // Values below zero do not survive a round trip: -3 goes out as NULL and comes back as 0,
    // while 35 comes back as 35.
    return {nome, [ler](const S& s) { return (s.*ler)() > 0 ? QVariant((s.*ler)()) : QVariant(); },
            [definir](S& s, const QVariant& v) { (s.*definir)(v.isNull() ? 0 : v.toInt()); }};
}

// A 64-bit census number kept as its decimal text: 0 or less goes as NULL;
// a stored text that is not a number reads as 0.
TCampo Numero(const char* nome, Ler<qint64> ler, Definir<qint64> definir)
{
    return {nome,
            [ler](const S& s) { return (s.*ler)() > 0 ? QVariant(QString::number((s.*ler)())) : QVariant(); },
            [definir](S& s, const QVariant& v) {
                // The conversion also fails for an empty text, so a NULL needs no test of its own:
                // it becomes "", ok stays false and 0 is set.
                bool ok = false;
                // Outer spaces are dropped before converting: " 123 " gives 123, while "12a" or a
                // number too large for 64 bits gives 0.
                const qint64 numero = v.toString().trimmed().toLongLong(&ok);
                (s.*definir)(ok ? numero : 0);
            }};
}

// No date (0 or less) goes as NULL, never as 30/12/1899.
TCampo Data(const char* nome, Ler<TData> ler, Definir<TData> definir)
{
    return {nome,
            [ler](const S& s) {
                // Definida is asked before the conversion, so an unset date never reaches
                // ParaQDate. On the way back a NULL yields an invalid QDate, and DeQDate settles
                // what that becomes.
                const TData data = (s.*ler)();
                return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
            },
            [definir](S& s, const QVariant& v) { (s.*definir)(TData::DeQDate(v.toDate())); }};
}

// An enumeration kept as its text; `nuloQuandoNenhum`: the value 0 goes as NULL.
template <class E>
TCampo TextoEnumerado(const char* nome, Ler<E> ler, Definir<E> definir, QString (*paraTexto)(E),
                      E (*deTexto)(const QString&), bool nuloQuandoNenhum)
{
    // A NULL is not handled apart when reading: it reaches deTexto as an empty text, so that
    // function picks the value for it.
    return {nome,
            [=](const S& s) {
                // With nuloQuandoNenhum false, the value 0 is still written, as whatever text
                // paraTexto gives for it.
                const E valor = (s.*ler)();
                return nuloQuandoNenhum && int(valor) == 0 ? QVariant() : QVariant(paraTexto(valor));
            },
            [=](S& s, const QVariant& v) { (s.*definir)(deTexto(v.toString())); }};
}

// An enumeration kept as its census code; 0 goes as NULL.
template <class E>
TCampo Censo(const char* nome, Ler<E> ler, Definir<E> definir, int (*paraCodigo)(E), E (*deCodigo)(int))
{
    return {nome,
            [=](const S& s) {
                // The test for NULL looks at the enumeration's own value, not at the census code,
                // so paraCodigo is not called for 0. Reading takes the reverse path: a NULL is
                // passed to deCodigo as code 0.
                const E valor = (s.*ler)();
                return int(valor) == 0 ? QVariant() : QVariant(paraCodigo(valor));
            },
            [=](S& s, const QVariant& v) { (s.*definir)(deCodigo(v.isNull() ? 0 : v.toInt())); }};
}

// The order of the calls is the order of the list. A new column needs its getter and setter from
// the same property, since two properties of one type, such as NOMEPAI and NOMEMAE, could be
// crossed without a compile error.
std::vector<TCampo> Montar()
{
    std::vector<TCampo> c;
    c.push_back(Texto("NOME", &S::Nome, &S::SetNome));
    c.push_back(Data("DATANASCIMENTO", &S::DataNascimento, &S::SetDataNascimento));
    c.push_back(Numero("CODIGOPROFESSORINEP", &S::CodigoProfessorInep, &S::SetCodigoProfessorInep));
    c.push_back(Numero("NIS", &S::NIS, &S::SetNIS));
    c.push_back(TextoEnumerado<EnNacionalidade::Valores>("NACIONALIDADE", &S::Nacionalidade, &S::SetNacionalidade,
                                                         EnNacionalidade::ToStr, EnNacionalidade::StrToNacionalidade,
                                                         false));
    c.push_back(Codigo("CODIGONATURALIDADE", &S::CodigoNaturalidade, &S::SetCodigoNaturalidade));
    c.push_back(Codigo("CODIGOUFNATURALIDADE", &S::CodigoUFNaturalidade, &S::SetCodigoUFNaturalidade));
    c.push_back(Codigo("CODIGOPAISORIGEM", &S::CodigoPaisOrigem, &S::SetCodigoPaisOrigem));
    c.push_back(Texto("NOMEPAI", &S::NomePai, &S::SetNomePai));
    c.push_back(Texto("NOMEMAE", &S::NomeMae, &S::SetNomeMae));
    c.push_back(TextoEnumerado<EnSexo::Valores>("SEXO", &S::Sexo, &S::SetSexo, EnSexo::ToStr, EnSexo::StrToSexo,
                                                false));
    c.push_back(TextoEnumerado<EnCor::Valores>("COR", &S::Cor, &S::SetCor, EnCor::ToStr, EnCor::StrToCor, false));
    c.push_back(Texto("ESTADOCIVIL", &S::EstadoCivil, &S::SetEstadoCivil));
    c.push_back(Texto("ENDERECO", &S::Endereco, &S::SetEndereco));
    c.push_back(Texto("NUMERO", &S::Numero, &S::SetNumero));
    c.push_back(Texto("COMPLEMENTO", &S::Complemento, &S::SetComplemento));
    c.push_back(Texto("BAIRRO", &S::Bairro, &S::SetBairro));
    c.push_back(Codigo("CODIGOMUNICIPIO", &S::CodigoMunicipio, &S::SetCodigoMunicipio));
    c.push_back(Codigo("CODIGOUF", &S::CodigoUF, &S::SetCodigoUF));
    c.push_back(Codigo("CODIGOPAIS", &S::CodigoPais, &S::SetCodigoPais));
    c.push_back(Texto("CEP", &S::CEP, &S::SetCEP));
    // Passes true, unlike NACIONALIDADE, SEXO and COR: here the value 0 leaves the column NULL
    // instead of writing a text.
    c.push_back(TextoEnumerado<EnLocalizacao::Valores>("ZONARESIDENCIA", &S::ZonaResidencia, &S::SetZonaResidencia,
                                                       EnLocalizacao::ToStr, EnLocalizacao::StrToLocalizacao, true));
    c.push_back(Censo<EnLocalizacaoDiferenciada::Valores>(
        "LOCALIZACAODIFERENCIADA", &S::LocalizacaoDiferenciada, &S::SetLocalizacaoDiferenciada,
        EnLocalizacaoDiferenciada::ToCodigo, EnLocalizacaoDiferenciada::CodigoToLocalizacaoDiferenciada));
    c.push_back(Texto("TELEFONE", &S::Telefone, &S::SetTelefone));
    c.push_back(Texto("CELULAR", &S::Celular, &S::SetCelular));
    c.push_back(Texto("EMAIL", &S::Email, &S::SetEmail));
    c.push_back(Censo<EnEscolaridade::Valores>("CODIGOESCOLARIDADE", &S::Escolaridade, &S::SetEscolaridade,
                                               EnEscolaridade::ToCodigo, EnEscolaridade::CodigoToEscolaridade));
    c.push_back(Censo<EnEnsinoMedioCursado::Valores>("ENSINOMEDIOCURSADO", &S::EnsinoMedioCursado,
                                                     &S::SetEnsinoMedioCursado, EnEnsinoMedioCursado::ToCodigo,
                                                     EnEnsinoMedioCursado::CodigoToEnsinoMedioCursado));
    c.push_back(Censo<EnModeloCertidao::Valores>("CERTIDAOCIVIL", &S::CertidaoCivil, &S::SetCertidaoCivil,
                                                 EnModeloCertidao::ToCodigo, EnModeloCertidao::CodigoToModeloCertidao));
    c.push_back(Censo<EnTipoCertidao::Valores>("TIPOCERTIDAO", &S::TipoCertidao, &S::SetTipoCertidao,
                                               EnTipoCertidao::ToCodigo, EnTipoCertidao::CodigoToTipoCertidao));
    c.push_back(Texto("NUMEROCERTIDAO", &S::NumeroCertidao, &S::SetNumeroCertidao));
    c.push_back(Texto("NUMEROLIVRO", &S::NumeroLivro, &S::SetNumeroLivro));
    c.push_back(Texto("NUMEROFOLHA", &S::NumeroFolha, &S::SetNumeroFolha));
    c.push_back(Data("DATAEMISSAOCERTIDAO", &S::DataEmissaoCertidao, &S::SetDataEmissaoCertidao));
    // The helpers only take members of TServidor itself, and this name belongs to the object
    // returned by Cartorio(), so the pair is written by hand. Cartorio() is dereferenced untested
    // in both directions and must not return null.
    c.push_back({"NOMECARTORIO", [](const S& s) { return QVariant(s.Cartorio()->Nome()); },
                 [](S& s, const QVariant& v) { s.Cartorio()->SetNome(v.isNull() ? QString() : v.toString()); }});
    // Follows the same rule as Codigo: 0 or less goes as NULL, and NULL reads as 0.
    c.push_back({"CODIGOUFCARTORIO",
                 [](const S& s) {
                     return s.Cartorio()->CodigoUF() > 0 ? QVariant(s.Cartorio()->CodigoUF()) : QVariant();
                 },
                 [](S& s, const QVariant& v) { s.Cartorio()->SetCodigoUF(v.isNull() ? 0 : v.toInt()); }});
    c.push_back(Texto("MATRICULACERTIDAO", &S::MatriculaCertidao, &S::SetMatriculaCertidao));
    c.push_back(Texto("CPF", &S::CPF, &S::SetCPF));
    c.push_back(Texto("PASSAPORTE", &S::Passaporte, &S::SetPassaporte));
    c.push_back(Texto("NUMERORG", &S::NumeroRG, &S::SetNumeroRG));
    c.push_back(Texto("COMPLEMENTORG", &S::ComplementoRG, &S::SetComplementoRG));
    c.push_back(Data("DATAEMISSAORG", &S::DataEmissaoRG, &S::SetDataEmissaoRG));
    c.push_back(Codigo("CODIGOUFRG", &S::CodigoUFRG, &S::SetCodigoUFRG));
    c.push_back(Codigo("CODIGOEMISSORIDENTIDADE", &S::CodigoEmissorIdentidade, &S::SetCodigoEmissorIdentidade));
    c.push_back(Texto("NUMEROCT", &S::NumeroCT, &S::SetNumeroCT));
    c.push_back(Texto("SERIECT", &S::SerieCT, &S::SetSerieCT));
    c.push_back(Data("DATAEMISSAOCT", &S::DataEmissaoCT, &S::SetDataEmissaoCT));
    c.push_back(Codigo("CODIGOUFCT", &S::CodigoUFCT, &S::SetCodigoUFCT));
    c.push_back(Texto("NUMEROTITULO", &S::NumeroTitulo, &S::SetNumeroTitulo));
    c.push_back(Texto("ZONA", &S::Zona, &S::SetZona));
    c.push_back(Texto("SECAO", &S::Secao, &S::SetSecao));
    c.push_back(Texto("LOGIN", &S::Login, &S::SetLogin));
    c.push_back(Texto("SENHA", &S::Senha, &S::SetSenha));
    // Written as a word, so the text must keep matching the one compared when reading.
    c.push_back({"POSSUIDEFICIENCIA",
                 [](const S& s) { return QVariant(s.PossuiDeficiencia() ? QStringLiteral("SIM") : QStringLiteral("NÃO")); },
                 [](S& s, const QVariant& v) {
                     // Only SIM counts as true, whatever its case or outer spaces: " sim " gives
                     // true, while NULL, "S" and "NÃO" give false.
                     s.SetPossuiDeficiencia(v.toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) ==
                                            0);
                 }});
    // Built in a local variable because push_back stores a copy: Salvo has to be changed before
    // the push to reach the list. The entry still has both its reader and its writer.
    TCampo linha = Texto("NUMEROLINHAARQUIVOCENSO", &S::NumeroLinhaArquivoCenso, &S::SetNumeroLinhaArquivoCenso);
    linha.Salvo = false;
    c.push_back(linha);
    c.push_back(Texto("OBSERVACAO", &S::Observacao, &S::SetObservacao));
    return c;
}

}  // namespace

// Callers share one read-only list, and the reference stays valid until the program's static
// objects are destroyed.
const std::vector<TCampo>& Campos()
{
    // Built on the first call only; the language guarantees a single initialisation even when
    // several threads make that call together.
    static const std::vector<TCampo> campos = Montar();
    return campos;
}

}  // namespace CamposServidor
