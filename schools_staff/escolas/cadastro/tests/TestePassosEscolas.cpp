// The validation chain of the school dialog, one table per group of steps:
// each case starts from a new school that would be saved, breaks one rule,
// and expects that step's exact message, its pages and, where it has one,
// its field with the focus. Nothing is saved while a step fails.
#include "SuporteCadastroEscolas.h"

#include "UntUICadastroEscolas.h"

#include <QAbstractButton>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QTreeWidget>

using namespace CadastroEscolas;

namespace {

// Foco comes last and has a default, so a row may stop after Paginas. Preparar runs on a form
// already filled to be saved, so a row sets just what its rule needs.
struct TCaso {
    const char* Descricao;
    std::function<void(QWidget*)> Preparar;
    // Compared in full, accents and line breaks included, so a change to the wording in the dialog
    // has to be repeated here.
    QString Mensagem;
    // The expected start of the open page's path, outer tab first and names joined by slashes.
    // Inner tabs below it are not compared.
    QString Paginas;
    // Object name of the control that must have the focus. Left null, neither the focus nor its
    // visibility is checked, which suits rules on a list or a group of boxes, where no single
    // field is to blame.
    const char* Foco = nullptr;
};

const QString kIdentificacao = QStringLiteral("TabCensoEscolar/TabIdentificacao");
const QString kLocal = QStringLiteral("TabCensoEscolar/TabInfraEstrutura/TabLocal");
const QString kSalas = QStringLiteral("TabCensoEscolar/TabInfraEstrutura/TabAcessibilidade");
const QString kInternet = QStringLiteral("TabCensoEscolar/TabInternet");
// Kept with its quotes because the council messages are put together from a text before it and a
// text after it, so the long title is written once.
const QString kEsfera =
    U8("'Esfera administrativa do conselho ou órgão responsável pela regulamentação/autorização'");

// The argument is the object name of the inner tab, in plain Latin letters. QLatin1String would
// garble an accented UTF-8 name.
QString Abastecimento(const char* pagina)
{
    return QStringLiteral("TabCensoEscolar/TabInfraEstrutura/TabAbastecimento/") + QLatin1String(pagina);
}

QString Educacionais(const char* pagina)
{
    return QStringLiteral("TabCensoEscolar/TabDadosEducacionais/") + QLatin1String(pagina);
}

// Ticks the school building and answers its two questions. An empty string leaves that question
// unanswered, so Predio(j, "ALUGADO", "") gets past the occupation rule and stops at the shared
// one. The arguments are read at once, so pass "" and not null.
void Predio(QWidget* j, const char* ocupacao, const char* compartilhado)
{
    Marcar(j, "LstLocal", U8("PRÉDIO ESCOLAR"));
    if (*ocupacao)
        Escolher(j, "CboOcupacaoPredio", U8(ocupacao));
    if (*compartilhado)
        Escolher(j, "CboPredioCompartilhado", U8(compartilhado));
}

// The field lies whole inside the visible part of every scroll area that
// holds it.
bool EmVista(const QWidget* campo)
{
    // The walk goes on after the first scroll area, because a field in view in an inner one can
    // still be scrolled out of an outer one. A field with no scroll area around it counts as in
    // view.
    for (const QWidget* w = campo->parentWidget(); w; w = w->parentWidget()) {
        const auto* rolagem = qobject_cast<const QScrollArea*>(w);
        if (!rolagem)
            continue;
        // Both rectangles are in the viewport's own coordinates: the visible part starts at 0,0,
        // and mapTo gives the field's corner after scrolling, negative when it has moved off the
        // top or left.
        const QRect visivel = rolagem->viewport()->rect();
        const QRect area(campo->mapTo(rolagem->viewport(), QPoint(0, 0)), campo->size());
        // A field cut by the edge fails too: in a viewport 300 high, one at y 290 and 24 high ends
        // at 314 and is not contained.
        if (!visivel.contains(area))
            return false;
    }
    return true;
}

}  // namespace

// Adds the table runner to the common fixture. The step 20 tests call Abrir themselves, since they
// need a saved school with a linked course and open the dialog again on it.
class PassosEscolas : public TesteCadastroEscolas {
protected:
    // Opens a fresh dialog for each row, so what one row changes in the form doesn't reach the
    // next. Rows a test puts in the database beforehand serve its whole table.
    void Verificar(const std::vector<TCaso>& casos)
    {
        for (const TCaso& caso : casos) {
            // The rows share the same assertion lines, so without this trace a failure would not
            // tell which row it came from.
            SCOPED_TRACE(caso.Descricao);
            // Code 0 stands for a school not yet stored. The callback has ended when Abrir
            // returns, so it can take the row by reference, and other tests can read values it
            // left in outer variables.
            Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
                // The valid form comes first and the row's change after it. The other way round,
                // the filling could mend the rule the row had just broken.
                PreencherMinimo(&j, QStringLiteral("ESCOLA DOS PASSOS"));
                caso.Preparar(&j);
                // Drops whatever was shown while the form was being filled, so the list checked
                // below holds the messages of the save alone.
                Dialogos::LimparExibidos();
                Clicar(&j, "BtnSalvar");
                // The whole list is compared: a second message from a later step fails the row,
                // and so does a save that shows none.
                EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem});
                EXPECT_TRUE(Paginas(&j).startsWith(caso.Paginas)) << Paginas(&j).toStdString();
                if (caso.Foco) {
                    // Looked up again by name in the open dialog, then used both for the focus and
                    // for the visibility check.
                    auto* foco = Controle<QWidget>(&j, caso.Foco);
                    // focusWidget of the dialog gives the child that last took the focus in that
                    // window. It doesn't need the window to be active on the desktop, as hasFocus
                    // would.
                    EXPECT_EQ(j.focusWidget(), foco);
                    EXPECT_TRUE(EmVista(foco)) << "the field is out of sight";
                }
                // A save that works gives the school a code above 0, as the step 20 tests rely on,
                // so 0 shows that the chain stopped before storing it.
                EXPECT_EQ(escola.CodigoEscola(), 0) << "not saved";
                // A save that goes through closes the dialog; a refused one must leave it open
                // with what was typed.
                EXPECT_TRUE(j.isVisible());
            });
        }
    }
};

TEST_F(PassosEscolas, PassoQueFalhaPrimeiroEhOUnicoMostrado)
{
    // No water and no dependency: only the water, the first in the chain.
    Verificar({{"two failing rules",
                [](QWidget* j) {
                    // The last argument, false, clears the item. The minimum form has it ticked,
                    // so the water list is left with nothing marked.
                    Marcar(j, "LstAgua", U8("NÃO HÁ ABASTECIMENTO DE ÁGUA"), false);
                    Marcar(j, "LstDependencia", U8("NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"), false);
                },
                U8("É obrigatório o preenchimento do item 'NÃO HÁ ABASTECIMENTO DE ÁGUA' quando a escola não possuir "
                   "abastecimento de água."),
                Abastecimento("TabAgua")}});
}

TEST_F(PassosEscolas, Passos1e2Nome)
{
    // The name of another school, whichever row it is.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('PRIMEIRA')"));
    // The case below types this name in lower case with two spaces, 'escola  antiga', and must
    // still clash: the comparison ignores letter case and repeated spaces.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA ANTIGA')"));
    // Three spaces count as an empty name, so the first row gets the message for a missing name
    // and not the one for a repeated name.
    Verificar({
        {"no name", [](QWidget* j) { Digitar(j, "EdtNome", QStringLiteral("   ")); },
         U8("O preenchimento do campo 'Nome' é obrigatório."), QStringLiteral("TabDadosGerais"), "EdtNome"},
        {"the name of another school, with double spaces",
         [](QWidget* j) { Digitar(j, "EdtNome", QStringLiteral("escola  antiga")); },
         U8("O Nome informado já está sendo utilizado por outra escola."), QStringLiteral("TabDadosGerais"),
         "EdtNome"},
    });
}

TEST_F(PassosEscolas, Passos3a8Identificacao)
{
    // Other schools before the one that holds the code.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CODIGOESCOLAINEP) VALUES ('PRIMEIRA', '35000002')"));
    // A school with no census code sits between the two that have one, so the search has to get
    // past an empty code to find 35000001 in the third.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('SEGUNDA')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CODIGOESCOLAINEP) VALUES ('OUTRA', '35000001')"));
    // Makes the step for the council rows. The inner lambda copies the initializer_list but not
    // the array behind it, which lives until the end of the full Verificar statement. Keep these
    // calls inside that statement: stored in a variable first, the list would point to an array
    // already gone.
    const auto conselhos = [](const char* dependencia, std::initializer_list<const char*> caixas) {
        return [dependencia, caixas](QWidget* j) {
            // Answered SIM so that the rule on councils without accreditation is met and the rules
            // on which councils go together are reached.
            Escolher(j, "CboCredencialPublica", QStringLiteral("SIM"));
            // The same two boxes give three results by dependency: MUNICIPAL rejects the federal
            // council, FEDERAL rejects the municipal one, and PRIVADA rejects having both. No
            // public body or maintainer is filled, which would fail as well, but that step comes
            // later in the chain.
            Escolher(j, "CboDepAdministrativa", QString::fromUtf8(dependencia));
            for (const char* caixa : caixas)
                Controle<QAbstractButton>(j, caixa)->setChecked(true);
        };
    };
    // The code rows differ in what they break: 35000001 is well formed but taken, 31000001 has
    // eight digits but begins with another state's 31, and 3500002 is one digit short. The last
    // two share one message.
    Verificar({
        {"census code of another school", [](QWidget* j) { Digitar(j, "EdtCodigoINEP", QStringLiteral("35000001")); },
         U8("O Código escola INEP informado já está sendo utilizado por outra escola."), kIdentificacao, "EdtCodigoINEP"},
        {"census code of another state", [](QWidget* j) { Digitar(j, "EdtCodigoINEP", QStringLiteral("31000001")); },
         U8("O Código escola INEP informado é inválido ou foi digitado incorretamente."), kIdentificacao,
         "EdtCodigoINEP"},
        {"census code of 7 digits", [](QWidget* j) { Digitar(j, "EdtCodigoINEP", QStringLiteral("3500002")); },
         U8("O Código escola INEP informado é inválido ou foi digitado incorretamente."), kIdentificacao,
         "EdtCodigoINEP"},
        {"council without accreditation",
         [](QWidget* j) {
             Escolher(j, "CboCredencialPublica", U8("NÃO"));
             // A state school may have the state council ticked below, so the answer NÃO on
             // accreditation is what this row gets wrong first. The public body is missing too,
             // but that is checked later.
             Escolher(j, "CboDepAdministrativa", QStringLiteral("ESTADUAL"));
             Controle<QAbstractButton>(j, "ChkConselhoEstadual")->setChecked(true);
         },
         U8("As opções do campo ") + kEsfera +
             U8(" não devem ser preenchidas quando a escola não possuir credencial pública."),
         kIdentificacao},
        {"federal and municipal councils, municipal school",
         conselhos("MUNICIPAL", {"ChkConselhoFederal", "ChkConselhoMunicipal"}),
         U8("A opção 'Federal' do campo ") + kEsfera +
             U8(" não pode ser preenchida, quando a dependência administrativa da escola for igual a ESTADUAL ou "
                "MUNICIPAL."),
         kIdentificacao},
        {"federal and municipal councils, federal school",
         conselhos("FEDERAL", {"ChkConselhoFederal", "ChkConselhoMunicipal"}),
         U8("A opção 'Municipal' do campo ") + kEsfera +
             U8(" não pode ser preenchida, quando a dependência administrativa da escola for igual a FEDERAL ou "
                "ESTADUAL."),
         kIdentificacao},
        {"federal and municipal councils, private school",
         conselhos("PRIVADA", {"ChkConselhoFederal", "ChkConselhoMunicipal"}),
         U8("A opção 'Municipal' do campo ") + kEsfera +
             U8(" não pode ser preenchida, quando a opção 'Federal' também estiver preenchida."),
         kIdentificacao},
        {"settlement in an urban zone",
         [](QWidget* j) {
             // Either answer is accepted by itself; the rule is on the pair. The focus goes to the
             // differentiated location, the second of the two.
             Escolher(j, "CboLocalizacao", QStringLiteral("URBANA"));
             Escolher(j, "CboLocalizacaoDiferenciada", U8("ÁREA DE ASSENTAMENTO"));
         },
         U8("O campo Localização diferenciada não pode ser preenchido com 'ÁREA DE ASSENTAMENTO', quando o campo "
            "Localização for preenchido com 'URBANA'."),
         kIdentificacao, "CboLocalizacaoDiferenciada"},
        {"municipal school without public body",
         [](QWidget* j) { Escolher(j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL")); },
         U8("É obrigatório o preenchimento de pelo menos um órgão público quando a dependência administrativa for "
            "igual a 'FEDERAL', 'ESTADUAL' ou 'MUNICIPAL'."),
         kIdentificacao},
        {"private school without maintainer",
         [](QWidget* j) { Escolher(j, "CboDepAdministrativa", QStringLiteral("PRIVADA")); },
         U8("É obrigatório o preenchimento de pelo menos uma mantenedora privada quando a dependência administrativa "
            "for igual a 'PRIVADA'."),
         QStringLiteral("TabCensoEscolar/TabEscolaPrivada")},
    });
}

TEST_F(PassosEscolas, Passos9a15InfraEstrutura)
{
    const QString codigoIgual = U8("O código já foi digitado para outra escola que compartilha o prédio.");
    // Makes the step for the shared building rows, each pair being a field name and the code to
    // type in it. As with the council rows, the list's array lasts only for the full Verificar
    // statement, so call this inside it.
    const auto compartilhado = [](std::initializer_list<std::pair<const char*, const char*>> codigos) {
        return [codigos](QWidget* j) {
            // The school's own code has to be on the form, because one row types the same 35000009
            // as a sharing school and expects it to be refused.
            Digitar(j, "EdtCodigoINEP", QStringLiteral("35000009"));
            Predio(j, "PRÓPRIO", "SIM");
            // Rooms are checked in a later step; the count is filled so that the sharing codes are
            // what is wrong in these rows.
            Digitar(j, "EdtSalasDentro", QStringLiteral("2"));
            // With no pairs the code fields stay blank, and the focus is expected on the first of
            // them. With 35000100 in both fields 4 and 5, it is expected on 4, the earlier of the
            // pair.
            for (const auto& [campo, codigo] : codigos)
                Digitar(j, campo, QString::fromUtf8(codigo));
        };
    };
    // The %1 takes the title of the field at fault, so the air-conditioned and the accessible room
    // counts share this text.
    const QString maior = U8("O campo '%1' não pode ser preenchido com valor maior que a soma dos campos 'Salas "
                             "utilizadas dentro do prédio' e 'Salas utilizadas fora do prédio'.");
    // Many rows here only clear the one item the minimum form has ticked in a list. A list with
    // nothing ticked is not read as "none": the step asks for its "none" item to be marked.
    Verificar({
        {"no operating place", [](QWidget* j) { Marcar(j, "LstLocal", QStringLiteral("OUTROS"), false); },
         U8("É obrigatório o preenchimento do item 'OUTROS' quando a escola não possuir nenhum dos locais de "
            "funcionamento."),
         kLocal},
        {"school building without occupation", [](QWidget* j) { Predio(j, "", ""); },
         U8("O preenchimento do campo Ocupação do prédio é obrigatório, quando o item 'PRÉDIO ESCOLAR' estiver "
            "selecionado."),
         kLocal, "CboOcupacaoPredio"},
        {"school building without the shared answer", [](QWidget* j) { Predio(j, "ALUGADO", ""); },
         U8("O preenchimento do campo Prédio compartilhado é obrigatório, quando o item 'PRÉDIO ESCOLAR' estiver "
            "selecionado."),
         kLocal, "CboPredioCompartilhado"},
        {"shared without codes", compartilhado({}),
         U8("É obrigatório o preenchimento de algum código de escola que compartilha o prédio, quando o prédio for "
            "compartilhado."),
         kLocal, "EdtCodigoEscola1"},
        {"the school's own code", compartilhado({{"EdtCodigoEscola2", "35000009"}}),
         U8("O código informado já está sendo utilizado pela própria escola."), kLocal, "EdtCodigoEscola2"},
        {"a code of another state", compartilhado({{"EdtCodigoEscola3", "31000001"}}),
         U8("O código informado é inválido ou foi digitado incorretamente."), kLocal, "EdtCodigoEscola3"},
        {"the same code twice", compartilhado({{"EdtCodigoEscola4", "35000100"}, {"EdtCodigoEscola5", "35000100"}}),
         codigoIgual, kLocal, "EdtCodigoEscola4"},
        {"no water",
         [](QWidget* j) { Marcar(j, "LstAgua", U8("NÃO HÁ ABASTECIMENTO DE ÁGUA"), false); },
         U8("É obrigatório o preenchimento do item 'NÃO HÁ ABASTECIMENTO DE ÁGUA' quando a escola não possuir "
            "abastecimento de água."),
         Abastecimento("TabAgua")},
        {"no energy", [](QWidget* j) { Marcar(j, "LstEnergia", U8("NÃO HÁ ENERGIA ELÉTRICA"), false); },
         U8("É obrigatório o preenchimento do item 'NÃO HÁ ENERGIA ELÉTRICA' quando a escola não possuir "
            "abastecimento de energia elétrica."),
         Abastecimento("TabEnergia")},
        {"both cesspits",
         [](QWidget* j) {
             // The two items exclude each other. The message names the rudimentary one as the item
             // not allowed, with the septic one taken as already marked.
             Marcar(j, "LstEsgoto", U8("FOSSA SÉPTICA"));
             Marcar(j, "LstEsgoto", U8("FOSSA RUDIMENTAR / COMUM"));
         },
         U8("Não é permitido o preenchimento do item 'FOSSA RUDIMENTAR / COMUM', quando o item 'FOSSA SÉPTICA' já "
            "estiver marcado."),
         Abastecimento("TabEsgoto")},
        {"no sewage", [](QWidget* j) { Marcar(j, "LstEsgoto", U8("NÃO HÁ ESGOTAMENTO SANITÁRIO"), false); },
         U8("É obrigatório o preenchimento do item 'NÃO HÁ ESGOTAMENTO SANITÁRIO' quando a escola não possuir "
            "tratamento de esgoto sanitário."),
         Abastecimento("TabEsgoto")},
        {"no waste destination",
         [](QWidget* j) { Marcar(j, "LstDestinacaoLixo", U8("SERVIÇO DE COLETA"), false); },
         U8("É obrigatório o preenchimento de algum item de destinação do lixo."), Abastecimento("TabLixo")},
        {"no waste treatment", [](QWidget* j) { Marcar(j, "LstTratamentoLixo", U8("NÃO FAZ TRATAMENTO"), false); },
         U8("É obrigatório o preenchimento do item 'NÃO FAZ TRATAMENTO' quando a escola não possuir tratamento do "
            "lixo/resíduo."),
         Abastecimento("TabLixo")},
        {"no dependency",
         [](QWidget* j) { Marcar(j, "LstDependencia", U8("NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"), false); },
         U8("É obrigatório o preenchimento do item 'NENHUMA DAS DEPENDÊNCIAS RELACIONADAS' quando a escola não "
            "possuir dependências."),
         QStringLiteral("TabCensoEscolar/TabInfraEstrutura/TabDependencia")},
        {"no accessibility",
         [](QWidget* j) {
             Marcar(j, "LstAcessibilidade", U8("NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"), false);
         },
         U8("É obrigatório o preenchimento do item 'NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS' quando a escola "
            "não possuir recursos de acessibilidade."),
         kSalas},
        {"no room, school building",
         [](QWidget* j) {
             // Occupation is given and sharing is answered NÃO, so the building steps before this
             // one pass without any sharing code.
             Predio(j, "CEDIDO", "NÃO");
             // Clears the outside count that the minimum form fills, and the inside count was
             // never typed. With the building ticked, the message and the focus go to the inside
             // count; the next row, without it, points to the outside count and takes a typed 0 as
             // no room.
             Digitar(j, "EdtSalasFora", QString());
         },
         U8("É obrigatório o preenchimento do campo 'Salas utilizadas dentro do prédio' quando o item PRÉDIO ESCOLAR "
            "do local de funcionamento da escola estiver marcado."),
         kSalas, "EdtSalasDentro"},
        // Without the building the inside count is disabled: the message
        // says why, and that the outside count is the one to fill.
        {"no room", [](QWidget* j) { Digitar(j, "EdtSalasFora", QStringLiteral("0")); },
         U8("É obrigatório o preenchimento do campo 'Salas utilizadas fora do prédio' quando o campo 'Salas "
            "utilizadas dentro do prédio' não for preenchido.\n\nO campo 'Salas utilizadas dentro do prédio' só pode "
            "ser preenchido quando o item PRÉDIO ESCOLAR do local de funcionamento da escola estiver marcado (página "
            "'Local de funcionamento'): sem ele, informe as salas de aula da escola no campo 'Salas utilizadas fora do "
            "prédio'."),
         kSalas, "EdtSalasFora"},
        {"6 air-conditioned rooms of 3 + 2",
         [](QWidget* j) {
             // The building must be ticked before the inside count is typed, as that field is
             // disabled without it.
             Predio(j, "CEDIDO", "NÃO");
             Digitar(j, "EdtSalasDentro", QStringLiteral("3"));
             Digitar(j, "EdtSalasFora", QStringLiteral("2"));
             // The limit is the sum of the two counts: 3 inside and 2 outside make 5, so 6 is one
             // too many.
             Digitar(j, "EdtSalasClimatizadas", QStringLiteral("6"));
         },
         maior.arg(QStringLiteral("Salas climatizadas")), kSalas, "EdtSalasClimatizadas"},
        {"3 accessible rooms of 1 + 1",
         [](QWidget* j) {
             Digitar(j, "EdtSalasFora", QStringLiteral("1"));
             Digitar(j, "EdtSalasAcessibilidade", QStringLiteral("3"));
         },
         maior.arg(QStringLiteral("Salas de acessibilidade a deficientes")), kSalas, "EdtSalasAcessibilidade"},
    });
}

TEST_F(PassosEscolas, Passos16a19EquipamentosEInternet)
{
    Verificar({
        {"equipment checked without quantity",
         [](QWidget* j) { Marcar(j, "LstQtdeEquipamento", U8("APARELHO DE SOM")); },
         U8("É obrigatório o preenchimento da quantidade nos equipamentos informados para a escola."),
         QStringLiteral("TabCensoEscolar/TabEquipamentos")},
        {"no internet answer",
         [](QWidget* j) { Marcar(j, "LstInternet", U8("NÃO POSSUI ACESSO À INTERNET"), false); },
         U8("É obrigatório o preenchimento do item 'NÃO POSSUI ACESSO À INTERNET' quando a escola não possuir "
            "acessos à internet."),
         kInternet},
        {"internet without broadband",
         [](QWidget* j) { Marcar(j, "LstInternet", QStringLiteral("PARA USO ADMINISTRATIVO")); },
         U8("O preenchimento do campo Banda larga é obrigatório quando a escola possuir acesso à internet."),
         kInternet, "CboBandaLarga"},
        {"internet for the students without a device",
         [](QWidget* j) {
             // Access for the students needs a device to reach the internet with, a rule the
             // administrative use in the row before doesn't get to.
             Marcar(j, "LstInternet", QStringLiteral("PARA USO DOS ALUNO(A)S"));
             // Broadband is answered because its rule comes earlier and would otherwise be the
             // message shown.
             Escolher(j, "CboBandaLarga", QStringLiteral("SIM"));
         },
         U8("É obrigatório o preenchimento de algum equipamento de acesso à internet, quando a escola possuir o "
            "acesso à internet 'PARA USO DOS ALUNO(A)S'."),
         kInternet},
        {"computers without a local network",
         [](QWidget* j) {
             Controle<QWidget>(j, "LstEquipamento");
             // Computers are ticked and nothing is said of a local network, so the step asks for
             // the item that states there is none. The page expected is the internet one, not the
             // equipment one.
             Marcar(j, "LstEquipamento", QStringLiteral("COMPUTADORES"));
         },
         U8("É obrigatório o preenchimento do item 'NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES' quando a escola não "
            "possuir rede local."),
         kInternet},
    });
}

TEST_F(PassosEscolas, Passos21a24LinguasCotasEUnidadeVinculada)
{
    // The indigenous languages are the census's, as every new database holds them.
    const auto linguas = [](std::initializer_list<const char*> nomes) {
        return [nomes](QWidget* j) {
            Controle<QAbstractButton>(j, "RbtEscolaIndigenaSim")->setChecked(true);
            Marcar(j, "LstLinguaEnsino", U8("LÍNGUA INDÍGENA"));
            // The field number follows the position in the list, counted from 1 each time the step
            // runs: the third name goes to CboLinguaIndigena3. An empty list leaves the fields
            // blank and the first is asked for.
            int n = 1;
            for (const char* nome : nomes)
                Escolher(j, QStringLiteral("CboLinguaIndigena%1").arg(n++).toUtf8().constData(),
                         QString::fromUtf8(nome));
        };
    };
    // Makes the step for a basic education unit with the given headquarters code; an empty string
    // leaves it missing. The school's own code is typed as 35000009 so that one row can repeat it.
    const auto sede = [](const char* codigo) {
        return [codigo](QWidget* j) {
            Digitar(j, "EdtCodigoINEP", QStringLiteral("35000009"));
            Controle<QAbstractButton>(j, "RbtEducacaoBasica")->setChecked(true);
            // 3100001 is both short and of another state, so it shows which check comes first;
            // 31000001 has its eight digits and fails by the state alone.
            Digitar(j, "EdtCodigoEscolaSede", QString::fromUtf8(codigo));
        };
    };
    // The same unit question answered for higher education, which asks for the institution's code
    // in place of the headquarters code.
    const auto ies = [](const char* codigo) {
        return [codigo](QWidget* j) {
            Controle<QAbstractButton>(j, "RbtEnsinoSuperior")->setChecked(true);
            Digitar(j, "EdtCodigoIES", QString::fromUtf8(codigo));
        };
    };
    const QString linguaPagina = Educacionais("TabLinguaEnsino");
    const QString unidade = Educacionais("TabUnidadeOfertante");
    // For a repeated language the message names the field that had it first and the focus goes to
    // the later one: with 1 and 3 the same, it speaks of 'Língua indígena 1' and stands on field
    // 3.
    Verificar({
        {"indigenous school without a language",
         [](QWidget* j) { Controle<QAbstractButton>(j, "RbtEscolaIndigenaSim")->setChecked(true); },
         U8("É obrigatório o preenchimento de alguma língua de ensino, quando a educação escolar for indígena."),
         linguaPagina},
        {"indigenous language without a name", linguas({}),
         U8("É obrigatório o preenchimento do campo 'Língua indígena 1' quando o item 'LÍNGUA INDÍGENA' estiver "
            "preenchido."),
         linguaPagina, "CboLinguaIndigena1"},
        {"languages 1 and 2 the same", linguas({"GUARANÍ", "GUARANÍ"}),
         U8("A língua indígena já foi informada no campo 'Língua indígena 1'."), linguaPagina, "CboLinguaIndigena2"},
        {"languages 1 and 3 the same", linguas({"GUARANÍ", "KAINGÁNG", "GUARANÍ"}),
         U8("A língua indígena já foi informada no campo 'Língua indígena 1'."), linguaPagina, "CboLinguaIndigena3"},
        {"languages 2 and 3 the same", linguas({"GUARANÍ", "KAINGÁNG", "KAINGÁNG"}),
         U8("A língua indígena já foi informada no campo 'Língua indígena 2'."), linguaPagina, "CboLinguaIndigena3"},
        {"admission exam without quota",
         [](QWidget* j) { Controle<QAbstractButton>(j, "RbtExameIngressoAlunosSim")->setChecked(true); },
         U8("É obrigatório o preenchimento de algum item no campo 'Reserva de vagas por sistema de cotas para grupos "
            "específicos de aluno(a)s', quando o campo 'A escola faz exame de seleção para ingresso de seus aluno(a)s "
            "(Avaliação por prova e /ou análise curricular)' da escola estiver marcado com Sim."),
         Educacionais("TabReservaCota")},
        {"headquarters code missing", sede(""), U8("O campo Código da escola sede deve ser informado."), unidade,
         "EdtCodigoEscolaSede"},
        // Its length is checked before its validity.
        {"headquarters code of 7 digits", sede("3100001"),
         U8("O código da escola sede informado deve possuir 8 dígitos."), unidade, "EdtCodigoEscolaSede"},
        {"headquarters code of another state", sede("31000001"),
         U8("O Código da escola sede informado é inválido ou foi digitado incorretamente."), unidade,
         "EdtCodigoEscolaSede"},
        {"headquarters code of the school itself", sede("35000009"),
         U8("O código da escola informado não pode ser igual ao código INEP da escola."), unidade,
         "EdtCodigoEscolaSede"},
        {"institution code missing", ies(""), U8("O campo Código da IES deve ser informado."), unidade, "EdtCodigoIES"},
        {"institution not active", ies("99999"),
         U8("O campo Código da IES informado é inválido ou a instituição não está mais ativa."), unidade,
         "EdtCodigoIES"},
    });
}

TEST_F(PassosEscolas, Passo20EtapaDeUmCursoVinculadoNaoPodeSerDesmarcada)
{
    // A school offering a stage that is not of the infant education.
    int codigo = 0;
    // Stays at -1 until a row is found. It is kept outside the callback because the second opening
    // uses the same row number.
    int linhaEtapa = -1;
    int modalidade = 0;
    int etapa = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA DAS ETAPAS"));
        auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
        // Takes the first stage whose third column doesn't contain INFANTIL; the loop ends as soon
        // as the number is set.
        for (int i = 0; i < etapas->topLevelItemCount() && linhaEtapa < 0; ++i)
            if (!etapas->topLevelItem(i)->text(2).contains(QStringLiteral("INFANTIL")))
                linhaEtapa = i;
        // A failed ASSERT inside the callback leaves the callback only, not the test. The code
        // then stays 0, and the check after Abrir ends the test.
        ASSERT_GE(linhaEtapa, 0);
        etapas->topLevelItem(linhaEtapa)->setCheckState(0, Qt::Checked);
        Clicar(&j, "BtnSalvar");
        codigo = escola.CodigoEscola();
        // Row i of the tree and item i of the school's stage list are the same stage, so one index
        // serves both. These tests depend on that order.
        const auto* item = static_cast<const TEtapaEscola*>(escola.Etapas()->Item(linhaEtapa));
        modalidade = item->CodigoModalidade();
        etapa = item->CodigoEtapa();
    });
    // Stops here if the first save was refused, and prints the messages that were shown, since
    // nothing below makes sense without a stored school.
    ASSERT_GT(codigo, 0) << Mensagens().join(QLatin1Char('|')).toStdString();
    // The course takes the modality and stage read from the ticked row, so the link made below
    // depends on that very stage.
    const int curso = CriarCurso(QStringLiteral("CURSO DA ETAPA"), modalidade, etapa);
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:ESCOLA, :CURSO)"),
             {{QStringLiteral("ESCOLA"), codigo}, {QStringLiteral("CURSO"), curso}});

    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola& escola) {
        auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
        QTreeWidgetItem* linha = etapas->topLevelItem(linhaEtapa);
        // Checks that the stage was stored and that the row number still points to it after the
        // dialog is opened again; otherwise the unticking below would prove nothing.
        ASSERT_EQ(linha->checkState(0), Qt::Checked);
        linha->setCheckState(0, Qt::Unchecked);
        // The course's stage may stand for more census rows than the one
        // the school offered: the message names them all, one is enough.
        QStringList daEtapa;
        // Gathers the names as the tree shows them, in tree order, for rows with the course's
        // modality and stage. The message must list them in that same order.
        for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
            const auto* item = static_cast<const TEtapaEscola*>(escola.Etapas()->Item(i));
            if (item->CodigoModalidade() == modalidade && item->CodigoEtapa() == etapa)
                daEtapa << QLatin1Char('\'') + etapas->topLevelItem(i)->text(3) + QLatin1Char('\'');
        }
        ASSERT_FALSE(daEtapa.isEmpty());
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        // Builds the list as the message words it: one stage gives 'A', three give 'A', 'B' ou
        // 'C'. The single case is kept apart because there is nothing to join before the "ou".
        const QString lista = daEtapa.size() == 1
                                  ? daEtapa.first()
                                  : daEtapa.mid(0, daEtapa.size() - 1).join(QStringLiteral(", ")) +
                                        QStringLiteral(" ou ") + daEtapa.last();
        // The four texts go in through one arg call, which fills the places in a single pass, so a
        // percent sign inside a stage name can't be taken for a place. The modality, %2, is used
        // twice.
        EXPECT_EQ(Mensagens(),
                  QStringList{U8("Não é possível desmarcar a etapa '%1' da modalidade '%2', pois a escola possui "
                                 "curso(s) vinculado(s) à mesma.\n\nO curso 'CURSO DA ETAPA', vinculado à escola, "
                                 "precisa %3 %4 da modalidade '%2' marcada na escola.\n\nA etapa desmarcada foi "
                                 "marcada novamente: confira e salve outra vez.")
                                  .arg(linha->text(3), linha->text(1),
                                       daEtapa.size() > 1 ? U8("de ao menos uma das etapas") : U8("da etapa"),
                                       lista)});
        // The full path is compared here, where the tables accept a path that only starts with the
        // one expected.
        EXPECT_EQ(Paginas(&j), Educacionais("TabEtapasFormasEnsino"));
        // The refused save ticks the row again by itself, so the form matches what is stored and a
        // second save can pass.
        EXPECT_EQ(linha->checkState(0), Qt::Checked) << "checked again";
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(escola.CodigoEscola(), codigo);
    });
}

// A nine-year course linked to a school that offered one of its years: the
// save goes through, none of the years she never ticked is asked for, and
// the school keeps the one year it offers.
TEST_F(PassosEscolas, Passo20UmaEtapaDoCursoBastaEAsOutrasNaoSaoPedidas)
{
    const QString segundoAno = U8("ENSINO FUNDAMENTAL DE 9 ANOS - 2º ANO");
    int codigo = 0;
    int modalidade = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA DO FUNDAMENTAL"));
        auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
        int anos = 0;
        for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
            const auto* item = static_cast<const TEtapaEscola*>(escola.Etapas()->Item(i));
            // The modality is 0 until the first row of stage 5 sets it. From then on rows of the
            // same stage in another modality are left out, so the count and the course refer to a
            // single modality.
            if (item->CodigoEtapa() != 5 || (modalidade && item->CodigoModalidade() != modalidade))
                continue;
            modalidade = item->CodigoModalidade();
            ++anos;
            // Only the row with this exact name is ticked; the other rows of the stage are counted
            // and left as they were.
            if (etapas->topLevelItem(i)->text(3) == segundoAno)
                etapas->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        // With one year ticked, at least two more must be left unticked, or the save below could
        // not show that the others aren't asked for.
        ASSERT_GE(anos, 3) << "the nine-year stage has several census rows";
        Clicar(&j, "BtnSalvar");
        codigo = escola.CodigoEscola();
    });
    ASSERT_GT(codigo, 0) << Mensagens().join(QLatin1Char('|')).toStdString();
    // Linked after the school was stored, so the first save had no course to check and the second
    // one has.
    const int curso = CriarCurso(QStringLiteral("FUNDAMENTAL DE 9 ANOS"), modalidade, 5);
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:ESCOLA, :CURSO)"),
             {{QStringLiteral("ESCOLA"), codigo}, {QStringLiteral("CURSO"), curso}});

    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola&) {
        Dialogos::LimparExibidos();
        // Saved with nothing changed: the chain runs on the stored stages and must accept one
        // ticked year for the whole course.
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList()) << "no year she never ticked is asked for";
        EXPECT_FALSE(j.isVisible());
    });
    // Counts the stored census rows of stage 5 in that modality, reached through TABETAPASCENSO.
    // The result 1 shows that the second save neither dropped the ticked year nor added the others
    // of the course.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAMODALIDADEETAPA M JOIN TABETAPASCENSO E "
                                        "ON E.CODIGOETAPACENSO = M.CODIGOETAPACENSO WHERE M.CODIGOESCOLA = %1 "
                                        "AND M.CODIGOMODALIDADE = %2 AND E.CODIGOETAPA = 5")
                              .arg(codigo)
                              .arg(modalidade))
                  .toInt(),
              1);
}

// A school whose linked course has none of its stages ticked (a link of an
// older database): the save names the course, its stages and the page, and
// never says she unticked a stage she never ticked; nothing is checked for
// her, and once she ticks one the save goes through.
TEST_F(PassosEscolas, Passo20CursoSemEtapaMarcadaNaoFalaEmDesmarcar)
{
    const int codigo = IncluirEscola(QStringLiteral("ESCOLA ANTIGA"));
    const int curso = CriarCurso(QStringLiteral("FUNDAMENTAL DE 9 ANOS"), 1, 5);
    // Linked straight in the database, with no stage ticked in the school, which is the state this
    // test needs to start from.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:ESCOLA, :CURSO)"),
             {{QStringLiteral("ESCOLA"), codigo}, {QStringLiteral("CURSO"), curso}});
    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola& escola) {
        auto* etapas = Controle<QTreeWidget>(&j, "LstEtapa");
        QStringList anos;
        QTreeWidgetItem* primeiro = nullptr;
        for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
            const auto* item = static_cast<const TEtapaEscola*>(escola.Etapas()->Item(i));
            if (item->CodigoModalidade() != 1 || item->CodigoEtapa() != 5)
                continue;
            // The names come from the school's stage items here, already quoted, in the order the
            // message is to list them.
            anos << QLatin1Char('\'') + item->NomeEtapa() + QLatin1Char('\'');
            // The first matching row is kept to be ticked later, once the refusal has been
            // checked.
            if (!primeiro)
                primeiro = etapas->topLevelItem(i);
        }
        // The message is built as a comma list, then "ou" and the last name. Three names are the
        // fewest that put a comma in it: 'A', 'B' ou 'C'.
        ASSERT_GE(anos.size(), 3);
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(),
                  QStringList{U8("O curso 'FUNDAMENTAL DE 9 ANOS', vinculado à escola, precisa de ao menos uma das "
                                 "etapas %1 ou %2 da modalidade 'REGULAR' marcada na escola.\n\nMarque na página "
                                 "'Censo escolar' › 'Dados educacionais' › 'Etapas / Formas do ensino' a etapa que a "
                                 "escola oferece e salve outra vez.")
                                  .arg(anos.mid(0, anos.size() - 1).join(QStringLiteral(", ")), anos.last())});
        EXPECT_EQ(Paginas(&j), Educacionais("TabEtapasFormasEnsino"));
        // Unlike the case of an unticked stage, there is no earlier tick to put back, so the list
        // must stay empty after the refusal.
        EXPECT_EQ(Marcadas(&j, "LstEtapa"), QStringList()) << "nothing checked for her";
        EXPECT_TRUE(j.isVisible());

        // Goes on in the same open dialog, as a user would after reading the message: one year of
        // the stage is enough, and the next save shows nothing and closes it.
        primeiro->setCheckState(0, Qt::Checked);
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList());
        EXPECT_FALSE(j.isVisible());
    });
}
