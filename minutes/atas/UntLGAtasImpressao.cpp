// TLGAtas: the print entry points the windows call: the model of the
// record's course, the signer and NOA-date checks, and the unified print.
#include "UntLGAtas.h"

#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "UntLGImpressaoAtas.h"

namespace {
const QString kSemModelo = QStringLiteral("O modelo de ata não foi informado para o curso da ata. Informe o modelo "
                                          "de ata no cadastro do curso.");
}  // namespace

// A null record returns silently, while a course that can't be read is treated like one with no
// model, so both end in the same warning. Nothing is returned, so the caller can't tell a refusal
// from a print.
void TLGAtas::ImprimirAta(const TAta* ata, bool previa)
{
    if (!ata)
        return;
    const std::unique_ptr<TCurso> curso = RecuperarCurso(ata->CodigoCurso());
    const EnModeloAta::Valores modelo = curso ? curso->ModeloAta() : EnModeloAta::SemModeloAta;
    if (modelo == EnModeloAta::SemModeloAta) {
        TMensagem::Aviso(kSemModelo);
        return;
    }
    TLGImpressaoAtas::ImprimirAta(*ata, modelo, previa);
}

// modelo is written even when the answer is false: it then holds either SemModeloAta or the model
// that has no unified layout. Whether that layout is registered isn't tested here;
// ImprimirAtaUnificada does that when it prints.
bool TLGAtas::VerificarModeloUnificado(const TAta& ata, EnModeloAta::Valores& modelo)
{
    const std::unique_ptr<TCurso> curso = RecuperarCurso(ata.CodigoCurso());
    modelo = curso ? curso->ModeloAta() : EnModeloAta::SemModeloAta;
    if (modelo == EnModeloAta::SemModeloAta) {
        TMensagem::Aviso(kSemModelo);
        return false;
    }
    if (TLGImpressaoAtas::ClasseLayoutUnificado(modelo).isEmpty()) {
        TMensagem::Aviso(
            QStringLiteral("Não existe impressão unificada para o modelo de ata configurado no curso da ata."));
        return false;
    }
    return true;
}

bool TLGAtas::AbrirOpcoesImpressaoUnificada(TAta& ata, EnModeloAta::Valores modelo, bool previa)
{
    // False covers both a cancelled dialog and the case where no windows have been installed.
    IJanelasAtas* janelas = Janelas();
    return janelas && janelas->OpcoesImpressaoUnificada(ata, modelo, previa);
}

bool TLGAtas::ImprimirAtasUnificadas(const TAta* ata, const TAtasUnificadas* atas, EnModeloAta::Valores modelo,
                                     bool previa, const QString& descricaoSeries)
{
    // Null is how the two Listar methods report that they found nothing. True means the list was
    // handed to the print logic, which shows its own warnings if it refuses.
    if (!atas) {
        TMensagem::Informacao(QStringLiteral("Não existe nenhuma ata para os dados informados."));
        return false;
    }
    TLGImpressaoAtas::ImprimirAtaUnificada(ata, atas->Lista(), modelo, previa, descricaoSeries);
    return true;
}

bool TLGAtas::ResponsaveisPreenchidos(const TAta& ata)
{
    const auto completo = [](const TResponsavelDocumento* r) {
        return r && !r->Nome().isEmpty() && !r->Cargo().isEmpty();
    };
    const TResponsavelDocumento* segundo = ata.SegundoResponsavelAta();
    // The second signer is optional: none, or one with an empty name, passes. Once there is a
    // name, the role is required too, so a name with an empty role fails the check.
    const bool segundoCompleto = !segundo || segundo->Nome().isEmpty() || !segundo->Cargo().isEmpty();
    if (completo(ata.ResponsavelAta()) && segundoCompleto && completo(ata.ResponsavelEscola()))
        return true;
    TMensagem::Informacao(QStringLiteral("O preenchimento dos dados de '%1' é obrigatório.\r É necessário "
                                         "informá-los para realizar a impressão da ata selecionada.")
                              .arg(QStringLiteral("responsáveis da ata")));
    return false;
}

bool TLGAtas::DataAvaliacaoNoaInformada(const TAta& ata)
{
    // The type is tested first, so the calendar is only touched for NOA minutes.
    if (ata.Tipo() != EnTipoAta::AtaNoa || ata.Calendario()->DataAvaliacaoNoa().Definida())
        return true;
    TMensagem::Aviso(QStringLiteral("O preenchimento do campo Data da avaliação NOA no cadastro do calendário é "
                                    "obrigatório, para impressão de atas do tipo NOA."));
    return false;
}
