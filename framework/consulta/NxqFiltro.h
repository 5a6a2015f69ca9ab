#pragma once
// One condition of a query grid's filters: a column (its title and field), a
// type word, a relational operator with its value or bounds, and how it joins
// the active filters before it. Only codes of the fixed tables below are
// accepted; the value texts travel to the database as parameters only.
#include <QString>
#include <QStringList>

namespace Filtros {

// Relational operators, codes 0 to 15.
enum Operador : int {
    Igual = 0,
    Diferente = 1,
    Entre = 2,
    NaoEntre = 3,
    ComecaCom = 4,
    NaoComecaCom = 5,
    Contem = 6,
    NaoContem = 7,
    TerminaCom = 8,
    NaoTerminaCom = 9,
    Maior = 10,
    MaiorIgual = 11,
    Menor = 12,
    MenorIgual = 13,
    Nulo = 14,
    NaoNulo = 15,
};

// Logical operators: how a filter joins the active ones before it.
enum OperadorLogico : int { E = 0, Ou = 1, Nenhum = 2 };

// The type words of the columns.
inline const QString kTexto = QStringLiteral("texto");
inline const QString kData = QStringLiteral("data");
inline const QString kHora = QStringLiteral("hora");
inline const QString kInteiro = QStringLiteral("inteiro");
inline const QString kReal = QStringLiteral("real");

bool TipoValido(const QString& tipo);
bool OperadorValido(int codigo);
bool OperadorLogicoValido(int codigo);

// Code → text ("é igual a"...); another code raises FiltroInvalidoException
// "Operador relacional inválido.".
QString OperadorToStr(int codigo);
// Text → code; another text raises "Operador relacional inválido!".
int StrToOperador(const QString& texto);
// Code → SQL operator ("=", "NOT STARTING WITH"...); another code raises
// "Operador Relacional inválido.".
QString OperadorSQL(int codigo);
// 0 "e", 1 "ou", 2 the empty text; anything else raises "Operador lógico inválido.".
QString OperadorLogicoToStr(int codigo);
int StrToOperadorLogico(const QString& texto);
// The operator texts offered for a type, in the order the filter window lists them.
QStringList OperadoresTipo(const QString& tipo);

}

class TFiltro {
public:
    TFiltro() = default;
    TFiltro(const TFiltro&) = delete;
    TFiltro& operator=(const TFiltro&) = delete;

    // Copies every field of the other filter.
    void Copia(const TFiltro& outro);

    const QString& Descricao() const { return m_descricao; }
    void SetDescricao(const QString& v) { m_descricao = v; }
    bool Ativo() const { return m_ativo; }
    void SetAtivo(bool v) { m_ativo = v; }
    const QString& NomeColuna() const { return m_nomeColuna; }
    void SetNomeColuna(const QString& v) { m_nomeColuna = v; }
    const QString& CampoBD() const { return m_campoBD; }
    void SetCampoBD(const QString& v) { m_campoBD = v; }
    const QString& TipoDados() const { return m_tipoDados; }
    void SetTipoDados(const QString& v) { m_tipoDados = v; }
    int Operador() const { return m_operador; }
    void SetOperador(int v) { m_operador = v; }
    const QString& Valor() const { return m_valor; }
    void SetValor(const QString& v) { m_valor = v; }
    const QString& LimiteInferior() const { return m_limiteInferior; }
    void SetLimiteInferior(const QString& v) { m_limiteInferior = v; }
    const QString& LimiteSuperior() const { return m_limiteSuperior; }
    void SetLimiteSuperior(const QString& v) { m_limiteSuperior = v; }
    int OperadorLogico() const { return m_operadorLogico; }
    void SetOperadorLogico(int v) { m_operadorLogico = v; }
    // A filter a logic object keeps in force under the user's: it is not
    // listed in the filter window and "clear filters" leaves it.
    bool Fixo() const { return m_fixo; }
    void SetFixo(bool v) { m_fixo = v; }

    // The line of the filter window: L, " ", column, " ", operator, " ",
    // value (or "lower e upper" for a between on a type other than "texto").
    // The first filter (no logical operator) therefore begins with a blank.
    QString MontaDescricao() const;
    // Builds the description when it is blank, and returns it.
    const QString& DescricaoMontada();

private:
    QString m_descricao;
    bool m_ativo = false;
    QString m_nomeColuna;
    QString m_campoBD;
    QString m_tipoDados;
    int m_operador = 0;
    QString m_valor;
    QString m_limiteInferior;
    QString m_limiteSuperior;
    int m_operadorLogico = 0;
    bool m_fixo = false;
};
