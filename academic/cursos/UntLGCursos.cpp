/*
 * Loads, saves and deletes courses through stored procedures and SQL on one data access object,
 * together with their result wording, grading concepts and series. A load fills the course from a
 * procedure, then runs one query per dependent list, while series and calendars come from
 * neighbour objects that may be absent. A save runs inside a named transaction guard, and the
 * objects in memory take their new codes and lose their pending actions only after Confirmar.
 * Saves catch the failure, keep its text in m_ultimoErro and answer false. The grid reads
 * committed work only, so it is refreshed after a course is saved or deleted.
 */
#include "UntLGCursos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "EnumModulos.h"
#include "UntDataAccess.h"
#include "ClsTransacaoLogica.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntVelkorLog.h"

#include <QScopeGuard>

namespace {
// Each save has a transaction name of its own, distinct from "CURSOS", so that one running inside
// the dialog's transaction is confirmed or undone under its own name.
const QString kPersistirCurso = QStringLiteral("PersistirCurso");
const QString kPersistirResultados = QStringLiteral("PersistirListaResultadosPorCurso");
const QString kPersistirResultado = QStringLiteral("PersistirCursoResultado");
const QString kPersistirConceito = QStringLiteral("PersistirConceito");
const QString kExcluirConceito = QStringLiteral("ExcluirConceito");

// Zero and negative codes mean "none" in memory but must reach the database as NULL, not as a key
// that refers to nothing: 7 is sent as 7, 0 and -1 as NULL.
QVariant CodigoOuNulo(int codigo)
{
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// An undefined date is likewise sent as NULL, so it does not turn into some default day in the
// table.
QVariant DataOuNulo(const TData& data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

// The sentence has masculine articles and endings around the inserted word, so it suits "curso" or
// "conceito"; a feminine noun needs another text.
QString AvisoExclusaoMasculino(const QString& tipo)
{
    return QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.")
        .arg(tipo);
}
}  // namespace

// Shared by the three transaction methods below and by ExcluirCurso, so begin, confirm and cancel
// name the same transaction.
const QString TLGCursos::kTransacao = QStringLiteral("CURSOS");

// Only the data access is created here. The neighbours stay null until CriarDependencias or a
// setter supplies them, which is why their users test for null.
TLGCursos::TLGCursos() : m_dados(std::make_unique<TDataAccess>())
{
}

// m_dados is a member and so is destroyed after this body has run: the window and the neighbours
// released here go while the data access still exists.
TLGCursos::~TLGCursos()
{
    // The window's grid shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    // The neighbours go first, in the reverse order of their creation.
    m_dependencias.Finalizacao.reset();
    m_dependencias.Calendarios.reset();
    m_dependencias.Series.reset();
}

void TLGCursos::CriarDependencias()
{
    // Criar builds a full set, but only the empty places take from it. If a test has already set
    // Series, that one stays and the new Series is freed with `novas` on return.
    TDependenciasCursos novas = DependenciasCursos::Criar();
    if (!m_dependencias.Calendarios)
        m_dependencias.Calendarios = std::move(novas.Calendarios);
    if (!m_dependencias.Series)
        m_dependencias.Series = std::move(novas.Series);
    if (!m_dependencias.Finalizacao)
        m_dependencias.Finalizacao = std::move(novas.Finalizacao);
}

void TLGCursos::IniciaTransacao()
{
    m_dados->IniciaTransacao(kTransacao);
}

void TLGCursos::ConfirmaTransacao()
{
    m_dados->ConfirmaTransacao(kTransacao);
}

void TLGCursos::CancelaTransacao()
{
    m_dados->CancelaTransacao(kTransacao);
}

bool TLGCursos::FecharJanelas() const
{
    // With no configuration object the answer is true, so windows close after a save by default.
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

// --- grid

QAbstractItemModel* TLGCursos::AbrirOrigemConsulta(const QString& ordenacao)
{
    // The rows come from the view VISCURSOS and the order from the caller. A null model means the
    // source could not be had, and it is passed on with no further setup.
    QAbstractItemModel* modelo = m_dados->CriaOrigemDados(SlotConsulta, QStringLiteral("CURSOS"), ordenacao,
                                                          QString(), QStringLiteral("SELECT * FROM VISCURSOS"));
    // A grid: committed work only.
    if (modelo)
        m_dados->OrigemDados(SlotConsulta)->SetLeNaUnidade(false);
    return modelo;
}

void TLGCursos::Ordenar(const QString& texto)
{
    // The source exists only once AbrirOrigemConsulta has run; before that there is no grid to
    // sort and the call does nothing. The new order shows only after Atualiza.
    if (TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta)) {
        origem->SetOrdenacao(texto);
        origem->Atualiza();
    }
}

void TLGCursos::AtualizarFiltros()
{
    // Saves and deletions call this whether or not the grid was ever opened, so a missing source
    // is a normal case.
    if (TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta))
        origem->Atualiza();
}

TOrigemDados* TLGCursos::OrigemDados(int slot) const
{
    return m_dados->OrigemDados(slot);
}

// --- courses

std::unique_ptr<TCurso> TLGCursos::RecuperarCurso(int codigo, bool parcial)
{
    // A code of 0 or less skips the whole procedure and leaves a blank course, which still gets
    // its result list at the end.
    auto curso = std::make_unique<TCurso>();
    if (codigo > 0) {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARCURSO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), codigo);
        procedimento->Executar();
        // Shortens the reading of the procedure's output fields. It captures by reference, so it
        // is valid only while `procedimento` lives in this block.
        auto campo = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
        curso->SetCodigo(campo("OUTCODIGOCURSO").toInt());
        curso->SetCodigoModalidade(campo("OUTCODIGOMODALIDADE").toInt());
        curso->SetCodigoEtapa(campo("OUTCODIGOETAPA").toInt());
        curso->SetCodigoEnsino(campo("OUTCODIGOENSINO").toInt());
        curso->SetQuantidadeSeries(campo("OUTQUANTIDADESERIES").toInt());
        curso->SetCodigoCalendario(campo("OUTCODIGOCALENDARIO").toInt());
        curso->SetCodigoCursoProfissional(campo("OUTCODIGOCURSOPROFISSIONAL").toInt());
        curso->SetNome(campo("OUTNOME").toString());
        curso->SetEnsino(campo("OUTENSINO").toString());
        curso->SetFundamentacaoLegal(campo("OUTCOMPLEMENTO").toString());
        curso->SetAtoCriacao(campo("OUTATOCRIACAOCURSO").toString());
        curso->SetAtoAprovacao(campo("OUTATOAPROVACAOCURSO").toString());
        curso->SetRegrasArredondamento(campo("OUTREGRASARREDONDAMENTO").toString());
        curso->SetObservacao(campo("OUTOBSERVACAO").toString());
        curso->SetDataCriacao(TData::DeQDate(campo("OUTDATACRIACAOCURSO").toDate()));
        curso->SetDataAprovacao(TData::DeQDate(campo("OUTDATAAPROVACAOCURSO").toDate()));
        // The database keeps yes/no values as text; PersistirCurso makes the opposite conversion,
        // and the two must stay in step.
        curso->SetArredondaMedia(ControlUtils::SimNaoParaBool(campo("OUTARREDONDAMEDIA").toString()));
        curso->SetGeraHistoricos(ControlUtils::SimNaoParaBool(campo("OUTGERAHISTORICOS").toString()));
        curso->SetModeloHistorico(EnModeloHistorico::StrToModeloHistorico(campo("OUTMODELOHISTORICO").toString()));
        curso->SetModeloAta(EnModeloAta::StrToModeloAta(campo("OUTMODELOATA").toString()));
        // A partial load skips these four lists. Series come last, so the series logic is handed a
        // course that already holds its concepts and areas.
        if (!parcial) {
            RecuperarConceitos(*curso);
            RecuperarAreasDisciplinares(*curso);
            RecuperarAreasConhecimento(*curso);
            RecuperarSeries(*curso);
        }
        // Loaded for a partial course too. Without the calendar logic this is a calendar that
        // carries only its code.
        curso->SetCalendario(RecuperarCalendario(curso->CodigoCalendario()));
    }
    // Outside the test on the code, because a new course also needs one entry per possible result
    // for the user to word. It uses the code now held by the course, not the argument.
    RecuperarResultadosCurso(*curso);
    return curso;
}

bool TLGCursos::PersistirCurso(EnAcao::Valores acao, TCurso& curso)
{
    m_ultimoErro.clear();
    try {
        // Declared before the procedure, so on an exception the procedure is destroyed first and
        // the guard after it.
        TTransacaoLogica transacao(kPersistirCurso);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCURSO"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        // A new course sends NULL here and learns its code from OUTCODIGOCURSO; a stored one sends
        // its own code.
        par("INCODIGOCURSO", CodigoOuNulo(curso.Codigo()));
        par("INCODIGOCALENDARIO", CodigoOuNulo(curso.CodigoCalendario()));
        par("INCODIGOMODALIDADE", CodigoOuNulo(curso.CodigoModalidade()));
        par("INCODIGOETAPA", CodigoOuNulo(curso.CodigoEtapa()));
        par("INCODIGOCURSOPROFISSIONAL", CodigoOuNulo(curso.CodigoCursoProfissional()));
        par("INNOME", curso.Nome());
        par("INCOMPLEMENTO", curso.FundamentacaoLegal());
        par("INATOCRIACAOCURSO", curso.AtoCriacao());
        par("INDATACRIACAOCURSO", DataOuNulo(curso.DataCriacao()));
        par("INATOAPROVACAOCURSO", curso.AtoAprovacao());
        par("INDATAAPROVACAOCURSO", DataOuNulo(curso.DataAprovacao()));
        par("INQUANTIDADESERIES", curso.QuantidadeSeries());
        par("INARREDONDAMEDIA", ControlUtils::BoolParaSimNao(curso.ArredondaMedia()));
        par("INREGRASARREDONDAMENTO", curso.RegrasArredondamento());
        par("INMODELOHISTORICO", EnModeloHistorico::ToStr(curso.ModeloHistorico()));
        par("INMODELOATA", EnModeloAta::ToStr(curso.ModeloAta()));
        par("INGERAHISTORICOS", ControlUtils::BoolParaSimNao(curso.GeraHistoricos()));
        par("INOBSERVACAO", curso.Observacao());
        procedimento->Executar();
        // Kept in a local until the commit. With a new course, curso.Codigo() is still 0 at this
        // point, so the log line and the result rows below must use this value.
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOCURSO")).toInt();
        // The log line and the wording of the results are part of the same
        // save: a failure of either undoes the course too.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloCursos, codigo);
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloCursos, codigo);
        // Only results with a pending action are written. For example, with five results and one
        // reworded, the procedure runs once.
        for (int i = 0; i < curso.ListaResultadosCurso()->Quantidade(); ++i) {
            TResultadoCurso* resultado = curso.ListaResultadosCurso()->Item(i);
            if (!resultado->Acoes().Vazio())
                GravarResultadoCurso(codigo, *resultado);
        }
        // A commit that raises goes to the handler below before the course is touched, so the
        // caller can correct the data and save the same object again.
        transacao.Confirmar();
        // Only a stored course takes its code and forgets the pending wording.
        curso.SetCodigo(codigo);
        for (int i = 0; i < curso.ListaResultadosCurso()->Quantidade(); ++i)
            curso.ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes());
    } catch (const std::exception& erro) {
        // The text is copied because the exception object ends with this handler; UltimoErro hands
        // it to the caller.
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    AtualizarFiltros();
    return true;
}

bool TLGCursos::ExcluirCurso(int codigo)
{
    try {
        // The deletion and its log line share this unit, so neither is stored without the other.
        TTransacaoLogica transacao(kTransacao);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRCURSO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), codigo);
        procedimento->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloCursos, codigo);
        transacao.Confirmar();
    } catch (const Excecao& erro) {
        // The guard's scope has already ended when a handler runs, so the message box does not
        // hold the transaction open while it waits for the user. Only a foreign key violation is
        // explained; other errors just answer false.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoMasculino(QStringLiteral("curso")));
        return false;
    } catch (const std::exception&) {
        return false;
    }
    AtualizarFiltros();
    return true;
}

bool TLGCursos::NomeCursoEmUso(const QString& nome, int codigo)
{
    // Any other course with the name counts, not only the first one read.
    auto consulta = m_dados->NovoSQL();
    // The course's own code is left out, so saving it under its present name is no clash. A new
    // course passes 0, which excludes no stored course with a positive code.
    consulta->SetSQL(QStringLiteral("SELECT COUNT(*) FROM TABCURSO WHERE NOME = :NOME AND CODIGOCURSO <> :CODIGO"));
    consulta->SetParametro(QStringLiteral("NOME"), nome);
    consulta->SetParametro(QStringLiteral("CODIGO"), codigo);
    consulta->Executar();
    return !consulta->Eof() && consulta->Valor(0).toInt() > 0;
}

bool TLGCursos::PossuiAlunos(int codigo)
{
    try {
        auto consulta = m_dados->NovoSQL();
        // A pupil reaches the course through class and series. FIRST 1 stops at the first match,
        // since only the existence of a row matters, and the answer is simply whether the cursor
        // has one.
        consulta->SetSQL(QStringLiteral(
            "SELECT FIRST 1 1 FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
            "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE WHERE S.CODIGOCURSO = :CODIGO"));
        consulta->SetParametro(QStringLiteral("CODIGO"), codigo);
        consulta->Executar();
        return !consulta->Eof();
    } catch (const std::exception& erro) {
        // A failed read is logged rather than raised, and answers false.
        qWarning("Alunos do curso não lidos: %s", erro.what());
        return false;
    }
}

bool TLGCursos::PossuiResultadosFinais(int codigo)
{
    try {
        auto consulta = m_dados->NovoSQL();
        // Only the two closing results count, approved and failed; a pupil whose final result is
        // still empty or has another value does not make this true.
        consulta->SetSQL(QStringLiteral(
            "SELECT FIRST 1 1 FROM TABMEDIA M JOIN TABALUNO A ON A.CODIGOALUNO = M.CODIGOALUNO "
            "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
            "WHERE S.CODIGOCURSO = :CODIGO AND M.RESULTADOFINAL IN (:APROVADO, :REPROVADO)"));
        consulta->SetParametro(QStringLiteral("CODIGO"), codigo);
        consulta->SetParametro(QStringLiteral("APROVADO"), EnResultado::ToStr(EnResultado::Aprovado));
        consulta->SetParametro(QStringLiteral("REPROVADO"), EnResultado::ToStr(EnResultado::Reprovado));
        consulta->Executar();
        return !consulta->Eof();
    } catch (const std::exception& erro) {
        qWarning("Resultados finais do curso não lidos: %s", erro.what());
        return false;
    }
}

std::unique_ptr<TListaCursos> TLGCursos::CursosDoCalendario(const TCalendario* calendario)
{
    // The caller gets null, not an empty list, both here and when no course uses the calendar, so
    // it must test the pointer before using the list.
    if (!calendario || calendario->Codigo() <= 0)
        return nullptr;
    // The codes are gathered first and the query is released at the end of the block, because
    // loading each course runs several queries of its own.
    QList<int> codigos;
    {
        auto consulta = m_dados->NovoSQL();
        consulta->SetSQL(
            QStringLiteral("SELECT CODIGOCURSO FROM TABCURSO WHERE CODIGOCALENDARIO = :CODIGO ORDER BY CODIGOCURSO"));
        consulta->SetParametro(QStringLiteral("CODIGO"), calendario->Codigo());
        for (consulta->Executar(); !consulta->Eof(); consulta->Proximo())
            codigos << consulta->Valor(0).toInt();
    }
    if (codigos.isEmpty())
        return nullptr;
    auto lista = std::make_unique<TListaCursos>();
    for (int codigo : codigos) {
        auto curso = RecuperarCurso(codigo, false);
        // Each course owns its calendar, so each needs a separate copy. It replaces the one
        // RecuperarCurso loaded, and so carries the caller's values, including those not yet
        // saved.
        auto copia = std::make_unique<TCalendario>();
        copia->Atribuir(calendario);
        curso->SetCalendario(std::move(copia));
        lista->Adiciona(std::move(curso));
    }
    return lista;
}

void TLGCursos::FinalizarPeriodoLetivo(int codigo)
{
    // The course is owned here and freed on return, so the closing works on it only during the
    // call. Without that neighbour nothing happens beyond the load.
    std::unique_ptr<TCurso> curso = RecuperarCurso(codigo, false);
    if (m_dependencias.Finalizacao)
        m_dependencias.Finalizacao->FinalizarCurso(*curso);
}

// --- results

void TLGCursos::RecuperarResultadosCurso(TCurso& curso)
{
    auto lista = std::make_unique<TListaResultadosCurso>();
    auto consulta = m_dados->NovoSQL();
    // The course condition sits in the ON clause, not in a WHERE: results the course never worded
    // must still come back, with the CR columns null.
    consulta->SetSQL(QStringLiteral(
        "SELECT R.CODIGORESULTADO, R.TIPO, R.RESULTADO, CR.CODIGOCURSO, CR.DESCRICAORESULTADO, CR.TEXTODOCUMENTO "
        "FROM TABRESULTADO R LEFT JOIN TABCURSORESULTADO CR ON CR.CODIGORESULTADO = R.CODIGORESULTADO "
        "AND CR.CODIGOCURSO = :CODIGO ORDER BY R.CODIGORESULTADO"));
    consulta->SetParametro(QStringLiteral("CODIGO"), curso.Codigo());
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo()) {
        auto resultado = std::make_unique<TResultadoCurso>();
        resultado->SetCodigoResultado(consulta->Campo(QStringLiteral("CODIGORESULTADO")).toInt());
        resultado->SetTipo(consulta->Campo(QStringLiteral("TIPO")).toString());
        resultado->SetResultado(EnResultado::StrToResultado(consulta->Campo(QStringLiteral("RESULTADO")).toString()));
        // The joined key tells "no row" from "a row with blank wording". A result without a row
        // starts with its standard text, while a stored blank description is shown blank, as it
        // was saved.
        if (consulta->Campo(QStringLiteral("CODIGOCURSO")).isNull()) {
            resultado->SetDescricaoResultado(EnResultado::ToStr(resultado->Resultado()));
        } else {
            resultado->SetDescricaoResultado(consulta->Campo(QStringLiteral("DESCRICAORESULTADO")).toString());
            resultado->SetTextoDocumento(consulta->Campo(QStringLiteral("TEXTODOCUMENTO")).toString());
        }
        lista->Adiciona(std::move(resultado));
    }
    // The whole list is replaced, so pointers to earlier results become invalid and pending
    // wording is dropped.
    curso.SetListaResultadosCurso(std::move(lista));
}

bool TLGCursos::PersistirResultadosCurso(TCurso& curso)
{
    // For a course that already has its code; PersistirCurso does the same work itself because it
    // must pass the code it has just received.
    try {
        TTransacaoLogica transacao(kPersistirResultados);
        for (int i = 0; i < curso.ListaResultadosCurso()->Quantidade(); ++i) {
            TResultadoCurso* resultado = curso.ListaResultadosCurso()->Item(i);
            if (!resultado->Acoes().Vazio())
                GravarResultadoCurso(curso.Codigo(), *resultado);
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    // Cleared after the commit only: after a failure the actions are still pending and the next
    // save writes them again.
    for (int i = 0; i < curso.ListaResultadosCurso()->Quantidade(); ++i)
        curso.ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes());
    return true;
}

bool TLGCursos::PersistirResultadoCurso(int codigoCurso, TResultadoCurso& resultado)
{
    // Writes the wording whether or not an action is pending, and leaves the action as it is.
    try {
        TTransacaoLogica transacao(kPersistirResultado);
        GravarResultadoCurso(codigoCurso, resultado);
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

void TLGCursos::GravarResultadoCurso(int codigoCurso, const TResultadoCurso& resultado)
{
    // Opens no transaction and catches nothing: an error must reach the caller's guard so that the
    // whole save is undone. The code comes as an argument because a course being inserted does not
    // hold it yet.
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCURSORESULTADO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), codigoCurso);
    procedimento->SetParametro(QStringLiteral("INCODIGORESULTADO"), resultado.CodigoResultado());
    procedimento->SetParametro(QStringLiteral("INDESCRICAORESULTADO"), resultado.DescricaoResultado());
    procedimento->SetParametro(QStringLiteral("INTEXTODOCUMENTO"), resultado.TextoDocumento());
    procedimento->Executar();
    procedimento->Fechar();
}

QString TLGCursos::DescricaoResultado(int codigoCurso, const QString& resultado)
{
    // A course that never worded the result prints the result's own text:
    // callers take an empty text for "no result".
    auto consulta = m_dados->NovoSQL();
    consulta->SetSQL(QStringLiteral(
        "SELECT R.RESULTADO, CR.DESCRICAORESULTADO FROM TABRESULTADO R "
        "LEFT JOIN TABCURSORESULTADO CR ON CR.CODIGORESULTADO = R.CODIGORESULTADO AND CR.CODIGOCURSO = :CURSO "
        "WHERE R.RESULTADO = :RESULTADO"));
    consulta->SetParametro(QStringLiteral("CURSO"), codigoCurso);
    consulta->SetParametro(QStringLiteral("RESULTADO"), resultado);
    consulta->Executar();
    // No row means the text is not a known result, the only case in which the join returns
    // nothing.
    if (consulta->Eof())
        return QString();
    const QString descricao = consulta->Valor(1).toString();
    // Blank wording counts as none: a description of "   " gives the result's own text. Real
    // wording is returned untrimmed.
    return descricao.trimmed().isEmpty() ? consulta->Valor(0).toString() : descricao;
}

QString TLGCursos::TextoDocumentoResultado(int codigoCurso, const QString& resultado)
{
    auto consulta = m_dados->NovoSQL();
    // An inner join, as there is no standard text to fall back on: a course without wording for
    // the result gives an empty text.
    consulta->SetSQL(QStringLiteral(
        "SELECT CR.TEXTODOCUMENTO FROM TABCURSORESULTADO CR JOIN TABRESULTADO R "
        "ON R.CODIGORESULTADO = CR.CODIGORESULTADO WHERE CR.CODIGOCURSO = :CURSO AND R.RESULTADO = :RESULTADO"));
    consulta->SetParametro(QStringLiteral("CURSO"), codigoCurso);
    consulta->SetParametro(QStringLiteral("RESULTADO"), resultado);
    consulta->Executar();
    return consulta->Eof() ? QString() : consulta->Valor(0).toString();
}

// --- concepts

void TLGCursos::RecuperarConceitos(TCurso& curso)
{
    // An unsaved course has no stored concepts, so its list is left as it is.
    if (curso.Codigo() <= 0)
        return;
    auto consulta = m_dados->NovoSQL();
    consulta->SetSQL(QStringLiteral("SELECT CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO FROM TABCONCEITO "
                                    "WHERE CODIGOCURSO = :CODIGO ORDER BY CODIGOCONCEITO"));
    consulta->SetParametro(QStringLiteral("CODIGO"), curso.Codigo());
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo()) {
        // The list hands out the new entry and keeps it, so it is filled in place. The list is not
        // cleared first; call this on a course whose concepts are not loaded yet.
        TConceito* conceito = curso.ListaConceitos()->NovoConceito();
        conceito->SetCodigoConceito(consulta->Valor(0).toInt());
        conceito->SetCodigoCurso(consulta->Valor(1).toInt());
        conceito->SetConceito(consulta->Valor(2).toString());
        conceito->SetDescricao(consulta->Valor(3).toString());
    }
}

bool TLGCursos::PersistirConceito(TConceito& conceito)
{
    m_ultimoErro.clear();
    try {
        TTransacaoLogica transacao(kPersistirConceito);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCONCEITO"));
        // NULL asks for a new concept, whose code comes back in OUTCODIGOCONCEITO; a positive code
        // names the stored one.
        procedimento->SetParametro(QStringLiteral("INCODIGOCONCEITO"), CodigoOuNulo(conceito.CodigoConceito()));
        procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), conceito.CodigoCurso());
        procedimento->SetParametro(QStringLiteral("INCONCEITO"), conceito.Conceito());
        procedimento->SetParametro(QStringLiteral("INDESCRICAO"), conceito.Descricao());
        procedimento->Executar();
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOCONCEITO")).toInt();
        transacao.Confirmar();
        // The object changes only after the commit, so a failed insertion leaves it without a code
        // and still pending.
        conceito.SetCodigoConceito(codigo);
        // Stored: a later save of the periods must not insert it again.
        conceito.SetAcao(EnAcoes());
        return true;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

bool TLGCursos::ExcluirConceito(int codigo)
{
    try {
        TTransacaoLogica transacao(kExcluirConceito);
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(QStringLiteral("DELETE FROM TABCONCEITO WHERE CODIGOCONCEITO = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const Excecao& erro) {
        // The warning is for a concept still referred to by other rows; any other failure answers
        // false without a message.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoMasculino(QStringLiteral("conceito")));
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void TLGCursos::PropagarConceito(EnAcao::Valores acao, TConceito* conceito, TCurso& curso)
{
    if (!conceito)
        return;
    // Periods hang on series, so reaching every concept list takes both loops. Nothing is written
    // to the database here.
    for (int s = 0; s < curso.ListaSeries()->Quantidade(); ++s) {
        TListaPeriodosLetivos* periodos = curso.ListaSeries()->Item(s)->ListaPeriodosLetivos();
        for (int p = 0; p < periodos->Quantidade(); ++p) {
            TListaConceitos* lista = periodos->Item(p)->ListaConceitos();
            if (acao == EnAcao::Inclusao) {
                // A list that does not own its items can hold the course's own object, and so
                // shows later edits without further work.
                if (!lista->PossuiItens()) {
                    lista->Adiciona(conceito);
                } else {
                    // One owner per concept: a period that owns its concepts
                    // gets its own copy, unmarked and with nothing pending.
                    TConceito* copia = lista->NovoConceito();
                    copia->Atribuir(conceito);
                    copia->SetMarcado(false);
                    copia->SetAcao(EnAcoes());
                }
            } else if (TConceito* doPeriodo = lista->PorCodigo(conceito->CodigoConceito())) {
                // A borrowing list returns the very object that was edited, which needs no update.
                // An owned copy takes only the two texts, so its tick and its pending action are
                // kept.
                if (doPeriodo != conceito) {
                    doPeriodo->SetConceito(conceito->Conceito());
                    doPeriodo->SetDescricao(conceito->Descricao());
                }
            }
        }
    }
}

void TLGCursos::RemoverConceito(TConceito* conceito, TCurso& curso)
{
    if (!conceito)
        return;
    // Read now, because the removals below may free the concept.
    const int codigo = conceito->CodigoConceito();
    for (int s = 0; s < curso.ListaSeries()->Quantidade(); ++s) {
        TListaPeriodosLetivos* periodos = curso.ListaSeries()->Item(s)->ListaPeriodosLetivos();
        for (int p = 0; p < periodos->Quantidade(); ++p) {
            TListaConceitos* lista = periodos->Item(p)->ListaConceitos();
            // A borrowed entry must go before the course frees it.
            lista->Remover(conceito);
            // Owned copies are other objects, found only by code. Code 0 is skipped since all
            // unsaved concepts share it, and a search for it would take out unrelated ones. The
            // loop also removes repeated copies in one list.
            if (codigo > 0)
                while (TConceito* copia = lista->PorCodigo(codigo))
                    lista->Remover(copia);
        }
    }
    // Last of all, because this is the removal that frees the object the periods were borrowing.
    curso.ListaConceitos()->Remover(conceito);
}

// --- series

bool TLGCursos::AbrirSerie(EnAcao::Valores acao, TSerie* serie, TCurso& curso, QWidget* pai)
{
    // Without the series logic the answer is false, the same as for a dialog that was not
    // confirmed.
    return m_dependencias.Series && m_dependencias.Series->AbrirSerie(acao, serie, curso, pai);
}

std::unique_ptr<TSerie> TLGCursos::RecuperarSerie(int codigo, TCurso* curso)
{
    return m_dependencias.Series ? m_dependencias.Series->RecuperarSerie(codigo, curso) : nullptr;
}

bool TLGCursos::ExcluirSerie(int codigo)
{
    return m_dependencias.Series && m_dependencias.Series->ExcluirSerie(codigo);
}

void TLGCursos::RecuperarSeries(TCurso& curso)
{
    // The second test also keeps null entries out of the list, since RecuperarSerie answers null
    // when there is no series logic.
    if (curso.Codigo() <= 0 || !m_dependencias.Series)
        return;
    // As in CursosDoCalendario, the query is finished before each series is loaded. CODIGOORDEM
    // gives the order in which the series stay in the course.
    QList<int> codigos;
    {
        auto consulta = m_dados->NovoSQL();
        consulta->SetSQL(
            QStringLiteral("SELECT CODIGOSERIE FROM TABSERIE WHERE CODIGOCURSO = :CODIGO ORDER BY CODIGOORDEM"));
        consulta->SetParametro(QStringLiteral("CODIGO"), curso.Codigo());
        for (consulta->Executar(); !consulta->Eof(); consulta->Proximo())
            codigos << consulta->Valor(0).toInt();
    }
    for (int codigo : codigos)
        curso.ListaSeries()->Adiciona(RecuperarSerie(codigo, &curso));
}

// --- calendars

std::unique_ptr<TCalendario> TLGCursos::LocalizarCalendario(QWidget* pai)
{
    // A search needs the real calendar logic, so it is created on demand; the other two neighbours
    // made by Criar are freed at once and the existing ones are not disturbed.
    if (!m_dependencias.Calendarios)
        m_dependencias.Calendarios = DependenciasCursos::Criar().Calendarios;
    return m_dependencias.Calendarios ? m_dependencias.Calendarios->LocalizarCalendario(pai) : nullptr;
}

std::unique_ptr<TCalendario> TLGCursos::RecuperarCalendario(int codigo)
{
    if (m_dependencias.Calendarios)
        return m_dependencias.Calendarios->RecuperarCalendario(codigo);
    // Loading does not create the logic. The caller gets a calendar with the code alone, never
    // null on this path, so the course keeps its reference to the calendar.
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetCodigo(codigo);
    return calendario;
}
