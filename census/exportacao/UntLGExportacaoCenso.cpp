/*
 * Coordinates the census exports: it makes the logic objects they need, finds the school, proposes
 * the file name and hands the run to the initial or the final builder. A school is obtained in two
 * steps, a search under the filter of the export kind and then a full read by its code.
 * CriarDependencias and LiberarDependencias form a pair, with two flags recording which builders
 * were made here.
 */
#include "UntLGExportacaoCenso.h"

#include "ClsEscola.h"
#include "EnumModulos.h"
#include "UntLGControlUtils.h"
#include "UntLGEscolas.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntRelogio.h"

#include <QDir>
#include <QFileInfo>

TLGExportacaoCenso::TLGExportacaoCenso()
    : m_dependencias({EnModulos::ModuloEscolas, EnModulos::ModuloCalendarios})
{
}

TLGExportacaoCenso::~TLGExportacaoCenso()
{
    LiberarDependencias();
}

// A builder that already exists is used as it is and its flag stays false, so LiberarDependencias
// leaves it to whoever made it.
void TLGExportacaoCenso::CriarDependencias()
{
    m_dependencias.Criar();
    if (!TLGExportacaoCensoInicial::Instancia()) {
        TLGExportacaoCensoInicial::Criar();
        m_criouInicial = true;
    }
    if (!TLGExportacaoCensoFinal::Instancia()) {
        TLGExportacaoCensoFinal::Criar();
        m_criouFinal = true;
    }
}

// The flags are cleared after use, so the destructor can call this again after an explicit call
// without freeing a builder twice. The builders go before the dependencies, the reverse of their
// creation.
void TLGExportacaoCenso::LiberarDependencias()
{
    if (m_criouInicial)
        TLGExportacaoCensoInicial::Liberar();
    m_criouInicial = false;
    if (m_criouFinal)
        TLGExportacaoCensoFinal::Liberar();
    m_criouFinal = false;
    m_dependencias.Liberar();
}

EnSituacaoEscola::Valores TLGExportacaoCenso::Filtro(int tipo)
{
    return tipo == CensoFinal ? EnSituacaoEscola::EmAtividade : EnSituacaoEscola::NenhumaSituacaoEscola;
}

std::unique_ptr<TEscola> TLGExportacaoCenso::LocalizarEscola(int tipo, QWidget* pai)
{
    TUsoLogica<TLGEscolas> escolas;
    std::unique_ptr<TEscola> escolhida = escolas->LocalizarEscola(Filtro(tipo), false, pai);
    // The school found serves for its code alone; the one returned is read again in full. Null
    // means that none was chosen.
    return escolhida ? CarregarEscola(escolhida->CodigoEscola()) : nullptr;
}

std::unique_ptr<TEscola> TLGExportacaoCenso::RecuperarEscolaUnica(int tipo)
{
    TUsoLogica<TLGEscolas> escolas;
    std::unique_ptr<TEscola> unica = escolas->RecuperarEscolaUnica(Filtro(tipo), false);
    return unica ? CarregarEscola(unica->CodigoEscola()) : nullptr;
}

std::unique_ptr<TEscola> TLGExportacaoCenso::CarregarEscola(int codigoEscola)
{
    TUsoLogica<TLGEscolas> escolas;
    return escolas->RecuperarEscola(codigoEscola, true, true, false);
}

QString TLGExportacaoCenso::NomeArquivoPadrao(const QString& pasta, const QString& nomeEscola)
{
    // The cut to 13 comes after the cleaning, so removed characters do not use up the length; a
    // shorter name is not padded. On 5 March 2024 the date part is 050324.
    const QString nome = ControlUtils::SomenteLetrasNumerosCenso(nomeEscola).left(13);
    return QDir(pasta).filePath(nome + QLatin1Char('_') + Hoje().toString(QStringLiteral("ddMMyy"))
                                + QStringLiteral(".txt"));
}

QString TLGExportacaoCenso::ComExtensaoTxt(const QString& arquivo)
{
    return arquivo.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? arquivo : arquivo + QStringLiteral(".txt");
}

QDate TLGExportacaoCenso::Hoje()
{
    return Relogio::Hoje();
}

void TLGExportacaoCenso::ExportarCensoInicial(TEscola& escola, const QString& arquivoLayout, const QString& arquivo)
{
    TUsoLogica<TLGExportacaoCensoInicial> inicial;
    // Preparar comes first: Exportar takes no arguments and works on what was handed over here.
    inicial->Preparar(escola, arquivoLayout, arquivo);
    inicial->Exportar();
}

void TLGExportacaoCenso::ExportarCensoFinal(TEscola& escola, const QString& arquivoLayout, const QString& arquivo)
{
    TUsoLogica<TLGExportacaoCensoFinal> final;
    final->Exportar(escola, arquivoLayout, arquivo);
}
