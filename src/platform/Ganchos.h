#pragma once
// What start-up plugs in between modules that may not include each other: the login window into
// the start-up, the contact window into the login, the search windows into the dispatcher. Every
// empty hook fails closed: no login without the login window, no record picked without a search.
#include <QString>
#include <functional>

class QWidget;

struct Ganchos {
    // The login window, shown modally; true when an employee logged in.
    std::function<bool()> fazerLogin;
    // "Troca de Usuário...": the login window with automatic login switched off.
    std::function<bool()> trocarUsuario;
    // The connection settings window, shown before the program ends on a failed connection and
    // when the login cannot read FUNCIONARIOS.
    std::function<void()> abrirConfigConexao;
    // The contact window, after every tenth login.
    std::function<void()> abrirContato;
    // Picking a record in a search window: true when one was picked and the shared dataset
    // (qClientes, qFornecedores) stands on it. Empty: the entries that need one are unavailable.
    std::function<bool(QWidget* pai)> escolherCliente;
    std::function<bool(QWidget* pai)> escolherFornecedor;
    // Picking the employee whose permissions are edited; empty: the permission editor's own list.
    std::function<bool(QWidget* pai, int* codigo, QString* nome)> escolherFuncionario;
    // The main window's "Controle de Caixa...", after a closed-register refusal; empty: only the
    // refusal is said.
    std::function<void()> abrirControleCaixa;
    // The background picture changed in the settings.
    std::function<void()> aoTrocarImagemFundo;
    // Ends this copy of the program; by default leaves the event loop.
    std::function<void()> encerrarPrograma;
};

Ganchos& ganchos();
// Back to the defaults (a new start; tests, before every case).
void ganchosReiniciar();
