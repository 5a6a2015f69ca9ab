/*
 * Fills two census records: the school's own line, 00, with its checks, and the fixed two-field
 * record 99. For record 00 Preencher makes one builder and hands it, with the school, to a helper
 * for each group of fields. For a field that applies, a helper writes the value, writes it empty,
 * or reports an error in place of the value; a block that does not apply to the school has its
 * fields written empty. An error never stops the filling, so one run gathers the problems of the
 * whole school. Whether the school is in activity is worked out once and passed to the helpers
 * whose rules depend on it.
 */
#include "UntRegistro00.h"

#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsValida.h"
#include "EnumModulos.h"
#include "UntConstrutorRegistro.h"
#include "UntItensCenso.h"
#include "UntLGControlUtils.h"

namespace {

using C = TConstrutorRegistro;

QString Modulo(EnModulos::Valores modulo)
{
    return EnModulos::ToStr(modulo);
}

// A telephone as the census takes it: 8 digits, or 9 beginning with 9, and
// never all the same digit. Without a number the field goes empty.
void Telefone(C& c, const QString& nome, const QString& rotulo, const QString& telefone)
{
    // Only digits count as a number, so a field holding nothing but brackets, blanks or a hyphen
    // goes empty and raises no error.
    if (ControlUtils::SomenteNumeros(telefone).isEmpty()) {
        c.TextoVazio(nome);
        return;
    }
    const QString digitos = ControlUtils::ExtrairNumeroTelefone(telefone, 9);
    // The emptiness test must come first, because at(0) on an empty string is out of bounds; an
    // empty extraction falls through to the length error instead. For example, 99999999 stops
    // here, since 8 of its 8 digits are 9; 812345678 has a valid length but fails the last test
    // for not beginning with 9; 33334444 is written.
    if (!digitos.isEmpty() && digitos.count(digitos.at(0)) == digitos.size())
        c.Erro(rotulo, telefone, C::Invalido() + QStringLiteral(" O valor do campo não pode possuir todos os dígitos iguais."));
    else if (digitos.size() != 8 && digitos.size() != 9)
        c.Erro(rotulo, telefone, C::Invalido() + QStringLiteral(" O valor do campo deve possuir 8 ou 9 dígitos númericos."));
    else if (digitos.size() == 9 && digitos.at(0) != QLatin1Char('9'))
        c.Erro(rotulo, telefone, C::Invalido() + QStringLiteral(" O valor do primeiro algarismo deve ser igual a 9."));
    else
        c.Texto(nome, digitos);
}

bool TemTelefone(const QString& telefone)
{
    // The same test Telefone makes, so the area code and the telephone fields agree on whether
    // there is a number.
    return !ControlUtils::SomenteNumeros(telefone).isEmpty();
}

// One field per item of a census item list, named after the item's kind;
// the names of the kinds in order from 1.
void Itens(C& c, const TListaVinculosEscola* lista, const QStringList& nomes, bool vazioQuandoZero)
{
    // Without a list no field is written here; OrgaosPublicos and EscolaPrivada test for the
    // missing list themselves and report it.
    if (!lista)
        return;
    for (const TItemVinculoEscola* item : *lista) {
        // Codes start at 1 and the names at index 0, so code 3 among the public bodies takes index
        // 2, ORGAO SECRETARIA SAUDE. A code beyond the names gives an empty name, not a failed
        // access, so a new kind needs its name added to the list.
        const QString nome = nomes.value(item->Codigo() - 1);
        // An unmarked item is written as 0, or left empty when the caller passes vazioQuandoZero;
        // a marked one is 1 either way.
        c.InteiroOuVazio(nome, item->Marcado() ? 1 : 0, vazioQuandoZero && !item->Marcado());
    }
}

void Vazios(C& c, const QStringList& nomes)
{
    // Used when a whole block does not apply to the school, so that its fields are still written,
    // only without a value.
    for (const QString& nome : nomes)
        c.InteiroVazio(nome);
}

const QStringList& Orgaos()
{
    // The position is the item's code less 1, so reordering these names would put marks in the
    // wrong fields. Itens and Vazios share the list, which keeps the filled and the empty form of
    // the block under the same names. It is built on the first call and kept.
    static const QStringList nomes = {
        QStringLiteral("ORGAO SECRETARIA EDUCACAO"), QStringLiteral("ORGAO SECRETARIA SEGURANCA"),
        QStringLiteral("ORGAO SECRETARIA SAUDE"), QStringLiteral("ORGAO ADMINISTRACAO PUBLICA")};
    return nomes;
}

const QStringList& Mantenedoras()
{
    // Also in code order: Itens finds each maintainer's field by its position here.
    static const QStringList nomes = {
        QStringLiteral("MANTENEDORA EMPRESA"), QStringLiteral("MANTENEDORA SINDICATO"),
        QStringLiteral("MANTENEDORA ONG"), QStringLiteral("MANTENEDORA SEM FINS LUCRATIVOS"),
        QStringLiteral("MANTENEDORA SISTEMA S"), QStringLiteral("MANTENEDORA SOCIEDADE CIVIL")};
    return nomes;
}

const QStringList& Autorizacoes()
{
    // In code order as well, one name for each council code from 1 to 3.
    static const QStringList nomes = {QStringLiteral("AUTORIZACAO FEDERAL"), QStringLiteral("AUTORIZACAO ESTADUAL"),
                                      QStringLiteral("AUTORIZACAO MUNICIPAL")};
    return nomes;
}

// The school year of a school in activity, from its main course.
void AnoLetivo(C& c, const TEscola& escola, const TItemCursoCenso* item, int anoBase)
{
    // The dates belong to the course, so their errors name the courses module and the course code
    // instead of the school the builder was made for.
    const QString cursos = Modulo(EnModulos::ModuloCursos);
    // No course, or one without a positive code, leaves nothing to take dates from, so both the
    // start and the end are reported before returning.
    if (!item || item->CodigoCurso < 1) {
        const QString mensagem = QStringLiteral("Algum curso deve ser vinculado à escola de código n° %1 para que o "
                                                "campo possua valor.")
                                     .arg(escola.CodigoEscola());
        c.Erro(cursos, QString(), QStringLiteral("Período letivo - Início"), QString(), mensagem);
        c.Erro(cursos, QString(), QStringLiteral("Período letivo - Término"), QString(), mensagem);
        return;
    }
    const QString curso = QString::number(item->CodigoCurso);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // Only a later year is refused: with base year 2024 a start in 2023 or 2024 is written and one
    // in 2025 is an error.
    if (item->Inicio.year() > anoBase)
        c.Erro(cursos, curso, QStringLiteral("Período letivo - Início do ano letivo"), item->Inicio.toString(formato),
               C::Invalido() + QStringLiteral(" O ano da data de início não pode ser posterior a %1.").arg(anoBase));
    else
        c.Data(QStringLiteral("INICIO ANO LETIVO"), item->Inicio);
    const QString termino = QStringLiteral("Período letivo - Término do ano letivo");
    // The mirror of the start's rule: with base year 2024 an end in 2024 or 2025 passes this test
    // and one in 2023 does not. The end is judged even when the start was refused, so both errors
    // can appear together.
    if (item->Termino.year() < anoBase)
        c.Erro(cursos, curso, termino, item->Termino.toString(formato),
               C::Invalido() + QStringLiteral(" O ano da data de término não pode ser anterior a %1.").arg(anoBase));
    else if (item->Termino == item->Inicio)
        c.Erro(cursos, curso, termino, item->Termino.toString(formato),
               C::Invalido() + QStringLiteral(" A data de término não pode ser igual à data de início do ano letivo."));
    else
        c.Data(QStringLiteral("TERMINO ANO LETIVO"), item->Termino);
}

void Nome(C& c, TEscola& escola)
{
    // The school keeps the cleaned name: the rest of the export shows it so.
    escola.SetNome(ControlUtils::RemoverEspacosDuplicados(escola.Nome().trimmed()));
    // Read again after the cleaning, so the length is measured on the name as the school now holds
    // it; a name of blanks alone counts as not informed.
    const QString nome = escola.Nome();
    if (nome.isEmpty())
        c.Erro(QStringLiteral("Nome"), QString(), C::NaoInformado());
    else if (nome.size() < 4)
        c.Erro(QStringLiteral("Nome"), nome,
               C::Invalido() + QStringLiteral(" O valor do campo deve possuir no mínimo 4 dígitos."));
    else
        c.TextoCenso(QStringLiteral("NOME"), nome);
}

void Cep(C& c, const TEscola& escola)
{
    const QString cep = escola.Cep().trimmed();
    // A lone hyphen counts as an empty CEP and is reported as not informed, not as invalid.
    if (cep.isEmpty() || cep == QLatin1String("-")) {
        c.Erro(QStringLiteral("CEP"), QString(), C::NaoInformado());
        return;
    }
    // The punctuation is dropped before counting, so 12345-678 gives 8 digits and is written as
    // 12345678. It goes out as text, which keeps a leading zero.
    const QString digitos = ControlUtils::SomenteNumeros(cep);
    if (digitos.size() != 8)
        c.Erro(QStringLiteral("CEP"), escola.Cep(),
               C::Invalido() + QStringLiteral(" O valor do campo deve possuir 8 dígitos."));
    else
        c.Texto(QStringLiteral("CEP"), digitos);
}

void CodigoObrigatorio(C& c, const QString& nome, const QString& rotulo, int valor)
{
    // Zero and negative codes both mean that nothing was chosen, so the error carries no value.
    if (valor >= 1)
        c.Inteiro(nome, valor);
    else
        c.Erro(rotulo, QString(), C::NaoInformado());
}

void Localizacao(C& c, const TEscola& escola)
{
    if (escola.Localizacao() == EnLocalizacao::NenhumaLocalizacao)
        c.Erro(QStringLiteral("Localização"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("LOCALIZACAO"), EnLocalizacao::ToCodigo(escola.Localizacao()));
    const QString rotulo = QStringLiteral("Localização diferenciada");
    // Judged apart from the location above, so both can be reported. The one pair refused is a
    // settlement area in an urban school; when the location itself is missing, that rule does not
    // apply and the value is written.
    const auto diferenciada = escola.LocalizacaoDiferenciada();
    if (diferenciada == EnLocalizacaoDiferenciadaEscola::NenhumaLocalizacaoDiferenciada)
        c.Erro(rotulo, QString(), C::NaoInformado());
    else if (escola.Localizacao() == EnLocalizacao::LocalizacaoUrbana
             && diferenciada == EnLocalizacaoDiferenciadaEscola::AreaAssentamento)
        c.Erro(rotulo, EnLocalizacaoDiferenciadaEscola::ToStr(diferenciada),
               QStringLiteral("O valor do campo não pode ser preenchido com '%1' quando o campo Localização for "
                              "preenchido com '%2'.")
                   .arg(EnLocalizacaoDiferenciadaEscola::ToStr(diferenciada),
                        EnLocalizacao::ToStr(EnLocalizacao::LocalizacaoUrbana)));
    else
        c.Inteiro(QStringLiteral("LOCALIZACAO DIFERENCIADA"), EnLocalizacaoDiferenciadaEscola::ToCodigo(diferenciada));
}

void OrgaosPublicos(C& c, const TEscola& escola)
{
    const auto dependencia = escola.CodigoDepAdministrativa();
    if (dependencia == EnDependenciaAdministrativa::NenhumaDependencia)
        c.Erro(QStringLiteral("Dependência administrativa"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("DEPENDENCIA ADMINISTRATIVA"), EnDependenciaAdministrativa::ToCodigo(dependencia));
    // A range test, which relies on the order of the enumerators: a dependency declared between
    // the federal and the municipal one would count as public.
    const bool publica = dependencia >= EnDependenciaAdministrativa::DependenciaFederal
                         && dependencia <= EnDependenciaAdministrativa::DependenciaMunicipal;
    // The school's activity is not asked here, unlike in EscolaPrivada: a public school out of
    // activity must name its public bodies too.
    if (!publica) {
        Vazios(c, Orgaos());
        return;
    }
    Itens(c, escola.OrgaosPublicos(), Orgaos(), false);
    // A missing list and a list with nothing marked get the same error; in the second case Itens
    // has already written the unmarked bodies as 0.
    if (!escola.OrgaosPublicos() || escola.OrgaosPublicos()->QuantidadeMarcados() == 0)
        c.Erro(QStringLiteral("Órgãos públicos que a escola pública está vinculada "), QString(),
               C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento de pelo menos um órgão público."));
}

void EscolaPrivada(C& c, const TEscola& escola, bool emAtividade)
{
    const bool privada =
        emAtividade && escola.CodigoDepAdministrativa() == EnDependenciaAdministrativa::DependenciaPrivada;
    // A private school out of activity is treated like a public one: the whole block goes empty
    // and nothing in it is required.
    if (!privada) {
        Vazios(c, Mantenedoras());
        for (const char* nome : {"CATEGORIA PRIVADA", "CONVENIO PUBLICO"})
            c.InteiroVazio(QLatin1String(nome));
        c.TextoVazio(QStringLiteral("CNPJ MANTENEDORA PRIVADA"));
        c.TextoVazio(QStringLiteral("CNPJ ESCOLA PRIVADA"));
        return;
    }
    Itens(c, escola.MantenedorasPrivadas(), Mantenedoras(), false);
    if (!escola.MantenedorasPrivadas() || escola.MantenedorasPrivadas()->QuantidadeMarcados() == 0)
        c.Erro(QStringLiteral("Escola privada - Mantenedora da escola privada"), QString(),
               C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento de pelo menos uma mantenedora."));
    if (escola.CategoriaPrivada() == EnCategoriaPrivada::NenhumaCategoria)
        c.Erro(QStringLiteral("Escola privada - Categoria"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("CATEGORIA PRIVADA"), EnCategoriaPrivada::ToCodigo(escola.CategoriaPrivada()));
    // Having no agreement is a valid answer and goes empty, whereas a missing category just above
    // is an error.
    c.InteiroOuVazio(QStringLiteral("CONVENIO PUBLICO"), EnConvenioPoderPublico::ToCodigo(escola.ConvenioPublico()),
                     escola.ConvenioPublico() == EnConvenioPoderPublico::NenhumConvenio);
    const QString mantenedora = ControlUtils::SomenteNumeros(escola.CnpjMantenedoraPrivada());
    const bool semFinsLucrativos =
        escola.MantenedorasPrivadas() && escola.MantenedorasPrivadas()->PorCodigo(4) != nullptr;
    if (!mantenedora.isEmpty())
        c.Texto(QStringLiteral("CNPJ MANTENEDORA PRIVADA"), mantenedora);
    else if (semFinsLucrativos && escola.CredencialPublica() == EnCredencialPublica::CredencialSim)
        c.Erro(QStringLiteral("CNPJ da mantenedora principal da escola privada"), QString(), C::NaoInformado());
    else
        c.TextoVazio(QStringLiteral("CNPJ MANTENEDORA PRIVADA"));
    // The school's own CNPJ is optional: without digits it goes empty and no error is raised.
    c.TextoOuVazio(QStringLiteral("CNPJ ESCOLA PRIVADA"), ControlUtils::SomenteNumeros(escola.CnpjEscolaPrivada()));
}

void Credencial(C& c, const TEscola& escola, bool emAtividade)
{
    const auto credencial = escola.CredencialPublica();
    if (!emAtividade)
        c.InteiroVazio(QStringLiteral("CREDENCIAL PUBLICA"));
    else if (credencial == EnCredencialPublica::CredencialNaoInformada)
        c.Erro(QStringLiteral("Credencial pública"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("CREDENCIAL PUBLICA"), EnCredencialPublica::ToCodigo(credencial));
    // This looks at the credential alone. A school out of activity has its credential field empty
    // but its councils still written; only a school in activity is told that none is marked.
    if (credencial == EnCredencialPublica::CredencialSim || credencial == EnCredencialPublica::CredencialEmTramitacao) {
        // Passing true leaves unmarked councils empty, where the public bodies and maintainers get
        // 0.
        Itens(c, escola.ConselhosAutorizacao(), Autorizacoes(), true);
        // The import asks the council of a regulation granted or under way.
        if (emAtividade && (!escola.ConselhosAutorizacao() || escola.ConselhosAutorizacao()->QuantidadeMarcados() == 0))
            c.Erro(QStringLiteral("Conselho ou órgão responsável pela regulamentação/autorização"), QString(),
                   C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento de pelo menos um conselho ou "
                                                      "órgão, quando a regulamentação/autorização for \"SIM\" ou "
                                                      "\"EM TRAMITAÇÃO\"."));
    } else {
        // Also reached when the credential was not informed; for a school in activity that has
        // been reported above, so the councils add no second error.
        Vazios(c, Autorizacoes());
    }
}

void EnsinoSuperior(C& c, const TEscola& escola, bool emAtividade)
{
    const auto unidade = escola.UnidadeOfertanteEs();
    c.InteiroOuVazio(QStringLiteral("UNIDADE OFERTANTE ES"), EnUnidadeOfertanteES::ToCodigo(unidade), !emAtividade);
    const QString sede = QStringLiteral("Código escola sede");
    const int codigoSede = escola.CodigoEscolaSede();
    // The order of the tests matters. Codes below 1 are stopped before the length is measured,
    // because the sign counts as a character: -1234567 is 8 characters long and would pass as 8
    // digits. The check against the state and the dependency comes last, on a code already known
    // to have 8 digits and to differ from the school's own.
    if (unidade != EnUnidadeOfertanteES::VinculoEducacaoBasica)
        c.InteiroVazio(QStringLiteral("CODIGO ESCOLA SEDE"));
    else if (codigoSede < 1)
        c.Erro(sede, QString(), C::NaoInformado());
    else if (codigoSede == escola.CodigoEscolaInep())
        c.Erro(sede, QString::number(codigoSede),
               C::Invalido() + QStringLiteral(" O valor do campo não pode ser igual ao código INEP da escola atual."));
    else if (QString::number(codigoSede).size() != 8)
        c.Erro(sede, QString::number(codigoSede),
               C::Invalido() + QStringLiteral(" O valor do campo deve possuir 8 dígitos numéricos."));
    else if (!TValida::ValidaCodigoEscola(codigoSede, escola.CodigoUf()))
        c.Erro(sede, QString::number(codigoSede),
               C::Invalido()
                   + QStringLiteral(" O valor do campo deve ser da mesma dependência administrativa e estado da "
                                    "escola atual."));
    else
        c.Inteiro(QStringLiteral("CODIGO ESCOLA SEDE"), codigoSede);
    // The link has a single value, so the head school's code and the institution's code are never
    // both asked for; with any other link both go empty.
    if (unidade != EnUnidadeOfertanteES::VinculoEducacaoSuperior)
        c.InteiroVazio(QStringLiteral("CODIGO IES"));
    else if (escola.CodigoIes().trimmed().isEmpty())
        c.Erro(QStringLiteral("Código da IES"), QString(), C::NaoInformado());
    else
        c.InteiroDeTexto(QStringLiteral("CODIGO IES"), escola.CodigoIes(), QStringLiteral("Código da IES"));
}

}  // namespace

TRegistro00::TRegistro00() : TRegistro(QStringLiteral("00"))
{
}

// The school is not const because Nome stores the cleaned name back into it. The record returns
// itself so that the call can be chained.
TRegistro00* TRegistro00::Preencher(TEscola& escola, const TItemCursoCenso* itemCurso, int anoBase,
                                    const QString& ddd, TListaCriticas& criticas)
{
    C c(*this, criticas, Modulo(EnModulos::ModuloEscolas), QString::number(escola.CodigoEscola()));
    const bool emAtividade = escola.Situacao() == EnSituacaoEscola::EmAtividade;
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 0);
    if (escola.CodigoEscolaInep() == 0)
        c.Erro(QStringLiteral("Código escola INEP"), QStringLiteral("0"), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    const int situacao = EnSituacaoEscola::ToCodigo(escola.Situacao());
    if (situacao == 0)
        c.Erro(QStringLiteral("Situação"), EnSituacaoEscola::ToStr(escola.Situacao()), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("SITUACAO"), situacao);
    // Only a school in activity owes a school year; for the others both dates go empty and the
    // course is not looked at, so it may be null.
    if (emAtividade) {
        AnoLetivo(c, escola, itemCurso, anoBase);
    } else {
        c.DataVazia(QStringLiteral("INICIO ANO LETIVO"));
        c.DataVazia(QStringLiteral("TERMINO ANO LETIVO"));
    }
    Nome(c, escola);
    Cep(c, escola);
    CodigoObrigatorio(c, QStringLiteral("MUNICIPIO"), QStringLiteral("Cidade"), escola.CodigoMunicipio());
    CodigoObrigatorio(c, QStringLiteral("DISTRITO"), QStringLiteral("Distrito"), escola.CodigoDistrito());
    if (escola.Endereco().trimmed().isEmpty())
        c.Erro(QStringLiteral("Endereço"), QString(), C::NaoInformado());
    else
        c.TextoCenso(QStringLiteral("ENDERECO"), escola.Endereco().trimmed());
    c.TextoCensoOuVazio(QStringLiteral("NUMERO"), escola.Numero().trimmed());
    c.TextoCensoOuVazio(QStringLiteral("COMPLEMENTO"), escola.Complemento().trimmed());
    c.TextoCensoOuVazio(QStringLiteral("BAIRRO"), escola.Bairro().trimmed());
    // The area code follows the telephones: with no digits in either, it goes empty even if one
    // was supplied; with digits in at least one, a blank area code is an error.
    if (!TemTelefone(escola.Telefone()) && !TemTelefone(escola.OutroTelefone()))
        c.TextoVazio(QStringLiteral("DDD"));
    else if (ddd.trimmed().isEmpty())
        c.Erro(QStringLiteral("DDD"), QString(), C::NaoInformado());
    else
        c.Texto(QStringLiteral("DDD"), ddd.trimmed());
    Telefone(c, QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), escola.Telefone());
    Telefone(c, QStringLiteral("OUTRO TELEFONE"), QStringLiteral("Outro telefone"), escola.OutroTelefone());
    const QString email = escola.Email().trimmed();
    // The e-mail is optional but must be valid once given. The trimmed text is tested and written,
    // while the error shows it as it was typed.
    if (email.isEmpty())
        c.TextoVazio(QStringLiteral("EMAIL"));
    else if (!ControlUtils::ValidarEmail(email))
        c.Erro(QStringLiteral("E-mail"), escola.Email(), C::Invalido());
    else
        c.Texto(QStringLiteral("EMAIL"), email);
    c.TextoOuVazio(QStringLiteral("CODIGO ORGAO REGIONAL"), escola.CodigoOrgaoRegional().trimmed());
    Localizacao(c, escola);
    OrgaosPublicos(c, escola);
    EscolaPrivada(c, escola, emAtividade);
    Credencial(c, escola, emAtividade);
    EnsinoSuperior(c, escola, emAtividade);
    return this;
}

TRegistro99::TRegistro99() : TRegistro(QStringLiteral("99"))
{
}

TRegistro99* TRegistro99::Preencher()
{
    // Both fields are constants and nothing can be missing, so this record adds them directly and
    // takes neither a builder nor a list of criticisms.
    AddCampo(new TCampoString(QStringLiteral("TIPO REGISTRO"), QStringLiteral("99"), false));
    AddCampo(new TCampoString(QStringLiteral("CAMPO VAZIO"), QString(), true));
    return this;
}
