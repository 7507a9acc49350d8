#pragma once
// The Pix charge on screen, for the counter windows and the receiving windows.
#include "base/Dinheiro.h"

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// Shows the QR and the "copia e cola" text for `valor` (reference `txid`) with the store's
// set-up, modally. When the set-up is not valid or the amount cannot be carried, the clerk is
// told why and nothing is shown. True when the charge was shown.
bool abrirPix(QWidget* pai, const Dinheiro& valor, const QString& txid);
// The store's set-up window (key, kind, receiver's name and city); true when saved.
bool abrirConfigPix(QWidget* pai);

// "PIX" picked in `forma`, or F7 anywhere in `janela`: the form becomes "PIX" and the charge for
// `valor()` (what is received now) with reference `txid()` is shown. A disabled form or nothing
// to receive is told to the clerk instead. The reference also goes into `documento` while that
// holds nothing or "*", so the cash entry carries what the bank statement shows.
void ligarPix(QWidget* janela, QComboBox* forma, std::function<Dinheiro()> valor, std::function<QString()> txid,
    QLineEdit* documento = nullptr);
