// TLGTurmas: the single instance, its dependencies, the module's
// transaction, the class dialogs and the statement helpers the other units
// of the class logic share.
#include "UntLGTurmas.h"

#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoesTurmas.h"
#include "UntLGConfiguracoes.h"
#include "UntServicosTurmas.h"

namespace {
const QString kTransacaoModulo = QStringLiteral("TURMAS");

bool FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}
}  // namespace

// ----- the single instance -----

TLGTurmas::TLGTurmas() : m_dados(std::make_unique<TDataAccess>()), m_periodoAno(std::make_unique<TPeriodoAno>())
{
}

const QString TLGTurmas::kOrigemConsulta = QStringLiteral("TURMAS");

TLGTurmas::~TLGTurmas()
{
    LiberarDependencias();
    FecharJanelaAoLiberar();
}

void TLGTurmas::SetAlunos(std::shared_ptr<IAlunosTurmas> alunos)
{
    ServicosTurmas::Alunos() = std::move(alunos);
}

void TLGTurmas::SetAtas(std::shared_ptr<IAtasTurmas> atas)
{
    ServicosTurmas::Atas() = std::move(atas);
}

void TLGTurmas::SetJanelas(std::shared_ptr<IJanelasTurmas> janelas)
{
    ServicosTurmas::Janelas() = std::move(janelas);
}

void TLGTurmas::CriarDependencias()
{
    m_dependencias.Criar();
}

void TLGTurmas::LiberarDependencias()
{
    // The diary logic lives while the class logic that had it made lives.
    LiberarDiarios();
    m_dependencias.Liberar();
}

bool TLGTurmas::CriouDependencia(EnModulos::Valores modulo) const
{
    return m_dependencias.Criou(modulo);
}

// ----- the module's transaction -----

void TLGTurmas::IniciarTransacao()
{
    m_dados->IniciaTransacao(kTransacaoModulo);
}

void TLGTurmas::ConfirmarTransacao()
{
    m_dados->ConfirmaTransacao(kTransacaoModulo);
}

void TLGTurmas::CancelarTransacao()
{
    m_dados->CancelaTransacao(kTransacaoModulo);
}

// ----- the class dialogs -----

// Reads the class into a holder of this call, points the loaded class of
// its kind at it while the dialog is open and gives the previous one back
// when the call ends (a dialog opened from inside another one must not
// leave the outer dialog's class freed or replaced). The transaction scope
// rolls back on every way out unless the dialog was confirmed.
template <class Turma, class Ler>
bool TLGTurmas::AbrirCadastro(EnAcao::Valores acao, int codigo, Turma*& carregada, const Ler& ler,
                              bool (IJanelasTurmas::*cadastrar)(Turma&, EnAcao::Valores), int& codigoSalvo)
{
    const std::shared_ptr<IJanelasTurmas> janelas = ServicosTurmas::Janelas();
    if (!janelas)
        throw Excecao(QStringLiteral("O cadastro de turmas não está disponível nesta versão do sistema."));
    Turma* anterior = carregada;
    struct TRestaurar {
        Turma*& Carregada;
        Turma* Anterior;
        ~TRestaurar() { Carregada = Anterior; }
    } restaurar{carregada, anterior};

    TTransacaoLogica transacao(kTransacaoModulo);
    std::unique_ptr<Turma> turma = ler(acao == EnAcao::Inclusao ? 0 : codigo);
    carregada = turma.get();
    const bool confirmado = ((*janelas).*cadastrar)(*turma, acao);
    if (confirmado) {
        transacao.Confirmar();
        codigoSalvo = turma->Codigo();
    }
    return confirmado;
}

bool TLGTurmas::CadastrarTurma(EnAcao::Valores acao, int codigo)
{
    int codigoSalvo = 0;
    const auto ler = [this](int c) { return RecuperarTurma(c); };
    if (!AbrirCadastro(acao, codigo, m_turmaCarregada, ler, &IJanelasTurmas::CadastrarTurma, codigoSalvo))
        return false;
    if (acao == EnAcao::Inclusao && codigoSalvo > 0) {
        CadastrarTurma(EnAcao::Alteracao, codigoSalvo);
        if (!FecharJanelas())
            CadastrarTurma(EnAcao::Inclusao, 0);
    }
    return true;
}

bool TLGTurmas::CadastrarTurmaAEE(EnAcao::Valores acao, int codigo)
{
    int codigoSalvo = 0;
    const auto ler = [this](int c) { return RecuperarTurmaAEE(c); };
    if (!AbrirCadastro(acao, codigo, m_turmaAEECarregada, ler, &IJanelasTurmas::CadastrarTurmaAEE, codigoSalvo))
        return false;
    if (acao == EnAcao::Inclusao && codigoSalvo > 0) {
        CadastrarTurmaAEE(EnAcao::Alteracao, codigoSalvo);
        if (!FecharJanelas())
            CadastrarTurmaAEE(EnAcao::Inclusao, 0);
    }
    return true;
}

bool TLGTurmas::CadastrarTurmaComplementar(EnAcao::Valores acao, int codigo)
{
    int codigoSalvo = 0;
    const auto ler = [this](int c) { return RecuperarTurmaComplementar(c); };
    if (!AbrirCadastro(acao, codigo, m_turmaComplementarCarregada, ler,
                       &IJanelasTurmas::CadastrarTurmaComplementar, codigoSalvo))
        return false;
    if (acao == EnAcao::Inclusao && codigoSalvo > 0) {
        CadastrarTurmaComplementar(EnAcao::Alteracao, codigoSalvo);
        if (!FecharJanelas())
            CadastrarTurmaComplementar(EnAcao::Inclusao, 0);
    }
    return true;
}

// ----- statements -----

std::unique_ptr<TComandoSQL> TLGTurmas::Consultar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

QVariant TLGTurmas::ConsultarValor(const QString& sql, const TParametros& parametros)
{
    auto comando = Consultar(sql, parametros);
    return comando->Eof() ? QVariant() : comando->Valor(0);
}

QStringList TLGTurmas::ConsultarTextos(const QString& sql, const TParametros& parametros)
{
    QStringList textos;
    for (auto comando = Consultar(sql, parametros); !comando->Eof(); comando->Proximo())
        textos << comando->Valor(0).toString();
    return textos;
}

void TLGTurmas::Executar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
}

bool TLGTurmas::ExecutarEm(const QString& transacao, const QString& sql, const TParametros& parametros)
{
    try {
        TTransacaoLogica escopo(transacao);
        Executar(sql, parametros);
        escopo.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}
