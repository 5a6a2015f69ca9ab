/*
 * Keeps the concept list of a period usable from construction on, by putting an empty list where
 * none is given, and builds the texts that show its name, order and import time.
 */
#include "ClsPeriodoLetivo.h"

#include "UntLGControlUtils.h"

TPeriodoLetivo::TPeriodoLetivo() : m_conceitos(std::make_unique<TListaConceitos>()) {}

TPeriodoLetivo::~TPeriodoLetivo() = default;

void TPeriodoLetivo::SetListaConceitos(std::unique_ptr<TListaConceitos> lista)
{
    m_conceitos = lista ? std::move(lista) : std::make_unique<TListaConceitos>();
}

void TPeriodoLetivo::EmprestarConceitos(const TListaConceitos& conceitosDoCurso)
{
    m_conceitos = conceitosDoCurso.Referencias();
}

bool TPeriodoLetivo::MesmoCodigo(const TPeriodoLetivo* outro) const
{
    return outro && outro->Codigo() == Codigo();
}

QString TPeriodoLetivo::NomeExibicao() const
{
    return ControlUtils::NomeProprio(Nome());
}

QString TPeriodoLetivo::OrdemTexto() const
{
    return QString::number(CodigoOrdem()) + QStringLiteral("º P");
}

QString TPeriodoLetivo::DataHoraImportacaoTexto() const
{
    if (DataImportacao().Vazia())
        return QString();
    // An invalid time is printed as 00:00, because QTime::toString gives an empty text for it and
    // the date would end in a bare dash.
    const QTime hora = HoraImportacao().isValid() ? HoraImportacao() : QTime(0, 0);
    return DataImportacao().Formatar() + QStringLiteral(" - ") + hora.toString(QStringLiteral("HH:mm"));
}
