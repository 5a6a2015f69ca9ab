#include "UntLGPersistirImportacaoTurmaRegular.h"

#include "ClsAta.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "IntProgresso.h"
#include "UntLGAtas.h"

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

void TLGPersistirImportacaoTurmaRegular::Persistir()
{
    // A school inserted by this import has no minutes yet.
    if (Importacao().AcaoEscola() != TImportacaoCenso::EscolaAlterada || !Registro00())
        return;
    bool algumaTurma = false;
    for (int i = 0; i < Registro00()->ContRegistros(); ++i) {
        TRegistro* registro = Registro00()->GetRegistro(i);
        if (EnRegistroCensoNovo::StrToRegistroCenso(registro->GetTipo()) != EnRegistroCensoNovo::Registro20)
            continue;
        algumaTurma = true;
        m_registro20 = registro;
        if (registro->ContCampos() == 0) {
            AdicionarCritica(registro, QStringLiteral("Todos"), m_escolaInep,
                             QStringLiteral("Nenhum dado importado pois o registro não possui campos."));
            continue;
        }
        m_escolaInep = Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed();
        PersistirTurma(registro);
    }
    if (!algumaTurma)
        AdicionarCritica(nullptr, QStringLiteral("Todos"), Texto(Registro00(), QStringLiteral("CODIGO ESCOLA INEP")).trimmed(),
                         QStringLiteral("Nenhum dado importado pois o registro é nulo."));
}

void TLGPersistirImportacaoTurmaRegular::PersistirTurma(TRegistro* registro20)
{
    m_turmaInep = Inteiro(registro20, QStringLiteral("CODIGO TURMA INEP"));
    const qint64 turma = Inteiro(registro20, QStringLiteral("CODIGO TURMA ENTIDADE"));
    m_ata.reset();
    bool falhou = false;
    try {
        if (m_turmaInep > 0 && turma > 0 && Inteiro(registro20, QStringLiteral("ATENDIMENTO ESCOLARIZACAO")) == 1)
            m_ata = m_atas.Criar()->RecuperarAtaPorTurmaCenso(int(turma));
        if (m_ata && m_ata->Codigo() > 0)
            falhou = !m_atas.Criar()->PersistirCodigoINEPTurmaNasAtas(*m_ata, m_turmaInep);
    } catch (const std::exception& erro) {
        if (Progresso::Cancelado(erro))
            throw;
        falhou = true;
    }
    if (falhou)
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA INEP"), m_escolaInep,
                              QStringLiteral("Não foi possível importar o código da turma INEP na ata."));
    else if (!m_ata || m_ata->Codigo() <= 0)
        AdicionarCriticaCampo(registro20, QStringLiteral("CODIGO TURMA ENTIDADE"), m_escolaInep,
                              QStringLiteral("Não existe no sistema ata da turma regular com o código informado."));
}
