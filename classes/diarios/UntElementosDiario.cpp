/*
 * Fills a diary document from a parsed XML tree by selecting nodes by path and copying their
 * values into new entities. Single objects go through Elemento, which creates one only when its
 * node is found; repeated ones are filled in a loop over the selected nodes. Each reader hands its
 * result over as a unique_ptr, so the document, course, diary or period that receives it becomes
 * the owner. Codes found higher up are passed down: the course's to each series, the class's to
 * each student. LerDocumento therefore has to set the course before the diaries.
 */
#include "UntElementosDiario.h"

#include "ClsXMLUtils.h"
#include "EnumTiposEnumerados.h"
#include "EnumTurno.h"

#include <libxml/tree.h>

namespace {

using namespace XmlUtils;

// Decodes the path literals only, which are plain ASCII; the values of the file do not pass
// through here.
QString Q(const char* texto)
{
    return QString::fromLatin1(texto);
}

TData Data(xmlNodePtr no, const char* caminho)
{
    return TData::DeQDate(LerData(no, Q(caminho)));
}

// Student codes are 64-bit.
qint64 Inteiro64(xmlNodePtr no, const char* caminho)
{
    bool ok = false;
    // The text is trimmed and must then be a whole number within 64 bits: " 7 " gives 7, while
    // "12a", an empty text or a number too large gives 0.
    const qint64 valor = LerTexto(no, Q(caminho)).trimmed().toLongLong(&ok);
    return ok ? valor : 0;
}

// The object of the element the path selects, filled from it; none when the
// file lacks the element.
template <class T, class Preencher>
std::unique_ptr<T> Elemento(xmlNodePtr contexto, const char* caminho, Preencher preencher)
{
    // Paths that start with a slash select from the top of the document; the others, such as
    // SERIE, select below the node given as context.
    xmlNodePtr no = SelecionarNo(contexto, Q(caminho));
    if (!no)
        return nullptr;
    auto objeto = std::make_unique<T>();
    // The callback receives the node just found, so the paths inside it are relative to that
    // element. It runs before the object is returned, and never for a missing element.
    preencher(*objeto, no);
    return objeto;
}

std::unique_ptr<TServidor> LerProfessor(xmlNodePtr raiz)
{
    return Elemento<TServidor>(raiz, "/DIARIOELETRONICO/PROFESSOR", [](TServidor& professor, xmlNodePtr no) {
        // The teacher's code is read in 64 bits too, like the students', and not with LerInteiro.
        professor.SetCodigo(Inteiro64(no, "ID"));
        professor.SetNome(LerTexto(no, Q("NOME")));
    });
}

std::unique_ptr<TEscola> LerEscola(xmlNodePtr raiz)
{
    return Elemento<TEscola>(raiz, "/DIARIOELETRONICO/ESCOLA", [](TEscola& escola, xmlNodePtr no) {
        escola.SetCodigoEscola(LerInteiro(no, Q("ID")));
        escola.SetNome(LerTexto(no, Q("NOME")));
        escola.SetCodigoEscolaInep(LerInteiro(no, Q("CODIGOINEP")));
        escola.SetEndereco(LerTexto(no, Q("ENDERECO")));
        escola.SetBairro(LerTexto(no, Q("BAIRRO")));
        escola.SetMunicipio(LerTexto(no, Q("MUNICIPIO")));
        escola.SetUF(LerTexto(no, Q("UF")));
    });
}

std::unique_ptr<TCalendario> LerCalendario(xmlNodePtr raiz)
{
    return Elemento<TCalendario>(raiz, "/DIARIOELETRONICO/CALENDARIOESCOLAR", [](TCalendario& c, xmlNodePtr no) {
        c.SetAnoLetivo(LerTexto(no, Q("ANOLETIVO")));
        c.SetInicio(Data(no, "DATAINICIAL"));
        c.SetTermino(Data(no, "DATAFINAL"));
        c.SetDias(LerInteiro(no, Q("TOTALDIASLETIVOS")));
        c.SetPeso(LerInteiro(no, Q("PESOLETIVO")));
        c.SetPercentualAprovacao(LerInteiro(no, Q("PORCENTAGEMAPROVACAO")));
        c.SetPercentualFrequencia(LerInteiro(no, Q("PORCENTAGEMFREQUENCIA")));
        c.SetCasasDecimaisNota(LerInteiro(no, Q("CASASDECIMAISNOTA")));
    });
}

std::unique_ptr<TCurso> LerCurso(xmlNodePtr raiz)
{
    // The root is captured because the calendar is a sibling of CURSO, not a child of it, and
    // cannot be reached by a path below this node.
    return Elemento<TCurso>(raiz, "/DIARIOELETRONICO/CURSO", [raiz](TCurso& curso, xmlNodePtr no) {
        curso.SetCodigo(LerInteiro(no, Q("ID")));
        curso.SetNome(LerTexto(no, Q("NOME")));
        curso.SetCodigoEnsino(LerInteiro(no, Q("CODIGOENSINO")));
        curso.SetEnsino(LerTexto(no, Q("TIPOENSINO")));
        // The calendar is read only from here, so a file without CURSO yields no calendar either,
        // even when CALENDARIOESCOLAR is present.
        curso.SetCalendario(LerCalendario(raiz));
    });
}

std::unique_ptr<TSerie> LerSerie(xmlNodePtr diario, int codigoCurso)
{
    return Elemento<TSerie>(diario, "SERIE", [codigoCurso](TSerie& serie, xmlNodePtr no) {
        serie.SetCodigoSerie(LerInteiro(no, Q("ID")));
        serie.SetNome(LerTexto(no, Q("NOME")));
        serie.SetModulo(TiposEnumerados::StrToModulo(LerTexto(no, Q("MODULO"))));
        // This code comes from the caller, not from the SERIE element; it is 0 when the file has
        // no course.
        serie.SetCodigoCurso(codigoCurso);
    });
}

std::unique_ptr<TTurmaRegular> LerTurma(xmlNodePtr diario)
{
    return Elemento<TTurmaRegular>(diario, "TURMA", [](TTurmaRegular& turma, xmlNodePtr no) {
        turma.SetCodigo(LerInteiro(no, Q("ID")));
        turma.SetNome(LerTexto(no, Q("NOME")));
        turma.SetTurno(EnTurno::StrToTurno(LerTexto(no, Q("TURNO"))));
    });
}

std::unique_ptr<TListaDisciplina> LerDisciplinas(xmlNodePtr diario)
{
    auto lista = std::make_unique<TListaDisciplina>();
    for (xmlNodePtr no : SelecionarNos(diario, Q("DISCIPLINAS/DISCIPLINA"))) {
        // The entry is filled in place through the pointer the list returns; no separate add
        // follows. The loops for students, concepts, periods and diaries work the same way.
        TDisciplina* d = lista->NovaDisciplina();
        d->SetCodigo(LerInteiro(no, Q("ID")));
        d->SetTipoDiario(EnTipoDiario::StrToTipoDiario(LerTexto(no, Q("TIPO"))));
        d->SetCodigoAreaDisciplina(LerInteiro(no, Q("CODIGOAREA")));
        d->SetNome(LerTexto(no, Q("NOME")));
        d->SetValidaNotas(LerBooleano(no, Q("VALIDARNOTAS")));
        d->SetCargaHoraria(LerInteiro(no, Q("CARGAHORARIA")));
    }
    return lista;
}

std::unique_ptr<TListaAlunosDiario> LerAlunos(xmlNodePtr diario, int codigoTurma)
{
    auto lista = std::make_unique<TListaAlunosDiario>();
    for (xmlNodePtr no : SelecionarNos(diario, Q("ALUNOS/ALUNO"))) {
        TAlunoDiario* a = lista->NovoAluno();
        a->SetId(Inteiro64(no, "ID"));
        a->SetOrdem(LerInteiro(no, Q("ORDEM")));
        a->SetNome(LerTexto(no, Q("NOME")));
        a->SetDataNascimento(Data(no, "DATANASCIMENTO"));
        // Every student of the diary gets the code of the diary's own class, since the ALUNO
        // element is not asked for one.
        a->SetCodigoTurma(codigoTurma);
    }
    return lista;
}

std::unique_ptr<TListaConceitos> LerConceitos(xmlNodePtr periodo)
{
    auto lista = std::make_unique<TListaConceitos>();
    for (xmlNodePtr no : SelecionarNos(periodo, Q("CONCEITOS/CONCEITO"))) {
        TConceito* c = lista->NovoConceito();
        c->SetCodigoConceito(LerInteiro(no, Q("ID")));
        c->SetConceito(LerTexto(no, Q("CONCEITO")));
        c->SetDescricao(LerTexto(no, Q("DESCRICAO")));
    }
    return lista;
}

std::unique_ptr<TListaPeriodosLetivos> LerPeriodos(xmlNodePtr diario)
{
    auto lista = std::make_unique<TListaPeriodosLetivos>();
    for (xmlNodePtr no : SelecionarNos(diario, Q("BIMESTRES/BIMESTRE"))) {
        TPeriodoLetivo* p = lista->NovoPeriodo();
        // The period's code is a child element, the same ID that MarcacaoDiario::Marcar compares
        // when it looks for the period to mark.
        p->SetCodigo(LerInteiro(no, Q("ID")));
        p->SetCodigoOrdem(LerInteiro(no, Q("ORDEM")));
        p->SetTipo(EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(LerTexto(no, Q("TIPO"))));
        p->SetNome(LerTexto(no, Q("NOME")));
        p->SetTipoAvaliacao(EnTipoAvaliacao::StrToTipoAvaliacao(LerTexto(no, Q("FORMAAVALIACAO"))));
        p->SetPeso(LerReal(no, Q("PESO")));
        p->SetMedia(LerReal(no, Q("MEDIA")));
        p->SetAulasDadas(LerInteiro(no, Q("AULASDADAS")));
        p->SetAulasPrevistas(LerInteiro(no, Q("AULASPREVISTAS")));
        p->SetDataInicial(Data(no, "DATAINICIAL"));
        p->SetDataFinal(Data(no, "DATAFINAL"));
        // Concepts are selected below this period's node, so each period owns a list of its own,
        // empty when it has no CONCEITOS.
        p->SetListaConceitos(LerConceitos(no));
    }
    return lista;
}

std::unique_ptr<TListaDiarios> LerDiarios(xmlNodePtr raiz, const TCurso* curso)
{
    // The model is a setting of the whole file, so it is read once, ahead of the loop, and given
    // to every diary.
    const auto modelo = EnModeloDiarioXml::StrToModeloDiarioXml(
        LerTexto(raiz, Q("/DIARIOELETRONICO/CONFIGURACOES/IMPRESSAO/MODELO/@ID")));
    // A file without a course still has its diaries read; their series then carry course code 0.
    const int codigoCurso = curso ? curso->Codigo() : 0;
    auto lista = std::make_unique<TListaDiarios>();
    for (xmlNodePtr no : SelecionarNos(raiz, Q("/DIARIOELETRONICO/DIARIO"))) {
        TDiario* diario = lista->NovoDiario();
        // The diary's code is an attribute, hence the @, unlike the ID child elements read for the
        // series, class or periods.
        diario->SetId(LerInteiro(no, Q("@ID")));
        diario->SetModelo(modelo);
        diario->SetSerie(LerSerie(no, codigoCurso));
        diario->SetTurma(LerTurma(no));
        diario->SetDisciplinas(LerDisciplinas(no));
        // The class must already be set, because its code is read back from the diary here; with
        // no class the students get 0.
        diario->SetAlunos(LerAlunos(no, diario->Turma() ? diario->Turma()->Codigo() : 0));
        diario->SetPeriodos(LerPeriodos(no));
    }
    return lista;
}

}  // namespace

namespace ElementosDiario {

void LerDocumento(xmlNodePtr raiz, TDocumentoDiario& documento)
{
    documento.SetProfessor(LerProfessor(raiz));
    documento.SetEscola(LerEscola(raiz));
    documento.SetCurso(LerCurso(raiz));
    // Curso() returns what the line above has just stored, or null without a course; reading the
    // diaries earlier would leave their series without the course code.
    documento.SetDiarios(LerDiarios(raiz, documento.Curso()));
}

}  // namespace ElementosDiario
