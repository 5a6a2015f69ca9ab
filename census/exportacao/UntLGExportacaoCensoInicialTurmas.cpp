// The initial census builder's class lookups, answered for all of the
// school's regular classes in three statements instead of three statements
// a class and one a teacher link. Their texts are the same for every
// school, so they are compiled once per connection.
#include "UntLGExportacaoCensoInicial.h"

#include "ClsComandoSQL.h"
#include "ClsComandosGuardados.h"
#include "ClsEscola.h"
#include "UntDataAccess.h"
#include "UntLeiturasTurmasCenso.h"

namespace {
// The first discipline link (by discipline) of an area in a class, with any
// teacher: the same row the one-class statement picks, so that of two
// teachers sharing a discipline the same one is named.
QString PrimeiroVinculoDaArea(const QString& coluna)
{
    return QStringLiteral("(SELECT FIRST 1 TDP.%1 FROM TABTURMA_DISCIPLINA_PROFESSOR TDP "
                          "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TDP.CODIGODISCIPLINA "
                          "WHERE D.CODIGOAREADISCIPLINA = X.CODIGOAREADISCIPLINA AND TDP.CODIGOTURMA = X.CODIGOTURMA "
                          "ORDER BY TDP.CODIGODISCIPLINA)")
        .arg(coluna);
}
}  // namespace

TLeiturasTurmasCenso& TLGExportacaoCensoInicial::LerTurmas()
{
    TLeiturasTurmasCenso& l = *m_leiturasTurmas;
    if (l.Lidas)
        return l;
    l.Lidas = true;
    TBancoDados* banco = m_dados->GetDatabase();
    const TParametros escola = {{QStringLiteral("ESCOLA"), m_escola->CodigoEscola()}};
    for (TComandoSQL& sql = ConsultarGuardado(
             banco,
             QStringLiteral("SELECT T.CODIGOTURMA, C.CODIGOMODALIDADE, C.CODIGOCURSOPROFISSIONAL FROM TABTURMA T "
                            "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                            "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOESCOLA = :ESCOLA"),
             escola);
         !sql.Eof(); sql.Proximo())
        l.Cursos.insert(sql.Valor(0).toInt(), {sql.Valor(1).toInt(), sql.Valor(2).toInt()});

    QList<QPair<int, QString>> areas;
    for (TComandoSQL& sql = ConsultarGuardado(
             banco, QStringLiteral("SELECT CODIGOAREADISCIPLINA, NOME FROM TABAREADISCIPLINA ORDER BY CODIGOAREADISCIPLINA"),
             {});
         !sql.Eof(); sql.Proximo())
        areas.append({sql.Valor(0).toInt(), sql.Valor(1).toString()});
    if (!areas.isEmpty())
        l.Areas = areas;

    // Rows with staff member 0: the class's first link of each area it
    // teaches; the others: each teacher's first discipline of each area
    // (the one-teacher statement's first row by discipline is the least).
    TComandoSQL& sql = ConsultarGuardado(banco, QStringLiteral(
        "SELECT CAST(0 AS BIGINT), X.CODIGOTURMA, X.CODIGOAREADISCIPLINA, %1, %2 FROM "
        "(SELECT DISTINCT TDP.CODIGOTURMA, D.CODIGOAREADISCIPLINA FROM TABTURMA T "
        "  JOIN TABTURMA_DISCIPLINA_PROFESSOR TDP ON TDP.CODIGOTURMA = T.CODIGOTURMA "
        "  JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TDP.CODIGODISCIPLINA WHERE T.CODIGOESCOLA = :ESCOLA) X "
        "UNION ALL "
        "SELECT TDP.CODIGOSERVIDOR, TDP.CODIGOTURMA, D.CODIGOAREADISCIPLINA, MIN(TDP.CODIGODISCIPLINA), "
        "TDP.CODIGOSERVIDOR FROM TABTURMA T "
        "JOIN TABTURMA_DISCIPLINA_PROFESSOR TDP ON TDP.CODIGOTURMA = T.CODIGOTURMA "
        "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TDP.CODIGODISCIPLINA "
        "WHERE T.CODIGOESCOLA = :ESCOLA AND TDP.CODIGOSERVIDOR <> 0 "
        "GROUP BY TDP.CODIGOSERVIDOR, TDP.CODIGOTURMA, D.CODIGOAREADISCIPLINA")
                    .arg(PrimeiroVinculoDaArea(QStringLiteral("CODIGODISCIPLINA")),
                         PrimeiroVinculoDaArea(QStringLiteral("CODIGOSERVIDOR"))),
        escola);
    for (; !sql.Eof(); sql.Proximo()) {
        if (sql.Valor(3).isNull())
            continue;
        l.Lecionadas[{sql.Valor(1).toInt(), sql.Valor(0).toLongLong()}].insert(
            sql.Valor(2).toInt(), {sql.Valor(3).toInt(), sql.Valor(4).toLongLong()});
    }
    return l;
}

int TLGExportacaoCensoInicial::ModalidadeTurma(int codigoTurma)
{
    const TLeiturasTurmasCenso& l = LerTurmas();
    const auto lido = l.Cursos.constFind(codigoTurma);
    return lido != l.Cursos.constEnd() ? lido->first : CursoDaTurma(codigoTurma, QStringLiteral("CODIGOMODALIDADE"));
}

int TLGExportacaoCensoInicial::CursoProfissionalTurma(int codigoTurma)
{
    const TLeiturasTurmasCenso& l = LerTurmas();
    const auto lido = l.Cursos.constFind(codigoTurma);
    return lido != l.Cursos.constEnd() ? lido->second
                                       : CursoDaTurma(codigoTurma, QStringLiteral("CODIGOCURSOPROFISSIONAL"));
}

std::optional<QList<TItemAreaDisciplinaCenso>> TLGExportacaoCensoInicial::ListarAreasDisciplinas(int codigoTurma,
                                                                                                qint64 codigoServidor)
{
    const TLeiturasTurmasCenso& l = LerTurmas();
    if (!l.Cursos.contains(codigoTurma))
        return AreasDisciplinasDaTurma(codigoTurma, codigoServidor);
    if (!l.Areas)
        return std::nullopt;
    static const QHash<int, TLeiturasTurmasCenso::TAreaLecionada> kNenhuma;
    const auto lecionadas = l.Lecionadas.constFind({codigoTurma, codigoServidor});
    const QHash<int, TLeiturasTurmasCenso::TAreaLecionada>& daTurma =
        lecionadas != l.Lecionadas.constEnd() ? *lecionadas : kNenhuma;
    QList<TItemAreaDisciplinaCenso> areas;
    areas.reserve(l.Areas->size());
    for (const auto& [codigo, nome] : *l.Areas) {
        TItemAreaDisciplinaCenso area;
        area.CodigoAreaDisciplina = codigo;
        area.Nome = nome;
        const auto lecionada = daTurma.constFind(codigo);
        area.Lecionada = lecionada != daTurma.constEnd();
        if (area.Lecionada) {
            area.CodigoTurma = codigoTurma;
            area.CodigoDisciplina = lecionada->CodigoDisciplina;
            area.CodigoServidor = lecionada->CodigoServidor;
        }
        areas.append(area);
    }
    return areas;
}
