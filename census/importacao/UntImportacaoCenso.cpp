#include "UntImportacaoCenso.h"

#include "ClsCritica.h"
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "UntLGConfiguracoes.h"

TImportacaoCenso::TImportacaoCenso() : m_criticas(std::make_unique<TListaCriticas>()) {}

TImportacaoCenso::~TImportacaoCenso() = default;

QString TImportacaoCenso::AnoLetivoImportacao()
{
    return QStringLiteral("2019");
}

TListaCriticas* TImportacaoCenso::Criticas()
{
    if (!m_criticas)
        m_criticas = std::make_unique<TListaCriticas>();
    return m_criticas.get();
}

void TImportacaoCenso::SetCriticas(std::unique_ptr<TListaCriticas> criticas)
{
    m_criticas = std::move(criticas);
}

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

void TImportacaoCenso::Recomecar()
{
    m_municipios.clear();
    m_destinos.clear();
    m_servidoresDoArquivo.clear();
    for (TLinhasPorChave& pessoas : m_pessoas)
        pessoas = TLinhasPorChave();
    m_criticasDaImportacao = 0;
    m_interrompida = false;
    m_ressalvas.clear();
}

void TImportacaoCenso::AdicionarCritica(const QString& modulo, const QString& registro, const QString& codigo,
                                        const QString& campo, const QString& valor, const QString& numeroLinha,
                                        const QString& tamanhoMaximo, const QString& obrigatorio,
                                        const QString& tipoDado, const QString& descricao,
                                        const QString& codigoEscolaInep)
{
    if (m_interrompida)
        return;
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
        Criticas()->Adicionar(EnTipoCritica::Erro, TCritica::ModuloGeral(), QString(), QString(), QString(),
                              QString(), numeroLinha, QString(), QString(), QString(), texto, codigoEscolaInep);
        AdicionarRessalva(texto);
        return;
    }
    ++m_criticasDaImportacao;
    Criticas()->Adicionar(EnTipoCritica::Erro, modulo, registro, codigo, campo, valor, numeroLinha, tamanhoMaximo,
                          obrigatorio, tipoDado, descricao, codigoEscolaInep);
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
    EnDestinoLinha& atual = m_destinos[registro];
    if (atual != EnDestinoLinha::NaoImportada)
        atual = destino;
}

TImportacaoCenso::EnDestinoLinha TImportacaoCenso::Destino(const TRegistro* registro) const
{
    return m_destinos.value(registro, EnDestinoLinha::NaoExaminada);
}

void TImportacaoCenso::TContagem::Contar(EnDestinoLinha destino)
{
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
    return chave.isEmpty() ? 0 : m_servidoresDoArquivo.value(escolaInep + QLatin1Char('|') + chave);
}

QString TImportacaoCenso::ChaveNaEscola(const TChavesPessoa& chaves, qint64 escola)
{
    // The file's own key names a person within his school's lines only.
    return chaves.ChaveArquivo.isEmpty() ? QString()
                                         : QString::number(escola) + QLatin1Char('|') + chaves.ChaveArquivo;
}

QList<TImportacaoCenso::TLinhaAnterior> TImportacaoCenso::LinhasComChaves(EnPessoa tipo, const TChavesPessoa& chaves,
                                                                          qint64 escola,
                                                                          const TRegistro* registro) const
{
    const TLinhasPorChave& pessoas = m_pessoas[tipo == EnPessoa::Servidor ? 0 : 1];
    QList<TLinhaAnterior> linhas;
    const auto anterior = [&](const auto& hash, const auto& chave, EnChave qual) {
        const auto achada = hash.constFind(chave);
        if (achada == hash.constEnd() || achada->Registro == registro)
            return;
        TLinhaAnterior linha = *achada;
        linha.Chave = qual;
        linhas << linha;
    };
    if (chaves.CodigoInep > 0)
        anterior(pessoas.PorCodigoInep, chaves.CodigoInep, EnChave::CodigoInep);
    if (chaves.CPF > 0)
        anterior(pessoas.PorCPF, chaves.CPF, EnChave::CPF);
    const QString propria = ChaveNaEscola(chaves, escola);
    if (!propria.isEmpty())
        anterior(pessoas.PorChaveArquivo, propria, EnChave::ChaveArquivo);
    return linhas;
}

void TImportacaoCenso::RegistrarLinha(EnPessoa tipo, const TChavesPessoa& chaves, const TLinhaAnterior& linha)
{
    TLinhasPorChave& pessoas = m_pessoas[tipo == EnPessoa::Servidor ? 0 : 1];
    // The first line of a key keeps it.
    if (chaves.CodigoInep > 0 && !pessoas.PorCodigoInep.contains(chaves.CodigoInep))
        pessoas.PorCodigoInep.insert(chaves.CodigoInep, linha);
    if (chaves.CPF > 0 && !pessoas.PorCPF.contains(chaves.CPF))
        pessoas.PorCPF.insert(chaves.CPF, linha);
    const QString propria = ChaveNaEscola(chaves, linha.Escola);
    if (!propria.isEmpty() && !pessoas.PorChaveArquivo.contains(propria))
        pessoas.PorChaveArquivo.insert(propria, linha);
}
