/*
 * Turns a minutes model into a printed document in two lookups: a fixed table or switch gives the
 * layout's class name, and a registry filled at run time gives the function that builds it. The
 * document is then run under one set of handlers that turn known refusals into warnings. Layouts
 * must be registered before a print is asked for, otherwise the user is told the model is
 * unavailable. The rest is text and page arithmetic that needs only its arguments. The two
 * registries are the only data that changes between calls, and no lock guards them.
 */
#include "UntLGImpressaoAtas.h"

#include "ClsAta.h"
#include "ClsDocumentoImpresso.h"
#include "ClsListaAtas.h"
#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "UntExcecoesAtas.h"
#include "UntLGControlUtils.h"

#include <QHash>
#include <QStringList>

namespace {
// The map is built on the first call, so a layout that registers itself during static
// initialisation finds it ready whatever the order of the source files. A plain global would not
// give that guarantee.
QHash<QString, TLGImpressaoAtas::TFabricaLayout>& Layouts()
{
    static QHash<QString, TLGImpressaoAtas::TFabricaLayout> layouts;
    return layouts;
}

// Kept apart from the map above because these functions take a list of records and a series
// description, so the two kinds can't share a value type.
QHash<QString, TLGImpressaoAtas::TFabricaLayoutUnificado>& LayoutsUnificados()
{
    static QHash<QString, TLGImpressaoAtas::TFabricaLayoutUnificado> layouts;
    return layouts;
}

// Each model's layouts: years 1 to 5 and years 6 to 9 (the same class for
// the models with one layout).
struct TLayoutsModelo {
    // Both are null only in the first row, which stands for no model.
    const char* AnosIniciais;
    const char* AnosFinais;
};

// The row number is the numeric value of the model, so the rows must follow the order of
// EnModeloAta. A row inserted in the middle would shift every later model to another layout; a new
// model needs its row at the position of its value.
const TLayoutsModelo kLayouts[] = {
    {nullptr, nullptr},
    {"TImpressaoAtaFund1ao5AnoPicoredo", "TImpressaoAtaFund6ao9AnoPicoredo"},
    {"TImpressaoAtaFund1ao5AnoCafelda", "TImpressaoAtaFund6ao9AnoCafelda"},
    {"TImpressaoAtaFundIntegralCafelda", "TImpressaoAtaFundIntegralCafelda"},
    {"TImpressaoAtaFund1ao5AnoFozendra", "TImpressaoAtaFund6ao9AnoFozendra"},
    {"TImpressaoAtaFund1ao5AnoTorrilha", "TImpressaoAtaFund6ao9AnoTorrilha"},
    {"TImpressaoAtaFund1ao5AnoMarinco", "TImpressaoAtaFund6ao9AnoMarinco"},
    {"TImpressaoAtaFundIntegralMarinco", "TImpressaoAtaFundIntegralMarinco"},
    {"TImpressaoAtaFund1ao5AnoQuintelo", "TImpressaoAtaFund6ao9AnoQuintelo"},
    {"TImpressaoAtaFund1ao5AnoSerrabel", "TImpressaoAtaFund6ao9AnoSerrabel"},
    {"TImpressaoAtaFund1ao5AnoLontravo", "TImpressaoAtaFund6ao9AnoLontravo"},
    {"TImpressaoAtaFund1ao5AnoVargelo", "TImpressaoAtaFund6ao9AnoVargelo"},
    {"TImpressaoAtaEja1e2CicloMarinco", "TImpressaoAtaEja1e2CicloMarinco"},
    {"TImpressaoAtaEja3e4CicloMarinco", "TImpressaoAtaEja3e4CicloMarinco"},
};

const QString kSemUnificada =
    QStringLiteral("Não existe impressão unificada para o modelo de ata configurado no curso da ata.");

// For a model that has a layout name but no registered function, which is a different case from a
// model with no layout at all.
void Indisponivel(EnModeloAta::Valores modelo)
{
    TMensagem::Informacao(QStringLiteral("A impressão de atas do modelo \"%1\" ainda não está disponível nesta "
                                         "versão do sistema.")
                              .arg(EnModeloAta::ToStr(modelo)));
}

// The layouts' parameter checks refuse before anything is written; their
// refusals are warnings, any other error reaches the caller.
void Imprimir(TDocumentoImpresso& documento)
{
    try {
        documento.Imprimir();
    } catch (const AtaSemAlunoException&) {
        TMensagem::Aviso(QStringLiteral("Não foi possível realizar a impressão pois não existe nenhum aluno "
                                        "vinculado à ata selecionada."));
    } catch (const AtaSemDisciplinaException&) {
        TMensagem::Aviso(QStringLiteral("Não foi possível realizar a impressão pois não existe nenhuma disciplina "
                                        "vinculada à ata selecionada."));
    } catch (const QtdeDisciplinasAtaSuperiorException&) {
        TMensagem::Aviso(QStringLiteral("Não foi possível realizar a impressão pois a quantidade de disciplinas é "
                                        "superior ao limite do modelo da ata selecionada."));
    }
}
}  // namespace

void TLGImpressaoAtas::RegistrarLayout(const QString& classe, TFabricaLayout fabrica)
{
    if (fabrica)
        Layouts().insert(classe, std::move(fabrica));
    else
        Layouts().remove(classe);
}

void TLGImpressaoAtas::RegistrarLayoutUnificado(const QString& classe, TFabricaLayoutUnificado fabrica)
{
    if (fabrica)
        LayoutsUnificados().insert(classe, std::move(fabrica));
    else
        LayoutsUnificados().remove(classe);
}

QString TLGImpressaoAtas::ClasseLayout(EnModeloAta::Valores modelo, TiposEnumerados::Modulo modulo)
{
    if (modelo == EnModeloAta::SemModeloAta || modelo >= std::size(kLayouts))
        return {};
    const TLayoutsModelo& layouts = kLayouts[modelo];
    return QString::fromLatin1(modulo == TiposEnumerados::ModuloI ? layouts.AnosIniciais : layouts.AnosFinais);
}

QString TLGImpressaoAtas::ClasseLayoutUnificado(EnModeloAta::Valores modelo)
{
    switch (modelo) {
    case EnModeloAta::ModeloAtaFundamentalFozendra: return QStringLiteral("TImpressaoAtaUnificadaFund1ao5AnoFozendra");
    case EnModeloAta::ModeloAtaFundamentalGeral: return QStringLiteral("TImpressaoAtaUnificadaFund1ao5AnoQuintelo");
    default: return {};
    }
}

void TLGImpressaoAtas::ImprimirAta(const TAta& ata, EnModeloAta::Valores modelo, bool previa)
{
    const QString classe = ClasseLayout(modelo, ata.Modulo());
    // Silent on purpose of the call chain: TLGAtas::ImprimirAta has already warned about a missing
    // model before coming here.
    if (classe.isEmpty())
        return;
    // value() gives an empty function for an unknown name and adds no entry to the map. It is also
    // a copy, so a change to the registry during the print can't pull the function away.
    const TFabricaLayout fabrica = Layouts().value(classe);
    if (!fabrica) {
        Indisponivel(modelo);
        return;
    }
    // A layout function may return null, in which case nothing is printed and no message appears.
    if (std::unique_ptr<TDocumentoImpresso> documento = fabrica(ata, previa))
        Imprimir(*documento);
}

void TLGImpressaoAtas::ImprimirAtaUnificada(const TAta* ata, const TListaAtas& atas, EnModeloAta::Valores modelo,
                                            bool previa, const QString& descricaoSeries)
{
    const QString classe = ClasseLayoutUnificado(modelo);
    // Unlike the single print, this path warns by itself, so a caller that skipped
    // VerificarModeloUnificado still gets an answer.
    if (classe.isEmpty()) {
        TMensagem::Aviso(kSemUnificada);
        return;
    }
    const TFabricaLayoutUnificado fabrica = LayoutsUnificados().value(classe);
    if (!fabrica) {
        Indisponivel(modelo);
        return;
    }
    if (std::unique_ptr<TDocumentoImpresso> documento = fabrica(ata, atas, previa, descricaoSeries))
        Imprimir(*documento);
}

QString TLGImpressaoAtas::TituloAta(const TAta& ata, bool previa)
{
    // The preview title wins over the type, so a NOA preview carries the same title as a main one.
    if (previa)
        return QStringLiteral("PRÉ-VISUALIZAÇÃO DA ATA DOS RESULTADOS FINAIS");
    switch (ata.Tipo()) {
    case EnTipoAta::AtaPrincipal: return QStringLiteral("ATA DOS RESULTADOS FINAIS");
    case EnTipoAta::AtaNoa: return QStringLiteral("ATA DE RECUPERAÇÃO ESPECIAL");
    default: return {};
    }
}

QString TLGImpressaoAtas::DescricaoTipoAta(const TAta& ata)
{
    switch (ata.Tipo()) {
    case EnTipoAta::AtaPrincipal: return QStringLiteral("finais");
    case EnTipoAta::AtaNoa: return QStringLiteral("de recuperação especial");
    default: return {};
    }
}

TData TLGImpressaoAtas::DataResultadoAta(const TAta& ata, const TCalendario& calendario)
{
    switch (ata.Tipo()) {
    case EnTipoAta::AtaPrincipal: return calendario.Termino();
    case EnTipoAta::AtaNoa: return calendario.DataAvaliacaoNoa();
    default: return {};
    }
}

int TLGImpressaoAtas::QuantidadePaginas(int linhas, int linhasPorPagina)
{
    // Rounds up: 45 rows at 20 a page give 2 + 1 = 3 pages, 40 give 2 and 0 give 0.
    // linhasPorPagina must not be zero.
    return linhas / linhasPorPagina + (linhas % linhasPorPagina ? 1 : 0);
}

QString TLGImpressaoAtas::CelulaNomeDisciplina(const QString& nome, const QString& cargaHoraria)
{
    // A printed line holds about 16 characters; a longer word stands alone.
    constexpr int kLargura = 16;
    const QString abertura = QStringLiteral("<span class=\"NomeDisciplina\">");
    const QString quebra = QStringLiteral("<br>");
    QStringList linhas;
    // The limit is 17 and not 16 because the space between two words isn't counted when lines are
    // filled below. "Língua Portuguesa", 6 + 1 + 10 = 17 characters, therefore stays whole.
    const QStringList palavras = nome.length() <= kLargura + 1 ? QStringList{nome} : ControlUtils::DividirPalavras(nome);
    // Lengths count the name as typed; each piece is escaped as it is written.
    const auto e = [](const QString& texto) { return Html::Escapar(texto); };
    if (palavras.size() <= 1) {
        linhas << abertura + e(nome);
    } else {
        linhas << abertura;
        QString pendente;
        for (int i = 0; i < palavras.size(); ++i) {
            const QString& palavra = palavras[i];
            if (palavra.length() >= kLargura) {
                // Writes out the line being gathered before the long word. At the first word
                // nothing is pending, so no break opens the cell. After another long word the
                // pending text is empty, but the break is still needed to separate the two.
                if (i > 0)
                    linhas << e(pendente) << quebra;
                linhas << e(palavra);
                pendente.clear();
            } else if (i == 0) {
                pendente = palavra;
            } else if (pendente.length() + palavra.length() <= kLargura) {
                // Words are gathered while their lengths fit: "Ciências Físicas e Biológicas"
                // joins 8 + 7 = 15, then "e" would make the 16 characters gathered 17, so it
                // starts a new line and becomes "e Biológicas".
                pendente += QLatin1Char(' ') + palavra;
            } else {
                linhas << e(pendente) << quebra;
                pendente = palavra;
            }
        }
        // The last line has no following word to push it out, so it is written here.
        if (!pendente.isEmpty())
            linhas << e(pendente);
    }
    // The text "null" is the mark for no workload and drops the line; a value of 80 prints as 80h.
    if (cargaHoraria != QLatin1String("null"))
        linhas << quebra + e(cargaHoraria) + QLatin1Char('h');
    // The cell's opening tag isn't written here, so the layout must have written it before adding
    // this text.
    linhas << QStringLiteral("</span></td>");
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TLGImpressaoAtas::TextoLogAta(const TAta& ata, const TCalendario& calendario, bool previa)
{
    // All the values go into a single arg() call, which replaces the markers in one pass. With
    // chained calls, a school or class name containing something like %5 would be taken for a
    // marker.
    return QStringLiteral("IMPRESSÃO DA %1ATA DE RESULTADOS FINAIS (%2) DO ANO LETIVO %3, DA ESCOLA %4, DA SÉRIE %5, "
                          "DA TURMA %6")
        .arg(previa ? QStringLiteral("PRÉ-VISUALIZAÇÃO DA ") : QString(), EnTipoAta::ToStr(ata.Tipo()),
             calendario.AnoLetivo(), ata.NomeEscola(), ata.NomeSerie(), ata.NomeTurma());
}
