/*
 * Records what the school logic asks of its surroundings and builds or reads schools for the
 * tests. The fakes append one text per call to a string list, so a test can check which calls came
 * and in what order. SetUp creates the logic once the base fixture is ready, and TearDown releases
 * it before emptying the factories, links and registry around it. The helpers in Escolas save
 * through the single TLGEscolas instance and read from a TEscola's own lists.
 */
#include "SuporteEscolas.h"

#include "ClsRegistroLogicas.h"
#include "UntLGControleAcesso.h"

// The three functions capture this, so the fake must still exist whenever the registry calls one
// of them.
void TLogicaFalsa::Registrar(EnModulos::Valores modulo)
{
    RegistroLogicas::Registrar(modulo, {[this] {
                                            Chamadas.append(QStringLiteral("Criar"));
                                            Existe = true;
                                        },
                                        [this] { return Existe; },
                                        [this] {
                                            Chamadas.append(QStringLiteral("Liberar"));
                                            Existe = false;
                                        }});
}

bool TCadastroFalso::Executar(TEscola& escola, EnAcao::Valores acao)
{
    // Written before m_acao runs, so it holds the code the school arrived with; the action goes in
    // as its number, as in "2:7".
    m_registro->append(QStringLiteral("%1:%2").arg(int(acao)).arg(escola.CodigoEscola()));
    // Without an action the window answers false and leaves the school as it came.
    return m_acao ? m_acao(escola, acao) : false;
}

void TLigacoesFalsas::RecuperarTurmasEscola(TEscola& escola)
{
    Chamadas.append(QStringLiteral("Turmas:%1").arg(escola.CodigoEscola()));
}

void TLigacoesFalsas::RecuperarServidoresEscola(TEscola& escola)
{
    Chamadas.append(QStringLiteral("Servidores:%1").arg(escola.CodigoEscola()));
}

void TLigacoesFalsas::RecuperarFuncionariosCenso(TEscola& escola)
{
    Chamadas.append(QStringLiteral("Funcionarios:%1").arg(escola.CodigoEscola()));
}

void TesteEscolas::SetUp()
{
    TesteAcesso::SetUp();
    m_logica = TLGEscolas::Criar();
}

void TesteEscolas::TearDown()
{
    TLGEscolas::Liberar();
    // These setters act on the class, not on m_logica, so what one test installs has to be emptied
    // here or it could reach the next test.
    TLGEscolas::SetFabricaCadastro({});
    TLGEscolas::SetFabricaEquipamento({});
    TLGEscolas::SetFabricaCursoEscola({});
    TLGEscolas::SetLigacoes({});
    RegistroLogicas::Limpar();
    Dialogos::LimparExibidos();
    TesteAcesso::TearDown();
}

std::shared_ptr<QStringList> TesteEscolas::UsarCadastro(TCadastroFalso::TAcao acao)
{
    // Each opening makes a new window with a copy of acao but the same list, so the record
    // outlives the windows and the test can read it afterwards.
    auto registro = std::make_shared<QStringList>();
    TLGEscolas::SetFabricaCadastro([registro, acao] { return std::make_unique<TCadastroFalso>(registro, acao); });
    return registro;
}

namespace Escolas {

int Incluir(const QString& nome, int codigoUF, int codigoMunicipio)
{
    TEscola escola;
    escola.SetNome(nome);
    escola.SetCodigoUf(codigoUF);
    escola.SetCodigoMunicipio(codigoMunicipio);
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function; after a
    // failed save the code is still returned.
    EXPECT_TRUE(TLGEscolas::Instancia()->PersistirEscola(EnAcao::Inclusao, escola))
        << TLGEscolas::Instancia()->UltimoErro().toStdString();
    return escola.CodigoEscola();
}

std::vector<TItemVinculoEscola*> Itens(const TEscola& escola, VinculosEscola::EnFamilia familia)
{
    std::vector<TItemVinculoEscola*> itens;
    // Generic because each family's list has its own type; a null list adds nothing.
    const auto acrescentar = [&itens](const auto* lista) {
        for (int i = 0; lista && i < lista->Quantidade(); ++i)
            itens.push_back(lista->Item(i));
    };
    using namespace VinculosEscola;
    switch (familia) {
    case OrgaosPublicos: acrescentar(escola.OrgaosPublicos()); break;
    case ConselhosAutorizacao: acrescentar(escola.ConselhosAutorizacao()); break;
    case MantenedorasPrivadas: acrescentar(escola.MantenedorasPrivadas()); break;
    case LocaisFuncionamento: acrescentar(escola.LocaisFuncionamento()); break;
    case Abastecimentos: acrescentar(escola.Abastecimentos()); break;
    case Dependencias: acrescentar(escola.DependenciasFisicas()); break;
    case Acessibilidades: acrescentar(escola.Acessibilidades()); break;
    case Equipamentos: acrescentar(escola.Equipamentos()); break;
    case AcessosInternet: acrescentar(escola.AcessosInternet()); break;
    case EquipamentosInternet: acrescentar(escola.EquipamentosInternet()); break;
    case RedesLocais: acrescentar(escola.RedesLocais()); break;
    case MateriaisCulturais: acrescentar(escola.MateriaisCulturais()); break;
    case Etapas: acrescentar(escola.Etapas()); break;
    case FormasEnsino: acrescentar(escola.FormasEnsino()); break;
    case LinguasEnsino: acrescentar(escola.LinguasEnsino()); break;
    case ReservasCotas: acrescentar(escola.ReservasCotas()); break;
    case OrgaosColegiados: acrescentar(escola.OrgaosColegiados()); break;
    case EscolasCompartilhadas: break;
    }
    return itens;
}

int Chave(VinculosEscola::EnFamilia familia, const TItemVinculoEscola* item)
{
    // The cast holds only for items taken from the Etapas list, so family and item must come from
    // the same call to Itens.
    return familia == VinculosEscola::Etapas ? static_cast<const TEtapaEscola*>(item)->CodigoEtapaCenso()
                                             : item->Codigo();
}

QList<int> Marcados(const TEscola& escola, VinculosEscola::EnFamilia familia)
{
    QList<int> codigos;
    if (familia == VinculosEscola::EscolasCompartilhadas) {
        for (int i = 0; i < escola.EscolasCompartilhadas()->Quantidade(); ++i)
            codigos.append(escola.EscolasCompartilhadas()->Item(i)->CodigoEscolaCompartilhada());
        return codigos;
    }
    for (const TItemVinculoEscola* item : Itens(escola, familia))
        if (item->Marcado())
            codigos.append(Chave(familia, item));
    return codigos;
}

}  // namespace Escolas
