#include "UntLGPersistirImportacaoCensoProfessorAluno.h"

#include "ClsRegistro.h"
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
    if (!Registro00()
        || EnSituacaoEscola::CodigoToSituacaoEscola(int(Inteiro(Registro00(), TNomeColuna("SITUACAO"))))
               != EnSituacaoEscola::EmAtividade) {
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
        return;
    }
    m_indice = std::make_unique<TIndiceLinhasEscola>(Registro00());
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        switch (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo())) {
        case EnRegistroCensoNovo::Registro30:
            m_registro30 = registro;
            if (registro->ContCampos() == 0)
                nulo(EnRegistroCensoNovo::Registro30, semCampos);
            else
                PersistirPessoa(registro);
            Progresso::Atual().Incrementar(1);
            break;
        case EnRegistroCensoNovo::Registro40:
            m_registro40 = registro;
            if (registro->ContCampos() == 0) {
                nulo(EnRegistroCensoNovo::Registro40, semCampos);
            } else {
                TLGPersistirImportacaoCensoProfessor gestor(Importacao(), Registro00(), nullptr, registro);
                gestor.Persistir();
            }
            break;
        default:
            break;
        }
    }
    if (!m_registro30)
        nulo(EnRegistroCensoNovo::Registro30, registroNulo);
    if (!m_registro40)
        nulo(EnRegistroCensoNovo::Registro40, registroNulo);
}

void TLGPersistirImportacaoCensoProfessorAluno::PersistirPessoa(TRegistro* registro30)
{
    switch (TipoPessoa(*m_indice, registro30)) {
    case EnTipoPessoa::Servidor: {
        TLGPersistirImportacaoCensoProfessor servidor(Importacao(), Registro00(), registro30, nullptr);
        servidor.Persistir();
        break;
    }
    case EnTipoPessoa::Aluno: {
        TLGPersistirImportacaoCensoAluno aluno(Importacao(), Registro00(), registro30, m_indice.get());
        aluno.Persistir();
        break;
    }
    case EnTipoPessoa::Nenhum:
        break;
    }
}
