/*
 * Creates, lays out and binds the contact and address fields held in a CamposContato.
 * criarTelefones and criarEndereco create the edits in the order Tab will visit them, and
 * gradeEndereco puts the address on a GradeCampos. mostrarContato and copiarContato move the
 * values between the edits and the columns named from the prefix, and handle the state list on its
 * own beside the LigacaoCampo list. entrouNoEndereco is meant for a focus-in handler.
 */
#include "registries/gui/CamposContato.h"

#include "db/Dataset.h"
#include "db/funcaoConfig.h"
#include "registries/Clientes.h"
#include "registries/gui/CadastroRegistro.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Two digits in brackets, then nine digits; '_' marks the places that are still empty.
constexpr char kMascaraTelefone[] = "(99) 999999999;_";

// The plain edits and their columns; the masked ones store their digits only. The state is a
// choice, done apart.
QList<LigacaoCampo> ligacoes(const CamposContato& c, const char* prefixo)
{
    // Example: prefix CLI gives the columns CLI_TELEFONE, CLI_FAX and so on, up to CLI_PAIS.
    const QByteArray p = QByteArray(prefixo) + '_';
    using T = TipoCampo;
    return {{c.ed_telefone, p + "TELEFONE", T::Digitos}, {c.ed_fax, p + "FAX", T::Digitos},
        {c.ed_celular, p + "CELULAR", T::Digitos}, {c.ed_email, p + "EMAIL"}, {c.ed_logadouro, p + "LOGADOURO"},
        {c.ed_numero, p + "NUMERO"}, {c.ed_complemento, p + "COMPLEMENTO"}, {c.ed_bairro, p + "BAIRRO"},
        {c.ed_cep, p + "CEP", T::Digitos}, {c.ed_cidade, p + "CIDADE"}, {c.ed_pais, p + "PAIS"}};
}

QString colunaEstado(const char* prefixo) { return QString::fromLatin1(prefixo) + QStringLiteral("_ESTADO"); }
} // namespace

void CamposContato::criarTelefones(QWidget* pai, const char* nomeTelefone, bool celularAntesDoFax)
{
    // The caller chooses the telephone edit's object name; the other names are fixed.
    ed_telefone = novoCampo(pai, nomeTelefone, 0, kMascaraTelefone);
    // Creation order is Tab order, so this switch only swaps where the mobile and the fax come
    // after the telephone.
    if (celularAntesDoFax) {
        ed_celular = novoCampo(pai, "ed_celular", 0, kMascaraTelefone);
        ed_fax = novoCampo(pai, "ed_fax", 0, kMascaraTelefone);
    } else {
        ed_fax = novoCampo(pai, "ed_fax", 0, kMascaraTelefone);
        ed_celular = novoCampo(pai, "ed_celular", 0, kMascaraTelefone);
    }
    // The e-mail is a plain QLineEdit, not made with novoCampo, so it is not turned into capitals;
    // emailMinusculas lowers typed letters instead.
    ed_email = new QLineEdit(pai);
    ed_email->setObjectName(QStringLiteral("ed_email"));
    ed_email->setMaxLength(100);
    emailMinusculas(ed_email);
}

void CamposContato::criarEndereco(QWidget* pai, int maxComplemento)
{
    ed_logadouro = novoCampo(pai, "ed_logadouro", 100);
    ed_numero = novoCampo(pai, "ed_numero", 15);
    ed_complemento = novoCampo(pai, "ed_complemento", maxComplemento);
    ed_bairro = novoCampo(pai, "ed_bairro", 100);
    // The CEP mask takes eight digits, and only those digits are stored.
    ed_cep = novoCampo(pai, "ed_cep", 0, "99.999-999;_");
    ed_cidade = novoCampo(pai, "ed_cidade", 100);
    ed_estado = novaLista(pai, "ed_estado", estadosBrasil());
    ed_pais = novoCampo(pai, "ed_pais", 50);
}

void CamposContato::gradeEndereco(GradeCampos& g, int colunasLogradouro, const char* rotuloCidade, int colunasPais) const
{
    g.add("Logradouro", ed_logadouro, colunasLogradouro);
    g.add("Número", ed_numero);
    g.add("Complemento", ed_complemento);
    g.add("Bairro", ed_bairro, 2);
    g.add("CEP", ed_cep);
    g.add(rotuloCidade, ed_cidade, 2);
    g.add("Estado", ed_estado);
    g.add("País", ed_pais, colunasPais);
}

void CamposContato::mostrarContato(const Dataset& d, const char* prefixo)
{
    mostrarCampos(d, ligacoes(*this, prefixo));
    // A state that is not in the list gives findText -1, which leaves nothing chosen.
    ed_estado->setCurrentIndex(ed_estado->findText(d.texto(colunaEstado(prefixo))));
}

void CamposContato::copiarContato(Dataset& d, const char* prefixo) const
{
    copiarCampos(d, ligacoes(*this, prefixo));
    // An empty choice stores NULL. The state is written on every copy, unlike the edits, which
    // copiarCampos sets only when they change.
    d.setValor(colunaEstado(prefixo), textoOuNulo(ed_estado->currentText()));
}

bool CamposContato::entrouNoEndereco(QWidget* w, const QString& chave)
{
    if (w == ed_estado) {
        // The state takes the setting only when nothing is chosen yet; a setting that names no
        // listed state leaves it empty.
        if (ed_estado->currentIndex() < 0)
            ed_estado->setCurrentIndex(ed_estado->findText(funcaoPegaConfigPesquisa(chave + QStringLiteral("_ESTADO"))));
    } else if (w == ed_cidade) {
        preencherPadrao(ed_cidade, chave + QStringLiteral("_CIDADE"));
    } else if (w == ed_bairro) {
        preencherPadrao(ed_bairro, chave + QStringLiteral("_BAIRRO"));
    } else if (w == ed_cep) {
        preencherPadrao(ed_cep, chave + QStringLiteral("_CEP"));
    } else if (w == ed_pais) {
        preencherPais(ed_pais, chave + QStringLiteral("_PAIS"));
    } else {
        return false;
    }
    return true;
}
