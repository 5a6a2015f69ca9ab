// TLGAlunos: many students read at once. A census of a school asks the
// same things of each of its students; asked one student at a time that is
// a dozen statements a student, so here each question is one statement over
// the caller's selection, giving the same values the one-student reads give.
#include "UntLGAlunos.h"

#include "UntCamposAluno.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"

namespace {

// The flags PROCRECUPERARALUNO computes instead of reading a column. The
// newer row of the same class is looked for by the student's links ("+ 0"
// keeps the optimizer from walking the primary key from the row upwards).
QString ExpressaoCampo(const QString& nome)
{
    if (nome == QLatin1String("MATRICULADOCOMP"))
        return QStringLiteral(
            "IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP L WHERE L.CODIGOALUNO = A.CODIGOALUNO "
            "AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP P WHERE "
            "P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND P.CODIGO + 0 > L.CODIGO)), 'SIM', 'NÃO')");
    if (nome == QLatin1String("MATRICULADOAEE"))
        return QStringLiteral(
            "IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE L WHERE L.CODIGOALUNO = A.CODIGOALUNO "
            "AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE P WHERE "
            "P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND "
            "P.CODIGOALUNOTURMA + 0 > L.CODIGOALUNOTURMA)), 'SIM', 'NÃO')");
    return QStringLiteral("A.") + nome;
}

// The names behind the student's codes, in the order AplicarNomes reads
// them, each under the name of the property it fills and with the joins it
// needs; a code read as NULL is looked up as 0, as the one-student read
// does.
struct TNomeDoCodigo {
    const char* Propriedade;
    const char* Colunas;
    const char* Juncoes;
};
const TNomeDoCodigo kNomes[] = {
    {"UFNATURALIDADE", "UN.SIGLA", "LEFT JOIN TABUF UN ON UN.CODIGOUF = COALESCE(A.CODIGOUFNATURALIDADE, 0)"},
    {"NATURALIDADE", "MN.NOME",
     "LEFT JOIN TABMUNICIPIO MN ON MN.CODIGOMUNICIPIO = COALESCE(A.CODIGONATURALIDADE, 0)"},
    {"PAISORIGEM", "PO.NOME", "LEFT JOIN TABPAIS PO ON PO.CODIGOPAIS = COALESCE(A.CODIGOPAISORIGEM, 0)"},
    {"UF", "U.SIGLA", "LEFT JOIN TABUF U ON U.CODIGOUF = COALESCE(A.CODIGOUF, 0)"},
    {"MUNICIPIO", "M.NOME", "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = COALESCE(A.CODIGOMUNICIPIO, 0)"},
    {"PAIS", "P.NOME", "LEFT JOIN TABPAIS P ON P.CODIGOPAIS = COALESCE(A.CODIGOPAIS, 0)"},
    {"UFRG", "URG.SIGLA", "LEFT JOIN TABUF URG ON URG.CODIGOUF = COALESCE(A.CODIGOUFRG, 0)"},
    {"EMISSORIDENTIDADE", "E.NOME",
     "LEFT JOIN TABEMISSORIDENTIDADE E ON E.CODIGOEMISSORIDENTIDADE = COALESCE(A.CODIGOEMISSORIDENTIDADE, 0)"},
    {"UFCARTORIO", "UC.SIGLA", "LEFT JOIN TABUF UC ON UC.CODIGOUF = COALESCE(A.CODIGOUFCARTORIO, 0)"},
    {"CARTORIO", "C.CODIGOMUNICIPIO, MC.NOME, C.NOME, C.SERVENTIA",
     "LEFT JOIN TABCARTORIOS C ON C.CODIGOCARTORIO = COALESCE(A.CODIGOCARTORIO, 0) "
     "LEFT JOIN TABMUNICIPIO MC ON MC.CODIGOMUNICIPIO = C.CODIGOMUNICIPIO"},
};

// The fields of the student row (as the reading procedure names them) and
// the names behind its codes, in the order AplicarNomes reads them (of
// `campos` only, unless empty; NULL for a name not read), then `extras`.
QString ConsultaAlunos(const QString& selecao, const QStringList& campos, const QStringList& extras)
{
    const auto lido = [&campos](const char* nome) { return campos.isEmpty() || campos.contains(QLatin1String(nome)); };
    QStringList colunas{QStringLiteral("A.CODIGOALUNO")};
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
        if (lido(campo.Nome))
            colunas << ExpressaoCampo(QLatin1String(campo.Nome)) + QStringLiteral(" AS OUT") + QLatin1String(campo.Nome);
    QString juncoes;
    for (const TNomeDoCodigo& nome : kNomes) {
        if (lido(nome.Propriedade)) {
            colunas << QLatin1String(nome.Colunas);
            juncoes += QLatin1Char(' ') + QLatin1String(nome.Juncoes);
        } else {
            for (int i = QLatin1String(nome.Colunas).count(QLatin1Char(',')); i >= 0; --i)
                colunas << QStringLiteral("NULL");
        }
    }
    colunas << extras;
    return QStringLiteral("SELECT %1 FROM (%2) S JOIN TABALUNO A ON A.CODIGOALUNO = S.CODIGOALUNO%3")
        .arg(colunas.join(QStringLiteral(", ")), selecao, juncoes);
}

// The counts are the rows the one-student count reads through
// PROCRECUPERARTURMASCOMPPORALUNO and PROCRECUPERARTURMASAEEPORALUNO (each
// link with its class; the school they join may be missing), counted
// without calling them twice a student; the certificate is asked only of a
// student row with a number (the CASE keeps the others from a search for a
// number without digits), and by its digits, as MatriculaCertidaoUtilizada
// asks it, through the index of the digits. The student's code is
// S.CODIGOALUNO, its row A.
QStringList ColunasCertidaoEMatriculas()
{
    const QString digitos = ChavesPessoa::DigitosSQL(QStringLiteral("A.MATRICULACERTIDAO"));
    return {QStringLiteral("(SELECT COUNT(*) FROM TABALUNOSTURMASCOMP L JOIN TABTURMASCOMPLEMENTARES T "
                           "ON T.CODIGOTURMA = L.CODIGOTURMA WHERE L.CODIGOALUNO = S.CODIGOALUNO) + "
                           "(SELECT COUNT(*) FROM TABALUNOSTURMASAEE L JOIN TABTURMASAEE T "
                           "ON T.CODIGOTURMA = L.CODIGOTURMA WHERE L.CODIGOALUNO = S.CODIGOALUNO)"),
            QStringLiteral("TRIM(A.MATRICULACERTIDAO)"),
            QStringLiteral("CASE WHEN %1 <> '' THEN IIF(EXISTS (SELECT 1 FROM TABALUNO O WHERE %2 = %1 AND "
                           "O.CODIGOALUNO <> A.CODIGOALUNO), 1, 0) END")
                .arg(digitos, ChavesPessoa::DigitosSQL(QStringLiteral("O.MATRICULACERTIDAO")))};
}

void LerCertidaoEMatriculas(const TComandoSQL& c, int primeira, qint64 codigo,
                            TLGAlunos::TCertidoesEMatriculas& lidas)
{
    lidas.MatriculasCompAEE.insert(codigo, c.Valor(primeira).toInt());
    const QVariant numero = c.Valor(primeira + 1);
    if (!numero.isNull() && !numero.toString().isEmpty())
        lidas.Certidoes.insert(codigo, {numero.toString(), c.Valor(primeira + 2).toInt() == 1});
}

}  // namespace

TLGAlunos::TAlunosPorCodigo TLGAlunos::LerAlunosDaSelecao(
    const QString& selecao, const TParametros& parametros, const QStringList& campos, const QStringList& extras,
    const std::function<void(qint64, const TComandoSQL&, int)>& lerExtras)
{
    TAlunosPorCodigo alunos;
    std::vector<const CamposAluno::TCampo*> lidos;
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
        if (campos.isEmpty() || campos.contains(QLatin1String(campo.Nome)))
            lidos.push_back(&campo);
    const int nomes = 1 + int(lidos.size());
    const int primeiraExtra = nomes + 13;
    for (auto c = Consultar(ConsultaAlunos(selecao, campos, extras), parametros); !c->Eof(); c->Proximo()) {
        const qint64 codigo = c->Valor(0).toLongLong();
        auto aluno = std::make_unique<TAluno>();
        for (int i = 0; i < int(lidos.size()); ++i)
            lidos[size_t(i)]->Ler(*aluno, c->Valor(1 + i));
        aluno->SetCodigoAluno(codigo);
        AplicarNomes(*aluno, [&c, nomes](int i) { return c->Valor(nomes + i); });
        if (lerExtras)
            lerExtras(codigo, *c, primeiraExtra);
        alunos.emplace(codigo, std::move(aluno));
    }
    return alunos;
}

TLGAlunos::TAlunosPorCodigo TLGAlunos::RecuperarAlunos(const QString& selecao, const TParametros& parametros)
{
    TAlunosPorCodigo alunos = LerAlunosDaSelecao(selecao, parametros, {}, {}, {});
    RecuperarListasDosAlunos(selecao, parametros, alunos);
    return alunos;
}

TLGAlunos::TAlunosECertidoes TLGAlunos::RecuperarAlunosECertidoes(const QString& selecao,
                                                                  const TParametros& parametros,
                                                                  const QStringList& campos)
{
    TAlunosECertidoes lidos;
    TVinculosListas vinculos;
    const QStringList extras = ColunasListas(QStringLiteral("A.CODIGOALUNO")) + ColunasCertidaoEMatriculas();
    const int certidao = int(vinculos.size());
    try {
        lidos.Alunos = LerAlunosDaSelecao(selecao, parametros, campos, extras,
                                          [&](qint64 codigo, const TComandoSQL& c, int primeira) {
                                              LerColunasListas(c, primeira, codigo, vinculos);
                                              LerCertidaoEMatriculas(c, primeira + certidao, codigo, lidos.Certidoes);
                                          });
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
        // Each part on its own, with its own rule for errors.
        lidos.Alunos = RecuperarAlunos(selecao, parametros);
        lidos.Certidoes = CertidoesEMatriculasCompAEE(selecao, parametros);
        return lidos;
    }
    RecuperarListasDosAlunos(selecao, parametros, lidos.Alunos, &vinculos);
    return lidos;
}

QHash<qint64, int> TLGAlunos::QuantidadesMatriculasCompAEE(const QString& selecao, const TParametros& parametros)
{
    return CertidoesEMatriculasCompAEE(selecao, parametros).MatriculasCompAEE;
}

QHash<qint64, TLGAlunos::TCertidaoAluno> TLGAlunos::CertidoesDosAlunos(const QString& selecao,
                                                                       const TParametros& parametros)
{
    return CertidoesEMatriculasCompAEE(selecao, parametros).Certidoes;
}

TLGAlunos::TCertidoesEMatriculas TLGAlunos::CertidoesEMatriculasCompAEE(const QString& selecao,
                                                                        const TParametros& parametros)
{
    // A selected code without a student row still has its count.
    TCertidoesEMatriculas lidas;
    for (auto c = Consultar(QStringLiteral("SELECT S.CODIGOALUNO, %1 FROM (%2) S "
                                           "LEFT JOIN TABALUNO A ON A.CODIGOALUNO = S.CODIGOALUNO")
                                .arg(ColunasCertidaoEMatriculas().join(QStringLiteral(", ")), selecao),
                            parametros);
         !c->Eof(); c->Proximo())
        LerCertidaoEMatriculas(*c, 1, c->Valor(0).toLongLong(), lidas);
    return lidas;
}
