/*
 * Enrols one student or a batch in a regular, complementary or AEE class, the kind being fixed
 * when the window is built. The first showing fills the list, and choosing a class stores its
 * code, its school and the marks of the rows. OK then runs Verificar, which asks and refuses
 * without writing, and Salvar, which writes every checked student inside one savepoint. Both work
 * from the checked rows of the list, even for a single student, whose list is hidden. The class
 * must be chosen before OK, because the checks read the marks and class objects that the search
 * left behind.
 */
#include "UntUIMatriculaAlunos.h"

#include "ClsAluno.h"
#include "ClsCurso.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "EnumTipoTurma.h"
#include "IntFichaMatricula.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTurmas.h"
#include "UntListaCandidatos.h"
#include "UntMatriculaTransferido.h"
#include "ui_UntUIMatriculaAlunos.h"

#include <QApplication>
#include <QRegularExpressionValidator>
#include <QScopeGuard>

namespace {
// %1 takes the word for what is to be chosen; here it is filled with "TURMA".
const QString kSelecioneTurma = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");
// %1 takes "menor" or "maior" and %2 the limit with its description, so one text serves the school
// year, the last movement and the birth date.
const QString kDataMenorMaior = QStringLiteral("A data informada deve ser %1 do que %2.");

QString Obrigatorio(const QString& campo)
{
    return QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(campo);
}

// The texts of each class kind: list caption, window caption, header, log.
struct TTextosTipo {
    // Used only when there are several students; Cabecalho and Log serve a single one as well.
    const char* Lista;
    const char* Janela;
    const char* Cabecalho;
    const char* Log;
};

// Maps the kind to its row of the table, so the rows must stay in the order 1 regular, 2
// complementary, 3 AEE. A kind outside the range is clamped: 0 gives the regular texts, and 5
// becomes 3, then index 2, the AEE ones.
const TTextosTipo& Textos(int tipo)
{
    static const TTextosTipo textos[] = {
        {"Lista dos alunos sem matrícula em turma regular", "Alunos - Matrícula em turma regular",
         "Matrícula em turma regular", "REGULAR"},
        {"Lista dos alunos sem matrícula em turma de atividade complementar",
         "Alunos - Matrícula em turma de atividade complementar", "Matrícula em turma de atividade complementar",
         "DE ATIVIDADES COMPLEMENTARES"},
        {"Lista dos alunos sem matrícula em turma de AEE", "Alunos - Matrícula em turma de AEE",
         "Matrícula em turma de AEE", "DE AEE"},
    };
    return textos[std::clamp(tipo, 1, 3) - 1];
}

// The table holds plain char texts with accented letters, so they are decoded explicitly as UTF-8
// before they reach a widget or the log.
QString Texto(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Blank or impossible text gives an undefined TData instead of an error, so callers test
// Definida() before comparing. The format needs two-digit days and months and a four-digit year.
TData LerData(const QString& texto)
{
    const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? TData::DeQDate(data) : TData();
}

// Text that is not a number counts as 0, so an empty hour and minute give midnight. An hour or
// minute out of range, such as 25, gives an invalid QTime.
QTime Hora(const QString& hora, const QString& minuto)
{
    return QTime(hora.toInt(), minuto.toInt());
}
}  // namespace

// A checked row and its student, read for the checks and saved as read.
struct TUIMatriculaAlunos::TLinha {
    // Borrowed: the list widget owns the row. The student below is owned by this struct, which can
    // therefore be moved but not copied.
    QTreeWidgetItem* Item = nullptr;
    std::unique_ptr<TAluno> Aluno;
};

// The comma expression for m_turmas makes sure GarantirTurmas has run before the instance of the
// class logic is dereferenced, so the two must keep that order. A null candidate list is replaced
// by an empty one, which lets the other methods use m_candidatos without a null test.
TUIMatriculaAlunos::TUIMatriculaAlunos(TLGAlunos& logica, int tipoTurma,
                                       std::unique_ptr<TListaAlunosMatricula> candidatos, QWidget* pai)
    : TUIJanelaLote(pai), m_ui(std::make_unique<Ui::TUIMatriculaAlunos>()), m_logica(logica),
      m_turmas((logica.GarantirTurmas(), *TLGTurmas::Instancia())), m_tipo(tipoTurma),
      m_candidatos(candidatos ? std::move(candidatos) : std::make_unique<TListaAlunosMatricula>())
{
    // Creates the widgets, so it has to come before every other use of m_ui.
    m_ui->setupUi(this);
    ControlUtils::DefinirMascara(m_ui->MskData, Mascaras::Data());
    // At most nine digits keeps a typed protocol within an int: 999999999 is below the limit of
    // 2147483647, so the toInt in SalvarRegular does not overflow on it. The edit is the
    // validator's parent and deletes it.
    m_ui->EdtProtocoloPreMatWeb->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), m_ui->EdtProtocoloPreMatWeb));
    // The prompt has to be in the field before AjustarLargura, which measures the text being
    // shown.
    m_ui->EdtTurma->setText(kSelecioneTurma.arg(QStringLiteral("TURMA")));
    ListaCandidatos::AjustarLargura(m_ui->EdtTurma);
    // The legends use the same pictures that AtualizarIcones puts on the rows: 0 for the age, 1
    // for the limit of enrolments.
    m_ui->ImgIdadeIncompativel->setPixmap(ListaCandidatos::Imagem(0));
    m_ui->ImgLimiteMatriculasCompAEE->setPixmap(ListaCandidatos::Imagem(1));
    ListaCandidatos::InstalarPopup(m_ui->LstAlunos);

    Conectar(m_ui->BtnOk, &QPushButton::clicked, QStringLiteral("realizar a matrícula"), [this] { BtnOkClick(); });
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Conectar(m_ui->BtnLocalizarTurma, &QToolButton::clicked, QStringLiteral("localizar a turma"),
             [this] { BtnLocalizarTurmaClick(); });
    // Leaving the protocol tells at once when another student holds it.
    ConectarSaida(m_ui->EdtProtocoloPreMatWeb, QStringLiteral("verificar o protocolo"),
                  [this] { EdtProtocoloPreMatWebExit(); });
}

// Defaulted here, where the generated Ui class is a complete type, as the unique_ptr that deletes
// it requires.
TUIMatriculaAlunos::~TUIMatriculaAlunos() = default;

// Chooses between the two forms of the window and of its messages. An empty list counts as the
// single form, so code that goes on to use Item(0) has to consider the quantity too.
bool TUIMatriculaAlunos::VariosAlunos() const
{
    return m_candidatos->Quantidade() > 1;
}

// Called once by the base class, before the dialog's own show handling. The rows must exist before
// AjustarColunas measures them.
void TUIMatriculaAlunos::PrimeiraExibicao()
{
    for (int i = 0; i < m_candidatos->Quantidade(); ++i) {
        const TAlunoMatricula* candidato = m_candidatos->Item(i);
        // The column order matters: AtualizarIcones reads the birth date back from column 2. The
        // student code also travels apart from the texts, and Codigo() returns it for the checks
        // and the saving.
        ListaCandidatos::NovaLinha(m_ui->LstAlunos,
                                   {QString::number(candidato->CodigoAluno()), candidato->Nome(),
                                    candidato->DataNascimento()},
                                   candidato->CodigoAluno());
    }
    if (!VariosAlunos() && m_candidatos->Quantidade() == 1) {
        const TAlunoMatricula* aluno = m_candidatos->Item(0);
        m_ui->EdtAluno->setText(aluno->Nome());
        m_ui->MskDataNascimento->setText(aluno->DataNascimento());
        // Zero stands for no protocol, so the field stays blank rather than showing a 0.
        if (aluno->ProtocoloPreMatWeb() > 0)
            m_ui->EdtProtocoloPreMatWeb->setText(QString::number(aluno->ProtocoloPreMatWeb()));
        // NovaLinha leaves rows unchecked, and a single student's list is hidden, so nobody could
        // check it by hand. Without this line Marcadas would be empty and OK would always refuse.
        m_ui->LstAlunos->topLevelItem(0)->setCheckState(0, Qt::Checked);
    }
    ListaCandidatos::AjustarColunas(m_ui->LstAlunos);
    Organizar();
    m_ui->MskData->setFocus();
}

// Fits the window to two independent choices: one student or several, and regular or another kind.
// The list title and window title are replaced only for several students; a single one keeps those
// of the form design.
void TUIMatriculaAlunos::Organizar()
{
    const TTextosTipo& textos = Textos(m_tipo);
    m_ui->LblCabecalho->setText(Texto(textos.Cabecalho));
    QFont negrito = m_ui->LblCabecalho->font();
    negrito.setBold(true);
    m_ui->LblCabecalho->setFont(negrito);
    const bool varios = VariosAlunos();
    m_ui->GrbAluno->setVisible(!varios);
    m_ui->GrbAlunos->setVisible(varios);
    // The protocol a user types belongs to one student only.
    m_ui->LblProtocoloPreMatWeb->setVisible(!varios);
    m_ui->EdtProtocoloPreMatWeb->setVisible(!varios);
    if (varios) {
        m_ui->GrbAlunos->setTitle(Texto(textos.Lista));
        setWindowTitle(Texto(textos.Janela));
    }
    // The age mark depends on the grade, which only a regular class has here, while the limit mark
    // belongs to the other two kinds. Each legend is therefore shown only where AtualizarIcones
    // can set its mark.
    const bool regular = m_tipo == EnTipoTurma::TipoTurmaRegular;
    m_ui->ChkRecebidoTransferencia->setVisible(regular);
    m_ui->ImgIdadeIncompativel->setVisible(regular);
    m_ui->LblIdadeIncompativel->setVisible(regular);
    m_ui->ImgLimiteMatriculasCompAEE->setVisible(!regular);
    m_ui->LblLimiteMatriculasCompAEE->setVisible(!regular);
    for (QWidget* rotulo : std::initializer_list<QWidget*>{m_ui->LblSerie, m_ui->EdtSerie, m_ui->LblCurso, m_ui->EdtCurso})
        rotulo->setVisible(regular);
}

// ----- the class -----

bool TUIMatriculaAlunos::PossuiTurma() const
{
    // Zero means no class chosen: LimparTurma writes it, and BtnLocalizarTurmaClick replaces it
    // only once the class has been read.
    return m_codigoTurma > 0;
}

// Forgets every trace of the former choice, whatever its kind. VagasDisponiveis takes the first
// class pointer that is set, so at most one of the three may be set at a time.
void TUIMatriculaAlunos::LimparTurma()
{
    m_ui->EdtTurma->setText(kSelecioneTurma.arg(QStringLiteral("TURMA")));
    for (QLineEdit* campo : {m_ui->EdtSerie, m_ui->EdtCurso, m_ui->EdtEscola})
        campo->clear();
    m_codigoTurma = 0;
    m_codigoEscola = 0;
    m_turmaRegular.reset();
    m_turmaComplementar.reset();
    m_turmaAEE.reset();
    m_serie.reset();
    m_curso.reset();
}

// Searches for a class of the window's kind and keeps it with its code and school. The search
// result supplies only the code; the class itself is read again through m_turmas, and that object
// feeds the fields, the checks and the saving.
void TUIMatriculaAlunos::BtnLocalizarTurmaClick()
{
    if (!m_ui->BtnLocalizarTurma->isEnabled())
        return;
    // Cleared before the search, so cancelling the search leaves no class chosen and Verificar
    // stops at the missing class rather than using the former one.
    LimparTurma();
    if (m_tipo == EnTipoTurma::TipoTurmaRegular) {
        // A transferred student may come back to the class it left, or go to
        // another course or school.
        const TAlunoMatricula* unico = VariosAlunos() ? nullptr : m_candidatos->Item(0);
        // Only a single student whose final result is Transferido passes its former class to the
        // search; in all other cases 0 is passed.
        const qint64 atual =
            unico && unico->ResultadoFinal() == EnResultado::Transferido ? unico->CodigoTurma() : 0;
        std::unique_ptr<TTurmaRegular> escolhida = m_logica.LocalizarTurmaRegular(0, atual, false, true);
        if (escolhida && escolhida->Codigo() > 0) {
            m_turmaRegular = m_turmas.RecuperarTurma(escolhida->Codigo());
            m_codigoTurma = m_turmaRegular->Codigo();
            m_codigoEscola = m_turmaRegular->CodigoEscola();
            // The course is reached through the grade, so without a grade both stay null.
            // Verificar refuses a regular enrolment without m_serie before anything dereferences
            // it.
            m_serie = m_logica.RecuperarSerie(m_turmaRegular->CodigoSerie());
            if (m_serie)
                m_curso = m_turmas.RecuperarCurso(m_serie->CodigoCurso());
            m_ui->EdtTurma->setText(m_turmaRegular->Nome());
            m_ui->EdtSerie->setText(m_turmaRegular->NomeSerie());
            m_ui->EdtCurso->setText(m_turmaRegular->NomeCurso());
            m_ui->EdtEscola->setText(m_turmaRegular->NomeEscola());
        }
    } else if (m_tipo == EnTipoTurma::TipoTurmaComplementar) {
        std::unique_ptr<TTurmaComplementar> escolhida = m_logica.LocalizarTurmaComplementar();
        // The read can come back empty; the test below then leaves m_codigoTurma at 0, the same
        // state as a cancelled search.
        if (escolhida && escolhida->Codigo() > 0)
            m_turmaComplementar = m_turmas.RecuperarTurmaComplementar(escolhida->Codigo());
        if (m_turmaComplementar) {
            m_codigoTurma = m_turmaComplementar->Codigo();
            m_codigoEscola = m_turmaComplementar->CodigoEscola();
            m_ui->EdtTurma->setText(m_turmaComplementar->Nome());
            m_ui->EdtEscola->setText(m_turmaComplementar->NomeEscola());
        }
    } else {
        std::unique_ptr<TTurmaAEE> escolhida = m_logica.LocalizarTurmaAEE();
        if (escolhida && escolhida->Codigo() > 0)
            m_turmaAEE = m_turmas.RecuperarTurmaAEE(escolhida->Codigo());
        if (m_turmaAEE) {
            m_codigoTurma = m_turmaAEE->Codigo();
            m_codigoEscola = m_turmaAEE->CodigoEscola();
            m_ui->EdtTurma->setText(m_turmaAEE->Nome());
            m_ui->EdtEscola->setText(m_turmaAEE->NomeEscola());
        }
    }
    // Runs after a cancelled search too: in a regular window m_serie is null by then, so the age
    // marks of the former class are taken off.
    AtualizarIcones();
    ControlUtils::FocarControle(this, m_ui->EdtTurma);
}

// Recomputes the mark of every row, checked or not, from the chosen class. Verificar reads these
// marks instead of repeating the lookups, so they have to be refreshed whenever the class changes.
void TUIMatriculaAlunos::AtualizarIcones()
{
    for (int i = 0; i < m_ui->LstAlunos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = m_ui->LstAlunos->topLevelItem(i);
        // Each row starts without a mark, as the branches below only ever set one.
        ListaCandidatos::SetIcone(linha, -1);
        if (m_tipo == EnTipoTurma::TipoTurmaRegular) {
            // VerificarIdadeSerie answers with a text, and any text at all marks the row; an empty
            // one means the age fits the grade.
            if (m_serie && m_serie->CodigoSerie() > 0 &&
                !m_logica.VerificarIdadeSerie(LerData(linha->text(2)), QString(), m_serie->CodigoSerieEtapa()).isEmpty())
                ListaCandidatos::SetIcone(linha, 0);
        } else if (m_logica.QuantidadeMatriculasCompAEE(ListaCandidatos::Codigo(linha)) > 3) {
            ListaCandidatos::SetIcone(linha, 1);
        }
    }
}

// ----- OK -----

// The typed protocol of the single student is no other student's.
bool TUIMatriculaAlunos::ProtocoloLivre()
{
    const QString protocolo = m_ui->EdtProtocoloPreMatWeb->text().trimmed();
    // The order of the conditions matters: the lookup and Item(0) are reached only with exactly
    // one student and a typed protocol. An empty field passes, since the protocol is optional.
    if (VariosAlunos() || m_candidatos->Quantidade() == 0 || protocolo.isEmpty() ||
        !m_logica.ValorJaUtilizado(TLGAlunos::EnValorUnico::ProtocoloPreMatWeb, protocolo,
                                   m_candidatos->Item(0)->CodigoAluno()))
        return true;
    Parar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
              .arg(QStringLiteral("Protocolo de pré-matrícula web"), QStringLiteral("por outro aluno")),
          m_ui->EdtProtocoloPreMatWeb, 3);
    return false;
}

void TUIMatriculaAlunos::EdtProtocoloPreMatWebExit()
{
    // The result is dropped because leaving the field only warns. For a regular class Verificar
    // repeats the check, and there it does stop the enrolment.
    ProtocoloLivre();
}

// Names the student only in a batch, where the message would otherwise not tell which one is
// meant. "O aluno%1 ja está" becomes "O aluno: 'NOME' ja está" for several and "O aluno ja está"
// for one.
QString TUIMatriculaAlunos::N(const TAluno& aluno) const
{
    return VariosAlunos() ? QStringLiteral(": '%1'").arg(aluno.NomeExibicao()) : QString();
}

// Shows the message and sets the focus, nothing more: the caller still has to return false itself
// to end the operation.
void TUIMatriculaAlunos::Parar(const QString& texto, QWidget* foco, int tipo)
{
    ControlUtils::ExibirMensagemFocar(texto, foco, tipo);
}

// Checks first, then saves, and closes only when both succeed. After a refusal or a failure the
// window stays open with what was typed.
void TUIMatriculaAlunos::BtnOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guards put the cursor and the button back on every way out, including an exception on
    // its way up to Proteger, so no return below has to do it.
    const auto restaurar = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    std::vector<TLinha> linhas;
    if (!Verificar(linhas))
        return;
    m_ui->BtnOk->setEnabled(false);
    const auto habilitar = qScopeGuard([this] { m_ui->BtnOk->setEnabled(true); });
    if (!Salvar(linhas))
        return;
    // The enrolment is already saved at this point, so answering no skips the printing and undoes
    // nothing.
    if (m_tipo == EnTipoTurma::TipoTurmaRegular && !m_codigos.isEmpty() &&
        TMensagem::Confirmacao(QStringLiteral("Deseja imprimir a ficha de matrícula?")))
        FichaMatricula::Imprimir(m_codigos.first().toLongLong());
    accept();
}

// A blank date and an invalid one get different messages, and the invalid one is cleared for
// retyping. Today passes without a question; from tomorrow on the user must confirm, and a refusal
// keeps the typed date.
bool TUIMatriculaAlunos::VerificarData()
{
    if (ListaCandidatos::DataEmBranco(m_ui->MskData)) {
        Parar(Obrigatorio(QStringLiteral("Data")), m_ui->MskData, 3);
        return false;
    }
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    if (!data.Definida()) {
        m_ui->MskData->clear();
        Parar(MensagemCampoInvalida(QStringLiteral("Data")),
              m_ui->MskData, 2);
        return false;
    }
    if (data > TData::DeQDate(QDate::currentDate()) &&
        !TMensagem::Confirmacao(
            QStringLiteral("A data de matrícula informada é superior à data atual. Deseja continuar?"))) {
        m_ui->MskData->setFocus();
        return false;
    }
    return true;
}

// Goes from the cheapest checks to the dearest: date, class, grade, school year, protocol, marks,
// places, and last the data of each student. The first refusal ends it. `linhas` is filled only
// after every question has been answered, so a refused batch reads no student.
bool TUIMatriculaAlunos::Verificar(std::vector<TLinha>& linhas)
{
    if (!VerificarData())
        return false;
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    if (!PossuiTurma()) {
        Parar(Obrigatorio(QStringLiteral("Turma")), m_ui->EdtTurma, 3);
        return false;
    }
    const bool regular = m_tipo == EnTipoTurma::TipoTurmaRegular;
    // Tests m_serie for null too, which is what allows the next check and SalvarRegular to
    // dereference it.
    if (regular && (!m_serie || !m_serie->ListaPeriodosLetivos() || m_serie->ListaPeriodosLetivos()->Quantidade() == 0)) {
        Parar(QStringLiteral("Não é possível realizar a matrícula, pois a série selecionada não possui períodos "
                             "letivos cadastrados."),
              m_ui->BtnCancelar, 2);
        return false;
    }
    if (regular && (!m_serie->ListaDisciplinas() || m_serie->ListaDisciplinas()->Quantidade() == 0)) {
        Parar(QStringLiteral("Não é possível realizar a matrícula, pois a série selecionada não possui disciplinas "
                             "cadastradas."),
              m_ui->BtnCancelar, 2);
        return false;
    }
    // The school year belongs to a regular class's course: complementary and
    // AEE classes have none, so their dates are not held to one.
    if (regular) {
        const TPeriodoAno& ano = m_logica.RecuperarPeriodoAnoTurma(m_codigoTurma);
        const TData inicio = LerData(ano.Inicio());
        const TData termino = LerData(ano.Termino());
        // A date before the start of the year can be confirmed by the user, whereas one past its
        // end is refused outright. If the start is undefined, this check is skipped.
        if (inicio.Definida() && data < inicio &&
            !TMensagem::Confirmacao(QStringLiteral("A data informada é menor que a data de início do ano letivo: "
                                                   "'%1'. Tem certeza que deseja cadastrar a data?")
                                        .arg(inicio.Formatar()))) {
            m_ui->MskData->clear();
            m_ui->MskData->setFocus();
            return false;
        }
        // The last day itself is refused: with an end on the 20th, the 19th passes and the 20th
        // does not.
        if (termino.Definida() && !(data < termino)) {
            m_ui->MskData->clear();
            Parar(kDataMenorMaior.arg(QStringLiteral("menor"),
                                      QStringLiteral("a data de término do ano letivo: ") + termino.Formatar()),
                  m_ui->MskData, 2);
            return false;
        }
    }
    const bool varios = VariosAlunos();
    const TAlunoMatricula* unico = varios ? nullptr : m_candidatos->Item(0);
    // The new enrolment must fall strictly after the student's last movement in the school of the
    // chosen class; the same day is refused. Without such a movement, or without its date, there
    // is nothing to compare.
    if (unico && regular && unico->ResultadoFinal() == EnResultado::Transferido) {
        const auto ultimo = m_logica.RecuperarUltimoMovimentoEscola(unico->CodigoAluno(), m_codigoEscola);
        if (ultimo && ultimo->DataMovimento().Definida() && !(data > ultimo->DataMovimento())) {
            m_ui->MskData->clear();
            Parar(kDataMenorMaior.arg(QStringLiteral("maior"),
                                      QStringLiteral("a data da última movimentação do aluno na escola: ") +
                                          ultimo->DataMovimento().Formatar()),
                  m_ui->MskData, 2);
            return false;
        }
    }
    if (regular && !ProtocoloLivre())
        return false;
    // Serves the single student as well, through the row that PrimeiraExibicao checked.
    const QList<QTreeWidgetItem*> marcadas = ListaCandidatos::Marcadas(m_ui->LstAlunos);
    if (marcadas.isEmpty()) {
        Parar(QStringLiteral("Não é possível realizar a matrícula, pois nenhum aluno foi selecionado."),
              m_ui->LstAlunos, 2);
        return false;
    }
    // Looks only at the checked rows, so unchecking a marked student is enough to get past its
    // mark.
    const auto comIcone = [&marcadas](int icone) {
        return std::any_of(marcadas.begin(), marcadas.end(),
                           [icone](const QTreeWidgetItem* l) { return ListaCandidatos::Icone(l) == icone; });
    };
    // The age mark asks and may be overruled, while the limit mark below refuses with no choice.
    // One run meets only one of them, since AtualizarIcones sets 0 for regular classes and 1 for
    // the others.
    if (comIcone(0) &&
        !TMensagem::Confirmacao(
            varios ? QStringLiteral("Existem alunos selecionados que estão com a idade incompatível com a série "
                                    "selecionada. Deseja realmente realizar a matrícula dos alunos selecionados?")
                   : QStringLiteral("A idade do aluno é incompatível com a série selecionada. Deseja realmente "
                                    "realizar a matrícula do aluno na série?")))
        return false;
    if (comIcone(1)) {
        TMensagem::Aviso(varios ? QStringLiteral("Existem alunos selecionados que já possuem o limite de matrículas em "
                                                 "turmas complementares e AEE. Não é possível realizar as matrículas "
                                                 "com esses alunos selecionados.")
                                : QStringLiteral("O aluno já possui o limite de matrículas em turmas complementares e "
                                                 "AEE. Não é possível realizar a matrícula do aluno."));
        return false;
    }
    const int vagas = VagasDisponiveis();
    const int pedidas = varios ? int(marcadas.size()) : 1;
    // The no-limit value is a marker and not a count, so it is ruled out before the comparison.
    // With 3 places, 5 checked students bring the question and 3 do not.
    if (vagas != TLGTurmas::kSemLimiteVagas && vagas < pedidas &&
        !TMensagem::Confirmacao(ListaCandidatos::PerguntaVagas(pedidas, vagas, varios))) {
        m_ui->BtnCancelar->setFocus();
        return false;
    }
    for (QTreeWidgetItem* item : marcadas) {
        TLinha linha;
        linha.Item = item;
        linha.Aluno = RecuperarAluno(ListaCandidatos::Codigo(item));
        // TLinha owns its student through a unique_ptr, hence the move into the vector.
        linhas.push_back(std::move(linha));
    }
    return VerificarLinhas(linhas);
}

// The student with what the enrolment of the kind reads of it: a
// transferred student whole (its new enrolment carries its links and
// grades), otherwise its data with its pre-enrolment or complementary links.
std::unique_ptr<TAluno> TUIMatriculaAlunos::RecuperarAluno(qint64 codigo)
{
    // This first read is needed to learn the final result; a transferred student is then read
    // again without the flag, and that second object replaces this one.
    std::unique_ptr<TAluno> aluno = m_logica.RecuperarAluno(codigo, true);
    if (m_tipo == EnTipoTurma::TipoTurmaRegular) {
        if (aluno->ResultadoFinal() == EnResultado::Transferido)
            return m_logica.RecuperarAluno(codigo);
        m_logica.RecuperarPreMatricula(*aluno);
    } else if (m_tipo == EnTipoTurma::TipoTurmaComplementar) {
        // VerificarComplementar looks for the chosen class among the links loaded here, so it
        // depends on this call.
        m_logica.RecuperarTurmasCompAluno(*aluno);
    }
    return aluno;
}

int TUIMatriculaAlunos::VagasDisponiveis()
{
    // A regular or AEE class without a place limit, or whose free places
    // cannot be computed, puts no limit on the enrolment. A complementary
    // class without one counts no free place: the user is always asked.
    if (m_turmaRegular)
        return m_turmas.CalcularVagasDisponiveis(m_turmaRegular.get(), 1);
    if (m_turmaComplementar) {
        if (m_turmaComplementar->Vagas() <= 0)
            return 0;
        // The count is taken from the class object only after the calculation has reported
        // success.
        return m_turmas.CalcularVagasDisponiveisComp(m_turmaComplementar.get())
                   ? m_turmaComplementar->VagasDisponiveis()
                   : TLGTurmas::kSemLimiteVagas;
    }
    if (m_turmaAEE)
        return m_turmaAEE->Vagas() > 0 && m_turmas.CalcularVagasDisponiveisAEE(m_turmaAEE.get())
                   ? m_turmaAEE->VagasDisponiveis()
                   : TLGTurmas::kSemLimiteVagas;
    return TLGTurmas::kSemLimiteVagas;
}

// The checks of each student, all of them before the first write.
bool TUIMatriculaAlunos::VerificarLinhas(std::vector<TLinha>& linhas)
{
    // Runs over the whole batch before Salvar starts, so a bad last student is found while nothing
    // has been written.
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    for (const TLinha& linha : linhas) {
        const TAluno& aluno = *linha.Aluno;
        // Enrolment on the day of birth itself passes and only an earlier date is refused. A
        // student without a birth date is not checked, nor is the AEE kind.
        if (m_tipo != EnTipoTurma::TipoTurmaAEE && aluno.DataNascimento().Definida() &&
            data < aluno.DataNascimento()) {
            Parar(kDataMenorMaior.arg(QStringLiteral("maior"), QStringLiteral("a data de nascimento do aluno") + N(aluno)),
                  m_ui->MskData, 2);
            return false;
        }
        if (m_tipo == EnTipoTurma::TipoTurmaComplementar && !VerificarComplementar(linha))
            return false;
    }
    return true;
}

// Refuses a student already in the chosen class, then one whose regular class overlaps its hours,
// then one with another complementary class at that time. Needs m_turmaComplementar, which
// Verificar ensures by requiring a class first.
bool TUIMatriculaAlunos::VerificarComplementar(const TLinha& linha)
{
    const TAluno& aluno = *linha.Aluno;
    if (aluno.AlunosTurmasComp() && aluno.AlunosTurmasComp()->PorCodigoTurma(m_codigoTurma)) {
        Parar(QStringLiteral("O aluno%1 ja está matriculado na turma de atividade complementar selecionada.").arg(N(aluno)),
              m_ui->EdtTurma, 2);
        return false;
    }
    const TTurmaComplementar& turma = *m_turmaComplementar;
    const TConflitoHorarioAluno regular = m_logica.ConflitoHorarioTurmaRegular(
        aluno.CodigoAluno(), turma.HoraInicial(), turma.MinutoInicial(), turma.HoraFinal(), turma.MinutoFinal());
    if (regular.Conflita) {
        Parar(QStringLiteral("O aluno%1 está matriculado na turma regular '%2' no mesmo horário da turma selecionada.")
                  .arg(N(aluno), regular.NomeTurma),
              m_ui->EdtTurma, 2);
        return false;
    }
    const QTime inicio = Hora(turma.HoraInicial(), turma.MinutoInicial());
    const QTime fim = Hora(turma.HoraFinal(), turma.MinutoFinal());
    for (const TConflitoHorarioAluno& outra : m_logica.ConflitosHorarioTurmasComp(aluno.CodigoAluno(), inicio, fim)) {
        // The chosen class would clash with its own hours, so it is passed over here; being
        // enrolled in it already was dealt with above.
        if (outra.CodigoTurma == m_codigoTurma)
            continue;
        Parar(QStringLiteral("O aluno%1 está matriculado em outra turma de atividade complementar '%2' no mesmo "
                             "horário da turma selecionada.")
                  .arg(N(aluno), outra.NomeTurma),
              m_ui->EdtTurma, 2);
        return false;
    }
    return true;
}

// ----- saving -----

bool TUIMatriculaAlunos::Salvar(std::vector<TLinha>& linhas)
{
    // Also drops codes left by an earlier pass that ended in an exception, which skips the
    // clearing further down.
    m_codigos.clear();
    // A savepoint inside the window's unit of work: a failed pass undoes
    // every student it wrote, so the next OK starts from the same state.
    TTransacaoLogica passo(QStringLiteral("MatricularAlunosPasso"));
    for (TLinha& linha : linhas) {
        const bool salvo =
            m_tipo == EnTipoTurma::TipoTurmaRegular ? SalvarRegular(linha) : SalvarComplementarAEE(linha);
        if (!salvo) {
            // The savepoint undoes the students written so far, so their codes must not remain as
            // if they were enrolled.
            m_codigos.clear();
            return false;
        }
        m_codigos.append(QString::number(linha.Aluno->CodigoAluno()));
    }
    // For a regular class the log text reads "MATRÍCULA EM TURMA REGULAR REALIZADA PARA OS ALUNOS
    // Nº " before the codes.
    const QString tipo = Texto(Textos(m_tipo).Log);
    ListaCandidatos::RegistrarCodigos(m_codigos,
                                      QStringLiteral("MATRÍCULA EM TURMA %1 REALIZADA PARA OS ALUNOS Nº ").arg(tipo),
                                      QStringLiteral("MATRÍCULA EM TURMA %1 REALIZADA PARA O ALUNO Nº ").arg(tipo));
    // Comes last, after the log lines: an exception in the loop or in the logging leaves the
    // savepoint unconfirmed.
    passo.Confirmar();
    return true;
}

// Sets the protocol on the student object first, because both enrolment calls receive that object.
bool TUIMatriculaAlunos::SalvarRegular(TLinha& linha)
{
    TAluno& aluno = *linha.Aluno;
    // Several students keep each their own protocol; the typed one is the
    // single student's.
    if (!VariosAlunos()) {
        bool numero = true;
        const QString texto = m_ui->EdtProtocoloPreMatWeb->text().trimmed();
        // An empty field becomes 0, the value PrimeiraExibicao shows as blank, so clearing the
        // field removes the protocol from the student object.
        const int protocolo = texto.isEmpty() ? 0 : texto.toInt(&numero);
        if (!numero)
            return false;
        aluno.SetProtocoloPreMatWeb(protocolo);
    }
    const bool transferencia = m_ui->ChkRecebidoTransferencia->isChecked();
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    // A transferred student was read whole by RecuperarAluno and takes its own route, which needs
    // the class, grade and course objects; any other student needs only the class code.
    const bool ok = aluno.ResultadoFinal() == EnResultado::Transferido
                        ? MatriculaTransferido::MatricularAlunoTransferido(aluno, *m_turmaRegular, transferencia,
                                                                           *m_serie, *m_curso, data)
                        : m_logica.MatricularAlunoTurmaRegular(aluno, m_codigoTurma, transferencia, data);
    if (!ok)
        m_ui->BtnCancelar->setFocus();
    return ok;
}

// Writes two records per student: the link to the class, then the movement that tells of it. If
// the movement fails, the false returned here makes Salvar leave without confirming, which takes
// the link back as well.
bool TUIMatriculaAlunos::SalvarComplementarAEE(TLinha& linha)
{
    const TAluno& aluno = *linha.Aluno;
    const TData data = ListaCandidatos::Data(m_ui->MskData);
    const bool complementar = m_tipo == EnTipoTurma::TipoTurmaComplementar;
    bool vinculado = false;
    if (complementar) {
        TAlunoTurmaComp vinculo;
        vinculo.SetCodigoAluno(aluno.CodigoAluno());
        vinculo.SetCodigoTurma(m_codigoTurma);
        vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        // The movement and the enrolment both take the date typed in the window, not the current
        // day.
        vinculo.SetDataMovimento(data);
        vinculo.SetDataMatricula(data);
        vinculado = m_logica.PersistirAlunoTurmaComp(vinculo);
    } else {
        TAlunoTurmaAEE vinculo;
        vinculo.SetCodigoAluno(aluno.CodigoAluno());
        vinculo.SetCodigoTurma(m_codigoTurma);
        vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        vinculo.SetDataMovimento(data);
        vinculo.SetDataMatricula(data);
        vinculado = m_logica.PersistirAlunoTurmaAEE(vinculo);
    }
    if (!vinculado) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("matricular o aluno") + N(aluno), QString()));
        m_ui->BtnCancelar->setFocus();
        return false;
    }
    TMovimentacaoAluno movimentacao;
    movimentacao.SetCodigoAluno(aluno.CodigoAluno());
    movimentacao.SetCodigoEscola(m_codigoEscola);
    movimentacao.SetData(data);
    movimentacao.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    // The names in the description come from the fields that BtnLocalizarTurmaClick filled from
    // the class, so they must still show the chosen class when saving.
    const QString escola = m_ui->EdtEscola->text();
    const QString turma = m_ui->EdtTurma->text();
    if (complementar) {
        movimentacao.SetCodigoTurmaComplementar(m_codigoTurma);
        movimentacao.SetDescricao(
            ControlUtils::DescricaoMovimentoComplementar(escola, turma, EnMovimentacaoAluno::MovimentoMatriculado));
    } else {
        movimentacao.SetCodigoTurmaAEE(m_codigoTurma);
        movimentacao.SetDescricao(
            ControlUtils::DescricaoMovimentoAEE(escola, turma, EnMovimentacaoAluno::MovimentoMatriculado));
    }
    if (!m_logica.PersistirMovimentacao(&movimentacao)) {
        TMensagem::Erro(QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a "
                                       "Movimentação.")
                            .arg(QStringLiteral("realizar a operação para o aluno") + N(aluno)));
        m_ui->BtnCancelar->setFocus();
        return false;
    }
    return true;
}
