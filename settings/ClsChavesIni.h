#pragma once
// The keys of Configuracao.ini with their section and their default when
// missing: the one table the settings logic reads and writes every key
// through, and the settings window takes its defaults from. A default is
// written here and nowhere else.
#include "ClsCores.h"
#include "UntCaminhos.h"

#include <QString>

class TArquivoIni;

struct TChaveTexto {
    const char* Secao;
    const char* Nome;
    const char* Padrao = "";                 // UTF-8
    QString (*PadraoCalculado)() = nullptr;  // a default known only at run time
};
struct TChaveBooleano {
    const char* Secao;
    const char* Nome;
    bool Padrao;
};
struct TChaveInteiro {
    const char* Secao;
    const char* Nome;
    int Padrao;
};
struct TChaveCor {
    const char* Secao;
    const char* Nome;
    Cores::TCor Padrao;
};

namespace ChavesIni {

QString LogoEstabelecimentoPadrao();
QString LogoEntidadePadrao();

// GERAL
inline constexpr TChaveTexto CaminhoBanco{"GERAL", "CaminhoBanco", "", &::CaminhoBancoPadrao};
inline constexpr TChaveBooleano ValidarCPF_CNPJ{"GERAL", "ValidarCPF_CNPJ", true};
inline constexpr TChaveBooleano VerificarDocsRepetidos{"GERAL", "VerificarDocsRepetidos", true};
inline constexpr TChaveBooleano PreencherCidades_UFs{"GERAL", "PreencherCidades_UFs", true};
inline constexpr TChaveTexto CaminhoLogoEstabelecimento{"GERAL", "CaminhoLogoEstabelecimento", "",
                                                        &LogoEstabelecimentoPadrao};
inline constexpr TChaveTexto CaminhoLogoEntidade{"GERAL", "CaminhoLogoEntidade", "", &LogoEntidadePadrao};
// The installation's release-notes page: read only, the program never writes it.
inline constexpr TChaveTexto EnderecoNotasVersao{"GERAL", "EnderecoNotasVersao"};
// The online help's web page, which the help image of the query windows opens;
// read only, empty by default.
inline constexpr TChaveTexto EnderecoAjuda{"GERAL", "EnderecoAjuda"};

// EXIBIR
inline constexpr TChaveCor CorCampoSelecionado{"EXIBIR", "CorCampoSelecionado", Cores::CorFocoPadrao};
inline constexpr TChaveTexto Nome{"EXIBIR", "Nome", "Calibri"};
inline constexpr TChaveInteiro Tamanho{"EXIBIR", "Tamanho", 10};
inline constexpr TChaveCor Cor{"EXIBIR", "Cor", 0x0059544A};
inline constexpr TChaveBooleano Negrito{"EXIBIR", "Negrito", false};
inline constexpr TChaveBooleano Italico{"EXIBIR", "Italico", false};
inline constexpr TChaveBooleano Sublinhado{"EXIBIR", "Sublinhado", false};
inline constexpr TChaveBooleano FecharJanelas{"EXIBIR", "FecharJanelas", true};

// MODULOS: keys "Campo", "Ordem" and "Visao" followed by the key of each
// query grid that keeps its order; the grids declare their defaults
// (RegistroConsultas).
inline constexpr const char* SecaoModulos = "MODULOS";

// DOCUMENTOS
inline constexpr TChaveBooleano ImprimirBoletim{"DOCUMENTOS", "ImprimirBoletim", true};
inline constexpr TChaveBooleano ImprimirTransferencia{"DOCUMENTOS", "ImprimirTransferencia", true};
inline constexpr TChaveBooleano ImprimirHistorico{"DOCUMENTOS", "ImprimirHistorico", true};
inline constexpr TChaveBooleano ImprimirAta{"DOCUMENTOS", "ImprimirAta", true};
inline constexpr TChaveInteiro BoletinsImpressos{"DOCUMENTOS", "BoletinsImpressos", 2};
inline constexpr TChaveInteiro OrdemPreenchimento{"DOCUMENTOS", "OrdemPreenchimento", 2};
inline constexpr TChaveBooleano ValidadeCarteiraTermino{"DOCUMENTOS", "ValidadeCarteiraTermino", true};
inline constexpr TChaveBooleano ValidadeCarteiraInformada{"DOCUMENTOS", "ValidadeCarteiraInformada", false};

// MERENDA
inline constexpr TChaveBooleano SaidaConsumido{"MERENDA", "SaidaConsumido", true};
inline constexpr TChaveBooleano SaidaSaldoAtual{"MERENDA", "SaidaSaldoAtual", false};

// Key "Colunas" of each grid's own section: one flag per column, "T" shown.
inline constexpr const char* ChaveColunas = "Colunas";
QString ColunasPadrao();

QString Padrao(const TChaveTexto& chave);

QString Ler(const TArquivoIni& ini, const TChaveTexto& chave);
bool Ler(const TArquivoIni& ini, const TChaveBooleano& chave);
int Ler(const TArquivoIni& ini, const TChaveInteiro& chave);
Cores::TCor Ler(const TArquivoIni& ini, const TChaveCor& chave);

void Gravar(TArquivoIni& ini, const TChaveTexto& chave, const QString& valor);
void Gravar(TArquivoIni& ini, const TChaveBooleano& chave, bool valor);
void Gravar(TArquivoIni& ini, const TChaveInteiro& chave, int valor);
void Gravar(TArquivoIni& ini, const TChaveCor& chave, Cores::TCor valor);

}
