#pragma once
// The quarterly meals statement of one school: two printed pages with
// fifteen boxes (the students attended and meals served on every day of the
// three months with their totals and averages, the quarter's stock movement
// of every product, the menu of every day, the signature block, and the
// boxes the school or the supervisor fills in by hand, printed empty). An
// HTML page through the printed-document base, without an action-log line;
// every value from the database is escaped on its way in.
#include "ClsCalendario.h"
#include "ClsDocumentoImpresso.h"
#include "ClsListaItensRefeicao.h"
#include "EnumTrimestre.h"
#include "UntLGMovEstoque.h"

#include <QDate>

#include <array>
#include <memory>

class TLGRefeicoes;

// Everything the pages show, read before the page is built.
struct TDadosDemonstrativoRefeicoes {
    QString Ano;
    int Trimestre = 0;  // the quarter's number 1 to 4
    const TCalendario* Calendario = nullptr;  // the caller's; none marks only weekends
    // The school.
    QString NomeEscola;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Municipio;
    QString UF;
    int Localizacao = 0;     // 1 urban, 2 rural
    int Dependencia = 0;     // 1 federal, 2 state, 3 municipal, 4 private
    QString Cargo;           // the signer's post
    QString Responsavel;     // the signer
    // The quarter's months: their names and numbers, and the sums of the
    // students attended and of the meals served in each.
    std::array<QString, 3> Meses;
    std::array<int, 3> NumerosMeses{};
    std::array<qint64, 3> Alunos{};
    std::array<qint64, 3> Refeicoes{};
    std::shared_ptr<const TListaItensRefeicao> Itens;
    TListaItensMovImpressao Estoque;
    QDate Hoje;
};

class TImpressaoDemonstrativoRefeicoes : public TDocumentoImpresso {
public:
    static constexpr int kLinhasEstoque = 32;

    explicit TImpressaoDemonstrativoRefeicoes(TDadosDemonstrativoRefeicoes dados);

    // Reads the school, the quarter's days, sums and stock lines and prints.
    // Without a day in the quarter it shows "O relatório não foi gerado, pois
    // não existe movimentação para o período informado." and writes nothing;
    // any other failure is shown in the unexpected-error box.
    static void Imprimir(TLGRefeicoes& logica, const QString& ano, EnTrimestre::Valores trimestre,
                         const TCalendario* calendario, int codigoEscola);
    // The data the page is built from (what Imprimir reads).
    static TDadosDemonstrativoRefeicoes LerDados(TLGRefeicoes& logica, const QString& ano,
                                                 EnTrimestre::Valores trimestre, const TCalendario* calendario,
                                                 int codigoEscola, const QDate& hoje);
    // A whole number as an integer, any other with "###,##0.00".
    static QString Numero(double valor);
    // The days of the month with an item.
    int DiasDistribuicao(int mes) const;

    QString MontarHtml() override;

protected:
    void ValidarParametros() override;
    // The statement writes no action-log line.
    void RegistrarLog(const QString& titulo) override;

private:
    QString Cabecalho() const;
    QString Quadro1() const;
    QString Quadros2a12() const;
    QString Quadro13() const;
    QString Pagina2() const;
    // The non-school day of the calendar on that date; null when none.
    const TEvento* Feriado(TData data) const;
    TData Dia(int mes, int dia) const;

    TDadosDemonstrativoRefeicoes m_dados;
};
