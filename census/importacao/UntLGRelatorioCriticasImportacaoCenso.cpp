/*
 * Builds the HTML page that lists the critics of a census import. Gerar starts the printing
 * through the base class, and MontarHtml puts the page together: style and heading, the caveats,
 * the line counts when they were given, then one table per critic. Text that comes from the file
 * or the critics goes through Valor, which escapes it before it enters the markup.
 */
#include "UntLGRelatorioCriticasImportacaoCenso.h"

#include "ClsCritica.h"
#include "ClsListaCriticas.h"
#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "ClsTexto.h"
#include "NxqImpressaoUtils.h"
#include "UntLGControlUtils.h"

#include <QHash>
#include <QString>

namespace {
// Plain bytes, turned into a QString in MontarHtml. The class names must match those written by
// Linha, Bloco and MontarHtml, or the rows lose their layout.
const char* const kEstilo =
    "<style type=\"text/css\">\r\n"
    "body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; }\r\n"
    ".LinhasTabelaErros { line-height: 18px; }\r\n"
    ".TabelaCabecalho { width: 100%; border-collapse: collapse; border-bottom: 3px solid #000000; "
    "padding: 1px 4px 1px 4px; }\r\n"
    ".ColunaImagemCabecalho { width: 65px; height: 65px; }\r\n"
    ".ParagrafoNomePrefeitura { text-align: left; margin: 0px; font-size: 24px; }\r\n"
    ".ParagrafoDadosPrefeitura { text-align: left; margin: 0px; font-size: 10px; }\r\n"
    ".ParagrafoTituloRelatorio { text-align: center; margin-top: 20px; margin-bottom: 19px; font-size: 16px; "
    "font-weight: bold; }\r\n"
    ".TabelaDeErros { width: 100%; padding: 0px; border: 0px; border-spacing: 0px; }\r\n"
    ".PrimeiraColunaTitulo { width: 10%; border-bottom: 1px solid #C0C0C0; font-size: 13px; padding-left: 24px; "
    "padding-bottom: 0px; font-weight: bold; }\r\n"
    ".ColunaTitulo { width: 10%; padding-left: 24px; padding-right: 3px; font-size: 13px; }\r\n"
    ".ColunaDescricao { width: 90%; font-size: 13px; }\r\n"
    "</style>\r\n";

// A value of the file as the page shows it: escaped, or a blank cell; a
// line break (a critic's reason below its sentence) stays one.
QString Valor(const QString& texto)
{
    // Escaping comes first: done after the replacement, it would turn the inserted break tags into
    // visible text. The trim only decides whether the cell is blank; a value with content keeps
    // its outer spaces.
    return texto.trimmed().isEmpty() ? QStringLiteral("&nbsp;")
                                     : Html::Escapar(texto).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The label goes into the markup unescaped, so it must be fixed text of this program, while the
// value is escaped. All the parts are filled by one arg call, so a "%1" inside a value stays as it
// is.
QString Linha(const char* rotulo, const QString& valor, bool comClasse = true)
{
    return QStringLiteral("<tr%1>\r\n<td class=\"ColunaTitulo\">%2</td>\r\n<td class=\"ColunaDescricao\">%3</td>\r\n"
                          "</tr>\r\n")
        .arg(comClasse ? QStringLiteral(" class=\"LinhasTabelaErros\"") : QString(), QString::fromUtf8(rotulo),
             Valor(valor));
}
}  // namespace

TLGRelatorioCriticasImportacaoCenso::TLGRelatorioCriticasImportacaoCenso(
    const TListaCriticas& criticas, const TImportacaoCenso::TContagemLinhas* contagem, const QStringList& ressalvas)
    : TDocumentoImpresso(QStringLiteral("Críticas da importação do censo | Velkor +")),
      m_criticas(criticas),
      m_ressalvas(ressalvas)
{
    // A null count leaves m_contagem unset, and MontarHtml then omits the whole table of counts.
    if (contagem)
        m_contagem = *contagem;
    SetTextoLog(QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE CRÍTICAS DO CENSO ESCOLAR"));
}

TLGRelatorioCriticasImportacaoCenso::~TLGRelatorioCriticasImportacaoCenso() = default;

void TLGRelatorioCriticasImportacaoCenso::Gerar()
{
    // No standard exception leaves this method: the user gets the general message, without the
    // exception's own text.
    try {
        Imprimir();
    } catch (const std::exception&) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("gerar o relatório"), QString()));
    }
}

void TLGRelatorioCriticasImportacaoCenso::ValidarParametros()
{
}

// The number comes from the caller, which keeps one sequence for errors and another for alerts;
// this method only picks the matching title.
QString TLGRelatorioCriticasImportacaoCenso::Bloco(int numero, const TCritica& critica)
{
    // An alert is what the import did and is no error (a name it replaced).
    const QString titulo = critica.Tipo() == EnTipoCritica::Alerta ? QStringLiteral("Número do Alerta %1")
                                                                   : QStringLiteral("Número do Erro %1");
    // arg acts on this opening piece alone, before the rows are joined to it. Applied to the whole
    // block, it could replace a "%1" that came inside a critic's value.
    return QStringLiteral("<table class=\"TabelaDeErros\" id=\"table2\">\r\n<tr>\r\n<td colspan=\"2\" "
                          "class=\"PrimeiraColunaTitulo\">%1</td>\r\n</tr>\r\n")
               .arg(titulo.arg(numero))
           + Linha("Módulo..................:", critica.Modulo())
           + Linha("Registro.................:", critica.Registro())
           + Linha("Código INEP..........:", critica.Codigo())
           + Linha("Campo..................:", Texto::MaiusculaWin1252(critica.Campo()))
           + Linha("Conteúdo...............:", critica.Valor())
           + Linha("Número da linha.....:", critica.NumeroLinha())
           + Linha("Tamanho máximo...:", critica.TamanhoMaximo(), false)
           + Linha("Obrigatório.............:", critica.Obrigatorio())
           + Linha("Descrição..............:", critica.Descricao()) + QStringLiteral("</table><br>\r\n");
}

// Dereferences m_contagem without testing it, so it may be called only when the counts were given,
// as MontarHtml does.
QString TLGRelatorioCriticasImportacaoCenso::Contagem() const
{
    using TContagem = TImportacaoCenso::TContagem;
    const auto celulas = [](const QString& rotulo, const TContagem& c) {
        QString linha = QStringLiteral("<tr><td>%1</td>").arg(Html::Escapar(rotulo));
        // The order here must follow the headings of the table below, since the cells are matched
        // to them by position alone. A new count needs a heading, a place in this list and, for
        // the reader, a sentence in the closing legend.
        for (const int n : {c.Lidas, c.Gravadas, c.Atualizadas, c.CodigosGravados, c.SemDestino, c.NaoImportadas,
                            c.NaoExaminadas})
            linha += QStringLiteral("<td align=\"right\">%1</td>").arg(n);
        return linha + QStringLiteral("</tr>\r\n");
    };
    // What each record code stands for, as a secretary knows it.
    const auto nome = [](const QString& codigo) {
        // Built on the first call and kept. A code that is not in it gives an empty name, and the
        // row then shows the code alone: "20" reads "Registro 20 (turmas)", "99" just "Registro
        // 99".
        static const QHash<QString, QString> nomes{
            {QStringLiteral("00"), QStringLiteral("escola")},
            {QStringLiteral("10"), QStringLiteral("infraestrutura da escola")},
            {QStringLiteral("20"), QStringLiteral("turmas")},
            {QStringLiteral("30"), QStringLiteral("pessoas")},
            {QStringLiteral("40"), QStringLiteral("gestor da escola")},
            {QStringLiteral("50"), QStringLiteral("professores nas turmas")},
            {QStringLiteral("60"), QStringLiteral("alunos nas turmas")},
        };
        const QString texto = nomes.value(codigo);
        return texto.isEmpty() ? QStringLiteral("Registro %1").arg(codigo)
                               : QStringLiteral("Registro %1 (%2)").arg(codigo, texto);
    };
    QString html = QStringLiteral(
        "<p class=\"ContagemLinhas\">Linhas lidas das escolas selecionadas: %1. Linhas não importadas: %2 (cada uma "
        "com a sua crítica abaixo).</p>\r\n<table class=\"ContagemLinhas\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\">\r\n<tr><th>Linhas</th><th>Lidas</th><th>Gravadas (novas)</th><th>Atualizadas</th>"
        "<th>Só o código INEP gravado</th><th>Sem destino neste sistema</th><th>Não importadas</th>"
        "<th>Não examinadas</th></tr>\r\n")
                       .arg(m_contagem->Total.Lidas)
                       .arg(m_contagem->Total.NaoImportadas);
    for (auto it = m_contagem->PorRegistro.cbegin(); it != m_contagem->PorRegistro.cend(); ++it)
        html += celulas(nome(it.key()), it.value());
    // These lines have a row of their own, shown only when there are some. They count as read and
    // as not imported: 3 refused lines put 3 in both columns.
    if (m_contagem->RecusadasNaLeitura > 0) {
        TContagem recusadas;
        recusadas.Lidas = recusadas.NaoImportadas = m_contagem->RecusadasNaLeitura;
        html += celulas(QStringLiteral("Recusadas na leitura do arquivo"), recusadas);
    }
    // The total is the one the import kept, not a sum of the rows above, so a row added here does
    // not change it.
    html += celulas(QStringLiteral("Total"), m_contagem->Total) + QStringLiteral("</table>\r\n");
    return html + QStringLiteral(
        "<p class=\"ContagemLinhas\">Gravadas: a linha deu origem a um registro novo neste sistema. Atualizadas: o "
        "registro da linha já existia aqui e foi atualizado. Só o código INEP gravado: o código do censo foi gravado "
        "na ata de resultados finais que já existia. Sem destino neste sistema: a importação não cria turmas, "
        "matrículas nem vínculos de professores com turmas, e nada dessas linhas foi gravado (os atendimentos "
        "especializados e o transporte escolar das linhas 60 são gravados com o aluno). Não examinadas: a "
        "importação parou antes delas.</p>\r\n");
}

QString TLGRelatorioCriticasImportacaoCenso::MontarHtml()
{
    // The page declares windows-1252, so whoever turns this text into bytes must use that encoding
    // for the accents to show correctly.
    QString html = QStringLiteral("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"pt-br\">\r\n"
                                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n")
                   + QString::fromUtf8(kEstilo)
                   + QStringLiteral("<title>%1</title>\r\n</head>\r\n<body>\r\n").arg(Html::Escapar(Titulo()))
                   + ImpressaoUtils::Cabecalho(11, 7)
                   + QStringLiteral("<p class=\"ParagrafoTituloRelatorio\">RELATÓRIO DE CRÍTICAS ENCONTRADAS NA "
                                    "IMPORTAÇÃO DO CENSO ESCOLAR</p>\r\n");
    // Caveats come before the counts and the critics, so they are read first; each is escaped like
    // any other text.
    for (const QString& ressalva : m_ressalvas)
        html += QStringLiteral("<p class=\"Ressalva\"><b>%1</b></p>\r\n").arg(Html::Escapar(ressalva));
    if (m_contagem)
        html += Contagem();
    // Errors and alerts each numbered on their own.
    int erros = 0;
    // Only the counter of the critic's own kind advances: an error, an alert and an error come out
    // as Erro 1, Alerta 1 and Erro 2. The list's order is kept, so the two kinds may alternate on
    // the page.
    int alertas = 0;
    for (int i = 0; i < m_criticas.GetCount(); ++i) {
        const TCritica& critica = *m_criticas.GetItens(i);
        html += Bloco(critica.Tipo() == EnTipoCritica::Alerta ? ++alertas : ++erros, critica);
    }
    return html + QStringLiteral("</body>\r\n</html>");
}
