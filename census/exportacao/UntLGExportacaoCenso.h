#pragma once
// TLGExportacaoCenso: the census export's coordinator (modules 40 and 41).
// It opens the export window, in which the user picks a school and the
// target file, and hands them to the initial census builder. It is created
// and freed by the module's host around its own call (AbrirExportacao), and
// creates the builder and the school and calendar logic objects it needs.
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "EnumSituacaoEscola.h"

#include <QDate>
#include <QString>

#include <memory>

class QWidget;
class TEscola;

class TLGExportacaoCenso : public TLogicaUnica<TLGExportacaoCenso> {
    friend class TLogicaUnica<TLGExportacaoCenso>;

public:
    // The kinds of export the window runs.
    enum EnTipo { CensoInicial = 0, CensoFinal = 1 };

    ~TLGExportacaoCenso();
    void CriarDependencias();
    void LiberarDependencias();

    // Checks the logged user's permission for the kind, then shows the
    // export window modally. PermissaoNegadaException when refused.
    void AbrirExportacao(int tipo, QWidget* pai = nullptr);

    // The school search: every school for the initial census, the schools
    // in activity for the final one; the school with its census lists, or
    // null.
    std::unique_ptr<TEscola> LocalizarEscola(int tipo, QWidget* pai = nullptr);
    // The only school that passes the kind's filter; null when none or several.
    std::unique_ptr<TEscola> RecuperarEscolaUnica(int tipo);
    // The school read again with everything the export needs.
    std::unique_ptr<TEscola> CarregarEscola(int codigoEscola);

    // The proposed file: the folder, the first 13 characters of the school's
    // name as unaccented capitals and digits, "_", today as DDMMYY, ".txt".
    static QString NomeArquivoPadrao(const QString& pasta, const QString& nomeEscola);
    // The file name as it will be written: kept when it ends in ".txt" (any
    // case), else with ".txt" appended.
    static QString ComExtensaoTxt(const QString& arquivo);
    // Today, for the proposed name (the program's clock, which tests fix).
    static QDate Hoje();

    // Runs one initial census export of the school, which stays the caller's.
    void ExportarCensoInicial(TEscola& escola, const QString& arquivoLayout, const QString& arquivo);
    // Runs one final census export of the school.
    void ExportarCensoFinal(TEscola& escola, const QString& arquivoLayout, const QString& arquivo);

private:
    TLGExportacaoCenso();
    static EnSituacaoEscola::Valores Filtro(int tipo);

    RegistroLogicas::TDependencias m_dependencias;
    bool m_criouInicial = false;
    bool m_criouFinal = false;
};
