/*
 * Takes the class lines of one school's record "00" and tries to store each line's census code in
 * the matching final minutes. Persistir walks the records in file order, refuses repeated classes
 * and passes the rest to PersistirTurma. That method looks the minutes up by class, school and
 * year, asks CodigoRecusado whether the code may go in, and only then writes. The current line's
 * code and minutes travel between these methods in m_turmaInep and m_ata, so both must be set for
 * a line before CodigoRecusado runs. Apart from a cancel or an interruption, a class line ends
 * either with a destination or with a critic and a "not imported" mark.
 */
#include "UntLGPersistirImportacaoTurmaRegular.h"

#include "ClsAta.h"
#include "ClsCampo.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "IntProgresso.h"
#include "UntChavesPessoa.h"
#include "UntLGAtas.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

TLGPersistirImportacaoTurmaRegular::TLGPersistirImportacaoTurmaRegular(TImportacaoCenso& importacao,
                                                                       TRegistro* registro00)
    : TLGPersistirImportacao(importacao, registro00)
{
    // The minutes' logic is made at the first class only: most schools of a
    // file are new and have none, and making it makes its neighbours.
}

// Defined here because the header only forward-declares TAta, and destroying the unique_ptr needs
// the complete type that ClsAta.h brings.
TLGPersistirImportacaoTurmaRegular::~TLGPersistirImportacaoTurmaRegular() = default;

// The code of the class line being handled, not the school's. It changes as Persistir advances and
// is 0 before the first line is read.
QString TLGPersistirImportacaoTurmaRegular::GetCodigoInep() const
{
    return QString::number(m_turmaInep);
}

QString TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar()
{
    return QStringLiteral("Importe este arquivo de novo depois de finalizar a turma (\"Turmas\" › \"Ferramentas\" › "
                          "\"Finalizar período letivo\").");
}

QString TLGPersistirImportacaoTurmaRegular::ImportarDeNovoNoAno(int anoLetivo)
{
    return QStringLiteral("Importe este arquivo de novo depois que a turma for finalizada no ano letivo de %1 "
                          "(\"Turmas\" › \"Ferramentas\" › \"Finalizar período letivo\").")
        .arg(anoLetivo);
}

// A null record, a missing column and an invalid date all give 0, which PersistirTurma takes as
// "no year" and then skips the lookup. A start on 3 February 2020 gives 2020.
int TLGPersistirImportacaoTurmaRegular::AnoLetivoDaEscola(const TRegistro* registro00)
{
    const TCampo* inicio = registro00 ? registro00->GetCampo(QStringLiteral("INICIO ANO LETIVO")) : nullptr;
    const QDate data = inicio ? inicio->GetValorData() : QDate();
    return data.isValid() ? data.year() : 0;
}

// This system writes its regular classes' codes in plain decimal, so only
// such a text is one of its classes': 4294967306 is no class 10, nor "0010".
int TLGPersistirImportacaoTurmaRegular::CodigoTurmaDoSistema(const QString& chave)
{
    // toInt clears the flag when the text is no number or overflows an int. Printing the number
    // back catches the other spellings: "0010" converts to 10, prints as "10", differs from the
    // key and so gives 0. "-5" survives the round trip but fails the test for a positive code.
    bool numero = false;
    const int codigo = chave.toInt(&numero);
    return numero && codigo > 0 && QString::number(codigo) == chave ? codigo : 0;
}

void TLGPersistirImportacaoTurmaRegular::Persistir()
{
    if (!Registro00())
        return;
    m_escolaInep = Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
    // Read once for all the lines, so the outcome of the school's own record must be settled
    // before Persistir is called.
    const auto acao = Importacao().AcaoEscola();
    // The school's first line of each class key and of each class census
    // code: a later line with either would be written over it.
    QHash<QString, const TRegistro*> porChave;
    // Both tables keep borrowed pointers to records reached through Registro00, used to quote the
    // earlier line's number and key in the critic.
    QHash<qint64, const TRegistro*> porCodigoInep;
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro20)
            continue;
        m_registro20 = registro;
        // Settled before any column is read, and the line enters neither table, so it can't make a
        // later line a duplicate.
        if (registro->ContCampos() == 0) {
            AdicionarCritica(registro, QStringLiteral("Todos"), m_escolaInep,
                             QStringLiteral("Nenhum dado importado pois o registro não possui campos."));
            Importacao().LinhaNaoImportada(registro);
            continue;
        }
        m_turmaInep = Inteiro(registro, QStringLiteral("CODIGO TURMA INEP"));
        const QString chave = Texto(registro, QStringLiteral("CODIGO TURMA ENTIDADE"));
        // An empty key names no class, so two lines without one are not duplicates of each other.
        // The same goes below for a census code of 0.
        const TRegistro* mesmaChave = chave.isEmpty() ? nullptr : porChave.value(chave);
        const TRegistro* mesmoCodigo = m_turmaInep > 0 ? porCodigoInep.value(m_turmaInep) : nullptr;
        if (mesmaChave || mesmoCodigo) {
            const QString texto =
                mesmaChave
                    ? QStringLiteral("A linha não foi importada: a turma de código %1 (CODIGO TURMA ENTIDADE) já veio "
                                     "na linha %2 do arquivo. Uma turma é importada de uma só linha da escola, para "
                                     "que uma linha não seja gravada sobre a outra.")
                          .arg(chave, NumeroLinha(mesmaChave))
                    : QStringLiteral("A linha não foi importada: o código INEP %1 (CODIGO TURMA INEP) já veio na linha "
                                     "%2 do arquivo, para a turma de código %3. Um código INEP é de uma só turma: "
                                     "esta linha não foi importada, para que duas turmas não fiquem com o mesmo "
                                     "código.")
                          .arg(QString::number(m_turmaInep), NumeroLinha(mesmoCodigo),
                               Texto(mesmoCodigo, QStringLiteral("CODIGO TURMA ENTIDADE")));
            AdicionarCritica(registro, mesmaChave ? QStringLiteral("CODIGO TURMA ENTIDADE")
                                                  : QStringLiteral("CODIGO TURMA INEP"),
                             m_escolaInep, texto);
            Importacao().LinhaNaoImportada(registro);
            continue;
        }
        // Entered before the class is persisted, whatever comes of it: a line that PersistirTurma
        // refuses still keeps its key and code from later lines.
        if (!chave.isEmpty())
            porChave.insert(chave, registro);
        if (m_turmaInep > 0)
            porCodigoInep.insert(m_turmaInep, registro);
        PersistirTurma(registro, acao);
    }
    // A school without class lines (its school lines alone, say) has
    // nothing wrong: no critic is said of the lines it does not have.
}

// Decides the fate of one line. The early returns cover what needs no lookup; then the minutes are
// searched and written, and the chain at the end turns the outcome into a destination or a critic.
void TLGPersistirImportacaoTurmaRegular::PersistirTurma(TRegistro* registro20, TImportacaoCenso::EnAcaoEscola acao)
{
    m_turmaInep = Inteiro(registro20, QStringLiteral("CODIGO TURMA INEP"));
    const QString chave = Texto(registro20, QStringLiteral("CODIGO TURMA ENTIDADE"));
    const int turma = CodigoTurmaDoSistema(chave);
    const qint64 escolarizacao = Inteiro(registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO"));
    // Drops the minutes of the previous line. The lookup below is conditional, and without this
    // reset a line that skips it would be taken for one whose minutes were found.
    m_ata.reset();
    // What the import takes of a class is its census code, into the class's
    // minutes (an import never makes a class): a class new to the census
    // brings none, and its line has nothing here to land on.
    if (m_turmaInep <= 0) {
        // A destination of its own, with no critic: the line is not counted as refused.
        Importacao().SetDestino(registro20, TImportacaoCenso::EnDestinoLinha::SemDestino);
        return;
    }
    const QString semAta = QStringLiteral("Não existe no sistema ata da turma regular com o código informado.");
    // Keeps the critic and the "not imported" mark together, so that no refusal through it is
    // counted without being explained.
    const auto naoImportada = [&](const QString& motivo) {
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA ENTIDADE"), m_escolaInep,
                              ComMotivo(semAta, motivo));
        Importacao().LinhaNaoImportada(registro20);
    };
    const QString linha = NumeroLinha(registro20);
    const QString codigo = linha.isEmpty() ? QString::number(m_turmaInep)
                                           : QStringLiteral("%1 (linha %2)").arg(m_turmaInep).arg(linha);
    if (acao == TImportacaoCenso::EscolaIncluida) {
        naoImportada(QStringLiteral("A escola foi incluída por esta importação e ainda não tem atas de resultados "
                                    "finais: o código INEP %1 da turma não foi gravado; grave-o na ata de resultados "
                                    "finais da turma quando ela existir.")
                         .arg(codigo));
        return;
    }
    // Any outcome other than included or altered counts as a school that was not saved, so nothing
    // is looked up for its classes.
    if (acao != TImportacaoCenso::EscolaAlterada) {
        naoImportada(QStringLiteral("A escola desta linha (registro 00) não foi salva: o código INEP %1 da turma não "
                                    "foi gravado.")
                         .arg(codigo));
        return;
    }
    // The minutes of the file's own school year: a file of 2020 read while
    // the settings still name 2019 for the final census writes nothing into
    // 2019's minutes.
    const int ano = AnoLetivoDaEscola(Registro00());
    // A refusal and a failure are kept apart because they give different critics: `recusa` carries
    // its own text, while `falhou` covers a write that answered false or an exception.
    bool falhou = false;
    QString recusa;
    try {
        // Without a valid class, a regular class's line and a year, m_ata stays null, and the
        // chain below tells which of the three was lacking.
        if (turma > 0 && escolarizacao == 1 && ano > 0)
            m_ata = m_atas.Criar()->RecuperarAtaPorTurmaCenso(turma, Importacao().CodigoEscola(), ano);
        if (m_ata && m_ata->Codigo() > 0) {
            // Must come before the write, since it compares the file's code with what the minutes
            // hold at that moment.
            recusa = CodigoRecusado(ano, turma, codigo);
            if (recusa.isEmpty())
                falhou = !m_atas.Criar()->PersistirCodigoINEPTurmaNasAtas(*m_ata, m_turmaInep, ano);
        }
    } catch (const std::exception& erro) {
        // The user's cancel has to reach the caller and stop the import. Any other standard
        // exception, from the lookup as well as from the write, costs this line only.
        if (Progresso::Cancelado(erro))
            throw;
        falhou = true;
    }
    if (!recusa.isEmpty()) {
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA INEP"), m_escolaInep, recusa);
        Importacao().LinhaNaoImportada(registro20);
    } else if (falhou) {
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA INEP"), m_escolaInep,
                              QStringLiteral("Não foi possível importar o código da turma INEP na ata."));
        Importacao().LinhaNaoImportada(registro20);
    } else if (m_ata && m_ata->Codigo() > 0) {
        // Reached only when the minutes were found, the code was not refused and the write
        // answered true.
        Importacao().SetDestino(registro20, TImportacaoCenso::EnDestinoLinha::CodigoGravado);
    } else if (escolarizacao != 1) {
        // From here on no minutes were found. The reasons go from what the line itself lacks to
        // what the database says of the class, and the later ones rely on the earlier ones having
        // been ruled out.
        naoImportada(QStringLiteral("A turma não é de escolarização (ATENDIMENTO ESCOLARIZACAO %1): só as turmas "
                                    "regulares têm ata de resultados finais para receber o código INEP %2.")
                         .arg(Texto(registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO")), codigo));
    } else if (chave.isEmpty()) {
        // Tested before the class number, because an empty key also gives class 0 and would
        // otherwise be reported as an unknown code.
        naoImportada(QStringLiteral("A linha não traz o código da turma neste sistema (CODIGO TURMA ENTIDADE), pelo "
                                    "qual a ata é encontrada: o código INEP %1 da turma não foi gravado.")
                         .arg(codigo));
    } else if (turma <= 0) {
        naoImportada(QStringLiteral("O código %1 da turma (CODIGO TURMA ENTIDADE) não é o de nenhuma turma deste "
                                    "sistema: o código INEP %2 da turma não foi gravado.")
                         .arg(chave, codigo));
    } else if (ano <= 0) {
        naoImportada(QStringLiteral("A linha da escola (registro 00, linha %1) não traz o início do ano letivo "
                                    "(INICIO ANO LETIVO): sem o ano do arquivo não se sabe em que atas de resultados "
                                    "finais gravar o código INEP %2 da turma, que não foi gravado.")
                         .arg(NumeroLinha(Registro00()), codigo));
    } else if (m_atas.Criar()->TurmaCensoNaoFinalizada(turma, Importacao().CodigoEscola(), ano)) {
        // A file read back before the class is closed, as soon as the census
        // returns it: the minutes that keep the code come with the closing.
        naoImportada(QStringLiteral("A turma de código %1 ainda não foi finalizada: a ata de resultados finais, que "
                                    "recebe o código INEP %2 da turma, é gerada quando a turma é finalizada. ")
                         .arg(turma)
                         .arg(codigo)
                     + ImportarDeNovoAposFinalizar());
    } else if (const int anoTurma = m_atas.Criar()->AnoLetivoTurma(turma, Importacao().CodigoEscola());
               anoTurma > 0 && anoTurma < ano) {
        // A file of a year this database has not reached for the class.
        naoImportada(QStringLiteral("A turma de código %1 está no ano letivo de %2 neste sistema: a ata de resultados "
                                    "finais de %3, que recebe o código INEP %4 da turma, é gerada quando a turma é "
                                    "finalizada no ano letivo de %3. ")
                         .arg(turma)
                         .arg(anoTurma)
                         .arg(ano)
                         .arg(codigo)
                     + ImportarDeNovoNoAno(ano));
    } else {
        // No particular reason is known: the class is not reported as open, nor placed in a year
        // before the file's. A 2020 file for a class already in 2021, with no 2020 minutes, ends
        // here.
        naoImportada(QString());
    }
}

// Reads m_ata and m_turmaInep, so it may be called only once the minutes were found. It writes
// nothing; an empty answer lets the caller write.
QString TLGPersistirImportacaoTurmaRegular::CodigoRecusado(int anoLetivo, int turma, const QString& codigo)
{
    TLGAtas& atas = *m_atas.Criar();
    const QList<int> grupo = atas.ListarCodigosAtasMulti(*m_ata, anoLetivo);
    const QString doArquivo = QString::number(m_turmaInep);
    const QString ano = QString::number(anoLetivo);
    // Every minute of the group is checked, since the write covers the group too. Blank codes and
    // the same code pass, so importing a file again is not refused; the first different code ends
    // the search.
    for (const QString& gravado : atas.CodigosTurmaInep(grupo))
        if (ChavesPessoa::CodigoInepPreenchido(gravado) && !ChavesPessoa::MesmaChave(gravado, doArquivo))
            return QStringLiteral("A linha não foi importada: a ata de resultados finais de %1 da turma de código %2 "
                                  "já tem o código INEP %3, e o arquivo dá à turma o código INEP %4. Um código "
                                  "gravado nunca é trocado pela importação: o código %3 foi mantido; se o do arquivo "
                                  "é o certo, corrija-o na ata.")
                .arg(ano, QString::number(turma), gravado, codigo);
    // Another class's minutes of the year (another school's too: the file's
    // schools before this one wrote theirs) already hold the code.
    QStringList outras;
    // Minutes of the class's own group may share the code and are left out; any other holder in
    // that year is a conflict, and all of them are listed.
    for (const TLGAtas::TDetentorCodigoInep& detentor : atas.AtasComCodigoTurmaInep(m_turmaInep, anoLetivo))
        if (!grupo.contains(detentor.CodigoAta))
            outras << QStringLiteral("de código %1 da escola %2 (código INEP %3)")
                          .arg(QString::number(detentor.CodigoTurma), detentor.NomeEscola, detentor.CodigoEscolaInep);
    if (outras.isEmpty())
        return QString();
    const QString onde = outras.size() == 1
                             ? QStringLiteral("na ata de resultados finais de %1 da turma %2").arg(ano, outras.first())
                             : QStringLiteral("nas atas de resultados finais de %1 das turmas %2")
                                   .arg(ano, outras.join(QStringLiteral("; ")));
    // The values go in with a single arg call, so a percent sign in a school's name inside `onde`
    // is not taken for another placeholder.
    return QStringLiteral("A linha não foi importada: o código INEP %1 da turma de código %2 já está %3. Um código "
                          "INEP é de uma só turma: ele não foi gravado, para que duas turmas não fiquem com o mesmo "
                          "código.")
        .arg(codigo, QString::number(turma), onde);
}
