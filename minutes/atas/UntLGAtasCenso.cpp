// TLGAtas: the links the census import writes into minutes: the INEP class
// code into the minutes of a class (and of its multi-grade group), the INEP
// enrolment code into a student's rows. The census year's minutes are those
// of the calendars of the final-census base year, second semesters left out.
// Keys travel as parameters, one statement per key: no list of keys is ever
// pasted into SQL.
#include "UntLGAtas.h"

#include "ClsTransacaoLogica.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoPeriodoAno.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"

namespace {
QList<QPair<QString, QVariant>> ParametrosAno()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    const int ano = configuracoes ? configuracoes->AnoBaseCensoFinal() : 0;
    return {{QStringLiteral("SEGUNDOSEMESTRE"), EnTipoPeriodoAno::ToStr(EnTipoPeriodoAno::Periodo2Semestre)},
            {QStringLiteral("ANOBASE"), QString::number(ano)}};
}
}  // namespace

QString TLGAtas::FiltroAnoCenso() const
{
    return QStringLiteral("A.CODIGOCALENDARIO IN (SELECT C.CODIGOCALENDARIO FROM TABCALENDARIOS C "
                          "WHERE COALESCE(C.PERIODOANO, '') <> :SEGUNDOSEMESTRE AND C.ANOLETIVO = :ANOBASE)");
}

std::unique_ptr<TAta> TLGAtas::RecuperarAtaPorTurmaCenso(int codigoTurma, int codigoEscola)
{
    // A class's code is this database's: a file exported elsewhere may name
    // by it a class of another school, whose minutes are not this school's.
    if (codigoTurma <= 0 || codigoEscola <= 0)
        return nullptr;
    for (const char* coluna : {"CODIGOTURMACENSO", "CODIGOTURMAMULTI"}) {
        try {
            auto comando = NovoSQL(QStringLiteral("SELECT FIRST 1 A.CODIGOATA, A.CODIGOTURMAMULTI, A.TIPOMULTI "
                                                  "FROM TABATA A WHERE A.%1 = :TURMA AND A.CODIGOESCOLA = :ESCOLA AND ")
                                       .arg(QString::fromLatin1(coluna))
                                   + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA"));
            comando->SetParametros(ParametrosAno());
            comando->SetParametro(QStringLiteral("TURMA"), codigoTurma);
            comando->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
            comando->Executar();
            if (comando->Eof())
                continue;
            auto ata = std::make_unique<TAta>();
            ata->SetCodigo(comando->Valor(0).toInt());
            ata->SetCodigoEscola(codigoEscola);
            ata->SetCodigoTurmaCenso(codigoTurma);
            ata->SetCodigoTurmaMulti(comando->Valor(1).toInt());
            ata->SetTipoMulti(EnTipoMulti::StrToTipoMulti(comando->Valor(2).toString()));
            return ata;
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

QList<int> TLGAtas::ListarCodigosAtasMulti(const TAta& ata)
{
    QList<int> codigos{ata.Codigo()};
    if (ata.TipoMulti() != EnTipoMulti::MultiPrincipal && ata.TipoMulti() != EnTipoMulti::MultiDependente)
        return codigos;
    try {
        auto comando = NovoSQL(QStringLiteral("SELECT DISTINCT A.CODIGOATA FROM TABATA A WHERE A.CODIGOTURMAMULTI = :GRUPO "
                                              "AND A.TIPOMULTI = 'DEPENDENTE' AND A.CODIGOESCOLA = :ESCOLA AND ")
                               + FiltroAnoCenso());
        comando->SetParametros(ParametrosAno());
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

bool TLGAtas::PersistirCodigoINEPTurmaNasAtas(const TAta& ata, qint64 codigoInep)
{
    try {
        const QList<int> codigos = ListarCodigosAtasMulti(ata);
        TTransacaoLogica transacao(QStringLiteral("PersistirCodigoINEPTurmaNasAtas"));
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

std::unique_ptr<TAta> TLGAtas::RecuperarAtaPorAlunoTurmaInep(qint64 codigoAluno, qint64 codigoInep, int codigoEscola)
{
    // Another school's minutes may carry the same class code: a student
    // enrolled in both would take the enrolment code into the wrong one.
    if (codigoInep <= 0 || codigoEscola <= 0)
        return nullptr;
    try {
        auto comando = NovoSQL(QStringLiteral("SELECT FIRST 1 A.CODIGOATA, A.CODIGOTURMAINEP FROM TABATA A "
                                              "WHERE A.CODIGOTURMAINEP = :INEP AND A.CODIGOESCOLA = :ESCOLA "
                                              "AND EXISTS (SELECT 1 FROM TABALUNOATA L "
                                              "WHERE L.CODIGOATA = A.CODIGOATA AND L.CODIGOALUNO = :ALUNO) AND ")
                               + FiltroAnoCenso() + QStringLiteral(" ORDER BY A.CODIGOATA"));
        comando->SetParametros(ParametrosAno());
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

bool TLGAtas::PersistirCodigoMatriculaINEPNoAlunoAta(const TAlunoAta& aluno, qint64 codigoInep)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirCodigoMatriculaINEPNoAlunoAta"));
        const QString inep = QString::number(codigoInep);
        {
            auto comando = NovoSQL(QStringLiteral("UPDATE TABALUNOATA SET CODIGOMATRICULAINEP = :INEP "
                                                  "WHERE CODIGOALUNOATA = :CODIGO AND CODIGOATA = :ATA"));
            comando->SetParametro(QStringLiteral("INEP"), inep);
            comando->SetParametro(QStringLiteral("CODIGO"), aluno.Codigo());
            comando->SetParametro(QStringLiteral("ATA"), aluno.CodigoAta());
            comando->Executar();
        }
        // The student's rows in the other minutes of the same calendar where
        // the student was placed by classification, reclassification or advance.
        auto comando = NovoSQL(QStringLiteral(
            "UPDATE TABALUNOATA L SET L.CODIGOMATRICULAINEP = :INEP WHERE L.CODIGOALUNO = :ALUNO "
            "AND L.CODIGOATA IN (SELECT A.CODIGOATA FROM TABATA A WHERE A.CODIGOCALENDARIO = "
            "(SELECT P.CODIGOCALENDARIO FROM TABATA P WHERE P.CODIGOATA = :ATA) "
            "AND EXISTS (SELECT 1 FROM TABALUNOATA R WHERE R.CODIGOATA = A.CODIGOATA AND R.CODIGOALUNO = :ALUNO "
            "AND R.RESULTADOFINAL IN ('CLASSIFICADO', 'RECLASSIFICADO', 'AVANÇADO')))"));
        comando->SetParametro(QStringLiteral("INEP"), inep);
        comando->SetParametro(QStringLiteral("ALUNO"), aluno.CodigoAluno());
        comando->SetParametro(QStringLiteral("ATA"), aluno.CodigoAta());
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGAtas::TurmaCensoNaoFinalizada(qint64 codigoTurma, int codigoEscola)
{
    if (codigoTurma <= 0 || codigoEscola <= 0)
        return false;
    // A class's year is its course's calendar; the census year's filter
    // reads that calendar under the alias it names.
    return LerInteiro(QStringLiteral("SELECT FIRST 1 T.CODIGOTURMA FROM TABTURMA T "
                                     "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                     "JOIN TABCURSO A ON A.CODIGOCURSO = S.CODIGOCURSO "
                                     "WHERE T.CODIGOTURMA = :TURMA AND T.CODIGOESCOLA = :ESCOLA "
                                     "AND COALESCE(T.SITUACAO, '') <> :FINALIZADA AND ")
                          + FiltroAnoCenso(),
                      ParametrosAno()
                          + QList<QPair<QString, QVariant>>{
                              {QStringLiteral("TURMA"), codigoTurma},
                              {QStringLiteral("ESCOLA"), codigoEscola},
                              {QStringLiteral("FINALIZADA"),
                               EnSituacaoTurma::ToStr(EnSituacaoTurma::TurmaFinalizada)}})
           > 0;
}
