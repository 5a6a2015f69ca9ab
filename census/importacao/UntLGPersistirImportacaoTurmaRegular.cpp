#include "UntLGPersistirImportacaoTurmaRegular.h"

#include "ClsAta.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "IntProgresso.h"
#include "UntLGAtas.h"

#include <QHash>
#include <QString>

TLGPersistirImportacaoTurmaRegular::TLGPersistirImportacaoTurmaRegular(TImportacaoCenso& importacao,
                                                                       TRegistro* registro00)
    : TLGPersistirImportacao(importacao, registro00)
{
    // The minutes' logic is made at the first class only: most schools of a
    // file are new and have none, and making it makes its neighbours.
}

TLGPersistirImportacaoTurmaRegular::~TLGPersistirImportacaoTurmaRegular() = default;

QString TLGPersistirImportacaoTurmaRegular::GetCodigoInep() const
{
    return QString::number(m_turmaInep);
}

QString TLGPersistirImportacaoTurmaRegular::ImportarDeNovoAposFinalizar()
{
    return QStringLiteral("Importe este arquivo de novo depois de finalizar a turma (\"Turmas\" › \"Ferramentas\" › "
                          "\"Finalizar período letivo\").");
}

// This system writes its regular classes' codes in plain decimal, so only
// such a text is one of its classes': 4294967306 is no class 10, nor "0010".
int TLGPersistirImportacaoTurmaRegular::CodigoTurmaDoSistema(const QString& chave)
{
    bool numero = false;
    const int codigo = chave.toInt(&numero);
    return numero && codigo > 0 && QString::number(codigo) == chave ? codigo : 0;
}

void TLGPersistirImportacaoTurmaRegular::Persistir()
{
    if (!Registro00())
        return;
    m_escolaInep = Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
    const auto acao = Importacao().AcaoEscola();
    // The school's first line of each class key and of each class census
    // code: a later line with either would be written over it.
    QHash<QString, const TRegistro*> porChave;
    QHash<qint64, const TRegistro*> porCodigoInep;
    for (int i = 0; i < Registro00()->ContRegistros() && !Importacao().Interrompida(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro20)
            continue;
        m_registro20 = registro;
        if (registro->ContCampos() == 0) {
            AdicionarCritica(registro, QStringLiteral("Todos"), m_escolaInep,
                             QStringLiteral("Nenhum dado importado pois o registro não possui campos."));
            Importacao().LinhaNaoImportada(registro);
            continue;
        }
        m_turmaInep = Inteiro(registro, QStringLiteral("CODIGO TURMA INEP"));
        const QString chave = Texto(registro, QStringLiteral("CODIGO TURMA ENTIDADE"));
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
        if (!chave.isEmpty())
            porChave.insert(chave, registro);
        if (m_turmaInep > 0)
            porCodigoInep.insert(m_turmaInep, registro);
        PersistirTurma(registro, acao);
    }
    // A school without class lines (its school lines alone, say) has
    // nothing wrong: no critic is said of the lines it does not have.
}

void TLGPersistirImportacaoTurmaRegular::PersistirTurma(TRegistro* registro20, TImportacaoCenso::EnAcaoEscola acao)
{
    m_turmaInep = Inteiro(registro20, QStringLiteral("CODIGO TURMA INEP"));
    const QString chave = Texto(registro20, QStringLiteral("CODIGO TURMA ENTIDADE"));
    const int turma = CodigoTurmaDoSistema(chave);
    const qint64 escolarizacao = Inteiro(registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO"));
    m_ata.reset();
    // What the import takes of a class is its census code, into the class's
    // minutes (an import never makes a class): a class new to the census
    // brings none, and its line has nothing here to land on.
    if (m_turmaInep <= 0) {
        Importacao().SetDestino(registro20, TImportacaoCenso::EnDestinoLinha::SemDestino);
        return;
    }
    const QString semAta = QStringLiteral("Não existe no sistema ata da turma regular com o código informado.");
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
    if (acao != TImportacaoCenso::EscolaAlterada) {
        naoImportada(QStringLiteral("A escola desta linha (registro 00) não foi salva: o código INEP %1 da turma não "
                                    "foi gravado.")
                         .arg(codigo));
        return;
    }
    bool falhou = false;
    try {
        if (turma > 0 && escolarizacao == 1)
            m_ata = m_atas.Criar()->RecuperarAtaPorTurmaCenso(turma, Importacao().CodigoEscola());
        if (m_ata && m_ata->Codigo() > 0)
            falhou = !m_atas.Criar()->PersistirCodigoINEPTurmaNasAtas(*m_ata, m_turmaInep);
    } catch (const std::exception& erro) {
        if (Progresso::Cancelado(erro))
            throw;
        falhou = true;
    }
    if (falhou) {
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA INEP"), m_escolaInep,
                              QStringLiteral("Não foi possível importar o código da turma INEP na ata."));
        Importacao().LinhaNaoImportada(registro20);
    } else if (m_ata && m_ata->Codigo() > 0) {
        Importacao().SetDestino(registro20, TImportacaoCenso::EnDestinoLinha::CodigoGravado);
    } else if (escolarizacao != 1) {
        naoImportada(QStringLiteral("A turma não é de escolarização (ATENDIMENTO ESCOLARIZACAO %1): só as turmas "
                                    "regulares têm ata de resultados finais para receber o código INEP %2.")
                         .arg(Texto(registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO")), codigo));
    } else if (chave.isEmpty()) {
        naoImportada(QStringLiteral("A linha não traz o código da turma neste sistema (CODIGO TURMA ENTIDADE), pelo "
                                    "qual a ata é encontrada: o código INEP %1 da turma não foi gravado.")
                         .arg(codigo));
    } else if (turma <= 0) {
        naoImportada(QStringLiteral("O código %1 da turma (CODIGO TURMA ENTIDADE) não é o de nenhuma turma deste "
                                    "sistema: o código INEP %2 da turma não foi gravado.")
                         .arg(chave, codigo));
    } else if (m_atas.Criar()->TurmaCensoNaoFinalizada(turma, Importacao().CodigoEscola())) {
        // A file read back before the class is closed, as soon as the census
        // returns it: the minutes that keep the code come with the closing.
        naoImportada(QStringLiteral("A turma de código %1 ainda não foi finalizada: a ata de resultados finais, que "
                                    "recebe o código INEP %2 da turma, é gerada quando a turma é finalizada. ")
                         .arg(turma)
                         .arg(codigo)
                     + ImportarDeNovoAposFinalizar());
    } else {
        naoImportada(QString());
    }
}
