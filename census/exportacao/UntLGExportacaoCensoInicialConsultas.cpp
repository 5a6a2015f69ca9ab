// The initial census builder's lookups: the school's courses and students,
// the classes they name, the teacher links and the discipline areas. A
// database error reaches the caller; only a missing row is an answer.
#include "UntLGExportacaoCensoInicial.h"

#include "ClsComandoSQL.h"
#include "ClsComandosGuardados.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "EnumModulos.h"
#include "EnumTipoTurma.h"
#include "UntDataAccess.h"
#include "UntLGTurmas.h"
#include "UntLeiturasAlunosCenso.h"

#include <algorithm>

int TLGExportacaoCensoInicial::CursoComMaisAlunos(int codigoEscola)
{
    return LerCursosDaEscola(codigoEscola).MaisAlunos;
}

QList<TItemCursoCenso> TLGExportacaoCensoInicial::ListarCursos(int codigoEscola)
{
    return LerCursosDaEscola(codigoEscola).Ativos;
}

TLGExportacaoCensoInicial::TCursosDaEscola TLGExportacaoCensoInicial::LerCursosDaEscola(int codigoEscola)
{
    // Every course link of the school (one a course), active or not, with
    // the students of its course counted once for the school by a grouped
    // derived table, instead of a count per course and a second count of
    // the students joined with the links; the most students over every
    // link, the least code on a tie; the active links listed. The school's
    // students are those of its regular classes and those its AEE and
    // complementary classes send (a school may offer only these), each
    // counted once a course.
    TComandoSQL& sql = ConsultarGuardado(
        m_dados->GetDatabase(),
        QStringLiteral(
            "SELECT C.CODIGOCURSO, C.NOME, ET.CODIGOENSINO, CA.ANOLETIVO, CA.INICIO, CA.TERMINO, "
            "COALESCE(N.QUANTIDADE, 0), CASE WHEN EC.CURSOATIVO = 'SIM' THEN 1 ELSE 0 END "
            "FROM TABESCOLA_CURSO EC "
            "JOIN TABCURSO C ON C.CODIGOCURSO = EC.CODIGOCURSO "
            "LEFT JOIN TABETAPA ET ON ET.CODIGOETAPA = C.CODIGOETAPA "
            "LEFT JOIN TABCALENDARIOS CA ON CA.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
            "LEFT JOIN (SELECT S.CODIGOCURSO, COUNT(DISTINCT X.CODIGOALUNO) AS QUANTIDADE FROM ("
            "  SELECT A.CODIGOALUNO, T.CODIGOSERIE FROM TABALUNO A "
            "  JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE T.CODIGOESCOLA = :ESCOLA "
            "  UNION ALL "
            "  SELECT V.CODIGOALUNO, COALESCE(TA.CODIGOSERIE, TC.CODIGOSERIE) FROM VISVINCULOSCENSOINICIAL V "
            "  LEFT JOIN TABTURMASAEE TA ON V.TIPOTURMA = '3' AND TA.CODIGOTURMA = V.CODIGOTURMA "
            "  LEFT JOIN TABTURMASCOMPLEMENTARES TC ON V.TIPOTURMA = '2' AND TC.CODIGOTURMA = V.CODIGOTURMA "
            "  WHERE V.CODIGOESCOLA = :ESCOLA AND V.TIPOTURMA <> '1' AND V.ENVIADOCENSOINICIAL = 'SIM') X "
            "  JOIN TABSERIE S ON S.CODIGOSERIE = X.CODIGOSERIE "
            "  GROUP BY S.CODIGOCURSO) N ON N.CODIGOCURSO = C.CODIGOCURSO "
            "WHERE EC.CODIGOESCOLA = :ESCOLA ORDER BY C.CODIGOCURSO"),
        {{QStringLiteral("ESCOLA"), codigoEscola}});
    TCursosDaEscola cursos;
    int mais = 0;
    for (; !sql.Eof(); sql.Proximo()) {
        const int codigo = sql.Valor(0).toInt();
        const int quantidade = sql.Valor(6).toInt();
        if (quantidade > mais) {  // by code: the least of a tie stays
            mais = quantidade;
            cursos.MaisAlunos = codigo;
        }
        if (sql.Valor(7).toInt() != 1)
            continue;
        TItemCursoCenso item;
        item.CodigoCurso = codigo;
        item.Nome = sql.Valor(1).toString();
        item.CodigoEnsino = sql.Valor(2).toInt();
        item.AnoLetivo = sql.Valor(3).toString().trimmed().toInt();
        item.Inicio = sql.Valor(4).toDate();
        item.Termino = sql.Valor(5).toDate();
        item.QuantidadeAlunos = quantidade;
        cursos.Ativos.append(item);
    }
    return cursos;
}

int TLGExportacaoCensoInicial::EtapaCenso(int codigoSerieEtapa)
{
    // A handful of stages, asked for every student and class link.
    const auto lida = m_leituras->EtapasCenso.constFind(codigoSerieEtapa);
    if (lida != m_leituras->EtapasCenso.constEnd())
        return *lida;
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT CODIGOSERIEETAPACENSO FROM TABSERIEETAPA WHERE CODIGOSERIEETAPA = :ETAPA"));
    sql->SetParametro(QStringLiteral("ETAPA"), codigoSerieEtapa);
    sql->Executar();
    const int etapa = sql->Eof() ? 0 : sql->Campo(QStringLiteral("CODIGOSERIEETAPACENSO")).toInt();
    m_leituras->EtapasCenso.insert(codigoSerieEtapa, etapa);
    return etapa;
}

namespace {
// The class of the code from the school's classes read together (read
// first when not yet), or read alone when the school has no such class.
template <class Turma, class LerEscola, class LerSozinha>
std::unique_ptr<Turma> TurmaLida(std::optional<std::map<int, std::unique_ptr<Turma>>>& daEscola, int codigo,
                                 LerEscola&& lerEscola, LerSozinha&& lerSozinha)
{
    if (!daEscola)
        daEscola = lerEscola();
    const auto lida = daEscola->find(codigo);
    if (lida == daEscola->end() || !lida->second)
        return lerSozinha();
    return std::move(lida->second);
}
}  // namespace

void TLGExportacaoCensoInicial::CarregarTurma(TLGTurmas& turmas, TTurmasDaEscola& daEscola, int tipoTurma,
                                              int codigoTurma)
{
    // The classes the students name, each read once, without the teacher
    // links and students the export lists itself.
    const int escola = m_escola->CodigoEscola();
    switch (tipoTurma) {
    case EnTipoTurma::TipoTurmaRegular:
        if (!m_escola->Turmas()->PorCodigo(codigoTurma))
            m_escola->Turmas()->Adiciona(TurmaLida(
                daEscola.Regulares, codigoTurma, [&] { return turmas.RecuperarTurmasEscola(escola); },
                [&] { return turmas.RecuperarTurma(codigoTurma, true); }));
        break;
    case EnTipoTurma::TipoTurmaAEE:
        if (!m_escola->TurmasAEE()->PorCodigo(codigoTurma))
            m_escola->TurmasAEE()->Adiciona(TurmaLida(
                daEscola.AEE, codigoTurma, [&] { return turmas.RecuperarTurmasAEEEscola(escola); },
                [&] { return turmas.RecuperarTurmaAEE(codigoTurma, true); }));
        break;
    case EnTipoTurma::TipoTurmaComplementar:
        if (!m_escola->TurmasComplementares()->PorCodigo(codigoTurma))
            m_escola->TurmasComplementares()->Adiciona(TurmaLida(
                daEscola.Complementares, codigoTurma,
                [&] { return turmas.RecuperarTurmasComplementaresEscola(escola); },
                [&] { return turmas.RecuperarTurmaComplementar(codigoTurma, true); }));
        break;
    default:
        break;
    }
}

int TLGExportacaoCensoInicial::CursoDaTurma(int codigoTurma, const QString& coluna)
{
    // Only this file's two column names reach the statement's text.
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT C.%1 AS VALOR FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                               "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOTURMA = :TURMA")
                    .arg(coluna));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Campo(QStringLiteral("VALOR")).toInt();
}

std::optional<QList<TItemAreaDisciplinaCenso>> TLGExportacaoCensoInicial::AreasDisciplinasDaTurma(int codigoTurma,
                                                                                                 qint64 codigoServidor)
{
    // Per area the first discipline link of the class in it (of the staff
    // member, when one is given), in one statement.
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral(
        "SELECT A.CODIGOAREADISCIPLINA, A.NOME, "
        "(SELECT FIRST 1 TDP.CODIGODISCIPLINA FROM TABTURMA_DISCIPLINA_PROFESSOR TDP "
        "  JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TDP.CODIGODISCIPLINA "
        "  WHERE D.CODIGOAREADISCIPLINA = A.CODIGOAREADISCIPLINA AND TDP.CODIGOTURMA = :TURMA "
        "  AND (CAST(:SERVIDOR AS BIGINT) = 0 OR TDP.CODIGOSERVIDOR = CAST(:SERVIDOR AS BIGINT)) ORDER BY TDP.CODIGODISCIPLINA) AS CODIGODISCIPLINA, "
        "(SELECT FIRST 1 TDP.CODIGOSERVIDOR FROM TABTURMA_DISCIPLINA_PROFESSOR TDP "
        "  JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = TDP.CODIGODISCIPLINA "
        "  WHERE D.CODIGOAREADISCIPLINA = A.CODIGOAREADISCIPLINA AND TDP.CODIGOTURMA = :TURMA "
        "  AND (CAST(:SERVIDOR AS BIGINT) = 0 OR TDP.CODIGOSERVIDOR = CAST(:SERVIDOR AS BIGINT)) ORDER BY TDP.CODIGODISCIPLINA) AS CODIGOSERVIDOR "
        "FROM TABAREADISCIPLINA A ORDER BY A.CODIGOAREADISCIPLINA"));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->SetParametro(QStringLiteral("SERVIDOR"), codigoServidor);
    sql->Executar();
    QList<TItemAreaDisciplinaCenso> areas;
    for (; !sql->Eof(); sql->Proximo()) {
        TItemAreaDisciplinaCenso area;
        area.CodigoAreaDisciplina = sql->Campo(QStringLiteral("CODIGOAREADISCIPLINA")).toInt();
        area.Nome = sql->Campo(QStringLiteral("NOME")).toString();
        area.Lecionada = !sql->Campo(QStringLiteral("CODIGODISCIPLINA")).isNull();
        if (area.Lecionada) {
            area.CodigoTurma = codigoTurma;
            area.CodigoDisciplina = sql->Campo(QStringLiteral("CODIGODISCIPLINA")).toInt();
            area.CodigoServidor = sql->Campo(QStringLiteral("CODIGOSERVIDOR")).toLongLong();
        }
        areas.append(area);
    }
    if (areas.isEmpty())
        return std::nullopt;
    return areas;
}

namespace {
template <class Turma>
TListaVinculosProfessorTurma* ProfessoresDa(Turma* turma)
{
    return turma ? turma->Professores() : nullptr;
}

// The teacher links of a class of the school (tipo as EnTipoTurma); null
// when the school does not hold the class.
TListaVinculosProfessorTurma* ProfessoresTurma(const TEscola& escola, int tipo, int codigoTurma)
{
    switch (tipo) {
    case EnTipoTurma::TipoTurmaAEE:
        return ProfessoresDa(escola.TurmasAEE()->PorCodigo(codigoTurma));
    case EnTipoTurma::TipoTurmaComplementar:
        return ProfessoresDa(escola.TurmasComplementares()->PorCodigo(codigoTurma));
    default:
        return ProfessoresDa(escola.Turmas()->PorCodigo(codigoTurma));
    }
}
}  // namespace

int TLGExportacaoCensoInicial::ListarVinculosProfessores()
{
    m_vinculos.clear();
    // One text for every school, compiled once per connection; nothing
    // below asks the database before the rows are all read.
    TComandoSQL& sql = ConsultarGuardado(
        m_dados->GetDatabase(),
        QStringLiteral("SELECT CODIGOSERVIDOR, CODIGOTURMA, TIPOTURMA, TIPOMEDIACAO, FUNCAOPROFESSOR, "
                       "SITUACAOFUNCIONAL FROM VISPROFESSORESTURMASCENSO WHERE CODIGOESCOLA = :ESCOLA "
                       "ORDER BY CODIGOTURMA, CODIGOSERVIDOR"),
        {{QStringLiteral("ESCOLA"), m_escola->CodigoEscola()}});
    int quantidade = 0;
    for (; !sql.Eof(); sql.Proximo()) {
        const int tipo = sql.Campo(QStringLiteral("TIPOTURMA")).toString().trimmed().toInt();
        const int codigoTurma = sql.Campo(QStringLiteral("CODIGOTURMA")).toInt();
        TListaVinculosProfessorTurma* professores = ProfessoresTurma(*m_escola, tipo, codigoTurma);
        if (!professores)
            continue;  // a class no student of the export is in
        auto vinculo = std::make_unique<TVinculoProfessorTurma>();
        vinculo->SetCodigoProfessor(sql.Campo(QStringLiteral("CODIGOSERVIDOR")).toLongLong());
        vinculo->SetCodigoTurma(codigoTurma);
        vinculo->SetCodigoEscola(m_escola->CodigoEscola());
        vinculo->SetTipoTurma(EnTipoTurma::Valores(tipo));
        vinculo->SetTipoMediacao(EnTipoMediacao::Valores(sql.Campo(QStringLiteral("TIPOMEDIACAO")).toInt()));
        vinculo->SetFuncaoProfessor(EnFuncaoProfessor::Valores(sql.Campo(QStringLiteral("FUNCAOPROFESSOR")).toInt()));
        vinculo->SetSituacaoFuncional(
            EnSituacaoFuncional::Valores(sql.Campo(QStringLiteral("SITUACAOFUNCIONAL")).toInt()));
        m_vinculos.push_back(professores->Adiciona(std::move(vinculo)));
        ++quantidade;
    }
    return quantidade;
}

void TLGExportacaoCensoInicial::ValidarFuncoesProfessores(const TEscola& escola, int codigoTurma,
                                                          TListaCriticas& criticas, int tipoTurma)
{
    const TListaVinculosProfessorTurma* professores = ProfessoresTurma(escola, tipoTurma, codigoTurma);
    if (!professores || professores->Vazia())
        return;
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloTurmas);
    const QString codigo = QString::number(codigoTurma);
    const QString campo = QStringLiteral("Referente à função dos professores");
    for (const auto funcao : {EnFuncaoProfessor::FuncaoTradutor, EnFuncaoProfessor::FuncaoDocenteTutorEAD}) {
        const bool todos = std::all_of(professores->begin(), professores->end(),
                                       [funcao](const TVinculoProfessorTurma* v) { return v->FuncaoProfessor() == funcao; });
        if (todos)
            criticas.Adicionar(EnTipoCritica::Erro, modulo, QString(), codigo, QString(), campo,
                               EnFuncaoProfessor::ToStr(funcao),
                               QStringLiteral("A turma não pode ter apenas vínculos com professores de função '%1'.")
                                   .arg(EnFuncaoProfessor::ToStr(funcao)));
    }
    const bool interprete = std::any_of(professores->begin(), professores->end(), [](const TVinculoProfessorTurma* v) {
        return v->FuncaoProfessor() == EnFuncaoProfessor::FuncaoTradutor;
    });
    if (!interprete)
        return;
    // Deafness, hearing impairment or deaf-blindness of a linked staff
    // member or of a student of the class.
    static const char* const kTabelasAlunos[] = {"TABALUNOSTURMAS", "TABALUNOSTURMASCOMP", "TABALUNOSTURMASAEE"};
    const char* alunos = kTabelasAlunos[tipoTurma == EnTipoTurma::TipoTurmaComplementar ? 1
                                        : tipoTurma == EnTipoTurma::TipoTurmaAEE       ? 2
                                                                                       : 0];
    QStringList servidores;
    for (const TVinculoProfessorTurma* v : *professores)
        servidores << QString::number(v->CodigoProfessor());
    auto sql = m_dados->NovoSQL();
    // The staff codes are numbers the export read itself.
    sql->SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM RDB$DATABASE WHERE "
                               "EXISTS (SELECT 1 FROM TABPROFESSORESNECESSIDADES N WHERE N.CODIGONECESSIDADE IN (3, 4, 5) "
                               "  AND N.CODIGOSERVIDOR IN (%1)) OR "
                               "EXISTS (SELECT 1 FROM %2 L JOIN TABALUNONECESSIDADE N ON N.CODIGOALUNO = L.CODIGOALUNO "
                               "  WHERE L.CODIGOTURMA = :TURMA AND N.CODIGOTIPONECESSIDADE IN (3, 4, 5))")
                    .arg(servidores.join(QLatin1Char(',')), QLatin1String(alunos)));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->Executar();
    if (sql->Campo(QStringLiteral("N")).toInt() == 0) {
        const QString texto = EnFuncaoProfessor::ToStr(EnFuncaoProfessor::FuncaoTradutor);
        criticas.Adicionar(EnTipoCritica::Erro, modulo, QString(), codigo, QString(), campo, texto,
                           QStringLiteral("O campo não pode ser preenchido com '%1' quando não há aluno ou profissional "
                                          "escolar com surdez, surdocegueira ou deficiência auditiva vinculado à turma.")
                               .arg(texto));
    }
}

void TLGExportacaoCensoInicial::ListarAlunos()
{
    m_alunos.clear();
    m_escola->Turmas()->Limpar();
    m_escola->TurmasAEE()->Limpar();
    m_escola->TurmasComplementares()->Limpar();
    if (CursoComMaisAlunosDaEscola() < 1)
        return;
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT CODIGOALUNO, CODIGOTURMA, TIPOTURMA, CODIGOALUNOTURMA FROM VISVINCULOSCENSOINICIAL "
                               "WHERE ENVIADOCENSOINICIAL = 'SIM' AND CODIGOESCOLA = :ESCOLA "
                               "ORDER BY CODIGOTURMA, CODIGOALUNO"));
    sql->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
    sql->Executar();
    // The class logic held over the whole list (made and freed per row it
    // cost more than the rows themselves).
    TUsoLogica<TLGTurmas> turmas;
    TTurmasDaEscola daEscola;
    QHash<qint64, size_t> posicoes;  // each student's place in m_alunos
    // Columns by their place in the statement: found by name on every row
    // the lookups cost more than the rows.
    for (; !sql->Eof(); sql->Proximo()) {
        const qint64 codigoAluno = sql->Valor(0).toLongLong();
        const int codigoTurma = sql->Valor(1).toInt();
        const int codigoVinculo = sql->Valor(3).toInt();
        auto posicao = posicoes.constFind(codigoAluno);
        if (posicao == posicoes.constEnd()) {
            TAlunoCenso novo;
            novo.CodigoAluno = codigoAluno;
            novo.Escola = std::make_unique<TAlunoEscolaCenso>();
            novo.Escola->SetCodigoEscola(m_escola->CodigoEscola());
            m_alunos.push_back(std::move(novo));
            posicao = posicoes.insert(codigoAluno, m_alunos.size() - 1);
        }
        TAlunoEscolaCenso& entrada = *m_alunos[*posicao].Escola;
        const int tipoTurma = sql->Valor(2).toString().trimmed().toInt();
        CarregarTurma(*turmas, daEscola, tipoTurma, codigoTurma);
        switch (tipoTurma) {
        case EnTipoTurma::TipoTurmaRegular:
            entrada.SetCodigoTurmaRegular(codigoTurma);
            entrada.SetCodigoAlunoTurma(codigoVinculo);
            break;
        case EnTipoTurma::TipoTurmaAEE:
            entrada.SetCodigoTurmaAEE(codigoTurma);
            entrada.SetCodigoAlunoTurmaAEE(codigoVinculo);
            break;
        case EnTipoTurma::TipoTurmaComplementar: {
            TListaAlunosTurmasComp* comp = entrada.AlunosTurmasComp();
            const bool existe = std::any_of(comp->begin(), comp->end(), [codigoTurma](const TAlunoTurmaComp* v) {
                return v->CodigoTurma() == codigoTurma;
            });
            if (!existe) {
                auto vinculo = std::make_unique<TAlunoTurmaComp>();
                vinculo->SetCodigoEscola(m_escola->CodigoEscola());
                vinculo->SetCodigoTurma(codigoTurma);
                vinculo->SetCodigoAlunoTurma(codigoVinculo);
                comp->Adiciona(std::move(vinculo));
            }
            break;
        }
        default:
            break;
        }
    }
}
