#!/usr/bin/env bash
# Private PostgreSQL cluster on loopback for the tests.
#   pg-cluster.sh start DIR   -> prints the connection URL on stdout
#   pg-cluster.sh stop DIR
set -euo pipefail
cmd="$1"; dir="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
case "$cmd" in
  start)
    mkdir -p "$dir"; [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    port=$(python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1])' 2>/dev/null || echo 54329)
    as_pg "$bin/initdb" -D "$dir/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C >"$dir/initdb.log" 2>&1
    as_pg "$bin/pg_ctl" -D "$dir/data" -o "-p $port -k $dir -c listen_addresses=127.0.0.1" -l "$dir/log" -w start >/dev/null
    # The payment dialog's password field takes at most 15 characters.
    pw="tes_$(head -c 5 /dev/urandom | od -An -tx1 | tr -d ' \n')"
    as_pg psql -h "$dir" -p "$port" -U postgres -qc "CREATE ROLE tesouraria LOGIN SUPERUSER PASSWORD '$pw'" >/dev/null
    as_pg psql -h "$dir" -p "$port" -U postgres -qc "CREATE DATABASE tesouraria OWNER tesouraria" >/dev/null
    echo "$port" > "$dir/port"
    echo "postgresql://tesouraria:$pw@127.0.0.1:$port/tesouraria"
    ;;
  stop)
    [ -d "$dir/data" ] && as_pg "$bin/pg_ctl" -D "$dir/data" stop -m fast >/dev/null 2>&1 || true
    ;;
esac
