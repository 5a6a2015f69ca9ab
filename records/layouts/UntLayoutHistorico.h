#pragma once
// TLayoutHistorico: the frame every record-model layout stands on. It takes
// what the print hands over (record, transfer, kind, series, school,
// student, print date), derives what every layout prints from (the series
// entries to print, the transfer's series, its disciplines and periods, the
// discipline names), checks the model's limits and offers the blocks that
// recur from layout to layout: the page head, series lookup by order, grade
// cells, result texts, criteria and observations, the place-and-date line,
// the signatories and the partial results of a transfer. A layout builds
// its pages from these blocks; every value that comes from the record, the
// school or the student goes into the page escaped.
//
// A calendar is read once per print for each distinct calendar, however
// many grade cells ask for it.
#include "ClsDocumentoImpresso.h"
#include "UntLGImpressaoHistoricos.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The text of an empty cell in the layouts' tables.
inline const QString kEspaco = QStringLiteral("&nbsp;");

class TAluno;
class TCalendario;
class TDisciplinaHistorico;
class TEscola;
class TSerie;

// The settings a layout reads, gathered once per print.
struct TOpcoesLayoutHistorico {
    bool TracosSemNota = false;               // "-" instead of a blank for a discipline a series lacks
    bool DestacarNotasHistorico = true;       // grades below the minimum get their own class
    bool DestacarNotasTransferencia = true;   // the same in the transfer's period grades
    QString Municipio;                        // the issuing municipality's name
    QString UF;                               // its state's abbreviation
    QString NomeSecretaria;                   // the education department, as maintaining body
    // From the program's settings (defaults when they are not loaded).
    static TOpcoesLayoutHistorico DasConfiguracoes();
};

// The lookups a layout makes while it builds: by default the record logic's.
struct TConsultasLayoutHistorico {
    std::function<std::unique_ptr<TSerie>(int)> Serie;
    std::function<std::unique_ptr<TCalendario>(int)> Calendario;
    // The course's wording of a result; empty when it has none.
    std::function<QString(int, const QString&)> DescricaoResultado;
    // The calendar of the course of the record last loaded with its entries.
    std::function<int()> CalendarioCurso;
    static TConsultasLayoutHistorico DaLogica();
};

class TLayoutHistorico : public TDocumentoImpresso, public ILayoutHistorico {
public:
    ~TLayoutHistorico() override;
    void Imprimir() override { TDocumentoImpresso::Imprimir(); }
    // The whole page, without writing it (what Imprimir writes).
    QString Html() { return MontarHtml(); }

    // What differs from member to member in the common state.
    struct TConfiguracao {
        QString Css;                  // the member's stylesheet path
        int PeriodosPadrao = 3;       // period groups when no period list applies
        QStringList NomesPeriodosPadrao;
        bool UsaDisciplinasImpressao = true;
        bool TextoSemNota = true;     // a member that prints TextoSemNota
    };
    // The limits a member checks, in the order they are checked; 0 skips one.
    struct TLimites {
        bool OrdemZero = false;
        int OrdemMaxima = 0;
        int Series = 0;
        int Disciplinas = 0;
        int DisciplinasTransferencia = 0;
    };

protected:
    TLayoutHistorico(const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes,
                     TConsultasLayoutHistorico consultas, TConfiguracao configuracao);

    void ValidarParametros() override;
    virtual TLimites Limites() const = 0;
    // The discipline count the limit is checked against.
    virtual int QuantidadeDisciplinasVerificada() const { return m_disciplinasImpressao.size(); }

    // ----- the page frame -----
    // "<html>", the head with the member's stylesheet, "<body>".
    QStringList Inicio() const;
    static QStringList Fim();
    // Wraps the page's lines in <div id="PaginaFixaRetrato"> (or Paisagem).
    static QStringList Pagina(const QStringList& linhas, bool paisagem);

    // A cell with its content as given (escaped by the caller); 0 leaves a
    // span out.
    static QString Td(const QString& conteudo, const QString& classe = QString(), int colspan = 0, int rowspan = 0);
    // A row of cells on one line.
    static QString Tr(const QStringList& celulas, const QString& classe = QString());
    // n cells holding "&nbsp;".
    static QStringList Vazias(int n, const QString& classe = QString());

    // The row blocks of a grid of every series of the course: how many, the
    // order of the first, the orders above which a block gets its workload
    // and absence rows.
    struct TGeometria {
        int Linhas = 0;
        int PrimeiraOrdem = 1;
        int OrdemDetalhe = 5;
        int Deslocamento = 0;  // 1 when the first series is not printed
        int Ordem(int bloco) const { return PrimeiraOrdem + bloco + Deslocamento; }
    };
    TGeometria Geometria() const;

    // The cells of a series entry's row, one per discipline column.
    enum class EnValorDisciplina { Nota, CargaHoraria, Falta };
    using TBuscaDisciplina = std::function<TDisciplinaHistorico*(const TSerieHistorico&, int)>;
    QStringList CelulasDisciplinas(const TSerieHistorico* serie, const QStringList& nomes, int colunas,
                                   EnValorDisciplina valor, const QString& semDisciplina, const QString& semValor,
                                   const TBuscaDisciplina& busca = {}) const;

    // The rows of a grid of disciplines by knowledge area and area item, in
    // tree order; rows without a discipline fill it up to `minimo`.
    struct TLinhaArvore {
        const TAreaConhecHistorico* Area = nullptr;
        const TItemAreaConhecHistorico* Item = nullptr;
        const TAreaCurricularHistorico* Disciplina = nullptr;  // null on a filler row
        bool PrimeiraDaArea = false;
        bool PrimeiraDoItem = false;
    };
    static QList<TLinhaArvore> LinhasArvore(const TListaAreasConhecHistorico& areas, int minimo);
    // The cells a tree row opens with: the area (on its first row, when
    // named), the item (the same), the discipline's name. `areaEmSpan` puts
    // the area's name in a span of its class inside a "tdAreaConhecimento" cell.
    static QStringList CelulasArvore(const TLinhaArvore& linha, bool possuiItens, bool areaEmSpan);

    // ----- values -----
    static QString E(const QString& texto);
    // The escaped text, or the replacement when it is empty.
    static QString Ou(const QString& texto, const QString& vazio);
    // "dd/mm/yyyy", or the replacement for no date.
    static QString Data(TData data, const QString& vazio = QStringLiteral("&nbsp;"));
    // A text of digits only as its number; anything else (a dash, a blank,
    // a decimal) is 0.
    static int Inteiro(const QString& texto);
    // The whole number a text starts with: "800:30", "800,5" and "800 h"
    // are 800; a text that starts with no digit is 0.
    static int InteiroInicial(const QString& texto);
    // Each line of the text escaped and followed by "<br>"; "&nbsp;" for none.
    static QString LinhasTexto(const QString& texto);

    // ----- series -----
    // The entry printed for the order; null when there is none to print.
    TSerieHistorico* SeriePorOrdem(int ordem) const;
    // An entry shows its values (not the transfer's own series in a transfer print).
    bool NotasVisiveis(const TSerieHistorico* serie) const;
    // In a transfer print, the entry is the series the student is leaving
    // (the transfer's order and year): its values are in the transfer part
    // and its result reads "TRANSFERIDO". A finished year of the same order
    // is not.
    bool SeriePropria(const TSerieHistorico* serie) const;
    // The result text: the course's wording when the entry is of the
    // course's calendar; "&nbsp;" without an entry.
    QString TextoResultado(const TSerieHistorico* serie, bool descricaoOuResultado = false) const;
    // The same, unescaped, for a layout that shortens it; empty without an entry.
    QString ResultadoSemEscape(const TSerieHistorico* serie, bool descricaoOuResultado) const;
    // The absences per hundred of the base (school days for module "I",
    // workload otherwise), cut to one decimal.
    static double PercentualFaltasCortado(const TSerieHistorico& serie);

    // ----- grade cells -----
    // A grade cell of a series entry: "<td>" or "<td class=...>" + value + "</td>".
    QString CelulaNota(const TSerieHistorico& serie, const TDisciplinaHistorico* disciplina, const QString& semNota,
                       const QString& classe = QString()) const;
    // A period grade cell of the transfer's series.
    QString CelulaNotaPeriodo(const TDisciplinaHistorico* disciplina, const QString& semNota) const;
    // The value alone, and whether it is below the minimum.
    QString ValorNota(const QString& nota, int codigoCalendario, const QString& semNota, bool* abaixo,
                      const QString& media = QString(), bool periodo = false) const;
    const TCalendario* Calendario(int codigo) const;

    // ----- texts -----
    QString TextoCriterios() const;
    QString TextoObservacoes() const;
    // "Município - UF, dd de MÊS de aaaa"; a print date that is no date
    // raises the conversion error.
    QString LocalData() const;
    // `tituloMinusculo`: the municipality in title case and the month in
    // lower case, after `separador`.
    QString LocalData(bool tituloMinusculo, const QString& separador = QStringLiteral(",&nbsp;")) const;
    // The school's two signatories: names, posts, authorisations.
    QStringList LinhasSignatarios() const;
    // The transfer's date, "dd/mm/yyyy" when set.
    QString DataTransferencia(const QString& vazio) const;
    // The period names of the transfer guide, with the member's defaults.
    QString NomePeriodo(int indice) const;
    // The transfer's entry for a discipline and a period order; null without one.
    TDisciplinaHistorico* DisciplinaPeriodo(const QString& nome, int ordemPeriodo) const;

    // ----- blocks of the first page -----
    // The school table of the portrait layouts: the unit, its address and
    // postal code, its acts with their dates, telephone and e-mail.
    QStringList TabelaEscolaUnidade() const;
    // The student table's first three rows: name; birth, birthplace and
    // father; sex, nationality and mother.
    QStringList LinhasAlunoFiliacao() const;
    // The parents of a "filho(a) de" sentence, each in bold: "<father> e de
    // <mother>", or the one the registration gives alone.
    QString Filiacao() const;

    // ----- blocks of the second page -----
    // The separator under the school and the student tables, and a "<br>".
    static QStringList SeparacaoCabecalho();
    // The heads of a guide by period: the discipline head spanning both
    // rows, each period's name over its three value heads.
    QStringList CabecasGuia(const QString& cabeca, const QString& classeCabeca, const QString& classePeriodo,
                            const QStringList& rotulos) const;
    // The discipline rows of a guide: the name and, per period, grade,
    // workload and absences of the transfer's series; a row past the names
    // is the given one when it gives any, else blank.
    QStringList LinhasGuia(int linhas, const std::function<QString(int)>& linhaSemNome = {}) const;
    // Criteria beside observations, each in its titled table.
    QStringList TabelaCriteriosObservacoes() const;
    // Place and date, a spacing row and the school's signatories.
    QStringList TabelaAssinaturasEscola() const;

    const THistorico& Historico() const { return *m_historico; }
    const THistorico& Transferencia() const { return *m_transferencia; }
    bool ImpressaoTransferencia() const { return m_tipo == EnTipoHistorico::TipoDocTransferencia; }
    const TEscola& Escola() const { return *m_escola; }
    const TAluno& Aluno() const { return *m_aluno; }
    const TSerie* Serie() const { return m_serie.get(); }
    const TListaSeriesHistorico* SeriesImpressao() const { return m_seriesImpressao.get(); }
    const TSerieHistorico* SerieTransferencia() const { return m_serieTransferencia; }
    int OrdemTransferencia() const { return m_ordemTransferencia; }
    const QStringList& DisciplinasTransferencia() const { return m_disciplinasTransferencia; }
    const QStringList& DisciplinasImpressao() const { return m_disciplinasImpressao; }
    int QuantidadePeriodos() const { return m_quantidadePeriodos; }
    bool PossuiPeriodos() const { return m_periodosTransferencia.has_value(); }
    const QString& TextoSemNota() const { return m_textoSemNota; }
    const TOpcoesLayoutHistorico& Opcoes() const { return m_opcoes; }
    const QString& DataImpressao() const { return m_dataImpressao; }
    // The knowledge areas of the entries to print, or, in a transfer print
    // without them, of every entry of the transfer; an empty list when none.
    std::unique_ptr<TListaAreasConhecHistorico> AreasImpressao() const;

private:
    const THistorico* m_historico;
    const THistorico* m_transferencia;
    EnTipoHistorico::Valores m_tipo;
    const TEscola* m_escola;
    const TAluno* m_aluno;
    QString m_dataImpressao;
    TOpcoesLayoutHistorico m_opcoes;
    TConsultasLayoutHistorico m_consultas;
    TConfiguracao m_configuracao;

    std::unique_ptr<THistorico> m_transferenciaVazia;
    std::unique_ptr<TEscola> m_escolaVazia;
    std::unique_ptr<TAluno> m_alunoVazio;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TListaSeriesHistorico> m_seriesImpressao;
    const TSerieHistorico* m_serieTransferencia = nullptr;
    int m_ordemTransferencia = 0;
    QStringList m_disciplinasTransferencia;
    std::optional<QStringList> m_periodosTransferencia;
    int m_quantidadePeriodos = 0;
    QStringList m_disciplinasImpressao;
    QString m_textoSemNota;
    mutable std::map<int, std::unique_ptr<TCalendario>> m_calendarios;
};
