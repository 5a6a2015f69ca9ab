// The course and stage searches: their data sources, the conditions they
// carry with their values, and the dialogs.
#include "UntLGCursos.h"

#include "UntDataAccess.h"

namespace {
const QString kConsultaCursos = QStringLiteral("SELECT DISTINCT CODIGOCURSO, NOME, MODALIDADE, ETAPA FROM VISCURSOS");
const QString kOrdemCursos = QStringLiteral("VISCURSOS.CODIGOCURSO");
const QString kConsultaEtapas = QStringLiteral(
    "SELECT TABETAPA.CODIGOETAPA, TABETAPA.NOME AS ETAPA, TABENSINO.CODIGOENSINO, TABENSINO.NOME AS ENSINO, "
    "TABMODALIDADE.CODIGOMODALIDADE, TABMODALIDADE.NOME AS MODALIDADE "
    "FROM TABETAPA, TABENSINO, TABMODALIDADE, TABMODALIDADEENSINO");
const QString kJuncaoEtapas = QStringLiteral(
    "TABETAPA.CODIGOENSINO = TABENSINO.CODIGOENSINO AND TABENSINO.CODIGOENSINO = TABMODALIDADEENSINO.CODIGOENSINO "
    "AND TABMODALIDADEENSINO.CODIGOMODALIDADE = TABMODALIDADE.CODIGOMODALIDADE");
const QString kOrdemEtapas =
    QStringLiteral("TABMODALIDADE.CODIGOMODALIDADE, TABENSINO.CODIGOENSINO, TABETAPA.CODIGOETAPA");
const QString kTituloCurso = QStringLiteral("Localizar curso");
const QString kTituloEtapa = QStringLiteral("Localizar etapa");

// A LIKE pattern that finds the typed text as it is: its own "%" and "_"
// are no wildcards (the conditions say ESCAPE '\').
QString PadraoContem(const QString& texto)
{
    QString literal = texto;
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    literal.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    literal.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + literal + QLatin1Char('%');
}

// The base condition followed by the typed text's condition.
QString Juntar(const QString& base, const QString& texto)
{
    if (texto.isEmpty())
        return base;
    if (base.trimmed().isEmpty())
        return texto;
    return QStringLiteral("(%1) AND (%2)").arg(base, texto);
}
}  // namespace

QAbstractItemModel* TLGCursos::PrepararLocalizarCursos(int slot, const QList<int>& codigosEscolas, bool vinculados)
{
    TCondicaoBase base;
    if (!codigosEscolas.isEmpty()) {
        QStringList marcadores;
        for (int i = 0; i < codigosEscolas.size(); ++i) {
            const QString nome = QStringLiteral("ESCOLA%1").arg(i);
            marcadores << QLatin1Char(':') + nome;
            base.Parametros.append({nome, codigosEscolas[i]});
        }
        base.Texto = QStringLiteral("CODIGOCURSO %1IN (SELECT DISTINCT CODIGOCURSO FROM TABESCOLA_CURSO "
                                    "WHERE CODIGOESCOLA IN (%2))")
                         .arg(vinculados ? QString() : QStringLiteral("NOT "), marcadores.join(QStringLiteral(", ")));
    }
    m_base[slot] = base;
    const QString nome = slot == SlotLocalizarEscolas ? QStringLiteral("LOCALIZARESCOLAS")
                                                      : QStringLiteral("LOCALIZARCURSOS");
    TOrigemDados* origem = m_dados->OrigemDados(slot);
    if (!origem || origem->Nome() != nome)
        return m_dados->CriaOrigemDados(slot, nome, kOrdemCursos, base.Texto, kConsultaCursos, base.Parametros);
    origem->DefinirCondicao(base.Texto, base.Parametros);
    origem->Atualiza();
    return origem->DataSource();
}

void TLGCursos::FiltrarLocalizarCurso(int slot, const QString& texto)
{
    TOrigemDados* origem = m_dados->OrigemDados(slot);
    if (!origem)
        return;
    const TCondicaoBase& base = m_base[slot];
    auto parametros = base.Parametros;
    QString condicaoTexto;
    if (!texto.trimmed().isEmpty()) {
        condicaoTexto = QStringLiteral("NOME LIKE :TEXTO ESCAPE '\\' OR MODALIDADE LIKE :TEXTO ESCAPE '\\'");
        parametros.append({QStringLiteral("TEXTO"), PadraoContem(texto.trimmed())});
    }
    origem->DefinirCondicao(Juntar(base.Texto, condicaoTexto), parametros);
    origem->Atualiza();
}

std::unique_ptr<TCurso> TLGCursos::LocalizarCurso(int codigoEscola, bool vinculados, QWidget* pai)
{
    return LocalizarCursoTitulo(codigoEscola, vinculados, kTituloCurso, pai);
}

std::unique_ptr<TListaCursos> TLGCursos::LocalizarCursos(const QList<int>& codigosEscolas, bool vinculados,
                                                         QWidget* pai)
{
    return LocalizarCursosTitulo(codigosEscolas, vinculados, kTituloCurso, pai);
}

QAbstractItemModel* TLGCursos::PrepararLocalizarEtapas()
{
    m_base[SlotEtapas] = TCondicaoBase{kJuncaoEtapas, {}};
    TOrigemDados* origem = m_dados->OrigemDados(SlotEtapas);
    if (!origem)
        return m_dados->CriaOrigemDados(SlotEtapas, QStringLiteral("LOCALIZARETAPAS"), kOrdemEtapas, kJuncaoEtapas,
                                        kConsultaEtapas);
    origem->DefinirCondicao(kJuncaoEtapas);
    origem->Atualiza();
    return origem->DataSource();
}

void TLGCursos::FiltrarLocalizarEtapa(const QString& texto)
{
    TOrigemDados* origem = m_dados->OrigemDados(SlotEtapas);
    if (!origem)
        return;
    QList<QPair<QString, QVariant>> parametros;
    QString condicaoTexto;
    if (!texto.trimmed().isEmpty()) {
        condicaoTexto = QStringLiteral(
            "TABETAPA.NOME LIKE :TEXTO ESCAPE '\\' OR TABMODALIDADE.NOME LIKE :TEXTO ESCAPE '\\'");
        parametros.append({QStringLiteral("TEXTO"), PadraoContem(texto.trimmed())});
    }
    origem->DefinirCondicao(Juntar(m_base[SlotEtapas].Texto, condicaoTexto), parametros);
    origem->Atualiza();
}

std::unique_ptr<TEtapaEscola> TLGCursos::LocalizarEtapa(QWidget* pai)
{
    return LocalizarEtapaTitulo(kTituloEtapa, pai);
}

std::unique_ptr<TEtapaEscola> TLGCursos::RecuperarEtapa(int codigoEtapa, int codigoModalidade)
{
    auto etapa = std::make_unique<TEtapaEscola>();
    etapa->SetCodigoEtapa(codigoEtapa);
    auto consulta = m_dados->NovoSQL();
    consulta->SetSQL(kConsultaEtapas + QStringLiteral(" WHERE ") + kJuncaoEtapas +
                     QStringLiteral(" AND TABETAPA.CODIGOETAPA = :ETAPA AND TABMODALIDADE.CODIGOMODALIDADE = "
                                    ":MODALIDADE ORDER BY ") +
                     kOrdemEtapas);
    consulta->SetParametro(QStringLiteral("ETAPA"), codigoEtapa);
    consulta->SetParametro(QStringLiteral("MODALIDADE"), codigoModalidade);
    consulta->Executar();
    if (!consulta->Eof()) {
        etapa->SetCodigoEnsino(consulta->Campo(QStringLiteral("CODIGOENSINO")).toInt());
        etapa->SetCodigoModalidade(consulta->Campo(QStringLiteral("CODIGOMODALIDADE")).toInt());
        etapa->SetNomeEtapa(consulta->Campo(QStringLiteral("ETAPA")).toString());
        etapa->SetNomeEnsino(consulta->Campo(QStringLiteral("ENSINO")).toString());
        etapa->SetNomeModalidade(consulta->Campo(QStringLiteral("MODALIDADE")).toString());
    }
    return etapa;
}
