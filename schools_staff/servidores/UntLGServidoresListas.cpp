// TLGServidores: the lists a staff member carries besides its own row (its
// school links, census items, higher-education courses and weekly lessons)
// and the checks whether a school link has classes. A list save stops at the
// first element that fails and answers false with the reason; the staff
// member's save then fails as a whole.
#include "UntLGServidores.h"

#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "UntDataAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntVelkorLog.h"

namespace {

// A static inside a function is built on first use, so a registration made from another file finds
// it ready whatever the initialization order. It is shared by all TLGServidores objects and stays
// empty until SetFabricaCadastroEscola fills it.
TLGServidores::TFabricaCadastroEscola& FabricaCadastroEscola()
{
    static TLGServidores::TFabricaCadastroEscola fabrica;
    return fabrica;
}

// Turns "not filled in" into a database NULL: 0 and -1 become NULL, 7 stays 7. It serves codes as
// well as quantities such as the workload and the graduation year, so a workload of 0 is stored as
// unknown.
QVariant NuloSeNaoPositivo(qint64 valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

QString AvisoVinculado(const QString& termo)
{
    return QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.")
        .arg(termo);
}

// "INCLUSÃO DO VÍNCULO 7 COM A ESCOLA 3 NO REGISTRO Nº 42 DE SERVIDORES".
void RegistrarVinculo(const char* inicio, const TVinculoServidorEscola& vinculo)
{
    VelkorLog::Registra(QString::fromUtf8(inicio) +
                        QStringLiteral("%1 COM A ESCOLA %2 NO REGISTRO Nº %3 DE SERVIDORES")
                            .arg(vinculo.CodigoEscolaServidor())
                            .arg(vinculo.CodigoEscola())
                            .arg(vinculo.CodigoServidor()));
}

}  // namespace

// One family of checkable items: where its items come from, its link
// table, its procedure, its transactions and the texts of its failures.
struct TLGServidores::TFamiliaItens {
    // Table and column names are placed in the SQL text with arg(), since an identifier cannot be
    // a bound parameter. They must therefore come from constants like the ones below and not from
    // input.
    const char* Tabela;
    const char* ColunaItem;
    const char* Procedimento;
    const char* ParametroItem;
    // The list's transaction encloses one transaction per item, named by one of the next two
    // fields depending on whether the item is saved or deleted.
    const char* TransacaoLista;
    const char* TransacaoItem;
    const char* TransacaoExclusao;
    // Put before the original message when an item fails, so the text in m_ultimoErro tells which
    // operation it came from.
    const char* PrefixoItem;
    const char* PrefixoExclusao;
    // A pointer to the TServidor getter of this family's list, called as
    // (servidor.*familia.Lista)(). It lets the same load and save code work on the list of
    // whichever family it is given.
    TListaItens* (TServidor::*Lista)() const;
    // The enumeration's texts, in code order (code = position + 1); none for
    // the deficiencies, read from their catalogue.
    QStringList (*Textos)();
};

namespace {
using F = TLGServidores::TFamiliaItens;
// Textos is null here, so this family must not go through RecuperarItensEnumerados, which calls
// that pointer without testing it; RecuperarDeficienciasServidor does the loading.
const F kDeficiencias{"TABPROFESSORESNECESSIDADES", "CODIGONECESSIDADE", "PROCPERSISTIRSERVNECESSIDADE",
                      "INCODIGONECESSIDADE", "PersistirListaDeficienciasServidor", "PersistirDeficienciaPorServidor",
                      "ExcluirDeficienciaPorServidor", "Erro ao PersistirDeficienciaServidor.\r\n Mensagem original: ",
                      "Erro ao ExcluirDeficienciaServidor.\r\n Mensagem original: ", &TServidor::Deficiencias, nullptr};
// The values are matched to the fields by position and most are plain strings, so two of them
// swapped would still compile and fail only when the SQL or the procedure runs.
const F kPosGraduacoes{"TABSERVIDORESPOSGRADUACOES", "CODIGOPOSGRADUACAO", "PROCPERSISTIRSERVIDORPOSGRAD",
                       "INCODIGOPOSGRADUACAO", "PersistirListaPosGraduacoesServidor", "PersistirPosGraduacaoServidor",
                       "ExcluirPosGraduacaoServidor", "Erro ao PersistirPosGraduacaoServidor\r\nMensagem original: ",
                       "Erro ao ExcluirPosGraduacaoServidor\r\nMensagem original: ", &TServidor::PosGraduacoes,
                       EnPosGraduacao::Lista};
const F kOutrosCursos{"TABSERVIDORESOUTROSCURSOS", "CODIGOOUTROCURSO", "PROCPERSISTIRSERVIDOROUTCURSO",
                      "INCODIGOOUTROCURSO", "PersistirListaOutrosCursosServidor", "PersistirOutroCursoServidor",
                      "ExcluirOutroCursoServidor", "Erro ao PersistirOutroCursoServidor\r\nMensagem original: ",
                      "Erro ao ExcluirOutroCursoServidor\r\nMensagem original: ", &TServidor::OutrosCursos,
                      EnOutrosCursos::Lista};
}  // namespace

// Replaces the factory for the whole program, not for this object alone. Setting an empty one
// makes CadastrarEscolaServidor throw again.
void TLGServidores::SetFabricaCadastroEscola(TFabricaCadastroEscola fabrica)
{
    FabricaCadastroEscola() = std::move(fabrica);
}

// ----- school links -----

bool TLGServidores::CadastrarEscolaServidor(EnAcao::Valores acao, TServidor& servidor,
                                            TVinculoServidorEscola* vinculo)
{
    if (!FabricaCadastroEscola())
        throw CadastroIndisponivelException(
            QStringLiteral("O cadastro de vínculos do servidor não está disponível nesta versão do sistema."));
    // An edit passes through the loop once. An inclusion repeats after each confirmed window while
    // FecharJanelas() is false, so several links can be entered in a row; a cancel ends it.
    bool incluir = true;
    while (incluir) {
        // Declared inside the loop so that a link that was not confirmed is destroyed at the end
        // of its round, without having entered the staff member's list.
        std::unique_ptr<TVinculoServidorEscola> novo;
        TVinculoServidorEscola* editado = vinculo;
        if (!editado) {
            novo = std::make_unique<TVinculoServidorEscola>();
            novo->SetCodigoServidor(servidor.Codigo());
            editado = novo.get();
        }
        // Opened before the window and confirmed only if it was accepted, so whatever the window
        // saves belongs to this transaction. Each round has its own, and a later cancel does not
        // touch the links confirmed before it.
        TTransacaoLogica transacao(QStringLiteral("EscolaServidor"));
        // The first pair of parentheses fetches the stored factory, the second one calls it. The
        // factory may return null, which counts as a cancel.
        const auto janela = FabricaCadastroEscola()();
        const bool confirmado = janela && janela->Executar(*editado, servidor, acao);
        incluir = false;
        if (confirmado) {
            transacao.Confirmar();
            if (acao == EnAcao::Inclusao) {
                // Only a link created here is handed to the list, which becomes its owner. One
                // passed by the caller still belongs to the caller and is not added.
                if (novo)
                    servidor.VinculosEscolas()->Adiciona(std::move(novo));
                // The next inclusion, unless the windows close after a save.
                incluir = !FecharJanelas();
                // From the second round on a blank link is created, even if the caller supplied
                // the first one; otherwise the same object would be edited again.
                vinculo = nullptr;
            }
        }
    }
    // True does not tell that a link was saved, because a cancelled window also ends here.
    return true;
}

// The condition is appended as it stands to the WHERE clause, so it must begin with " AND" and may
// use the aliases P, E and C. The parameters must contain SERVIDOR plus whatever the condition
// names. Rows are added to the list without clearing it first.
void TLGServidores::LerEscolas(TServidor& servidor, const QString& condicao, const TParametros& parametros)
{
    // Inner joins: a link whose school or post is missing is not loaded.
    auto c = Consultar(QStringLiteral("SELECT P.CODIGOESCOLASERVIDOR, P.CODIGOESCOLA, E.NOME AS NOMEESCOLA, "
                                      "P.CODIGOCARGO, P.FUNCAO, P.FUNCAOPROFESSOR, P.SITUACAOFUNCIONAL, P.SETOR, "
                                      "P.LOCALORIGEM, P.DATAINGRESSO, P.CARGAHORARIA, C.CARGO "
                                      "FROM TABESCOLA_PROFESSOR P "
                                      "JOIN TABESCOLA E ON E.CODIGOESCOLA = P.CODIGOESCOLA "
                                      "JOIN TABCARGOS C ON C.CODIGOCARGO = P.CODIGOCARGO "
                                      "WHERE P.CODIGOSERVIDOR = :SERVIDOR") +
                           condicao + QStringLiteral(" ORDER BY P.CODIGOESCOLASERVIDOR"),
                       parametros);
    for (; !c->Eof(); c->Proximo())
        LerVinculo(servidor, *c);
}

void TLGServidores::LerVinculo(TServidor& servidor, const TComandoSQL& c)
{
    auto vinculo = std::make_unique<TVinculoServidorEscola>();
    vinculo->SetCodigoEscolaServidor(c.Campo(QStringLiteral("CODIGOESCOLASERVIDOR")).toInt());
    // Taken from the object because the SELECT does not bring this column.
    vinculo->SetCodigoServidor(servidor.Codigo());
    vinculo->SetCodigoEscola(c.Campo(QStringLiteral("CODIGOESCOLA")).toInt());
    vinculo->SetNomeEscola(c.Campo(QStringLiteral("NOMEESCOLA")).toString());
    vinculo->SetCodigoCargo(c.Campo(QStringLiteral("CODIGOCARGO")).toInt());
    vinculo->SetCargo(c.Campo(QStringLiteral("CARGO")).toString());
    // The kind of post is worked out from the post's text and not from its code, so Cargo has to
    // be set first. Renaming a post in TABCARGOS can change the kind found here.
    vinculo->SetTipoCargo(EnTipoCargoEscola::StrToTipoCargoEscola(vinculo->Cargo()));
    vinculo->SetFuncao(c.Campo(QStringLiteral("FUNCAO")).toString());
    // A NULL column reads as 0 through toInt(), so the conversion is called with 0 when no
    // function was recorded; SalvarVinculo writes NULL back for a code of 0.
    vinculo->SetFuncaoProfessor(
        EnFuncaoProfessor::CodigoToFuncaoProfessor(c.Campo(QStringLiteral("FUNCAOPROFESSOR")).toInt()));
    vinculo->SetSituacaoFuncional(
        EnSituacaoFuncional::CodigoToSituacaoFuncional(c.Campo(QStringLiteral("SITUACAOFUNCIONAL")).toInt()));
    vinculo->SetSetor(c.Campo(QStringLiteral("SETOR")).toString());
    vinculo->SetLocalOrigem(c.Campo(QStringLiteral("LOCALORIGEM")).toString());
    vinculo->SetDataIngresso(TData::DeQDate(c.Campo(QStringLiteral("DATAINGRESSO")).toDate()));
    vinculo->SetCargaHoraria(c.Campo(QStringLiteral("CARGAHORARIA")).toInt());
    servidor.VinculosEscolas()->Adiciona(std::move(vinculo));
}

void TLGServidores::RecuperarEscolasServidor(TServidor& servidor)
{
    LerEscolas(servidor, QString(), {{QStringLiteral("SERVIDOR"), servidor.Codigo()}});
}

void TLGServidores::RecuperarEscolasServidorNaEscola(TServidor& servidor, int codigoEscola)
{
    // Narrows the same query to one school: for staff member 42 and school 3, only the links that
    // join both are added to the list.
    LerEscolas(servidor, QStringLiteral(" AND E.CODIGOESCOLA = :ESCOLA"),
               {{QStringLiteral("SERVIDOR"), servidor.Codigo()}, {QStringLiteral("ESCOLA"), codigoEscola}});
}

// Inserts or updates through one procedure and throws on failure. PersistirEscolaServidor and
// PersistirListaEscolasServidor turn the exception into false plus m_ultimoErro.
void TLGServidores::SalvarVinculo(TVinculoServidorEscola& vinculo)
{
    TTransacaoLogica transacao(QStringLiteral("PersistirEscolaServidor"));
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRESCOLASERVIDOR"));
    // A link not yet stored has no positive code and goes in as NULL; a stored one goes in with
    // its own code.
    p->SetParametro(QStringLiteral("INCODIGOESCOLASERVIDOR"), NuloSeNaoPositivo(vinculo.CodigoEscolaServidor()));
    p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), vinculo.CodigoServidor());
    p->SetParametro(QStringLiteral("INCODIGOESCOLA"), vinculo.CodigoEscola());
    p->SetParametro(QStringLiteral("INCODIGOCARGO"), NuloSeNaoPositivo(vinculo.CodigoCargo()));
    p->SetParametro(QStringLiteral("INFUNCAO"), vinculo.Funcao());
    // The enumerations travel as their numeric codes, and a code of 0 or less is stored as NULL,
    // the same rule used for the post and the workload.
    const int funcao = EnFuncaoProfessor::ToCodigo(vinculo.FuncaoProfessor());
    p->SetParametro(QStringLiteral("INFUNCAOPROFESSOR"), NuloSeNaoPositivo(funcao));
    const int situacao = EnSituacaoFuncional::ToCodigo(vinculo.SituacaoFuncional());
    p->SetParametro(QStringLiteral("INSITUACAOFUNCIONAL"), NuloSeNaoPositivo(situacao));
    p->SetParametro(QStringLiteral("INSETOR"), vinculo.Setor());
    p->SetParametro(QStringLiteral("INLOCALORIGEM"), vinculo.LocalOrigem());
    p->SetParametro(QStringLiteral("INDATAINGRESSO"),
                    vinculo.DataIngresso().Definida() ? QVariant(vinculo.DataIngresso().ParaQDate()) : QVariant());
    p->SetParametro(QStringLiteral("INCARGAHORARIA"), NuloSeNaoPositivo(vinculo.CargaHoraria()));
    p->Executar();
    // The code is read back before the log line is written, so the entry for a new link carries
    // its final number and not 0.
    vinculo.SetCodigoEscolaServidor(p->Saida(QStringLiteral("OUTCODIGOESCOLASERVIDOR")).toInt());
    // The log follows the link's pending action. With another action the link is still saved, but
    // no entry is written.
    if (vinculo.Acao() == EnAcao::Inclusao)
        RegistrarVinculo("INCLUSÃO DO VÍNCULO ", vinculo);
    else if (vinculo.Acao() == EnAcao::Alteracao)
        RegistrarVinculo("ALTERAÇÃO DO VÍNCULO ", vinculo);
    // Confirmed last, so an exception in the procedure, in reading the code or in the logging
    // leaves the transaction unconfirmed.
    transacao.Confirmar();
}

// Throws on failure, leaving each caller to decide what a foreign key violation means:
// ExcluirEscolaServidor fails, while the list save warns and goes on.
void TLGServidores::ApagarVinculo(const TVinculoServidorEscola& vinculo)
{
    TTransacaoLogica transacao(QStringLiteral("ExcluirEscolaServidor"));
    Consultar(QStringLiteral("DELETE FROM TABESCOLA_PROFESSOR WHERE CODIGOESCOLASERVIDOR = :VINCULO"),
              {{QStringLiteral("VINCULO"), vinculo.CodigoEscolaServidor()}});
    RegistrarVinculo("EXCLUSÃO DO VÍNCULO ", vinculo);
    transacao.Confirmar();
}

bool TLGServidores::PersistirEscolaServidor(TVinculoServidorEscola& vinculo)
{
    // SalvarVinculo may set the new code and still fail afterwards. Putting the old one back keeps
    // the object in step with the database: a new link returns to 0, and the next attempt sends
    // NULL again.
    const int codigoAnterior = vinculo.CodigoEscolaServidor();
    try {
        SalvarVinculo(vinculo);
    } catch (const std::exception& erro) {
        vinculo.SetCodigoEscolaServidor(codigoAnterior);
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

bool TLGServidores::ExcluirEscolaServidor(TVinculoServidorEscola& vinculo)
{
    // Without a positive code there is no row to delete; the answer is false and m_ultimoErro
    // keeps its earlier text.
    if (vinculo.CodigoEscolaServidor() <= 0)
        return false;
    try {
        ApagarVinculo(vinculo);
    } catch (const Excecao& erro) {
        // Excecao has a handler of its own because the foreign key test needs that type. The user
        // is warned only for a link in use, but m_ultimoErro is filled and false returned for
        // other failures too.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoVinculado(QStringLiteral("vínculo")));
        m_ultimoErro = erro.Mensagem();
        return false;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

// Goes through the links in list order, deleting, saving or skipping each by its pending action,
// under one transaction that encloses those of SalvarVinculo and ApagarVinculo.
bool TLGServidores::PersistirListaEscolasServidor(TServidor& servidor)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaCursos"));
        TListaVinculosServidorEscola& vinculos = *servidor.VinculosEscolas();
        for (int i = 0; i < vinculos.Quantidade(); ++i) {
            TVinculoServidorEscola& vinculo = *vinculos.Item(i);
            // CadastrarEscolaServidor copies the staff member's code when it creates a link, and
            // that code may have changed since. Setting it again ties the link to the record being
            // saved.
            vinculo.SetCodigoServidor(servidor.Codigo());
            if (vinculo.Acao() == EnAcao::Exclusao) {
                // A link added and removed before saving never reached the database.
                if (vinculo.CodigoEscolaServidor() > 0) {
                    // This inner handler tolerates one case, the foreign key violation. Other
                    // errors are thrown again, reach the outer handler and make the whole list
                    // fail.
                    try {
                        ApagarVinculo(vinculo);
                    } catch (const Excecao& erro) {
                        if (!TBancoDados::EhViolacaoChaveEstrangeira(erro))
                            throw;
                        // A link in use stays, and the warning says so; the
                        // failed statement undid only itself, so the rest of
                        // the record is saved.
                        TMensagem::Aviso(AvisoVinculado(QStringLiteral("vínculo")));
                    }
                }
            } else if (vinculo.Acao() != EnAcao::Nenhuma) {
                // Links loaded and left alone have the action Nenhuma and do not get here, so they
                // cause neither a procedure call nor a log entry.
                SalvarVinculo(vinculo);
            }
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

// ----- classes of a link -----

bool TLGServidores::PossuiDisciplinasTurmaRegular(qint64 codigoServidor, int codigoEscola,
                                                  EnFuncaoProfessor::Valores funcao)
{
    // Looks by staff member and school instead of by link, and also by the class's FUNCAODOCENTE,
    // so a class in the same school under another function does not count. One row is enough to
    // answer.
    return Existe(QStringLiteral("SELECT FIRST 1 DISTINCT TABTURMA_DISCIPLINA_PROFESSOR.CODIGOTURMA "
                                 "FROM TABTURMA_DISCIPLINA_PROFESSOR "
                                 "JOIN TABTURMA ON TABTURMA.CODIGOTURMA = TABTURMA_DISCIPLINA_PROFESSOR.CODIGOTURMA "
                                 "WHERE TABTURMA.CODIGOESCOLA = :ESCOLA AND TABTURMA.FUNCAODOCENTE = :FUNCAO "
                                 "AND TABTURMA_DISCIPLINA_PROFESSOR.CODIGOSERVIDOR = :SERVIDOR"),
                  {{QStringLiteral("ESCOLA"), codigoEscola},
                   {QStringLiteral("FUNCAO"), EnFuncaoProfessor::ToCodigo(funcao)},
                   {QStringLiteral("SERVIDOR"), codigoServidor}});
}

// The link's code already stands for one staff member in one school, so no other condition is
// needed.
bool TLGServidores::PossuiTurmaRegular(int codigoEscolaServidor)
{
    return Existe(QStringLiteral("SELECT FIRST 1 CODIGOTURMA FROM TABTURMAPROFESSOR "
                                 "WHERE CODIGOESCOLASERVIDOR = :VINCULO"),
                  {{QStringLiteral("VINCULO"), codigoEscolaServidor}});
}

// The same test as PossuiTurmaRegular, made on the table of AEE classes.
bool TLGServidores::PossuiTurmaAEE(int codigoEscolaServidor)
{
    return Existe(QStringLiteral("SELECT FIRST 1 CODIGOTURMA FROM TABTURMASAEEPROFESSORES "
                                 "WHERE CODIGOESCOLASERVIDOR = :VINCULO"),
                  {{QStringLiteral("VINCULO"), codigoEscolaServidor}});
}

bool TLGServidores::PossuiTurmaComplementar(qint64 codigoServidor, int codigoEscola)
{
    // COUNT returns a row even when nothing matches, so the answer lies in the number and not in
    // the presence of a row: 0 gives false, 3 gives true. Two links of one person with the same
    // school get the same answer.
    const QVariant quantidade = ConsultarValor(
        QStringLiteral("SELECT COUNT(TABTURMASCOMPPROFESSORES.CODIGOTURMACOMP) AS QUANTIDADETURMAS "
                       "FROM TABSERVIDORES "
                       "JOIN TABTURMASCOMPPROFESSORES ON TABTURMASCOMPPROFESSORES.CODIGOSERVIDOR = "
                       "TABSERVIDORES.CODIGOSERVIDOR "
                       "JOIN TABTURMASCOMPLEMENTARES ON TABTURMASCOMPPROFESSORES.CODIGOTURMACOMP = "
                       "TABTURMASCOMPLEMENTARES.CODIGOTURMA "
                       "WHERE TABTURMASCOMPLEMENTARES.CODIGOESCOLA = :ESCOLA "
                       "AND TABSERVIDORES.CODIGOSERVIDOR = :SERVIDOR"),
        {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("SERVIDOR"), codigoServidor}});
    return quantidade.toInt() > 0;
}

// Chooses which kinds of class matter for the link's function. FuncaoAuxiliar looks at regular
// classes alone, while FuncaoDocente looks at all four kinds.
bool TLGServidores::VinculoPossuiTurmas(qint64 codigoServidor, int codigoEscola, EnFuncaoProfessor::Valores funcao,
                                        int codigoEscolaServidor)
{
    using namespace EnFuncaoProfessor;
    // The four tests are lambdas so that a query runs only when it is reached. For FuncaoDocente
    // with a subject found, the || stops after one query; with no class at all, four are made.
    const auto disciplinas = [&] { return PossuiDisciplinasTurmaRegular(codigoServidor, codigoEscola, funcao); };
    const auto regular = [&] { return PossuiTurmaRegular(codigoEscolaServidor); };
    const auto aee = [&] { return PossuiTurmaAEE(codigoEscolaServidor); };
    const auto complementar = [&] { return PossuiTurmaComplementar(codigoServidor, codigoEscola); };
    switch (funcao) {
    case FuncaoDocente:
        return disciplinas() || regular() || aee() || complementar();
    case FuncaoAuxiliar:
        return regular();
    case FuncaoMonitorAtividade:
        return complementar();
    case FuncaoTradutor:
    case FuncaoGuiaInterprete:
    case FuncaoApoioDeficiencia:
        return regular() || aee() || complementar();
    case FuncaoDocenteTitularEAD:
    case FuncaoDocenteTutorEAD:
        return disciplinas();
    // A function not listed above is taken as having no classes, without asking the database.
    default:
        return false;
    }
}

void TLGServidores::RecuperarAulasSemanaServidor(TServidor& servidor)
{
    // DISTINCT merges rows equal in all four columns. Two rows for the same class, subject and day
    // but with different numbers of lessons remain two entries.
    auto c = Consultar(QStringLiteral("SELECT DISTINCT CODIGOTURMA, CODIGODISCIPLINA, DIASEMANA, AULASDIASEMANA "
                                      "FROM TABAULASTURMASDISCPROF WHERE CODIGOSERVIDOR = :SERVIDOR"),
                       {{QStringLiteral("SERVIDOR"), servidor.Codigo()}});
    for (; !c->Eof(); c->Proximo()) {
        auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
        aula->SetCodigoProfessor(servidor.Codigo());
        aula->SetCodigoTurma(c->Campo(QStringLiteral("CODIGOTURMA")).toInt());
        aula->SetCodigoDisciplina(c->Campo(QStringLiteral("CODIGODISCIPLINA")).toInt());
        aula->SetDiaSemana(EnDiaSemana::CodigoToDiaSemana(c->Campo(QStringLiteral("DIASEMANA")).toInt()));
        aula->SetAulasDiaSemana(c->Campo(QStringLiteral("AULASDIASEMANA")).toInt());
        servidor.AulasTurmas()->Adiciona(std::move(aula));
    }
}

// ----- the three item families -----

void TLGServidores::RecuperarDeficienciasServidor(TServidor& servidor)
{
    // In code order, so the check list always reads the same.
    QList<int> marcados;
    // The staff member's codes are read first and then compared with the catalogue below. With 2
    // stored and a catalogue of 1, 2 and 3, three items are added and only the second is marked.
    for (auto c = Consultar(QStringLiteral("SELECT CODIGONECESSIDADE FROM TABPROFESSORESNECESSIDADES "
                                           "WHERE CODIGOSERVIDOR = :SERVIDOR"),
                            {{QStringLiteral("SERVIDOR"), servidor.Codigo()}});
         !c->Eof(); c->Proximo())
        marcados.append(c->Valor(0).toInt());
    // Items come from the catalogue, so a stored code that is absent from it, or not flagged SIM
    // for teachers, does not appear in the list.
    for (auto c = Consultar(QStringLiteral("SELECT CODIGOTIPONECESSIDADE, NOME FROM TABTIPONECESSIDADE "
                                           "WHERE DEFICIENCIAPROFESSOR = :SIM ORDER BY CODIGOTIPONECESSIDADE"),
                            {{QStringLiteral("SIM"), QStringLiteral("SIM")}});
         !c->Eof(); c->Proximo()) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(c->Valor(0).toInt());
        item->SetNome(c->Valor(1).toString());
        const bool marcado = marcados.contains(item->Codigo());
        // One flag holds what the database has and the other what is ticked. They start equal, so
        // a list just loaded shows no difference between the two.
        item->SetVinculadoServidor(marcado);
        item->SetMarcado(marcado);
        servidor.Deficiencias()->Adiciona(std::move(item));
    }
}

// Loads a family whose items are the texts of an enumeration: one item per text, marked if its
// code is stored for the staff member. The family must have a Textos function.
void TLGServidores::RecuperarItensEnumerados(const TFamiliaItens& familia, TServidor& servidor)
{
    QList<int> marcados;
    for (auto c = Consultar(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOSERVIDOR = :SERVIDOR")
                                .arg(QLatin1String(familia.ColunaItem), QLatin1String(familia.Tabela)),
                            {{QStringLiteral("SERVIDOR"), servidor.Codigo()}});
         !c->Eof(); c->Proximo())
        marcados.append(c->Valor(0).toInt());
    const QStringList textos = familia.Textos();
    for (int i = 0; i < textos.size(); ++i) {
        auto item = std::make_unique<TItem>();
        // Codes start at 1: the text at position 0 has code 1, the one at position 4 has code 5.
        // These are the numbers stored in the table, so inserting a text in the middle would
        // change the meaning of rows already saved.
        item->SetCodigo(i + 1);
        item->SetNome(textos[i]);
        const bool marcado = marcados.contains(i + 1);
        item->SetVinculadoServidor(marcado);
        item->SetMarcado(marcado);
        (servidor.*familia.Lista)()->Adiciona(std::move(item));
    }
}

void TLGServidores::RecuperarPosGraduacoesServidor(TServidor& servidor)
{
    RecuperarItensEnumerados(kPosGraduacoes, servidor);
}

void TLGServidores::RecuperarOutrosCursosServidor(TServidor& servidor)
{
    RecuperarItensEnumerados(kOutrosCursos, servidor);
}

// The single place where the three families write an item. It either deletes the row or calls the
// family's procedure, and throws when that fails.
void TLGServidores::GravarItem(const TFamiliaItens& familia, bool excluir, qint64 codigoServidor, int codigoItem)
{
    try {
        // Declared inside the try block, so it is destroyed, unconfirmed, before the handler below
        // builds its message.
        TTransacaoLogica transacao(QLatin1String(excluir ? familia.TransacaoExclusao : familia.TransacaoItem));
        if (excluir) {
            Consultar(QStringLiteral("DELETE FROM %1 WHERE CODIGOSERVIDOR = :SERVIDOR AND %2 = :ITEM")
                          .arg(QLatin1String(familia.Tabela), QLatin1String(familia.ColunaItem)),
                      {{QStringLiteral("SERVIDOR"), codigoServidor}, {QStringLiteral("ITEM"), codigoItem}});
        } else {
            auto p = m_dados->NovoProcedimento(QLatin1String(familia.Procedimento));
            p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), codigoServidor);
            p->SetParametro(QLatin1String(familia.ParametroItem), codigoItem);
            p->Executar();
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // A new Excecao carries the family's prefix and the original text. Code further up gets
        // the message but no longer the original exception object.
        throw Excecao(QString::fromUtf8(excluir ? familia.PrefixoExclusao : familia.PrefixoItem) +
                      QString::fromUtf8(erro.what()));
    }
}

// Writes the items that have a pending action, inside one transaction for the list. The first one
// that throws ends the loop before Confirmar().
bool TLGServidores::PersistirListaItens(const TFamiliaItens& familia, const TServidor& servidor)
{
    try {
        TTransacaoLogica transacao(QLatin1String(familia.TransacaoLista));
        const TListaItens& itens = *(servidor.*familia.Lista)();
        for (int i = 0; i < itens.Quantidade(); ++i) {
            const TItem& item = *itens.Item(i);
            // An empty set of actions means the item did not change, so it costs no statement.
            if (item.Acao().Vazio())
                continue;
            // Deletes only when the set is exactly {Exclusao}; another non-empty set, even one
            // that contains Exclusao among others, goes to the procedure.
            GravarItem(familia, item.Acao() == EnAcoes{EnAcao::Exclusao}, servidor.Codigo(), item.Codigo());
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

bool TLGServidores::PersistirListaDeficienciasServidor(const TServidor& servidor)
{
    return PersistirListaItens(kDeficiencias, servidor);
}

bool TLGServidores::PersistirListaPosGraduacoesServidor(const TServidor& servidor)
{
    return PersistirListaItens(kPosGraduacoes, servidor);
}

bool TLGServidores::PersistirListaOutrosCursosServidor(const TServidor& servidor)
{
    return PersistirListaItens(kOutrosCursos, servidor);
}

// The single-item forms throw Excecao on failure, unlike the list forms above, which answer false
// and fill m_ultimoErro.
void TLGServidores::PersistirDeficienciaServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kDeficiencias, false, codigoServidor, codigoItem);
}

// Deletes by staff member and item code; the boolean passed to GravarItem is what selects the
// deletion.
void TLGServidores::ExcluirDeficienciaServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kDeficiencias, true, codigoServidor, codigoItem);
}

void TLGServidores::PersistirPosGraduacaoServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kPosGraduacoes, false, codigoServidor, codigoItem);
}

// Removes the row for this staff member and item only, in a transaction of its own.
void TLGServidores::ExcluirPosGraduacaoServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kPosGraduacoes, true, codigoServidor, codigoItem);
}

void TLGServidores::PersistirOutroCursoServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kOutrosCursos, false, codigoServidor, codigoItem);
}

// As with the other families, a failure arrives as an Excecao whose text starts with
// PrefixoExclusao.
void TLGServidores::ExcluirOutroCursoServidor(qint64 codigoServidor, int codigoItem)
{
    GravarItem(kOutrosCursos, true, codigoServidor, codigoItem);
}

// ----- higher-education courses -----

void TLGServidores::RecuperarCursosSuperioresServidor(TServidor& servidor)
{
    // A course whose course or institution row is missing is not loaded; the
    // census's code for an institution outside its table ("Instituição não
    // cadastrada") has no row by definition and is loaded all the same.
    auto c = Consultar(QStringLiteral("SELECT DISTINCT P.CODIGOCURSOSUPERIOR, P.ORDEMCURSOSUPERIOR, P.ANOCONCLUSAO, "
                                      "C.NOME AS NOMECURSO, C.CODIGOAREA, C.AREA, C.GRAU, "
                                      "P.CODIGOINSTITUICAOSUPERIOR "
                                      "FROM TABPROFESSORCURSOSUPERIOR P "
                                      "JOIN TABCURSOSUPERIOR C ON C.CODIGOCURSOSUPERIOR = P.CODIGOCURSOSUPERIOR "
                                      "LEFT JOIN TABINSTITUICAOSUPERIOR I "
                                      "ON I.CODIGOINSTITUICAOSUPERIOR = P.CODIGOINSTITUICAOSUPERIOR "
                                      "WHERE P.CODIGOSERVIDOR = :SERVIDOR AND (I.CODIGOINSTITUICAOSUPERIOR IS NOT NULL "
                                      "OR P.CODIGOINSTITUICAOSUPERIOR = :NAOCADASTRADA) "
                                      "ORDER BY P.ORDEMCURSOSUPERIOR"),
                       {{QStringLiteral("SERVIDOR"), servidor.Codigo()},
                        {QStringLiteral("NAOCADASTRADA"), QString::number(TCursoSuperior::InstituicaoNaoCadastrada)}});
    for (; !c->Eof(); c->Proximo()) {
        auto curso = std::make_unique<TCursoSuperior>();
        curso->SetCodigoServidor(servidor.Codigo());
        // Kept as text, unlike the institution's code, which becomes a number below.
        curso->SetCodigoCursoSuperior(c->Campo(QStringLiteral("CODIGOCURSOSUPERIOR")).toString());
        curso->SetOrdemCursoSuperior(c->Campo(QStringLiteral("ORDEMCURSOSUPERIOR")).toInt());
        curso->SetAnoConclusao(c->Campo(QStringLiteral("ANOCONCLUSAO")).toInt());
        curso->SetNomeCurso(c->Campo(QStringLiteral("NOMECURSO")).toString());
        curso->SetCodigoArea(c->Campo(QStringLiteral("CODIGOAREA")).toInt());
        curso->SetArea(c->Campo(QStringLiteral("AREA")).toString());
        curso->SetGrau(EnGrauCursoSuperior::StrToGrauCursoSuperior(c->Campo(QStringLiteral("GRAU")).toString()));
        // The column is compared and written as text in this code, hence the step through a
        // string. A text that is not a number gives 0.
        curso->SetCodigoInstituicaoSuperior(c->Campo(QStringLiteral("CODIGOINSTITUICAOSUPERIOR")).toString().toInt());
        // Makes one more query per course. The institution is blank when its row does not exist,
        // as for InstituicaoNaoCadastrada, and null when the query failed, so readers of the
        // course must expect both.
        curso->SetInstituicaoSuperior(RecuperarInstituicaoSuperior(curso->CodigoInstituicaoSuperior()));
        servidor.CursosSuperiores()->Adiciona(std::move(curso));
    }
}

// Goes right after "FROM ", and the SELECT relies on its aliases I, M, U, T and D. The left joins
// keep an institution whose municipality, type or administrative dependency is missing; the state
// is reached through the municipality, so it is missing along with it.
const char* const TLGServidores::kDeInstituicoesSuperiores =
    "TABINSTITUICAOSUPERIOR I "
    "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = I.CODIGOMUNICIPIO "
    "LEFT JOIN TABUF U ON U.CODIGOUF = M.CODIGOUF "
    "LEFT JOIN TABTIPOINSTITUICAO T ON T.CODIGOTIPOINSTITUICAO = I.CODIGOTIPOINSTITUICAO "
    "LEFT JOIN TABDEPENDENCIAADMINISTRATIVA D "
    "ON D.CODIGODEPENDENCIAADMINISTRATIVA = I.CODIGODEPENDENCIAADMINISTRATIVA";

// Has three outcomes: a filled object when the row exists, a blank one when it does not, and null
// when the query throws.
std::unique_ptr<TInstituicaoSuperior> TLGServidores::RecuperarInstituicaoSuperior(int codigo)
{
    auto instituicao = std::make_unique<TInstituicaoSuperior>();
    try {
        auto c = Consultar(QStringLiteral("SELECT I.NOME AS NOMEINSTITUICAO, I.CODIGOMUNICIPIO AS "
                                          "CODIGOMUNICIPIOINSTITUICAO, M.NOME AS MUNICIPIOINSTITUICAO, "
                                          "U.SIGLA AS UFINSTITUICAO, I.FUNCIONAMENTO, T.NOME AS TIPOINSTITUICAO, "
                                          "D.NOME AS DEPENDENCIAADMNISTRATIVA FROM ") +
                               QLatin1String(kDeInstituicoesSuperiores) +
                               QStringLiteral(" WHERE I.CODIGOINSTITUICAOSUPERIOR = :CODIGO"),
                           {{QStringLiteral("CODIGO"), QString::number(codigo)}});
        if (!c->Eof()) {
            // The code is set only when the row was found, so a blank institution can be told from
            // a loaded one.
            instituicao->SetCodigo(codigo);
            instituicao->SetNome(c->Campo(QStringLiteral("NOMEINSTITUICAO")).toString());
            instituicao->SetCodigoMunicipio(c->Campo(QStringLiteral("CODIGOMUNICIPIOINSTITUICAO")).toInt());
            instituicao->SetMunicipio(c->Campo(QStringLiteral("MUNICIPIOINSTITUICAO")).toString());
            // Spaces around the abbreviation are removed so that it can be compared and shown as
            // it is.
            instituicao->SetUF(c->Campo(QStringLiteral("UFINSTITUICAO")).toString().trimmed());
            instituicao->SetFuncionamento(c->Campo(QStringLiteral("FUNCIONAMENTO")).toString());
            instituicao->SetTipoInstituicao(c->Campo(QStringLiteral("TIPOINSTITUICAO")).toString());
            // The name must match the alias in the SELECT letter by letter; change both together.
            instituicao->SetDependenciaAdministrativa(c->Campo(QStringLiteral("DEPENDENCIAADMNISTRATIVA")).toString());
        }
    } catch (const std::exception&) {
        // The failure is not recorded in m_ultimoErro, so null is the only sign of it, and loading
        // the remaining courses goes on.
        return nullptr;
    }
    return instituicao;
}

void TLGServidores::SalvarCursoSuperior(const TCursoSuperior& curso)
{
    TTransacaoLogica transacao(QStringLiteral("PersistirCursoSuperiorServidor"));
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRSERVCURSOSUP"));
    p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), curso.CodigoServidor());
    // Bound as text to suit the column: 12 goes in as "12", while 0 or less goes in as NULL.
    p->SetParametro(QStringLiteral("INCODIGOINSTITUICAOSUPERIOR"),
                    curso.CodigoInstituicaoSuperior() > 0 ? QVariant(QString::number(curso.CodigoInstituicaoSuperior()))
                                                          : QVariant());
    // A code made only of spaces counts as not filled in and is stored as NULL.
    const QString codigo = curso.CodigoCursoSuperior().trimmed();
    p->SetParametro(QStringLiteral("INCODIGOCURSOSUPERIOR"), codigo.isEmpty() ? QVariant() : QVariant(codigo));
    // The position is sent as it is, with no NULL for 0, because ExcluirCursoSuperiorServidor
    // finds the row by it.
    p->SetParametro(QStringLiteral("INORDEMCURSOSUPERIOR"), curso.OrdemCursoSuperior());
    p->SetParametro(QStringLiteral("INANOCONCLUSAO"), NuloSeNaoPositivo(curso.AnoConclusao()));
    p->Executar();
    transacao.Confirmar();
}

// Wraps SalvarCursoSuperior for callers that want a yes or no; the list save calls the throwing
// version directly so that one failure stops it.
bool TLGServidores::PersistirCursoSuperiorServidor(const TCursoSuperior& curso)
{
    try {
        SalvarCursoSuperior(curso);
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

void TLGServidores::ExcluirCursoSuperiorServidor(const TCursoSuperior& curso)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirCursoSuperiorServidor"));
        // The row is found by staff member and position, not by course code. If the position was
        // changed after loading, this would delete another course or none.
        Consultar(QStringLiteral("DELETE FROM TABPROFESSORCURSOSUPERIOR "
                                 "WHERE CODIGOSERVIDOR = :SERVIDOR AND ORDEMCURSOSUPERIOR = :ORDEM"),
                  {{QStringLiteral("SERVIDOR"), curso.CodigoServidor()},
                   {QStringLiteral("ORDEM"), curso.OrdemCursoSuperior()}});
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // Thrown instead of answered as false, so PersistirListaCursosSuperioresServidor leaves
        // its loop and reports this text in m_ultimoErro.
        throw Excecao(QStringLiteral("Erro ao ExcluirCursoSuperiorServidor.\r\n Mensagem original: ") +
                      QString::fromUtf8(erro.what()));
    }
}

bool TLGServidores::PersistirListaCursosSuperioresServidor(TServidor& servidor)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirListaCursosSuperioresServidor"));
        TListaCursosSuperiores& cursos = *servidor.CursosSuperiores();
        for (int i = 0; i < cursos.Quantidade(); ++i) {
            TCursoSuperior& curso = *cursos.Item(i);
            // Set before the test for pending actions, so even courses that are skipped end up
            // with the staff member's current code.
            curso.SetCodigoServidor(servidor.Codigo());
            if (curso.Acoes().Vazio())
                continue;
            // As with the items, only the exact set {Exclusao} deletes; inclusions and changes
            // both go to the save procedure.
            if (curso.Acoes() == EnAcoes{EnAcao::Exclusao})
                ExcluirCursoSuperiorServidor(curso);
            else
                SalvarCursoSuperior(curso);
        }
        // Reached only when each course went through; after a failure the transaction of the whole
        // list is left unconfirmed.
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}
