/*
 * Builds the census critics report as one HTML string. The constructor splits the caller's list
 * into errors and alerts; MontarHtml then puts together the head, the totals and the sections from
 * those two lists. Each section picks its module's critics, groups them and passes each group down
 * to TabelaCriticas and Critica, which advance the shared counters. The numbers on the page
 * therefore follow the order in which the sections are built. Secao shows entity names only while
 * MontarHtml keeps m_nomes set.
 */
#include "UntImpressaoRelatorioErrosCenso.h"

#include "ClsAplicacao.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "UntNomesCriticasCenso.h"


namespace {
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// The path is turned into an address first and escaped after, because it ends up inside a quoted
// href attribute.
QString Estilo(const QString& caminho, const char* midia)
{
    return QStringLiteral("  <link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" media=\"%2\">\n")
        .arg(E(Html::Endereco(caminho)), QLatin1String(midia));
}

// The icons beside the program's css folder, as the page finds them.
QString Icone(const char* arquivo)
{
    return QStringLiteral("<td class=\"Imagem\"><img src=\"%1\" width=\"16\" height=\"16\"></td>")
        .arg(E(Html::Endereco(Aplicacao::PastaPrograma() + QStringLiteral("imagens/") + QLatin1String(arquivo))));
}

const char* const kIconeErro = "Erro.png";
const char* const kIconeAlerta = "AdvertirAmarelo.png";
}  // namespace

// The split by type is done once here, so the totals and the sections count and print from the
// same two lists.
TImpressaoRelatorioErrosCenso::TImpressaoRelatorioErrosCenso(EnModulos::Valores modulo, const TEscola& escola,
                                                             const TListaCriticas& criticas)
    : TDocumentoImpresso(QStringLiteral("Erros da exportação do censo | Velkor +")),
      m_modulo(modulo),
      m_escola(escola),
      m_criticas(criticas),
      m_erros(criticas.GetItensPorTipo(EnTipoCritica::Erro)),
      m_alertas(criticas.GetItensPorTipo(EnTipoCritica::Alerta))
{
    SetTextoLog(QStringLiteral("IMPRESSÃO DO RELATÓRIO DE ERROS DO CENSO ESCOLAR"));
}

// Defined here, where TListaCriticas is a complete type: the header only declares it, and the
// unique_ptr members need the full type to delete their lists.
TImpressaoRelatorioErrosCenso::~TImpressaoRelatorioErrosCenso() = default;

void TImpressaoRelatorioErrosCenso::ValidarParametros()
{
}

QString TImpressaoRelatorioErrosCenso::MontarHtml()
{
    // The counters are members, so they go back to zero here; a second build of the same object
    // would otherwise go on from the last numbers.
    m_numeroErro = 0;
    m_numeroAlerta = 0;
    // Each group names its record beside its code, read once.
    TDataAccess dados;
    TNomesCriticasCenso nomes(dados);
    // Points to a local object, lent to Secao for the length of this build; it has to be null
    // again before the method returns.
    m_nomes = &nomes;
    QString corpo = QStringLiteral("<div id=\"PaginaFixaRetrato\">\n") + ImpressaoUtils::Timbre()
                    + QStringLiteral("<br>\n<div class=\"Titulo\"><h1>RELATÓRIO DE ERROS E ALERTAS ENCONTRADOS NA "
                                     "GERAÇÃO DOS DADOS PARA O CENSO ESCOLAR</h1>\n<h2>Escola: %1 - %2</h2></div>\n"
                                     "<br>\n")
                          .arg(E(m_escola.Nome()))
                          .arg(m_escola.CodigoEscolaInep())
                    + Totais();
    struct TSecao {
        const char* Modulo;
        const char* Titulo;
        const char* RotuloCodigo;
        bool PorCodigo;
    };
    // The order of these rows is the order of the page and of the numbering. Modulo has to equal
    // the module text the critics carry, or the section finds none and disappears. PorCodigo false
    // puts the module's critics in a single group.
    static const TSecao kSecoes[] = {
        {"Cursos", "Cadastro de cursos", "Código curso: ", false},
        {"Escolas", "Cadastro de escolas", "Código escola: ", false},
        {"Turmas", "Cadastro de turmas regulares", "Código turma: ", true},
        {"Turmas complementares", "Cadastro de turmas de atividades complementares", "Código turma: ", true},
        {"Turmas AEE", "Cadastro de turmas de atendimentos educacionais especializados", "Código turma: ", true},
        {"Servidores", "Cadastro de servidores", "Código servidor: ", true},
        {"Servidores | Alunos", "Cadastro de servidores | Cadastro de alunos", "Código servidor | Código aluno: ", true},
        {"Alunos", "Cadastro de alunos", "Código aluno: ", true},
    };
    for (const TSecao& s : kSecoes)
        corpo += Secao(QString::fromUtf8(s.Modulo), QString::fromUtf8(s.Titulo), QString::fromUtf8(s.RotuloCodigo),
                       s.PorCodigo);
    m_nomes = nullptr;
    return QStringLiteral("<html>\n") + Cabecalho() + QStringLiteral("<body>\n") + corpo
           + QStringLiteral("</div>\n</body>\n</html>\n");
}

// The sheets are linked in cascade order: between rules of equal weight the later one wins, so the
// report's own sheet comes last and can override the base ones.
QString TImpressaoRelatorioErrosCenso::Cabecalho() const
{
    return QStringLiteral("<head>\n  <meta charset=\"windows-1252\">\n  <title>%1</title>\n").arg(E(Titulo()))
           + Estilo(CaminhoCssReset(), "all") + Estilo(CaminhoCssBase(), "all")
           + Estilo(CaminhoCssBaseprn(), "print") + Estilo(CaminhoCssRelatorioErrosCenso(), "all")
           + QStringLiteral("</head>\n");
}

// The alert total covers every module, while the sections print alerts for students alone, so it
// can be higher than the last "Alerta" number on the page.
QString TImpressaoRelatorioErrosCenso::Totais() const
{
    return QStringLiteral("<table class=\"TabelaTotalizadores\">\n<tr>%1<td>Total de erros: <b>%2</b></td></tr>\n"
                          "<tr>%3<td>Total de alertas: <b>%4</b></td></tr>\n</table>\n")
        .arg(Icone(kIconeErro))
        .arg(m_erros->GetCount())
        .arg(Icone(kIconeAlerta))
        .arg(m_alertas->GetCount());
}

// Returns an empty string when the module has nothing to show, so that no title appears without
// critics under it. Otherwise it advances the error and alert counters through TabelaCriticas.
QString TImpressaoRelatorioErrosCenso::Secao(const QString& modulo, const QString& titulo, const QString& rotuloCodigo,
                                             bool porCodigo)
{
    // Students show their errors and then their alerts; every other module
    // only its errors. The critics stay the export's.
    QList<const TCritica*> criticas;
    // The filtered list lasts for one call of the lambda, while the pointers taken from it stay in
    // criticas; they point to critics that belong to the export.
    const auto juntar = [&](const TListaCriticas& lista) {
        const auto doModulo = lista.GetItensPorModulo(modulo);
        for (int i = 0; i < doModulo->GetCount(); ++i)
            criticas.append(doModulo->GetItens(i));
    };
    // Errors are added before alerts, and the grouping below keeps that order, so within one
    // student's group the errors come first.
    juntar(*m_erros);
    if (modulo == QLatin1String("Alunos"))
        juntar(*m_alertas);
    if (criticas.isEmpty())
        return QString();

    // A number above zero means a section with errors is already on the page, and the gap before
    // this one is then two breaks instead of one.
    QString html = m_numeroErro > 0 ? QStringLiteral("<br>\n<br>\n") : QStringLiteral("<br>\n");
    html += QStringLiteral("<table class=\"TabelaModulos\">\n<tr><td class=\"Titulo\">%1</td></tr>\n"
                           "<tr><td>&nbsp;</td></tr>\n")
                .arg(E(titulo));
    // Writes one group: the line with the code, then the table of its critics. The name and its
    // dash are left out when no name is found.
    const auto grupo = [&](const QString& codigo, const QList<const TCritica*>& doGrupo) {
        const QString nome = m_nomes ? m_nomes->Nome(modulo, codigo) : QString();
        html += QStringLiteral("<tr><td class=\"Codigo\">%1<b>%2</b>%3</td></tr>\n")
                    .arg(E(rotuloCodigo), E(codigo), nome.isEmpty() ? QString() : QStringLiteral(" - ") + E(nome));
        html += QStringLiteral("<tr><td>") + TabelaCriticas(doGrupo) + QStringLiteral("</td></tr>\n");
    };
    if (!porCodigo) {
        // One school and its courses: every critic under the first code.
        grupo(criticas.first()->Codigo(), criticas);
    } else {
        // Codes are kept in order of first appearance, without repeats. Errors with codes 7, 3, 7
        // give group 7 with two critics and then group 3 with one; on a fresh page group 7 holds
        // Erro 1 and Erro 2, and group 3 holds Erro 3.
        QStringList codigos;
        for (const TCritica* c : criticas)
            if (!codigos.contains(c->Codigo()))
                codigos.append(c->Codigo());
        for (const QString& codigo : codigos) {
            QList<const TCritica*> doGrupo;
            for (const TCritica* c : criticas)
                if (c->Codigo() == codigo)
                    doGrupo.append(c);
            grupo(codigo, doGrupo);
        }
    }
    return html + QStringLiteral("</table>\n");
}

QString TImpressaoRelatorioErrosCenso::TabelaCriticas(const QList<const TCritica*>& criticas)
{
    QString html = QStringLiteral("<table class=\"TabelaCriticas\">\n");
    for (int i = 0; i < criticas.size(); ++i) {
        // The blank row goes between critics and not before the first: three critics get two blank
        // rows.
        if (i > 0)
            html += QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td></tr>\n");
        html += Critica(*criticas.at(i));
    }
    return html + QStringLiteral("</table>\n");
}

// Each call uses up a number, so it must run once per critic and in page order. A critic of any
// type but Erro is numbered and drawn as an alert.
QString TImpressaoRelatorioErrosCenso::Critica(const TCritica& critica)
{
    const bool erro = critica.Tipo() == EnTipoCritica::Erro;
    const QString numero = erro ? QStringLiteral("Erro %1").arg(++m_numeroErro)
                                : QStringLiteral("Alerta %1").arg(++m_numeroAlerta);
    const auto linha = [](const char* rotulo, const QString& valor) {
        // Both values go into one arg call, so a "%1" or "%2" typed by a user stays as text
        // instead of being taken for a placeholder. The label comes from the literals below and is
        // not escaped.
        return QStringLiteral("<tr><td class=\"Campo\"><b>%1</b></td><td class=\"Campo\">%2</td></tr>\n")
            .arg(QString::fromUtf8(rotulo), E(valor));
    };
    return QStringLiteral("<tr>%1<td><b>%2</b></td></tr>\n").arg(Icone(erro ? kIconeErro : kIconeAlerta), E(numero))
           + linha("Campo: ", critica.Campo()) + linha("Valor: ", critica.ValorMostrado())
           + linha("Descrição: ", critica.Descricao());
}
