// TLGAlunos: the four item lists of a student and the resource rules, the
// attachments, and the pre-enrolment records.
#include "UntLGAlunos.h"

#include "ClsTransacaoLogica.h"
#include "EnumAEE.h"
#include "UntDataAccess.h"
#include "UntExcecoesAlunos.h"
#include "UntVelkorLog.h"
#include "ClsAlunoMatricula.h"

#include <QBuffer>

#include <iterator>

// One item list: its catalogue, link table and the names of its operations.
struct TLGAlunos::TListaCatalogo {
    // Pointer to the TAluno getter, through which the same loading and saving code reaches
    // whichever of the four lists is meant.
    TListaItens* (TAluno::*Lista)() const;
    const char* Catalogo;       // SELECT of CODIGO, NOME and TIPO; empty: the EnAEE values
    // This name and the next are put into the SQL text itself, not bound as parameters, so they
    // must stay constants of the program and never come from input.
    const char* TabelaVinculo;
    const char* ColunaItem;
    const char* Procedimento;
    const char* ParametroItem;
    const char* Transacao;
    const char* TransacaoPersistirItem;
    const char* TransacaoExcluirItem;
};

namespace {
using TLista = TLGAlunos::TListaCatalogo;
// Transports, needs, AEE types and resources.
const TLista kTransportes{&TAluno::Transportes,
                          "SELECT CODIGOTIPOTRANSPORTE AS CODIGO, NOME, TIPO FROM TABTIPOSTRANSPORTES",
                          "TABALUNOSTRANSPORTES", "CODIGOTIPOTRANSPORTE", "PROCPERSISTIRALUNOTRANSPORTE",
                          "INCODIGOTIPOTRANSPORTE", "PersistirListaTransportes", "PersistirItemTransportePorAluno",
                          "ExcluirItemTransportePorAluno"};
// The catalogue supplies a TIPO column because the readers take code, name and type by position.
// Only needs with DEFICIENCIAALUNO = 'SIM' enter the list, so a link to any other need does not
// show up in it.
const TLista kNecessidades{&TAluno::Necessidades,
                           "SELECT CODIGOTIPONECESSIDADE AS CODIGO, NOME, CAST('' AS VARCHAR(20)) AS TIPO FROM "
                           "TABTIPONECESSIDADE WHERE DEFICIENCIAALUNO = 'SIM'",
                           "TABALUNONECESSIDADE", "CODIGOTIPONECESSIDADE", "PROCPERSISTIRALUNONECESSIDADE",
                           "INCODIGOTIPONECESSIDADE", "PersistirListaNecessidadesAluno",
                           "PersistirItemNecessidadePorAluno", "ExcluirItemNecessidadePorAluno"};
const TLista kTiposAEE{&TAluno::TiposAEE, "", "TABALUNOSTIPOSAEE", "CODIGOTIPOAEE", "PROCPERSISTIRALUNOTIPOAEE",
                       "INCODIGOTIPOAEE", "PersistirListaTiposAEEPorAluno", "PersistirItemTipoAEEPorAluno",
                       "ExcluirItemTipoAEEPorAluno"};
const TLista kRecursos{&TAluno::Recursos, "SELECT CODIGORECURSO AS CODIGO, NOME, CAST('' AS VARCHAR(20)) AS TIPO FROM TABRECURSOS",
                       "TABALUNOSRECURSOS", "CODIGORECURSO", "PROCPERSISTIRALUNORECURSO", "INCODIGORECURSO",
                       "PersistirListaRecursosPorAluno", "PersistirItemRecursoPorAluno", "ExcluirItemRecursoPorAluno"};
}  // namespace

// ----- loading -----

void TLGAlunos::AdicionarItem(TListaItens& itens, int codigo, const QString& nome, const QString& tipo, bool vinculado)
{
    // Link and tick start out equal, so an item just loaded carries no difference between the two.
    auto item = std::make_unique<TItem>();
    item->SetCodigo(codigo);
    item->SetNome(nome);
    item->SetTipo(tipo);
    item->SetVinculadoAluno(vinculado);
    item->SetMarcado(vinculado);
    itens.Adiciona(std::move(item));
}

// Fills one list of one student, appending to what the list already holds: every catalogue item
// enters it, ticked or not. A lost connection is always thrown on; other errors reach the caller
// only with errosAoChamador, and otherwise the list keeps whatever was added before the error.
void TLGAlunos::RecuperarLista(const TListaCatalogo& lista, TAluno& aluno, bool errosAoChamador)
{
    TListaItens& itens = *(aluno.*lista.Lista)();
    const auto adicionar = [&itens](int codigo, const QString& nome, const QString& tipo, bool vinculado) {
        AdicionarItem(itens, codigo, nome, tipo, vinculado);
    };
    try {
        const TParametros aluno_ = {{QStringLiteral("ALUNO"), aluno.CodigoAluno()}};
        if (QLatin1String(lista.Catalogo).isEmpty()) {
            // The kinds of AEE are the EnAEE values.
            QList<int> vinculados;
            // A student without a code yet has no links to look up, so the names all enter
            // unticked.
            if (aluno.CodigoAluno() > 0)
                for (auto c = Consultar(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOALUNO = :ALUNO")
                                            .arg(QLatin1String(lista.ColunaItem), QLatin1String(lista.TabelaVinculo)),
                                        aluno_);
                     !c->Eof(); c->Proximo())
                    vinculados.append(c->Valor(0).toInt());
            const QStringList nomes = EnAEE::Lista();
            // The code of an AEE kind is its position in EnAEE::Lista() plus one: a stored link 3
            // ticks nomes.at(2). Changing the order of that list would change the meaning of the
            // codes already stored.
            for (int i = 0; i < nomes.size(); ++i)
                adicionar(i + 1, nomes.at(i), QString(), vinculados.contains(i + 1));
            return;
        }
        // The catalogue with the student's ticks, in one statement.
        for (auto c = Consultar(QStringLiteral("SELECT C.*, IIF(L.CODIGOALUNO IS NULL, 0, 1) FROM (%1) C "
                                               "LEFT JOIN %2 L ON L.%3 = C.CODIGO AND L.CODIGOALUNO = :ALUNO "
                                               "ORDER BY C.CODIGO")
                                    .arg(QLatin1String(lista.Catalogo), QLatin1String(lista.TabelaVinculo),
                                         QLatin1String(lista.ColunaItem)),
                                aluno_);
             !c->Eof(); c->Proximo())
            adicionar(c->Valor(0).toInt(), c->Valor(1).toString(), c->Valor(2).toString(), c->Valor(3).toInt() == 1);
    } catch (const DBConnectionException&) {
        // Must stand before the handler for Excecao, which could otherwise swallow a lost
        // connection when errosAoChamador is false.
        throw;
    } catch (const Excecao&) {
        if (errosAoChamador)
            throw;
    }
}

void TLGAlunos::RecuperarListaDosAlunos(const TListaCatalogo& lista, const QString& selecao,
                                        const TParametros& parametros, const TAlunosPorCodigo& alunos,
                                        bool errosAoChamador, const QHash<qint64, QList<int>>* lidos)
{
    // The links of every selected student in one statement (unless read
    // with the other lists), the catalogue in another; each student's list
    // is then built as RecuperarLista builds it (a link row repeated in the
    // table ticks the item once per row).
    try {
        QHash<qint64, QList<int>> vinculados;
        // Links already read, by the caller or by the joint statement, spare this list its own
        // pass over the selection. The hash maps a student's code to that student's item codes,
        // repeats included.
        if (lidos)
            vinculados = *lidos;
        else
            for (auto c = Consultar(QStringLiteral("SELECT L.CODIGOALUNO, L.%1 FROM (%3) S JOIN %2 L "
                                                   "ON L.CODIGOALUNO = S.CODIGOALUNO")
                                        .arg(QLatin1String(lista.ColunaItem), QLatin1String(lista.TabelaVinculo),
                                             selecao),
                                    parametros);
                 !c->Eof(); c->Proximo())
                vinculados[c->Valor(0).toLongLong()].append(c->Valor(1).toInt());
        struct TItemCatalogo {
            int Codigo;
            QString Nome, Tipo;
        };
        // Links and catalogue are both read to the end before the first item is added, so a read
        // that fails leaves the students' lists as they were, not some filled and others empty.
        QList<TItemCatalogo> catalogo;
        if (QLatin1String(lista.Catalogo).isEmpty()) {
            const QStringList nomes = EnAEE::Lista();
            for (int i = 0; i < nomes.size(); ++i)
                catalogo.append({i + 1, nomes.at(i), QString()});
        } else {
            for (auto c = Consultar(QStringLiteral("SELECT C.* FROM (%1) C ORDER BY C.CODIGO").arg(QLatin1String(lista.Catalogo)));
                 !c->Eof(); c->Proximo())
                catalogo.append({c->Valor(0).toInt(), c->Valor(1).toString(), c->Valor(2).toString()});
        }
        // Keeps the result equal to RecuperarLista's: its join gives one row per link row, while
        // its AEE branch only asks whether the code is contained. A transport linked twice
        // therefore gives two ticked items, an AEE kind linked twice gives one.
        const bool repeteLinhas = !QLatin1String(lista.Catalogo).isEmpty();
        for (const auto& [codigo, aluno] : alunos) {
            TListaItens& itens = *(aluno.get()->*lista.Lista)();
            // A student with no entry in the hash gets an empty list here, and so the whole
            // catalogue unticked.
            const QList<int> marcados = vinculados.value(codigo);
            for (const TItemCatalogo& item : catalogo) {
                // Example: for links 2, 2 and 5, item 2 comes twice, item 5 once, and item 4 zero
                // times, which adds it once without a tick.
                const int vezes = int(marcados.count(item.Codigo));
                if (vezes == 0)
                    AdicionarItem(itens, item.Codigo, item.Nome, item.Tipo, false);
                for (int i = 0; i < (repeteLinhas ? vezes : std::min(vezes, 1)); ++i)
                    AdicionarItem(itens, item.Codigo, item.Nome, item.Tipo, true);
            }
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
        if (errosAoChamador)
            throw;
    }
}

namespace {
// In the order of TVinculosListas; the AEE kinds' errors reach the caller.
struct TListaDoLote {
    const TLista& Lista;
    bool ErrosAoChamador;
};
// The flags repeat those the single-list methods below pass to RecuperarLista, so a batch load and
// a single load treat errors alike; change them together. The position in this array is also the
// column offset and the index into TVinculosListas.
const TListaDoLote kListasDoLote[] = {{kTransportes, false}, {kTiposAEE, true}, {kNecessidades, false},
                                      {kRecursos, false}};
}  // namespace

// codigoAluno is an SQL expression, such as S.CODIGOALUNO, not a value: it goes into the text of
// each subquery. The result has one column per entry of kListasDoLote, in that order, which
// LerColunasListas relies on.
QStringList TLGAlunos::ColunasListas(const QString& codigoAluno)
{
    // Each student's item codes of a list as one text (their order does not
    // matter, only how often each comes).
    QStringList colunas;
    for (const TListaDoLote& l : kListasDoLote)
        colunas << QStringLiteral("(SELECT LIST(L.%1) FROM %2 L WHERE L.CODIGOALUNO = %3)")
                       .arg(QLatin1String(l.Lista.ColunaItem), QLatin1String(l.Lista.TabelaVinculo), codigoAluno);
    return colunas;
}

// primeira is the position of the first list column in the caller's SELECT. In
// RecuperarListasDosAlunos it is 1, because column 0 holds the student's code.
void TLGAlunos::LerColunasListas(const TComandoSQL& c, int primeira, qint64 codigo, TVinculosListas& vinculos)
{
    for (int i = 0; i < int(vinculos.size()); ++i) {
        const QVariant codigos = c.Valor(primeira + i);
        // LIST gives null when the student has no link rows. Splitting that as text would still
        // yield one empty part, which toInt would turn into an item code 0.
        if (codigos.isNull())
            continue;
        // The text "3,7,3" becomes 3, 7, 3: repeats are kept because RecuperarListaDosAlunos
        // counts them. The trim removes padding around a code before it is converted.
        QList<int>& seus = vinculos[size_t(i)][codigo];
        for (const QString& item : codigos.toString().split(QLatin1Char(',')))
            seus.append(item.trimmed().toInt());
    }
}

// Fills the four lists for all selected students. selecao is a SELECT that must offer a
// CODIGOALUNO column, since it is used as a derived table, and parametros binds its parameters.
// lidos hands over links already read, and then no links statement is run here.
void TLGAlunos::RecuperarListasDosAlunos(const QString& selecao, const TParametros& parametros,
                                         const TAlunosPorCodigo& alunos, const TVinculosListas* lidos)
{
    // The selection is the costly part of each links statement: the four
    // lists' links in one pass over it.
    TVinculosListas vinculos;
    if (lidos) {
        vinculos = *lidos;
    } else {
        try {
            for (auto c = Consultar(QStringLiteral("SELECT S.CODIGOALUNO, %1 FROM (%2) S")
                                        .arg(ColunasListas(QStringLiteral("S.CODIGOALUNO")).join(QStringLiteral(", ")),
                                             selecao),
                                    parametros);
                 !c->Eof(); c->Proximo())
                LerColunasListas(*c, 1, c->Valor(0).toLongLong(), vinculos);
            // Set only after the last row, so a read broken off halfway never passes for a
            // complete one. While lidos is null, the loop below makes each list read its own
            // links.
            lidos = &vinculos;
        } catch (const DBConnectionException&) {
            throw;
        } catch (const Excecao&) {
            // Each list on its own below, with its own rule for errors.
            vinculos = {};
        }
    }
    // After a failed joint read, a list whose own statement fails does not stop the ones after it,
    // except for the AEE kinds, whose error leaves this method.
    for (size_t i = 0; i < std::size(kListasDoLote); ++i)
        RecuperarListaDosAlunos(kListasDoLote[i].Lista, selecao, parametros, alunos, kListasDoLote[i].ErrosAoChamador,
                                lidos ? &vinculos[i] : nullptr);
}

// Errors other than a lost connection are dropped here, leaving the list short or empty; needs and
// resources behave the same.
void TLGAlunos::RecuperarTransportes(TAluno& aluno)
{
    RecuperarLista(kTransportes, aluno, false);
}

void TLGAlunos::RecuperarNecessidades(TAluno& aluno)
{
    RecuperarLista(kNecessidades, aluno, false);
}

// The only one of the four that passes its errors on to the caller.
void TLGAlunos::RecuperarTiposAEE(TAluno& aluno)
{
    RecuperarLista(kTiposAEE, aluno, true);
}

void TLGAlunos::RecuperarRecursos(TAluno& aluno)
{
    RecuperarLista(kRecursos, aluno, false);
}

// ----- saving -----

bool TLGAlunos::PersistirLista(const TListaCatalogo& lista, const TAluno& aluno)
{
    // Saves only what changed in one list: each item goes through a named transaction of its own
    // inside the list's transaction. The student must already have a code, because every link row
    // is written with it.
    const TListaItens& itens = *(aluno.*lista.Lista)();
    // Every item that fails fails the list, and the list fails the
    // student's save: a half-saved list is never reported as saved.
    return EmTransacao(QLatin1String(lista.Transacao), [&] {
        for (int i = 0; i < itens.Quantidade(); ++i) {
            const TItem* item = itens.Item(i);
            // An item with no pending action costs no command, so saving an untouched list writes
            // nothing.
            if (item->Acao().Vazio())
                continue;
            const TParametros parametros = {{QStringLiteral("ALUNO"), aluno.CodigoAluno()},
                                            {QStringLiteral("ITEM"), item->Codigo()}};
            bool ok = false;
            // Deletes only when exclusion is the sole action in the set. Any other set, even one
            // that holds exclusion together with something else, goes to the procedure.
            if (item->Acao() == EnAcoes{EnAcao::Exclusao})
                ok = EmTransacao(QLatin1String(lista.TransacaoExcluirItem), [&] {
                    Executar(QStringLiteral("DELETE FROM %1 WHERE CODIGOALUNO = :ALUNO AND %2 = :ITEM")
                                 .arg(QLatin1String(lista.TabelaVinculo), QLatin1String(lista.ColunaItem)),
                             parametros);
                });
            else
                ok = EmTransacao(QLatin1String(lista.TransacaoPersistirItem), [&] {
                    auto p = m_dados->NovoProcedimento(QLatin1String(lista.Procedimento));
                    p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
                    p->SetParametro(QLatin1String(lista.ParametroItem), item->Codigo());
                    // The procedure is run directly, not through this class's Executar, so the
                    // command is counted by hand.
                    ++m_comandos;
                    p->Executar();
                });
            // The inner EmTransacao reports failure as false, with the reason in m_ultimoErro. The
            // exception carries it to the outer one, which stops the loop at the first failing
            // item.
            if (!ok)
                throw Excecao(QStringLiteral("O item %1 não pôde ser salvo: %2").arg(item->Nome(), m_ultimoErro));
        }
    });
}

bool TLGAlunos::PersistirListaTransportes(const TAluno& aluno)
{
    return PersistirLista(kTransportes, aluno);
}

bool TLGAlunos::PersistirListaNecessidadesAluno(const TAluno& aluno)
{
    return PersistirLista(kNecessidades, aluno);
}

bool TLGAlunos::PersistirListaTiposAEEPorAluno(const TAluno& aluno)
{
    return PersistirLista(kTiposAEE, aluno);
}

bool TLGAlunos::PersistirListaRecursosPorAluno(const TAluno& aluno)
{
    return PersistirLista(kRecursos, aluno);
}

// ----- the resource rules -----

TCriticaRecurso TLGAlunos::CriticaRecursos(const TItem& recurso, const TListaItens& recursos,
                                           const TListaItens& necessidades)
{
    // An item missing from the list counts as not ticked, so a shorter catalogue does not break
    // the rules below. Whether recurso itself is ticked is not examined; that is the caller's
    // matter.
    const auto marcado = [](const TListaItens& lista, int codigo) {
        const TItem* item = lista.ItemPorCodigo(codigo);
        return item && item->Marcado();
    };
    const auto d = [&](int n) { return marcado(necessidades, n); };
    const auto r = [&](int n) { return marcado(recursos, n); };
    // 'name' with an apostrophe inside doubled.
    const auto nome = [](const TListaItens& lista, int codigo) {
        // A missing item gives an empty text between the apostrophes rather than an error.
        const TItem* item = lista.ItemPorCodigo(codigo);
        const QString texto = item ? item->Nome() : QString();
        return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    const auto dn = [&](int n) { return nome(necessidades, n); };
    const auto rn = [&](int n) { return nome(recursos, n); };
    const QString inicio = QStringLiteral("Quando o recurso ") + QLatin1Char('\'') +
                           QString(recurso.Nome()).replace(QLatin1Char('\''), QStringLiteral("''")) +
                           QStringLiteral("' for selecionado, ");

    TCriticaRecurso critica;
    // Every failing check replaces what an earlier one said: the last decides.
    const auto falha = [&](const QString& tipo, const QString& texto) {
        critica.Tipo = tipo;
        critica.Mensagem = inicio + texto;
    };
    const QString def = QStringLiteral("DEF");
    const QString rec = QStringLiteral("REC");
    const auto semD1 = [&] {
        if (d(1))
            falha(rec, QStringLiteral("a deficiência %1 não deve ser selecionada.").arg(dn(1)));
    };
    const auto d2ouD5 = [&] {
        if (!d(2) && !d(5))
            falha(def, QStringLiteral("pelo menos uma das deficiências %1 ou %2 devem ser selecionadas.")
                           .arg(dn(2), dn(5)));
    };
    // The rules hang on the codes of the resources and needs catalogues, with d(n) asking for need
    // n and r(n) for resource n. A row that changes its code in the database would fall under
    // another rule.
    switch (recurso.Codigo()) {
    case 1:
    case 2:
    case 8: {
        if (!d(1) && !d(2) && !d(5) && !d(6) && !d(7) && !d(9)) {
            QString lista;
            for (int n : {1, 2, 5, 6, 7, 9})
                lista += QStringLiteral("\r") + dn(n) + QStringLiteral(", ");
            falha(def, QStringLiteral("pelo menos uma das deficiências ") + lista +
                           QStringLiteral("\r devem ser selecionadas."));
        }
        // Example: resource 1 with only need 3 ticked fails the check above too, but the message
        // that remains is this one, about need 3. Resource 2 accepts need 3 beside a required one,
        // and with need 3 alone keeps the earlier message.
        if (recurso.Codigo() != 2 && d(3))
            falha(def, QStringLiteral("a deficiência %1 não deve ser selecionada.").arg(dn(3)));
        break;
    }
    case 3:
        if (!d(5))
            falha(def, QStringLiteral("a deficiência %1 deve ser selecionada.").arg(dn(5)));
        break;
    case 4:
    case 5:
    case 9:
    case 10:
        if (!d(3) && !d(4) && !d(5))
            falha(def, QStringLiteral("pelo menos uma das deficiências %1, %2 ou %3 devem ser selecionadas.")
                           .arg(dn(3), dn(4), dn(5)));
        // Comes last so that it wins: with only need 1 ticked, the message asks to untick it
        // instead of asking for 3, 4 or 5. With 5 alone both checks pass.
        semD1();
        break;
    case 6:
        d2ouD5();
        // Names both resources even when only one of them is ticked.
        if (r(7) || r(11))
            falha(rec, QStringLiteral("os recursos %1 e %2 não devem ser selecionados.").arg(rn(7), rn(11)));
        semD1();
        break;
    case 7:
        d2ouD5();
        // Resource 7 rules out 11 only; its clash with 6 is found when 6 is the resource examined.
        // So the result for a pair can depend on which of the two is passed as recurso.
        if (r(11))
            falha(rec, QStringLiteral("o recurso %1 não deve ser selecionado.").arg(rn(11)));
        semD1();
        break;
    case 11:
        // Needs 1 or 5, the very needs that resource 12 refuses, so with the same needs ticked 11
        // and 12 can never both pass.
        if (!d(1) && !d(5))
            falha(def, QStringLiteral("pelo menos uma das deficiências %1 ou %2 devem ser selecionadas.")
                           .arg(dn(1), dn(5)));
        break;
    case 12:
        if (d(1) || d(5))
            falha(def, QStringLiteral("as deficiências %1 e %2 não devem ser selecionadas.").arg(dn(1), dn(5)));
        break;
    // Resources with other codes have no rule, and critica goes back as it was constructed.
    default:
        break;
    }
    return critica;
}

// ----- attachments -----

bool TLGAlunos::PersistirListaAnexos(TAluno& aluno)
{
    // Writes additions and removals only: a stored attachment, one with a code above zero, is
    // deleted or left alone, never rewritten.
    TListaAnexosAluno& anexos = *aluno.Anexos();
    return EmTransacao(QStringLiteral("PersistirAnexos"), [&] {
        for (int i = 0; i < anexos.Quantidade(); ++i) {
            TAnexoAluno* anexo = anexos.Item(i);
            if (anexo->Excluido()) {
                // An attachment added and removed before any save has no code, so there is nothing
                // in the database to delete.
                if (anexo->Codigo() > 0) {
                    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRANEXOALUNO"));
                    p->SetParametro(QStringLiteral("INCODIGO"), anexo->Codigo());
                    ++m_comandos;
                    p->Executar();
                }
                continue;
            }
            if (anexo->Codigo() > 0)
                continue;
            auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRANEXOALUNO"));
            p->SetParametro(QStringLiteral("INCODIGO"), QVariant());
            p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
            // Only the file name is stored, without its folder, and at most its first 60
            // characters.
            p->SetParametro(QStringLiteral("INNOMEANEXO"), QFileInfo(anexo->NomeAnexo()).fileName().left(60));
            p->SetParametro(QStringLiteral("INANEXO"), anexo->Arquivo());
            ++m_comandos;
            p->Executar();
            // The new code marks the attachment as stored, so a later save of the same student
            // skips it instead of inserting it again.
            anexo->SetCodigo(p->Saida(QStringLiteral("OUTCODIGO")).toInt());
            anexo->SetCodigoAluno(aluno.CodigoAluno());
        }
    });
}

// ----- pre-enrolments -----

void TLGAlunos::RecuperarPreMatricula(TAluno& aluno)
{
    // The procedure is asked only for a student who has a code and is flagged as pre-enrolled; for
    // others the pre-enrolment object stays untouched.
    if (aluno.CodigoAluno() <= 0 || aluno.PreMatriculado() != EnTipoBooleano::BooleanoSim)
        return;
    auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARALUNOPREMATRICULA"));
    p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
    ++m_comandos;
    p->Executar();
    // Without a class there is no pre-enrolment to show, so nothing is filled, not even the
    // student's code.
    if (p->Eof() || p->Saida(QStringLiteral("OUTCODIGOTURMA")).isNull())
        return;
    TAlunoPreMatricula& pm = *aluno.PreMatricula();
    const auto s = [&p](const char* nome) { return p->Saida(QLatin1String(nome)); };
    pm.SetCodigoAluno(aluno.CodigoAluno());
    pm.SetCodigoTurma(s("OUTCODIGOTURMA").toInt());
    pm.SetCodigoEscola(s("OUTCODIGOESCOLA").toInt());
    pm.SetCodigoCurso(s("OUTCODIGOCURSO").toInt());
    pm.SetCodigoSerie(s("OUTCODIGOSERIE").toInt());
    pm.SetNomeTurma(s("OUTNOMETURMA").toString());
    pm.SetNomeEscola(s("OUTNOMEESCOLA").toString());
    pm.SetNomeCurso(s("OUTNOMECURSO").toString());
    pm.SetNomeSerie(s("OUTNOMESERIE").toString());
    pm.SetOrdemSerie(s("OUTORDEMSERIE").toInt());
    pm.SetTurno(EnTurno::StrToTurno(s("OUTTURNO").toString()));
    // A null date or time becomes an undefined value, which PersistirAlunoPreMatricula writes back
    // as null, so loading and saving does not invent one.
    pm.SetData(s("OUTDATA").isNull() ? TData() : TData::DeQDate(s("OUTDATA").toDate()));
    pm.SetHora(s("OUTHORA").isNull() ? QTime() : s("OUTHORA").toTime());
}

bool TLGAlunos::PersistirPreMatricula(TAluno& aluno)
{
    // The student's flag decides: yes saves the record, anything else deletes the one held in
    // memory. True also covers the cases with nothing to do, so false always means a save or
    // deletion that failed.
    TAlunoPreMatricula* pm = aluno.PreMatricula();
    if (!pm)
        return true;
    // Comes first because both branches use the code held by pm, not the student's, to find their
    // rows.
    pm->SetCodigoAluno(aluno.CodigoAluno());
    if (aluno.PreMatriculado() == EnTipoBooleano::BooleanoSim)
        return PersistirAlunoPreMatricula(*pm);
    if (pm->CodigoAluno() > 0 && pm->CodigoTurma() > 0)
        return ExcluirAlunoPreMatricula(*pm);
    return true;
}

bool TLGAlunos::PersistirAlunoPreMatricula(const TAlunoPreMatricula& pm)
{
    if (pm.CodigoAluno() <= 0 || pm.CodigoTurma() <= 0)
        return true;
    return EmTransacao(QStringLiteral("PersistirAlunoPreMatricula"), [&] {
        // Flag and record change in one transaction, so neither is saved without the other.
        Executar(QStringLiteral("UPDATE TABALUNO SET PREMATRICULADO = 'SIM' WHERE CODIGOALUNO = :ALUNO"),
                 {{QStringLiteral("ALUNO"), pm.CodigoAluno()}});
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOPREMATRICULA"));
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), pm.CodigoAluno());
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), pm.CodigoTurma());
        p->SetParametro(QStringLiteral("INDATA"), pm.Data().Definida() ? QVariant(pm.Data().ParaQDate()) : QVariant());
        p->SetParametro(QStringLiteral("INHORA"), pm.Hora().isValid() ? QVariant(pm.Hora()) : QVariant());
        ++m_comandos;
        p->Executar();
        // Only an inclusion is logged, not a change, and only after the procedure has run without
        // an exception.
        if (pm.Acao() == EnAcao::Inclusao)
            VelkorLog::Registra(
                QStringLiteral("PRÉ-MATRÍCULA/REMATRÍCULA EM TURMA REGULAR REALIZADA PARA O ALUNO Nº %1")
                    .arg(pm.CodigoAluno()));
    });
}

bool TLGAlunos::ExcluirAlunoPreMatricula(const TAlunoPreMatricula& pm)
{
    if (pm.CodigoAluno() <= 0 || pm.CodigoTurma() <= 0)
        return true;
    return EmTransacao(QStringLiteral("ExcluirAlunoPreMatricula"), [&] {
        // Deletes the row of this class only, while the flag below belongs to the student as a
        // whole.
        Executar(QStringLiteral("DELETE FROM TABALUNOSPREMATRICULAS WHERE CODIGOALUNO = :ALUNO AND CODIGOTURMA = "
                                ":TURMA"),
                 {{QStringLiteral("ALUNO"), pm.CodigoAluno()}, {QStringLiteral("TURMA"), pm.CodigoTurma()}});
        Executar(QStringLiteral("UPDATE TABALUNO SET PREMATRICULADO = 'NÃO' WHERE CODIGOALUNO = :ALUNO"),
                 {{QStringLiteral("ALUNO"), pm.CodigoAluno()}});
        VelkorLog::Registra(
            QStringLiteral("EXCLUSÃO DA PRÉ-MATRÍCULA/REMATRÍCULA PARA O ALUNO Nº %1").arg(pm.CodigoAluno()));
    });
}

bool TLGAlunos::ExcluirPreMatriculaAlunos()
{
    return EmTransacao(QStringLiteral("ExcluirPreMatriculaAlunos"), [&] {
        // The codes must be read before the update, which clears the very flag this query looks
        // for; read afterwards, the log would name nobody.
        QStringList codigos;
        for (auto c = Consultar(
                 QStringLiteral("SELECT DISTINCT CODIGOALUNO FROM TABALUNO WHERE PREMATRICULADO = 'SIM' "
                                "ORDER BY CODIGOALUNO"));
             !c->Eof(); c->Proximo())
            codigos.append(c->Valor(0).toString());
        Executar(QStringLiteral("DELETE FROM TABALUNOSPREMATRICULAS"));
        // The condition spares the rows that already hold 'NÃO' from being written again.
        Executar(QStringLiteral("UPDATE TABALUNO SET PREMATRICULADO = 'NÃO' WHERE PREMATRICULADO <> 'NÃO'"));
        RegistrarCodigosLog(codigos,
                            QStringLiteral("EXCLUSÃO DAS PRÉ-MATRÍCULAS/REMATRÍCULAS NÃO REALIZADAS PARA OS ALUNOS N° "));
    });
}

bool TLGAlunos::ExistemPreMatriculas()
{
    // One row is enough for the answer, so the query stops at the first; its value is not used,
    // only whether there is one.
    return ConsultarValorSemErro(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNOSPREMATRICULAS")).isValid();
}

void TLGAlunos::RegistrarCodigosLog(const QStringList& codigos, const QString& prefixo)
{
    // Splits long lists into records of 20 codes, each with the prefix: 45 codes give three
    // records of 20, 20 and 5, and an empty list gives none.
    for (int i = 0; i < codigos.size(); i += 20)
        VelkorLog::Registra(prefixo + codigos.mid(i, 20).join(QStringLiteral(", ")));
}

bool TLGAlunos::DataPreMatriculaValida(TData data, int anoAtual)
{
    // Accepts the current year and the next: with anoAtual 2030, dates in 2030 and 2031 pass, 2029
    // and 2032 do not. An undefined date is refused before its year is read.
    return data.Definida() && (data.Ano() == anoAtual || data.Ano() == anoAtual + 1);
}

bool TLGAlunos::SeriePermitida(const TAlunoMatricula* candidato, int ordemSerie, const QString& nomeCursoSerie)
{
    // Refuses only a step back within the same course: a candidate at order 5 may go to 5 or 6 but
    // not to 4. With no candidate, an order of zero or less, or another course, every series is
    // allowed.
    return !(candidato && candidato->OrdemSerie() > 0 && candidato->Curso() == nomeCursoSerie &&
             ordemSerie < candidato->OrdemSerie());
}
