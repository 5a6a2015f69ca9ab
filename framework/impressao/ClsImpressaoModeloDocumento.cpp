/*
 * Prepares a document model for printing: the constructor sets the log text, ValidarParametros
 * refuses a model without text, and Preencher merges the caller's values with the shared ones.
 * Preencher reads the model unchecked, so validation has to come before it.
 */
#include "ClsImpressaoModeloDocumento.h"

#include "NxqValoresModelo.h"
#include "UntExcecoesDocumentos.h"

TImpressaoModeloDocumento::TImpressaoModeloDocumento(std::unique_ptr<TModeloDocumento> modelo,
                                                     const QString& observacoes)
    : TDocumentoImpresso(QString()), m_modelo(std::move(modelo)), m_observacoes(observacoes)
{
    // Reads m_modelo, since the parameter was emptied by the move. A null model is tolerated here,
    // with an empty name, because its refusal belongs to ValidarParametros.
    SetTextoLog(QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO %1").arg(m_modelo ? m_modelo->NomeDocumento()
                                                                                   : QString()));
}

TImpressaoModeloDocumento::~TImpressaoModeloDocumento() = default;

void TImpressaoModeloDocumento::ValidarParametros()
{
    if (!m_modelo || m_modelo->Modelo().isEmpty())
        throw DocumentoSemModeloException(
            QStringLiteral("Não existe nenhum modelo vinculado ao modelo de documento selecionado."));
}

QString TImpressaoModeloDocumento::Preencher(ImpressaoUtils::TValoresModelo valores,
                                             ImpressaoUtils::TValoresModelo blocos) const
{
    // Both lists arrive by value, so the additions below stay out of the caller's lists. The
    // letterhead data is read once and serves the two logos and the letterhead block.
    const TDadosTimbre timbre = ImpressaoUtils::DadosTimbre();
    valores.append({QStringLiteral("{CAMINHO LOGO ESTABELECIMENTO}"),
                    ImpressaoUtils::EnderecoLogo(timbre.Estabelecimento.Logo)});
    valores.append({QStringLiteral("{CAMINHO LOGO ENTIDADE}"), ImpressaoUtils::EnderecoLogo(timbre.Entidade.Logo)});
    ValoresModelo::AdicionarHoje(valores, Agora().date());
    blocos.append({QStringLiteral("{TIMBRE}"), ImpressaoUtils::Timbre(timbre)});
    // A blank observation leaves its placeholder, as any value not given.
    if (!m_observacoes.trimmed().isEmpty())
        blocos.append({ImpressaoUtils::kMarcadorObservacoes, ValoresModelo::BlocoObservacoes(m_observacoes.trimmed())});
    return ImpressaoUtils::PreencherModelo(m_modelo->Modelo(), valores, blocos);
}
