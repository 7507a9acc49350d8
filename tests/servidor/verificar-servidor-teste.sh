#!/usr/bin/env bash
# Two private test servers at once: each accepts its own SYSDBA password and refuses the other's,
# and the machine's security database is never written. Usage: verificar-servidor-teste.sh SCRIPT
set -euo pipefail
SCRIPT="$1"
TMP="$(mktemp -d)"
export FIREBIRD_LOCK="$TMP/travas-cliente"
mkdir -p "$FIREBIRD_LOCK"
trap 'bash "$SCRIPT" parar "$TMP/a" || true; bash "$SCRIPT" parar "$TMP/b" || true; rm -rf "$TMP"' EXIT
falhas=0
falha() { echo "FALHA: $*" >&2; falhas=$((falhas + 1)); }

SISTEMA=/var/lib/firebird/3.0/system/security3.fdb
antes="$(stat -c %Y "$SISTEMA" 2>/dev/null || echo ausente)"

bash "$SCRIPT" iniciar "$TMP/a" >/dev/null
bash "$SCRIPT" iniciar "$TMP/b" >/dev/null
ler() { sed -n "s/^$2=//p" "$TMP/$1/servidor.env"; }

# Creating a database over TCP proves the password; a refused one creates nothing.
conecta() { # servidor senha-de
  local arq="$TMP/$1/dados/de_$2.fdb"
  echo "create database '127.0.0.1/$(ler "$1" PORTA):$arq' user 'SYSDBA' password '$(ler "$2" SENHA)'; exit;" \
    | isql-fb -q >"$TMP/isql.log" 2>&1 || true
  [ -f "$arq" ]
}
for caso in "a a sim" "a b nao" "b b sim" "b a nao"; do
  set -- $caso
  if conecta "$1" "$2"; then obteve=sim; else obteve=nao; fi
  [ "$obteve" = "$3" ] || { cat "$TMP/isql.log" >&2; falha "servidor $1 com a senha de $2: aceitou=$obteve"; }
done
for s in a b; do
  grep -q '^SecurityDatabase' "$TMP/$s/raiz/firebird.conf" || falha "servidor $s sem SecurityDatabase próprio"
done

depois="$(stat -c %Y "$SISTEMA" 2>/dev/null || echo ausente)"
[ "$antes" = "$depois" ] || falha "o banco de segurança do sistema foi alterado ($antes -> $depois)"
[ "$falhas" -eq 0 ] || exit 1
echo "OK: dois servidores privados, cada um com sua senha; $SISTEMA intocado"
