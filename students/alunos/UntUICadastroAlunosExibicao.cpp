// The student registration dialog showing a student: each page's fields from
// the student, the combos positioned on the names it keeps, its class links
// and the check lists of what it is linked to.
#include "UntUICadastroAlunos.h"
#include "UntUICadastroAlunosInterno.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsTurmaRegular.h"
#include "EnumCor.h"
#include "EnumModeloCertidao.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "EnumTipoCertidao.h"
#include "EnumTransporteMunicipal.h"
#include "EnumTurno.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

#include <QSignalBlocker>

using CadastroAlunos::MostrarData;

namespace {
// Numbers of zero or less mean "not informed" and are shown as an empty field: 0 gives an empty
// text, 12345 gives "12345".
QString NumeroOuVazio(qint64 numero)
{
    return numero > 0 ? QString::number(numero) : QString();
}
}  // namespace

// ----- showing a student -----

void TUICadastroAlunos::Posicionar(QComboBox* combo, const QString& texto)
{
    // Keeps the change of index or text from reaching slots connected to the combo; the signals
    // come back when the blocker goes out of scope.
    const QSignalBlocker bloqueio(combo);
    // findText compares the whole text and is case-sensitive by default, so a name that differs
    // only in case is not found. A blank text is not searched and gives -1.
    const int indice = texto.trimmed().isEmpty() ? -1 : combo->findText(texto.trimmed());
    // An editable combo keeps a name that is not among its items as typed text, so the student's
    // value still shows. A fixed combo ends without a selection in the same case.
    if (indice < 0 && combo->isEditable() && !texto.trimmed().isEmpty())
        combo->setEditText(texto);
    else
        combo->setCurrentIndex(indice);
}

void TUICadastroAlunos::Repreencher(QComboBox* combo, const QStringList& itens, const QString& texto)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItems(itens);
    // Qt selects the first item when items are added to an empty combo, so the index is set
    // explicitly. A blank or unknown text gives -1; unlike Posicionar, the unknown text is not
    // kept, even in an editable combo.
    combo->setCurrentIndex(texto.trimmed().isEmpty() ? -1 : combo->findText(texto.trimmed()));
}

// Fills the pages in order and, since filling does not send `activated` or `clicked`, calls the
// dependent rules itself after the values they belong to. Zone, kinship, differentiated location,
// document justification and the registry's municipality code are read from the window's members,
// so these must be set before the call; the public transport member is set along the way by
// CarregarTransporte.
void TUICadastroAlunos::CarregarAluno()
{
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    const TAluno& a = m_aluno;
    m_ui->EdtNome->setText(a.Nome());
    m_ui->EdtNomeAfetivo->setText(a.NomeAfetivo());
    MostrarData(m_ui->MskDataNascimento, a.DataNascimento());
    // Enumerated values are matched by their text, so the items of the combo must be written
    // exactly as ToStr gives them.
    Posicionar(m_ui->CboSexo, EnSexo::ToStr(a.Sexo()));
    Posicionar(m_ui->CboCor, EnCor::ToStr(a.Cor()));
    Posicionar(m_ui->CboZonaResidencia, EnLocalizacao::ToStr(m_zonaResidencia));
    Posicionar(m_ui->CboReligiao, a.Religiao());
    m_ui->EdtProfissao->setText(a.Profissao());
    m_ui->EdtMatricula->setText(a.Matricula());
    m_ui->EdtArquivo->setText(a.Arquivo());

    Posicionar(m_ui->CboNomePai, a.NomePai());
    Posicionar(m_ui->CboNomeMae, a.NomeMae());
    Posicionar(m_ui->CboProfissaoPai, a.ProfissaoPai());
    Posicionar(m_ui->CboProfissaoMae, a.ProfissaoMae());
    ControlUtils::MostrarMascarado(m_ui->MskTelefonePai, Mascaras::Telefone(), a.TelefonePai());
    ControlUtils::MostrarMascarado(m_ui->MskTelefoneMae, Mascaras::Telefone(), a.TelefoneMae());
    m_ui->EdtEmailPai->setText(a.EmailPai());
    m_ui->EdtEmailMae->setText(a.EmailMae());

    Posicionar(m_ui->CboParentesco, EnParentesco::ToStr(m_parentesco));
    // The free description belongs only to the kinship "Outros"; with another kinship the field is
    // emptied, even if the student still keeps a description.
    m_ui->EdtParentesco->setText(m_parentesco == EnParentesco::Outros ? a.ParentescoResponsavel() : QString());
    m_ui->CboResponsavel->setEditText(a.NomeResponsavel());
    m_ui->EdtNISResponsavel->setText(NumeroOuVazio(a.NISResponsavel()));
    ControlUtils::MostrarMascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone(), a.TelefoneResponsavel());
    m_ui->EdtEmailResponsavel->setText(a.EmailResponsavel());
    // Runs the kinship rule by hand, after the guardian's fields are filled, because Posicionar
    // blocks the combo's signals.
    CboParentescoSelect();
    m_ui->ChkPaisDivorciados->setChecked(a.PaisDivorciados());
    m_ui->EdtGuardaAluno->setText(a.GuardaAluno());
    m_ui->ChkDocsComprobatoriosGuarda->setChecked(a.DocsComprobatoriosGuarda());
    // setChecked does not emit `clicked`, so the rule of this check box is also called here, once
    // its dependent fields have their values.
    ChkPaisDivorciadosClick();

    Posicionar(m_ui->CboPais, a.Pais());
    m_ui->EdtEndereco->setText(a.Endereco());
    m_ui->EdtNumero->setText(a.Numero());
    m_ui->EdtComplemento->setText(a.Complemento());
    m_ui->EdtBairro->setText(a.Bairro());
    Posicionar(m_ui->CboUF, a.UF());
    // The municipalities depend on the state. Without a state the list is emptied and no query is
    // made; a municipality missing from the state's list leaves no selection.
    Repreencher(m_ui->CboMunicipio, a.UF().isEmpty() ? QStringList() : configuracoes.ListarMunicipios(a.UF()),
                a.Municipio());
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), a.CEP());
    ControlUtils::MostrarMascarado(m_ui->MskTelefone, Mascaras::Telefone(), a.Telefone());
    ControlUtils::MostrarMascarado(m_ui->MskCelular, Mascaras::Telefone(), a.Celular());
    m_ui->EdtEmail->setText(a.Email());
    m_ui->EdtCodigoInstalacaoEletrica->setText(a.CodigoInstalacaoEletrica());
    Posicionar(m_ui->CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciada::ToStr(m_localizacaoDiferenciada));
    // Must follow the positioning, because the hint repeats the text that ended up selected in the
    // combo.
    m_ui->CboLocalizacaoDiferenciada->setToolTip(m_ui->CboLocalizacaoDiferenciada->currentText());
    m_ui->ChkComprovanteResidencia->setChecked(a.ComprovanteEntregue());
    m_ui->ChkOrigemQuilombola->setChecked(a.OrigemQuilombola());
    Posicionar(m_ui->CboNacionalidade, EnNacionalidade::ToStr(a.Nacionalidade()));
    Posicionar(m_ui->CboPaisOrigem, a.PaisOrigem());
    Posicionar(m_ui->CboUFNaturalidade, a.UFNaturalidade());
    Repreencher(m_ui->CboNaturalidade,
                a.UFNaturalidade().isEmpty() ? QStringList() : configuracoes.ListarMunicipios(a.UFNaturalidade()),
                a.Naturalidade());

    Posicionar(m_ui->CboCertidaoCivil, EnModeloCertidao::ToStr(a.CertidaoCivil()));
    // Each value other than the new model, including one not informed, takes the old model's path.
    // The choice comes before the certificate fields are filled, so the student's values are
    // written last.
    if (a.CertidaoCivil() == EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
    Posicionar(m_ui->CboTipoCertidao, EnTipoCertidao::ToStr(a.TipoCertidao()));
    m_ui->EdtNumeroCertidao->setText(a.NumeroCertidao());
    m_ui->EdtNumeroFolha->setText(a.NumeroFolha());
    m_ui->EdtNumeroLivro->setText(a.NumeroLivro());
    CarregarCartorio();
    ControlUtils::MostrarMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao(), a.MatriculaCertidao());
    MostrarData(m_ui->MskDataEmissaoCertidao, a.DataEmissaoCertidao());
    m_ui->EdtNumeroRG->setText(a.NumeroRG());
    m_ui->EdtComplementoRG->setText(a.ComplementoRG());
    Posicionar(m_ui->CboOrgaoEmissorRG, a.EmissorIdentidade());
    Posicionar(m_ui->CboUFRG, a.UFRG());
    MostrarData(m_ui->MskDataEmissaoRG, a.DataEmissaoRG());
    ControlUtils::MostrarMascarado(m_ui->MskCPF, Mascaras::Cpf(), a.CPF());
    m_ui->EdtPassaporte->setText(a.Passaporte());
    m_ui->EdtNumeroTitulo->setText(a.NumeroTitulo());
    m_ui->EdtZona->setText(a.Zona());
    m_ui->EdtSecao->setText(a.Secao());
    // "Not informed" is shown as no selection instead of as a text.
    Posicionar(m_ui->CboBolsaFamilia,
               a.BolsaFamilia() == EnTipoBooleano::BooleanoNaoInformado ? QString() : EnTipoBooleano::ToStr(a.BolsaFamilia()));
    m_ui->EdtNumeroBolsaFamilia->setText(a.NumeroBolsaFamilia());
    AtualizarBolsaFamilia();
    m_ui->EdtNumeroSUS->setText(a.NumeroSUS());
    m_ui->RbtAlunoNaoPossuiDocumento->setChecked(m_justificativa == EnJustificativaFaltaDocumento::AlunoNaoPossui);
    m_ui->RbtEscolaNaoPossuiDocumento->setChecked(m_justificativa == EnJustificativaFaltaDocumento::EscolaNaoRecebeu);

    CarregarMatricula();
    CarregarPreMatricula();
    // Login and password depend on a regular class. Without one the login is shown empty, even if
    // the student keeps one, and both fields are disabled.
    const bool comTurma = a.CodigoTurma() > 0;
    m_ui->EdtLogin->setText(comTurma ? a.Login() : QString());
    m_ui->EdtLogin->setEnabled(comTurma);
    m_ui->EdtSenha->setEnabled(comTurma);
    m_ui->EdtSenha->clear();  // the stored credential is never shown
    m_ui->MemObservacao->setPlainText(a.Observacao());
    Posicionar(m_ui->CboResultadoAnterior, a.AnoAnterior());
    m_ui->ChkHistoricoEntregue->setChecked(a.HistoricoEntregue());

    m_ui->EdtCodigoINEP->setText(NumeroOuVazio(a.CodigoAlunoInep()));
    m_ui->ChkIsentoCodigoInep->setChecked(a.IsentoCodigoInep());
    AtualizarIsentoInep();
    m_ui->EdtNIS->setText(NumeroOuVazio(a.NIS()));
    CarregarTransporte();
    // Any other value leaves the three options as they are.
    switch (a.EscolarizacaoOutroEspaco()) {
    case EnEscolarizacaoOutroEspaco::NaoRecebe:
        m_ui->RbtAtendimentoNaoRecebe->setChecked(true);
        break;
    case EnEscolarizacaoOutroEspaco::EmHospital:
        m_ui->RbtAtendimentoHospital->setChecked(true);
        break;
    case EnEscolarizacaoOutroEspaco::EmDomicilio:
        m_ui->RbtAtendimentoDomicilio->setChecked(true);
        break;
    default:
        break;
    }
    (a.PossuiDeficiencia() ? m_ui->RbtDeficienciaSim : m_ui->RbtDeficienciaNao)->setChecked(true);
    m_ui->ChkLaudoNEE->setChecked(a.LaudoNEE());
    // The lists come before the three rules below because PreencherLista discards and recreates
    // the rows; anything a rule had done to a row earlier would be lost.
    CarregarListasVinculos();
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
    CarregarOcorrencias();
    // These rows are for display only: unlike those of occurrences and attachments, they keep no
    // position to find their object again.
    m_ui->LstMovimentacoes->clear();
    for (const TMovimentacaoAluno* m : *a.Movimentacoes())
        new QTreeWidgetItem(m_ui->LstMovimentacoes,  // owned by the list
                            {m->Data().Definida() ? m->Data().Formatar() : QString(), m->Descricao()});
    CarregarAnexos();
}

void TUICadastroAlunos::CarregarCartorio()
{
    const TCartorio& cartorio = *m_aluno.Cartorio();
    Posicionar(m_ui->CboUFCartorio, cartorio.UF());
    // Lists the state's municipalities without choosing one yet; the choice waits for the test
    // below.
    Repreencher(m_ui->CboMunicipioCartorio,
                cartorio.UF().isEmpty() ? QStringList() : TLGConfiguracoes::Criar().ListarMunicipios(cartorio.UF()),
                QString());
    // The "other registry" entry is recognised by three conditions together. Code 5, name "OUTROS"
    // and municipality 0 qualifies; the same name with a municipality code above zero is treated
    // as an ordinary registry.
    const bool outros = cartorio.Codigo() > 0 && cartorio.Nome() == QLatin1String("OUTROS") && cartorio.CodigoMunicipio() == 0;
    if (!outros) {
        Posicionar(m_ui->CboMunicipioCartorio, cartorio.Municipio());
        // The names come from the municipality code kept by the window, not from the municipality
        // text shown, so that member must already match the student. With code 0 the list is
        // empty.
        Repreencher(m_ui->CboNomeCartorio,
                    m_codigoMunicipioCartorio > 0 ? m_logica.ListarCartorios(m_codigoMunicipioCartorio) : QStringList(),
                    cartorio.Nome());
        return;
    }
    // For "other registry" the state stays visible, but the municipalities listed above are
    // removed again and both dependent combos are emptied and disabled.
    Repreencher(m_ui->CboMunicipioCartorio, {}, QString());
    Repreencher(m_ui->CboNomeCartorio, {}, QString());
    m_ui->CboMunicipioCartorio->setEnabled(false);
    m_ui->CboNomeCartorio->setEnabled(false);
    // setChecked does not emit `clicked`, which is why the combos were put in their final state by
    // hand above.
    m_ui->ChkOutroCartorio->setChecked(true);
}

void TUICadastroAlunos::CarregarMatricula()
{
    const TAluno& a = m_aluno;
    // The index is looked up by the page itself, so changing the order of the tabs in the form
    // does not break setTabVisible.
    const int pagina = m_ui->PgcAlunos->indexOf(m_ui->TabMatricula);
    // Only a student with a regular class has these fields filled; the link is read inside this
    // branch alone.
    if (a.CodigoTurma() > 0) {
        m_ui->PgcAlunos->setTabVisible(pagina, true);
        m_ui->TabRegular->setEnabled(true);
        const TAlunoTurma& vinculo = *a.AlunoTurma();
        MostrarData(m_ui->MskDataMatricula, vinculo.DataMatricula());
        m_ui->EdtEscola->setText(vinculo.NomeEscola());
        m_ui->EdtCurso->setText(vinculo.NomeCurso());
        m_ui->EdtSerie->setText(vinculo.NomeSerie());
        m_ui->EdtTurma->setText(vinculo.NomeTurma());
        m_ui->EdtTurno->setText(EnTurno::ToStr(vinculo.Turno()));
        m_ui->ChkRecebidoTransferencia->setChecked(vinculo.RecebidoTransferencia());
    } else {
        m_ui->TabRegular->setEnabled(false);
        MostrarData(m_ui->MskDataMatricula, TData());
        // Without a regular class the page stays visible only for a complementary or an AEE
        // enrolment. A student with just a complementary class sees the page with TabRegular
        // disabled; with neither, the page is hidden.
        m_ui->PgcAlunos->setTabVisible(pagina, a.MatriculadoComp() == EnTipoBooleano::BooleanoSim ||
                                                   a.MatriculadoAEE() == EnTipoBooleano::BooleanoSim);
    }
    m_ui->EdtProtocoloPreMatWeb->setText(a.ProtocoloPreMatWeb() > 0 ? QString::number(a.ProtocoloPreMatWeb()) : QString());
    // This list and the AEE one are filled whether or not there is a regular class, and are
    // cleared first so that showing the student again does not repeat rows.
    m_ui->LstTurmasComp->clear();
    for (const TAlunoTurmaComp* v : *a.AlunosTurmasComp())
        new QTreeWidgetItem(m_ui->LstTurmasComp,  // owned by the list
                            {v->DataMatricula().Definida() ? v->DataMatricula().Formatar() : QString(), v->NomeEscola(),
                             v->NomeTurma(), EnMovimentacaoAluno::ToStr(v->Movimento()), EnTurno::ToStr(v->Turno())});
    m_ui->LstTurmasAEE->clear();
    for (const TAlunoTurmaAEE* v : *a.AlunosTurmasAEE())
        new QTreeWidgetItem(m_ui->LstTurmasAEE,  // owned by the list
                            {v->DataMatricula().Definida() ? v->DataMatricula().Formatar() : QString(), v->NomeEscola(),
                             v->NomeTurma(), EnMovimentacaoAluno::ToStr(v->Movimento()), EnTurno::ToStr(v->Turno())});
}

void TUICadastroAlunos::CarregarPreMatricula()
{
    const TAluno& a = m_aluno;
    const bool web = TLGConfiguracoes::Criar().MatriculaWeb();
    const int pagina = m_ui->PgcAlunos->indexOf(m_ui->TabPreMatricula);
    // Only web enrolment together with no regular class hides the page, and then none of its
    // fields are filled. With web enrolment off, or with a class, the page is shown.
    if (web && a.CodigoTurma() <= 0) {
        m_ui->PgcAlunos->setTabVisible(pagina, false);
        return;
    }
    m_ui->PgcAlunos->setTabVisible(pagina, true);
    m_ui->ChkPreMatriculado->setChecked(a.PreMatriculado() == EnTipoBooleano::BooleanoSim);
    // Called before the early return so that the unchecked state is applied to the page too.
    AtualizarPreMatricula();
    if (!m_ui->ChkPreMatriculado->isChecked())
        return;
    // Read only when the check box is marked, so a student who is not pre-enrolled never gets this
    // far.
    const TAlunoPreMatricula& pm = *a.PreMatricula();
    MostrarData(m_ui->MskDataPreMatricula, pm.Data());
    ControlUtils::MostrarMascarado(m_ui->MskHoraPre, MascaraHora(),
                                   pm.Hora().isValid() ? pm.Hora().toString(QStringLiteral("HH:mm:ss")) : QString());
    // Builds a class owned by the window from the codes and names kept in the pre-enrolment,
    // without a search for the real one. With code 0 the member is not touched, so it is still
    // null at the first showing.
    if (pm.CodigoTurma() > 0) {
        m_turmaPreMatricula = std::make_unique<TTurmaRegular>();
        m_turmaPreMatricula->SetCodigo(pm.CodigoTurma());
        m_turmaPreMatricula->SetNome(pm.NomeTurma());
        m_turmaPreMatricula->SetNomeEscola(pm.NomeEscola());
        m_turmaPreMatricula->SetNomeCurso(pm.NomeCurso());
        m_turmaPreMatricula->SetNomeSerie(pm.NomeSerie());
        m_turmaPreMatricula->SetCodigoSerie(pm.CodigoSerie());
        m_turmaPreMatricula->SetCodigoEscola(pm.CodigoEscola());
    }
    // Also called when there is no class, so it has to cope with a null m_turmaPreMatricula.
    MostrarTurmaPreMatricula();
}

void TUICadastroAlunos::CarregarTransporte()
{
    // Only an explicit yes marks RdbTransporteSim; a student whose answer was not informed is
    // shown as "no".
    const TAluno& a = m_aluno;
    (a.UtilizaTransporte() == EnTipoBooleano::BooleanoSim ? m_ui->RdbTransporteSim : m_ui->RdbTransporteNao)
        ->setChecked(true);
    AtualizarTransporte();
    // Set after AtualizarTransporte, so the student's value is the one that remains for the lines
    // below.
    m_transportePublico = a.TransportePublico();
    // Qt does not let the checked button of an exclusive group be unchecked by code. Exclusivity
    // is switched off so that both can end up unmarked, as happens when the type is neither state
    // nor public municipal.
    m_ui->RdbEstadual->setAutoExclusive(false);
    m_ui->RdbMunicipal->setAutoExclusive(false);
    m_ui->RdbEstadual->setChecked(m_transportePublico == EnTipoTransporte::TransporteEstadual);
    m_ui->RdbMunicipal->setChecked(m_transportePublico == EnTipoTransporte::TransporteMunicipalPublico);
    // Restored so that the user's own clicks again leave only one of the two marked.
    m_ui->RdbEstadual->setAutoExclusive(true);
    m_ui->RdbMunicipal->setAutoExclusive(true);
    const bool municipal = m_transportePublico == EnTipoTransporte::TransporteMunicipalPublico;
    Posicionar(m_ui->CboTransporteMunicipal, municipal ? EnTransporteMunicipal::ToStr(a.TransporteMunicipal()) : QString());
    // Both conditions are required: a student with municipal transport stored but who does not use
    // transport has the kind shown in a disabled combo.
    m_ui->CboTransporteMunicipal->setEnabled(municipal && a.UtilizaTransporte() == EnTipoBooleano::BooleanoSim);
    Posicionar(m_ui->CboNomeTransportador, a.NomeTransportador());
    Posicionar(m_ui->CboLocalidadeTransporte, a.LocalidadeTransporte());
    Posicionar(m_ui->CboRota, a.Rota());
}

void TUICadastroAlunos::CarregarListasVinculos()
{
    // The last argument adds a column with each item's type, which the other three lists do not
    // have.
    PreencherLista(m_ui->LstTransporte, *m_aluno.Transportes(), true);
    PreencherLista(m_ui->LstTipoAEE, *m_aluno.TiposAEE());
    PreencherLista(m_ui->LstNecessidade, *m_aluno.Necessidades());
    PreencherLista(m_ui->LstRecurso, *m_aluno.Recursos());
}

void TUICadastroAlunos::PreencherLista(QTreeWidget* lista, const TListaItens& itens, bool comTipo)
{
    // Setting a check state emits itemChanged; the blocker keeps the filling from being taken for
    // a choice of the user.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (TItem* item : itens) {
        // The working mark restarts from the stored link, so filling the list again drops marks
        // not yet saved. The list is const, but the items it points to are changed here.
        item->SetMarcado(item->VinculadoAluno());
        // Column 0 is left without text to hold the check box. The name goes to column 1, or to
        // column 2 when the type takes column 1.
        QStringList textos{QString()};
        if (comTipo)
            textos << item->Tipo();
        textos << item->Nome();
        // Creates one row for each item, in the same order. CopiarMarcas pairs row i with item i
        // when reading back, so skipping or sorting rows here would give marks to the wrong items.
        auto* linha = new QTreeWidgetItem(lista, textos);  // owned by the list
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(0, item->Marcado() ? Qt::Checked : Qt::Unchecked);
    }
}
