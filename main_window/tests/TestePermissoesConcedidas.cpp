// Every permission the program asks can be granted: a profile holding the
// whole shipped permission tree passes every check a window or a logic object
// makes. The checks come from where they are written: the registries the
// program keeps (the named checks, the query grids and their actions, the
// modules of the side menu, the settings areas) and the sources themselves,
// read here as a reviewer would grep them. A check that names its key and
// action in the source is followed through the small functions that wrap
// the access control (a module's TemPermissao, a window's PermissaoEmTurmas)
// to its module; a check that computes them is declared below with what it
// asks, and a new one fails until it is declared.
#include "ClsArquivoAcoes.h"
#include "ClsPermissoes.h"
#include "ClsRegistroModulos.h"
#include "EnumModuloConfiguracoes.h"
#include "NxqRegistroConsultas.h"
#include "SuportePrincipal.h"
#include "UntLGControleAcesso.h"
#include "UntLGPerfis.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using EnModulos::Valores;

// What a check asks: an action of a key, the access to a module (its first
// entry), or a side-menu entry (a module, or a group and the entry's name).
enum class TTipo { Acao, Acesso, Menu };

struct TPergunta {
    TTipo Tipo = TTipo::Acao;
    Valores Modulo = EnModulos::NenhumModulo;
    QString Acao;
    QString Origem;  // where it was found, for the failure message
};

// ----- reading C++ as text -----

// The text with its comments blanked (same length, same lines), so that an
// offset still gives the line.
QString SemComentarios(const QString& t)
{
    QString r = t;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < t.size() && t[i] != c; ++i)
                if (t[i] == u'\\')
                    ++i;
        } else if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'/') {
            for (; i < t.size() && t[i] != u'\n'; ++i)
                r[i] = u' ';
        } else if (c == u'/' && i + 1 < t.size() && t[i + 1] == u'*') {
            const qsizetype fim = t.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? t.size() : fim + 2;
            for (; i < ate; ++i)
                if (t[i] != u'\n')
                    r[i] = u' ';
            --i;
        }
    }
    return r;
}

// The offset after a literal that starts at i.
qsizetype PularLiteral(const QString& t, qsizetype i)
{
    const QChar aspas = t[i];
    for (++i; i < t.size() && t[i] != aspas; ++i)
        if (t[i] == u'\\')
            ++i;
    return i + 1;
}

// The offset of the bracket that closes the one at `abre`; -1 when none.
qsizetype Fechamento(const QString& t, qsizetype abre)
{
    int nivel = 0;
    for (qsizetype i = abre; i < t.size();) {
        const QChar c = t[i];
        if (c == u'"' || c == u'\'') {
            i = PularLiteral(t, i);
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[')
            ++nivel;
        else if ((c == u')' || c == u'}' || c == u']') && --nivel == 0)
            return i;
        ++i;
    }
    return -1;
}

// The arguments between the parenthesis at `abre` and its close, trimmed.
QStringList Argumentos(const QString& t, qsizetype abre, qsizetype fecha)
{
    QStringList argumentos;
    int nivel = 0;
    qsizetype inicio = abre + 1;
    for (qsizetype i = abre + 1; i < fecha;) {
        const QChar c = t[i];
        if (c == u'"' || c == u'\'') {
            i = PularLiteral(t, i);
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[' || c == u'<')
            ++nivel;
        else if (c == u')' || c == u'}' || c == u']' || c == u'>')
            --nivel;
        else if (c == u',' && nivel == 0) {
            argumentos << t.mid(inicio, i - inicio).trimmed();
            inicio = i + 1;
        }
        ++i;
    }
    const QString ultimo = t.mid(inicio, fecha - inicio).trimmed();
    if (!ultimo.isEmpty() || !argumentos.isEmpty())
        argumentos << ultimo;
    return argumentos;
}

// The text of a string literal argument ("x", QStringLiteral("x"), ...).
std::optional<QString> Literal(const QString& argumento)
{
    static const QRegularExpression re(QStringLiteral(
        R"x(^(?:(?:QStringLiteral|QString::fromUtf8|QString::fromLatin1|QLatin1String|QLatin1StringView)\s*\(\s*)?"((?:[^"\\]|\\.)*)"\s*\)?$)x"));
    const auto m = re.match(argumento);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

// The text of a literal argument, or of a constant of the file that holds
// one ("kContas" for const QString kContas = QStringLiteral("...")).
std::optional<QString> Texto(const QString& argumento, const QString& arquivo)
{
    if (auto texto = Literal(argumento))
        return texto;
    static const QRegularExpression nome(QStringLiteral(R"(^\w+$)"));
    if (!nome.match(argumento).hasMatch())
        return std::nullopt;
    const QRegularExpression constante(
        QStringLiteral(R"x(\bconst\s+QString\s+%1\s*=\s*(QStringLiteral\s*\(\s*"(?:[^"\\]|\\.)*"\s*\)))x").arg(argumento));
    const auto m = constante.match(arquivo);
    return m.hasMatch() ? Literal(m.captured(1)) : std::nullopt;
}

// An argument that is one of the names, maybe converted to a QString.
bool Repassa(const QString& argumento, const QStringList& nomes)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:(?:QString::fromUtf8|QString::fromLatin1|QLatin1String|QString)\s*\(\s*)?(\w+)\s*\)?$)"));
    const auto m = re.match(argumento);
    return m.hasMatch() && nomes.contains(m.captured(1));
}

struct TFuncao {
    QString Nome;        // bare name ("TemPermissao"); empty for a lambda
    QString Qualificador;  // "TLGLivros" for TLGLivros::TemPermissao, else the enclosing class
    QStringList Parametros;
    qsizetype Corpo = 0;  // its braces
    qsizetype FimCorpo = 0;
};

struct TArquivo {
    QString Relativo;
    QString Texto;
    QList<TFuncao> Funcoes;
    QSet<QString> Classes;  // defined in it, or whose members it defines

    int Linha(qsizetype posicao) const { return int(Texto.left(posicao).count(u'\n')) + 1; }
    QString Origem(qsizetype posicao) const { return Relativo + QLatin1Char(':') + QString::number(Linha(posicao)); }
    // The innermost function whose body holds the offset (of those with a
    // class, when asked).
    const TFuncao* FuncaoEm(qsizetype posicao, bool comClasse = false) const
    {
        const TFuncao* achada = nullptr;
        for (const TFuncao& f : Funcoes)
            if (f.Corpo < posicao && posicao < f.FimCorpo && (!achada || f.Corpo > achada->Corpo)
                && (!comClasse || !f.Qualificador.isEmpty()))
                achada = &f;
        return achada;
    }
};

QStringList NomesDosParametros(const QStringList& parametros)
{
    QStringList nomes;
    static const QRegularExpression nome(QStringLiteral(R"((\w+)\s*(?:=.*)?$)"));
    for (const QString& p : parametros) {
        const auto m = nome.match(p);
        if (m.hasMatch())
            nomes << m.captured(1);
    }
    return nomes;
}

void LerFuncoes(TArquivo& a)
{
    static const QSet<QString> palavras{"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"};
    // Classes and their spans, for functions defined inside them.
    struct TClasse {
        QString Nome;
        qsizetype Inicio, Fim;
    };
    QList<TClasse> classes;
    static const QRegularExpression classe(QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\b[^;{()]*\{)"));
    for (auto it = classe.globalMatch(a.Texto); it.hasNext();) {
        const auto m = it.next();
        const qsizetype abre = m.capturedEnd() - 1;
        classes.append({m.captured(1), abre, Fechamento(a.Texto, abre)});
        a.Classes.insert(m.captured(1));
    }
    static const QRegularExpression abertura(QStringLiteral(R"(((?:\w+::)*)(~?\w+)?\s*(\())"));
    static const QRegularExpression depois(
        QStringLiteral(R"(^\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>&*\s]+?)?\s*\{)"));
    for (auto it = abertura.globalMatch(a.Texto); it.hasNext();) {
        const auto m = it.next();
        const qsizetype abre = m.capturedStart(3);
        const QString nome = m.captured(2);
        qsizetype antes = abre - 1;
        while (antes >= 0 && a.Texto[antes].isSpace())
            --antes;
        const bool lambda = nome.isEmpty() && antes >= 0 && a.Texto[antes] == u']';
        if ((nome.isEmpty() && !lambda) || palavras.contains(nome))
            continue;
        const qsizetype fecha = Fechamento(a.Texto, abre);
        if (fecha < 0)
            continue;
        const auto d = depois.match(a.Texto.mid(fecha + 1, 200));
        if (!d.hasMatch())
            continue;
        TFuncao f;
        f.Nome = nome;
        QString qualificador = m.captured(1);
        qualificador.chop(2);
        f.Qualificador = qualificador.section(QStringLiteral("::"), -1);
        if (!f.Qualificador.isEmpty())
            a.Classes.insert(f.Qualificador);
        else
            for (const TClasse& c : classes)
                if (c.Inicio < abre && abre < c.Fim)
                    f.Qualificador = c.Nome;
        f.Parametros = NomesDosParametros(Argumentos(a.Texto, abre, fecha));
        f.Corpo = fecha + 1 + d.capturedLength() - 1;
        f.FimCorpo = Fechamento(a.Texto, f.Corpo);
        if (f.FimCorpo > 0)
            a.Funcoes.append(f);
    }
}

struct TChamada {
    const TArquivo* Arquivo;
    qsizetype Posicao;
    QString Qualificador;
    QString Nome;
    QStringList Argumentos;
};

// The calls of the named functions in a file, without their declarations.
QList<TChamada> Chamadas(const TArquivo& a, const QSet<QString>& nomes)
{
    QList<TChamada> chamadas;
    static const QRegularExpression chamada(QStringLiteral(R"(\b((?:\w+::)*)(\w+)\s*\()"));
    // A declaration or definition: a type before the name (a call has an
    // operator, a bracket or a keyword such as return there).
    static const QRegularExpression declaracao(
        QStringLiteral(R"((?:^|[^\w:])(?!return\b|else\b|throw\b|case\b|new\b|co_return\b)[A-Za-z_][\w:<>]*\s*[*&]?\s+$)"));
    for (auto it = chamada.globalMatch(a.Texto); it.hasNext();) {
        const auto m = it.next();
        if (!nomes.contains(m.captured(2)))
            continue;
        const qsizetype inicio = m.capturedStart();
        if (declaracao.match(a.Texto.mid(qMax<qsizetype>(0, inicio - 40), qMin<qsizetype>(40, inicio))).hasMatch())
            continue;
        const qsizetype abre = m.capturedEnd() - 1;
        const qsizetype fecha = Fechamento(a.Texto, abre);
        if (fecha < 0)
            continue;
        QString qualificador = m.captured(1);
        qualificador.chop(2);
        chamadas.append({&a, m.capturedStart(2), qualificador.section(QStringLiteral("::"), -1), m.captured(2),
                         Argumentos(a.Texto, abre, fecha)});
    }
    return chamadas;
}

// ----- the sources -----

class TFontes {
public:
    TFontes()
    {
        const QString raiz = QStringLiteral(VELKOR_FONTES);
        for (QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString caminho = it.next();
            const QString relativo = caminho.mid(raiz.size() + 1);
            // Tests, build folders and the access control's own rules, which
            // every check goes through.
            if (relativo.contains(QStringLiteral("/tests/")) || relativo.startsWith(QStringLiteral("build"))
                || relativo.startsWith(QStringLiteral("access/UntLGControleAcesso.")))
                continue;
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            TArquivo a;
            a.Relativo = relativo;
            a.Texto = SemComentarios(QString::fromUtf8(f.readAll()));
            LerFuncoes(a);
            m_arquivos.append(a);
        }
        LerModulos();
        LerHeranca();
    }

    const QList<TArquivo>& Arquivos() const { return m_arquivos; }
    std::optional<Valores> Modulo(const QString& argumento) const
    {
        static const QRegularExpression re(QStringLiteral(R"(^EnModulos::(Modulo\w+)$)"));
        const auto m = re.match(argumento);
        if (!m.hasMatch() || !m_modulos.contains(m.captured(1)))
            return std::nullopt;
        return m_modulos.value(m.captured(1));
    }
    // The class and every class it derives from.
    QStringList ComBases(const QString& classe) const
    {
        QStringList cadeia;
        for (QString c = classe; !c.isEmpty() && !cadeia.contains(c); c = m_bases.value(c))
            cadeia << c;
        return cadeia;
    }
    QStringList Derivadas(const QString& classe) const
    {
        QStringList derivadas;
        for (auto it = m_bases.cbegin(); it != m_bases.cend(); ++it)
            if (it.key() != classe && ComBases(it.key()).contains(classe))
                derivadas << it.key();
        return derivadas;
    }

private:
    void LerModulos()
    {
        static const QRegularExpression re(QStringLiteral(R"(\b(Modulo\w+|NenhumModulo)\s*=\s*(\d+))"));
        for (const TArquivo& a : m_arquivos)
            if (a.Relativo.endsWith(QStringLiteral("EnumModulos.h")))
                for (auto it = re.globalMatch(a.Texto); it.hasNext();) {
                    const auto m = it.next();
                    m_modulos.insert(m.captured(1), Valores(m.captured(2).toInt()));
                }
    }
    void LerHeranca()
    {
        static const QRegularExpression re(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
        for (const TArquivo& a : m_arquivos)
            for (auto it = re.globalMatch(a.Texto); it.hasNext();) {
                const auto m = it.next();
                m_bases.insert(m.captured(1), m.captured(2));
            }
    }

    QList<TArquivo> m_arquivos;
    QHash<QString, Valores> m_modulos;
    QHash<QString, QString> m_bases;
};

// The functions that wrap a check of the access control, each with the key
// its single argument is asked under; the rest of the checks found.
class TVarredura {
public:
    explicit TVarredura(const TFontes& fontes) : m_fontes(fontes)
    {
        // The access control's own questions, then whatever passes its
        // arguments on to one of them, until nothing new is found.
        m_tipos = {{QStringLiteral("TemPermissao"), TTipo::Acao},
                   {QStringLiteral("TemAcessoModulo"), TTipo::Acesso},
                   {QStringLiteral("PermiteEntradaMenu"), TTipo::Menu}};
        for (qsizetype antes = -1; antes != m_tipos.size();) {
            antes = m_tipos.size();
            for (const TArquivo& a : fontes.Arquivos())
                for (const TChamada& c : Chamadas(a, Nomes()))
                    if (const TFuncao* f = Repasse(c))
                        if (!f->Nome.isEmpty() && !m_tipos.contains(f->Nome))
                            m_tipos.insert(f->Nome, m_tipos.value(c.Nome));
        }
        for (const TArquivo& a : fontes.Arquivos())
            for (const TChamada& c : Chamadas(a, Nomes()))
                Classificar(c);
    }

    const QList<TPergunta>& Perguntas() const { return m_perguntas; }
    // Calls whose key or action is computed, by file.
    const QMap<QString, QStringList>& Calculadas() const { return m_calculadas; }
    const QStringList& Erros() const { return m_erros; }

private:
    // The function the call is made in, when the call only passes that
    // function's own parameters on (and maybe a fixed module).
    const TFuncao* Repasse(const TChamada& c) const
    {
        const TFuncao* f = c.Arquivo->FuncaoEm(c.Posicao);
        if (!f || f->Parametros.isEmpty())
            return nullptr;
        bool algum = false;
        for (const QString& arg : c.Argumentos) {
            if (Repassa(arg, f->Parametros))
                algum = true;
            else if (!m_fontes.Modulo(arg))
                return nullptr;
        }
        return algum ? f : nullptr;
    }

    // The key a one-argument wrapper asks under, by its definition; empty
    // when the wrapper is abstract (its overriders answer).
    std::optional<std::optional<Valores>> ModuloDoEnvoltorio(const TArquivo& a, const TFuncao& f, int profundidade) const
    {
        if (f.Parametros.size() != 1 || profundidade > 8)
            return std::nullopt;
        for (const TChamada& c : Chamadas(a, Nomes())) {
            if (c.Posicao < f.Corpo || c.Posicao > f.FimCorpo || a.FuncaoEm(c.Posicao) != &f)
                continue;
            if (c.Argumentos.size() == 2 && Repassa(c.Argumentos[1], f.Parametros))
                if (const auto m = m_fontes.Modulo(c.Argumentos[0]))
                    return std::optional<Valores>(*m);
            if (c.Argumentos.size() == 1 && Repassa(c.Argumentos[0], f.Parametros))
                if (const auto m = Resolver(a, c, profundidade + 1); m && m->size() == 1)
                    return std::optional<Valores>(m->first());
        }
        return std::nullopt;
    }

    // The keys a one-argument call asks under: the wrapper it names, found
    // by its qualifier, in its own file, or in the class (and bases) it is
    // called from; an abstract one stands for its overriders.
    std::optional<QList<Valores>> Resolver(const TArquivo& arquivo, const TChamada& c, int profundidade) const
    {
        if (profundidade > 8)
            return std::nullopt;
        QStringList classes;
        if (!c.Qualificador.isEmpty())
            classes = m_fontes.ComBases(c.Qualificador);
        else if (const TFuncao* f = arquivo.FuncaoEm(c.Posicao, true))
            classes = m_fontes.ComBases(f->Qualificador);
        // A free wrapper of the same file comes first.
        if (c.Qualificador.isEmpty())
            for (const TFuncao& f : arquivo.Funcoes)
                if (f.Nome == c.Nome && f.Qualificador.isEmpty() && f.Parametros.size() == 1)
                    if (const auto m = ModuloDoEnvoltorio(arquivo, f, profundidade); m && *m)
                        return QList<Valores>{**m};
        for (const QString& classe : classes) {
            for (const TArquivo& a : m_fontes.Arquivos())
                for (const TFuncao& f : a.Funcoes)
                    if (f.Nome == c.Nome && f.Qualificador == classe && f.Parametros.size() == 1)
                        if (const auto m = ModuloDoEnvoltorio(a, f, profundidade); m && *m)
                            return QList<Valores>{**m};
            if (Abstrata(classe, c.Nome)) {
                QList<Valores> modulos;
                for (const QString& derivada : m_fontes.Derivadas(classe)) {
                    TChamada nela = c;
                    nela.Qualificador = derivada;
                    if (const auto m = Resolver(arquivo, nela, profundidade + 1); m && m->size() == 1
                        && !modulos.contains(m->first()))
                        modulos << m->first();
                }
                if (!modulos.isEmpty())
                    return modulos;
            }
        }
        return std::nullopt;
    }

    bool Abstrata(const QString& classe, const QString& nome) const
    {
        const QRegularExpression re(QStringLiteral(R"(virtual\s+bool\s+%1\s*\([^)]*\)\s*(?:const\s*)?=\s*0\s*;)")
                                        .arg(nome));
        for (const TArquivo& a : m_fontes.Arquivos())
            if (a.Classes.contains(classe) && a.Relativo.endsWith(QStringLiteral(".h"))
                && re.match(a.Texto).hasMatch())
                return true;
        return false;
    }

    void Classificar(const TChamada& c)
    {
        if (Repasse(c))
            return;  // a wrapper's own body: its callers are what counts
        const QString origem = c.Arquivo->Origem(c.Posicao);
        const QStringList& args = c.Argumentos;
        const auto calculada = [&] {
            m_calculadas[c.Arquivo->Relativo]
                << origem + QStringLiteral(": ") + c.Nome + QLatin1Char('(') + args.join(QStringLiteral(", ")) + ')';
        };
        if (const TTipo tipo = m_tipos.value(c.Nome); tipo != TTipo::Acao) {
            // A module's access or menu entry: its code is one of the arguments.
            for (const QString& arg : args)
                if (const auto m = m_fontes.Modulo(arg)) {
                    m_perguntas.append({tipo, *m, {}, origem});
                    return;
                }
            return calculada();
        }
        if (args.size() == 2) {
            const auto m = m_fontes.Modulo(args[0]);
            const auto texto = Texto(args[1], c.Arquivo->Texto);
            if (!m || !texto)
                return calculada();
            m_perguntas.append({TTipo::Acao, *m, *texto, origem});
            return;
        }
        if (args.size() == 1) {
            const auto texto = Texto(args[0], c.Arquivo->Texto);
            if (!texto)
                return calculada();
            const auto modulos = Resolver(*c.Arquivo, c, 0);
            if (!modulos) {
                m_erros << origem + QStringLiteral(": which key does ") + c.Nome + QStringLiteral(" ask under?");
                return;
            }
            for (Valores m : *modulos)
                m_perguntas.append({TTipo::Acao, m, *texto, origem});
            return;
        }
        if (!args.isEmpty())
            calculada();
    }

    QSet<QString> Nomes() const
    {
        const QList<QString> nomes = m_tipos.keys();
        return {nomes.begin(), nomes.end()};
    }

    const TFontes& m_fontes;
    QHash<QString, TTipo> m_tipos;
    QList<TPergunta> m_perguntas;
    QMap<QString, QStringList> m_calculadas;
    QStringList m_erros;
};

// ----- the checks whose key or action is computed, with what they ask -----

void Adicionar(QList<TPergunta>& destino, TTipo tipo, Valores modulo, const QString& acao, const QString& origem)
{
    destino.append({tipo, modulo, acao, origem});
}

// The standard actions of a query grid, as the shared query window asks them.
void AcoesDasGrades(QList<TPergunta>& destino)
{
    const std::pair<unsigned, const char*> acoes[] = {
        {AcaoIncluir, "Incluir"}, {AcaoAlterar, "Alterar"}, {AcaoVisualizar, "Visualizar"},
        {AcaoExcluir, "Excluir"}, {AcaoExibir, "Exibir"},   {AcaoFiltros, "Filtros"},
        {AcaoImprimir, "Imprimir"}, {AcaoFerramentas, "Ferramentas"},
    };
    for (const TDeclaracaoConsulta* d : RegistroConsultas::Consultas())
        for (const auto& [bit, texto] : acoes)
            if (d->Acoes & bit)
                Adicionar(destino, TTipo::Acao, d->Modulo, QString::fromLatin1(texto),
                          QStringLiteral("the grid of ") + d->Nome);
}

// The tools a table of a query window offers, each with its permission's
// text under the key "Ferramentas".
void FerramentasDaTabela(QList<TPergunta>& destino, const char* arquivo, const char* tabela, const char* linha)
{
    QFile f(QStringLiteral(VELKOR_FONTES "/") + QLatin1String(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    const QString fonte = SemComentarios(QString::fromUtf8(f.readAll()));
    const qsizetype inicio = fonte.indexOf(QLatin1String(tabela) + QStringLiteral("[] = {"));
    ASSERT_GE(inicio, 0) << arquivo << ": no table " << tabela;
    const QString texto = fonte.mid(inicio, Fechamento(fonte, fonte.indexOf(u'{', inicio)) - inicio);
    int achadas = 0;
    for (auto it = QRegularExpression(QString::fromLatin1(linha)).globalMatch(texto); it.hasNext(); ++achadas)
        Adicionar(destino, TTipo::Acao, EnModulos::ModuloFerramentas, it.next().captured(1),
                  QString::fromLatin1(arquivo));
    EXPECT_GT(achadas, 0) << arquivo << ": its table of tools was not found";
}

struct TCalculada {
    const char* Arquivo;
    const char* Porque;
    std::function<void(QList<TPergunta>&)> Pergunta;
};

const QList<TCalculada>& Calculadas()
{
    static const QList<TCalculada> lista = {
        {"access/ClsPermissoes.cpp", "the named checks",
         [](QList<TPergunta>& p) {
             for (const auto& c : Permissoes::Checagens())
                 Adicionar(p, TTipo::Acao, c.Chave, c.Acao, QString::fromLatin1(c.Grupo) + "." + c.Operacao);
         }},
        {"framework/consulta/NxqUIConsulta.cpp", "the standard actions of each query grid", AcoesDasGrades},
        {"settings/UntConfiguracaoConsultas.cpp", "the standard actions of each query grid", AcoesDasGrades},
        {"settings/UntLGConfiguracoesJanelas.cpp", "the areas of the settings window",
         [](QList<TPergunta>& p) {
             for (const QString& area : EnModuloConfiguracoes::Lista())
                 Adicionar(p, TTipo::Acao, EnModulos::ModuloConfiguracoes, area, QStringLiteral("settings area"));
         }},
        {"settings/UntUIConfiguracoesListas.cpp", "the buttons of the settings lists",
         [](QList<TPergunta>& p) {
             for (Valores m : {EnModulos::ModuloModelosDocumentos, EnModulos::ModuloCargos, EnModulos::ModuloTiposEventos})
                 for (const char* acao : {"Incluir", "Alterar", "Excluir"})
                     Adicionar(p, TTipo::Acao, m, QString::fromLatin1(acao), QStringLiteral("settings list"));
         }},
        {"classes/turmas/UntUIConsultaTurmas.cpp", "the tools of the class query window",
         [](QList<TPergunta>& p) {
             FerramentasDaTabela(p, "classes/turmas/UntUIConsultaTurmas.cpp", "kFerramentas",
                                 R"x(\{"Act\w+",\s*"[^"]*",\s*"([^"]+)")x");
         }},
        {"students/alunos/UntUIConsultaAlunos.cpp", "the tools of the student query window",
         [](QList<TPergunta>& p) {
             FerramentasDaTabela(p, "students/alunos/UntAcoesConsultaAlunos.h", "kFerramentas",
                                 R"x(\}\s*,\s*"([^"]+)"\s*\})x");
         }},
        {"main_window/UntUIPrincipal.cpp", "the side-menu entry of each registered module", {}},
        {"reports/relatorios/UntModulosRelatorios.cpp", "the side-menu entry of each registered module", {}},
        {"census/exportacao/UntLGExportacaoCensoJanelas.cpp", "the side-menu entry of each registered module", {}},
    };
    return lista;
}

QString Descrever(const TPergunta& p)
{
    const QString chave = EnModulos::ToStr(p.Modulo);
    switch (p.Tipo) {
    case TTipo::Acesso: return QStringLiteral("access to \"%1\" (%2)").arg(chave, p.Origem);
    case TTipo::Menu: return QStringLiteral("side-menu entry of \"%1\" (%2)").arg(chave, p.Origem);
    default: return QStringLiteral("(\"%1\", \"%2\") (%3)").arg(chave, p.Acao, p.Origem);
    }
}

}  // namespace

TEST_F(Inicio, CadaPermissaoPerguntadaPeloProgramaPodeSerConcedida)
{
    // A profile with every node of the shipped tree, permitted, in tree order
    // (as a new profile gets its entries).
    TAcoesPerfil tudo;
    const auto arquivo = TArquivoAcoes::Carregar(TLGPerfis::CaminhoArquivoAcoes());
    for (const TNoAcao* no : arquivo->TodosOsNos())
        tudo.Adiciona(std::make_unique<TAcaoPerfil>(no->ID, no->Descricao, true));

    const TFontes fontes;
    const TVarredura varredura(fontes);
    EXPECT_TRUE(varredura.Erros().isEmpty()) << varredura.Erros().join('\n').toStdString();

    QList<TPergunta> perguntas = varredura.Perguntas();
    // Each check that computes what it asks is declared, and each
    // declaration still names one.
    QSet<QString> declaradas;
    for (const TCalculada& c : Calculadas()) {
        declaradas.insert(QString::fromLatin1(c.Arquivo));
        EXPECT_TRUE(varredura.Calculadas().contains(QString::fromLatin1(c.Arquivo)))
            << c.Arquivo << " no longer computes a check (" << c.Porque << "): take it out of the list";
        if (c.Pergunta)
            c.Pergunta(perguntas);
    }
    for (auto it = varredura.Calculadas().cbegin(); it != varredura.Calculadas().cend(); ++it)
        EXPECT_TRUE(declaradas.contains(it.key()))
            << "a check that computes its key or action, not declared here with what it asks:\n"
            << it.value().join('\n').toStdString();
    for (int m = 1; m <= 49; ++m)
        if (RegistroModulos::Registrado(Valores(m)))
            Adicionar(perguntas, TTipo::Menu, Valores(m), {}, QStringLiteral("registered module"));

    // Enough found to mean something: each kind of check, from the sources.
    const QList<TPergunta>& doFonte = varredura.Perguntas();
    EXPECT_GT(doFonte.size(), 40);
    const auto achou = [&](Valores m, const char* acao) {
        return std::any_of(doFonte.begin(), doFonte.end(), [&](const TPergunta& p) {
            return p.Tipo == TTipo::Acao && p.Modulo == m && p.Acao == QString::fromUtf8(acao);
        });
    };
    EXPECT_TRUE(achou(EnModulos::ModuloCalculoMerenda, "Imprimir")) << "the meal calculation's print, asked directly";
    EXPECT_TRUE(achou(EnModulos::ModuloLivros, "Duplicar")) << "through the library's TemPermissao";
    EXPECT_TRUE(achou(EnModulos::ModuloTurmas, "Aulas dadas")) << "through a class window's wrapper";
    EXPECT_TRUE(achou(EnModulos::ModuloPeriodosLetivos, "Excluir")) << "through a wrapper given the module";
    EXPECT_TRUE(achou(EnModulos::ModuloProdutos, "Visualizar")) << "through the product search's override";
    EXPECT_TRUE(achou(EnModulos::ModuloFerramentas, "Exportar transferência"));

    QStringList negadas;
    for (const TPergunta& p : perguntas) {
        const bool concedida = p.Tipo == TTipo::Acao     ? TLGControleAcesso::Permissao(&tudo, p.Modulo, p.Acao)
                               : p.Tipo == TTipo::Acesso ? TLGControleAcesso::AcessoModulo(&tudo, p.Modulo)
                                                         : TLGControleAcesso::EntradaMenu(&tudo, p.Modulo);
        if (!concedida && !negadas.contains(Descrever(p)))
            negadas << Descrever(p);
    }
    EXPECT_TRUE(negadas.isEmpty()) << "asked by the program, but no profile can be given it:\n"
                                   << negadas.join('\n').toStdString();
}
