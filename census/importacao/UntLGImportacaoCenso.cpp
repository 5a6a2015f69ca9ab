#include "UntLGImportacaoCenso.h"

#include "ClsCritica.h"
#include "ClsDataSet.h"
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsMensagem.h"
#include "ClsParser.h"
#include "ClsRegistro.h"
#include "ClsTransacaoLogica.h"
#include "IntProgresso.h"
#include "UntDatabaseAccess.h"
#include "UntEstatisticasIndices.h"
#include "UntExcecoes.h"
#include "UntExcecoesCenso.h"
#include "UntExcecoesExportacao.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGEscolas.h"
#include "UntLGPersistirImportacaoCensoAluno.h"
#include "UntLGPersistirImportacaoCensoEscola.h"
#include "UntLGPersistirImportacaoCensoProfessorAluno.h"
#include "UntLGPersistirImportacaoTurmaRegular.h"
#include "UntLGRelatorioCriticasImportacaoCenso.h"
#include "UntVelkorLog.h"

#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const QString kArquivoCensoInvalido =
    QStringLiteral("O arquivo selecionado não é um arquivo do censo escolar válido. Verifique se o campo de "
                   "localização do arquivo do censo escolar foi preenchido corretamente.");

// The message and, below it, what the reader found wrong with the file
// (its first few critics, each with its line), so the user learns why.
QString ComMotivosDaLeitura(const QString& mensagem, const TListaCriticas& criticas)
{
    constexpr int kMotivos = 5;
    QStringList motivos;
    int erros = 0;
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* critica = criticas.GetItens(i);
        if (critica->Tipo() != EnTipoCritica::Erro)
            continue;
        if (++erros > kMotivos)
            continue;
        motivos << (critica->NumeroLinha().isEmpty()
                        ? critica->Descricao()
                        : QStringLiteral("Linha %1: %2").arg(critica->NumeroLinha(), critica->Descricao()));
    }
    if (erros > kMotivos)
        motivos << QStringLiteral("(e mais %1 erros)").arg(erros - kMotivos);
    return motivos.isEmpty() ? mensagem : mensagem + QStringLiteral("\n\n") + motivos.join(QLatin1Char('\n'));
}

// The file name's extension with its dot, as written: "CENSO.TXT" has
// ".TXT", which is not ".txt"; a name without a dot has none.
QString Extensao(const QString& caminho)
{
    const QString nome = QFileInfo(caminho.trimmed()).fileName();
    const int ponto = nome.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : nome.mid(ponto);
}
}  // namespace

TLGImportacaoCenso::TLGImportacaoCenso() = default;

TLGImportacaoCenso::~TLGImportacaoCenso() = default;

QString TLGImportacaoCenso::MensagemSucesso()
{
    return QStringLiteral("A importação dos dados do censo escolar foi realizada com sucesso.");
}

QString TLGImportacaoCenso::PerguntaErros(const QStringList& ressalvas)
{
    QString ditas;
    for (const QString& ressalva : ressalvas)
        ditas += ressalva + QLatin1Char('\r');
    return QStringLiteral("Ocorreram erros durante a importação dos dados. A importação dos dados foi realizada "
                          "parcialmente. \r%1Deseja visualizar agora os erros que não foram importados?")
        .arg(ditas);
}

QString TLGImportacaoCenso::PerguntaNomesTrocados(int quantidade)
{
    const QString trocados =
        quantidade == 1
            ? QStringLiteral("O nome gravado no banco de dados de uma escola ou pessoa do arquivo foi trocado pelo "
                             "nome do arquivo.")
            : QStringLiteral("Os nomes gravados no banco de dados de %1 escolas ou pessoas do arquivo foram trocados "
                             "pelos nomes do arquivo.")
                  .arg(quantidade);
    return MensagemSucesso() + QLatin1Char('\r') + trocados
           + QStringLiteral(" \rDeseja visualizar agora os nomes trocados?");
}

void TLGImportacaoCenso::ValidarArquivos(const TImportacaoCenso& importacao)
{
    const QString layout = importacao.CaminhoArquivoLayout();
    if (layout.trimmed().isEmpty())
        throw TExceptionArquivoLayout(MensagemCampoObrigatorio(QStringLiteral("Localização do arquivo de layout")));
    if (Extensao(layout) != QLatin1String(".xml"))
        throw TExceptionArquivoLayout(QStringLiteral("Arquivo de layout inválido."));
    const QString censo = importacao.CaminhoArquivoCenso();
    if (censo.trimmed().isEmpty())
        throw TExceptionArquivoCenso(
            MensagemCampoObrigatorio(QStringLiteral("Localização do arquivo do censo escolar")));
    const QString extensao = Extensao(censo);
    if (!extensao.isEmpty() && extensao != QLatin1String(".txt"))
        throw TExceptionArquivoCenso(kArquivoCensoInvalido);
}

void TLGImportacaoCenso::ValidarAnoLetivo(const Censo::TDataSet& dataSet, const QString& anoImportacao,
                                          const QString& anoLayout)
{
    if (dataSet.ContRegistros() <= 0)
        throw TExceptionArquivoCenso(kArquivoCensoInvalido);
    if (anoImportacao != anoLayout)
        throw TExceptionArquivoLayout(QStringLiteral("O ano letivo do arquivo de layout do sistema não é compatível "
                                                     "com o ano letivo do layout selecionado."));
    // The program's own export writes every later year with this same
    // layout, so a file of the layout's year or after is read with it (its
    // own exported file can be read back); an older one, or one without a
    // year, is not of this layout.
    bool numero = false;
    const int anoArquivo = dataSet.GetAnoLetivo().toInt(&numero);
    if (!numero || anoArquivo < anoImportacao.toInt())
        throw TExceptionArquivoCenso(QStringLiteral("O ano letivo do arquivo do censo escolar selecionado não é "
                                                    "compatível com o ano letivo do layout selecionado."));
}

QString TLGImportacaoCenso::AnosLetivosDasAtas(const Censo::TDataSet& dataSet)
{
    QList<int> anos;
    for (int i = 0; i < dataSet.ContRegistros(); ++i) {
        const TRegistro* registro = dataSet.GetRegistro(i);
        if (registro->GetTipo().trimmed() != QLatin1String("00"))
            continue;
        const int ano = TLGPersistirImportacaoTurmaRegular::AnoLetivoDaEscola(registro);
        if (ano > 0 && !anos.contains(ano))
            anos << ano;
    }
    std::sort(anos.begin(), anos.end());
    QStringList textos;
    for (const int ano : anos)
        textos << QString::number(ano);
    return textos.join(QStringLiteral(", "));
}

std::unique_ptr<Censo::TDataSet> TLGImportacaoCenso::LerArquivo(TImportacaoCenso& importacao)
{
    ValidarArquivos(importacao);
    TListaCriticas* criticas = importacao.Criticas();
    QString anoLayout;
    std::unique_ptr<Censo::TDataSet> dataSet;
    try {
        // Freeing the facade unloads the package; what it returned stays ours.
        TParser parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
        dataSet = parser.ParseFrom(criticas, importacao.CaminhoArquivoLayout(), importacao.CaminhoArquivoCenso(),
                                   anoLayout);
    } catch (const LayoutCensoException& erro) {
        throw TExceptionArquivoLayout(erro.Mensagem());
    }
    importacao.SetCriticasDaLeitura(criticas->GetCount());
    if (!dataSet || dataSet->ContRegistros() <= 0)
        throw TExceptionArquivoCenso(ComMotivosDaLeitura(kArquivoCensoInvalido, *criticas));
    ValidarAnoLetivo(*dataSet, importacao.AnoLetivo(), anoLayout);
    return dataSet;
}

void TLGImportacaoCenso::PersistirEscola(TImportacaoCenso& importacao, TRegistro& registro00)
{
    TLGPersistirImportacaoCensoEscola persistir(importacao, &registro00);
    persistir.Persistir();
}

void TLGImportacaoCenso::PersistirRegistros(TImportacaoCenso& importacao, TRegistro& registro00)
{
    // Lines the reader refused are already critics of this school: what was
    // read is imported, so one bad line keeps nothing else out. A school
    // line refused keeps out all of its school's lines (the school step
    // names each).
    PersistirEscola(importacao, registro00);
    if (importacao.AcaoEscola() == TImportacaoCenso::EscolaNaoSalva)
        return;
    // ----- classes, staff and students -----
    // The census code of each regular class into its final minutes (a school
    // that already existed only), then the people: staff, the manager and
    // students, the progress advancing by 1 per record "30". A stop of the
    // import (too many critics) leaves the rest unexamined.
    if (importacao.Interrompida())
        return;
    {
        TLGPersistirImportacaoTurmaRegular turmas(importacao, &registro00);
        turmas.Persistir();
    }
    if (importacao.Interrompida())
        return;
    TLGPersistirImportacaoCensoProfessorAluno pessoas(importacao, &registro00);
    pessoas.Persistir();
}

bool TLGImportacaoCenso::Importar(TImportacaoCenso& importacao, const Censo::TDataSet& dataSet)
{
    // Each school's "00" found once: every search walks the file.
    std::vector<TRegistro*> registros00;
    int total = 0;
    for (const TEscolaCenso* escola : importacao.Escolas()) {
        registros00.push_back(dataSet.GetRegistro00PorEscola(escola));
        total += Censo::TDataSet::ContRegistros30DoRegistro00(registros00.back(), escola);
    }
    // Every student's birth date is checked against the initial census's
    // reference date: without it, the import says so once as it starts,
    // before any line is imported, rather than refuse each student with a
    // sentence missing its date.
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if ((!configuracoes || !configuracoes->DataReferenciaCensoInicial().isValid()) && TemAlunos(registros00))
        throw TExceptionErroImportacao(TLGPersistirImportacaoCensoAluno::MensagemSemDataReferencia());
    importacao.Recomecar();
    // The reader stopped short: what it read is imported, and the run says
    // where the lines it never read begin.
    importacao.AdicionarRessalva(TImportacaoCenso::RessalvaLeituraInterrompida(dataSet.LinhaLeituraInterrompida()));
    // A school the reader refused is in no list the user chose from: the
    // run names it, and its reading critics go into the report.
    const TEscolasRecusadas recusadas =
        EscolasRecusadasNaLeitura(dataSet, *importacao.Criticas(), importacao.CriticasDaLeitura());
    for (const QString& ressalva : recusadas.Ressalvas)
        importacao.AdicionarRessalva(ressalva);
    std::vector<std::unique_ptr<TEscolaCenso>> escolasRecusadas;
    QList<TEscolaCenso*> escolasDoRelatorio = importacao.Escolas();
    const auto comCodigo = [&](qint32 codigo) {
        // A code already there lists its critics once.
        for (const TEscolaCenso* escola : std::as_const(escolasDoRelatorio))
            if (escola && escola->CodigoInep() == codigo)
                return;
        escolasRecusadas.push_back(std::make_unique<TEscolaCenso>());
        escolasRecusadas.back()->SetCodigoInep(codigo);
        escolasDoRelatorio << escolasRecusadas.back().get();
    };
    for (const qint32 codigo : recusadas.Codigos)
        comCodigo(codigo);
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirImportacao"));
        // One school logic for the whole run, not one per school: making it
        // makes its neighbours and reads their settings.
        TUsoLogica<TLGEscolas> escolas;
        {
            IProgresso& progresso = Progresso::Atual();
            Progresso::TFinalizador finalizador(progresso);
            if (total > 0)
                progresso.Iniciar(total, QStringLiteral("Importação dos dados do censo escolar"),
                                  QStringLiteral("Importando os dados..."));
            for (TRegistro* registro00 : registros00) {
                if (importacao.Interrompida())
                    break;
                importacao.SetAcaoEscola(TImportacaoCenso::EscolaNaoSalva);
                importacao.SetCodigoEscola(0);
                if (registro00)
                    PersistirRegistros(importacao, *registro00);
            }
            if (total > 0)
                progresso.Incrementar(total);
        }
        VelkorLog::Registra(QStringLiteral("IMPORTAÇÃO DOS DADOS DO CENSO ESCOLAR ") + importacao.AnoLetivo());
        transacao.Confirmar();
    } catch (const TExceptionArquivoCenso&) {
        throw;
    } catch (const TExceptionArquivoLayout&) {
        throw;
    } catch (const std::exception& erro) {
        if (Progresso::Cancelado(erro))
            return false;
        throw TExceptionErroImportacao(QStringLiteral("Erro desconhecido na importação dos dados do censo escolar. "
                                                      "Verifique se o layout e o arquivo do censo escolar estão "
                                                      "corretos."));
    }
    // An import may bring most of a database's rows at once: the plans of
    // every grid are chosen by these statistics.
    EstatisticasIndices::RecalcularSemFalha(*TDatabaseAccess::Instancia()->Database());
    // Only the critics of the chosen schools reach the user; the lists share
    // their critics with the import's. A school read without its census
    // code (the reader refused it) is found by the code its critics carry,
    // or, when they carry none, by theirs carrying none.
    bool semCodigo = false;
    for (const TRegistro* registro00 : registros00) {
        if (!registro00 || registro00->InteiroCenso(QStringLiteral("CODIGO ESCOLA INEP")) > 0)
            continue;
        bool numero = false;
        const qint32 codigo = importacao.CodigoEscolaDasCriticas(registro00).toInt(&numero);
        if (numero && codigo > 0)
            comCodigo(codigo);
        else
            semCodigo = true;
    }
    const auto erros = importacao.Criticas()->GetItensPorTipoeEscola(EnTipoCritica::Erro, escolasDoRelatorio);
    for (int i = 0; semCodigo && i < importacao.Criticas()->GetCount(); ++i) {
        TCritica* critica = importacao.Criticas()->GetItens(i);
        if (critica->Tipo() == EnTipoCritica::Erro && critica->CodigoEscolaInep().trimmed().isEmpty())
            erros->Adicionar(critica);
    }
    // The import's alerts are the stored names it replaced: said, and no
    // error.
    const auto nomesTrocados =
        importacao.Criticas()->GetItensPorTipoeEscola(EnTipoCritica::Alerta, escolasDoRelatorio);
    const QList<const TRegistro*> lidos(registros00.begin(), registros00.end());
    const auto relatorio = [&] {
        for (int i = 0; i < nomesTrocados->GetCount(); ++i)
            erros->Adicionar(nomesTrocados->GetItens(i));
        const TImportacaoCenso::TContagemLinhas contagem = importacao.ContarLinhas(lidos);
        ExibirRelatorioCriticas(*erros, &contagem, importacao.Ressalvas());
    };
    // A run stopped short is never a success, whatever its critics.
    if (erros->GetCount() > 0 || !importacao.Ressalvas().isEmpty()) {
        if (TMensagem::Confirmacao(PerguntaErros(importacao.Ressalvas())))
            relatorio();
    } else if (nomesTrocados->GetCount() > 0) {
        if (TMensagem::Confirmacao(PerguntaNomesTrocados(nomesTrocados->GetCount())))
            relatorio();
    } else {
        TMensagem::Informacao(MensagemSucesso());
    }
    return true;
}

TLGImportacaoCenso::TEscolasRecusadas TLGImportacaoCenso::EscolasRecusadasNaLeitura(const Censo::TDataSet& dataSet,
                                                                                   const TListaCriticas& criticas,
                                                                                   int criticasDaLeitura)
{
    // The schools read, by their line and census code: a reading critic of a
    // record "00" on another line is the refusal of a school line.
    QSet<QString> linhasLidas;
    QSet<qint32> codigosLidos;
    for (int i = 0; i < dataSet.ContRegistros(); ++i) {
        const TRegistro* registro = dataSet.GetRegistro(i);
        if (registro->GetTipo().trimmed() != QLatin1String("00"))
            continue;
        linhasLidas << registro->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
        codigosLidos << qint32(registro->InteiroCenso(QStringLiteral("CODIGO ESCOLA INEP")));
    }
    TEscolasRecusadas recusadas;
    QSet<QString> linhasDitas;
    for (int i = 0; i < criticasDaLeitura && i < criticas.GetCount(); ++i) {
        const TCritica* critica = criticas.GetItens(i);
        if (critica->Tipo() != EnTipoCritica::Erro || critica->Registro().trimmed() != QLatin1String("00")
            || critica->NumeroLinha().isEmpty() || linhasLidas.contains(critica->NumeroLinha())
            || linhasDitas.contains(critica->NumeroLinha()))
            continue;
        linhasDitas << critica->NumeroLinha();
        const QString codigo = critica->CodigoEscolaInep().trimmed();
        const QString escola = codigo.isEmpty() ? QStringLiteral("de uma escola sem código INEP")
                                                : QStringLiteral("da escola de código INEP %1").arg(codigo);
        recusadas.Ressalvas << QStringLiteral("A linha %1 do arquivo, do registro 00 %2, foi recusada na leitura do "
                                              "arquivo: %3 As linhas dessa escola que a seguem não foram lidas nem "
                                              "importadas.")
                                   .arg(critica->NumeroLinha(), escola, critica->Descricao().trimmed());
        bool numero = false;
        const qint32 inep = codigo.toInt(&numero);
        if (numero && inep > 0 && !codigosLidos.contains(inep) && !recusadas.Codigos.contains(inep))
            recusadas.Codigos << inep;
    }
    return recusadas;
}

bool TLGImportacaoCenso::TemAlunos(const std::vector<TRegistro*>& registros00)
{
    // A student is a person with a record "60".
    for (const TRegistro* registro00 : registros00)
        for (int i = 0; registro00 && i < registro00->ContRegistros(); ++i)
            if (EnRegistroCensoNovo::StrToRegistroCenso(registro00->GetRegistro(i)->GetTipo())
                == EnRegistroCensoNovo::Registro60)
                return true;
    return false;
}

void TLGImportacaoCenso::ExibirRelatorioCriticas(const TListaCriticas& criticas,
                                                 const TImportacaoCenso::TContagemLinhas* contagem,
                                                 const QStringList& ressalvas)
{
    TLGRelatorioCriticasImportacaoCenso relatorio(criticas, contagem, ressalvas);
    relatorio.Gerar();
}
