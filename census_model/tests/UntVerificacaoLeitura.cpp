#include "UntVerificacaoLeitura.h"

#include "ClsLeitorCenso.h"

#include <QBuffer>
#include <QByteArray>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

struct TLinhaArquivo {
    QString Codigo;
    bool EmBranco = false;
    bool Separada = false; // has a column separator
};

// UTF-16 as the reader tells it: its mark, or zero bytes between the first
// characters.
bool Utf16(const QByteArray& Conteudo)
{
    if (Conteudo.size() < 2)
        return false;
    const auto B = [&Conteudo](int i) { return static_cast<uchar>(Conteudo.at(i)); };
    if ((B(0) == 0xFF && B(1) == 0xFE) || (B(0) == 0xFE && B(1) == 0xFF))
        return true;
    return Conteudo.size() >= 4
           && ((B(0) != 0 && B(1) == 0 && B(2) != 0 && B(3) == 0) || (B(0) == 0 && B(1) != 0 && B(2) == 0 && B(3) != 0));
}

// UTF-8 as the reader tells it: its mark, or valid UTF-8 with a character
// beyond ASCII.
bool Utf8(const QByteArray& Conteudo)
{
    if (Conteudo.startsWith("\xEF\xBB\xBF"))
        return true;
    const bool AlemDoAscii = std::any_of(Conteudo.cbegin(), Conteudo.cend(), [](char c) { return c & 0x80; });
    return AlemDoAscii && QString::fromUtf8(Conteudo).toUtf8() == Conteudo;
}

// The file's lines as the reader numbers them: CR, LF and CR LF each end one.
QList<TLinhaArquivo> Linhas(const QByteArray& Conteudo)
{
    QList<QByteArray> Partes;
    qsizetype Inicio = 0;
    for (qsizetype i = 0; i < Conteudo.size(); ++i) {
        if (Conteudo.at(i) != '\n' && Conteudo.at(i) != '\r')
            continue;
        Partes.append(Conteudo.mid(Inicio, i - Inicio));
        if (Conteudo.at(i) == '\r' && i + 1 < Conteudo.size() && Conteudo.at(i + 1) == '\n')
            ++i;
        Inicio = i + 1;
    }
    if (Inicio < Conteudo.size())
        Partes.append(Conteudo.mid(Inicio));
    const bool ComMarca = Conteudo.startsWith("\xEF\xBB\xBF");
    const bool EmUtf8 = Utf8(Conteudo);
    QList<TLinhaArquivo> Resultado;
    for (int i = 0; i < Partes.size(); ++i) {
        QByteArray Linha = Partes.at(i);
        if (i == 0 && ComMarca)
            Linha.remove(0, 3);
        // The code comes from the decoded text, as the reader takes it: the
        // UTF-8 decoder drops a mark at the start of any line.
        const QString Texto = EmUtf8 ? QString::fromUtf8(Linha) : QString::fromLatin1(Linha);
        const qsizetype Separador = Texto.indexOf(u'|');
        Resultado.append({Separador < 0 ? Texto : Texto.left(Separador), Texto.trimmed().isEmpty(), Separador >= 0});
    }
    return Resultado;
}

}

TResumoLeitura VerificarLeitura(const TLayoutCenso& Layout, const QByteArray& Conteudo,
                                const Censo::TDataSet& DataSet, const TListaCriticas& Criticas)
{
    TResumoLeitura Resumo;
    Resumo.Escolas = DataSet.ContRegistros();
    Resumo.Criticas = Criticas.GetCount();
    QStringList& Problemas = Resumo.Problemas;
    // A UTF-16 file is not read: one critic says what it is.
    if (Utf16(Conteudo)) {
        if (Resumo.Escolas != 0 || Resumo.Criticas != 1)
            Problemas.append("a UTF-16 file read, or refused without its one critic");
        return Resumo;
    }
    const QList<TLinhaArquivo> Arquivo = Linhas(Conteudo);
    const auto Papel = [&Layout](const QString& Codigo) -> int {
        const TRegistroLayout* Registro = Layout.Registro(Codigo);
        return Registro ? static_cast<int>(Registro->Papel) : -1;
    };
    const int Escola = static_cast<int>(PapelRegistro::Escola);

    int Primeira = 0;
    while (Primeira < Arquivo.size() && Arquivo.at(Primeira).EmBranco)
        ++Primeira;
    // A census file opens with a school line.
    if (Primeira == Arquivo.size() || !Arquivo.at(Primeira).Separada
        || Papel(Arquivo.at(Primeira).Codigo) != Escola) {
        if (Resumo.Escolas != 0 || Resumo.Criticas != 0)
            Problemas.append("not a census file, yet read");
        return Resumo;
    }

    // The critics: on a line of the file, under a module, saying something.
    QMap<int, int> CriticasPorLinha;
    int Parada = Arquivo.size() + 1;
    for (int i = 0; i < Criticas.GetCount(); ++i) {
        const TCritica* Critica = Criticas.GetItens(i);
        bool Ok = false;
        const int Linha = Critica->NumeroLinha().toInt(&Ok);
        if (!Ok || Linha < 1 || Linha > Arquivo.size())
            Problemas.append(QString("critic %1 on line '%2'").arg(i).arg(Critica->NumeroLinha()));
        if (Critica->Modulo().isEmpty() || Critica->Descricao().isEmpty())
            Problemas.append(QString("critic %1 without module or text").arg(i));
        if (Critica->Tipo() != EnTipoCritica::Erro && Critica->Tipo() != EnTipoCritica::Alerta)
            Problemas.append(QString("critic %1 of no type").arg(i));
        if (Critica->Descricao().contains("interrompida") || Critica->Descricao().contains("continua depois"))
            Parada = qMin(Parada, Linha);
        ++CriticasPorLinha[Linha];
    }

    // The records: schools on top, their own lines under them.
    QSet<int> Lidas;
    const auto Numero = [](const TRegistro* Registro) {
        return static_cast<int>(Registro->CampoPorNome("NUMEROLINHA")->GetValorInteger());
    };
    const auto ConferirRegistro = [&](const TRegistro* Registro, int Linha) {
        const TRegistroLayout* RegLayout = Layout.Registro(Registro->GetTipo());
        if (Linha < 1 || Linha > Arquivo.size() || Lidas.contains(Linha)) {
            Problemas.append(QString("record of line %1 read twice or from nowhere").arg(Linha));
            return false;
        }
        Lidas.insert(Linha);
        if (!RegLayout || Arquivo.at(Linha - 1).Codigo != Registro->GetTipo())
            Problemas.append(QString("record %1 of line %2 is not that line's").arg(Registro->GetTipo()).arg(Linha));
        // The columns, the module and the line; a school that lost lines
        // whole also says how many.
        else if (Registro->ContCampos()
                 != RegLayout->Colunas.size() + 2 + (Registro->GetCampo("LINHASRECUSADAS") ? 1 : 0))
            Problemas.append(QString("record of line %1 has %2 fields").arg(Linha).arg(Registro->ContCampos()));
        return true;
    };
    for (int i = 0; i < DataSet.ContRegistros(); ++i) {
        const TRegistro* Registro00 = DataSet.GetRegistro(i);
        const int LinhaEscola = Numero(Registro00);
        if (!ConferirRegistro(Registro00, LinhaEscola))
            continue;
        if (Papel(Registro00->GetTipo()) != Escola)
            Problemas.append(QString("top record of line %1 is no school").arg(LinhaEscola));
        const QString Inep = Registro00->CampoPorNome("CODIGO ESCOLA INEP")->GetValorString();
        int Anterior = LinhaEscola;
        for (int j = 0; j < Registro00->ContRegistros(); ++j) {
            const TRegistro* Filho = Registro00->GetRegistro(j);
            const int Linha = Numero(Filho);
            if (!ConferirRegistro(Filho, Linha))
                continue;
            Resumo.Linhas++;
            if (Linha <= Anterior)
                Problemas.append(QString("line %1 out of order under the school of line %2").arg(Linha).arg(LinhaEscola));
            for (int k = LinhaEscola + 1; k < Linha; ++k)
                if (Papel(Arquivo.at(k - 1).Codigo) == Escola)
                    Problemas.append(QString("line %1 joined the school of line %2 past the school line %3")
                                         .arg(Linha).arg(LinhaEscola).arg(k));
            const QString Codigo = Filho->CampoPorNome("CODIGO ESCOLA INEP")->GetValorString();
            if (!Inep.isEmpty() && !Codigo.isEmpty() && Codigo != Inep)
                Problemas.append(QString("line %1 of school %2 under school %3").arg(Linha).arg(Codigo, Inep));
            Anterior = Linha;
        }
    }

    // Nothing lost without a word: every line before the reading stopped is
    // read, named by a critic, or the end record.
    const int Fim = static_cast<int>(PapelRegistro::Fim);
    for (int Linha = 1; Linha < Parada && Linha <= Arquivo.size(); ++Linha) {
        const TLinhaArquivo& L = Arquivo.at(Linha - 1);
        if (L.EmBranco || Lidas.contains(Linha) || CriticasPorLinha.contains(Linha) || Papel(L.Codigo) == Fim)
            continue;
        Problemas.append(QString("line %1 (%2) neither read nor criticised").arg(Linha).arg(L.Codigo.left(20)));
    }
    return Resumo;
}

TResumoLeitura LerEVerificar(const QByteArray& Conteudo)
{
    static const TLayoutCenso Layout = TLayoutCenso::Carregar(QStringLiteral(CENSO_LAYOUT_FUZZ));
    QByteArray Copia = Conteudo;
    QBuffer Origem(&Copia);
    Origem.open(QIODevice::ReadOnly);
    TListaCriticas Criticas;
    auto DataSet = LeitorCenso::Ler(Layout, Origem, QStringLiteral("fuzz.txt"), Criticas);
    return VerificarLeitura(Layout, Conteudo, *DataSet, Criticas);
}
