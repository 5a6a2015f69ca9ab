// TLGServidores: many staff members read at once. The census of a school
// reads every staff member it sends; read one at a time that is a dozen
// statements each, so here each part of the staff member is one statement
// over a batch of codes, giving the same values RecuperarServidor gives.
#include "UntLGServidores.h"

#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "ClsComandoSQL.h"
#include "UntCamposServidor.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"

namespace {

using TPorCodigo = QHash<qint64, TServidor*>;

// The names behind the row's codes; a code of nothing names nothing, as the
// one-at-a-time lookups answer.
QString NomeSeCodigo(int codigo, const QVariant& nome)
{
    return codigo > 0 && !nome.isNull() ? nome.toString() : QString();
}

// The ticks of one item family: "item" of the staff members of the batch.
template <typename TConsulta>
QHash<qint64, QList<int>> Marcados(const TConsulta& consultar,
                                   const char* coluna, const char* tabela)
{
    QHash<qint64, QList<int>> marcados;
    for (auto c = consultar(QStringLiteral("SELECT CODIGOSERVIDOR, %1 FROM %2 WHERE CODIGOSERVIDOR")
                                .arg(QLatin1String(coluna), QLatin1String(tabela)),
                            QString());
         !c->Eof(); c->Proximo())
        marcados[c->Valor(0).toLongLong()].append(c->Valor(1).toInt());
    return marcados;
}

// Every item of the family, ticked as the staff member's rows say.
void AplicarItens(const TPorCodigo& servidores, const QHash<qint64, QList<int>>& marcados,
                  const QList<QPair<int, QString>>& itens, TListaItens* (TServidor::*lista)() const)
{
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

QList<QPair<int, QString>> ItensEnumerados(const QStringList& textos)
{
    QList<QPair<int, QString>> itens;
    for (int i = 0; i < textos.size(); ++i)
        itens.append({i + 1, textos[i]});
    return itens;
}

}  // namespace

TLGServidores::TServidoresPorCodigo TLGServidores::RecuperarServidores(const QList<qint64>& codigos)
{
    TServidoresPorCodigo servidores;
    QList<qint64> distintos;
    for (qint64 codigo : codigos)
        if (codigo > 0 && !distintos.contains(codigo))
            distintos.append(codigo);
    for (int inicio = 0; inicio < distintos.size(); inicio += kLoteServidores)
        LerLoteServidores(distintos.mid(inicio, kLoteServidores), servidores);
    return servidores;
}

void TLGServidores::LerLoteServidores(const QList<qint64>& codigos, TServidoresPorCodigo& servidores)
{
    TParametros parametros;
    const QString emCodigos = ListaCodigos(codigos, parametros);
    const TConsultaLote consultar = [&](const QString& antes, const QString& depois) {
        return Consultar(antes + emCodigos + depois, parametros);
    };

    // The row as PROCRECUPERARSERVIDOR gives it, with the country and
    // issuer names behind its codes.
    const std::vector<CamposServidor::TCampo>& campos = CamposServidor::Campos();
    QStringList colunas{QStringLiteral("S.CODIGOSERVIDOR")};
    for (const CamposServidor::TCampo& campo : campos)
        colunas << QStringLiteral("S.") + QLatin1String(campo.Nome);
    colunas << QStringLiteral("PO.NOME, P.NOME, E.NOME");
    // Municipality and state names come from the settings, as in the
    // one-at-a-time read (blank without them), each code asked once.
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    QHash<int, QString> municipios, ufs;
    const auto municipio = [&](int codigo) {
        if (!configuracoes || codigo <= 0)
            return QString();
        auto lido = municipios.constFind(codigo);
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
    TPorCodigo lidos;
    for (auto c = consultar(QStringLiteral("SELECT %1 FROM TABSERVIDORES S "
                                           "LEFT JOIN TABPAIS PO ON PO.CODIGOPAIS = S.CODIGOPAISORIGEM "
                                           "LEFT JOIN TABPAIS P ON P.CODIGOPAIS = S.CODIGOPAIS "
                                           "LEFT JOIN TABEMISSORIDENTIDADE E "
                                           "ON E.CODIGOEMISSORIDENTIDADE = S.CODIGOEMISSORIDENTIDADE "
                                           "WHERE S.CODIGOSERVIDOR")
                                .arg(colunas.join(QStringLiteral(", "))),
                            QString());
         !c->Eof(); c->Proximo()) {
        const qint64 codigo = c->Valor(0).toLongLong();
        auto servidor = std::make_unique<TServidor>();
        TServidor& s = *servidor;
        for (int i = 0; i < int(campos.size()); ++i)
            campos[size_t(i)].Ler(s, c->Valor(1 + i));
        s.SetCodigo(codigo);
        const int n = 1 + int(campos.size());
        s.SetNaturalidade(municipio(s.CodigoNaturalidade()));
        s.SetUFNaturalidade(uf(s.CodigoUFNaturalidade()));
        s.SetPaisOrigem(NomeSeCodigo(s.CodigoPaisOrigem(), c->Valor(n)));
        s.SetMunicipio(municipio(s.CodigoMunicipio()));
        s.SetUF(uf(s.CodigoUF()));
        s.SetPais(NomeSeCodigo(s.CodigoPais(), c->Valor(n + 1)));
        s.Cartorio()->SetUF(uf(s.Cartorio()->CodigoUF()));
        s.SetUFRG(uf(s.CodigoUFRG()));
        s.SetUFCT(uf(s.CodigoUFCT()));
        s.SetEmissorIdentidade(NomeSeCodigo(s.CodigoEmissorIdentidade(), c->Valor(n + 2)));
        lidos.insert(codigo, servidor.get());
        servidores[codigo] = std::move(servidor);
    }
    if (lidos.isEmpty())
        return;

    QHash<qint64, QList<TServidor*>> vinculos;
    for (auto s = lidos.constBegin(); s != lidos.constEnd(); ++s)
        vinculos.insert(s.key(), {*s});
    LerVinculosServidores(vinculos);
    LerCursosSuperioresServidores(lidos, consultar);
    LerAulasSemanaServidores(lidos, consultar);

    QList<QPair<int, QString>> deficiencias;
    for (auto c = Consultar(QStringLiteral("SELECT CODIGOTIPONECESSIDADE, NOME FROM TABTIPONECESSIDADE "
                                           "WHERE DEFICIENCIAPROFESSOR = :SIM ORDER BY CODIGOTIPONECESSIDADE"),
                            {{QStringLiteral("SIM"), QStringLiteral("SIM")}});
         !c->Eof(); c->Proximo())
        deficiencias.append({c->Valor(0).toInt(), c->Valor(1).toString()});
    AplicarItens(lidos, Marcados(consultar, "CODIGONECESSIDADE", "TABPROFESSORESNECESSIDADES"), deficiencias,
                 &TServidor::Deficiencias);
    AplicarItens(lidos, Marcados(consultar, "CODIGOPOSGRADUACAO", "TABSERVIDORESPOSGRADUACOES"),
                 ItensEnumerados(EnPosGraduacao::Lista()), &TServidor::PosGraduacoes);
    AplicarItens(lidos, Marcados(consultar, "CODIGOOUTROCURSO", "TABSERVIDORESOUTROSCURSOS"),
                 ItensEnumerados(EnOutrosCursos::Lista()), &TServidor::OutrosCursos);
}

void TLGServidores::LerCursosSuperioresServidores(const QHash<qint64, TServidor*>& servidores,
                                                  const TConsultaLote& consultar)
{
    // The courses as the one-at-a-time read joins them, in each staff
    // member's course order; the institutions then in one statement, looked
    // up by the code as a number, as that read looks each one up.
    QList<TCursoSuperior*> cursos;
    for (auto c = consultar(QStringLiteral("SELECT DISTINCT P.CODIGOSERVIDOR, P.CODIGOCURSOSUPERIOR, "
                                           "P.ORDEMCURSOSUPERIOR, P.ANOCONCLUSAO, C.NOME, C.CODIGOAREA, C.AREA, "
                                           "C.GRAU, P.CODIGOINSTITUICAOSUPERIOR "
                                           "FROM TABPROFESSORCURSOSUPERIOR P "
                                           "JOIN TABCURSOSUPERIOR C ON C.CODIGOCURSOSUPERIOR = P.CODIGOCURSOSUPERIOR "
                                           "JOIN TABINSTITUICAOSUPERIOR I "
                                           "ON I.CODIGOINSTITUICAOSUPERIOR = P.CODIGOINSTITUICAOSUPERIOR "
                                           "WHERE P.CODIGOSERVIDOR"),
                            QStringLiteral(" ORDER BY 1, 3"));
         !c->Eof(); c->Proximo()) {
        TServidor* servidor = servidores.value(c->Valor(0).toLongLong());
        if (!servidor)
            continue;
        auto curso = std::make_unique<TCursoSuperior>();
        curso->SetCodigoServidor(servidor->Codigo());
        curso->SetCodigoCursoSuperior(c->Valor(1).toString());
        curso->SetOrdemCursoSuperior(c->Valor(2).toInt());
        curso->SetAnoConclusao(c->Valor(3).toInt());
        curso->SetNomeCurso(c->Valor(4).toString());
        curso->SetCodigoArea(c->Valor(5).toInt());
        curso->SetArea(c->Valor(6).toString());
        curso->SetGrau(EnGrauCursoSuperior::StrToGrauCursoSuperior(c->Valor(7).toString()));
        curso->SetCodigoInstituicaoSuperior(c->Valor(8).toString().toInt());
        cursos.append(servidor->CursosSuperiores()->Adiciona(std::move(curso)));
    }
    if (cursos.isEmpty())
        return;
    QList<qint64> instituicoes;
    for (const TCursoSuperior* curso : cursos)
        if (!instituicoes.contains(curso->CodigoInstituicaoSuperior()))
            instituicoes.append(curso->CodigoInstituicaoSuperior());
    QHash<int, QVector<QVariant>> lidas;  // the institution's row by its code as a number
    TParametros parametros;
    QStringList marcadores;
    for (int i = 0; i < instituicoes.size(); ++i) {
        marcadores << QStringLiteral(":I%1").arg(i);
        parametros.append({QStringLiteral("I%1").arg(i), QString::number(instituicoes[i])});
    }
    for (auto c = Consultar(QStringLiteral("SELECT I.CODIGOINSTITUICAOSUPERIOR, I.NOME, I.CODIGOMUNICIPIO, M.NOME, "
                                           "U.SIGLA, I.FUNCIONAMENTO, T.NOME, D.NOME "
                                           "FROM TABINSTITUICAOSUPERIOR I "
                                           "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = I.CODIGOMUNICIPIO "
                                           "LEFT JOIN TABUF U ON U.CODIGOUF = M.CODIGOUF "
                                           "LEFT JOIN TABTIPOINSTITUICAO T "
                                           "ON T.CODIGOTIPOINSTITUICAO = I.CODIGOTIPOINSTITUICAO "
                                           "LEFT JOIN TABDEPENDENCIAADMINISTRATIVA D "
                                           "ON D.CODIGODEPENDENCIAADMINISTRATIVA = I.CODIGODEPENDENCIAADMINISTRATIVA "
                                           "WHERE I.CODIGOINSTITUICAOSUPERIOR IN (%1)")
                                .arg(marcadores.join(QStringLiteral(", "))),
                            parametros);
         !c->Eof(); c->Proximo()) {
        QVector<QVariant> linha;
        for (int i = 0; i < 8; ++i)
            linha.append(c->Valor(i));
        lidas.insert(linha[0].toString().toInt(), linha);
    }
    for (TCursoSuperior* curso : cursos) {
        auto instituicao = std::make_unique<TInstituicaoSuperior>();
        const auto lida = lidas.constFind(curso->CodigoInstituicaoSuperior());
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

void TLGServidores::LerAulasSemanaServidores(const QHash<qint64, TServidor*>& servidores,
                                             const TConsultaLote& consultar)
{
    for (auto c = consultar(QStringLiteral("SELECT DISTINCT CODIGOSERVIDOR, CODIGOTURMA, CODIGODISCIPLINA, DIASEMANA, "
                                           "AULASDIASEMANA FROM TABAULASTURMASDISCPROF WHERE CODIGOSERVIDOR"),
                            QString());
         !c->Eof(); c->Proximo()) {
        TServidor* servidor = servidores.value(c->Valor(0).toLongLong());
        if (!servidor)
            continue;
        auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
        aula->SetCodigoProfessor(servidor->Codigo());
        aula->SetCodigoTurma(c->Valor(1).toInt());
        aula->SetCodigoDisciplina(c->Valor(2).toInt());
        aula->SetDiaSemana(EnDiaSemana::CodigoToDiaSemana(c->Valor(3).toInt()));
        aula->SetAulasDiaSemana(c->Valor(4).toInt());
        servidor->AulasTurmas()->Adiciona(std::move(aula));
    }
}
