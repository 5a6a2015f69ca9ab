/*
 * Saves one student from his record 30 and the records 60 that tie him to the school's classes.
 * The 60 lines are sorted first into the regular enrolment, its repeats and the AEE enrolment,
 * because both the filling of the student and the later steps read them. The student is then
 * matched with the stored ones, filled in and saved through the base class. With his code known,
 * independent steps write his enrolment code to the minutes and mark his needs, exam resources,
 * AEE types and transports. A failed step leaves a critic and the next one still runs.
 */
#include "UntLGPersistirImportacaoCensoAluno.h"

#include "ClsAluno.h"
#include "ClsAta.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "ClsListaAlunoAta.h"
#include "IntProgresso.h"
#include "UntIndiceLinhasEscola.h"
#include "NxqMorUtils.h"
#include "UntChavesPessoa.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGPersistirImportacaoTurmaRegular.h"
#include "UntRegistro30.h"
#include "UntRegistro60.h"

#include <QDate>

using namespace CamposImportacao;

namespace {

// Compared with the plain difference between the current year and the birth year, month and day
// left out: a difference of 105 passes and 106 is refused.
constexpr int kIdadeLimite = 106;
// The groups take 6, 2, 2, 4, 1, 5, 3, 7 and 2 digits, 32 in all. The formatted text is what gets
// validated and stored, while searches go by the digits.
const QString kMascaraCertidao = QStringLiteral("999999 99 99 9999 9 99999 999 9999999 99;0;");

}  // namespace

// The index of the school's lines may be lent by the caller, who keeps owning it and must keep it
// alive as long as this object, since a bare pointer is stored.
TLGPersistirImportacaoCensoAluno::TLGPersistirImportacaoCensoAluno(TImportacaoCenso& importacao,
                                                                   TRegistro* registro00, TRegistro* registro30,
                                                                   const TIndiceLinhasEscola* indice)
    : TLGPersistirImportacaoPessoa(importacao, registro00, registro30), m_indice(indice)
{
    // With no index lent, one is built from record 00 and owned here. The rest of the code reads
    // m_indice and need not know which of the two it has.
    if (!m_indice) {
        m_indiceProprio = std::make_unique<TIndiceLinhasEscola>(registro00);
        m_indice = m_indiceProprio.get();
    }
    m_alunos.Criar();
    m_atas.Criar();
}

TLGPersistirImportacaoCensoAluno::~TLGPersistirImportacaoCensoAluno() = default;

QString TLGPersistirImportacaoCensoAluno::GetCodigoInep() const
{
    // A critic may be recorded before any student is loaded, so a null m_aluno counts as code 0
    // and record 30 goes along as the other source of the code.
    return CodigoPessoa(m_aluno ? m_aluno->CodigoAlunoInep() : 0, Registro30());
}

namespace {
// What the decision reads of the stored students that match (LerPessoas
// puts them in the order of their codes).
QString AlunosOnde(const QString& condicao)
{
    // The condition is pasted into the SQL as text, so it must be a fixed expression of the code.
    // The searched value is handed to the reading function apart from it, as with :K. The searches
    // share this column list, so they all bring the same data to the decision.
    return QStringLiteral("SELECT CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOALUNOINEP, CPF, MATRICULACERTIDAO "
                          "FROM TABALUNO WHERE %1")
        .arg(condicao);
}
}  // namespace

QString TLGPersistirImportacaoCensoAluno::ConsultaPorCPF()
{
    // The column is reduced to its digits on the database side, so the value bound to :K must be
    // bare digits too: one with dots or a dash would match no row.
    return AlunosOnde(ChavesPessoa::DigitosSQL(QStringLiteral("CPF")) + QStringLiteral(" = :K"));
}

QString TLGPersistirImportacaoCensoAluno::ConsultaPorCertidao()
{
    // The bare digits this comparison needs come from LinhaDoArquivo, which strips the certificate
    // before the search. The two must keep the same form.
    return AlunosOnde(ChavesPessoa::DigitosSQL(QStringLiteral("MATRICULACERTIDAO")) + QStringLiteral(" = :K"));
}

TIdentificacaoPessoaCenso::TBuscas TLGPersistirImportacaoCensoAluno::Buscas()
{
    TIdentificacaoPessoaCenso::TBuscas buscas;
    // The searches capture nothing, so they hold no pointer to this persister and depend on their
    // arguments alone.
    buscas.PorCodigoInep = [](qint64 inep) {
        return LerPessoas(AlunosOnde(QStringLiteral("CODIGOALUNOINEP = :K")), QString::number(inep));
    };
    // The window's mask writes the CPF and the certificate, the file gives
    // their digits, an older row may keep either: compared by the digits.
    buscas.PorCPF = [](const QString& cpf) { return LerPessoas(ConsultaPorCPF(), cpf); };
    buscas.PorCertidao = [](const QString& certidao) { return LerPessoas(ConsultaPorCertidao(), certidao); };
    buscas.PorNomeENascimento = [](const QString& nome, const QDate& nascimento) {
        return LerPessoasPorNomeENascimento(AlunosOnde(CondicaoNomeENascimento()), nome, nascimento);
    };
    return buscas;
}

void TLGPersistirImportacaoCensoAluno::Carregar(qint64 codigo)
{
    // A new student needs the item lists the census steps mark.
    TLGAlunos& alunos = *m_alunos.Criar();
    // A code of zero or less asks for student 0, the blank one. Salvar later tells an insertion
    // from a change by CodigoAluno alone, so what is loaded here decides which of the two happens.
    m_aluno = codigo > 0 ? alunos.RecuperarAluno(codigo, true) : alunos.RecuperarAluno(0);
}

qint64 TLGPersistirImportacaoCensoAluno::CodigoCarregado() const
{
    // 0 means either that no student is loaded or that the loaded one has no code yet.
    return m_aluno ? m_aluno->CodigoAluno() : 0;
}

TIdentificacaoPessoaCenso::TLinha TLGPersistirImportacaoCensoAluno::LinhaDoArquivo() const
{
    TIdentificacaoPessoaCenso::TLinha linha = TLGPersistirImportacaoPessoa::LinhaDoArquivo();
    // The base class fills the rest of the line; the certificate is added here as digits only, so
    // that spaces or punctuation in the file do not spoil the match with a stored one.
    linha.Pessoa.Certidao = MorUtils::SomenteNumeros(Texto(Registro30(), QStringLiteral("MATRICULA CERTIDAO")));
    return linha;
}

void TLGPersistirImportacaoCensoAluno::Persistir()
{
    // Must come before the save: Salvar fills the transport and the other teaching place from
    // m_regular, which is still null until this call.
    LocalizarRegistros60();
    const bool salvo = SalvarPessoa(TImportacaoCenso::EnPessoa::Aluno, [this] { return Salvar(); });
    // What follows looks the student up by his code or saves lists that hang on him, so without a
    // saved student and a positive code there is nothing for it to work on.
    if (!salvo || m_aluno->CodigoAluno() <= 0)
        return;
    for (TRegistro* repetido : std::as_const(m_regularesRepetidos)) {
        // The code only picks the end of the sentence: when positive, the critic names the
        // enrolment code that was left out, otherwise the sentence closes with a full stop.
        const qint64 matricula = Inteiro(repetido, QStringLiteral("CODIGO MATRICULA"));
        AdicionarCritica(repetido, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("A linha não foi importada: o aluno já tem, na linha %1, a sua matrícula numa "
                                        "turma de escolarização da escola (turma de código %2). Um aluno tem uma só "
                                        "matrícula de escolarização na escola%3")
                             .arg(NumeroLinha(m_regular), Texto(m_regular, QStringLiteral("CODIGO TURMA ENTIDADE")),
                                  matricula > 0 ? QStringLiteral(": o código de matrícula INEP %1 desta linha não "
                                                                 "foi gravado.")
                                                      .arg(matricula)
                                                : QStringLiteral(".")));
        Importacao().LinhaNaoImportada(repetido);
    }
    // A school the school step did not save has no minutes for the
    // enrolment's census code: the line says so.
    if (m_regular && Importacao().AcaoEscola() == TImportacaoCenso::EscolaNaoSalva) {
        const qint64 matricula = Inteiro(m_regular, QStringLiteral("CODIGO MATRICULA"));
        // These are the two values PersistirMatriculaAta needs before it writes. A line lacking
        // either had no code to lose, so it gets no critic here.
        if (matricula > 0 && Inteiro(m_regular, QStringLiteral("CODIGO TURMA INEP")) > 0) {
            AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                             QStringLiteral("A linha não foi importada: a escola desta linha (registro 00, linha %1) "
                                            "não foi salva: o código de matrícula INEP %2 não foi gravado.")
                                 .arg(NumeroLinha(Registro00()))
                                 .arg(matricula));
            Importacao().LinhaNaoImportada(m_regular);
        }
    }
    // One row of the step table: the name used as the critic's field, the method to run, the line
    // that takes the critic (null when the student has no such line) and whether the step applies
    // to this run.
    struct TPasso {
        QString Nome;
        bool (TLGPersistirImportacaoCensoAluno::*Executar)();
        TRegistro* Registro;
        bool Roda;
    };
    // The table copies m_regular and m_aee as they stand now, so it has to be built after the
    // lines are sorted. The enrolment code needs a school that was changed by this import; the
    // other steps depend on the student alone. Needs come before resources because the check of
    // the resources reads the needs.
    const TPasso passos[] = {
        {QStringLiteral("Código matrícula INEP"), &TLGPersistirImportacaoCensoAluno::PersistirMatriculaAta, m_regular,
         Importacao().AcaoEscola() == TImportacaoCenso::EscolaAlterada},
        {QStringLiteral("Necessidades educacionais especiais"), &TLGPersistirImportacaoCensoAluno::PersistirNecessidades,
         Registro30(), true},
        {QStringLiteral("Recursos necessários em avaliações do INEP"), &TLGPersistirImportacaoCensoAluno::PersistirRecursos,
         Registro30(), true},
        {QStringLiteral("Tipos de atendimento educacional especializado"),
         &TLGPersistirImportacaoCensoAluno::PersistirTiposAEE, m_aee, true},
        {QStringLiteral("Tipos de transporte escolar"), &TLGPersistirImportacaoCensoAluno::PersistirTransportes,
         m_regular, true},
    };
    for (const TPasso& passo : passos) {
        if (!passo.Roda)
            continue;
        // Cleared for every step, or a step that fails without a reason would show the one left by
        // the step before it.
        m_motivoPasso.clear();
        // The count tells whether the step spoke for itself. With 4 critics before and 5 after a
        // failure, the step has explained it; with 4 still there, the general critic is added with
        // whatever reason m_motivoPasso holds.
        const int criticasAntes = Importacao().Criticas()->GetCount();
        const bool feito = Passo([this, &passo] { return (this->*passo.Executar)(); }, &m_motivoPasso);
        // A step that said why it failed has said it: its line gets no
        // second critic ahead of the cause. One that did not (a failure of
        // the database) speaks here, a step without its own line on the
        // student's.
        if (!feito && Importacao().Criticas()->GetCount() == criticasAntes)
            AdicionarCritica(passo.Registro ? passo.Registro : Registro30(), passo.Nome, EscolaInep(),
                             ComMotivo(FalhaSalvar(), m_motivoPasso));
        // The regular enrolment's line lands on the minutes' row when its
        // census code is written there; one that brings no census code has
        // nothing to write; otherwise its critic says why.
        if (passo.Executar == &TLGPersistirImportacaoCensoAluno::PersistirMatriculaAta && m_regular) {
            // Success has two meanings here: the code was written, or the line had none to write.
            // m_semCodigoMatricula tells them apart, so that a line without a code is not reported
            // as recorded.
            if (feito)
                Importacao().SetDestino(m_regular, m_semCodigoMatricula
                                                       ? TImportacaoCenso::EnDestinoLinha::SemDestino
                                                       : TImportacaoCenso::EnDestinoLinha::CodigoGravado);
            else
                Importacao().LinhaNaoImportada(m_regular);
        }
    }
}

// Meant to run once per object: the members are not cleared first, so a second call would find
// m_regular already set and list that same line among the repeats.
void TLGPersistirImportacaoCensoAluno::LocalizarRegistros60()
{
    const QList<TRegistro*> vinculos = m_indice->Vinculos60(Registro30());
    for (TRegistro* vinculo : vinculos) {
        if (vinculo->ContCampos() == 0)
            continue;
        // The kind of an enrolment is known from its class's line, not from the record 60 itself.
        // An enrolment whose class is not found, or has no fields, therefore counts as neither
        // regular nor AEE.
        const TRegistro* turma = m_indice->Turma(vinculo);
        if (!turma || turma->ContCampos() == 0)
            continue;
        // The first regular line in the index's order wins. With regular enrolments in classes 12,
        // 15 and 18, in that order, the one in 12 becomes m_regular and the other two go to the
        // repeats.
        if (Inteiro(turma, QStringLiteral("ATENDIMENTO ESCOLARIZACAO")) == 1) {
            // One regular enrolment a school: a later one is named, not
            // written over the first.
            if (m_regular)
                m_regularesRepetidos << vinculo;
            else
                m_regular = vinculo;
        }
        // Tested apart from the regular case, not as its alternative: a class that offers both
        // kinds of attendance makes the same line m_regular and m_aee. The first AEE line found is
        // the one kept.
        if (!m_aee && Inteiro(turma, QStringLiteral("ATENDIMENTO AEE")) == 1)
            m_aee = vinculo;
    }
}

// Checks the birth date against the census reference date and the age limit. Every refusal gives
// its reason through Falhou and returns false, which makes Salvar stop before the student is
// written.
bool TLGPersistirImportacaoCensoAluno::PreencherNascimento()
{
    const QDate nascimento = Data(Registro30(), QStringLiteral("DATA NASCIMENTO"));
    // A blank date and one that cannot be read both arrive as an invalid QDate; the reason comes
    // from what the reader said about that column, if it said anything.
    if (!nascimento.isValid()) {
        Falhou(MotivoCampoVazio(Registro30(), QStringLiteral("DATA NASCIMENTO")));
        return false;
    }
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Missing settings are treated like an unfilled reference date: both give an invalid QDate,
    // caught by the test below.
    const QDate referencia = configuracoes ? configuracoes->DataReferenciaCensoInicial() : QDate();
    // The import refuses such a file as it starts, before any line is
    // imported (Importar); a persister run alone says so rather than write a
    // sentence with a hole.
    if (!referencia.isValid()) {
        AdicionarCriticaCampo(Registro30(), QStringLiteral("DATA NASCIMENTO"), EscolaInep(), MensagemSemDataReferencia());
        Falhou(MensagemSemDataReferencia());
        return false;
    }
    // A birth on the reference date itself is refused; the day before it passes. The age half of
    // the rule goes by today's year, not by the year of the reference date, so the same file may
    // be judged differently in a later year.
    if (nascimento >= referencia || QDate::currentDate().year() - nascimento.year() >= kIdadeLimite) {
        AdicionarCriticaCampo(Registro30(), QStringLiteral("DATA NASCIMENTO"), EscolaInep(),
                              QStringLiteral("Valor do campo é inválido. A data de nascimento do aluno deve ser menor "
                                             "que ")
                                  + referencia.toString(QStringLiteral("dd/MM/yyyy"))
                                  + QStringLiteral(" e a idade deve ser menor que ") + QString::number(kIdadeLimite)
                                  + QStringLiteral(" anos."));
        Falhou(QStringLiteral("A data de nascimento %1 foi recusada pela regra da data de nascimento do aluno (veja a "
                              "crítica do campo DATA NASCIMENTO).")
                   .arg(nascimento.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    // Reached after all the tests, so a refused date leaves the loaded student's own date as it
    // was.
    m_aluno->SetDataNascimento(TData::DeQDate(nascimento));
    return true;
}

QString TLGPersistirImportacaoCensoAluno::MensagemSemDataReferencia()
{
    return QStringLiteral("A data de referência do censo escolar inicial não está preenchida nas configurações do "
                          "sistema (página \"Censo escolar\", campo \"Data de referência\" dos dados do censo escolar "
                          "inicial). Sem ela a data de nascimento dos alunos não pode ser conferida e nenhum aluno é "
                          "importado: preencha-a e importe o arquivo novamente.");
}

void TLGPersistirImportacaoCensoAluno::PreencherDocumentos()
{
    TAluno& a = *m_aluno;
    TRegistro* r = Registro30();
    const QString certidao = Texto(r, QStringLiteral("MATRICULA CERTIDAO")).trimmed();
    // Read before anything is set, because it decides between the two branches: a stored
    // certificate is kept and the file's is merely compared with it, while an empty one may be
    // filled from the file.
    const bool gravada = ChavesPessoa::CertidaoPreenchida(a.MatriculaCertidao());
    if (gravada && !certidao.isEmpty())
        ChaveAceita(QStringLiteral("MATRICULA CERTIDAO"), QStringLiteral("A matrícula da certidão"), gravada,
                    a.MatriculaCertidao(), certidao);
    if (!gravada && !certidao.isEmpty()) {
        // The mask goes on first because the validation takes the formatted text and the same text
        // is stored. An invalid certificate gives a critic and is left out, but the student is
        // still saved.
        const QString formatada = FormatarMascara(kMascaraCertidao, certidao);
        if (ControlUtils::ValidarMatriculaCertidao(formatada, true))
            a.SetMatriculaCertidao(formatada);
        else
            AdicionarCriticaCampo(r, QStringLiteral("MATRICULA CERTIDAO"), EscolaInep(),
                                  QStringLiteral("Valor do campo inválido."));
    }
    // Has to follow the CPF and the certificate, since a document just taken from the file counts
    // too. Any one of the three documents clears the justification. With none, the file's
    // justification is taken if the student has none stored; a stored one stays.
    if (ChavesPessoa::CPFPreenchido(a.CPF()) || a.NIS() != 0 || ChavesPessoa::CertidaoPreenchida(a.MatriculaCertidao()))
        a.SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::NenhumaJustificativa);
    else if (a.JustificativaFaltaDocumento() == EnJustificativaFaltaDocumento::NenhumaJustificativa)
        a.SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::CodigoToJustificativaFaltaDocumento(
            int(Inteiro(r, QStringLiteral("JUSTIFICATIVA FALTA DOCUMENTO")))));
}

void TLGPersistirImportacaoCensoAluno::PreencherVinculoRegular()
{
    if (!m_regular)
        return;
    TAluno& a = *m_aluno;
    // The file fills this in when the student still has the NaoRecebe value; another stored choice
    // is kept even if the line says something different.
    if (a.EscolarizacaoOutroEspaco() == EnEscolarizacaoOutroEspaco::NaoRecebe && Preenchido(m_regular, QStringLiteral("OUTRO ESPACO")))
        a.SetEscolarizacaoOutroEspaco(EnEscolarizacaoOutroEspaco::CodigoToEscolarizacaoOutroEspaco(
            int(Inteiro(m_regular, QStringLiteral("OUTRO ESPACO")))));
    // Only a 1 changes anything. A blank or any other value leaves the stored transport data
    // alone, so the import does not take a student's transport away.
    if (Preenchido(m_regular, QStringLiteral("UTILIZA TRANSPORTE"))
        && Inteiro(m_regular, QStringLiteral("UTILIZA TRANSPORTE")) == 1) {
        a.SetUtilizaTransporte(EnTipoBooleano::BooleanoSim);
        if (Preenchido(m_regular, QStringLiteral("TRANSPORTE PUBLICO")))
            a.SetTransportePublico(
                EnTipoTransporte::CodigoToTipoTransporte(int(Inteiro(m_regular, QStringLiteral("TRANSPORTE PUBLICO")))));
    }
}

bool TLGPersistirImportacaoCensoAluno::Salvar()
{
    TAluno& a = *m_aluno;
    TRegistro* r = Registro30();
    if (Preenchido(r, QStringLiteral("CODIGO INEP"))) {
        const qint64 inep = Inteiro(r, QStringLiteral("CODIGO INEP"));
        // ChaveAceita weighs the stored code against the file's, and the file's is set when it
        // agrees. The texts are passed so that a refusal can show both values.
        if (ChaveAceita(QStringLiteral("CODIGO INEP"), QStringLiteral("O código INEP"),
                        ChavesPessoa::CodigoInepPreenchido(a.CodigoAlunoInep()), QString::number(a.CodigoAlunoInep()),
                        QString::number(inep)))
            a.SetCodigoAlunoInep(inep);
        // Done whether or not the code was accepted: the line carries a census code, so the
        // student is no longer exempt from having one.
        a.SetIsentoCodigoInep(false);
    }
    PreencherCPF(a);
    // Name and birth date are the two demands of a save. The name is tried first, and when it
    // fails the date is not looked at, so one reason is given at a time.
    if (!PreencherNome(a) || !PreencherNascimento())
        return false;
    PreencherFiliacao(a);
    PreencherIdentidade(a);
    PreencherDocumentos();
    PreencherResidencia(a);
    PreencherVinculoRegular();
    TLGAlunos& alunos = *m_alunos.Criar();
    // A student loaded with a code is changed and one without is inserted. After an insertion
    // Persistir expects CodigoAluno to be positive before it goes on to the lists and the minutes.
    if (alunos.PersistirAluno(a.CodigoAluno() > 0 ? EnAcao::Alteracao : EnAcao::Inclusao, a))
        return true;
    // The database layer's own error is passed on as the reason, since no field of the line is to
    // blame.
    Falhou(alunos.UltimoErro());
    return false;
}

// Writes the census enrolment code on the student's row of the class's final minutes. It finds the
// minutes by student, class census code, school and year, then the row inside them. True means
// written or nothing to write. Each false leaves a critic, a reason in m_motivoPasso or both,
// which is how Persistir knows whether it still has to speak.
bool TLGPersistirImportacaoCensoAluno::PersistirMatriculaAta()
{
    if (!m_regular) {
        AdicionarCritica(Registro30(), QStringLiteral("Aluno"), EscolaInep(),
                         ComMotivo(QStringLiteral("Não foi possível localizar o código INEP da turma no registro 60 do "
                                                  "aluno."),
                                   QStringLiteral("O aluno não está, nas linhas da escola (registro 60), em nenhuma "
                                                  "turma de escolarização, só em turmas de AEE ou de atividade "
                                                  "complementar, que não têm ata de resultados finais.")));
        m_motivoPasso = QStringLiteral("Sem turma de escolarização, não há ata de resultados finais para o código "
                                       "de matrícula do aluno.");
        return false;
    }
    const qint64 matricula = Inteiro(m_regular, QStringLiteral("CODIGO MATRICULA"));
    const qint64 turmaInep = Inteiro(m_regular, QStringLiteral("CODIGO TURMA INEP"));
    // An enrolment the census has not numbered yet (our own export of a new
    // enrolment) has no code for the minutes: nothing to write, nothing wrong.
    if (matricula <= 0 || turmaInep <= 0) {
        // Persistir reads this flag after the step, as the true returned here would otherwise look
        // like a code that was written.
        m_semCodigoMatricula = true;
        return true;
    }
    m_registro20 = m_indice->Turma(m_regular);
    if (!m_registro20) {
        AdicionarCritica(m_regular, QStringLiteral("Todos"), EscolaInep(),
                         ComMotivo(QStringLiteral("Nenhum dado importado pois o registro é nulo."),
                                   QStringLiteral("A turma de código INEP %1 (CODIGO TURMA INEP) não está entre as "
                                                  "linhas do registro 20 da escola.")
                                       .arg(turmaInep)));
        m_motivoPasso = QStringLiteral("A turma do código de matrícula não está no arquivo.");
        return false;
    }
    if (Inteiro(m_registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO")) != 1) {
        // No critic is recorded in this branch: the reason alone is left, and Persistir puts it
        // into the general critic on the enrolment's line.
        m_motivoPasso = QStringLiteral("A turma de código INEP %1 não é de escolarização: só as turmas regulares têm "
                                       "ata de resultados finais.")
                            .arg(turmaInep);
        return false;
    }
    // The minutes of the file's own school year, never another year's.
    const int ano = TLGPersistirImportacaoTurmaRegular::AnoLetivoDaEscola(Registro00());
    if (ano <= 0) {
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("A linha da escola (registro 00, linha %1) não traz o início do ano letivo "
                                        "(INICIO ANO LETIVO): sem o ano do arquivo não se sabe em que atas de "
                                        "resultados finais gravar o código de matrícula INEP %2 do aluno, que não "
                                        "foi gravado.")
                             .arg(NumeroLinha(Registro00()))
                             .arg(matricula));
        m_motivoPasso = QStringLiteral("O arquivo não diz o seu ano letivo.");
        return false;
    }
    TLGAtas& atas = *m_atas.Criar();
    std::unique_ptr<TAta> ata =
        atas.RecuperarAtaPorAlunoTurmaInep(m_aluno->CodigoAluno(), turmaInep, Importacao().CodigoEscola(), ano);
    // A null result and minutes without a positive code both mean not found. The causes are then
    // tried from the most specific to the least: the class is still in an earlier year, it is not
    // finalised, its own line was refused, and last that the student was not in it. Changing this
    // order would make a student look absent when his minutes merely do not exist yet.
    if (!ata || ata->Codigo() <= 0) {
        const QString turma = Texto(m_regular, QStringLiteral("CODIGO TURMA ENTIDADE")).trimmed();
        // Whether he was in the class is known once its minutes are made,
        // when it is finalised: until then he is not said to be absent.
        const int codigoTurma = TLGPersistirImportacaoTurmaRegular::CodigoTurmaDoSistema(
            turma.isEmpty() ? Texto(m_registro20, QStringLiteral("CODIGO TURMA ENTIDADE")).trimmed() : turma);
        // The class key comes from the enrolment's line and, when blank there, from the class's
        // line. A year of 0 means the class is unknown, which skips the test below; a class in the
        // file's year or a later one goes on to the next cause.
        const int anoTurma = codigoTurma > 0 ? atas.AnoLetivoTurma(codigoTurma, Importacao().CodigoEscola()) : 0;
        if (anoTurma > 0 && anoTurma < ano) {
            // A file of a year this database has not reached for the class.
            AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                             QStringLiteral("A turma regular de código '%1' está no ano letivo de %2 neste sistema: o "
                                            "código de matrícula INEP %3 do aluno vai para a linha dele na ata de "
                                            "resultados finais de %4 da turma, que é gerada quando a turma é "
                                            "finalizada no ano letivo de %4. ")
                                     .arg(codigoTurma)
                                     .arg(anoTurma)
                                     .arg(matricula)
                                     .arg(ano)
                                 + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoNoAno(ano));
            m_motivoPasso = QStringLiteral("A ata de resultados finais do ano do arquivo, que recebe o código de "
                                           "matrícula, ainda não existe.");
            return false;
        }
        if (codigoTurma > 0 && atas.TurmaCensoNaoFinalizada(codigoTurma, Importacao().CodigoEscola(), ano)) {
            AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                             QStringLiteral("A turma regular de código '%1' ainda não foi finalizada: o código de "
                                            "matrícula INEP %2 do aluno vai para a linha dele na ata de resultados "
                                            "finais da turma, que é gerada quando a turma é finalizada. ")
                                     .arg(codigoTurma)
                                     .arg(matricula)
                                 + TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar());
            m_motivoPasso = QStringLiteral("A turma ainda não foi finalizada: a ata de resultados finais que recebe o "
                                           "código de matrícula ainda não existe.");
            return false;
        }
        // His class's line refused (the one his line names by its census
        // code or by its key), its minutes did not take the code by which
        // his row is found: when they hold him, that is why, not his absence.
        const auto naAtaDaTurma = [&](const TRegistro* linhaTurma) {
            // Searches by the class's code in this system, because the refused line is the very
            // reason why the search by census code found nothing. A code of zero or less gives no
            // minutes and so false.
            const int codigo = TLGPersistirImportacaoTurmaRegular::CodigoTurmaDoSistema(
                Texto(linhaTurma, QStringLiteral("CODIGO TURMA ENTIDADE")));
            std::unique_ptr<TAta> daTurma =
                codigo > 0 ? atas.RecuperarAtaPorTurmaCenso(codigo, Importacao().CodigoEscola(), ano) : nullptr;
            if (!daTurma || daTurma->Codigo() <= 0)
                return false;
            // The minutes come without their students as far as this code relies on them, so the
            // list is read before the student is looked for in it.
            atas.RecuperarAlunosAta(*daTurma);
            return daTurma->Alunos()->ObterPorCodigoAluno(m_aluno->CodigoAluno()) != nullptr;
        };
        const TRegistro* recusada = nullptr;
        // The two candidates may be null or the same line. The tests run from cheap to costly: the
        // minutes are read from the database only for a line already known to be refused, and no
        // longer once one has been found.
        for (const TRegistro* linhaTurma : {static_cast<const TRegistro*>(m_registro20),
                                            static_cast<const TRegistro*>(m_indice->TurmaPelaChave(m_regular))})
            if (!recusada && linhaTurma && Importacao().NaoImportada(linhaTurma) && naAtaDaTurma(linhaTurma))
                recusada = linhaTurma;
        if (recusada) {
            const QString numero = NumeroLinha(recusada);
            AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                             QStringLiteral("A linha não foi importada: a linha%1 da turma de código %2 (registro 20), "
                                            "em cuja ata de resultados finais o aluno está, não foi importada (veja a "
                                            "crítica daquela linha): o código de matrícula INEP %3 do aluno não foi "
                                            "gravado.")
                                 .arg(numero.isEmpty() ? QString() : QLatin1Char(' ') + numero,
                                      Texto(recusada, QStringLiteral("CODIGO TURMA ENTIDADE")))
                                 .arg(matricula));
            return false;
        }
        // The sentence names the class when the enrolment's line gives its key. A key borrowed
        // from the class's line was good for the searches above but is not quoted here.
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         turma.isEmpty()
                             ? QStringLiteral("O aluno não esteve matriculado na turma regular da escola.")
                             : QStringLiteral("O aluno não esteve matriculado na turma regular de código '%1'.").arg(turma));
        m_motivoPasso = QStringLiteral("Não há ata de resultados finais do ano do censo com o aluno nessa turma.");
        return false;
    }
    atas.RecuperarAlunosAta(*ata);
    const TAlunoAta* linha = ata->Alunos()->ObterPorCodigoAluno(m_aluno->CodigoAluno());
    if (!linha) {
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("O aluno de código %1 não foi localizado na ata de código '%2'.")
                             .arg(m_aluno->CodigoAluno())
                             .arg(ata->Codigo()));
        return false;
    }
    // A stored code is never replaced, and an enrolment code is one
    // student's in a year.
    if (ChavesPessoa::CodigoInepPreenchido(linha->CodigoMatriculaInep()) && linha->CodigoMatriculaInep() != matricula) {
        // Reached when the row holds a different code. With 500 stored and 700 in the file the
        // step stops here; with 500 in both it goes on and writes the same value again, so
        // importing a file twice raises no critic.
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("O código de matrícula INEP %1 do arquivo não foi gravado: a linha do aluno na "
                                        "ata de resultados finais de %2 da turma de código INEP %3 já tem o código de "
                                        "matrícula INEP %4, que foi mantido. Um código gravado nunca é trocado pela "
                                        "importação; se o do arquivo é o certo, corrija-o na ata.")
                             .arg(matricula)
                             .arg(ano)
                             .arg(turmaInep)
                             .arg(linha->CodigoMatriculaInep()));
        m_motivoPasso = QStringLiteral("A ata já tem outro código de matrícula para o aluno, que foi mantido.");
        return false;
    }
    for (const TLGAtas::TDetentorCodigoInep& outro : atas.AlunosAtaComCodigoMatriculaInep(matricula, ano)) {
        // His own rows do not count as a clash: the code may already be on the row found above,
        // from an earlier import. The first row of another student ends the step.
        if (outro.CodigoAluno == m_aluno->CodigoAluno())
            continue;
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("O código de matrícula INEP %1 não foi gravado: ele já está, em %2, na "
                                        "linha do aluno de código %3 (%4) na ata de resultados finais da turma de "
                                        "código %5 da escola %6 (código INEP %7). Um código de matrícula INEP é de "
                                        "uma só matrícula.")
                             .arg(QString::number(matricula), QString::number(ano), QString::number(outro.CodigoAluno),
                                  outro.NomeAluno, QString::number(outro.CodigoTurma), outro.NomeEscola,
                                  outro.CodigoEscolaInep));
        m_motivoPasso = QStringLiteral("O código de matrícula é, no ano, o de outro aluno.");
        return false;
    }
    if (!atas.PersistirCodigoMatriculaINEPNoAlunoAta(*linha, matricula)) {
        AdicionarCritica(m_regular, QStringLiteral("Aluno"), EscolaInep(),
                         QStringLiteral("Não foi possível persistir o código de matrícula na ata do aluno."));
        return false;
    }
    return true;
}

// Saves one of the student's item lists through the given TLGAlunos method. The method receives
// the whole student, so itens must be a list that belongs to m_aluno. It is read here just to name
// the columns when the save fails.
bool TLGPersistirImportacaoCensoAluno::SalvarItensNovos(bool (TLGAlunos::*salvar)(const TAluno&),
                                                        const TListaItens& itens, const QStringList& campos,
                                                        TRegistro* registro)
{
    if ((m_alunos.Criar()->*salvar)(*m_aluno))
        return true;
    // Item codes count from 1 and the columns from 0, so code 3 is campos.at(2), and with 5
    // columns a code 6 is passed over. The items with an action pending are the ones that were
    // being saved. If there are none, no critic is added and Persistir's general one speaks.
    for (const TItem* item : itens)
        if (!item->Acao().Vazio() && item->Codigo() >= 1 && item->Codigo() <= campos.size())
            AdicionarCriticaCampo(registro, campos.at(item->Codigo() - 1), EscolaInep(), FalhaSalvarItem());
    return false;
}

bool TLGPersistirImportacaoCensoAluno::PersistirNecessidades()
{
    // No declared deficiency is a success with nothing to do, not a failure, so it leaves no
    // critic.
    if (!m_aluno->PossuiDeficiencia())
        return true;
    TListaItens& itens = *m_aluno->Necessidades();
    const QStringList& campos = Registro30::Deficiencias();
    // Marks in the student's own list the items the line brings, each first put through the check
    // against the others. A result of 0 contradicts the declared deficiency and ends the step with
    // a critic.
    const int pares = MarcarItens(Registro30(), itens, campos, int(campos.size()), &TItem::VinculadoAluno,
                                  [&itens](const TItem& item) { return ControlUtils::CriticaDeficiencias(itens, item); });
    if (pares == 0) {
        AdicionarCritica(Registro30(), QStringLiteral("Tipos de necessidades educacionais especiais"), EscolaInep(),
                         QStringLiteral("Foi informado que o aluno possui necessidades especiais, porém nenhum tipo "
                                        "foi localizado."));
        return false;
    }
    // Comes after the marking because the check looks at the needs as they now stand, the file's
    // included. When it returns a text, item 8 is marked for inclusion although the file did not
    // ask for it, and the text is recorded to say so. That critic does not make the step fail.
    TItem* multipla = itens.ItemPorCodigo(8);
    if (multipla && !multipla->Marcado()) {
        const QString texto = ControlUtils::CriticaDeficienciaMultipla(itens);
        if (!texto.isEmpty()) {
            multipla->SetMarcado(true);
            multipla->SetAcao(EnAcoes{EnAcao::Inclusao});
            AdicionarCriticaCampo(Registro30(), QStringLiteral("DEFICIENCIA MULTIPLA"), EscolaInep(), texto);
        }
    }
    return SalvarItensNovos(&TLGAlunos::PersistirListaNecessidadesAluno, itens, campos, Registro30());
}

bool TLGPersistirImportacaoCensoAluno::PersistirRecursos()
{
    if (!m_aluno->PossuiDeficiencia())
        return true;
    TListaItens& recursos = *m_aluno->Recursos();
    const TListaItens& necessidades = *m_aluno->Necessidades();
    // The resources have an item 'NENHUM' that excludes the others, hence the exclusive marking
    // with its own message. The check also looks at the needs, which PersistirNecessidades has
    // marked on the same student just before.
    const int contagem = MarcarItensExclusivos(
        Registro30(), recursos, Registro30::Recursos(), &TItem::VinculadoAluno,
        QStringLiteral("Foi informado o item 'NENHUM' nos recursos necessários em avaliações do INEP do aluno, porém "
                       "já existiam outros itens informados no sistema. Não foi possível salvar o item do arquivo."),
        [&](const TItem& item) { return TLGAlunos::CriticaRecursos(item, recursos, necessidades).Mensagem; });
    // Returns without a critic of its own: if the marking recorded none either, Persistir adds the
    // general one.
    if (contagem <= 0)
        return false;
    return SalvarItensNovos(&TLGAlunos::PersistirListaRecursosPorAluno, recursos, Registro30::Recursos(), Registro30());
}

bool TLGPersistirImportacaoCensoAluno::PersistirTiposAEE()
{
    if (!m_aee)
        return true;
    TListaItens& itens = *m_aluno->TiposAEE();
    // The types are read from the AEE enrolment's line, not from record 30, and that line also
    // takes the critics on them.
    const int contagem = MarcarItens(m_aee, itens, TRegistro60::TiposAEE(), int(TRegistro60::TiposAEE().size()), &TItem::VinculadoAluno);
    if (contagem == 0) {
        AdicionarCritica(m_aee, QStringLiteral("Tipos de atendimento educacional especializado"), EscolaInep(),
                         QStringLiteral("O aluno foi informado em turma de AEE,  porém nenhum item de atendimento "
                                        "educacional especializado foi localizado."));
        return false;
    }
    return SalvarItensNovos(&TLGAlunos::PersistirListaTiposAEEPorAluno, itens, TRegistro60::TiposAEE(), m_aee);
}

bool TLGPersistirImportacaoCensoAluno::PersistirTransportes()
{
    // The same condition under which PreencherVinculoRegular marks the student as using transport,
    // so the types are demanded only when the line declared that use.
    if (!m_regular || Inteiro(m_regular, QStringLiteral("UTILIZA TRANSPORTE")) != 1)
        return true;
    TListaItens& itens = *m_aluno->Transportes();
    const int pares =
        MarcarItens(m_regular, itens, TRegistro60::TiposTransporte(), int(TRegistro60::TiposTransporte().size()), &TItem::VinculadoAluno);
    // Declaring transport and naming no type is a contradiction in the line. The student stays
    // saved as using transport, since that was written earlier; just the list of types is left
    // out.
    if (pares == 0) {
        AdicionarCritica(m_regular, QStringLiteral("Tipos de transporte escolar"), EscolaInep(),
                         QStringLiteral("Foi informado que o aluno utiliza o transporte escolar público, porém nenhum "
                                        "tipo foi localizado."));
        return false;
    }
    return SalvarItensNovos(&TLGAlunos::PersistirListaTransportes, itens, TRegistro60::TiposTransporte(), m_regular);
}
