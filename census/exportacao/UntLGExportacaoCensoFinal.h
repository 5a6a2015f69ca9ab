#pragma once
// TLGExportacaoCensoFinal: one school's final census ("situação do aluno").
// It lists the students the minutes of final results give for the census
// year, those sent in the initial census (record 90) and those admitted
// after it (record 91), after the school's line (record 89), and has the
// census parser package "Ostravim" write the file. Any critic, alerts
// included, means the file was not written; a file written records its
// students as sent to the final census by the school.
#include "ClsLogicaUnica.h"
#include "UntRegistrosCensoFinal.h"

#include <QString>

#include <memory>
#include <vector>

class TDataAccess;
class TEscola;
class TListaCriticas;

class TLGExportacaoCensoFinal : public TLogicaUnica<TLGExportacaoCensoFinal> {
    friend class TLogicaUnica<TLGExportacaoCensoFinal>;

public:
    enum EnTipoAluno { AlunosCensoInicial = 0, AlunosAdmitidosDepois = 1 };

    ~TLGExportacaoCensoFinal();

    // The whole run: checks, lines, file, messages and report. Every error
    // but the user's cancel is shown; none reaches the caller.
    void Exportar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo);
    // The school's students of the census year of one kind, by class and
    // stage. A database error reaches the caller.
    std::vector<TAlunoSituacaoCenso> ListarAlunos(int tipo, const TEscola& escola);

private:
    TLGExportacaoCensoFinal();
    // False when a check stopped the run (its warning shown).
    bool Verificar(const TEscola& escola, std::size_t alunos);
    void Executar(TEscola& escola, const QString& arquivoLayout, const QString& arquivo, TListaCriticas& criticas);
    // In one unit of work; raises the database's error.
    void RegistrarAlunosEnviados(const TEscola& escola, const std::vector<TAlunoSituacaoCenso>& enviados,
                                 const std::vector<TAlunoSituacaoCenso>& admitidos);

    std::unique_ptr<TDataAccess> m_dados;
};
