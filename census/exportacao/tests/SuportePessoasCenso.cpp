/*
 * Builds a staff member and a student in memory, without a database, with their fields and census
 * lists filled through the setters. Both builders use Itens to fill the lists in the shape a load
 * would leave them: the whole range of items present, with the person's own ones flagged. A test
 * can take either object and change one field to see what that field alone does.
 */
#include "SuportePessoasCenso.h"

#include "ClsAluno.h"
#include "ClsServidor.h"

namespace CensoPessoas {

// Itens(lista, 4, {1}) leaves items 1 to 4 with the three flags true on item 1 and false on the
// rest. A code in `vinculados` above `quantidade` has no effect, since no item is made for it.
void Itens(TListaItens& lista, int quantidade, const QList<int>& vinculados)
{
    lista.Limpar();
    for (int codigo = 1; codigo <= quantidade; ++codigo) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(codigo);
        item->SetNome(QStringLiteral("ITEM %1").arg(codigo));
        const bool sim = vinculados.contains(codigo);
        item->SetVinculadoServidor(sim);
        item->SetVinculadoAluno(sim);
        item->SetMarcado(sim);
        lista.Adiciona(std::move(item));
    }
}

std::unique_ptr<TServidor> ServidorCompleto()
{
    auto s = std::make_unique<TServidor>();
    s->SetCodigo(41);
    s->SetCPF(QStringLiteral("123.456.789-09"));
    // The double space and the one at the end are part of the value, so a comparison with the
    // exported name has to allow for them.
    s->SetNome(QStringLiteral("MARIA  DA SILVA "));
    s->SetDataNascimento(TData(1980, 3, 10));
    s->SetNomeMae(QStringLiteral("ANA DA SILVA"));
    s->SetSexo(EnSexo::SexoFeminino);
    s->SetCor(EnCor::CorParda);
    s->SetNacionalidade(EnNacionalidade::Brasileira);
    s->SetCodigoPaisOrigem(76);
    s->SetCodigoNaturalidade(3509502);
    s->SetCodigoPais(76);
    s->SetPais(QStringLiteral("BRASIL"));
    s->SetCEP(QStringLiteral("13083-970"));
    s->SetCodigoMunicipio(3509502);
    s->SetZonaResidencia(EnLocalizacao::LocalizacaoUrbana);
    s->SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciada::NaoEstaEmAreaDiferenciada);
    s->SetEscolaridade(EnEscolaridade::EscolaridadeSuperior);
    s->SetEnsinoMedioCursado(EnEnsinoMedioCursado::FormacaoGeral);
    s->SetEmail(QStringLiteral("maria@escola.br"));
    Itens(*s->Deficiencias(), 10, {});
    Itens(*s->PosGraduacoes(), 4, {1});
    Itens(*s->OutrosCursos(), 17, {17});
    auto curso = std::make_unique<TCursoSuperior>();
    curso->SetOrdemCursoSuperior(1);
    curso->SetCodigoCursoSuperior(QStringLiteral("0113P01"));
    curso->SetNomeCurso(QStringLiteral("PEDAGOGIA"));
    curso->SetCodigoArea(1);
    curso->SetAnoConclusao(2005);
    curso->SetCodigoInstituicaoSuperior(570);
    s->CursosSuperiores()->Adiciona(std::move(curso));
    // The link repeats the person's code, 41, and the two have to change together.
    auto vinculo = std::make_unique<TVinculoProfessorTurma>();
    vinculo->SetCodigoProfessor(41);
    vinculo->SetCodigoTurma(10);
    s->VinculosTurmas()->Adiciona(std::move(vinculo));
    return s;
}

std::unique_ptr<TAluno> AlunoCompleto()
{
    auto a = std::make_unique<TAluno>();
    a->SetCodigoAluno(7);
    // Twelve digits do not fit in 32 bits, so this code needs a 64-bit integer wherever it is
    // carried.
    a->SetCodigoAlunoInep(123456789012);
    a->SetNome(QStringLiteral("JOAO  PEREIRA"));
    a->SetDataNascimento(TData(2012, 5, 1));
    a->SetNomeMae(QStringLiteral("ANA PEREIRA"));
    a->SetNomePai(QStringLiteral("JOSE PEREIRA"));
    a->SetSexo(EnSexo::SexoMasculino);
    a->SetCor(EnCor::CorBranca);
    a->SetNacionalidade(EnNacionalidade::Brasileira);
    a->SetCodigoPaisOrigem(76);
    a->SetCodigoNaturalidade(3509502);
    a->SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::AlunoNaoPossui);
    a->SetCodigoPais(76);
    a->SetPais(QStringLiteral("BRASIL"));
    a->SetCEP(QStringLiteral("13083-970"));
    a->SetCodigoMunicipio(3509502);
    a->SetZonaResidencia(EnLocalizacao::LocalizacaoRural);
    a->SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciada::AreaAssentamento);
    a->SetUtilizaTransporte(EnTipoBooleano::BooleanoNao);
    a->SetEscolarizacaoOutroEspaco(EnEscolarizacaoOutroEspaco::NaoRecebe);
    // The four lists hold their items with none linked, which agrees with the answer above that
    // the student uses no transport.
    Itens(*a->Necessidades(), 10, {});
    Itens(*a->Recursos(), 12, {});
    Itens(*a->TiposAEE(), 11, {});
    Itens(*a->Transportes(), 10, {});
    return a;
}

}  // namespace CensoPessoas
