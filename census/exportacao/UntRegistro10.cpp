/*
 * Turns a school's infrastructure and teaching data into the fields of one census line, raising a
 * critic where an answer is missing or contradicts another. Preencher drives the work: it wraps
 * the record and the critic list in one TConstrutorRegistro and passes that to the helpers, which
 * share no other changing state. Item lists go through Itens, which pairs item codes with the
 * field-name tables and returns how many items are marked; that count decides the "at least one"
 * critics. Two answers are worked out once and gate later blocks: whether the school works in a
 * school building and whether it has computers.
 */
#include "UntRegistro10.h"

#include "ClsEscola.h"
#include "ClsValida.h"
#include "EnumModulos.h"
#include "UntConstrutorRegistro.h"

#include <QStringList>

namespace {

using C = TConstrutorRegistro;

// The field names of a census item list, by item code from 1.
const QStringList kLocais = {"LOCAL PREDIO", "LOCAL OUTRA ESCOLA", "LOCAL GALPAO", "LOCAL ATENDIMENTO SOCIO",
                             "LOCAL PRISIONAL", "LOCAL OUTROS"};
// The codes form five consecutive blocks: water 1 to 5, energy 6 to 9, sewage 10 to 13, rubbish
// destination 14 to 18 and rubbish treatment 19 to 22. Abastecimentos repeats these bounds, so a
// name inserted in the middle would shift both the later codes and the blocks.
const QStringList kAbastecimentos = {
    "AGUA REDE", "AGUA POCO", "AGUA CACIMBA", "AGUA FONTE", "AGUA NAO HA", "ENERGIA REDE",
    "ENERGIA GERADOR FOSSIL", "ENERGIA RENOVAVEIS", "ENERGIA NAO HA", "ESGOTO REDE", "ESGOTO FOSSA SEPTICA",
    "ESGOTO FOSSA COMUM", "ESGOTO NAO HA", "LIXO COLETA", "LIXO QUEIMA", "LIXO ENTERRA", "LIXO PODER PUBLICO",
    "LIXO OUTRA AREA", "LIXO SEPARACAO", "LIXO REUTILIZACAO", "LIXO RECICLAGEM", "LIXO NAO FAZ"};
// The position gives the code, so names cannot be reordered without changing the item codes too.
// The last one, code 35, declares that there are none; being an item like the others, marking it
// is enough to pass the check in Preencher.
const QStringList kDependencias = {
    "DEPENDENCIAS ALMOXARIFADO", "DEPENDENCIAS AREA VERDE", "DEPENDENCIAS AUDITORIO", "DEPENDENCIAS BANHEIRO",
    "DEPENDENCIAS BANHEIRO DEFICIENCIA", "DEPENDENCIAS BANHEIRO INFANTIL", "DEPENDENCIAS BANHEIRO FUNCIONARIOS",
    "DEPENDENCIAS BANHEIRO CHUVEIRO", "DEPENDENCIAS BIBLIOTECA", "DEPENDENCIAS COZINHA", "DEPENDENCIAS DESPENSA",
    "DEPENDENCIAS DORMITORIO ALUNO", "DEPENDENCIAS DORMITORIO PROFESSOR", "DEPENDENCIAS CIENCIAS",
    "DEPENDENCIAS INFORMATICA", "DEPENDENCIAS PARQUE", "DEPENDENCIAS PATIO COBERTO", "DEPENDENCIAS PATIO DESCOBERTO",
    "DEPENDENCIAS PISCINA", "DEPENDENCIAS QUADRA COBERTA", "DEPENDENCIAS QUADRA DESCOBERTA",
    "DEPENDENCIAS REFEITORIO", "DEPENDENCIAS REPOUSO ALUNO", "DEPENDENCIAS ATELIE ARTES", "DEPENDENCIAS MUSICA",
    "DEPENDENCIAS ESTUDIO DANCA", "DEPENDENCIAS MULTIUSO", "DEPENDENCIAS TERREIRAO", "DEPENDENCIAS VIVEIRO",
    "DEPENDENCIAS DIRETORIA", "DEPENDENCIAS LEITURA", "DEPENDENCIAS PROFESSORES", "DEPENDENCIAS RECURSOS AEE",
    "DEPENDENCIAS SECRETARIA", "DEPENDENCIAS NENHUMA"};
// Code 9 declares that the school has no such resource, which counts as an answer.
const QStringList kAcessibilidades = {
    "ACESSIBILIDADE CORRIMAO", "ACESSIBILIDADE ELEVADOR", "ACESSIBILIDADE PISOS TATEIS",
    "ACESSIBILIDADE PORTAS VAO LIVRE", "ACESSIBILIDADE RAMPAS", "ACESSIBILIDADE SINALIZACAO SONORA",
    "ACESSIBILIDADE SINALIZACAO TATIL", "ACESSIBILIDADE SINALIZACAO VISUAL", "ACESSIBILIDADE NENHUM"};
// Preencher looks up code 2, the computers, to decide whether the computer counts and the local
// networks apply.
const QStringList kEquipamentos = {
    "EQUIPAMENTOS PARABOLICA", "EQUIPAMENTOS COMPUTADORES", "EQUIPAMENTOS COPIADORA", "EQUIPAMENTOS IMPRESSORA",
    "EQUIPAMENTOS MULTIFUNCIONAL", "EQUIPAMENTOS SCANNER", "EQUIPAMENTOS DVD", "EQUIPAMENTOS SOM",
    "EQUIPAMENTOS TELEVISAO", "EQUIPAMENTOS LOUSA DIGITAL", "EQUIPAMENTOS DATA SHOW"};
// Internet tests these codes by number: 3 opens the equipment fields, 1 to 4 are real accesses
// that call for a broadband answer, and 5 states that there is no internet.
const QStringList kInternet = {"INTERNET ADMINISTRATIVO", "INTERNET ENSINO", "INTERNET ALUNOS", "INTERNET COMUNIDADE",
                               "INTERNET NAO POSSUI"};
const QStringList kEquipamentosInternet = {"EQUIPAMENTOS INTERNET ESCOLA", "EQUIPAMENTOS INTERNET PESSOAIS"};
// A school with computers but no network answers by marking code 3; leaving the whole list
// unmarked is an error.
const QStringList kRedesLocais = {"REDE LOCAL CABO", "REDE LOCAL WIRELESS", "REDE LOCAL NENHUM"};
// Indexed by census post from 1. The loop in Preencher takes its upper bound from the size of this
// list, so a fourteenth name would at once be queried as post 14.
const QStringList kFuncionarios = {
    "FUNCIONARIOS AUXILIAR SECRETARIA", "FUNCIONARIOS AUXILIAR SERVICO GERAL", "FUNCIONARIOS BIBLIOTECARIO",
    "FUNCIONARIOS BOMBEIRO", "FUNCIONARIOS COORDENADOR TURNO", "FUNCIONARIOS FONOAUDIOLOGO",
    "FUNCIONARIOS NUTRICIONISTA", "FUNCIONARIOS PSICOLOGO", "FUNCIONARIOS COZINHEIRO",
    "FUNCIONARIOS SUPERVISOR PEDAGOGICO", "FUNCIONARIOS SECRETARIO ESCOLAR", "FUNCIONARIOS SEGURANCA",
    "FUNCIONARIOS MONITOR LABORATORIO"};
// Neither this list nor kMateriais has a minimum: Preencher ignores the count that Itens returns
// for them.
const QStringList kFormasEnsino = {"ENSINO SERIES ANUAIS", "ENSINO PERIODOS SEMESTRAIS", "ENSINO CICLOS FUNDAMENTAL",
                                   "ENSINO NAO SERIADOS", "ENSINO MODULOS", "ENSINO ALTERNANCIA"};
const QStringList kMateriais = {
    "MATERIAIS MULTIMIDIA", "MATERIAIS BRINQUEDOS INFANTIL", "MATERIAIS CIENTIFICOS", "MATERIAIS EQUIPAMENTO SOM",
    "MATERIAIS INSTRUMENTOS MUSICAIS", "MATERIAIS JOGOS EDUCATIVOS", "MATERIAIS ATIVIDADES CULTURAIS",
    "MATERIAIS RECREACAO", "MATERIAIS EDUCACAO INDIGENA", "MATERIAIS EDUCACAO ETNICO RACIAL",
    "MATERIAIS EDUCACAO CAMPO"};
// Linguas tests code 1 by number to know whether the indigenous language codes apply.
const QStringList kLinguas = {"LINGUA INDIGENA", "LINGUA PORTUGUESA"};
// Used only for a school with an entrance exam. Code 6 states that no places are reserved and
// passes the "at least one" check.
const QStringList kCotas = {"COTAS AUTODECLARADO PPI", "COTAS CONDICAO RENDA", "COTAS ESCOLA PUBLICA",
                            "COTAS PESSOA DEFICIENCIA", "COTAS OUTROS GRUPOS", "COTAS SEM RESERVAS"};
const QStringList kColegiados = {"COLEGIADOS ASSOCIACAO PAIS", "COLEGIADOS ASSOCIACAO PAIS MESTRES",
                                 "COLEGIADOS CONSELHO TUTELAR", "COLEGIADOS GREMIO ESTUDANTIL", "COLEGIADOS OUTROS",
                                 "COLEGIADOS NAO HA"};

// The name of an item's field; an unknown code gives an empty name.
QString Nome(const QStringList& nomes, int codigo)
{
    // Codes start at 1 and the list at 0, so code 1 reads index 0. Unlike operator[], value()
    // accepts an index outside the list: code 0 asks for index -1 and gets an empty string.
    return nomes.value(codigo - 1);
}

// One field per item, its mark as 0 or 1 (an unmarked item goes empty when
// told); the number of marked items.
template <class Lista>
int Itens(C& c, const Lista* lista, const QStringList& nomes, bool vazioDesmarcado = false)
{
    int marcados = 0;
    // Without a list no field is written, neither 0 nor empty, and the 0 returned makes a caller
    // that requires an answer raise its critic.
    if (!lista)
        return 0;
    for (const auto* item : *lista) {
        marcados += item->Marcado() ? 1 : 0;
        // The empty flag needs both conditions: a marked item is written as 1 even with
        // vazioDesmarcado set, and an unmarked one as 0 when it is not set.
        c.InteiroOuVazio(Nome(nomes, item->Codigo()), item->Marcado() ? 1 : 0, vazioDesmarcado && !item->Marcado());
    }
    return marcados;
}

// Serves the answers that hang on one given item. A missing list counts as not marked, so the
// dependent fields go empty.
template <class Lista>
bool Marcado(const Lista* lista, int codigo)
{
    return lista && lista->MarcadoPorCodigo(codigo) != nullptr;
}

// The argument is a noun phrase with its article, set between "pelo menos" and the full stop, so
// callers add neither. It is decoded as UTF-8 to keep the accents.
QString PeloMenosUm(const char* oque)
{
    return C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento de pelo menos %1.").arg(QString::fromUtf8(oque));
}

// Settles six slots, each ending as an empty field, a written code or a critic, and then checks
// that a shared building named at least one school.
void Compartilhadas(C& c, const TEscola& escola, bool predio)
{
    const QString nome = QStringLiteral("CODIGO ESCOLA COMPARTILHA %1");
    int informadas = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        // The list of schools is read only when the building is declared shared; otherwise all six
        // slots come out empty, whatever the list still holds.
        const TEscolaCompartilhada* e = escola.PredioCompartilhado() == EnPredioCompartilhado::Sim
                                            ? escola.EscolasCompartilhadas()->PorOrdem(slot)
                                            : nullptr;
        if (!e) {
            c.InteiroVazio(nome.arg(slot));
            continue;
        }
        const int codigo = e->CodigoEscolaCompartilhada();
        const QString rotulo = QStringLiteral("Infra-estrutura - Local de funcionamento - Códigos das escolas com a "
                                              "qual compartilha o prédio - Código %1")
                                   .arg(slot);
        // At most one critic per slot, from the first test that fails: the school's own code, then
        // the length, then the state. ValidaCodigoEscola therefore sees only codes that are eight
        // characters long; 1234567, with seven, stops at the length test.
        if (codigo == escola.CodigoEscolaInep())
            c.Erro(rotulo, QString::number(codigo),
                   C::Invalido() + QStringLiteral(" O código não pode ser igual ao código INEP da escola atual."));
        else if (QString::number(codigo).size() != 8)
            c.Erro(rotulo, QString::number(codigo),
                   C::Invalido() + QStringLiteral(" O código deve possuir 8 dígitos numéricos."));
        else if (!TValida::ValidaCodigoEscola(codigo, escola.CodigoUf()))
            c.Erro(rotulo, QString::number(codigo),
                   C::Invalido() + QStringLiteral(" O código deve ser de uma escola do mesmo estado da escola atual."));
        else
            c.Inteiro(nome.arg(slot), codigo);
        // A refused code counts too. The school did name a partner, so it gets the critic about
        // that code and not a second one saying that nothing was filled in.
        ++informadas;
    }
    // A shared building names the schools it is shared with.
    if (predio && escola.PredioCompartilhado() == EnPredioCompartilhado::Sim && informadas == 0)
        c.Erro(QStringLiteral("Infra-estrutura - Local de funcionamento - Códigos das escolas com a qual compartilha o "
                              "prédio"),
               QString(), PeloMenosUm("uma escola com a qual compartilha o prédio"));
}

// Writes the 22 marks in one go, then checks the five groups separately, since one mark somewhere
// in the list does not answer the other questions.
void Abastecimentos(C& c, const TEscola& escola)
{
    Itens(c, escola.Abastecimentos(), kAbastecimentos);
    struct TGrupo {
        int De;
        int Ate;
        const char* Oque;
        const char* Rotulo;
    };
    // Both bounds are inclusive and follow the blocks of kAbastecimentos; the two texts complete
    // the critic and its label.
    static const TGrupo grupos[] = {
        {1, 5, "um abastecimento de água", "Abastecimentos de água"},
        {6, 9, "uma fonte de energia elétrica", "Fontes de energia elétrica"},
        {10, 13, "um esgotamento sanitário", "Esgotamento sanitário"},
        {14, 18, "uma destinação do lixo", "Destinações do lixo"},
        {19, 22, "um tratamento do lixo/resíduo", "Tratamento do lixo/resíduos que a escola realiza"},
    };
    for (const TGrupo& g : grupos) {
        // Starts afresh for each group. A school that marks only code 1 (water) and code 6
        // (energy) gets three critics: sewage, rubbish destination and rubbish treatment.
        bool algum = false;
        for (const auto* item : *escola.Abastecimentos())
            algum = algum || (item->Marcado() && item->Codigo() >= g.De && item->Codigo() <= g.Ate);
        if (!algum)
            c.Erro(QStringLiteral("Infra-estrutura - Abastecimento / Tratamento - ") + QString::fromUtf8(g.Rotulo),
                   QString(), PeloMenosUm(g.Oque));
    }
}

// Settles the rooms inside and outside the building first in meaning as well as in order: the two
// special counts below are limited by their sum.
void Salas(C& c, const TEscola& escola, bool predio)
{
    const QString rotulo =
        QStringLiteral("Infra-estrutura - Recursos de acessibilidade / Salas de aula - Salas utilizadas dentro do prédio");
    const int dentro = escola.SalasDentro();
    const int fora = escola.SalasFora();
    // Rooms inside require the school building. With it, 0 inside and 3 outside gives an empty
    // field, while 0 and 0 gives a critic. Without it, 4 inside is refused and 0 goes empty.
    if (predio && dentro >= 1)
        c.Inteiro(QStringLiteral("SALAS DENTRO PREDIO"), dentro);
    else if (predio && fora == 0)
        c.Erro(rotulo, QString(), C::NaoInformado());
    else if (!predio && dentro >= 1)
        c.Erro(rotulo, QString::number(dentro),
               C::Invalido() + QStringLiteral(" Para informar valor para o campo, a escola deve possuir o local %1 "
                                              "informado.")
                                   .arg(C::Aspas(QStringLiteral("PRÉDIO ESCOLAR"))));
    else
        c.InteiroVazio(QStringLiteral("SALAS DENTRO PREDIO"));
    // Rooms outside are optional at this point: a value below 1 becomes an empty field, not 0.
    c.InteiroOuVazio(QStringLiteral("SALAS FORA PREDIO"), fora, fora < 1);
    const QString dentroTexto = C::Aspas(QStringLiteral("Salas utilizadas dentro do prédio"));
    const QString foraTexto = C::Aspas(QStringLiteral("Salas utilizadas fora do prédio"));
    const auto contagem = [&](const char* nome, const char* rotuloSala, int quantidade) {
        const QString r = QStringLiteral("Infra-estrutura - Recursos de acessibilidade / Salas de aula - ")
                          + QString::fromUtf8(rotuloSala);
        // The case without rooms is tested before the sum, because a quantity of 1 or more also
        // exceeds a sum of 0 and would get the less exact message. With 5 rooms inside and 2
        // outside, 7 is written and 8 is refused.
        if (quantidade < 1)
            c.InteiroVazio(QLatin1String(nome));
        else if (dentro <= 0 && fora <= 0)
            c.Erro(r, QString::number(quantidade),
                   C::Invalido() + QStringLiteral(" O campo não pode ser preenchido quando nenhum dos campos %1 ou %2 "
                                                  "não forem preenchidos.")
                                       .arg(dentroTexto, foraTexto));
        else if (quantidade > dentro + fora)
            c.Erro(r, QString::number(quantidade),
                   C::Invalido() + QStringLiteral(" O valor do campo não pode ser maior que a soma do campo %1 com o "
                                                  "campo %2.")
                                       .arg(dentroTexto, foraTexto));
        else
            c.Inteiro(QLatin1String(nome), quantidade);
    };
    contagem("SALAS CLIMATIZADAS", "Salas climatizadas", escola.SalasClimatizadas());
    contagem("SALAS ACESSIBILIDADE", "Salas de acessibilidade a deficientes", escola.SalasAcessibilidade());
}

void Equipamentos(C& c, const TEscola& escola, bool computadores)
{
    for (const TItemVinculoEscola* item : *escola.Equipamentos()) {
        const QString nome = Nome(kEquipamentos, item->Codigo());
        // The list mixes two kinds of item, which is why Itens does not serve here: those with a
        // quantity give that number, or empty below 1, and the others give their mark as 0 or 1.
        if (item->PossuiQuantidade())
            c.InteiroOuVazio(nome, item->Quantidade(), item->Quantidade() < 1);
        else
            c.Inteiro(nome, item->Marcado() ? 1 : 0);
    }
    // The counts by type depend on the computers being marked in the equipment list. Without that
    // mark, 12 registered desktops still come out as an empty field, so the line does not
    // contradict itself.
    const auto computador = [&](const char* nome, int quantidade) {
        c.InteiroOuVazio(QLatin1String(nome), quantidade, !computadores || quantidade < 1);
    };
    computador("COMPUTADORES DESKTOP", escola.ComputadoresDesktop());
    computador("COMPUTADORES PORTATEIS", escola.ComputadoresPortateis());
    computador("COMPUTADORES TABLETS", escola.ComputadoresTablets());
}

void Internet(C& c, const TEscola& escola, bool computadores)
{
    // The call inside the condition is what writes the fields; its result only feeds the test. The
    // same form recurs below, and calling Itens again for the message would write the fields
    // twice.
    if (Itens(c, escola.AcessosInternet(), kInternet) == 0)
        c.Erro(QStringLiteral("Internet - Acesso à internet"), QString(), PeloMenosUm("um acesso à internet"));
    // Code 3 is access for the pupils. Only then is the equipment they use asked for, with at
    // least one mark required.
    if (Marcado(escola.AcessosInternet(), 3)) {
        if (Itens(c, escola.EquipamentosInternet(), kEquipamentosInternet) == 0)
            c.Erro(QStringLiteral("Internet - Equipamentos que os aluno(a)s usam para acessar a internet da escola"),
                   QString(), PeloMenosUm("um equipamento que os alunos usam para acessar a internet"));
    } else {
        c.InteirosVazios(kEquipamentosInternet);
    }
    // Code 5, no internet, satisfies the first check but is left out of this loop, so broadband
    // goes empty instead of being demanded from a school that has no access.
    bool algumAcesso = false;
    for (int codigo = 1; codigo <= 4; ++codigo)
        algumAcesso = algumAcesso || Marcado(escola.AcessosInternet(), codigo);
    if (!algumAcesso)
        c.InteiroVazio(QStringLiteral("BANDA LARGA"));
    else if (escola.BandaLarga() == EnInternetBandaLarga::NaoInformado)
        c.Erro(QStringLiteral("Internet - Banda larga"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("BANDA LARGA"), EnInternetBandaLarga::ToCodigo(escola.BandaLarga()));
    // Local networks follow the computers and not the internet: a school with computers but no
    // internet must still answer.
    if (!computadores)
        c.InteirosVazios(kRedesLocais);
    else if (Itens(c, escola.RedesLocais(), kRedesLocais) == 0)
        c.Erro(QStringLiteral("Internet - Rede local de interligação de computadores existentes na escola "), QString(),
               PeloMenosUm("uma rede local"));
}

void Alimentacao(C& c, const TEscola& escola)
{
    if (!escola.Alimentacao())
        c.Inteiro(QStringLiteral("ALIMENTACAO"), 0);
    else if (escola.PossuiTurmaMediacao(EnTipoMediacao::Presencial)
             || escola.PossuiTurmaMediacao(EnTipoMediacao::SemiPresencial))
        c.Inteiro(QStringLiteral("ALIMENTACAO"), 1);
    else
        c.Erro(QStringLiteral("Dados educacionais - Atendimento educacional - Alimentação escolar para os aluno(a)s"),
               C::Aspas(QStringLiteral("NÃO")),
               QStringLiteral("O campo não pode ser igual a \"NÃO\" quando o campo %1 de todas as turmas da escola for "
                              "igual a \"Educação a Distância\".")
                   .arg(C::Aspas(QStringLiteral("Tipo de mediação"))));
}

void Linguas(C& c, const TEscola& escola)
{
    c.Inteiro(QStringLiteral("ESCOLA INDIGENA"), escola.EscolaIndigena() ? 1 : 0);
    if (!escola.EscolaIndigena())
        c.InteirosVazios(kLinguas);
    else if (Itens(c, escola.LinguasEnsino(), kLinguas) == 0)
        c.Erro(QStringLiteral("Dados educacionais - Língua de ensino - Língua em que o ensino é ministrado"), QString(),
               PeloMenosUm("uma língua de ensino"));
    // The three codes apply only to an indigenous school that marks the indigenous language, code
    // 1. One that marks just Portuguese leaves them empty without a critic.
    const QStringList codigos = {"CODIGO LINGUA INDIGENA 1", "CODIGO LINGUA INDIGENA 2", "CODIGO LINGUA INDIGENA 3"};
    if (!escola.EscolaIndigena() || !Marcado(escola.LinguasEnsino(), 1)) {
        c.InteirosVazios(codigos);
        return;
    }
    // If the list yields no indigenous entry, zeros stand in for its codes and the first one then
    // raises the critic.
    const TLinguaEnsinoEscola* indigena = escola.LinguasEnsino()->LinguaIndigena();
    const int c1 = indigena ? indigena->CodigoLinguaIndigena1() : 0;
    const int c2 = indigena ? indigena->CodigoLinguaIndigena2() : 0;
    const int c3 = indigena ? indigena->CodigoLinguaIndigena3() : 0;
    if (c1 < 1)
        c.Erro(QStringLiteral("Dados educacionais - Língua de ensino - Língua indígena 1"), QString(), C::NaoInformado());
    else
        c.Inteiro(codigos[0], c1);
    // The second and third codes are optional, and the third needs the second: codes 10, 0 and 30
    // give 10 and two empty fields.
    c.InteiroOuVazio(codigos[1], c2, c1 < 1 || c2 < 1);
    c.InteiroOuVazio(codigos[2], c3, c2 < 1 || c3 < 1);
}

}  // namespace

TRegistro10::TRegistro10() : TRegistro(QStringLiteral("10"))
{
}

// Goes on after a critic, so one pass gathers the problems of the whole questionnaire. The
// branches that raise a critic do not write the field, and the record is returned either way.
TRegistro10* TRegistro10::Preencher(const TEscola& escola, TListaCriticas& criticas)
{
    // Critics identify the school by CodigoEscola, while the line itself carries the INEP code.
    // The two numbers are not interchangeable.
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloEscolas), QString::number(escola.CodigoEscola()));
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 10);
    // Without a positive INEP code the field is left out altogether, neither 0 nor empty.
    if (escola.CodigoEscolaInep() > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    if (Itens(c, escola.LocaisFuncionamento(), kLocais) == 0)
        c.Erro(QStringLiteral("Infra-estrutura - Local de funcionamento - Locais de funcionamento"), QString(),
               PeloMenosUm("um local de funcionamento"));
    // Code 1 of kLocais is the school building. The occupation, the sharing and the rooms inside
    // all depend on it.
    const bool predio = Marcado(escola.LocaisFuncionamento(), 1);
    // Three outcomes, repeated for the sharing below: a question that does not apply goes empty,
    // one that applies but has no answer raises a critic, and an answer is translated by ToCodigo
    // to its census code.
    if (!predio)
        c.InteiroVazio(QStringLiteral("OCUPACAO PREDIO"));
    else if (escola.OcupacaoPredio() == EnOcupacaoPredioEscola::NenhumaOcupacao)
        c.Erro(QStringLiteral("Infra-estrutura - Local de funcionamento - Ocupação do prédio"), QString(),
               C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("OCUPACAO PREDIO"), EnOcupacaoPredioEscola::ToCodigo(escola.OcupacaoPredio()));
    if (!predio)
        c.InteiroVazio(QStringLiteral("PREDIO COMPARTILHADO"));
    else if (escola.PredioCompartilhado() == EnPredioCompartilhado::NaoInformado)
        c.Erro(QStringLiteral("Infra-estrutura - Local de funcionamento - Prédio compartilhado"), QString(),
               C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("PREDIO COMPARTILHADO"), EnPredioCompartilhado::ToCodigo(escola.PredioCompartilhado()));
    Compartilhadas(c, escola, predio);
    c.Inteiro(QStringLiteral("FORNECE AGUA POTAVEL"), escola.AguaPotavel() ? 1 : 0);
    Abastecimentos(c, escola);
    if (Itens(c, escola.DependenciasFisicas(), kDependencias) == 0)
        c.Erro(QStringLiteral("Infra-estrutura - Dependências"), QString(), PeloMenosUm("uma dependência"));
    if (Itens(c, escola.Acessibilidades(), kAcessibilidades) == 0)
        c.Erro(QStringLiteral("Infra-estrutura - Recursos de acessibilidade / Salas de aula - Recursos de "
                              "acessibilidade para pessoas com deficiência ou mobilidade reduzida na escola "),
               QString(), PeloMenosUm("um recurso de acessibilidade"));
    Salas(c, escola, predio);
    // Read once and passed on, so that the computer counts and the local networks follow the same
    // answer.
    const bool computadores = Marcado(escola.Equipamentos(), 2);
    Equipamentos(c, escola, computadores);
    Internet(c, escola, computadores);
    // Posts count from 1 and the names from 0, hence cargo - 1. A post with nobody in it goes
    // empty, not 0.
    for (int cargo = 1; cargo <= kFuncionarios.size(); ++cargo) {
        const int quantidade = escola.Funcionarios()->QuantidadePorCargoCenso(cargo);
        c.InteiroOuVazio(kFuncionarios[cargo - 1], quantidade, quantidade == 0);
    }
    Alimentacao(c, escola);
    Itens(c, escola.FormasEnsino(), kFormasEnsino);
    Itens(c, escola.MateriaisCulturais(), kMateriais);
    Linguas(c, escola);
    c.Inteiro(QStringLiteral("EXAME INGRESSO ALUNOS"), escola.ExameIngressoAlunos() ? 1 : 0);
    // Quotas only make sense with an entrance exam. With one, at least one item must be marked, be
    // it the item for no reserved places.
    if (!escola.ExameIngressoAlunos())
        c.InteirosVazios(kCotas);
    else if (Itens(c, escola.ReservasCotas(), kCotas) == 0)
        c.Erro(QStringLiteral("Dados educacionais - Reserva de vagas por cotas / Órgãos colegiados - Reserva de vagas "
                              "por sistema de cotas para grupos específicos de aluno(a)s"),
               QString(), PeloMenosUm("uma reserva de vaga"));
    c.Inteiro(QStringLiteral("SITE REDES SOCIAIS"), escola.PossuiSite() ? 1 : 0);
    c.Inteiro(QStringLiteral("ESPACO COMUNIDADE"), escola.EspacoComunidade() ? 1 : 0);
    c.Inteiro(QStringLiteral("ESPACO ATIVIDADE ALUNOS"), escola.EspacoAlunos() ? 1 : 0);
    // The only list written with the last argument true: an unmarked board goes empty where the
    // other lists write 0.
    Itens(c, escola.OrgaosColegiados(), kColegiados, true);
    // A missing list and one with nothing marked are treated alike. A school without boards must
    // mark the item that says so.
    if (!escola.OrgaosColegiados() || escola.OrgaosColegiados()->QuantidadeMarcados() == 0)
        c.Erro(QStringLiteral("Dados educacionais - Reserva de vagas por cotas / Órgãos colegiados - Órgãos colegiados "
                              "em funcionamento na escola"),
               QString(), PeloMenosUm("um órgão colegiado (ou \"NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO\")"));
    if (escola.ProjetoPedagogico() == EnProjetoPedagogico::ProjetoNaoInformado)
        c.Erro(QStringLiteral("Dados educacionais - Atendimento educacional - A escola possui projeto político "
                              "pedagógico atualizado nos últimos 12 meses até a data de referência"),
               QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("PROJETO POLITICO PEDAGOGICO"), EnProjetoPedagogico::ToCodigo(escola.ProjetoPedagogico()));
    return this;
}
