#pragma once
// The read-only client data set behind every query grid and search: the rows
// of one SELECT, fetched in packets as the grid scrolls, with a current row
// that grids and logic objects share. A grid's reads committed work only, in
// the connection's read transaction (rows with texts: in the unit of reading,
// see TBancoDados::TransacaoDeLeitura), and holds no snapshot back however
// long it stays open: a cursor the end of a unit of reading closed is run
// again from the row after the last one held at the next packet. A search's
// reads through the workstation's unit of work while one is open, so what a
// nested dialog just saved can be found and chosen.
//
// Whatever another workstation commits between two packets, the next one
// holds no row twice and skips none: it continues after the last row held
// by its order (the rows that sort at or after it), never by counting the
// rows held, and the rows it meets again (the last row's few ties, a row
// moved since after it) are passed over by their key. A field of the order
// is compared by the select list's expression behind it (an alias, a
// renamed column; an aggregate's from around the whole query). A row
// inserted before the last row held waits for the next refresh (the
// table's event).
//
// Where the cursor can outlive a packet (rows without texts, read outside a
// unit of work: the connection's read transaction, which holds no snapshot
// back), the run the second packet starts is left open and the packets
// after it are fetched from it as long as the grid stays open: an order the
// engine sorts (no index, a joined table's column) is sorted once, not once
// a packet, and the last row's ties are met again once. Where the engine
// sorted them, such a cursor gives the rows it has not given yet as they
// were when it opened: the data source's event, when it leaves the rows
// shown as they are, closes it (RelerAdiante) and the next packet runs
// again after the last row held; so does a search's next packet once a unit
// of work has begun, to read on in it.
//
// Rows with texts are read in a unit of reading that ends at every pass of
// the event loop: there each packet is a run of its own, bounded to what it
// reads. Where many rows share the last row's place in the order, such a
// run reads them by their key (the rows of that place after the last key
// read), then the rows after that place: a packet costs about one packet
// whatever the sorted column holds.
#include "ClsComandoSQL.h"
#include "ClsCondicao.h"
#include "ClsListaSelecao.h"
#include "ClsOrdenacao.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QSet>
#include <QMultiHash>

class TConjuntoDados : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPacoteLinhas = 50;

    explicit TConjuntoDados(TBancoDados* banco, QObject* pai = nullptr);
    ~TConjuntoDados() override;

    // A query given whole: the next packet runs it again from its start,
    // the rows held passed over by their key.
    void SetComandoTexto(const QString& sql);
    QString ComandoTexto() const { return m_texto; }
    void SetParametros(const TParametros& parametros);
    // The query in its parts (SELECT without WHERE or ORDER BY, condition
    // with its values, order), as a data source keeps it: the next packet
    // reads only the rows that sort at or after the last row held (each
    // field of the order named as the rows name it, and usable in WHERE).
    void SetConsulta(const QString& consulta, const TCondicao& condicao, const TOrdenacao& ordenacao);

    // True: each run asks the server for the first packet only, and the
    // next packet (the grid scrolled, or a search went on) runs the query
    // again from the row after the last one held. Without the bound the
    // remote client asks for lots of rows ahead of what is read, and the
    // server computes every join of each of them: on the student grid
    // about twice the rows shown, at every refresh of every workstation.
    // A query that already limits or locks its rows (FIRST, ROWS, OFFSET,
    // FOR UPDATE, WITH LOCK ...) runs as it is.
    void SetBuscaPorPacotes(bool porPacotes) { m_porPacotes = porPacotes; }

    // False (the default): committed work only, whatever is open. True: each
    // run reads in the unit of work when one is open, else in the read
    // transaction.
    void SetLeNaUnidade(bool le);
    bool LeNaUnidade() const { return m_leNaUnidade; }
    // The last run read in the unit of work: its cursor dies with it, and a
    // rollback takes back what it showed.
    bool LidoNaUnidade() const { return m_serieLida != 0; }
    // The write transaction the last run read in (TBancoDados::SerieEscrita;
    // 0: the read transaction), and the connection's suspension mark at that
    // run (TBancoDados::SuspensoesFeitas).
    quint64 SerieLida() const { return m_serieLida; }
    quint64 SuspensaoLida() const { return m_suspensaoLida; }

    // Runs the query and fetches its first packet; the current row is the
    // first one (or none when the result is empty). When the query fails
    // the rows held stay (the grid keeps showing them), none are fetched
    // any more, and the error is raised.
    void Abrir();
    void Fechar();
    bool Ativo() const { return m_ativo; }
    // Stops fetching at once and frees the statement on the server; the rows
    // fetched so far stay for the grid that shows them.
    void Encerrar();

    bool Vazio() const { return m_linhas.isEmpty(); }
    bool TodosBuscados() const { return !canFetchMore(QModelIndex()); }
    // Rows not held yet may have changed since the cursor they come from
    // opened: the next packet runs again after the last row held.
    void RelerAdiante();
    // Fetch packets until at least `quantidade` rows are held or none remain;
    // a database error raises (the rows read before it are kept).
    void BuscarTodos();
    void BuscarAte(int quantidade);

    int QuantidadeCampos() const { return int(m_campos.size()); }
    QString NomeCampo(int coluna) const { return m_campos.value(coluna); }
    // The type of a field's values (a QMetaType id).
    int TipoCampo(int coluna) const { return m_tipos.value(coluna, QMetaType::UnknownType); }
    int IndiceCampo(const QString& nome) const;
    QVariant Valor(int linha, int coluna) const;
    QVariant Valor(int linha, const QString& campo) const;

    int RegistroAtual() const { return m_atual; }
    void SetRegistroAtual(int linha);
    QVariant Campo(const QString& nome) const { return Valor(m_atual, nome); }
    // Finds the first row whose column holds the value, fetching further
    // packets up to `limite` rows; -1 when not found.
    int Localizar(int coluna, const QVariant& valor, int limite);

    // What the packets after the first cost: every row the engine gave
    // them (passed over or not), and how many of their runs read the query
    // from its start (an order it could not compare after the last row).
    qint64 LinhasLidas() const { return m_linhasLidas; }
    int LeiturasDoInicio() const { return m_leiturasDoInicio; }

    // The column that identifies a row when the data set is re-run and
    // between packets (default the first column). A key two rows of the
    // query share is found out (the engine asked when a row of a held key
    // comes again changed), and the rows are told apart by all their values
    // from then on; rows equal in every column are counted, each held
    // once per copy.
    void SetCampoChave(const QString& campo) { m_campoChave = campo; }
    int ColunaChave() const;

    void DesabilitarControles();
    void HabilitarControles();

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    // The grid's fetch: never raises; an error ends the fetching.
    void fetchMore(const QModelIndex& pai) override;

    // The text a grid shows: dates dd/mm/yyyy, decimals with a comma.
    static QString TextoExibicao(const QVariant& valor);

signals:
    void RegistroAtualMudou(int linha);

private:
    // Reads rows from the current cursor's row on until `linhas` holds
    // `quantas`; `novas` skips the rows held already (see Mantida).
    void LerPacote(QVector<QByteArray>& linhas, int quantas, bool novas);
    // How a run after the last row held reads.
    enum class EnRodada {
        Inteira,     // the whole query again
        AteOuDepois, // the rows at or after the last row in the order
        Depois,      // the rows after the last row's place (its ties all held)
        Empate,      // the rows of the last row's place, by their key
        Nulos,       // the descending first field's nulls
    };
    // A field of the order, or the key: the column the rows carry it in and
    // the expression WHERE compares.
    struct TCampoContinuacao {
        QString Expressao;
        int Coluna = -1;
        bool Agregada = false;
    };
    bool Resolver(const QString& campo, TCampoContinuacao& resolvido) const;
    // The statement the rows after the last one held come from, with its
    // values, and how it reads. Sets m_nulosAdiante: the first field
    // descends, and the rows where it is null (they sort last) come in a
    // run of their own. `limitar`: the run takes a bound of a packet (a
    // place many rows share is then read by the key).
    QString TextoContinuacao(TParametros& parametros, EnRodada& rodada, bool limitar);
    // Runs it, bounded (when the query takes a bound) to `quantas` new
    // rows, the rows held it meets again and `folga` more.
    void ExecutarContinuacao(int quantas, int folga);
    // What tells a row from the others: its key's value, or all its values
    // when the key is null or repeats.
    QByteArray Identidade(const QByteArray& linha) const;
    // The rows held and then `novas` (a packet being read), by position.
    const QByteArray& Indexada(int posicao, const QVector<QByteArray>& novas) const;
    // Indexes them by identity up to the last one; a key found twice turns
    // to telling rows by their values.
    void IndexarLinhas(const QVector<QByteArray>& novas);
    // The row is one held already or read already (then indexed, to be
    // appended to `novas` by the caller). A row of a key held with other
    // values is asked of the engine: the same row changed since it was
    // held, or another row of a key that repeats.
    bool Mantida(const QByteArray& linha, const QVector<QByteArray>& novas);
    // How many rows of the query carry the key now (2 when it cannot tell).
    qint64 LinhasComAChave(const QVariant& chave);
    // The next rows come from a new run after the last row held: a run
    // stopped at its bound (the first packet's, or a packet's of its own),
    // or the end of a unit of reading closed the cursor.
    bool Continuavel() const;
    // Reads `quantas` rows more (a packet; INT_MAX: every row left).
    void BuscarMais(int quantas = kPacoteLinhas);
    // Each run asks for what it reads: the query takes a bound of ours.
    bool Limitavel() const;
    // The next run reads where a cursor stays open between packets (see above).
    bool CursorDuradouro() const;
    // The rows at the end equal to the last one in the order, itself
    // included (the order's columns given).
    int EmpatesNoFim(const QList<int>& colunas) const;
    // Structural changes are announced only while controls are enabled; a
    // disabled period is announced as one reset when it ends.
    void IniciarMudanca();
    void TerminarMudanca();

    TComandoSQL m_comando;
    // The rows after the first packet, when it was bounded.
    TComandoSQL m_continuacao;
    // How many rows of the query carry a key (see Mantida).
    TComandoSQL m_sondaChave;
    // The statement the next rows come from (one of the two above).
    TComandoSQL* m_cursor = &m_comando;
    QString m_texto;
    TParametros m_parametros;
    // The query's parts, when given so (SetConsulta).
    bool m_emPartes = false;
    QString m_consulta;
    TCondicao m_condicao;
    TOrdenacao m_ordenacao;
    // The engine refused the bound after the last row: the query runs
    // again whole.
    bool m_semLimite = false;
    // The select list of m_consulta.
    ListaSelecao::TLista m_lista;
    // The rows held by the hash of their identity; the first m_indexadas rows
    // are in it. m_porConteudo: a key repeats, rows are told by their values.
    QMultiHash<size_t, int> m_porIdentidade;
    int m_indexadas = 0;
    bool m_porConteudo = false;
    // The fields of the rows held (the statement forgets them when its text changes).
    QStringList m_campos;
    // Their names a-to-z upper case: a field is looked up by name for every
    // row a packet reads (the key), among the hundred fields of a grid.
    QStringList m_camposAZ;
    QList<int> m_tipos;
    // Each row one block of bytes (ClsLinhaCompacta): a grid holds about the
    // text it shows, not a QVariant per cell.
    QVector<QByteArray> m_linhas;
    QString m_campoChave;
    int m_atual = -1;
    int m_controlesDesabilitados = 0;
    quint64 m_geracao = 0;  // one more at every open, close or emptying
    bool m_ativo = false;
    bool m_leNaUnidade = false;
    quint64 m_serieLida = 0;
    quint64 m_suspensaoLida = 0;
    bool m_porPacotes = false;
    bool m_retomar = false;  // see Continuavel
    // The bound of the continuation's run (0: none) and the rows it gave.
    int m_limiteRodada = 0;
    int m_lidasRodada = 0;
    // The run reads the descending first field's values; its nulls follow
    // (m_lerNulos: the next run reads them).
    bool m_nulosAdiante = false;
    bool m_lerNulos = false;
    // The run reads the last row's place by the key (m_empate): the key
    // the run started at (null: the place's start), the last key read, and
    // the rows of the place held before that are not met yet. m_aposEmpate:
    // the place is read whole, the next run reads after it.
    EnRodada m_rodada = EnRodada::Inteira;
    bool m_empate = false;
    bool m_aposEmpate = false;
    QVariant m_chaveInicioEmpate;
    QVariant m_chaveEmpate;
    int m_empatesPendentes = 0;
    // The positions of the rows held the current run met (again, or new):
    // rows equal in every column are each met once.
    QSet<int> m_vistasNaRodada;
    qint64 m_linhasLidas = 0;
    int m_leiturasDoInicio = 0;
};
