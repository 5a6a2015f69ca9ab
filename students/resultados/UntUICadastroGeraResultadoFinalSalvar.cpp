// The regular result window's save: the checks in their order, then the
// generator of the chosen result and the log line of a generation.
#include "UntUICadastroGeraResultadoFinal.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsCurso.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "NxqMorUtils.h"
#include "UntAlvoResultadoFinal.h"
#include "UntControlesResultadoFinal.h"
#include "UntExcecoes.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGNotasAlunos.h"
#include "UntRelogio.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroGeraResultadoFinal.h"

#include <QDate>

namespace {
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
// The gaps take the comparison and then what is compared: "menor" and "a data de término do ano
// letivo: '19/12/2026'" give a sentence saying the date must be earlier than that end.
const QString kDataComparada = QStringLiteral("A data informada deve ser %1 do que %2.");

// The same three results go to GerarAvanco in Persistir and share a date field in CampoData. One
// added here must be added there too, since the checks use this answer to require a target class.
bool EhAvanco(EnResultado::Valores r)
{
    return r == EnResultado::Avancado || r == EnResultado::Classificado || r == EnResultado::Reclassificado;
}

// A list that is absent and one that is empty count the same, so callers need no null test of
// their own.
bool SemPeriodos(const TSerie& serie)
{
    return !serie.ListaPeriodosLetivos() || serie.ListaPeriodosLetivos()->Quantidade() == 0;
}

bool SemDisciplinas(const TSerie& serie)
{
    return !serie.ListaDisciplinas() || serie.ListaDisciplinas()->Quantidade() == 0;
}

// Unreadable text gives a null QDate, whose isValid() is false. The checks refuse such a date, and
// an unreadable end of the school year sets no limit.
QDate LerData(const QString& texto)
{
    QDate data;
    return MorUtils::TextoParaData(texto, data) ? data : QDate();
}
} // namespace

// The first day is the later of the day after the last movement and the enrolment date. The last
// day is the earlier of today and the eve of the year's end. With a movement on 15/12/2026,
// enrolment on 02/02/2026, the end on 19/12/2026 and today 20/12/2026, the sentence names
// 16/12/2026 to 18/12/2026.
QString TUICadastroGeraResultadoFinal::TLimitesSaida::Aceitas() const
{
    TData primeira = UltimoMovimento.Definida() ? UltimoMovimento.SomarDias(1) : TData();
    // Either date may be unset here, so the comparison relies on an unset date ordering before a
    // real one.
    if (Matricula > primeira)
        primeira = Matricula;
    TData ultima = Hoje;
    // The end day itself is not accepted, hence one day less, in step with the check that wants a
    // date strictly before the end.
    if (Termino.Definida() && Termino.SomarDias(-1) < ultima)
        ultima = Termino.SomarDias(-1);
    // A movement dated today makes tomorrow the first day and today the last, so no day is left
    // and there is no sentence to show.
    if (!ultima.Definida() || (primeira.Definida() && primeira > ultima))
        return QString();
    if (!primeira.Definida())
        return QStringLiteral("Informe uma data até %1.").arg(ultima.Formatar());
    if (primeira == ultima)
        return QStringLiteral("Informe a data %1.").arg(primeira.Formatar());
    return QStringLiteral("Informe uma data entre %1 e %2.").arg(primeira.Formatar(), ultima.Formatar());
}

TUICadastroGeraResultadoFinal::TLimitesSaida TUICadastroGeraResultadoFinal::LimitesSaida() const
{
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    TLimitesSaida limites;
    limites.Hoje = TData::DeQDate(Relogio::Hoje());
    // The student's links, newest first: the newest at the school not dated
    // after today. One without a date bounds nothing, as it never did.
    TAluno vinculos;
    // A separate student carrying just the code receives the list, so the links held by m_aluno,
    // which the window and the generators use, are not replaced.
    vinculos.SetCodigoAluno(m_aluno.CodigoAluno());
    TUsoLogica<TLGAlunos> alunos;
    alunos->ListarTurmasRegularesAluno(vinculos);
    for (int i = 0; i < vinculos.AlunosTurmas()->Quantidade(); ++i) {
        const TAlunoTurma& vinculo = *vinculos.AlunosTurmas()->Item(i);
        // The first match ends the search because the list runs from newest to oldest. With today
        // 20/12/2026, a link dated 05/01/2027 is passed over and the next one at this school, say
        // of 10/03/2026, becomes the limit. Links at other schools do not count.
        if (vinculo.CodigoEscola() == v.CodigoEscola() && vinculo.DataMovimento() <= limites.Hoje) {
            limites.UltimoMovimento = vinculo.DataMovimento();
            break;
        }
    }
    // An enrolment still to come is left out. One dated 01/02/2027, seen on 20/12/2026, would put
    // the first day after the last and leave no date to accept.
    if (v.DataMatricula().Definida() && v.DataMatricula() <= limites.Hoje)
        limites.Matricula = v.DataMatricula();
    limites.Termino = TData::DeQDate(LerData(m_terminoAno));
    return limites;
}

// Each step's function answers true to refuse. Their order matters: the date is known to be filled
// in and readable before it is compared, and the target class is required before the steps that
// dereference m_avanco->Serie. The limits and the date field are fixed when the list is built,
// while the controls are read when a step runs.
QList<TUICadastro::TPasso> TUICadastroGeraResultadoFinal::PassosValidacao()
{
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    const TLimitesSaida limites = LimitesSaida();
    // Each refusal of the date names the days taken.
    const auto recusa = [aceitas = limites.Aceitas()](const QString& texto) {
        return ControlesResultado::ComAceitas(texto, aceitas);
    };
    // Null for a result without a date. The date steps test campo first, and data() may be called
    // only after that test.
    QLineEdit* campo = CampoData();
    // Every date is read the same way: one that cannot be read is refused, never taken as no date.
    const auto data = [campo] { return LerData(campo->text()); };
    const bool avanco = EhAvanco(m_resultado);
    return {
        {[this] { return m_ui->CboResultadoFinal->currentText().trimmed().isEmpty(); },
         kObrigatorio.arg(QStringLiteral("Resultado")), m_ui->CboResultadoFinal},
        {[campo] { return campo && ControlesResultado::DataEmBranco(campo); }, kObrigatorio.arg(QStringLiteral("Data")),
         campo},
        {[=] { return campo && !data().isValid(); },
         MensagemCampoInvalida(QStringLiteral("Data")), campo, 2},
        {[this, &v] {
             // School and course must both match for a refusal, so a move to another course of the
             // same school passes as a transfer. A transfer without a class found passes too,
             // since there is no target to compare.
             return m_resultado == EnResultado::Transferido && m_transferencia->Turma &&
                    m_transferencia->Turma->CodigoEscola() > 0 &&
                    m_transferencia->Turma->CodigoEscola() == v.CodigoEscola() &&
                    m_transferencia->Serie->CodigoCurso() == v.CodigoCurso();
         },
         QStringLiteral("O aluno não pode ser transferido para a mesma escola e curso nos quais está matriculado. "
                        "Neste caso, o aluno deveria ser avançado. Verifique se os campos foram preenchidos "
                        "corretamente."),
         m_ui->EdtEscolaTransferencia, 2},
        {[=] {
             // An equal date is refused as well: after a movement on 10/03/2026 the first date
             // taken is 11/03/2026. The enrolment check further down does accept its own day.
             return campo && limites.UltimoMovimento.Definida() &&
                    !(data() > limites.UltimoMovimento.ParaQDate());
         },
         recusa(kDataComparada.arg(QStringLiteral("maior"),
                                   QStringLiteral("a data da última movimentação do aluno na escola: ") +
                                       limites.UltimoMovimento.Formatar())),
         campo, 2},
        {[=, this] { return avanco && !m_avanco->Turma; }, kObrigatorio.arg(QStringLiteral("Turma")),
         m_ui->EdtTurmaAvanco},
        {[=, this] { return avanco && (SemPeriodos(*m_serie) || SemPeriodos(*m_avanco->Serie)); },
         QStringLiteral("Não é possível realizar a geração do resultado final, pois a série do aluno e/ou a série do "
                        "avanço não possuem períodos letivos cadastrados."),
         m_ui->BtnCancelar, 2},
        {[=, this] { return avanco && (SemDisciplinas(*m_serie) || SemDisciplinas(*m_avanco->Serie)); },
         QStringLiteral("Não é possível realizar a geração do resultado final, pois a série do aluno e/ou a série do "
                        "avanço não possuem disciplinas cadastradas."),
         m_ui->BtnCancelar, 2},
        {[=, this] { return !avanco && SemPeriodos(*m_serie); },
         QStringLiteral("Não é possível realizar a geração do resultado final, pois a série do aluno não possui "
                        "períodos letivos cadastrados."),
         m_ui->BtnCancelar, 2},
        {[=, this] { return !avanco && SemDisciplinas(*m_serie); },
         QStringLiteral("Não é possível realizar a geração do resultado final, pois a série do aluno não possui "
                        "disciplinas cadastradas."),
         m_ui->BtnCancelar, 2},
        {[=] { return campo && limites.Matricula.Definida() && data() < limites.Matricula.ParaQDate(); },
         recusa(kDataComparada.arg(QStringLiteral("maior ou igual"), QStringLiteral("a data da matrícula do aluno: '%1'")
                                                                         .arg(limites.Matricula.Formatar()))),
         campo, 2},
        {[=] { return campo && limites.Termino.Definida() && !(data() < limites.Termino.ParaQDate()); },
         recusa(kDataComparada.arg(QStringLiteral("menor"),
                                   QStringLiteral("a data de término do ano letivo: '%1'").arg(m_terminoAno))),
         campo, 2},
    };
}

// The answer tells whether the window may close, not whether something was written.
// GerarTransferencia and GerarAvanco report how they ended because they can ask the operator
// something; the other generators run without a question and leave geracao at Confirmada.
bool TUICadastroGeraResultadoFinal::Persistir()
{
    QLineEdit* campo = CampoData();
    // The date is read by the same LerData the checks used, so it is the one they accepted.
    // Results without a date field get an unset date, and their generators do not take one.
    const TData data = campo ? TData::DeQDate(LerData(campo->text())) : TData();
    // Whether the operator went on past the course or evaluation question.
    EnGeracao geracao = EnGeracao::Confirmada;
    try {
        switch (m_resultado) {
        case EnResultado::Promovido:
        case EnResultado::Retido: TGerarMovimentoRegularPromovidoRetido(m_aluno, m_resultado).Executar(); break;
        case EnResultado::Transferido: geracao = GerarTransferencia(data); break;
        case EnResultado::Evadido:
        case EnResultado::Desistente:
            TGerarMovimentoRegularEvadidoDesistente(m_aluno, data, m_resultado).Executar();
            break;
        case EnResultado::Avancado:
        case EnResultado::Classificado:
        case EnResultado::Reclassificado: geracao = GerarAvanco(data); break;
        case EnResultado::Falecido: TGerarMovimentoFalecido(m_aluno, data).Executar(); break;
        default: break; // no generator: only the log line below
        }
    } catch (const std::exception& erro) {
        // The generator's savepoint undid its writes; the window still closes.
        TMensagem::ErroInesperado(erro, QStringLiteral("gerar o resultado final do aluno para a turma regular"));
        // Returning here skips the log line, so an unexpected error closes the window without
        // recording a generation.
        return true;
    }
    // Comes from GerarAvanco alone, which finds the timetable clash before its generator runs, so
    // nothing has been written when the window stays open.
    if (geracao == EnGeracao::ManterAberta)
        return false;
    // A generator that failed has shown why and undone its own writes.
    if (geracao == EnGeracao::Confirmada &&
        m_ui->CboResultadoFinal->currentText().trimmed() != m_ui->EdtResultadoFinal->text().trimmed())
        VelkorLog::Registra(QStringLiteral("GERAÇÃO DO RESULTADO FINAL NO ALUNO N° %1").arg(m_aluno.CodigoAluno()));
    return true;
}

// The question about the course comes before the generator, so a No leaves the student as he was.
// The last condition runs from left to right: the transfer is generated first, then the
// permissions are consulted, and the operator is asked about the file only if both allow it.
TUICadastroGeraResultadoFinal::EnGeracao TUICadastroGeraResultadoFinal::GerarTransferencia(TData data)
{
    // A transfer may go ahead without a class found. These empty objects then stand in for it, and
    // they are declared at function level because the references below must stay valid until the
    // generator has run.
    TTurmaRegular semTurma;
    TSerie semSerie;
    const TTurmaRegular& turma = m_transferencia->Turma ? *m_transferencia->Turma : semTurma;
    const TSerie& serie = m_transferencia->Serie ? *m_transferencia->Serie : semSerie;
    TLGNotasAlunos notas;
    // A series without a course skips the lookup, and a course not found is replaced by an empty
    // one, since the generator takes a reference.
    std::unique_ptr<TCurso> curso = serie.CodigoCurso() > 0 ? notas.RecuperarCurso(serie.CodigoCurso()) : nullptr;
    if (!curso)
        curso = std::make_unique<TCurso>();
    // The text is empty when no class was found, so the question is then skipped. Otherwise the
    // course names are compared, not their codes.
    const QString cursoAlvo = m_ui->EdtCursoTransferencia->text().trimmed();
    if (!cursoAlvo.isEmpty() && cursoAlvo != m_aluno.AlunoTurma()->NomeCurso() &&
        !TMensagem::Confirmacao(
            QStringLiteral("Como a geração do resultado estará movimentando o aluno para outro curso, "
                           "é necessário que seus dados no cadastro de notas sejam atualizados "
                           "posteriormente. Deseja continuar?")))
        return EnGeracao::NaoConfirmada;
    // The export is offered only for a transfer that was written: an undone one has no record to export.
    // The record is the course's of the class the student left: the generator's link says which (a
    // leaving in the holidays is from the closed year's class, not from the next year's).
    if (TGerarMovimentoRegularTransferido(m_aluno, turma, serie, *curso, m_ui->EdtEscolaTransferencia->text().trimmed(),
                                          turma.CodigoEscola(), data)
            .Executar() &&
        TPermissaoTransferencia::Ferramentas() && TPermissaoTransferencia::ExportarTransferencia() &&
        TMensagem::Confirmacao(QStringLiteral("Deseja exportar a transferência do aluno agora?")))
        ExportarTransferencia(m_aluno.AlunoTurma()->CodigoCurso());
    // Declining the export does not change this answer, because the transfer is already written
    // and its log line is still due.
    return EnGeracao::Confirmada;
}

// Exceptions are handled here and do not reach Persistir, which would report them as a failed
// generation and skip the log line.
void TUICadastroGeraResultadoFinal::ExportarTransferencia(int codigoCurso)
{
    // The transfer is generated whatever becomes of its file.
    try {
        TUsoLogica<TLGHistoricos> historicos;
        auto transferencia = historicos->RecuperarHistoricoAlunoCurso(m_aluno.CodigoAluno(), codigoCurso,
                                                                      EnTipoHistorico::TipoDocTransferencia);
        if (!transferencia) {
            TMensagem::Erro(QStringLiteral("Não foi possível localizar os dados da transferência do aluno."));
            return;
        }
        const QString arquivo = historicos->SolicitarArquivoTransferencia(m_aluno.NomeExibicao());
        // No file chosen ends the export quietly, before the student object is touched.
        if (arquivo.trimmed().isEmpty())
            return;
        historicos->LerTurmaDeixada(m_aluno);
        // The record moves into the student, which holds it from here on, so transferencia must
        // not be used after this line.
        m_aluno.SetHistorico(std::move(transferencia));
        historicos->ExportarTransferencia(m_aluno, arquivo);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("exportar a transferência"));
    }
}

// Needs a target class: the checks refuse an advance without one, and LocalizarTurma ensures the
// class has its series. The timetable clash and the evaluation question both come before the
// generator, so stopping at either writes nothing.
TUICadastroGeraResultadoFinal::EnGeracao TUICadastroGeraResultadoFinal::GerarAvanco(TData data)
{
    const TTurmaRegular& turma = *m_avanco->Turma;
    const TSerie& serie = *m_avanco->Serie;
    TLGNotasAlunos notas;
    std::unique_ptr<TCurso> curso = notas.RecuperarCurso(serie.CodigoCurso());
    TUsoLogica<TLGAlunos> alunos;
    // The timetable is looked up only for a student with an active complementary enrolment; for
    // others the condition ends at its first half.
    if (m_aluno.AlunosTurmasComp()->PossuiMatriculaAtiva() &&
        alunos
            ->ConflitoHorarioTurmasComp(m_aluno.CodigoAluno(), turma.HoraInicial(), turma.MinutoInicial(),
                                        turma.HoraFinal(), turma.MinutoFinal())
            .Conflita) {
        // The window stays open for another class.
        ControlUtils::ExibirMensagemFocar(
            QStringLiteral("O aluno está matriculado em turma de atividade complementar no mesmo horário da turma "
                           "selecionada. Infome outra turma em horário diferente ao que o aluno está matriculado "
                           "nas demais."),
            m_ui->EdtTurmaAvanco, 2);
        return EnGeracao::ManterAberta;
    }
    // The current series, read when the window opened, is compared with the target's. With equal
    // criteria no question is asked.
    if (m_serie->Avaliacao() != serie.Avaliacao() &&
        !TMensagem::Confirmacao(
            QStringLiteral("Como a série seguinte possui o critério de avaliação diferente da série "
                           "atual do aluno, todas as notas e faltas serão apagadas. Deseja continuar "
                           "a geração do resultado final?")))
        return EnGeracao::NaoConfirmada;
    TGerarMovimentoRegularAvancado(m_aluno, turma, serie, *curso, data, m_resultado).Executar();
    // The generator's own answer is not passed on: a failed one also ends as Confirmada, and the
    // window closes.
    return EnGeracao::Confirmada;
}
