/*
 * Lets the operator pre-enrol one student or a batch into one regular class. The candidates fill
 * the list, a class search sets the class and its series, and each change of class marks the rows
 * again with error or alert icons. Pressing OK runs the field, class, icon and vacancy checks,
 * then loads each checked student and compares the birth date, and only then writes. The icons are
 * more than decoration, since the checks read them back from the rows. Saving goes through one
 * savepoint that is confirmed after the last student and the log entry.
 */
#include "UntUIPreMatriculaAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "UntChavesPessoa.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGNotasAlunos.h"
#include "UntLGTurmas.h"
#include "UntListaCandidatos.h"
#include "ui_UntUIPreMatriculaAlunos.h"

#include <QApplication>
#include <QScopeGuard>

namespace {
// The %1 takes the noun to select. The constructor and a class search that ends without a choice
// both show this text, so it stands for "no class yet" in the field.
const QString kSelecioneTurmaAoLado = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");
const QString kSerieSuperior = QStringLiteral("A série que o aluno está matriculado é superior à série selecionada. ");
const QString kOperacao = QStringLiteral("pré-matrícula/rematrícula");

// Built on first use and then shared, so the mask installed in the field and the one used to test
// it for emptiness cannot differ.
const TMascara& MascaraHora()
{
    static const TMascara mascara(QStringLiteral("!99:99:99;1;"));
    return mascara;
}

// The reason continues the sentence after "pois", so callers pass it in lower case and with its
// own full stop.
QString NaoPossivel(const QString& motivo)
{
    return QStringLiteral("Não é possível realizar a %1, pois %2").arg(kOperacao, motivo);
}

// Without a configuration instance the answer is false, and the CPF is then not demanded.
bool MatriculaWeb()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes && configuracoes->MatriculaWeb();
}
}  // namespace

// The comma expression makes GarantirTurmas run before TLGTurmas::Instancia is dereferenced;
// swapping the two could dereference a null instance. A null candidate list becomes an empty one,
// so the other methods use m_candidatos without testing it.
TUIPreMatriculaAlunos::TUIPreMatriculaAlunos(TLGAlunos& logica, std::unique_ptr<TListaAlunosMatricula> candidatos,
                                             QWidget* pai)
    : TUIJanelaLote(pai), m_ui(std::make_unique<Ui::TUIPreMatriculaAlunos>()), m_logica(logica),
      m_turmas((logica.GarantirTurmas(), *TLGTurmas::Instancia())),
      m_candidatos(candidatos ? std::move(candidatos) : std::make_unique<TListaAlunosMatricula>())
{
    m_ui->setupUi(this);
    ControlUtils::DefinirMascara(m_ui->MskData, Mascaras::Data());
    ControlUtils::DefinirMascara(m_ui->MskHora, MascaraHora());
    m_ui->EdtTurma->setText(kSelecioneTurmaAoLado.arg(QStringLiteral("TURMA")));
    ListaCandidatos::AjustarLargura(m_ui->EdtTurma);
    m_ui->ImgImagemErro->setPixmap(ListaCandidatos::Imagem(0));
    m_ui->ImgImagemAlerta->setPixmap(ListaCandidatos::Imagem(1));
    ListaCandidatos::InstalarPopup(m_ui->LstAlunos);
    Conectar(m_ui->BtnOk, &QPushButton::clicked, QStringLiteral("realizar a pré-matrícula/rematrícula"),
             [this] { BtnOkClick(); });
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Conectar(m_ui->BtnLocalizarTurma, &QToolButton::clicked, QStringLiteral("localizar a turma"),
             [this] { BtnLocalizarTurmaClick(); });
    ConectarSaida(m_ui->MskHora, QStringLiteral("verificar a hora"), [this] { MskHoraExit(); });
}

// Defined here because the header only forward-declares the form, class and series types, and
// unique_ptr needs them complete to delete them.
TUIPreMatriculaAlunos::~TUIPreMatriculaAlunos() = default;

// Counts the candidates, not the checked rows. With five candidates and one checked the window
// still works in batch mode, which changes the messages and makes error icons blocking.
bool TUIPreMatriculaAlunos::VariosAlunos() const
{
    return m_candidatos->Quantidade() > 1;
}

// Gives a suffix for messages, such as ": 'Ana'" in batch mode. With a single candidate it is
// empty, since the sentence can only mean that student.
QString TUIPreMatriculaAlunos::N(const TAluno& aluno) const
{
    return VariosAlunos() ? QStringLiteral(": '%1'").arg(aluno.NomeExibicao()) : QString();
}

void TUIPreMatriculaAlunos::PrimeiraExibicao()
{
    const bool varios = VariosAlunos();
    m_ui->GrbAluno->setVisible(!varios);
    if (varios) {
        m_ui->GrbAlunos->setTitle(QStringLiteral("Lista dos alunos sem pré-matrícula/rematrícula em turma regular"));
        setWindowTitle(QStringLiteral("Alunos - Pré-matrícula/Rematrícula em turma regular"));
    } else {
        setWindowTitle(QStringLiteral("Aluno - Pré-matrícula/Rematrícula em turma regular"));
    }
    QFont negrito = m_ui->LblCabecalho->font();
    negrito.setBold(true);
    m_ui->LblCabecalho->setFont(negrito);
    for (int i = 0; i < m_candidatos->Quantidade(); ++i) {
        const TAlunoMatricula* c = m_candidatos->Item(i);
        // The column order matters: AtualizarIcones reads the birth date back from column 2. The
        // student code passed last is what ListaCandidatos::Codigo later returns to find the
        // candidate or load the student.
        ListaCandidatos::NovaLinha(m_ui->LstAlunos,
                                   {QString::number(c->CodigoAluno()), c->Nome(), c->DataNascimento(),
                                    EnTipoBooleano::ToStr(c->Matriculado())},
                                   c->CodigoAluno());
    }
    // A lone student is checked here, so OK works without touching the list. With no candidates
    // nothing is checked, and Verificar stops at the empty selection.
    if (!varios && m_candidatos->Quantidade() == 1) {
        m_ui->EdtAluno->setText(m_candidatos->Item(0)->Nome());
        m_ui->MskDataNascimento->setText(m_candidatos->Item(0)->DataNascimento());
        m_ui->LstAlunos->topLevelItem(0)->setCheckState(0, Qt::Checked);
    }
    // Needs the rows to exist already. No series is chosen yet, so at this point only the
    // missing-CPF mark can appear.
    AtualizarIcones();
    ListaCandidatos::AjustarColunas(m_ui->LstAlunos);
    m_ui->MskData->setFocus();
}

void TUIPreMatriculaAlunos::BtnLocalizarTurmaClick()
{
    if (!m_ui->BtnLocalizarTurma->isEnabled())
        return;
    // One student may only go up within its course (or to another course).
    int serieAtual = 0;
    if (!VariosAlunos() && m_candidatos->Quantidade() == 1) {
        TLGNotasAlunos notas;
        serieAtual = notas.RecuperarSerieAtual(m_candidatos->Item(0)->CodigoAluno());
    }
    // The earlier choice is dropped before the search opens. If the operator leaves it without
    // choosing, m_turma stays null and Verificar refuses to go on, instead of saving into the
    // previous class.
    m_turma.reset();
    m_serie.reset();
    std::unique_ptr<TTurmaRegular> escolhida = m_logica.LocalizarTurmaRegular(serieAtual, 0, true, false);
    if (escolhida && escolhida->Codigo() > 0) {
        // The search result is used only for its code. The class is read again through m_turmas,
        // and its series code then leads to the series that the icons and checks use.
        m_turma = m_turmas.RecuperarTurma(escolhida->Codigo());
        m_serie = m_logica.RecuperarSerie(m_turma->CodigoSerie());
        m_ui->EdtTurma->setText(m_turma->Nome());
        m_ui->EdtSerie->setText(m_turma->NomeSerie());
        m_ui->EdtCurso->setText(m_turma->NomeCurso());
        m_ui->EdtEscola->setText(m_turma->NomeEscola());
    } else {
        m_ui->EdtTurma->setText(kSelecioneTurmaAoLado.arg(QStringLiteral("TURMA")));
        for (QLineEdit* campo : {m_ui->EdtSerie, m_ui->EdtCurso, m_ui->EdtEscola})
            campo->clear();
    }
    ControlUtils::FocarControle(this, m_ui->EdtTurma);
    // The marks depend on the series, so they are redone even when the choice was cleared; marks
    // from the old series would otherwise still block or question the selection.
    AtualizarIcones();
}

// Gives each row at most one mark: 0 for an error, 1 for an alert, -1 for none. The first rule
// that applies wins, in the order CPF, series, age. A student without a CPF whose age is also
// unsuitable therefore shows only the error. The legend is reset on each pass and mentions the CPF
// only if some row lacks it.
void TUIPreMatriculaAlunos::AtualizarIcones()
{
    const bool web = MatriculaWeb();
    m_ui->LblImagemErro->setText(kSerieSuperior);
    for (int i = 0; i < m_ui->LstAlunos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = m_ui->LstAlunos->topLevelItem(i);
        const TAlunoMatricula* candidato = m_candidatos->PorCodigoAluno(ListaCandidatos::Codigo(linha));
        ListaCandidatos::SetIcone(linha, -1);
        // Web enrolment needs the CPF: nothing typed and the blank mask alike.
        if (web && candidato && !ChavesPessoa::CPFPreenchido(candidato->CPF())) {
            ListaCandidatos::SetIcone(linha, 0);
            m_ui->LblImagemErro->setText(QStringLiteral("CPF não informado. / ") + kSerieSuperior);
            continue;
        }
        // Without a series there is nothing to compare, so the row keeps no mark beyond the CPF
        // test above.
        if (!m_serie || m_serie->CodigoSerie() <= 0)
            continue;
        if (!TLGAlunos::SeriePermitida(candidato, m_serie->CodigoOrdem(), m_serie->NomeCurso())) {
            ListaCandidatos::SetIcone(linha, 0);
            continue;
        }
        // A text that is not a dd/MM/yyyy date is passed on as an undefined date.
        // VerificarIdadeSerie answers with a message, and an empty one means that the age raises
        // no alert.
        const QDate nascimento = QDate::fromString(linha->text(2), QStringLiteral("dd/MM/yyyy"));
        if (!m_logica
                 .VerificarIdadeSerie(nascimento.isValid() ? TData::DeQDate(nascimento) : TData(), QString(),
                                      m_serie->CodigoSerieEtapa())
                 .isEmpty())
            ListaCandidatos::SetIcone(linha, 1);
    }
}

// Runs when the hour field is left. A blank hour is let through, so the operator can move around
// freely, and Verificar asks for it later. An impossible one such as 25:10:00 is cleared and
// reported at once.
void TUIPreMatriculaAlunos::MskHoraExit()
{
    const QString texto = ControlUtils::TextoMascarado(m_ui->MskHora, MascaraHora());
    if (MascaraHora().EstaVazio(texto) ||
        QTime::fromString(m_ui->MskHora->text(), QStringLiteral("HH:mm:ss")).isValid())
        return;
    m_ui->MskHora->clear();
    ControlUtils::ExibirMensagemFocar(
        MensagemCampoInvalida(QStringLiteral("Hora")),
        m_ui->MskHora, 2);
}

// Runs in three stages: Verificar, the birth dates, then Salvar. The guard restores the cursor on
// each early return as well as at the end.
void TUIPreMatriculaAlunos::BtnOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaurar = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!Verificar())
        return;
    // Every student's birth date is checked before the first write.
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    std::vector<std::unique_ptr<TAluno>> alunos;
    for (QTreeWidgetItem* item : ListaCandidatos::Marcadas(m_ui->LstAlunos)) {
        std::unique_ptr<TAluno> aluno = m_logica.RecuperarAluno(ListaCandidatos::Codigo(item));
        // A student with no recorded birth date skips this test. One failure ends the whole press,
        // with nothing written for the students already loaded.
        if (aluno->DataNascimento().Definida() && data < aluno->DataNascimento()) {
            ControlUtils::ExibirMensagemFocar(QStringLiteral("A data informada deve ser %1 do que %2.")
                                                  .arg(QStringLiteral("maior"),
                                                       QStringLiteral("a data de nascimento do aluno") + N(*aluno)),
                                              m_ui->MskData, 2);
            return;
        }
        // The objects checked here are the ones Salvar fills in and writes, so each student is
        // read once per press.
        alunos.push_back(std::move(aluno));
    }
    // Keeps a second press out while saving. The guard enables the button again after a failure
    // too, so the operator can retry, and the window closes only when Salvar succeeds.
    m_ui->BtnOk->setEnabled(false);
    const auto habilitar = qScopeGuard([this] { m_ui->BtnOk->setEnabled(true); });
    if (Salvar(alunos))
        accept();
}

// Tests run from the fields to the class, the series and the selection, and the yes/no questions
// come last, so the operator is not asked to confirm something that a plain error would stop
// anyway. Each refusal returns false without writing.
bool TUIPreMatriculaAlunos::Verificar()
{
    if (ListaCandidatos::DataEmBranco(m_ui->MskData)) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Data")), m_ui->MskData, 3);
        return false;
    }
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    // The field is filled but holds no real date. It is cleared and reported as invalid, while the
    // blank case above is reported as mandatory.
    if (!data.Definida()) {
        m_ui->MskData->clear();
        ControlUtils::ExibirMensagemFocar(
            MensagemCampoInvalida(QStringLiteral("Data")),
            m_ui->MskData, 2);
        return false;
    }
    if (!TLGAlunos::DataPreMatriculaValida(data)) {
        m_ui->MskData->clear();
        ControlUtils::ExibirMensagemFocar(QStringLiteral("A data informada é inválida para a %1.").arg(kOperacao),
                                          m_ui->MskData, 2);
        return false;
    }
    // The hour is demanded only while its field is enabled.
    if (m_ui->MskHora->isEnabled() && MascaraHora().EstaVazio(ControlUtils::TextoMascarado(m_ui->MskHora, MascaraHora()))) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Hora")), m_ui->MskHora, 3);
        return false;
    }
    // Salvar and the vacancy count below dereference m_turma, so this test must stay ahead of
    // both.
    if (!m_turma) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Turma")), m_ui->EdtTurma, 3);
        return false;
    }
    // Only a list that is present and has no entries blocks the operation. A null series or a null
    // list passes, here and in the subject test below.
    if (m_serie && m_serie->ListaPeriodosLetivos() && m_serie->ListaPeriodosLetivos()->Quantidade() == 0) {
        ControlUtils::ExibirMensagemFocar(
            NaoPossivel(QStringLiteral("a série selecionada não possui períodos letivos cadastrados.")),
            m_ui->BtnCancelar, 2);
        return false;
    }
    if (m_serie && m_serie->ListaDisciplinas() && m_serie->ListaDisciplinas()->Quantidade() == 0) {
        ControlUtils::ExibirMensagemFocar(NaoPossivel(QStringLiteral("a série selecionada não possui disciplinas cadastradas.")),
                                          m_ui->BtnCancelar, 2);
        return false;
    }
    const bool varios = VariosAlunos();
    const QList<QTreeWidgetItem*> marcadas = ListaCandidatos::Marcadas(m_ui->LstAlunos);
    if (marcadas.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(NaoPossivel(QStringLiteral("nenhum aluno foi selecionado.")), m_ui->LstAlunos,
                                          2);
        return false;
    }
    // Looks at the checked rows only, so unchecking a marked student is enough to release the rest
    // of the batch. It trusts the icons left by the last AtualizarIcones.
    const auto comIcone = [&marcadas](int icone) {
        return std::any_of(marcadas.begin(), marcadas.end(),
                           [icone](const QTreeWidgetItem* l) { return ListaCandidatos::Icone(l) == icone; });
    };
    // A single student with a lower series (or no CPF) is the operator's call.
    if (varios && comIcone(0)) {
        TMensagem::Aviso(NaoPossivel(QStringLiteral("existem alunos selecionados que estão matriculados em séries "
                                                    "superiores à série selecionada ou não possuem CPF.")));
        return false;
    }
    // Age is a question rather than a refusal, asked once for the whole selection however many
    // rows carry the alert.
    if (comIcone(1) &&
        !TMensagem::Confirmacao(varios ? QStringLiteral("Existem alunos selecionados que estão com a idade incompatível "
                                                        "com a série selecionada. Deseja realmente realizar a "
                                                        "pré-matrícula/rematrícula dos alunos selecionados?")
                                       : QStringLiteral("A idade do aluno é incompatível com a série selecionada. "
                                                        "Deseja realmente realizar a pré-matrícula/rematrícula do "
                                                        "aluno na série?")))
        return false;
    const int vagas = m_turmas.CalcularVagasDisponiveis(m_turma.get(), 2);
    const int pedidas = varios ? int(marcadas.size()) : 1;
    // The no-limit value is a marker and must be ruled out before the numeric comparison. With 5
    // checked and 3 places free the operator is asked; with 5 free the save goes ahead without a
    // question. Accepting allows the class to go over its places.
    if (vagas != TLGTurmas::kSemLimiteVagas && vagas < pedidas &&
        !TMensagem::Confirmacao(ListaCandidatos::PerguntaVagas(pedidas, vagas, varios))) {
        m_ui->BtnCancelar->setFocus();
        return false;
    }
    return true;
}

// Relies on Verificar having ensured a class and a valid date. Leaving before Confirmar leaves the
// savepoint unconfirmed, so one student that fails cancels the whole pass.
bool TUIPreMatriculaAlunos::Salvar(std::vector<std::unique_ptr<TAluno>>& alunos)
{
    // Starts empty on each press, so a retry does not list the same codes twice.
    m_codigos.clear();
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    const QTime hora = QTime::fromString(m_ui->MskHora->text(), QStringLiteral("HH:mm:ss"));
    TTransacaoLogica passo(QStringLiteral("PreMatricularAlunosPasso"));
    for (std::unique_ptr<TAluno>& aluno : alunos) {
        // The student is flagged and its pre-enrolment record filled in memory first;
        // PersistirPreMatricula then receives both through the one object.
        aluno->SetPreMatriculado(EnTipoBooleano::BooleanoSim);
        TAlunoPreMatricula* pre = aluno->PreMatricula();
        pre->SetCodigoAluno(aluno->CodigoAluno());
        pre->SetCodigoTurma(m_turma->Codigo());
        pre->SetData(data);
        pre->SetHora(hora);
        // The batch writes its own grouped log lines.
        pre->SetAcao(EnAcao::Nenhuma);
        if (!m_logica.PersistirPreMatricula(*aluno)) {
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("pré-matricular o aluno") + N(*aluno),
                                                           m_logica.UltimoErro()));
            m_ui->BtnCancelar->setFocus();
            // The students before the failing one are not kept, so CodigosPreMatriculados must not
            // report them.
            m_codigos.clear();
            return false;
        }
        m_codigos.append(QString::number(aluno->CodigoAluno()));
    }
    // Logged before Confirmar, while the savepoint is still open, with one text for several
    // students and another for one.
    ListaCandidatos::RegistrarCodigos(
        m_codigos, QStringLiteral("PRÉ-MATRÍCULA/REMATRÍCULA EM TURMA REGULAR REALIZADA PARA OS ALUNOS Nº "),
        QStringLiteral("PRÉ-MATRÍCULA/REMATRÍCULA EM TURMA REGULAR REALIZADA PARA O ALUNO Nº "));
    passo.Confirmar();
    return true;
}
