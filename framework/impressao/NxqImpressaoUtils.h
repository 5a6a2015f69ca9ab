#pragma once
// Helpers of the printed documents: the letterhead and the header table
// (logos, names and address lines of the education department and of the
// establishment, in the installation's letterhead format), wrapping of long
// texts, spacing, and the filling of document models.
//
// Every text of the settings goes into the page escaped; the address lines
// themselves are plain text.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Name, address and logo of one side of the letterhead.
struct TEnderecoTimbre {
    QString Nome;
    QString Endereco;
    QString Bairro;
    QString Municipio;  // the municipality's name
    QString UF;         // the state's abbreviation
    QString CEP;
    QString Telefone;
    QString Email;
    QString Logo;       // path of the logo image; empty (or a missing file) for none
};

struct TDadosTimbre {
    int Formato = 0;                  // EnFormatoTimbre
    TEnderecoTimbre Entidade;         // the education department (D)
    TEnderecoTimbre Estabelecimento;  // the establishment (E)
};

namespace ImpressaoUtils {

// Where the letterhead data come from: the settings install their reader;
// with none installed the letterhead is empty.
using TFonteTimbre = std::function<TDadosTimbre()>;
void DefinirFonteTimbre(TFonteTimbre fonte);
// The reader installed (to put it back after replacing it).
TFonteTimbre FonteTimbre();
TDadosTimbre DadosTimbre();

// The letterhead block for the top of a page.
QString Timbre();
QString Timbre(const TDadosTimbre& dados);
// The address a document model's "{CAMINHO LOGO ...}" takes: the logo
// named as the page names every file; empty when no logo is set.
QString EnderecoLogo(const QString& caminho);
// The header table; sizes in points of the names and of the address lines.
QString Cabecalho(int tamanhoTitulo, int tamanhoEndereco);
QString Cabecalho(const TDadosTimbre& dados, int tamanhoTitulo, int tamanhoEndereco);

// The address line: address, neighbourhood, municipality, state, postal code
// and telephone (and the e-mail in lower case, for the establishment), each
// when given, joined with " - ".
QString EnderecoEntidade();
QString EnderecoEstabelecimento();
QString Endereco(const TEnderecoTimbre& endereco, bool comEmail);

// The text's lines, each line longer than `largura` cut after its last blank
// within the width (or at the width when it has none), the rest going on in
// the next line.
QStringList QuebraTexto(const QString& texto, int largura);
// `quantidade` times "&nbsp;"; empty for 0 or less.
QString Espacos(int quantidade);

// The placeholder of the free observation of declarations.
extern const QString kMarcadorObservacoes;
// The model (HTML by design, taken as it is) with its placeholders ("{NOME}")
// filled in one pass: `valores` (data of the database or of a user) escaped,
// their line breaks as "<br>"; `blocos` (HTML the program built, such as the
// letterhead) as they are. Placeholders match in any letter case
// ("{nome}" is "{NOME}"); a placeholder without a value stays.
using TValoresModelo = QList<QPair<QString, QString>>;
QString PreencherModelo(const QString& modelo, const TValoresModelo& valores, const TValoresModelo& blocos = {});

}
