/*
 * Fills three lists of a school from the database: its classes, its staff links and its census
 * staff. Each method runs one query bound to the school's code and adds an object per row to the
 * list the school owns. Nothing is emptied beforehand, so rows join whatever the list already
 * holds.
 */
#include "UntVinculosEscolaTurmas.h"

#include "ClsEscola.h"
#include "ClsListaTurmas.h"
#include "ClsVinculoServidorEscola.h"
#include "UntDataAccess.h"
#include "UntLGTurmas.h"

namespace {

// Returns the command already executed, ready to be read from its first row; the caller owns it.
std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros)
{
    TDataAccess dados;
    auto comando = dados.NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

// Lists are read whole or as far as they go: a failing query keeps what was read.
template <class Ler>
void LerSemErro(const Ler& ler)
{
    // A lost connection must reach the caller, so its handler stands before the general one, which
    // would otherwise swallow it if the type derives from std::exception. After another standard
    // exception on the third row, the first two stay in the list and the method returns normally.
    try {
        ler();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace

void TLigacoesEscolaTurmas::RecuperarTurmasEscola(TEscola& escola)
{
    TLGTurmas* turmas = TLGTurmas::Instancia();
    // With no class logic registered, the school's list is left as it was.
    if (!turmas)
        return;
    LerSemErro([&] {
        // Only the codes are selected, because the class logic reads each class itself: a school
        // with 30 classes costs this query plus 30 calls of RecuperarTurma.
        auto c = Consultar(QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = :ESCOLA "
                                          "ORDER BY CODIGOTURMA"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo())
            escola.Turmas()->Adiciona(turmas->RecuperarTurma(c->Valor(0).toInt()));
    });
}

void TLigacoesEscolaTurmas::RecuperarServidoresEscola(TEscola& escola)
{
    LerSemErro([&] {
        // A person with two posts at the school gives two links, while rows equal in all six
        // columns collapse into one through DISTINCT. The joins drop a link whose post or person
        // has no matching record. Values are read by position below, so the SELECT order must stay
        // in step with the indexes 0 to 5.
        auto c = Consultar(
            QStringLiteral("SELECT DISTINCT TABSERVIDORES.CODIGOSERVIDOR, TABSERVIDORES.NOME, "
                           "TABESCOLA_PROFESSOR.CODIGOCARGO, TABSERVIDORES.EMAIL, TABSERVIDORES.CPF, TABCARGOS.CARGO "
                           "FROM TABESCOLA_PROFESSOR, TABESCOLA, TABSERVIDORES, TABCARGOS "
                           "WHERE TABESCOLA.CODIGOESCOLA = TABESCOLA_PROFESSOR.CODIGOESCOLA "
                           "AND TABSERVIDORES.CODIGOSERVIDOR = TABESCOLA_PROFESSOR.CODIGOSERVIDOR "
                           "AND TABESCOLA_PROFESSOR.CODIGOCARGO = TABCARGOS.CODIGOCARGO "
                           "AND TABESCOLA_PROFESSOR.CODIGOESCOLA = :ESCOLA"),
            {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TVinculoServidorEscola>();
            vinculo->SetCodigoEscola(escola.CodigoEscola());
            vinculo->SetCodigoServidor(c->Valor(0).toLongLong());
            vinculo->SetNomeServidor(c->Valor(1).toString());
            vinculo->SetCodigoCargo(c->Valor(2).toInt());
            vinculo->SetEmail(c->Valor(3).toString());
            vinculo->SetCpf(c->Valor(4).toString());
            const QString cargo = c->Valor(5).toString();
            vinculo->SetCargo(cargo);
            // A missing or blank post name is settled here and never reaches the conversion; other
            // names go to it untrimmed.
            vinculo->SetTipoCargo(cargo.trimmed().isEmpty() ? EnTipoCargoEscola::NenhumTipoCargoEscola
                                                            : EnTipoCargoEscola::StrToTipoCargoEscola(cargo));
            escola.VinculosServidores()->Adiciona(std::move(vinculo));
        }
    });
}

void TLigacoesEscolaTurmas::RecuperarFuncionariosCenso(TEscola& escola)
{
    LerSemErro([&] {
        // Rows come grouped by census post; the order of people within one post is not fixed.
        auto c = Consultar(QStringLiteral("SELECT CODIGOSERVIDOR, CODIGOCARGOCENSO, NOME FROM "
                                          "VISFUNCIONARIOSCENSOINICIAL WHERE CODIGOESCOLA = :ESCOLA "
                                          "ORDER BY CODIGOCARGOCENSO"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo()) {
            auto funcionario = std::make_unique<TFuncionarioEscola>();
            funcionario->SetCodigoEscola(escola.CodigoEscola());
            funcionario->SetCodigoServidor(c->Valor(0).toLongLong());
            funcionario->SetCodigoCargoCenso(c->Valor(1).toInt());
            funcionario->SetNome(c->Valor(2).toString());
            escola.Funcionarios()->Adiciona(std::move(funcionario));
        }
    });
}
