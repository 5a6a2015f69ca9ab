// TLGServidores: what the staff query window prints besides the grid: the
// document models, for the current row or every row of the grid, and the
// record sheet; and the school names of the school filter.
#include "UntLGServidores.h"

#include "ClsConjuntoDados.h"
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "NxqImpressaoUtils.h"
#include "UntDataAccess.h"
#include "UntImpressaoDocumentoServidor.h"
#include "UntImpressaoFichaServidor.h"
#include "UntLGConfiguracoes.h"
#include "UntLGModelosDocumentos.h"

#include <QDate>

namespace {

// Rows per statement when the documents read staff members and their links
// by code: few statements, each well within the engine's limits.
constexpr int kLote = 200;

// A field of VISSERVIDORES that a document prints, and where it goes.
struct TCampoDocumento {
    // The same name serves as the column looked up in the grid and as the column selected from the
    // view. It points to a string literal, so nothing has to free it.
    const char* Nome;
    void (*Ler)(TServidor&, const QVariant&);
};

// The one place that says which staff fields a document gets. A new entry joins both the search
// for grid columns and the SELECT, so its column must exist in VISSERVIDORES; a grid without that
// column then makes ServidoresDocumento query the view. The lambdas are stored as plain function
// pointers and so cannot capture anything.
const TCampoDocumento kCamposDocumento[] = {
    {"NOME", [](TServidor& s, const QVariant& v) { s.SetNome(v.toString()); }},
    {"DATANASCIMENTO", [](TServidor& s, const QVariant& v) { s.SetDataNascimento(TData::DeQDate(v.toDate())); }},
    {"CODIGOPROFESSORINEP", [](TServidor& s, const QVariant& v) { s.SetCodigoProfessorInep(v.toString().toLongLong()); }},
    {"NIS", [](TServidor& s, const QVariant& v) { s.SetNIS(v.toString().toLongLong()); }},
    {"CPF", [](TServidor& s, const QVariant& v) { s.SetCPF(v.toString()); }},
    {"NATURALIDADE", [](TServidor& s, const QVariant& v) { s.SetNaturalidade(v.toString()); }},
    {"UFNATURALIDADE", [](TServidor& s, const QVariant& v) { s.SetUFNaturalidade(v.toString()); }},
    {"SEXO", [](TServidor& s, const QVariant& v) { s.SetSexo(EnSexo::StrToSexo(v.toString())); }},
    {"NOMEPAI", [](TServidor& s, const QVariant& v) { s.SetNomePai(v.toString()); }},
    {"NOMEMAE", [](TServidor& s, const QVariant& v) { s.SetNomeMae(v.toString()); }},
    {"NACIONALIDADE",
     [](TServidor& s, const QVariant& v) { s.SetNacionalidade(EnNacionalidade::StrToNacionalidade(v.toString())); }},
    {"PAISORIGEM", [](TServidor& s, const QVariant& v) { s.SetPaisOrigem(v.toString()); }},
    {"COR", [](TServidor& s, const QVariant& v) { s.SetCor(EnCor::StrToCor(v.toString())); }},
    {"ESTADOCIVIL", [](TServidor& s, const QVariant& v) { s.SetEstadoCivil(v.toString()); }},
    {"EMAIL", [](TServidor& s, const QVariant& v) { s.SetEmail(v.toString()); }},
    {"ESCOLARIDADE",
     [](TServidor& s, const QVariant& v) { s.SetEscolaridade(EnEscolaridade::StrToEscolaridade(v.toString())); }},
};

QString NomesCampos()
{
    QStringList nomes;
    for (const TCampoDocumento& campo : kCamposDocumento)
        nomes.append(QLatin1String(campo.Nome));
    return nomes.join(QStringLiteral(", "));
}

}  // namespace

// Returns the text of an IN clause and adds one parameter per code: codes 5 and 9 give " IN (:C0,
// :C1)" with C0 = 5 and C1 = 9. Numbering restarts at C0 on each call, so every statement needs a
// fresh parameter list. An empty list would give " IN ()", which is not valid SQL; the batch loop
// below never passes one.
QString TLGServidores::ListaCodigos(const QList<qint64>& codigos, TParametros& parametros)
{
    QStringList marcadores;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("C%1").arg(i);
        marcadores.append(QLatin1Char(':') + nome);
        parametros.append({nome, codigos[i]});
    }
    return QStringLiteral(" IN (") + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::unique_ptr<TListaModelosDocumentos> TLGServidores::ModelosDocumentos()
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    std::unique_ptr<TListaModelosDocumentos> todos =
        configuracoes ? configuracoes->ListarModelosDocumentos() : TLGModelosDocumentos().Listar();
    // The staff's own, owned by the list handed back.
    const QString modulo = Texto::MaiusculaAZ(EnModulos::ToStr(EnModulos::ModuloServidores));
    auto proprios = std::make_unique<TListaModelosDocumentos>();
    // Each model is taken out of the full list before it is tested, so the list shrinks on every
    // turn and the loop ends. A model of another module is destroyed at the end of its turn, and a
    // matching one moves to the returned list.
    while (todos->Quantidade() > 0) {
        std::unique_ptr<TModeloDocumento> modelo = todos->Extrair(0);
        if (modelo->Modulo() == modulo)
            proprios->Adiciona(std::move(modelo));
    }
    return proprios;
}

QStringList TLGServidores::ListarNomesEscolas(int visao)
{
    // A view name cannot be a parameter, so it is picked from this fixed array. Position 0 is
    // empty because the numbering starts at 1, and the range test below must come before the array
    // is read.
    static const char* const kVisoes[] = {nullptr, "VISSERVIDORESESCOLAS", "VISSERVIDORESCENSOINICIAL",
                                          "VISFUNCIONARIOSCENSOINICIAL"};
    if (visao < 1 || visao > 3)
        return {};
    return ConsultarTextos(QStringLiteral("SELECT DISTINCT NOMEESCOLA FROM %1").arg(QLatin1String(kVisoes[visao])), {},
                           true);
}

// Makes one staff object per requested row, fills it from the grid or from the view, and then adds
// the school links. The result keeps the order of linhas.
std::unique_ptr<TListaServidores> TLGServidores::ServidoresDocumento(const TConjuntoDados& dados,
                                                                      const QList<int>& linhas)
{
    auto lista = std::make_unique<TListaServidores>(true);
    const int colunaCodigo = dados.IndiceCampo(QStringLiteral("CODIGOSERVIDOR"));
    // Without the staff code no row can be identified, so the result is an empty list.
    if (colunaCodigo < 0)
        return lista;
    const int colunaVinculo = dados.IndiceCampo(QStringLiteral("CODIGOESCOLASERVIDOR"));
    // The standard view holds every field a document prints: no statement
    // for the staff rows then. Columns are found once, not per row.
    QList<int> colunasCampos;
    for (const TCampoDocumento& campo : kCamposDocumento)
        colunasCampos.append(dados.IndiceCampo(QLatin1String(campo.Nome)));
    // A single missing column is enough to read every field from the view; the two sources are not
    // mixed.
    const bool gradeCompleta = !colunasCampos.contains(-1);

    // In the link view a staff member appears once per link, so one code can have several copies.
    // Rows with codes 7, 7 and 9 give three objects in the list, two of them under 7, while
    // codigos holds 7 and 9 once each. The pointers belong to lista.
    QHash<qint64, QList<TServidor*>> porCodigo;
    QList<qint64> codigos;
    QList<QPair<TServidor*, int>> vinculosLinhas;
    for (int linha : linhas) {
        const qint64 codigo = dados.Valor(linha, colunaCodigo).toLongLong();
        auto servidor = std::make_unique<TServidor>();
        servidor->SetCodigo(codigo);
        // The position in colunasCampos is the position in kCamposDocumento, because both follow
        // the order of that table.
        if (gradeCompleta)
            for (int i = 0; i < colunasCampos.size(); ++i)
                kCamposDocumento[i].Ler(*servidor, dados.Valor(linha, colunasCampos[i]));
        if (!porCodigo.contains(codigo))
            codigos.append(codigo);
        TServidor* adicionado = lista->Adiciona(std::move(servidor));
        porCodigo[codigo].append(adicionado);
        if (colunaVinculo >= 0)
            vinculosLinhas.append({adicionado, dados.Valor(linha, colunaVinculo).toInt()});
    }

    if (!gradeCompleta) {
        // Reads the codes in batches: 450 codes make three statements of 200, 200 and 50, since
        // mid stops at the end of the list. Each row found fills all the copies of its code.
        for (int inicio = 0; inicio < codigos.size(); inicio += kLote) {
            TParametros parametros;
            const QString emCodigos = ListaCodigos(codigos.mid(inicio, kLote), parametros);
            for (auto c = Consultar(QStringLiteral("SELECT CODIGOSERVIDOR, %1 FROM VISSERVIDORES WHERE CODIGOSERVIDOR")
                                        .arg(NomesCampos()) + emCodigos,
                                    parametros);
                 !c->Eof(); c->Proximo())
                for (TServidor* servidor : porCodigo.value(c->Campo(QStringLiteral("CODIGOSERVIDOR")).toLongLong()))
                    for (const TCampoDocumento& campo : kCamposDocumento)
                        campo.Ler(*servidor, c->Campo(QLatin1String(campo.Nome)));
        }
    }
    // Has to come before the selection below, which looks for the link among those read here.
    LerVinculosServidores(porCodigo);
    // The link of a row of the link view is the one its copy speaks of.
    for (const auto& [servidor, codigoVinculo] : vinculosLinhas)
        if (TVinculoServidorEscola* vinculo = servidor->VinculosEscolas()->PorCodigo(codigoVinculo))
            vinculo->SetSelecionado(true);
    // Every copy of a staff member holds all the links, and the selected mark tells them apart. If
    // member 7 fills two rows with links 31 and 32, the first copy has 31 marked and the second
    // 32. A link that was not read is passed over and its copy has none marked from here.
    return lista;
}

void TLGServidores::LerVinculosServidores(const QHash<qint64, QList<TServidor*>>& servidores)
{
    // The keys are distinct but in no fixed order. That does not disturb the links, because all
    // those of one staff member come from the same batch, where the query sorts them.
    const QList<qint64> codigos = servidores.keys();
    for (int inicio = 0; inicio < codigos.size(); inicio += kLote) {
        TParametros parametros;
        const QString selecao = SelecaoCodigos(codigos.mid(inicio, kLote), parametros);
        LerVinculosSelecao(servidores, selecao, parametros);
    }
}

// The selection becomes the derived table X, so it must supply a CODIGOSERVIDOR column, and with
// each code once, as a repeated code would repeat its links. Because the joins are inner, a link
// without a matching school or position is left out.
void TLGServidores::LerVinculosSelecao(const QHash<qint64, QList<TServidor*>>& servidores, const QString& selecao,
                                       const TParametros& parametros)
{
    // The links as the staff member's own reading gives them: inner joins,
    // in link order.
    TComandoSQL& c = ConsultarLote(QStringLiteral("SELECT P.CODIGOSERVIDOR, P.CODIGOESCOLASERVIDOR, P.CODIGOESCOLA, "
                                                  "E.NOME AS NOMEESCOLA, P.CODIGOCARGO, P.FUNCAO, P.FUNCAOPROFESSOR, "
                                                  "P.SITUACAOFUNCIONAL, P.SETOR, P.LOCALORIGEM, P.DATAINGRESSO, "
                                                  "P.CARGAHORARIA, C.CARGO FROM (%1) X "
                                                  "JOIN TABESCOLA_PROFESSOR P ON P.CODIGOSERVIDOR = X.CODIGOSERVIDOR "
                                                  "JOIN TABESCOLA E ON E.CODIGOESCOLA = P.CODIGOESCOLA "
                                                  "JOIN TABCARGOS C ON C.CODIGOCARGO = P.CODIGOCARGO "
                                                  "ORDER BY P.CODIGOESCOLASERVIDOR")
                                       .arg(selecao),
                       parametros);
    // The rows of different staff members arrive mixed, since the order is by link code. Each row
    // is sent to its owner through the hash, and every copy of that owner receives the link.
    for (; !c.Eof(); c.Proximo())
        for (TServidor* servidor : servidores.value(c.Campo(QStringLiteral("CODIGOSERVIDOR")).toLongLong()))
            LerVinculo(*servidor, c);
}

void TLGServidores::ImprimirDocumentoServidor(const TModeloDocumento& modelo, const TConjuntoDados& dados)
{
    // Tested before anything else, so the user is not asked for remarks when no row is current.
    if (dados.RegistroAtual() < 0)
        return;
    QString observacao;
    // The remarks are asked for only when the model has a place for them. A false answer from the
    // request cancels the printing before any data is read.
    if (modelo.Modelo().contains(ImpressaoUtils::kMarcadorObservacoes) && !SolicitarObservacoes(observacao))
        return;
    ImprimirModelo(modelo, observacao, ServidoresDocumento(dados, {dados.RegistroAtual()}));
}

// Works as the version for a single row does, but asks for the remarks once and uses them for
// every staff member.
void TLGServidores::ImprimirDocumentoServidores(const TModeloDocumento& modelo, TConjuntoDados& dados)
{
    QString observacao;
    if (modelo.Modelo().contains(ImpressaoUtils::kMarcadorObservacoes) && !SolicitarObservacoes(observacao))
        return;
    // Every row the filters leave, not only those the grid has fetched.
    dados.BuscarTodos();
    QList<int> linhas;
    for (int i = 0; i < dados.rowCount(); ++i)
        linhas.append(i);
    ImprimirModelo(modelo, observacao, ServidoresDocumento(dados, linhas));
}

void TLGServidores::ImprimirModelo(const TModeloDocumento& modelo, const QString& observacao,
                                   std::unique_ptr<TListaServidores> servidores)
{
    // The document takes ownership of its model, while the caller keeps the one passed in, so a
    // copy is handed over. It is made field by field: a field added to TModeloDocumento that the
    // printing needs must be copied here as well.
    auto copia = std::make_unique<TModeloDocumento>();
    copia->SetCodigo(modelo.Codigo());
    copia->SetNomeDocumento(modelo.NomeDocumento());
    copia->SetModulo(modelo.Modulo());
    copia->SetModelo(modelo.Modelo());
    // The document receives a function to fetch schools by code and so does not depend on this
    // class. The function captures this and is given to a local object that ends with the method.
    TImpressaoDocumentoServidor documento(std::move(copia), observacao, std::move(servidores),
                                          [this](int codigo) -> std::unique_ptr<TEscola> {
                                              auto escola = RecuperarEscola(codigo, false, false, false);
                                              // A school object without a positive code counts as
                                              // not found and is turned into a null pointer, so
                                              // the document has one form of absence to handle.
                                              if (escola && escola->CodigoEscola() <= 0)
                                                  return nullptr;
                                              return escola;
                                          });
    documento.Imprimir();
}

void TLGServidores::ImprimirFichaServidor(qint64 codigo, const TSecoesFicha& secoes)
{
    // The staff member is read inside the try as well, so a failed query and a failed print end in
    // the same place, and a standard exception does not reach the caller. Conflito is tried first,
    // and the general message appears only when it answers false.
    try {
        TImpressaoFichaServidor ficha(RecuperarServidor(codigo), secoes);
        ficha.Imprimir();
    } catch (const std::exception& erro) {
        // The box's own sentence, then the reason on a line of its own:
        // nothing was written, opened or logged.
        if (!TMensagem::Conflito(erro))
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("gerar a ficha do servidor"), QString())
                            + QLatin1Char('\r') + QString::fromUtf8(erro.what()));
    }
}
