/*
 * Accumulates what one import run learns as it goes: its critics up to a ceiling, the outcome of
 * each line, and the people already met, indexed by their keys and by the stored row they took.
 * Outcomes are keyed by record address and counters only grow, so Recomecar has to come between
 * two runs on one object. A person line should be looked up with LinhasComChaves before
 * RegistrarLinha receives it, or it would turn up as its own predecessor. ContarLinhas reads the
 * outcomes without changing them.
 */
#include "UntImportacaoCenso.h"

#include "ClsCritica.h"
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "UntLGConfiguracoes.h"

#include <algorithm>

TImportacaoCenso::TImportacaoCenso() : m_criticas(std::make_unique<TListaCriticas>()) {}

// Defaulted here because the header only forward-declares TListaCriticas, and the unique_ptr needs
// the complete type to delete it.
TImportacaoCenso::~TImportacaoCenso() = default;

QString TImportacaoCenso::AnoLetivoImportacao()
{
    return QStringLiteral("2019");
}

TListaCriticas* TImportacaoCenso::Criticas()
{
    // SetCriticas accepts a null pointer, so the list may be absent at this point.
    if (!m_criticas)
        m_criticas = std::make_unique<TListaCriticas>();
    return m_criticas.get();
}

void TImportacaoCenso::SetCriticas(std::unique_ptr<TListaCriticas> criticas)
{
    // Frees the former list, so a pointer obtained earlier from Criticas() is dead after this. The
    // count of the reader's critics is not adjusted here; it has its own setter.
    m_criticas = std::move(criticas);
}

// The reference points into the hash: a later call that inserts another municipality may move the
// entries, so copy whatever must outlast the next call.
const TImportacaoCenso::TMunicipio& TImportacaoCenso::Municipio(int codigoMunicipio)
{
    auto it = m_municipios.find(codigoMunicipio);
    if (it == m_municipios.end()) {
        TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
        it = m_municipios.insert(codigoMunicipio, {configuracoes.CodigoUFMunicipio(codigoMunicipio),
                                                   configuracoes.CEPInicial(codigoMunicipio),
                                                   configuracoes.CEPFinal(codigoMunicipio)});
    }
    return *it;
}

// The critics list and the count of the reader's critics are left alone: CodigoEscolaDasCriticas
// still searches them during the new run.
void TImportacaoCenso::Recomecar()
{
    m_municipios.clear();
    m_codigoEscola = 0;
    // The keys are addresses: a new record allocated where an old one stood would otherwise
    // inherit its outcome.
    m_destinos.clear();
    m_servidoresDoArquivo.clear();
    for (TLinhasPorChave& pessoas : m_pessoas)
        pessoas = TLinhasPorChave();
    for (auto& tomadas : m_tomadas)
        tomadas.clear();
    m_criticasDaImportacao = 0;
    m_interrompida = false;
    m_ressalvas.clear();
}

void TImportacaoCenso::AdicionarCritica(const QString& modulo, const QString& registro, const QString& codigo,
                                        const QString& campo, const QString& valor, const QString& numeroLinha,
                                        const QString& tamanhoMaximo, const QString& obrigatorio,
                                        const QString& tipoDado, const QString& descricao,
                                        const QString& codigoEscolaInep, EnTipoCritica tipo)
{
    if (m_interrompida)
        return;
    // The counter takes in alerts as well as errors, but not the reader's critics. Calls 1 to
    // 10000 are kept as given, call 10001 writes the stop, and later ones return above without a
    // trace.
    if (m_criticasDaImportacao >= MaximoCriticas()) {
        // A file of millions of bad lines would otherwise hold a critic for
        // each: the stop takes the place of the one too many.
        m_interrompida = true;
        const QString texto =
            numeroLinha.isEmpty()
                ? QStringLiteral("A importação foi interrompida, por erros demais (%1 críticas): as linhas que "
                                 "faltavam examinar não foram importadas.")
                      .arg(MaximoCriticas())
                : QStringLiteral("A importação foi interrompida na linha %1, por erros demais (%2 críticas): essa "
                                 "linha e as que faltavam examinar não foram importadas.")
                      .arg(numeroLinha)
                      .arg(MaximoCriticas());
        // Goes straight to the list, because with the flag already set this method would discard
        // the message. The stop is not counted, so the import adds 10001 entries at most.
        Criticas()->Adicionar(EnTipoCritica::Erro, TCritica::ModuloGeral(), QString(), QString(), QString(),
                              QString(), numeroLinha, QString(), QString(), QString(), texto, codigoEscolaInep);
        AdicionarRessalva(texto);
        return;
    }
    ++m_criticasDaImportacao;
    Criticas()->Adicionar(tipo, modulo, registro, codigo, campo, valor, numeroLinha, tamanhoMaximo,
                          obrigatorio, tipoDado, descricao, codigoEscolaInep);
}

QString TImportacaoCenso::CodigoEscolaDasCriticas(const TRegistro* registro00) const
{
    if (!registro00)
        return QString();
    const QString codigo = registro00->TextoCensoAparado(QStringLiteral("CODIGO ESCOLA INEP"));
    if (!codigo.isEmpty())
        return codigo;
    // The reader names every critic of a school line by the code the line
    // wrote, even the one that refused that code.
    const QString linha = registro00->TextoCensoAparado(QStringLiteral("NUMEROLINHA"));
    // The reader's critics come first in the list. The limit keeps the search off the import's own
    // and within the list if it holds fewer than the stored count.
    const int daLeitura = m_criticas ? std::min(m_criticasDaLeitura, m_criticas->GetCount()) : 0;
    // An empty line number skips the search, since it would match critics that carry no line. The
    // first critic of the line decides, even when its own code is empty.
    for (int i = 0; !linha.isEmpty() && i < daLeitura; ++i)
        if (m_criticas->GetItens(i)->NumeroLinha() == linha)
            return m_criticas->GetItens(i)->CodigoEscolaInep().trimmed();
    return QString();
}

void TImportacaoCenso::AdicionarRessalva(const QString& texto)
{
    if (!texto.isEmpty() && !m_ressalvas.contains(texto))
        m_ressalvas << texto;
}

QString TImportacaoCenso::RessalvaLeituraInterrompida(int linha)
{
    return linha <= 0 ? QString()
                      : QStringLiteral("A leitura do arquivo foi interrompida na linha %1, por erros demais: essa "
                                       "linha e as seguintes não foram lidas nem importadas.")
                            .arg(linha);
}

void TImportacaoCenso::SetDestino(const TRegistro* registro, EnDestinoLinha destino)
{
    if (!registro)
        return;
    // A record seen for the first time gets NaoExaminada here and then takes the new outcome.
    // Later calls overwrite it, Gravada then Atualizada ending as Atualizada, but NaoImportada is
    // final.
    EnDestinoLinha& atual = m_destinos[registro];
    if (atual != EnDestinoLinha::NaoImportada)
        atual = destino;
}

TImportacaoCenso::EnDestinoLinha TImportacaoCenso::Destino(const TRegistro* registro) const
{
    // Lines nobody marked, such as those after a stop, are thereby counted as not examined.
    return m_destinos.value(registro, EnDestinoLinha::NaoExaminada);
}

void TImportacaoCenso::TContagem::Contar(EnDestinoLinha destino)
{
    // Counted apart from the switch, so a new outcome needs its own case below or the columns
    // would no longer add up to Lidas.
    ++Lidas;
    switch (destino) {
    case EnDestinoLinha::NaoExaminada:
        ++NaoExaminadas;
        break;
    case EnDestinoLinha::Gravada:
        ++Gravadas;
        break;
    case EnDestinoLinha::Atualizada:
        ++Atualizadas;
        break;
    case EnDestinoLinha::CodigoGravado:
        ++CodigosGravados;
        break;
    case EnDestinoLinha::SemDestino:
        ++SemDestino;
        break;
    case EnDestinoLinha::NaoImportada:
        ++NaoImportadas;
        break;
    }
}

TImportacaoCenso::TContagemLinhas TImportacaoCenso::ContarLinhas(const QList<const TRegistro*>& registros00) const
{
    TContagemLinhas contagem;
    const auto contar = [&](const TRegistro* linha) {
        const EnDestinoLinha destino = Destino(linha);
        // Trimmed so that a padded record code does not open a second row for the same code.
        contagem.PorRegistro[linha->GetTipo().trimmed()].Contar(destino);
        contagem.Total.Contar(destino);
    };
    for (const TRegistro* registro00 : registros00) {
        if (!registro00)
            continue;
        contar(registro00);
        for (int i = 0; i < registro00->ContRegistros(); ++i)
            contar(registro00->GetRegistro(i));
        // The lines of the school the reader left out whole, each with its critic.
        const int recusadas = int(registro00->InteiroCenso(QStringLiteral("LINHASRECUSADAS")));
        contagem.RecusadasNaLeitura += recusadas;
        // These lines have no record to visit, so they enter the total only. A school line with 4
        // lines under it and 2 refused gives Total.Lidas 7, while the rows by code add up to 5.
        contagem.Total.Lidas += recusadas;
        contagem.Total.NaoImportadas += recusadas;
    }
    return contagem;
}

void TImportacaoCenso::RegistrarServidorDoArquivo(const QString& escolaInep, const QString& chave, qint64 codigo)
{
    if (!chave.isEmpty() && codigo > 0)
        m_servidoresDoArquivo.insert(escolaInep + QLatin1Char('|') + chave, codigo);
}

qint64 TImportacaoCenso::ServidorDoArquivo(const QString& escolaInep, const QString& chave) const
{
    // Zero means no such person, which is unambiguous because codes of zero or less are not
    // registered.
    return chave.isEmpty() ? 0 : m_servidoresDoArquivo.value(escolaInep + QLatin1Char('|') + chave);
}

// The prefix keeps equal digits of different kinds apart. Code 12 and file key PROF2 in school 7
// give "I|12" and "E|7|PROF2"; a line without keys gives an empty list, so it is neither found nor
// kept.
QStringList TImportacaoCenso::Chaves(const TIdentificacaoPessoaCenso::TLinha& linha)
{
    QStringList chaves;
    if (linha.Pessoa.CodigoInep > 0)
        chaves << QStringLiteral("I|") + QString::number(linha.Pessoa.CodigoInep);
    if (!linha.Pessoa.CPF.isEmpty())
        chaves << QStringLiteral("C|") + linha.Pessoa.CPF;
    if (!linha.Pessoa.Certidao.isEmpty())
        chaves << QStringLiteral("M|") + linha.Pessoa.Certidao;
    // The file's own key names a person within his school's lines only.
    if (!linha.ChaveArquivo.isEmpty())
        chaves << QStringLiteral("E|%1|%2").arg(linha.Escola).arg(linha.ChaveArquivo);
    return chaves;
}

QList<TIdentificacaoPessoaCenso::TLinha> TImportacaoCenso::LinhasComChaves(
    EnPessoa tipo, const TIdentificacaoPessoaCenso::TLinha& linha) const
{
    const TLinhasPorChave& pessoas = m_pessoas[tipo == EnPessoa::Servidor ? 0 : 1];
    QList<int> indices;
    for (const QString& chave : Chaves(linha)) {
        const auto escolas = pessoas.PorChave.constFind(chave);
        if (escolas == pessoas.PorChave.cend())
            continue;
        for (const int indice : *escolas)
            indices << indice;
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    QList<TIdentificacaoPessoaCenso::TLinha> linhas;
    for (const int indice : indices)
        linhas << pessoas.Linhas.at(indice);
    return linhas;
}

void TImportacaoCenso::RegistrarLinha(EnPessoa tipo, const TIdentificacaoPessoaCenso::TLinha& linha)
{
    TLinhasPorChave& pessoas = m_pessoas[tipo == EnPessoa::Servidor ? 0 : 1];
    const QStringList chaves = Chaves(linha);
    bool nova = false;
    for (const QString& chave : chaves)
        nova = nova || !pessoas.PorChave.value(chave).contains(linha.Escola);
    // A line whose every key its school already gave is not kept again.
    if (!nova)
        return;
    // Taken before the append, so it is the position the line is about to get. Lines are only
    // appended until Recomecar, which keeps stored indices valid.
    const int indice = int(pessoas.Linhas.size());
    pessoas.Linhas << linha;
    for (const QString& chave : chaves) {
        QHash<qint64, int>& escolas = pessoas.PorChave[chave];
        if (!escolas.contains(linha.Escola))
            escolas.insert(linha.Escola, indice);
    }
}

const TIdentificacaoPessoaCenso::TTomadas& TImportacaoCenso::PessoasTomadas(EnPessoa tipo, qint64 escola) const
{
    // Static, so a school that took nobody still yields a reference that outlives the call.
    static const TIdentificacaoPessoaCenso::TTomadas nenhuma;
    const auto& escolas = m_tomadas[tipo == EnPessoa::Servidor ? 0 : 1];
    const auto tomadas = escolas.constFind(escola);
    return tomadas == escolas.cend() ? nenhuma : *tomadas;
}

void TImportacaoCenso::RegistrarPessoaTomada(EnPessoa tipo, qint64 codigo,
                                             const TIdentificacaoPessoaCenso::TLinha& linha)
{
    if (codigo <= 0)
        return;
    TIdentificacaoPessoaCenso::TTomadas& tomadas = m_tomadas[tipo == EnPessoa::Servidor ? 0 : 1][linha.Escola];
    // The first line to take the person stays on record; a later one does not replace it.
    if (!tomadas.contains(codigo))
        tomadas.insert(codigo, linha);
}
