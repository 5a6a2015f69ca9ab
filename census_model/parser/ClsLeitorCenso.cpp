#include "ClsLeitorCenso.h"

#include "ClsValidacaoCenso.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

using ValidacaoCenso::Texto;

namespace LeitorCenso {

namespace {

constexpr int TamanhoMaximoChave = 40;
// Columns looked at on a line that is refused whole: enough for the record
// code, the school code and the key that name it in the critic.
constexpr int ColunasDeLinhaRecusada = 64;

const char MarcaUtf8[] = "\xEF\xBB\xBF";

// The lines of a device, one at a time, in one buffer reused for every line.
class TLinhas {
public:
    explicit TLinhas(QIODevice& Origem) : m_origem(Origem)
    {
        // Room for the longest line with a CR LF after it and readLine's
        // terminating zero: the limit counts characters, not the line break.
        m_buffer.resize(static_cast<qsizetype>(TamanhoMaximoLinha) + 3);
    }

    // The next line without its line break; false at the end of the device.
    // A line longer than the cap keeps its first part and is marked Longa;
    // the rest of it is skipped.
    bool Proxima()
    {
        if (m_origem.atEnd())
            return false;
        qint64 Tamanho = m_origem.readLine(m_buffer.data(), m_buffer.size());
        if (Tamanho <= 0)
            return false;
        m_longa = m_buffer[Tamanho - 1] != '\n' && !m_origem.atEnd();
        if (m_longa) {
            char Resto[4096];
            qint64 Lido = 0;
            do {
                Lido = m_origem.readLine(Resto, sizeof(Resto));
            } while (Lido > 0 && Resto[Lido - 1] != '\n');
        }
        while (Tamanho > 0 && (m_buffer[Tamanho - 1] == '\n' || m_buffer[Tamanho - 1] == '\r'))
            --Tamanho;
        m_longa = m_longa || Tamanho > TamanhoMaximoLinha;
        m_inicio = 0;
        m_tamanho = Tamanho;
        return true;
    }

    // Drops a UTF-8 byte-order mark at the start of the line; true when there was one.
    bool RetirarMarcaUtf8()
    {
        if (m_tamanho < 3 || std::memcmp(m_buffer.constData(), MarcaUtf8, 3) != 0)
            return false;
        m_inicio = 3;
        m_tamanho -= 3;
        return true;
    }

    const char* Dados() const { return m_buffer.constData() + m_inicio; }
    qint64 Tamanho() const { return m_tamanho; }
    bool Longa() const { return m_longa; }

private:
    QIODevice& m_origem;
    QByteArray m_buffer;
    qint64 m_inicio = 0;
    qint64 m_tamanho = 0;
    bool m_longa = false;
};

class TLeitura {
public:
    TLeitura(const TLayoutCenso& Layout, TListaCriticas& Criticas, Censo::TDataSet& DataSet)
        : m_layout(Layout), m_criticas(Criticas), m_dataSet(DataSet)
    {
    }

    void Ler(QIODevice& Origem)
    {
        TLinhas Linhas(Origem);
        int Numero = 0;
        bool PrimeiraLinha = true;
        bool Marca = false;
        while (Linhas.Proxima()) {
            ++Numero;
            if (Numero == 1)
                m_utf8 = Marca = Linhas.RetirarMarcaUtf8();
            m_local = ValidacaoCenso::TLocalCritica{};
            m_chave = QStringView();
            Decodificar(Linhas);
            if (!Linhas.Longa() && QStringView(m_texto).trimmed().isEmpty())
                continue;
            if (PrimeiraLinha) {
                PrimeiraLinha = false;
                Dividir(ColunasDeLinhaRecusada);
                if (!AbreArquivoCenso())
                    return;
                if (Marca)
                    Criticar(1, nullptr, QString(), QString(),
                             Texto("O arquivo começa com a marca de ordem de bytes do UTF-8 e foi lido como "
                                   "UTF-8; os arquivos do censo escolar são gravados em ISO-8859-1."),
                             EnTipoCritica::Alerta);
            }
            if (m_fim) {
                Criticar(Numero, nullptr, QString(), QString(),
                         Texto("O arquivo continua depois do registro de fim de arquivo; o restante foi ignorado."));
                return;
            }
            if (m_criticasDaLeitura >= QuantidadeMaximaCriticas) {
                Criticar(Numero, nullptr, QString(), QString(),
                         Texto("A leitura foi interrompida: o arquivo possui erros demais."));
                // The current school's remaining lines were never read.
                Recusada();
                return;
            }
            LerRegistro(Linhas, Numero);
        }
        if (const TRegistroLayout* Fim = m_layout.RegistroFim(); Fim && !m_fim && m_dataSet.ContRegistros() > 0) {
            // The whole file's fault, not the last line's module.
            m_local = ValidacaoCenso::TLocalCritica{};
            m_chave = QStringView();
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("O arquivo está incompleto: o registro de fim de arquivo (%1) não foi encontrado.")
                         .arg(Fim->Codigo));
        }
    }

    // Each school that lost lines says how many.
    void MarcarEscolasIncompletas()
    {
        for (auto it = m_recusadas.cbegin(); it != m_recusadas.cend(); ++it)
            it.key()->AddCampo(new TCampoInteiro(QStringLiteral("LINHASRECUSADAS"), it.value(), false));
        m_recusadas.clear();
    }

private:
    // The line as text in the reused buffer: ISO-8859-1, where every byte is
    // a character, or UTF-8 when the file says so with its mark.
    void Decodificar(const TLinhas& Linhas)
    {
        if (m_utf8) {
            m_texto = QString::fromUtf8(Linhas.Dados(), Linhas.Tamanho());
            return;
        }
        m_texto.resize(Linhas.Tamanho());
        QChar* Destino = m_texto.data();
        const auto* Origem = reinterpret_cast<const uchar*>(Linhas.Dados());
        for (qint64 i = 0; i < Linhas.Tamanho(); ++i)
            Destino[i] = QChar(Origem[i]);
    }

    // The line's columns, at most Limite of them (the last one then holds
    // the rest of the line).
    void Dividir(int Limite)
    {
        m_colunas.clear();
        const QChar* Dados = m_texto.constData();
        const qsizetype Tamanho = m_texto.size();
        qsizetype Inicio = 0;
        for (qsizetype i = 0; i < Tamanho && static_cast<int>(m_colunas.size()) + 1 < Limite; ++i) {
            if (Dados[i] != u'|')
                continue;
            m_colunas.emplace_back(Dados + Inicio, i - Inicio);
            Inicio = i + 1;
        }
        m_colunas.emplace_back(Dados + Inicio, Tamanho - Inicio);
    }

    // A census file begins with a school record; anything else is not one.
    bool AbreArquivoCenso() const
    {
        if (m_colunas.size() < 2)
            return false;
        const TRegistroLayout* Registro = m_layout.Registro(m_colunas.front());
        return Registro && Registro->Papel == PapelRegistro::Escola;
    }

    void LerRegistro(const TLinhas& Linhas, int Numero)
    {
        const qsizetype Separadores = std::count(m_texto.cbegin(), m_texto.cend(), u'|');
        const bool Demais = Separadores + 1 > QuantidadeMaximaColunas;
        Dividir(Linhas.Longa() || Demais ? ColunasDeLinhaRecusada : QuantidadeMaximaColunas);

        const QStringView Codigo = m_colunas.front();
        const TRegistroLayout* RegLayout = m_layout.Registro(Codigo);
        m_local.Registro = RegLayout ? RegLayout->Codigo : Codigo.left(TamanhoMaximoChave).toString();
        if (RegLayout) {
            m_local.Modulo = RegLayout->Modulo;
            if (RegLayout->Papel == PapelRegistro::Escola)
                AbrirEscola(*RegLayout, Numero);
            if (RegLayout->IndiceChave >= 0 && RegLayout->IndiceChave < static_cast<int>(m_colunas.size()))
                m_chave = m_colunas[static_cast<size_t>(RegLayout->IndiceChave)].left(TamanhoMaximoChave);
        }
        m_local.CodigoEscolaInep = m_escolaInep;

        QString Recusa;
        if (Linhas.Longa())
            Recusa = Texto("A linha excede o tamanho máximo de %1 caracteres e foi ignorada.").arg(TamanhoMaximoLinha);
        else if (Demais)
            Recusa = Texto("A linha excede %1 campos e foi ignorada.").arg(QuantidadeMaximaColunas);
        else if (RegLayout && static_cast<int>(m_colunas.size()) != RegLayout->Colunas.size())
            Recusa = Texto("A linha possui %1 campos, mas o layout do registro %2 prevê %3; a linha foi ignorada.")
                         .arg(m_colunas.size()).arg(RegLayout->Codigo).arg(RegLayout->Colunas.size());
        if (!RegLayout) {
            Criticar(Numero, nullptr, Texto("TIPO REGISTRO"), m_local.Registro,
                     Recusa.isEmpty() ? Texto("Registro não previsto no layout do arquivo; a linha foi ignorada.")
                                      : Recusa);
            Recusada();
            return;
        }
        if (Recusa.isEmpty() && RegLayout->Papel == PapelRegistro::Escola && EscolaRepetida(Numero))
            return;
        if (!Recusa.isEmpty()) {
            // A refused school line still opens its school (AbrirEscola), so
            // the school's lines are refused with it and never join the
            // school before.
            Criticar(Numero, nullptr, QString(), QString(), Recusa);
            Recusada();
            return;
        }
        if (RegLayout->Papel == PapelRegistro::Linha && !PertenceAEscola(*RegLayout, Numero))
            return;

        // The values, as the record keeps them: the line itself, less what
        // was refused, then the module's place (a constant of the
        // definition, left empty) and the line number.
        m_valores.resize(m_texto.size() + 16);
        char* Escrita = m_valores.data();
        for (int k = 0; k < RegLayout->Colunas.size(); ++k) {
            const TColunaLayout& Coluna = RegLayout->Colunas.at(k);
            const QStringView Valor = m_colunas[static_cast<size_t>(k)];
            if (k > 0)
                *Escrita++ = '|';
            const QString Problema = ValidacaoCenso::Problema(Coluna, Valor);
            if (!Problema.isEmpty()) {
                // The value is left out, so the field reads as empty.
                Criticar(Numero, &Coluna, Coluna.Nome(), Valor.toString(), Problema);
                continue;
            }
            // An accepted value has no character above U+00FF.
            for (QChar Caractere : Valor)
                *Escrita++ = static_cast<char>(Caractere.unicode());
        }
        if (RegLayout->Papel == PapelRegistro::Fim) {
            m_fim = true;
            return;
        }
        *Escrita++ = '|';
        *Escrita++ = '|';
        char Digitos[12];
        int Quantidade = 0;
        for (unsigned Resto = static_cast<unsigned>(Numero); Resto > 0 || Quantidade == 0; Resto /= 10)
            Digitos[Quantidade++] = static_cast<char>('0' + Resto % 10);
        while (Quantidade > 0)
            *Escrita++ = Digitos[--Quantidade];

        auto Registro = std::make_unique<TRegistro>(RegLayout->DefinicaoLeitura,
                                                    QByteArray(m_valores.constData(), Escrita - m_valores.constData()));
        if (RegLayout->Papel == PapelRegistro::Escola) {
            m_escola = Registro.get();
            m_dataSet.AddRegistro(Registro.release());
        } else {
            m_escola->AddRegistro(Registro.release());
        }
    }

    // A line of the current school left out whole.
    void Recusada()
    {
        if (m_escola)
            ++m_recusadas[m_escola];
    }

    // A school line starts a new school, even when the line itself is
    // refused: what follows is that school's, not the one before.
    void AbrirEscola(const TRegistroLayout& Registro, int Numero)
    {
        m_escola = nullptr;
        m_linhaEscola = Numero;
        m_escolaInep = Registro.IndiceEscola >= 0 && Registro.IndiceEscola < static_cast<int>(m_colunas.size())
                           ? CodigoEscola(m_colunas[static_cast<size_t>(Registro.IndiceEscola)])
                           : QString();
    }

    // A school read twice would be imported twice: the second one is
    // refused, and its lines with it.
    bool EscolaRepetida(int Numero)
    {
        if (m_escolaInep.isEmpty())
            return false;
        const auto Anterior = m_linhasDasEscolas.constFind(m_escolaInep);
        if (Anterior == m_linhasDasEscolas.cend()) {
            m_linhasDasEscolas.insert(m_escolaInep, Numero);
            return false;
        }
        Criticar(Numero, nullptr, QString(), QString(),
                 Texto("A escola %1 já foi informada no arquivo (linha %2); a linha foi ignorada.")
                     .arg(m_escolaInep)
                     .arg(*Anterior));
        return true;
    }

    // Whether a school line may take this line: there is a school, it was
    // not refused, and the line names no other school.
    bool PertenceAEscola(const TRegistroLayout& Registro, int Numero)
    {
        if (!m_escola && m_linhaEscola == 0) {
            Criticar(Numero, nullptr, Texto("TIPO REGISTRO"), Registro.Codigo,
                     Texto("A linha não pertence a nenhuma escola; a linha foi ignorada."));
            return false;
        }
        if (!m_escola) {
            const QString Escola = m_escolaInep.isEmpty() ? Texto("a uma escola") : Texto("à escola %1,").arg(m_escolaInep);
            Criticar(Numero, nullptr, QString(), QString(),
                     Texto("A linha pertence %1 cujo registro (linha %2) foi recusado; a linha foi ignorada.")
                         .arg(Escola).arg(m_linhaEscola));
            return false;
        }
        if (Registro.IndiceEscola < 0 || m_escolaInep.isEmpty())
            return true;
        const QStringView Escola = m_colunas[static_cast<size_t>(Registro.IndiceEscola)];
        if (Escola.isEmpty() || CodigoEscola(Escola) == m_escolaInep)
            return true;
        const TColunaLayout& Coluna = Registro.Colunas.at(Registro.IndiceEscola);
        Criticar(Numero, &Coluna, Coluna.Nome(), Escola.toString(),
                 Texto("A linha é de outra escola, mas está entre as linhas da escola %1 (linha %2); a linha foi ignorada.")
                     .arg(m_escolaInep).arg(m_linhaEscola));
        return false;
    }

    // The school's census code as the critics carry it: the decimal number,
    // or nothing when the column is not a number.
    static QString CodigoEscola(QStringView Texto)
    {
        bool Ok = false;
        const qint64 Codigo = Texto.toLongLong(&Ok);
        return Ok && Codigo > 0 ? QString::number(Codigo) : QString();
    }

    void Criticar(int Numero, const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                  const QString& Descricao, EnTipoCritica Tipo = EnTipoCritica::Erro)
    {
        ValidacaoCenso::TLocalCritica Local = m_local;
        Local.NumeroLinha = QString::number(Numero);
        if (Local.Codigo.isEmpty())
            Local.Codigo = m_chave.toString();
        if (Local.CodigoEscolaInep.isEmpty())
            Local.CodigoEscolaInep = m_escolaInep;
        ValidacaoCenso::AdicionarCritica(m_criticas, Local, Coluna, Campo, Valor, Descricao, Tipo);
        ++m_criticasDaLeitura;
    }

    const TLayoutCenso& m_layout;
    TListaCriticas& m_criticas;
    Censo::TDataSet& m_dataSet;
    // Where the current line's critics point; the key is a view of the line.
    ValidacaoCenso::TLocalCritica m_local;
    QStringView m_chave;
    // The current school: its record (null when its line was refused), the
    // line that opened it (0 before the first) and its code.
    TRegistro* m_escola = nullptr;
    int m_linhaEscola = 0;
    QString m_escolaInep;
    // Each school read so far, by its code, and the line that opened it.
    QHash<QString, int> m_linhasDasEscolas;
    // The lines of each school left out whole.
    QHash<TRegistro*, int> m_recusadas;
    bool m_fim = false;
    bool m_utf8 = false;
    int m_criticasDaLeitura = 0;
    // Reused for every line.
    QString m_texto;
    std::vector<QStringView> m_colunas;
    QByteArray m_valores;
};

}

std::unique_ptr<Censo::TDataSet> Ler(const TLayoutCenso& Layout, QIODevice& Origem,
                                     const QString& Nome, TListaCriticas& Criticas)
{
    auto DataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtEntrada, Nome);
    TLeitura Leitura(Layout, Criticas, *DataSet);
    Leitura.Ler(Origem);
    Leitura.MarcarEscolasIncompletas();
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
