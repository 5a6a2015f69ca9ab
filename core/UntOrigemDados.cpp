#include "UntOrigemDados.h"

#include "ClsBancoDados.h"
#include "ClsTexto.h"

TOrigemDados::TOrigemDados(const QString& nome, TBancoDados* banco)
    : m_nome(nome), m_dados(std::make_unique<TConjuntoDados>(banco)), m_sinal(std::make_unique<TComandoSQL>(banco))
{
    // Committed work only, as the grids that use it.
    m_sinal->SetSomenteLeitura(true);
    m_dados->SetLeNaUnidade(true);
    // What a grid shows and a search looks at first; every workstation
    // re-runs it at each event of its name.
    m_dados->SetBuscaPorPacotes(true);
    if (banco)
        QObject::connect(banco, &TBancoDados::EscritaEncerrada, m_dados.get(), [this, banco] {
            if (m_dados->LidoNaUnidade() && !banco->ConexaoPerdida())
                AtualizaSemErro();
        });
}

TOrigemDados::~TOrigemDados()
{
    if (m_dados && m_dados->Ativo())
        m_dados->Fechar();
}

void TOrigemDados::Notifica(const QString& evento)
{
    if (Texto::MaiusculaWin1252(evento) != Texto::MaiusculaWin1252(m_nome))
        return;
    if (SemMudancas()) {
        ++m_eventosSemMudanca;
        return;
    }
    AtualizaSemErro();
}

void TOrigemDados::SetSinalMudancas(TFonteSinalMudancas fonte)
{
    m_fonteSinal = std::move(fonte);
    m_sinalLido.reset();
}

std::optional<QStringList> TOrigemDados::LerSinal()
{
    if (!m_fonteSinal || m_dados->LeNaUnidade())
        return std::nullopt;
    const std::optional<TSinalMudancas> sinal = m_fonteSinal(m_consulta, m_condicao);
    if (!sinal)
        return std::nullopt;
    m_sinal->SetSQL(sinal->Consulta);
    m_sinal->LimparParametros();
    m_sinal->SetParametros(sinal->Parametros);
    QStringList linhas;
    for (m_sinal->Executar(); !m_sinal->Eof(); m_sinal->Proximo()) {
        QStringList valores;
        for (const QVariant& valor : m_sinal->Linha())
            valores << (valor.isNull() ? QStringLiteral("\\N") : valor.toString());
        linhas << valores.join(QChar(0x1f));
    }
    m_sinal->Fechar();
    linhas.sort();
    return linhas;
}

bool TOrigemDados::SemMudancas()
{
    if (!m_sinalLido || !m_dados->Ativo() || m_textoLido != TextoSQL() || m_parametrosLidos != m_condicao.Parametros)
        return false;
    try {
        return LerSinal() == m_sinalLido;
    } catch (const std::exception& e) {
        // The re-read says what went wrong, if anything still does.
        qWarning("Falha ao ler as mudanças de %s: %s", qPrintable(m_nome), e.what());
        return false;
    }
}

void TOrigemDados::AtualizaSemErro()
{
    try {
        Atualiza();
        m_ultimoErro.clear();
    } catch (const std::exception& e) {
        // A lost connection was already handled by the layer below; any other
        // error leaves the grid as it was until the next refresh.
        m_ultimoErro = QString::fromUtf8(e.what());
        qWarning("Falha ao atualizar %s: %s", qPrintable(m_nome), e.what());
    }
}

void TOrigemDados::SetLeNaUnidade(bool le)
{
    m_dados->SetLeNaUnidade(le);
    if (!le && m_dados->LidoNaUnidade())
        Atualiza();
}

QString TOrigemDados::TextoSQL() const
{
    return m_consulta + m_condicao.ClausulaWhere() + m_ordenacao.ClausulaOrderBy();
}

void TOrigemDados::Atualiza()
{
    TConjuntoDados& dados = *m_dados;
    const int linhaAnterior = dados.RegistroAtual();
    const int colunaChave = dados.ColunaChave();
    const QVariant chave = linhaAnterior >= 0 ? dados.Valor(linhaAnterior, colunaChave) : QVariant();

    struct Controles {
        TConjuntoDados& d;
        explicit Controles(TConjuntoDados& dd) : d(dd) { d.DesabilitarControles(); }
        ~Controles() { d.HabilitarControles(); }
    } controles(dados);

    // The change read first (see the header); kept only with the rows it
    // came before.
    m_sinalLido.reset();
    const std::optional<QStringList> sinal = LerSinal();

    // The rows on screen are replaced only once the new result is open: a
    // failed refresh (a lost connection) leaves the grid as it was.
    dados.SetComandoTexto(TextoSQL());
    dados.SetParametros(m_condicao.Parametros);
    dados.Abrir();
    m_sinalLido = sinal;
    m_textoLido = dados.ComandoTexto();
    m_parametrosLidos = m_condicao.Parametros;

    if (chave.isValid() && !chave.isNull()) {
        // Look no further than a packet past where the row was.
        const int limite = std::max(linhaAnterior + 1, TConjuntoDados::kPacoteLinhas) + TConjuntoDados::kPacoteLinhas;
        const int linha = dados.Localizar(dados.ColunaChave(), chave, limite);
        if (linha >= 0)
            dados.SetRegistroAtual(linha);
    }
}
