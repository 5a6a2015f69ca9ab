#include "ClsEsquema.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsServicosBanco.h"
#include "UntExcecoes.h"
#include "VelkorVersao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Esquema {

QStringList DividirScript(const QString& script)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    const qsizetype n = script.size();
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto fechar = [&]() {
        const QString comando = atual.trimmed();
        atual.clear();
        if (comando.isEmpty())
            return;
        const auto m = setTerm.match(comando);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        comandos.append(comando);
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = script[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            atual += script.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            const qsizetype fim = script.indexOf(QLatin1Char('\n'), i);
            i = fim < 0 ? n : fim;  // comments are dropped, the line break kept
        } else if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = script.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            atual += script.mid(i, ate - i);
            i = ate;
        } else if (script.mid(i, terminador.size()) == terminador) {
            fechar();
            i += terminador.size();
        } else {
            atual += c;
            ++i;
        }
    }
    fechar();
    return comandos;
}

namespace {
bool EhDDL(const QString& comando)
{
    static const QRegularExpression ddl(
        QStringLiteral("^(CREATE|ALTER|DROP|RECREATE|COMMENT|GRANT|REVOKE|DECLARE|SET\\s+GENERATOR)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(comando).hasMatch();
}
}

QStringList ScriptsDaPasta(const QString& pastaScripts)
{
    QStringList scripts = QDir(pastaScripts).entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Code-point order, whatever the locale: it is the order of application.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

const QStringList& ScriptsPrimeiraVersao()
{
    static const QStringList scripts = {
        QStringLiteral("01a_core_schema.sql"),         QStringLiteral("01b_settings_cargos.sql"),
        QStringLiteral("01b_settings_schema.sql"),     QStringLiteral("01c_core_municipios.sql"),
        QStringLiteral("01d_access_schema.sql"),       QStringLiteral("03m_impressao_schema.sql"),
        QStringLiteral("04a_cursos_schema.sql"),       QStringLiteral("04b_series_schema.sql"),
        QStringLiteral("04c_calendarios_schema.sql"),  QStringLiteral("05a_escolas_schema.sql"),
        QStringLiteral("05b_servidores_schema.sql"),   QStringLiteral("06a_turmas_schema.sql"),
        QStringLiteral("06b_turmas_professores.sql"),  QStringLiteral("07a_alunos_schema.sql"),
        QStringLiteral("07b_notas_schema.sql"),        QStringLiteral("07c_turmas_alunos.sql"),
        QStringLiteral("09a_historicos_schema.sql"),   QStringLiteral("10a_atas_schema.sql"),
        QStringLiteral("14a_produtos_schema.sql"),     QStringLiteral("14b_estoque_schema.sql"),
        QStringLiteral("14c_refeicoes_schema.sql"),    QStringLiteral("15a_livros_schema.sql"),
    };
    return scripts;
}

int CompararVersoes(const QString& a, const QString& b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        if (i >= pa.size())
            return -1;
        if (i >= pb.size())
            return 1;
        bool okA = false;
        bool okB = false;
        const int na = pa[i].toInt(&okA);
        const int nb = pb[i].toInt(&okB);
        if (!okA || !okB) {
            if (okA != okB)
                return okA ? -1 : 1;
            continue;
        }
        if (na != nb)
            return na < nb ? -1 : 1;
    }
    return 0;
}

TPlano Planejar(const TEstado& estado, const QStringList& disponiveis, const QString& versaoPrograma)
{
    TPlano plano;
    const QString incompativel = QStringLiteral("incompatível");
    if (estado.Versao.isEmpty() || CompararVersoes(estado.Versao, versaoPrograma) > 0) {
        plano.Incompatibilidade = incompativel;
        return plano;
    }
    QStringList aplicados;
    if (estado.Aplicados) {
        aplicados = *estado.Aplicados;
    } else {
        // Only the first release made databases without the record.
        if (CompararVersoes(estado.Versao, QStringLiteral("1.0.0")) != 0) {
            plano.Incompatibilidade = incompativel;
            return plano;
        }
        aplicados = ScriptsPrimeiraVersao();
        plano.Registrar = aplicados;
    }
    for (const QString& script : aplicados)
        if (!disponiveis.contains(script)) {
            // A script this program does not have: a newer program's database.
            plano.Incompatibilidade = incompativel;
            plano.Registrar.clear();
            return plano;
        }
    for (const QString& script : disponiveis)
        if (!aplicados.contains(script))
            plano.Faltantes.append(script);
    plano.NovaVersao = estado.Versao != versaoPrograma;
    return plano;
}

TEstado LerEstado(TBancoDados& banco)
{
    TEstado estado;
    TComandoSQL versao(&banco);
    versao.SetSQL(QStringLiteral("SELECT VERSAO FROM TABATUALIZACOES ORDER BY ID DESC ROWS 1"));
    versao.Executar();
    if (!versao.Eof())
        estado.Versao = versao.Valor(0).toString().trimmed();
    versao.Fechar();

    TComandoSQL tabela(&banco);
    tabela.SetSQL(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TABESQUEMAS'"));
    tabela.Executar();
    const bool registra = !tabela.Eof() && tabela.Valor(0).toInt() > 0;
    tabela.Fechar();
    if (registra) {
        QStringList aplicados;
        TComandoSQL scripts(&banco);
        scripts.SetSQL(QStringLiteral("SELECT SCRIPT FROM TABESQUEMAS"));
        for (scripts.Executar(); !scripts.Eof(); scripts.Proximo())
            aplicados.append(scripts.Valor(0).toString().trimmed());
        estado.Aplicados = aplicados;
    }
    return estado;
}

namespace {

// Runs one script's statements; a DDL statement is committed at once, as
// what it creates is usable only then.
void AplicarScript(TBancoDados& banco, const QString& pastaScripts, const QString& nome)
{
    QFile arquivo(QDir(pastaScripts).filePath(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Excecao(QStringLiteral("Não foi possível ler o script %1.").arg(nome));
    const QStringList comandos = DividirScript(QString::fromUtf8(arquivo.readAll()));
    for (const QString& comando : comandos) {
        try {
            if (QString(comando).simplified().compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
                banco.Confirmar();
                continue;
            }
            banco.ExecutarImediato(comando);
            if (EhDDL(comando))
                banco.Confirmar();
        } catch (const Excecao& e) {
            throw Excecao(
                QStringLiteral("Erro no script %1, no comando:\n%2\n%3").arg(nome, comando.left(300), e.Mensagem()));
        }
    }
    banco.Confirmar();
}

// The scripts' rows, the version row and, when given, the action-log line,
// as one unit.
void Registrar(TBancoDados& banco, const QStringList& scripts, bool novaVersao, const QString& linhaLog)
{
    TComandoSQL script(&banco);
    script.SetSQL(QStringLiteral("INSERT INTO TABESQUEMAS (SCRIPT, VERSAO) VALUES (:SCRIPT, :VERSAO)"));
    for (const QString& nome : scripts) {
        script.SetParametro(QStringLiteral("SCRIPT"), nome);
        script.SetParametro(QStringLiteral("VERSAO"), QStringLiteral(VELKOR_VERSAO));
        script.Executar();
    }
    if (novaVersao) {
        TComandoSQL versao(&banco);
        versao.SetSQL(QStringLiteral("INSERT INTO TABATUALIZACOES (VERSAO) VALUES (:VERSAO)"));
        versao.SetParametro(QStringLiteral("VERSAO"), QStringLiteral(VELKOR_VERSAO));
        versao.Executar();
    }
    if (!linhaLog.isEmpty()) {
        TComandoSQL log(&banco);
        log.SetSQL(QStringLiteral("INSERT INTO TABACOES (CODIGOUSUARIO, ACAO) VALUES (NULL, :ACAO)"));
        log.SetParametro(QStringLiteral("ACAO"), linhaLog.left(1000));
        log.Executar();
    }
    banco.Confirmar();
}

QString NomeCopia(const QString& caminho)
{
    // Beside the database, on its own machine.
    const ServicosBanco::TLocalBanco local = ServicosBanco::Separar(caminho);
    const QFileInfo info(local.Arquivo);
    const QString nome = QStringLiteral("%1.antes-%2-%3.fbk")
                             .arg(info.completeBaseName(), QStringLiteral(VELKOR_VERSAO),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const QString arquivo = info.path() + QLatin1Char('/') + nome;
    return local.Servidor.isEmpty() ? arquivo : local.Servidor + QLatin1Char(':') + arquivo;
}

}  // namespace

void CriarBanco(const QString& caminho, const QString& pastaScripts, const QString& usuario, const QString& senha,
                const TProgresso& progresso)
{
    const QStringList scripts = ScriptsDaPasta(pastaScripts);
    if (scripts.isEmpty())
        throw Excecao(QStringLiteral("Nenhum script de banco de dados encontrado em %1.").arg(pastaScripts));
    if (QFile::exists(caminho))
        throw Excecao(QStringLiteral("O arquivo %1 já existe; o banco de dados não foi criado.").arg(caminho));

    QDir().mkpath(QFileInfo(caminho).absolutePath());
    TBancoDados::CriarBanco(caminho, usuario, senha);
    try {
        TBancoDados banco;
        banco.Conectar(caminho, usuario, senha, QStringLiteral("WIN1252"));
        for (const QString& nome : scripts) {
            if (progresso)
                progresso(QStringLiteral("Aplicando %1").arg(nome));
            AplicarScript(banco, pastaScripts, nome);
        }
        Registrar(banco, scripts, true, QString());
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
}

TResultadoAtualizacao Atualizar(const QString& caminho, const QString& pastaScripts, const QString& usuario,
                                const QString& senha, const TProgresso& progresso)
{
    const QStringList disponiveis = ScriptsDaPasta(pastaScripts);
    if (disponiveis.isEmpty())
        throw Excecao(QStringLiteral("Nenhum script de banco de dados encontrado em %1.").arg(pastaScripts));
    TPlano plano;
    {
        TBancoDados banco;
        banco.Conectar(caminho, usuario, senha, QStringLiteral("WIN1252"));
        plano = Planejar(LerEstado(banco), disponiveis, QStringLiteral(VELKOR_VERSAO));
    }
    if (!plano.Incompatibilidade.isEmpty())
        throw EsquemaIncompativelException(QStringLiteral(
            "A versão do sistema não é compatível com o esquema de banco de dados. Entre em contato com o suporte "
            "técnico."));
    TResultadoAtualizacao resultado;
    if (plano.Faltantes.isEmpty()) {
        // Nothing to apply: at most the rows that say so.
        if (!plano.Registrar.isEmpty() || plano.NovaVersao) {
            TBancoDados banco;
            banco.Conectar(caminho, usuario, senha, QStringLiteral("WIN1252"));
            Registrar(banco, plano.Registrar, plano.NovaVersao, QString());
        }
        return resultado;
    }

    resultado.Copia = NomeCopia(caminho);
    if (progresso)
        progresso(QStringLiteral("Gravando a cópia de segurança %1").arg(resultado.Copia));
    ServicosBanco::Copiar(caminho, resultado.Copia, usuario, senha);
    try {
        TBancoDados banco;
        banco.Conectar(caminho, usuario, senha, QStringLiteral("WIN1252"));
        try {
            for (const QString& nome : plano.Faltantes) {
                if (progresso)
                    progresso(QStringLiteral("Aplicando %1").arg(nome));
                AplicarScript(banco, pastaScripts, nome);
            }
            const QString linha =
                QStringLiteral("Atualizou o banco de dados para a versão %1 (cópia anterior: %2): %3")
                    .arg(QStringLiteral(VELKOR_VERSAO), resultado.Copia, plano.Faltantes.join(QStringLiteral(", ")));
            Registrar(banco, plano.Registrar + plano.Faltantes, plano.NovaVersao, linha);
        } catch (...) {
            banco.ForcarFechamento();
            throw;
        }
    } catch (const Excecao& erro) {
        try {
            ServicosBanco::Restaurar(resultado.Copia, caminho, usuario, senha);
        } catch (const Excecao& restauracao) {
            throw AtualizacaoEsquemaException(
                QStringLiteral("Não foi possível atualizar o banco de dados nem restaurá-lo. Restaure a cópia %1.\n%2\n%3")
                    .arg(resultado.Copia, erro.Mensagem(), restauracao.Mensagem()));
        }
        throw AtualizacaoEsquemaException(
            QStringLiteral("Não foi possível atualizar o banco de dados; ele foi mantido como estava.\n%1")
                .arg(erro.Mensagem()));
    }
    resultado.Aplicados = plano.Faltantes;
    return resultado;
}

}
