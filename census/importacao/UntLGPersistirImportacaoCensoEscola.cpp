// TLGPersistirImportacaoCensoEscola: finding the school and filling its row.
#include "UntLGPersistirImportacaoCensoEscola.h"

#include "ClsEscola.h"
#include "ClsRegistro.h"
#include "ClsValida.h"
#include "EnumAcao.h"
#include "IntProgresso.h"
#include "UntIdentificacaoPessoaCenso.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"

#include <QStringList>

namespace {
// Shared by two critics: an invalid CEP shows it alone, while an invalid census code has the
// precise reason joined to it by ComMotivo.
const QString kInvalido = QString::fromUtf8("Valor do campo é inválido.");

// A stored text holds nothing: blank, or a mask's empty form (no digit nor
// letter typed).
bool Vazio(const QString& texto)
{
    // One letter or digit is enough to make the text filled, so "(  )    -    " is empty but
    // "00000-000" is not: zeros count as typed. An empty string never enters the loop and is empty
    // too.
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// The literals here carry accents, so they are read as UTF-8 explicitly. Text that skips this
// helper should stay plain ASCII, as the separators "; " and "/" are.
QString C(const char* nome)
{
    return QString::fromUtf8(nome);
}

// Being consteval, it takes only names known at compile time; a column name built at run time does
// not compile here and has to go in as a QString, as SalvarTelefone does with its field.
consteval TNomeColuna Coluna(const char* nome)
{
    return nome;
}
}  // namespace

TLGPersistirImportacaoCensoEscola::TLGPersistirImportacaoCensoEscola(TImportacaoCenso& importacao,
                                                                     TRegistro* registro00)
    : TLGPersistirImportacao(importacao, registro00)
{
}

// Defaulted here, where ClsEscola.h is included, because deleting m_escola needs the whole TEscola
// and not just its declaration.
TLGPersistirImportacaoCensoEscola::~TLGPersistirImportacaoCensoEscola() = default;

// Answers from the school in memory, not from the line. It is empty until Persistir has found or
// made the school, and stays empty after a refusal, since the blank school made then has no census
// code.
QString TLGPersistirImportacaoCensoEscola::GetCodigoInep() const
{
    return m_escola && m_escola->CodigoEscolaInep() > 0 ? QString::number(m_escola->CodigoEscolaInep()) : QString();
}

// Gives the state used to search for the school and to check its code. With no UF in the line and
// a valid municipality, the state is the municipality's; with neither, the non-positive UF goes
// back as it was read, and callers must accept it as "unknown".
int TLGPersistirImportacaoCensoEscola::CodigoUF() const
{
    // The census file names no state for a school; when a file does, it wins.
    const int uf = static_cast<int>(Inteiro(Registro00(), Coluna("UF")));
    const int municipio = static_cast<int>(Inteiro(Registro00(), Coluna("MUNICIPIO")));
    if (uf > 0 || municipio <= 0)
        return uf;
    return Importacao().Municipio(municipio).CodigoUF;
}

// Two members carry the outcome between the steps. m_recusa says the school was refused before any
// save, with m_campoRecusa naming the column to blame; m_motivo says why a save that was tried did
// not work. An empty m_recusa with no school found is not a failure: it means a new school is to
// be included.
void TLGPersistirImportacaoCensoEscola::Persistir()
{
    // Leaves before m_registro10 is looked up, since everything below reads both records. The
    // critics name records 00 and 10 because this class imports both.
    if (!Registro00() || Registro00()->ContCampos() == 0) {
        const QString nulo = C("Nenhum dado importado pois o registro é nulo.");
        AdicionarCriticaRegistro(EnRegistroCensoNovo::Registro00, C("Todos"), QString(), nulo);
        AdicionarCriticaRegistro(EnRegistroCensoNovo::Registro10, C("Todos"), QString(), nulo);
        Importacao().LinhaNaoImportada(Registro00());
        return;
    }
    // From here on a missing record 10 is recognised by its having no fields, not by the pointer,
    // so m_registro10 must point to a record in every later step.
    m_registro10 = Registro00()->RegistroPorTipo(C("10"));
    // Read before the validation because the refusal texts and nearly all the critics below quote
    // this code.
    m_escolaInep = Importacao().CodigoEscolaDasCriticas(Registro00());
    if (ValidarIdentificacao())
        LocalizarEscola();
    // Made only now: the lookup gives the school (a new one when none is
    // found), and making a school makes its eighteen lists.
    if (!m_escola)
        m_escola = std::make_unique<TEscola>();

    bool salva = false;
    try {
        // The short circuit keeps a refused school away from SalvarEscola, and so from the
        // database. The try also covers the filling of the fields, so an exception there is
        // reported like a failed save.
        salva = m_recusa.isEmpty() && SalvarEscola();
    } catch (const std::exception& erro) {
        salva = false;
        m_motivo = QString::fromUtf8(erro.what());
    }
    const bool comRegistro10 = m_registro10->ContCampos() > 0;
    if (!salva) {
        if (m_recusa.isEmpty())
            AdicionarCritica(Registro00(), C("Todos"), m_escolaInep, ComMotivo(FalhaSalvar(), m_motivo));
        else
            AdicionarCritica(Registro00(), m_campoRecusa, m_escolaInep, m_recusa);
        Importacao().LinhaNaoImportada(Registro00());
        RecusarLinhasDaEscola();
        // A school that was not saved has no classes to take census codes.
        Importacao().SetAcaoEscola(TImportacaoCenso::EscolaNaoSalva);
        return;
    }
    // Relies on m_acao, which SalvarEscola sets just before it saves; reading it earlier would
    // miss whether the school was included or changed.
    const auto destino = m_acao == TImportacaoCenso::EscolaIncluida ? TImportacaoCenso::EnDestinoLinha::Gravada
                                                                    : TImportacaoCenso::EnDestinoLinha::Atualizada;
    Importacao().SetDestino(Registro00(), destino);
    // A stored school whose name the file corrects: the report says what
    // the name was. Not an error: the line was imported as it is.
    if (!m_nomeAnterior.isEmpty())
        AdicionarCriticaCampo(Registro00(), C("NOME"), m_escolaInep,
                              C("O nome gravado no banco de dados para a escola desta linha, %1, foi trocado pelo "
                                "nome do arquivo, %2.")
                                  .arg(m_nomeAnterior, m_escola->Nome()),
                              EnTipoCritica::Alerta);
    // Must agree with the test in SalvarEscola, which fills the building and the answers only for
    // a school in activity. The situation compared is the school's after the filling, so a stored
    // situation prevails over the one in the file.
    if (comRegistro10 && m_escola->Situacao() != EnSituacaoEscola::EmAtividade) {
        // Only a school in activity answers the infrastructure.
        AdicionarCritica(m_registro10, C("Todos"), m_escolaInep,
                         C("A linha não foi importada: a escola não está em atividade (situação de funcionamento "
                           "%1), e a infraestrutura do registro 10 só é importada para escolas em atividade.")
                             .arg(EnSituacaoEscola::ToStr(m_escola->Situacao())));
        Importacao().LinhaNaoImportada(m_registro10);
    } else if (comRegistro10) {
        // The infrastructure is the school's own row and census lists.
        Importacao().SetDestino(m_registro10, destino);
    }
    // The lists are saved after the school's own row, and are skipped while the school has no code
    // of its own.
    if (m_escola->CodigoEscola() > 0)
        SalvarSubTabelas();
    // Published last, once the row and its lists have been dealt with. The code is read from the
    // school itself, so it serves both a stored school and a newly included one.
    Importacao().SetAcaoEscola(static_cast<TImportacaoCenso::EnAcaoEscola>(m_acao));
    Importacao().SetCodigoEscola(m_escola->CodigoEscola());
}

void TLGPersistirImportacaoCensoEscola::RecusarLinhasDaEscola()
{
    // The school's other lines are of a school this database did not take:
    // a person, a class code or an enrolment code of theirs would land on
    // whatever stored rows they matched, for a school the user has not
    // confirmed. Each is left out, pointing at the school line's critic.
    const QString texto = C("A linha não foi importada: a escola desta linha (registro 00, linha %1) não foi "
                            "importada, e nenhuma linha da escola é importada sem ela (veja a crítica daquela linha).")
                              .arg(NumeroLinha(Registro00()));
    // An interruption by the user ends the loop, and the remaining lines then get neither critic
    // nor mark from here.
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* linha = Registro00()->GetRegistro(i);
        AdicionarCritica(linha, C("Todos"), m_escolaInep, texto);
        Importacao().LinhaNaoImportada(linha);
        // Progress advances for record 30 lines alone, one step each, so people left out here
        // still move the bar.
        if (EnRegistroCensoNovo::StrToRegistroCenso(linha->GetTipo()) == EnRegistroCensoNovo::Registro30)
            Progresso::Atual().Incrementar(1);
    }
}

// On failure it fills m_campoRecusa and m_recusa together, and Persistir depends on that: a false
// return with an empty m_recusa would be taken as "no stored school" and lead to an inclusion. The
// code is tested first, so a line lacking both code and municipality is reported for the code
// only.
bool TLGPersistirImportacaoCensoEscola::ValidarIdentificacao()
{
    // The census code says which school the line is, and the municipality
    // confirms a stored school that holds it: a line without either could
    // only be matched, or made, by its name.
    if (Inteiro(Registro00(), Coluna("CODIGO ESCOLA INEP")) <= 0) {
        m_campoRecusa = C("CODIGO ESCOLA INEP");
        m_recusa = ComMotivo(C("A escola não foi importada: a linha não traz um código INEP da escola, e sem ele não "
                               "se sabe qual escola do banco de dados é a do arquivo. Corrija o código INEP no "
                               "arquivo e importe-o novamente."),
                             MotivoCampoVazio(Registro00(), C("CODIGO ESCOLA INEP")));
        return false;
    }
    if (Inteiro(Registro00(), Coluna("MUNICIPIO")) <= 0) {
        m_campoRecusa = C("MUNICIPIO");
        m_recusa = ComMotivo(C("A escola não foi importada: a linha não traz o município da escola, e sem ele não se "
                               "confere se uma escola do banco de dados com o código INEP %1 é a do arquivo. "
                               "Corrija o município no arquivo e importe-o novamente.")
                                 .arg(m_escolaInep),
                             MotivoCampoVazio(Registro00(), C("MUNICIPIO")));
        return false;
    }
    return true;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const QString& TLGPersistirImportacaoCensoEscola::FalhaSalvar()
{
    static const QString texto = C("Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.");
    return texto;
}

// Ends in one of three ways: m_escola set (one stored school accepted), m_recusa set (there is a
// match, but it cannot be trusted to be the file's school), or neither, when the search finds
// nothing and Persistir makes a new school.
void TLGPersistirImportacaoCensoEscola::LocalizarEscola()
{
    const qint64 codigo = Inteiro(Registro00(), Coluna("CODIGO ESCOLA INEP"));
    if (codigo <= 0)
        return;
    const int uf = CodigoUF();
    // It only reports: a code of the wrong length or state gets its critic and the search goes on
    // with that same code.
    ValidarCodigoInep(codigo, uf);
    const QString nome = Texto(Registro00(), Coluna("NOME"));
    const int municipio = static_cast<int>(Inteiro(Registro00(), Coluna("MUNICIPIO")));
    // Each result says through PeloCodigoInep whether the census code or the name matched. The
    // checks below ask only the first result, so they count on one search not mixing the two
    // kinds.
    const QList<TLGEscolas::TEscolaCenso> escolas = m_escolas->EscolasCenso(codigo, nome, municipio, uf);
    if (escolas.isEmpty())
        return;
    // Lists the candidates for a refusal text, as in "ESCOLA A (escola de código 12); ESCOLA B
    // (escola de código 15)". It captures the list by reference and runs only when a refusal needs
    // it.
    const auto nomeadas = [&escolas] {
        QStringList nomes;
        for (const TLGEscolas::TEscolaCenso& escola : escolas)
            nomes << C("%1 (escola de código %2)").arg(escola.Nome.trimmed()).arg(escola.Codigo);
        return nomes.join(QStringLiteral("; "));
    };
    // Two stored schools of the file's name, neither with a census code: the
    // import does not choose which one the file's school is.
    if (escolas.size() > 1 && !escolas.first().PeloCodigoInep) {
        // Blamed on the name, because the name is what matched more than once; the cure is in the
        // stored schools, which need their census code, not in the file.
        m_campoRecusa = C("NOME");
        m_recusa = C("A escola não foi importada: %1 escolas do banco de dados, sem código INEP, têm o nome desta "
                     "escola (%2) no seu município: %3. A importação não escolhe entre elas: informe o código INEP "
                     "da escola no seu cadastro.")
                       .arg(escolas.size())
                       .arg(nome.trimmed(), nomeadas());
        return;
    }
    // A census code is one school's: held by two stored schools, neither is
    // chosen.
    if (escolas.size() > 1) {
        m_campoRecusa = C("CODIGO ESCOLA INEP");
        m_recusa = C("A escola não foi importada: o código INEP %1 desta escola (%2, do município %3) está no "
                     "cadastro de %4 escolas do banco de dados: %5. Um código INEP é de uma só escola, e a "
                     "importação não escolhe entre elas: deixe-o no cadastro de uma só.")
                       .arg(codigo)
                       .arg(nome.trimmed(), NomeMunicipio(municipio))
                       .arg(escolas.size())
                       .arg(nomeadas());
        return;
    }
    // Exactly one candidate is left here. The two municipality checks that follow concern a match
    // by census code; a school found by name passes them by, as the municipality was already part
    // of that search.
    auto escola = m_escolas->RecuperarEscola(escolas.first().Codigo, true, false, false);
    // The stored school holding the code is in another municipality than
    // the file's school, or in none its record names: it is not known to be
    // the file's school, whose name, people and census codes would otherwise
    // go to it.
    if (escolas.first().PeloCodigoInep && escola && escola->CodigoMunicipio() <= 0) {
        m_campoRecusa = C("CODIGO ESCOLA INEP");
        m_recusa = C("A escola não foi importada: o código INEP %1 desta escola é, no banco de dados, o da escola %2 "
                     "(escola de código %3), que não tem município no seu cadastro, e o arquivo dá a esta escola (%4) "
                     "o município %5. Sem o município da escola do banco de dados não se confere se ela é a do "
                     "arquivo: informe-o no cadastro da escola e importe o arquivo novamente.")
                       .arg(codigo)
                       .arg(escola->Nome().trimmed())
                       .arg(escola->CodigoEscola())
                       .arg(nome.trimmed(), NomeMunicipio(municipio));
        return;
    }
    // For example, a stored school of municipality 10 holding the code of a file school of
    // municipality 20 is refused, even if both names are equal. A stored municipality of zero or
    // less was dealt with above, so both sides have a number here.
    if (escolas.first().PeloCodigoInep && escola && escola->CodigoMunicipio() != municipio) {
        m_campoRecusa = C("CODIGO ESCOLA INEP");
        m_recusa = C("A escola não foi importada: o código INEP %1 desta escola é, no banco de dados, o da escola %2 "
                     "(escola de código %3), do município %4, e o arquivo dá a esta escola (%5) o município %6. Um "
                     "código INEP é de uma só escola: confira o código INEP e o município no cadastro da escola e "
                     "no arquivo.")
                       .arg(codigo)
                       .arg(escola->Nome().trimmed())
                       .arg(escola->CodigoEscola())
                       .arg(NomeMunicipio(escola->CodigoMunicipio()), nome.trimmed(), NomeMunicipio(municipio));
        return;
    }
    // The only place where a stored school is accepted. Every refusal returns before it, so a
    // refused school is never in m_escola and cannot have its fields filled by mistake.
    m_escola = std::move(escola);
}

// Text for the refusal messages, never empty: "não informado" for a code of zero or less, "de
// código 123" when the settings have no name for 123, and otherwise the name, followed by "/" and
// the state's initials when these are known.
QString TLGPersistirImportacaoCensoEscola::NomeMunicipio(int codigo)
{
    if (codigo <= 0)
        return C("não informado");
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    const QString nome = configuracoes.NomeMunicipio(codigo).trimmed();
    if (nome.isEmpty())
        return C("de código %1").arg(codigo);
    // The state comes from the municipality's own code, not from the line, so a stored school's
    // municipality is shown with its own state.
    const QString uf = configuracoes.SiglaUF(configuracoes.CodigoUFMunicipio(codigo)).trimmed();
    return uf.isEmpty() ? nome : nome + QLatin1Char('/') + uf;
}

// Adds critics and changes nothing else; neither of its two checks stops the import.
void TLGPersistirImportacaoCensoEscola::ValidarCodigoInep(qint64 codigo, int codigoUF)
{
    if (!TValida::ValidaCodigoEscola(codigo, codigoUF)) {
        const QString texto = QString::number(codigo);
        const QString linha = NumeroLinha(Registro00());
        const QString onde = linha.isEmpty() ? QString() : C(", linha %1").arg(linha);
        // The length is looked at first: 1234567 is reported as having 7 digits, with no word
        // about the state. A refused code that does have 8 digits is explained by its state, so
        // 35000001 in a school of state 29 shows 35 against 29.
        const QString motivo =
            texto.size() != 8
                ? C("Campo CODIGO ESCOLA INEP, valor %1%2: o código INEP de uma escola tem 8 dígitos, e este tem %3.")
                      .arg(texto, onde)
                      .arg(texto.size())
                : C("Campo CODIGO ESCOLA INEP, valor %1%2: os dois primeiros dígitos (%3) devem ser o código do "
                    "estado da escola (%4).")
                      .arg(texto, onde, texto.left(2))
                      .arg(codigoUF);
        AdicionarCriticaCampo(Registro00(), C("CODIGO ESCOLA INEP"), texto, ComMotivo(kInvalido, motivo));
    }
    // Record 10 repeats the school's code, and a difference suggests that its line belongs to
    // another school. The check is skipped when there is no record 10, whose code could not match.
    if (m_registro10->ContCampos() > 0 && Inteiro(m_registro10, Coluna("CODIGO ESCOLA INEP")) != codigo)
        AdicionarCriticaCampo(m_registro10, C("CODIGO ESCOLA INEP"), QString::number(codigo),
                              C("Código da escola no INEP informado no registro atual é diferente do código da "
                                "escola no INEP '%1' informado no registro 00.")
                                  .arg(codigo));
}

// Fills the school in memory and saves it once at the end. The general rule is that a stored value
// stays and the file only completes what is missing; the name, drinking water and the yes/no
// answers are exceptions. Identification comes first because the later steps read the
// administrative dependency it fills. On false, m_motivo says why.
bool TLGPersistirImportacaoCensoEscola::SalvarEscola()
{
    TEscola& e = *m_escola;
    const TRegistro* r = Registro00();
    // A stored school found by its name has no code yet and receives it here, so the next import
    // can find it by code.
    if (e.CodigoEscolaInep() == 0)
        e.SetCodigoEscolaInep(static_cast<int>(Inteiro(r, Coluna("CODIGO ESCOLA INEP"))));
    // A stored situation is kept even if the file brings another, and it is this kept value that
    // decides below whether the operating data and the building are filled.
    if (e.Situacao() == EnSituacaoEscola::NenhumaSituacaoEscola)
        e.SetSituacao(EnSituacaoEscola::CodigoToSituacaoEscola(static_cast<int>(Inteiro(r, Coluna("SITUACAO")))));
    const QString nome = Texto(r, Coluna("NOME"));
    // A school is not saved without a name in the line, even when the stored one has a name.
    // Returning here leaves the database untouched.
    if (nome.isEmpty()) {
        m_motivo = MotivoCampoVazio(r, C("NOME"));
        return false;
    }
    // The census writes names in capitals without accents: a stored name
    // that reads the same that way, blanks aside, is the user's spelling and
    // stays.
    if (e.Nome().trimmed().isEmpty()
        || TIdentificacaoPessoaCenso::NomeComparado(e.Nome()) != TIdentificacaoPessoaCenso::NomeComparado(nome)) {
        // Kept before SetNome overwrites it, and only for a stored school: a new one has code 0
        // and no earlier name to report. Persistir turns a non-empty value into the alert about
        // the changed name.
        if (e.CodigoEscola() > 0)
            m_nomeAnterior = e.Nome().trimmed();
        e.SetNome(nome);
    }
    SalvarIdentificacao();
    if (e.Situacao() == EnSituacaoEscola::EmAtividade) {
        SalvarDadosFuncionamento();
        // The building and the yes/no answers come from record "10": without
        // it nothing is known of them, and nothing is said of them either.
        if (m_registro10->ContCampos() > 0) {
            SalvarPredio();
            SalvarRespostasSimNao();
        }
    }
    // Decided by the school's own code before the save: 0 is a new school to include, anything
    // above is a stored one to change. It must stay ahead of the save, which receives the action.
    m_acao = e.CodigoEscola() > 0 ? TImportacaoCenso::EscolaAlterada : TImportacaoCenso::EscolaIncluida;
    const bool salva = m_escolas->PersistirEscola(
        m_acao == TImportacaoCenso::EscolaAlterada ? EnAcao::Alteracao : EnAcao::Inclusao, e);
    if (!salva)
        m_motivo = m_escolas->UltimoErro();
    return salva;
}

void TLGPersistirImportacaoCensoEscola::SalvarIdentificacao()
{
    TEscola& e = *m_escola;
    const TRegistro* r = Registro00();
    // Vazio rather than a plain empty test, because a stored CEP may hold only the mask's hyphen.
    // The invalid case clears the field so that this leftover is not saved again; the school is
    // still saved without a CEP.
    if (Vazio(e.Cep())) {
        if (ValidarCEP(r, C("CEP")))
            e.SetCep(FormatarMascara(C("99999-999;0"), Texto(r, Coluna("CEP"))));
        else {
            AdicionarCriticaCampo(r, C("CEP"), m_escolaInep, kInvalido);
            e.SetCep(QString());
        }
    }
    if (e.CodigoMunicipio() == 0)
        e.SetCodigoMunicipio(static_cast<int>(Inteiro(r, Coluna("MUNICIPIO"))));
    // Comes after the municipality because the state is derived from it, whether it was stored or
    // has just been taken from the line. The UF column is not read here.
    if (e.CodigoUf() == 0 && e.CodigoMunicipio() > 0)
        e.SetCodigoUf(Importacao().Municipio(e.CodigoMunicipio()).CodigoUF);
    if (e.CodigoDistrito() == 0)
        e.SetCodigoDistrito(static_cast<int>(Inteiro(r, Coluna("DISTRITO"))));
    // Each row joins a column to the getter and setter of one text field, so a new field of this
    // kind needs just a new row. The two must belong to the same field, or the test would look at
    // one and the write would change another.
    const struct {
        TNomeColuna campo;
        QString (TEscola::*ler)() const;
        void (TEscola::*gravar)(const QString&);
    } textos[] = {
        {"ENDERECO", &TEscola::Endereco, &TEscola::SetEndereco},
        {"NUMERO", &TEscola::Numero, &TEscola::SetNumero},
        {"COMPLEMENTO", &TEscola::Complemento, &TEscola::SetComplemento},
        {"BAIRRO", &TEscola::Bairro, &TEscola::SetBairro},
        {"EMAIL", &TEscola::Email, &TEscola::SetEmail},
        {"CODIGO ORGAO REGIONAL", &TEscola::CodigoOrgaoRegional, &TEscola::SetCodigoOrgaoRegional},
    };
    for (const auto& t : textos)
        if ((e.*t.ler)().trimmed().isEmpty())
            (e.*t.gravar)(Texto(r, t.campo));
    SalvarTelefone(C("TELEFONE"), &TEscola::Telefone, &TEscola::SetTelefone);
    SalvarTelefone(C("OUTRO TELEFONE"), &TEscola::OutroTelefone, &TEscola::SetOutroTelefone);

    // Filled before the differentiated location, whose check compares against it.
    if (e.Localizacao() == EnLocalizacao::NenhumaLocalizacao)
        e.SetLocalizacao(EnLocalizacao::CodigoToLocalizacao(static_cast<int>(Inteiro(r, Coluna("LOCALIZACAO")))));
    const int diferenciada = static_cast<int>(Inteiro(r, Coluna("LOCALIZACAO DIFERENCIADA")));
    if (e.LocalizacaoDiferenciada() == EnLocalizacaoDiferenciadaEscola::NenhumaLocalizacaoDiferenciada
        && diferenciada > 0) {
        // The pair is judged with the location the school now has, so a stored urban location
        // rejects a settlement area even if the line says rural. The rejected value is not
        // written: the field stays unanswered and the critic tells why.
        const auto valor = EnLocalizacaoDiferenciadaEscola::CodigoToLocalizacaoDiferenciadaEscola(diferenciada);
        if (valor == EnLocalizacaoDiferenciadaEscola::AreaAssentamento
            && e.Localizacao() == EnLocalizacao::LocalizacaoUrbana)
            AdicionarCriticaCampo(r, C("LOCALIZACAO DIFERENCIADA"), m_escolaInep,
                                  C("O campo foi preenchido com valor inválido, pois não pode ser igual a Área de "
                                    "assentamento, quando a localização da escola for igual a Urbana."));
        else
            e.SetLocalizacaoDiferenciada(valor);
    }
    // SalvarDadosFuncionamento depends on this value to know whether the private school's fields
    // are to be demanded.
    if (e.CodigoDepAdministrativa() == EnDependenciaAdministrativa::NenhumaDependencia)
        e.SetCodigoDepAdministrativa(EnDependenciaAdministrativa::CodigoToDependenciaAdministrativa(
            static_cast<int>(Inteiro(r, Coluna("DEPENDENCIA ADMINISTRATIVA")))));
}

// Serves both telephones, which share the line's single DDD column. Nothing is written, and no
// critic is made, when the DDD is not two characters long, the number is blank or the school
// already has a telephone in that field.
void TLGPersistirImportacaoCensoEscola::SalvarTelefone(const QString& campo, QString (TEscola::*ler)() const,
                                                       void (TEscola::*gravar)(const QString&))
{
    const QString ddd = Texto(Registro00(), Coluna("DDD"));
    if (ddd.size() != 2 || !Vazio((m_escola.get()->*ler)()))
        return;
    const QString numero = Texto(Registro00(), campo);
    if (numero.isEmpty())
        return;
    // A number of 8 digits takes the mask with four digits before the hyphen; any other length
    // takes the one with five. The DDD goes in front, so DDD 11 and an 8-digit number give the
    // mask 10 digits to place.
    const QString mascara = numero.size() == 8 ? C("(99)9999-9999;0") : C("(99)99999-9999;0");
    (m_escola.get()->*gravar)(FormatarMascara(mascara, ddd + numero));
}

// Called only for a school in activity. It fills what is missing from record 00 and then reports
// what a private school still lacks; those critics do not prevent the save.
void TLGPersistirImportacaoCensoEscola::SalvarDadosFuncionamento()
{
    TEscola& e = *m_escola;
    const TRegistro* r = Registro00();
    const auto inteiro = [r](TNomeColuna campo) { return static_cast<int>(Inteiro(r, campo)); };
    if (e.CategoriaPrivada() == EnCategoriaPrivada::NenhumaCategoria)
        e.SetCategoriaPrivada(EnCategoriaPrivada::CodigoToCategoriaPrivada(inteiro("CATEGORIA PRIVADA")));
    if (e.ConvenioPublico() == EnConvenioPoderPublico::NenhumConvenio)
        e.SetConvenioPublico(EnConvenioPoderPublico::CodigoToConvenioPoderPublico(inteiro("CONVENIO PUBLICO")));
    const QString cnpj = C("99.999.999/9999-99;0");
    if (Vazio(e.CnpjMantenedoraPrivada()))
        e.SetCnpjMantenedoraPrivada(FormatarMascara(cnpj, Texto(r, Coluna("CNPJ MANTENEDORA PRIVADA"))));
    if (Vazio(e.CnpjEscolaPrivada()))
        e.SetCnpjEscolaPrivada(FormatarMascara(cnpj, Texto(r, Coluna("CNPJ ESCOLA PRIVADA"))));
    // Tested after the filling and on the school, not on the line, so a category or CNPJ already
    // stored satisfies the demand even when the file leaves its column blank.
    if (e.CodigoDepAdministrativa() == EnDependenciaAdministrativa::DependenciaPrivada) {
        const QString prefixo = C("Foi informada dependência administrativa privada, porém ");
        if (e.CategoriaPrivada() == EnCategoriaPrivada::NenhumaCategoria)
            AdicionarCriticaCampo(r, C("CATEGORIA PRIVADA"), m_escolaInep,
                                  prefixo + C("a categoria privada não foi localizada."));
        if (e.ConvenioPublico() == EnConvenioPoderPublico::NenhumConvenio)
            AdicionarCriticaCampo(r, C("CONVENIO PUBLICO"), m_escolaInep,
                                  prefixo + C("o convênio público não foi localizado."));
        if (Vazio(e.CnpjMantenedoraPrivada()))
            AdicionarCriticaCampo(r, C("CNPJ MANTENEDORA PRIVADA"), m_escolaInep,
                                  prefixo + C("o CNPJ da mantenedora privada não foi localizado."));
        if (Vazio(e.CnpjEscolaPrivada()))
            AdicionarCriticaCampo(r, C("CNPJ ESCOLA PRIVADA"), m_escolaInep,
                                  prefixo + C("o CNPJ da escola privada não foi localizado."));
    }
    // The column must be filled before it is converted, so that a blank is not read as code 0 and
    // taken for an answer. The next field follows the same rule.
    if (e.CredencialPublica() == EnCredencialPublica::CredencialNaoInformada && Preenchido(r, Coluna("CREDENCIAL PUBLICA")))
        e.SetCredencialPublica(EnCredencialPublica::CodigoToCredencialPublica(inteiro("CREDENCIAL PUBLICA")));
    if (e.UnidadeOfertanteEs() == EnUnidadeOfertanteES::SemVinculo && Preenchido(r, Coluna("UNIDADE OFERTANTE ES")))
        e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::CodigoToUnidadeOfertanteES(inteiro("UNIDADE OFERTANTE ES")));
    if (e.CodigoEscolaSede() == 0)
        e.SetCodigoEscolaSede(inteiro("CODIGO ESCOLA SEDE"));
    // Stored as text but passed through a number, which drops leading zeros: 0123 is kept as 123.
    // Zero or less counts as no code.
    if (e.CodigoIes().trimmed().isEmpty() && Inteiro(r, Coluna("CODIGO IES")) > 0)
        e.SetCodigoIes(QString::number(Inteiro(r, Coluna("CODIGO IES"))));
}

// Reads record 10 instead of record 00, and SalvarEscola calls it only when that record has
// fields.
void TLGPersistirImportacaoCensoEscola::SalvarPredio()
{
    TEscola& e = *m_escola;
    const TRegistro* r = m_registro10;
    const auto inteiro = [r](TNomeColuna campo) { return static_cast<int>(Inteiro(r, campo)); };
    if (e.OcupacaoPredio() == EnOcupacaoPredioEscola::NenhumaOcupacao && Preenchido(r, Coluna("OCUPACAO PREDIO")))
        e.SetOcupacaoPredio(EnOcupacaoPredioEscola::CodigoToOcupacaoPredioEscola(inteiro("OCUPACAO PREDIO")));
    if (e.PredioCompartilhado() == EnPredioCompartilhado::NaoInformado && Preenchido(r, Coluna("PREDIO COMPARTILHADO")))
        e.SetPredioCompartilhado(EnPredioCompartilhado::CodigoToPredioCompartilhado(inteiro("PREDIO COMPARTILHADO")));
    // The missing-answer critics matter only for a school that works in a building. They look at
    // the school after the filling above, so a stored answer is enough to avoid them.
    if (inteiro("LOCAL PREDIO") == 1) {
        const QString prefixo = C("Foi informado local de funcionamento como prédio, porém ");
        if (e.OcupacaoPredio() == EnOcupacaoPredioEscola::NenhumaOcupacao && inteiro("OCUPACAO PREDIO") != 1)
            AdicionarCriticaCampo(r, C("OCUPACAO PREDIO"), m_escolaInep,
                                  prefixo + C("a forma de ocupação não foi localizada."));
        if (e.PredioCompartilhado() == EnPredioCompartilhado::NaoInformado)
            AdicionarCriticaCampo(r, C("PREDIO COMPARTILHADO"), m_escolaInep,
                                  prefixo + C("a informação se é prédio compartilhado não foi localizada."));
    }
    // Unlike the counts below, this answer replaces the stored one whenever the file brings it.
    if (Preenchido(r, Coluna("FORNECE AGUA POTAVEL")))
        e.SetAguaPotavel(Sim(r, Coluna("FORNECE AGUA POTAVEL")));
    // A count the file leaves blank stays "not informed" (-1).
    const struct {
        TNomeColuna campo;
        int (TEscola::*ler)() const;
        void (TEscola::*gravar)(const int&);
        bool computador;
    } contagens[] = {
        {"SALAS DENTRO PREDIO", &TEscola::SalasDentro, &TEscola::SetSalasDentro, false},
        {"SALAS FORA PREDIO", &TEscola::SalasFora, &TEscola::SetSalasFora, false},
        {"SALAS CLIMATIZADAS", &TEscola::SalasClimatizadas, &TEscola::SetSalasClimatizadas, false},
        {"SALAS ACESSIBILIDADE", &TEscola::SalasAcessibilidade, &TEscola::SetSalasAcessibilidade, false},
        {"COMPUTADORES DESKTOP", &TEscola::ComputadoresDesktop, &TEscola::SetComputadoresDesktop, true},
        {"COMPUTADORES PORTATEIS", &TEscola::ComputadoresPortateis, &TEscola::SetComputadoresPortateis, true},
        {"COMPUTADORES TABLETS", &TEscola::ComputadoresTablets, &TEscola::SetComputadoresTablets, true},
    };
    // The three computer counts are accepted only if the line also says there are computers; with
    // 0 or a blank here, the numbers in those columns are ignored.
    const bool computadores = inteiro("EQUIPAMENTOS COMPUTADORES") > 0;
    // Only -1 is open to filling, and 0 is an answer. A stored -1 with 12 in the file becomes 12,
    // while a stored 0 remains 0 whatever the file says.
    for (const auto& c : contagens)
        if ((e.*c.ler)() == -1 && Preenchido(r, c.campo) && (!c.computador || computadores))
            (e.*c.gravar)(inteiro(c.campo));
    // The column is a denial, so 0 means the school did not declare that it lacks internet. A
    // broadband answer already stored ends the matter, with neither write nor critic.
    if (inteiro("INTERNET NAO POSSUI") == 0 && e.BandaLarga() == EnInternetBandaLarga::NaoInformado) {
        if (Preenchido(r, Coluna("BANDA LARGA")))
            e.SetBandaLarga(EnInternetBandaLarga::CodigoToInternetBandaLarga(inteiro("BANDA LARGA")));
        else
            AdicionarCriticaCampo(r, C("BANDA LARGA"), m_escolaInep,
                                  C("Foi informado que a escola possui computadores, porém a informação se é banda "
                                    "larga não foi localizada."));
    }
}

// These answers follow the file on every import, since a bool cannot tell "no" from "never
// answered" and so gives no sign of being missing. A stored yes becomes no when the file says no,
// and survives only when the column is blank.
void TLGPersistirImportacaoCensoEscola::SalvarRespostasSimNao()
{
    TEscola& e = *m_escola;
    const TRegistro* r = m_registro10;
    // Always written when the file answers them.
    const struct {
        TNomeColuna campo;
        void (TEscola::*gravar)(const bool&);
    } respostas[] = {
        {"ALIMENTACAO", &TEscola::SetAlimentacao},
        {"ESCOLA INDIGENA", &TEscola::SetEscolaIndigena},
        {"EXAME INGRESSO ALUNOS", &TEscola::SetExameIngressoAlunos},
        {"SITE REDES SOCIAIS", &TEscola::SetPossuiSite},
        {"ESPACO COMUNIDADE", &TEscola::SetEspacoComunidade},
        {"ESPACO ATIVIDADE ALUNOS", &TEscola::SetEspacoAlunos},
    };
    for (const auto& resposta : respostas)
        if (Preenchido(r, resposta.campo))
            (e.*resposta.gravar)(Sim(r, resposta.campo));
    // Kept out of the table because its answer is a code converted to an enumeration, not a bool;
    // it replaces the stored value in the same way.
    if (Preenchido(r, Coluna("PROJETO POLITICO PEDAGOGICO")))
        e.SetProjetoPedagogico(EnProjetoPedagogico::CodigoToProjetoPedagogico(
            static_cast<int>(Inteiro(r, Coluna("PROJETO POLITICO PEDAGOGICO")))));
}
