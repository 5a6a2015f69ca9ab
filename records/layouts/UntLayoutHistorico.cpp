#include "UntLayoutHistorico.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsErroConversao.h"
#include "ClsEscola.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsSerie.h"
#include "NxqHtml.h"
#include "UntCaminhos.h"
#include "UntExcecoesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGCursos.h"

#include <QUrl>

#include <cmath>

namespace {
const QString kTitulo = QStringLiteral("Históricos | Velkor +");

QString Estilo(const QString& caminho, const char* midia)
{
    return QStringLiteral("  <link rel=\"stylesheet\" type=\"text/css\" media=\"%1\" href=\"%2\">")
        .arg(QLatin1String(midia), Html::Escapar(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded)));
}
}  // namespace

TOpcoesLayoutHistorico TOpcoesLayoutHistorico::DasConfiguracoes()
{
    TOpcoesLayoutHistorico opcoes;
    TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!config)
        return opcoes;
    opcoes.TracosSemNota = config->InserirTracosCamposSemNota();
    opcoes.DestacarNotasHistorico = config->ImprimirHistorico();
    opcoes.DestacarNotasTransferencia = config->ImprimirTransferencia();
    opcoes.NomeSecretaria = config->NomeSecretaria();
    if (config->Conectado()) {
        opcoes.Municipio = config->NomeMunicipio(config->CodigoMunicipioEmitente());
        opcoes.UF = config->SiglaUF(config->CodigoUFEmitente());
    }
    return opcoes;
}

TConsultasLayoutHistorico TConsultasLayoutHistorico::DaLogica()
{
    TConsultasLayoutHistorico consultas;
    consultas.Serie = [](int codigo) -> std::unique_ptr<TSerie> {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        return logica && codigo > 0 ? logica->RecuperarSerie(codigo) : nullptr;
    };
    consultas.Calendario = [](int codigo) -> std::unique_ptr<TCalendario> {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        std::unique_ptr<TCalendario> calendario = logica && codigo > 0 ? logica->RecuperarCalendario(codigo) : nullptr;
        // A calendar that is gone comes back empty: it is none.
        return calendario && calendario->Codigo() == codigo ? std::move(calendario) : nullptr;
    };
    consultas.DescricaoResultado = [](int curso, const QString& resultado) {
        TLGCursos* cursos = TLGCursos::Instancia();
        return cursos ? cursos->DescricaoResultado(curso, resultado) : QString();
    };
    consultas.CalendarioCurso = [] {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        return logica ? logica->PeriodoAno().CodigoCalendario() : 0;
    };
    return consultas;
}

TLayoutHistorico::TLayoutHistorico(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                                   TConsultasLayoutHistorico consultas, TConfiguracao configuracao)
    : TDocumentoImpresso(kTitulo), m_historico(impressao.Historico), m_transferencia(impressao.Transferencia),
      m_tipo(impressao.Tipo), m_escola(impressao.Escola), m_aluno(impressao.Aluno),
      m_dataImpressao(impressao.DataImpressao), m_opcoes(std::move(opcoes)), m_consultas(std::move(consultas)),
      m_configuracao(std::move(configuracao))
{
    if (!m_historico)
        throw Excecao(QStringLiteral("O histórico a imprimir não foi informado."));
    // A missing transfer, school or student prints as an empty one.
    if (!m_transferencia) {
        m_transferenciaVazia = std::make_unique<THistorico>();
        m_transferencia = m_transferenciaVazia.get();
    }
    if (!m_escola) {
        m_escolaVazia = std::make_unique<TEscola>();
        m_escola = m_escolaVazia.get();
    }
    if (!m_aluno) {
        m_alunoVazio = std::make_unique<TAluno>();
        m_aluno = m_alunoVazio.get();
    }
    if (m_consultas.Serie)
        m_serie = m_consultas.Serie(impressao.CodigoSerie);

    const TListaSeriesHistorico* series = m_historico->ListaSeriesHistorico();
    const TListaSeriesHistorico* seriesTransferencia = m_transferencia->ListaSeriesHistorico();
    if (!ImpressaoTransferencia()) {
        m_seriesImpressao = series->SeriesAte(nullptr, m_historico->ExibirPrimeiraSerie());
    } else {
        m_serieTransferencia = seriesTransferencia->Primeiro();
        m_periodosTransferencia = m_serieTransferencia ? seriesTransferencia->PeriodosDaSerie(m_serieTransferencia)
                                                       : QStringList();
        if (m_serieTransferencia) {
            m_disciplinasTransferencia = m_serieTransferencia->ListaDisciplinasHistorico()->Nomes();
            m_ordemTransferencia = m_serieTransferencia->CodigoOrdem();
            m_seriesImpressao = series->SeriesAte(m_serieTransferencia, m_historico->ExibirPrimeiraSerie());
            // The series in progress is printed from the transfer unless the
            // record holds it already.
            if (!m_seriesImpressao->SerieCursando(m_serieTransferencia))
                m_seriesImpressao->Adiciona(const_cast<TSerieHistorico*>(m_serieTransferencia));
        }
    }
    if (!m_periodosTransferencia && m_serie && m_serie->ListaPeriodosLetivos())
        m_periodosTransferencia = m_serie->ListaPeriodosLetivos()->NomesPorTipo(EnTipoPeriodoLetivo::Normal);
    if (m_configuracao.UsaDisciplinasImpressao) {
        if (m_seriesImpressao)
            m_seriesImpressao->NomesDisciplinas(m_disciplinasImpressao);
        if (m_disciplinasImpressao.isEmpty() && ImpressaoTransferencia())
            seriesTransferencia->NomesDisciplinas(m_disciplinasImpressao);
    }
    m_quantidadePeriodos = m_periodosTransferencia ? int(m_periodosTransferencia->size())
                                                   : m_configuracao.PeriodosPadrao;
    if (m_configuracao.TextoSemNota)
        m_textoSemNota = m_opcoes.TracosSemNota ? QStringLiteral("-") : QStringLiteral("&nbsp; ");
    SetTextoLog(QStringLiteral("IMPRESSÃO DO HISTÓRICO ESCOLAR DO ALUNO Nº %1.").arg(m_aluno->CodigoAluno()));
}

TLayoutHistorico::~TLayoutHistorico() = default;

void TLayoutHistorico::ValidarParametros()
{
    const TLimites limites = Limites();
    const TListaSeriesHistorico* series = m_seriesImpressao.get();
    if (limites.OrdemZero && series && series->PossuiSerieOrdemZero())
        throw SerieOrdemZeroException(QStringLiteral("Série com a ordem anterior à 1ª."));
    if (limites.OrdemMaxima > 0 && series) {
        const TSerieHistorico* ultima = series->UltimaSerie();
        if (ultima && (ultima->CodigoOrdem() < 1 || ultima->CodigoOrdem() > limites.OrdemMaxima))
            throw SerieOrdemIncorretaException(QStringLiteral("Série com ordem incorreta para o modelo."));
    }
    if (limites.Series > 0 && series && series->Quantidade() > limites.Series)
        throw QtdeSeriesSuperiorException(QStringLiteral("Quantidade de séries superior ao limite máximo."));
    if (limites.Disciplinas > 0 && QuantidadeDisciplinasVerificada() > limites.Disciplinas)
        throw QtdeDisciplinasSuperiorException(QStringLiteral("Quantidade de disciplinas superior ao limite máximo."));
    if (limites.DisciplinasTransferencia > 0 && ImpressaoTransferencia()
        && m_disciplinasTransferencia.size() > limites.DisciplinasTransferencia)
        throw QtdeDisciplinasTransfSuperiorException(
            QStringLiteral("Quantidade de disciplinas na transferência superior ao limite máximo."));
}

// ----- the page frame -----

QStringList TLayoutHistorico::Inicio() const
{
    // The page is written in Windows-1252 and says so.
    return {QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("  <meta charset=\"windows-1252\">"),
            QStringLiteral("  <title>%1</title>").arg(E(Titulo())),
            Estilo(CaminhoCssReset(), "all"),
            Estilo(CaminhoCssBase(), "all"),
            Estilo(m_configuracao.Css, "all"),
            Estilo(CaminhoCssBaseprn(), "print"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>")};
}

QStringList TLayoutHistorico::Fim()
{
    return {QStringLiteral("</body>"), QStringLiteral("</html>")};
}

QStringList TLayoutHistorico::Pagina(const QStringList& linhas, bool paisagem)
{
    return QStringList{paisagem ? QStringLiteral("<div id=\"PaginaFixaPaisagem\">")
                                : QStringLiteral("<div id=\"PaginaFixaRetrato\">")}
           + linhas + QStringList{QStringLiteral("</div>")};
}

// ----- values -----

QString TLayoutHistorico::E(const QString& texto)
{
    return Html::Escapar(texto);
}

QString TLayoutHistorico::Ou(const QString& texto, const QString& vazio)
{
    return texto.isEmpty() ? vazio : Html::Escapar(texto);
}

QString TLayoutHistorico::Data(TData data, const QString& vazio)
{
    return data.Definida() ? data.Formatar() : vazio;
}

int TLayoutHistorico::Inteiro(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty() && ControlUtils::IsSomenteNumeros(t);
    const int valor = ok ? t.toInt(&ok) : 0;
    return ok ? valor : 0;
}

QString TLayoutHistorico::LinhasTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QStringLiteral("&nbsp;");
    QStringList linhas;
    for (const QString& linha : ControlUtils::QuebrarLinhas(texto))
        linhas << Html::Escapar(linha) + QStringLiteral("<br>");
    return linhas.join(QLatin1Char('\n'));
}

// ----- series -----

TSerieHistorico* TLayoutHistorico::SeriePorOrdem(int ordem) const
{
    return m_seriesImpressao ? m_seriesImpressao->PorCodigoOrdem(ordem) : nullptr;
}

bool TLayoutHistorico::NotasVisiveis(const TSerieHistorico* serie) const
{
    if (!ImpressaoTransferencia())
        return true;
    return m_serieTransferencia && serie && serie->CodigoOrdem() != m_ordemTransferencia;
}

QString TLayoutHistorico::TextoResultado(const TSerieHistorico* serie, bool descricaoOuResultado) const
{
    if (!serie)
        return QStringLiteral("&nbsp;");
    const int calendarioCurso = m_consultas.CalendarioCurso ? m_consultas.CalendarioCurso() : 0;
    if (serie->CodigoCalendario() > 0 && serie->CodigoCalendario() == calendarioCurso && m_consultas.DescricaoResultado) {
        const QString descricao = m_consultas.DescricaoResultado(m_historico->CodigoCurso(), serie->ResultadoFinal());
        if (!descricao.isEmpty() || !descricaoOuResultado)
            return E(descricao);
    }
    return E(serie->ResultadoFinal());
}

double TLayoutHistorico::PercentualFaltasCortado(const TSerieHistorico& serie)
{
    const int faltas = Inteiro(serie.TotalFalta());
    const int base = serie.Modulo() == QLatin1String("I") ? Inteiro(serie.DiasLetivos())
                                                          : Inteiro(serie.TotalCargaHoraria());
    if (base <= 0)
        return 0;
    // Cut, not rounded: 7 absences in 3 days are 233,3.
    return std::trunc(faltas * 100.0 / base * 10.0 + 1e-9) / 10.0;
}

// ----- grade cells -----

const TCalendario* TLayoutHistorico::Calendario(int codigo) const
{
    auto achado = m_calendarios.find(codigo);
    if (achado == m_calendarios.end())
        achado = m_calendarios.emplace(codigo, m_consultas.Calendario ? m_consultas.Calendario(codigo) : nullptr).first;
    return achado->second.get();
}

QString TLayoutHistorico::ValorNota(const QString& nota, int codigoCalendario, const QString& semNota, bool* abaixo,
                                    const QString& media, bool periodo) const
{
    *abaixo = false;
    if (nota.isEmpty())
        return semNota;
    if (nota == QLatin1String("-"))
        return nota;
    const QString valor = ControlUtils::TrocarPontoPorVirgula(nota);
    const TCalendario* calendario = ControlUtils::IsNumeroDecimal(valor) ? Calendario(codigoCalendario) : nullptr;
    if (!calendario)
        return E(valor);
    const double numero = ControlUtils::TextoParaReal(valor);
    if (!periodo) {
        const int minimo = TCalendario::CalcularMinimoAprovacao(calendario->Peso(), calendario->PercentualAprovacao());
        *abaixo = m_opcoes.DestacarNotasHistorico && numero < minimo;
    } else {
        const QString mediaPeriodo = ControlUtils::TrocarPontoPorVirgula(media);
        *abaixo = m_opcoes.DestacarNotasTransferencia && ControlUtils::IsNumeroDecimal(mediaPeriodo)
                  && ControlUtils::TextoParaReal(mediaPeriodo) > numero;
    }
    return ControlUtils::FormatarNumeroTexto(valor, calendario->CasasDecimaisNota());
}

QString TLayoutHistorico::CelulaNota(const TSerieHistorico& serie, const TDisciplinaHistorico* disciplina,
                                     const QString& semNota, const QString& classe) const
{
    bool abaixo = false;
    const QString valor = disciplina ? ValorNota(disciplina->Nota(), serie.CodigoCalendario(), semNota, &abaixo)
                                     : semNota;
    QStringList classes;
    if (!classe.isEmpty())
        classes << classe;
    if (abaixo)
        classes << QStringLiteral("NotaAbaixoMedia");
    return classes.isEmpty() ? QStringLiteral("<td>%1</td>").arg(valor)
                             : QStringLiteral("<td class=\"%1\">%2</td>").arg(classes.join(QLatin1Char(' ')), valor);
}

QString TLayoutHistorico::CelulaNotaPeriodo(const TDisciplinaHistorico* disciplina, const QString& semNota) const
{
    if (!disciplina || !m_serieTransferencia)
        return QStringLiteral("<td>%1</td>").arg(semNota);
    bool abaixo = false;
    const QString valor = ValorNota(disciplina->Nota(), m_serieTransferencia->CodigoCalendario(), semNota, &abaixo,
                                    disciplina->MediaPeriodo(), true);
    return abaixo ? QStringLiteral("<td class=\"NotaAbaixoMedia\">%1</td>").arg(valor)
                  : QStringLiteral("<td>%1</td>").arg(valor);
}

// ----- texts -----

QString TLayoutHistorico::TextoCriterios() const
{
    return LinhasTexto(ImpressaoTransferencia() ? m_transferencia->CriteriosAvaliacao()
                                                : m_historico->CriteriosAvaliacao());
}

QString TLayoutHistorico::TextoObservacoes() const
{
    return LinhasTexto(ImpressaoTransferencia() ? m_transferencia->Observacao() : m_historico->Observacao());
}

QString TLayoutHistorico::LocalData() const
{
    return LocalData(false);
}

QString TLayoutHistorico::LocalData(bool tituloMinusculo) const
{
    QDate data;
    if (!MorUtils::TextoParaData(m_dataImpressao, data))
        throw EErroConversao(QStringLiteral("'%1' não é uma data válida.").arg(m_dataImpressao));
    const QString municipio = tituloMinusculo ? ControlUtils::CapitalizarTitulo(m_opcoes.Municipio) : m_opcoes.Municipio;
    const QString mes = ControlUtils::NomeMes(data.month());
    return E(municipio) + QStringLiteral(" - ") + E(m_opcoes.UF) + (tituloMinusculo ? QStringLiteral(",&nbsp;")
                                                                                    : QStringLiteral(", "))
           + ControlUtils::FormatarDiaMes(QStringLiteral("DAY"), data) + QStringLiteral(" de ")
           + (tituloMinusculo ? mes.toLower() : mes) + QStringLiteral(" de ") + QString::number(data.year());
}

QStringList TLayoutHistorico::LinhasSignatarios() const
{
    const TEscola& e = *m_escola;
    const bool primeiro = !e.CargoI().isEmpty();
    const bool segundo = !e.CargoII().isEmpty();
    auto celula = [](const char* classe, const QString& valor) {
        return QStringLiteral("      <td class=\"%1\">%2</td>").arg(QLatin1String(classe), E(valor));
    };
    QStringList linhas;
    if (primeiro && segundo) {
        linhas << QStringLiteral("    <tr>") << celula("CampoNomeAssinatura", e.ResponsavelII())
               << QStringLiteral("      <td class=\"CampoEspaco\" rowspan=\"3\">&nbsp;</td>")
               << celula("CampoNomeAssinatura", e.ResponsavelI()) << QStringLiteral("    </tr>");
        linhas << QStringLiteral("    <tr>") << celula("CampoCargoAssinatura", e.CargoII())
               << celula("CampoCargoAssinatura", e.CargoI()) << QStringLiteral("    </tr>");
        linhas << QStringLiteral("    <tr>") << celula("CampoAutorizacaoAssinatura", e.AutorizacaoII())
               << celula("CampoAutorizacaoAssinatura", e.AutorizacaoI()) << QStringLiteral("    </tr>");
        return linhas;
    }
    if (!primeiro && !segundo)
        return linhas;
    const bool i = primeiro;
    for (const auto& [classe, valor] : {std::pair{"CampoNomeAssinatura", i ? e.ResponsavelI() : e.ResponsavelII()},
                                        std::pair{"CampoCargoAssinatura", i ? e.CargoI() : e.CargoII()},
                                        std::pair{"CampoAutorizacaoAssinatura", i ? e.AutorizacaoI() : e.AutorizacaoII()}})
        linhas << QStringLiteral("    <tr>") << celula(classe, valor) << QStringLiteral("    </tr>");
    return linhas;
}

QString TLayoutHistorico::DataTransferencia(const QString& vazio) const
{
    return Data(m_transferencia->DataTransferencia(), vazio);
}

QString TLayoutHistorico::NomePeriodo(int indice) const
{
    if (m_periodosTransferencia)
        return indice < m_periodosTransferencia->size() ? E(m_periodosTransferencia->at(indice)) : QString();
    return indice < m_configuracao.NomesPeriodosPadrao.size() ? m_configuracao.NomesPeriodosPadrao.at(indice)
                                                              : QString();
}

TDisciplinaHistorico* TLayoutHistorico::DisciplinaPeriodo(const QString& nome, int ordemPeriodo) const
{
    return m_serieTransferencia ? m_serieTransferencia->ListaDisciplinasHistorico()->PorNomeEOrdem(nome, ordemPeriodo)
                                : nullptr;
}

std::unique_ptr<TListaAreasConhecHistorico> TLayoutHistorico::AreasImpressao() const
{
    std::unique_ptr<TListaAreasConhecHistorico> areas =
        m_seriesImpressao ? m_historico->AreasConhecimento(m_seriesImpressao.get()) : nullptr;
    if (!areas && ImpressaoTransferencia())
        areas = m_transferencia->AreasConhecimento(m_transferencia->ListaSeriesHistorico());
    return areas;
}

// ----- cells and grids -----

QString TLayoutHistorico::Td(const QString& conteudo, const QString& classe, int colspan, int rowspan)
{
    QString abertura = QStringLiteral("<td");
    if (!classe.isEmpty())
        abertura += QStringLiteral(" class=\"%1\"").arg(classe);
    if (colspan > 0)
        abertura += QStringLiteral(" colspan=\"%1\"").arg(colspan);
    if (rowspan > 0)
        abertura += QStringLiteral(" rowspan=\"%1\"").arg(rowspan);
    return abertura + QLatin1Char('>') + conteudo + QStringLiteral("</td>");
}

QString TLayoutHistorico::Tr(const QStringList& celulas, const QString& classe)
{
    return (classe.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"%1\">").arg(classe))
           + celulas.join(QString()) + QStringLiteral("</tr>");
}

QStringList TLayoutHistorico::Vazias(int n, const QString& classe)
{
    QStringList celulas;
    for (int i = 0; i < n; ++i)
        celulas << Td(QStringLiteral("&nbsp;"), classe);
    return celulas;
}

TLayoutHistorico::TGeometria TLayoutHistorico::Geometria() const
{
    TGeometria g;
    const int quantidade = m_historico->QuantidadeSeries();
    const bool ordemZero = m_historico->ListaSeriesHistorico()->PossuiSerieOrdemZero();
    const bool exibirPrimeira = m_historico->ExibirPrimeiraSerie();
    g.Linhas = quantidade;
    if (ordemZero) {
        g.PrimeiraOrdem = 0;
        ++g.Linhas;
    }
    if (!exibirPrimeira && quantidade > 1)
        --g.Linhas;
    g.OrdemDetalhe = (g.Linhas == 8 ? 4 : 5) - (ordemZero ? 1 : 0) + (exibirPrimeira ? 0 : 1);
    g.Deslocamento = exibirPrimeira ? 0 : 1;
    return g;
}

QStringList TLayoutHistorico::CelulasDisciplinas(const TSerieHistorico* serie, const QStringList& nomes, int colunas,
                                                 EnValorDisciplina valor, const QString& semDisciplina,
                                                 const QString& semValor, const TBuscaDisciplina& busca) const
{
    if (!serie || nomes.isEmpty())
        return Vazias(colunas);
    // A series covered by a legal provision shows it across the grades.
    if (valor == EnValorDisciplina::Nota && serie->SerieAmparada())
        return {Td(E(serie->AmparoLegal()), QString(), colunas)};
    const bool visivel = NotasVisiveis(serie);
    QStringList celulas;
    for (int i = 0; i < colunas; ++i) {
        if (i >= nomes.size()) {
            celulas << Td(QStringLiteral("&nbsp;"));
            continue;
        }
        const TDisciplinaHistorico* disciplina =
            busca ? busca(*serie, i) : serie->ListaDisciplinasHistorico()->PorNome(nomes.at(i));
        if (!disciplina)
            celulas << Td(semDisciplina);
        else if (!visivel)
            celulas << Td(QStringLiteral("-"));
        else if (valor == EnValorDisciplina::Nota)
            celulas << CelulaNota(*serie, disciplina, semValor);
        else
            celulas << Td(Ou(valor == EnValorDisciplina::CargaHoraria ? disciplina->CargaHoraria() : disciplina->Falta(),
                             semValor));
    }
    return celulas;
}

// ----- blocks of the second page -----

QStringList TLayoutHistorico::SeparacaoCabecalho()
{
    return {QStringLiteral("<div class=\"SeparacaoCabecalho\">"), QStringLiteral("  <td>&nbsp;</td>"),
            QStringLiteral("</div>"), QStringLiteral("<br>")};
}

QStringList TLayoutHistorico::CabecasGuia(const QString& cabeca, const QString& classeCabeca,
                                          const QString& classePeriodo, const QStringList& rotulos) const
{
    QStringList linha1{Td(cabeca, classeCabeca, 0, 2)};
    QStringList linha2;
    for (int p = 0; p < m_quantidadePeriodos; ++p) {
        linha1 << Td(NomePeriodo(p), classePeriodo, int(rotulos.size()));
        for (const QString& rotulo : rotulos)
            linha2 << Td(rotulo, QStringLiteral("LabelNota"));
    }
    return {Tr(linha1), Tr(linha2)};
}

QStringList TLayoutHistorico::LinhasGuia(int linhas, const std::function<QString(int)>& linhaSemNome) const
{
    const QString espaco = QStringLiteral("&nbsp;");
    const QStringList& nomes = m_disciplinasTransferencia;
    const bool comNomes = m_serieTransferencia && !nomes.isEmpty();
    QStringList resultado;
    for (int i = 0; i < linhas; ++i) {
        if (comNomes && i < nomes.size()) {
            QStringList celulas{Td(E(nomes.at(i)), QStringLiteral("NomeDisciplinas"))};
            for (int p = 1; p <= m_quantidadePeriodos; ++p) {
                const TDisciplinaHistorico* d = DisciplinaPeriodo(nomes.at(i), p);
                if (d)
                    celulas << CelulaNotaPeriodo(d, espaco) << Td(Ou(d->CargaHoraria(), espaco)) << Td(Ou(d->Falta(), espaco));
                else
                    celulas << Vazias(3);
            }
            resultado << Tr(celulas);
            continue;
        }
        const QString propria = linhaSemNome ? linhaSemNome(i) : QString();
        resultado << (propria.isEmpty() ? Tr(QStringList{Td(espaco, QStringLiteral("NomeDisciplinas"))}
                                             + Vazias(3 * m_quantidadePeriodos))
                                        : propria);
    }
    return resultado;
}

QStringList TLayoutHistorico::TabelaCriteriosObservacoes() const
{
    auto tabela = [](const char* classe, const char* titulo, const char* classeCampo, const QString& texto) {
        return QStringLiteral("<table class=\"%1\">").arg(QLatin1String(classe))
               + Tr({Td(QString::fromUtf8(titulo), QStringLiteral("Titulo"))})
               + Tr({Td(texto, QLatin1String(classeCampo))}) + QStringLiteral("</table>");
    };
    return {QStringLiteral("<table class=\"TabelaCriteriosObservacoes\">"),
            Tr({Td(tabela("TabelaCriterios", "Critérios de Avaliação", "CampoCriteriosAvaliacao", TextoCriterios()),
                   QStringLiteral("tdCriterios")),
                Td(QStringLiteral("&nbsp;")),
                Td(tabela("TabelaObservacoes", "Observações", "CampoObservacoes", TextoObservacoes()),
                   QStringLiteral("tdObservacoes"))}),
            QStringLiteral("</table>")};
}

QStringList TLayoutHistorico::TabelaAssinaturasEscola() const
{
    return QStringList{QStringLiteral("<table class=\"TabelaAssinaturas\">"),
                       Tr({Td(LocalData(), QStringLiteral("CampoLocalData"), 3)}),
                       Tr({Td(QStringLiteral("&nbsp;"), QStringLiteral("LinhaEspacoAssinatura"), 3)})}
           + LinhasSignatarios() + QStringList{QStringLiteral("</table>")};
}
