#include "NxqArquivoFiltro.h"

#include "ClsXMLUtils.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <libxml/tree.h>

namespace {

QString Atributo(xmlNodePtr no, const char* nome)
{
    xmlChar* valor = xmlGetProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!valor)
        return QString();
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(valor));
    xmlFree(valor);
    return texto;
}

void Escrever(xmlNodePtr no, const char* nome, const QString& valor)
{
    xmlNewProp(no, reinterpret_cast<const xmlChar*>(nome), reinterpret_cast<const xmlChar*>(valor.toUtf8().constData()));
}

bool Elemento(xmlNodePtr no, const char* nome)
{
    return no && no->type == XML_ELEMENT_NODE && xmlStrcmp(no->name, reinterpret_cast<const xmlChar*>(nome)) == 0;
}

// "True"/"False" in any letter case, or an integer (0 false).
bool LerBooleano(const QString& texto, bool& valor)
{
    if (texto.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        valor = true;
        return true;
    }
    if (texto.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
        valor = false;
        return true;
    }
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    valor = numero != 0;
    return ok;
}

// The file reads as the start of a text document: blanks and then "<", in
// UTF-8 (with or without its byte-order mark) or, after its byte-order mark,
// in UTF-16. The whole file is looked at (it is under the size limit): blanks
// may run past any first block, and a byte-order mark may be followed by
// anything. A UTF-16 document without the mark is left to the parser.
bool ComecaComoTexto(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    QByteArray bytes = f.readAll();
    const auto primeiroNaoBranco = [](auto inicio, auto fim, auto caractere) -> int {
        for (auto it = inicio; it != fim; ++it) {
            const int c = caractere(*it);
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return c;
        }
        return -1;
    };
    const bool utf16Le = bytes.startsWith("\xFF\xFE");
    if (utf16Le || bytes.startsWith("\xFE\xFF")) {
        // Text in UTF-16 is whole units: a byte left over is no text.
        if (bytes.size() % 2 != 0)
            return false;
        QList<char16_t> unidades;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = static_cast<uchar>(bytes[i]);
            const auto b = static_cast<uchar>(bytes[i + 1]);
            unidades << static_cast<char16_t>(utf16Le ? (b << 8 | a) : (a << 8 | b));
        }
        const int c = primeiroNaoBranco(unidades.cbegin(), unidades.cend(), [](char16_t u) { return int(u); });
        return c == -1 || c == '<';
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const int c = primeiroNaoBranco(bytes.cbegin(), bytes.cend(), [](char b) { return int(static_cast<uchar>(b)); });
    return c == -1 || c == '<';
}

bool LerCodigo(const QString& texto, int& codigo)
{
    bool ok = false;
    codigo = texto.trimmed().toInt(&ok);
    return ok;
}

}

TArquivoFiltro::TArquivoFiltro(QString arquivo, QString modulo) : m_arquivo(std::move(arquivo)), m_modulo(std::move(modulo))
{
}

bool TArquivoFiltro::Recusar(const QString& motivo)
{
    m_erro = motivo;
    m_filtros.clear();
    return false;
}

bool TArquivoFiltro::ExisteColuna(const TGradeConsulta& grade, const QString& titulo)
{
    return grade.Modelo()->ColunaPorTitulo(titulo) >= 0;
}

bool TArquivoFiltro::Ler(const TGradeConsulta& grade)
{
    m_filtros.clear();
    m_erro.clear();
    const QFileInfo info(m_arquivo);
    if (!info.exists())
        return Recusar(QStringLiteral("O arquivo \"%1\" não existe.").arg(m_arquivo));
    // A device or a pipe may never end.
    if (!info.isFile())
        return Recusar(QStringLiteral("O arquivo \"%1\" não é um arquivo comum e não foi aberto.").arg(m_arquivo));
    // A grid's filters take a few kilobytes; a file far larger is not one,
    // and reading it would hold the window.
    constexpr qint64 kTamanhoMaximo = 1024 * 1024;
    if (info.size() > kTamanhoMaximo)
        return Recusar(QStringLiteral("O arquivo \"%1\" tem %2 KB, mais do que o limite de %3 KB de um arquivo de "
                                      "filtros, e não foi aberto.")
                           .arg(m_arquivo)
                           .arg((info.size() + 1023) / 1024)
                           .arg(kTamanhoMaximo / 1024));
    std::unique_ptr<TDocumentoXML> documento;
    try {
        documento = XmlUtils::CriarDocumento(m_arquivo, false);
    } catch (const std::exception& e) {
        // The parser finds no document in bytes that are no text at all and
        // calls the file empty: one that has bytes is said to be what it is.
        if (info.size() > 0 && !ComecaComoTexto(m_arquivo))
            return Recusar(QStringLiteral("O arquivo não é um documento XML válido: o seu conteúdo (%1 bytes) não é "
                                          "texto, e ele não é um arquivo de filtros válido.")
                               .arg(info.size()));
        return Recusar(QStringLiteral("O arquivo não é um documento XML válido: %1").arg(QString::fromUtf8(e.what())));
    }
    xmlNodePtr raiz = documento->Raiz();
    if (!Elemento(raiz, "Filtros"))
        return Recusar(QStringLiteral("O arquivo não é um arquivo de filtros."));
    const QString modulo = Atributo(raiz, "Modulo");
    if (modulo != m_modulo)
        return Recusar(QStringLiteral("O arquivo contém filtros de outra grade (\"%1\").").arg(modulo));

    const TModeloGrade& modelo = *grade.Modelo();
    for (xmlNodePtr no = raiz->children; no; no = no->next) {
        if (!Elemento(no, "Filtro"))
            continue;
        auto filtro = std::make_unique<TFiltro>();
        const QString coluna = Atributo(no, "NomeColuna");
        const QString campo = Atributo(no, "CampoBD");
        // Titles may repeat ("Aulas dadas"): some column with this title must bind this field.
        int indiceColuna = -1;
        for (int i = 0; i < modelo.QuantidadeColunas() && indiceColuna < 0; ++i)
            if (modelo.Coluna(i).Modelo.Titulo == coluna && modelo.Coluna(i).Modelo.Campo == campo)
                indiceColuna = i;
        const bool campoDaColuna = indiceColuna >= 0;
        if (!ExisteColuna(grade, coluna))
            return Recusar(QStringLiteral("A coluna \"%1\" não existe nesta grade.").arg(coluna));
        if (!campoDaColuna)
            return Recusar(QStringLiteral("O campo \"%1\" não é o campo da coluna \"%2\" desta grade.").arg(campo, coluna));
        const QString tipo = Atributo(no, "TipoDados");
        if (!Filtros::TipoValido(tipo))
            return Recusar(QStringLiteral("Tipo de dados inválido: \"%1\".").arg(tipo));
        // A value of another type (a date for a time column) would only fail
        // when the grid is read again.
        const int tipoColuna = modelo.TipoCampo(indiceColuna);
        if (tipoColuna != QMetaType::UnknownType && tipo != Nxq::TipoDadosCampo(tipoColuna))
            return Recusar(QStringLiteral("O filtro da coluna \"%1\" é do tipo \"%2\", mas a coluna é do tipo \"%3\".")
                               .arg(coluna, tipo, Nxq::TipoDadosCampo(tipoColuna)));
        bool ativo = false;
        if (!LerBooleano(Atributo(no, "Ativo"), ativo))
            return Recusar(QStringLiteral("Valor inválido para Ativo: \"%1\".").arg(Atributo(no, "Ativo")));
        int operador = -1;
        if (!LerCodigo(Atributo(no, "Operador"), operador) || !Filtros::OperadorValido(operador))
            return Recusar(QStringLiteral("Operador relacional inválido: \"%1\".").arg(Atributo(no, "Operador")));
        int logico = -1;
        if (!LerCodigo(Atributo(no, "OperadorLogico"), logico) || !Filtros::OperadorLogicoValido(logico))
            return Recusar(QStringLiteral("Operador lógico inválido: \"%1\".").arg(Atributo(no, "OperadorLogico")));
        filtro->SetAtivo(ativo);
        filtro->SetNomeColuna(coluna);
        filtro->SetCampoBD(campo);
        filtro->SetTipoDados(tipo);
        filtro->SetOperador(operador);
        filtro->SetValor(Atributo(no, "Valor"));
        filtro->SetLimiteInferior(Atributo(no, "LimiteInferior"));
        filtro->SetLimiteSuperior(Atributo(no, "LimiteSuperior"));
        filtro->SetOperadorLogico(logico);
        m_filtros.push_back(std::move(filtro));
    }
    if (m_filtros.empty())
        return Recusar(QStringLiteral("O arquivo não contém filtros."));
    return true;
}

bool TArquivoFiltro::Gravar()
{
    m_erro.clear();
    TDocumentoXML documento(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlNodePtr raiz = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Filtros"));
    xmlDocSetRootElement(documento.Documento(), raiz);
    Escrever(raiz, "Modulo", m_modulo);
    for (const auto& f : m_filtros) {
        xmlNodePtr no = xmlNewChild(raiz, nullptr, reinterpret_cast<const xmlChar*>("Filtro"), nullptr);
        Escrever(no, "Descricao", f->Descricao());
        Escrever(no, "Ativo", f->Ativo() ? QStringLiteral("True") : QStringLiteral("False"));
        Escrever(no, "NomeColuna", f->NomeColuna());
        Escrever(no, "CampoBD", f->CampoBD());
        Escrever(no, "TipoDados", f->TipoDados());
        Escrever(no, "Operador", QString::number(f->Operador()));
        Escrever(no, "Valor", f->Valor());
        Escrever(no, "LimiteInferior", f->LimiteInferior());
        Escrever(no, "LimiteSuperior", f->LimiteSuperior());
        Escrever(no, "OperadorLogico", QString::number(f->OperadorLogico()));
    }
    try {
        documento.Salvar(m_arquivo);
        return true;
    } catch (const std::exception& e) {
        m_erro = QString::fromUtf8(e.what());
        return false;
    }
}
