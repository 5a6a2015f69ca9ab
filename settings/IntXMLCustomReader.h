#pragma once
// The reader of the installation's XML settings file, as the settings object
// holds it.
#include <memory>

class TDocumentoXML;

class IXMLReaderCustom {
public:
    virtual ~IXMLReaderCustom() = default;
    // Loads, checks and reads the file into the settings.
    virtual void Ler() = 0;
    // Loads the file again, with every check, and gives its document.
    virtual std::unique_ptr<TDocumentoXML> GetDocumento() = 0;
};
