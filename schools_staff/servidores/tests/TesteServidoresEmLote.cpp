// Many staff members read at once must be the staff members read one at a
// time, field for field and list for list, in a number of statements that
// does not grow with how many are asked for.
#include "SuporteServidores.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "UntCamposServidor.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"

#include <QDate>
#include <QMap>

using namespace Servidores;

namespace {

class ServidoresEmLote : public TesteServidores {
protected:
    // Every column of the staff row holds a value of its type (texts with a
    // trailing blank, the references at rows that exist), so a field the
    // batch reads otherwise than the reading procedure shows.
    qint64 ServidorCompleto(const QString& nome, int variante)
    {
        const qint64 codigo = Incluir(nome);
        const QMap<QString, QString> referencias = {
            {"CODIGOUFNATURALIDADE", "12"}, {"CODIGOUF", "12"}, {"CODIGOUFRG", "12"}, {"CODIGOUFCARTORIO", "12"},
            {"CODIGOUFCT", "12"}, {"CODIGONATURALIDADE", "1200401"}, {"CODIGOMUNICIPIO", "1200401"},
            {"CODIGOPAISORIGEM", "76"}, {"CODIGOPAIS", "76"},
            {"CODIGOEMISSORIDENTIDADE", "(SELECT MIN(CODIGOEMISSORIDENTIDADE) FROM TABEMISSORIDENTIDADE)"}};
        // Texts within ten characters: the reading procedure hands some out
        // narrower than the table keeps them.
        PreencherColunas(QStringLiteral("TABSERVIDORES"), QStringLiteral("CODIGOSERVIDOR"), codigo, referencias,
                         variante, QDate(1981, 2, 3), 10);
        return codigo;
    }

    void Vinculo(qint64 servidor, int escola, const char* cargo, int funcaoProfessor, int carga)
    {
        Executar("INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, FUNCAO, FUNCAOPROFESSOR, "
                 "SITUACAOFUNCIONAL, SETOR, LOCALORIGEM, DATAINGRESSO, CARGAHORARIA) "
                 "VALUES (:S, :E, :C, :F, :FP, 1, 'SETOR ', 'ORIGEM', '2010-03-04', :H)",
                 {{"S", servidor}, {"E", escola}, {"C", CodigoCargo(QString::fromUtf8(cargo))},
                  {"F", QString::fromUtf8(cargo)}, {"FP", funcaoProfessor > 0 ? QVariant(funcaoProfessor) : QVariant()}, {"H", carga}});
    }
};

QStringList Itens(const TListaItens& itens)
{
    QStringList linhas;
    for (const TItem* item : itens)
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(item->Codigo())
                      .arg(item->Nome())
                      .arg(item->Marcado())
                      .arg(item->VinculadoServidor());
    return linhas;
}

// Everything a staff member read carries, one line each, in list order.
QStringList Descrever(const TServidor& s)
{
    QStringList linhas{QString::number(s.Codigo())};
    for (const CamposServidor::TCampo& campo : CamposServidor::Campos())
        if (campo.Gravar)
            linhas << QLatin1String(campo.Nome) + QLatin1Char('=') + campo.Gravar(s).toString() + QLatin1Char('|') +
                          QString::fromLatin1(campo.Gravar(s).typeName());
    linhas << QStringList{s.Naturalidade(), s.UFNaturalidade(), s.PaisOrigem(), s.Municipio(), s.UF(),
                          s.Pais(), s.Cartorio()->UF(), s.UFRG(), s.UFCT(), s.EmissorIdentidade()}
                  .join(QLatin1Char('|'));
    for (const TVinculoServidorEscola* v : *s.VinculosEscolas())
        linhas << QStringLiteral("vinculo %1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13")
                      .arg(v->CodigoEscolaServidor())
                      .arg(v->CodigoServidor())
                      .arg(v->CodigoEscola())
                      .arg(v->NomeEscola())
                      .arg(v->CodigoCargo())
                      .arg(v->Cargo())
                      .arg(int(v->TipoCargo()))
                      .arg(v->Funcao())
                      .arg(int(v->FuncaoProfessor()))
                      .arg(int(v->SituacaoFuncional()))
                      .arg(v->Setor() + '/' + v->LocalOrigem())
                      .arg(v->DataIngresso().ParaQDate().toString(Qt::ISODate))
                      .arg(v->CargaHoraria());
    for (const TCursoSuperior* c : *s.CursosSuperiores()) {
        const TInstituicaoSuperior* i = c->InstituicaoSuperior();
        linhas << QStringLiteral("curso %1|%2|%3|%4|%5|%6|%7|%8|%9")
                      .arg(c->CodigoServidor())
                      .arg(c->CodigoCursoSuperior())
                      .arg(c->OrdemCursoSuperior())
                      .arg(c->AnoConclusao())
                      .arg(c->NomeCurso())
                      .arg(c->CodigoArea())
                      .arg(c->Area())
                      .arg(int(c->Grau()))
                      .arg(c->CodigoInstituicaoSuperior());
        linhas << (i ? QStringList{QString::number(i->Codigo()), i->Nome(), QString::number(i->CodigoMunicipio()),
                                   i->Municipio(), i->UF(), i->Funcionamento(), i->TipoInstituicao(),
                                   i->DependenciaAdministrativa()}
                           .join(QLatin1Char('|'))
                     : QStringLiteral("sem instituição"));
    }
    for (const TAulaSemanaDisciplinaProfessorTurma* a : *s.AulasTurmas())
        linhas << QStringLiteral("aula %1|%2|%3|%4|%5")
                      .arg(a->CodigoProfessor())
                      .arg(a->CodigoTurma())
                      .arg(a->CodigoDisciplina())
                      .arg(int(a->DiaSemana()))
                      .arg(a->AulasDiaSemana());
    linhas << Itens(*s.Deficiencias()) << Itens(*s.PosGraduacoes()) << Itens(*s.OutrosCursos());
    return linhas;
}

}  // namespace

TEST_F(ServidoresEmLote, CadaServidorComoALeituraDeUmSoEComOsMesmosComandosParaUmOuMuitos)
{
    CriarTabelasTurmas();
    const int escolaA = IncluirEscola(QStringLiteral("ESCOLA A"));
    const int escolaB = IncluirEscola(QStringLiteral("ESCOLA B"));
    // The courses are the census's, as every new database holds them, and
    // so is institution 573, with its municipality; the census names no
    // type, so the one a user records is read too. One institution kept
    // with leading zeros, which the one-at-a-time read looks up by its
    // number and misses.
    Executar("UPDATE TABINSTITUICAOSUPERIOR SET CODIGOTIPOINSTITUICAO = 1 WHERE CODIGOINSTITUICAOSUPERIOR = '573'");
    Executar("INSERT INTO TABINSTITUICAOSUPERIOR (CODIGOINSTITUICAOSUPERIOR, NOME, FUNCIONAMENTO) "
             "VALUES ('0044', 'FACULDADE ZERO', 'ATIVA')");

    const qint64 completo = ServidorCompleto(QStringLiteral("LOTE COMPLETO"), 0);
    const qint64 outro = ServidorCompleto(QStringLiteral("LOTE OUTRO"), 1);
    const qint64 vazio = Incluir(QStringLiteral("LOTE VAZIO"));
    const qint64 fora = Incluir(QStringLiteral("FORA DO LOTE"));
    for (qint64 s : {completo, outro, fora}) {
        Vinculo(s, escolaB, "PROFESSOR", 1, 20);
        Vinculo(s, escolaA, "DIRETOR", 0, 40);
    }
    const auto curso = [&](qint64 s, const char* codigo, int ordem, const char* instituicao) {
        Executar("INSERT INTO TABPROFESSORCURSOSUPERIOR (CODIGOSERVIDOR, CODIGOCURSOSUPERIOR, ORDEMCURSOSUPERIOR, "
                 "ANOCONCLUSAO, CODIGOINSTITUICAOSUPERIOR) VALUES (:S, :C, :O, 2001, :I)",
                 {{"S", s}, {"C", QString::fromUtf8(codigo)}, {"O", ordem}, {"I", QString::fromUtf8(instituicao)}});
    };
    curso(completo, "145F01", 2, "573");
    curso(completo, "142P01", 1, "0044");
    curso(outro, "142P01", 1, "573");
    curso(fora, "142P01", 1, "573");
    for (const auto& [s, turma, dia] : {std::tuple{completo, 7, 3}, {completo, 5, 2}, {completo, 5, 4}, {outro, 7, 1}})
        Executar("INSERT INTO TABAULASTURMASDISCPROF (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR, DIASEMANA, "
                 "AULASDIASEMANA) VALUES (:T, 2, :S, :D, 4)",
                 {{"T", turma}, {"S", s}, {"D", dia}});
    for (const auto& [tabela, coluna, item, s] :
         {std::tuple{"TABPROFESSORESNECESSIDADES", "CODIGONECESSIDADE", 3, completo},
          {"TABSERVIDORESPOSGRADUACOES", "CODIGOPOSGRADUACAO", 2, completo},
          {"TABSERVIDORESPOSGRADUACOES", "CODIGOPOSGRADUACAO", 1, outro},
          {"TABSERVIDORESOUTROSCURSOS", "CODIGOOUTROCURSO", 17, completo},
          {"TABSERVIDORESOUTROSCURSOS", "CODIGOOUTROCURSO", 5, fora}})
        Executar(QStringLiteral("INSERT INTO %1 (CODIGOSERVIDOR, %2) VALUES (:S, :I)")
                     .arg(QLatin1String(tabela), QLatin1String(coluna)),
                 {{"S", s}, {"I", item}});

    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    const auto ler = [&](const QList<qint64>& codigos, qint64& comandos) {
        const qint64 antes = bd->QuantidadeExecucoes();
        auto lidos = Logica().RecuperarServidores(codigos);
        comandos = bd->QuantidadeExecucoes() - antes;
        return lidos;
    };
    // The municipality and state names come from the settings: without
    // them both reads leave them blank.
    for (const bool comConfiguracoes : {false, true}) {
        SCOPED_TRACE(comConfiguracoes ? "with the settings" : "without the settings");
        if (comConfiguracoes)
            TLGConfiguracoes::Criar();
        qint64 comandosUm = 0, comandosTodos = 0;
        const auto um = ler({completo}, comandosUm);
        // A code without a staff member, a repeated one and 0 are left out.
        const auto todos = ler({completo, outro, 999999, vazio, outro, 0}, comandosTodos);
        EXPECT_EQ(comandosTodos, comandosUm) << "the statements do not grow with the staff";
        ASSERT_EQ(um.size(), 1u);
        ASSERT_EQ(todos.size(), 3u);
        EXPECT_EQ(todos.count(fora), 0u);
        for (qint64 codigo : {completo, outro, vazio}) {
            ASSERT_EQ(todos.count(codigo), 1u) << codigo;
            EXPECT_EQ(Descrever(*todos.at(codigo)), Descrever(*Logica().RecuperarServidor(codigo))) << codigo;
        }
        if (comConfiguracoes)
            TLGConfiguracoes::Liberar();
    }
    // Named by a selection rather than by codes: the same staff members and
    // the same statements, the three item families' ticks in one of them
    // (row, links, courses, their institutions, lessons, the disability
    // catalogue, ticks).
    const QString prefixo = QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE NOME STARTING WITH :P");
    const QString vinculados = QStringLiteral("SELECT CODIGOSERVIDOR FROM TABESCOLA_PROFESSOR WHERE CODIGOESCOLA = :E "
                                              "UNION SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE NOME = :N");
    const struct {
        const char* caso;
        QString selecao;
        TParametros parametros;
        QList<qint64> esperados;
    } selecoes[] = {
        {"by name", prefixo, {{"P", "LOTE "}}, {completo, outro, vazio}},
        {"by the school's links and one more", vinculados, {{"E", escolaA}, {"N", "LOTE VAZIO"}},
         {completo, outro, fora, vazio}},
        {"nobody", prefixo, {{"P", "NINGUEM"}}, {}},
    };
    for (const auto& caso : selecoes) {
        SCOPED_TRACE(caso.caso);
        const qint64 antes = bd->QuantidadeExecucoes();
        const auto lidos = Logica().RecuperarServidores(caso.selecao, caso.parametros);
        if (!caso.esperados.isEmpty())
            EXPECT_EQ(bd->QuantidadeExecucoes() - antes, 7);
        ASSERT_EQ(lidos.size(), size_t(caso.esperados.size()));
        for (qint64 codigo : caso.esperados) {
            ASSERT_EQ(lidos.count(codigo), 1u) << codigo;
            EXPECT_EQ(Descrever(*lidos.at(codigo)), Descrever(*Logica().RecuperarServidor(codigo))) << codigo;
        }
    }

    const auto todos = Logica().RecuperarServidores({completo});
    // The data reached every part, so the comparison above compared something.
    const TServidor& lido = *todos.at(completo);
    EXPECT_FALSE(lido.EmissorIdentidade().isEmpty());
    EXPECT_EQ(lido.VinculosEscolas()->Quantidade(), 2);
    ASSERT_EQ(lido.CursosSuperiores()->Quantidade(), 2);
    EXPECT_EQ(lido.CursosSuperiores()->Item(1)->InstituicaoSuperior()->Nome(),
              QStringLiteral("UNIVERSIDADE FEDERAL DO ESPIRITO SANTO"));
    EXPECT_EQ(lido.AulasTurmas()->Quantidade(), 3);
    EXPECT_EQ(lido.Deficiencias()->QuantidadeMarcados() + lido.PosGraduacoes()->QuantidadeMarcados() +
                  lido.OutrosCursos()->QuantidadeMarcados(),
              3);
    EXPECT_TRUE(Logica().RecuperarServidores({}).empty());
}
