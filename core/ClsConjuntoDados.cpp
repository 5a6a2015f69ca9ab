#include "ClsConjuntoDados.h"

#include "ClsBancoDados.h"
#include "ClsLinhaCompacta.h"
#include "ClsTexto.h"
#include "UntExcecoes.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {
// A plain SELECT that a bound can be appended to: not one that limits,
// skips or locks its rows itself (any of those words anywhere, even in a
// literal, keeps the query as it is).
bool AceitaLimite(const QString& sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*(SELECT|WITH)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression propria(QStringLiteral("\\b(FIRST|SKIP|ROWS|OFFSET|FETCH|UPDATE|LOCK)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch() && !propria.match(sql).hasMatch();
}
}  // namespace

TConjuntoDados::TConjuntoDados(TBancoDados* banco, QObject* pai)
    : QAbstractTableModel(pai), m_comando(banco), m_continuacao(banco)
{
    m_comando.SetSomenteLeitura(true);
    m_continuacao.SetSomenteLeitura(true);
    // An open cursor must not keep a unit of reading's snapshot after it:
    // the rows after the last one held are read again at the next packet.
    m_comando.SetRetomavel(true);
    m_continuacao.SetRetomavel(true);
}

TConjuntoDados::~TConjuntoDados() = default;

void TConjuntoDados::SetParametros(const TParametros& parametros)
{
    for (TComandoSQL* comando : {&m_comando, &m_continuacao}) {
        comando->LimparParametros();
        comando->SetParametros(parametros);
    }
}

void TConjuntoDados::SetLeNaUnidade(bool le)
{
    m_leNaUnidade = le;
    m_comando.SetSomenteLeitura(!le);
    m_continuacao.SetSomenteLeitura(!le);
}

void TConjuntoDados::IniciarMudanca()
{
    if (m_controlesDesabilitados == 0)
        beginResetModel();
}

void TConjuntoDados::TerminarMudanca()
{
    if (m_controlesDesabilitados == 0)
        endResetModel();
}

void TConjuntoDados::Abrir()
{
    ++m_geracao;
    // A SELECT reads in the write transaction exactly when one is open.
    const TBancoDados* banco = m_comando.Banco();
    m_serieLida = m_leNaUnidade && banco ? banco->SerieEscrita() : 0;
    m_suspensaoLida = banco ? banco->SuspensoesFeitas() : 0;
    // The rows held stay until the new result's first packet is read: a
    // query that fails to run or to give its first rows (a lost connection
    // among others) leaves them as they were, with nothing more to fetch.
    const bool limitado = m_porPacotes && AceitaLimite(m_texto);
    m_comando.SetSQL(limitado ? m_texto + QStringLiteral("\nROWS %1").arg(kPacoteLinhas) : m_texto);
    m_continuacao.Fechar();
    m_cursor = &m_comando;
    m_limitado = false;
    QVector<QByteArray> primeiras;
    try {
        // Rows with texts come with their texts whatever another
        // workstation commits meanwhile: the statement reads them in the
        // unit of reading's snapshot.
        m_comando.Executar();
        // Executar left the first row ready: the packet starts with it.
        LerPacote(primeiras);
    } catch (...) {
        m_ativo = false;
        throw;
    }
    IniciarMudanca();
    m_linhas = std::move(primeiras);
    m_campos = m_comando.NomesCampos();
    m_tipos.clear();
    for (int i = 0; i < m_campos.size(); ++i)
        m_tipos.append(m_comando.TipoCampo(i));
    m_ativo = true;
    m_limitado = limitado;
    m_atual = m_linhas.isEmpty() ? -1 : 0;
    TerminarMudanca();
    emit RegistroAtualMudou(m_atual);
}

void TConjuntoDados::Fechar()
{
    ++m_geracao;
    IniciarMudanca();
    m_comando.Fechar();
    m_continuacao.Fechar();
    m_limitado = false;
    m_linhas.clear();
    m_atual = -1;
    m_ativo = false;
    m_serieLida = 0;
    TerminarMudanca();
}

void TConjuntoDados::Encerrar()
{
    m_comando.Liberar();
    m_continuacao.Liberar();
    m_limitado = false;
    m_serieLida = 0;
}

void TConjuntoDados::LerPacote(QVector<QByteArray>& linhas)
{
    for (int i = 0; i < kPacoteLinhas && !m_cursor->Eof(); ++i) {
        linhas.append(LinhaCompacta::Compactar(m_cursor->Linha()));
        m_cursor->Proximo();
    }
}

bool TConjuntoDados::Continuavel() const
{
    if (m_cursor->Interrompido())
        return true;
    return m_limitado && m_cursor == &m_comando && m_comando.Eof() && m_linhas.size() >= kPacoteLinhas;
}

void TConjuntoDados::BuscarAte(int quantidade)
{
    while (m_linhas.size() < quantidade && canFetchMore(QModelIndex()))
        BuscarMais();
}

void TConjuntoDados::BuscarTodos()
{
    BuscarAte(std::numeric_limits<int>::max());
}

int TConjuntoDados::IndiceCampo(const QString& nome) const
{
    const QString chave = Texto::MaiusculaAZ(nome);
    for (int i = 0; i < m_campos.size(); ++i)
        if (Texto::MaiusculaAZ(m_campos[i]) == chave)
            return i;
    return -1;
}

QVariant TConjuntoDados::Valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas.size())
        return QVariant();
    return LinhaCompacta::Valor(m_linhas[linha], coluna);
}

QVariant TConjuntoDados::Valor(int linha, const QString& campo) const
{
    return Valor(linha, IndiceCampo(campo));
}

void TConjuntoDados::SetRegistroAtual(int linha)
{
    if (linha < -1 || linha >= m_linhas.size() || linha == m_atual)
        return;
    m_atual = linha;
    emit RegistroAtualMudou(m_atual);
}

int TConjuntoDados::ColunaChave() const
{
    if (m_campoChave.isEmpty())
        return m_campos.isEmpty() ? -1 : 0;
    return IndiceCampo(m_campoChave);
}

int TConjuntoDados::Localizar(int coluna, const QVariant& valor, int limite)
{
    if (coluna < 0)
        return -1;
    for (int i = 0;; ++i) {
        if (i >= m_linhas.size()) {
            if (i >= limite || !canFetchMore(QModelIndex()))
                return -1;
            BuscarMais();
            if (i >= m_linhas.size())
                return -1;
        }
        if (LinhaCompacta::Valor(m_linhas[i], coluna) == valor)
            return i;
    }
}

void TConjuntoDados::DesabilitarControles()
{
    if (m_controlesDesabilitados++ == 0)
        beginResetModel();
}

void TConjuntoDados::HabilitarControles()
{
    if (m_controlesDesabilitados > 0 && --m_controlesDesabilitados == 0)
        endResetModel();
}

int TConjuntoDados::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_linhas.size());
}

int TConjuntoDados::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_campos.size());
}

QString TConjuntoDados::TextoExibicao(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
    default:
        return valor.toString();
    }
}

QVariant TConjuntoDados::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return QVariant();
    const QVariant valor = Valor(indice.row(), indice.column());
    if (papel == Qt::DisplayRole)
        return TextoExibicao(valor);
    if (papel == Qt::EditRole || papel == Qt::UserRole)
        return valor;
    return QVariant();
}

QVariant TConjuntoDados::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
        return m_campos.value(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags TConjuntoDados::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool TConjuntoDados::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && m_ativo && (!m_cursor->Eof() || Continuavel());
}

void TConjuntoDados::fetchMore(const QModelIndex& pai)
{
    if (!canFetchMore(pai))
        return;
    // Called by the grid from Qt's event handling, where no exception may
    // pass. A lost connection was already reported by the layer below (its
    // window, once); the grid keeps the rows it has and fetches no more.
    try {
        BuscarMais();
    } catch (const DBConnectionException&) {
        Encerrar();
    } catch (const std::exception& e) {
        qWarning("Falha ao buscar mais linhas: %s", e.what());
        Encerrar();
    }
}

void TConjuntoDados::BuscarMais()
{
    const quint64 geracao = m_geracao;
    QVector<QByteArray> novas;
    const auto acrescentar = [&] {
        // Re-run meanwhile (a handler run from the failure refreshed it):
        // these rows belong to the old result.
        if (novas.isEmpty() || geracao != m_geracao)
            return;
        const int inicio = int(m_linhas.size());
        const bool avisar = m_controlesDesabilitados == 0;
        if (avisar)
            beginInsertRows(QModelIndex(), inicio, inicio + int(novas.size()) - 1);
        m_linhas += novas;
        if (avisar)
            endInsertRows();
    };
    try {
        if (Continuavel()) {
            // The same query from the row after the last one held, to its
            // end. One that bounds its rows itself takes no bound of ours:
            // it runs again whole, the rows held passed over.
            const bool limitavel = AceitaLimite(m_texto);
            m_continuacao.SetSQL(limitavel ? m_texto + QStringLiteral("\nOFFSET %1 ROWS").arg(m_linhas.size())
                                           : m_texto);
            m_continuacao.Executar();
            m_cursor = &m_continuacao;
            for (qsizetype i = 0; !limitavel && i < m_linhas.size() && !m_continuacao.Eof(); ++i)
                m_continuacao.Proximo();
        }
        LerPacote(novas);
    } catch (...) {
        // The rows read before the failure are kept.
        acrescentar();
        throw;
    }
    acrescentar();
}
