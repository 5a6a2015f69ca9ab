/*
 * Runs one school's initial census export from the prepared school to the stored results. Preparar
 * has to come first: it sets the school and paths and empties what the previous run left in this
 * single shared object. Exportar then goes through Executar, where MontarLinhas lists the students
 * and calls the steps of Passos, which put numbered records in m_dataSet and findings in
 * m_criticas. The parser receives both, and Concluir decides from the critics whether line numbers
 * and sent students are stored. Storage happens in one transaction, fed by m_alunos,
 * m_linhasServidores and m_linhasTurmas, which the run filled on its way.
 */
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
#include "UntErroExportacaoCenso.h"
#include "UntImpressaoRelatorioErrosCenso.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGEscolas.h"
#include "UntLeiturasAlunosCenso.h"
#include "UntLeiturasTurmasCenso.h"
#include "UntRegistro00.h"
#include "UntRegistro10.h"
#include "UntRegistro20.h"
#include "UntVelkorLog.h"

#include <algorithm>
#include <optional>

namespace {
const QString kLegendaExportacaoInicial = QStringLiteral("Exportação");

// Gives 0 when there is no configuration. An active course of 2024 then differs from the base
// year, so Executar stops with its warning before any line is built.
int AnoBaseCensoInicial()
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    return config ? config->AnoBaseCensoInicial() : 0;
}

// Stops the run at the next step when the user pressed Cancelar.
void PararSeCancelado()
{
    // A step of 0 leaves the bar where it is; the call is made for the cancel check inside it.
    // Nothing is returned or tested here, so a cancel leaves the run as an exception.
    Progresso::Atual().Incrementar(0);
}

// An empty text becomes a null QVariant, so the column gets NULL, the same state
// LimparNumeroLinhaArquivo leaves, and not an empty string.
QVariant TextoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}
}  // namespace

TLGExportacaoCensoInicial::TLGExportacaoCensoInicial()
    : m_dados(std::make_unique<TDataAccess>()),
      m_leituras(std::make_unique<TLeiturasAlunosCenso>()),
      m_leiturasTurmas(std::make_unique<TLeiturasTurmasCenso>())
{
}

// Defaulted here and not in the header, because the unique_ptr members need the full types to
// delete them and the header only declares several of those.
TLGExportacaoCensoInicial::~TLGExportacaoCensoInicial() = default;

// The list is one static object handed out by reference, so a step added or moved stays so for
// later runs. The order also fixes the line numbers, since AdicionarLinha counts in order of call.
std::vector<TLGExportacaoCensoInicial::TPasso>& TLGExportacaoCensoInicial::Passos()
{
    // The school lines open the file; the builders of the classes, people
    // and links add their steps after these, in file order.
    static std::vector<TPasso> passos = {&TLGExportacaoCensoInicial::AdicionarLinhasEscola,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasTurmas,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasServidores,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasAlunos,
                                         &TLGExportacaoCensoInicial::AdicionarLinhaGestor,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasVinculosServidores,
                                         &TLGExportacaoCensoInicial::AdicionarLinhasVinculosAlunos};
    return passos;
}

void TLGExportacaoCensoInicial::Preparar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo)
{
    m_escola = &escola;
    m_arquivoLayout = arquivoLayout;
    m_arquivo = arquivo;
    // Numbering restarts here, not in Exportar: a second run without Preparar would go on from the
    // last number of the first.
    m_contadorLinhas = 0;
    m_alunos.clear();
    m_linhasTurmas.clear();
    m_linhasServidores.clear();
    m_servidores.clear();
    m_vinculos.clear();
    m_dataSet.reset();
    // MontarLinhas can be called without Exportar, and its steps write to this list, so it has to
    // exist from here on.
    m_criticas = std::make_unique<TListaCriticas>();
    // The read caches are replaced, not reused, so that a run does not answer with data read for
    // the previous school or before a later edit.
    m_leituras = std::make_unique<TLeiturasAlunosCenso>();
    m_leiturasTurmas = std::make_unique<TLeiturasTurmasCenso>();
    m_cursosDaEscola.reset();
}

// Reads on the first call and keeps the result until Preparar drops it, so the reference returned
// is good for the run. It needs m_escola set. If the read throws, the optional stays empty and the
// next call reads again.
const TLGExportacaoCensoInicial::TCursosDaEscola& TLGExportacaoCensoInicial::CursosDaEscola()
{
    if (!m_cursosDaEscola)
        m_cursosDaEscola = LerCursosDaEscola(m_escola->CodigoEscola());
    return *m_cursosDaEscola;
}

// Needs the data set that MontarLinhas creates. The counter is raised before it is returned, so
// the first record gets 1 and the number matches the record's place in the file.
int TLGExportacaoCensoInicial::AdicionarLinha(TRegistro* registro)
{
    m_dataSet->AddRegistro(registro);
    return ++m_contadorLinhas;
}

// The kind is stored with the code because the classes live in three tables: regular class 12 and
// AEE class 12 are different classes, and the kind later picks the table to update.
void TLGExportacaoCensoInicial::SetLinhaTurma(int tipoTurma, int codigoTurma, int linha)
{
    m_linhasTurmas.append({{tipoTurma, codigoTurma}, linha});
}

void TLGExportacaoCensoInicial::SetLinhaServidor(qint64 codigoServidor, const QString& linha)
{
    m_linhasServidores.append({codigoServidor, linha});
}

void TLGExportacaoCensoInicial::AdicionarLinhasTurmas()
{
    // A school without classes of any kind gets an error critic, but the run goes on so that the
    // other findings are collected too; the error makes Concluir store nothing.
    const QString codigoEscola = QString::number(m_escola->CodigoEscola());
    // A school may hold only AEE or complementary classes: its students are
    // sent through them.
    if (m_escola->Turmas()->Vazia() && m_escola->TurmasAEE()->Vazia() && m_escola->TurmasComplementares()->Vazia())
        m_criticas->Adicionar(EnTipoCritica::Erro, EnModulos::ToStr(EnModulos::ModuloEscolas), QString(), codigoEscola,
                              QString(), QStringLiteral("Turmas regulares"),  QString(),
                              QStringLiteral("As turmas da escola não possuem alunos matriculados ou a escola não possui "
                                             "turmas cadastradas."));
    for (TTurmaRegular* turma : *m_escola->Turmas()) {
        if (turma->TipoMulti() == EnTipoMulti::MultiDependente)
            continue;
        const int linha = AdicionarLinha((new TRegistro20Regular)->Preencher(*turma, *m_escola, *this, *m_criticas));
        // The number goes to the class object and, through SetLinhaTurma, to the list that
        // PersistirNumeroLinhaArquivo writes to the database.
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

void TLGExportacaoCensoInicial::AdicionarLinhasEscola()
{
    const int anoBase = AnoBaseCensoInicial();
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloEscolas);
    const QString codigoEscola = QString::number(m_escola->CodigoEscola());
    // Stays empty for a school not in activity or when no course has students; record 00 then
    // receives a null pointer and must accept it. It is a copy that lives until the end of this
    // method.
    std::optional<TItemCursoCenso> principal;
    const bool emAtividade = m_escola->Situacao() == EnSituacaoEscola::EmAtividade;
    if (emAtividade) {
        const int maisAlunos = CursoComMaisAlunosDaEscola();
        const QList<TItemCursoCenso>& cursos = CursosDaEscola().Ativos;
        if (cursos.isEmpty())
            m_criticas->Adicionar(EnTipoCritica::Erro, modulo, QString(), codigoEscola, QString(),
                                  QStringLiteral("Cursos vinculados"), QString(),
                                  QStringLiteral("A escola não possui nenhum curso vinculado ou não existem alunos "
                                                 "matriculados em nenhum curso da escola."));
        for (const TItemCursoCenso& item : cursos) {
            // A course without students can neither be the principal one nor raise the year
            // critic. With base year 2024, a 2023 course gives an error with 1 student and nothing
            // with 0.
            if (item.QuantidadeAlunos <= 0)
                continue;
            if (item.CodigoCurso == maisAlunos)
                principal = item;
            // This is the year of the course's calendar; Executar has already compared the year
            // written on the course link, which is a separate value.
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
    // A school not in activity ends up with record 00 alone from this step.
    if (emAtividade)
        AdicionarLinha((new TRegistro10)->Preencher(*m_escola, *m_criticas));
}

// Starts with an empty critics list and frees the run's objects once the wrapped call returns.
// DataSet() is therefore null afterwards; to look at the lines, call MontarLinhas after Preparar
// instead.
void TLGExportacaoCensoInicial::Exportar()
{
    m_criticas = std::make_unique<TListaCriticas>();
    ErroExportacaoCenso::Executar([this] { Executar(); });
    m_criticas.reset();
    m_dataSet.reset();
    m_logicaAlunos.reset();
}

bool TLGExportacaoCensoInicial::MontarLinhas()
{
    IProgresso& progresso = Progresso::Atual();
    // The number of students is not known until ListarAlunos ends, so the bar opens with a fixed
    // total and is restarted below with the real one.
    progresso.Iniciar(999, kLegendaExportacaoInicial, QStringLiteral("Validando os dados..."));
    ListarAlunos();
    const int n = int(m_alunos.size());
    // The total follows the student count: 10 students give 19, 1 student gives 1. The test on n
    // keeps an empty list from giving -1.
    progresso.Iniciar(n > 0 ? 2 * n - 1 : 999, kLegendaExportacaoInicial, QStringLiteral("Validando os dados..."));
    m_dataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtSaida, m_arquivo);
    ListarVinculosProfessores();
    // This test has to come before the one for no students: a school not in activity is still
    // sent, with its school line, even when its student list is empty.
    if (m_escola->Situacao() != EnSituacaoEscola::EmAtividade) {
        AdicionarLinhasEscola();
        return true;
    }
    if (n == 0) {
        // The progress is closed before the warning is shown. Returning false makes Executar leave
        // without calling the parser.
        progresso.Finalizar();
        TMensagem::Aviso(QStringLiteral("A exportação dos dados foi interrompida, pois a escola '%1' está '%2' e não "
                                        "possui nenhum aluno para ser enviado ao censo.")
                             .arg(m_escola->Nome(), EnSituacaoEscola::ToStr(EnSituacaoEscola::EmAtividade)));
        return false;
    }
    // The steps are member function pointers held in std::function, hence the call with the object
    // as argument. Cancelling is checked between steps, after the records of the finished step are
    // in the data set.
    for (const TPasso& passo : Passos()) {
        passo(*this);
        PararSeCancelado();
    }
    return true;
}

void TLGExportacaoCensoInicial::Executar()
{
    const int anoBase = AnoBaseCensoInicial();
    // Checked before anything is listed. Links that are not active are ignored, and a null list
    // skips the check. The year is text: " 2024 " is read as 2024, while text that is not a number
    // is read as 0 and so differs from a real base year.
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
    // Ends the progress on the exits that do not do it themselves, such as a cancel or a database
    // error thrown from a step.
    Progresso::TFinalizador finalizador(progresso);
    if (!MontarLinhas())
        return;
    // The lines are built: one step of the bar, where a Cancelar stops.
    progresso.Incrementar(1);
    // Added straight to the data set, so the closing record is in the file but not in
    // m_contadorLinhas.
    m_dataSet->AddRegistro((new TRegistro99)->Preencher());
    progresso.Iniciar(0, kLegendaExportacaoInicial, QStringLiteral("Exportando os dados..."));
    {
        TParser parser(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
        // The parser is called even when the steps have already found errors. It gets the same
        // critics list, so Concluir judges its findings together with those of the records.
        parser.ParseTo(m_dataSet.get(), m_criticas.get(), m_arquivoLayout);
    }
    progresso.Finalizar();
    Concluir();
}

// An error critic means nothing is stored and the previous export's numbers stay. Alerts do not
// block: numbers and sent students are stored first, and only then is the user told of the file.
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
        // The file already exists at this point, but the stored numbers are still the previous
        // ones, so the method leaves without the success message and the log entry.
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

// The seven tables are the ones PersistirNumeroLinhaArquivo writes numbers to; a table added there
// must be added here, or its old numbers would survive. There is no filter by school, so
// afterwards just the exported school's rows hold numbers.
void TLGExportacaoCensoInicial::LimparNumeroLinhaArquivo()
{
    for (const char* tabela : {"TABALUNOSTURMAS", "TABALUNOSTURMASAEE", "TABALUNOSTURMASCOMP", "TABSERVIDORES",
                               "TABTURMA", "TABTURMASAEE", "TABTURMASCOMPLEMENTARES"}) {
        auto sql = m_dados->NovoSQL();
        // A table name cannot be a bound parameter, so it is put into the text, from the fixed
        // list above. The WHERE avoids rewriting rows that are already NULL.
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
    // Must come before the updates, since it would otherwise erase the numbers just stored.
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
        // A code above 0 means the student has a link of that kind. One sent through an AEE class
        // alone skips this update and gets the next one.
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
    // Called inside the transaction so that the sent students and the line numbers are confirmed
    // together or not at all.
    RegistrarAlunosEnviados();
    for (const auto& [codigo, linha] : m_linhasServidores)
        atualizar(QStringLiteral("UPDATE TABSERVIDORES SET NUMEROLINHAARQUIVOCENSO = :LINHA WHERE CODIGOSERVIDOR = :CODIGO"),
                  TextoOuNulo(linha), codigo);
    // The kind picks the table, with the regular one as the fallback: the entry ((AEE, 12), 7)
    // writes 7 to class 12 of TABTURMASAEE.
    for (const auto& [turma, linha] : m_linhasTurmas) {
        const char* tabela = turma.first == EnTipoTurma::TipoTurmaAEE            ? "TABTURMASAEE"
                             : turma.first == EnTipoTurma::TipoTurmaComplementar ? "TABTURMASCOMPLEMENTARES"
                                                                                 : "TABTURMA";
        atualizar(QStringLiteral("UPDATE %1 SET NUMEROLINHAARQUIVOCENSO = :LINHA WHERE CODIGOTURMA = :CODIGO")
                      .arg(QLatin1String(tabela)),
                  linha > 0 ? QVariant(linha) : QVariant(), turma.second);
    }
    // Has to stay last: an exception in any statement above skips it, and the clearing is then
    // undone along with the updates.
    transacao.Confirmar();
}

// The students of a file written without errors are those the school sent
// to the initial census: the final census later tells them (sent before)
// from the students admitted after it, and the student grid shows the
// sending. This school's earlier sending is replaced; for the grid, a
// student sent before by another school is now this one's (one sending of
// each census a student). The sendings the final census reads are kept by
// the census's base year and by school: the next year's initial census
// replaces only its own year's, and a student sent by two schools (a
// regular class in one, an AEE class in the other) stays sent by each.
void TLGExportacaoCensoInicial::RegistrarAlunosEnviados()
{
    const int ano = AnoBaseCenso();
    // The delete is needed besides the upsert below, which would leave the rows of students this
    // school sent last time and does not send now.
    auto limpar = m_dados->NovoSQL();
    limpar->SetSQL(QStringLiteral("DELETE FROM TABALUNOSCENSO WHERE CENSO = 1 AND CODIGOESCOLA = :ESCOLA"));
    limpar->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
    limpar->Executar();
    auto limparAno = m_dados->NovoSQL();
    limparAno->SetSQL(QStringLiteral("DELETE FROM TABALUNOSCENSOINICIAL WHERE CODIGOESCOLA = :ESCOLA AND ANOCENSO = :ANO"));
    limparAno->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
    limparAno->SetParametro(QStringLiteral("ANO"), ano);
    limparAno->Executar();
    // The match leaves out the school, so a student's row from another school is taken over: if
    // school 5 sent student 40 and school 8 now does, the one row changes to 8. The exit date is
    // cleared as well.
    auto gravar = m_dados->NovoSQL();
    gravar->SetSQL(QStringLiteral("UPDATE OR INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA, "
                                  "CODIGOTURMA, NUMEROLINHAARQUIVOCENSO, DATASAIDA) VALUES (:ALUNO, 1, :ESCOLA, "
                                  ":TURMA, :LINHA, NULL) MATCHING (CODIGOALUNO, CENSO)"));
    // Here the school is part of the match, so in the same case student 40 keeps one row for
    // school 5 and gets another for school 8.
    auto doAno = m_dados->NovoSQL();
    doAno->SetSQL(QStringLiteral("UPDATE OR INSERT INTO TABALUNOSCENSOINICIAL (CODIGOALUNO, ANOCENSO, CODIGOESCOLA) "
                                 "VALUES (:ALUNO, :ANO, :ESCOLA) MATCHING (CODIGOALUNO, ANOCENSO, CODIGOESCOLA)"));
    // Both commands are reused for the whole list, so each parameter is set again on every pass; a
    // class or line left unset would carry over from the student before.
    for (const TAlunoCenso& aluno : m_alunos) {
        const int turma = aluno.Escola->CodigoTurmaRegular();
        gravar->SetParametro(QStringLiteral("ALUNO"), aluno.CodigoAluno);
        gravar->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
        // A student sent only through AEE or complementary classes has no regular class, and NULL
        // is stored in place of a class code of 0.
        gravar->SetParametro(QStringLiteral("TURMA"), turma > 0 ? QVariant(turma) : QVariant());
        gravar->SetParametro(QStringLiteral("LINHA"),
                             aluno.LinhaRegistro30 > 0 ? QVariant(aluno.LinhaRegistro30) : QVariant());
        gravar->Executar();
        doAno->SetParametro(QStringLiteral("ALUNO"), aluno.CodigoAluno);
        doAno->SetParametro(QStringLiteral("ANO"), ano);
        doAno->SetParametro(QStringLiteral("ESCOLA"), m_escola->CodigoEscola());
        doAno->Executar();
    }
}
