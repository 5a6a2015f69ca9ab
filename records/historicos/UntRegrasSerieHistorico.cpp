/*
 * Turns what is typed in the series-entry window into decisions and entry data, with no state kept
 * between calls. LinhasDaSerie lays the discipline rows out as text cells, the key, edit and Enter
 * rules work on those cells, and AtribuirDisciplinas writes them back, marking each row with the
 * action the save must carry out. The cell positions of EnColuna are the contract between these
 * steps. The totals questions and the lock decision stand apart and work only on the values passed
 * in.
 */
#include "UntRegrasSerieHistorico.h"

#include "ClsDisciplinaHistorico.h"
#include "ClsSerieHistorico.h"
#include "EnumAcao.h"
#include "UntLGControlUtils.h"
#include "UntLGSeriesHistorico.h"

#include <memory>

namespace RegrasSerieHistorico {

namespace {
// A default QChar is the null character, the answer for a refused key.
const QChar kNulo;
const QChar kOrdinal(0x00AA);  // "ª"

// Adds the cells up as hour values; blank cells and a lone "-" count as nothing.
double Soma(const QStringList& textos)
{
    double soma = 0;
    for (const QString& texto : textos)
        if (!texto.trimmed().isEmpty() && texto.trimmed() != QStringLiteral("-"))
            soma += TLGSeriesHistorico::TextoParaValor(texto.trimmed());
    return soma;
}

// Both texts go in with one arg call, so a percent sign in the typed total is not taken for a
// place marker.
QString PerguntaSoma(const QString& inicio, double soma, const QString& total)
{
    return inicio + QStringLiteral("'%1' não confere com o valor digitado no total: '%2'.\nDeseja continuar a salvar os "
                                   "dados?")
                        .arg(TLGSeriesHistorico::ValorParaHoras(soma), total);
}
}  // namespace

QStringList TextosOrdens(const QStringList& ordens, int quantidadeSeries)
{
    QStringList textos;
    if (quantidadeSeries == 8)
        textos << TextoDaOrdem(0);
    for (const QString& ordem : ordens)
        textos << ordem + kOrdinal;
    return textos;
}

// Reads the digits in front of the sign and ignores what follows: "3ª" gives 3. A sign in first
// place or a text that is not a number before it gives -1, which keeps 0 free for the real order
// "0ª".
int OrdemDoTexto(const QString& texto)
{
    const int fim = texto.indexOf(kOrdinal);
    bool ok = false;
    const int ordem = fim > 0 ? texto.left(fim).toInt(&ok) : -1;
    return ok ? ordem : -1;
}

QString TextoDaOrdem(int ordem)
{
    return QString::number(ordem) + kOrdinal;
}

// Fifteen significant digits drop trailing zeros and hide binary rounding: 80.0 gives "80", and
// 0.1 + 0.2 gives "0,3".
QString NumeroSimples(double valor)
{
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QList<TPergunta> PerguntasTotais(const QStringList& aulas, const QStringList& faltas, const QString& totalAulas,
                                 const QString& totalFaltas, double frequencia)
{
    QList<TPergunta> perguntas;
    const double somaAulas = Soma(aulas);
    const QString digitadoAulas = totalAulas.trimmed();
    // The typed total may be in either form, plain number or hours. The comparison is between
    // texts, and a sum of zero asks nothing.
    if (somaAulas > 0 && digitadoAulas != NumeroSimples(somaAulas)
        && digitadoAulas != TLGSeriesHistorico::ValorParaHoras(somaAulas))
        perguntas << TPergunta{PerguntaSoma(QStringLiteral("A soma dos valores das aulas dadas das disciplinas: "),
                                            somaAulas, digitadoAulas),
                               EnCampoTotal::Aulas};
    const double somaFaltas = Soma(faltas);
    const QString digitadoFaltas = totalFaltas.trimmed();
    if (somaFaltas <= 0)
        return perguntas;
    // Returning here skips the attendance question below too. An empty total does not return, so
    // it gets the question about the sum.
    if (!digitadoFaltas.isEmpty()
        && (digitadoFaltas.endsWith(QLatin1Char('%')) || digitadoFaltas == NumeroSimples(somaFaltas)))
        return perguntas;
    if (digitadoFaltas != TLGSeriesHistorico::ValorParaHoras(somaFaltas))
        perguntas << TPergunta{PerguntaSoma(QStringLiteral("A soma das faltas das disciplinas: "), somaFaltas,
                                            digitadoFaltas),
                               EnCampoTotal::Faltas};
    const double valorFaltas = TLGSeriesHistorico::TextoParaValor(digitadoFaltas);
    const double valorAulas = TLGSeriesHistorico::TextoParaValor(digitadoAulas);
    // The zero tests keep the division valid and skip totals not filled in. With an attendance of
    // 75, 60 absences in 200 lessons make 30, above the 25 allowed, and ask; 50 absences make
    // exactly 25 and do not.
    if (frequencia >= 0 && valorFaltas != 0 && valorAulas != 0 && valorFaltas * 100 / valorAulas > 100 - frequencia)
        perguntas << TPergunta{QStringLiteral("De acordo com o percentual de aprovação do ano letivo e com os valores "
                                              "totais de aulas dadas e faltas, o aluno encontra-se reprovado por "
                                              "frequência. Deseja continuar a salvar os dados?"),
                               EnCampoTotal::Faltas};
    return perguntas;
}

QChar TeclaGrade(int coluna, const QString& texto, QChar tecla, int decimais, bool somenteAreas)
{
    // The apostrophe is refused in every column, before any column rule.
    if (tecla == QLatin1Char('\''))
        return kNulo;
    if (somenteAreas)
        return kNulo;
    switch (coluna) {
    case ColNota:
        // A year with decimals takes numeric grades; otherwise the key is made upper case before
        // it is filtered. The filters answer by changing tecla, which is why it is returned after
        // the call.
        if (decimais > 0) {
            ControlUtils::FiltrarTeclaNota(tecla, texto, 8, true);
        } else {
            tecla = tecla.toUpper();
            ControlUtils::FiltrarTeclaNotaTamanho(tecla, texto, 8);
        }
        return tecla;
    case ColAulas:
    case ColFaltas:
        ControlUtils::FiltrarTeclaHoraTamanho(tecla, texto, 6);
        return tecla;
    case ColItemArea:
        return tecla;
    default:
        return kNulo;
    }
}

// The columns that refuse are listed one by one, so a column added to the grid can be erased
// unless it is added here.
bool DeleteApaga(int coluna, bool somenteAreas)
{
    return !somenteAreas && coluna != ColCodigo && coluna != ColDisciplina && coluna != ColAulas
        && coluna != ColResultado;
}

TDestino ProximaCelula(int linha, int coluna, int linhas, int ordemPreenchimento)
{
    const int ultimaColuna = QuantidadeColunas - 1;
    TDestino destino{linha, coluna, false, false};
    if (ordemPreenchimento == 1) {
        // The move to the next row starts at the discipline because column 0 is the hidden key:
        // from row 3, column 8, Enter goes to row 4, column 1.
        if (coluna < ultimaColuna)
            destino.Coluna = coluna + 1;
        else if (linha < linhas - 1)
            destino = {linha + 1, ColDisciplina};
        else
            destino.Salvar = true;
    } else if (ordemPreenchimento == 2) {
        // Goes down first, then to the top of the next column: with 20 rows, row 19 of column 2
        // leads to row 0 of column 3.
        if (linha < linhas - 1)
            destino.Linha = linha + 1;
        else if (coluna < ultimaColuna)
            destino = {0, coluna + 1};
        else
            destino.Salvar = true;
    } else {
        destino.Parado = true;
    }
    return destino;
}

// Texts that are not numbers are not compared. A grade equal to the weight stands: with a weight
// of 10, 10 passes and 11 warns.
QString AvisoNota(const QString& texto, int peso)
{
    if (texto.isEmpty() || !ControlUtils::IsNumeroDecimal(texto))
        return {};
    if (ControlUtils::TextoParaReal(texto) <= peso)
        return {};
    return QStringLiteral("O valor da nota: %1 é superior ao peso do ano: %2.").arg(texto).arg(peso);
}

QString NotaFormatada(const QString& texto, int decimais)
{
    if (decimais <= 0 || texto.isEmpty() || !ControlUtils::IsNumeroDecimal(texto))
        return texto;
    return ControlUtils::FormatarNumeroTexto(texto, decimais);
}

TLinhas LinhasDaSerie(const TSerieHistorico& serie)
{
    TLinhas linhas;
    const TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
    for (int i = 0; i < lista->Quantidade(); ++i) {
        const TDisciplinaHistorico* d = lista->Item(i);
        // The cells must follow the order of EnColuna, since CopiarColunas reads them back by
        // position.
        linhas << QStringList{QString::number(d->CodigoDisciplinaHistorico()),
                              d->NomeDisciplinaHistorico(),
                              d->Nota(),
                              d->CargaHoraria(),
                              d->Falta(),
                              d->ResultadoFinal(),
                              d->NomeAreaConhecimento(),
                              d->NomeItemAreaConhecimento(),
                              d->NomeProfessor()};
    }
    return linhas;
}

int QuantidadeLinhas(int disciplinas)
{
    return qMax(kLinhasMinimas, disciplinas);
}

namespace {
// Leaves the key to the caller. A row with too few cells gives empty texts for the missing ones.
void CopiarColunas(const QStringList& linha, TDisciplinaHistorico& d)
{
    d.SetNomeDisciplinaHistorico(linha.value(ColDisciplina).trimmed());
    d.SetNota(linha.value(ColNota).trimmed());
    d.SetCargaHoraria(linha.value(ColAulas).trimmed());
    d.SetFalta(linha.value(ColFaltas).trimmed());
    d.SetResultadoFinal(linha.value(ColResultado).trimmed());
    d.SetNomeAreaConhecimento(linha.value(ColArea).trimmed());
    d.SetNomeItemAreaConhecimento(linha.value(ColItemArea).trimmed());
    d.SetNomeProfessor(linha.value(ColProfessor).trimmed());
}
}  // namespace

// Outside area-only mode the list is rebuilt from the grid, so the grid must carry every stored
// key: a row left out would vanish from the list without a deletion mark.
void AtribuirDisciplinas(const TLinhas& linhas, TSerieHistorico& serie, bool somenteAreas)
{
    TListaDisciplinasHistorico* lista = serie.ListaDisciplinasHistorico();
    if (somenteAreas) {
        // Rows are matched by key and none is added or removed; rows without a positive key are
        // passed over. Each match is marked as altered, even when its areas are the same.
        for (const QStringList& linha : linhas)
            if (TDisciplinaHistorico* d = lista->PorCodigo(linha.value(ColCodigo).toInt());
                d && d->CodigoDisciplinaHistorico() > 0) {
                d->SetNomeAreaConhecimento(linha.value(ColArea).trimmed());
                d->SetNomeItemAreaConhecimento(linha.value(ColItemArea).trimmed());
                d->SetAcoes(EnAcoes{EnAcao::Alteracao});
            }
        return;
    }
    // The stored rows, kept aside: a keyed row of the grid starts from its own.
    TListaDisciplinasHistorico guardadas;
    // The copy must come before Limpar, which empties the list it is taken from.
    guardadas.Copiar(lista);
    lista->Limpar();
    for (const QStringList& linha : linhas) {
        const int codigo = linha.value(ColCodigo).toInt();
        const QString nome = linha.value(ColDisciplina).trimmed();
        // A blank row that was never stored has nothing to save or delete.
        if (codigo <= 0 && nome.isEmpty())
            continue;
        auto d = std::make_unique<TDisciplinaHistorico>();
        if (const TDisciplinaHistorico* guardada = codigo > 0 ? guardadas.PorCodigo(codigo) : nullptr)
            d->Atribuir(guardada);
        // Set after Atribuir, so the grid's key and this entry's key prevail over what the stored
        // row brought.
        d->SetCodigoDisciplinaHistorico(qMax(codigo, 0));
        d->SetCodigoSerieHistorico(serie.CodigoSerieHistorico());
        if (nome.isEmpty()) {
            // The row stays in the list with its key, so that the save finds the deletion to do.
            // Key 12 with no name is deleted, key 12 with a name is altered, and key 0 with a name
            // is included.
            d->SetAcoes(EnAcoes{EnAcao::Exclusao});
        } else {
            CopiarColunas(linha, *d);
            d->SetAcoes(EnAcoes{codigo > 0 ? EnAcao::Alteracao : EnAcao::Inclusao});
        }
        lista->Adiciona(std::move(d));
    }
}

// Names are compared exactly, with case and spaces. A row outside the grid reads as an empty name
// and gives false.
bool DisciplinaRepetida(const TLinhas& linhas, int linha)
{
    const QString nome = linhas.value(linha).value(ColDisciplina);
    if (nome.isEmpty())
        return false;
    for (int i = 0; i < linhas.size(); ++i)
        if (i != linha && linhas.at(i).value(ColDisciplina) == nome)
            return true;
    return false;
}

EnBloqueio DecidirBloqueio(const TSituacaoBloqueio& s)
{
    if (!s.AlunoEncontrado)
        return s.CodigoAta > 0 ? EnBloqueio::Ata : EnBloqueio::Nenhum;
    // In the current year of the student's own course, his class decides and CodigoAta is not
    // looked at. An entry of another order is locked only by a promotion result.
    if (s.MesmoCurso && s.CalendarioAtual) {
        if (s.MesmaOrdem)
            return s.Finalizado ? EnBloqueio::Ata : EnBloqueio::Turma;
        return s.ResultadoPromocao ? EnBloqueio::Turma : EnBloqueio::Nenhum;
    }
    // For other courses or years, CodigoAta locks only an entry whose calendar is chosen and is
    // not the current one.
    return s.CodigoAta > 0 && s.TemCalendario && !s.CalendarioAtual ? EnBloqueio::Ata : EnBloqueio::Nenhum;
}

}  // namespace RegrasSerieHistorico
