/*
 * Builds one table that ties each procedure parameter of a school to a pair of functions, one
 * turning the field into a QVariant and one setting it from a QVariant. Small builders take a
 * getter and a setter of TEscola and wrap them with one NULL rule each; Montar picks the builder
 * for each field, and Campos keeps the finished table. TLGEscolas::PersistirEscola walks it to
 * fill the inputs and LerCampos walks it to take the outputs, so both directions share a single
 * list.
 */
#include "UntCamposEscola.h"

#include "ClsEscola.h"

#include <QDate>

namespace CamposEscola {

namespace {

// A getter must be const and return by value, and a setter must take a const reference and return
// nothing; a member of another shape does not convert to these types and the entry fails to
// compile.
template <class T>
using Ler = T (TEscola::*)() const;
template <class T>
using Definir = void (TEscola::*)(const T&);

// A text goes as it is, the empty text included; NULL reads as empty.
TCampo Texto(const char* nome, Ler<QString> ler, Definir<QString> definir)
{
    // The lambdas copy the member pointers, so an entry stays usable after the builder returns. On
    // NULL the setter is still called, and an earlier text in the object is replaced by the empty
    // one.
    return {nome, [ler](const TEscola& e) { return QVariant((e.*ler)()); },
            [definir](TEscola& e, const QVariant& v) { (e.*definir)(v.isNull() ? QString() : v.toString()); }};
}

// An optional text: the empty text goes as NULL.
TCampo TextoOpcional(const char* nome, Ler<QString> ler, Definir<QString> definir)
{
    // Only the saving half is replaced; the reading half of Texto already turns NULL into the
    // empty text, so the value survives a round trip. A text of blanks is not empty and goes as it
    // is.
    TCampo campo = Texto(nome, ler, definir);
    campo.Gravar = [ler](const TEscola& e) {
        const QString texto = (e.*ler)();
        return texto.isEmpty() ? QVariant() : QVariant(texto);
    };
    return campo;
}

// A code: 0 or less goes as NULL; NULL reads as 0.
template <class T>
TCampo Codigo(const char* nome, Ler<T> ler, Definir<T> definir)
{
    // Both 0 and a negative code go as NULL and come back as 0, so a negative code does not
    // survive a save. The type is a parameter so that a qint64 code keeps its full range in the
    // QVariant.
    return {nome,
            [ler](const TEscola& e) {
                const T valor = (e.*ler)();
                return valor > 0 ? QVariant::fromValue(valor) : QVariant();
            },
            [definir](TEscola& e, const QVariant& v) { (e.*definir)(v.isNull() ? T(0) : v.value<T>()); }};
}

TCampo Data(const char* nome, Ler<TData> ler, Definir<TData> definir)
{
    // Reading needs no test for NULL: toDate() of a null QVariant gives an invalid QDate, and that
    // is what DeQDate receives.
    return {nome,
            [ler](const TEscola& e) {
                const TData data = (e.*ler)();
                return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
            },
            [definir](TEscola& e, const QVariant& v) { (e.*definir)(TData::DeQDate(v.toDate())); }};
}

// "SIM" / "NÃO"; read back true for "SIM" in any letter case.
TCampo SimNao(const char* nome, Ler<bool> ler, Definir<bool> definir)
{
    // Saving never sends NULL, since a bool has no unanswered state. Reading trims first, so " sim
    // " is true, while NULL, "S" or any other text is false.
    return {nome,
            [ler](const TEscola& e) {
                return QVariant((e.*ler)() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            },
            [definir](TEscola& e, const QVariant& v) {
                (e.*definir)(v.toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0);
            }};
}

// A count whose -1 means not answered: -1 goes as NULL, NULL keeps the preset.
TCampo Contagem(const char* nome, Ler<int> ler, Definir<int> definir)
{
    // Since NULL skips the setter, the object must be a new one: a reused TEscola would keep the
    // count of the school read before. RecuperarEscola creates one for each reading.
    return {nome,
            [ler](const TEscola& e) {
                const int valor = (e.*ler)();
                // Only -1 stands for no answer. A 0 is an answer, none counted, and is sent as 0.
                return valor == -1 ? QVariant() : QVariant(valor);
            },
            [definir](TEscola& e, const QVariant& v) {
                if (!v.isNull())
                    (e.*definir)(v.toInt());
            }};
}

// An enumerated answer kept as its census code. `nulo` is the value sent as
// NULL (none, or the 255 of an unanswered question); with `preservar`, NULL
// read back keeps the field's preset instead of the value of code 0.
template <class E>
TCampo Censo(const char* nome, Ler<E> ler, Definir<E> definir, int (*paraCodigo)(E), E (*deCodigo)(int), E nulo,
             bool preservar)
{
    // Saving compares the enumerated value with `nulo` before converting it, so the code of `nulo`
    // never reaches the database. Without `preservar`, NULL is read through deCodigo(0), and the
    // round trip holds only if code 0 gives `nulo` back. With it the setter is skipped and, as
    // with the counts, the object must be new.
    return {nome,
            [=](const TEscola& e) {
                const E valor = (e.*ler)();
                return valor == nulo ? QVariant() : QVariant(paraCodigo(valor));
            },
            [=](TEscola& e, const QVariant& v) {
                if (v.isNull() && preservar)
                    return;
                (e.*definir)(deCodigo(v.isNull() ? 0 : v.toInt()));
            }};
}

// Each entry here must have an IN parameter in the saving procedure and an OUT parameter in the
// reading one, because both loops go through the whole table. A field is added or removed together
// with both procedures.
std::vector<TCampo> Montar()
{
    using E = TEscola;
    std::vector<TCampo> c;
    // Written by hand because the object holds a number and the parameter is text. A code of 0 or
    // less goes as NULL.
    c.push_back({"CODIGOESCOLAINEP",
                 [](const TEscola& e) {
                     return e.CodigoEscolaInep() > 0 ? QVariant(QString::number(e.CodigoEscolaInep())) : QVariant();
                 },
                 [](TEscola& e, const QVariant& v) {
                     bool ok = false;
                     // Empty text, letters or a number beyond the range of int leave ok false and
                     // give 0, which the next save sends as NULL. Leading zeros are lost: "00123"
                     // becomes 123.
                     const int codigo = v.toString().trimmed().toInt(&ok);
                     e.SetCodigoEscolaInep(ok ? codigo : 0);
                 }});
    c.push_back(Texto("NOME", &E::Nome, &E::SetNome));
    c.push_back(Texto("ENDERECO", &E::Endereco, &E::SetEndereco));
    c.push_back(Texto("NUMERO", &E::Numero, &E::SetNumero));
    c.push_back(Texto("COMPLEMENTO", &E::Complemento, &E::SetComplemento));
    c.push_back(Texto("BAIRRO", &E::Bairro, &E::SetBairro));
    // Only the codes of state, municipality and district are in the table. LerCampos looks up
    // their names from these codes once the loop has set them all.
    c.push_back(Codigo<int>("CODIGOUF", &E::CodigoUf, &E::SetCodigoUf));
    c.push_back(Codigo<int>("CODIGOMUNICIPIO", &E::CodigoMunicipio, &E::SetCodigoMunicipio));
    c.push_back(Codigo<int>("CODIGODISTRITO", &E::CodigoDistrito, &E::SetCodigoDistrito));
    c.push_back(Texto("CEP", &E::Cep, &E::SetCep));
    c.push_back(Texto("TELEFONE", &E::Telefone, &E::SetTelefone));
    c.push_back(Texto("OUTROTELEFONE", &E::OutroTelefone, &E::SetOutroTelefone));
    c.push_back(Texto("EMAIL", &E::Email, &E::SetEmail));
    c.push_back(Texto("CNPJ", &E::CNPJ, &E::SetCNPJ));
    // Travels as the text of the enumeration, not as a number, so Censo does not fit. NULL is
    // handed to StrToLocalizacao as an empty text.
    c.push_back({"LOCALIZACAO", [](const TEscola& e) { return QVariant(EnLocalizacao::ToStr(e.Localizacao())); },
                 [](TEscola& e, const QVariant& v) {
                     e.SetLocalizacao(EnLocalizacao::StrToLocalizacao(v.isNull() ? QString() : v.toString()));
                 }});
    c.push_back(Censo("LOCALIZACAODIFERENCIADA", &E::LocalizacaoDiferenciada, &E::SetLocalizacaoDiferenciada,
                      &EnLocalizacaoDiferenciadaEscola::ToCodigo,
                      &EnLocalizacaoDiferenciadaEscola::CodigoToLocalizacaoDiferenciadaEscola,
                      EnLocalizacaoDiferenciadaEscola::NenhumaLocalizacaoDiferenciada, false));
    c.push_back(Texto("LATITUDE", &E::Latitude, &E::SetLatitude));
    c.push_back(Texto("LONGITUDE", &E::Longitude, &E::SetLongitude));
    c.push_back(Texto("ATOCRIACAOESCOLA", &E::AtoCriacaoEscola, &E::SetAtoCriacaoEscola));
    // An undefined date goes as NULL, unlike the text of the act beside it, which goes even when
    // empty.
    c.push_back(Data("DATACRIACAOESCOLA", &E::DataCriacaoEscola, &E::SetDataCriacaoEscola));
    c.push_back(Texto("ATOAPROVACAOESCOLA", &E::AtoAprovacaoEscola, &E::SetAtoAprovacaoEscola));
    c.push_back(Data("DATAAPROVACAOESCOLA", &E::DataAprovacaoEscola, &E::SetDataAprovacaoEscola));
    c.push_back(Texto("ORGAOPUBLICADOR", &E::OrgaoPublicador, &E::SetOrgaoPublicador));
    c.push_back(Texto("ENTIDADEMANTENEDORA", &E::EntidadeMantenedora, &E::SetEntidadeMantenedora));
    c.push_back(Texto("CARGOI", &E::CargoI, &E::SetCargoI));
    c.push_back(Texto("RESPONSAVELI", &E::ResponsavelI, &E::SetResponsavelI));
    c.push_back(Texto("AUTORIZACAOI", &E::AutorizacaoI, &E::SetAutorizacaoI));
    c.push_back(Texto("CARGOII", &E::CargoII, &E::SetCargoII));
    c.push_back(Texto("RESPONSAVELII", &E::ResponsavelII, &E::SetResponsavelII));
    c.push_back(Texto("AUTORIZACAOII", &E::AutorizacaoII, &E::SetAutorizacaoII));
    // Goes as NULL when empty, unlike the plain texts above, which send the empty text.
    c.push_back(TextoOpcional("CODIGOORGAOREGIONAL", &E::CodigoOrgaoRegional, &E::SetCodigoOrgaoRegional));
    c.push_back(Censo("CODIGODEPADMINISTRATIVA", &E::CodigoDepAdministrativa, &E::SetCodigoDepAdministrativa,
                      &EnDependenciaAdministrativa::ToCodigo,
                      &EnDependenciaAdministrativa::CodigoToDependenciaAdministrativa,
                      EnDependenciaAdministrativa::NenhumaDependencia, false));
    c.push_back(Censo("SITUACAO", &E::Situacao, &E::SetSituacao, &EnSituacaoEscola::ToCodigo,
                      &EnSituacaoEscola::CodigoToSituacaoEscola, EnSituacaoEscola::NenhumaSituacaoEscola, false));
    c.push_back(Censo("CATEGORIAPRIVADA", &E::CategoriaPrivada, &E::SetCategoriaPrivada, &EnCategoriaPrivada::ToCodigo,
                      &EnCategoriaPrivada::CodigoToCategoriaPrivada, EnCategoriaPrivada::NenhumaCategoria, false));
    c.push_back(Censo("CONVENIOPUBLICO", &E::ConvenioPublico, &E::SetConvenioPublico,
                      &EnConvenioPoderPublico::ToCodigo, &EnConvenioPoderPublico::CodigoToConvenioPoderPublico,
                      EnConvenioPoderPublico::NenhumConvenio, false));
    // The final true makes NULL keep what a new TEscola starts with; with false it would be read
    // as the answer of code 0, which nobody gave.
    c.push_back(Censo("CREDENCIALPUBLICA", &E::CredencialPublica, &E::SetCredencialPublica,
                      &EnCredencialPublica::ToCodigo, &EnCredencialPublica::CodigoToCredencialPublica,
                      EnCredencialPublica::CredencialNaoInformada, true));
    c.push_back(Texto("CNPJMANTENEDORAPRIVADA", &E::CnpjMantenedoraPrivada, &E::SetCnpjMantenedoraPrivada));
    c.push_back(Texto("CNPJESCOLAPRIVADA", &E::CnpjEscolaPrivada, &E::SetCnpjEscolaPrivada));
    // The only code here of 64 bits; with Codigo<int> the pointers to its getter and setter would
    // not match.
    c.push_back(Codigo<qint64>("CODIGOGESTOR", &E::CodigoGestor, &E::SetCodigoGestor));
    c.push_back(Censo("ACESSOCARGOGESTOR", &E::AcessoCargoGestor, &E::SetAcessoCargoGestor,
                      &EnAcessoCargoGestor::ToCodigo, &EnAcessoCargoGestor::CodigoToAcessoCargoGestor,
                      EnAcessoCargoGestor::NenhumAcesso, false));
    c.push_back(Texto("DESCRICAOACESSOCARGO", &E::DescricaoAcessoCargo, &E::SetDescricaoAcessoCargo));
    c.push_back(Censo("OCUPACAOPREDIO", &E::OcupacaoPredio, &E::SetOcupacaoPredio, &EnOcupacaoPredioEscola::ToCodigo,
                      &EnOcupacaoPredioEscola::CodigoToOcupacaoPredioEscola, EnOcupacaoPredioEscola::NenhumaOcupacao,
                      false));
    c.push_back(Censo("PREDIOCOMPARTILHADO", &E::PredioCompartilhado, &E::SetPredioCompartilhado,
                      &EnPredioCompartilhado::ToCodigo, &EnPredioCompartilhado::CodigoToPredioCompartilhado,
                      EnPredioCompartilhado::NaoInformado, true));
    // An unanswered SIM/NÃO column becomes false on reading and is written as "NÃO" by the next
    // save.
    c.push_back(SimNao("AGUAPOTAVEL", &E::AguaPotavel, &E::SetAguaPotavel));
    // For rooms and computers 0 and no answer are different things, so they use Contagem; Codigo
    // would turn a 0 into NULL.
    c.push_back(Contagem("SALASDENTRO", &E::SalasDentro, &E::SetSalasDentro));
    c.push_back(Contagem("SALASFORA", &E::SalasFora, &E::SetSalasFora));
    c.push_back(Contagem("SALASCLIMATIZADAS", &E::SalasClimatizadas, &E::SetSalasClimatizadas));
    c.push_back(Contagem("SALASACESSIBILIDADE", &E::SalasAcessibilidade, &E::SetSalasAcessibilidade));
    c.push_back(Contagem("COMPUTADORESDESKTOP", &E::ComputadoresDesktop, &E::SetComputadoresDesktop));
    c.push_back(Contagem("COMPUTADORESPORTATEIS", &E::ComputadoresPortateis, &E::SetComputadoresPortateis));
    c.push_back(Contagem("COMPUTADORESTABLETS", &E::ComputadoresTablets, &E::SetComputadoresTablets));
    c.push_back(Censo("BANDALARGA", &E::BandaLarga, &E::SetBandaLarga, &EnInternetBandaLarga::ToCodigo,
                      &EnInternetBandaLarga::CodigoToInternetBandaLarga, EnInternetBandaLarga::NaoInformado, true));
    c.push_back(SimNao("EXAMEINGRESSOALUNOS", &E::ExameIngressoAlunos, &E::SetExameIngressoAlunos));
    c.push_back(SimNao("POSSUISITE", &E::PossuiSite, &E::SetPossuiSite));
    c.push_back(SimNao("ESPACOCOMUNIDADE", &E::EspacoComunidade, &E::SetEspacoComunidade));
    c.push_back(SimNao("ESPACOALUNOS", &E::EspacoAlunos, &E::SetEspacoAlunos));
    c.push_back(Censo("PROJETOPEDAGOGICO", &E::ProjetoPedagogico, &E::SetProjetoPedagogico,
                      &EnProjetoPedagogico::ToCodigo, &EnProjetoPedagogico::CodigoToProjetoPedagogico,
                      EnProjetoPedagogico::ProjetoNaoInformado, true));
    c.push_back(SimNao("ALIMENTACAO", &E::Alimentacao, &E::SetAlimentacao));
    c.push_back(SimNao("ESCOLAINDIGENA", &E::EscolaIndigena, &E::SetEscolaIndigena));
    c.push_back(Censo("UNIDADEOFERTANTEES", &E::UnidadeOfertanteEs, &E::SetUnidadeOfertanteEs,
                      &EnUnidadeOfertanteES::ToCodigo, &EnUnidadeOfertanteES::CodigoToUnidadeOfertanteES,
                      EnUnidadeOfertanteES::SemVinculo, false));
    // A school with no seat has 0 here and sends NULL, so no school of code 0 is ever referred to.
    c.push_back(Codigo<int>("CODIGOESCOLASEDE", &E::CodigoEscolaSede, &E::SetCodigoEscolaSede));
    c.push_back(TextoOpcional("CODIGOIES", &E::CodigoIes, &E::SetCodigoIes));
    c.push_back(Texto("OBSERVACAO", &E::Observacao, &E::SetObservacao));
    return c;
}

}  // namespace

const std::vector<TCampo>& Campos()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // PersistirEscola keeps its own static list of input names and pairs it with this table by
    // index, which works because neither changes after it is built.
    static const std::vector<TCampo> campos = Montar();
    return campos;
}

}  // namespace CamposEscola
