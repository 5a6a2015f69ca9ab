#pragma once
// Loads and checks Custom.config and copies its values into the settings.
// Every problem raises the exception whose message the start-up shows:
// missing file, wrong type, a file that cannot be opened, or data that do not
// follow the schema (or are not XML at all). A file over kTamanhoMaximo or
// with a DTD (which the file never needs) counts as corrupted and is refused
// before it is parsed.
#include "ClsValoresCustomConfig.h"
#include "IntXMLCustomReader.h"

#include <QByteArray>
#include <QString>

struct _xmlNode;
using xmlNodePtr = _xmlNode*;

class TXMLCustomReader : public IXMLReaderCustom {
public:
    TXMLCustomReader(TValoresCustomConfig& destino, const QString& arquivo, const QString& arquivoXsd);

    void Ler() override;
    std::unique_ptr<TDocumentoXML> GetDocumento() override;

    std::unique_ptr<TDocumentoXML> Carregar();
    // The file's text holds "CONFIGURACOES" and VERSAO="1.1".
    bool VerificarTipoArquivo() const;

    static constexpr qint64 kTamanhoMaximo = 1024 * 1024;

private:
    // The file's bytes; raises ImpossivelAbrirException or, past the size
    // limit, ArquivoCorrompidoException.
    QByteArray LerConteudo() const;
    static bool TipoValido(const QByteArray& conteudo);
    void LerDocumentosImpressos(xmlNodePtr raiz);
    void LerDiarioEletronico(xmlNodePtr raiz);
    void LerMatricula(xmlNodePtr raiz);

    TValoresCustomConfig& m_destino;
    QString m_arquivo;
    QString m_arquivoXsd;
};
