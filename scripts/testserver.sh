#!/usr/bin/env bash
# The tests' private PostgreSQL server: a data folder in a temporary
# directory, a port on 127.0.0.1, a password made for this run alone.
#
#   source scripts/testserver.sh   starts it and exports VELTO_TEST_SERVER
#                                  and VELTO_TEST_PASSWORD; stop_test_server
#                                  stops it and removes its folder.
#
# PostgreSQL refuses to run as root, so under root (as in CI) the server runs
# as the postgres user that Debian's package makes.

test_server_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)"
if [ -z "$test_server_bin" ] || [ ! -x "$test_server_bin/initdb" ]; then
  echo "testserver: PostgreSQL is not installed (scripts/deps.sh installs it)" >&2
  return 1 2>/dev/null || exit 1
fi

test_server_as=()
if [ "$(id -u)" -eq 0 ]; then
  test_server_as=(runuser -u postgres --)
fi

test_server_dir="$(mktemp -d /tmp/velto-pg.XXXXXX)"
chmod 755 "$test_server_dir"
[ ${#test_server_as[@]} -gt 0 ] && chown postgres "$test_server_dir"

VELTO_TEST_PASSWORD="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
# Through a pipe, so that the password shows in no process list.
printf '%s\n' "$VELTO_TEST_PASSWORD" | "${test_server_as[@]}" sh -c "umask 077; cat > '$test_server_dir/pw'"
"${test_server_as[@]}" "$test_server_bin/initdb" -D "$test_server_dir/data" -U velto_test \
  --pwfile="$test_server_dir/pw" --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$test_server_dir/initdb.log" 2>&1 || {
  cat "$test_server_dir/initdb.log" >&2
  return 1 2>/dev/null || exit 1
}
"${test_server_as[@]}" rm -f "$test_server_dir/pw"

# A throwaway server: nothing worth a disk sync, a crash's recovery or a
# standby, so no write-ahead log beyond what a commit needs and no
# checkpoint but those that making and dropping databases force; the tests'
# companies live for one test program at most, so no vacuum either, and no
# query is worth compiling to machine code. Many test programs connect at once.
test_server_settings=(
  fsync=off synchronous_commit=off full_page_writes=off
  wal_level=minimal max_wal_senders=0 max_wal_size=4GB checkpoint_timeout=1d
  autovacuum=off jit=off
  max_connections=300 shared_buffers=128MB
)
# A caller may add settings of its own, which come after these and so win
# (scripts/benchserver.sh).
test_server_settings+=("${test_server_extra_settings[@]}")
test_server_started=""
for attempt in 1 2 3 4 5; do
  test_server_port=$((20000 + RANDOM % 30000))
  test_server_options="-p $test_server_port -c listen_addresses=127.0.0.1 -k $test_server_dir"
  for setting in "${test_server_settings[@]}"; do
    test_server_options+=" -c $setting"
  done
  if "${test_server_as[@]}" "$test_server_bin/pg_ctl" -D "$test_server_dir/data" -w -t 60 \
      -l "$test_server_dir/server.log" -o "$test_server_options" start >/dev/null 2>&1; then
    test_server_started=1
    break
  fi
done
if [ -z "$test_server_started" ]; then
  echo "testserver: the server did not start; its log:" >&2
  cat "$test_server_dir/server.log" >&2 || true
  return 1 2>/dev/null || exit 1
fi

export VELTO_TEST_SERVER="postgresql://velto_test@127.0.0.1:$test_server_port/"
export VELTO_TEST_PASSWORD

stop_test_server() {
  "${test_server_as[@]}" "$test_server_bin/pg_ctl" -D "$test_server_dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$test_server_dir"
}
