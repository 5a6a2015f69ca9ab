#include "UntLGPersistirImportacaoPessoa.h"

#include "ClsAluno.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "IntProgresso.h"
#include "NxqMorUtils.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"

namespace CamposImportacao {

QDate Data(const TRegistro* registro, const QString& campo)
{
    return registro ? registro->CampoPorNome(campo)->GetValorData() : QDate();
}

}  // namespace CamposImportacao

using namespace CamposImportacao;

namespace {

int UFMunicipio(int municipio)
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes && municipio > 0 ? configuracoes->CodigoUFMunicipio(municipio) : 0;
}

}  // namespace

TLGPersistirImportacaoPessoa::TLGPersistirImportacaoPessoa(TImportacaoCenso& importacao, TRegistro* registro00,
                                                           TRegistro* registro30)
    : TLGPersistirImportacao(importacao, registro00), m_registro30(registro30)
{
}

const QString& TLGPersistirImportacaoPessoa::FalhaSalvar()
{
    static const QString texto =
        QStringLiteral("Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.");
    return texto;
}

const QString& TLGPersistirImportacaoPessoa::FalhaSalvarItem()
{
    static const QString texto = QStringLiteral("Não foi possível salvar no banco de dados.");
    return texto;
}

bool TLGPersistirImportacaoPessoa::Passo(const std::function<bool()>& passo, QString* motivo)
{
    try {
        return passo();
    } catch (const std::exception& erro) {
        if (Progresso::Cancelado(erro))
            throw;
        if (motivo)
            *motivo = QString::fromUtf8(erro.what());
        return false;
    }
}

bool TLGPersistirImportacaoPessoa::SalvarPessoa(TImportacaoCenso::EnPessoa tipo,
                                                const std::function<void()>& localizar,
                                                const std::function<bool()>& salvar)
{
    if (!m_registro30)
        return false;
    if (RepeteOutraLinha(tipo)) {
        Importacao().LinhaNaoImportada(m_registro30);
        return false;
    }
    bool nova = false;
    const bool salva = Passo(
        [&] {
            localizar();
            if (DeOutraPessoaGravada(tipo))
                return false;
            nova = Encontrada().Codigo <= 0;
            return salvar();
        },
        &m_motivo);
    if (salva) {
        m_importada = true;
        Importacao().SetDestino(m_registro30, nova ? TImportacaoCenso::EnDestinoLinha::Gravada
                                                   : TImportacaoCenso::EnDestinoLinha::Atualizada);
        return true;
    }
    // A stored person kept apart has his critic already.
    if (!Importacao().NaoImportada(m_registro30))
        AdicionarCritica(m_registro30, QStringLiteral("Todos"), EscolaInep(), ComMotivo(FalhaSalvar(), m_motivo));
    Importacao().LinhaNaoImportada(m_registro30);
    return false;
}

QString TLGPersistirImportacaoPessoa::Quem(const QString& nome, const QDate& nascimento)
{
    return nascimento.isValid()
               ? QStringLiteral("%1, nascido(a) em %2").arg(nome, nascimento.toString(QStringLiteral("dd/MM/yyyy")))
               : nome;
}

bool TLGPersistirImportacaoPessoa::RepeteOutraLinha(TImportacaoCenso::EnPessoa tipo)
{
    TImportacaoCenso::TChavesPessoa chaves;
    chaves.CodigoInep = Inteiro(m_registro30, QStringLiteral("CODIGO INEP"));
    const QString cpf = Texto(m_registro30, QStringLiteral("CPF")).trimmed();
    if (!cpf.isEmpty() && MorUtils::ValidarCPF(cpf))
        chaves.CPF = MorUtils::SomenteNumeros(cpf).toLongLong();
    chaves.ChaveArquivo = Texto(m_registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
    const qint64 escola = Inteiro(Registro00(), QStringLiteral("CODIGO ESCOLA INEP"));
    const QString nome = Texto(m_registro30, QStringLiteral("NOME")).trimmed();
    const QDate nascimento = Data(m_registro30, QStringLiteral("DATA NASCIMENTO"));
    for (const TImportacaoCenso::TLinhaAnterior& anterior :
         Importacao().LinhasComChaves(tipo, chaves, escola, m_registro30)) {
        const QString& nomeAnterior = anterior.Nome;
        const QDate& nascimentoAnterior = anterior.Nascimento;
        const bool mesma = nomeAnterior == nome && nascimentoAnterior == nascimento;
        // The same person on another school's lines is one person.
        if (mesma && anterior.Escola != escola)
            continue;
        const QString& linhaAnterior = anterior.Linha;
        QString campo;
        QString valor;
        switch (anterior.Chave) {
        case TImportacaoCenso::EnChave::CodigoInep:
            campo = QStringLiteral("CODIGO INEP");
            valor = QString::number(chaves.CodigoInep);
            break;
        case TImportacaoCenso::EnChave::CPF:
            campo = QStringLiteral("CPF");
            valor = FormatarMascara(QStringLiteral("999.999.999-99;0"), cpf);
            break;
        case TImportacaoCenso::EnChave::ChaveArquivo:
            campo = QStringLiteral("CODIGO PESSOA ENTIDADE");
            valor = chaves.ChaveArquivo;
            break;
        }
        const bool chaveDoArquivo = anterior.Chave == TImportacaoCenso::EnChave::ChaveArquivo;
        const QString oMesmo = chaveDoArquivo ? QStringLiteral("a mesma chave %1 (CODIGO PESSOA ENTIDADE)").arg(valor)
                               : anterior.Chave == TImportacaoCenso::EnChave::CPF
                                   ? QStringLiteral("o mesmo CPF %1").arg(valor)
                                   : QStringLiteral("o mesmo código INEP %1").arg(valor);
        if (mesma) {
            AdicionarCritica(m_registro30, QStringLiteral("Todos"), EscolaInep(),
                             QStringLiteral("A linha não foi importada: ela repete a pessoa da linha %1 (%2), com %3. "
                                            "Uma pessoa é importada de uma só linha da escola, para que uma linha não "
                                            "seja gravada sobre a outra.")
                                 .arg(linhaAnterior.isEmpty() ? QStringLiteral("anterior") : linhaAnterior,
                                      Quem(nome, nascimento), oMesmo));
            return true;
        }
        const QString onde =
            linhaAnterior.isEmpty() ? QStringLiteral("em outra linha") : QStringLiteral("na linha %1").arg(linhaAnterior);
        const QString nomeChave = chaveDoArquivo ? QStringLiteral("A chave")
                                  : anterior.Chave == TImportacaoCenso::EnChave::CPF ? QStringLiteral("O CPF")
                                                                                     : QStringLiteral("O código INEP");
        const QString mesmaChave = chaveDoArquivo ? QStringLiteral("a mesma chave")
                                   : anterior.Chave == TImportacaoCenso::EnChave::CPF
                                       ? QStringLiteral("o mesmo CPF")
                                       : QStringLiteral("o mesmo código INEP");
        AdicionarCriticaCampo(
            m_registro30, campo, EscolaInep(),
            ComMotivo(QStringLiteral("Valor do campo inválido."),
                      QStringLiteral("%1 %2, desta linha (%3), já foi %4 %5 para %6. Duas pessoas não podem ter %7: "
                                     "esta linha não foi importada, para que uma não seja gravada sobre a outra.")
                          .arg(nomeChave, valor, Quem(nome, nascimento),
                               chaveDoArquivo ? QStringLiteral("informada") : QStringLiteral("informado"), onde,
                               Quem(nomeAnterior, nascimentoAnterior), mesmaChave)));
        return true;
    }
    TImportacaoCenso::TLinhaAnterior esta;
    esta.Registro = m_registro30;
    esta.Escola = escola;
    esta.Linha = NumeroLinha(m_registro30);
    esta.Nome = nome;
    esta.Nascimento = nascimento;
    Importacao().RegistrarLinha(tipo, chaves, esta);
    return false;
}

QList<QPair<TLGPersistirImportacaoPessoa::EnChaveGravada, QString>> TLGPersistirImportacaoPessoa::ChavesDaLinha() const
{
    QList<QPair<EnChaveGravada, QString>> chaves;
    const qint64 inep = Inteiro(m_registro30, QStringLiteral("CODIGO INEP"));
    if (inep > 0)
        chaves.append({EnChaveGravada::CodigoInep, QString::number(inep)});
    const QString cpf = Texto(m_registro30, QStringLiteral("CPF")).trimmed();
    if (!cpf.isEmpty() && MorUtils::ValidarCPF(cpf))
        chaves.append({EnChaveGravada::CPF, MorUtils::SomenteNumeros(cpf)});
    return chaves;
}

bool TLGPersistirImportacaoPessoa::DeOutraPessoaGravada(TImportacaoCenso::EnPessoa tipo)
{
    const QString nome = Texto(m_registro30, QStringLiteral("NOME")).trimmed();
    const QDate nascimento = Data(m_registro30, QStringLiteral("DATA NASCIMENTO"));
    // Another person: both the name (in census form) and the birth date
    // known and different. One of them alone is the same person corrected.
    const auto outra = [&](const TPessoaGravada& gravada) {
        return gravada.Codigo > 0 && !gravada.Nome.trimmed().isEmpty() && !nome.isEmpty()
               && ControlUtils::RemoverAcentosMaiusculas(gravada.Nome).trimmed()
                      != ControlUtils::RemoverAcentosMaiusculas(nome)
               && gravada.Nascimento.isValid() && nascimento.isValid() && gravada.Nascimento != nascimento;
    };
    const TPessoaGravada encontrada = Encontrada();
    for (const auto& [chave, valor] : ChavesDaLinha()) {
        const bool daEncontrada = encontrada.Codigo > 0
                                  && ((chave == EnChaveGravada::CodigoInep
                                       && QString::number(encontrada.CodigoInep) == valor)
                                      || (chave == EnChaveGravada::CPF && encontrada.CPF == valor)
                                      || (chave == EnChaveGravada::Certidao && encontrada.Certidao == valor));
        if (!daEncontrada && m_chavesLivres.contains(int(chave)))
            continue;
        const TPessoaGravada gravada = daEncontrada ? encontrada : GravadaComChave(chave, valor);
        if (!outra(gravada))
            continue;
        QString campo;
        QString nomeChave;
        QString mostrado = valor;
        switch (chave) {
        case EnChaveGravada::CodigoInep:
            campo = QStringLiteral("CODIGO INEP");
            nomeChave = QStringLiteral("O código INEP");
            break;
        case EnChaveGravada::CPF:
            campo = QStringLiteral("CPF");
            nomeChave = QStringLiteral("O CPF");
            mostrado = FormatarMascara(QStringLiteral("999.999.999-99;0"), valor);
            break;
        case EnChaveGravada::Certidao:
            campo = QStringLiteral("MATRICULA CERTIDAO");
            nomeChave = QStringLiteral("A matrícula da certidão");
            break;
        }
        AdicionarCriticaCampo(
            m_registro30, campo, EscolaInep(),
            ComMotivo(QStringLiteral("Valor do campo inválido."),
                      QStringLiteral("%1 %2, desta linha (%3), é no banco de dados de %4 (%5 de código %6). Nome e "
                                     "data de nascimento diferentes: são duas pessoas, e esta linha não foi "
                                     "importada, para que uma não seja gravada sobre a outra.")
                          .arg(nomeChave, mostrado, Quem(nome, nascimento), Quem(gravada.Nome, gravada.Nascimento),
                               tipo == TImportacaoCenso::EnPessoa::Servidor ? QStringLiteral("servidor")
                                                                            : QStringLiteral("aluno"))
                          .arg(gravada.Codigo)));
        Importacao().LinhaNaoImportada(m_registro30);
        return true;
    }
    return false;
}

QString TLGPersistirImportacaoPessoa::CodigoPessoa(qint64 codigoInep, const TRegistro* registro) const
{
    if (codigoInep > 0)
        return QString::number(codigoInep);
    const qint64 daLinha = Inteiro(registro, QStringLiteral("CODIGO INEP"));
    if (daLinha > 0)
        return QString::number(daLinha);
    return Texto(registro, QStringLiteral("CODIGO PESSOA ENTIDADE"));
}

QString TLGPersistirImportacaoPessoa::EscolaInep() const
{
    return Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
}

template <class P>
void TLGPersistirImportacaoPessoa::PreencherCPF(P& pessoa)
{
    const QString cpf = Texto(m_registro30, QStringLiteral("CPF")).trimmed();
    if (cpf.isEmpty())
        return;
    if (MorUtils::ValidarCPF(cpf))
        pessoa.SetCPF(FormatarMascara(QStringLiteral("999.999.999-99;0"), cpf));
    else
        AdicionarCriticaCampo(m_registro30, QStringLiteral("CPF"), EscolaInep(), QStringLiteral("Valor do campo inválido."));
}

template <class P>
bool TLGPersistirImportacaoPessoa::PreencherNome(P& pessoa)
{
    const QString nome = Texto(m_registro30, QStringLiteral("NOME")).trimmed();
    if (nome.isEmpty()) {
        Falhou(MotivoCampoVazio(m_registro30, QStringLiteral("NOME")));
        return false;
    }
    // The file holds names in census form: a stored name that reads the same
    // without accents and in capitals keeps its spelling.
    if (pessoa.Nome().trimmed().isEmpty() || ControlUtils::RemoverAcentosMaiusculas(pessoa.Nome()) != nome)
        pessoa.SetNome(nome);
    return true;
}

template <class P>
void TLGPersistirImportacaoPessoa::PreencherFiliacao(P& pessoa)
{
    const auto pai = [&](const QString& campo, const QString& atual, auto definir) {
        const QString nome = Texto(m_registro30, campo).trimmed();
        if (!nome.isEmpty() && ControlUtils::RemoverAcentosMaiusculas(atual) != nome)
            (pessoa.*definir)(nome);
    };
    pai(QStringLiteral("MAE"), pessoa.NomeMae(), &P::SetNomeMae);
    pai(QStringLiteral("PAI"), pessoa.NomePai(), &P::SetNomePai);
    if (Inteiro(m_registro30, QStringLiteral("FILIACAO")) == 1 && pessoa.NomeMae().trimmed().isEmpty()
        && pessoa.NomePai().trimmed().isEmpty())
        AdicionarCriticaCampo(m_registro30, QStringLiteral("FILIACAO"), EscolaInep(),
                              QStringLiteral("Foi informado filiação como pai e/ou mãe, porém o nome do pai e da mãe "
                                             "não foram localizados."));
}

template <class P>
void TLGPersistirImportacaoPessoa::PreencherIdentidade(P& pessoa)
{
    const TRegistro* r = m_registro30;
    if (Preenchido(r, QStringLiteral("SEXO")))
        pessoa.SetSexo(EnSexo::CodigoToSexo(int(Inteiro(r, QStringLiteral("SEXO")))));
    if (Preenchido(r, QStringLiteral("COR")))
        pessoa.SetCor(EnCor::CodigoToCor(int(Inteiro(r, QStringLiteral("COR")))));
    if (pessoa.Nacionalidade() == EnNacionalidade::NenhumaNacionalidade && Preenchido(r, QStringLiteral("NACIONALIDADE")))
        pessoa.SetNacionalidade(EnNacionalidade::CodigoToNacionalidade(int(Inteiro(r, QStringLiteral("NACIONALIDADE")))));
    if (pessoa.CodigoPaisOrigem() == 0)
        pessoa.SetCodigoPaisOrigem(int(Inteiro(r, QStringLiteral("PAIS NACIONALIDADE"))));
    if (pessoa.CodigoNaturalidade() == 0) {
        pessoa.SetCodigoNaturalidade(int(Inteiro(r, QStringLiteral("MUNICIPIO NASCIMENTO"))));
        pessoa.SetCodigoUFNaturalidade(UFMunicipio(pessoa.CodigoNaturalidade()));
    }
    if (Preenchido(r, QStringLiteral("DEFICIENCIA")))
        pessoa.SetPossuiDeficiencia(Inteiro(r, QStringLiteral("DEFICIENCIA")) == 1);
    if (Preenchido(r, QStringLiteral("NIS")))
        pessoa.SetNIS(Inteiro(r, QStringLiteral("NIS")));
}

template <class P>
void TLGPersistirImportacaoPessoa::PreencherResidencia(P& pessoa)
{
    TRegistro* r = m_registro30;
    constexpr int kBrasil = 76;
    if (pessoa.CodigoPais() == 0)
        pessoa.SetCodigoPais(Preenchido(r, QStringLiteral("PAIS RESIDENCIA"))
                                 ? int(Inteiro(r, QStringLiteral("PAIS RESIDENCIA")))
                                 : kBrasil);
    if (pessoa.CEP().trimmed().isEmpty()) {
        if (ValidarCEP(r, QStringLiteral("CEP")))
            pessoa.SetCEP(FormatarMascara(QStringLiteral("99999-999;0"), Texto(r, QStringLiteral("CEP"))));
        else
            AdicionarCriticaCampo(r, QStringLiteral("CEP"), EscolaInep(), QStringLiteral("Valor do campo inválido."));
    }
    if (pessoa.CodigoMunicipio() == 0) {
        pessoa.SetCodigoMunicipio(int(Inteiro(r, QStringLiteral("MUNICIPIO"))));
        pessoa.SetCodigoUF(UFMunicipio(pessoa.CodigoMunicipio()));
    }
    if (pessoa.ZonaResidencia() == EnLocalizacao::NenhumaLocalizacao)
        pessoa.SetZonaResidencia(EnLocalizacao::CodigoToLocalizacao(int(Inteiro(r, QStringLiteral("LOCALIZACAO")))));
    if (pessoa.LocalizacaoDiferenciada() == EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada)
        pessoa.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciada::CodigoToLocalizacaoDiferenciada(
            int(Inteiro(r, QStringLiteral("LOCALIZACAO DIFERENCIADA")))));
    if (pessoa.Email().trimmed().isEmpty())
        pessoa.SetEmail(Texto(r, QStringLiteral("EMAIL")).trimmed());
}

int TLGPersistirImportacaoPessoa::MarcarItens(TRegistro* registro, TListaItens& itens, const QStringList& campos,
                                              int quantidade, bool (TItem::*vinculado)() const,
                                              const TCriticaItem& critica)
{
    int contagem = 0;
    for (int i = 0; i < quantidade && i < campos.size(); ++i) {
        TItem* item = itens.ItemPorCodigo(i + 1);
        if (!item)
            continue;
        if ((item->*vinculado)()) {
            ++contagem;
            continue;
        }
        if (Inteiro(registro, campos.at(i)) != 1 || item->Marcado())
            continue;
        // Marked first, so a rule that needs the item itself (the multiple
        // deficiency) sees it; a refusal takes the mark back.
        item->SetMarcado(true);
        const QString texto = critica ? critica(*item) : QString();
        if (!texto.trimmed().isEmpty()) {
            item->SetMarcado(false);
            AdicionarCriticaCampo(registro, campos.at(i), EscolaInep(), texto);
            continue;
        }
        item->SetAcao(EnAcoes{EnAcao::Inclusao});
        ++contagem;
    }
    return contagem;
}

int TLGPersistirImportacaoPessoa::MarcarItensExclusivos(TRegistro* registro, TListaItens& itens,
                                                        const QStringList& campos, bool (TItem::*vinculado)() const,
                                                        const QString& conflito, const TCriticaItem& critica)
{
    const int nenhum = int(campos.size());
    TItem* itemNenhum = itens.ItemPorCodigo(nenhum);
    const bool nenhumVinculado = itemNenhum && (itemNenhum->*vinculado)();
    if (Inteiro(registro, campos.last()) != 1) {
        const int contagem = MarcarItens(registro, itens, campos, nenhum - 1, vinculado, critica);
        if (nenhumVinculado && contagem > 0) {
            itemNenhum->SetMarcado(false);
            itemNenhum->SetAcao(EnAcoes{EnAcao::Exclusao});
        }
        return contagem;
    }
    if (nenhumVinculado)
        return 1;
    int outros = 0;
    for (int codigo = 1; codigo < nenhum; ++codigo)
        if (const TItem* item = itens.ItemPorCodigo(codigo); item && item->Marcado())
            ++outros;
    if (outros > 0) {
        AdicionarCriticaCampo(registro, campos.last(), EscolaInep(), conflito);
        return outros;
    }
    if (!itemNenhum)
        return 0;
    itemNenhum->SetMarcado(true);
    itemNenhum->SetAcao(EnAcoes{EnAcao::Inclusao});
    return 1;
}

template void TLGPersistirImportacaoPessoa::PreencherCPF<TServidor>(TServidor&);
template void TLGPersistirImportacaoPessoa::PreencherCPF<TAluno>(TAluno&);
template bool TLGPersistirImportacaoPessoa::PreencherNome<TServidor>(TServidor&);
template bool TLGPersistirImportacaoPessoa::PreencherNome<TAluno>(TAluno&);
template void TLGPersistirImportacaoPessoa::PreencherFiliacao<TServidor>(TServidor&);
template void TLGPersistirImportacaoPessoa::PreencherFiliacao<TAluno>(TAluno&);
template void TLGPersistirImportacaoPessoa::PreencherIdentidade<TServidor>(TServidor&);
template void TLGPersistirImportacaoPessoa::PreencherIdentidade<TAluno>(TAluno&);
template void TLGPersistirImportacaoPessoa::PreencherResidencia<TServidor>(TServidor&);
template void TLGPersistirImportacaoPessoa::PreencherResidencia<TAluno>(TAluno&);
