// TLGMovEstoque: the data of the stock control report and of the meals
// statement, and the files attached to a movement.
#include "UntLGMovEstoque.h"

#include "ClsAbrirDocumento.h"
#include "ClsCompactador.h"
#include "ClsDocumentoImpresso.h"
#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "UntDataAccess.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {
// A database null and an empty text both come back as an empty string, so callers can rely on
// isEmpty() alone.
QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}
}  // namespace

// ----- report data -----

TListaItensMovImpressao TLGMovEstoque::MovimentacaoPeriodo(int codigoEscola, const QString& grupo, TData inicio,
                                                          TData fim)
{
    // One outer query lists the products and up to four more run for each of them, so the cost
    // grows with the number of products. The outer query has no date condition: a product moved at
    // this school only outside the period still gets a line, carrying its opening balance.
    TListaItensMovImpressao linhas;
    try {
        TParametros parametros{{QStringLiteral("ESCOLA"), codigoEscola}};
        QString filtroGrupo;
        // The condition and its parameter are added together, so the bound names match the SQL
        // text. A blank group adds neither and takes in the products of all groups, which is how
        // MovimentacaoRefeicoes calls this.
        if (!grupo.trimmed().isEmpty()) {
            filtroGrupo = QStringLiteral(" AND P.GRUPO = :GRUPO");
            parametros.append({QStringLiteral("GRUPO"), grupo});
        }
        // The join gives one row per stock item; grouping by name and code brings that down to one
        // row per product, and two products sharing a name stay apart.
        for (auto produtos = Consultar(QStringLiteral("SELECT P.CODIGOPRODUTO, P.NOME AS NOMEPRODUTO "
                                                      "FROM TABITENSMOVESTOQUE I "
                                                      "JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE "
                                                      "JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = I.CODIGOPRODUTO "
                                                      "WHERE M.CODIGOESCOLA = :ESCOLA") +
                                           filtroGrupo + QStringLiteral(" GROUP BY P.NOME, P.CODIGOPRODUTO"),
                                       parametros);
             !produtos->Eof(); produtos->Proximo()) {
            TItemMovImpressao linha;
            linha.CodigoProduto = produtos->Campo(QStringLiteral("CODIGOPRODUTO")).toInt();
            linha.NomeProduto = Texto(produtos->Campo(QStringLiteral("NOMEPRODUTO")));
            // The order of these entries matters: the shorter list for the opening balance is
            // built below from positions 0 to 2.
            const TParametros chave{{QStringLiteral("ESCOLA"), codigoEscola},
                                    {QStringLiteral("PRODUTO"), linha.CodigoProduto},
                                    {QStringLiteral("INICIO"), inicio.ParaQDate()},
                                    {QStringLiteral("FIM"), fim.ParaQDate()}};
            // The common middle of the queries below. It starts and ends with a space because each
            // query puts its SELECT list before it and further conditions straight after it.
            const QString movimentos = QStringLiteral(
                " FROM TABITENSMOVESTOQUE I JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE "
                "WHERE M.CODIGOESCOLA = :ESCOLA AND I.CODIGOPRODUTO = :PRODUTO ");

            // Received in the period, under the first resource group.
            const auto recebido = Consultar(QStringLiteral("SELECT M.RECURSO, SUM(I.QUANTIDADE) AS RECEBIDO") +
                                                movimentos +
                                                QStringLiteral("AND M.TIPO = 'E' AND M.DATA BETWEEN :INICIO AND :FIM "
                                                               "GROUP BY M.RECURSO ORDER BY M.RECURSO"),
                                            chave);
            // With no entry in the period there is no row at all: the resource stays empty, which
            // sends the line to the fallback further down.
            if (!recebido->Eof()) {
                linha.Recurso = Texto(recebido->Campo(QStringLiteral("RECURSO")));
                linha.Recebido = recebido->Campo(QStringLiteral("RECEBIDO")).toDouble();
            }
            // An aggregate without GROUP BY returns exactly one row, and COALESCE turns the null
            // sum of no rows into 0, so the value is read without an Eof() test.
            const auto consumo = Consultar(QStringLiteral("SELECT COALESCE(SUM(I.CONSUMO), 0)") + movimentos +
                                               QStringLiteral("AND M.TIPO = 'S' AND M.DATA BETWEEN :INICIO AND :FIM"),
                                           chave);
            linha.Consumo = consumo->Valor(0).toDouble();
            // School, product and start date only: the queries that use this list look before the
            // period and have no :FIM to bind.
            const TParametros antes{chave[0], chave[1], chave[2]};
            // Opening balance: everything received before the first day less everything consumed
            // before it. With 120 received and 45 consumed earlier it is 75. Movements dated on
            // the first day itself belong to the period, since BETWEEN includes both ends and this
            // test is strictly less than.
            const auto anterior = Consultar(
                QStringLiteral("SELECT COALESCE(SUM(CASE WHEN M.TIPO = 'E' THEN I.QUANTIDADE ELSE 0 END), 0) - "
                               "COALESCE(SUM(CASE WHEN M.TIPO = 'S' THEN I.CONSUMO ELSE 0 END), 0)") +
                    movimentos + QStringLiteral("AND M.DATA < :INICIO"),
                antes);
            linha.SaldoAnterior = Decimal::Arredondar(anterior->Valor(0).toDouble());
            // Continuing with an opening balance of 75, 30 received and 20 consumed in the period
            // give 85. The rounding matters because these are doubles, whose sums can leave a
            // residue in the last places, as 0.1 + 0.2 does.
            linha.Saldo = Decimal::Arredondar(linha.Recebido + linha.SaldoAnterior - linha.Consumo);
            // Reached when the period has no entry, or when the one read has a blank resource. The
            // earliest earlier movement that names a resource supplies it, whether entry or exit;
            // the movement code settles ties on the same date. If none does, the resource stays
            // empty.
            if (linha.Recurso.isEmpty()) {
                const auto recurso = Consultar(QStringLiteral("SELECT FIRST 1 M.RECURSO") + movimentos +
                                                   QStringLiteral("AND M.DATA < :INICIO AND M.RECURSO IS NOT NULL "
                                                                  "AND M.RECURSO <> '' ORDER BY M.DATA, "
                                                                  "M.CODIGOMOVESTOQUE"),
                                               antes);
                if (!recurso->Eof())
                    linha.Recurso = Texto(recurso->Valor(0));
            }
            linhas.push_back(linha);
        }
    } catch (const DBConnectionException&) {
        // Handlers are tried in order, so this one stands before the general one: a connection
        // failure reaches the caller instead of turning into an empty report.
        throw;
    } catch (const std::exception& e) {
        qWarning("Movimentação do período não lida: %s", e.what());
        // Lines already built are dropped, so a report is never returned half filled. The caller
        // gets the same empty list as for a school without movements; only the log tells them
        // apart.
        linhas.clear();
    }
    return linhas;
}

// Takes the resource of the earliest entry within the period, the movement code settling ties. The
// result is empty when there is no entry and also when that entry has no resource: unlike the
// fallback in MovimentacaoPeriodo, blank ones are not passed over.
QString TLGMovEstoque::RecursoEntradas(int codigoEscola, int codigoProduto, TData inicio, TData fim)
{
    const auto comando = Consultar(QStringLiteral("SELECT FIRST 1 M.RECURSO FROM TABITENSMOVESTOQUE I "
                                                  "JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE "
                                                  "WHERE M.CODIGOESCOLA = :ESCOLA AND I.CODIGOPRODUTO = :PRODUTO "
                                                  "AND M.TIPO = 'E' AND M.DATA BETWEEN :INICIO AND :FIM "
                                                  "ORDER BY M.DATA, M.CODIGOMOVESTOQUE"),
                                   {{QStringLiteral("ESCOLA"), codigoEscola},
                                    {QStringLiteral("PRODUTO"), codigoProduto},
                                    {QStringLiteral("INICIO"), inicio.ParaQDate()},
                                    {QStringLiteral("FIM"), fim.ParaQDate()}});
    return comando->Eof() ? QString() : Texto(comando->Valor(0));
}

// Sums the consumption of exits per product and resource, so a product drawn from two resources
// yields two lines with the same product code. Products without exits in the period are absent.
// Errors are not caught here; MovimentacaoRefeicoes deals with them.
TListaItensMovImpressao TLGMovEstoque::ConsumoPorRecurso(int codigoEscola, TData inicio, TData fim)
{
    TListaItensMovImpressao grupos;
    for (auto comando = Consultar(QStringLiteral("SELECT I.CODIGOPRODUTO, P.NOME, M.RECURSO, SUM(I.CONSUMO) AS CONSUMO "
                                                 "FROM TABITENSMOVESTOQUE I "
                                                 "JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE "
                                                 "JOIN TABPRODUTOS P ON P.CODIGOPRODUTO = I.CODIGOPRODUTO "
                                                 "WHERE M.CODIGOESCOLA = :ESCOLA AND M.TIPO = 'S' "
                                                 "AND M.DATA BETWEEN :INICIO AND :FIM "
                                                 "GROUP BY I.CODIGOPRODUTO, P.NOME, M.RECURSO"),
                                  {{QStringLiteral("ESCOLA"), codigoEscola},
                                   {QStringLiteral("INICIO"), inicio.ParaQDate()},
                                   {QStringLiteral("FIM"), fim.ParaQDate()}});
         !comando->Eof(); comando->Proximo()) {
        TItemMovImpressao grupo;
        grupo.CodigoProduto = comando->Campo(QStringLiteral("CODIGOPRODUTO")).toInt();
        grupo.NomeProduto = Texto(comando->Campo(QStringLiteral("NOME")));
        grupo.Recurso = Texto(comando->Campo(QStringLiteral("RECURSO")));
        grupo.Consumo = comando->Campo(QStringLiteral("CONSUMO")).toDouble();
        grupos.push_back(grupo);
    }
    return grupos;
}

TListaItensMovImpressao TLGMovEstoque::MovimentacaoRefeicoes(int codigoEscola, TData inicio, TData fim)
{
    TListaItensMovImpressao linhas;
    try {
        // MovimentacaoPeriodo handles its own query errors by returning an empty list, so a
        // failure there makes this statement empty too, without reaching the handler below.
        const TListaItensMovImpressao periodo = MovimentacaoPeriodo(codigoEscola, QString(), inicio, fim);
        const TListaItensMovImpressao consumos = ConsumoPorRecurso(codigoEscola, inicio, fim);
        for (const TItemMovImpressao& origem : periodo) {
            TItemMovImpressao linha;
            linha.NomeProduto = origem.NomeProduto;
            // Asked for again rather than copied from the period line, whose resource may come
            // from a movement before the period.
            linha.Recurso = RecursoEntradas(codigoEscola, origem.CodigoProduto, inicio, fim);
            linha.Recebido = origem.Recebido;
            // The balance here covers the period alone, leaving the opening balance out. It stays
            // equal to the amount received when no consumption is found; with 30 received and 12
            // consumed it becomes 18.
            linha.Saldo = origem.Recebido;
            const auto consumo = std::find_if(consumos.begin(), consumos.end(), [&](const TItemMovImpressao& c) {
                return c.CodigoProduto == origem.CodigoProduto;
            });
            if (consumo != consumos.end()) {
                linha.Consumo = consumo->Consumo;
                linha.Saldo = Decimal::Arredondar(origem.Recebido - consumo->Consumo);
            }
            linhas.push_back(linha);
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Movimentação das refeições não lida: %s", e.what());
        linhas.clear();
    }
    return linhas;
}

// Gives day and month without a year: quarter 2 yields 01/04. A number outside 1 to 4 leaves the
// caller's text as it was, so the caller must not take it for a result.
void TLGMovEstoque::InicioTrimestre(int trimestre, QString& texto)
{
    static const char* inicios[] = {"01/01", "01/04", "01/07", "01/10"};
    if (trimestre >= 1 && trimestre <= 4)
        texto = QString::fromLatin1(inicios[trimestre - 1]);
}

// The counterpart of InicioTrimestre, with the same handling of numbers out of range: quarter 3
// yields 30/09. No quarter ends in February, so the fixed days hold in leap years too.
void TLGMovEstoque::FimTrimestre(int trimestre, QString& texto)
{
    static const char* fins[] = {"31/03", "30/06", "30/09", "31/12"};
    if (trimestre >= 1 && trimestre <= 4)
        texto = QString::fromLatin1(fins[trimestre - 1]);
}

// ----- attachments -----

void TLGMovEstoque::AdicionarAnexo(TMovEstoque& movimentacao, const QString& caminho)
{
    // Attaching the same path twice is silently ignored.
    if (movimentacao.Anexos()->PorCaminho(caminho))
        return;
    // Only the path is recorded now. The file is read later by PrepararAnexos, so it must still be
    // there at that point.
    auto anexo = std::make_shared<TAnexoMovEstoque>();
    anexo->SetCaminhoArquivo(caminho);
    anexo->SetCodigoMovEstoque(movimentacao.Codigo());
    movimentacao.Anexos()->Adicionar(std::move(anexo));
}

// Loads the content that PersistirAnexos will send, and so has to run before it: PersistirAnexos
// stores Arquivo() as it finds it and does not read files.
void TLGMovEstoque::PrepararAnexos(TMovEstoque& movimentacao)
{
    TListaAnexosMovEstoque* anexos = movimentacao.Anexos();
    for (int i = 0; i < anexos->Count(); ++i) {
        TAnexoMovEstoque* anexo = anexos->GetItem(i);
        // Passes over what is already stored, what was removed and what already has its content.
        // After a failure halfway, a second call therefore resumes with the files still unread.
        if (anexo->Codigo() > 0 || anexo->Excluido() || !anexo->Arquivo().isEmpty())
            continue;
        // Compressed in memory: nothing is written beside the user's file.
        QFile origem(anexo->CaminhoArquivo());
        if (!origem.open(QIODevice::ReadOnly))
            throw Excecao(QStringLiteral("Não foi possível abrir o arquivo '%1': %2")
                              .arg(anexo->NomeAnexo(), origem.errorString()));
        QByteArray compactado;
        // The buffer writes straight into the byte array, which must outlive it and holds the
        // compressed bytes as soon as Compactar returns.
        QBuffer destino(&compactado);
        destino.open(QIODevice::WriteOnly);
        TCompactador::Compactar(origem, destino);
        anexo->SetArquivo(compactado);
    }
}

// Brings the table in line with the list. A code above 0 marks an attachment as stored, and both
// branches keep that mark up to date, so repeating the call neither deletes nor inserts twice. The
// movement needs its own code before this runs, as each new row refers to it.
void TLGMovEstoque::PersistirAnexos(TMovEstoque& movimentacao)
{
    TListaAnexosMovEstoque* anexos = movimentacao.Anexos();
    for (int i = 0; i < anexos->Count(); ++i) {
        TAnexoMovEstoque* anexo = anexos->GetItem(i);
        if (anexo->Excluido()) {
            // A removed attachment that was stored is deleted; one never
            // stored has nothing to delete and is not stored.
            if (anexo->Codigo() > 0) {
                auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRANEXOMOVESTOQUE"));
                procedimento->SetParametro(QStringLiteral("INCODIGO"), anexo->Codigo());
                procedimento->Executar();
                // Back to 0, so that a further call does not try to delete the same row again.
                anexo->SetCodigo(0);
            }
            continue;
        }
        // Stored attachments are not written again: a change made to one in memory does not reach
        // the database through here.
        if (anexo->Codigo() > 0)
            continue;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRANEXOMOVESTOQUE"));
        // A null code goes in for a new attachment; the code it receives comes back in OUTCODIGO.
        procedimento->SetParametro(QStringLiteral("INCODIGO"), QVariant());
        procedimento->SetParametro(QStringLiteral("INCODIGOMOVESTOQUE"), movimentacao.Codigo());
        procedimento->SetParametro(QStringLiteral("INNOMEANEXO"), anexo->NomeAnexo());
        procedimento->SetParametro(QStringLiteral("INANEXO"), anexo->Arquivo());
        procedimento->Executar();
        anexo->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt());
        // Set again because the movement may have had no code yet when AdicionarAnexo copied it.
        anexo->SetCodigoMovEstoque(movimentacao.Codigo());
    }
}

// Rebuilds the list from the database, discarding what it held, including attachments not stored
// yet. The ANEXO column is left out of the query so that listing does not load every file;
// RecuperarAnexo fetches the content of one when it is needed.
void TLGMovEstoque::RecuperarAnexos(TMovEstoque& movimentacao)
{
    movimentacao.Anexos()->Limpar();
    for (auto comando = Consultar(QStringLiteral("SELECT CODIGO, CODIGOMOVESTOQUE, NOMEANEXO FROM TABANEXOSMOVESTOQUE "
                                                 "WHERE CODIGOMOVESTOQUE = :CODIGO ORDER BY CODIGO"),
                                  {{QStringLiteral("CODIGO"), movimentacao.Codigo()}});
         !comando->Eof(); comando->Proximo()) {
        auto anexo = std::make_shared<TAnexoMovEstoque>();
        anexo->SetCodigo(comando->Campo(QStringLiteral("CODIGO")).toInt());
        anexo->SetCodigoMovEstoque(comando->Campo(QStringLiteral("CODIGOMOVESTOQUE")).toInt());
        anexo->SetNomeAnexo(Texto(comando->Campo(QStringLiteral("NOMEANEXO"))));
        movimentacao.Anexos()->Adicionar(std::move(anexo));
    }
}

// Reads one attachment with its content into a separate object owned by the caller, leaving the
// one in the list without the bytes. Returns null when the row is gone.
std::unique_ptr<TAnexoMovEstoque> TLGMovEstoque::RecuperarAnexo(const TAnexoMovEstoque& anexo)
{
    const auto comando = Consultar(QStringLiteral("SELECT CODIGO, CODIGOMOVESTOQUE, NOMEANEXO, ANEXO "
                                                  "FROM TABANEXOSMOVESTOQUE WHERE CODIGO = :CODIGO"),
                                   {{QStringLiteral("CODIGO"), anexo.Codigo()}});
    if (comando->Eof())
        return nullptr;
    auto lido = std::make_unique<TAnexoMovEstoque>();
    lido->SetCodigo(comando->Campo(QStringLiteral("CODIGO")).toInt());
    lido->SetCodigoMovEstoque(comando->Campo(QStringLiteral("CODIGOMOVESTOQUE")).toInt());
    lido->SetNomeAnexo(Texto(comando->Campo(QStringLiteral("NOMEANEXO"))));
    // These are the bytes as stored, still compressed by PrepararAnexos.
    lido->SetArquivo(comando->Campo(QStringLiteral("ANEXO")).toByteArray());
    return lido;
}

void TLGMovEstoque::AbrirAnexo(const TAnexoMovEstoque& anexo)
{
    if (anexo.Codigo() <= 0) {
        // Not stored yet: the file the user chose is opened as it is.
        TDocumentoImpresso::Apresentar(anexo.CaminhoArquivo());
        return;
    }
    // The list may be older than the table: a row deleted since it was read ends in the exception
    // below.
    const auto lido = RecuperarAnexo(anexo);
    if (!lido)
        throw ArquivoNaoEncontradoException(QStringLiteral("O anexo não existe mais no banco de dados."));
    // The buffer reads through a pointer to this array, so the array is a named local declared
    // first and outlives it.
    QByteArray conteudo = lido->Arquivo();
    QBuffer fluxo(&conteudo);
    fluxo.open(QIODevice::ReadOnly);
    // What is shown is a temporary file rebuilt from the stored bytes under the attachment's name,
    // not the file the user first attached.
    TDocumentoImpresso::Apresentar(MorUtils::RestaurarArquivoTemporario(fluxo, lido->NomeAnexo()));
}
