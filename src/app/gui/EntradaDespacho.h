#pragma once
// One line of the dispatcher's table: a menu entry (or quick-access button), what must hold
// before its module opens, and how the module opens.
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <functional>

class Despachante;

// Captions of the refusal message: (a) name + file version + " - Mensagem", (a') the same with
// two blanks before "Mensagem", (b) "Mensagem", (c) name + " - Mensagem".
enum class Legenda { A, A2, B, C };
// The record a module works on, picked first in the matching search window.
enum class Escolha { Nenhuma, Cliente, Fornecedor };
// What the main window refreshes when the module closes.
enum class Depois { Nada, StatusECaption, AvisosEBotoes };

using Abertura = std::function<void(Despachante&)>;

struct EntradaDespacho {
    QString menu;
    QString nome;    // the menu entry's object name; "-" for a separator
    QString legenda;
    QKeySequence teclaAtalho;
    bool oculta = false;
    QStringList acoes;          // permission actions, checked in order
    Legenda recusa = Legenda::A;
    bool caixa = false;         // needs an open cash control period
    bool avisoRelatorio = false;
    Legenda legendaAviso = Legenda::B;
    QString log;
    Escolha escolha = Escolha::Nenhuma;
    Depois depois = Depois::Nada;
    Abertura abrir;             // empty: the module is not part of the program yet

    EntradaDespacho atalho(const QKeySequence& k) && { teclaAtalho = k; return std::move(*this); }
    EntradaDespacho escondida() && { oculta = true; return std::move(*this); }
    EntradaDespacho permissao(const QStringList& a, Legenda l) && { acoes = a; recusa = l; return std::move(*this); }
    EntradaDespacho comCaixa() && { caixa = true; return std::move(*this); }
    EntradaDespacho aviso(Legenda l) && { avisoRelatorio = true; legendaAviso = l; return std::move(*this); }
    EntradaDespacho registra(const QString& linha) && { log = linha; return std::move(*this); }
    EntradaDespacho escolhe(Escolha e) && { escolha = e; return std::move(*this); }
    EntradaDespacho atualiza(Depois d) && { depois = d; return std::move(*this); }
    EntradaDespacho abre(Abertura a) && { abrir = std::move(a); return std::move(*this); }
};

inline EntradaDespacho entrada(const char* menu, const char* nome, const char* legenda)
{
    EntradaDespacho e;
    e.menu = QString::fromUtf8(menu);
    e.nome = QString::fromLatin1(nome);
    e.legenda = QString::fromUtf8(legenda);
    return e;
}

inline EntradaDespacho separador(const char* menu) { return entrada(menu, "-", ""); }
