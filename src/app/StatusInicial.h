#pragma once
// Texts of the main window's status bar and caption.
#include <QDate>
#include <QString>
#include <optional>

// "sábado, 12 de dezembro de 2026"
QString dataLonga(const QDate& data);
// Display name, a blank and the file version.
QString textoPainelVersao();
// Caption before the company is known.
QString legendaInicial();
// ".:: <name> :: <trade name> :: <phone> :: <maker's address> ::."
QString legendaComEmpresa(const QString& apelido, const QString& telefone);
// The printed telephone, "(11) 987654321"; fewer than two digits stay as they are (an empty
// phone leaves no "() " in the caption).
QString telefoneParaLegenda(const QString& telefone);
// A status panel's width for its text: text width + both borders + 20.
int larguraPainelAjustada(int larguraTexto, int larguraBorda);

struct DadosEmpresa {
    QString apelido;
    QString telefone;
};
// First row of EMPRESA; nothing when the table is empty or the query fails.
std::optional<DadosEmpresa> lerDadosEmpresa();
