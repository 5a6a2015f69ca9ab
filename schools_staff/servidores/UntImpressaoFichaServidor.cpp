/*
 * Builds the printed record sheet of one staff member as an HTML page. The constructor takes
 * ownership of the member and the choice of sections, ValidarParametros refuses a missing member,
 * and MontarHtml writes the page frame and calls one method per chosen section. The sections
 * return rows for a shared two-column table, made by the free helpers above them, which escape the
 * values and blank out missing dates and numbers. Content that needs more columns, such as school
 * links and courses, is a table of its own nested in a row spanning both columns.
 */
#include "UntImpressaoFichaServidor.h"

#include "ClsServidor.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntExcecoes.h"

#include <QStringList>

#include <functional>

namespace {

// The %1 takes a label that must already be escaped; nothing is escaped here.
const QString kRotulo = QStringLiteral("<span style=\"font-family: Arial; font-size: 8pt; font-weight: bold;\">%1</span>");
const QString kLinhaVazia = QStringLiteral("<tr><td colspan=\"2\">&nbsp;</td></tr>\n");

// One cell: its label in bold and the value, escaped.
QString Celula(const QString& rotulo, const QString& valor, bool linhaInteira = false)
{
    // The three texts go in with a single arg call, which replaces them in one pass. Chained calls
    // would search the inserted label and value again, so a value holding "%3" could be altered.
    return QStringLiteral("<td%1 style=\"font-family: Arial; font-size: 8pt;\">%2%3</td>")
        .arg(linhaInteira ? QStringLiteral(" colspan=\"2\"") : QString(), kRotulo.arg(Html::Escapar(rotulo)),
             Html::Escapar(valor));
}

// Takes two finished cells, td tags included, and not plain texts. A row with nothing on one side
// passes kCelulaVazia there, so that the table keeps its two columns.
QString Linha(const QString& esquerda, const QString& direita)
{
    return QStringLiteral("<tr>") + esquerda + direita + QStringLiteral("</tr>\n");
}

QString LinhaInteira(const QString& rotulo, const QString& valor)
{
    return QStringLiteral("<tr>") + Celula(rotulo, valor, true) + QStringLiteral("</tr>\n");
}

QString Subtitulo(const QString& texto)
{
    return QStringLiteral("<td style=\"font-family: Arial; font-size: 8pt; font-weight: bold;\">%1</td>")
        .arg(Html::Escapar(texto));
}

// The non-breaking space gives the cell some content, so it still takes up its place in the row.
const QString kCelulaVazia = QStringLiteral("<td>&nbsp;</td>");

// A section's heading: bold Arial 9 pt over a grey line (the school links
// have none).
QString Secao(const QString& titulo, bool comBorda = true)
{
    return QStringLiteral("<tr><td colspan=\"2\" style=\"font-family: Arial; font-size: 9pt; font-weight: bold;%1\">"
                          "%2</td></tr>\n")
        .arg(comBorda ? QStringLiteral(" border-bottom: 1px solid #C0C0C0;") : QString(), Html::Escapar(titulo));
}

QString Data(TData data)
{
    // An undefined date prints as blank after its label.
    return data.Definida() ? data.Formatar() : QString();
}

QString Numero(qint64 numero)
{
    // Zero and negatives stand for "not filled in" and print as blank: 0 gives an empty text, 2015
    // gives "2015".
    return numero > 0 ? QString::number(numero) : QString();
}

QString SimNao(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

// The %1 is the table's width, such as "33%" or "100%". The string only opens the table: whoever
// uses it must write the rows and the closing tag.
const QString kTabelaBorda = QStringLiteral(
    "<table style=\"width: %1; border-collapse: collapse; font-family: Arial; font-size: 8pt;\" border=\"1\" "
    "bordercolor=\"#C0C0C0\">\n");

// A bordered table of items: its title row, then one row per item with its
// name and "SIM" or "NÃO".
QString TabelaItens(const TListaItens& itens, const QString& titulo, const QString& largura)
{
    QString html = kTabelaBorda.arg(largura) + QStringLiteral("<tr><th align=\"left\">%1</th><th width=\"25%\">Possui</th></tr>\n")
                                                   .arg(Html::Escapar(titulo));
    // All items are listed, marked or not, so the sheet also shows what the member does not have.
    // An empty list leaves just the title row.
    for (const TItem* item : itens)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(Html::Escapar(item->Nome()), SimNao(item->Marcado()));
    return html + QStringLiteral("</table>\n");
}

QString EmLinha(const QString& conteudo)
{
    // Wraps finished markup in a full-width row and does not escape it, so plain text from a field
    // must be escaped before it comes here.
    return QStringLiteral("<tr><td colspan=\"2\">") + conteudo + QStringLiteral("</td></tr>\n");
}

}  // namespace

TImpressaoFichaServidor::TImpressaoFichaServidor(std::unique_ptr<TServidor> servidor, const TSecoesFicha& secoes)
    : TDocumentoImpresso(QStringLiteral("Ficha do servidor")), m_servidor(std::move(servidor)), m_secoes(secoes)
{
    // Reads the member field and not the parameter, which has been moved from by now and is null.
    // A missing member gives number 0 here instead of a crash; ValidarParametros is what rejects
    // it.
    SetTextoLog(QStringLiteral("IMPRESSÃO DA FICHA DO SERVIDOR N° %1").arg(m_servidor ? m_servidor->Codigo() : 0));
}

TImpressaoFichaServidor::~TImpressaoFichaServidor() = default;

void TImpressaoFichaServidor::ValidarParametros()
{
    // A code of 0 or less counts as not found, just like a null member. The section methods
    // dereference m_servidor without checking, so this has to pass before they run.
    if (!m_servidor || m_servidor->Codigo() <= 0)
        throw Excecao(QStringLiteral("O servidor selecionado não foi encontrado."));
}

QString TImpressaoFichaServidor::MontarHtml()
{
    // Opens the body, the centred block and the outer two-column table. The table is closed after
    // the sections and the block at the very end, so everything added in between must be whole
    // table rows.
    QString html = QStringLiteral(
        "<html>\n<style type=\"text/css\">.NovaPagina {page-break-after: always;}</style>\n"
        "<head><meta http-equiv=\"Content-Language\" content=\"pt-br\">"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<title>Ficha do servidor | Velkor +</title></head>\n<body>\n<div align=\"center\">\n"
        "<table style=\"width: 1000px;\" cellspacing=\"0\" cellpadding=\"2\">\n");
    html += EmLinha(ImpressaoUtils::Cabecalho(11, 7));
    html += QStringLiteral("<tr><td colspan=\"2\" align=\"center\"><b><font face=\"Arial\" size=\"2\">Ficha do Servidor"
                           "</font></b></td></tr>\n");
    html += kLinhaVazia;
    // Pairs each choice with the method that builds its section. The order of this array is the
    // order on paper, whatever order the choices were made in; a new section needs a flag, a const
    // method without parameters and a line here.
    const struct {
        bool Escolhida;
        QString (TImpressaoFichaServidor::*Montar)() const;
    } secoes[] = {
        {m_secoes.DadosServidor, &TImpressaoFichaServidor::DadosServidor},
        {m_secoes.DadosNaturalidade, &TImpressaoFichaServidor::DadosNaturalidade},
        {m_secoes.DadosEndereco, &TImpressaoFichaServidor::DadosEndereco},
        {m_secoes.Documentos, &TImpressaoFichaServidor::Documentos},
        {m_secoes.InformacoesAdicionais, &TImpressaoFichaServidor::InformacoesAdicionais},
        {m_secoes.EscolasVinculadas, &TImpressaoFichaServidor::EscolasVinculadas},
        {m_secoes.CensoEscolar, &TImpressaoFichaServidor::CensoEscolar},
    };
    // A section not chosen is not even built, and leaves no blank row behind. A chosen one is
    // followed by one blank row.
    for (const auto& secao : secoes)
        if (secao.Escolhida)
            html += (this->*secao.Montar)() + kLinhaVazia;
    // The clock is read once, so date and time belong to the same moment even around midnight. In
    // the formats MM is the month and mm the minutes: 5 March at 14:07 prints "05/03" with the
    // year, then "14:07".
    const QDateTime agora = Agora();
    html += QStringLiteral("</table>\n<p align=\"center\" style=\"font-family: Arial; font-size: 8pt;\">%1 - %2</p>\n")
                .arg(agora.date().toString(QStringLiteral("dd/MM/yyyy")), agora.time().toString(QStringLiteral("HH:mm")));
    return html + QStringLiteral("</div>\n</body>\n</html>\n");
}

QString TImpressaoFichaServidor::DadosServidor() const
{
    const TServidor& s = *m_servidor;
    // The name takes a full row; the rest goes in pairs, left cell then right cell. A colour not
    // informed prints as blank rather than as its own text, the same case the document models
    // leave out.
    return Secao(QStringLiteral("DADOS DO SERVIDOR:")) + LinhaInteira(QStringLiteral("Nome do Servidor: "), s.Nome()) +
           Linha(Celula(QStringLiteral("Data de Nascimento: "), Data(s.DataNascimento())),
                 Celula(QStringLiteral("Estado Civil: "), s.EstadoCivil())) +
           Linha(Celula(QStringLiteral("Nome do Pai: "), s.NomePai()),
                 Celula(QStringLiteral("Sexo: "), EnSexo::ToStr(s.Sexo()))) +
           Linha(Celula(QStringLiteral("Nome da Mãe: "), s.NomeMae()),
                 Celula(QStringLiteral("Cor / Raça: "), s.Cor() == EnCor::CorNaoInformada ? QString() : EnCor::ToStr(s.Cor())));
}

QString TImpressaoFichaServidor::DadosNaturalidade() const
{
    const TServidor& s = *m_servidor;
    // Two rows of pairs: the nationality stands over the country of origin on the left, the state
    // over the place of birth on the right.
    return Secao(QStringLiteral("DADOS DA NATURALIDADE:")) +
           Linha(Celula(QStringLiteral("Nacionalidade: "), EnNacionalidade::ToStr(s.Nacionalidade())),
                 Celula(QStringLiteral("UF: "), s.UFNaturalidade())) +
           Linha(Celula(QStringLiteral("País de Origem: "), s.PaisOrigem()),
                 Celula(QStringLiteral("Naturalidade: "), s.Naturalidade()));
}

QString TImpressaoFichaServidor::DadosEndereco() const
{
    const TServidor& s = *m_servidor;
    // The left column reads downwards as street, complement, number, district, postal code and
    // e-mail, the right one as state, city, zone and phones. The right side is one short, hence
    // the empty cell at the end.
    return Secao(QStringLiteral("DADOS DO ENDEREÇO:")) +
           Linha(Celula(QStringLiteral("Endereço: "), s.Endereco()), Celula(QStringLiteral("UF: "), s.UF())) +
           Linha(Celula(QStringLiteral("Complemento: "), s.Complemento()),
                 Celula(QStringLiteral("Cidade: "), s.Municipio())) +
           Linha(Celula(QStringLiteral("N°: "), s.Numero()),
                 Celula(QStringLiteral("Zona de Residência: "), EnLocalizacao::ToStr(s.ZonaResidencia()))) +
           Linha(Celula(QStringLiteral("Bairro: "), s.Bairro()), Celula(QStringLiteral("Telefone: "), s.Telefone())) +
           Linha(Celula(QStringLiteral("CEP: "), s.CEP()), Celula(QStringLiteral("Celular: "), s.Celular())) +
           Linha(Celula(QStringLiteral("E-mail: "), s.Email()), kCelulaVazia);
}

QString TImpressaoFichaServidor::Documentos() const
{
    const TServidor& s = *m_servidor;
    // Dereferenced without a check: this section counts on the member having a registry office
    // object, even one with blank fields.
    const TCartorio& cartorio = *s.Cartorio();
    // Two independent columns share these rows. On the left the civil certificate is followed by
    // the work card; on the right come identity, CPF and passport, then the voter's title. Adding
    // a line to one group therefore shifts what stands beside it, and the empty cells fill the
    // gaps between groups of unequal length. The registry office's state takes a whole row, so it
    // has no neighbour on the right.
    return Secao(QStringLiteral("DOCUMENTOS:")) +
           Linha(Subtitulo(QStringLiteral("CERTIDÃO CIVIL")), Subtitulo(QStringLiteral("IDENTIDADE"))) +
           Linha(Celula(QStringLiteral("Certidão Civil: "), EnTipoCertidao::ToStr(s.TipoCertidao())),
                 Celula(QStringLiteral("Número: "), s.NumeroRG())) +
           Linha(Celula(QStringLiteral("Número: "), s.NumeroCertidao()),
                 Celula(QStringLiteral("Complemento: "), s.ComplementoRG())) +
           Linha(Celula(QStringLiteral("Livro: "), s.NumeroLivro()),
                 Celula(QStringLiteral("Órgão Emissor: "), s.EmissorIdentidade())) +
           Linha(Celula(QStringLiteral("Folha: "), s.NumeroFolha()), Celula(QStringLiteral("UF: "), s.UFRG())) +
           Linha(Celula(QStringLiteral("Nome do Cartório: "), cartorio.Nome()),
                 Celula(QStringLiteral("Data de Emissão: "), Data(s.DataEmissaoRG()))) +
           LinhaInteira(QStringLiteral("UF: "), cartorio.UF()) +
           Linha(Celula(QStringLiteral("Data de Emissão: "), Data(s.DataEmissaoCertidao())),
                 Subtitulo(QStringLiteral("CPF / PASSAPORTE"))) +
           Linha(kCelulaVazia, Celula(QStringLiteral("CPF: "), s.CPF())) +
           Linha(Subtitulo(QStringLiteral("CARTEIRA DE TRABALHO")), Celula(QStringLiteral("Passaporte: "), s.Passaporte())) +
           Linha(Celula(QStringLiteral("Número: "), s.NumeroCT()), kCelulaVazia) +
           Linha(Celula(QStringLiteral("Série: "), s.SerieCT()), Subtitulo(QStringLiteral("TÍTULO ELEITORAL"))) +
           Linha(Celula(QStringLiteral("UF: "), s.UFCT()), Celula(QStringLiteral("Número: "), s.NumeroTitulo())) +
           Linha(Celula(QStringLiteral("Data de Emissão: "), Data(s.DataEmissaoCT())),
                 Celula(QStringLiteral("Zona: "), s.Zona())) +
           Linha(kCelulaVazia, Celula(QStringLiteral("Seção: "), s.Secao()));
}

// The login and the observations; the password is the web access system's
// secret and stays out of every page.
QString TImpressaoFichaServidor::InformacoesAdicionais() const
{
    const TServidor& s = *m_servidor;
    // The observations row is written out by hand instead of through Celula, because its text goes
    // through EscaparComQuebras and sits in a justified paragraph.
    return Secao(QStringLiteral("INFORMAÇÕES ADICIONAIS:")) + LinhaInteira(QStringLiteral("Login: "), s.Login()) +
           QStringLiteral("<tr><td colspan=\"2\" style=\"font-family: Arial; font-size: 8pt;\"><p align=\"justify\">") +
           kRotulo.arg(QStringLiteral("Observações: ")) + Html::EscaparComQuebras(s.Observacao()) +
           QStringLiteral("</p></td></tr>\n");
}

QString TImpressaoFichaServidor::EscolasVinculadas() const
{
    const TListaVinculosServidorEscola& vinculos = *m_servidor->VinculosEscolas();
    QString html = Secao(QStringLiteral("ESCOLAS VINCULADAS:"), false);
    // With no links the heading is followed by a notice, and the table with its titles is left out
    // altogether.
    if (vinculos.Quantidade() == 0)
        return html + EmLinha(QStringLiteral("<span style=\"font-family: Arial; font-size: 8pt;\">O SERVIDOR NÃO POSSUI "
                                             "VÍNCULO COM NENHUMA ESCOLA.</span>"));
    // Nine columns whose widths add up to 100%: 15 for the school, six of 12, then 8 and 5.
    QString tabela = kTabelaBorda.arg(QStringLiteral("100%")) +
                     QStringLiteral("<tr><th width=\"15%\">Escola</th><th width=\"12%\">Cargo</th>"
                                    "<th width=\"12%\">Função </th><th width=\"12%\">Função exercida<br>pelo professor</th>"
                                    "<th width=\"12%\">Situação funcional</th><th width=\"12%\">Setor</th>"
                                    "<th width=\"12%\">Local de origem</th><th width=\"8%\">Data de ingresso</th>"
                                    "<th width=\"5%\">C.h.<br>semanal</th></tr>\n");
    for (const TVinculoServidorEscola* v : vinculos) {
        // The order must match the nine titles above, since nothing but position ties a value to
        // its column. A workload below 1 hour prints as blank.
        const QStringList celulas{v->NomeEscola(),
                                  v->Cargo(),
                                  v->Funcao(),
                                  EnFuncaoProfessor::ToStr(v->FuncaoProfessor()),
                                  EnSituacaoFuncional::ToStr(v->SituacaoFuncional()),
                                  v->Setor(),
                                  v->LocalOrigem(),
                                  Data(v->DataIngresso()),
                                  v->CargaHoraria() >= 1 ? QString::number(v->CargaHoraria()) : QString()};
        tabela += QStringLiteral("<tr>");
        for (const QString& c : celulas)
            tabela += QStringLiteral("<td>") + Html::Escapar(c) + QStringLiteral("</td>");
        tabela += QStringLiteral("</tr>\n");
    }
    return html + EmLinha(tabela + QStringLiteral("</table>"));
}

QString TImpressaoFichaServidor::CursosSuperiores() const
{
    const TListaCursosSuperiores& cursos = *m_servidor->CursosSuperiores();
    // What a course shows in each row; an institution outside the census
    // table has a name but no state, city, type or dependency.
    const auto instituicao = [](const TCursoSuperior& c, QString (TInstituicaoSuperior::*campo)() const) {
        // The caller passes which getter to read, so the test for an unlisted institution is
        // written once for the state, city, type and dependency rows.
        return c.CodigoInstituicaoSuperior() == TCursoSuperior::InstituicaoNaoCadastrada
                   ? QString()
                   : (c.InstituicaoSuperior()->*campo)();
    };
    // The table is turned on its side: each entry here is a printed row, with its title and how to
    // get the value from a course, while the courses are the columns. The lambdas that capture by
    // reference use the helper above, which is fine as long as they are not kept beyond this
    // method.
    const struct {
        const char* Titulo;
        std::function<QString(const TCursoSuperior&)> Valor;
    } linhas[] = {
        {"Grau", [](const TCursoSuperior& c) { return EnGrauCursoSuperior::ToStr(c.Grau()); }},
        {"Área", [](const TCursoSuperior& c) { return c.Area(); }},
        {"Curso", [](const TCursoSuperior& c) { return c.NomeCurso(); }},
        {"Ano Conclusão", [](const TCursoSuperior& c) { return Numero(c.AnoConclusao()); }},
        {"Instituição", [](const TCursoSuperior& c) { return c.InstituicaoSuperior()->Nome(); }},
        {"UF", [&](const TCursoSuperior& c) { return instituicao(c, &TInstituicaoSuperior::UF); }},
        {"Cidade", [&](const TCursoSuperior& c) { return instituicao(c, &TInstituicaoSuperior::Municipio); }},
        {"Tipo da Instituição", [&](const TCursoSuperior& c) { return instituicao(c, &TInstituicaoSuperior::TipoInstituicao); }},
        {"Dep. Administrativa",
         [&](const TCursoSuperior& c) { return instituicao(c, &TInstituicaoSuperior::DependenciaAdministrativa); }},
        {"Outra Instituição",
         [](const TCursoSuperior& c) {
             // The same test that blanks the four institution rows, so a "SIM" here goes with
             // blanks there, and the name typed for the institution still shows.
             return SimNao(c.CodigoInstituicaoSuperior() == TCursoSuperior::InstituicaoNaoCadastrada);
         }},
    };
    // The titles name three courses outright, while the rows below run up to MaximoCursos; the two
    // have to agree or cells and titles no longer line up.
    QString html = kTabelaBorda.arg(QStringLiteral("100%")) +
                   QStringLiteral("<tr><th>Curso Superior</th><th>Curso 1</th><th>Curso 2</th><th>Curso 3</th></tr>\n");
    for (const auto& linha : linhas) {
        // The titles are plain char literals with accents, as in "Área", so they are decoded as
        // UTF-8 explicitly.
        html += QStringLiteral("<tr><td><b>%1</b></td>").arg(Html::Escapar(QString::fromUtf8(linha.Titulo)));
        // Positions count from 1, and a course is looked up by its position, not by its place in
        // the list. If only positions 1 and 3 are found, column 2 stays blank and the third course
        // keeps its own column.
        for (int ordem = 1; ordem <= TListaCursosSuperiores::MaximoCursos; ++ordem) {
            const TCursoSuperior* curso = cursos.PorOrdem(ordem);
            html += QStringLiteral("<td>") + (curso ? Html::Escapar(linha.Valor(*curso)) : QStringLiteral("&nbsp;")) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString TImpressaoFichaServidor::CensoEscolar() const
{
    const TServidor& s = *m_servidor;
    // Plain answers come first as full-width rows, where an INEP code or NIS of 0 prints as blank.
    // The item lists and the courses are complete tables, so each goes through EmLinha; put
    // straight between the rows of the outer table they would be invalid markup.
    return Secao(QStringLiteral("CENSO ESCOLAR:")) +
           LinhaInteira(QStringLiteral("Código INEP: "), Numero(s.CodigoProfessorInep())) +
           LinhaInteira(QStringLiteral("N° Identificação Social (NIS): "), Numero(s.NIS())) +
           LinhaInteira(QStringLiteral("Escolaridade: "), EnEscolaridade::ToStr(s.Escolaridade())) +
           LinhaInteira(QStringLiteral("Possui Deficiência: "), SimNao(s.PossuiDeficiencia())) + kLinhaVazia +
           EmLinha(TabelaItens(*s.Deficiencias(), QStringLiteral("Tipo de Deficiência"), QStringLiteral("33%"))) +
           kLinhaVazia + EmLinha(CursosSuperiores()) +
           EmLinha(TabelaItens(*s.PosGraduacoes(), QStringLiteral("Pós-Graduação"), QStringLiteral("33%"))) +
           EmLinha(TabelaItens(*s.OutrosCursos(), QStringLiteral("Outros Cursos"), QStringLiteral("75%")));
}
