#include "ClsEsquema.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "UntExcecoes.h"
#include "VelkorVersao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

void CriarBanco(const QString& caminho, const QString& pastaScripts, const QString& usuario, const QString& senha,
                const std::function<void(const QString&)>& progresso)
{
    const QDir pasta(pastaScripts);
    const QStringList scripts = pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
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
                progresso(nome);
            QFile arquivo(pasta.filePath(nome));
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
                    // Objects created here are usable only once committed.
                    if (EhDDL(comando))
                        banco.Confirmar();
                } catch (const Excecao& e) {
                    throw Excecao(QStringLiteral("Erro no script %1, no comando:\n%2\n%3")
                                      .arg(nome, comando.left(300), e.Mensagem()));
                }
            }
            banco.Confirmar();
        }
        TComandoSQL versao(&banco);
        versao.SetSQL(QStringLiteral("INSERT INTO TABATUALIZACOES (VERSAO) VALUES (:VERSAO)"));
        versao.SetParametro(QStringLiteral("VERSAO"), QStringLiteral(VELKOR_VERSAO));
        versao.Executar();
        banco.Confirmar();
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
}

}
