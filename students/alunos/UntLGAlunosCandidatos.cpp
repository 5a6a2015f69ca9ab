// TLGAlunos: the enrolment and pre-enrolment candidates built from a
// student grid's rows, the lists of students the year closing needs, and the
// attachments and occurrences read with a student.
#include "UntLGAlunos.h"

#include "ClsConjuntoDados.h"
#include "UntLGConfiguracoes.h"

namespace {
// The grid holds yes and no as text. Taking the text from the enumeration's own conversion keeps
// these comparisons in step with it.
QString Nao()
{
    return EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoNao);
}

QString Sim()
{
    return EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoSim);
}

// Restores the data set's row and controls however the walk ends.
class TPercurso {
public:
    // The current row is noted before anything else is done to the data set, so that the
    // destructor can return to the position the user had. The data set must outlive this object,
    // which keeps only a reference.
    explicit TPercurso(TConjuntoDados& dados) : m_dados(dados), m_atual(dados.RegistroAtual())
    {
        m_dados.DesabilitarControles();
        // Placed in the constructor so that it precedes the walk: loops must read rowCount() after
        // creating the TPercurso, not before.
        m_dados.BuscarTodos();
    }
    ~TPercurso()
    {
        // The row is restored while the controls are still disabled, so they are switched on again
        // at the final position.
        m_dados.SetRegistroAtual(m_atual);
        m_dados.HabilitarControles();
    }
    // A copy would run the destructor a second time, restoring the row and enabling the controls
    // twice for one disabling.
    TPercurso(const TPercurso&) = delete;
    TPercurso& operator=(const TPercurso&) = delete;

private:
    TConjuntoDados& m_dados;
    int m_atual;
};

QString Texto(const TConjuntoDados& dados, int linha, const char* campo)
{
    // The grid's views do not all have the same columns, so a missing one reads as an empty
    // string. As a result, a test such as equality with Nao() fails for a missing column, and the
    // row is not taken as a "no".
    return dados.IndiceCampo(QLatin1String(campo)) < 0 ? QString()
                                                        : dados.Valor(linha, QLatin1String(campo)).toString();
}

QString DataTexto(const TConjuntoDados& dados, int linha)
{
    const QVariant valor = dados.Valor(linha, QStringLiteral("DATANASCIMENTO"));
    // A null date gives an empty string. The capital MM matters: in Qt formats, mm stands for
    // minutes.
    return valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The candidate of a row with its code, display name and birth date.
std::unique_ptr<TAlunoMatricula> Candidato(const TConjuntoDados& dados, int linha)
{
    auto candidato = std::make_unique<TAlunoMatricula>();
    candidato->SetCodigoAluno(dados.Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong());
    // The candidate carries one name, chosen by NomeAlunoRegistro; a view without NOMEAFETIVO
    // falls back to NOME, since Texto returns an empty string for it.
    candidato->SetNome(TLGAlunos::NomeAlunoRegistro(Texto(dados, linha, "NOME"), Texto(dados, linha, "NOMEAFETIVO")));
    candidato->SetDataNascimento(DataTexto(dados, linha));
    return candidato;
}

// Turns an empty list into null, so callers of the candidate builders have a single test for
// "nobody to offer". Ownership passes through when there are items, and the empty list is freed
// here.
std::unique_ptr<TListaAlunosMatricula> OuNulo(std::unique_ptr<TListaAlunosMatricula> lista)
{
    return lista && lista->Quantidade() > 0 ? std::move(lista) : nullptr;
}
}  // namespace

QString TLGAlunos::NomeAlunoRegistro(const QString& nome, const QString& nomeAfetivo)
{
    // The same rule as NOMEPRINCIPAL in the search query: a NOMEAFETIVO of spaces counts as blank
    // and gives nome. The chosen name is returned untrimmed.
    return nomeAfetivo.trimmed().isEmpty() ? nome : nomeAfetivo;
}

// Without selecionado every row of the grid is considered; with it, a single candidate is built
// from the current row. In the second case both must describe the same student, since the names
// come from the row while the class and the result come from the object.
std::unique_ptr<TListaAlunosMatricula> TLGAlunos::MontarCandidatosMatricula(TConjuntoDados* dados, int visao,
                                                                            int tipoTurma, const TAluno* selecionado)
{
    if (!dados || dados->rowCount() == 0)
        return nullptr;
    try {
        auto lista = std::make_unique<TListaAlunosMatricula>();
        if (!selecionado) {
            // Read once before the walk and searched by code for each row; calling AlunoFalecido
            // inside the loop would repeat the database query for every student.
            const auto falecidos = ListarAlunosFalecidos();
            TPercurso percurso(*dados);
            for (int linha = 0; linha < dados->rowCount(); ++linha) {
                const qint64 codigo = dados->Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong();
                if (falecidos->ObterPorCodigo(codigo))
                    continue;
                // Type 1 takes students not enrolled, type 2 takes everyone still alive, and type
                // 3 takes students outside AEE classes who have a disability. Another type matches
                // no branch, which leaves the list empty and the result null.
                if (tipoTurma == 1 && Texto(*dados, linha, "MATRICULADO") == Nao()) {
                    lista->Adiciona(Candidato(*dados, linha));
                } else if (tipoTurma == 2) {
                    auto candidato = Candidato(*dados, linha);
                    candidato->SetEscola(Texto(*dados, linha, "ESCOLA"));
                    lista->Adiciona(std::move(candidato));
                } else if (tipoTurma == 3 && Texto(*dados, linha, "MATRICULADOTURMAAEE") == Nao() &&
                           Texto(*dados, linha, "POSSUIDEFICIENCIA") == Sim()) {
                    auto candidato = Candidato(*dados, linha);
                    candidato->SetEscola(Texto(*dados, linha, "ESCOLA"));
                    lista->Adiciona(std::move(candidato));
                }
            }
            return OuNulo(std::move(lista));
        }
        // Without a current row the index can be negative, and the first row is used instead. It
        // exists because an empty data set was turned away at the start.
        const int linha = std::max(0, dados->RegistroAtual());
        auto candidato = Candidato(*dados, linha);
        if (tipoTurma == 1) {
            const EnResultado::Valores resultado = selecionado->ResultadoFinal();
            // For type 1, a student whose result is neither the zero value nor Transferido cannot
            // be enrolled, so there is no candidate. The other types skip this check.
            if (resultado != EnResultado::Valores(0) && resultado != EnResultado::Transferido)
                return nullptr;
            // The previous class is kept with its result. AlunoTurma() is dereferenced directly,
            // so selecionado must come with that object loaded.
            candidato->SetCodigoTurma(selecionado->AlunoTurma()->CodigoTurma());
            candidato->SetResultadoFinal(resultado);
            // The same four fields come from differently named columns depending on the view, so
            // the column names are arguments. A column missing from the view leaves its field
            // empty.
            const auto escolaCursoSerieTurma = [&](const char* e, const char* c, const char* s, const char* t) {
                candidato->SetEscola(Texto(*dados, linha, e));
                candidato->SetCurso(Texto(*dados, linha, c));
                candidato->SetSerie(Texto(*dados, linha, s));
                candidato->SetTurma(Texto(*dados, linha, t));
            };
            // Views 1 and 2 provide the school alone, view 0 the current class and the web
            // protocol, view 3 the pre-enrolment class and view 4 the initial census class. A view
            // outside these leaves the school, course, grade and class unset.
            if (visao == 1 || visao == 2) {
                candidato->SetEscola(Texto(*dados, linha, "ESCOLA"));
            } else if (visao == 0) {
                escolaCursoSerieTurma("ESCOLA", "CURSO", "SERIE", "TURMA");
                candidato->SetProtocoloPreMatWeb(dados->Valor(linha, QStringLiteral("PROTOCOLOPREMATWEB")).toInt());
            } else if (visao == 3) {
                escolaCursoSerieTurma("ESCOLAPREMATRICULA", "CURSOPREMATRICULA", "SERIEPREMATRICULA",
                                      "TURMAPREMATRICULA");
            } else if (visao == 4) {
                escolaCursoSerieTurma("ESCOLACENSOINICIAL", "CURSOCENSOINICIAL", "SERIECENSOINICIAL",
                                      "TURMACENSOINICIAL");
            }
        } else {
            // Outside type 1 just the school is needed. The initial census view keeps it in a
            // column of its own.
            candidato->SetEscola(Texto(*dados, linha, visao == 4 ? "ESCOLACENSOINICIAL" : "ESCOLA"));
        }
        lista->Adiciona(std::move(candidato));
        return OuNulo(std::move(lista));
    } catch (const std::exception&) {
        // A failure gives the same null as having no candidates, so the caller cannot tell the two
        // apart from the result.
        return nullptr;
    }
}

std::unique_ptr<TListaAlunosMatricula> TLGAlunos::MontarCandidatosPreMatricula(TConjuntoDados* dados, bool umAluno)
{
    if (!dados || dados->rowCount() == 0)
        return nullptr;
    try {
        auto lista = std::make_unique<TListaAlunosMatricula>();
        // Shared by the single-student path and the full walk, so both fill in the same fields. It
        // makes no checks: each path must apply its own conditions before calling it.
        const auto adicionar = [&](int linha) {
            auto candidato = Candidato(*dados, linha);
            candidato->SetMatriculado(EnTipoBooleano::StrToTipoBooleano(Texto(*dados, linha, "MATRICULADO")));
            candidato->SetOrdemSerie(dados->Valor(linha, QStringLiteral("ORDEMSERIE")).toInt());
            candidato->SetCurso(Texto(*dados, linha, "CURSO"));
            candidato->SetCPF(Texto(*dados, linha, "CPF"));
            lista->Adiciona(std::move(candidato));
        };
        const QString falecido = EnResultado::ToStr(EnResultado::Falecido);
        if (umAluno) {
            const int linha = std::max(0, dados->RegistroAtual());
            // For one student the row's own result shows a death, which avoids loading the whole
            // list of deceased students. That list also covers movements in complementary and AEE
            // classes, which this test does not consult.
            if (Texto(*dados, linha, "PREMATRICULADO") == Nao() &&
                Texto(*dados, linha, "RESULTADOFINAL") != falecido)
                adicionar(linha);
            return OuNulo(std::move(lista));
        }
        const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        // Without a configuration object, web enrolment counts as off.
        const bool matriculaWeb = configuracoes && configuracoes->MatriculaWeb();
        const auto falecidos = ListarAlunosFalecidos();
        TPercurso percurso(*dados);
        for (int linha = 0; linha < dados->rowCount(); ++linha) {
            // Anything other than an explicit "no" skips the row, including an empty text from a
            // missing column. This cheap comparison comes before the lookup in the list of
            // deceased students.
            if (Texto(*dados, linha, "PREMATRICULADO") != Nao())
                continue;
            if (falecidos->ObterPorCodigo(dados->Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong()))
                continue;
            // With web enrolment on, a student without a current class is not offered; with it
            // off, the class does not matter.
            if (matriculaWeb && Texto(*dados, linha, "TURMA").isEmpty())
                continue;
            adicionar(linha);
        }
        return OuNulo(std::move(lista));
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace {
// The distinct non-empty values of the column over the data set's rows.
int ContarDistintos(TConjuntoDados* dados, const char* campo)
{
    // Tested before the walk, which needs a data set to refer to.
    if (!dados || dados->rowCount() == 0)
        return 0;
    TPercurso percurso(*dados);
    // Values are compared as they stand, with trimming used only to skip blanks. Rows with
    // "Norte", "Norte", "" and "Sul" count as 2, while "Sul" and "Sul " would count as two
    // different values.
    QSet<QString> valores;
    for (int linha = 0; linha < dados->rowCount(); ++linha) {
        const QString valor = Texto(*dados, linha, campo);
        if (!valor.trimmed().isEmpty())
            valores.insert(valor);
    }
    return int(valores.size());
}
}  // namespace

int TLGAlunos::ContarEscolasDados(TConjuntoDados* dados)
{
    // A grid without this column gives 0, because Texto then returns an empty string for every
    // row.
    return ContarDistintos(dados, "ESCOLA");
}

int TLGAlunos::ContarCursosDados(TConjuntoDados* dados)
{
    return ContarDistintos(dados, "CURSO");
}

std::unique_ptr<TListaAlunos> TLGAlunos::ListarAlunosPreMatriculadosNaoMatriculados()
{
    auto lista = std::make_unique<TListaAlunos>();
    try {
        // The values are read by position below, so the order of the columns must match the
        // indexes. The join to TABALUNO supplies SENHA, and the sort uses the display name within
        // each class, with a blank NOMEAFETIVO turned into NULL so that COALESCE falls back to
        // NOME.
        for (auto c = Consultar(QStringLiteral(
                 "SELECT V.CODIGOALUNO, V.NOME, V.NOMEAFETIVO, V.DATANASCIMENTO, V.MATRICULADO, V.PREMATRICULADO, "
                 "V.LOGIN, A.SENHA, V.OBSERVACAO FROM VISALUNOS V JOIN TABALUNO A ON A.CODIGOALUNO = V.CODIGOALUNO "
                 "WHERE V.MATRICULADO = 'NÃO' AND V.PREMATRICULADO = 'SIM' ORDER BY V.TURMA, "
                 "COALESCE(NULLIF(TRIM(V.NOMEAFETIVO), ''), V.NOME)"));
             !c->Eof(); c->Proximo()) {
            auto aluno = std::make_unique<TAluno>();
            aluno->SetCodigoAluno(c->Valor(0).toLongLong());
            aluno->SetNome(c->Valor(1).toString());
            aluno->SetNomeAfetivo(c->Valor(2).toString());
            // A null date is kept as an undefined TData instead of being converted from an invalid
            // QDate.
            aluno->SetDataNascimento(c->Valor(3).isNull() ? TData() : TData::DeQDate(c->Valor(3).toDate()));
            aluno->SetMatriculado(EnTipoBooleano::StrToTipoBooleano(c->Valor(4).toString()));
            aluno->SetPreMatriculado(EnTipoBooleano::StrToTipoBooleano(c->Valor(5).toString()));
            aluno->SetLogin(c->Valor(6).toString());
            aluno->SetSenha(c->Valor(7).toString());
            aluno->SetObservacao(c->Valor(8).toString());
            lista->Adiciona(std::move(aluno));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
        // The students read before the failure are still returned, but without their
        // pre-enrolments, because the loop below is skipped.
        return lista;
    }
    // Runs after the query object has gone out of scope. It is outside the try, so an exception
    // raised here reaches the caller instead of shortening the list.
    for (int i = 0; i < lista->Quantidade(); ++i)
        RecuperarPreMatricula(*lista->Item(i));
    return lista;
}

std::unique_ptr<TListaAlunos> TLGAlunos::ListarAlunosCurso(int codigoCurso)
{
    auto lista = std::make_unique<TListaAlunos>();
    try {
        // The inner joins start from the student's current class, so a student without one is in
        // no course and does not appear.
        for (auto c = Consultar(QStringLiteral(
                                    "SELECT A.CODIGOALUNO, A.CODIGOTURMA, A.SITUACAO, S.CODIGOSERIE, A.RESULTADOFINAL, "
                                    "A.PREMATRICULADO, A.OBSERVACAO, A.LOGIN, A.SENHA FROM TABALUNO A "
                                    "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                    "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                    "WHERE S.CODIGOCURSO = :CURSO ORDER BY A.CODIGOTURMA, A.NOME"),
                                {{QStringLiteral("CURSO"), codigoCurso}});
             !c->Eof(); c->Proximo()) {
            auto aluno = std::make_unique<TAluno>();
            aluno->SetCodigoAluno(c->Valor(0).toLongLong());
            aluno->SetCodigoTurma(c->Valor(1).toLongLong());
            aluno->SetSituacao(EnSituacaoAluno::StrToSituacaoAluno(c->Valor(2).toString()));
            // Index 4 is RESULTADOFINAL; position 3 holds CODIGOSERIE. Inserting a column into the
            // SELECT shifts the later indexes.
            aluno->SetResultadoFinal(EnResultado::StrToResultado(c->Valor(4).toString()));
            // Enrolment is derived from having a class code above zero, not read from a column.
            aluno->SetMatriculado(aluno->CodigoTurma() > 0 ? EnTipoBooleano::BooleanoSim : EnTipoBooleano::BooleanoNao);
            aluno->SetPreMatriculado(EnTipoBooleano::StrToTipoBooleano(c->Valor(5).toString()));
            aluno->SetObservacao(c->Valor(6).toString());
            aluno->SetLogin(c->Valor(7).toString());
            aluno->SetSenha(c->Valor(8).toString());
            lista->Adiciona(std::move(aluno));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
        // Returns what was read so far; those students lack the class and pre-enrolment details
        // added below.
        return lista;
    }
    // Both calls complete the same object in place, so callers receive the student with the
    // current class and the pre-enrolment together.
    for (int i = 0; i < lista->Quantidade(); ++i) {
        RecuperarAlunoTurmaAtual(*lista->Item(i));
        RecuperarPreMatricula(*lista->Item(i));
    }
    return lista;
}

// ----- attachments and occurrences -----

void TLGAlunos::RecuperarAnexos(TAluno& aluno)
{
    // Items are added to the student's existing list without emptying it first, so calling this
    // twice on one object would repeat the attachments. There is no catch here: a failed query
    // reaches the caller.
    for (auto c = Consultar(QStringLiteral("SELECT CODIGO, CODIGOALUNO, NOMEANEXO FROM TABANEXOSALUNO "
                                           "WHERE CODIGOALUNO = :ALUNO ORDER BY CODIGO"),
                            {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
         !c->Eof(); c->Proximo()) {
        auto anexo = std::make_unique<TAnexoAluno>();
        anexo->SetCodigo(c->Valor(0).toInt());
        anexo->SetCodigoAluno(c->Valor(1).toLongLong());
        anexo->SetNomeAnexo(c->Valor(2).toString());
        aluno.Anexos()->Adiciona(std::move(anexo));
    }
}

void TLGAlunos::RecuperarOcorrencias(TAluno& aluno)
{
    // The LEFT JOIN keeps an occurrence whose staff member is not found, with an empty name. The
    // highest code comes first, and the list keeps that order. As with attachments, the items are
    // added to what the list already holds.
    for (auto c = Consultar(QStringLiteral("SELECT O.CODIGOOCORRENCIA, O.CODIGOSERVIDOR, S.NOME, O.DATA, O.HORA, "
                                           "O.DESCRICAO FROM TABALUNOSOCORRENCIAS O LEFT JOIN TABSERVIDORES S "
                                           "ON S.CODIGOSERVIDOR = O.CODIGOSERVIDOR WHERE O.CODIGOALUNO = :ALUNO "
                                           "ORDER BY O.CODIGOOCORRENCIA DESC"),
                            {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}});
         !c->Eof(); c->Proximo()) {
        auto ocorrencia = std::make_unique<TOcorrencia>();
        ocorrencia->SetCodigo(c->Valor(0).toInt());
        ocorrencia->SetCodigoServidor(c->Valor(1).toLongLong());
        ocorrencia->SetNomeServidor(c->Valor(2).toString());
        ocorrencia->SetData(c->Valor(3).isNull() ? TData() : TData::DeQDate(c->Valor(3).toDate()));
        // A null time becomes an invalid QTime, not midnight, so an occurrence without a time can
        // still be told apart.
        ocorrencia->SetHora(c->Valor(4).toTime());
        ocorrencia->SetDescricao(c->Valor(5).toString());
        aluno.Ocorrencias()->Adiciona(std::move(ocorrencia));
    }
}
