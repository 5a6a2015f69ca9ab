/*
 * Turns a module name and a record code into the record's name with one query on the table that a
 * fixed list pairs with that module. CodigoENome goes through Nome, which parses the code, looks
 * in m_lidos and queries the database only on a miss. An answer stays in m_lidos as long as the
 * object lives, so a name changed in the database later is not seen by the same object.
 */
#include "UntNomesCriticasCenso.h"

#include "EnumModulos.h"
#include "UntConsultaRelatorios.h"

#include <QVariant>

namespace {
struct TCadastro {
    EnModulos::Valores Modulo;
    const char* Tabela;
    const char* Chave;
};

// Only these names reach the statement's text.
const TCadastro kCadastros[] = {
    {EnModulos::ModuloAlunos, "TABALUNO", "CODIGOALUNO"},
    {EnModulos::ModuloServidores, "TABSERVIDORES", "CODIGOSERVIDOR"},
    {EnModulos::ModuloTurmas, "TABTURMA", "CODIGOTURMA"},
    {EnModulos::ModuloTurmasAEE, "TABTURMASAEE", "CODIGOTURMA"},
    {EnModulos::ModuloTurmasComplementares, "TABTURMASCOMPLEMENTARES", "CODIGOTURMA"},
    {EnModulos::ModuloEscolas, "TABESCOLA", "CODIGOESCOLA"},
    {EnModulos::ModuloCursos, "TABCURSO", "CODIGOCURSO"},
};
}  // namespace

TNomesCriticasCenso::TNomesCriticasCenso(TDataAccess& dados) : m_dados(dados)
{
}

QString TNomesCriticasCenso::Nome(const QString& modulo, const QString& codigo)
{
    bool numero = false;
    // Text that is empty or not a whole number leaves numero false, and " 007 " gives 7.
    const qint64 chave = codigo.trimmed().toLongLong(&numero);
    if (!numero || chave <= 0)
        return QString();
    // The key is built from the parsed number, so "7" and "007" share the entry "Alunos|7".
    const QString lido = modulo + QLatin1Char('|') + QString::number(chave);
    const auto guardado = m_lidos.constFind(lido);
    if (guardado != m_lidos.constEnd())
        return *guardado;
    QString nome;
    for (const TCadastro& cadastro : kCadastros)
        if (EnModulos::ToStr(cadastro.Modulo) == modulo) {
            // A table or column name cannot be a bound parameter, so both come from kCadastros;
            // only the code is bound.
            nome = ConsultaRelatorios::Valor(m_dados,
                                             QStringLiteral("SELECT NOME FROM %1 WHERE %2 = :CODIGO")
                                                 .arg(QLatin1String(cadastro.Tabela), QLatin1String(cadastro.Chave)),
                                             {{QStringLiteral("CODIGO"), chave}})
                       .toString()
                       .trimmed();
            break;
        }
    // Empty names are kept too, so a missing record is not queried again.
    m_lidos.insert(lido, nome);
    return nome;
}

QString TNomesCriticasCenso::CodigoENome(const QString& modulo, const QString& codigo)
{
    const QString nome = Nome(modulo, codigo);
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
}
