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
// CR, LF and CR LF each end a line: files written on any system are read.
class TLinhas {
public:
    explicit TLinhas(QIODevice& Origem) : m_origem(Origem)
    {
        m_bloco.resize(64 * 1024);
        m_linha.reserve(static_cast<qsizetype>(TamanhoMaximoLinha));
    }

    // The next line without its line break; false at the end of the device.
    // A line longer than the cap keeps its first part and is marked Longa;
    // the rest of it is skipped.
    bool Proxima()
    {
        m_linha.clear();
        m_longa = false;
        bool Alguma = false;
        for (;;) {
            if (m_posicao == m_fim && !Encher())
                return Alguma;
            const char* Inicio = m_bloco.constData() + m_posicao;
            const char* Fim = m_bloco.constData() + m_fim;
            if (m_depoisDeCR) {
                // The LF of a CR LF ends the line the CR ended.
                m_depoisDeCR = false;
                if (*Inicio == '\n') {
                    ++m_posicao;
                    continue;
                }
            }
            Alguma = true;
            const char* Quebra = std::find_if(Inicio, Fim, [](char c) { return c == '\n' || c == '\r'; });
            Acrescentar(Inicio, Quebra - Inicio);
            m_posicao = Quebra - m_bloco.constData();
            if (Quebra == Fim)
                continue;
            m_depoisDeCR = *Quebra == '\r';
            ++m_posicao;
            return true;
        }
    }

    // Drops a UTF-8 byte-order mark at the start of the line; true when there was one.
    bool RetirarMarcaUtf8()
    {
        if (m_linha.size() < 3 || std::memcmp(m_linha.constData(), MarcaUtf8, 3) != 0)
            return false;
        m_inicio = 3;
        return true;
    }

    const char* Dados() const { return m_linha.constData() + m_inicio; }
    qint64 Tamanho() const { return m_linha.size() - m_inicio; }
    bool Longa() const { return m_longa; }

private:
    bool Encher()
    {
        m_posicao = 0;
        m_fim = std::max<qint64>(0, m_origem.read(m_bloco.data(), m_bloco.size()));
        return m_fim > 0;
    }

    void Acrescentar(const char* Dados, qint64 Quantidade)
    {
        m_inicio = 0;
        const qint64 Cabe = TamanhoMaximoLinha - m_linha.size();
        if (Quantidade > Cabe) {
            m_longa = true;
            Quantidade = std::max<qint64>(0, Cabe);
        }
        m_linha.append(Dados, static_cast<qsizetype>(Quantidade));
    }

    QIODevice& m_origem;
    QByteArray m_bloco;
    qint64 m_posicao = 0;
    qint64 m_fim = 0;
    bool m_depoisDeCR = false;
    QByteArray m_linha;
    qint64 m_inicio = 0;
    bool m_longa = false;
};

// Whether bytes are UTF-8 holding at least one character above ASCII: what
// tells a UTF-8 file without a byte-order mark from an ISO-8859-1 one (an
// ISO-8859-1 text with accented letters is almost never valid UTF-8).
class TDetectorUtf8 {
public:
    void Consumir(const char* Dados, qint64 Tamanho)
    {
        const auto* Bytes = reinterpret_cast<const uchar*>(Dados);
        for (qint64 i = 0; i < Tamanho && m_valido; ++i) {
            const uchar Byte = Bytes[i];
            if (m_faltam > 0) {
                if (Byte < m_minimo || Byte > m_maximo) {
                    m_valido = false;
                    return;
                }
                m_minimo = 0x80;
                m_maximo = 0xBF;
                --m_faltam;
                continue;
            }
            if (Byte < 0x80)
                continue;
            m_multibyte = true;
            // The ranges that exclude overlong forms, surrogates and codes
            // beyond U+10FFFF.
            if (Byte >= 0xC2 && Byte <= 0xDF) {
                m_faltam = 1;
            } else if (Byte == 0xE0) {
                m_faltam = 2;
                m_minimo = 0xA0;
            } else if (Byte == 0xED) {
                m_faltam = 2;
                m_maximo = 0x9F;
            } else if (Byte >= 0xE1 && Byte <= 0xEF) {
                m_faltam = 2;
            } else if (Byte == 0xF0) {
                m_faltam = 3;
                m_minimo = 0x90;
            } else if (Byte == 0xF4) {
                m_faltam = 3;
                m_maximo = 0x8F;
            } else if (Byte >= 0xF1 && Byte <= 0xF3) {
                m_faltam = 3;
            } else {
                m_valido = false;
            }
        }
    }

    bool Utf8() const { return m_valido && m_faltam == 0 && m_multibyte; }
    bool Invalido() const { return !m_valido; }

private:
    int m_faltam = 0;
    uchar m_minimo = 0x80;
    uchar m_maximo = 0xBF;
    bool m_valido = true;
    bool m_multibyte = false;
};

// Reads the whole device to decide, then goes back to where it was. A
// device that cannot go back is taken as ISO-8859-1.
bool Utf8PorConteudo(QIODevice& Origem)
{
    if (Origem.isSequential())
        return false;
    const qint64 Inicio = Origem.pos();
    TDetectorUtf8 Detector;
    QByteArray Bloco(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 Lido = Origem.read(Bloco.data(), Bloco.size());
        if (Lido <= 0)
            break;
        Detector.Consumir(Bloco.constData(), Lido);
        if (Detector.Invalido())
            break;
    }
    Origem.seek(Inicio);
    return Detector.Utf8();
}

// UTF-16 by its byte-order mark, or by the zero bytes between the ASCII
// characters a census file begins with.
bool Utf16(QIODevice& Origem)
{
    const QByteArray Inicio = Origem.peek(4);
    if (Inicio.size() < 2)
        return false;
    const auto Byte = [&Inicio](int i) { return static_cast<uchar>(Inicio[i]); };
    if ((Byte(0) == 0xFF && Byte(1) == 0xFE) || (Byte(0) == 0xFE && Byte(1) == 0xFF))
        return true;
    if (Inicio.size() < 4)
        return false;
    return (Byte(0) != 0 && Byte(1) == 0 && Byte(2) != 0 && Byte(3) == 0)
           || (Byte(0) == 0 && Byte(1) != 0 && Byte(2) == 0 && Byte(3) != 0);
}

class TLeitura {
public:
    TLeitura(const TLayoutCenso& Layout, TListaCriticas& Criticas, Censo::TDataSet& DataSet)
        : m_layout(Layout), m_criticas(Criticas), m_dataSet(DataSet)
    {
    }

    void Ler(QIODevice& Origem)
    {
        if (Utf16(Origem)) {
            Criticar(1, nullptr, QString(), QString(),
                     Texto("O arquivo está gravado em UTF-16 e não pode ser lido; os arquivos do censo escolar são "
                           "gravados em ISO-8859-1. Grave o arquivo novamente nessa codificação."));
            return;
        }
        const bool Utf8SemMarca = Utf8PorConteudo(Origem);
        TLinhas Linhas(Origem);
        int Numero = 0;
        bool PrimeiraLinha = true;
        bool Marca = false;
        while (Linhas.Proxima()) {
            ++Numero;
            if (Numero == 1) {
                Marca = Linhas.RetirarMarcaUtf8();
                m_utf8 = Marca || Utf8SemMarca;
            }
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
                else if (m_utf8)
                    Criticar(1, nullptr, QString(), QString(),
                             Texto("O arquivo está gravado em UTF-8 e foi lido como UTF-8; os arquivos do censo "
                                   "escolar são gravados em ISO-8859-1."),
                             EnTipoCritica::Alerta);
            }
            if (m_fim) {
                Criticar(Numero, nullptr, QString(), QString(),
                         Texto("O arquivo continua depois do registro de fim de arquivo; o restante foi ignorado."));
                return;
            }
            // The current school's remaining lines are never read, and
            // not counted as read.
            if (m_interrompida)
                return;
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
            if (RegLayout->IndiceChave >= 0 && RegLayout->IndiceChave < static_cast<int>(m_colunas.size())) {
                const TColunaLayout& Chave = RegLayout->Colunas.at(RegLayout->IndiceChave);
                // Without the program's own code the line is named by its census code.
                const int Indice = m_colunas[static_cast<size_t>(RegLayout->IndiceChave)].isEmpty() && Substituida(Chave)
                                       ? Chave.IndiceSubstituta
                                       : RegLayout->IndiceChave;
                m_chave = m_colunas[static_cast<size_t>(Indice)].left(TamanhoMaximoChave);
            }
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
            // The line itself shows what it is; the critic cuts it short.
            Criticar(Numero, nullptr, Texto("TIPO REGISTRO"), m_texto,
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
            const QString Problema = Valor.isEmpty() && Substituida(Coluna)
                                         ? QString()
                                         : ValidacaoCenso::Problema(Coluna, Valor);
            if (!Problema.isEmpty()) {
                // The value is left out, so the field reads as empty.
                Criticar(Numero, &Coluna, Coluna.Nome(), Valor.toString(), Problema);
                continue;
            }
            // An accepted value has no character above U+00FF.
            for (QChar Caractere : Valor)
                *Escrita++ = static_cast<char>(Caractere.unicode());
        }
        if (m_interrompida) {
            // A value of this line passed the limit: the line is not kept
            // without the critic that would have said what was left out.
            Recusada();
            return;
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

    // The line carries the census code that stands for this empty column, so
    // the person or class is still found by it.
    bool Substituida(const TColunaLayout& Coluna) const
    {
        if (Coluna.IndiceSubstituta < 0 || Coluna.IndiceSubstituta >= static_cast<int>(m_colunas.size()))
            return false;
        bool Ok = false;
        return m_colunas[static_cast<size_t>(Coluna.IndiceSubstituta)].toLongLong(&Ok) > 0 && Ok;
    }

    // A line of the current school left out whole. From the stop of the
    // reading on, the line that made it included, no line counts as read:
    // the stop says they were not.
    void Recusada()
    {
        if (m_escola && !m_interrompida)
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

    // At most QuantidadeMaximaCriticas critics: the one that would come
    // next says instead, in its line's place, that the reading stops there.
    // A file with exactly that many is read to its end.
    void Criticar(int Numero, const TColunaLayout* Coluna, const QString& Campo, const QString& Valor,
                  const QString& Descricao, EnTipoCritica Tipo = EnTipoCritica::Erro)
    {
        if (m_criticasDaLeitura >= QuantidadeMaximaCriticas) {
            if (!m_interrompida) {
                m_interrompida = true;
                m_dataSet.SetLinhaLeituraInterrompida(Numero);
                // The whole file's fault, not the line's record.
                ValidacaoCenso::TLocalCritica Local;
                Local.NumeroLinha = QString::number(Numero);
                Local.CodigoEscolaInep = m_escolaInep;
                ValidacaoCenso::AdicionarCritica(m_criticas, Local, nullptr, QString(), QString(),
                                                 Texto("A leitura foi interrompida: o arquivo possui erros demais."),
                                                 EnTipoCritica::Erro);
            }
            return;
        }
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
    // The limit of critics was passed: no further line is read.
    bool m_interrompida = false;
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
