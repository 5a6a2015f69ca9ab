/*
 * Indexes the lines of one school so that a link's person and class, and a person's links, are
 * found by hash lookup instead of a walk through the file. The constructor does all the work in
 * two passes, people and classes first and then the links resolved against them; the other methods
 * only read. The maps hold bare pointers to the school's lines and use their addresses as keys, so
 * the index is good only while those records stay alive and unchanged.
 */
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

EnRegistroCensoNovo::Valores Tipo(const TRegistro* linha)
{
    return EnRegistroCensoNovo::StrToRegistroCenso(linha->GetTipo());
}
}  // namespace

// Zero stands for any type that is not a link: the constructor skips such lines and TemVinculo
// answers false for them.
quint8 TIndiceLinhasEscola::Bit(const QString& tipo)
{
    switch (EnRegistroCensoNovo::StrToRegistroCenso(tipo)) {
    case EnRegistroCensoNovo::Registro40:
        return Vinculo40;
    case EnRegistroCensoNovo::Registro50:
        return Vinculo50;
    case EnRegistroCensoNovo::Registro60:
        return Vinculo60;
    default:
        return 0;
    }
}

TIndiceLinhasEscola::TIndiceLinhasEscola(const TRegistro* registro00)
{
    if (!registro00)
        return;
    // The people and classes first: a link may come before its person.
    for (int i = 0; i < registro00->ContRegistros(); ++i) {
        TRegistro* linha = registro00->GetRegistro(i);
        switch (Tipo(linha)) {
        case EnRegistroCensoNovo::Registro20: {
            const qint64 inep = B::Inteiro(linha, kTurmaInep);
            const QString entidade = B::Texto(linha, kTurmaEntidade);
            // The first class of a code wins, as a walk in file order would
            // find it. A link may name its class by either code.
            if (inep > 0 && !m_turmasPorInep.contains(inep))
                m_turmasPorInep.insert(inep, linha);
            if (!entidade.isEmpty() && !m_turmasPorEntidade.contains(entidade))
                m_turmasPorEntidade.insert(entidade, linha);
            break;
        }
        case EnRegistroCensoNovo::Registro30: {
            const qint64 inep = B::Inteiro(linha, kInep);
            const QString chave = B::Texto(linha, kPessoaEntidade);
            // Key and census code are claimed independently: a line whose code an earlier line
            // already holds can still be found by its own key.
            if (!chave.isEmpty() && !m_pessoasPorChave.contains(chave))
                m_pessoasPorChave.insert(chave, linha);
            if (inep > 0 && !m_pessoasPorInep.contains(inep)) {
                m_pessoasPorInep.insert(inep, linha);
                // The zero entry marks the code as belonging to a person line; the second pass
                // adds bits only to codes entered here.
                m_vinculosPorInep.insert(inep, 0);
            }
            break;
        }
        default:
            break;
        }
    }
    for (int i = 0; i < registro00->ContRegistros(); ++i) {
        TRegistro* linha = registro00->GetRegistro(i);
        const quint8 bit = Bit(linha->GetTipo());
        if (!bit)
            continue;
        // Every person line with the census code is of that kind, the
        // file's later lines with it included.
        const qint64 inep = B::Inteiro(linha, kInep);
        if (inep > 0)
            if (const auto porInep = m_vinculosPorInep.find(inep); porInep != m_vinculosPorInep.end())
                *porInep |= bit;
        // Resolves to a single line, unlike the marking by code above. If two person lines share
        // code 12 with keys A and B, a type 60 link with key A and code 12 makes TemVinculo true
        // for both, but only A lists it in Vinculos60.
        const TRegistro* pessoa = Pessoa(linha);
        if (!pessoa)
            continue;
        m_vinculosPorPessoa[pessoa] |= bit;
        if (bit == Vinculo60)
            m_vinculos60[pessoa].append(linha);
    }
}

// The file's key is tried before the census code; a key that matches no person line falls through
// to the code.
const TRegistro* TIndiceLinhasEscola::Pessoa(const TRegistro* linha) const
{
    const QString chave = B::Texto(linha, kPessoaEntidade);
    if (!chave.isEmpty())
        if (const TRegistro* pessoa = m_pessoasPorChave.value(chave))
            return pessoa;
    const qint64 inep = B::Inteiro(linha, kInep);
    return inep > 0 ? m_pessoasPorInep.value(inep) : nullptr;
}

bool TIndiceLinhasEscola::TemVinculo(const TRegistro* registro30, const QString& tipo) const
{
    const quint8 bit = Bit(tipo);
    const qint64 inep = B::Inteiro(registro30, kInep);
    return (m_vinculosPorPessoa.value(registro30) & bit) || (inep > 0 && (m_vinculosPorInep.value(inep) & bit));
}

QList<TRegistro*> TIndiceLinhasEscola::Vinculos60(const TRegistro* registro30) const
{
    // Matches by address, so it takes the very record the constructor visited, not a copy. The
    // links come in file order, and a person without any gets an empty list.
    return m_vinculos60.value(registro30);
}

// The census code goes first here, the reverse of Pessoa, and a code no class holds falls back to
// the file's key.
TRegistro* TIndiceLinhasEscola::Turma(const TRegistro* vinculo) const
{
    if (!vinculo)
        return nullptr;
    const qint64 inep = B::Inteiro(vinculo, kTurmaInep);
    if (inep > 0)
        if (TRegistro* turma = m_turmasPorInep.value(inep))
            return turma;
    const QString entidade = B::Texto(vinculo, kTurmaEntidade);
    return entidade.isEmpty() ? nullptr : m_turmasPorEntidade.value(entidade);
}

// Ignores the link's census code. For a link with the code of class X and the key of class Y,
// Turma gives X and this gives Y.
TRegistro* TIndiceLinhasEscola::TurmaPelaChave(const TRegistro* vinculo) const
{
    const QString entidade = vinculo ? B::Texto(vinculo, kTurmaEntidade) : QString();
    return entidade.isEmpty() ? nullptr : m_turmasPorEntidade.value(entidade);
}
