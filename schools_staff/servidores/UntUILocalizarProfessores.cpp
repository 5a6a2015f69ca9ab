/*
 * Adapts the shared search dialog to teachers: the grid's columns, the query behind it and the
 * notice for an empty list. The constructor hands the controls and the data source to the base
 * through Ligar, and the overrides then pass the typed text, with the base condition kept here, to
 * the staff logic. Choosing builds the class link from the current row's own columns, and
 * TomarProfessor moves it out to the caller.
 */
#include "UntUILocalizarProfessores.h"

#include "ClsAvisoVazio.h"
#include "ui_UntUILocalizarProfessores.h"

#include <QLineEdit>
#include <QStringList>

TUILocalizarProfessores::TUILocalizarProfessores(TLGServidores& servidores, const TCondicao& base,
                                                 EnFuncaoProfessor::ConjuntoValores funcoes, QWidget* pai)
    : TUILocalizarRegistro(pai), m_ui(std::make_unique<Ui::TUILocalizarProfessores>()), m_logica(servidores),
      m_base(base)
{
    m_ui->setupUi(this);
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOSERVIDOR");
    opcoes.Titulos = {{QStringLiteral("CODIGOESCOLASERVIDOR"), QStringLiteral("Código escola servidor")},
                      {QStringLiteral("FUNCAOPROFESSOR"), QStringLiteral("Código da função")},
                      {QStringLiteral("CODIGOSERVIDOR"), QStringLiteral("Código")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")},
                      {QStringLiteral("DESCRICAOFUNCAOPROFESSOR"), QStringLiteral("Função exercida")},
                      {QStringLiteral("NOMEESCOLA"), QStringLiteral("Escola")}};
    // Escolher reads these three columns by name, so they have to stay in the query even though
    // the user does not see them.
    opcoes.Ocultos = {QStringLiteral("CODIGOESCOLASERVIDOR"), QStringLiteral("FUNCAOPROFESSOR"),
                      QStringLiteral("CODIGOSERVIDOR")};
    // Teachers are registered as staff: nothing is included from here.
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizarProfessores, nullptr,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar},
          m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao), std::move(opcoes));
    // A teacher is listed only through a link whose post and function are
    // both "PROFESSOR" and whose role fits the class: nobody listed is most
    // often a link typed otherwise, which nothing here would show.
    QStringList papeis;
    // The roles are taken in the order of the enumeration, so one valued outside this range would
    // not be named. Teacher and assistant give "DOCENTE" ou "AUXILIAR/ASSISTENTE EDUCACIONAL"; an
    // empty set drops the whole role clause.
    for (int valor = EnFuncaoProfessor::FuncaoDocente; valor <= EnFuncaoProfessor::FuncaoApoioDeficiencia; ++valor)
        if (funcoes.Contem(EnFuncaoProfessor::Valores(valor)))
            papeis << QLatin1Char('"') + EnFuncaoProfessor::ToStr(EnFuncaoProfessor::Valores(valor)) + QLatin1Char('"');
    const QString motivo =
        QStringLiteral("Nenhum professor da escola pode ser escolhido para esta turma. Só aparecem aqui os servidores "
                       "vinculados à escola com o Cargo e a Função \"PROFESSOR\"%1 que ainda não estão na turma. "
                       "Confira o vínculo do servidor no cadastro de servidores, página \"Escolas vinculadas\".")
            .arg(papeis.isEmpty() ? QString()
                                  : QStringLiteral(" e a Função exercida %1").arg(papeis.join(QStringLiteral(" ou "))));
    QLineEdit* busca = m_ui->EdtParametrosLocalizar;
    // The function outlives the constructor, so it holds copies of the pointer and the text.
    // Spaces alone count as nothing typed, and an empty answer means no notice.
    new TAvisoVazio(m_ui->DbgLocalizarProfessores, [busca, motivo] {  // owned by the grid
        return busca->text().trimmed().isEmpty() ? motivo : QString();
    });
}

TUILocalizarProfessores::~TUILocalizarProfessores() = default;

void TUILocalizarProfessores::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacaoProfessores(texto, m_base);
}

bool TUILocalizarProfessores::Escolher()
{
    const int linha = LinhaAtual();
    // Each choice replaces the link held before. The code of the school link goes in beside the
    // person's own code, which is read as 64 bits.
    m_professor = std::make_unique<TVinculoProfessorTurma>();
    m_professor->SetCodigoEscolaProfessor(Valor(linha, QStringLiteral("CODIGOESCOLASERVIDOR")).toInt());
    m_professor->SetCodigoProfessor(Valor(linha, QStringLiteral("CODIGOSERVIDOR")).toLongLong());
    m_professor->SetNomeProfessor(Valor(linha, QStringLiteral("NOME")).toString());
    m_professor->SetFuncaoProfessor(
        EnFuncaoProfessor::CodigoToFuncaoProfessor(Valor(linha, QStringLiteral("FUNCAOPROFESSOR")).toInt()));
    return true;
}

void TUILocalizarProfessores::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.CadastrarServidor(acao, codigo);
}
