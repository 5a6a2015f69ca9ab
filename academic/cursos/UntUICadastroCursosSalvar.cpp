// The course dialog's save: its checks in order, the controls copied into
// the course (the rounding rules of its radio buttons included) and the
// course handed to the logic.
#include "UntUICadastroCursos.h"
#include "UntUICadastroCursosInterno.h"

#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroCursos.h"

#include <QRadioButton>

using CadastroCursos::DigitosData;

namespace {
// The values a digit can have in the form; each is the ending of a radio button's object name in
// MontarRegrasArredondamento.
const int kValoresRegra[] = {0, 5, 10};

TData DataDaMascara(const QLineEdit* mascara)
{
    // The digits are tested and not the text, because a date mask keeps its separators when
    // nothing was typed.
    if (DigitosData(mascara).isEmpty())
        return TData();
    return TData::DeQDate(QDate::fromString(mascara->text(), QStringLiteral("dd/MM/yyyy")));
}
}  // namespace

// --- saving

QList<TUICadastro::TPasso> TUICadastroCursos::PassosValidacao()
{
    // Taken by value: the steps run after this method has returned. The name is thus the one typed
    // when the list was built, while the other steps read their controls when they run, so the
    // list must be built anew for each attempt to save.
    const QString nome = m_ui->EdtNome->text().trimmed();
    // A list the user must choose from, when it is in use.
    const auto semEscolha = [](const QComboBox* lista) {
        // A disabled list passes, which is how the professional area and course stop being
        // required for stages that do not use them.
        return [lista] { return lista->isEnabled() && lista->currentText().trimmed().isEmpty(); };
    };
    const auto obrigatorio = [](const char* campo) { return MensagemCampoObrigatorio(QString::fromUtf8(campo)); };
    // The order counts: the empty name comes before the search for a repeated one, and the area
    // before the course that depends on it.
    return {
        {[nome] { return nome.isEmpty(); }, obrigatorio("Nome"), m_ui->EdtNome},
        {[this, nome] { return m_logica.NomeCursoEmUso(nome, m_curso->Codigo()); },
         QStringLiteral("O Nome informado já está sendo utilizado por outro curso."), m_ui->EdtNome, 2},
        {[this] { return !m_calendario || m_calendario->Codigo() <= 0; }, obrigatorio("Calendário escolar"),
         m_ui->EdtCalendario},
        {[this] { return m_codigoEtapa <= 0; }, obrigatorio("Etapa"), m_ui->EdtEtapa},
        {semEscolha(m_ui->CboAreaProfissional), obrigatorio("Área profissional"), m_ui->CboAreaProfissional},
        {semEscolha(m_ui->CboCursoProfissional), obrigatorio("Curso profissional"), m_ui->CboCursoProfissional},
        {semEscolha(m_ui->CboQuantidadeSeries), obrigatorio("N° de séries"), m_ui->CboQuantidadeSeries},
    };
}

// Goes through the digits in ascending order and writes a line for each checked button. With
// RbtCasa5Arredonda10 checked the line is "5=10"; a digit with no checked button has no line.
QString TUICadastroCursos::MontarRegrasArredondamento() const
{
    QStringList linhas;
    for (int digito = 0; digito <= 9; ++digito)
        for (int valor : kValoresRegra) {
            // The buttons are found by object name alone, and a missing one is skipped without
            // notice, so renaming one in the form would silently drop its rule.
            const auto* botao =
                findChild<QRadioButton*>(QStringLiteral("RbtCasa%1Arredonda%2").arg(digito).arg(valor));
            if (botao && botao->isChecked())
                linhas << QStringLiteral("%1=%2").arg(digito).arg(valor);
        }
    return linhas.join(QStringLiteral("\r\n"));
}

void TUICadastroCursos::ControlesParaEntidade()
{
    // Must come before the quantity is set below, because it writes m_quantidadeSeries, which an
    // inclusion then replaces.
    PreencherEtapaCurso();
    m_curso->SetNome(m_ui->EdtNome->text().trimmed());
    m_curso->SetFundamentacaoLegal(m_ui->EdtFundamentacao->text().trimmed());
    m_curso->SetAtoCriacao(m_ui->EdtAtoCriacaoCurso->text().trimmed());
    m_curso->SetAtoAprovacao(m_ui->EdtAtoAprovacaoCurso->text().trimmed());
    m_curso->SetDataCriacao(DataDaMascara(m_ui->MskDataCriacaoCurso));
    m_curso->SetDataAprovacao(DataDaMascara(m_ui->MskDataAprovacaoCurso));
    // A new course takes the maximum of its stage and not the number in the combo: with a maximum
    // of 5 and 3 chosen, 5 is saved. A change saves the chosen number.
    m_curso->SetQuantidadeSeries(Acao() == EnAcao::Inclusao ? m_maximoSeries : m_quantidadeSeries);
    m_curso->SetArredondaMedia(m_ui->ChkArredondaMedia->isChecked());
    m_curso->SetRegrasArredondamento(MontarRegrasArredondamento().trimmed());
    m_curso->SetModeloHistorico(m_modeloHistorico);
    m_curso->SetModeloAta(m_modeloAta);
    m_curso->SetGeraHistoricos(m_ui->ChkGerarHistoricos->isChecked());
    // Runs before the memo is read, so that the text saved is the one it leaves there.
    NormalizarObservacao();
    m_curso->SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    // The first save writes the wording of every result.
    if (Acao() == EnAcao::Inclusao)
        for (int i = 0; i < m_curso->ListaResultadosCurso()->Quantidade(); ++i)
            m_curso->ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes{EnAcao::Inclusao});
}

bool TUICadastroCursos::Persistir()
{
    // Expects the course to be filled already by ControlesParaEntidade; no control is read here.
    return m_logica.PersistirCurso(Acao(), *m_curso);
}

QString TUICadastroCursos::UltimoErro() const
{
    return m_logica.UltimoErro();
}
