#pragma once
// School report cards: one card per student, one, two or four to a sheet
// (the format), each with the grades, lessons given and absences per
// discipline and period, the averages, recoveries, final averages and
// results, and, in format 1, the chart comparing the student with the
// class. A printed document: the base writes, opens and logs the page.
#include "ClsDadosBoletim.h"
#include "ClsDocumentoImpresso.h"
#include "EnumFormatosImpressaoBoletim.h"

#include <QImage>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

// The chart of a student against his class in an academic period (the
// last one in which he has grades). A null image: the chart could not be
// drawn.
class IGraficoBoletim {
public:
    virtual ~IGraficoBoletim() = default;
    virtual QImage Grafico(qint64 codigoAluno, int codigoTurma, int codigoPeriodo) = 0;
};

namespace GraficoBoletim {
// Null (the start) prints the empty chart block.
void Instalar(std::shared_ptr<IGraficoBoletim> grafico);
std::shared_ptr<IGraficoBoletim> Atual();
}

class TImpressaoBoletim : public TDocumentoImpresso {
public:
    // Reads the card of a student (his current class's context).
    using TLeitorCartao = std::function<std::unique_ptr<TCartaoBoletim>(qint64 codigoAluno)>;

    // One student (codigoAluno > 0) or the list given; destacar prints the
    // grades below the average and the bad results in red.
    TImpressaoBoletim(EnFormatosImpressaoBoletim::Valores formato, qint64 codigoAluno, const QList<qint64>& alunos,
                      bool destacar, TLeitorCartao ler);
    ~TImpressaoBoletim() override;

    // The rows of the grade table: 24 in format 0, 14 in the others.
    int LinhasTabela() const;
    // The number of sheets for the students loaded.
    int Folhas() const;
    // One grade cell (decimals and threshold from the card).
    QString CelulaNota(const QString& texto, const QString& conceito, int decimais, double limite,
                       EnTipoAvaliacao::Valores avaliacao) const;

protected:
    // No student: TurmaSemAlunosException; the one student without a
    // regular class: AlunoNaoMatriculadoException (both without message).
    void ValidarParametros() override;
    QString MontarHtml() override;

private:
    void Carregar();
    QStringList Cartao(const TCartaoBoletim& cartao) const;
    QStringList Cabecalho(const TCartaoBoletim& c) const;
    QStringList TabelaNotas(const TCartaoBoletim& c) const;
    QStringList Totais(const TCartaoBoletim& c) const;
    QStringList Extras(const TCartaoBoletim& c) const;
    QString CelulaResultado(const TCartaoBoletim& c, EnResultado::Valores resultado) const;
    QStringList BlocoGrafico(const TCartaoBoletim& c) const;
    bool Ruim(EnResultado::Valores resultado) const;

    EnFormatosImpressaoBoletim::Valores m_formato;
    qint64 m_codigoAluno;
    QList<qint64> m_alunos;
    bool m_destacar;
    TLeitorCartao m_ler;
    bool m_carregado = false;
    std::vector<std::unique_ptr<TCartaoBoletim>> m_cartoes;
};
