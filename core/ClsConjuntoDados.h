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
#include "ClsComandoSQL.h"

#include <QAbstractTableModel>

class TConjuntoDados : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPacoteLinhas = 50;

    explicit TConjuntoDados(TBancoDados* banco, QObject* pai = nullptr);
    ~TConjuntoDados() override;

    void SetComandoTexto(const QString& sql) { m_texto = sql; }
    QString ComandoTexto() const { return m_texto; }
    void SetParametros(const TParametros& parametros);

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

    // The column that identifies a row when the data set is re-run (default
    // the first column).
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
    // Reads up to a packet of rows from the current cursor's row on.
    void LerPacote(QVector<QByteArray>& linhas);
    // The first packet's statement stopped at its bound with no cursor
    // after it yet, or the end of a unit of reading closed the cursor: rows
    // may follow.
    bool Continuavel() const;
    void BuscarMais();
    // Structural changes are announced only while controls are enabled; a
    // disabled period is announced as one reset when it ends.
    void IniciarMudanca();
    void TerminarMudanca();

    TComandoSQL m_comando;
    // The rows after the first packet, when it was bounded.
    TComandoSQL m_continuacao;
    // The statement the next rows come from (one of the two above).
    TComandoSQL* m_cursor = &m_comando;
    QString m_texto;
    // The fields of the rows held (the statement forgets them when its text changes).
    QStringList m_campos;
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
    bool m_limitado = false;  // the current run's first statement stops at one packet
};
