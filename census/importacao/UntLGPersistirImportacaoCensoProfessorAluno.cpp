/*
 * Imports the people of one school, reading the lines that hang from its record 00. Persistir
 * makes three passes in a fixed order: record 30 lines become staff or students, record 40 lines
 * become managers, and record 50 and 60 lines only get a final destination. The later passes
 * depend on the destinations set by the first, and all of them find a line's person through
 * m_indice, built once before the first pass. For a school not in activity, NaoImportarPessoas
 * refuses the lines instead. Each refusal of a line leaves a critic, except for link lines without
 * fields.
 */
#include "UntLGPersistirImportacaoCensoProfessorAluno.h"

#include "ClsCritica.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "EnumSituacaoEscola.h"
#include "IntProgresso.h"
#include "UntIndiceLinhasEscola.h"
#include "UntLGPersistirImportacaoCensoAluno.h"
#include "UntLGPersistirImportacaoCensoProfessor.h"

TLGPersistirImportacaoCensoProfessorAluno::TLGPersistirImportacaoCensoProfessorAluno(TImportacaoCenso& importacao,
                                                                                     TRegistro* registro00)
    : TLGPersistirImportacao(importacao, registro00)
{
}

// Defined where TIndiceLinhasEscola is complete, which the unique_ptr in m_indice needs in order
// to destroy it.
TLGPersistirImportacaoCensoProfessorAluno::~TLGPersistirImportacaoCensoProfessorAluno() = default;

// Empty because this object handles the lines of many people and has no single census code to
// give.
QString TLGPersistirImportacaoCensoProfessorAluno::GetCodigoInep() const
{
    return QString();
}

// Decides staff or student without an index, by scanning all the lines of the school. Without a
// record 00 no link is found, and TipoPorVinculos decides from the person's line alone.
TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa
TLGPersistirImportacaoCensoProfessorAluno::TipoPessoa(const TRegistro* registro00, const TRegistro* registro30)
{
    // A line taken alone, maybe not among the school's: the school's link
    // lines that name it by its key or carry its census code.
    const qint64 inep = Inteiro(registro30, QStringLiteral("CODIGO INEP"));
    const QString chave = Texto(registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
    bool servidor = false;
    bool aluno = false;
    for (int i = 0; registro00 && i < registro00->ContRegistros(); ++i) {
        const TRegistro* linha = registro00->GetRegistro(i);
        const auto tipo = EnRegistroCensoNovo::StrToRegistroCenso(linha->GetTipo());
        if (tipo != EnRegistroCensoNovo::Registro40 && tipo != EnRegistroCensoNovo::Registro50
            && tipo != EnRegistroCensoNovo::Registro60)
            continue;
        // Each key is compared only when the person's line has it; otherwise two lines that both
        // lack a code would match on 0, or on an empty key. The scan does not stop at the first
        // match, because a later record 40 or 50 can still turn a supposed student into staff.
        if ((inep > 0 && Inteiro(linha, QStringLiteral("CODIGO INEP")) == inep)
            || (!chave.isEmpty() && Texto(linha, QStringLiteral("CODIGO PESSOA ENTIDADE")) == chave))
            (tipo == EnRegistroCensoNovo::Registro60 ? aluno : servidor) = true;
    }
    return TipoPorVinculos(registro30, servidor, aluno);
}

// The same decision as the scan above, but through the index of the school's lines, for use while
// the whole school is being imported.
TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa
TLGPersistirImportacaoCensoProfessorAluno::TipoPessoa(const TIndiceLinhasEscola& indice, const TRegistro* registro30)
{
    return TipoPorVinculos(registro30,
                           indice.TemVinculo(registro30, QStringLiteral("40"))
                               || indice.TemVinculo(registro30, QStringLiteral("50")),
                           indice.TemVinculo(registro30, QStringLiteral("60")));
}

// Ranks the evidence. Links come first, and staff wins over student when both exist. The key's
// prefix counts only for a person with neither a census code nor a link: key PROF9 without a code
// gives staff, while PROF9 with a census code and no link gives Nenhum.
TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa
TLGPersistirImportacaoCensoProfessorAluno::TipoPorVinculos(const TRegistro* registro30, bool servidor, bool aluno)
{
    if (Inteiro(registro30, QStringLiteral("CODIGO INEP")) > 0 || servidor || aluno)
        return servidor ? EnTipoPessoa::Servidor : aluno ? EnTipoPessoa::Aluno : EnTipoPessoa::Nenhum;
    // A person new to the census with no link line goes by the system's
    // own key.
    const QString chave = Texto(registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
    // The comparison is case-sensitive, so a key in lower case is not recognised.
    if (chave.startsWith(QLatin1String("PROF")))
        return EnTipoPessoa::Servidor;
    if (chave.startsWith(QLatin1String("ALU")))
        return EnTipoPessoa::Aluno;
    return EnTipoPessoa::Nenhum;
}

void TLGPersistirImportacaoCensoProfessorAluno::Persistir()
{
    const auto nulo = [this](EnRegistroCensoNovo::Valores codigo, const QString& descricao) {
        AdicionarCriticaRegistro(codigo, QStringLiteral("Todos"), QString(), descricao);
    };
    const QString registroNulo = QStringLiteral("Nenhum dado importado pois o registro é nulo.");
    const QString semCampos = QStringLiteral("Nenhum dado importado pois o registro não possui campos.");
    // Without a record 00 there are no lines to walk through, so one critic for each of the two
    // record kinds stands for them all.
    if (!Registro00()) {
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
        return;
    }
    // Set before the first critic on a single line, since those critics carry it as the school's
    // code.
    m_escolaInep = Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
    const auto situacao =
        EnSituacaoEscola::CodigoToSituacaoEscola(int(Inteiro(Registro00(), TNomeColuna("SITUACAO"))));
    // Each line of a school not in activity says why it was left out; the
    // lines a school does not have are not criticised.
    if (situacao != EnSituacaoEscola::EmAtividade) {
        NaoImportarPessoas(situacao);
        return;
    }
    // Must exist before the passes: PersistirPessoa, PessoaNaoImportada and DestinoVinculo
    // dereference it without a check.
    m_indice = std::make_unique<TIndiceLinhasEscola>(Registro00());
    // The people first, then the managers (a manager new to the census is
    // named by the file's key of a person just imported), then the links,
    // which go with their person. A stop of the import (critics past the
    // limit) leaves the rest unexamined.
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro30)
            continue;
        m_registro30 = registro;
        // A line without fields has no key to decide by, so it is refused before the person's kind
        // is asked for.
        if (registro->ContCampos() == 0) {
            nulo(EnRegistroCensoNovo::Registro30, semCampos);
            Importacao().LinhaNaoImportada(registro);
        } else {
            PersistirPessoa(registro);
        }
        // Of the three passes only this one moves the progress, once for each record 30, whether
        // or not it was imported.
        Progresso::Atual().Incrementar(1);
    }
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro40)
            continue;
        m_registro40 = registro;
        if (registro->ContCampos() == 0) {
            nulo(EnRegistroCensoNovo::Registro40, semCampos);
            Importacao().LinhaNaoImportada(registro);
        } else if (const QString motivo = PessoaNaoImportada(registro); !motivo.isEmpty()) {
            AdicionarCritica(registro, QStringLiteral("Todos"), m_escolaInep, motivo);
            Importacao().LinhaNaoImportada(registro);
        } else {
            // Passing the record 40 and no record 30 is what sends Persistir of this object down
            // the manager's path. It is reached only when PessoaNaoImportada had no objection.
            TLGPersistirImportacaoCensoProfessor gestor(Importacao(), Registro00(), nullptr, registro);
            gestor.Persistir();
        }
    }
    // Runs last because DestinoVinculo reads the destinations left by the passes before it.
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        const auto tipo = EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo());
        if (tipo == EnRegistroCensoNovo::Registro50 || tipo == EnRegistroCensoNovo::Registro60)
            DestinoVinculo(registro);
    }
}

// Hands the line to the importer for its kind of person. Each importer is built for this one line
// and dropped afterwards, so nothing loaded for one person reaches the next.
void TLGPersistirImportacaoCensoProfessorAluno::PersistirPessoa(TRegistro* registro30)
{
    switch (TipoPessoa(*m_indice, registro30)) {
    case EnTipoPessoa::Servidor: {
        TLGPersistirImportacaoCensoProfessor servidor(Importacao(), Registro00(), registro30, nullptr);
        servidor.Persistir();
        break;
    }
    case EnTipoPessoa::Aluno: {
        // The student's importer borrows the index; m_indice keeps the ownership and outlives it.
        TLGPersistirImportacaoCensoAluno aluno(Importacao(), Registro00(), registro30, m_indice.get());
        aluno.Persistir();
        break;
    }
    case EnTipoPessoa::Nenhum: {
        const qint64 inep = Inteiro(registro30, QStringLiteral("CODIGO INEP"));
        const QString chave = Texto(registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
        // The census code is named first, since with one the key's prefix was not considered. A
        // line with no code and key X12 is told that X12 begins with neither prefix, and a line
        // with neither leaves the text empty, which selects the other message below.
        const QString pessoa = inep > 0 ? QStringLiteral("o código INEP %1").arg(inep)
                               : chave.isEmpty()
                                   ? QString()
                                   : QStringLiteral("a chave %1, que não começa por PROF nem por ALU").arg(chave);
        AdicionarCritica(registro30, QStringLiteral("Todos"), m_escolaInep,
                         pessoa.isEmpty()
                             ? QStringLiteral("A linha não foi importada: ela não traz o código INEP nem a chave da "
                                              "pessoa (CODIGO PESSOA ENTIDADE), e sem eles não se sabe se a pessoa é "
                                              "servidor ou aluno.")
                             : QStringLiteral("A linha não foi importada: a pessoa tem %1, e nenhuma linha de vínculo da "
                                              "escola (registros 40, 50 ou 60) a traz; sem ela não se sabe se a pessoa "
                                              "é servidor ou aluno.")
                                   .arg(pessoa));
        Importacao().LinhaNaoImportada(registro30);
        break;
    }
    }
}

// Gives the reason why a line falls together with its person, or an empty text when there is no
// objection.
QString TLGPersistirImportacaoCensoProfessorAluno::PessoaNaoImportada(const TRegistro* linha) const
{
    const TRegistro* pessoa = m_indice->Pessoa(linha);
    // A person without a record 30 in the file is no objection here: a manager may still be found
    // in the database by his census code. DestinoVinculo treats that case itself before calling
    // this.
    if (!pessoa)
        return QString();
    const auto destino = Importacao().Destino(pessoa);
    // Only these two destinations prove that the person is in the database; any other, including a
    // line not examined, counts as not imported.
    if (destino == TImportacaoCenso::EnDestinoLinha::Gravada || destino == TImportacaoCenso::EnDestinoLinha::Atualizada)
        return QString();
    const QString numero = NumeroLinha(pessoa);
    return numero.isEmpty()
               ? QStringLiteral("A linha não foi importada: a pessoa desta linha não foi importada (veja a crítica da "
                                "sua linha do registro 30).")
               : QStringLiteral("A linha não foi importada: a pessoa desta linha, da linha %1 (registro 30), não foi "
                                "importada (veja a crítica daquela linha).")
                     .arg(numero);
}

// Settles where a record 50 or 60 ends up. The checks run from the person to the class and the
// first that applies gives the reason, so a line gets at most one critic here: a missing person, a
// person not imported, a student's link of someone imported as staff, then a class missing from
// the file.
void TLGPersistirImportacaoCensoProfessorAluno::DestinoVinculo(TRegistro* vinculo)
{
    if (vinculo->ContCampos() == 0) {
        Importacao().LinhaNaoImportada(vinculo);
        return;
    }
    QString motivo;
    if (!m_indice->Pessoa(vinculo)) {
        const QString inep = Texto(vinculo, QStringLiteral("CODIGO INEP"));
        const QString propria = Texto(vinculo, QStringLiteral("CODIGO PESSOA ENTIDADE"));
        // The message names the person by the file's own key when there is one, and by the census
        // code otherwise.
        const QString quem = propria.isEmpty() ? QStringLiteral("código INEP %1").arg(inep) : propria;
        // The reader may have refused the person's line: it named it by the
        // same key.
        const auto recusa = RecusaDaLeitura([&](const TCritica& c) {
            // An empty field name picks critics on a whole line, not on one of its values. The
            // test for a filled code keeps a critic without one from matching a link whose own key
            // or census code is empty.
            return c.Registro().trimmed() == QLatin1String("30") && c.CodigoEscolaInep() == m_escolaInep
                   && c.Campo().isEmpty() && !c.Codigo().isEmpty() && (c.Codigo() == propria || c.Codigo() == inep);
        });
        motivo = recusa ? QStringLiteral("A linha não foi importada: a linha %1, do registro 30 da pessoa deste vínculo "
                                         "(%2), foi recusada na leitura do arquivo (%3).")
                              .arg(recusa->Linha, quem, recusa->Descricao)
                        : QStringLiteral("A linha não foi importada: o arquivo não traz a linha do registro 30 da pessoa "
                                         "deste vínculo (%1).")
                              .arg(quem);
    } else if (motivo = PessoaNaoImportada(vinculo); !motivo.isEmpty()) {
        // The text was worded for a manager's line and is adapted here to a link. The phrase must
        // stay the same in both messages of PessoaNaoImportada, or the replacement silently does
        // nothing.
        motivo.replace(QStringLiteral("a pessoa desta linha"), QStringLiteral("a pessoa deste vínculo"));
    } else if (EnRegistroCensoNovo::StrToRegistroCenso(vinculo->GetTipo()) == EnRegistroCensoNovo::Registro60
               && TipoPessoa(*m_indice, m_indice->Pessoa(vinculo)) == EnTipoPessoa::Servidor) {
        // A person line is imported as one kind of person: staff, when the
        // school has staff lines of him. His student line is not lost
        // silently.
        const qint64 matricula = Inteiro(vinculo, QStringLiteral("CODIGO MATRICULA"));
        motivo = QStringLiteral("A linha não foi importada: a pessoa deste vínculo, da linha %1 (registro 30), foi "
                                "importada como servidor, pois a escola a traz também em linhas de servidor "
                                "(registros 40 ou 50), e uma linha do registro 30 é importada como servidor ou como "
                                "aluno, não como os dois.")
                     .arg(NumeroLinha(m_indice->Pessoa(vinculo)));
        // The enrolment code is mentioned only when the line has one, so the user knows which
        // value was left out.
        if (matricula > 0)
            motivo += QStringLiteral(" O código de matrícula INEP %1 desta linha não foi gravado.").arg(matricula);
    } else if (!m_indice->Turma(vinculo)) {
        // The class is named by its census code if the line gives one, otherwise by the file's own
        // code.
        const qint64 turmaInep = Inteiro(vinculo, QStringLiteral("CODIGO TURMA INEP"));
        motivo = turmaInep > 0
                     ? QStringLiteral("A linha não foi importada: a turma de código INEP %1 (CODIGO TURMA INEP) não está "
                                      "entre as linhas do registro 20 da escola no arquivo.")
                           .arg(turmaInep)
                     : QStringLiteral("A linha não foi importada: a turma de código %1 (CODIGO TURMA ENTIDADE) não está "
                                      "entre as linhas do registro 20 da escola no arquivo.")
                           .arg(Texto(vinculo, QStringLiteral("CODIGO TURMA ENTIDADE")));
    }
    // Only a line still unexamined is marked as having no destination; one already settled by the
    // student's step keeps its result.
    if (motivo.isEmpty()) {
        // The import makes no class link: a line whose census code was not
        // written into the minutes (the student's step does that) has
        // nothing here to land on.
        if (Importacao().Destino(vinculo) == TImportacaoCenso::EnDestinoLinha::NaoExaminada)
            Importacao().SetDestino(vinculo, TImportacaoCenso::EnDestinoLinha::SemDestino);
        return;
    }
    AdicionarCritica(vinculo, QStringLiteral("Todos"), m_escolaInep, motivo);
    Importacao().LinhaNaoImportada(vinculo);
}

// Refuses the person, manager and link lines of a school that is not in activity, giving the
// situation in each critic. Lines of other records are passed over without a critic or a
// destination.
void TLGPersistirImportacaoCensoProfessorAluno::NaoImportarPessoas(EnSituacaoEscola::Valores situacao)
{
    // The stop is checked again at every line, since the critics added here can themselves bring
    // the import to its limit.
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        switch (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo())) {
        case EnRegistroCensoNovo::Registro30:
        case EnRegistroCensoNovo::Registro40:
        case EnRegistroCensoNovo::Registro50:
        case EnRegistroCensoNovo::Registro60:
            AdicionarCritica(registro, QStringLiteral("Todos"), m_escolaInep,
                             QStringLiteral("A linha não foi importada: a escola não está em atividade (situação de "
                                            "funcionamento %1), e só as pessoas e os vínculos de escolas em atividade "
                                            "são importados.")
                                 .arg(EnSituacaoEscola::ToStr(situacao)));
            Importacao().LinhaNaoImportada(registro);
            break;
        default:
            break;
        }
    }
}
