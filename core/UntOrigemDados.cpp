#include "UntOrigemDados.h"

#include "ClsBancoDados.h"
#include "ClsTexto.h"

#include <QSet>

#include <algorithm>

TOrigemDados::TOrigemDados(const QString& nome, TBancoDados* banco)
    : m_nome(nome),
      m_dados(std::make_unique<TConjuntoDados>(banco)),
      m_sinal(std::make_unique<TComandoSQL>(banco)),
      m_entrada(std::make_unique<TComandoSQL>(banco))
{
    // Committed work only, as the grids that use it.
    m_sinal->SetSomenteLeitura(true);
    m_entrada->SetSomenteLeitura(true);
    m_relogio.start();
    m_dados->SetLeNaUnidade(true);
    // What a grid shows and a search looks at first; every workstation
    // re-runs it at each event of its name.
    m_dados->SetBuscaPorPacotes(true);
    if (banco) {
        QObject::connect(banco, &TBancoDados::EscritaEncerrada, m_dados.get(), [this, banco](quint64 serie) {
            if (m_dados->SerieLida() == serie && !banco->ConexaoPerdida())
                AtualizaSemErro();
        });
        // A unit put aside came back: a read through the unit made meanwhile
        // read in another transaction (or committed rows only).
        QObject::connect(banco, &TBancoDados::EscritaRetomada, m_dados.get(),
                         [this, banco](quint64 serie, quint64 suspensao) {
                             if (m_dados->LeNaUnidade() && m_dados->Ativo() && m_dados->SerieLida() != serie &&
                                 m_dados->SuspensaoLida() >= suspensao && !banco->ConexaoPerdida())
                                 AtualizaSemErro();
                         });
    }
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
        // The rows shown stay; those not fetched yet come from a new run.
        m_dados->RelerAdiante();
        return;
    }
    AtualizaSemErro();
}

void TOrigemDados::SetSinalMudancas(TFonteSinalMudancas fonte)
{
    m_fonteSinal = std::move(fonte);
    m_sinalLido.reset();
    m_marcas = TMarcas{};
}

std::optional<TSinalMudancas> TOrigemDados::FonteSinal() const
{
    if (!m_fonteSinal || m_dados->LeNaUnidade())
        return std::nullopt;
    return m_fonteSinal(m_consulta, m_condicao);
}

QStringList TOrigemDados::LerSinal(const TSinalMudancas& sinal)
{
    m_sinal->SetSQL(sinal.Consulta);
    m_sinal->LimparParametros();
    m_sinal->SetParametros(sinal.Parametros);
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
        const std::optional<TSinalMudancas> sinal = FonteSinal();
        if (!sinal)
            return false;
        if (!sinal->CampoChave.isEmpty())
            return MarcasSemMudancas(*sinal);
        return LerSinal(*sinal) == *m_sinalLido;
    } catch (const std::exception& e) {
        // The re-read says what went wrong, if anything still does.
        qWarning("Falha ao ler as mudanças de %s: %s", qPrintable(m_nome), e.what());
        return false;
    }
}

TOrigemDados::TMarcasLidas TOrigemDados::LerMarcas(const TSinalMudancas& sinal)
{
    if (m_marcas.Consulta != sinal.Consulta) {
        m_marcas = TMarcas{};
        m_marcas.Consulta = sinal.Consulta;
    }
    m_sinal->SetSQL(sinal.Consulta);
    m_sinal->LimparParametros();
    m_sinal->SetParametros(sinal.Parametros);
    m_sinal->SetParametro(QStringLiteral("MARCA"), m_marcas.Ultima ? QVariant(*m_marcas.Ultima)
                                                                    : QVariant(QMetaType::fromType<qint64>()));
    TMarcasLidas novas;
    bool primeira = true;
    const bool comFora = m_sinal->QuantidadeCampos() > 3;
    for (m_sinal->Executar(); !m_sinal->Eof(); m_sinal->Proximo()) {
        if (primeira) {
            m_marcas.Atual = m_sinal->Valor(0).toLongLong();
            primeira = false;
        }
        const QVariant posicao = m_sinal->Valor(1);
        if (posicao.isNull() || m_marcas.Vistas.count(posicao.toLongLong()))
            continue;
        novas[posicao.toLongLong()] << TMarca{m_sinal->Valor(2), comFora && m_sinal->Valor(3).toInt() == 1};
    }
    m_sinal->Fechar();
    // Before the first read every position up to the last few counts as
    // dealt with (the read asked for those after them).
    if (!m_marcas.Ultima)
        m_marcas.Ultima = std::max<qint64>(0, m_marcas.Atual - 64);
    return novas;
}

bool TOrigemDados::PassarMarcas(const TMarcasLidas& marcas, bool antesDasLinhas)
{
    for (const auto& marca : marcas)
        m_marcas.Vistas.insert(marca.first);
    qint64& ultima = *m_marcas.Ultima;
    // Before the rows are read, a position left behind by more than the
    // last few is no commit ending now: the rows hold whatever it was.
    if (antesDasLinhas)
        ultima = std::max(ultima, m_marcas.Atual - 64);
    // The positions up to the sequence's that are not there yet: a commit
    // ending at this moment (its event follows), or one that failed.
    const qint64 fim = std::max(m_marcas.Atual, m_marcas.Vistas.empty() ? ultima : *m_marcas.Vistas.rbegin());
    // Further behind than the marks are kept: the oldest may have been
    // removed unread.
    bool sabe = true;
    if (fim - ultima > kAtrasoMarcas) {
        sabe = false;
        ultima = fim - kAtrasoMarcas;
    }
    const qint64 agora = m_relogio.elapsed();
    std::map<qint64, qint64> lacunas;
    for (qint64 p = ultima + 1; p <= fim; ++p) {
        if (m_marcas.Vistas.count(p))
            continue;
        const auto antes = m_marcas.Lacunas.find(p);
        const qint64 desde = antes == m_marcas.Lacunas.end() ? agora : antes->second;
        if (agora - desde >= kEsperaLacunaMs)
            m_marcas.Vistas.insert(p);
        else
            lacunas[p] = desde;
    }
    while (m_marcas.Vistas.count(ultima + 1))
        ++ultima;
    while (!m_marcas.Vistas.empty() && *m_marcas.Vistas.begin() <= ultima)
        m_marcas.Vistas.erase(m_marcas.Vistas.begin());
    m_marcas.Lacunas = std::move(lacunas);
    return sabe;
}

bool TOrigemDados::MarcasSemMudancas(const TSinalMudancas& sinal)
{
    const TMarcasLidas novas = LerMarcas(sinal);
    const int coluna = m_dados->IndiceCampo(sinal.CampoChave);
    if (coluna < 0)
        return false;
    // Every key named is looked for among the rows shown; only those that
    // may pass the condition are asked of the database.
    // (A commit may name thousands, a whole import: each is seen once.)
    QList<QVariant> chaves, perguntar;
    QSet<QString> vistas, perguntadas;
    for (const auto& marca : novas) {
        for (const TMarca& m : marca.second) {
            if (m.Chave.isNull())
                return false;
            const QString chave = m.Chave.toString();
            if (!vistas.contains(chave)) {
                vistas.insert(chave);
                chaves << m.Chave;
            }
            if (!m.Fora && !perguntadas.contains(chave)) {
                perguntadas.insert(chave);
                perguntar << m.Chave;
            }
        }
    }
    if (!chaves.isEmpty()) {
        if (perguntar.size() > kMaximoChavesMarcas)
            return false;
        QSet<QString> mostradas;
        for (int linha = 0; linha < m_dados->rowCount(); ++linha)
            mostradas.insert(m_dados->Valor(linha, coluna).toString());
        for (const QVariant& chave : chaves)
            if (mostradas.contains(chave.toString()))
                return false;
        if (!perguntar.isEmpty() && EntramNasLinhas(sinal, perguntar))
            return false;
    }
    return PassarMarcas(novas, false);
}

bool TOrigemDados::EntramNasLinhas(const TSinalMudancas& sinal, const QList<QVariant>& chaves)
{
    TParametros parametros;
    QStringList nomes;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString nome = QStringLiteral("VKCHAVE%1").arg(i);
        nomes << QLatin1Char(':') + nome;
        parametros.append({nome, chaves[i]});
    }
    QString texto = QStringLiteral("%1 IN (%2)").arg(sinal.CampoChave, nomes.join(QStringLiteral(", ")));
    // The bound: the last row fetched, field by field in the order's
    // precedence; a null (or a field the rows lack, or a column number)
    // leaves every position possible. A row whose field is null may sort
    // anywhere for all this read knows: it counts as among them.
    const int linhas = m_dados->rowCount();
    if (!m_dados->TodosBuscados() && linhas > 0 && !m_ordenacao.Vazia()) {
        QString limite;
        bool conhecido = true;
        for (qsizetype i = m_ordenacao.Itens.size() - 1; i >= 0 && conhecido; --i) {
            const TOrdenacao::TItem& item = m_ordenacao.Itens[i];
            bool numero = false;
            item.Campo.toInt(&numero);
            const QVariant valor = numero || m_dados->IndiceCampo(item.Campo) < 0
                ? QVariant()
                : m_dados->Valor(linhas - 1, item.Campo);
            if (valor.isNull()) {
                conhecido = false;
                break;
            }
            const QString nome = QStringLiteral("VKLIMITE%1").arg(i);
            parametros.append({nome, valor});
            const QString campo = item.Campo;
            const QString antes = item.Crescente ? QStringLiteral("<") : QStringLiteral(">");
            limite = limite.isEmpty()
                ? QStringLiteral("%1 IS NULL OR %1 %2= :%3").arg(campo, antes, nome)
                : QStringLiteral("%1 IS NULL OR %1 %2 :%3 OR (%1 = :%3 AND (%4))").arg(campo, antes, nome, limite);
        }
        if (conhecido)
            texto += QStringLiteral(" AND (%1)").arg(limite);
    }
    const TCondicao condicao = TCondicao::E(m_condicao, TCondicao(texto, parametros));
    m_entrada->SetSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (%1%2)")
                          .arg(m_consulta, condicao.ClausulaWhere()));
    m_entrada->LimparParametros();
    m_entrada->SetParametros(condicao.Parametros);
    m_entrada->Executar();
    const bool entram = !m_entrada->Eof();
    m_entrada->Fechar();
    return entram;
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
    // came before. Marks read here are in the rows read next.
    m_sinalLido.reset();
    std::optional<QStringList> sinal;
    if (const std::optional<TSinalMudancas> fonte = FonteSinal()) {
        if (fonte->CampoChave.isEmpty()) {
            sinal = LerSinal(*fonte);
        } else {
            PassarMarcas(LerMarcas(*fonte), true);
            sinal = QStringList();
        }
    }

    // The rows on screen are replaced only once the new result is open: a
    // failed refresh (a lost connection) leaves the grid as it was.
    dados.SetConsulta(m_consulta, m_condicao, m_ordenacao);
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
