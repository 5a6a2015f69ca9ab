/*
 * Fills record 30, the person record of the school census, for a staff member or for a student.
 * Both Preencher methods bind a TConstrutorRegistro to the record, the list of critics and the
 * person's module and code, then go through the columns in groups: a value that passes its check
 * is written, one that does not apply is written empty, and a bad or missing one becomes a critic.
 * Name, parentage and address come from templates used by both, with TRotulos carrying the labels
 * that differ. The person is not read-only here: cleaned names are stored back into the object
 * while the record is filled. Database questions go through the IConsultasPessoasCenso passed in.
 */
#include "UntRegistro30.h"

#include "ClsAluno.h"
#include "ClsAlunoEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "EnumModulos.h"
#include "UntChavesPessoa.h"
#include "UntConstrutorRegistro.h"
#include "UntConsultasCenso.h"
#include "UntLGAlunos.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsCadastros.h"

#include <array>
#include <limits>

namespace {

using C = TConstrutorRegistro;

// The country code that the messages below quote as 76 (Brasil). It is compared with two different
// fields: the country of origin in Filiacao and the country of residence in Endereco.
constexpr int kBrasil = 76;

// For the text of critics and warnings; the birth date column itself receives the QDate. 5 March
// 2010 reads 05/03/2010.
QString TextoData(TData data)
{
    return data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Applied to what goes into the CPF, CEP and certificate columns. Critics quote the value as the
// person holds it, so the user recognises what was typed.
QString Digitos(const QString& texto)
{
    return ControlUtils::SomenteNumeros(texto);
}

// A name made of blanks alone comes out empty, which is what lets Filiacao treat it as a parent
// not informed.
QString Limpo(const QString& nome)
{
    return ControlUtils::RemoverEspacosDuplicados(nome.trimmed());
}

// Where the staff member's and the student's columns differ: the labels of
// their critics and the person word of the messages.
struct TRotulos {
    // Labels of the critics raised in Filiacao.
    QString Nacionalidade, PaisOrigem, Naturalidade;
    // Labels of the critics raised in Endereco.
    QString Pais, Cep, Cidade, Zona, LocalDiferenciada;
    // A whole message rather than a label: the text shown when the country of residence is not
    // accepted.
    QString PaisesPermitidos;
};

// Built at the first call and shared from then on, so the reference stays good for the rest of the
// run.
const TRotulos& RotulosServidor()
{
    // The values are matched to the fields by position. A field added or moved in TRotulos must be
    // added or moved in both label sets, or the labels slide to the wrong critics without a
    // compile error, as they are of one type.
    static const TRotulos r{
        QStringLiteral("Nacionalidade"), QStringLiteral("País de origem"), QStringLiteral("Naturalidade"),
        QStringLiteral("Endereço - País"), QStringLiteral("Endereço - CEP"), QStringLiteral("Endereço - Cidade"),
        QStringLiteral("Endereço - Zona de residência"), QStringLiteral("Endereço - Localização diferenciada"),
        QStringLiteral("Valor do campo inválido. O país informado não é permitido para residência do servidor. Apenas "
                       "os seguintes países são permitidos: \"ARGENTINA\", \"BOLÍVIA\", \"BRASIL\", \"COLÔMBIA\", "
                       "\"GUIANA\", \"GUINÉ FRANCESA\", \"PARAGUAI\", \"PERU\", \"SURINAME\", \"URUGUAI\" e "
                       "\"VENEZUELA\".")};
    return r;
}

// The student's counterpart of RotulosServidor, with the same fields in the same order. Most
// labels carry the "Endereço/Naturalidade" prefix, but the zone of residence does not.
const TRotulos& RotulosAluno()
{
    static const TRotulos r{
        QStringLiteral("Endereço/Naturalidade - Nacionalidade"), QStringLiteral("Endereço/Naturalidade - País de origem"),
        QStringLiteral("Endereço/Naturalidade - Naturalidade"), QStringLiteral("Endereço/Naturalidade - País"),
        QStringLiteral("Endereço/Naturalidade - CEP"), QStringLiteral("Endereço/Naturalidade - Cidade"),
        QStringLiteral("Zona de residência"), QStringLiteral("Endereço/Naturalidade - Localização diferenciada"),
        QStringLiteral("Valor do campo inválido. O país informado não é permitido para residência do aluno. Apenas os "
                       "seguintes países são permitidos: \"ARGENTINA\", \"BOLÍVIA\", \"BRASIL\", \"COLÔMBIA\", "
                       "\"GUIANA\", \"GUINÉ FRANCESA\", \"PARAGUAI\", \"PERU\", \"SURINAME\", \"URUGUAI\", e "
                       "\"VENEZUELA\".")};
    return r;
}

// A person name: cleaned, then the field, or no field and the critic.
// Returns the cleaned name.
QString Nome(C& c, const QString& coluna, const QString& nome, const QString& rotulo)
{
    // Cleaning comes before validation, so stray blanks alone do not decide the check, and the
    // critic shows the cleaned text.
    const QString limpo = Limpo(nome);
    if (ControlUtils::ValidarNomeCenso(limpo))
        c.TextoCenso(coluna, limpo);
    else
        c.Erro(rotulo, limpo, Registro30::NomeInvalido());
    // Returned even when the name was criticised: the caller stores the cleaned form in either
    // case.
    return limpo;
}

// Column 6; the cleaned name goes back.
template <class P>
void Identificacao(C& c, P& p)
{
    // Changes the person: after this call Nome() gives the cleaned name, including one that did
    // not pass validation.
    p.SetNome(Nome(c, QStringLiteral("NOME"), p.Nome(), QStringLiteral("Nome")));
}

// Columns 8 to 15, the same for both; the cleaned names go back.
template <class P>
void Filiacao(C& c, P& p, const TRotulos& r)
{
    // Both names are cleaned before anything is written because FILIACAO depends on the two
    // together. With a mother " Ana  Lima " and a blank father, FILIACAO is 1, MAE is written and
    // PAI is empty; with both blank FILIACAO is 0 and no critic is raised.
    const QString mae = Limpo(p.NomeMae());
    const QString pai = Limpo(p.NomePai());
    c.Inteiro(QStringLiteral("FILIACAO"), (!mae.isEmpty() || !pai.isEmpty()) ? 1 : 0);
    if (mae.isEmpty()) {
        c.TextoVazio(QStringLiteral("MAE"));
    } else {
        // The result is ignored on purpose, since mae is already clean and is stored on the next
        // line.
        Nome(c, QStringLiteral("MAE"), mae, QStringLiteral("Nome da mãe"));
        p.SetNomeMae(mae);
    }
    if (pai.isEmpty()) {
        c.TextoVazio(QStringLiteral("PAI"));
    } else {
        // The father does not go through Nome because he has a second condition: his name may not
        // equal the mother's. Both sides are normalised for that comparison, so it does not depend
        // on accents, while the column and the critic keep the name as cleaned.
        p.SetNomePai(pai);
        if (!ControlUtils::ValidarNomeCenso(pai))
            c.Erro(QStringLiteral("Nome do pai"), pai, Registro30::NomeInvalido());
        else if (ControlUtils::RemoverAcentosMaiusculas(pai) == ControlUtils::RemoverAcentosMaiusculas(mae))
            c.Erro(QStringLiteral("Nome do pai"), pai,
                   QStringLiteral("Valor do campo inválido. O nome do pai não pode ser igual ao nome da mãe."));
        else
            c.TextoCenso(QStringLiteral("PAI"), pai);
    }
    // For sex, colour and nationality the "none" member of the enum means not informed. It has to
    // be caught before ToCodigo, so that no code is written for it.
    if (p.Sexo() == EnSexo::NenhumSexo)
        c.Erro(QStringLiteral("Sexo"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("SEXO"), EnSexo::ToCodigo(p.Sexo()));
    if (p.Cor() == EnCor::CorNaoInformada)
        c.Erro(QStringLiteral("Cor/Raça"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("COR"), EnCor::ToCodigo(p.Cor()));
    const auto nacionalidade = p.Nacionalidade();
    if (nacionalidade == EnNacionalidade::NenhumaNacionalidade)
        c.Erro(r.Nacionalidade, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("NACIONALIDADE"), EnNacionalidade::ToCodigo(nacionalidade));
    const int pais = p.CodigoPaisOrigem();
    // Someone born abroad or naturalised counts as Brazilian for the country of origin. A missing
    // nationality falls on the other side: with country 76 and no nationality there are two
    // critics, one for the nationality and one for the country.
    const bool brasileiro = nacionalidade == EnNacionalidade::Brasileira
                            || nacionalidade == EnNacionalidade::BrasileiraExterior;
    // A missing country is tested first, so that code 0 is reported as not informed instead of as
    // a mismatch with the nationality.
    if (pais < 1)
        c.Erro(r.PaisOrigem, QString(), C::NaoInformado());
    else if (brasileiro && pais != kBrasil)
        c.Erro(r.PaisOrigem, QString::number(pais),
               QStringLiteral("Valor do campo inválido. O país de origem deve ser igual a 76 (Brasil) quando a "
                              "nacionalidade for 'BRASILEIRA' ou 'BRASILEIRA - NASCIDO NO EXTERIOR OU NATURALIZADO'."));
    else if (!brasileiro && pais == kBrasil)
        c.Erro(r.PaisOrigem, QString::number(pais),
               QStringLiteral("Valor do campo inválido. O país de origem não pode ser igual a 76 (Brasil) quando a "
                              "nacionalidade não for informada ou quando for igual a 'ESTRANGEIRA'."));
    else
        c.Inteiro(QStringLiteral("PAIS NACIONALIDADE"), pais);
    // Tests the nationality itself and not the flag above, which is wider: BrasileiraExterior is
    // Brazilian for the country but has no birth municipality to send, so the column goes empty,
    // as it does for a foreigner.
    if (nacionalidade != EnNacionalidade::Brasileira)
        c.InteiroVazio(QStringLiteral("MUNICIPIO NASCIMENTO"));
    else if (p.CodigoNaturalidade() < 1)
        c.Erro(r.Naturalidade, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("MUNICIPIO NASCIMENTO"), p.CodigoNaturalidade());
}

// Columns 42 to 46. A staff member linked to no exported class sends only
// the zone; a student always sends the address.
template <class P>
void Endereco(C& c, const P& p, const TRotulos& r, bool vinculado, IConsultasPessoasCenso& consultas)
{
    // This is the country of residence, not the country of origin used in Filiacao; a foreigner
    // living in Brazil is true here.
    const bool brasil = p.CodigoPais() == kBrasil;
    const QString cep = p.CEP().trimmed();
    // A lone "-" counts as no CEP, the same as an empty text.
    const bool cepPreenchido = !cep.isEmpty() && cep != QLatin1String("-");
    // The link is tested before the value, so a staff member without classes gets an empty column
    // and no critic, even with no country registered.
    if (!vinculado)
        c.InteiroVazio(QStringLiteral("PAIS RESIDENCIA"));
    else if (p.CodigoPais() < 1)
        c.Erro(r.Pais, QString(), C::NaoInformado());
    else if (!ControlUtils::PaisFazFronteira(p.CodigoPais()))
        c.Erro(r.Pais, p.Pais(), r.PaisesPermitidos);
    else
        c.Inteiro(QStringLiteral("PAIS RESIDENCIA"), p.CodigoPais());
    // A missing CEP is accepted in silence; a filled one is criticised when the residence is
    // outside Brazil. The lookup comes last, so it runs just for a filled CEP in Brazil, and it
    // compares the CEP with the municipality registered for the person.
    if (!vinculado || !cepPreenchido)
        c.TextoVazio(QStringLiteral("CEP"));
    else if (!brasil)
        c.Erro(r.Cep, p.CEP(),
               QStringLiteral("Valor do campo inválido. O campo só pode ser informado, quando o País de residência for "
                              "igual a \"BRASIL\"."));
    else if (consultas.CEPValidoMunicipio(p.CodigoMunicipio(), cep))
        c.Texto(QStringLiteral("CEP"), Digitos(cep));
    else
        c.Erro(r.Cep, p.CEP(), QStringLiteral("Valor do campo inválido. O CEP não pertence ao município informado."));
    // The municipality goes with the CEP: without a CEP the column is empty even if a municipality
    // is registered, and with a CEP the municipality becomes compulsory.
    if (!vinculado || !cepPreenchido)
        c.InteiroVazio(QStringLiteral("MUNICIPIO"));
    else if (p.CodigoMunicipio() < 1)
        c.Erro(r.Cidade, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("MUNICIPIO"), p.CodigoMunicipio());
    // The link is left out of this test on purpose of the rule above: living in Brazil is enough
    // to make the zone compulsory, for linked and unlinked people alike.
    if (!brasil)
        c.InteiroVazio(QStringLiteral("LOCALIZACAO"));
    else if (p.ZonaResidencia() == EnLocalizacao::NenhumaLocalizacao)
        c.Erro(r.Zona, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("LOCALIZACAO"), EnLocalizacao::ToCodigo(p.ZonaResidencia()));
    // Optional, so no differentiated location gives an empty column and no critic. The one
    // combination refused is a settlement area together with an urban zone; the critic then shows
    // the name of the location, not its code.
    const auto local = p.LocalizacaoDiferenciada();
    if (!vinculado || !brasil || local == EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada)
        c.InteiroVazio(QStringLiteral("LOCALIZACAO DIFERENCIADA"));
    else if (local == EnLocalizacaoDiferenciada::AreaAssentamento
             && p.ZonaResidencia() == EnLocalizacao::LocalizacaoUrbana)
        c.Erro(r.LocalDiferenciada, EnLocalizacaoDiferenciada::ToStr(local),
               QStringLiteral("Valor do campo inválido. O campo só pode ser informado com esse valor, quando a Zona de "
                              "residência for diferente de \"URBANA\"."));
    else
        c.Inteiro(QStringLiteral("LOCALIZACAO DIFERENCIADA"), EnLocalizacaoDiferenciada::ToCodigo(local));
}

// The birth date against the census dates; empty when it may be sent.
QString CriticaNascimento(TData nascimento, int anoBase, TData referencia, int maximo, int minimo,
                          const QString& pessoa)
{
    // The age is a difference of years and ignores the birthday. For base year 2024, someone born
    // in December 2006 already counts as 18.
    const int idade = anoBase - nascimento.Ano();
    // Tested first so that a date after the reference is reported as such and not as an age below
    // the minimum. The reference day itself is accepted, and with no reference date defined the
    // test is skipped.
    if (referencia.Definida() && nascimento.Serial() > referencia.Serial())
        return QStringLiteral("Valor do campo inválido. A data não pode ser posterior à data de referência do censo.");
    // The limits are inclusive: with a maximum of 95, an age of 95 passes and 96 is refused.
    if (idade > maximo)
        return QStringLiteral("Valor do campo inválido. O %1 não pode ter mais de %2 anos de idade.").arg(pessoa).arg(maximo);
    if (idade < minimo)
        return QStringLiteral("Valor do campo inválido. O %1 não pode ter menos de %2 anos de idade.").arg(pessoa).arg(minimo);
    // Callers read the empty text as permission to write the date.
    return QString();
}

// The columns of course slot i (1 to 3) and of knowledge area i, named
// once rather than built again at every line.
struct TColunasCurso {
    QString Codigo, Ano, Instituicao, Area;
};
// Takes the slot number counted from 1, as the file does. There is no range check, so i must stay
// between 1 and 3.
const TColunasCurso& ColunasCurso(int i)
{
    // The lambda runs once, at the first call, and the finished array is then kept unchanged for
    // later callers.
    static const std::array<TColunasCurso, 3> colunas = [] {
        std::array<TColunasCurso, 3> todas;
        for (size_t i = 0; i < todas.size(); ++i) {
            // Position 0 holds the names ending in 1, which is why the access below subtracts one.
            const QString n = QString::number(i + 1);
            todas[i] = {QStringLiteral("CODIGO CURSO ") + n, QStringLiteral("ANO CONCLUSAO ") + n,
                        QStringLiteral("INSTITUICAO ") + n, QStringLiteral("AREA CONHECIMENTO ") + n};
        }
        return todas;
    }();
    return colunas[size_t(i - 1)];
}

// Writes the columns of the three course slots, then the three knowledge areas. Without higher
// education they go empty, whatever courses the staff member still has registered.
void CursosSuperiores(C& c, const TServidor& s, int anoBase)
{
    const bool superior = s.Escolaridade() == EnEscolaridade::EscolaridadeSuperior;
    const TListaCursosSuperiores* cursos = s.CursosSuperiores();
    // Raised once for the whole list, and the slots are still processed afterwards, so a
    // repetition does not hide problems of single courses.
    if (superior && cursos && !cursos->Vazia() && !cursos->NomeCursoRepetido().isEmpty())
        c.Erro(QStringLiteral("Cursos superiores"), cursos->NomeCursoRepetido(),
               QStringLiteral("O servidor possui cursos superiores repetidos."));
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        const QString& codigo = ColunasCurso(i).Codigo;
        const QString& ano = ColunasCurso(i).Ano;
        const QString& instituicao = ColunasCurso(i).Instituicao;
        // Null covers three cases at once: no higher education, no list, or no course in this
        // position.
        const TCursoSuperior* curso = superior && cursos ? cursos->PorOrdem(i) : nullptr;
        if (!curso) {
            // Higher education requires at least one course, so a missing first slot is an error
            // and its three columns are not written. Missing slots 2 and 3 just go empty.
            if (superior && i == 1) {
                c.Erro(QStringLiteral("Curso superior - Curso 1"), QString(),
                       QStringLiteral("O professor deve ter pelo menos um curso superior preenchido, pois sua "
                                      "escolaridade foi informada como 'ENSINO SUPERIOR'."));
                continue;
            }
            c.TextoVazio(codigo);
            c.InteiroVazio(ano);
            c.InteiroVazio(instituicao);
            continue;
        }
        const QString rotulo = QStringLiteral("Curso superior ") + n;
        // The course exists but has no code. One critic is enough: year and institution go empty
        // instead of adding critics of their own.
        if (curso->CodigoCursoSuperior().trimmed().isEmpty()) {
            c.Erro(rotulo + QStringLiteral(" - Curso"), QString(),
                   QStringLiteral("O campo deve ser informado quando o servidor possuir o curso superior."));
            c.InteiroVazio(ano);
            c.InteiroVazio(instituicao);
            continue;
        }
        c.Texto(codigo, curso->CodigoCursoSuperior());
        const int conclusao = curso->AnoConclusao();
        const QString rotuloAno = rotulo + QStringLiteral(" - Ano conclusão");
        // From the general to the particular: missing, outside the accepted years, then against
        // the birth date. With base year 2024 and a birth in 1990, 1935 fails the second test,
        // 1990 the third, and 1991 is written. Without a birth date the third test is skipped.
        if (conclusao < 1)
            c.Erro(rotuloAno, QString(), C::NaoInformado());
        else if (conclusao < 1940 || conclusao > anoBase)
            c.Erro(rotuloAno, QString::number(conclusao),
                   QStringLiteral("Valor do campo inválido. O ano não pode ser anterior a 1940 e posterior ao ano do "
                                  "censo (%1).")
                       .arg(anoBase));
        else if (s.DataNascimento().Definida() && conclusao <= s.DataNascimento().Ano())
            c.Erro(rotuloAno, QString::number(conclusao),
                   QStringLiteral("Valor do campo inválido. O ano não pode ser igual ou anterior à data de nascimento "
                                  "do servidor (%1).")
                       .arg(TextoData(s.DataNascimento())));
        else
            c.Inteiro(ano, conclusao);
        if (curso->CodigoInstituicaoSuperior() < 1)
            c.Erro(rotulo + QStringLiteral(" - Instituição"), QString(), C::NaoInformado());
        else
            c.Inteiro(instituicao, curso->CodigoInstituicaoSuperior());
    }
    // The distinct areas in course order. Courses with areas 5, 5 and 8 give 5 and 8, so the first
    // two area columns are filled and the third is empty; an area below 1 is left out.
    QList<int> areas;
    for (int i = 1; superior && cursos && i <= 3; ++i)
        if (const TCursoSuperior* curso = cursos->PorOrdem(i))
            if (curso->CodigoArea() > 0 && !areas.contains(curso->CodigoArea()))
                areas << curso->CodigoArea();
    // The ternary is needed because arguments are evaluated before the call: without it, areas[i -
    // 1] would be read past the end of the list even when the column is to be empty.
    for (int i = 1; i <= 3; ++i)
        c.InteiroOuVazio(ColunasCurso(i).Area, i <= areas.size() ? areas[i - 1] : 0, i > areas.size());
}

}  // namespace

namespace Registro30 {

// The order is part of the data: NomeDeficiencia looks up a column here from the bare item code.
// The same list serves to empty the whole group, so a column left out of it would be missed in
// both uses.
const QStringList& Deficiencias()
{
    static const QStringList t = {"DEFICIENCIA CEGUEIRA", "DEFICIENCIA BAIXA VISAO", "DEFICIENCIA SURDEZ",
                                  "DEFICIENCIA AUDITIVA", "DEFICIENCIA SURDOCEGUEIRA", "DEFICIENCIA FISICA",
                                  "DEFICIENCIA INTELECTUAL", "DEFICIENCIA MULTIPLA", "DEFICIENCIA AUTISTA",
                                  "DEFICIENCIA SUPERDOTACAO"};
    return t;
}

// Depends on its order in the same way, through NomeRecurso. The last entry is the "none" choice,
// a column like the others.
const QStringList& Recursos()
{
    static const QStringList t = {"RECURSOS AUXILIO LEDOR", "RECURSOS AUXILIO TRANSCRICAO", "RECURSOS GUIA-INTERPRETE",
                                  "RECURSOS INTERPRETE DE LIBRAS", "RECURSOS LEITURA LABIAL",
                                  "RECURSOS PROVA AMPLIADA 18", "RECURSOS PROVA AMPLIADA 24",
                                  "RECURSOS CD DEFICIENTE VISUAL", "RECURSOS PROVA SEGUNDA LINGUA",
                                  "RECURSOS VIDEO LIBRAS", "RECURSOS PROVA EM BRAILLE", "RECURSOS NENHUM"};
    return t;
}

// Also in the order of the item codes. Having no postgraduate degree is an entry of its own, which
// is why an empty selection is criticised for a graduate.
const QStringList& PosGraduacoes()
{
    static const QStringList t = {"POSGRADUACAO ESPECIALIZACAO", "POSGRADUACAO MESTRADO", "POSGRADUACAO DOUTORADO",
                                  "POSGRADUACAO NENHUM"};
    return t;
}

// In the order of the item codes, with "none" as the last entry, for the same reason.
const QStringList& OutrosCursos()
{
    static const QStringList t = {
        "OUTROS CURSOS CRECHE", "OUTROS CURSOS PREESCOLA", "OUTROS CURSOS ANOS INICIAIS", "OUTROS CURSOS ANOS FINAIS",
        "OUTROS CURSOS MEDIO", "OUTROS CURSOS EJA", "OUTROS CURSOS ESPECIAL", "OUTROS CURSOS INDIGENA",
        "OUTROS CURSOS CAMPO", "OUTROS CURSOS AMBIENTAL", "OUTROS CURSOS DIREITOS HUMANOS",
        "OUTROS CURSOS DIVERSIDADE SEXUAL", "OUTROS CURSOS DIREITOS CRIANCA", "OUTROS CURSOS HISTORIA AFRICANA",
        "OUTROS CURSOS GESTAO ESCOLAR", "OUTROS CURSOS OUTROS", "OUTROS CURSOS NENHUM"};
    return t;
}

// These four turn an item's code into its column name. The last two are also handed as function
// pointers to ItensPorCodigo, so their signature must stay as it is.
QString NomeDeficiencia(int codigo) { return C::NomeTabela(Deficiencias(), codigo); }
QString NomeRecurso(int codigo) { return C::NomeTabela(Recursos(), codigo); }
QString NomePosGraduacao(int codigo) { return C::NomeTabela(PosGraduacoes(), codigo); }
QString NomeOutroCurso(int codigo) { return C::NomeTabela(OutrosCursos(), codigo); }

// One text for the critics of the person's, the mother's and the father's name.
QString NomeInvalido()
{
    return QStringLiteral("Valor do campo inválido. O nome deve possuir mais de uma palavra e não pode conter mais de "
                          "4 dígitos repetidos consecutivos.");
}

}  // namespace Registro30

TRegistro30Professor::TRegistro30Professor() : TRegistro(QStringLiteral("30"))
{
}

// Fills the record of a staff member and returns the record itself, so calls can be chained. The
// gestor flag changes two rules: the minimum age rises from 14 to 18 and the e-mail becomes
// compulsory.
TRegistro30Professor* TRegistro30Professor::Preencher(qint64 codigoEscolaInep, TServidor& s,
                                                      IConsultasPessoasCenso& consultas, TListaCriticas& criticas,
                                                      bool gestor)
{
    // Module and code are given once here, and the critics raised through c are tied to this staff
    // member.
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloServidores), QString::number(s.Codigo()));
    const TRotulos& r = RotulosServidor();
    const int anoBase = consultas.AnoBaseCenso();
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 30);
    // A school without an INEP code leaves the column untouched, with no critic in this record.
    if (codigoEscolaInep > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), codigoEscolaInep);
    // The prefix keeps the two kinds of person apart in the file: staff member 12 is PROF12 and
    // student 12 is ALU12, though both have the bare number 12.
    c.Texto(QStringLiteral("CODIGO PESSOA ENTIDADE"), QStringLiteral("PROF") + QString::number(s.Codigo()));
    // Optional for staff, so a missing code is sent empty without a critic; for a student the rule
    // is stricter.
    c.InteiroOuVazio(QStringLiteral("CODIGO INEP"), s.CodigoProfessorInep(), s.CodigoProfessorInep() <= 0);
    // Compulsory for both kinds of Brazilian. Anyone else without a CPF gets an empty column,
    // including a person with no nationality, who is criticised for that in Filiacao.
    if (ChavesPessoa::CPFPreenchido(s.CPF()))
        c.Texto(QStringLiteral("CPF"), Digitos(s.CPF()));
    else if (s.Nacionalidade() == EnNacionalidade::Brasileira || s.Nacionalidade() == EnNacionalidade::BrasileiraExterior)
        c.Erro(QStringLiteral("CPF"), s.CPF(), C::NaoInformado());
    else
        c.TextoVazio(QStringLiteral("CPF"));
    Identificacao(c, s);
    if (!s.DataNascimento().Definida()) {
        c.Erro(QStringLiteral("Data de nascimento"), QString(), C::NaoInformado());
    } else {
        // With base year 2024, a birth in 2007 gives 17: refused for a manager, accepted for other
        // staff. The upper limit of 95 is the same for both.
        const QString critica = CriticaNascimento(s.DataNascimento(), anoBase, consultas.DataReferenciaCenso(), 95,
                                                  gestor ? 18 : 14, QStringLiteral("servidor"));
        if (critica.isEmpty())
            c.Data(QStringLiteral("DATA NASCIMENTO"), s.DataNascimento().ParaQDate());
        else
            c.Erro(QStringLiteral("Data nascimento"), TextoData(s.DataNascimento()), critica);
    }
    Filiacao(c, s, r);
    c.Inteiro(QStringLiteral("DEFICIENCIA"), s.PossuiDeficiencia() ? 1 : 0);
    // Empty and 0 are different answers: without a disability the type columns are empty, while
    // with one the types not selected are sent as 0.
    if (!s.PossuiDeficiencia()) {
        c.InteirosVazios(Registro30::Deficiencias());
    } else {
        bool algum = false;
        for (const TItem* item : *s.Deficiencias()) {
            if (!item->VinculadoServidor()) {
                c.Inteiro(Registro30::NomeDeficiencia(item->Codigo()), 0);
                continue;
            }
            // Set before the checks, so a selected type that is refused does not also bring the
            // critic for having selected none.
            algum = true;
            QString critica = ControlUtils::CriticaDeficiencias(*s.Deficiencias(), *item);
            // Asked only when the item's own check passed, so an item has one critic at most. This
            // check looks at the list as a whole, so its message can repeat for several selected
            // types.
            if (critica.isEmpty())
                critica = ControlUtils::CriticaDeficienciaMultipla(*s.Deficiencias());
            if (critica.isEmpty())
                c.Inteiro(Registro30::NomeDeficiencia(item->Codigo()), 1);
            else
                c.Erro(QStringLiteral("Tipos de deficiência - ") + item->Nome(),
                       QStringLiteral("Tipo de deficiência selecionada"), critica);
        }
        if (!algum)
            c.Erro(QStringLiteral("Tipos de deficiência"), QString(),
                   QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tipo "
                                  "de deficiência, quando o professor possuir deficiência."));
    }
    // Assessment resources, NIS, certificate and the reason for missing documents are filled for
    // students; in a staff record they go empty.
    c.InteirosVazios(Registro30::Recursos());
    c.InteiroVazio(QStringLiteral("NIS"));
    c.TextoVazio(QStringLiteral("MATRICULA CERTIDAO"));
    c.InteiroVazio(QStringLiteral("JUSTIFICATIVA FALTA DOCUMENTO"));
    // Being linked means having a list of class links with something in it; a null list counts as
    // not linked and makes Endereco send less.
    Endereco(c, s, r, s.VinculosTurmas() && !s.VinculosTurmas()->Vazia(), consultas);
    const auto escolaridade = s.Escolaridade();
    if (escolaridade == EnEscolaridade::NenhumaEscolaridade)
        c.Erro(QStringLiteral("Identificação - Maior escolaridade concluída"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("ESCOLARIDADE"), EnEscolaridade::ToCodigo(escolaridade));
    const bool superior = escolaridade == EnEscolaridade::EscolaridadeSuperior;
    // Three cases: below secondary level the column is empty; at secondary level the type of
    // course is compulsory; with higher education it is sent if known and otherwise left empty
    // without a critic.
    if (!superior && escolaridade != EnEscolaridade::EscolaridadeMedio)
        c.InteiroVazio(QStringLiteral("ENSINO MEDIO CURSADO"));
    else if (s.EnsinoMedioCursado() != EnEnsinoMedioCursado::NenhumEnsinoMedioCursado)
        c.Inteiro(QStringLiteral("ENSINO MEDIO CURSADO"), EnEnsinoMedioCursado::ToCodigo(s.EnsinoMedioCursado()));
    else if (superior)
        c.InteiroVazio(QStringLiteral("ENSINO MEDIO CURSADO"));
    else
        c.Erro(QStringLiteral("Identificação - Ensino médio cursado"), QString(), C::NaoInformado());
    CursosSuperiores(c, s, anoBase);
    const auto vinculado = [](const TItem& i) { return i.VinculadoServidor(); };
    if (!superior) {
        // Postgraduate columns belong to higher education alone, so for other levels they go empty
        // without looking at what is selected.
        c.InteirosVazios(Registro30::PosGraduacoes());
    } else if (c.ItensPorCodigo(s.PosGraduacoes(), &Registro30::NomePosGraduacao, vinculado) == 0) {
        c.Erro(QStringLiteral("Pós-graduação"), QString(),
               QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento do campo %1, quando o "
                              "professor não possuir pós-graduação.")
                   .arg(C::Aspas(QStringLiteral("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"))));
    }
    // Asked at every level of schooling. Zero means that nothing is selected, not even the "none"
    // item, which has to be marked explicitly.
    if (c.ItensPorCodigo(s.OutrosCursos(), &Registro30::NomeOutroCurso, vinculado) == 0)
        c.Erro(QStringLiteral("Outros cursos"), QString(),
               QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento do campo 'NENHUM', quando o "
                              "professor não possuir outros cursos."));
    const QString email = s.Email().trimmed();
    // Tested before the address is looked at: someone who is not a manager gets an empty column
    // even with an e-mail registered, and an invalid one brings no critic.
    if (!gestor)
        c.TextoVazio(QStringLiteral("EMAIL"));
    else if (email.isEmpty())
        c.Erro(QStringLiteral("Endereço - E-mail"), QString(), C::NaoInformado());
    else if (!ControlUtils::ValidarEmail(email))
        c.Erro(QStringLiteral("Endereço - E-mail"), s.Email(), C::Invalido());
    else
        c.Texto(QStringLiteral("EMAIL"), s.Email());
    return this;
}

TRegistro30Aluno::TRegistro30Aluno() : TRegistro(QStringLiteral("30"))
{
}

// Fills the record of a student and returns the record itself. alunoEscola may be null; the check
// of the AEE class is then skipped. The columns kept for staff are emptied at the end.
TRegistro30Aluno* TRegistro30Aluno::Preencher(qint64 codigoEscolaInep, TAluno& a, IConsultasPessoasCenso& consultas,
                                              TListaCriticas& criticas, const TAlunoEscolaCenso* alunoEscola)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloAlunos), QString::number(a.CodigoAluno()));
    const TRotulos& r = RotulosAluno();
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 30);
    if (codigoEscolaInep > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), codigoEscolaInep);
    c.Texto(QStringLiteral("CODIGO PESSOA ENTIDADE"), QStringLiteral("ALU") + QString::number(a.CodigoAluno()));
    // A student must either have an INEP code or be marked as exempt; having neither is an error.
    // A code wins over the exemption mark when both are present.
    if (ChavesPessoa::CodigoInepPreenchido(a.CodigoAlunoInep()))
        c.Inteiro(QStringLiteral("CODIGO INEP"), a.CodigoAlunoInep());
    else if (a.IsentoCodigoInep())
        c.InteiroVazio(QStringLiteral("CODIGO INEP"));
    else
        c.Erro(QStringLiteral("Identificação - Código aluno INEP"), QString(),
               QStringLiteral("Valor do campo vazio. O aluno não possui valor para o campo e a opção Isento está "
                              "desmarcada. É necessário marcar a opção Isento, caso o aluno não possua o Código aluno "
                              "INEP."));
    // Reduced to digits before the test, so a CPF made of punctuation alone counts as empty. The
    // same value decides further down whether the student has a document. A missing CPF brings no
    // critic of its own.
    const QString cpf = Digitos(a.CPF());
    c.TextoOuVazio(QStringLiteral("CPF"), cpf);
    Identificacao(c, a);
    const TData nascimento = a.DataNascimento();
    if (!nascimento.Definida()) {
        c.Erro(QStringLiteral("Data de nascimento"), QString(), C::NaoInformado());
    } else {
        // The smallest int switches off the minimum age, as no age can be below it. The maximum is
        // 106.
        const QString critica = CriticaNascimento(nascimento, consultas.AnoBaseCenso(), consultas.DataReferenciaCenso(),
                                                  106, std::numeric_limits<int>::min(), QStringLiteral("aluno"));
        if (critica.isEmpty())
            c.Data(QStringLiteral("DATA NASCIMENTO"), nascimento.ParaQDate());
        else
            c.Erro(QStringLiteral("Data nascimento"), TextoData(nascimento), critica);
        // The age against the stage only warns: the date is sent.
        const QString idade = consultas.CriticaIdadeSerie(nascimento, consultas.SerieEtapaAluno(a.CodigoAluno()));
        // Checked even when the date was criticised above, so a date may bring both an error and a
        // warning.
        if (!idade.isEmpty())
            c.Alerta(QStringLiteral("Data de nascimento"), TextoData(nascimento), idade);
    }
    Filiacao(c, a, r);
    // Bound before the branch because both sides need it: one to write the types, the other to
    // find types marked against a "no". The list must therefore exist even for a student without a
    // disability.
    TListaItens& deficiencias = *a.Necessidades();
    if (a.PossuiDeficiencia()) {
        c.Inteiro(QStringLiteral("DEFICIENCIA"), 1);
        bool algum = false;
        for (const TItem* item : deficiencias) {
            if (!item->VinculadoAluno()) {
                c.Inteiro(Registro30::NomeDeficiencia(item->Codigo()), 0);
                continue;
            }
            algum = true;
            const QString valor = QStringLiteral("Tipo de deficiência selecionada");
            const QString critica = ControlUtils::CriticaDeficiencias(deficiencias, *item);
            // The check of the whole list is skipped when the item's own check already failed,
            // which keeps it to one critic per item. The two results stay apart because their
            // critics have different labels.
            const QString multipla = critica.isEmpty() ? ControlUtils::CriticaDeficienciaMultipla(deficiencias) : QString();
            if (!critica.isEmpty())
                c.Erro(QStringLiteral("Deficiência, transtorno do espectro autista ou altas habilidades/superdotação  - ")
                           + item->Nome(),
                       valor, critica);
            else if (!multipla.isEmpty())
                c.Erro(QStringLiteral("Tipos de deficiência - ") + item->Nome(), valor, multipla);
            else
                c.Inteiro(Registro30::NomeDeficiencia(item->Codigo()), 1);
        }
        if (!algum)
            c.Erro(QStringLiteral("Tipos de deficiência"), QString(),
                   QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tipo "
                                  "de deficiência, quando o aluno possuir deficiência."));
    } else {
        // An AEE class contradicts the answer that there is no disability, so the critic takes the
        // place of the 0.
        if (alunoEscola && alunoEscola->CodigoTurmaAEE() > 0)
            c.Erro(QStringLiteral("Censo escolar - Necessidades educacionais especiais - Possui deficiência, transtorno "
                                  "ou superdotação"),
                   QStringLiteral("NÃO"),
                   QStringLiteral("Valor do campo inválido. O aluno possui vínculo em turma de AEE, porém informou que "
                                  "não possui deficiência, transtorno ou superdotação."));
        else
            c.Inteiro(QStringLiteral("DEFICIENCIA"), 0);
        // A second and separate contradiction: types still marked although the answer is no. Both
        // critics can appear for the same student.
        if (deficiencias.QuantidadeMarcados() < 1)
            c.InteirosVazios(Registro30::Deficiencias());
        else
            c.Erro(QStringLiteral("Possui deficiência, transtorno ou superdotação "), QStringLiteral("NÃO"),
                   QStringLiteral("Valor do campo inválido. É obrigatório o preenchimento do campo com SIM quando o "
                                  "aluno possuir algum tipo de deficiência."));
    }
    // Resources for the INEP assessments: only for a disability or disorder
    // other than high abilities alone.
    if (a.PossuiDeficiencia() && a.PossuiDeficienciaOuTranstorno()) {
        bool algum = false;
        for (const TItem* item : *a.Recursos()) {
            if (!item->VinculadoAluno()) {
                c.Inteiro(Registro30::NomeRecurso(item->Codigo()), 0);
                continue;
            }
            algum = true;
            // A resource is judged against the other resources and against the student's
            // disabilities, so a change in either list can alter the result for this item.
            const TCriticaRecurso critica = TLGAlunos::CriticaRecursos(*item, *a.Recursos(), deficiencias);
            if (critica.Mensagem.isEmpty())
                c.Inteiro(Registro30::NomeRecurso(item->Codigo()), 1);
            else
                c.Erro(QStringLiteral("Recursos necessários em avaliações do Inep  - ") + item->Nome(),
                       QStringLiteral("Tipo de recurso selecionado"), critica.Mensagem);
        }
        if (!algum)
            c.Erro(QStringLiteral("Recursos necessários em avaliações do Inep "), QString(),
                   QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tipo "
                                  "de recurso, quando o aluno possuir deficiência."));
    } else {
        // Empty rather than 0, because the question about resources does not apply to this
        // student.
        c.InteirosVazios(Registro30::Recursos());
    }
    // The NIS is optional: zero or less goes empty, and validation runs just for a number that was
    // filled in.
    if (a.NIS() <= 0)
        c.InteiroVazio(QStringLiteral("NIS"));
    else if (ControlUtils::ValidarNIS(QString::number(a.NIS())))
        c.Inteiro(QStringLiteral("NIS"), a.NIS());
    else
        c.Erro(QStringLiteral("Identificação - NIS"), QString::number(a.NIS()), C::Invalido());
    const QString certidao = a.MatriculaCertidao().trimmed();
    const QString rotuloCertidao = QStringLiteral("Documentos - Certidão civil - Número matrícula");
    // The order matters: an absent certificate is accepted, an invalid one is an error, and the
    // type is read only from a number already found valid. The database is asked last, so just for
    // a certificate that would otherwise be sent.
    if (!ChavesPessoa::CertidaoPreenchida(certidao)) {
        c.TextoVazio(QStringLiteral("MATRICULA CERTIDAO"));
    } else if (!ControlUtils::ValidarMatriculaCertidao(certidao, true)) {
        c.Erro(rotuloCertidao, a.MatriculaCertidao(), C::Invalido());
    } else if (ControlUtils::TipoMatriculaCertidao(certidao) != 1) {
        // Not an error: the column goes empty and the warning tells the user why, so the rest of
        // the record can still be sent.
        c.TextoVazio(QStringLiteral("MATRICULA CERTIDAO"));
        c.Alerta(rotuloCertidao, a.MatriculaCertidao(),
                 QStringLiteral("A certidão informada não pode ser de casamento. Nesse caso, será enviado valor vazio "
                                "para o campo no arquivo."));
    } else if (consultas.CertidaoUtilizadaOutroAluno(certidao, a.CodigoAluno())) {
        c.Erro(rotuloCertidao, a.MatriculaCertidao(),
               QStringLiteral("Valor do campo já está sendo utilizado por outro aluno."));
    } else {
        c.Texto(QStringLiteral("MATRICULA CERTIDAO"), Digitos(certidao));
    }
    // Looks at what is registered, not at what was sent: a certificate left out above because of
    // its type still counts as a document, and no justification is then asked for.
    const bool documento =
        ChavesPessoa::CPFPreenchido(cpf) || a.NIS() != 0 || ChavesPessoa::CertidaoPreenchida(certidao);
    // With a document the justification goes empty even if one is registered; without one it is
    // compulsory.
    if (documento)
        c.InteiroVazio(QStringLiteral("JUSTIFICATIVA FALTA DOCUMENTO"));
    else if (a.JustificativaFaltaDocumento() == EnJustificativaFaltaDocumento::NenhumaJustificativa)
        c.Erro(QStringLiteral("Documentos - Opções gerais - Justificativa da falta de documentação "), QString(),
               C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("JUSTIFICATIVA FALTA DOCUMENTO"),
                  EnJustificativaFaltaDocumento::ToCodigo(a.JustificativaFaltaDocumento()));
    // The link is fixed as true because the address of a student does not depend on classes.
    Endereco(c, a, r, true, consultas);
    c.InteiroVazio(QStringLiteral("ESCOLARIDADE"));
    c.InteiroVazio(QStringLiteral("ENSINO MEDIO CURSADO"));
    // A student has no higher education: the staff columns empty.
    for (int i = 1; i <= 3; ++i) {
        // Sent as empty and not skipped, so that the student's record covers the same course
        // columns as the staff one.
        c.TextoVazio(ColunasCurso(i).Codigo);
        c.InteiroVazio(ColunasCurso(i).Ano);
        c.InteiroVazio(ColunasCurso(i).Instituicao);
    }
    // Kept in its own loop, giving the order CursosSuperiores uses: the three course slots first,
    // then the three areas.
    for (int i = 1; i <= 3; ++i)
        c.InteiroVazio(ColunasCurso(i).Area);
    c.InteirosVazios(Registro30::PosGraduacoes());
    c.InteirosVazios(Registro30::OutrosCursos());
    c.TextoVazio(QStringLiteral("EMAIL"));
    return this;
}
