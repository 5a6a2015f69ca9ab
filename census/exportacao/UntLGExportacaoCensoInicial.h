#pragma once
// TLGExportacaoCensoInicial: one school's initial census. It lists the
// school's courses and the students to send, has one builder per census
// line fill the lines (TRegistro00 and the others), collects them in a
// census data set and every finding in a critics list, and has the census
// parser package "Trivelum" write the file. When the file was written
// without errors it records, in one unit of work, the line of the file at
// which every class, staff member and student link was written, in place of
// those of the previous export, and the students as sent to the initial
// census by the school.
//
// The lines are built by a list of steps (Passos), in file order; each
// step adds its lines through AdicionarLinha, which numbers them.
#include "ClsAlunoEscolaCenso.h"
#include "ClsDataSet.h"
#include "ClsLogicaUnica.h"
#include "UntConsultasCenso.h"
#include "UntItensCenso.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TAluno;
class TDataAccess;
class TEscola;
class TLGAlunos;
class TLGTurmas;
class TServidor;
class TTurmaAEE;
class TTurmaComplementar;
class TTurmaRegular;
class TVinculoProfessorTurma;
class TListaCriticas;
class TRegistro;
struct TLeiturasAlunosCenso;
struct TLeiturasTurmasCenso;

// A student sent by the export: the code and the student's links in the
// school being exported.
struct TAlunoCenso {
    TAlunoCenso();
    TAlunoCenso(TAlunoCenso&&) noexcept;
    TAlunoCenso& operator=(TAlunoCenso&&) noexcept;
    ~TAlunoCenso();
    qint64 CodigoAluno = 0;
    std::unique_ptr<TAlunoEscolaCenso> Escola;
    std::unique_ptr<TAluno> Aluno;  // loaded for its record 30
    int LinhaRegistro30 = 0;
};

// A staff member sent by the export, with the line of its record 30.
struct TServidorCenso {
    TServidorCenso();
    TServidorCenso(TServidorCenso&&) noexcept;
    TServidorCenso& operator=(TServidorCenso&&) noexcept;
    ~TServidorCenso();
    std::unique_ptr<TServidor> Servidor;
    bool Gestor = false;
    int LinhaRegistro30 = 0;
};

class TLGExportacaoCensoInicial : public TLogicaUnica<TLGExportacaoCensoInicial>, public IConsultasPessoasCenso {
    friend class TLogicaUnica<TLGExportacaoCensoInicial>;

public:
    using TPasso = std::function<void(TLGExportacaoCensoInicial&)>;

    ~TLGExportacaoCensoInicial() override;

    // The school is borrowed for the run: its owner keeps it and frees it.
    void Preparar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo);
    // The whole run: checks, lines, file, line numbers, messages and report.
    void Exportar();
    // Lists the students and teacher links and builds every line of the
    // school in the data set (without record 99). False when the run stops
    // there: a school in activity with no student to send, said in a
    // warning.
    bool MontarLinhas();
    const Censo::TDataSet* DataSet() const { return m_dataSet.get(); }

    // The steps that build a school in activity's lines, in file order.
    static std::vector<TPasso>& Passos();

    // ----- what the steps use -----
    TEscola& Escola() const { return *m_escola; }
    TListaCriticas& Criticas() const { return *m_criticas; }
    // Adds the record to the file and numbers it (the first line is 1).
    int AdicionarLinha(TRegistro* registro);
    int ContadorLinhas() const { return m_contadorLinhas; }
    const std::vector<TAlunoCenso>& Alunos() const { return m_alunos; }
    // The student fields the students' lines read (records 30 and 60, and
    // the class for the stage) and the one name behind a code they show,
    // as the student logic names them: the students are read with these
    // only.
    static const QStringList& CamposDosAlunos();
    const std::vector<TServidorCenso>& Servidores() const { return m_servidores; }
    // Line numbers of the classes written, by kind (EnTipoTurma) and code.
    void SetLinhaTurma(int tipoTurma, int codigoTurma, int linha);
    // The line text of an exported staff member.
    void SetLinhaServidor(qint64 codigoServidor, const QString& linha);

    // ----- lookups -----
    // The course of the school with the most students (those of its regular
    // classes and those its AEE and complementary classes send); 0 when none.
    int CursoComMaisAlunos(int codigoEscola);
    // The school's active course links with their calendars; empty on none.
    // A database error reaches the caller.
    QList<TItemCursoCenso> ListarCursos(int codigoEscola);
    int EtapaCenso(int codigoSerieEtapa) override;
    int ModalidadeTurma(int codigoTurma) override;
    int CursoProfissionalTurma(int codigoTurma) override;
    std::optional<QList<TItemAreaDisciplinaCenso>> ListarAreasDisciplinas(int codigoTurma,
                                                                           qint64 codigoServidor) override;
    // The same for one class alone, in one statement: how a class outside
    // the school's regular classes is answered.
    std::optional<QList<TItemAreaDisciplinaCenso>> AreasDisciplinasDaTurma(int codigoTurma, qint64 codigoServidor);
    void ValidarFuncoesProfessores(const TEscola& escola, int codigoTurma, TListaCriticas& criticas,
                                   int tipoTurma) override;
    int AnoBaseCenso() override;
    TData DataReferenciaCenso() override;
    int SerieEtapaAluno(qint64 codigoAluno) override;
    int SerieEtapaMultiAluno(qint64 codigoAluno) override;
    QString CriticaIdadeSerie(TData nascimento, int codigoSerieEtapa) override;
    bool CertidaoUtilizadaOutroAluno(const QString& numero, qint64 codigoAluno) override;
    bool CEPValidoMunicipio(int codigoMunicipio, const QString& cep) override;
    // The teacher links of the school's classes, each added to its class's
    // teachers; the number of links.
    int ListarVinculosProfessores();

    // ----- the steps -----
    // The school lines: record 00 and, for a school in activity, record 10.
    void AdicionarLinhasEscola();
    // Records 20: the regular classes (the dependent classes of a
    // multi-grade group are sent through their principal class), then the
    // complementary and the AEE classes with students.
    void AdicionarLinhasTurmas();
    // Records 30 of the staff: the manager first, then every other teacher
    // of the exported classes, each with his links to them.
    void AdicionarLinhasServidores();
    // Records 30 of the students.
    void AdicionarLinhasAlunos();
    // Record 40: the school's manager.
    void AdicionarLinhaGestor();
    // Records 50: each exported staff member's class links.
    void AdicionarLinhasVinculosServidores();
    // Records 60: each student's regular, AEE and complementary classes.
    void AdicionarLinhasVinculosAlunos();

    // Clears every stored line number and stores those of this export, in
    // one unit of work: a failure leaves the previous numbers. Raises the
    // database's error.
    void PersistirNumeroLinhaArquivo();

private:
    TLGExportacaoCensoInicial();
    void ListarAlunos();
    // The school's classes of each kind, read together the first time a
    // student names one of the kind.
    struct TTurmasDaEscola {
        std::optional<std::map<int, std::unique_ptr<TTurmaRegular>>> Regulares;
        std::optional<std::map<int, std::unique_ptr<TTurmaAEE>>> AEE;
        std::optional<std::map<int, std::unique_ptr<TTurmaComplementar>>> Complementares;
    };
    void CarregarTurma(TLGTurmas& turmas, TTurmasDaEscola& daEscola, int tipoTurma, int codigoTurma);
    // A column of the course of the class's series; 0 for none.
    int CursoDaTurma(int codigoTurma, const QString& coluna);
    // The school's regular classes' reads, made once (cleared by Preparar).
    TLeiturasTurmasCenso& LerTurmas();
    // The school's course with the most students and its active course
    // links, from one statement that counts the students once.
    struct TCursosDaEscola {
        int MaisAlunos = 0;
        QList<TItemCursoCenso> Ativos;
    };
    TCursosDaEscola LerCursosDaEscola(int codigoEscola);
    // The exported school's, read once a run (the student list and the
    // school lines both need them).
    const TCursosDaEscola& CursosDaEscola();
    int CursoComMaisAlunosDaEscola() { return CursosDaEscola().MaisAlunos; }
    void Executar();
    void Concluir();
    void LimparNumeroLinhaArquivo();
    // Records the exported students as sent to this school's initial census.
    void RegistrarAlunosEnviados();
    // The student logic, held for the run.
    TLGAlunos& LogicaAlunos();
    // The staff member read, with only its links to the classes this export sends.
    std::unique_ptr<TServidor> CarregarServidor(qint64 codigo, std::unique_ptr<TServidor> servidor);
    int ValorAluno(const QString& sql, qint64 codigoAluno);

    std::unique_ptr<TDataAccess> m_dados;
    TEscola* m_escola = nullptr;
    QString m_arquivoLayout;
    QString m_arquivo;
    int m_contadorLinhas = 0;
    std::vector<TAlunoCenso> m_alunos;
    std::unique_ptr<Censo::TDataSet> m_dataSet;
    std::unique_ptr<TListaCriticas> m_criticas;
    QList<QPair<QPair<int, int>, int>> m_linhasTurmas;  // (kind, class) and its line
    QList<QPair<qint64, QString>> m_linhasServidores;
    std::vector<TServidorCenso> m_servidores;
    std::vector<TVinculoProfessorTurma*> m_vinculos;  // owned by the classes, in listing order
    std::unique_ptr<TUsoLogica<TLGAlunos>> m_logicaAlunos;

    // The students' reads, made once for all of them (LerAlunos) before
    // their lines; cleared by Preparar.
    void LerAlunos();
    // The selection of the exported students the reads share.
    QString SelecaoAlunos() const;
    std::unique_ptr<TLeiturasAlunosCenso> m_leituras;
    std::unique_ptr<TLeiturasTurmasCenso> m_leiturasTurmas;
    std::optional<TCursosDaEscola> m_cursosDaEscola;
};
