#pragma once
// The document-number field of the registry dialogs (clients, suppliers, employees, company):
// bare digits while the field has the focus; on leaving, the CPF/CNPJ check, its printed form and
// its kind in the label beside it, or the dialog's warning with the focus back on the field;
// optionally the "DUPLICADO." marker. The dialogs store digitos().
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

class CampoDocumento final : public QObject {
    Q_OBJECT
public:
    // rotuloVazio: what the label shows before a valid number was left ("" or "CNPJ/CPF").
    CampoDocumento(QLineEdit* campo, QLabel* rotulo, const QString& rotuloVazio, const QString& legendaMensagem);

    // Asked with the digits after every leave when set; true shows "DUPLICADO." in red. A throw
    // (a database error) is ignored.
    std::function<bool(const QString& digitos)> duplicado;

    // What leaving the field does (also run once when a dialog opens, without moving the focus).
    void sair(bool devolverFoco = true);
    QString digitos() const;
    QLineEdit* campo() const { return m_campo; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* m_campo;
    QLabel* m_rotulo;
    QString m_rotuloVazio, m_legenda;
};
