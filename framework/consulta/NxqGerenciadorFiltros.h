#pragma once
// The filters of one query grid. The manager keeps the user's filters (and
// the fixed ones a logic object keeps under them), turns the active ones
// into the condition of the grid's data source (slot 0 of the module's data
// access) and re-runs it, colours the titles of the filtered columns, and
// opens the filter window and the search window. Every change made through
// it is applied at once; RestauraFiltros alone leaves applying to its caller.
#include "NxqCondicao.h"
#include "NxqFiltro.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class QListWidget;
class TDataAccess;
class TGradeConsulta;
class TOrigemDados;

namespace Nxq {

// One filterable column: its field, its title, its type word and the value
// of the field at the grid's current row (null when the field is null).
class TCampo {
public:
    TCampo() = default;
    TCampo(QString campo, QString titulo, QString tipo, QVariant valor)
        : m_campo(std::move(campo)), m_titulo(std::move(titulo)), m_tipo(std::move(tipo)), m_valor(std::move(valor)) {}

    const QString& NomeCampo() const { return m_campo; }
    const QString& Titulo() const { return m_titulo; }
    const QString& TipoDados() const { return m_tipo; }
    const QVariant& Valor() const { return m_valor; }
    bool Vazio() const { return m_campo.isEmpty(); }

private:
    QString m_campo;
    QString m_titulo;
    QString m_tipo;
    QVariant m_valor;
};

// The type word of a field's values (QMetaType id): text "texto", date and
// date-time "data", time "hora", 32-bit integer "inteiro", other numbers
// (small and 64-bit integers too) "real".
QString TipoDadosCampo(int tipo);

}

using TListaFiltros = std::vector<std::unique_ptr<TFiltro>>;

class TGerenciadorFiltros {
public:
    // The colour of the filtered titles (0xFE5D05 as the settings keep colours).
    static const QColor kCorTituloFiltrado;

    TGerenciadorFiltros(TGradeConsulta* grade, const QString& corCampoFocado, TDataAccess* dados);
    ~TGerenciadorFiltros();
    TGerenciadorFiltros(const TGerenciadorFiltros&) = delete;
    TGerenciadorFiltros& operator=(const TGerenciadorFiltros&) = delete;

    TGradeConsulta* Grade() const { return m_grade; }
    const QString& CorCampoFocado() const { return m_corCampoFocado; }
    // The name the filter files carry: the grid's object name ("DbgConsultaAlunos").
    QString NomeModulo() const;

    // The filter window with the column of that title preselected: true when
    // the user pressed Ok; any other close brings back the filters held when
    // it opened (applied) and gives false.
    bool MostraFiltros(const QString& titulo);

    // Appends the filter (the manager owns it): to the fixed filters when
    // Fixo, else to the user's; the first of its list gets no logical
    // operator. Applies; a filter that cannot be applied is removed again and
    // the error reaches the caller.
    void AdicionaFiltro(std::unique_ptr<TFiltro> filtro);
    void ExcluiFiltro(int indice);
    void ExcluiFiltrosColuna(const QString& titulo);
    bool ExisteFiltroColuna(const QString& titulo) const;
    // Frees every user filter and the kept copy; the fixed ones stay. Applies.
    void LimpaFiltros();
    // Frees the fixed filters. Applies.
    void LimpaFiltrosFixos();
    void SetAtivoFiltro(int indice, bool ativo);
    int QuantidadeAtivos() const;
    bool PossuiFiltros() const { return !m_filtros.empty(); }
    // The descriptions of the active user filters joined by a blank, trimmed.
    QString DescricaoFiltros();
    void GuardaFiltros();
    void RestauraFiltros();
    void AplicaFiltros();

    bool SalvaArquivo(const QString& arquivo);
    // Replaces the user filters by the file's and applies them; false (with
    // the reason) when the file is refused, the filters unchanged.
    bool AbreArquivo(const QString& arquivo, QString* motivo = nullptr);

    // The search window for the column of that title, at the screen position
    // (centred when x or y is negative); its modal result.
    int Localizar(const QString& titulo, int x, int y);
    // Moves the data set to the first row whose field matches the text
    // (blank: a null value), ignoring letter case, the whole value or its
    // beginning. Nothing found, or any error, leaves the row where it was.
    bool LocalizaValor(const QString& titulo, const QString& texto, bool campoInteiro);
    // Every grid column with that title becomes the selected one (the last wins).
    void FocaColuna(const QString& titulo);

    // The filterable fields: the grid's visible columns, in grid order.
    void MontaCampos();
    const std::vector<Nxq::TCampo>& Campos() const { return m_campos; }
    QStringList TitulosCampos() const;
    // The last field with the title; an empty field when none has it.
    Nxq::TCampo CampoPorTitulo(const QString& titulo) const;
    void PreencheListaFiltros(QListWidget* lista);

    const TListaFiltros& Filtros() const { return m_filtros; }
    const TListaFiltros& FiltrosFixos() const { return m_fixos; }
    // The condition of the active filters (fixed ones AND user ones), the
    // one the data source gets: its text and parameters, and what it is made
    // of (a term per filter: field, comparison, parameters; whether only AND
    // joins them), which Condicao::ValorFixo and Condicao::SoCampos read.
    TCondicao MontaWhere() const;
    // A field name as it may reach SQL: the field of a column of this grid
    // (hidden ones too) or one of the fields below; nothing for any other name.
    std::optional<TCampoSQL> CampoGrade(const QString& campoBD) const;
    // Fields of the data source that no column shows but a module's own
    // filters test (a raw value behind a worded column).
    void SetCamposOcultos(const QStringList& campos) { m_camposOcultos = campos; }
    TOrigemDados* Origem() const;

private:
    static void Copiar(const TListaFiltros& origem, TListaFiltros& destino);
    static TCondicao CondicaoDe(const TListaFiltros& filtros, const TResolvedorCampo& resolver, const QString& prefixo);
    void CompactaFiltros();
    void ColoreTitulos();

    TGradeConsulta* m_grade;
    QString m_corCampoFocado;
    TDataAccess* m_dados;
    std::vector<Nxq::TCampo> m_campos;
    TListaFiltros m_filtros;
    TListaFiltros m_fixos;
    TListaFiltros m_guardados;
    QStringList m_camposOcultos;
};
