// TLGAlunos: regular class links, the movement records behind them, the
// enrolment data of the student row and the age check of a series.
#include "UntLGAlunos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoesAlunos.h"
#include "UntLGCalendarios.h"
#include "ClsPeriodoAno.h"

#include "ClsCredenciais.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtils.h"

namespace {
// Returns a reference to the one shared pointer, so SetHistoricos can replace what it holds. It
// starts empty, and code that uses it must check for null first, as MatricularAlunoTurmaRegular
// and GeraHistoricoAlunoBanco do.
std::shared_ptr<IHistoricosAlunos>& Historicos()
{
    static std::shared_ptr<IHistoricosAlunos> historicos;
    return historicos;
}

// Same pattern as Historicos: a function-local static, created empty on first use and handed out
// by reference so that SetAtas can assign to it.
std::shared_ptr<IAtasAlunos>& Atas()
{
    static std::shared_ptr<IAtasAlunos> atas;
    return atas;
}

// Turns a code that is zero or negative into an invalid QVariant, the form in which "no code"
// travels to a parameter: 15 gives 15, while 0 and -1 both give no value.
QVariant CodigoOuNulo(qint64 codigo)
{
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// The date counterpart of CodigoOuNulo: an undefined date becomes an invalid QVariant instead of
// some default day.
QVariant DataOuNulo(TData data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

// The reverse of DataOuNulo. A null column becomes an undefined TData, which callers test with
// Definida() before comparing dates.
TData LerData(const QVariant& valor)
{
    return valor.isNull() ? TData() : TData::DeQDate(valor.toDate());
}

// The movements by which a student leaves a class for another class during the year.
const QStringList& MovimentosSaida()
{
    // RecuperarMovimentacaoEntrada binds positions 0 to 4 of this list to :M1 to :M5. A movement
    // added or removed here needs the same change in that query and its parameters, or the two
    // fall out of step.
    static const QStringList saidas = {
        EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoRemanejado),
        EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoTransferido),
        EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoAvancado),
        EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoClassificado),
        EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoReclassificado)};
    return saidas;
}

// Compares by the text form, so the list that feeds the SQL also decides which links
// RecuperarMovimentacaoDestino looks into.
bool EhSaida(EnMovimentacaoAluno::Valores movimento)
{
    return MovimentosSaida().contains(EnMovimentacaoAluno::ToStr(movimento));
}

// Only reports the failed step of an enrolment. It neither throws nor records a result, so the
// caller still has to return false itself.
void ErroEtapa(const QString& operacao)
{
    TMensagem::FalhaAoSalvar(operacao);
}
}  // namespace

void TLGAlunos::SetHistoricos(std::shared_ptr<IHistoricosAlunos> historicos)
{
    Historicos() = std::move(historicos);
}

void TLGAlunos::SetAtas(std::shared_ptr<IAtasAlunos> atas)
{
    Atas() = std::move(atas);
}

// ----- writing links -----

bool TLGAlunos::PersistirAlunoTurma(const TAlunoTurma& vinculo)
{
    // A link without a student or a class counts as nothing to save and gives true. True therefore
    // means "no failure", not that a row was written.
    if (vinculo.CodigoAluno() <= 0 || vinculo.CodigoTurma() <= 0)
        return true;
    return EmTransacao(QStringLiteral("PersistirAlunoTurma"), [&] {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOTURMA"));
        // The link code goes as null when it is 0, which is how MatricularAlunoTurmaRegular sends
        // a new link; an existing link sends its own code.
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNOTURMA"), CodigoOuNulo(vinculo.CodigoAlunoTurma()));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), vinculo.CodigoAluno());
        procedimento->SetParametro(QStringLiteral("INCODIGOTURMA"), vinculo.CodigoTurma());
        procedimento->SetParametro(QStringLiteral("INORDEM"), vinculo.OrdemTurma());
        procedimento->SetParametro(QStringLiteral("INMOVIMENTO"), EnMovimentacaoAluno::ToStr(vinculo.Movimento()));
        procedimento->SetParametro(QStringLiteral("INDATAMOVIMENTO"), DataOuNulo(vinculo.DataMovimento()));
        procedimento->SetParametro(QStringLiteral("INRECEBIDOTRANSFERENCIA"),
                                   EnTipoBooleano::BoolToStr(vinculo.RecebidoTransferencia()));
        // Counted before the call, so a command that throws is included in the count as well.
        ++m_comandos;
        procedimento->Executar();
    });
}

// Handles its transaction and errors itself instead of going through EmTransacao, because it has
// to look at the exception to tell a foreign key violation from other failures.
bool TLGAlunos::ExcluirAlunoTurma(int codigoAlunoTurma, qint64 codigoTurma)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirAlunoTurma"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRALUNOTURMA"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNOTURMA"), codigoAlunoTurma);
        procedimento->SetParametro(QStringLiteral("INCODIGOTURMA"), codigoTurma);
        ++m_comandos;
        procedimento->Executar();
        // Must come after Executar: an exception thrown there skips the confirmation and goes to
        // the handler below.
        transacao.Confirmar();
        return true;
    } catch (const Excecao& erro) {
        // Only the foreign key case is explained to the user here. Both cases leave the text in
        // m_ultimoErro and return false, so for other errors the caller has to look there.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não é possível cancelar a matrícula do aluno selecionado, pois existem "
                                            "lançamentos vinculados ao mesmo."));
        m_ultimoErro = erro.Mensagem();
        return false;
    }
}

bool TLGAlunos::AtualizarCodigoTurma(qint64 codigoAluno, qint64 codigoTurma)
{
    return EmTransacao(QStringLiteral("AtualizarCodigoTurma"), [&] {
        // Class and enrolled flag change in one UPDATE so that they cannot disagree. Code 12
        // stores 12 and the flag for true; code 0 stores a null class and the flag for false.
        Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :TURMA, MATRICULADO = :MATRICULADO "
                                "WHERE CODIGOALUNO = :ALUNO"),
                 {{QStringLiteral("TURMA"), CodigoOuNulo(codigoTurma)},
                  {QStringLiteral("MATRICULADO"), EnTipoBooleano::BoolToStr(codigoTurma > 0)},
                  {QStringLiteral("ALUNO"), codigoAluno}});
    });
}

// ----- reading links -----

void TLGAlunos::LerVinculo(TAlunoTurma& vinculo, const TProcedimento& p)
{
    // Shortens the reading of the output values shared by PROCRECUPERARALUNOTURMAATUAL and
    // PROCRECUPERARALUNOTURMA. Student and class codes are not among them: each caller sets those
    // itself.
    const auto s = [&p](const char* nome) { return p.Saida(QLatin1String(nome)); };
    vinculo.SetCodigoAlunoTurma(s("OUTCODIGOALUNOTURMA").toInt());
    vinculo.SetCodigoEscola(s("OUTCODIGOESCOLA").toInt());
    vinculo.SetCodigoCurso(s("OUTCODIGOCURSO").toInt());
    vinculo.SetCodigoSerie(s("OUTCODIGOSERIE").toInt());
    vinculo.SetNomeTurma(s("OUTNOMETURMA").toString());
    vinculo.SetNomeEscola(s("OUTNOMEESCOLA").toString());
    vinculo.SetNomeCurso(s("OUTNOMECURSO").toString());
    vinculo.SetNomeSerie(s("OUTNOMESERIE").toString());
    vinculo.SetOrdemSerie(s("OUTORDEMSERIE").toInt());
    vinculo.SetTurno(EnTurno::StrToTurno(s("OUTTURNO").toString()));
    vinculo.SetOrdemTurma(s("OUTORDEMTURMA").toInt());
    vinculo.SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(s("OUTMOVIMENTO").toString()));
    vinculo.SetDataMovimento(LerData(s("OUTDATAMOVIMENTO")));
    vinculo.SetDataMatricula(LerData(s("OUTDATAMATRICULA")));
    vinculo.SetRecebidoTransferencia(EnTipoBooleano::SimParaBool(s("OUTRECEBIDOTRANSFERENCIA").toString()));
}

// Fills the link object the student already owns rather than creating one, so references to
// aluno.AlunoTurma() taken earlier see the new values. MatricularAlunoTurmaRegular relies on this.
void TLGAlunos::RecuperarAlunoTurmaAtual(TAluno& aluno)
{
    if (aluno.CodigoAluno() <= 0)
        return;
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARALUNOTURMAATUAL"));
    p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
    ++m_comandos;
    p->Executar();
    TAlunoTurma& vinculo = *aluno.AlunoTurma();
    vinculo.SetCodigoAluno(aluno.CodigoAluno());
    // Without a row, or with a row that has no class, only the student code has been set; the
    // remaining fields keep whatever the link held before the call.
    if (p->Eof() || p->Saida(QStringLiteral("OUTCODIGOTURMA")).isNull())
        return;
    LerVinculo(vinculo, *p);
    vinculo.SetCodigoTurma(p->Saida(QStringLiteral("OUTCODIGOTURMA")).toInt());
    // This and the next three values are filled only by this reader. A link loaded through
    // RecuperarAlunoTurma does not receive modality, stage, teaching type or year.
    vinculo.SetCodigoModalidade(p->Saida(QStringLiteral("OUTCODIGOMODALIDADE")).toInt());
    vinculo.SetCodigoEtapa(p->Saida(QStringLiteral("OUTCODIGOETAPA")).toInt());
    vinculo.SetCodigoEnsino(p->Saida(QStringLiteral("OUTCODIGOENSINO")).toInt());
    vinculo.SetAno(p->Saida(QStringLiteral("OUTANO")).toString());
}

// Loads the student's link to one given class and then both movement records around it: how the
// student came in and where the student went.
void TLGAlunos::RecuperarAlunoTurma(TAluno& aluno, qint64 codigoTurma)
{
    if (aluno.CodigoAluno() <= 0)
        return;
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARALUNOTURMA"));
    p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
    p->SetParametro(QStringLiteral("INCODIGOTURMA"), codigoTurma);
    ++m_comandos;
    p->Executar();
    TAlunoTurma& vinculo = *aluno.AlunoTurma();
    vinculo.SetCodigoAluno(aluno.CodigoAluno());
    if (!p->Eof())
        LerVinculo(vinculo, *p);
    // Set even when no row was found, and before the two calls below, since both search the
    // movements by this class code. The destination search also needs the movement that LerVinculo
    // has just read.
    vinculo.SetCodigoTurma(int(codigoTurma));
    RecuperarMovimentacaoEntrada(vinculo);
    RecuperarMovimentacaoDestino(vinculo);
}

void TLGAlunos::ListarTurmasRegularesAluno(TAluno& aluno)
{
    try {
        // The class is an inner join, so a link whose class row is missing is left out. School,
        // series and course are left joins, and a gap there only leaves their fields empty. The
        // highest link code comes first.
        for (auto c = Consultar(QStringLiteral(
                 "SELECT LT.CODIGOALUNOTURMA, LT.DATAMOVIMENTO, LT.MOVIMENTO, T.CODIGOESCOLA, E.NOME, S.CODIGOCURSO, "
                 "C.NOME, T.CODIGOSERIE, S.CODIGOORDEM, T.CODIGOTURMA, T.NOME, T.TURNO, S.NOME "
                 "FROM TABALUNOSTURMAS LT JOIN TABTURMA T ON T.CODIGOTURMA = LT.CODIGOTURMA "
                 "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
                 "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                 "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
                 "WHERE LT.CODIGOALUNO = :ALUNO ORDER BY LT.CODIGOALUNOTURMA DESC"),
                                {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
             !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TAlunoTurma>();
            vinculo->SetCodigoAluno(aluno.CodigoAluno());
            // Columns are read by position because four of them are called NOME. The indexes 0 to
            // 12 follow the select list, so a column inserted there shifts every index after it.
            vinculo->SetCodigoAlunoTurma(c->Valor(0).toInt());
            vinculo->SetDataMovimento(LerData(c->Valor(1)));
            vinculo->SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(c->Valor(2).toString()));
            vinculo->SetCodigoEscola(c->Valor(3).toInt());
            vinculo->SetNomeEscola(c->Valor(4).toString());
            vinculo->SetCodigoCurso(c->Valor(5).toInt());
            vinculo->SetNomeCurso(c->Valor(6).toString());
            vinculo->SetCodigoSerie(c->Valor(7).toInt());
            vinculo->SetOrdemSerie(c->Valor(8).toInt());
            vinculo->SetCodigoTurma(c->Valor(9).toInt());
            vinculo->SetNomeTurma(c->Valor(10).toString());
            vinculo->SetTurno(EnTurno::StrToTurno(c->Valor(11).toString()));
            vinculo->SetNomeSerie(c->Valor(12).toString());
            // Ownership passes to the student's list; vinculo is empty after the move and must not
            // be used again in this pass.
            aluno.AlunosTurmas()->Adiciona(std::move(vinculo));
        }
    } catch (const DBConnectionException&) {
        // A connection failure goes on to the caller. Other Excecao errors end the listing
        // quietly, and the links added up to then stay in the list.
        throw;
    } catch (const Excecao&) {
    }
}

// The caller owns the returned link, which carries just student, school, class, movement and date.
// Null comes back for invalid codes, for no row and for a query error other than a connection
// failure, so it does not prove that there was no movement.
std::unique_ptr<TAlunoTurma> TLGAlunos::RecuperarUltimoMovimentoEscola(qint64 codigoAluno, int codigoEscola)
{
    if (codigoAluno <= 0 || codigoEscola <= 0)
        return nullptr;
    try {
        const auto c = Consultar(QStringLiteral("SELECT OUTCODIGOTURMA, OUTMOVIMENTO, OUTDATAMOVIMENTO FROM "
                                                "PROCRECALUNOTURMAULTMOVESCOLA (:ALUNO, :ESCOLA)"),
                                 {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("ESCOLA"), codigoEscola}});
        if (c->Eof())
            return nullptr;
        auto vinculo = std::make_unique<TAlunoTurma>();
        vinculo->SetCodigoAluno(codigoAluno);
        vinculo->SetCodigoEscola(codigoEscola);
        vinculo->SetCodigoTurma(c->Valor(0).toInt());
        vinculo->SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(c->Valor(1).toString()));
        vinculo->SetDataMovimento(LerData(c->Valor(2)));
        return vinculo;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
        return nullptr;
    }
}

// ----- the two movement records of a link -----

TData TLGAlunos::InicioAnoLetivoTurma(qint64 codigoTurma)
{
    // Walks from class to series, course and calendar with inner joins. If any of these is
    // missing, or the start itself is null, the result is an undefined date.
    const QVariant inicio = ConsultarValorSemErro(
        QStringLiteral("SELECT CAL.INICIO FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                       "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
                       "JOIN TABCALENDARIOS CAL ON CAL.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
                       "WHERE T.CODIGOTURMA = :TURMA"),
        {{QStringLiteral("TURMA"), codigoTurma}});
    return LerData(inicio);
}

// Works in two steps. The latest enrolment of the student in this class is stored first; then, if
// a leaving movement of the same school year came before it, that one takes its place. With
// movement 40 REMANEJADO and 41 MATRICULADO in this class, the record ends up holding 40.
void TLGAlunos::RecuperarMovimentacaoEntrada(TAlunoTurma& vinculo)
{
    TMovimentacaoAluno& entrada = *vinculo.MovimentacaoOrigem();
    try {
        const auto matricula = Consultar(
            QStringLiteral("SELECT FIRST 1 CODIGOMOVIMENTACAO, MOVIMENTO, DATA FROM TABALUNOMOVIMENTACAO "
                           "WHERE CODIGOALUNO = :ALUNO AND CODIGOTURMAREGULAR = :TURMA "
                           "AND MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') ORDER BY CODIGOMOVIMENTACAO DESC"),
            {{QStringLiteral("ALUNO"), vinculo.CodigoAluno()}, {QStringLiteral("TURMA"), vinculo.CodigoTurma()}});
        // Without an enrolment record the origin stays as it was, since there is no code from
        // which to search backwards.
        if (matricula->Eof())
            return;
        const int codigoMatricula = matricula->Valor(0).toInt();
        entrada.SetCodigoAluno(vinculo.CodigoAluno());
        entrada.SetCodigoMovimentacao(codigoMatricula);
        entrada.SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(matricula->Valor(1).toString()));
        entrada.SetData(LerData(matricula->Valor(2)));

        // Came by a leaving movement of this school year, made before this enrolment.
        const TData inicio = InicioAnoLetivoTurma(vinculo.CodigoTurma());
        // The start of the year is the lower limit of the next search. Without it a leaving
        // movement from an earlier year could be taken as the origin, so the enrolment found above
        // is kept.
        if (!inicio.Definida())
            return;
        // "Before" is judged by movement code, not by date, so records made on the same day still
        // have an order. The descending sort with FIRST 1 picks the leaving movement closest to
        // the enrolment, whatever class it belonged to.
        const auto saida = Consultar(
            QStringLiteral("SELECT FIRST 1 CODIGOMOVIMENTACAO, MOVIMENTO, DATA FROM TABALUNOMOVIMENTACAO "
                           "WHERE CODIGOALUNO = :ALUNO AND CODIGOMOVIMENTACAO < :MATRICULA AND DATA >= :INICIO "
                           "AND MOVIMENTO IN (:M1, :M2, :M3, :M4, :M5) ORDER BY CODIGOMOVIMENTACAO DESC"),
            {{QStringLiteral("ALUNO"), vinculo.CodigoAluno()},
             {QStringLiteral("MATRICULA"), codigoMatricula},
             {QStringLiteral("INICIO"), inicio.ParaQDate()},
             {QStringLiteral("M1"), MovimentosSaida().at(0)},
             {QStringLiteral("M2"), MovimentosSaida().at(1)},
             {QStringLiteral("M3"), MovimentosSaida().at(2)},
             {QStringLiteral("M4"), MovimentosSaida().at(3)},
             {QStringLiteral("M5"), MovimentosSaida().at(4)}});
        if (saida->Eof())
            return;
        // Code, movement and date are replaced together so the record describes one single
        // movement; the student code set above remains valid.
        entrada.SetCodigoMovimentacao(saida->Valor(0).toInt());
        entrada.SetMovimento(EnMovimentacaoAluno::StrToMovimentacaoAluno(saida->Valor(1).toString()));
        entrada.SetData(LerData(saida->Valor(2)));
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
    }
}

// Finds the class that followed this one: first the record of the student leaving this class, then
// the first enrolment after it. If leaving is movement 52 and enrolment 53 is in class 9, the
// destination becomes movement 53 and class 9.
void TLGAlunos::RecuperarMovimentacaoDestino(TAlunoTurma& vinculo)
{
    // A link whose movement is not one of the five leaving ones has no destination to look for,
    // and the record is left untouched.
    if (!EhSaida(vinculo.Movimento()))
        return;
    TMovimentacaoAluno& destino = *vinculo.MovimentacaoDestino();
    try {
        const QVariant codigoSaida = ConsultarValorSemErro(
            QStringLiteral("SELECT FIRST 1 CODIGOMOVIMENTACAO FROM TABALUNOMOVIMENTACAO WHERE CODIGOALUNO = :ALUNO "
                           "AND CODIGOTURMAREGULAR = :TURMA AND MOVIMENTO = :MOVIMENTO "
                           "ORDER BY CODIGOMOVIMENTACAO DESC"),
            {{QStringLiteral("ALUNO"), vinculo.CodigoAluno()},
             {QStringLiteral("TURMA"), vinculo.CodigoTurma()},
             {QStringLiteral("MOVIMENTO"), EnMovimentacaoAluno::ToStr(vinculo.Movimento())}});
        // Without a matching leaving record there is no starting point for the next query, so the
        // destination is not filled.
        if (!codigoSaida.isValid())
            return;
        // The ascending order matters here: it takes the nearest enrolment after the exit, where a
        // descending one would take the latest. The left join keeps the movement even if its class
        // row is missing, with an empty name.
        const auto seguinte = Consultar(
            QStringLiteral("SELECT FIRST 1 M.CODIGOMOVIMENTACAO, M.CODIGOTURMAREGULAR, T.NOME "
                           "FROM TABALUNOMOVIMENTACAO M LEFT JOIN TABTURMA T ON T.CODIGOTURMA = M.CODIGOTURMAREGULAR "
                           "WHERE M.CODIGOALUNO = :ALUNO AND M.CODIGOMOVIMENTACAO > :SAIDA "
                           "AND M.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') ORDER BY M.CODIGOMOVIMENTACAO"),
            {{QStringLiteral("ALUNO"), vinculo.CodigoAluno()}, {QStringLiteral("SAIDA"), codigoSaida}});
        if (seguinte->Eof())
            return;
        destino.SetCodigoAluno(vinculo.CodigoAluno());
        destino.SetCodigoMovimentacao(seguinte->Valor(0).toInt());
        destino.SetCodigoTurmaRegular(seguinte->Valor(1).toInt());
        destino.SetNomeTurmaRegular(seguinte->Valor(2).toString());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
    }
}

// Prefers the wording the course has registered for the result whose text equals the movement.
// Because of the trim, a description made only of blanks also falls back to the movement's own
// text.
QString TLGAlunos::DescricaoMovimento(const TAlunoTurma& vinculo)
{
    const QString movimento = EnMovimentacaoAluno::ToStr(vinculo.Movimento());
    const QString descricao =
        ConsultarValorSemErro(QStringLiteral("SELECT CR.DESCRICAORESULTADO FROM TABCURSORESULTADO CR JOIN TABRESULTADO R "
                                             "ON R.CODIGORESULTADO = CR.CODIGORESULTADO WHERE CR.CODIGOCURSO = :CURSO "
                                             "AND R.RESULTADO = :RESULTADO"),
                              {{QStringLiteral("CURSO"), vinculo.CodigoCurso()},
                               {QStringLiteral("RESULTADO"), movimento}})
            .toString()
            .trimmed();
    return descricao.isEmpty() ? movimento : descricao;
}

QString TLGAlunos::DescricaoMatricula(const QString& escola, const QString& curso,
                                      EnMovimentacaoAluno::Valores movimento, const QString& turma,
                                      const QString& serie, const QString& textoAnterior)
{
    // All names go into one arg call, which replaces the markers in a single pass, so a class name
    // that contains "%1" is not itself expanded. The order of the arguments must follow %1 to %4.
    if (movimento == EnMovimentacaoAluno::MovimentoMatriculado)
        return QStringLiteral("Matrícula realizada na escola %1, no curso %2, na série %3, na turma %4.")
            .arg(escola, curso, serie, turma);
    if (movimento == EnMovimentacaoAluno::MovimentoRematriculado)
        return QStringLiteral("Rematrícula realizada na série %1, na turma %2.").arg(serie, turma);
    // Movements other than the two enrolment kinds keep the text passed in, which
    // MatricularAlunoTurmaRegular leaves at its default.
    return textoAnterior;
}

// ----- enrolment data of the student row -----

bool TLGAlunos::PersistirMatricula(TAluno& aluno)
{
    // Both values are remembered before they change, so that a failed write can put the object
    // back as the caller gave it.
    const QString senhaAnterior = aluno.Senha();
    const QString novaSenha = aluno.NovaSenha();
    // A new password is turned into its digest in Senha and removed from NovaSenha. This has to
    // happen before the procedure reads Senha below. When NovaSenha is empty, Senha is sent
    // exactly as it stands and is not hashed again.
    if (!novaSenha.isEmpty()) {
        aluno.SetSenha(ControlUtils::MD5Hex(novaSenha));
        aluno.SetNovaSenha(QString());
    }
    const bool ok = EmTransacao(QStringLiteral("PersistirMatricula"), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRMATRICULA"));
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
        // A class code of 0 reaches the procedure as null; this is how DesvincularAluno clears the
        // class, and the pre-enrolment protocol works the same way.
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), CodigoOuNulo(aluno.CodigoTurma()));
        p->SetParametro(QStringLiteral("INPROTOCOLOPREMATWEB"), CodigoOuNulo(aluno.ProtocoloPreMatWeb()));
        p->SetParametro(QStringLiteral("INSITUACAO"), EnSituacaoAluno::ToStr(aluno.Situacao()));
        p->SetParametro(QStringLiteral("INTOTALFALTA"), aluno.TotalFalta());
        p->SetParametro(QStringLiteral("INRESULTADOFINAL"), EnResultado::ToStr(aluno.ResultadoFinal()));
        p->SetParametro(QStringLiteral("INISENTOREPROVACAOFREQUENCIA"),
                        EnTipoBooleano::BoolToStr(aluno.IsentoReprovacaoFrequencia()));
        p->SetParametro(QStringLiteral("INISENTOREPROVACAONOTA"),
                        EnTipoBooleano::BoolToStr(aluno.IsentoReprovacaoNota()));
        p->SetParametro(QStringLiteral("INLOGIN"), aluno.Login());
        p->SetParametro(QStringLiteral("INSENHA"), aluno.Senha());
        ++m_comandos;
        p->Executar();
    });
    if (!ok) {
        // The credential in clear stays with the caller for another try.
        aluno.SetSenha(senhaAnterior);
        aluno.SetNovaSenha(novaSenha);
    }
    return ok;
}

// Clears the enrolment fields on the object and saves them through PersistirMatricula. The
// clearing comes first, so when the result is false the object does not get its former values
// back.
bool TLGAlunos::DesvincularAluno(TAluno& aluno)
{
    aluno.SetCodigoTurma(0);
    aluno.SetProtocoloPreMatWeb(0);
    aluno.SetMatriculado(EnTipoBooleano::BooleanoNao);
    aluno.SetSituacao(EnSituacaoAluno::NenhumaSituacaoAluno);
    aluno.SetTotalFalta(0);
    aluno.SetResultadoFinal(EnResultado::Valores(0));
    aluno.SetIsentoReprovacaoFrequencia(false);
    aluno.SetIsentoReprovacaoNota(false);
    aluno.SetLogin(QString());
    aluno.SetSenha(QString());
    // Must be empty before the call below; otherwise PersistirMatricula would hash it and fill the
    // Senha that was just cleared.
    aluno.SetNovaSenha(QString());
    return PersistirMatricula(aluno);
}

// Enrols in a fixed order and stops at the first step that fails: student row, class link, re-read
// of the link, removal of the pre-enrolment, school history if the course asks for it, and finally
// the movement record. The later steps use the school, course, series and names that the re-read
// brings.
bool TLGAlunos::MatricularAlunoTurmaRegular(TAluno& aluno, qint64 codigoTurma, bool recebidoTransferencia,
                                            TData dataMatricula)
{
    const QString n = QStringLiteral("'%1'").arg(aluno.NomeExibicao());
    try {
        // The web access: the login from the code, a random initial
        // credential kept in clear only in NovaSenha for the operator.
        aluno.GerarLogin();
        aluno.SetNovaSenha(Credenciais::GerarSenhaAleatoria(8));
        aluno.SetCodigoTurma(codigoTurma);
        aluno.SetMatriculado(EnTipoBooleano::BooleanoSim);
        aluno.SetSituacao(EnSituacaoAluno::AlunoEmAberto);
        aluno.SetResultadoFinal(EnResultado::Cursando);
        // Copied now because PersistirMatricula empties NovaSenha when it succeeds; without the
        // copy the operator would have nothing to hand to the student.
        const QString credencial = aluno.NovaSenha();
        if (!PersistirMatricula(aluno)) {
            ErroEtapa(QStringLiteral("matricular o aluno: %1").arg(n));
            return false;
        }
        // Kept for the operator after the digest was stored.
        aluno.SetNovaSenha(credencial);

        TAlunoTurma& vinculo = *aluno.AlunoTurma();
        // The student's link object may still carry the code of an earlier class. Zero makes
        // PersistirAlunoTurma send null, so the old link is not the one addressed.
        vinculo.SetCodigoAlunoTurma(0);
        vinculo.SetCodigoAluno(aluno.CodigoAluno());
        vinculo.SetCodigoTurma(int(codigoTurma));
        vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        vinculo.SetDataMovimento(dataMatricula);
        vinculo.SetDataMatricula(dataMatricula);
        vinculo.SetRecebidoTransferencia(recebidoTransferencia);
        if (!PersistirAlunoTurma(vinculo)) {
            ErroEtapa(QStringLiteral("vincular o aluno : %1 na turma").arg(n));
            return false;
        }
        // The class's school, course and series as the link reads them.
        RecuperarAlunoTurmaAtual(aluno);
        // Valid only after the re-read above, since neither the school nor the course was set when
        // the link was built.
        const int codigoEscola = vinculo.CodigoEscola();
        // The course decides whether a school history is generated.
        const bool geraHistoricos = EnTipoBooleano::SimParaBool(
            ConsultarValorSemErro(QStringLiteral("SELECT GERAHISTORICOS FROM TABCURSO WHERE CODIGOCURSO = :CURSO"),
                                  {{QStringLiteral("CURSO"), vinculo.CodigoCurso()}})
                .toString());
        // Only a student marked as pre-enrolled has such a record to remove; the student code is
        // set on it first.
        if (aluno.PreMatriculado() == EnTipoBooleano::BooleanoSim) {
            aluno.PreMatricula()->SetCodigoAluno(aluno.CodigoAluno());
            if (!ExcluirAlunoPreMatricula(*aluno.PreMatricula())) {
                ErroEtapa(QStringLiteral("excluir a pré-matrícula/rematrícula do aluno : %1").arg(n));
                return false;
            }
        }
        if (geraHistoricos) {
            // The history service is supplied through SetHistoricos. Its absence counts as a
            // failure only here, where the course requires a history; other courses are enrolled
            // without it.
            IHistoricosAlunos* historicos = Historicos().get();
            if (!historicos) {
                ErroEtapa(QStringLiteral("gerar o histórico escolar do aluno : %1").arg(n));
                return false;
            }
            // Unlike the other steps, a failure here adds no message of its own. The quoted
            // student name is passed along as the last argument.
            if (!historicos->GerarSerieHistorico(aluno, codigoEscola, vinculo.CodigoSerie(), codigoTurma,
                                                 vinculo.CodigoCurso(),
                                                 EnResultado::Cursando, QStringLiteral(": ") + n))
                return false;
        }
        TMovimentacaoAluno movimentacao;
        movimentacao.SetCodigoAluno(aluno.CodigoAluno());
        movimentacao.SetCodigoEscola(codigoEscola);
        movimentacao.SetCodigoTurmaRegular(int(codigoTurma));
        movimentacao.SetData(dataMatricula);
        movimentacao.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        // The names come from the re-read link, which is why the movement is built after it. For
        // this movement the text names school, course, series and class.
        movimentacao.SetDescricao(DescricaoMatricula(vinculo.NomeEscola(), vinculo.NomeCurso(),
                                                     EnMovimentacaoAluno::MovimentoMatriculado, vinculo.NomeTurma(),
                                                     vinculo.NomeSerie()));
        if (!PersistirMovimentacao(&movimentacao)) {
            TMensagem::Erro(QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a "
                                           "Movimentação.")
                                .arg(QStringLiteral("realizar a operação para o aluno: ") + n));
            return false;
        }
        return true;
    } catch (const std::exception& erro) {
        // This handler shows no message; the text, decoded as UTF-8, is left in m_ultimoErro for
        // the caller.
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

bool TLGAlunos::GeraHistoricoAlunoBanco(qint64 codigoAluno, qint64 codigoTurma)
{
    IHistoricosAlunos* historicos = Historicos().get();
    // Gives false both when no history service was set and when the service reports failure; the
    // short circuit keeps the null pointer from being used.
    return historicos && historicos->GeraHistoricoAlunoBanco(codigoAluno, int(codigoTurma));
}

// ----- the school year of a class or course -----

namespace {
// The calendar logic is one of the dependencies made sure of on creation.
TLGCalendarios& Calendarios()
{
    // Throws instead of returning null, so the two methods below can use the reference without a
    // check of their own.
    TLGCalendarios* calendarios = TLGCalendarios::Instancia();
    if (!calendarios)
        throw Excecao(QStringLiteral("O cadastro de calendários não está disponível."));
    return *calendarios;
}
}  // namespace

// The result refers to the member m_periodoAno, which RecuperarPeriodoAnoCurso overwrites too. A
// caller that needs two periods at once must copy the first before asking for the second.
const TPeriodoAno& TLGAlunos::RecuperarPeriodoAnoTurma(qint64 codigoTurma)
{
    Calendarios().RecuperarPeriodoAnoTurma(int(codigoTurma), *m_periodoAno);
    return *m_periodoAno;
}

// Shares its buffer with RecuperarPeriodoAnoTurma, so a reference obtained from either method
// shows the values of the latest call.
const TPeriodoAno& TLGAlunos::RecuperarPeriodoAnoCurso(int codigoCurso)
{
    Calendarios().RecuperarPeriodoAnoCurso(codigoCurso, *m_periodoAno);
    return *m_periodoAno;
}

// ----- the age check -----

int TLGAlunos::IdadeEmAnos(TData nascimento, TData referencia)
{
    // Zero here means "unknown" but is also the true age of a baby, so CriticaIdadeSerie tests
    // both dates itself before it trusts the number.
    if (!nascimento.Definida() || !referencia.Definida())
        return 0;
    // The difference of the years is one too high until the birthday is reached. Born 10 June 2015
    // with reference 31 March 2021: 2021 - 2015 = 6, month 3 is before month 6, so the age is 5.
    // On 10 June itself it is already 6.
    int anos = referencia.Ano() - nascimento.Ano();
    // Not yet this year's birthday (born on 29 February: the birthday is
    // 1 March in common years).
    if (referencia.Mes() < nascimento.Mes() ||
        (referencia.Mes() == nascimento.Mes() && referencia.Dia() < nascimento.Dia()))
        --anos;
    return anos;
}

// Brings together the limits of the series and the configured reference date and leaves the
// decision to CriticaIdadeSerie. An empty string means there is no objection; otherwise it is the
// text to show.
QString TLGAlunos::VerificarIdadeSerie(TData dataNascimento, const QString& complementoNome, int codigoSerieEtapa)
{
    const TIdadesSerie idades = IdadesSerie(codigoSerieEtapa);
    return CriticaIdadeSerie(dataNascimento, DataReferenciaIdade(), idades, complementoNome);
}

TLGAlunos::TIdadesSerie TLGAlunos::IdadesSerie(int codigoSerieEtapa)
{
    TIdadesSerie idades;
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECSERIESETAPA"));
    p->SetParametro(QStringLiteral("INCODIGOSERIEETAPA"), codigoSerieEtapa);
    ++m_comandos;
    p->Executar();
    // Without a row the limits stay as TIdadesSerie initialises them. A null column reads as 0,
    // which CriticaIdadeSerie takes as "no limit".
    if (!p->Eof()) {
        idades.Minima = p->Saida(QStringLiteral("OUTIDADEMINIMA")).toInt();
        idades.Maxima = p->Saida(QStringLiteral("OUTIDADEMAXIMA")).toInt();
        idades.Media = p->Saida(QStringLiteral("OUTIDADEMEDIA")).toInt();
    }
    return idades;
}

// The age is measured on this configured day, not on today's date. If it is not set, the result is
// undefined and the age check raises no objection.
TData TLGAlunos::DataReferenciaIdade()
{
    return LerData(ConsultarValorSemErro(QStringLiteral("SELECT FIRST 1 DATAREFERENCIACENSOINICIAL FROM TABCONFIGURACOES")));
}

// Works only on its arguments and reads nothing from the database, so the rule can be tried with
// any dates and limits.
QString TLGAlunos::CriticaIdadeSerie(TData dataNascimento, TData referencia, const TIdadesSerie& idades,
                                     const QString& complementoNome)
{
    // Without a reference date (or a birth date) there is no age to compare.
    if (!referencia.Definida() || !dataNascimento.Definida())
        return {};
    const int idade = IdadeEmAnos(dataNascimento, referencia);
    // The complement follows "aluno" directly, so a caller that passes a name must include the
    // leading space or punctuation.
    const QString mensagem = QStringLiteral("A idade do aluno%1 é %2 do que a idade permitida para a série. \r"
                                            "Verifique se a data de nascimento do aluno está correta.");
    // The limit itself is allowed: with a minimum of 6, age 5 is reported as too young and age 6
    // passes.
    if (idades.Minima > 0 && idade < idades.Minima)
        return mensagem.arg(complementoNome, QStringLiteral("menor"));
    // Each positive value acts as an upper limit, so the lower of the two decides. With a maximum
    // of 10 and an average of 8, age 9 is reported as too old although it is within the maximum;
    // age 8 passes.
    if ((idades.Maxima > 0 && idade > idades.Maxima) || (idades.Media > 0 && idade > idades.Media))
        return mensagem.arg(complementoNome, QStringLiteral("maior"));
    return {};
}

// ----- movements -----

bool TLGAlunos::PersistirMovimentacao(const TMovimentacaoAluno* m)
{
    // A missing movement is a failure here, unlike PersistirAlunoTurma, where an incomplete link
    // counts as success.
    if (!m)
        return false;
    return EmTransacao(QStringLiteral("PersistirMovimentacao"), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOMOVIMENTACAO"));
        p->SetParametro(QStringLiteral("INCODIGOMOVIMENTACAO"), CodigoOuNulo(m->CodigoMovimentacao()));
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), m->CodigoAluno());
        p->SetParametro(QStringLiteral("INCODIGOESCOLA"), m->CodigoEscola());
        p->SetParametro(QStringLiteral("INMOVIMENTO"), EnMovimentacaoAluno::ToStr(m->Movimento()));
        p->SetParametro(QStringLiteral("INDESCRICAO"), m->Descricao());
        // Regular, complementary and AEE classes have separate parameters; each one without a
        // positive code is sent as null.
        p->SetParametro(QStringLiteral("INCODIGOTURMAREGULAR"), CodigoOuNulo(m->CodigoTurmaRegular()));
        p->SetParametro(QStringLiteral("INCODIGOTURMACOMPLEMENTAR"), CodigoOuNulo(m->CodigoTurmaComplementar()));
        p->SetParametro(QStringLiteral("INCODIGOTURMAAEE"), CodigoOuNulo(m->CodigoTurmaAEE()));
        p->SetParametro(QStringLiteral("INDATA"), DataOuNulo(m->Data()));
        ++m_comandos;
        p->Executar();
    });
}

// Appends to the student's list in the order the procedure returns the rows and does not clear the
// list first, so a caller that reloads has to empty it beforehand.
void TLGAlunos::RecuperarMovimentacoes(TAluno& aluno)
{
    try {
        for (auto c = Consultar(QStringLiteral("SELECT * FROM PROCRECUPERARALUNOMOVIMENTACAO(:ALUNO)"),
                                {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
             !c->Eof(); c->Proximo()) {
            auto m = std::make_unique<TMovimentacaoAluno>();
            m->SetCodigoAluno(aluno.CodigoAluno());
            // Fields are read by name because the query selects everything, which keeps this
            // independent of the column order of the procedure.
            m->SetCodigoEscola(c->Campo(QStringLiteral("OUTCODIGOESCOLA")).toInt());
            m->SetCodigoTurmaRegular(c->Campo(QStringLiteral("OUTCODIGOTURMAREGULAR")).toInt());
            m->SetCodigoTurmaComplementar(c->Campo(QStringLiteral("OUTCODIGOTURMACOMPLEMENTAR")).toInt());
            m->SetNomeTurmaRegular(c->Campo(QStringLiteral("OUTNOMETURMAREGULAR")).toString());
            m->SetData(LerData(c->Campo(QStringLiteral("OUTDATA"))));
            m->SetMovimento(
                EnMovimentacaoAluno::StrToMovimentacaoAluno(c->Campo(QStringLiteral("OUTMOVIMENTO")).toString()));
            m->SetDescricao(c->Campo(QStringLiteral("OUTDESCRICAO")).toString());
            aluno.Movimentacoes()->Adiciona(std::move(m));
        }
    } catch (const DBConnectionException&) {
        // As in ListarTurmasRegularesAluno, only a connection failure reaches the caller; after
        // other Excecao errors the list holds the movements read so far.
        throw;
    } catch (const Excecao&) {
    }
}

QString TLGAlunos::NomeSerieRemanejamento(qint64 codigoAluno, int codigoEscola)
{
    // Takes the latest relocation by movement code, limited to the given school, and returns the
    // series of the class on that record. The inner joins need both class and series to exist;
    // with no match the text is empty.
    return ConsultarValorSemErro(
               QStringLiteral("SELECT FIRST 1 S.NOME FROM TABALUNOMOVIMENTACAO M "
                              "JOIN TABTURMA T ON T.CODIGOTURMA = M.CODIGOTURMAREGULAR "
                              "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                              "WHERE M.CODIGOALUNO = :ALUNO AND M.CODIGOESCOLA = :ESCOLA AND M.MOVIMENTO = :MOVIMENTO "
                              "ORDER BY M.CODIGOMOVIMENTACAO DESC"),
               {{QStringLiteral("ALUNO"), codigoAluno},
                {QStringLiteral("ESCOLA"), codigoEscola},
                {QStringLiteral("MOVIMENTO"), EnMovimentacaoAluno::ToStr(EnMovimentacaoAluno::MovimentoRemanejado)}})
        .toString();
}
