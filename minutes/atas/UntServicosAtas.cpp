#include "UntServicosAtas.h"

#include "UntLGAtas.h"

namespace {
// The minutes logic for one call: the instance in use, or one made for the
// call and freed after it.
template <class F>
auto ComAtas(F chamada)
{
    const bool criou = !TLGAtas::Instancia();
    TLGAtas* atas = TLGAtas::Criar();
    auto resultado = chamada(*atas);
    if (criou)
        TLGAtas::Liberar();
    return resultado;
}
}  // namespace

int TServicosAtasAlunos::RecuperarCodigoAtaTurma(qint64 codigoTurma)
{
    return ComAtas([&](TLGAtas& atas) { return atas.RecuperarCodigoAtaTurma(int(codigoTurma)); });
}

int TServicosAtasAlunos::RecuperarCodigoAlunoAta(qint64 codigoAluno, int codigoAta)
{
    return ComAtas([&](TLGAtas& atas) { return atas.RecuperarCodigoAlunoAta(codigoAluno, codigoAta); });
}

bool TServicosAtasAlunos::ExcluirAlunoAta(int codigoAlunoAta)
{
    return ComAtas([&](TLGAtas& atas) { return atas.ExcluirAlunoAta(codigoAlunoAta); });
}
