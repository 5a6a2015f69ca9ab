#include "UntIdentificacaoPessoaCenso.h"

#include "UntLGControlUtils.h"
#include "UntLGPersistirImportacao.h"

#include <QPair>
#include <QStringList>

namespace {

using TPessoa = TIdentificacaoPessoaCenso::TPessoa;
using TLinha = TIdentificacaoPessoaCenso::TLinha;

enum class EnChave { CodigoInep, CPF, Certidao, ChaveArquivo };

struct TChave {
    EnChave Qual;
    QString Valor;  // as shown
};

// How each key is named in the sentences, and its census column.
struct TNomesChave {
    const char* Coluna;
    const char* Artigo;     // "O CPF"
    const char* Mesmo;      // "o mesmo CPF"
    const char* Informado;  // "informado"
};

TNomesChave Nomes(EnChave chave)
{
    switch (chave) {
    case EnChave::CodigoInep:
        return {"CODIGO INEP", "O código INEP", "o mesmo código INEP", "informado"};
    case EnChave::CPF:
        return {"CPF", "O CPF", "o mesmo CPF", "informado"};
    case EnChave::Certidao:
        return {"MATRICULA CERTIDAO", "A matrícula da certidão", "a mesma matrícula da certidão", "informada"};
    case EnChave::ChaveArquivo:
        break;
    }
    return {"CODIGO PESSOA ENTIDADE", "A chave", "a mesma chave", "informada"};
}

QString U(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The stored keys of the line, in the order they are looked at.
QList<TChave> ChavesGravaveis(const TPessoa& pessoa)
{
    QList<TChave> chaves;
    if (pessoa.CodigoInep > 0)
        chaves.append({EnChave::CodigoInep, QString::number(pessoa.CodigoInep)});
    if (!pessoa.CPF.isEmpty())
        chaves.append({EnChave::CPF, TIdentificacaoPessoaCenso::CPFFormatado(pessoa.CPF)});
    if (!pessoa.Certidao.isEmpty())
        chaves.append({EnChave::Certidao, pessoa.Certidao});
    return chaves;
}

// The first key the two lines share: the file's own key only within one
// school.
bool ChaveComum(const TLinha& a, const TLinha& b, TChave& comum)
{
    if (a.Pessoa.CodigoInep > 0 && a.Pessoa.CodigoInep == b.Pessoa.CodigoInep)
        comum = {EnChave::CodigoInep, QString::number(a.Pessoa.CodigoInep)};
    else if (!a.Pessoa.CPF.isEmpty() && a.Pessoa.CPF == b.Pessoa.CPF)
        comum = {EnChave::CPF, TIdentificacaoPessoaCenso::CPFFormatado(a.Pessoa.CPF)};
    else if (!a.Pessoa.Certidao.isEmpty() && a.Pessoa.Certidao == b.Pessoa.Certidao)
        comum = {EnChave::Certidao, a.Pessoa.Certidao};
    else if (!a.ChaveArquivo.isEmpty() && a.ChaveArquivo == b.ChaveArquivo && a.Escola == b.Escola)
        comum = {EnChave::ChaveArquivo, a.ChaveArquivo};
    else
        return false;
    return true;
}

QList<TPessoa> Buscar(const std::function<QList<TPessoa>(const QString&)>& busca, const QString& valor)
{
    return busca && !valor.isEmpty() ? busca(valor) : QList<TPessoa>();
}

}  // namespace

QString TIdentificacaoPessoaCenso::NomeComparado(const QString& nome)
{
    return ControlUtils::RemoverAcentosMaiusculas(nome).simplified();
}

bool TIdentificacaoPessoaCenso::MesmoNomeENascimento(const TPessoa& a, const TPessoa& b)
{
    return NomeComparado(a.Nome) == NomeComparado(b.Nome) && a.Nascimento == b.Nascimento;
}

bool TIdentificacaoPessoaCenso::ChavesEmConflito(const TPessoa& a, const TPessoa& b)
{
    return (a.CodigoInep > 0 && b.CodigoInep > 0 && a.CodigoInep != b.CodigoInep)
           || (!a.CPF.isEmpty() && !b.CPF.isEmpty() && a.CPF != b.CPF)
           || (!a.Certidao.isEmpty() && !b.Certidao.isEmpty() && a.Certidao != b.Certidao);
}

QString TIdentificacaoPessoaCenso::Quem(const TPessoa& pessoa)
{
    const QString nome = pessoa.Nome.trimmed();
    return pessoa.Nascimento.isValid()
               ? QStringLiteral("%1, nascido(a) em %2").arg(nome, pessoa.Nascimento.toString(QStringLiteral("dd/MM/yyyy")))
               : nome;
}

QString TIdentificacaoPessoaCenso::CPFFormatado(const QString& digitos)
{
    return TLGPersistirImportacao::FormatarMascara(QStringLiteral("999.999.999-99;0"), digitos);
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::Decidir(const TLinha& linha,
                                                                       const QList<TLinha>& anteriores,
                                                                       const TTomadas& tomadas, const TBuscas& buscas,
                                                                       bool servidor)
{
    // 1. The earlier lines of the run: a key given twice in one school is
    // refused, whoever the two are; on another school's lines the same
    // person (name, birth date and no key against another) is one person.
    for (const TLinha& anterior : anteriores) {
        TChave comum;
        if (!ChaveComum(linha, anterior, comum))
            continue;
        const bool mesma = MesmoNomeENascimento(linha.Pessoa, anterior.Pessoa)
                           && !ChavesEmConflito(linha.Pessoa, anterior.Pessoa);
        if (mesma && anterior.Escola != linha.Escola)
            continue;
        return RecusaRepetida(linha, anterior);
    }

    // 2. The stored holders of the line's keys, all of them before any is
    // taken: two different people refuse the line.
    QList<QPair<QString, TPessoa>> donos;  // (key as said, holder)
    const auto dono = [&](const TChave& chave, const QList<TPessoa>& pessoas) {
        for (const TPessoa& pessoa : pessoas)
            if (pessoa.Codigo > 0)
                donos.append({QStringLiteral("%1 %2").arg(U(Nomes(chave.Qual).Artigo), chave.Valor), pessoa});
    };
    for (const TChave& chave : ChavesGravaveis(linha.Pessoa)) {
        switch (chave.Qual) {
        case EnChave::CodigoInep:
            dono(chave, buscas.PorCodigoInep ? buscas.PorCodigoInep(linha.Pessoa.CodigoInep) : QList<TPessoa>());
            break;
        case EnChave::CPF:
            dono(chave, Buscar(buscas.PorCPF, linha.Pessoa.CPF));
            break;
        case EnChave::Certidao:
            dono(chave, Buscar(buscas.PorCertidao, linha.Pessoa.Certidao));
            break;
        case EnChave::ChaveArquivo:
            break;
        }
    }
    for (const auto& [chave, pessoa] : donos)
        if (pessoa.Codigo != donos.first().second.Codigo)
            return RecusaGravadas(linha, donos, servidor);
    if (donos.isEmpty())
        return PorNomeENascimento(linha, tomadas, buscas, servidor);
    const TPessoa& gravada = donos.first().second;
    const QString nomeGravado = NomeComparado(gravada.Nome);
    const QString nomeLinha = NomeComparado(linha.Pessoa.Nome);
    const bool outroNome = !nomeGravado.isEmpty() && !nomeLinha.isEmpty() && nomeGravado != nomeLinha;
    // Another person: both the name and the birth date known and different.
    // One of them alone is the same person corrected, unless another key of
    // the line is not his either: then the name says who the line is.
    if (outroNome && gravada.Nascimento.isValid() && linha.Pessoa.Nascimento.isValid()
        && gravada.Nascimento != linha.Pessoa.Nascimento)
        return RecusaGravadas(linha, donos, servidor);
    if (outroNome && ChavesEmConflito(gravada, linha.Pessoa))
        return RecusaOutraChave(linha, donos.first().first, gravada, servidor);
    return Gravada(gravada, tomadas, servidor);
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::PorNomeENascimento(const TLinha& linha,
                                                                                  const TTomadas& tomadas,
                                                                                  const TBuscas& buscas,
                                                                                  bool servidor)
{
    // 3. No key found anyone: the stored person of the same name and birth
    // date, unless he carries another census code, CPF or certificate (then
    // they are two people, and the report names him beside the new one).
    // Two such people are not chosen between.
    TDecisao decisao;
    if (!buscas.PorNomeENascimento || !linha.Pessoa.Nascimento.isValid()
        || NomeComparado(linha.Pessoa.Nome).isEmpty())
        return decisao;
    QList<TPessoa> candidatas;
    QStringList homonimos;
    for (const TPessoa& pessoa : buscas.PorNomeENascimento(linha.Pessoa.Nome, linha.Pessoa.Nascimento)) {
        if (pessoa.Codigo <= 0 || !MesmoNomeENascimento(pessoa, linha.Pessoa))
            continue;
        if (ChavesEmConflito(pessoa, linha.Pessoa))
            homonimos << U("%1, com %2").arg(QuemGravada(pessoa, servidor), ChavesDiferentes(pessoa, linha.Pessoa));
        else
            candidatas << pessoa;
    }
    if (candidatas.size() == 1)
        return Gravada(candidatas.first(), tomadas, servidor);
    if (candidatas.size() > 1) {
        QStringList nomeadas;
        for (const TPessoa& pessoa : candidatas)
            nomeadas << QuemGravada(pessoa, servidor);
        decisao.Desfecho = EnDesfecho::Recusada;
        decisao.Campo = QStringLiteral("Todos");
        decisao.Motivo = U("A linha não foi importada: %1 pessoas do banco de dados têm o nome e a data de "
                           "nascimento desta linha (%2), e nenhum código INEP, CPF ou certidão diz qual delas ela é: "
                           "%3. A importação não escolhe entre elas: informe na linha o código INEP, o CPF ou a "
                           "certidão da pessoa.")
                             .arg(candidatas.size())
                             .arg(Quem(linha.Pessoa), nomeadas.join(QStringLiteral("; ")));
        return decisao;
    }
    if (!homonimos.isEmpty())
        decisao.Aviso = U("Esta linha (%1) foi importada como uma nova pessoa, pois a pessoa do banco de dados com o "
                          "mesmo nome e a mesma data de nascimento tem outra chave: %2. Se for a mesma pessoa, "
                          "confira o código INEP, o CPF e a certidão das duas.")
                            .arg(Quem(linha.Pessoa), homonimos.join(QStringLiteral("; ")));
    return decisao;
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::Gravada(const TPessoa& gravada,
                                                                       const TTomadas& tomadas, bool servidor)
{
    TDecisao decisao;
    // A stored person is one line's of a school: a second line of the school
    // would be written over the first.
    const auto tomada = tomadas.constFind(gravada.Codigo);
    if (tomada != tomadas.cend()) {
        decisao.Desfecho = EnDesfecho::Recusada;
        decisao.Campo = QStringLiteral("Todos");
        const QString onde = tomada->Numero.isEmpty() ? QStringLiteral("anterior") : tomada->Numero;
        decisao.Motivo = U("A linha não foi importada: ela é, no banco de dados, %1, que a linha %2 (%3) já "
                           "importou. Uma pessoa é importada de uma só linha da escola, para que uma linha não seja "
                           "gravada sobre a outra.")
                             .arg(QuemGravada(gravada, servidor), onde, Quem(tomada->Pessoa));
        return decisao;
    }
    decisao.Desfecho = EnDesfecho::Gravada;
    decisao.Gravada = gravada;
    return decisao;
}

QString TIdentificacaoPessoaCenso::QuemGravada(const TPessoa& pessoa, bool servidor)
{
    return QStringLiteral("%1 (%2 de código %3)")
        .arg(Quem(pessoa), servidor ? QStringLiteral("servidor") : QStringLiteral("aluno"))
        .arg(pessoa.Codigo);
}

QString TIdentificacaoPessoaCenso::ChavesDiferentes(const TPessoa& gravada, const TPessoa& linha)
{
    QStringList chaves;
    if (gravada.CodigoInep > 0 && linha.CodigoInep > 0 && gravada.CodigoInep != linha.CodigoInep)
        chaves << U("o código INEP %1").arg(gravada.CodigoInep);
    if (!gravada.CPF.isEmpty() && !linha.CPF.isEmpty() && gravada.CPF != linha.CPF)
        chaves << U("o CPF %1").arg(CPFFormatado(gravada.CPF));
    if (!gravada.Certidao.isEmpty() && !linha.Certidao.isEmpty() && gravada.Certidao != linha.Certidao)
        chaves << U("a matrícula da certidão %1").arg(gravada.Certidao);
    return chaves.join(QStringLiteral(" e "));
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::RecusaOutraChave(const TLinha& linha,
                                                                                const QString& chave,
                                                                                const TPessoa& gravada, bool servidor)
{
    TDecisao decisao;
    decisao.Desfecho = EnDesfecho::Recusada;
    decisao.DoCampo = true;
    // The column of the key the stored person does not share.
    if (gravada.CodigoInep > 0 && linha.Pessoa.CodigoInep > 0 && gravada.CodigoInep != linha.Pessoa.CodigoInep)
        decisao.Campo = QString::fromLatin1(Nomes(EnChave::CodigoInep).Coluna);
    else if (!gravada.CPF.isEmpty() && !linha.Pessoa.CPF.isEmpty() && gravada.CPF != linha.Pessoa.CPF)
        decisao.Campo = QString::fromLatin1(Nomes(EnChave::CPF).Coluna);
    else
        decisao.Campo = QString::fromLatin1(Nomes(EnChave::Certidao).Coluna);
    decisao.Motivo = U("%1, desta linha (%2), é no banco de dados de %3, que tem outro nome e %4, diferente do desta "
                       "linha: são duas pessoas, e esta linha não foi importada, para que uma não seja gravada sobre a "
                       "outra.")
                         .arg(chave, Quem(linha.Pessoa), QuemGravada(gravada, servidor),
                              ChavesDiferentes(gravada, linha.Pessoa));
    return decisao;
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::RecusaRepetida(const TLinha& linha,
                                                                              const TLinha& anterior)
{
    TChave comum;
    ChaveComum(linha, anterior, comum);
    const TNomesChave nomes = Nomes(comum.Qual);
    TDecisao decisao;
    decisao.Desfecho = EnDesfecho::Recusada;
    const QString onde = anterior.Numero.isEmpty() ? QString() : anterior.Numero;
    if (MesmoNomeENascimento(linha.Pessoa, anterior.Pessoa) && !ChavesEmConflito(linha.Pessoa, anterior.Pessoa)
        && anterior.Escola == linha.Escola) {
        const QString oMesmo = comum.Qual == EnChave::ChaveArquivo
                                   ? QStringLiteral("a mesma chave %1 (CODIGO PESSOA ENTIDADE)").arg(comum.Valor)
                                   : QStringLiteral("%1 %2").arg(U(nomes.Mesmo), comum.Valor);
        decisao.Campo = QStringLiteral("Todos");
        decisao.Motivo = U("A linha não foi importada: ela repete a pessoa da linha %1 (%2), com %3. Uma pessoa é "
                           "importada de uma só linha da escola, para que uma linha não seja gravada sobre a outra.")
                             .arg(onde.isEmpty() ? QStringLiteral("anterior") : onde, Quem(linha.Pessoa), oMesmo);
        return decisao;
    }
    decisao.Campo = QString::fromLatin1(nomes.Coluna);
    decisao.DoCampo = true;
    decisao.Motivo = U("%1 %2, desta linha (%3), já foi %4 %5 para %6. Duas pessoas não podem ter %7: esta linha não "
                       "foi importada, para que uma não seja gravada sobre a outra.")
                         .arg(U(nomes.Artigo), comum.Valor, Quem(linha.Pessoa), U(nomes.Informado),
                              onde.isEmpty() ? QStringLiteral("em outra linha") : QStringLiteral("na linha %1").arg(onde),
                              Quem(anterior.Pessoa), U(nomes.Mesmo));
    return decisao;
}

TIdentificacaoPessoaCenso::TDecisao TIdentificacaoPessoaCenso::RecusaGravadas(
    const TLinha& linha, const QList<QPair<QString, TPessoa>>& donos, bool servidor)
{
    const auto deQuem = [&](const TPessoa& pessoa) { return QuemGravada(pessoa, servidor); };
    TDecisao decisao;
    decisao.Desfecho = EnDesfecho::Recusada;
    decisao.DoCampo = true;
    // The column of the key that names someone other than the first holder,
    // or the first key when there is one holder.
    const auto coluna = [&](const QString& chave) {
        for (const EnChave qual : {EnChave::CodigoInep, EnChave::CPF, EnChave::Certidao})
            if (chave.startsWith(U(Nomes(qual).Artigo) + QLatin1Char(' ')))
                return QString::fromLatin1(Nomes(qual).Coluna);
        return QStringLiteral("Todos");
    };
    const TPessoa& primeiro = donos.first().second;
    for (const auto& [chave, pessoa] : donos) {
        if (pessoa.Codigo == primeiro.Codigo)
            continue;
        decisao.Campo = coluna(chave);
        QStringList partes;
        for (const auto& [outraChave, outraPessoa] : donos)
            partes << U("%1 é de %2").arg(outraChave, deQuem(outraPessoa));
        decisao.Motivo = U("As chaves desta linha (%1) são de pessoas diferentes no banco de dados: %2. Esta linha não "
                           "foi importada, para que a chave de uma pessoa não seja gravada em outra.")
                             .arg(Quem(linha.Pessoa), partes.join(QStringLiteral("; ")));
        return decisao;
    }
    // One holder, with another name and another birth date.
    decisao.Campo = coluna(donos.first().first);
    decisao.Motivo = U("%1, desta linha (%2), é no banco de dados de %3. Nome e data de nascimento diferentes: são "
                       "duas pessoas, e esta linha não foi importada, para que uma não seja gravada sobre a outra.")
                         .arg(donos.first().first, Quem(linha.Pessoa), deQuem(primeiro));
    return decisao;
}
