/*
 * Reads and writes the document models through one data access object. Listar and Existente only
 * query, and their exceptions reach the caller. Persistir and Excluir each work inside a named
 * logical transaction and turn exceptions into false, so their callers must test the result. In
 * both, the log entry is made after the transaction is confirmed.
 */
#include "UntLGModelosDocumentos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "EnumModulos.h"
#include "UntDataAccess.h"
#include "UntVelkorLog.h"

namespace {
const QString kTransacaoPersistir = QStringLiteral("PersistirModeloDocumento");
const QString kTransacaoExcluir = QStringLiteral("ExcluirModeloDocumento");
}

TLGModelosDocumentos::TLGModelosDocumentos() : m_dados(std::make_unique<TDataAccess>())
{
}

// Defined here because the header only declares TDataAccess, and unique_ptr needs the whole type
// to delete it.
TLGModelosDocumentos::~TLGModelosDocumentos() = default;

std::unique_ptr<TListaModelosDocumentos> TLGModelosDocumentos::Listar()
{
    auto lista = std::make_unique<TListaModelosDocumentos>();
    auto consulta = m_dados->NovoSQL();
    consulta->SetSQL(QStringLiteral("SELECT CODIGOMODELODOCUMENTO, NOMEDOCUMENTO, MODULO, MODELO "
                                    "FROM TABMODELOSDOCUMENTOS ORDER BY CODIGOMODELODOCUMENTO"));
    // The end is tested before the first read, so an empty table gives an empty list, not null.
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo()) {
        auto modelo = std::make_unique<TModeloDocumento>();
        modelo->SetCodigo(consulta->Campo(QStringLiteral("CODIGOMODELODOCUMENTO")).toInt());
        modelo->SetNomeDocumento(consulta->Campo(QStringLiteral("NOMEDOCUMENTO")).toString());
        modelo->SetModulo(consulta->Campo(QStringLiteral("MODULO")).toString());
        modelo->SetModelo(consulta->Campo(QStringLiteral("MODELO")).toString());
        lista->Adiciona(std::move(modelo));
    }
    return lista;
}

bool TLGModelosDocumentos::Existente(const TModeloDocumento& modelo)
{
    auto consulta = m_dados->NovoSQL();
    // Leaving out the model's own code lets it be saved again under its own name: model 7 does not
    // clash with itself, but model 8 with the same name and module does.
    consulta->SetSQL(QStringLiteral("SELECT COUNT(*) FROM TABMODELOSDOCUMENTOS WHERE NOMEDOCUMENTO = :NOME "
                                    "AND MODULO = :MODULO AND CODIGOMODELODOCUMENTO <> :CODIGO"));
    consulta->SetParametro(QStringLiteral("NOME"), modelo.NomeDocumento());
    consulta->SetParametro(QStringLiteral("MODULO"), modelo.Modulo());
    consulta->SetParametro(QStringLiteral("CODIGO"), modelo.Codigo());
    consulta->Executar();
    return !consulta->Eof() && consulta->Valor(0).toInt() > 0;
}

// `acao` only chooses the log entry. The procedure is not told of it and receives just the code,
// so the two must agree: an inclusion comes with a model that has no code yet.
bool TLGModelosDocumentos::Persistir(EnAcao::Valores acao, TModeloDocumento& modelo)
{
    try {
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRMODELODOCUMENTO"));
        // A code of 0 or less goes as null, the mark of a model not yet stored.
        procedimento->SetParametro(QStringLiteral("INCODIGOMODELODOCUMENTO"),
                                   modelo.Codigo() > 0 ? QVariant(modelo.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INNOMEDOCUMENTO"), modelo.NomeDocumento());
        procedimento->SetParametro(QStringLiteral("INMODULO"), modelo.Modulo());
        // A text of nothing but blanks goes as null; any other goes whole, with its outer blanks.
        procedimento->SetParametro(QStringLiteral("INMODELO"),
                                   modelo.Modelo().trimmed().isEmpty() ? QVariant() : QVariant(modelo.Modelo()));
        procedimento->Executar();
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOMODELODOCUMENTO")).toInt();
        transacao.Confirmar();
        // The model takes its code only after the confirmation, so a save that fails before it
        // leaves the caller's object as it was.
        modelo.SetCodigo(codigo);
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloModelosDocumentos, codigo);
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloModelosDocumentos, codigo);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGModelosDocumentos::Excluir(int codigo)
{
    try {
        TTransacaoLogica transacao(kTransacaoExcluir);
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(QStringLiteral("DELETE FROM TABMODELOSDOCUMENTOS WHERE CODIGOMODELODOCUMENTO = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        transacao.Confirmar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloModelosDocumentos, codigo);
        return true;
    } catch (const Excecao& erro) {
        // Only a foreign key violation is explained to the user; other failures just return false.
        // This handler has to stand before the one for std::exception, which would otherwise catch
        // the error first.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("Modelo de documento")));
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
