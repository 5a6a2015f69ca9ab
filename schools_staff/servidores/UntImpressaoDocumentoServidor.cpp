#include "UntImpressaoDocumentoServidor.h"

#include "ClsEscola.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntExcecoesDocumentos.h"
#include "UntLGControlUtils.h"

#include <QDate>
#include <QStringList>

namespace {

using ImpressaoUtils::TValoresModelo;

// A placeholder with a value only when the value is given: an empty one
// keeps the placeholder visible in the page, so the missing data shows.
void Adicionar(TValoresModelo& valores, const char* marcador, const QString& valor)
{
    if (!valor.isEmpty())
        valores.append({QString::fromLatin1(marcador), valor});
}

void AdicionarData(TValoresModelo& valores, const char* marcador, TData data)
{
    if (data.Definida())
        Adicionar(valores, marcador, data.Formatar());
}

void AdicionarNumero(TValoresModelo& valores, const char* marcador, qint64 numero)
{
    if (numero > 0)
        Adicionar(valores, marcador, QString::number(numero));
}

// Each line escaped and followed by "<br>": a typed observation never adds
// markup, and its line breaks stay, whichever break the text box gave.
QString BlocoObservacoes(const QString& observacoes)
{
    QString texto = observacoes;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString bloco;
    for (const QString& linha : ControlUtils::QuebrarLinhas(texto))
        bloco += Html::Escapar(linha) + QStringLiteral("<br>");
    return bloco;
}

void ValoresEscola(TValoresModelo& v, const TEscola& escola)
{
    Adicionar(v, "{NOME ESCOLA}", escola.Nome());
    Adicionar(v, "{ENDERECO COMPLETO ESCOLA}", escola.EnderecoCompleto());
    Adicionar(v, "{EMAIL ESCOLA}", escola.Email());
    Adicionar(v, "{TELEFONE ESCOLA}", escola.Telefone());
    Adicionar(v, "{ATO CRIACAO ESCOLA}", escola.AtoCriacaoEscola());
    AdicionarData(v, "{DATA ATO CRIACAO}", escola.DataCriacaoEscola());
    Adicionar(v, "{ATO APROVACAO ESCOLA}", escola.AtoAprovacaoEscola());
    AdicionarData(v, "{DATA ATO APROVACAO}", escola.DataAprovacaoEscola());
    Adicionar(v, "{CIDADE ESCOLA}", escola.Municipio());
    Adicionar(v, "{UF ESCOLA}", escola.UF());
    Adicionar(v, "{RESPONSAVEL I}", escola.ResponsavelI());
    Adicionar(v, "{CARGO I}", escola.CargoI());
    Adicionar(v, "{AUTORIZACAO I}", escola.AutorizacaoI());
    Adicionar(v, "{RESPONSAVEL II}", escola.ResponsavelII());
    Adicionar(v, "{CARGO II}", escola.CargoII());
    Adicionar(v, "{AUTORIZACAO II}", escola.AutorizacaoII());
}

void ValoresServidor(TValoresModelo& v, const TServidor& s)
{
    Adicionar(v, "{NOME SERVIDOR}", s.Nome());
    AdicionarNumero(v, "{CODIGO INEP SERVIDOR}", s.CodigoProfessorInep());
    AdicionarNumero(v, "{NIS}", s.NIS());
    Adicionar(v, "{CPF}", s.CPF());
    Adicionar(v, "{NATURALIDADE SERVIDOR}", s.Naturalidade());
    Adicionar(v, "{UF NATURALIDADE SERVIDOR}", s.UFNaturalidade());
    AdicionarData(v, "{DATA NASCIMENTO}", s.DataNascimento());
    // A sex not set reads as the feminine, as the model texts expect.
    const bool masculino = s.Sexo() == EnSexo::SexoMasculino;
    Adicionar(v, "{TERMO NASCIDO}", masculino ? QStringLiteral("nascido") : QStringLiteral("nascida"));
    Adicionar(v, "{TERMO FILHO}", masculino ? QStringLiteral("filho") : QStringLiteral("filha"));
    Adicionar(v, "{NOME PAI}", s.NomePai());
    Adicionar(v, "{NOME MAE}", s.NomeMae());
    Adicionar(v, "{NACIONALIDADE}", EnNacionalidade::ToStr(s.Nacionalidade()));
    Adicionar(v, "{PAIS ORIGEM}", s.PaisOrigem());
    if (s.Cor() != EnCor::CorNaoInformada)
        Adicionar(v, "{COR}", EnCor::ToStr(s.Cor()));
    Adicionar(v, "{ESTADO CIVIL}", s.EstadoCivil());
    Adicionar(v, "{EMAIL}", s.Email());
    Adicionar(v, "{ESCOLARIDADE}", EnEscolaridade::ToStr(s.Escolaridade()));
}

void ValoresVinculo(TValoresModelo& v, const TVinculoServidorEscola& vinculo)
{
    Adicionar(v, "{CARGO}", vinculo.Cargo());
    Adicionar(v, "{FUNCAO}", vinculo.Funcao());
    Adicionar(v, "{FUNCAO PROFESSOR}", EnFuncaoProfessor::ToStr(vinculo.FuncaoProfessor()));
    Adicionar(v, "{SITUACAO FUNCIONAL}", EnSituacaoFuncional::ToStr(vinculo.SituacaoFuncional()));
    Adicionar(v, "{SETOR}", vinculo.Setor());
    Adicionar(v, "{LOCAL ORIGEM}", vinculo.LocalOrigem());
    AdicionarData(v, "{DATA INGRESSO}", vinculo.DataIngresso());
    AdicionarNumero(v, "{CARGA HORARIA SEMANAL}", vinculo.CargaHoraria());
}

}  // namespace

TImpressaoDocumentoServidor::TImpressaoDocumentoServidor(std::unique_ptr<TModeloDocumento> modelo,
                                                         const QString& observacoes,
                                                         std::unique_ptr<TListaServidores> servidores,
                                                         TLeitorEscola lerEscola)
    : TDocumentoImpresso(QString()),
      m_modelo(std::move(modelo)),
      m_observacoes(observacoes),
      m_servidores(servidores ? std::move(servidores) : std::make_unique<TListaServidores>()),
      m_lerEscola(std::move(lerEscola))
{
    SetTextoLog(QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO %1").arg(m_modelo ? m_modelo->NomeDocumento()
                                                                                   : QString()));
}

TImpressaoDocumentoServidor::~TImpressaoDocumentoServidor() = default;

void TImpressaoDocumentoServidor::ValidarParametros()
{
    if (!m_modelo || m_modelo->Modelo().isEmpty())
        throw DocumentoSemModeloException(
            QStringLiteral("Não existe nenhum modelo vinculado ao modelo de documento selecionado."));
}

const TVinculoServidorEscola* TImpressaoDocumentoServidor::VinculoDocumento(const TServidor& servidor)
{
    const TListaVinculosServidorEscola* vinculos = servidor.VinculosEscolas();
    if (vinculos->Quantidade() == 1)
        return vinculos->Item(0);
    return vinculos->UltimoSelecionado();
}

const TEscola* TImpressaoDocumentoServidor::Escola(int codigo)
{
    auto achada = m_escolas.find(codigo);
    if (achada == m_escolas.end())
        achada = m_escolas.emplace(codigo, m_lerEscola ? m_lerEscola(codigo) : nullptr).first;
    return achada->second.get();
}

QString TImpressaoDocumentoServidor::PreencherModelo(const TServidor& servidor, const TEscola* escola,
                                                     const TVinculoServidorEscola* vinculo) const
{
    const TDadosTimbre timbre = ImpressaoUtils::DadosTimbre();
    TValoresModelo valores{
        {QStringLiteral("{CAMINHO LOGO ESTABELECIMENTO}"), timbre.Estabelecimento.Logo},
        {QStringLiteral("{CAMINHO LOGO ENTIDADE}"), timbre.Entidade.Logo},
    };
    if (escola)
        ValoresEscola(valores, *escola);
    ValoresServidor(valores, servidor);
    if (vinculo)
        ValoresVinculo(valores, *vinculo);
    const QDate hoje = Agora().date();
    valores.append({QStringLiteral("{DIA}"), hoje.toString(QStringLiteral("dd"))});
    valores.append({QStringLiteral("{MES}"), ControlUtils::NomeMes(hoje.month())});
    valores.append({QStringLiteral("{ANO}"), hoje.toString(QStringLiteral("yyyy"))});

    // The program's own HTML goes in as it is; everything else is escaped.
    TValoresModelo blocos{{QStringLiteral("{TIMBRE}"), ImpressaoUtils::Timbre(timbre)}};
    if (!m_observacoes.isEmpty())
        blocos.append({ImpressaoUtils::kMarcadorObservacoes, BlocoObservacoes(m_observacoes)});
    return ImpressaoUtils::PreencherModelo(m_modelo->Modelo(), valores, blocos);
}

QString TImpressaoDocumentoServidor::MontarHtml()
{
    QStringList copias;
    for (int i = 0; i < m_servidores->Quantidade(); ++i) {
        const TServidor& servidor = *m_servidores->Item(i);
        const TVinculoServidorEscola* vinculo = VinculoDocumento(servidor);
        const TEscola* escola = vinculo ? Escola(vinculo->CodigoEscola()) : nullptr;
        copias.append(PreencherModelo(servidor, escola, vinculo));
    }
    return copias.join(QStringLiteral("\r\n"));
}
