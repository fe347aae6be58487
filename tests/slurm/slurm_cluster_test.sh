#!/bin/bash
# A one-node Slurm cluster on this machine (munge and the Slurm daemons of
# Debian's slurmctld, slurmd and slurm-client, each with a folder of its own
# and ports of its own), then `kelvara batch --slurm --submit` over a small
# catalog in 4 array tasks: the same files and row statuses as one local run.
#   slurm_cluster_test.sh KELVARA ROWS PLUGIN SCRATCH
# Exit 77 (skipped) when the Slurm or munge programs are missing or the test
# does not run as root (the daemons' users are not set up).
set -uo pipefail
kelvara=$1 rows=$2 plugin=$3 scratch=$4
for p in munged slurmctld slurmd sbatch squeue sinfo; do
  command -v "$p" >/dev/null || PATH=$PATH:/usr/sbin
  command -v "$p" >/dev/null || { echo "skipped: $p is not installed (scripts/install-deps.sh slurm)"; exit 77; }
done
[ "$(id -u)" -eq 0 ] || { echo "skipped: the cluster daemons need root here"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch"/{munge,state,spool,log}
chmod 700 "$scratch/munge"
dir=$(cd "$scratch" && pwd)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
}
trap stop EXIT
fail() {
  echo "FAIL: $*"
  for f in "$dir"/log/*.log; do echo "== $f"; tail -20 "$f"; done
  exit 1
}

# Ports from the process id, away from the defaults of a real cluster.
base=$((20000 + ($$ % 20000)))
node=$(hostname -s)
cat > "$dir/slurm.conf" <<CONF
ClusterName=kelvaratest
SlurmctldHost=$node
SlurmctldPort=$base
SlurmdPort=$((base + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$dir/munge/socket
CredType=cred/munge
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
NodeName=$node CPUs=$(nproc) State=UNKNOWN
PartitionName=batch Nodes=$node Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$dir/slurm.conf

dd if=/dev/urandom of="$dir/munge/key" bs=1024 count=1 status=none
chmod 400 "$dir/munge/key"
munged --foreground --force --key-file="$dir/munge/key" --socket="$dir/munge/socket" \
  --pid-file="$dir/munge/pid" --log-file="$dir/log/munged.log" --seed-file="$dir/munge/seed" \
  >>"$dir/log/munged.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$dir/munge/socket" ] && break; sleep 0.1; done
slurmctld -D -i >>"$dir/log/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D -N "$node" >>"$dir/log/slurmd.out" 2>&1 &
pids+=($!)
for _ in $(seq 60); do
  sinfo -h -o %t 2>/dev/null | grep -q idle && break
  sleep 1
done
sinfo -h -o %t 2>/dev/null | grep -q idle || fail "the node did not come up"

"$kelvara" batch "$rows" --plugin "$plugin" -o "$dir/local" >"$dir/log/local.out" 2>&1
"$kelvara" batch --slurm "$rows" --plugin "$plugin" -o "$dir/cluster" --tasks 4 --submit >"$dir/jobs" 2>"$dir/log/submit.log" ||
  fail "kelvara batch --slurm --submit: $(cat "$dir/log/submit.log")"
merge=$(sed -n 2p "$dir/jobs")
for _ in $(seq 300); do
  [ -f "$dir/cluster/kelvara-batch.jsonl" ] && ! squeue -h -j "$merge" 2>/dev/null | grep -q . && break
  sleep 1
done
[ -f "$dir/cluster/kelvara-batch.jsonl" ] || fail "no merged log"

statuses() { sed 's/^{"row": \([0-9]*\),.*"status": "\([a-z-]*\)".*/\1 \2/' "$1"; }
diff <(statuses "$dir/local/kelvara-batch.jsonl") <(statuses "$dir/cluster/kelvara-batch.jsonl") ||
  fail "the row statuses differ"
for f in "$dir"/local/*.step; do
  cmp -s "$f" "$dir/cluster/$(basename "$f")" || fail "$(basename "$f") differs"
done
[ "$(ls "$dir"/local/*.step | wc -l)" -eq "$(ls "$dir"/cluster/*.step | wc -l)" ] || fail "file counts differ"
ls "$dir"/cluster/kelvara-batch.shard-{1,2,3,4}-of-4.jsonl >/dev/null || fail "a task's log is missing"
echo "ok: $(ls "$dir"/cluster/*.step | wc -l) files from 4 array tasks, as from one local run"
