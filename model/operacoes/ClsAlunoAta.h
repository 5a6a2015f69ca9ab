#pragma once
// TAlunoAta: a student row of a minutes record (a row of TABALUNOATA), with
// its grade cells. A row of a NOA minutes completes the row of the principal
// minutes whose Codigo is its CodigoAlunoAtaPrincipal.
#include "ClsBaseEntidade.h"
#include "ClsListaNotasAta.h"
#include "EnumAcao.h"
#include "EnumResultado.h"

#include <QString>
#include <memory>

class TAlunoAta : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOALUNOATA; 0 until stored
    VELKOR_CAMPO(qint64, CodigoAluno)
    VELKOR_CAMPO(int, CodigoAta)
    VELKOR_CAMPO(int, CodigoAlunoAtaPrincipal)
    VELKOR_CAMPO(int, Ordem)  // the student's number in the minutes
    VELKOR_CAMPO(QString, NomeAluno)
    VELKOR_CAMPO(TData, DataNascimento)
    VELKOR_CAMPO(QString, TotalFalta)
    VELKOR_CAMPO(QString, DescricaoResultado)  // the result wording printed
    VELKOR_CAMPO(EnResultado::Valores, ResultadoFinal)
    VELKOR_CAMPO(TData, DataSaida)
    VELKOR_CAMPO(QString, EscolaOrigem)
    VELKOR_CAMPO(QString, EscolaDestino)
    VELKOR_CAMPO(QString, SerieAvanco)
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    TAlunoAta();
    ~TAlunoAta() override;

    TListaNotasAta* Notas() const { return m_notas.get(); }

private:
    std::unique_ptr<TListaNotasAta> m_notas;
    VELKOR_CAMPO(TData, DataMatricula)
    VELKOR_CAMPO(bool, RecebidoTransferencia)
    VELKOR_CAMPO(qint64, CodigoMatriculaInep)  // 0 when none
public:
    // Copies every field except Acoes and CodigoMatriculaInep, and replaces
    // the grade cells by copies of the other row's. Nothing for null.
    void Atribuir(const TAlunoAta* outro);
};
