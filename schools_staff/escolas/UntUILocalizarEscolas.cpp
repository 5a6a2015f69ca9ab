/*
 * Binds the school search form to the shared search dialog: the constructor hands the form's
 * widgets, columns and data source to Ligar, and the overrides turn typed text, chosen rows and
 * registration requests into calls on the school logic. Escolher leaves its result in m_escola or
 * m_escolas, according to m_multipla, until the caller moves it out or Descartar drops it.
 */
#include "UntUILocalizarEscolas.h"

#include "ui_UntUILocalizarEscolas.h"

TUILocalizarEscolas::TUILocalizarEscolas(TLGEscolas& escolas, bool multipla, bool carregarListas,
                                         const TCondicao& base, QWidget* pai)
    : TUILocalizarRegistro(pai),
      m_ui(std::make_unique<Ui::TUILocalizarEscolas>()),
      m_logica(escolas),
      m_multipla(multipla),
      m_carregarListas(carregarListas),
      m_base(base)
{
    m_ui->setupUi(this);
    m_ui->DbgLocalizaEscola->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->LblAvisoSelecaoMultipla->setVisible(m_multipla);
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOESCOLA");
    opcoes.Titulos = {{QStringLiteral("CODIGOESCOLA"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")}};
    opcoes.Multipla = m_multipla;
    // The widgets exist only after setupUi, so this call has to come after it.
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaEscola, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar},
          m_logica.OrigemDados(1), std::move(opcoes));
}

TUILocalizarEscolas::~TUILocalizarEscolas() = default;

void TUILocalizarEscolas::Filtrar(const QString& texto)
{
    m_logica.FiltrarBuscaPorNome(texto, m_base);
}

bool TUILocalizarEscolas::Escolher()
{
    // Both modes read a school the same way: the row gives only the code, and the logic fetches
    // the school by it.
    const auto ler = [this](int linha) {
        return m_logica.RecuperarEscola(int(CodigoLinha(linha)), m_carregarListas, true, true);
    };
    if (!m_multipla) {
        m_escola = ler(LinhaAtual());
        return true;
    }
    m_escolas = std::make_unique<TListaEscolas>();
    for (int linha : LinhasEscolhidas())
        m_escolas->Adiciona(ler(linha));
    return true;
}

void TUILocalizarEscolas::Descartar()
{
    // Clears both results, so it works for either selection mode.
    m_escola.reset();
    m_escolas.reset();
}

void TUILocalizarEscolas::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.CadastrarEscola(acao, int(codigo));
}
