#include "ClsLeitorCenso.h"

#include "ClsValidacaoCenso.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

using ValidacaoCenso::Texto;

namespace LeitorCenso {

namespace {

constexpr int TamanhoMaximoChave = 40;

// One line of the file, without its line break; Longa when it passed the cap.
struct TLinha {
    QByteArray Bytes;
    bool Longa = false;
};

bool LerLinha(QIODevice& Origem, TLinha& Linha)
{
    Linha = TLinha{};
    if (Origem.atEnd())
        return false;
    Linha.Bytes = Origem.readLine(TamanhoMaximoLinha + 1);
    if (Linha.Bytes.isEmpty() && Origem.atEnd())
        return false;
    if (!Linha.Bytes.endsWith('\n') && !Origem.atEnd()) {
        // Longer than the cap: the rest of it is skipped, a piece at a time.
        Linha.Longa = true;
        QByteArray Resto;
        do {
            Resto = Origem.readLine(TamanhoMaximoLinha + 1);
        } while (!Resto.isEmpty() && !Resto.endsWith('\n'));
    }
    while (Linha.Bytes.endsWith('\n') || Linha.Bytes.endsWith('\r'))
        Linha.Bytes.chop(1);
    return true;
}

class TLeitura {
public:
    TLeitura(const TLayoutCenso& Layout, TListaCriticas& Criticas, Censo::TDataSet& DataSet)
        : m_layout(Layout), m_criticas(Criticas), m_dataSet(DataSet)
    {
    }

    void Ler(QIODevice& Origem)
    {
        TLinha Linha;
        int Numero = 0;
        bool PrimeiraLinha = true;
        while (LerLinha(Origem, Linha)) {
            ++Numero;
            if (!Linha.Longa && Linha.Bytes.trimmed().isEmpty())
                continue;
            if (PrimeiraLinha) {
                PrimeiraLinha = false;
                if (!AbreArquivoCenso(Linha))
                    return;
            }
            if (m_fim) {
                Criticar(Numero, nullptr, QString(), QString(),
                         Texto("O arquivo continua depois do registro de fim de arquivo; o restante foi ignorado."));
                return;
            }
            if (m_criticasDaLeitura >= QuantidadeMaximaCriticas) {
                Criticar(Numero, nullptr, QString(), QString(),
                         Texto("A leitura foi interrompida: o arquivo possui erros demais."));
                return;
            }
            LerRegistro(Linha, Numero);
        }
        if (const TRegistroLayout* Fim = m_layout.RegistroFim(); Fim && !m_fim && m_dataSet.ContRegistros() > 0)
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("O arquivo está incompleto: o registro de fim de arquivo (%1) não foi encontrado.")
                         .arg(Fim->Codigo));
    }

private:
    // A census file begins with a school record; anything else is not one.
    bool AbreArquivoCenso(const TLinha& Linha) const
    {
        if (Linha.Longa)
            return false;
        const int Separador = Linha.Bytes.indexOf('|');
        if (Separador < 0)
            return false;
        const TRegistroLayout* Registro =
            m_layout.Registro(QString::fromLatin1(Linha.Bytes.left(Separador)));
        return Registro && Registro->Papel == PapelRegistro::Escola;
    }

    void LerRegistro(const TLinha& Linha, int Numero)
    {
        m_local = ValidacaoCenso::TLocalCritica{};
        m_local.NumeroLinha = QString::number(Numero);
        m_local.CodigoEscolaInep = m_escolaInep;
        if (Linha.Longa) {
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("A linha excede o tamanho máximo de %1 caracteres e foi ignorada.")
                         .arg(TamanhoMaximoLinha));
            return;
        }
        if (Linha.Bytes.count('|') + 1 > QuantidadeMaximaColunas) {
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("A linha excede %1 campos e foi ignorada.").arg(QuantidadeMaximaColunas));
            return;
        }
        // ISO-8859-1: every byte is a character, so nothing is lost here.
        const QStringList Valores = QString::fromLatin1(Linha.Bytes).split(QLatin1Char('|'));
        const QString Codigo = Valores.first();
        m_local.Registro = Codigo;
        const TRegistroLayout* RegLayout = m_layout.Registro(Codigo);
        if (!RegLayout) {
            Criticar(Numero, nullptr, Texto("TIPO REGISTRO"), Codigo,
                     Texto("Registro não previsto no layout do arquivo; a linha foi ignorada."));
            return;
        }
        m_local.Modulo = RegLayout->Modulo;
        if (RegLayout->Papel == PapelRegistro::Escola)
            m_escolaInep = m_local.CodigoEscolaInep = CodigoEscola(*RegLayout, Valores);
        if (!RegLayout->Chave.isEmpty()) {
            const int Indice = RegLayout->IndiceColuna(RegLayout->Chave);
            if (Indice < Valores.size())
                m_local.Codigo = Valores.at(Indice).left(TamanhoMaximoChave);
        }
        if (Valores.size() != RegLayout->Colunas.size()) {
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("A linha possui %1 campos, mas o layout do registro %2 prevê %3; a linha foi ignorada.")
                         .arg(Valores.size()).arg(Codigo).arg(RegLayout->Colunas.size()));
            return;
        }
        if (RegLayout->Papel == PapelRegistro::Linha && !m_escola) {
            Criticar(Numero, nullptr, Texto("TIPO REGISTRO"), Codigo,
                     Texto("A linha não pertence a nenhuma escola; a linha foi ignorada."));
            return;
        }

        auto Registro = std::make_unique<TRegistro>(Codigo);
        for (int k = 0; k < RegLayout->Colunas.size(); ++k) {
            const TColunaLayout& Coluna = RegLayout->Colunas.at(k);
            QString Valor = Valores.at(k);
            const QString Problema = ValidacaoCenso::Problema(Coluna, Valor);
            if (!Problema.isEmpty()) {
                Criticar(Numero, &Coluna, Coluna.Nome, Valor, Problema);
                Valor.clear();
            }
            Registro->AddCampo(ValidacaoCenso::CriarCampo(Coluna, Valor));
        }
        Registro->AddCampo(new TCampoString(Texto("MODULOREGISTRO"), RegLayout->Modulo, false));
        Registro->AddCampo(new TCampoInteiro(Texto("NUMEROLINHA"), Numero, false));

        switch (RegLayout->Papel) {
        case PapelRegistro::Escola:
            m_escola = Registro.get();
            m_dataSet.AddRegistro(Registro.release());
            break;
        case PapelRegistro::Linha:
            m_escola->AddRegistro(Registro.release());
            break;
        case PapelRegistro::Fim:
            m_fim = true;
            break;
        }
    }

    // The school's census code as the critics carry it: the decimal number,
    // or nothing when the column is not a number.
    static QString CodigoEscola(const TRegistroLayout& Registro, const QStringList& Valores)
    {
        const int Indice = Registro.IndiceColuna(Texto("CODIGO ESCOLA INEP"));
        if (Indice < 0 || Indice >= Valores.size())
            return QString();
        bool Ok = false;
        const qint64 Codigo = Valores.at(Indice).toLongLong(&Ok);
        return Ok && Codigo > 0 ? QString::number(Codigo) : QString();
    }

    void Criticar(int Numero, const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                  const QString& Descricao)
    {
        ValidacaoCenso::TLocalCritica Local = m_local;
        Local.NumeroLinha = QString::number(Numero);
        if (Local.CodigoEscolaInep.isEmpty())
            Local.CodigoEscolaInep = m_escolaInep;
        ValidacaoCenso::AdicionarCritica(m_criticas, Local, Coluna, Campo, Valor, Descricao);
        ++m_criticasDaLeitura;
    }

    const TLayoutCenso& m_layout;
    TListaCriticas& m_criticas;
    Censo::TDataSet& m_dataSet;
    ValidacaoCenso::TLocalCritica m_local;
    TRegistro* m_escola = nullptr;
    QString m_escolaInep;
    bool m_fim = false;
    int m_criticasDaLeitura = 0;
};

}

std::unique_ptr<Censo::TDataSet> Ler(const TLayoutCenso& Layout, QIODevice& Origem,
                                     const QString& Nome, TListaCriticas& Criticas)
{
    auto DataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtEntrada, Nome);
    TLeitura(Layout, Criticas, *DataSet).Ler(Origem);
    return DataSet;
}

std::unique_ptr<Censo::TDataSet> LerArquivo(const TLayoutCenso& Layout, const QString& Arquivo,
                                            TListaCriticas& Criticas)
{
    // Only a regular file: a device or a pipe may never end.
    QFile Origem(Arquivo);
    if (!QFileInfo(Arquivo).isFile() || !Origem.open(QIODevice::ReadOnly))
        return std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtEntrada, Arquivo);
    return Ler(Layout, Origem, Arquivo, Criticas);
}

}
