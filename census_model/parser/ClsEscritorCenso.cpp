/*
 * Turns an export data set into the bytes of a census file and saves them if nothing was found
 * wrong. Escrever makes the general checks, calls Montar and then consults the critics list.
 * Montar walks the records in order, matches each one's fields to the layout's columns, checks the
 * values and appends the line even when it has critics. Problems go into the caller's list instead
 * of being thrown, so one run can report many of them.
 */
#include "ClsEscritorCenso.h"

#include "ClsValidacaoCenso.h"

#include <QSaveFile>

#include <vector>

using ValidacaoCenso::Texto;

namespace EscritorCenso {

namespace {

// LeitorCenso adds these fields to what it reads, beside the layout's columns. They have no place
// in the file, so Montar passes over them without a critic.
bool PseudoCampo(const QString& Nome)
{
    return Nome == QLatin1String("MODULOREGISTRO") || Nome == QLatin1String("NUMEROLINHA")
           || Nome == QLatin1String("LINHASRECUSADAS");
}

// For faults of the file as a whole: the location stays empty because no line or school is to
// blame.
void CriticaGeral(TListaCriticas& Criticas, const QString& Descricao)
{
    ValidacaoCenso::AdicionarCritica(Criticas, ValidacaoCenso::TLocalCritica{}, nullptr, QString(),
                                     QString(), Descricao);
}

}

QByteArray Montar(const TLayoutCenso& Layout, const Censo::TDataSet& DataSet, TListaCriticas& Criticas)
{
    QByteArray Conteudo;
    std::vector<int> Posicoes;
    // The code and the flag below carry over from record to record: a line is placed, in its
    // critics, under the last school record before it.
    QString EscolaInep;
    bool EscolaAberta = false;
    bool FimEscrito = false;

    for (int Indice = 0; Indice < DataSet.ContRegistros(); ++Indice) {
        const TRegistro* Registro = DataSet.GetRegistro(Indice);
        const QString Codigo = Registro->GetTipo().trimmed();
        const TRegistroLayout* RegLayout = Layout.Registro(Codigo);

        ValidacaoCenso::TLocalCritica Local;
        Local.Registro = Codigo;
        Local.NumeroLinha = QString::number(Indice + 1);
        Local.CodigoEscolaInep = EscolaInep;
        if (!RegLayout) {
            ValidacaoCenso::AdicionarCritica(Criticas, Local, nullptr, Texto("TIPO REGISTRO"), Codigo,
                                             Texto("Registro não previsto no layout do arquivo."));
            continue;
        }
        // Done before any further critic, so that a school's own critics carry its code and not
        // that of the school before.
        if (RegLayout->Papel == PapelRegistro::Escola) {
            EscolaAberta = true;
            EscolaInep = Registro->TextoCampo(Registro->IndiceCampo(Texto("CODIGO ESCOLA INEP")));
            Local.CodigoEscolaInep = EscolaInep;
        }
        Local.Modulo = RegLayout->Modulo;
        // IndiceChave is a position in the layout, while the record may hold its fields in another
        // order or lack the key, so the key is looked up again by name.
        if (RegLayout->IndiceChave >= 0)
            if (const int Chave = Registro->IndiceCampo(RegLayout->Chave); Chave >= 0)
                Local.Codigo = Registro->TextoCampo(Chave);

        // Tested before the flag is set below, so the first closing record passes and whatever
        // follows it, a second closing record included, gets the critic.
        if (FimEscrito)
            ValidacaoCenso::AdicionarCritica(Criticas, Local, nullptr, Texto("TIPO REGISTRO"), Codigo,
                                             Texto("Registro informado depois do registro de fim de arquivo."));
        if (RegLayout->Papel == PapelRegistro::Fim)
            FimEscrito = true;
        else if (RegLayout->Papel == PapelRegistro::Linha && !EscolaAberta)
            ValidacaoCenso::AdicionarCritica(Criticas, Local, nullptr, Texto("TIPO REGISTRO"), Codigo,
                                             Texto("Registro informado antes do registro da escola."));
        if (Registro->ContRegistros() > 0)
            ValidacaoCenso::AdicionarCritica(Criticas, Local, nullptr, Texto("TIPO REGISTRO"), Codigo,
                                             Texto("Registros filhos não são gravados no arquivo."));

        // Every field must be a column of the layout (a field nobody writes is
        // a value lost without notice), and a field given twice would have
        // one of its values dropped. Fields are read by position and text,
        // so a record read from a file is written without making its fields.
        Posicoes.assign(static_cast<size_t>(RegLayout->Colunas.size()), -1);
        const QStringList Textos = Registro->TextosCampos();
        for (int i = 0; i < Registro->ContCampos(); ++i) {
            const QString Nome = Registro->NomeCampo(i);
            // Fields are usually in layout order: the name at the same
            // position is tried before the search by name.
            const int Coluna = i < RegLayout->Colunas.size() && RegLayout->Colunas.at(i).Nome() == Nome
                                   ? i
                                   : RegLayout->IndiceColuna(Nome);
            if (Coluna < 0) {
                if (!PseudoCampo(Nome))
                    ValidacaoCenso::AdicionarCritica(Criticas, Local, nullptr, Nome, Textos.at(i),
                                                     Texto("Campo não previsto no layout do registro."));
            } else if (Posicoes[static_cast<size_t>(Coluna)] >= 0) {
                // The first occurrence keeps its place in Posicoes; the repeated one only produces
                // the critic.
                ValidacaoCenso::AdicionarCritica(Criticas, Local, &RegLayout->Colunas.at(Coluna), Nome,
                                                 Textos.at(i),
                                                 Texto("Campo informado mais de uma vez no registro."));
            } else {
                // Maps a layout column to the field that fills it. With three columns and a record
                // giving only the first and third, Posicoes ends as 0, -1, 1.
                Posicoes[static_cast<size_t>(Coluna)] = i;
            }
        }

        // Going by the layout and not by the record fixes the order and number of columns: one the
        // record lacks is written empty, so three columns always give two separators.
        for (int k = 0; k < RegLayout->Colunas.size(); ++k) {
            const TColunaLayout& Coluna = RegLayout->Colunas.at(k);
            const int Posicao = Posicoes[static_cast<size_t>(k)];
            const QString Valor = Posicao >= 0 ? Textos.at(Posicao) : QString();
            // The code and the field are compared as numbers, so a field holding 7 agrees with a
            // code spelled 07.
            if (k == 0) {
                // The record code is written as the layout spells it; the
                // field, when given, must agree with it.
                if (!Valor.isEmpty() && Valor.toLongLong() != Codigo.toLongLong())
                    ValidacaoCenso::AdicionarCritica(Criticas, Local, &Coluna, Coluna.Nome(), Valor,
                                                     Texto("Tipo do registro diferente do código do registro."));
                Conteudo += RegLayout->Codigo.toLatin1();
                // Skips the separator as well, since none comes before the first column.
                continue;
            }
            // A column its builder refused has its critic already.
            const QString Problema = Posicao < 0 && Registro->ColunasRecusadas()
                                         ? QString()
                                         : ValidacaoCenso::Problema(Coluna, Valor);
            // The value is appended even when it has a critic; it is Escrever that discards the
            // content.
            if (!Problema.isEmpty())
                ValidacaoCenso::AdicionarCritica(Criticas, Local, &Coluna, Coluna.Nome(), Valor, Problema);
            Conteudo += '|';
            // Values are checked to hold no character above U+00FF.
            for (QChar Caractere : Valor)
                Conteudo += static_cast<char>(Caractere.unicode() > 0xFF ? '?' : Caractere.unicode());
        }
        Conteudo += "\r\n";
    }

    // Required only when the layout declares a closing record.
    if (const TRegistroLayout* Fim = Layout.RegistroFim(); Fim && !FimEscrito)
        CriticaGeral(Criticas, Texto("O registro de fim de arquivo (%1) não foi informado.").arg(Fim->Codigo));
    return Conteudo;
}

void Escrever(const TLayoutCenso& Layout, const Censo::TDataSet* DataSet, TListaCriticas& Criticas)
{
    // Without a data set there is nothing else to check. The two checks after this one do not
    // return, so their critics appear together with those of Montar.
    if (!DataSet) {
        CriticaGeral(Criticas, Texto("Nenhum dado foi informado para gerar o arquivo do censo escolar."));
        return;
    }
    if (DataSet->GetNome().trimmed().isEmpty())
        CriticaGeral(Criticas, Texto("O nome do arquivo do censo escolar a gerar não foi informado."));
    if (DataSet->ContRegistros() == 0)
        CriticaGeral(Criticas, Texto("Nenhum registro foi informado para gerar o arquivo do censo escolar."));

    const QByteArray Conteudo = Montar(Layout, *DataSet, Criticas);
    // Looks at the whole list, so an error the caller had already put there also prevents the
    // writing.
    if (Criticas.PossuiTipo(EnTipoCritica::Erro))
        return;

    QSaveFile Arquivo(DataSet->GetNome());
    // The order matters: commit() is reached only after every byte was accepted. If a step fails,
    // QSaveFile drops its temporary file when destroyed and the target stays as it was.
    if (!Arquivo.open(QIODevice::WriteOnly) || Arquivo.write(Conteudo) != Conteudo.size()
        || !Arquivo.commit()) {
        CriticaGeral(Criticas, Texto("Não foi possível gravar o arquivo do censo escolar \"%1\": %2")
                                   .arg(DataSet->GetNome(), Arquivo.errorString()));
    }
}

}
