// TLGServidores: the staff and teacher search dialogs and the data source
// that feeds them (slot 1). Every code in a search's condition and every
// typed text travels as a parameter.
#include "UntLGServidores.h"

#include "ClsOrdenacao.h"
#include "UntDataAccess.h"
#include "UntOrigemDados.h"


namespace {
// These names are both the label given to the data source and the value kept in
// m_buscaLocalizacao, so PrepararLocalizacao can tell which of the two searches the slot currently
// holds.
const QString kOrigemServidores = QStringLiteral("LOCALIZARSERVIDORES");
const QString kOrigemProfessores = QStringLiteral("LOCALIZARPROFESSORES");
const QString kConsultaServidores =
    QStringLiteral("SELECT CODIGOSERVIDOR, NOME, PROFESSOR, VINCULADO FROM VISSERVIDORES");
const QString kConsultaProfessores =
    QStringLiteral("SELECT CODIGOESCOLASERVIDOR, CODIGOSERVIDOR, NOME, FUNCAOPROFESSOR, DESCRICAOFUNCAOPROFESSOR, "
                   "NOMEESCOLA FROM VISSERVIDORESESCOLAS");

// The links already teaching in the class of that kind are left out.
QString ExclusaoTurma(EnTipoTurma::Valores tipo)
{
    // Each fragment starts with " AND" because it is appended to a condition that already has
    // text, and each uses the same :TURMA marker. The empty string of the default case tells the
    // caller that there is no marker to bind.
    switch (tipo) {
    case EnTipoTurma::TipoTurmaRegular:
        return QStringLiteral(" AND CODIGOESCOLASERVIDOR NOT IN (SELECT CODIGOESCOLASERVIDOR FROM TABTURMAPROFESSOR "
                              "WHERE CODIGOTURMA = :TURMA)");
    case EnTipoTurma::TipoTurmaComplementar:
        return QStringLiteral(" AND CODIGOESCOLASERVIDOR NOT IN (SELECT CODIGOESCOLASERVIDOR FROM "
                              "TABTURMASCOMPPROFESSORES WHERE CODIGOTURMACOMP = :TURMA)");
    case EnTipoTurma::TipoTurmaAEE:
        return QStringLiteral(" AND CODIGOESCOLASERVIDOR NOT IN (SELECT CODIGOESCOLASERVIDOR FROM "
                              "TABTURMASAEEPROFESSORES WHERE CODIGOTURMA = :TURMA)");
    default:
        return QString();
    }
}
}  // namespace

// Builds the condition first, then either reuses the data source in the slot or creates it. The
// condition has three forms: school, roles and perhaps a class to exclude; school alone; or empty
// when the search is not restricted to a school.
TOrigemDados* TLGServidores::PrepararLocalizacao(int slot, int codigoEscola, EnFuncaoProfessor::ConjuntoValores funcoes,
                                                 bool buscaServidor, bool restringirEscola, const QString& nome,
                                                 EnTipoTurma::Valores tipoTurma, int codigoTurma)
{
    TCondicao condicao;
    if (restringirEscola && !funcoes.Vazio()) {
        // The role codes are the program's own numbers.
        QString texto = QStringLiteral("CODIGOESCOLA = :ESCOLA AND FUNCAOPROFESSOR IN (%1)")
                            .arg(EnFuncaoProfessor::ConjuntoToCodigos(funcoes));
        // TURMA is bound only together with the fragment that mentions it, so the markers in the
        // text and the parameter list stay in step. A staff search skips the exclusion whatever
        // tipoTurma says.
        TParametros parametros{{QStringLiteral("ESCOLA"), codigoEscola}};
        const QString exclusao = buscaServidor ? QString() : ExclusaoTurma(tipoTurma);
        if (!exclusao.isEmpty()) {
            texto += exclusao;
            parametros.append({QStringLiteral("TURMA"), codigoTurma});
        }
        condicao = TCondicao(texto, parametros);
    } else if (restringirEscola) {
        condicao = TCondicao(QStringLiteral("CODIGOSERVIDOR IN (SELECT DISTINCT CODIGOSERVIDOR FROM "
                                            "TABESCOLA_PROFESSOR WHERE CODIGOESCOLA = :ESCOLA)"),
                             {{QStringLiteral("ESCOLA"), codigoEscola}});
    }

    TOrigemDados* origem = m_dados->OrigemDados(slot);
    // With the same search already in the slot, only the condition changes and the query it was
    // created with stays. A given name must therefore go with one query: a new kind of search
    // needs a name of its own.
    if (origem && m_buscaLocalizacao == nome) {
        origem->DefinirCondicao(condicao);
        origem->Atualiza();
        return origem;
    }
    const QString consulta = funcoes.Vazio() ? kConsultaServidores : kConsultaProfessores;
    if (!m_dados->CriaOrigemDados(slot, nome, TOrdenacao::DeTexto(QStringLiteral("NOME")), condicao, consulta))
        throw Excecao(QStringLiteral("Não foi possível consultar os servidores."));
    // Recorded only once the creation has succeeded, since this name decides whether the next call
    // may reuse the slot.
    m_buscaLocalizacao = nome;
    return m_dados->OrigemDados(slot);
}

TOrigemDados* TLGServidores::OrigemDadosLocalizacao(int slot) const
{
    return m_dados->OrigemDados(slot);
}

// The caller passes the base condition again on each change of the typed text, because the
// condition set here is built from base and not from the one in force. With an empty typed part
// the base stands alone, which brings back the whole prepared search.
void TLGServidores::FiltrarLocalizacao(const TCondicao& base, const TCondicao& digitado)
{
    TOrigemDados* origem = m_dados->OrigemDados(kSlotLocalizacao);
    if (!origem)
        return;
    origem->DefinirCondicao(digitado.Vazia() ? base : TCondicao::E(base, digitado));
    origem->Atualiza();
}

void TLGServidores::FiltrarLocalizacaoServidores(const QString& texto, const TCondicao& base)
{
    FiltrarLocalizacao(base, TCondicao::Contem({QStringLiteral("NOME")}, QStringLiteral("NOMEBUSCA"), texto));
}

// The role description is a column of the teacher query only, so this filter needs a source made
// by PrepararLocalizacaoProfessores. The staff filter keeps to NOME for that reason.
void TLGServidores::FiltrarLocalizacaoProfessores(const QString& texto, const TCondicao& base)
{
    FiltrarLocalizacao(base, TCondicao::Contem({QStringLiteral("NOME"), QStringLiteral("DESCRICAOFUNCAOPROFESSOR")},
                                               QStringLiteral("NOMEBUSCA"), texto));
}

TOrigemDados* TLGServidores::PrepararLocalizacaoServidores(int codigoEscola, bool restringirEscola)
{
    // The empty role set is what selects the staff query. The class type and the class code 0 are
    // placeholders, never read because buscaServidor is true.
    return PrepararLocalizacao(kSlotLocalizacao, codigoEscola, {}, true, restringirEscola, kOrigemServidores,
                               EnTipoTurma::NenhumTipoTurma, 0);
}

TOrigemDados* TLGServidores::PrepararLocalizacaoProfessores(int codigoEscola, int codigoTurma,
                                                            EnFuncaoProfessor::ConjuntoValores funcoes,
                                                            EnTipoTurma::Valores tipoTurma)
{
    // An empty set would make PrepararLocalizacao take the staff query and drop the class
    // exclusion, while still registering the result under the teacher name.
    if (funcoes.Vazio())
        throw Excecao(QStringLiteral("Informe ao menos uma função do professor para a busca."));
    return PrepararLocalizacao(kSlotLocalizacao, codigoEscola, funcoes, false, true, kOrigemProfessores, tipoTurma,
                               codigoTurma);
}
