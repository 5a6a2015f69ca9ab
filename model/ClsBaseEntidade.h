#pragma once
// Base of the entities of the domain model (a school, a course, a calendar
// day...). The rules every entity follows:
//  - its fields are properties: a getter named after the field and a setter
//    with Set before it, declared with VELKOR_CAMPO in the order the field
//    list gives them. A setter only assigns, unless the class says otherwise;
//  - the constructor leaves every field zero, empty or false, sets the
//    presets the class lists, and creates the sub-objects and sub-lists it
//    owns (std::unique_ptr members); the destructor frees them;
//  - one owner per object: copying is never implicit, only through the
//    class's Atribuir(outro), which copies every field of another instance and
//    does nothing when it is null; each class says whether a sub-object is
//    copied or shared;
//  - keys are 32-bit and 0 means none, except the keys of students and staff,
//    which are 64-bit (qint64) everywhere, link fields included; dates are
//    TData (ClsBaseData.h), 0 meaning no date; an enumeration field holds a
//    value of its helper's Valores (ClsBaseEnumeracao.h);
//  - the pending action of an entity is one EnAcao::Valores byte or an
//    EnAcoes set (EnumAcao.h), as the class says.
#include "ClsBaseData.h"

class TEntidade {
public:
    TEntidade() = default;
    virtual ~TEntidade() = default;
    TEntidade(const TEntidade&) = delete;
    TEntidade& operator=(const TEntidade&) = delete;
};

// A field and its property: `VELKOR_CAMPO(int, Codigo)` declares the member
// m_Codigo (value-initialised: 0, empty, false, no date) with Codigo() and
// SetCodigo(). The macro leaves the class in its private section: write
// `public:` again after a run of fields.
#define VELKOR_CAMPO(Tipo, Nome)                                   \
public:                                                            \
    Tipo Nome() const { return m_##Nome; }                         \
    void Set##Nome(const Tipo& valor) { m_##Nome = valor; }        \
                                                                   \
private:                                                           \
    Tipo m_##Nome{};
