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
    origem->DefinirCondicao(TCondicao::E(
        TCondicao(base.Texto, base.Parametros),
        TCondicao::Contem({QStringLiteral("NOME"), QStringLiteral("MODALIDADE")}, QStringLiteral("TEXTO"),
                          texto.trimmed())));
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
    origem->DefinirCondicao(TCondicao::E(
        TCondicao(m_base[SlotEtapas].Texto),
        TCondicao::Contem({QStringLiteral("TABETAPA.NOME"), QStringLiteral("TABMODALIDADE.NOME")},
                          QStringLiteral("TEXTO"), texto.trimmed())));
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
