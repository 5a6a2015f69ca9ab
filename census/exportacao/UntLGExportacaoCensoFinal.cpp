/*
 * Writes the final census file of one school and records which students were sent. Executar reads
 * two student lists, those already sent to the initial census and those admitted later, and stops
 * if Verificar refuses. It then builds record 89 for the school, one record 90 per student of the
 * first list and one record 91 per student of the second, and passes them to the parser with the
 * layout. Critics from the records and from the parser share one list, and the students are
 * registered only when it is empty. The line numbers registered rely on both steps walking the
 * lists in the same order.
 */
#include "UntLGExportacaoCensoFinal.h"

#include "ClsComandoSQL.h"
#include "ClsDataSet.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsMensagem.h"
#include "ClsParser.h"
#include "ClsServidor.h"
#include "ClsTransacaoLogica.h"
#include "EnumModalidade.h"
#include "EnumResultado.h"
#include "IntProgresso.h"
#include "UntDataAccess.h"
#include "UntErroExportacaoCenso.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGServidores.h"
#include "UntVelkorLog.h"

namespace {

const QString kLegenda = QStringLiteral("Exportação");

// Gives 0 when the settings object does not exist; the student query then asks for year 0 instead
// of failing.
int AnoBase()
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    return config ? config->AnoBaseCensoFinal() : 0;
}

}  // namespace

TLGExportacaoCensoFinal::TLGExportacaoCensoFinal() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGExportacaoCensoFinal::~TLGExportacaoCensoFinal() = default;

// Reads one of the two groups of students of the base year. Both need ENVIADOCENSOFINAL 'SIM';
// ENVIADOCENSOINICIAL tells them apart, so a student row cannot fall into both lists.
std::vector<TAlunoSituacaoCenso> TLGExportacaoCensoFinal::ListarAlunos(int tipo, const TEscola& escola)
{
    auto sql = m_dados->NovoSQL();
    // The ORDER BY fixes the order of the lines in the file, and the line numbers saved by
    // RegistrarAlunosEnviados count on it.
    sql->SetSQL(QStringLiteral("SELECT CODIGOALUNO, CODIGOALUNOINEP, CODIGOTURMACENSO, CODIGOTURMAINEP, CODIGOMODALIDADE, "
                               "CODIGOSERIEETAPA, CODIGOMATRICULAINEP, RESULTADOFINAL FROM VISSITUACAOCENSOFINAL "
                               "WHERE CODIGOESCOLA = :ESCOLA AND ANOLETIVO = :ANO AND ENVIADOCENSOINICIAL = :INICIAL "
                               "AND ENVIADOCENSOFINAL = 'SIM' ORDER BY CODIGOTURMACENSO, CODIGOSERIEETAPA, CODIGOALUNO"));
    sql->SetParametro(QStringLiteral("ESCOLA"), escola.CodigoEscola());
    sql->SetParametro(QStringLiteral("ANO"), QString::number(AnoBase()));
    sql->SetParametro(QStringLiteral("INICIAL"),
                      tipo == AlunosCensoInicial ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    sql->Executar();
    std::vector<TAlunoSituacaoCenso> alunos;
    for (; !sql->Eof(); sql->Proximo()) {
        TAlunoSituacaoCenso a;
        a.CodigoAluno = sql->Campo(QStringLiteral("CODIGOALUNO")).toLongLong();
        // The code is read as text and trimmed before conversion; a null, blank or non-numeric
        // value becomes 0. The same holds for MatriculaInep below, where 0 is later stored as
        // null.
        a.CodigoAlunoInep = sql->Campo(QStringLiteral("CODIGOALUNOINEP")).toString().trimmed().toLongLong();
        a.CodigoTurma = sql->Campo(QStringLiteral("CODIGOTURMACENSO")).toInt();
        a.CodigoEscola = escola.CodigoEscola();
        a.TurmaInep = sql->Campo(QStringLiteral("CODIGOTURMAINEP")).toString();
        a.Modalidade = sql->Campo(QStringLiteral("CODIGOMODALIDADE")).toInt();
        a.Etapa = sql->Campo(QStringLiteral("CODIGOSERIEETAPA")).toInt();
        a.MatriculaInep = sql->Campo(QStringLiteral("CODIGOMATRICULAINEP")).toString().trimmed().toLongLong();
        a.Resultado = EnResultado::StrToResultado(sql->Campo(QStringLiteral("RESULTADOFINAL")).toString());
        alunos.push_back(a);
    }
    return alunos;
}

// Makes the checks that come before any record is built. The first one that fails shows its
// warning and returns false, so the user sees one reason at a time. The argument alunos is the sum
// of both lists: one student in either is enough.
bool TLGExportacaoCensoFinal::Verificar(const TEscola& escola, std::size_t alunos)
{
    const int anoBase = AnoBase();
    if (const TListaVinculosCursoEscola* cursos = escola.VinculosCursos()) {
        for (const TVinculoCursoEscola* curso : *cursos) {
            // Specialised-service and complementary courses have no minutes of
            // final results and no closing of their year (the courses window
            // refuses it): they cannot hold a school's final census back.
            if (curso->CodigoModalidade() == EnModalidade::ModalidadeAEE
                || curso->CodigoModalidade() == EnModalidade::ModalidadeAtividadeComplementar)
                continue;
            const auto periodo = curso->PeriodoAno();
            // An active course blocks the export when its year is not after the base year and its
            // period is the whole year or the first semester. With base year 2023, years 2022 and
            // 2023 block and 2024 does not. A link whose set of actions is exactly Exclusao is
            // passed over.
            if (curso->CursoAtivo() && curso->Acoes() != EnAcoes{EnAcao::Exclusao}
                && curso->Ano().trimmed().toInt() <= anoBase
                && (periodo == EnTipoPeriodoAno::PeriodoIntegral || periodo == EnTipoPeriodoAno::Periodo1Semestre)) {
                TMensagem::Aviso(QStringLiteral("Não foi possível gerar o arquivo pois ainda existe(m) curso(s) "
                                                "vinculado(s) ao ano base '%1'. É necessário que todos os cursos "
                                                "vinculados a este ano letivo sejam finalizados, pois os dados são "
                                                "recuperados das atas de resultados finais.")
                                     .arg(anoBase));
                return false;
            }
        }
    }
    if (alunos == 0) {
        TMensagem::Aviso(QStringLiteral("Não foi possível gerar o arquivo, pois não existiram alunos matriculados nas "
                                        "escolas selecionadas, no ano letivo do censo '%1'.")
                             .arg(anoBase));
        return false;
    }
    // Executar loads this person by code to fill record 89, so a code of zero or less stops the
    // export here.
    if (escola.CodigoGestor() <= 0) {
        TMensagem::Aviso(QStringLiteral("Não foi possível gerar o arquivo, pois a escola não possui os dados do "
                                        "responsável informados, na guia Autenticação no cadastro da escola."));
        return false;
    }
    return true;
}

// The critics list is made outside the guarded call and lent to Executar. An exception that leaves
// Executar is handled by ErroExportacaoCenso and does not reach the caller.
void TLGExportacaoCensoFinal::Exportar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo)
{
    TListaCriticas criticas;
    ErroExportacaoCenso::Executar([&] { Executar(escola, arquivoLayout, arquivo, criticas); });
}

void TLGExportacaoCensoFinal::Executar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo,
                                       TListaCriticas& criticas)
{
    // Both lists are read before the progress starts, so a refusal shows its warning without a
    // progress display having been opened.
    const std::vector<TAlunoSituacaoCenso> enviados = ListarAlunos(AlunosCensoInicial, escola);
    const std::vector<TAlunoSituacaoCenso> admitidos = ListarAlunos(AlunosAdmitidosDepois, escola);
    if (!Verificar(escola, enviados.size() + admitidos.size()))
        return;
    IProgresso& progresso = Progresso::Atual();
    Progresso::TFinalizador finalizador(progresso);
    // The data set owns its lines and is freed on every way out.
    Censo::TDataSet dados(Censo::TipoDataSet::DtSaida, arquivo);
    // The limit is the last index, not the count: 120 and 5 students give 124. Verificar has
    // already refused an empty total, so it cannot go below zero.
    progresso.Iniciar(int(enviados.size() + admitidos.size()) - 1, kLegenda, QStringLiteral("Validando os dados..."));
    // Declared outside the block so that the person outlives the logic object, which is released
    // before the records are built.
    std::unique_ptr<TServidor> gestor;
    {
        TUsoLogica<TLGServidores> servidores;
        gestor = servidores->RecuperarServidor(escola.CodigoGestor());
    }
    // Record 89 has to be added first, then the 90s, then the 91s. RegistrarAlunosEnviados works
    // out each student's line from this order and would save wrong numbers if it changed.
    dados.AddRegistro((new TRegistro89)->Preencher(escola, gestor.get(), criticas));
    for (const TAlunoSituacaoCenso& aluno : enviados) {
        progresso.Incrementar(1);
        dados.AddRegistro((new TRegistro90)->Preencher(aluno, escola, criticas));
    }
    for (const TAlunoSituacaoCenso& aluno : admitidos) {
        progresso.Incrementar(1);
        dados.AddRegistro((new TRegistro91)->Preencher(aluno, escola, criticas));
    }
    progresso.Iniciar(0, kLegenda, QStringLiteral("Exportando os dados..."));
    progresso.Incrementar(0);
    {
        TParser parser(TParser::NomeArquivoPacote(QStringLiteral("Ostravim")));
        // The parser receives the same critics list the records have filled, so the test below
        // covers problems found in either step.
        parser.ParseTo(&dados, &criticas, arquivoLayout);
    }
    progresso.Finalizar();
    // A single critic of either type, alert included, leads to the other branch, where no student
    // is registered.
    if (criticas.GetCount() == 0) {
        // This has its own try because the parser has finished by now: a database failure is
        // reported as a failure to register the students, not as a failed export. The return skips
        // the log entry and the success message.
        try {
            RegistrarAlunosEnviados(escola, enviados, admitidos);
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("registrar os alunos enviados ao censo final"));
            return;
        }
        VelkorLog::Registra(QStringLiteral("GERAÇÃO DO ARQUIVO DO CENSO FINAL DA ESCOLA N° %1.").arg(escola.CodigoEscola()));
        TMensagem::Informacao(QStringLiteral("O arquivo de exportação foi gerado com sucesso.\rArquivo: ") + arquivo);
    } else if (TMensagem::Confirmacao(QStringLiteral("Ocorreram erros durante a validação dos dados. Não foi possível "
                                                     "gerar o arquivo de exportação da situação dos alunos. \rDeseja "
                                                     "visualizar os erros agora?"))) {
        TLGImpressaoRelatorios::ImprimirErrosCenso(criticas);
    }
}

// The students of a file written are those the school sent to the final
// census, in place of its earlier sending (the student grid shows it).
void TLGExportacaoCensoFinal::RegistrarAlunosEnviados(const TEscola& escola,
                                                      const std::vector<TAlunoSituacaoCenso>& enviados,
                                                      const std::vector<TAlunoSituacaoCenso>& admitidos)
{
    // The delete and the new rows belong to one transaction, confirmed after the last student; an
    // exception on the way leaves before Confirmar is reached.
    TTransacaoLogica transacao(QStringLiteral("PersistirAlunosCensoFinal"));
    auto limpar = m_dados->NovoSQL();
    // Clears the school's earlier final census rows, so a student who is no longer in the lists
    // does not stay marked as sent. Rows with another CENSO value are not touched.
    limpar->SetSQL(QStringLiteral("DELETE FROM TABALUNOSCENSO WHERE CENSO = 2 AND CODIGOESCOLA = :ESCOLA"));
    limpar->SetParametro(QStringLiteral("ESCOLA"), escola.CodigoEscola());
    limpar->Executar();
    // The census class of the minutes, when it is still a class of the school.
    auto gravar = m_dados->NovoSQL();
    // The match is on student and census, without the school: a row left by another school for the
    // same student is updated to this one instead of being duplicated. The inner SELECT gives null
    // when the class no longer exists.
    gravar->SetSQL(QStringLiteral("UPDATE OR INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA, "
                                  "CODIGOTURMA, CODIGOMATRICULAINEP, NUMEROLINHAARQUIVOCENSO, DATASAIDA) VALUES "
                                  "(:ALUNO, 2, :ESCOLA, (SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOTURMA = :TURMA), "
                                  ":MATRICULA, :LINHA, NULL) MATCHING (CODIGOALUNO, CENSO)"));
    int linha = 1;  // record 89 is the file's first line
    for (const auto* lista : {&enviados, &admitidos})
        for (const TAlunoSituacaoCenso& aluno : *lista) {
            gravar->SetParametro(QStringLiteral("ALUNO"), aluno.CodigoAluno);
            gravar->SetParametro(QStringLiteral("ESCOLA"), escola.CodigoEscola());
            gravar->SetParametro(QStringLiteral("TURMA"), aluno.CodigoTurma);
            // A number of zero or less means none was read, and an empty QVariant stores null
            // rather than the text "0".
            gravar->SetParametro(QStringLiteral("MATRICULA"), aluno.MatriculaInep > 0
                                                                  ? QVariant(QString::number(aluno.MatriculaInep))
                                                                  : QVariant());
            gravar->SetParametro(QStringLiteral("LINHA"), ++linha);
            gravar->Executar();
        }
    transacao.Confirmar();
}
