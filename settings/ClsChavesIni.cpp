/*
 * Turns each key descriptor into a call on TArquivoIni: the overloads of Ler and Gravar pick the
 * typed read or write from the descriptor's type, and reads also hand over the key's default.
 */
#include "ClsChavesIni.h"

#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "NxqUtilsGrade.h"

namespace ChavesIni {

namespace {
QString Texto(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
}

QString LogoEstabelecimentoPadrao()
{
    // The file name is joined on with no separator, so this relies on PastaPrograma() ending in
    // one.
    return Aplicacao::PastaPrograma() + QStringLiteral("LogoDefault.jpg");
}

QString LogoEntidadePadrao()
{
    return Aplicacao::PastaPrograma() + QStringLiteral("LogoDefaultEntidade.jpg");
}

QString ColunasPadrao()
{
    return ColunasVisiveis::Padrao();
}

QString Padrao(const TChaveTexto& chave)
{
    // A function, when set, wins over the literal and runs on every call: CaminhoLogoEntidade
    // yields the program folder's LogoDefaultEntidade.jpg, while Nome, without one, yields
    // "Calibri".
    return chave.PadraoCalculado ? chave.PadraoCalculado() : Texto(chave.Padrao);
}

QString Ler(const TArquivoIni& ini, const TChaveTexto& chave)
{
    // The default is worked out before the read, even if the key is present.
    return ini.LerTexto(Texto(chave.Secao), Texto(chave.Nome), Padrao(chave));
}

bool Ler(const TArquivoIni& ini, const TChaveBooleano& chave)
{
    return ini.LerBooleano(Texto(chave.Secao), Texto(chave.Nome), chave.Padrao);
}

int Ler(const TArquivoIni& ini, const TChaveInteiro& chave)
{
    return ini.LerInteiro(Texto(chave.Secao), Texto(chave.Nome), chave.Padrao);
}

Cores::TCor Ler(const TArquivoIni& ini, const TChaveCor& chave)
{
    return ini.LerCor(Texto(chave.Secao), Texto(chave.Nome), chave.Padrao);
}

void Gravar(TArquivoIni& ini, const TChaveTexto& chave, const QString& valor)
{
    // The value is passed on even when it equals the default.
    ini.GravarTexto(Texto(chave.Secao), Texto(chave.Nome), valor);
}

void Gravar(TArquivoIni& ini, const TChaveBooleano& chave, bool valor)
{
    ini.GravarBooleano(Texto(chave.Secao), Texto(chave.Nome), valor);
}

void Gravar(TArquivoIni& ini, const TChaveInteiro& chave, int valor)
{
    ini.GravarInteiro(Texto(chave.Secao), Texto(chave.Nome), valor);
}

void Gravar(TArquivoIni& ini, const TChaveCor& chave, Cores::TCor valor)
{
    ini.GravarCor(Texto(chave.Secao), Texto(chave.Nome), valor);
}

}
