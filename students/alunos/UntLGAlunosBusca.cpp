// TLGAlunos: values used by another student, the lists and conversions of
// the registration window, and the search data source.
#include "UntLGAlunos.h"

#include "ClsOrdenacao.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"
#include "UntExcecoesAlunos.h"
#include "UntOrigemDados.h"
#include "ClsAta.h"

namespace {
// PrepararBuscaCondicao creates the search source in this slot of m_dados and
// FiltrarNomeLocalizacao looks it up there again, so both must keep using the same number.
constexpr int kSlotBusca = 1;
const QString kOrigemBusca = QStringLiteral("LOCALIZARALUNOS");
// NOMEPRINCIPAL is NOMEAFETIVO unless that is null or blank, and NOME otherwise.
// PrepararBuscaCondicao sorts by this alias, so the two must be renamed together. The conditions
// put on this query may name columns of the view that it does not return, such as NOME and
// NOMEAFETIVO in FiltrarNomeLocalizacao.
const QString kConsultaBusca = QStringLiteral(
    "SELECT CODIGOALUNO, CASE WHEN ((NOMEAFETIVO IS NOT NULL) AND (TRIM(NOMEAFETIVO) <> '')) THEN NOMEAFETIVO "
    "ELSE NOME END AS NOMEPRINCIPAL, DATANASCIMENTO, MATRICULADO FROM VISALUNOS");
}  // namespace

// ----- values used by another student -----

bool TLGAlunos::ValorDeOutroAluno(const QString& sql, const TParametros& parametros)
{
    // Any other student with the value counts, not only the first row read.
    return ConsultarValorSemErro(sql, parametros).isValid();
}

// The row of codigoAluno is left out of the match, so a student who is being edited does not clash
// with their own stored certificate.
bool TLGAlunos::MatriculaCertidaoUtilizada(const QString& numero, qint64 codigoAluno)
{
    // A certificate that is not filled in is never reported as taken, since several students may
    // lack one; no query is run for it.
    if (!ChavesPessoa::CertidaoPreenchida(numero))
        return false;
    // By its digits: the window's mask and an older row's bare digits are
    // one certificate.
    return ValorDeOutroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :VALOR "
                                            "AND CODIGOALUNO <> :CODIGO")
                                 .arg(ChavesPessoa::DigitosSQL(QStringLiteral("MATRICULACERTIDAO"))),
                             {{QStringLiteral("VALOR"), ChavesPessoa::Digitos(numero)},
                              {QStringLiteral("CODIGO"), codigoAluno}});
}

namespace {
// A column name cannot be a bound parameter and has to be placed in the SQL text itself. This
// function therefore lets through just the two name columns and throws for the rest, so callers
// must pass their column through it before building a query.
QString ColunaNome(const QString& coluna)
{
    if (coluna == QLatin1String("NOME") || coluna == QLatin1String("NOMEAFETIVO"))
        return coluna;
    throw ColunaAlunoInvalidaException(QStringLiteral("A coluna %1 não pode ser consultada.").arg(coluna));
}
}  // namespace

// The comparison is exact: the value is bound as received, spaces included, and trimming serves
// only to recognise a blank one.
bool TLGAlunos::NomeUtilizado(const QString& coluna, const QString& valor, qint64 codigoAluno)
{
    // Checked ahead of the blank test, so a wrong column throws even when there is no value to
    // look for.
    const QString nomeColuna = ColunaNome(coluna);
    if (valor.trimmed().isEmpty())
        return false;
    // One row is enough because only its existence matters, and the student's own row is already
    // excluded by the WHERE clause. Filtering it afterwards would fail if it happened to be the
    // first row returned.
    return ValorDeOutroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :VALOR "
                                            "AND CODIGOALUNO <> :CODIGO")
                                 .arg(nomeColuna),
                             {{QStringLiteral("VALOR"), valor}, {QStringLiteral("CODIGO"), codigoAluno}});
}

// Name and birth date must match in the same row. Two students with one name born on 01/02/2010
// and 03/04/2011 do not count as a repetition here, although NomeUtilizado would report the name.
bool TLGAlunos::NomeDataNascimentoUtilizados(const QString& coluna, const QString& valor, TData dataNascimento,
                                             qint64 codigoAluno)
{
    const QString nomeColuna = ColunaNome(coluna);
    // Both halves of the key are required: with a blank name or an undefined date the answer is
    // false and no query is run.
    if (valor.trimmed().isEmpty() || !dataNascimento.Definida())
        return false;
    return ValorDeOutroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :VALOR "
                                            "AND DATANASCIMENTO = :NASCIMENTO AND CODIGOALUNO <> :CODIGO")
                                 .arg(nomeColuna),
                             {{QStringLiteral("VALOR"), valor},
                              {QStringLiteral("NASCIMENTO"), dataNascimento.ParaQDate()},
                              {QStringLiteral("CODIGO"), codigoAluno}});
}

bool TLGAlunos::ValorJaUtilizado(EnValorUnico coluna, const QString& valor, qint64 codigoAluno)
{
    // The columns come from this fixed list, never from the caller's text.
    QString nomeColuna;
    // This trimmed text is the parameter for the INEP code and the NIS. The CPF case replaces it
    // with digits, and the web protocol replaces it with an integer further down.
    QVariant parametro = valor.trimmed();
    // There is no default branch: a value outside the enumeration leaves nomeColuna empty, and the
    // test after the switch then returns false instead of sending SQL without a column.
    switch (coluna) {
    case EnValorUnico::CPF:
        if (!ChavesPessoa::CPFPreenchido(valor))
            return false;
        // By its digits, whatever form each row keeps it in.
        nomeColuna = ChavesPessoa::DigitosSQL(QStringLiteral("CPF"));
        // Both sides must be reduced in the same way: "000.111.222-33" is bound as "00011122233"
        // and compared with the digits of the stored column.
        parametro = ChavesPessoa::Digitos(valor);
        break;
    case EnValorUnico::CodigoAlunoInep:
        if (!ChavesPessoa::CodigoInepPreenchido(valor))
            return false;
        nomeColuna = QStringLiteral("CODIGOALUNOINEP");
        break;
    case EnValorUnico::NIS:
        nomeColuna = QStringLiteral("NIS");
        break;
    case EnValorUnico::ProtocoloPreMatWeb:
        nomeColuna = QStringLiteral("PROTOCOLOPREMATWEB");
        break;
    }
    // This is the blank test for NIS and the web protocol, which have no check of their own in the
    // switch. Without it, a blank NIS would be looked up as an empty text.
    if (valor.trimmed().isEmpty() || nomeColuna.isEmpty())
        return false;
    // The protocol is compared as a number, so " 0042 " is looked up as 42. Text such as "12A", or
    // a number beyond the range of int such as 3000000000, cannot be converted and is reported as
    // not in use without a query.
    if (coluna == EnValorUnico::ProtocoloPreMatWeb) {
        bool ok = false;
        parametro = valor.trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return ValorDeOutroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :VALOR "
                                            "AND CODIGOALUNO <> :CODIGO")
                                 .arg(nomeColuna),
                             {{QStringLiteral("VALOR"), parametro}, {QStringLiteral("CODIGO"), codigoAluno}});
}

// ----- lists and conversions -----

QStringList TLGAlunos::ListarPaises()
{
    // CodigoPais turns a name from this list back into its code by exact comparison, so the names
    // must reach it unchanged.
    return ConsultarTextosSemErro(QStringLiteral("SELECT NOME FROM TABPAIS ORDER BY NOME"));
}

QStringList TLGAlunos::ListarEmissoresIdentidade()
{
    return ConsultarTextosSemErro(QStringLiteral("SELECT NOME FROM TABEMISSORIDENTIDADE ORDER BY NOME"));
}

// The enumeration picks a column of TABALUNO, so the text placed in the SQL comes from these
// literals and not from the caller. A new list needs a new enumerator and a case here.
QStringList TLGAlunos::ListarDistintos(EnListaDistinta lista)
{
    // The starting value keeps the pointer valid even for a value that matches no case.
    const char* coluna = "RELIGIAO";
    switch (lista) {
    case EnListaDistinta::Religioes: coluna = "RELIGIAO"; break;
    case EnListaDistinta::NomesPais: coluna = "NOMEPAI"; break;
    case EnListaDistinta::NomesMaes: coluna = "NOMEMAE"; break;
    case EnListaDistinta::ProfissoesPais: coluna = "PROFISSAOPAI"; break;
    case EnListaDistinta::ProfissoesMaes: coluna = "PROFISSAOMAE"; break;
    case EnListaDistinta::Transportadores: coluna = "NOMETRANSPORTADOR"; break;
    case EnListaDistinta::LocalidadesTransporte: coluna = "LOCALIDADETRANSPORTE"; break;
    case EnListaDistinta::Rotas: coluna = "ROTA"; break;
    }
    // The query sets no order, so a caller that needs the values sorted must not rely on the
    // sequence in which they come back.
    return ConsultarTextosSemErro(
        QStringLiteral("SELECT DISTINCT %1 FROM TABALUNO").arg(QLatin1String(coluna)));
}

// A name that is not found gives 0, because an empty QVariant converts to 0.
int TLGAlunos::CodigoPais(const QString& nome)
{
    return ConsultarValorSemErro(QStringLiteral("SELECT CODIGOPAIS FROM TABPAIS WHERE NOME = :NOME"),
                                 {{QStringLiteral("NOME"), nome}})
        .toInt();
}

// A code without a country gives an empty string.
QString TLGAlunos::NomePais(int codigo)
{
    return ConsultarValorSemErro(QStringLiteral("SELECT NOME FROM TABPAIS WHERE CODIGOPAIS = :CODIGO"),
                                 {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

int TLGAlunos::CodigoEmissorIdentidade(const QString& nome)
{
    return ConsultarValorSemErro(
               QStringLiteral("SELECT CODIGOEMISSORIDENTIDADE FROM TABEMISSORIDENTIDADE WHERE NOME = :NOME"),
               {{QStringLiteral("NOME"), nome}})
        .toInt();
}

QString TLGAlunos::NomeEmissorIdentidade(int codigo)
{
    // CodigoEmissorIdentidade returns 0 for an unknown name; that value ends here as an empty
    // name, without a query.
    if (codigo <= 0)
        return {};
    return ConsultarValorSemErro(
               QStringLiteral("SELECT NOME FROM TABEMISSORIDENTIDADE WHERE CODIGOEMISSORIDENTIDADE = :CODIGO"),
               {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

// The code is text and is matched together with the state, so the same regional code under another
// state is not returned.
QString TLGAlunos::NomeOrgaoRegional(const QString& codigo, int codigoUF)
{
    return ConsultarValorSemErro(QStringLiteral("SELECT NOME FROM TABORGAOREGIONAL WHERE CODIGOORGAOREGIONAL = "
                                                ":CODIGO AND CODIGOUF = :UF"),
                                 {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("UF"), codigoUF}})
        .toString();
}

QStringList TLGAlunos::ListarCartorios(int codigoMunicipio)
{
    return ConsultarTextosSemErro(
        QStringLiteral("SELECT DISTINCT NOME FROM TABCARTORIOS WHERE CODIGOMUNICIPIO = :MUNICIPIO"),
        {{QStringLiteral("MUNICIPIO"), codigoMunicipio}});
}

int TLGAlunos::CodigoCartorio(int codigoMunicipio, const QString& nome)
{
    // Zero or less means "no municipality". It needs its own SQL because a comparison with = never
    // matches a NULL column, so binding 0 in the query below would not find these registry
    // offices.
    if (codigoMunicipio <= 0)
        return ConsultarValorSemErro(QStringLiteral("SELECT FIRST 1 CODIGOCARTORIO FROM TABCARTORIOS "
                                                    "WHERE CODIGOMUNICIPIO IS NULL AND NOME = :NOME"),
                                     {{QStringLiteral("NOME"), nome}})
            .toInt();
    return ConsultarValorSemErro(QStringLiteral("SELECT FIRST 1 CODIGOCARTORIO FROM TABCARTORIOS "
                                                "WHERE CODIGOMUNICIPIO = :MUNICIPIO AND NOME = :NOME"),
                                 {{QStringLiteral("MUNICIPIO"), codigoMunicipio}, {QStringLiteral("NOME"), nome}})
        .toInt();
}

// Works in place: cartorio must arrive with its code set. If the code does not exist, the object
// keeps the values it came with.
void TLGAlunos::RecuperarCartorio(TCartorio& cartorio)
{
    try {
        // The LEFT JOIN keeps a registry office that has no municipality; an inner join would make
        // it look as if the office did not exist.
        const auto linha = Consultar(QStringLiteral("SELECT C.CODIGOMUNICIPIO, M.NOME, C.NOME, C.SERVENTIA FROM "
                                                    "TABCARTORIOS C LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = "
                                                    "C.CODIGOMUNICIPIO WHERE C.CODIGOCARTORIO = :CODIGO"),
                                     {{QStringLiteral("CODIGO"), cartorio.Codigo()}});
        if (linha->Eof())
            return;
        // A NULL municipality becomes 0, which CodigoCartorio in turn treats as "no municipality".
        cartorio.SetCodigoMunicipio(linha->Valor(0).toInt());
        cartorio.SetMunicipio(linha->Valor(1).toString());
        cartorio.SetNome(linha->Valor(2).toString());
        cartorio.SetServentia(linha->Valor(3).toString());
    } catch (const DBConnectionException&) {
        // A lost connection goes on to the caller, while other Excecao failures end quietly. Keep
        // this handler ahead of the general one, or connection failures could be swallowed too.
        throw;
    } catch (const Excecao&) {
    }
}

std::unique_ptr<TListaAlunos> TLGAlunos::ListarAlunosFalecidos()
{
    auto lista = std::make_unique<TListaAlunos>();
    // A death may be recorded as the final result in TABALUNO or as a movement in a complementary
    // or AEE class, so all three are read. UNION also removes repeats between them: a student
    // marked in two places appears once. MOVIMENTO is supplied once and serves both places that
    // name it.
    const QStringList codigos = ConsultarTextosSemErro(
        QStringLiteral("SELECT DISTINCT CODIGOALUNO FROM TABALUNO WHERE RESULTADOFINAL = :FALECIDO "
                       "UNION SELECT DISTINCT CODIGOALUNO FROM TABALUNOSTURMASCOMP WHERE MOVIMENTO = :MOVIMENTO "
                       "UNION SELECT DISTINCT CODIGOALUNO FROM TABALUNOSTURMASAEE WHERE MOVIMENTO = :MOVIMENTO"),
        {{QStringLiteral("FALECIDO"), EnResultado::ToStr(EnResultado::Falecido)},
         {QStringLiteral("MOVIMENTO"), EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoFalecido)}});
    for (const QString& codigo : codigos) {
        auto aluno = std::make_unique<TAluno>();
        // The code is the one field filled in here; these objects serve for lookups by code, not
        // for display.
        aluno->SetCodigoAluno(codigo.toLongLong());
        lista->Adiciona(std::move(aluno));
    }
    return lista;
}

bool TLGAlunos::AlunoFalecido(qint64 codigo)
{
    // The whole list is read for this one answer. Code that checks many students should fetch the
    // list once and search it, as MontarCandidatosMatricula does. The temporary list lives until
    // the comparison ends, so the pointer is not used after it is freed.
    return ListarAlunosFalecidos()->ObterPorCodigo(codigo) != nullptr;
}

// The position in the array is the view number: 0 current class, 1 complementary, 2 AEE, 3
// pre-enrolment, 4 and 5 the two census sendings. Reordering the queries would silently give a
// view the schools of another.
QStringList TLGAlunos::ListarEscolasVisao(int visao)
{
    // The school column of each view read from the tables behind it: the
    // views compute every column of every student, which on a large school
    // network took seconds at each refresh of the school box.
    static const char* const consultas[] = {
        // VISALUNOS.ESCOLA: the school of the student's current class.
        "SELECT DISTINCT E.NOME FROM TABESCOLA E WHERE EXISTS (SELECT 1 FROM TABTURMA T JOIN TABALUNO A ON "
        "A.CODIGOTURMA = T.CODIGOTURMA WHERE T.CODIGOESCOLA = E.CODIGOESCOLA)",
        // The complementary and AEE views: the schools of the classes with links.
        "SELECT DISTINCT E.NOME FROM TABESCOLA E WHERE EXISTS (SELECT 1 FROM TABTURMASCOMPLEMENTARES T JOIN "
        "TABALUNOSTURMASCOMP L ON L.CODIGOTURMA = T.CODIGOTURMA WHERE T.CODIGOESCOLA = E.CODIGOESCOLA)",
        "SELECT DISTINCT E.NOME FROM TABESCOLA E WHERE EXISTS (SELECT 1 FROM TABTURMASAEE T JOIN TABALUNOSTURMASAEE L "
        "ON L.CODIGOTURMA = T.CODIGOTURMA WHERE T.CODIGOESCOLA = E.CODIGOESCOLA)",
        // ESCOLAPREMATRICULA: the school of each student's first reservation.
        "SELECT DISTINCT E.NOME FROM TABALUNOSPREMATRICULAS PM JOIN TABTURMA T ON T.CODIGOTURMA = PM.CODIGOTURMA "
        "JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA WHERE PM.CODIGOTURMA = (SELECT MIN(X.CODIGOTURMA) FROM "
        "TABALUNOSPREMATRICULAS X WHERE X.CODIGOALUNO = PM.CODIGOALUNO)",
        // The schools the census sendings name.
        "SELECT DISTINCT E.NOME FROM TABALUNOSCENSO C JOIN TABESCOLA E ON E.CODIGOESCOLA = C.CODIGOESCOLA WHERE "
        "C.CENSO = 1",
        "SELECT DISTINCT E.NOME FROM TABALUNOSCENSO C JOIN TABESCOLA E ON E.CODIGOESCOLA = C.CODIGOESCOLA WHERE "
        "C.CENSO = 2",
    };
    // These limits follow the six queries above and must change along with the array, since an
    // index outside it would read past its end.
    if (visao < 0 || visao > 5)
        return {};
    QStringList escolas;
    // Blank names are dropped so that they do not become empty choices; the others are kept
    // untrimmed, exactly as stored.
    for (const QString& escola : ConsultarTextosSemErro(QString::fromLatin1(consultas[visao])))
        if (!escola.trimmed().isEmpty())
            escolas.append(escola);
    return escolas;
}

// ----- the search data source -----

TOrigemDados* TLGAlunos::PrepararBusca(bool somenteMatriculados)
{
    // Left empty, the condition restricts nothing and the search covers enrolled and other
    // students alike.
    TCondicao condicao;
    if (somenteMatriculados)
        condicao = TCondicao(QStringLiteral("MATRICULADO = :MATRICULADOBUSCA"),
                             {{QStringLiteral("MATRICULADOBUSCA"), QStringLiteral("SIM")}});
    return PrepararBuscaCondicao(condicao);
}

TOrigemDados* TLGAlunos::PrepararBuscaCondicao(const TCondicao& condicao)
{
    // Remembers the condition the search was prepared with. FiltrarNomeLocalizacao does not change
    // it, so it stays free of the text typed by the user.
    m_condicaoBusca = condicao;
    // An existing source is reused with the new condition and refreshed, so a pointer obtained
    // earlier shows the new search as well. The slot goes on handing out this object, so callers
    // must not delete it.
    if (TOrigemDados* origem = m_dados->OrigemDados(kSlotBusca)) {
        origem->DefinirCondicao(condicao);
        origem->Atualiza();
        return origem;
    }
    // Failure to create the source becomes an exception, so callers do not have to interpret a
    // false result.
    if (!m_dados->CriaOrigemDados(kSlotBusca, kOrigemBusca, TOrdenacao::DeTexto(QStringLiteral("NOMEPRINCIPAL")),
                                  condicao, kConsultaBusca))
        throw Excecao(QStringLiteral("Não foi possível consultar os alunos."));
    return m_dados->OrigemDados(kSlotBusca);
}

void TLGAlunos::FiltrarNomeLocalizacao(const QString& texto, const TCondicao& base)
{
    // A student must satisfy base and have the text in either name. Pass the fixed restriction,
    // such as enrolled students only, in base every time, because this condition takes the place
    // of the one set before.
    const TCondicao condicao = TCondicao::E(
        base, TCondicao::Contem({QStringLiteral("NOME"), QStringLiteral("NOMEAFETIVO")}, QStringLiteral("NOMEBUSCA"),
                                texto));
    TOrigemDados* origem = m_dados->OrigemDados(kSlotBusca);
    // Before a search has been prepared the slot is empty, and the filter does nothing.
    if (!origem)
        return;
    origem->DefinirCondicao(condicao);
    origem->Atualiza();
}

TOrigemDados* TLGAlunos::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

// ----- the search dialog -----

std::unique_ptr<TAluno> TLGAlunos::LocalizarAluno(bool somenteMatriculados, QWidget* pai)
{
    return LocalizarAlunoTitulo(somenteMatriculados, QStringLiteral("Localizar aluno"), pai);
}

std::unique_ptr<TAluno> TLGAlunos::LocalizarAlunoTitulo(bool somenteMatriculados, const QString& titulo,
                                                        QWidget* pai)
{
    // Must come before AbrirBusca, so that the dialog opens on the source with the right condition
    // and not on that of an earlier search.
    PrepararBusca(somenteMatriculados);
    return AbrirBusca(titulo, pai);
}

// For minutes other than the main ones, the choice is between the given student and the students
// saved there with the result NOA who are not among its rows. For the main minutes, the rows held
// in memory decide first whether there is any restriction at all.
TCondicao TLGAlunos::CondicaoBuscaAta(bool somenteOutros, const TAta& ata, qint64 codigoAluno)
{
    // The codes of the minutes' rows, each a parameter ("0" for none).
    QStringList marcadores;
    TParametros parametros;
    const TListaAlunoAta* alunos = ata.Alunos();
    // The list may be null, which counts as no rows. Rows with codes 15 and 27 give the text
    // ":ATAALUNO0, :ATAALUNO1" with 15 and 27 as values, so marker and parameter must be numbered
    // alike.
    for (int i = 0; alunos && i < alunos->Count(); ++i) {
        marcadores.append(QStringLiteral(":ATAALUNO%1").arg(i));
        parametros.append({QStringLiteral("ATAALUNO%1").arg(i), alunos->GetItem(i)->CodigoAluno()});
    }
    const bool possuiAlunos = !marcadores.isEmpty();
    // An empty IN () is not valid SQL, so a single marker with value 0 fills it. possuiAlunos is
    // computed beforehand because the marker list is no longer empty after this.
    if (!possuiAlunos) {
        marcadores.append(QStringLiteral(":ATAALUNO0"));
        parametros.append({QStringLiteral("ATAALUNO0"), 0});
    }
    const TCondicao soOAluno(QStringLiteral("CODIGOALUNO = :ALUNOATA"), {{QStringLiteral("ALUNOATA"), codigoAluno}});
    if (ata.Tipo() != EnTipoAta::AtaPrincipal) {
        if (!somenteOutros)
            return soOAluno;
        // Added only on the path whose SQL names it, so the other conditions do not carry a
        // parameter they do not use.
        parametros.append({QStringLiteral("CODIGOATABUSCA"), ata.Codigo()});
        return TCondicao(QStringLiteral("CODIGOALUNO IN (SELECT DISTINCT CODIGOALUNO FROM TABALUNOATA WHERE CODIGOATA = "
                                        ":CODIGOATABUSCA AND RESULTADOFINAL = 'NOA' AND CODIGOALUNO NOT IN (%1))")
                             .arg(marcadores.join(QStringLiteral(", "))),
                         parametros);
    }
    // Tested before somenteOutros: main minutes without rows leave the search unrestricted, even
    // when the caller asked for the given student.
    if (!possuiAlunos)
        return TCondicao();
    if (!somenteOutros)
        return soOAluno;
    return TCondicao(QStringLiteral("CODIGOALUNO NOT IN (SELECT DISTINCT CODIGOALUNO FROM TABALUNOATA WHERE "
                                    "CODIGOALUNO IN (%1))")
                         .arg(marcadores.join(QStringLiteral(", "))),
                     parametros);
}

std::unique_ptr<TAluno> TLGAlunos::LocalizarAlunoAta(bool somenteOutros, const TAta& ata, qint64 codigoAluno,
                                                     QWidget* pai)
{
    PrepararBuscaCondicao(CondicaoBuscaAta(somenteOutros, ata, codigoAluno));
    return AbrirBusca(QStringLiteral("Localizar aluno"), pai);
}
