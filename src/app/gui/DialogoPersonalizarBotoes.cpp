/*
 * Lets one employee choose the quick-access entries. There is one check box per entry, pre-checked
 * from botaoMarcado. Each box's object name is its entry name, and salvar reads it back to build
 * the name-to-checked map for gravarBotoes before accepting the dialog.
 */
#include "app/gui/DialogoPersonalizarBotoes.h"

#include "app/BotoesAcessoRapido.h"
#include "app/gui/IconesAcessoRapido.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

DialogoPersonalizarBotoes::DialogoPersonalizarBotoes(int funcionario, QWidget* parent)
    : QDialog(parent), m_funcionario(funcionario)
{
    setObjectName(QStringLiteral("formPersonalizarBotoes"));
    setWindowTitle(QStringLiteral(".:: Personalizar Botões ::."));
    const auto& entradas = entradasAcessoRapido();
    // The fixed size depends on the entry count, since every entry gets a 17-pixel row.
    setFixedSize(tamanhoDialogoPersonalizar(int(entradas.size())));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    for (const EntradaAcessoRapido& e : entradas) {
        auto* c = new QCheckBox(e.legenda, this);
        // The object name carries the entry name that salvar uses as the key.
        c->setObjectName(e.nome);
        c->setChecked(botaoMarcado(funcionario, e.nome));
        c->setFixedHeight(17);
        layout->addWidget(c);
        m_caixas << c;
    }
    // The stretch pushes "Salvar" to the bottom when the rows do not fill the dialog.
    layout->addStretch(1);
    auto* salvarBotao = new QPushButton(QStringLiteral("Salvar"), this);
    salvarBotao->setObjectName(QStringLiteral("btnSalvar"));
    salvarBotao->setFixedHeight(40);
    QFont f = salvarBotao->font();
    f.setBold(true);
    salvarBotao->setFont(f);
    // Image 17 is the return/save picture from the quick-access icons.
    salvarBotao->setIcon(iconeAcessoRapido(17));
    salvarBotao->setIconSize(QSize(32, 32));
    layout->addWidget(salvarBotao);
    connect(salvarBotao, &QPushButton::clicked, this, [this] { salvar(); });
}

void DialogoPersonalizarBotoes::salvar()
{
    QMap<QString, bool> marcados;
    for (QCheckBox* c : m_caixas)
        marcados.insert(c->objectName(), c->isChecked());
    gravarBotoes(m_funcionario, marcados);
    accept();
}
