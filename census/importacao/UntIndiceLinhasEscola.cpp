#include "UntIndiceLinhasEscola.h"

#include "ClsRegistro.h"
#include "EnumRegistroCensoNovo.h"
#include "UntLGPersistirImportacao.h"

namespace {
using B = TLGPersistirImportacao;
const QString kInep = QStringLiteral("CODIGO INEP");
const QString kPessoaEntidade = QStringLiteral("CODIGO PESSOA ENTIDADE");
const QString kTurmaInep = QStringLiteral("CODIGO TURMA INEP");
const QString kTurmaEntidade = QStringLiteral("CODIGO TURMA ENTIDADE");

QString ChaveTipo(const QString& tipo, qint64 codigoInep)
{
    return tipo + QLatin1Char('|') + QString::number(codigoInep);
}
}  // namespace

TIndiceLinhasEscola::TIndiceLinhasEscola(const TRegistro* registro00)
{
    if (!registro00)
        return;
    for (int i = 0; i < registro00->ContRegistros(); ++i) {
        TRegistro* linha = registro00->GetRegistro(i);
        const QString tipo = linha->GetTipo();
        switch (EnRegistroCensoNovo::StrToRegistroCenso(tipo)) {
        case EnRegistroCensoNovo::Registro20: {
            const qint64 inep = B::Inteiro(linha, kTurmaInep);
            const QString entidade = B::Texto(linha, kTurmaEntidade).trimmed();
            // The first class of a code wins, as a walk in file order would find it.
            if (inep > 0)
                m_turmasPorInep.insert(inep, m_turmasPorInep.value(inep, linha));
            else if (!entidade.isEmpty())
                m_turmasPorEntidade.insert(entidade, m_turmasPorEntidade.value(entidade, linha));
            break;
        }
        case EnRegistroCensoNovo::Registro40:
        case EnRegistroCensoNovo::Registro50:
        case EnRegistroCensoNovo::Registro60: {
            const qint64 inep = B::Inteiro(linha, kInep);
            if (inep > 0)
                m_pessoasPorTipo.insert(ChaveTipo(tipo, inep));
            if (EnRegistroCensoNovo::StrToRegistroCenso(tipo) == EnRegistroCensoNovo::Registro60) {
                const QString chave = ChavePessoa(linha);
                if (!chave.isEmpty())
                    m_vinculos60[chave].append(linha);
            }
            break;
        }
        default:
            break;
        }
    }
}

QString TIndiceLinhasEscola::ChavePessoa(const TRegistro* registro)
{
    const qint64 inep = B::Inteiro(registro, kInep);
    if (inep > 0)
        return QStringLiteral("I") + QString::number(inep);
    // Every person new to the census reads 0: only the system's own key
    // tells them apart.
    const QString propria = B::Texto(registro, kPessoaEntidade);
    return propria.isEmpty() ? QString() : QStringLiteral("E") + propria;
}

bool TIndiceLinhasEscola::TemPessoa(const QString& tipo, qint64 codigoInep) const
{
    return m_pessoasPorTipo.contains(ChaveTipo(tipo, codigoInep));
}

QList<TRegistro*> TIndiceLinhasEscola::Vinculos60(const TRegistro* registro30) const
{
    const QString chave = ChavePessoa(registro30);
    return chave.isEmpty() ? QList<TRegistro*>() : m_vinculos60.value(chave);
}

TRegistro* TIndiceLinhasEscola::Turma(const TRegistro* vinculo) const
{
    if (!vinculo)
        return nullptr;
    const qint64 inep = B::Inteiro(vinculo, kTurmaInep);
    if (inep > 0)
        return m_turmasPorInep.value(inep);
    const QString entidade = B::Texto(vinculo, kTurmaEntidade).trimmed();
    return entidade.isEmpty() ? nullptr : m_turmasPorEntidade.value(entidade);
}
