// Each model's whole page against its reference file: a record of every
// series with a series before the first (or, for the five-year models,
// of the five years), the same without its first series, and a transfer
// whose own series is in progress. The reference files are read before they
// are committed: VELKOR_GRAVAR_REFERENCIAS=1 writes them anew.
#include "SuporteLayouts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Referencia(const QString& nome)
{
    return QDir(QStringLiteral(VELKOR_REFERENCIAS)).filePath(nome);
}

// The first line where the two texts part, for a readable failure.
QString PrimeiraDiferenca(const QString& esperado, const QString& obtido)
{
    const QStringList a = esperado.split(QLatin1Char('\n'));
    const QStringList b = obtido.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return QStringLiteral("line %1:\n  expected: %2\n  got:      %3").arg(i + 1).arg(a.value(i), b.value(i));
    return QString();
}

class LayoutsReferencia : public TesteLayouts {};

}  // namespace

TEST_F(LayoutsReferencia, PaginaDeCadaModeloIgualAReferencia)
{
    const bool gravar = qEnvironmentVariableIsSet("VELKOR_GRAVAR_REFERENCIAS");
    using M = EnModeloHistorico::Valores;
    const struct {
        M Modelo;
        int UltimaOrdem;  // the course's last series
        bool OrdemZero;   // the whole record holds a series before the first
    } modelos[] = {
        {M::ModeloFundamentalPicoredo, 5, false},       {M::ModeloFundamentalCafelda, 9, true},
        {M::ModeloFundamentalCafelda1ao5Ano, 5, false}, {M::ModeloFundamentalFozendra, 9, true},
        {M::ModeloFundamentalTorrilha, 5, false},       {M::ModeloFundamentalMarinco, 9, true},
        {M::ModeloFundamentalMarincoInt, 9, true},      {M::ModeloFundamentalQuintelo, 9, true},
        {M::ModeloEjaSerrabel, 9, true},                {M::ModeloFundamentalSerrabel8Anos, 8, false},
        {M::ModeloFundamentalSerrabel9Anos, 9, false},   {M::ModeloEjaFozendra, 9, true},
        {M::ModeloEjaLontravo, 8, false},               {M::ModeloEjaMarinco1e2Ciclo, 2, false},
        {M::ModeloEjaMarinco3e4Ciclo, 4, false},
    };
    for (const auto& m : modelos) {
        QList<int> series;
        for (int o = 1; o <= m.UltimaOrdem; ++o)
            series << o;
        const std::unique_ptr<THistorico> completo = Historico(m.OrdemZero ? QList<int>{0} + series : series);
        const std::unique_ptr<THistorico> semPrimeira = Historico(series);
        semPrimeira->SetExibirPrimeiraSerie(false);
        const int ordemTransferencia = m.UltimaOrdem <= 5 ? m.UltimaOrdem - 1 : 6;
        QList<int> anteriores;
        for (int o = 1; o < ordemTransferencia; ++o)
            anteriores << o;
        const std::unique_ptr<THistorico> ate = Historico(anteriores);
        const std::unique_ptr<THistorico> transferencia = Transferencia(ordemTransferencia);

        const struct {
            const char* Caso;
            TLGHistoricos::TImpressao Impressao;
        } casos[] = {
            {"historico", Impressao(*completo, nullptr, m.Modelo)},
            {"sem_primeira", Impressao(*semPrimeira, nullptr, m.Modelo)},
            {"transferencia", Impressao(*ate, transferencia.get(), m.Modelo)},
        };
        for (const auto& c : casos) {
            const QString nome = QStringLiteral("modelo%1_%2.htm").arg(int(m.Modelo)).arg(QLatin1String(c.Caso));
            const QString pagina = Pagina(c.Impressao);
            QFile arquivo(Referencia(nome));
            if (gravar) {
                ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << nome.toStdString();
                arquivo.write(pagina.toUtf8());
                continue;
            }
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
            const QString esperado = QString::fromUtf8(arquivo.readAll());
            EXPECT_TRUE(esperado == pagina) << nome.toStdString() << "\n" << PrimeiraDiferenca(esperado, pagina).toStdString();
        }
    }
}
