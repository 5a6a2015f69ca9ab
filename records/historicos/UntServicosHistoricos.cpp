#include "UntServicosHistoricos.h"

#include "ClsAluno.h"
#include "ClsSerie.h"
#include "UntGeradorHistoricos.h"
#include "UntLGHistoricos.h"

bool TServicosHistoricosAlunos::GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie,
                                                    qint64 codigoTurma, int codigoCurso, EnResultado::Valores resultado,
                                                    const QString& complementoMensagem)
{
    try {
        TGeradorHistoricos gerador;
        const std::unique_ptr<TSerie> serie = TLGHistoricos::Instancia()->RecuperarSerie(codigoSerie);
        if (!serie)
            return false;
        return gerador.GerarSerieHistorico(codigoEscola, aluno.CodigoAluno(), resultado, complementoMensagem,
                                           aluno.NomeExibicao(), *serie, 0, int(codigoTurma), codigoCurso);
    } catch (const std::exception&) {
        return false;
    }
}
