// The student registration dialog's save: the controls copied into the
// student, the check lists turned into the inclusions and exclusions of its
// links, and the student handed to the logic.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsTurmaRegular.h"
#include "EnumCor.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "EnumTipoCertidao.h"
#include "EnumTransporteMunicipal.h"
#include "UntLGAlunos.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

namespace {
// Accepts just a real date in full form: "05/03/2010" gives 5 March 2010, while "31/02/2010" or a
// blank mask gives an undefined TData. A wrong date is thus stored as no date, so any complaint to
// the user has to come before the save.
TData DataDoTexto(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? TData::DeQDate(data) : TData();
}
}  // namespace

// ----- copying the controls into the student -----

void TUICadastroAlunos::ControlesParaEntidade()
{
    PreencherAluno();
}

// Copies the dialog into m_aluno without validating it. Names come from the boxes, but the
// matching codes come from the m_codigo members, so a handler that changes a box has to keep its
// member in step, or name and code are saved in disagreement.
void TUICadastroAlunos::PreencherAluno()
{
    TAluno& a = m_aluno;
    const auto texto = [](const QLineEdit* e) { return e->text().trimmed(); };
    const auto combo = [](const QComboBox* c) { return c->currentText().trimmed(); };
    // Used for the names of the parents, which can be typed freely: inner runs of spaces are
    // reduced before the ends are trimmed.
    const auto nomeCombo = [](const QComboBox* c) {
        return ControlUtils::RemoverEspacosDuplicados(c->currentText()).trimmed();
    };
    const auto mascarado = [](const QLineEdit* e, const TMascara& m) { return ControlUtils::TextoMascarado(e, m); };
    a.SetNome(texto(m_ui->EdtNome));
    a.SetNomeAfetivo(texto(m_ui->EdtNomeAfetivo));
    a.SetDataNascimento(DataDoTexto(TextoData(m_ui->MskDataNascimento)));
    a.SetSexo(EnSexo::StrToSexo(combo(m_ui->CboSexo)));
    a.SetCor(EnCor::StrToCor(combo(m_ui->CboCor)));
    // Taken from the member, which AtualizarPaisResidencia resets for a foreign country, and not
    // from its box.
    a.SetZonaResidencia(m_zonaResidencia);
    a.SetReligiao(combo(m_ui->CboReligiao));
    a.SetProfissao(texto(m_ui->EdtProfissao));
    a.SetMatricula(texto(m_ui->EdtMatricula));
    a.SetArquivo(texto(m_ui->EdtArquivo));

    a.SetNomePai(nomeCombo(m_ui->CboNomePai));
    a.SetNomeMae(nomeCombo(m_ui->CboNomeMae));
    a.SetProfissaoPai(combo(m_ui->CboProfissaoPai));
    a.SetProfissaoMae(combo(m_ui->CboProfissaoMae));
    a.SetTelefonePai(mascarado(m_ui->MskTelefonePai, Mascaras::Telefone()));
    a.SetTelefoneMae(mascarado(m_ui->MskTelefoneMae, Mascaras::Telefone()));
    a.SetEmailPai(texto(m_ui->EdtEmailPai));
    a.SetEmailMae(texto(m_ui->EdtEmailMae));

    a.SetParentesco(m_parentesco);
    // The typed kinship counts just for Outros; for the others the text is derived from the value
    // itself, so the two stored fields cannot contradict each other.
    a.SetParentescoResponsavel(m_parentesco == EnParentesco::Outros ? texto(m_ui->EdtParentesco)
                                                                     : EnParentesco::ToStr(m_parentesco));
    a.SetNomeResponsavel(combo(m_ui->CboResponsavel));
    // toLongLong yields 0 for an empty field or one that is not a number, so 0 stands for "no
    // NIS". The student's own NIS and INEP code below follow the same rule.
    a.SetNISResponsavel(texto(m_ui->EdtNISResponsavel).toLongLong());
    a.SetTelefoneResponsavel(mascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone()));
    a.SetEmailResponsavel(texto(m_ui->EdtEmailResponsavel));
    a.SetPaisDivorciados(m_ui->ChkPaisDivorciados->isChecked());
    a.SetGuardaAluno(m_ui->EdtGuardaAluno->text());
    a.SetDocsComprobatoriosGuarda(m_ui->ChkDocsComprobatoriosGuarda->isChecked());

    // Here begin the pairs of code and name for the residence and, further down, the birthplace. A
    // code of 0 goes with an empty box.
    a.SetCodigoPais(m_codigoPais);
    a.SetPais(combo(m_ui->CboPais));
    a.SetEndereco(texto(m_ui->EdtEndereco));
    a.SetNumero(texto(m_ui->EdtNumero));
    a.SetComplemento(texto(m_ui->EdtComplemento));
    a.SetBairro(texto(m_ui->EdtBairro));
    a.SetCodigoUF(m_codigoUF);
    a.SetUF(combo(m_ui->CboUF));
    a.SetCodigoMunicipio(m_codigoMunicipio);
    a.SetMunicipio(combo(m_ui->CboMunicipio));
    a.SetCEP(mascarado(m_ui->MskCEP, Mascaras::Cep()));
    a.SetTelefone(mascarado(m_ui->MskTelefone, Mascaras::Telefone()));
    a.SetCelular(mascarado(m_ui->MskCelular, Mascaras::Telefone()));
    a.SetEmail(texto(m_ui->EdtEmail));
    a.SetCodigoInstalacaoEletrica(texto(m_ui->EdtCodigoInstalacaoEletrica));
    a.SetLocalizacaoDiferenciada(m_localizacaoDiferenciada);
    a.SetComprovanteEntregue(m_ui->ChkComprovanteResidencia->isChecked());
    a.SetOrigemQuilombola(m_ui->ChkOrigemQuilombola->isChecked());
    a.SetNacionalidade(EnNacionalidade::StrToNacionalidade(combo(m_ui->CboNacionalidade)));
    a.SetCodigoPaisOrigem(m_codigoPaisOrigem);
    a.SetPaisOrigem(combo(m_ui->CboPaisOrigem));
    a.SetCodigoUFNaturalidade(m_codigoUFNaturalidade);
    a.SetUFNaturalidade(combo(m_ui->CboUFNaturalidade));
    a.SetCodigoNaturalidade(m_codigoNaturalidade);
    a.SetNaturalidade(combo(m_ui->CboNaturalidade));

    a.SetCertidaoCivil(EnModeloCertidao::StrToModeloCertidao(combo(m_ui->CboCertidaoCivil)));
    a.SetTipoCertidao(EnTipoCertidao::StrToTipoCertidao(combo(m_ui->CboTipoCertidao)));
    a.SetNumeroCertidao(texto(m_ui->EdtNumeroCertidao));
    a.SetNumeroLivro(texto(m_ui->EdtNumeroLivro));
    a.SetNumeroFolha(texto(m_ui->EdtNumeroFolha));
    a.SetDataEmissaoCertidao(DataDoTexto(TextoData(m_ui->MskDataEmissaoCertidao)));
    // A reference to the office the student already owns, changed in place; there is nothing to
    // hand back afterwards.
    TCartorio& cartorio = *a.Cartorio();
    cartorio.SetCodigo(m_codigoCartorio);
    cartorio.SetCodigoUF(m_codigoUFCartorio);
    cartorio.SetUF(combo(m_ui->CboUFCartorio));
    cartorio.SetCodigoMunicipio(m_codigoMunicipioCartorio);
    cartorio.SetMunicipio(combo(m_ui->CboMunicipioCartorio));
    // With the tick on, the office box has been emptied by ChkOutroCartorioClick, so the name is
    // supplied here to match the "OUTROS" code in m_codigoCartorio.
    cartorio.SetNome(m_ui->ChkOutroCartorio->isChecked() ? QStringLiteral("OUTROS") : combo(m_ui->CboNomeCartorio));
    const QString matricula = mascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    // A registration number with nothing typed still yields the characters of its mask. It is
    // stored as an empty string so that it does not pass for a number.
    a.SetMatriculaCertidao(MascaraMatriculaCertidao().EstaVazio(matricula) ? QString() : matricula.trimmed());
    a.SetNumeroRG(texto(m_ui->EdtNumeroRG));
    a.SetComplementoRG(texto(m_ui->EdtComplementoRG));
    a.SetCodigoEmissorIdentidade(m_codigoEmissor);
    a.SetEmissorIdentidade(combo(m_ui->CboOrgaoEmissorRG));
    a.SetCodigoUFRG(m_codigoUFRG);
    a.SetUFRG(combo(m_ui->CboUFRG));
    a.SetDataEmissaoRG(DataDoTexto(TextoData(m_ui->MskDataEmissaoRG)));
    a.SetCPF(mascarado(m_ui->MskCPF, Mascaras::Cpf()));
    a.SetPassaporte(texto(m_ui->EdtPassaporte));
    a.SetNumeroTitulo(texto(m_ui->EdtNumeroTitulo));
    a.SetZona(texto(m_ui->EdtZona));
    a.SetSecao(texto(m_ui->EdtSecao));
    // An unanswered box is saved as "not informed", which is distinct from a no, and is therefore
    // separated before the text is converted.
    a.SetBolsaFamilia(combo(m_ui->CboBolsaFamilia).isEmpty()
                          ? EnTipoBooleano::BooleanoNaoInformado
                          : EnTipoBooleano::StrToTipoBooleano(combo(m_ui->CboBolsaFamilia)));
    a.SetNumeroBolsaFamilia(texto(m_ui->EdtNumeroBolsaFamilia));
    a.SetNumeroSUS(texto(m_ui->EdtNumeroSUS));
    a.SetJustificativaFaltaDocumento(m_justificativa);

    // The transfer mark belongs to the enrolment, so it is written just when the student is in a
    // class.
    if (a.CodigoTurma() > 0)
        a.AlunoTurma()->SetRecebidoTransferencia(m_ui->ChkRecebidoTransferencia->isChecked());
    a.SetProtocoloPreMatWeb(texto(m_ui->EdtProtocoloPreMatWeb).toInt());
    a.SetPreMatriculado(m_ui->ChkPreMatriculado->isChecked() ? EnTipoBooleano::BooleanoSim : EnTipoBooleano::BooleanoNao);
    // Just a ticked pre-enrolment is filled in. For an unticked one the flag alone is saved, and
    // the pre-enrolment object is not touched here.
    if (a.PreMatriculado() == EnTipoBooleano::BooleanoSim) {
        TAlunoPreMatricula& pm = *a.PreMatricula();
        // A pre-enrolment without a student code has not been stored yet and is marked for
        // inclusion. The test must come before SetCodigoAluno below, which would give it a code
        // and hide that it is new.
        if (pm.CodigoAluno() <= 0)
            pm.SetAcao(EnAcao::Inclusao);
        pm.SetData(DataDoTexto(TextoData(m_ui->MskDataPreMatricula)));
        // A time that is incomplete or impossible, such as "25:00:00", becomes a null QTime.
        pm.SetHora(QTime::fromString(m_ui->MskHoraPre->text(), QStringLiteral("HH:mm:ss")));
        pm.SetCodigoAluno(a.CodigoAluno());
        // Class code 0 records a pre-enrolment for which no class was chosen.
        pm.SetCodigoTurma(m_turmaPreMatricula ? m_turmaPreMatricula->Codigo() : 0);
    }
    a.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    a.SetAnoAnterior(combo(m_ui->CboResultadoAnterior));
    a.SetHistoricoEntregue(m_ui->ChkHistoricoEntregue->isChecked());

    a.SetCodigoAlunoInep(texto(m_ui->EdtCodigoINEP).toLongLong());
    a.SetIsentoCodigoInep(m_ui->ChkIsentoCodigoInep->isChecked());
    a.SetNIS(texto(m_ui->EdtNIS).toLongLong());
    a.SetUtilizaTransporte(m_ui->RdbTransporteSim->isChecked() ? EnTipoBooleano::BooleanoSim
                                                              : EnTipoBooleano::BooleanoNao);
    a.SetTransportePublico(m_transportePublico);
    a.SetTransporteMunicipal(EnTransporteMunicipal::StrToTransporteMunicipal(combo(m_ui->CboTransporteMunicipal)));
    a.SetNomeTransportador(combo(m_ui->CboNomeTransportador));
    a.SetLocalidadeTransporte(combo(m_ui->CboLocalidadeTransporte));
    a.SetRota(combo(m_ui->CboRota));
    // Hospital is tested before home care, and with neither button checked the student is saved as
    // not receiving schooling elsewhere.
    a.SetEscolarizacaoOutroEspaco(m_ui->RbtAtendimentoHospital->isChecked()      ? EnEscolarizacaoOutroEspaco::EmHospital
                                  : m_ui->RbtAtendimentoDomicilio->isChecked() ? EnEscolarizacaoOutroEspaco::EmDomicilio
                                                                                : EnEscolarizacaoOutroEspaco::NaoRecebe);
    a.SetPossuiDeficiencia(m_ui->RbtDeficienciaSim->isChecked());
    a.SetLaudoNEE(m_ui->ChkLaudoNEE->isChecked());
    // Can run at any point after the ticks are final, as it reads the four lists directly and not
    // the fields copied above.
    MarcarAcoesItens();
    a.SetLogin(texto(m_ui->EdtLogin));
    // An empty password field means "keep the current one", so the setter is not called. The text
    // is passed untrimmed, unlike the login, because spaces can be part of a password.
    if (!m_ui->EdtSenha->text().isEmpty())
        a.SetNovaSenha(m_ui->EdtSenha->text());
}

// Turns the ticks into the work to be done on the student's links. The marks are copied first and
// then compared with VinculadoAluno, which tells whether the link already exists. Because the
// action is set anew for every item, a second save attempt does not carry over actions from the
// first.
void TUICadastroAlunos::MarcarAcoesItens()
{
    CopiarMarcas(m_ui->LstTipoAEE, *m_aluno.TiposAEE());
    CopiarMarcas(m_ui->LstTransporte, *m_aluno.Transportes());
    CopiarMarcas(m_ui->LstNecessidade, *m_aluno.Necessidades());
    CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
    for (TListaItens* lista : {m_aluno.Transportes(), m_aluno.Necessidades(), m_aluno.TiposAEE(), m_aluno.Recursos()})
        for (TItem* item : *lista) {
            // Ticked and not linked gives an inclusion; unticked but linked gives an exclusion. If
            // both agree there is nothing to do. With links A and B stored and ticks on B and C, A
            // is excluded, C included and B left alone.
            if (item->Marcado() && !item->VinculadoAluno())
                item->SetAcao(EnAcoes{EnAcao::Inclusao});
            else if (!item->Marcado() && item->VinculadoAluno())
                item->SetAcao(EnAcoes{EnAcao::Exclusao});
            else
                item->SetAcao(EnAcoes{});
        }
}

// Works on m_aluno as it stands, so the controls must have been copied into it before. The
// attachments are compacted ahead of the write, and the result returned is that of PersistirAluno;
// when it is false, UltimoErro gives the logic's message.
bool TUICadastroAlunos::Persistir()
{
    // A file in use or gone stops here, before anything is written.
    m_logica.CompactarAnexos(m_aluno);
    return m_logica.PersistirAluno(Acao(), m_aluno);
}

QString TUICadastroAlunos::UltimoErro() const
{
    return m_logica.UltimoErro();
}


// Row and item are paired by position alone, so the list on screen must have been filled in the
// order of the items and must not be sorted afterwards; otherwise the ticks land on other items.
// The loop ends with the shorter side: with 5 rows and 3 items, 3 marks are copied.
void TUICadastroAlunos::CopiarMarcas(const QTreeWidget* lista, TListaItens& itens)
{
    for (int i = 0; i < lista->topLevelItemCount() && i < itens.Quantidade(); ++i)
        itens.Item(i)->SetMarcado(lista->topLevelItem(i)->checkState(0) == Qt::Checked);
}

// Counts fully checked top-level rows; a partially checked one adds 0, in agreement with
// CopiarMarcas.
int TUICadastroAlunos::MarcadosLista(const QTreeWidget* lista)
{
    int marcados = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        marcados += lista->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    return marcados;
}

// Gives the text in the form the date mask returns it, ready for DataDoTexto, which turns an
// incomplete one into an undefined date.
QString TUICadastroAlunos::TextoData(const QLineEdit* campo) const
{
    return ControlUtils::TextoMascarado(campo, Mascaras::Data());
}
