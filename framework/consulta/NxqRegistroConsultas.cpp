/*
 * Keeps one map from module code to grid declaration and answers each lookup from it. Registrar
 * runs its checks before it touches the map, so a refused declaration leaves it as it was. The
 * lookups hand out pointers and references into the map: registering other modules does not move
 * them, registering the same module again changes what they point to, and Limpar ends them all.
 */
#include "NxqRegistroConsultas.h"

#include "ClsTexto.h"
#include "UntExcecoes.h"

#include <map>

namespace {

std::map<EnModulos::Valores, TDeclaracaoConsulta>& Tabela()
{
    // Built on the first call, so it exists for whoever registers first, whatever the order in
    // which static objects are constructed.
    static std::map<EnModulos::Valores, TDeclaracaoConsulta> consultas;
    return consultas;
}

// Configuracao.ini matches keys without regard to letter case.
bool MesmaChave(const QString& a, const QString& b)
{
    return Texto::MaiusculaWin1252(a.trimmed()) == Texto::MaiusculaWin1252(b.trimmed());
}

bool TemTitulo(const TDeclaracaoConsulta& d, const QString& titulo)
{
    for (const TColunaGrade& c : d.Colunas)
        if (c.Titulo == titulo)
            return true;
    return false;
}

[[noreturn]] void Recusar(const TDeclaracaoConsulta& d, const QString& motivo)
{
    throw Excecao(QStringLiteral("A consulta \"%1\" do módulo %2 não pode ser registrada: %3.")
                      .arg(d.Nome, QString::number(int(d.Modulo)), motivo));
}

void Validar(const TDeclaracaoConsulta& d)
{
    if (EnModulos::ToStr(d.Modulo).isEmpty())
        Recusar(d, QStringLiteral("módulo desconhecido"));
    if (d.Nome.trimmed().isEmpty() || d.Colunas.isEmpty() || d.Visoes.isEmpty())
        Recusar(d, QStringLiteral("faltam nome, colunas ou visões"));
    for (const TVisaoConsulta& v : d.Visoes)
        if (v.Nome.trimmed().isEmpty())
            Recusar(d, QStringLiteral("visão sem nome"));
    const TOrdemConsulta& o = d.Ordem;
    QStringList titulos{o.Campo};
    // Only with a key can the user pick the order, so only then must both defaults be among
    // Campos, and each of Campos be a column title. Campo itself must name a column in both cases.
    if (!o.Chave.isEmpty()) {
        if (!o.Campos.contains(o.Campo) || (!o.CampoRestaurado.isEmpty() && !o.Campos.contains(o.CampoRestaurado)))
            Recusar(d, QStringLiteral("a ordem padrão não está entre os campos oferecidos"));
        titulos << o.Campos;
    }
    for (const QString& titulo : titulos)
        if (!TemTitulo(d, titulo))
            Recusar(d, QStringLiteral("nenhuma coluna se chama \"%1\"").arg(titulo));
    for (const auto& [modulo, outra] : Tabela()) {
        // The same module under the same name passes both tests, which is what lets a grid be
        // registered again.
        if (modulo == d.Modulo && outra.Nome != d.Nome)
            Recusar(d, QStringLiteral("o módulo já tem a consulta \"%1\"").arg(outra.Nome));
        if (modulo != d.Modulo && !d.Ordem.Chave.isEmpty() && MesmaChave(outra.Ordem.Chave, d.Ordem.Chave))
            Recusar(d, QStringLiteral("a chave \"%1\" já é da consulta \"%2\"").arg(d.Ordem.Chave, outra.Nome));
    }
}

}  // namespace

QStringList TDeclaracaoConsulta::NomesVisoes() const
{
    QStringList nomes;
    for (const TVisaoConsulta& v : Visoes)
        nomes << v.Nome;
    return nomes;
}

namespace RegistroConsultas {

void Registrar(TDeclaracaoConsulta declaracao)
{
    Validar(declaracao);
    // Copied out first, so the key does not refer into the object that the same call moves from.
    const EnModulos::Valores modulo = declaracao.Modulo;
    Tabela().insert_or_assign(modulo, std::move(declaracao));
}

const TDeclaracaoConsulta* Consulta(EnModulos::Valores modulo)
{
    const auto it = Tabela().find(modulo);
    return it == Tabela().end() ? nullptr : &it->second;
}

const TDeclaracaoConsulta& Declaracao(EnModulos::Valores modulo)
{
    if (const TDeclaracaoConsulta* d = Consulta(modulo))
        return *d;
    throw Excecao(QStringLiteral("O módulo %1 (%2) não registrou sua consulta.")
                      .arg(EnModulos::ToStr(modulo), QString::number(int(modulo))));
}

const TDeclaracaoConsulta* PorChave(const QString& chave)
{
    // Grids without a key hold an empty one, and a blank search would match the first of them.
    if (chave.trimmed().isEmpty())
        return nullptr;
    for (const auto& [modulo, d] : Tabela())
        if (MesmaChave(d.Ordem.Chave, chave))
            return &d;
    return nullptr;
}

QList<const TDeclaracaoConsulta*> Consultas()
{
    QList<const TDeclaracaoConsulta*> lista;
    for (const auto& [modulo, d] : Tabela())
        lista << &d;
    return lista;
}

void Limpar()
{
    Tabela().clear();
}

}
