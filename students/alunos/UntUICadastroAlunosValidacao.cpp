// The student registration dialog: the checks on leaving a field and the
// chain of steps run by Salvar, each failure with its message, the pages
// that hold its field and the field focused.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "UntChavesPessoa.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

namespace {
// Fills the last placeholder of JaUtilizado and of both texts in NomeRecusado, so any new wording
// has to read well right after "utilizado" or "utilizados".
const QString kPorOutroAluno = QStringLiteral("por outro aluno");
// Compared with the difference between calendar years, month and day left out. Seen from 2025, a
// birth in 1919 gives 106 and passes, while one in 1918 gives 107 and is refused.
constexpr int kIdadeMaxima = 106;

QString Invalido(const QString& campo)
{
    return MensagemCampoInvalido(campo);
}

QString JaUtilizado(const QString& campo)
{
    // Both arguments go into a single arg call, which replaces the markers in one pass, so a
    // percent sign inside a field name would not be taken for a marker.
    return QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(campo, kPorOutroAluno);
}

QString ResponsavelObrigatorio(const QString& campo, const QString& quem)
{
    return QStringLiteral("O preenchimento do campo '%1' é obrigatório, quando '%2' for responsável pelo aluno.")
        .arg(campo, quem);
}

QString ResponsaveisObrigatorios(const QString& a, const QString& b, const QString& quem)
{
    // The third argument is the subject of a plural verb ("forem responsáveis"), which is why the
    // singular cases use ResponsavelObrigatorio instead.
    return QStringLiteral("O preenchimento dos campos '%1' e '%2' são obrigatórios, quando '%3' forem responsáveis "
                          "pelo aluno.")
        .arg(a, b, quem);
}

QString DataInvalida(const QString& qual)
{
    // Portuguese agreement decides between the two helpers: "Data" and "Hora" need the feminine
    // message, while Invalido serves CPF, NIS and "Número matrícula".
    return MensagemCampoInvalida(qual);
}

TLGConfiguracoes& Configuracoes()
{
    return TLGConfiguracoes::Criar();
}
}  // namespace

// ----- the chain on save -----

QList<TUICadastro::TPasso> TUICadastroAlunos::PassosValidacao()
{
    // Every condition answers true when the form must be refused. The fixed messages are built
    // here, before any condition runs, so a step whose text depends on what it finds leaves the
    // message empty and shows its own, as NomeRecusado and CriticaDeficiencias require. Some
    // conditions also write to the form or to m_aluno, and later steps read the result, so
    // reordering the list can change what is checked.
    auto& ui = *m_ui;
    // Read once and captured by copy, because the lambdas outlive this function's locals. It goes
    // to the lookup with the number so that the search can tell this student from another one.
    const qint64 codigo = m_aluno.CodigoAluno();
    // Text made only of spaces counts as empty. The steps capture this helper by copy for the same
    // reason they copy the code: it is gone when they run.
    const auto nomeVazio = [](const QComboBox* c) { return c->currentText().trimmed().isEmpty(); };
    // Builds a step that changes the field and always answers false, so it never refuses anything.
    // It must stand before the NomeRecusado step of the same field, which reads the text as it is:
    // " ANA MARIA " has to become "ANA MARIA" before it is looked up.
    const auto reescrever = [](QLineEdit* edit) {
        return [edit] {
            edit->setText(ControlUtils::RemoverEspacosDuplicados(edit->text()).trimmed());
            return false;
        };
    };
    const QString pais = ui.CboPais->currentText().trimmed();
    return {
        // 1-5: name, birth date, the name and social name rewritten and looked up.
        {[&ui] { return ui.EdtNome->text().trimmed().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Nome")), ui.EdtNome},
        {[this] { return Mascaras::Data().EstaVazio(TextoData(m_ui->MskDataNascimento)); },
         MensagemCampoObrigatorio(QStringLiteral("Data de nascimento")), ui.MskDataNascimento},
        {reescrever(ui.EdtNome), {}, nullptr},
        {[this] { return NomeRecusado(m_ui->EdtNome, QStringLiteral("NOME"), QStringLiteral("Nome")); }, {}, ui.EdtNome, 2},
        {reescrever(ui.EdtNomeAfetivo), {}, nullptr},
        {[this] {
             // The social name is optional, so an empty one skips the lookup. No trimming is
             // needed here, because the step just before has already rewritten the field and one
             // made of spaces is now empty.
             return !m_ui->EdtNomeAfetivo->text().isEmpty() &&
                    NomeRecusado(m_ui->EdtNomeAfetivo, QStringLiteral("NOMEAFETIVO"), QStringLiteral("Nome afetivo"));
         },
         {}, ui.EdtNomeAfetivo, 2},
        // 6: the guardian's kinship asks for the names it depends on.
        {[this, nomeVazio] { return m_parentesco == EnParentesco::Pai && nomeVazio(m_ui->CboNomePai); },
         ResponsavelObrigatorio(QStringLiteral("Nome do pai"), QStringLiteral("o pai")), ui.CboNomePai},
        {[this, nomeVazio] { return m_parentesco == EnParentesco::Mae && nomeVazio(m_ui->CboNomeMae); },
         ResponsavelObrigatorio(QStringLiteral("Nome da mãe"), QStringLiteral("a mãe")), ui.CboNomeMae},
        {[this, nomeVazio] {
             // One missing name is enough to refuse. The message names both fields, and the focus
             // goes to the father's whichever of the two is blank.
             return m_parentesco == EnParentesco::OsPais && (nomeVazio(m_ui->CboNomePai) || nomeVazio(m_ui->CboNomeMae));
         },
         ResponsaveisObrigatorios(QStringLiteral("Nome do pai"), QStringLiteral("Nome da mãe"), QStringLiteral("os pais")),
         ui.CboNomePai},
        {[this, nomeVazio] {
             // Any other guardian needs two things, the kinship typed as free text and the name in
             // CboResponsavel; either one blank refuses the save.
             return m_parentesco == EnParentesco::Outros &&
                    (m_ui->EdtParentesco->text().trimmed().isEmpty() || nomeVazio(m_ui->CboResponsavel));
         },
         ResponsaveisObrigatorios(QStringLiteral("Parentesco"), QStringLiteral("Nome"), QStringLiteral("outros")),
         ui.EdtParentesco},
        // 7: a new-model birth certificate number another student holds.
        {[this, codigo] {
             // Read through its mask and trimmed, the same preparation MskMatriculaCertidaoExit
             // makes before it asks for the type of the number.
             const QString numero =
                 ControlUtils::TextoMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao()).trimmed();
             // The tests run from cheap to costly, and the lookup happens only when all the others
             // hold. Type 1 is the birth certificate, as MskMatriculaCertidaoExit shows by warning
             // about the other types. An old-model certificate, an unfilled number or another type
             // therefore passes this step without a search.
             return EnModeloCertidao::StrToModeloCertidao(m_ui->CboCertidaoCivil->currentText().trimmed()) ==
                        EnModeloCertidao::ModeloNovo &&
                    ChavesPessoa::CertidaoPreenchida(numero) && ControlUtils::TipoMatriculaCertidao(numero) == 1 &&
                    m_logica.MatriculaCertidaoUtilizada(numero, codigo);
         },
         JaUtilizado(QStringLiteral("Número matrícula")), ui.MskMatriculaCertidao, 2},
        // 7b: another student's CPF, refused while repeated documents are blocked.
        {[this] { return CPFDeOutroAluno(); }, JaUtilizado(QStringLiteral("CPF")), ui.MskCPF},
        // 8: the web pre-enrolment protocol.
        {[this] { return ProtocoloRecusado(); }, {}, ui.EdtProtocoloPreMatWeb},
        // 9: residence in Brazil or a bordering country; a foreigner's origin.
        {[this] { return !ControlUtils::PaisFazFronteira(m_codigoPais); },
         QStringLiteral("O país informado não é permitido para residência do aluno."), ui.CboPais, 2},
        {[this] {
             // The origin is compared as displayed text, in capitals, so the rule depends on the
             // list spelling the country exactly "BRASIL". A blank origin is not refused by this
             // step.
             return EnNacionalidade::StrToNacionalidade(m_ui->CboNacionalidade->currentText().trimmed()) ==
                        EnNacionalidade::Estrangeira &&
                    m_ui->CboPaisOrigem->currentText().trimmed() == QLatin1String("BRASIL");
         },
         QStringLiteral("O campo País de origem deve ser diferente de BRASIL quando o campo Nacionalidade for igual a "
                        "ESTRANGEIRA."),
         ui.CboPaisOrigem},
        // 10: a settlement area is never urban.
        {[this] {
             // One side of the rule is kept in a member, the other is read from the combo's text.
             // The zone must therefore be listed with the same string EnLocalizacao::ToStr
             // returns, or the two would never match.
             return m_localizacaoDiferenciada == EnLocalizacaoDiferenciada::AreaAssentamento &&
                    m_ui->CboZonaResidencia->currentText().trimmed() ==
                        EnLocalizacao::ToStr(EnLocalizacao::LocalizacaoUrbana);
         },
         QStringLiteral("O campo Localização diferenciada não pode ser preenchido com '%1', quando o campo Zona de "
                        "residência for preenchido com '%2'.")
             .arg(EnLocalizacaoDiferenciada::ToStr(EnLocalizacaoDiferenciada::AreaAssentamento),
                  EnLocalizacao::ToStr(EnLocalizacao::LocalizacaoUrbana)),
         ui.CboLocalizacaoDiferenciada},
        // 11: no census document and no justification.
        {[this] {
             // Either a census document or a chosen justification is enough to pass. The step
             // names no field to focus, only the page TabOpcoesGerais.
             return !PossuiDocumentoCenso() && m_justificativa == EnJustificativaFaltaDocumento::NenhumaJustificativa;
         },
         QStringLiteral("É obrigatório o preenchimento de uma 'Justificativa da falta de documentação', quando o aluno "
                        "não possuir nenhum documento obrigatório do censo escolar informado."),
         nullptr, 2, ui.TabOpcoesGerais},
        // 12: the pre-enrolment's CPF, date, time and class.
        {[this] { return m_ui->ChkPreMatriculado->isChecked() && CPFPreMatriculaRecusado(); }, {}, ui.MskCPF},
        {[this] {
             // A disabled date field is not demanded, and the time step below follows the same
             // rule. The class step has no such exception: with the box ticked,
             // m_turmaPreMatricula must be set.
             return m_ui->ChkPreMatriculado->isChecked() && m_ui->MskDataPreMatricula->isEnabled() &&
                    Mascaras::Data().EstaVazio(TextoData(m_ui->MskDataPreMatricula));
         },
         MensagemCampoObrigatorio(QStringLiteral("Data")), ui.MskDataPreMatricula},
        {[this] {
             // MascaraHora decides what blank means, because the raw text of a masked field may
             // still hold the separator when nothing was typed.
             return m_ui->ChkPreMatriculado->isChecked() && m_ui->MskHoraPre->isEnabled() &&
                    MascaraHora().EstaVazio(ControlUtils::TextoMascarado(m_ui->MskHoraPre, MascaraHora()));
         },
         MensagemCampoObrigatorio(QStringLiteral("Hora")), ui.MskHoraPre},
        {[this] { return m_ui->ChkPreMatriculado->isChecked() && !m_turmaPreMatricula; },
         MensagemCampoObrigatorio(QStringLiteral("Turma")), ui.EdtTurmaPreMatricula},
        // 13-14: INEP code and NIS.
        {[this] { return CodigoInepRecusado(); }, {}, ui.EdtCodigoINEP},
        {[this] { return NisRecusado(); }, {}, ui.EdtNIS},
        // 15: transport types, at least one and never all.
        {[this] {
             // The ticks are copied into the student before the radio button is looked at, so the
             // entity receives them even when transport is off. Moving the copy below the test
             // would leave the entity with its old marks in that case.
             CopiarMarcas(m_ui->LstTransporte, *m_aluno.Transportes());
             return m_ui->RdbTransporteSim->isChecked() && MarcadosLista(m_ui->LstTransporte) == 0;
         },
         QStringLiteral("O preenchimento de pelo menos um tipo de transporte escolar é obrigatório quando o aluno "
                        "utilizar transporte."),
         nullptr, 2, ui.TabTransporte},
        {[this] {
             // Ticks are compared with the top-level rows of the list: with 4 rows, 4 ticks are
             // refused and 3 pass. The number of types is not fixed here, so a type added to the
             // list moves the limit with it.
             return m_ui->RdbTransporteSim->isChecked() &&
                    MarcadosLista(m_ui->LstTransporte) == m_ui->LstTransporte->topLevelItemCount();
         },
         QStringLiteral("Não é permitido o preenchimento de todos os tipos de transporte escolar para o aluno."), nullptr,
         2, ui.TabTransporte},
        // 16-18: deficiencies, AEE types and assessment resources.
        {[this] {
             // The text varies with the deficiencies ticked, so it is worked out and shown inside
             // the condition, and the step's own message stays empty. The call also copies the
             // ticks into m_aluno, which RecursosRecusados relies on further down.
             const QString critica = CriticaDeficiencias();
             if (!critica.isEmpty())
                 TMensagem::Aviso(critica);
             return !critica.isEmpty();
         },
         {}, ui.LstNecessidade},
        {[this] { return m_ui->RbtDeficienciaSim->isChecked() && MarcadosLista(m_ui->LstTipoAEE) == 0; },
         QStringLiteral("O preenchimento de pelo menos um tipo de AEE é obrigatório quando o aluno possuir alguma "
                        "deficiência."),
         nullptr, 2, ui.TabTiposAEE},
        {[this] { return RecursosRecusados(); }, {}, nullptr},
    };
}

bool TUICadastroAlunos::NomeRecusado(QLineEdit* edit, const QString& coluna, const QString& rotulo)
{
    // Three outcomes: a name nobody else uses passes silently, a name and birth date both in use
    // are refused outright, and a name alone in use is left to the user. The text is read
    // untrimmed, since the rewriting step has already run.
    const QString nome = edit->text();
    const qint64 codigo = m_aluno.CodigoAluno();
    if (!m_logica.NomeUtilizado(coluna, nome, codigo))
        return false;
    // The save chain has already refused a blank birth date by this point, so the pair can be
    // searched. Moving this check before that step would search with an undefined date.
    const TData nascimento = TData::DeQDate(QDate::fromString(TextoData(m_ui->MskDataNascimento), QStringLiteral("dd/MM/yyyy")));
    // coluna picks which name is searched, NOME or NOMEAFETIVO, and the same column is used for
    // the name alone and for the pair with the date.
    if (m_logica.NomeDataNascimentoUtilizados(coluna, nome, nascimento, codigo)) {
        TMensagem::Aviso(QStringLiteral("O %1 e %2 informados já estão sendo utilizados %3.")
                             .arg(rotulo, QStringLiteral("a Data de nascimento"), kPorOutroAluno));
        return true;
    }
    // The answer is negated because true means refused: "yes, register" gives false and the chain
    // goes on, while "no" stops the save with no further message.
    return !TMensagem::Confirmacao(
        QStringLiteral("O %1 informado já está sendo utilizado %2. Deseja cadastrá-lo?").arg(rotulo, kPorOutroAluno));
}

bool TUICadastroAlunos::ProtocoloRecusado()
{
    // The protocol is checked only while TabRegular is enabled and something was typed; otherwise
    // the step passes without a search.
    const QString protocolo = m_ui->EdtProtocoloPreMatWeb->text().trimmed();
    if (!m_ui->TabRegular->isEnabled() || protocolo.isEmpty())
        return false;
    // Going through a number and back drops leading zeros, so "00123" is searched as "123" and the
    // two spellings count as the same protocol.
    if (!m_logica.ValorJaUtilizado(TLGAlunos::EnValorUnico::ProtocoloPreMatWeb, QString::number(protocolo.toInt()),
                                   m_aluno.CodigoAluno()))
        return false;
    // The message and the focus are handled here, which is why the step in the chain carries an
    // empty message.
    ControlUtils::ExibirMensagemFocar(JaUtilizado(QStringLiteral("Protocolo de pré-matrícula web")),
                                      m_ui->EdtProtocoloPreMatWeb, 3);
    return true;
}

bool TUICadastroAlunos::CPFPreMatriculaRecusado()
{
    // Asks only for presence, and only while the MatriculaWeb setting is on. Whether the CPF
    // belongs to someone else is settled earlier in the chain by CPFDeOutroAluno. The caller has
    // already tested ChkPreMatriculado, so a new caller must do so too.
    if (!Configuracoes().MatriculaWeb() || ChavesPessoa::CPFPreenchido(ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf())))
        return false;
    TMensagem::Informacao(QStringLiteral("O preenchimento do campo CPF é obrigatório para a realização da "
                                         "pré-matrícula/rematrícula do aluno."));
    return true;
}

bool TUICadastroAlunos::CodigoInepRecusado()
{
    // Shared by the save chain and EdtCodigoINEPExit. It shows the message but does not move the
    // focus, because each caller does that itself. An empty code is accepted.
    const QString inep = m_ui->EdtCodigoINEP->text().trimmed();
    if (inep.isEmpty())
        return false;
    // Length comes before the lookup, so a code of 11 characters is refused without a search and
    // one of 12 goes on to it.
    if (inep.size() < 12) {
        TMensagem::Aviso(QStringLiteral("O Código aluno INEP informado deve possuir 12 dígitos!"));
        return true;
    }
    if (m_logica.ValorJaUtilizado(TLGAlunos::EnValorUnico::CodigoAlunoInep, inep, m_aluno.CodigoAluno())) {
        TMensagem::Informacao(JaUtilizado(QStringLiteral("Código INEP")));
        return true;
    }
    return false;
}

bool TUICadastroAlunos::NisRecusado()
{
    // Follows the same contract as CodigoInepRecusado: true means refused and already explained,
    // blank is accepted, and the focus is left to the caller.
    const QString nis = m_ui->EdtNIS->text().trimmed();
    if (nis.isEmpty())
        return false;
    // Validity is settled first, so only a number that passes ValidarNIS is searched among the
    // other students.
    if (!ControlUtils::ValidarNIS(nis)) {
        TMensagem::Aviso(Invalido(QStringLiteral("NIS")));
        return true;
    }
    if (m_logica.ValorJaUtilizado(TLGAlunos::EnValorUnico::NIS, nis, m_aluno.CodigoAluno())) {
        TMensagem::Informacao(JaUtilizado(QStringLiteral("NIS")));
        return true;
    }
    return false;
}

QString TUICadastroAlunos::CriticaDeficiencias()
{
    // Copied before the early return on purpose of order: RecursosRecusados later passes this same
    // list to CriticaRecursos, so it has to match the screen by then, whichever radio button is
    // chosen.
    CopiarMarcas(m_ui->LstNecessidade, *m_aluno.Necessidades());
    if (!m_ui->RbtDeficienciaSim->isChecked())
        return {};
    const TListaItens& necessidades = *m_aluno.Necessidades();
    // Counts the entity's marks rather than the widget's, which is valid only because the copy
    // above has just run.
    if (necessidades.QuantidadeMarcados() == 0)
        return QStringLiteral("O preenchimento de pelo menos um tipo de deficiência é obrigatório quando o aluno "
                              "possuir alguma deficiência.");
    // The first text found ends the search, so the user sees one problem at a time, in list order.
    for (const TItem* item : necessidades) {
        if (!item->Marcado())
            continue;
        // The item's own conflict is looked for first, then the rule over the whole list. With two
        // items marked, a whole-list problem is therefore reported after the first item's check
        // and before the second item's.
        QString critica = ControlUtils::CriticaDeficiencias(necessidades, *item);
        if (critica.isEmpty())
            critica = ControlUtils::CriticaDeficienciaMultipla(necessidades);
        if (!critica.isEmpty())
            return critica;
    }
    return {};
}

bool TUICadastroAlunos::RecursosRecusados()
{
    // Copies the ticks even when the checks below do not apply, so the entity follows the screen
    // in every case.
    CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
    // Resources are demanded only when the radio button says yes and the student's marks include a
    // deficiency or disorder. CriticaDeficiencias must have run first, as it brings those marks up
    // to date.
    if (!m_ui->RbtDeficienciaSim->isChecked() || !m_aluno.PossuiDeficienciaOuTranstorno())
        return false;
    const TListaItens& recursos = *m_aluno.Recursos();
    // Handles a refusal completely, with message, pages and focus, and returns true so that
    // callers can return its result directly. The step in the chain therefore has neither message
    // nor field.
    const auto falhar = [this](const QString& texto, QWidget* controle) {
        TMensagem::Aviso(texto);
        m_ui->PgcDadosAlunos->setCurrentWidget(m_ui->TabCensoEscolar);
        // The inner page follows the control: the deficiency list lives on TabNecessidades,
        // anything else is taken to be on TabRecursos.
        m_ui->PgcCensoEscolar->setCurrentWidget(controle == m_ui->LstNecessidade ? m_ui->TabNecessidades
                                                                                  : m_ui->TabRecursos);
        // Focus comes last, once both page controls show the page that holds the field.
        ControlUtils::FocarControle(this, controle);
        return true;
    };
    if (recursos.QuantidadeMarcados() == 0)
        return falhar(QStringLiteral("O preenchimento de pelo menos um tipo de recurso é obrigatório quando o aluno "
                                     "possuir alguma deficiência."),
                      m_ui->LstRecurso);
    for (const TItem* item : recursos) {
        if (!item->Marcado())
            continue;
        // Each marked resource is judged against the other resources and the deficiencies. The
        // result's Tipo says which side to correct: "DEF" leads to the deficiency list, any other
        // value to the resource list.
        const TCriticaRecurso critica = TLGAlunos::CriticaRecursos(*item, recursos, *m_aluno.Necessidades());
        if (!critica.Mensagem.isEmpty())
            return falhar(critica.Mensagem,
                          critica.Tipo == QLatin1String("DEF") ? static_cast<QWidget*>(m_ui->LstNecessidade)
                                                               : m_ui->LstRecurso);
    }
    return false;
}

// ----- checks on leaving a field -----

void TUICadastroAlunos::MskDataNascimentoExit()
{
    // Validity is tested first, and the future and age rules only for a filled date that passed
    // it, so the conversion to QDate works on a complete date. At most one message results.
    const QString texto = TextoData(m_ui->MskDataNascimento);
    QString aviso;
    if (!MorUtils::ValidarData(texto)) {
        aviso = DataInvalida(QStringLiteral("Data"));
    } else if (!Mascaras::Data().EstaVazio(texto)) {
        const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        const QDate hoje = QDate::currentDate();
        // Today itself is accepted; only a later date is refused.
        if (data > hoje)
            aviso = QStringLiteral("A data informada deve ser %1 do que %2.")
                        .arg(QStringLiteral("menor"), QStringLiteral("a data atual"));
        else if (hoje.year() - data.year() > kIdadeMaxima)
            aviso = QStringLiteral("O aluno não pode ter mais de ") + QString::number(kIdadeMaxima) +
                    QStringLiteral(" anos.");
    }
    if (aviso.isEmpty())
        return;
    // The rejected date is cleared before the message appears. The save chain tests the birth date
    // only for being blank, so a bad date left in the field would not be stopped there.
    ControlUtils::MostrarMascarado(m_ui->MskDataNascimento, Mascaras::Data(), QString());
    ControlUtils::ExibirMensagemFocar(aviso, m_ui->MskDataNascimento, 2);
}

void TUICadastroAlunos::VerificarData(QLineEdit* campo)
{
    // The plain version, for date fields with no rule beyond being a valid date. The rejected text
    // is cleared before the message, as in the birth date.
    if (MorUtils::ValidarData(TextoData(campo)))
        return;
    ControlUtils::MostrarMascarado(campo, Mascaras::Data(), QString());
    ControlUtils::ExibirMensagemFocar(DataInvalida(QStringLiteral("Data")), campo, 2);
}

void TUICadastroAlunos::MskDataPreMatriculaExit()
{
    // Adds one rule to plain validity: a filled date must also satisfy DataPreMatriculaValida. A
    // blank one is not reported here, since the save chain asks for it when the pre-enrolment box
    // is ticked.
    const QString texto = TextoData(m_ui->MskDataPreMatricula);
    QString aviso;
    if (!MorUtils::ValidarData(texto))
        aviso = DataInvalida(QStringLiteral("Data"));
    else if (!Mascaras::Data().EstaVazio(texto) &&
             !TLGAlunos::DataPreMatriculaValida(
                 TData::DeQDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")))))
        aviso = QStringLiteral("A data informada é inválida para a pré-matrícula/rematrícula.");
    if (aviso.isEmpty())
        return;
    ControlUtils::MostrarMascarado(m_ui->MskDataPreMatricula, Mascaras::Data(), QString());
    ControlUtils::ExibirMensagemFocar(aviso, m_ui->MskDataPreMatricula, 2);
}

void TUICadastroAlunos::MskHoraPreExit()
{
    // The rejected time is cleared, so if the user leaves it blank the save chain reports "Hora"
    // as missing while the field is enabled and the box is ticked.
    if (MorUtils::ValidarHora(ControlUtils::TextoMascarado(m_ui->MskHoraPre, MascaraHora())))
        return;
    ControlUtils::MostrarMascarado(m_ui->MskHoraPre, MascaraHora(), QString());
    ControlUtils::ExibirMensagemFocar(DataInvalida(QStringLiteral("Hora")), m_ui->MskHoraPre, 2);
}

void TUICadastroAlunos::MskCEPExit()
{
    // The postal code is judged against a city, so with no city selected there is nothing to
    // compare and whatever was typed stays.
    if (m_codigoMunicipio <= 0)
        return;
    const QString cep = ControlUtils::TextoMascarado(m_ui->MskCEP, Mascaras::Cep());
    // A blank code is let through before the settings are consulted.
    if (Mascaras::Cep().EstaVazio(cep) || Configuracoes().CEPValidoMunicipio(m_codigoMunicipio, cep.trimmed()))
        return;
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
    ControlUtils::ExibirMensagemFocar(QStringLiteral("O Cep informado é inválido para o município selecionado."),
                                      m_ui->MskCEP, 2);
}

void TUICadastroAlunos::MskMatriculaCertidaoExit()
{
    // Blank and birth-certificate numbers both refresh the justification for missing documents,
    // because either may change whether one is needed.
    const QString numero = ControlUtils::TextoMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    if (MascaraMatriculaCertidao().EstaVazio(numero)) {
        AtualizarJustificativaDocumento();
        return;
    }
    // Unlike the dates, a refused number stays in the field, so the user can correct a digit
    // instead of typing it all again.
    if (!ControlUtils::ValidarMatriculaCertidao(numero.trimmed(), true)) {
        ControlUtils::ExibirMensagemFocar(Invalido(QStringLiteral("Número matrícula")), m_ui->MskMatriculaCertidao, 2);
        return;
    }
    if (ControlUtils::TipoMatriculaCertidao(numero.trimmed()) == 1) {
        AtualizarJustificativaDocumento();
        return;
    }
    // A valid number of another type is only announced. It stays in the field and the focus is not
    // called back.
    TMensagem::Informacao(QStringLiteral("O número matrícula informado não corresponde à certidão de nascimento. No "
                                         "momento da geração do arquivo do censo inicial, esse valor não será enviado "
                                         "ao INEP."));
}

void TUICadastroAlunos::MskCPFExit()
{
    // An unfilled CPF skips both checks and goes straight to the refresh at the end. A refused one
    // returns before it, so the justification does not react to a number that was rejected.
    const QString cpf = ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf());
    TLGConfiguracoes& configuracoes = Configuracoes();
    if (ChavesPessoa::CPFPreenchido(cpf)) {
        // The validity check depends on its own setting, separate from the one that blocks
        // repeated documents, so either can be on without the other.
        if (configuracoes.ValidarCPF_CNPJ() && !MorUtils::ValidarCPF(cpf)) {
            ControlUtils::ExibirMensagemFocar(Invalido(QStringLiteral("CPF")), m_ui->MskCPF, 2);
            return;
        }
        if (CPFDeOutroAluno()) {
            ControlUtils::ExibirMensagemFocar(JaUtilizado(QStringLiteral("CPF")), m_ui->MskCPF, 3);
            return;
        }
    }
    AtualizarJustificativaDocumento();
}

// The CPF typed is another student's (compared by its digits), while the
// setting blocks repeated document numbers; unblocked, it is not looked up.
bool TUICadastroAlunos::CPFDeOutroAluno()
{
    const QString cpf = ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf());
    // The setting and the presence test come first, so the search runs only when its answer can
    // matter.
    return Configuracoes().VerificarDocsRepetidos() && ChavesPessoa::CPFPreenchido(cpf) &&
           m_logica.ValorJaUtilizado(TLGAlunos::EnValorUnico::CPF, cpf, m_aluno.CodigoAluno());
}

void TUICadastroAlunos::EdtCodigoINEPExit()
{
    // The refusal has already shown its message, so only the focus is left to do. The refresh runs
    // for any accepted value, an empty one included.
    if (CodigoInepRecusado())
        ControlUtils::FocarControle(this, m_ui->EdtCodigoINEP);
    else
        AtualizarIsentoInep();
}

void TUICadastroAlunos::EdtNISExit()
{
    // Uses the same check as the save chain, so leaving the field and saving cannot disagree about
    // a number.
    if (NisRecusado())
        ControlUtils::FocarControle(this, m_ui->EdtNIS);
    else
        AtualizarJustificativaDocumento();
}

void TUICadastroAlunos::EdtNISResponsavelExit()
{
    const QString nis = m_ui->EdtNISResponsavel->text().trimmed();
    // Only the length is judged for the guardian: 10 characters are refused, 11 pass, and blank is
    // accepted. The student's NIS goes through NisRecusado instead.
    if (!nis.isEmpty() && nis.size() <= 10)
        ControlUtils::ExibirMensagemFocar(Invalido(QStringLiteral("NIS")), m_ui->EdtNISResponsavel, 2);
}

void TUICadastroAlunos::VerificarEmail(QLineEdit* campo)
{
    // The address is optional. The test uses a trimmed copy, and the text in the field is left as
    // typed.
    const QString email = campo->text().trimmed();
    if (!email.isEmpty() && !ControlUtils::ValidarEmail(email))
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O e-mail informado é inválido."), campo, 2);
}
