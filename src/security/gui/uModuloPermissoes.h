#pragma once
// Shows and changes the grants of one employee: one box per action, ready-made profiles and
// "Aplicar Configurações" to store every decision at once.
#include "security/AcoesPermissao.h"

#include <QDialog>
#include <QHash>
#include <QSet>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TformModuloPermissoes : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloPermissoes(QWidget* parent = nullptr);

    int funcionario_sendo_editado = 0;
    QLineEdit* ed_funcionario_nome;
    QPushButton* bntFuncionario;
    QPushButton* bntSupervisor;
    QPushButton* bntGerente;
    QPushButton* bntAdministrador;
    QPushButton* bntAplicar;
    QPushButton* bntCancelar;

    QCheckBox* caixa(const QString& acao) const { return m_caixas.value(acao); }
    QSet<QString> marcadas() const;
    void marcarPerfil(PerfilPermissao perfil);
    // Reads the employee's stored grants into the boxes. False (message shown) on failure.
    bool carregar();
    bool aplicar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aoMarcar(const QString& acao, bool marcada);
    QHash<QString, QCheckBox*> m_caixas;
    bool m_carregado = false;
};
