#include "ClsConjuntoDados.h"

#include "ClsBancoDados.h"
#include "ClsLinhaCompacta.h"
#include "ClsTexto.h"
#include "UntExcecoes.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>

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
    : QAbstractTableModel(pai), m_comando(banco), m_continuacao(banco), m_sondaChave(banco)
{
    m_comando.SetSomenteLeitura(true);
    m_continuacao.SetSomenteLeitura(true);
    m_sondaChave.SetSomenteLeitura(true);
    // An open cursor must not keep a unit of reading's snapshot after it:
    // the rows after the last one held are read again at the next packet.
    m_comando.SetRetomavel(true);
    m_continuacao.SetRetomavel(true);
}

TConjuntoDados::~TConjuntoDados() = default;

void TConjuntoDados::SetComandoTexto(const QString& sql)
{
    m_texto = sql;
    m_emPartes = false;
    m_semLimite = false;
}

void TConjuntoDados::SetParametros(const TParametros& parametros)
{
    m_parametros = parametros;
    m_comando.LimparParametros();
    m_comando.SetParametros(parametros);
}

void TConjuntoDados::SetConsulta(const QString& consulta, const TCondicao& condicao, const TOrdenacao& ordenacao)
{
    const QString texto = consulta + condicao.ClausulaWhere() + ordenacao.ClausulaOrderBy();
    // A bound the engine refused stays refused for the same query.
    if (!m_emPartes || texto != m_texto)
        m_semLimite = false;
    m_texto = texto;
    m_emPartes = true;
    m_consulta = consulta;
    m_lista = ListaSelecao::Ler(consulta);
    m_condicao = condicao;
    m_ordenacao = ordenacao;
    SetParametros(condicao.Parametros);
}

void TConjuntoDados::SetLeNaUnidade(bool le)
{
    m_leNaUnidade = le;
    m_comando.SetSomenteLeitura(!le);
    m_continuacao.SetSomenteLeitura(!le);
    m_sondaChave.SetSomenteLeitura(!le);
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
    const bool limitado = Limitavel();
    m_comando.SetSQL(limitado ? m_texto + QStringLiteral("\nROWS %1").arg(kPacoteLinhas) : m_texto);
    m_continuacao.Fechar();
    m_cursor = &m_comando;
    m_retomar = false;
    m_limiteRodada = 0;
    m_nulosAdiante = false;
    m_lerNulos = false;
    m_empate = false;
    m_aposEmpate = false;
    QVector<QByteArray> primeiras;
    try {
        // Rows with texts come with their texts whatever another
        // workstation commits meanwhile: the statement reads them in the
        // unit of reading's snapshot.
        m_comando.Executar();
        // Executar left the first row ready: the packet starts with it.
        LerPacote(primeiras, kPacoteLinhas, false);
    } catch (...) {
        m_ativo = false;
        throw;
    }
    IniciarMudanca();
    m_linhas = std::move(primeiras);
    m_campos = m_comando.NomesCampos();
    m_camposAZ.clear();
    for (const QString& campo : std::as_const(m_campos))
        m_camposAZ << Texto::MaiusculaAZ(campo);
    m_tipos.clear();
    for (int i = 0; i < m_campos.size(); ++i)
        m_tipos.append(m_comando.TipoCampo(i));
    m_ativo = true;
    m_retomar = limitado && m_linhas.size() >= kPacoteLinhas;
    m_porIdentidade.clear();
    m_indexadas = 0;
    m_porConteudo = false;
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
    m_retomar = false;
    m_nulosAdiante = false;
    m_lerNulos = false;
    m_empate = false;
    m_aposEmpate = false;
    m_linhas.clear();
    m_porIdentidade.clear();
    m_indexadas = 0;
    m_porConteudo = false;
    m_atual = -1;
    m_ativo = false;
    m_serieLida = 0;
    TerminarMudanca();
}

void TConjuntoDados::Encerrar()
{
    m_comando.Liberar();
    m_continuacao.Liberar();
    m_sondaChave.Liberar();
    m_retomar = false;
    m_serieLida = 0;
}

void TConjuntoDados::LerPacote(QVector<QByteArray>& linhas, int quantas, bool novas)
{
    if (novas)
        IndexarLinhas(linhas);
    while (linhas.size() < quantas && !m_cursor->Eof()) {
        QByteArray linha = LinhaCompacta::Compactar(m_cursor->Linha());
        m_cursor->Proximo();
        ++m_lidasRodada;
        if (novas)
            ++m_linhasLidas;
        if (novas && m_rodada == EnRodada::Empate) {
            // The place's rows come by their key: the next run starts at
            // the last one read.
            const QVariant chave = LinhaCompacta::Valor(linha, ColunaChave());
            const bool mantida = Mantida(linha, linhas);
            if (mantida && m_empatesPendentes > 0 && chave != m_chaveInicioEmpate)
                --m_empatesPendentes;
            m_chaveEmpate = chave;
            if (mantida)
                continue;
        } else if (novas && Mantida(linha, linhas)) {
            continue;
        }
        linhas.append(std::move(linha));
    }
}

bool TConjuntoDados::Resolver(const QString& campo, TCampoContinuacao& resolvido) const
{
    bool numero = false;
    const int posicao = campo.toInt(&numero);
    if (const ListaSelecao::TItem* item = ListaSelecao::Item(m_lista, campo)) {
        resolvido.Coluna = numero ? posicao - 1 : IndiceCampo(item->Nome);
        // An expression compared whole: its operators never bind to ours.
        static const QRegularExpression coluna(QStringLiteral("^[A-Za-z0-9_$.\"]+$"));
        resolvido.Expressao = coluna.match(item->Expressao).hasMatch() ? item->Expressao
                                                                       : QStringLiteral("(%1)").arg(item->Expressao);
        resolvido.Agregada = item->Agregada;
    } else if (!numero && (m_lista.Curinga || !m_lista.Lida)) {
        // A column of the tables the list takes whole.
        resolvido.Coluna = IndiceCampo(campo.section(QLatin1Char('.'), -1));
        resolvido.Expressao = campo;
        resolvido.Agregada = false;
    } else {
        return false;
    }
    return resolvido.Coluna >= 0 && resolvido.Coluna < m_campos.size();
}

QString TConjuntoDados::TextoContinuacao(TParametros& parametros, EnRodada& rodada, bool limitar)
{
    parametros = m_parametros;
    rodada = EnRodada::Inteira;
    m_nulosAdiante = false;
    if (!m_emPartes || m_semLimite || m_ordenacao.Vazia() || m_linhas.isEmpty() || !AceitaLimite(m_texto))
        return m_texto;
    QList<TCampoContinuacao> campos;
    bool agregada = false;
    for (const TOrdenacao::TItem& item : m_ordenacao.Itens) {
        TCampoContinuacao campo;
        if (!Resolver(item.Campo, campo))
            return m_texto;
        agregada = agregada || campo.Agregada;
        campos << campo;
    }
    // The key, for a place in the order that many rows share.
    TCampoContinuacao chave;
    const bool temChave = !m_porConteudo && Resolver(m_campoChave.isEmpty() ? NomeCampo(0) : m_campoChave, chave) &&
                          !chave.Agregada && chave.Coluna == ColunaChave();
    // An aggregate cannot be compared in WHERE: the query goes whole inside
    // a derived table, whose columns are compared and ordered by.
    QString base = m_consulta;
    TCondicao condicao = m_condicao;
    QString ordemPor = m_ordenacao.ClausulaOrderBy();
    const auto nomeDerivado = [this](int coluna) { return QStringLiteral("VKQ.\"%1\"").arg(NomeCampo(coluna)); };
    if (agregada) {
        base = QStringLiteral("SELECT * FROM (%1%2) VKQ").arg(m_consulta, m_condicao.ClausulaWhere());
        condicao = TCondicao();
        QStringList itens;
        for (int i = 0; i < campos.size(); ++i) {
            campos[i].Expressao = nomeDerivado(campos[i].Coluna);
            itens << campos[i].Expressao + (m_ordenacao.Itens[i].Crescente ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
        }
        ordemPor = QStringLiteral(" ORDER BY ") + itens.join(QStringLiteral(", "));
        chave.Expressao = nomeDerivado(chave.Coluna);
    }
    const auto montar = [&](const QString& limite, const QString& ordem) {
        return base + TCondicao::E(condicao, TCondicao(limite)).ClausulaWhere() + ordem;
    };
    const QByteArray& ultima = m_linhas.last();
    if (m_lerNulos) {
        // The descending first field's nulls, none of them held yet.
        rodada = EnRodada::Nulos;
        return montar(campos.first().Expressao + QStringLiteral(" IS NULL"), ordemPor);
    }
    // Each field's test of equality with the last row, and of coming after it.
    QStringList iguais, depois;
    QString faixa;  // the first item's range alone, for the index to seek
    for (int i = 0; i < campos.size(); ++i) {
        const bool crescente = m_ordenacao.Itens[i].Crescente;
        const QString& campo = campos[i].Expressao;
        const QVariant valor = LinhaCompacta::Valor(ultima, campos[i].Coluna);
        if (valor.isNull()) {
            // Nulls sort first ascending, last descending.
            iguais << campo + QStringLiteral(" IS NULL");
            depois << (crescente ? campo + QStringLiteral(" IS NOT NULL") : QString());
            if (i == 0)
                faixa = crescente ? QString() : iguais.last();
            continue;
        }
        const QString nome = QStringLiteral("VKAPOS%1").arg(i);
        parametros.append({nome, valor});
        iguais << QStringLiteral("%1 = :%2").arg(campo, nome);
        depois << (crescente ? QStringLiteral("%1 > :%2").arg(campo, nome)
                             : QStringLiteral("%1 < :%2 OR %1 IS NULL").arg(campo, nome));
        if (i == 0) {
            faixa = crescente ? QStringLiteral("%1 >= :%2").arg(campo, nome) : QStringLiteral("%1 <= :%2").arg(campo, nome);
            // Descending, the first field's nulls come last: a run of their
            // own after this one (an OR here would have the engine read the
            // index over every row before the last one).
            if (!crescente) {
                m_nulosAdiante = true;
                depois[0] = QStringLiteral("%1 < :%2").arg(campo, nome);
            }
        }
    }
    QList<int> colunas;
    for (const TCampoContinuacao& campo : campos)
        colunas << campo.Coluna;
    const QVariant chaveUltima = temChave ? LinhaCompacta::Valor(ultima, chave.Coluna) : QVariant();
    // Many rows held share the last row's place: the rest of that place by
    // the key, so no bounded run reads them again. A key among the order's
    // fields leaves no two rows one place. A cursor left open meets them
    // once only: walking the key to the place's end would read every row.
    if (!m_empate && !m_aposEmpate && limitar && temChave && !chaveUltima.isNull() && !colunas.contains(chave.Coluna)) {
        const int empates = EmpatesNoFim(colunas);
        if (empates > kPacoteLinhas / 2) {
            m_empate = true;
            m_chaveEmpate = QVariant();
            m_empatesPendentes = empates;
        }
    }
    if (m_empate && temChave) {
        rodada = EnRodada::Empate;
        m_nulosAdiante = false;
        m_chaveInicioEmpate = m_chaveEmpate;
        QString limite = iguais.join(QStringLiteral(" AND "));
        // At the last key read, not after it: a key that repeats loses no row.
        if (!m_chaveEmpate.isNull()) {
            parametros.append({QStringLiteral("VKCHAVE"), m_chaveEmpate});
            limite += QStringLiteral(" AND %1 >= :VKCHAVE").arg(chave.Expressao);
        }
        return montar(limite, QStringLiteral(" ORDER BY %1 ASC").arg(chave.Expressao));
    }
    m_empate = false;
    // From the order's last item to its first: after it on this item, or
    // equal on this item and further on the items that follow (`resto`:
    // empty for none). At or after the last row, or strictly after its place.
    const bool estrito = std::exchange(m_aposEmpate, false);
    rodada = estrito ? EnRodada::Depois : EnRodada::AteOuDepois;
    QString resto;
    for (qsizetype i = campos.size() - 1; i >= 0; --i) {
        QStringList partes;
        if (!depois[i].isEmpty())
            partes << depois[i];
        if (i == campos.size() - 1 && !estrito)
            partes << iguais[i];
        else if (!resto.isEmpty())
            partes << QStringLiteral("%1 AND (%2)").arg(iguais[i], resto);
        resto = partes.size() > 1 ? QStringLiteral("(%1)").arg(partes.join(QStringLiteral(") OR ("))) : partes.value(0);
    }
    QString limite;
    if (campos.size() == 1 && !estrito)
        limite = faixa;  // empty (every row) after a null first ascending
    else if (resto.isEmpty())
        limite = QStringLiteral("1 = 0");  // nothing sorts after a descending null
    else if (!faixa.isEmpty())
        limite = QStringLiteral("(%1) AND (%2)").arg(faixa, resto);
    else
        limite = resto;
    return montar(limite, ordemPor);
}

void TConjuntoDados::ExecutarContinuacao(int quantas, int folga)
{
    const bool porPacote = Limitavel() && quantas < std::numeric_limits<int>::max();
    // A cursor that outlives the packet is left open for the next ones:
    // an order the engine sorts, or a place many rows share, is read once,
    // not once a packet. Any other is closed before the next packet (by
    // the end of its unit), so each packet is a run of its own, bounded to
    // what it reads: the rows after the last one held, those held that it
    // meets again first (the last row's ties; the place's rows not met yet
    // and the last key read; from the start, every row held) and the slack.
    const bool limitar = porPacote && !CursorDuradouro();
    TParametros parametros;
    EnRodada rodada = EnRodada::Inteira;
    const QString texto = TextoContinuacao(parametros, rodada, limitar);
    m_lerNulos = false;
    const auto limite = [&](EnRodada tipo) {
        qint64 linhas = qint64(quantas) + folga;
        if (tipo == EnRodada::Inteira)
            linhas += m_linhas.size();
        else if (tipo == EnRodada::AteOuDepois) {
            QList<int> colunas;
            for (const TOrdenacao::TItem& item : m_ordenacao.Itens) {
                TCampoContinuacao campo;
                Resolver(item.Campo, campo);
                colunas << campo.Coluna;
            }
            linhas += EmpatesNoFim(colunas);
        } else if (tipo == EnRodada::Empate)
            linhas += m_empatesPendentes + (m_chaveEmpate.isNull() ? 0 : 1);
        return int(std::min<qint64>(linhas, std::numeric_limits<int>::max() / 2));
    };
    const auto executar = [&](const QString& sql, const TParametros& valores, EnRodada tipo) {
        m_rodada = tipo;
        m_limiteRodada = limitar ? limite(tipo) : 0;
        m_continuacao.SetSQL(limitar ? sql + QStringLiteral("\nROWS %1").arg(m_limiteRodada) : sql);
        m_continuacao.LimparParametros();
        m_continuacao.SetParametros(valores);
        m_lidasRodada = 0;
        m_vistasNaRodada.clear();
        if (tipo == EnRodada::Inteira && !m_linhas.isEmpty())
            ++m_leiturasDoInicio;
        m_continuacao.Executar();
    };
    m_cursor = &m_continuacao;
    try {
        executar(texto, parametros, rodada);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const EErroBanco& e) {
        const TBancoDados* banco = m_comando.Banco();
        if (rodada == EnRodada::Inteira || (banco && banco->ConexaoPerdida()))
            throw;
        // The engine refused to compare the order after the last row: the
        // whole query again, the rows held passed over.
        qWarning("Continuação pela ordem recusada, a consulta é lida desde o início: %s", e.what());
        m_semLimite = true;
        m_nulosAdiante = false;
        m_empate = false;
        m_aposEmpate = false;
        executar(m_texto, m_parametros, EnRodada::Inteira);
    }
}

QByteArray TConjuntoDados::Identidade(const QByteArray& linha) const
{
    const int coluna = m_porConteudo ? -1 : ColunaChave();
    if (coluna >= 0) {
        const QVariant chave = LinhaCompacta::Valor(linha, coluna);
        if (!chave.isNull())
            return LinhaCompacta::Compactar({chave});
    }
    return linha;
}

const QByteArray& TConjuntoDados::Indexada(int posicao, const QVector<QByteArray>& novas) const
{
    return posicao < m_linhas.size() ? m_linhas[posicao] : novas[posicao - m_linhas.size()];
}

void TConjuntoDados::IndexarLinhas(const QVector<QByteArray>& novas)
{
    const int total = int(m_linhas.size() + novas.size());
    for (; m_indexadas < total; ++m_indexadas) {
        const QByteArray identidade = Identidade(Indexada(m_indexadas, novas));
        const size_t hash = qHash(identidade);
        if (!m_porConteudo) {
            for (auto it = m_porIdentidade.constFind(hash); it != m_porIdentidade.cend() && it.key() == hash; ++it) {
                if (Identidade(Indexada(*it, novas)) == identidade) {
                    // Two rows of one key: the rows are told by their values.
                    m_porConteudo = true;
                    m_porIdentidade.clear();
                    m_indexadas = 0;
                    IndexarLinhas(novas);
                    return;
                }
            }
        }
        m_porIdentidade.insert(hash, m_indexadas);
    }
}

bool TConjuntoDados::Mantida(const QByteArray& linha, const QVector<QByteArray>& novas)
{
    for (;;) {
        const QByteArray identidade = Identidade(linha);
        const size_t hash = qHash(identidade);
        // A row of this identity not met yet by this run: rows equal in
        // every column are each met once.
        int mesma = -1;
        bool vista = false;
        for (auto it = m_porIdentidade.constFind(hash); it != m_porIdentidade.cend() && it.key() == hash; ++it) {
            if (Identidade(Indexada(*it, novas)) != identidade)
                continue;
            if (!m_vistasNaRodada.contains(*it)) {
                mesma = *it;
                break;
            }
            vista = true;
        }
        if (mesma < 0 && (m_porConteudo || !vista)) {
            m_vistasNaRodada.insert(m_indexadas);
            m_porIdentidade.insert(hash, m_indexadas++);
            return false;
        }
        if (mesma >= 0 && (m_porConteudo || Indexada(mesma, novas) == linha)) {
            m_vistasNaRodada.insert(mesma);
            return true;
        }
        // Its key held with other values: the row changed since it was
        // held (it shows as it was until the next refresh), or the key
        // repeats and this is another row (certainly, when this run met
        // the key already).
        if (mesma >= 0 && LinhasComAChave(LinhaCompacta::Valor(linha, ColunaChave())) <= 1) {
            m_vistasNaRodada.insert(mesma);
            return true;
        }
        m_porConteudo = true;
        m_porIdentidade.clear();
        m_indexadas = 0;
        IndexarLinhas(novas);
    }
}

qint64 TConjuntoDados::LinhasComAChave(const QVariant& chave)
{
    try {
        m_sondaChave.SetSQL(QStringLiteral("SELECT COUNT(*) FROM (%1) VKSONDA WHERE VKSONDA.\"%2\" = :VKCHAVE")
                                .arg(m_texto, NomeCampo(ColunaChave())));
        m_sondaChave.LimparParametros();
        m_sondaChave.SetParametros(m_parametros);
        m_sondaChave.SetParametro(QStringLiteral("VKCHAVE"), chave);
        m_sondaChave.Executar();
        const qint64 linhas = m_sondaChave.Eof() ? 0 : m_sondaChave.Valor(0).toLongLong();
        m_sondaChave.Fechar();
        return linhas;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const EErroBanco& e) {
        // Told apart by their values: no row is lost.
        qWarning("Falha ao contar as linhas de uma chave: %s", e.what());
        return 2;
    }
}

bool TConjuntoDados::Continuavel() const
{
    return m_retomar || m_cursor->Interrompido();
}

bool TConjuntoDados::Limitavel() const
{
    return m_porPacotes && AceitaLimite(m_texto);
}

bool TConjuntoDados::CursorDuradouro() const
{
    const TBancoDados* banco = m_comando.Banco();
    return banco && m_comando.LeuNaTransacaoDeLeitura() && (!m_leNaUnidade || !banco->EmEscrita());
}

void TConjuntoDados::RelerAdiante()
{
    // A run from the start passes over every row held: not worth it.
    if (m_cursor != &m_continuacao || m_rodada == EnRodada::Inteira || !m_continuacao.Aberto())
        return;
    m_continuacao.Fechar();
    m_retomar = true;
}

int TConjuntoDados::EmpatesNoFim(const QList<int>& colunas) const
{
    int empates = m_linhas.isEmpty() ? 0 : 1;
    for (qsizetype l = m_linhas.size() - 2; l >= 0; --l, ++empates)
        for (const int coluna : colunas)
            if (LinhaCompacta::Valor(m_linhas[l], coluna) != LinhaCompacta::Valor(m_linhas.last(), coluna))
                return empates;
    return empates;
}

void TConjuntoDados::BuscarAte(int quantidade)
{
    constexpr int kTodas = std::numeric_limits<int>::max();
    while (m_linhas.size() < quantidade && canFetchMore(QModelIndex()))
        BuscarMais(quantidade == kTodas ? kTodas : quantidade - int(m_linhas.size()));
}

void TConjuntoDados::BuscarTodos()
{
    BuscarAte(std::numeric_limits<int>::max());
}

int TConjuntoDados::IndiceCampo(const QString& nome) const
{
    return int(m_camposAZ.indexOf(Texto::MaiusculaAZ(nome)));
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

void TConjuntoDados::BuscarMais(int quantas)
{
    // A search reads on in a unit of work begun since its cursor opened
    // outside it: what a nested dialog saved there is found.
    const TBancoDados* banco = m_comando.Banco();
    if (m_leNaUnidade && banco && banco->EmEscrita() && m_continuacao.LeuNaTransacaoDeLeitura())
        RelerAdiante();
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
        // After the last row held, never after as many rows as are held:
        // another workstation may have deleted, inserted or moved rows
        // before it since. A bounded run leaves no cursor open: the next
        // packet is a run of its own, with what was committed meanwhile.
        // An unbounded one stays open for the next packets (RelerAdiante
        // closes it when rows not held yet may have changed).
        for (int folga = 0;;) {
            if (Continuavel())
                ExecutarContinuacao(quantas, folga);
            // A run after the first may meet rows held again; the first
            // statement's cursor read on does not.
            LerPacote(novas, quantas, m_cursor == &m_continuacao);
            if (m_cursor != &m_continuacao) {
                m_retomar = false;
                break;
            }
            const bool cheia = m_limiteRodada > 0 && m_lidasRodada >= m_limiteRodada;
            const bool esgotada = m_continuacao.Eof() && !cheia && !m_continuacao.Interrompido();
            if (esgotada && m_rodada == EnRodada::Empate) {
                // The place read whole: the rows after it, in the same packet.
                m_empate = false;
                m_aposEmpate = true;
                m_retomar = true;
                if (novas.size() < quantas && geracao == m_geracao)
                    continue;
                break;
            }
            if (esgotada && m_nulosAdiante) {
                m_nulosAdiante = false;
                m_lerNulos = true;
                m_retomar = true;
                if (novas.size() < quantas && geracao == m_geracao)
                    continue;
                break;
            }
            m_retomar = m_limiteRodada > 0 && (!m_continuacao.Eof() || cheia);
            if (m_retomar && !m_continuacao.Eof())
                m_continuacao.Fechar();
            // A full run of rows held only: the last row's ties run
            // further than the rows held tell (a collation that takes
            // letters of two cases as equal): a larger run.
            if (!novas.isEmpty() || !cheia || geracao != m_geracao)
                break;
            folga = 2 * folga + kPacoteLinhas;
        }
    } catch (...) {
        // The rows read before the failure are kept.
        acrescentar();
        throw;
    }
    acrescentar();
}
