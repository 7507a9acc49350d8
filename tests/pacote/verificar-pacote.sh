#!/usr/bin/env bash
# Builds the Debian package from an already built tree, checks what it declares and holds, then
# unpacks it into an empty root and runs the unpacked program there, as a store would after
# installing it. Usage: verificar-pacote.sh BUILD_DIR VERSAO
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
VERSAO="$2"
NOME=vantri-video-vizerido
TMP="$(mktemp -d)"
OUTRO_USUARIO=""
trap 'rm -rf "$TMP"; [ -z "$OUTRO_USUARIO" ] || userdel "$OUTRO_USUARIO" 2>/dev/null || true' EXIT
# The program chooses its own lock folder for the embedded engine, as it does in a store.
unset FIREBIRD_LOCK
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$TMP/saida" >"$TMP/cpack.log" 2>&1 \
  || { cat "$TMP/cpack.log"; echo "FALHA: cpack" >&2; exit 1; }
DEB="$TMP/saida/${NOME}_${VERSAO}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { ls "$TMP/saida"; echo "FALHA: $DEB não foi gerado" >&2; exit 1; }

# What the package asks apt to install: the runtime libraries and the programs it runs by name.
dpkg-deb --field "$DEB" Depends >"$TMP/depends"
echo "Depends: $(cat "$TMP/depends")"
for p in libqt6widgets6 libqt6sql6 libqt6sql6-ibase libqt6sql6-sqlite qt6-qpa-plugins libfbclient2 firebird3.0-server-core \
  firebird3.0-utils libsodium23 libxlsxwriter4 libzint2.11 libqt6charts6 unzip; do
  grep -Eq "(^|[ ,|])$p( |,|$)" "$TMP/depends" || falha "Depends sem $p"
done
# Nothing of the build.
if grep -Eo '[a-z0-9.+-]+' "$TMP/depends" | grep -Ex '.*-dev|cmake|ninja-build|ccache|g\+\+.*|build-essential|pkg-config'; then
  falha "Depends pede pacotes de compilação"
fi
[ "$(dpkg-deb --field "$DEB" Version)" = "$VERSAO" ] || falha "Version diferente de $VERSAO"

dpkg-deb --contents "$DEB" >"$TMP/conteudo"
for f in ./usr/bin/$NOME ./usr/share/applications/$NOME.desktop ./usr/share/man/man1/$NOME.1.gz \
  ./usr/share/icons/hicolor/48x48/apps/$NOME.png ./usr/share/icons/hicolor/256x256/apps/$NOME.png \
  ./usr/share/icons/hicolor/scalable/apps/$NOME.svg ./usr/share/doc/$NOME/copyright \
  ./usr/share/doc/$NOME/changelog.gz; do
  grep -q " $f\$" "$TMP/conteudo" || falha "falta $f no pacote"
done
awk '{print $6}' "$TMP/conteudo" | grep -v '^\./usr/' | grep -vx '\./' && falha "arquivos fora de /usr"
awk '{print $2}' "$TMP/conteudo" | grep -vx 'root/root' && falha "arquivos que não são de root"

mkdir "$TMP/raiz"
dpkg-deb -x "$DEB" "$TMP/raiz"
PROGRAMA="$TMP/raiz/usr/bin/$NOME"
if readelf -d "$PROGRAMA" | grep -E 'RPATH|RUNPATH'; then
  falha "o programa instalado procura bibliotecas fora do sistema"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$TMP/raiz/usr/share/applications/$NOME.desktop" || falha "desktop-file-validate"
else
  echo "(desktop-file-validate ausente: entrada do menu não validada)"
fi
grep -qx 'Categories=Office;.*' "$TMP/raiz/usr/share/applications/$NOME.desktop" || falha ".desktop fora de Office"
grep -qx "Exec=$NOME" "$TMP/raiz/usr/share/applications/$NOME.desktop" || falha ".desktop não roda $NOME"
zcat "$TMP/raiz/usr/share/man/man1/$NOME.1.gz" >"$TMP/manual"
for o in pasta versao criar-banco backup restaurar verificar-backup; do
  grep -q -- "\\\\-\\\\-${o//-/\\\\-}" "$TMP/manual" || falha "manual sem --$o"
done

if command -v lintian >/dev/null; then
  # Errors fail, warnings are shown.
  lintian --allow-root --tag-display-limit 0 "$DEB" >"$TMP/lintian" 2>&1 || true
  cat "$TMP/lintian"
  grep -q '^E: ' "$TMP/lintian" && falha "lintian achou erros"
else
  echo "(lintian ausente: pacote não conferido por ele)"
fi

# The unpacked program, away from the build tree: its shipped files come with it.
cd "$TMP"
saida="$("$PROGRAMA" --versao)"
echo "$saida"
[[ "$saida" == *" $VERSAO" ]] || falha "--versao mostrou '$saida'"

LOJA="$TMP/loja"
"$PROGRAMA" --criar-banco --pasta "$LOJA" >"$TMP/criar.log" 2>&1 || { cat "$TMP/criar.log"; falha "--criar-banco --pasta"; }
for f in VIZERIDO_DADOS.FDB ajuda.html logo.jpg bemvindo.wav relatorios/FilmesLista.fr3; do
  [ -s "$LOJA/$f" ] || falha "--criar-banco --pasta: falta $f na pasta do programa"
done

# Without --pasta the program folder is the user's data folder, and nothing is written under /usr.
(cd "$TMP/raiz" && find . -printf '%p %s %T@\n' | sort) >"$TMP/raiz-antes"
CASA="$TMP/casa"
mkdir "$CASA"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$CASA" "$PROGRAMA" --criar-banco >"$TMP/criar.log" 2>&1 \
  || { cat "$TMP/criar.log"; falha "--criar-banco sem --pasta"; }
[ -s "$CASA/.local/share/Vantri_Video_Vizerido/VIZERIDO_DADOS.FDB" ] || falha "banco fora da pasta de dados do usuário"
[ -s "$CASA/.local/share/Vantri_Video_Vizerido/relatorios/FilmesLista.fr3" ] || falha "modelos fora da pasta de dados do usuário"
(cd "$TMP/raiz" && find . -printf '%p %s %T@\n' | sort) >"$TMP/raiz-depois"
diff "$TMP/raiz-antes" "$TMP/raiz-depois" || falha "o programa gravou dentro da instalação"

# A second Linux user of the same computer, after the runs above: with its own folder it creates
# its database and works with it (a backup connects and runs gbak), the engine's locks in a
# folder of its own.
if [ "$(id -u)" -eq 0 ] && command -v useradd >/dev/null && command -v runuser >/dev/null; then
  OUTRO_USUARIO="vvpacote$$"
  useradd --no-create-home --home-dir "$TMP/casa2" --shell /usr/sbin/nologin "$OUTRO_USUARIO"
  chmod 755 "$TMP"
  mkdir "$TMP/casa2"
  chown "$OUTRO_USUARIO" "$TMP/casa2"
  LOJA2="$TMP/casa2/loja"
  como_outro() { runuser -u "$OUTRO_USUARIO" -- env -u XDG_RUNTIME_DIR HOME="$TMP/casa2" "$PROGRAMA" "$@"; }
  como_outro --criar-banco --pasta "$LOJA2" >"$TMP/outro.log" 2>&1 \
    || { cat "$TMP/outro.log"; falha "segundo usuário: --criar-banco"; }
  como_outro --backup --pasta "$LOJA2" >"$TMP/outro.log" 2>&1 \
    || { cat "$TMP/outro.log"; falha "segundo usuário: --backup"; }
  [ "$(stat -c %U "$LOJA2/.firebird-travas" 2>/dev/null)" = "$OUTRO_USUARIO" ] \
    || falha "segundo usuário: pasta de travas do Firebird não é dele"
else
  echo "(sem root: o teste do segundo usuário foi pulado)"
fi

[ "$falhas" -eq 0 ] || { echo "$falhas falha(s)" >&2; exit 1; }
echo "pacote ok: $(basename "$DEB") ($(du -k "$DEB" | cut -f1) KB)"
