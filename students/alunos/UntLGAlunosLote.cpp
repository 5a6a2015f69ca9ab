// TLGAlunos: many students read at once. A census of a school asks the
// same things of each of its students; asked one student at a time that is
// a dozen statements a student, so here each question is one statement over
// the caller's selection, giving the same values the one-student reads give.
#include "UntLGAlunos.h"

#include "UntCamposAluno.h"
#include "UntDataAccess.h"

namespace {

// The flags PROCRECUPERARALUNO computes instead of reading a column.
QString ExpressaoCampo(const QString& nome)
{
    if (nome == QLatin1String("MATRICULADOCOMP"))
        return QStringLiteral(
            "IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP L WHERE L.CODIGOALUNO = A.CODIGOALUNO "
            "AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASCOMP P WHERE "
            "P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND P.CODIGO > L.CODIGO)), 'SIM', 'NÃO')");
    if (nome == QLatin1String("MATRICULADOAEE"))
        return QStringLiteral(
            "IIF(EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE L WHERE L.CODIGOALUNO = A.CODIGOALUNO "
            "AND L.MOVIMENTO = 'MATRICULADO' AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMASAEE P WHERE "
            "P.CODIGOALUNO = L.CODIGOALUNO AND P.CODIGOTURMA = L.CODIGOTURMA AND "
            "P.CODIGOALUNOTURMA > L.CODIGOALUNOTURMA)), 'SIM', 'NÃO')");
    return QStringLiteral("A.") + nome;
}

// The fields of the student row (as the reading procedure names them) and
// the names behind its codes, in the order AplicarNomes reads them; a code
// read as NULL is looked up as 0, as the one-student read does.
QString ConsultaAlunos(const QString& selecao)
{
    QStringList colunas{QStringLiteral("A.CODIGOALUNO")};
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
        colunas << ExpressaoCampo(QLatin1String(campo.Nome)) + QStringLiteral(" AS OUT") + QLatin1String(campo.Nome);
    colunas << QStringLiteral("UN.SIGLA, MN.NOME, PO.NOME, U.SIGLA, M.NOME, P.NOME, URG.SIGLA, E.NOME, UC.SIGLA, "
                              "C.CODIGOMUNICIPIO, MC.NOME, C.NOME, C.SERVENTIA");
    return QStringLiteral("SELECT %1 FROM (%2) S JOIN TABALUNO A ON A.CODIGOALUNO = S.CODIGOALUNO "
                          "LEFT JOIN TABUF UN ON UN.CODIGOUF = COALESCE(A.CODIGOUFNATURALIDADE, 0) "
                          "LEFT JOIN TABMUNICIPIO MN ON MN.CODIGOMUNICIPIO = COALESCE(A.CODIGONATURALIDADE, 0) "
                          "LEFT JOIN TABPAIS PO ON PO.CODIGOPAIS = COALESCE(A.CODIGOPAISORIGEM, 0) "
                          "LEFT JOIN TABUF U ON U.CODIGOUF = COALESCE(A.CODIGOUF, 0) "
                          "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = COALESCE(A.CODIGOMUNICIPIO, 0) "
                          "LEFT JOIN TABPAIS P ON P.CODIGOPAIS = COALESCE(A.CODIGOPAIS, 0) "
                          "LEFT JOIN TABUF URG ON URG.CODIGOUF = COALESCE(A.CODIGOUFRG, 0) "
                          "LEFT JOIN TABEMISSORIDENTIDADE E ON E.CODIGOEMISSORIDENTIDADE = "
                          "COALESCE(A.CODIGOEMISSORIDENTIDADE, 0) "
                          "LEFT JOIN TABUF UC ON UC.CODIGOUF = COALESCE(A.CODIGOUFCARTORIO, 0) "
                          "LEFT JOIN TABCARTORIOS C ON C.CODIGOCARTORIO = COALESCE(A.CODIGOCARTORIO, 0) "
                          "LEFT JOIN TABMUNICIPIO MC ON MC.CODIGOMUNICIPIO = C.CODIGOMUNICIPIO")
        .arg(colunas.join(QStringLiteral(", ")), selecao);
}

}  // namespace

TLGAlunos::TAlunosPorCodigo TLGAlunos::RecuperarAlunos(const QString& selecao, const TParametros& parametros)
{
    TAlunosPorCodigo alunos;
    const std::vector<CamposAluno::TCampo>& campos = CamposAluno::Campos();
    const int nomes = 1 + int(campos.size());
    for (auto c = Consultar(ConsultaAlunos(selecao), parametros); !c->Eof(); c->Proximo()) {
        const qint64 codigo = c->Valor(0).toLongLong();
        auto aluno = std::make_unique<TAluno>();
        for (int i = 0; i < int(campos.size()); ++i)
            campos[size_t(i)].Ler(*aluno, c->Valor(1 + i));
        aluno->SetCodigoAluno(codigo);
        AplicarNomes(*aluno, [&c, nomes](int i) { return c->Valor(nomes + i); });
        alunos.emplace(codigo, std::move(aluno));
    }
    RecuperarListasDosAlunos(selecao, parametros, alunos);
    return alunos;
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
    // The counts are the rows the one-student count reads through
    // PROCRECUPERARTURMASCOMPPORALUNO and PROCRECUPERARTURMASAEEPORALUNO
    // (each link with its class; the school they join may be missing),
    // counted without calling them twice a student; the certificate is
    // asked only of a student row with a number (the CASE keeps the others
    // from a search for a blank number).
    TCertidoesEMatriculas lidas;
    for (auto c = Consultar(QStringLiteral("SELECT S.CODIGOALUNO, "
                                           "(SELECT COUNT(*) FROM TABALUNOSTURMASCOMP L JOIN TABTURMASCOMPLEMENTARES T "
                                           "ON T.CODIGOTURMA = L.CODIGOTURMA WHERE L.CODIGOALUNO = S.CODIGOALUNO) + "
                                           "(SELECT COUNT(*) FROM TABALUNOSTURMASAEE L JOIN TABTURMASAEE T "
                                           "ON T.CODIGOTURMA = L.CODIGOTURMA WHERE L.CODIGOALUNO = S.CODIGOALUNO), "
                                           "TRIM(A.MATRICULACERTIDAO), "
                                           "CASE WHEN TRIM(A.MATRICULACERTIDAO) <> '' THEN IIF(EXISTS (SELECT 1 "
                                           "FROM TABALUNO O WHERE O.MATRICULACERTIDAO = TRIM(A.MATRICULACERTIDAO) AND "
                                           "O.CODIGOALUNO <> A.CODIGOALUNO), 1, 0) END "
                                           "FROM (%1) S LEFT JOIN TABALUNO A ON A.CODIGOALUNO = S.CODIGOALUNO")
                                .arg(selecao),
                            parametros);
         !c->Eof(); c->Proximo()) {
        const qint64 codigo = c->Valor(0).toLongLong();
        lidas.MatriculasCompAEE.insert(codigo, c->Valor(1).toInt());
        const QVariant numero = c->Valor(2);
        if (!numero.isNull() && !numero.toString().isEmpty())
            lidas.Certidoes.insert(codigo, {numero.toString(), c->Valor(3).toInt() == 1});
    }
    return lidas;
}
