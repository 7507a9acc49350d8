#pragma once
// ".:: Personalizar Botões ::.": one check box per quick-access entry; "Salvar" stores the choice.
#include <QDialog>

class QCheckBox;

class DialogoPersonalizarBotoes : public QDialog {
    Q_OBJECT
public:
    DialogoPersonalizarBotoes(int funcionario, QWidget* parent = nullptr);
    QList<QCheckBox*> caixas() const { return m_caixas; }
    void salvar();

private:
    int m_funcionario;
    QList<QCheckBox*> m_caixas;
};
