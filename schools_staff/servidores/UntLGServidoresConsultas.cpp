// TLGServidores: the lookups that fill the staff windows, the duplicate
// checks, the checks of a higher-education course (whose lines the census
// import turns into critics) and the forwarders to the school logic. A
// query that fails raises: only a query that finds no row answers 0, empty
// or nothing.
#include "UntLGServidores.h"

#include "ClsRegistroLogicas.h"
#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGEscolas.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>

#include <set>

namespace {

// The tables and columns a duplicate check may name: (table, column).
const std::set<std::pair<QString, QString>>& ColunasConhecidas()
{
    // Table and column names cannot travel as parameters, so ExisteValorDuplicado puts them into
    // the statement text; this set limits what can get there. To check a new column, add its pair
    // here in upper case, and the table's code column too if the table is new.
    static const std::set<std::pair<QString, QString>> colunas{
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("CODIGOSERVIDOR")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("NOME")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("CPF")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("CODIGOPROFESSORINEP")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("NIS")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("PASSAPORTE")},
        {QStringLiteral("TABSERVIDORES"), QStringLiteral("LOGIN")},
    };
    return colunas;
}

// Brings a name to the form of the entries in ColunasConhecidas, so that " cpf " is looked up as
// "CPF". It has to run before ExigirColuna, whose comparison is exact.
QString Normalizar(const QString& identificador)
{
    return Texto::MaiusculaAZ(identificador.trimmed());
}

void ExigirColuna(const QString& tabela, const QString& coluna)
{
    if (!ColunasConhecidas().count({tabela, coluna}))
        throw IdentificadorDesconhecidoException(
            QStringLiteral("A coluna %1 da tabela %2 não pode ser consultada.").arg(coluna, tabela));
}

// "INSTITUICAO 2=..." for slot 2.
void AdicionarLinha(QStringList& linhas, const char* campo, const TCursoSuperior& curso, const QString& mensagem)
{
    // The field name is passed with its trailing blank, which separates it from the slot number.
    // The part before the equals sign is the key of the line, so a changed field name changes what
    // readers of these lines see.
    linhas.append(QString::fromLatin1(campo) + QString::number(curso.OrdemCursoSuperior()) + QLatin1Char('=') +
                  mensagem);
}

// Answers 0 when there is no settings object. ValidarAnoConclusao takes 0 as having no upper
// limit.
int AnoBaseCenso()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes ? configuracoes->AnoBaseCensoInicial() : 0;
}

}  // namespace

// ----- lookups -----

QStringList TLGServidores::ListarPaises()
{
    return ConsultarTextos(QStringLiteral("SELECT NOME FROM TABPAIS ORDER BY NOME"));
}

QStringList TLGServidores::ListarEmissoresIdentidade()
{
    return ConsultarTextos(QStringLiteral("SELECT NOME FROM TABEMISSORIDENTIDADE ORDER BY NOME"));
}

QStringList TLGServidores::ListarCartorios()
{
    // The names typed for earlier staff members, in a stable order.
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT NOMECARTORIO FROM TABSERVIDORES "
                                          "WHERE NOMECARTORIO IS NOT NULL ORDER BY NOMECARTORIO"),
                           {}, true);
}

// When no row matches, the empty value converts to 0, the number that NomePais in turn treats as
// no country. The other lookups from name to code work the same way.
int TLGServidores::CodigoPais(const QString& nome)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOPAIS FROM TABPAIS WHERE NOME = :NOME"),
                          {{QStringLiteral("NOME"), nome}})
        .toInt();
}

int TLGServidores::CodigoEmissorIdentidade(const QString& nome)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOEMISSORIDENTIDADE FROM TABEMISSORIDENTIDADE WHERE NOME = :NOME"),
                          {{QStringLiteral("NOME"), nome}})
        .toInt();
}

int TLGServidores::CodigoCargo(const QString& cargo)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOCARGO FROM TABCARGOS WHERE CARGO = :CARGO"),
                          {{QStringLiteral("CARGO"), cargo}})
        .toInt();
}

QString TLGServidores::NomePais(int codigo)
{
    // Zero and negative codes stand for nothing chosen, so the answer is empty without a query.
    if (codigo <= 0)
        return QString();
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABPAIS WHERE CODIGOPAIS = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

QString TLGServidores::NomeEmissorIdentidade(int codigo)
{
    if (codigo <= 0)
        return QString();
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABEMISSORIDENTIDADE WHERE CODIGOEMISSORIDENTIDADE = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

QStringList TLGServidores::ListarFuncoes()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT FUNCAO FROM TABESCOLA_PROFESSOR ORDER BY FUNCAO"), {},
                           true);
}

QStringList TLGServidores::ListarSetores()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT SETOR FROM TABESCOLA_PROFESSOR ORDER BY SETOR"), {}, true);
}

QStringList TLGServidores::ListarLocaisOrigem()
{
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT LOCALORIGEM FROM TABESCOLA_PROFESSOR ORDER BY LOCALORIGEM"),
                           {}, true);
}

QStringList TLGServidores::ListarAreasCursoSuperior()
{
    // One entry per area, in the order of the area codes.
    QStringList areas;
    // The table has a row per course, so an area comes back many times. Repeats are dropped here
    // and not with DISTINCT, because the order depends on CODIGOAREA, which is not selected. Rows
    // A, A, B give A, B: the first occurrence sets the place.
    for (const QString& area : ConsultarTextos(QStringLiteral("SELECT AREA FROM TABCURSOSUPERIOR "
                                                              "WHERE AREA IS NOT NULL ORDER BY CODIGOAREA, AREA")))
        if (!areas.contains(area))
            areas.append(area);
    return areas;
}

QStringList TLGServidores::ListarCursosSuperiores(const QString& area, const QString& grau)
{
    return ConsultarTextos(QStringLiteral("SELECT NOME FROM TABCURSOSUPERIOR WHERE AREA = :AREA AND GRAU = :GRAU "
                                          "ORDER BY NOME"),
                           {{QStringLiteral("AREA"), area}, {QStringLiteral("GRAU"), grau}});
}

// The single source of the institution texts: the list shown, the search by text and the search by
// code all go through it. That is what lets a text picked from the list be turned back into its
// code, so a change of format belongs here and nowhere else.
QList<QPair<QString, int>> TLGServidores::InstituicoesSuperioresListadas(int codigoMunicipio)
{
    // The census keeps some names for more than one institution of a
    // municipality (two in operation, or one registered again after another
    // closed): each of those is shown with its code beside the name, so the
    // one chosen is the one saved.
    QList<QPair<QString, int>> instituicoes;
    // Counts the rows of each name. Whether a name repeats is known only after the last row, hence
    // the second pass that adds the codes.
    QHash<QString, int> vezes;
    // The code is sorted as text, so its length comes first to get numeric order within a name: 95
    // comes before 1234, while plain text order would put 1234 first.
    for (auto c = Consultar(QStringLiteral("SELECT NOME, TRIM(CODIGOINSTITUICAOSUPERIOR) FROM TABINSTITUICAOSUPERIOR "
                                           "WHERE CODIGOMUNICIPIO = :MUNICIPIO ORDER BY NOME, "
                                           "CHAR_LENGTH(TRIM(CODIGOINSTITUICAOSUPERIOR)), CODIGOINSTITUICAOSUPERIOR"),
                            {{QStringLiteral("MUNICIPIO"), codigoMunicipio}});
         !c->Eof(); c->Proximo()) {
        const QString nome = c->Valor(0).toString();
        instituicoes.append({nome, c->Valor(1).toString().toInt()});
        ++vezes[nome];
    }
    // The binding is by reference, so the text changes inside the list. The counts stay keyed by
    // the plain name, and each entry is looked up before its own text is replaced: two rows named
    // X with codes 95 and 1234 become "X (95)" and "X (1234)", while a name found once stays as it
    // is.
    for (auto& [texto, codigo] : instituicoes)
        if (vezes.value(texto) > 1)
            texto = QStringLiteral("%1 (%2)").arg(texto, QString::number(codigo));
    return instituicoes;
}

QStringList TLGServidores::ListarInstituicoesSuperiores(int codigoMunicipio)
{
    QStringList textos;
    for (const auto& instituicao : InstituicoesSuperioresListadas(codigoMunicipio))
        textos.append(instituicao.first);
    return textos;
}

int TLGServidores::CodigoAreaCursoSuperior(const QString& area)
{
    // DISTINCT folds the many courses of an area into one row per code. An unknown area gives 0.
    return ConsultarValor(QStringLiteral("SELECT DISTINCT CODIGOAREA FROM TABCURSOSUPERIOR WHERE AREA = :AREA"),
                          {{QStringLiteral("AREA"), area}})
        .toInt();
}

// The code is kept as text and returned as the column holds it, without trimming. The checks
// further down trim it before they test or compare it.
QString TLGServidores::CodigoCursoSuperior(int codigoArea, const QString& nomeCurso)
{
    return ConsultarValor(QStringLiteral("SELECT CODIGOCURSOSUPERIOR FROM TABCURSOSUPERIOR "
                                         "WHERE CODIGOAREA = :AREA AND NOME = :NOME"),
                          {{QStringLiteral("AREA"), codigoArea}, {QStringLiteral("NOME"), nomeCurso}})
        .toString();
}

// The text must be exactly the one listed for the same municipality, including the code in
// brackets when the name repeats. A bare name that occurs twice matches neither entry and gives 0.
int TLGServidores::CodigoInstituicaoSuperior(const QString& texto, int codigoMunicipio)
{
    for (const auto& instituicao : InstituicoesSuperioresListadas(codigoMunicipio))
        if (instituicao.first == texto)
            return instituicao.second;
    return 0;
}

// The inverse of CodigoInstituicaoSuperior, used to show a saved code. It searches only the given
// municipality, so a code that belongs to another one gives an empty text.
QString TLGServidores::TextoInstituicaoSuperior(int codigo, int codigoMunicipio)
{
    for (const auto& instituicao : InstituicoesSuperioresListadas(codigoMunicipio))
        if (instituicao.second == codigo)
            return instituicao.first;
    return QString();
}

EnGrauCursoSuperior::Valores TLGServidores::GrauCursoSuperior(const QString& codigoCurso)
{
    const QVariant grau = ConsultarValor(QStringLiteral("SELECT GRAU FROM TABCURSOSUPERIOR "
                                                        "WHERE CODIGOCURSOSUPERIOR = :CODIGO"),
                                         {{QStringLiteral("CODIGO"), codigoCurso.trimmed()}});
    // A null value means either no such course or a course without a degree, and both become
    // NenhumGrau without reaching the text conversion.
    return grau.isNull() ? EnGrauCursoSuperior::NenhumGrau : EnGrauCursoSuperior::StrToGrauCursoSuperior(grau.toString());
}

// ----- duplicate checks -----

bool TLGServidores::ExisteValorDuplicado(const QString& colunaValor, const QString& tabela, qint64 codigoProprio,
                                         const QVariant& valor, const QString& colunaCodigo)
{
    // All three names are normalised and checked before the value is looked at, so a call with an
    // unknown column raises even when the value is blank.
    const QString coluna = Normalizar(colunaValor);
    const QString nomeTabela = Normalizar(tabela);
    const QString codigo = Normalizar(colunaCodigo);
    ExigirColuna(nomeTabela, coluna);
    ExigirColuna(nomeTabela, codigo);
    // A blank value is never a duplicate; otherwise all the staff members without a NIS or a
    // passport would clash with one another.
    if (valor.isNull() || valor.toString().trimmed().isEmpty())
        return false;
    // A CPF is compared by its digits, whatever form each row keeps it in
    // (the mask, an older row's bare digits); the blank mask is no CPF.
    QString comparada = coluna;
    QString procurado = valor.toString();
    // Both sides must be reduced to digits together: the column through an SQL expression, the
    // typed value in memory. The expression goes into comparada and coluna keeps the plain name,
    // which is the one checked against the known columns. Values of other columns are compared as
    // given, without trimming.
    if (coluna == QLatin1String("CPF")) {
        if (!ChavesPessoa::CPFPreenchido(procurado))
            return false;
        comparada = ChavesPessoa::DigitosSQL(coluna);
        procurado = ChavesPessoa::Digitos(procurado);
    }
    // Any other row with the value, not only the first one found.
    return Existe(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 = :VALOR AND %1 <> :CODIGO")
                      .arg(codigo, nomeTabela, comparada),
                  {{QStringLiteral("VALOR"), procurado}, {QStringLiteral("CODIGO"), codigoProprio}});
}

bool TLGServidores::ExisteServidorMesmoNome(const QString& nome, qint64 codigoProprio)
{
    return ExisteValorDuplicado(QStringLiteral("NOME"), QStringLiteral("TABSERVIDORES"), codigoProprio, nome,
                                QStringLiteral("CODIGOSERVIDOR"));
}

bool TLGServidores::ExisteServidorMesmoNomeNascimento(const QString& nome, qint64 codigoProprio,
                                                      const QString& dataNascimento)
{
    // Only a complete, real date in this format is accepted: 31/02/1980 or a half-typed date gives
    // an invalid QDate, and the answer is then false without a query. The parsed date, not the
    // text, is bound as the parameter, so the comparison is between dates.
    const QDate data = QDate::fromString(dataNascimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid() || nome.trimmed().isEmpty())
        return false;
    return Existe(QStringLiteral("SELECT FIRST 1 CODIGOSERVIDOR FROM TABSERVIDORES "
                                 "WHERE NOME = :NOME AND DATANASCIMENTO = :DATA AND CODIGOSERVIDOR <> :CODIGO"),
                  {{QStringLiteral("NOME"), nome}, {QStringLiteral("DATA"), data},
                   {QStringLiteral("CODIGO"), codigoProprio}});
}

// ----- higher-education course checks -----

bool TLGServidores::VerificarCursoSuperiorExiste(const QString& codigo)
{
    // A blank code answers false before any transaction is opened.
    const QString aparado = codigo.trimmed();
    if (aparado.isEmpty())
        return false;
    try {
        TTransacaoLogica transacao(QStringLiteral("VerificarCursoSuperiorExiste"));
        // The column is trimmed as well, so padding in the stored code does not hide a match. The
        // value read is then compared again in memory, which demands exact equality whatever the
        // database's own comparison lets through.
        const QVariant achado = ConsultarValor(QStringLiteral("SELECT CODIGOCURSOSUPERIOR FROM TABCURSOSUPERIOR "
                                                              "WHERE TRIM(CODIGOCURSOSUPERIOR) = :CODIGO"),
                                               {{QStringLiteral("CODIGO"), aparado}});
        transacao.Confirmar();
        return !achado.isNull() && achado.toString().trimmed() == aparado;
    } catch (const std::exception&) {
        return false;
    }
}

// Each check empties linhas first, so its result speaks of its own findings only and earlier lines
// in the list are lost. Callers that want the lines of several checks join them as
// ValidarCursoSuperior does.
bool TLGServidores::ValidarCodigoCursoSuperior(const TCursoSuperior& curso, QStringList& linhas)
{
    linhas.clear();
    // Without a course code there is nothing to check here and the result is true. With one, the
    // two tests are independent, so a course can get both lines.
    if (!curso.CodigoCursoSuperior().trimmed().isEmpty()) {
        if (curso.CodigoInstituicaoSuperior() == 0)
            AdicionarLinha(linhas, "INSTITUICAO ", curso,
                           QStringLiteral("Código do curso superior informado, porém o código da instituição não foi "
                                          "localizado."));
        if (!VerificarCursoSuperiorExiste(curso.CodigoCursoSuperior()))
            AdicionarLinha(linhas, "CODIGO CURSO ", curso,
                           QStringLiteral("Código do curso superior informado não existe na tabela de cursos de "
                                          "formação superior do censo."));
    }
    return linhas.isEmpty();
}

// The counterpart of ValidarCodigoCursoSuperior: that one reports a course without an institution,
// this one an institution without a course. With both fields empty neither adds a line.
bool TLGServidores::ValidarInstituicaoCursoSuperior(const TCursoSuperior& curso, QStringList& linhas)
{
    linhas.clear();
    if (curso.CodigoInstituicaoSuperior() > 0 && curso.CodigoCursoSuperior().trimmed().isEmpty())
        AdicionarLinha(linhas, "CODIGO CURSO ", curso,
                       QStringLiteral("Código da instituição do curso informado, porém o código do curso não foi "
                                      "localizado."));
    return linhas.isEmpty();
}

bool TLGServidores::ValidarAnoConclusao(const TCursoSuperior& curso, QStringList& linhas)
{
    linhas.clear();
    const int ano = curso.AnoConclusao();
    // A year of zero or less means none was given, and then the course code and the institution
    // are not demanded either.
    if (ano <= 0)
        return true;
    // The base year itself is still accepted: with a base of 2020, a year of 2021 is reported and
    // 2020 goes on to the checks of the code and the institution.
    const int anoBase = AnoBaseCenso();
    if (ano <= kAnoMinimoConclusao) {
        AdicionarLinha(linhas, "ANO CONCLUSAO ", curso,
                       QStringLiteral("Ano de conclusão do curso foi informado, porém ele é anterior a %1.")
                           .arg(kAnoMinimoConclusao));
    } else if (anoBase > 0 && ano > anoBase) {
        // Without a base year in the settings there is nothing to compare with.
        AdicionarLinha(linhas, "ANO CONCLUSAO ", curso,
                       QStringLiteral("Ano de conclusão do curso foi informado, porém ele é posterior a %1.")
                           .arg(anoBase));
    } else {
        // These two checks run only for a year that passed both limits, so a course with a bad
        // year gets the year line alone. The tests do not exclude each other: a good year with
        // neither code nor institution gives two lines.
        if (curso.CodigoCursoSuperior().trimmed().isEmpty())
            AdicionarLinha(linhas, "CODIGO CURSO ", curso,
                           QStringLiteral("Ano de conclusão do curso foi informado, porém o código do curso não foi "
                                          "localizado."));
        if (curso.CodigoInstituicaoSuperior() == 0)
            AdicionarLinha(linhas, "INSTITUICAO ", curso,
                           QStringLiteral("Ano de conclusão do curso foi informado, porém o código da instituição não "
                                          "foi localizado."));
    }
    return linhas.isEmpty();
}

// Runs the three checks in a fixed order and collects their lines. The same key can appear twice:
// for slot 2 with a course code, a good year and no institution, both the code check and the year
// check add an "INSTITUICAO 2=" line. Code that reads the lines must not take the key as unique.
bool TLGServidores::ValidarCursoSuperior(const TCursoSuperior& curso, QStringList& linhas)
{
    QStringList todas;
    QStringList parte;
    // Every check clears parte, so it has to be added to todas before the next one runs.
    ValidarCodigoCursoSuperior(curso, parte);
    todas += parte;
    ValidarAnoConclusao(curso, parte);
    todas += parte;
    ValidarInstituicaoCursoSuperior(curso, parte);
    todas += parte;
    linhas = todas;
    return linhas.isEmpty();
}

// ----- the school logic -----

namespace {
// The school logic, created through the registry when missing.
TLGEscolas& Escolas(RegistroLogicas::TDependencias& dependencias)
{
    // The registry is asked for the module before the instance is read, because the instance may
    // not exist until then. If there is still none, the exception spares the callers a null test
    // and lets them use the reference directly.
    dependencias.Criar(EnModulos::ModuloEscolas);
    if (!TLGEscolas::Instancia())
        throw Excecao(QStringLiteral("O módulo de escolas não está disponível."));
    return *TLGEscolas::Instancia();
}
}  // namespace

std::unique_ptr<TEscola> TLGServidores::RecuperarEscola(int codigo, bool carregarListas, bool carregarCursos,
                                                        bool carregarTurmas)
{
    // Ownership of the school passes to the caller. The three flags go through unchanged, so the
    // caller decides how much is loaded with it.
    return Escolas(m_dependencias).RecuperarEscola(codigo, carregarListas, carregarCursos, carregarTurmas);
}

std::unique_ptr<TEscola> TLGServidores::LocalizarEscola(QWidget* pai)
{
    return Escolas(m_dependencias).LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, false, pai);
}
