// TLGTurmas: the finder windows. Each call prepares the finders' data
// source with its base condition, shows a new window modally and hands the
// class it read to the caller (null on Cancel).
#include "UntLGTurmas.h"

#include "ClsDialogos.h"
#include "UntOrigemDados.h"
#include "UntUILocalizarTurmas.h"

namespace {
template <class Janela, class Turma>
std::unique_ptr<Turma> Mostrar(Janela& janela, const QString& titulo)
{
    janela.SetTitulo(titulo);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    return janela.TomarTurma();
}
}  // namespace

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaRegular(QWidget* pai)
{
    return LocalizarTurma(QStringLiteral("Localizar turma regular"), pai);
}

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurma(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacao();
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaFiltrada(int codigoSerie, int codigoTurma,
                                                                 const QString& titulo, bool restringirModalidades,
                                                                 bool somenteAbertas, QWidget* pai)
{
    PrepararLocalizacaoFiltrada(codigoSerie, codigoTurma, restringirModalidades, somenteAbertas);
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaMovimentacao(int codigoEscola, int codigoSerie,
                                                                     const QString& titulo, int resultadoFinal,
                                                                     int codigoTurma, QWidget* pai)
{
    PrepararLocalizacaoMovimentacao(codigoEscola, codigoSerie, resultadoFinal, codigoTurma);
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

std::unique_ptr<TTurmaAEE> TLGTurmas::LocalizarTurmaAEE(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacaoAEE();
    TUILocalizarTurmasAEE janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmasAEE, TTurmaAEE>(janela, titulo);
}

std::unique_ptr<TTurmaComplementar> TLGTurmas::LocalizarTurmaComplementar(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacaoComplementares();
    TUILocalizarTurmasComplementares janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmasComplementares, TTurmaComplementar>(janela, titulo);
}
