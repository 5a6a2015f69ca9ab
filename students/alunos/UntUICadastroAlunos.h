#pragma once
// "Alunos": the dialog in which one student is included, altered or viewed,
// inside the registration's unit of work "ALUNOS". It edits the student the
// logic loaded for this opening (the caller's, local to that opening):
// occurrences are saved at once and the unit of work, not a copy, is what
// Cancel undoes. On Salvar it runs the validation chain, copies the controls
// into the student, compresses the new attachments and hands it to
// TLGAlunos::PersistirAluno.
//
// The combo boxes show names while the window keeps the codes; user choices
// arrive through `activated` and `clicked` only, so showing a student never
// runs a rule by accident: the rules a shown student needs are applied once,
// explicitly, after it is shown.
#include "EnumLocalizacao.h"
#include "EnumLocalizacaoDiferenciada.h"
#include "EnumJustificativaFaltaDocumento.h"
#include "EnumParentesco.h"
#include "EnumTipoTransporte.h"
#include "UntUICadastro.h"

#include <QHash>

#include <functional>

#include <memory>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TAluno;
class TAnexoAluno;
class TListaItens;
class TLGAlunos;
class TMascara;
class TOcorrencia;
class TTurmaRegular;

namespace Ui {
class TUICadastroAlunos;
}

class TUICadastroAlunos : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroAlunos(TLGAlunos& logica, TAluno& aluno, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroAlunos() override;

    // The masks of the fields the student keeps with their literals.
    static const TMascara& MascaraMatriculaCertidao();
    static const TMascara& MascaraHora();

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;
    void keyPressEvent(QKeyEvent* evento) override;
    void done(int resultado) override;

private:
    // ----- opening and the modes (UntUICadastroAlunos.cpp) -----
    void Conectar();
    void DesligarSaidas();
    void CarregarListas();
    void BloquearEdicao();
    void BtnLancarClick();

    // ----- showing a student (UntUICadastroAlunosExibicao.cpp) -----
    void CarregarAluno();
    void CarregarCartorio();
    void CarregarMatricula();
    void CarregarPreMatricula();
    void CarregarTransporte();
    void CarregarListasVinculos();

    // ----- copying the controls back (UntUICadastroAlunosSalvar.cpp) -----
    void PreencherAluno();
    void MarcarAcoesItens();

    // ----- checks (UntUICadastroAlunosValidacao.cpp) -----
    bool NomeRecusado(QLineEdit* edit, const QString& coluna, const QString& rotulo);
    bool DocumentosRecusados();
    QString CriticaDeficiencias();
    bool RecursosRecusados();
    void MskDataNascimentoExit();
    void VerificarData(QLineEdit* campo);
    void MskDataPreMatriculaExit();
    void MskHoraPreExit();
    void MskCEPExit();
    void MskMatriculaCertidaoExit();
    void MskCPFExit();
    bool CPFDeOutroAluno();
    void EdtCodigoINEPExit();
    void EdtNISExit();
    void EdtNISResponsavelExit();
    void VerificarEmail(QLineEdit* campo);
    bool CodigoInepRecusado();
    bool NisRecusado();
    bool ProtocoloRecusado();
    bool CPFPreMatriculaRecusado();

    // ----- the student's own field dependencies and page focus (UntUICadastroAlunosRegras.cpp) -----
    void PreencherPadroes();
    void AtualizarPaisResidencia();
    void CboPaisOrigemChange();
    void CboNacionalidadeChange();
    void AplicarNacionalidadeCarregada();
    void CboUFNaturalidadeChange();
    void CboNaturalidadeChange();
    void CboUFChange();
    void CboMunicipioChange();
    void CboUFCartorioChange();
    void CboMunicipioCartorioChange();
    void CboNomeCartorioChange();
    void ChkOutroCartorioClick();
    void CboCertidaoCivilChange();
    void HabilitarCertidaoModeloAntigo();
    void HabilitarCertidaoModeloNovo();
    bool PossuiDocumentoCenso() const;
    void AtualizarJustificativaDocumento();
    void AtualizarIsentoInep();
    void AtualizarBolsaFamilia();
    void PaginaMostrada(QWidget* pagina);
    void PaginaEscolhida(QWidget* pagina);

    // ----- guardian, pre-enrolment, transport and needs (UntUICadastroAlunosRegrasMatricula.cpp) -----
    void CboParentescoSelect();
    void ChkPaisDivorciadosClick();
    void AtualizarPreMatricula();
    void ChkPreMatriculadoClick();
    void BtnLocalizarTurmaClick();
    void MostrarTurmaPreMatricula();
    void AtualizarTransporte();
    void AtualizarTransporteMunicipal();
    void LerTransportePublico();
    void AtualizarNecessidades();
    void AtualizarTiposAEE();
    void AtualizarRecursos();
    void RbtDeficienciaSimClick();
    void RbtDeficienciaNaoClick();
    void TratarOpcaoNenhum(QTreeWidgetItem* linha);

    // ----- occurrences and attachments (UntUICadastroAlunosAbas.cpp) -----
    void CarregarOcorrencias();
    void CarregarAnexos();
    TOcorrencia* OcorrenciaSelecionada() const;
    TAnexoAluno* AnexoSelecionado() const;
    void BtnIncluirOcorrenciasClick();
    void BtnAlterarOcorrenciasClick();
    void BtnVisualizarOcorrenciasClick();
    void BtnExcluirOcorrenciasClick();
    void BtnIncluirAnexoClick();
    void BtnVisualizarAnexoClick();
    void BtnExcluirAnexoClick();

    // ----- shared helpers (the lists and combos in UntUICadastroAlunosExibicao.cpp,
    // reading them back in UntUICadastroAlunosSalvar.cpp) -----
    // Fills a check list with the items (checked when linked when loaded).
    static void PreencherLista(QTreeWidget* lista, const TListaItens& itens, bool comTipo = false);
    // Copies the check states, row i to item i.
    static void CopiarMarcas(const QTreeWidget* lista, TListaItens& itens);
    static int MarcadosLista(const QTreeWidget* lista);
    // The list refilled and positioned on `texto` when it is there (else no selection).
    static void Repreencher(QComboBox* combo, const QStringList& itens, const QString& texto);
    static void Posicionar(QComboBox* combo, const QString& texto);
    QString TextoData(const QLineEdit* campo) const;

    std::unique_ptr<Ui::TUICadastroAlunos> m_ui;
    TLGAlunos& m_logica;
    TAluno& m_aluno;

    // The codes behind the names shown.
    int m_codigoPais = 0;
    int m_codigoMunicipio = 0;
    int m_codigoUF = 0;
    EnLocalizacao::Valores m_zonaResidencia{};
    EnLocalizacaoDiferenciada::Valores m_localizacaoDiferenciada{};
    int m_codigoPaisOrigem = 0;
    int m_codigoUFNaturalidade = 0;
    int m_codigoNaturalidade = 0;
    int m_codigoCartorio = 0;
    int m_codigoUFCartorio = 0;
    int m_codigoMunicipioCartorio = 0;
    int m_codigoUFRG = 0;
    int m_codigoEmissor = 0;
    EnTipoTransporte::Valores m_transportePublico{};
    EnParentesco::Valores m_parentesco{};
    EnJustificativaFaltaDocumento::Valores m_justificativa{};
    std::unique_ptr<TTurmaRegular> m_turmaPreMatricula;
};
