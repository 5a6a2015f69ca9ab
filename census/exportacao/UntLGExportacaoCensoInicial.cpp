#include "UntLGExportacaoCensoInicial.h"

#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsMensagem.h"
#include "ClsParser.h"
#include "ClsTransacaoLogica.h"
#include "EnumTipoTurma.h"
#include "IntProgresso.h"
#include "UntDataAccess.h"
#include "UntImpressaoRelatorioErrosCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGEscolas.h"
#include "UntLGTurmas.h"
#include "UntRegistro00.h"
#include "UntRegistro10.h"
#include "UntRegistro20.h"
#include "UntVelkorLog.h"

#include <algorithm>
#include <optional>

namespace {
const QString kLegenda = QStringLiteral("Exportação");

int AnoBase()
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    return config ? config->AnoBaseCensoInicial() : 0;
}

// Stops the run at the next step when the user pressed Cancelar.
void VerificarCancelamento()
{
    Progresso::Atual().Incrementar(0);
}

QVariant TextoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}
}  // namespace

TLGExportacaoCensoInicial::TLGExportacaoCensoInicial() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGExportacaoCensoInicial::~TLGExportacaoCensoInicial() = default;

std::vector<TLGExportacaoCensoInicial::TPasso>& TLGExportacaoCensoInicial::Passos()
{
    // The school lines open the file; the builders of the classes, people
    // and links add their steps after these, in file order.
    static std::vector<TPasso> passos = {&TLGExportacaoCensoInicial::AdicionarLinhasEscola,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasTurmas};
    return passos;
}

void TLGExportacaoCensoInicial::Preparar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo)
{
    m_escola = &escola;
    m_arquivoLayout = arquivoLayout;
    m_arquivo = arquivo;
    m_contadorLinhas = 0;
    m_alunos.clear();
    m_linhasTurmas.clear();
    m_linhasServidores.clear();
    m_dataSet.reset();
    m_criticas = std::make_unique<TListaCriticas>();
}

int TLGExportacaoCensoInicial::AdicionarLinha(TRegistro* registro)
{
    m_dataSet->AddRegistro(registro);
    return ++m_contadorLinhas;
}

void TLGExportacaoCensoInicial::SetLinhaTurma(int tipoTurma, int codigoTurma, int linha)
{
    m_linhasTurmas.append({{tipoTurma, codigoTurma}, linha});
}

void TLGExportacaoCensoInicial::SetLinhaServidor(qint64 codigoServidor, const QString& linha)
{
    m_linhasServidores.append({codigoServidor, linha});
}

int TLGExportacaoCensoInicial::CursoComMaisAlunos(int codigoEscola)
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral(
        "SELECT FIRST 1 C.CODIGOCURSO, COUNT(*) FROM TABALUNO A "
        "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
        "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
        "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
        "JOIN TABESCOLA_CURSO EC ON EC.CODIGOCURSO = C.CODIGOCURSO AND EC.CODIGOESCOLA = T.CODIGOESCOLA "
        "JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
        "WHERE T.CODIGOESCOLA = :ESCOLA GROUP BY C.CODIGOCURSO ORDER BY 2 DESC, 1"));
    sql->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Campo(QStringLiteral("CODIGOCURSO")).toInt();
}

QList<TItemCursoCenso> TLGExportacaoCensoInicial::ListarCursos(int codigoEscola)
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral(
        "SELECT DISTINCT C.CODIGOCURSO, C.NOME, ET.CODIGOENSINO, CA.ANOLETIVO, CA.INICIO, CA.TERMINO, "
        "(SELECT COUNT(*) FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
        "  JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
        "  WHERE T.CODIGOESCOLA = EC.CODIGOESCOLA AND S.CODIGOCURSO = C.CODIGOCURSO) AS QUANTIDADEALUNOS "
        "FROM TABESCOLA_CURSO EC "
        "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = EC.CODIGOESCOLA "
        "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = EC.CODIGOCURSO "
        "LEFT JOIN TABETAPA ET ON ET.CODIGOETAPA = C.CODIGOETAPA "
        "LEFT JOIN TABCALENDARIOS CA ON CA.CODIGOCALENDARIO = C.CODIGOCALENDARIO "
        "WHERE EC.CURSOATIVO = 'SIM' AND EC.CODIGOESCOLA = :ESCOLA ORDER BY C.CODIGOCURSO"));
    sql->SetParametro(QStringLiteral("ESCOLA"), codigoEscola);
    sql->Executar();
    QList<TItemCursoCenso> cursos;
    for (; !sql->Eof(); sql->Proximo()) {
        TItemCursoCenso item;
        item.CodigoCurso = sql->Campo(QStringLiteral("CODIGOCURSO")).toInt();
        item.Nome = sql->Campo(QStringLiteral("NOME")).toString();
        item.CodigoEnsino = sql->Campo(QStringLiteral("CODIGOENSINO")).toInt();
        item.AnoLetivo = sql->Campo(QStringLiteral("ANOLETIVO")).toString().trimmed().toInt();
        item.Inicio = sql->Campo(QStringLiteral("INICIO")).toDate();
        item.Termino = sql->Campo(QStringLiteral("TERMINO")).toDate();
        item.QuantidadeAlunos = sql->Campo(QStringLiteral("QUANTIDADEALUNOS")).toInt();
        cursos.append(item);
    }
    return cursos;
}

int TLGExportacaoCensoInicial::EtapaCenso(int codigoSerieEtapa)
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT CODIGOSERIEETAPACENSO FROM TABSERIEETAPA WHERE CODIGOSERIEETAPA = :ETAPA"));
    sql->SetParametro(QStringLiteral("ETAPA"), codigoSerieEtapa);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Campo(QStringLiteral("CODIGOSERIEETAPACENSO")).toInt();
}

void TLGExportacaoCensoInicial::CarregarTurma(int tipoTurma, int codigoTurma)
{
    // The classes the students name, each read once, without the teacher
    // links and students the export lists itself.
    TUsoLogica<TLGTurmas> turmas;
    switch (tipoTurma) {
    case EnTipoTurma::TipoTurmaRegular:
        if (!m_escola->Turmas()->PorCodigo(codigoTurma))
            m_escola->Turmas()->Adiciona(turmas->RecuperarTurma(codigoTurma, true));
        break;
    case EnTipoTurma::TipoTurmaAEE:
        if (!m_escola->TurmasAEE()->PorCodigo(codigoTurma))
            m_escola->TurmasAEE()->Adiciona(turmas->RecuperarTurmaAEE(codigoTurma, true));
        break;
    case EnTipoTurma::TipoTurmaComplementar:
        if (!m_escola->TurmasComplementares()->PorCodigo(codigoTurma))
            m_escola->TurmasComplementares()->Adiciona(turmas->RecuperarTurmaComplementar(codigoTurma, true));
        break;
    default:
        break;
    }
}

int TLGExportacaoCensoInicial::ModalidadeTurma(int codigoTurma)
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT C.CODIGOMODALIDADE, C.CODIGOCURSOPROFISSIONAL FROM TABTURMA T "
                               "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                               "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOTURMA = :TURMA"));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Campo(QStringLiteral("CODIGOMODALIDADE")).toInt();
}

int TLGExportacaoCensoInicial::CursoProfissionalTurma(int codigoTurma)
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT C.CODIGOCURSOPROFISSIONAL FROM TABTURMA T "
                               "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                               "JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOTURMA = :TURMA"));
    sql->SetParametro(QStringLiteral("TURMA"), codigoTurma);
    sql->Executar();
    return sql->Eof() ? 0 : sql->Campo(QStringLiteral("CODIGOCURSOPROFISSIONAL")).toInt();
}

std::optional<QList<TItemAreaDisciplinaCenso>> TLGExportacaoCensoInicial::ListarAreasDisciplinas(int codigoTurma,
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
}  // namespace

int TLGExportacaoCensoInicial::ListarVinculosProfessores()
{
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT CODIGOSERVIDOR, CODIGOTURMA, TIPOTURMA, TIPOMEDIACAO, FUNCAOPROFESSOR, "
                               "SITUACAOFUNCIONAL FROM VISPROFESSORESTURMASCENSO WHERE CODIGOESCOLA = :ESCOLA "
                               "ORDER BY CODIGOTURMA, CODIGOSERVIDOR"));
    sql->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
    sql->Executar();
    int quantidade = 0;
    for (; !sql->Eof(); sql->Proximo()) {
        const int tipo = sql->Campo(QStringLiteral("TIPOTURMA")).toString().trimmed().toInt();
        const int codigoTurma = sql->Campo(QStringLiteral("CODIGOTURMA")).toInt();
        TListaVinculosProfessorTurma* professores =
            tipo == EnTipoTurma::TipoTurmaAEE            ? ProfessoresDa(m_escola->TurmasAEE()->PorCodigo(codigoTurma))
            : tipo == EnTipoTurma::TipoTurmaComplementar ? ProfessoresDa(m_escola->TurmasComplementares()->PorCodigo(codigoTurma))
                                                         : ProfessoresDa(m_escola->Turmas()->PorCodigo(codigoTurma));
        if (!professores)
            continue;  // a class no student of the export is in
        auto vinculo = std::make_unique<TVinculoProfessorTurma>();
        vinculo->SetCodigoProfessor(sql->Campo(QStringLiteral("CODIGOSERVIDOR")).toLongLong());
        vinculo->SetCodigoTurma(codigoTurma);
        vinculo->SetCodigoEscola(m_escola->CodigoEscola());
        vinculo->SetTipoTurma(EnTipoTurma::Valores(tipo));
        vinculo->SetTipoMediacao(EnTipoMediacao::Valores(sql->Campo(QStringLiteral("TIPOMEDIACAO")).toInt()));
        vinculo->SetFuncaoProfessor(EnFuncaoProfessor::Valores(sql->Campo(QStringLiteral("FUNCAOPROFESSOR")).toInt()));
        vinculo->SetSituacaoFuncional(
            EnSituacaoFuncional::Valores(sql->Campo(QStringLiteral("SITUACAOFUNCIONAL")).toInt()));
        professores->Adiciona(std::move(vinculo));
        ++quantidade;
    }
    return quantidade;
}

void TLGExportacaoCensoInicial::ValidarFuncoesProfessores(const TEscola& escola, int codigoTurma,
                                                          TListaCriticas& criticas, int tipoTurma)
{
    const TListaVinculosProfessorTurma* professores =
        tipoTurma == EnTipoTurma::TipoTurmaAEE ? ProfessoresDa(escola.TurmasAEE()->PorCodigo(codigoTurma))
        : tipoTurma == EnTipoTurma::TipoTurmaComplementar
            ? ProfessoresDa(escola.TurmasComplementares()->PorCodigo(codigoTurma))
            : ProfessoresDa(escola.Turmas()->PorCodigo(codigoTurma));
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

void TLGExportacaoCensoInicial::AdicionarLinhasTurmas()
{
    const QString codigoEscola = QString::number(m_escola->CodigoEscola());
    if (m_escola->Turmas()->Vazia())
        m_criticas->Adicionar(EnTipoCritica::Erro, EnModulos::ToStr(EnModulos::ModuloEscolas), QString(), codigoEscola,
                              QString(), QStringLiteral("Turmas regulares"),  QString(),
                              QStringLiteral("As turmas da escola não possuem alunos matriculados ou a escola não possui "
                                             "turmas cadastradas."));
    for (TTurmaRegular* turma : *m_escola->Turmas()) {
        if (turma->TipoMulti() == EnTipoMulti::MultiDependente)
            continue;
        const int linha = AdicionarLinha((new TRegistro20Regular)->Preencher(*turma, *m_escola, *this, *m_criticas));
        turma->SetNumeroLinhaArquivoCenso(linha);
        SetLinhaTurma(EnTipoTurma::TipoTurmaRegular, turma->Codigo(), linha);
    }
    for (TTurmaComplementar* turma : *m_escola->TurmasComplementares()) {
        const int linha = AdicionarLinha((new TRegistro20Complementar)->Preencher(*turma, *m_escola, *this, *m_criticas));
        turma->SetNumeroLinhaArquivoCenso(linha);
        SetLinhaTurma(EnTipoTurma::TipoTurmaComplementar, turma->Codigo(), linha);
    }
    for (TTurmaAEE* turma : *m_escola->TurmasAEE()) {
        const int linha = AdicionarLinha((new TRegistro20AEE)->Preencher(*turma, *m_escola, *this, *m_criticas));
        turma->SetNumeroLinhaArquivoCenso(linha);
        SetLinhaTurma(EnTipoTurma::TipoTurmaAEE, turma->Codigo(), linha);
    }
}

void TLGExportacaoCensoInicial::ListarAlunos()
{
    m_alunos.clear();
    m_escola->Turmas()->Limpar();
    m_escola->TurmasAEE()->Limpar();
    m_escola->TurmasComplementares()->Limpar();
    if (CursoComMaisAlunos(m_escola->CodigoEscola()) < 1)
        return;
    auto sql = m_dados->NovoSQL();
    sql->SetSQL(QStringLiteral("SELECT CODIGOALUNO, CODIGOTURMA, TIPOTURMA, CODIGOALUNOTURMA FROM VISALUNOSCENSOINICIAL "
                               "WHERE ENVIADOCENSOINICIAL = 'SIM' AND CODIGOESCOLA = :ESCOLA "
                               "ORDER BY CODIGOTURMA, CODIGOALUNO"));
    sql->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
    sql->Executar();
    for (; !sql->Eof(); sql->Proximo()) {
        const qint64 codigoAluno = sql->Campo(QStringLiteral("CODIGOALUNO")).toLongLong();
        const int codigoTurma = sql->Campo(QStringLiteral("CODIGOTURMA")).toInt();
        const int codigoVinculo = sql->Campo(QStringLiteral("CODIGOALUNOTURMA")).toInt();
        auto aluno = std::find_if(m_alunos.begin(), m_alunos.end(),
                                  [codigoAluno](const TAlunoCenso& a) { return a.CodigoAluno == codigoAluno; });
        if (aluno == m_alunos.end()) {
            TAlunoCenso novo;
            novo.CodigoAluno = codigoAluno;
            novo.Escola = std::make_unique<TAlunoEscolaCenso>();
            novo.Escola->SetCodigoEscola(m_escola->CodigoEscola());
            m_alunos.push_back(std::move(novo));
            aluno = std::prev(m_alunos.end());
        }
        TAlunoEscolaCenso& entrada = *aluno->Escola;
        const int tipoTurma = sql->Campo(QStringLiteral("TIPOTURMA")).toString().trimmed().toInt();
        CarregarTurma(tipoTurma, codigoTurma);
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

void TLGExportacaoCensoInicial::AdicionarLinhasEscola()
{
    const int anoBase = AnoBase();
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloEscolas);
    const QString codigoEscola = QString::number(m_escola->CodigoEscola());
    std::optional<TItemCursoCenso> principal;
    const bool emAtividade = m_escola->Situacao() == EnSituacaoEscola::EmAtividade;
    if (emAtividade) {
        const int maisAlunos = CursoComMaisAlunos(m_escola->CodigoEscola());
        const QList<TItemCursoCenso> cursos = ListarCursos(m_escola->CodigoEscola());
        if (cursos.isEmpty())
            m_criticas->Adicionar(EnTipoCritica::Erro, modulo, QString(), codigoEscola, QString(),
                                  QStringLiteral("Cursos vinculados"), QString(),
                                  QStringLiteral("A escola não possui nenhum curso vinculado ou não existem alunos "
                                                 "matriculados em nenhum curso da escola."));
        for (const TItemCursoCenso& item : cursos) {
            if (item.QuantidadeAlunos <= 0)
                continue;
            if (item.CodigoCurso == maisAlunos)
                principal = item;
            if (item.AnoLetivo != anoBase)
                m_criticas->Adicionar(EnTipoCritica::Erro, EnModulos::ToStr(EnModulos::ModuloCursos), QString(),
                                      QString::number(item.CodigoCurso), QString(), QStringLiteral("Dados gerais"),
                                      QString::number(item.AnoLetivo),
                                      QStringLiteral("O ano letivo do calendário do curso é diferente do ano base do "
                                                     "censo."));
        }
    }
    QString ddd;
    {
        TUsoLogica<TLGEscolas> escolas;
        ddd = escolas->DddMunicipio(m_escola->CodigoMunicipio());
    }
    AdicionarLinha((new TRegistro00)->Preencher(*m_escola, principal ? &*principal : nullptr, anoBase, ddd,
                                                *m_criticas));
    if (emAtividade)
        AdicionarLinha((new TRegistro10)->Preencher(*m_escola, *m_criticas));
}

void TLGExportacaoCensoInicial::Exportar()
{
    m_criticas = std::make_unique<TListaCriticas>();
    IProgresso& progresso = Progresso::Atual();
    try {
        Executar();
    } catch (const std::exception& erro) {
        progresso.Finalizar();
        if (!Progresso::Cancelado(erro))
            Dialogos::Mensagem(Dialogos::IconeInformacao,
                               QStringLiteral("Ocorreu um erro inesperado ao exportar os dados. A exportação não pôde "
                                              "ser realizada.\r%1")
                                   .arg(QString::fromUtf8(erro.what())),
                               Dialogos::BotaoOk, Dialogos::BotaoOk);
    }
    m_criticas.reset();
    m_dataSet.reset();
}

bool TLGExportacaoCensoInicial::MontarLinhas()
{
    IProgresso& progresso = Progresso::Atual();
    progresso.Iniciar(999, kLegenda, QStringLiteral("Validando os dados..."));
    ListarAlunos();
    const int n = int(m_alunos.size());
    progresso.Iniciar(n > 0 ? 2 * n - 1 : 999, kLegenda, QStringLiteral("Validando os dados..."));
    m_dataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtSaida, m_arquivo);
    ListarVinculosProfessores();
    if (m_escola->Situacao() != EnSituacaoEscola::EmAtividade) {
        AdicionarLinhasEscola();
        return true;
    }
    if (n == 0) {
        progresso.Finalizar();
        TMensagem::Aviso(QStringLiteral("A exportação dos dados foi interrompida, pois a escola '%1' está '%2' e não "
                                        "possui nenhum aluno para ser enviado ao censo.")
                             .arg(m_escola->Nome(), EnSituacaoEscola::ToStr(EnSituacaoEscola::EmAtividade)));
        return false;
    }
    for (const TPasso& passo : Passos()) {
        passo(*this);
        VerificarCancelamento();
    }
    return true;
}

void TLGExportacaoCensoInicial::Executar()
{
    const int anoBase = AnoBase();
    if (TListaVinculosCursoEscola* cursos = m_escola->VinculosCursos()) {
        for (const TVinculoCursoEscola* curso : *cursos) {
            if (curso->CursoAtivo() && curso->Ano().trimmed().toInt() != anoBase) {
                TMensagem::Aviso(QStringLiteral("Não foi possível gerar o arquivo pois ainda existe(m) curso(s) "
                                                "vinculado(s) ao ano base diferente de '%1'. É necessário que todos os "
                                                "cursos estejam vinculados ao ano letivo do censo.")
                                     .arg(anoBase));
                return;
            }
        }
    }
    IProgresso& progresso = Progresso::Atual();
    Progresso::TFinalizador finalizador(progresso);
    if (!MontarLinhas())
        return;
    // The lines are built: one step of the bar, where a Cancelar stops.
    progresso.Incrementar(1);
    m_dataSet->AddRegistro((new TRegistro99)->Preencher());
    progresso.Iniciar(0, kLegenda, QStringLiteral("Exportando os dados..."));
    {
        TParser parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
        parser.ParseTo(m_dataSet.get(), m_criticas.get(), m_arquivoLayout);
    }
    progresso.Finalizar();
    Concluir();
}

void TLGExportacaoCensoInicial::Concluir()
{
    if (m_criticas->PossuiTipo(EnTipoCritica::Erro)) {
        if (TMensagem::Confirmacao(QStringLiteral("Ocorreram erros durante a validação dos dados. Não foi possível "
                                                  "gerar o arquivo de exportação. \rDeseja visualizar os erros agora?"))) {
            // Person critics of the file name the person's key: the report
            // files them under the person's module and bare code.
            m_criticas->AjustarModulosRegistro30();
            TImpressaoRelatorioErrosCenso(EnModulos::ModuloCensoInicial, *m_escola, *m_criticas).Imprimir();
        }
        return;
    }
    try {
        PersistirNumeroLinhaArquivo();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("salvar o nº da linha do arquivo do censo dos alunos enviados"));
        return;
    }
    if (!m_criticas->PossuiTipo(EnTipoCritica::Alerta)) {
        TMensagem::Informacao(QStringLiteral("O arquivo de exportação foi gerado com sucesso.\rArquivo: ") + m_arquivo);
    } else if (TMensagem::Confirmacao(QStringLiteral("O arquivo de exportação foi gerado, mas foram registrados alertas "
                                                     "durante a exportação.\rArquivo: ")
                                      + m_arquivo + QStringLiteral("\r\rDeseja visualizar os alertas agora?"))) {
        m_criticas->AjustarModulosRegistro30();
        TImpressaoRelatorioErrosCenso(EnModulos::ModuloCensoInicial, *m_escola, *m_criticas).Imprimir();
    }
    VelkorLog::Registra(QStringLiteral("GERAÇÃO DO ARQUIVO DO CENSO INICIAL DA ESCOLA N° %1.").arg(m_escola->CodigoEscola()));
}

void TLGExportacaoCensoInicial::LimparNumeroLinhaArquivo()
{
    for (const char* tabela : {"TABALUNOSTURMAS", "TABALUNOSTURMASAEE", "TABALUNOSTURMASCOMP", "TABSERVIDORES",
                               "TABTURMA", "TABTURMASAEE", "TABTURMASCOMPLEMENTARES"}) {
        auto sql = m_dados->NovoSQL();
        sql->SetSQL(QStringLiteral("UPDATE %1 SET NUMEROLINHAARQUIVOCENSO = NULL WHERE NUMEROLINHAARQUIVOCENSO IS NOT NULL")
                        .arg(QLatin1String(tabela)));
        sql->Executar();
    }
}

void TLGExportacaoCensoInicial::PersistirNumeroLinhaArquivo()
{
    // One unit: the previous export's numbers go only when this export's
    // are stored.
    TTransacaoLogica transacao(QStringLiteral("PersistirNumeroLinhaArquivo"));
    LimparNumeroLinhaArquivo();
    const auto atualizar = [this](const QString& sql, const QVariant& valor, const QVariant& codigo) {
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(sql);
        comando->SetParametro(QStringLiteral("LINHA"), valor);
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
    };
    for (const TAlunoCenso& aluno : m_alunos) {
        const TAlunoEscolaCenso& e = *aluno.Escola;
        if (e.CodigoAlunoTurma() > 0)
            atualizar(QStringLiteral("UPDATE TABALUNOSTURMAS SET NUMEROLINHAARQUIVOCENSO = :LINHA "
                                     "WHERE CODIGOALUNOTURMA = :CODIGO"),
                      TextoOuNulo(e.NumeroLinhaArquivoCenso()), e.CodigoAlunoTurma());
        if (e.CodigoAlunoTurmaAEE() > 0)
            atualizar(QStringLiteral("UPDATE TABALUNOSTURMASAEE SET NUMEROLINHAARQUIVOCENSO = :LINHA "
                                     "WHERE CODIGOALUNOTURMA = :CODIGO"),
                      TextoOuNulo(e.NumeroLinhaArquivoCensoAEE()), e.CodigoAlunoTurmaAEE());
        for (const TAlunoTurmaComp* comp : *e.AlunosTurmasComp())
            atualizar(QStringLiteral("UPDATE TABALUNOSTURMASCOMP SET NUMEROLINHAARQUIVOCENSO = :LINHA WHERE CODIGO = :CODIGO"),
                      TextoOuNulo(comp->NumeroLinhaArquivoCenso()), comp->CodigoAlunoTurma());
    }
    for (const auto& [codigo, linha] : m_linhasServidores)
        atualizar(QStringLiteral("UPDATE TABSERVIDORES SET NUMEROLINHAARQUIVOCENSO = :LINHA WHERE CODIGOSERVIDOR = :CODIGO"),
                  TextoOuNulo(linha), codigo);
    for (const auto& [turma, linha] : m_linhasTurmas) {
        const char* tabela = turma.first == EnTipoTurma::TipoTurmaAEE            ? "TABTURMASAEE"
                             : turma.first == EnTipoTurma::TipoTurmaComplementar ? "TABTURMASCOMPLEMENTARES"
                                                                                 : "TABTURMA";
        atualizar(QStringLiteral("UPDATE %1 SET NUMEROLINHAARQUIVOCENSO = :LINHA WHERE CODIGOTURMA = :CODIGO")
                      .arg(QLatin1String(tabela)),
                  linha > 0 ? QVariant(linha) : QVariant(), turma.second);
    }
    transacao.Confirmar();
}
