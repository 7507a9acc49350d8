#pragma once
// Texts of the help windows: the contact and update addresses on the maker's site, the about
// caption, and where the help page lives. The addresses hold the name and version as plain text
// (blanks and accents included); whoever opens them in a browser encodes them.
#include <QDateTime>
#include <QString>

// Build date the update check sends as data_antiga.
inline QString dataAntigaPadrao() { return QStringLiteral("20220718"); }

// <site>/softwares/formulario_contato.php?programa=<display name> <version>
QString enderecoContato();
// MD5 (32 upper-case hex digits) of the moment written as dd/mm/yyyy hh:mm:ss.
QString tokenAtualizacao(const QDateTime& momento);
// <site>/softwares/verificar_atualizacao.php?nome=..&versao=..&data_antiga=..&token=..
QString enderecoAtualizacao(const QString& dataAntiga, const QDateTime& momento = QDateTime::currentDateTime());

// ".:: <display name> <file version> :: <site> ::."
QString legendaSobre();
// "<display name> <file version>"
QString textoNomeVersao();

// ajuda.html in the program folder, and the sentence shown when it is missing.
QString caminhoPaginaAjuda();
QString textoAjudaNaoEncontrada(const QString& caminho);
