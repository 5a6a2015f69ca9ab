// TUICadastroAlunosAta: the checks of Salvar, the row and its grade cells
// written from the form, the NOA clean-up of a main row and the copy handed
// back.
#include "UntUICadastroAlunosAta.h"

#include "ClsAluno.h"
#include "ClsAta.h"
#include "UntExcecoes.h"
#include "UntLGAtas.h"
#include "ClsMensagem.h"
#include "UntLGControlUtilsControles.h"
#include "UntRegrasAlunoAta.h"
#include "UntUIFiltroCampos.h"
#include "ui_UntUICadastroAlunosAta.h"

#include <QTableWidget>

using namespace RegrasAlunoAta;

// The steps run from required fields to grades and totals; a condition that gives true refuses the
// save with the message beside it. The first one also protects ControlesParaEntidade, which uses
// m_aluno without testing it.
QList<TUICadastro::TPasso> TUICadastroAlunosAta::PassosValidacao()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    // Collects the marked rows when a step runs, not when the list is built. The steps outlive
    // this function, so they hold copies of this lambda and of the values below.
    const auto marcadas = [this, grade] {
        QList<int> linhas;
        for (int l = 0; l < grade->rowCount(); ++l)
            if (Texto(l, ColNoa) == kSim)
                linhas << l;
        return linhas;
    };
    const QString faltas = m_ui->EdtTotalFaltas->text().trimmed();
    const bool noa = m_resultado == EnResultado::Noa;
    return {
        {[this] { return !m_aluno; }, MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtAluno},
        {[this] { return m_ui->CboResultadoFinal->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Tipo resultado")), m_ui->CboResultadoFinal},
        {[this] { return m_ui->CboDescricaoResultado->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Resultado final")), m_ui->CboDescricaoResultado},
        {[this] {
             // The field has an input mask, so its displayed text is not empty even with no date
             // typed; DataVazia judges it instead.
             return ResultadoMovimentacao(m_resultado) && MorUtils::DataVazia(m_ui->MskDataMovimentacao->displayText());
         },
         MensagemCampoObrigatorio(QStringLiteral("Data da movimentação")), m_ui->MskDataMovimentacao},
        {[this] {
             return ResultadoComSerieAvanco(m_resultado) && m_ui->CboSerieAvanco->currentText().trimmed().isEmpty();
         },
         MensagemCampoObrigatorio(QStringLiteral("Série avançada")), m_ui->CboSerieAvanco},
        {[=] { return noa && marcadas().isEmpty(); },
         QStringLiteral("É necessário informar alguma disciplina como NOA, para que o resultado final do aluno possa "
                        "ser salvo na ata."),
         nullptr},
        {[=, this] {
             // Besides answering, this step moves to the first marked row without a grade, so the
             // operator lands on the cell to fill. With marks in rows 1 and 4 and a grade in row 1
             // alone, row 4 becomes current.
             if (!noa)
                 return false;
             for (int l : marcadas())
                 if (Texto(l, ColNota).trimmed().isEmpty()) {
                     grade->setCurrentCell(l, ColNota);
                     return true;
                 }
             return false;
         },
         QStringLiteral("É necessário que todas as notas das disciplinas NOA possuam valor informado."), grade},
        {[this, grade] {
             if (!AtaNoa() || !m_alunoAtaPrincipal)
                 return false;
             // The test on the count of grades is needed because DisciplinaNoaDoPrincipal lets
             // every discipline pass when the main row has none; without it, all grades would be
             // demanded. The blank row of minutes without disciplines is left out by its empty
             // code.
             for (int l = 0; l < grade->rowCount(); ++l)
                 if (!Texto(l, ColCodigo).isEmpty() && DisciplinaNoaDoPrincipal(l)
                     && m_alunoAtaPrincipal->Notas()->Count() > 0 && Texto(l, ColNota).trimmed().isEmpty())
                     return true;
             return false;
         },
         QStringLiteral("É necessário informar todas as notas das disciplinas em que o aluno ficou NOA na ata "
                        "principal."),
         grade},
        {[faltas] { return faltas.size() > 8; },
         QStringLiteral("O campo Total de faltas não pode ultrapassar o limite de 8 digítos."),
         m_ui->EdtTotalFaltas->isEnabled() ? m_ui->EdtTotalFaltas : nullptr},
        {[this, faltas] { return !faltas.isEmpty() && !FaltasMenorQueCargaHoraria(faltas, m_ata.TotalCargaHoraria()); },
         QStringLiteral("O total de faltas: %1 não pode ser igual ou maior que o total da carga horária da ata: %2.")
             .arg(faltas, m_ata.TotalCargaHoraria()),
         nullptr, 2},
    };
}

// Writes to the working copy; the caller's row changes in Devolver. The checks must have passed,
// so that m_aluno is set.
void TUICadastroAlunosAta::ControlesParaEntidade()
{
    TAlunoAta& linha = Entidade();
    linha.SetCodigoAluno(m_aluno->CodigoAluno());
    // The link to the main row exists in NOA minutes alone; elsewhere it is 0.
    linha.SetCodigoAlunoAtaPrincipal(AtaNoa() && m_alunoAtaPrincipal ? m_alunoAtaPrincipal->Codigo() : 0);
    // A new row goes after the highest order in use; an edited one keeps its place.
    if (Acao() == EnAcao::Inclusao)
        linha.SetOrdem(m_ata.Alunos()->MaiorOrdem() + 1);
    linha.SetNomeAluno(m_ui->EdtAluno->text().trimmed());
    linha.SetTotalFalta(m_ui->EdtTotalFaltas->text().trimmed());
    linha.SetDescricaoResultado(m_ui->CboDescricaoResultado->currentText().trimmed());
    linha.SetResultadoFinal(EnResultado::StrToResultado(m_ui->CboResultadoFinal->currentText().trimmed()));
    // An empty field converts to 0, which the student list shows as no code.
    linha.SetCodigoMatriculaInep(m_ui->EdtCodigoMatriculaInep->text().trimmed().toLongLong());
    linha.SetDataSaida(FiltroCampos::Data(m_ui->MskDataMovimentacao));
    linha.SetSerieAvanco(m_ui->CboSerieAvanco->currentText().trimmed());
    // Reads the result set just above, so the order counts: a row that is no longer a transfer
    // loses both schools.
    if (linha.ResultadoFinal() != EnResultado::Transferido) {
        linha.SetEscolaOrigem(QString());
        linha.SetEscolaDestino(QString());
    }
    linha.SetAcoes(EnAcoes{Acao() == EnAcao::Inclusao ? EnAcao::Inclusao : EnAcao::Alteracao});

    // With the performance group disabled the grade cells are not touched, whatever the grid
    // shows.
    if (!m_ui->GbRendimento->isEnabled())
        return;
    // Module I neither shows nor takes absences per discipline: a cell keeps
    // those it holds (generated from the grade grids, carried to the school
    // record), instead of taking the grid's empty column.
    const bool faltasNaGrade = m_ata.Modulo() != TiposEnumerados::ModuloI;
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        // Disciplines closed by the main row are skipped, so a grade cell already stored for them
        // is neither changed nor marked for deletion.
        if (AtaNoa() && !DisciplinaNoaDoPrincipal(l))
            continue;
        const int codigo = Texto(l, ColCodigo).toInt();
        QString falta = Texto(l, ColFaltas).trimmed();
        const QString nota = NotaArmazenada(Texto(l, ColNota));
        const bool notaNoa = ControlUtils::SimNaoParaBool(Texto(l, ColNoa));
        if (TNotaAta* celula = linha.Notas()->ObterPorDisciplina(codigo)) {
            if (!faltasNaGrade)
                falta = celula->Falta().trimmed();
            if (nota.isEmpty() && falta.isEmpty()) {
                // The cell stays in the list with its old values and is just marked, so the later
                // save can see what to delete.
                celula->SetAcoes(EnAcoes{EnAcao::Exclusao});
                continue;
            }
            celula->SetNota(nota);
            celula->SetFalta(falta);
            celula->SetNotaNoa(notaNoa);
            celula->SetAcoes(EnAcoes{EnAcao::Alteracao});
        } else if (codigo > 0) {
            auto nova = std::make_unique<TNotaAta>();
            nova->SetCodigoAlunoAta(linha.Codigo());
            nova->SetCodigoDisciplinaAta(codigo);
            nova->SetNota(nota);
            nova->SetFalta(falta);
            nova->SetNotaNoa(notaNoa);
            nova->SetAcoes(EnAcoes{EnAcao::Inclusao});
            linha.Notas()->Adicionar(std::move(nova));
        }
    }
}

// Runs for main minutes whose stored result was NOA. ResultadoArmazenado reads the original row,
// so this has to come before Devolver overwrites it; the new result is the one in m_resultado.
bool TUICadastroAlunosAta::Persistir()
{
    // The NOA row of a main row that was NOA follows the marks kept: gone
    // with the result, or without the grades of the disciplines unmarked.
    if (AtaNoa() || ResultadoArmazenado() != EnResultado::Noa)
        return true;
    const auto noa = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaNoa);
    // The row is matched by student. It belongs to the list inside noa, which must stay alive
    // while linhaNoa is used.
    const TAlunoAta* linhaNoa = noa ? noa->Alunos()->ObterPorCodigoAluno(Entidade().CodigoAluno()) : nullptr;
    if (!linhaNoa)
        return true;
    if (m_resultado != EnResultado::Noa) {
        m_logica.ExcluirAlunoAta(linhaNoa->Codigo());  // says why itself when refused
        return true;
    }
    for (const TNotaAta* nota : *linhaNoa->Notas()) {
        // Starts unmarked, so a grade whose discipline is not in the grid is deleted too. With NOA
        // grades for codes 12 and 15 and just 12 still ticked, the grade of 15 goes.
        bool marcada = false;
        for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l)
            if (Texto(l, ColCodigo).toInt() == nota->CodigoDisciplinaAta())
                marcada = Texto(l, ColNoa) == kSim;
        if (!marcada)
            m_logica.ExcluirNotaAta(*nota);
    }
    return true;
}

// Actions and the INEP code are set explicitly after Atribuir. Cell actions are paired by
// position, which relies on both lists holding the cells in the same order; the loop stops at the
// shorter one.
void TUICadastroAlunosAta::Devolver(TAlunoAta& original)
{
    original.Atribuir(&Entidade());
    original.SetAcoes(Entidade().Acoes());
    original.SetCodigoMatriculaInep(Entidade().CodigoMatriculaInep());
    for (int i = 0; i < original.Notas()->Count() && i < Entidade().Notas()->Count(); ++i)
        original.Notas()->GetItem(i)->SetAcoes(Entidade().Notas()->GetItem(i)->Acoes());
}
