// TLGAtas: minutes built for printing only. A preview is the minutes a class
// would have now (its live class, series, course, school and calendar data,
// its discipline links and its students' current averages); the unified
// print lists either the stored final minutes of a school's years 1 to 5 or
// the previews of its open classes.
//
// A preview is read in five statements whatever its size: the class, its
// stored minutes' key, its discipline links, its students, and every
// average of those students at once.
#include "UntLGAtas.h"

#include "ClsComandoSQL.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"

#include <QHash>

namespace {
// The class with its series, course, calendar and school.
const QString kTurmaPrevia = QStringLiteral(
    "SELECT T.CODIGOTURMA, T.NOME, T.TURNO, T.CARGAHORARIA, T.CODIGOESCOLA, S.CODIGOSERIE, S.NOME AS NOMESERIE, "
    "S.CODIGOORDEM, S.MODULO, C.CODIGOCURSO, C.NOME AS NOMECURSO, K.CODIGOCALENDARIO, E.NOME AS NOMEESCOLA, "
    "E.ATOAPROVACAOESCOLA, E.DATAAPROVACAOESCOLA, E.ENTIDADEMANTENEDORA "
    "FROM TABTURMA T "
    "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
    "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
    "JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
    "JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA ");

// Runs one read and decides which failures the caller sees: a lost connection goes up, any other
// standard exception ends the read quietly. What the lambda had already stored stays, so callers
// judge the outcome by what was filled, such as a null record or an empty list.
template <class F>
void Ler(F leitura)
{
    try {
        // The connection handler has to stay ahead of the general one, since the first handler
        // that matches wins and the general one would hide a lost connection as an empty result.
        leitura();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // A read that fails adds nothing, as every read of this object.
    }
}
}  // namespace

// m_atas owns the record and m_lista refers to the same object by raw pointer, which is the form
// the print logic takes. The pointer is taken before the move, because the move leaves ata null.
// Moving a unique_ptr doesn't move the record, so the returned pointer holds while this object
// keeps the record.
TAta* TAtasUnificadas::Adicionar(std::unique_ptr<TAta> ata)
{
    TAta* item = ata.get();
    m_atas.push_back(std::move(ata));
    m_lista.Adicionar(item);
    return item;
}

// Copies the current row into the record without advancing the query, so one class and a loop over
// many can share it. Fields are found by name: the columns of kTurmaPrevia may be reordered, but
// an alias such as NOMESERIE must change in both places. The record's key isn't set here, as it
// takes a read of its own.
void TLGAtas::PreencherAtaPrevia(const TComandoSQL& turma, TAta& ata)
{
    const auto campo = [&](const char* nome) { return turma.Campo(QString::fromLatin1(nome)); };
    ata.SetCodigoTurma(campo("CODIGOTURMA").toInt());
    ata.SetCodigoEscola(campo("CODIGOESCOLA").toInt());
    ata.SetCodigoCurso(campo("CODIGOCURSO").toInt());
    ata.SetCodigoCalendario(campo("CODIGOCALENDARIO").toInt());
    ata.SetCodigoSerie(campo("CODIGOSERIE").toInt());
    ata.SetNomeEscola(campo("NOMEESCOLA").toString());
    ata.SetAtoAprovacaoEscola(campo("ATOAPROVACAOESCOLA").toString());
    ata.SetDataAprovacaoEscola(TData::DeQDate(campo("DATAAPROVACAOESCOLA").toDate()));
    ata.SetEntidadeMantenedora(campo("ENTIDADEMANTENEDORA").toString());
    ata.SetNomeCurso(campo("NOMECURSO").toString());
    ata.SetNomeSerie(campo("NOMESERIE").toString());
    ata.SetOrdemSerie(campo("CODIGOORDEM").toInt());
    ata.SetNomeTurma(campo("NOME").toString());
    ata.SetTurno(EnTurno::StrToTurno(campo("TURNO").toString()));
}

// Null when the class doesn't exist or its row couldn't be read. If only a later read fails, the
// record is still returned, with whatever that read had added.
std::unique_ptr<TAta> TLGAtas::MontarAtaPrevia(int codigoTurma)
{
    std::unique_ptr<TAta> ata;
    Ler([&] {
        auto turma = NovoSQL(kTurmaPrevia + QStringLiteral("WHERE T.CODIGOTURMA = :TURMA"));
        turma->SetParametro(QStringLiteral("TURMA"), codigoTurma);
        turma->Executar();
        if (turma->Eof())
            return;
        ata = std::make_unique<TAta>();
        PreencherAtaPrevia(*turma, *ata);
        ata->SetModulo(TiposEnumerados::StrToModulo(turma->Campo(QStringLiteral("MODULO")).toString()));
        ata->SetTotalCargaHoraria(turma->Campo(QStringLiteral("CARGAHORARIA")).toString());
    });
    if (!ata)
        return nullptr;
    // The key comes before the two reads below because both use it: each discipline and student is
    // stamped with it, and the student procedure takes it as a parameter.
    ata->SetCodigo(RecuperarCodigoAtaTurma(codigoTurma));
    RecuperarDisciplinasAtaPrevia(*ata);
    RecuperarAlunosAtaPrevia(*ata);
    return ata;
}

// One column per link of the class, its workload the lessons given.
void TLGAtas::RecuperarDisciplinasAtaPrevia(TAta& ata)
{
    // Rows are appended without clearing the list, unlike the students' read, so the record must
    // arrive with no disciplines.
    Ler([&] {
        auto comando = NovoSQL(QStringLiteral("SELECT D.CODIGODISCIPLINA, D.NOME, P.AULASDADAS "
                                              "FROM TABTURMA_DISCIPLINA_PROFESSOR P "
                                              "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = P.CODIGODISCIPLINA "
                                              "WHERE P.CODIGOTURMA = :TURMA ORDER BY D.ORDEM, D.CODIGODISCIPLINA"));
        comando->SetParametro(QStringLiteral("TURMA"), ata.CodigoTurma());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo()) {
            auto disciplina = std::make_unique<TDisciplinaAta>();
            // The discipline's code also serves as the column's key. RecuperarNotasAlunosAtaPrevia
            // stores the same code in each average, which is how the two meet: discipline 12 gives
            // a column with key 12 and averages that point to 12. Changing one side alone would
            // leave the cells without their column.
            disciplina->SetCodigo(comando->Valor(0).toInt());
            disciplina->SetCodigoDisciplina(comando->Valor(0).toInt());
            disciplina->SetCodigoAta(ata.Codigo());
            disciplina->SetNome(comando->Valor(1).toString());
            disciplina->SetCargaHoraria(comando->Valor(2).toString());
            ata.Disciplinas()->Adicionar(std::move(disciplina));
        }
    });
}

void TLGAtas::RecuperarAlunosAtaPrevia(TAta& ata)
{
    // Clearing first lets the students be read again into the same record without doubling them.
    ata.Alunos()->Limpar();
    Ler([&] {
        auto comando = NovoSQL(QStringLiteral("SELECT * FROM PROCRECUPERARALUNOSATAPREVIS(:ATA, :TURMA, :CURSO) "
                                              "ORDER BY OUTORDEMALUNO, OUTNOMEALUNO"));
        comando->SetParametro(QStringLiteral("ATA"), ata.Codigo());
        comando->SetParametro(QStringLiteral("TURMA"), ata.CodigoTurma());
        comando->SetParametro(QStringLiteral("CURSO"), ata.CodigoCurso());
        comando->Executar();
        const auto campo = [&](const char* nome) { return comando->Campo(QString::fromLatin1(nome)); };
        for (; !comando->Eof(); comando->Proximo()) {
            auto aluno = std::make_unique<TAlunoAta>();
            aluno->SetCodigo(campo("OUTCODIGOALUNOATA").toInt());
            aluno->SetCodigoAta(ata.Codigo());
            aluno->SetCodigoAluno(campo("OUTCODIGOALUNO").toLongLong());
            aluno->SetOrdem(campo("OUTORDEMALUNO").toInt());
            aluno->SetNomeAluno(campo("OUTNOMEALUNO").toString());
            aluno->SetResultadoFinal(EnResultado::StrToResultado(campo("OUTRESULTADOFINAL").toString()));
            aluno->SetDescricaoResultado(campo("OUTDESCRICAORESULTADO").toString());
            aluno->SetTotalFalta(campo("OUTTOTALFALTA").toString());
            aluno->SetDataSaida(TData::DeQDate(campo("OUTDATASAIDA").toDate()));
            aluno->SetSerieAvanco(campo("OUTSERIEAVANCO").toString());
            ata.Alunos()->Adicionar(std::move(aluno));
        }
    });
    // This must follow the student read, since averages are attached to the students already in
    // the list. It stays outside the block above, so it runs with the students that were loaded
    // even if that read stopped halfway.
    RecuperarNotasAlunosAtaPrevia(ata);
}

// The averages of the class's students, each cell keyed by the discipline
// so the column of that discipline finds it; a concept prints its text.
void TLGAtas::RecuperarNotasAlunosAtaPrevia(TAta& ata)
{
    // Index from student code to the row in the list, so that one query can serve the whole class.
    // The pointers are borrowed from ata.Alunos(), which must not change while they are in use. If
    // a student code occurs twice, the later row replaces the earlier one and receives the
    // averages.
    QHash<qint64, TAlunoAta*> porAluno;
    for (TAlunoAta* aluno : *ata.Alunos())
        porAluno.insert(aluno->CodigoAluno(), aluno);
    // With no students there is nowhere to put an average, so the query is spared.
    if (porAluno.isEmpty())
        return;
    Ler([&] {
        // The left join keeps averages that have no concept; an inner join would drop every purely
        // numeric one.
        auto comando = NovoSQL(QStringLiteral(
            "SELECT M.CODIGOALUNO, M.CODIGODISCIPLINA, M.CODIGOCONCEITO, K.CONCEITO, M.MEDIA, M.FALTA "
            "FROM TABMEDIA M LEFT JOIN TABCONCEITO K ON K.CODIGOCONCEITO = M.CODIGOCONCEITO "
            "WHERE M.CODIGOALUNO IN (SELECT L.CODIGOALUNO FROM TABALUNOSTURMAS L WHERE L.CODIGOTURMA = :TURMA) "
            "ORDER BY M.CODIGOALUNO, M.CODIGODISCIPLINA"));
        comando->SetParametro(QStringLiteral("TURMA"), ata.CodigoTurma());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo()) {
            TAlunoAta* aluno = porAluno.value(comando->Valor(0).toLongLong());
            // The query picks students by class enrolment and the list comes from the procedure,
            // so a code may be in the first and not in the second. Such rows are skipped.
            if (!aluno)
                continue;
            auto nota = std::make_unique<TNotaAta>();
            nota->SetCodigoAlunoAta(aluno->Codigo());
            nota->SetCodigoDisciplinaAta(comando->Valor(1).toInt());
            // A concept code above zero selects the concept's text, otherwise the average is used.
            // With code 3 and concept "B" the cell shows B; with code 0 or null and an average of
            // 7.5 it shows 7.5.
            nota->SetNota(comando->Valor(2).toInt() > 0 ? comando->Valor(3).toString() : comando->Valor(4).toString());
            nota->SetFalta(comando->Valor(5).toString());
            aluno->Notas()->Adicionar(std::move(nota));
        }
    });
}

// Works in two steps: the matching keys are collected first, then each record is read in full, so
// no record is loaded while the key query is still being walked. School and course are matched by
// the names stored in the minutes, not by code, so the given record must carry them exactly as
// stored. Null when no key was found, including when the query failed.
std::unique_ptr<TAtasUnificadas> TLGAtas::ListarAtasUnificadas(const TAta& ata)
{
    QList<int> codigos;
    Ler([&] {
        auto comando = NovoSQL(QStringLiteral("SELECT CODIGOATA FROM TABATA WHERE CODIGOCALENDARIO = :CALENDARIO "
                                              "AND NOMEESCOLA = :ESCOLA AND NOMECURSO = :CURSO AND MODULO = :MODULO "
                                              "AND SITUACAO = :SITUACAO ORDER BY ORDEMSERIE, NOMETURMA"));
        comando->SetParametros({{QStringLiteral("CALENDARIO"), ata.CodigoCalendario()},
                                {QStringLiteral("ESCOLA"), ata.NomeEscola()},
                                {QStringLiteral("CURSO"), ata.NomeCurso()},
                                {QStringLiteral("MODULO"), TiposEnumerados::ModuloToStr(TiposEnumerados::ModuloI)},
                                {QStringLiteral("SITUACAO"), EnSituacaoTurma::ToStr(EnSituacaoTurma::TurmaFinalizada)}});
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            codigos << comando->Valor(0).toInt();
    });
    if (codigos.isEmpty())
        return nullptr;
    auto atas = std::make_unique<TAtasUnificadas>();
    // Each record is read with the type of the given one; a key that yields no record is left out
    // and the order by series and class name is kept.
    for (int codigo : codigos)
        if (auto lida = RecuperarAta(codigo, ata.Tipo()))
            atas->Adicionar(std::move(lida));
    return atas;
}

// The first query fills one record per open class, and a second pass completes them. The cost
// grows with the classes: each adds up to four reads (key, disciplines, students, averages), so
// six classes take at most 1 + 6 × 4 = 25 statements.
std::unique_ptr<TAtasUnificadas> TLGAtas::ListarAtasPreviasUnificadas(int codigoCalendario, int codigoEscola,
                                                                      int codigoCurso)
{
    auto atas = std::make_unique<TAtasUnificadas>();
    Ler([&] {
        auto turmas = NovoSQL(kTurmaPrevia
                              + QStringLiteral("WHERE T.CODIGOESCOLA = :ESCOLA AND S.CODIGOCURSO = :CURSO "
                                               "AND S.MODULO = :MODULO AND T.SITUACAO = :SITUACAO "
                                               "ORDER BY S.CODIGOORDEM, T.NOME"));
        turmas->SetParametros({{QStringLiteral("ESCOLA"), codigoEscola},
                               {QStringLiteral("CURSO"), codigoCurso},
                               {QStringLiteral("MODULO"), TiposEnumerados::ModuloToStr(TiposEnumerados::ModuloI)},
                               {QStringLiteral("SITUACAO"), EnSituacaoTurma::ToStr(EnSituacaoTurma::TurmaEmAberta)}});
        turmas->Executar();
        for (; !turmas->Eof(); turmas->Proximo()) {
            auto ata = std::make_unique<TAta>();
            PreencherAtaPrevia(*turmas, *ata);
            // The given calendar, school and course, whatever the class's course names.
            ata->SetCodigoCalendario(codigoCalendario);
            ata->SetCodigoEscola(codigoEscola);
            ata->SetCodigoCurso(codigoCurso);
            atas->Adicionar(std::move(ata));
        }
    });
    // Null, not an empty list, tells ImprimirAtasUnificadas that there is nothing to print.
    if (atas->Count() == 0)
        return nullptr;
    // The classes are all read before each one's own reads run.
    for (int i = 0; i < atas->Count(); ++i) {
        TAta* ata = atas->GetItem(i);
        // As in MontarAtaPrevia, the key has to be in place before the disciplines and students
        // are read.
        ata->SetCodigo(RecuperarCodigoAtaTurma(ata->CodigoTurma()));
        RecuperarDisciplinasAtaPrevia(*ata);
        RecuperarAlunosAtaPrevia(*ata);
    }
    return atas;
}
