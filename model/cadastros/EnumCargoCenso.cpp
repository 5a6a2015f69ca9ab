/*
 * Converts census categories of posts between value, text and census code. The lookups read one
 * static table; NenhumCargoCenso has no row in it, so its text is empty and it is the answer for
 * an unknown text or code. ToCodigo bypasses the table and returns the number as it stands.
 */
#include "EnumCargoCenso.h"

#include "ClsBaseEnumeracao.h"

namespace EnCargoCenso {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // Each text is both what ToStr returns and the key for StrToCargoCenso, so after a rewording
    // the former text is no longer recognised.
    static const Enumeracao::TTabela tabela{
        {CargoAuxiliarSecretaria, "AUXILIARES DE SECRETARIA OU AUXILIARES ADMINISTRATIVOS, ATENDENTES"},
        {CargoServicosGerais,
         "AUXILIAR DE SERVIÇOS GERAIS, PORTEIRO(A), ZELADOR(A), FAXINEIRO(A), HORTICULTOR(A), JARDINEIRO(A)"},
        {CargoBibliotecario, "BIBLIOTECÁRIO(A), AUXILIAR DE BIBLIOTECA OU MONITOR(A) DA SALA DE LEITURA"},
        {CargoSaude,
         "BOMBEIRO(A) BRIGADISTA, PROFISSIONAIS DE ASSISTÊNCIA A SAÚDE (URGÊNCIA E EMERGÊNCIA), ENFERMEIRO(A), TÉCNICO(A) DE ENFERMAGEM E SOCORRISTA"},
        {CargoCoordenadorTurno, "COORDENADOR(A) DE TURNO/DISCIPLINAR"},
        {CargoFonoaudiologo, "FONOAUDIÓLOGO(A)"},
        {CargoNutricionista, "NUTRICIONISTA"},
        {CargoPsicologo, "PSICÓLOGO(A) ESCOLAR"},
        {CargoAlimentacao,
         "PROFISSIONAIS DE PREPARAÇÃO E SEGURANÇA ALIMENTAR, COZINHEIRO(A), MERENDEIRA E AUXILIAR DE COZINHA"},
        {CargoApoioPedagogico,
         "PROFISSIONAIS DE APOIO E SUPERVISÃO PEDAGÓGICA: (PEDAGOGO(A), COORDENADOR(A) PEDAGÓGICO(A), ORIENTADOR(A) EDUCACIONAL, SUPERVISOR(A) ESCOLAR E COORDENADOR(A) DE ÁREA DE ENSINO)"},
        {CargoSecretario, "SECRETÁRIO(A) ESCOLAR"},
        {CargoSeguranca, "SEGURANÇA, GUARDA OU SEGURANÇA PATRIMONIAL"},
        {CargoLaboratorio, "TÉCNICOS(AS), MONITORES(AS) OU AUXILIARES DE LABORATÓRIO(S)"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// The whole text must match: "Nutricionista" gives 7, while "BIBLIOTECÁRIO(A)" alone gives 0.
Valores StrToCargoCenso(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumCargoCenso)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToCargoCenso(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumCargoCenso)); }

// The blank shifts the rows by one, so position 11 is CargoSecretario, value 11.
QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnCargoCenso
