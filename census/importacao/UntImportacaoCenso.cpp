#include "UntImportacaoCenso.h"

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
    m_importadas.clear();
    m_naoImportadas.clear();
    m_servidoresDoArquivo.clear();
    for (auto& cpfs : m_cpfs)
        cpfs.clear();
}

void TImportacaoCenso::LinhaImportada(const TRegistro* registro)
{
    if (registro)
        m_importadas.insert(registro);
}

void TImportacaoCenso::LinhaNaoImportada(const TRegistro* registro)
{
    if (registro)
        m_naoImportadas.insert(registro);
}

bool TImportacaoCenso::Importada(const TRegistro* registro) const
{
    return m_importadas.contains(registro) && !m_naoImportadas.contains(registro);
}

bool TImportacaoCenso::NaoImportada(const TRegistro* registro) const
{
    return m_naoImportadas.contains(registro);
}

TImportacaoCenso::TContagemLinhas TImportacaoCenso::ContarLinhas(const QList<const TRegistro*>& registros00) const
{
    TContagemLinhas contagem;
    const auto contar = [&](const TRegistro* linha) {
        ++contagem.Lidas;
        if (NaoImportada(linha))
            ++contagem.NaoImportadas;
        else if (Importada(linha))
            ++contagem.Importadas;
    };
    for (const TRegistro* registro00 : registros00) {
        if (!registro00)
            continue;
        contar(registro00);
        for (int i = 0; i < registro00->ContRegistros(); ++i)
            contar(registro00->GetRegistro(i));
        // The lines of the school the reader left out whole, each with its critic.
        const int recusadas = int(registro00->InteiroCenso(QStringLiteral("LINHASRECUSADAS")));
        contagem.Lidas += recusadas;
        contagem.NaoImportadas += recusadas;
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

std::optional<TImportacaoCenso::TPessoaDoArquivo>
TImportacaoCenso::OutraPessoaComCPF(EnPessoa tipo, const QString& cpf, const TPessoaDoArquivo& pessoa)
{
    if (cpf.isEmpty())
        return std::nullopt;
    QHash<QString, TPessoaDoArquivo>& cpfs = m_cpfs[tipo == EnPessoa::Servidor ? 0 : 1];
    const auto anterior = cpfs.constFind(cpf);
    if (anterior == cpfs.constEnd()) {
        cpfs.insert(cpf, pessoa);
        return std::nullopt;
    }
    // The same line again, or the same person on another school's lines.
    if (anterior->Registro == pessoa.Registro
        || (anterior->Nome == pessoa.Nome && anterior->Nascimento == pessoa.Nascimento))
        return std::nullopt;
    return *anterior;
}
