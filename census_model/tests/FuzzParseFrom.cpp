// Fuzz entry for the census file reader: any bytes must give critics or an
// empty data set, never a crash, a hang or a leak.
#include "ClsLayoutCenso.h"
#include "ClsLeitorCenso.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho)
{
    static const TLayoutCenso Layout = TLayoutCenso::Carregar(QStringLiteral(CENSO_LAYOUT_FUZZ));
    QByteArray Conteudo(reinterpret_cast<const char*>(Dados), static_cast<qsizetype>(Tamanho));
    QBuffer Origem(&Conteudo);
    Origem.open(QIODevice::ReadOnly);
    TListaCriticas Criticas;
    auto DataSet = LeitorCenso::Ler(Layout, Origem, QStringLiteral("fuzz.txt"), Criticas);

    // Walk what was read the way the import does.
    (void)DataSet->GetAnoLetivo();
    for (const auto& Escola : DataSet->GetListaEscolas()) {
        Escola->SetMarcada(true);
        TRegistro* Registro00 = DataSet->GetRegistro00PorEscola(Escola.get());
        (void)DataSet->ContRegistros30PorEscolaSelecionada(Escola.get());
        for (int i = 0; Registro00 && i < Registro00->ContRegistros(); ++i) {
            const TRegistro* Filho = Registro00->GetRegistro(i);
            for (int j = 0; j < Filho->ContCampos(); ++j) {
                const TCampo* Campo = Filho->GetCampoPorIndice(j);
                (void)Campo->GetValorString();
                (void)Campo->GetValorInteger();
                (void)Campo->GetValorData();
                (void)Campo->GetValorBoolean();
            }
        }
    }
    for (int i = 0; i < Criticas.GetCount(); ++i)
        (void)Criticas.GetItens(i)->Descricao();
    return 0;
}
