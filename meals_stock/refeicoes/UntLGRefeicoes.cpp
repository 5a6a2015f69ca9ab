// TLGRefeicoes: the single instance, the dialog's unit of work, the records
// and their days, the statement's data and what the other modules are asked.
#include "UntLGRefeicoes.h"

#include "ClsBancoDados.h"
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntControlesMerenda.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControleAcesso.h"
#include "UntLGEscolas.h"
#include "UntLGMovEstoque.h"
#include "UntLogicasMerenda.h"
#include "UntModulosMerenda.h"
#include "UntOrigemDados.h"
#include "UntVelkorLog.h"

namespace {
QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

QVariant NuloSeZero(int valor)
{
    // In memory a code of 0 means not stored yet, or no calendar. It is sent as NULL, while 7 goes
    // as 7.
    return valor > 0 ? QVariant(valor) : QVariant();
}

// A stored leftover ("12.50", "0") as the number the procedure takes.
double Sobra(const QString& texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok ? valor : 0;
}

// The stored leftover as the item holds it: two decimals and a point.
QString SobraTexto(const QVariant& valor)
{
    // QString::number writes a point in every locale, which is what Sobra needs to read the text
    // back on a save: 12.5 becomes "12.50".
    return valor.isNull() ? QStringLiteral("0") : QString::number(valor.toDouble(), 'f', 2);
}

// The logic objects of the meals module and of the neighbours it needs,
// in the registry of logic objects.
void RegistrarNaRegistro()
{
    // The stock movement module stands for the whole set: once it is registered, the set is taken
    // as registered and later calls do nothing.
    if (!RegistroLogicas::Registrado(EnModulos::ModuloMovimentacaoEstoque))
        RegistrarLogicasMerenda();
}
}  // namespace

const QString TLGRefeicoes::kTransacao = QStringLiteral("Refeicoes");
const QString TLGRefeicoes::kOrigemConsulta = QStringLiteral("REFEICOES");

// ----- the single instance -----

TLGRefeicoes::TLGRefeicoes() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGRefeicoes::~TLGRefeicoes()
{
    // The window shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    LiberarDependencias();
}

void TLGRefeicoes::CriarDependencias()
{
    // Registration comes before creation, because the objects are asked for by module number. The
    // methods here that need the school, calendar or stock instance call this first, so it runs
    // many times and must stay harmless when repeated.
    RegistrarNaRegistro();
    LogicasMerenda::RegistrarEscolas();
    m_dependencias.Criar(EnModulos::ModuloEscolas);
    m_calendarios.Criar();
    m_dependencias.Criar(EnModulos::ModuloMovimentacaoEstoque);
}

void TLGRefeicoes::LiberarDependencias()
{
    m_dependencias.Liberar();
    m_calendarios.Liberar();
}

TOrigemDados* TLGRefeicoes::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

void TLGRefeicoes::AtualizarConsulta()
{
    LogicasMerenda::AtualizarGrade(m_dados->OrigemDados(SlotConsulta), "Grade das refeições");
}

bool TLGRefeicoes::TemPermissao(const QString& acao)
{
    return LogicasMerenda::TemPermissao(EnModulos::ModuloRefeicoes, acao);
}

// ----- the query window -----

// ----- records -----

std::unique_ptr<TRefeicao> TLGRefeicoes::RecuperarRefeicao(int codigo)
{
    // The result tells three cases apart: a blank record for a code of 0 or below or one that is
    // not found, null when the read failed, and otherwise the record with its days. Callers must
    // test for null before using it.
    auto refeicao = std::make_unique<TRefeicao>();
    if (codigo <= 0)
        return refeicao;
    try {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARREFEICAO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOREFEICAO"), codigo);
        procedimento->Executar();
        // The school's code serves as the sign that the record exists: when it comes back NULL,
        // nothing was found and a blank record is returned.
        if (procedimento->Saida(QStringLiteral("OUTCODIGOESCOLA")).isNull())
            return std::make_unique<TRefeicao>();
        refeicao->SetCodigo(codigo);
        refeicao->SetCodigoEscola(procedimento->Saida(QStringLiteral("OUTCODIGOESCOLA")).toInt());
        refeicao->SetCodigoCalendario(procedimento->Saida(QStringLiteral("OUTCODIGOCALENDARIO")).toInt());
        refeicao->SetTrimestre(procedimento->Saida(QStringLiteral("OUTTRIMESTRE")).toInt());
        refeicao->SetAno(Texto(procedimento->Saida(QStringLiteral("OUTANO"))).trimmed());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Refeição %d não lida: %s", codigo, e.what());
        return nullptr;
    }
    // This stands outside the try because RecuperarItens handles its own failures. A record that
    // is not null can therefore still lack some of its days.
    RecuperarItens(*refeicao);
    return refeicao;
}

void TLGRefeicoes::RecuperarItens(TRefeicao& refeicao)
{
    try {
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(QStringLiteral(
            "SELECT CODIGOITEMREFEICAO, CODIGOREFEICAO, DATA, REFEICAO, QUANTIDADESOLICITADA, QUANTIDADESERVIDA, "
            "SOBRALIMPA, SOBRASUJA FROM TABITENSREFEICAO WHERE CODIGOREFEICAO = :CODIGO ORDER BY DATA"));
        comando->SetParametro(QStringLiteral("CODIGO"), refeicao.Codigo());
        // The days enter the list in the order of the query, by date. They are added to what the
        // list already holds, so the record passed in should have no days yet.
        for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
            auto item = std::make_unique<TItemRefeicao>();
            item->SetCodigo(comando->Campo(QStringLiteral("CODIGOITEMREFEICAO")).toInt());
            item->SetCodigoRefeicao(comando->Campo(QStringLiteral("CODIGOREFEICAO")).toInt());
            item->SetData(TData::DeQDate(comando->Campo(QStringLiteral("DATA")).toDate()));
            item->SetRefeicao(Texto(comando->Campo(QStringLiteral("REFEICAO"))));
            item->SetQuantidadeSolicitada(comando->Campo(QStringLiteral("QUANTIDADESOLICITADA")).toInt());
            item->SetQuantidadeServida(comando->Campo(QStringLiteral("QUANTIDADESERVIDA")).toInt());
            item->SetSobraLimpa(SobraTexto(comando->Campo(QStringLiteral("SOBRALIMPA"))));
            item->SetSobraSuja(SobraTexto(comando->Campo(QStringLiteral("SOBRASUJA"))));
            refeicao.Itens()->Adicionar(std::move(item));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        // The days read so far stay; the others are simply missing.
        qWarning("Dias da refeição %d não lidos: %s", refeicao.Codigo(), e.what());
    }
}

bool TLGRefeicoes::PersistirRefeicao(EnAcao::Valores acao, TRefeicao& refeicao)
{
    // Cleared once at the start of the save; the steps below only set it, so after a failure the
    // text belongs to this call and not to an earlier one.
    m_ultimoErro.clear();
    // The codes the save hands out, to take back when it is undone.
    const int codigoAnterior = refeicao.Codigo();
    // The old codes are kept by position, so no day may be added to, removed from or moved in the
    // list while the save runs.
    QList<int> itensAnteriores;
    for (const TItemRefeicao* item : *refeicao.Itens())
        itensAnteriores.append(item->Codigo());
    // Brings the objects back in line with a database that kept nothing. If a new record received
    // 57 and its second day then failed, the record returns to 0; otherwise the next attempt would
    // send 57, a code that was never committed.
    const auto desfazer = [&] {
        refeicao.SetCodigo(codigoAnterior);
        int i = 0;
        for (TItemRefeicao* item : *refeicao.Itens()) {
            item->SetCodigo(itensAnteriores.value(i++));
            item->SetCodigoRefeicao(codigoAnterior);
        }
    };
    try {
        // One transaction covers the record, its days and the log line, so they are stored
        // together or not at all. Each return or exception before Confirmar leaves it unconfirmed.
        TTransacaoLogica transacao(QStringLiteral("PersistirRefeicao"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRREFEICAO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOREFEICAO"), NuloSeZero(refeicao.Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), refeicao.CodigoEscola());
        procedimento->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), NuloSeZero(refeicao.CodigoCalendario()));
        procedimento->SetParametro(QStringLiteral("INTRIMESTRE"), refeicao.Trimestre());
        procedimento->SetParametro(QStringLiteral("INANO"), refeicao.Ano());
        procedimento->Executar();
        // The code must be taken before the days are written, because each day refers to its
        // record by it and a new record has none until now.
        refeicao.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOREFEICAO")).toInt());
        // The reason is already in m_ultimoErro, set by the step that failed, so it is not
        // replaced here.
        if (!PersistirListaItens(refeicao)) {
            desfazer();
            return false;
        }
        // The action only chooses the kind of log line; the procedure is called in the same way
        // for both, with a NULL code for a new record. The line comes after the save because it
        // needs the final code.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloRefeicoes, refeicao.Codigo());
        else
            VelkorLog::RegistraAlteracao(EnModulos::ModuloRefeicoes, refeicao.Codigo());
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        // The codes are restored before the exception goes on, so the caller still holds a record
        // that can be saved again once the connection is back.
        desfazer();
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        desfazer();
        return false;
    }
    return true;
}

bool TLGRefeicoes::PersistirListaItens(TRefeicao& refeicao)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaItens"));
        // Days marked with Exclusao are deleted and all the others are written, changed or not.
        // The list itself is not shortened: a deleted day stays in it after the save.
        for (TItemRefeicao* item : *refeicao.Itens()) {
            // Set on every pass, since the days of a new record were made before it had a code.
            item->SetCodigoRefeicao(refeicao.Codigo());
            // A day that cannot be written fails the whole record: a save
            // that lost days is never reported as done.
            const bool gravado = item->Acoes().Contem(EnAcao::Exclusao) ? ExcluirItem(item->Codigo())
                                                                         : PersistirItem(*item);
            if (!gravado)
                return false;
        }
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool TLGRefeicoes::PersistirItem(TItemRefeicao& item)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirItemRefeicao"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRITEMREFEICAO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOITEMREFEICAO"), NuloSeZero(item.Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOREFEICAO"), item.CodigoRefeicao());
        // A day without a defined date is sent as NULL rather than as an invalid date.
        procedimento->SetParametro(QStringLiteral("INDATA"),
                                   item.Data().Definida() ? QVariant(item.Data().ParaQDate()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INREFEICAO"), item.Refeicao());
        procedimento->SetParametro(QStringLiteral("INQUANTIDADESOLICITADA"), item.QuantidadeSolicitada());
        procedimento->SetParametro(QStringLiteral("INQUANTIDADESERVIDA"), item.QuantidadeServida());
        procedimento->SetParametro(QStringLiteral("INSOBRALIMPA"), Sobra(item.SobraLimpa()));
        procedimento->SetParametro(QStringLiteral("INSOBRASUJA"), Sobra(item.SobraSuja()));
        procedimento->Executar();
        // The new code enters the object before the commit. This method does not take it back when
        // a later step fails; PersistirRefeicao does, so a direct caller would have to restore it.
        item.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOITEMREFEICAO")).toInt());
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        m_ultimoErro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool TLGRefeicoes::ExcluirItem(int codigo)
{
    // Not the dialog's own transaction name: begun under it, this commit or
    // rollback would end the dialog's whole unit of work.
    return LogicasMerenda::Excluir(
        QStringLiteral("ExcluirItemRefeicao"),
        QStringLiteral("Não foi possível excluir o item da refeicao selecionado pois existem lançamentos "
                       "vinculados ao mesmo."),
        m_ultimoErro, [&] {
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRITEMREFEICAO"));
            procedimento->SetParametro(QStringLiteral("INCODIGOITEMREFEICAO"), codigo);
            procedimento->Executar();
        });
}

bool TLGRefeicoes::ExcluirRefeicao(int codigo)
{
    m_ultimoErro.clear();
    const bool excluiu = LogicasMerenda::Excluir(
        kTransacao,
        QStringLiteral("Não foi possível excluir a refeição selecionada pois existem lançamentos vinculados à mesma."),
        m_ultimoErro, [&] {
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRREFEICAO"));
            procedimento->SetParametro(QStringLiteral("INCODIGOREFEICAO"), codigo);
            procedimento->Executar();
            // Logged inside the same action, after the procedure: a deletion that throws leaves no
            // log line.
            VelkorLog::RegistraExclusao(EnModulos::ModuloRefeicoes, codigo);
        });
    if (!excluiu)
        return false;
    // The grid is read again only after a successful deletion; a refused one leaves it as it was,
    // with the reason in m_ultimoErro.
    AtualizarConsulta();
    return true;
}

bool TLGRefeicoes::PeriodoEmUso(int codigo, int codigoEscola, const QString& ano, int trimestre)
{
    // A school may have one record per quarter and year. The record's own code is left out so that
    // an edited record does not clash with itself; a new one passes 0, which leaves out no stored
    // record. Failures are not caught here and reach the caller.
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(QStringLiteral("SELECT FIRST 1 CODIGOREFEICAO FROM TABREFEICOES WHERE CODIGOESCOLA = :ESCOLA "
                                   "AND TRIMESTRE = :TRIMESTRE AND ANO = :ANO AND CODIGOREFEICAO <> :CODIGO"));
    comando->SetParametros({{QStringLiteral("ESCOLA"), codigoEscola},
                            {QStringLiteral("TRIMESTRE"), trimestre},
                            {QStringLiteral("ANO"), ano},
                            {QStringLiteral("CODIGO"), codigo}});
    comando->Executar();
    return !comando->Eof();
}

// ----- the statement's data -----

void TLGRefeicoes::TotalizarPeriodo(int codigoEscola, TData inicio, TData fim, qint64& solicitada, qint64& servida)
{
    // Both results are set before anything can return, so a school code of 0 or below gives zeros
    // and not the caller's old values.
    solicitada = 0;
    servida = 0;
    if (codigoEscola <= 0)
        return;
    auto comando = m_dados->NovoSQL();
    // The sums follow the date of each day, with both ends included, whatever quarter its record
    // names. RecuperarItensTrimestre goes by the record's year and quarter instead, so the two can
    // differ for a day dated outside its quarter.
    comando->SetSQL(QStringLiteral(
        "SELECT SUM(CAST(I.QUANTIDADESOLICITADA AS BIGINT)), SUM(CAST(I.QUANTIDADESERVIDA AS BIGINT)) "
        "FROM TABITENSREFEICAO I JOIN TABREFEICOES R ON R.CODIGOREFEICAO = I.CODIGOREFEICAO "
        "WHERE R.CODIGOESCOLA = :ESCOLA AND I.DATA BETWEEN :INICIO AND :FIM"));
    comando->SetParametros({{QStringLiteral("ESCOLA"), codigoEscola},
                            {QStringLiteral("INICIO"), inicio.ParaQDate()},
                            {QStringLiteral("FIM"), fim.ParaQDate()}});
    comando->Executar();
    if (comando->Eof())
        return;
    // A sum without grouping returns a row even when no day matches, and its values are then NULL;
    // they count as 0.
    solicitada = comando->Valor(0).isNull() ? 0 : comando->Valor(0).toLongLong();
    servida = comando->Valor(1).isNull() ? 0 : comando->Valor(1).toLongLong();
}

std::unique_ptr<TListaItensRefeicao> TLGRefeicoes::RecuperarItensTrimestre(int codigoEscola, const QString& ano,
                                                                           int trimestre)
{
    // These items are for reading only. Their codes and leftovers are not loaded, so saving them
    // would send no item code and lose the stored leftovers.
    auto itens = std::make_unique<TListaItensRefeicao>();
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(QStringLiteral(
        "SELECT I.DATA, I.REFEICAO, I.QUANTIDADESOLICITADA, I.QUANTIDADESERVIDA FROM TABITENSREFEICAO I "
        "JOIN TABREFEICOES R ON R.CODIGOREFEICAO = I.CODIGOREFEICAO "
        "WHERE R.CODIGOESCOLA = :ESCOLA AND R.ANO = :ANO AND R.TRIMESTRE = :TRIMESTRE ORDER BY I.DATA"));
    comando->SetParametros({{QStringLiteral("ESCOLA"), codigoEscola},
                            {QStringLiteral("ANO"), ano},
                            {QStringLiteral("TRIMESTRE"), trimestre}});
    for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
        auto item = std::make_unique<TItemRefeicao>();
        // The values are read by position, so the order of the SELECT list and these indexes must
        // change together.
        item->SetData(TData::DeQDate(comando->Valor(0).toDate()));
        item->SetRefeicao(Texto(comando->Valor(1)));
        item->SetQuantidadeSolicitada(comando->Valor(2).toInt());
        item->SetQuantidadeServida(comando->Valor(3).toInt());
        itens->Adicionar(std::move(item));
    }
    return itens;
}

std::vector<TItemMovImpressao> TLGRefeicoes::MovimentacaoRefeicoes(int codigoEscola, TData inicio, TData fim)
{
    CriarDependencias();
    return TLGMovEstoque::Instancia()->MovimentacaoRefeicoes(codigoEscola, inicio, fim);
}

QString TLGRefeicoes::InicioTrimestre(int trimestre)
{
    QString texto;
    // Called on the class and not on the instance, so the quarter's limits can be asked for
    // without CriarDependencias.
    TLGMovEstoque::InicioTrimestre(trimestre, texto);
    return texto;
}

QString TLGRefeicoes::FimTrimestre(int trimestre)
{
    QString texto;
    TLGMovEstoque::FimTrimestre(trimestre, texto);
    return texto;
}

namespace {
TData DataDoAno(const QString& diaMes, const QString& ano)
{
    // Joins a "day/month" text to a year: "01/04" with "2024" gives 1 April 2024. A year that is
    // not a positive number, or a text without exactly two parts, gives an undefined date, which
    // callers must expect.
    bool ok = false;
    const int numero = ano.trimmed().toInt(&ok);
    const QStringList partes = diaMes.split(QLatin1Char('/'));
    if (!ok || numero <= 0 || partes.size() != 2)
        return {};
    // The text has the day first while TData takes year, month and day, hence the swapped indexes.
    return TData(numero, partes[1].toInt(), partes[0].toInt());
}
}  // namespace

TData TLGRefeicoes::DataInicioTrimestre(int trimestre, const QString& ano)
{
    return DataDoAno(InicioTrimestre(trimestre), ano);
}

TData TLGRefeicoes::DataFimTrimestre(int trimestre, const QString& ano)
{
    return DataDoAno(FimTrimestre(trimestre), ano);
}

QString TLGRefeicoes::MesTrimestre(const QString& meses, int posicao)
{
    // Positions count from 1: in "JANEIRO/FEVEREIRO/MARÇO" position 2 gives "FEVEREIRO". A
    // position outside 1 to 3, or beyond the names present, gives an empty text instead of reading
    // past the list.
    const QStringList nomes = meses.trimmed().split(QLatin1Char('/'));
    if (posicao < 1 || posicao > 3 || posicao > nomes.size())
        return QString();
    return nomes[posicao - 1];
}

// ----- other modules -----

std::unique_ptr<TEscola> TLGRefeicoes::RecuperarEscola(int codigo)
{
    CriarDependencias();
    try {
        // A failed read gives null and a line in the log, but a lost connection goes on to the
        // caller.
        return TLGEscolas::Instancia()->RecuperarEscola(codigo, false, false, false);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Escola %d não lida: %s", codigo, e.what());
        return nullptr;
    }
}

std::unique_ptr<TEscola> TLGRefeicoes::LocalizarEscola(QWidget* pai)
{
    CriarDependencias();
    return TLGEscolas::Instancia()->LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, false, pai);
}

std::unique_ptr<TCalendario> TLGRefeicoes::LocalizarCalendario(int codigoEscola, const QString& ano, QWidget* pai)
{
    CriarDependencias();
    // Nothing is caught here, in PossuiCalendarios or in LocalizarEscola, so the caller has to
    // handle a failure; RecuperarCalendario turns one into null.
    return TLGCalendarios::Criar()->LocalizarCalendarioEscola(codigoEscola, ano,
                                                             QStringLiteral("Localizar calendário escolar"), pai);
}

bool TLGRefeicoes::PossuiCalendarios(int codigoEscola, const QString& ano)
{
    CriarDependencias();
    return TLGCalendarios::Criar()->ExisteCalendarioEscola(codigoEscola, ano);
}

std::unique_ptr<TCalendario> TLGRefeicoes::RecuperarCalendario(int codigo)
{
    // A record without a calendar has code 0 and gets null with no query. A failed read gives null
    // as well, so the caller cannot tell the two apart and treats both as having no calendar.
    if (codigo <= 0)
        return nullptr;
    CriarDependencias();
    try {
        return TLGCalendarios::Criar()->RecuperarCalendarioCompleto(codigo);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Calendário %d não lido: %s", codigo, e.what());
        return nullptr;
    }
}
