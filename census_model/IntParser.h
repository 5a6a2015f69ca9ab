#pragma once
// The interface a census parser package implements, and the small class
// registry through which a package offers its classes to the facade.
#include "ClsDataSet.h"
#include "ClsListaCriticas.h"
#include "ExportacaoGlobal.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <memory>

// Base of every object a package hands out: it says which interfaces it
// implements, by their identifiers.
class EXPORTACAO_EXPORT IInterface {
public:
    virtual ~IInterface();
    virtual bool Suporta(const QUuid& Identificador) const = 0;
};

class EXPORTACAO_EXPORT IParser : public IInterface {
public:
    // {F0817393-2331-4953-BDA0-58ECAD37FCAE}
    static QUuid Identificador();

    ~IParser() override;

    // Writes the census file named by the data set. Returns the list
    // received, with the package's findings appended (a new list, owned by
    // the caller, only when none was given); the file exists afterwards only
    // when that list holds no critic of type Erro. The caller keeps the data
    // set.
    virtual TListaCriticas* ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                                    const QString& ArquivoLayout) = 0;
    // Reads a census file into a new data set owned by the caller, nested by
    // school. Findings are appended to Criticas (created when null); the
    // year the layout declares goes to AnoLayout.
    virtual std::unique_ptr<Censo::TDataSet> ParseFrom(TListaCriticas*& Criticas,
                                                       const QString& ArquivoLayout,
                                                       const QString& ArquivoCenso,
                                                       QString& AnoLayout) = 0;
};

// The classes one package registers when it is loaded: a name, the
// identifiers of the interfaces its objects implement and a function that
// creates one object.
using TFabricaClasse = IInterface* (*)();

struct EXPORTACAO_EXPORT TClasseRegistrada {
    QString Nome;
    QList<QUuid> Interfaces;
    TFabricaClasse Fabrica = nullptr;
};

class EXPORTACAO_EXPORT TRegistroClasses {
public:
    TRegistroClasses();
    ~TRegistroClasses();
    TRegistroClasses(const TRegistroClasses&) = delete;
    TRegistroClasses& operator=(const TRegistroClasses&) = delete;

    void Registrar(const QString& Nome, const QList<QUuid>& Interfaces, TFabricaClasse Fabrica);
    // The class registered under this name; null when none.
    const TClasseRegistrada* Procurar(const QString& Nome) const;

private:
    QList<TClasseRegistrada> m_classes;
};

// The function every census parser package exports, by this name, with C
// linkage: it registers the package's classes.
using TFuncaoRegistrarClasses = void (*)(TRegistroClasses* Registro);
#define VELKOR_FUNCAO_REGISTRO_PACOTE "RegistrarClassesPacote"
#if defined(_WIN32)
#  define VELKOR_FUNCAO_PACOTE extern "C" __declspec(dllexport)
#else
#  define VELKOR_FUNCAO_PACOTE extern "C" __attribute__((visibility("default")))
#endif
