/*
 * Describes the columns of a student's record as a list of entries, each holding a column name, a
 * function that turns the student's property into the QVariant to store, and one that sets the
 * property from a QVariant read. Small builders make the entries, one for each way a value is
 * stored, and decide there how zero, empty and NULL are translated. The entries hold pointers to
 * member functions and receive the student only when called, so one list serves any number of
 * students. Montar fills the list, Campos builds it on first use and hands out the same one
 * afterwards.
 */
#include "UntCamposAluno.h"

#include "ClsAluno.h"

namespace CamposAluno {

// Zero and negative numbers stand for "no number" and become a NULL variant, so the column doesn't
// receive the text "0". For example, 123 gives "123" and 0 gives NULL.
QVariant NumeroComoTexto(qint64 valor)
{
    return valor > 0 ? QVariant(QString::number(valor)) : QVariant();
}

// The way back from NumeroComoTexto. NULL, empty text, text with anything but a number in it and
// values too large for 64 bits all give 0, so " 123 " gives 123 and "12a" gives 0. Leading zeros
// don't survive: "00123" is read as 123 and would be written back as "123".
qint64 TextoComoNumero(const QVariant& valor)
{
    bool ok = false;
    const qint64 numero = valor.toString().trimmed().toLongLong(&ok);
    return ok ? numero : 0;
}

namespace {

// The getter of a TAluno property. Don't confuse it with the Ler of a TCampo, which works the
// other way: it takes a column's value and calls the setter.
template <class T>
using Ler = T (TAluno::*)() const;
// The setter that goes with the getter. It must take its argument by const reference and return
// nothing, or its address won't match this type in the builders' parameters.
template <class T>
using Definir = void (TAluno::*)(const T&);

// Anything that isn't "SIM" after trimming counts as false, NULL and empty text included.
bool EhSim(const QVariant& v)
{
    return v.toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
}

// A text goes as it is; NULL reads as empty.
TCampo Texto(const char* nome, Ler<QString> ler, Definir<QString> definir)
{
    // The text isn't trimmed in either direction, unlike the builders below that have to recognise
    // a word or a number in it. The lambdas copy the member pointers, because they go on living in
    // the list long after this call has returned.
    return {nome, [ler](const TAluno& a) { return QVariant((a.*ler)()); },
            [definir](TAluno& a, const QVariant& v) { (a.*definir)(v.isNull() ? QString() : v.toString()); }};
}

// A code: 0 or less goes as NULL; NULL reads as 0.
template <class T>
TCampo Codigo(const char* nome, Ler<T> ler, Definir<T> definir)
{
    // T is the property's own integer type, so a 64-bit code isn't narrowed on its way through the
    // variant.
    return {nome,
            [ler](const TAluno& a) {
                const T valor = (a.*ler)();
                // The same test covers 0 and negative values: a code of 35 is stored as 35, while
                // 0 or -1 leaves the column NULL instead of pointing at a code that means nothing.
                return valor > 0 ? QVariant::fromValue(valor) : QVariant();
            },
            [definir](TAluno& a, const QVariant& v) { (a.*definir)(v.isNull() ? T(0) : v.value<T>()); }};
}

TCampo Inteiro(const char* nome, Ler<int> ler, Definir<int> definir)
{
    // Unlike Codigo, 0 is a real value here and is written as 0. NULL also reads as 0, so a NULL
    // column becomes 0 once the student is written back.
    return {nome, [ler](const TAluno& a) { return QVariant((a.*ler)()); },
            [definir](TAluno& a, const QVariant& v) { (a.*definir)(v.toInt()); }};
}

TCampo Data(const char* nome, Ler<TData> ler, Definir<TData> definir)
{
    // An undefined date is stored as NULL, and NULL comes back as a default TData. The test with
    // Definida() comes before ParaQDate(), so an undefined date is never converted.
    return {nome,
            [ler](const TAluno& a) {
                const TData data = (a.*ler)();
                return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
            },
            [definir](TAluno& a, const QVariant& v) {
                (a.*definir)(v.isNull() ? TData() : TData::DeQDate(v.toDate()));
            }};
}

TCampo NumeroTexto(const char* nome, Ler<qint64> ler, Definir<qint64> definir)
{
    // For numbers that the student holds as 64-bit integers but the column holds as text. Both
    // conversions are the functions at the top, so their rules on zero, bad text and leading zeros
    // apply.
    return {nome, [ler](const TAluno& a) { return NumeroComoTexto((a.*ler)()); },
            [definir](TAluno& a, const QVariant& v) { (a.*definir)(TextoComoNumero(v)); }};
}

// "SIM" / "NÃO"; read back true for "SIM" in any letter case.
TCampo SimNao(const char* nome, Ler<bool> ler, Definir<bool> definir)
{
    // A bool has no third state: a column that is NULL or empty reads as false and is written back
    // as "NÃO". Use Booleano where an unanswered question must stay unanswered.
    return {nome, [ler](const TAluno& a) { return QVariant(EnTipoBooleano::BoolToStr((a.*ler)())); },
            [definir](TAluno& a, const QVariant& v) { (a.*definir)(EhSim(v)); }};
}

// "NÃO", "SIM" or the empty text of an unanswered question.
TCampo Booleano(const char* nome, Ler<EnTipoBooleano::Valores> ler, Definir<EnTipoBooleano::Valores> definir)
{
    // NULL turns into empty text before the conversion, so it reads the same as an unanswered
    // question.
    return {nome, [ler](const TAluno& a) { return QVariant(EnTipoBooleano::ToStr((a.*ler)())); },
            [definir](TAluno& a, const QVariant& v) {
                (a.*definir)(EnTipoBooleano::StrToTipoBooleano(v.toString().trimmed()));
            }};
}

// An enumeration kept as its text; with `nuloSeZero`, value 0 goes as NULL.
template <class E>
TCampo EnumTexto(const char* nome, Ler<E> ler, Definir<E> definir, QString (*paraTexto)(E),
                 E (*deTexto)(const QString&), bool nuloSeZero)
{
    // The conversion functions are passed in, which lets one builder serve every enumeration that
    // has a pair of them. On reading, NULL reaches deTexto as empty text, so that function decides
    // which value stands for it.
    return {nome,
            [=](const TAluno& a) {
                const E valor = (a.*ler)();
                // The test is on the enumeration's numeric value, not on its text. With nuloSeZero
                // false, value 0 is written as whatever text paraTexto gives it.
                return nuloSeZero && int(valor) == 0 ? QVariant() : QVariant(paraTexto(valor));
            },
            [=](TAluno& a, const QVariant& v) { (a.*definir)(deTexto(v.toString().trimmed())); }};
}

// An enumeration kept as its census code; value 0 goes as NULL.
template <class E>
TCampo EnumCodigo(const char* nome, Ler<E> ler, Definir<E> definir, int (*paraCodigo)(E), E (*deCodigo)(int))
{
    // NULL reads as value 0 without calling deCodigo, which mirrors the writing side. A stored 0
    // isn't NULL, so it does go through deCodigo.
    return {nome,
            [=](const TAluno& a) {
                const E valor = (a.*ler)();
                return int(valor) == 0 ? QVariant() : QVariant(paraCodigo(valor));
            },
            [=](TAluno& a, const QVariant& v) { (a.*definir)(v.isNull() ? E(0) : deCodigo(v.toInt())); }};
}

// Read only: filled by the database.
TCampo SomenteLeitura(TCampo campo)
{
    // The entry keeps its Ler, so the column is still loaded into the student. Code that writes
    // has to test Gravar before calling it, since an empty function can't be called.
    campo.Gravar = nullptr;
    return campo;
}

// Builds the whole list, one entry a column. Choosing the builder settles how a column treats zero
// and NULL, so changing it for an existing column changes what is stored for students that are
// merely loaded and saved.
std::vector<TCampo> Montar()
{
    using A = TAluno;
    std::vector<TCampo> c;
    // The one code here kept in 64 bits; the other Codigo columns are int.
    c.push_back(Codigo<qint64>("CODIGOTURMA", &A::CodigoTurma, &A::SetCodigoTurma));
    c.push_back(Texto("NOME", &A::Nome, &A::SetNome));
    c.push_back(Texto("NOMEAFETIVO", &A::NomeAfetivo, &A::SetNomeAfetivo));
    c.push_back(Data("DATANASCIMENTO", &A::DataNascimento, &A::SetDataNascimento));
    c.push_back(NumeroTexto("CODIGOALUNOINEP", &A::CodigoAlunoInep, &A::SetCodigoAlunoInep));
    c.push_back(NumeroTexto("NIS", &A::NIS, &A::SetNIS));
    c.push_back(Texto("MATRICULA", &A::Matricula, &A::SetMatricula));
    c.push_back(Texto("ARQUIVO", &A::Arquivo, &A::SetArquivo));
    c.push_back(Codigo<int>("CODIGOUFNATURALIDADE", &A::CodigoUFNaturalidade, &A::SetCodigoUFNaturalidade));
    c.push_back(Codigo<int>("CODIGONATURALIDADE", &A::CodigoNaturalidade, &A::SetCodigoNaturalidade));
    c.push_back(Codigo<int>("CODIGOPAISORIGEM", &A::CodigoPaisOrigem, &A::SetCodigoPaisOrigem));
    // The final true sends value 0 as NULL, so a nationality left at 0 leaves the column without a
    // value.
    c.push_back(EnumTexto<EnNacionalidade::Valores>("NACIONALIDADE", &A::Nacionalidade, &A::SetNacionalidade,
                                                    EnNacionalidade::ToStr, EnNacionalidade::StrToNacionalidade,
                                                    true));
    // With false, value 0 is written as its own text and not as NULL.
    c.push_back(EnumTexto<EnSexo::Valores>("SEXO", &A::Sexo, &A::SetSexo, EnSexo::ToStr, EnSexo::StrToSexo, false));
    c.push_back(EnumTexto<EnCor::Valores>("COR", &A::Cor, &A::SetCor, EnCor::ToStr, EnCor::StrToCor, false));
    c.push_back(Texto("RELIGIAO", &A::Religiao, &A::SetReligiao));
    c.push_back(Texto("PROFISSAO", &A::Profissao, &A::SetProfissao));
    c.push_back(Booleano("BOLSAFAMILIA", &A::BolsaFamilia, &A::SetBolsaFamilia));
    c.push_back(Texto("NOMEPAI", &A::NomePai, &A::SetNomePai));
    c.push_back(Texto("NOMEMAE", &A::NomeMae, &A::SetNomeMae));
    c.push_back(Texto("PROFISSAOPAI", &A::ProfissaoPai, &A::SetProfissaoPai));
    c.push_back(Texto("PROFISSAOMAE", &A::ProfissaoMae, &A::SetProfissaoMae));
    c.push_back(Texto("TELEFONEPAI", &A::TelefonePai, &A::SetTelefonePai));
    c.push_back(Texto("TELEFONEMAE", &A::TelefoneMae, &A::SetTelefoneMae));
    c.push_back(Texto("EMAILPAI", &A::EmailPai, &A::SetEmailPai));
    c.push_back(Texto("EMAILMAE", &A::EmailMae, &A::SetEmailMae));
    c.push_back(Texto("ENDERECO", &A::Endereco, &A::SetEndereco));
    c.push_back(Texto("NUMERO", &A::Numero, &A::SetNumero));
    c.push_back(Texto("COMPLEMENTO", &A::Complemento, &A::SetComplemento));
    c.push_back(Texto("BAIRRO", &A::Bairro, &A::SetBairro));
    c.push_back(Codigo<int>("CODIGOUF", &A::CodigoUF, &A::SetCodigoUF));
    c.push_back(Codigo<int>("CODIGOMUNICIPIO", &A::CodigoMunicipio, &A::SetCodigoMunicipio));
    c.push_back(Codigo<int>("CODIGOPAIS", &A::CodigoPais, &A::SetCodigoPais));
    c.push_back(Texto("CEP", &A::CEP, &A::SetCEP));
    c.push_back(Texto("TELEFONE", &A::Telefone, &A::SetTelefone));
    c.push_back(Texto("CELULAR", &A::Celular, &A::SetCelular));
    c.push_back(Texto("EMAIL", &A::Email, &A::SetEmail));
    c.push_back(Texto("CODIGOINSTALACAOELETRICA", &A::CodigoInstalacaoEletrica, &A::SetCodigoInstalacaoEletrica));
    c.push_back(SimNao("COMPROVANTEENTREGUE", &A::ComprovanteEntregue, &A::SetComprovanteEntregue));
    c.push_back(SimNao("ORIGEMQUILOMBOLA", &A::OrigemQuilombola, &A::SetOrigemQuilombola));
    c.push_back(Texto("NOMERESPONSAVEL", &A::NomeResponsavel, &A::SetNomeResponsavel));
    c.push_back(Texto("TELEFONERESPONSAVEL", &A::TelefoneResponsavel, &A::SetTelefoneResponsavel));
    c.push_back(Texto("EMAILRESPONSAVEL", &A::EmailResponsavel, &A::SetEmailResponsavel));
    // One column feeds two properties: the text as stored, and the enumeration found from the
    // trimmed text. Only Ler is replaced; Gravar still sends the text property, so a change made
    // to the enumeration alone isn't written by this entry.
    TCampo parentesco = Texto("PARENTESCORESPONSAVEL", &A::ParentescoResponsavel, &A::SetParentescoResponsavel);
    parentesco.Ler = [](TAluno& a, const QVariant& v) {
        a.SetParentescoResponsavel(v.toString());
        a.SetParentesco(EnParentesco::StrToParentesco(v.toString().trimmed()));
    };
    c.push_back(parentesco);
    c.push_back(NumeroTexto("NISRESPONSAVEL", &A::NISResponsavel, &A::SetNISResponsavel));
    c.push_back(SimNao("PAISDIVORCIADOS", &A::PaisDivorciados, &A::SetPaisDivorciados));
    c.push_back(SimNao("DOCSCOMPROBATORIOSGUARDA", &A::DocsComprobatoriosGuarda, &A::SetDocsComprobatoriosGuarda));
    c.push_back(Texto("GUARDAALUNO", &A::GuardaAluno, &A::SetGuardaAluno));
    c.push_back(EnumCodigo<EnModeloCertidao::Valores>("CERTIDAOCIVIL", &A::CertidaoCivil, &A::SetCertidaoCivil,
                                                      EnModeloCertidao::ToCodigo,
                                                      EnModeloCertidao::CodigoToModeloCertidao));
    c.push_back(EnumCodigo<EnTipoCertidao::Valores>("TIPOCERTIDAO", &A::TipoCertidao, &A::SetTipoCertidao,
                                                    EnTipoCertidao::ToCodigo, EnTipoCertidao::CodigoToTipoCertidao));
    c.push_back(Texto("NUMEROCERTIDAO", &A::NumeroCertidao, &A::SetNumeroCertidao));
    c.push_back(Texto("NUMEROLIVRO", &A::NumeroLivro, &A::SetNumeroLivro));
    c.push_back(Texto("NUMEROFOLHA", &A::NumeroFolha, &A::SetNumeroFolha));
    c.push_back(Data("DATAEMISSAOCERTIDAO", &A::DataEmissaoCertidao, &A::SetDataEmissaoCertidao));
    // The code belongs to the object returned by Cartorio(), out of reach of a pointer to a TAluno
    // member, so the entry is written by hand with the rules of Codigo. Cartorio() must return an
    // object, since it is used without a test.
    c.push_back({"CODIGOCARTORIO",
                 [](const TAluno& a) {
                     const int codigo = a.Cartorio()->Codigo();
                     return codigo > 0 ? QVariant(codigo) : QVariant();
                 },
                 [](TAluno& a, const QVariant& v) { a.Cartorio()->SetCodigo(v.toInt()); }});
    c.push_back({"CODIGOUFCARTORIO",
                 [](const TAluno& a) {
                     const int codigo = a.Cartorio()->CodigoUF();
                     return codigo > 0 ? QVariant(codigo) : QVariant();
                 },
                 [](TAluno& a, const QVariant& v) { a.Cartorio()->SetCodigoUF(v.toInt()); }});
    c.push_back(Texto("MATRICULACERTIDAO", &A::MatriculaCertidao, &A::SetMatriculaCertidao));
    c.push_back(Texto("CPF", &A::CPF, &A::SetCPF));
    c.push_back(Texto("PASSAPORTE", &A::Passaporte, &A::SetPassaporte));
    c.push_back(Texto("NUMERORG", &A::NumeroRG, &A::SetNumeroRG));
    c.push_back(Texto("COMPLEMENTORG", &A::ComplementoRG, &A::SetComplementoRG));
    c.push_back(Data("DATAEMISSAORG", &A::DataEmissaoRG, &A::SetDataEmissaoRG));
    c.push_back(Codigo<int>("CODIGOUFRG", &A::CodigoUFRG, &A::SetCodigoUFRG));
    c.push_back(
        Codigo<int>("CODIGOEMISSORIDENTIDADE", &A::CodigoEmissorIdentidade, &A::SetCodigoEmissorIdentidade));
    c.push_back(Texto("NUMEROTITULO", &A::NumeroTitulo, &A::SetNumeroTitulo));
    c.push_back(Texto("ZONA", &A::Zona, &A::SetZona));
    c.push_back(Texto("SECAO", &A::Secao, &A::SetSecao));
    c.push_back(EnumCodigo<EnJustificativaFaltaDocumento::Valores>(
        "JUSTIFICATIVAFALTADOCUMENTO", &A::JustificativaFaltaDocumento, &A::SetJustificativaFaltaDocumento,
        EnJustificativaFaltaDocumento::ToCodigo, EnJustificativaFaltaDocumento::CodigoToJustificativaFaltaDocumento));
    c.push_back(Booleano("UTILIZATRANSPORTE", &A::UtilizaTransporte, &A::SetUtilizaTransporte));
    c.push_back(EnumTexto<EnLocalizacao::Valores>("ZONARESIDENCIA", &A::ZonaResidencia, &A::SetZonaResidencia,
                                                  EnLocalizacao::ToStr, EnLocalizacao::StrToLocalizacao, true));
    c.push_back(EnumCodigo<EnLocalizacaoDiferenciada::Valores>(
        "LOCALIZACAODIFERENCIADA", &A::LocalizacaoDiferenciada, &A::SetLocalizacaoDiferenciada,
        EnLocalizacaoDiferenciada::ToCodigo, EnLocalizacaoDiferenciada::CodigoToLocalizacaoDiferenciada));
    c.push_back(EnumTexto<EnTipoTransporte::Valores>("TRANSPORTEPUBLICO", &A::TransportePublico,
                                                     &A::SetTransportePublico, EnTipoTransporte::ToStr,
                                                     EnTipoTransporte::StrToTipoTransporte, true));
    c.push_back(EnumTexto<EnTransporteMunicipal::Valores>("TRANSPORTEMUNICIPAL", &A::TransporteMunicipal,
                                                          &A::SetTransporteMunicipal, EnTransporteMunicipal::ToStr,
                                                          EnTransporteMunicipal::StrToTransporteMunicipal, true));
    c.push_back(Texto("NOMETRANSPORTADOR", &A::NomeTransportador, &A::SetNomeTransportador));
    c.push_back(Texto("LOCALIDADETRANSPORTE", &A::LocalidadeTransporte, &A::SetLocalidadeTransporte));
    c.push_back(Texto("ROTA", &A::Rota, &A::SetRota));
    c.push_back(Codigo<int>("PROTOCOLOPREMATWEB", &A::ProtocoloPreMatWeb, &A::SetProtocoloPreMatWeb));
    c.push_back(Texto("ANOANTERIOR", &A::AnoAnterior, &A::SetAnoAnterior));
    // These three are loaded but have no Gravar, so setting them on a student doesn't change the
    // table. PREMATRICULADO, just after them, is written as usual.
    c.push_back(SomenteLeitura(Booleano("MATRICULADO", &A::Matriculado, &A::SetMatriculado)));
    c.push_back(SomenteLeitura(Booleano("MATRICULADOCOMP", &A::MatriculadoComp, &A::SetMatriculadoComp)));
    c.push_back(SomenteLeitura(Booleano("MATRICULADOAEE", &A::MatriculadoAEE, &A::SetMatriculadoAEE)));
    c.push_back(Booleano("PREMATRICULADO", &A::PreMatriculado, &A::SetPreMatriculado));
    c.push_back(EnumTexto<EnSituacaoAluno::Valores>("SITUACAO", &A::Situacao, &A::SetSituacao, EnSituacaoAluno::ToStr,
                                                    EnSituacaoAluno::StrToSituacaoAluno, false));
    // Totals use Inteiro because a total of 0 is meaningful and shouldn't turn into NULL.
    c.push_back(Inteiro("TOTALCARGAHORARIA", &A::TotalCargaHoraria, &A::SetTotalCargaHoraria));
    c.push_back(Inteiro("TOTALFALTA", &A::TotalFalta, &A::SetTotalFalta));
    c.push_back(EnumTexto<EnResultado::Valores>("RESULTADOFINAL", &A::ResultadoFinal, &A::SetResultadoFinal,
                                                EnResultado::ToStr, EnResultado::StrToResultado, false));
    c.push_back(SimNao("ISENTOCODIGOINEP", &A::IsentoCodigoInep, &A::SetIsentoCodigoInep));
    c.push_back(
        SimNao("ISENTOREPROVACAOFREQUENCIA", &A::IsentoReprovacaoFrequencia, &A::SetIsentoReprovacaoFrequencia));
    c.push_back(SimNao("ISENTOREPROVACAONOTA", &A::IsentoReprovacaoNota, &A::SetIsentoReprovacaoNota));
    // Written by hand because EnumCodigo tests the enumeration's value, while here the code itself
    // decides: 0 or less goes as NULL.
    c.push_back({"ESCOLARIZACAOOUTROESPACO",
                 [](const TAluno& a) {
                     const int codigo = EnEscolarizacaoOutroEspaco::ToCodigo(a.EscolarizacaoOutroEspaco());
                     return codigo > 0 ? QVariant(codigo) : QVariant();
                 },
                 [](TAluno& a, const QVariant& v) {
                     // Only 1 to 3 are converted. NULL becomes 0 through toInt() and, like any
                     // other code outside the range such as 7, gives NaoRecebe, so the conversion
                     // function never sees a code out of range.
                     const int codigo = v.toInt();
                     a.SetEscolarizacaoOutroEspaco(
                         codigo >= 1 && codigo <= 3 ? EnEscolarizacaoOutroEspaco::CodigoToEscolarizacaoOutroEspaco(codigo)
                                                    : EnEscolarizacaoOutroEspaco::NaoRecebe);
                 }});
    // Stored as the number 1 or 0, not as "SIM" or "NÃO", so SimNao doesn't fit. NULL and any
    // number other than 1 read as false.
    c.push_back({"POSSUIDEFICIENCIA", [](const TAluno& a) { return QVariant(a.PossuiDeficiencia() ? 1 : 0); },
                 [](TAluno& a, const QVariant& v) { a.SetPossuiDeficiencia(v.toInt() == 1); }});
    c.push_back(SimNao("LAUDONEE", &A::LaudoNEE, &A::SetLaudoNEE));
    c.push_back(SimNao("HISTORICOENTREGUE", &A::HistoricoEntregue, &A::SetHistoricoEntregue));
    c.push_back(Texto("NUMEROSUS", &A::NumeroSUS, &A::SetNumeroSUS));
    c.push_back(Texto("NUMEROBOLSAFAMILIA", &A::NumeroBolsaFamilia, &A::SetNumeroBolsaFamilia));
    c.push_back(Texto("OBSERVACAO", &A::Observacao, &A::SetObservacao));
    c.push_back(Texto("LOGIN", &A::Login, &A::SetLogin));
    c.push_back(Texto("SENHA", &A::Senha, &A::SetSenha));
    return c;
}

}  // namespace

// The reference stays valid until the program ends, and callers share one list they can't change.
const std::vector<TCampo>& Campos()
{
    // Built on the first call; the language guarantees a single initialisation even if several
    // threads arrive together.
    static const std::vector<TCampo> campos = Montar();
    return campos;
}

}  // namespace CamposAluno
