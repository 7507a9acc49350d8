/*
 * Builds the widgets that the rental and return windows share: read-only display fields, the
 * digit-only film code field, and the money group, whose widgets are returned in a struct for the
 * window to keep. This file only creates, names and lays them out; each window connects the
 * returned fields itself.
 */
#include "store/gui/CamposBalcao.h"

#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "finance/CaixaLivro.h"
#include "finance/Parcelas.h"
#include "platform/Plataforma.h"
#include "store/EtiquetasFilmes.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

QColor corBotaoBalcao() { return QColor(240, 240, 240); }

QLineEdit* campoLeitura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    // NoFocus keeps the field out of the Tab order, so Tab and Enter skip it.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// mid(3) drops the first three characters of moeda(), the currency sign and its space; the return
// window puts "R$ " back when it shows the debt.
QString valorSemMoeda(const Dinheiro& d) { return d.moeda().mid(3); }

void avisoBalcao(const QString& texto) { mensagem(Icone::Aviso, programa().legendaMensagem(), texto); }

QLineEdit* campoCodigoFilme(QWidget* pai, const QString& dica)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QStringLiteral("ed_codigo_filme"));
    e->setPlaceholderText(dica);
    // The pattern allows from zero up to kDigitosCodigoBarrasFilme digits, so an empty field is
    // valid while typing and nothing longer than a barcode can be entered.
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kDigitosCodigoBarrasFilme)), e));
    // kEnterProprio makes the shared Enter handling leave this field alone, so its own
    // returnPressed handler sees the key.
    e->setProperty(kEnterProprio, true);
    return e;
}

CamposRecebimentoBalcao montarRecebimentoBalcao(QGroupBox* grupo)
{
    CamposRecebimentoBalcao c;
    c.receberAgora = new QLineEdit(QStringLiteral("0,00"), grupo);
    c.receberAgora->setObjectName(QStringLiteral("edReceberAgora"));
    c.receberAgora->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Accepts a plain amount with an optional sign, such as "-12,50" or "1.234,5", or one that
    // starts with "R$" and an optional space; the position of dot grouping is not checked, and an
    // empty text matches.
    c.receberAgora->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[+-]?[0-9.]*(,[0-9]*)?|R\\$ ?[0-9.]*(,[0-9]*)?")), c.receberAgora));
    c.valorDevido = campoLeitura(grupo, "edValorDevido");
    c.valorDevido->setStyleSheet(QStringLiteral("QLineEdit { color: red; font-weight: bold; background: #F0F0F0; }"));
    c.valorDevido->setProperty(kCoresProprias, true);
    // Each box is editable and limited to 30 typed characters; the default text is set after the
    // items, so it shows even when it is not one of them.
    const auto combo = [grupo](const char* nome, const QStringList& itens, const char* texto) {
        auto* b = new QComboBox(grupo);
        b->setObjectName(QString::fromLatin1(nome));
        b->setEditable(true);
        b->lineEdit()->setMaxLength(30);
        b->addItems(itens);
        b->setCurrentText(QString::fromUtf8(texto));
        return b;
    };
    c.pagamento = combo("ed_pagamento", formasPagamento(), "DINHEIRO");
    // The accounts offered are those of the receivables table; "FILMES LOCADOS" is preselected.
    c.conta = combo("edContaLacamento", contasParcelas(tabelaReceber()), "FILMES LOCADOS");
    c.documento = new QLineEdit(QStringLiteral("*"), grupo);
    c.documento->setObjectName(QStringLiteral("ed_documento"));
    c.documento->setMaxLength(25);
    // The form is created on grupo and becomes its layout; callers may insert rows, and the return
    // window puts the fines field at row 1.
    c.formulario = new QFormLayout(grupo);
    c.formulario->addRow(QStringLiteral("Valor Recebido:"), c.receberAgora);
    c.formulario->addRow(QStringLiteral("Saldo Devedor:"), c.valorDevido);
    c.formulario->addRow(QStringLiteral("Forma de Pagamento:"), c.pagamento);
    c.formulario->addRow(QStringLiteral("Conta de Lançamento:"), c.conta);
    c.formulario->addRow(QStringLiteral("Documento:"), c.documento);
    return c;
}
