/*
 * Gives the census tests their sample school and plain-text views of what the export produced.
 * EscolaCompleta builds the basic school in memory, and PreencherInfraestrutura adds buildings,
 * equipment and teaching data on top of it. Records and critics are turned into short strings so
 * that a test can compare whole lists at once. The last functions read the column names of a
 * layout file and run a final export, returning the lines written.
 */
#include "SuporteCenso.h"

#include "ClsCampo.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistro.h"
#include "AjudaTestes.h"
#include "IntDialogos.h"
#include "UntCaminhos.h"
#include "UntLGExportacaoCenso.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>
#include <QXmlStreamReader>

namespace Censo00 {

namespace {
// Adds items with codes 1 to quantidade and ticks the one equal to marcado; 0 ticks none, as codes
// start at 1. It does not empty the list first, so it suits a new school.
void Itens(TListaVinculosEscola* lista, int quantidade, int marcado)
{
    for (int codigo = 1; codigo <= quantidade; ++codigo) {
        auto item = std::make_unique<TItemVinculoEscola>();
        item->SetCodigo(codigo);
        item->SetMarcado(codigo == marcado);
        lista->Adiciona(std::move(item));
    }
}

// Takes any number of ticked codes and empties the list first, so filling the same school twice
// leaves no duplicates. The item type must be named in the call because it cannot be deduced from
// the arguments.
template <class Item, class Lista>
void Itens(Lista* lista, int quantidade, std::initializer_list<int> marcados)
{
    lista->Limpar();
    for (int codigo = 1; codigo <= quantidade; ++codigo) {
        auto item = std::make_unique<Item>();
        item->SetCodigo(codigo);
        item->SetMarcado(std::find(marcados.begin(), marcados.end(), codigo) != marcados.end());
        lista->Adiciona(std::move(item));
    }
}
}  // namespace

void PreencherInfraestrutura(TEscola& escola)
{
    TEscola* e = &escola;
    Itens<TItemVinculoEscola>(e->LocaisFuncionamento(), 6, {1});
    Itens<TAbastecimentoEscola>(e->Abastecimentos(), 22, {1, 6, 10, 14, 19});
    Itens<TItemVinculoEscola>(e->DependenciasFisicas(), 35, {4});
    Itens<TItemVinculoEscola>(e->Acessibilidades(), 9, {9});
    // An empty set still creates the eleven items, all unticked, which is not the same as an empty
    // list.
    Itens<TItemVinculoEscola>(e->Equipamentos(), 11, {});
    Itens<TItemVinculoEscola>(e->AcessosInternet(), 5, {5});
    Itens<TItemVinculoEscola>(e->EquipamentosInternet(), 2, {});
    Itens<TItemVinculoEscola>(e->RedesLocais(), 3, {});
    Itens<TItemVinculoEscola>(e->FormasEnsino(), 6, {1});
    Itens<TItemVinculoEscola>(e->MateriaisCulturais(), 11, {});
    Itens<TLinguaEnsinoEscola>(e->LinguasEnsino(), 2, {2});
    // Has to follow the fill above, which creates item 1 anew; a name set earlier would be lost
    // with the old item.
    e->LinguasEnsino()->PorCodigo(1)->SetNome(U8("LÍNGUA INDÍGENA"));
    Itens<TItemVinculoEscola>(e->ReservasCotas(), 6, {});
    Itens<TItemVinculoEscola>(e->OrgaosColegiados(), 6, {1});
    e->SetOcupacaoPredio(EnOcupacaoPredioEscola::PredioProprio);
    e->SetPredioCompartilhado(EnPredioCompartilhado::Nao);
    e->SetSalasDentro(5);
    e->SetSalasFora(0);
    e->SetProjetoPedagogico(EnProjetoPedagogico::ProjetoSim);
    e->SetAguaPotavel(true);
}

std::unique_ptr<TEscola> EscolaInfraestrutura()
{
    auto e = EscolaCompleta();
    PreencherInfraestrutura(*e);
    return e;
}

// Each call builds a new school owned by the caller, so a test may spoil one value to provoke a
// critic without touching other tests.
std::unique_ptr<TEscola> EscolaCompleta()
{
    auto escola = std::make_unique<TEscola>();
    escola->SetCodigoEscola(7);
    escola->SetCodigoEscolaInep(35000017);
    // Eight digits, the length the final census checks ask for.
    escola->SetCodigoUf(35);
    escola->SetNome(QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    escola->SetSituacao(EnSituacaoEscola::EmAtividade);
    escola->SetCep(QStringLiteral("13000000"));
    escola->SetCodigoMunicipio(3509502);
    // The codes nest: state 35 begins municipality 3509502, which begins district 350950205.
    // Change them together.
    escola->SetCodigoDistrito(350950205);
    escola->SetEndereco(QStringLiteral("RUA A"));
    escola->SetLocalizacao(EnLocalizacao::LocalizacaoUrbana);
    escola->SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciadaEscola::NaoEstaEmAreaDiferenciada);
    escola->SetCodigoDepAdministrativa(EnDependenciaAdministrativa::DependenciaMunicipal);
    escola->SetCredencialPublica(EnCredencialPublica::CredencialNao);
    escola->SetUnidadeOfertanteEs(EnUnidadeOfertanteES::SemVinculo);
    Itens(escola->OrgaosPublicos(), 4, 1);
    Itens(escola->ConselhosAutorizacao(), 3, 0);
    Itens(escola->MantenedorasPrivadas(), 6, 0);
    return escola;
}

// Has three outcomes: a null text when the record lacks the column, NAME=(vazio) when the column
// is empty, and NAME=text otherwise.
QString Campo(const TRegistro& registro, const QString& nome)
{
    const TCampo* campo = registro.GetCampo(nome);
    if (!campo)
        return QString();
    return nome + QLatin1Char('=') + (campo->GetIsVazio() ? QStringLiteral("(vazio)") : campo->GetTextoCenso());
}

// "SITUACAO=6" asks for that very value, while a bare "SITUACAO" asks that the record lack the
// column, since Campo then returns an empty text.
void VerificarCampos(const TRegistro& registro, const QStringList& esperados)
{
    for (const QString& esperado : esperados) {
        // Cuts at the first equals sign only, so the expected value may contain others.
        const QString nome = esperado.section(QLatin1Char('='), 0, 0);
        // EXPECT_EQ lets the loop go on after a mismatch, and the column's name is added to the
        // failure message.
        EXPECT_EQ(Campo(registro, nome), esperado.contains(QLatin1Char('=')) ? esperado : QString())
            << nome.toStdString();
    }
}

QStringList NomesCampos(const TRegistro& registro)
{
    QStringList nomes;
    for (int i = 0; i < registro.ContCampos(); ++i)
        nomes << registro.NomeCampo(i);
    return nomes;
}

// Gives field|value|description in list order; a critic without a value shows two bars together.
// The module and the code are left out, so a test on those must read the list itself.
QStringList Criticas(const TListaCriticas& criticas)
{
    QStringList textos;
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* c = criticas.GetItens(i);
        textos << c->Campo() + QLatin1Char('|') + c->Valor() + QLatin1Char('|') + c->Descricao();
    }
    return textos;
}

QString CaminhoLayout()
{
    return CaminhoLayoutCensoInicial();
}

// An empty layout means that of the initial census. A file that cannot be opened and an unknown
// record code both give an empty list.
QStringList ColunasLayout(const QString& codigo, const QString& layout)
{
    QFile arquivo(layout.isEmpty() ? CaminhoLayout() : layout);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&arquivo);
    QStringList colunas;
    bool dentro = false;
    // The reader also reports its end on malformed XML, so a broken layout stops the loop with the
    // columns read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        // Each Registro start switches the flag on or off, so the fields after a matching record
        // are not taken for its own and end tags need no handling.
        if (xml.isStartElement() && xml.name() == QLatin1String("Registro"))
            dentro = xml.attributes().value(QLatin1String("codigo")) == codigo;
        else if (dentro && xml.isStartElement() && xml.name() == QLatin1String("Campo"))
            colunas << xml.attributes().value(QLatin1String("nome")).toString();
    }
    return colunas;
}

QStringList ExportarCensoFinal(int escola, const QString& arquivo)
{
    {
        // The inner block ends the coordinator's use before the file is read back.
        TUsoLogica<TLGExportacaoCenso> coordenador;
        auto carregada = coordenador->CarregarEscola(escola);
        // Cleared after the school is loaded, so the dialogs recorded afterwards come from the
        // export alone.
        Dialogos::LimparExibidos();
        coordenador->ExportarCensoFinal(*carregada, CaminhoLayoutCensoFinal(), arquivo);
    }
    QFile escrito(arquivo);
    // If the export left no file to open, the result is an empty list.
    if (!escrito.open(QIODevice::ReadOnly))
        return {};
    // Read as Latin-1, one character per byte, and split at CR LF; the break that closes the last
    // line adds no empty entry.
    return QString::fromLatin1(escrito.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace Censo00
