#pragma once
// The layout tests on a real database: calendar 1 (2026, weight 100, 60 % to
// pass, one grade decimal) is the course's, calendar 2 (2025, weight 10, two
// decimals) an older one; course 1 of 9 series, whose "APROVADO" reads
// "APROVADO(A)"; series 3 (module "I", 4 lessons a day) with three normal
// periods and a recovery one; the record logic with its neighbours. Records,
// transfers, the school and the student are built in memory, each value
// chosen so that a page shows where it came from.
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "SuporteAcesso.h"
#include "UntLayoutHistorico.h"

#include <QStringList>

#include <memory>

class TesteLayouts : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;

    // A record of the entries of the orders given, `disciplinas` disciplines each.
    static std::unique_ptr<THistorico> Historico(const QList<int>& ordens, int disciplinas = 3);
    static TSerieHistorico* NovaSerie(THistorico& historico, int ordem);
    static TDisciplinaHistorico* NovaDisciplina(TSerieHistorico& serie, const QString& nome, const QString& nota,
                                                const QString& area = QString(), int ordemPeriodo = 0,
                                                const QString& periodo = QString());
    static QString NomeDisciplina(int indice);
    // The knowledge area of the discipline of that index, in records and transfers alike.
    static QString Area(int indice);
    // A transfer of one entry of the order, in progress, with its disciplines
    // over three periods.
    static std::unique_ptr<THistorico> Transferencia(int ordem, int disciplinas = 3);

    TLGHistoricos::TImpressao Impressao(const THistorico& historico, const THistorico* transferencia = nullptr,
                                        EnModeloHistorico::Valores modelo = EnModeloHistorico::SemModeloHistorico) const;
    static TOpcoesLayoutHistorico Opcoes();
    // The layout of the model on the database's lookups.
    static std::unique_ptr<TLayoutHistorico> Layout(const TLGHistoricos::TImpressao& impressao,
                                                    const TOpcoesLayoutHistorico& opcoes = Opcoes(),
                                                    TConsultasLayoutHistorico consultas =
                                                        TConsultasLayoutHistorico::DaLogica());
    // The page, with the program folder written as {PASTA}.
    static QString Pagina(const TLGHistoricos::TImpressao& impressao, const TOpcoesLayoutHistorico& opcoes = Opcoes());

    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TAluno> m_aluno;
};
