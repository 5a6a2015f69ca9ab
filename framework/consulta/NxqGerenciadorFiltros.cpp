/*
 * Holds the filters of a grid and turns them into the condition its data source runs. Fixed
 * filters, the user's filters and a set-aside copy of the user's live in three lists; adding,
 * removing or toggling a filter ends in AplicaFiltros, which builds one condition from the first
 * two lists, hands it to the source and recolours the titles. MontaCampos takes a snapshot of the
 * visible columns that the windows and the title lookups work from. The rest saves and opens
 * filter files and searches the rows for a value.
 */
#include "NxqGerenciadorFiltros.h"

#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "NxqArquivoFiltro.h"
#include "NxqExcecoes.h"
#include "NxqGradeConsulta.h"
#include "NxqMorUtils.h"
#include "NxqOrigemConsulta.h"
#include "NxqUIGerenciadorFiltros.h"
#include "NxqUILocalizar.h"
#include "UntDataAccess.h"
#include "UntLGControlUtils.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

namespace Nxq {

// A field of unknown type is treated as text, while types not named here fall to real: a LongLong,
// for instance, is compared as a real number, not as "inteiro".
QString TipoDadosCampo(int tipo)
{
    switch (tipo) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::UnknownType:
        return Filtros::kTexto;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Filtros::kData;
    case QMetaType::QTime:
        return Filtros::kHora;
    case QMetaType::Int:
        return Filtros::kInteiro;
    default:
        return Filtros::kReal;
    }
}

}

const QColor TGerenciadorFiltros::kCorTituloFiltrado = QColor(0x05, 0x5D, 0xFE);

TGerenciadorFiltros::TGerenciadorFiltros(TGradeConsulta* grade, const QString& corCampoFocado, TDataAccess* dados)
    : m_grade(grade), m_corCampoFocado(corCampoFocado), m_dados(dados)
{
}

TGerenciadorFiltros::~TGerenciadorFiltros() = default;

QString TGerenciadorFiltros::NomeModulo() const
{
    return m_grade ? m_grade->objectName() : QString();
}

TOrigemDados* TGerenciadorFiltros::Origem() const
{
    return m_dados ? m_dados->OrigemDados(0) : nullptr;
}

void TGerenciadorFiltros::Copiar(const TListaFiltros& origem, TListaFiltros& destino)
{
    // The copy is built aside and moved in at the end, so an exception leaves destino whole. The
    // filters are duplicated, not shared: later edits in one list do not reach the other.
    TListaFiltros copia;
    for (const auto& f : origem) {
        auto novo = std::make_unique<TFiltro>();
        novo->Copia(*f);
        copia.push_back(std::move(novo));
    }
    destino = std::move(copia);
}

bool TGerenciadorFiltros::MostraFiltros(const QString& titulo)
{
    MontaCampos();
    // The window gets this manager and can change the live list while open, so the opening state
    // is kept to be put back and applied again on cancel. Fixed filters are not part of it.
    TListaFiltros abertura;
    Copiar(m_filtros, abertura);
    TUIGerenciadorFiltros janela(CampoPorTitulo(titulo), this, m_grade ? m_grade->window() : nullptr);
    if (Dialogos::Executar(&janela) == QDialog::Accepted)
        return true;
    m_filtros = std::move(abertura);
    AplicaFiltros();
    return false;
}

void TGerenciadorFiltros::AdicionaFiltro(std::unique_ptr<TFiltro> filtro)
{
    if (!filtro)
        return;
    TListaFiltros& lista = filtro->Fixo() ? m_fixos : m_filtros;
    // The first filter of a list has nothing before it to join, whatever connective it came with.
    // Fixed and user filters each have their own first.
    if (lista.empty())
        filtro->SetOperadorLogico(Filtros::Nenhum);
    lista.push_back(std::move(filtro));
    // A filter that cannot be applied is taken out again before the exception goes on; left in the
    // list, it would be built again by each later AplicaFiltros.
    try {
        AplicaFiltros();
    } catch (...) {
        lista.pop_back();
        throw;
    }
}

void TGerenciadorFiltros::ExcluiFiltro(int indice)
{
    if (indice < 0 || indice >= int(m_filtros.size()))
        return;
    m_filtros.erase(m_filtros.begin() + indice);
    // Removing the first filter brings one with "e" or "ou" to the front, so the list is put right
    // before the condition is built.
    CompactaFiltros();
    AplicaFiltros();
}

void TGerenciadorFiltros::ExcluiFiltrosColuna(const QString& titulo)
{
    const auto antes = m_filtros.size();
    // Compares the title, not the field, so filters of two columns with the same title go
    // together. When none is removed, the source is not touched.
    std::erase_if(m_filtros, [&](const auto& f) { return f->NomeColuna() == titulo; });
    if (m_filtros.size() == antes)
        return;
    CompactaFiltros();
    AplicaFiltros();
}

bool TGerenciadorFiltros::ExisteFiltroColuna(const QString& titulo) const
{
    // Inactive filters count here, unlike in ColoreTitulos.
    return std::any_of(m_filtros.begin(), m_filtros.end(), [&](const auto& f) { return f->NomeColuna() == titulo; });
}

void TGerenciadorFiltros::LimpaFiltros()
{
    m_filtros.clear();
    // The set-aside copy goes too; otherwise RestauraFiltros could bring the cleared filters back.
    // Fixed filters stay in force.
    m_guardados.clear();
    AplicaFiltros();
}

void TGerenciadorFiltros::LimpaFiltrosFixos()
{
    m_fixos.clear();
    AplicaFiltros();
}

void TGerenciadorFiltros::SetAtivoFiltro(int indice, bool ativo)
{
    if (indice < 0 || indice >= int(m_filtros.size()))
        return;
    m_filtros[size_t(indice)]->SetAtivo(ativo);
    AplicaFiltros();
}

int TGerenciadorFiltros::QuantidadeAtivos() const
{
    return int(std::count_if(m_filtros.begin(), m_filtros.end(), [](const auto& f) { return f->Ativo(); }));
}

QString TGerenciadorFiltros::DescricaoFiltros()
{
    QStringList partes;
    for (auto& f : m_filtros) {
        const QString& descricao = f->DescricaoMontada();
        if (f->Ativo())
            partes.append(descricao);
    }
    // The first description begins with a blank, hence the trim: " Idade é maior do que 18" and "e
    // Nome contém ana" give "Idade é maior do que 18 e Nome contém ana".
    return partes.join(QLatin1Char(' ')).trimmed();
}

void TGerenciadorFiltros::GuardaFiltros()
{
    Copiar(m_filtros, m_guardados);
}

void TGerenciadorFiltros::RestauraFiltros()
{
    // Copies instead of moving, so the same state can be restored again. It does not apply
    // anything: the grid follows only at the next AplicaFiltros.
    Copiar(m_guardados, m_filtros);
}

void TGerenciadorFiltros::CompactaFiltros()
{
    if (m_filtros.empty())
        return;
    TFiltro& primeiro = *m_filtros.front();
    primeiro.SetOperadorLogico(Filtros::Nenhum);
    // The stored text may still start with the old connective, so it is rebuilt even when not
    // blank: "e Idade é nulo " becomes " Idade é nulo ". A description set by hand is replaced as
    // well.
    primeiro.SetDescricao(primeiro.MontaDescricao());
}

std::optional<TCampoSQL> TGerenciadorFiltros::CampoGrade(const QString& campoBD) const
{
    if (!m_grade)
        return std::nullopt;
    // A field is accepted when it is a column of the grid or listed in m_camposOcultos; any other
    // gives nullopt. For a column, the name handed on is the grid's own, not the filter's, and the
    // flag is true only for a date with time.
    const int coluna = m_grade->Modelo()->ColunaPorCampo(campoBD);
    if (coluna < 0 && m_camposOcultos.contains(campoBD))
        return TCampoSQL{campoBD, false};
    if (coluna < 0)
        return std::nullopt;
    return TCampoSQL{m_grade->Coluna(coluna).Modelo.Campo,
                     m_grade->Modelo()->TipoCampo(coluna) == QMetaType::QDateTime};
}

TCondicao TGerenciadorFiltros::CondicaoDe(const TListaFiltros& filtros, const TResolvedorCampo& resolver,
                                        const QString& prefixo)
{
    // These pointers only borrow from filtros, which must stay unchanged until MontaWhere returns.
    std::vector<const TFiltro*> lista;
    for (const auto& f : filtros)
        lista.push_back(f.get());
    return Condicao::MontaWhere(lista, resolver, prefixo);
}

TCondicao TGerenciadorFiltros::MontaWhere() const
{
    const TResolvedorCampo resolver = [this](const QString& campo) { return CampoGrade(campo); };
    // Each list is built on its own, with its own prefix, and only then are the two combined, so
    // the user's connectives play no part in building the fixed condition.
    return TCondicao::E(CondicaoDe(m_fixos, resolver, QStringLiteral("FX")),
                        CondicaoDe(m_filtros, resolver, QStringLiteral("F")));
}

void TGerenciadorFiltros::AplicaFiltros()
{
    // The condition is built whole before the data source is touched: a value
    // that cannot be read leaves the grid as it was.
    const TCondicao condicao = MontaWhere();
    if (TOrigemDados* origem = Origem())
        OrigemConsulta::AplicarCondicao(*origem, condicao);
    // Runs last, so an exception on the way leaves the titles coloured as before.
    ColoreTitulos();
}

void TGerenciadorFiltros::ColoreTitulos()
{
    if (!m_grade)
        return;
    for (int i = 0; i < m_grade->QuantidadeColunas(); ++i) {
        const QString& titulo = m_grade->Coluna(i).Modelo.Titulo;
        // Only active user filters colour a title; fixed ones do not show. A column without one
        // gets nullopt, which removes an earlier colour.
        const bool filtrada = std::any_of(m_filtros.begin(), m_filtros.end(), [&](const auto& f) {
            return f->Ativo() && f->NomeColuna() == titulo;
        });
        m_grade->Modelo()->SetCorTitulo(i, filtrada ? std::optional<QColor>(kCorTituloFiltrado) : std::nullopt);
    }
}

bool TGerenciadorFiltros::SalvaArquivo(const QString& arquivo)
{
    TArquivoFiltro gravacao(arquivo, NomeModulo());
    // Only the user's filters are written, inactive ones included; the fixed ones stay out of the
    // file.
    Copiar(m_filtros, gravacao.Filtros());
    return gravacao.Gravar();
}

bool TGerenciadorFiltros::AbreArquivo(const QString& arquivo, QString* motivo)
{
    // Returns false in every case, so a refusal can be returned in one step; motivo may be null.
    const auto recusar = [&](const QString& texto) {
        if (motivo)
            *motivo = texto;
        return false;
    };
    if (!m_grade)
        return recusar(QStringLiteral("A grade não está disponível."));
    TArquivoFiltro leitura(arquivo, NomeModulo());
    if (!leitura.Ler(*m_grade))
        return recusar(leitura.Erro());
    // Values that cannot be read as their column's type refuse the file too,
    // before anything changes.
    try {
        // A trial build whose result is dropped: it is run for the exception it may raise.
        CondicaoDe(leitura.Filtros(), [this](const QString& campo) { return CampoGrade(campo); }, QStringLiteral("F"));
    } catch (const Excecao& e) {
        return recusar(e.Mensagem());
    }
    // The old list is set aside until the new one has been applied. A failure at this point
    // restores it and reaches the caller as an exception, not as false with a reason.
    TListaFiltros anteriores = std::move(m_filtros);
    m_filtros = std::move(leitura.Filtros());
    try {
        AplicaFiltros();
    } catch (...) {
        m_filtros = std::move(anteriores);
        throw;
    }
    return true;
}

void TGerenciadorFiltros::MontaCampos()
{
    m_campos.clear();
    if (!m_grade)
        return;
    const TModeloGrade* modelo = m_grade->Modelo();
    const int linha = m_grade->LinhaAtual();
    for (int i = 0; i < m_grade->QuantidadeColunas(); ++i) {
        if (!m_grade->ColunaVisivel(i))
            continue;
        const TModeloGrade::TColuna& c = m_grade->Coluna(i);
        // Each field carries the value of the current row at this moment, so the snapshot must be
        // rebuilt after the row or the visible columns change, as MostraFiltros and Localizar do.
        m_campos.emplace_back(c.Modelo.Campo, c.Modelo.Titulo, Nxq::TipoDadosCampo(modelo->TipoCampo(i)),
                              modelo->Valor(linha, i));
    }
}

QStringList TGerenciadorFiltros::TitulosCampos() const
{
    QStringList titulos;
    for (const auto& c : m_campos)
        titulos.append(c.Titulo());
    return titulos;
}

Nxq::TCampo TGerenciadorFiltros::CampoPorTitulo(const QString& titulo) const
{
    // Searched from the end, so of two columns with the same title the last one wins. An unknown
    // title gives an empty field, which LocalizaValor tests with Vazio.
    for (auto it = m_campos.rbegin(); it != m_campos.rend(); ++it)
        if (it->Titulo() == titulo)
            return *it;
    return Nxq::TCampo();
}

void TGerenciadorFiltros::PreencheListaFiltros(QListWidget* lista)
{
    if (!lista)
        return;
    // Keeps the check marks set below from being taken for the user's clicks. Rows follow the
    // order of m_filtros, so a row number fits ExcluiFiltro and SetAtivoFiltro.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (auto& f : m_filtros) {
        auto* item = new QListWidgetItem(f->DescricaoMontada(), lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(f->Ativo() ? Qt::Checked : Qt::Unchecked);
    }
}

int TGerenciadorFiltros::Localizar(const QString& titulo, int x, int y)
{
    MontaCampos();
    TUILocalizar janela(this, m_grade ? m_grade->window() : nullptr);
    janela.Preencher(TitulosCampos(), titulo);
    // A negative coordinate asks for the centre of the primary screen. With 1920 by 1080 available
    // from 0,0 and a window of 400 by 200, the centres are 959,539 and 199,99, so it moves to
    // 760,440.
    if (x < 0 || y < 0) {
        const QScreen* tela = QGuiApplication::primaryScreen();
        if (tela)
            janela.move(tela->availableGeometry().center() - janela.rect().center());
    } else {
        janela.move(x, y);
    }
    return Dialogos::Executar(&janela);
}

namespace {

bool Coincide(const QVariant& valor, const QString& tipo, const QString& texto, double numero, bool campoInteiro)
{
    // Blank search text looks for null values; a null value matches nothing else.
    if (texto.trimmed().isEmpty())
        return valor.isNull();
    if (valor.isNull())
        return false;
    // Reals are compared as numbers and in full, so campoInteiro has no effect on them.
    if (tipo == Filtros::kReal)
        return valor.toDouble() == numero;
    // The Portuguese way: neither letter case nor accents matter.
    const QString exibido = ControlUtils::RemoverAcentosMaiusculas(TConjuntoDados::TextoExibicao(valor));
    const QString procurado = ControlUtils::RemoverAcentosMaiusculas(texto);
    // "ana" finds "Ana Maria" when campoInteiro is false, but not when it is true.
    return campoInteiro ? exibido.compare(procurado, Qt::CaseInsensitive) == 0
                        : exibido.startsWith(procurado, Qt::CaseInsensitive);
}

}

bool TGerenciadorFiltros::LocalizaValor(const QString& titulo, const QString& texto, bool campoInteiro)
{
    try {
        if (!m_grade || !m_grade->Dados())
            return false;
        Nxq::TCampo campo = CampoPorTitulo(titulo);
        // The title may be missing because the snapshot was never taken or is out of date, so it
        // is taken once more before giving up.
        if (campo.Vazio()) {
            MontaCampos();
            campo = CampoPorTitulo(titulo);
        }
        const int coluna = m_grade->Modelo()->ColunaPorCampo(campo.NomeCampo());
        if (coluna < 0)
            return false;
        // Converted once, ahead of the scan. Blank text is not converted, since Coincide then
        // looks only for nulls.
        const double numero = campo.TipoDados() == Filtros::kReal && !texto.trimmed().isEmpty()
            ? MorUtils::TextoParaReal(texto) : 0.0;
        TConjuntoDados* dados = m_grade->Dados();
        const TModeloGrade* modelo = m_grade->Modelo();
        // The loop has no bound of its own: it ends at a match or when no more rows come. It
        // starts at row 0 each time, so repeating a search finds the same first match.
        for (int linha = 0;; ++linha) {
            if (linha >= dados->rowCount()) {
                if (!dados->canFetchMore(QModelIndex()))
                    return false;
                dados->fetchMore(QModelIndex());
                // A fetch may bring no rows even after canFetchMore said yes; without this test a
                // row that does not exist would be read.
                if (linha >= dados->rowCount())
                    return false;
            }
            if (Coincide(modelo->Valor(linha, coluna), campo.TipoDados(), texto, numero, campoInteiro)) {
                dados->SetRegistroAtual(linha);
                return true;
            }
        }
    } catch (const std::exception& e) {
        // A failure during the search is logged and reported as not found, so the caller needs no
        // handler for standard exceptions.
        qWarning("Localizar: %s", e.what());
        return false;
    }
}

void TGerenciadorFiltros::FocaColuna(const QString& titulo)
{
    if (!m_grade)
        return;
    // There is no early exit, so with equal titles the last column ends up current, the same one
    // CampoPorTitulo picks among visible columns.
    for (int i = 0; i < m_grade->QuantidadeColunas(); ++i)
        if (m_grade->Coluna(i).Modelo.Titulo == titulo)
            m_grade->SetColunaAtual(i);
}
