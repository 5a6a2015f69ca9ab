#pragma once
// The data behind a query grid or a search: one SELECT kept in its parts
// (select text, WHERE condition with its parameter values, ORDER BY of column
// fields), listening for the database event of its name and re-running on
// it, back on the row that was current.
//
// A data source reads through the workstation's unit of work while one is
// open (searches, lookups: a record a nested dialog just saved is found and
// chosen at once), unless it backs a grid (SetLeNaUnidade(false)), which reads
// committed work only. When the unit ends, a data source that read in it runs
// again outside it: its cursor died with the transaction, and a rollback took
// back rows it showed.
//
// A grid's data source may be given a short read that tells whether the
// rows it shows may have changed (TSinalMudancas): read before the rows at
// each run, and again at each event, an event whose read finds the same
// rows as before the rows shown leaves them as they are. Read before the
// rows, it can only make a change be read twice, never missed: a commit
// between the two reads is in the rows and changes the next answer.
//
// Or the read is of marks the database leaves for each commit, each naming
// the row it changed (by its key) and numbered in the order the commits
// ended: an event reads only the marks after the last one dealt with, and
// leaves the rows when no new mark names a row shown, or a row that now
// sorts among them under the condition (asked of the database, with the
// last row shown as the bound). A mark that names no row, a gap in the
// numbers left too long (the marks removed before they were read), or
// anything the read cannot tell re-reads the rows.
#include "ClsCondicao.h"
#include "ClsConjuntoDados.h"
#include "ClsIDatabaseListener.h"
#include "ClsOrdenacao.h"

#include <QElapsedTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

// A short read (a few rows) whose rows differ after any commit that may
// have changed the rows a data source shows under its condition.
struct TSinalMudancas {
    QString Consulta;
    TParametros Parametros;
    // The marks form (above): the field of the data source's rows the
    // marks' keys are values of; empty for the plain form. Consulta then
    // reads, given :MARCA (the last position dealt with; NULL before the
    // first read), the sequence's current position and each mark after
    // :MARCA (NULL: the last few) with its position and key, at least one
    // row: ATUAL, POSICAO (NULL: no mark), CHAVE (NULL: any row), and
    // optionally FORA: 1 when the row the mark names cannot pass the
    // condition any more (it then matters only if it is shown).
    QString CampoChave;
};
// The read for a data source's SELECT text (without WHERE or ORDER BY) and
// condition; none when those rows cannot be told unchanged cheaply (every
// event re-reads them).
using TFonteSinalMudancas = std::function<std::optional<TSinalMudancas>(const QString& consulta,
                                                                        const TCondicao& condicao)>;

class TOrigemDados : public IDatabaseListener {
public:
    TOrigemDados(const QString& nome, TBancoDados* banco);
    ~TOrigemDados() override;
    TOrigemDados(const TOrigemDados&) = delete;
    TOrigemDados& operator=(const TOrigemDados&) = delete;

    void Notifica(const QString& evento) override;
    QString GetNome() const override { return m_nome; }
    const QString& Nome() const { return m_nome; }

    // The SELECT text, without WHERE or ORDER BY: the condition and the
    // order are appended to it as they are.
    const QString& Consulta() const { return m_consulta; }
    void SetConsulta(const QString& consulta) { m_consulta = consulta; }
    // The condition and the values it refers to go together; a value typed
    // by a user travels among the values, never inside the text.
    const TCondicao& Condicao() const { return m_condicao; }
    const TParametros& Parametros() const { return m_condicao.Parametros; }
    void DefinirCondicao(const TCondicao& condicao) { m_condicao = condicao; }
    void DefinirCondicao(const QString& texto, const TParametros& parametros = {})
    {
        m_condicao = TCondicao(texto, parametros);
    }
    const TOrdenacao& Ordenacao() const { return m_ordenacao; }
    void SetOrdenacao(const TOrdenacao& ordenacao) { m_ordenacao = ordenacao; }
    // "CAMPO [ASC|DESC], ..."; raises Excecao for anything else.
    void SetOrdenacao(const QString& texto) { m_ordenacao = TOrdenacao::DeTexto(texto); }

    // SELECT [WHERE (condição)] [ORDER BY ordenação]
    QString TextoSQL() const;
    // Re-runs the query and returns to the current row, found again by its key.
    void Atualiza();
    // True by default; a grid's data source sets false (see above), and
    // runs again at once when it was first opened inside a unit.
    void SetLeNaUnidade(bool le);
    bool LeNaUnidade() const { return m_dados->LeNaUnidade(); }
    // The last error of a refresh that an event started (it has no caller).
    const QString& UltimoErro() const { return m_ultimoErro; }

    // See above; only a data source that reads committed work only uses it.
    void SetSinalMudancas(TFonteSinalMudancas fonte);
    // Events that found the rows unchanged and left them as they were.
    int EventosSemMudanca() const { return m_eventosSemMudanca; }
    // A gap in the marks' positions is passed after this long (a commit
    // that took its position and failed), or at once when it lies further
    // back than kAtrasoMarcas, which can only be marks already removed
    // (their rows re-read then).
    static constexpr qint64 kEsperaLacunaMs = 10000;
    static constexpr qint64 kAtrasoMarcas = 2048;
    // At most this many students' marks at one event are asked of the
    // database; more re-read the rows.
    static constexpr int kMaximoChavesMarcas = 32;

    TConjuntoDados* ClientDataSet() const { return m_dados.get(); }
    QAbstractItemModel* DataSource() const { return m_dados.get(); }

private:
    // Atualiza for callers that have nobody to report to (events, the end
    // of a unit): an error is kept in UltimoErro.
    void AtualizaSemErro();
    // The change read for the current SELECT and condition, if any.
    std::optional<TSinalMudancas> FonteSinal() const;
    // The rows of a plain change read, sorted.
    QStringList LerSinal(const TSinalMudancas& sinal);
    // The rows shown were read under the current SELECT, condition and
    // order, after a change read that still answers the same.
    bool SemMudancas();

    // The marks form. A mark's key (null: any row) and whether the mark
    // says that row cannot pass the condition.
    struct TMarca {
        QVariant Chave;
        bool Fora = false;
    };
    using TMarcasLidas = std::map<qint64, QList<TMarca>>;
    // The marks after the last position dealt with, not dealt with yet, by
    // position.
    TMarcasLidas LerMarcas(const TSinalMudancas& sinal);
    // The marks dealt with: the last position moved past every position
    // dealt with or given up (`antesDasLinhas`: the rows are read next).
    // False when a gap lies too far back to tell (marks removed unread).
    bool PassarMarcas(const TMarcasLidas& marcas, bool antesDasLinhas);
    // No new mark names a row shown or one that now sorts among them.
    bool MarcasSemMudancas(const TSinalMudancas& sinal);
    // Some of these keys' rows pass the condition and sort no later than
    // the last row fetched (any position once every row is fetched).
    bool EntramNasLinhas(const TSinalMudancas& sinal, const QList<QVariant>& chaves);

    QString m_nome;
    QString m_consulta;
    TCondicao m_condicao;
    TOrdenacao m_ordenacao;
    QString m_ultimoErro;
    std::unique_ptr<TConjuntoDados> m_dados;
    TFonteSinalMudancas m_fonteSinal;
    std::unique_ptr<TComandoSQL> m_sinal;
    // The change read's rows taken before the rows shown, and the statement
    // and values those rows were read with.
    std::optional<QStringList> m_sinalLido;
    QString m_textoLido;
    TParametros m_parametrosLidos;
    int m_eventosSemMudanca = 0;

    // The marks form's state: the marks read with this statement, every
    // position up to Ultima dealt with, those after it in Vistas; the
    // sequence's position at the last read; each gap after Ultima with the
    // time it was first found.
    struct TMarcas {
        QString Consulta;
        std::optional<qint64> Ultima;
        std::set<qint64> Vistas;
        qint64 Atual = 0;
        std::map<qint64, qint64> Lacunas;
    };
    TMarcas m_marcas;
    QElapsedTimer m_relogio;
    std::unique_ptr<TComandoSQL> m_entrada;
};
