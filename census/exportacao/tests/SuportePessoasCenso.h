#pragma once
// The person and link records' test pieces: the export's lookups answered
// from a table, and a staff member and a student whose records 30 are
// clean.
#include "UntConsultasCenso.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

class TAluno;
class TListaItens;
class TServidor;

namespace CensoPessoas {

class TConsultasPessoas : public IConsultasPessoasCenso {
public:
    int AnoBase = 2019;
    TData Referencia = TData(2019, 5, 29);
    int Etapa = 14;            // the census stage of any series stage
    int SerieEtapa = 14;       // the student's series stage
    int SerieEtapaMulti = 0;   // the student's class's multi stage
    QString IdadeSerie;        // the age-against-stage message
    QSet<QString> CertidoesDeOutros;
    QSet<QString> CepsForaDoMunicipio;
    std::optional<QList<TItemAreaDisciplinaCenso>> Areas;

    int ModalidadeTurma(int) override { return 1; }
    int CursoProfissionalTurma(int) override { return 0; }
    int EtapaCenso(int) override { return Etapa; }
    std::optional<QList<TItemAreaDisciplinaCenso>> ListarAreasDisciplinas(int, qint64) override { return Areas; }
    void ValidarFuncoesProfessores(const TEscola&, int, TListaCriticas&, int) override {}
    int AnoBaseCenso() override { return AnoBase; }
    TData DataReferenciaCenso() override { return Referencia; }
    int SerieEtapaAluno(qint64) override { return SerieEtapa; }
    int SerieEtapaMultiAluno(qint64) override { return SerieEtapaMulti; }
    QString CriticaIdadeSerie(TData, int) override { return IdadeSerie; }
    bool CertidaoUtilizadaOutroAluno(const QString& numero, qint64) override
    {
        return CertidoesDeOutros.contains(numero);
    }
    bool CEPValidoMunicipio(int, const QString& cep) override { return !CepsForaDoMunicipio.contains(cep); }
};

// A teacher with higher education, linked to one exported class (41).
std::unique_ptr<TServidor> ServidorCompleto();
// A student in a regular class, with a birth certificate.
std::unique_ptr<TAluno> AlunoCompleto();
// Items 1..quantidade of a census item list; `vinculados` are linked to the
// person (staff and student flags both), as loaded.
void Itens(TListaItens& lista, int quantidade, const QList<int>& vinculados);

}  // namespace CensoPessoas
