/*
 * Takes one person line of a census file to a saved staff member or student, with the steps the
 * two kinds share. SalvarPessoa drives it: it turns the record "30" into a set of keys, has
 * TIdentificacaoPessoaCenso decide between a new person, a stored one and a refusal, loads the
 * person and then runs the save step its caller passes in. The Preencher templates copy the line
 * into the loaded person under differing rules on what may replace a stored value, and the Marcar
 * methods do the same for lists of coded items. Critics that tell of an imported line wait in
 * m_criticasSeImportada until the save has succeeded, so what queues them has to run inside that
 * save step.
 */
#include "UntLGPersistirImportacaoPessoa.h"

#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "IntProgresso.h"
#include "NxqMorUtils.h"
#include "UntChavesPessoa.h"
#include "UntLGConfiguracoes.h"
#include "UntDataAccess.h"
#include "UntLGControlUtils.h"

#include <QDate>

#include <algorithm>

namespace CamposImportacao {

// A null record gives an invalid QDate, so a caller needs no test of its own. The field is used as
// soon as it is looked up, so campo has to name a field of the record.
QDate Data(const TRegistro* registro, const QString& campo)
{
    return registro ? registro->CampoPorNome(campo)->GetValorData() : QDate();
}

}  // namespace CamposImportacao

using namespace CamposImportacao;

namespace {

// Gives 0 when there is no configuration or the municipality is not a positive code, so a person
// without a municipality gets 0 for the state too.
int UFMunicipio(int municipio)
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes && municipio > 0 ? configuracoes->CodigoUFMunicipio(municipio) : 0;
}

}  // namespace

// The record is kept as a plain pointer and read by most methods here, so it has to outlive this
// object. It may be null: SalvarPessoa then returns false at once.
TLGPersistirImportacaoPessoa::TLGPersistirImportacaoPessoa(TImportacaoCenso& importacao, TRegistro* registro00,
                                                           TRegistro* registro30)
    : TLGPersistirImportacao(importacao, registro00), m_registro30(registro30)
{
}

// The text is a function-local static, so the reference returned stays good after the call.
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

// Runs one step and turns an exception into a plain false. The reason is written only when the
// step throws: a step that returns false leaves motivo as it was, so whatever reason was put there
// before stands. Exceptions not derived from std::exception pass through.
bool TLGPersistirImportacaoPessoa::Passo(const std::function<bool()>& passo, QString* motivo)
{
    try {
        return passo();
    } catch (const std::exception& erro) {
        // A cancellation is thrown on, since it has to stop the import; swallowed here, it would
        // be reported as one more line that failed to save.
        if (Progresso::Cancelado(erro))
            throw;
        if (motivo)
            *motivo = QString::fromUtf8(erro.what());
        return false;
    }
}

// Builds the keys by which the line is matched with earlier lines and with stored people.
TIdentificacaoPessoaCenso::TLinha TLGPersistirImportacaoPessoa::LinhaDoArquivo() const
{
    TIdentificacaoPessoaCenso::TLinha linha;
    linha.Pessoa.CodigoInep = Inteiro(m_registro30, QStringLiteral("CODIGO INEP"));
    // A CPF that fails validation is left out of the keys, so the line is identified as if it had
    // none; PreencherCPF is what reports it. A valid one is reduced to digits, the form in which
    // Pessoas reads the stored ones.
    const QString cpf = Texto(m_registro30, QStringLiteral("CPF")).trimmed();
    if (!cpf.isEmpty() && MorUtils::ValidarCPF(cpf))
        linha.Pessoa.CPF = MorUtils::SomenteNumeros(cpf);
    linha.Pessoa.Nome = Texto(m_registro30, QStringLiteral("NOME")).trimmed();
    linha.Pessoa.Nascimento = Data(m_registro30, QStringLiteral("DATA NASCIMENTO"));
    linha.ChaveArquivo = Texto(m_registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
    linha.Escola = Inteiro(Registro00(), QStringLiteral("CODIGO ESCOLA INEP"));
    linha.Numero = NumeroLinha(m_registro30);
    return linha;
}

namespace {

// The people a query reads (see LerPessoas), in the order of their codes.
QList<TIdentificacaoPessoaCenso::TPessoa> Pessoas(const QString& sql, const TParametros& parametros)
{
    // Columns are read by position, so each query has to select code, name, birth date, census
    // code and CPF in this order, with the certificate as an optional sixth.
    TDataAccess dados;
    auto comando = dados.NovoSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    // Five columns mean a query without the certificate: index 5 would then be past the last
    // column, and the field stays as constructed.
    const bool comCertidao = comando->QuantidadeCampos() > 5;
    QList<TIdentificacaoPessoaCenso::TPessoa> pessoas;
    for (; !comando->Eof(); comando->Proximo()) {
        TIdentificacaoPessoaCenso::TPessoa pessoa;
        pessoa.Codigo = comando->Valor(0).toLongLong();
        pessoa.Nome = comando->Valor(1).toString();
        pessoa.Nascimento = comando->Valor(2).toDate();
        // Read through text and trimmed, so a padded code still converts; null, blank or
        // non-numeric content becomes 0.
        pessoa.CodigoInep = comando->Valor(3).toString().trimmed().toLongLong();
        pessoa.CPF = ChavesPessoa::Digitos(comando->Valor(4).toString());
        if (comCertidao)
            pessoa.Certidao = ChavesPessoa::Digitos(comando->Valor(5).toString());
        pessoas << pessoa;
    }
    // Sorted here: an ORDER BY of the code would have the engine walk the
    // whole primary key for each line instead of the few rows an index found.
    std::sort(pessoas.begin(), pessoas.end(),
              [](const TIdentificacaoPessoaCenso::TPessoa& a, const TIdentificacaoPessoaCenso::TPessoa& b) {
                  return a.Codigo < b.Codigo;
              });
    return pessoas;
}

// A stored name holds this many characters at most (the people's NOME
// columns).
constexpr int kTamanhoNome = 100;

}  // namespace

// The query has to name its one parameter :K, which is bound to valor.
QList<TIdentificacaoPessoaCenso::TPessoa> TLGPersistirImportacaoPessoa::LerPessoas(const QString& sql,
                                                                                   const QVariant& valor)
{
    return Pessoas(sql, {{QStringLiteral("K"), valor}});
}

// Gives the WHERE condition for the queries of LerPessoasPorNomeENascimento, which binds its two
// parameters: :K the birth date and :N the name without blanks.
QString TLGPersistirImportacaoPessoa::CondicaoNomeENascimento()
{
    // The indexes hold this very expression: the blanks QString::simplified
    // folds that Windows-1252 holds (space, tab, line feed, vertical tab,
    // form feed, carriage return, no-break space), all taken out.
    QString nome = QStringLiteral("REPLACE(NOME, ' ', '')");
    // Each turn wraps the expression so far in one more REPLACE: the space is innermost, then 9,
    // and 160 ends outermost. The order is part of the expression, so reordering the codes here
    // would stop it from matching the indexes.
    for (const int branco : {9, 10, 11, 12, 13, 160})
        nome = QStringLiteral("REPLACE(%1, ASCII_CHAR(%2), '')").arg(nome).arg(branco);
    // With kTamanhoNome at 100 the parameter becomes VARCHAR(100), which is why the caller turns
    // away longer names before it runs the query.
    return QStringLiteral("DATANASCIMENTO = :K AND %1 COLLATE WIN_PTBR = CAST(:N AS VARCHAR(%2) CHARACTER SET WIN1252)")
        .arg(nome)
        .arg(kTamanhoNome);
}

QList<TIdentificacaoPessoaCenso::TPessoa> TLGPersistirImportacaoPessoa::LerPessoasPorNomeENascimento(
    const QString& sql, const QString& nome, const QDate& nascimento)
{
    // The line's name as the decision compares it, without its blanks (the
    // comparison leaves single spaces only): WIN_PTBR takes its capitals and
    // unaccented letters for the stored ones, so every stored name that
    // compares equal is read. A compared name longer than a stored name can
    // be is none's.
    QString semBrancos = TIdentificacaoPessoaCenso::NomeComparado(nome);
    // The length is taken while the single spaces are still in. A compared name of 101 characters,
    // spaces included, returns an empty list without touching the database.
    if (semBrancos.size() > kTamanhoNome)
        return {};
    semBrancos.remove(QLatin1Char(' '));
    return Pessoas(sql, {{QStringLiteral("K"), nascimento}, {QStringLiteral("N"), semBrancos}});
}

// Returns true only when the person was saved. Each line that has a record ends in one of three
// ways: refused by the decision, failed in loading or saving, or imported. The first two leave a
// critic and mark the line as not imported; the third sets its destination.
bool TLGPersistirImportacaoPessoa::SalvarPessoa(TImportacaoCenso::EnPessoa tipo, const std::function<bool()>& salvar)
{
    if (!m_registro30)
        return false;
    const TIdentificacaoPessoaCenso::TLinha linha = LinhaDoArquivo();
    // Every line is kept under its keys, refused or not: a key given twice
    // in one school is seen whichever line comes third.
    const QList<TIdentificacaoPessoaCenso::TLinha> anteriores = Importacao().LinhasComChaves(tipo, linha);
    // Registered after the earlier lines were fetched, so the line is not compared with itself.
    Importacao().RegistrarLinha(tipo, linha);
    TIdentificacaoPessoaCenso::TDecisao decisao;
    // Emptied before the save step runs, so critics queued by an earlier call cannot be reported
    // for this one.
    m_criticasSeImportada.clear();
    // Decision, loading and saving share one Passo, so an exception in any of them ends as a
    // failed line with its reason in m_motivo, and the import can go on to the next line.
    bool salva = Passo(
        [&] {
            decisao = TIdentificacaoPessoaCenso::Decidir(linha, anteriores,
                                                         Importacao().PessoasTomadas(tipo, linha.Escola), Buscas(),
                                                         tipo == TImportacaoCenso::EnPessoa::Servidor);
            if (decisao.Desfecho == TIdentificacaoPessoaCenso::EnDesfecho::Recusada)
                return false;
            // Code 0 stands for a new person; otherwise the stored person is loaded first, so that
            // the save step can see which values are already filled.
            Carregar(decisao.Desfecho == TIdentificacaoPessoaCenso::EnDesfecho::Gravada ? decisao.Gravada.Codigo : 0);
            return salvar();
        },
        &m_motivo);
    // Passo returns false for a refusal and for a failed save alike, so the outcome is looked at
    // again here to choose the critic: a refusal carries its own field and reason, a failure gets
    // the general text below.
    if (decisao.Desfecho == TIdentificacaoPessoaCenso::EnDesfecho::Recusada) {
        if (decisao.DoCampo)
            AdicionarCriticaCampo(m_registro30, decisao.Campo, EscolaInep(),
                                  ComMotivo(QStringLiteral("Valor do campo inválido."), decisao.Motivo));
        else
            AdicionarCritica(m_registro30, decisao.Campo, EscolaInep(), decisao.Motivo);
        Importacao().LinhaNaoImportada(m_registro30);
        return false;
    }
    if (salva) {
        m_importada = true;
        // Recorded only after the save, with the code the person now has. Later decisions for the
        // same school receive the people taken so far, and a line that failed must not count as
        // having taken one.
        Importacao().RegistrarPessoaTomada(tipo, CodigoCarregado(), linha);
        if (!decisao.Aviso.isEmpty())
            AdicionarCritica(m_registro30, QStringLiteral("Todos"), EscolaInep(), decisao.Aviso);
        // The save is done, so the critics that say the rest of the line was imported are now true
        // and can be reported.
        for (const TCriticaSeImportada& critica : std::as_const(m_criticasSeImportada))
            AdicionarCriticaCampo(m_registro30, critica.Campo, EscolaInep(), critica.Texto, critica.Tipo);
        m_criticasSeImportada.clear();
        // A new person counts as Gravada; one that was already stored counts as Atualizada, even
        // if no value changed.
        Importacao().SetDestino(m_registro30, decisao.Desfecho == TIdentificacaoPessoaCenso::EnDesfecho::Nova
                                                  ? TImportacaoCenso::EnDestinoLinha::Gravada
                                                  : TImportacaoCenso::EnDestinoLinha::Atualizada);
        return true;
    }
    // A line refused here keeps no critic that says the rest of it was
    // imported.
    m_criticasSeImportada.clear();
    AdicionarCritica(m_registro30, QStringLiteral("Todos"), EscolaInep(), ComMotivo(FalhaSalvar(), m_motivo));
    Importacao().LinhaNaoImportada(m_registro30);
    return false;
}

// Tells whether the file's key may be written. It is accepted when nothing is stored, when the
// file has none, or when both are the same key; a different one is refused with a queued critic
// and the stored value stays. True also covers a blank file value, so a caller that writes on true
// has to rule out the blank first, as PreencherCPF does.
bool TLGPersistirImportacaoPessoa::ChaveAceita(const QString& campo, const QString& nomeChave, bool gravadaPreenchida,
                                               const QString& gravado, const QString& doArquivo)
{
    if (!gravadaPreenchida || doArquivo.trimmed().isEmpty() || ChavesPessoa::MesmaChave(gravado, doArquivo))
        return true;
    AdicionarCriticaSeImportada(
        campo, QStringLiteral("%1 do arquivo, %2, não substitui o valor gravado no banco de dados para a pessoa desta "
                              "linha, %3: um valor gravado nunca é trocado pela importação. O restante da linha foi "
                              "importado.")
                   .arg(nomeChave, doArquivo.trimmed(), gravado.trimmed()));
    return false;
}

// Only queues the critic: SalvarPessoa reports it after a successful save and drops it otherwise.
void TLGPersistirImportacaoPessoa::AdicionarCriticaSeImportada(const QString& campo, const QString& texto,
                                                               EnTipoCritica tipo)
{
    m_criticasSeImportada.append({campo, texto, tipo});
}

// Picks the code that names the person in order of preference: the census code passed in, the one
// on the record, then the entity's own code. With 0 passed in and 123 on the record the result is
// "123"; with neither positive, it is the entity's code as text.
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

// A blank CPF leaves the person untouched. An invalid one is criticised at once instead of being
// queued, since that text holds whether or not the line is saved.
template <class P>
void TLGPersistirImportacaoPessoa::PreencherCPF(P& pessoa)
{
    const QString cpf = Texto(m_registro30, QStringLiteral("CPF")).trimmed();
    if (cpf.isEmpty())
        return;
    if (MorUtils::ValidarCPF(cpf)) {
        // Formatted before it is compared and set, so a stored CPF that is the same key in another
        // layout is rewritten in this one.
        const QString formatado = TIdentificacaoPessoaCenso::CPFFormatado(cpf);
        if (ChaveAceita(QStringLiteral("CPF"), QStringLiteral("O CPF"), ChavesPessoa::CPFPreenchido(pessoa.CPF()),
                        pessoa.CPF(), formatado))
            pessoa.SetCPF(formatado);
    }
    else
        AdicionarCriticaCampo(m_registro30, QStringLiteral("CPF"), EscolaInep(), QStringLiteral("Valor do campo inválido."));
}

// The name is required: a blank one records the reason through Falhou and returns false, so the
// caller has to check the result before saving.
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
    const QString gravado = pessoa.Nome().trimmed();
    if (gravado.isEmpty()
        || TIdentificacaoPessoaCenso::NomeComparado(gravado) != TIdentificacaoPessoaCenso::NomeComparado(nome)) {
        // A person found by a key, with his name corrected in the census:
        // the report says what the name was, as what was done, not as an
        // error.
        if (!gravado.isEmpty())
            AdicionarCriticaSeImportada(QStringLiteral("NOME"),
                                        QStringLiteral("O nome gravado no banco de dados para a pessoa desta linha, "
                                                       "%1, foi trocado pelo nome do arquivo, %2.")
                                            .arg(gravado, nome),
                                        EnTipoCritica::Alerta);
        // Reached for a stored name that is blank, without an alert, and for one that really
        // differs, with the alert queued above.
        pessoa.SetNome(nome);
    }
    return true;
}

// Fills the parents' names. A blank in the file does not erase a stored name, and a replaced one
// raises no alert, unlike the person's own name.
template <class P>
void TLGPersistirImportacaoPessoa::PreencherFiliacao(P& pessoa)
{
    // Only the stored name is stripped of accents and capitalised; the file's is compared as it
    // comes. A stored name that differs just in accents or case therefore keeps its spelling.
    const auto pai = [&](const QString& campo, const QString& atual, auto definir) {
        const QString nome = Texto(m_registro30, campo).trimmed();
        if (!nome.isEmpty() && ControlUtils::RemoverAcentosMaiusculas(atual) != nome)
            (pessoa.*definir)(nome);
    };
    pai(QStringLiteral("MAE"), pessoa.NomeMae(), &P::SetNomeMae);
    pai(QStringLiteral("PAI"), pessoa.NomePai(), &P::SetNomePai);
    // Tested after both names were set, so a name already stored counts as much as one from the
    // file. The critic appears only when the line declares parents and the person still has
    // neither, and it does not stop the import.
    if (Inteiro(m_registro30, QStringLiteral("FILIACAO")) == 1 && pessoa.NomeMae().trimmed().isEmpty()
        && pessoa.NomePai().trimmed().isEmpty())
        AdicionarCriticaCampo(m_registro30, QStringLiteral("FILIACAO"), EscolaInep(),
                              QStringLiteral("Foi informado filiação como pai e/ou mãe, porém o nome do pai e da mãe "
                                             "não foram localizados."));
}

// Two rules apply. Sex, colour, deficiency and NIS follow the file whenever it fills them;
// nationality, country of origin and birthplace are taken only when the person has none stored.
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
    // The state is derived from the municipality and set along with it, so the two cannot disagree
    // after an import. A stored municipality keeps its stored state.
    if (pessoa.CodigoNaturalidade() == 0) {
        pessoa.SetCodigoNaturalidade(int(Inteiro(r, QStringLiteral("MUNICIPIO NASCIMENTO"))));
        pessoa.SetCodigoUFNaturalidade(UFMunicipio(pessoa.CodigoNaturalidade()));
    }
    // A filled value other than 1 clears the mark, while a blank leaves the stored answer alone.
    if (Preenchido(r, QStringLiteral("DEFICIENCIA")))
        pessoa.SetPossuiDeficiencia(Inteiro(r, QStringLiteral("DEFICIENCIA")) == 1);
    if (Preenchido(r, QStringLiteral("NIS")))
        pessoa.SetNIS(Inteiro(r, QStringLiteral("NIS")));
}

// Only fills gaps: each residence value already stored is kept, and the file's is ignored without
// a critic.
template <class P>
void TLGPersistirImportacaoPessoa::PreencherResidencia(P& pessoa)
{
    TRegistro* r = m_registro30;
    // The country taken when neither the person nor the file gives one.
    constexpr int kBrasil = 76;
    if (pessoa.CodigoPais() == 0)
        pessoa.SetCodigoPais(Preenchido(r, QStringLiteral("PAIS RESIDENCIA"))
                                 ? int(Inteiro(r, QStringLiteral("PAIS RESIDENCIA")))
                                 : kBrasil);
    // The file's CEP is validated only when it would be used, so a bad one goes unreported for a
    // person who already has a CEP. A refused CEP leaves the field blank and the rest of the line
    // goes on.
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

// Marks the items the file sets to 1 and returns how many are linked or newly marked. Position i
// in campos stands for item code i + 1, so the order of the field names matters. With fields 1, 0,
// 1, no refusal and nothing linked, items 1 and 3 are marked and the result is 2; were item 2
// already linked, it would be 3.
int TLGPersistirImportacaoPessoa::MarcarItens(TRegistro* registro, TListaItens& itens, const QStringList& campos,
                                              int quantidade, bool (TItem::*vinculado)() const,
                                              const TCriticaItem& critica)
{
    int contagem = 0;
    for (int i = 0; i < quantidade && i < campos.size(); ++i) {
        TItem* item = itens.ItemPorCodigo(i + 1);
        if (!item)
            continue;
        // A linked item counts whatever the file says: a 0 in the file does not remove it.
        if ((item->*vinculado)()) {
            ++contagem;
            continue;
        }
        // An item marked but not linked is passed over without being counted or checked again.
        if (Inteiro(registro, campos.at(i)) != 1 || item->Marcado())
            continue;
        // Marked first, so a rule that needs the item itself (the multiple
        // deficiency) sees it; a refusal takes the mark back.
        item->SetMarcado(true);
        // An empty critica means there is no rule, and the item is accepted.
        const QString texto = critica ? critica(*item) : QString();
        if (!texto.trimmed().isEmpty()) {
            item->SetMarcado(false);
            AdicionarCriticaCampo(registro, campos.at(i), EscolaInep(), texto);
            continue;
        }
        // The insertion is requested only once the rule has accepted the item, so a refused one
        // leaves no pending action.
        item->SetAcao(EnAcoes{EnAcao::Inclusao});
        ++contagem;
    }
    return contagem;
}

// Handles a list whose last field means "none of the others". That answer and the other items must
// not stand together, and when they clash the specific items win. Returns how many items hold
// afterwards, counting "none" as one when the file confirms it. campos must not be empty, since
// its last entry is read.
int TLGPersistirImportacaoPessoa::MarcarItensExclusivos(TRegistro* registro, TListaItens& itens,
                                                        const QStringList& campos, bool (TItem::*vinculado)() const,
                                                        const QString& conflito, const TCriticaItem& critica)
{
    // The number of fields is also the code of the "none" item: with five fields it is item 5, and
    // the others are 1 to 4.
    const int nenhum = int(campos.size());
    TItem* itemNenhum = itens.ItemPorCodigo(nenhum);
    const bool nenhumVinculado = itemNenhum && (itemNenhum->*vinculado)();
    if (Inteiro(registro, campos.last()) != 1) {
        // Called with one item less, so "none" is not handled as an ordinary item.
        const int contagem = MarcarItens(registro, itens, campos, nenhum - 1, vinculado, critica);
        // A stored "none" gives way only when at least one other item holds. If the file marks
        // nothing, or each mark is refused, it stays linked and the result is 0.
        if (nenhumVinculado && contagem > 0) {
            itemNenhum->SetMarcado(false);
            itemNenhum->SetAcao(EnAcoes{EnAcao::Exclusao});
        }
        return contagem;
    }
    // The file confirms what is stored, so nothing is changed.
    if (nenhumVinculado)
        return 1;
    // Counts by mark rather than by link, so items marked earlier but not yet saved also block
    // "none".
    int outros = 0;
    for (int codigo = 1; codigo < nenhum; ++codigo)
        if (const TItem* item = itens.ItemPorCodigo(codigo); item && item->Marcado())
            ++outros;
    // The items already marked are kept and the file's "none" is criticised with the caller's
    // text.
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

// The template bodies live in this source file, so other units can link only to the versions
// instantiated here. Another person type would need its own line for each template it uses.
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
