#pragma once
// TImpressaoAta: what every printed minutes layout shares. It loads the
// minutes' calendar, the letterhead and the settings once per print, pages
// the student rows (every page has its full number of rows, blank ones
// filling the last), wraps each page but the last in the page break, and
// holds the cells, sentences and footers the layouts have in common.
//
// Every value of the minutes goes into the page through Html::Escapar; only
// the layouts' own markup, "&nbsp;" and "<br>" go in as they are. A date
// that is not set prints blank.
#include "ClsAta.h"
#include "ClsDocumentoImpresso.h"
#include "EnumResultado.h"

#include <QStringList>

#include <memory>

class TCalendario;

// The function that gives a stylesheet's path in the program folder.
using TCaminhoCss = QString (*)();

namespace KitAtas {
// The empty cell's content.
extern const QString kNbsp;
QString E(const QString& texto);  // Html::Escapar
// The value escaped; "&nbsp;" when it is empty.
QString Valor(const QString& texto);
// A cell around content that is HTML already.
QString Celula(const QString& conteudo, const QString& classe = {}, int colunas = 1, int linhas = 1);
QString Linha(const QString& celulas, const char* classe = nullptr);
// A discipline's heading cell: its name wrapped into short lines and, unless
// the workload is "null", the workload; a blank cell past the last one.
QString CelulaDisciplina(const TDisciplinaAta* disciplina, int colunas = 1,
                         const QString& cargaHoraria = QStringLiteral("null"));
// The notice of a student who left, between two runs of dashes: the result,
// the series moved to, " EM: " and the leaving date.
QString AvisoComTracos(const TAlunoAta& aluno, int tracos);
// The number with at least that many digits (01, 00042).
QString Zeros(qint64 numero, int digitos);
QString Tracos(int quantidade);
// The student left the class (transferred, evaded, gave up, moved on).
bool Saiu(EnResultado::Valores resultado);
// Of those, the ones moved to another series.
bool MudouDeSerie(EnResultado::Valores resultado);
// A missing grade of these results prints "-".
bool TracoSemNota(EnResultado::Valores resultado);
// Failing results, marked as below the average.
bool Reprovou(EnResultado::Valores resultado);
// Results whose absences, percentage and result print as dashes.
bool ResultadoEmTracos(EnResultado::Valores resultado);
// The absence percentage truncated to one decimal ("12,5"), computed in
// integers; 0 for a base of 0 or less.
QString PercentualFaltas(qint64 faltas, qint64 base);
}  // namespace KitAtas

class TImpressaoAta : public TDocumentoImpresso {
public:
    ~TImpressaoAta() override;

    QString MontarHtml() override;

protected:
    TImpressaoAta(const TAta& ata, bool previa, TCaminhoCss css);

    // ----- what each layout gives -----
    // The page's blocks after the letterhead.
    virtual QStringList MontarCorpoPagina(int pagina) = 0;
    virtual QStringList MontarCabecalhoTabela() = 0;
    // The rows of position k (from 1); past the last student, blank rows.
    virtual QStringList MontarLinhaAluno(int k) = 0;
    // Rows over the whole document (the unified minutes count several).
    virtual int TotalLinhas() const;
    // Called once per print before the pages are built.
    virtual void PrepararImpressao() {}

    // ----- the shared state -----
    const TAta& Ata() const { return m_ata; }
    bool Previa() const { return m_previa; }
    const TCalendario& Calendario() const { return *m_calendario; }
    bool CabecalhoDetalhado() const { return m_detalhado; }
    // Grades below the average and failing results in red (setting).
    bool MarcarAbaixoMedia() const { return m_marcar; }
    int LinhasPorPagina() const { return m_linhasPorPagina; }
    void SetLinhasPorPagina(int linhas) { m_linhasPorPagina = linhas; }
    int PrimeiraLinha() const { return m_primeiraLinha; }
    int Disciplinas() const;
    const TDisciplinaAta* Disciplina(int i) const;  // from 1; null past the last
    TAlunoAta* Aluno(int k) const;                  // from 1; null past the last

    QString TextoTitulo;
    QString DescricaoTipo;
    TData DataResultado;

    // ----- checks -----
    // The three refusals in their order, with the layout's limit.
    void Validar(int alunos, int disciplinas, int limite, const QString& semAluno, const QString& semDisciplina);
    void ValidarAta(int limite, const QString& semAluno = kSemAluno);
    static const QString kSemAluno;

    // ----- shared blocks -----
    QStringList MontarTitulo() const;
    // The grade table of the page: its header, then its positions.
    QStringList MontarTabelaAta(int pagina);
    // The standard school data table (year, school, course, series, class).
    QStringList MontarDadosEscolaPadrao() const;
    // "Aos 12 dias do mês de dezembro de 2026", bold in pieces or whole.
    QString DataPorExtenso(bool negrito, bool mesTitulo, bool negritoInteiro = false) const;
    // The standard opening sentence; the Torrilha one reads "dos <type>" and
    // "do <series>".
    QStringList MontarDescricaoPadrao(bool torrilha) const;
    // The two heading rows of the layouts with a "DISCIPLINA" column: the
    // names over the workloads, each slot with an absences column when
    // `colunaFaltas` (whose number and code headings are then of class
    // "Aluno"), then the absences headings and the result.
    QStringList MontarCabecalhoComCargas(int vagas, bool colunaFaltas, const QStringList& rotulosFaltas) const;
    // The preview's only footer.
    QStringList MontarRodapePrevia(bool negrito) const;
    // Observation, closing sentence of one or two signers and the three
    // signers' table.
    QStringList MontarRodapePadrao() const;
    // Observation when given, the sentence, the two signers and the
    // inspector's stamp.
    QStringList MontarRodapeInspetor(const QString& frase) const;
    QString ObservacaoDoTipo() const;

    // A grade as printed: "-", a formatted number (and whether it is below
    // the minimum), a concept, or empty.
    struct TNota {
        QString Html;
        bool AbaixoMedia = false;
        bool Vazia = false;
    };
    TNota Nota(const TAlunoAta& aluno, const TDisciplinaAta& disciplina, bool tracoSemNota) const;
    TNota FormatarNota(const QString& nota, bool tracoSemNota) const;
    static QString Falta(const TAlunoAta& aluno, const TDisciplinaAta& disciplina);
    // The absence percentage of a student ("-" when the absences, or the
    // workload it needs, are not a whole number); the base is the total
    // workload or the calendar's school days.
    QString PercentualFaltasAluno(const TAlunoAta& aluno, bool exigeCarga, bool baseCarga) const;
    // The result cell: the description, marked when failing.
    QString ClasseResultado(const TAlunoAta& aluno, const QString& outra = {}) const;

    // The letterhead, read once per print.
    const QString& Timbre() const { return m_timbre; }

private:
    QStringList MontarHead() const;
    QStringList MontarPagina(int pagina, int paginas);

    const TAta& m_ata;
    const bool m_previa;
    const TCaminhoCss m_css;
    std::unique_ptr<TCalendario> m_calendario;
    bool m_detalhado = true;
    bool m_marcar = true;
    int m_linhasPorPagina = 25;
    int m_primeiraLinha = 0;
    QString m_timbre;
};
