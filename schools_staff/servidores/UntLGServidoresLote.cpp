// TLGServidores: many staff members read at once. The census of a school
// reads every staff member it sends; read one at a time that is a dozen
// statements each, so here each part of the staff member is one statement
// over a selection of them, giving the same values RecuperarServidor gives.
// Each statement joins the selection as a derived table: a list of codes
// in the text ("IN (:C0, ..., :C79)") cost more to compile, across the
// joins, than the rows cost to read.
#include "UntLGServidores.h"

#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsComandosGuardados.h"
#include "UntCamposServidor.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"

#include <array>

namespace {

using TPorCodigo = QHash<qint64, TServidor*>;

// The names behind the row's codes; a code of nothing names nothing, as the
// one-at-a-time lookups answer.
QString NomeSeCodigo(int codigo, const QVariant& nome)
{
    // The name columns come from LEFT JOINs, so a code with no row in the joined table arrives
    // here as a null and also gives an empty text.
    return codigo > 0 && !nome.isNull() ? nome.toString() : QString();
}

// The ticked items of the three item families, by family and staff member.
enum EnFamiliaMarcada { Deficiencias, PosGraduacoes, OutrosCursos, kFamilias };
using TMarcados = std::array<QHash<qint64, QList<int>>, kFamilias>;

// The first column is the family, and its literals 0, 1 and 2 must match the order of
// EnFamiliaMarcada, because the reader uses them as the index into TMarcados. One arg call fills
// all three %1 with the same selection.
const char* const kMarcados =
    "SELECT 0, N.CODIGOSERVIDOR, N.CODIGONECESSIDADE FROM %1 "
    "JOIN TABPROFESSORESNECESSIDADES N ON N.CODIGOSERVIDOR = X.CODIGOSERVIDOR "
    "UNION ALL SELECT 1, G.CODIGOSERVIDOR, G.CODIGOPOSGRADUACAO FROM %1 "
    "JOIN TABSERVIDORESPOSGRADUACOES G ON G.CODIGOSERVIDOR = X.CODIGOSERVIDOR "
    "UNION ALL SELECT 2, O.CODIGOSERVIDOR, O.CODIGOOUTROCURSO FROM %1 "
    "JOIN TABSERVIDORESOUTROSCURSOS O ON O.CODIGOSERVIDOR = X.CODIGOSERVIDOR";

// Every item of the family, ticked as the staff member's rows say.
void AplicarItens(const TPorCodigo& servidores, const QHash<qint64, QList<int>>& marcados,
                  const QList<QPair<int, QString>>& itens, TListaItens* (TServidor::*lista)() const)
{
    // Each staff member gets the whole list, ticked or not. With items 1, 2 and 3 and rows holding
    // only 2, three items are added and only the second is ticked. A staff member without rows
    // gets an empty list from value() and so has every item unticked.
    for (auto s = servidores.constBegin(); s != servidores.constEnd(); ++s) {
        const QList<int> seus = marcados.value(s.key());
        for (const auto& [codigo, nome] : itens) {
            auto item = std::make_unique<TItem>();
            item->SetCodigo(codigo);
            item->SetNome(nome);
            item->SetVinculadoServidor(seus.contains(codigo));
            item->SetMarcado(seus.contains(codigo));
            ((*s)->*lista)()->Adiciona(std::move(item));
        }
    }
}

// An item's code is its position counted from 1: the text at index 0 gets code 1. The codes stored
// in the tables are matched against these numbers, so reordering the texts would tick other items.
QList<QPair<int, QString>> ItensEnumerados(const QStringList& textos)
{
    QList<QPair<int, QString>> itens;
    for (int i = 0; i < textos.size(); ++i)
        itens.append({i + 1, textos[i]});
    return itens;
}

}  // namespace

TComandoSQL& TLGServidores::ConsultarLote(const QString& sql, const TParametros& parametros)
{
    // The same texts for every school's staff: compiled once per connection.
    return ConsultarGuardado(m_dados->GetDatabase(), sql, parametros);
}

// Appends the code condition to the text and its values to parametros; the two belong together and
// must be passed on as a pair.
QString TLGServidores::SelecaoCodigos(const QList<qint64>& codigos, TParametros& parametros)
{
    return QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE CODIGOSERVIDOR") +
           ListaCodigos(codigos, parametros);
}

// Codes of zero or less and repeated codes are dropped first, so {5, 0, 5, 7} reads 5 and 7. A
// code without a row in TABSERVIDORES is simply absent from the result, and callers have to look
// for it rather than assume an entry.
TLGServidores::TServidoresPorCodigo TLGServidores::RecuperarServidores(const QList<qint64>& codigos)
{
    TServidoresPorCodigo servidores;
    QList<qint64> distintos;
    for (qint64 codigo : codigos)
        if (codigo > 0 && !distintos.contains(codigo))
            distintos.append(codigo);
    // One code more than kLoteServidores makes two batches, the second with a single code, since
    // mid() stops at the end of the list. An empty list runs no statement. The parameters start
    // empty in each batch because they must match that batch's text alone.
    for (int inicio = 0; inicio < distintos.size(); inicio += kLoteServidores) {
        TParametros parametros;
        const QString selecao = SelecaoCodigos(distintos.mid(inicio, kLoteServidores), parametros);
        LerServidoresSelecao(selecao, parametros, servidores);
    }
    return servidores;
}

// The caller's selection is read as one batch, without splitting. It must give a column called
// CODIGOSERVIDOR, since the statements join on X.CODIGOSERVIDOR.
TLGServidores::TServidoresPorCodigo TLGServidores::RecuperarServidores(const QString& selecao,
                                                                       const TParametros& parametros)
{
    TServidoresPorCodigo servidores;
    LerServidoresSelecao(selecao, parametros, servidores);
    return servidores;
}

// Reads the staff rows first, then hangs the links, courses, lessons and ticked items on the
// objects made from them. The selection runs again inside several statements, so the course and
// lesson readers skip a staff member that the first statement did not give.
void TLGServidores::LerServidoresSelecao(const QString& selecao, const TParametros& parametros,
                                         TServidoresPorCodigo& servidores)
{
    // Each statement's %1: the selection as the derived table X.
    const QString origem = QStringLiteral("(%1) X").arg(selecao);
    // Fills %1 with the derived table and runs the text with the selection's parameters. It holds
    // origem and parametros by reference, so it may be used only while this call lasts.
    const TConsultaLote consultar = [&](const QString& sql) -> TComandoSQL& {
        return ConsultarLote(sql.arg(origem), parametros);
    };

    // The row as PROCRECUPERARSERVIDOR gives it, with the country and
    // issuer names behind its codes.
    const std::vector<CamposServidor::TCampo>& campos = CamposServidor::Campos();
    // The column order is the contract with the reading loop below: the code at 0, then the fields
    // in the order of Campos(), then the three names. A column added here moves the positions read
    // there.
    QStringList colunas{QStringLiteral("S.CODIGOSERVIDOR")};
    for (const CamposServidor::TCampo& campo : campos)
        colunas << QStringLiteral("S.") + QLatin1String(campo.Nome);
    colunas << QStringLiteral("PO.NOME, P.NOME, E.NOME");
    // Municipality and state names come from the settings, as in the
    // one-at-a-time read (blank without them), each code asked once.
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Both caches last for this one call, so a code met again in the next batch is asked again.
    QHash<int, QString> municipios, ufs;
    const auto municipio = [&](int codigo) {
        if (!configuracoes || codigo <= 0)
            return QString();
        auto lido = municipios.constFind(codigo);
        // A blank answer is kept too, so a code without a name is not asked a second time.
        if (lido == municipios.constEnd())
            lido = municipios.insert(codigo, configuracoes->NomeMunicipio(codigo));
        return *lido;
    };
    const auto uf = [&](int codigo) {
        if (!configuracoes || codigo <= 0)
            return QString();
        auto lido = ufs.constFind(codigo);
        if (lido == ufs.constEnd())
            lido = ufs.insert(codigo, configuracoes->SiglaUF(codigo));
        return *lido;
    };
    // Only the staff of this selection, by pointers that servidores owns. The map passed in may
    // already hold earlier batches, and going through it instead would add their items a second
    // time.
    TPorCodigo lidos;
    // The arg call with two values puts "%1" back in place of itself while %2 takes the columns.
    // Given the columns alone, arg would fill the lowest marker, %1, and leave consultar nowhere
    // to put the selection.
    for (TComandoSQL& c = consultar(QStringLiteral("SELECT %2 FROM %1 "
                                                   "JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = X.CODIGOSERVIDOR "
                                                   "LEFT JOIN TABPAIS PO ON PO.CODIGOPAIS = S.CODIGOPAISORIGEM "
                                                   "LEFT JOIN TABPAIS P ON P.CODIGOPAIS = S.CODIGOPAIS "
                                                   "LEFT JOIN TABEMISSORIDENTIDADE E "
                                                   "ON E.CODIGOEMISSORIDENTIDADE = S.CODIGOEMISSORIDENTIDADE")
                                        .arg(QStringLiteral("%1"), colunas.join(QStringLiteral(", "))));
         !c.Eof(); c.Proximo()) {
        const qint64 codigo = c.Valor(0).toLongLong();
        auto servidor = std::make_unique<TServidor>();
        TServidor& s = *servidor;
        // Field i sits in column 1 + i, after the code. This loop has to come before the names
        // below, which are looked up by the codes it sets.
        for (int i = 0; i < int(campos.size()); ++i)
            campos[size_t(i)].Ler(s, c.Valor(1 + i));
        s.SetCodigo(codigo);
        // The first column after the fields: with 40 fields they fill columns 1 to 40, n is 41,
        // and the three names are at 41, 42 and 43.
        const int n = 1 + int(campos.size());
        s.SetNaturalidade(municipio(s.CodigoNaturalidade()));
        s.SetUFNaturalidade(uf(s.CodigoUFNaturalidade()));
        s.SetPaisOrigem(NomeSeCodigo(s.CodigoPaisOrigem(), c.Valor(n)));
        s.SetMunicipio(municipio(s.CodigoMunicipio()));
        s.SetUF(uf(s.CodigoUF()));
        s.SetPais(NomeSeCodigo(s.CodigoPais(), c.Valor(n + 1)));
        s.Cartorio()->SetUF(uf(s.Cartorio()->CodigoUF()));
        s.SetUFRG(uf(s.CodigoUFRG()));
        s.SetUFCT(uf(s.CodigoUFCT()));
        s.SetEmissorIdentidade(NomeSeCodigo(s.CodigoEmissorIdentidade(), c.Valor(n + 2)));
        // The pointer is taken before the move on the next line empties the unique_ptr. The object
        // itself stays where it is, so the pointer holds for as long as the entry in servidores
        // does.
        lidos.insert(codigo, servidor.get());
        servidores[codigo] = std::move(servidor);
    }
    // With nobody read there is nothing to attach the parts to, so the remaining statements are
    // not run.
    if (lidos.isEmpty())
        return;

    // LerVinculosSelecao takes a list of objects for each code; here each list holds just the one
    // object read above.
    QHash<qint64, QList<TServidor*>> vinculos;
    for (auto s = lidos.constBegin(); s != lidos.constEnd(); ++s)
        vinculos.insert(s.key(), {*s});
    LerVinculosSelecao(vinculos, selecao, parametros);
    LerCursosSuperioresServidores(lidos, consultar);
    LerAulasSemanaServidores(lidos, consultar);

    // These items are the same for the whole selection, so the statement has no %1 and goes
    // straight to ConsultarLote. Its ORDER BY sets the order of the items in each staff member's
    // list.
    QList<QPair<int, QString>> deficiencias;
    for (TComandoSQL& c = ConsultarLote(QStringLiteral("SELECT CODIGOTIPONECESSIDADE, NOME FROM TABTIPONECESSIDADE "
                                                       "WHERE DEFICIENCIAPROFESSOR = :SIM "
                                                       "ORDER BY CODIGOTIPONECESSIDADE"),
                                        {{QStringLiteral("SIM"), QStringLiteral("SIM")}});
         !c.Eof(); c.Proximo())
        deficiencias.append({c.Valor(0).toInt(), c.Valor(1).toString()});
    // Filled in one pass over the three families, then used once per family. A family without rows
    // stays an empty hash and still gives complete, unticked lists.
    TMarcados marcados;
    for (TComandoSQL& c = consultar(QLatin1String(kMarcados)); !c.Eof(); c.Proximo())
        marcados[size_t(c.Valor(0).toInt())][c.Valor(1).toLongLong()].append(c.Valor(2).toInt());
    AplicarItens(lidos, marcados[Deficiencias], deficiencias, &TServidor::Deficiencias);
    AplicarItens(lidos, marcados[PosGraduacoes], ItensEnumerados(EnPosGraduacao::Lista()), &TServidor::PosGraduacoes);
    AplicarItens(lidos, marcados[OutrosCursos], ItensEnumerados(EnOutrosCursos::Lista()), &TServidor::OutrosCursos);
}

// Works in two passes: the first creates the courses and keeps pointers to them, the second reads
// their institutions together and gives each course its own. The staff member's list owns the
// courses, so the pointers serve only within this call.
void TLGServidores::LerCursosSuperioresServidores(const QHash<qint64, TServidor*>& servidores,
                                                  const TConsultaLote& consultar)
{
    // The courses as the one-at-a-time read joins them, in each staff
    // member's course order; the institutions then in one statement, looked
    // up by the code as a number, as that read looks each one up.
    QList<TCursoSuperior*> cursos;
    // The census's code for an institution outside its table has no row of
    // its own and is read all the same.
    const QString sql = QStringLiteral("SELECT DISTINCT P.CODIGOSERVIDOR, P.CODIGOCURSOSUPERIOR, P.ORDEMCURSOSUPERIOR, "
                                       "P.ANOCONCLUSAO, C.NOME, C.CODIGOAREA, C.AREA, C.GRAU, "
                                       "P.CODIGOINSTITUICAOSUPERIOR "
                                       "FROM %1 JOIN TABPROFESSORCURSOSUPERIOR P ON P.CODIGOSERVIDOR = X.CODIGOSERVIDOR "
                                       "JOIN TABCURSOSUPERIOR C ON C.CODIGOCURSOSUPERIOR = P.CODIGOCURSOSUPERIOR "
                                       "LEFT JOIN TABINSTITUICAOSUPERIOR I "
                                       "ON I.CODIGOINSTITUICAOSUPERIOR = P.CODIGOINSTITUICAOSUPERIOR "
                                       "WHERE I.CODIGOINSTITUICAOSUPERIOR IS NOT NULL "
                                       "OR P.CODIGOINSTITUICAOSUPERIOR = '")
                            + QString::number(TCursoSuperior::InstituicaoNaoCadastrada)
                            + QStringLiteral("' ORDER BY 1, 3");
    // The rows come by staff member and then by ORDEMCURSOSUPERIOR, and Adiciona is called in that
    // order.
    for (TComandoSQL& c = consultar(sql);
         !c.Eof(); c.Proximo()) {
        TServidor* servidor = servidores.value(c.Valor(0).toLongLong());
        if (!servidor)
            continue;
        auto curso = std::make_unique<TCursoSuperior>();
        curso->SetCodigoServidor(servidor->Codigo());
        curso->SetCodigoCursoSuperior(c.Valor(1).toString());
        curso->SetOrdemCursoSuperior(c.Valor(2).toInt());
        curso->SetAnoConclusao(c.Valor(3).toInt());
        curso->SetNomeCurso(c.Valor(4).toString());
        curso->SetCodigoArea(c.Valor(5).toInt());
        curso->SetArea(c.Valor(6).toString());
        curso->SetGrau(EnGrauCursoSuperior::StrToGrauCursoSuperior(c.Valor(7).toString()));
        // The code is read as text and then turned into a number: "0012" gives 12, and text that
        // is no number gives 0. The institution rows below are keyed by the same conversion, so
        // the two sides meet.
        curso->SetCodigoInstituicaoSuperior(c.Valor(8).toString().toInt());
        cursos.append(servidor->CursosSuperiores()->Adiciona(std::move(curso)));
    }
    // Without courses the IN list below would be empty, which is not valid SQL.
    if (cursos.isEmpty())
        return;
    // Each institution is asked for once, however many courses share it.
    QList<qint64> instituicoes;
    for (const TCursoSuperior* curso : cursos)
        if (!instituicoes.contains(curso->CodigoInstituicaoSuperior()))
            instituicoes.append(curso->CodigoInstituicaoSuperior());
    QHash<int, QVector<QVariant>> lidas;  // the institution's row by its code as a number
    TParametros parametros;
    QStringList marcadores;
    // Builds the markers and their values side by side: two institutions give ":I0, :I1" with
    // parameters I0 and I1, the codes bound as decimal text.
    for (int i = 0; i < instituicoes.size(); ++i) {
        marcadores << QStringLiteral(":I%1").arg(i);
        parametros.append({QStringLiteral("I%1").arg(i), QString::number(instituicoes[i])});
    }
    // The FROM text put into %1 has to define the aliases I, M, U, T and D used by the columns.
    // Both markers are filled in one arg call, so neither inserted text is searched for markers
    // again.
    for (auto c = Consultar(QStringLiteral("SELECT I.CODIGOINSTITUICAOSUPERIOR, I.NOME, I.CODIGOMUNICIPIO, M.NOME, "
                                           "U.SIGLA, I.FUNCIONAMENTO, T.NOME, D.NOME FROM %1 "
                                           "WHERE I.CODIGOINSTITUICAOSUPERIOR IN (%2)")
                                .arg(QLatin1String(kDeInstituicoesSuperiores), marcadores.join(QStringLiteral(", "))),
                            parametros);
         !c->Eof(); c->Proximo()) {
        QVector<QVariant> linha;
        // The eight values are copied because the command moves on to the next row. Their
        // positions are the ones used as l[1] to l[7] below.
        for (int i = 0; i < 8; ++i)
            linha.append(c->Valor(i));
        lidas.insert(linha[0].toString().toInt(), linha);
    }
    // Two courses at the same institution get two separate objects filled from the same row, as
    // each course takes ownership of its own.
    for (TCursoSuperior* curso : cursos) {
        auto instituicao = std::make_unique<TInstituicaoSuperior>();
        const auto lida = lidas.constFind(curso->CodigoInstituicaoSuperior());
        // An institution without a row, such as InstituicaoNaoCadastrada when the table lacks it,
        // leaves the object as constructed. The course still receives an object, and keeps the
        // code set on it in the first pass.
        if (lida != lidas.constEnd()) {
            const QVector<QVariant>& l = *lida;
            instituicao->SetCodigo(curso->CodigoInstituicaoSuperior());
            instituicao->SetNome(l[1].toString());
            instituicao->SetCodigoMunicipio(l[2].toInt());
            instituicao->SetMunicipio(l[3].toString());
            instituicao->SetUF(l[4].toString().trimmed());
            instituicao->SetFuncionamento(l[5].toString());
            instituicao->SetTipoInstituicao(l[6].toString());
            instituicao->SetDependenciaAdministrativa(l[7].toString());
        }
        curso->SetInstituicaoSuperior(std::move(instituicao));
    }
}

// Adds each lesson row to its staff member's AulasTurmas.
void TLGServidores::LerAulasSemanaServidores(const QHash<qint64, TServidor*>& servidores,
                                             const TConsultaLote& consultar)
{
    // DISTINCT merges rows equal in all five columns. There is no ORDER BY, so the order of the
    // lessons is whatever the database gives.
    const char* const sql = "SELECT DISTINCT A.CODIGOSERVIDOR, A.CODIGOTURMA, A.CODIGODISCIPLINA, A.DIASEMANA, "
                            "A.AULASDIASEMANA FROM %1 "
                            "JOIN TABAULASTURMASDISCPROF A ON A.CODIGOSERVIDOR = X.CODIGOSERVIDOR";
    for (TComandoSQL& c = consultar(QLatin1String(sql));
         !c.Eof(); c.Proximo()) {
        TServidor* servidor = servidores.value(c.Valor(0).toLongLong());
        if (!servidor)
            continue;
        auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
        aula->SetCodigoProfessor(servidor->Codigo());
        aula->SetCodigoTurma(c.Valor(1).toInt());
        aula->SetCodigoDisciplina(c.Valor(2).toInt());
        aula->SetDiaSemana(EnDiaSemana::CodigoToDiaSemana(c.Valor(3).toInt()));
        aula->SetAulasDiaSemana(c.Valor(4).toInt());
        servidor->AulasTurmas()->Adiciona(std::move(aula));
    }
}
