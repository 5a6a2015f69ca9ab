// TLGAlunos: what the student query window asks of the logic: the quick and
// school filters it hands the filter manager, the grouped counts, the
// students of the shown rows and the documents printed from them.
#include "UntLGAlunos.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "ClsTexto.h"
#include "NxqCondicao.h"
#include "NxqGerenciadorFiltros.h"
#include "UntAgrupamentoAlunos.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGModelosDocumentos.h"
#include "UntLGNotasAlunos.h"


namespace {

const QString kMatriculado = QStringLiteral("Matriculado em turma regular");
const QString kEscola = QStringLiteral("Escola");
const QString kResultado = QStringLiteral("Resultado final");
const QString kRecebido = QStringLiteral("Recebido (Matrícula por transferência)");
const QString kCensoInicial = QStringLiteral("Enviado ao censo inicial");
const QString kCensoFinal = QStringLiteral("Enviado ao censo final");
const QString kAniversario = QStringLiteral("Mês de aniversário");
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");

// The legend's filters: one replaces the others.
const QString* const kLegendas[] = {&kMatriculado, &kResultado, &kRecebido, &kCensoInicial, &kCensoFinal};

// The school column of each view: field and grid title.
const std::pair<const char*, const char*> kEscolasVisoes[] = {
    {"ESCOLA", "Escola"},
    {"ESCOLA", "Escola"},
    {"ESCOLA", "Escola"},
    {"ESCOLAPREMATRICULA", "Escola da pré-matrícula/rematrícula"},
    {"ESCOLACENSOINICIAL", "Escola de envio ao censo inicial"},
    {"ESCOLACENSOFINAL", "Escola de envio ao censo final"},
};

void Adicionar(TGerenciadorFiltros& filtros, const QString& titulo, const QString& campo, const QString& valor)
{
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetFixo(false);
    filtro->SetNomeColuna(titulo);
    filtro->SetCampoBD(campo);
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(valor);
    filtro->SetOperadorLogico(Filtros::E);
    filtros.AdicionaFiltro(std::move(filtro));
}

void Excluir(TGerenciadorFiltros& filtros, const QString& titulo)
{
    if (filtros.ExisteFiltroColuna(titulo))
        filtros.ExcluiFiltrosColuna(titulo);
}

bool EscolaEscolhida(const QString& escola)
{
    const QString texto = escola.trimmed();
    return !texto.isEmpty() && texto != QStringLiteral("TODAS");
}

int VisaoValida(int visao)
{
    return visao >= 0 && visao < int(std::size(kEscolasVisoes)) ? visao : 0;
}

// Walks the rows from the first, with the grid's repainting held, and goes
// back to the row that was current, whatever happens.
void PercorrerLinhas(TConjuntoDados& dados, const std::function<void(int)>& linha)
{
    struct TRetorno {
        TConjuntoDados& d;
        int atual;
        explicit TRetorno(TConjuntoDados& dd) : d(dd), atual(dd.RegistroAtual()) { d.DesabilitarControles(); }
        ~TRetorno()
        {
            d.HabilitarControles();
            if (atual >= 0 && atual < d.rowCount())
                d.SetRegistroAtual(atual);
        }
    } retorno(dados);
    dados.BuscarTodos();
    for (int i = 0; i < dados.rowCount(); ++i)
        linha(i);
}

}  // namespace

const QString TLGAlunos::kOrigemConsulta = QStringLiteral("ALUNOS");

// ----- filters -----

QString TLGAlunos::CampoEscolaVisao(int visao)
{
    return QLatin1String(kEscolasVisoes[VisaoValida(visao)].first);
}

QString TLGAlunos::TituloEscolaVisao(int visao)
{
    return QString::fromUtf8(kEscolasVisoes[VisaoValida(visao)].second);
}

QStringList TLGAlunos::CamposFiltroRapido()
{
    return {QStringLiteral("RESULTADOFINAL")};
}

void TLGAlunos::AplicarFiltroRapido(TGerenciadorFiltros& filtros, const QString& tipo, const QString& opcao,
                                    const QString& escola)
{
    if (tipo == QStringLiteral("aniversario")) {
        Excluir(filtros, kAniversario);
        if (!opcao.trimmed().isEmpty())
            Adicionar(filtros, kAniversario, QStringLiteral("MESANIVERSARIO"), opcao.trimmed());
        return;
    }
    for (const QString* legenda : kLegendas)
        Excluir(filtros, *legenda);
    if (tipo == QStringLiteral("matricula")) {
        if (opcao == QStringLiteral("nao matriculado"))
            Adicionar(filtros, kMatriculado, QStringLiteral("MATRICULADO"), kNao);
        else if (opcao == QStringLiteral("matriculado") && EscolaEscolhida(escola))
            FiltrarEscola(filtros, escola, 0, true);
        else if (opcao == QStringLiteral("matriculado"))
            Adicionar(filtros, kMatriculado, QStringLiteral("MATRICULADO"), kSim);
    } else if (tipo == QStringLiteral("censo inicial") || tipo == QStringLiteral("censo final")) {
        const bool inicial = tipo == QStringLiteral("censo inicial");
        const QString titulo = inicial ? kCensoInicial : kCensoFinal;
        const QString campo = inicial ? QStringLiteral("ENVIADOCENSOINICIAL") : QStringLiteral("ENVIADOCENSOFINAL");
        if (opcao == QStringLiteral("enviado"))
            Adicionar(filtros, titulo, campo, kSim);
        else if (opcao == QStringLiteral("nao enviado"))
            Adicionar(filtros, titulo, campo, kNao);
    } else if (tipo == QStringLiteral("recebido")) {
        Adicionar(filtros, kRecebido, QStringLiteral("RECEBIDOTRANSFERENCIA"), kSim);
    } else if (tipo == QStringLiteral("resultado") && !opcao.trimmed().isEmpty()) {
        Adicionar(filtros, kResultado, QStringLiteral("RESULTADOFINAL"), opcao.trimmed());
    }
}

std::optional<TSinalMudancas> TLGAlunos::SinalMudancasGrade(const QString& consulta, const TCondicao& condicao)
{
    // The marks name students as the default view shows them (its school
    // is the student's own NOMEESCOLA), not the other views' rows.
    if (consulta.trimmed().compare(QLatin1String("SELECT * FROM VISALUNOS"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The whole grid.
    if (condicao.Vazia())
        return SinalMarcasAlunos();
    // Every row shown must be of one school: the filter manager's condition
    // says so when only AND joins its tests and one makes ESCOLA a text
    // (an OR, or a condition written as text, says nothing).
    const std::optional<QVariant> escola = Condicao::ValorFixo(condicao, QStringLiteral("ESCOLA"));
    if (!escola || escola->typeId() != QMetaType::QString)
        return std::nullopt;
    return SinalMarcasAlunos(escola->toString());
}

TSinalMudancas TLGAlunos::SinalMarcasAlunos(const std::optional<QString>& escola)
{
    // One probe of the positions' index from the last one dealt with; the
    // sequence's own position tells the reader which positions are still
    // to come. Whether a student named is shown, or now passes the grid's
    // condition and sorts among its rows, the data source asks itself; a
    // student who ended the commit in another school cannot pass a grid of
    // this one (the filter's own comparison, made here), so that question
    // is left out for the marks of the other schools.
    const QString marcas = QStringLiteral(
        "FROM (SELECT GEN_ID(GENALUNOSMARCAS, 0) AS ATUAL FROM RDB$DATABASE) G "
        "LEFT JOIN TABALUNOSMARCAS M ON M.POSICAO > COALESCE(CAST(:MARCA AS BIGINT), G.ATUAL - 64)");
    if (!escola)
        return TSinalMudancas{QStringLiteral("SELECT G.ATUAL, M.POSICAO, M.CODIGOALUNO ") + marcas, {},
                              QStringLiteral("CODIGOALUNO")};
    return TSinalMudancas{
        QStringLiteral("SELECT G.ATUAL, M.POSICAO, M.CODIGOALUNO, "
                       "IIF(M.NOMEESCOLA = CAST(:VKESCOLA AS VARCHAR(2001)), 0, 1) AS FORA ") + marcas,
        {{QStringLiteral("VKESCOLA"), *escola}},
        QStringLiteral("CODIGOALUNO")};
}

void TLGAlunos::FiltrarEscola(TGerenciadorFiltros& filtros, const QString& escola, int visao, bool forcar)
{
    const QString titulo = TituloEscolaVisao(visao);
    if (!forcar && filtros.ExisteFiltroColuna(titulo))
        return;
    Excluir(filtros, titulo);
    if (EscolaEscolhida(escola))
        Adicionar(filtros, titulo, CampoEscolaVisao(visao), escola.trimmed());
}

void TLGAlunos::RemoverFiltroMatriculado(TGerenciadorFiltros& filtros)
{
    Excluir(filtros, kMatriculado);
}

// ----- grouping -----

TConjuntoDados* TLGAlunos::AgruparConsulta(const TConsultaAgrupada& consulta)
{
    TOrigemDados* origem = m_dados->OrigemDados(0);
    if (!origem)
        return nullptr;
    if (!m_agrupamento)
        m_agrupamento = std::make_unique<TAgrupamentoAlunos>(kOrigemConsulta);
    m_agrupamento->Abrir(consulta, origem->Condicao());
    return m_agrupamento->Dados();
}

void TLGAlunos::DesagruparConsulta()
{
    m_agrupamento.reset();
}

// ----- the students of the rows -----

std::unique_ptr<TListaAlunos> TLGAlunos::ListarAlunosResultado(TConjuntoDados& dados, const QString& resultado)
{
    auto lista = std::make_unique<TListaAlunos>();
    if (dados.Vazio())
        return lista;
    const auto texto = [&dados](int linha, const char* campo) {
        return dados.Valor(linha, QLatin1String(campo)).toString().trimmed();
    };
    PercorrerLinhas(dados, [&](int linha) {
        if (texto(linha, "RESULTADOFINAL") != resultado || texto(linha, "MATRICULADO") != kSim)
            return;
        auto aluno = std::make_unique<TAluno>();
        aluno->SetCodigoAluno(dados.Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong());
        aluno->SetNome(texto(linha, "NOME"));
        aluno->SetNomeAfetivo(texto(linha, "NOMEAFETIVO"));
        aluno->SetDataNascimento(TData::DeQDate(dados.Valor(linha, QStringLiteral("DATANASCIMENTO")).toDate()));
        TAlunoTurma* vinculo = aluno->AlunoTurma();
        vinculo->SetNomeEscola(texto(linha, "ESCOLA"));
        vinculo->SetNomeCurso(texto(linha, "CURSO"));
        vinculo->SetNomeSerie(texto(linha, "SERIE"));
        vinculo->SetNomeTurma(texto(linha, "TURMA"));
        lista->Adiciona(std::move(aluno));
    });
    return lista;
}

QList<qint64> TLGAlunos::CodigosAlunos(TConjuntoDados& dados, bool somenteComTurma)
{
    QList<qint64> codigos;
    if (dados.Vazio())
        return codigos;
    PercorrerLinhas(dados, [&](int linha) {
        if (somenteComTurma && dados.Valor(linha, QStringLiteral("TURMA")).toString().trimmed().isEmpty())
            return;
        codigos.append(dados.Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong());
    });
    return codigos;
}

std::unique_ptr<TListaModelosDocumentos> TLGAlunos::ModelosDocumentos()
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    std::unique_ptr<TListaModelosDocumentos> todos =
        configuracoes ? configuracoes->ListarModelosDocumentos() : TLGModelosDocumentos().Listar();
    const QString modulo = Texto::MaiusculaAZ(EnModulos::ToStr(EnModulos::ModuloAlunos));
    auto proprios = std::make_unique<TListaModelosDocumentos>();
    if (!todos)
        return proprios;
    while (todos->Quantidade() > 0) {
        std::unique_ptr<TModeloDocumento> modelo = todos->Extrair(0);
        if (modelo->Modulo() == modulo)
            proprios->Adiciona(std::move(modelo));
    }
    return proprios;
}

QString TLGAlunos::DicaLegenda(const QString& resultado)
{
    if (resultado.isEmpty())
        return {};
    return ControlUtils::CapitalizarTitulo(TLGNotasAlunos().DescricoesResultado(resultado));
}

// ----- the documents -----

namespace {

// Until the reports module installs its printers.
class TDocumentosIndisponiveis : public IDocumentosAlunos {
public:
    void ImprimirBoletins(const QList<qint64>&) override { Indisponivel(QStringLiteral("boletins")); }
    void ImprimirFichasMatricula(const QList<qint64>&) override
    {
        Indisponivel(QStringLiteral("fichas de matrícula"));
    }
    void ImprimirDocumento(const TModeloDocumento& modelo, const QList<qint64>&) override
    {
        Indisponivel(modelo.NomeDocumento().toLower());
    }

private:
    static void Indisponivel(const QString& documento)
    {
        TMensagem::Informacao(
            QStringLiteral("A impressão de %1 dos alunos ainda não está disponível nesta versão do sistema.")
                .arg(documento));
    }
};

std::shared_ptr<IDocumentosAlunos>& DocumentosInstalados()
{
    static std::shared_ptr<IDocumentosAlunos> documentos = std::make_shared<TDocumentosIndisponiveis>();
    return documentos;
}

}  // namespace

void TLGAlunos::SetDocumentos(std::shared_ptr<IDocumentosAlunos> documentos)
{
    DocumentosInstalados() = documentos ? std::move(documentos) : std::make_shared<TDocumentosIndisponiveis>();
}

IDocumentosAlunos& TLGAlunos::Documentos()
{
    return *DocumentosInstalados();
}
