// The posts of the staff, kept with the settings: listing, the posts dialog,
// saving, deleting and the duplicate check.
#include "UntLGConfiguracoes.h"

#include "ClsBancoDados.h"
#include "ClsCargo.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "EnumModulos.h"
#include "UntDataAccess.h"
#include "UntVelkorLog.h"

namespace {
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");
}

std::unique_ptr<TListaCargos> TLGConfiguracoes::ListarCargos()
{
    auto lista = std::make_unique<TListaCargos>();
    if (!m_Conectado)
        return lista;
    auto consulta = m_dados->NovoSQL(
        QStringLiteral("SELECT OUTCODIGOCARGO, OUTCARGO, OUTCARGOCENSO, OUTPREDEFINIDO FROM PROCRECUPERARCARGOS"));
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo()) {
        auto cargo = std::make_unique<TCargo>();
        cargo->SetCodigo(consulta->Campo(QStringLiteral("OUTCODIGOCARGO")).toInt());
        cargo->SetCargo(consulta->Campo(QStringLiteral("OUTCARGO")).toString());
        cargo->SetCargoCenso(
            EnCargoCenso::CodigoToCargoCenso(consulta->Campo(QStringLiteral("OUTCARGOCENSO")).toInt()));
        cargo->SetPredefinido(
            consulta->Campo(QStringLiteral("OUTPREDEFINIDO")).toString().trimmed().compare(kSim, Qt::CaseInsensitive)
            == 0);
        lista->Adiciona(std::move(cargo));
    }
    return lista;
}

QStringList TLGConfiguracoes::ListarNomesCargos()
{
    QStringList nomes;
    for (const QVariant& nome :
         Consultar(QStringLiteral("SELECT DISTINCT CARGO FROM TABCARGOS ORDER BY CODIGOCARGO"), {}))
        nomes << nome.toString();
    return nomes;
}

bool TLGConfiguracoes::CargoExistente(const TCargo& cargo)
{
    return ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = :CARGO "
                                         "AND CODIGOCARGO <> :CODIGO"),
                          {{QStringLiteral("CARGO"), cargo.Cargo()}, {QStringLiteral("CODIGO"), cargo.Codigo()}})
               .toInt()
        > 0;
}

bool TLGConfiguracoes::PersistirCargo(EnAcao::Valores acao, TCargo& cargo)
{
    if (!m_Conectado)
        return false;
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirCargo"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRCARGO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOCARGO"),
                                   cargo.Codigo() > 0 ? QVariant(cargo.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INCARGO"), cargo.Cargo());
        const int censo = EnCargoCenso::ToCodigo(cargo.CargoCenso());
        procedimento->SetParametro(QStringLiteral("INCARGOCENSO"), censo > 0 ? QVariant(censo) : QVariant());
        procedimento->SetParametro(QStringLiteral("INPREDEFINIDO"), cargo.Predefinido() ? kSim : kNao);
        procedimento->Executar();
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOCARGO")).toInt();
        // The log line goes with the save: both are kept or neither.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloCargos, codigo);
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloCargos, codigo);
        transacao.Confirmar();
        cargo.SetCodigo(codigo);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGConfiguracoes::ExcluirCargo(int codigo)
{
    if (!m_Conectado)
        return false;
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirCargo"));
        auto comando = m_dados->NovoSQL(QStringLiteral("DELETE FROM TABCARGOS WHERE CODIGOCARGO = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloCargos, codigo);
        transacao.Confirmar();
        return true;
    } catch (const Excecao& erro) {
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("Cargo")));
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
