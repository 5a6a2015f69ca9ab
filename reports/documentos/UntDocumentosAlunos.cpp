/*
 * Connects the printing classes to the interfaces through which other modules ask for a print.
 * Student codes come in; forms and model documents load their students here, report cards get a
 * reader callback, and class lists receive objects the caller already holds. What a printing class
 * looks up while it runs (school, class, result texts) is handed to it as functions, so it needs
 * no access to the logic classes. RegistrarDocumentosAlunos installs one shared instance of each
 * implementation; until it has run, a report card, for one, finds no chart provider and prints an
 * empty chart area.
 */
#include "UntDocumentosAlunos.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsLogicaUnica.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "ClsComandoSQL.h"
#include "ClsDAOObject.h"
#include "IntFichaMatricula.h"
#include "IntImpressaoAlunosTurma.h"
#include "UntGraficoBoletim.h"
#include "UntImpressaoFichaMatricula.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsTurmaRegular.h"
#include "NxqImpressaoUtils.h"
#include "UntImpressaoAlunosMatriculadosTurma.h"
#include "UntImpressaoBoletim.h"
#include "UntImpressaoDocumentoAluno.h"
#include "UntExcecoesRelatorios.h"
#include "UntLGConfiguracoes.h"
#include "UntLeitorBoletim.h"
#include "UntLGAlunos.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGNotasAlunos.h"
#include "UntLGTurmas.h"
#include "UntUIImpressaoDocumentos.h"

namespace {

// The name of a school's regional body.
QString OrgaoRegional(const TEscola& escola)
{
    TDAOObject dados;
    auto sql = dados.NovoSQL();
    // The row is matched by the body's code together with the state code (UF), both taken from the
    // same school, so the two parameters must be set before Executar.
    sql->SetSQL(QStringLiteral("SELECT NOME FROM TABORGAOREGIONAL WHERE CODIGOORGAOREGIONAL = :ORGAO AND CODIGOUF = :UF"));
    sql->SetParametro(QStringLiteral("ORGAO"), escola.CodigoOrgaoRegional());
    sql->SetParametro(QStringLiteral("UF"), escola.CodigoUf());
    sql->Executar();
    // No matching row gives an empty string and not an error, so a school without a known regional
    // body still prints.
    return sql->Eof() ? QString() : sql->Valor(0).toString();
}

// Reads one school by code and passes its ownership to the caller. It is a plain function so that
// ImprimirFichas can give its address to the form printer as the school source.
std::unique_ptr<TEscola> LerEscola(int codigo)
{
    TUsoLogica<TLGEscolas> escolas;
    return escolas->RecuperarEscola(codigo, false, false, false);
}

// The enrolment forms of the students, each loaded in full; one code
// names the student printed.
void ImprimirFichas(const QList<qint64>& codigos)
{
    TUsoLogica<TLGAlunos> logica;
    TListaAlunos alunos;
    for (const qint64 codigo : codigos)
        alunos.Adiciona(logica->RecuperarAluno(codigo));
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Without a configuration instance the form gets default-constructed sessions, so printing
    // does not depend on the configuration having been loaded.
    const FichaMatriculaImpressa::TSessoes sessoes =
        configuracoes ? configuracoes->CustomConfig().SessoesFicha : FichaMatriculaImpressa::TSessoes{};
    // The first argument tells a single form from a batch: codes {42} pass 42, while {42, 43} and
    // an empty list pass 0. The list of loaded students goes along in both cases, in the order of
    // the codes.
    FichaMatriculaImpressa::Imprimir(codigos.size() == 1 ? codigos.first() : 0, alunos, sessoes,
                                     {&LerEscola, &OrgaoRegional});
}

// The report card's chart, drawn by the charts module for the student (with
// his grades), his class and the period.
class TGraficoBoletimAluno : public IGraficoBoletim {
public:
    // Loads everything afresh from the three codes, since the caller (the report card's chart
    // block) holds only codes and printed texts. An empty image means there is nothing to draw,
    // and the card then leaves the chart area out.
    QImage Grafico(qint64 codigoAluno, int codigoTurma, int codigoPeriodo) override
    {
        TUsoLogica<TLGAlunos> alunos;
        TUsoLogica<TLGTurmas> turmas;
        const std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(codigoAluno);
        // The grades are filled into the student object by a separate call, which has to come
        // before Gerar because the chart is drawn from that object.
        TLGNotasAlunos().RecuperarNotas(*aluno);
        const std::unique_ptr<TTurmaRegular> turma = turmas->RecuperarTurma(codigoTurma);
        // The period is a pointer obtained from the class's own period list, so the class must
        // stay alive until the chart is generated. A missing class, a missing list or an unknown
        // period code all end as null here.
        const TPeriodoLetivo* periodo = turma && turma->PeriodosLetivos()
                                            ? turma->PeriodosLetivos()->PeriodoPorCodigo(codigoPeriodo)
                                            : nullptr;
        if (!periodo)
            return {};
        TGraficoBoletim grafico;
        return grafico.Gerar(*aluno, *turma, *periodo) ? grafico.Imagem() : QImage();
    }
};

// The form printed after an enrolment.
class TFichaMatricula : public IFichaMatricula {
public:
    // Wraps the one code in a list, so the form after an enrolment takes the same path as a batch
    // and is recognised there as a single student.
    void Imprimir(qint64 codigoAluno) override { ImprimirFichas({codigoAluno}); }
};

// Shared by both handlers in ImprimirBoletins: an empty batch and a single student without a class
// get the same warning.
void AvisarSemTurma()
{
    TMensagem::Aviso(
        QStringLiteral("A impressão do boletim só é permitida para alunos matriculados em turma regular."));
}

class TDocumentosAlunos : public IDocumentosAlunos {
public:
    void ImprimirBoletins(const QList<qint64>& codigos) override
    {
        const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        int formato = configuracoes ? configuracoes->BoletinsImpressos() : EnFormatosImpressaoBoletim::Padrao();
        // The stored number is checked before it is cast to the enumeration; anything outside
        // 0..QuatroPorPaginaPaisagem falls back to the default format. A format numbered above
        // that one would need this bound raised, or it would never be printed.
        if (formato < 0 || formato > EnFormatosImpressaoBoletim::QuatroPorPaginaPaisagem)
            formato = EnFormatosImpressaoBoletim::Padrao();
        // The lambda below holds this reader by reference and is called during Imprimir, so the
        // reader is declared before the print object and outlives it.
        TLeitorBoletim leitor;
        // The selected student comes alone; the grid's students as a list.
        TImpressaoBoletim boletim(EnFormatosImpressaoBoletim::Valores(formato), codigos.size() == 1 ? codigos.first() : 0,
                                  codigos, configuracoes ? configuracoes->ImprimirBoletim() : true,
                                  [&leitor](qint64 codigo) { return leitor.Ler(codigo); });
        // Only the two "no class" conditions are turned into a warning. Any other exception goes
        // on to the caller.
        try {
            boletim.Imprimir();
        } catch (const TurmaSemAlunosException&) {
            AvisarSemTurma();
        } catch (const AlunoNaoMatriculadoException&) {
            AvisarSemTurma();
        }
    }
    void ImprimirFichasMatricula(const QList<qint64>& codigos) override { ImprimirFichas(codigos); }

    void ImprimirDocumento(const TModeloDocumento& modelo, const QList<qint64>& codigos) override
    {
        QString observacoes;
        // The note is asked for only when the model has its placeholder, in upper or lower case,
        // and before any student is loaded. If the user cancels, the method ends with nothing read
        // or printed.
        if (modelo.Modelo().contains(ImpressaoUtils::kMarcadorObservacoes, Qt::CaseInsensitive)
            && !TUIImpressaoDocumentos::PedirObservacao(observacoes))
            return;
        TUsoLogica<TLGAlunos> logica;
        TLGNotasAlunos notas;
        auto alunos = std::make_unique<TListaAlunos>();
        for (const qint64 codigo : codigos) {
            std::unique_ptr<TAluno> aluno = logica->RecuperarAluno(codigo);
            notas.RecuperarNotas(*aluno);
            alunos->Adiciona(std::move(aluno));
        }
        // The print object takes ownership of its model, while the caller keeps the one passed by
        // reference, so a copy with the four fields set below is handed over.
        auto copia = std::make_unique<TModeloDocumento>();
        copia->SetCodigo(modelo.Codigo());
        copia->SetNomeDocumento(modelo.NomeDocumento());
        copia->SetModulo(modelo.Modulo());
        copia->SetModelo(modelo.Modelo());
        TImpressaoDocumentoAluno(std::move(copia), observacoes, std::move(alunos), Fontes()).Imprimir();
    }

private:
    // Each source creates its logic object inside the call and captures nothing, so the functions
    // stay valid however long the print object keeps them.
    static TImpressaoDocumentoAluno::TFontes Fontes()
    {
        return {[](int codigo) {
                    TUsoLogica<TLGEscolas> escolas;
                    return escolas->RecuperarEscola(codigo, false, false, false);
                },
                [](int codigo) {
                    TUsoLogica<TLGTurmas> turmas;
                    return turmas->RecuperarTurma(codigo);
                },
                [](int curso, EnResultado::Valores resultado) {
                    TUsoLogica<TLGCursos> cursos;
                    const QString texto = EnResultado::ToStr(resultado);
                    // The pair is ordered: the result's description first, then its text for
                    // documents, both looked up by course and by the result's text form.
                    return QPair<QString, QString>(cursos->DescricaoResultado(curso, texto),
                                                   cursos->TextoDocumentoResultado(curso, texto));
                }};
    }
};

class TImpressaoAlunosTurma : public IImpressaoAlunosTurma {
public:
    void ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos) override
    {
        // The class name source is needed only by the regular list, where a student may have moved
        // to another class whose name is not in the objects given.
        ImpressaoAlunosMatriculados::ImprimirTurmaRegular(turma, alunos, [](int codigo) {
            TUsoLogica<TLGTurmas> turmas;
            return turmas->RecuperarNomeTurma(codigo);
        });
    }
    void ImprimirTurmaAEE(const TTurmaAEE& turma) override { ImpressaoAlunosMatriculados::ImprimirTurmaAEE(turma); }
    void ImprimirTurmaComplementar(const TTurmaComplementar& turma) override
    {
        ImpressaoAlunosMatriculados::ImprimirTurmaComplementar(turma);
    }
};

}  // namespace

// Each implementation goes to its own registration point as a shared pointer, so these objects
// live on after this function returns. The four calls do not depend on one another.
void RegistrarDocumentosAlunos()
{
    TLGAlunos::SetDocumentos(std::make_shared<TDocumentosAlunos>());
    ImpressaoAlunosTurma::Instalar(std::make_shared<TImpressaoAlunosTurma>());
    FichaMatricula::Instalar(std::make_shared<TFichaMatricula>());
    GraficoBoletim::Instalar(std::make_shared<TGraficoBoletimAluno>());
}
