#pragma once
// The census parser of our packages: one class, registered as "ParserImpl",
// driven entirely by the layout file it is given.
#include "IntParser.h"

class TParserImpl final : public IParser {
public:
    TParserImpl();
    ~TParserImpl() override;

    bool Suporta(const QUuid& Identificador) const override;
    TListaCriticas* ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                            const QString& ArquivoLayout) override;
    std::unique_ptr<Censo::TDataSet> ParseFrom(TListaCriticas*& Criticas, const QString& ArquivoLayout,
                                               const QString& ArquivoCenso, QString& AnoLayout) override;
};
