/*
 * Fills a document model once per staff member and joins the copies into one HTML text. For each
 * member, MontarHtml picks the school link the copy speaks of, fetches that link's school through
 * a cache, and hands all three to PreencherModelo. That gathers placeholder and value pairs from
 * the school, the member and the link, and the base class's Preencher puts them into the model
 * text. A member with no link chosen still gets a copy, without school or link values.
 */
#include "UntImpressaoDocumentoServidor.h"

#include "ClsEscola.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqValoresModelo.h"
#include "UntLGControlUtils.h"

#include <QDate>
#include <QStringList>

namespace {

using ImpressaoUtils::TValoresModelo;

using ValoresModelo::Adicionar;
using ValoresModelo::AdicionarData;
using ValoresModelo::AdicionarNumero;

// Gathers the member's own placeholders. The names in braces are what the model texts contain, so
// changing one here leaves existing models with a placeholder nobody fills.
void ValoresServidor(TValoresModelo& v, const TServidor& s)
{
    Adicionar(v, "{NOME SERVIDOR}", s.Nome());
    AdicionarNumero(v, "{CODIGO INEP SERVIDOR}", s.CodigoProfessorInep());
    AdicionarNumero(v, "{NIS}", s.NIS());
    Adicionar(v, "{CPF}", s.CPF());
    Adicionar(v, "{NATURALIDADE SERVIDOR}", s.Naturalidade());
    Adicionar(v, "{UF NATURALIDADE SERVIDOR}", s.UFNaturalidade());
    AdicionarData(v, "{DATA NASCIMENTO}", s.DataNascimento());
    // A sex not set reads as the feminine, as the model texts expect.
    const bool masculino = s.Sexo() == EnSexo::SexoMasculino;
    Adicionar(v, "{TERMO NASCIDO}", masculino ? QStringLiteral("nascido") : QStringLiteral("nascida"));
    Adicionar(v, "{TERMO FILHO}", masculino ? QStringLiteral("filho") : QStringLiteral("filha"));
    Adicionar(v, "{NOME PAI}", s.NomePai());
    Adicionar(v, "{NOME MAE}", s.NomeMae());
    Adicionar(v, "{NACIONALIDADE}", EnNacionalidade::ToStr(s.Nacionalidade()));
    Adicionar(v, "{PAIS ORIGEM}", s.PaisOrigem());
    // A colour not informed adds no {COR} entry at all, unlike the other texts here, which are
    // handed over whatever they hold.
    if (s.Cor() != EnCor::CorNaoInformada)
        Adicionar(v, "{COR}", EnCor::ToStr(s.Cor()));
    Adicionar(v, "{ESTADO CIVIL}", s.EstadoCivil());
    Adicionar(v, "{EMAIL}", s.Email());
    Adicionar(v, "{ESCOLARIDADE}", EnEscolaridade::ToStr(s.Escolaridade()));
}

void ValoresVinculo(TValoresModelo& v, const TVinculoServidorEscola& vinculo)
{
    Adicionar(v, "{CARGO}", vinculo.Cargo());
    Adicionar(v, "{FUNCAO}", vinculo.Funcao());
    Adicionar(v, "{FUNCAO PROFESSOR}", EnFuncaoProfessor::ToStr(vinculo.FuncaoProfessor()));
    Adicionar(v, "{SITUACAO FUNCIONAL}", EnSituacaoFuncional::ToStr(vinculo.SituacaoFuncional()));
    Adicionar(v, "{SETOR}", vinculo.Setor());
    Adicionar(v, "{LOCAL ORIGEM}", vinculo.LocalOrigem());
    AdicionarData(v, "{DATA INGRESSO}", vinculo.DataIngresso());
    AdicionarNumero(v, "{CARGA HORARIA SEMANAL}", vinculo.CargaHoraria());
}

}  // namespace

// A null list is replaced by an empty one, so MontarHtml can walk it without a check and then
// yields an empty text.
TImpressaoDocumentoServidor::TImpressaoDocumentoServidor(std::unique_ptr<TModeloDocumento> modelo,
                                                         const QString& observacoes,
                                                         std::unique_ptr<TListaServidores> servidores,
                                                         TLeitorEscola lerEscola)
    : TImpressaoModeloDocumento(std::move(modelo), observacoes),
      m_servidores(servidores ? std::move(servidores) : std::make_unique<TListaServidores>()),
      m_lerEscola(std::move(lerEscola))
{
}

TImpressaoDocumentoServidor::~TImpressaoDocumentoServidor() = default;

const TVinculoServidorEscola* TImpressaoDocumentoServidor::VinculoDocumento(const TServidor& servidor)
{
    const TListaVinculosServidorEscola* vinculos = servidor.VinculosEscolas();
    // A single link is used even when it is not marked as selected; the selection counts only with
    // zero or several links.
    if (vinculos->Quantidade() == 1)
        return vinculos->Item(0);
    return vinculos->UltimoSelecionado();
}

const TEscola* TImpressaoDocumentoServidor::Escola(int codigo)
{
    auto achada = m_escolas.find(codigo);
    // The result is stored even when it is null, so a school that could not be read, or a missing
    // reader, is not tried again for the next copy. The map owns the schools, and the pointers
    // returned stay valid as long as this document lives.
    if (achada == m_escolas.end())
        achada = m_escolas.emplace(codigo, m_lerEscola ? m_lerEscola(codigo) : nullptr).first;
    return achada->second.get();
}

QString TImpressaoDocumentoServidor::PreencherModelo(const TServidor& servidor, const TEscola* escola,
                                                     const TVinculoServidorEscola* vinculo) const
{
    TValoresModelo valores;
    if (escola)
        ValoresModelo::AdicionarEscola(valores, *escola);
    ValoresServidor(valores, servidor);
    if (vinculo)
        ValoresVinculo(valores, *vinculo);
    return Preencher(valores);
}

QString TImpressaoDocumentoServidor::MontarHtml()
{
    QStringList copias;
    for (int i = 0; i < m_servidores->Quantidade(); ++i) {
        const TServidor& servidor = *m_servidores->Item(i);
        const TVinculoServidorEscola* vinculo = VinculoDocumento(servidor);
        // Without a link there is no school code to look up, so both pointers are null and only
        // the member's values go in.
        const TEscola* escola = vinculo ? Escola(vinculo->CodigoEscola()) : nullptr;
        copias.append(PreencherModelo(servidor, escola, vinculo));
    }
    return copias.join(QStringLiteral("\r\n"));
}
