#include "UntLGImpressaoRelatorios.h"

#include "UntExcecoes.h"
#include "ClsDocumentoImpresso.h"
#include "ClsListaCriticas.h"
#include "ClsMensagem.h"
#include "EnumMovimentacaoAluno.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntNomesCriticasCenso.h"
#include "UntVelkorLog.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

QString Icone(const char* arquivo)
{
    return QStringLiteral("<img src=\"../imagens/%1\" width=\"16\" height=\"16\">").arg(QLatin1String(arquivo));
}

// The label's cell never wraps: "Cadastro......:" reads whole whatever the
// width the page is shown at.
QString Linha(const QString& rotulo, const QString& valor, bool topo = false)
{
    return QStringLiteral("<tr><td width=\"6%\" nowrap%1><font face=\"Arial\" size=\"2\"><b>%2</b></font></td>"
                          "<td><font face=\"Arial\" size=\"2\">%3</font></td></tr>")
        .arg(topo ? QStringLiteral(" valign=\"top\"") : QString(), rotulo, valor);
}

// The critics of one kind, numbered from 1.
QString Criticas(const TListaCriticas& lista, const char* icone, const QString& titulo, TNomesCriticasCenso& nomes)
{
    QStringList linhas;
    for (int i = 0; i < lista.GetCount(); ++i) {
        const TCritica* c = lista.GetItens(i);
        linhas << QStringLiteral("<tr><td colspan=\"2\" style=\"border-bottom: 1px solid #C0C0C0\">%1 "
                                 "<font face=\"Arial\" size=\"2\"><b>%2%3</b></font></td></tr>")
                      .arg(Icone(icone), titulo)
                      .arg(i + 1)
               << Linha(QStringLiteral("Cadastro......:"), TLGImpressaoRelatorios::Texto(c->Modulo()))
               << Linha(QStringLiteral("Código.........:"), TLGImpressaoRelatorios::Texto(nomes.CodigoENome(c->Modulo(), c->Codigo())))
               << Linha(QStringLiteral("Campo.........:"), TLGImpressaoRelatorios::Texto(c->Campo()))
               << Linha(QStringLiteral("Valor............:"), TLGImpressaoRelatorios::Texto(c->ValorMostrado()))
               << Linha(QStringLiteral("Descrição.....:"), Html::EscaparComQuebras(c->Descricao()), true)
               << QStringLiteral("<tr><td colspan=\"2\" style=\"height: 15pt\"></td></tr>");
    }
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace

QString TLGImpressaoRelatorios::Texto(const QString& texto)
{
    return Html::Escapar(texto);
}

bool TLGImpressaoRelatorios::SaiuDaTurma(const QString& movimento)
{
    using namespace EnMovimentacaoAluno;
    switch (StrToMovimentacaoAluno(movimento)) {
    case MovimentoDesmatriculado:
    case MovimentoRemanejado:
    case MovimentoTransferido:
    case MovimentoEvadido:
    case MovimentoAvancado:
    case MovimentoDesistente:
    case MovimentoFalecido:
    case MovimentoClassificado:
    case MovimentoReclassificado: return true;
    default: return false;
    }
}

QString TLGImpressaoRelatorios::NomeNaTurma(const QString& nome, const QString& movimento)
{
    if (!SaiuDaTurma(movimento))
        return Texto(nome);
    return QStringLiteral("%1 - <b>(%2)</b>")
        .arg(Texto(nome), Texto(EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::StrToMovimentacaoAluno(movimento))));
}

QString TLGImpressaoRelatorios::Numero(double valor, int decimais)
{
    return MorUtils::FormatarNumero(decimais, valor);
}

QString TLGImpressaoRelatorios::NumeroCurto(double valor)
{
    return QString::number(valor, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TLGImpressaoRelatorios::DataHora()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QString TLGImpressaoRelatorios::Parametro(const QStringList& parametros, const QString& nome)
{
    for (const QString& linha : parametros) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return {};
}

namespace {
void MostrarErro(const QString& descricao)
{
    TMensagem::Erro(QStringLiteral("Ocorreu um erro inesperado ao tentar %1. A operação não pôde ser realizada.\r"
                                   "Descrição do erro: %2")
                        .arg(QStringLiteral("gerar o relatório"), descricao));
}
}  // namespace

bool TLGImpressaoRelatorios::Imprimir(const std::function<bool(TPagina&)>& montar)
{
    TPagina pagina;
    try {
        if (!montar(pagina))
            return false;
    } catch (const std::exception& erro) {
        MostrarErro(QString::fromUtf8(erro.what()));
        return false;
    }
    return Gravar(pagina);
}

bool TLGImpressaoRelatorios::Gravar(const TPagina& pagina)
{
    try {
        QStringList linhas{QStringLiteral("<html>")};
        if (pagina.EstiloQuebraPagina)
            linhas << QStringLiteral("<STYLE TYPE=\"text/css\">") << QStringLiteral(".NovaPagina {page-break-after: always;}")
                   << QStringLiteral("</STYLE>");
        linhas << QStringLiteral("<head>");
        if (pagina.MetasCharset)
            linhas << QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"pt-br\">")
                   << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
        linhas << QStringLiteral("<title>%1</title>").arg(Texto(pagina.Titulo)) << QStringLiteral("</head>")
               << pagina.TagCorpo << pagina.Corpo << QStringLiteral("</body>") << QStringLiteral("</html>");
        const QByteArray conteudo = Html::CodificarPagina(linhas.join(QStringLiteral("\r\n")));
        const QString caminho = CaminhoExportFile();
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
            throw Excecao(QStringLiteral("Não foi possível gravar o relatório em %1: %2")
                              .arg(QDir::toNativeSeparators(caminho), arquivo.errorString()));
        TDocumentoImpresso::Apresentar(caminho);
    } catch (const std::exception& erro) {
        MostrarErro(QString::fromUtf8(erro.what()));
        return false;
    }
    VelkorLog::Registra(pagina.Log);
    return true;
}

void TLGImpressaoRelatorios::ImprimirErrosCenso(const TListaCriticas& criticas)
{
    const std::unique_ptr<TListaCriticas> erros(criticas.GetItensPorTipo(EnTipoCritica::Erro));
    const std::unique_ptr<TListaCriticas> alertas(criticas.GetItensPorTipo(EnTipoCritica::Alerta));
    TDataAccess dados;
    TNomesCriticasCenso nomes(dados);
    TPagina pagina;
    pagina.Titulo = QStringLiteral("Erros da exportação do censo | Velkor +");
    pagina.TagCorpo = QStringLiteral("<body topmargin=\"0\" leftmargin=\"0\">");
    pagina.MetasCharset = false;
    pagina.Log = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR");
    const QString total = QStringLiteral("<tr><td width=\"2%\">%1</td><td><font face=\"Arial\" size=\"2\">%2<b>%3</b>"
                                         "</font></td></tr>");
    pagina.Corpo = QStringList{
        ImpressaoUtils::Cabecalho(11, 7),
        QStringLiteral("<p align=\"center\"></p>"),
        QStringLiteral("<p align=\"center\"><font face=\"Arial\" size=\"3\"><b>RELATÓRIO DE ERROS E ALERTAS ENCONTRADOS "
                       "NA GERAÇÃO DOS DADOS PARA O CENSO ESCOLAR</b></font></p>"),
        QStringLiteral("<table width=\"100%\" border=\"0\">"),
        QStringLiteral("<tr><td colspan=\"2\"></td></tr>"),
        total.arg(Icone("Erro.png"), QStringLiteral("Total de erros: ")).arg(erros->GetCount()),
        total.arg(Icone("AdvertirAmarelo.png"), QStringLiteral("Total de alertas: ")).arg(alertas->GetCount()),
        QStringLiteral("<tr><td colspan=\"2\"><font size=\"5\">&nbsp;</font></td></tr>"),
        Criticas(*erros, "Erro.png", QStringLiteral("Número do erro "), nomes),
        Criticas(*alertas, "AdvertirAmarelo.png", QStringLiteral("Número do alerta "), nomes),
        QStringLiteral("</table>"),
    }.join(QLatin1Char('\n'));
    Gravar(pagina);
}
