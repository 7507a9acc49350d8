#pragma once
// "Locações em Atraso...": clients with films past their due date, most days late first, with the
// fee so far; a reminder for the selected client opened in WhatsApp or copied, the store's text of
// it edited, and the list printed.
#include "store/LocacoesAtraso.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class TformLocacoesAtraso : public QDialog {
    Q_OBJECT
public:
    explicit TformLocacoesAtraso(QWidget* pai = nullptr);
    ~TformLocacoesAtraso() override;

    QTableWidget* grade;
    QPushButton *btnWhatsApp, *btnCopiar, *btnMensagem, *btnImprimir, *btnFechar;
    const QList<ClienteEmAtraso>& clientes() const { return m_clientes; }
    // The selected client's reminder, as sent.
    QString lembrete() const;

    void carregar();
    void abrirWhatsApp();
    void copiarTexto();
    void editarMensagem(); // "Texto do Lembrete..."
    void imprimir();

private:
    const ClienteEmAtraso* selecionado() const;
    QList<ClienteEmAtraso> m_clientes;
};
