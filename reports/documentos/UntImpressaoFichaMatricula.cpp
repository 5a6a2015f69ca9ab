/*
 * Builds enrolment forms as a single HTML page, one form per student, and prints it. Imprimir has
 * Pagina make the whole text and gives it to TPaginaFichas, which passes it on to the printing
 * base. For each student Pagina reads the school, writes the heading, walks kSessoes in order and
 * asks Conteudo for the rows of each enabled section, then closes with the signatures. The section
 * functions return table rows made with Linha, Campo, Caixas and Grade. What the student's record
 * does not supply is left blank to be filled in by hand.
 */
#include "UntImpressaoFichaMatricula.h"

#include "ClsAluno.h"
#include "ClsDocumentoImpresso.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"

#include <QStringList>

namespace FichaMatriculaImpressa {

namespace {

using TOpcoes = QList<QPair<int, const char*>>;

QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// The label is inserted without escaping, and some Grade titles rely on this to carry <br>. Pass
// only the program's own literals here, never data from a record.
QString Rotulo(const char* texto)
{
    return QStringLiteral("<b><font face=\"Arial\" style=\"font-size: 9pt\">%1</font></b>").arg(QString::fromUtf8(texto));
}

// Takes finished HTML, not plain text: the caller escapes first, through Texto, or passes markup
// such as the boxes of Caixas.
QString Valor(const QString& html)
{
    return QStringLiteral("<font face=\"Arial\" style=\"font-size: 8pt\">%1</font>").arg(html);
}

// A labelled cell; `colspan` cells wide.
QString Campo(const char* rotulo, const QString& html, int colspan = 1)
{
    // The column spans of a row should add up to four, the width of the section tables: a name of
    // 3 beside a code of 1, for instance. Grade is the exception, with its own column count.
    return QStringLiteral("<td colspan=\"%1\" style=\"border: 1px solid #808080\">").arg(colspan) + Rotulo(rotulo) +
           Valor(html) + QStringLiteral("</td>");
}

// Text from the records enters the cells through here, so that a < or & in a name prints as
// written and does not become markup.
QString Texto(const QString& valor)
{
    return E(valor);
}

QString Data(TData data)
{
    return data.Definida() ? data.Formatar() : QStringLiteral("&nbsp;");
}

// Zero and negative numbers count as not filled in and leave a blank, so the form never shows a 0
// as if it were a document number.
QString Numero(qint64 valor)
{
    return valor > 0 ? QString::number(valor) : QStringLiteral("&nbsp;");
}

// Every option as a box, the one whose value is `marcado` with an X.
QString Caixas(const TOpcoes& opcoes, int marcado)
{
    // A value that matches no option leaves every box open; callers use -1 for that, so no option
    // may have -1 as its value. With kSimNao, 1 puts the X on "Sim", 0 on "Não" and -1 on neither.
    // At most one box is marked per call if the values differ, and the option texts are not
    // escaped.
    QStringList caixas;
    for (const auto& [valor, texto] : opcoes)
        caixas << (valor == marcado ? QStringLiteral("(&nbsp;<b>X</b>&nbsp;) ") : QStringLiteral("(&nbsp;&nbsp;&nbsp;&nbsp;) ")) +
                      QString::fromUtf8(texto);
    return caixas.join(QStringLiteral("&nbsp;&nbsp;"));
}

// The values must agree with what Marcado and Booleano return: 1 for yes and 0 for no.
const TOpcoes kSimNao{{1, "Sim"}, {0, "Não"}};

QString Linha(const QStringList& celulas)
{
    return QStringLiteral("<tr>") + celulas.join(QString()) + QStringLiteral("</tr>");
}

QString Branco(const char* rotulo, int colspan = 4)
{
    return Linha({Campo(rotulo, QStringLiteral("&nbsp;"), colspan)});
}

// A grid to fill by hand: its header and `linhas` empty rows.
QStringList Grade(const QList<const char*>& cabecalho, int linhas)
{
    // The titles set the number of columns. Six titles and 10 lines give 11 rows of six cells, the
    // header being extra to `linhas`.
    QStringList celulas;
    for (const char* titulo : cabecalho)
        celulas << QStringLiteral("<td align=\"center\" style=\"border: 1px solid #808080\">") + Rotulo(titulo) +
                       QStringLiteral("</td>");
    QStringList l{Linha(celulas)};
    QStringList vazias;
    for (qsizetype i = 0; i < cabecalho.size(); ++i)
        vazias << QStringLiteral("<td style=\"border: 1px solid #808080\">&nbsp;</td>");
    // The empty row is the same for every line, so it is built once and repeated.
    for (int i = 0; i < linhas; ++i)
        l << Linha(vazias);
    return l;
}

// A bool cannot tell "no" from "not answered", so false marks "Não". Where an open answer must
// stay open, use Booleano or pass -1.
int Marcado(bool valor)
{
    return valor ? 1 : 0;
}

// The family-grant and school-transport answers: none marked when unset.
int Booleano(EnTipoBooleano::Valores valor)
{
    // Any value other than the unset one goes through as its own number, which has to be 1 or 0 to
    // meet a box of kSimNao.
    return valor == EnTipoBooleano::BooleanoNaoInformado ? -1 : int(valor);
}

// Being in the list is not enough: the item must have the code and also be marked. A null list
// answers false.
bool ItemMarcado(const TListaItens* itens, int codigo)
{
    for (int i = 0; itens && i < itens->Quantidade(); ++i)
        if (itens->Item(i)->Codigo() == codigo && itens->Item(i)->Marcado())
            return true;
    return false;
}

QStringList Escola(const TEscola* escola, const TFontes& fontes)
{
    // Without a school the section keeps a single empty row, so its title and number still appear
    // on the form.
    if (!escola)
        return {Linha({Campo("Escola: ", QString(), 4)})};
    // The parts are joined raw and escaped once, when the whole address goes through Texto below.
    // Escaping them here as well would print the entities themselves.
    const QString endereco = QStringList{escola->Endereco() + QStringLiteral(", ") + escola->Numero(), escola->Bairro(),
                                         escola->Municipio(), escola->UF(), escola->Cep()}
                                 .join(QStringLiteral(" - "));
    // The regional office is not read from the school directly but asked of a source that may be
    // empty; the field is then left without text.
    return {Linha({Campo("Escola: ", Texto(escola->Nome()), 3),
                   Campo("Localização: ", Caixas({{1, "Urbana"}, {2, "Rural"}}, int(escola->Localizacao())))}),
            Linha({Campo("Endereço: ", Texto(endereco), 4)}),
            Linha({Campo("Telefone: ", Texto(escola->Telefone())),
                   Campo("Órgão Regional: ", Texto(fontes.OrgaoRegional ? fontes.OrgaoRegional(*escola) : QString())),
                   Campo("E-mail: ", Texto(escola->Email().toLower()), 2)})};
}

QStringList Aluno(const TAluno& a)
{
    // The list can hold needs that are not marked, so only the marked ones are named, joined as "A
    // - B".
    QStringList necessidades;
    for (int i = 0; a.Necessidades() && i < a.Necessidades()->Quantidade(); ++i)
        if (a.Necessidades()->Item(i)->Marcado())
            necessidades << a.Necessidades()->Item(i)->Nome();
    // Colour is split over two Caixas calls just to break the line. Both get the same value, so
    // one box at most is marked across the two lines. Colour 0 marks "Não declarada", whereas a
    // sex of 0 would leave both boxes open. The photo question always gets -1, since the answer
    // belongs to the person signing.
    return {
        Linha({Campo("Nome: ", Texto(a.NomeExibicao()), 3), Campo("Código do Aluno: ", QString::number(a.CodigoAluno()))}),
        Linha({Campo("Sexo: ", Caixas({{1, "Masculino"}, {2, "Feminino"}}, int(a.Sexo()))),
               Campo("Data de Nascimento: ", Data(a.DataNascimento())),
               Campo("Nacionalidade: ", Texto(EnNacionalidade::ToStr(a.Nacionalidade())), 2)}),
        Linha({Campo("Cor / Raça: ",
                     Caixas({{0, "Não declarada"}, {1, "Branca"}, {2, "Preta"}}, int(a.Cor())) + QStringLiteral("<br>") +
                         Caixas({{3, "Parda"}, {4, "Amarela"}, {5, "Indígena"}}, int(a.Cor())),
                     2),
               Campo("Naturalidade: ", Texto(a.Naturalidade())), Campo("UF: ", Texto(a.UFNaturalidade()))}),
        Linha({Campo("Nec. Ed. Especiais: ", Caixas(kSimNao, Marcado(a.PossuiDeficiencia()))),
               Campo("Profissão: ", Texto(a.Profissao())), Campo("Religião: ", Texto(a.Religiao())),
               Campo("Bolsa Família: ", Caixas(kSimNao, Booleano(a.BolsaFamilia())))}),
        Linha({Campo("Nº Cartão: ", Texto(a.NumeroBolsaFamilia())),
               Campo("Tipo(s) de Necessidade(s): ", Texto(necessidades.join(QStringLiteral(" - "))), 3)}),
        Linha({Campo("Código INEP: ", Numero(a.CodigoAlunoInep())), Campo("NIS Aluno: ", Numero(a.NIS())),
               Campo("Nº Cartão SUS: ", Texto(a.NumeroSUS()), 2)}),
        Linha({Campo("O responsável autoriza a divulgação de fotos em trabalhos escolares em redes sociais? ",
                     Caixas(kSimNao, -1), 4)}),
    };
}

// Father and mother share this block, so a change to its rows affects both. Only the name,
// profession and telephone come from the record; schooling, religion and work are left blank for
// handwriting.
QStringList Genitor(const char* titulo, const char* rotuloNome, const QString& nome, const QString& profissao,
                    const QString& telefone)
{
    return {Linha({QStringLiteral("<td colspan=\"4\">") + Rotulo(titulo) + QStringLiteral("</td>")}),
            Linha({Campo(rotuloNome, Texto(nome), 3), Campo("Profissão: ", Texto(profissao))}),
            Linha({Campo("Nível de escolaridade - Série/Ano:", QStringLiteral("&nbsp;"), 2),
                   Campo("Grau:", QStringLiteral("&nbsp;")), Campo("Religião: ", QStringLiteral("&nbsp;"))}),
            Linha({Campo("Atualmente está trabalhando:", Caixas(kSimNao, -1)),
                   Campo("Local de trabalho:", QStringLiteral("&nbsp;"), 2),
                   Campo("Horário de trabalho: ", QStringLiteral("&nbsp;"))}),
            Linha({Campo("Telefone: ", Texto(telefone), 2), Campo("Tempo de serviço: ", QStringLiteral("&nbsp;"), 2)})};
}

QStringList Filiacao(const TAluno& a)
{
    // The responsible person's own name comes first. When it is empty, the kinship decides: Pai
    // takes the father's name, Mae the mother's, and any other kinship leaves the field empty
    // rather than guessing.
    QString responsavel = a.NomeResponsavel();
    if (responsavel.isEmpty())
        responsavel = a.Parentesco() == EnParentesco::Pai ? a.NomePai()
                      : a.Parentesco() == EnParentesco::Mae ? a.NomeMae()
                                                            : QString();
    // Custody papers: presented, or (parents divorced) not presented; a
    // question for no one else.
    const int guarda = a.DocsComprobatoriosGuarda() ? 1 : a.PaisDivorciados() ? 0 : -1;
    QStringList l = Genitor("PAI", "Nome do Pai: ", a.NomePai(), a.ProfissaoPai(), a.TelefonePai());
    l << Genitor("MÃE", "Nome da Mãe: ", a.NomeMae(), a.ProfissaoMae(), a.TelefoneMae());
    l << Linha({QStringLiteral("<td colspan=\"4\">") + Rotulo("RESPONSÁVEL") + QStringLiteral("</td>")})
      << Linha({Campo("Responsável:", Texto(responsavel), 2), Campo("Telefone:", Texto(a.TelefoneResponsavel())),
                Campo("NIS Resp.:", Numero(a.NISResponsavel()))})
      << Linha({Campo("Grau de parentesco:", Texto(EnParentesco::ToStr(a.Parentesco())), 2),
                Campo("Possui Bolsa Família:", Caixas(kSimNao, -1), 2)})
      << Linha({Campo("No caso de pais divorciados, quem tem a guarda do aluno?", Texto(a.GuardaAluno()), 4)})
      << Linha({Campo("Apresentou documentos comprobatórios de guarda?", Caixas(kSimNao, guarda), 4)});
    return l;
}

// Mixes three kinds of answer: texts from the record, single choices where a number without an
// option leaves the boxes open, and the school transport kinds, where several boxes may be marked
// together.
QStringList Endereco(const TAluno& a)
{
    return {Linha({Campo("Endereço: ", Texto(a.Endereco()), 2), Campo("Comp.: ", Texto(a.Complemento())),
                   Campo("N°: ", Texto(a.Numero()))}),
            Linha({Campo("Bairro: ", Texto(a.Bairro())), Campo("Cidade: ", Texto(a.Municipio())),
                   Campo("UF: ", Texto(a.UF())), Campo("CEP: ", Texto(a.CEP()))}),
            Linha({Campo("Telefone: ", Texto(a.Telefone())), Campo("Celular: ", Texto(a.Celular())),
                   Campo("Zona de Residência: ", Caixas({{1, "Urbana"}, {2, "Rural"}}, int(a.ZonaResidencia())), 2)}),
            Linha({Campo("Utiliza Transp. Escolar: ", Caixas(kSimNao, Booleano(a.UtilizaTransporte()))),
                   Campo("Transporte Municipal:", Caixas({{1, "Passe"}, {2, "Veículo"}}, int(a.TransporteMunicipal()))),
                   Campo("Localidade Transporte:", Texto(a.LocalidadeTransporte()), 2)}),
            Linha({Campo("Tipos de Transporte Escolar: ",
                         [&a] {
                             // A student may use several kinds of transport, while Caixas marks
                             // only one value per call. Each kind therefore gets its own call,
                             // with its own code to mark it or -1 to leave it open. With items 2
                             // and 3 marked, both "Microônibus" and "Ônibus" get an X.
                             QStringList caixas;
                             // The order here is the order on paper and is free to change; the
                             // codes are not, as they are looked up in the student's transport
                             // list.
                             for (const auto& [codigo, texto] : TOpcoes{{5, "Vans/Kombis"}, {2, "Microônibus"},
                                                                         {3, "Ônibus"}, {1, "Bicicleta"},
                                                                         {4, "Tração animal"}, {6, "Outro"}})
                                 caixas << Caixas({{codigo, texto}}, ItemMarcado(a.Transportes(), codigo) ? codigo : -1);
                             return caixas.join(QStringLiteral("&nbsp;&nbsp;"));
                         }(),
                         4)}),
            Linha({Campo("Código instalação elétrica: ", Texto(a.CodigoInstalacaoEletrica())),
                   Campo("Rota:", Texto(a.Rota())), Campo("Ponto de referência:", QStringLiteral("&nbsp;"), 2)})};
}

QStringList Documento(const TAluno& a)
{
    // The registry office may be null, and its three fields are then left without text.
    const TCartorio* cartorio = a.Cartorio();
    // The same number goes to two separate boxes, 1 for the old model and 2 for the new, so no
    // more than one of them is marked. The fields under both are printed in either case, each with
    // what the record has.
    const int modelo = int(a.CertidaoCivil());
    return {Linha({Campo("", Caixas({{1, "Modelo antigo"}}, modelo), 4)}),
            Linha({Campo("N° do Termo: ", Texto(a.NumeroCertidao())), Campo("N° da Folha: ", Texto(a.NumeroFolha())),
                   Campo("N° do Livro: ", Texto(a.NumeroLivro())),
                   Campo("Tipo de Certidão: ", Caixas({{1, "Nascimento"}, {2, "Casamento"}}, int(a.TipoCertidao())))}),
            Linha({Campo("Nome do Cartório: ", Texto(cartorio ? cartorio->Nome() : QString()), 2),
                   Campo("Município do Cartório: ", Texto(cartorio ? cartorio->Municipio() : QString())),
                   Campo("UF do Cartório: ", Texto(cartorio ? cartorio->UF() : QString()))}),
            Linha({Campo("Data de Emissão: ", Data(a.DataEmissaoCertidao()), 4)}),
            Linha({Campo("", Caixas({{2, "Modelo novo"}}, modelo)),
                   Campo("N° da Matrícula: ", Texto(a.MatriculaCertidao()), 3)}),
            Linha({Campo("", Caixas({{1, "Outro documento"}}, -1)), Campo("N° do Documento: ", QStringLiteral("&nbsp;"), 3)})};
}

QStringList CursoSerieTurma(const TAluno& a)
{
    // The class link may be null. Its texts are then empty and every choice gets -1, so the
    // section prints open and can be completed by hand. The previous result is still filled,
    // because it comes from the student.
    const TAlunoTurma* v = a.AlunoTurma();
    // Kept apart from `etapa` because the two numbers come from different codings: each is
    // compared only with its own group of boxes, so a 1 or 2 of the course's stage cannot mark
    // "Creche" or "Pré-escola".
    const int serieEtapa = v ? int(v->SerieEtapa()) : -1;
    const int etapa = v ? int(v->Etapa()) : -1;
    // Creche and pre-school come from the series' census stage, the rest
    // from the course's.
    QStringList etapas{Caixas({{1, "Creche"}, {2, "Pré-escola"}}, serieEtapa),
                       Caixas({{4, "8 anos"}, {5, "9 anos"}, {11, "Fundamental"}, {12, "Médio"}}, etapa),
                       Caixas({{1, "Outra etapa"}}, -1) + QStringLiteral(" ______________")};
    // The boxes for another kind of teaching and another stage are never marked by the program. A
    // code without an option leaves its whole group open, and the line beside the box is there for
    // writing.
    return {Linha({Campo("Curso: ", Texto(v ? v->NomeCurso() : QString()), 2),
                   Campo("Série/Ano: ", Texto(v ? v->NomeSerie() : QString())),
                   Campo("Turma: ", Texto(v ? v->NomeTurma() : QString()))}),
            Linha({Campo("Modalidade:", Caixas({{1, "Regular"}, {2, "Especial"}, {3, "EJA"}}, v ? int(v->Modalidade()) : -1), 2),
                   Campo("Resultado anterior:", Texto(a.AnoAnterior()), 2)}),
            Linha({Campo("Ensino: ",
                         Caixas({{1, "Educação Infantil"}, {2, "Ensino Fundamental"}, {4, "Educação de Jovens e Adultos"}},
                                v ? int(v->Ensino()) : -1) +
                             QStringLiteral("&nbsp;&nbsp;") + Caixas({{1, "Outro ensino ______________________"}}, -1),
                         4)}),
            Linha({Campo("Turno:",
                         Caixas({{1, "Matutino"}, {2, "Vespertino"}, {3, "Noturno"}, {4, "Integral"}, {5, "Alternado"}},
                                v ? int(v->Turno()) : -1),
                         4)}),
            Linha({Campo("Etapa: ", etapas.join(QStringLiteral("&nbsp;&nbsp;")), 4)})};
}

QStringList DocumentosApresentados(const TAluno& a)
{
    // The single option has the value 1, so 1 marks it and -1 leaves it open. An open box does not
    // say that the paper was refused or missing, only that nothing is marked.
    const auto caixa = [](const char* texto, bool marcado) {
        return QStringLiteral("<td style=\"border: 1px solid #808080\">") +
               Valor(Caixas({{1, texto}}, marcado ? 1 : -1)) + QStringLiteral("</td>");
    };
    const QString vazia = QStringLiteral("<td style=\"border: 1px solid #808080\">&nbsp;</td>");
    // Three boxes follow the student's record: the school history, the proof of residence and the
    // special-needs report. The others are passed as false and always print open, to be ticked by
    // hand.
    return {Linha({caixa("Histórico Escolar", a.HistoricoEntregue()), caixa("Declaração de Escolaridade", false),
                   caixa("Carteira de Identidade", false), caixa("Certificado de Reservista", false)}),
            Linha({caixa("Transferência", false), caixa("Certidão Civil", false), caixa("Título de Eleitor", false),
                   caixa("Comprovante de Residência", a.ComprovanteEntregue())}),
            Linha({caixa("Laudo de NEE", a.LaudoNEE()), caixa("Outros", false), vazia, vazia})};
}

QStringList Vacinas()
{
    // Each vaccine takes two cells, a small one for the tick and one for the name and expiry date,
    // so two vaccines fill the four columns. The nine names give five rows, the last with one
    // vaccine.
    const QList<const char*> vacinas{"B. C. G. Oral", "Anti-Sarampo", "Tríplice", "Anti-Tetânica", "Sabin",
                                     "B. C. G. Intra Dérmica", "Anti-Tifóide", "V. A. Y. (Anti-Variólica)",
                                     "Anti-Rubéola"};
    QStringList l;
    for (qsizetype i = 0; i < vacinas.size(); i += 2) {
        QStringList celulas;
        // The limit keeps the last pair inside the list: at i = 8 the inner loop stops at 9 and
        // does not read a tenth name. Both arguments of std::min must be of type qsizetype.
        for (qsizetype j = i; j < std::min(i + 2, vacinas.size()); ++j)
            celulas << QStringLiteral("<td style=\"border: 1px solid #808080\">&nbsp;&nbsp;&nbsp;</td>")
                    << QStringLiteral("<td style=\"border: 1px solid #808080\">") +
                           Valor(QString::fromUtf8(vacinas[j]) + QStringLiteral(" Vencimento: _____________")) +
                           QStringLiteral("</td>");
        l << Linha(celulas);
    }
    l << Linha({Campo("Outra(s): ", QStringLiteral("____________________________________________"), 4)});
    return l;
}

// Reads nothing from the student: the four questions go out as full-width blank rows.
QStringList Saude()
{
    return {Branco("Doenças que o aluno já teve:"), Branco("Problemas atuais de saúde:"),
            Branco("Experiências traumatizantes:"), Branco("Sanções aplicadas no lar:")};
}

QStringList Complementares()
{
    // Builds one full-width question. Without options it leaves a blank, with options it prints
    // them all open, and `qual` adds a second label after them: kSimNao with "Qual?" gives the two
    // boxes followed by "Qual?".
    const auto pergunta = [](const char* texto, const TOpcoes& opcoes = {}, const char* qual = nullptr) {
        QString html = opcoes.isEmpty() ? QStringLiteral("&nbsp;") : Caixas(opcoes, -1);
        if (qual)
            html += QStringLiteral("&nbsp;&nbsp;") + Rotulo(qual) + QStringLiteral("&nbsp;");
        return Linha({Campo(texto, html, 4)});
    };
    // No answer comes from the student's record, so the option numbers here only have to differ
    // from -1.
    return {pergunta("Ordem de nascimento:"),
            pergunta("Tipo de parto:", {{1, "Normal"}, {2, "Cesário"}}),
            pergunta("Teve algum problema ao nascer: ", kSimNao, "Qual?"),
            pergunta("Tem problemas de alergia: ", kSimNao, "A quê?"),
            pergunta("Faz uso de algum medicamento continuamente:", kSimNao, "Qual?"),
            pergunta("Doenças adquiridas desde o nascimento e a idade:"),
            pergunta("Já fez alguma cirurgia?", kSimNao, "Qual?"),
            pergunta("Tem alguma cicatriz ou marca no corpo?", kSimNao, "Onde?"),
            pergunta("Tomou leite materno?", kSimNao, "Qual período?"),
            pergunta("Introduziu outro leite com qual idade?", {}, "Qual leite/engrossante?"),
            pergunta("Atualmente toma mamadeira?", kSimNao, "Com qual engrossante?"),
            pergunta("Introduziu papinha de frutas com qual idade?"),
            pergunta("Introduziu sopinha com qual idade?"),
            pergunta("Introduziu alimento normal da família com qual idade?"),
            pergunta("Como é a alimentação atualmente? Come de tudo? Alimenta-se sozinho?"),
            pergunta("Faz o uso do banheiro com independência?"),
            pergunta("Que horas dorme: Dia?", {}, "Noite?"),
            pergunta("Alguma mania para dormir?", kSimNao, "Qual?"),
            pergunta("Onde dorme?"),
            pergunta("Como se faz entender?"),
            pergunta("Quando a criança é contrariada, como reage?"),
            pergunta("De que a criança gosta de brincar e com quem?"),
            pergunta("Porque você decidiu colocar seu filho na creche?",
                     {{1, "Para se socializar"}, {2, "Para a mãe trabalhar fora"}, {3, "Por orientação médica"}}),
            pergunta("Os pais moram na mesma casa?", kSimNao, "Por quê?"),
            pergunta("Sua casa é:", {{1, "Própria"}, {2, "Cedida"}, {3, "Alugada"}}, "Valor do aluguel?"),
            pergunta("N° de pessoas que residem nessa mesma casa:"),
            pergunta("Horário de atendimento disponível no ato da matrícula:"),
            pergunta("Horário de atendimento requerido pelo responsável:"),
            pergunta("Motivo pelo qual está requerendo outro horário:"),
            pergunta("Telefones para contato:"),
            pergunta("Observações sobre a criança/família:"),
            Linha({QStringLiteral("<td colspan=\"4\">") +
                   Valor(QStringLiteral("Obs: Anexar comprovante de renda da família em caso de tempo integral")) +
                   QStringLiteral("</td>")})};
}

// The observation keeps its line breaks. The space added at the end gives the cell content even
// without an observation, and the fixed height leaves room for writing.
QStringList Observacoes(const TAluno& a)
{
    return {Linha({QStringLiteral("<td colspan=\"4\" height=\"150\" valign=\"top\" align=\"justify\" style=\"border: 1px "
                                  "solid #808080\">") +
                   Valor(Html::EscaparComQuebras(a.Observacao()) + QStringLiteral("&nbsp;")) + QStringLiteral("</td>")})};
}

struct TSessao {
    EnSessaoFichaMatricula Sessao;
    const char* Titulo;
};

// The order of this table is the print order and gives the section numbers, whatever the order of
// the enumeration. A section missing here is never printed, even if enabled. The observations must
// stay last, as Pagina relies on that when it drops their page break.
const TSessao kSessoes[] = {
    {EnSessaoFichaMatricula::IdentificacaoEscola, "IDENTIFICAÇÃO DA ESCOLA"},
    {EnSessaoFichaMatricula::IdentificacaoAluno, "IDENTIFICAÇÃO DO ALUNO"},
    {EnSessaoFichaMatricula::FiliacaoResponsavel, "FILIAÇÃO E RESPONSÁVEL DO ALUNO"},
    {EnSessaoFichaMatricula::ComposicaoFamiliar, "COMPOSIÇÃO FAMILIAR"},
    {EnSessaoFichaMatricula::Endereco, "DADOS DO ENDEREÇO"},
    {EnSessaoFichaMatricula::DocumentoIdentificacao, "CERTIDÃO CIVIL OU OUTRO DOCUMENTO DE IDENTIFICAÇÃO DO ALUNO"},
    {EnSessaoFichaMatricula::CursoSerieTurma, "CURSO, SÉRIE/ANO E TURMA"},
    {EnSessaoFichaMatricula::DocumentosApresentados, "DOCUMENTOS APRESENTADOS"},
    {EnSessaoFichaMatricula::EscolasFrequentadas, "ESCOLAS FREQUENTADAS"},
    {EnSessaoFichaMatricula::VacinasTomadas, "VACINAS TOMADAS PELO ALUNO"},
    {EnSessaoFichaMatricula::SaudeSancoes, "SAÚDE DO ALUNO E SANÇÕES APLICADAS NO LAR"},
    {EnSessaoFichaMatricula::InformacoesComplementares,
     "INFORMAÇÕES COMPLEMENTARES (EDUCAÇÃO INFANTIL E SÉRIES/ANOS INICIAIS DO E.F.) / ANAMNESE"},
    {EnSessaoFichaMatricula::RenovacaoMatricula, "RENOVAÇÃO DE MATRÍCULA"},
    {EnSessaoFichaMatricula::Observacoes, "OBSERVAÇÕES"},
};

// Returns only the rows; the title, the table around them and the page break belong to Pagina. A
// new section needs a case here, a line in kSessoes and an entry in TSessoes.
QStringList Conteudo(EnSessaoFichaMatricula sessao, const TAluno& a, const TEscola* escola, const TFontes& fontes)
{
    using S = EnSessaoFichaMatricula;
    switch (sessao) {
    case S::IdentificacaoEscola:
        return Escola(escola, fontes);
    case S::IdentificacaoAluno:
        return Aluno(a);
    case S::FiliacaoResponsavel:
        return Filiacao(a);
    case S::ComposicaoFamiliar:
        return Grade({"Ano", "N° de pessoas que <br>constituem a família", "N° de <br>dependentes",
                      "N° de irmãos mais<br>velhos que o aluno", "N° de irmãos mais<br>novos que o aluno", "Ano",
                      "Valor R$"},
                     8);
    case S::Endereco:
        return Endereco(a);
    case S::DocumentoIdentificacao:
        return Documento(a);
    case S::CursoSerieTurma:
        return CursoSerieTurma(a);
    case S::DocumentosApresentados:
        return DocumentosApresentados(a);
    case S::EscolasFrequentadas:
        return Grade({"Ano", "Série/Ano", "Escola", "Local", "Dep. Administrativa"}, 9);
    case S::VacinasTomadas:
        return Vacinas();
    case S::SaudeSancoes:
        return Saude();
    case S::InformacoesComplementares:
        return Complementares();
    case S::RenovacaoMatricula:
        return Grade({"Ano", "Data", "Série/Ano", "Ass. do Responsável pelo Aluno", "Ass. do Responsável pelo Aluno",
                      "Ass. do Responsável pela Renovação"},
                     10);
    case S::Observacoes:
        return Observacoes(a);
    }
    // Reached only by a value without a case above: the section then has its title but no rows.
    return {};
}

// `quebra` puts the page break after the signatures, so that the next student's form starts on a
// new sheet.
QStringList Assinaturas(bool quebra)
{
    const auto assinatura = [](const char* legenda) {
        return QStringLiteral("<td align=\"center\"><br><br>____________________________<br><font face=\"Arial\" "
                              "style=\"font-size: 8pt\">%1</font></td>")
            .arg(QString::fromUtf8(legenda));
    };
    return {QStringLiteral("<table width=\"700\"%1 cellspacing=\"0\" cellpadding=\"2\">")
                .arg(quebra ? QStringLiteral(" class=\"NovaPagina\"") : QString()),
            Linha({assinatura("Data da Matrícula"), assinatura("Assinatura do Responsável pelo Aluno"),
                   assinatura("Assinatura do Responsável pelo Aluno")}),
            Linha({assinatura("Assinatura do Responsável pela Matrícula"),
                   assinatura("Assinatura do Diretor (a) do Estabelecimento"), QStringLiteral("<td>&nbsp;</td>")}),
            QStringLiteral("</table>")};
}

// Carries a page that is already complete into the printing base, which asks for it through
// MontarHtml. That is why it has no parameters to check and builds nothing itself.
class TPaginaFichas : public TDocumentoImpresso {
public:
    TPaginaFichas(QString pagina, const QString& log) : TDocumentoImpresso(QString()), m_pagina(std::move(pagina))
    {
        SetTextoLog(log);
    }

protected:
    void ValidarParametros() override {}
    QString MontarHtml() override { return m_pagina; }

private:
    QString m_pagina;
};

}  // namespace

QString Pagina(const TListaAlunos& alunos, const TSessoes& sessoes, const TFontes& fontes)
{
    // NovaPagina is the one class behind all page breaks, used by the section tables and by the
    // signatures. The page declares windows-1252, so the text must be written in that encoding for
    // the accents to read correctly.
    QStringList l{QStringLiteral("<html>"),
                  QStringLiteral("<STYLE TYPE=\"text/css\">"),
                  QStringLiteral(".NovaPagina {page-break-after: always;}"),
                  QStringLiteral("</STYLE>"),
                  QStringLiteral("<head>"),
                  QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"pt-br\">"),
                  QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
                  QStringLiteral("<title>Fichas de matrículas | Velkor +</title>"),
                  QStringLiteral("</head>"),
                  QStringLiteral("<body>")};
    for (int i = 0; i < alunos.Quantidade(); ++i) {
        const TAluno& aluno = *alunos.Item(i);
        const TAlunoTurma* vinculo = aluno.AlunoTurma();
        // The school is read again for every student and lives only until the end of this pass;
        // the sections receive a plain pointer and must not keep it. It is null without a class
        // link, with a code of zero or less, or without a source.
        const std::unique_ptr<TEscola> escola =
            vinculo && vinculo->CodigoEscola() > 0 && fontes.Escola ? fontes.Escola(vinculo->CodigoEscola()) : nullptr;
        l << QStringLiteral("<div align=\"center\">")
          << QStringLiteral("<table width=\"700\" cellspacing=\"0\" cellpadding=\"0\">")
          << Linha({QStringLiteral("<td>") + ImpressaoUtils::Cabecalho(11, 7) + QStringLiteral("</td>")})
          << Linha({QStringLiteral("<td>&nbsp;</td>")})
          << Linha({QStringLiteral("<td align=\"center\"><font face=\"Arial\" style=\"font-weight: 700; font-size:16pt\">"
                                   "Ficha de Matrícula</font></td>")})
          << Linha({QStringLiteral("<td>&nbsp;</td>")}) << QStringLiteral("</table>");
        // Counts only the sections printed, and starts again for each student. If the second
        // section is disabled, the third one is printed as number 2 and no gap shows.
        int numero = 0;
        for (const TSessao& s : kSessoes) {
            // The enumeration value is the index into the settings, so it has to start at zero and
            // stay below the size of TSessoes.
            const TSessaoFicha& chave = sessoes[size_t(s.Sessao)];
            if (!chave.Habilitado)
                continue;
            // No page break ever follows the observations, the last section.
            const bool quebra = chave.QuebraPagina && s.Sessao != EnSessaoFichaMatricula::Observacoes;
            l << QStringLiteral("<table width=\"700\"%1 cellspacing=\"0\" cellpadding=\"2\">")
                     .arg(quebra ? QStringLiteral(" class=\"NovaPagina\"") : QString())
              << Linha({QStringLiteral("<td colspan=\"4\"><b><font face=\"Arial\" style=\"font-size: 10pt\">%1 - %2"
                                       "</font></b></td>")
                            .arg(++numero)
                            .arg(QString::fromUtf8(s.Titulo))})
              << Conteudo(s.Sessao, aluno, escola.get(), fontes) << Linha({QStringLiteral("<td colspan=\"4\">&nbsp;</td>")})
              << QStringLiteral("</table>");
        }
        // The last student gets no break, which would otherwise leave an empty sheet at the end:
        // with three students, only the first two have one.
        l << Assinaturas(i + 1 < alunos.Quantidade()) << QStringLiteral("</div>");
    }
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l.join(QStringLiteral("\r\n"));
}

// The students printed are those of the list; codigoAluno only chooses the log text, naming the
// student when it is above zero.
void Imprimir(qint64 codigoAluno, const TListaAlunos& alunos, const TSessoes& sessoes, const TFontes& fontes)
{
    try {
        // Pagina runs before the document object exists, so a failure while reading a school stops
        // everything and no partial set of forms is printed.
        TPaginaFichas(Pagina(alunos, sessoes, fontes),
                      codigoAluno > 0 ? QStringLiteral("IMPRESSÃO DA FICHA DE MATRÍCULA DO ALUNO Nº %1.").arg(codigoAluno)
                                      : QStringLiteral("IMPRESSÃO DA FICHA DE MATRÍCULA DOS ALUNOS"))
            .Imprimir();
    } catch (const std::exception& erro) {
        // The error is shown to the user and goes no further, so the caller cannot tell that
        // printing failed. Anything thrown that is not a std::exception still passes through.
        TMensagem::ErroInesperado(erro, QStringLiteral("gerar a ficha de matrícula"));
    }
}

}  // namespace FichaMatriculaImpressa
