/*
 * Wraps a grid's item model and column templates so that an output can read typed values and
 * display texts by row and column. BuscarTodas loads the rows first; ColunasVisiveis then resolves
 * each column, and the columns it returns are the ones to pass to Valor and Texto. Moving the
 * current row and switching repainting go to the data set that ConjuntoDados finds, and do nothing
 * when there is none. A null model counts as no rows and no visible columns.
 */
#include "ClsGradeSaida.h"

#include "ClsConjuntoDados.h"

#include <QAbstractProxyModel>

TGradeSaida::TGradeSaida(QAbstractItemModel* modelo, QList<TColunaSaida> colunas, TConjuntoDados* dados)
    : m_modelo(modelo), m_colunas(std::move(colunas)), m_dados(dados)
{
}

TConjuntoDados* TGradeSaida::ConjuntoDados() const
{
    if (m_dados)
        return m_dados;
    // Steps down one proxy per turn. A model that is neither a data set nor a proxy, or a proxy
    // without a source, ends the walk with null.
    QAbstractItemModel* modelo = m_modelo;
    while (modelo) {
        if (auto* dados = qobject_cast<TConjuntoDados*>(modelo))
            return dados;
        auto* proxy = qobject_cast<QAbstractProxyModel*>(modelo);
        modelo = proxy ? proxy->sourceModel() : nullptr;
    }
    return nullptr;
}

void TGradeSaida::BuscarTodas() const
{
    if (!m_modelo)
        return;
    if (TConjuntoDados* dados = ConjuntoDados())
        dados->BuscarTodos();
    // The outer model is asked as well, because a model laid over the data set can hold back rows
    // of its own.
    while (m_modelo->canFetchMore(QModelIndex()))
        m_modelo->fetchMore(QModelIndex());
}

int TGradeSaida::QuantidadeLinhas() const
{
    return m_modelo ? m_modelo->rowCount() : 0;
}

// Needs a non-null m_modelo, which ColunasVisiveis checks before it calls. The first matching
// header wins; -1 means no match.
int TGradeSaida::ColunaDoCampo(const QString& campo) const
{
    for (int c = 0; c < m_modelo->columnCount(); ++c)
        if (m_modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

EnTipoColunaSaida TGradeSaida::TipoDoValor(const QVariant& valor)
{
    // A null that carries a type is still valid and yields that type's kind; an invalid variant
    // yields Automatico.
    return valor.isValid() ? TipoDoMetaTipo(valor.typeId()) : EnTipoColunaSaida::Automatico;
}

EnTipoColunaSaida TGradeSaida::TipoDoMetaTipo(int tipo)
{
    switch (tipo) {
    case QMetaType::UnknownType:
        return EnTipoColunaSaida::Automatico;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return EnTipoColunaSaida::Inteiro;
    case QMetaType::Float:
    case QMetaType::Double:
        return EnTipoColunaSaida::Real;
    case QMetaType::QDate:
        return EnTipoColunaSaida::Data;
    case QMetaType::QDateTime:
        return EnTipoColunaSaida::DataHora;
    default:
        return EnTipoColunaSaida::Texto;
    }
}

QList<TColunaSaida> TGradeSaida::ColunasVisiveis() const
{
    QList<TColunaSaida> visiveis;
    if (!m_modelo)
        return visiveis;
    const int linhas = QuantidadeLinhas();
    // The template is taken by copy, so resolving it here leaves m_colunas unchanged.
    for (TColunaSaida coluna : m_colunas) {
        if (!coluna.Visivel)
            continue;
        if (coluna.ColunaModelo < 0)
            coluna.ColunaModelo = ColunaDoCampo(coluna.Campo);
        if (coluna.ColunaModelo < 0 || coluna.ColunaModelo >= m_modelo->columnCount())
            continue;
        if (coluna.Tipo == EnTipoColunaSaida::Automatico) {
            // The first value that is not null tells the field's kind; a
            // column of nulls only is text.
            coluna.Tipo = EnTipoColunaSaida::Texto;
            // Valor reads through ColunaModelo, so the column had to be resolved above. With the
            // values null, null, 7 the scan stops at the third row and the kind is Inteiro.
            for (int l = 0; l < linhas; ++l) {
                const QVariant valor = Valor(l, coluna);
                if (!valor.isNull() && TipoDoValor(valor) != EnTipoColunaSaida::Automatico) {
                    coluna.Tipo = TipoDoValor(valor);
                    break;
                }
            }
        }
        visiveis << coluna;
    }
    return visiveis;
}

QVariant TGradeSaida::Valor(int linha, const TColunaSaida& coluna) const
{
    return m_modelo->data(m_modelo->index(linha, coluna.ColunaModelo), Qt::EditRole);
}

QString TGradeSaida::Texto(int linha, const TColunaSaida& coluna) const
{
    return m_modelo->data(m_modelo->index(linha, coluna.ColunaModelo), Qt::DisplayRole).toString();
}

int TGradeSaida::LinhaAtual() const
{
    const TConjuntoDados* dados = ConjuntoDados();
    return dados ? dados->RegistroAtual() : -1;
}

void TGradeSaida::IrParaLinha(int linha) const
{
    // On an empty data set even row 0 is ignored, since 0 < 0 is false.
    if (TConjuntoDados* dados = ConjuntoDados(); dados && linha >= 0 && linha < dados->rowCount())
        dados->SetRegistroAtual(linha);
}

void TGradeSaida::DesabilitarControles() const
{
    if (TConjuntoDados* dados = ConjuntoDados())
        dados->DesabilitarControles();
}

void TGradeSaida::HabilitarControles() const
{
    if (TConjuntoDados* dados = ConjuntoDados())
        dados->HabilitarControles();
}
