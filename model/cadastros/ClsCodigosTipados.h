#pragma once
// Codes that travel in pairs and must not be swapped: a school code and a
// class code are distinct types, so a constructor that takes (school, class)
// refuses (class, school) or two bare integers at compile time.
class TCodigoEscola {
public:
    constexpr explicit TCodigoEscola(int valor) : m_valor(valor) {}
    constexpr int Valor() const { return m_valor; }

private:
    int m_valor;
};

class TCodigoTurma {
public:
    constexpr explicit TCodigoTurma(int valor) : m_valor(valor) {}
    constexpr int Valor() const { return m_valor; }

private:
    int m_valor;
};
