/*
 * Answers the student logic's requests for record entries by handing each one to a
 * TGeradorHistoricos made for that call, so nothing is kept between calls.
 */
#include "UntServicosHistoricos.h"

#include "ClsAluno.h"
#include "ClsSerie.h"
#include "UntGeradorHistoricos.h"

bool TServicosHistoricosAlunos::GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie,
                                                    qint64 codigoTurma, int codigoCurso, EnResultado::Valores resultado,
                                                    const QString& complementoMensagem)
{
    try {
        TGeradorHistoricos gerador;
        // The series is owned here and lent to the generator by reference; when none is loaded,
        // nothing is generated.
        const std::unique_ptr<TSerie> serie = TGeradorHistoricos::RecuperarSerieEntrada(codigoSerie);
        if (!serie)
            return false;
        return gerador.GerarSerieHistorico(codigoEscola, aluno.CodigoAluno(), resultado, complementoMensagem,
                                           aluno.NomeExibicao(), *serie, 0, int(codigoTurma), codigoCurso);
    } catch (const std::exception&) {
        // The caller learns of the failure only through false; the exception's text is dropped
        // here.
        return false;
    }
}

bool TServicosHistoricosAlunos::GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma)
{
    TGeradorHistoricos gerador;
    return gerador.GeraHistoricoAlunoBanco(codigoAluno, codigoTurma);
}
