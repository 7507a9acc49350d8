/*
 * Declares a QDialog for one rental row, built from an int codigo. Its input widgets are public
 * members, so other code can reach them directly, and the row being edited is held in a private
 * LocacaoEditada.
 */
#pragma once
#include "store/Locacao.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Editar Locação": one rental row's client, film, dates and returned flag.
class TformLocacoesEditar final : public QDialog {
    Q_OBJECT
public:
    TformLocacoesEditar(int codigo, QWidget* parent = nullptr);
    ~TformLocacoesEditar() override;

    QLineEdit* ed_codigo;
    QLineEdit* ed_cliente_codigo;
    QLineEdit* ed_cliente_nome;
    QToolButton* ImageCliente;
    QLineEdit* ed_filme_codigo;
    QLineEdit* ed_filme_titulo;
    QToolButton* ImageFilme;
    QDateEdit* ed_dt_locacao;
    QDateEdit* ed_dt_devolucao;
    QComboBox* ed_devolvido;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;
    bool fechar = false;

    void confirmar();
    // Asks before dropping unsaved changes.
    void reject() override;

private:
    void mostrarNomes();
    LocacaoEditada m_linha;
};

