// TLGAtas: the links the census import writes into minutes: the INEP class
// code into the minutes of a class (and of its multi-grade group), the INEP
// enrolment code into a student's rows. The minutes are those of the school
// year the census file is of (the calendars of that year, second semesters
// left out), which the caller gives: a setting's year moves on, and a file
// of one year would write into another's minutes. Census codes are compared
// as their digits (FUNCDIGITOS, indexed). Keys travel as parameters, one
// statement per key: no list of keys is ever pasted into SQL.
#include "UntLGAtas.h"

#include "ClsTransacaoLogica.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoPeriodoAno.h"
#include "UntDataAccess.h"

namespace {
// Supplies the two values that FiltroAnoCenso leaves open, so a statement that appends the filter
// must bind this list too. The methods here that build their own command set it first and then add
// their own parameters one by one.
QList<QPair<QString, QVariant>> ParametrosAno(int anoLetivo)
{
    // The names must match the placeholders in the filter's text. The year is bound as text, 2024
    // as "2024".
    return {{QStringLiteral("SEGUNDOSEMESTRE"), EnTipoPeriodoAno::ToStr(EnTipoPeriodoAno::Periodo2Semestre)},
            {QStringLiteral("ANOLETIVO"), QString::number(anoLetivo)}};
}
}  // namespace

// A condition to append after a text ending in "AND ", in a statement where the alias A names a
// table with CODIGOCALENDARIO. That table is TABATA in most statements here and TABCURSO in
// TurmaCensoNaoFinalizada, so renaming the alias breaks them together.
QString TLGAtas::FiltroAnoCenso()
{
    // COALESCE keeps the calendars with a null PERIODOANO: a null compared by <> is not true in
    // SQL, and their minutes would drop out.
    return QStringLiteral("A.CODIGOCALENDARIO IN (SELECT C.CODIGOCALENDARIO FROM TABCALENDARIOS C "
                          "WHERE COALESCE(C.PERIODOANO, '') <> :SEGUNDOSEMESTRE AND C.ANOLETIVO = :ANOLETIVO)");
}

// Finds the minutes by the class itself and, failing that, by the multi-grade group the class
// stands for. The object returned is only partly filled, with the keys, the group type and the
// INEP code that PersistirCodigoINEPTurmaNasAtas and ListarCodigosAtasMulti work from; its rows
// are not loaded. Null means that neither column gave a row, or that the reads failed.
std::unique_ptr<TAta> TLGAtas::RecuperarAtaPorTurmaCenso(int codigoTurma, int codigoEscola, int anoLetivo)
{
    // A class's code is this database's: a file exported elsewhere may name
    // by it a class of another school, whose minutes are not this school's.
    if (codigoTurma <= 0 || codigoEscola <= 0)
        return nullptr;
    // The order decides the result: minutes of the class's own win over minutes that only name it
    // as their group. A column name cannot be a parameter, so it goes into the text, and it comes
    // from this fixed pair alone.
    for (const char* coluna : {"CODIGOTURMACENSO", "CODIGOTURMAMULTI"}) {
        try {
            // FIRST 1 with ORDER BY makes the choice repeatable: if minutes 40 and 12 both match,
            // 12 is taken on every run.
            auto comando = NovoSQL(QStringLiteral("SELECT FIRST 1 A.CODIGOATA, A.CODIGOTURMAMULTI, A.TIPOMULTI, "
                                                  "A.CODIGOTURMAINEP FROM TABATA A WHERE A.%1 = :TURMA "
                                                  "AND A.CODIGOESCOLA = :ESCOLA AND ")
                                       .arg(QString::fromLatin1(coluna))
                                   + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA"));
            comando->SetParametros(ParametrosAno(anoLetivo));
            comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
            comando->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
            comando->Executar();
            // No minutes under the first column is not yet an answer; the loop goes on to the
            // group column.
            if (comando->Eof())
                continue;
            auto ata = std::make_unique<TAta>();
            ata->SetCodigo(comando->Valor(0).toInt());
            ata->SetCodigoEscola(codigoEscola);
            // This is the class asked for, not the row's own CODIGOTURMACENSO. If class 50 is
            // found only as the group of minutes 12, the object holds code 12 and class 50, and
            // ListarCodigosAtasMulti then searches the group by 50.
            ata->SetCodigoTurmaCenso(codigoTurma);
            ata->SetCodigoTurmaMulti(comando->Valor(1).toInt());
            ata->SetTipoMulti(EnTipoMulti::StrToTipoMulti(comando->Valor(2).toString()));
            ata->SetCodigoTurmaInep(comando->Valor(3).toString().trimmed());
            return ata;
        } catch (const DBConnectionException&) {
            // A lost connection goes to the caller, since the next query would fail as well. Any
            // other error only ends the try of this column.
            throw;
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

// Gives the codes a class code has to be written to. The list is never empty: it starts with the
// record's own code, and only the two multi-grade types add to it. For principal minutes 12 of
// class 50, with dependents 13 and 14 naming group 50, it gives 12, 13, 14.
QList<int> TLGAtas::ListarCodigosAtasMulti(const TAta& ata, int anoLetivo)
{
    QList<int> codigos{ata.Codigo()};
    if (ata.TipoMulti() != EnTipoMulti::MultiPrincipal && ata.TipoMulti() != EnTipoMulti::MultiDependente)
        return codigos;
    try {
        // DISTINCT covers only the rows of this query. The record's own code may come up again
        // here, and the update then writes the same value to it twice, which changes nothing.
        auto comando = NovoSQL(QStringLiteral("SELECT DISTINCT A.CODIGOATA FROM TABATA A WHERE A.CODIGOTURMAMULTI = :GRUPO "
                                              "AND A.TIPOMULTI = 'DEPENDENTE' AND A.CODIGOESCOLA = :ESCOLA AND ")
                               + FiltroAnoCenso());
        comando->SetParametros(ParametrosAno(anoLetivo));
        // Dependents point to their group by class code, in CODIGOTURMAMULTI, so the key bound is
        // the class code and not the code of the minutes.
        comando->SetParametro(QStringLiteral("GRUPO"), ata.CodigoTurmaCenso());
        comando->SetParametro(QStringLiteral("ESCOLA"), ata.CodigoEscola());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            codigos << comando->Valor(0).toInt();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return codigos;
}

// Writes the code to the whole group or to none of it: an exception at any update leaves before
// Confirmar, and the updates already run are undone. Failures come back as false, unlike in the
// lookups above, which let a lost connection through.
bool TLGAtas::PersistirCodigoINEPTurmaNasAtas(const TAta& ata, qint64 codigoInep, int anoLetivo)
{
    try {
        // The group is read before the unit opens, so the unit holds nothing but the updates.
        const QList<int> codigos = ListarCodigosAtasMulti(ata, anoLetivo);
        TTransacaoLogica transacao(QStringLiteral("PersistirCodigoINEPTurmaNasAtas"));
        // One command serves all the codes; each turn of the loop binds both values again and runs
        // it.
        auto comando = NovoSQL(QStringLiteral("UPDATE TABATA SET CODIGOTURMAINEP = :INEP WHERE CODIGOATA = :ATA"));
        for (int codigo : codigos) {
            comando->SetParametro(QStringLiteral("INEP"), QString::number(codigoInep));
            comando->SetParametro(QStringLiteral("ATA"), codigo);
            comando->Executar();
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Finds this school's minutes that carry the class code and list the student. Only the code of the
// minutes and the stored INEP code are filled in, so the object serves to reach the student's row
// and not as a full record. Null stands for a key out of range, for no match and for a failed
// read; only a lost connection is thrown.
std::unique_ptr<TAta> TLGAtas::RecuperarAtaPorAlunoTurmaInep(qint64 codigoAluno, qint64 codigoInep, int codigoEscola,
                                                             int anoLetivo)
{
    // Another school's minutes may carry the same class code: a student
    // enrolled in both would take the enrolment code into the wrong one.
    if (codigoInep <= 0 || codigoEscola <= 0)
        return nullptr;
    try {
        // The student is tested with EXISTS rather than a join, so several rows of one student in
        // the same minutes cannot multiply the result. The digits of the stored code are compared,
        // so the parameter must be bare digits too, as QString::number gives them.
        auto comando = NovoSQL(QStringLiteral("SELECT FIRST 1 A.CODIGOATA, A.CODIGOTURMAINEP FROM TABATA A "
                                              "WHERE FUNCDIGITOS(A.CODIGOTURMAINEP) = :INEP "
                                              "AND A.CODIGOESCOLA = :ESCOLA "
                                              "AND EXISTS (SELECT 1 FROM TABALUNOATA L "
                                              "WHERE L.CODIGOATA = A.CODIGOATA AND L.CODIGOALUNO = :ALUNO) AND ")
                               + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA"));
        comando->SetParametros(ParametrosAno(anoLetivo));
        comando->SetParametro(QStringLiteral("INEP"), QString::number(codigoInep));
        comando->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
        comando->SetParametro(QStringLiteral("ALUNO"), codigoAluno);
        comando->Executar();
        if (comando->Eof())
            return nullptr;
        auto ata = std::make_unique<TAta>();
        ata->SetCodigo(comando->Valor(0).toInt());
        ata->SetCodigoTurmaInep(comando->Valor(1).toString());
        return ata;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Runs two updates as one unit: the given row takes the code whatever it held before, then the
// student's other qualifying rows take it only if they are empty. The row must carry its own code,
// its minutes' code and the student's code. True means that both statements ran; the number of
// rows changed is not looked at.
bool TLGAtas::PersistirCodigoMatriculaINEPNoAlunoAta(const TAlunoAta& aluno, qint64 codigoInep)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirCodigoMatriculaINEPNoAlunoAta"));
        const QString inep = QString::number(codigoInep);
        {
            // Both keys must match, so a row code paired with the wrong minutes changes nothing.
            // The enclosing block ends this command before the second one is created.
            auto comando = NovoSQL(QStringLiteral("UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = :INEP "
                                                  "WHERE CODIGOALUNOATA = :CODIGO AND CODIGOATA = :ATA"));
            comando->SetParametro(QStringLiteral("INEP"), inep);
            comando->SetParametro(QStringLiteral("CODIGO"), aluno.Codigo());
            comando->SetParametro(QStringLiteral("ATA"), aluno.CodigoAta());
            comando->Executar();
        }
        // The student's rows in the other minutes of the same calendar where
        // the student was placed by classification, reclassification or
        // advance, those that hold no code yet.
        auto comando = NovoSQL(QStringLiteral(
            "UPDATE TABALUNOATA L SET L.CODIGOMATRICULAINEP = :INEP WHERE L.CODIGOALUNO = :ALUNO "
            "AND FUNCDIGITOS(L.CODIGOMATRICULAINEP) = '' "
            "AND L.CODIGOATA IN (SELECT A.CODIGOATA FROM TABATA A WHERE A.CODIGOCALENDARIO = "
            "(SELECT P.CODIGOCALENDARIO FROM TABATA P WHERE P.CODIGOATA = :ATA) "
            "AND EXISTS (SELECT 1 FROM TABALUNOATA R WHERE R.CODIGOATA = A.CODIGOATA AND R.CODIGOALUNO = :ALUNO "
            "AND R.RESULTADOFINAL IN ('CLASSIFICADO', 'RECLASSIFICADO', 'AVANÇADO')))"));
        // Say the row given is in minutes 12. A row of the same student in minutes 15 of that
        // calendar, classified and without a code, takes the code; one that already holds another
        // code keeps it.
        comando->SetParametro(QStringLiteral("INEP"), inep);
        // ALUNO stands twice in the text, for the row updated and for the row that shows the
        // placement, and is set once by name.
        comando->SetParametro(QStringLiteral("ALUNO"), aluno.CodigoAluno());
        comando->SetParametro(QStringLiteral("ATA"), aluno.CodigoAta());
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// True only if the class exists in this school, belongs to the given year and is not finished.
// False therefore does not prove that the class is finished: it may be unknown here or of another
// year. Errors are not caught in this method.
bool TLGAtas::TurmaCensoNaoFinalizada(qint64 codigoTurma, int codigoEscola, int anoLetivo)
{
    if (codigoTurma <= 0 || codigoEscola <= 0)
        return false;
    // A class's year is its course's calendar; the year's filter reads that
    // calendar under the alias it names.
    return LerInteiro(QStringLiteral("SELECT FIRST 1 T.CODIGOTURMA FROM TABTURMA T "
                                     "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                     "JOIN TABCURSO A ON A.CODIGOCURSO = S.CODIGOCURSO "
                                     "WHERE T.CODIGOTURMA = :TURMA AND T.CODIGOESCOLA = :ESCOLA "
                                     "AND COALESCE(T.SITUACAO, '') <> :FINALIZADA AND ")
                          + FiltroAnoCenso(),
                      ParametrosAno(anoLetivo)
                          + QList<QPair<QString, QVariant>>{
                              {QStringLiteral("TURMA"), codigoTurma},
                              {QStringLiteral("ESCOLA"), codigoEscola},
                              {QStringLiteral("FINALIZADA"),
                               EnSituacaoTurma::ToStr(EnSituacaoTurma::TurmaFinalizada)}})
           > 0;
}

// Follows the class to its grade, course and calendar to learn the school year. Zero is the answer
// for a key out of range, a class not found, a year that is not a number and a failed read, so
// callers must test for it before using the year. Second semesters are not left out here, as they
// are by FiltroAnoCenso.
int TLGAtas::AnoLetivoTurma(qint64 codigoTurma, int codigoEscola)
{
    if (codigoTurma <= 0 || codigoEscola <= 0)
        return 0;
    try {
        auto comando = NovoSQL(QStringLiteral("SELECT FIRST 1 C.ANOLETIVO FROM TABTURMA T "
                                              "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                              "JOIN TABCURSO U ON U.CODIGOCURSO = S.CODIGOCURSO "
                                              "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = U.CODIGOCALENDARIO "
                                              "WHERE T.CODIGOTURMA = :TURMA AND T.CODIGOESCOLA = :ESCOLA"));
        comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
        comando->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
        comando->Executar();
        // The year is read as text and converted: " 2024 " gives 2024, while a text such as
        // "2024/1" does not convert and gives 0.
        return comando->Eof() ? 0 : comando->Valor(0).toString().trimmed().toInt();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return 0;
    }
}

// Only builds the text; whoever runs it binds INEP and the two values of ParametrosAno. No school
// is filtered, so holders in every school show up, and the outer join keeps minutes whose school
// row is absent.
QString TLGAtas::ConsultaAtasComCodigoTurmaInep()
{
    return QStringLiteral("SELECT A.CODIGOATA, A.CODIGOTURMACENSO, A.CODIGOTURMAINEP, E.NOME, E.CODIGOESCOLAINEP "
                          "FROM TABATA A LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = A.CODIGOESCOLA "
                          "WHERE FUNCDIGITOS(A.CODIGOTURMAINEP) = :INEP AND ")
           + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA");
}

// The first five columns keep the order of ConsultaAtasComCodigoTurmaInep, with the student's two
// after them. The readers fetch by position, so a column moved here must be moved there too.
QString TLGAtas::ConsultaAlunosAtaComCodigoMatriculaInep()
{
    // The rows holding the code lead (an outer join keeps its left table
    // first), however many minutes are stored; those of another year's
    // minutes are left out by the year's filter.
    return QStringLiteral("SELECT A.CODIGOATA, A.CODIGOTURMACENSO, A.CODIGOTURMAINEP, E.NOME, E.CODIGOESCOLAINEP, "
                          "L.CODIGOALUNO, P.NOME FROM TABALUNOATA L "
                          "LEFT JOIN TABATA A ON A.CODIGOATA = L.CODIGOATA "
                          "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = A.CODIGOESCOLA "
                          "LEFT JOIN TABALUNO P ON P.CODIGOALUNO = L.CODIGOALUNO "
                          "WHERE FUNCDIGITOS(L.CODIGOMATRICULAINEP) = :INEP AND ")
           + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA, L.CODIGOALUNO");
}

// Lists the minutes of the year that already hold a class code, in any school. Nothing is caught,
// so an empty list for a positive code means that no holder was found and never that the read
// failed.
QList<TLGAtas::TDetentorCodigoInep> TLGAtas::AtasComCodigoTurmaInep(qint64 codigoInep, int anoLetivo)
{
    QList<TDetentorCodigoInep> detentores;
    // Zero or less is no code, so nothing is asked of the database.
    if (codigoInep <= 0)
        return detentores;
    auto comando = NovoSQL(ConsultaAtasComCodigoTurmaInep());
    comando->SetParametros(ParametrosAno(anoLetivo));
    comando->SetParametro(QStringLiteral("INEP"), QString::number(codigoInep));
    comando->Executar();
    for (; !comando->Eof(); comando->Proximo()) {
        TDetentorCodigoInep detentor;
        detentor.CodigoAta = comando->Valor(0).toInt();
        detentor.CodigoTurma = comando->Valor(1).toInt();
        detentor.CodigoTurmaInep = comando->Valor(2).toString().trimmed();
        detentor.NomeEscola = comando->Valor(3).toString().trimmed();
        detentor.CodigoEscolaInep = comando->Valor(4).toString().trimmed();
        detentores << detentor;
    }
    return detentores;
}

// Gives one entry per student row, so the same minutes can appear several times, once for each row
// holding the code. Errors reach the caller, as in AtasComCodigoTurmaInep.
QList<TLGAtas::TDetentorCodigoInep> TLGAtas::AlunosAtaComCodigoMatriculaInep(qint64 codigoInep, int anoLetivo)
{
    QList<TDetentorCodigoInep> detentores;
    if (codigoInep <= 0)
        return detentores;
    auto comando = NovoSQL(ConsultaAlunosAtaComCodigoMatriculaInep());
    comando->SetParametros(ParametrosAno(anoLetivo));
    comando->SetParametro(QStringLiteral("INEP"), QString::number(codigoInep));
    comando->Executar();
    for (; !comando->Eof(); comando->Proximo()) {
        TDetentorCodigoInep detentor;
        detentor.CodigoAta = comando->Valor(0).toInt();
        detentor.CodigoTurma = comando->Valor(1).toInt();
        detentor.CodigoTurmaInep = comando->Valor(2).toString().trimmed();
        detentor.NomeEscola = comando->Valor(3).toString().trimmed();
        detentor.CodigoEscolaInep = comando->Valor(4).toString().trimmed();
        // Student codes are 64-bit, unlike the codes of minutes and classes; toInt would fail on
        // the larger ones.
        detentor.CodigoAluno = comando->Valor(5).toLongLong();
        detentor.NomeAluno = comando->Valor(6).toString().trimmed();
        detentores << detentor;
    }
    return detentores;
}

// The result runs parallel to the list given, one entry per code and in the same order, so callers
// can match them by index. For 12, 99, 13 with no minutes 99, the middle entry is an empty string.
QStringList TLGAtas::CodigosTurmaInep(const QList<int>& atas)
{
    QStringList codigos;
    auto comando = NovoSQL(QStringLiteral("SELECT CODIGOTURMAINEP FROM TABATA WHERE CODIGOATA = :ATA"));
    for (const int ata : atas) {
        comando->SetParametro(QStringLiteral("ATA"), ata);
        comando->Executar();
        // The entry is added even when there is no row; skipping it would shift every later code
        // by one place.
        codigos << (comando->Eof() ? QString() : comando->Valor(0).toString().trimmed());
    }
    return codigos;
}
