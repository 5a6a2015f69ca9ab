// TLGEscolas: finding schools, the duplicate checks, the search dialog and
// the lookups of the small tables of the school registration. A query that
// fails raises: only a query that finds no row answers 0, empty or nothing.
#include "UntLGEscolas.h"

#include "ClsOrdenacao.h"
#include "ClsValida.h"
#include "UntDataAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGControlUtils.h"

#include <algorithm>
#include <set>

namespace {
// Finds schools by census code, by name or through a search list, and answers the duplicate checks
// and small lookups of the registration. Single-value lookups send their SQL through
// ConsultarValor, where a null result means that no row was found. The searches share one data
// source, held by m_dados under kSlotBusca: a Preparar method builds a condition, PrepararBusca
// stores it in m_condicaoBusca and creates or reloads the source, and then AbrirBusca shows it or
// EscolaUnica reads it. Preparing a search therefore replaces the filter left by the previous one.
const int kSlotBusca = 1;
const QString kOrigemBusca = QStringLiteral("LOCALIZARESCOLAS");
const QString kConsultaBusca = QStringLiteral("SELECT CODIGOESCOLA, NOME FROM VISESCOLAS");
const QString kTituloBusca = QStringLiteral("Localizar escola");
const int kTamanhoCodigoIes = 14;

// The tables and columns a duplicate check may name: (table, column).
const std::set<std::pair<QString, QString>>& ColunasConhecidas()
{
    // Built on the first call and kept for the later ones. The comparison is exact, letter case
    // included, so "nome" is refused where "NOME" is accepted.
    static const std::set<std::pair<QString, QString>> colunas{
        {QStringLiteral("TABESCOLA"), QStringLiteral("CODIGOESCOLA")},
        {QStringLiteral("TABESCOLA"), QStringLiteral("NOME")},
        {QStringLiteral("TABESCOLA"), QStringLiteral("CODIGOESCOLAINEP")},
        {QStringLiteral("TABESCOLA"), QStringLiteral("CNPJ")},
        {QStringLiteral("TABESCOLA"), QStringLiteral("CNPJESCOLAPRIVADA")},
        {QStringLiteral("TABESCOLA"), QStringLiteral("CNPJMANTENEDORAPRIVADA")},
    };
    return colunas;
}

// Table and column names cannot be bound as parameters and are pasted into the SQL text, so they
// have to pass here before a statement is built from them.
void ExigirColuna(const QString& tabela, const QString& coluna)
{
    // The braces form a (table, column) pair: TABESCOLA with CNPJ counts 1 and passes, while the
    // same column under another table counts 0 and raises.
    if (!ColunasConhecidas().count({tabela, coluna}))
        throw IdentificadorDesconhecidoException(
            QStringLiteral("A coluna %1 da tabela %2 não pode ser consultada.").arg(coluna, tabela));
}

bool Vazio(const QVariant& valor)
{
    // A text made of blanks counts as no value, but a numeric 0 does not, since its text is "0".
    return valor.isNull() || valor.toString().trimmed().isEmpty();
}

}  // namespace

// ----- finding one school -----

std::unique_ptr<TEscola> TLGEscolas::LerPrimeiraEscola(const QString& sql, const TParametros& parametros)
{
    const QVariant codigo = ConsultarValor(sql, parametros);
    // No match gives an empty TEscola, not a null pointer, so callers have to look at its
    // contents. EscolaUnica differs: it answers nullptr.
    if (codigo.isNull())
        return std::make_unique<TEscola>();
    // The first flag is the one EscolaUnica fills from carregarListas, so the lists are asked for
    // here; the other two, which EscolaUnica turns on, stay off.
    return RecuperarEscola(codigo.toInt(), true, false, false);
}

std::unique_ptr<TEscola> TLGEscolas::RecuperarEscolaPorInep(qint64 codigoInep)
{
    // The census code is bound as text, the way ConsultaEscolaCenso also compares it. Should
    // several schools hold the code, the order makes the lowest school code the one loaded.
    return LerPrimeiraEscola(QStringLiteral("SELECT CODIGOESCOLA FROM TABESCOLA WHERE CODIGOESCOLAINEP = :INEP "
                                            "ORDER BY CODIGOESCOLA"),
                             {{QStringLiteral("INEP"), QString::number(codigoInep)}});
}

// The name has to match within the given state and municipality, so schools of the same name
// elsewhere are not considered. If several still match, the lowest school code wins. The CAST
// gives the parameter the character set that the collation belongs to.
std::unique_ptr<TEscola> TLGEscolas::RecuperarEscolaPorNomeMunicipio(const QString& nome, int codigoMunicipio,
                                                                     int codigoUF)
{
    // WIN_PTBR compares without letter case and accents.
    return LerPrimeiraEscola(
        QStringLiteral("SELECT TABESCOLA.CODIGOESCOLA FROM TABESCOLA "
                       "JOIN TABUF ON TABUF.CODIGOUF = TABESCOLA.CODIGOUF "
                       "JOIN TABMUNICIPIO ON TABMUNICIPIO.CODIGOMUNICIPIO = TABESCOLA.CODIGOMUNICIPIO "
                       "WHERE TABESCOLA.NOME COLLATE WIN_PTBR = CAST(:NOME AS VARCHAR(100) CHARACTER SET WIN1252) "
                       "AND TABESCOLA.CODIGOUF = :UF AND TABESCOLA.CODIGOMUNICIPIO = :MUNICIPIO "
                       "ORDER BY TABESCOLA.CODIGOESCOLA"),
        {{QStringLiteral("NOME"), nome}, {QStringLiteral("UF"), codigoUF},
         {QStringLiteral("MUNICIPIO"), codigoMunicipio}});
}

// The third column tells EscolasCenso which branch brought the row: 1 for the census code, 0 for
// the municipality. The inner IIF yields the municipality for a blank or '0' census code and NULL
// otherwise, and NULL never equals :MUNICIPIO. The expression has to stay identical to the
// index's, or the index no longer serves it.
QString TLGEscolas::ConsultaEscolaCenso()
{
    // The census code's rows and the municipality's schools that hold no
    // census code, each through its own index (IDXESCOLA_MUNICIPIOSEMINEP
    // holds this same expression: no school with a census code and none of
    // another municipality is read); the names are compared by
    // EscolasCenso, folded as the import folds persons' names, which no
    // collation does for repeated blanks. The state and the municipality
    // exist whenever a school names them (foreign keys).
    return QStringLiteral("SELECT CODIGOESCOLA, NOME, IIF(CODIGOESCOLAINEP = :INEP, 1, 0) FROM TABESCOLA "
                          "WHERE CODIGOESCOLAINEP = :INEP "
                          "OR (IIF(COALESCE(TRIM(CODIGOESCOLAINEP), '') IN ('', '0'), CODIGOMUNICIPIO, NULL) "
                          "= :MUNICIPIO AND CODIGOUF = :UF)");
}

// Matches by census code take precedence over matches by name. If school 7 holds the code and
// schools 3 and 9 have the name, only 7 is returned; if no school holds the code, the answer is 3
// and 9. An empty list means neither kind was found.
QList<TLGEscolas::TEscolaCenso> TLGEscolas::EscolasCenso(qint64 codigoInep, const QString& nome, int codigoMunicipio,
                                                         int codigoUF)
{
    // After the folding, simplified() trims the ends and reduces each run of blanks to one, so
    // "ANA  LIMA " and "ANA LIMA" compare equal. Both sides must go through this same function.
    const auto dobrado = [](const QString& texto) { return ControlUtils::RemoverAcentosMaiusculas(texto).simplified(); };
    // Folded once, before the loop, because it is compared with each candidate row.
    const QString procurado = dobrado(nome);
    QList<TEscolaCenso> peloCodigo;
    QList<TEscolaCenso> peloNome;
    auto comando = Consultar(ConsultaEscolaCenso(), {{QStringLiteral("INEP"), QString::number(codigoInep)},
                                                     {QStringLiteral("UF"), codigoUF},
                                                     {QStringLiteral("MUNICIPIO"), codigoMunicipio}});
    for (; !comando->Eof(); comando->Proximo()) {
        TEscolaCenso escola{comando->Valor(0).toInt(), comando->Valor(1).toString(), comando->Valor(2).toInt() == 1};
        // A row found by its census code is accepted whatever its name. The others need an equal
        // folded name, and an empty searched name matches none of them; without that test it would
        // match schools whose name is blank.
        if (escola.PeloCodigoInep)
            peloCodigo.append(escola);
        else if (!procurado.isEmpty() && dobrado(escola.Nome) == procurado)
            peloNome.append(escola);
    }
    // The name matches are used only when the code list is empty; the two lists are never mixed.
    QList<TEscolaCenso>& escolas = peloCodigo.isEmpty() ? peloNome : peloCodigo;
    // The query has no ORDER BY, so the order by school code is made here.
    std::sort(escolas.begin(), escolas.end(),
              [](const TEscolaCenso& a, const TEscolaCenso& b) { return a.Codigo < b.Codigo; });
    return escolas;
}

// Searches all municipalities by name alone and leaves the comparison to the column's own
// collation, unlike RecuperarEscolaPorNomeMunicipio. The lowest code is taken among equal names,
// and no match gives 0, since a null QVariant converts to 0.
int TLGEscolas::RecuperarCodigoEscolaPorNome(const QString& nome)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOESCOLA FROM TABESCOLA WHERE NOME = :NOME ORDER BY CODIGOESCOLA"),
                          {{QStringLiteral("NOME"), nome}})
        .toInt();
}

// ----- checks -----

bool TLGEscolas::ValidarCodigoInep(qint64 codigoInep, int codigoUF)
{
    return TValida::ValidaCodigoEscola(codigoInep, codigoUF);
}

// codigoEscola is the school being checked, whose own row is left out. With a code that no row
// has, any school with the name counts as another one.
bool TLGEscolas::NomeUtilizadoPorOutraEscola(const QString& nome, int codigoEscola)
{
    return ValorUtilizadoPorOutroRegistro(QStringLiteral("NOME"), QStringLiteral("TABESCOLA"),
                                          QStringLiteral("CODIGOESCOLA"), nome, codigoEscola);
}

// The column has to be listed for TABESCOLA in ColunasConhecidas; any other raises. A new column
// to check must be added there first.
bool TLGEscolas::ValorUtilizadoPorOutraEscola(const QString& coluna, const QVariant& valor, int codigoEscola)
{
    return ValorUtilizadoPorOutroRegistro(coluna, QStringLiteral("TABESCOLA"), QStringLiteral("CODIGOESCOLA"), valor,
                                          codigoEscola);
}

// For NOME of school 12 the text becomes SELECT FIRST 1 CODIGOESCOLA FROM TABESCOLA WHERE NOME =
// :VALOR AND CODIGOESCOLA <> :CODIGO, with 12 bound to :CODIGO. The names are placed by arg(),
// while the value and the code stay parameters.
bool TLGEscolas::ValorUtilizadoPorOutroRegistro(const QString& colunaValor, const QString& tabela,
                                                const QString& colunaCodigo, const QVariant& valor,
                                                qint64 codigoRegistro)
{
    // Both names are checked before the value is looked at, so an unknown column raises even when
    // the value is blank.
    ExigirColuna(tabela, colunaValor);
    ExigirColuna(tabela, colunaCodigo);
    // A blank value is never a duplicate: several schools may leave their CNPJ empty.
    if (Vazio(valor))
        return false;
    // Any other row with the value, not only the first one found.
    return !ConsultarValor(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :VALOR AND %1 <> :CODIGO")
                               .arg(colunaCodigo, tabela, colunaValor),
                           {{QStringLiteral("VALOR"), valor.toString()}, {QStringLiteral("CODIGO"), codigoRegistro}})
                .isNull();
}

bool TLGEscolas::InstituicaoSuperiorAtiva(const QString& codigo)
{
    // No institution has a code longer than the column holds.
    if (codigo.size() > kTamanhoCodigoIes)
        return false;
    // An unknown code and an institution in any other state of operation both answer false; the
    // caller cannot tell them apart.
    return !ConsultarValor(QStringLiteral("SELECT CODIGOINSTITUICAOSUPERIOR FROM TABINSTITUICAOSUPERIOR "
                                          "WHERE CODIGOINSTITUICAOSUPERIOR = :CODIGO AND FUNCIONAMENTO = 'ATIVA'"),
                           {{QStringLiteral("CODIGO"), codigo}})
                .isNull();
}

// ----- the search data source -----

TOrigemDados* TLGEscolas::PrepararBusca(const TCondicao& condicao)
{
    // Keeps the prepared condition for CondicaoBusca. It is stored before the source is touched,
    // so it stays set even if the creation below raises.
    m_condicaoBusca = condicao;
    // When the slot already has a source, it is reused: the new condition is set first and
    // Atualiza then reloads the rows under it. Callers receive the same object again, so a pointer
    // kept from an earlier search now shows the new one.
    if (TOrigemDados* origem = m_dados->OrigemDados(kSlotBusca)) {
        origem->DefinirCondicao(condicao);
        origem->Atualiza();
        return origem;
    }
    // Reached while the slot is still empty. The order by NOME is given here and is not set again
    // on reuse.
    if (!m_dados->CriaOrigemDados(kSlotBusca, kOrigemBusca, TOrdenacao::DeTexto(QStringLiteral("NOME")), condicao,
                                  kConsultaBusca))
        throw Excecao(QStringLiteral("Não foi possível consultar as escolas."));
    return m_dados->OrigemDados(kSlotBusca);
}

TOrigemDados* TLGEscolas::PrepararBuscaPorSituacao(EnSituacaoEscola::Valores situacao)
{
    TCondicao condicao;
    // Without a situation the condition stays empty, which lists all schools and also clears a
    // filter left in the shared source.
    if (situacao != EnSituacaoEscola::NenhumaSituacaoEscola)
        condicao = TCondicao(QStringLiteral("SITUACAO = :SITUACAO"),
                             {{QStringLiteral("SITUACAO"), EnSituacaoEscola::ToStr(situacao)}});
    return PrepararBusca(condicao);
}

TOrigemDados* TLGEscolas::PrepararBuscaPorCurso(int codigoCurso)
{
    TCondicao condicao;
    // A code of 0 or less means no filter. The link's CURSOATIVO flag is not tested, so a school
    // whose course is inactive is listed as well.
    if (codigoCurso > 0)
        condicao = TCondicao(QStringLiteral("CODIGOESCOLA IN (SELECT DISTINCT TABESCOLA_CURSO.CODIGOESCOLA "
                                            "FROM TABESCOLA_CURSO WHERE TABESCOLA_CURSO.CODIGOCURSO = :CURSO)"),
                             {{QStringLiteral("CURSO"), codigoCurso}});
    return PrepararBusca(condicao);
}

TOrigemDados* TLGEscolas::PrepararBuscaPorProduto(int codigoProduto)
{
    TCondicao condicao;
    // A code of 0 or less lists all schools. The test on the batches is "not 0", so a negative
    // batch balance also qualifies.
    if (codigoProduto > 0) {
        // A balance row of the product and a batch of it at the school whose balance is not 0.
        condicao = TCondicao(
            QStringLiteral("CODIGOESCOLA IN (SELECT DISTINCT TABESCOLA.CODIGOESCOLA "
            "FROM TABESCOLA, TABSALDOSESTOQUE, TABLOTESPRODUTOS "
            "WHERE TABESCOLA.CODIGOESCOLA = TABSALDOSESTOQUE.CODIGOESCOLA "
            "AND TABSALDOSESTOQUE.CODIGOPRODUTO = :PRODUTO "
            "AND TABSALDOSESTOQUE.CODIGOPRODUTO = TABLOTESPRODUTOS.CODIGOPRODUTO "
            "AND TABSALDOSESTOQUE.CODIGOESCOLA = TABLOTESPRODUTOS.CODIGOESCOLA "
            "AND TABLOTESPRODUTOS.SALDO <> 0)"),
            {{QStringLiteral("PRODUTO"), codigoProduto}});
    }
    return PrepararBusca(condicao);
}

// The typed text is added to the base the caller passes, not to the last filter, so typing "A" and
// then "AB" does not pile up conditions. m_condicaoBusca is left alone, and CondicaoBusca goes on
// answering the condition without the text. With no search prepared yet, nothing happens.
void TLGEscolas::FiltrarBuscaPorNome(const QString& texto, const TCondicao& base)
{
    const TCondicao condicao =
        TCondicao::E(base, TCondicao::Contem({QStringLiteral("NOME")}, QStringLiteral("NOMEBUSCA"), texto));
    TOrigemDados* origem = m_dados->OrigemDados(kSlotBusca);
    if (!origem)
        return;
    origem->DefinirCondicao(condicao);
    origem->Atualiza();
}

TCondicao TLGEscolas::CondicaoBusca() const
{
    return m_condicaoBusca;
}

TOrigemDados* TLGEscolas::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

// ----- the search dialog -----

std::unique_ptr<TEscola> TLGEscolas::LocalizarEscola(EnSituacaoEscola::Valores situacao, bool carregarListas,
                                                     QWidget* pai)
{
    // The source is prepared while the arguments are built, so it is already filtered when
    // AbrirBusca runs.
    return AbrirBusca({PrepararBuscaPorSituacao(situacao), false, carregarListas, kTituloBusca}, nullptr, pai);
}

std::unique_ptr<TEscola> TLGEscolas::LocalizarEscolaCurso(int codigoCurso, QWidget* pai)
{
    return AbrirBusca({PrepararBuscaPorCurso(codigoCurso), false, false, kTituloBusca}, nullptr, pai);
}

std::unique_ptr<TListaEscolas> TLGEscolas::LocalizarEscolas(QWidget* pai)
{
    std::unique_ptr<TListaEscolas> escolas;
    // The list comes back through the pointer, and AbrirBusca's own result is dropped. If the
    // pointer is not filled, the caller receives null instead of an empty list.
    AbrirBusca({PrepararBuscaPorSituacao(EnSituacaoEscola::NenhumaSituacaoEscola), true, false, kTituloBusca},
               &escolas, pai);
    return escolas;
}

std::unique_ptr<TEscola> TLGEscolas::LocalizarEscolaComSaldo(int codigoProduto, const QString& titulo, QWidget* pai)
{
    return AbrirBusca({PrepararBuscaPorProduto(codigoProduto), false, false, titulo}, nullptr, pai);
}

std::unique_ptr<TEscola> TLGEscolas::EscolaUnica(TOrigemDados* origem, bool carregarListas)
{
    // A missing source or a source without a data set is answered like "not exactly one school":
    // nullptr.
    TConjuntoDados* dados = origem ? origem->ClientDataSet() : nullptr;
    if (!dados)
        return nullptr;
    // Two rows are enough to tell one school from several, so the rest of a long list is not asked
    // for.
    dados->BuscarAte(2);
    if (dados->rowCount() != 1)
        return nullptr;
    // An absent or non-numeric code converts to 0 and is rejected below, before a school is
    // loaded.
    const int codigo = dados->Valor(0, QStringLiteral("CODIGOESCOLA")).toInt();
    if (codigo <= 0)
        return nullptr;
    return RecuperarEscola(codigo, carregarListas, true, true);
}

// Opens no dialog, but still goes through PrepararBusca and so changes the filter of the shared
// search source.
std::unique_ptr<TEscola> TLGEscolas::RecuperarEscolaUnica(EnSituacaoEscola::Valores situacao, bool carregarListas)
{
    return EscolaUnica(PrepararBuscaPorSituacao(situacao), carregarListas);
}

std::unique_ptr<TEscola> TLGEscolas::RecuperarEscolaUnicaComSaldo(int codigoProduto)
{
    return EscolaUnica(PrepararBuscaPorProduto(codigoProduto), false);
}

// ----- lookups -----

QStringList TLGEscolas::ListarCargosDirigentes()
{
    QStringList cargos;
    // DISTINCT works on the pair of columns, so one post can still come in several rows and in
    // either column.
    for (auto c = Consultar(QStringLiteral("SELECT DISTINCT CARGOI, CARGOII FROM TABESCOLA")); !c->Eof(); c->Proximo())
        for (int coluna = 0; coluna < 2; ++coluna) {
            const QString cargo = c->Valor(coluna).toString();
            // Keeps the first appearance of each post: rows (DIRETOR, VICE) and (VICE, DIRETOR)
            // give DIRETOR, VICE. The comparison minds letter case, and the result is in reading
            // order, not sorted.
            if (!cargo.isEmpty() && !cargos.contains(cargo))
                cargos.append(cargo);
        }
    return cargos;
}

// The state is needed besides the name because municipalities of different states can share a
// name.
QStringList TLGEscolas::ListarDistritos(const QString& siglaUF, const QString& nomeMunicipio)
{
    return ConsultarTextos(QStringLiteral("SELECT TABDISTRITO.NOME FROM TABDISTRITO "
                                          "JOIN TABMUNICIPIO ON TABMUNICIPIO.CODIGOMUNICIPIO = TABDISTRITO.CODIGOMUNICIPIO "
                                          "JOIN TABUF ON TABUF.CODIGOUF = TABMUNICIPIO.CODIGOUF "
                                          "WHERE TABUF.SIGLA = :UF AND TABMUNICIPIO.NOME = :MUNICIPIO "
                                          "ORDER BY TABDISTRITO.NOME"),
                           {{QStringLiteral("UF"), siglaUF}, {QStringLiteral("MUNICIPIO"), nomeMunicipio}});
}

QStringList TLGEscolas::ListarOrgaosRegionais(int codigoUF)
{
    return ConsultarTextos(QStringLiteral("SELECT NOME FROM TABORGAOREGIONAL WHERE CODIGOUF = :UF ORDER BY NOME"),
                           {{QStringLiteral("UF"), codigoUF}});
}

QStringList TLGEscolas::ListarLinguasIndigenas()
{
    // The list opens with an empty entry, so it holds one item even when the table has no rows;
    // positions are shifted by one against the query.
    QStringList linguas{QString()};
    linguas.append(ConsultarTextos(QStringLiteral("SELECT NOME FROM TABLINGUAINDIGENA ORDER BY NOME")));
    return linguas;
}

// The name is looked up within one municipality, as districts elsewhere may share it; 0 means not
// found.
int TLGEscolas::CodigoDistrito(const QString& nome, int codigoMunicipio)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGODISTRITO FROM TABDISTRITO "
                                         "WHERE CODIGOMUNICIPIO = :MUNICIPIO AND NOME = :NOME"),
                          {{QStringLiteral("MUNICIPIO"), codigoMunicipio}, {QStringLiteral("NOME"), nome}})
        .toInt();
}

// The code is text, unlike a district's, so "not found" is an empty string and leading zeros are
// kept.
QString TLGEscolas::CodigoOrgaoRegional(const QString& nome, int codigoUF)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOORGAOREGIONAL FROM TABORGAOREGIONAL "
                                         "WHERE CODIGOUF = :UF AND NOME = :NOME"),
                          {{QStringLiteral("UF"), codigoUF}, {QStringLiteral("NOME"), nome}})
        .toString();
}

int TLGEscolas::CodigoLinguaIndigena(const QString& nome)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOLINGUAINDIGENA FROM TABLINGUAINDIGENA WHERE NOME = :NOME"),
                          {{QStringLiteral("NOME"), nome}})
        .toInt();
}

// Both codes must agree: a district code paired with another municipality gives an empty name.
QString TLGEscolas::NomeDistrito(int codigoDistrito, int codigoMunicipio)
{
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABDISTRITO "
                                         "WHERE CODIGODISTRITO = :DISTRITO AND CODIGOMUNICIPIO = :MUNICIPIO"),
                          {{QStringLiteral("DISTRITO"), codigoDistrito},
                           {QStringLiteral("MUNICIPIO"), codigoMunicipio}})
        .toString();
}

// Reverse of CodigoOrgaoRegional; the state is part of the search in both directions.
QString TLGEscolas::NomeOrgaoRegional(const QString& codigo, int codigoUF)
{
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABORGAOREGIONAL "
                                         "WHERE CODIGOORGAOREGIONAL = :CODIGO AND CODIGOUF = :UF"),
                          {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("UF"), codigoUF}})
        .toString();
}

QString TLGEscolas::DddMunicipio(int codigoMunicipio)
{
    return ConsultarValor(QStringLiteral("SELECT DDD FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :MUNICIPIO"),
                          {{QStringLiteral("MUNICIPIO"), codigoMunicipio}})
        .toString();
}
