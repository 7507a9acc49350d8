#pragma once
// The 32-pixel pictures of the quick-access buttons, drawn by the program (image numbers of the
// menu entries: 0 rental, 10 films, 13 genres, 16 people, 17 return/save, 18 search,
// 19 permissions, 21 cash, 22 bills).
#include <QIcon>

QIcon iconeAcessoRapido(int imagem);
