// The initial census builder's person and link lines (records 30 to 60)
// and the lookups their builders ask.
#include "UntLGExportacaoCensoInicial.h"

#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "EnumModulos.h"
#include "EnumTipoTurma.h"
#include "IntProgresso.h"
#include "NxqMorUtils.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGServidores.h"
#include "UntLeiturasAlunosCenso.h"
#include "UntRegistro30.h"
#include "UntRegistro40.h"
#include "UntRegistro50.h"
#include "UntRegistro60.h"

#include <QHash>

#include <utility>

namespace {

// Called once per exported staff member. The student loops do not need it, as they call
// Incrementar with 1 for each student.
void VerificarCancelamento()
{
    Progresso::Atual().Incrementar(0);
}

// Two people of one census file with one CPF, or one census code, would be
// one person to the census (and to an import of the file): the second is an
// error, naming the first.
class TChavesDoArquivo {
public:
    // Keeps a reference to the list of criticisms, which must outlive this object. The two tables
    // start empty with each instance, so keys are compared within one kind of person: a student
    // and a staff member with the same CPF do not meet here.
    TChavesDoArquivo(TListaCriticas& criticas, EnModulos::Valores modulo, const char* pessoa)
        : m_criticas(criticas), m_modulo(EnModulos::ToStr(modulo)), m_pessoa(QString::fromUtf8(pessoa))
    {
    }
    // People must come in the order of the file, since whoever comes first with a key becomes the
    // one the later errors name. The two keys are checked apart, so a pair sharing both CPF and
    // census code gets two errors.
    void Verificar(const QString& cpf, qint64 codigoInep, qint64 codigo, const QString& nome)
    {
        // Without this test all the people with no CPF would share one blank key and be reported
        // against each other. The key is the digits alone, so 111.222.333-44 and 11122233344 meet,
        // while the error shows the value as it was entered.
        if (ChavesPessoa::CPFPreenchido(cpf))
            Verificar(m_porCPF, ChavesPessoa::Digitos(cpf), QStringLiteral("CPF"), cpf, QStringLiteral("o mesmo CPF"),
                      QStringLiteral("O CPF"), codigo, nome);
        // The same guard for the census code: people who have none yet must not count as
        // duplicates.
        if (ChavesPessoa::CodigoInepPreenchido(codigoInep))
            Verificar(m_porCodigoInep, QString::number(codigoInep), QStringLiteral("CODIGO INEP"),
                      QString::number(codigoInep), QStringLiteral("o mesmo código INEP"),
                      QStringLiteral("O código INEP"), codigo, nome);
    }

private:
    using TPrimeiros = QHash<QString, std::pair<qint64, QString>>;
    // Common to both keys, each with its own table. The first holder of a key is stored and not
    // replaced, so a third person with the same key is also reported against the first, not the
    // second.
    void Verificar(TPrimeiros& primeiros, const QString& chave, const QString& campo, const QString& valor,
                   const QString& oMesmo, const QString& nomeChave, qint64 codigo, const QString& nome)
    {
        const auto primeiro = primeiros.constFind(chave);
        if (primeiro == primeiros.constEnd()) {
            primeiros.insert(chave, {codigo, nome});
            return;
        }
        // The criticism is filed under the later person's code, and the text names the first one.
        // For a CPF first seen on a student of code 12 it reads "O CPF é o mesmo do aluno ...
        // (código 12): duas pessoas não podem ter o mesmo CPF no censo."
        m_criticas.Adicionar(EnTipoCritica::Erro, m_modulo, QString(), QString::number(codigo), QString(), campo,
                             valor,
                             QStringLiteral("Valor do campo inválido. %1 é o mesmo do %2 %3 (código %4): duas "
                                            "pessoas não podem ter %5 no censo.")
                                 .arg(nomeChave, m_pessoa, primeiro->second)
                                 .arg(primeiro->first)
                                 .arg(oMesmo));
    }

    TListaCriticas& m_criticas;
    QString m_modulo;
    QString m_pessoa;
    TPrimeiros m_porCPF;
    TPrimeiros m_porCodigoInep;
};

// "line of record 30 | line of the link's record".
QString TextoLinha(int linha30, int linha)
{
    return QStringLiteral("%1 | %2").arg(linha30).arg(linha);
}

}  // namespace

// The special members of both structs are defaulted here, where ClsAluno.h and ClsServidor.h are
// included, because destroying a unique_ptr needs the complete type it points to. The moves are
// noexcept so that a growing container can move its entries; the unique_ptr members rule out
// copying them.
TAlunoCenso::TAlunoCenso() = default;
TAlunoCenso::TAlunoCenso(TAlunoCenso&&) noexcept = default;
TAlunoCenso& TAlunoCenso::operator=(TAlunoCenso&&) noexcept = default;
TAlunoCenso::~TAlunoCenso() = default;
TServidorCenso::TServidorCenso() = default;
TServidorCenso::TServidorCenso(TServidorCenso&&) noexcept = default;
TServidorCenso& TServidorCenso::operator=(TServidorCenso&&) noexcept = default;
TServidorCenso::~TServidorCenso() = default;

// Made on the first request and kept in the builder, so the batch read and the single lookups
// share one logic object. The reference is good for as long as the builder keeps m_logicaAlunos.
TLGAlunos& TLGExportacaoCensoInicial::LogicaAlunos()
{
    if (!m_logicaAlunos)
        m_logicaAlunos = std::make_unique<TUsoLogica<TLGAlunos>>();
    // The first dereference opens the unique_ptr, the second the TUsoLogica holder inside it.
    return **m_logicaAlunos;
}

// Gives 0 when there is no configuration instance, so callers must take 0 as "no base year" and
// not as a year.
int TLGExportacaoCensoInicial::AnoBaseCenso()
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    return config ? config->AnoBaseCensoInicial() : 0;
}

// Gives a default TData when there is no configuration instance.
TData TLGExportacaoCensoInicial::DataReferenciaCenso()
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    return config ? TData::DeQDate(config->DataReferenciaCensoInicial()) : TData();
}

// The statement must name its result column VALOR and take the student as :ALUNO. A student with
// no row and a null column both come back as 0, so the caller cannot tell them apart.
int TLGExportacaoCensoInicial::ValorAluno(const QString& sql, qint64 codigoAluno)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametro(QStringLiteral("ALUNO"), codigoAluno);
    comando->Executar();
    return comando->Eof() ? 0 : comando->Campo(QStringLiteral("VALOR")).toInt();
}

// The columns LerAlunos asks for in the batch read; the list is built once and shared. CODIGOTURMA
// has to stay, because LerAlunos finds each student's stage through the class it gives.
const QStringList& TLGExportacaoCensoInicial::CamposDosAlunos()
{
    static const QStringList campos = {
        "CODIGOTURMA", "NOME", "DATANASCIMENTO", "CODIGOALUNOINEP", "ISENTOCODIGOINEP", "CPF", "NIS",
        "MATRICULACERTIDAO", "JUSTIFICATIVAFALTADOCUMENTO", "NOMEMAE", "NOMEPAI", "SEXO", "COR", "NACIONALIDADE",
        "CODIGOPAISORIGEM", "CODIGONATURALIDADE", "CODIGOPAIS", "CODIGOMUNICIPIO", "CEP", "ZONARESIDENCIA",
        "LOCALIZACAODIFERENCIADA", "POSSUIDEFICIENCIA", "UTILIZATRANSPORTE", "TRANSPORTEPUBLICO",
        "ESCOLARIZACAOOUTROESPACO", "PAIS"};
    return campos;
}

// Has the same view and conditions as the statement of ListarAlunos, and the two must change
// together, or the batch would no longer cover the students listed. DISTINCT is needed because the
// view has a row per class link. The text leaves :ESCOLA for whoever runs it to bind.
QString TLGExportacaoCensoInicial::SelecaoAlunos() const
{
    return QStringLiteral("SELECT DISTINCT CODIGOALUNO FROM VISVINCULOSCENSOINICIAL "
                          "WHERE ENVIADOCENSOINICIAL = 'SIM' AND CODIGOESCOLA = :ESCOLA");
}

// Fills m_leituras with the students, their certificates, their counts of complementary and AEE
// enrolments and their stages, so that the lookups below answer from memory. ListarAlunos must
// have run first: it supplies both the student list and the regular classes searched here.
void TLGExportacaoCensoInicial::LerAlunos()
{
    TLeiturasAlunosCenso& l = *m_leituras;
    // An empty list returns without setting the mark, so a call made after the students are listed
    // still reads.
    if (l.Lidas || m_alunos.empty())
        return;
    // Set before the reads, so a read that throws is not repeated by a later call; the lookups
    // then go to the database for what is not in memory.
    l.Lidas = true;
    const QString selecao = SelecaoAlunos();
    const TParametros parametros = {{QStringLiteral("ESCOLA"), m_escola->CodigoEscola()}};
    TLGAlunos& alunos = LogicaAlunos();
    TLGAlunos::TAlunosECertidoes lidos = alunos.RecuperarAlunosECertidoes(selecao, parametros, CamposDosAlunos());
    l.Alunos = std::move(lidos.Alunos);
    l.Certidoes = std::move(lidos.Certidoes.Certidoes);
    l.MatriculasCompAEE = std::move(lidos.Certidoes.MatriculasCompAEE);
    // The stage of each student's current class, as SerieEtapaAluno and
    // SerieEtapaMultiAluno read it one student at a time: from the school's
    // regular classes already read (the same series join), and only when a
    // student's class is not among them from the database, for all.
    bool todasLidas = true;
    // The class here is the one on the student's own record, which need not be among those the
    // export loaded. A student without a class also clears todasLidas, which brings on the
    // statement below.
    for (const auto& [codigo, aluno] : l.Alunos) {
        const TTurmaRegular* turma =
            aluno->CodigoTurma() > 0 ? m_escola->Turmas()->PorCodigo(int(aluno->CodigoTurma())) : nullptr;
        if (turma)
            l.Series.insert(codigo, {turma->CodigoSerieEtapa(), turma->CodigoSerieEtapaMulti()});
        else
            todasLidas = false;
    }
    // The usual gain: when all the classes were in memory, no stage statement is run.
    if (todasLidas)
        return;
    auto sql = m_dados->NovoSQL();
    // The LEFT JOINs keep students with no class: they get a row of nulls, stored as {0, 0}, and
    // the single lookups then find an answer instead of asking the database again. The inner text
    // carries :ESCOLA, hence the same parameters as the batch read.
    sql->SetSQL(QStringLiteral("SELECT A.CODIGOALUNO, S.CODIGOSERIEETAPA, T.CODIGOSERIEETAPAMULTI FROM (%1) X "
                               "JOIN TABALUNO A ON A.CODIGOALUNO = X.CODIGOALUNO "
                               "LEFT JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                               "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE")
                    .arg(selecao));
    sql->SetParametros(parametros);
    sql->Executar();
    // The statement covers the whole selection, so entries already taken from the classes in
    // memory are replaced by the values read here.
    for (; !sql->Eof(); sql->Proximo())
        l.Series.insert(sql->Valor(0).toLongLong(), {sql->Valor(1).toInt(), sql->Valor(2).toInt()});
}

// Gives 0 for a student with no class, whether the answer comes from the batch or from the single
// statement.
int TLGExportacaoCensoInicial::SerieEtapaAluno(qint64 codigoAluno)
{
    const auto lida = m_leituras->Series.constFind(codigoAluno);
    if (lida != m_leituras->Series.constEnd())
        return lida->first;
    return ValorAluno(QStringLiteral("SELECT S.CODIGOSERIEETAPA AS VALOR FROM TABALUNO A "
                                     "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                     "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE WHERE A.CODIGOALUNO = :ALUNO"),
                      codigoAluno);
}

// The second half of the pair SerieEtapaAluno reads; here too 0 stands for no class or no value.
int TLGExportacaoCensoInicial::SerieEtapaMultiAluno(qint64 codigoAluno)
{
    const auto lida = m_leituras->Series.constFind(codigoAluno);
    if (lida != m_leituras->Series.constEnd())
        return lida->second;
    return ValorAluno(QStringLiteral("SELECT T.CODIGOSERIEETAPAMULTI AS VALOR FROM TABALUNO A "
                                     "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE A.CODIGOALUNO = :ALUNO"),
                      codigoAluno);
}

// Keeps the age limits per stage and one reference date for all, so a thousand students in ten
// stages cost ten readings of limits and one of the date. The comparison itself is a static
// function working on those values.
QString TLGExportacaoCensoInicial::CriticaIdadeSerie(TData nascimento, int codigoSerieEtapa)
{
    TLeiturasAlunosCenso& l = *m_leituras;
    auto idades = l.IdadesSerie.constFind(codigoSerieEtapa);
    // insert returns the place of the new entry, so idades points to a valid entry on both paths.
    if (idades == l.IdadesSerie.constEnd())
        idades = l.IdadesSerie.insert(codigoSerieEtapa, LogicaAlunos().IdadesSerie(codigoSerieEtapa));
    if (!l.ReferenciaIdade)
        l.ReferenciaIdade = LogicaAlunos().DataReferenciaIdade();
    return TLGAlunos::CriticaIdadeSerie(nascimento, *l.ReferenciaIdade, *idades, QString());
}

// The answer read in the batch holds for the certificate number it was read with. If the caller
// asks about another number for the same student, the stored answer does not apply and the
// database is asked.
bool TLGExportacaoCensoInicial::CertidaoUtilizadaOutroAluno(const QString& numero, qint64 codigoAluno)
{
    const auto lida = m_leituras->Certidoes.constFind(codigoAluno);
    if (lida != m_leituras->Certidoes.constEnd() && lida->Numero == numero)
        return lida->DeOutroAluno;
    return LogicaAlunos().MatriculaCertidaoUtilizada(numero, codigoAluno);
}

// Gives true when there is nothing to compare: no configuration, or a CEP without a single digit.
// A blank CPE-style field therefore raises no range error here, and its absence has to be judged
// elsewhere.
bool TLGExportacaoCensoInicial::CEPValidoMunicipio(int codigoMunicipio, const QString& cep)
{
    TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!config || MorUtils::SomenteNumeros(cep).isEmpty())
        return true;
    // The first and last CEP of a municipality are read once and kept, as many students share the
    // same one.
    auto faixa = m_leituras->FaixasCEP.constFind(codigoMunicipio);
    if (faixa == m_leituras->FaixasCEP.constEnd())
        faixa = m_leituras->FaixasCEP.insert(codigoMunicipio,
                                             {config->CEPInicial(codigoMunicipio), config->CEPFinal(codigoMunicipio)});
    return TLGConfiguracoes::CEPNaFaixa(cep, faixa->first, faixa->second);
}

// Takes over the record already read and returns it with its class links set. It returns null when
// nothing was read or the record has another code, and the caller then leaves that person out.
std::unique_ptr<TServidor> TLGExportacaoCensoInicial::CarregarServidor(qint64 codigo,
                                                                        std::unique_ptr<TServidor> servidor)
{
    if (!servidor || servidor->Codigo() != codigo)
        return nullptr;
    // Only the links to the classes this export sends.
    auto vinculos = std::make_unique<TListaVinculosProfessorTurma>(false);
    // The links belong to the teacher lists of the classes, where ListarVinculosProfessores put
    // them; m_vinculos and this list hold plain pointers to them. The classes must therefore stay
    // loaded while the staff are in use. A manager who teaches no class gets an empty list.
    for (TVinculoProfessorTurma* v : m_vinculos)
        if (v->CodigoProfessor() == codigo)
            vinculos->Adiciona(v);
    servidor->SetVinculosTurmas(std::move(vinculos));
    return servidor;
}

// Writes a record 30 for the manager and the teachers and fills m_servidores, which the record 40
// and record 50 steps go through. ListarVinculosProfessores must have run before, as m_vinculos
// decides who is a teacher here.
void TLGExportacaoCensoInicial::AdicionarLinhasServidores()
{
    // An error in the list does not stop the export: the manager, if there is one, still gets a
    // line.
    if (m_vinculos.empty())
        m_criticas->Adicionar(EnTipoCritica::Erro, EnModulos::ToStr(EnModulos::ModuloEscolas), QString(),
                              QString::number(m_escola->CodigoEscola()), QString(), QStringLiteral("Professores"),
                              QString(),
                              QStringLiteral("Não foram vinculados professores na escola para as turmas que serão "
                                             "enviadas ao censo."));
    // The manager goes first and each person is taken once, whatever the number of classes. With
    // manager 7 and links of 9, 7 and 9, the list is 7, 9.
    QList<qint64> codigos;
    const qint64 gestor = m_escola->CodigoGestor();
    if (gestor > 0)
        codigos << gestor;
    for (const TVinculoProfessorTurma* v : m_vinculos)
        if (v->CodigoProfessor() > 0 && !codigos.contains(v->CodigoProfessor()))
            codigos << v->CodigoProfessor();
    // Read together: the school's staff (its teachers' links to the classes
    // go through their links to the school) and its manager, named by the
    // school's links rather than by a list of codes, which cost more to
    // compile than to read. The class-teacher view would name exactly the
    // teachers but costs as much to compile in every statement as the rest.
    TUsoLogica<TLGServidores> servidores;
    // The UNION drops the repeat when the manager is also a teacher. The batch may bring staff who
    // teach none of the exported classes; they stay in lidos and get no line, because the loop
    // follows codigos.
    TLGServidores::TServidoresPorCodigo lidos = servidores->RecuperarServidores(
        QStringLiteral("SELECT CODIGOSERVIDOR FROM TABESCOLA_PROFESSOR WHERE CODIGOESCOLA = :ESCOLA "
                       "UNION SELECT CODIGOGESTOR FROM TABESCOLA WHERE CODIGOESCOLA = :ESCOLA"),
        {{QStringLiteral("ESCOLA"), m_escola->CodigoEscola()}});
    TChavesDoArquivo chaves(*m_criticas, EnModulos::ModuloServidores, "servidor");
    for (qint64 codigo : codigos) {
        // Read with the others before the loop; one the batch did not answer
        // is read alone, as before.
        std::unique_ptr<TServidor> servidor;
        const auto lido = lidos.find(codigo);
        if (lido != lidos.end()) {
            servidor = std::move(lido->second);
            lidos.erase(lido);
        } else {
            servidor = servidores->RecuperarServidor(codigo);
        }
        TServidorCenso exportado;
        exportado.Servidor = CarregarServidor(codigo, std::move(servidor));
        if (!exportado.Servidor)
            continue;
        // AdicionarLinhaGestor finds the manager by this mark.
        exportado.Gestor = codigo == gestor;
        // Comes after the null check, so a person who could not be loaded does not take a key.
        chaves.Verificar(exportado.Servidor->CPF(), exportado.Servidor->CodigoProfessorInep(), codigo,
                         exportado.Servidor->Nome());
        // The line number is kept because the texts of the class links begin with it.
        exportado.LinhaRegistro30 = AdicionarLinha((new TRegistro30Professor)->Preencher(
            m_escola->CodigoEscolaInep(), *exportado.Servidor, *this, *m_criticas, exportado.Gestor));
        // The entry is moved away here, so whatever needs exportado has to come before this line.
        m_servidores.push_back(std::move(exportado));
        VerificarCancelamento();
    }
}

// Each student's record is moved from the batch into its entry, where the record 60 step finds it
// later, and then its record 30 is written. LerAlunos goes first because the record builder
// receives this object and may ask its lookups, which answer from what was read.
void TLGExportacaoCensoInicial::AdicionarLinhasAlunos()
{
    IProgresso& progresso = Progresso::Atual();
    LerAlunos();
    TChavesDoArquivo chaves(*m_criticas, EnModulos::ModuloAlunos, "aluno");
    for (TAlunoCenso& entrada : m_alunos) {
        auto lido = m_leituras->Alunos.find(entrada.CodigoAluno);
        if (lido != m_leituras->Alunos.end()) {
            entrada.Aluno = std::move(lido->second);
            m_leituras->Alunos.erase(lido);
        } else {
            // A student the batch did not bring is read alone.
            entrada.Aluno = LogicaAlunos().RecuperarAluno(entrada.CodigoAluno, true);
        }
        chaves.Verificar(entrada.Aluno->CPF(), entrada.Aluno->CodigoAlunoInep(), entrada.CodigoAluno,
                         entrada.Aluno->Nome());
        // The builder gets a plain pointer to the school entry, which the student's entry goes on
        // owning.
        entrada.LinhaRegistro30 = AdicionarLinha((new TRegistro30Aluno)->Preencher(
            m_escola->CodigoEscolaInep(), *entrada.Aluno, *this, *m_criticas, entrada.Escola.get()));
        progresso.Incrementar(1);
    }
}

// Must follow AdicionarLinhasServidores, which fills m_servidores. It stops at the first entry
// marked as manager, so at most one record 40 is written.
void TLGExportacaoCensoInicial::AdicionarLinhaGestor()
{
    for (const TServidorCenso& s : m_servidores) {
        if (s.Gestor) {
            AdicionarLinha((new TRegistro40)->Preencher(*m_escola, *s.Servidor, *m_criticas));
            return;
        }
    }
    // Reached when no exported staff member carries the mark; the error is for a school that has
    // no manager code at all.
    if (m_escola->CodigoGestor() <= 0)
        m_criticas->Adicionar(EnTipoCritica::Erro, EnModulos::ToStr(EnModulos::ModuloEscolas), QString(),
                              QString::number(m_escola->CodigoEscola()), QString(),
                              QStringLiteral("Autenticação - Dados do responsável"), QString(),
                              QStringLiteral("A escola não possui responsável informado."));
}

void TLGExportacaoCensoInicial::AdicionarLinhasVinculosServidores()
{
    for (const TServidorCenso& s : m_servidores) {
        int primeira = 0;
        for (const TVinculoProfessorTurma* v : *s.Servidor->VinculosTurmas()) {
            const int linha = AdicionarLinha((new TRegistro50)->Preencher(*v, *m_escola, *this, *m_criticas, *s.Servidor));
            // Zero means no link line yet, so the later links do not replace the first.
            if (primeira == 0)
                primeira = linha;
        }
        SetLinhaServidor(s.Servidor->Codigo(), primeira > 0 ? TextoLinha(s.LinhaRegistro30, primeira)
                                                            : QString::number(s.LinhaRegistro30));
        VerificarCancelamento();
    }
}

// Writes the record 60 lines of each student: regular class, then AEE, then the complementary
// ones. AdicionarLinhasAlunos must have run before, since both the student's record and the record
// 30 line number come from it.
void TLGExportacaoCensoInicial::AdicionarLinhasVinculosAlunos()
{
    IProgresso& progresso = Progresso::Atual();
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloAlunos);
    const QString escola = QStringLiteral("%1- %2").arg(m_escola->CodigoEscola()).arg(m_escola->Nome());
    for (TAlunoCenso& entrada : m_alunos) {
        TAlunoEscolaCenso& e = *entrada.Escola;
        const TAluno& aluno = *entrada.Aluno;
        // Adds a line to the file each time it is called and returns its "record 30 | record 60"
        // text, so it must be called once per link.
        const auto linha60 = [&](int codigoTurma, EnTipoMediacao::Valores mediacao, int tipo) {
            return TextoLinha(entrada.LinhaRegistro30,
                              AdicionarLinha((new TRegistro60)->Preencher(aluno, codigoTurma, *this, *m_criticas,
                                                                          *m_escola, mediacao, tipo)));
        };
        const bool regular = e.CodigoTurmaRegular() > 0;
        const bool aee = e.CodigoTurmaAEE() > 0;
        const bool complementar = !e.AlunosTurmasComp()->Vazia();
        if (regular) {
            // A class that is not loaded does not hold back the line: it goes out with
            // NenhumTipoMediacao. The AEE and complementary links below do the same.
            const TTurmaRegular* turma = m_escola->Turmas()->PorCodigo(e.CodigoTurmaRegular());
            e.SetNumeroLinhaArquivoCenso(linha60(e.CodigoTurmaRegular(),
                                                 turma ? turma->TipoMediacao() : EnTipoMediacao::NenhumTipoMediacao,
                                                 EnTipoTurma::TipoTurmaRegular));
        }
        if (aee) {
            const TTurmaAEE* turma = m_escola->TurmasAEE()->PorCodigo(e.CodigoTurmaAEE());
            e.SetNumeroLinhaArquivoCensoAEE(linha60(e.CodigoTurmaAEE(),
                                                    turma ? turma->TipoMediacao() : EnTipoMediacao::NenhumTipoMediacao,
                                                    EnTipoTurma::TipoTurmaAEE));
        }
        for (TAlunoTurmaComp* comp : *e.AlunosTurmasComp()) {
            const TTurmaComplementar* turma = m_escola->TurmasComplementares()->PorCodigo(comp->CodigoTurma());
            comp->SetNumeroLinhaArquivoCenso(linha60(
                comp->CodigoTurma(), turma ? turma->TipoMediacao() : EnTipoMediacao::NenhumTipoMediacao,
                EnTipoTurma::TipoTurmaComplementar));
        }
        const QString codigo = QString::number(entrada.CodigoAluno);
        // The value texts passed in end with a space because the school's code and name are joined
        // straight onto them.
        const auto alerta = [&](const QString& valor, const QString& descricao) {
            m_criticas->Adicionar(EnTipoCritica::Alerta, modulo, QString(), codigo, QString(),
                                  QStringLiteral("Matrícula"), valor + escola, descricao);
        };
        // The order of the tests matters. No regular and no AEE class leaves the complementary
        // case; past that, a student without a regular class must have AEE, and complementar
        // separates AEE with complementary classes from AEE alone. A student in a regular class
        // gets no alert.
        if (!regular && !aee)
            alerta(QStringLiteral("Matrícula apenas na(s) Turma(s) de atividades complementares enviada(s) ao censo na "
                                  "escola "),
                   QStringLiteral("O aluno está sendo enviado ao censo apenas na(s) turma(s) de atividades "
                                  "complementares, ou por estar matriculado apenas nesta(s) turma(s) na escola ou por "
                                  "não encontrar-se mais presente na turma regular (Movimento diferente de "
                                  "Matriculado). No entanto, está sendo enviado na(s) turma(s) de atividades "
                                  "complementares, pois seu movimento nesta(s) turma(s) permanece como Matriculado até "
                                  "a data de referência do censo."));
        else if (!regular && complementar)
            alerta(QStringLiteral("Matrícula apenas nas Turmas AEE e de atividades complementares enviadas ao censo na "
                                  "escola "),
                   QStringLiteral("O aluno está sendo enviado ao censo apenas na turma de AEE e na(s) turma(s) de "
                                  "atividades complementares, ou por estar matriculado apenas nestas turmas na escola ou "
                                  "por não encontrar-se mais presente na turma regular (Movimento diferente de "
                                  "Matriculado). No entanto, está sendo enviado na turma de AEE e na(s) turma(s) de "
                                  "atividades complementares, pois seu movimento nestas turmas permanece como "
                                  "Matriculado até a data de referência do censo."));
        else if (!regular)
            alerta(QStringLiteral("Matrícula apenas na Turma AEE enviada ao censo na escola "),
                   QStringLiteral("O aluno está sendo enviado ao censo apenas na turma de AEE, ou por estar matriculado "
                                  "apenas nesta turma na escola ou por não encontrar-se mais presente na turma regular "
                                  "(Movimento diferente de Matriculado). No entanto, está sendo enviado na turma de "
                                  "AEE, pois seu movimento nesta turma permanece como Matriculado até a data de "
                                  "referência do censo."));
        // The count read with the batch is used when there is one, and a query is made just for
        // students it lacks.
        const auto matriculas = m_leituras->MatriculasCompAEE.constFind(entrada.CodigoAluno);
        const int compAEE = matriculas != m_leituras->MatriculasCompAEE.constEnd()
                                ? *matriculas
                                : LogicaAlunos().QuantidadeMatriculasCompAEE(entrada.CodigoAluno);
        // Four enrolments are still accepted; the fifth raises the error. The lines above have
        // been written by then, so the error does not take the student out of the file.
        if (compAEE > 4)
            m_criticas->Adicionar(EnTipoCritica::Erro, modulo, QString(), codigo, QString(),
                                  QStringLiteral("Matrículas em turmas Complementares e AEE"),
                                  QStringLiteral("Excesso de matrículas em turmas Complementares e AEE"),
                                  QStringLiteral("O aluno possui um total de matrículas em turmas Complementares e AEE "
                                                 "acima do que é permitido pelo Inep (4 matrículas)."));
        // A student advances the progress twice over the export: once here and once in
        // AdicionarLinhasAlunos.
        progresso.Incrementar(1);
    }
}
