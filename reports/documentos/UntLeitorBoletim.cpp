/*
 * Builds a student's report card by copying the class's share of it from a cached context and then
 * filling in the student's own data. The context is reloaded only when the class changes, so cards
 * asked for class by class reuse the class, series, period and school reads. The discipline and
 * period queries rely on the series code and assessment type that the context load leaves in
 * members, so they run only after it succeeds. Result wordings are cached separately and outlive a
 * change of class.
 */
#include "UntLeitorBoletim.h"

#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsDecimal.h"
#include "ClsEscola.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"

namespace {

// A text column, "-1" when null or empty.
QString TextoOuMenosUm(const QVariant& valor)
{
    // Blank text counts as missing too: "  " gives "-1", while " 7.5 " gives "7.5" and a real zero
    // stays "0".
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    return texto.isEmpty() ? QStringLiteral("-1") : texto;
}

// Keeps a recorded 0 apart from nothing recorded, which toInt alone would merge.
int InteiroOuMenosUm(const QVariant& valor)
{
    return valor.isNull() ? -1 : valor.toInt();
}

}  // namespace

std::unique_ptr<TCartaoBoletim> TLeitorBoletim::Ler(qint64 codigoAluno)
{
    const std::unique_ptr<TAluno> aluno = m_alunos->RecuperarAluno(codigoAluno, true);
    if (!aluno || aluno->CodigoAluno() <= 0)
        return nullptr;
    auto c = std::make_unique<TCartaoBoletim>();
    const int codigoTurma = int(aluno->CodigoTurma());
    // A class code that finds no class leaves the card as it was created, so the student is then
    // treated like one without a class.
    if (codigoTurma > 0 && LerContexto(codigoTurma))
        *c = m_contexto.Modelo;
    // The student's fields come after the copy of the model, which replaces the whole card and
    // would wipe them.
    c->CodigoAluno = aluno->CodigoAluno();
    c->NomeAluno = aluno->NomeExibicao();
    c->Nascimento = aluno->DataNascimento();
    // Counted in school days, the year's workload is its days times the
    // lessons of a day; the student's stored total sums the days of every
    // discipline, once per discipline, when every one of them carries them.
    c->CargaHorariaTotal = c->CodigoTurma > 0 && m_contexto.AulasDiaModuloI > 0
                               ? int((TDecimal::DeInteiro(c->DiasLetivos) *
                                      TDecimal::DeReal(m_contexto.AulasDiaModuloI)).Truncado())
                               : aluno->TotalCargaHoraria();
    c->TotalFaltas = aluno->TotalFalta();
    c->ResultadoFinal = aluno->ResultadoFinal();
    // Without a loaded class there are no disciplines or periods to query, and m_codigoSerie may
    // belong to another student's class.
    if (c->CodigoTurma <= 0)
        return c;
    LerDisciplinas(*c);
    LerPeriodos(*c);
    c->UltimoPeriodoComNotas = UltimoPeriodoComNotas(c->CodigoAluno, m_codigoSerie);
    for (const EnResultado::Valores r : QList<EnResultado::Valores>{c->ResultadoFinal})
        c->Descricoes.insert(r, DescricaoResultado(r));
    // Disciplines sharing a result, or repeating the final one, need a single entry in the map.
    for (const TInfoDisciplina& d : c->Disciplinas)
        if (!c->Descricoes.contains(d.Resultado))
            c->Descricoes.insert(d.Resultado, DescricaoResultado(d.Resultado));
    return c;
}

QString TLeitorBoletim::DescricaoResultado(EnResultado::Valores resultado)
{
    // The course is part of the key because the map is kept from one class to the next and the
    // wording is asked for per course.
    const QPair<int, int> chave(m_contexto.CodigoCurso, int(resultado));
    auto achada = m_descricoes.find(chave);
    if (achada == m_descricoes.end())
        achada = m_descricoes.insert(chave, m_cursos->DescricaoResultado(m_contexto.CodigoCurso, EnResultado::ToStr(resultado)));
    return *achada;
}

bool TLeitorBoletim::LerContexto(int codigoTurma)
{
    // The caller passes only codes above zero, so the initial 0 never passes for a loaded class.
    if (m_contexto.CodigoTurma == codigoTurma)
        return true;
    // Cleared before the lookup, so a class that isn't found leaves no data of the previous one
    // and is looked up again next time.
    m_contexto = {};
    TLGTurmas& turmas = *m_turmas;
    const std::unique_ptr<TTurmaRegular> turma = turmas.RecuperarTurma(codigoTurma);
    if (!turma || turma->Codigo() <= 0)
        return false;
    TCartaoBoletim& c = m_contexto.Modelo;
    c.CodigoTurma = codigoTurma;
    c.NomeTurma = turma->Nome();
    c.NomeSerie = turma->NomeSerie();
    c.NomeCurso = turma->NomeCurso();
    c.NomeEscola = turma->NomeEscola();
    c.Turno = turma->Turno() ? EnTurno::ToStr(turma->Turno()) : QString();
    m_codigoSerie = turma->CodigoSerie();
    const std::unique_ptr<TSerie> serie = turmas.RecuperarSerie(m_codigoSerie);
    // A missing series leaves the class usable: no assessment type, and below, the year's days
    // instead of the counted ones.
    m_avaliacaoSerie = serie ? serie->Avaliacao() : EnTipoAvaliacao::NenhumTipoAvaliacao;
    const TPeriodoAno& ano = turmas.RecuperarPeriodoAnoTurma(codigoTurma);
    c.Ano = ano.AnoLetivo();
    c.CasasDecimais = ano.CasasDecimaisNota().toInt();
    c.MinimoAprovacao = ano.MinimoAprovacao();
    c.Criterios = ano.CriteriosAvaliacaoBoletim();
    const bool moduloI = serie && serie->Modulo() == TiposEnumerados::ModuloI;
    c.DiasLetivos = moduloI ? DiasLetivosTurma(codigoTurma) : ano.Dias();
    m_contexto.AulasDiaModuloI = moduloI ? serie->AulasDia() : 0;
    if (const TListaPeriodosLetivos* periodos = turma->PeriodosLetivos())
        for (int i = 0; i < periodos->Quantidade(); ++i) {
            const TPeriodoLetivo& p = *periodos->Item(i);
            c.Periodos.append({p.Codigo(), p.CodigoOrdem(), p.Nome(), p.Tipo()});
        }
    // The card's periods follow their order number, as the rows read by LerPeriodos do, whatever
    // order the class lists them in.
    std::sort(c.Periodos.begin(), c.Periodos.end(),
              [](const TPeriodoBoletim& a, const TPeriodoBoletim& b) { return a.Ordem < b.Ordem; });
    if (const std::unique_ptr<TEscola> escola = m_escolas->RecuperarEscola(turma->CodigoEscola(), false, false, false)) {
        c.AtoCriacao = escola->AtoCriacaoEscola();
        c.AssinaturaI = {escola->CargoI(), escola->ResponsavelI(), escola->AutorizacaoI()};
        c.AssinaturaII = {escola->CargoII(), escola->ResponsavelII(), escola->AutorizacaoII()};
    }
    m_contexto.CodigoCurso = turma->CodigoCurso();
    // Set last, since this code is what marks the context as complete for the early return above.
    m_contexto.CodigoTurma = codigoTurma;
    return true;
}

void TLeitorBoletim::LerDisciplinas(TCartaoBoletim& c)
{
    // Without an averages row the student is still studying the discipline:
    // his absences are the periods' and the workload the lessons given.
    auto sql = NovoSQL();
    // The left joins keep disciplines that have no averages or concepts yet. Values are read below
    // by position, and two columns are both called CONCEITO, so a change to the select list must
    // be matched in the loop.
    sql->SetSQL(QStringLiteral(
        "SELECT D.CODIGODISCIPLINA, D.NOME, M.CODIGOALUNO, M.MEDIAPARCIAL, CP.CONCEITO, M.MEDIA, CF.CONCEITO, "
        "M.RESULTADOFINAL, M.FALTA, M.CARGAHORARIA, "
        "(SELECT SUM(N.FALTA) FROM TABNOTA N WHERE N.CODIGOALUNO = :ALUNO AND N.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
        "AND N.FALTA > 0), "
        "(SELECT SUM(A.AULASDADAS) FROM TABAULADADA A WHERE A.CODIGOTURMA = :TURMA "
        "AND A.CODIGODISCIPLINA = D.CODIGODISCIPLINA) "
        "FROM TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA "
        "LEFT JOIN TABMEDIA M ON M.CODIGOALUNO = :ALUNO AND M.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
        "LEFT JOIN TABCONCEITO CP ON CP.CODIGOCONCEITO = M.CODIGOCONCEITOPARCIAL "
        "LEFT JOIN TABCONCEITO CF ON CF.CODIGOCONCEITO = M.CODIGOCONCEITO "
        "WHERE TD.CODIGOTURMA = :TURMA ORDER BY D.ORDEM, D.CODIGODISCIPLINA"));
    sql->SetParametro(QStringLiteral("ALUNO"), c.CodigoAluno);
    sql->SetParametro(QStringLiteral("TURMA"), c.CodigoTurma);
    sql->Executar();
    const bool conceito = m_avaliacaoSerie == EnTipoAvaliacao::AvalConceito;
    for (; !sql->Eof(); sql->Proximo()) {
        TInfoDisciplina d;
        d.CodigoDisciplina = sql->Valor(0).toInt();
        d.NomeDisciplina = sql->Valor(1).toString();
        d.TipoAvaliacao = m_avaliacaoSerie;
        // The student code comes from the averages table itself, so it is null only when the join
        // found no row, even if the averages in an existing row are empty.
        const bool temMedia = !sql->Valor(2).isNull();
        // A series graded by concept takes columns 4 and 6, any other the numeric 3 and 5.
        d.Media = TextoOuMenosUm(sql->Valor(conceito ? 4 : 3));
        d.MediaFinal = TextoOuMenosUm(sql->Valor(conceito ? 6 : 5));
        d.Resultado = temMedia ? EnResultado::StrToResultado(sql->Valor(7).toString()) : EnResultado::Cursando;
        // With no absences in any period the sum is null, which toInt turns into 0.
        d.TotalFaltas = temMedia ? sql->Valor(8).toInt() : sql->Valor(10).toInt();
        d.CargaHoraria = temMedia ? sql->Valor(9).toInt() : sql->Valor(11).toInt();
        c.Disciplinas.append(d);
    }
}

void TLeitorBoletim::LerPeriodos(TCartaoBoletim& c)
{
    auto sql = NovoSQL();
    // Pairs every discipline of the class with every period of the series: 8 disciplines and 4
    // periods give 32 rows even before any grade exists. The grid therefore has no gaps, and
    // missing values arrive as nulls.
    sql->SetSQL(QStringLiteral(
        "SELECT D.CODIGODISCIPLINA, P.CODIGOPERIODOLETIVO, P.TIPO, P.AVALIACAO, P.MEDIA, N.NOTA, C.CONCEITO, N.FALTA, "
        "A.AULASDADAS FROM TABTURMA_DISCIPLINA_PROFESSOR TD "
        "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA "
        "JOIN TABPERIODOSLETIVOS P ON P.CODIGOSERIE = :SERIE "
        "LEFT JOIN TABNOTA N ON N.CODIGOALUNO = :ALUNO AND N.CODIGOPERIODOLETIVO = P.CODIGOPERIODOLETIVO "
        "AND N.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
        "LEFT JOIN TABCONCEITO C ON C.CODIGOCONCEITO = N.CODIGOCONCEITO "
        "LEFT JOIN TABAULADADA A ON A.CODIGOTURMA = TD.CODIGOTURMA AND A.CODIGOPERIODOLETIVO = P.CODIGOPERIODOLETIVO "
        "AND A.CODIGODISCIPLINA = D.CODIGODISCIPLINA "
        "WHERE TD.CODIGOTURMA = :TURMA ORDER BY D.ORDEM, D.CODIGODISCIPLINA, P.CODIGOORDEM"));
    sql->SetParametro(QStringLiteral("SERIE"), m_codigoSerie);
    sql->SetParametro(QStringLiteral("ALUNO"), c.CodigoAluno);
    sql->SetParametro(QStringLiteral("TURMA"), c.CodigoTurma);
    sql->Executar();
    for (; !sql->Eof(); sql->Proximo()) {
        TInfoPeriodoLetivo n;
        n.CodigoDisciplina = sql->Valor(0).toInt();
        n.CodigoPeriodoLetivo = sql->Valor(1).toInt();
        n.TipoPeriodo = EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(sql->Valor(2).toString());
        n.TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(sql->Valor(3).toString());
        // A period without an average gets -1, so it can't be mistaken for an average of 0.
        n.MediaPeriodo = sql->Valor(4).isNull() ? -1 : sql->Valor(4).toDouble();
        n.Nota = TextoOuMenosUm(sql->Valor(5));
        n.Conceito = TextoOuMenosUm(sql->Valor(6));
        n.Faltas = InteiroOuMenosUm(sql->Valor(7));
        n.AulasDadas = InteiroOuMenosUm(sql->Valor(8));
        c.Notas.append(n);
    }
}

int TLeitorBoletim::UltimoPeriodoComNotas(qint64 codigoAluno, int codigoSerie)
{
    auto sql = NovoSQL();
    // Descending order puts the latest period first. Having a row in TABNOTA is enough, whatever
    // its grade holds, and rows from periods of other series don't count.
    sql->SetSQL(QStringLiteral("SELECT FIRST 1 N.CODIGOPERIODOLETIVO FROM TABNOTA N JOIN TABPERIODOSLETIVOS P "
                               "ON P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO WHERE N.CODIGOALUNO = :ALUNO "
                               "AND P.CODIGOSERIE = :SERIE ORDER BY P.CODIGOORDEM DESC"));
    sql->SetParametro(QStringLiteral("ALUNO"), codigoAluno);
    sql->SetParametro(QStringLiteral("SERIE"), codigoSerie);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Valor(0).toInt();
}

int TLeitorBoletim::DiasLetivosTurma(int codigoTurma)
{
    // The days a period gave the class, once per period: the days are the
    // class's, whether one discipline carries them (the main one) or each.
    // The results count them so (the workload stored is these days times
    // the lessons of a day), and only the NORMAL periods.
    auto sql = NovoSQL();
    // If two disciplines carry 50 days each in the first period and one carries 45 in the second,
    // the inner query gives 50 and 45, and the total is 95, not 145.
    sql->SetSQL(QStringLiteral("SELECT SUM(DIAS) FROM (SELECT MAX(A.AULASDADAS) AS DIAS FROM TABAULADADA A "
                               "JOIN TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = A.CODIGOPERIODOLETIVO "
                               "WHERE A.CODIGOTURMA = :TURMA AND P.TIPO = 'NORMAL' GROUP BY P.CODIGOORDEM)"));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->Executar();
    // A sum over no rows still returns one row holding null, which also becomes 0.
    return sql->Eof() ? 0 : sql->Valor(0).toInt();
}
