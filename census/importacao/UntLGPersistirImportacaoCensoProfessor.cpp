/*
 * Writes one person of a census file into the staff tables, or makes a staff member the manager of
 * the school. Persistir branches on whether a record 40 was given. With a record 30, Salvar is
 * handed to SalvarPessoa as a callback, and once the staff member has a code the detail steps run
 * in turn on the same m_servidor. With a record 40, PersistirGestor loads m_servidor,
 * DefinirGestorEscola loads m_escola and sets its manager, and VincularGestor then needs both
 * objects. A step reports failure by returning false, and its caller turns that into a critic
 * unless the step has already given one.
 */
#include "UntLGPersistirImportacaoCensoProfessor.h"

#include "ClsCargo.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "EnumAcessoCargoGestor.h"
#include "EnumSituacaoFuncional.h"
#include "IntProgresso.h"
#include "NxqMorUtils.h"
#include "UntChavesPessoa.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGEscolas.h"
#include "UntLGServidores.h"
#include "UntRegistro30.h"

#include <QDate>

using namespace CamposImportacao;

namespace {

// Ages a staff member may have in the census: above 13 and below 96.
constexpr int kIdadeMinima = 14;
// Both limits are inclusive. The refusal text in PreencherNascimento spells out 14 and 95 by hand,
// so a change here has to be made there too.
constexpr int kIdadeMaxima = 95;

// Tells whether the file's schooling level is a step up from the stored one, so that an import
// never lowers it. A plain numeric comparison would fail at the top, because secondary is 7 and
// higher is 6: going from 7 to 6 is a rise, and going from 6 to 7 is not.
bool EscolaridadeSobe(EnEscolaridade::Valores atual, EnEscolaridade::Valores nova)
{
    using namespace EnEscolaridade;
    // An equal level needs no write, and a file without a level must not erase the stored one.
    if (nova == atual || nova == NenhumaEscolaridade)
        return false;
    // The census order is 1, 2, 7 (secondary), 6 (higher).
    switch (atual) {
    case NenhumaEscolaridade:
        return true;
    case NaoConcluiuFundamental:
        return nova > NaoConcluiuFundamental;
    // From 2, both 6 and 7 are greater, so the numeric test still holds here; only between 6 and 7
    // does the number mislead.
    case EscolaridadeFundamental:
        return nova > EscolaridadeFundamental;
    case EscolaridadeMedio:
        return nova == EscolaridadeSuperior;
    // Higher education ends up here: nothing ranks above it, so the stored value stays.
    default:
        return false;
    }
}

}  // namespace

TLGPersistirImportacaoCensoProfessor::TLGPersistirImportacaoCensoProfessor(TImportacaoCenso& importacao,
                                                                           TRegistro* registro00,
                                                                           TRegistro* registro30,
                                                                           TRegistro* registro40)
    : TLGPersistirImportacaoPessoa(importacao, registro00, registro30), m_registro40(registro40)
{
    m_servidores.Criar();
}

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// TServidor and TEscola, which the header only declares forward.
TLGPersistirImportacaoCensoProfessor::~TLGPersistirImportacaoCensoProfessor() = default;

// Works before a staff member is loaded, passing 0 as the stored code, and for both kinds of line,
// since the record 40 stands in when there is no record 30.
QString TLGPersistirImportacaoCensoProfessor::GetCodigoInep() const
{
    return CodigoPessoa(m_servidor ? m_servidor->CodigoProfessorInep() : 0, Registro30() ? Registro30() : m_registro40);
}

namespace {
// What the decision reads of the stored staff members that match
// (LerPessoas puts them in the order of their codes).
QString ServidoresOnde(const QString& condicao)
{
    // The condition is pasted into the statement as text, so callers pass only column expressions
    // and the :K marker; the values from the file travel separately as arguments of LerPessoas.
    return QStringLiteral("SELECT CODIGOSERVIDOR, NOME, DATANASCIMENTO, CODIGOPROFESSORINEP, CPF FROM TABSERVIDORES "
                          "WHERE %1")
        .arg(condicao);
}
}  // namespace

QString TLGPersistirImportacaoCensoProfessor::ConsultaPorCPF()
{
    return ServidoresOnde(ChavesPessoa::DigitosSQL(QStringLiteral("CPF")) + QStringLiteral(" = :K"));
}

// Supplies the three searches that identify the person, all reading the same columns through
// ServidoresOnde. The lambdas capture nothing, so they do not depend on the lifetime of this
// object.
TIdentificacaoPessoaCenso::TBuscas TLGPersistirImportacaoCensoProfessor::Buscas()
{
    TIdentificacaoPessoaCenso::TBuscas buscas;
    buscas.PorCodigoInep = [](qint64 inep) {
        return LerPessoas(ServidoresOnde(QStringLiteral("CODIGOPROFESSORINEP = :K")), QString::number(inep));
    };
    buscas.PorCPF = [](const QString& cpf) { return LerPessoas(ConsultaPorCPF(), cpf); };
    buscas.PorNomeENascimento = [](const QString& nome, const QDate& nascimento) {
        return LerPessoasPorNomeENascimento(ServidoresOnde(CondicaoNomeENascimento()), nome, nascimento);
    };
    return buscas;
}

// Zero and negative codes are all asked for as 0. Salvar later tells a new person from a stored
// one by the code of the object loaded here.
void TLGPersistirImportacaoCensoProfessor::Carregar(qint64 codigo)
{
    m_servidor = m_servidores.Criar()->RecuperarServidor(codigo > 0 ? codigo : 0);
}

// Gives 0 both before anything is loaded and for a staff member that has no code yet.
qint64 TLGPersistirImportacaoCensoProfessor::CodigoCarregado() const
{
    return m_servidor ? m_servidor->Codigo() : 0;
}

void TLGPersistirImportacaoCensoProfessor::Persistir()
{
    // A record 40 takes over the whole run; nothing below is reached for a manager line.
    if (m_registro40) {
        PersistirGestor();
        return;
    }
    // The details hang on the staff member's code, which a new person has only after the save, so
    // a failed save or a missing code ends the line here.
    const bool salvo = SalvarPessoa(TImportacaoCenso::EnPessoa::Servidor, [this] { return Salvar(); });
    if (!salvo || m_servidor->Codigo() <= 0)
        return;
    // The school's manager line may name him by the file's own key.
    Importacao().RegistrarServidorDoArquivo(EscolaInep(), Texto(Registro30(), QStringLiteral("CODIGO PESSOA ENTIDADE")),
                                            m_servidor->Codigo());
    // The names double as the field name of the critic when a step fails without a word.
    // PreencherEscolaridade has already run inside Salvar, so the course steps see the final
    // schooling level.
    const std::pair<QString, bool (TLGPersistirImportacaoCensoProfessor::*)()> passos[] = {
        {QStringLiteral("Deficiências"), &TLGPersistirImportacaoCensoProfessor::PersistirDeficiencias},
        {QStringLiteral("Cursos superiores"), &TLGPersistirImportacaoCensoProfessor::PersistirCursosSuperiores},
        {QStringLiteral("Pós-graduações"), &TLGPersistirImportacaoCensoProfessor::PersistirPosGraduacoes},
        {QStringLiteral("Outros cursos"), &TLGPersistirImportacaoCensoProfessor::PersistirOutrosCursos},
    };
    // A step that said why it failed has said it; one that did not gets
    // the failure of the database.
    for (const auto& [nome, passo] : passos) {
        // The count is taken afresh for each step, so a critic from an earlier step does not hide
        // the silent failure of a later one. For example, if it is 3 before and 4 after, the step
        // has explained itself; if it is still 3, the general failure is added. A failed step does
        // not stop the next ones.
        const int criticasAntes = Importacao().Criticas()->GetCount();
        // The init-capture copies the method pointer because C++17 lambdas cannot capture a
        // structured binding directly.
        if (!Passo([this, passo = passo] { return (this->*passo)(); })
            && Importacao().Criticas()->GetCount() == criticasAntes)
            AdicionarCritica(Registro30(), nome, EscolaInep(), FalhaSalvar());
    }
}

// ----- record "30" -----

bool TLGPersistirImportacaoCensoProfessor::PreencherNascimento()
{
    const QDate nascimento = Data(Registro30(), QStringLiteral("DATA NASCIMENTO"));
    if (!nascimento.isValid()) {
        Falhou(MotivoCampoVazio(Registro30(), QStringLiteral("DATA NASCIMENTO")));
        return false;
    }
    // The age is the difference of the calendar years, without month or day: someone born in
    // December 2000 counts as 20 from 1 January 2020.
    const int idade = QDate::currentDate().year() - nascimento.year();
    if (idade < kIdadeMinima || idade > kIdadeMaxima) {
        // Two messages are produced: the critic on the field states the rule, while Falhou records
        // why the person was not saved and points to that critic.
        AdicionarCriticaCampo(Registro30(), QStringLiteral("DATA NASCIMENTO"), EscolaInep(),
                              QStringLiteral("Valor do campo é inválido. A idade do professor deve estar entre 14 a "
                                             "95 anos."));
        Falhou(QStringLiteral("A data de nascimento %1 foi recusada pela regra da idade do professor (veja a crítica "
                              "do campo DATA NASCIMENTO).")
                   .arg(nascimento.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    m_servidor->SetDataNascimento(TData::DeQDate(nascimento));
    return true;
}

// Merges the schooling with what is stored. The level only rises, as EscolaridadeSobe decides,
// while the kind of secondary schooling is replaced whenever the file gives one. With a stored
// level of 6 and 7 in the file, the person stays at 6 and the higher-education steps still run.
void TLGPersistirImportacaoCensoProfessor::PreencherEscolaridade()
{
    TRegistro* r = Registro30();
    if (Preenchido(r, QStringLiteral("ESCOLARIDADE"))) {
        const auto nova = EnEscolaridade::CodigoToEscolaridade(int(Inteiro(r, QStringLiteral("ESCOLARIDADE"))));
        if (EscolaridadeSobe(m_servidor->Escolaridade(), nova))
            m_servidor->SetEscolaridade(nova);
    }
    if (Preenchido(r, QStringLiteral("ENSINO MEDIO CURSADO")))
        m_servidor->SetEnsinoMedioCursado(
            EnEnsinoMedioCursado::CodigoToEnsinoMedioCursado(int(Inteiro(r, QStringLiteral("ENSINO MEDIO CURSADO")))));
}

// Fills the loaded staff member from the record 30 and saves him. All fields are set before the
// single save, so a refused name or birth date leaves the database untouched by this method.
bool TLGPersistirImportacaoCensoProfessor::Salvar()
{
    TServidor& s = *m_servidor;
    if (Preenchido(Registro30(), QStringLiteral("CODIGO INEP"))) {
        const qint64 inep = Inteiro(Registro30(), QStringLiteral("CODIGO INEP"));
        // ChaveAceita gets the stored and the new code side by side and decides whether the new
        // one may be written. A code that is not accepted leaves the stored one in place and does
        // not stop the save.
        if (ChaveAceita(QStringLiteral("CODIGO INEP"), QStringLiteral("O código INEP"),
                        ChavesPessoa::CodigoInepPreenchido(s.CodigoProfessorInep()),
                        QString::number(s.CodigoProfessorInep()), QString::number(inep)))
            s.SetCodigoProfessorInep(inep);
    }
    PreencherCPF(s);
    // The short circuit means that a refused name ends the work before the birth date is looked
    // at, so one line reports one of the two reasons.
    if (!PreencherNome(s) || !PreencherNascimento())
        return false;
    PreencherFiliacao(s);
    PreencherIdentidade(s);
    PreencherResidencia(s);
    PreencherEscolaridade();
    // The code tells an update from an insertion: Carregar leaves a code above 0 only for a person
    // already stored.
    const auto acao = s.Codigo() > 0 ? EnAcao::Alteracao : EnAcao::Inclusao;
    TLGServidores& servidores = *m_servidores.Criar();
    if (servidores.PersistirServidor(acao, s))
        return true;
    Falhou(servidores.UltimoErro());
    return false;
}

// Marks the deficiencies given in the file on the staff member's list and saves the list. A person
// not flagged as having a deficiency is a success with nothing to do; one who is flagged but ends
// with no item counted gets a critic and a failure.
bool TLGPersistirImportacaoCensoProfessor::PersistirDeficiencias()
{
    if (!m_servidor->PossuiDeficiencia())
        return true;
    TListaItens& itens = *m_servidor->Deficiencias();
    const QStringList& campos = Registro30::Deficiencias();
    int contagem = MarcarItens(Registro30(), itens, campos, int(campos.size()), &TItem::VinculadoServidor,
                               [&itens](const TItem& item) { return ControlUtils::CriticaDeficiencias(itens, item); });
    // Has to come after MarcarItens, because the multiple deficiency is judged from the list as it
    // stands with the file's items marked. It is added when CriticaDeficienciaMultipla returns a
    // text, and that text is shown as a critic so the user learns of the added item.
    TItem* multipla = itens.ItemPorCodigo(8);
    if (multipla && !multipla->Marcado()) {
        const QString texto = ControlUtils::CriticaDeficienciaMultipla(itens);
        if (!texto.isEmpty()) {
            multipla->SetMarcado(true);
            multipla->SetAcao(EnAcoes{EnAcao::Inclusao});
            ++contagem;
            AdicionarCriticaCampo(Registro30(), QStringLiteral("DEFICIENCIA MULTIPLA"), EscolaInep(), texto);
        }
    }
    // An item added by the block above counts too, so this is reached only when neither path
    // marked anything.
    if (contagem == 0) {
        AdicionarCritica(Registro30(), QStringLiteral("Deficiências"), EscolaInep(),
                         QStringLiteral("Foi informado que o professor possui deficiência, porém nenhum tipo foi "
                                        "localizado."));
        return false;
    }
    return m_servidores.Criar()->PersistirListaDeficienciasServidor(*m_servidor);
}

// Reads the numbered course columns of the line, updating a course the person already has and
// adding the others. It applies only to people whose merged level is higher education; for the
// rest it succeeds without touching the list.
bool TLGPersistirImportacaoCensoProfessor::PersistirCursosSuperiores()
{
    if (m_servidor->Escolaridade() != EnEscolaridade::EscolaridadeSuperior)
        return true;
    TLGServidores& servidores = *m_servidores.Criar();
    TListaCursosSuperiores& cursos = *m_servidor->CursosSuperiores();
    int salvos = 0;
    for (int n = 1; n <= TListaCursosSuperiores::MaximoCursos; ++n) {
        const QString sufixo = QString::number(n);
        const QString codigo = Texto(Registro30(), QStringLiteral("CODIGO CURSO ") + sufixo).trimmed();
        const qint64 instituicao = Inteiro(Registro30(), QStringLiteral("INSTITUICAO ") + sufixo);
        // A course needs both its code and its institution; a column set without either is taken
        // as unused and skipped.
        if (codigo.isEmpty() || instituicao <= 0)
            continue;
        // Matching by course code makes a second import of the same file update the course instead
        // of adding it twice.
        TCursoSuperior* curso = cursos.PorCodigoCurso(codigo);
        if (!curso) {
            if (cursos.UltimaOrdem() >= TListaCursosSuperiores::MaximoCursos) {
                AdicionarCritica(Registro30(), QStringLiteral("Cursos superiores"), EscolaInep(),
                                 QStringLiteral("O professor já possui a quantidade máxima de cursos superiores. Não "
                                                "foi possível salvar o curso superior do arquivo."));
                // Goes on instead of leaving the loop, since a later column may hold a course
                // already on the list, which can be updated even when the list is full.
                continue;
            }
            auto novo = std::make_unique<TCursoSuperior>();
            // New courses go after the last one: with a last order of 1, the new course gets 2.
            // The check above keeps the result within MaximoCursos.
            novo->SetOrdemCursoSuperior(cursos.UltimaOrdem() + 1);
            novo->SetCodigoServidor(m_servidor->Codigo());
            // The raw pointer is taken before the move; from then on the list owns the course and
            // curso only refers to it.
            curso = novo.get();
            cursos.Adiciona(std::move(novo));
        }
        curso->SetCodigoCursoSuperior(codigo);
        // The degree is looked up from the course code; the line is not asked for it.
        curso->SetGrau(servidores.GrauCursoSuperior(codigo));
        curso->SetAnoConclusao(int(Inteiro(Registro30(), QStringLiteral("ANO CONCLUSAO ") + sufixo)));
        curso->SetCodigoInstituicaoSuperior(int(instituicao));
        QStringList linhas;
        if (!servidores.ValidarCursoSuperior(*curso, linhas)) {
            // Each line reads as field=message and is cut at its first equals sign only, so a
            // message may contain more of them: "ANO=a=b" gives the field "ANO" and the text
            // "a=b".
            for (const QString& linha : linhas)
                AdicionarCriticaCampo(Registro30(), linha.section(QLatin1Char('='), 0, 0).trimmed(), EscolaInep(),
                                      linha.section(QLatin1Char('='), 1));
            continue;
        }
        if (servidores.PersistirCursoSuperiorServidor(*curso))
            ++salvos;
    }
    // One saved course is enough for the step to succeed.
    return salvos > 0;
}

// Skips people without higher education, then marks the file's items on the stored list. The list
// has an item that means "none", which cannot stand beside the others; the text passed here is the
// critic for a file that brings it while others are already stored.
bool TLGPersistirImportacaoCensoProfessor::PersistirPosGraduacoes()
{
    if (m_servidor->Escolaridade() != EnEscolaridade::EscolaridadeSuperior)
        return true;
    const int contagem = MarcarItensExclusivos(
        Registro30(), *m_servidor->PosGraduacoes(), Registro30::PosGraduacoes(), &TItem::VinculadoServidor,
        QStringLiteral("Foi informado o item 'NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA' nas pós-graduações do professor, porém "
                       "já existiam outros itens informados no sistema. Não foi possível salvar o item do arquivo."));
    if (contagem == 0) {
        AdicionarCritica(Registro30(), QStringLiteral("Pós-graduações"), EscolaInep(),
                         QStringLiteral("Foi informado que o professor possui pós-graduação, porém nenhum item foi "
                                        "localizado."));
        return false;
    }
    return m_servidores.Criar()->PersistirListaPosGraduacoesServidor(*m_servidor);
}

// Works like the post-graduation step, including the exclusive "none" item, but has no schooling
// condition, so it runs for every staff member saved from a record 30.
bool TLGPersistirImportacaoCensoProfessor::PersistirOutrosCursos()
{
    const int contagem = MarcarItensExclusivos(
        Registro30(), *m_servidor->OutrosCursos(), Registro30::OutrosCursos(), &TItem::VinculadoServidor,
        QStringLiteral("Foi informado o item 'NENHUM' nos outros cursos do professor, porém já existiam outros itens "
                       "informados no sistema. Não foi possível salvar o item do arquivo."));
    if (contagem == 0) {
        AdicionarCritica(Registro30(), QStringLiteral("Outros cursos"), EscolaInep(),
                         QStringLiteral("Foi informado que o professor possui outros cursos, porém nenhum item foi "
                                        "localizado."));
        return false;
    }
    return m_servidores.Criar()->PersistirListaOutrosCursosServidor(*m_servidor);
}

// ----- record "40" -----

void TLGPersistirImportacaoCensoProfessor::PersistirGestor()
{
    const qint64 inep = Inteiro(m_registro40, QStringLiteral("CODIGO INEP"));
    TLGServidores& servidores = *m_servidores.Criar();
    const auto passo = [this](bool (TLGPersistirImportacaoCensoProfessor::*acao)()) {
        QString excecao;
        const bool ok = Passo([this, acao] { return (this->*acao)(); }, &excecao);
        // A reason left by the step itself is preferred to the text of an exception. Each step
        // clears m_motivoGestor on entry, so a reason from the previous step cannot be shown for
        // the next one.
        if (!ok)
            AdicionarCritica(m_registro40, QStringLiteral("Todos"), EscolaInep(),
                             ComMotivo(FalhaSalvar(), m_motivoGestor.isEmpty() ? excecao : m_motivoGestor));
        return ok;
    };
    try {
        // The person of the school's own line with the file's key (imported
        // just before) is the manager the line names, census code or not;
        // otherwise the staff member with the census code.
        const qint64 doArquivo =
            Importacao().ServidorDoArquivo(EscolaInep(), Texto(m_registro40, QStringLiteral("CODIGO PESSOA ENTIDADE")));
        if (doArquivo > 0)
            m_servidor = servidores.RecuperarServidor(doArquivo);
        else
            m_servidor = inep > 0 ? servidores.RecuperarServidorPorINEP(inep) : servidores.RecuperarServidor(0);
    } catch (const std::exception& erro) {
        // A cancel by the user must leave the import, so it is thrown on. After another error a
        // blank staff member is put in place, because the steps below dereference m_servidor
        // without a null check.
        if (Progresso::Cancelado(erro))
            throw;
        m_servidor = std::make_unique<TServidor>();
    }
    m_vinculoCriado = false;
    // The order matters: the second step uses the m_escola loaded by the first, and the short
    // circuit keeps a person who was not accepted as manager from getting the link.
    const bool importado = passo(&TLGPersistirImportacaoCensoProfessor::DefinirGestorEscola)
                           && passo(&TLGPersistirImportacaoCensoProfessor::VincularGestor);
    if (!importado)
        Importacao().LinhaNaoImportada(m_registro40);
    else
        Importacao().SetDestino(m_registro40, m_vinculoCriado ? TImportacaoCenso::EnDestinoLinha::Gravada
                                                              : TImportacaoCenso::EnDestinoLinha::Atualizada);
}

// Puts the staff member into the school as its manager and saves the school. On each failure it
// leaves the reason in m_motivoGestor for PersistirGestor to report.
bool TLGPersistirImportacaoCensoProfessor::DefinirGestorEscola()
{
    m_motivoGestor.clear();
    if (m_servidor->Codigo() <= 0) {
        const qint64 inep = Inteiro(m_registro40, QStringLiteral("CODIGO INEP"));
        const QString chave = Texto(m_registro40, QStringLiteral("CODIGO PESSOA ENTIDADE"));
        // The two-argument arg fills both markers in one pass, so a percent sign in the file's key
        // is not taken for a marker.
        m_motivoGestor =
            QStringLiteral("O gestor da linha %1 não foi encontrado: %2.")
                .arg(NumeroLinha(m_registro40),
                     inep > 0 ? QStringLiteral("nenhum servidor tem o código INEP %1").arg(inep)
                              : QStringLiteral("a linha não traz o seu código INEP, e a pessoa da chave %1 não foi "
                                               "importada das linhas do registro 30 da escola")
                                    .arg(chave.isEmpty() ? QStringLiteral("(vazia)") : chave));
        return false;
    }
    // The school the school step matched the file's school to and saved:
    // another stored school holding the census code (of another
    // municipality, or one of two) is not the file's school.
    TLGEscolas& escolas = *m_escolas.Criar();
    const int codigoEscola = Importacao().CodigoEscola();
    if (codigoEscola > 0)
        m_escola = escolas.RecuperarEscola(codigoEscola, true, false, false);
    if (codigoEscola <= 0 || !m_escola || m_escola->CodigoEscola() <= 0) {
        m_motivoGestor = QStringLiteral("A escola desta linha (registro 00, linha %1) não foi salva: o gestor não foi "
                                        "definido.")
                             .arg(NumeroLinha(Registro00()));
        return false;
    }
    // A school keeps the manager it has; the same manager again (the same
    // file imported twice) is no conflict.
    if (m_escola->CodigoGestor() == m_servidor->Codigo())
        return true;
    // With staff member 12, a school whose manager is 12 has already returned as a success, one
    // with 30 is refused here, and only one with 0 goes on.
    if (m_escola->CodigoGestor() != 0) {
        m_motivoGestor = QStringLiteral("A escola já tem o seu gestor (servidor de código %1), que é mantido; %2 não foi "
                                        "definido como gestor.")
                             .arg(m_escola->CodigoGestor())
                             .arg(m_servidor->Nome());
        return false;
    }
    m_escola->SetCodigoGestor(m_servidor->Codigo());
    // Only a director's line carries over the access data, and only into blank fields, so what the
    // school already holds is kept.
    if (Inteiro(m_registro40, QStringLiteral("CARGO")) == EnTipoCargoEscola::Diretor) {
        if (m_escola->AcessoCargoGestor() == EnAcessoCargoGestor::NenhumAcesso)
            m_escola->SetAcessoCargoGestor(
                EnAcessoCargoGestor::CodigoToAcessoCargoGestor(int(Inteiro(m_registro40, QStringLiteral("ACESSO CARGO")))));
        // Comes after the access itself is filled, because the description is written only for the
        // kind "others", which the lines above may just have set.
        if (m_escola->DescricaoAcessoCargo().trimmed().isEmpty()
            && m_escola->AcessoCargoGestor() == EnAcessoCargoGestor::AcessoOutros)
            m_escola->SetDescricaoAcessoCargo(Texto(m_registro40, QStringLiteral("ESPECIFICACAO ACESSO CARGO")).trimmed());
    }
    if (escolas.PersistirEscola(EnAcao::Alteracao, *m_escola))
        return true;
    m_motivoGestor = escolas.UltimoErro();
    return false;
}

// Gives the code of the post for the link. Directors use DIRETOR; every other kind shares OUTRO
// CARGO, which is created on first need and found by name afterwards. The caller must look at
// falhou, not at the code, to learn of a failure.
int TLGPersistirImportacaoCensoProfessor::CodigoCargoGestor(EnTipoCargoEscola::Valores tipo, bool& falhou)
{
    TLGServidores& servidores = *m_servidores.Criar();
    falhou = false;
    if (tipo == EnTipoCargoEscola::Diretor)
        return servidores.CodigoCargo(QStringLiteral("DIRETOR"));
    const QString outro = QStringLiteral("OUTRO CARGO");
    if (const int codigo = servidores.CodigoCargo(outro); codigo > 0)
        return codigo;
    TCargo cargo;
    cargo.SetCargo(outro);
    cargo.SetPredefinido(false);
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (!configuracoes || !configuracoes->PersistirCargo(EnAcao::Inclusao, cargo)) {
        AdicionarCritica(m_registro40, QStringLiteral("Cargo"), EscolaInep(),
                         QStringLiteral("Ocorreu um erro ao tentar salvar o cargo OUTRO CARGO para o gestor da escola."));
        falhou = true;
        return 0;
    }
    // Read after the save, since the object was built here without a code.
    return cargo.Codigo();
}

// Creates the manager's link unless one is found for him. In that case it succeeds without setting
// m_vinculoCriado, so the line ends as Atualizada instead of Gravada.
bool TLGPersistirImportacaoCensoProfessor::VincularGestor()
{
    m_motivoGestor.clear();
    if (m_servidor->Codigo() <= 0 || !m_escola || m_escola->CodigoEscola() <= 0
        || m_servidor->VinculosEscolas()->VinculoGestorPorServidor(m_servidor->Codigo()))
        return true;
    const auto tipo = EnTipoCargoEscola::CodigoToTipoCargoEscola(int(Inteiro(m_registro40, QStringLiteral("CARGO"))));
    bool falhou = false;
    const int cargo = CodigoCargoGestor(tipo, falhou);
    // CodigoCargoGestor has already added its critic on the post; returning false also makes
    // PersistirGestor mark the line as not imported.
    if (falhou)
        return false;
    TVinculoServidorEscola vinculo;
    vinculo.SetCodigoServidor(m_servidor->Codigo());
    vinculo.SetCodigoEscola(m_escola->CodigoEscola());
    vinculo.SetCodigoCargo(cargo);
    vinculo.SetTipoCargo(tipo);
    vinculo.SetSituacaoFuncional(
        EnSituacaoFuncional::CodigoToSituacaoFuncional(int(Inteiro(m_registro40, QStringLiteral("SITUACAO FUNCIONAL")))));
    vinculo.SetAcao(EnAcao::Inclusao);
    TLGServidores& servidores = *m_servidores.Criar();
    if (servidores.PersistirEscolaServidor(vinculo)) {
        m_vinculoCriado = true;
        return true;
    }
    m_motivoGestor = servidores.UltimoErro();
    return false;
}
