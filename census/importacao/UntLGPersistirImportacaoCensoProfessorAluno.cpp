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

TLGPersistirImportacaoCensoProfessorAluno::~TLGPersistirImportacaoCensoProfessorAluno() = default;

QString TLGPersistirImportacaoCensoProfessorAluno::GetCodigoInep() const
{
    return QString();
}

TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa
TLGPersistirImportacaoCensoProfessorAluno::TipoPessoa(const TRegistro* registro00, const TRegistro* registro30)
{
    return TipoPessoa(TIndiceLinhasEscola(registro00), registro30);
}

TLGPersistirImportacaoCensoProfessorAluno::EnTipoPessoa
TLGPersistirImportacaoCensoProfessorAluno::TipoPessoa(const TIndiceLinhasEscola& indice, const TRegistro* registro30)
{
    const qint64 inep = Inteiro(registro30, QStringLiteral("CODIGO INEP"));
    if (inep > 0) {
        if (indice.TemPessoa(QStringLiteral("40"), inep) || indice.TemPessoa(QStringLiteral("50"), inep))
            return EnTipoPessoa::Servidor;
        if (indice.TemPessoa(QStringLiteral("60"), inep))
            return EnTipoPessoa::Aluno;
        return EnTipoPessoa::Nenhum;
    }
    // Every person new to the census reads 0: a code of 0 would take the
    // school's first new teacher's lines for a student's.
    const QString chave = Texto(registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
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
    if (!Registro00()) {
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
        return;
    }
    m_escolaInep = Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
    const auto situacao =
        EnSituacaoEscola::CodigoToSituacaoEscola(int(Inteiro(Registro00(), TNomeColuna("SITUACAO"))));
    if (situacao != EnSituacaoEscola::EmAtividade) {
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
        NaoImportarPessoas(situacao);
        return;
    }
    m_indice = std::make_unique<TIndiceLinhasEscola>(Registro00());
    // The people first, then the managers (a manager new to the census is
    // named by the file's key of a person just imported), then the links,
    // which go with their person.
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro30)
            continue;
        m_registro30 = registro;
        if (registro->ContCampos() == 0) {
            nulo(EnRegistroCensoNovo::Registro30, semCampos);
            Importacao().LinhaNaoImportada(registro);
        } else {
            PersistirPessoa(registro);
        }
        Progresso::Atual().Incrementar(1);
    }
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro40)
            continue;
        m_registro40 = registro;
        if (registro->ContCampos() == 0) {
            nulo(EnRegistroCensoNovo::Registro40, semCampos);
            Importacao().LinhaNaoImportada(registro);
        } else {
            TLGPersistirImportacaoCensoProfessor gestor(Importacao(), Registro00(), nullptr, registro);
            gestor.Persistir();
        }
    }
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        const auto tipo = EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo());
        if (tipo == EnRegistroCensoNovo::Registro50 || tipo == EnRegistroCensoNovo::Registro60)
            DestinoVinculo(registro);
    }
    if (!m_registro30)
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
    if (!m_registro40)
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
}

void TLGPersistirImportacaoCensoProfessorAluno::PersistirPessoa(TRegistro* registro30)
{
    bool importada = false;
    switch (TipoPessoa(*m_indice, registro30)) {
    case EnTipoPessoa::Servidor: {
        TLGPersistirImportacaoCensoProfessor servidor(Importacao(), Registro00(), registro30, nullptr);
        servidor.Persistir();
        importada = servidor.Importada();
        break;
    }
    case EnTipoPessoa::Aluno: {
        TLGPersistirImportacaoCensoAluno aluno(Importacao(), Registro00(), registro30, m_indice.get());
        aluno.Persistir();
        importada = aluno.Importada();
        break;
    }
    case EnTipoPessoa::Nenhum: {
        const qint64 inep = Inteiro(registro30, QStringLiteral("CODIGO INEP"));
        const QString chave = Texto(registro30, QStringLiteral("CODIGO PESSOA ENTIDADE"));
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
    const QString chave = TIndiceLinhasEscola::ChavePessoa(registro30);
    if (!chave.isEmpty() && !m_pessoas.contains(chave))
        m_pessoas.insert(chave, {importada, NumeroLinha(registro30)});
}

void TLGPersistirImportacaoCensoProfessorAluno::DestinoVinculo(TRegistro* vinculo)
{
    if (vinculo->ContCampos() == 0) {
        Importacao().LinhaNaoImportada(vinculo);
        return;
    }
    const QString chave = TIndiceLinhasEscola::ChavePessoa(vinculo);
    const auto pessoa = m_pessoas.constFind(chave);
    if (pessoa != m_pessoas.constEnd() && pessoa->Importada) {
        Importacao().LinhaImportada(vinculo);
        return;
    }
    QString motivo;
    if (pessoa != m_pessoas.constEnd()) {
        motivo = pessoa->Linha.isEmpty()
                     ? QStringLiteral("A linha não foi importada: a pessoa deste vínculo não foi importada (veja a "
                                      "crítica da sua linha do registro 30).")
                     : QStringLiteral("A linha não foi importada: a pessoa deste vínculo, da linha %1 (registro 30), "
                                      "não foi importada (veja a crítica daquela linha).")
                           .arg(pessoa->Linha);
    } else {
        const QString inep = Texto(vinculo, QStringLiteral("CODIGO INEP"));
        const QString propria = Texto(vinculo, QStringLiteral("CODIGO PESSOA ENTIDADE"));
        const QString quem = propria.isEmpty() ? QStringLiteral("código INEP %1").arg(inep) : propria;
        // The reader may have refused the person's line: it named it by the
        // same key.
        const auto recusa = RecusaDaLeitura([&](const TCritica& c) {
            return c.Registro().trimmed() == QLatin1String("30") && c.CodigoEscolaInep() == m_escolaInep
                   && c.Campo().isEmpty() && !c.Codigo().isEmpty() && (c.Codigo() == propria || c.Codigo() == inep);
        });
        motivo = recusa ? QStringLiteral("A linha não foi importada: a linha %1, do registro 30 da pessoa deste vínculo "
                                         "(%2), foi recusada na leitura do arquivo (%3).")
                              .arg(recusa->Linha, quem, recusa->Descricao)
                        : QStringLiteral("A linha não foi importada: o arquivo não traz a linha do registro 30 da pessoa "
                                         "deste vínculo (%1).")
                              .arg(quem);
    }
    AdicionarCritica(vinculo, QStringLiteral("Todos"), m_escolaInep, motivo);
    Importacao().LinhaNaoImportada(vinculo);
}

void TLGPersistirImportacaoCensoProfessorAluno::NaoImportarPessoas(EnSituacaoEscola::Valores situacao)
{
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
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
