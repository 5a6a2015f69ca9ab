/*
 * Writes students to an XML document: personal data, on request the transfer data, and the school
 * history up to the current series. Exportar has Gerar build the whole document in memory and then
 * saves it; Gerar makes one ALUNO element per student, and the Exportar functions above it each
 * add a section. They share one TContexto with the writer and the record source. Elements open and
 * close with C++ scopes, so the braces and the order of statements are the shape of the document.
 * The source at the end answers the lookups through the record logic.
 */
#include "ClsExportacaoAlunos.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsHistorico.h"
#include "ClsListaConceitos.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumTipoAvaliacao.h"
#include "EnumTipoPeriodoLetivo.h"
#include "EnumTiposEnumerados.h"
#include "UntGeradorHistoricos.h"
#include "UntLGHistoricos.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntTextosHistorico.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>

#include <libxml/xmlwriter.h>

namespace {

// The writer over a memory buffer; every call that fails raises.
class TEscritor {
public:
    TEscritor() : m_buffer(xmlBufferCreate())
    {
        if (m_buffer)
            m_escritor = xmlNewTextWriterMemory(m_buffer, 0);
        if (!m_escritor)
            throw Excecao(QStringLiteral("Não foi possível criar o documento de exportação dos alunos."));
        xmlTextWriterSetIndent(m_escritor, 1);
        xmlTextWriterSetIndentString(m_escritor, reinterpret_cast<const xmlChar*>("  "));
    }
    ~TEscritor()
    {
        // The writer goes first because it still refers to the buffer, which it does not own.
        if (m_escritor)
            xmlFreeTextWriter(m_escritor);
        if (m_buffer)
            xmlBufferFree(m_buffer);
    }
    // A copy would free the same buffer and writer twice.
    TEscritor(const TEscritor&) = delete;
    TEscritor& operator=(const TEscritor&) = delete;

    // The declaration carries no encoding: UTF-8 is the default.
    void Iniciar() { Verificar(xmlTextWriterStartDocument(m_escritor, "1.0", nullptr, nullptr)); }
    void Abrir(const char* nome) { Verificar(xmlTextWriterStartElement(m_escritor, X(nome))); }
    void Fechar() { Verificar(xmlTextWriterEndElement(m_escritor)); }
    // Attributes are possible only while the start tag is open, so they must come right after
    // Abrir and before any text or child element; later the library returns an error and Verificar
    // raises.
    void Atributo(const char* nome, const QString& valor)
    {
        const QByteArray utf8 = valor.toUtf8();
        Verificar(xmlTextWriterWriteAttribute(m_escritor, X(nome), X(utf8.constData())));
    }
    void Texto(const char* nome, const QString& valor)
    {
        // An empty text still gives its element, as an empty pair.
        Abrir(nome);
        // The named array keeps the bytes alive during the call, since X only casts the pointer.
        // The library escapes characters such as & and <, so callers pass plain text. Writing even
        // an empty string closes the start tag, which is why an empty pair results and not a
        // self-closed element.
        const QByteArray utf8 = valor.toUtf8();
        Verificar(xmlTextWriterWriteString(m_escritor, X(utf8.constData())));
        Fechar();
    }
    void Numero(const char* nome, qint64 valor) { Texto(nome, QString::number(valor)); }
    void Booleano(const char* nome, bool valor) { Texto(nome, valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }
    QByteArray Terminar()
    {
        // Ending the document also closes any element still open, and the flush moves what the
        // writer holds into the buffer. Reading the buffer before both could miss the end of the
        // text.
        Verificar(xmlTextWriterEndDocument(m_escritor));
        Verificar(xmlTextWriterFlush(m_escritor));
        // The bytes are copied, so the result outlives the writer and its buffer.
        return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(m_buffer)), xmlBufferLength(m_buffer));
    }

private:
    static const xmlChar* X(const char* texto) { return reinterpret_cast<const xmlChar*>(texto); }
    static void Verificar(int resultado)
    {
        // The library returns the number of bytes written, or -1 on error, so zero counts as
        // success.
        if (resultado < 0)
            throw Excecao(QStringLiteral("Não foi possível escrever o documento de exportação dos alunos."));
    }

    xmlBufferPtr m_buffer = nullptr;
    xmlTextWriterPtr m_escritor = nullptr;
};

// An element that closes itself at the end of its scope.
class TElemento {
public:
    TElemento(TEscritor& escritor, const char* nome) : m_escritor(escritor) { m_escritor.Abrir(nome); }
    // Fechar can throw, and a destructor may not let that out unless it is declared
    // noexcept(false). While another exception is already unwinding the stack, closing is skipped,
    // because a second one leaving here would end the program.
    ~TElemento() noexcept(false) { if (!std::uncaught_exceptions()) m_escritor.Fechar(); }
    TElemento(const TElemento&) = delete;
    TElemento& operator=(const TElemento&) = delete;

private:
    TEscritor& m_escritor;
};

// "yyyy-mm-dd"; a date never set is day zero of the date system.
QString Data(const TData& data)
{
    // Serial 2 gives "1900-01-01", and serial 0 gives "1899-12-30", which is therefore what an
    // unset date looks like in the document.
    return QDate(1899, 12, 30).addDays(data.Serial()).toString(QStringLiteral("yyyy-MM-dd"));
}

bool Sim(EnTipoBooleano::Valores valor)
{
    // Every value other than BooleanoSim gives false, so an answer that was never given is
    // exported as FALSE.
    return valor == EnTipoBooleano::BooleanoSim;
}

// Period numbers in the program's own form: the decimal comma, two decimals.
QString Decimal(double valor)
{
    return MorUtils::FormatarNumero(2, valor);
}

// Holds references only. The writer and the source must outlive it, as they do in Gerar, which
// creates it on the stack.
struct TContexto {
    TEscritor& Escritor;
    IFonteExportacaoAlunos& Fonte;
    bool IncluirTransferencia;
};

// Every element is written for every student, empty or zero where there is no value, so the set
// and order of elements stay constant. The transfer flag changes only one of them,
// PROTOCOLOPREMATWEB.
void ExportarDados(TEscritor& x, const TAluno& a, bool incluirTransferencia)
{
    TElemento dados(x, "DADOS");
    x.Texto("NOME", a.Nome());
    x.Texto("NOMEAFETIVO", a.NomeAfetivo());
    x.Texto("DATANASCIMENTO", Data(a.DataNascimento()));
    x.Numero("CODIGOALUNOINEP", a.CodigoAlunoInep());
    x.Numero("NIS", a.NIS());
    x.Numero("CODIGONATURALIDADE", a.CodigoNaturalidade());
    x.Numero("CODIGOUFNATURALIDADE", a.CodigoUFNaturalidade());
    x.Texto("NACIONALIDADE", EnNacionalidade::ToStr(a.Nacionalidade()));
    x.Numero("CODIGOPAISORIGEM", a.CodigoPaisOrigem());
    x.Texto("SEXO", EnSexo::ToStr(a.Sexo()));
    // A colour that was not informed goes out as an empty element and not as the enumeration's
    // text for it.
    x.Texto("COR", a.Cor() == EnCor::CorNaoInformada ? QString() : EnCor::ToStr(a.Cor()));
    x.Texto("RELIGIAO", a.Religiao());
    x.Texto("PROFISSAO", a.Profissao());
    x.Booleano("BOLSAFAMILIA", Sim(a.BolsaFamilia()));
    x.Texto("NOMEPAI", a.NomePai());
    x.Texto("NOMEMAE", a.NomeMae());
    x.Texto("PROFISSAOPAI", a.ProfissaoPai());
    x.Texto("PROFISSAOMAE", a.ProfissaoMae());
    x.Texto("TELEFONEPAI", a.TelefonePai());
    x.Texto("TELEFONEMAE", a.TelefoneMae());
    x.Texto("EMAILPAI", a.EmailPai());
    x.Texto("EMAILMAE", a.EmailMae());
    x.Texto("ENDERECO", a.Endereco());
    x.Texto("NUMERO", a.Numero());
    x.Texto("COMPLEMENTO", a.Complemento());
    x.Texto("BAIRRO", a.Bairro());
    x.Numero("CODIGOMUNICIPIO", a.CodigoMunicipio());
    x.Numero("CODIGOUF", a.CodigoUF());
    x.Numero("CODIGOPAIS", a.CodigoPais());
    x.Texto("CEP", a.CEP());
    x.Texto("TELEFONE", a.Telefone());
    x.Texto("CELULAR", a.Celular());
    x.Texto("EMAIL", a.Email());
    // This one takes its wording from EnTipoBooleano, not from the TRUE and FALSE of Booleano.
    x.Texto("ORIGEMQUILOMBOLA", EnTipoBooleano::BoolToStr(a.OrigemQuilombola()));
    x.Texto("NOMERESPONSAVEL", a.NomeResponsavel());
    x.Texto("PARENTESCORESPONSAVEL", a.ParentescoResponsavel());
    x.Texto("TELEFONERESPONSAVEL", a.TelefoneResponsavel());
    x.Numero("NISRESPONSAVEL", a.NISResponsavel());
    x.Texto("EMAILRESPONSAVEL", a.EmailResponsavel());
    x.Numero("CERTIDAOCIVIL", EnModeloCertidao::ToCodigo(a.CertidaoCivil()));
    x.Numero("TIPOCERTIDAO", EnTipoCertidao::ToCodigo(a.TipoCertidao()));
    x.Texto("NUMEROCERTIDAO", a.NumeroCertidao());
    x.Texto("NUMEROLIVRO", a.NumeroLivro());
    x.Texto("NUMEROFOLHA", a.NumeroFolha());
    x.Texto("DATAEMISSAOCERTIDAO", Data(a.DataEmissaoCertidao()));
    // A student may have no registry office; both its codes are then 0.
    x.Numero("CODIGOCARTORIO", a.Cartorio() ? a.Cartorio()->Codigo() : 0);
    x.Numero("CODIGOUFCARTORIO", a.Cartorio() ? a.Cartorio()->CodigoUF() : 0);
    x.Texto("MATRICULACERTIDAO", a.MatriculaCertidao());
    x.Texto("PASSAPORTE", a.Passaporte());
    x.Texto("CPF", a.CPF());
    x.Texto("NUMERORG", a.NumeroRG());
    x.Texto("COMPLEMENTORG", a.ComplementoRG());
    x.Numero("CODIGOUFRG", a.CodigoUFRG());
    x.Texto("DATAEMISSAORG", Data(a.DataEmissaoRG()));
    x.Numero("CODIGOEMISSORIDENTIDADE", a.CodigoEmissorIdentidade());
    x.Texto("NUMEROTITULO", a.NumeroTitulo());
    x.Texto("ZONA", a.Zona());
    x.Texto("SECAO", a.Secao());
    x.Numero("JUSTIFICATIVAFALTADOCUMENTO", EnJustificativaFaltaDocumento::ToCodigo(a.JustificativaFaltaDocumento()));
    x.Numero("LOCALIZACAODIFERENCIADA", EnLocalizacaoDiferenciada::ToCodigo(a.LocalizacaoDiferenciada()));
    x.Booleano("UTILIZATRANSPORTE", Sim(a.UtilizaTransporte()));
    x.Texto("ZONARESIDENCIA", EnLocalizacao::ToStr(a.ZonaResidencia()));
    x.Texto("TRANSPORTEPUBLICO", EnTipoTransporte::ToStr(a.TransportePublico()));
    x.Texto("TRANSPORTEMUNICIPAL", EnTransporteMunicipal::ToStr(a.TransporteMunicipal()));
    x.Texto("NOMETRANSPORTADOR", a.NomeTransportador());
    x.Texto("LOCALIDADETRANSPORTE", a.LocalidadeTransporte());
    x.Texto("ROTA", a.Rota());
    // Without transfer data the element stays but carries 0, so the protocol number does not leave
    // with the file.
    x.Numero("PROTOCOLOPREMATWEB", incluirTransferencia ? a.ProtocoloPreMatWeb() : 0);
    x.Texto("ANOANTERIOR", a.AnoAnterior());
    x.Numero("TOTALFALTA", a.TotalFalta());
    x.Numero("TOTALCARGAHORARIA", a.TotalCargaHoraria());
    x.Booleano("ISENTOCODIGOINEP", a.IsentoCodigoInep());
    x.Booleano("ISENTOREPROVACAONOTAS", a.IsentoReprovacaoNota());
    x.Booleano("ISENTOREPROVACAOFALTAS", a.IsentoReprovacaoFrequencia());
    x.Numero("ESCOLARIZACAOOUTROESPACO", EnEscolarizacaoOutroEspaco::ToCodigo(a.EscolarizacaoOutroEspaco()));
    // Written as 1 or 0, unlike the flags that go through Booleano.
    x.Texto("POSSUIDEFICIENCIA", a.PossuiDeficiencia() ? QStringLiteral("1") : QStringLiteral("0"));
    x.Texto("NUMEROSUS", a.NumeroSUS());
    x.Texto("NUMEROBOLSAFAMILIA", a.NumeroBolsaFamilia());
    x.Texto("CODIGOINSTALACAOELETRICA", a.CodigoInstalacaoEletrica());
    x.Booleano("PAISDIVORCIADOS", a.PaisDivorciados());
    x.Texto("GUARDAALUNO", a.GuardaAluno());
    x.Texto("OBSERVACAO", a.Observacao());

    // The four code lists: only the items linked to the student when loaded.
    const struct {
        const char* Lista;
        const char* Item;
        const char* Atributo;
        const TListaItens* Itens;
    } listas[] = {
        {"NECESSIDADES", "NECESSIDADE", "CODIGOTIPONECESSIDADE", a.Necessidades()},
        {"TIPOSAEE", "TIPOAEE", "CODIGOTIPOAEE", a.TiposAEE()},
        {"RECURSOS", "RECURSO", "CODIGORECURSO", a.Recursos()},
        {"TRANSPORTES", "TRANSPORTE", "CODIGOTIPOTRANSPORTE", a.Transportes()},
    };
    for (const auto& l : listas) {
        // The outer element is opened before the list is looked at, so it appears, empty, even
        // when the list is null or no item is linked.
        TElemento lista(x, l.Lista);
        for (int i = 0; l.Itens && i < l.Itens->Quantidade(); ++i)
            if (l.Itens->Item(i)->VinculadoAluno()) {
                TElemento item(x, l.Item);
                x.Atributo(l.Atributo, QString::number(l.Itens->Item(i)->Codigo()));
            }
    }
}

void ExportarCurso(TEscritor& x, const TCurso* curso)
{
    TElemento elemento(x, "CURSO");
    // ExportarTransferencia may pass a null course; the element is then still written, with both
    // codes as 0.
    x.Atributo("CODIGOMODALIDADE", QString::number(curso ? curso->CodigoModalidade() : 0));
    x.Atributo("CODIGOETAPA", QString::number(curso ? curso->CodigoEtapa() : 0));
}

// Starts from the disciplines of the series and looks for each one's transferred line, so a line
// whose name matches no discipline of the series is not exported.
void ExportarAproveitamentos(TEscritor& x, const TSerie& serie, const TPeriodoLetivo& periodo,
                             const TSerieHistorico* transferida)
{
    TElemento aproveitamentos(x, "APROVEITAMENTOS");
    // The element is already open here, so leaving early gives an empty APROVEITAMENTOS for the
    // period.
    if (!transferida || transferida->ListaDisciplinasHistorico()->Vazia() || serie.ListaDisciplinas()->Vazia())
        return;
    for (int i = 0; i < serie.ListaDisciplinas()->Quantidade(); ++i) {
        const TDisciplina* disciplina = serie.ListaDisciplinas()->Item(i);
        // A transferred line is matched by name and by order, where the order is the number of the
        // period: for period 2, the line of that discipline with order 2.
        const TDisciplinaHistorico* linha =
            transferida->ListaDisciplinasHistorico()->PorNomeEOrdem(disciplina->Nome(), periodo.CodigoOrdem());
        // A line is dropped only when mark, absences and hours are all empty; one of them is
        // enough to keep it.
        if (!linha || (linha->Nota().isEmpty() && linha->Falta().isEmpty() && linha->CargaHoraria().isEmpty()))
            continue;
        // Applies to absences and hours but not to the mark, which stays empty. A line with mark
        // "7,5", no absences and 40 hours gives NOTA "7,5", FALTAS "0" and AULASDADAS "40".
        const auto zeroSeVazio = [](const QString& texto) { return texto.isEmpty() ? QStringLiteral("0") : texto; };
        TElemento aproveitamento(x, "APROVEITAMENTO");
        x.Atributo("CODIGOAREADISCIPLINA", QString::number(disciplina->CodigoAreaDisciplina()));
        x.Atributo("NOTA", linha->Nota());
        x.Atributo("FALTAS", zeroSeVazio(linha->Falta()));
        x.Atributo("AULASDADAS", zeroSeVazio(linha->CargaHoraria()));
    }
}

void ExportarTransferencia(TContexto& c, const TAluno& aluno, const TSerie& serie, const TCurso* curso)
{
    TEscritor& x = c.Escritor;
    const THistorico* transferencia = aluno.Historico();
    // Only the first series of the student's own history is used as the transfer. Without it the
    // function returns before opening anything, so the student has no TRANSFERENCIA element at
    // all.
    const TSerieHistorico* transferida = transferencia ? transferencia->ListaSeriesHistorico()->Primeiro() : nullptr;
    if (!transferida)
        return;
    TElemento elemento(x, "TRANSFERENCIA");
    ExportarCurso(x, curso);
    {
        // The braces close SERIE before DISCIPLINAS opens; without them the second would end up
        // inside the first.
        TElemento s(x, "SERIE");
        x.Numero("CODIGOSERIEETAPA", serie.CodigoSerieEtapa());
        x.Numero("ORDEMSERIE", serie.CodigoOrdem());
        x.Texto("MODULO", TiposEnumerados::ModuloToStr(serie.Modulo()));
        x.Texto("AVALIACAO", EnTipoAvaliacao::ToStr(serie.Avaliacao()));
    }
    {
        TElemento disciplinas(x, "DISCIPLINAS");
        // The class is held here while its discipline list is read through a plain pointer. If the
        // class cannot be found, DISCIPLINAS is written empty.
        const std::unique_ptr<TTurmaRegular> turma = c.Fonte.TurmaRegular(aluno.CodigoTurma());
        const TListaDisciplina* lista = turma ? turma->Disciplinas() : nullptr;
        for (int i = 0; lista && i < lista->Quantidade(); ++i) {
            const TDisciplina* d = lista->Item(i);
            TElemento disciplina(x, "DISCIPLINA");
            x.Numero("ORDEM", d->Ordem());
            x.Numero("CODIGOAREADISCIPLINA", d->CodigoAreaDisciplina());
            x.Texto("NOMEAREADISCIPLINA", d->NomeAreaDisciplina());
            x.Texto("NOME", d->Nome());
            x.Numero("CARGAHORARIA", d->CargaHoraria());
            x.Booleano("VALIDANOTAS", d->ValidaNotas());
        }
    }
    // Needs no block of its own: locals are destroyed in reverse order, so BIMESTRES closes before
    // TRANSFERENCIA.
    TElemento bimestres(x, "BIMESTRES");
    for (int i = 0; i < serie.ListaPeriodosLetivos()->Quantidade(); ++i) {
        const TPeriodoLetivo* periodo = serie.ListaPeriodosLetivos()->Item(i);
        TElemento bimestre(x, "BIMESTRE");
        x.Numero("CODIGOORDEM", periodo->CodigoOrdem());
        x.Texto("TIPO", EnTipoPeriodoLetivo::ToStr(periodo->Tipo()));
        x.Texto("NOME", periodo->Nome());
        x.Texto("AVALIACAO", EnTipoAvaliacao::ToStr(periodo->TipoAvaliacao()));
        x.Texto("MEDIA", Decimal(periodo->Media()));
        x.Texto("PESO", Decimal(periodo->Peso()));
        x.Numero("DIASLETIVOS", periodo->DiasLetivos());
        {
            // The block ends CONCEITOS before the results of the period are written beside it.
            // Only marked concepts are listed.
            TElemento conceitos(x, "CONCEITOS");
            const TListaConceitos* lista = periodo->ListaConceitos();
            for (int k = 0; lista && k < lista->Quantidade(); ++k)
                if (lista->Item(k)->Marcado()) {
                    TElemento conceito(x, "CONCEITO");
                    x.Atributo("SIGLACONCEITO", lista->Item(k)->Conceito());
                }
        }
        ExportarAproveitamentos(x, serie, *periodo, transferida);
    }
}

// The entries written: those before the current series, and the current
// one once it has a result.
bool SerieAnterior(const TSerieHistorico& entrada, const TSerie& serie)
{
    // With a current series of order 5, entries of order 3 and 4 pass, one of order 5 passes if
    // its result is not the Cursando text, and one of order 6 does not pass.
    return entrada.CodigoOrdem() < serie.CodigoOrdem()
           || (entrada.CodigoOrdem() == serie.CodigoOrdem()
               && entrada.ResultadoFinal() != EnResultado::ToStr(EnResultado::Cursando));
}

void ExportarDisciplinasHistorico(TContexto& c, const TSerieHistorico& entrada)
{
    TEscritor& x = c.Escritor;
    // The number of decimals belongs to the calendar of each entry, so it is asked for once per
    // entry. An entry with no calendar code gets -1, which makes NotaHistorico leave its numbers
    // as they are.
    const int decimais = entrada.CodigoCalendario() > 0 ? c.Fonte.CasasDecimaisNota(entrada.CodigoCalendario()) : -1;
    TElemento disciplinas(x, "DISCIPLINASHISTORICO");
    for (int i = 0; i < entrada.ListaDisciplinasHistorico()->Quantidade(); ++i) {
        const TDisciplinaHistorico* d = entrada.ListaDisciplinasHistorico()->Item(i);
        TElemento disciplina(x, "DISCIPLINAHISTORICO");
        x.Texto("NOME", d->NomeDisciplinaHistorico());
        x.Texto("NOTA", ExportacaoAlunos::NotaHistorico(d->Nota(), decimais));
        x.Texto("FALTA", d->Falta());
        x.Texto("CARGAHORARIA", d->CargaHoraria());
        x.Texto("RESULTADOFINAL", d->ResultadoFinal());
        x.Texto("AREA", d->NomeAreaConhecimento());
        x.Texto("ITEMAREA", d->NomeItemAreaConhecimento());
    }
}

// Uses the history that the source finds for this student and course, not the one inside the
// student object, which serves the transfer.
void ExportarHistorico(TContexto& c, const TAluno& aluno, const TSerie& serie, const TCurso& curso)
{
    const std::unique_ptr<THistorico> historico = c.Fonte.HistoricoAluno(aluno.CodigoAluno(), curso.Codigo());
    if (!historico)
        return;
    const TListaSeriesHistorico* entradas = historico->ListaSeriesHistorico();
    // The entries are picked before anything is written, because HISTORICO must not appear when
    // none qualifies. The pointers belong to historico, which has to stay alive until the loop
    // below is done.
    QList<const TSerieHistorico*> escritas;
    for (int i = 0; i < entradas->Quantidade(); ++i)
        if (SerieAnterior(*entradas->Item(i), serie))
            escritas << entradas->Item(i);
    if (escritas.isEmpty())
        return;
    TEscritor& x = c.Escritor;
    TElemento elemento(x, "HISTORICO");
    ExportarCurso(x, &curso);
    // The history's own figure, which can differ from the number of entries written below it.
    x.Numero("QUANTIDADESERIES", historico->QuantidadeSeries());
    x.Texto("OBSERVACAO", historico->Observacao());
    TElemento series(x, "SERIESHISTORICO");
    for (const TSerieHistorico* s : escritas) {
        TElemento entrada(x, "SERIEHISTORICO");
        x.Texto("ANOLETIVO", s->Ano());
        x.Texto("DATATERMINOANO", s->DataTerminoAno());
        x.Numero("CODIGOORDEM", s->CodigoOrdem());
        x.Numero("CODIGOORDEMANTERIOR", s->CodigoOrdemAnterior());
        x.Booleano("CORRECAOFLUXO", s->CorrecaoFluxo());
        x.Texto("MODULO", s->Modulo());
        x.Booleano("SERIEAPROVADA", s->SerieAprovada());
        x.Texto("NOMESERIE", s->NomeSerie());
        x.Texto("NOMEESCOLA", s->NomeEscola());
        x.Texto("CIDADEESCOLA", s->CidadeEscola());
        x.Texto("ESTADOESCOLA", s->EstadoEscola());
        x.Texto("DIRETOR", s->Diretor());
        x.Texto("AUTORIZACAODIRETOR", s->AutorizacaoDiretor());
        x.Texto("TOTALCARGAHORARIA", s->TotalCargaHoraria());
        x.Texto("TOTALFALTA", s->TotalFalta());
        x.Texto("RESULTADOFINAL", s->ResultadoFinal());
        x.Texto("DIASLETIVOS", s->DiasLetivos());
        x.Texto("MINIMOAPROVACAO", s->MinimoAprovacao());
        x.Booleano("SERIEAMPARADA", s->SerieAmparada());
        x.Texto("AMPAROLEGAL", s->AmparoLegal());
        x.Booleano("IMPRIMESERIE", s->ImprimeSerie());
        x.Texto("OBSERVACAO", s->Observacao());
        ExportarDisciplinasHistorico(c, *s);
    }
}

// Follows a chain of lookups from the student's class to the series and from the series to the
// course. A missing link makes the later ones null, yet the student is still exported with the
// personal data.
void ExportarAluno(TContexto& c, const TAluno& aluno)
{
    const int codigoSerie = aluno.AlunoTurma() ? aluno.AlunoTurma()->CodigoSerie() : 0;
    const std::unique_ptr<TSerie> serie = codigoSerie > 0 ? c.Fonte.Serie(codigoSerie) : nullptr;
    const std::unique_ptr<TCurso> curso = serie && serie->CodigoCurso() > 0 ? c.Fonte.Curso(serie->CodigoCurso()) : nullptr;
    TElemento elemento(c.Escritor, "ALUNO");
    ExportarDados(c.Escritor, aluno, c.IncluirTransferencia);
    // The transfer needs only the series and accepts a null course, while the history below needs
    // both.
    if (c.IncluirTransferencia && serie)
        ExportarTransferencia(c, aluno, *serie, curso.get());
    if (serie && curso && curso->Codigo() > 0)
        ExportarHistorico(c, aluno, *serie, *curso);
}

}  // namespace

// Formats a mark for the history and returns unchanged whatever it cannot read as a number. A mark
// "7,5" with decimais -1 stays "7,5", and a concept such as "AB" stays "AB".
QString ExportacaoAlunos::NotaHistorico(const QString& nota, int decimais)
{
    // Must be tested before the pattern: its minus sign would not match, and the raw text would
    // reach the document.
    if (nota == QStringLiteral("-2.000"))
        return QStringLiteral("-");
    // Static, so the expression is built once and not for every mark. It does not match an empty
    // text, a sign or a letter.
    static const QRegularExpression numero(QStringLiteral("^[0-9.,]+$"));
    double valor = 0;
    // The pattern alone is not proof of a number, since ",," matches it too, so LerNota still has
    // to accept the text.
    if (decimais >= 0 && numero.match(nota).hasMatch() && TextosHistorico::LerNota(nota, valor))
        return MorUtils::FormatarNumero(decimais, valor);
    return nota;
}

QByteArray ExportacaoAlunos::Gerar(const QList<const TAluno*>& alunos, bool incluirTransferencia,
                                   IFonteExportacaoAlunos& fonte)
{
    TEscritor escritor;
    TContexto contexto{escritor, fonte, incluirTransferencia};
    escritor.Iniciar();
    {
        // The block makes the list and the root close before Terminar reads the buffer; their
        // destructors would otherwise run after the result was taken.
        TElemento raiz(escritor, "EXPORTACAOALUNO");
        // The clock is read once, so date and time agree even when the export runs across
        // midnight.
        const QDateTime agora = QDateTime::currentDateTime();
        escritor.Atributo("VERSAO", QStringLiteral("1.4"));
        escritor.Atributo("DATAGERACAO", agora.date().toString(QStringLiteral("yyyy-MM-dd")));
        escritor.Atributo("HORAGERACAO", agora.time().toString(QStringLiteral("HH:mm:ss")));
        TElemento lista(escritor, "ALUNOS");
        // Null entries in the list are skipped without an element.
        for (const TAluno* aluno : alunos)
            if (aluno)
                ExportarAluno(contexto, *aluno);
    }
    return escritor.Terminar();
}

void ExportacaoAlunos::Exportar(const QList<const TAluno*>& alunos, const QString& arquivo, bool incluirTransferencia,
                                IFonteExportacaoAlunos& fonte)
{
    // The document is complete before the file is opened, so a failed lookup raises without
    // touching an existing file.
    const QByteArray conteudo = Gerar(alunos, incluirTransferencia, fonte);
    QSaveFile saida(arquivo);
    // QSaveFile writes to a temporary file and replaces the target only in commit. A failed or
    // short write never gets that far, and the previous file stays as it was. The order of the
    // three conditions matters for this.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size() || !saida.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, saida.errorString()));
}

// ----- the lookups through the record logic -----

namespace {
// Asks for the instance at each use and raises if there is none, so the lookups below need no null
// test of their own.
TLGHistoricos& Historicos()
{
    TLGHistoricos* logica = TLGHistoricos::Instancia();
    if (!logica)
        throw Excecao(QStringLiteral("A lógica de históricos não está disponível."));
    return *logica;
}
}  // namespace

std::unique_ptr<TSerie> TFonteExportacaoHistoricos::Serie(int codigoSerie)
{
    return Historicos().RecuperarSerie(codigoSerie);
}

std::unique_ptr<TCurso> TFonteExportacaoHistoricos::Curso(int codigoCurso)
{
    return Historicos().RecuperarCurso(codigoCurso);
}

std::unique_ptr<TTurmaRegular> TFonteExportacaoHistoricos::TurmaRegular(qint64 codigoTurma)
{
    // A student without a class ends here, with no query; ExportarTransferencia then writes an
    // empty discipline list.
    if (codigoTurma <= 0)
        return nullptr;
    TGeradorHistoricos gerador;
    return gerador.RecuperarTurmaRegular(int(codigoTurma));
}

std::unique_ptr<THistorico> TFonteExportacaoHistoricos::HistoricoAluno(qint64 codigoAluno, int codigoCurso)
{
    // Restricts the lookup to one document type, TipoDocHistorico.
    return Historicos().RecuperarHistoricoAlunoCurso(codigoAluno, codigoCurso, EnTipoHistorico::TipoDocHistorico);
}

int TFonteExportacaoHistoricos::CasasDecimaisNota(int codigoCalendario)
{
    // The calendar is fetched again at each call, once for every history entry that has a calendar
    // code, as nothing is kept between calls.
    const std::unique_ptr<TCalendario> calendario = Historicos().RecuperarCalendario(codigoCalendario);
    // An unknown calendar gives the same -1 as an entry without one, so marks are then exported as
    // stored.
    return calendario ? calendario->CasasDecimaisNota() : -1;
}
