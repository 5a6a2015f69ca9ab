#include "UntImpressaoAta.h"

#include "ClsCalendario.h"
#include "ClsErroConversao.h"
#include "ClsLogicaUnica.h"
#include "EnumTipoAta.h"
#include "EnumTurno.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntExcecoesAtas.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

namespace {
const QString kEspacos9 = ImpressaoUtils::Espacos(9);

QString Capitalizado(const QString& texto)
{
    return E(ControlUtils::CapitalizarTitulo(texto));
}
}  // namespace

// ----- cells and rules --------------------------------------------------------

const QString KitAtas::kNbsp = QStringLiteral("&nbsp;");

QString KitAtas::E(const QString& texto)
{
    return Html::Escapar(texto);
}

QString KitAtas::Linha(const QString& celulas, const char* classe)
{
    return (classe ? QStringLiteral("<tr class=\"%1\">").arg(QLatin1String(classe)) : QStringLiteral("<tr>")) + celulas
           + QStringLiteral("</tr>");
}

QString KitAtas::CelulaDisciplina(const TDisciplinaAta* disciplina, int colunas, const QString& cargaHoraria)
{
    if (!disciplina)
        return Celula(kNbsp, QStringLiteral("Disciplina"), colunas);
    // The heading text closes the cell itself.
    return QStringLiteral("<td class=\"Disciplina\"%1>")
               .arg(colunas > 1 ? QStringLiteral(" colspan=\"%1\"").arg(colunas) : QString())
           + TLGImpressaoAtas::CelulaNomeDisciplina(disciplina->Nome(), cargaHoraria);
}

QString KitAtas::AvisoComTracos(const TAlunoAta& aluno, int tracos)
{
    QString aviso = aluno.DescricaoResultado();
    if (MudouDeSerie(aluno.ResultadoFinal()))
        aviso += QStringLiteral(" PARA ") + aluno.SerieAvanco();
    aviso += QStringLiteral(" EM: ") + aluno.DataSaida().Formatar();
    const QString traco = Tracos(tracos);
    return traco + QLatin1Char(' ') + E(aviso) + QLatin1Char(' ') + traco + QLatin1Char(' ');
}

QString KitAtas::Valor(const QString& texto)
{
    return texto.isEmpty() ? kNbsp : E(texto);
}

QString KitAtas::Celula(const QString& conteudo, const QString& classe, int colunas, int linhas)
{
    QString abertura = QStringLiteral("<td");
    if (!classe.isEmpty())
        abertura += QStringLiteral(" class=\"%1\"").arg(classe);
    if (colunas > 1)
        abertura += QStringLiteral(" colspan=\"%1\"").arg(colunas);
    if (linhas > 1)
        abertura += QStringLiteral(" rowspan=\"%1\"").arg(linhas);
    return abertura + QLatin1Char('>') + conteudo + QStringLiteral("</td>");
}

QString KitAtas::Zeros(qint64 numero, int digitos)
{
    return QStringLiteral("%1").arg(numero, digitos, 10, QLatin1Char('0'));
}

QString KitAtas::Tracos(int quantidade)
{
    return QString(quantidade, QLatin1Char('-'));
}

bool KitAtas::Saiu(EnResultado::Valores r)
{
    using namespace EnResultado;
    return r == Transferido || r == Evadido || r == Desistente || MudouDeSerie(r);
}

bool KitAtas::MudouDeSerie(EnResultado::Valores r)
{
    using namespace EnResultado;
    return r == Avancado || r == Remanejado || r == Classificado || r == Reclassificado;
}

bool KitAtas::TracoSemNota(EnResultado::Valores r)
{
    return r == EnResultado::Promovido || r == EnResultado::Retido;
}

bool KitAtas::Reprovou(EnResultado::Valores r)
{
    return r == EnResultado::Reprovado || r == EnResultado::Retido;
}

bool KitAtas::ResultadoEmTracos(EnResultado::Valores r)
{
    return Saiu(r) && r != EnResultado::Evadido;
}

QString KitAtas::PercentualFaltas(qint64 faltas, qint64 base)
{
    // Tenths of a percent, truncated: 1 of 3 gives 333, printed 33,3.
    const qint64 decimos = base > 0 ? faltas * 1000 / base : 0;
    return MorUtils::FormatarNumero(1, double(decimos) / 10.0);
}

// ----- the document -----------------------------------------------------------

const QString TImpressaoAta::kSemAluno = QStringLiteral("Não existe nenhum aluno vinculado à ata selecionada.");

TImpressaoAta::TImpressaoAta(const TAta& ata, bool previa, TCaminhoCss css)
    : TDocumentoImpresso(QStringLiteral("Atas de resultados finais | Velkor +")), m_ata(ata), m_previa(previa),
      m_css(css)
{
    if (ata.CodigoCalendario() > 0) {
        TUsoLogica<TLGCalendarios> calendarios;
        m_calendario = calendarios->RecuperarCalendarioCompleto(ata.CodigoCalendario());
    }
    if (!m_calendario)
        m_calendario = std::make_unique<TCalendario>();
    if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia()) {
        m_detalhado = configuracoes->FormatoCabecalhoAta() != 0;
        m_marcar = configuracoes->ImprimirAta();
    }
    TextoTitulo = TLGImpressaoAtas::TituloAta(ata, previa);
    DescricaoTipo = TLGImpressaoAtas::DescricaoTipoAta(ata);
    DataResultado = TLGImpressaoAtas::DataResultadoAta(ata, *m_calendario);
    SetTextoLog(TLGImpressaoAtas::TextoLogAta(ata, *m_calendario, previa));
}

TImpressaoAta::~TImpressaoAta() = default;

int TImpressaoAta::TotalLinhas() const
{
    return m_ata.Alunos() ? m_ata.Alunos()->Count() : 0;
}

int TImpressaoAta::Disciplinas() const
{
    return m_ata.Disciplinas() ? m_ata.Disciplinas()->Count() : 0;
}

const TDisciplinaAta* TImpressaoAta::Disciplina(int i) const
{
    return i >= 1 && i <= Disciplinas() ? m_ata.Disciplinas()->GetItem(i - 1) : nullptr;
}

TAlunoAta* TImpressaoAta::Aluno(int k) const
{
    return k >= 1 && k <= TotalLinhas() ? m_ata.Alunos()->GetItem(k - 1) : nullptr;
}

void TImpressaoAta::Validar(int alunos, int disciplinas, int limite, const QString& semAluno,
                            const QString& semDisciplina)
{
    if (alunos <= 0)
        throw AtaSemAlunoException(semAluno);
    if (disciplinas <= 0)
        throw AtaSemDisciplinaException(semDisciplina);
    if (disciplinas > limite)
        throw QtdeDisciplinasAtaSuperiorException(QStringLiteral("Quantidade de disciplinas superior ao limite máximo."));
}

void TImpressaoAta::ValidarAta(int limite, const QString& semAluno)
{
    Validar(TotalLinhas(), Disciplinas(), limite, semAluno,
            QStringLiteral("Não existe nenhuma disciplina vinculada à ata selecionada."));
}

QString TImpressaoAta::MontarHtml()
{
    m_timbre = ImpressaoUtils::Timbre();
    PrepararImpressao();
    QStringList linhas{QStringLiteral("<html>")};
    linhas << MontarHead() << QStringLiteral("<body>");
    const int paginas = TLGImpressaoAtas::QuantidadePaginas(TotalLinhas(), m_linhasPorPagina);
    for (int p = 1; p <= paginas; ++p) {
        m_primeiraLinha = (p - 1) * m_linhasPorPagina + 1;
        linhas << MontarPagina(p, paginas);
    }
    linhas << QStringLiteral("</body>") << QStringLiteral("</html>");
    return linhas.join(QStringLiteral("\r\n"));
}

QStringList TImpressaoAta::MontarHead() const
{
    auto estilo = [](const QString& caminho, const char* midia) {
        return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" media=\"%2\">")
            .arg(E(QStringLiteral("file://") + caminho), QLatin1String(midia));
    };
    return {QStringLiteral("<head>"),
            QStringLiteral("<meta charset=\"windows-1252\">"),
            QStringLiteral("<title>%1</title>").arg(E(Titulo())),
            estilo(CaminhoCssReset(), "all"),
            estilo(CaminhoCssBase(), "all"),
            estilo(m_css(), "all"),
            estilo(CaminhoCssBaseprn(), "print"),
            QStringLiteral("</head>")};
}

QStringList TImpressaoAta::MontarPagina(int pagina, int paginas)
{
    QStringList linhas;
    const bool quebra = pagina < paginas;
    if (quebra)
        linhas << QStringLiteral("<div id=\"QuebraPagina\">");
    linhas << QStringLiteral("<div id=\"PaginaFixaPaisagem\">") << m_timbre << QStringLiteral("<br>");
    linhas << MontarCorpoPagina(pagina) << QStringLiteral("</div>");
    if (quebra)
        linhas << QStringLiteral("</div>");
    return linhas;
}

QStringList TImpressaoAta::MontarTitulo() const
{
    return {QStringLiteral("<div class=\"Titulo\"><h1>%1</h1></div>").arg(E(TextoTitulo))};
}

QStringList TImpressaoAta::MontarTabelaAta(int pagina)
{
    QStringList linhas{QStringLiteral("<table class=\"%1\">")
                           .arg(m_previa ? QStringLiteral("TabelaAta ImagemSemValor") : QStringLiteral("TabelaAta"))};
    linhas << MontarCabecalhoTabela();
    for (int k = m_primeiraLinha; k <= pagina * m_linhasPorPagina; ++k)
        linhas << MontarLinhaAluno(k);
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoAta::MontarDadosEscolaPadrao() const
{
    auto campo = [](const char* rotulo, const QString& valorHtml, int colunas = 1) {
        return Celula(QStringLiteral("<b>%1</b>&nbsp;%2").arg(QString::fromUtf8(rotulo), valorHtml), {}, colunas);
    };
    const TData aprovacao = m_ata.DataAprovacaoEscola();
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Linha(campo("Ano Letivo:", E(m_calendario->AnoLetivo()))
                  + campo("Dias Letivos:", QString::number(m_calendario->Dias()), 2)),
            Linha(campo("Escola:", E(m_ata.NomeEscola())) + campo("Ato de Aprovação:", E(m_ata.AtoAprovacaoEscola()), 2)
                  + campo("Data de Aprovação:", aprovacao.Definida() ? aprovacao.Formatar() : kNbsp)
                  + campo("Entidade Mantenedora:", E(m_ata.EntidadeMantenedora()))),
            Linha(campo("Curso:", E(m_ata.NomeCurso())) + campo("Série:", E(m_ata.NomeSerie()))
                  + campo("Turma:", E(m_ata.NomeTurma())) + campo("Turno:", E(EnTurno::ToStr(m_ata.Turno())))
                  + campo("Carga Horária Total:", E(m_ata.TotalCargaHoraria()))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAta::MontarCabecalhoComCargas(int vagas, bool colunaFaltas,
                                                   const QStringList& rotulosFaltas) const
{
    const QString classeNumero = colunaFaltas ? QStringLiteral("Aluno") : QStringLiteral("NumeroAluno");
    const QString classeCodigo = colunaFaltas ? QStringLiteral("Aluno") : QStringLiteral("CodigoAluno");
    const QString disciplina = QStringLiteral("Disciplina");
    QString primeira = Celula(QStringLiteral("Nº"), classeNumero, 1, 2) + Celula(QStringLiteral("Código"), classeCodigo, 1, 2)
                       + Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"), 1, 2)
                       + Celula(QStringLiteral("<span class=\"NomeDisciplina\">DISCIPLINA</span>"), disciplina);
    QString segunda = Celula(QStringLiteral("C. H.<br>") + E(m_ata.TotalCargaHoraria()),
                             QStringLiteral("CampoLabelCargaHoraria"));
    for (int i = 1; i <= vagas; ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        primeira += CelulaDisciplina(d);
        segunda += d ? Celula(Valor(d->CargaHoraria()), QStringLiteral("CampoLabelCargaHoraria")) : Celula(kNbsp);
        if (colunaFaltas) {
            primeira += Celula(d ? QStringLiteral("<span class=\"CampoLabelFaltas\">Faltas</span>") : kNbsp, disciplina);
            segunda += Celula(kNbsp);
        }
    }
    for (const QString& rotulo : rotulosFaltas)
        primeira += Celula(QStringLiteral("<span class=\"CampoLabelTotalFaltas\">%1</span>").arg(rotulo),
                           QStringLiteral("ResultadoTotalFaltas"), 1, 2);
    primeira += Celula(QStringLiteral("<span class=\"CampoLabelResultadoFinal\">Resultado Final</span>"),
                       QStringLiteral("ResultadoFinal"), 1, 2);
    return {Linha(primeira, "CabecalhoAta"), Linha(segunda, "CabecalhoAta")};
}

QString TImpressaoAta::DataPorExtenso(bool negrito, bool mesTitulo, bool negritoInteiro) const
{
    // No results date prints blanks, never the day the dates count from.
    const bool definida = DataResultado.Definida();
    const QString dia = definida ? QString::number(DataResultado.Dia()) : QString();
    const QString mes = definida ? ControlUtils::NomeMes(DataResultado.Mes()) : QString();
    const QString ano = definida ? QString::number(DataResultado.Ano()) : QString();
    const QString nomeMes = E(mesTitulo ? ControlUtils::CapitalizarTitulo(mes) : mes.toLower());
    auto b = [negrito](const QString& texto) { return negrito ? QStringLiteral("<b>%1</b>").arg(texto) : texto; };
    const QString data = QStringLiteral("%1 dias do mês de %2 de %3");
    if (negritoInteiro)
        return QStringLiteral("Aos <b>%1</b>").arg(data.arg(dia, nomeMes, ano));
    return QStringLiteral("Aos ") + data.arg(b(dia), b(nomeMes), b(ano));
}

QStringList TImpressaoAta::MontarDescricaoPadrao(bool torrilha) const
{
    const QString texto =
        kEspacos9 + DataPorExtenso(false, false)
        + (torrilha ? QStringLiteral(", terminou-se o processo de apuração dos ") + E(DescricaoTipo)
                          + QStringLiteral(" dos alunos do ")
                    : QStringLiteral(", terminou-se o processo de apuração dos resultados ") + E(DescricaoTipo)
                          + QStringLiteral(" dos alunos da Série "))
        + Capitalizado(m_ata.NomeSerie()) + QStringLiteral(" - Turma ") + E(m_ata.NomeTurma()) + QStringLiteral(", do Curso ")
        + Capitalizado(m_ata.NomeCurso()) + QStringLiteral(" turno ") + E(EnTurno::ToStr(m_ata.Turno()).toLower())
        + QStringLiteral(" deste Estabelecimento, com os seguintes resultados:");
    return {QStringLiteral("<table class=\"DescricaoAta\">"), Linha(Celula(texto, QStringLiteral("ValorCampo"))),
            QStringLiteral("</table>")};
}

QString TImpressaoAta::ObservacaoDoTipo() const
{
    switch (m_ata.Tipo()) {
    case EnTipoAta::AtaPrincipal: return m_ata.Observacao();
    case EnTipoAta::AtaNoa: return m_ata.ObservacaoNoa();
    default: return {};
    }
}

QStringList TImpressaoAta::MontarRodapePrevia(bool negrito) const
{
    QString aviso = QStringLiteral("Observação: Este documento não tem valor como Ata de Resultado Final, é apenas uma "
                                   "pré-visualização dos dados contidos no sistema antes da finalização da turma ou do "
                                   "período letivo.");
    if (negrito)
        aviso = QStringLiteral("<b>%1</b>").arg(aviso);
    return {QStringLiteral("<table class=\"TabelaRodape\">"), Linha(Celula(aviso, QStringLiteral("Observacao"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAta::MontarRodapePadrao() const
{
    if (m_previa)
        return MontarRodapePrevia(false);
    const TResponsavelDocumento& primeiro = *m_ata.ResponsavelAta();
    const TResponsavelDocumento& segundo = *m_ata.SegundoResponsavelAta();
    const TResponsavelDocumento& escola = *m_ata.ResponsavelEscola();
    const bool dois = !segundo.Nome().isEmpty();
    const QString frase =
        dois ? QStringLiteral("E para constar, nós, ") + Capitalizado(primeiro.Nome()) + QStringLiteral(" e ")
                   + Capitalizado(segundo.Nome()) + QStringLiteral(", ") + Capitalizado(primeiro.Cargo()) + QStringLiteral(" e ")
                   + Capitalizado(segundo.Cargo())
                   + QStringLiteral(", respectivamente, lavramos a presente ata que vai assinada por nós e pelo "
                                    "Responsável do Estabelecimento.")
             : QStringLiteral("E para constar, eu, ") + Capitalizado(primeiro.Nome()) + QStringLiteral(", ")
                   + Capitalizado(primeiro.Cargo())
                   + QStringLiteral(", lavrei a presente ata que vai assinada por mim e pelo Responsável do "
                                    "Estabelecimento.");
    const QString observacao = ObservacaoDoTipo();
    QStringList linhas{QStringLiteral("<table class=\"TabelaRodape\">")};
    linhas << Linha(Celula(observacao.isEmpty() ? kNbsp
                                                : kEspacos9 + QStringLiteral("Observação: ")
                                                      + Html::EscaparComQuebras(observacao),
                           QStringLiteral("Observacao")))
           << Linha(Celula(kEspacos9 + frase, QStringLiteral("TextoResponsavel")))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura")));
    if (!primeiro.Cargo().isEmpty() && !escola.Cargo().isEmpty()) {
        auto linha = [&](const char* classe, auto campo, bool espaco) {
            const QString c = QString::fromLatin1(classe);
            QString celulas = Celula(Valor((primeiro.*campo)()), c);
            if (dois)
                celulas += Celula(Valor((segundo.*campo)()), c);
            else if (espaco)
                celulas += Celula(kNbsp, QStringLiteral("CampoEspaco"), 1, 3);
            return Linha(celulas + Celula(Valor((escola.*campo)()), c));
        };
        linhas << QStringLiteral("<tr><td class=\"CampoAssinaturas\">") << QStringLiteral("<table class=\"TabelaAssinaturas\">")
               << linha("CampoNomeAssinatura", &TResponsavelDocumento::Nome, true)
               << linha("CampoCargoAssinatura", &TResponsavelDocumento::Cargo, false)
               << linha("CampoAutorizacaoAssinatura", &TResponsavelDocumento::Autorizacao, false)
               << QStringLiteral("</table>") << QStringLiteral("</td></tr>");
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoAta::MontarRodapeInspetor(const QString& frase) const
{
    if (m_previa)
        return MontarRodapePrevia(true);
    const TResponsavelDocumento& primeiro = *m_ata.ResponsavelAta();
    const TResponsavelDocumento& escola = *m_ata.ResponsavelEscola();
    QStringList linhas{QStringLiteral("<table class=\"TabelaRodape\">")};
    const QString observacao = ObservacaoDoTipo();
    if (!observacao.isEmpty())
        linhas << Linha(Celula(QStringLiteral("<b>OBS:</b> ") + Html::EscaparComQuebras(observacao),
                               QStringLiteral("Observacao")))
               << Linha(Celula(kNbsp));
    auto cargo = [](const TResponsavelDocumento& r) {
        return Celula(E(r.Cargo() + QStringLiteral(" - Reg. Aut, Nº") + r.Autorizacao()),
                      QStringLiteral("CampoCargoAssinatura"));
    };
    linhas << Linha(Celula(frase, QStringLiteral("TextoResponsavel")))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura")))
           << QStringLiteral("<tr><td class=\"CampoAssinaturas\">") << QStringLiteral("<table class=\"TabelaAssinaturas\">")
           << Linha(Celula(Valor(primeiro.Nome()), QStringLiteral("CampoNomeAssinatura"))
                    + Celula(kNbsp, QStringLiteral("CampoEspaco"), 1, 2)
                    + Celula(Valor(escola.Nome()), QStringLiteral("CampoNomeAssinatura")))
           << Linha(cargo(primeiro) + cargo(escola))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura"), 3))
           << Linha(Celula(QStringLiteral("Visto em ___/___/______"), QStringLiteral("CampoVisto"))
                    + Celula(kNbsp, QStringLiteral("CampoEspaco"))
                    + Celula(QStringLiteral("Inspetor Escolar/SEMED"), QStringLiteral("CampoInspetor")))
           << QStringLiteral("</table>") << QStringLiteral("</td></tr>") << QStringLiteral("</table>");
    return linhas;
}

// ----- grades -----------------------------------------------------------------

TImpressaoAta::TNota TImpressaoAta::Nota(const TAlunoAta& aluno, const TDisciplinaAta& disciplina,
                                         bool tracoSemNota) const
{
    const TNotaAta* nota = aluno.Notas() ? aluno.Notas()->ObterPorDisciplina(disciplina.Codigo()) : nullptr;
    return FormatarNota(nota ? nota->Nota() : QString(), tracoSemNota);
}

TImpressaoAta::TNota TImpressaoAta::FormatarNota(const QString& nota, bool tracoSemNota) const
{
    // "-2.000" marks an exempt student.
    const QString texto = nota == QLatin1String("-2.000") ? QStringLiteral("-") : nota;
    if (texto.isEmpty())
        return {tracoSemNota ? QStringLiteral("-") : kNbsp, false, !tracoSemNota};
    if (texto == QLatin1String("-"))
        return {texto};
    const QString virgula = ControlUtils::TrocarPontoPorVirgula(texto);
    if (ControlUtils::IsNumeroDecimal(virgula)) {
        try {
            const double valor = MorUtils::TextoParaReal(virgula);
            return {MorUtils::FormatarNumero(m_calendario->CasasDecimaisNota(), valor),
                    m_marcar && valor < m_calendario->MinimoAprovacao()};
        } catch (const EErroConversao&) {
            // Two commas and the like: printed as typed.
        }
    }
    return {E(virgula)};
}

QString TImpressaoAta::Falta(const TAlunoAta& aluno, const TDisciplinaAta& disciplina)
{
    const TNotaAta* nota = aluno.Notas() ? aluno.Notas()->ObterPorDisciplina(disciplina.Codigo()) : nullptr;
    return Valor(nota ? nota->Falta() : QString());
}

QString TImpressaoAta::PercentualFaltasAluno(const TAlunoAta& aluno, bool exigeCarga, bool baseCarga) const
{
    const QString& faltas = aluno.TotalFalta();
    const QString& carga = m_ata.TotalCargaHoraria();
    if (!ControlUtils::IsSomenteNumeros(faltas) || (exigeCarga && !ControlUtils::IsSomenteNumeros(carga)))
        return QStringLiteral("-");
    if (faltas == QLatin1String("0") || (exigeCarga && carga == QLatin1String("0")))
        return PercentualFaltas(0, 1);
    return PercentualFaltas(faltas.toLongLong(), baseCarga ? carga.toLongLong() : m_calendario->Dias());
}

QString TImpressaoAta::ClasseResultado(const TAlunoAta& aluno, const QString& outra) const
{
    const bool marcada = m_marcar && Reprovou(aluno.ResultadoFinal());
    if (!marcada)
        return outra;
    return outra.isEmpty() ? QStringLiteral("NotaAbaixoMedia") : outra + QStringLiteral(" NotaAbaixoMedia");
}
